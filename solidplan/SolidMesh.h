#pragma once

#include <cstdint>
#include <vector>

// The triangles of a solid's tessellation, the same the STL holds: three
// floats (x, y, z in mm) a vertex, three vertex indices a triangle, counter-
// clockwise seen from outside. Vertices are not shared between faces.
struct SolidMesh {
    std::vector<float> positions;
    std::vector<float> normals;  // a unit normal a vertex, of its face's surface
    std::vector<std::uint32_t> triangles;

    std::size_t VertexCount() const { return positions.size() / 3; }
    std::size_t TriangleCount() const { return triangles.size() / 3; }
};
