// The section records of a frame beam in the frame calculation input, line by line from the
// formats of the blocks BEAMS and BEAMBEM_PROPS: a rolled profile, a user steel grade, a haunched
// concrete rectangle, a concrete ring, timber circles, imported sections, the E-modulus of the
// calculation under the verifications defined, the steel check integers; the sections file with
// thin- and thick-walled sections, a damaged section text and a file that cannot be created.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframebeams.h"
#include "kwint/frame/kwframecheck.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwgroups.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/qimport.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace {

using frametest::Typified;

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class FrameBeams : public LineTest {
  protected:
    std::vector<Nchw_Type*> types;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Nchw_Free_All();
        Warn_DIN18800_EC3();
        Set_Frame_Member_Lengths(6, 0, 0);
    }
    void TearDown() override {
        Nchw_Free_All();
        Warn_DIN18800_EC3();
        for (Nchw_Type* t : types) delete t;
        Free_All_QImports();
        LineTest::TearDown();
    }
    // Verifications of the kinds, then the switches as the BEAMS header sets them.
    void Verifications(std::initializer_list<int> kinds) {
        Nchw_Free_All();
        for (int kind : kinds) {
            types.push_back(new Nchw_Type{});
            types.back()->id = kind;
            Nchw_Create_Nachweis(int(types.size()), "", types.back());
        }
        Warn_DIN18800_EC3();
    }
    std::vector<std::string> Beam(const Frame_Section& s, int number = 7, int a = 3, int b = 4) {
        return Lines_Of(Written([&](FILE* f) { return Write_Frame_Beam_Input(f, &s, number, a, b); }));
    }
    std::vector<std::string> Design(const Frame_Section& s, double length = 6, Stab_BemeOps* options = nullptr) {
        return Lines_Of(
            Written([&](FILE* f) { return Write_Frame_Sections_Input(f, &s, options, 7, 3, 4, length); }));
    }
    // A rolled IPE300 about y with its table values (cm², cm⁴, cm³) in both blocks.
    static Frame_Section Ipe300() {
        Frame_Section s;
        for (double* b : {s.start, s.end}) b[9] = 53.8, b[10] = 8356, b[11] = 557, b[12] = 557;
        return s;
    }
    // A section read from an exchange text (kind, 24-character name, the blocks).
    static QImport* Imported(int kind, const std::string& name, const std::string& blocks) {
        return qimptest::Section("\nOBJECT\n" + std::to_string(kind) + " 0 1\n" +
                                 qimptest::Q(qimptest::Pad(name)) + "\n" + blocks);
    }
};

TEST_F(FrameBeams, ARolledProfileInBothBlocks) {
    const Frame_Section s = Ipe300();
    // No hinge, eccentricity or bedding; bearing width 1 m; utilisation 1. Steel without any
    // verification keeps E. Grade index 0 is the first entry of the grade table: code 5.
    EXPECT_EQ(Beam(s), (std::vector<std::string>{
                           " 7 3 4 0.000000 0.000000 0.000000 1.000000 /",
                           " 0 0.0 0 1.000000 0 /",
                           " 0 210000.000000 8356.000000 53.800000 557.000000 557.000000 8356.000000 "
                           "53.800000 557.000000 557.000000 /",
                           " 2 0 5 -1 /",
                           "        1 'IPE300' / ",
                       }));
    // The check options 509 (bits 0, 2 to 8): 1 (bit 0), 1 (bit 2), 15 (bits 3-6), 3 (bits 7-9
    // as bits 3-6 are 15); without bit 12 the EC3 part is 1 1 4 0. No buckling lengths.
    EXPECT_EQ(Design(s), (std::vector<std::string>{
                             "7 3 4 1 0 0 0.000000 0.000000 6.000000",
                             "  2 0 1",
                             "    5 1 \xAEIPE300\xAF ",
                             "  8 4   1 1 15 3 1 1 4 0",
                             " 0 0 0 0",
                         }));
}

