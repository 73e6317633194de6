// The wheel loads: lanes and their defaults, the positions along a reference line, the vehicle
// patterns, the factor of the fatigue mode against the hand formulas, the messages of the
// generation window, the section SLW_LOADS in both directions (version 5, version 1, lanes
// without plane), the wheel records of LASTEINGABE and the square plate through the mesh
// generator and the FE calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwwheelkeep.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

class Wheels : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Init_Wheel_Loads();
        Free_Wheel_Lanes();
        Einw_Free_Lists();
    }
    void TearDown() override {
        Free_Wheel_Lanes();
        Einw_Free_Lists();
        AreaTest::TearDown();
    }
    // A load case of the number; answers its key.
    static int Loadcase(int number) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->number = number;
        l->id = 1000 + number; // the key differs from the number
        l->type = 1;
        return l->id;
    }
    // A generation lane of the vehicle on the line, regular distances, consecutive load cases.
    Wheel_Lane* Along(Model_Line* line, int type, int positions, int first_loadcase = 1) {
        Wheel_Lane* lane = New_Wheel_Lane();
        lane->vehicle_type = type;
        lane->reference_line = line->number;
        lane->position_count = positions;
        lane->first_loadcase = first_loadcase;
        lane->load1 = 50;
        return lane;
    }
    // A single-position lane at the point.
    Wheel_Lane* At(Model_Point* point, int type, int loadcase) {
        Wheel_Lane* lane = New_Wheel_Lane();
        lane->mode = 1;
        lane->vehicle_type = type;
        lane->reference_point = point->number;
        lane->loadcase = loadcase;
        lane->load1 = 50;
        return lane;
    }
    static std::vector<const Wheel_Load*> Heads() {
        std::vector<const Wheel_Load*> out;
        for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next)
            if (w->head) out.push_back(w);
        return out;
    }
    static std::string Input_Of(int key) {
        FILE* file = std::fopen("wheels.txt", "wb");
        Write_Wheel_Load_Input(file, key);
        std::fclose(file);
        return Geo_Read_Text("wheels.txt");
    }
    static std::string Section_Of_Lanes() {
        FILE* file = std::fopen("slw.txt", "wb");
        EXPECT_EQ(Write_SLWLoads(file), 1);
        std::fclose(file);
        return Geo_Read_Text("slw.txt");
    }
    static int Read_Section(const std::string& text) {
        Geo_Write_Text("slw.txt", text);
        FILE* file = std::fopen("slw.txt", "rb");
        const int n = Read_SLWLoads(file);
        std::fclose(file);
        return n;
    }
    static int Lanes() { return Wheel_Loads().lane_count; }
};

