#pragma once

// The blade section of the off-design analysis: the design's own lift law
// (2 pi per radian over the compressibility factor, above the zero-lift angle)
// and drag-to-lift ratio, with a simple stall so that sections far from their
// design angle, as at static thrust, stay physical.

// Largest lift coefficient of a section unless the user sets another.
inline constexpr double kDefaultMaxLiftCoefficient = 1.2;

struct SectionModel {
    double zeroLiftAoa = 0.0;                               // rad, from the reference line
    double dragLiftRatio = 0.0;                             // drag / lift below the stall
    double maxLiftCoefficient = kDefaultMaxLiftCoefficient; // lift limit, above 0
};

struct SectionCoefficients {
    double lift = 0.0;
    double drag = 0.0;  // never negative
};

// Lift and drag coefficients at an angle of attack (rad, from the reference
// line, any value: the angle above zero lift is taken modulo a full turn) for
// a compressibility factor above 0. Continuous in the angle everywhere:
// - up to the stall, lift = 2 pi / beta x (angle above zero lift) and
//   drag = dragLiftRatio x |lift|;
// - the lift magnitude is held at maxLiftCoefficient up to 45 degrees above
//   zero lift and falls beyond as maxLiftCoefficient x sin(2 x angle), the flat
//   plate's shape (zero at 90 degrees, reversed beyond);
// - from the stall angle (where the linear lift reaches the limit) the drag
//   gains 2 (sin^2 angle - sin^2 stall angle), rising toward the flat plate's
//   2 sin^2 angle.
SectionCoefficients SectionCoefficientsAt(const SectionModel& section, double angleOfAttack,
                                          double compressibility);

// The same section at one compressibility factor, with the constants of every
// evaluation worked out once: the inflow solver evaluates it many times.
class SectionAtCompressibility {
public:
    SectionAtCompressibility(const SectionModel& section, double compressibility);
    SectionCoefficients At(double angleOfAttack) const;

private:
    double m_zeroLiftAoa;
    double m_dragLiftRatio;
    double m_maxLift;
    double m_slope;          // per rad
    double m_stallAngle;     // rad above zero lift, at most 90 degrees
    double m_sinStallSquared;
};
