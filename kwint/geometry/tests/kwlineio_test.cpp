// The lines in the model file: LINES with its sub-sections and SCHANIERE written, read and
// written again byte for byte in every class, the shell's records following their lines, and
// what the reader does with broken records, missing points and lines.
#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

class LineFile : public LineTest {
  protected:
    // The model's points, lines and hinge records as the save writes them.
    std::string Save() {
        return Written([](FILE* f) {
            return Write_Points(f) && Write_Lines(f) && Write_Scharniere(f) ? 1 : 0;
        });
    }
    // The text read into an empty model; the two positions bound by the first two lines again
    // before the hinge records are read (they name them by running number).
    void Load(const std::string& text) {
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        FILE* f = Open_Text(text);
        Read_Points_from_Input_File(f);
        Read_Lines_from_Input_File(f);
        Positions();
        Read_Scharniere(f);
        std::fclose(f);
        // As the model file's reader ends.
        Refresh_Line_Materials_After_Read();
    }
    void Positions() {
        if (Count_Lines() < 2) return;
        Model_Area* a = New_Area(Area_Position);
        Model_Area* b = New_Area(Area_Position);
        a->number = 1, b->number = 2;
        Append_Area_Boundary_Line(a, First_Line(), 0);
        Append_Area_Boundary_Line(b, First_Line(), 1);
        Append_Area_Boundary_Line(b, First_Line()->next, 0);
    }
    // Three lines over four points: the first with a support and a hinge list, the second an
    // arc with its mesh density, the third named.
    void Build() {
        Model_Point* p[4] = {Point(0, 0, 0), Point(4, 0, 0), Point(4, 3, 0), Point(0, 3, 0)};
        Model_Line* a = Line(p[0], p[1]);
        Model_Line* b = Line(p[1], p[2]);
        Model_Line* c = Line(p[2], p[3]);
        std::snprintf(c->name, sizeof c->name, "%-20s", "Rand oben");
        a->support = New_Line_Support();
        a->support->disp_g = -1, a->support->rot_f = 2.5, a->support->angle = 10;
        a->support->ref_plane = Get_Plane_By_Index(0);
        b->generation->refine = 1, b->generation->edge_length = 0.25;
        FILE* f = Open_Text("0.250000 1 0.000000 0.000000 1.000000 0.000000\n", "arc.txt");
        b->arc = Read_Arc(f);
        std::fclose(f);
        Calc_Arc(Arc_From_Relative, b, b->arc);
        Positions();
        a->hinges = New_Line_Hinges();
        a->hinges->count = 2;
        a->hinges->entries = new Line_Hinge[2];
        a->hinges->entries[0].kind = Hinge_Scharnier;
        a->hinges->entries[0].position = Find_Area_By_Number(1);
        a->hinges->entries[1].kind = Hinge_Linienfeder;
        a->hinges->entries[1].position = Find_Area_By_Number(2);
        a->hinges->entries[1].CV = 250000, a->hinges->entries[1].CMl = -1;
        a->hinges->entries[1].name = new char[7];
        std::snprintf(a->hinges->entries[1].name, 7, "Fuge 1");
    }
};

// The member design-option block of line 1 with a few values of its own, as its writer puts it.
std::string Member_Block(int running, int grade = 6) {
    Stab_BemeOps* r = Make_Stab_BemeOps();
    r->Axis_Distance_1 = 4.5, r->Din01_Concrete_Grade = grade, r->Transfer_Mask = 0x40;
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    Write_Stab_BemeOps(r, running, f);
    std::fclose(f);
    std::string s(buffer, size);
    free(buffer);
    Free_Stab_BemeOps(r);
    return s;
}

