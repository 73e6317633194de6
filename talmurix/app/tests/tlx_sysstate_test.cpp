// The system view state block: the block's layout, capture and apply on one view, the grid
// flags handed on by the mode, the merge of the masked flag bits, the view settings stream
// with and without the hook, and the settings file of the component carrying the block that
// the model set-up installs: into a fresh view, from older files, cut short or garbled.
#include "talmurix/app/tlx_sysstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "workfile.h"

namespace {

struct StateTest : testing::Test {
    View_System display;
    int layout = 0;
    ViewProps view{&display.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    // No viewer set up: an earlier read of a system file installs its hooks, the settings
    // block among them.
    void SetUp() override { Reset_Viewer_Setup(); }
    void TearDown() override { Swap_Settings_Hook(nullptr, nullptr); }
};

} // namespace

TEST(SystemState, BlockLayoutAndMasks) {
    unsigned char b[System_State_Bytes];
    const float reals[4] = {2.5f, 3.0f, -1.0f, 0.25f};
    EXPECT_EQ(System_State_Size(), 36);
    ASSERT_EQ(Make_System_State(b, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 7, reals, 0.3f), 1);
    EXPECT_EQ(Rec_Get_F32(b + 0), 2.5f);
    EXPECT_EQ(Rec_Get_F32(b + 4), 3.0f);
    EXPECT_EQ(Rec_Get_F32(b + 8), -1.0f);
    EXPECT_EQ(Rec_Get_F32(b + 12), 0.25f);
    EXPECT_EQ(Rec_Get_F32(b + 16), 0.3f);
    EXPECT_EQ(Rec_Get_U32(b + 20), 0x5DFFBC38u);
    EXPECT_EQ(Rec_Get_U32(b + 24), 0x000B000Fu);
    EXPECT_EQ(Rec_Get_U32(b + 28), 0x10u);
    EXPECT_EQ(Rec_Get_I32(b + 32), 7);
    // Little-endian bytes: the mode 7 in the first byte of its word.
    EXPECT_EQ(b[32], 7);
    EXPECT_EQ(b[35], 0);
    EXPECT_EQ(Make_System_State(nullptr, 0, 0, 0, 0, reals, 0), 0);
}

TEST(SystemState, ExtractMergesOnlyTheMaskedBits) {
    unsigned char b[System_State_Bytes];
    const float reals[4] = {1, 2, 3, 4};
    Make_System_State(b, 0, 0, 0, 2, reals, 0.75f);
    uint32_t f1 = 0xFFFFFFFF, f2 = 0xFFFFFFFF, vf = 0xFFFFFFFF;
    int32_t mode = 0;
    float r[4] = {}, ratio = 0;
    ASSERT_EQ(Extract_System_State(b, &f1, &f2, &vf, &mode, r, &ratio), 1);
    EXPECT_EQ(f1, 0xA20043C7u); // 0xFFFFFFFF without 0x5DFFBC38
    EXPECT_EQ(f2, 0xFFF4FFF0u); // 0xFFFFFFFF without 0x000B000F
    EXPECT_EQ(vf, 0xFFFFFFEFu);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[3], 4);
    EXPECT_EQ(ratio, 0.75f);
    EXPECT_EQ(Extract_System_State(nullptr, &f1, &f2, &vf, &mode, r, &ratio), 0);
}

