#include "optimum/OptimumBlade.h"

#include "optimum/OptimumStrength.h"

#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "analysis/TabulatedSection.h"
#include "numerics/Constants.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"
#include "text/Refusal.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr double kFourPi = kTwoPi * 2.0;
constexpr double kTwoOverPi = 2.0 / kPi;

// As the analysis: a station this close to the tip (relative) is at the tip,
// and the compressibility factor is held above this near Mach 1.
constexpr double kTipTolerance = 1e-9;
constexpr double kMinCompressibility = 1e-3;

// Relative tolerance on the displacement velocity ratio.
constexpr double kZetaTolerance = 1e-13;
constexpr std::uintmax_t kMaxIterations = 200;
// Doublings of the displacement velocity in search of the drag.
constexpr int kMaxDoublings = 60;

// What stays fixed at a loaded station while the displacement velocity is sought.
struct StationConstants {
    double radius;
    double bladeSpeed;       // omega r
    double mach;
    double liftCoefficient;
    double dragLiftRatio;
    double angleOfAttack;    // rad from the reference line, at which the section gives that lift
    double liftSlope;        // per rad, 2 pi / beta
    double tipExponent;      // B (R - r) / (2 r); Prandtl's exponent is this over sin(phi)
};

struct Design {
    double airspeed;
    double density;
    double hubRadius;
    double tipRadius;
    std::vector<StationConstants> stations;
    // The chord (m) each station of the blade, the loaded ones and then the
    // tip's, needs to hold the least safety factor; empty until judged.
    std::vector<double> strengthChords;
};

// The flow of the Betz wake at one station for a displacement velocity ratio.
struct WakeAt {
    double sinPhi;
    double cosPhi;
    double tipLoss;
    double axialInduction;  // a, V (1 + a) through the disc
};

WakeAt Wake(const Design& d, const StationConstants& s, double zeta)
{
    // tan(phi) = V (1 + zeta / 2) / (omega r): the wake's helix, displaced.
    const double tanPhi = d.airspeed * (1.0 + zeta * 0.5) / s.bladeSpeed;
    WakeAt w;
    w.cosPhi = 1.0 / std::sqrt(1.0 + tanPhi * tanPhi);
    w.sinPhi = tanPhi * w.cosPhi;
    w.tipLoss = std::acos(std::exp(-(s.tipExponent / w.sinPhi))) * kTwoOverPi;
    w.axialInduction =
        zeta * 0.5 * w.cosPhi * w.cosPhi * (1.0 - s.dragLiftRatio * tanPhi);
    return w;
}

// Integrates loads per span at the stations over the radius by the analysis's
// rule: the first station's load from the hub, trapezoids between stations,
// and 2/3 of the last load times its distance to the tip, where the load
// falls to zero as the square root of that distance.
template <class LoadAt>
double OverRadius(const Design& d, LoadAt loadAt)
{
    double total = 0.0;
    double previousRadius = d.hubRadius;
    double previousLoad = 0.0;
    for (std::size_t i = 0; i < d.stations.size(); ++i) {
        const double r = d.stations[i].radius;
        const double load = loadAt(i);
        if (i == 0)
            total += load * (r - d.hubRadius);
        else
            total += (previousLoad + load) * 0.5 * (r - previousRadius);
        previousRadius = r;
        previousLoad = load;
    }
    total += previousLoad * (2.0 / 3.0) * (d.tipRadius - previousRadius);
    return total;
}

// The thrust by momentum: 4 pi r rho V^2 F a (1 + a) per span, which the
// blade element's loads equal at the design's inflow.
double ThrustAt(const Design& d, double zeta)
{
    const double perRadius = kFourPi * d.density * d.airspeed * d.airspeed;
    return OverRadius(d, [&](std::size_t i) {
        const StationConstants& s = d.stations[i];
        const WakeAt w = Wake(d, s, zeta);
        const double a = w.axialInduction;
        return perRadius * s.radius * w.tipLoss * a * (1.0 + a);
    });
}

