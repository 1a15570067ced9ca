#pragma once

#include "drawing/Drawing.h"
#include "drawing/DrawingBounds.h"

#include <vector>

// Lays blocks one below the other into the body of pages (the part of each
// page between its header and footer), starting a new page when the next
// block does not fit. Blocks never split; they must not be taller than the
// body.
class CPageFlow {
public:
    // body: where blocks go on each page, in page coordinates.
    CPageFlow(double pageWidth, double pageHeight, const DrawBox& body);

    // Lays block below the last one, gap mm after it, or at the top of a new
    // page when it would reach past the body's bottom.
    void Add(const DrawingSheet& block, double gap);

    // Whether a block of this height fits below the last one, gap mm after it.
    bool Fits(double height, double gap) const;
    // Ends the current page unless it is still empty.
    void NewPage();
    const DrawBox& Body() const { return m_body; }

    // The pages laid so far, without a trailing empty one; the flow starts
    // afresh.
    std::vector<DrawingSheet> TakePages();

private:
    double m_pageWidth;
    double m_pageHeight;
    DrawBox m_body;
    std::vector<DrawingSheet> m_pages;
    double m_cursor = 0.0;  // bottom of the last block on the current page
    bool m_pageEmpty = true;
};
