#include "analysis/NamedSections.h"

#include "analysis/SpanSections.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionPolars.h"
#include "sections/XfoilRun.h"
#include "text/Refusal.h"

#include <fmt/format.h>

namespace {

struct PolarCount {
    int shipped = 0;
    int cached = 0;
    int computed = 0;
    int unconverged = 0;

    std::string Text(double ncrit) const
    {
        std::string text = fmt::format("polars at Ncrit {}: {} shipped, {} from the cache, {} "
                                       "computed with XFOIL",
                                       ncrit, shipped, cached, computed);
        if (computed > 0)
            text += fmt::format(" ({} angles left out unconverged)", unconverged);
        return text;
    }
};

// One section's polars that have rows, counted, with their warnings.
std::vector<Polar> PolarsWithRows(const SectionChoice& section, double ncrit,
                                  std::span<const double> reynolds, PolarCount& count,
                                  std::vector<std::string>& warnings)
{
    SectionChoice choice = section;
    const std::vector<double> numbers(reynolds.begin(), reynolds.end());
    std::vector<SectionPolar> polars;
    try {
        polars = PolarsOfSection(choice, numbers, 0.0, ncrit);
    } catch (const Refusal&) {
        // Without XFOIL a section of the library still has its shipped
        // polars at its own thickness.
        if (!choice.thicknessRatio || !XfoilProgram().empty())
            throw;
        const std::string wanted = SectionChoiceTitle(choice);
        choice.thicknessRatio.reset();
        polars = PolarsOfSection(choice, numbers, 0.0, ncrit);
        warnings.push_back(fmt::format(
            "{}: XFOIL is not installed, so the polars of {} at its own thickness stand in",
            wanted, SectionChoiceTitle(choice)));
    }
    std::vector<Polar> withRows;
    for (SectionPolar& polar : polars) {
        count.shipped += polar.origin == PolarOrigin::Library ? 1 : 0;
        count.cached += polar.origin == PolarOrigin::Cache ? 1 : 0;
        count.computed += polar.origin == PolarOrigin::Computed ? 1 : 0;
        count.unconverged += polar.unconverged;
        if (std::string thin = ThinPolarWarning(SectionChoiceTitle(choice), polar); !thin.empty())
            warnings.push_back(std::move(thin));
        if (!polar.polar.rows.empty())
            withRows.push_back(std::move(polar.polar));
    }
    if (withRows.empty())
        throw Refusal(SectionChoiceTitle(choice) + ": XFOIL converged at no angle at any of the "
                                                   "Reynolds numbers.");
    return withRows;
}

}  // namespace

SectionsUsed UseNamedSections(AnalysedPropeller& p, const std::vector<SectionAtRadius>& sections,
                              double ncrit, std::span<const double> reynolds)
{
    SectionsUsed used;
    PolarCount count;
    std::vector<SectionAlongSpan> alongSpan;
    for (const SectionAtRadius& s : sections)
        alongSpan.push_back(
            {s.radius, PolarsWithRows(s.section, ncrit, reynolds, count, used.warnings)});
    UseSectionsAlongSpan(p, std::move(alongSpan));
    used.note = "sections " + SectionsText(sections) + "; " + count.Text(ncrit);
    return used;
}

std::vector<Polar> PolarsOfNamedSection(const SectionChoice& section, SectionsUsed& used,
                                        double ncrit, std::span<const double> reynolds)
{
    PolarCount count;
    std::vector<Polar> polars = PolarsWithRows(section, ncrit, reynolds, count, used.warnings);
    used.note = "section " + SectionChoiceTitle(section) + "; " + count.Text(ncrit);
    return polars;
}
