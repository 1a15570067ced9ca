#include "bladefiles/BladeGeometry.h"

#include "bladefiles/BladeFileError.h"
#include "bladefiles/GeometryFormats.h"
#include "bladefiles/TextFile.h"

#include <fmt/format.h>

#include <cmath>
#include "numerics/Constants.h"
#include "text/Refusal.h"
#include <stdexcept>

namespace {

// Radii are compared with the tip after a unit conversion (inches, fractions
// of the radius): a station written at the tip may land a rounding error
// beyond it.
constexpr double kTipTolerance = 1e-9;

constexpr double kRightAngle = kPi / 2.0;

double Millimetres(double metres) { return metres * 1000.0; }

BladeGeometry CheckedGeometry(const std::vector<ReadStation>& read, double tipRadius,
                              const std::filesystem::path& file)
{
    BladeGeometry geometry;
    geometry.tipRadius = tipRadius;
    geometry.source = file.string();
    for (const ReadStation& row : read) {
        GeometryStation station = row.station;
        // A finite number scaled by a large diameter may not stay finite.
        if (!std::isfinite(station.radius) || !std::isfinite(station.chord))
            throw BladeFileError(file, row.line, "radius or chord is too large a number");
        if (!(station.radius > 0.0))
            throw BladeFileError(file, row.line,
                                 fmt::format("radius {:.6g} mm is not positive",
                                             Millimetres(station.radius)));
        if (station.radius > tipRadius) {
            if (station.radius > tipRadius * (1.0 + kTipTolerance))
                throw BladeFileError(
                    file, row.line,
                    fmt::format("radius {:.6g} mm lies beyond the tip ({:.6g} mm, half the diameter)",
                                Millimetres(station.radius), Millimetres(tipRadius)));
            station.radius = tipRadius;
        }
        if (!geometry.stations.empty() && !(station.radius > geometry.stations.back().radius))
            throw BladeFileError(file, row.line,
                                 fmt::format("radius {:.6g} mm does not increase on the {:.6g} mm before it",
                                             Millimetres(station.radius),
                                             Millimetres(geometry.stations.back().radius)));
        if (station.chord < 0.0)
            throw BladeFileError(file, row.line,
                                 fmt::format("chord {:.6g} mm is negative", Millimetres(station.chord)));
        // A chord of a few atoms (or a denormal number) makes no blade, and
        // the figures made from it overflow.
        if (station.chord > 0.0 && station.chord < kSmallestChord)
            throw BladeFileError(file, row.line,
                                 fmt::format("chord {:.6g} mm is too small; a chord is 0 or at least {:g} mm",
                                             Millimetres(station.chord), Millimetres(kSmallestChord)));
        if (!(std::fabs(station.bladeAngle) < kRightAngle))
            throw BladeFileError(file, row.line,
                                 fmt::format("blade angle {:.6g} deg is not between -90 and 90 deg",
                                             station.bladeAngle * kDegreesPerRadian));
        geometry.stations.push_back(station);
    }
    if (geometry.stations.size() < 2)
        throw BladeFileError(file, fmt::format("a blade needs at least two stations, found {}",
                                               geometry.stations.size()));
    return geometry;
}

}  // namespace

BladeGeometry ReadBladeGeometry(const std::filesystem::path& file, double diameter)
{
    if (!(diameter > 0.0) || !std::isfinite(diameter))
        throw Refusal(fmt::format("the diameter of {} must be positive, not {}",
                                                file.string(), diameter));
    const double tipRadius = diameter / 2.0;
    const std::string text = ReadBladeFileText(file);
    const std::vector<std::string_view> lines = SplitLines(text);

    if (const std::size_t header = FindUiucHeader(lines))
        return CheckedGeometry(ReadUiucGeometry(lines, header, tipRadius, file), tipRadius, file);
    if (const std::size_t header = FindCsvHeader(lines))
        return CheckedGeometry(ReadCsvGeometry(lines, header, file), tipRadius, file);
    if (const std::size_t header = FindPe0Header(lines)) {
        BladeGeometry geometry = CheckedGeometry(ReadPe0Geometry(lines, header, file), tipRadius, file);
        geometry.namedSections = ReadPe0Sections(lines);
        return geometry;
    }
    throw BladeFileError(file, "is not a blade geometry file: it has no UIUC header \"r/R c/R beta\", "
                               "no CSV header with radius_mm,chord_mm,blade_angle_deg and no .PE0 "
                               "table of STATION, CHORD and TWIST");
}
