/*
 * Checks how the records of a cross-section are built, numbered, found, reference-counted and
 * freed. Nodes come first, edges refer to two nodes, and groups refer to a stress-strain line plus
 * nodes or edges. Whatever is added to a section is freed with it, while a record left outside or
 * removed must be freed by the test, users before the records they use. The built-in lines are
 * shared by the tests in the process, so a test that adds a line to a section or links it works on
 * a copy. The later tests cover the fourteen-value law block, the built-in table, internal numbers
 * and calls given null.
 */
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Takes over the section it is given and releases it when the test body ends, including the early
// return of a failed ASSERT. Records already added go with it; a record that was not added, or was
// removed again, stays with the test.
struct Section_Guard {
    Querschnitt* q;
    explicit Section_Guard(Querschnitt* section) : q(section) {}
    ~Section_Guard() { Release_Querschnitt(q); }
};

// The counter holds the highest running index in the section, whichever list it came from. A
// record with index 0 gets counter + 1; one that brings its own index keeps it and can only raise
// the counter. Here the counter runs 1, 3, 7, 7 for a, b, e and c, then 8 for the line and 9 for
// the group.
TEST(Xdarize, RunningIndexesShareOneCounterOverAllLists) {
    Section_Guard g(New_Querschnitt(1, 0));
    Querschnitt* q = g.q;
    ASSERT_NE(q, nullptr);
    Querschnittsknoten* a = New_Querschnittsknoten(10, 0, 0);
    ASSERT_EQ(Add_Querschnittsknoten(q, a), 1);
    EXPECT_EQ(Get_Object_Index(a), 1);
    EXPECT_EQ(q->counter, 1);

    Querschnittsknoten* b = New_Querschnittsknoten(11, 1, 0);
    Set_Object_Index(b, 3); // keeps its index, raises the counter
    ASSERT_EQ(Add_Querschnittsknoten(q, b), 1);
    EXPECT_EQ(Get_Object_Index(b), 3);
    EXPECT_EQ(q->counter, 3);

    Querschnittskante* e = New_Querschnittskante(20, a, b, 0.0);
    Set_Object_Index(e, 7);
    ASSERT_EQ(Add_Querschnittskante(q, e), 1);
    EXPECT_EQ(Get_Object_Index(e), 7);
    EXPECT_EQ(q->counter, 7);

    // A smaller given index leaves the counter alone.
    Querschnittsknoten* c = New_Querschnittsknoten(12, 0, 1);
    Set_Object_Index(c, 2);
    ASSERT_EQ(Add_Querschnittsknoten(q, c), 1);
    EXPECT_EQ(q->counter, 7);

    // A copy is added because adding writes a running index into the record. The table entry
    // itself has to keep index 0, which BuiltinLines checks.
    Spannungsdehnungslinie* line = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C20/25"));
    ASSERT_EQ(Add_Spannungsdehnungslinie(q, line), 1);
    EXPECT_EQ(Get_Object_Index(line), 8);
    Querschnittsgruppe* group = New_Area_Group(30, line);
    ASSERT_EQ(Add_Querschnittsgruppe(q, group), 1);
    EXPECT_EQ(Get_Object_Index(group), 9);
    EXPECT_EQ(q->counter, 9);

    // Lookups by number and by index, position, get.
    EXPECT_EQ(Find_Querschnittsknoten_By_Number(q, 11), b);
    EXPECT_EQ(Find_Querschnittsknoten_By_Index(q, 2), c);
    // Index 7 belongs to the edge. The counter is shared, but a lookup searches just the list of
    // its own kind, so the node list has no match.
    EXPECT_EQ(Find_Querschnittsknoten_By_Index(q, 7), nullptr);
    EXPECT_EQ(Find_Querschnittskante_By_Index(q, 7), e);
    // The copy took over the number of the table entry, so it is found under -2025 and not under a
    // number chosen here.
    EXPECT_EQ(Find_Spannungsdehnungslinie_By_Number(q, -2025), line);
    EXPECT_EQ(Find_Querschnittsgruppe_By_Number(q, 30), group);
    // This is the zero-based position in the node list: c was added third. That it equals the
    // running index 2 given to c is a coincidence of this data.
    EXPECT_EQ(Find_Querschnittsknoten_Index(q, c), 2);
    EXPECT_EQ(Count_Querschnittsknoten(q), 3);
    EXPECT_EQ(Get_Querschnittsknoten(q, 3), nullptr);
    EXPECT_EQ(Get_Querschnittsknoten(q, -1), nullptr);
}

