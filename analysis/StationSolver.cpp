#include "analysis/StationSolver.h"

#include "analysis/BlendedSection.h"

#include "numerics/Constants.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace {
constexpr double kHalfPi = kPi * 0.5;
constexpr double kTwoOverPi = 2.0 / kPi;

// A section this close to the tip radius (relative) is at the tip: the sweep's
// last station can fall a rounding error short of it.
constexpr double kTipTolerance = 1e-9;

// The design's compressibility factor tends to zero at Mach 1, and the lift
// slope with it to infinity; held above this so the slope stays finite.
constexpr double kMinCompressibility = 1e-3;

// Prandtl's hub-loss factor 2/pi acos(exp(-x)) is 1 - 2/pi exp(-x) and
// less: beyond this exponent it differs from 1 by under 1e-7, below what
// the inflow tolerance with polars moves the loads.
constexpr double kNoHubLossExponent = 16.0;

// The inflow angle with polars: tabulated lift and drag, linear between
// nodes 0.25 deg apart and 25 to 65 % apart in the Reynolds number, leave
// the loads uncertain far beyond what 1e-7 rad moves them (a relative 1e-6).
constexpr double kTabulatedInflowTolerance = 1e-7;

// Under a quarter of the polars' 0.25 deg grid step (rad): two evaluations
// this near are near enough on one line to extrapolate to the root.
constexpr double kSecantStopWidth = 1e-3;

constexpr std::uintmax_t kMaxIterations = 200;
constexpr int kScanPoints = 720;

// What stays fixed at one section for one operating point; Polar is the
// section's coefficients at its compressibility (and Reynolds number).
template <class Polar>
struct Section {
    Polar polar;
    double bladeAngle;       // rad
    double advance;          // V / U
    double solidity;         // B c / (2 pi r)
    double tipExponent;      // B (R - r) / (2 r); Prandtl's exponent is this over |sin phi|
    double hubExponent;      // B (r - r_hub) / (2 r_hub), likewise, where hub loss applies
    bool hubLoss;
    bool dragInInduction = true;   // induction from lift and drag, else from lift alone
    double tolerance = kInflowAngleTolerance;  // rad, to which phi is solved
    bool secantGuided = false;  // secant-guided steps to a bracket, and a stop by the secant
    // Hub exponent over |sin phi| beyond which the hub loss is taken as 1.
    double negligibleHubExponent = std::numeric_limits<double>::infinity();
};

// The section's coefficients and loads at one inflow angle.
struct AtInflow {
    double sinPhi;
    double cosPhi;
    SectionCoefficients coefficients;
    double normal;      // along the axis, thrust positive
    double tangential;  // in the plane of rotation, torque positive
    double inducingNormal;      // the part of each that induces flow: all of it,
    double inducingTangential;  // or the lift's alone
    double tipLoss;     // F, Prandtl's tip loss times his hub loss where that applies
};

template <class Polar>
AtInflow Evaluate(const Section<Polar>& s, double phi)
{
    AtInflow e;
    e.sinPhi = std::sin(phi);
    e.cosPhi = std::cos(phi);
    e.coefficients = s.polar.At(s.bladeAngle - phi);
    const double cl = e.coefficients.lift;
    const double cd = e.coefficients.drag;
    e.normal = cl * e.cosPhi - cd * e.sinPhi;
    e.tangential = cl * e.sinPhi + cd * e.cosPhi;
    if (s.dragInInduction) {
        e.inducingNormal = e.normal;
        e.inducingTangential = e.tangential;
    } else {
        e.inducingNormal = cl * e.cosPhi;
        e.inducingTangential = cl * e.sinPhi;
    }
    const double absSin = std::fabs(e.sinPhi);
    // Flow in the plane of rotation: no tip loss (the limit of F as phi -> 0).
    e.tipLoss = absSin == 0.0 ? 1.0 : std::acos(std::exp(-(s.tipExponent / absSin))) * kTwoOverPi;
    // With polars, beyond kNoHubLossExponent the hub loss is 1 to within
    // 1e-7, so the exponential and arc cosine, a fifth of an evaluation, are
    // spared at the outer stations.
    if (s.hubLoss && absSin != 0.0 && !(s.hubExponent > s.negligibleHubExponent * absSin))
        e.tipLoss *= std::acos(std::exp(-(s.hubExponent / absSin))) * kTwoOverPi;
    return e;
}

