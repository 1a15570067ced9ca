#include "cli/DriveCommand.h"

#include "analysis/PerformanceSweep.h"
#include "bladefiles/BladeFileError.h"
#include "cli/AnalyzeCommand.h"
#include "cli/OutputFileName.h"
#include "document/TavrinDoc.h"
#include "drive/DriveDesign.h"
#include "drive/DriveFile.h"
#include "drive/LevelFlight.h"
#include "export/DriveCsv.h"
#include "export/OptimumExports.h"
#include "input/FieldText.h"
#include "text/Refusal.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Each point solves the analysis some ten times: a tenth of analyze's limit.
constexpr std::size_t kMaxDrivePoints = 100'000;
// The default airspeeds of a case, as analyze's airspeed sweep.
constexpr std::size_t kDefaultAirspeeds = 31;

void Refuse(const std::string& message)
{
    throw CliError(kExitRefused, message);
}

void Set(std::optional<double>& field, const char* option, const std::string& text)
{
    if (const auto value = NumberOf(option, text))
        field = *value;
}

void Set(double& field, const char* option, const std::string& text)
{
    if (const auto value = NumberOf(option, text))
        field = *value;
}

bool AnyGiven(std::initializer_list<const std::string*> texts)
{
    for (const std::string* text : texts)
        if (!text->empty())
            return true;
    return false;
}

// The drive file's drive (or none), with the options' fields over it.
Drive DriveOf(const DriveArguments& a)
{
    std::optional<Drive> file;
    if (!a.drivePath.empty())
        file = ReadDriveFile(a.drivePath);
    Drive drive = file.value_or(Drive{});

    const bool motorGiven = AnyGiven({&a.kv, &a.motorResistance, &a.noLoadCurrent});
    if (!file && !(AnyGiven({&a.kv}) && AnyGiven({&a.motorResistance}) &&
                   AnyGiven({&a.noLoadCurrent})))
        Refuse(motorGiven || !a.noLoadVoltage.empty() || !a.maxCurrent.empty()
                   ? "The motor needs --kv, --motor-resistance and --no-load-current (or "
                     "--drive FILE)."
                   : "drive needs a motor, battery and speed controller: --drive FILE, or "
                     "--kv, --motor-resistance and --no-load-current with --cells or --voltage.");
    Set(drive.motor.kv, "--kv", a.kv);
    Set(drive.motor.resistance, "--motor-resistance", a.motorResistance);
    Set(drive.motor.noLoadCurrent, "--no-load-current", a.noLoadCurrent);
    Set(drive.motor.noLoadVoltage, "--no-load-voltage", a.noLoadVoltage);
    Set(drive.motor.maxCurrent, "--max-current", a.maxCurrent);
    Set(drive.motor.maxPower, "--max-power", a.maxPower);

    if (!a.cells.empty() && !a.voltage.empty())
        Refuse("--cells and --voltage cannot be given together; give one of them.");
    const bool packOptions =
        AnyGiven({&a.cellVoltage, &a.cellResistance, &a.capacity, &a.usableFraction, &a.cRating});
    if (!a.cells.empty()) {
        const double cells = *NumberOf("--cells", a.cells);
        if (!(cells >= 0.0 && cells <= 1000.0 && cells == std::floor(cells)))
            Refuse("--cells " + a.cells + ": must be a whole number from 1 to 1000.");
        CellPack pack = file && std::holds_alternative<CellPack>(drive.supply)
                            ? std::get<CellPack>(drive.supply)
                            : CellPack{};
        pack.cells = static_cast<std::uint32_t>(cells);
        drive.supply = pack;
    } else if (!a.voltage.empty()) {
        drive.supply = FixedSupply{*NumberOf("--voltage", a.voltage), 0.0};
    } else if (!file) {
        Refuse("The battery needs --cells N (or --voltage V for a fixed supply).");
    }
    if (auto* pack = std::get_if<CellPack>(&drive.supply)) {
        if (!a.batteryResistance.empty())
            Refuse("--battery-resistance goes with --voltage; a pack of cells has "
                   "--cell-resistance.");
        Set(pack->cellVoltage, "--cell-voltage", a.cellVoltage);
        Set(pack->cellResistance, "--cell-resistance", a.cellResistance);
        Set(pack->capacity, "--capacity", a.capacity);
        Set(pack->usableFraction, "--usable-fraction", a.usableFraction);
        Set(pack->cRating, "--c-rating", a.cRating);
    } else {
        if (packOptions)
            Refuse("--cell-voltage, --cell-resistance, --capacity, --usable-fraction and "
                   "--c-rating go with --cells N.");
        Set(std::get<FixedSupply>(drive.supply).resistance, "--battery-resistance",
            a.batteryResistance);
    }
    Set(drive.controller.resistance, "--esc-resistance", a.escResistance);
    Set(drive.controller.maxCurrent, "--esc-max-current", a.escMaxCurrent);
    CheckDrive(drive);
    return drive;
}

