// Stream forms of beams, support lines, joint lines and their groups.
#include "talmurix/shell/tlx_shellmstream.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// The bytes of the position part of a member as its base writes them.
size_t Position_Part_Bytes(const FEViewPosition& p) {
    std::stringbuf channel;
    // The qualified call bypasses virtual dispatch, so a beam or line passed in writes just its
    // base part and not its own fields.
    p.FEViewPosition::storeBinary(channel);
    return channel.str().size();
}

TEST(ShellMemberStreams, BinaryFormsOf31And32Words) {
    GraphRead beam(MemberRecord::Beam(12, 3, 4, 2, 6, {2}));
    GraphRead line(MemberRecord::Line("FEShellLine", 5, 1, 2, 1));
    GraphRead joint(MemberRecord::Line("FEShellJoint", 6, 1, 2, 1));
    const struct {
        GraphRead* read;
        size_t words;
    } cases[] = {{&beam, 31}, {&line, 32}, {&joint, 32}};
    for (auto& c : cases) {
        ASSERT_TRUE(c.read->good);
        auto* p = static_cast<FEViewPosition*>(c.read->object->castTo(&FEViewPosition::descriptor));
        std::stringbuf channel;
        Binary_Ok = true;
        p->storeBinary(channel);
        // Subtracting the base part leaves what the member class itself adds: 4 * 31 = 124 bytes
        // for a beam, 4 * 32 = 128 for a line or joint. The beam's 31 words agree with the numbers
        // of its text form checked below: 2 + 5 + 3 + 9 + 12.
        EXPECT_EQ(channel.str().size() - Position_Part_Bytes(*p), 4 * c.words);
    }
    // A beam read back: the same fields, ninth = eighth code, no vertices, nodes or links.
    auto* b = As<FEShellBeam>(beam.object.get());
    // The record gave 6 here. With 99 in its place, reading back 6 shows that the value is taken
    // from the eighth code and that the object's own ninth code is lost.
    b->ninthCode = 99;
    std::stringbuf channel;
    Binary_Ok = true;
    Write_Object_Binary(channel, b);
    std::unique_ptr<Thing> t(Read_Object_Binary(channel));
    ASSERT_TRUE(Binary_Ok);
    // Nothing may be left over: the reader has to consume exactly the bytes that the writer
    // produced.
    EXPECT_EQ(channel.in_avail(), 0);
    auto* back = static_cast<FEShellBeam*>(t->castTo(&FEShellBeam::descriptor));
    EXPECT_EQ(back->startNodeNumber, 3);
    EXPECT_EQ(back->endNodeNumber, 4);
    EXPECT_EQ(back->typeCode, 2u);
    EXPECT_EQ(back->seventhCode, 7u);
    EXPECT_EQ(back->ninthCode, 6u);
    EXPECT_EQ(back->startOffsetFlag, 1u);
    EXPECT_FLOAT_EQ(back->length, 5);
    // The pointers stay null although the node numbers 3 and 4 came back, because a lone beam is
    // read here without a world around it.
    EXPECT_EQ(back->firstVertex, nullptr);
    EXPECT_EQ(back->startNode, nullptr);
    EXPECT_EQ(back->startLink, nullptr);
    EXPECT_EQ(back->size(), 2);  // the stored edges come back with the vertices they own
    EXPECT_EQ(back->ownedVertices.size(), 4u);
    ASSERT_NE(back->attached(), nullptr);
    // The stored text form: the header on three lines, then 9 and 12 numbers.
    std::ostringstream out;
    b->storeText(out);
    const std::string text = out.str();
    // The search accepts whatever precedes these lines. The third header line ends in 6 although
    // ninthCode is still 99, so the text form too carries the eighth code.
    EXPECT_NE(text.find("3 4\n0 0 1 1 0\n2 7 6\n5 0 0 0 0 0 0 0 0\n1 0 0 0 1 0 0 0 1 0 0 0\n"),
              std::string::npos)
        << text;
}

