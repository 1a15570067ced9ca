#include "ui/blade/PlanformWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Part of each chord ahead of the reference line, as the template's default.
constexpr double kFractionAhead = 0.5;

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
    if (!Drawable())
        return 0.0;
    double widest = 0.0;
    for (const BladeStationValues& s : m_stations)
        widest = std::max(widest, s.chord);
    const QRectF plot = PlotRect();
    const double along = plot.width() / m_stations.back().radius;
    return widest > 0.0 ? std::min(along, plot.height() / widest) : along;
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
    double ahead = 0.0;
    double behind = 0.0;
    for (const BladeStationValues& s : m_stations) {
        ahead = std::max(ahead, kFractionAhead * s.chord);
        behind = std::max(behind, (1.0 - kFractionAhead) * s.chord);
    }
    const double referenceY = plot.top() + (plot.height() - (ahead + behind) * scale) / 2.0 + ahead * scale;
    const double tipRadius = m_stations.back().radius;
    const double left = plot.left() + (plot.width() - tipRadius * scale) / 2.0;  // centred
    const auto x = [&](double radius) { return left + radius * scale; };
    const auto leading = [&](const BladeStationValues& s) { return referenceY - kFractionAhead * s.chord * scale; };
    const auto trailing = [&](const BladeStationValues& s) {
        return referenceY + (1.0 - kFractionAhead) * s.chord * scale;
    };
    const double tip = m_stations.back().radius;

    // The outline, lightly filled so the blade reads at a glance.
    QPainterPath outline;
    outline.moveTo(x(m_stations.front().radius), leading(m_stations.front()));
    for (const BladeStationValues& s : m_stations)
        outline.lineTo(x(s.radius), leading(s));
    for (auto s = m_stations.rbegin(); s != m_stations.rend(); ++s)
        outline.lineTo(x(s->radius), trailing(*s));
    outline.closeSubpath();
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(40);
    painter.setBrush(fill);
    painter.setPen(QPen(ink, 1.6));
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);

    // Reference line and the axis of rotation.
    painter.setPen(QPen(ink, 1.0, Qt::DashDotLine));
    painter.drawLine(QPointF(x(0.0), referenceY), QPointF(x(tip), referenceY));
    painter.setPen(QPen(ink, 1.0));
    const double axisHalf = std::max(ahead * scale, 0.5 * metrics.height());
    painter.drawLine(QPointF(x(0.0), referenceY - axisHalf), QPointF(x(0.0), referenceY + axisHalf));
    painter.drawText(QRectF(x(0.0) - 200.0, referenceY - metrics.height() / 2.0, 196.0, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tr("axis"));

    // Stations: a mark across each chord, numbered above where there is room.
    const QColor markColour = palette().color(QPalette::Highlight);
    double numbersEnd = -1e300;
    const double numberBaseline = plot.top() - 0.35 * metrics.height();
    for (const BladeStationValues& s : m_stations) {
        painter.setPen(QPen(markColour, 1.0));
        painter.drawLine(QPointF(x(s.radius), leading(s)), QPointF(x(s.radius), trailing(s)));
        const QString number = QString::number(s.number);
        const double half = metrics.horizontalAdvance(number) / 2.0;
        if (x(s.radius) - half >= numbersEnd + 4.0) {
            painter.setPen(ink);
            painter.drawText(QPointF(x(s.radius) - half, numberBaseline), number);
            numbersEnd = x(s.radius) + half;
        }
    }

    // The radius scale in mm.
    const double axisY = plot.bottom() + 0.4 * metrics.height();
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
