// The surface design-option record: defaults per class after the check, the check's rules, the
// copies by group, the model-file block in its versions and the design-module record.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kwint/btnkwint2/fwbemops.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

class SurfaceOptions : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        char templ[] = "/tmp/kwfwbXXXXXX";
        dir = mkdtemp(templ);
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        Application(104);
        Set_Extended_Checks(0);
        Set_Position_BemeOps_Level(2);
        Set_Creep_Options(1);
    }
    void TearDown() override {
        unsetenv("VEMO_LOG");
        Application(104);
        fs::remove_all(dir);
    }
    static void Application(int number) {
        setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
        plat::Reset_Current_Object();
    }
    std::string Log() {
        std::ifstream in(dir + "/log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

std::string Write_Block(Faltwerk_BemeOps* b, int number) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Faltwerk_BemeOps(b, number, f), 1);
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
}

std::string Write_Record(Faltwerk_BemeOps* b) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Faltwerk_BemeOps_Record(f, b), 1);
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
}

Faltwerk_BemeOps* Read_Block(const std::string& text, int* number = nullptr, long* rest = nullptr) {
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    int n = -1;
    Faltwerk_BemeOps* b = Read_Faltwerk_BemeOps(&n, f);
    if (rest) *rest = std::ftell(f);
    std::fclose(f);
    if (number) *number = n;
    return b;
}

double Ecm_Din(double fck) { // DIN 1045-1: (0.8 + 0.2 f_cm/88) 9500 f_cm^(1/3), f_cm = f_ck + 8
    const double fcm = fck + 8;
    return (0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
}

} // namespace

TEST_F(SurfaceOptions, DefaultsOfEveryClassAfterTheCheck) {
    const struct {
        int app, transformation, direction, min_reinf;
        double strut, shear_angle, fatigue, crack;
    } rows[] = {
        {103, 0, 2, 3, 0, 90, 85, 0.3},  {104, 0, 0, 2, 0, 90, 85, 0.3},
        {105, 2, 2, 1, 0, 90, 85, 0.3},  {114, 0, 0, 2, 0, 90, 125, 0.2},
        {115, 2, 0, 1, 0, 90, 125, 0.2}, {121, 2, 1, 1, 45, 45, 85, 0.3},
    };
    for (const auto& r : rows) {
        Application(r.app);
        Faltwerk_BemeOps b;
        Set_Faltwerk_BemeOps_Defaults(&b);
        SCOPED_TRACE(r.app);
        EXPECT_EQ(b.Transformation_Method, r.transformation);
        EXPECT_EQ(b.Din01_Min_Reinf_Direction, r.direction);
        EXPECT_EQ(b.Ec2_Min_Reinf_Direction, r.direction);
        EXPECT_EQ(b.Din01_Min_Reinf, r.min_reinf);
        EXPECT_EQ(b.Ec2_Min_Reinf, r.min_reinf);
        EXPECT_EQ(b.Din01_Strut_Angle, r.strut);
        EXPECT_EQ(b.Ec2_Strut_Angle, r.strut);
        EXPECT_EQ(b.Din01_Shear_Reinf_Angle, r.shear_angle);
        EXPECT_EQ(b.Ec2_Shear_Reinf_Angle, r.shear_angle);
        EXPECT_EQ(b.Din01_Fatigue_Range, r.fatigue);
        EXPECT_EQ(b.Ec2_Fatigue_Range, r.fatigue);
        EXPECT_EQ(b.Din01_Crack_Width, r.crack);
        EXPECT_EQ(b.Ec2_Crack_Width_Neg, r.crack);
        EXPECT_EQ(b.Din01_Perm_Concrete_Stress, -12);
        EXPECT_EQ(b.Ec2_Perm_Steel_Stress, 400);
        // C20/25 from the library: E_cm by the two norms' formulas.
        EXPECT_NEAR(b.Din01_Ecm, Ecm_Din(20), 0.5);
        EXPECT_NEAR(b.Din01_Ecm, 24914, 0.5);
        EXPECT_NEAR(b.Ec2_Ecm, 22000 * std::pow(2.8, 0.3), 0.5);
        EXPECT_NEAR(b.Ec2_Ecm, 29962, 0.5);
        EXPECT_NEAR(b.Ec2_Fctm, 0.3 * std::pow(20.0, 2.0 / 3), 0.005);
        EXPECT_NEAR(b.Ec2_Ect_R, 40000 * (1 - std::exp(-b.Ec2_Fctm / 2.7)), 1e-9);
        EXPECT_EQ(b.Transfer_Mask, 0);
    }
    EXPECT_NEAR(Tension_Modulus(2.21, 0), 22356.6, 0.05);
    // A made record carries the defaults of its class.
    Application(105);
    Faltwerk_BemeOps* made = Make_Faltwerk_BemeOps();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Transformation_Method, 2);
    Free_Faltwerk_BemeOps(made);
}

