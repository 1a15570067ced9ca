#pragma once

#include "analysis/OperatingPoint.h"
#include "strength/Material.h"
#include "strength/SectionProperties.h"

#include <vector>

// One station of a blade as its strength needs it.
struct StrengthStation {
    double radius = 0.0;        // m
    double chord = 0.0;         // m
    double bladeAngle = 0.0;    // rad, plane of rotation to the chord line
    SectionProperties section;  // of the outline the blade is made with here, at a chord of 1
};

// A blade: its stations from the hub outwards, to the tip radius, where the
// last station's section holds (as the solid model lofts it).
struct StrengthBlade {
    std::vector<StrengthStation> stations;  // rising radius
    double tipRadius = 0.0;                 // m
    unsigned blades = 0;                    // the propeller's blade count
};

// How one station holds together at an operating point.
struct StationStrength {
    double radius = 0.0;             // m
    double chord = 0.0;              // m
    double thickness = 0.0;          // m, the section's largest
    double area = 0.0;               // m^2
    double centrifugalForce = 0.0;   // N, of the blade outboard of the station
    double flapwiseMoment = 0.0;     // N m, bending about the principal axis along the chord (a)
    double edgewiseMoment = 0.0;     // N m, bending about the one across it (b)
    double centrifugalStress = 0.0;  // Pa, centrifugal force over area
    double bendingStress = 0.0;      // Pa, at the fibre where the stress is largest
    double stress = 0.0;             // Pa, there: centrifugal plus bending (negative: compression)
    double safetyFactor = 0.0;       // tensile strength over |stress|; infinite without stress
    // How the load bends and twists the blade, from the root (the first
    // station) out: linear beam theory (BladeStrength's).
    double axialDeflection = 0.0;       // m, forward (along the flight direction)
    double tangentialDeflection = 0.0;  // m, in the direction of rotation
    double twist = 0.0;                 // rad, the change of blade angle; negative: flatter
};

// The strength of a blade at one operating point.
struct BladeStrength {
    std::vector<StationStrength> stations;  // as the blade's
    double airspeed = 0.0;                  // m/s, of the point
    double engineSpeed = 0.0;               // rev/s, of the point
    double leastSafetyFactor = 0.0;         // the smallest of the stations'
    double leastSafetyRadius = 0.0;         // m, where it is
    // The engine speed (rev/s) at which the least safety factor would be 1 at
    // the same advance ratio: every load grows as the square of the engine
    // speed there, so it is the point's times the root of the least safety
    // factor (the sections' coefficients held as at the point). Infinite for
    // a blade without stress.
    double breakingEngineSpeed = 0.0;
    // At the tip radius.
    double tipAxialDeflection = 0.0;       // m
    double tipTangentialDeflection = 0.0;  // m
    double tipTwist = 0.0;                 // rad
};

// The blade's strength at the analysed point, in the material, by beam
// theory: at each station the centrifugal force of the blade outboard of it
// (density x area x omega^2 x r, the area linear between stations), the
// bending moments of the analysed thrust and torque outboard of it (the
// analysis's own load distribution, OperatingPoint.h, shared equally by the
// blades), resolved on the section's principal axes at its blade angle, and
// the stress at every point of the section's outline, tension positive. The
// largest in magnitude is the station's stress; compression is judged
// against the tensile strength too.
//
// Deflection and twist, by linear beam theory with the material's modulus E:
// the blade clamped at its first station; the curvature of each station from
// its bending stress (stress gradient / E), integrated twice along the span
// (exact for a curvature linear between stations, falling to nothing at the
// tip); the twist from the torque outboard of each station (the
// centrifugal twisting moment of the section's mass, which turns the chord
// towards the plane of rotation, and the aerodynamic force taken at the
// quarter chord about the centroid; no pitching moment of the section's own)
// over the torsional stiffness G J, with G = E / (2 (1 + 0.35)) and Saint-
// Venant's J = A^4 / (4 pi^2 (Iu + Iv)), exact for an ellipse. Its limits:
// no centrifugal stiffening (the spinning blade is stiffer than this, so the
// deflection is an upper bound), small deflections, and a shear modulus of an
// isotropic plastic, which overrates wood and fibre composites (their twist
// is larger than said).
//
// Throws Refusal for a blade without stations, with stations that do not
// rise to the tip radius, a chord that is negative or not a number, no
// blades, a point whose engine speed is not above 0, or a material whose
// density, strength or modulus is not above 0.
BladeStrength StrengthAt(const StrengthBlade& blade, const PerformancePoint& point,
                         const Material& material);

// A station's bending moments on its section's principal axes (N m: the
// integrals of stress x a and of stress x b over the section) from the
// moments of the thrust and of the tangential force outboard of it, as
// StrengthAt resolves them.
struct PrincipalMoments {
    double a = 0.0;  // edgewise
    double b = 0.0;  // flapwise
};
PrincipalMoments PrincipalMomentsOf(const StrengthStation& station, double thrustMoment,
                                    double tangentialMoment);

