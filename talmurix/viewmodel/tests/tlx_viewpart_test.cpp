// Descriptors, number records, parts and worlds of the view model.
#include "talmurix/viewmodel/tlx_viewpart.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

TEST(NumberRecord, PlainAndTaggedForms) {
    struct Case {
        const char* text;
        int32_t number;
        bool good;
    };
    // In the tagged form the digits at the end of the text count: "Lastfall 3" gives 3, "-5" gives
    // 5 without its sign, and "12a" gives 0 because it ends in a letter. The plain form is an
    // ordinary signed number, and there a letter fails the stream and leaves -1.
    const Case cases[] = {
        {"\xAE" "12\xAF", 12, true},       {"  12", 12, true},
        {"\xAE" "Lastfall 3\xAF", 3, true}, {"\xAE" "12a\xAF", 0, true},
        {"\xAE" "-5\xAF", 5, true},         {"-1", -1, true},
        {"\xAE\xAF", 0, true},              {"\xAE" "abc\xAF", 0, true},
        {"x", -1, false},
    };
    for (const Case& k : cases) {
        std::istringstream in(k.text);
        FEViewObjectDesc d;
        // None of the cases expects 99, so a reader that leaves the field untouched is noticed.
        d.number = 99;
        Read_Number_Record(in, d);
        EXPECT_EQ(d.number, k.number) << k.text;
        EXPECT_EQ(!in.fail(), k.good) << k.text;
    }
    // The record stops before the line feed that follows it.
    std::istringstream in("\xAE" "7\xAF\nnext");
    FEViewObjectDesc d;
    Read_Number_Record(in, d);
    EXPECT_EQ(d.number, 7);
    // The line feed stays in the stream, so whoever reads next has to skip it.
    EXPECT_EQ(in.peek(), '\n');
}

TEST(PartDesc, NamesAndCaptions) {
    std::istringstream in("\xAE" "4\xAF 17");
    FEViewPartDesc d;
    Read_Part_Desc_Text(in, d);
    EXPECT_EQ(d.number, 4);
    EXPECT_EQ(d.name, nullptr);  // no name tag: none, not the empty string
    char buffer[20];
    FEViewObjectDesc e;
    e.number = 12;
    // The caption needs 10 characters and the terminator. At size 8 there is room for "Element"
    // alone and the number is dropped whole; at size 7 the word itself is cut to six letters.
    // Without a type name the number stands alone, with no blank before it.
    EXPECT_STREQ(Format_Type_Name_Number(e, buffer, 20, "Element"), "Element 12");
    EXPECT_STREQ(Format_Type_Name_Number(e, buffer, 8, "Element"), "Element");
    char small[8];
    EXPECT_STREQ(Format_Type_Name_Number(e, small, 7, "Element"), "Elemen");
    EXPECT_EQ(Format_Type_Name_Number(e, buffer, 0, "Element"), nullptr);
    EXPECT_STREQ(Format_Type_Name_Number(e, buffer, 20, nullptr), "12");
}

// One complete member record with its class name first. It ends in a line feed, so records can be
// strung together.
const std::string probe = "\xAEProbe\xAF\n5 3 0\n0 0 0\n1 1 1\n0\n";

