#pragma once

#include "drawing/PageFlow.h"
#include "report/WorkshopStations.h"

#include <vector>

// Lays the station table into the flow: a caption and three header rows,
// then one row per station (number, radius, chord, blade angle, pitch, plan
// width, side depth). A page that cannot take another row ends; the next
// repeats the header under a "continued" caption.
void AddStationTable(CPageFlow& flow, const std::vector<WorkshopStation>& stations);
