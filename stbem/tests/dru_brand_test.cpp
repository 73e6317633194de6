// Temperature-field cache and temperature profiles: matching, slots, round trips, bad blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dru_brand.h"
#include "qrnalloc.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// A record with a small 3 x 2 grid of the given version.
Fire_Section_Data Record(double width, int version) {
    Fire_Section_Data d{};
    d.shape = 2;
    d.exposed = 12;
    d.duration = 60;
    d.zones = 3;
    d.width = width;
    d.height = 40;
    d.plate_width = 80;
    d.plate_depth = 12.5;
    d.foot_width = 1.25;
    d.foot_depth = 0.5;
    d.density = 2400;
    d.emissivity = 0.7;
    d.moisture = 3;
    d.fire_curve = 2;
    d.conductivity_factor = 0.25;
    d.grid.version = version;
    d.grid.count = 6;
    d.grid.angle = 180;
    d.grid.dx = 2.5;
    d.grid.dy = 1.25;
    d.grid.last_step = 0.0625;
    d.grid.nodes = static_cast<Grid_Node*>(QRN_Calloc("test", __LINE__, "nodes", 6, sizeof(Grid_Node)));
    for (int i = 0; i < 6; ++i) {
        Grid_Node& q = d.grid.nodes[i];
        q = Grid_Node{i + 1, 8 * (i < 3), 1, (i % 3) * 2.5, (i / 3) * 1.25, 20.5 + 100 * i,
                      i % 3 ? i - 1 : -1, i % 3 < 2 ? i + 1 : -1, i < 3 ? i + 3 : -1, i >= 3 ? i - 3 : -1};
    }
    return d;
}

std::string Text_Of(FILE* f) {
    std::string s;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF) s.push_back(char(c));
    return s;
}

FILE* Text(const std::string& s) {
    FILE* f = tmpfile();
    fputs(s.c_str(), f);
    rewind(f);
    return f;
}

class CacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        plat::Message_Push_Answer(-1);
        Clear_Temperature_Field_Cache();
    }
    void TearDown() override { Clear_Temperature_Field_Cache(); }
};

TEST_F(CacheTest, MatchingWithinTolerancesAndVersions) {
    Fire_Section_Data a = Record(30, 2);
    ASSERT_EQ(Cache_Temperature_Field(&a), 1);
    struct Ask {
        double width;
        int version, found;
    } asks[] = {{30.05, -1, 1}, {29.95, 2, 1}, {30.2, -1, 0}, {30, 3, 0}, {30, -1, 1}};
    for (const Ask& k : asks) {
        Fire_Section_Data b{};
        b = Record(k.width, 0);
        Free_Temperature_Grid(&b.grid);
        b.grid.version = k.version;
        EXPECT_EQ(Find_Cached_Temperature_Field(&b), k.found) << k.width << " " << k.version;
        if (k.found) {
            ASSERT_EQ(b.grid.count, 6);
            EXPECT_EQ(b.grid.nodes[5].temperature, 520.5);
            EXPECT_EQ(b.grid.angle, 180);
            EXPECT_EQ(b.grid.dy, 1.25);
        }
        Reset_Fire_Section_Data(&b);
    }
    // A record without nodes is not stored, and entries without nodes never match.
    Fire_Section_Data e{};
    EXPECT_EQ(Cache_Temperature_Field(&e), 0);
    EXPECT_EQ(Common_Grid_Version(), 2);
    Reset_Fire_Section_Data(&a);
}

TEST_F(CacheTest, HundredAndFirstFieldGoesToSlotZero) {
    for (int i = 0; i < 101; ++i) {
        Fire_Section_Data a = Record(10 + i, 3);
        ASSERT_EQ(Cache_Temperature_Field(&a), 1);
        Reset_Fire_Section_Data(&a);
    }
    EXPECT_EQ(Cached_Temperature_Field_Count(), 1);
    EXPECT_EQ(Cached_Temperature_Field(0)->width, 110);
    EXPECT_EQ(Cached_Temperature_Field(1), nullptr);
}