TEST_F(FrameBeams, AUserSteelGradeAndTheMemberProperties) {
    Frame_Section s = Ipe300();
    s.udef_grade = 1, s.steel_grade = 0, s.bending_axis = 2;
    s.ecc_start = 0.1, s.ecc_end = 0.25, s.bedding = 5000, s.bearing_width = 0.3;
    s.compression_failure = 1, s.utilisation = 0.8, s.tension_failure = 1;
    const int hinge_codes[4] = {0, 4, 1, 5}; // none, start, end, both
    for (int h = 0; h < 4; ++h) {
        s.hinges = h;
        const std::vector<std::string> b = Beam(s);
        ASSERT_EQ(b.size(), 5u);
        EXPECT_EQ(b[0], " 7 3 4 0.100000 0.250000 5000.000000 0.300000 /");
        EXPECT_EQ(b[1], " " + std::to_string(hinge_codes[h]) + " 0.0 1 0.800000 1 /");
        EXPECT_EQ(b[3], " 2 0 32769 -1 /"); // 32768 + slot 0 + 1
        EXPECT_EQ(b[4], "        0 'IPE300' / "); // bent about z
    }
    const std::vector<std::string> d = Design(s);
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0], "7 3 4 1 0 0 0.100000 0.250000 6.000000");
    EXPECT_EQ(d[2], "    32769 2 \xAEIPE300\xAF ");
}

TEST_F(FrameBeams, AHaunchedConcreteRectangle) {
    Frame_Section s = Typified(2, 0, {{0, 50}, {1, 30}});
    s.haunched = 1, s.end[0] = 80, s.e_modulus = 31000, s.concrete_density = 2500;
    const std::vector<std::string> b = Beam(s);
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(b[3], " 3 1 8 0 /"); // concrete + 1, rectangle code 1, class index 8, 0
    EXPECT_EQ(b[4], "        50.000000 30.000000 /");
    EXPECT_EQ(b[5], "        80.000000 30.000000 /");
    EXPECT_EQ(b[6], "        0 0 0 0 0 /");
    EXPECT_EQ(b[7], "        0 0 0 0 0 /");
    EXPECT_EQ(b[2].substr(0, 16), " 1 31000.000000 "); // concrete keeps its E
    Stab_BemeOps* options = Make_Stab_BemeOps();
    options->Eff_Width_Start = 0.5;
    const std::vector<std::string> d = Design(s, 4, options);
    EXPECT_EQ(options->Eff_Width_Start, 0.5); // the member's options are as they were
    Free_Stab_BemeOps(options);
    ASSERT_GT(d.size(), 4u); // the member design-option record follows
    EXPECT_TRUE(d[3] == "   34 49" || d[3] == "   70 116") << d[3];
    EXPECT_EQ(d[0], "7 3 4 2 1 1 0.000000 0.000000 4.000000");
    EXPECT_EQ(d[1], "  2 20 0");
    EXPECT_EQ(d[2], "    8 3 2500.000000 31000.000000 50.000000 30.000000"
                        " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                        " 80.000000 30.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
}

TEST_F(FrameBeams, AConcreteRingAndCircle) {
    Frame_Section s = Typified(2, 3, {{0, 40}, {1, 20}, {6, 10}});
    std::vector<std::string> b = Beam(s);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[3], " 3 4 8 0 /");
    EXPECT_EQ(b[4], "        40.000000 20.000000 /"); // the diameters 2 x 20 and 2 x 10
    EXPECT_EQ(b[5], "        0 0 0 0 /");
    EXPECT_EQ(Design(s)[2].substr(0, 8), "    8 5 "); // a ring
    s.start[6] = s.end[6] = 0;
    b = Beam(s);
    EXPECT_EQ(b[4], "        40.000000 0.000000 /");
    EXPECT_EQ(Design(s)[2].substr(0, 8), "    8 4 "); // a circle
}

TEST_F(FrameBeams, TimberCirclesWriteWithoutChangingTheSection) {
    Frame_Section s = Typified(0, 3, {{0, 30}, {1, 12}, {6, 5}});
    s.timber_generation = 1, s.e_modulus = 10000, s.timber_class = 2, s.moisture = 1;
    s.end[0] = 99; // a beam that is not haunched writes its start block at the end
    const Frame_Section before = s;
    const std::vector<std::string> b = Beam(s);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[3], " 1 4 2 1 /");
    EXPECT_EQ(b[4], "        30.000000 0.000000 /");
    const std::vector<std::string> d = Design(s);
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[1], "  3 18 0");
    // Class, moisture, circle code 4; per block d0, d0 / 2 in the place of d1, d6 as 0.
    const std::string block = " 30.000000 15.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";
    EXPECT_EQ(d[2], "    2 1 4" + block + block);
    EXPECT_EQ(d[3], " 31 81"); // the timber record follows
    // The record is as it was.
    EXPECT_EQ(s.start[6], before.start[6]);
    EXPECT_EQ(s.end[6], before.end[6]);
    EXPECT_EQ(s.end[0], 99);
    EXPECT_EQ(std::memcmp(&s.din, &before.din, sizeof s.din), 0);
    EXPECT_EQ(std::memcmp(&s.ec5, &before.ec5, sizeof s.ec5), 0);
    // The timber shape codes of the rectangle, T and I.
    const int codes[3] = {3, 7, 6};
    for (int shape = 0; shape < 3; ++shape) {
        Frame_Section t = Typified(0, shape, {{0, 30}, {1, 12}});
        EXPECT_EQ(Design(t)[2].substr(0, 9), "    1 1 " + std::to_string(codes[shape])) << shape;
    }
}

