#pragma once

#include "ui/printing/DeviceContext.h"

#include <map>
#include <string>
#include <vector>

// A drawing context that records what is drawn, for checking the report's
// layout exactly: every text with its position, font and colour, and the
// fonts' lives.
class CRecordingDC : public CDC {
public:
    struct Text {
        int x;
        int y;
        std::string text;
        CFontSpec font;  // the selected font ({} for the entry font)
        QRgb colour;
    };

    CRecordingDC(bool printing, int entryFontHeight) : m_printing(printing), m_entryFontHeight(entryFontHeight) {}

    bool IsPrinting() const override { return m_printing; }
    int GetTextHeight() const override
    {
        ++heightReads;
        if (selected != 0)
            ++heightReadsAfterSelect;
        return selected == 0 ? m_entryFontHeight : fonts.at(selected).height;
    }
    FontHandle CreateFont(const CFontSpec& request) override
    {
        fonts[next] = request;
        ++created;
        return next++;
    }
    FontHandle SelectFont(FontHandle font) override
    {
        const FontHandle previous = selected;
        selected = font;
        ++selections;
        return previous;
    }
    void DeleteFont(FontHandle font) override
    {
        if (font == selected)
            ++deletedWhileSelected;
        fonts.erase(font);
        ++deleted;
    }
    void SetTextColor(QRgb value) override
    {
        colour = value;
        ++colourChanges;
    }
    void TextOut(int x, int y, std::string_view text) override
    {
        texts.push_back({x, y, std::string(text), selected == 0 ? CFontSpec{} : fonts.at(selected), colour});
    }

    std::vector<Text> texts;
    std::map<FontHandle, CFontSpec> fonts;
    FontHandle selected = 0;
    FontHandle next = 1;
    QRgb colour = 0;
    int created = 0;
    int deleted = 0;
    int deletedWhileSelected = 0;
    int selections = 0;
    int colourChanges = 0;
    mutable int heightReads = 0;
    mutable int heightReadsAfterSelect = 0;

private:
    bool m_printing;
    int m_entryFontHeight;
};
