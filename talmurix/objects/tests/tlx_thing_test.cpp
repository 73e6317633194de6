// Thing: identity defaults, type tests and casts on a hierarchy with a data-only second base,
// checked casts, and re-reading an object in place.
#include "talmurix/objects/tlx_thing.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_library.h"

namespace {

// A plain object with two stream fields and one field the stream form does not hold.
class Sample : public Thing {
    THING_CLASS_TYPE_TESTS(Sample, Thing)

public:
    int x = 0, y = 0, scratch = 0;
    Sample() = default;
    // Fields the stream does not hold get their member initialisers, which is why scratch is 0 in
    // an object built this way.
    explicit Sample(std::istream& in) { in >> x >> y; }
    Thing* newInstance() const override { return new Sample(); }
    Thing* copy() const override { return new Sample(*this); }
    TextFactory textFactory() const override {
        // The function wraps the reading constructor and returns a new object, which the caller
        // owns.
        return [](std::istream& in) -> Thing* { return new Sample(in); };
    }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream& out) const override { out << x << ' ' << y << '\n'; }
    void readText(std::istream& in) override { Reread_In_Place(this, in); }
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
};
// The name is what error messages show for the class, and the address of this descriptor is what
// type tests and casts are asked with.
ClassDesc Sample::descriptor = {nullptr, nullptr, "Sample", 9001};

// A data-only base declared before the Thing branch, as the view objects have it.
struct Record {
    double owner = 1.5;
    int number = 42;
};

// Both bases hold data, so they lie at different addresses in whatever order the compiler places
// them. A cast that merely passed the Thing address on would be wrong for at least one of the
// parts.
class Viewed : public Record, public Sample {
    // Sample is named as the base. Record has no descriptor, so no castTo can ask for it.
    THING_CLASS_TYPE_TESTS(Viewed, Sample)

public:
    Thing* newInstance() const override { return new Viewed(); }
    Thing* copy() const override { return new Viewed(*this); }
};
ClassDesc Viewed::descriptor = {nullptr, nullptr, "Viewed", 9002};

// This descriptor belongs to no class here, so tests and casts against it have to fail.
ClassDesc unrelated = {nullptr, nullptr, "Unrelated", 9003};

TEST(Thing, IdentityDefaults) {
    // Elements of one array have a defined address order, which the comparisons by address need;
    // two separate locals would not.
    Sample pair[2];
    Sample &low = pair[0], &high = pair[1];
    EXPECT_EQ(low.compare(&high), -1);
    EXPECT_EQ(high.compare(&low), 1);
    EXPECT_EQ(low.compare(&low), 0);
    EXPECT_TRUE(low.isEqual(&low));
    EXPECT_FALSE(low.isEqual(&high));
    EXPECT_EQ(low.self(), &low);
    EXPECT_EQ(low.share(), &low);
    EXPECT_EQ(low.shareConst(), &low);
    EXPECT_EQ(low.attach(), nullptr);
    EXPECT_EQ(low.hash(), Fold_Address(&low));
    // The address is widened to 64 bits first, so that the shift by 32 is defined for 32-bit
    // pointers too. For example, 0x00007FFF00001000 folds to 0x7FFF ^ 0x1000 = 0x6FFF.
    uint64_t a = reinterpret_cast<uintptr_t>(&low);
    EXPECT_EQ(low.hash(), uint32_t(a) ^ uint32_t(a >> 32));
}

TEST(Thing, TypeTestsAndCastsWithADataOnlyBase) {
    Viewed v;
    Thing* asThing = static_cast<Thing*>(&v);
    // The data part and the Thing part lie at different addresses.
    ASSERT_NE(static_cast<void*>(static_cast<Record*>(&v)), static_cast<void*>(asThing));
    struct Case {
        const ClassDesc* desc;
        bool kind;
        void* part;
    };
    // The static casts apply the offset of each part before the address becomes a void pointer,
    // which makes them the measure for castTo.
    const Case cases[] = {
        {&Viewed::descriptor, true, static_cast<Viewed*>(&v)},
        {&Sample::descriptor, true, static_cast<Sample*>(&v)},
        {&Thing::descriptor, true, asThing},
        {&unrelated, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc->name);
        EXPECT_EQ(asThing->isKindOf(c.desc), c.kind);
        EXPECT_EQ(asThing->castTo(c.desc), c.part);
    }
    EXPECT_EQ(asThing->classDesc(), &Viewed::descriptor);
    Sample plain;
    // The relation runs from the object's class up to its bases: a Viewed is a Sample, but a plain
    // Sample is no Viewed.
    EXPECT_FALSE(plain.isKindOf(&Viewed::descriptor));
    EXPECT_EQ(plain.castTo(&Viewed::descriptor), nullptr);
    EXPECT_EQ(plain.castTo(&Thing::descriptor), static_cast<Thing*>(&plain));
    // castTo answers a void pointer to the requested part, so it must first be cast back to
    // exactly that class. Casting it straight to Record would skip the offset between the parts.
    Record* record = static_cast<Viewed*>(asThing->castTo(&Viewed::descriptor));
    EXPECT_EQ(record->number, 42);
}