// A group outside the section has position -1, and a position equal to the count yields null. Both
// groups use the table line directly, which works because groups refer to their line without
// owning it. The group out was not added, so the guard cannot reach it and it is freed by hand.
TEST(Xdarize, GroupPositionAndGetOutsideTheList) {
    Section_Guard g(New_Querschnitt(1, 0));
    Spannungsdehnungslinie* line = Find_Spannungsdehnungslinie("C20/25");
    Querschnittsgruppe* in = New_Point_Group(1, line);
    Querschnittsgruppe* out = New_Point_Group(2, line);
    ASSERT_EQ(Add_Querschnittsgruppe(g.q, in), 1);
    EXPECT_EQ(Find_Querschnittsgruppe_Index(g.q, in), 0);
    EXPECT_EQ(Find_Querschnittsgruppe_Index(g.q, out), -1);
    EXPECT_EQ(Get_Querschnittsgruppe(g.q, Count_Querschnittsgruppen(g.q)), nullptr);
    Free_Querschnittsgruppe(out);
}

TEST(Xdarize, RemoveHandsBackTheRecordUnfreed) {
    Section_Guard g(New_Querschnitt(1, 0));
    Querschnittsknoten* a = New_Querschnittsknoten(1, 0, 0);
    Querschnittsknoten* b = New_Querschnittsknoten(2, 0, 0);
    Add_Querschnittsknoten(g.q, a);
    Add_Querschnittsknoten(g.q, b);
    // With two nodes the valid positions are 0 and 1. Position 2 yields null and leaves the list
    // as it is, as the count of 1 after the next removal confirms.
    EXPECT_EQ(Remove_Querschnittsknoten(g.q, 2), nullptr);
    EXPECT_EQ(Remove_Querschnittsknoten(g.q, 0), a);
    EXPECT_EQ(Count_Querschnittsknoten(g.q), 1);
    // The list closes the gap, so b moves from position 1 to 0. A loop that removes while counting
    // upwards would skip records.
    EXPECT_EQ(Get_Querschnittsknoten(g.q, 0), b);
    EXPECT_EQ(Get_Object_Number(a), 1);
    Free_Querschnittsknoten(a);
}

