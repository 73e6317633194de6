// Reference descriptors: holder and lock counting with a recording test descriptor, and the
// stream forms of handles.
#include "talmurix/objects/tlx_ref.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_parr.h"

namespace {

// Records every operation the counting rules call; answers are set per test.
struct Test_Desc : RefDesc {
    std::string* log;
    Thing* keep = nullptr;  // the answer of released()
    Thing* afterUnlock = nullptr;
    Thing* made = nullptr;  // what resolve() gives
    explicit Test_Desc(std::string* l) : log(l) {}

    Thing* newInstance() const override { return nullptr; }
    Thing* copy() const override { return nullptr; }
    TextFactory textFactory() const override { return nullptr; }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream&) const override {}
    void readText(std::istream&) override {}
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}

    Thing* resolve() override { *log += "resolve "; return made; }
    Thing* unlocked() override { *log += "unlocked "; return afterUnlock; }
    Thing* refresh() override { *log += "refresh "; return target; }
    Thing* released() override { *log += "released "; return keep; }
    void discard() override { *log += "discard "; }
    bool flush() override { *log += "flush "; return true; }
    void destroy() override { *log += "destroy "; }  // the test owns the object
    RefDesc* descriptorFor(Thing*) override { return nullptr; }
    RefDesc* newFromBinary(std::streambuf&) override { return nullptr; }
    RefDesc* newFromText(std::istream&) override { return nullptr; }
};

TEST(RefDesc, HolderCounting) {
    Init_Object_Library();
    std::string log;
    Test_Desc d(&log);
    {
        Ref a(&d);
        Ref b(a);
        EXPECT_EQ(d.holders, 2);
    }  // two releases: only the second asks released(); none there → destroy
    EXPECT_EQ(log, "released destroy ");

    // A discard asked for while held only marks it; it runs at the last release.
    log.clear();
    {
        Ref a(&d);
        EXPECT_TRUE(d.requestDiscard());
        EXPECT_EQ(log, "");
    }
    EXPECT_EQ(log, "released discard destroy ");

    // released() keeping a target: the descriptor stays, nothing else is called.
    log.clear();
    d.flags = 0;
    Probe kept;
    d.keep = &kept;
    { Ref a(&d); }
    EXPECT_EQ(log, "released ");
    EXPECT_EQ(d.target, &kept);
    EXPECT_EQ(d.holders, 0);
    // Without holders a discard happens at once.
    log.clear();
    d.requestDiscard();
    EXPECT_EQ(log, "discard ");
}

TEST(RefDesc, LockCounting) {
    Init_Object_Library();
    std::string log;
    Test_Desc d(&log);
    Probe target;
    d.made = &target;
    Ref held(&d);
    EXPECT_EQ(d._rptr(), &target);  // resolved lazily
    EXPECT_EQ(d._rptr(), &target);
    EXPECT_EQ(log, "resolve ");
    EXPECT_TRUE(d.requestRefresh());  // under a lock: only marked
    d.unlock();
    EXPECT_EQ(log, "resolve ");
    d.unlock();  // the last unlock runs the refresh once, not unlocked()
    EXPECT_EQ(log, "resolve refresh ");
    d.detach(0);  // changes nothing
    EXPECT_EQ(d.locks, 0);
    d._rptr();
    d.unlock();  // no refresh pending: unlocked(); none with a holder left: no destroy
    EXPECT_EQ(log, "resolve refresh unlocked ");
    d.flags = RefDesc::Pending_Flush;
    EXPECT_TRUE(d.flushIfPending());
    EXPECT_TRUE(d.flushIfPending());
    EXPECT_EQ(log, "resolve refresh unlocked flush ");
    log.clear();
}

