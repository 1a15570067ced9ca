#include "analysis/TabulatedSection.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {
constexpr double kHalfPi = kPi * 0.5;
constexpr std::size_t kGridNodes = static_cast<std::size_t>(360.0 / kPolarGridStepDeg) + 1;
constexpr double kNodesPerRadian = 1.0 / (kPolarGridStepDeg * kRadiansPerDegree);

// Viterna's fit of the largest drag to a blade's aspect ratio, and the aspect
// ratio beyond which it is a flat plate's.
constexpr double kMaxFitAspectRatio = 50.0;

double Beta(double mach)
{
    const double m = std::min(mach, kMaxCorrectedMach);
    return std::sqrt(1.0 - m * m);
}

// The Viterna-Corrigan extension from one end of a polar (angle in rad) to
// +-90 degrees: lift A1 sin 2a + A2 cos^2 a / sin a, drag B1 sin^2 a + B2 cos a,
// through the end point and with the drag CDmax at 90 degrees.
struct Viterna {
    double a1, a2, b1, b2;

    Viterna(double angle, double lift, double drag, double maxDrag)
    {
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        b1 = maxDrag;
        b2 = (drag - maxDrag * s * s) / c;
        a1 = maxDrag * 0.5;
        a2 = (lift - maxDrag * s * c) * s / (c * c);
    }

    TabulatedSection::Node At(double angle) const
    {
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        const double lift = a1 * std::sin(angle + angle) + (s == 0.0 ? 0.0 : a2 * c * c / s);
        return {lift, std::max(0.0, b1 * s * s + b2 * c)};
    }
};

// A flat plate beyond +-90 degrees, from CDmax broadside to CD0 edge-on.
TabulatedSection::Node FlatPlate(double angle, double maxDrag, double leastDrag)
{
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    return {maxDrag * s * c, leastDrag + (maxDrag - leastDrag) * s * s};
}

// The angle (rad) where the lift first turns from negative to positive,
// linear between rows; the first row's angle if it never is negative, the
// last's if it never turns positive.
double PolarZeroLiftAngle(const Polar& polar)
{
    const std::vector<PolarRow>& rows = polar.rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const PolarRow& a = rows[i - 1];
        const PolarRow& b = rows[i];
        if (a.lift <= 0.0 && b.lift > 0.0) {
            const double t = -a.lift / (b.lift - a.lift);
            return (a.alphaDeg + t * (b.alphaDeg - a.alphaDeg)) * kRadiansPerDegree;
        }
    }
    const double deg = rows.front().lift > 0.0 ? rows.front().alphaDeg : rows.back().alphaDeg;
    return deg * kRadiansPerDegree;
}

void CheckPolar(const Polar& polar, std::size_t index)
{
    const std::string name =
        polar.source.empty() ? fmt::format("Polar {}", index + 1) : "The polar " + polar.source;
    if (!std::isfinite(polar.reynolds) || !(polar.reynolds > 0.0))
        throw Refusal(fmt::format(
            "{} has a Reynolds number of {}; it must be a finite number above 0.", name,
            polar.reynolds));
    if (!std::isfinite(polar.mach) || polar.mach < 0.0 || !(polar.mach < kMaxCorrectedMach))
        throw Refusal(fmt::format(
            "{} is for a Mach number of {}; it must be from 0 to below {}.", name, polar.mach,
            kMaxCorrectedMach));
    if (polar.rows.size() < 2)
        throw Refusal(
            fmt::format("{} has {} rows; at least two are needed.", name, polar.rows.size()));
    double previous = -180.0;
    for (std::size_t i = 0; i < polar.rows.size(); ++i) {
        const PolarRow& row = polar.rows[i];
        const bool increasing = i == 0 ? row.alphaDeg >= -180.0 : row.alphaDeg > previous;
        if (!std::isfinite(row.alphaDeg) || !increasing || row.alphaDeg > 180.0 ||
            !std::isfinite(row.lift) || !std::isfinite(row.drag) || row.drag < 0.0)
            throw Refusal(fmt::format(
                "{}, row {}: an angle of {} degrees with lift {} and drag {}; angles must "
                "increase within +-180 degrees, lift and drag be finite and drag not negative.",
                name, i + 1, row.alphaDeg, row.lift, row.drag));
        previous = row.alphaDeg;
    }
}

