// Whole objects in text object streams.
#include "tlx_objtext.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tlx_geo_fixture.h"

namespace {

TEST(ObjectText, WriteAndReadByClassName) {
    std::ostringstream out;
    Probe p(3, Box_Of(0, 0, 0, 1, 1, 1));
    Write_Object_Text(out, &p);
    Write_Object_Text(out, nullptr);
    EXPECT_EQ(out.str(), "Probe\n3 3 0\n0 0 0\n1 1 1\n0\n*NULL*\n");
    std::istringstream in(out.str() + "\n");
    Thing* t = Read_Object_Text(in);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(static_cast<Probe*>(t)->num, 3);
    delete t;
    EXPECT_EQ(Read_Object_Text(in), nullptr);
    EXPECT_TRUE(in.good());  // "*NULL*" is no error
}

TEST(ObjectText, FailuresTable) {
    struct Case {
        const char* text;
        bool bad;  // else the stream stays good
    };
    const Case cases[] = {
        {"*NOTNULL*\n", true},
        {"", true},
        {"Unknown 1 2\n", false},  // unknown class: none, the body unread
        {"Geometric\n", false},    // abstract class
        {"&3\nProbe\n", false},    // without a numbering table "&3" is a class name
        {"Probe\n1 3 0\n0 0\n", true},  // the object's fields end early
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(Read_Ref_Text(in), nullptr) << c.text;
        EXPECT_EQ(in.bad(), c.bad) << c.text;
    }
    // A class name of 79 characters is read whole; a longer one is cut after 79.
    std::istringstream longName(std::string(85, 'A') + " x\n");
    EXPECT_EQ(Read_Object_Text(longName), nullptr);
    std::string rest;
    longName >> rest;
    EXPECT_EQ(rest, "AAAAAA");
}

} // namespace
