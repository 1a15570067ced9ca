#pragma once

#include <string>
#include <vector>

class CTavrinDoc;

// One blade station as the template shows it, in mm and degrees. The
// carving-block sizes are the chord projected onto the plane of rotation and
// onto the axis; the depth is a size, so it is positive for negative blade
// angles too.
struct TemplateStation {
    int number = 0;             // 1 at the hub
    double radius = 0.0;        // mm
    double chord = 0.0;         // mm
    double bladeAngle = 0.0;    // deg
    double pitch = 0.0;         // mm
    double planWidth = 0.0;     // mm, chord x cos(blade angle)
    double sideDepth = 0.0;     // mm, chord x |sin(blade angle)|
};

// A blade as the template draws it: its stations from hub to tip and the
// texts every page carries.
struct TemplateBlade {
    std::vector<TemplateStation> stations;
    std::string caseName;   // Windows-1252, as the document holds it
    std::string timeStamp;  // likewise
};

// The document's valid stations as of its last Recompute. Throws
// CBladeTemplateError when there are none or one holds a value that is not
// finite.
std::vector<TemplateStation> TemplateStations(const CTavrinDoc& document);

// Throws CBladeTemplateError, as TemplateStations does, when there are no
// stations or one holds a value that is not finite.
void CheckTemplateStations(const std::vector<TemplateStation>& stations);