TEST_F(FrameBeams, TheEModulusOfTheCalculation) {
    Frame_Section steel = Ipe300();
    // The flag and E of line 3.
    const auto e_of = [&](const Frame_Section& s) {
        const std::string line = Beam(s)[2];
        return line.substr(0, line.find(' ', 3) + 1);
    };
    struct Case {
        std::initializer_list<int> kinds;
        const char* written;
    };
    // 210000 / 1.1 = 190909.0909 with DIN 18800 checks alone; with EC3 as well E stays.
    const Case cases[] = {{{}, " 0 210000.000000 "},
                          {{11}, " 0 190909.090909 "},
                          {{12}, " 0 190909.090909 "},
                          {{11, 211}, " 0 210000.000000 "},
                          {{12, 212}, " 0 210000.000000 "},
                          {{211}, " 0 210000.000000 "}};
    for (const Case& c : cases) {
        Verifications(c.kinds);
        EXPECT_EQ(e_of(steel), c.written) << c.written;
    }
    Verifications({11});
    steel.gamma_m_e = 0; // no factor
    EXPECT_EQ(e_of(steel), " 0 210000.000000 ");

    // C24 of the newer codes (E0,mean 11000 MN/m²) with a kind-221 check: the annex's gamma_M of
    // solid timber 1.3 gives 11000 / 1.3 = 8461.538462; glulam takes the glulam factor.
    Frame_Section c24 = Typified(0, 0, {{0, 20}, {1, 10}});
    c24.timber_generation = 2, c24.timber_kind = 0, c24.e_modulus = 11000;
    EC5_Record* nad = Get_NAD_EC5();
    const double solid = nad->gamma_m_solid, glulam = nad->gamma_m_glulam;
    nad->gamma_m_solid = 1.3, nad->gamma_m_glulam = 1.25;
    Verifications({221});
    EXPECT_EQ(e_of(c24), " 0 8461.538462 ");
    c24.timber_kind = 1; // Laubholz: solid timber too
    EXPECT_EQ(e_of(c24), " 0 8461.538462 ");
    c24.timber_kind = 3; // BSH: 11000 / 1.25
    EXPECT_EQ(e_of(c24), " 0 8800.000000 ");
    // Without timber checks the factor of the verification settings (here 1.2: 9166.666667).
    NchwGlobalSettings& settings = Nchw_Settings();
    const double persistent = settings.timber_gamma_m[0];
    settings.timber_gamma_m[0] = 1.2;
    Verifications({11});
    EXPECT_EQ(e_of(c24), " 0 9166.666667 ");
    settings.timber_gamma_m[0] = 0.9; // a factor not above 1 keeps E
    EXPECT_EQ(e_of(c24), " 0 11000.000000 ");
    settings.timber_gamma_m[0] = persistent;
    c24.timber_generation = 1; // the 1988 classes keep E
    Verifications({221});
    EXPECT_EQ(e_of(c24), " 0 11000.000000 ");
    nad->gamma_m_solid = solid, nad->gamma_m_glulam = glulam;
}

