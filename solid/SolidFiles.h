#pragma once

#include "solidplan/SolidFileFormat.h"

#include <string>

class CPropellerSolid;
struct SolidMesh;

// Writes the solid to path atomically (the old file, if any, stays whole
// until the new one is complete). tolerance (mm) is the STL's; STEP holds the
// exact surfaces. Throws CSolidModelError when the kernel cannot write the
// model and CFileException when the file cannot be written. Returns whether
// the file had other names (hard links), which keep the old content.
bool WriteSolidFile(const CPropellerSolid& solid, const std::string& path, SolidFileFormat format,
                    double tolerance);

// The file's bytes. The kernel writes STEP only to a path: it writes it to a
// file in memory that no folder names (memfd), so nothing is left on disk.
std::string SolidFileBytes(const CPropellerSolid& solid, SolidFileFormat format, double tolerance);

// The mesh as a binary STL: an 80-byte header, the triangle count, then
// each triangle's unit normal and corners as little-endian floats. The
// normal is that of the corners as written, so that a reader that checks it
// against them finds it right even on the thinnest triangle.
std::string BinaryStl(const SolidMesh& mesh);