TEST(RefDesc, HandleStreamForms) {
    Init_Object_Library();
    std::string log;
    Test_Desc d(&log);
    Ref r(&d);
    // Text: no reference table is current, nothing is written or read.
    std::ostringstream out;
    Ref_Store_Text(out, r);
    EXPECT_EQ(out.str(), "");
    std::istringstream in("&1\nX\n");
    Ref_Read_Text(in, r);
    EXPECT_EQ(r.desc(), nullptr);
    EXPECT_EQ(in.tellg(), 0);
    // Binary: an empty handle is four zero bytes and reads back empty.
    Binary_Ok = true;
    std::stringbuf c;
    Ref_Store_Binary(c, Ref());
    EXPECT_EQ(c.str(), std::string(4, '\0'));
    Ref back(&d);
    Ref_Read_Binary(c, back);
    EXPECT_EQ(back.desc(), nullptr);
    EXPECT_TRUE(Binary_Ok);
    // A class that is no descriptor (GeoGroup 200) drops the flag.
    std::stringbuf g(std::string("\xC8\0\0\0", 4), std::ios::in);
    Ref_Read_Binary(g, back);
    EXPECT_EQ(back.desc(), nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
}

} // namespace

namespace {

// A descriptor that owns its target; descriptorFor makes one for each object read.
struct Owning_Desc : RefDesc {
    Owning_Desc() = default;
    explicit Owning_Desc(Thing* t) : RefDesc(t) {}
    Thing* newInstance() const override { return nullptr; }
    Thing* copy() const override { return nullptr; }
    TextFactory textFactory() const override { return nullptr; }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream&) const override {}
    void readText(std::istream&) override {}
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
    Thing* resolve() override { return target; }
    Thing* unlocked() override { return target; }
    Thing* refresh() override { return target; }
    // The last holder gone: the target is given up (answering none).
    Thing* released() override {
        delete target;
        return nullptr;
    }
    void discard() override {}
    bool flush() override { return true; }
    RefDesc* descriptorFor(Thing* object) override { return new Owning_Desc(object); }
    RefDesc* newFromBinary(std::streambuf&) override { return nullptr; }
    RefDesc* newFromText(std::istream&) override { return nullptr; }
};

TEST(RefTables, HandlesAreNumberedWhileATableIsCurrent) {
    Init_Object_Library();
    Ref a(new Owning_Desc(new Probe(4, Box_Of(0, 0, 0, 1, 1, 1))));
    std::ostringstream out;
    {
        RefStoreTable table;
        Current_Ref_Store_Table = &table;
        Ref_Store_Text(out, a);
        Ref_Store_Text(out, a);
        Ref_Store_Text(out, Ref());
        Current_Ref_Store_Table = nullptr;
    }
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, 9), "&1\nProbe\n");
    EXPECT_NE(text.find("#1\n&2\n*NULL*\n"), std::string::npos);
    EXPECT_EQ(a.desc()->locks, 0);  // locked for the write only

    Ref owner(new Owning_Desc());
    RefReadTable table(owner);
    Current_Ref_Read_Table = &table;
    std::istringstream in(text + "&0\n#0\n#9\n");
    Ref r1, r2, r3, r4, r5, r6;
    Ref_Read_Text(in, r1);
    Ref_Read_Text(in, r2);
    Ref_Read_Text(in, r3);
    Ref_Read_Text(in, r4);
    Ref_Read_Text(in, r5);
    Ref_Read_Text(in, r6);
    EXPECT_TRUE(in.good());
    ASSERT_NE(r1.desc(), nullptr);
    EXPECT_EQ(r2.desc(), r1.desc());  // "#1": the descriptor registered under 1
    EXPECT_EQ(r1.desc()->holders, 3);  // two handles and the table's entry
    EXPECT_EQ(static_cast<Probe*>(r1.desc()->target)->num, 4);
    EXPECT_EQ(r3.desc(), nullptr);  // "&2 *NULL*"
    EXPECT_EQ(r4.desc(), nullptr);
    EXPECT_EQ(r5.desc(), nullptr);
    EXPECT_EQ(r6.desc(), nullptr);  // unknown number
    std::istringstream bad("!1\n");
    Ref_Read_Text(bad, r6);
    EXPECT_TRUE(bad.fail());
    Current_Ref_Read_Table = nullptr;
}

