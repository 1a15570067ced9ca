#include "ui/blade/PlanformWidget.h"

#include "drawing/BladeTemplate.h"
#include "drawing/BladeViewParts.h"
#include "ui/printing/DrawingPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A step of 1, 2 or 5 times a power of ten giving about `count` divisions.
double NiceStep(double range, int count)
{
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

}  // namespace

CPlanformWidget::CPlanformWidget(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CPlanformWidget::SetStations(std::vector<BladeStationValues> stations)
{
    m_stations = std::move(stations);
    m_view.reset();
    if (Drawable()) {
        // The template's planform view in one part: the same description the
        // paper shows, drawn here at the widget's scale.
        std::vector<ViewStation> view;
        for (const BladeStationValues& s : m_stations)
            view.push_back({s.number, s.radius, s.chord});
        m_view = std::move(BladeViewParts(view, m_stations.back().radius,
                                          BladeTemplateOptions{}.chordFractionAhead,
                                          DrawingRole::Chord,
                                          std::numeric_limits<double>::max())
                               .front()
                               .sheet);
    }
    update();
}

QSize CPlanformWidget::minimumSizeHint() const
{
    return {300, 12 * fontMetrics().height()};
}

QSize CPlanformWidget::sizeHint() const
{
    return {900, 14 * fontMetrics().height()};
}

bool CPlanformWidget::Drawable() const
{
    if (m_stations.empty())
        return false;
    for (const BladeStationValues& s : m_stations)
        if (!std::isfinite(s.radius) || !std::isfinite(s.chord) || s.radius < 0.0 || s.chord < 0.0)
            return false;
    return m_stations.back().radius > 0.0;
}

QRectF CPlanformWidget::PlotRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();
    // Title above; station numbers; scale and its label below.
    const double left = metrics.horizontalAdvance(QStringLiteral("axis")) + 8.0;
    const double right = metrics.horizontalAdvance(QStringLiteral("000 mm")) / 2.0 + 12.0;
    return QRectF(left, 2.6 * line, std::max(1.0, width() - left - right),
                  std::max(1.0, height() - 2.6 * line - 3.2 * line));
}

double CPlanformWidget::PixelsPerMm() const
{
    if (!m_view)
        return 0.0;
    const QRectF plot = PlotRect();
    return std::min(plot.width() / m_view->width, plot.height() / m_view->height);
}

void CPlanformWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor ink = palette().color(QPalette::Text);
    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 0, width(), 1.4 * metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                     tr("Planform (to scale)"));
    painter.setFont(font());
    const double scale = PixelsPerMm();
    if (!(scale > 0.0)) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No planform: the stations hold values that are not finite."));
        return;
    }
    const QRectF plot = PlotRect();
    const double left = plot.left() + (plot.width() - m_view->width * scale) / 2.0;  // centred
    const double top = plot.top() + (plot.height() - m_view->height * scale) / 2.0;
    painter.save();
    painter.translate(left, top);
    painter.scale(scale, scale);
    PaintDrawingSheet(painter, *m_view);
    painter.restore();

    // The radius scale in mm, under the view's radii.
    const double tip = m_stations.back().radius;
    const auto x = [&](double radius) { return left + (kViewRadiusOrigin + radius) * scale; };
    const double axisY = top + m_view->height * scale + 0.4 * metrics.height();
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(QPointF(x(0.0), axisY), QPointF(x(tip), axisY));
    const double labelWidth = metrics.horizontalAdvance(QString::number(tip, 'g', 6)) + 12.0;
    const double step =
        NiceStep(tip, std::max(1, static_cast<int>(tip * scale / std::max(labelWidth, 48.0))));
    for (int k = 0;; ++k) {
        const double r = k * step;
        if (r > tip * (1.0 + 1e-9))
            break;
        painter.drawLine(QPointF(x(r), axisY), QPointF(x(r), axisY + 5.0));
        const QString label = QString::number(r, 'g', 6);
        painter.drawText(QPointF(x(r) - metrics.horizontalAdvance(label) / 2.0, axisY + 5.0 + metrics.ascent()), label);
    }
    painter.drawText(QRectF(plot.left(), axisY + 5.0 + metrics.height(), plot.width(), metrics.height() * 1.2),
                     Qt::AlignHCenter | Qt::AlignVCenter, tr("Radius (mm)"));
}
