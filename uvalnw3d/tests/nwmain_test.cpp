// The design module's main program, its data files and the rules of its check types: rule
// tables against the values the rules give by hand, and the program run on what uvalgn3d and
// uvaldy3d write for the example nwquad.
#include "nwexport.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwmain.h"
#include "nwmember.h"
#include "stbuvl.h"
#include "nwparam.h"

#include "../../uvaldy3d/tests/fe_test_util.h"
#include "design_run.h"

#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nwstate.h"
#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include "vemowin/core.h"

#include <units/units.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using designtest::count_of;
using designtest::run;
using designtest::top;

using designtest::Work_Folder;

} // namespace

TEST(RunMode, OptionCodeAndArgumentGiveCollectiveFlagPassAndModeWord) {
    struct Case {
        int code, pass, collective, out_pass, mode;
    } cases[] = {
        {1000, 0, 1, 0, 1}, {2000, 0, 2, 0, 1},    {150, 0, 1, 1, 1025}, {150, 2, 1, 2, 2049},
        {200, 2, 1, 2, 2049}, {200, 0, 0, 1, 1024}, {0, 0, 0, 0, 0},     {99, 2, 0, 2, 2048},
    };
    for (const Case& c : cases) {
        const Design_Run_Options o = Decode_Design_Options(c.code, c.pass);
        EXPECT_EQ(o.collective, c.collective) << c.code << " " << c.pass;
        EXPECT_EQ(o.pass, c.out_pass) << c.code << " " << c.pass;
        EXPECT_EQ(o.mode, c.mode) << c.code << " " << c.pass;
    }
    EXPECT_EQ(Pass_From_Argument("2x"), 2);
    EXPECT_EQ(Pass_From_Argument("25"), 2);
    EXPECT_EQ(Pass_From_Argument(""), 0);
    EXPECT_EQ(Pass_From_Argument("1"), 0);
    EXPECT_EQ(Pass_From_Argument(nullptr), 0);
    EXPECT_EQ(Structure_Kind_Of_Code(3), 1);
    EXPECT_EQ(Structure_Kind_Of_Code(2), 3);
    EXPECT_EQ(Structure_Kind_Of_Code(7), 5);
    EXPECT_EQ(Run_Mode_Pass(1), 0);
    EXPECT_EQ(Run_Mode_Pass(1025), 1);
    EXPECT_EQ(Run_Mode_Pass(2049), 2);
    EXPECT_EQ(Run_Mode_Pass(3072), 0);
}

TEST(CheckTypeRules, LayerCodesDisplayKindsAndPassFilter) {
    struct Case {
        int kind, codes[4];
    } cases[] = {
        {1, {10106, 10110, 10114, 10120}}, {91, {410506, 410510, 410514, 410520}},
        {11, {206, 210, 214, 220}},        {902, {406, 410, 414, 420}},
        {33, {6, 10, 330514, 20}},         {998, {6, 10, 14, 20}},
        {22, {306, 310, 314, 320}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Layer_Code_Of_Kind(0, c.kind), 5);
        for (int l = 1; l <= 4; ++l) EXPECT_EQ(Layer_Code_Of_Kind(l, c.kind), c.codes[l - 1]) << c.kind;
    }
    EXPECT_EQ(Display_Kind(99), 49);
    EXPECT_EQ(Display_Kind(48), 48);
    EXPECT_EQ(Display_Kind(988), 0);
    // kind, ordinary, first pass, second pass
    const int filter[][4] = {{48, 1, 0, 1}, {98, 1, 0, 1}, {31, 1, 1, 0}, {-1, 1, 1, 0}};
    for (const auto& f : filter) {
        EXPECT_EQ(Pass_Filter_Kind(1, f[0]), f[1]) << f[0];
        EXPECT_EQ(Pass_Filter_Kind(1024, f[0]), f[2]) << f[0];
        EXPECT_EQ(Pass_Filter_Kind(2049, f[0]), f[3]) << f[0];
    }
    EXPECT_EQ(KindFilterFirstPass(48, nullptr), 0);
    EXPECT_EQ(KindFilterFirstPass(31, nullptr), 1);
    EXPECT_EQ(KindFilterSecondPass(98, nullptr), 1);
    EXPECT_EQ(KindFilterSecondPass(31, nullptr), 0);
}

namespace {
Lastfallgruppe* probe_folder = nullptr;
int probe_answer = -1;
void probe_entry(int) { probe_answer = Lastfallgruppe_Get_Kind(probe_folder, nullptr); }
} // namespace