TEST_F(Wheels, ANewLaneTakesTheDefaultsAndTheLaneCountAsItsNumber) {
    Wheel_Lane* a = New_Wheel_Lane();
    Wheel_Lane* b = New_Wheel_Lane();
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(a->vehicle_type, Vehicle_SLW);
    EXPECT_EQ(a->mode, 2);
    EXPECT_EQ(a->distance_mode, 1);
    EXPECT_EQ(a->loadcase_mode, 1);
    EXPECT_DOUBLE_EQ(a->distance_a, 1.0);
    EXPECT_STREQ(a->name, "neue Spur           ");
    EXPECT_EQ(a->factor_mode, 1);
    EXPECT_EQ(a->joint_start, 1);
    EXPECT_EQ(a->joint_end, 1);
    EXPECT_DOUBLE_EQ(a->xA, 1.0);
    EXPECT_DOUBLE_EQ(a->xE, 1.0);
    EXPECT_DOUBLE_EQ(a->span_count, 2);
    for (double l : a->spans)
        EXPECT_DOUBLE_EQ(l, 13.5);
    EXPECT_EQ(a->plane, deck);
    // Deleting the first keeps the second's number; a new lane takes the count again.
    Delete_Wheel_Lane(a);
    EXPECT_EQ(Lanes(), 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(New_Wheel_Lane()->number, 2);
}

TEST_F(Wheels, LanesSortByNumberAndAreFoundByPosition) {
    Wheel_Lane* a = New_Wheel_Lane();
    Wheel_Lane* b = New_Wheel_Lane();
    Wheel_Lane* c = New_Wheel_Lane();
    a->number = 7, b->number = 3, c->number = 5;
    EXPECT_EQ(Sort_Wheel_Lanes(a), 2);
    EXPECT_EQ(Get_Wheel_Lane_At(0), b);
    EXPECT_EQ(Get_Wheel_Lane_At(1), c);
    EXPECT_EQ(Get_Wheel_Lane_At(2), a);
    EXPECT_EQ(Get_Wheel_Lane_At(3), b) << "out of range: the first lane";
    EXPECT_EQ(Get_Wheel_Lane_At(-1), b);
    EXPECT_EQ(Wheel_Loads().last_lane, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(b->prev, nullptr);
    EXPECT_EQ(Sort_Wheel_Lanes(nullptr), 0);
}

TEST_F(Wheels, PlaneLanesAreCountedAndDeletedWithTheirWheels) {
    Loadcase(1);
    Model_Point* p = Point_At(1, 1);
    Model_Plane* other = New_Plane();
    other->d = 10; // z = 10: the point is not in it
    At(p, Vehicle_Achse, 1);
    Wheel_Lane* b = At(p, Vehicle_Achse, 1);
    b->plane = other;
    At(p, Vehicle_Achse, 1);
    Generate_Wheel_Loads(0);
    EXPECT_EQ(Wheel_Loads().wheel_count, 4) << "the lane on the other plane is not in it";
    EXPECT_EQ(Count_Plane_Lanes(deck), 2);
    EXPECT_EQ(Count_Plane_Lanes(other), 1);
    Delete_Plane_Lanes(deck);
    EXPECT_EQ(Lanes(), 1);
    EXPECT_EQ(Wheel_Loads().first_lane, b);
    EXPECT_EQ(Wheel_Loads().wheel_count, 0) << "no wheel keeps pointing at a deleted lane";
    Delete_Vehicle(b);
    EXPECT_EQ(Lanes(), 0);
    EXPECT_EQ(Wheel_Loads().first_lane, nullptr);
    EXPECT_EQ(Wheel_Loads().last_lane, nullptr);
}

// Regular: n positions spread over the whole line, the first at its start, the last at its end;
// irregular: position k at the sum of the first k + 1 distances.
TEST_F(Wheels, PositionsAlongTheReferenceLine) {
    for (int n : {1, 2, 3, 4, 5, 6})
        Loadcase(n);
    Model_Line* line = Line(0, 0, 10, 0);
    Along(line, Vehicle_Achse, 3);
    Wheel_Lane* irregular = Along(line, Vehicle_Achse, 0, 4);
    irregular->distance_mode = 2;
    irregular->distances = {2, 3, 4};
    irregular->distance_count = 3;
    Generate_Wheel_Loads(0);
    const std::vector<const Wheel_Load*> heads = Heads();
    ASSERT_EQ(heads.size(), 6u);
    const double x[] = {0, 5, 10, 2, 5, 9};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(heads[k]->X, x[k], 1e-12) << k;
        EXPECT_EQ(heads[k]->loadcase, Einw_Id_Of_Number(1, int(k) + 1)) << k;
    }
}

TEST_F(Wheels, ScatteredLoadCasesCutThePositionsToTheirList) {
    const int three = Loadcase(3), seven = Loadcase(7);
    Wheel_Lane* lane = Along(Line(0, 0, 10, 0), Vehicle_Achse, 5);
    lane->loadcase_mode = 2;
    lane->loadcases = {7, 3};
    lane->loadcase_count = 2;
    Generate_Wheel_Loads(0);
    const std::vector<const Wheel_Load*> heads = Heads();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0]->loadcase, seven);
    EXPECT_EQ(heads[1]->loadcase, three);
    EXPECT_NEAR(heads[1]->X, 2.5, 1e-12) << "the positions stay those of 5 over 10 m";
    EXPECT_EQ(Count_Wheel_Positions_In_Loadcase(seven), 1);
    EXPECT_EQ(Count_Wheel_Positions_In_Loadcase(Loadcase(9)), 0);
}

// The number of wheels per vehicle and its wheel loads, the sums by hand.
TEST_F(Wheels, WheelsPerVehicle) {
    Loadcase(1);
    Model_Point* p = Point_At(20, 20);
    const struct {
        int type;
        double w2, w3;
        size_t wheels;
        double sum; // W1 = 50, W2 = 30, W3 = 10 where set
    } cases[] = {
        {Vehicle_SLW, 0, 0, 6, 300},         {Vehicle_SLW, 30, 0, 12, 480},
        {Vehicle_LM1, 0, 0, 4, 200},         {Vehicle_LM1, 30, 0, 8, 320},
        {Vehicle_LM1, 30, 10, 12, 360},      {Vehicle_LM1, 0, 10, 4, 200},
        {Vehicle_LKW, 30, 0, 4, 160},        {Vehicle_Achse, 0, 0, 2, 100},
        {Vehicle_ELM3, 0, 0, 8, 400},        {Vehicle_LMU, 30, 0, 4, 160},
        {Vehicle_GS3, 0, 0, 2, 100},         {Vehicle_G6, 0, 0, 2, 100},
        {99, 0, 0, 1, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Free_Wheel_Lanes();
        Wheel_Lane* lane = At(p, c.type, 1);
        lane->load2 = c.w2, lane->load3 = c.w3;
        Generate_Wheel_Loads(0);
        EXPECT_EQ(size_t(Wheel_Loads().wheel_count), c.wheels);
        double sum = 0;
        for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next)
            sum += w->load * w->factor;
        EXPECT_DOUBLE_EQ(sum, c.sum);
    }
}

