#include "fuzz/ReadFromBytes.h"

#include "tests/support/TempDir.h"
#include "tests/support/ValidationDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// gtest names a reader by its name instead of dumping its bytes.
void PrintTo(const FileReaderInfo& reader, std::ostream* out) { *out << reader.name; }

namespace {

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "README.md")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void ExpectNoFaultIn(const FileReaderInfo& reader, const std::vector<fs::path>& files)
{
    TempDir dir;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(FaultInReading(reader.reader, Bytes(file), dir.Path()).value_or("none"), "none");
    }
}

class FileReaderRoad : public testing::TestWithParam<FileReaderInfo> {};

}  // namespace

// The fuzz targets' road in the suite (and so under the sanitize build's
// sanitizers too): every seed of ours, and every former finding, is read or
// refused without a fault.
TEST_P(FileReaderRoad, SeedsAndFormerFindingsReadOrAreRefusedWithoutAFault)
{
    const std::string name(GetParam().name);
    const std::vector<fs::path> seeds = FilesIn(fs::path(TAVRA_FUZZ_SEEDS_DIR) / name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << name;
    ExpectNoFaultIn(GetParam(), seeds);
    ExpectNoFaultIn(GetParam(), FilesIn(fs::path(TAVRA_FUZZ_FINDINGS_DIR) / name));
}

// The wind-tunnel files seed the fuzzers too: each reads without a fault by
// the reader of its kind.
TEST(FileReaderRoads, ValidationFilesReadWithoutAFault)
{
    const std::optional<fs::path> validation = ValidationDir();
    if (!validation)
        GTEST_SKIP() << "the wind-tunnel data is not there";
    for (const fs::path& file : FilesIn(*validation)) {
        const std::string name = file.filename().string();
        const FileReader reader = file.parent_path().parent_path().filename() == "polars" ? FileReader::polar
                                  : name.ends_with("_geom.txt") || name.ends_with(".PE0")  ? FileReader::geometry
                                                                                           : FileReader::measured;
        ExpectNoFaultIn(FileReaders()[static_cast<std::size_t>(reader)], {file});
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FileReaderRoad, testing::ValuesIn(FileReaders().begin(), FileReaders().end()),
                         [](const testing::TestParamInfo<FileReaderInfo>& reader) { return std::string(reader.param.name); });