TEST(RunMode, TheLoadCaseKindHookOfACheckTypeAsksTheMemberRuleForBridgeFolders) {
    // Folder kinds: 30 alternative, 1 additive, 0 split; 1000 bridge-specific with the sub-kind
    // as attribute (9: alternative uniform temperature, enveloped without a member kind).
    const struct {
        int type, sub, answer;
    } rows[] = {{30, 0, 30}, {1, 0, 1}, {0, 0, 1}, {1000, 9, 30}, {1000, 12, 1}};
    for (const auto& r : rows) {
        Lastfallgruppe* f = New_Lastfallgruppe(r.type, r.sub, 1, 1, "O", 0, nullptr, nullptr, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(LoadCaseKindCallback(f, nullptr), r.answer) << r.type << " " << r.sub;
        // During a check type the load model asks the hook; afterwards the previous one answers.
        Check_Type_Entries saved = Check_Type_Table()[2];
        Check_Type_Table()[2] = {probe_entry, probe_entry, probe_entry};
        probe_folder = f;
        probe_answer = -1;
        const LastfallKindHook before = Get_Lastfall_Kind_Hook();
        DispatchCheckType(3);
        EXPECT_EQ(probe_answer, r.answer) << r.type << " " << r.sub;
        EXPECT_EQ(Get_Lastfall_Kind_Hook(), before);
        Check_Type_Table()[2] = saved;
        Free_Lastfallgruppe(f);
    }
    EXPECT_EQ(LoadCaseKindCallback(nullptr, nullptr), 1);
}

TEST(CheckTypeRules, ComponentRowsNarrowedToAStructureKindAndRestored) {
    // Header 77 and four rows: component 0, a group row, component 2, component 5.
    std::vector<int32_t> table = {77, 4};
    for (int32_t first : {0, -1, 2, 5})
        for (int w = 0; w < 9; ++w) table.push_back(w == 0 ? first : 10 * (first + 2) + w);
    // Length 3: component 0 becomes 1 (restored as 0), 1 is dropped, 2 becomes 0 (restored 2).
    const int32_t map[6] = {1, 0, -1, -1, 0, 2};
    const std::vector<int32_t> before = table;
    int32_t* copy = Select_Component_Rows(table.data(), map, 3);
    ASSERT_NE(copy, table.data());
    EXPECT_EQ(copy[0], 77);
    ASSERT_EQ(copy[1], 3); // component 5 lies beyond the map
    EXPECT_EQ(copy[2], 1);
    EXPECT_EQ(copy[2 + 9], -1);
    EXPECT_EQ(copy[2 + 18], 0);
    EXPECT_EQ(copy[2 + 18 + 1], 41); // the rest of the row unchanged
    EXPECT_EQ(table, before);        // the table is left alone
    for (int r = 0; r < 3; ++r) copy[2 + 9 * r + 1] += 100;
    Restore_Component_Rows(copy, table.data(), map, 3);
    EXPECT_EQ(table[2], 0);        // restore index of component 0
    EXPECT_EQ(table[3], 121);      // its new value
    EXPECT_EQ(table[2 + 9], -1);   // the group row
    EXPECT_EQ(table[2 + 9 + 1], 111);
    EXPECT_EQ(table[2 + 18], 2);   // restore index of component 2
    EXPECT_EQ(table[2 + 18 + 1], 141);
    EXPECT_EQ(std::vector<int32_t>(table.begin() + 2 + 27, table.end()),
              std::vector<int32_t>(before.begin() + 2 + 27, before.end())); // dropped row stays
    // Without a map or a length the table itself.
    EXPECT_EQ(Select_Component_Rows(table.data(), nullptr, 3), table.data());
    EXPECT_EQ(Select_Component_Rows(table.data(), map, 0), table.data());
    Free_Row_Buffer();
}

TEST(CheckTypeRules, ChunksOfARunOverThePoints) {
    // Area type: w = 18 and 10000 doubles per point in each file: t = 18 + 20000 + 1296 + 2349.
    const long extra = 18 + 4 * 18 * 18 + 2349;
    Chunk_Plan p = Plan_Check_Type_Chunks(1e6, 10000, 10000, extra, 100, 1000);
    EXPECT_EQ(p.per_point, 23663);
    EXPECT_EQ(p.by_memory, 21);
    EXPECT_EQ(p.size, 20);
    EXPECT_EQ(p.count, 5);
    // A batch limit of 1 gives one point per chunk; no points no chunk.
    EXPECT_EQ(Plan_Check_Type_Chunks(1e6, 10000, 10000, extra, 100, 1).size, 1);
    EXPECT_EQ(Plan_Check_Type_Chunks(1e6, 10000, 10000, extra, 0, 1000).count, 0);
    // 101 points: m = 21 → q = 5 chunks of 21 points (the last one 17).
    p = Plan_Check_Type_Chunks(1e6, 10000, 10000, extra, 101, 1000);
    EXPECT_EQ(p.count, 5);
    EXPECT_EQ(p.size, 21);
    // A small batch limit wins over the memory: B = 10 → chunks of 5.
    EXPECT_EQ(Plan_Check_Type_Chunks(1e6, 10000, 10000, extra, 100, 10).size, 5);
}

TEST_F(Work_Folder, TotalBlocksWriteTenMarkersALineAndReadWhatFits) {
    Extr_Result* r = New_Extr_Result(12, 2);
    ASSERT_NE(r, nullptr);
    r->has_data = 1;
    for (int i = 0; i < 12; ++i) {
        r->values[size_t(i) * size_t(r->stride)] = i + 0.5;
        r->values[size_t(i) * size_t(r->stride) + 1] = -i;
        r->flags[i] = i;
    }
    ASSERT_EQ(WriteStateTotal(r, 3), 1);
    const std::string s = state();
    EXPECT_EQ(s.substr(0, 10), "\n#3TOTAL\n1");
    EXPECT_NE(s.find("\n1 12 2\n 5.000000e-01 0.000000e+00\n 1.500000e+00 -1.000000e+00\n"), std::string::npos);
    EXPECT_NE(s.find(" 0 1 2 3 4 5 6 7 8 9\n 10 11\n0\n"), std::string::npos);

    // A narrower, shorter record takes the values that fit and drops the rest.
    Extr_Result* small = New_Extr_Result(3, 1);
    small->has_data = 0;
    ASSERT_EQ(ReadStateTotal(small, 3), 1);
    EXPECT_EQ(small->has_data, 1);
    EXPECT_DOUBLE_EQ(small->values[size_t(2) * size_t(small->stride)], 2.5);
    EXPECT_EQ(small->flags[2], 2);
    EXPECT_EQ(ReadStateTotal(small, 4), 0); // no such key

    // Ten markers: one line and no extra line end; flag 0 writes header and "0".
    std::filesystem::remove(dir + "/TXXUV.002");
    Extr_Result* ten = New_Extr_Result(10, 1);
    ten->has_data = 1;
    ASSERT_EQ(WriteStateTotal(ten, 1), 1);
    ten->has_data = 0;
    ASSERT_EQ(WriteStateTotal(ten, 2), 1);
    EXPECT_NE(state().find(" 0 0 0 0 0 0 0 0 0 0\n0\n\n#2TOTAL\n0 10 1\n0\n"), std::string::npos);
    Free_Extr_Result(r);
    Free_Extr_Result(small);
    Free_Extr_Result(ten);
}

TEST_F(Work_Folder, AThreeChunkRunWritesItsTotalOnceAndTheSecondPassReadsItBackInChunks) {
    Extr_Result* chunk = New_Extr_Result(4, 2);
    for (int first = 0; first < 12; first += 4) {
        chunk->has_data = 1;
        for (int i = 0; i < 4; ++i) {
            chunk->values[size_t(i) * size_t(chunk->stride)] = first + i;
            chunk->values[size_t(i) * size_t(chunk->stride) + 1] = 100 + first + i;
            chunk->flags[i] = first + i;
        }
        ASSERT_EQ(WriteTotalForChunk(chunk, 1024, 6, 12, first), 1);
        EXPECT_EQ(count_of(state(), "#6TOTAL"), first == 8 ? 1 : 0);
    }
    // Outside the first pass nothing is written.
    ASSERT_EQ(WriteTotalForChunk(chunk, 0, 6, 12, 0), 1);
    EXPECT_EQ(count_of(state(), "#6TOTAL"), 1);
    for (int first = 0; first < 12; first += 4) {
        chunk->has_data = 0;
        ASSERT_EQ(ReadTotalForChunk(chunk, 2048, 6, 12, first), 1);
        EXPECT_EQ(chunk->has_data, 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(chunk->values[size_t(i) * size_t(chunk->stride) + 1], 100 + first + i);
            EXPECT_EQ(chunk->flags[i], first + i);
        }
    }
    Discard_Full_Size_Record();
    Free_Extr_Result(chunk);
}

// The layers a second pass writes are those numbered from the first pass's counters on (the
// state file's counter line in the order A, X, N, G, T; a kind the line does not give counts
// from 0); the first pass's, the other layers and the files of other components are not.
TEST_F(Work_Folder, SecondPassLayersAreThoseBehindTheFirstPassCounters) {
    const std::string T = dir + "/T";
    for (const char* f : {"A000.TLX", "A001.TLX", "X000.TLX", "N000.TLX", "N001.TLX", "n002.tlx",
                          "N_46656.TLX", "G000.TLX", "T001.TLX", "T002.TLX", "BEMS.TLX",
                          "K001.tlx", "L001.tlx", "syst.tlx", "NWLB.OLI"})
        fetest::spit(T + f, "x");
    fetest::spit(dir + "/UA009.TLX", "x"); // another component's layer
    const auto names = [&] {
        std::set<std::string> out;
        for (const std::string& p : Second_Pass_Layer_Files(T))
            out.insert(std::filesystem::path(p).filename().string());
        return out;
    };
    // No state file, or one without its counter line: no first pass, no second pass's layer.
    EXPECT_TRUE(names().empty());
    fetest::spit(dir + "/TXXUV.002", "\n#1TOTAL\n0 0 0\n0\n");
    EXPECT_TRUE(names().empty());
    struct Case {
        const char* line;
        std::set<std::string> second;
    } cases[] = {
        // A 1, X 0, N 2, G 0, T 1: X000 and G000 are the second pass's, as both kinds begin at 0.
        {"5 1 0 2 0 1", {"TA001.TLX", "TX000.TLX", "Tn002.tlx", "TN_46656.TLX", "TG000.TLX",
                         "TT001.TLX", "TT002.TLX"}},
        // Two counters: N, G and T from 0.
        {"2 1 1", {"TA001.TLX", "TN000.TLX", "TN001.TLX", "Tn002.tlx", "TN_46656.TLX",
                   "TG000.TLX", "TT001.TLX", "TT002.TLX"}},
        // A first pass that numbered beyond every layer there is.
        {"5 9 9 46657 9 9", {}},
    };
    for (const Case& c : cases) {
        fetest::spit(dir + "/TXXUV.002", std::string("\n#1TOTAL\n0 0 0\n0\n\nIX_TLX\n") + c.line + "\n");
        EXPECT_EQ(names(), c.second) << c.line;
    }
}

TEST_F(Work_Folder, StateBlocksCounterLinesAndCollectiveFileNames) {
    fetest::spit(dir + "/TXXUV.002", "old\n\nIX_TLX\n5 12 3 0 7 1\n");
    // A first pass begins the state file anew; other runs leave it.
    ASSERT_EQ(Start_State_File(0), 1);
    EXPECT_FALSE(state().empty());
    ASSERT_EQ(Start_State_File(1025), 1);
    EXPECT_EQ(state(), "");

    struct Case {
        const char* text;
        int count;
    } cases[] = {{"\nIX_TLX\n5 12 3 0 7 1\n", 5}, {"\nIX_TLX\n6 1 2 3 4 5 6\n", -1},
                 {"\nIX_TLX\n0\n", 0},           {"\nIX_TLX\n3 1 2\n", -1},
                 {"\n#1TOTAL\n0 0 0\n0\n", -1}};
    for (const Case& c : cases) {
        fetest::spit(dir + "/TXXUV.002", c.text);
        FILE* f = Fopen_Work("XXUV.002", "r");
        ASSERT_NE(f, nullptr);
        int v[5] = {};
        EXPECT_EQ(Read_Viewer_Counter_Line(f, v), c.count) << c.text;
        if (c.count == 5) {
            EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int>{12, 3, 0, 7, 1}));
        }
        std::fclose(f);
    }
    EXPECT_STREQ(Collective_File_Name(2049, 2), "lzr2.xtr");
    EXPECT_STREQ(Collective_File_Name(1025, 2), "lkr2.xtr");

    // State block: written in the first pass only, read back in the second.
    std::filesystem::remove(dir + "/TXXUV.002");
    ASSERT_EQ(ReadStateBlock(0, 2, 3, 1), 1);
    const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
    Raise_Point_State(0, a, 3);
    Raise_Point_State(1, b, 3);
    ASSERT_EQ(WriteStateBlock(0, 1), 1);
    EXPECT_EQ(state(), "");
    ASSERT_EQ(WriteStateBlock(1024, 1), 1);
    EXPECT_EQ(state().substr(0, 9), "\n#1STATE\n");
    ASSERT_EQ(ReadStateBlock(2048, 2, 3, 1), 1);
    double got[3] = {};
    Get_Point_State(1, got, 3);
    EXPECT_EQ(std::vector<double>(got, got + 3), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(ReadStateBlock(2048, 2, 3, 2), 0); // no "#2STATE"
    Free_Point_State();
}

