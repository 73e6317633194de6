// Vertices, vertex nodes and nodes of the view model and their node links.
#include "talmurix/viewmodel/tlx_vertex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_tableformat.h"

namespace {

// Sets every field a vertex class streams to a value of its own.
void Fill(Thing* t) {
    // castTo gives null for an object of another class, so each block applies just where it fits.
    // The blocks add up: an area vertex in 3D passes the 3D block and the area block.
    if (auto* v = static_cast<FEViewVertex2D*>(t->castTo(&FEViewVertex2D::descriptor))) {
        v->FEViewValueNodeDesc::number = 12;
        v->valueIndex = 7;
        v->x = 1.5f;
        v->y = -2.25f;
    }
    if (auto* v = static_cast<FEViewVertex3D*>(t->castTo(&FEViewVertex3D::descriptor))) {
        v->FEViewValueNodeDesc::number = 12;
        v->valueIndex = 7;
        // The coordinates and parameters are binary fractions with few digits, so they print and
        // read back exactly and the texts can be compared as strings.
        v->x = 1.5f;
        v->y = -2.25f;
        v->z = 3.125f;
    }
    if (auto* v = static_cast<FEViewLineVertex2D*>(t->castTo(&FEViewLineVertex2D::descriptor)))
        v->lineParameter = 0.75f, v->vertexCode = -3;
    if (auto* v = static_cast<FEViewLineVertex3D*>(t->castTo(&FEViewLineVertex3D::descriptor)))
        v->lineParameter = 0.75f, v->vertexCode = -3;
    if (auto* v = static_cast<FEViewAreaVertex3D*>(t->castTo(&FEViewAreaVertex3D::descriptor)))
        v->planeU = 4.5f, v->planeV = 5.5f;
}

// The object's stored text, which tells every streamed field.
std::string Text_Of(const Thing* t) {
    std::ostringstream out;
    t->storeText(out);
    return out.str();
}

// The round trip below runs over this list. A new vertex class needs an entry here, and a branch
// in Fill if it streams fields of its own; a field left at its default would compare equal even
// when it was lost.
const ClassDesc* const vertex_classes[] = {
    &FEViewVertex2D::descriptor,     &FEViewVertex3D::descriptor,
    &FEViewLineVertex2D::descriptor, &FEViewLineVertex3D::descriptor,
    &FEViewVertexNode2D::descriptor, &FEViewVertexNode3D::descriptor,
    &FEViewAreaVertex2D::descriptor, &FEViewAreaVertex3D::descriptor,
    &FEViewNode2D::descriptor,       &FEViewNode3D::descriptor,
};

TEST(Vertices, EveryClassRoundTripsInTextAndBinaryAlsoUnderAReadTable) {
    // Reading an object makes it from the class name in the stream, so the classes must be
    // registered first. Each test does this itself and can therefore run alone.
    Init_Object_Library();
    for (bool table : {false, true}) {
        for (const ClassDesc* d : vertex_classes) {
            std::unique_ptr<Thing> v(d->prototype->newInstance());
            Fill(v.get());
            const std::string text = Text_Of(v.get());
            ReadTable rt;
            // The global points to a local table, so it is set back to null at the end of the
            // pass, before the table goes out of scope.
            if (table) Current_Read_Table = &rt;
            std::ostringstream out;
            Write_Object_Text(out, v.get());
            // The word follows the record directly. A reader that takes too much or too little
            // would leave something other than "rest".
            std::istringstream in(out.str() + "rest");
            std::unique_ptr<Thing> back(Read_Object_Text(in));
            ASSERT_TRUE(back) << d->name;
            EXPECT_EQ(back->classDesc(), d);
            EXPECT_EQ(Text_Of(back.get()), text) << d->name;
            std::string rest;
            in >> rest;
            EXPECT_EQ(rest, "rest") << d->name;  // every field consumed

            std::stringbuf channel;
            Binary_Ok = true;
            Write_Object_Binary(channel, v.get());
            std::unique_ptr<Thing> bin(Read_Object_Binary(channel));
            ASSERT_TRUE(bin) << d->name;
            EXPECT_TRUE(Binary_Ok);
            EXPECT_EQ(Text_Of(bin.get()), text) << d->name;
            // The binary form has no closing word to look for; an empty channel shows instead that
            // the record was consumed to its last byte.
            EXPECT_EQ(channel.in_avail(), 0) << d->name;
            Current_Read_Table = nullptr;
        }
    }
}

TEST(Vertices, TextFormsLineByLine) {
    Init_Object_Library();
    FEViewLineVertex3D l;
    Fill(&l);
    // The tag's literal is split because a hex escape takes in the digits after it: \xAE12 would
    // be one escape. The lines are number, value index, coordinates, line parameter and vertex
    // code.
    EXPECT_EQ(Text_Of(&l), "\xAE" "12\xAF\n7\n1.5 -2.25 3.125\n0.75\n-3\n");
    FEViewAreaVertex3D a;
    Fill(&a);
    EXPECT_EQ(Text_Of(&a), "\xAE" "12\xAF\n7\n1.5 -2.25 3.125\n4.5 5.5\n");
    FEViewAreaVertex2D a2;
    Fill(&a2);
    // The 2D area vertex writes no plane coordinates, unlike the 3D one above, so its text ends
    // with the position.
    EXPECT_EQ(Text_Of(&a2), "\xAE" "12\xAF\n7\n1.5 -2.25\n");
    // A plain number record reads the same as the tagged one.
    std::istringstream in("12 7\n1.5 -2.25\n");
    FEViewVertex2D v(in);
    EXPECT_EQ(v.getNumber(), 12);
    EXPECT_EQ(v.valueIndex, 7);
    // A broken number fails the stream.
    std::istringstream bad("x 7\n1 2\n");
    FEViewVertex2D b(bad);
    EXPECT_TRUE(bad.fail());
}

TEST(Vertices, DefaultsAndCaptions) {
    Init_Object_Library();
    FEViewVertex3D v;
    EXPECT_EQ(v.getNumber(), -1);
    EXPECT_EQ(v.valueIndex, -1);
    EXPECT_EQ(v.x, 0);
    char b[8];
    EXPECT_STREQ(v.typeNameInto(b, 8), "-1");
    EXPECT_EQ(v.typeNameInto(b, 0), nullptr);
    v.FEViewValueNodeDesc::number = 12345;
    // The size counts the terminator: 3 bytes hold two digits of 12345. A size of 0 leaves no room
    // even for the terminator and is answered with null.
    EXPECT_STREQ(v.typeNameInto(b, 3), "12");
    Point3D owner;
    // The owner is a local object here, so the vertex may keep its address but must not delete it.
    v.setOwner(&owner);
    EXPECT_EQ(v.owner(), &owner);
    EXPECT_EQ(v.ownerConst(), &owner);
}

TEST(Vertices, TypeTests) {
    Init_Object_Library();
    // Each row gives the object's class, the class asked for and the answer. Area vertices are
    // vertex nodes, while line vertices and nodes are not; the last row shows that the test does
    // not run from base to derived.
    const TypeTestCase cases[] = {
        {&FEViewAreaVertex3D::descriptor, &FEViewVertexNode3D::descriptor, true},
        {&FEViewAreaVertex3D::descriptor, &FEViewVertex3D::descriptor, true},
        {&FEViewAreaVertex3D::descriptor, &Point3D::descriptor, true},
        {&FEViewLineVertex3D::descriptor, &FEViewVertexNode3D::descriptor, false},
        {&FEViewNode3D::descriptor, &FEViewVertexNode3D::descriptor, false},
        {&FEViewNode3D::descriptor, &FEViewVertex3D::descriptor, true},
        {&FEViewNode2D::descriptor, &FEViewVertex3D::descriptor, false},
        {&FEViewAreaVertex2D::descriptor, &FEViewVertexNode2D::descriptor, true},
        {&FEViewAreaVertex2D::descriptor, &Point2D::descriptor, true},
        {&FEViewLineVertex2D::descriptor, &FEViewVertex2D::descriptor, true},
        {&FEViewVertex2D::descriptor, &FEViewLineVertex2D::descriptor, false},
    };
    Expect_Type_Tests(cases);
}

// A part of two groups of vertex nodes (numbers 1 and 2) being read, as a system file has it.
struct NodeScene {
    FEViewPart part;
    FEViewPart* groups[2];
    FEViewVertexNode3D* v[2][3];
    NodeScene() {
        // Group g gets number g + 1 and its members 10 * (g + 1) + i, so the vertex nodes are 10,
        // 11, 12 in group 1 and 20, 21, 22 in group 2. The third of each group is an area vertex,
        // which has to be accepted as a vertex node too.
        for (int g = 0; g < 2; ++g) {
            groups[g] = new FEViewPart(g + 1, "");
            part.addMember(groups[g]);
            groups[g]->setOwner(&part);
            for (int i = 0; i < 3; ++i) {
                v[g][i] = i == 2 ? new FEViewAreaVertex3D() : new FEViewVertexNode3D();
                v[g][i]->FEViewValueNodeDesc::number = 10 * (g + 1) + i;
                groups[g]->addMember(v[g][i]);
                v[g][i]->setOwner(groups[g]);
            }
        }
        // Nodes look up their pairs in this part while they are read, so the groups must be filled
        // before a node is constructed.
        FEViewPart::partBeingRead = &part;
    }
    // The destructor's body runs before the members are destroyed, so the global is cleared while
    // the part still exists.
    ~NodeScene() { FEViewPart::partBeingRead = nullptr; }
};

// Builds node 5 with value index 0 at (1, 2, 3). The argument continues the record: the count of
// pairs, then a group number and a vertex number for each pair.
std::unique_ptr<FEViewNode3D> Node_From(const std::string& pairs) {
    std::istringstream in("\xAE" "5\xAF\n0\n1 2 3\n" + pairs);
    auto n = std::make_unique<FEViewNode3D>(in);
    EXPECT_FALSE(in.fail());
    return n;
}

TEST(Nodes, PairsAttachInFileOrderAndTheListRunsBack) {
    Init_Object_Library();
    NodeScene s;
    auto node = Node_From("3 1 10 2 21 1 12\n");
    ASSERT_EQ(node->linkCount(), 3);
    // A new link goes to the front of the list, so index 0 is the last pair read, group 1 and
    // vertex 12, and index 2 is the first.
    EXPECT_EQ(node->linkAt(0), s.v[0][2]);
    EXPECT_EQ(node->linkAt(1), s.v[1][1]);
    EXPECT_EQ(node->linkAt(2), s.v[0][0]);
    EXPECT_EQ(node->linkAt(3), nullptr);
    EXPECT_EQ(node->linkAt(-1), nullptr);
    // The link is kept on both sides: the vertex node knows its node, and has just that one.
    EXPECT_EQ(s.v[0][0]->linkCount(), 1);
    EXPECT_EQ(s.v[0][0]->linkAt(0), node.get());
    EXPECT_EQ(s.v[0][0]->linkAt(1), nullptr);
    EXPECT_EQ(s.v[0][1]->linkCount(), 0);
    // Stored, it writes its pairs in attach order and reads back with its links.
    std::ostringstream out;
    node->storeText(out);
    // The list is written from its back. Written from the front, it would be reversed by each save
    // and load.
    EXPECT_NE(out.str().find("3\n1 10\n2 21\n1 12\n"), std::string::npos) << out.str();
    node.reset();
    // A destroyed node releases its vertex nodes, which would otherwise point to freed memory.
    EXPECT_EQ(s.v[0][0]->linkCount(), 0);
    std::istringstream in(out.str());
    FEViewNode3D back(in);
    EXPECT_EQ(back.linkCount(), 3);
    EXPECT_EQ(back.linkAt(0), s.v[0][2]);
}

TEST(Nodes, PairsThatAreRepeatedMissingOrOfAnotherClass) {
    Init_Object_Library();
    NodeScene s;
    // Twice the same vertex node; a missing group; a missing member; then one found.
    auto node = Node_From("5 1 10 1 10 7 10 1 99 2 20\nnext");
    // Of five pairs two attach: 1 10 counts once, group 7 and member 99 do not exist, and 2 20 is
    // found. Pairs that lead nowhere are passed over and do not fail the stream.
    EXPECT_EQ(node->linkCount(), 2);
    EXPECT_EQ(node->linkAt(0), s.v[1][0]);
    // A 2D node accepts only 2D vertex nodes.
    std::istringstream in2("\xAE" "6\xAF\n0\n1 2\n1 1 10\n");
    FEViewNode2D flat(in2);
    EXPECT_EQ(flat.linkCount(), 0);
    EXPECT_FALSE(in2.fail());
}

TEST(Nodes, EitherSideUpdatesTheOther) {
    Init_Object_Library();
    NodeScene s;
    auto a = Node_From("2 1 10 1 11\n");
    auto b = Node_From("1 1 11\n");  // takes 11 from a: a loses its whole list
    EXPECT_EQ(a->linkCount(), 0);
    // Vertex 10 is freed as well, although b named just 11, because a gave up its whole list.
    EXPECT_EQ(s.v[0][0]->linkCount(), 0);
    EXPECT_EQ(b->linkAt(0), s.v[0][1]);
    auto c = Node_From("3 2 20 2 21 2 22\n");
    // Destroying a vertex node takes it out and keeps the order of the others.
    s.groups[1]->removeMember([](Geometric* m, void* d) { return m == d; }, s.v[1][1]);
    // The group owns its members, so the vertex node is taken out of it first; otherwise the group
    // would delete it a second time.
    delete s.v[1][1];
    ASSERT_EQ(c->linkCount(), 2);
    EXPECT_EQ(c->linkAt(0), s.v[1][2]);
    EXPECT_EQ(c->linkAt(1), s.v[1][0]);
    // Re-reading a node releases its vertex nodes first.
    std::istringstream in("\xAE" "5\xAF\n0\n1 2 3\n0\n");
    c->readText(in);
    EXPECT_EQ(c->linkCount(), 0);
    EXPECT_EQ(s.v[1][0]->linkCount(), 0);
    // A copy is not attached; the vertex node's copy neither.
    std::unique_ptr<Thing> bc(b->copy()), vc(s.v[0][1]->copy());
    // A vertex node belongs to one node, so a copied link would either take it from the original
    // or leave the two sides disagreeing.
    EXPECT_EQ(static_cast<FEViewNode3D*>(bc.get())->linkCount(), 0);
    EXPECT_EQ(static_cast<FEViewVertexNode3D*>(vc.get())->linkCount(), 0);
    EXPECT_EQ(b->linkCount(), 1);
}

TEST(Nodes, ReadOutsideAPartConsumesItsPairs) {
    Init_Object_Library();
    FEViewPart::partBeingRead = nullptr;
    // With no part to search, the two pairs can't be resolved, but they must still be read or the
    // text after them would be taken for the wrong field.
    std::istringstream in("\xAE" "5\xAF\n0\n1 2 3\n2 1 10 1 11\nrest");
    FEViewNode3D node(in);
    EXPECT_EQ(node.linkCount(), 0);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "rest");
}

