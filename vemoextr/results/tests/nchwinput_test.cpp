// Reading of the calculation input: the example component's load model and #NACHWEISE block,
// running indices and type words of small inputs, broken inputs with their messages, replace
// and append mode, and the rows that name imperfections or carry factors that are no numbers.
#include "vemoextr/results/nchwinput.h"

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Writing leaves the position at the end of the file, so it has to be rewound before the reader
// finds anything. The caller closes the stream, and the temporary file disappears with that.
FILE* text(const std::string& s) {
    FILE* f = std::tmpfile();
    std::fputs(s.c_str(), f);
    std::rewind(f);
    return f;
}

// These tests read input and never evaluate, so the descriptor needs a function but no values.
int get_stub(int, int, void*, Value_Matrix*) { return 0; }
Result_Descriptor series_descriptor{18, get_stub, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr};
// The position in this list is also the index into object_flags: object 3 is entry 0, object 5
// entry 1, object 9 entry 2.
const int objects[] = {3, 5, 9};
Kind_Parameter_Record series_kind{0, nullptr, 3, objects, nullptr, &series_descriptor,
                                  nullptr, nullptr, 0, nullptr};
// Kind 31 is the one known here. The kind 7 used further down has no record, so its verification
// can pass only by being rejected.
Kind_Parameter_Record* kind_of(int id) { return id == 31 ? &series_kind : nullptr; }

