#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/stguete.h"

#include <gtest/gtest.h>

namespace {

Steel_Check_Point Point(int32_t type, int32_t method, int32_t elastic = 0, int32_t further = 0)
{
    Steel_Check_Point p = {};
    p.sectionType = type;
    p.grade = 1;
    p.method = method;
    p.elastic = elastic;
    p.further = further;
    if (type == 1) { // a rolled I-profile of the library
        p.profileParams = 3;
        p.profile = "HEB300";
    }
    return p;
}

int32_t En(int32_t v) { return v << 16; }

} // namespace

TEST(SteelFlags, MaterialWordOfTheVerification)
{
    const double on[3] = {1, 1, 1}, off[3] = {0, 0, 0}, first[1] = {1};
    struct Case {
        int32_t kind, n;
        const double* options;
        int32_t material, second;
    } cases[] = {
        {211, 0, nullptr, 0x1, 0},
        {211, 1, first, 0x10001, 0},
        {211, 3, off, 0x1, 0},
        {212, 0, nullptr, 0x10001, 0},
        {213, 0, nullptr, 0x10001, 0},
        {214, 0, nullptr, 0x10001, 0x10000},
        {261, 0, nullptr, 0x2, 0},
        {261, 1, first, 0x10002, 0},
        {262, 0, nullptr, 0x10002, 0},
        {264, 0, nullptr, 0x10002, 0},
        {263, 0, nullptr, 0x0, 0},
        {201, 3, on, 0x60000, 0},
        {212, 3, on, 0x70001, 0},
    };
    for (const Case& c : cases) {
        const Steel_Material_Words w = Steel_Check_Flags(c.kind, c.n, c.options);
        EXPECT_EQ(w.material, c.material) << c.kind;
        EXPECT_EQ(w.second, c.second) << c.kind;
        EXPECT_EQ(Steel_Check_Material(c.kind, c.n, c.options), c.material);
    }
}