TEST(SupportExport, EndValuesRowsOfAJointAndValues) {
    struct Case {
        std::vector<double> s, v;
        double start, end;
    } cases[] = {
        {{0, 2}, {1, 3}, 1, 3},
        // Descending stations give the same distribution, not its resultant and moment.
        {{2, 0}, {3, 1}, 3, 1},
        // A piecewise-linear roof 0, 2, 0 over 0..2: resultant 2, symmetric → 1 and 1.
        {{0, 1, 2}, {0, 2, 0}, 1, 1},
        {{5}, {7}, 7, 7},
        {{1, 1}, {2, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        double out[2] = {-1, -1};
        Line_End_Values(c.s.data(), c.v.data(), int(c.s.size()), 1, 1, out);
        EXPECT_NEAR(out[0], c.start, 1e-12) << c.s.size();
        EXPECT_NEAR(out[1], c.end, 1e-12) << c.s.size();
    }
    // Two components with stride 3: both fitted at once.
    const double s[2] = {0, 4}, v[6] = {1, 10, 99, 3, 30, 99};
    double out[4];
    Line_End_Values(s, v, 2, 2, 3, out);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{1, 10, 3, 30}));

    EXPECT_EQ(Joint_Row_Count(0), 0);
    EXPECT_EQ(Joint_Row_Count(1), 1);
    EXPECT_EQ(Joint_Row_Count(5), 3);
    std::vector<int> rows;
    for (int i = 0; i < Joint_Row_Count(5); ++i) rows.push_back(Joint_Row_Point(i));
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 3}));

    char buffer[64] = {};
    FILE* f = fmemopen(buffer, sizeof buffer, "w");
    Write_Export_Value(f, 5e-9);
    Write_Export_Value(f, 67.5);
    std::fclose(f);
    EXPECT_STREQ(buffer, "  0.00000e+00  6.75000e+01");
}

