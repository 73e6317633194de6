/*
 * Checks how the frame properties turn a structure's value ranges into a minimum, a maximum, a
 * limit value and a scale, for one quantity or a pair of components. The direct tests alter the
 * structure or its descriptor and then refresh with the range marked pending. The sheet tests
 * queue scripted input before edit, then read the stored fields and the message log.
 */
#include "talmurix/present/tlx_frameprops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/present/tlx_record.h"
#include "vemowin/core.h"

namespace {

const int32_t Upper[1] = {1}, Lower[1] = {2};
// Each component points to the index of its quantity: the first reads ranges[1], the second
// ranges[2].
const int32_t* const Components[2] = {Upper, Lower};

// Moments on a structure of diagonal 10 (quantity 0 alone, or components 1 and 2).
struct Moments {
    ValueDesc single{0, 0, 0, 0, 0, nullptr, 0};
    ValueDesc pair{3, 0, Value_Has_Components, 0, 0, Components, 2};
    QuantityDesc desc{nullptr, &single, 0x1005};
    One_Row_List list{"m\0kNm\0oben\0unten", 5, &desc};
    Structure structure{Box_Of(0, 0, 0, 6, 8, 0)};
    Moments() {
        // Ranges are indexed by quantity, minimum before maximum; the amount 4 here drives limit
        // value and scale.
        structure.ranges[0] = {-4, 2, 0};
        structure.ranges[1] = {1, 3, 0};
        structure.ranges[2] = {1.5f, 2, 0};
    }
};

TEST(FrameProps, LimitValueAndScaleOfOneComponent) {
    Moments m;
    FrameProps f("", 0x91, 2);
    f.update(&m.structure, &m.list);
    EXPECT_EQ(f.componentCount, 1);
    EXPECT_EQ(f.quantity1, 0);
    EXPECT_EQ(f.minValue, -4);
    EXPECT_EQ(f.maxValue, 2);
    EXPECT_FLOAT_EQ(f.limitValue, 3.6f);  // 90 % of 4
    EXPECT_EQ(f.valueFactor, 0x1005u);    // the direction flags, not a float
    EXPECT_STREQ(f.unit, "kNm");
    EXPECT_STREQ(f.componentNames[0], "oben");
    EXPECT_EQ(f.componentNames[1], nullptr);
    // 0.05 * 10 / 4 = 0.125, not rounded with 0x80 (flags 0x91 carry it).
    EXPECT_FLOAT_EQ(f.scale, 0.125f);
    EXPECT_FLOAT_EQ(f.symbolSize, 0.15f);
    f.flags &= ~uint32_t(Frame_No_Rounding);
    f.refresh(0);
    EXPECT_FLOAT_EQ(f.scale, float(calcNumberStep(0, 0.125, 1)));
    // An absolute limit under 1e-5 counts as 1e-5.
    m.structure.ranges[0] = {0, 1e-6f, 0};
    // 90 % of 1e-6 would be 9e-7, below the floor.
    f.refresh(Frame_Range_Pending);
    EXPECT_FLOAT_EQ(f.limitValue, 1e-5f);
    // A set absolute limit replaces the percentage, here even above the largest value.
    f.absoluteLimit = 2;
    f.refresh(Frame_Range_Pending);
    EXPECT_FLOAT_EQ(f.limitValue, 2);
}

TEST(FrameProps, TwoComponentsRangeHoldsZero) {
    Moments m;
    m.desc.value = &m.pair;
    m.structure.ranges[2] = {1, 3, 0};
    FrameProps f("", 0x91, 2);
    f.update(&m.structure, &m.list);
    EXPECT_EQ(f.componentCount, 2);
    EXPECT_EQ(f.quantity1, 1);
    EXPECT_EQ(f.quantity2, 2);
    // Both component ranges are 1 to 3, yet the minimum drops to 0 because two components are
    // shown together.
    EXPECT_EQ(f.minValue, 0);
    EXPECT_EQ(f.maxValue, 3);
    EXPECT_EQ(f.flags & (Frame_Combined | Frame_Maxima_Only), uint32_t(Frame_Combined));
    EXPECT_STREQ(f.componentNames[1], "unten");
    // One component over 1 .. 3: the range is 1 .. 3.
    m.desc.value = &m.single;
    m.structure.ranges[0] = {1, 3, 0};
    f.refresh(Frame_Range_Pending);
    EXPECT_EQ(f.minValue, 1);
    EXPECT_EQ(f.maxValue, 3);
    EXPECT_EQ(f.flags & Frame_Combined, 0u);
    // Fixed bounds widen the range; maxima-only bits win over combined.
    m.pair.flags |= Value_Fixed_Bounds | 0x800;
    // The fixed bounds -5 to 1 can extend the found 0 to 3 but not narrow it: the lower end moves,
    // the upper stays 3.
    m.pair.lower = -5;
    m.pair.upper = 1;
    m.desc.value = &m.pair;
    f.refresh(Frame_Range_Pending);
    EXPECT_EQ(f.minValue, -5);
    EXPECT_EQ(f.maxValue, 3);
    EXPECT_EQ(f.flags & (Frame_Combined | Frame_Maxima_Only), uint32_t(Frame_Maxima_Only));
}

TEST(FrameProps, NoObjectSymbolSizeAndDiagonalOne) {
    FrameProps f("", 0x11, 0);
    EXPECT_EQ(f.rowCount, 1);
    EXPECT_EQ(FrameProps("", 0, 5).rowCount, 2);
    f.maxValue = 0.5f;
    f.symbolSize = 3;
    f.calcScale();
    // Without an object the diagonal counts as 1, so the value before rounding is 0.05 * 1 / 0.5 =
    // 0.1.
    EXPECT_FLOAT_EQ(f.scale, float(calcNumberStep(0, 0.05 / 0.5, 1)));
    EXPECT_FLOAT_EQ(f.symbolSize, 0.2f);
    f.maxValue = 0;
    f.scale = 0;
    f.calcScale();
    EXPECT_EQ(f.scale, 1);  // 0 becomes 1
}

TEST(FrameProps, LimitsRecordCopiesAndLimitValues) {
    Moments m;
    FrameProps f("Grenz", 0x91 | 0x40, 2);
    // Record layout: percent limit at 0, flags at 8, digits at 12, manual scale at 16.
    unsigned char r[24];
    Rec_Put_F32(r, 50);
    Rec_Put_F32(r + 4, 0.5f);
    Rec_Put_U32(r + 8, 0xFFFFFFFF);
    Rec_Put_I32(r + 12, 4);
    Rec_Put_F32(r + 16, 2);
    Rec_Put_F32(r + 20, 10);
    EXPECT_EQ(f.setLimits(nullptr), 0);
    ASSERT_EQ(f.setLimits(r), 1);
    // The starting flags are 0xD1; the record supplies the bits in 0x1CD and 0x10 survives from
    // outside them, giving 0x1DD.
    EXPECT_EQ(f.flags, 0x1CDu | 0x10u | 0x40u | 0x10u);
    EXPECT_EQ(f.digits, 4);
    unsigned char o[24];
    ASSERT_EQ(f.getLimits(o), 1);
    EXPECT_EQ(Rec_Get_U32(o + 8), 0x1CDu);
    EXPECT_EQ(Rec_Get_F32(o + 20), 10);
    f.update(&m.structure, &m.list);
    EXPECT_EQ(f.scale, 2);  // manual
    f.drawLength = 7;
    f.sizeFactor = 3;
    // A copy takes name and digits but starts with scale 1, although the source has the manual
    // scale 2 in force.
    FrameProps c(f);
    EXPECT_STREQ(c.name, "Grenz");
    EXPECT_EQ(c.drawLength, 0);
    EXPECT_EQ(c.sizeFactor, 1);
    EXPECT_EQ(c.scale, 1);
    EXPECT_EQ(c.digits, 4);
    FrameProps a("", 0, 1);
    a.scale = 9;
    a = f;
    EXPECT_EQ(a.scale, 9);  // an assignment keeps its own scale inputs
    EXPECT_EQ(a.limitValue, f.limitValue);
    // A negative limit or 0 digits keeps the present value, so percent stays 50 and digits stay 4;
    // the first argument switches the numbers on.
    a.setLimitValues(true, -1, 3, 0);
    EXPECT_EQ(a.flags & Frame_No_Numbers, 0u);
    EXPECT_EQ(a.percentLimit, 50);
    EXPECT_EQ(a.absoluteLimit, 3);
    EXPECT_EQ(a.digits, 4);
    a.setLimitValues(false, 20, -2, 2);
    EXPECT_NE(a.flags & Frame_No_Numbers, 0u);
    EXPECT_EQ(a.percentLimit, 20);
    EXPECT_EQ(a.absoluteLimit, 3);
    Error_Recorder errors;
    // The cast picks the selection-list overload, which reports error 8200 for null.
    a.update(static_cast<const ViewSelectionList*>(nullptr));
    EXPECT_EQ(errors.codes, std::vector<unsigned>{8200});
    EXPECT_EQ(a.componentCount, 0);  // the range stays cleared
}

}  // namespace

