// The engine's plug-in record, run state and windows, the point table of the system files (on
// what the mesh generator writes and on synthetic files), the window accessors and the value
// gathering.
#include "vemoextr/results/vemoextr.h"

#include "uvaldy3d/tests/fe_test_util.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A little-endian file of words and floats.
struct Words {
    std::vector<unsigned char> b;
    Words& i(int32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back((uint32_t(v) >> (8 * k)) & 0xff);
        return *this;
    }
    Words& f(float v) {
        int32_t w;
        std::memcpy(&w, &v, 4);
        return i(w);
    }
    FILE* file() const {
        FILE* t = std::tmpfile();
        std::fwrite(b.data(), 1, b.size(), t);
        std::rewind(t);
        return t;
    }
};

int read_words(const Words& w, int point_values, int node_values = 0) {
    Free_System_Data();
    Hook_Table().Point_Value_Count = point_values;
    Hook_Table().Node_Value_Count = node_values;
    FILE* f = w.file();
    int r = Read_System_Data(f);
    std::fclose(f);
    return r;
}

struct PointTable : ::testing::Test {
    void TearDown() override {
        Free_System_Data();
        Hook_Table() = Extr_Hook_Table{};
    }
};

TEST_F(PointTable, FlagWordReadsAnExtraBlockAfterEveryRecord) {
    Words x;
    x.i(0x10000001).i(5).i(2).i(3).i(1);
    x.i(-4).f(1.5f).i(2);
    x.b.push_back(0xaa);
    x.b.push_back(0xbb);
    x.i(4).f(2.5f).i(0);
    x.i(1).i(1).i(7);                  // point map: row 1 detail 7
    x.i(11).f(9.0f).i(1);
    x.b.push_back(0x42);
    x.i(1).i(0).i(0x10000002);         // node map: node 0 control 2
    ASSERT_EQ(read_words(x, 1, 1), 1);
    const Verification_Point_Table& t = Point_Table();
    ASSERT_EQ(t.points.count, 2);
    ASSERT_NE(Get_Point_Data(0), nullptr);
    EXPECT_EQ(Get_Point_Data(0)[1], 0xbb);
    EXPECT_EQ(Get_Point_Data(1), nullptr);
    EXPECT_EQ(Get_Point_Number(1), 7);
    EXPECT_EQ(t.points.number_count, 1);  // 4 twice in a row registers once
    EXPECT_EQ(t.nodes.count, 1);
    EXPECT_EQ(Get_Node_Data(0)[0], 0x42);
    EXPECT_EQ(Get_Control_Node_Number(0), 2);
    EXPECT_EQ(Get_Node_Coordinates(0)[0], 9.0f);

    Words plain;
    plain.i(0x10000000).i(5).i(1).i(0).i(0).i(3).f(1.0f).i(0);
    ASSERT_EQ(read_words(plain, 1), 1);
    EXPECT_EQ(Get_Point_Data(0), nullptr);
    EXPECT_EQ(Get_Point_Coordinates(0)[0], 1.0f);
}

