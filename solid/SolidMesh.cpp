#include "solidplan/SolidMesh.h"

#include "solid/PropellerSolid.h"

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

SolidMesh MeshOfSolid(const CPropellerSolid& solid, double tolerance)
{
    solid.Tessellate(tolerance);
    SolidMesh mesh;
    for (TopExp_Explorer explorer(solid.Shape(), TopAbs_FACE); explorer.More(); explorer.Next()) {
        const TopoDS_Face& face = TopoDS::Face(explorer.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
        if (triangulation.IsNull())
            continue;
        if (!triangulation->HasNormals())
            triangulation->ComputeNormals();  // from the triangles' winding
        const gp_Trsf& place = location.Transformation();
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        const auto base = static_cast<std::uint32_t>(mesh.VertexCount());
        for (int i = 1; i <= triangulation->NbNodes(); ++i) {
            const gp_Pnt p = triangulation->Node(i).Transformed(place);
            gp_Dir n = triangulation->Normal(i).Transformed(place);
            if (reversed)
                n.Reverse();
            for (double value : {p.X(), p.Y(), p.Z()})
                mesh.positions.push_back(static_cast<float>(value));
            for (double value : {n.X(), n.Y(), n.Z()})
                mesh.normals.push_back(static_cast<float>(value));
        }
        for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
            int a = 0, b = 0, c = 0;
            triangulation->Triangle(i).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
            for (int index : {a, b, c})
                mesh.triangles.push_back(base + static_cast<std::uint32_t>(index - 1));
        }
    }
    return mesh;
}
