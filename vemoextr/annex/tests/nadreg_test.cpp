/*
 * Runs the registry of parameter sets against directory trees made for the tests. Set files are
 * written below DATA and DRAM, a rebuild lists them, a name is made active, and activation loads
 * that set into one record shared by the whole process, which the accessors hand out. An accessor
 * that meets an unfilled record does the loading itself. Because the registry and the record
 * outlive a tree, the fixture resets them before and after each test.
 */
#include "vemoextr/annex/nadreg.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using nadtest::Tree;
namespace fs = std::filesystem;

// A set file written by the set writer: defaults with a marker in the first EN 1990 factor.
std::string set_text(int type_id, const std::string& name, int variant, double marker) {
    NadSetRecord r{};
    Init_NAD_Set_Parts(&r);
    r.type_id = type_id;
    r.user_set = 1;
    r.variant = variant;
    // A name that does not fit is cut and still ends with a null byte.
    std::snprintf(r.name, sizeof r.name, "%s", name.c_str());
    // Written over the default, so a test that reads this factor after activation can tell which
    // file it came from.
    r.ec0.factor[0] = marker;
    return nadtest::text_of([&](FILE* f) { WriteNadFile(f, &r); });
}

// DATA with both installed sets, DRAM with user sets; a fresh process state.
struct SetTree : Tree {
    SetTree() {
        // The base Tree is already built at this point, so its data folder can take the copy.
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "Standard.NAD", data / "NAD" / "Standard.NAD");
        Reset_NAD_Registry();
    }
    // This body runs before the base destructor, so the registry is emptied while the tree object
    // still exists and no later test sees its sets.
    ~SetTree() { Reset_NAD_Registry(); }
    void user(int n, int type_id, const std::string& name, double marker = 1.35) const {
        write(dram / "NADS" / (std::to_string(n) + ".NAD"), set_text(type_id, name, 0, marker));
    }
};

// Joins name and file number, as in "eins/1", so that one comparison checks names, numbers and
// order. Installed sets carry the number 0.
std::vector<std::string> registered() {
    std::vector<std::string> names;
    for (int i = 0; i < NAD_Registry_Count(); i++)
        names.push_back(NAD_Registry_Entry(i)->name + "/" +
                        std::to_string(NAD_Registry_Entry(i)->file_number));
    return names;
}

TEST(NadReg, RegistryListsInstalledAndUserSetsInNumberOrder) {
    SetTree t;
    t.user(1, 5, "eins");
    t.user(2, 6, "zwei");
    t.user(3, 7, "drei");
    t.user(10, 8, "zehn");
    t.write(t.dram / "NADS" / "x.NAD", set_text(9, "kein", 0, 1));
    t.write(t.dram / "NADS" / "4.NAD.tmp", set_text(9, "halb", 0, 1));
    t.write(t.dram / "NADS" / "5.NAD", "NAD/Version 1\n\n kaputt\n"); // no header: left out
    EXPECT_STREQ(Rebuild_NAD_Registry(), "Deutschland");
    EXPECT_EQ(registered(), (std::vector<std::string>{"EC-Standardparameter/0", "Deutschland/0",
                                                      "eins/1", "zwei/2", "drei/3", "zehn/10"}));
    EXPECT_EQ(NAD_Registry_Entry(0)->type_id, 19);
    EXPECT_EQ(NAD_Registry_Entry(1)->type_id, 18);
    EXPECT_EQ(NAD_Registry_Entry(4)->type_id, 7);

    // A deleted set hides none of the sets behind it.
    fs::remove(t.dram / "NADS" / "2.NAD");
    Rebuild_NAD_Registry();
    EXPECT_EQ(registered(), (std::vector<std::string>{"EC-Standardparameter/0", "Deutschland/0",
                                                      "eins/1", "drei/3", "zehn/10"}));
    Set_Active_NAD_Name("drei");
    EXPECT_EQ(Activate_NAD_Set(), 1);
    EXPECT_EQ(Get_Active_NAD_Type(), 7);
    EXPECT_EQ(Get_NAD_Set()->user_set, 1);
}

