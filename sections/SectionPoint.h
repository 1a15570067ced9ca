#pragma once

// A point of a blade section in chords: the leading edge at (0, 0), the
// trailing edge at x = 1, the upper (suction) side at y > 0.
struct SectionPoint {
    double x = 0.0;
    double y = 0.0;
};
