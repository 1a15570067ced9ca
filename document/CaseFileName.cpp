#include "document/CaseFileName.h"

#include "document/TavrinDoc.h"

std::string ProposedCaseFileName(const CTavrinDoc& document)
{
    if (!document.GetPathName().empty())
        return document.GetPathName();
    std::string name = document.GetTitle();
    const std::size_t bad = name.find_first_of(" #%;/\\");
    if (bad != std::string::npos)
        name.resize(bad);
    return name + std::string(kCaseFileExtension);
}
