// libFuzzer entry: opens a case file from arbitrary bytes, in memory and
// from a path (a regular file, a link to it, a FIFO). A finding is a crash, a
// sanitizer report, a hang, an exception other than a case file's refusal,
// an opened case whose bytes do not come back as they were read, or a path
// that opens otherwise than the bytes do (or a FIFO that is not refused).
#include "fuzz/OpenCaseFromBytes.h"
#include "fuzz/OpenCaseFromPath.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The path road's files live in a folder of this process's own, on a memory
// file system where there is one, removed at the end of the run.
struct PathRoadFolder {
    std::string folder = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                         "/tavra-fuzz-" + std::to_string(::getpid());
    std::unique_ptr<CPathRoad> road;

    PathRoadFolder()
    {
        std::filesystem::create_directories(folder);
        road = std::make_unique<CPathRoad>(folder);
    }
    ~PathRoadFolder()
    {
        road.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    PathRoadFolder(const PathRoadFolder&) = delete;
    PathRoadFolder& operator=(const PathRoadFolder&) = delete;
};

CPathRoad& PathRoad()
{
    static PathRoadFolder made;
    return *made.road;
}

[[noreturn]] void Finding(const std::string& fault)
{
    std::fprintf(stderr, "finding: %s\n", fault.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CaseBytesOutcome outcome = OpenCaseFromBytes(bytes);
    if (const auto fault = FaultIn(bytes, outcome))
        Finding(*fault);
    if (const auto fault = PathRoad().FaultIn(bytes, outcome))
        Finding(*fault);
    return 0;
}
