#pragma once

#include "document/Document.h"

#include <string>

class CShell;
class CTavrinDoc;
class QWidget;

// What a child window holds: a widget showing one document, the report view,
// the blade window or the performance window. Windows of one kind are numbered among themselves, so
// that opening a blade window leaves the report windows' titles as they were.
class CChildView : public CDocumentView {
public:
    enum class Kind { Report, Blade, Performance, Optimum, Model3d, Drive };

    virtual QWidget* Widget() = 0;
    // Null once the view has left its document (its window is closing).
    virtual CTavrinDoc* GetDocument() const = 0;
    virtual void DetachFromDocument() = 0;
    virtual Kind ViewKind() const = 0;
    // Follows the document's title and window number in the window's title:
    // "" for the report, " - Blade" for the blade window.
    virtual std::string TitleSuffix() const { return {}; }
    // ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW of the window: what it prints.
    virtual bool OnFilePrint() = 0;
    virtual void OnFilePrintPreview() = 0;
    // ID_WINDOW_NEW: a new view of this kind on document, for the shell to
    // put in a window of its own.
    virtual CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const = 0;
};
