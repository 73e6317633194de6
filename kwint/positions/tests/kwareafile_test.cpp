// The area section of the model file: the text of AREAS written by hand from its format, the
// round trip with the sub-sections, the boundary lines of eight and nine pairs, the names that
// stop the section, every truncation of a written section and the failed write.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareafile.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwchkopt.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"

namespace {

class AreaFile : public AreaTest {
  protected:
    // A position (4 lines), an opening in it (3 lines) and a load area of load case 3 (one
    // line of the position and the three of the opening).
    void Build() {
        Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        std::snprintf(p->name, sizeof p->name, "%-32s",
                      "Decke \xFC"
                      "ber EG"); // über
        p->ext_number = 12;
        p->material->thickness = 30;
        p->check_options->limits_h[2] = 75;
        p->generation->factor = 0.5;
        Model_Area* o = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}});
        Model_Area* l = New_Area(Area_Load_Area);
        l->load_case = 3;
        std::snprintf(l->name, sizeof l->name, "%-32s", "Schnee");
        Append_Area_Boundary_Line(l, p->boundary->line, 1);
        for (const Area_Boundary_Node* e = o->boundary; e; e = e->next)
            Append_Area_Boundary_Line(l, e->line, e->orientation);
        for (const Area_Boundary_Node* e = l->boundary; e; e = e->next)
            Add_Line_Use_Count(e->line, 1);
        Renumber_Lines();
        // As the save does before it writes the model file.
        Refresh_Position_Concrete_Data();
    }
    std::string Written_Areas() {
        return Written([](FILE* f) { return Write_Areas(f); });
    }
    int Read_Areas(const std::string& text) {
        Delete_All_Areas();
        return Read_With([](FILE* f) { return Read_Areas_from_Input_File(f); }, text);
    }
    static std::string Section(const std::string& text, const char* key) {
        const size_t at = text.find(std::string("\n") + key + " ");
        if (at == std::string::npos) return "";
        const size_t end = text.find("\n\n", at + 1);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
};

// A position's concrete takes the E-modulus of its grade under the norm of the defined
// verifications whenever the model is read or saved, without a question: C30/37 has E_cm of
// EN 1992-1-1 (3.5) without a verification, 22 (f_cm / 10)^0.3 GPa = 32 837 MN/m2, and that of
// DIN 1045-1 once a DIN 1045-1 verification is defined, E_cm = alpha_i E_c0m with E_c0m =
// 9500 f_cm^(1/3) and alpha_i = 0.8 + 0.2 f_cm / 88 (Tab. 9), 28 309 MN/m2; the freely defined
// material " frei" keeps the E-modulus it was given.
TEST_F(AreaFile, APositionsConcreteTakesTheEModulusOfTheNormOfTheVerifications) {
    const double fcm = 38;
    const double en = 22000 * std::pow(fcm / 10, 0.3);
    const double din = 9500 * std::cbrt(fcm) * (0.8 + 0.2 * fcm / 88);
    EXPECT_NEAR(en, 32837, 0.5);
    EXPECT_NEAR(din, 28309, 0.5);
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Area* q = Polygon_Area(Area_Position, {{0, 3}, {4, 3}, {4, 6}, {0, 6}});
    p->material->kind = 0, p->material->grade = 10; // C30/37
    q->material->kind = 0, q->material->grade = 34, q->material->e_modulus = 30000; // " frei"
    Nchw_Free_All();
    Refresh_Position_Concrete_Data();
    EXPECT_NEAR(p->material->e_modulus, en, 0.5);
    EditorNachweis* n = Nchw_New_Record();
    n->type_id = 31, n->flags = 1; // design to DIN 1045-1
    Refresh_Position_Concrete_Data();
    EXPECT_NEAR(p->material->e_modulus, din, 0.5);
    EXPECT_EQ(q->material->e_modulus, 30000);
    Nchw_Free_All();
    Refresh_Position_Concrete_Data();
    EXPECT_NEAR(p->material->e_modulus, en, 0.5);
}

