#include "solid/SolidFiles.h"

#include "io/AtomicFile.h"
#include "io/FileException.h"
#include "solid/PropellerSolid.h"
#include "solid/KernelMessages.h"
#include "solidplan/SolidError.h"
#include "solidplan/SolidMesh.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A file in memory for the kernel's STEP writer, which writes only to a
// path: it has no name in any folder, so no kill leaves it behind, no name
// length limits it and it never fills a disk; the target is the only file
// written to disk, atomically, as by every other writer.
class CKernelOutput {
public:
    CKernelOutput() : m_fd(::memfd_create("tavra-step", MFD_CLOEXEC))
    {
        if (m_fd < 0)
            throw CSolidModelError(std::string("No memory for the STEP file: ") + std::strerror(errno));
    }
    ~CKernelOutput() { ::close(m_fd); }
    CKernelOutput(const CKernelOutput&) = delete;
    CKernelOutput& operator=(const CKernelOutput&) = delete;

    // The path the kernel opens it by.
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

    std::string Bytes() const
    {
        std::string bytes;
        char buffer[1 << 16];
        for (off_t offset = 0;;) {
            const ssize_t n = ::pread(m_fd, buffer, sizeof buffer, offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw CSolidModelError(std::string("The STEP file could not be read back: ") +
                                       std::strerror(errno));
            if (n == 0)
                return bytes;
            bytes.append(buffer, static_cast<std::size_t>(n));
            offset += n;
        }
    }

private:
    int m_fd;
};

void AppendUint32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFFu);
}

void AppendFloat(std::string& bytes, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AppendUint32(bytes, bits);
}

}  // namespace

std::string BinaryStl(const SolidMesh& mesh)
{
    std::string bytes = "Tavra propeller, binary STL, mm";
    bytes.resize(80, ' ');
    AppendUint32(bytes, static_cast<std::uint32_t>(mesh.TriangleCount()));
    bytes.reserve(84 + 50 * mesh.TriangleCount());
    const auto vertex = [&](std::uint32_t index, int axis) {
        return mesh.positions[3 * static_cast<std::size_t>(index) + static_cast<std::size_t>(axis)];
    };
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const std::uint32_t* corner = &mesh.triangles[3 * t];
        // The normal of the vertices as written (floats), as a reader
        // computes it; the surface's own would disagree on slivers.
        double edge[2][3];
        for (int axis = 0; axis < 3; ++axis) {
            const double origin = static_cast<double>(vertex(corner[0], axis));
            edge[0][axis] = static_cast<double>(vertex(corner[1], axis)) - origin;
            edge[1][axis] = static_cast<double>(vertex(corner[2], axis)) - origin;
        }
        double normal[3] = {edge[0][1] * edge[1][2] - edge[0][2] * edge[1][1],
                            edge[0][2] * edge[1][0] - edge[0][0] * edge[1][2],
                            edge[0][0] * edge[1][1] - edge[0][1] * edge[1][0]};
        const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] +
                                        normal[2] * normal[2]);
        for (double& n : normal)
            n = length > 0.0 ? n / length : 0.0;
        for (double n : normal)
            AppendFloat(bytes, static_cast<float>(n));
        for (int k = 0; k < 3; ++k)
            for (int axis = 0; axis < 3; ++axis)
                AppendFloat(bytes, vertex(corner[k], axis));
        bytes += '\0';
        bytes += '\0';
    }
    return bytes;
}

namespace {

void WriteStep(const CPropellerSolid& solid, const std::string& path)
{
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    STEPControl_Writer writer;
    if (writer.Transfer(solid.Shape(), STEPControl_AsIs) != IFSelect_RetDone)
        throw CSolidModelError("The model could not be put into STEP form.");
    if (writer.Write(path.c_str()) != IFSelect_RetDone)
        throw CSolidModelError("The STEP file could not be written from the model.");
}

}  // namespace

std::string SolidFileBytes(const CPropellerSolid& solid, SolidFileFormat format, double tolerance)
{
    if (!(tolerance > 0.0))
        throw CSolidModelError("The mesh tolerance must be above 0 mm.");
    KeepKernelQuiet();
    if (format == SolidFileFormat::stl)
        return BinaryStl(MeshOfSolid(solid, tolerance));
    const CKernelOutput output;
    WriteStep(solid, output.Path());
    return output.Bytes();
}

bool WriteSolidFile(const CPropellerSolid& solid, const std::string& path, SolidFileFormat format,
                    double tolerance)
{
    return WriteFileAtomically(path, SolidFileBytes(solid, format, tolerance));
}