TEST(SteelFlags, FallBackOrder)
{
    const Steel_Material_Words din = {0, 0}, en = {1, 0}, enMember = {0x10001, 0}, alu = {2, 0},
                               fire = {0x10001, 0x10000}, skip = {0x20001, 0}, noBuckle = {0x40001, 0};
    struct Case {
        const char* what;
        const Steel_Material_Words* words;
        Steel_Check_Point p;
        int threeD;
        int32_t flags;
    };
    Steel_Check_Point thin3 = Point(1, 3), thin4 = Point(1, 4), thin5 = Point(1, 5);
    thin3.sectionInfo = thin4.sectionInfo = thin5.sectionInfo = 0x1000003;
    Steel_Check_Point thin3en = Point(1, En(3), 0, En(0x1000));
    thin3en.sectionInfo = 0x1000002;
    Steel_Check_Point badClass = Point(1, 3);
    badClass.sectionInfo = 0x1000004;
    Steel_Check_Point inter = Point(1, 1);
    inter.interactionType = 1;
    Steel_Check_Point inter6 = Point(1, 1);
    inter6.interactionType = 6;
    Steel_Check_Point welded6 = Point(13, 1);
    welded6.interactionType = 6;
    Steel_Check_Point welded750 = Point(13, 2, 0, 4);
    Steel_Check_Point rotated750 = Point(1, 2, 0, 4);
    rotated750.profile = "-HEB300";
    Steel_Check_Point ipe = Point(1, 2, 7, 4);
    ipe.profileParams = 3;
    ipe.profile = "IPE200";
    Steel_Check_Point flat = Point(11, 2, 7);
    flat.bt = 1;
    Steel_Check_Point flatLib = Point(0, 2, 7);
    flatLib.bt = 1;
    flatLib.profileParams = 2;
    flatLib.profile = "FL100X10";
    Steel_Check_Point ibt = Point(1, 2, 7);
    ibt.bt = 1;
    Steel_Check_Point firePt = Point(1, En(2), En(4), En(0x2000));
    const Case cases[] = {
        {"DIN interaction type 6", &din, inter6, 0, 0x3fc},
        {"DIN interaction type 1 plane", &din, inter, 0, 0x1},
        {"DIN interaction in 3D", &din, inter, 1, 0x3fc},
        {"EN method 3 without thin-walled section", &en, Point(1, En(3)), 0, 0x10},
        {"DIN method 3 without thin-walled section", &din, Point(1, 3), 0, 0x3fc},
        {"method 3 with class 3", &din, thin3, 0, 0x100000},
        {"EN method 3 class 2 no limitation", &en, thin3en, 0, 0x300000},
        {"method 3 with class 4", &din, badClass, 0, 0x3fc},
        {"strain iteration", &din, thin4, 0, 0x400000},
        {"strain iteration without section", &alu, Point(1, En(4)), 0, 0x3fc},
        {"extended method", &din, thin5, 0, 0x1000000},
        {"extended method without section", &en, Point(1, En(5)), 0, 0x10},
        {"elastic only", &din, Point(1, 2, 7), 0, 0x1c},
        {"El. 749 alone", &din, Point(1, 2, 0, 2), 0, 0x35c},
        {"El. 750 without a profile", &din, welded750, 0, 0x31c},
        {"El. 750 of a rotated library I", &din, rotated750, 0, 0x39c},
        {"interaction type 6 without a profile: El. 750 dropped", &din, welded6, 0, 0x37c},
        {"El. 750 of a library channel", &din, [] { Steel_Check_Point q = Point(3, 2, 0, 4); q.profileParams = 3; q.profile = "U200"; return q; }(), 0, 0x31c},
        {"El. 750 of a library I-profile", &din, ipe, 0, 0x39c},
        {"b/t of an I", &din, ibt, 0, 0x101c},
        {"b/t of a flat bar type", &din, flat, 0, 0x1c},
        {"b/t of a library flat bar", &din, flatLib, 0, 0x1c},
        {"general section plane", &din, Point(-1, 2, 1, 0x300), 0, 0x4},
        {"general section shear only", &din, Point(-1, 2, 2), 0, 0},
        {"general section EN 3D buckles", &en, Point(-1, 2, En(4), En(0x300)), 1, 0x30004},
        {"EN plane buckling", &en, Point(1, En(2), En(4), En(0x700)), 0, 0x70010},
        {"EN member check 3D: no buckling bits", &enMember, Point(1, En(2), En(4), En(0x300)), 1, 0x10},
        {"EN member check plane: out of plane only", &enMember, Point(1, En(2), En(4), En(0x300)), 0, 0x20010},
        {"DIN no buckling", &din, Point(1, 2, 4, 0x700), 0, 0x10},
        {"buckling switched off", &noBuckle, Point(1, En(2), En(4), En(0x300)), 0, 0x10},
        {"cross-section skipped", &skip, Point(1, En(1), En(7), En(0x300)), 0, 0x30000},
        {"fire option of the fire verification", &fire, firePt, 0, 0x410},
        {"fire option elsewhere", &enMember, firePt, 0, 0x10},
    };
    for (const Case& c : cases) EXPECT_EQ(Compose_Steel_Check_Flags(c.words, &c.p, c.threeD), c.flags) << c.what;
    // Without material words the DIN halves and the DIN elastic set hold.
    EXPECT_EQ(Compose_Steel_Check_Flags(nullptr, &inter6, 0), 0x3fc);
    EXPECT_EQ(Compose_Steel_Check_Flags(nullptr, &welded6, 0), 0x37c);
    EXPECT_EQ(Compose_Steel_Check_Flags(&din, nullptr, 0), 0);
}