// Messages go to a log file of the test's own, named through the environment variable VEMO_LOG,
// and are read back as text. The model and the set belong to the fixture and are released in
// TearDown.
struct Reading : ::testing::Test {
    std::string log;
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    void SetUp() override {
        char t[] = "/tmp/nwinXXXXXX";
        // mkstemp creates the file and opens it; just the unique name is wanted, so the descriptor
        // is closed at once.
        const int fd = mkstemp(t);
        if (fd >= 0) close(fd);
        log = t;
        setenv("VEMO_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        // The set goes before the model, because the rows of its collectives point at load cases
        // the model owns.
        Free_Nachweisset_Nwdata(&set);
        Free_Lastmodell(model);
        unsetenv("VEMO_LOG");
        std::remove(log.c_str());
    }
    std::string messages() const {
        std::ifstream f(log);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The load model is read first, since the rows of the verifications refer to its load cases by
    // number. If that fails, the block is not read and set stays as it was. flags and accept pass
    // through unchanged; 0 replaces the set.
    int read_all(const std::string& input, int flags = 0, Nachweis_Accept_Callback accept = nullptr) {
        FILE* f = text(input);
        int ok = Read_Loadcase_Keywords(f, &model);
        if (ok) ok = Read_Nachweise_Block(f, model, &set, kind_of, nullptr, nullptr, 0, flags,
                                          accept, nullptr);
        std::fclose(f);
        return ok;
    }
};

std::string example() {
    std::ifstream f(std::string(SUITE_TEST_DATA) + "/../../../examples/nwquad/NWQDXXUV.EIN",
                    std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(Reading, TheExampleGivesItsRecordsTypeWordsAndRunningIndices) {
    ASSERT_EQ(read_all(example()), 1) << messages();
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model), 2);
    Einwirkung* g = Lastmodell_Get_Einwirkung(model, 0);
    Einwirkung* q = Lastmodell_Get_Einwirkung(model, 1);
    EXPECT_EQ(g->header.type, 0);
    EXPECT_EQ(g->category, 1);
    EXPECT_EQ(q->header.type, 1);
    EXPECT_EQ(q->category, 2);
    Lastfall* lc2 = Lastmodell_Find_Lastfall(model, 2);
    ASSERT_NE(lc2, nullptr);
    EXPECT_EQ(lc2->action, q);
    EXPECT_EQ(lc2->header.flags, 2);
    ASSERT_EQ(Nachweisset_Get_Count(set), 1);
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    EXPECT_EQ(v->header.type, 7 | NCHW_HAS_GROUPS);
    EXPECT_EQ(v->header.flags, 1);
    EXPECT_EQ(Nachweis_Get_Kind(v), 31);
    ASSERT_EQ(Nachweis_Get_Extremierung_Count(v), 2);
    Extremierung* e1 = Nachweis_Get_Extremierung(v, 0);
    EXPECT_EQ(e1->header.type, 1);
    EXPECT_EQ(e1->header.flags, 1);
    // The second row is the one with distinct factors, so a wrong order would show.
    ExtremierungRow* row = Extremierung_Get_Row(e1, 1);
    // File order psi dom, psi sub, gamma sup, gamma inf; handed over reversed.
    EXPECT_EQ(row->f1, 0.0);
    EXPECT_EQ(row->f2, 1.5);
    // The reader takes factors in single precision; 0.7f widened to double differs from 0.7, hence
    // the cast in the expected value. 1.5 and 1.0 are exact either way.
    EXPECT_EQ(row->f3, double(0.7f));
    EXPECT_EQ(row->f4, 1.0);
    Extremierung* e2 = Nachweis_Get_Extremierung(v, 1);
    EXPECT_EQ(e2->header.flags, 2);
    // An extremisation made of sub-extremisations has no rows of its own. Its two subs are indexed
    // from 1000001, separately from the collectives, which start at the same number below.
    ASSERT_EQ(Extremierung_Get_Unter_Count(e2), 2);
    EXPECT_EQ(Extremierung_Get_Unter(e2, 0)->header.flags, 1000001);
    EXPECT_EQ(Extremierung_Get_Unter(e2, 1)->header.flags, 1000002);
    EXPECT_EQ(Extremierung_Get_Row_Count(e2), 0);
    ASSERT_EQ(Nachweis_Get_Lastkollektiv_Count(v), 2);
    EXPECT_EQ(Nachweis_Get_Lastkollektiv(v, 0)->header.flags, 1000001);
    EXPECT_EQ(Nachweis_Get_Lastkollektiv(v, 1)->header.flags, 1000002);
    EXPECT_EQ(Nachweis_Get_Lastkollektiv(v, 0)->header.type, 2);
    ASSERT_EQ(Nachweis_Get_LkGruppe_Count(v), 1);
    Lastkollektivgruppe* gr = Nachweis_Get_LkGruppe(v, 0);
    // The group continues the count of the two collectives: 1000001, 1000002, then 1000003.
    EXPECT_EQ(gr->header.flags, 1000003);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(gr), 3);
    EXPECT_EQ(gr->owner, v);
}

const char* kModel = "EINWIRK\n 2 /\n 1 0 0 1 'G' /\n 2 1 0 2 'Q' /\n"
                     "LOADCASES\n 4 /\n 1 0 1 0 'a' 0 /\n 2 0 0 0 'ohne' 0 /\n"
                     " 3 0 -1 0 'weg' 0 /\n 4 0 2 1 'b' 0 /\n"
                     "ADDLOADS\n 1 /\n 5 0 2 1 'c' 0 /\n";

// Traced through kModel: load case 1 gets index 1; load case 2 belongs to action 0, is not kept
// but uses up index 2; load case 3 with action -1 uses none; load case 4 gets 3, and load case 5
// from ADDLOADS goes on with 4.
TEST_F(Reading, LoadCaseIndicesCountActionZeroButNotMinusOneAndContinueInAddloads) {
    ASSERT_EQ(read_all(kModel), 1) << messages();
    EXPECT_EQ(Lastmodell_Find_Lastfall(model, 1)->header.flags, 1);
    EXPECT_EQ(Lastmodell_Find_Lastfall(model, 2), nullptr);
    EXPECT_EQ(Lastmodell_Find_Lastfall(model, 3), nullptr);
    EXPECT_EQ(Lastmodell_Find_Lastfall(model, 4)->header.flags, 3);
    EXPECT_EQ(Lastmodell_Find_Lastfall(model, 5)->header.flags, 4);
    EXPECT_EQ(Nachweisset_Get_Count(set), 0) << "no block: an empty set";
}

TEST_F(Reading, FoldersAreNamedByTheirPositionAndKnowTheirEnclosingFolder) {
    // The last number of a folder line names the enclosing folder, and that of a load case line
    // its folder. Load case 2 therefore lies in folder 2, which lies in folder 1; the 7 of folder
    // 1 returns as its attribute.
    const std::string in = std::string("EINWIRK\n 1 /\n 1 1 0 1 'Q' /\n") +
                           "LOADBOXES\n 2 /\n 1 7 1 0 'alt' /\n 0 0 1 1 'innen' /\n" +
                           "LOADCASES\n 2 /\n 1 0 1 0 'a' 1 /\n 2 0 1 0 'b' 2 /\n";
    ASSERT_EQ(read_all(in), 1) << messages();
    Lastfall* b = Lastmodell_Find_Lastfall(model, 2);
    ASSERT_NE(b->folder, nullptr);
    EXPECT_EQ(b->folder->header.id, 2);
    ASSERT_NE(b->folder->parent, nullptr);
    EXPECT_EQ(b->folder->parent->header.type, 30);
    EXPECT_EQ(b->folder->parent->attribute, 7);
    // Two folders naming each other: only the first link is made.
    const std::string loop = std::string("EINWIRK\n 1 /\n 1 1 0 1 'Q' /\n") +
                             "LOADBOXES\n 2 /\n 0 0 1 2 'a' /\n 0 0 1 1 'b' /\n";
    ASSERT_EQ(read_all(loop), 1) << messages();
    Einwirkung* q = Lastmodell_Get_Einwirkung(model, 0);
    Lastfallgruppe* fa = Einwirkung_Find_Lastfallgruppe_By_Number(q, 1);
    Lastfallgruppe* fb = Einwirkung_Find_Lastfallgruppe_By_Number(q, 2);
    EXPECT_EQ(fa->parent, fb);
    EXPECT_EQ(fb->parent, nullptr);
}

// The closing 0 ends the list of verifications, so the bodies in the tests contain just the
// verifications themselves.
std::string block(const std::string& body) { return std::string(kModel) + "#NACHWEISE\n" + body + " 0 /\n"; }

int reject_kind_7(int kind, void*) { return kind != 7; }

TEST_F(Reading, TypeWordsFactorsAndRejectedVerifications) {
    // The rejected verification brings an extremisation and a collective with rows. They have to
    // be read past completely, or the reader would take them for the start of verification 2.
    const std::string nw = " 1 7 1 1 0 'weg' 0 /\n /\n /\n"
                           "    1 1 1 'E' /\n        1 1.0 1.0 1.0 1.0 /\n"
                           "    1 0 1 'L' /\n        1 1.0 1.0 /\n"
                           " 2 31 3 1 2 'zwei' 0 /\n /\n /\n"
                           "    4 272 0 'a' /\n    5 273 0 'b' /\n    6 0 1 'c' /\n"
                           "        1 0.1 1.0 1.0 1.0 /\n"
                           "    9 16 1 'L' /\n        2 0.1 1.0 /\n"
                           "    9 5 /\n    5 99 /\n";
    ASSERT_EQ(read_all(block(nw), 0, reject_kind_7), 1) << messages();
    ASSERT_EQ(Nachweisset_Get_Count(set), 1);
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    EXPECT_EQ(v->header.flags, 1) << "the rejected one left no trace";
    EXPECT_EQ(Nachweis_Get_Extremierung(v, 0)->header.flags, 1);
    // 272 and 273 are 0x110 and 0x111. The 0x110 returns as 0x110000 in the upper part, and the
    // last digit settles the lower one: 0 gives 2, 1 gives 1. A plain 0 gives 2 with nothing above
    // it.
    EXPECT_EQ(Nachweis_Get_Extremierung(v, 0)->header.type, 0x110002);
    EXPECT_EQ(Nachweis_Get_Extremierung(v, 1)->header.type, 0x110001);
    EXPECT_EQ(Nachweis_Get_Extremierung(v, 2)->header.type, 2);
    // The first factor in the file arrives as f4, and 0.1 carries its single-precision rounding.
    // In a collective row, with two factors, the first arrives as f2.
    EXPECT_EQ(Extremierung_Get_Row(Nachweis_Get_Extremierung(v, 2), 0)->f4, 0.10000000149011612);
    Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, 0);
    EXPECT_EQ(c->header.type, 1) << "0x10 stays in the low part";
    EXPECT_EQ(c->header.flags, 1000001);
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 0)->f2, 0.10000000149011612);
    // Object 9 (type 5) is marked; the line of type 99 is read like any other.
    const Nwdata* d = Nachweis_Get_Nwdata(v);
    EXPECT_EQ(d->object_flags[2], 1);
    EXPECT_EQ(d->object_flags[1], 1);
    EXPECT_EQ(d->object_flags[0], 0);
}

