/*
 * Prints the material tables from small hand-filled material sets and searches the captured text
 * for exact rows, notes and layout commands. Each test builds a Set, changes the few fields its
 * case needs and calls Print, which runs the printer into a capture and returns the text. The sets
 * do not pass through Setup_Material_Set, so strengths and strains must be filled in by hand and
 * need not fit the class index. Spaces and decimals in the expected strings are part of the check.
 */
#include "mattable.h"

#include "matcat.h"
#include "stbmat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../itools/tests/oli_capture.h"

namespace {

// Joins adjacent string literals at compile time, so x must itself be a literal.
#define SUB(x) "\xCE\\" x "\xCE" "r"

struct Set {
    Material_Set m{};
    // The arrays exist only after Reset_Section_Materials, so the concrete and steel fields are
    // filled after it; the destructor gives them back.
    Set(int newer, int steels) {
        Init_Section_Record(&m);
        Reset_Section_Materials(&m, 1, steels);
        m.newerCode = newer;
        Concrete_Material& c = m.concretes[0];
        c.classIndex = 8; // C25/30
        c.fck = 25;
        c.alpha_cc = 0.85;
        c.eps_c2 = -2;
        c.eps_cu = -3.5;
        c.n = 2;
        c.Ecm = 31000;
        c.fctm = 2.565;
        c.fcd = 14.17;
        c.density = 2400;
        // All steels get the same values, which lets a test see whether equal ones are merged into
        // one row.
        for (int i = 0; i < steels; ++i) {
            Steel_Material& s = m.steels[i];
            s.classIndex = 3; // B500A
            s.fyk = 500;
            s.ftk = 525;
            s.eps_su = 25;
            s.Es = 200000;
        }
    }
    ~Set() { Free_Material_Record(&m); }
    // The defaults ask for the bare tables: no additional steel, no position marks and no legends.
    std::string Print(int extra = -1, int marks = 0, int nonlinear = 0, int legends = 0) {
        Capture cap;
        PrintMaterialTables(cap.f, &m, extra, marks, nonlinear, legends, 2, 0);
        return cap.Text();
    }
};

// Searches on from one character after each hit, so overlapping occurrences count too.
int Count(const std::string& t, const std::string& piece) {
    int n = 0;
    for (size_t at = t.find(piece); at != std::string::npos; at = t.find(piece, at + 1)) ++n;
    return n;
}

TEST(MaterialTables, ConcreteAndSteelSideBySide) {
    Set s(1, 2);
    const std::string text = s.Print(-1, 0, 0, 1);
    // The concrete row as its format gives it, the steel table right of the concrete table.
    EXPECT_NE(text.find(" C25/30   25.0 0.850 -2.00 -3.50  2.00  31000.0 2.565\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" B500A        500.0  525.0 25.00 200000.0\n"), std::string::npos) << text;
    EXPECT_EQ(Count(text, " B500A        500.0"), 1); // equal steels: one row
    EXPECT_NE(text.find("#SETMARGINS\n0 2 0\n\n#RESETMAXMARGIN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#SETMARGINS\n0 2 43\n"), std::string::npos) << text; // room of the steel column
    EXPECT_NE(text.find("#SETMARGINS\n0 57 0\n"), std::string::npos) << text; // 2 + 53 + 2
    EXPECT_NE(text.find("#STOREYPOS\n0\n"), std::string::npos);
    EXPECT_NE(text.find("#RESTOREYPOS\n0\n"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 4\n"), std::string::npos); // concrete legend
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 3\n"), std::string::npos); // steel legend
    EXPECT_EQ(Count(text, "0 0 -1 -1\n#END_OF_TEXT\n"), 2);
    Expect_Renders(text, "tables");
}

TEST(MaterialTables, OlderCodeAndTheAustrianColumn) {
    Set old(0, 1);
    old.m.concretes[0].classIndex = 1; // B25
    const std::string text = old.Print(1, 0, 0, 1);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n"), std::string::npos);
    // The older row has no column for eps_cu: after fck come fcd, eps_c2, the exponent and the
    // modulus. The filled 14.17 is printed as 14.2.
    EXPECT_NE(text.find("   25.0   14.2 -2.00    2.00  31000.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" BSt 420       420.0 210000.0\n"), std::string::npos) << text; // the extra catalogue steel
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 2\n"), std::string::npos);
    Expect_Renders(text, "older");
    Set at(1, 1);
    at.m.austrianCode = 1;
    at.m.concretes[0].classIndex = 22; // Ö-B25 with its table value
    const std::string a = at.Print(-1, 0, 0, 1);
    EXPECT_NE(a.find("  25.0 0.240"), std::string::npos) << a;
    EXPECT_NE(a.find("#SHOWTABLE\n0 0 5\n"), std::string::npos);
}

TEST(MaterialTables, RowsAndNotes) {
    {
        Set s(1, 2);
        // A negative class leaves out the concrete table. With the steel table alone nothing
        // stands side by side, so no vertical position is stored.
        s.m.concretes[0].classIndex = -1;
        const std::string text = s.Print();
        EXPECT_EQ(text.find(" Beton"), std::string::npos);
        EXPECT_NE(text.find(" Bewehrung"), std::string::npos);
        EXPECT_EQ(text.find("#STOREYPOS"), std::string::npos);
    }
    {
        Set s(1, 2);
        // Two steels alike in name and values would share a row, but with marks on, each keeps its
        // own, told apart as bottom (unten) and top (oben).
        for (int i = 0; i < 2; ++i) s.m.steels[i].classIndex = Steel_Free;
        std::strcpy(s.m.steels[0].name, " frei");
        std::strcpy(s.m.steels[1].name, " frei");
        const std::string text = s.Print(-1, 1);
        EXPECT_NE(text.find(" frei (unten)"), std::string::npos) << text;
        EXPECT_NE(text.find(" frei (oben)"), std::string::npos) << text;
    }
    {
        Set s(1, 1);
        // Both notes appear although legends are off: one comes from a steel of the set, the other
        // from the extra steel passed to Print. The umlauts are single bytes of the DOS code page.
        s.m.steels[0].classIndex = Steel_ComBAR;
        const std::string text = s.Print(Steel_Lattice);
        EXPECT_NE(text.find("#SHOWTABLE\n0 0 1\n ComBAR GFK: Bewehrung aus glasfaserverst\x84rktem"), std::string::npos) << text;
        EXPECT_NE(text.find("#SHOWTABLE\n0 0 1\nGittertr\x84ger: Synonym f\x81r Bewehrung mit f" SUB("yk") " = 420 N/mm"), std::string::npos) << text;
        Expect_Renders(text, "notes");
    }
    {
        Set s(1, 1);
        // Class 7 with the flag set prints as LC20/22. The strength still reads 25.0 because the
        // printer takes it from the set, and the density gets a column before the modulus.
        s.m.concretes[0].lightweight = 1;
        s.m.concretes[0].classIndex = 7;
        s.m.concretes[0].density = 1800;
        const std::string text = s.Print(-1, 0, 0, 1);
        EXPECT_NE(text.find(" LC20/22  25.0"), std::string::npos) << text;
        EXPECT_NE(text.find(" 1800  31000.0"), std::string::npos) << text;
        EXPECT_NE(text.find("Rohdichte"), std::string::npos);
    }
}

TEST(MaterialTables, ExponentColumn) {
    struct Case {
        double x;
        const char* text;
    };
    // The change to "Block" comes at exactly 100, as 99.99 is still a number. Negative exponents
    // give dashes, zero does not. Every result is six characters wide, which keeps the column
    // aligned.
    const Case cases[] = {{2.0, "  2.00"}, {1.75, "  1.75"}, {99.99, " 99.99"}, {100.0, " Block"},
                          {250.0, " Block"}, {-0.5, "  --- "}, {0.0, "  0.00"}};
    for (const Case& c : cases) EXPECT_STREQ(Format_Table_Number(c.x), c.text) << c.x;
}

} // namespace
