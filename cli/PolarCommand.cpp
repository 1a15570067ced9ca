#include "cli/PolarCommand.h"

#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "input/SweepRange.h"
#include "sections/SectionEntry.h"
#include "sections/SectionPolars.h"
#include "text/Refusal.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

double NumberOf(const std::string& option, const std::string& text, double lowest, double highest,
                const std::string& range)
{
    const std::string named = option + " " + text + ": ";
    if (const auto tooLong = WhyEntryTooLong(text))
        throw CliError(kExitRefused, named + *tooLong);
    const std::optional<double> read = ReadDecimalNumber(text);
    if (!read || !std::isfinite(*read))
        throw CliError(kExitRefused, named + "Please enter a number.");
    if (!(*read >= lowest && *read <= highest))
        throw CliError(kExitRefused, named + "must be " + range + ".");
    return *read;
}

std::vector<double> ReynoldsNumbers(const std::string& text)
{
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos)
        throw CliError(kExitRefused,
                       "--reynolds " + text + ": expected FROM:TO:STEP, such as 30000:100000:10000.");
    const SweepRangeResult read = ReadSweepRange(text.substr(0, first),
                                                 text.substr(first + 1, second - first - 1),
                                                 text.substr(second + 1));
    if (!read.range)
        throw CliError(kExitRefused, "--reynolds " + text + ": " + read.message);
    const SweepRange& r = *read.range;
    if (!(r.from >= 1000.0) || !(r.to <= 1e8))
        throw CliError(kExitRefused,
                       "--reynolds " + text + ": the Reynolds numbers must lie from 1000 to 1e8.");
    std::vector<double> values;
    const auto count = static_cast<long>(std::floor((r.to - r.from) / r.step + 1e-9));
    if (count >= 200)
        throw CliError(kExitRefused, "--reynolds " + text + ": at most 200 polars at once.");
    for (long i = 0; i <= count; ++i)
        values.push_back(r.from + static_cast<double>(i) * r.step);
    return values;
}

const char* OriginText(PolarOrigin origin)
{
    switch (origin) {
    case PolarOrigin::Library: return "shipped with Tavra";
    case PolarOrigin::Cache: return "computed before, from the cache";
    case PolarOrigin::Computed: return "computed with XFOIL";
    }
    return "";
}

}  // namespace

ExitStatus PolarCommand(const PolarArguments& a)
{
    SectionChoice section{NacaFourDigit{}, std::nullopt};
    try {
        section.shape = ReadSectionEntry(a.section);
    } catch (const Refusal& refusal) {
        throw CliError(kExitRefused, "--section " + a.section + ": " + refusal.what());
    }
    if (!a.thickness.empty())
        section.thicknessRatio =
            NumberOf("--thickness", a.thickness, 0.01, 0.5, "a ratio from 0.01 to 0.5 of the chord");
    const std::vector<double> reynolds = ReynoldsNumbers(a.reynolds);
    const double ncrit = NumberOf("--ncrit", a.ncrit, 0.5, 20.0, "from 0.5 to 20");
    const double mach = NumberOf("--mach", a.mach, 0.0, 0.7, "from 0 to 0.7");
    const fs::path folder = a.outputFolder;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw CliError(kExitFailure, "-o " + a.outputFolder +
                                             ": no such folder; make it first.");

    const std::string title = SectionChoiceTitle(section);
    for (double re : reynolds) {
        SectionPolar polar;
        try {
            polar = PolarOfSection(section, {re, mach, ncrit});
        } catch (const Refusal& refusal) {
            throw CliError(kExitFailure, refusal.what());
        }
        if (polar.polar.rows.empty()) {
            std::fprintf(stderr, "tavra-cli polar: warning: %s\n",
                         ThinPolarWarning(title, polar).c_str());
            continue;
        }
        // The kept file's name without its hash.
        std::string name = polar.file.filename().string();
        name = name.substr(0, name.rfind('_')) + ".txt";
        const fs::path target = folder / name;
        fs::copy_file(polar.file, target, fs::copy_options::overwrite_existing, error);
        if (error)
            throw CliError(kExitFailure, "cannot write " + target.string() + ": " + error.message() + ".");
        std::string line = title + ", Re " + std::to_string(std::lround(re)) + ": " +
                           std::to_string(polar.polar.rows.size()) + " angles, " +
                           OriginText(polar.origin);
        if (polar.origin == PolarOrigin::Computed)
            line += ", " + std::to_string(polar.unconverged) + " left out unconverged";
        std::printf("%s -> %s\n", line.c_str(), target.string().c_str());
        if (const std::string thin = ThinPolarWarning(title, polar); !thin.empty())
            std::fprintf(stderr, "tavra-cli polar: warning: %s\n", thin.c_str());
    }
    return kExitSuccess;
}