std::string Info_Of(FEViewNode3D& node) {
    std::FILE* f = std::tmpfile();
    InfoRecord r = {f, nullptr};
    EXPECT_TRUE(node.showInfo(1, &r));
    // The same file was just written to; C requires a repositioning before reading from it.
    std::rewind(f);
    std::string text;
    char line[256];
    while (std::fgets(line, sizeof line, f)) text += line;
    std::fclose(f);
    return text;
}

TEST(Nodes, InformationTableListsTheVertexNodesInAttachOrder) {
    Init_Object_Library();
    // The formats are shared by the whole process, so they are cleared before loading and again at
    // the end to keep tests apart.
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/NODEINFO.DEF"), 1);
    NodeScene s;
    auto node = Node_From("3 1 10 2 21 1 12\n");
    const std::string text = Info_Of(*node);
    EXPECT_NE(text.find("#SHOWTABLE"), std::string::npos) << text;
    const size_t r0 = text.find("Koordinaten     1.000     2.000     3.000");
    // The table lists 10, 21, 12, the order of the pairs in the text and the reverse of linkAt.
    // Each row names the vertex and then its group.
    const size_t p1 = text.find("Eckpunkt 10 in 1"), p2 = text.find("Eckpunkt 21 in 2"),
                 p3 = text.find("Eckpunkt 12 in 1");
    ASSERT_NE(r0, std::string::npos) << text;
    ASSERT_NE(p1, std::string::npos) << text;
    EXPECT_LT(r0, p1);
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    // Without vertex nodes only the coordinate row.
    auto lone = Node_From("0\n");
    const std::string alone = Info_Of(*lone);
    EXPECT_NE(alone.find("Koordinaten"), std::string::npos);
    EXPECT_EQ(alone.find("Eckpunkte"), std::string::npos);
    // Mode 1 without a context answers 0.
    EXPECT_FALSE(node->showInfo(1, nullptr));
    Clear_Table_Formats();
}

} // namespace
