#pragma once

#include "export/ReportWarnings.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The band above a report that says what its blade does against the drag,
// or why the case cannot be flown, each sentence wrapped to the window's
// width, with the optimum blade and the trim one click away. Hidden while
// there is nothing to say.
class CReportWarningsBar : public QFrame {
    Q_OBJECT
public:
    explicit CReportWarningsBar(QWidget* parent = nullptr);

    void Show(const ReportWarnings& warnings);

    // One label per sentence, in order.
    const std::vector<QLabel*>& Sentences() const { return m_sentences; }
    QPushButton* OptimumButton() const { return m_optimum; }
    QPushButton* TrimButton() const { return m_trim; }

signals:
    void OptimumBladeRequested();
    void TrimRequested();

private:
    QVBoxLayout* m_sentenceLayout;
    std::vector<QLabel*> m_sentences;
    QPushButton* m_optimum;
    QPushButton* m_trim;
};