TEST_F(SurfaceOptions, TheCheckNormalisesTheRecord) {
    struct Case {
        const char* what;
        int app, level;
        void (*set)(Faltwerk_BemeOps&);
        bool (*holds)(const Faltwerk_BemeOps&);
    };
    const Case cases[] = {
        {"EC 2 (6.92) with skew directions, plate", 104, 2,
         [](Faltwerk_BemeOps& b) { b.Transformation_Method = 1, b.Reinforcement_Directions = 2; },
         [](const Faltwerk_BemeOps& b) { return b.Transformation_Method == 0; }},
        {"EC 2 (6.92) with fanned directions, folded plate", 105, 2,
         [](Faltwerk_BemeOps& b) { b.Transformation_Method = 1, b.Reinforcement_Directions = 3; },
         [](const Faltwerk_BemeOps& b) { return b.Transformation_Method == 2; }},
        {"EC 2 (6.92) orthogonal stays", 104, 2,
         [](Faltwerk_BemeOps& b) { b.Transformation_Method = 1, b.Reinforcement_Directions = 0; },
         [](const Faltwerk_BemeOps& b) { return b.Transformation_Method == 1; }},
        {"unreinforced cleared", 103, 2, [](Faltwerk_BemeOps& b) { b.Din01_Unreinforced = 1; },
         [](const Faltwerk_BemeOps& b) { return b.Din01_Unreinforced == 0; }},
        {"lattice girder below level 2", 104, 1,
         [](Faltwerk_BemeOps& b) {
             b.Din01_Shear_Steel_Grade = 6, b.Din01_Joint = 1, b.Ec2_Creep_Shrinkage = 1;
             b.Ec2_Shear_Reinf_Angle = 60;
         },
         [](const Faltwerk_BemeOps& b) {
             return b.Din01_Shear_Steel_Grade == 2 && b.Din01_Joint == 0 &&
                    b.Ec2_Creep_Shrinkage == 0 && b.Ec2_Shear_Reinf_Angle == 90;
         }},
        {"lattice girder below level 2, shell", 121, 1,
         [](Faltwerk_BemeOps& b) { b.Ec2_Shear_Steel_Grade = 6, b.Ec2_Shear_Reinf_Angle = 60; },
         [](const Faltwerk_BemeOps& b) {
             return b.Ec2_Shear_Steel_Grade == 2 && b.Ec2_Shear_Reinf_Angle == 45;
         }},
        {"plate minimum reinforcement 3", 104, 2, [](Faltwerk_BemeOps& b) { b.Din01_Min_Reinf = 3; },
         [](const Faltwerk_BemeOps& b) { return b.Din01_Min_Reinf == 2; }},
        {"wall minimum reinforcement 1", 103, 2, [](Faltwerk_BemeOps& b) { b.Din01_Min_Reinf = 1; },
         [](const Faltwerk_BemeOps& b) { return b.Din01_Min_Reinf == 3; }},
        {"folded plate direction 3", 105, 2,
         [](Faltwerk_BemeOps& b) { b.Din01_Min_Reinf_Direction = 3, b.Din01_Min_Reinf = 3; },
         [](const Faltwerk_BemeOps& b) {
             return b.Din01_Min_Reinf_Direction == 2 && b.Din01_Min_Reinf == 0;
         }},
        {"alpha, exponent, cover", 104, 2,
         [](Faltwerk_BemeOps& b) {
             b.Din01_Alpha = 0, b.Din01_N_Exponent = 0.5, b.Ec2_Cover_Compression = 0;
             b.Din01_Concrete_Grade = 34; // user values: the exponent is not the library's
         },
         [](const Faltwerk_BemeOps& b) {
             return b.Din01_Alpha == 0.85 && b.Din01_N_Exponent == 1.0 &&
                    b.Ec2_Cover_Compression == 2.0;
         }},
        {"user class keeps its values", 104, 2,
         [](Faltwerk_BemeOps& b) {
             b.Ec2_Concrete_Grade = 34, b.Ec2_Fck = 33, b.Ec2_Ecm = 31000, b.Ec2_Fctm = 2.9;
         },
         [](const Faltwerk_BemeOps& b) {
             return b.Ec2_Fck == 33 && b.Ec2_Ecm == 31000 &&
                    std::fabs(b.Ec2_Ect_R - 40000 * (1 - std::exp(-2.9 / 2.7))) < 1e-9;
         }},
        {"k_zt0 below k_zt", 104, 2, [](Faltwerk_BemeOps& b) { b.Ec2_Kzt0 = 0.4; },
         [](const Faltwerk_BemeOps& b) { return b.Ec2_Kzt0 == b.Ec2_Kzt; }},
        {"no extended checks", 104, 2,
         [](Faltwerk_BemeOps& b) { b.Din01_Crack_Width_Neg = 0.1, b.Ec2_Short_Term_Load = 1; },
         [](const Faltwerk_BemeOps& b) {
             return b.Din01_Crack_Width_Neg == b.Din01_Crack_Width && b.Ec2_Short_Term_Load == 0;
         }},
        {"relative compression zone on a wall", 103, 2,
         [](Faltwerk_BemeOps& b) { b.Ec2_Rel_Compression_Zone = 0.45; },
         [](const Faltwerk_BemeOps& b) { return b.Ec2_Rel_Compression_Zone == 0; }},
        {"library steel fills the shear steel", 104, 2,
         [](Faltwerk_BemeOps& b) { b.Din01_Shear_Fyk = 1, b.Din01_Fyk = 1; },
         [](const Faltwerk_BemeOps& b) { return b.Din01_Fyk == 500 && b.Din01_Shear_Fyk == 500; }},
    };
    for (const Case& c : cases) {
        Application(c.app);
        Set_Position_BemeOps_Level(2);
        Faltwerk_BemeOps b;
        Set_Faltwerk_BemeOps_Defaults(&b);
        Set_Position_BemeOps_Level(c.level);
        c.set(b);
        const std::string before = Log();
        EXPECT_EQ(Check_Faltwerk_BemeOps(&b), 0);
        EXPECT_TRUE(c.holds(b)) << c.what;
        const bool message = Log().size() > before.size() &&
                             Log().find("Das Transformationsverfahren wird ge", before.size()) !=
                                 std::string::npos;
        EXPECT_EQ(message, std::string(c.what).rfind("EC 2 (6.92) with", 0) == 0) << c.what;
    }
    Set_Position_BemeOps_Level(2);
    Set_Creep_Options(1);
    EXPECT_EQ(Check_Faltwerk_BemeOps(nullptr), 0);
}

