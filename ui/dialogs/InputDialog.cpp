#include "ui/dialogs/InputDialog.h"

#include "ui/dialogs/DataExchange.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CInputDialog::CInputDialog(CUserPrompts& prompts, QWidget* parent, std::string_view title, QSize size,
                           int buttonsX)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts), m_units(DialogFont()), m_ok(new QPushButton(ToQString(res::kDialogOk), this)),
      m_cancel(new QPushButton(ToQString(res::kDialogCancel), this))
{
    setWindowTitle(ToQString(title));
    setFont(DialogFont());
    setFixedSize(m_units.X(size.width()), m_units.Y(size.height()));

    m_ok->setGeometry(m_units.Rect(buttonsX, 7, 50, 14));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel->setGeometry(m_units.Rect(buttonsX, 24, 50, 14));
    m_cancel->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CInputDialog::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* CInputDialog::AddEdit(int x, int y, int width, int height)
{
    auto* edit = new QLineEdit(this);
    edit->setGeometry(m_units.Rect(x, y, width, height));
    edit->setFrame(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    // The template's edit controls hold any length of text.
    edit->setMaxLength(32767);
    return edit;
}

QLabel* CInputDialog::AddLabel(int x, int y, int width, int height, std::string_view text)
{
    auto* label = new QLabel(ToQString(text), this);
    label->setGeometry(m_units.Rect(x, y, width, height));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void CInputDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_initialised)
        return;
    m_initialised = true;
    UpdateData(false);
    m_ok->setFocus();
}

bool CInputDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(dx);
    if (!dx.Failed())
        return true;
    // The field is marked before the message shows and stays in view beside it.
    QLineEdit* control = dx.FailedControl();
    control->setFocus(Qt::OtherFocusReason);
    control->selectAll();
    m_prompts.ShowFieldRefusal(this, control, dx.FailedFieldName(), dx.Message());
    control->setFocus(Qt::OtherFocusReason);
    control->selectAll();
    return false;
}

void CInputDialog::OnOK()
{
    if (UpdateData(true))
        accept();
}
