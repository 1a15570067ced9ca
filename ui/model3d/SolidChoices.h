#pragma once

#include "ui/model3d/SolidExport.h"

class CTavrinDoc;

// The 3-D model's choice of each open document, kept among the document's parts
// while it is open (not saved with the case): what
// File > Export 3-D Model... proposes and what the document's 3-D windows
// show. A document not given one has the defaults (SolidExportChoice{}).
const SolidExportChoice& SolidChoiceOf(const CTavrinDoc& document);

// The document's choice from now on; its 3-D windows make their model anew
// with it.
void SetSolidChoice(CTavrinDoc& document, const SolidExportChoice& choice);
