#include "cli/AnalyzeCommand.h"

#include "cli/PropellerOptions.h"

#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "bladefiles/BladeFileError.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/Polar.h"
#include "document/TavrinDoc.h"
#include "export/NamedSectionsNote.h"
#include "export/NumberText.h"
#include "export/PerformanceCsv.h"
#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "input/InputFields.h"
#include "text/Refusal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

// An air option outside the input rules' range of its field.
void RefuseOutside(const std::optional<double>& value, std::string_view option,
                   const std::string& text, InputField field)
{
    const InputFieldInfo& info = FieldInfo(field);
    if (value && !(*value >= info.minimum && *value <= info.maximum))
        throw CliError(kExitRefused, std::string(option) + " " + text + ": must be from " +
                                         FormatDoubleField(info.minimum) + " to " +
                                         FormatDoubleField(info.maximum) + " " +
                                         std::string(info.unit) + ", as a case's input.");
}

void RefuseBoth(const std::string& a, const std::string& b, std::string_view first,
                std::string_view second)
{
    if (!a.empty() && !b.empty())
        throw CliError(kExitRefused, std::string(first) + " and " + std::string(second) +
                                         " cannot be given together; give one of them.");
}

// The CSV written as its rows are made, so that a million points need no
// more memory than one: buffered, and first written once a megabyte is
// ready (or at the end), so that a point refused at the start (they are
// checked in the order given, smallest first) still writes nothing.
class CsvRows {
public:
    CsvRows() : m_csv(kPerformanceCsvHeader) { m_csv += '\n'; }
    void Add(const SweepPoint& point)
    {
        AppendPerformanceCsvRow(m_csv, point);
        if (m_csv.size() >= kFlushBytes)
            Flush();
    }
    void Flush()
    {
        WriteStandardOutput(m_csv);
        m_csv.clear();
    }

private:
    static constexpr std::size_t kFlushBytes = std::size_t{1} << 20;
    std::string m_csv;
};

// Every airspeed at every engine speed, engine speed by engine speed.
void Grid(const AnalysedPropeller& p, const std::optional<std::vector<double>>& speeds,
          const std::optional<std::vector<double>>& advanceRatios, const std::vector<double>& engineSpeeds,
          CsvRows& rows)
{
    const std::vector<double> atRest{0.0};
    if (advanceRatios && !engineSpeeds.empty() && !advanceRatios->empty()) {
        const double fastest = *std::max_element(advanceRatios->begin(), advanceRatios->end()) *
                               *std::max_element(engineSpeeds.begin(), engineSpeeds.end()) * p.diameter;
        if (fastest > kMaxAnalysisAirspeed)
            throw CliError(kExitRefused, "--advance-ratio: the airspeeds reach " +
                                             FormatDoubleField(fastest) + " m/s; they must be at most " +
                                             FormatDoubleField(kMaxAnalysisAirspeed) + " m/s.");
    }
    for (const double n : engineSpeeds) {
        if (advanceRatios) {
            for (const double J : *advanceRatios) {
                const double V = J * n * p.diameter;
                rows.Add({Analyze(p, V, n), AircraftDrag(p, V)});
            }
        } else {
            for (const double V : speeds ? *speeds : atRest)
                rows.Add({Analyze(p, V, n), AircraftDrag(p, V)});
        }
    }
}

}  // namespace