// Follows the reference counts without a section, so each record is freed by hand. The line starts
// at 1 as a copy and reaches 4 with the area, point and circle groups. The node reaches 3 through
// the edge, the point item and the circle centre. A refused call must leave these counts alone, or
// the sums at the end would not come out.
TEST(Xdarize, GroupKindsGuardTheirItems) {
    Spannungsdehnungslinie* line = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C20/25"));
    Querschnittsknoten* node = New_Querschnittsknoten(1, 0, 0);
    Querschnittsknoten* other = New_Querschnittsknoten(2, 1, 0);
    Querschnittsgruppe* area = New_Area_Group(1, line);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->kind, GROUP_AREA);
    EXPECT_EQ(Get_Object_Refs(line), 2); // copied with the built-in's one reference, plus the group

    EXPECT_EQ(Add_To_Point_Group(area, node, 1e-4), nullptr);
    EXPECT_EQ(Get_Object_Refs(node), 0);
    EXPECT_EQ(Count_Point_Group_Items(area), 0);
    EXPECT_EQ(Get_Point_Group_Item(area, 0), nullptr);

    Querschnittskante* edge = New_Querschnittskante(5, node, other, 0.0);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->curved, 0);
    EXPECT_EQ(Get_Object_Refs(node), 1);
    EXPECT_EQ(Get_Object_Refs(other), 1);
    // With one end missing no edge is made, and the end that was given must not keep a reference;
    // the count of node stays at the 1 from the first edge.
    EXPECT_EQ(New_Querschnittskante(6, node, nullptr, 0.5), nullptr);
    EXPECT_EQ(Get_Object_Refs(node), 1);
    // The curved flag follows the value: it was 0 for the edge built with 0.0 and becomes 1 with
    // 0.1.
    EXPECT_EQ(Set_Querschnittskante_Stich(edge, 0.1), 1);
    EXPECT_EQ(edge->curved, 1);

    // An area group refuses a line item although the edge is valid. The count of 1 below comes
    // from the accepted call alone, so the refused one took no reference.
    EXPECT_EQ(Add_To_Line_Group(area, edge, 0.01), nullptr);
    EXPECT_EQ(Add_Edge_To_Area_Group(area, edge), 1);
    EXPECT_EQ(Get_Object_Refs(edge), 1);
    EXPECT_EQ(Count_Area_Group_Edges(area), 1);
    EXPECT_EQ(Get_Area_Group_Edge(area, 0), edge);
    EXPECT_EQ(Get_Area_Group_Edge(area, 1), nullptr);

    Querschnittsgruppe* points = New_Point_Group(2, line);
    Point_Group_Item* item = Add_To_Point_Group(points, node, 2e-4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Get_Object_Refs(node), 2);
    EXPECT_EQ(Set_Group_Item_Value(item, 3e-4), 1);
    EXPECT_DOUBLE_EQ(Get_Point_Group_Item(points, 0)->area, 3e-4);
    EXPECT_EQ(Add_Edge_To_Area_Group(points, edge), 0);
    EXPECT_EQ(Count_Area_Group_Edges(points), 0);

    Querschnittsgruppe* circle = New_Circle_Group(3, line, node, 0.2);
    EXPECT_EQ(Get_Object_Refs(node), 3);
    // A negative radius is a valid value and is stored with its sign; it marks a hole. The setter
    // refuses by group kind, as the call on the point group shows.
    EXPECT_EQ(Set_Circle_Group_Radius(circle, -0.1), 1);
    EXPECT_DOUBLE_EQ(circle->radius, -0.1);
    EXPECT_EQ(Set_Circle_Group_Radius(points, 1.0), 0);
    EXPECT_EQ(New_Circle_Group(4, line, nullptr, 0.2), nullptr);

    // Moving a group to another line moves the reference.
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    EXPECT_EQ(Set_Querschnittsgruppe_Line(points, steel), 1);
    EXPECT_EQ(Get_Object_Refs(steel), 2);
    // Four references less the one that the point group gave up. The circle refused for its
    // missing centre has left none behind, or this would be 4.
    EXPECT_EQ(Get_Object_Refs(line), 3);
    EXPECT_EQ(Set_Querschnittsgruppe_Line(points, nullptr), 0);

    // Freeing the groups drops every reference they made.
    Free_Querschnittsgruppe(circle);
    Free_Querschnittsgruppe(points);
    Free_Querschnittsgruppe(area);
    EXPECT_EQ(Get_Object_Refs(node), 1);
    EXPECT_EQ(Get_Object_Refs(edge), 0);
    EXPECT_EQ(Get_Object_Refs(line), 1);
    EXPECT_EQ(Get_Object_Refs(steel), 1);
    // The edge still holds both its nodes, so it goes first. That brings node to 0 before the
    // nodes themselves are freed.
    Free_Querschnittskante(edge);
    EXPECT_EQ(Get_Object_Refs(node), 0);
    Free_Querschnittsknoten(node);
    Free_Querschnittsknoten(other);
    Free_Spannungsdehnungslinie(line);
    Free_Spannungsdehnungslinie(steel);
}