TEST_F(StateTest, CaptureThenApplyKeepsTheStateAndAdvancesTheStamp) {
    SystemProps& s = display.system;
    s.setGrid(0x300, 1.5f, 2.0f, -0.5f, 4.0f);
    view.viewFlags = 0x10 | 0x1;
    view.gridMode = 3;
    display.light.ambient = 0.35f, display.light.diffuse = 0.65f;
    unsigned char b[System_State_Bytes];
    ASSERT_EQ(Capture_System_State(&view, b), 1);
    const uint32_t stamp = s.stamp, flags = s.displayFlags;
    ASSERT_EQ(Apply_System_State(&view, b), 1);
    EXPECT_EQ(s.gridOriginU, 1.5f);
    EXPECT_EQ(s.gridSpacingU, 2.0f);
    EXPECT_EQ(s.gridOriginV, -0.5f);
    EXPECT_EQ(s.gridSpacingV, 4.0f);
    EXPECT_EQ(view.viewFlags & 0x10, 0x10u);
    EXPECT_EQ(view.gridMode, 3);
    EXPECT_FLOAT_EQ(display.light.ambient, 0.35f);
    EXPECT_FLOAT_EQ(display.light.diffuse, 0.65f);
    EXPECT_GT(s.stamp, stamp);
    // Mode 3 hands no grid bits on: the grid lines are switched off by the apply.
    EXPECT_EQ(s.displayFlags & 0x300, 0u);
    EXPECT_EQ(s.displayFlags & ~0x300u, flags & ~0x300u);
    // The flag words of the block are not applied.
    Rec_Put_U32(b + 20, 0);
    const uint32_t before = s.displayFlags;
    Apply_System_State(&view, b);
    EXPECT_EQ(s.displayFlags, before);
    EXPECT_EQ(Capture_System_State(nullptr, b), 0);
    EXPECT_EQ(Apply_System_State(&view, nullptr), 0);
}

TEST_F(StateTest, TheModeChoosesTheGridBits) {
    SystemProps& s = display.system;
    struct Case {
        int32_t mode;
        uint32_t viewFlags;
        float spacingV;
        uint32_t grid;
    } cases[] = {
        {2, 0, 0.0f, 0x100},                        // 0x300 given; the fourth real 0 clears bit 9
        {2, 0, 1.0f, 0x300}, {1, 0x1, 1.0f, 0x300}, // mode 1 with bit 0 of the view's flags
        {1, 0, 1.0f, 0},     {5, 0x1, 1.0f, 0},
    };
    for (const Case& c : cases) {
        s.setGrid(0x300, 0, 1, 0, 1);
        view.viewFlags = c.viewFlags;
        unsigned char b[System_State_Bytes];
        const float reals[4] = {1.0f, c.spacingV, 0, 0};
        Make_System_State(b, 0, 0, 0, c.mode, reals, 0.5f);
        Apply_System_State(&view, b);
        EXPECT_EQ(s.displayFlags & 0x300, c.grid) << c.mode << " " << c.spacingV;
    }
}

TEST_F(StateTest, TheSettingsStreamCarriesTheBlockOnlyWithTheHook) {
    SystemProps& s = display.system;
    auto write = [&](std::vector<unsigned char>& out) {
        std::FILE* f = std::tmpfile();
        ASSERT_TRUE(
            view.writeSettings(Settings_Write_Bytes, f, Settings_Hook_Block | Settings_End_Marker));
        out.resize(size_t(std::ftell(f)));
        std::rewind(f);
        ASSERT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
        std::fclose(f);
    };
    auto read = [&](const std::vector<unsigned char>& in) {
        std::FILE* f = std::tmpfile();
        std::fwrite(in.data(), 1, in.size(), f);
        std::rewind(f);
        const bool ok =
            view.readSettings(Settings_Read_Bytes, f, Settings_Hook_Block | Settings_End_Marker);
        std::fclose(f);
        return ok;
    };
    // Without the hook: the block is empty, and reading it leaves the system display.
    std::vector<unsigned char> plain;
    s.setGrid(0x300, 1, 2, 3, 4);
    write(plain);
    s.setGrid(0, 9, 9, 9, 9);
    EXPECT_TRUE(read(plain));
    EXPECT_EQ(s.gridOriginU, 9);
    EXPECT_EQ(s.gridSpacingV, 9);
    // With the hook: 36 bytes more, read back into the view.
    Swap_Settings_Hook(nullptr, &System_State_Hook());
    std::vector<unsigned char> carried;
    s.setGrid(0x300, 1, 2, 3, 4);
    view.gridMode = 2;
    write(carried);
    EXPECT_EQ(carried.size(), plain.size() + 36);
    s.setGrid(0, 9, 9, 9, 9);
    view.gridMode = 1;
    EXPECT_TRUE(read(carried));
    EXPECT_EQ(s.gridOriginU, 1);
    EXPECT_EQ(s.gridSpacingU, 2);
    EXPECT_EQ(s.gridOriginV, 3);
    EXPECT_EQ(s.gridSpacingV, 4);
    EXPECT_EQ(view.gridMode, 2);
    EXPECT_EQ(s.displayFlags & 0x300, 0x300u);
}

