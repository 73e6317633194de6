// Property blocks of the print selection: texts, defaults and copies.
#include "zor/zor_props.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor/zor_select.h"
#include "zor/tests/zor_test_util.h"

namespace {

// Runs a handler's write function on a temporary file and returns the exact text. The rewind is
// needed between writing and reading the same stream, and c is an int so that EOF stays distinct
// from every byte value.
std::string Written(int (*write)(FILE*, const void*), const void* record) {
    FILE* f = std::tmpfile();
    EXPECT_TRUE(write(f, record));
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += char(c);
    std::fclose(f);
    return s;
}

// Returns the read function's own pointer, because the tests check which record it is: the shared
// default, the target passed in, a new record, or null when the text is too short.
void* Read_Back(void* (*read)(FILE*, void*), const std::string& text, void* target) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    void* r = read(f, target);
    std::fclose(f);
    return r;
}

TEST(ZorProps, ADefaultContourRecordIsZeroAndReadsBackAsTheSharedDefault) {
    const SelPropertyHandler* h = Property_Handler_Of_Class(30);
    void* d = h->defaultRecord();
    // A copy at another address, to show that writing compares the contents with the default and
    // not the pointer.
    ContourPropsRecord same = *static_cast<ContourPropsRecord*>(d);
    EXPECT_EQ(Written(h->write, d), "0");
    EXPECT_EQ(Written(h->write, &same), "0");  // equal byte for byte
    EXPECT_EQ(Written(h->write, nullptr), "0");
    EXPECT_EQ(Read_Back(h->read, "0", nullptr), d);
    EXPECT_EQ(Read_Back(h->read, "0", d), d);
    // The default: 0, 1.0, levels 0, flag word 4.
    EXPECT_EQ(same.first, 0.0f);
    EXPECT_EQ(same.second, 1.0f);
    EXPECT_EQ(same.flags, 4u);
    EXPECT_EQ(same.word, 0u);
}

TEST(ZorProps, AContourRecordWithoutOwnLevelsGetsTheNoLevelsFlag) {
    const SelPropertyHandler* h = Property_Handler_Of_Class(30);
    ContourPropsRecord r;
    r.flags = 0x5, r.word = 0x77, r.first = -2.5f, r.second = 7.0f;
    const std::string text = Written(h->write, &r);
    // The leading 1 marks a record that differs from the default, which is written as "0" alone.
    // Flag 0x10 is not set, so no levels follow the two reals.
    EXPECT_EQ(text, "1 0x5 0x77\n-2.5 7");
    auto* back = static_cast<ContourPropsRecord*>(Read_Back(h->read, text, h->defaultRecord()));
    ASSERT_NE(back, nullptr);
    // The shared default was passed as the target but must not be overwritten, so reading makes a
    // new record, which the test has to release.
    ASSERT_NE(back, h->defaultRecord());
    // 0x5 comes back with 0x20 added: the flag for a record without levels.
    EXPECT_EQ(back->flags, 0x25u);
    EXPECT_EQ(back->word, 0x77u);
    EXPECT_EQ(back->first, -2.5f);
    EXPECT_EQ(back->second, 7.0f);
    h->release(back);
    // Own levels: all twenty are written and read.
    r.flags = 0x14;
    // Multiples of 0.5 survive the way through text without rounding, which the byte comparison of
    // the whole record relies on.
    for (int i = 0; i < 20; ++i) r.levels[i] = float(i) * 0.5f;
    const std::string own = Written(h->write, &r);
    ContourPropsRecord target;
    EXPECT_EQ(Read_Back(h->read, own, &target), &target);
    EXPECT_EQ(std::memcmp(&target, &r, sizeof r), 0);
    // A short record yields none.
    EXPECT_EQ(Read_Back(h->read, "1 0x14 0\n1\n2", nullptr), nullptr);
}