TEST(ViewWorld, TheWorldOfCutsReadsItsMembers) {
    Init_Object_Library();
    // After the class name come the world's number, its name, the member count and then that many
    // member records.
    std::istringstream in("FEViewWorld\n\xAE" "0\xAF\n\xAESchnitte\xAF\n2\n" + probe + probe);
    std::unique_ptr<Thing> t(Read_Object_Text(in));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(in.good());
    auto* w = static_cast<FEViewWorld*>(t->castTo(&FEViewWorld::descriptor));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNumber(), 0);
    EXPECT_STREQ(w->FEViewPartDesc::name, "Schnitte");
    ASSERT_EQ(w->size(), 2);
    EXPECT_EQ(w->memberAt(0)->ownerConst(), nullptr);  // Probe keeps no owner
    // A world read from text has one value table from the start, and it is empty.
    EXPECT_EQ(w->valueTableCount(), 1);
    EXPECT_EQ(w->valueTableSize(0), 0);

    // Stored in the reading form, it reads back.
    std::ostringstream out;
    Write_Object_Text(out, w);
    std::istringstream again(out.str());
    std::unique_ptr<Thing> back(Read_Object_Text(again));
    ASSERT_NE(back, nullptr);
    auto* wb = static_cast<FEViewWorld*>(back->castTo(&FEViewWorld::descriptor));
    EXPECT_EQ(wb->size(), 2);
    EXPECT_STREQ(wb->FEViewPartDesc::name, "Schnitte");

    // Binary too.
    Binary_Ok = true;
    std::stringbuf c;
    Write_Object_Binary(c, w);
    std::unique_ptr<Thing> bin(Read_Object_Binary(c));
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(Binary_Ok);
    EXPECT_EQ(static_cast<FEViewWorld*>(bin->castTo(&FEViewWorld::descriptor))->size(), 2);
}

TEST(ViewWorld, PartsOwnTheirMembersAndOwnersAreSet) {
    Init_Object_Library();
    // A part inside a world: its owner is the world; the world deletes it.
    std::istringstream in("\xAE" "1\xAF\n\xAEW\xAF\n1\n\xAE" "FEViewPart\xAF\n\xAE" "12\xAF\n\xAEP\xAF\n");
    // The constructor reads the body alone, so this text starts with the number; the class name is
    // needed just by Read_Object_Text.
    FEViewWorld w(in);
    EXPECT_TRUE(in.good());
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w.memberAt(0)->ownerConst(), &w);
    // A part left here would still be searched by nodes that are read later, even after it was
    // destroyed.
    EXPECT_EQ(FEViewPart::partBeingRead, nullptr);
    char b[2];
    w.memberAt(0)->typeNameInto(b, 2);
    EXPECT_STREQ(b, "1");  // 12 cut to one character
    // A copy has its own members.
    std::unique_ptr<Thing> copy(w.copy());
    auto* wc = static_cast<FEViewWorld*>(copy.get());
    ASSERT_EQ(wc->size(), 1);
    // The members are copied too and get the copy as their owner. Shared members would be deleted
    // by both worlds.
    EXPECT_NE(wc->memberAt(0), w.memberAt(0));
    EXPECT_EQ(wc->memberAt(0)->ownerConst(), wc);
}

TEST(ViewWorld, AnUnregisteredSecondMemberFailsAndKeepsTheFirst) {
    Init_Object_Library();
    // The counter is shared by all tests, so the test compares with its value at the start and not
    // with 0.
    int before = Probe::alive;
    std::istringstream in("\xAE" "0\xAF\n\xAEX\xAF\n3\n" + probe + "\xAENoSuchClass\xAF\n1\n" + probe);
    {
        FEViewWorld w(in);
        EXPECT_TRUE(in.fail());
        // Three members are announced, but the unknown class name stops the reading: the first
        // stays, and the valid record after the bad one is not taken up.
        ASSERT_EQ(w.size(), 1);
        EXPECT_EQ(Probe::alive, before + 1);
    }
    EXPECT_EQ(Probe::alive, before);  // the world deleted its member
    // A member count of 0 is valid and leaves the stream good, unlike the failure above.
    std::istringstream none("\xAE" "0\xAF\n\xAEX\xAF\n0\n");
    FEViewWorld empty(none);
    EXPECT_TRUE(none.good());
    EXPECT_EQ(empty.size(), 0);
}

