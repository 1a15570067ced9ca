#include "optimum/OptimumBlade.h"

#include "analysis/PerformanceSweep.h"
#include "numerics/Constants.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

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
    double angleAboveZeroLift;  // rad, at which the section gives that lift
    double tipExponent;      // B (R - r) / (2 r); Prandtl's exponent is this over sin(phi)
};

struct Design {
    double airspeed;
    double density;
    double dragLiftRatio;
    double hubRadius;
    double tipRadius;
    std::vector<StationConstants> stations;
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
        zeta * 0.5 * w.cosPhi * w.cosPhi * (1.0 - d.dragLiftRatio * tanPhi);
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
    throw std::invalid_argument(fmt::format(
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
        throw std::invalid_argument(fmt::format(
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
    d.dragLiftRatio = c.m_dragLiftRatio;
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
        s.angleAboveZeroLift = s.liftCoefficient / slope;
        s.tipExponent = B * (d.tipRadius - r) / (r + r);
        d.stations.push_back(s);
    }
    return d;
}

void CheckDesignable(const CPropellerCase& c, const OptimumOptions& options)
{
    if (const auto why = WhyNotComputable(c))
        throw std::invalid_argument(*why);
    if (!(c.m_airspeed > 0.0) || !std::isfinite(c.m_airspeed))
        throw std::invalid_argument(fmt::format(
            "The optimum blade is designed for flight; at an airspeed of {:g} m/s there is no "
            "wake to shape.",
            c.m_airspeed));
    if (!(c.m_engineSpeed > 0.0) || !std::isfinite(c.m_engineSpeed))
        throw std::invalid_argument(fmt::format(
            "An engine speed of {:g} rev/s cannot drive an optimum blade; it must be above 0.",
            c.m_engineSpeed));
    if (!(c.m_effectiveAoa > 0.0))
        throw std::invalid_argument(fmt::format(
            "An angle above zero lift of {:g} deg gives the sections no lift; the optimum blade "
            "needs one above 0.",
            c.m_effectiveAoa * kDegreesPerRadian));
    if (!(c.m_dragArea > 0.0) || !std::isfinite(c.m_dragArea))
        throw std::invalid_argument(fmt::format(
            "A drag area of {:g} cm^2 leaves no drag to overcome, so there is no thrust to design "
            "the optimum blade for.",
            c.m_dragArea * 10000.0));
    if (!std::isfinite(c.m_dragLiftRatio) || c.m_dragLiftRatio < 0.0)
        throw std::invalid_argument(fmt::format(
            "A drag-to-lift ratio of {:g} cannot be designed for; it must be 0 or more.",
            c.m_dragLiftRatio));
    if (!(options.maxLiftCoefficient > 0.0) || !std::isfinite(options.maxLiftCoefficient))
        throw std::invalid_argument(fmt::format(
            "The largest lift coefficient of {:g} cannot be used; it must be a finite number "
            "above 0.",
            options.maxLiftCoefficient));
    if (!std::isfinite(options.hubRadius) || options.hubRadius < 0.0 ||
        !(options.hubRadius < c.m_diameter * 0.5))
        throw std::invalid_argument(fmt::format(
            "A hub radius of {} does not lie inside a blade of {} diameter.",
            Mm(options.hubRadius), Mm(c.m_diameter)));
}
}  // namespace

OptimumBlade DesignOptimumBlade(const CPropellerCase& c, const OptimumOptions& options)
{
    CheckDesignable(c, options);
    std::vector<double> tipRadii;
    const Design d = DesignOf(c, options, tipRadii);
    if (d.stations.empty())
        throw std::invalid_argument(fmt::format(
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
    p.density = c.m_density;
    p.speedOfSound = c.m_speedOfSound;
    p.dragArea = c.m_dragArea;
    p.designAirspeed = c.m_airspeed;
    p.designEngineSpeed = c.m_engineSpeed;

    const double drag = AircraftDrag(p, c.m_airspeed);
    const double zeta = SolveZeta(c, d, drag);

    OptimumBlade blade;
    blade.displacementVelocityRatio = zeta;
    const double V = c.m_airspeed;
    const double B = static_cast<double>(c.m_numBlades);
    const double eps = c.m_dragLiftRatio;
    std::vector<double> thrustPerSpan;
    std::vector<double> torquePerSpan;
    for (const StationConstants& s : d.stations) {
        const WakeAt w = Wake(d, s, zeta);
        const double r = s.radius;
        // W c = 2 Gamma / Cl for the Betz circulation (Adkins and Liebeck's
        // 4 pi lambda G V R zeta / (Cl B), G = F x cos(phi) sin(phi)); W from
        // the axial flow through the disc.
        const double wc = kFourPi * r * w.tipLoss * w.cosPhi * w.sinPhi * V * zeta /
                          (s.liftCoefficient * B);
        const double W = V * (1.0 + w.axialInduction) / w.sinPhi;
        OptimumStation o;
        o.radius = r;
        o.chord = wc / W;
        o.inflowAngle = std::atan2(w.sinPhi, w.cosPhi);
        o.bladeAngle = o.inflowAngle + c.m_zeroLiftAoa + s.angleAboveZeroLift;
        o.pitch = std::tan(o.bladeAngle) * kTwoPi * r;
        o.liftCoefficient = s.liftCoefficient;
        o.reynolds = W * o.chord * c.m_inverseKinematicViscosity;
        o.mach = s.mach;
        o.tipLossFactor = w.tipLoss;
        blade.stations.push_back(o);
        p.sections.push_back({r, o.chord, o.bladeAngle});

        const double cl = s.liftCoefficient;
        const double cd = eps * cl;
        const double perSpan = 0.5 * c.m_density * W * W * B * o.chord;
        thrustPerSpan.push_back(perSpan * (cl * w.cosPhi - cd * w.sinPhi));
        torquePerSpan.push_back(perSpan * (cl * w.sinPhi + cd * w.cosPhi) * r);
    }
    for (const double r : tipRadii) {
        // No circulation at the tip: no chord, the wake's helix angle.
        OptimumStation o;
        o.radius = r;
        const double tanPhi = V * (1.0 + zeta * 0.5) / (r * kTwoPi * c.m_engineSpeed);
        o.inflowAngle = std::atan(tanPhi);
        const double M = std::sqrt(V * V + (r * kTwoPi * c.m_engineSpeed) *
                                                (r * kTwoPi * c.m_engineSpeed)) /
                         c.m_speedOfSound;
        const double beta = std::max(
            M < 1.0 ? std::sqrt(1.0 - M * M) : std::sqrt(M * M - 1.0), kMinCompressibility);
        const double slope = kTwoPi / beta;
        o.liftCoefficient = std::min(slope * c.m_effectiveAoa, options.maxLiftCoefficient);
        o.bladeAngle = o.inflowAngle + c.m_zeroLiftAoa + o.liftCoefficient / slope;
        o.pitch = std::tan(o.bladeAngle) * kTwoPi * r;
        o.mach = M;
        blade.stations.push_back(o);
    }

    blade.thrust = OverRadius(d, [&](std::size_t i) { return thrustPerSpan[i]; });
    blade.torque = OverRadius(d, [&](std::size_t i) { return torquePerSpan[i]; });
    blade.power = kTwoPi * c.m_engineSpeed * blade.torque;
    blade.efficiency = blade.thrust * V / blade.power;
    CheckAnalysable(p);
    blade.propeller = std::move(p);
    return blade;
}