class CsvOut {
public:
    CsvOut() : m_csv(kDriveCsvHeader) { m_csv += '\n'; }
    void Add(const DrivePoint& point)
    {
        AppendDriveCsvRow(m_csv, point);
        if (m_csv.size() >= (std::size_t{1} << 20))
            Flush();
    }
    void Flush()
    {
        WriteStandardOutput(m_csv);
        m_csv.clear();
    }

private:
    std::string m_csv;
};

ExitStatus Design(const DriveArguments& a, const CTavrinDoc& document, const Drive& drive)
{
    OptimumOptions options = a.propeller.optimum;
    const std::vector<Polar> polars = a.propeller.polarPaths.empty()
                                          ? std::vector<Polar>{}
                                          : ReadPolarFiles(a.propeller.polarPaths);
    options.polars = polars;
    CPropellerCase propellerCase = document.m_case;
    if (const auto area = NumberOf("--drag-area", a.dragArea)) {
        propellerCase.m_dragArea = *area * 0.0001;
        propellerCase.Compute();
    }
    const DriveDesign design = DesignForDrive(propellerCase, drive, options);
    CsvOut rows;
    rows.Add(design.point);
    if (design.atCaseEngineSpeed)
        rows.Add(*design.atCaseEngineSpeed);
    rows.Flush();
    FlushStandardOutput();
    const std::string sentence = "tavra-cli drive: " + DriveDesignSentence(design) + "\n";
    std::fwrite(sentence.data(), 1, sentence.size(), stderr);
    if (!a.outputPath.empty())
        WriteFile(a.outputPath, OptimumCsv(design.blade));
    return kExitSuccess;
}

}  // namespace

