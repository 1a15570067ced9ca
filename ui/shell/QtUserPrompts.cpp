#include "ui/shell/QtUserPrompts.h"

#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>
#include <QStringList>

namespace {

QStringList Filters(const std::vector<std::string>& filters)
{
    QStringList list;
    for (const std::string& filter : filters)
        list << ToQString(filter);
    return list;
}

QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, ToQString(res::kAppName), ToQString(text), buttons, parent);
    box.setDefaultButton(byDefault);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The ending a name without one gets: the first file type's ("Tavra (*.tvr)"
// gives "tvr"), so that each export adds its own.
QString DefaultSuffix(const std::vector<std::string>& filters)
{
    if (filters.empty())
        return {};
    const QString first = ToQString(filters.front());
    const qsizetype star = first.indexOf(QStringLiteral("*."));
    const qsizetype end = first.indexOf(QLatin1Char(')'), star);
    return star < 0 || end < 0 ? QString() : first.mid(star + 2, end - star - 2);
}

// The refused field's name under the message, and the box's distance from
// the dialog (pixels).
constexpr std::string_view kRefusedFieldPrefix = "Field: ";
constexpr int kRefusalGap = 8;

}  // namespace

std::optional<std::string> CQtUserPrompts::GetOpenFileName(QWidget* parent, const std::string& title,
                                                           const std::vector<std::string>& filters)
{
    QFileDialog dialog(parent, ToQString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Filters(filters));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::vector<std::string> CQtUserPrompts::GetOpenFileNames(QWidget* parent, const std::string& title,
                                                         const std::vector<std::string>& filters)
{
    QFileDialog dialog(parent, ToQString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(Filters(filters));
    std::vector<std::string> files;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            files.push_back(file.toStdString());
    return files;
}

std::optional<std::string> CQtUserPrompts::GetSaveFileName(QWidget* parent, const std::string& title,
                                                           const std::vector<std::string>& filters,
                                                           const std::string& proposed)
{
    QFileDialog dialog(parent, ToQString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the document manager asks
    dialog.setNameFilters(Filters(filters));
    dialog.setDefaultSuffix(DefaultSuffix(filters));
    // The proposed name's own folder, and for a bare name (a new document's)
    // the working folder, never the folder a file dialog last visited.
    const QFileInfo proposedFile(ToQString(proposed));
    dialog.setDirectory(proposedFile.absolutePath());
    dialog.selectFile(proposedFile.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

CUserPrompts::Answer CQtUserPrompts::AskYesNoCancel(QWidget* parent, const std::string& text)
{
    switch (Ask(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

bool CQtUserPrompts::AskYesNo(QWidget* parent, const std::string& text)
{
    return Ask(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void CQtUserPrompts::ShowError(QWidget* parent, const std::string& text)
{
    Ask(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void CQtUserPrompts::ShowFieldRefusal(QWidget* dialog, const QWidget* field, const std::string& fieldName,
                                      const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, ToQString(res::kAppName), ToQString(text), QMessageBox::Ok, dialog);
    box.setInformativeText(ToQString(std::string(kRefusedFieldPrefix) + fieldName));
    box.adjustSize();
    // Right of the dialog at the field's height where the screen has room,
    // else below the dialog: never over the field it names.
    const QRect dialogFrame = dialog->frameGeometry();
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect screen = dialog->screen() != nullptr ? dialog->screen()->availableGeometry() : QRect();
    QPoint place(dialogFrame.right() + kRefusalGap, fieldRect.top());
    if (!screen.isEmpty() && place.x() + box.width() > screen.right())
        place = QPoint(dialogFrame.left(), dialogFrame.bottom() + kRefusalGap);
    box.move(place);
    box.exec();
}

void CQtUserPrompts::ShowInformation(QWidget* parent, const std::string& text)
{
    Ask(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool CQtUserPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void CQtUserPrompts::SetUpPrinter(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

std::optional<std::size_t> CQtUserPrompts::ChooseWindow(QWidget* parent, const std::vector<std::string>& titles,
                                                        std::size_t active)
{
    QStringList items;
    for (const std::string& title : titles)
        items << QString::fromStdString(title);
    bool chosen = false;
    const QString item = QInputDialog::getItem(parent, QStringLiteral("Select Window"), QStringLiteral("&Select Window:"),
                                               items, static_cast<int>(active), false, &chosen);
    const qsizetype index = items.indexOf(item);
    if (!chosen || index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}
