// libFuzzer entry for one file reader (TAVRA_FUZZ_READER names it, as
// fuzz/ReadFromBytes.h does): a finding is a crash, a sanitizer report, a
// hang, or a fault FaultInReading names.
#include "fuzz/ReadFromBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The files live in a folder of this process's own, on a memory file system
// where there is one, removed at the end of the run.
struct ReaderFolder {
    std::filesystem::path path = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                 "/tavra-fuzz-" TAVRA_FUZZ_READER "-" + std::to_string(::getpid());
    ReaderFolder() { std::filesystem::create_directories(path); }
    ~ReaderFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ReaderFolder(const ReaderFolder&) = delete;
    ReaderFolder& operator=(const ReaderFolder&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ReaderFolder folder;
    static const FileReader reader = FindFileReader(TAVRA_FUZZ_READER)->reader;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto fault = FaultInReading(reader, bytes, folder.path)) {
        std::fprintf(stderr, "finding: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
