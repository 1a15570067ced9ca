#include "storage/CaseFiles.h"

#include "document/TavrinDoc.h"
#include "storage/TextReportFile.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every test works in a fresh folder that is also the working directory,
// where the text reports land.
class CaseFiles : public testing::Test {
protected:
    TempDir dir;
    WorkingDirectory cwd{dir.Path()};

    std::string OpenFailure(const std::string& path)
    {
        CTavrinDoc doc;
        doc.m_caseName = "untouched";
        try {
            ReadCaseFile(doc, path);
        } catch (const CCaseFileError& error) {
            EXPECT_EQ(doc.m_caseName, "untouched");
            EXPECT_EQ(doc.GetPathName(), "");
            return error.what();
        }
        return "opened";
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST_F(CaseFiles, SaveWritesTheCaseAndANumberedTextReport)
{
    CTavrinDoc doc;
    doc.OnNewDocument();
    const std::string path = dir.File("racer.tvr");
    SaveCaseFile(doc, path);
    EXPECT_EQ(ReadBytes(path).size(), 119u);
    const std::string report = ReadBytes(dir.File("Default Prop Cas01.txt"));
    EXPECT_EQ(Lines(report), 59u);
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_EQ(report.substr(0, report.find('\n')), "Created by Tavra.exe  -  Version Beta2 01June 2000");
    EXPECT_EQ(doc.m_reportCounter, 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "racer.tvr");

    SaveCaseFile(doc, path);
    EXPECT_TRUE(std::filesystem::exists(dir.File("Default Prop Cas02.txt")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Default Prop Cas01.txt", "Default Prop Cas02.txt",
                                                   "racer.tvr"}));
}

TEST_F(CaseFiles, ReportFileNameCountsSavesInHex)
{
    CTavrinDoc doc;
    doc.m_caseName = "abc";
    doc.Recompute();
    for (int save = 1; save <= 11; ++save)
        SaveCaseFile(doc, dir.File("abc.tvr"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("abc0B.txt")));
    EXPECT_EQ(doc.m_reportCounter, 12);
}

TEST_F(CaseFiles, OpenedCaseHasTheSavedInputsAndAFreshCounter)
{
    CTavrinDoc doc;
    doc.m_caseName = "wide";
    doc.m_case.m_diameter = 0.2;
    doc.m_case.m_numBlades = 3;
    doc.Recompute();
    SaveCaseFile(doc, dir.File("wide.tvr"));
    SaveCaseFile(doc, dir.File("wide.tvr"));

    CTavrinDoc opened;
    ReadCaseFile(opened, dir.File("wide.tvr"));
    EXPECT_EQ(opened.m_caseName, "wide");
    EXPECT_EQ(opened.m_case.m_diameter, 0.2);
    EXPECT_EQ(opened.m_case.m_numBlades, 3u);
    EXPECT_EQ(opened.m_case.m_idealEfficiency, doc.m_case.m_idealEfficiency);
    EXPECT_EQ(opened.m_reportCounter, 1);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.GetTitle(), "wide.tvr");
    EXPECT_EQ(opened.GetPathName(), dir.File("wide.tvr"));
}

TEST_F(CaseFiles, EmptyFileOpensAsTheDefaultCase)
{
    WriteBytes(dir.File("empty.tvr"), "");
    CTavrinDoc doc;
    ReadCaseFile(doc, "empty.tvr");  // relative to the working directory
    EXPECT_EQ(doc.m_caseName, "Default Prop Case - An F2C Example");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "empty.tvr");
    EXPECT_EQ(doc.GetPathName(), dir.File("empty.tvr"));
}

