// The layered surface section: records and numbering, its text form and dump, the law
// descriptions, the integration rules, the integration of a law over a group, extremes and
// the plane tensors.
#include "vemoextr/cracked/fdarize0.h"

#include "vemoextr/cracked/tests/fdarize_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using fx::Guard;
using fx::Temp_Stream;

// Two depths, one interval, a concrete law and two steel laws with their groups.
Flaeche* two_layer_section() {
    // Creation order fixes the running indices that other tests cut out of the text: nodes 1 and
    // 2, laws 3 to 5, interval 6. With the three groups the counter ends at 9, the number the dump
    // test looks for.
    Flaeche* f = New_Flaeche(5, 0);
    double c[LINE_BLOCK_SIZE], s[LINE_BLOCK_SIZE];
    fx::concrete_values(30.0, -2.0, c);
    fx::linear_values(200.0, s);
    Flaechenknoten* a = fx::node(f, 11, -0.1);
    Flaechenknoten* b = fx::node(f, 12, 0.1);
    Flaechenstoffgesetz* concrete = fx::biaxial(f, 21, c, 0.2, 3);
    Flaechenstoffgesetz* sx = fx::uniaxial(f, 22, s, 0.0);
    Flaechenstoffgesetz* sy = fx::uniaxial(f, 23, s, M_PI / 2);
    Add_To_Flaechenabschnittsgruppe(fx::interval_group(f, 31, concrete), fx::interval(f, 41, a, b));
    // Both point groups sit on end nodes of the interval, so each node is held twice, once by the
    // interval and once by a bar group. The reference counts checked after reading rest on this
    // sharing.
    Add_To_Flaechenpunktgruppe(fx::point_group(f, 32, sx), b, 5e-4);
    Add_To_Flaechenpunktgruppe(fx::point_group(f, 33, sy), a, 2.5e-4);
    // The caller owns the section; the tests hand it to a Guard.
    return f;
}

// A failed write is recorded but does not stop the caller, which still gets whatever text was
// produced.
std::string written(const Flaeche* f) {
    Temp_Stream out;
    EXPECT_EQ(Write_Flaeche(out.f, f), 1);
    return out.text();
}

// Returns null when the text is not a complete section. Otherwise the caller owns the result,
// through a Guard or by calling Free_Flaeche. The stream is closed before returning, so the
// section must not depend on it.
Flaeche* read_text(const std::string& text) {
    FILE* in = fx::stream_of(text);
    Flaeche* f = Read_Flaeche(in);
    std::fclose(in);
    return f;
}

TEST(Fdarize0, TextRoundTrip) {
    Guard g(two_layer_section());
    const std::string text = written(g.f);
    Guard back(read_text(text));
    ASSERT_NE(back.f, nullptr);
    // Comparing the second text with the first covers the written fields without comparing
    // pointers. It also holds for rounded values, because a value that has lost digits once is
    // written the same way again.
    EXPECT_EQ(written(back.f), text);
    EXPECT_EQ(Count_Flaechenknoten(back.f), 2);
    EXPECT_EQ(Count_Flaechenabschnitte(back.f), 1);
    EXPECT_EQ(Count_Flaechenstoffgesetze(back.f), 3);
    EXPECT_EQ(Count_Flaechengruppen(back.f), 3);
    // The counter must come back as well, or records added after reading would reuse indices
    // already taken.
    EXPECT_EQ(back.f->counter, g.f->counter);
    // References resolved to the records read, with their counts.
    const Flaechenabschnitt* s = Get_Flaechenabschnitt(back.f, 0);
    EXPECT_EQ(s->anf, Get_Flaechenknoten(back.f, 0));
    EXPECT_EQ(s->end, Get_Flaechenknoten(back.f, 1));
    EXPECT_EQ(Get_Object_Number(s->anf), 11);
    const Flaechenstoffgesetz* concrete = Get_Flaechenstoffgesetz(back.f, 0);
    // A description is identified by the address of its table, so the reader has to map the kind
    // number in the text back to this same object.
    EXPECT_EQ(concrete->description, &BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig);
    EXPECT_EQ(concrete->rule->id, 3);
    EXPECT_DOUBLE_EQ(concrete->data->value, 0.2);
    EXPECT_DOUBLE_EQ(concrete->data->line->block[LP_BETA_D], 30.0);
    EXPECT_STREQ(concrete->name, "BETON");
    const Flaechenstoffgesetz* sy = Get_Flaechenstoffgesetz(back.f, 2);
    // At six significant digits pi / 2 becomes 1.5708, about 3.7e-6 away from the exact value,
    // which the tolerance of 4e-6 just admits.
    EXPECT_NEAR(sy->data->value, M_PI / 2, 4e-6); // written with six digits
    const Flaechengruppe* gy = Get_Flaechengruppe(back.f, 2);
    EXPECT_EQ(gy->law, sy);
    EXPECT_EQ(Get_Flaechenpunktgruppe_Item(gy, 0)->node, Get_Flaechenknoten(back.f, 0));
    EXPECT_DOUBLE_EQ(Get_Flaechenpunktgruppe_Item(gy, 0)->area, 2.5e-4);
    // node a: section + point; node b: section + point.
    EXPECT_EQ(Get_Object_Refs(Get_Flaechenknoten(back.f, 0)), 2);
    // The single reference comes from the interval group that uses this law.
    EXPECT_EQ(Get_Object_Refs(concrete), 1);
}

TEST(Fdarize0, TextLayout) {
    Guard g(New_Flaeche(1, 0));
    Flaechenknoten* a = fx::node(g.f, 7, 0.25);
    Flaechenknoten* b = fx::node(g.f, 8, -0.05);
    fx::interval(g.f, 9, a, b);
    // Each list starts with its count, and each record line carries its tag, its number and its
    // running index. The interval names its nodes by index (1 2), not by number (7 8). The two
    // closing zeros are the counts of the empty law and group lists.
    EXPECT_EQ(written(g.f), "A 1 0\n2\nAN 7 1\n0.25\nAN 8 2\n-0.05\n1\nAE 9 3\n1 2\n0\n0\n");
}