TEST_F(Work_Folder, CheckParameterRecordsAreReadOncePerPointAndAShortFileAnswersNone) {
    // Two records: kind 3 with thickness 30 cm and name "P1", then a half record.
    std::string file(NWP1_RECORD_BYTES + 500, '\0');
    auto put = [&](size_t at, uint32_t u) {
        for (int k = 0; k < 4; ++k) file[at + size_t(k)] = char(u >> (8 * k) & 0xFF);
    };
    put(0, 3);
    put(12, 0xFFFFFFFF);
    float t = 30.0f;
    uint32_t u;
    std::memcpy(&u, &t, 4);
    put(400, u);
    std::memset(&file[920], 'x', 20);
    fetest::spit(dir + "/Tnwp1.xtr", file);
    Set_Engine_Window(0, 0);
    int32_t* w = nullptr;
    float* r = nullptr;
    char* text = nullptr;
    EXPECT_EQ(Read_Nwp_Record(0, &w, &r, &text), 0); // no stream yet
    ASSERT_EQ(Open_Nwp_File(), 1);
    Point_Table().points.count = 2;
    Set_Engine_Window(0, 2);
    ASSERT_EQ(Read_Nwp_Record(0, &w, &r, &text), 1);
    EXPECT_EQ(w[0], 3);
    EXPECT_EQ(w[3], -1);
    EXPECT_FLOAT_EQ(r[0], 30.0f);
    EXPECT_EQ(std::strlen(text), 19u);
    ASSERT_EQ(Read_Nwp_Record(0, &w, &r, &text), 1);
    EXPECT_EQ(Nwp_Records_Read(), 1);
    EXPECT_EQ(Read_Nwp_Record(1, &w, &r, &text), 0);
    EXPECT_EQ(Read_Nwp_Record(1, &w, &r, &text), 0);
    // After the failed read the first record is read again.
    ASSERT_EQ(Read_Nwp_Record(0, &w, &r, &text), 1);
    EXPECT_EQ(Nwp_Records_Read(), 2);
    Close_Nwp_File();
    Point_Table().points.count = 0;
    Set_Engine_Window(0, 0);
    std::filesystem::remove(dir + "/Tnwp1.xtr");
    EXPECT_EQ(Open_Nwp_File(), 0);
}

// The reals no check point holds: not finite, or beyond 1e20; the parameters the mesh generator
// writes (20 cm, 90 degrees, a modulus of 2e8 kN/m2) and a tiny denormal word are kept.
TEST(CheckPointReals, TheFirstRealNoPointHolds) {
    uint32_t tiny = 0x00010000;
    float denormal = 0;
    std::memcpy(&denormal, &tiny, 4);
    struct Case {
        float bad;
        int expected;
    } cases[] = {
        {INFINITY, 1}, {-INFINITY, 1}, {NAN, 1}, {1e30f, 1}, {-1e21f, 1}, {1e20f, -1},
        {2e8f, -1},    {denormal, -1},
    };
    for (const Case& c : cases) {
        float reals[4] = {20, c.bad, 90, -3};
        EXPECT_EQ(Impossible_Point_Real(reals, 0, 4), c.expected) << c.bad;
        EXPECT_EQ(Impossible_Point_Real(reals, 2, 4), -1) << c.bad; // outside the range looked at
    }
}


