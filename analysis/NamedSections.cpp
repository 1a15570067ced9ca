#include "analysis/NamedSections.h"

#include "analysis/SpanSections.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionPolars.h"
#include "sections/XfoilRun.h"
#include "text/Refusal.h"

#include <fmt/format.h>

SectionsUsed UseNamedSections(AnalysedPropeller& p, const std::vector<SectionAtRadius>& sections,
                              double ncrit, std::span<const double> reynolds)
{
    SectionsUsed used;
    std::vector<SectionAlongSpan> alongSpan;
    int shipped = 0, cached = 0, computed = 0, unconverged = 0;
    const std::vector<double> numbers(reynolds.begin(), reynolds.end());
    for (const SectionAtRadius& s : sections) {
        SectionChoice choice = s.section;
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
            used.warnings.push_back(fmt::format(
                "{}: XFOIL is not installed, so the polars of {} at its own thickness stand in",
                wanted, SectionChoiceTitle(choice)));
        }
        SectionAlongSpan span{s.radius, {}};
        for (SectionPolar& polar : polars) {
            shipped += polar.origin == PolarOrigin::Library ? 1 : 0;
            cached += polar.origin == PolarOrigin::Cache ? 1 : 0;
            computed += polar.origin == PolarOrigin::Computed ? 1 : 0;
            unconverged += polar.unconverged;
            if (std::string thin = ThinPolarWarning(SectionChoiceTitle(choice), polar); !thin.empty())
                used.warnings.push_back(std::move(thin));
            if (!polar.polar.rows.empty())
                span.polars.push_back(std::move(polar.polar));
        }
        if (span.polars.empty())
            throw Refusal(SectionChoiceTitle(choice) + ": XFOIL converged at no angle at any of "
                                                       "the Reynolds numbers.");
        alongSpan.push_back(std::move(span));
    }
    UseSectionsAlongSpan(p, std::move(alongSpan));
    used.note = fmt::format("sections {}; polars at Ncrit {}: {} shipped, {} from the cache, {} "
                            "computed with XFOIL",
                            SectionsText(sections), ncrit, shipped, cached, computed);
    if (computed > 0)
        used.note += fmt::format(" ({} angles left out unconverged)", unconverged);
    return used;
}
