#pragma once

class CTavrinDoc;
class QPainter;

// The report on paper: as many pages of the painter's device as it takes
// (its printable height), the chosen page range of a printer only, each
// page after the first begun with the device's newPage. On a device without
// pages (an image) page 1 alone. Under the report's last line, or on a page of
// their own where they do not fit there, the report's warnings
// (ReportWarnings), wrapped to the page's width. Returns the number of pages
// it all takes.
int PaintReportPages(QPainter& painter, const CTavrinDoc& document);
