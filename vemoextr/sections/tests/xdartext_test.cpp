// Text form of the general cross-section: the layout written, reading it back, the reader's
// older forms and failures, and the dump.
#include "vemoextr/sections/xdartext.h"

#include "vemoextr/tests/textstream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using textstream::stream_of;
using textstream::Temp_Stream;

// Ties the section to the scope, so a test that leaves early through ASSERT_NE still releases it.
// Each section gets one guard, because each destructor releases the pointer it holds.
struct Section_Guard {
    Querschnitt* q;
    explicit Section_Guard(Querschnitt* s) : q(s) {}
    ~Section_Guard() { Release_Querschnitt(q); }
};

// The rectangle 0.3 x 0.5 of concrete with four straight edges and two bars of extern steel.
Querschnitt* example_section() {
    Querschnitt* q = New_Querschnitt(1, 0);
    const double pts[6][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}, {0.05, 0.05}, {0.25, 0.05}};
    std::vector<Querschnittsknoten*> n;
    for (int i = 0; i < 6; i++) {
        n.push_back(New_Querschnittsknoten(i + 1, pts[i][0], pts[i][1]));
        Add_Querschnittsknoten(q, n.back());
    }
    std::vector<Querschnittskante*> e;
    for (int i = 0; i < 4; i++) {
        // The modulo closes the outline: for i = 3 the edge runs from node 4 back to node 1, which
        // the text shows as "0 4 1 0".
        e.push_back(New_Querschnittskante(i + 1, n[i], n[(i + 1) % 4], 0.0));
        Add_Querschnittskante(q, e.back());
    }
    // Seven values are given and the language sets the rest of the block to zero, hence the seven
    // trailing zeros after the count 14 in the text.
    const double beton[LINE_BLOCK_SIZE] = {30000, 0, -2, 0, -3.5, 0, 2};
    Spannungsdehnungslinie* c = New_Spannungsdehnungslinie(1, 1, "Beton", beton);
    Add_Spannungsdehnungslinie(q, c);
    const Spannungsdehnungslinie* bst = Find_Spannungsdehnungslinie_Named("BSt 500 S");
    // The bit 0x8000 makes this line extern: the text then carries its name and no values.
    Spannungsdehnungslinie* s = New_Spannungsdehnungslinie(-500, 0x8002, "BSt 500 S", bst->block);
    Add_Spannungsdehnungslinie(q, s);
    Querschnittsgruppe* area = New_Area_Group(1, c);
    for (auto* edge : e) Add_Edge_To_Area_Group(area, edge);
    Add_Querschnittsgruppe(q, area);
    Querschnittsgruppe* bars = New_Point_Group(2, s);
    Add_To_Point_Group(bars, n[4], 0.000314);
    Add_To_Point_Group(bars, n[5], 0.000314);
    Add_Querschnittsgruppe(q, bars);
    return q;
}

const char* const EXAMPLE_TEXT =
    "Q 1 0\n6\n"
    "N 1 1\n0 0\nN 2 2\n0.3 0\nN 3 3\n0.3 0.5\nN 4 4\n0 0.5\nN 5 5\n0.05 0.05\nN 6 6\n0.25 0.05\n"
    "4\n"
    "E 1 7\n0 1 2 0\nE 2 8\n0 2 3 0\nE 3 9\n0 3 4 0\nE 4 10\n0 4 1 0\n"
    "2\n"
    "M 1 11\n4194305 \xAE" "Beton\xAF\n 14 30000 0 -2 0 -3.5 0 2 0 0 0 0 0 0 0\n"
    "M -500 12\n4227074 \xAE" "BSt 500 S\xAF\n"
    "2\n"
    "G 1 13\n1 11\n4\n7\n8\n9\n10\n"
    "G 2 14\n0 12\n2\n5 0.000314\n6 0.000314\n";

