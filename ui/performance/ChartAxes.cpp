#include "ui/performance/ChartAxes.h"

#include <QValueAxis>

#include <cmath>

double RoundStep(double least)
{
    if (!(least > 0.0) || !std::isfinite(least))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= least)
            return factor * power;
    return 10.0 * power;
}

void SetTicks(QValueAxis& axis, double from, double to, double step)
{
    if (!(to > from))
        to = from + step;
    if (axis.tickInterval() != step)
        axis.setTickInterval(step);
    if (axis.min() != from || axis.max() != to)
        axis.setRange(from, to);
}

void MakeRoundAxis(QValueAxis& axis)
{
    axis.setLabelFormat(QStringLiteral("%g"));
    axis.setTickType(QValueAxis::TicksDynamic);  // round ticks from zero: 0, 10, 20 m/s
    axis.setTickAnchor(0.0);
}
