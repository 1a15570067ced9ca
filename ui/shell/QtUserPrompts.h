#pragma once

#include "ui/shell/UserPrompts.h"

// The prompts as the person sees them: Qt's file, message and print dialogs.
class CQtUserPrompts : public CUserPrompts {
public:
    std::optional<std::string> GetOpenFileName(QWidget* parent, const std::string& title,
                                               const std::vector<std::string>& filters) override;
    std::vector<std::string> GetOpenFileNames(QWidget* parent, const std::string& title,
                                              const std::vector<std::string>& filters) override;
    std::optional<std::string> GetSaveFileName(QWidget* parent, const std::string& title,
                                               const std::vector<std::string>& filters,
                                               const std::string& proposed) override;
    Answer AskYesNoCancel(QWidget* parent, const std::string& text) override;
    bool AskYesNo(QWidget* parent, const std::string& text) override;
    void ShowError(QWidget* parent, const std::string& text) override;
    void ShowFieldRefusal(QWidget* dialog, const QWidget* field, const std::string& fieldName,
                          const std::string& text) override;
    void ShowInformation(QWidget* parent, const std::string& text) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<std::size_t> ChooseWindow(QWidget* parent, const std::vector<std::string>& titles,
                                            std::size_t active) override;
};
