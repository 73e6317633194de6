// Profile lookup on the tables the generator writes, on long and short tables, the shape codes,
// the registry and the profile manager's table.
#include "vemoextr/members/profil.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/proftab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string temp_folder(const char* tag) {
    std::string pattern = testing::TempDir() + "profil_" + tag + "_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    return mkdtemp(buf.data());
}

// A DATA folder with both generated tables; EXEC holds the profile manager when asked.
struct Installation {
    std::string data, exec;
    explicit Installation(bool manager) {
        data = temp_folder("data");
        exec = temp_folder("exec");
        EXPECT_TRUE(Write_Profile_Tables(data.c_str()));
        if (manager) {
            FILE* f = std::fopen((exec + "/KESTRA.exe").c_str(), "wb");
            std::fclose(f);
        }
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
    }
};

// A "PROFIL" of n records named P00001, P00002, ... with value 0 = the record number.
void write_numbered_table(const std::string& path, int n) {
    std::vector<Profile_Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%05d", i + 1);
        rows[size_t(i)].name = name;
        rows[size_t(i)].shape = 'D';
        std::memset(&rows[size_t(i)].values, 0, sizeof(Profile_Values));
        rows[size_t(i)].values.v[0] = float(i + 1);
    }
    ASSERT_TRUE(Write_Profile_Table(path.c_str(), rows));
}

TEST(Profil, EveryNameOfLongAndShortTablesIsFound) {
    const std::string folder = temp_folder("numbered");
    for (int n : {2364, 100, 1}) {
        SCOPED_TRACE(n);
        const std::string path = folder + "/T" + std::to_string(n);
        write_numbered_table(path, n);
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        for (int i = 1; i <= n; ++i) {
            char name[16], code[5];
            std::snprintf(name, sizeof name, "p%05d", i);
            Profile_Values v;
            ASSERT_EQ(Find_Profile_In_Table(name, f, n, &v, code), i) << name;
            EXPECT_EQ(v.v[0], float(i));
            EXPECT_STREQ(code, "P  D");
        }
        char code[5];
        Profile_Values v;
        EXPECT_EQ(Find_Profile_In_Table("P99999", f, n, &v, code), 0);
        EXPECT_STREQ(code, "ERR");
        EXPECT_EQ(v.v[0], 0);
        EXPECT_EQ(Profile_Not_In_Table("P00000", f, n, &v, code), 1);
        std::fclose(f);
    }
}

