#include "drawing/PageFlow.h"

#include <stdexcept>

CPageFlow::CPageFlow(double pageWidth, double pageHeight, const DrawBox& body)
    : m_pageWidth(pageWidth), m_pageHeight(pageHeight), m_body(body)
{
    NewPage();
}

bool CPageFlow::Fits(double height, double gap) const
{
    const double top = m_pageEmpty ? m_body.top : m_cursor + gap;
    return top + height <= m_body.bottom;
}

void CPageFlow::NewPage()
{
    if (!m_pages.empty() && m_pageEmpty)
        return;
    m_pages.push_back(DrawingSheet{m_pageWidth, m_pageHeight, {}});
    m_cursor = m_body.top;
    m_pageEmpty = true;
}

void CPageFlow::Add(const DrawingSheet& block, double gap)
{
    if (block.height > m_body.bottom - m_body.top || block.width > m_body.right - m_body.left)
        throw std::logic_error("a block larger than the page body");
    if (!Fits(block.height, gap))
        NewPage();
    const double top = m_pageEmpty ? m_body.top : m_cursor + gap;
    Place(m_pages.back(), block, {m_body.left, top});
    m_cursor = top + block.height;
    m_pageEmpty = false;
}

std::vector<DrawingSheet> CPageFlow::TakePages()
{
    std::vector<DrawingSheet> pages = std::move(m_pages);
    if (m_pageEmpty)
        pages.pop_back();
    m_pages.clear();
    m_pageEmpty = true;
    NewPage();
    return pages;
}
