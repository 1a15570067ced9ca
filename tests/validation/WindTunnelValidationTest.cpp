#include "analysis/ImportedPropeller.h"
#include "analysis/NamedSections.h"
#include "analysis/OperatingPoint.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/MeasuredPerformance.h"
#include "bladefiles/Polar.h"
#include "sections/SectionsAlongBlade.h"
#include "sections/XfoilRun.h"
#include "tests/support/ValidationDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One propeller of the validation folder, and the mean absolute errors the
// analysis must stay within: a little above what it gets.
struct Propeller {
    const char* name;
    const char* folder;
    const char* geometry;
    const char* polars;  // folder below polars/
    double diameter;  // m
    double ctBound;
    double cpBound;
    double etaBound;
    const char* sectionsFrom = nullptr;  // the maker's file naming the sections, in place of polars
};

constexpr const char* kNaca4412 = "naca4412_Ncrit=6";
constexpr const char* kClarkY = "clark_y_Ncrit=7";

struct Errors {
    std::size_t points = 0;
    std::size_t staticPoints = 0;
    double ct = 0.0;
    double cp = 0.0;
    std::size_t etaPoints = 0;
    double eta = 0.0;
};

// The file TAVRA_VALIDATION_OUT names, if any, gets one line per point:
// propeller, J (or rpm at rest), measured and predicted CT, CP, eta.
class PointLog {
public:
    PointLog()
    {
        if (const char* path = std::getenv("TAVRA_VALIDATION_OUT"); path && *path)
            m_out.open(path, std::ios::app);
    }
    void Add(const std::string& line)
    {
        if (m_out)
            m_out << line << '\n';
    }

private:
    std::ofstream m_out;
};

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

AnalysedPropeller WithPolarsOf(const fs::path& data, const Propeller& k)
{
    const std::vector<Polar> polars = ReadPolars(FilesIn(data / "polars" / k.polars));
    const BladeGeometry geometry = ReadBladeGeometry(data / k.folder / k.geometry, k.diameter);
    return ImportedPropeller(geometry, 2, std::nullopt, polars);
}

// The blade of the geometry file with the sections the maker's file of its
// folder names, their polars Tavra's own.
AnalysedPropeller WithNamedSections(const fs::path& data, const Propeller& k)
{
    const BladeGeometry geometry = ReadBladeGeometry(data / k.folder / k.geometry, k.diameter);
    const BladeGeometry maker = ReadBladeGeometry(data / k.folder / k.sectionsFrom, k.diameter);
    AnalysedPropeller p = ImportedBlade(geometry, 2, std::nullopt);
    const SectionsUsed used = UseNamedSections(p, SectionsFromGeometry(maker));
    std::printf("%s: %s\n", k.name, used.note.c_str());
    return p;
}

Errors Validate(const fs::path& data, const Propeller& k, PointLog& log,
                AnalysedPropeller (*propellerOf)(const fs::path&, const Propeller&))
{
    AnalysedPropeller p = propellerOf(data, k);
    p.density = 1.225;  // as the measurements' coefficients are compared

    Errors e;
    for (const fs::path& file : FilesIn(data / k.folder)) {
        const std::string name = file.filename().string();
        if (file.extension() != ".txt" || name.find("geom") != std::string::npos)
            continue;
        if (name.find("static") != std::string::npos) {
            for (const MeasuredStaticPoint& m : ReadMeasuredStatic(file).points) {
                const PerformancePoint point = Analyze(p, 0.0, m.rpm / 60.0);
                EXPECT_TRUE(point.AllConverged()) << name << " at " << m.rpm << " rpm";
                e.ct += std::fabs(point.thrustCoefficient - m.thrustCoefficient);
                e.cp += std::fabs(point.powerCoefficient - m.powerCoefficient);
                ++e.points;
                ++e.staticPoints;
                log.Add(fmt::format("{} static {} {} {} {} {}", k.name, m.rpm, m.thrustCoefficient,
                                    point.thrustCoefficient, m.powerCoefficient,
                                    point.powerCoefficient));
            }
            continue;
        }
        const MeasuredRun run = ReadMeasuredRun(file);
        const double n = run.rpm / 60.0;
        for (const MeasuredPoint& m : run.points) {
            const PerformancePoint point = Analyze(p, m.advanceRatio * n * k.diameter, n);
            EXPECT_TRUE(point.AllConverged()) << name << " at J = " << m.advanceRatio;
            e.ct += std::fabs(point.thrustCoefficient - m.thrustCoefficient);
            e.cp += std::fabs(point.powerCoefficient - m.powerCoefficient);
            ++e.points;
            // Efficiency where the propeller thrusts and absorbs power, by
            // measurement and by the analysis: elsewhere J CT / CP is unbounded.
            double eta = 0.0;
            if (m.thrustCoefficient > 0.0 && m.powerCoefficient > 0.0 &&
                point.powerCoefficient > 0.0) {
                eta = m.advanceRatio * point.thrustCoefficient / point.powerCoefficient;
                e.eta += std::fabs(eta - m.efficiency);
                ++e.etaPoints;
            }
            log.Add(fmt::format("{} run {} {} {} {} {} {} {}", k.name, m.advanceRatio,
                                m.thrustCoefficient, point.thrustCoefficient,
                                m.powerCoefficient, point.powerCoefficient, m.efficiency, eta));
        }
    }
    e.ct /= static_cast<double>(e.points);
    e.cp /= static_cast<double>(e.points);
    e.eta /= static_cast<double>(e.etaPoints);
    return e;
}