TEST_F(Work_Folder, CheckParameterRecordsInAnyOrderAreThePointsOwn) {
    // Five records, record i with the thickness 10 + i cm; read in record order, with jumps back
    // and ahead, and after the record count moved the stream.
    constexpr int n = 5;
    std::string file(size_t(n) * NWP1_RECORD_BYTES, '\0');
    for (int i = 0; i < n; ++i) {
        const float t = 10.0f + float(i);
        uint32_t u;
        std::memcpy(&u, &t, 4);
        for (int k = 0; k < 4; ++k) {
            file[size_t(i) * NWP1_RECORD_BYTES + size_t(k)] = char(k == 0 ? 3 : 0);
            file[size_t(i) * NWP1_RECORD_BYTES + 400 + size_t(k)] = char(u >> (8 * k) & 0xFF);
        }
    }
    fetest::spit(dir + "/Tnwp1.xtr", file);
    ASSERT_EQ(Open_Nwp_File(), 1);
    Point_Table().points.count = n;
    Set_Engine_Window(0, n);
    int32_t* w = nullptr;
    float* r = nullptr;
    char* text = nullptr;
    const int order[] = {0, 1, 2, 4, 3, 0, 1, -1, 2, 3, 4, 4, 1};
    for (int p : order) {
        if (p < 0) {
            EXPECT_EQ(Nwp_Record_Count(), n);
            continue;
        }
        ASSERT_EQ(Read_Nwp_Record(p, &w, &r, &text), 1) << p;
        EXPECT_EQ(w[0], 3) << p;
        EXPECT_FLOAT_EQ(r[0], 10.0f + float(p)) << p;
    }
    Close_Nwp_File();
    Point_Table().points.count = 0;
    Set_Engine_Window(0, 0);
}
// The program on the example's chain: one run of uvalgn3d and uvaldy3d, copied per test.
struct DesignProgram : ::testing::Test {
    static std::string chain;
    std::string dir;
    static void SetUpTestSuite() {
        char t[] = "/tmp/uvnwchainXXXXXX";
        chain = mkdtemp(t);
        const std::string ex = top() + "/examples/nwquad/";
        for (const char* f : {"NWQDXXUV.EIN", "NWQDXXQZ.EIN"})
            fetest::spit(chain + "/" + f, fetest::slurp(ex + f));
        setenv("VEMOMEM", "256", 1);
        ASSERT_EQ(fetest::Run_Program(chain, "uvalgn3d", "NWQDXXUV.EIN"), 0);
        ASSERT_EQ(fetest::Run_Program(chain, "uvaldy3d", "NWQDXXUV.000"), 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(chain); }
    void SetUp() override {
        char t[] = "/tmp/uvnwrunXXXXXX";
        dir = mkdtemp(t);
        std::filesystem::copy(chain, dir, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) { return fetest::slurp(dir + "/" + name); }
    bool has(const std::string& name) { return fetest::exists(dir + "/" + name); }
    // Replaces the first occurrence of what in the system data.
    void edit_system(const std::string& what, const std::string& by) {
        std::string s = file("NWQDXXUV.000");
        const size_t at = s.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        s.replace(at, what.size(), by);
        fetest::spit(dir + "/NWQDXXUV.000", s);
    }
};
std::string DesignProgram::chain;

TEST_F(DesignProgram, AnOrdinaryRunEndsWithItsSaveMarksAndLeavesNoPrintProtocol) {
    ASSERT_EQ(run(dir, {"NWQDXXUV.000"}), 0);
    EXPECT_EQ(file("NWQD.RTI"), "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\n"
                                "HIST Bemessung durchgef\x81hrt\n");
    EXPECT_FALSE(has("NWQDXXUV.DRU"));
    EXPECT_FALSE(has("NWQD.ERF"));
    EXPECT_FALSE(has("NWQDXXUV.002")); // an ordinary run writes no state
}

TEST_F(DesignProgram, TheFirstPassBeginsTheStateFileAndTheSecondReadsItsCounters) {
    // Option code 200: a cracked-plate run with the collective results of the second pass.
    edit_system("      0      1     81      6", "    200      1     81      6");
    // An earlier run's blocks: a total of 9 points that this component does not have.
    fetest::spit(dir + "/NWQDXXUV.002", "\n#3TOTAL\n0 9 0\n0\n\nIX_TLX\n5 9 9 9 9 9\n");
    ASSERT_EQ(run(dir, {"NWQDXXUV.000"}), 0);
    const std::string s = file("NWQDXXUV.002");
    EXPECT_EQ(count_of(s, "IX_TLX"), 1);
    // the earlier run's blocks are gone; this run's line supports wrote their own
    EXPECT_EQ(s.find("#3TOTAL\n0 9 0"), std::string::npos) << s;
    EXPECT_EQ(count_of(s, "#3TOTAL"), 1) << s;
    EXPECT_EQ(s.find("5 9 9 9 9 9"), std::string::npos) << s;
    EXPECT_NE(s.find("\nIX_TLX\n5 "), std::string::npos) << s;
    EXPECT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos);
    ASSERT_EQ(run(dir, {"NWQDXXUV.000", "2"}), 0);
    EXPECT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos);
    EXPECT_EQ(file("NWQDXXUV.002"), s); // the second pass only reads
}

TEST_F(DesignProgram, ASecondPassWithoutItsStateEndsAsAnAbortedRun) {
    for (const char* state : {"", "\n#1TOTAL\n0 0 0\n0\n", "\nIX_TLX\n6 1 2 3 4 5 6\n"}) {
        std::filesystem::remove(dir + "/NWQDXXUV.002");
        if (*state) fetest::spit(dir + "/NWQDXXUV.002", state);
        EXPECT_EQ(run(dir, {"NWQDXXUV.000", "2"}), 3) << state;
        EXPECT_EQ(file("NWQD.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n") << state;
        EXPECT_NE(file("NWQD.ERF").find("nw.erf"), std::string::npos);
        EXPECT_NE(file("NWQDnw.erf").find("Zustandsdatei"), std::string::npos);
        EXPECT_TRUE(has("NWQDXXUV.DRU")) << state; // a fatal stop keeps the print protocol
    }
}

TEST_F(DesignProgram, BadInputEndsWithItsMessage) {
    // No argument.
    EXPECT_EQ(run(dir, {}), 3);
    // Without a component the protocol has no name head.
    EXPECT_EQ(file(".ERF"), "#NO 2100 Q7-UVALB1\n");
    EXPECT_NE(file(".RTI").find("STAT 3"), std::string::npos);
    // No actions: the message of the verification protocol and an aborted run.
    std::filesystem::rename(dir + "/NWQDXXUV.EIN", dir + "/NWQDXXUV.ALT");
    EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3);
    EXPECT_NE(file("NWQDnw.erf").find("Fehler beim Lesen der Einwirkungen !!!"), std::string::npos);
    EXPECT_NE(file("NWQD.RTI").find("STAT 3"), std::string::npos);
    std::filesystem::rename(dir + "/NWQDXXUV.ALT", dir + "/NWQDXXUV.EIN");
    // No ALLG, no RAND: message 9998 with the keyword.
    for (const char* key : {"ALLGemeine", "RAND\n"}) {
        const std::string saved = file("NWQDXXUV.000");
        edit_system(key, std::string(key) == "RAND\n" ? "RANX\n" : "XLLGemeine");
        EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3) << key;
        EXPECT_NE(file("NWQD.ERF").find("9998"), std::string::npos) << key;
        EXPECT_NE(file("NWQD.RTI").find("STAT 3"), std::string::npos) << key;
        EXPECT_TRUE(has("NWQDXXUV.DRU")) << key;
        fetest::spit(dir + "/NWQDXXUV.000", saved);
    }
    // A missing system data file.
    EXPECT_EQ(run(dir, {"NWQEXXUV.000"}), 3);
    EXPECT_NE(file("NWQE.ERF").find("9903"), std::string::npos);
}

