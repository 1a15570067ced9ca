#include "ui/performance/ChartLegend.h"

#include <QChart>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QScatterSeries>

#include <cmath>

namespace {

// What the legend's row takes beside the texts and the markers, in pixels:
// each entry's margins and the space after its marker, and the row's own
// margins with the chart's (measured on the legend as Qt lays it out; a
// little more than it takes, rather than less).
constexpr double kEntryRoom = 22.0;
constexpr double kRowRoom = 26.0;

}  // namespace

void PlaceLegend(QChart& chart, double width)
{
    QLegend* legend = chart.legend();
    const QFontMetricsF metrics(legend->font());
    // A line's marker is a stroke of 1.5 times half the text's height; a
    // scatter's is its own marker.
    const double lineMarker = std::round(QFontMetrics(legend->font()).height() / 2 * 1.5);
    double row = kRowRoom;
    int entries = 0;
    // Every entry, shown yet or not: a chart not yet shown has its markers hidden.
    for (QLegendMarker* marker : legend->markers()) {
        const auto* scatter = qobject_cast<const QScatterSeries*>(marker->series());
        row += metrics.horizontalAdvance(marker->label()) + (scatter != nullptr ? scatter->markerSize() : lineMarker) +
               kEntryRoom;
        ++entries;
    }
    // A lone entry is never cut.
    const Qt::Alignment wanted = entries < 2 || row <= width ? Qt::AlignBottom : Qt::AlignRight;
    if (legend->alignment() == wanted)
        return;
    legend->setAlignment(wanted);
    // The entries keep the sizes they had in the old place (in a column each
    // is as wide as the widest marker makes it): a change of the marker
    // shape there and back makes them anew.
    const QLegend::MarkerShape shape = legend->markerShape();
    legend->setMarkerShape(shape == QLegend::MarkerShapeRectangle ? QLegend::MarkerShapeCircle
                                                                  : QLegend::MarkerShapeRectangle);
    legend->setMarkerShape(shape);
}