namespace {

// Two views of their own in a work folder with a log: the model set-up installs the block.
struct StateFiles : testing::Test {
    std::filesystem::path dir = Fresh_Test_Dir("tlx_sysstate_files");
    std::string log = (dir / "log").string();
    View_System a, b;
    int layout = 0;
    ViewProps original{&a.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    ViewProps fresh{&b.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    void SetUp() override {
        Init_Object_Library();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Set_Work_Folder((dir / "QUAD").c_str());
        setenv("VEMO_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VEMO_LOG");
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Set_Work_Folder("");
    }
    std::filesystem::path file(const char* name) const { return dir / (std::string("QUAD") + name); }
    std::string Log() const { return Read_Whole_File(log); }
    // The state the view would write, as bytes.
    static std::string State_Of(ViewProps& v) {
        unsigned char s[System_State_Bytes];
        EXPECT_EQ(Capture_System_State(&v, s), 1);
        return std::string(reinterpret_cast<char*>(s), sizeof s);
    }
    // The fresh view set apart from the original in everything the block carries.
    void Make_Different() {
        b.system.setGrid(0, 9, 9, 9, 9);
        b.system.displayFlags = 0x60840023;
        fresh.viewFlags = 0;
        fresh.gridMode = 1;
        b.light.ambient = 0.5f, b.light.diffuse = 0.5f;
    }
};

// The position of block 1024 in a stream: the offset of its data, npos when none.
size_t Hook_Block_At(const std::string& s, uint32_t* length) {
    size_t at = 0;
    while (at + 12 <= s.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
        const int32_t id = Rec_Get_I32(p + 4);
        const uint32_t n = Rec_Get_U32(p + 8);
        if (id == 1024) {
            *length = n;
            return at + 12;
        }
        if (id == 0) break;
        at += 12 + n;
    }
    return std::string::npos;
}

}  // namespace

TEST_F(StateFiles, WrittenReadBackAndAppliedInAFreshViewTheStateIsTheSame) {
    a.system.setGrid(0x300, 1.5f, 2.0f, -0.5f, 4.0f);
    original.viewFlags = 0x11;
    original.gridMode = 2;
    a.light.ambient = 0.3f, a.light.diffuse = 0.7f;
    // Without the set-up the block is empty.
    EXPECT_EQ(Settings_Buffer_Size(Settings_Hook_Block), 0);
    ASSERT_TRUE(original.writeIniFile(1, 0xFFFFFF));
    const std::string old = Read_Whole_File(file("TLX.INI"));
    uint32_t n = 99;
    ASSERT_NE(Hook_Block_At(old, &n), std::string::npos);
    EXPECT_EQ(n, 0u);
    // The shell model's set-up installs the 36-byte block.
    FEShellView shell;
    shell.worldHook();
    EXPECT_EQ(Settings_Buffer_Size(Settings_Hook_Block), 36);
    ASSERT_TRUE(original.writeIniFile(1, 0xFFFFFF));
    const std::string good = Read_Whole_File(file("TLX.INI"));
    const size_t at = Hook_Block_At(good, &n);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(n, 36u);
    EXPECT_EQ(good.size(), old.size() + 36);
    const auto* block = reinterpret_cast<const unsigned char*>(good.data() + at);
    EXPECT_EQ(Rec_Get_F32(block + 0), 2.0f);   // x spacing
    EXPECT_EQ(Rec_Get_F32(block + 8), 1.5f);   // x origin
    EXPECT_EQ(Rec_Get_F32(block + 16), 0.3f);  // the light's ambient share
    EXPECT_EQ(Rec_Get_U32(block + 28), 0x10u);
    EXPECT_EQ(Rec_Get_I32(block + 32), 2);
    Make_Different();
    ASSERT_TRUE(Read_View_Ini_File(&fresh, 1, 0xFFFFFF));
    EXPECT_EQ(State_Of(fresh), State_Of(original));
    EXPECT_EQ(b.system.gridOriginV, -0.5f);
    EXPECT_EQ(b.system.gridSpacingV, 4.0f);
    EXPECT_EQ(b.system.displayFlags, a.system.displayFlags);
    EXPECT_EQ(fresh.viewFlags & 0x10, 0x10u);
    EXPECT_EQ(fresh.gridMode, 2);
    EXPECT_FLOAT_EQ(b.light.diffuse, 0.7f);
    EXPECT_EQ(Log(), "");
}

// A file of an older program (empty block or none) loads and leaves the view's grid, mode and
// light as they are; its other blocks are applied.
TEST_F(StateFiles, OlderFilesWithoutTheBlockStillLoad) {
    original.gridMode = 2;
    a.system.displayFlags = 0x60840123;
    ASSERT_TRUE(original.writeIniFile(1, 0xFFFFFF));  // no set-up: an empty block
    const std::string empty = Read_Whole_File(file("TLX.INI"));
    ASSERT_TRUE(original.writeIniFile(1, Settings_System | Settings_End_Marker));
    const std::string none = Read_Whole_File(file("TLX.INI"));
    uint32_t n;
    EXPECT_EQ(Hook_Block_At(none, &n), std::string::npos);
    FEShellView shell;
    shell.worldHook();
    for (const std::string& bytes : {empty, none}) {
        Write_Whole_File(file("TLX.INI"), bytes);
        Make_Different();
        const std::string before = State_Of(fresh);
        ASSERT_TRUE(Read_View_Ini_File(&fresh, 1, 0xFFFFFF));
        EXPECT_EQ(b.system.displayFlags, 0x60840123u);  // the system block (its lowest bits kept)
        b.system.displayFlags = 0x60840023;
        EXPECT_EQ(State_Of(fresh), before);
        EXPECT_TRUE(std::filesystem::exists(file("TLX.INI")));
    }
    EXPECT_EQ(Log(), "");
}

// A block cut short fails the whole file: nothing of it is applied, the file goes aside and
// the user is told. A block of the right length with values that are no state is not taken.
TEST_F(StateFiles, ABrokenBlockIsToldAndLeavesTheView) {
    FEShellView shell;
    shell.worldHook();
    a.system.setGrid(0x300, 1, 2, 3, 4);
    original.gridMode = 2;
    a.system.displayFlags = 0x60840123;
    ASSERT_TRUE(original.writeIniFile(1, 0xFFFFFF));
    const std::string good = Read_Whole_File(file("TLX.INI"));
    uint32_t n;
    const size_t at = Hook_Block_At(good, &n);
    ASSERT_EQ(n, 36u);
    ASSERT_EQ(good.size(), at + 36 + 12);  // the end marker follows

    Write_Whole_File(file("TLX.INI"), good.substr(0, at + 20));
    Make_Different();
    const std::string before = State_Of(fresh);
    EXPECT_FALSE(Read_View_Ini_File(&fresh, 1, 0xFFFFFF));
    EXPECT_EQ(State_Of(fresh), before);
    EXPECT_EQ(b.system.displayFlags, 0x60840023u);  // the sound system block before it neither
    EXPECT_FALSE(std::filesystem::exists(file("TLX.INI")));
    EXPECT_TRUE(std::filesystem::exists(file("TLX.BAD")));
    EXPECT_NE(Log().find("Die Ansichtseinstellungen TLX.INI sind nicht lesbar"), std::string::npos)
        << Log();

    struct Garble {
        size_t offset;
        float value;
    } garbles[] = {{16, 7.0f}, {16, -0.25f}, {0, std::nanf("")}, {12, INFINITY}};
    for (const Garble& g : garbles) {
        std::string bad = good;
        Rec_Put_F32(reinterpret_cast<unsigned char*>(bad.data() + at + g.offset), g.value);
        Write_Whole_File(file("TLX.INI"), bad);
        Make_Different();
        const std::string was = State_Of(fresh);
        const size_t logged = Log().size();
        EXPECT_TRUE(Read_View_Ini_File(&fresh, 1, 0xFFFFFF)) << g.offset;
        EXPECT_EQ(State_Of(fresh), was) << g.offset;
        EXPECT_NE(Log().find("Die Systemdarstellung der Ansichtseinstellungen ist ungueltig", logged),
                  std::string::npos)
            << g.offset;
    }
}
