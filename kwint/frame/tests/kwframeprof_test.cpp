// The profile names of the material sheet against a profile table of three profiles: the
// recent list (filled from the model, the 21st name drops the oldest, known names only),
// leading blanks, the message and placeholder of an unknown name, the profile manager's
// stand-in with its default and filter, and the exchange of the start and end blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kwint/frame/kwframemat.h"
#include "kwint/frame/kwframeprof.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/proftab.h"

namespace fs = std::filesystem;

namespace {

class ProfileNames : public LineTest {
  protected:
    std::string data, temp;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Reset_Profile_State();
        Clear_Recent_Profiles();
        data = dir + "/data", temp = dir + "/temp";
        fs::create_directories(data), fs::create_directories(temp);
        setenv("DATA", data.c_str(), 1);
        std::vector<Profile_Row> rows;
        // 23 profiles: IPE 100 .. IPE 320 every 10 and the HE 200 A.
        for (int k = 0; k < 23; ++k) {
            const std::string name = k == 22 ? "HE 200 A" : "IPE" + std::to_string(100 + 10 * k);
            Profile_Row r{name, name, 'D', 0, {}};
            r.values.v[0] = float(10 + k), r.values.v[1] = float(5 + k), r.values.v[2] = 0.5f;
            rows.push_back(r);
        }
        ASSERT_TRUE(Write_Manager_Table((data + "/ProfilData.bin").c_str(), rows, 3));
    }
    void TearDown() override {
        for (const char* k : {"DATA", "TEMP", "EXEC", "VEMO_STANDIN_MS", "VEMO_STANDIN_ANSWER", "VEMO_WINDOWS"})
            unsetenv(k);
        Reset_Profile_State();
        Clear_Recent_Profiles();
        LineTest::TearDown();
    }
};

TEST_F(ProfileNames, TheRecentListFromTheModelAndItsTwentyEntries) {
    // An empty list takes the model's known steel profiles; unknown ones and other beams not.
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(4, 0, 0), Point(8, 0, 0));
    Model_Line* c = Line(Point(8, 0, 0), Point(9, 0, 0));
    ASSERT_NE(a->section, nullptr);
    std::snprintf(a->section->profile, 40, "%-39s", "IPE120");
    std::snprintf(b->section->profile, 40, "%-39s", "XYZ 1");
    c->section->section_source = 1;
    int index = -1;
    EXPECT_EQ(Update_Recent_Profiles(0, &index, nullptr), 1);
    EXPECT_STREQ(Recent_Profile(0), "IPE120");
    // Twenty further names (IPE130 .. IPE310, IPE100): each to the front, the oldest (IPE120)
    // dropped at the 21st.
    for (int k = 0; k < 20; ++k) {
        const std::string name = "IPE" + std::to_string(k < 19 ? 130 + 10 * k : 100);
        EXPECT_EQ(Update_Recent_Profiles(0, &index, name.c_str()), std::min(k + 2, 20));
        EXPECT_EQ(index, 0);
    }
    EXPECT_STREQ(Recent_Profile(0), "IPE100");
    EXPECT_STREQ(Recent_Profile(1), "IPE310");
    EXPECT_STREQ(Recent_Profile(19), "IPE130");
    EXPECT_EQ(Recent_Profile(20), nullptr);
    // A name in the list answers its place; an unknown one changes nothing.
    index = -1;
    EXPECT_EQ(Update_Recent_Profiles(0, &index, "  IPE200 "), 20);
    EXPECT_EQ(index, 12);
    index = -1;
    EXPECT_EQ(Update_Recent_Profiles(0, &index, "XYZ 1"), 20);
    EXPECT_EQ(index, -1);
    // Without any known profile the list is "IPE300".
    Clear_Recent_Profiles();
    std::snprintf(a->section->profile, 40, "%-39s", "XYZ 2");
    EXPECT_EQ(Update_Recent_Profiles(0, &index, nullptr), 1);
    EXPECT_STREQ(Recent_Profile(0), "IPE300");
}

