#pragma once

class CChildView;
class COtherWindow;
class CPrintService;
class CUserPrompts;
class QWidget;

// What windows and commands ask of the shell: where their dialogs go, the
// prompts, the printing, and a window for a new view. The main frame provides
// it, so that the windows and the exports need nothing else of it.
class CShell {
public:
    virtual ~CShell() = default;

    // Parent of the dialogs and message boxes.
    virtual QWidget* DialogParent() = 0;
    virtual CUserPrompts& Prompts() = 0;
    virtual CPrintService& Printing() = 0;
    // A new child window holding view, on the view's document, shown and
    // active; the window owns the view.
    virtual void OpenWindow(CChildView* view) = 0;
    // A child window of no document holding content, titled as content
    // tells (numbered among the windows of its source), placed as a
    // document's window is, shown and active; the window owns content and
    // goes when closed, asking nothing.
    virtual void OpenOtherWindow(COtherWindow* content) = 0;
};
