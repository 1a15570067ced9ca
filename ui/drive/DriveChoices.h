#pragma once

#include "drive/Drive.h"

#include <optional>

class CTavrinDoc;

// What the Drive windows of a document show, kept among the document's parts
// while it is open (not saved with the case; the drive file keeps a drive).
struct DriveChoice {
    Drive drive = StarterDrive();
    std::optional<double> cruiseAirspeed;  // m/s; none: the case's design airspeed
    bool optimumBlade = false;             // the optimum blade instead of the report's

    // A six-cell drive that turns the default case's optimum blade at its
    // design point: 1500 kV, 0.05 ohm, 1 A, 40 A; 6 x 3.7 V, 3 milliohm,
    // 2200 mAh, 25 C; a 10 milliohm, 40 A controller.
    static Drive StarterDrive();
};

// The document's choice: the starter drive until one is set.
const DriveChoice& DriveChoiceOf(const CTavrinDoc& document);

// The document's choice from now on; each of its Drive windows shows it.
void SetDriveChoice(CTavrinDoc& document, const DriveChoice& choice);