// Axial induction (as a windmill's, positive) of a heavily windmilling annulus,
// where momentum theory no longer holds: Buhl's thrust coefficient
// 8/9 + (4F - 40/9) a + (50/9 - 4F) a^2 set equal to the blade element's
// 4 F kappa (1 - a)^2. `loading` is F kappa, at least 2F/3, where the two
// meet at a = 0.4 with equal slopes; the result lies in [0.4, 1).
double WakeInduction(double loading, double tipLoss)
{
    const double F = tipLoss;
    const double a2 = 4.0 * loading + 4.0 * F - 50.0 / 9.0;
    const double a1 = -8.0 * loading - 4.0 * F + 40.0 / 9.0;
    const double a0 = 4.0 * loading - 8.0 / 9.0;
    // a1^2 - 4 a2 a0 in closed form, free of cancellation.
    const double root = std::sqrt(std::max(0.0, 16.0 * (2.0 * loading + F * F - 4.0 / 3.0 * F)));
    if (a1 >= 0.0)
        return -0.5 * (a1 + root) / a2;
    return a0 / (0.5 * (root - a1));
}

// In flight, for phi in (0, pi): sin(phi)/(1 + a) - (V/U) cos(phi)/(1 - a'),
// multiplied out so that no induction appears in a denominator: with momentum,
// 1/(1 + a) = 1 - kappa and 1/(1 - a') = 1 + kappa', where
// kappa = solidity cn / (4 F sin^2 phi), kappa' = solidity ct / (4 F sin phi cos phi).
template <class Polar>
double FlightResidual(const Section<Polar>& s, const AtInflow& e)
{
    const double sn = e.sinPhi;
    const double F = e.tipLoss;
    const double perAnnulus = s.solidity / (4.0 * F * sn);  // kappa = perAnnulus cn / sin(phi)
    double axial;  // sin(phi) / (1 + a)
    // Windmilling beyond kappa = -2/3 (a = -0.4): -solidity cn > (8/3) F sin^2(phi).
    if (-s.solidity * e.inducingNormal > 8.0 / 3.0 * F * sn * sn)
        axial = sn / (1.0 - WakeInduction(-s.solidity * e.inducingNormal / (4.0 * sn * sn), F));
    else
        axial = sn - perAnnulus * e.inducingNormal;
    return axial - s.advance * (e.cosPhi + perAnnulus * e.inducingTangential);
}

// At rest, for phi in [-pi/2, pi/2]: an annulus's momentum thrust
// 4 pi r rho F u|u| against the blade element's, divided by rho W^2 pi r.
template <class Polar>
double StaticResidual(const Section<Polar>& s, const AtInflow& e)
{
    return 4.0 * e.tipLoss * e.sinPhi * std::fabs(e.sinPhi) - s.solidity * e.inducingNormal;
}

// A residual that keeps its last few evaluations, so that the state at the
// root (always one of the points evaluated last) need not be computed again.
template <class Polar, bool AtRest>
class Residual {
public:
    explicit Residual(const Section<Polar>& section) : m_section(section) {}

    double operator()(double phi) const
    {
        const AtInflow e = Evaluate(m_section, phi);
        const double value = AtRest ? StaticResidual(m_section, e) : FlightResidual(m_section, e);
        Slot& slot = m_recent[m_next];
        m_next = (m_next + 1) % kKept;
        slot = {phi, e, value, true};
        return value;
    }

    // The evaluation at phi, from the kept ones when it is among them.
    AtInflow At(double phi) const
    {
        for (const Slot& slot : m_recent)
            if (slot.used && slot.phi == phi)
                return slot.state;
        return Evaluate(m_section, phi);
    }

