#include "export/MakerChartsText.h"

#include "export/PerformanceCsv.h"

#include <fmt/format.h>


std::string AdvanceRatioChartsHeading(double engineSpeed)
{
    return fmt::format("CT, CP and efficiency at {:.0f} rev/min", engineSpeed * 60.0);
}

std::string MakerChartsCsv(const MakerCharts& charts)
{
    std::vector<SweepPoint> points = charts.advanceRatioSweep;
    points.insert(points.end(), charts.staticSweep.begin(), charts.staticSweep.end());
    return PerformanceCsv(points);
}

std::string MeasuredRunName(double rpm)
{
    return fmt::format("{:.0f} rpm", rpm);
}