TEST_F(AreaFile, TheSectionTextFromTheTailOfTheList) {
    Build();
    const std::string text = Written_Areas();
    // The records from the tail (the position, made first) to the head (the load area), with
    // the running numbers 1, 2, 3 in that order; the line running numbers 1 .. 7 in list order.
    const std::string areas = "\nAREAS 3\n"
                              "1 12 0 1 4 \xAE"
                              "Decke \xFC"
                              "ber EG                   \xAF\n"
                              "    1 0    2 0    3 0    4 0\n"
                              "2 0 0 2 3 \xAE                                \xAF\n"
                              "    5 0    6 0    7 0\n"
                              "3 1 3 4 4 \xAE"
                              "Schnee                          \xAF\n"
                              "    1 1    5 0    6 0    7 0\n";
    EXPECT_EQ(text.substr(0, areas.size()), areas);
    EXPECT_EQ(Section(text, "AREA_MAT").substr(0, 13), "\nAREA_MAT 1\n ");
    // The position's design options as a version-42 block of 29 lines.
    const std::string bem = Section(text, "AREA_BEM");
    EXPECT_EQ(bem.substr(0, 17), "\nAREA_BEM 1\n1 42 ");
    EXPECT_EQ(std::count(bem.begin(), bem.end(), '\n'), 2 + 28);
    EXPECT_NE(Section(text, "AREA_NCHW").find("\nAREA_NCHW 1\n1 2 "), std::string::npos);
    const std::string tail = "\nAREA_GEN 1\n1 0.500000 0.000000\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(AreaFile, WrittenReadAndWrittenAgainIsTheSame) {
    Build();
    const std::string first = Written_Areas();
    ASSERT_EQ(Read_Areas(first), 3);
    EXPECT_EQ(Reports(), 0);
    EXPECT_EQ(Written_Areas(), first);
    const Model_Area* p = Find_Area(Area_Position, 12);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->material->thickness, 30);
    EXPECT_EQ(p->check_options->limits_h[2], 75);
    EXPECT_EQ(p->generation->factor, 0.5);
    EXPECT_NE(p->design_options, nullptr);
    const Model_Area* l = Find_Area(Area_Load_Area, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->load_case, 3);
    EXPECT_EQ(l->boundary->orientation, 1);
    // Every boundary entry counts one use of its line: the position's first line is shared.
    EXPECT_EQ(p->boundary->line->use_count, 2);
    EXPECT_EQ(p->boundary->next->line->use_count, 1);
}

TEST_F(AreaFile, EightPairsOnOneLineNineOnTwo) {
    for (int n : {8, 9, 17}) {
        Delete_All_Areas();
        Delete_All_Lines();
        Model_Area* a = New_Area(Area_Opening);
        std::string pairs;
        for (int k = 0; k < n; ++k) {
            Append_Area_Boundary_Line(a, Line(k, 0, k + 1, 0), k % 2);
            if (k > 0 && k % 8 == 0) pairs += "\n";
            pairs += "    " + std::to_string(k + 1) + " " + std::to_string(k % 2);
        }
        Renumber_Lines();
        const std::string text = Written_Areas();
        const std::string head =
            "\nAREAS 1\n1 0 0 2 " + std::to_string(n) + " \xAE" + std::string(32, ' ') + "\xAF\n";
        EXPECT_EQ(text.substr(0, head.size() + pairs.size() + 2), head + pairs + "\n\n") << n;
        ASSERT_EQ(Read_Areas(text), 1);
        EXPECT_EQ(Count_Area_Boundary_Lines(First_Area()), n);
        EXPECT_EQ(Written_Areas(), text);
    }
    // No entry at all: the head line, then at once the line feed of the pairs.
    Delete_All_Areas();
    New_Area(Area_Opening);
    const std::string empty = "\nAREAS 1\n1 0 0 2 0 \xAE" + std::string(32, ' ') + "\xAF\n\n";
    EXPECT_EQ(Written_Areas().substr(0, empty.size()), empty);
}

TEST_F(AreaFile, AnEntryNamingNoLineIsKeptForTheCheck) {
    Build();
    const std::string text =
        "\nAREAS 1\n1 5 0 1 3 \xAE" + std::string(32, 'x') + "\xAF\n    1 0    99 1    2 0\n";
    ASSERT_EQ(Read_Areas(text), 1);
    EXPECT_EQ(Reports(), 0);
    const Model_Area* a = First_Area();
    ASSERT_EQ(Count_Area_Boundary_Lines(a), 3);
    EXPECT_EQ(a->boundary->next->line, nullptr);
    EXPECT_EQ(a->boundary->next->orientation, 1);
    const std::string again =
        "\nAREAS 1\n1 5 0 1 3 \xAE" + std::string(32, 'x') + "\xAF\n    1 0    0 1    2 0\n";
    EXPECT_EQ(Written_Areas().substr(0, again.size()), again);
}

