#pragma once

#include "solid/BladeDescription.h"
#include "solid/SolidFiles.h"
#include "solid/SolidOptions.h"

#include <string>

class CTavrinDoc;
class CUserPrompts;
class QWidget;

// What File > Export 3-D Model... makes, as the command line's `solid` takes
// it: the blade, the model's options and the file's format and tolerance.
struct SolidExportChoice {
    bool optimumBlade = false;
    SolidOptions options;
    SolidFileFormat format = SolidFileFormat::stl;
    double tolerance = kDefaultMeshTolerance;  // mm, the STL's
};

// The document's solid model as the choice asks, through the File menu's
// export road: the save dialog (proposing the document's name with .stl or
// .step), the replace question, the file written atomically; a model that
// cannot be made or a file that cannot be written is shown in the
// exclamation box with the reason. True once written.
bool ExportSolidModel(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document,
                      const SolidExportChoice& choice);

// The blade a choice names of the document; CSolidModelError, or
// std::invalid_argument for a case without an optimum blade.
BladeDescription ChosenBlade(const CTavrinDoc& document, bool optimumBlade);