// Damaged inputs of the design: each ends the run as aborted ("STAT 3", exit status 3) with no
// design layer, however the reader was misled before (a verification number "-0.5" read as 0
// ended the block, STAT 1 without a design; a group of the generated kind read its rule from
// the lines of the collectives behind it; a count of 0x7f800000 in a system file claimed
// gigabytes before the first record).
TEST_F(DesignProgram, DamagedInputsEndAsAnAbortedRunWithoutADesign) {
    struct Case {
        const char* what;
        const char* file;
        const char* old;
        const char* now;
    } cases[] = {
        {"verification number -0.5", "NWQDXXUV.EIN", "\n 1 31 2 2 0 'Tragf", "\n -0.5 31 2 2 0 'Tragf"},
        {"verification number 1x", "NWQDXXUV.EIN", "\n 1 31 2 2 0 'Tragf", "\n 1x 31 2 2 0 'Tragf"},
        {"group of the generated kind", "NWQDXXUV.EIN", "    5 0 0 'Kombinationen' /",
         "    5 0 100 'Kombinationen' /"},
        {"action block cut", "NWQDXXUV.EIN", "\n 2 1 0 2 'Nutzlast' /", "\n 2 1 0 2 'Nutz"},
    };
    const std::string input = file("NWQDXXUV.EIN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t at = input.find(c.old);
        ASSERT_NE(at, std::string::npos) << c.old;
        std::string damaged = input;
        damaged.replace(at, std::strlen(c.old), c.now);
        fetest::spit(dir + "/" + c.file, damaged);
        EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3);
        EXPECT_EQ(file("NWQD.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n");
        EXPECT_FALSE(has("NWQDBEMS.TLX"));
        EXPECT_FALSE(has("NWQDG000.TLX"));
    }
    fetest::spit(dir + "/NWQDXXUV.EIN", input);
    // One damaged count word of a system file: refused before anything is allocated.
    for (const char* sys : {"NWQDsys1.xtr", "NWQDsys3.xtr"}) {
        SCOPED_TRACE(sys);
        const std::string saved = file(sys);
        std::string bad = saved;
        for (size_t word : {size_t(1), size_t(3)}) {
            const std::string b(reinterpret_cast<const char*>("\x00\x00\x80\x7f"), 4);
            bad.replace(4 * word, 4, b);
        }
        fetest::spit(dir + "/" + sys, bad);
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 10.0);
        EXPECT_NE(file("NWQD.RTI").find("STAT 3"), std::string::npos);
        fetest::spit(dir + "/" + sys, saved);
    }
    // Without the calculation's result file there are no results to design with.
    std::filesystem::remove(dir + "/NWQDXX.ERG");
    EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3);
    EXPECT_NE(file("NWQD.ERF").find("#NO 9903 NWQDXX.ERG"), std::string::npos) << file("NWQD.ERF");
}

// A verification of a kind of a code family that the design does not carry out (EN 1992-1-1
// state-II values, kind 47; the hot state-II values of members of DIN 1045-1, kind 72) gives its
// result 0 with the warning -2192 naming its number and kind, and the other verifications go on:
// beside the plate's design (kind 31) the run ends conditional (STAT 2) with the same layer of
// the design as without it.
TEST_F(DesignProgram, AKindTheDesignDoesNotCarryOutGivesResult0AndTheOthersGoOn) {
    ASSERT_EQ(run(dir, {"NWQDXXUV.000"}), 0) << file("NWQD.ERF");
    ASSERT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos) << file("NWQD.RTI");
    const std::string alone = file("NWQDBEMS.TLX");
    ASSERT_FALSE(alone.empty());
    const std::string input = file("NWQDXXUV.EIN");
    const size_t first = input.find("\n 1 31 2 2 0 'Tragf"), end = input.rfind(" 0 /\n");
    ASSERT_TRUE(first != std::string::npos && end != std::string::npos && end > first);
    const std::string verification = input.substr(first, end - first);
    for (const int kind : {47, 72}) {
        SCOPED_TRACE(kind);
        std::string second = verification;
        second.replace(0, 7, "\n 2 " + std::to_string(kind) + " ");
        std::filesystem::remove(dir + "/NWQD.ERF");
        fetest::spit(dir + "/NWQDXXUV.EIN", input.substr(0, end) + second.substr(1) + "\n" + input.substr(end));
        ASSERT_EQ(run(dir, {"NWQDXXUV.000"}), 0) << file("NWQD.ERF");
        EXPECT_EQ(file("NWQD.RTI").find("STAT 1"), std::string::npos) << file("NWQD.RTI");
        EXPECT_NE(file("NWQD.RTI").find("STAT 2\nHIST Bemessung bedingt durchgef\x81hrt\n"), std::string::npos)
            << file("NWQD.RTI");
        EXPECT_NE(file("NWQD.ERF").find("#NO-2192 2 " + std::to_string(kind) + "\n"), std::string::npos)
            << file("NWQD.ERF");
        EXPECT_EQ(file("NWQD.ERF").find("#NO 2190"), std::string::npos) << file("NWQD.ERF");
        EXPECT_EQ(file("NWQDBEMS.TLX"), alone) << "the plate's design as without the second verification";
    }
}

