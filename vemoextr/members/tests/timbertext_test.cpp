/*
 * Checks the German text lines that describe a timber member: material, notch, fire exposure,
 * shape and section values. The section text takes notch and charring off the rectangle and prints
 * the values of what remains, in cm units. The material texts put the timber name in front, with
 * data passed directly or fetched for a point through a hook. The lines are appended call after
 * call to one shared member list, and without that list the section text returns 0.
 */
#include "vemoextr/members/timbertext.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The member list of one test, closed again at its end.
struct Member_List {
    textstream::Temp_Stream s;
    Member_List() { Set_Member_List_File(s.f); }
    ~Member_List() { Set_Member_List_File(nullptr); }
    std::string text() { return s.text(); }
};

Timber_Options rectangle(float b, float h) {
    Timber_Options o{};
    o.dims[0] = b;
    o.dims[1] = h;
    return o;
}

} // namespace

// 16 x 30 cm with a notch of 3 cm on top: e_z = -1.50 cm, residual 16 x 27 cm, W = b d²/6.
TEST(TimberText, NotchedRectangle) {
    Member_List list;
    const Timber_Options o = rectangle(16.0f, 30.0f);
    // After the dimensions come the biaxial flag, notch side and depth, the exposure kind (-1 for
    // no fire) and, last, the charring depth. The notch leaves 30 - 3 = 27 cm, so W = 16 * 27² / 6
    // = 1944 cm³ and A_Q = 2/3 * 432 = 288 cm².
    EXPECT_EQ(Timber_Section_Text(1, o.dims, 0, 1, 3.0, -1, 1, 0.0), 1);
    EXPECT_EQ(list.text(),
              "   Einkerbung:  e = 3.0 cm (oben),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xD3\xCEr = -1.50 cm\n"
              "   Rechteck:  b = 16.0 cm,  d = 27.0 cm\n"
              "   Kennwerte: A = 432.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 1944.0 cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 1944.0 cm\xCE/3\xCEr,  "
              "A\xCE\\Q\xCEr = 288.0 cm\xCE/2\xCEr\n");
}

// Charring of 2.5 cm on four sides: 11 x 25 cm without eccentricity, with the notch 11 x 22 cm.
TEST(TimberText, FireAndNotchTogether) {
    Member_List list;
    const Timber_Options o = rectangle(16.0f, 30.0f);
    // Four charred sides take 2 * 2.5 cm off each dimension, which gives W = 11 * 25² / 6 = 1145.8
    // cm³.
    EXPECT_EQ(Timber_Section_Text(1, o.dims, 0, 0, 0.0, 0, 1, 2.5), 1);
    // The bottom notch takes another 3 cm off the height. Charring on four sides is symmetrical,
    // so the eccentricity of 1.50 cm comes from the notch alone, with the opposite sign to a notch
    // on top.
    EXPECT_EQ(Timber_Section_Text(1, o.dims, 0, 3, 3.0, 0, 1, 2.5), 1);
    EXPECT_EQ(list.text(),
              "   Brandbeanspruchung:  t = 2.5 cm (vierseitig)\n"
              "   Rechteck:  b = 11.0 cm,  d = 25.0 cm\n"
              "   Kennwerte: A = 275.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 1145.8 cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 1145.8 cm\xCE/3\xCEr,  "
              "A\xCE\\Q\xCEr = 183.3 cm\xCE/2\xCEr\n"
              "   Einkerbung:  e = 3.0 cm (unten),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xD3\xCEr = 1.50 cm\n"
              "   Brandbeanspruchung:  t = 2.5 cm (vierseitig)\n"
              "   Rechteck:  b = 11.0 cm,  d = 22.0 cm\n"
              "   Kennwerte: A = 242.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 887.3 cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 887.3 cm\xCE/3\xCEr,  "
              "A\xCE\\Q\xCEr = 161.3 cm\xCE/2\xCEr\n");
}