std::string Mm(double metres)
{
    return fmt::format("{:g} mm", metres * 1000.0);
}

[[noreturn]] void TooMuchThrust(const CPropellerCase& c, double drag, double most)
{
    throw Refusal(fmt::format(
        "The aircraft's drag of {:.3g} N at {:g} m/s is more thrust than {} blade{} of {} "
        "diameter can give at {:g} rev/s, which is at most {:.3g} N.",
        drag, c.m_airspeed, c.m_numBlades, c.m_numBlades == 1 ? "" : "s", Mm(c.m_diameter),
        c.m_engineSpeed, most));
}

// The displacement velocity ratio at which the thrust is the drag: the
// lighter of the loadings that give it, bracketed by doubling from the light
// loading's estimate and solved with TOMS 748.
double SolveZeta(const CPropellerCase& c, const Design& d, double drag)
{
    const auto excess = [&](double zeta) { return ThrustAt(d, zeta) - drag; };
    const double probe = 1e-6;
    const double lightSlope = ThrustAt(d, probe) / probe;
    if (!(lightSlope > 0.0))
        throw Refusal(fmt::format(
            "At {:g} m/s and {:g} rev/s the air meets the sections of a {} blade so steeply that "
            "their drag cancels the thrust of their lift: no blade gives thrust there.",
            c.m_airspeed, c.m_engineSpeed, Mm(c.m_diameter)));
    double lo = 0.0;
    double fLo = -drag;
    double hi = drag / lightSlope;
    double fHi = excess(hi);
    for (int i = 0; fHi < 0.0; ++i) {
        if (i == kMaxDoublings || !(fHi > fLo)) {
            // The thrust fell (or stopped rising) before it reached the drag:
            // seek its largest value between the last two points and the one before.
            double a = lo * 0.5;
            double b = hi;
            for (int k = 0; k < 100 && b - a > kZetaTolerance * b; ++k) {
                const double m1 = a + (b - a) * 0.381966011250105;
                const double m2 = b - (b - a) * 0.381966011250105;
                if (excess(m1) < excess(m2))
                    a = m1;
                else
                    b = m2;
            }
            const double best = (a + b) * 0.5;
            const double fBest = excess(best);
            if (fBest < 0.0 || !std::isfinite(fBest))
                TooMuchThrust(c, drag, fBest + drag);
            hi = best;
            fHi = fBest;
            if (a > lo) {
                lo = lo * 0.5;
                fLo = excess(lo);
            }
            break;
        }
        lo = hi;
        fLo = fHi;
        hi = hi * 2.0;
        fHi = excess(hi);
    }
    if (fHi == 0.0)
        return hi;
    std::uintmax_t iterations = kMaxIterations;
    const auto close = [](double a, double b) { return std::fabs(b - a) <= kZetaTolerance * b; };
    const auto [a, b] = boost::math::tools::toms748_solve(excess, lo, hi, fLo, fHi, close, iterations);
    return (a + b) * 0.5;
}

Design DesignOf(const CPropellerCase& c, const OptimumOptions& options,
                std::vector<double>& tipRadii)
{
    Design d;
    d.airspeed = c.m_airspeed;
    d.density = c.m_density;
    d.hubRadius = options.hubRadius;
    d.tipRadius = c.m_diameter * 0.5;

    const double omega = kTwoPi * c.m_engineSpeed;
    const double B = static_cast<double>(c.m_numBlades);
    const double V = c.m_airspeed;
    StationRadii radii;
    const std::size_t count = SweepRadii(c, radii);
    for (std::size_t i = 0; i < count; ++i) {
        const double r = radii[i];
        if (!(r > d.hubRadius))
            continue;
        if (d.tipRadius - r <= kTipTolerance * d.tipRadius) {
            tipRadii.push_back(r);
            continue;
        }
        StationConstants s;
        s.radius = r;
        s.bladeSpeed = r * omega;
        s.mach = std::sqrt(V * V + s.bladeSpeed * s.bladeSpeed) / c.m_speedOfSound;
        const double M = s.mach;
        const double beta = std::max(
            M < 1.0 ? std::sqrt(1.0 - M * M) : std::sqrt(M * M - 1.0), kMinCompressibility);
        const double slope = kTwoPi / beta;
        s.liftCoefficient = std::min(slope * c.m_effectiveAoa, options.maxLiftCoefficient);
        s.dragLiftRatio = c.m_dragLiftRatio;
        s.angleOfAttack = c.m_zeroLiftAoa + s.liftCoefficient / slope;
        s.liftSlope = slope;
        s.tipExponent = B * (d.tipRadius - r) / (r + r);
        d.stations.push_back(s);
    }
    return d;
}