TEST_F(PointTable, SyntheticFilesOfTheEdgeCases) {
    // P = 0: no point records and no map; the next words are the node records.
    Words none;
    none.i(3).i(0).i(2).i(1).i(8).f(0.5f).f(0.25f).i(0);
    ASSERT_EQ(read_words(none, 2, 2), 1);
    EXPECT_EQ(Point_Table().points.count, 0);
    EXPECT_EQ(Point_Table().nodes.count, 1);
    EXPECT_EQ(Get_Node_Coordinates(0)[1], 0.25f);
    int number = 0;
    EXPECT_EQ(Get_Node_Result_Row(0, &number, nullptr), 1);
    EXPECT_EQ(number, 8);

    // A file that ends after its last point reads with empty maps.
    Words end;
    end.i(4).i(2).i(0).i(0).i(1).f(1.0f).i(2).f(2.0f);
    ASSERT_EQ(read_words(end, 1), 1);
    EXPECT_EQ(Point_Table().points.detail_entries + Point_Table().points.control_entries, 0);
    EXPECT_EQ(Get_Point_Number(0), -1);

    // Numbers 7, 7, -8, 8 register 7 and 8; map entries (3, 0x10000005) and (3, 5), (2, 5).
    Words numbers;
    numbers.i(4).i(4).i(0).i(0);
    for (int s : {7, 7, -8, 8}) numbers.i(s);
    numbers.i(3).i(3).i(0x10000005).i(2).i(5).i(9).i(1);  // row 9 lies outside: skipped
    ASSERT_EQ(read_words(numbers, 0), 1);
    const Point_Part& p = Point_Table().points;
    ASSERT_EQ(p.number_count, 2);
    EXPECT_EQ(p.numbers[0], 7);
    EXPECT_EQ(p.numbers[1], 8);
    EXPECT_EQ(p.ordinals[0], 0);
    EXPECT_EQ(p.ordinals[1], 1);
    EXPECT_LT(p.stored[2], 0);  // the third point is marked
    EXPECT_EQ(p.number_index[2], 1);
    EXPECT_EQ(Get_Control_Point_Number(3), 5);
    EXPECT_EQ(Get_Point_Number(3), -1);
    EXPECT_EQ(Get_Point_Number(2), 5);
    EXPECT_EQ(p.control_entries, 1);
    EXPECT_EQ(p.detail_entries, 1);

    // Numbers beyond the capacity are not registered: their points get number index -1.
    Words full;
    full.i(1).i(2).i(0).i(0).i(3).i(4).i(0);
    ASSERT_EQ(read_words(full, 0), 1);
    EXPECT_EQ(Point_Table().points.number_index[1], -1);
    EXPECT_EQ(Get_Point_Result_Row(1, &number, nullptr), 0);
}

TEST_F(PointTable, ShortFilesFail) {
    Words w;
    w.i(4).i(2).i(0).i(0).i(1).f(1.0f).i(2);  // second point's float missing
    EXPECT_EQ(read_words(w, 1), 0);
    Words head;
    head.i(4).i(2);
    EXPECT_EQ(read_words(head, 1), 0);
    Words map;
    map.i(4).i(1).i(0).i(0).i(1).f(1.0f).i(2).i(0).i(1);  // second map entry cut
    EXPECT_EQ(read_words(map, 1), 0);
    Words extra;
    extra.i(0x10000001).i(4).i(1).i(0).i(0).i(1).f(1.0f).i(100).i(0);  // 100 bytes promised
    EXPECT_EQ(read_words(extra, 1), 0);
    EXPECT_EQ(Read_System_Data(nullptr), 0);
}

int build_point(int index, int* number, int* flags, float* values, void*) {
    *number = 10 + index / 2;
    *flags = index % 2;
    values[0] = float(index);
    return 1;
}
int build_detail(int, int* id, int* row, void*) {
    *id = 3;
    *row = 1;
    return 1;
}
int build_control(int entry, int* id, int* row, void*) {
    *id = 20 + entry;
    *row = entry;
    return 1;
}

TEST_F(PointTable, BuiltFromCallbacksLikeTheFile) {
    System_Data_Descriptor d{};
    d.number_capacity = 10;
    d.point_count = 4;
    d.point_value_count = 1;
    d.detail_coord_count = 1;
    d.point_detail_entries = 1;
    d.point_control_entries = 2;
    d.point = build_point;
    d.point_detail = build_detail;
    d.point_control = build_control;
    ASSERT_EQ(Build_System_Data(&d), 1);
    EXPECT_EQ(Hook_Table().Point_Value_Count, 1);
    const Point_Part& p = Point_Table().points;
    EXPECT_EQ(p.stored[0], -10);
    EXPECT_EQ(p.stored[1], 10);
    EXPECT_EQ(p.number_count, 2);
    EXPECT_EQ(Get_Point_Number(1), 3);
    EXPECT_EQ(Get_Control_Point_Number(1), 21);
    EXPECT_EQ(Get_Point_Coordinates(3)[0], 3.0f);
    d.point_control_entries = 3;
    d.point_control = nullptr;
    Free_System_Data();
    EXPECT_EQ(Build_System_Data(&d), 0);
    Free_System_Data();
    EXPECT_EQ(Point_Table().points.count, 0);
    EXPECT_EQ(Get_Chunk_Point_Count(), 0);
}