// A section with all four group kinds and superposed lines is released whole; the sanitizer
// build reports anything left behind.
TEST(Xdarize, ReleaseFreesEveryRecord) {
    // The second argument is the size in bytes of an extra block kept with the section. It starts
    // zeroed, and a section made with size 0 returns null for it.
    Querschnitt* q = New_Querschnitt(7, 32);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(Get_Querschnitt_Extra(q), nullptr);
    unsigned char* extra = static_cast<unsigned char*>(Get_Querschnitt_Extra(q));
    for (int i = 0; i < 32; i++) EXPECT_EQ(extra[i], 0);

    Querschnittsknoten* n[4];
    const double yz[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; i++) {
        n[i] = New_Querschnittsknoten(i + 1, yz[i][0], yz[i][1]);
        ASSERT_EQ(Add_Querschnittsknoten(q, n[i]), 1);
    }
    Querschnittskante* e[4];
    for (int i = 0; i < 4; i++) {
        // The modulo closes the ring: the fourth edge runs from n[3] back to n[0].
        e[i] = New_Querschnittskante(i + 1, n[i], n[(i + 1) % 4], 0.0);
        ASSERT_EQ(Add_Querschnittskante(q, e[i]), 1);
    }
    Spannungsdehnungslinie* concrete = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C30/37"));
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    double block[LINE_BLOCK_SIZE];
    // Yield strain is 500000 / 200000 = 2.5 per mille, well under the limit strain 25, so the
    // modulus is kept as given. The line below is built from this block and starts with factor -1
    // and no link.
    Fill_Law_Record(200000, 500, 25, 0, block);
    Spannungsdehnungslinie* named = New_Spannungsdehnungslinie(99, 2, "Stahl frei", block);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(std::string(named->name), "Stahl frei");
    EXPECT_DOUBLE_EQ(named->factor, -1.0);
    // The links form the chain named, concrete, steel, outside, while the list order is concrete,
    // steel, named. Freeing forwards meets concrete while named still refers to it; freeing
    // backwards meets steel while concrete does. Release therefore has to cope with links in both
    // directions.
    Set_Spannungsdehnungslinie_Link(concrete, steel, 0.5);
    // A later line links an earlier one, and a line links one outside the section.
    Set_Spannungsdehnungslinie_Link(named, concrete, -1.0);
    // Not added to the section, so the test keeps ownership. The link from steel raises its count
    // to 2, release brings it back to 1, and the line is then freed by hand.
    Spannungsdehnungslinie* outside = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("B45"));
    Set_Spannungsdehnungslinie_Link(steel, outside, 1.0);
    EXPECT_EQ(Get_Object_Refs(steel), 2);
    ASSERT_EQ(Add_Spannungsdehnungslinie(q, concrete), 1);
    ASSERT_EQ(Add_Spannungsdehnungslinie(q, steel), 1);
    ASSERT_EQ(Add_Spannungsdehnungslinie(q, named), 1);

    Querschnittsgruppe* area = New_Area_Group(1, concrete);
    for (auto* edge : e) Add_Edge_To_Area_Group(area, edge);
    Querschnittsgruppe* bars = New_Point_Group(2, steel);
    Add_To_Point_Group(bars, n[0], 1e-4);
    Add_To_Point_Group(bars, n[1], 1e-4);
    Querschnittsgruppe* hole = New_Circle_Group(3, concrete, n[2], -0.05);
    Querschnittsgruppe* thin = New_Line_Group(4, named);
    Add_To_Line_Group(thin, e[0], 0.01);
    // A group may also use a built-in line directly; it is never freed.
    Querschnittsgruppe* builtin = New_Point_Group(5, Find_Spannungsdehnungslinie("B25"));
    Add_To_Point_Group(builtin, n[3], 1e-4);
    for (auto* group : {area, bars, hole, thin, builtin}) ASSERT_EQ(Add_Querschnittsgruppe(q, group), 1);
    // An empty slot is skipped.
    PtrArr_Set(q->nodes, Count_Querschnittsknoten(q) + 1, nullptr);
    // Read after the group was made and compared as a difference, because the table is shared and
    // the starting count is not fixed by this test. Release must drop exactly the one reference of
    // the group on B25.
    const int32_t refs_b25 = Get_Object_Refs(Find_Spannungsdehnungslinie("B25"));
    Release_Querschnitt(q);
    EXPECT_EQ(Get_Object_Refs(Find_Spannungsdehnungslinie("B25")), refs_b25 - 1);
    EXPECT_EQ(Get_Object_Refs(outside), 1);
    Free_Spannungsdehnungslinie(outside);
    Release_Querschnitt(nullptr);
}