TEST(ViewWorld, ValueTablesByIndex) {
    Init_Object_Library();
    FEViewWorld w;
    w.resizeValueTables(2);
    std::istringstream in("1 2 3 4");
    EXPECT_TRUE(w.readValueTableText(1, in, 2, 2, 0, 0, 0));
    // The arguments are table, row and column. With two values per row, "1 2 3 4" puts 3 at row 1,
    // column 0.
    EXPECT_EQ(w.valueAt(1, 1, 0, nullptr), 3.0f);
    // The width starts at 7 to show that a refused row sets it to 0 and doesn't just leave it
    // alone.
    int32_t st = 0, width = 7;
    EXPECT_EQ(w.valueId(1, 0, &st), 0);
    EXPECT_EQ(st, 8);
    EXPECT_EQ(w.valueRow(-1, 0, &width), nullptr);
    EXPECT_EQ(width, 0);
    std::istringstream other("1");
    // The world has tables 0 and 1. Reading into table 5 is refused, and the stream is failed as
    // well so that the caller notices.
    EXPECT_FALSE(w.readValueTableText(5, other, 1, 1, 0, 0, 0));
    EXPECT_TRUE(other.fail());
    std::ostringstream out;
    w.writeValueTablesText(out);
    // Table 0 was never filled and adds nothing to the output; the text is that of table 1,
    // without headers because its flags are 0.
    EXPECT_EQ(out.str(), "1 2\n3 4\n");
}

} // namespace

namespace {

// Broken streams and channels of worlds, references, containers and value tables fail
// cleanly: no crash, no hang, no leak.
TEST(ViewStreams, MutatedStreamsAndChannelsFailCleanly) {
    Init_Object_Library();
    Error_Recorder errors;
    const std::string world = "FEViewWorld\n\xAE" "0\xAF\n\xAESchnitte\xAF\n3\n" + probe +
                              "\xAE" "FEViewPart\xAF\n\xAE" "2\xAF\n\xAEP\xAF\n" + probe;
    // The object stored after "&3" is given again by "#3", and likewise for 4, so an intact text
    // yields the same pointer more than once.
    const std::string refs = "&3\n" + world + "#3\n*0\nHashBase\n2 5\n7\n9\n&4\nPArrBase\n2 3\n1\n2\n#4\n";
    Binary_Ok = true;
    std::string worldBytes, tableBytes;
    {
        std::istringstream in(world);
        std::unique_ptr<Thing> w(Read_Object_Text(in));
        ASSERT_NE(w, nullptr);
        std::stringbuf c;
        Write_Object_Binary(c, w.get());
        HashBase h;
        for (Element e : {3, 5, 8}) h.add(e);
        // The world and the hash share one channel, and the loop below reads two objects from it
        // in the same order.
        Write_Object_Binary(c, &h);
        worldBytes = c.str();
        ValueTable t;
        ASSERT_TRUE(t.resize(3, 4, 1, VT_IDS));
        // Three rows of 4 values and 1 tail column make 15 floats.
        for (int i = 0; i < 15; ++i) t.values[i] = float(i);
        for (int i = 0; i < 3; ++i) t.ids[i] = i;
        std::stringbuf tc;
        t.writeBinary(tc);
        tableBytes = tc.str();
    }
    // Each header is entry count, row number and id. The second row has 2 of 4 entries, so the
    // filling with zeros is exercised too.
    const std::string tableText = "4 1 7\n1 2 3 4\n2 2 8\n5 6\n";
    // The seed is fixed, so a failing round comes up again on the next run.
    std::mt19937 rng(78);
    testing::internal::CaptureStdout();  // the value tables' read messages
    for (int i = 0; i < 100000; ++i) {
        {
            // The table is new in each round. One kept from the round before would still hold
            // numbers of objects that have been deleted.
            ReadTable table;
            Current_Read_Table = &table;
            std::istringstream in(Mutated(refs, rng));
            std::vector<std::unique_ptr<Thing>> kept;
            for (int k = 0; k < 6 && in.good(); ++k) {
                Thing* t = Read_Ref_Text(in);
                // Objects reached by "#" belong to the first read; keep each once.
                bool seen = false;
                // A pointer held by two unique_ptr entries would be deleted twice, so an object
                // already kept is not added again.
                for (auto& p : kept) seen = seen || p.get() == t;
                if (t && !seen) kept.emplace_back(t);
            }
            Current_Read_Table = nullptr;
        }
        {
            // A damaged channel can clear the flag, so each read starts with it set and does not
            // inherit the failure of an earlier round.
            Binary_Ok = true;
            std::stringbuf c(Mutated(worldBytes, rng), std::ios::in);
            std::unique_ptr<Thing> a(Read_Object_Binary(c));
            // This read starts wherever the damaged first one stopped, which need not be the start
            // of a record.
            std::unique_ptr<Thing> b(Read_Object_Binary(c));
        }
        {
            std::istringstream in(Mutated(tableText, rng));
            ValueTable t;
            // The result is not checked, because a mutation may still leave a valid table; what
            // counts is that the call returns.
            t.readText(in, 2, 4, 0, VT_ENTRY_COUNTS | VT_ROW_NUMBERS | VT_IDS, 0);
            Binary_Ok = true;
            std::stringbuf c(Mutated(tableBytes, rng), std::ios::in);
            t.readBinary(c, 3, 4, 1, VT_IDS);
        }
    }
    testing::internal::GetCapturedStdout();
    Binary_Ok = true;
    EXPECT_EQ(FEViewPart::partBeingRead, nullptr);
}

} // namespace