TEST(NadReg, WithoutDramOnlyTheInstalledSets) {
    SetTree t;
    // The user set is written while DRAM is still set, so the file exists and is merely out of
    // reach afterwards.
    t.user(1, 5, "eins");
    ::unsetenv("DRAM");
    Rebuild_NAD_Registry();
    EXPECT_EQ(registered(),
              (std::vector<std::string>{"EC-Standardparameter/0", "Deutschland/0"}));
}

TEST(NadReg, InstalledSetsLoadTheirFiles) {
    SetTree t;
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD_Set(), 1);
    EXPECT_STREQ(Get_NAD_Set()->name, "EC-Standardparameter"); // from Standard.NAD
    EXPECT_EQ(Get_Active_NAD_Type(), 19);
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");

    // Without the file the defaults stay, and the activation says so.
    fs::remove(t.data / "NAD" / "Standard.NAD");
    EXPECT_EQ(Activate_NAD_Set(), 0);
    // The name in the record tells the two outcomes apart: "EC-Standardparameter" comes from the
    // file and "EC-Standard" from the defaults. The type is 19 in both.
    EXPECT_STREQ(Get_NAD_Set()->name, "EC-Standard");
    EXPECT_EQ(Get_NAD_Set()->type_id, 19);
    // An unknown name falls back to "Deutschland".
    Set_Active_NAD_Name("gibt es nicht");
    EXPECT_EQ(Activate_NAD_Set(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Type(), 18);
}

// The part records of "Deutschland" as the set loader reads them from its file.
std::unique_ptr<NadSetRecord> germany_from_file() {
    auto r = std::make_unique<NadSetRecord>();
    Read_WUSL_Layout(&r->ec1);
    Init_NAD_Set_Parts(r.get());
    NAD_EC1_Defaults(&r->ec1);
    // The layout and the defaults go in first, so that the values from the file have the last
    // word. The number 0 stands for an installed set, which is found by its name.
    EXPECT_EQ(Load_NAD_Set(0, "Deutschland", r.get()), 1);
    return r;
}

TEST(NadReg, FirstAccessorActivatesDeutschland) {
    SetTree t;
    auto expected = germany_from_file();
    NadEc2Params standard{};
    NAD_EC2_Standard_Defaults(&standard);
    // If the file held just the defaults, the comparisons below would pass without any file having
    // been read.
    ASSERT_EQ(NAD_EC2_Differs(&expected->ec2, &standard), 1); // the file is not the defaults

    // Nothing was rebuilt, named or activated before this call, so the accessor has to do all of
    // it.
    NadEc0Factors* ec0 = Get_NAD_EC0();
    EXPECT_EQ(NAD_EC0_Differs(ec0, &expected->ec0), 0);
    EXPECT_EQ(NAD_EC2_Differs(Get_NAD_EC2(), &expected->ec2), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Type(), 18);
    EXPECT_STREQ(Get_NAD_Set()->name, "Deutschland");
}