// Follows the count of the line other: 1 as a copy, 2 when copy links it, 3 when second is made
// from copy, 4 when target takes over the values, and 3 again when target drops its link.
TEST(Xdarize, LineCopiesAndLinks) {
    Spannungsdehnungslinie* builtin = Find_Spannungsdehnungslinie("C20/25");
    Spannungsdehnungslinie* copy = New_Spannungsdehnungslinie_From(builtin);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Get_Object_Number(copy), -2025);
    EXPECT_EQ(Get_Object_Index(copy), 0);
    EXPECT_EQ(Get_Object_Refs(copy), 1);
    EXPECT_TRUE(copy->typ & LINE_TYP_EXTERN);
    // The pointers differ while the text is equal: the copy has its own name string, so freeing it
    // leaves the table entry intact.
    EXPECT_NE(copy->name, builtin->name);
    EXPECT_STREQ(copy->name, "C20/25");
    EXPECT_EQ(copy->law.count, builtin->law.count);
    EXPECT_EQ(copy->law.count, 3);

    Spannungsdehnungslinie* other = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    Set_Object_Index(other, 12);
    EXPECT_EQ(Set_Spannungsdehnungslinie_Link(copy, other, 0.25), 1);
    EXPECT_EQ(copy->superposed, other);
    // The running index of the linked line is stored beside the pointer. It is taken when the link
    // is set, which is why other gets its index 12 first.
    EXPECT_EQ(copy->superposed_index, 12);
    EXPECT_EQ(Get_Object_Refs(other), 2);

    // A copy of a linked line references the link once more.
    Spannungsdehnungslinie* second = New_Spannungsdehnungslinie_From(copy);
    EXPECT_EQ(Get_Object_Refs(other), 3);

    // Copying the values moves the reference and the name.
    Spannungsdehnungslinie* target = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("B15"));
    EXPECT_EQ(Copy_Spannungsdehnungslinie_Values(target, copy), 1);
    EXPECT_STREQ(target->name, "C20/25");
    EXPECT_EQ(target->superposed, other);
    EXPECT_DOUBLE_EQ(target->factor, 0.25);
    EXPECT_DOUBLE_EQ(target->block[LP_BETA_D], 20000);
    EXPECT_EQ(Get_Object_Number(target), -15); // the header stays
    EXPECT_EQ(Get_Object_Refs(other), 4);

    // Null is a valid link here, unlike the null line that a group refuses. It drops the reference
    // and clears the stored index, but the factor is still set.
    EXPECT_EQ(Set_Spannungsdehnungslinie_Link(target, nullptr, 2.0), 1);
    EXPECT_EQ(target->superposed, nullptr);
    EXPECT_EQ(target->superposed_index, 0);
    EXPECT_DOUBLE_EQ(target->factor, 2.0);
    EXPECT_EQ(Get_Object_Refs(other), 3);

    // Parameters through a section clear its compiled-law bit.
    Querschnitt* q = New_Querschnitt(1, 0);
    // Both bits are set by hand, so the check below shows that new parameters clear the
    // compiled-law bit and leave the node bit. The line need not be in the section's list for
    // this.
    q->state = XSECTION_LAWS_COMPILED | XSECTION_NODES_TRANSFORMED;
    double block[LINE_BLOCK_SIZE] = {1, 2, 3};
    EXPECT_EQ(Set_Line_Parameters(q, target, block), 1);
    EXPECT_EQ(q->state, uint32_t(XSECTION_NODES_TRANSFORMED));
    EXPECT_DOUBLE_EQ(target->block[2], 3);
    EXPECT_EQ(Set_Line_Parameters(q, target, nullptr), 0);
    Release_Querschnitt(q);

    // The section did not contain these lines, so they are freed here. The line other comes last
    // because second and copy still link it.
    for (auto* line : {target, second, copy, other}) Free_Spannungsdehnungslinie(line);
    // Freeing a built-in line does nothing.
    Free_Spannungsdehnungslinie(builtin);
    EXPECT_STREQ(Find_Spannungsdehnungslinie("C20/25")->name, "C20/25");
}