// ---- The sheet "Grenzlinien", scripted on the headless screen ----


namespace {

class FrameSheet : public ScreenTest {
protected:
    Moments m;
    FrameProps f{"", 0x91, 2};
    int x = 0, y = 0;
    std::string log;
    void SetUp() override {
        ScreenTest::SetUp();
        log = dir + "/log.txt";
        setenv("VEMO_LOG", log.c_str(), 1);
        f.update(&m.structure, &m.list);
        x = NPIXEL_X / 2 - 124;
        y = NPIXEL_Y / 2 - 135;
    }
    void TearDown() override {
        unsetenv("VEMO_LOG");
        ScreenTest::TearDown();
    }
    std::string Click(int dx, int dy) { return Script_Click(x + dx, y + dy); }
    // Builds the script that replaces a field's content: click, fourteen backspaces, one key line
    // per character, Enter. Longer content would not be cleared completely.
    std::string Type(int dx, int dy, const char* text) {
        std::string s = Click(dx, dy);
        for (int i = 0; i < 14; ++i) s += "key 8\n";
        for (const char* c = text; *c; ++c) s += std::string("key '") + *c + "'\n";
        return s + "key 13\n";
    }
    std::string Ok() { return Click(216, 246); }
    std::string Log() { return File_Text(log); }
};

TEST_F(FrameSheet, ScaleButtonsSwitchAutomaticOff) {
    ASSERT_FLOAT_EQ(f.scale, 0.125f);
    Script(Click(216, 89) + Ok());
    ASSERT_TRUE(f.edit());
    EXPECT_NE(f.flags & Frame_Manual_Scale, 0u);
    // This is 0.125 * 1.5; the next press multiplies it by 0.75. No unit factor lies between shown
    // and stored scale.
    EXPECT_FLOAT_EQ(f.manualScale, 0.1875f);
    Script(Click(216, 100) + Ok());
    ASSERT_TRUE(f.edit());
    EXPECT_FLOAT_EQ(f.manualScale, 0.140625f);
}

TEST_F(FrameSheet, RefusedScaleAndNegativeLimits) {
    // The absolute limit -1 and the scale 0 are refused and leave the earlier values, the
    // percentage 50 is accepted, and OK still closes the sheet.
    Script(Type(150, 212, "-1") + Type(190, 185, "50") + Type(150, 95, "0") + Ok());
    ASSERT_TRUE(f.edit());
    std::string text = Log();
    EXPECT_NE(text.find("Der Grenzwert darf"), std::string::npos);
    EXPECT_NE(text.find("nicht negativ sein."), std::string::npos);
    EXPECT_NE(text.find("Der Skalierungsfaktor mu"), std::string::npos);
    EXPECT_EQ(f.absoluteLimit, 0);
    EXPECT_EQ(f.percentLimit, 50);
    EXPECT_FLOAT_EQ(f.manualScale, 0.125f);  // the automatic scale shown before
}

TEST_F(FrameSheet, SliderNumbersAndCancel) {
    Script(Click(126, 69) + Click(20, 133) + Ok());
    ASSERT_TRUE(f.edit());
    // The slider ends are reciprocal, 0.1 on the left and 10 on the right.
    EXPECT_NEAR(f.exaggeration, 0.1, 1e-6);
    EXPECT_EQ(f.flags & Frame_No_Numbers, 0u);  // 0x91 had them off; the switch turned them on
    Script(Click(226, 69) + Ok());
    ASSERT_TRUE(f.edit());
    EXPECT_NEAR(f.exaggeration, 10, 1e-5);
    // A scale that changes here moves the stamp before the snapshot, so the comparison after the
    // cancel sees the edit alone.
    f.calcScale();  // the sheet computes the scale first
    uint32_t flags = f.flags, stamp = f.stamp;
    Script(Click(216, 89) + Click(126, 69) + Click(18, 246));
    EXPECT_FALSE(f.edit());
    EXPECT_EQ(f.flags, flags);
    EXPECT_EQ(f.stamp, stamp);
    EXPECT_NEAR(f.exaggeration, 10, 1e-5);
}

}  // namespace