TEST_F(SurfaceOptions, ACopyUnderOneGroupBitChangesExactlyThatGroup) {
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    ASSERT_EQ(count, 231);
    Faltwerk_BemeOps defaults;
    Set_Faltwerk_BemeOps_Defaults(&defaults);
    const int32_t bits[] = {0x4,     0x8,      0x10,     0x40,     0x80,      0x100,
                            0x200,   0x800,    0x1000,   0x2000,   0x4000,    0x8000,
                            0x20000, 0x40000,  0x80000,  0x100000, 0x200000,  0x400000,
                            0x800000, 0x1000000, 0x2000000, 0x4000000};
    for (int32_t bit : bits) {
        Faltwerk_BemeOps source = defaults, target = defaults;
        for (int k = 0; k < count; ++k)
            Set_BemeOps_Field_Value(&source, fields[k], 1000 + k);
        source.Transfer_Mask = bit;
        target.Transfer_Mask = 77;
        Copy_Faltwerk_BemeOps(&source, &target);
        int changed = 0;
        for (int k = 0; k < count; ++k) {
            const BemeOps_Field& f = fields[k];
            if (f.offset == offsetof(Faltwerk_BemeOps, Transfer_Mask)) continue;
            const double expected = f.group == bit ? 1000 + k : BemeOps_Field_Value(&defaults, f);
            EXPECT_EQ(BemeOps_Field_Value(&target, f), expected) << f.name << " bit " << bit;
            changed += f.group == bit;
        }
        EXPECT_GT(changed, 1) << bit;
        EXPECT_EQ(target.Transfer_Mask, 0);
        EXPECT_EQ(source.Transfer_Mask, bit);
    }
    // The shear steels go with the shear groups.
    for (const char* name : {"Din88_Shear_Steel_Grade", "Din01_Shear_Steel_Grade",
                             "Din01_Shear_Fyk", "Ec2_Shear_Es"}) {
        for (int k = 0; k < count; ++k)
            if (std::string(fields[k].name) == name) {
                EXPECT_TRUE(fields[k].group == 0x80 || fields[k].group == 0x1000 ||
                            fields[k].group == 0x40000)
                    << name;
            }
    }
    // A whole copy resets the reserved values.
    Faltwerk_BemeOps source = defaults, target = defaults;
    source.Reserved_Real_5 = 7, target.Reserved_Real_5 = 9, target.Reserved_Int_2 = 4;
    source.Axis_Distance_Pos_2 = 6.5;
    Copy_Faltwerk_BemeOps(&source, &target);
    EXPECT_EQ(target.Reserved_Real_5, 0);
    EXPECT_EQ(target.Reserved_Int_2, 0);
    EXPECT_EQ(target.Axis_Distance_Pos_2, 6.5);
}