// One polar on the grid, extended all round the turn.
void Resample(const Polar& polar, double maxDrag, TabulatedSection::Node* grid)
{
    const std::vector<PolarRow>& rows = polar.rows;
    const PolarRow& first = rows.front();
    const PolarRow& last = rows.back();
    double leastDrag = first.drag;
    for (const PolarRow& row : rows)
        leastDrag = std::min(leastDrag, row.drag);
    const double firstAngle = first.alphaDeg * kRadiansPerDegree;
    const double lastAngle = last.alphaDeg * kRadiansPerDegree;
    const Viterna below(firstAngle, first.lift, first.drag, maxDrag);
    const Viterna above(lastAngle, last.lift, last.drag, maxDrag);

    std::size_t row = 0;
    for (std::size_t k = 0; k < kGridNodes; ++k) {
        const double deg = -180.0 + static_cast<double>(k) * kPolarGridStepDeg;
        const double angle = deg * kRadiansPerDegree;
        if (deg >= first.alphaDeg && deg <= last.alphaDeg) {
            while (rows[row + 1].alphaDeg < deg)
                ++row;
            const PolarRow& a = rows[row];
            const PolarRow& b = rows[row + 1];
            const double t = (deg - a.alphaDeg) / (b.alphaDeg - a.alphaDeg);
            grid[k] = {a.lift + t * (b.lift - a.lift), a.drag + t * (b.drag - a.drag)};
        } else if (deg > last.alphaDeg) {
            grid[k] = last.alphaDeg < 90.0 && deg <= 90.0 ? above.At(angle)
                                                           : FlatPlate(angle, maxDrag, leastDrag);
        } else {
            grid[k] = first.alphaDeg > -90.0 && deg >= -90.0
                          ? below.At(angle)
                          : FlatPlate(angle, maxDrag, leastDrag);
        }
    }
}
}  // namespace

