#include "solid/SolidFiles.h"

#include "document/AtomicFile.h"
#include "document/File.h"
#include "document/FileException.h"
#include "solid/PropellerSolid.h"
#include "solid/SolidError.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TopoDS_Shape.hxx>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

std::optional<SolidFileFormat> SolidFileFormatFor(std::string_view path)
{
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.')
        return std::nullopt;
    std::string extension;
    for (char c : path.substr(dot + 1))
        extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "stl")
        return SolidFileFormat::stl;
    if (extension == "step" || extension == "stp")
        return SolidFileFormat::step;
    return std::nullopt;
}

namespace {

// A file of its own next to the target, for the kernel's writers (they write
// only to a path); removed again when it goes.
class CKernelOutput {
public:
    explicit CKernelOutput(const std::string& target)
    {
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        std::vector<char> pattern(folder.begin(), folder.end());
        const std::string tail = "." + name + ".kernel-XXXXXX";
        pattern.insert(pattern.end(), tail.begin(), tail.end());
        pattern.push_back('\0');
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            CFileException::ThrowErrno(target, errno);
        ::close(fd);
        m_path = pattern.data();
    }
    ~CKernelOutput() { ::unlink(m_path.c_str()); }
    CKernelOutput(const CKernelOutput&) = delete;
    CKernelOutput& operator=(const CKernelOutput&) = delete;

    const std::string& Path() const { return m_path; }

    std::string Bytes() const
    {
        CFile file(m_path, CFile::readOnly);
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(file.Length()));
        char buffer[1 << 16];
        while (const std::size_t n = file.Read(buffer, sizeof buffer))
            bytes.append(buffer, n);
        return bytes;
    }

private:
    std::string m_path;
};

void WriteStl(const CPropellerSolid& solid, const std::string& path, double tolerance)
{
    solid.Tessellate(tolerance);
    StlAPI_Writer writer;
    writer.ASCIIMode() = Standard_False;
    if (!writer.Write(solid.Shape(), path.c_str()))
        throw CSolidModelError("The STL could not be written from the model's mesh.");
}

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

void WriteSolidFile(const CPropellerSolid& solid, const std::string& path, SolidFileFormat format,
                    double tolerance)
{
    if (!(tolerance > 0.0))
        throw CSolidModelError("The mesh tolerance must be above 0 mm.");
    std::string bytes;
    {
        const CKernelOutput output(path);
        if (format == SolidFileFormat::stl)
            WriteStl(solid, output.Path(), tolerance);
        else
            WriteStep(solid, output.Path());
        bytes = output.Bytes();
    }
    WriteFileAtomically(path, bytes);
}
