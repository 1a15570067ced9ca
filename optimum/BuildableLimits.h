#pragma once

#include "strength/Material.h"

#include <optional>

// What a builder's process can make, as limits on the optimum blade: the
// blade keeps the minimum-loss loading and widens its chord wherever the
// optimum's would be too narrow or too thin to make, or too weak to hold.
struct BuildableLimits {
    double minThickness = 0.0;  // m, the sections' greatest thickness
    double minChord = 0.0;      // m
    // The sections' greatest thickness as a share of the chord at the hub
    // radius and at the tip, linear in the radius between them: the solid
    // model's default NACA 4412, 12 % tapering to two thirds of it.
    double rootThicknessRatio = 0.12;
    double tipThicknessRatio = 0.08;
    // What the blade is made of: with it, every station keeps at least the
    // least safety factor at rest at the design engine speed and at the
    // design point (OptimumStrength.h); without it, strength is not judged.
    std::optional<Material> material;
    double leastSafetyFactor = 2.0;
};

// A printed blade: walls of two extrusion widths, so a least thickness of
// twice the nozzle's diameter (m); the chord follows from the thickness. In
// PLA, with a least safety factor of 2.
BuildableLimits PrintingLimits(double nozzleDiameter);

// A carved blade: a few millimetres of wood at the thinnest, so 2 mm; in
// beech, with a least safety factor of 2.
BuildableLimits CarvingLimits();

// The nozzle the printing limits assume unless told: 0.4 mm.
inline constexpr double kDefaultNozzleDiameter = 0.0004;  // m

// The sections' thickness ratio at radius r (m) of a blade from the hub
// radius to the tip radius (m), clamped to the ends.
double ThicknessRatioAt(const BuildableLimits& limits, double r, double hubRadius,
                        double tipRadius);

// Throws Refusal, with a sentence for the user, unless every limit is a
// finite number of 0 or more, the thickness ratios lie above 0 and at most
// 0.5, and with a material the least safety factor is a finite number of 1
// or more.
void CheckBuildableLimits(const BuildableLimits& limits);

// What the limits' entries accept, in mm, as the command line and the
// windows read them; the hub radius is checked against the diameter by the
// design itself.
inline constexpr double kMaxLeastThicknessMm = 20.0;
inline constexpr double kMaxLeastChordMm = 200.0;
inline constexpr double kMaxHubRadiusMm = 250.0;
inline constexpr double kMinLeastSafetyFactor = 1.0;
inline constexpr double kMaxLeastSafetyFactor = 20.0;
inline constexpr double kMinNozzleMm = 0.1;
inline constexpr double kMaxNozzleMm = 2.0;
