#pragma once

#include <QImage>
#include <QString>

// What poppler's pdfinfo says of a PDF file: its page count and the size of
// its first page in PostScript points; pages is -1 when pdfinfo could not read it.
struct PdfInfo {
    int pages = -1;
    double widthPoints = 0.0;
    double heightPoints = 0.0;
};

PdfInfo ReadPdfInfo(const QString& path);

// The text of one page (from 1) of a PDF file as poppler's pdftotext reads
// it, in reading order; empty when it could not be read.
QString ReadPdfPageText(const QString& path, int page);

// One page (from 1) of a PDF file drawn by poppler's pdftoppm at dpi; null
// when it could not be drawn.
QImage RenderPdfPage(const QString& path, int page, int dpi);
