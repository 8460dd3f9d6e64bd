#pragma once

// Paints the pages of a laid-out worksheet: onto a PDF (Qt's own writer, vector text with
// embedded fonts), a printer, or an image for the preview and the approved pictures. Every
// target gets the same painting in points; only the scale to the device differs.

#include "worksheet/sheetlayout.h"

#include <QImage>

class QIODevice;
class QPainter;
class QPrinter;

namespace worksheet {

// One page with the painter's units in points and its origin at the page's top left.
void paintPage(QPainter& painter, const SheetLayout& layout, int page);

// Every page as a PDF into `device`; false when the device takes no PDF.
bool writePdf(const SheetLayout& layout, QIODevice& device);

void printSheet(const SheetLayout& layout, QPrinter& printer);

// A page as an image, white paper, `dotsPerInch` across.
QImage renderPage(const SheetLayout& layout, int page, qreal dotsPerInch);

} // namespace worksheet
