// Writes the fuzzer's seed corpus (SeedCorpus.h) into the folder given as the
// only argument, one .tvr file per seed.
#include "fuzz/SeedCorpus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: tavra_fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    for (const CaseFileSeed& seed : SeedCorpus()) {
        const std::filesystem::path file = folder / (seed.name + ".tvr");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