TEST_F(SurfaceOptions, AVersion42BlockReadsBackEqual) {
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    Faltwerk_BemeOps b;
    Set_Faltwerk_BemeOps_Defaults(&b);
    b.Axis_Distance_Neg_1 = 2.75, b.Base_Reinf_Pos_2 = 1.5, b.Din88_Precast = 1;
    b.Din01_Concrete_Grade = 10, b.Ec2_Wreq = 20, b.Reserved_Real_9 = 0.125;
    b.Reserved_Int_4 = 3, b.Din01_Carried_Real = 5.5, b.Ec2_Crack_Option_B = 4;
    b.Din01_Lever_Arm_Choice = 1, b.Ec2_Lever_Arm_Choice = 1, b.Transfer_Mask = 0x800;
    const std::string text = Write_Block(&b, 12); // checks b first
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 29);
    EXPECT_EQ(text.substr(0, 16), "12 42 0 1 0 2.75");
    EXPECT_EQ(text.substr(text.size() - 6), "\n2048\n") << "the mask";
    int number = 0;
    Faltwerk_BemeOps* r = Read_Block(text, &number);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(number, 12);
    for (int k = 0; k < count; ++k) {
        const std::string name = fields[k].name;
        double expected = BemeOps_Field_Value(&b, fields[k]);
        if (name == "Din01_Crack_Width_Class") expected = -1;
        if (name == "Din01_Lever_Arm_Choice" || name == "Ec2_Lever_Arm_Choice" ||
            name == "Transfer_Mask")
            expected = 0;
        EXPECT_NEAR(BemeOps_Field_Value(r, fields[k]), expected, 5e-7) << name;
    }
    Free_Faltwerk_BemeOps(r);
}