// The resultant speed and chord of each loaded station for a displacement
// velocity ratio.
struct StationShape {
    WakeAt wake;
    double speed;  // W, m/s
    double chord;  // m
};

StationShape ShapeAt(const Design& d, const StationConstants& s, double zeta, double blades)
{
    StationShape shape;
    shape.wake = Wake(d, s, zeta);
    const WakeAt& w = shape.wake;
    // W c = 2 Gamma / Cl for the Betz circulation (Adkins and Liebeck's
    // 4 pi lambda G V R zeta / (Cl B), G = F x cos(phi) sin(phi)); W from
    // the axial flow through the disc.
    const double wc = kFourPi * s.radius * w.tipLoss * w.cosPhi * w.sinPhi * d.airspeed * zeta /
                      (s.liftCoefficient * blades);
    shape.speed = d.airspeed * (1.0 + w.axialInduction) / w.sinPhi;
    shape.chord = wc / shape.speed;
    return shape;
}

// The polars' best lift-to-drag point at a Reynolds and Mach number, among
// the angles every polar tabulates. The section is linear in the angle
// between the nodes of its grid, so lift over drag is monotonic between
// them and the best point is a node.
void UseBestLiftToDrag(StationConstants& s, const TabulatedSection& section,
                       std::span<const Polar> polars, double reynolds)
{
    double from = -180.0;
    double to = 180.0;
    for (const Polar& polar : polars) {
        from = std::max(from, polar.rows.front().alphaDeg);
        to = std::min(to, polar.rows.back().alphaDeg);
    }
    const TabulatedSectionAt at(section, reynolds, s.mach, {}, PolarPhysics{}.belowPolars);
    double best = -1.0;
    const int first = static_cast<int>(std::ceil((from + 180.0) / kPolarGridStepDeg));
    const int last = static_cast<int>(std::floor((to + 180.0) / kPolarGridStepDeg));
    for (int k = first; k <= last; ++k) {
        const double alpha = (-180.0 + k * kPolarGridStepDeg) * kRadiansPerDegree;
        const SectionCoefficients coefficients = at.At(alpha);
        if (!(coefficients.lift > 0.0) || !(coefficients.drag > 0.0))
            continue;
        const double ratio = coefficients.lift / coefficients.drag;
        if (ratio > best) {
            best = ratio;
            s.liftCoefficient = coefficients.lift;
            s.dragLiftRatio = coefficients.drag / coefficients.lift;
            s.angleOfAttack = alpha;
        }
    }
    if (!(best > 0.0))
        throw Refusal(
            "The polars give no angle at which the section lifts with some drag, so no blade can "
            "be designed from them.");
}

// At one angle of attack (rad): the polars' lift and drag at a Reynolds and
// Mach number.
void UseAngle(StationConstants& s, const TabulatedSection& section, double reynolds)
{
    const SectionCoefficients coefficients =
        TabulatedSectionAt(section, reynolds, s.mach, {}, PolarPhysics{}.belowPolars)
            .At(s.angleOfAttack);
    s.liftCoefficient = coefficients.lift;
    s.dragLiftRatio = coefficients.drag / coefficients.lift;
}

