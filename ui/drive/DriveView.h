#pragma once

#include "drive/Drive.h"
#include "drive/LevelFlight.h"
#include "optimum/OptimumBlade.h"
#include "ui/shell/ChildView.h"

#include <QScrollArea>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CPrintService;
class CUserPrompts;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QValueAxis;

// The Drive window of a document (its drive is the document's, DriveChoices.h): its propeller (the report's blade or the
// optimum) on a motor, battery and speed controller. The parts' fields with
// their units and ranges; thrust against drag, current, engine speed and
// efficiencies against airspeed at four throttles; level flight, top speed,
// static thrust, the cruise's endurance and the warnings; the design of the
// blade for this drive; the drive file opened and saved.
class CDriveView : public QScrollArea, public CChildView {
    Q_OBJECT
public:
    // The fields, in the order the window shows them.
    enum Field {
        Kv, MotorResistance, NoLoadCurrent, NoLoadVoltage, MotorMaxCurrent,
        Cells, CellVoltage, CellResistance, Capacity, UsableFraction, CRating,
        EscResistance, EscMaxCurrent, CruiseAirspeed,
        kFieldCount
    };
    // The throttles the charts draw, full first.
    static constexpr std::array<double, 4> kThrottles{1.0, 0.75, 0.5, 0.25};

    CDriveView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
               QWidget* parent = nullptr);
    ~CDriveView() override;

    // CChildView
    QWidget* Widget() override { return this; }
    CTavrinDoc* GetDocument() const override { return m_document; }
    void DetachFromDocument() override;
    Kind ViewKind() const override { return Kind::Drive; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;
    std::string TitleSuffix() const override;
    // The window's figures and charts on one page.
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;
    // CDocumentView: the document was recomputed; the drive's points follow.
    void OnUpdate(CDocumentView* sender) override;

    // The drive the fields hold; none, with the first refused field named in
    // the message label, while one is refused.
    const std::optional<Drive>& CurrentDrive() const { return m_drive; }
    // Makes the drive the document's (DriveChoices.h): every Drive window of
    // it shows it.
    void SetDrive(const Drive& drive);
    // The document's drive changed: the fields show it, the figures follow.
    void OnDriveChoiceChanged();
    const std::optional<FlightSummary>& Flight() const { return m_flight; }

    QLineEdit* FieldEdit(Field field) const { return m_fields[field]; }
    QComboBox* BladeChoice() const { return m_blade; }
    QLabel* MessageLabel() const { return m_message; }
    QLabel* SummaryLabel() const { return m_summary; }
    QLabel* DesignLabel() const { return m_designText; }
    QPushButton* DesignButton() const { return m_design; }
    QPushButton* ExportDesignButton() const { return m_exportDesign; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* SaveButton() const { return m_save; }
    QChart* ThrustChart() const;
    QChart* CurrentChart() const;
    QChart* EngineSpeedChart() const;
    QChart* EfficiencyChart() const;
    std::size_t RecomputeCount() const { return m_recomputeCount; }

    // Reads the fields; when they all hold, the drive is the document's.
    void Apply();
    // Designs the blade for this drive and shows the sentence; its blade is
    // then exported as CSV (as tavra-cli drive --design -o writes it) until
    // the next recompute.
    void DesignForThisDrive();
    bool ExportDesignedBlade();
    void OpenDriveFile();
    bool SaveDriveFile();

    QSize sizeHint() const override;

private:
    struct Chart {
        QChartView* view = nullptr;
        std::vector<QLineSeries*> series;
        QValueAxis* airspeedAxis = nullptr;
        QValueAxis* valueAxis = nullptr;
    };

    Chart MakeChart(const QString& title, const QString& valueTitle,
                    const std::vector<QString>& names);
    void Recompute();
    void ShowChart(Chart& chart, const std::vector<QList<QPointF>>& lines);
    void PaintPage(QPainter& painter);

    CTavrinDoc* m_document;
    CPrintService& m_printing;
    CUserPrompts& m_prompts;
    std::optional<Drive> m_drive;  // the document's, while the fields hold it
    std::optional<FlightSummary> m_flight;
    std::size_t m_recomputeCount = 0;
    std::array<QLineEdit*, kFieldCount> m_fields{};
    QComboBox* m_blade;
    QLabel* m_message;
    QLabel* m_summary;
    QLabel* m_designText;
    QPushButton* m_apply;
    QPushButton* m_design;
    QPushButton* m_exportDesign;
    std::optional<OptimumBlade> m_designedBlade;
    QPushButton* m_open;
    QPushButton* m_save;
    QWidget* m_content;
    Chart m_thrust;
    Chart m_current;
    Chart m_engineSpeed;
    Chart m_efficiency;
};