TEST_F(LineFile, WrittenReadAndWrittenAgainByteForByteInEveryClass) {
    for (int application : {105, 103, 104, 220, 121}) {
        SCOPED_TRACE(application);
        Application(application);
        Load(""); // nothing kept of the class before
        Delete_All_Planes();
        New_Plane();
        Build();
        if (application == 104) {
            // The beam's values as its grade gives them under the norm in use (reading does so).
            First_Line()->next->beam = New_Beam_Material();
            Refresh_Beam_Material_Grade(First_Line()->next->beam);
        }
        // The shell's concrete as reading will refresh it from its class.
        if (application == 121)
            for (Model_Line* l = First_Line(); l; l = l->next) Refresh_Shell_Material_Values(l->shell);
        std::string text = Save();
        ASSERT_NE(text.find("\nLINES 3\n"), std::string::npos);
        ASSERT_NE(text.find("\nCIRCLES 1\n2 0.250000 1 "), std::string::npos);
        ASSERT_NE(text.find("\nLINE_LAG 1\n -2 1 0 0 1 0 10.000000 "), std::string::npos);
        ASSERT_NE(text.find("\nSCHANIERE 1\n 3 1 2\n     1 1 0.0 0.0 0.0 \xAE\xAF\n     2 3 "
                            "250000.0 -1.0 0.0 \xAE" "Fuge 1\xAF\n"),
                  std::string::npos);
        ASSERT_NE(text.find("3 3 0 3 4 \xAERand oben           \xAF\n"), std::string::npos);
        // The class blocks this program keeps as read, put in by hand.
        auto splice = [&](const char* key, const char* records) {
            const std::string head = std::string("\n") + key + " 0\n";
            const size_t at = text.find(head);
            ASSERT_NE(at, std::string::npos) << key;
            text.replace(at, head.size(), std::string("\n") + key + " 1\n" + records);
        };
        if (application == 220) {
            ASSERT_NE(text.find("\nUDEF_STGUETEN 1\n"), std::string::npos);
            ASSERT_EQ(text.find("BEAM_MAT"), std::string::npos);
            // Every beam of the frame carries its section record (a new one here).
            ASSERT_NE(text.find("\nDUMA_MAT 3\n9 1 1 0 1 1 0 8 0 0 0 0 1 1 0 68 \xAEIPE300\xAF\n"),
                      std::string::npos);
            // The member's concrete grade follows its section's concrete class (8).
            splice("BEAM_BEM", Member_Block(1, 8).c_str());
        } else if (application == 121) {
            ASSERT_EQ(text.find("BEAM_BEM"), std::string::npos);
            // Every segment carries its record and its design options.
            ASSERT_NE(text.find("\nKELF_MAT 3\n2 1 1 0 8 0 0 0 31 1 0 0\n"), std::string::npos);
            ASSERT_NE(text.find("\nKELF_BEM 3\n1 "), std::string::npos);
        } else {
            ASSERT_EQ(text.find("DUMA_MAT"), std::string::npos);
            ASSERT_NE(text.find(application == 104 ? "\nBEAM_MAT 1\n-4 2 8 0 1 0 0 0 0 -1\n"
                                                   : "\nBEAM_MAT 0\n"),
                      std::string::npos);
            splice("BEAM_BEM", Member_Block(1).c_str());
            // The beam of line 2 has its member options too (reading gives it the defaults).
            if (application == 104) {
                const size_t at = text.find("\nBEAM_BEM 1\n");
                ASSERT_NE(at, std::string::npos);
                text.replace(at, 12, "\nBEAM_BEM 2\n");
                Stab_BemeOps* d = Make_Stab_BemeOps();
                char* buffer = nullptr;
                size_t size = 0;
                FILE* f = open_memstream(&buffer, &size);
                Write_Stab_BemeOps(d, 2, f);
                std::fclose(f);
                text.insert(text.find("\nLINE_LAG "), std::string(buffer, size));
                free(buffer);
                Free_Stab_BemeOps(d);
            }
        }
        Load(text);
        EXPECT_EQ(Reports(), 0);
        ASSERT_EQ(Count_Lines(), 3);
        EXPECT_NE(First_Line()->next->arc, nullptr);
        EXPECT_EQ(First_Line()->next->generation->edge_length, 0.25);
        // The frame sections' steel check options come back in their present form.
        if (application == 220)
            for (size_t at; (at = text.find(" 3 509 ")) != std::string::npos;) text.replace(at, 7, " 3 45565 ");
        EXPECT_EQ(Save(), text);
        if (application != 121) {
            ASSERT_NE(First_Line()->member_options, nullptr);
            EXPECT_EQ(First_Line()->member_options->Axis_Distance_1, 4.5);
            EXPECT_EQ(First_Line()->member_options->Transfer_Mask, 0x40);
        }
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
    }
}

