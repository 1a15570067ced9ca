#pragma once

// The paper a drawing is laid out for, in mm: its size and the margin kept
// clear on every side. A4 portrait with 10 mm margins unless set otherwise.
struct PageFormat {
    double width = 210.0;   // mm
    double height = 297.0;  // mm
    double margin = 10.0;   // mm, on all four sides
};
