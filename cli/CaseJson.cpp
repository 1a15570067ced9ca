#include "cli/CaseJson.h"

#include "document/TavrinDoc.h"
#include "text/Windows1252.h"

nlohmann::ordered_json CaseJson(const CTavrinDoc& document)
{
    const CPropellerCase& c = document.m_case;
    using Json = nlohmann::ordered_json;

    Json inputs = Json::object();
    inputs["pressureAltitude"] = c.m_pressureAltitude;
    inputs["relativeHumidity"] = c.m_relativeHumidity;
    inputs["temperature"] = c.m_temperature;
    inputs["dragArea"] = c.m_dragArea;
    inputs["engineSpeed"] = c.m_engineSpeed;
    inputs["airspeed"] = c.m_airspeed;
    inputs["zeroLiftAoa"] = c.m_zeroLiftAoa;
    inputs["stationSpacing"] = c.m_stationSpacing;
    inputs["effectiveAoa"] = c.m_effectiveAoa;
    inputs["diameter"] = c.m_diameter;
    inputs["numBlades"] = c.m_numBlades;

    Json derived = Json::object();
    derived["thrustLoading"] = c.m_thrustLoading;
    derived["advancePerRev"] = c.m_advancePerRev;
    derived["speedRatio"] = c.m_speedRatio;
    derived["tipLossExponent"] = c.m_tipLossExponent;
    derived["effectiveDiameterRatio"] = c.m_effectiveDiameterRatio;
    derived["aoaFromRefLine"] = c.m_aoaFromRefLine;
    derived["idealEfficiency"] = c.m_idealEfficiency;
    derived["dragAngle"] = c.m_dragAngle;
    derived["density"] = c.m_density;
    derived["speedOfSound"] = c.m_speedOfSound;
    derived["dynamicPressure"] = c.m_dynamicPressure;
    derived["inverseKinematicViscosity"] = c.m_inverseKinematicViscosity;
    derived["pressure"] = c.m_pressure;
    derived["effectiveDiameter"] = c.m_effectiveDiameter;
    derived["angularSpeed"] = c.m_angularSpeed;
    derived["numStations"] = c.m_numStations;
    derived["dragLiftRatio"] = c.m_dragLiftRatio;
    derived["chordReynolds"] = c.m_chordReynolds;

    const AtmosphereResults& air = c.m_atmResults;
    Json atmosphere = Json::object();
    atmosphere["temperatureK"] = air.temperatureK;
    atmosphere["temperatureF"] = air.temperatureF;
    atmosphere["pressurePa"] = air.pressurePa;
    atmosphere["pressureAltitudeKm"] = air.pressureAltitudeKm;
    atmosphere["pressureAltitudeFt"] = air.pressureAltitudeFt;
    atmosphere["densityKgM3"] = air.densityKgM3;
    atmosphere["kinematicViscosity"] = air.kinematicViscosity;
    atmosphere["speedOfSound"] = air.speedOfSound;
    atmosphere["relativeHumidity"] = air.relativeHumidity;
    atmosphere["densityAltitudeKm"] = air.densityAltitudeKm;
    atmosphere["densityAltitudeFt"] = air.densityAltitudeFt;

    Json stations = Json::array();
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i) {
        const CBladeStation& s = document.m_stations[i];
        Json station = Json::object();
        station["compressibility"] = s.m_compressibility;
        station["phi"] = s.m_phi;
        station["helixAngle"] = s.m_helixAngle;
        station["elementEfficiency"] = s.m_elementEfficiency;
        station["bladeAngle"] = s.m_bladeAngle;
        station["pitch"] = s.m_pitch;
        station["chord"] = s.m_chord;
        station["mach"] = s.m_mach;
        station["radius"] = s.m_radius;
        stations.push_back(std::move(station));
    }

    Json result = Json::object();
    result["caseName"] = Windows1252ToUtf8(document.m_caseName);
    result["inputs"] = std::move(inputs);
    result["case"] = std::move(derived);
    result["atmosphere"] = std::move(atmosphere);
    result["stations"] = std::move(stations);
    return result;
}