    // How far the last evaluation lies from the root by the secant through
    // it and the one before, where these two lie within kSecantStopWidth:
    // nearer, the residual is near enough linear between them to trust it.
    // Infinity otherwise.
    double SecantDistance() const
    {
        const Slot& last = m_recent[(m_next + kKept - 1) % kKept];
        const Slot& before = m_recent[(m_next + kKept - 2) % kKept];
        const double apart = std::fabs(last.phi - before.phi);
        const double rise = std::fabs(last.value - before.value);
        if (!last.used || !before.used || !(apart <= kSecantStopWidth) || !(rise > 0.0))
            return std::numeric_limits<double>::infinity();
        return std::fabs(last.value) * apart / rise;
    }

    // |residual| at phi if kept, else infinity.
    double KeptMagnitude(double phi) const
    {
        for (const Slot& slot : m_recent)
            if (slot.used && slot.phi == phi)
                return std::fabs(slot.value);
        return std::numeric_limits<double>::infinity();
    }

private:
    static constexpr std::size_t kKept = 4;
    struct Slot {
        double phi = 0.0;
        AtInflow state{};
        double value = 0.0;
        bool used = false;
    };
    const Section<Polar>& m_section;
    mutable std::array<Slot, kKept> m_recent{};
    mutable std::size_t m_next = 0;
};

struct Bracket {
    double lo;
    double hi;
    double fLo;
    double fHi;
};

// The root within a bracket whose ends differ in sign (or one of them is 0).
// With secantStop, the bracket is also taken as closed where the secant
// through the last two evaluations puts the root within the tolerance of the
// last: TOMS 748 would otherwise spend one to three evaluations more
// shrinking the bracket's far end, which moves the root found by no more
// than that.
template <class Residual>
std::optional<double> RootIn(const Residual& f, const Bracket& b, double tolerance,
                             bool secantStop)
{
    if (b.fLo == 0.0)
        return b.lo;
    if (b.fHi == 0.0)
        return b.hi;
    // Ends of one sign (or a NaN) bracket nothing: the station is not solved,
    // rather than the root finder's own exception reaching the user.
    if (!((b.fLo < 0.0 && b.fHi > 0.0) || (b.fLo > 0.0 && b.fHi < 0.0)))
        return std::nullopt;
    const auto close = [&f, tolerance, secantStop](double a, double c) {
        return std::fabs(c - a) <= tolerance || (secantStop && f.SecantDistance() <= tolerance);
    };
    std::uintmax_t iterations = kMaxIterations;
    const auto [a, c] = boost::math::tools::toms748_solve(std::cref(f), b.lo, b.hi, b.fLo, b.fHi,
                                                          close, iterations);
    if (!close(a, c))
        return std::nullopt;
    // Either end is within the tolerance of the root; the one nearer zero.
    return f.KeptMagnitude(c) < f.KeptMagnitude(a) ? c : a;
}

// Last resort: the first sign change over an even scan of (lo, hi).
template <class Residual>
std::optional<Bracket> ScanForBracket(const Residual& f, double lo, double hi)
{
    const double step = (hi - lo) / kScanPoints;
    double previous = lo + step * 0.5;
    double fPrevious = f(previous);
    for (int i = 1; i < kScanPoints; ++i) {
        const double phi = lo + step * (i + 0.5);
        const double value = f(phi);
        if ((fPrevious <= 0.0 && value >= 0.0) || (fPrevious >= 0.0 && value <= 0.0))
            return Bracket{previous, phi, fPrevious, value};
        previous = phi;
        fPrevious = value;
    }
    return std::nullopt;
}