// The shell's records name their lines by running number: after a line went, the records of
// the others are written with the new numbers.
TEST_F(LineFile, ShellRecordsFollowTheirLines) {
    Application(121);
    Load("");
    Delete_All_Planes();
    New_Plane();
    Build();
    First_Line()->next->shell->tA = 40;
    Last_Line()->shell->tA = 50;
    Delete_All_Areas(); // the positions hold the lines
    Delete_Line(First_Line());
    const std::string after = Save();
    EXPECT_NE(after.find("\nKELF_MAT 2\n2 1 1 0 8 0 0 0 31 1 0 0\n"
                         "1600.000000 1.000000 24913.800000 0.200000 1.000000 40.000000 "),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("\n2 2 1 0 8 0 0 0 31 1 0 0\n"
                         "1600.000000 1.000000 24913.800000 0.200000 1.000000 50.000000 "),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("\nKELF_BEM 2\n"), std::string::npos);
    Load(after);
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(First_Line()->shell->tA, 40);
    EXPECT_EQ(Last_Line()->shell->tA, 50);
}

// A member block that cannot be read ends BEAM_BEM with one read error: the blocks before it
// stay with their lines, nothing after it is taken for further blocks.
// A beam read without member design options gets the default record; a line without beam
// data gets none.
TEST_F(LineFile, ABeamReadWithoutMemberOptionsGetsTheDefaults) {
    Application(104);
    const std::string points = "\nPOINTS 2\n1 1 0 0.0 0.0 0.0 \xAE \xAF\n2 2 0 4.0 0.0 0.0 \xAE \xAF\n";
    const std::string lines = "\nLINES 2\n1 1 0 1 2 \xAE \xAF\n2 2 0 1 2 \xAE \xAF\n";
    Load(points + lines + "\nBEAM_MAT 1\n-4 2 8 0 0 0 0 0 0 -1\n"
         " 30000 1600 0.2 1 0 0 0 20 30 0\n 20 30 0 600 10000 18000 45000 100 100\n"
         " 100 100 100 100 100 100 0 0 0 0\n 1 2 2 100 100\n 0 0 0 0 0 0\n\nBEAM_BEM 0\n");
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(First_Line()->beam, nullptr);
    EXPECT_EQ(First_Line()->member_options, nullptr);
    ASSERT_NE(Last_Line()->beam, nullptr);
    EXPECT_EQ(Last_Line()->beam->h1, 20);
    ASSERT_NE(Last_Line()->member_options, nullptr);
    Stab_BemeOps* defaults = Make_Stab_BemeOps();
    EXPECT_EQ(Last_Line()->member_options->Axis_Distance_1, defaults->Axis_Distance_1);
    Free_Stab_BemeOps(defaults);
}

// A beam read with values its grade no longer gives (E 12345, Poisson 0.3, alpha_T 0.5) takes
// those of its grade again: normal concrete has Poisson's ratio 0.2 and alpha_T 1.0 (10^-5/K);
// a grade index past the list of the norm in use is clamped onto it.
TEST_F(LineFile, ABeamReadTakesTheValuesOfItsConcreteGradeAgain) {
    Application(104);
    const std::string points = "\nPOINTS 2\n1 1 0 0.0 0.0 0.0 \xAE \xAF\n2 2 0 4.0 0.0 0.0 \xAE \xAF\n";
    const std::string lines = "\nLINES 1\n1 1 0 1 2 \xAE \xAF\n";
    for (int grade : {8, 99}) {
        SCOPED_TRACE(grade);
        Load(points + lines + "\nBEAM_MAT 1\n-4 1 " + std::to_string(grade) + " 0 0 0 0 0 0 -1\n"
             " 12345 2500 0.3 0.5 0 0 0 20 30 0\n 20 30 0 600 10000 18000 45000 100 100\n"
             " 100 100 100 100 100 100 0 0 0 0\n 1 2 2 100 100\n 0 0 0 0 0 0\n\nBEAM_BEM 0\n");
        ASSERT_EQ(Count_Lines(), 1);
        const Beam_Material* b = First_Line()->beam;
        ASSERT_NE(b, nullptr);
        const int index = Clamp_Concrete_Grade_Index(grade);
        EXPECT_EQ(b->material, index);
        if (grade == 99) {
            EXPECT_LT(b->material, 99);
            continue;
        }
        int state = -1;
        double e = 0, nu = 0, alpha = 0;
        Get_Concrete_Grade_Data(index, 2500, &state, &e, &nu, &alpha);
        ASSERT_EQ(state, 0) << "a normal concrete";
        EXPECT_EQ(b->E, e);
        EXPECT_GT(b->E, 20000);
        EXPECT_EQ(b->nu, 0.2);
        EXPECT_EQ(b->alpha_t, 1.0);
    }
}