TEST(ZorProps, PrintFormatTextLayoutFollowsItsFlags) {
    struct Case {
        uint32_t flags, second;
        const char* text;
    } cases[] = {
        {6, 0, "1 0x6 0x0 0x1070\n0.5 1 0.25 2\n3 4"},     // area and two reals, not the four
        {2, 5, "1 0x2 0x5 0x1070\n1 0 0 10"},              // the four reals only
        {0xA, 0, "1 0xa 0x0 0x1070\n3 4"},
    };
    const SelPropertyHandler* h = Property_Handler_Of_Class(2);
    for (const Case& c : cases) {
        // Starting from the default fills the fields a case does not set: the 0x1070 and the four
        // reals "1 0 0 10" in the expected texts come from there.
        PrintFormatRecord r = *static_cast<PrintFormatRecord*>(h->defaultRecord());
        r.flags = c.flags, r.second = c.second;
        r.area[0] = 0.5f, r.area[1] = 0.25f, r.area[2] = 1.0f, r.area[3] = 2.0f;
        r.pair[0] = 3.0f, r.pair[1] = 4.0f;
        const std::string text = Written(h->write, &r);
        // Flag 4 writes the area, with its middle two values swapped: 0.5, 0.25, 1, 2 becomes "0.5
        // 1 0.25 2". The four reals appear for flags 2, but not for 6 or 0xA. The pair is written
        // only while second is 0.
        EXPECT_EQ(text, c.text) << c.flags;
        auto* back = static_cast<PrintFormatRecord*>(Read_Back(h->read, text, nullptr));
        ASSERT_NE(back, nullptr);
        // What the text leaves out comes back as the default's.
        PrintFormatRecord want = r;
        const auto& d = *static_cast<const PrintFormatRecord*>(h->defaultRecord());
        if (!(c.flags & 4)) std::memcpy(want.area, d.area, sizeof want.area);
        if (c.second != 0) std::memcpy(want.pair, d.pair, sizeof want.pair);
        EXPECT_EQ(std::memcmp(back, &want, sizeof want), 0) << c.flags;
        h->release(back);
    }
    // The area read in the order first, third, second, fourth ("5 1 6 2": corners 5, 6, 1, 2),
    // then put in order: x 1 .. 5, y 2 .. 6.
    auto* back = static_cast<PrintFormatRecord*>(Read_Back(h->read, "1 4 0 0\n5 1 6 2\n0 0", nullptr));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->area[0], 1.0f);
    EXPECT_EQ(back->area[1], 2.0f);
    EXPECT_EQ(back->area[2], 5.0f);
    EXPECT_EQ(back->area[3], 6.0f);
    h->release(back);
}

TEST(ZorProps, DefaultsCopiesAndReleaseOfThePrintFormats) {
    const auto* d2 = static_cast<const PrintFormatRecord*>(PrintFormatDefault(2));
    EXPECT_EQ(d2->reals[0], 1.0f);
    EXPECT_EQ(d2->reals[3], 10.0f);
    EXPECT_EQ(d2->flags, 0xAu);
    EXPECT_EQ(d2->third, 0x1070u);
    const auto* d1 = static_cast<const PrintFormatRecord*>(PrintFormatDefault(1));
    EXPECT_EQ(d1->reals[1], 1.0f);
    EXPECT_EQ(d1->flags, 0u);
    const SelPropertyHandler* h = Property_Handler_Of_Class(1);
    EXPECT_EQ(h->defaultRecord(), d1);
    // Copying into the default makes a new record; copying the default sets the target back.
    PrintFormatRecord src = *d1;
    src.flags = 0x40;
    void* made = h->copy(h->defaultRecord(), &src);
    ASSERT_NE(made, d1);
    EXPECT_EQ(static_cast<PrintFormatRecord*>(made)->flags, 0x40u);
    // A target that is not the default keeps its memory: the same pointer comes back with the
    // default's contents.
    EXPECT_EQ(h->copy(made, h->defaultRecord()), made);
    EXPECT_EQ(std::memcmp(made, d1, sizeof *d1), 0);
    // Release hands back the shared default, so a caller can store the result in place of the
    // freed pointer.
    EXPECT_EQ(h->release(made), d1);
    EXPECT_EQ(h->release(const_cast<PrintFormatRecord*>(d1)), d1);  // the default stays
    // The empty property type of the other classes.
    const SelPropertyHandler* e = Property_Handler_Of_Class(5);
    EXPECT_EQ(e, Empty_Property_Handler());
    EXPECT_EQ(Written(e->write, e->defaultRecord()), "0");
    EXPECT_EQ(Read_Back(e->read, "0", nullptr), e->defaultRecord());
    // Only a written "0" stands for the default; a text with nothing in it is a failed read and
    // gives null.
    EXPECT_EQ(Read_Back(e->read, "", nullptr), nullptr);
}

} // namespace
