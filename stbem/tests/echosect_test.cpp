#include "echosect.h"
#include "stbpoint.h"

#include <gtest/gtest.h>

#include "echopoint.h"

namespace {

// Expected lines: L is the print's blank and its two-blank indent (Para_Block adds the writer's).
#define L "   "
#define SUB(x) "\xCE\\" x "\xCE" "r"

struct Member_Case {
    const char* what;
    int kind, member;
    std::vector<float> reals; // reals 0 .. 15 as given, then 105
    std::vector<std::string> lines;
};

void Fill_Member(Echo_Point& p, const Member_Case& c) {
    p.header[0] = 3;
    p.header[5] = c.kind;
    p.header[7] = c.member;
    for (size_t i = 0; i + 1 < c.reals.size() && i < 16; ++i) p.reals[i] = c.reals[i];
    p.reals[105] = c.reals.back();
}

TEST(SectionEcho, MemberSectionsAsTheListText) {
    const Member_Case cases[] = {
        {"rectangle", 1, 0, {30, 50, 0, 0, 0, 0, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 2.5f},
         {L "Rechteck:  b = 30.0 cm,  h = 50.0 cm",
          L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm",
          L "Maximaler (rechnerischer) Bewehrungsgrad:  max \xCB = 2.5 %"}},
        {"ratio exactly 0.1 % not printed, four axes", 1, 2,
         {30, 50, 0, 0, 0, 0, 0, 4, 0, 5, 0, 3, 0, 6, 0, 0, 0.1f},
         {L "Rechteck:  b = 30.0 cm,  h = 50.0 cm",
          L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm,  links = 3.0 cm,  rechts = 6.0 cm"}},
        {"T-beam of equal widths is Unterzug", 2, 1, {30, 60, 30, 15, 0, 0, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         {L "Plattenbalken (Unterzug):  b" SUB("Steg") " = 30.0 cm,  h" SUB("gesamt") " = 60.0 cm,  b" SUB("Platte") " = 30.0 cm,  h" SUB("Platte") " = 15.0 cm",
          L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm"}},
        {"T-beam with the web wider", 2, 3, {25, 60, 40, 15, 0, 0, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         {L "Plattenbalken (\x9A" "berzug):  b" SUB("Steg") " = 40.0 cm,  h" SUB("gesamt") " = 60.0 cm,  b" SUB("Platte") " = 25.0 cm,  h" SUB("Platte") " = 15.0 cm",
          L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm"}},
        {"I-beam", 3, 4, {12, 40, 50, 20, 10, 30, 0, 4, 0, 5, 0, 3, 0, 3, 0, 0, 0},
         {L "Doppel-T:  b" SUB("Steg") " = 20.0 cm,  h" SUB("gesamt") " = 72.0 cm,  b" SUB("Platte") " = 40.0 cm,  h" SUB("Platte") " = 12.0 cm",
          L "           b" SUB("Fu\xE1") " = 30.0 cm,  h" SUB("Fu\xE1") " = 10.0 cm",
          L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm,  links = 3.0 cm,  rechts = 3.0 cm"}},
        {"ring with both axis distances", 4, 2, {40, 20, 0, 0, 0, 0, 0, 5, 0, 4, 0, 0, 0, 0, 0, 0, 3},
         {L "Kreisring:  r" SUB("au\xE1" "en") " = 40.0 cm   r" SUB("innen") " = 20.0 cm",
          L "Achsabst\x84nde:  au\xE1" "en = 5.0 cm  (innen = 4.0 cm)",
          L "Maximaler (rechnerischer) Bewehrungsgrad:  max \xCB = 3.0 %"}},
        {"ring of inner radius 0 is a circle, outer bars only", 4, 2, {40, 0, 0, 0, 0, 0, 0, 5, 0, 4, 0, 0, 0, 0, 0, 1, 0},
         {L "Kreis:  r = 40.0 cm", L "Achsabstand:  au\xE1" "en = 5.0 cm"}},
        {"circle with a spiral", 4, 2, {25, 0, 0, 0, 0, 0, 0, 3, 0, 20, 0, 8, 0, 5, 3.5f, 2, 0},
         {L "Kreis:  r = 25.0 cm",
          L "Wendelbewehrung:  h" SUB("sa") " = 3.0 cm,  r" SUB("w") " = 20.0 cm,  d" SUB("sw") " = 8 mm,  s" SUB("w") " = 5.0 cm,  s" SUB("K") " = 3.50 m"}},
        {"circle of reinforcement kind 3: no axis line, still the ratio", 4, 2, {25, 0, 0, 0, 0, 0, 0, 3, 0, 20, 0, 0, 0, 0, 0, 3, 4},
         {L "Kreis:  r = 25.0 cm", L "Maximaler (rechnerischer) Bewehrungsgrad:  max \xCB = 4.0 %"}},
        {"unknown shape", 7, 0, {30, 50, 0, 0, 0, 0, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         {L "?????", L "Achsabst\x84nde:  oben = 4.0 cm,  unten = 5.0 cm"}},
        {"general section", -1, 0, {0}, {L "Allgemeiner Querschnitt"}},
        {"imported section", 99, 0, {0}, {L "Benutzerdefinierter Querschnitt aus Q7-WOLP"}},
    };
    for (const Member_Case& c : cases) {
        Echo_Run run;
        Fill_Member(run.point, c);
        Print_Member_Section_Echo(1);
        std::string text = run.Text();
        EXPECT_EQ(text, Para_Block(c.lines)) << c.what;
        Expect_Renders(text, c.what);
    }
}

TEST(SectionEcho, KindSixUsesTheReplacementRectangle) {
    Replacement_Rectangle& rr = Replacement_Rectangle_Record();
    const Replacement_Rectangle saved = rr;
    {
        // Polygon of another member kind: only blank and indent, the next print goes on.
        Echo_Run run;
        run.point.header[5] = 5;
        run.point.header[7] = 2;
        Print_Member_Section_Echo(1);
        Write_Oli_Text(Get_Nwdp_File(), "weiter\n");
        EXPECT_EQ(run.Text(), Para_Block({L "weiter"}));
    }
    {
        // Kind 6 on a rectangle without a replacement rectangle: no axis line, no ratio.
        rr = Replacement_Rectangle{};
        Echo_Run run;
        run.point.header[5] = 1;
        run.point.header[7] = 6;
        run.point.reals[0] = 30;
        run.point.reals[1] = 30;
        run.point.reals[105] = 3;
        Print_Member_Section_Echo(1);
        EXPECT_EQ(run.Text(), Para_Block({L "Rechteck:  b = 30.0 cm,  h = 30.0 cm"}));
    }
    rr = Replacement_Rectangle{1, 40, 60, 12, 4, 5, 6, 7};
    {
        Echo_Run run;
        run.point.header[5] = 1;
        run.point.header[7] = 6;
        run.point.reals[0] = 30;
        run.point.reals[1] = 30;
        run.point.reals[7] = 3;
        run.point.reals[105] = 3;
        Print_Member_Section_Echo(1);
        EXPECT_EQ(run.Text(),
                  Para_Block({L "Rechteck:  b = 30.0 cm,  h = 30.0 cm",
                              L "Achsabst\x84nde (ggf. Ersatz):  oben = 4.0 cm,  unten = 5.0 cm,  links = 6.0 cm,  rechts = 7.0 cm"}));
    }
    {
        Echo_Run run;
        run.point.header[5] = 5;
        run.point.header[7] = 6;
        Print_Member_Section_Echo(1);
        EXPECT_EQ(run.Text(),
                  Para_Block({L "polygonaler Querschnitt: Ersatzquerschnitt f\x81r den Schubnachweis (Rechteck):  b = 40.0 cm,  h = 60.0 cm,  t = 12.0 cm",
                              L "Achsabst\x84nde (ggf. Ersatz):  oben = 4.0 cm,  unten = 5.0 cm,  links = 6.0 cm,  rechts = 7.0 cm"}));
    }
    rr = saved;
}

TEST(SectionEcho, AreaPoints) {
    struct Case {
        const char* what;
        int structure, reinforcement, layout;
        float ratio;
        std::vector<std::string> lines;
    };
    const std::string angles = L "Winkel der Bewehrungslagen (oben = unten):  \xBA = 0.00\xF8,  \xBB = 90.00\xF8";
    const std::string axes = L "Achsabst\x84nde:  h" SUB("1o") " = 3.0 cm,  h" SUB("2o") " = 4.0 cm,  h" SUB("1u") " = 3.5 cm,  h" SUB("2u") " = 4.5 cm";
    const Case cases[] = {
        {"plate", 0, 0, 0, 1.5f,
         {L "Platte:  Dicke = 20.0 cm", L "Zugewehrung:  orthogonal", angles, axes,
          L "Maximaler (rechnerischer) Bewehrungsgrad:  max \xCB" SUB("0") " = 1.5 %"}},
        {"wall radial", 1, 1, 1, 0.1f,
         {L "Scheibe:  Dicke = 20.0 cm",
          L "Symmetrische Bewehrung:  radialsymmetrisch  mit  x" SUB("0") " = 1.25 m,  y" SUB("0") " = -2.00 m",
          angles, axes}},
        {"folded plate skew", 2, 2, 2, 0, {L "Faltwerk:  Dicke = 20.0 cm", L "Bewehrung:  schiefwinklig", angles, axes}},
        {"shell fanned", 5, 0, 3, 0,
         {L "Schale:  Dicke = 20.0 cm", L "Zugewehrung:  aufgef\x84" "chert  mit  x" SUB("0") " = 1.25 m,  y" SUB("0") " = -2.00 m", angles, axes}},
        {"kind 3", 3, 0, 7, 0, {L "?????:  Dicke = 20.0 cm", L "Zugewehrung:  ?????", angles, axes}},
        {"kind 4", 4, 0, 0, 0, {L "?????:  Dicke = 20.0 cm", L "Zugewehrung:  orthogonal", angles, axes}},
    };
    for (const Case& c : cases) {
        Echo_Run run;
        Echo_Point& p = run.point;
        p.header[0] = 3;
        p.header[3] = c.structure;
        p.header[10] = c.reinforcement;
        p.header[12] = c.layout;
        p.reals[0] = 20;
        p.reals[1] = 0;
        p.reals[2] = 90;
        p.reals[10] = 3;
        p.reals[11] = 4;
        p.reals[12] = 3.5f;
        p.reals[13] = 4.5f;
        p.reals[19] = 1.25f;
        p.reals[20] = -2;
        p.reals[55] = c.ratio;
        Print_Area_Section_Echo(1);
        std::string text = run.Text();
        EXPECT_EQ(text, Para_Block(c.lines)) << c.what;
        Expect_Renders(text, c.what);
    }
}

TEST(SectionEcho, NothingWithoutTheRecord) {
    Echo_Run run;
    run.point.readable = false;
    run.point.header[5] = 1;
    Print_Member_Section_Echo(1);
    Print_Area_Section_Echo(1);
    EXPECT_EQ(run.Text(), "");
}

} // namespace
