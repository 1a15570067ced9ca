#include "sections/SectionPolars.h"

#include "io/AtomicFile.h"
#include "io/FileException.h"
#include "sections/SectionLibrary.h"
#include "text/Refusal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <future>

namespace fs = std::filesystem;

namespace {

// Points a side of a NACA outline given to XFOIL, which repanels it.
constexpr int kXfoilPointsPerSide = 81;

// Fixed notation, shortest: "300000", "0.0445".
std::string Number(double value)
{
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// FNV-1a, 64 bits: enough to tell outlines and settings apart in a file name.
class Fnv1a {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 1099511628211ull;
        }
    }
    void Add(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Add(&bits, sizeof bits);
    }
    std::string Hex() const
    {
        char text[17];
        const auto [end, error] = std::to_chars(text, text + sizeof text, m_hash, 16);
        std::string hex(text, end);
        return std::string(16 - hex.size(), '0') + hex;
    }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

std::vector<SectionPoint> XfoilOutline(const SectionChoice& section)
{
    return SectionChoiceOutline(section, kXfoilPointsPerSide);
}

std::string FileKey(const SectionChoice& section)
{
    std::string key;
    for (const char c : SectionKey(SectionTitle(section.shape)))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
    return key.empty() ? "section" : key;
}

Polar EmptyPolar(const PolarConditions& conditions)
{
    Polar polar;
    polar.reynolds = conditions.reynolds;
    polar.mach = conditions.mach;
    polar.ncrit = conditions.ncrit;
    return polar;
}

}  // namespace

std::string PolarFileName(const SectionChoice& section, const PolarConditions& conditions)
{
    Fnv1a hash;
    for (const SectionPoint& p : XfoilOutline(section)) {
        hash.Add(p.x);
        hash.Add(p.y);
    }
    for (double setting : {conditions.reynolds, conditions.mach, conditions.ncrit,
                           kPolarLowestAngle, kPolarHighestAngle, kPolarAngleStep})
        hash.Add(setting);
    const double thickness = section.thicknessRatio.value_or(OwnThicknessRatio(section.shape));
    const long hundredths = std::lround(thickness * 10000.0);
    const double reynolds = conditions.reynolds;
    const std::string reynoldsText = reynolds == std::floor(reynolds) && reynolds < 1e15
                                         ? std::to_string(static_cast<long long>(reynolds))
                                         : Number(reynolds);
    return FileKey(section) + "_t" + std::to_string(hundredths / 100) + "." +
           (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100) + "_Re" +
           reynoldsText + "_M" + Number(conditions.mach) + "_N" +
           Number(conditions.ncrit) + "_" + hash.Hex() + ".txt";
}

fs::path PolarCacheFolder()
{
    if (const char* named = std::getenv("TAVRA_POLAR_CACHE"); named != nullptr && *named != '\0')
        return named;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg != '\0')
        return fs::path(xdg) / "tavra" / "polars";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / ".cache" / "tavra" /
           "polars";
}

fs::path LibraryPolarFolder() { return SectionLibraryFolder() / "polars"; }

SectionPolar PolarOfSection(const SectionChoice& section, const PolarConditions& conditions)
{
    const std::string name = PolarFileName(section, conditions);
    std::error_code error;
    // A polar XFOIL converged nowhere is kept as a note of that ("NAME.none"),
    // so that it is not computed again.
    const std::string none = name.substr(0, name.size() - 4) + ".none";
    for (const auto& [folder, origin] : {std::pair{LibraryPolarFolder(), PolarOrigin::Library},
                                         std::pair{PolarCacheFolder(), PolarOrigin::Cache}}) {
        const fs::path file = folder / name;
        if (fs::is_regular_file(file, error))
            return {ReadPolar(file), file, origin, 0};
        if (fs::is_regular_file(folder / none, error))
            return {EmptyPolar(conditions), folder / none, origin, 0};
    }
    const XfoilPolar computed =
        RunXfoilPolar(XfoilOutline(section), SectionChoiceTitle(section), conditions);
    const fs::path folder = PolarCacheFolder();
    const fs::path file = folder / (computed.converged > 0 ? name : none);
    try {
        fs::create_directories(folder);
        CAtomicFile out(file.string());
        out.Write(computed.text);
        out.Commit();
    } catch (const fs::filesystem_error& failure) {
        throw Refusal("cannot keep the computed polar in " + folder.string() + ": " +
                      failure.code().message() + ".");
    } catch (const CFileException& failure) {
        throw Refusal(failure.what());
    }
    if (computed.converged == 0)
        return {EmptyPolar(conditions), file, PolarOrigin::Computed, computed.unconverged};
    return {ReadPolar(file), file, PolarOrigin::Computed, computed.unconverged};
}

std::vector<SectionPolar> PolarsOfSection(const SectionChoice& section,
                                          const std::vector<double>& reynoldsNumbers, double mach,
                                          double ncrit)
{
    // A few polars at once: each runs three XFOIL processes of its own.
    constexpr std::size_t kPolarsAtOnce = 4;
    std::vector<SectionPolar> polars;
    for (std::size_t first = 0; first < reynoldsNumbers.size(); first += kPolarsAtOnce) {
        std::vector<std::future<SectionPolar>> running;
        for (std::size_t i = first; i < std::min(reynoldsNumbers.size(), first + kPolarsAtOnce); ++i)
            running.push_back(std::async(std::launch::async, [&, i] {
                return PolarOfSection(section, {reynoldsNumbers[i], mach, ncrit});
            }));
        for (std::future<SectionPolar>& polar : running)
            polars.push_back(polar.get());
    }
    return polars;
}

std::string ThinPolarWarning(const std::string& sectionTitle, const SectionPolar& polar)
{
    const std::size_t rows = polar.polar.rows.size();
    if (rows >= kThinPolarRows)
        return {};
    if (rows == 0)
        return sectionTitle + ", Re " + Number(polar.polar.reynolds) +
               ": XFOIL converged at no angle; that Reynolds number is left out.";
    return sectionTitle + ", Re " + Number(polar.polar.reynolds) + ": only " +
           std::to_string(rows) + " angles converged; its polar is thin and its stall uncertain.";
}