ExitStatus DriveCommand(const DriveArguments& a)
{
    CheckPropellerOptions(a.propeller);
    if (a.level && a.design)
        Refuse("--level and --design cannot be given together; give one of them.");
    if ((a.level || a.design) && !a.throttles.empty())
        Refuse("--throttle cannot be given with --level or --design: they find the throttle.");
    if (a.design && (a.propeller.FromFile() || a.propeller.blade != BladeChoice::Design))
        Refuse("--design designs the case's optimum blade for the drive; it cannot be given "
               "with --geometry or --blade.");
    if (a.design && !a.speeds.empty())
        Refuse("--design works at the case's design airspeed; --speed cannot be given with it.");
    if (!a.outputPath.empty() && !a.design)
        Refuse("-o writes the optimum blade of --design; it goes with --design.");
    const auto throttles = ValuesOf("--throttle", a.throttles);
    const auto speeds = ValuesOf("--speed", a.speeds);
    RefuseAbove(speeds, "--speed", a.speeds, kMaxAnalysisAirspeed, "m/s");
    const auto dragArea = NumberOf("--drag-area", a.dragArea);
    if (dragArea && !(*dragArea >= 0.0))
        Refuse("--drag-area " + a.dragArea + ": must be 0 cm2 or more.");
    if (throttles && speeds &&
        static_cast<double>(throttles->size()) * static_cast<double>(speeds->size()) >
            static_cast<double>(kMaxDrivePoints))
        Refuse("--throttle and --speed together make too many points; at most " +
               FormatDoubleField(static_cast<double>(kMaxDrivePoints)) + " can be solved.");

    try {
        const Drive drive = DriveOf(a);
        if (!a.saveDrivePath.empty())
            WriteFile(a.saveDrivePath, DriveFileText(drive));
        const std::unique_ptr<CTavrinDoc> document =
            a.casePath.empty() && a.propeller.FromFile() ? nullptr : OpenCase(a.casePath);
        if (document)
            WarnAboutCase("drive", *document);
        if (a.design)
            return Design(a, *document, drive);

        AnalysisAir air;
        if (document)
            air = {document->m_case.m_pressureAltitude, document->m_case.m_temperature,
                   document->m_case.m_relativeHumidity};
        AnalysedPropeller propeller = PropellerOf(a.propeller, document.get(), air, false,
                                                  kDefaultMaxLiftCoefficient, "drive");
        if (dragArea)
            propeller.dragArea = *dragArea * 0.0001;
        if (a.level && !(propeller.dragArea > 0.0))
            Refuse("--level needs the aircraft's drag: a case, or --drag-area CM2.");
        const std::vector<double> airspeeds =
            speeds ? *speeds
                   : (document ? EvenlySpaced(0.0, 1.5 * propeller.designAirspeed, kDefaultAirspeeds)
                               : std::vector<double>{0.0});
        const PropellerLoad load = LoadOf(propeller);
        CsvOut rows;
        if (a.level) {
            for (const double V : airspeeds)
                rows.Add(LevelFlight(load, drive, V));
        } else {
            for (const double throttle : throttles.value_or(std::vector<double>{1.0}))
                for (const double V : airspeeds)
                    rows.Add(SolveDrivePoint(load, drive, V, throttle));
        }
        rows.Flush();
    } catch (const DriveFileError& error) {
        throw CliError(kExitFailure, error.what());
    } catch (const BladeFileError& error) {
        throw CliError(kExitFailure, error.what());
    } catch (const Refusal& error) {
        throw CliError(kExitRefused, error.what());
    }
    return kExitSuccess;
}