// The external form: the object at the other file's marker, numbered like "&"; a bad form
// fails the stream, an object there that cannot be read leaves it good.
TEST(RefTables, ExternalHandlesReadTheObjectAtTheMarker) {
    Init_Object_Library();
    const std::string path = std::string(SUITE_TEST_DATA) + "/blocks.tlx";
    struct Case {
        std::string text;
        int number;  // of the target read, -1 for an empty handle
        bool bad;
    };
    const Case cases[] = {
        {":3:" + path + ":{0000000012:", 12, false},
        {":4:" + path + ":{0000000001:", 1, false},
        {":5:" + path + ":{0000000099:", -1, true},  // no such block
        {":6:" + path + "x:{0000000012:", -1, true},  // no such file
        {":7 :" + path + ":{0000000012:", -1, true},  // white space after the number
        {":0:" + path + ":{0000000012:", -1, false},
        {":9:" + path + "::", -1, false},  // the file's first word is no class
    };
    for (const Case& c : cases) {
        Ref owner(new Owning_Desc());
        RefReadTable table(owner);
        Current_Ref_Read_Table = &table;
        std::istringstream in(c.text + "\n");
        Ref r;
        Ref_Read_Text(in, r);
        Current_Ref_Read_Table = nullptr;
        EXPECT_EQ(in.fail(), c.bad) << c.text;
        if (c.number < 0) {
            EXPECT_EQ(r.desc(), nullptr) << c.text;
            continue;
        }
        ASSERT_NE(r.desc(), nullptr) << c.text;
        EXPECT_EQ(static_cast<Probe*>(r.desc()->target)->num, c.number) << c.text;
        int n = 0;
        std::sscanf(c.text.c_str(), ":%d", &n);
        EXPECT_EQ(table.objectOf(n), r.desc()) << c.text;  // registered under its number
    }
}

} // namespace

namespace {

TEST(RefDesc, TypedHandlesLockAndCast) {
    Init_Object_Library();
    Ref r(new Owning_Desc(new Probe(9, Box_Of(0, 0, 0, 1, 1, 1))));
    {
        TypedRef<Probe> t(r);
        ASSERT_NE(t.get(), nullptr);
        EXPECT_EQ(t.get()->num, 9);
        EXPECT_EQ(r.desc()->locks, 1);
        EXPECT_EQ(t.peek(), t.get());
        TypedRef<Probe> u = t;
        EXPECT_EQ(r.desc()->locks, 2);
        u = TypedRef<Probe>();
        EXPECT_EQ(r.desc()->locks, 1);
        EXPECT_EQ(u.get(), nullptr);
    }
    EXPECT_EQ(r.desc()->locks, 0);
    TypedRef<Probe> empty;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(empty.peek(), nullptr);
}

} // namespace

namespace {

TEST(RefDesc, CollectionsOfDescriptorsCountOneHolderPerElement) {
    Init_Object_Library();
    auto* d = new Owning_Desc(new Probe(1, Box_Of(0, 0, 0, 1, 1, 1)));
    Ref keep(d);
    {
        PArrBase list(&Ref_Element_Ops);
        list.addLast(Ref_Element_Ops.share(reinterpret_cast<Element>(d)));
        EXPECT_EQ(d->holders, 2);
        std::unique_ptr<Thing> copy(list.copy());
        EXPECT_EQ(d->holders, 3);
    }
    EXPECT_EQ(d->holders, 1);  // both arrays released their element
}

// The space dimension of a handle's object: at least the given one, the given one without an
// object; of two handles the larger, an empty one counting 0.
TEST(TypedRefs, SpaceDimensionOfTheObjectsTheyHold) {
    Init_Object_Library();
    auto* plane = new Probe(1, Box_Of(0, 0, 0, 1, 1, 0));
    plane->space = 2;
    auto* line = new Probe(2, Box_Of(0, 0, 0, 1, 0, 0));
    line->space = 1;
    Ref p(new Owning_Desc(plane)), l(new Owning_Desc(line)), d(new Owning_Desc(new Probe(3, Box_Of(0, 0, 0, 1, 1, 1))));
    const TypedRef<Geometric> a(p), b(l), solid(d), none;
    EXPECT_EQ(Ref_Space_Dimension(a, 1), 2);
    EXPECT_EQ(Ref_Space_Dimension(a, 3), 3);
    EXPECT_EQ(Ref_Space_Dimension(none, 1), 1);
    EXPECT_EQ(Refs_Space_Dimension(a, b), 2);
    EXPECT_EQ(Refs_Space_Dimension(b, a), 2);
    EXPECT_EQ(Refs_Space_Dimension(b, none), 1);
    EXPECT_EQ(Refs_Space_Dimension(none, none), 0);
    EXPECT_EQ(Refs_Space_Dimension(b, solid), 3);
}

} // namespace