TEST_F(SurfaceOptions, BadBlocksFailAndANegativeVersionGivesDefaults) {
    EXPECT_EQ(Read_Block("3 43 0 1 0\n"), nullptr);
    EXPECT_EQ(Read_Block("3 0 0 1\n"), nullptr);          // ends early
    EXPECT_EQ(Read_Block("3 0 0 x 0 1 2 3\n"), nullptr);  // not a number
    long rest = 0;
    int number = 0;
    Faltwerk_BemeOps* d = Read_Block("5 -1\n9 9 9\n", &number, &rest);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(rest, 4);
    Faltwerk_BemeOps defaults;
    Set_Faltwerk_BemeOps_Defaults(&defaults);
    EXPECT_EQ(d->Axis_Distance_Neg_2, 4.5);
    EXPECT_EQ(d->Din01_Concrete_Grade, 8);
    Free_Faltwerk_BemeOps(d);
    // A mask beyond 32 bits fails the block.
    Faltwerk_BemeOps b;
    Set_Faltwerk_BemeOps_Defaults(&b);
    std::string text = Write_Block(&b, 1);
    text.replace(text.size() - 2, 1, "4294967296");
    EXPECT_EQ(Read_Block(text), nullptr);
}

namespace {

// Version 0: line 1 without its last three reals, DIN 1045 with 7 + 5 integers and 6 reals,
// line 4 and the first 14 values of line 8.
const char* const block_0 =
    "4 0 1 1 0 2.5 3.5 2.5 3.5 10 0.5 0.5 0.5 0.5 0 0\n"
    "2 1 1 1 1 0 2\n"
    "1 0 2 1 1 10 10 10 10 0.2 70\n"
    "9 1 2 1 2200\n"
    "0 1 0 2 4 1 90 -15 350 0.25 12 12 12 12\n";

} // namespace

TEST_F(SurfaceOptions, OldBlocksGiveTheirValuesAndKeepDefaultsForTheRest) {
    Application(103); // no x_d/d question on walls
    long rest = 0;
    Faltwerk_BemeOps* b = Read_Block(std::string(block_0) + "7 7", nullptr, &rest);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(rest, long(std::string(block_0).size()) - 1);
    EXPECT_EQ(b->Reinforcement_Arrangement, 1);
    EXPECT_EQ(b->Axis_Distance_Pos_2, 3.5);
    EXPECT_EQ(b->Direction_Angle_1, 10);
    EXPECT_EQ(b->Direction_Angle_2, 90); // from version 4 on
    EXPECT_EQ(b->Din88_Concrete_Grade, 2);
    EXPECT_EQ(b->Din88_Shear_Detail_Active, 1);
    EXPECT_EQ(b->Din88_Stress_Range, 70);
    EXPECT_EQ(b->Din01_Concrete_Grade, 9);
    EXPECT_EQ(b->Din01_Fck, 20); // from version 2 on
    EXPECT_EQ(b->Din01_First_Crack, 2);
    EXPECT_EQ(b->Din01_Crack_Width_Class, -1);
    EXPECT_EQ(b->Din01_Perm_Concrete_Stress, -15);
    EXPECT_EQ(b->Din01_Bar_Diameter_Pos_2, 12);
    EXPECT_EQ(b->Din01_Joint_Tension, 1);
    EXPECT_EQ(b->Ec2_Rel_Compression_Zone, 0);
    EXPECT_NEAR(b->Ec2_Ect_R, 40000 * (1 - std::exp(-b->Ec2_Fctm / 2.7)), 1e-9);
    Free_Faltwerk_BemeOps(b);
}

namespace {

// Version 16 of a plate: line 1 whole, DIN 1045 with 11 + 12 values, DIN 1045-1 with 29 and
// 18 values, the mask.
std::string Block_16() {
    return "6 16 0 1 0 3 4 3 4 0 0 0 0 0 0 0 90 0 8\n"
           "1 2 2 1 1 0 1 1 0 1 0\n"
           "1 1 1 0 2 8 8 8 8 0.25 80 1\n"
           "8 2 2 1 2200 20 0.85 -2 -3.5 2 500 525 25 200000 500 525 25 200000 1 2 0.2 0 0 "
           "24900 0 1 90 0 2\n"
           "1 1 1 1 0 0 85 -12 400 0.3 8 8 8 8 0.65 28 0 1\n"
           "0\n";
}

} // namespace

