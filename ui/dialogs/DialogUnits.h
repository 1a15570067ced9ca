#pragma once

#include <QFont>
#include <QRect>

// Converts a dialog template's dialog units into pixels for a font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    double m_averageWidth;
    double m_height;
};

// The font dialog templates name ("MS Sans Serif" 8 point), with a
// metric-compatible face where that one is missing.
QFont DialogFont();
