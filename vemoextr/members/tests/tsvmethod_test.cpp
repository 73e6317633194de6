/*
 * Runs the TSV calculation, its printing and the applicability and initialiser functions against a
 * fake hook with fixed answers. Calc_TSV reads the profile record and passes the strength to
 * create and the options to calc, which copies them into the global seen and fills a result for
 * the test to compare. Hook, profile record and thin-wall switch are shared global state, so a
 * test sets them before it calls, and the tests that install the hook put the previous one back.
 */
#include "vemoextr/members/tsvmethod.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbhook.h"
#include "vemoextr/members/proftab.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using dwqbtest::Read_And_Close;
using Switch = dwqbtest::Thin_Wall_Switch;

// A calculation hook that records what it was given and fills two lines.
struct Seen {
    TSV_Options options;
    double strength;
    int calls;
} seen;

// Only its address counts: create returns it as the section handle and calc compares against it.
int dummy_object;

void* create(const double* key, void*) {
    seen.strength = *key;
    return &dummy_object;
}

int calc(intptr_t section, intptr_t options, intptr_t, intptr_t, intptr_t result, intptr_t lines, void*) {
    ++seen.calls;
    // A foreign handle ends the call before options or result are touched; only the call counter
    // has moved.
    if (section != reinterpret_cast<intptr_t>(&dummy_object)) return 0;
    // Copied by value, because the test looks at the options after the call has returned.
    seen.options = *reinterpret_cast<const TSV_Options*>(options);
    TSV_Result* r = reinterpret_cast<TSV_Result*>(result);
    // OR keeps the flags already set in the result; the first test expects TSV_RESULTS next to
    // this bit.
    r->flags |= TSV_VALID;
    r->fpl = 2.0, r->Upl = 0.5;
    TSV_Line_List** out = reinterpret_cast<TSV_Line_List**>(lines);
    // The line list is optional. With a null pointer only the flags, fpl and Upl are filled.
    if (out) {
        *out = Grow_TSV_Line_List(*out, 2);
        (*out)->count = 2;
        // The references are taken after *out holds the pointer returned by the grow call, so they
        // point into the current list.
        TSV_Line& a = (*out)->items[0];
        a = TSV_Line{};
        // The angle is in radians and prints as 90.00; sub -1 prints no letter behind the line
        // number.
        a.number = 1, a.sub = -1, a.ys = 1.5, a.zs = -2.25, a.ws = 3, a.t = 0.8, a.b = 10, a.angle = 0.5 * 3.14159265358979;
        TSV_Line& b = (*out)->items[1];
        b = TSV_Line{};
        b.number = 2, b.sub = 0, b.kind = 1, b.t = 0.4, b.b = 5;
    }
    return 1;
}

// Nothing to free: the handle is the address of a static object.
void release(void*, void*) {}

DWQB_Hook hook{create, calc, release, nullptr};

