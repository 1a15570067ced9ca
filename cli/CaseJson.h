#pragma once

#include <nlohmann/json.hpp>

class CTavrinDoc;

// A document's case as one JSON object, as of its last Recompute: caseName
// (UTF-8); inputs (the eleven inputs as the case holds them); case (every
// derived characteristic, with the fixed section parameters); atmosphere
// (the case's copy of the air values); stations (the valid station
// records). Names are the fields' own without "m_"; units are the case's
// (m, m^2, m/s, rev/s, rad, Pa, kg/m^3, K; the air temperature input in
// degrees C, the pressure altitude in km, the humidity in percent).
nlohmann::ordered_json CaseJson(const CTavrinDoc& document);