TEST_F(ProfileNames, TypedNamesAndTheUnknownOne) {
    double h = 0, b = 0, s = 0;
    EXPECT_EQ(Check_Profile_Name("   IPE150", &h, &b, &s), 'D');
    EXPECT_EQ(h, 15);
    EXPECT_EQ(b, 10);
    EXPECT_FLOAT_EQ(float(s), 0.5f);
    char name[40] = "   IPE150";
    EXPECT_EQ(Take_Typed_Profile_Name(name), 1);
    EXPECT_STREQ(name, "IPE150");
    EXPECT_STREQ(Recent_Profile(0), "IPE150");
    std::snprintf(name, 40, "%s", "HEB 999");
    EXPECT_EQ(Take_Typed_Profile_Name(name), 0);
    EXPECT_EQ(std::string(name), "???" + std::string(22, ' '));
    const std::string log = Log();
    EXPECT_NE(log.find("Profilmanager"), std::string::npos) << log;
    EXPECT_NE(log.find("Das angegebene Profil befindet"), std::string::npos) << log;
    EXPECT_NE(log.find("um nach dem Profil zu suchen!"), std::string::npos) << log;
}

TEST_F(ProfileNames, TheProfileManagerGetsDefaultAndFilter) {
    setenv("TEMP", temp.c_str(), 1);
    setenv("EXEC", standin::kExec.c_str(), 1);
    setenv("VEMO_WINDOWS", (dir + "/windows").c_str(), 1);
    setenv("VEMO_STANDIN_MS", "100", 1);
    Enable_Profile_Manager();
    ASSERT_EQ(Profile_Manager_Available(), 1);
    standin::Answer(dir, " HE 200 A \n");
    char name[40];
    std::snprintf(name, 40, "%-39s", "  HE 200 A");
    ASSERT_EQ(Choose_Profile_With_Manager(name), 1);
    EXPECT_EQ(standin::Args(temp, "KESTRA"),
              (std::vector<std::string>{"TRANSFER", "DEFAULT=HE~200~A", "FILTER=DRUTLZKFO"}));
    EXPECT_EQ(std::string(name), "HE 200 A" + std::string(31, ' '));
    EXPECT_STREQ(Recent_Profile(0), "HE 200 A");
    // Nothing chosen: the name stays.
    standin::Answer(dir, "");
    EXPECT_EQ(Choose_Profile_With_Manager(name), 0);
    EXPECT_EQ(std::string(name), "HE 200 A" + std::string(31, ' '));
}

TEST_F(ProfileNames, StartAndEndBlocksExchanged) {
    Frame_Section s;
    for (int i = 0; i < 15; ++i) s.start[i] = i + 1, s.end[i] = 100 + i;
    Swap_Section_Blocks(&s);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(s.start[i], 100 + i);
        EXPECT_EQ(s.end[i], i + 1);
    }
    Copy_Section_Start_To_End(&s);
    EXPECT_EQ(s.end[9], 109);
    s.end[9] = 7;
    Copy_Section_End_To_Start(&s);
    EXPECT_EQ(s.start[9], 7);
    EXPECT_EQ(s.start[0], 100);
}

// The material sheet offers the recent names as a drop-down below the name; the one chosen
// becomes the beam's profile name, padded to 39 characters.
TEST_F(ProfileNames, TheMaterialSheetOffersTheRecentNames) {
    int index = 0;
    Update_Recent_Profiles(0, &index, "IPE200");
    Update_Recent_Profiles(0, &index, "IPE240");
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0;
    Reset_Frame_Material_Sheet();
    Script("sheet Material und Querschnitt\nchoose \"IPE200\"\nsheet Material und Querschnitt\n"
           "click \"OK\"\n");
    int result = -1;
    Edit_Frame_Material_Section(nullptr, &s, &result);
    EXPECT_EQ(result, 1) << Log();
    EXPECT_EQ(std::string(s.profile), "IPE200" + std::string(33, ' '));
    Init_Frame_Section(nullptr);
}

} // namespace
