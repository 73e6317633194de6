/*
 * Checks how the deformation display derives its drawing scale from a structure's extreme
 * displacements, and how its settings sheet changes that scale. The direct tests bind a structure
 * and a quantity list with update, then change something and call refresh. The sheet tests queue
 * scripted clicks and keys before calling edit, which returns true for OK and false for cancel.
 * Click positions are offsets from the sheet's corner, so they depend on its layout.
 */
#include "talmurix/present/tlx_deform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cmath>

#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/present/tlx_record.h"
#include "vemowin/core.h"
#include "platform/tests/frame_capture.h"

namespace {

// Displacements in mm over a structure whose diagonal is 10 m.
struct Displacements {
    DeformationQuantityDesc desc{nullptr, 7, 1000, nullptr};
    // The zero bytes split the text into name, unit and component names, so "uz" becomes component
    // 2.
    One_Row_List list{"u\0mm\0ux\0uy\0uz", 7, &desc};
    Structure structure{Box_Of(0, 0, 0, 6, 8, 0)};
    // The box holds the lowest and highest displacement per axis; the largest amount, 0.002 in z,
    // sets the automatic scale.
    Displacements() { structure.vectors = Box_Of(-0.001f, 0, -0.002f, 0.0005f, 0.001f, 0); }
};

TEST(DeformationProps, AutomaticScaleFromTheDiagonal) {
    Displacements m;
    DeformationProps d("", 0x0B, 3);
    d.update(&m.structure, &m.list);
    // 0.1 * 10 / 0.002 = 500, rounded to the number step 500; shown per unit factor.
    EXPECT_FLOAT_EQ(d.scale, 500);
    // The stored scale applies to raw displacements, the shown one to values in the unit: 500 /
    // 1000 = 0.5.
    EXPECT_FLOAT_EQ(Deformation_Scale(d), 0.5f);
    EXPECT_STREQ(d.unit, "mm");
    EXPECT_STREQ(d.componentNames[2], "uz");
    EXPECT_EQ(d.valueFactor, 1000);
    EXPECT_EQ(d.flags & Deform_Range_Pending, 0u);
    // Unrounded 0.1 * 10 / 0.0021 = 476.19; rounded in two number steps.
    m.structure.vectors.zmin = -0.0021f;
    d.flags |= Deform_No_Rounding;
    // The range must be marked pending because the structure's box changed; for the rounding flag
    // alone, refresh(0) below is enough.
    d.refresh(Deform_Range_Pending);
    EXPECT_NEAR(d.scale, 1.0 / 0.0021, 1e-2);
    d.flags &= ~uint32_t(Deform_No_Rounding);
    d.refresh(0);
    // The first number step is taken from the whole 476.19, the second from the remainder, and the
    // scale is their sum.
    double a = calcNumberStep(0, 1 / 0.0021, 1);
    EXPECT_NEAR(d.scale, a + calcNumberStep(0, 1 / 0.0021 - a, 1), 1e-3);
}

TEST(DeformationProps, ZeroDeformationsScaleOneAndStampOnlyOnChange) {
    Displacements m;
    m.structure.vectors = Box_Of(0, 0, 0, 0, 0, 0);
    DeformationProps d("", 0x0B, 3);
    d.object = &m.structure;
    d.quantities = &m.list;
    d.calcRange();
    uint32_t st = d.stamp;
    d.calcScale();
    EXPECT_EQ(d.scale, 1);
    EXPECT_EQ(d.stamp, st);  // was 1 already
    d.scale = 7;
    d.calcScale();
    EXPECT_EQ(d.scale, 1);
    EXPECT_GT(d.stamp, st);
}

// A negative factor mirrors the box, so the ends swap as well as change sign: the lowest x is
// -0.0005, from the raw maximum 0.0005. The scale uses the factor's amount and stays 0.5.
TEST(DeformationProps, NegativeFactorTurnsTheExtremeVectors) {
    Displacements m;
    m.desc.factor = -1000;
    DeformationProps d("", 0x0B, 3);
    d.update(&m.structure, &m.list);
    Vec3 lo = Deformation_Lower_Vector(d), hi = Deformation_Upper_Vector(d);
    EXPECT_FLOAT_EQ(lo.x, -0.0005f);
    EXPECT_FLOAT_EQ(lo.y, -0.001f);
    EXPECT_FLOAT_EQ(hi.x, 0.001f);
    EXPECT_FLOAT_EQ(hi.z, 0.002f);
    EXPECT_FLOAT_EQ(Deformation_Scale(d), 0.5f);
    m.desc.factor = 0;  // no factor: 1
    d.refresh(Deform_Range_Pending);
    EXPECT_EQ(d.valueFactor, 1);
    EXPECT_FLOAT_EQ(Deformation_Lower_Vector(d).z, -0.002f);
}

TEST(DeformationProps, LimitsRecordAndManualScale) {
    Displacements m;
    DeformationProps d("", 0x0B, 0);
    EXPECT_EQ(d.rowCount, 1);
    EXPECT_EQ(DeformationProps("", 0, 9).rowCount, 3);
    // Record layout: exaggeration at 0, flags at 4, manual scale at 8.
    unsigned char r[12];
    Rec_Put_F32(r, 2.5f);
    Rec_Put_U32(r + 4, 0xFFFFFFFF);
    Rec_Put_F32(r + 8, 250);
    EXPECT_EQ(d.setLimits(nullptr), 0);
    ASSERT_EQ(d.setLimits(r), 1);
    EXPECT_EQ(d.flags, 0x0Bu | 0xE4u | 0x08u);  // outside 0xE4 kept, 0x08 always
    EXPECT_EQ(d.exaggeration, 2.5f);
    d.update(&m.structure, &m.list);
    // The exaggeration of 2.5 does not multiply a manual scale.
    EXPECT_EQ(d.scale, 250);  // manual scale in force
    unsigned char out[12];
    ASSERT_EQ(d.getLimits(out), 1);
    EXPECT_EQ(Rec_Get_U32(out + 4), 0xE4u);
    EXPECT_EQ(Rec_Get_F32(out + 8), 250);
    // A manual scale of 0 is replaced by 1.
    d.manualScale = 0;
    d.refresh(0);
    EXPECT_EQ(d.scale, 1);
}

TEST(DeformationProps, CopiesAndNullArguments) {
    Displacements m;
    DeformationProps d("Verformung", 0x0B, 3);
    d.update(&m.structure, &m.list);
    d.drawLength = 3;
    // The copy owns its name text but shares the object pointer; its draw length is reset and its
    // stamp is newer than the source's.
    DeformationProps c(d);
    EXPECT_STREQ(c.name, "Verformung");
    EXPECT_NE(c.name, d.name);
    EXPECT_EQ(c.maxZ, d.maxZ);
    EXPECT_EQ(c.object, d.object);
    EXPECT_EQ(c.drawLength, 0);
    EXPECT_EQ(c.rotation.w, 1);
    EXPECT_GT(c.stamp, d.stamp);
    Error_Recorder errors;
    d.update(static_cast<Geometric*>(nullptr));
    ASSERT_EQ(errors.codes.size(), 1u);
    EXPECT_EQ(errors.codes[0], 8200u);
    EXPECT_EQ(d.maxX, 0);  // without object the range is cleared
    EXPECT_EQ(d.maxZ, 0);
}

}  // namespace

