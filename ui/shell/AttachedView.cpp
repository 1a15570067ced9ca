#include "ui/shell/AttachedView.h"

#include "document/TavrinDoc.h"

CAttachedView::CAttachedView(CTavrinDoc& document) : m_document(&document)
{
    m_document->AddView(this);
}

CAttachedView::~CAttachedView()
{
    DetachFromDocument();
}

void CAttachedView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}
