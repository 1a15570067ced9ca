#pragma once

class QChart;

// Puts the chart's legend below the plot while its entries fit there in one
// row at their full length, and at the plot's right, an entry a line, where
// they do not: a row too short cuts the legend's texts, down to nothing.
// width is the chart's, in pixels.
void PlaceLegend(QChart& chart, double width);
