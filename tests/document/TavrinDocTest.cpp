#include "document/TavrinDoc.h"

#include "text/StringTable.h"

#include <gtest/gtest.h>

namespace {

class CountingView : public CDocumentView {
public:
    void OnUpdate(CDocumentView* sender) override
    {
        ++updates;
        lastSender = sender;
    }
    void OnModifiedChanged(bool modified) override { modifiedChanges.push_back(modified); }

    int updates = 0;
    CDocumentView* lastSender = reinterpret_cast<CDocumentView*>(1);
    std::vector<bool> modifiedChanges;
};

}  // namespace

TEST(CTavrinDoc, NewDocumentHoldsTheComputedDefaultCase)
{
    CTavrinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_caseName, "Default Prop Case - An F2C Example");
    EXPECT_EQ(doc.m_namePrefix, "Default Prop Cas");
    EXPECT_EQ(doc.m_reportFileName, "Default Prop Cas01.txt");
    EXPECT_EQ(doc.m_reportCounter, 1);
    EXPECT_EQ(doc.ValidStationCount(), 16u);
    EXPECT_EQ(doc.m_stations[15].m_radius, 0.085);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_timeFormat, "%a  %d  %b  %I:%M  %p  %z");
    EXPECT_FALSE(doc.m_timeStamp.empty());
    EXPECT_NE(doc.m_computeTime, 0);
}

TEST(CTavrinDoc, RecomputeFollowsTheInputsAndTellsEveryView)
{
    CTavrinDoc doc;
    doc.OnNewDocument();
    CountingView first;
    CountingView second;
    doc.AddView(&first);
    doc.AddView(&second);

    doc.m_caseName = "F2C";
    doc.m_case.m_stationSpacing = 0.003;
    doc.Recompute();
    EXPECT_EQ(doc.m_reportFileName, "F2C01.txt");
    EXPECT_EQ(doc.ValidStationCount(), 28u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 1);
    EXPECT_EQ(first.lastSender, nullptr);
    EXPECT_EQ(first.modifiedChanges, std::vector<bool>{true});

    doc.RemoveView(&second);
    doc.Recompute();
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(second.updates, 1);
}

TEST(CTavrinDoc, RepeatedRecomputeChangesNothingButTheTime)
{
    CTavrinDoc doc;
    const std::string name = doc.m_reportFileName;
    const CBladeStation last = doc.m_stations[15];
    const double density = doc.m_case.m_density;
    doc.Recompute();
    EXPECT_EQ(doc.m_reportFileName, name);
    EXPECT_EQ(doc.m_stations[15].m_pitch, last.m_pitch);
    EXPECT_EQ(doc.m_stations[15].m_chord, last.m_chord);
    EXPECT_EQ(doc.m_case.m_density, density);
    EXPECT_EQ(doc.m_reportCounter, 1);
}

TEST(CTavrinDoc, CountExceedingTheTableLimitsTheValidRecords)
{
    CTavrinDoc doc;
    doc.m_case.m_diameter = 0.212;
    doc.m_case.m_stationSpacing = 0.001;
    doc.Recompute();
    EXPECT_EQ(doc.m_case.m_numStations, 101u);
    EXPECT_EQ(doc.ValidStationCount(), kMaxStations);
}

TEST(CDocument, PathGivesTheTitleAndModifiedChangesAreReportedOnce)
{
    CTavrinDoc doc;
    CountingView view;
    doc.AddView(&view);
    doc.AddView(&view);  // attaching twice is attaching once
    doc.SetPathName("/some/folder/wing.tvr");
    EXPECT_EQ(doc.GetTitle(), "wing.tvr");
    EXPECT_EQ(doc.GetPathName(), "/some/folder/wing.tvr");
    doc.SetModifiedFlag(false);
    doc.SetModifiedFlag(false);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(view.modifiedChanges, (std::vector<bool>{false, true}));
    doc.UpdateAllViews(&view);
    EXPECT_EQ(view.updates, 0) << "the sender is not told about its own change";
}
