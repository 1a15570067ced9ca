#include "tests/solid/SolidProbe.h"

#include "solid/PropellerSolid.h"
#include "solidplan/SolidMesh.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct CutPoint {
    double y;
    double z;
};

}  // namespace

namespace {

// The angle (deg) against +y of the chord line of a section's points: its
// leading edge and trailing edge are the two points farthest apart, the one
// towards leadingSide (+1: +y) the leading edge; the trailing edge is then
// taken as the middle of the points close to it (the ends of a blunt one),
// the leading edge as the point farthest from that.
double Longest(const std::vector<CutPoint>& points)
{
    double longest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            longest = std::max(longest, std::hypot(points[i].y - points[j].y,
                                                   points[i].z - points[j].z));
    return longest;
}

double ChordLineAngle(const std::vector<CutPoint>& points, double leadingSide)
{
    std::size_t a = 0, b = 0;
    double longest = -1.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double d = std::hypot(points[i].y - points[j].y, points[i].z - points[j].z);
            if (d > longest) {
                longest = d;
                a = i;
                b = j;
            }
        }
    const CutPoint& trailingEnd = (points[a].y - points[b].y) * leadingSide > 0.0 ? points[b]
                                                                                  : points[a];
    CutPoint tail{0.0, 0.0};
    int near = 0;
    for (const CutPoint& p : points)
        if (std::hypot(p.y - trailingEnd.y, p.z - trailingEnd.z) < 0.02 * longest) {
            tail.y += p.y;
            tail.z += p.z;
            ++near;
        }
    tail = {tail.y / near, tail.z / near};
    CutPoint lead = tail;
    double farthest = -1.0;
    for (const CutPoint& p : points)
        if (std::hypot(p.y - tail.y, p.z - tail.z) > farthest) {
            farthest = std::hypot(p.y - tail.y, p.z - tail.z);
            lead = p;
        }
    return std::atan2(lead.z - tail.z, (lead.y - tail.y) * leadingSide) * 180.0 /
           std::numbers::pi;
}

}  // namespace

std::optional<MeasuredChord> MeasuredChordLine(const TopoDS_Shape& shape, double radius,
                                             double window, double leadingSide)
{
    // A face only as large as the window: the kernel then cuts only the faces
    // near it, not every blade of the propeller.
    const TopoDS_Face window2d =
        BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(radius, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), -window,
                                window, -window, window)
            .Face();
    BRepAlgoAPI_Section section(shape, window2d);
    if (!section.IsDone())
        return std::nullopt;
    // The cut's loops, each sampled; the first blade's section is the loop
    // around its reference line, others belong to neighbouring blades.
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
    for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next())
        edges->Append(e.Current());
    Handle(TopTools_HSequenceOfShape) wires;
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, 1e-4, Standard_False, wires);
    std::vector<CutPoint> points;
    double nearest = 0.0;
    for (int w = 1; w <= wires->Length(); ++w) {
        std::vector<CutPoint> loop;
        for (TopExp_Explorer e(wires->Value(w), TopAbs_EDGE); e.More(); e.Next()) {
            const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
            constexpr int kSamples = 400;
            for (int i = 0; i <= kSamples; ++i) {
                const double t = curve.FirstParameter() +
                                 (curve.LastParameter() - curve.FirstParameter()) * i / kSamples;
                const gp_Pnt p = curve.Value(t);
                loop.push_back({p.Y(), p.Z()});
            }
        }
        if (loop.empty())
            continue;
        CutPoint centre{0.0, 0.0};
        for (const CutPoint& p : loop) {
            centre.y += p.y / static_cast<double>(loop.size());
            centre.z += p.z / static_cast<double>(loop.size());
        }
        const double distance = std::hypot(centre.y, centre.z);
        if (points.empty() || distance < nearest) {
            points = loop;
            nearest = distance;
        }
    }
    if (points.size() < 10)
        return std::nullopt;
    return MeasuredChord{ChordLineAngle(points, leadingSide), Longest(points)};
}

double OutlineChordLineAngle(const std::vector<SectionPoint>& outline)
{
    // As the section lies at a blade angle of 0: the leading edge towards +y.
    std::vector<CutPoint> points;
    for (const SectionPoint& p : outline)
        points.push_back({-p.x, p.y});
    return ChordLineAngle(points, 1.0);
}

AxialExtent AxialExtentOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // From the surfaces themselves, not a triangulation or the tolerances.
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return {zMin, zMax};
}

double MeshDiameter(const CPropellerSolid& solid, double tolerance)
{
    const SolidMesh mesh = MeshOfSolid(solid, tolerance);
    double largest = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3)
        largest = std::max(largest, std::hypot(static_cast<double>(mesh.positions[i]),
                                               static_cast<double>(mesh.positions[i + 1])));
    return 2.0 * largest;
}

StepReadBack ReadStepBack(const std::string& path)
{
    StepReadBack result;
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return result;
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
        ++result.solids;
    result.valid = !shape.IsNull() && BRepCheck_Analyzer(shape).IsValid();
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    result.volume = properties.Mass();
    return result;
}
