// The system view state block: the block's layout, capture and apply on one view, the grid
// flags handed on by the mode, the merge of the masked flag bits, and the view settings stream
// with and without the hook.
#include "tlx_sysstate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "tlx_iniblock.h"
#include "tlx_record.h"
#include "tlx_view.h"
#include "tlx_view_fixture.h"

namespace {

struct StateTest : testing::Test {
    View_System display;
    int layout = 0;
    ViewProps view{&display.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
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