TEST_F(CaseFiles, EveryOpenFailureNamesItsCause)
{
    CTavrinDoc valid;
    SaveCaseFile(valid, dir.File("valid.tvr"));
    const std::string bytes = ReadBytes(dir.File("valid.tvr"));
    WriteBytes(dir.File("truncated.tvr"), bytes.substr(0, 100));
    WriteBytes(dir.File("hostile.tvr"), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7) + bytes);
    std::filesystem::create_directory(dir.Path() / "folder.tvr");
    CTavrinDoc refused;
    refused.m_case.m_stationSpacing = 0.0;
    SaveCaseFile(refused, dir.File("refused.tvr"));  // saving checks nothing

    EXPECT_EQ(OpenFailure(dir.File("missing.tvr")), dir.File("missing.tvr") + " was not found.");
    EXPECT_EQ(OpenFailure(dir.File("folder.tvr")), dir.File("folder.tvr") + " is a folder, not a file.");
    EXPECT_EQ(OpenFailure(dir.File("valid.tvr/x.tvr")),
              dir.File("valid.tvr/x.tvr") + " contains an invalid path.");
    EXPECT_EQ(OpenFailure(dir.File("truncated.tvr")), "Unexpected file format.");
    EXPECT_EQ(OpenFailure(dir.File("hostile.tvr")), "Unexpected file format.");
    EXPECT_EQ(OpenFailure(dir.File("refused.tvr")),
              dir.File("refused.tvr") +
                  " holds a case that cannot be computed. The station spacing of 0 mm is too "
                  "small; it must be at least 0.001 mm.");
}

TEST_F(CaseFiles, UnreadableFileIsAccessDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: permission bits stop nothing";
    WriteBytes(dir.File("secret.tvr"), "x");
    ::chmod(dir.File("secret.tvr").c_str(), 0);
    EXPECT_EQ(OpenFailure(dir.File("secret.tvr")), "Access to " + dir.File("secret.tvr") + " was denied.");
}

TEST_F(CaseFiles, FailedTextReportKeepsTheOldCaseFileIntact)
{
    CTavrinDoc doc;
    const std::string path = dir.File("racer.tvr");
    SaveCaseFile(doc, path);  // writes report 01
    const std::string before = ReadBytes(path);

    doc.m_case.m_diameter = 0.2;
    doc.Recompute();
    std::filesystem::create_directory(dir.Path() / "Default Prop Cas02.txt");  // blocks the report
    EXPECT_THROW_MSG(SaveCaseFile(doc, path), CCaseFileError,
                     dir.File("Default Prop Cas02.txt") + " is a folder, not a file.");
    EXPECT_EQ(ReadBytes(path), before) << "the old case file is exactly as it was";
    EXPECT_EQ(doc.m_reportCounter, 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Default Prop Cas01.txt", "Default Prop Cas02.txt",
                                                   "racer.tvr"}))
        << "no temporary is left behind";
}

TEST_F(CaseFiles, FailedSaveToANewPathLeavesNothingAndKeepsThePath)
{
    CTavrinDoc doc;
    SaveCaseFile(doc, dir.File("first.tvr"));
    doc.Recompute();
    const std::string unreachable = dir.File("first.tvr/second.tvr");
    EXPECT_THROW_MSG(SaveCaseFile(doc, unreachable), CCaseFileError,
                     unreachable + " contains an invalid path.");
    EXPECT_EQ(doc.GetPathName(), dir.File("first.tvr"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_reportCounter, 2);
}

TEST_F(CaseFiles, HostileCaseNameStillWritesTheReportInTheWorkingDirectory)
{
    CTavrinDoc doc;
    doc.m_caseName = "../escape/\x01..";
    doc.Recompute();
    SaveCaseFile(doc, dir.File("case.tvr"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("_._escape__..01.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape"));
}

TEST_F(CaseFiles, WriteTextReportAloneAdvancesTheCounter)
{
    CTavrinDoc doc;
    doc.m_caseName = "F2C";
    doc.Recompute();
    WriteTextReport(doc);
    WriteTextReport(doc);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"F2C01.txt", "F2C02.txt"}));
    EXPECT_EQ(doc.m_reportCounter, 3);
}
