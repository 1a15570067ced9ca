#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

// Everything the shell asks the user or tells the user, in one place, so
// that tests can answer in place of the person. Texts are UTF-8.
class CUserPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~CUserPrompts() = default;

    // A file dialog choosing an existing file to open; nothing on Cancel.
    virtual std::optional<std::string> GetOpenFileName(QWidget* parent, const std::string& title,
                                                       const std::vector<std::string>& filters) = 0;
    // The same choosing one or more existing files; none on Cancel.
    virtual std::vector<std::string> GetOpenFileNames(QWidget* parent, const std::string& title,
                                                      const std::vector<std::string>& filters) = 0;
    // A file dialog choosing the name to save to, proposing one; nothing on
    // Cancel. The dialog does not ask about replacing: AskYesNo does. It
    // opens in the proposed name's folder, the working folder for a name
    // without one.
    virtual std::optional<std::string> GetSaveFileName(QWidget* parent, const std::string& title,
                                                       const std::vector<std::string>& filters,
                                                       const std::string& proposed) = 0;

    // A message box with the exclamation icon, captioned with the
    // application's name: Yes, No and Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const std::string& text) = 0;
    // The same with Yes and No only.
    virtual bool AskYesNo(QWidget* parent, const std::string& text) = 0;
    // A failure: exclamation icon, OK.
    virtual void ShowError(QWidget* parent, const std::string& text) = 0;
    // A dialog's refused entry: the failure's box with text, beside the
    // dialog rather than over the field, which it names (its label).
    virtual void ShowFieldRefusal(QWidget* dialog, const QWidget* field, const std::string& fieldName,
                                  const std::string& text)
    {
        (void)field;
        (void)fieldName;
        ShowError(dialog, text);
    }
    // A notice: information icon, OK.
    virtual void ShowInformation(QWidget* parent, const std::string& text) = 0;

    // The print dialog on the printer; false on Cancel.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The printer setup dialog (paper, orientation) on the printer.
    virtual void SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;

    // Window > More Windows...: every window's title, the active one chosen
    // at first; the index of the one picked, nothing on Cancel.
    virtual std::optional<std::size_t> ChooseWindow(QWidget* parent, const std::vector<std::string>& titles,
                                                    std::size_t active) = 0;
};