using PropellerOf = AnalysedPropeller (*)(const fs::path&, const Propeller&);

// Every propeller: its mean errors printed as a table's rows and held within
// their bounds.
void ValidateAll(const fs::path& data, std::span<const Propeller> propellers,
                 PropellerOf propellerOf)
{
    PointLog log;
    std::printf("| Propeller, geometry | Points (static) | mean abs CT error | mean abs CP error "
                "| mean abs eta error (points) |\n");
    for (const Propeller& k : propellers) {
        SCOPED_TRACE(k.name);
        const Errors e = Validate(data, k, log, propellerOf);
        std::printf("| %s | %zu (%zu) | %.4f | %.4f | %.3f (%zu) |\n", k.name, e.points,
                    e.staticPoints, e.ct, e.cp, e.eta, e.etaPoints);
        EXPECT_LE(e.ct, k.ctBound);
        EXPECT_LE(e.cp, k.cpBound);
        EXPECT_LE(e.eta, k.etaBound);
        EXPECT_GT(e.points, 50u);
    }
}

}  // namespace

// The UIUC wind-tunnel runs and static tests of three APC propellers against
// the analysis of their geometry files with the NACA 4412 (Ncrit 6) polars at
// sea-level density, every point of each folder. Prints the mean absolute
// errors, which docs/validation.md's table repeats.
TEST(WindTunnelValidation, MeanErrorsOfEveryMeasuredPointStayWithinTheirBounds)
{
    const std::optional<fs::path> data = ValidationDir();
    if (!data)
        GTEST_SKIP() << kNoValidationData;
    const Propeller propellers[] = {
        {"10x7 SF, UIUC table", "apc_10x7sf", "apcsf_10x7_geom.txt", kNaca4412, 0.254, 0.0290, 0.0248, 0.335},
        {"10x7 SF, PE0", "apc_10x7sf", "10x7SF-PERF.PE0", kNaca4412, 0.254, 0.0063, 0.0079, 0.053},
        {"16x8 E, PE0", "apc_16x8e", "16x8E-PERF.PE0", kNaca4412, 0.4064, 0.0070, 0.0017, 0.081},
        {"4.2x4, UIUC table", "apc_4.2x4", "apcff_4.2x4_geom.txt", kNaca4412, 0.10668, 0.0150, 0.0110,
         0.070},
        {"4.2x4, PE0", "apc_4.2x4", "42x4-PERF.PE0", kNaca4412, 0.10668, 0.0083, 0.0107, 0.061},
        // The section the maker's file names for this propeller.
        {"4.2x4, PE0, Clark Y", "apc_4.2x4", "42x4-PERF.PE0", kClarkY, 0.10668, 0.0212, 0.0153,
         0.083},
    };
    ValidateAll(*data, propellers, WithPolarsOf);
}

// The same propellers with the sections their makers' files name, at those
// files' thickness ratios, with polars Tavra computes with XFOIL (Ncrit 9)
// or ships: the two UIUC tables take the sections of the PE0 file beside
// them. Needs XFOIL for the sections scaled to other thicknesses than their
// own (a first run computes them for a few minutes, later ones read the
// cache).
TEST(WindTunnelValidation, WithTheSectionsTheMakersName)
{
    const std::optional<fs::path> data = ValidationDir();
    if (!data)
        GTEST_SKIP() << kNoValidationData;
    if (XfoilProgram().empty())
        GTEST_SKIP() << "xfoil is not installed: the makers' sections at their thickness need it";
    const Propeller propellers[] = {
        {"10x7 SF, UIUC table", "apc_10x7sf", "apcsf_10x7_geom.txt", nullptr, 0.254, 0.0300, 0.0200, 0.760,
         "10x7SF-PERF.PE0"},
        {"10x7 SF, PE0", "apc_10x7sf", "10x7SF-PERF.PE0", nullptr, 0.254, 0.0135, 0.0095, 0.250,
         "10x7SF-PERF.PE0"},
        {"16x8 E, PE0", "apc_16x8e", "16x8E-PERF.PE0", nullptr, 0.4064, 0.0080, 0.0019, 0.140,
         "16x8E-PERF.PE0"},
        {"4.2x4, UIUC table", "apc_4.2x4", "apcff_4.2x4_geom.txt", nullptr, 0.10668, 0.0118, 0.0118, 0.052,
         "42x4-PERF.PE0"},
        {"4.2x4, PE0", "apc_4.2x4", "42x4-PERF.PE0", nullptr, 0.10668, 0.0198, 0.0192, 0.150,
         "42x4-PERF.PE0"},
    };
    ValidateAll(*data, propellers, WithNamedSections);
}
