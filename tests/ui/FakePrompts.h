#pragma once

#include "ui/shell/UserPrompts.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the shell's questions from a script, as a person would, and
// records everything it was asked and shown. A question with no answer
// scripted is recorded as unexpected and answered with Cancel.
class CFakePrompts : public CUserPrompts {
public:
    struct Shown {
        enum Kind { OpenDialog, SaveDialog, YesNoCancel, YesNo, Error, Information, PrintDialog, PrintSetup, ChooseWindow };
        Kind kind;
        std::string text;  // the message, or the dialog's title
        std::string proposed;  // Save As: the proposed name
        std::vector<std::string> filters;
    };

    // Scripted answers, used in order.
    std::deque<std::string> openAnswers;       // "" means Cancel
    std::deque<std::string> saveAnswers;       // "" means Cancel
    std::deque<Answer> yesNoCancelAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<bool> printDialogAnswers;
    std::deque<std::optional<std::size_t>> windowAnswers;  // nothing means Cancel
    // Called when the print dialog opens, to change the printer as a person might.
    std::function<void(QPrinter&)> onPrintDialog;

    std::vector<Shown> shown;
    std::vector<std::string> unexpected;

    std::vector<std::string> Messages(Shown::Kind kind) const;
    void Clear();

    std::optional<std::string> GetOpenFileName(QWidget* parent, const std::string& title,
                                               const std::vector<std::string>& filters) override;
    // Answered from openAnswers too: one answer, the files separated by '\n'.
    std::vector<std::string> GetOpenFileNames(QWidget* parent, const std::string& title,
                                              const std::vector<std::string>& filters) override;
    std::optional<std::string> GetSaveFileName(QWidget* parent, const std::string& title,
                                               const std::vector<std::string>& filters,
                                               const std::string& proposed) override;
    Answer AskYesNoCancel(QWidget* parent, const std::string& text) override;
    bool AskYesNo(QWidget* parent, const std::string& text) override;
    void ShowError(QWidget* parent, const std::string& text) override;
    void ShowInformation(QWidget* parent, const std::string& text) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    // Records the titles, one a line, and answers from windowAnswers.
    std::optional<std::size_t> ChooseWindow(QWidget* parent, const std::vector<std::string>& titles,
                                            std::size_t active) override;
};