// The Reynolds number each loaded station's chord gives at its resultant
// speed; returns the largest change of its logarithm.
double UpdateReynolds(const CPropellerCase& c, const Design& d, double zeta, std::vector<double>& reynolds,
                      double damping)
{
    const double B = static_cast<double>(c.m_numBlades);
    double change = 0.0;
    for (std::size_t i = 0; i < d.stations.size(); ++i) {
        const StationShape shape = ShapeAt(d, d.stations[i], zeta, B);
        const double next = shape.speed * shape.chord * c.m_inverseKinematicViscosity;
        const double step = std::log(next / reynolds[i]);
        change = std::max(change, std::fabs(step));
        reynolds[i] = reynolds[i] * std::exp(step * damping);
    }
    return change;
}

// The Reynolds number follows the chord, which follows the lift coefficient:
// first each station's best point is sought at the Reynolds number of the
// last design (halfway there each pass, as the best angle jumps between the
// polars' grid nodes), then, the angles held, the lift and drag are made
// those of the Reynolds number the blade gives, so that the analysis meets
// the same section.
constexpr int kBestPointPasses = 12;
constexpr double kReynoldsLogTolerance = 1e-6;
constexpr int kMaxSettlingPasses = 30;

double DesignWithPolars(const CPropellerCase& c, Design& d, std::span<const Polar> polars,
                        double drag)
{
    const TabulatedSection section(polars, 1.0);  // the extension beyond the polars is not used
    std::vector<double> reynolds(d.stations.size(), c.m_chordReynolds);
    double zeta = 0.0;
    for (int pass = 0; pass < kBestPointPasses; ++pass) {
        for (std::size_t i = 0; i < d.stations.size(); ++i)
            UseBestLiftToDrag(d.stations[i], section, polars, reynolds[i]);
        zeta = SolveZeta(c, d, drag);
        if (!(UpdateReynolds(c, d, zeta, reynolds, 0.5) > kReynoldsLogTolerance))
            break;
    }
    for (int pass = 0; pass < kMaxSettlingPasses; ++pass) {
        for (std::size_t i = 0; i < d.stations.size(); ++i)
            UseAngle(d.stations[i], section, reynolds[i]);
        zeta = SolveZeta(c, d, drag);
        if (!(UpdateReynolds(c, d, zeta, reynolds, 1.0) > kReynoldsLogTolerance))
            break;
    }
    return zeta;
}

void CheckDesignable(const CPropellerCase& c, const OptimumOptions& options)
{
    if (options.limits) {
        CheckBuildableLimits(*options.limits);
        if (!options.polars.empty())
            throw Refusal(
                "The buildable optimum is designed with the case's section, not with section "
                "polars: design it without the polars, or the optimum without the limits.");
    }
    if (const auto why = WhyNotComputable(c))
        throw Refusal(*why);
    if (!(c.m_airspeed > 0.0) || !std::isfinite(c.m_airspeed))
        throw Refusal(fmt::format(
            "The optimum blade is designed for flight; at an airspeed of {:g} m/s there is no "
            "wake to shape.",
            c.m_airspeed));
    if (!(c.m_engineSpeed > 0.0) || !std::isfinite(c.m_engineSpeed))
        throw Refusal(fmt::format(
            "An engine speed of {:g} rev/s cannot drive an optimum blade; it must be above 0.",
            c.m_engineSpeed));
    if (options.polars.empty() && !(c.m_effectiveAoa > 0.0))
        throw Refusal(fmt::format(
            "An angle above zero lift of {:g} deg gives the sections no lift; the optimum blade "
            "needs one above 0.",
            c.m_effectiveAoa * kDegreesPerRadian));
    if (!(c.m_dragArea > 0.0) || !std::isfinite(c.m_dragArea))
        throw Refusal(fmt::format(
            "A drag area of {:g} cm^2 leaves no drag to overcome, so there is no thrust to design "
            "the optimum blade for.",
            c.m_dragArea * 10000.0));
    if (!std::isfinite(c.m_dragLiftRatio) || c.m_dragLiftRatio < 0.0)
        throw Refusal(fmt::format(
            "A drag-to-lift ratio of {:g} cannot be designed for; it must be 0 or more.",
            c.m_dragLiftRatio));
    if (!(options.maxLiftCoefficient > 0.0) || !std::isfinite(options.maxLiftCoefficient))
        throw Refusal(fmt::format(
            "The largest lift coefficient of {:g} cannot be used; it must be a finite number "
            "above 0.",
            options.maxLiftCoefficient));
    if (!std::isfinite(options.hubRadius) || options.hubRadius < 0.0 ||
        !(options.hubRadius < c.m_diameter * 0.5))
        throw Refusal(fmt::format(
            "A hub radius of {} does not lie inside a blade of {} diameter.",
            Mm(options.hubRadius), Mm(c.m_diameter)));
}
}  // namespace