TEST_F(Reading, BrokenInputsGiveTheirMessageAndKeepNothingHalfRead) {
    struct Case {
        const char* what;
        std::string body;
        const char* message;
    } cases[] = {
        {"missing load case", " 1 31 1 0 0 'v' 0 /\n /\n /\n    1 0 1 'E' /\n        8 1 1 1 1 /\n",
         "Fehler: Nachweis 1: Extremierung 1: Lastfall 8 existiert nicht."},
        {"factor not a number",
         " 1 31 0 1 0 'v' 0 /\n /\n /\n    1 0 1 'L' /\n        1 nan 1.0 /\n",
         "Lesefehler: Nachweis 1: Lastkollektiv 1."},
        {"infinite factor", " 1 31 1 0 0 'v' 0 /\n /\n /\n    1 0 1 'E' /\n        1 1 inf 1 1 /\n",
         "Lesefehler: Nachweis 1: 1. Extremierung."},
        {"group data broken", " 1 31 0 0 0 'v' 1 /\n /\n /\n    5 0 0 'G' /\n 2 /\n    11 0 1 'K1' /\n x\n",
         "Lesefehler: Nachweis 1: 1. Lastkollektivgruppe."},
        {"unknown object", " 1 31 0 0 1 'v' 0 /\n /\n /\n    4 5 /\n",
         "Lesefehler: Nachweis 1: Nachweisobjekt 4 existiert nicht."},
    };
    for (const Case& c : cases) {
        // Messages of the case before would otherwise satisfy the search, so the log starts empty
        // for each case.
        std::remove(log.c_str());
        // Replace mode: the slot ends empty.
        EXPECT_EQ(read_all(block(" 7 31 0 0 0 'alt' 0 /\n /\n /\n" + c.body)), 0) << c.what;
        EXPECT_EQ(set, nullptr) << c.what;
        EXPECT_NE(messages().find(c.message), std::string::npos) << c.what << "\n" << messages();
        // Append mode: the set stays as it was.
        ASSERT_EQ(read_all(block(" 3 31 0 0 0 'da' 0 /\n /\n /\n")), 1);
        FILE* f = text(block(" 7 31 0 0 0 'neu' 0 /\n /\n /\n" + c.body));
        // Flag 2 appends to the existing set. Verification 7 was read without error before the
        // failure and still has to be taken out again, leaving number 3 alone.
        EXPECT_EQ(Read_Nachweise_Block(f, model, &set, kind_of, nullptr, nullptr, 0, 2, nullptr,
                                       nullptr),
                  0);
        std::fclose(f);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(Nachweisset_Get_Count(set), 1) << c.what;
        EXPECT_EQ(Nachweisset_Get_Nachweis(set, 0)->header.id, 3);
        // The next case expects a null set after its failed read, so the one from this case has to
        // be gone.
        Free_Nachweisset_Nwdata(&set);
    }
}