TEST_F(SurfaceOptions, AVersion16PlateGetsTheCompressionZoneLimitAndOneNotice) {
    // The question of the x_d/d limit is asked once per run: a fresh process for each answer.
    for (const char* answer : {"no", "yes"}) {
        const std::string answers = dir + "/answers";
        std::ofstream(answers) << answer << "\n";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("VEMO_ANSWERS", answers.c_str(), 1);
            plat::Message_Reset_Answers();
            Application(104);
            int bad = 0;
            for (int k = 0; k < 2; ++k) {
                Faltwerk_BemeOps* b = Read_Block(Block_16());
                if (!b) _exit(10);
                const double expected = std::string(answer) == "yes" ? 0.0 : 0.45;
                bad += b->Ec2_Rel_Compression_Zone != expected;
                bad += b->Base_Stirrup_Reinf != 0 || b->Ec2_Concrete_Grade != 8;
                bad += b->Ec2_Tension_Stiffening != 1 || b->Ec2_Fct_R != b->Ec2_Fctm;
                bad += b->Din01_Shear_Reinf_Angle != 90 || b->Din01_Joint_Surface != 2;
                Free_Faltwerk_BemeOps(b);
            }
            _exit(bad);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << answer;
    }
    const std::string log = Log();
    EXPECT_EQ(Count(log, "EC 2 Durchbiegung Z2:"), 2u) << log; // once in each run
    EXPECT_EQ(Count(log, "xd/d = 0.45"), 2u) << log;
}

namespace {

// Version 33: everything up to line 13, then 37 tokens in place of lines 14 to 17, then the
// later lines with four single tokens skipped.
std::string Block_33() {
    std::string s = "8 33 0 1 0 3 4 3 4 0 0 0 0 0 0 0 90 0 8\n"
                    "1 2 2 1 1 0 1 1 0 1 0\n"
                    "1 1 1 0 2 1 8 8 8 8 0.25 80 1\n"
                    "8 2 2 1 2200 20 0.85 -2 -3.5 2 500 525 25 200000 500 525 25 200000 1 2 0.2 "
                    "0 0 24900 0 1 90 0 2 2 0 2.5 0\n"
                    "1 1 1 1 0 0 85 -12 400 0.3 8 8 8 8 0 80 0.65 28 0 1\n"
                    "1 1 30\n"
                    "9 2 2 1 2200 20 0 -2 -3.5 2 500 525 25 200000 500 525 25 200000 1 2 0.2 0 0\n"
                    "29962 0 1 90 0 2\n"
                    "0 2.5 0\n"
                    "1 1 1 1 0 85 -12 400 0.3 8 8 8 8 0 80 0.65 28 0 1 1\n";
    for (int k = 0; k < 37; ++k)
        s += "777 ";
    s += "\n0 0 0\n"                // line 18
         "2.21 2.5 666\n"           // f_ctm of both blocks, one skipped
         "1 1\n"                    // line 20
         "0 1 1 0 1 1\n"            // exposure
         "0 2 4.2 0 2 4.2\n"        // carried values
         "0 0\n"                    // unreinforced
         "0 1 0 1 666 1 1 666 1 1\n" // shear and crack options, two skipped
         "0.3 0.3 666 0 1\n"        // crack widths, one skipped
         "0.75 0.6 0 0 2\n"         // tau factors (EC 2: 0.6)
         "1 35\n"                   // EC 2 watertightness
         "0.6 0.8 0.55 0.8\n"       // stress factors
         "0\n";
    return s;
}

} // namespace

TEST_F(SurfaceOptions, AVersion33BlockSkipsItsCarriedTokensAndReadsOnInPlace) {
    Application(103);
    const std::string text = Block_33() + "1 42";
    long rest = 0;
    Faltwerk_BemeOps* b = Read_Block(text, nullptr, &rest);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(rest, long(text.size() - 5));
    EXPECT_EQ(b->Ec2_Concrete_Grade, 9);
    EXPECT_EQ(b->Din01_Kzt0, 1.0);
    EXPECT_EQ(b->Ec2_Strut_Angle_Simplified, 0);
    EXPECT_EQ(b->Ec2_Fctm, 2.5);
    EXPECT_EQ(b->Reserved_Real_14, 0);
    EXPECT_EQ(b->Reserved_Int_5, 0);
    EXPECT_EQ(b->Ec2_Crack_Option_A, 1);
    EXPECT_EQ(b->Ec2_Tau_Rd_Factor, 0.6);
    EXPECT_EQ(b->Ec2_Min_Compression_Zone, 35);
    EXPECT_EQ(b->Ec2_Concrete_Stress_Factor, 0.55);
    EXPECT_EQ(b->Din01_Joint_Tension, 1); // below 37
    EXPECT_EQ(b->Din01_Fatigue_Range_Shear, 0); // below 38
    EXPECT_NEAR(b->Ec2_Ect_R, 40000 * (1 - std::exp(-2.5 / 2.7)), 1e-9);
    Free_Faltwerk_BemeOps(b);
}