namespace {

// A station's section within the buildable limits.
struct LimitedSection {
    double chord;            // m
    double liftCoefficient;
    double angleOfAttack;    // rad
    BindingLimit limit;
};

// Widened to the least chord the limits allow at the same circulation: the
// lift coefficient falls as the chord grows, and the section's angle of
// attack with it along its lift slope.
LimitedSection WithinLimits(const OptimumOptions& options, const Design& d, std::size_t station,
                            double r, double zeroLiftAoa, double slope,
                            const LimitedSection& optimum)
{
    if (!options.limits)
        return optimum;
    const BuildableLimits& limits = *options.limits;
    const double forThickness =
        limits.minThickness / ThicknessRatioAt(limits, r, d.hubRadius, d.tipRadius);
    const double forStrength = d.strengthChords.empty() ? 0.0 : d.strengthChords[station];
    const double least = std::max({limits.minChord, forThickness, forStrength});
    if (!(optimum.chord < least))
        return optimum;
    LimitedSection widened;
    widened.limit = forStrength == least   ? BindingLimit::strength
                    : forThickness == least ? BindingLimit::thickness
                                            : BindingLimit::chord;
    widened.chord = least;
    widened.liftCoefficient = optimum.liftCoefficient * (optimum.chord / least);
    widened.angleOfAttack = zeroLiftAoa + widened.liftCoefficient / slope;
    return widened;
}

// The blade of a displacement velocity ratio: every station's chord and
// blade angle, the analysis's sections, and the totals of the design's own
// loads integrated by the analysis's rule.
OptimumBlade BladeAt(const CPropellerCase& c, const Design& d, const std::vector<double>& tipRadii,
                     const OptimumOptions& options, const AnalysedPropeller& base, double zeta)
{
    OptimumBlade blade;
    AnalysedPropeller p = base;
    blade.displacementVelocityRatio = zeta;
    const double V = c.m_airspeed;
    const double B = static_cast<double>(c.m_numBlades);
    std::vector<double> thrustPerSpan;
    std::vector<double> torquePerSpan;
    for (const StationConstants& s : d.stations) {
        const StationShape shape = ShapeAt(d, s, zeta, B);
        const WakeAt& w = shape.wake;
        const double r = s.radius;
        const double W = shape.speed;
        const LimitedSection section =
            WithinLimits(options, d, blade.stations.size(), r, c.m_zeroLiftAoa, s.liftSlope,
                         {shape.chord, s.liftCoefficient, s.angleOfAttack, BindingLimit::none});
        OptimumStation o;
        o.radius = r;
        o.chord = section.chord;
        o.inflowAngle = std::atan2(w.sinPhi, w.cosPhi);
        o.bladeAngle = o.inflowAngle + section.angleOfAttack;
        o.pitch = std::tan(o.bladeAngle) * kTwoPi * r;
        o.liftCoefficient = section.liftCoefficient;
        o.limit = section.limit;
        o.reynolds = W * o.chord * c.m_inverseKinematicViscosity;
        o.mach = s.mach;
        o.tipLossFactor = w.tipLoss;
        blade.stations.push_back(o);
        p.sections.push_back({r, o.chord, o.bladeAngle});

        const double cl = section.liftCoefficient;
        const double cd = s.dragLiftRatio * cl;
        const double perSpan = 0.5 * c.m_density * W * W * B * o.chord;
        thrustPerSpan.push_back(perSpan * (cl * w.cosPhi - cd * w.sinPhi));
        torquePerSpan.push_back(perSpan * (cl * w.sinPhi + cd * w.cosPhi) * r);
    }
    for (const double r : tipRadii) {
        // No circulation at the tip: no chord, the wake's helix angle.
        OptimumStation o;
        o.radius = r;
        const double U = r * kTwoPi * c.m_engineSpeed;
        o.inflowAngle = std::atan(V * (1.0 + zeta * 0.5) / U);
        const double M = std::sqrt(V * V + U * U) / c.m_speedOfSound;
        const double beta = std::max(
            M < 1.0 ? std::sqrt(1.0 - M * M) : std::sqrt(M * M - 1.0), kMinCompressibility);
        const double slope = kTwoPi / beta;
        o.liftCoefficient = std::min(slope * c.m_effectiveAoa, options.maxLiftCoefficient);
        double attack = c.m_zeroLiftAoa + o.liftCoefficient / slope;
        if (!options.polars.empty()) {
            // The tip's section is the last loaded station's.
            o.liftCoefficient = d.stations.back().liftCoefficient;
            attack = d.stations.back().angleOfAttack;
        }
        // The tip carries no circulation: widened, its section works at zero lift.
        const LimitedSection section =
            WithinLimits(options, d, blade.stations.size(), r, c.m_zeroLiftAoa, slope,
                         {0.0, 0.0, attack, BindingLimit::none});
        o.chord = section.chord;
        o.limit = section.limit;
        if (section.limit != BindingLimit::none) {
            o.liftCoefficient = 0.0;
            attack = section.angleOfAttack;
        }
        o.bladeAngle = o.inflowAngle + attack;
        o.pitch = std::tan(o.bladeAngle) * kTwoPi * r;
        o.mach = M;
        blade.stations.push_back(o);
    }

    blade.thrust = OverRadius(d, [&](std::size_t i) { return thrustPerSpan[i]; });
    blade.torque = OverRadius(d, [&](std::size_t i) { return torquePerSpan[i]; });
    blade.power = kTwoPi * c.m_engineSpeed * blade.torque;
    blade.efficiency = blade.thrust * V / blade.power;
    CheckAnalysable(p);
    if (!options.polars.empty())
        UsePolars(p, options.polars);
    blade.propeller = std::move(p);
    return blade;
}

// With polars the analysis settles each station's Reynolds number only to
// its own tolerance, and a polar's lift can change steeply with the angle
// and the Reynolds number: the displacement velocity is solved again on the
// analysed thrust (TOMS 748), and the totals are the analysis's, so that the
// blade gives the drag in the analysis as it does in the design.
constexpr double kAnalysedThrustTolerance = 1e-9;
constexpr int kMaxBracketSteps = 20;

OptimumBlade OnAnalysedThrust(const CPropellerCase& c, const Design& d,
                              const std::vector<double>& tipRadii, const OptimumOptions& options,
                              const AnalysedPropeller& base, double zeta, double drag)
{
    const auto excess = [&](double z) {
        const OptimumBlade blade = BladeAt(c, d, tipRadii, options, base, z);
        return Analyze(blade.propeller, c.m_airspeed, c.m_engineSpeed).thrust - drag;
    };
    double near = zeta;
    double fNear = excess(near);
    double far = near;
    double fFar = fNear;
    for (int i = 0; fNear != 0.0 && (fFar < 0.0) == (fNear < 0.0); ++i) {
        if (i == kMaxBracketSteps)
            throw Refusal(fmt::format(
                "The optimum blade from these polars does not give the drag of {:.3g} N in the "
                "analysis.",
                drag));
        near = far;
        fNear = fFar;
        far = far * (fNear < 0.0 ? 1.02 : 0.98);
        fFar = excess(far);
    }
    double solved = near;
    if (fNear != 0.0 && fFar != 0.0) {
        double lo = std::min(near, far);
        double hi = std::max(near, far);
        const double fLo = lo == near ? fNear : fFar;
        const double fHi = lo == near ? fFar : fNear;
        std::uintmax_t iterations = kMaxIterations;
        const auto close = [](double a, double b) {
            return std::fabs(b - a) <= kAnalysedThrustTolerance * b;
        };
        const auto [a, b] = boost::math::tools::toms748_solve(excess, lo, hi, fLo, fHi, close, iterations);
        solved = (a + b) * 0.5;
    } else if (fFar == 0.0) {
        solved = far;
    }
    OptimumBlade blade = BladeAt(c, d, tipRadii, options, base, solved);
    const PerformancePoint point = Analyze(blade.propeller, c.m_airspeed, c.m_engineSpeed);
    blade.thrust = point.thrust;
    blade.torque = point.torque;
    blade.power = point.power;
    blade.efficiency = point.efficiency.value_or(0.0);
    return blade;
}

}  // namespace

