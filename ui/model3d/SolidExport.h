#pragma once

#include "solidplan/BladeDescription.h"
#include "solidplan/SolidFileFormat.h"
#include "solidplan/SolidOptions.h"

#include <string>

class CShell;
class CTavrinDoc;
class CUserPrompts;
class QWidget;

// What File > Export 3-D Model... makes, as the command line's `solid` takes
// it: the blade, the model's options and the file's format and tolerance.
// The 3-D model window shows the same blade and options.
struct SolidExportChoice {
    bool optimumBlade = false;
    SolidOptions options;
    // The section as it was entered, a NACA name or a coordinates file,
    // that options.section was read from: what the options dialog shows again.
    std::string sectionEntry = "naca4412";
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

// File > Export 3-D Model...: the options dialog proposing the document's
// choice (SolidChoiceOf); the choice made there becomes the document's, and
// its 3-D windows show it, before the file is asked for and written.
void ExportSolidModelWithOptions(CShell& shell, CTavrinDoc& document);

// The choice in words for the 3-D window: "The report's blade, NACA 4412
// sections 12 % to 8 % thick, hub 25.5 mm, at least 13.6 mm long, shaft hole
// 5.1 mm, right-hand" ("hub 25.5 by 30 mm" for a thickness given). The hub's
// sizes are those of a propeller of the given diameter (mm).
std::string SolidChoiceSummary(const SolidExportChoice& choice, double propellerDiameter);

// The blade a choice names of the document; CSolidModelError, or
// Refusal for a case without an optimum blade.
BladeDescription ChosenBlade(const CTavrinDoc& document, bool optimumBlade);

// The solid's options of a choice for the document: the optimum blade's
// sections at least the least thickness of its limits and tapering from its
// hub radius, as the buildable optimum was widened and judged for.
SolidOptions ChosenSolidOptions(const CTavrinDoc& document, const SolidExportChoice& choice);
