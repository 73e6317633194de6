// The order of the clean-up steps, their repetitions and bounds, and the options of the sheet.
// The steps are recording stand-ins that answer scripted numbers of changes.

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "kwint/geometry/kwclean.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

// The calls in order and, per step, the changes answered by its n-th call (the last one after).
std::vector<std::string> calls;
std::map<std::string, std::vector<int>> script;

int Answer(const char* name) {
    const int n = int(std::count(calls.begin(), calls.end(), name));
    calls.push_back(name);
    const auto it = script.find(name);
    if (it == script.end() || it->second.empty()) return 0;
    return n < int(it->second.size()) ? it->second[size_t(n)] : it->second.back();
}

#define STEP(name)                                                                                \
    int name(int, int*) { return Answer(#name); }
STEP(points_nr)
STEP(lines_nr)
STEP(positions_nr)
STEP(dup_points)
STEP(dup_lines)
STEP(link)
STEP(crossings)
STEP(piercing)
STEP(positions)
STEP(layers)
STEP(degen_lines)
STEP(degen_areas)
#undef STEP

const Cleanup_Steps steps = {points_nr, lines_nr,  positions_nr, dup_points,
                             dup_lines, link,      crossings,    piercing,
                             positions, layers,    degen_lines,  degen_areas};

int Count(const char* name) {
    return int(std::count(calls.begin(), calls.end(), name));
}

class CleanupOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        script.clear();
    }
};

const int all_on[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
const int all_off[9] = {};

} // namespace

// Two crossing lines: their point comes in the first pass, the second pass finds nothing and the
// clean-up ends (in the manual order, the degenerate areas after the repetition test).
TEST_F(CleanupOrder, ACrossingIsMadeInTheFirstPassAndTheSecondFindsNothing) {
    script["crossings"] = {1, 0};
    EXPECT_EQ(Run_Cleanup_Steps(&steps, all_on, Cleanup_Manual, -1, nullptr), 1);
    const std::vector<std::string> expected = {
        "points_nr", "lines_nr",    "positions_nr", "layers",
        // pass 1: the crossing, repeat
        "dup_points", "degen_lines", "dup_lines", "link", "crossings",
        // pass 2: nothing more
        "dup_points", "degen_lines", "dup_lines", "link", "crossings", "degen_areas", "piercing",
        "positions"};
    EXPECT_EQ(calls, expected);
}

// At a save the degenerate areas go right after the crossings, in every pass.
TEST_F(CleanupOrder, TheSaveRemovesDegenerateAreasInEveryPass) {
    script["crossings"] = {1, 0};
    EXPECT_EQ(Run_Cleanup_Steps(&steps, all_on, Cleanup_At_Save, -1, nullptr), 1);
    EXPECT_EQ(Count("degen_areas"), 2);
    const auto at = std::find(calls.begin(), calls.end(), "crossings");
    ASSERT_NE(at, calls.end());
    EXPECT_EQ(*(at + 1), "degen_areas");
}

// Options off: only the steps without an option run, and they found nothing.
TEST_F(CleanupOrder, AllOptionsOffRunsOnlyTheStepsWithoutOption) {
    EXPECT_EQ(Run_Cleanup_Steps(&steps, all_off, Cleanup_Manual, -1, nullptr), 0);
    const std::vector<std::string> expected = {"layers", "degen_lines", "degen_areas"};
    EXPECT_EQ(calls, expected);
}

// Steps that always change something: every loop ends within its bound, 5 repetitions for the
// crossings, 5 for the piercing lines and the lines of the positions once: 12 passes.
TEST_F(CleanupOrder, EveryLoopEndsWithinItsBound) {
    for (const char* s : {"points_nr", "lines_nr", "positions_nr", "dup_points", "dup_lines",
                          "link", "crossings", "piercing", "positions", "layers", "degen_lines",
                          "degen_areas"})
        script[s] = {1};
    for (int order : {Cleanup_Manual, Cleanup_At_Save}) {
        SCOPED_TRACE(order);
        calls.clear();
        const int total = Run_Cleanup_Steps(&steps, all_on, order, -1, nullptr);
        EXPECT_EQ(Count("crossings"), 12);
        EXPECT_EQ(Count("piercing"), 7) << "passes 6 to 12: five repeats, then the positions";
        EXPECT_EQ(Count("positions"), 1);
        EXPECT_EQ(total, int(calls.size()));
    }
    calls.clear();
    EXPECT_EQ(Run_Cleanup_Geometry_Repeats(&steps, all_on), 15 * 5);
    EXPECT_EQ(Count("crossings"), 15);
    EXPECT_EQ(Count("degen_areas"), 0);
    calls.clear();
    EXPECT_EQ(Run_Load_Cleanup_Steps(&steps), 4 + 5 * 5);
    EXPECT_EQ(Count("crossings"), 5);
    EXPECT_EQ(Count("degen_areas") + Count("piercing") + Count("positions"), 0)
        << "no areas are cleaned after loading";
}

