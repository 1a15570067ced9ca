#pragma once

class CTavrinDoc;
class QPainter;

// The report on paper: as many pages of the painter's device as it takes
// (its printable height), the chosen page range of a printer only, each
// page after the first begun with the device's newPage. On a device without
// pages (an image) page 1 alone. Returns the number of pages the report takes.
int PaintReportPages(QPainter& painter, const CTavrinDoc& document);