TEST(TsvMethod, WarpingTestAndTheHook) {
    Switch on;
    DWQB_Begin();
    double* v = DWQB_Get_Profile_Record()->values;
    v[DWQB_IT] = 10, v[DWQB_IOMEGA] = 41, v[DWQB_ALPHA] = 0.1, v[DWQB_YS] = 1, v[DWQB_ZS] = 2;
    DWQB_Hook* old = DWQB_Set_Hook(&hook);
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    const double material[2] = {24, 21.8};
    TSV_Result r;
    // Cleared so that the checks below can only see what this call hands to the hook.
    seen = Seen{};
    // 10 * 100^2 / 2 400 000 = 0.0417 < 41: warping kept.
    ASSERT_EQ(Calc_TSV(forces, material, nullptr, &r, nullptr), 1);
    EXPECT_EQ(seen.strength, 21.8);
    EXPECT_EQ(seen.options.flags & TSV_NEGLECT_WARPING, 0);
    // No options were passed, so c is the default 100, while phi and zc come from DWQB_ALPHA and
    // DWQB_ZS in the profile record.
    EXPECT_EQ(seen.options.c, 100.0);
    EXPECT_EQ(seen.options.phi, 0.1);
    EXPECT_EQ(seen.options.zc, 2.0);
    EXPECT_EQ(r.flags, TSV_RESULTS | TSV_VALID);
    // I_w 0.04 is below it: neglected.
    v[DWQB_IOMEGA] = 0.04;
    ASSERT_EQ(Calc_TSV(forces, material, nullptr, &r, nullptr), 1);
    EXPECT_EQ(seen.options.flags & TSV_NEGLECT_WARPING, TSV_NEGLECT_WARPING);
    // The caller decides: bit 0 as passed.
    TSV_Options o{TSV_CALLER_DECIDES, 0, 0, 0, 0, 0, 100};
    // I_w is still 0.04, which set the neglect bit in the call before; with TSV_CALLER_DECIDES the
    // comparison no longer sets it.
    ASSERT_EQ(Calc_TSV(forces, material, &o, &r, nullptr), 1);
    EXPECT_EQ(seen.options.flags & TSV_NEGLECT_WARPING, 0);
    // No hook: 0 with the results flag and U_pl -1.
    DWQB_Set_Hook(nullptr);
    DWQB_Release_Hook_Object();
    EXPECT_EQ(Calc_TSV(forces, material, nullptr, &r, nullptr), 0);
    // r still held the 0.5 written by the hook, so -1 shows that the failing call overwrites Upl.
    EXPECT_EQ(r.Upl, -1.0);
    EXPECT_EQ(Calc_TSV(nullptr, material, nullptr, &r, nullptr), 0);
    EXPECT_EQ(Calc_TSV(forces, material, nullptr, nullptr, nullptr), 0);
    DWQB_Set_Hook(old);
    DWQB_Begin();
}

