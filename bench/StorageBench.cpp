#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "storage/TextReportFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs in a fresh temporary folder, the working directory where text
// reports land, and removes it afterwards.
class ScratchFolder {
public:
    ScratchFolder() : m_previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavra-bench-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        std::filesystem::current_path(m_path);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

}  // namespace

// What a save adds to the case file: recompute, compose, write the text
// report (flushed to the disk and renamed into place).
static void BM_WriteTextReport(benchmark::State& state)
{
    ScratchFolder folder;
    CTavrinDoc document;
    for (auto _ : state) {
        document.m_reportCounter = 1;  // the same file name every time
        WriteTextReport(document);
    }
}
BENCHMARK(BM_WriteTextReport)->Unit(benchmark::kMicrosecond);

// The same without the disk: recompute, compose, join the lines.
static void BM_ComposeReportText(benchmark::State& state)
{
    CTavrinDoc document;
    for (auto _ : state) {
        document.Recompute();
        benchmark::DoNotOptimize(ReportFileText(ComposeReport(document)));
    }
}
BENCHMARK(BM_ComposeReportText)->Unit(benchmark::kMicrosecond);

// Store the case into bytes and load them into another document (which
// recomputes it).
static void BM_CaseStoreLoadRoundTrip(benchmark::State& state)
{
    CTavrinDoc source;
    CTavrinDoc target;
    for (auto _ : state) {
        std::string bytes;
        CArchive out(bytes);
        source.Serialize(out);
        out.Flush();
        CArchive in{std::string_view(bytes)};
        target.Serialize(in);
        benchmark::DoNotOptimize(target.m_stations[0].m_chord);
    }
}
BENCHMARK(BM_CaseStoreLoadRoundTrip)->Unit(benchmark::kMicrosecond);
