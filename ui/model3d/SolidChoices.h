#pragma once

#include "ui/model3d/SolidExport.h"

class CTavrinDoc;

// The 3-D model's choice of each open document, kept for the session: what
// File > Export 3-D Model... proposes and what the document's 3-D windows
// show. A document not given one has the defaults (SolidExportChoice{}).
const SolidExportChoice& SolidChoiceOf(const CTavrinDoc& document);

// The document's choice from now on; its 3-D windows make their model anew
// with it.
void SetSolidChoice(CTavrinDoc& document, const SolidExportChoice& choice);

// The document is going: its choice goes with it, so that a document made
// later in its place starts with the defaults.
void ForgetSolidChoice(const CTavrinDoc& document);