TEST(ShellMemberStreams, FreeGroupsKeepTheirCount) {
    // The literals are split after \xAE because a hex escape takes in every hex digit that
    // follows; joined to "FE" it would become one escape too large for a char.
    const std::string text = std::string("\xAE" "FEShellBeamFreeGroup\xAF\n\xAE    3\xAF\n\xAE" "F\xAF\n3\n") +
                             MemberRecord::Beam(1, 0, 0, 1, 0, {1}) +
                             MemberRecord::Beam(2, 0, 0, 1, 0, {1}) +
                             MemberRecord::Line("FEShellLine", 3, 0, 0, 1);
    GraphRead r(text);
    ASSERT_TRUE(r.good);
    auto* g = As<FEShellBeamFreeGroup>(r.object.get());
    EXPECT_EQ(g->memberCount, 3);
    // A count that differs from the three children proves that the stored field comes back, not a
    // number recounted from the members.
    g->memberCount = 7;
    std::stringbuf channel;
    Binary_Ok = true;
    Write_Object_Binary(channel, g);
    std::unique_ptr<Thing> t(Read_Object_Binary(channel));
    auto* back = static_cast<FEShellBeamFreeGroup*>(t->castTo(&FEShellBeamFreeGroup::descriptor));
    EXPECT_EQ(back->memberCount, 7);
    EXPECT_EQ(back->size(), 3);
}

// A world with one object of every class that the system file holds.
std::string Every_Class_World() {
    // Builds a group record: class name, number 1, name G, the member count, the members, then
    // whatever the class expects after them. The caller has to keep n equal to the number of
    // records in members.
    auto group = [](const char* cls, const std::string& members, int n, const char* tail = "") {
        return std::string("\xAE") + cls + "\xAF\n\xAE    1\xAF\n\xAE" "G\xAF\n" + std::to_string(n) +
               "\n" + members + tail;
    };
    const std::string position =
        "\xAE" "FEShellPosition\xAF\n\xAE    4\xAF\n\xAE" "P\xAF\n0 0\n1 0 0 0 1 0 0 0 1 0 0 0\n3 1\n"
        "1 0 0 0 0 0 0 0.2 0 0 0 0 0\n2 1 1 0 0 1 0 0.2 0 0 0 0 0\n3 2 0 1 0 0 1 0.2 0 0 0 0 0\n"
        "1 0 1 2 7 7 7 0 0 10\n";
    // Order matters to the round trip test, which takes the beam group from index 4, counted from
    // 0. The beam, line and joint of the plain groups refer to nodes 1 and 2, the first two
    // entries; the members of the free groups carry 0 instead.
    return World_Of({
        MemberRecord::Node("FEShellNode", 1, 0),
        MemberRecord::Node("FEShellConstraintNode", 2, 2),
        "\xAE" "FEShellDustNode\xAF\n9 0 1 1 0\n0\n",
        group("FEShellPositionGroup", position, 1, "1 0 0 0 1 0 0 0 1 0 0 0\n"),
        group("FEShellBeamGroup", MemberRecord::Beam(12, 1, 2, 1, 4, {1, 1}), 1),
        group("FEShellLineGroup", MemberRecord::Line("FEShellLine", 3, 1, 2, 2), 1),
        group("FEShellJointGroup", MemberRecord::Line("FEShellJoint", 5, 2, 1, 1), 1),
        group("FEShellBeamFreeGroup", MemberRecord::Beam(13, 0, 0, 0, 0, {1}), 1),
        group("FEShellLineFreeGroup", MemberRecord::Line("FEShellLine", 6, 0, 0, 1), 1),
        group("FEShellJointFreeGroup", MemberRecord::Line("FEShellJoint", 7, 0, 0, 1), 1),
    }, "5 3 4 4 1 2");
}