TEST_F(SurfaceOptions, Versions38To41) {
    Application(103);
    Set_Extended_Checks(1);
    Faltwerk_BemeOps b;
    Set_Faltwerk_BemeOps_Defaults(&b);
    b.Reserved_Real_1 = 4, b.Din01_Crack_Width_Neg = 0.15, b.Base_Stirrup_Reinf = 2;
    b.Ec2_Tension_Stiffening = 0, b.Ec2_Fct_R = 1.5;
    const std::string block = Write_Block(&b, 2);
    // The same lines under an older version number (the values of a later version are the same).
    const struct {
        int version;
        double reserved_1, crack_neg, stirrup;
        int stiffening;
    } rows[] = {{38, 0, 0.3, 2, 1}, {40, 4, 0.15, 2, 1}, {41, 4, 0.15, 2, 0}};
    for (const auto& r : rows) {
        std::string text = block;
        text.replace(2, 2, std::to_string(r.version));
        Faltwerk_BemeOps* read = Read_Block(text);
        ASSERT_NE(read, nullptr) << r.version;
        EXPECT_EQ(read->Reserved_Real_1, r.reserved_1) << r.version;
        EXPECT_EQ(read->Base_Stirrup_Reinf, r.stirrup) << r.version;
        EXPECT_EQ(read->Din01_Crack_Width_Neg, r.crack_neg) << r.version;
        EXPECT_EQ(read->Ec2_Tension_Stiffening, r.stiffening) << r.version;
        Free_Faltwerk_BemeOps(read);
    }
}

TEST_F(SurfaceOptions, TheDesignRecordOfBothLevels) {
    for (int app : {103, 104}) {
        Application(app);
        for (int level : {1, 2}) {
            Set_Position_BemeOps_Level(level);
            Faltwerk_BemeOps b;
            Set_Faltwerk_BemeOps_Defaults(&b);
            b.Din01_Unreinforced = 1;
            const std::string text = Write_Record(&b);
            std::vector<std::string> lines;
            for (size_t at = 0; at < text.size();) {
                const size_t end = text.find('\n', at);
                lines.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            const size_t ints = level == 2 ? 6 : 3, reals = level == 2 ? 18 : 8;
            ASSERT_EQ(lines.size(), 1 + ints + reals) << text;
            EXPECT_EQ(lines[0], level == 2 ? "   77 110" : "   36 48");
            std::vector<std::string> words;
            for (size_t k = 1; k < lines.size(); ++k) {
                char word[64];
                const char* p = lines[k].c_str();
                int n = 0;
                while (std::sscanf(p, "%63s%n", word, &n) == 1)
                    words.emplace_back(word), p += n;
            }
            const size_t int_count = level == 2 ? 77 : 36, real_count = level == 2 ? 110 : 48;
            ASSERT_EQ(words.size(), int_count + real_count);
            EXPECT_EQ(words[1], "1");                             // designed
            EXPECT_EQ(words[28], app == 103 ? "3" : "2");        // minimum reinforcement, not -1
            EXPECT_EQ(words[int_count], "3.500000");              // axis distance
            EXPECT_EQ(words[int_count + 47], app == 103 ? "0.750000" : "90.000000");
            if (level == 2) {
                const double fct = std::atof(words[int_count + 82 - 1].c_str()); // f_ct,R
                EXPECT_NEAR(fct, 0.3 * std::pow(20.0, 2.0 / 3), 5e-6);
            }
        }
    }
    Set_Position_BemeOps_Level(2);
}
