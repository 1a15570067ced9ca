#pragma once

#include "solidplan/BladeDescription.h"

class CTavrinDoc;
struct OptimumBlade;

// A document's optimum blade as the solid model is made of it: the stations
// of OptimumWorkshopBlade (the template's), to the tip of the case's
// diameter. Throws CSolidModelError as BladeOfWorkshopStations does.
BladeDescription OptimumBladeDescription(const CTavrinDoc& document, const OptimumBlade& blade);
