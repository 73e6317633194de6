// User cuts: the next number, storing a cut, the user file and what a fresh start reads of it,
// deleting all cuts.
#include "tlx_usercuts.h"

#include <gtest/gtest.h>

#include <memory>

#include "tlx_frame.h"
#include "tlx_test_util.h"
#include "tlx_viewpart.h"
#include "tlx_viewpos.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

class UserCuts : public ::testing::Test {
protected:
    // Parent of the work folder, and where User_File() looks for the written file.
    fs::path dir;
    void SetUp() override {
        Reset_Viewer_Frame();
        dir = Fresh_Test_Dir("tlx_usercuts");
        // QUAD is a file-name prefix and not a directory: with this setting the user file appears
        // in dir as QUADUSER.QZI.
        Set_Work_Folder((dir / "QUAD").c_str());
        Viewer_Frame.systemWorld = new FEViewWorld(0, "System");
        Viewer_Frame.userWorld = new FEViewWorld(1, "Schnitte");
        Viewer_Frame.userWorld->setOwner(Viewer_Frame.systemWorld);
        Viewer_Frame.systemWorld->addMember(Viewer_Frame.userWorld);
    }
    void TearDown() override { Reset_Viewer_Frame(); }
    std::string User_File() { return Read_Whole_File(dir / "QUADUSER.QZI"); }
};

// Sets just the two ends. Owner keeps its default, and the tests rely on that default matching
// cuts that were stored with nullptr as the last argument.
FEViewLineCut Cut(Vec3 a, Vec3 b) {
    FEViewLineCut c;
    c.start = a;
    c.end = b;
    return c;
}

TEST_F(UserCuts, NextNumberAfterTheHighestAndZeroForAnEqualCut) {
    FEViewLineCut probe = Cut({0, 1, 0}, {4, 1, 0});
    EXPECT_EQ(Next_User_Cut_Number(&probe), 1);  // no cuts yet
    ASSERT_EQ(Add_User_Cut(2, "a", {0, 0, 0}, {1, 0, 0}, nullptr), 1);
    ASSERT_EQ(Add_User_Cut(5, "b", {0, 1, 0}, {4, 1, 0}, nullptr), 1);
    ASSERT_EQ(Add_User_Cut(3, "c", {0, 2, 0}, {4, 2, 0}, nullptr), 1);
    EXPECT_EQ(Next_User_Cut_Number(&probe), 0);  // equal to cut 5
    FEViewLineCut reversed = Cut({4, 1, 0}, {0, 1, 0});
    // Direction counts, so swapped ends make a new cut. Its number is the highest plus one, 5 + 1
    // = 6; neither the gap at 4 nor the last added number, 3, plays a part.
    EXPECT_EQ(Next_User_Cut_Number(&reversed), 6);
    FEViewLineCut other = Cut({0, 1, 0}, {4, 1, 0});
    // The address of this int serves merely as an owner that differs from the stored one. No
    // Geometric lives there, so the comparison has to work on the pointers and must not look into
    // the owner.
    int part = 0;
    other.FEViewPartDesc::owner = reinterpret_cast<Geometric*>(&part);  // lies in another part
    EXPECT_EQ(Next_User_Cut_Number(&other), 6);
    EXPECT_EQ(Next_User_Cut_Number(nullptr), 0);
    // The search goes by number and not by position: cut 3 was added last.
    EXPECT_EQ(Find_User_Cut(3)->FEViewPartDesc::number, 3);
    EXPECT_EQ(Find_User_Cut(4), nullptr);
}

TEST_F(UserCuts, TheUserFileHoldsEachCutInPlanAndAFreshStartReadsIt) {
    // The ends have z = 1 and z = 2 so that the zeros in the file prove the flattening. The call
    // itself writes the file; no separate save follows.
    ASSERT_EQ(Add_User_Cut(7, "Mitte", {0, 2.5f, 1}, {5, 2.5f, 2}, nullptr), 1);
    // The file as the user-file format lays it out: z written as 0.
    EXPECT_EQ(User_File(),
              "TALMURIX 200\n\xAE" "FEViewWorld\xAF\n\xAE" "Schnitte\xAF\n\xAE\xAF\n1\n"
              "\xAE" "FEViewLineCut\xAF\n\xAE" "7\xAF\n\xAE" "Mitte\xAF\n0 2.5 0\n5 2.5 0\n");
    // A fresh start reads it back into the cut world.
    Reset_Viewer_Frame();
    // Read_User_File() takes no path, so the work folder has to be set before it runs.
    Set_Work_Folder((dir / "QUAD").c_str());
    Read_User_File();
    // This test does not build the worlds again after the reset, so the world found here comes
    // from the read.
    ASSERT_NE(Viewer_Frame.userWorld, nullptr);
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 1);
    auto* cut = dynamic_cast<FEViewLineCut*>(Viewer_Frame.userWorld->memberAt(0));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->FEViewPartDesc::number, 7);
    EXPECT_STREQ(cut->FEViewPartDesc::name, "Mitte");
    EXPECT_FLOAT_EQ(cut->start.y, 2.5f);
    EXPECT_FLOAT_EQ(cut->end.x, 5);
    EXPECT_EQ(cut->end.z, 0);
    EXPECT_EQ(cut->size(), 0);
    EXPECT_TRUE(Viewer_Frame.keptUserFile.empty());
    delete Viewer_Frame.userWorld;  // read without a system world to hang under
    // TearDown() resets the frame next and must not meet the deleted world.
    Viewer_Frame.userWorld = nullptr;
}

TEST_F(UserCuts, DeletingAllLeavesFiveLinesAndNoCut) {
    ASSERT_EQ(Add_User_Cut(1, "a", {0, 0, 0}, {1, 0, 0}, nullptr), 1);
    ASSERT_EQ(Add_User_Cut(2, "b", {0, 1, 0}, {1, 1, 0}, nullptr), 1);
    EXPECT_EQ(Delete_All_Cuts(), 1);
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 0);
    // The file is rewritten and not removed: version, class, world name, an empty text and the
    // count 0 remain. The literal is split after \xAE because a hex escape would swallow the F and
    // E that follow.
    EXPECT_EQ(User_File(),
              "TALMURIX 200\n\xAE" "FEViewWorld\xAF\n\xAE" "Schnitte\xAF\n\xAE\xAF\n0\n");
}

TEST_F(UserCuts, WithoutUserWorldNothingIsStored) {
    Viewer_Frame.userWorld = nullptr;  // still owned by the system world
    EXPECT_EQ(Add_User_Cut(1, "a", {0, 0, 0}, {1, 0, 0}, nullptr), 0);
    EXPECT_EQ(Delete_All_Cuts(), 0);
    FEViewLineCut probe = Cut({0, 0, 0}, {1, 0, 0});
    // A missing world gives 0, whereas an empty world gives 1 as in the first test.
    EXPECT_EQ(Next_User_Cut_Number(&probe), 0);
    EXPECT_FALSE(fs::exists(dir / "QUADUSER.QZI"));
}

} // namespace
