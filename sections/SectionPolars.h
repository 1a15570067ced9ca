#pragma once

#include "bladefiles/Polar.h"
#include "sections/SectionOutline.h"
#include "sections/XfoilRun.h"

#include <filesystem>
#include <string>
#include <vector>

// Where a section's polar came from.
enum class PolarOrigin {
    Library,   // computed once and shipped with Tavra (sections/library/polars)
    Cache,     // computed on this machine before
    Computed,  // computed now with XFOIL
};

struct SectionPolar {
    Polar polar;                 // no rows where XFOIL converged at no angle
    std::filesystem::path file;  // the polar file, in XFOIL's format
    PolarOrigin origin = PolarOrigin::Computed;
    int unconverged = 0;         // angles left out; counted only when computed now
};

// A polar with fewer rows than this is thin: too few converged angles to
// trust its stall (the warnings say so).
inline constexpr std::size_t kThinPolarRows = 20;

// The polar of a section at the conditions: the shipped one where the
// library has it (same outline, conditions and XFOIL settings), else the one
// computed on this machine before, else computed now with XFOIL and kept in
// the cache (PolarCacheFolder). Throws Refusal as RunXfoilPolar does, or
// when the cache cannot be written.
SectionPolar PolarOfSection(const SectionChoice& section, const PolarConditions& conditions);

// The polars of a section at each Reynolds number, by increasing Reynolds
// number.
std::vector<SectionPolar> PolarsOfSection(const SectionChoice& section,
                                          const std::vector<double>& reynoldsNumbers,
                                          double mach, double ncrit);

// The file name a polar is kept under: the section's key, its thickness, the
// conditions and a hash of its outline and of the settings it is computed
// with, "e63_t4.45_Re60000_M0_N9_1a2b3c4d5e6f7a8b.txt".
std::string PolarFileName(const SectionChoice& section, const PolarConditions& conditions);

// The cache of computed polars: TAVRA_POLAR_CACHE where that is set, else
// $XDG_CACHE_HOME/tavra/polars, else ~/.cache/tavra/polars.
std::filesystem::path PolarCacheFolder();

// The folder of the shipped polars.
std::filesystem::path LibraryPolarFolder();

// The sentence on a thin polar, or empty: "E63 at 4.45 %, Re 30000: only 14
// angles converged; its polar is thin and its stall uncertain.", or for one
// of no rows "...: XFOIL converged at no angle; that Reynolds number is left
// out."
std::string ThinPolarWarning(const std::string& sectionTitle, const SectionPolar& polar);
