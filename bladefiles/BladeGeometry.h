#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One section of a blade read from a file.
struct GeometryStation {
    double radius;      // m, from the axis
    double chord;       // m
    double bladeAngle;  // rad, of the chord line to the plane of rotation
    double thicknessRatio = 0.0;  // of the section, in chords; 0 where the file gives none
};

// A section a maker's file names, at the radius where the file puts it;
// the blade turns from one named section into the next between their radii.
struct NamedSection {
    std::string name;  // as the file spells it, printable ASCII
    double radius;     // m, from the axis
};

// A blade as a geometry file describes it.
struct BladeGeometry {
    std::vector<GeometryStation> stations;  // strictly increasing radius, all within the tip
    double tipRadius = 0.0;                 // m, half the diameter
    std::string source;                     // the file it came from, for messages
    // The sections the file names, in its order (a .PE0 file's "AIRFOIL
    // SECTIONS"); empty for the other formats. For the user to choose polars
    // by: the analysis takes the polars it is given.
    std::vector<NamedSection> namedSections;
};

// The smallest chord a station may have other than 0, m (0.001 mm).
inline constexpr double kSmallestChord = 1e-6;

// Reads a blade geometry file, its format found from its content:
//  - a UIUC table: a header line "r/R c/R beta", then rows of radius and chord
//    as fractions of the tip radius and the blade angle in degrees;
//  - a maker's .PE0 file: its table of STATION, CHORD, ..., TWIST, ...
//    (inches; TWIST, in degrees, is the chord line's angle), and the
//    sections it names;
//  - CSV whose header holds at least radius_mm, chord_mm and blade_angle_deg
//    (other columns are ignored), as tavra-cli csv writes it.
// diameter (m, positive) scales the UIUC table and sets the tip for every
// format. Radii must increase strictly, lie within the tip, chords must be 0
// or at least kSmallestChord, blade angles lie strictly between -90 and 90 degrees. Throws
// BladeFileError naming the file, the line and what is wrong; nothing is
// returned half read. A diameter that is not positive and finite throws
// Refusal.
BladeGeometry ReadBladeGeometry(const std::filesystem::path& file, double diameter);