TEST_F(Reading, ACollectiveRowOfAMissingImperfectionIsLeftOutWithAWarning) {
    const std::string nw = " 1 31 0 1 0 'v' 0 /\n /\n /\n"
                           "    1 0 2 'L' /\n        1 1.0 1.35 /\n        -2 1.0 1.0 /\n";
    ASSERT_EQ(read_all(block(nw)), 1) << messages();
    // A negative number in a row means an imperfection, here -2 for number 2. If it is missing,
    // the row is dropped and the read still succeeds, while a missing load case fails the whole
    // block.
    Lastkollektiv* c = Nachweis_Get_Lastkollektiv(Nachweisset_Get_Nachweis(set, 0), 0);
    EXPECT_EQ(Lastkollektiv_Get_Row_Count(c), 1);
    EXPECT_NE(messages().find("Lastkollektiv 1: Imperfektion 2 existiert nicht"),
              std::string::npos)
        << messages();
    // With the imperfection in the model the row resolves to it (50000 + k).
    Free_Nachweisset_Nwdata(&set);
    Einwirkung* a = Lastmodell_Get_Einwirkung(model, 0);
    // Number 50002 is 50000 + 2, the number under which the row -2 is looked up.
    Lastfall* imp = Einwirkung_New_Lastfall(a, 1, 50002, 9, "Ip2", 1, nullptr, nullptr);
    ASSERT_NE(imp, nullptr);
    // The block is read directly and not through read_all, which would read the load model again
    // and not use the one the imperfection was just added to.
    FILE* f = text(block(nw));
    ASSERT_EQ(Read_Nachweise_Block(f, model, &set, kind_of, nullptr, nullptr, 0, 0, nullptr,
                                   nullptr),
              1);
    std::fclose(f);
    c = Nachweis_Get_Lastkollektiv(Nachweisset_Get_Nachweis(set, 0), 0);
    ASSERT_EQ(Lastkollektiv_Get_Row_Count(c), 2);
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 1)->object, imp);
}

} // namespace