TabulatedSection::TabulatedSection(std::span<const Polar> polars, double aspectRatio)
{
    if (polars.empty())
        throw Refusal("A tabulated section needs at least one polar.");
    if (!std::isfinite(aspectRatio) || !(aspectRatio > 0.0))
        throw Refusal(fmt::format(
            "A blade aspect ratio of {} cannot be used; it must be a finite number above 0.",
            aspectRatio));
    for (std::size_t i = 0; i < polars.size(); ++i)
        CheckPolar(polars[i], i);

    std::vector<std::size_t> order(polars.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return polars[a].reynolds < polars[b].reynolds;
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (polars[order[i]].reynolds == polars[order[i - 1]].reynolds)
            throw Refusal(fmt::format(
                "Two polars are for the same Reynolds number, {}; each must be for another.",
                polars[order[i]].reynolds));

    m_maxDrag = 1.11 + 0.018 * std::min(aspectRatio, kMaxFitAspectRatio);
    m_nodes.resize(kGridNodes * polars.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Polar& polar = polars[order[i]];
        m_reynolds.push_back(polar.reynolds);
        m_logRe.push_back(std::log(polar.reynolds));
        m_beta.push_back(Beta(polar.mach));
        Resample(polar, m_maxDrag, m_nodes.data() + i * kGridNodes);
        m_zeroLift.push_back(PolarZeroLiftAngle(polar));
        m_lastAngle.push_back(polar.rows.back().alphaDeg * kRadiansPerDegree);
    }
}

std::span<const TabulatedSection::Node> TabulatedSection::Grid(std::size_t i) const
{
    return {m_nodes.data() + i * kGridNodes, kGridNodes};
}

namespace {
// Du and Selig's factor for an exponent e of c/r: the lift's with
// e = R / (Lambda r), the drag's with half that.
double DuSeligFactor(double chordOverRadius, double exponent)
{
    const double q = std::pow(chordOverRadius, exponent);
    const double f = (1.6 * chordOverRadius / 0.1267 * (1.0 - q) / (1.0 + q) - 1.0) / kTwoPi;
    return std::clamp(f, 0.0, 1.0);
}
}  // namespace

TabulatedSectionAt::TabulatedSectionAt(const TabulatedSection& section, double reynolds,
                                       double mach, const SectionRotation& rotation,
                                       ReynoldsBelowPolars below)
{
    const std::size_t count = section.PolarCount();
    const double logRe = std::log(reynolds);
    std::size_t low = 0;
    double weight = 0.0;  // of the polar above `low`
    if (!(reynolds >= section.MinReynolds())) {
        m_range = ReynoldsRange::Below;
    } else if (reynolds > section.MaxReynolds()) {
        m_range = ReynoldsRange::Above;
        low = count - 1;
    } else {
        m_range = ReynoldsRange::Inside;
        while (low + 2 < count && section.LogReynolds(low + 1) <= logRe)
            ++low;
        if (low + 1 < count)
            weight = (logRe - section.LogReynolds(low)) /
                     (section.LogReynolds(low + 1) - section.LogReynolds(low));
    }
    const std::size_t high = low + 1 < count ? low + 1 : low;
    m_low = section.Grid(low).data();
    m_high = section.Grid(high).data();
    const double beta = Beta(mach);
    m_dragLow = 1.0 - weight;
    m_dragHigh = weight;
    m_liftLow = m_dragLow * (section.PolarBeta(low) / beta);
    m_liftHigh = m_dragHigh * (section.PolarBeta(high) / beta);
    if (m_range == ReynoldsRange::Below && below == ReynoldsBelowPolars::LaminarDrag &&
        reynolds > 0.0)
        m_dragLow *= std::sqrt(section.MinReynolds() / reynolds);

    // Both models were made for, and checked on, rotors whose sections lie
    // within kStallDelayMaxChordOverRadius; inboard of that the ratio is held
    // there rather than extrapolated (PolarPhysics.h).
    const double cr = std::min(rotation.chordOverRadius, kStallDelayMaxChordOverRadius);
    switch (rotation.model) {
    case StallDelayModel::None:
        break;
    case StallDelayModel::Snel:
        m_delay = std::min(1.0, 3.0 * cr * cr);
        break;
    case StallDelayModel::DuSelig:
        if (cr > 0.0 && rotation.tipSpeedRatio > 0.0 && rotation.radiusOverTip > 0.0) {
            const double exponent = 1.0 / (rotation.tipSpeedRatio * rotation.radiusOverTip);
            m_delay = DuSeligFactor(cr, exponent);
            m_dragDelay = DuSeligFactor(cr, exponent * 0.5);
        }
        break;
    }
    if (m_delay > 0.0 || m_dragDelay > 0.0) {
        m_zeroLift = m_dragLow * section.ZeroLiftAngle(low) + m_dragHigh * section.ZeroLiftAngle(high);
        m_inviscidSlope = kTwoPi * (m_liftLow + m_liftHigh);
        m_lastAngle = std::min(section.LastAngle(low), section.LastAngle(high));
        const double inviscid = m_inviscidSlope * (m_lastAngle - m_zeroLift);
        m_gainAtLast = m_lastAngle > m_zeroLift
                           ? m_delay * std::max(0.0, inviscid - Tabulated(m_lastAngle).lift)
                           : 0.0;
        m_zeroLiftDrag = Tabulated(m_zeroLift).drag;
    }
}

SectionCoefficients TabulatedSectionAt::At(double angleOfAttack) const
{
    double angle = angleOfAttack;
    if (!(angle >= -kPi && angle <= kPi))
        angle = std::remainder(angle, kTwoPi);
    SectionCoefficients c = Tabulated(angle);
    if ((m_delay > 0.0 || m_dragDelay > 0.0) && angle > m_zeroLift && angle < kHalfPi) {
        const double fade =
            angle <= m_lastAngle ? 1.0 : (kHalfPi - angle) / (kHalfPi - m_lastAngle);
        if (angle <= m_lastAngle)
            c.lift += m_delay * std::max(0.0, m_inviscidSlope * (angle - m_zeroLift) - c.lift);
        else
            c.lift += m_gainAtLast * fade;
        if (m_dragDelay > 0.0)
            c.drag -= m_dragDelay * fade * std::max(0.0, c.drag - m_zeroLiftDrag);
    }
    return c;
}

SectionCoefficients TabulatedSectionAt::Tabulated(double angle) const
{
    double x = (angle + kPi) * kNodesPerRadian;
    if (!(x >= 0.0))
        x = 0.0;
    auto k = static_cast<std::size_t>(x);
    if (k > kGridNodes - 2)
        k = kGridNodes - 2;
    const double t = x - static_cast<double>(k);
    const TabulatedSection::Node& l0 = m_low[k];
    const TabulatedSection::Node& l1 = m_low[k + 1];
    const TabulatedSection::Node& h0 = m_high[k];
    const TabulatedSection::Node& h1 = m_high[k + 1];
    SectionCoefficients c;
    c.lift = m_liftLow * (l0.lift + t * (l1.lift - l0.lift)) +
             m_liftHigh * (h0.lift + t * (h1.lift - h0.lift));
    c.drag = m_dragLow * (l0.drag + t * (l1.drag - l0.drag)) +
             m_dragHigh * (h0.drag + t * (h1.drag - h0.drag));
    return c;
}