TEST_F(AreaFile, ANameOfOtherThan32CharactersStopsTheSection) {
    Build();
    for (int length : {31, 33}) {
        const std::string text =
            "\nAREAS 3\n1 1 0 4 1 \xAE" + std::string(32, 'a') + "\xAF\n    1 0\n2 2 0 4 1 \xAE" +
            std::string(size_t(length), 'b') + "\xAF\n    2 0\n3 3 0 4 1 \xAE" +
            std::string(32, 'c') + "\xAF\n    3 0\n";
        const int before = Reports();
        EXPECT_EQ(Read_Areas(text), 1) << length;
        EXPECT_EQ(Reports(), before + 1) << "reported once";
        EXPECT_EQ(First_Area()->ext_number, 1);
    }
    EXPECT_NE(Log().find("Abschnitt AREAS der Modelldatei:"), std::string::npos);
    EXPECT_NE(Log().find("Datensatz 2 kann nicht gelesen werden."), std::string::npos);
}

TEST_F(AreaFile, DamagedHeadsEndTheSection) {
    Build();
    const char* heads[] = {"1 1 0 7 1", "1 1 0 0 1", "1 1 0 1 -2", "1 1 x 1 1"};
    for (const char* head : heads) {
        const std::string text =
            std::string("\nAREAS 2\n") + head + " \xAE" + std::string(32, 'a') + "\xAF\n    1 0\n";
        const int before = Reports();
        EXPECT_EQ(Read_Areas(text), 0) << head;
        EXPECT_EQ(Reports(), before + 1) << head;
    }
}

TEST_F(AreaFile, EveryTruncationKeepsWhatWasReadAndReportsOnce) {
    Build();
    const std::string full = Written_Areas();
    const size_t mat = full.find("\nAREA_MAT");
    int complete_heads = 0;
    for (size_t cut = 0; cut < full.size(); ++cut) {
        const std::string part = full.substr(0, cut);
        if (cut > 0 && full[cut - 1] == '\xAF' && cut <= mat) ++complete_heads;
        const int before = Reports();
        const int read = Read_Areas(part);
        if (cut <= mat) {
            // The heads whose name is complete are read, the others not.
            EXPECT_EQ(read, complete_heads) << cut;
            const bool whole = cut >= mat - 1; // all three records with their pairs
            const bool section = part.find("AREAS 3") != std::string::npos;
            EXPECT_EQ(Reports() - before, section && !whole ? 1 : 0) << cut;
        } else {
            EXPECT_EQ(read, 3) << cut;
            EXPECT_LE(Reports() - before, 1) << cut;
        }
    }
}

TEST_F(AreaFile, AnUnreadableSubRecordKeepsTheDefaultAndIsReported) {
    Build();
    std::string text = Written_Areas();
    // The thickness of the AREA_MAT record broken: the position keeps the default material.
    const size_t at = text.find("30.000000", text.find("\nAREA_MAT"));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "drei\xDFig"); // dreißig
    ASSERT_EQ(Read_Areas(text), 3);
    EXPECT_EQ(Reports(), 1);
    EXPECT_NE(Log().find("Abschnitt AREA_MAT der Modelldatei:"), std::string::npos);
    const Model_Area* p = Find_Area(Area_Position, 12);
    EXPECT_EQ(p->material->thickness, 25);
    EXPECT_EQ(p->check_options->limits_h[2], 75) << "the sections after it are still read";
}

TEST_F(AreaFile, AnUnreadableDesignBlockGivesTheVersionMessage) {
    Build();
    std::string text = Written_Areas();
    const size_t at = text.find("\nAREA_BEM 1\n1");
    text.replace(at, 13, "\nAREA_BEM 1\nx");
    ASSERT_EQ(Read_Areas(text), 3);
    EXPECT_NE(Log().find("konnten die Bemessungsoptionen nicht gelesen werden!"),
              std::string::npos);
}