TEST(Xdarize, FillLawRecord) {
    // Inputs first, then the expected limit strain, modulus and hardening. A limit of 0 becomes
    // 150. In the second case 500000 / 210000 = 2.381 lies beyond the limit 2, so the modulus
    // becomes 500000 / 2 = 250000. In the third, yielding starts where 200000 e + 1000 (50 - e) =
    // 550000, at e = 2.513. The cap in the last case keeps hardening below the modulus; if both
    // were equal, that equation would not determine e.
    struct Case {
        double E, f, eu, Eh;
        double epsu, E1, Eh1;
    } cases[] = {
        {210000, 500, 0, 0, 150, 210000, 0},
        {210000, 500, 2, 0, 2, 250000, 0},    // the modulus is lowered to reach f at eu
        {200000, 550, 50, 1000, 50, 200000, 1000},
        {200000, 550, 50, -5, 50, 200000, 0}, // a negative hardening is none
        {200000, 550, 50, 300000, 50, 200000, 0.9999 * 200000},
    };
    for (const Case& c : cases) {
        double b[LINE_BLOCK_SIZE];
        // Filled with a value that the function does not produce, so the zeros checked further
        // down must have been written by it and are not leftovers.
        for (double& v : b) v = 7.0;
        ASSERT_EQ(Fill_Law_Record(c.E, c.f, c.eu, c.Eh, b), 1);
        // The yield strain is read back and used for the other slots. The bilinear check at the
        // end of the loop then ties it to the inputs, so a consistent but wrong value would still
        // fail.
        const double eps_y = b[LP_EPS_Z];
        EXPECT_DOUBLE_EQ(b[LP_EPS_U], c.epsu);
        EXPECT_DOUBLE_EQ(b[LP_STEIGUNG], c.Eh1);
        EXPECT_DOUBLE_EQ(b[LP_BETA_D], c.E1 * eps_y);
        EXPECT_DOUBLE_EQ(b[LP_BETA_Z], b[LP_BETA_D]);
        EXPECT_DOUBLE_EQ(b[LP_EPS_D], -eps_y);
        EXPECT_DOUBLE_EQ(b[LP_EXPONENT], 1.0);
        // The bilinear line reaches 1000 f (kN/m2) at the limit strain.
        EXPECT_NEAR(b[LP_BETA_Z] + c.Eh1 * (c.epsu - eps_y), 1000 * c.f, 1e-6 * 1000 * c.f);
        for (int i : {5, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(b[i], 0.0);
    }
    double b[LINE_BLOCK_SIZE];
    Fill_Law_Record(210000, 500, 0, 0, b);
    EXPECT_NEAR(b[LP_EPS_Z], 500000.0 / 210000.0, 1e-12);
    EXPECT_NEAR(b[LP_EPS_Z], 2.38095, 1e-5);
    EXPECT_DOUBLE_EQ(b[LP_BETA_D], 500000);
    Fill_Law_Record(210000, 500, 2, 0, b);
    EXPECT_DOUBLE_EQ(b[LP_EPS_Z], 2.0);
    EXPECT_DOUBLE_EQ(b[LP_BETA_D], 500000);
    EXPECT_EQ(Fill_Law_Record(1, 1, 1, 0, nullptr), 0);
    // No modulus and no strength: finite, not 0/0.
    Fill_Law_Record(0, 0, 0, 0, b);
    for (double v : b) EXPECT_TRUE(std::isfinite(v));
}

// The built-in table with the concrete values of EN 1992-1-1 Table 3.1 (eps_c2, eps_cu2, n).
TEST(Xdarize, BuiltinLines) {
    // Stresses are in kN/m2 and strains in per mille, so C20/25 has fc = 20000 and eD = -2. Kind 1
    // is used for the concretes, with no tension values, and kind 2 for the steels, with equal
    // values on both sides.
    struct Row {
        const char* name;
        int32_t number;
        uint32_t kind;
        double fc, ft, eD, eZ, eu, n;
    } rows[] = {
        {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
        {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
        {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
        {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
        {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
        {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
        {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
        {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
        {"C12/15", -1215, 1, 12000, 0, -2.0, 0, -3.5, 2},
        {"C16/20", -1620, 1, 16000, 0, -2.0, 0, -3.5, 2},
        {"C20/25", -2025, 1, 20000, 0, -2.0, 0, -3.5, 2},
        {"C25/30", -2530, 1, 25000, 0, -2.0, 0, -3.5, 2},
        {"C30/37", -3037, 1, 30000, 0, -2.0, 0, -3.5, 2},
        {"C35/45", -3545, 1, 35000, 0, -2.0, 0, -3.5, 2},
        {"C40/50", -4050, 1, 40000, 0, -2.0, 0, -3.5, 2},
        {"C45/55", -4555, 1, 45000, 0, -2.0, 0, -3.5, 2},
        {"C50/60", -5060, 1, 50000, 0, -2.0, 0, -3.5, 2},
        {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
        {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
        {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
        {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
        {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
        {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
        {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
        {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    };
    // Rows are compared with the table by position, so a line inserted in the table needs a row at
    // the same place and a new count in both checks.
    ASSERT_EQ(Count_Builtin_Lines(), 25);
    ASSERT_EQ(int(sizeof(rows) / sizeof(rows[0])), 25);
    for (int i = 0; i < 25; i++) {
        const Row& r = rows[i];
        const Spannungsdehnungslinie* line = Get_Builtin_Line(i);
        SCOPED_TRACE(r.name);
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line->name, r.name);
        EXPECT_EQ(Find_Spannungsdehnungslinie_Named(r.name), line);
        EXPECT_EQ(Get_Object_Number(line), r.number);
        EXPECT_EQ(Get_Object_Index(line), 0);
        // Just a lower bound, because groups made directly on a table line raise its count while
        // they exist.
        EXPECT_GE(Get_Object_Refs(line), 1);
        EXPECT_EQ(Get_Object_Type(line), &Darize_Types[DARIZE_KIND_LINE]);
        EXPECT_EQ(Line_Typ_Kind(line->typ), r.kind);
        EXPECT_EQ(Line_Typ_Fkt(line->typ), 0u);
        EXPECT_TRUE(line->typ & LINE_TYP_EXTERN);
        EXPECT_EQ(line->superposed, nullptr);
        EXPECT_EQ(line->factor, 0.0);
        // The values fill slots 0 to 4 and 6. Slot 5 is given as 0 and the slots after the
        // exponent are zeroed by the short initializer, so the loop also checks that the unused
        // slots are 0.
        const double expect[LINE_BLOCK_SIZE] = {r.fc, r.ft, r.eD, r.eZ, r.eu, 0, r.n};
        for (int k = 0; k < LINE_BLOCK_SIZE; k++) EXPECT_EQ(line->block[k], expect[k]) << k;
    }
    EXPECT_EQ(Get_Builtin_Line(25), nullptr);
    EXPECT_EQ(Get_Builtin_Line(-1), nullptr);
    // C100/115 repeats the strain values of C90/105.
    const Spannungsdehnungslinie* c90 = Find_Spannungsdehnungslinie("C90/105");
    const Spannungsdehnungslinie* c100 = Find_Spannungsdehnungslinie("C100/115");
    // Starts at 2 to skip the two strengths, since 90000 and 100000 differ.
    for (int k = 2; k < LINE_BLOCK_SIZE; k++) EXPECT_EQ(c90->block[k], c100->block[k]);
    // The name is compared byte for byte.
    EXPECT_EQ(Get_Object_Number(Find_Spannungsdehnungslinie_Named("C30/37")), -3037);
    // Covers a different case, a trailing blank and shortened names. BSt 500 begins three table
    // names, so a prefix match would return one of them.
    for (const char* name : {"c30/37", "C30/37 ", "C30", "", "BSt 500"})
        EXPECT_EQ(Find_Spannungsdehnungslinie(name), nullptr) << name;
    EXPECT_EQ(Find_Spannungsdehnungslinie(nullptr), nullptr);
}

// Internal numbers lie above 50000 and the offset is the internal index: 50003 gives 3. The base
// 50000 itself does not count as internal, so valid offsets start at 1 and -1 can report a number
// that is not internal. The same offset applies to the running index, and the two are tested
// separately.
TEST(Xdarize, HeaderAndInternalNumbers) {
    Querschnittsknoten* node = New_Querschnittsknoten(50003, 1.5, -2.0);
    EXPECT_EQ(Get_Object_Type(node), &Darize_Types[DARIZE_KIND_NODE]);
    EXPECT_STREQ(Darize_Types[DARIZE_KIND_NODE].letter, "N");
    EXPECT_STREQ(Darize_Types[DARIZE_KIND_SECTION].long_name, "Querschnitt");
    EXPECT_EQ(node->yt, 1.5);
    EXPECT_EQ(node->zt, -2.0);
    EXPECT_TRUE(Is_Internal_Number(node));
    EXPECT_EQ(Internal_Number_Index(node), 3);
    Set_Object_Index(node, 50010);
    EXPECT_EQ(Internal_Index(node), 10);
    EXPECT_EQ(Make_Internal_Number(4), 50004);
    EXPECT_EQ(Make_Internal_Index(4), 50004);
    Querschnittsknoten* plain = New_Querschnittsknoten(50000, 0, 0);
    EXPECT_FALSE(Is_Internal_Number(plain));
    EXPECT_EQ(Internal_Number_Index(plain), -1);
    EXPECT_EQ(Internal_Index(plain), -1);
    EXPECT_EQ(Internal_Number_Index(nullptr), -1);

    // Moving the node leaves its reference coordinates until the next transformation.
    EXPECT_EQ(Init_Node_Coordinates(node, 4, 5), 1);
    EXPECT_EQ(node->y, 4);
    EXPECT_EQ(node->yt, 1.5);

    // Number and running index are both copied. The key 50010 therefore matches the index of plain
    // but not its number 50003, which shows that the two match functions read different fields.
    Copy_Object_Header(plain, node);
    EXPECT_EQ(Get_Object_Number(plain), 50003);
    EXPECT_EQ(Get_Object_Index(plain), 50010);
    int32_t key = 50010;
    EXPECT_TRUE(Match_Object_Index(plain, &key));
    EXPECT_FALSE(Match_Object_Number(plain, &key));
    EXPECT_FALSE(Match_Object_Index(nullptr, &key));
    EXPECT_FALSE(Match_Object_Index(plain, nullptr));
    Ref_Object(plain);
    Ref_Object(plain);
    Unref_Object(plain);
    EXPECT_EQ(Get_Object_Refs(plain), 1);
    Free_Querschnittsknoten(node);
    Free_Querschnittsknoten(plain);
}

// Operations given none fail without effect.
TEST(Xdarize, NoneArgumentsFail) {
    EXPECT_EQ(Get_Object_Index(nullptr), 0);
    EXPECT_EQ(Get_Object_Refs(nullptr), 0);
    EXPECT_EQ(Get_Object_Type(nullptr), nullptr);
    Ref_Object(nullptr);
    Init_Object_Header(nullptr, nullptr, 0, 0);
    EXPECT_EQ(Init_Node_Coordinates(nullptr, 0, 0), 0);
    EXPECT_EQ(New_Querschnittskante(1, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(Set_Querschnittskante_Stich(nullptr, 1), 0);
    EXPECT_EQ(New_Spannungsdehnungslinie(1, 1, "x", nullptr), nullptr);
    EXPECT_EQ(New_Spannungsdehnungslinie_From(nullptr), nullptr);
    EXPECT_EQ(Copy_Spannungsdehnungslinie_Values(nullptr, nullptr), 0);
    EXPECT_EQ(Set_Spannungsdehnungslinie_Link(nullptr, nullptr, 1), 0);
    EXPECT_EQ(New_Point_Group(1, nullptr), nullptr);
    EXPECT_EQ(New_Area_Group(1, nullptr), nullptr);
    EXPECT_EQ(New_Line_Group(1, nullptr), nullptr);
    EXPECT_EQ(Add_To_Point_Group(nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(Add_Edge_To_Area_Group(nullptr, nullptr), 0);
    EXPECT_EQ(Count_Line_Group_Items(nullptr), 0);
    // The cast states which kind of item is meant, which a bare nullptr would leave open.
    EXPECT_EQ(Set_Group_Item_Value(static_cast<Point_Group_Item*>(nullptr), 1), 0);
    Free_Querschnittsgruppe(nullptr);
    Free_Querschnittskante(nullptr);
    Free_Spannungsdehnungslinie(nullptr);
    Free_Querschnittsknoten(nullptr);
    EXPECT_EQ(Add_Querschnittsknoten(nullptr, nullptr), 0);
    EXPECT_EQ(Count_Querschnittsgruppen(nullptr), 0);
    EXPECT_EQ(Find_Querschnittskante_Index(nullptr, nullptr), -1);
    EXPECT_EQ(Get_Spannungsdehnungslinie(nullptr, 0), nullptr);
    EXPECT_EQ(Find_Querschnittsgruppe_By_Index(nullptr, 1), nullptr);
    EXPECT_EQ(Remove_Querschnittskante(nullptr, 0), nullptr);

    Querschnitt* q = New_Querschnitt(1, 0);
    EXPECT_EQ(Add_Querschnittskante(q, nullptr), 0);
    // A refused record must not use up a running index, so the counter is still at its start
    // value.
    EXPECT_EQ(q->counter, 0);
    EXPECT_EQ(Count_Querschnittskanten(q), 0);
    EXPECT_EQ(Get_Querschnitt_Extra(q), nullptr);
    Release_Querschnitt(q);
}

} // namespace
