#include "fuzz/ReadFromBytes.h"

#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "bladefiles/BladeFileError.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/MeasuredPerformance.h"
#include "bladefiles/Polar.h"
#include "drive/DriveFile.h"
#include "numerics/Constants.h"
#include "sections/CoordinatesFile.h"
#include "sections/SectionOutline.h"
#include "text/Refusal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::array<FileReaderInfo, 5> kReaders{{
    {FileReader::geometry, "geometry", "blade.txt"},
    {FileReader::polar, "polar", "polar.txt"},
    {FileReader::measured, "measured", "run_4011.txt"},
    {FileReader::section, "section", "section.dat"},
    {FileReader::drive, "drive", "motor.drive.json"},
}};

constexpr double kDiameter = 0.254;  // m, of the blades read and analysed
constexpr double kAirspeed = 10.0;   // m/s, of the point analysed
constexpr double kEngineSpeed = 100.0;  // rev/s

std::optional<std::string> Fault(const std::string& text) { return text; }

// A plain section's polar at one Reynolds number, for blades read from bytes.
Polar SamplePolar(double reynolds)
{
    Polar polar;
    polar.reynolds = reynolds;
    polar.source = "sample";
    for (int alpha = -20; alpha <= 20; alpha += 2) {
        const double a = alpha;
        polar.rows.push_back({a, std::clamp(0.1 * (a + 4.0), -1.0, 1.3), 0.01 + 0.0004 * a * a});
    }
    return polar;
}

const std::vector<Polar>& SamplePolars()
{
    static const std::vector<Polar> polars{SamplePolar(5e4), SamplePolar(2e5)};
    return polars;
}

BladeGeometry SampleBlade()
{
    BladeGeometry blade;
    blade.tipRadius = kDiameter / 2.0;
    blade.source = "sample";
    for (int k = 1; k <= 10; ++k) {
        const double r = blade.tipRadius * k / 10.0;
        blade.stations.push_back({r, 0.025 - 0.001 * k, std::atan(0.18 / (kTwoPi * r))});
    }
    return blade;
}

// The analysis of a blade at one point: its refusals are sentences for the
// user, anything else (a solver's own exception) is a fault.
std::optional<std::string> FaultInAnalysing(const BladeGeometry& blade, std::span<const Polar> polars)
{
    try {
        const AnalysedPropeller propeller = ImportedPropeller(blade, 2, std::nullopt, polars);
        const PerformancePoint point = Analyze(propeller, kAirspeed, kEngineSpeed);
        if (point.AllConverged() && !(std::isfinite(point.thrust) && std::isfinite(point.torque)))
            return Fault("a converged point whose thrust or torque is not finite");
    } catch (const std::invalid_argument&) {  // Refusal, and the refusals not yet converted to it
    }
    return std::nullopt;
}

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::optional<std::string> FaultInGeometry(const std::filesystem::path& path)
{
    const BladeGeometry blade = ReadBladeGeometry(path, kDiameter);
    for (std::size_t k = 0; k < blade.stations.size(); ++k) {
        const GeometryStation& s = blade.stations[k];
        if (!Finite({s.radius, s.chord, s.bladeAngle}) || !(s.radius > 0.0) || s.radius > blade.tipRadius ||
            s.chord < 0.0 || !(std::fabs(s.bladeAngle) < kPi / 2.0))
            return Fault("station " + std::to_string(k + 1) + " breaks the reader's promises");
        if (k > 0 && !(s.radius > blade.stations[k - 1].radius))
            return Fault("the radii do not increase at station " + std::to_string(k + 1));
    }
    return FaultInAnalysing(blade, SamplePolars());
}

std::optional<std::string> FaultInPolar(const std::filesystem::path& path)
{
    const Polar polar = ReadPolar(path);
    if (!Finite({polar.reynolds, polar.mach, polar.ncrit}) || !(polar.reynolds > 0.0) ||
        polar.rows.size() < 2)
        return Fault("the polar's conditions or its row count break the reader's promises");
    for (std::size_t k = 0; k < polar.rows.size(); ++k) {
        const PolarRow& row = polar.rows[k];
        if (!Finite({row.alphaDeg, row.lift, row.drag}) || row.drag < 0.0 ||
            (k > 0 && !(row.alphaDeg > polar.rows[k - 1].alphaDeg)))
            return Fault("row " + std::to_string(k + 1) + " breaks the reader's promises");
    }
    return FaultInAnalysing(SampleBlade(), std::span(&polar, 1));
}

