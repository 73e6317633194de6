/*
 * Pins the numbering of the material classes and what is derived from it: the kind of a code, the
 * code built from kind and index, the class record, the names and the filled selection list. Codes
 * run in blocks of a thousand, with gaps after the last class of a block. Kind lookup answers -1
 * in a gap, while the record and name lookups fall back to a default class, so a caller cannot
 * tell a bad code from its record.
 */
#include "vemoextr/members/timbercls.h"

#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Kinds of the codes at and around every range.
TEST(TimberClasses, KindsOfCodes) {
    // The rows pair the first and last code of a range with the neighbours just outside it. A
    // class added to a table shifts its upper limit and the matching rows.
    const struct {
        int32_t code;
        int kind;
    } rows[] = {
        {0, 3},     {14, 3},    {15, -1},   {-1, -1},   {-1000, -1}, {999, -1},   {1000, 0},   {1011, 0},
        {1012, -1}, {1999, -1}, {2000, 1},  {2007, 1},  {2008, -1},  {3000, 2},   {3007, 2},   {3008, -1},
        {4000, 4},  {4011, 4},  {4012, -1}, {5000, 5},  {5007, 5},   {5008, -1},  {6000, 6},   {6007, 6},
        {6008, -1}, {7000, 7},  {7013, 7},  {7014, -1}, {8000, 8},   {8006, 8},   {8007, -1},  {9000, 9},
        {9005, 9},  {9006, -1},
    };
    for (const auto& r : rows) EXPECT_EQ(Get_Material_Kind(r.code), r.kind) << r.code;
}

TEST(TimberClasses, CodesRecordsAndNames) {
    // Kind 3 has no thousands offset, so its code is the bare index. Kinds 0 to 2 start at 1000,
    // 2000 and 3000, and kind 7 at 7000.
    EXPECT_EQ(Get_Material_Class_Code(3, 7), 7);
    EXPECT_EQ(Get_Material_Class_Code(0, 5), 1005);
    EXPECT_EQ(Get_Material_Class_Code(2, 1), 3001);
    EXPECT_EQ(Get_Material_Class_Code(7, 13), 7013);
    EXPECT_EQ(Get_Material_Class_Code(9, 40), 9040);  // the index is not bounded
    EXPECT_EQ(Get_Material_Class_Code(10, 0), -1);
    EXPECT_EQ(Get_Material_Class_Code(-1, 0), -1);

    const MaterialClass* c = Get_Material_Class_Record(4005);
    EXPECT_EQ(c->code, 4005);
    EXPECT_STREQ(c->name, "C24 (S10)");
    EXPECT_DOUBLE_EQ(c->fmk, 24.0);
    EXPECT_DOUBLE_EQ(c->fc0k, 21.0);
    EXPECT_DOUBLE_EQ(c->fvk, 4.0);
    EXPECT_DOUBLE_EQ(Get_Material_Class_Record(6001)->ft90k, 0.35);
    EXPECT_DOUBLE_EQ(Get_Material_Class_Record(9005)->E90mean, 2000.0);
    EXPECT_STREQ(Get_Material_Class_Name(8000), "Tr\x84ger GL70");  // Träger GL70
    EXPECT_STREQ(Get_Material_Class_Name(13), "LH C");
    EXPECT_DOUBLE_EQ(Get_Material_Class_Record(13)->fmk, 0.0);
    // Outside the ranges: the default record.
    EXPECT_EQ(Get_Material_Class_Record(1012)->code, 1000);
    EXPECT_STREQ(Get_Material_Class_Name(15), "C14");
    EXPECT_STREQ(Get_Material_Class_Name(-3), "C14");

    EXPECT_STREQ(Get_Material_Name(0), "Nadelholz");
    EXPECT_STREQ(Get_Material_Name(3), "");
    EXPECT_STREQ(Get_Material_Name(7), "Brettschichtholz");
    EXPECT_STREQ(Get_Material_Name(8), "Furnier");
    EXPECT_STREQ(Get_Material_Name(9), "Kerto");
    EXPECT_STREQ(Get_Material_Name(-1), "nicht definiertes Material");
    EXPECT_STREQ(Get_Material_Name(10), "nicht definiertes Material");

    const int32_t codes[] = {1000, 2003, 7005};
    EXPECT_EQ(Get_Material_Class_At(1, codes, 3), 2003);
    // Index 3 is one past the end of three codes. It gives 1001, as do a negative index and a null
    // array, and not the default record's 1000.
    EXPECT_EQ(Get_Material_Class_At(3, codes, 3), 1001);
    EXPECT_EQ(Get_Material_Class_At(-1, codes, 3), 1001);
    EXPECT_EQ(Get_Material_Class_At(0, nullptr, 3), 1001);
}

TEST(TimberClasses, ClassListOfASheet) {
    setenv("VEMO_HEADLESS", "1", 1);
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Holz", 5, 1), 1);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(20, 50, 0, 0, 20, 5, 10, &selected);
    const int32_t codes[] = {4005, 3002, 99999, 4005, 9001};
    // Code 4005 stands at positions 0 and 3; the return value is the zero-based position 3.
    EXPECT_EQ(Fill_Material_Class_List(list, codes, 5, 4005), 3);  // the later of the two
    EXPECT_EQ(Stringlist_Entry_Count(list), 5);                    // the unknown code as "C14"
    Resize_Stringlist_of_PS(list, 10);
    EXPECT_EQ(Fill_Material_Class_List(list, codes, 5, 1), 0);
    // A null array or a count of 0 returns 0 and leaves the five entries in place.
    EXPECT_EQ(Fill_Material_Class_List(list, nullptr, 5, 4005), 0);
    EXPECT_EQ(Fill_Material_Class_List(list, codes, 0, 4005), 0);
    EXPECT_EQ(Stringlist_Entry_Count(list), 5);
}