TEST_F(PointTable, WindowsOfTenPoints) {
    Words w;
    w.i(10).i(10).i(0).i(0);
    for (int k = 0; k < 10; ++k) w.i(100 + k).f(float(k));
    w.i(10);
    for (int k = 0; k < 10; ++k) w.i(k).i(k % 2 ? 0x10000000 + 50 + k : 30 + k);
    ASSERT_EQ(read_words(w, 1), 1);
    EXPECT_EQ(Point_Table().points.window_count, 10);
    struct Case {
        int first, count, window_first, window_count;
    } cases[] = {{8, 4, 8, 2}, {12, 4, 10, 0}, {-2, 5, 0, 3}, {3, -4, 3, 0}, {0, 10, 0, 10},
                 {-20, 5, 0, 0}};
    for (const Case& c : cases) {
        Set_Engine_Window(c.first, c.count);
        EXPECT_EQ(Point_Table().points.first, c.window_first) << c.first << " " << c.count;
        EXPECT_EQ(Point_Table().points.window_count, c.window_count) << c.first << " " << c.count;
    }
    Set_Engine_Window(4, 3);
    EXPECT_EQ(Get_Point_Coordinates(0)[0], 4.0f);
    EXPECT_EQ(Global_Point_Index(1), 6);
    int number = -7;
    const float* xy = nullptr;
    EXPECT_EQ(Get_Point_Result_Row(2, &number, &xy), 1);
    EXPECT_EQ(number, 106);
    EXPECT_EQ(xy[0], 6.0f);
    EXPECT_EQ(Get_Point_Number(0), 34);
    EXPECT_EQ(Get_Control_Point_Number(1), 55);
    EXPECT_EQ(Get_Chunk_Point_Count(), 10);

    // Every accessor answers its "none" value at -1 and at the window's count.
    for (int pos : {-1, 3}) {
        number = -7;
        xy = nullptr;
        EXPECT_EQ(Get_Point_Result_Row(pos, &number, &xy), 0);
        EXPECT_EQ(number, -7);
        EXPECT_EQ(xy, nullptr);
        EXPECT_EQ(Get_Point_Number(pos), -1);
        EXPECT_EQ(Get_Control_Point_Number(pos), -1);
        EXPECT_EQ(Get_Detail_Point_Ordinal(pos), -1);
        EXPECT_EQ(Get_Control_Point_Ordinal(pos), -1);
        EXPECT_EQ(Get_Point_Coordinates(pos), nullptr);
        EXPECT_EQ(Get_Point_Data(pos), nullptr);
        EXPECT_EQ(Get_Node_Number(pos), -1);
        EXPECT_EQ(Get_Control_Node_Number(pos), -1);
        EXPECT_EQ(Get_Detail_Node_Ordinal(pos), -1);
        EXPECT_EQ(Get_Control_Node_Ordinal(pos), -1);
        EXPECT_EQ(Get_Node_Coordinates(pos), nullptr);
        EXPECT_EQ(Get_Node_Data(pos), nullptr);
        EXPECT_EQ(Get_Node_Result_Row(pos, &number, &xy), 0);
    }

    // Ordinals through the sorted run list of the detail ids.
    Engine_Run_State& s = Engine_State();
    std::vector<int> ids(10);
    for (int k = 0; k < 10; ++k) ids[size_t(k)] = Point_Table().points.detail_id[k];
    ASSERT_EQ(Build_Block_Index(&s.detail_points, ids.data(), 10, 1), 1);
    EXPECT_EQ(s.detail_points.count, 5);
    EXPECT_EQ(Get_Detail_Point_Ordinal(0), 3);   // 34 is the third of 30, 32, 34, 36, 38
    EXPECT_EQ(Get_Detail_Point_Ordinal(1), -1);  // a control point has no detail id
    Free_Block_Index(&s.detail_points);
    EXPECT_EQ(Get_Detail_Point_Ordinal(0), -1);
}

