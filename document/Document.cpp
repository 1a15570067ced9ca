#include "document/Document.h"

#include <algorithm>
#include <filesystem>

bool CDocument::OnNewDocument()
{
    SetModifiedFlag(false);
    return true;
}

void CDocument::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    const std::vector<CDocumentView*> views = m_views;  // a view may detach meanwhile
    for (CDocumentView* view : views)
        view->OnModifiedChanged(modified);
}

void CDocument::SetPathName(const std::string& pathName)
{
    m_pathName = pathName;
    m_title = std::filesystem::path(pathName).filename().string();
}

void CDocument::AddView(CDocumentView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(CDocumentView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CDocumentView* sender)
{
    const std::vector<CDocumentView*> views = m_views;
    for (CDocumentView* view : views)
        if (view != sender)
            view->OnUpdate(sender);
}
