// General data: decoding of "ALLG", element-type selection, iteration controls, record layout,
// the reader on a system data file as the mesh generator writes it, and the switch blocks.
#include "fe_test_util.h"

#include "febahp.h"
#include "feop.h"
#include "fevor.h"
#include "sm4m.h"

#include <vemolib.h>

#include <units/units.h>

#include <cstring>
#include <regex>
#include <string>

namespace {

TEST(GeneralData, NitCode) {
    struct Case {
        int32_t code, pass;
        int32_t result_mode, nit, pass_out, cst;
        const char* keywords;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, "LFTXSUMVLAST"},
        {1105, 0, 1, 5, 1, 0, "LFT1SMV1LST1"}, // cracked state, first pass
        {1105, 2, 1, 5, 2, 1, "LFTXSUMVLAST"}, // second pass keeps its pass code and CST
        {100, 2, 0, 1, 2, 1, "LFTXSUMVLAST"},  // second pass without a count: one iteration
        {100, 0, 0, 0, 1, 0, "LFTYSUMYLABI"},
        {1100, 2, 1, 1, 2, 1, "LFTXSUMVLAST"},
        {20, 0, 0, 20, 0, 0, "LFTXSUMVLAST"},   // as written for an iterative calculation kind
        {1020, 0, 0, 20, 0, 0, "LFTXSUMVLAST"}, // load collectives of an iterative kind
        {1000, 0, 0, 0, 0, 0, "LFTXSUMVLAST"},  // load collectives, linear
        {1020, 2, 1, 20, 2, 1, "LFTXSUMVLAST"},
        {1120, 0, 1, 20, 1, 0, "LFT1SMV1LST1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.pass);
        Fe_Nit n = Fe_Decode_Nit(c.code, c.pass);
        // NIT code 100 in the second pass: one iteration in result mode 1.
        int32_t want_mode = (c.code == 100 && c.pass == 2) ? 1 : c.result_mode;
        EXPECT_EQ(n.result_mode, want_mode);
        EXPECT_EQ(n.nit_value, c.nit);
        EXPECT_EQ(n.pass_code, c.pass_out);
        EXPECT_EQ(n.cst_switch, c.cst);
        EXPECT_STREQ(n.keywords, c.keywords);
    }
}

TEST(GeneralData, ElementTypeSelection) {
    struct Case {
        const char* what;
        int32_t ndof, cst;
        bool found;
        int32_t xeltyp;
        int32_t type;
        int32_t F[7], K[7];
        double D[7];
        const char* formulation;
        int32_t cst_count, drilling;
    } cases[] = {
        {"plate",
         3,
         0,
         false,
         0,
         1,
         {0, 1, 2, 3, -1, -1, -1},
         {0, 1, 2, 3, -1, -1, -1},
         {},
         "FF   ",
         0,
         1},
        {"wall",
         2,
         0,
         false,
         0,
         3,
         {0, 1, 2, -1, -1, -1, -1},
         {0, 1, 2, -1, -1, -1, -1},
         {},
         "FF   ",
         0,
         1},
        {"shell plate CST",
         6,
         1,
         true,
         1,
         5,
         {0, -1, -1, 3, 4, 5, -1},
         {0, 1, 2, 3, 4, 5, -1},
         {0, 1e-8, 1e-8, 0, 0, 0, 1e-8},
         "CST  ",
         0,
         1},
        {"shell plate",
         6,
         0,
         true,
         1,
         5,
         {0, -1, -1, 3, 4, 5, -1},
         {0, -1, -1, 3, 4, 5, -1},
         {},
         "FF   ",
         0,
         1},
        {"shell wall CST",
         6,
         1,
         true,
         3,
         5,
         {0, 1, -1, 3, -1, -1, 6},
         {0, 1, 2, 3, 4, -1, 6},
         {0, 0, 1e-8, 0, 0, 1e-8, 0},
         "CST  ",
         0,
         1},
        {"shell wall",
         6,
         0,
         true,
         3,
         5,
         {0, 1, -1, 3, -1, 5, -1},
         {0, 1, -1, 3, -1, 5, -1},
         {},
         "FF   ",
         0,
         0},
        {"shell other",
         6,
         1,
         true,
         7,
         5,
         {0, 1, 2, 3, 4, 5, 6},
         {0, 1, 2, 3, 4, 5, 6},
         {},
         "CST  ",
         1,
         1},
        {"shell no block",
         6,
         1,
         false,
         0,
         5,
         {0, 1, 2, 3, 4, 5, 6},
         {0, 1, 2, 3, 4, 5, 6},
         {},
         "CST  ",
         1,
         1},
        {"shell no block no CST",
         6,
         0,
         false,
         0,
         5,
         {0, 1, 2, 3, 4, 5, 6},
         {0, 1, 2, 3, 4, 5, 6},
         {},
         "FF   ",
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fe_General g;
        g.ndof = c.ndof;
        g.cst_switch = c.cst;
        for (int k = 7; k <= 12; ++k)
            g.F[k] = k <= 8 ? k - 4 : k - 8;
        Fe_Select_Element_Type(g, c.found, c.xeltyp);
        EXPECT_EQ(g.eltype, c.type);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(g.F[k], c.F[k]) << "F" << k;
            EXPECT_EQ(g.K[k], c.K[k]) << "K" << k;
            EXPECT_FLOAT_EQ(static_cast<float>(g.D[k]), static_cast<float>(c.D[k])) << "D" << k;
        }
        // The constant-strain formulation of the plate and of the other codes marks F(12).
        bool f12 = c.cst && c.found && c.xeltyp != 3;
        EXPECT_EQ(g.F[12], f12 ? 5 : 4);
        EXPECT_STREQ(g.formulation, c.formulation);
        EXPECT_EQ(g.cst_count, c.cst_count);
        EXPECT_EQ(g.drilling, c.drilling);
        EXPECT_EQ(g.max_iter, 20);
        // The selection reaches the element library's own settings.
        EXPECT_EQ(std::string(MEMBRANE_TYPE, 5), std::string(c.formulation));
        EXPECT_EQ(ALPHA_B, c.drilling ? 1.5 : 0.0);
    }
    // Freedom kinds for the convergence test.
    Fe_General g;
    g.ndof = 6;
    Fe_Select_Element_Type(g, false, 0);
    EXPECT_EQ(std::vector<int32_t>(g.G + 1, g.G + 7), (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
    g.ndof = 3;
    Fe_Select_Element_Type(g, false, 0);
    EXPECT_EQ(std::vector<int32_t>(g.G + 1, g.G + 4), (std::vector<int32_t>{1, 2, 2}));
}

TEST(GeneralData, SurfaceStructureOfTheCrackedStateSections) {
    // A plate component in a shell system ("XELTYP" 1) has plate sections, with and without
    // the constant-strain switch of the second pass; every other system keeps its element type
    // code.
    struct Case {
        int32_t ndof;
        bool found;
        int32_t xeltyp, cst, structure;
    } cases[] = {
        {3, false, 0, 1, 1}, {2, false, 0, 1, 3}, {6, false, 0, 1, 5}, {6, true, 1, 1, 1},
        {6, true, 1, 0, 1},  {6, true, 3, 1, 5},  {6, true, 7, 1, 5},
    };
    for (const Case& c : cases) {
        Fe_General g;
        g.ndof = c.ndof;
        g.cst_switch = c.cst;
        Fe_Select_Element_Type(g, c.found, c.xeltyp);
        EXPECT_EQ(Fe_Surface_Structure(g), c.structure) << c.ndof << " " << c.xeltyp << " " << c.cst;
    }
}

TEST(GeneralData, IterationControls) {
    struct Case {
        const char* what;
        int32_t nit, pass;
        Fe_Iter_Input in;
        int32_t min, max;
        double l2, l1, tol1;
    } cases[] = {
        {"no iteration", 0, 0, {}, 1, 20, 3.0, 5.0, 0.002},
        {"first pass without $ITER", 5, 1, {}, 2, 20, 3.0, 5.0, 0.002},
        {"$ITER", 5, 1, {true, 4, 0.01, 0.05}, 2, 4, 3.0, 5.0, 0.01},
        {"$ITER count 0", 5, 1, {true, 0, 0.01, 0.05}, 2, 4, 3.0, 5.0, 0.01},
        {"second pass $XITER both",
         1,
         2,
         {false, 0, 0, 0, true, 3, 12, 0.5, 7.0, 0.3},
         13,
         26,
         1.0,
         7.0,
         0.002},
        // Without a minimum in the record the cracked-state module returns its ramp of 3.
        {"second pass $XITER limits",
         1,
         2,
         {false, 0, 0, 0, true, 1, 12, 4.0, 6.0, 0.3},
         4,
         20,
         4.0,
         6.0,
         0.002},
        {"second pass $XITER count 0",
         1,
         2,
         {false, 0, 0, 0, true, 2, 0, 0, 0, 0.3},
         2,
         20,
         3.0,
         5.0,
         0.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fe_General g;
        g.nit_value = c.nit;
        g.pass_code = c.pass;
        Fe_Iteration_Controls(g, c.in);
        EXPECT_EQ(g.min_iter, c.min);
        EXPECT_EQ(g.max_iter, c.max);
        EXPECT_DOUBLE_EQ(g.limit_l2, c.l2);
        EXPECT_DOUBLE_EQ(g.limit_l1, c.l1);
        EXPECT_DOUBLE_EQ(g.tol[0], c.tol1);
    }
}

TEST(GeneralData, AreaRule) {
    struct Case {
        int64_t start, length;
        int kind;
        int64_t next;
    } cases[] = {
        {1, 1, 1, 4}, // one real (bytes 0..7): the next integer index keeps a gap word
        {5, 10, 1, 30}, {1, 3, 2, 3}, // three integers (bytes 0..11): next real starts at byte 16
        {2, 3, 2, 4}, // integers 2..4 end at byte 15: the rule leaves one real of slack
        {7, 5, 3, 12},  {7, 5, 4, 12},
        {9, 0, 1, 18}, // length 0 converts a real index to an integer index
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fe_Area_Rule(c.start, c.length, c.kind), c.next)
            << c.start << "," << c.length << "," << c.kind;
}

TEST(GeneralData, ElementRecordLength) {
    // Shell record starting at integer index 1: 56 integers (bytes 0..223), the reals from
    // byte 232 (real index 30), 137 reals up to byte 1327; the next integer index is 334, so
    // the record takes 333 words, rounded to 334 for an even count.
    Fe_Record_Layout shell = Fe_Record_Lengths(6, 0);
    EXPECT_EQ(Fe_Record_Length(shell, 1), 334);
    EXPECT_EQ(Fe_Record_Length(shell, 2), 332);
    // Every record of a block holds its sub-arrays: integers and reals fit into U words from
    // its start, for both parities of the start and every layout.
    for (int32_t ndof : {2, 3, 6})
        for (int32_t nl : {0, 1})
            for (int32_t e : {1, 2, 101, 1000}) {
                Fe_Record_Layout r = Fe_Record_Lengths(ndof, nl);
                int32_t u = Fe_Record_Length(r, e);
                EXPECT_EQ(u % 2, 0);
                int64_t ints = r.ind0 + r.inda + r.kefg + r.lm;
                int64_t reals = r.koor + r.mpar + r.dick + r.w1 + r.w2 + r.closing + r.w3 + r.w4 +
                                r.axes + r.w5 + r.frot + r.ind2;
                for (int k = 0; k < 3; ++k) {
                    int64_t s = e + int64_t(k) * u;
                    int64_t real0 = Fe_Area_Rule(s + ints - r.lm, r.lm, 2);
                    EXPECT_GE(8 * (real0 - 1), 4 * (s - 1 + ints)); // reals behind the integers
                    EXPECT_LE(8 * (real0 - 1 + reals), 4 * (s - 1 + u)); // inside the record
                }
            }
    // Work area 3 follows the node-level switch.
    EXPECT_EQ(Fe_Record_Lengths(2, 1).w3, 36);
    EXPECT_EQ(Fe_Record_Lengths(2, 0).w3, 8);
    EXPECT_EQ(Fe_Record_Lengths(3, 1).w3, 10);
}

// The reader on system data in the component folder.
struct Reader : fetest::Component_Folder {
    std::string fixture = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    void open_data(const std::string& text) {
        fetest::spit(dir + "/ABCDXXUV.000", text);
        units::Open_Spec s;
        s.file = "ABCDXXUV.000";
        s.status = units::Status::Old;
        ASSERT_EQ(units::Open(5, s), units::Ok);
    }
    void SetUp() override {
        Component_Folder::SetUp();
        static char a0[] = "uvaldy3d", a1[] = "ABCDXXUV.000";
        static char* argv[] = {a0, a1, nullptr};
        Vemo_Set_Args(2, argv);
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
    }
    void TearDown() override {
        units::Close(5);
        Fe_Memory_Release();
        Component_Folder::TearDown();
    }
};

TEST_F(Reader, GeneralDataOfTheMeshGenerator) {
    open_data(fixture);
    FEVOR();
    const Fe_General& g = FE_GEN;
    EXPECT_EQ(g.npos, 1);
    EXPECT_EQ(g.nkoor, 4);
    EXPECT_EQ(g.ndof, 6);
    EXPECT_EQ(g.nknot, 4);
    EXPECT_EQ(g.neq, 24);
    EXPECT_EQ(g.ndim, 3);
    EXPECT_EQ(g.nefg, 10);
    EXPECT_EQ(g.switch8, 1); // forced unless plate
    EXPECT_EQ(g.nit_value, 0);
    EXPECT_EQ(g.pass_code, 0);
    EXPECT_STREQ(g.kw_last, "LAST");
    // XELTYP 1: a plate in the shell system; without the CST switch freedoms 1, 2, 6 are off.
    EXPECT_EQ(g.eltype, 5);
    EXPECT_EQ(g.F[1], -1);
    EXPECT_EQ(g.K[6], -1);
    EXPECT_EQ(g.F[3], 3);
    EXPECT_DOUBLE_EQ(g.xyztol, 0.02);
    EXPECT_EQ(g.nele, 1);      // "$ELE"
    EXPECT_EQ(g.lrand, 7 * 6); // four vertices and three terminators
    EXPECT_EQ(g.lpsum, 600);
    EXPECT_EQ(g.nblocks, 1);
    EXPECT_EQ(g.rec_per_block, 1);
    EXPECT_EQ(g.nefg_systems, 0);
    EXPECT_EQ(g.lefg, 1);
    // Drawing list: first vertex and the terminators.
    EXPECT_EQ(FE_I[g.irand], 1);
    EXPECT_EQ(FE_I[g.irand + 2], 1);
    EXPECT_FLOAT_EQ(Fe_Int_As_Float(g.irand + 6 + 3), 4.0f);
    EXPECT_EQ(FE_I[g.irand + 4 * 6], -1);
    EXPECT_EQ(FE_I[g.irand + 4 * 6 + 1], 0);
    EXPECT_EQ(FE_I[g.irand + 6 * 6], -100);
    // Areas follow each other inside the work array.
    EXPECT_LT(g.knot, g.iexk);
    EXPECT_EQ(g.konn, g.iexk + g.nkoor);
    EXPECT_LE(8 * int64_t(g.db_end - 1), 8 * int64_t(FE_MEM.last));
}

TEST_F(Reader, SwitchVariantsOfTheGeneralData) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        void (*check)(const Fe_General&);
    } cases[] = {
        {"position sums", "\nSUMV\n 1 0.0 0.0 -10.0", "\nSUMV\n 300 0.0 0.0 1.0",
         [](const Fe_General& g) { EXPECT_EQ(g.lpsum, 900); }},
        {"NSUM 50", "(\n +0 +1 +4 +6) +1", "$1     50",
         [](const Fe_General& g) { EXPECT_EQ(g.lpsum, 600); }},
        {"NSUM 200", "(\n +0 +1 +4 +6) +1", "$1    200",
         [](const Fe_General& g) { EXPECT_EQ(g.lpsum, 1200); }},
        {"no XYZTOL value", "XYZTOL\n.*\n", "XYZTOL\n -1.0\n",
         [](const Fe_General& g) { EXPECT_DOUBLE_EQ(g.xyztol, 0.02); }},
        {"XYZTOL", "XYZTOL\n.*\n", "XYZTOL\n 0.50000E-02\n",
         [](const Fe_General& g) { EXPECT_DOUBLE_EQ(g.xyztol, 0.005); }},
        {"dynamics", "\n( +0 +1 +4 +6 +1 +0 +0 +0) +0 +0 +0", "\n$1      1      0      0",
         [](const Fe_General& g) {
             EXPECT_EQ(g.dynamics, 1);
             EXPECT_EQ(g.nev, 1);
             EXPECT_EQ(g.niv, 2);
         }},
        {"cracked state with load stepping", "\n +0( +1 +4 +6 +1 +0 +0 +0) +0",
         "\n   1105$1    201",
         [](const Fe_General& g) {
             EXPECT_EQ(g.nit_value, 5);
             EXPECT_EQ(g.cracked_options, 2);
             EXPECT_EQ(g.dynamics, 1);
             EXPECT_STREQ(g.kw_sumv, "SMV1");
             EXPECT_EQ(g.min_iter, 2);
         }},
        {"test flags", "\nSCHLUSS", "\nDUMP\n 2 0 0\n 80 90 5\n -1 /\nSCHLUSS",
         [](const Fe_General& g) {
             EXPECT_EQ(g.test_flags[2], 1);
             EXPECT_EQ(g.test_flags[80], 1);
             EXPECT_EQ(g.test_flags[85 - 1], 0);
             EXPECT_EQ(g.test_flags[3], 0);
         }},
        {"local systems", "\nFEST\n",
         "\nEFG-Systeme\n      2\n  1.0 0.0 0.0 0.0 1.0 0.0 0.0 0.0 1.0\n      3\n  1.0 0.0 0.0 "
         "0.0 1.0 0.0 0.0 0.0 1.0\n   -1 /\nFEST\n",
         [](const Fe_General& g) {
             EXPECT_EQ(g.nefg_systems, 2);
             EXPECT_EQ(g.lefg, 21);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = std::regex_replace(fixture, std::regex(c.from), c.to,
                                              std::regex_constants::format_first_only);
        ASSERT_NE(text, fixture);
        open_data(text);
        FEVOR();
        c.check(FE_GEN);
        units::Close(5);
    }
}

TEST_F(Reader, SwitchBlocks) {
    struct Case {
        const char* what;
        const char* block;
        void (*check)(const Fe_Input&);
    } cases[] = {
        {"$DRP single and empty ranges", "$DRP\n 5 0 0\n 10 5 1\n 20 26 3\n 0 0 0\n-1 /\n",
         [](const Fe_Input& in) {
             for (int i : {5, 20, 23, 26})
                 EXPECT_EQ(in.drp[i], 0) << i;
             for (int i : {4, 6, 10, 21, 27})
                 EXPECT_EQ(in.drp[i], 1) << i;
         }},
        {"$DRP beyond the table", "$DRP\n 9999 10005 1\n-1 /\n",
         [](const Fe_Input& in) {
             EXPECT_EQ(in.drp[10000], 0);
             EXPECT_EQ(in.drp[9998], 1);
         }},
        {"$STE type 3", "$STE\n    3 1.0 2.0 3.0 4.0 5.0\n-1 /\n",
         [](const Fe_Input& in) {
             EXPECT_FLOAT_EQ(in.ste[4 * 20], 5.0f);
             EXPECT_FLOAT_EQ(in.ste[0], 1.0f);
             EXPECT_EQ(in.ste_last_type, 3);
         }},
        {"$STE rows by columns",
         "$STE\n    1 -0.10000E+11 -0.10000E+11  0.10000E+11  0.10000E+11  0.25000E+05\n"
         "    1 1.0 2.0 3.0 4.0 6.0\n-1 /\n",
         [](const Fe_Input& in) {
             EXPECT_FLOAT_EQ(in.ste[4 * 20], 25000.0f);
             EXPECT_FLOAT_EQ(in.ste[4 * 20 + 1], 6.0f);
             EXPECT_FLOAT_EQ(in.ste[1 * 20 + 1], 2.0f);
             EXPECT_EQ(in.ste_rows, 2);
         }},
        {"$STE soil layers end the block",
         "$STE\n    1 0.0 0.0 0.0 0.0 9.0\n    2\n    2\n    1 2.0 3.0 4.0\n    2 5.0 6.0 7.0\n"
         "    4 1.0 1.0 1.0 1.0 1.0\n-1 /\n",
         [](const Fe_Input& in) {
             EXPECT_FLOAT_EQ(in.ste[4 * 20], 1.0f); // whatever row 1 held
             EXPECT_EQ(in.ste_last_type, 2);
             EXPECT_EQ(in.soil_count, 2);
             EXPECT_FLOAT_EQ(in.soil_values[1][2], 7.0f);
         }},
        {"EXTPOS", "EXTPOS\n 3\n 7\n 9\n 12\n",
         [](const Fe_Input& in) {
             EXPECT_EQ(in.extpos[1], 7);
             EXPECT_EQ(in.extpos[3], 12);
             EXPECT_EQ(in.extpos[4], 4);
         }},
        {"EXTPOS read error keeps what was read", "EXTPOS\n 3\n 7\n x\n",
         [](const Fe_Input& in) {
             EXPECT_EQ(in.extpos[1], 7);
             EXPECT_EQ(in.extpos[2], 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_data(std::string("HEAD\n") + c.block + "SCHLUSS\n");
        Feop_Read_Ste();
        Feop_Read_Drp();
        Feop_Read_Extpos();
        c.check(FE_INP);
        units::Close(5);
        FE_INP.ste_last_type = 0;
        FE_INP.ste_rows = 0;
        std::fill(std::begin(FE_INP.ste), std::end(FE_INP.ste), 0.0f);
    }
    // More than 10000 external numbers: only 10000 are read.
    std::string big = "EXTPOS\n 10002\n";
    for (int k = 1; k <= 10002; ++k)
        big += " " + std::to_string(20000 + k) + "\n";
    open_data(big + "SCHLUSS\n");
    Feop_Read_Extpos();
    EXPECT_EQ(FE_INP.extpos[10000], 30000);
}

} // namespace

namespace {

// Node offsets of eccentric connections: two nodes and one beam (S = 2 + 2).
struct Offsets : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        FE_EXZA = Fe_Exza{};
        FE_EXZA.area = 101;
        FE_EXZA.ndim = 3;
        FE_EXZA.nknot = 2;
        FE_EXZA.beams = 1;
        FE_EXZA.nelem = 5;
        FE_EXZA.count = 4;
    }
    void TearDown() override {
        units::Close(5);
        FE_EXZA = Fe_Exza{};
        Fe_Memory_Release();
        Component_Folder::TearDown();
    }
    void read(const std::string& records) {
        fetest::spit(dir + "/X.000", "EXZA\n" + records);
        units::Open_Spec s;
        s.file = "X.000";
        s.status = units::Status::Old;
        ASSERT_EQ(units::Open(5, s), units::Ok);
        std::string title;
        units::Read_Line(5, title);
        FEBAHP_READ_EXZA();
    }
};

TEST_F(Offsets, RecordsRangesAndBuffers) {
    // Last node 0 sets the first only; step 0 acts as 1; entries beyond S are ignored.
    FE_R[101 + 4 * 3] = 7.0; // the value behind the area
    read(" 2 0 0 0.1 0.2 0.3\n 3 9 0 0.0 0.0 -0.5\n 1 0 1 0.0 0.0 0.0\n -1 /\n");
    int32_t both[2] = {0, 1}, n2 = 2, first[1] = {0}, n1 = 1, none = 0;
    EXPECT_EQ(EXZA_NODE_OFFSETS(both, &n2), 1);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[3], 0.1);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[5], 0.3);
    EXPECT_EQ(EXZA_NODE_OFFSETS(first, &n1), 0); // node 0 has no offset
    EXPECT_EQ(EXZA_NODE_OFFSETS(both, &none), 0);
    // The beam is the last element (5): its end entries are 3 and 4.
    int32_t beam = 5, other = 4;
    EXPECT_EQ(EXZA_BEAM_OFFSETS(&beam), 1);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[2], -0.5);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[5], -0.5);
    EXPECT_EQ(EXZA_BEAM_OFFSETS(&other), 0);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[2], 0.0); // cleared also when nothing is copied
    // The entry behind the area stayed untouched.
    EXPECT_DOUBLE_EQ(FE_R[101 + 4 * 3], 7.0);
}

TEST_F(Offsets, ReversedRangeIsSkipped) {
    read(" 2 1 1 1.0 1.0 1.0\n 1 2 1 0.5 0.0 0.0\n 0 0 0\n");
    int32_t nodes[2] = {0, 1}, n = 2;
    EXPECT_EQ(EXZA_NODE_OFFSETS(nodes, &n), 1);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[0], 0.5);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[3], 0.5);
    EXPECT_DOUBLE_EQ(FE_EXZA.buffer[4], 0.0);
}

} // namespace
