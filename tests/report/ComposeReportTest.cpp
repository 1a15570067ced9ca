#include "report/ComposeReport.h"

#include "document/TavrinDoc.h"
#include "report/ReportText.h"
#include "report/UnitConstants.h"
#include "text/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

// The expected listing of the default document, with placeholders on the
// lines that are not fixed: the notice (line 2) and the time stamp (line 3).
std::string ExpectedDefaultListing(const CTavrinDoc& document)
{
    std::ifstream file(TAVRA_TEST_DATA_DIR "/default-report.txt", std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " TAVRA_TEST_DATA_DIR "/default-report.txt";
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const std::size_t second = text.find('\n') + 1;
    const std::size_t third = text.find('\n', second) + 1;
    const std::size_t fourth = text.find('\n', third) + 1;
    EXPECT_EQ(text.substr(second, fourth - second), "[notice line]\n[time stamp]\n");
    return text.substr(0, second) + std::string(LoadString(StringId::Notice)) + "\n" +
           document.m_timeStamp + "\n" + text.substr(fourth);
}

struct Layout {
    ReportLineKind kind;
    int fileBreaks;
    int screenAdvance;
};

using K = ReportLineKind;
const Layout kFixedLayout[kReportFixedLineCount] = {
    {K::Banner, 1, 1},       {K::Notice, 1, 1},       {K::TimeStamp, 1, 2},
    {K::CaseName, 2, 2},     {K::SectionTitle, 2, 2}, {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 2, 2},        {K::SectionTitle, 2, 2}, {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 2, 2},        {K::SectionTitle, 2, 2},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 1, 1},        {K::Value, 1, 1},
    {K::Value, 1, 1},        {K::Value, 3, 1},        {K::ColumnHeader, 1, 1},
    {K::ColumnHeader, 2, 1},
};

// A station record set by hand, far from what the sweep would give; its
// stored blade angle is deliberately wrong, as the row recomputes it.
CBladeStation HandSetStation()
{
    CBladeStation s;
    s.m_radius = 0.01;
    s.m_chord = 0.0123;
    s.m_mach = 0.456;
    s.m_phi = 64.42 / kDegreesPerRadian;
    s.m_elementEfficiency = 0.882;
    s.m_pitch = 0.1205;
    s.m_bladeAngle = 0.5;
    return s;
}

std::size_t LineFeeds(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(ComposeReport, DefaultDocumentGivesTheExpectedListing)
{
    const CTavrinDoc document;
    const std::string text = ReportFileText(ComposeReport(document));
    EXPECT_EQ(text, ExpectedDefaultListing(document));
    EXPECT_EQ(LineFeeds(text), 59u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(ComposeReport, LinesHaveTheirKindsAndSpacing)
{
    const CTavrinDoc document;
    const std::vector<ReportLine> lines = ComposeReport(document);
    ASSERT_EQ(lines.size(), kReportFixedLineCount + 16);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i].text);
        const Layout expected =
            i < kReportFixedLineCount ? kFixedLayout[i] : Layout{K::StationRow, 1, 1};
        EXPECT_EQ(lines[i].kind, expected.kind);
        EXPECT_EQ(lines[i].fileBreaks, expected.fileBreaks);
        EXPECT_EQ(lines[i].screenAdvance, expected.screenAdvance);
        EXPECT_EQ(lines[i].text.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(ComposeReport, DocumentWithoutStationsGivesTheFixedLinesOnly)
{
    CTavrinDoc document;
    document.m_case.m_numStations = 0;
    const std::vector<ReportLine> lines = ComposeReport(document);
    ASSERT_EQ(lines.size(), kReportFixedLineCount);
    const std::string text = ReportFileText(lines);
    EXPECT_EQ(LineFeeds(text), 43u);
    const std::string lastHeader(LoadString(StringId::StationHeader2));
    ASSERT_GE(text.size(), lastHeader.size() + 2);
    EXPECT_EQ(text.substr(text.size() - lastHeader.size() - 2), lastHeader + "\n\n");
}

TEST(ComposeReport, StationRowsPrintTheRecordsAsSet)
{
    struct Case {
        const char* what;
        double elementEfficiency;
        const char* row;
    };
    const Case cases[] = {
        {"as set", 0.882,
         "   10.00       12.3      0.456      64.42    0.882       120.5       62.46"},
        {"negative zero efficiency", -0.0,
         "   10.00       12.3      0.456      64.42   -0.000       120.5       62.46"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CTavrinDoc document;
        document.m_case.m_numStations = 1;
        document.m_stations[0] = HandSetStation();
        document.m_stations[0].m_elementEfficiency = k.elementEfficiency;
        const std::vector<ReportLine> lines = ComposeReport(document);
        ASSERT_EQ(lines.size(), kReportFixedLineCount + 1);
        EXPECT_EQ(lines.back().kind, ReportLineKind::StationRow);
        EXPECT_EQ(lines.back().text, k.row);
    }
}

TEST(ComposeReport, AtMostOneHundredStationRows)
{
    for (const std::uint32_t count :
         {99u, 100u, 101u, 250u, std::numeric_limits<std::uint32_t>::max()}) {
        SCOPED_TRACE(count);
        CTavrinDoc document;
        document.m_case.m_numStations = count;
        const std::vector<ReportLine> lines = ComposeReport(document);
        ASSERT_EQ(lines.size(), kReportFixedLineCount + std::min<std::size_t>(count, 100));
        EXPECT_EQ(lines.back().kind, ReportLineKind::StationRow);
    }
}

// Inputs changed without a Recompute leave every line that is derived from
// them as it was, and the time stamp is the document's, however it reads.
TEST(ComposeReport, ReadsTheDocumentWithoutRecomputing)
{
    CTavrinDoc document;
    const std::vector<ReportLine> before = ComposeReport(document);

    document.m_case.m_pressureAltitude = 3.0;
    document.m_case.m_temperature = 30.0;
    document.m_case.m_relativeHumidity = 90.0;
    document.m_case.m_stationSpacing = 0.001;
    document.m_timeStamp = "not a time stamp";
    const std::vector<ReportLine> after = ComposeReport(document);

    EXPECT_EQ(document.m_timeStamp, "not a time stamp");
    EXPECT_EQ(document.m_case.m_numStations, 16u);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i == 2)
            EXPECT_EQ(after[i].text, "not a time stamp");
        else
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
}

TEST(ComposeReport, CaseNameAndWideValuesAreWrittenInFull)
{
    CTavrinDoc document;
    const std::string longName =
        std::string(300, 'x') + " 100% %s %d \xE9t\xE9 " + std::string(200, 'y');
    document.m_caseName = longName;
    document.m_case.m_airspeed = 123456789.0;
    const std::vector<ReportLine> lines = ComposeReport(document);
    ASSERT_EQ(lines.size(), kReportFixedLineCount + 16);
    EXPECT_EQ(lines[3].text, longName);
    EXPECT_EQ(lines[15].text.rfind("@ Airspeed            = 123456789.00 m/sec (", 0), 0u)
        << lines[15].text;
}
