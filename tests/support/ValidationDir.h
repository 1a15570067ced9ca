#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The folder of the wind-tunnel validation data (not part of the project):
// TAVRA_VALIDATION_DIR from the environment when set, else shared/validation
// beside the source tree or beside its parent (a worktree under wt/). Empty
// when there is none; tests then skip.
std::optional<std::filesystem::path> ValidationDir();

// The message a test skips with when the folder is absent.
inline constexpr const char* kNoValidationData =
    "the validation data (../shared/validation beside the source tree, or TAVRA_VALIDATION_DIR) "
    "is absent";

// The files of a folder of it, sorted by name: for example the polars of one
// section, "polars/naca4412_Ncrit=6".
std::vector<std::filesystem::path> SortedFilesIn(const std::filesystem::path& folder);
