#include "solid/PropellerSolid.h"

#include "numerics/Constants.h"
#include "sections/SectionOutline.h"
#include "solid/KernelMessages.h"
#include "solidplan/SolidError.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

CPropellerSolid::CPropellerSolid(const TopoDS_Shape& shape)
    : m_shape(std::make_unique<TopoDS_Shape>(shape))
{
}
CPropellerSolid::~CPropellerSolid() = default;
CPropellerSolid::CPropellerSolid(CPropellerSolid&&) noexcept = default;
CPropellerSolid& CPropellerSolid::operator=(CPropellerSolid&&) noexcept = default;

double CPropellerSolid::Volume() const
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(*m_shape, properties);
    return properties.Mass();
}

void CPropellerSolid::Tessellate(double tolerance) const
{
    if (m_tolerance == tolerance)
        return;
    BRepTools::Clean(*m_shape);
    // The angle keeps the round leading edges and the hub round at a coarse
    // tolerance too.
    BRepMesh_IncrementalMesh mesh(*m_shape, tolerance, Standard_False, 0.35, Standard_True);
    if (!mesh.IsDone())
        throw CSolidModelError("The solid could not be meshed at a tolerance of " +
                               fmt::format("{:g}", tolerance) + " mm.");
    m_tolerance = tolerance;
}

namespace {

// The degrees times pi over 180, rounded twice as the files made so far were
// made: kRadiansPerDegree differs in the last bit for some angles, and the
// kernel's mesh of the same solid then comes out with other triangles.
double BladeAngleInRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

// How far the blade is lofted beyond the tip before the tip is trimmed to the
// tip radius, mm: the trimmed tip is a face on the cylinder of that radius.
constexpr double kTipOvershoot = 1.0;
// A station this close (mm) to the blade's start inside the hub is left out:
// two sections so close would only make the loft wave.
constexpr double kMinSectionGap = 0.5;
// The smallest chord a section is built with, as a share of the blade's
// widest.
constexpr double kMinChordShare = 0.05;
// A gap of the trailing edge (in chords) below this is taken as closed.
constexpr double kClosedTrailingEdge = 1e-6;
// The loft between two sections may reach a little further along the axis
// than either (its surface is smooth through them, not ruled); the hub's
// faces stand this far beyond the furthest section, relatively and in mm, so
// that the propeller rests on a hub face, never on a blade.
constexpr double kLoftBulge = 1.02;
constexpr double kHubFaceClearance = 0.2;

// The greatest thickness of an outline, in chords: at each point of the
// upper side (trailing edge to leading edge, as a coordinates file runs), the
// lower side's height at the same chord point, linear between its points.
double OutlineThickness(const std::vector<SectionPoint>& outline)
{
    std::size_t nose = 0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (outline[i].x < outline[nose].x)
            nose = i;
    double thickest = 0.0;
    for (std::size_t u = 0; u <= nose; ++u)
        for (std::size_t l = nose; l + 1 < outline.size(); ++l) {
            const SectionPoint& a = outline[l];
            const SectionPoint& b = outline[l + 1];
            const double x = outline[u].x;
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || a.x == b.x)
                continue;
            const double lower = a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
            thickest = std::max(thickest, outline[u].y - lower);
        }
    return thickest;
}

std::string Mm(double value) { return fmt::format("{:.6g} mm", value); }

[[noreturn]] void Refuse(const std::string& message) { throw CSolidModelError(message); }

// What to change when the kernel cannot make a propeller the inputs allow:
// sections close together along a twisted blade, and many blades crowding
// the hub, are what it fails on.
constexpr const char* kWhatToChange =
    " Make it with a coarser station spacing (fewer stations), fewer blades or another section.";

// The station's chord and blade angle at radius r: linear between stations,
// the end stations' values beyond them.
BladeStationShape StationAt(const std::vector<BladeStationShape>& stations, double r)
{
    if (r <= stations.front().radius)
        return {r, stations.front().chord, stations.front().bladeAngle};
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const BladeStationShape& a = stations[i - 1];
        const BladeStationShape& b = stations[i];
        if (r <= b.radius) {
            const double w = (r - a.radius) / (b.radius - a.radius);
            return {r, a.chord + w * (b.chord - a.chord),
                    a.bladeAngle + w * (b.bladeAngle - a.bladeAngle)};
        }
    }
    return {r, stations.back().chord, stations.back().bladeAngle};
}

