#pragma once

#include "drawing/Drawing.h"

#include <string>
#include <string_view>

// A drawing as one SVG document (UTF-8): its pages stacked top to bottom
// without gaps, each a nested <svg> exactly the page's size whose user unit
// is the millimetre, so that every coordinate is the description's own to
// 0.001 mm. The whole is as wide as the widest page and as tall as all
// pages together, in mm; a white sheet with a light grey edge shows each
// page. Each primitive becomes one element in order, its role as its class;
// a text carries the width it was laid out with (textLength), so that every
// viewer sets it as wide as the application prints it.
std::string DrawingToSvg(const Drawing& drawing);

// Writes DrawingToSvg to path in one go (CAtomicFile): the old file, if
// any, stays until the new one is complete. Throws CFileException naming
// the file.
void WriteSvgFile(const Drawing& drawing, const std::string& path);

// Text for XML character data and attribute values: the five special
// characters as entities, and every character XML 1.0 cannot hold (C0
// controls other than tab, line feed and return; U+FFFE, U+FFFF; malformed
// UTF-8) as U+FFFD.
std::string EscapeXml(std::string_view utf8);