namespace {

// Each pass judges the blade and finds the chords at which every station
// would hold a little above the margin (ChordsHolding), from the tip
// inwards, each station's load at rest growing as a power of its chord
// fitted through its last two passes (at first in proportion to it), so
// that the blade settles on its safe side. The blade is taken once every
// station holds the margin and none widened for it holds more than
// kMarginSettled times the margin.
constexpr int kMaxStrengthPasses = 40;
constexpr double kMarginAim = 1.002;
constexpr double kMarginSettled = 1.05;

std::string Rpm(double revPerSecond) { return fmt::format("{:.0f} rev/min", revPerSecond * 60.0); }

std::string PointText(const BladeStrength& point)
{
    return fmt::format("{} at {}",
                       point.airspeed == 0.0 ? std::string("at rest")
                                             : fmt::format("at {:g} m/s", point.airspeed),
                       Rpm(point.engineSpeed));
}

[[noreturn]] void TooWeak(const CPropellerCase& c, const BuildableLimits& limits,
                          const BladeStrength& worst, double radius, double factor, double length)
{
    throw Refusal(fmt::format(
        "In {} no blade of {} diameter keeps a least safety factor of {:g} {}: at {} from the "
        "axis even a chord as long as the blade, {:.3g} mm, holds only {:.2g}. A stronger "
        "material or a smaller safety factor can be met.",
        limits.material->name, Mm(c.m_diameter), limits.leastSafetyFactor, PointText(worst),
        Mm(radius), length * 1000.0, factor));
}

[[noreturn]] void NotSettled(const BuildableLimits& limits, const BladeStrength& worst)
{
    throw Refusal(fmt::format(
        "In {} the blade found no chords that keep a least safety factor of {:g} {}: the "
        "nearest holds {:.2g} at {} from the axis. A stronger material or a smaller safety "
        "factor can be met.",
        limits.material->name, limits.leastSafetyFactor, PointText(worst),
        worst.leastSafetyFactor, Mm(worst.leastSafetyRadius)));
}

// The buildable blade widened where it is too weak, until every station
// holds the least safety factor at both points.
OptimumBlade Strengthened(const CPropellerCase& c, Design& d, const std::vector<double>& tipRadii,
                          const OptimumOptions& options, const AnalysedPropeller& base, double zeta)
{
    const BuildableLimits& limits = *options.limits;
    const Material& material = *limits.material;
    const double margin = limits.leastSafetyFactor;
    d.strengthChords.clear();
    OptimumBlade blade = BladeAt(c, d, tipRadii, options, base, zeta);
    StrengthBlade shape = StrengthBladeOf(blade, limits);  // the sections' properties, once
    const std::size_t count = blade.stations.size();
    const double length = d.tipRadius - d.hubRadius;  // no chord may be longer than the blade
    std::vector<double> narrowest(count);
    for (std::size_t i = 0; i < count; ++i)
        narrowest[i] = blade.stations[i].chord;
    const PerformancePoint designPoint = Analyze(blade.propeller, c.m_airspeed, c.m_engineSpeed);
    std::vector<double> exponents(count, 1.0);
    std::vector<double> lastChords(count, 0.0);
    std::vector<double> lastThrust(count, 0.0);
    for (int pass = 0;; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            shape.stations[i].chord = blade.stations[i].chord;
            shape.stations[i].bladeAngle = blade.stations[i].bladeAngle;
        }
        const PerformancePoint atRest = Analyze(blade.propeller, 0.0, c.m_engineSpeed);
        JudgedStrength judged;
        judged.atRest = StrengthAt(shape, atRest, material);
        judged.designPoint = StrengthAt(shape, designPoint, material);
        bool slack = false;
        for (std::size_t i = 0; i < count; ++i) {
            const double factor = judged.SafetyFactorAt(i);
            if (factor < margin && blade.stations[i].chord >= length)
                TooWeak(c, limits, judged.Worse(), blade.stations[i].radius, factor, length);
            slack = slack || (blade.stations[i].limit == BindingLimit::strength &&
                              factor > margin * kMarginSettled);
        }
        const bool holds = judged.Worse().leastSafetyFactor >= margin;
        if (holds && (!slack || pass == kMaxStrengthPasses)) {
            blade.strength = judged.Worse();
            return blade;
        }
        if (pass == kMaxStrengthPasses)
            NotSettled(limits, judged.Worse());
        const std::vector<StationPerformance>& rest = atRest.stations;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const double chord = blade.stations[i].chord;
            const double thrust = rest[i].thrustPerSpan;
            const double exponent =
                std::log(thrust / lastThrust[i]) / std::log(chord / lastChords[i]);
            if (std::fabs(chord - lastChords[i]) > 1e-3 * chord && std::isfinite(exponent))
                exponents[i] = std::clamp(exponent, 0.0, 2.0);
            lastChords[i] = chord;
            lastThrust[i] = thrust;
        }
        d.strengthChords = ChordsHolding(shape, atRest, designPoint, material, exponents,
                                         narrowest, margin, margin * kMarginAim, length);
        for (std::size_t i = 0; i < count; ++i)  // the other limits' chords bind there
            if (!(d.strengthChords[i] > narrowest[i]))
                d.strengthChords[i] = 0.0;
        blade = BladeAt(c, d, tipRadii, options, base, zeta);
    }
}

}  // namespace