void CheckBlade(const BladeDescription& blade, unsigned blades)
{
    if (blades == 0)
        Refuse("A propeller needs at least one blade.");
    if (!(std::isfinite(blade.tipRadius) && blade.tipRadius > 0.0))
        Refuse("The tip radius must be a number above 0 mm, not " + Mm(blade.tipRadius) + ".");
    if (blade.stations.empty())
        Refuse("The blade has no stations.");
    double previous = 0.0;
    for (std::size_t i = 0; i < blade.stations.size(); ++i) {
        const BladeStationShape& s = blade.stations[i];
        const std::string station = "Station " + std::to_string(i + 1);
        if (!(std::isfinite(s.radius) && std::isfinite(s.chord) && std::isfinite(s.bladeAngle)))
            Refuse(station + " holds a value that is not a number.");
        if (!(s.radius > previous) || s.radius > blade.tipRadius)
            Refuse(station + " lies at " + Mm(s.radius) +
                   ": the stations must lie outwards from the axis to the tip radius, " +
                   Mm(blade.tipRadius) + ".");
        if (!(s.chord >= 0.0))
            Refuse(station + " has a chord of " + Mm(s.chord) + "; a chord cannot be negative.");
        if (!(std::fabs(s.bladeAngle) < 89.0))
            Refuse(station + " has a blade angle of " + fmt::format("{:.6g}", s.bladeAngle) +
                   " deg; the solid needs one within 89 deg of the plane of rotation.");
        previous = s.radius;
    }
}

void CheckHub(const HubSize& hub, double tipRadius)
{
    const auto positive = [](const char* what, double value) {
        if (!(std::isfinite(value) && value > 0.0))
            Refuse(std::string(what) + " must be above 0 mm, not " + Mm(value) + ".");
    };
    positive("The hub diameter", hub.diameter);
    positive("The hub thickness", hub.thickness);
    positive("The shaft hole's diameter", hub.shaft);
    if (!(hub.shaft < hub.diameter))
        Refuse("The shaft hole (" + Mm(hub.shaft) + ") must be smaller than the hub (" +
               Mm(hub.diameter) + ").");
    if (!(hub.diameter < 2.0 * tipRadius))
        Refuse("The hub (" + Mm(hub.diameter) + ") must be smaller than the propeller's diameter (" +
               Mm(2.0 * tipRadius) + ").");
}

}  // namespace

std::vector<LoftSection> BladeLoftSections(const BladeDescription& blade, const SolidOptions& options)
{
    CheckBlade(blade, 1);
    const HubSize hub = HubSizeFor(options, 2.0 * blade.tipRadius);
    CheckHub(hub, blade.tipRadius);
    const ThicknessTaper thickness = ThicknessOf(options);
    for (double ratio : {thickness.root, thickness.tip})
        if (!(ratio > 0.0 && ratio <= 0.5))
            Refuse("A thickness ratio must be above 0 and at most 0.5 (50 %), not " +
                   fmt::format("{:.6g}", ratio) + ".");

    const double start = BladeLoftStart(hub);
    std::vector<BladeStationShape> stations{StationAt(blade.stations, start)};
    for (const BladeStationShape& s : blade.stations)
        if (s.radius >= start + kMinSectionGap)
            stations.push_back(s);
    if (stations.back().radius < blade.tipRadius - kMinSectionGap)
        stations.push_back(StationAt(blade.stations, blade.tipRadius));
    BladeStationShape beyond = stations.back();
    beyond.radius = blade.tipRadius + kTipOvershoot;
    stations.push_back(beyond);

    // A blade that ends in a point (the optimum blade's tip chord is 0) is
    // built with a small chord there instead, so that it closes round.
    double widest = 0.0;
    for (const BladeStationShape& s : stations)
        widest = std::max(widest, s.chord);
    if (!(widest > 0.0))
        Refuse("The blade has no chord at any station.");
    for (BladeStationShape& s : stations)
        s.chord = std::max(s.chord, kMinChordShare * widest);

    if (!(std::isfinite(options.minThickness) && options.minThickness >= 0.0))
        Refuse("The least thickness must be 0 mm or more, not " + Mm(options.minThickness) + ".");
    const bool naca = std::holds_alternative<NacaFourDigit>(options.section);
    const double ownRatio = naca ? 0.0 : OutlineThickness(SectionOutline(options.section, 0.0));
    std::vector<LoftSection> sections;
    const double from = options.taperFrom.value_or(start);
    if (!(std::isfinite(from) && from >= 0.0 && from < blade.tipRadius))
        Refuse("The thickness cannot taper from " + Mm(from) + ": it must be 0 mm or more and "
               "inside the tip radius, " + Mm(blade.tipRadius) + ".");
    for (const BladeStationShape& s : stations) {
        const double ratio = LoftThicknessRatio(options, start, blade.tipRadius, s.radius, s.chord);
        if (naca && ratio > 0.5)
            Refuse("At " + Mm(s.radius) + " from the axis the chord of " + Mm(s.chord) +
                   " cannot be " + Mm(options.minThickness) +
                   " thick: a section is at most half its chord thick. A wider blade there "
                   "(the buildable optimum widens it) or a smaller least thickness can be "
                   "made.");
        if (!naca && s.chord * ownRatio < options.minThickness)
            Refuse("At " + Mm(s.radius) + " from the axis the section of the file is " +
                   Mm(s.chord * ownRatio) + " thick, less than the least thickness of " +
                   Mm(options.minThickness) + ": a thicker section or a wider blade can be made.");
        sections.push_back({s.radius, s.chord, s.bladeAngle, ratio});
    }
    return sections;
}