// The block "#NACHWEISE" closes with its end record " 0 /": an input the end of the file cuts
// there or inside a verification is incomplete (9998 with the block's keyword), as a cut block
// of the system data is. A verification of a kind that no code family knows is refused with its
// number and kind (2190): it would end "durchgeführt" with empty layers.
TEST_F(DesignProgram, AnIncompleteOrUndesignedVerificationBlockEndsWithItsMessage) {
    const std::string input = file("NWQDXXUV.EIN");
    ASSERT_EQ(input.substr(input.size() - 5), " 0 /\n");
    const size_t head = input.find("\n 1 31 2 2 0 'Tragf");
    ASSERT_NE(head, std::string::npos);
    struct Case {
        const char* what;
        std::string input;
        int status;
        const char* message; // in NWQD.ERF
    } cases[] = {
        {"end record without its terminator", input.substr(0, input.size() - 2), 3,
         "#NO 9998 #NACHWEISE"},
        {"end record without its line end", input.substr(0, input.size() - 1), 0, nullptr},
        {"end record written close", input.substr(0, input.size() - 3) + "/\n", 0, nullptr},
        {"no end record", input.substr(0, input.size() - 4), 3, "#NO 9998 #NACHWEISE"},
        {"cut inside the verification's name", input.substr(0, head + 19), 3,
         "#NO 9998 #NACHWEISE"},
        {"kind 101 (bending after the test definitions)",
         input.substr(0, head) + "\n 1 101 2 2 0 'Tragf" + input.substr(head + 19), 3,
         "#NO 2190 1 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir + "/NWQD.ERF");
        fetest::spit(dir + "/NWQDXXUV.EIN", c.input);
        EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), c.status);
        if (c.message) {
            EXPECT_EQ(file("NWQD.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n");
            EXPECT_NE(file("NWQD.ERF").find(c.message), std::string::npos) << file("NWQD.ERF");
            EXPECT_FALSE(has("NWQDBEMS.TLX"));
        } else {
            EXPECT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos) << file("NWQD.RTI");
            EXPECT_TRUE(has("NWQDBEMS.TLX"));
        }
    }
}

// A damaged word of the check-point records as the damage harness writes it (little-endian at a
// byte of NWQDnwp1.xtr): +infinity at byte 62444 and 1e30 (0x7149f2ca) at byte 16384, each the
// angle of reinforcement direction 1 (62444 = 66 x 940 + 400 + 4: record 67, real 1; 16384 = 17
// x 940 + 404: record 18, real 1), on which the design of the point spun for ever. Each ends
// within the time as an aborted run with message 2193 naming the file, the record and the
// word, and with no design layer.
TEST_F(DesignProgram, ACheckPointRecordWithAWordNoPointHoldsEndsTheRun) {
    struct Case {
        size_t at;
        uint32_t word;
        const char* message;
    } cases[] = {
        {62444, 0x7f800000, "#NO 2193 NWQDnwp1.xtr 67 1 0x7F800000"},
        {16384, 0x7149f2ca, "#NO 2193 NWQDnwp1.xtr 18 1 0x7149F2CA"},
    };
    const std::string saved = file("NWQDnwp1.xtr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string bad = saved;
        ASSERT_LT(c.at + 4, bad.size());
        for (int k = 0; k < 4; ++k) bad[c.at + size_t(k)] = char(c.word >> (8 * k) & 0xFF);
        fetest::spit(dir + "/NWQDnwp1.xtr", bad);
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(run(dir, {"NWQDXXUV.000"}), 3);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 10.0);
        EXPECT_EQ(file("NWQD.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n");
        EXPECT_NE(file("NWQD.ERF").find(c.message), std::string::npos) << file("NWQD.ERF");
        for (const char* result : {"NWQDBEMS.TLX", "NWQDG000.TLX", "NWQDN000.TLX", "NWQDNWLB.OLI", "NWQD.EX1"})
            EXPECT_FALSE(has(result)) << result;
        EXPECT_EQ(file("NWQDnwp1.xtr"), bad); // the damaged file stays as it is
    }
}

// The outline records of "RAND": six words each (code, two integers, three reals), a negative
// code stored with zeros, -100 ends the list; a list longer than the array stops where i + 12
// reaches the last index and ends with a -100 record there.
TEST(RunMode, TheRandBlockFillsRecordsOfSixWordsAndEndsWithMinus100) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nwmain_rand";
    std::filesystem::create_directories(dir);
    const std::string sys = (dir / "SYS.000").string(), print = (dir / "SYS.DRU").string();
    {
        FILE* f = std::fopen(sys.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("ALLG\nRAND\n 1 2 3 1.5 2.5 3.5\n -1 7 7 7.0 7.0 7.0\n 4 5 6 4.5 5.5 6.5\n"
                   " 8 9 10 8.0 9.0 10.0\n -100 0 0 0 0 0\n",
                   f);
        std::fclose(f);
    }
    units::Open_Spec in;
    in.file = sys;
    in.status = units::Status::Old;
    in.action = units::Action::Read;
    ASSERT_EQ(units::Open(5, in), units::Ok);
    units::Open_Spec out;
    out.file = print;
    ASSERT_EQ(units::Open(6, out), units::Ok);
    auto real_at = [](Work_Array& a, int64_t i) {
        float v;
        std::memcpy(&v, &a.at(i), 4);
        return v;
    };
    // room for all: four records and the end record, 30 words
    Work_Array a;
    a.first = 1, a.last = 100;
    a.words.assign(100, 99);
    EXPECT_EQ(ReadRandBlock(a, 1, 100), 30);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(a.at(k), k) << k;
    EXPECT_FLOAT_EQ(real_at(a, 4), 1.5f);
    EXPECT_FLOAT_EQ(real_at(a, 6), 3.5f);
    EXPECT_EQ(a.at(7), -1);
    for (int k = 8; k <= 12; ++k) EXPECT_EQ(a.at(k), 0) << k;
    EXPECT_EQ(a.at(13), 4);
    EXPECT_EQ(a.at(25), -100);
    // an array of 25 words: two records (i = 1, 7), then i + 12 = 25 is not below the last
    // index: the -100 record at word 13
    Work_Array b;
    b.first = 1, b.last = 25;
    b.words.assign(25, 99);
    EXPECT_EQ(ReadRandBlock(b, 1, 25), 12);
    EXPECT_EQ(b.at(1), 1);
    EXPECT_EQ(b.at(7), -1);
    EXPECT_EQ(b.at(13), -100);
    for (int k = 14; k <= 18; ++k) EXPECT_EQ(b.at(k), 0) << k;
    units::Close(5);
    units::Close(6);
    std::filesystem::remove_all(dir);
}