// The norm of the verifications decides the values of a beam's grade, and the model file holds
// its verifications after the lines: a beam of C30/37 (f_ck 30, f_cm 38 MN/m2) takes the modulus
// of the verifications read with it, never of those the program held before. DIN 1045-1:
// E_cm = alpha_i 9500 f_cm^(1/3), alpha_i = 0.8 + 0.2 f_cm / 88 (28 309 MN/m2); EC 2 (no
// verification, the plate's norm): E_cm = 22000 (f_cm / 10)^0.3 (32 837 MN/m2).
TEST_F(LineFile, ABeamReadTakesTheModulusOfTheNormOfTheVerificationsReadWithIt) {
    Application(104);
    const double fcm = 38;
    const double din = (0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
    const double ec2 = 22000 * std::pow(fcm / 10, 0.3);
    ASSERT_GT(std::fabs(din - ec2), 4000);
    Nchw_Type din_type{};
    din_type.id = 31; // Bemessung nach DIN 1045-1
    struct Case {
        const char* name;
        bool written_with_din, held_before;
        double E;
    } cases[] = {
        {"a DIN 1045-1 model read at the start", true, false, din},
        {"a model without verifications read while DIN 1045-1 was held", false, true, ec2},
    };
    const std::string file = testing::TempDir() + "/grade.KWD";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nchw_Free_All();
        Delete_All_Lines();
        Delete_All_Points();
        Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
        l->beam = New_Beam_Material();
        l->beam->material = 10, l->beam->density = 2500; // C30/37
        l->beam->h1 = l->beam->h2 = 60, l->beam->b1 = l->beam->b2 = 30;
        l->beam->E = 1; // as no grade gives it
        if (c.written_with_din) {
            ASSERT_NE(Nchw_Create_Nachweis(1, "Biegung", &din_type), nullptr);
        }
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
        Clear_Model();
        Nchw_Free_All();
        if (c.held_before) {
            ASSERT_NE(Nchw_Create_Nachweis(1, "Biegung", &din_type), nullptr);
        }
        f = std::fopen(file.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Read_Data_from_File(f), 1);
        std::fclose(f);
        EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), c.written_with_din ? 1 : 0);
        ASSERT_NE(First_Line(), nullptr);
        const Beam_Material* b = First_Line()->beam;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->material, 10);
        EXPECT_NEAR(b->E, c.E, 1.0);
        EXPECT_EQ(b->nu, 0.2);
    }
    Nchw_Free_All();
}

TEST_F(LineFile, ABrokenMemberBlockEndsItsSubSection) {
    Application(104);
    const std::string points = "\nPOINTS 2\n1 1 0 0.0 0.0 0.0 \xAE \xAF\n2 2 0 4.0 0.0 0.0 \xAE \xAF\n";
    const std::string lines = "\nLINES 3\n1 1 0 1 2 \xAE \xAF\n2 2 0 1 2 \xAE \xAF\n3 3 0 1 2 \xAE \xAF\n";
    const std::string second = Member_Block(2);
    // The second block cut in its middle: its rest looks like a block for line 3.
    const std::string cut = second.substr(0, second.find('\n', second.size() / 2) + 1);
    Load(points + lines + "\nBEAM_BEM 3\n" + Member_Block(1) + cut + "3 -1\n" +
         "\nLINE_LAG 1\n -2 1 0 0 1 0 0.0 0.0 0.0 -1.0 0.0 0.0 0.0\n");
    ASSERT_EQ(Count_Lines(), 3);
    ASSERT_NE(First_Line()->member_options, nullptr);
    EXPECT_EQ(First_Line()->member_options->Axis_Distance_1, 4.5);
    EXPECT_EQ(First_Line()->next->member_options, nullptr);
    EXPECT_EQ(Last_Line()->member_options, nullptr);
    EXPECT_EQ(Reports(), 1);
    ASSERT_NE(First_Line()->support, nullptr);
}