// One side protected: the charred section moves away from the charred side (e = t/2).
TEST(TimberText, FireEccentricitiesAndNotchSides) {
    const struct {
        // Notch sides count 1 top, 2 left, 3 bottom, 4 right, and exposure kinds 1 to 4 name the
        // protected side in the same order. Protection on top therefore shifts the section the
        // same way as a notch at the bottom.
        int notchSide, exposure;
        const char* line;
    } rows[] = {
        {0, 1, "   Brandbeanspruchung:  t = 2.0 cm (oben gesch\x81tzt),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xD3\xCEr = 1.00 cm\n"},
        {0, 2, "   Brandbeanspruchung:  t = 2.0 cm (links gesch\x81tzt),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xC1\xCEr = -1.00 cm\n"},
        {0, 3, "   Brandbeanspruchung:  t = 2.0 cm (unten gesch\x81tzt),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xD3\xCEr = -1.00 cm\n"},
        {0, 4, "   Brandbeanspruchung:  t = 2.0 cm (rechts gesch\x81tzt),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xC1\xCEr = 1.00 cm\n"},
        {2, -1, "   Einkerbung:  e = 2.0 cm (links),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xC1\xCEr = 1.00 cm\n"},
        {4, -1, "   Einkerbung:  e = 2.0 cm (rechts),  Exzentrizit\x84t der Normalkraft:  e\xCE\\\xC1\xCEr = -1.00 cm\n"},
        {0, 1000, ""},  // the side depths are not passed
    };
    const Timber_Options o = rectangle(16.0f, 30.0f);
    for (const auto& r : rows) {
        Member_List list;
        // Both depths are passed for each row, so a side of 0 or an exposure of -1 has to suppress
        // its own line.
        Timber_Section_Text(1, o.dims, 0, r.notchSide, 2.0, r.exposure, 1, 2.0);
        const std::string text = list.text();
        EXPECT_EQ(text.substr(0, text.find("   Rechteck")), r.line) << r.notchSide << " " << r.exposure;
    }
}

// A circle biaxially: A = pi r², A_Q = 2A/3, W_T = pi r³/2, W = pi D³/32.
TEST(TimberText, ShapeLinesAndBiaxialValues) {
    Member_List list;
    float circle[13] = {20.0f};
    Timber_Section_Text(4, circle, 1, 0, 0.0, -1, 1, 0.0);
    float tee[13] = {40.0f, 30.0f, 12.0f, 8.0f};  // b1, h2, b2, h1
    // Top flange thickness and width, web height and width, bottom flange thickness and width: 5 +
    // 30 + 6 gives the printed total of 41 cm.
    float ishape[13] = {5.0f, 20.0f, 30.0f, 10.0f, 6.0f, 24.0f};
    const std::string before = list.text();
    Timber_Section_Text(2, tee, 0, 0, 0.0, -1, 1, 0.0);
    Timber_Section_Text(3, ishape, 0, 0, 0.0, -1, 1, 0.0);
    // Codes without dimensions of their own to print still get a shape line, if only question
    // marks, and the section values after it.
    Timber_Section_Text(99, circle, 0, 0, 0.0, -1, 1, 0.0);
    Timber_Section_Text(-1, circle, 0, 0, 0.0, -1, 1, 0.0);
    Timber_Section_Text(7, circle, 0, 0, 0.0, -1, 1, 0.0);
    EXPECT_EQ(before,
              "   Kreis:     d = 20.0 cm\n"
              "   Kennwerte: A = 314.2 cm\xCE/2\xCEr,  A\xCE\\Q\xCEr = 209.4 cm\xCE/2\xCEr,  W\xCE\\T\xCEr = 1570.8 cm\xCE/3\xCEr\n"
              "              W\xCE\\\xC1-\xCEr/W\xCE\\\xC1+\xCEr = 785.4/785.4 cm\xCE/3\xCEr,  W\xCE\\\xD3-\xCEr/W\xCE\\\xD3+\xCEr = 785.4/785.4 cm\xCE/3\xCEr\n");
    const std::string all = list.text();
    EXPECT_NE(all.find("   Plattenbalken:  b = 12.0 cm,  d = 38.0 cm,  b\xCE\\o\xCEr = 40.0 cm,  d\xCE\\o\xCEr = 8.0 cm\n"),
              std::string::npos);
    EXPECT_NE(all.find("   Doppel-T:  b = 10.0 cm,  d = 41.0 cm,  b\xCE\\o\xCEr = 20.0 cm,  d\xCE\\o\xCEr = 5.0 cm,  "
                       "b\xCE\\u\xCEr = 24.0 cm,  d\xCE\\u\xCEr = 6.0 cm\n"),
              std::string::npos);
    EXPECT_NE(all.find("   Benutzerdefinierter Querschnitt aus Q7-WOLP\n   Kennwerte"), std::string::npos);
    EXPECT_NE(all.find("   Allgemeiner Querschnitt\n   Kennwerte"), std::string::npos);
    EXPECT_NE(all.find("   ?????\n   Kennwerte"), std::string::npos);
    // No member list: nothing and 0.
    Set_Member_List_File(nullptr);
    EXPECT_EQ(Timber_Section_Text(1, circle, 0, 0, 0.0, -1, 1, 0.0), 0);
}

