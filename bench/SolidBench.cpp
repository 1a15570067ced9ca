// The solid model: a 3-blade 250 mm propeller, made, meshed at the default
// tolerance and written as STL (the whole export), and each step alone.
#include "document/TavrinDoc.h"
#include "solidplan/BladeDescription.h"
#include "solid/PropellerSolid.h"
#include "solid/SolidFiles.h"
#include "solidplan/SolidMesh.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

BladeDescription ThreeBlade250(unsigned& blades)
{
    CTavrinDoc document;
    document.m_case.m_diameter = 0.25;
    document.m_case.m_numBlades = 3;
    document.Recompute();
    blades = document.m_case.m_numBlades;
    return DesignedBlade(document);
}

void BM_SolidBuild(benchmark::State& state)
{
    unsigned blades = 0;
    const BladeDescription blade = ThreeBlade250(blades);
    for (auto _ : state) {
        CPropellerSolid solid = BuildPropellerSolid(blade, blades, SolidOptions{});
        benchmark::DoNotOptimize(solid);
    }
}
BENCHMARK(BM_SolidBuild)->Unit(benchmark::kMillisecond);

void BM_SolidMesh(benchmark::State& state)
{
    unsigned blades = 0;
    const BladeDescription blade = ThreeBlade250(blades);
    for (auto _ : state) {
        state.PauseTiming();
        CPropellerSolid solid = BuildPropellerSolid(blade, blades, SolidOptions{});
        state.ResumeTiming();
        SolidMesh mesh = MeshOfSolid(solid, kDefaultMeshTolerance);
        state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
    }
}
BENCHMARK(BM_SolidMesh)->Unit(benchmark::kMillisecond);

// Everything `tavra-cli solid -o prop.stl` does after reading the case.
void BM_SolidToStl(benchmark::State& state)
{
    unsigned blades = 0;
    const BladeDescription blade = ThreeBlade250(blades);
    const std::string path = "/tmp/tavra-bench-" + std::to_string(::getpid()) + ".stl";
    for (auto _ : state) {
        CPropellerSolid solid = BuildPropellerSolid(blade, blades, SolidOptions{});
        WriteSolidFile(solid, path, SolidFileFormat::stl, kDefaultMeshTolerance);
    }
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        state.counters["stl_bytes"] = static_cast<double>(std::ftell(file));
        std::fclose(file);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SolidToStl)->Unit(benchmark::kMillisecond);

}  // namespace