void AddDriveCommand(CLI::App& app, std::function<ExitStatus()>& run)
{
    auto args = std::make_shared<DriveArguments>();
    auto blade = std::make_shared<std::string>("design");
    // An empty text is refused as a usage error, never read as "not given".
    const CLI::Validator given(
        [](const std::string& text) {
            return text.empty() ? std::string("the value is empty") : std::string();
        },
        "");
    CLI::App* c = app.add_subcommand(
        "drive",
        "The propeller on its motor, battery and speed controller: at each airspeed and "
        "throttle, the engine speed at which the motor's torque equals the propeller's, as "
        "CSV: airspeed_m_s, throttle, voltage_v, current_a (at the motor's terminals), rpm, "
        "thrust_n, aircraft_drag_n, shaft_power_w, electrical_power_w, motor_efficiency, "
        "propeller_efficiency, drive_efficiency, torque_nm, battery_voltage_v, "
        "battery_power_w, battery_current_a, endurance_min and warnings (a row without an "
        "operating point has its sentence there). Without --throttle, full throttle; without "
        "--speed, a case's airspeeds from 0 to 1.5 times its design airspeed, a blade from "
        "--geometry at rest. --level: one row per airspeed at the throttle where thrust "
        "equals drag. --design: the engine speed whose optimum blade makes the drive most "
        "efficient at the design airspeed. Options override the --drive file's fields.");
    const auto option = [&](const char* name, std::string& field, const char* type,
                            const char* help) {
        c->add_option(name, field, help)->type_name(type)->check(given);
    };
    c->add_option("CASE", args->casePath, "case file (.tvr); without one, the default case")
        ->type_name("CASE.tvr")
        ->check(given);
    c->add_option("--blade", *blade,
                  "the case's blade: design, the report's (the default), or optimum")
        ->type_name("design|optimum");
    option("--geometry", args->propeller.geometryPath, "FILE",
           "blade geometry file instead of the case's blade (needs --diameter, --blades, --polar)");
    option("--diameter", args->propeller.diameter, "MM", "diameter of the blade from --geometry");
    option("--blades", args->propeller.blades, "N", "number of blades of --geometry");
    option("--hub", args->propeller.hub, "MM", "radius where the blade from --geometry starts");
    c->add_option("--polar", args->propeller.polarPaths,
                  "section polar (XFOIL or XFLR5 text), once for each Reynolds number")
        ->type_name("FILE")
        ->allow_extra_args(false)
        ->check(given);
    option("--drag-area", args->dragArea, "CM2",
           "the aircraft's drag area, replacing the case's (a blade from --geometry has none)");
    option("--drive", args->drivePath, "FILE.drive.json",
           "drive file: motor, battery or supply, speed controller");
    option("--save-drive", args->saveDrivePath, "FILE.drive.json",
           "write the drive, options applied, to this drive file");
    option("--kv", args->kv, "RPM_PER_V", "motor Kv, rev/min per volt");
    option("--motor-resistance", args->motorResistance, "OHM", "motor winding resistance");
    option("--no-load-current", args->noLoadCurrent, "A", "motor no-load current I0");
    option("--no-load-voltage", args->noLoadVoltage, "V",
           "the voltage I0 was measured at; given, I0 grows in proportion to the speed");
    option("--max-current", args->maxCurrent, "A", "the motor's current limit (warns above it)");
    option("--max-power", args->maxPower, "W", "the motor's power limit (warns above it)");
    option("--cells", args->cells, "N", "battery cells in series");
    option("--cell-voltage", args->cellVoltage, "V", "open-circuit voltage per cell; 3.7 unless given");
    option("--cell-resistance", args->cellResistance, "OHM", "internal resistance per cell; 0 unless given");
    option("--capacity", args->capacity, "MAH", "battery capacity; without it no endurance");
    option("--usable-fraction", args->usableFraction, "F",
           "fraction of the capacity a flight may take; 0.8 unless given");
    option("--c-rating", args->cRating, "C", "battery C rating (warns above it)");
    option("--voltage", args->voltage, "V", "a fixed supply's voltage instead of --cells");
    option("--battery-resistance", args->batteryResistance, "OHM",
           "the fixed supply's internal resistance");
    option("--esc-resistance", args->escResistance, "OHM", "speed controller resistance");
    option("--esc-max-current", args->escMaxCurrent, "A",
           "speed controller current rating (warns above it)");
    option("--throttle", args->throttles, "F:T:S", "throttles, above 0 and at most 1");
    option("--speed", args->speeds, "F:T:S", "airspeeds, m/s, 0 to 300");
    c->add_flag("--level", args->level, "one row per airspeed at the throttle of level flight");
    c->add_flag("--design", args->design,
                "the engine speed, and its optimum blade, that make the drive most efficient");
    c->add_option("-o,--output", args->outputPath, "with --design: write its optimum blade as CSV")
        ->type_name("FILE.csv")
        ->check(OutputFileName());
    AddBuildableOptions(*c, args->buildable);
    c->callback([args, blade, &run] {
        run = [args, blade] {
            args->propeller.blade = ReadBladeChoice(*blade);
            if (!args->design)  // the design for the drive is an optimum blade
                RefuseLimitsWithoutOptimum(args->buildable, args->propeller.blade);
            args->propeller.optimum = ReadOptimumOptions(args->buildable);
            return DriveCommand(*args);
        };
    });
}