TEST(SteelFlags, SharedState)
{
    EXPECT_EQ(Section_Build_Mode(), SECTION_BUILD_UNSET);
    EXPECT_EQ(Get_Section_Build_Mode(12, 1), 7);
    EXPECT_EQ(Get_Section_Build_Mode(1, 1), 1);
    EXPECT_EQ(Get_Section_Build_Mode(12, 0), 4);
    EXPECT_EQ(Set_Section_Build_Mode(2), SECTION_BUILD_UNSET);
    EXPECT_EQ(Get_Section_Build_Mode(12, 1), 2);
    EXPECT_EQ(Set_Section_Build_Mode(SECTION_BUILD_UNSET), 2);

    EXPECT_DOUBLE_EQ(Get_Alu_C(), 1.2);
    EXPECT_DOUBLE_EQ(Set_Alu_C(1.5), 1.2);
    EXPECT_DOUBLE_EQ(Set_Alu_C(0), 1.5);
    EXPECT_DOUBLE_EQ(Get_Alu_C(), 1.2);
    Set_Alu_C(-3);
    EXPECT_DOUBLE_EQ(Get_Alu_C(), 1.2);

    EXPECT_EQ(Set_Symbol_Switch(1), 0);
    EXPECT_EQ(Symbol_Switch(), 1);
    Set_Symbol_Switch(0);

    EXPECT_EQ(Collected_Results(), nullptr);
    EXPECT_EQ(Set_Collect_Results(1), 0);
    ASSERT_NE(Collected_Results(), nullptr);
    EXPECT_EQ(Collected_Results()->strain, nullptr); // nothing filled yet
    EXPECT_EQ(Collected_Results()->extended, nullptr);
    Clear_Collected_Results();
    EXPECT_EQ(Set_Collect_Results(0), 1);
    EXPECT_EQ(Collect_Results(), 0);

    double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Scale_Forces(f, 2.0), f);
    EXPECT_EQ(f[7], 16.0);
    EXPECT_EQ(Scale_Forces(nullptr, 2.0), nullptr);
}

TEST(SteelFlags, GradeLookupsByMaterial)
{
    const int32_t din = 0, en = 1;
    EXPECT_EQ(Material_Grade_Code(&en, 3), 0x10003);
    EXPECT_EQ(Material_Grade_Code(&din, 3), 3);
    EXPECT_EQ(Material_Grade_Code(nullptr, 3), 0x10003);
    EXPECT_EQ(Material_Grade_Code_Of_Type(2, 3), 3);
    EXPECT_EQ(Material_Fy(nullptr, 1, 10), 235.0);
    EXPECT_EQ(Material_Fy(&en, 0x10001, 10), Get_Steel_Grade_Value(0x10001, 10));
    double G = 0;
    EXPECT_EQ(Material_Moduli(nullptr, 1, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    EXPECT_STREQ(Material_Grade_Name(nullptr, 1), "?????");
    EXPECT_STREQ(Material_Grade_Name(&en, 0x10001), Get_Steel_Grade_Text(0x10001));
}

#include "vemoextr/results/nchwdata.h"

// The words of a verification-data record: its kind and option words; none gives 0.
TEST(SteelFlags, WordsOfAVerificationRecord)
{
    int options[3] = {1, 0, 1};
    Nwdata d{};
    d.kind_id = 211;
    d.int_count = 1;
    d.ints = options;
    EXPECT_EQ(Steel_Check_Material_Of(&d), 0x10001);
    d.int_count = 3;
    EXPECT_EQ(Steel_Check_Material_Of(&d), 0x10001 | STEEL_MAT_NO_BUCKLING);
    d.kind_id = 214;
    d.int_count = 0;
    const Steel_Material_Words w = Steel_Check_Flags_Of(&d);
    EXPECT_EQ(w.material, STEEL_MAT_EN1993 | STEEL_MAT_MEMBER_CHECK);
    EXPECT_EQ(w.second, STEEL_MAT_FIRE);
    EXPECT_EQ(Steel_Check_Material_Of(nullptr), 0);
    EXPECT_EQ(Steel_Check_Flags_Of(nullptr).second, 0);
}