std::string Binary_Of(const Thing* t, bool tables) {
    StoreTable st;
    // The global points at a local table, so it has to be cleared before returning or later writes
    // would use a dead object.
    Current_Store_Table = tables ? &st : nullptr;
    std::stringbuf channel;
    Write_Object_Binary(channel, t);
    Current_Store_Table = nullptr;
    return channel.str();
}

// The caller owns the returned object. Binary_Ok is left alone here, so the caller sets it before
// and checks it after.
Thing* From_Binary(const std::string& bytes, bool tables) {
    ReadTable rt;
    Current_Read_Table = tables ? &rt : nullptr;
    std::stringbuf channel(bytes);
    Thing* t = Read_Object_Binary(channel);
    Current_Read_Table = nullptr;
    EXPECT_EQ(channel.in_avail(), 0);
    return t;
}

TEST(ShellMemberStreams, EveryClassRoundTripsTextToBinaryToBinary) {
    GraphRead r(Every_Class_World());
    ASSERT_TRUE(r.good) << r.printed;
    EXPECT_EQ(r.printed, "");
    auto* w = As<FEShellView>(r.object.get());
    ASSERT_EQ(w->size(), 10);
    // Both modes have to work, and writer and reader must agree on the mode, hence the same flag
    // for each call.
    for (bool tables : {false, true}) {
        Binary_Ok = true;
        const std::string first = Binary_Of(w, tables);
        std::unique_ptr<Thing> back(From_Binary(first, tables));
        ASSERT_TRUE(Binary_Ok);
        ASSERT_NE(back, nullptr);
        auto* bw = static_cast<FEShellView*>(back->castTo(&FEShellView::descriptor));
        ASSERT_EQ(bw->size(), 10);
        // The same classes in the same places.
        std::vector<const char*> a, b;
        Walk(w, [&](Geometric* o) { a.push_back(o->classDesc()->name); });
        Walk(bw, [&](Geometric* o) { b.push_back(o->classDesc()->name); });
        // The vectors hold char pointers, so this compares addresses: it relies on objects of one
        // class sharing the name string of their class description.
        EXPECT_EQ(a, b);
        // Writing the copy again and comparing all bytes covers stored fields that no single check
        // names.
        EXPECT_EQ(Binary_Of(bw, tables), first);
        auto* chain = As<FEShellBeamGroup>(bw->memberAt(4));
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->memberCount, 1);
        // With one member the union is simply that beam's code, the 4 in its record.
        EXPECT_EQ(chain->codeUnion, 4u);
    }
}

TEST(ShellMemberStreams, MutatedSystemFilesFailWithTheReadersLinesAndNeverCrash) {
    // The system file reader wants this header line; GraphRead above took the same world without
    // it.
    const std::string good = "TALMURIX  300\n" + Every_Class_World();
    // A fixed seed gives the same random sequence on each run, so a failing text can be
    // reproduced.
    std::mt19937 rng(83);
    int failed = 0;
    Error_Recorder errors;  // a bad corner is a numbered error, which the frame's handler shows
    for (int i = 0; i < 10000; ++i) {
        const std::string text = Mutated(good, rng);
        testing::internal::CaptureStdout();
        SystemRead s = Read_System_Text(text);
        const std::string printed = testing::internal::GetCapturedStdout();
        // The root is deleted whether or not the read succeeded, so a partly built tree is also
        // destroyed 10000 times over.
        delete s.root;
        if (!s.good) ++failed;
        // Every printed line is one of the readers' lines.
        std::istringstream lines(printed);
        std::string line;
        // A read that prints nothing passes; rfind with position 0 tests for a prefix, so the rest
        // of the line is free.
        while (std::getline(lines, line))
            EXPECT_TRUE(line.rfind("Lesefehler: ", 0) == 0 || line.rfind("FEHLER bei Element ", 0) == 0 ||
                        line.rfind("FEHLER bei Abschnitt ", 0) == 0)
                << line;
    }
    // Guards the test itself: if the mutations stopped damaging the text, failed would stay near 0
    // and the loop would prove nothing.
    EXPECT_GT(failed, 1000);
}

} // namespace