ExitStatus AnalyzeCommand(const AnalyzeArguments& a)
{
    RefuseBoth(a.speeds, a.advanceRatios, "--speed", "--advance-ratio");
    RefuseBoth(a.engineSpeeds, a.rpms, "--engine-speed", "--rpm");
    const PropellerOptions blade{a.geometryPath, a.diameter,     a.blades,
                                 a.hub,          a.polarPaths,   a.blade,
                                 a.optimum,      a.section,      a.sectionsPath,
                                 a.sectionsFromGeometry};
    const bool fromFile = blade.FromFile();
    if (!a.maxLift.empty() && !a.polarPaths.empty())
        throw CliError(kExitRefused, "--max-lift is the design's section's lift limit; it "
                                     "cannot be given with --polar.");
    if (!a.maxLift.empty() && blade.NamesSections())
        throw CliError(kExitRefused, "--max-lift is the design's section's lift limit; it "
                                     "cannot be given with named sections.");
    CheckPropellerOptions(blade);

    const auto speeds = ValuesOf("--speed", a.speeds);
    const auto advanceRatios = ValuesOf("--advance-ratio", a.advanceRatios);
    std::optional<std::vector<double>> engineSpeeds = ValuesOf("--engine-speed", a.engineSpeeds);
    RefuseAbove(speeds, "--speed", a.speeds, kMaxAnalysisAirspeed, "m/s");
    RefuseAbove(engineSpeeds, "--engine-speed", a.engineSpeeds, kMaxAnalysisEngineSpeed, "Hz");
    if (auto rpms = ValuesOf("--rpm", a.rpms)) {
        RefuseAbove(rpms, "--rpm", a.rpms, kMaxAnalysisEngineSpeed * 60.0, "rev/min");
        for (double& value : *rpms)
            value /= 60.0;
        engineSpeeds = std::move(rpms);
    }
    if (fromFile && !engineSpeeds)
        throw CliError(kExitRefused, "A blade from --geometry has no design point: give its "
                                     "engine speeds with --rpm or --engine-speed.");
    const std::size_t airspeedCount =
        speeds ? speeds->size() : (advanceRatios ? advanceRatios->size() : 1);
    if (engineSpeeds && (speeds || advanceRatios) && static_cast<double>(airspeedCount) *
                                static_cast<double>(engineSpeeds->size()) >
                            static_cast<double>(kMaxAnalysisPoints))
        throw CliError(kExitRefused,
                       std::string(a.speeds.empty() ? "--advance-ratio" : "--speed") + " and " +
                           (a.rpms.empty() ? "--engine-speed" : "--rpm") +
                           " together make too many points; at most " +
                           FormatDoubleField(static_cast<double>(kMaxAnalysisPoints)) +
                           " can be analysed.");
    const auto temperature = NumberOf("--temperature", a.temperature);
    const auto pressureAltitude = NumberOf("--pressure-altitude", a.pressureAltitude);
    const auto humidity = NumberOf("--humidity", a.humidity);
    RefuseOutside(temperature, "--temperature", a.temperature, InputField::Temperature);
    RefuseOutside(pressureAltitude, "--pressure-altitude", a.pressureAltitude,
                  InputField::PressureAltitude);
    if (humidity && !(*humidity >= 0.0 && *humidity <= 100.0))
        throw CliError(kExitRefused, "--humidity " + a.humidity + ": must be from 0 to 100 %.");
    const double maxLift = NumberOf("--max-lift", a.maxLift).value_or(kDefaultMaxLiftCoefficient);
    if (fromFile)
        (void)ReadBladeOptions(blade);  // refused before the case is opened
    const std::unique_ptr<CTavrinDoc> document =
        a.casePath.empty() && fromFile ? nullptr : OpenCase(a.casePath);
    if (document)
        WarnAboutCase("analyze", *document);
    CsvRows rows;
    try {
        AnalysisAir air;
        if (document) {
            air.pressureAltitudeKm = document->m_case.m_pressureAltitude;
            air.temperatureC = document->m_case.m_temperature;
            air.humidityPercent = document->m_case.m_relativeHumidity;
        }
        air.pressureAltitudeKm = pressureAltitude.value_or(air.pressureAltitudeKm);
        air.temperatureC = temperature.value_or(air.temperatureC);
        air.humidityPercent = humidity.value_or(air.humidityPercent);

        const AnalysedPropeller propeller =
            PropellerOf(blade, document.get(), air, temperature || pressureAltitude || humidity,
                        maxLift, "analyze");

        if (fromFile) {
            Grid(propeller, speeds, advanceRatios, *engineSpeeds, rows);
        } else if (!speeds && !advanceRatios && !engineSpeeds) {
            for (const SweepPoint& point : DesignAirspeedSweep(propeller, kDesignAirspeedSweepPoints))
                rows.Add(point);
            for (const SweepPoint& point : DesignEngineSpeedSweep(propeller, kDesignEngineSpeedSweepPoints))
                rows.Add(point);
        } else if (!speeds && !advanceRatios) {
            const double drag = AircraftDrag(propeller, propeller.designAirspeed);
            for (const double n : *engineSpeeds)
                rows.Add({Analyze(propeller, propeller.designAirspeed, n), drag});
        } else {
            Grid(propeller, speeds, advanceRatios,
                 engineSpeeds.value_or(std::vector<double>{propeller.designEngineSpeed}), rows);
        }
    } catch (const BladeFileError& error) {
        throw CliError(kExitFailure, error.what());
    } catch (const Refusal& error) {
        throw CliError(kExitRefused, error.what());
    }
    rows.Flush();
    return kExitSuccess;
}
