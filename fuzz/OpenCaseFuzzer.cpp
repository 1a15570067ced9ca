// libFuzzer entry: opens a case file from arbitrary bytes. A finding is a
// crash, a sanitizer report, a hang, an exception other than a case file's
// refusal, or an opened case whose bytes do not come back as they were read.
#include "fuzz/OpenCaseFromBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto fault = FaultIn(bytes, OpenCaseFromBytes(bytes))) {
        std::fprintf(stderr, "finding: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
