#pragma once

#include "solidplan/PropellerOrder.h"
#include "solidplan/SolidFileFormat.h"
#include "solidplan/SolidMesh.h"

#include <string>

// The solid model as the CAD kernel makes it (solid/PropellerSolid.h), for
// the front ends. The kernel is Tavra's solid module, loaded the first time
// one of these is called, so that a program that makes no solid never loads
// the kernel. Each throws CSolidModelError, naming the module, when it is
// missing, broken or of another build, and otherwise what the kernel throws:
// CSolidModelError when the propeller cannot be made or put into the file's
// form, CFileException when the file cannot be written.

// The propeller's file written atomically to path; tolerance (mm) is the
// STL's. Returns whether the file had other names (hard links), which keep
// the old content.
bool WritePropellerFile(const PropellerOrder& order, SolidFileFormat format, double tolerance,
                        const std::string& path);

// The propeller's file as bytes (the kernel's STEP writer writes into memory,
// never beside the target).
std::string PropellerFileBytes(const PropellerOrder& order, SolidFileFormat format,
                               double tolerance);

// The propeller's tessellation within tolerance (mm), as its STL holds it.
SolidMesh PropellerMesh(const PropellerOrder& order, double tolerance);