TEST(ValueGathering, KindsStridesAndCleaning) {
    double a[4] = {5e-31, 2e30, -3e31, 7.0};
    double b[2] = {1.5, -2.5};
    Value_Item items[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {0, -1}, {7, 0}, {0, 3}};
    double out[7] = {9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Gather_Result_Values(out, items, 7, a, b), 1);
    const double want[7] = {0.0, 1e30, -1e30, -2.5, 9, 0.0, 7.0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(out[k], want[k]) << k;

    double block1[20], block2[20];
    for (int k = 0; k < 20; ++k) {
        block1[k] = 100 + k;
        block2[k] = 200 + k;
    }
    Value_Item scaled[] = {{9, 3 * 65536 + 2}, {2, 2}, {3, 1}, {10, 65536 * 1 + 3},
                           {0, 1},  {13, 0},  {4, 0}, {2, -5}};
    double s[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Gather_Result_Values_Scaled(s, scaled, 8, 5, block1, 3, block2, 1, nullptr, 1,
                                          nullptr),
              1);
    EXPECT_EQ(s[0], 111);  // 3 + 2 * (5 - 1)
    EXPECT_EQ(s[1], 110);  // 2 * 5
    EXPECT_EQ(s[2], 203);
    EXPECT_EQ(s[3], 207);  // 1 + 3 * 2
    EXPECT_EQ(s[4], 0);    // kinds 0 and 1 are not taken here
    EXPECT_EQ(s[5], 0);
    EXPECT_EQ(s[6], 0);    // no block 3
    EXPECT_EQ(s[7], -1);   // no value: slot unchanged
    Value_Item unit[] = {{9, 3 * 65536 + 2}, {2, 4}};
    EXPECT_EQ(Gather_Result_Values_Scaled(s, unit, 2, 1, block1, 1, block2, 1, nullptr, 1,
                                          nullptr),
              1);
    EXPECT_EQ(s[0], 103);
    EXPECT_EQ(s[1], 104);
}

int accept_only_null(Nachweis* v, int user) { return v == nullptr && user == 4; }
int begin_hook(Extr_Result*) { return 1; }
int end_hook(Extr_Result*) { return 2; }
int other_hook(Extr_Result*) { return 3; }
int read_hook(int point, int32_t** h, float** r, char** name) {
    static int32_t words[2] = {point, 0};
    *h = words;
    *r = nullptr;
    *name = nullptr;
    return 1;
}
void summary_all(int, int, const double*, Extr_Source_Table*) {}

TEST(PlugInRecord, EmptySlotsTakeTheirDefaultsAndChunkHooksComeBack) {
    Hook_Table() = Extr_Hook_Table{};
    EXPECT_EQ(Nachweisgruppe_Result_Callback(nullptr, 4), 1);
    int32_t* h = reinterpret_cast<int32_t*>(1);
    float* r = nullptr;
    char* name = nullptr;
    EXPECT_EQ(Call_Nwp_Read_Hook(3, &h, &r, &name), 0);
    EXPECT_EQ(h, reinterpret_cast<int32_t*>(1));  // outputs untouched

    Hook_Table().Begin_Chunk = begin_hook;
    Hook_Table().End_Chunk = end_hook;
    Chunk_Hooks_Saved saved = Save_Chunk_Hooks();
    // a check type's run installs its own
    Hook_Table().Begin_Chunk = other_hook;
    Hook_Table().End_Chunk = nullptr;
    Hook_Table().Accept_Nachweis = accept_only_null;
    Hook_Table().Read_Point_Parameters = read_hook;
    Hook_Table().Summary_All = summary_all;
    EXPECT_EQ(Nachweisgruppe_Result_Callback(nullptr, 4), 1);
    EXPECT_EQ(Nachweisgruppe_Result_Callback(nullptr, 5), 0);
    EXPECT_EQ(Call_Nwp_Read_Hook(3, &h, &r, &name), 1);
    EXPECT_EQ(h[0], 3);
    Restore_Chunk_Hooks(saved);
    EXPECT_EQ(Hook_Table().Begin_Chunk, begin_hook);
    EXPECT_EQ(Hook_Table().End_Chunk, end_hook);
    EXPECT_EQ(Hook_Table().Accept_Nachweis, accept_only_null);  // left as it was
    Hook_Table().Result_Width = 34;
    Clear_Hook_Table();
    EXPECT_EQ(Hook_Table().Begin_Chunk, nullptr);
    EXPECT_EQ(Hook_Table().Read_Point_Parameters, nullptr);
    EXPECT_EQ(Hook_Table().Summary_All, summary_all);
    EXPECT_EQ(Hook_Table().Result_Width, 34);
    Hook_Table() = Extr_Hook_Table{};
}

TEST(PlugInRecord, ControlBlocksRecordedOnceHoweverManyChunksRun) {
    Set_Control_Block_Recording(0);
    EXPECT_EQ(Record_Control_Block(-3, 0, 100, 1), 0);
    Set_Control_Block_Recording(1);
    EXPECT_EQ(Reserve_Control_Block_Recording(4), 1);
    for (int chunk = 0; chunk < 25; ++chunk) {
        EXPECT_EQ(Record_Control_Block(-3, 0, 100, 1), 1);
        EXPECT_EQ(Record_Control_Block(chunk, 1, 100, 0), 1);
    }
    const Engine_Run_State& s = Engine_State();
    int common = 0;
    for (int i = 0; i < s.control_block_count; ++i)
        common += s.control_blocks[i].id == -3 && s.control_blocks[i].kind == 100;
    EXPECT_EQ(common, 1);
    EXPECT_EQ(s.control_block_count, 26);
    Set_Control_Block_Recording(1);
    EXPECT_EQ(s.control_block_count, 0);
    Set_Control_Block_Recording(0);
}

// The example component with two detail points: sys1.xtr, sys4.xtr and sys5.xtr as the mesh
// generator writes them.
struct SystemFiles : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        const std::string ex = fetest::data_dir() + "/../../../examples/nwquad/";
        fetest::spit(dir + "/NWQDXXUV.EIN", fetest::slurp(ex + "NWQDXXUV.EIN"));
        std::string qz = fetest::slurp(ex + "NWQDXXQZ.EIN");
        size_t at = qz.find("NACHWEISPUNKTE");
        ASSERT_NE(at, std::string::npos);
        qz = qz.substr(0, at) + "NACHWEISPUNKTE\n2\n1 1.0 1.0\n1 3.0 2.5\n0\n0\n0\n";
        fetest::spit(dir + "/NWQDXXQZ.EIN", qz);
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "NWQDXXUV.EIN"), 0);
        Set_Work_Folder((dir + "/NWQD").c_str());
    }
    void TearDown() override {
        Free_System_Data();
        Hook_Table() = Extr_Hook_Table{};
        Set_Work_Folder("");
        Component_Folder::TearDown();
    }
    int read(const char* name, int values) {
        Free_System_Data();
        Hook_Table().Point_Value_Count = values;
        FILE* f = Fopen_Work(name, "rb");
        if (!f) return -1;
        int r = Read_System_Data(f);
        std::fclose(f);
        return r;
    }
};