OptimumBlade DesignOptimumBlade(const CPropellerCase& c, const OptimumOptions& options)
{
    CheckDesignable(c, options);
    std::vector<double> tipRadii;
    Design d = DesignOf(c, options, tipRadii);
    if (d.stations.empty())
        throw Refusal(fmt::format(
            "No blade station lies between the hub radius of {} and the tip; a finer station "
            "spacing gives some.",
            Mm(d.hubRadius)));

    AnalysedPropeller p;
    p.numBlades = c.m_numBlades;
    p.diameter = c.m_diameter;
    p.hubRadius = options.hubRadius;
    p.section.zeroLiftAoa = c.m_zeroLiftAoa;
    p.section.dragLiftRatio = c.m_dragLiftRatio;
    p.section.maxLiftCoefficient = options.maxLiftCoefficient;
    p.kinematicViscosity = KinematicViscosityOf(c.m_inverseKinematicViscosity);
    p.density = c.m_density;
    p.speedOfSound = c.m_speedOfSound;
    p.dragArea = c.m_dragArea;
    p.designAirspeed = c.m_airspeed;
    p.designEngineSpeed = c.m_engineSpeed;

    const double drag = AircraftDrag(p, c.m_airspeed);
    if (options.polars.empty()) {
        const double zeta = SolveZeta(c, d, drag);
        if (options.limits && options.limits->material)
            return Strengthened(c, d, tipRadii, options, p, zeta);
        return BladeAt(c, d, tipRadii, options, p, zeta);
    }
    const double zeta = DesignWithPolars(c, d, options.polars, drag);
    return OnAnalysedThrust(c, d, tipRadii, options, p, zeta, drag);
}