// EXPECT_EQ lets the helper go on after a failed write, so the caller still gets whatever text was
// produced.
std::string write_text(const Querschnitt* q) {
    Temp_Stream t;
    EXPECT_EQ(Write_Querschnitt(t.f, q), 1);
    return t.text();
}

// The caller owns the result, which is null when the text cannot be read. The stream is closed
// here, so the section has to stand without it.
Querschnitt* read_text(const std::string& text) {
    FILE* f = stream_of(text);
    Querschnitt* q = Read_Querschnitt(f);
    std::fclose(f);
    return q;
}

} // namespace

TEST(Xdartext, WorkedExampleByteForByte) {
    Section_Guard g(example_section());
    const std::string text = write_text(g.q);
    EXPECT_EQ(text, EXAMPLE_TEXT);
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 42); // one line per item of the layout
}

TEST(Xdartext, ReadBackGivesTheSameSection) {
    Section_Guard a(example_section());
    Querschnittsgruppe* bars = Get_Querschnittsgruppe(a.q, 1);
    // The value has nine digits on purpose: the text keeps 0.000123457, which is what the
    // comparison further down expects instead of the original.
    Get_Point_Group_Item(bars, 0)->area = 1.23456789e-4; // six digits survive
    // A second concrete line superposed on the first, and a circle and a line group.
    const double block[LINE_BLOCK_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    Spannungsdehnungslinie* sup = New_Spannungsdehnungslinie(7, 3, nullptr, block);
    Set_Spannungsdehnungslinie_Link(sup, Get_Spannungsdehnungslinie(a.q, 0), 0.5);
    Add_Spannungsdehnungslinie(a.q, sup);
    // The new line gets a higher index than groups 1 and 2 but stands before them in the text, so
    // the reader has to keep the written indices rather than number by position.
    Add_Querschnittsgruppe(a.q, New_Circle_Group(3, sup, Get_Querschnittsknoten(a.q, 0), -0.02));
    Querschnittsgruppe* lg = New_Line_Group(4, sup);
    Add_To_Line_Group(lg, Get_Querschnittskante(a.q, 2), 0.012);
    Add_Querschnittsgruppe(a.q, lg);

    const std::string text = write_text(a.q);
    // The linked line appears by its index: 11 is the concrete line, and it ends the record behind
    // the factor.
    EXPECT_NE(text.find(" 0.500000 11\n"), std::string::npos); // factor with six decimals
    Section_Guard b(read_text(text));
    ASSERT_NE(b.q, nullptr);
    // Compares text with text, so rounding does no harm: the rounded area prints the same digits
    // the second time.
    EXPECT_EQ(write_text(b.q), text);
    ASSERT_EQ(Count_Querschnittsknoten(b.q), 6);
    ASSERT_EQ(Count_Querschnittskanten(b.q), 4);
    ASSERT_EQ(Count_Spannungsdehnungslinien(b.q), 3);
    ASSERT_EQ(Count_Querschnittsgruppen(b.q), 4);
    EXPECT_EQ(b.q->counter, a.q->counter);
    for (int i = 0; i < 6; i++) {
        const Querschnittsknoten* x = Get_Querschnittsknoten(a.q, i);
        const Querschnittsknoten* y = Get_Querschnittsknoten(b.q, i);
        EXPECT_EQ(Get_Object_Number(y), Get_Object_Number(x));
        EXPECT_EQ(Get_Object_Index(y), Get_Object_Index(x));
        // Reference counts are not in the text; reading has to rebuild them while it joins the
        // records. Node 1 is shared by edges 1 and 4, for example.
        EXPECT_EQ(Get_Object_Refs(y), Get_Object_Refs(x)) << i;
        EXPECT_DOUBLE_EQ(y->y, x->y);
        EXPECT_DOUBLE_EQ(y->z, x->z);
    }
    for (int i = 0; i < 4; i++) {
        const Querschnittskante* x = Get_Querschnittskante(a.q, i);
        const Querschnittskante* y = Get_Querschnittskante(b.q, i);
        EXPECT_EQ(Get_Object_Index(y->start), Get_Object_Index(x->start));
        EXPECT_EQ(Get_Object_Index(y->end), Get_Object_Index(x->end));
        EXPECT_EQ(Get_Object_Refs(y), Get_Object_Refs(x)) << i;
    }
    for (int i = 0; i < 3; i++) {
        const Spannungsdehnungslinie* x = Get_Spannungsdehnungslinie(a.q, i);
        const Spannungsdehnungslinie* y = Get_Spannungsdehnungslinie(b.q, i);
        EXPECT_EQ(y->typ, x->typ);
        EXPECT_EQ(Get_Object_Number(y), Get_Object_Number(x));
        EXPECT_EQ(Get_Object_Refs(y), Get_Object_Refs(x)) << i;
        for (int k = 0; k < LINE_BLOCK_SIZE; k++) EXPECT_DOUBLE_EQ(y->block[k], x->block[k]);
    }
    const Spannungsdehnungslinie* ysup = Get_Spannungsdehnungslinie(b.q, 2);
    // Pointer equality shows that the link leads to the line of the section just read, not to a
    // copy or to a line of the first section.
    EXPECT_EQ(ysup->superposed, Get_Spannungsdehnungslinie(b.q, 0));
    EXPECT_DOUBLE_EQ(ysup->factor, 0.5);
    EXPECT_STREQ(ysup->name, "???");
    const Querschnittsgruppe* ybars = Get_Querschnittsgruppe(b.q, 1);
    EXPECT_EQ(ybars->kind, GROUP_POINT);
    EXPECT_DOUBLE_EQ(Get_Point_Group_Item(ybars, 0)->area, 1.23457e-4);
    EXPECT_EQ(Get_Point_Group_Item(ybars, 1)->node, Get_Querschnittsknoten(b.q, 5));
    const Querschnittsgruppe* yc = Get_Querschnittsgruppe(b.q, 2);
    EXPECT_EQ(yc->kind, GROUP_CIRCLE);
    EXPECT_EQ(yc->centre, Get_Querschnittsknoten(b.q, 0));
    EXPECT_DOUBLE_EQ(yc->radius, -0.02);
    const Querschnittsgruppe* yl = Get_Querschnittsgruppe(b.q, 3);
    EXPECT_EQ(Get_Line_Group_Item(yl, 0)->edge, Get_Querschnittskante(b.q, 2));
    EXPECT_DOUBLE_EQ(Get_Line_Group_Item(yl, 0)->thickness, 0.012);
}

TEST(Xdartext, LineForms) {
    const Spannungsdehnungslinie* bst = Find_Spannungsdehnungslinie_Named("BSt 500 S");
    ASSERT_NE(bst, nullptr);
    struct Case {
        const char* text;
        int expect_values; // how many leading values are 1..n, the rest 0; -1 the built-in block
    };
    // The bit 0x400000 tells the reader that a count stands before the values; without it ten
    // values follow directly. With a count of 16 the first 14 are stored and the last two are read
    // and dropped; with 3 the other 11 stay zero.
    const Case cases[] = {
        {"M 3 0 0x8002 \xAE" "BSt 500 S\xAF", -1},            // extern: no values follow
        {"M 3 0 2 \xAE" "old\xAF 1 2 3 4 5 6 7 8 9 10", 10},  // older form: 10 values
        {"M 3 0 0x400002 \xAE" "n\xAF 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", 14},
        {"M 3 0 0x400002 \xAE" "n\xAF 3 1 2 3", 3},
        {"M 3 0 0x400002 \xAE" "n\xAF 0", 0},
    };
    for (const Case& c : cases) {
        // The node record behind each line is a probe: one value left unread would stand where the
        // reader expects the letter N.
        FILE* f = stream_of(std::string(c.text) + " N 9 9 1 2\n");
        Spannungsdehnungslinie* line = Read_Spannungsdehnungslinie(f, nullptr);
        ASSERT_NE(line, nullptr) << c.text;
        // The bits 0x400000 and 0x800000 must not remain in the type of the line that was read.
        EXPECT_EQ(line->typ & 0xC00000u, 0u);
        for (int k = 0; k < LINE_BLOCK_SIZE; k++) {
            // Stored values count up from 1, so position k holds k + 1 as long as k is below the
            // expected number.
            const double want = c.expect_values < 0 ? bst->block[k] : (k < c.expect_values ? k + 1 : 0);
            EXPECT_DOUBLE_EQ(line->block[k], want) << c.text << " " << k;
        }
        // Everything of the line was consumed: the next record follows.
        Querschnittsknoten* n = Read_Querschnittsknoten(f, nullptr);
        EXPECT_NE(n, nullptr) << c.text;
        Free_Querschnittsknoten(n);
        Free_Spannungsdehnungslinie(line);
        std::fclose(f);
    }
}

TEST(Xdartext, ExternLineTakesTheBuiltinValues) {
    Section_Guard a(example_section());
    Spannungsdehnungslinie* s = Get_Spannungsdehnungslinie(a.q, 1);
    for (double& v : s->block) v = 99.0; // not written: the built-in values come back
    Section_Guard b(read_text(write_text(a.q)));
    ASSERT_NE(b.q, nullptr);
    const Spannungsdehnungslinie* bst = Find_Spannungsdehnungslinie_Named("BSt 500 S");
    for (int k = 0; k < LINE_BLOCK_SIZE; k++)
        EXPECT_DOUBLE_EQ(Get_Spannungsdehnungslinie(b.q, 1)->block[k], bst->block[k]);
}

TEST(Xdartext, BrokenTextsGiveNoSection) {
    // Each variant changes one place of a text that reads well, so a failure can be put down to
    // that change.
    const std::string full = EXAMPLE_TEXT;
    std::string missing_line = full;
    // Index 15 is one above the highest index in the text, so the group's line cannot be found.
    missing_line.replace(missing_line.find("G 2 14\n0 12\n"), 12, "G 2 14\n0 15\n");
    std::string unknown_builtin = full;
    unknown_builtin.replace(unknown_builtin.find("BSt 500 S"), 9, "BSt 999 X");
    std::string long_token = full;
    long_token.replace(0, 1, "QQQQQQQQQQQQQQQQQQQQQ");
    std::string bad_kind = full;
    bad_kind.replace(bad_kind.find("G 2 14\n0 12\n"), 12, "G 2 14\n7 12\n");
    std::string unknown_node = full;
    // Edge 4 now ends at node index 77, which no record carries.
    unknown_node.replace(unknown_node.find("0 4 1 0"), 7, "0 4 77 0");
    const std::string texts[] = {
        missing_line,         unknown_builtin, long_token, bad_kind, unknown_node,
        full.substr(0, 200),  // truncated
        "", "Q 1", "N 1 1\n0 0\n",
    };
    // Should a text be read after all, the section is still released before the next one is tried.
    for (const std::string& t : texts) {
        Querschnitt* q = read_text(t);
        EXPECT_EQ(q, nullptr) << t;
        Release_Querschnitt(q);
    }
    // The control: the unchanged text reads, also after all the failed attempts before it.
    Section_Guard ok(read_text(full));
    EXPECT_NE(ok.q, nullptr);
}

TEST(Xdartext, UnnumberedRecordsAndCurvedFlag) {
    const std::string text =
        "Q 1 0 3 N 1 5 0 0 N 2 0 1 0 N 3 0 1 1 "
        "2 E 1 0 1 5 6 0 E 2 0 0 6 7 0.1 "
        "1 M 1 0 0x400001 \xAE" "c\xAF 1 -10 "
        "1 G 1 0 3 10 2 8 0.01 9 0.02\n";
    Section_Guard g(read_text(text));
    ASSERT_NE(g.q, nullptr);
    EXPECT_EQ(Get_Object_Index(Get_Querschnittsknoten(g.q, 0)), 5);
    EXPECT_EQ(Get_Object_Index(Get_Querschnittsknoten(g.q, 1)), 6);
    EXPECT_EQ(Get_Object_Index(Get_Querschnittsknoten(g.q, 2)), 7);
    EXPECT_EQ(Get_Object_Index(Get_Querschnittskante(g.q, 0)), 8);
    EXPECT_EQ(Get_Querschnittskante(g.q, 0)->curved, 0); // flag 1 with sagitta 0: straight
    // The written flag is 0 here, but the sagitta 0.1 makes the edge curved: the sagitta decides,
    // not the flag.
    EXPECT_EQ(Get_Querschnittskante(g.q, 1)->curved, 1);
    EXPECT_EQ(Get_Object_Index(Get_Spannungsdehnungslinie(g.q, 0)), 10);
    EXPECT_DOUBLE_EQ(Get_Spannungsdehnungslinie(g.q, 0)->block[0], -10);
    EXPECT_EQ(Get_Object_Index(Get_Querschnittsgruppe(g.q, 0)), 11);
    EXPECT_EQ(g.q->counter, 11);
    EXPECT_EQ(Get_Line_Group_Item(Get_Querschnittsgruppe(g.q, 0), 1)->edge,
              Get_Querschnittskante(g.q, 1));
}

TEST(Xdartext, WriteRefusesMissingParts) {
    Temp_Stream t;
    EXPECT_EQ(Write_Querschnitt(t.f, nullptr), 0);
    Section_Guard a(example_section());
    // The section has two groups, at positions 0 and 1, so position 2 lengthens the list by an
    // empty entry, and the write has to report failure.
    PtrArr_Set(a.q->groups, 2, nullptr); // a missing entry at the end of a list
    EXPECT_EQ(Write_Querschnitt(t.f, a.q), 0);
}

TEST(Xdartext, DumpPrintsTheLabels) {
    Section_Guard a(example_section());
    Temp_Stream t;
    Dump_Querschnitt(t.f, a.q);
    const std::string d = t.text();
    // The brackets hold the internal index and the reference count, so "(1, R2)" is index 1 with
    // two references. Some fragments run across two records and thereby fix their order. The steel
    // prints type 2 although it was made with 0x8002; the extern bit shows as the word in
    // brackets.
    const char* const expected[] = {
        " Querschnitt 1 (0, R0)\n Groesste interne Elementnummer: 14\n"
        " *** 6 Querschnittsknoten ***\n Querschnittsknoten 1 (1, R2)\n     y = 0, z = 0\n",
        " *** 4 Querschnittskanten ***\n Querschnittskante 1 (7, R1)\n"
        "     type = 0, anf = 1, end = 2, stich = 0\n",
        " *** 2 Spannungsdehnungslinien ***\n Spannungsdehnungslinie 1 (11, R1)\n"
        "     typ = 1, fkt = 0 (intern)\n     name = Beton\n"
        "     betaD = 30000 (Druckfestigkeit in kN/m2)\n",
        "     epsu = -3.5 (Grenzdehnung in mm/m)\n",
        "     steigung = 0 (Steigung ftd/fyk)\n Spannungsdehnungslinie -500 (12, R1)\n"
        "     typ = 2, fkt = 0 (extern)\n",
        " *** 2 Querschnittsgruppen ***\n Querschnittsgruppe 1 (13, R0)\n"
        " Spannungsdehnungslinie 1 (11, R1)\n Querschnittsflaeche mit 4 Kanten:\n"
        " Querschnittskante 1 (7, R1)\n",
        " Querschnittspunktgruppe mit 2 Punkten:\n Flaeche 0.000314 bei  Querschnittsknoten 5 (5, R1)\n",
    };
    // The whole dump is added to the message, because a missing fragment alone would not show what
    // was printed instead.
    for (const char* e : expected) EXPECT_NE(d.find(e), std::string::npos) << e << "\n---\n" << d;
}
