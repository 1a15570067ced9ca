#pragma once

#include <cstdint>

class CPropellerCase;

// The eleven inputs of a case in the three groups the input dialogs edit, in
// the case's own units.
struct AtmosphereInputs {
    double pressureAltitude;  // km
    double relativeHumidity;  // percent
    double temperature;       // deg C
};

struct AircraftInputs {
    double dragArea;     // m^2
    double engineSpeed;  // rev/s
    double airspeed;     // m/s
};

struct PropellerInputs {
    // The two angles are in radians, or in degrees while anglesInDegrees is
    // set: the next Compute turns them into radians by the case's own factor.
    bool anglesInDegrees;
    double zeroLiftAoa;
    double effectiveAoa;
    double stationSpacing;  // m
    double diameter;        // m
    std::uint32_t numBlades;
};

struct CaseInputs {
    AtmosphereInputs atmosphere;
    AircraftInputs aircraft;
    PropellerInputs propeller;
};

// The inputs a case holds now.
CaseInputs InputsOf(const CPropellerCase& propellerCase);

// Each writes its group into the case's inputs, exactly as given; the
// derived fields wait for the next Compute.
void WriteInputs(CPropellerCase& propellerCase, const AtmosphereInputs& inputs);
void WriteInputs(CPropellerCase& propellerCase, const AircraftInputs& inputs);
void WriteInputs(CPropellerCase& propellerCase, const PropellerInputs& inputs);