// In flight, the sign at the helix angle (that of minus the lift there) tells
// whether the section thrusts, with its root outward of the helix angle, or
// windmills, with its root inward. Outward, the residual is positive at 90
// degrees unless the section still lifts with the flow along the axis (then
// further out, toward 180 degrees); inward it tends to minus infinity as
// phi -> 0 wherever the section lifts or drags with the flow in the plane of
// rotation. Blades set far from any sensible design can defeat both; the
// caller then scans.
template <class Residual>
std::optional<Bracket> FlightBracket(const Residual& f, double helixAngle)
{
    const double r0 = f(helixAngle);
    if (r0 == 0.0)
        return Bracket{helixAngle, helixAngle, 0.0, 0.0};
    if (r0 < 0.0) {
        double lo = helixAngle;
        double fLo = r0;
        if (helixAngle < kHalfPi) {
            const double fHalf = f(kHalfPi);
            if (fHalf > 0.0)
                return Bracket{lo, kHalfPi, fLo, fHalf};
            lo = kHalfPi;
            fLo = fHalf;
        }
        for (double gap = kHalfPi * 0.125; gap > 1e-15; gap *= 0.125) {
            const double phi = kPi - gap;
            const double value = f(phi);
            if (value >= 0.0)
                return Bracket{lo, phi, fLo, value};
            lo = phi;
            fLo = value;
        }
        return std::nullopt;
    }
    double hi = helixAngle;
    double fHi = r0;
    for (double phi = helixAngle * 0.125; phi > helixAngle * 1e-16; phi *= 0.125) {
        const double value = f(phi);
        if (value <= 0.0)
            return Bracket{phi, hi, value, fHi};
        hi = phi;
        fHi = value;
    }
    return std::nullopt;
}

// At rest the residual is negative at -90 degrees and positive at 90 degrees;
// the sign at 0 (that of minus the lift with the flow in the plane of
// rotation) tells whether the blade drives the air backwards or forwards.
template <class Residual>
std::optional<Bracket> StaticBracket(const Residual& f)
{
    const double r0 = f(0.0);
    if (r0 == 0.0)
        return Bracket{0.0, 0.0, 0.0, 0.0};
    if (r0 < 0.0) {
        const double fHi = f(kHalfPi);
        if (fHi >= 0.0)
            return Bracket{0.0, kHalfPi, r0, fHi};
    } else {
        const double fLo = f(-kHalfPi);
        if (fLo <= 0.0)
            return Bracket{-kHalfPi, 0.0, fLo, r0};
    }
    return std::nullopt;
}

// A bracket near a guess: the residual rises through its root in every
// regime (negative inward, positive outward), so step away from the guess
// toward the root, four times further each time, staying inside (lo, hi).
// With secantSteps, each step after the first goes a quarter beyond where the
// secant through the last two points puts the root, from twice to 64 times
// the last step: a guess far off then costs two or three steps, not six.
template <class Residual>
std::optional<Bracket> BracketNear(const Residual& f, InflowGuess g, double lo, double hi,
                                   bool secantSteps)
{
    const double guess = g.angle;
    if (!(guess > lo && guess < hi) || !(g.step > 0.0))
        return std::nullopt;
    const double fGuess = f(guess);
    if (fGuess == 0.0)
        return Bracket{guess, guess, 0.0, 0.0};
    const double direction = fGuess < 0.0 ? 1.0 : -1.0;
    double near = guess;
    double fNear = fGuess;
    for (double step = g.step; step < hi - lo;) {
        const double x = guess + direction * step;
        if (!(x > lo && x < hi))
            return std::nullopt;
        const double fx = f(x);
        if ((fx >= 0.0) == (direction > 0.0)) {
            if (direction > 0.0)
                return Bracket{near, x, fNear, fx};
            return Bracket{x, near, fx, fNear};
        }
        double next = step * 4.0;
        if (secantSteps) {
            const double predicted = x - fx * (x - near) / (fx - fNear);
            const double reach = (predicted - guess) * direction * 1.25;
            next = std::isfinite(reach) ? std::clamp(reach, step * 2.0, step * 64.0) : step * 2.0;
        }
        near = x;
        fNear = fx;
        step = next;
    }
    return std::nullopt;
}

struct Solved {
    double phi;
    bool converged;
};