TEST_F(SystemFiles, PositionPointsWithTheirDetailPoints) {
    ASSERT_EQ(read("sys1.xtr", 2), 1);
    const Point_Part& p = Point_Table().points;
    ASSERT_GT(p.count, 10);
    EXPECT_EQ(p.number_count, 1);
    EXPECT_EQ(p.numbers[0], 1);  // the one position
    EXPECT_EQ(p.detail_entries, 2);
    EXPECT_EQ(p.control_entries, 0);
    // Every row stored negative, all of position 1, inside the square.
    for (int i = 0; i < p.count; ++i) {
        int number = 0;
        const float* xy = nullptr;
        ASSERT_EQ(Get_Point_Result_Row(i, &number, &xy), 1);
        EXPECT_EQ(number, 1);
        EXPECT_LT(p.stored[i], 0);
        EXPECT_GE(xy[0], 0.0f);
        EXPECT_LE(xy[0], 4.0f);
        EXPECT_GE(xy[1], 0.0f);
        EXPECT_LE(xy[1], 4.0f);
    }
    // The tail names the rows nearest to (1, 1) and (3, 2.5) with the detail ids 1 and 2.
    const double want[2][2] = {{1.0, 1.0}, {3.0, 2.5}};
    for (int id = 1; id <= 2; ++id) {
        int best = -1;
        double d2 = 1e300;
        for (int i = 0; i < p.count; ++i) {
            const float* xy = Get_Point_Coordinates(i);
            double d = std::pow(xy[0] - want[id - 1][0], 2) + std::pow(xy[1] - want[id - 1][1], 2);
            if (d < d2) {
                d2 = d;
                best = i;
            }
        }
        int found = -1;
        for (int i = 0; i < p.count; ++i)
            if (Get_Point_Number(i) == id) found = i;
        ASSERT_GE(found, 0) << id;
        const float* a = Get_Point_Coordinates(found);
        const float* b = Get_Point_Coordinates(best);
        EXPECT_EQ(a[0], b[0]) << id;
        EXPECT_EQ(a[1], b[1]) << id;
    }
}