TEST(TsvMethod, GoldenPrints) {
    Switch on;
    DWQB_Begin();
    DWQB_Hook* old = DWQB_Set_Hook(&hook);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Print_TSV_Section_Lines(f, 0, "# "), 1);
    // The printer gets its lines by running the hook, so the numbers are those set in calc. Sub 0
    // prints as the letter a, and this listing puts a blank before the prefix, unlike the results
    // print below.
    EXPECT_EQ(Read_And_Close(f), " # Linien des Querschnitts:\n"
                           " #   1:   y\xCE\\s\xCEr = 1.50 cm,  z\xCE\\s\xCEr = -2.25 cm,  w\xCE\\s\xCEr = 3.00 cm\xCE/2\xCEr,  "
                           "t = 0.80 cm,  b = 10.00 cm,  \xBA = 90.00 \xF8\n"
                           " #   2a:  y\xCE\\s\xCEr = 0.00 cm,  z\xCE\\s\xCEr = 0.00 cm,  w\xCE\\s\xCEr = 0.00 cm\xCE/2\xCEr,  "
                           "t = 0.40 cm,  b = 5.00 cm,  \xBA = 0.00 \xF8\n");
    TSV_Result r{};
    r.flags = TSV_RESULTS | TSV_VALID | TSV_WARPING_IMBALANCE;
    // Moments print divided by 100 (1234 gives 12.34), forces unchanged.
    r.fpl = 1.25, r.Upl = 0.8, r.B = 20000, r.Vy = 1, r.Vz = 2, r.My = 1234, r.Mz = -500;
    TSV_Line_List* lines = Grow_TSV_Line_List(nullptr, 2);
    ASSERT_NE(lines, nullptr);
    lines->count = 2;
    lines->items[0] = TSV_Line{};
    lines->items[0].number = 3, lines->items[0].sub = -1, lines->items[0].N = 10, lines->items[0].My = 200;
    lines->items[0].Mz = -100, lines->items[0].Vy = 0.5, lines->items[0].Vz = 1.5, lines->items[0].T = 50;
    lines->items[0].Usigma = 0.4, lines->items[0].Utau = 0.3, lines->items[0].U = 0.5;
    lines->items[1] = TSV_Line{};
    // Sub 1 prints as b. Kind 1 makes it a weld line, which prints only Vy, Vz and T and a single
    // utilisation taken from U.
    lines->items[1].number = 4, lines->items[1].sub = 1, lines->items[1].kind = 1, lines->items[1].Vz = 2;
    lines->items[1].U = 0.25;
    // The last force enters the imbalance line: 1.25 * 40000 - 20000 = 30000, divided by 10000
    // gives the 3.000 expected below.
    const double forces[8] = {0, 0, 0, 0, 0, 0, 0, 40000};
    f = std::tmpfile();
    ASSERT_EQ(Print_TSV_Results(f, 0, "> ", forces, &r, lines), 1);
    // Some literals are split because a hex escape takes every hex digit that follows: the e of
    // "en" and the B would otherwise become part of the escape.
    EXPECT_EQ(Read_And_Close(f),
              "> Schnittgr\x94\xE1" "en bzgl. yz-Richtung in kN, m:  My = 12.34,  Mz = -5.00,  Vy = 1.00,  Vz = 2.00\n"
              "> Teilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:\n"
              ">   3:   N = 10.00,  My = 2.00,  Mz = -1.00,  Vy = 0.50,  Vz = 1.50,  T = 0.50\n"
              ">   4b:  Schweissnaht:  Vy = 0.00,  Vz = 2.00,  T = 0.00\n"
              "> Ausnutzungen der Linien des Querschnitts\n"
              ">   3:   U\xCE\\\xCC\xCEr = 0.400,  U\xCE\\\xD6\xCEr = 0.300,  U = 0.500\n"
              ">   4b:  Schweissnaht:  U\xCE\\\xD6\xCEr = U = 0.250\n"
              "> max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 1.250\n"
              "> Verw\x94lbungsungleichgewicht im Grenzzustand:  \xA3" "B = 3.000 kNm\xCE/2\xCEr\n"
              "> Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\pl\xCEr = 0.800\n");
    // Without the results flag only the plastic lines; without validity nothing more.
    r.flags = TSV_VALID;
    f = std::tmpfile();
    Print_TSV_Results(f, 0, nullptr, forces, &r, lines);
    // A null prefix prints nothing. With the imbalance flag gone too, its line and the words in
    // brackets after Ausnutzung disappear.
    EXPECT_EQ(Read_And_Close(f), "max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 1.250\nAusnutzung:  U\xCE\\pl\xCEr = 0.800\n");
    r.flags = 0;
    f = std::tmpfile();
    Print_TSV_Results(f, 0, nullptr, forces, &r, lines);
    EXPECT_EQ(Read_And_Close(f), "");
    EXPECT_EQ(Print_TSV_Results(nullptr, 0, nullptr, forces, &r, lines), 0);
    int32_t at = -1;
    // The search goes by line number, not position: number 4 sits at index 1.
    EXPECT_EQ(Find_TSV_Line(lines, 4, &at), &lines->items[1]);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(Find_TSV_Line(lines, 5, &at), nullptr);
    Free_TSV_Line_List(lines);
    DWQB_Set_Hook(old);
    DWQB_Release_Hook_Object();
    // Without a hook nothing is printed.
    f = std::tmpfile();
    EXPECT_EQ(Print_TSV_Section_Lines(f, 0, nullptr), 0);
    EXPECT_EQ(Read_And_Close(f), "");
    DWQB_Begin();
}

std::string temp_folder() {
    std::string pattern = testing::TempDir() + "tsvmethod_XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer; the returned
    // string copies the result before pattern is destroyed.
    return mkdtemp(pattern.data());
}