// The verification definition file of every structure class, read as the input module reads it
// (from the user's data folder by its class name), offers exactly the kinds the design module
// designs for that class: the reinforced-concrete kinds of its codes (the bridge classes the
// bridge codes, the others the building codes), the steel and limit-stress checks, the support
// and system results and, for plates, the support export; its options lie in the option words
// the design reads and its object kinds are those its check types read.
TEST(DesignKinds, EveryClassFileOffersExactlyTheKindsTheDesignModuleDesigns) {
    struct Case {
        const char* file;
        int structure; // of the design module: 1 plate, 3 wall, 5 shell
        bool bridge;
        std::set<int> some; // kinds the class must offer, by hand
        std::set<int> none; // kinds it must not offer, by hand
    } cases[] = {
        {"NACHW104x.DEF", 1, false, {1, 31, 41, 48, 49, 11, 211, 901, 998, 988, 989}, {61, 91, 98, 51, 7, 101}},
        {"NACHW103.DEF", 3, false, {1, 2, 3, 9, 31, 35, 41, 45, 212, 904, 998}, {48, 988, 989, 61}},
        {"NACHW105x.DEF", 5, false, {41, 48, 39, 12}, {988, 989, 98, 64}},
        {"NACHW114x.DEF", 1, true, {61, 64, 69, 91, 94, 98, 99, 211, 988}, {31, 41, 48, 1, 65}},
        {"NACHW115x.DEF", 5, true, {61, 91, 98, 901}, {988, 41, 31}},
    };
    const std::string data = std::string(SUITE_SOURCE_DIR) + "/vemoextr/data";
    const char* kept = std::getenv("DRAM");
    const std::string keep = kept ? kept : "";
    setenv("DRAM", data.c_str(), 1);
    plat::Reset_Current_Object();
    for (const Case& c : cases) {
        Nchw_Free_Types();
        Set_Nachweis_Def_Name(c.file);
        ASSERT_EQ(Read_Nachweis_Def(), 1) << c.file;
        EXPECT_EQ(Nchw_Types().structure, 1) << c.file << ": the tree of its types";
        std::set<int> offered;
        int records = 0;
        for (const Nchw_Type* t = Nchw_Types().head; t; t = t->next) {
            ++records;
            EXPECT_TRUE(offered.insert(t->id).second) << c.file << ": kind " << t->id << " twice";
            const bool rc = Decode_Area_Kind(t->id).valid != 0;
            for (int o = 0; o < t->option_count; ++o) {
                const Nchw_Option_Button& b = t->options[o];
                if (b.kind != 1 && b.kind != 2) continue;
                // The section design reads seven option words, the EN 1993 steel check one.
                EXPECT_LE(b.id, rc ? 7 : 1) << c.file << ": kind " << t->id << " option " << b.label;
            }
            for (int d = 0; d < t->dimension_count; ++d) {
                const int k = t->dimensions[d].object_kind;
                // Area members read positions by material (1, 5, 6, 7), members their beams (2).
                EXPECT_TRUE(k == 1 || k == 2 || k == 5 || k == 6 || k == 7)
                    << c.file << ": kind " << t->id << " object kind " << k;
                if (k == 2) {
                    EXPECT_NE(Member_Kind_Of(t->id).row, MEMBER_ROW_BASE) << c.file << " " << t->id;
                }
            }
        }
        EXPECT_EQ(records, Nchw_Types().complete) << c.file << ": a record broke off";
        std::set<int> designed;
        for (int kind = 1; kind <= 1000; ++kind) {
            if (!Designed_Verification_Kind(c.structure, kind)) continue;
            const Area_Kind k = Decode_Area_Kind(kind);
            const bool bridge_code = k.family == AREA_DINFB102 || k.family == AREA_EN1992_2;
            if (k.valid && bridge_code != c.bridge) continue;
            designed.insert(kind);
        }
        EXPECT_EQ(offered, designed) << c.file;
        // The edition of DIN 1045-1 lies in the option word the bending design reads it from:
        // word 5 of a plate, 6 of a folded plate, 4 of a wall (slots 6, 7, 5).
        if (const Nchw_Type* t = Nchw_Find_Type(31)) {
            const int edition_slot = c.structure == 1 ? 6 : c.structure == 3 ? 5 : 7;
            int values[NCHW_OPTION_SLOTS] = {}, slots[10] = {};
            for (int o = 0; o < t->option_count; ++o) values[o] = t->options[o].standard;
            Nchw_Get_Type_Slots(31, values, t->option_count, slots, 10);
            EXPECT_EQ(slots[edition_slot - 1], 2) << c.file << ": DIN 1045-1 (8.08) by default";
            EXPECT_EQ(slots[0], 1) << c.file << ": the shear design on by default";
            for (int k = edition_slot; k < 10; ++k) EXPECT_EQ(slots[k], 0) << c.file << " slot " << k + 1;
        }
        for (int k : c.some) EXPECT_EQ(offered.count(k), 1u) << c.file << " lacks " << k;
        for (int k : c.none) EXPECT_EQ(offered.count(k), 0u) << c.file << " offers " << k;
    }
    Nchw_Free_Types();
    Set_Nachweis_Def_Name(nullptr);
    if (kept) setenv("DRAM", keep.c_str(), 1); else unsetenv("DRAM");
    plat::Reset_Current_Object();
}
