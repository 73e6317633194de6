// Class tables: lookups by name and number, their size, creation through prototypes.
#include "talmurix/objects/tlx_classtab.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>

#include "talmurix/objects/tlx_cltn.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_parr.h"
#include "talmurix/objects/tlx_ref.h"
#include "talmurix/objects/tlx_tree.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

namespace {

// A concrete class with a text factory, registered before the tables are built.
class Made : public Thing {
public:
    int value = 0;
    Made() = default;
    // Reads the body only; the class name or number has already been used to pick the class.
    explicit Made(std::istream& in) { in >> value; }
    Thing* newInstance() const override { return new Made(); }
    Thing* copy() const override { return new Made(*this); }
    TextFactory textFactory() const override {
        return [](std::istream& in) -> Thing* { return new Made(in); };
    }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream&) const override {}
    void readText(std::istream& in) override { Reread_In_Place(this, in); }
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
    const ClassDesc* classDesc() const override { return &descriptor; }
    static ClassDesc descriptor;
};
ClassDesc Made::descriptor = {nullptr, nullptr, "Made", 9201};

// Runs before the first test. The tables are filled at the first lookup, so a class registered
// after that would be missing from them.
struct Registry : testing::Environment {
    void SetUp() override {
        Init_Object_Library();
        // Creation goes through this prototype instance, which supplies the factories. A
        // descriptor registered without one could be looked up at best.
        Register_Class(&Made::descriptor, new Made());
    }
};
// GoogleTest takes ownership of the environment. The variable is there to make the call during
// static initialization, before the tests are run.
const testing::Environment* const registry = testing::AddGlobalTestEnvironment(new Registry);

// Follows the list of registered classes, which may also hold classes that came too late for the
// tables.
int Registered_Count() {
    int n = 0;
    for (const ClassDesc* d = Class_List(); d; d = d->next)
        ++n;
    return n;
}

TEST(ClassTables, LookupsByNameAndNumber) {
    struct Case {
        const char* name;
        int32_t number;
        const ClassDesc* desc;
    };
    const Case cases[] = {
        {"Thing", 1, &Thing::descriptor},
        {"CltnBase", 10, &CltnBase::descriptor},
        {"OrdCltnBase", 11, &OrdCltnBase::descriptor},
        {"SeqCltnBase", 12, &SeqCltnBase::descriptor},
        {"SortCltnBase", 13, &SortCltnBase::descriptor},
        {"UnordCltnBase", 14, &UnordCltnBase::descriptor},
        {"PArrBase", 15, &PArrBase::descriptor},
        {"TreeBase", 17, &TreeBase::descriptor},
        {"HashBase", 18, &HashBase::descriptor},
        {"Geometric", 110, &Geometric::descriptor},
        {"GeoGroup", 200, &GeoGroup::descriptor},
        {"RefDesc", 2, &RefDesc::descriptor},
        {"FEViewPart", 560, &FEViewPart::descriptor},
        {"FEViewWorld", 564, &FEViewWorld::descriptor},
        {"Made", 9201, &Made::descriptor},
    };
    for (const Case& c : cases) {
        // Descriptors are compared by address, so both lookups must lead to the very same object,
        // not to one with equal contents.
        EXPECT_EQ(Find_Class_By_Name(c.name), c.desc) << c.name;
        EXPECT_EQ(Find_Class_By_Number(c.number), c.desc) << c.number;
    }
    // Case matters; unknown names and numbers, and number 0, find nothing.
    for (const char* name : {"geogroup", "geometric", "hashbase", "thing", ""})
        EXPECT_EQ(Find_Class_By_Name(name), nullptr) << name;
    // 3 and 16 are gaps between numbers that are in use, so a near match would show up here.
    for (int32_t number : {0, 3, 16, -1})
        EXPECT_EQ(Find_Class_By_Number(number), nullptr) << number;
}

TEST(ClassTables, SizedOnceForThreeTimesTheRegisteredClasses) {
    // Makes sure the tables exist, so that the test also holds when it runs alone.
    Find_Class_By_Number(1);
    // Every class registered before the first lookup is in both tables.
    int n = 0;
    // Adds 1 for a class that both lookups lead back to. A name or number entered for two
    // descriptors would leave one of them uncounted, and the sizes below would differ if a table
    // held anything else.
    for (const ClassDesc* d = Class_List(); d; d = d->next)
        n += Find_Class_By_Name(d->name) == d && Find_Class_By_Number(d->number) == d;
    EXPECT_GE(n, 10);
    EXPECT_LE(n, Registered_Count());
    EXPECT_EQ(Class_Name_Table().size(), n);
    EXPECT_EQ(Class_Number_Table().size(), n);
    // With 20 classes, for example, each table would have a capacity of 60, and the name table the
    // next table size for 60 · 1.5 = 90 slots.
    EXPECT_EQ(Class_Name_Table().capacity(), 3 * n);
    EXPECT_EQ(Class_Number_Table().capacity(), 3 * n);
    EXPECT_EQ(Class_Name_Table().tableSize(), Next_Table_Size(int(3 * n * 1.5)));
    // A class registered after the first lookup is found by no lookup.
    static ClassDesc late = {nullptr, nullptr, "Late", 9301};
    // The descriptor is static because the class list still links to it after the test has ended.
    // The list grows, the tables do not, which is why n is checked above as at most the length of
    // the list.
    Register_Class(&late, nullptr);
    EXPECT_EQ(Find_Class_By_Name("Late"), nullptr);
    EXPECT_EQ(Find_Class_By_Number(9301), nullptr);
}

TEST(ClassTables, CreationThroughThePrototype) {
    // The stream holds just the object's body. The prototype's text factory passes it to the
    // constructor, which takes 17 as the value.
    std::istringstream in("17\n");
    Thing* made = New_Object_By_Name_Text("Made", in);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->classDesc(), &Made::descriptor);
    EXPECT_EQ(static_cast<Made*>(made)->value, 17);
    // The caller owns what the creation functions return.
    delete made;
    std::istringstream in2("4\n");
    Thing* byNumber = New_Object_By_Number_Text(9201, in2);
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(static_cast<Made*>(byNumber)->value, 4);
    delete byNumber;
    std::stringbuf channel;
    EXPECT_EQ(New_Object_By_Name_Binary("Made", channel), nullptr);  // no binary factory
    // Abstract classes are found but not created; unknown ones neither.
    std::istringstream none("1\n");
    // The last name fails for its lower case, the others because their classes are abstract.
    for (const char* name : {"Thing", "CltnBase", "OrdCltnBase", "SeqCltnBase", "SortCltnBase",
                             "UnordCltnBase", "geogroup"})
        EXPECT_EQ(New_Object_By_Name_Text(name, none), nullptr) << name;
    EXPECT_EQ(New_Object_By_Number_Text(0, none), nullptr);
    EXPECT_EQ(New_Object_By_Number_Binary(1, channel), nullptr);
    // The failed creations must leave the stream alone. It holds a single number, so repeated
    // attempts to read one would have hit the end and cleared this state.
    EXPECT_TRUE(none.good());
}

} // namespace