TEST_F(CacheTest, ProfilesRoundTripByteForByte) {
    for (int v = 1; v <= 3; ++v) {
        Fire_Section_Data a = Record(20 + v, v);
        Cache_Temperature_Field(&a);
        Reset_Fire_Section_Data(&a);
    }
    FILE* f = tmpfile();
    ASSERT_EQ(Write_Temperature_Profiles(f), 1);
    const std::string first = Text_Of(f);
    // Version 1 has neither the foot line nor the curve line, version 2 the foot line only.
    EXPECT_NE(first.find("#TEMP_0\n"), std::string::npos);
    EXPECT_NE(first.find(" 1 6 180 2.500000 1.250000 0.062500\n"), std::string::npos);
    const size_t v2 = first.find("#TEMP_1"), v3 = first.find("#TEMP_2");
    EXPECT_EQ(first.substr(0, v2).find(" 1.250000 0.500000\n"), std::string::npos);
    EXPECT_NE(first.substr(v2, v3 - v2).find(" 1.250000 0.500000\n"), std::string::npos);
    EXPECT_NE(first.substr(v3).find("\n 2\n"), std::string::npos);
    Clear_Temperature_Field_Cache();
    rewind(f);
    ASSERT_EQ(Read_Temperature_Profiles(f), 1);
    EXPECT_EQ(Cached_Temperature_Field_Count(), 3);
    FILE* g = tmpfile();
    ASSERT_EQ(Write_Temperature_Profiles(g), 1);
    EXPECT_EQ(Text_Of(g), first);
    fclose(f);
    fclose(g);
}

TEST_F(CacheTest, SixFieldsAskTheDeletionQuestionFirst) {
    for (int i = 0; i < 6; ++i) {
        Fire_Section_Data a = Record(10 + i, 3);
        Cache_Temperature_Field(&a);
        Reset_Fire_Section_Data(&a);
    }
    const int shown = plat::Message_Count();
    plat::Message_Push_Answer(1);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Temperature_Profiles(f), 1);
    EXPECT_EQ(plat::Message_Count(), shown + 1);
    EXPECT_EQ(Text_Of(f), " 0\n");
    EXPECT_EQ(Cached_Temperature_Field_Count(), 0);
    fclose(f);
}

TEST_F(CacheTest, BadBlocksAreRefusedTheRestRead) {
    Fire_Section_Data a = Record(30, 3), b = Record(40, 3);
    FILE* f = tmpfile();
    fputs("#TEMP_0\n", f);
    Write_Temperature_Profile(f, &a);
    const std::string good_a = Text_Of(f);
    fclose(f);
    f = tmpfile();
    fputs("#TEMP_1\n", f);
    Write_Temperature_Profile(f, &b);
    const std::string good_b = Text_Of(f);
    fclose(f);
    struct Case {
        std::string bad;
        const char* what;
    } cases[] = {
        {good_a.substr(0, good_a.size() / 2) + "\n", "short"},
        {[&] { std::string s = good_a; s.replace(s.find(" 3 6 180"), 8, " 3 -6 180"); return s; }(), "negative count"},
        {[&] { std::string s = good_a; s.replace(s.find(" -1 1 3 -1\n"), 11, " -1 1 9 -1\n"); return s; }(), "index"},
    };
    for (const Case& c : cases) {
        Clear_Temperature_Field_Cache();
        FILE* t = Text(" 2\n" + c.bad + good_b);
        EXPECT_EQ(Read_Temperature_Profiles(t), 1) << c.what;
        ASSERT_EQ(Cached_Temperature_Field_Count(), 1) << c.what;
        EXPECT_EQ(Cached_Temperature_Field(0)->width, 40) << c.what;
        fclose(t);
    }
    Clear_Temperature_Field_Cache();
    FILE* t = Text(" -1\n");
    EXPECT_EQ(Read_Temperature_Profiles(t), 0);
    fclose(t);
    t = Text(" 0\n");
    EXPECT_EQ(Read_Temperature_Profiles(t), 1);
    fclose(t);
    t = Text(" 2\n" + good_b);
    EXPECT_EQ(Read_Temperature_Profiles(t), 0); // the last block is missing
    fclose(t);
    Reset_Fire_Section_Data(&a);
    Reset_Fire_Section_Data(&b);
}

TEST_F(CacheTest, NullHandles) {
    Fire_Section_Data a = Record(30, 3);
    EXPECT_EQ(Write_Temperature_Profile(nullptr, &a), 1);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Temperature_Profile(f, nullptr), 0);
    EXPECT_EQ(Read_Temperature_Grid(f, nullptr), 0);
    Temperature_Grid g{};
    g.nodes = static_cast<Grid_Node*>(QRN_Calloc("test", __LINE__, "nodes", 6, sizeof(Grid_Node)));
    EXPECT_EQ(Copy_Temperature_Grid(&g, &a.grid), 1);
    EXPECT_EQ(g.nodes[4].temperature, 420.5);
    EXPECT_EQ(g.count, 6);
    EXPECT_EQ(Copy_Temperature_Grid(nullptr, &a.grid), 0);
    Free_Temperature_Grid(&g);
    fclose(f);
    Reset_Fire_Section_Data(&a);
}

} // namespace