TEST_F(LineFile, BrokenRecordsAndMissingReferences) {
    Application(104);
    const std::string points = "\nPOINTS 2\n1 1 0 0.0 0.0 0.0 \xAE \xAF\n2 2 0 4.0 0.0 0.0 \xAE \xAF\n";
    // A line naming a point that is not there keeps a null end; a name longer than 20
    // characters is cut.
    Load(points + "\nLINES 2\n1 1 0 1 2 \xAE" "abcdefghijklmnopqrstuvwxyz\xAF\n2 2 0 1 9 \xAE \xAF\n");
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(std::string(First_Line()->name), "abcdefghijklmnopqrst");
    EXPECT_NE(Last_Line()->start, nullptr);
    EXPECT_EQ(Last_Line()->end, nullptr);
    EXPECT_EQ(Last_Line()->start->line_count, 2);
    EXPECT_EQ(Reports(), 0);
    // A CIRCLES entry naming no line ends only that loop (reported once): LINE_LAG is still read.
    Load(points + "\nLINES 1\n1 1 0 1 2 \xAE \xAF\n\nCIRCLES 2\n5 0.1 1 0 0 1 0\n"
                  "1 0.1 1 0 0 1 0\n\nLINE_LAG 1\n -2 1 0 0 1 0 0.0 0.0 0.0 -1.0 0.0 0.0 0.0\n");
    EXPECT_EQ(First_Line()->arc, nullptr);
    ASSERT_NE(First_Line()->support, nullptr);
    EXPECT_EQ(First_Line()->support->disp_g, -1.0);
    EXPECT_EQ(Reports(), 1);
    // A short LINES record ends the section with the lines before it; short LINE_LAG and
    // hinge records are reported, each once.
    Load(points + "\nLINES 3\n1 1 0 1 2 \xAE \xAF\n2 2 0 2\n\nLINE_LAG 2\n -2 1 0 0 1 0 0.0\n"
                  "\nSCHANIERE 1\n 3 1 2\n     1 1 0.0\n");
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line()->support, nullptr);
    EXPECT_EQ(Reports(), 1 + 3);
    const std::string log = Log();
    for (const char* section : {"Abschnitt LINES", "Abschnitt LINE_LAG", "Abschnitt SCHANIERE"})
        EXPECT_NE(log.find(section), std::string::npos) << section;
}

TEST_F(LineFile, WritersReportAFullDisk) {
    Application(104);
    Build();
    for (auto writer : {Write_Lines, Write_Scharniere}) {
        FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(writer(full), 0);
        std::fclose(full);
    }
}

} // namespace

// The plane frame's sections in DUMA_MAT: a record broken in its middle is reported once, and
// the records after it still reach their lines.
TEST_F(LineFile, ADamagedFrameSectionLeavesTheOthersTheirOwn) {
    Application(220);
    Load("");
    Delete_All_Planes();
    New_Plane();
    Build();
    int k = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) l->section->hinges = ++k;
    std::string text = Save();
    // Record 2 loses the end of its start block.
    const size_t second = text.find("\n9 2 1 0 ");
    ASSERT_NE(second, std::string::npos);
    const size_t l3 = text.find('\n', text.find('\n', second + 1) + 1);
    const size_t l4 = text.find('\n', l3 + 1);
    text.replace(l3 + 1, l4 - l3 - 1, "70.000 60.000");
    Load(text);
    EXPECT_EQ(Reports(), 1);
    ASSERT_EQ(Count_Lines(), 3);
    EXPECT_EQ(First_Line()->section->hinges, 1);
    EXPECT_EQ(First_Line()->next->section->hinges, 0); // the new line's own record
    EXPECT_EQ(Last_Line()->section->hinges, 3);
    Delete_All_Areas();
    Delete_All_Lines();
    Delete_All_Points();
}