// The lookup searches every record the table holds: the first, the 2364th and the ones behind
// it up to the last of a long table, and the last of a short one.
TEST(Profil, LookupSearchesEveryRecordOfTheTable) {
    const struct {
        int records, row, found;
    } cases[] = {{100, 100, 100}, {3000, 2364, 2364}, {3000, 2365, 2365}, {3000, 3000, 3000}, {3000, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, row " + std::to_string(c.row));
        const std::string data = temp_folder("len");
        write_numbered_table(data + "/PROFIL", c.records);
        setenv("DATA", data.c_str(), 1);
        char name[16], code[5];
        std::snprintf(name, sizeof name, "P%05d", c.row);
        Profile_Values v;
        EXPECT_EQ(Get_Profile_Values(name, &v, code), c.found);
        EXPECT_EQ(v.v[0], float(c.row));
    }
    char code[5];
    Profile_Values v;
    EXPECT_EQ(Get_Profile_Values("P03001", &v, code), 0);
}

// The generated table's last record, Z 80 behind all hollow sections and bars, is found with
// its values: h = 8 cm and the flange width 3.8 cm.
TEST(Profil, LastRecordOfTheGeneratedTableIsFound) {
    Installation inst(false);
    const auto rows = Rolled_Profile_Rows();
    ASSERT_EQ(rows.back().name, "Z80");
    Profile_Values v;
    char code[5];
    EXPECT_EQ(Get_Profile_Values("Z80", &v, code), int(rows.size()));
    EXPECT_STREQ(code, "Z  Z");
    EXPECT_FLOAT_EQ(v.v[0], 8.0f);
    EXPECT_FLOAT_EQ(v.v[1], 3.8f);
}

TEST(Profil, GeneratedTableAnswersByNameAndRemembersTheLastLookup) {
    Installation inst(false);
    Profile_Values v;
    char code[5];
    const long reads = Profile_Table_Reads();
    EXPECT_GT(Get_Profile_Values("  IPE200   ", &v, code), 0);
    EXPECT_STREQ(code, "IPED");
    EXPECT_NEAR(v.v[4], 28.48, 0.03);
    EXPECT_NEAR(v.v[9], 1943, 2);
    EXPECT_GT(Get_Profile_Values("IPE200", &v, code), 0);
    EXPECT_EQ(Profile_Table_Reads(), reads + 1);
    // Cut to 36 characters: the tail beyond is not part of the name.
    EXPECT_GT(Get_Profile_Values(("HEB300" + std::string(30, ' ') + "TAIL").c_str(), &v, code), 0);
    EXPECT_EQ(Get_Profile_Values("IPE201", &v, code), 0);
    EXPECT_STREQ(code, "ERR");
    // Without a DATA folder the caller's areas stay as they are.
    unsetenv("DATA");
    std::strcpy(code, "xyz");
    EXPECT_EQ(Get_Profile_Values("HEA200", &v, code), 0);
    EXPECT_STREQ(code, "xyz");
}

TEST(Profil, ShapeCodesFromTheName) {
    const struct {
        const char* name;
        int shape;
    } cases[] = {{"HEB300", 1}, {"IPE200", 1}, {"RR200X100X8", 4}, {"RO168.3X8", 7}, {"QR100X100X5", 4},
                 {"QX1", 0},    {"\xAB" "100", 2}, {" HEB300", 0}, {"UPN200", 3}, {"L50X50X5", 5},
                 {"Z100", 6},   {"FL100X10", 11}, {"M", 4},      {"t100", 2},    {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(Get_Profile_Shape(c.name), c.shape) << c.name;
    EXPECT_EQ(Get_Profile_Shape(nullptr), 0);
}

TEST(Profil, RegistryNumbersAndValueCounts) {
    Installation inst(false);
    EXPECT_EQ(Register_Profile("NOSUCH1"), 0);
    EXPECT_EQ(Register_Profile("IPE200"), 0x20001);
    EXPECT_EQ(Register_Profile("HEB300 "), 0x20002);
    EXPECT_EQ(Register_Profile("IPE200"), 0x20001);
    float values[40];
    std::fill(values, values + 40, -1.0f);
    int32_t shape = 0;
    EXPECT_EQ(Get_Registered_Profile("HEB300", values, 40, &shape), 0x20002);
    EXPECT_EQ(shape, 1);
    EXPECT_NEAR(values[4], 149.1, 0.2);
    EXPECT_NE(values[34], -1.0f);
    for (int i = 35; i < 40; ++i) EXPECT_EQ(values[i], 0.0f);
    EXPECT_EQ(Get_Registered_Profile("NOSUCH1", values, 40, &shape), 0);
    char name[40];
    EXPECT_EQ(Get_Registered_Profile_By_Id(0x20001, name, sizeof name, values, 35, nullptr), 0x20001);
    EXPECT_STREQ(name, "IPE200");
    EXPECT_EQ(Get_Registered_Profile_By_Id(0x20003, name, sizeof name, values, 35, nullptr), 0);
    // Reference forms: blank-padded fields with their lengths.
    int32_t number = 0, n = 35, id = 0x20002;
    char field[12];
    std::memcpy(field, "IPE200      ", 12);
    Register_Profile_Ref(&number, field, 12);
    EXPECT_EQ(number, 0x20001);
    Get_Registered_Profile_Ref(&number, values, &n, &shape, field, 12);
    EXPECT_EQ(number, 0x20001);
    Get_Registered_Profile_By_Id_Ref(&number, &id, values, &n, &shape, field, 12);
    EXPECT_EQ(number, 0x20002);
    EXPECT_EQ(std::string(field, 12), "HEB300      ");
    int32_t result = 0;
    Get_Profile_Values_Ref(&result, values, "IPE200", 6);
    EXPECT_EQ(result, -1); // the profile manager is off
}

TEST(Profil, ManagerTableAnswersAloneWhenTheRouteIsOn) {
    Installation inst(true);
    // A manager table without the round bars: those are then unknown though "PROFIL" has them.
    std::vector<Profile_Row> rows;
    for (const Profile_Row& r : Rolled_Profile_Rows())
        if (r.shape != 'O') rows.push_back(r);
    ASSERT_TRUE(Write_Manager_Table((inst.data + "/ProfilData.bin").c_str(), rows, 5));
    EXPECT_EQ(Profile_Manager_Available(), 0); // route off
    Profile_Values plain, managed;
    char code[5];
    ASSERT_GT(Get_Profile_Values("IPE200", &plain, code), 0);
    EXPECT_GT(Get_Profile_Values("RD20", &plain, code), 0);
    Enable_Profile_Manager();
    EXPECT_EQ(DWQB_Get_State()->outlineFlag, 1);
    EXPECT_EQ(Profile_Manager_Available(), 1);
    EXPECT_EQ(Get_Profile_Values("RD20", &managed, code), 0);
    EXPECT_STREQ(code, "ERR");
    ASSERT_EQ(Get_Profile_Values("ipe200", &managed, code), PROFILE_MANAGER_RESULT);
    EXPECT_STREQ(code, "0   ");
    EXPECT_NEAR(managed.v[4], 28.48, 0.03);
    ASSERT_GT(Get_Profile_Values("HEA200", &managed, code), 0);
    const auto gen = Rolled_Profile_Rows();
    for (const auto& r : gen) {
        if (r.name != "HEA200") continue;
        for (int i = 0; i < 34; ++i) {
            if (i == 28) continue;
            const float want = i >= 24 ? std::max(0.0f, r.values.v[i]) : r.values.v[i];
            EXPECT_NEAR(managed.v[i], want, 1e-4 * (1 + std::fabs(want))) << i;
        }
    }
    // Found only by its alternative name (after the bisection over the primary names).
    const Manager_Profile* m = Find_Manager_Profile("ipe 330");
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->name, "IPE330");
    EXPECT_EQ(m->shape, 'D');
    EXPECT_EQ(m->series, 1);
    EXPECT_EQ(Find_Manager_Profile("IPE330"), m); // from the list
    // Z: the table holds the flange width, the record reports the overall width 2b - s.
    const Manager_Profile* z = Find_Manager_Profile("Z100");
    ASSERT_NE(z, nullptr);
    EXPECT_NEAR(z->values[1], 2 * 4.6 - 0.65, 1e-5);
    EXPECT_EQ(Get_Profile_Shape("Z100"), 6);
    EXPECT_EQ(Get_Profile_Shape("FL100X10"), 11);
    EXPECT_EQ(Get_Profile_Shape("RO168.3X8"), 7);
    int32_t result = 0;
    float v[35];
    Get_Profile_Values_Ref(&result, v, "HEB300    ", 10);
    EXPECT_EQ(result, PROFILE_MANAGER_RESULT);
    Drawing_Profile d;
    ASSERT_EQ(Get_Manager_Drawing_Profile("UPN200", &d), 1);
    EXPECT_EQ(d.shape, 'U');
    EXPECT_STREQ(d.name, "UPN 200");
    EXPECT_EQ(Find_Manager_Profile("NOSUCH"), nullptr);
}

TEST(Profil, DrawingProfileFromTheProgramTable) {
    Installation inst(false);
    const Drawing_Profile* d = Get_Drawing_Profile("ipe 200");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->shape, 'D');
    EXPECT_STREQ(d->name, "IPE200         ");
    EXPECT_FLOAT_EQ(d->values[0], 20);
    EXPECT_EQ(Get_Drawing_Profile("XYZ"), nullptr);
    EXPECT_EQ(Section_Modeller_Available(), 0);
}

} // namespace