// ---- The sheet "Deformationen", scripted on the headless screen ----


namespace {

class DeformationSheet : public ScreenTest {
protected:
    Displacements m;
    DeformationProps d{"", 0x0B, 3};
    int x = 0, y = 0;  // the sheet's top left corner (first opening: centred)
    std::string log;
    void SetUp() override {
        ScreenTest::SetUp();
        log = dir + "/log.txt";
        setenv("VEMO_LOG", log.c_str(), 1);
        d.update(&m.structure, &m.list);
        x = NPIXEL_X / 2 - 124;
        y = NPIXEL_Y / 2 - 96;
    }
    void TearDown() override {
        // The variable is process-wide and would otherwise reach later tests.
        unsetenv("VEMO_LOG");
        ScreenTest::TearDown();
    }
    // Returns script text instead of acting, so steps are joined with + and run in that order.
    std::string Click(int dx, int dy) { return Script_Click(x + dx, y + dy); }
    std::string Ok() { return Click(216, 169); }
    std::string Log() { return File_Text(log); }
};

TEST_F(DeformationSheet, ScaleButtonsSwitchAutomaticOff) {
    // x1.5 on the shown 0.5 -> 0.75, automatic off; OK stores 1000 * 0.75.
    Script(Click(219, 89) + Ok());
    ASSERT_TRUE(d.edit());
    EXPECT_NE(d.flags & Deform_Manual_Scale, 0u);
    EXPECT_FLOAT_EQ(d.manualScale, 750);
    d.refresh(0);
    EXPECT_FLOAT_EQ(Deformation_Scale(d), 0.75f);
    // x0.75 from the manual 0.75.
    Script(Click(219, 100) + Ok());
    ASSERT_TRUE(d.edit());
    EXPECT_FLOAT_EQ(d.manualScale, 562.5f);
    // Switching automatic on again shows the automatic scale; OK clears the manual flag.
    Script(Click(23, 68) + Ok());
    ASSERT_TRUE(d.edit());
    EXPECT_EQ(d.flags & Deform_Manual_Scale, 0u);
}

TEST_F(DeformationSheet, SliderEndsAndUndeformedSwitch) {
    Script(Click(129, 69) + Click(23, 136) + Ok());
    ASSERT_TRUE(d.edit());
    // The slider ends are reciprocal: 0.1995 is 10 to the power -0.7, and 5.012 at the other end
    // is 10 to the power 0.7.
    EXPECT_NEAR(d.exaggeration, 0.1995, 1e-4);
    EXPECT_NE(d.flags & Deform_Draw_Undeformed, 0u);
    Script(Click(229, 69) + Ok());
    ASSERT_TRUE(d.edit());
    EXPECT_NEAR(d.exaggeration, 5.012, 1e-3);
    d.refresh(0);
    EXPECT_FLOAT_EQ(d.scale, float(calcNumberStep(0, 5.0119 * 500, 1) +
                                   calcNumberStep(0, 5.0119 * 500 - calcNumberStep(0, 5.0119 * 500, 1), 1)));
}

TEST_F(DeformationSheet, ZeroScaleIsRefusedAndCancelChangesNothing) {
    // Automatic off, then 0 typed into the field: refused, the previous value back.
    std::string keys;
    // Fourteen backspaces empty the field before the 0 is typed; key 13 commits the entry.
    for (int i = 0; i < 14; ++i) keys += "key 8\n";
    Script(Click(23, 68) + Click(150, 95) + keys + "key '0'\nkey 13\n" + Ok());
    ASSERT_TRUE(d.edit());
    // Both searched pieces are plain ASCII, so the match does not depend on how the log encodes
    // the letters between them.
    EXPECT_NE(Log().find("Der Skalierungsfaktor mu"), std::string::npos);
    EXPECT_NE(Log().find("er als 0 sein."), std::string::npos);
    EXPECT_FLOAT_EQ(d.manualScale, 500);  // the shown 0.5 kept
    uint32_t flags = d.flags, stamp = d.stamp;
    float manual = d.manualScale, ex = d.exaggeration;
    Script(Click(219, 89) + Click(129, 69) + Click(18, 169));  // then cancel
    EXPECT_FALSE(d.edit());
    EXPECT_EQ(d.flags, flags);
    EXPECT_EQ(d.stamp, stamp);
    EXPECT_EQ(d.manualScale, manual);
    EXPECT_EQ(d.exaggeration, ex);
}

}  // namespace

