#pragma once

#include "drawing/PageFlow.h"
#include "drawing/TemplateStations.h"

#include <vector>

// Lays the station table into the flow: a caption and three header rows,
// then one row per station (number, radius, chord, blade angle, pitch, plan
// width, side depth). A page that cannot take another row ends; the next
// repeats the header under a "continued" caption.
void AddStationTable(CPageFlow& flow, const std::vector<TemplateStation>& stations);