HubSize BladeHub(const BladeDescription& blade, const SolidOptions& options)
{
    HubSize hub = HubSizeFor(options, 2.0 * blade.tipRadius);
    if (options.hubThickness)
        return hub;
    // Where each section reaches along the axis: its outline turned to the
    // blade angle about the stacking point, as SectionWire builds it.
    double reach = 0.0;
    for (const LoftSection& s : BladeLoftSections(blade, options)) {
        const double angle = BladeAngleInRadians(s.bladeAngle);
        for (const SectionPoint& p : SectionOutline(options.section, s.thicknessRatio)) {
            const double along = (p.x - options.chordFractionAhead) * s.chord;
            const double across = p.y * s.chord;
            reach = std::max(reach, std::fabs(-along * std::sin(angle) + across * std::cos(angle)));
        }
    }
    hub.thickness = std::max(hub.thickness, 2.0 * (reach * kLoftBulge + kHubFaceClearance));
    return hub;
}

namespace {

// The same parameters for every section, so that their B-splines have the
// same knots and the loft matches them point by point: the outline's
// chord-length parameters at the hub.
std::vector<double> OutlineParameters(const std::vector<SectionPoint>& outline)
{
    std::vector<double> parameters{0.0};
    for (std::size_t i = 1; i < outline.size(); ++i)
        parameters.push_back(parameters.back() + std::hypot(outline[i].x - outline[i - 1].x,
                                                            outline[i].y - outline[i - 1].y));
    for (double& p : parameters)
        p /= parameters.back();
    return parameters;
}

// One section in its plane x = radius: the chord turned to the blade angle
// about the stacking point, the leading edge ahead (+y, the way a right-hand
// blade along +x turns) and forward (+z).
TopoDS_Wire SectionWire(const LoftSection& station, const std::vector<SectionPoint>& outline,
                        const std::vector<double>& parameters, double fractionAhead)
{
    const double angle = BladeAngleInRadians(station.bladeAngle);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const int count = static_cast<int>(outline.size());
    const SectionPoint& first = outline.front();
    const SectionPoint& last = outline.back();
    const bool closed = std::hypot(first.x - last.x, first.y - last.y) < kClosedTrailingEdge;

    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count);
    Handle(TColStd_HArray1OfReal) knots = new TColStd_HArray1OfReal(1, count);
    for (int i = 0; i < count; ++i) {
        const SectionPoint& p = outline[static_cast<std::size_t>(i)];
        const double along = (p.x - fractionAhead) * station.chord;
        const double across = p.y * station.chord;
        points->SetValue(i + 1, gp_Pnt(station.radius, -along * cosine - across * sine,
                                       -along * sine + across * cosine));
        knots->SetValue(i + 1, parameters[static_cast<std::size_t>(i)]);
    }
    if (closed)
        points->SetValue(count, points->Value(1));
    GeomAPI_Interpolate interpolate(points, knots, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone())
        Refuse("The section at " + Mm(station.radius) + " could not be drawn through its points.");
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(interpolate.Curve()).Edge());
    if (!closed)
        wire.Add(BRepBuilderAPI_MakeEdge(points->Value(count), points->Value(1)).Edge());
    return wire.Wire();
}

int CountSolids(const TopoDS_Shape& shape)
{
    int count = 0;
    for (TopExp_Explorer explorer(shape, TopAbs_SOLID); explorer.More(); explorer.Next())
        ++count;
    return count;
}