namespace {

// The field shows its value grey while "automatisch" is on and in the text colour once a scale
// button switched it off: probed in the presented frames.
TEST_F(DeformationSheet, FieldTurnsFromGreyToTextColour) {
    namespace fs = std::filesystem;
    std::string frames = dir + "/frames";
    bool edited = false;
    // The result leaves through edited, since a failing ASSERT inside the lambda would return from
    // the lambda alone and let the test go on.
    Capture_Frames(frames, [&] {
        Script(Click(219, 89) + Ok());
        edited = d.edit();
    });
    ASSERT_TRUE(edited);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(frames)) names.push_back(e.path().string());
    // Directory order is unspecified; the search below needs presentation order, which the sorted
    // names must give.
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 2u);
    const uint32_t grey = plat::Gfx_Rgb(GetQRNColor(-3)), text = plat::Gfx_Rgb(GetQRNColor(-7));
    int firstGrey = -1, laterText = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        Png_File f(names[i]);
        if (!f.Ok()) continue;
        int g = f.Count(grey, x + 114, y + 90, x + 210, y + 101);
        int t = f.Count(text, x + 114, y + 90, x + 210, y + 101);
        // More than 5 pixels of a colour count as drawn text. The first frame with grey and no
        // text colour marks the automatic state, a later one with text colour the switched state;
        // -1 means not found.
        if (firstGrey < 0 && g > 5 && t == 0) firstGrey = int(i);
        if (firstGrey >= 0 && int(i) > firstGrey && t > 5) laterText = int(i);
    }
    EXPECT_GE(firstGrey, 0);
    EXPECT_GT(laterText, firstGrey);
}

}  // namespace