TEST_F(FrameBeams, TypifiedSteelShapes) {
    // d0..d8 = 1..9: each code names its dimensions by place.
    Frame_Section s = Typified(1, 0, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}});
    struct Case {
        int shape;
        std::vector<std::string> geometry;
    };
    const Case cases[] = {
        {0, {"        1.000000 2.000000 5.000000 4.000000 /", "        1 /"}},
        {1, {"        1.000000 2.000000 5.000000 4.000000 /"}},
        {2, {"        1.000000 2.000000 3.000000 5.000000 6.000000 4.000000 /"}},
        {3, {"        1.000000 2.000000 8.000000 4.000000 5.000000 6.000000 9.000000 7.000000 /"}},
        {4, {"        1.000000 2.000000 4.000000 5.000000 6.000000 7.000000 8.000000 /"}},
        {5, {"        5.000000 4.000000 2.000000 1.000000 7.000000 /"}},
        {6, {"        2.000000 1.000000 5.000000 4.000000 /"}},
        {7, {"        1.000000 4.000000 /"}},
        {8, {"        1.000000 4.000000 /"}},
        {9, {"        4.000000 /"}},
    };
    for (const Case& c : cases) {
        s.steel_shape = c.shape;
        const std::vector<std::string> b = Beam(s);
        ASSERT_EQ(b.size(), 4 + c.geometry.size()) << c.shape;
        EXPECT_EQ(b[3], " 2 " + std::to_string(c.shape + 1) + " 5 -1 /");
        for (size_t k = 0; k < c.geometry.size(); ++k) EXPECT_EQ(b[4 + k], c.geometry[k]) << c.shape;
    }
    // Haunched: the line once more with the end block (d0 at the end 10).
    s.steel_shape = 9, s.haunched = 1, s.end[3] = 10;
    const std::vector<std::string> b = Beam(s);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[5], "        10.000000 /");
    const std::vector<std::string> d = Design(s);
    EXPECT_EQ(d[1], "  3 18 0");
    EXPECT_EQ(d[2].substr(0, 11), "    5 9 1 1");
}

TEST_F(FrameBeams, SteelCheckIntegersAndBucklingLengths) {
    Frame_Section s = Ipe300();
    // Bit 1 (not bit 0), bits 3-6 = 15, bits 7-9 = 5; bit 12 with bit 14 and bit 15.
    s.steel_checks = 2 | 15 << 3 | 5 << 7 | 0x1000 | 0x4000 | 0x8000;
    s.buckling_in = 1, s.reference_in = 2, s.beta_in = 0.7;
    s.buckling_out = 1, s.reference_out = 3, s.beta_out = 2, s.length_out = 3.5;
    Set_Frame_Member_Lengths(6, 18, 6); // a chain of 18 m
    std::vector<std::string> d = Design(s);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[3], "  8 4   2 0 15 5 2 1 4 0");
    EXPECT_EQ(d[4], " 0.700000 18.000000 2.000000 3.500000");
    // Bits 3-6 not 15: the fourth integer is 0; bit 12 with bit 13: 1, bit 15 clear: 0.
    s.steel_checks = 1 | 4 << 3 | 7 << 7 | 0x1000 | 0x2000;
    s.reference_in = 1, s.buckling_out = 0;
    d = Design(s);
    EXPECT_EQ(d[3], "  8 4   1 0 4 0 1 0 4 0");
    EXPECT_EQ(d[4], " 0.700000 6.000000 0 0");
}

TEST_F(FrameBeams, SectionsEnteredAsValues) {
    Frame_Section s = Ipe300();
    s.section_source = 3;
    std::vector<std::string> b = Beam(s);
    ASSERT_EQ(b.size(), 4u); // shape code -1: no geometry lines
    EXPECT_EQ(b[3], " 2 -1 5 -1 /");
    EXPECT_EQ(Design(s)[1], "  1 6 0");
    EXPECT_EQ(Design(s)[2], "    5 53.800000 557.000000 557.000000 53.800000 557.000000 557.000000");
    s.material_kind = 3, s.e_modulus = 70000;
    b = Beam(s);
    EXPECT_EQ(b[3], " 4 -1 -1 -1 /");
    std::vector<std::string> d = Design(s);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1], "  0 7 0");
    EXPECT_EQ(d[2], "    70000.000000 53.800000 557.000000 557.000000 53.800000 557.000000 557.000000");
    EXPECT_EQ(d[3], "  0 0");
    s.section_source = 1; // other material has no typified shapes
    d = Design(s);
    EXPECT_EQ(d[1], "  0 0 0");
    EXPECT_EQ(d[2], "  0 0");
}