// The lines of the positions run once at most; when they add nothing the clean-up ends there.
TEST_F(CleanupOrder, TheLinesOfThePositionsRunOnce) {
    script["positions"] = {2};
    EXPECT_EQ(Run_Cleanup_Steps(&steps, all_on, Cleanup_Manual, -1, nullptr), 2);
    EXPECT_EQ(Count("positions"), 1);
    EXPECT_EQ(Count("crossings"), 2) << "one more pass after the new lines";
    int no_positions[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    calls.clear();
    Run_Cleanup_Steps(&steps, no_positions, Cleanup_Manual, -1, nullptr);
    EXPECT_EQ(Count("positions"), 0);
}

// The geometric repeats of the save stop after the first repetition that changed nothing.
TEST_F(CleanupOrder, TheSaveRepeatsStopWhenNothingChanges) {
    script["link"] = {3, 1, 0};
    EXPECT_EQ(Run_Cleanup_Geometry_Repeats(&steps, all_on), 4);
    EXPECT_EQ(Count("link"), 3);
    int only_points[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0};
    calls.clear();
    Run_Cleanup_Geometry_Repeats(&steps, only_points);
    const std::vector<std::string> expected = {"dup_points", "degen_lines"};
    EXPECT_EQ(calls, expected);
}

// The sheet's options: class 0 takes all nine, classes 1 to 4 not 8 and 9; option 5 off greys
// and clears 6 to 9; option 8 is greyed in plane mode.
TEST(CleanupOptions, TheSheetsOptionsFollowClassAndChain) {
    struct Case {
        int problem_class;
        int expected[9];
    };
    const Case cases[] = {{0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
                          {1, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
                          {2, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
                          {3, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
                          {4, {1, 1, 1, 1, 1, 1, 1, 0, 0}}};
    for (const Case& c : cases) {
        int o[9];
        Init_Cleanup_Sheet_Options(all_on, c.problem_class, o);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(o[k], c.expected[k]) << "class " << c.problem_class << " option " << k + 1;
        EXPECT_EQ(Cleanup_Option_Enabled(o, 7, c.problem_class, 0), c.problem_class == 0);
        EXPECT_EQ(Cleanup_Option_Enabled(o, 8, c.problem_class, 0), c.problem_class == 0);
    }
    int o[9];
    Init_Cleanup_Sheet_Options(all_on, 0, o);
    EXPECT_EQ(Cleanup_Option_Enabled(o, 7, 0, 1), 0) << "not in plane mode";
    Set_Cleanup_Option(o, 4, 0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(o[k], k < 4 ? 1 : 0) << "option " << k + 1;
        EXPECT_EQ(Cleanup_Option_Enabled(o, k, 0, 0), k <= 4 ? 1 : 0) << "option " << k + 1;
    }
    // Options 1 to 3 stand outside the chain.
    Set_Cleanup_Option(o, 0, 0);
    EXPECT_EQ(o[1], 1);
    EXPECT_EQ(o[3], 1);
    // An automatic option 5 off leaves 6 to 9 off in the sheet too.
    const int auto5_off[9] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    Init_Cleanup_Sheet_Options(auto5_off, 0, o);
    EXPECT_EQ(o[5] + o[6] + o[7] + o[8], 0);
}

// ---- The layer step on a real model ----

namespace {

class ObjectLayers : public AreaTest {
  protected:
    int report = -1;
    void SetUp() override {
        AreaTest::SetUp();
        report = Init_View_Area(10, 10, 600, 400, 0, 0);
        ASSERT_GE(report, 0);
    }
    void TearDown() override {
        Close_View_Area(report);
        AreaTest::TearDown();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> v;
        for (const ViewAreaItem* it = View_Area_Used(report)->first; it; it = it->next)
            if (it->kind == 1) v.push_back(it->text);
        return v;
    }
};

} // namespace

// A load area of a load case that is gone is a finding of the step; a clean model gets the
// green line under the heading.
TEST_F(ObjectLayers, TheStepSumsTheLayerChecksOfAreasLinesAndPoints) {
    const std::string heading = "\x81" "berpr\x81" "fe Folienzuordnung der Objekte";
    const std::string ok = std::string("alles in Ordnung  ") + char(6);
    Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    int y = 25;
    EXPECT_EQ(Check_Object_Layers(report, &y), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{heading, ok}));
    EXPECT_EQ(y, 25 + 15 + 15 + 5);
    // The rows one below the other from the base line handed in (the heading at 25, the green
    // line at 40), the separating line between the green line's foot and the next row's top
    // (the next step writes at 60; 13-pixel rows reach 10 pixels above their base line).
    std::vector<int> rows, lines;
    for (const ViewAreaItem* it = View_Area_Used(report)->first; it; it = it->next)
        (it->kind == 1 ? rows : lines).push_back(it->y1);
    EXPECT_EQ(rows, (std::vector<int>{25, 40}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0], 40 + 3);
    EXPECT_LT(lines[0], 60 - 10);
    Clear_View_Area(report);
    Polygon_Area(Area_Load_Area, {{3, 0}, {4, 0}, {4, 1}})->load_case = 7;
    EXPECT_EQ(Check_Object_Layers(report, &y), 1);
    const std::vector<std::string> t = Texts();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], heading);
    EXPECT_EQ(std::count(t.begin(), t.end(), ok), 0);
    EXPECT_EQ(Count_Areas(), 1);
    EXPECT_EQ(Check_Object_Layers(-1, nullptr), 0);
}