// A rebuild names "Deutschland" without loading it: the accessors load it rather than hand out
// the built-in defaults under that name.
TEST(NadReg, NamedButUnfilledRecordLoadsTheNamedSet) {
    SetTree t;
    auto expected = germany_from_file();
    EXPECT_STREQ(Rebuild_NAD_Registry(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Type(), 18);
    EXPECT_EQ(NAD_EC2_Differs(Get_NAD_EC2(), &expected->ec2), 0);
    EXPECT_EQ(Get_NAD_Set()->type_id, 18);
    EXPECT_STREQ(Get_NAD_Set()->name, "Deutschland");
    EXPECT_EQ(Get_NAD_Variant(), 0);
}

TEST(NadReg, DamagedSetActivatesWithZeroAndDefaults) {
    SetTree t;
    std::string text = set_text(5, "kaputt", 0, 1.7);
    size_t ec0 = text.find("#EC0\n");
    ASSERT_NE(ec0, std::string::npos);
    // The marker "#EC0\n" is five characters long, so the replaced text starts on the line below
    // it. The new line has one good number before the bad word.
    text.replace(ec0 + 5, 20, " 1.2 x\n"); // a word that is no number
    t.write(t.dram / "NADS" / "1.NAD", text);
    t.user(2, 6, "heil", 1.7);
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("kaputt");
    EXPECT_EQ(Activate_NAD_Set(), 0);
    NadEc0Factors defaults{};
    NAD_EC0_Defaults(&defaults);
    // Not even the valid 1.2 ahead of the bad word remains: after a failed load the part equals
    // its defaults.
    EXPECT_EQ(NAD_EC0_Differs(Get_NAD_EC0(), &defaults), 0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "kaputt (benutzerdefiniert)");
    Set_Active_NAD_Name("heil");
    EXPECT_EQ(Activate_NAD_Set(), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.7);
    EXPECT_STREQ(Get_NAD_Display_Name(), "heil (benutzerdefiniert)");
}

TEST(NadReg, WithoutDataTheDefaultsStay) {
    SetTree t;
    ::unsetenv("DATA");
    Rebuild_NAD_Registry();
    EXPECT_EQ(Activate_NAD_Set(), 0);
    // Name and record differ here: the active name stays "Deutschland", while the record carries
    // the name of the built-in defaults.
    EXPECT_STREQ(Get_NAD_Set()->name, "EC-Standard");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

TEST(NadReg, SnapshotIsTheSetFileByteForByte) {
    SetTree t;
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("EC-Standardparameter");
    ASSERT_EQ(Activate_NAD_Set(), 1);
    std::string prefix = (t.root / "BAUTEIL").string();
    EXPECT_EQ(Write_NAD_Snapshot(prefix.c_str()), 1);
    std::string snapshot = t.read(prefix + "_EC2.NAD");
    EXPECT_EQ(snapshot, t.read(fs::path(SUITE_TEST_DATA) / "Standard.NAD"));

    // Reading the snapshot into a separate record shows that its text also gives back the values
    // of the active set.
    NadSetRecord back{};
    Init_NAD_Set_Parts(&back);
    FILE* f = nadtest::stream_of(snapshot);
    EXPECT_EQ(Read_NAD_File(f, &back), 1);
    std::fclose(f);
    const NadSetRecord* set = Get_NAD_Set();
    EXPECT_EQ(NAD_EC0_Differs(&back.ec0, &set->ec0), 0);
    EXPECT_EQ(NAD_EC2_Differs(&back.ec2, &set->ec2), 0);
    EXPECT_EQ(EC3_Records_Differ(&back.ec3, &set->ec3), 0);
    EXPECT_EQ(EC5_Records_Differ(&back.ec5, &set->ec5), 0);
    // The comparisons for EC6 and EC9 ask whether the records are equal, so here 1 means the same,
    // where 0 did above.
    EXPECT_EQ(EC6_Records_Equal(&back.ec6, &set->ec6), 1);
    EXPECT_EQ(EC9_Records_Equal(&back.ec9, &set->ec9), 1);
    EXPECT_STREQ(back.name, "EC-Standardparameter");

    // The folder "fehlt" does not exist, so no file can be created in it.
    EXPECT_EQ(Write_NAD_Snapshot((t.root / "fehlt" / "X").string().c_str()), 0);
    EXPECT_EQ(Write_NAD_Snapshot(nullptr), 0);
}

TEST(NadReg, LongNamesAreCutAndTheTableIsBounded) {
    SetTree t;
    std::string long_name(40, 'L');
    t.user(1, 5, long_name, 1.6);
    // With set 1 this makes 300 user sets, and the two installed ones take entries 0 and 1. Set n
    // therefore lands in entry n + 1, and set 298 fills entry 299, the last of the table.
    for (int n = 2; n <= 300; n++)
        t.user(n, 5, "S" + std::to_string(n));
    Rebuild_NAD_Registry();
    ASSERT_EQ(NAD_Registry_Count(), NAD_MAX_SETS); // sets 299 and 300 left out
    EXPECT_EQ(NAD_Registry_Entry(2)->name, std::string(27, 'L'));
    EXPECT_EQ(NAD_Registry_Entry(299)->name, "S298");
    // The full 40 letters still find the entry, whose name has 27. The factor 1.6 proves that set
    // 1 was loaded and not the fallback.
    Set_Active_NAD_Name(long_name.c_str());
    EXPECT_EQ(Activate_NAD_Set(), 1);
    EXPECT_EQ(std::string(Get_Active_NAD_Name()), std::string(27, 'L'));
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.6);
}

} // namespace
