#include "tests/support/ValidationDir.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

std::optional<std::filesystem::path> ValidationDir()
{
    std::error_code error;
    if (const char* fromEnvironment = std::getenv("TAVRA_VALIDATION_DIR"); fromEnvironment && *fromEnvironment) {
        if (std::filesystem::is_directory(fromEnvironment, error))
            return std::filesystem::path(fromEnvironment);
        return std::nullopt;
    }
    // The main checkout's neighbour, or a worktree's (one folder deeper).
    const std::filesystem::path source = TAVRA_SOURCE_DIR;
    for (const std::filesystem::path& folder :
         {source / ".." / "shared" / "validation", source / ".." / ".." / "shared" / "validation"})
        if (std::filesystem::is_directory(folder, error))
            return folder.lexically_normal();
    return std::nullopt;
}

std::vector<std::filesystem::path> SortedFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