// A block that cannot be read ends the design options of the section: the rest of it is not
// taken for further blocks (here a whole block of other values behind a version 43).
TEST_F(AreaFile, AFailedDesignBlockEndsTheDesignOptions) {
    Build();
    Find_Area(Area_Position, 12)->design_options->Axis_Distance_Neg_1 = 2.75;
    std::string text = Written_Areas();
    const size_t at = text.find("\nAREA_BEM 1\n1 42 ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "\nAREA_BEM 2\n1 43 1 42 ");
    ASSERT_EQ(Read_Areas(text), 3);
    const Model_Area* p = Find_Area(Area_Position, 12);
    ASSERT_NE(p->design_options, nullptr);
    EXPECT_EQ(p->design_options->Axis_Distance_Neg_1, 3.5) << "the defaults stay";
    const std::string log = Log();
    const size_t first = log.find("konnten die Bemessungsoptionen nicht gelesen werden!");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("konnten die Bemessungsoptionen", first + 1), std::string::npos);
    EXPECT_EQ(p->generation->factor, 0.5) << "the sections after it are still read";
}

TEST_F(AreaFile, TheModelFileKeepsTheAreasAndGivesThemTheirPlane) {
    Build();
    // The load area's load case exists in the load model (else reading drops the area).
    Einw_Free_Lists();
    EditorLastfall* load_case = Einw_New_Lastfall();
    ASSERT_NE(load_case, nullptr);
    std::snprintf(load_case->name, sizeof load_case->name, "%s", "Schneelast auf dem Dach2"); // all 24 places
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Load_Area) a->load_case = load_case->id;
    auto saved = [this]() { return Written([](FILE* f) { return Write_Data_to_File(f); }); };
    const std::string first = saved();
    EXPECT_LT(first.find("\nLINES "), first.find("\nAREAS 3\n"));
    EXPECT_LT(first.find("\nAREA_GEN 1\n"), first.find("\nSCHANIERE"));
    Clear_Model();
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Count_Lines(), 0);
    FILE* f = Open_Text(first);
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Reports(), 0);
    ASSERT_EQ(Count_Areas(), 3);
    EXPECT_EQ(saved(), first);
    Model_Area* p = Find_Area(Area_Position, 12);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->plane, Get_Plane_By_Index(0)) << "the plane holding its lines";
    EXPECT_DOUBLE_EQ(p->signed_area, 12);
    EXPECT_DOUBLE_EQ(p->perimeter, 14);
    EXPECT_EQ(Get_Plane_By_Index(0)->kind_count[0], 1);
    EXPECT_EQ(Get_Plane_By_Index(0)->area_count, 3);
    EXPECT_EQ(p->boundary->line->use_count, 2);
    Einw_Free_Lists(); // the load model is the program's: the next tests start without the case
}

TEST_F(AreaFile, TheMaterialsAreRefreshedFromTheGradeTables) {
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    p->material->e_modulus = 1, r->material->e_modulus = 2;
    double E = 0, nu = 0, alpha = 0;
    int state = 0;
    Get_Concrete_Grade_Data(p->material->grade, p->material->density, &state, &E, &nu, &alpha);
    ASSERT_NE(E, 1);
    Refresh_Position_Concrete_Data();
    EXPECT_EQ(p->material->e_modulus, E);
    EXPECT_EQ(r->material->e_modulus, 2) << "only the positions before a save";
    // Steel: the grade index clamped to the table and its values loaded.
    Area_Material steel;
    steel.kind = 1, steel.grade = 25, steel.e_modulus = 1;
    Refresh_Area_Material(&steel);
    EXPECT_EQ(steel.grade, 19);
    Get_Material_Code_Values(19, &E, &nu, &alpha);
    EXPECT_EQ(steel.e_modulus, E);
    EXPECT_EQ(steel.poisson, nu);
    Area_Material other;
    other.kind = 2, other.e_modulus = 7;
    Refresh_Area_Material(&other);
    EXPECT_EQ(other.e_modulus, 7);
    Refresh_Area_Material(nullptr);
    // Reading refreshes the material read last.
    Renumber_Lines();
    r->material->e_modulus = 3;
    const std::string text = Written_Areas();
    ASSERT_EQ(Read_Areas(text), 2);
    EXPECT_NE(Find_Area(Area_Reinforcement, 1)->material->e_modulus, 3);
}

TEST_F(AreaFile, AFullDiskIsAFailedWrite) {
    Build();
    FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(Write_Areas(full), 0);
    std::fclose(full);
}

} // namespace
