#pragma once

#include "analysis/PolarPhysics.h"
#include "analysis/SectionModel.h"
#include "bladefiles/Polar.h"

#include <cstddef>
#include <span>
#include <vector>

// A blade section described by polars of one aerofoil at several Reynolds
// numbers, as a propeller's real sections are analysed:
// - within each polar's angle range, its lift and drag, linear in the angle;
// - beyond it, to +-90 degrees, the Viterna-Corrigan extension from the
//   polar's last point, with the largest drag coefficient
//   1.11 + 0.018 x aspect ratio (Viterna's fit for a blade of that aspect
//   ratio, 2.01 from an aspect ratio of 50); from +-90 to +-180 degrees a flat
//   plate's lift CDmax sin a cos a and drag CD0 + (CDmax - CD0) sin^2 a, with
//   CD0 the polar's least drag, so the section is defined all round the turn;
// - between polars linear in the logarithm of the Reynolds number, each held
//   at the nearest polar outside their range (the station then warns);
// - lift scaled by Prandtl-Glauert from each polar's own Mach number to the
//   section's: beta_polar / beta, with both Mach numbers held at
//   kMaxCorrectedMach at most (the tip Mach number warns beyond it). The
//   factor applies to the lift all round the turn, so the lift stays
//   continuous; drag is taken as tabulated.
// - on a rotating blade, a stall delay (PolarPhysics.h): where the lift falls
//   below the inviscid 2 pi (a - a0) (a0 the polar's zero-lift angle) between
//   a0 and the polar's last angle, it gains a fraction f_l of the difference,
//   as the centrifugal and Coriolis forces keep the separated boundary layer
//   of an inboard section thin: Snel's f_l = 3 (c/r)^2, or Du and Selig's
//   f_l = (1.6 (c/r) / 0.1267 (1 - q) / (1 + q) - 1) / (2 pi),
//   q = (c/r)^(R / (Lambda r)), Lambda = omega R / sqrt(V^2 + (omega R)^2),
//   with their drag reduction f_d (Cd - Cd0), f_d the same with q =
//   (c/r)^(R / (2 Lambda r)) and Cd0 the drag at a0; each factor held within
//   [0, 1]. Beyond the last angle the gain there falls linearly to none at
//   90 degrees, where a plate broadside has no lift to gain. Negative lift is
//   taken as tabulated.
// - below the lowest polar's Reynolds number, that polar, or with
//   ReynoldsBelowPolars::LaminarDrag its drag scaled by (Re / Re_lowest)^-0.5.
// Each polar is resampled once onto a grid of kPolarGridStepDeg from -180 to
// 180 degrees (exact for polars tabulated at multiples of that step), so an
// evaluation is two look-ups.

// Mach number up to which Prandtl-Glauert is applied; held there beyond.
inline constexpr double kMaxCorrectedMach = 0.7;
inline constexpr double kPolarGridStepDeg = 0.25;

class TabulatedSection {
public:
    // Throws Refusal, with a sentence for the user, unless there
    // is at least one polar, every polar has two rows or more at increasing
    // angles within +-180 degrees with finite lift and finite non-negative
    // drag, a finite Reynolds number above 0 (each distinct) and a Mach number
    // from 0 below kMaxCorrectedMach, and the aspect ratio is finite above 0.
    TabulatedSection(std::span<const Polar> polars, double aspectRatio);

    double MinReynolds() const { return m_reynolds.front(); }
    double MaxReynolds() const { return m_reynolds.back(); }
    double MaxDragCoefficient() const { return m_maxDrag; }
    std::size_t PolarCount() const { return m_reynolds.size(); }

    struct Node {
        double lift;
        double drag;
    };
    // The resampled polar i (by increasing Reynolds number): grid node k at
    // -180 + k x kPolarGridStepDeg degrees.
    std::span<const Node> Grid(std::size_t i) const;
    double LogReynolds(std::size_t i) const { return m_logRe[i]; }
    double PolarBeta(std::size_t i) const { return m_beta[i]; }
    double ZeroLiftAngle(std::size_t i) const { return m_zeroLift[i]; }  // rad
    double LastAngle(std::size_t i) const { return m_lastAngle[i]; }     // rad

private:
    std::vector<double> m_reynolds;  // increasing
    std::vector<double> m_logRe;
    std::vector<double> m_beta;      // sqrt(1 - M^2) of each polar's Mach number
    std::vector<double> m_zeroLift;  // rad, where the lift first turns positive
    std::vector<double> m_lastAngle; // rad, the last tabulated angle
    std::vector<Node> m_nodes;       // kGridNodes per polar, polar after polar
    double m_maxDrag = 0.0;
};

// Where a Reynolds number lies against the polars' range.
enum class ReynoldsRange { Inside, Below, Above };

// Where a section turns on its blade, for the stall delay.
struct SectionRotation {
    StallDelayModel model = StallDelayModel::None;  // None: not rotating
    double chordOverRadius = 0.0;  // c / r
    double radiusOverTip = 1.0;    // r / R
    double tipSpeedRatio = 1.0;    // Lambda = omega R / sqrt(V^2 + (omega R)^2)
};

// The section at one Reynolds number and Mach number: the two neighbouring
// polars and their weights (Mach factor included) worked out once, since the
// inflow solver evaluates it many times.
class TabulatedSectionAt {
public:
    TabulatedSectionAt(const TabulatedSection& section, double reynolds, double mach,
                       const SectionRotation& rotation = {},
                       ReynoldsBelowPolars below = ReynoldsBelowPolars::Clamped);
    // Angle of attack in rad, any value (taken modulo a full turn).
    SectionCoefficients At(double angleOfAttack) const;
    ReynoldsRange Range() const { return m_range; }

private:
    SectionCoefficients Tabulated(double angle) const;  // angle in [-pi, pi]

    const TabulatedSection::Node* m_low;
    const TabulatedSection::Node* m_high;
    double m_liftLow;   // weights of the two polars' lift, Mach factor included
    double m_liftHigh;
    double m_dragLow;
    double m_dragHigh;
    ReynoldsRange m_range;
    double m_delay = 0.0;        // f_l, the share of the lacking lift gained
    double m_dragDelay = 0.0;    // f_d, the share of the drag above m_zeroLiftDrag shed
    double m_zeroLiftDrag = 0.0;
    double m_zeroLift = 0.0;     // rad, of the two polars weighted
    double m_inviscidSlope = 0.0;  // 2 pi per rad, Mach factor included
    double m_lastAngle = 0.0;    // rad, the smaller of the two polars' last angles
    double m_gainAtLast = 0.0;   // lift gained there
};