// The two blocks over the lines: counts, the line's and its points' numbers, the lengths; a
// buckling length over the chain of beams takes the chain's length.
TEST_F(FrameBeams, TheBlocksOverTheLines) {
    Model_Point* a = Point(0, 0, 0, 11);
    Model_Point* b = Point(3, 0, 0, 12);
    Model_Point* c = Point(3, 0, -4, 13);
    Model_Line* first = Line(a, b);
    Model_Line* second = Line(b, c);
    first->number = 21, second->number = 22;
    for (Model_Line* l : {first, second}) {
        *l->section = Ipe300();
        l->section->buckling_in = 1, l->section->reference_in = 2;
    }
    std::string beams = Written(Write_Beams_Header);
    ASSERT_EQ(beams.rfind("\nBEAMS\n2 /\n 21 11 12 0.000000 0.000000 0.000000 1.000000 /\n", 0), 0u) << beams;
    EXPECT_NE(beams.find("\n 22 12 13 0.000000 0.000000 0.000000 1.000000 /\n"), std::string::npos);
    // Not in a chain: the beam's own length (3 m, 4 m).
    std::string design = Written(Write_Beambem_Props);
    ASSERT_EQ(design.rfind("\nBEAMBEM_PROPS\n2\n21 11 12 1 0 0 0.000000 0.000000 3.000000\n", 0), 0u) << design;
    EXPECT_NE(design.find("\n 1.000000 3.000000 0 0\n22 12 13 1 0 0 0.000000 0.000000 4.000000\n"),
              std::string::npos);
    EXPECT_NE(design.find("\n 1.000000 4.000000 0 0\n"), std::string::npos);
    // In one chain (Stabzug): 3 + 4 = 7 m for both.
    Line_Group* chain = New_Group(3, 2);
    Add_Group_Item(chain, first, 0), Add_Group_Item(chain, second, 0);
    first->stabzug = second->stabzug = chain;
    design = Written(Write_Beambem_Props);
    const std::string seven = "\n 1.000000 7.000000 0 0\n";
    const size_t at = design.find(seven);
    ASSERT_NE(at, std::string::npos) << design;
    EXPECT_NE(design.find(seven, at + 1), std::string::npos);
    first->stabzug = second->stabzug = nullptr;
    Free_Group(chain);
}

class FrameSectionsFile : public FrameBeams {
  protected:
    qimptest::Work_Folder folder;
    void SetUp() override {
        FrameBeams::SetUp();
        folder.Enter();
    }
    void TearDown() override {
        folder.Leave();
        FrameBeams::TearDown();
    }
};

TEST_F(FrameSectionsFile, ImportedSectionsInTheBlocksAndTheFile) {
    QImport* box = Imported(1, "Kasten 'K1'", "NODES 2\n1 -10.0 -12.0\n2 10.0 -12.5\nLINES 1\n1 1 2 0.5\n");
    QImport* slab = Imported(2, "Platte", "POLYS 1\n3\n1 0 0 0\n2 10 0 0.5\n3 0 8 0\n2\n1 2 2 0\n2 4 2 0\n");
    QImport* open = Imported(1, "Offen", "NODES 1\n1 0 0\n");
    QImport* plain = Imported(2, "Ohne", "VALUES\n");
    ASSERT_EQ(Count_QImports(), 4);
    ASSERT_EQ(Write_Frame_Sections_File("FRAME"), 1);
    // Kind 1: nodes and lines; kind 2: the count 1 and two polygons; a missing LINES or POLYS
    // block writes -1. The apostrophe of a name becomes a backquote.
    EXPECT_EQ(Geo_Read_Text("FRAMWOLP.EIN"),
              "\n#Q000001\n 1 /\n 'Kasten `K1`             ' /\n"
              " 2 /\n 1 -10.000000 -12.000000 /\n 2 10.000000 -12.500000 /\n"
              " 1 /\n 1 1 2 0.500000 /\n"
              "\n#Q000002\n 2 /\n 'Platte                  ' /\n"
              " 1 /\n 3 /\n 1 0.000000 0.000000 0.000000 /\n 2 10.000000 0.000000 0.500000 /\n"
              " 3 0.000000 8.000000 0.000000 /\n 2 /\n 1 2.000000 2.000000 0.000000 /\n"
              " 2 4.000000 2.000000 0.000000 /\n"
              "\n#Q000003\n 1 /\n 'Offen                   ' /\n 1 /\n 1 0.000000 0.000000 /\n -1\n"
              "\n#Q000004\n 2 /\n 'Ohne                    ' /\n -1\n");

    // In BEAMS the kind when it fits the material (steel thin-walled, concrete thick-walled),
    // else 0 and no reference; BEAMBEM_PROPS names the section all the same.
    Frame_Section steel = Ipe300();
    steel.section_source = 2, steel.imported = box;
    std::vector<std::string> b = Beam(steel);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[3], " 2 99 5 -1 /");
    EXPECT_EQ(b[4], "        1 /");
    EXPECT_EQ(b[5], "        '#Q000001' /");
    EXPECT_EQ(Design(steel)[1], "  1 0 1");
    EXPECT_EQ(Design(steel)[2], "    5 \xAE#Q000001\xAF");
    steel.imported = slab;
    b = Beam(steel);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[4], "        0 /");
    EXPECT_EQ(Design(steel)[2], "    5 \xAE#Q000002\xAF");
    Frame_Section concrete = Typified(2, 0, {});
    concrete.section_source = 2, concrete.imported = slab, concrete.e_modulus = 30000, concrete.concrete_density = 2400;
    b = Beam(concrete);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[3], " 3 99 8 0 /");
    EXPECT_EQ(b[5], "        '#Q000002' /");
    EXPECT_EQ(Design(concrete)[1], "  1 2 1");
    EXPECT_EQ(Design(concrete)[2], "    8 2400.000000 30000.000000 \xAE#Q000002\xAF");
    Frame_Section timber = Typified(0, 0, {});
    timber.section_source = 2, timber.imported = box, timber.timber_class = 4, timber.moisture = 2;
    EXPECT_EQ(Beam(timber)[4], "        0 /");
    EXPECT_EQ(Design(timber)[1], "  2 6 1");
    EXPECT_EQ(Design(timber)[2].substr(0, 8), "    4 2 ");
    EXPECT_EQ(Design(timber)[2].substr(Design(timber)[2].size() - 10), "\xAE#Q000001\xAF");
    Frame_Section other = Typified(3, 0, {});
    other.section_source = 2, other.imported = plain, other.e_modulus = 1000;
    EXPECT_EQ(Beam(other)[4], "        2 /"); // other material takes either kind
    EXPECT_EQ(Design(other)[2], "    1000.000000 \xAE#Q000004\xAF");
    (void)open;
}