// SLW at (0.5, 3.5), e = 0.5, direction +x: the wheels 1.5 m apart along x, the tracks at
// y = 3.5 - 0.5 and 3.5 - 2.5; mirrored on the other side; turned by 90 degrees the tracks
// run along y.
TEST_F(Wheels, AnSlwStandsBesideItsReferencePoint) {
    Loadcase(1);
    Wheel_Lane* lane = At(Point_At(0.5, 3.5), Vehicle_SLW, 1);
    lane->distance_e = 0.5;
    const struct {
        int mirrored;
        double angle;
        std::vector<std::pair<double, double>> at;
    } cases[] = {
        {0, 0, {{0.5, 3.0}, {2.0, 3.0}, {3.5, 3.0}, {0.5, 3.5 - 2.5}, {2.0, 1.0}, {3.5, 1.0}}},
        {1, 0, {{0.5, 4.0}, {2.0, 4.0}, {3.5, 4.0}, {0.5, 6.0}, {2.0, 6.0}, {3.5, 6.0}}},
        {0, 90, {{1.0, 3.5}, {1.0, 5.0}, {1.0, 6.5}, {3.0, 3.5}, {3.0, 5.0}, {3.0, 6.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mirrored * 1000 + c.angle);
        lane->mirrored = c.mirrored, lane->angle = c.angle;
        Generate_Wheel_Loads(0);
        ASSERT_EQ(Wheel_Loads().wheel_count, 6);
        size_t k = 0;
        for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next, ++k) {
            // The angle goes in with 0.017453293 per degree: 90 degrees are 4e-8 short of
            // a right angle.
            EXPECT_NEAR(w->X, c.at[k].first, 5e-7) << k;
            EXPECT_NEAR(w->Y, c.at[k].second, 5e-7) << k;
            EXPECT_EQ(w->head, k == 0 ? 1 : 0);
            EXPECT_DOUBLE_EQ(w->factor, 1.0) << "a single position has the factor 1";
        }
    }
}

// The fatigue factor: base 1.4 in a span, 1.75 at an interior support falling linearly to 1.4
// at 15 % of the span (1.75 - 0.35 r / 0.15), times the joint factor 1.30 (1 - D / 26) of
// EN 1991-2, 4.6.1 (6) within 6 m of a joint (D the distance from the joint).
TEST_F(Wheels, TheFatigueFactorAgainstTheHandFormulas) {
    Wheel_Lane* lane = New_Wheel_Lane();
    lane->factor_mode = 2;
    lane->joint_start = lane->joint_end = 0;
    auto near_support = [](double r) { return 1.75 - 0.35 * r / 0.15; };
    auto joint = [](double D) { return 1.30 * (1 - D / 26); };
    const struct {
        int joint_start, joint_end;
        double x, factor;
    } cases[] = {
        {0, 0, 6.75, 1.4},
        {0, 0, 13.5, 1.75},
        {0, 0, 14.85, near_support(0.1)},
        {0, 0, 14.85, 1.516667},
        {0, 0, 12.825, near_support(0.05)}, // r = 0.95 of span 1
        {0, 0, 0.5, 1.4},                   // no joints: the first 15 % stay at the base
        {0, 0, 27.5, 1.4},                  // beyond the last span
        {1, 0, 0, 1.4 * joint(1.0)},
        {1, 0, 0, 1.75},
        {1, 0, 4.0, 1.4 * joint(5.0)},
        {1, 0, 5.5, 1.4},                   // 6.5 m from the joint
        {0, 1, 27.0, 1.4 * joint(1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        lane->joint_start = c.joint_start, lane->joint_end = c.joint_end;
        EXPECT_NEAR(Calc_Wheel_Load_Factor(lane, c.x), c.factor, 5e-7);
    }
    // Constant mode, a single position, a span of length 0: the factor is 1.
    lane->joint_start = 1;
    lane->spans[1] = 0;
    EXPECT_DOUBLE_EQ(Calc_Wheel_Load_Factor(lane, 0), 1.0);
    lane->spans[1] = 13.5;
    lane->mode = 1;
    EXPECT_DOUBLE_EQ(Calc_Wheel_Load_Factor(lane, 0), 1.0);
    lane->mode = 2, lane->factor_mode = 1;
    EXPECT_DOUBLE_EQ(Calc_Wheel_Load_Factor(lane, 0), 1.0);
}

// Along the line every wheel gets the factor at its own distance from the line's start.
TEST_F(Wheels, EveryWheelTakesTheFactorAtItsDistance) {
    Loadcase(1), Loadcase(2);
    Wheel_Lane* lane = Along(Line(0, 0, 27, 0), Vehicle_LKW, 2);
    lane->load2 = 20;
    lane->factor_mode = 2;
    lane->joint_end = 0;
    Generate_Wheel_Loads(0);
    ASSERT_EQ(Wheel_Loads().wheel_count, 8);
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next)
        EXPECT_DOUBLE_EQ(w->factor, Calc_Wheel_Load_Factor(lane, w->X)) << w->X;
    EXPECT_DOUBLE_EQ(Wheel_Loads().first_wheel->factor, 1.75);
}

// The messages of a generation shown in its window, read from the window while it is open.
std::vector<std::string> shown;
void Take_Shown_Texts() {
    if (!shown.empty()) return;
    for (int n = 0; n < 20; ++n)
        if (ViewAreaSlot* s = View_Area_Used(n))
            for (ViewAreaItem* it = s->first; it; it = it->next)
                if (it->kind == 1 && it->text) shown.push_back(it->text);
}

TEST_F(Wheels, TheGenerationNamesEveryProblemInItsWindow) {
    Loadcase(1), Loadcase(2), Loadcase(3);
    Model_Line* line = Line(0, 0, 10, 0);
    Model_Point* p = Point_At(2, 2);
    Model_Point* high = Create_Point(3, 3, 1);
    Model_Plane* wall = New_Plane();
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 50;
    auto named = [](Wheel_Lane* l, const char* name) {
        std::snprintf(l->name, sizeof l->name, "%-20s", name);
        return l;
    };
    named(At(p, Vehicle_Achse, 4), "  Mitte ");            // 1: load case 4 missing
    named(At(p, Vehicle_Achse, 1), "ohne")->plane = nullptr; // 2
    named(At(p, Vehicle_Achse, 1), "leer")->load1 = 0;      // 3
    named(At(p, Vehicle_LKW, 1), "lkw");                    // 4: W2 = 0
    named(At(p, Vehicle_Achse, 1), "weg")->reference_point = 77; // 5
    named(At(high, Vehicle_Achse, 1), "hoch");             // 6
    named(Along(line, Vehicle_Achse, 3), "fort")->reference_line = 88; // 7
    named(Along(line, Vehicle_Achse, 3), "wand")->plane = wall;        // 8
    named(Along(line, Vehicle_Achse, 1), "eine");          // 9
    Wheel_Lane* far = named(Along(line, Vehicle_Achse, 0), "weit"); // 10
    far->distance_mode = 2, far->distances = {4, 5, 6}, far->distance_count = 3;
    named(Along(line, Vehicle_Achse, 2, 0), "null");      // 11: load case 0, then 1
    shown.clear();
    Define_Call_Allways_Function(Take_Shown_Texts);
    Activate_Call_Allways_Function(1);
    Generate_Wheel_Loads(1);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    const std::vector<std::string> want = {
        "Warnungen und Fehlermeldungen",
        "Spur 1: Mitte  -> Lastfall 4 existiert nicht", "Spur 1: Mitte",
        "Spur 2: ohne  -> die ausgew\x84hlte Ebene existiert nicht", "Spur 2: ohne",
        "Spur 3: leer  -> erste Radlastordinate muss gr\x94\xE1" "er als 0 sein", "Spur 3: leer",
        "Spur 4: lkw  -> zweite Radlastordinate muss gr\x94\xE1" "er als 0 sein", "Spur 4: lkw",
        "Spur 5: weg  -> der angegebene Bezugspunkt 77 existiert nicht", "Spur 5: weg",
        "Spur 6: hoch  -> der Bezugspunkt " + std::to_string(high->number) +
            " liegt nicht in der belasteten Ebene",
        "Spur 6: hoch",
        "Spur 7: fort  -> die angegebene Bezugslinie 88 existiert nicht", "Spur 7: fort",
        "Spur 8: wand  -> die Bezugslinie " + std::to_string(line->number) +
            " liegt nicht in der belasteten Ebene",
        "Spur 8: wand",
        "Spur 9: eine  -> die Anzahl der Radlaststellungen muss gr\x94\xE1" "er als 1 sein",
        "Spur 9: eine",
        "Spur 10: weit  -> die Summe der Einzelabst\x84nde darf nicht gr\x94\xE1"
        "er als die Linienl\x84nge sein",
        "Spur 10: weit",
        "Spur 11: null  -> Lastfall 0 existiert nicht", "Spur 11: null",
    };
    EXPECT_EQ(shown, want);
    // What could be placed was: lane 10 up to its second position, lane 11 its second.
    const std::vector<const Wheel_Load*> heads = Heads();
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_DOUBLE_EQ(heads[0]->X, 4);
    EXPECT_DOUBLE_EQ(heads[1]->X, 9);
    EXPECT_DOUBLE_EQ(heads[2]->X, 10);
    // The window is gone with its area; a silent generation shows nothing.
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(View_Area_Used(n), nullptr) << n;
    shown.clear();
    const std::string log = Log();
    Generate_Wheel_Loads(0);
    EXPECT_EQ(Log(), log);
}

// The save's clean-up copies a reference line once per lane: five saves add one line, not
// five; the lane is bound to its copy by the copy's number, also after the copy was
// renumbered; when a later step removes the copy, the lane goes back to the line it copied.
TEST_F(Wheels, AReferenceLineIsCopiedOncePerLaneHoweverOftenTheModelIsSaved) {
    Loadcase(1), Loadcase(2);
    Model_Line* line = Line(0, 0, 10, 0);
    Wheel_Lane* lane = Along(line, Vehicle_Achse, 2);
    Wheel_Lane* single = At(line->start, Vehicle_Achse, 1);
    const int lines = Count_Lines();
    for (int save = 0; save < 5; ++save) {
        Duplicate_Wheel_Reference_Lines();
        Refresh_Lane_Lines();
    }
    EXPECT_EQ(Count_Lines(), lines + 1);
    Model_Line* copy = Find_Line_By_Ext_Number(lane->reference_line);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, line);
    EXPECT_EQ(copy->start, line->start);
    EXPECT_EQ(copy->end, line->end);
    EXPECT_EQ(single->reference_line, 0) << "a single position has no line";
    // Renumbered, the copy keeps the lane (the renumbering hands the lanes the new number).
    Renumber_Vehicle_Lines(copy->number, 40, 0);
    Renumber_Vehicle_Lines(0, 0, 1);
    copy->number = 40;
    Refresh_Lane_Lines();
    EXPECT_EQ(lane->reference_line, 40);
    Duplicate_Wheel_Reference_Lines();
    EXPECT_EQ(Count_Lines(), lines + 1);
    // The copy removed: the lane stands on the original again, and still places its vehicles.
    Delete_Line(copy);
    Refresh_Lane_Lines();
    EXPECT_EQ(lane->reference_line, line->number);
    Generate_Wheel_Loads(0);
    EXPECT_EQ(Heads().size(), 3u) << "the single position and the two along the line";
}

// The same through the save's clean-up itself, whose line steps see the copy as a duplicate of
// its line: after five saves the lane still has one line of its own besides the one it copied,
// along the same ends, and places its vehicles.
TEST_F(Wheels, FiveSavesLeaveOneCopyOfTheReferenceLine) {
    Loadcase(1), Loadcase(2);
    Model_Line* line = Line(0, 0, 10, 0);
    Wheel_Lane* lane = Along(line, Vehicle_Achse, 2);
    const int lines = Count_Lines();
    for (int save = 0; save < 5; ++save) {
        Script("");
        Auto_Clean_Data_State();
        EXPECT_EQ(Count_Lines(), lines + 1) << "save " << save;
    }
    const Model_Line* reference = Find_Line_By_Ext_Number(lane->reference_line);
    ASSERT_NE(reference, nullptr);
    EXPECT_DOUBLE_EQ(reference->start->X + reference->end->X, 10.0);
    EXPECT_DOUBLE_EQ(std::fabs(reference->start->X - reference->end->X), 10.0);
    Generate_Wheel_Loads(0);
    EXPECT_EQ(Heads().size(), 2u);
}

// ---- SLW_LOADS ----

TEST_F(Wheels, Version5ReadsBackToEqualLanes) {
    New_Plane();
    Wheel_Lane* a = New_Wheel_Lane();
    a->vehicle_type = Vehicle_LM1, a->mode = 2, a->first_loadcase = 3;
    a->reference_line = 4, a->distance_mode = 2, a->loadcase_mode = 2, a->position_count = 6;
    a->loadcases = {5, 9, 2}, a->loadcase_count = 3;
    a->distances = {1.25, 2.5}, a->distance_count = 2;
    a->load1 = 150, a->load2 = 100, a->load3 = 50, a->angle = 12.5, a->distance_a = 0.5;
    a->factor_mode = 2, a->joint_start = 0, a->joint_end = 1, a->span_count = 3;
    a->s0 = 0.75, a->xA = 1.5, a->xE = 2.25, a->spans[0] = 10, a->spans[1] = 12.5;
    a->spans[2] = 8.125, a->mirrored = 1, a->distance_e = 0.3;
    std::snprintf(a->name, sizeof a->name, "%-20s", "Br\x81" "cke");
    Wheel_Lane* b = New_Wheel_Lane();
    b->mode = 1, b->loadcase = 2, b->reference_point = 8, b->span_count = 4;
    b->plane = Get_Plane_By_Index(1);
    const std::string text = Section_Of_Lanes();
    EXPECT_EQ(text.substr(0, 16), "\nSLW_LOADS -5\n2\n");
    // Lane 2 in factor mode 1 writes no span lengths, whatever its span count.
    EXPECT_EQ(text.find("13.500"), std::string::npos) << text;
    EXPECT_NE(text.find("\n    2 0 1 3 0.750000 1.500000 2.250000\n    10.000 12.500 8.125\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Read_Section(text), 2);
    ASSERT_EQ(Lanes(), 2);
    const Wheel_Lane* r = Wheel_Loads().first_lane;
    EXPECT_EQ(r->number, 1);
    EXPECT_EQ(r->vehicle_type, Vehicle_LM1);
    EXPECT_EQ(r->first_loadcase, 3);
    EXPECT_EQ(r->reference_line, 4);
    EXPECT_EQ(r->distance_mode, 2);
    EXPECT_EQ(r->loadcase_mode, 2);
    EXPECT_EQ(r->position_count, 6);
    EXPECT_EQ(r->loadcases, (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(r->distances, (std::vector<double>{1.25, 2.5}));
    EXPECT_EQ(r->load1, 150);
    EXPECT_EQ(r->load2, 100);
    EXPECT_EQ(r->load3, 50);
    EXPECT_EQ(r->angle, 12.5);
    EXPECT_EQ(r->distance_a, 0.5);
    EXPECT_EQ(r->factor_mode, 2);
    EXPECT_EQ(r->joint_start, 0);
    EXPECT_EQ(r->joint_end, 1);
    EXPECT_EQ(r->span_count, 3);
    EXPECT_EQ(r->s0, 0.75);
    EXPECT_EQ(r->xA, 1.5);
    EXPECT_EQ(r->xE, 2.25);
    EXPECT_EQ(r->spans[2], 8.125);
    EXPECT_EQ(r->mirrored, 1);
    EXPECT_EQ(r->distance_e, 0.3);
    EXPECT_STREQ(r->name, "Br\x81" "cke              ");
    EXPECT_EQ(r->plane, deck);
    EXPECT_EQ(r->next->plane, Get_Plane_By_Index(1));
    EXPECT_EQ(r->next->loadcase, 2);
    EXPECT_EQ(r->next->reference_point, 8);
    EXPECT_EQ(Section_Of_Lanes(), text) << "written again the same";
}

// The oldest format: the lane count right behind the keyword; distance a, the factor data, the
// mirrored flag, distance e and wheel load 3 keep the defaults of a new lane.
TEST_F(Wheels, Version1ReadsTwoLanesWithTheDefaults) {
    EXPECT_EQ(Read_Section("\nSLW_LOADS 2\n"
                           " 4 1 1 3 0 0 0 0 6 1 1 0 \xAE" "erste\xAF\n     0 80.0 40.0 30.0\n"
                           " 5 0 2 0 2 0 0 9 0 1 1 4 \xAEzweite\xAF\n     0 100 50 0\n"
                           "\nDEFAULTVIEW\n 1 2 3\n"),
              2);
    ASSERT_EQ(Lanes(), 2);
    const Wheel_Lane* a = Wheel_Loads().first_lane;
    const Wheel_Lane* b = a->next;
    EXPECT_EQ(a->number, 4);
    EXPECT_EQ(a->vehicle_type, Vehicle_LKW);
    EXPECT_EQ(a->mode, 1);
    EXPECT_EQ(a->loadcase, 3);
    EXPECT_EQ(a->reference_point, 6);
    EXPECT_EQ(a->load1, 80);
    EXPECT_EQ(a->load2, 40);
    EXPECT_EQ(a->angle, 30);
    EXPECT_STREQ(a->name, "erste               ");
    EXPECT_EQ(b->number, 5);
    EXPECT_EQ(b->reference_line, 9);
    EXPECT_EQ(b->position_count, 4);
    EXPECT_EQ(b->first_loadcase, 2);
    for (const Wheel_Lane* l : {a, b}) {
        EXPECT_EQ(l->distance_a, 1.0);
        EXPECT_EQ(l->factor_mode, 1);
        EXPECT_EQ(l->joint_start, 1);
        EXPECT_EQ(l->span_count, 2);
        EXPECT_EQ(l->spans[32], 13.5);
        EXPECT_EQ(l->xA, 1.0);
        EXPECT_EQ(l->mirrored, 0);
        EXPECT_EQ(l->distance_e, 0);
        EXPECT_EQ(l->load3, 0);
        EXPECT_EQ(l->plane, deck);
    }
    EXPECT_EQ(Reports(), 0);
}

// A lane whose plane is gone (written as -1, or an index past the list) stays and the lanes
// after it are read; the generation names it.
TEST_F(Wheels, ALaneWithoutPlaneIsKeptAndTheLanesAfterItAreRead) {
    Loadcase(1);
    Model_Point* p = Point_At(1, 1);
    for (int k = 0; k < 3; ++k)
        At(p, Vehicle_Achse, 1);
    Get_Wheel_Lane_At(0)->plane = nullptr;
    std::string text = Section_Of_Lanes();
    const size_t at = text.find("\n     0 ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "\n     5 "); // lane 2 on a plane past the list
    EXPECT_EQ(Read_Section(text), 3);
    ASSERT_EQ(Lanes(), 3);
    EXPECT_EQ(Get_Wheel_Lane_At(0)->plane, nullptr);
    EXPECT_EQ(Get_Wheel_Lane_At(1)->plane, nullptr);
    EXPECT_EQ(Get_Wheel_Lane_At(2)->plane, deck);
    Generate_Wheel_Loads(0);
    EXPECT_EQ(Wheel_Loads().wheel_count, 2) << "only lane 3 stands on a plane";
    EXPECT_NE(Section_Of_Lanes().find("\n     -1 "), std::string::npos);
}

// A lane that breaks off ends the section with the lanes before it and a report; a list that
// breaks off is dropped with its count.
TEST_F(Wheels, ABrokenLaneEndsTheSectionWithTheLanesBeforeIt) {
    EXPECT_EQ(Read_Section("\nSLW_LOADS -5\n3\n"
                           " 1 0 2 0 1 0 0 3 0 1 1 2 \xAE" "a\xAF\n     0 50 0 0 1\n"
                           "    1 1 1 2 0 1 1\n    0 0.5 0\n"
                           " 2 0 2 0 1 0 0 3 0 1 1\n"),
              1);
    EXPECT_EQ(Lanes(), 1);
    EXPECT_EQ(Get_Wheel_Lane_At(0)->distance_e, 0.5);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Read_Section("\nSLW_LOADS -2\n1\n"
                           " 1 0 2 0 1 0 3 3 0 1 2 2 \xAE" "a\xAF\n     0 50 0 0 1\n    4 x\n"),
              1);
    ASSERT_EQ(Lanes(), 1);
    EXPECT_EQ(Get_Wheel_Lane_At(0)->loadcase_count, 0);
    EXPECT_TRUE(Get_Wheel_Lane_At(0)->loadcases.empty());
    // No section: no lanes.
    EXPECT_EQ(Read_Section("\nSTUE_LOADS 0\n"), 0);
    EXPECT_EQ(Lanes(), 0);
}

// In the model file the lanes stand right after the support displacements; cleared and read
// back, the model writes the same file.
TEST_F(Wheels, TheLanesGoThroughTheModelFile) {
    Model_Line* line = Line(0, 0, 10, 0);
    Wheel_Lane* lane = Along(line, Vehicle_LM1, 4);
    lane->load2 = 30, lane->load3 = 10, lane->factor_mode = 2;
    At(line->end, Vehicle_GS2, 3)->angle = 45;
    Renumber_Points();
    Renumber_Lines();
    auto save = [] {
        FILE* f = std::fopen("model.KWD", "wb");
        EXPECT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
        return Geo_Read_Text("model.KWD");
    };
    const std::string first = save();
    const size_t stue = first.find("\nSTUE_LOADS "), slw = first.find("\n\nSLW_LOADS -5\n2\n");
    ASSERT_NE(slw, std::string::npos) << first;
    EXPECT_LT(stue, slw);
    EXPECT_EQ(first.find("\nSTUE_LOADS ", stue + 1), std::string::npos);
    EXPECT_EQ(first.find("SLW_LOADS", slw + 3), std::string::npos) << "written once";
    Clear_Model();
    EXPECT_EQ(Lanes(), 0);
    FILE* f = std::fopen("model.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    ASSERT_EQ(Lanes(), 2);
    EXPECT_EQ(Get_Wheel_Lane_At(0)->plane, Get_Plane_By_Index(0));
    EXPECT_NE(Get_Wheel_Lane_At(0)->plane, nullptr);
    EXPECT_EQ(Get_Wheel_Lane_At(1)->angle, 45);
    EXPECT_EQ(save(), first);
}

// ---- The calculation input ----

// Each wheel a free load point (0, X, Y, ..., Pz in the fifth value, Z): pressing down, along
// +Z, so factor x load; "-1" ends the point loads of the load case, alone when it has no wheels.
TEST_F(Wheels, TheWheelRecordsPressDownAndEndThePointLoads) {
    const int one = Loadcase(1), two = Loadcase(2), three = Loadcase(3);
    Wheel_Lane* lane = Along(Line(0, 0, 27, 0), Vehicle_Achse, 2);
    lane->factor_mode = 2;
    lane->joint_end = 0;
    EXPECT_EQ(Input_Of(one), "    0      0.00      0.00      0.00      0.00     87.50      0.00"
                             "      0.00      0.00      0.00      0.00\n"
                             "    0      0.00     -2.00      0.00      0.00     87.50      0.00"
                             "      0.00      0.00      0.00      0.00\n-1\n");
    EXPECT_EQ(Input_Of(two), "    0     27.00      0.00      0.00      0.00     70.00      0.00"
                             "      0.00      0.00      0.00      0.00\n"
                             "    0     27.00     -2.00      0.00      0.00     70.00      0.00"
                             "      0.00      0.00      0.00      0.00\n-1\n");
    EXPECT_EQ(Input_Of(three), "-1\n");
    // The records follow the lanes as they are now, without a redraw in between.
    lane->load1 = 10;
    lane->factor_mode = 1;
    EXPECT_NE(Input_Of(two).find("    10.00"), std::string::npos);
}

// The square plate of the example (4 m by 4 m, 20 cm, edges supported rigidly in z) with an
// SLW lane at (0.5, 3.5), W1 = 50 kN, e = 0.5: the mesh generator finds the six wheels at
// x 0.5, 2.0, 3.5 and y 3.0, 1.0 and sums 300 kN (6 x 50 kN, by hand); the FE calculation
// runs on the loads to STAT 1. The calculation input is the one the save writes.
TEST_F(Wheels, AnSlwOnTheSquarePlateRunsThroughTheChain) {
    Square_Plate_Example();
    const int key = Loadcase(1);
    Wheel_Lane* lane = At(Point_At(0.5, 3.5), Vehicle_SLW, 1);
    lane->distance_e = 0.5;
    Renumber_Points();
    Renumber_Lines();
    Update_All_Lines();
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    // The calculation input as the save writes it, with our load case and its wheels.
    const std::string input = Geo_Read_Text("QUADXXUV.EIN");
    const size_t loads = input.find("\nLASTEINGABE\n");
    ASSERT_NE(loads, std::string::npos);
    EXPECT_NE(input.find(Input_Of(key), loads), std::string::npos) << input.substr(loads);
    const std::string run = dir + "/chain";
    std::filesystem::create_directory(run);
    Geo_Write_Text(run + "/QUADXXUV.EIN", input);
    std::filesystem::copy_file("QUADXXQZ.EIN", run + "/QUADXXQZ.EIN");
    auto program = [&](const char* name, const char* argument) {
        const std::string command = "cd '" + run + "' && '" + std::string(SUITE_BINARY_DIR) +
                                    "/exec/" + name + "' " + argument + " > " + name +
                                    ".log 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << Geo_Read_Text(run + "/" + name + ".log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << name << Geo_Read_Text(run + "/QUAD.ERF");
    };
    program("uvalgn3d", "QUADXXUV.EIN");
    const std::string oli = Geo_Read_Text(run + "/QUAD_SYS.OLI");
    const size_t sum = oli.find("Summe der Kr\x84" "fte X-Y-Z:");
    ASSERT_NE(sum, std::string::npos) << oli;
    double fx = 1, fy = 1, fz = 1;
    ASSERT_EQ(std::sscanf(oli.c_str() + sum + 23, "%lf%lf%lf", &fx, &fy, &fz), 3);
    EXPECT_DOUBLE_EQ(fx, 0);
    EXPECT_DOUBLE_EQ(fy, 0);
    EXPECT_DOUBLE_EQ(fz, 300.0);
    EXPECT_EQ(oli.find("-2129"), std::string::npos);
    // The table of the point loads lists the six wheels where they stand, each 50 kN.
    const size_t table = oli.find(" Einzellasten");
    ASSERT_NE(table, std::string::npos);
    std::istringstream rows(oli.substr(table));
    std::vector<std::pair<double, double>> at;
    for (std::string row; std::getline(rows, row) && at.size() < 6;) {
        double x, y, z, px, py, pz;
        if (row.size() > 5 && row.rfind("     ", 0) == 0 &&
            std::sscanf(row.c_str(), "%lf%lf%lf%lf%lf%lf", &x, &y, &z, &px, &py, &pz) == 6) {
            EXPECT_DOUBLE_EQ(pz, 50.0) << row;
            at.push_back({x, y});
        }
    }
    const std::vector<std::pair<double, double>> want = {{0.5, 3.0}, {2.0, 3.0}, {3.5, 3.0},
                                                         {0.5, 1.0}, {2.0, 1.0}, {3.5, 1.0}};
    EXPECT_EQ(at, want) << oli.substr(table, 1500);
    program("uvaldy3d", "QUADXXUV.000");
}

} // namespace
