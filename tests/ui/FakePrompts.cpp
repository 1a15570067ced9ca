#include "tests/ui/FakePrompts.h"

namespace {

template <typename T>
bool Take(std::deque<T>& answers, T& answer)
{
    if (answers.empty())
        return false;
    answer = answers.front();
    answers.pop_front();
    return true;
}

}  // namespace

std::vector<std::string> CFakePrompts::Messages(Shown::Kind kind) const
{
    std::vector<std::string> texts;
    for (const Shown& item : shown)
        if (item.kind == kind)
            texts.push_back(item.text);
    return texts;
}

void CFakePrompts::Clear()
{
    shown.clear();
    unexpected.clear();
}

std::optional<std::string> CFakePrompts::GetOpenFileName(QWidget*, const std::string& title,
                                                         const std::vector<std::string>& filters)
{
    shown.push_back({Shown::OpenDialog, title, {}, filters});
    std::string answer;
    if (!Take(openAnswers, answer))
        unexpected.push_back("open dialog");
    if (answer.empty())
        return std::nullopt;
    return answer;
}

std::vector<std::string> CFakePrompts::GetOpenFileNames(QWidget* parent, const std::string& title,
                                                       const std::vector<std::string>& filters)
{
    std::vector<std::string> files;
    if (const std::optional<std::string> answer = GetOpenFileName(parent, title, filters)) {
        std::string::size_type start = 0;
        while (start <= answer->size()) {
            const std::string::size_type end = std::min(answer->find('\n', start), answer->size());
            files.push_back(answer->substr(start, end - start));
            start = end + 1;
        }
    }
    return files;
}

std::optional<std::string> CFakePrompts::GetSaveFileName(QWidget*, const std::string& title,
                                                         const std::vector<std::string>& filters,
                                                         const std::string& proposed)
{
    shown.push_back({Shown::SaveDialog, title, proposed, filters});
    std::string answer;
    if (!Take(saveAnswers, answer))
        unexpected.push_back("save dialog proposing " + proposed);
    if (answer.empty())
        return std::nullopt;
    return answer;
}

CUserPrompts::Answer CFakePrompts::AskYesNoCancel(QWidget*, const std::string& text)
{
    shown.push_back({Shown::YesNoCancel, text, {}, {}});
    Answer answer = Answer::Cancel;
    if (!Take(yesNoCancelAnswers, answer))
        unexpected.push_back("question: " + text);
    return answer;
}

bool CFakePrompts::AskYesNo(QWidget*, const std::string& text)
{
    shown.push_back({Shown::YesNo, text, {}, {}});
    bool answer = false;
    if (!Take(yesNoAnswers, answer))
        unexpected.push_back("question: " + text);
    return answer;
}

void CFakePrompts::ShowError(QWidget*, const std::string& text)
{
    shown.push_back({Shown::Error, text, {}, {}});
}

void CFakePrompts::ShowInformation(QWidget*, const std::string& text)
{
    shown.push_back({Shown::Information, text, {}, {}});
}

bool CFakePrompts::ChoosePrinter(QWidget*, QPrinter& printer)
{
    shown.push_back({Shown::PrintDialog, {}, {}, {}});
    if (onPrintDialog)
        onPrintDialog(printer);
    bool answer = false;
    if (!Take(printDialogAnswers, answer))
        unexpected.push_back("print dialog");
    return answer;
}

void CFakePrompts::SetUpPrinter(QWidget*, QPrinter&)
{
    shown.push_back({Shown::PrintSetup, {}, {}, {}});
}

std::optional<std::size_t> CFakePrompts::ChooseWindow(QWidget*, const std::vector<std::string>& titles,
                                                      std::size_t active)
{
    std::string text;
    for (std::size_t i = 0; i < titles.size(); ++i)
        text.append(i == active ? "* " : "  ").append(titles[i]).append("\n");
    shown.push_back({Shown::ChooseWindow, text, {}, {}});
    std::optional<std::size_t> answer;
    if (!Take(windowAnswers, answer))
        unexpected.push_back("window list");
    return answer;
}
