// Items and objects through the binary channel.
#include "talmurix/objects/tlx_binary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "talmurix/objects/tests/tlx_geo_fixture.h"

namespace {

// A channel that takes only the first `room` bytes written.
struct Short_Channel : std::streambuf {
    int room;
    explicit Short_Channel(int r) : room(r) {}
    // Reports a short count instead of an error: with room for 3, a 4-byte item gives 3 and uses
    // the room up, so a later write would give 0.
    std::streamsize xsputn(const char*, std::streamsize n) override {
        std::streamsize k = std::min<std::streamsize>(n, room);
        room -= int(k);
        return k;
    }
};

// The flag is global and shared by the transfer functions. The float needs 4 bytes and gets 3
// through, which drops the flag; from then on nothing moves until a caller raises it again.
// Raising it at the end keeps the next test independent of this one.
TEST(BinaryChannel, AShortTransferStopsEveryLaterOne) {
    Binary_Ok = true;
    Short_Channel c(3);
    float f = 1.5f;
    EXPECT_EQ(Write_Binary_Float(c, &f), 3);
    EXPECT_FALSE(Binary_Ok);
    int32_t k = 7;
    EXPECT_EQ(Write_Binary_Int(c, &k), 0);
    std::stringbuf full(std::string("\x01\x00\x00\x00", 4), std::ios::in);
    EXPECT_EQ(Read_Object_Binary(full), nullptr);
    // A null result alone could also mean that no object can be made for this class number. The
    // four bytes still waiting show that the flag stopped the read before it began.
    EXPECT_EQ(full.in_avail(), 4);  // untouched
    Binary_Ok = true;
}

TEST(BinaryChannel, ItemsAreLittleEndianAndObjectsGoByClassNumber) {
    Binary_Ok = true;
    std::stringbuf c;
    int16_t s = -2;
    uint32_t u = 0x01020304;
    unsigned char b = 0xAB;
    Write_Binary_Short(c, &s);
    Write_Binary_Uint(c, &u);
    Write_Binary_Char(c, &b);
    // The items follow each other without padding, 2 + 4 + 1 = 7 bytes, low byte first: -2 is fe
    // ff and 0x01020304 is 04 03 02 01.
    EXPECT_EQ(c.str(), std::string("\xfe\xff\x04\x03\x02\x01\xab", 7));
    Write_Object_Binary(c, nullptr);
    EXPECT_EQ(c.str().substr(7), std::string(4, '\0'));
    int16_t s2 = 0;
    uint32_t u2 = 0;
    unsigned char b2 = 0;
    Read_Binary_Short(c, &s2);
    Read_Binary_Uint(c, &u2);
    Read_Binary_Char(c, &b2);
    EXPECT_EQ(s2, -2);
    EXPECT_EQ(u2, 0x01020304u);
    EXPECT_EQ(b2, 0xAB);
    EXPECT_EQ(Read_Object_Binary(c), nullptr);  // class number 0
    EXPECT_TRUE(Binary_Ok);

    Probe p(12, Box_Of(0, 0, 0, 1, 2, 3));
    // The object read back is a new one that belongs to the caller, hence the delete.
    Store_Ref_Binary(c, &p);
    Thing* t = Read_Ref_Binary(c);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(static_cast<Probe*>(t)->num, 12);
    delete t;
    // With a count of 0 the null target is acceptable, and the flag stays up.
    EXPECT_EQ(Read_Binary_Floats(c, nullptr, 0), 0);
    EXPECT_TRUE(Binary_Ok);
}

TEST(BinaryChannel, AnUnknownOrAbstractClassNumberDropsTheFlag) {
    // The body stays unread: reading on would be misaligned.
    for (int32_t number : {777, 110 /* Geometric, abstract */}) {
        Binary_Ok = true;
        std::stringbuf c;
        Write_Binary_Int(c, &number);
        EXPECT_EQ(Read_Object_Binary(c), nullptr);
        EXPECT_FALSE(Binary_Ok) << number;
    }
    Binary_Ok = true;
}

// Raises the flag first, since with a dropped one the write would move nothing and the result
// would be empty whatever the text.
std::string Bytes_Of(const char* text) {
    Binary_Ok = true;
    std::stringbuf c;
    Write_Binary_String(c, text);
    return c.str();
}

TEST(BinaryChannel, Strings) {
    EXPECT_EQ(Bytes_Of("ab"), std::string("\x02\x00\x00\x00" "ab", 6));
    EXPECT_EQ(Bytes_Of(""), std::string(4, '\0'));
    EXPECT_EQ(Bytes_Of(nullptr), std::string(4, '\0'));
    struct Case {
        std::string bytes;
        const char* text;  // none: the empty result
        bool ok;
    };
    // The length in front is signed: four FF bytes are -1 and count as an empty string without
    // dropping the flag. The last case announces 2147483647 bytes and only two follow. Literals
    // with zero bytes inside need their size passed, or std::string would stop at the first zero.
    const Case cases[] = {
        {std::string("\x02\x00\x00\x00" "ab", 6), "ab", true},
        {std::string(4, '\0'), nullptr, true},
        {"\xFF\xFF\xFF\xFF", nullptr, true},
        {std::string("\x05\x00\x00\x00" "ab", 6), nullptr, false},  // short
        {std::string("\xFF\xFF\xFF\x7F" "ab", 6), nullptr, false},  // huge length, short
    };
    for (const Case& k : cases) {
        for (bool orNull : {false, true}) {
            Binary_Ok = true;
            std::stringbuf c(k.bytes, std::ios::in);
            // The two readers differ only in how they give an empty or failed result: null from
            // one, the shared empty string from the other.
            char* s = orNull ? Read_Binary_String_Or_Null(c) : Read_Binary_String(c);
            EXPECT_EQ(Binary_Ok, k.ok);
            if (k.text) {
                ASSERT_NE(s, nullptr);
                EXPECT_STREQ(s, k.text);
            } else {
                EXPECT_EQ(s, orNull ? nullptr : Shared_Empty_String);
            }
            // Takes each of the three kinds of result: an owned string, null and the shared empty
            // string.
            Free_String(s);
        }
    }
    Binary_Ok = true;
    char* e = Dup_String("");
    EXPECT_NE(e, Shared_Empty_String);  // an owned empty copy
    EXPECT_STREQ(e, "");
    Free_String(e);
    EXPECT_EQ(Dup_String(nullptr), Shared_Empty_String);
    EXPECT_EQ(Dup_String(Shared_Empty_String), Shared_Empty_String);
    EXPECT_EQ(Dup_String_Or_Null(nullptr), nullptr);
    Free_String(Shared_Empty_String);  // nothing happens
    EXPECT_EQ(Shared_Empty_String[0], 0);
}

} // namespace