// Solves for phi from the expected bracket, or failing that from the first
// sign change of an even scan of (lo, hi). Where there is none, the scanned
// angle of the smallest residual, so the figures stay finite (unconverged).
template <class Residual>
Solved SolveInflow(const Residual& f, std::optional<Bracket> bracket, double lo, double hi,
                   double tolerance, bool secantStop)
{
    if (!bracket)
        bracket = ScanForBracket(f, lo, hi);
    if (bracket) {
        if (const auto root = RootIn(f, *bracket, tolerance, secantStop))
            return {*root, true};
    }
    const double step = (hi - lo) / kScanPoints;
    double best = lo + step * 0.5;
    double smallest = std::fabs(f(best));
    for (int i = 1; i < kScanPoints; ++i) {
        const double phi = lo + step * (i + 0.5);
        const double value = std::fabs(f(phi));
        if (value < smallest) {
            smallest = value;
            best = phi;
        }
    }
    return {best, false};
}
}  // namespace

namespace {
struct SolvedSection {
    Solved solved;
    AtInflow state;
};

template <class Polar>
SolvedSection SolveSection(const Section<Polar>& s, double airspeed,
                           std::optional<InflowGuess> guess)
{
    SolvedSection out;
    if (airspeed > 0.0) {
        const Residual<Polar, false> f(s);
        std::optional<Bracket> bracket;
        if (guess)
            bracket = BracketNear(f, *guess, 0.0, kPi, s.secantGuided);
        if (!bracket)
            bracket = FlightBracket(f, std::atan(s.advance));
        out.solved = SolveInflow(f, bracket, 0.0, kPi, s.tolerance, s.secantGuided);
        out.state = f.At(out.solved.phi);
    } else {
        const Residual<Polar, true> f(s);
        std::optional<Bracket> bracket;
        if (guess)
            bracket = BracketNear(f, *guess, -kHalfPi, kHalfPi, s.secantGuided);
        if (!bracket)
            bracket = StaticBracket(f);
        out.solved = SolveInflow(f, bracket, -kHalfPi, kHalfPi, s.tolerance, s.secantGuided);
        out.state = f.At(out.solved.phi);
    }
    return out;
}

// The resultant speed from the swirl: U - v = U / (1 + kappa') = W cos(phi).
template <class Polar>
double ResultantSpeed(const Section<Polar>& s, const AtInflow& e, double U)
{
    const double absSin = std::fabs(e.sinPhi);
    return absSin == 0.0 ? U
                         : U / (e.cosPhi + s.solidity * e.inducingTangential /
                                               (4.0 * e.tipLoss * absSin));
}

// The Reynolds number follows the resultant speed, which follows the solution:
// solved again (from the last inflow angle) until the Reynolds number it was
// solved at agrees with the one it gives to 2 % (the polars lie 25 to 65 %
// apart; the mean errors against the wind tunnel move in no fourth digit).
constexpr double kReynoldsLogTolerance = 0.02;
constexpr int kMaxReynoldsPasses = 4;

template <class Polar>
void Report(StationFlow& flow, const Section<Polar>& s, const SolvedSection& solved,
            const AnalysedPropeller& p, const BladeSection& section, double U)
{
    StationPerformance& out = flow.performance;
    const AtInflow& e = solved.state;
    const double phi = solved.solved.phi;
    out.converged = solved.solved.converged;
    out.inflowAngle = phi;
    out.angleOfAttack = section.bladeAngle - phi;
    out.liftCoefficient = e.coefficients.lift;
    out.dragCoefficient = e.coefficients.drag;
    out.tipLossFactor = e.tipLoss;

    const double W = ResultantSpeed(s, e, U);
    flow.axialVelocity = W * e.sinPhi;
    flow.tangentialVelocity = W * e.cosPhi;

    const double B = static_cast<double>(p.numBlades);
    const double perSpan = 0.5 * p.density * W * W * B * section.chord;
    out.thrustPerSpan = perSpan * e.normal;
    out.torquePerSpan = perSpan * e.tangential * section.radius;
}
}  // namespace