TEST_F(SystemFiles, PointAndSystemFilesReadToo) {
    ASSERT_EQ(read("sys4.xtr", 9), 1);
    EXPECT_EQ(Point_Table().points.count, 4);  // the four corner points
    EXPECT_EQ(Point_Table().points.number_count, 4);
    EXPECT_EQ(Point_Table().points.numbers[3], 4);
    EXPECT_EQ(Get_Point_Coordinates(2)[0], 4.0f);
    EXPECT_EQ(Get_Point_Coordinates(2)[1], 4.0f);
    EXPECT_EQ(std::filesystem::file_size(dir + "/NWQDsys5.xtr"), 20u);
    ASSERT_EQ(read("sys5.xtr", 0), 1);
    EXPECT_LE(Point_Table().points.count, 1);
}


// The two check-point parameter records by their byte offsets: the area point's 100 ints, 130
// words from byte 400 and 20 text bytes from byte 920; the member's 10 ints, 230 words from byte
// 40 and 40 text bytes from byte 960. A source longer than its part is cut, a shorter one or a
// negative count leaves zeros behind it (the record starts as 0xAB bytes so that every zero is
// written), a missing source leaves its part zero.
uint32_t le_at(const std::vector<unsigned char>& r, size_t at) {
    return uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 | uint32_t(r[at + 3]) << 24;
}

TEST(PointParams, PartsAreCutAndZeroFilled) {
    std::vector<int32_t> ints(150);
    for (int i = 0; i < 150; ++i) ints[size_t(i)] = 1000 + i;
    const int32_t words[3] = {-2, 0x12345678, 7};
    const char text[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<unsigned char> r(940, 0xAB);
    EXPECT_EQ(Fill_Point_Params_940(r.data(), ints.data(), 150, words, 3, text, 26), 1);
    EXPECT_EQ(le_at(r, 0), 1000u);
    EXPECT_EQ(le_at(r, 396), 1099u); // the hundredth int ends the first part
    EXPECT_EQ(le_at(r, 400), 0xFFFFFFFEu);
    EXPECT_EQ(r[404], 0x78);
    EXPECT_EQ(r[407], 0x12);
    EXPECT_EQ(le_at(r, 408), 7u);
    for (size_t i = 412; i < 920; ++i) ASSERT_EQ(r[i], 0) << i;
    EXPECT_EQ(std::string(r.begin() + 920, r.end()), "ABCDEFGHIJKLMNOPQRST");

    std::vector<unsigned char> m(1000, 0xAB);
    EXPECT_EQ(Fill_Point_Params_1000(m.data(), ints.data(), -4, nullptr, 230, "IPE 200", 7), 1);
    for (size_t i = 0; i < 960; ++i) ASSERT_EQ(m[i], 0) << i;
    EXPECT_EQ(std::string(m.begin() + 960, m.begin() + 967), "IPE 200");
    for (size_t i = 967; i < 1000; ++i) ASSERT_EQ(m[i], 0) << i;
    std::fill(m.begin(), m.end(), 0xAB);
    std::vector<int32_t> many(300);
    for (int i = 0; i < 300; ++i) many[size_t(i)] = -1 - i;
    EXPECT_EQ(Fill_Point_Params_1000(m.data(), ints.data(), 12, many.data(), 300, nullptr, 5), 1);
    EXPECT_EQ(le_at(m, 36), 1009u); // ten ints
    EXPECT_EQ(le_at(m, 40), 0xFFFFFFFFu);
    EXPECT_EQ(le_at(m, 956), uint32_t(-230)); // the 230th word ends the second part
    for (size_t i = 960; i < 1000; ++i) ASSERT_EQ(m[i], 0) << i;

    EXPECT_EQ(Fill_Point_Params_940(nullptr, ints.data(), 1, words, 1, text, 1), 0);
    EXPECT_EQ(Fill_Point_Params_1000(nullptr, ints.data(), 1, words, 1, text, 1), 0);
}

} // namespace