namespace {

TEST(BinaryChannel, ItemFamiliesAndNewArrays) {
    Binary_Ok = true;
    std::stringbuf c;
    const double d[2] = {1.25, -2.5};
    const uint16_t u[3] = {1, 0xFFFF, 2};
    // Counts go in as items and come back as bytes: 2 doubles are 16, 3 shorts are 6.
    EXPECT_EQ(Write_Binary_Doubles(c, d, 2), 16);
    EXPECT_EQ(Write_Binary_Ushorts(c, u, 3), 6);
    EXPECT_EQ(c.str().size(), 22u);
    double* back = New_Binary_Doubles(c, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back[1], -2.5);
    delete[] back;
    uint16_t u2[3] = {};
    EXPECT_EQ(Read_Binary_Ushorts(c, u2, 3), 6);
    EXPECT_EQ(u2[1], 0xFFFF);
    EXPECT_EQ(New_Binary_Words(c, 0), nullptr);  // n = 0: none, nothing moved
    EXPECT_TRUE(Binary_Ok);
    // A short read frees the array and drops the flag; a size beyond 32 bits is refused.
    std::stringbuf s(std::string(6, '\1'), std::ios::in);
    // Two floats need 8 bytes and the channel holds 6.
    EXPECT_EQ(New_Binary_Floats(s, 2), nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
    std::stringbuf e;
    // 2147483647 doubles would take 17179869176 bytes, far more than 32 bits can count.
    EXPECT_EQ(New_Binary_Doubles(e, 0x7FFFFFFF), nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
}

} // namespace
