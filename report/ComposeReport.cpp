#include "report/ComposeReport.h"

#include "document/TavrinDoc.h"
#include "report/DewPoint.h"
#include "report/StationRow.h"
#include "report/UnitConstants.h"
#include "text/StringTable.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Kind = ReportLineKind;

ReportLine Line(Kind kind, std::string text, int fileBreaks, int screenAdvance)
{
    return ReportLine{kind, std::move(text), fileBreaks, screenAdvance};
}

ReportLine Fixed(Kind kind, StringId id, int fileBreaks, int screenAdvance)
{
    return Line(kind, std::string(LoadString(id)), fileBreaks, screenAdvance);
}

// A value line: the string table's format filled with the values in order.
template <typename... Values>
ReportLine Value(StringId id, int fileBreaks, int screenAdvance, const Values&... values)
{
    return Line(Kind::Value, fmt::sprintf(LoadString(id), values...), fileBreaks, screenAdvance);
}

void AddAtmosphere(const CPropellerCase& c, std::vector<ReportLine>& lines)
{
    const AtmosphereResults& air = c.m_atmResults;
    lines.push_back(Fixed(Kind::SectionTitle, StringId::AtmosphereTitle, 2, 2));
    lines.push_back(Value(StringId::AirTemperatureLine, 1, 1,
                          air.temperatureK - kZeroCelsiusInKelvin, air.temperatureF,
                          DewPointCelsius(air.temperatureK, air.relativeHumidity)));
    lines.push_back(Value(StringId::PressureAltitudeLine, 1, 1, air.pressureAltitudeKm,
                          air.pressureAltitudeFt));
    lines.push_back(Value(StringId::RelativeHumidityLine, 1, 1, air.relativeHumidity));
    lines.push_back(Value(StringId::PressureLine, 1, 1,
                          c.m_pressure * kMillimetresPerInch / kPascalsPerInchHg,
                          c.m_pressure / kPascalsPerInchHg));
    lines.push_back(Value(StringId::SpeedOfSoundLine, 1, 1, c.m_speedOfSound,
                          c.m_speedOfSound * kMpsToMph));
    lines.push_back(Value(StringId::KinematicViscosityLine, 1, 1,
                          air.kinematicViscosity * 1000000.0,
                          kSquareMetresToSquareFeet * air.kinematicViscosity * 1000000.0));
    lines.push_back(Value(StringId::AirDensityLine, 1, 1, c.m_density,
                          c.m_density * kCubicMetresPerCubicFoot * 1000.0 / kKilogramsPerSlug));
    lines.push_back(Value(StringId::DensityAltitudeLine, 2, 2, air.densityAltitudeKm,
                          air.densityAltitudeFt));
}

void AddFlight(const CPropellerCase& c, std::vector<ReportLine>& lines)
{
    lines.push_back(Fixed(Kind::SectionTitle, StringId::FlightTitle, 2, 2));
    lines.push_back(Value(StringId::DragAreaLine, 1, 1, c.m_dragArea * 10000.0,
                          c.m_dragArea * kSquareMetresToSquareInches));
    lines.push_back(Value(StringId::AirspeedLine, 1, 1, c.m_airspeed, c.m_airspeed * kMpsToMph));
    lines.push_back(Value(StringId::DynamicPressureLine, 1, 1, c.m_dynamicPressure,
                          c.m_dynamicPressure / kPascalsPerPsf));
    lines.push_back(Value(StringId::ThrustPowerLine, 1, 1,
                          c.m_dynamicPressure * c.m_airspeed * c.m_dragArea));
    lines.push_back(Value(StringId::EngineSpeedLine, 1, 1, c.m_engineSpeed,
                          c.m_engineSpeed * 60.0));
    lines.push_back(Value(StringId::FlightHelixPitchLine, 2, 2, c.m_advancePerRev * 1000.0,
                          c.m_advancePerRev * kMetresToInches));
}

void AddPropeller(const CPropellerCase& c, std::vector<ReportLine>& lines)
{
    const double effectiveDiameter = c.m_effectiveDiameterRatio * c.m_diameter;  // m
    const double inflowPitch = (1.0 / c.m_idealEfficiency - 1.0) * c.m_advancePerRev * 1000.0;  // mm

    lines.push_back(Fixed(Kind::SectionTitle, StringId::PropellerTitle, 2, 2));
    lines.push_back(Value(StringId::NumberOfBladesLine, 1, 1, c.m_numBlades));
    lines.push_back(Value(StringId::DiameterLine, 1, 1, c.m_diameter * 1000.0,
                          c.m_diameter * kMetresToInches));
    lines.push_back(Value(StringId::EffectiveDiameterLine, 1, 1, effectiveDiameter * 1000.0,
                          effectiveDiameter * kMetresToInches));
    lines.push_back(Value(StringId::ZeroLiftAoaLine, 1, 1, c.m_zeroLiftAoa * kDegreesPerRadian));
    lines.push_back(Value(StringId::EffectiveAoaLine, 1, 1, c.m_effectiveAoa * kDegreesPerRadian));
    lines.push_back(Value(StringId::AoaFromRefLine, 1, 1, c.m_aoaFromRefLine * kDegreesPerRadian,
                          1.0 / c.m_dragLiftRatio));
    lines.push_back(Value(StringId::ChordReynoldsLine, 1, 1, c.m_chordReynolds));
    lines.push_back(Value(StringId::ThrustLoadingLine, 1, 1, c.m_thrustLoading));
    lines.push_back(Value(StringId::IdealEfficiencyLine, 1, 1, c.m_idealEfficiency));
    lines.push_back(Value(StringId::AdvanceRatioLine, 1, 1, kPi * c.m_speedRatio));
    lines.push_back(Value(StringId::InflowPitchLine, 3, 1, inflowPitch,
                          inflowPitch * kMillimetresToInches));
}

}  // namespace

std::vector<ReportLine> ComposeReport(const CTavrinDoc& document)
{
    const CPropellerCase& c = document.m_case;
    const std::size_t stationCount =
        std::min(document.ValidStationCount(), document.m_stations.size());

    std::vector<ReportLine> lines;
    lines.reserve(kReportFixedLineCount + stationCount);
    lines.push_back(Fixed(Kind::Banner, StringId::Banner, 1, 1));
    lines.push_back(Fixed(Kind::Notice, StringId::Notice, 1, 1));
    lines.push_back(Line(Kind::TimeStamp, document.m_timeStamp, 1, 2));
    lines.push_back(Line(Kind::CaseName, document.m_caseName, 2, 2));
    AddAtmosphere(c, lines);
    AddFlight(c, lines);
    AddPropeller(c, lines);
    lines.push_back(Fixed(Kind::ColumnHeader, StringId::StationHeader1, 1, 1));
    lines.push_back(Fixed(Kind::ColumnHeader, StringId::StationHeader2, 2, 1));
    for (std::size_t i = 0; i < stationCount; ++i)
        lines.push_back(Line(Kind::StationRow, StationRowText(document.m_stations[i]), 1, 1));
    return lines;
}
