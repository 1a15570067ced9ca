#pragma once

#include "drawing/BladeTemplate.h"

#include <QByteArray>
#include <QPointF>

class CTavrinDoc;
class QPageLayout;
class QPainter;
class QPagedPaintDevice;

// The blade template on paper: built for the paper the printer is set up
// for, and painted 1:1 on a printer, a preview or a PDF by the same renderer.

// The paper of a page layout in mm, its orientation applied, with a margin
// of 10 mm, or the printer's least margin where that is wider.
PageFormat TemplatePageFormat(const QPageLayout& layout);

// BuildBladeTemplate on that paper; throws CBladeTemplateError.
Drawing BuildTemplateForPaper(const CTavrinDoc& document, const QPageLayout& layout);
// The same for any blade's stations.
Drawing BuildTemplateForPaper(const WorkshopBlade& blade, const QPageLayout& layout);

// Paints pages from..to (1-based, both included; clamped to the drawing) on
// a paged device, calling newPage between them. pixelsPerMm is the device's
// resolution; paperOffset is where the paper's top-left corner lies in the
// painter's coordinates (a printer's origin is its printable area's corner).
void PaintDrawingPages(QPainter& painter, QPagedPaintDevice& device, const Drawing& drawing,
                       double pixelsPerMm, QPointF paperOffset, int from, int to);

// The drawing as a PDF: one PDF page per page, each the page's size, at
// full size. title goes into the PDF's information.
QByteArray DrawingPdf(const Drawing& drawing, const QString& title);
