#pragma once

#include "analysis/AnalysedPropeller.h"
#include "sections/SectionsAlongBlade.h"

#include <span>
#include <string>
#include <vector>

// The Reynolds numbers a named section's polars are taken at when none are
// given: from 20,000 to 500,000, the range of small propellers' sections
// from rest to full speed; the library's polars are shipped at these.
inline constexpr double kSectionReynoldsNumbers[] = {20e3,  30e3,  40e3,  60e3,  80e3, 100e3,
                                                     130e3, 160e3, 200e3, 300e3, 500e3};
inline constexpr double kDefaultNcrit = 9.0;

// What became of the sections: one sentence on which were used from where,
// and a warning for each polar that is thin or stands in for one that could
// not be computed.
struct SectionsUsed {
    std::string note;
    std::vector<std::string> warnings;
};

// Gives the propeller the named sections along its span (UseSectionsAlongSpan)
// with their polars at Mach 0 and the transition criterion (PolarsOfSection:
// shipped, cached or computed with XFOIL). A section at a thickness other than
// its own that cannot be computed (no XFOIL) takes the library's polars at its
// own thickness, and says so. Throws Refusal as PolarsOfSection does.
SectionsUsed UseNamedSections(AnalysedPropeller& propeller,
                              const std::vector<SectionAtRadius>& sections,
                              double ncrit = kDefaultNcrit,
                              std::span<const double> reynolds = kSectionReynoldsNumbers);

// The polars of one section, as UseNamedSections takes them, for what takes
// one set of polars (the optimum blade's design); `used` says which.
std::vector<Polar> PolarsOfNamedSection(const SectionChoice& section, SectionsUsed& used,
                                        double ncrit = kDefaultNcrit,
                                        std::span<const double> reynolds = kSectionReynoldsNumbers);