TEST(TimberText, MaterialLinesOfTheCodes) {
    const Timber_Member m{1, 1, 0};
    Timber_Options o = rectangle(10.0f, 20.0f);
    // The older text ignores this notch and prints d = 20.0; the text for the newer codes uses it
    // and prints 18.0.
    o.notchSide = 1;
    o.notchDepth = 2.0f;
    {
        Member_List list;
        Timber_Material_Text_Of(&m, &o, 0);
        const std::string t = list.text();
        EXPECT_EQ(t.substr(0, t.find("   Kennwerte")), "   Material:  Holz NH S10 trocken\n   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n");
    }
    o.newer = 1.0f;
    // Each code keeps its class in its own block. Different classes give one material line per
    // code, equal ones a single line without a code name.
    o.din.classCode = 4005.0f;
    o.en.classCode = 6002.0f;
    {
        Member_List list;
        Timber_Material_Text_Codes_Of(&m, &o, 0);
        const std::string t = list.text();
        EXPECT_EQ(t.substr(0, t.find("   Einkerbung")),
                  "   Material (DIN 1052-2008):  Holz Nadelholz C24 (S10)\n"
                  "   Material (DIN EN 1995):  Holz Brettschichtholz GL28h (BS14)\n");
        EXPECT_NE(t.find("   Rechteck:  b = 10.0 cm,  d = 18.0 cm\n"), std::string::npos);  // the notch of the options
    }
    o.en.classCode = 4005.0f;
    {
        Member_List list;
        Timber_Material_Text_Codes_Of(&m, &o, 0);
        const std::string t = list.text();
        EXPECT_EQ(t.substr(0, t.find("   Einkerbung")), "   Material:  Holz Nadelholz C24 (S10)\n");
    }
    // Without the newer switch the codes variant falls back to the older text: the timber name
    // comes from the member record, and the notch is left out again.
    o.newer = 0.0f;
    {
        Member_List list;
        Timber_Material_Text_Codes_Of(&m, &o, 0);
        EXPECT_EQ(list.text(), "   Material:  Holz NH S10 trocken\n   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n"
                               "   Kennwerte: A = 200.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 666.7 cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 666.7 cm\xCE/3\xCEr,  "
                               "A\xCE\\Q\xCEr = 133.3 cm\xCE/2\xCEr\n");
    }
}

namespace {

// Shape 1, timber type 13 and moisture 2, in the order of a Timber_Member. These records have
// static storage because the hook hands out pointers to them, which must stay valid after it
// returns.
int32_t hookHeader[3] = {1, 13, 2};
Timber_Options hookOptions;

// Knows point 7 only; for other points it returns 0 and leaves the outputs untouched. The options
// go out as a plain float pointer, so whoever receives it has to know the layout behind it.
int read_point(int point, int32_t** header, float** reals, char** name) {
    if (point != 7) return 0;
    *header = hookHeader;
    *reals = reinterpret_cast<float*>(&hookOptions);
    *name = nullptr;
    return 1;
}

} // namespace

// The point's records come through the check type's point-parameter hook.
TEST(TimberText, PointThroughTheHook) {
    hookOptions = rectangle(12.0f, 24.0f);
    // The hook table outlives the test, so the entry is taken out again below; that also covers
    // the case without a hook, where the point text returns 0.
    Hook_Table().Read_Point_Parameters = read_point;
    Member_List list;
    EXPECT_EQ(Timber_Material_Text(7, 0), 1);
    EXPECT_EQ(Timber_Material_Text(8, 0), 0);
    Hook_Table().Read_Point_Parameters = nullptr;
    EXPECT_EQ(Timber_Material_Text(7, 0), 0);
    const std::string t = list.text();
    EXPECT_EQ(t.substr(0, t.find("   Kennwerte")),
              "   Material:  Holz LH Gr. C dauernd durchfeuchtet\n   Rechteck:  b = 12.0 cm,  d = 24.0 cm\n");
}
