#pragma once

#include "ui/shell/ChildView.h"

// A child view that holds its document by pointer alone: attached to the
// document from its construction until its window closes
// (DetachFromDocument) or the view goes, whichever comes first. The blade,
// performance and optimum windows share this lifecycle.
class CAttachedView : public CChildView {
public:
    CAttachedView(const CAttachedView&) = delete;
    CAttachedView& operator=(const CAttachedView&) = delete;

    CTavrinDoc* GetDocument() const override { return m_document; }
    void DetachFromDocument() override;

protected:
    explicit CAttachedView(CTavrinDoc& document);
    ~CAttachedView() override;

    CTavrinDoc* m_document;  // null once detached
};