// A flat bar (shape code 11 by its name) is no thin-walled section whatever the section code;
// section code 99 is one whatever its profile.
TEST(TsvMethod, ApplicabilityAndInitialisers) {
    const std::string data = temp_folder();
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    Member_Method_Record m{};
    // The name starts after four zero bytes, so the data cannot be handled as a C string from its
    // first byte.
    const char ipe[] = "\0\0\0\0IPE200", flat[] = "\0\0\0\0FL100X10";
    Member_Section_Data s{1, 1, ipe};
    // Switch off: not applicable.
    DWQB_Get_State()->outlineFlag = 0;
    EXPECT_EQ(TSV_Method_Applicable(&s, 0, ipe), 0);
    Switch on;
    // Rows one and two differ only in the profile name, which therefore decides the answer. Codes
    // 12 and 11 are refused without a profile, code 5 is accepted.
    struct Row {
        int32_t code, number;
        const char* data;
        int expect;
    } const rows[] = {{1, 1, ipe, 1}, {1, 1, flat, 0}, {99, 1, flat, 1}, {12, 0, nullptr, 0},
                      {11, 0, nullptr, 0}, {5, 0, nullptr, 1}};
    for (const Row& r : rows) {
        Member_Section_Data d{r.code, r.number, r.data};
        EXPECT_EQ(TSV_Method_Applicable(&d, 0, r.data), r.expect) << r.code << " " << r.number;
        EXPECT_EQ(Plastic_Method_Applicable(&d, 0, r.data), r.expect);
    }
    EXPECT_EQ(TSV_Method_Applicable(nullptr, 0, ipe), 0);
    // The plastic method: 4 with the defaults 0.001, 150, 0.001, 1.0 in parameters 3 to 6.
    m.parameters[5] = 9;
    // Parameter index 5 was preset to 9, so finding 1 there proves that old values are replaced by
    // the defaults.
    EXPECT_EQ(Init_Plastic_Method(nullptr, &s, &m, ipe), 4);
    const float expect[6] = {1, 1, 0.001f, 150, 0.001f, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.parameters[i], expect[i]) << i;
    EXPECT_EQ(m.methodFlags, TSV_VALID);
    Plastic_Method_Options po{0x123, {0.01f, 100, 0, 2}};
    float outside[6] = {};
    // With external set the parameters go to this array; the four option values land at indices 2
    // to 5. The record keeps a pointer to a local, so it is cleared again below.
    m.external = outside;
    EXPECT_EQ(Init_Plastic_Method(&po, &s, &m, ipe), 4);
    EXPECT_EQ(outside[2], 0.01f);
    EXPECT_EQ(outside[5], 2.0f);
    EXPECT_EQ(m.methodFlags, 0x123 | TSV_VALID);
    m.external = nullptr;
    TSV_Options to{0x7FFFFFF, 0, 0, 0, 0, 0, 100};
    EXPECT_EQ(Init_TSV_Method(&to, &s, &m, ipe), 5);
    // Only the low 20 bits of the caller's flags survive: 0x7FFFFFF becomes 0xFFFFF, then
    // TSV_VALID is added.
    EXPECT_EQ(m.methodFlags, 0xFFFFF | TSV_VALID);
    EXPECT_EQ(m.parameters[0], 1.0f);
    Member_Section_Data r{1, 1, flat};
    // A section that is not applicable returns 2 and sets the first parameter to 0, which was 1
    // after the previous call.
    EXPECT_EQ(Init_TSV_Method(nullptr, &r, &m, flat), 2);
    EXPECT_EQ(m.parameters[0], 0.0f);
    EXPECT_EQ(Init_Plastic_Method(nullptr, &r, &m, flat), 2);
    // 7 is only in the second field and 9 only in the third, so a mix-up of the two matchers would
    // show.
    const int32_t rec[3] = {1, 7, 9};
    EXPECT_EQ(Match_Second_Field(rec, 7), 1);
    EXPECT_EQ(Match_Third_Field(rec, 7), 0);
    EXPECT_EQ(Match_Third_Field(rec, 9), 1);
}

} // namespace