StationFlow SolveStation(const AnalysedPropeller& p, const BladeSection& section, double airspeed,
                         double angularSpeed, std::optional<InflowGuess> guess)
{
    const double V = airspeed;
    const double r = section.radius;
    const double tipRadius = p.diameter * 0.5;
    const double B = static_cast<double>(p.numBlades);

    StationFlow flow;
    StationPerformance& out = flow.performance;
    out.radius = r;

    // As the design: the Mach number of the helix speed, without induction.
    const double U = r * angularSpeed;
    const double helixSpeed = std::sqrt(V * V + U * U);
    out.mach = helixSpeed / p.speedOfSound;
    const double M = out.mach;

    const bool atHub = p.hubLoss && r <= p.hubRadius * (1.0 + kTipTolerance);
    if (tipRadius - r <= kTipTolerance * tipRadius || atHub) {
        out.atTip = !atHub;
        out.atHub = atHub;
        out.converged = true;
        if (p.polars) {
            // No load, no induction: the flow meets the section at the helix angle.
            const double helix = std::atan2(V, U);
            out.inflowAngle = helix;
            out.angleOfAttack = section.bladeAngle - helix;
            out.reynolds = section.chord * helixSpeed / p.kinematicViscosity;
        } else {
            out.inflowAngle = section.bladeAngle - p.section.zeroLiftAoa;
            out.angleOfAttack = p.section.zeroLiftAoa;
        }
        return flow;
    }

    const double solidity = B * section.chord / (kTwoPi * r);
    const double tipExponent = B * (tipRadius - r) / (r + r);
    const double hubExponent =
        p.hubLoss && p.hubRadius > 0.0 ? B * (r - p.hubRadius) / (p.hubRadius + p.hubRadius) : 0.0;

    if (!p.polars) {
        const double beta = M < 1.0 ? std::sqrt(1.0 - M * M) : std::sqrt(M * M - 1.0);
        const Section<SectionAtCompressibility> s{
            SectionAtCompressibility(p.section, std::max(beta, kMinCompressibility)),
            section.bladeAngle, V / U, solidity, tipExponent, hubExponent, p.hubLoss, true};
        Report(flow, s, SolveSection(s, V, guess), p, section, U);
        return flow;
    }

    const double tipSpeed = tipRadius * angularSpeed;
    const SectionRotation rotation{p.physics.stallDelay, section.chord / r, r / tipRadius,
                                   tipSpeed / std::sqrt(V * V + tipSpeed * tipSpeed)};
    double reynolds = section.chord * helixSpeed / p.kinematicViscosity;
    if (guess && guess->speedRatio > 0.0)
        reynolds *= guess->speedRatio;
    // Solved with the section at the Reynolds number the pass assumes.
    const auto solveWith = [&](const auto& sectionAt) {
        for (int pass = 1;; ++pass) {
            const Section<std::decay_t<decltype(sectionAt(reynolds))>> s{
                sectionAt(reynolds),
                section.bladeAngle,
                V / U,
                solidity,
                tipExponent,
                hubExponent,
                p.hubLoss,
                p.physics.dragInInduction,
                kTabulatedInflowTolerance,
                true,
                kNoHubLossExponent};
            const SolvedSection solved = SolveSection(s, V, guess);
            const double W = ResultantSpeed(s, solved.state, U);
            const double next = section.chord * W / p.kinematicViscosity;
            const bool settled = !(std::fabs(std::log(next / reynolds)) > kReynoldsLogTolerance);
            if (settled || pass == kMaxReynoldsPasses || !solved.solved.converged) {
                Report(flow, s, solved, p, section, U);
                out.reynolds = reynolds;
                out.reynoldsRange = s.polar.Range();
                return flow;
            }
            reynolds = next;
            guess = InflowGuess{solved.solved.phi, 1e-3, 0.0};
        }
    };
    const auto tableAt = [&](const TabulatedSection& table, double re) {
        return TabulatedSectionAt(table, re, M, rotation, p.physics.belowPolars);
    };
    if (p.spanSections.empty())
        return solveWith([&](double re) { return tableAt(*p.polars, re); });
    const TabulatedSection& inner = *p.spanSections[section.innerSection];
    if (section.innerSection == section.outerSection || !(section.outerShare > 0.0))
        return solveWith([&](double re) { return tableAt(inner, re); });
    // Between two sections: each at the station's Reynolds number, blended.
    const TabulatedSection& outer = *p.spanSections[section.outerSection];
    return solveWith([&](double re) {
        return BlendedSectionAt(tableAt(inner, re), tableAt(outer, re), section.outerShare);
    });
}