TEST(Fdarize0, RunningNumbering) {
    Guard g(New_Flaeche(1, 0));
    // The two integers after the tag are number and index. The given index 7 is taken over and
    // lifts the counter to 7; index 0 asks for the next free one, here 8.
    FILE* in = fx::stream_of("AN 3 7 0.5\nAN 4 0 0.6\n");
    Flaechenknoten* seven = Read_Flaechenknoten(in, g.f);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(Get_Object_Index(seven), 7);
    EXPECT_EQ(g.f->counter, 7);
    Flaechenknoten* next = Read_Flaechenknoten(in, g.f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Get_Object_Index(next), 8);
    std::fclose(in);
    // One counter for all lists.
    Flaechenabschnitt* s = fx::interval(g.f, 1, seven, next);
    EXPECT_EQ(Get_Object_Index(s), 9);
    EXPECT_EQ(Find_Flaechenknoten_By_Index(g.f, 8), next);
    // Index 9 exists but belongs to the interval, so a lookup among the nodes must not find it.
    EXPECT_EQ(Find_Flaechenknoten_By_Index(g.f, 9), nullptr);
}

// Every case has to end in null, not in a partly filled section. The edits rely on the exact
// written layout: if a searched piece is not found, std::string::replace throws std::out_of_range,
// so a changed format shows up here too.
TEST(Fdarize0, ReadFailures) {
    Guard g(two_layer_section());
    const std::string text = written(g.f);
    struct Case {
        const char* what;
        std::string text;
    };
    std::string unknown_node = text;
    // Index 5 is in use, but by the third law. The reader must therefore look for a node with that
    // index and not for just any record.
    unknown_node.replace(unknown_node.find("AE 41 6\n1 2"), 11, "AE 41 6\n1 5");
    std::string bad_kind = text;
    // The kind follows the closing mark of the law name. The first match is the concrete law,
    // whose two-axis description has kind 2.
    bad_kind.replace(bad_kind.find("\xAF\n 2\n"), 5, "\xAF\n 3\n");
    std::string bad_group = text;
    // A group line holds the group type and then the index of its law; index 3 is the concrete
    // law. Changing the first value tests the type, changing the second one the law reference.
    bad_group.replace(bad_group.find("1001 3"), 6, "1002 3");
    std::string unknown_law = text;
    unknown_law.replace(unknown_law.find("1001 3"), 6, "1001 9");
    const Case cases[] = {
        {"unknown node", unknown_node},
        {"description kind 3", bad_kind},
        {"group type 1002", bad_group},
        {"unknown law", unknown_law},
        {"truncated", text.substr(0, text.size() / 2)},
        {"wrong letter", "Q 1 0\n0\n0\n0\n0\n"},
        {"negative count", "A 1 0\n-1\n0\n0\n0\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(read_text(c.text), nullptr) << c.what;
}

TEST(Fdarize0, SecondLawIndexZeroAndLinked) {
    double s[LINE_BLOCK_SIZE];
    fx::linear_values(200.0, s);
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* first = fx::uniaxial(g.f, 1, s, 0.0);
    Flaechenstoffgesetz* second = fx::uniaxial(g.f, 2, s, 0.0);
    // The second law is linked to the first with factor 0.5, and this link also counts as a
    // reference to the first law.
    Set_Flaechenstoffgesetz_Second(second, first, 0.5);
    const std::string text = written(g.f);
    // The link is written as the factor followed by the running index of the other law, here 1.
    EXPECT_NE(text.find(" 0.500000 1\n"), std::string::npos);
    Guard linked(read_text(text));
    ASSERT_NE(linked.f, nullptr);
    const Flaechenstoffgesetz* l2 = Get_Flaechenstoffgesetz(linked.f, 1);
    EXPECT_EQ(l2->second, Get_Flaechenstoffgesetz(linked.f, 0));
    EXPECT_DOUBLE_EQ(l2->second_factor, 0.5);
    EXPECT_EQ(Get_Object_Refs(l2->second), 1);
    EXPECT_EQ(written(linked.f), text);

    // Bit 23 with index 0: a law without second law, written back without bit 23.
    std::string zero = text;
    // The replacement has the same 12 characters as the original piece, so the rest of the text
    // keeps its place and only factor and index change.
    zero.replace(zero.find(" 0.500000 1\n"), 12, " 0.750000 0\n");
    Guard unlinked(read_text(zero));
    ASSERT_NE(unlinked.f, nullptr);
    const Flaechenstoffgesetz* u2 = Get_Flaechenstoffgesetz(unlinked.f, 1);
    EXPECT_EQ(u2->second, nullptr);
    EXPECT_DOUBLE_EQ(u2->second_factor, 0.75);
    EXPECT_EQ(u2->second_index, 0);
    const std::string again = written(unlinked.f);
    // The factor 0.75 stays in the record after reading, but without a linked law it is not
    // written. Reading and writing such a text therefore does not reproduce it.
    EXPECT_EQ(again.find("0.750000"), std::string::npos);
    // 0x800000 is bit 23, and the type is searched for as a decimal number. It must not appear in
    // the combined form, or the next reader would expect a link that is not there.
    EXPECT_EQ(again.find(std::to_string(int(0x800000 | fx::TYP_STEEL))), std::string::npos);

    // An index naming a law not read before fails.
    std::string forward = text;
    forward.replace(forward.find(" 0.500000 1\n"), 12, " 0.500000 9\n");
    EXPECT_EQ(read_text(forward), nullptr);
}

TEST(Fdarize0, LawWithoutDescriptionReadsBack) {
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* bare =
        New_Flaechenstoffgesetz(1, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The section takes the law into its list, so the test does not free it separately.
    Add_Flaechenstoffgesetz(g.f, bare);
    const std::string text = written(g.f);
    // A null name is written as three question marks between the name marks, and -1 stands for the
    // absent description. The reader must accept -1 and go on without expecting a data record.
    EXPECT_NE(text.find("3 \xAE???\xAF\n -1\n 0\n"), std::string::npos);
    Guard back(read_text(text));
    ASSERT_NE(back.f, nullptr);
    const Flaechenstoffgesetz* law = Get_Flaechenstoffgesetz(back.f, 0);
    EXPECT_EQ(law->description, nullptr);
    EXPECT_EQ(law->data, nullptr);
    EXPECT_EQ(written(back.f), text);
}

TEST(Fdarize0, LongNamesAreCut) {
    const std::string law_name(150, 'L'), line_name(120, 'S');
    // Both names are longer than their fields. The reader must skip the surplus up to the closing
    // mark; if it stopped at the cut, the remaining letters would be taken for the numbers that
    // follow.
    const std::string text = "AM 1 1\n2 \xAE" + law_name + "\xAF\n 1\n 0\n 7 2 \xAE" + line_name +
                             "\xAF\n 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n 0.5\n";
    FILE* in = fx::stream_of(text);
    // With a null section the law is read on its own and enters no list, so the test owns it and
    // frees it at the end.
    Flaechenstoffgesetz* law = Read_Flaechenstoffgesetz(in, nullptr);
    std::fclose(in);
    ASSERT_NE(law, nullptr);
    // The kept lengths are 111 characters for the law name and 99 for the line name. Both are
    // compared as terminated strings.
    EXPECT_EQ(std::string(law->name), law_name.substr(0, 111));
    EXPECT_EQ(std::string(law->data->line->name), line_name.substr(0, 99));
    // This value stands last in the text, so reading it correctly shows that the position was
    // still right after both cut names.
    EXPECT_DOUBLE_EQ(law->data->value, 0.5);
    EXPECT_EQ(Get_Object_Number(law->data->line), 7);
    Free_Flaechenstoffgesetz(law);
}

TEST(Fdarize0, DescriptionValueCounts) {
    struct Case {
        const char* values;
        double expected[LINE_BLOCK_SIZE];
    };
    // The count in the text need not match the block size. Values beyond the fourteenth are read
    // and dropped, and places without a value are 0. In all three cases the 0.25 behind the values
    // must still be found as the extra value.
    const Case cases[] = {
        {" 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {" 3 1 2 3", {1, 2, 3}},
        {" 0", {}},
    };
    for (const Case& c : cases) {
        // The type is given in hexadecimal here and has to be read as 2, while other texts give it
        // in decimal.
        const std::string text = std::string(" 1 0x2 \xAElinie\xAF") + c.values + " 0.25\n";
        FILE* in = fx::stream_of(text);
        Flaechen_Beschreibung_Satz* r = nullptr;
        ASSERT_EQ(Beschreibung_Read(in, &r, 0), 1) << c.values;
        std::fclose(in);
        for (int i = 0; i < LINE_BLOCK_SIZE; i++) EXPECT_EQ(r->values[i], c.expected[i]) << c.values << " " << i;
        EXPECT_DOUBLE_EQ(r->extra, 0.25);
        EXPECT_EQ(r->typ, 2u);
        Beschreibung_Free_Record(r, 0);
    }
    // The broken records are, in turn: three values announced but two given, no count after the
    // name, a name without its marks, and no extra value after the last block value.
    for (const char* broken : {" 1 2 \xAEx\xAF 3 1 2", " 1 2 \xAEx\xAF", " 1 2 x 0 0.5", " 1 2 \xAEx\xAF 1 1"}) {
        FILE* in = fx::stream_of(broken);
        Flaechen_Beschreibung_Satz* r = nullptr;
        EXPECT_EQ(Beschreibung_Read(in, &r, 0), 0) << broken;
        // The pointer stays null on failure, so the caller has nothing to free.
        EXPECT_EQ(r, nullptr);
        std::fclose(in);
    }
}

TEST(Fdarize0, IntegrationRuleIds) {
    // Ids outside the table fall back to rule 0, which has five points. The result is never null,
    // so callers can use it directly.
    for (int id : {0, 11, -1, 1000}) {
        const Integrationsregel* r = Get_Integrationsregel(id);
        EXPECT_EQ(r->id, 0) << id;
        EXPECT_EQ(r->n, 5) << id;
        Temp_Stream out;
        Write_Integrationsregel(out.f, r);
        // The id of the rule found is written, not the one asked for, so an unknown id such as
        // 1000 turns into 0 in the text.
        EXPECT_EQ(out.text(), " 0\n");
    }
    // Three reads from one stream: 11 is a number but no known rule and gives 0, 7 is found, and x
    // is no number and gives rule 0 as well.
    FILE* in = fx::stream_of(" 11 7 x");
    EXPECT_EQ(Read_Integrationsregel(in)->id, 0);
    EXPECT_EQ(Read_Integrationsregel(in)->id, 7);
    EXPECT_EQ(Read_Integrationsregel(in)->id, 0); // nothing read
    std::fclose(in);
    // The one-point rule uses the midpoint and has no point at the interval ends, unlike the rules
    // from two points on. The group integration further down refuses it.
    EXPECT_EQ(Get_Integrationsregel(1)->n, 1);
    EXPECT_DOUBLE_EQ(Get_Integrationsregel(1)->positions[0], 0.5);
}

TEST(Fdarize0, GaussLobattoClosedForms) {
    // Standard rules on [-1, 1] (positions, weights), mapped to [0, 1] below.
    const double s5 = std::sqrt(1.0 / 5.0), s37 = std::sqrt(3.0 / 7.0);
    const double r7 = std::sqrt(7.0);
    // The inner positions of the six-point rule are about 0.285 and 0.765, each with both signs.
    const double a6 = std::sqrt(1.0 / 3.0 - 2.0 * r7 / 21.0), b6 = std::sqrt(1.0 / 3.0 + 2.0 * r7 / 21.0);
    struct Case {
        int n;
        std::vector<double> x, w;
    };
    const Case cases[] = {
        {2, {-1, 1}, {1, 1}},
        {3, {-1, 0, 1}, {1.0 / 3, 4.0 / 3, 1.0 / 3}},
        {4, {-1, -s5, s5, 1}, {1.0 / 6, 5.0 / 6, 5.0 / 6, 1.0 / 6}},
        {5, {-1, -s37, 0, s37, 1}, {0.1, 49.0 / 90, 32.0 / 45, 49.0 / 90, 0.1}},
        {6, {-1, -b6, -a6, a6, b6, 1},
         {1.0 / 15, (14 - r7) / 30, (14 + r7) / 30, (14 + r7) / 30, (14 - r7) / 30, 1.0 / 15}},
    };
    for (const Case& c : cases) {
        const Integrationsregel* r = Get_Integrationsregel(c.n);
        ASSERT_EQ(r->n, c.n);
        for (int i = 0; i < c.n; i++) {
            // Positions are shifted and halved, and weights are halved because the interval length
            // drops from 2 to 1. For n = 3 the positions become 0, 0.5, 1 and the weights 1/6,
            // 4/6, 1/6.
            EXPECT_NEAR(r->positions[i], 0.5 * (c.x[i] + 1.0), 1e-14) << c.n << " " << i;
            EXPECT_NEAR(r->weights[i], 0.5 * c.w[i], 1e-14) << c.n << " " << i;
        }
    }
    // Compared without tolerance: the midpoint must be exactly 0.5, not a rounded neighbour.
    EXPECT_EQ(Get_Integrationsregel(3)->positions[1], 0.5);
    // Every rule integrates x^k exactly for k up to 2n - 3, and not x^(2n - 2).
    for (int n = 2; n <= 10; n++) {
        const Integrationsregel* r = Get_Integrationsregel(n);
        for (int k = 0; k <= 2 * n - 2; k++) {
            double sum = 0.0;
            // std::pow(0.0, 0) is 1, so the point at position 0 counts for k = 0 and the sum is
            // then the sum of the weights.
            for (int i = 0; i < n; i++) sum += r->weights[i] * std::pow(r->positions[i], k);
            // The two-point rule shows the limit: it is exact up to k = 1, but for k = 2 it gives
            // 0.5 instead of 1/3. The error shrinks quickly with n, so the bound for the first
            // inexact power is set as low as 1e-13.
            if (k <= 2 * n - 3) EXPECT_NEAR(sum, 1.0 / (k + 1), 1e-14) << n << " " << k;
            else EXPECT_GT(std::fabs(sum - 1.0 / (k + 1)), 1e-13) << n << " " << k;
        }
        EXPECT_EQ(r->positions[0], 0.0);
        EXPECT_EQ(r->positions[n - 1], 1.0);
    }
}

TEST(Fdarize0, UniaxialLawCases) {
    double s[LINE_BLOCK_SIZE], c[LINE_BLOCK_SIZE];
    fx::linear_values(200.0, s);
    fx::concrete_values(30.0, -2.0, c);
    c[LP_STEIGUNG] = -0.01; // softening beyond eD
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* at90 = fx::uniaxial(g.f, 1, s, M_PI / 2);
    Flaechenstoffgesetz* at30 = fx::uniaxial(g.f, 2, s, M_PI / 6);
    Flaechenstoffgesetz* soft = fx::uniaxial(g.f, 3, c, 0.0, fx::TYP_CONCRETE);
    // The values are filled in again so that the next law has no softening. The law built before
    // keeps its slope of -0.01, as the assertion on its line response below shows.
    fx::concrete_values(30.0, -2.0, c);
    Flaechenstoffgesetz* plain = fx::uniaxial(g.f, 5, c, 0.0, fx::TYP_CONCRETE);
    double r[LAW_RESPONSE_SIZE];

    // 90 degrees: only eps_y counts, the stress lands in y.
    const double e[3] = {3.0, 0.5, 0.7};
    // The first three places of the response are the stresses, the next nine the 3 x 3 tangent, so
    // 3 + 4 is its middle diagonal term. The stress is 200 x 0.5 = 100.
    ASSERT_EQ(Eval_Einachsig_At_Strain(at90->data, e, 3, r, 0), 1);
    EXPECT_NEAR(r[1], 100.0, 1e-9);
    EXPECT_NEAR(r[0], 0.0, 1e-9);
    EXPECT_NEAR(r[3 + 4], 200.0, 1e-9);
    EXPECT_NEAR(r[3 + 0], 0.0, 1e-9);

    // 30 degrees: the bar strain and the projection of stress and tangent by hand.
    ASSERT_EQ(Eval_Einachsig_At_Strain(at30->data, e, 3, r, 0), 1);
    // These are cos^2, sin^2 and the product of both at 30 degrees. The bar strain is 2.25 + 0.125
    // + 0.303 = 2.678 and the stress 535.6, of which three quarters, 401.7, go to x. The shear
    // strain enters with cs and no factor 2 because it is the engineering shear.
    const double cc = 0.75, ss = 0.25, cs = std::sqrt(3.0) / 4;
    const double eps = 3.0 * cc + 0.5 * ss + 0.7 * cs, sig = 200.0 * eps;
    EXPECT_NEAR(r[0], cc * sig, 1e-9);
    EXPECT_NEAR(r[1], ss * sig, 1e-9);
    EXPECT_NEAR(r[2], cs * sig, 1e-9);
    EXPECT_NEAR(r[3 + 1], 200.0 * cc * ss, 1e-9);
    EXPECT_NEAR(r[3 + 8], 200.0 * cs * cs, 1e-9);

    // The minimum tangent ratio.
    double before;
    // Confirms the slope of the line itself before the minimum is switched on, so the -0.05
    // expected below must come from the setting.
    Line_Response(soft->data->line, -3.0, nullptr, &before);
    ASSERT_NEAR(before, -0.01, 1e-12);
    struct Case {
        const Flaechenstoffgesetz* law;
        double strain, expected;
    };
    // With 0.05 set, a tangent of smaller size is raised to 0.05 and keeps its sign: -0.01 becomes
    // -0.05. The steel bar is far above the limit and keeps 200 x 0.75 x 0.75 = 112.5.
    const Case cases[] = {{plain, 1.0, 0.05}, {soft, -3.0, -0.05}, {at30, 0.0, 200.0 * cc * cc}};
    const double settings[2] = {0.05, 0.0};
    Set_Stoffgesetz_Settings(settings);
    for (const Case& k : cases) {
        const double x[3] = {k.strain, 0.0, 0.0};
        Eval_Einachsig_At_Strain(k.law->data, x, LAW_MODE_TANGENT, r, 0);
        EXPECT_NEAR(r[3], k.expected, 1e-12) << k.strain;
    }
    const double off[2] = {0.0, 0.0};
    // The settings are not tied to a section, so they have to be put back here or they would also
    // act on the laws of later tests.
    Set_Stoffgesetz_Settings(off);
    // Beyond the last segment: stress 0 and tangent 0.
    Flaechenstoffgesetz* bare = fx::uniaxial(g.f, 4, s, 0.0);
    // The count is lowered directly in the record, so the line ends early and the strain of 15
    // lies beyond its end.
    bare->data->line->law.count = 1;
    const double far[3] = {15.0, 0.0, 0.0};
    Eval_Einachsig_At_Strain(bare->data, far, 3, r, 0);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(r[3], 0.0);
}

TEST(Fdarize0, PrestrainOfTheDescription) {
    double s[LINE_BLOCK_SIZE];
    fx::linear_values(200.0, s);
    s[LP_EPS_V] = -0.4;
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* law = fx::uniaxial(g.f, 1, s, 0.3);
    // The prestrain is the same in x and y with no shear, although the law is turned by 0.3. It
    // acts equally in all directions and must not be projected like the bar stress.
    EXPECT_NEAR(law->prestrain[0], -0.4, 1e-15);
    EXPECT_NEAR(law->prestrain[1], -0.4, 1e-15);
    EXPECT_NEAR(law->prestrain[2], 0.0, 1e-15);
    EXPECT_EQ(Update_Flaeche_State(g.f, 0), 1);
    EXPECT_TRUE(g.f->state & FLAECHE_PRESTRAIN);
    const Stoffgesetz_Optionen none = {LAW_OPTION_NO_PRESTRAIN, 0, 0.0};
    Set_Flaeche_Options(g.f, &none);
    // Changing the options withdraws the prepared state. Without this the next update would skip
    // the laws and the old prestrain of -0.4 would stay in force.
    EXPECT_FALSE(g.f->state & FLAECHE_LAWS_PREPARED);
    EXPECT_EQ(Update_Flaeche_State(g.f, 0), 1);
    EXPECT_EQ(law->prestrain[0], 0.0);
    EXPECT_FALSE(g.f->state & FLAECHE_PRESTRAIN);
}

TEST(Fdarize0, StateOfAnEmptySectionAndReferenceDepth) {
    Guard g(New_Flaeche(1, 16));
    EXPECT_NE(Get_Flaeche_User_Bytes(g.f), nullptr);
    EXPECT_EQ(Update_Flaeche_State(g.f, 0), 1);
    // An empty section also counts as up to date, so the update must set both bits even with no
    // node or law to work on.
    EXPECT_EQ(g.f->state & 0x5u, 0x5u);
    Flaechenknoten* n = fx::node(g.f, 1, 0.3);
    g.f->reference[0] = 0.1;
    Update_Flaeche_State(g.f, 0);
    // The working depth is the node depth minus the reference, 0.3 - 0.1. The update is called
    // with 0, yet it computes this depth although the section was up to date before the node came
    // in.
    EXPECT_DOUBLE_EQ(n->zw, 0.2);
    Set_Flaechenknoten_Z(n, 0.5);
    Update_Flaeche_State(g.f, 0);
    EXPECT_DOUBLE_EQ(n->zw, 0.2); // depths are kept until bit 0x1 is cleared
    // The second argument names the state bits to withdraw before updating. With it the new depth
    // of 0.5 takes effect: 0.5 - 0.1 = 0.4.
    Update_Flaeche_State(g.f, FLAECHE_DEPTHS_VALID);
    EXPECT_DOUBLE_EQ(n->zw, 0.4);
    // A law whose description cannot be prepared makes the update answer 0.
    Flaechenstoffgesetz* bare = New_Flaechenstoffgesetz(1, 1, "x", nullptr, nullptr, nullptr, nullptr);
    Add_Flaechenstoffgesetz(g.f, bare);
    EXPECT_EQ(Update_Flaeche_State(g.f, FLAECHE_LAWS_PREPARED), 0);
    // The bit is set in spite of the failure, so it does not tell whether the laws are usable; a
    // caller has to look at the answer of the update.
    EXPECT_TRUE(g.f->state & FLAECHE_LAWS_PREPARED);
    g.f->state |= FLAECHE_KEPT;
    Release_Flaeche(g.f); // kept: survives
    EXPECT_EQ(Count_Flaechenknoten(g.f), 1);
}

TEST(Fdarize0, DumpShowsNodeNumbers) {
    Guard g(two_layer_section());
    Temp_Stream out;
    ASSERT_EQ(Dump_Flaeche(out.f, g.f), 1);
    const std::string d = out.text();
    // The largest index is the sum over all lists: 2 nodes, 1 interval, 3 laws and 3 groups give
    // 9.
    EXPECT_NE(d.find(" Flaeche 5 (0, R0)\n Groesste interne Elementnummer: 9\n"), std::string::npos);
    // The dump names nodes by their number, where the text form uses the running index 1 and 2.
    EXPECT_NE(d.find("     anf = 11, end = 12\n"), std::string::npos);
    EXPECT_NE(d.find(" *** 3 Stoffgesetze ***\n"), std::string::npos);
    EXPECT_NE(d.find("     beschreibung = 2\n     integration = 3\n     nue = 0.200\n"), std::string::npos);
    // The angle is kept in radians and shown in degrees. The degree sign is the single byte 0xB0,
    // so the dump is not UTF-8.
    EXPECT_NE(d.find("     orientierung = 90.000 \xB0\n"), std::string::npos);
    EXPECT_NE(d.find(" Flaechenpunktgruppe mit 1 Punkten:\n      Flaeche 0.0005 bei Flaechenknoten 12"),
              std::string::npos);
    EXPECT_NE(d.find(" Flaechenabschnittsgruppe mit 1 Abschnitten:\n      Flaechenabschnitt 41"), std::string::npos);
    EXPECT_EQ(Dump_Flaechenstoffgesetz_If_Given(out.f, nullptr), 0);
}

TEST(Fdarize0, MutatedTextsNeverCrash) {
    Guard g(two_layer_section());
    const std::string text = written(g.f);
    // The fixed seed repeats the same sequence of edits on each run, so a failing text can be
    // produced again.
    std::mt19937 rng(1234);
    // Digits, separators, tag letters and the two name marks keep many edits close to valid input,
    // so they reach deeper into the reader than random bytes would. The final zero byte is left
    // out when a character is picked.
    const char alphabet[] = "0123456789 -.\nAEGMN\xAE\xAFx";
    int failed = 0;
    for (int k = 0; k < 10000; k++) {
        std::string t = text;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; e++) {
            const size_t at = rng() % t.size();
            switch (rng() % 4) {
            case 0: t[at] = alphabet[rng() % (sizeof(alphabet) - 1)]; break;
            case 1: t.erase(at, 1 + rng() % 8); break;
            case 2: t.insert(at, 1, alphabet[rng() % (sizeof(alphabet) - 1)]); break;
            default: t.resize(at); break;
            }
            // Cutting at position 0 leaves nothing, and the next edit would then take a remainder
            // by zero. One letter keeps the text non-empty.
            if (t.empty()) t = "A";
        }
        Flaeche* f = read_text(t);
        if (!f) {
            failed++;
            continue;
        }
        // What was read is a whole section: every reference resolves inside it.
        for (int i = 0; i < Count_Flaechenabschnitte(f); i++) {
            const Flaechenabschnitt* s = Get_Flaechenabschnitt(f, i);
            EXPECT_GE(Find_Flaechenknoten_Position(f, s->anf), 0);
        }
        Free_Flaeche(f);
    }
    // More than half of the damaged texts must be refused. Without this bound a reader that
    // accepts nearly anything could pass.
    EXPECT_GT(failed, 5000);
}

// ---------------------------------------------------------------- integration over a group

struct Recorded {
    // Start and end depth of each step, in the order in which the integration reports them.
    std::vector<std::pair<double, double>> pairs;
    std::vector<double> points;
    std::vector<int32_t> flags;
};
// The accumulator has a fixed signature with no place for the recorder, so it is reached through
// this pointer. It must be set before an integration that calls the accumulator.
Recorded* recording = nullptr;

int record_accumulator(Flaechenstoffgesetz*, const double*, double*, double zc, const double* pp, double*, double zp,
                       double w, int, Accumulator_Target*, int32_t* flags) {
    // Previous strains are given for a step between two depths of an interval and are null for a
    // single point of a point group. The weight of a step is its length, which holds here because
    // the interval integrations that reach this use factor 1.
    if (pp) {
        recording->pairs.push_back({zp, zc});
        EXPECT_NEAR(w, zc - zp, 1e-15);
    } else {
        recording->points.push_back(zc);
    }
    recording->flags.push_back(*flags);
    return 1;
}

TEST(Fdarize0, SplitDepthsOfAConcreteInterval) {
    Guard g(fx::cracked_plate(3));
    Update_Flaeche_State(g.f, 0);
    Flaechenstoffgesetz* concrete = Get_Flaechenstoffgesetz(g.f, 0);
    Flaechengruppe* group = Get_Flaechengruppe(g.f, 0);
    Recorded r;
    recording = &r;
    Accumulator_Target target = {nullptr, nullptr, 0, 0};
    // Pure membrane strain: the rule positions 0, 0.1, 0.2 only.
    const double membrane[6] = {-0.5, -0.2, 0.1, 0, 0, 0};
    ASSERT_EQ(Integrate_Flaechenstoffgesetz(concrete, membrane, group, 1.0, record_accumulator, &target, 1), 1);
    ASSERT_EQ(r.pairs.size(), 2u);
    EXPECT_DOUBLE_EQ(r.pairs[0].first, 0.0);
    EXPECT_DOUBLE_EQ(r.pairs[0].second, 0.1);
    EXPECT_DOUBLE_EQ(r.pairs[1].second, 0.2);
    EXPECT_EQ(r.flags[0], 3);
    // Bending with its zero at x = 0.05: cut there.
    r = {};
    // The strains are -0.05 + z in both directions without shear, so both principal strains change
    // sign at 0.05. The steps become 0 to 0.05, 0.05 to 0.1 and 0.1 to 0.2.
    const double bending[6] = {-0.05, -0.05, 0.0, 1.0, 1.0, 0.0};
    ASSERT_EQ(Integrate_Flaechenstoffgesetz(concrete, bending, group, 1.0, record_accumulator, &target, 1), 1);
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_NEAR(r.pairs[0].second, 0.05, 1e-12);
    EXPECT_NEAR(r.pairs[1].first, 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(r.pairs[1].second, 0.1);
    // A zero within 0.1 % of the interval of a rule position is no extra cut.
    r = {};
    // The zero lies at 0.10001, only 1e-5 from the rule position 0.1. The limit for the 0.2 deep
    // interval is 2e-4, so no tiny step arises.
    const double near_position[6] = {-0.10001, -0.10001, 0.0, 1.0, 1.0, 0.0};
    Integrate_Flaechenstoffgesetz(concrete, near_position, group, 1.0, record_accumulator, &target, 1);
    EXPECT_EQ(r.pairs.size(), 2u);
    // The accumulator that evaluates itself gets flag 0.
    r = {};
    target.value = 1;
    Integrate_Flaechenstoffgesetz(concrete, membrane, group, 1.0, record_accumulator, &target, 1);
    EXPECT_EQ(r.flags[0], 0);
    // Twist and shear: the smallest strain circle at -((ex - ey)(kx - ky) + kxy g) / (kxy^2 + (kx - ky)^2).
    r = {};
    target.value = 0;
    // Here ex - ey = 0.2, g = -0.14 and kxy = 2, which gives 0.28 / 4 = 0.07. The principal
    // strains themselves vanish only where (z - 0.07)^2 = 0.03, at about 0.243 and -0.103. Both
    // are outside the plate, so the cut at 0.07 cannot come from them.
    const double twist[6] = {0.3, 0.1, -0.14, 0.0, 0.0, 2.0};
    Integrate_Flaechenstoffgesetz(concrete, twist, group, 1.0, record_accumulator, &target, 1);
    bool cut_at_circle = false;
    for (auto& p : r.pairs) cut_at_circle = cut_at_circle || std::fabs(p.second - 0.07) < 1e-12;
    EXPECT_TRUE(cut_at_circle);
    // A factor 0 answers at once; one-point rule fails every interval.
    r = {};
    // The answer is still 1: nothing to add counts as success, and the accumulator is not called.
    EXPECT_EQ(Integrate_Flaechenstoffgesetz(concrete, bending, group, 0.0, record_accumulator, &target, 1), 1);
    EXPECT_TRUE(r.pairs.empty());
    // One position leaves no pair of depths to step between, so the integration answers 0 instead
    // of returning an empty sum as a result.
    concrete->rule = Get_Integrationsregel(1);
    EXPECT_EQ(Integrate_Flaechenstoffgesetz(concrete, bending, group, 1.0, record_accumulator, &target, 1), 0);
    // Point groups: one point each, weight factor x area.
    r = {};
    Flaechengruppe* bars = Get_Flaechengruppe(g.f, 1);
    EXPECT_EQ(Integrate_Flaechenstoffgesetz(bars->law, bending, bars, 2.0, record_accumulator, &target, 1), 1);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_DOUBLE_EQ(r.points[0], 0.17);
    EXPECT_EQ(r.flags[0], 1);
    // The recorder is a local variable, so the pointer must not outlive this test.
    recording = nullptr;
}

TEST(Fdarize0, QuadraticRoots) {
    struct Case {
        double a, b, c;
        std::vector<double> roots;
    };
    // The equation is a z^2 + 2 b z + c = 0, with b as half the linear coefficient: 1, -0.5, 0.25
    // is (z - 0.5)^2. In the case with a = 1e6, keeping c would make b^2 - a c about -0.5 and
    // leave no real root, so the two expected roots appear only if c is taken as zero.
    const Case cases[] = {
        {1.0, 0.0, -0.25, {0.5, -0.5}},        // z^2 = 1/4
        {1.0, -0.5, 0.25, {0.5}},              // double root, inserted once
        {0.0, 0.5, -0.2, {0.2}},               // linear: -c / 2b
        {0.0, 0.0, 1.0, {}},                   // none
        {1.0, 0.0, 0.25, {}},                  // complex
        {1e6, 2e-6, 5e-7, {0.0, -4e-12}},      // a z^2 + 2 b z = 0 within the tolerance: 0 and -2b/a
        {1.0, 0.0, -4.0, {}},                  // +-2 outside the bounds
    };
    for (const Case& c : cases) {
        double list[4];
        const int n = Add_Quadratic_Roots(list, 0, c.a, c.b, c.c, 1.0, -1.0, 1e-12);
        ASSERT_EQ(n, int(c.roots.size())) << c.a << " " << c.b << " " << c.c;
        for (int i = 0; i < n; i++) EXPECT_NEAR(list[i], c.roots[i], 1e-15);
    }
    double list[4] = {0.5, 0.1};
    // A value already in the list is not inserted again and the count stays at 2. The next value
    // goes between the two, giving 0.5, 0.3, 0.1.
    EXPECT_EQ(Insert_Descending(list, 2, 0.1), 2);
    EXPECT_EQ(Insert_Descending(list, 2, 0.3), 3);
    EXPECT_EQ(list[1], 0.3);
}

// ---------------------------------------------------------------- extremes, tensors, helpers

TEST(Fdarize0, Extremes) {
    Guard g(fx::cracked_plate());
    const Flaechenstoffgesetz* concrete = Get_Flaechenstoffgesetz(g.f, 0);
    const Flaechenstoffgesetz* steel = Get_Flaechenstoffgesetz(g.f, 1);
    // Zeroed records have flags 0 and count as empty, which decides whether later values are
    // copied or merged.
    Extremwerte c{}, s{}, target{};
    // Concrete at -1 per mille uniaxial: stress -15000 kN/m2; strain ratio 1/3.5; stress ratio 15/30.
    const double ec[3] = {-1.0, 0.0, 0.0}, sc[3] = {-15000.0, 0.0, 0.0};
    ASSERT_EQ(Extremwerte_From_State(concrete->data, ec, sc, &c), 1);
    EXPECT_EQ(c.flags, 1);
    EXPECT_DOUBLE_EQ(c.v[EXT_SIG_MIN], -15000.0);
    EXPECT_DOUBLE_EQ(c.v[EXT_SIG_MAX], 0.0);
    EXPECT_DOUBLE_EQ(c.v[EXT_EPS_MIN], -1.0);
    EXPECT_NEAR(c.v[EXT_EPS_UTIL], 1.0 / 3.5, 1e-15);
    EXPECT_NEAR(c.v[EXT_SIG_UTIL], 0.5, 1e-15);
    // Steel at 5 per mille: stress 1e6, limits +-20; stress ratio 1e6 / (0 (20 - 10) + 2e6).
    const double es[3] = {5.0, 0.0, 0.0}, ss[3] = {1e6, 0.0, 0.0};
    ASSERT_EQ(Extremwerte_From_State(steel->data, es, ss, &s), 1);
    // Bit 1 marks concrete values and bit 2 steel values. Each material has its own places in the
    // array, steel at offset 2 for the stresses and at offset 1 for the utilisations.
    EXPECT_EQ(s.flags, 2);
    EXPECT_DOUBLE_EQ(s.v[EXT_SIG_MAX + 2], 1e6);
    // The strain ratio is 5 / 20, measured against the limit strain of the steel.
    EXPECT_DOUBLE_EQ(s.v[EXT_EPS_UTIL + 1], 0.25);
    EXPECT_DOUBLE_EQ(s.v[EXT_SIG_UTIL + 1], 0.5);
    // Merge: copied into an empty target; steel into concrete keeps the concrete fields.
    ASSERT_EQ(Merge_Extremwerte(&c, &target), 1);
    EXPECT_EQ(std::memcmp(&target, &c, sizeof(c)), 0);
    ASSERT_EQ(Merge_Extremwerte(&s, &target), 1);
    EXPECT_EQ(target.flags, 3);
    EXPECT_DOUBLE_EQ(target.v[EXT_SIG_MIN], -15000.0);
    EXPECT_DOUBLE_EQ(target.v[EXT_SIG_MAX + 2], 1e6);
    // A second concrete point widens the range.
    const double ec2[3] = {-3.0, 0.0, 0.0}, sc2[3] = {-30000.0, 0.0, 0.0};
    // The target already holds values, so the call widens them instead of starting anew: the
    // smallest strain moves from -1 to -3, and the stress ratio rises from 0.5 to 30 / 30.
    Extremwerte_From_State(concrete->data, ec2, sc2, &target);
    EXPECT_DOUBLE_EQ(target.v[EXT_EPS_MIN], -3.0);
    EXPECT_NEAR(target.v[EXT_EPS_MAX], 0.0, 1e-15); // principal strain 2 of (-3, 0, 0)
    EXPECT_DOUBLE_EQ(target.v[EXT_SIG_UTIL], 1.0);
    EXPECT_EQ(Merge_Extremwerte(nullptr, &target), 0);
}

TEST(Fdarize0, DepthRange) {
    Guard g(New_Flaeche(1, 0));
    double range[2] = {7.0, 7.0};
    EXPECT_EQ(Get_Flaeche_Depth_Range(g.f, range, 0), 1);
    // Without nodes the call succeeds but leaves the caller's values alone, so the answer 1 does
    // not mean that a range was written.
    EXPECT_EQ(range[0], 7.0);
    // The depths are added out of order, so the range cannot be taken from the first and last
    // node.
    for (double z : {0.1, -0.1, 0.05}) fx::node(g.f, 0, z);
    Get_Flaeche_Depth_Range(g.f, range, 0);
    EXPECT_EQ(range[0], -0.1);
    EXPECT_EQ(range[1], 0.1);
    EXPECT_EQ(Get_Flaeche_Depth_Range(g.f, nullptr, 0), 0);
}

TEST(Fdarize0, MohrRotationsInvertEachOther) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int k = 0; k < 50; k++) {
        const double v[3] = {u(rng), u(rng), u(rng)}, th = 3.0 * u(rng);
        double a[3], b[3];
        // Strain and stress need separate rotations, since the third strain is the engineering
        // shear, twice the tensor component, while the third stress is the plain shear stress.
        // Turning back by the negative angle must restore the input in both.
        Rotate_Strain(v, th, a);
        Rotate_Strain(a, -th, b);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(b[i], v[i], 1e-12);
        Rotate_Stress(v, th, a);
        Rotate_Stress(a, -th, b);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(b[i], v[i], 1e-12);
        // Work is invariant: sigma . eps with engineering shear.
        const double e[3] = {u(rng), u(rng), u(rng)};
        double ee[3], ss[3];
        Rotate_Strain(e, th, ee);
        Rotate_Stress(v, th, ss);
        // This product ties the two rotations together: a wrong factor 2 in one of them could
        // still pass its own round trip but would change the work.
        EXPECT_NEAR(ss[0] * ee[0] + ss[1] * ee[1] + ss[2] * ee[2], v[0] * e[0] + v[1] * e[1] + v[2] * e[2], 1e-12);
        // Principal values and back.
        double p[3], back[3];
        Principal_Strain(e, p);
        Strain_From_Principal(p, back);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(back[i], e[i], 1e-12);
        Principal_Stress(v, p);
        Stress_From_Principal(p, back);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(back[i], v[i], 1e-12);
        double turned[3];
        // The principal form holds the angle first and then the two principal values. Turning by
        // that angle must remove the shear and bring the first principal value into the first
        // place.
        Rotate_Stress(v, p[0], turned);
        EXPECT_NEAR(turned[2], 0.0, 1e-12);
        EXPECT_NEAR(turned[0], p[1], 1e-12);
    }
    double p[3];
    const double zero[3] = {};
    Principal_Strain(zero, p);
    // Zero strain has no preferred direction. The angle must then be 0 and not NaN, which would
    // fail this comparison.
    EXPECT_EQ(p[0], 0.0);
}

} // namespace
