#include "ui/shell/AboutDlg.h"

#include "ui/dialogs/DialogUnits.h"
#include "ui/shell/AppIcons.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_icon(new QLabel(this)), m_version(new QLabel(ToQString(res::kAboutVersion), this)),
      m_notice(new QLabel(ToQString(res::kAboutNotice), this)), m_ok(new QPushButton(ToQString(res::kAboutOk), this))
{
    setWindowTitle(ToQString(res::kAboutTitle));
    setFont(DialogFont());
    const CDialogUnits units(font());
    setFixedSize(units.X(235), units.Y(55));

    m_icon->setGeometry(units.Rect(11, 17, 20, 20));
    m_icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_version->setGeometry(units.Rect(40, 10, 119, 8));
    m_version->setTextFormat(Qt::PlainText);  // no mnemonic, no markup
    m_notice->setGeometry(units.Rect(40, 25, 119, 8));
    m_notice->setTextFormat(Qt::PlainText);
    m_ok->setGeometry(units.Rect(178, 7, 50, 14));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}
