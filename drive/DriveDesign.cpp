#include "drive/DriveDesign.h"

#include "drive/LevelFlight.h"
#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"
#include "text/Refusal.h"

#include <boost/math/tools/minima.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kScanPoints = 40;
constexpr double kLowestFractionOfFreeSpeed = 1.0 / 40.0;
// Brent's bits of precision in the engine speed: 2^-20, a millionth.
constexpr int kBrentBits = 20;
constexpr std::uintmax_t kBrentIterations = 60;

std::string Rpm(double engineSpeed)
{
    return fmt::format("{:.0f} rev/min", engineSpeed * 60.0);
}

}  // namespace

EngineSpeedTrial TryEngineSpeed(const CPropellerCase& propellerCase, const Drive& drive,
                                double engineSpeed, const OptimumOptions& options)
{
    CPropellerCase atSpeed = propellerCase;
    atSpeed.m_engineSpeed = engineSpeed;
    atSpeed.Compute();
    EngineSpeedTrial trial;
    try {
        trial.blade = DesignOptimumBlade(atSpeed, options);
    } catch (const Refusal& refusal) {
        trial.whyNone = refusal.what();
        return trial;
    }
    DrivePoint point = LevelFlight(LoadOf(trial.blade->propeller), drive, atSpeed.m_airspeed);
    if (!point.figures) {
        trial.whyNone = point.whyNone;
        return trial;
    }
    trial.point = std::move(point);
    return trial;
}

DriveDesign DesignForDrive(const CPropellerCase& propellerCase, const Drive& drive,
                           const OptimumOptions& options)
{
    CheckDrive(drive);
    const double highest = FreeRunningSpeed(drive, 1.0) / kTwoPi;
    if (!(highest > 0.0))
        throw Refusal("The motor does not turn at full throttle: the current the controller "
                      "lets through is no more than its no-load current.");
    const double lowest = highest * kLowestFractionOfFreeSpeed;
    const double ratio = std::pow(highest / lowest, 1.0 / (kScanPoints - 1));

    std::vector<double> speeds;
    std::vector<double> efficiencies;
    std::string lastWhy;
    int best = -1;
    for (int i = 0; i < kScanPoints; ++i) {
        const double n = i == kScanPoints - 1 ? highest : lowest * std::pow(ratio, i);
        const EngineSpeedTrial trial = TryEngineSpeed(propellerCase, drive, n, options);
        speeds.push_back(n);
        efficiencies.push_back(trial.DriveEfficiency());
        if (!trial.point)
            lastWhy = trial.whyNone;
        if (trial.point && (best < 0 || efficiencies[static_cast<std::size_t>(best)] <
                                            efficiencies.back()))
            best = i;
    }
    if (best < 0)
        throw Refusal(fmt::format("No engine speed from {} to the motor's free-running {} gives "
                                  "an optimum blade this drive can turn at the design airspeed; "
                                  "at the fastest: {}",
                                  Rpm(lowest), Rpm(highest), lastWhy));

    const auto at = static_cast<std::size_t>(best);
    const double from = speeds[at == 0 ? 0 : at - 1];
    const double to = speeds[std::min(at + 1, speeds.size() - 1)];
    std::uintmax_t iterations = kBrentIterations;
    const auto loss = [&](double n) {
        return -TryEngineSpeed(propellerCase, drive, n, options).DriveEfficiency();
    };
    const auto [chosen, negativeEfficiency] =
        boost::math::tools::brent_find_minima(loss, from, to, kBrentBits, iterations);
    const double n = -negativeEfficiency >= efficiencies[at] ? chosen : speeds[at];

    EngineSpeedTrial trial = TryEngineSpeed(propellerCase, drive, n, options);
    DriveDesign design{n, std::move(*trial.blade), std::move(*trial.point), std::nullopt, {}};
    EngineSpeedTrial own =
        TryEngineSpeed(propellerCase, drive, propellerCase.m_engineSpeed, options);
    if (own.point)
        design.atCaseEngineSpeed = std::move(own.point);
    else
        design.whyNotAtCaseEngineSpeed = own.whyNone;
    return design;
}
