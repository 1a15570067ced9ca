#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The readers of the files that come from outside (beside the case file),
// each fed arbitrary bytes the way the application and tavra-cli read that
// file, and what they read used as they use it. Shared by the libFuzzer
// targets and the suite's replay of their seeds and former findings.
enum class FileReader {
    geometry,  // a blade geometry (UIUC, .PE0, CSV), then analysed at one point
    polar,     // a section polar (XFOIL, XFLR5), then a blade analysed with it
    measured,  // a wind-tunnel run or static file
    section,   // a coordinates file (Selig), then its outline
    drive,     // a drive file (JSON), then written and read again
};

struct FileReaderInfo {
    FileReader reader;
    std::string_view name;      // as the fuzz targets and the findings' folders name it
    std::string_view fileName;  // what the bytes are written as (a run's name holds its rev/min)
};

std::span<const FileReaderInfo> FileReaders();
const FileReaderInfo* FindFileReader(std::string_view name);

// What is wrong, if anything, with reading the bytes as the reader's file in
// folder and using what it read. Not a fault: the reader's refusal (its
// message naming the file), or a refusal of the analysis or of the outline.
// A fault: any other exception (a solver's own, a standard library's), a
// refusal that does not name the file, or a result that breaks what the
// reader promises (rows not in order, numbers not finite, a drive file that
// does not read back as written).
std::optional<std::string> FaultInReading(FileReader reader, std::string_view bytes,
                                          const std::filesystem::path& folder);