TEST_F(FrameSectionsFile, ADamagedTextOrAFileThatCannotBeMadeLeaveNone) {
    Geo_Write_Text("FRAMWOLP.EIN", "old");
    Imported(2, "Kurz", "POLYS 1\n3\n1 0 0 0\n2 10 0 0\n"); // a vertex and a polygon short
    EXPECT_EQ(Write_Frame_Sections_File("FRAM"), 0);
    EXPECT_FALSE(std::filesystem::exists("FRAMWOLP.EIN"));
    EXPECT_NE(Log().find("#Q000001 ist unvollst"), std::string::npos) << Log();
    Free_All_QImports();
    Imported(1, "Kaputt", "NODES 2\n1 0 0\nx y z\n");
    EXPECT_EQ(Write_Frame_Sections_File("FRAM"), 0);
    EXPECT_FALSE(std::filesystem::exists("FRAMWOLP.EIN"));
    Free_All_QImports();
    Imported(2, "Negativ", "POLYS -3\n"); // a negative count is damage, not a missing block
    EXPECT_EQ(Write_Frame_Sections_File("FRAM"), 0);
    EXPECT_FALSE(std::filesystem::exists("FRAMWOLP.EIN"));
    Free_All_QImports();
    // Without sections the file is empty.
    EXPECT_EQ(Write_Frame_Sections_File("FRAM"), 1);
    EXPECT_EQ(Geo_Read_Text("FRAMWOLP.EIN"), "");
    // A folder in its place: the open fails with the box.
    std::filesystem::remove("FRAMWOLP.EIN");
    std::filesystem::create_directory("FRAMWOLP.EIN");
    EXPECT_EQ(Write_Frame_Sections_File("FRAM"), 0);
    EXPECT_NE(Log().find("Die Querschnittsdatei kann | nicht erzeugt werden!"), std::string::npos) << Log();
    // A full disk.
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::remove("FRAMWOLP.EIN");
        std::filesystem::create_symlink("/dev/full", "FULLWOLP.EIN");
        Imported(2, "Platte", "POLYS 0\n1\n1 0 0 0\n");
        EXPECT_EQ(Write_Frame_Sections_File("FULL"), 0);
        EXPECT_FALSE(std::filesystem::is_symlink("FULLWOLP.EIN"));
    }
}

} // namespace
