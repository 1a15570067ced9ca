#pragma once

#include "drawing/Drawing.h"
#include "drawing/PageFormat.h"
#include "report/WorkshopStations.h"
#include "text/Refusal.h"

#include <cstddef>

class CTavrinDoc;

// The template could not be drawn; what() is the reason, one sentence for
// the user.
class CBladeTemplateError : public Refusal {
public:
    using Refusal::Refusal;
};

struct BladeTemplateOptions {
    PageFormat page;
    // Part of each chord that lies ahead of the reference line (leading edge
    // side), 0 to 1: 0.5 centres the chord on the line, 0 puts the leading
    // edge on it.
    double chordFractionAhead = kDefaultChordFractionAhead;
};

// Throws CBladeTemplateError, as BuildBladeTemplate would, for a page format
// or fraction it cannot draw on: so that a caller can refuse an option before
// it opens a case.
void CheckBladeTemplateOptions(const BladeTemplateOptions& options);

// Most pages a template is drawn on; an absurd case is refused, not printed.
inline constexpr std::size_t kMaxTemplatePages = 100;

// The full-size (1:1) build template of a document as of its last Recompute,
// on as many pages as it needs. Every page carries the title, the case name,
// the time stamp, its number and a 100 mm scale bar. The body holds, at full
// size against the radius from the axis: the planform (each station's chord
// laid across a straight reference line), the carving block's plan view
// (chord x cos(blade angle)) and side view (chord x |sin(blade angle)|),
// each cut into parts with dashed join edges where it exceeds a page; then
// the block's overall size and the table of stations (radius, chord, blade
// angle, pitch, plan width, side depth). Stations at the radius of the one
// before (repeated at the tip) are drawn once and listed each.
//
// Throws CBladeTemplateError for a page format that is not finite or leaves
// less than 121 x 97 mm inside the margins, a fraction outside 0..1, a
// document without stations or with a value that is not finite, or a
// template that would need more than kMaxTemplatePages pages.
Drawing BuildBladeTemplate(const CTavrinDoc& document, const BladeTemplateOptions& options = {});

// The same for any blade: its stations and page texts (WorkshopBlade),
// checked as the document's are.
Drawing BuildBladeTemplate(const WorkshopBlade& blade, const BladeTemplateOptions& options = {});