template <typename Points, typename Key>
std::optional<std::string> FaultInOrder(const Points& points, Key key)
{
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (key(points[k]) < key(points[k - 1]))
            return Fault("the measured points are not in order at point " + std::to_string(k + 1));
    }
    return std::nullopt;
}

std::optional<std::string> FaultInMeasured(const std::filesystem::path& path)
{
    const MeasuredPerformance measured = ReadMeasuredPerformance(path);
    if (const auto* run = std::get_if<MeasuredRun>(&measured)) {
        if (run->rpm != 4011.0)
            return Fault("the run's engine speed is not the 4011 rev/min of its name");
        for (const MeasuredPoint& p : run->points)
            if (!Finite({p.advanceRatio, p.thrustCoefficient, p.powerCoefficient, p.efficiency}) ||
                p.advanceRatio < 0.0)
                return Fault("a measured point breaks the reader's promises");
        return FaultInOrder(run->points, [](const MeasuredPoint& p) { return p.advanceRatio; });
    }
    const MeasuredStatic& still = std::get<MeasuredStatic>(measured);
    for (const MeasuredStaticPoint& p : still.points)
        if (!Finite({p.rpm, p.thrustCoefficient, p.powerCoefficient}) || !(p.rpm > 0.0))
            return Fault("a static point breaks the reader's promises");
    return FaultInOrder(still.points, [](const MeasuredStaticPoint& p) { return p.rpm; });
}

std::optional<std::string> FaultInSection(std::string_view bytes, const std::string& path)
{
    const SectionCoordinates section = ParseCoordinatesText(bytes, path);
    for (const SectionPoint& p : section.points)
        if (!Finite({p.x, p.y}))
            return Fault("a point of the section is not finite");
    for (const SectionPoint& p : SectionOutline(section, 0.12))
        if (!Finite({p.x, p.y}))
            return Fault("a point of the section's outline is not finite");
    return std::nullopt;
}

std::optional<std::string> FaultInDrive(std::string_view bytes, const std::string& path)
{
    const std::string written = DriveFileText(ReadDriveText(bytes, path));
    if (DriveFileText(ReadDriveText(written, path)) != written)
        return Fault("the drive read back from its own file is not the same drive");
    return std::nullopt;
}

// A refusal must say which file it is about.
std::optional<std::string> FaultInRefusal(const std::string& message, const std::string& path)
{
    if (!message.starts_with(path))
        return Fault("a refusal that does not name the file: " + message.substr(0, 200));
    return std::nullopt;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("the fuzzer cannot write " + path.string());
}

}  // namespace

std::span<const FileReaderInfo> FileReaders() { return kReaders; }

const FileReaderInfo* FindFileReader(std::string_view name)
{
    for (const FileReaderInfo& info : kReaders)
        if (info.name == name)
            return &info;
    return nullptr;
}

std::optional<std::string> FaultInReading(FileReader reader, std::string_view bytes,
                                          const std::filesystem::path& folder)
{
    const FileReaderInfo& info = kReaders[static_cast<std::size_t>(reader)];
    const std::filesystem::path path = folder / info.fileName;
    try {
        switch (reader) {
        case FileReader::geometry:
            WriteFile(path, bytes);
            return FaultInGeometry(path);
        case FileReader::polar:
            WriteFile(path, bytes);
            return FaultInPolar(path);
        case FileReader::measured:
            WriteFile(path, bytes);
            return FaultInMeasured(path);
        case FileReader::section:
            return FaultInSection(bytes, path.string());
        case FileReader::drive:
            return FaultInDrive(bytes, path.string());
        }
    } catch (const BladeFileError& error) {
        return FaultInRefusal(error.what(), path.string());
    } catch (const Refusal& error) {
        return FaultInRefusal(error.what(), path.string());
    } catch (const std::exception& error) {
        return Fault(std::string("an exception that is no refusal: ") + error.what());
    }
    return std::nullopt;
}