namespace {

TEST(PartDesc, ValueNodeAndNumberedNameForms) {
    FEViewValueNodeDesc v;
    v.number = 7;
    v.valueIndex = 41;
    std::ostringstream out;
    Write_Value_Node_Desc_Text(out, v);
    EXPECT_EQ(out.str(), "\xAE" "7\xAF\n41\n");
    std::istringstream in(out.str());
    FEViewValueNodeDesc r;
    Read_Value_Node_Desc_Text(in, r);
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.valueIndex, 41);

    NumberedName n;
    n.number = 3;
    n.name = Dup_String("Knoten");
    std::ostringstream o2;
    Write_Numbered_Name_Text(o2, n);
    // Here the number is written plain and just the name stands in tags, unlike the value node
    // record above, whose number is tagged.
    EXPECT_EQ(o2.str(), "3\n\xAEKnoten\xAF\n");
    std::istringstream i2(o2.str());
    NumberedName m;
    Read_Numbered_Name_Text(i2, m);
    EXPECT_EQ(m.number, 3);
    EXPECT_STREQ(m.name, "Knoten");
    std::istringstream bad("x \xAEKnoten\xAF");
    // m still holds "Knoten" from the read before, so the check below shows that the old name is
    // cleared and not merely left unset.
    Read_Numbered_Name_Text(bad, m);
    EXPECT_EQ(m.name, nullptr);  // a failed number leaves no name
}

TEST(ViewWorld, FindPathGoesOnAfterAFailedSubSearch) {
    Init_Object_Library();
    FEViewWorld w;
    // a and b share number 1, so the number alone doesn't decide which of them is meant. The world
    // owns both, and b owns the leaf.
    auto* a = new FEViewPart(1, "a");
    auto* b = new FEViewPart(1, "b");
    auto* leaf = new FEViewPart(2, "leaf");
    w.addMember(a);
    w.addMember(b);
    b->addMember(leaf);
    // One number for each level below the world: first a member with number 1, then a member of
    // that one with number 2.
    const int32_t path[] = {1, 2};
    EXPECT_EQ(Find_Path(&w, path, 2, nullptr, nullptr), leaf);  // a has no member 2
    EXPECT_EQ(Find_Path(&w, path, 1, nullptr, nullptr), a);
    auto notA = [](Geometric* g, void* data) { return g != data; };
    // The filter gets the candidate and the data pointer, here a itself. It turns a down, so the
    // second member with number 1 is found.
    EXPECT_EQ(Find_Path(&w, path, 1, notA, a), b);
    // An empty or null path gives null and not the world from which the search starts.
    EXPECT_EQ(Find_Path(&w, path, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(Find_Path(&w, nullptr, 1, nullptr, nullptr), nullptr);
}

} // namespace
