#pragma once

#include <string>

class QWidget;

// The content of a child window of no case document (an imported
// propeller's): what it prints, and its title's parts. Windows of one source
// are numbered among themselves as a document's windows are ("name:2 -
// Performance"); one alone keeps its plain title.
class COtherWindow {
public:
    virtual ~COtherWindow() = default;

    virtual QWidget* Widget() = 0;
    // What the window shows, told apart from what other windows show (an
    // imported propeller's geometry file).
    virtual std::string Source() const = 0;
    // Before the window's number, and after it.
    virtual std::string TitleName() const = 0;
    virtual std::string TitleSuffix() const = 0;
    // ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW of the window.
    virtual bool OnFilePrint() = 0;
    virtual void OnFilePrintPreview() = 0;
};
