#include "ui/report/ReportWarningsBar.h"

#include "ui/shell/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CReportWarningsBar::CReportWarningsBar(QWidget* parent)
    : QFrame(parent),
      m_sentenceLayout(new QVBoxLayout),
      m_optimum(new QPushButton(tr("Open the Optimum Blade"))),
      m_trim(new QPushButton(tr("Show the Trim")))
{
    setObjectName(QStringLiteral("reportWarnings"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));  // a pale yellow that reads as a note
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    m_optimum->setToolTip(tr("View > Optimum Blade: the blade that gives exactly the drag, beside this one"));
    m_trim->setToolTip(tr("View > Performance: the pitch trim of this blade and its thrust against the drag"));
    connect(m_optimum, &QPushButton::clicked, this, &CReportWarningsBar::OptimumBladeRequested);
    connect(m_trim, &QPushButton::clicked, this, &CReportWarningsBar::TrimRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_optimum);
    buttons->addWidget(m_trim);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(m_sentenceLayout);
    layout->addLayout(buttons);
    hide();
}

void CReportWarningsBar::Show(const ReportWarnings& warnings)
{
    for (QLabel* label : m_sentences)
        delete label;
    m_sentences.clear();
    for (const std::string& sentence : warnings.sentences) {
        auto* label = new QLabel(ToQString(sentence), this);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_sentenceLayout->addWidget(label);
        m_sentences.push_back(label);
    }
    m_optimum->setVisible(warnings.offersOptimumBlade);
    m_trim->setVisible(warnings.offersTrim);
    setVisible(!warnings.sentences.empty());
}