// These live at namespace scope because the handler gets nothing but the error record and has no
// other way to hand its findings to the test.
std::string seen_first, seen_second;
unsigned seen_code = 0;
// Reading from a copy leaves the list of the raising code untouched. The two string arguments fit
// the KINDOF error only, so this handler must not be installed for errors with other arguments.
int32_t Recording_Handler(ErrorRecord* r) {
    seen_code = r->code;
    va_list copy;
    va_copy(copy, *r->arguments);
    seen_first = va_arg(copy, const char*);
    seen_second = va_arg(copy, const char*);
    va_end(copy);
    return 0;
}

TEST(Thing, CheckedCastRaisesKindOfNamingTheObjectsClassFirst) {
    Init_Object_Library();
    Viewed v;
    Thing* t = &v;
    EXPECT_EQ(t->checkedCast(&Sample::descriptor), static_cast<Sample*>(&v));
    ErrorHandler previous = Set_Error_Handler(Recording_Handler);
    void* none = t->checkedCast(&unrelated);
    // The earlier handler is put back before the checks, so that the exit test below meets the
    // normal handling, which prints the message and ends with code 3.
    Set_Error_Handler(previous);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(seen_code, 0x2004u);
    // The cast went through a Thing pointer, yet the error names the class the object really has.
    EXPECT_EQ(seen_first, "Viewed");
    EXPECT_EQ(seen_second, "Unrelated");
    // The statement runs in a child process, so its exit does not end the test program.
    EXPECT_EXIT(
        {
            Init_Object_Library();
            Sample s;
            s.checkedCast(&Viewed::descriptor);
        },
        testing::ExitedWithCode(3),
        "^TOOLERR: \\[KINDOF\\] Sample ist keine Subklasse von Viewed\\.\n$");
}

TEST(Thing, ReadTextRereadsInPlace) {
    Sample s;
    s.x = 5;
    s.y = 7;
    s.scratch = 9;
    Sample* address = &s;
    std::istringstream in("1 2\n");
    s.readText(in);
    EXPECT_EQ(&s, address);
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 2);
    EXPECT_EQ(s.scratch, 0);  // not in the stream form: reset by the reading constructor
    std::ostringstream out;
    s.storeText(out);
    EXPECT_EQ(out.str(), "1 2\n");
}

TEST(Thing, RegistrationLinksTheNewestFirstAndOnlyOnce) {
    Init_Object_Library();
    // The class list keeps pointers to these descriptors after the test has returned, so they must
    // be static.
    static ClassDesc first = {nullptr, nullptr, "RegFirst", 9101};
    static ClassDesc second = {nullptr, nullptr, "RegSecond", 9102};
    Register_Class(&first, new Sample());
    Register_Class(&second, nullptr);
    // Linking first again at the head would set its next to second, whose next is already first,
    // and the list would become a ring.
    Register_Class(&first, new Sample());  // already registered: the list stays a list
    EXPECT_EQ(Class_List(), &second);
    EXPECT_EQ(second.next, &first);
    EXPECT_NE(first.prototype, nullptr);
    EXPECT_EQ(second.prototype, nullptr);
    int n = 0, things = 0;
    // The limit of 1000 ends the walk even if the list were a ring; the last check then fails
    // instead of the test hanging.
    for (const ClassDesc* d = Class_List(); d && n < 1000; d = d->next, ++n)
        things += d == &Thing::descriptor;
    // Earlier tests of the same run may have initialised the library too, and the class must still
    // be listed once.
    EXPECT_EQ(things, 1);
    EXPECT_LT(n, 1000);
}

} // namespace
