#pragma once

#include "drawing/Drawing.h"
#include "report/BladeDistribution.h"

#include <QWidget>

#include <optional>
#include <vector>

// The blade's planform drawn to scale (one scale across and along the
// radius) from the blade template's own description of its planform view:
// each station's chord laid across a straight reference line as the template
// lays it, the outline through the chords' ends, the stations marked and
// numbered, the axis of rotation; and a radius scale in mm below.
class CPlanformWidget : public QWidget {
    Q_OBJECT
public:
    explicit CPlanformWidget(QWidget* parent = nullptr);

    void SetStations(std::vector<BladeStationValues> stations);
    const std::vector<BladeStationValues>& Stations() const { return m_stations; }

    // Screen pixels per mm of blade at the current size (0 when nothing can
    // be drawn); the same across and along the radius.
    double PixelsPerMm() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF PlotRect() const;
    bool Drawable() const;

    std::vector<BladeStationValues> m_stations;
    std::optional<DrawingSheet> m_view;  // none while the stations cannot be drawn
};
