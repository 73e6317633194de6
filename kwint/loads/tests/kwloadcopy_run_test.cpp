// The copy and move of load images as the user runs it: the square plate of examples/square with
// three load cases written as a model file, kwint started on it headless with an event script
// that shows load case 1, selects its loads with a rectangle in the view, moves them into load
// case 2 with the factor 1.5 through the sheet "Lastbilder kopieren/verschieben" and ends with
// saving; the saved model file is then read value by value against the hand values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/tests/script_events.h"

namespace {

// The records of a model-file section: the words of each record of the given number of lines,
// from the section's head on.
std::vector<std::vector<std::string>> Section_Records(const std::string& text,
                                                      const std::string& key, int lines) {
    std::vector<std::vector<std::string>> out;
    const size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos) return out;
    std::istringstream in(text.substr(at + 1));
    std::string line;
    std::getline(in, line);
    const int count = std::atoi(line.substr(key.size() + 1).c_str());
    for (int r = 0; r < count; ++r) {
        std::vector<std::string> words;
        for (int k = 0; k < lines && std::getline(in, line); ++k) {
            std::istringstream w(line);
            for (std::string t; w >> t;)
                words.push_back(t);
        }
        out.push_back(words);
    }
    return out;
}

double Real(const std::vector<std::string>& words, size_t i) {
    return i < words.size() ? std::atof(words[i].c_str()) : -9999;
}

class LoadCopyRun : public LoadTest {
  protected:
    int lc2 = 0, lc3 = 0;
    void SetUp() override {
        LoadTest::SetUp();
        Init_Area_Load_Module();
        Clear_Area_Loads();
        lc2 = New_Loadcase(2)->id;
        lc3 = New_Loadcase(3)->id;
    }
    void TearDown() override {
        Clear_Area_Loads();
        LoadTest::TearDown();
    }
};

} // namespace

// Load case 1: the area load 5 kN/m², the edge load qz = 2 kN/m on line 1 and Pz = 10 kN at
// point 3; load case 2: the trapezoid 1 ... 3 kN/m on line 1 and Pz = 1 kN at point 3; load
// case 3: Pz = 7 kN at point 3. Moved with the factor 1.5 into load case 2: 7.5 kN/m², the
// trapezoid 1 + 3 ... 3 + 3 = 4 ... 6 kN/m and 1 + 15 = 16 kN; load case 1 keeps nothing and load
// case 3, not shown, its 7 kN.
TEST_F(LoadCopyRun, LoadsPickedInTheViewAndMovedByTheSheetAreSavedInTheTarget) {
    Model_Area* plate = Square();
    Number();
    Area_Load* area_load = New_Area_Load();
    area_load->area = plate, area_load->loadcase = lc->id;
    area_load->q1[2] = 5;
    Model_Line* edge = Find_Line_By_Number(1);
    ASSERT_NE(edge, nullptr);
    Line_Load* q1 = New_Line_Load();
    q1->line = edge, q1->loadcase = lc->id, q1->start[2] = 2, q1->constant = 1;
    Set_Line_Load_Flags(q1);
    Line_Load* q2 = New_Line_Load();
    q2->line = edge, q2->loadcase = lc2, q2->start[2] = 1, q2->end[2] = 3, q2->constant = 0;
    Set_Line_Load_Flags(q2);
    Model_Point* corner = Find_Point_By_Ext_Number(3);
    ASSERT_NE(corner, nullptr);
    for (auto [key, pz] : {std::pair{lc->id, 10.0}, std::pair{lc2, 1.0}, std::pair{lc3, 7.0}}) {
        Point_Load* p = New_Point_Load();
        p->point = corner, p->loadcase = key, p->value[2] = pz;
        Set_Point_Load_Flags(p);
    }
    const std::string component = dir + "/QUAD";
    ASSERT_TRUE(Geo_Write_Model(component));

    // The sheet round the middle of the 640 x 480 screen.
    const int L = 320 - 156, T = 240 - 122;
    const std::string script =
        "frame 2\nwait Lastfall\nchoose Lastfall\n"
        "sleep 300\n"
        "drag 232 100 426 408 8\n"
        "sleep 300\n"
        "menu 4\n"
        "click \"Lastbilder kopieren\"\n"
        "sheet Lastbilder kopieren/verschieben\n"
        "choose verschoben\n" +
        Type_Into(L + 105 + 20, T + 173 + 9, "1.5") +
        Click(L + 269 + 12, T + 216 + 12) +
        "sleep 300\n" + Geo_End_With_Saving();
    ASSERT_EQ(Geo_Run_Kwint(dir, component, "QUAD", 104, script), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    const std::string saved = Geo_Read_Text(component + "/QUAD.KWD");

    const auto area_loads = Section_Records(saved, "AREA_LOADS", 2);
    ASSERT_EQ(area_loads.size(), 1u) << saved;
    const std::vector<std::string>& a = area_loads[0];
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(std::atoi(a[0].c_str()), 1) << "on the plate";
    EXPECT_EQ(std::atoi(a[1].c_str()), lc2);
    EXPECT_EQ(std::atoi(a[7].c_str()), 1) << "ordinates only";
    for (size_t i : {11u, 12u})
        EXPECT_DOUBLE_EQ(Real(a, i), 0) << i;
    EXPECT_DOUBLE_EQ(Real(a, 13), 7.5);

    const auto line_loads = Section_Records(saved, "LINE_LOADS", 4);
    ASSERT_EQ(line_loads.size(), 1u) << saved;
    const std::vector<std::string>& l = line_loads[0];
    ASSERT_GE(l.size(), 15u);
    EXPECT_EQ(std::atoi(l[0].c_str()), 1) << "on line 1";
    EXPECT_EQ(std::atoi(l[1].c_str()), lc2);
    EXPECT_EQ(std::atoi(l[3].c_str()), 0) << "not constant";
    const double start[4] = {0, 0, 4, 0}, end[4] = {0, 0, 6, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(Real(l, 7 + size_t(k)), start[k], 1e-6) << "start " << k;
        EXPECT_NEAR(Real(l, 11 + size_t(k)), end[k], 1e-6) << "end " << k;
    }

    const auto point_loads = Section_Records(saved, "POINT_LOADS", 1);
    ASSERT_EQ(point_loads.size(), 2u) << saved;
    for (const auto& p : point_loads) {
        ASSERT_EQ(p.size(), 9u);
        EXPECT_EQ(std::atoi(p[0].c_str()), 3) << "at point 3";
        const int key = std::atoi(p[1].c_str());
        ASSERT_TRUE(key == lc2 || key == lc3) << key;
        for (size_t i : {3u, 4u, 6u, 7u, 8u})
            EXPECT_DOUBLE_EQ(Real(p, i), 0) << i;
        EXPECT_DOUBLE_EQ(Real(p, 5), key == lc2 ? 16 : 7) << key;
    }
}
