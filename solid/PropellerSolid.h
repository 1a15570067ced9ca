#pragma once

#include "solidplan/BladeDescription.h"
#include "solidplan/SolidMesh.h"
#include "solidplan/SolidOptions.h"

#include <memory>
#include <vector>

class TopoDS_Shape;

// The whole propeller as one closed solid, in mm: the axis is z, the flight
// direction +z, the hub centred on z = 0 and the first blade along +x.
class CPropellerSolid {
public:
    explicit CPropellerSolid(const TopoDS_Shape& shape);
    ~CPropellerSolid();
    CPropellerSolid(CPropellerSolid&&) noexcept;
    CPropellerSolid& operator=(CPropellerSolid&&) noexcept;

    const TopoDS_Shape& Shape() const { return *m_shape; }
    double Volume() const;  // mm^3

    // Gives the shape's faces a triangulation within tolerance (mm) of the
    // surface, the one every mesh and STL of it is made from; a second call
    // with the same tolerance keeps it.
    void Tessellate(double tolerance) const;

private:
    std::unique_ptr<TopoDS_Shape> m_shape;
    mutable double m_tolerance = 0.0;
};

// The hub a propeller of the blade is built with: HubSizeFor's, and without a
// hub thickness given, at least as thick as the blade reaches ahead of and
// behind the hub's middle plane, with a clearance, so that no blade stands
// outside the hub's faces. Throws CSolidModelError as BuildPropellerSolid does.
HubSize BladeHub(const BladeDescription& blade, const SolidOptions& options);

// One section the blade is lofted through, in the plane at its radius.
struct LoftSection {
    double radius = 0.0;          // mm
    double chord = 0.0;           // mm
    double bladeAngle = 0.0;      // deg
    double thicknessRatio = 0.0;  // of the chord (NACA sections)
};

// The blade's sections: from its start a little inside the hub's rim (the
// stations' values interpolated there, the first station's below it), each
// station outside it, to the tip radius and 1 mm beyond, where the loft is
// trimmed. The thickness tapers linearly from the start to the tip, and is
// at least the options' least thickness (NACA sections). Throws
// CSolidModelError as BuildPropellerSolid does.
std::vector<LoftSection> BladeLoftSections(const BladeDescription& blade,
                                           const SolidOptions& options);

// The propeller of blades blades of the given blade, with the options' hub
// and sections: the blade lofted smoothly through its stations' sections
// (each in the plane at its radius, square to the blade's reference line,
// chord and blade angle as the station gives them), starting inside the hub
// and trimmed at the tip radius; the blades fused with the hub into one
// solid. Throws CSolidModelError, naming the value, when a size cannot make
// a propeller or the kernel cannot make a valid single solid of it.
CPropellerSolid BuildPropellerSolid(const BladeDescription& blade, unsigned blades,
                                    const SolidOptions& options);

// Tessellates the solid within tolerance (mm) and returns the mesh.
SolidMesh MeshOfSolid(const CPropellerSolid& solid, double tolerance);