TopoDS_Shape OneBlade(const BladeDescription& blade, const HubSize& hub, const SolidOptions& options)
{
    if (!(options.chordFractionAhead >= 0.0 && options.chordFractionAhead <= 1.0))
        Refuse("The part of the chord ahead of the reference line must be 0 to 1.");
    const std::vector<LoftSection> sections = BladeLoftSections(blade, options);
    const std::vector<double> parameters =
        OutlineParameters(SectionOutline(options.section, sections.front().thicknessRatio));

    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False, 1e-6);
    loft.CheckCompatibility(Standard_False);
    for (const LoftSection& s : sections)
        loft.AddWire(SectionWire(s, SectionOutline(options.section, s.thicknessRatio), parameters,
                                 options.chordFractionAhead));
    loft.Build();
    if (!loft.IsDone())
        Refuse("The blade could not be lofted through its sections." + std::string(kWhatToChange));

    // Trim to the tip radius: the cylinder is long enough for any section.
    double reach = hub.thickness;
    for (const LoftSection& s : sections)
        reach = std::max(reach, s.chord);
    const TopoDS_Shape disc = BRepPrimAPI_MakeCylinder(
        gp_Ax2(gp_Pnt(0.0, 0.0, -2.0 * reach), gp_Dir(0.0, 0.0, 1.0)), blade.tipRadius, 4.0 * reach);
    BRepAlgoAPI_Common trimmed(loft.Shape(), disc);
    if (!trimmed.IsDone() || CountSolids(trimmed.Shape()) != 1)
        Refuse("The blade's tip could not be trimmed to the tip radius, " + Mm(blade.tipRadius) +
               ".");
    return trimmed.Shape();
}

TopoDS_Shape HubWithShaftHole(const HubSize& hub)
{
    const gp_Dir axis(0.0, 0.0, 1.0);
    const TopoDS_Shape body = BRepPrimAPI_MakeCylinder(
        gp_Ax2(gp_Pnt(0.0, 0.0, -0.5 * hub.thickness), axis), 0.5 * hub.diameter, hub.thickness);
    const TopoDS_Shape hole = BRepPrimAPI_MakeCylinder(
        gp_Ax2(gp_Pnt(0.0, 0.0, -hub.thickness), axis), 0.5 * hub.shaft, 2.0 * hub.thickness);
    BRepAlgoAPI_Cut cut(body, hole);
    if (!cut.IsDone())
        Refuse("The shaft hole could not be cut through the hub.");
    return cut.Shape();
}

}  // namespace

CPropellerSolid BuildPropellerSolid(const BladeDescription& blade, unsigned blades,
                                    const SolidOptions& options)
{
    KeepKernelQuiet();
    CheckBlade(blade, blades);
    const HubSize hub = BladeHub(blade, options);
    CheckHub(hub, blade.tipRadius);
    try {
        TopoDS_Shape first = OneBlade(blade, hub, options);
        if (options.rotation == BladeRotation::left) {
            gp_Trsf mirror;
            mirror.SetMirror(gp_Ax2(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0)));
            first = BRepBuilderAPI_Transform(first, mirror, Standard_True).Shape();
        }
        TopTools_ListOfShape arguments;
        arguments.Append(HubWithShaftHole(hub));
        TopTools_ListOfShape tools;
        for (unsigned k = 0; k < blades; ++k) {
            gp_Trsf turn;
            turn.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)),
                             kTwoPi * k / blades);
            tools.Append(BRepBuilderAPI_Transform(first, turn, Standard_True).Shape());
        }
        BRepAlgoAPI_Fuse fuse;
        fuse.SetArguments(arguments);
        fuse.SetTools(tools);
        // In one thread: the kernel's parallel fuse of a few blades spent
        // twice the processor time, most of it waiting on its own locks,
        // and finished no sooner.
        fuse.SetRunParallel(Standard_False);
        fuse.Build();
        if (!fuse.IsDone())
            Refuse("The blades could not be joined to the hub." + std::string(kWhatToChange));
        const TopoDS_Shape propeller = fuse.Shape();
        const int solids = CountSolids(propeller);
        if (solids != 1)
            Refuse("The blades and the hub make " + std::to_string(solids) +
                   " separate solids, not one: the hub must reach the blades.");
        if (!BRepCheck_Analyzer(propeller).IsValid())
            Refuse("The kernel made an invalid solid of this propeller." + std::string(kWhatToChange));
        return CPropellerSolid(propeller);
    } catch (const Standard_Failure& failure) {
        const std::string reason = failure.GetMessageString();
        Refuse("The geometry kernel could not make the propeller" +
               (reason.empty() ? std::string(" (it gave no reason).") : ": " + reason + ".") +
               kWhatToChange);
    }
}
