// Token primitives of the text object streams, and the headers of the files the mesh generator
// and the FE calculation write.
#include "talmurix/objects/tlx_textstream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// Binary mode keeps the tag bytes and line feeds as written, without any translation on platforms
// that would change them.
std::istringstream In(const std::string& s) { return std::istringstream(s, std::ios::binary); }

// The capacity counts the terminating zero: with 5, "abcdefghij" is cut to "abcd", yet the rest of
// the text and the closing tag are consumed, so "|" comes next. White space before the opening tag
// and around the text is dropped, while blanks and tabs inside it stay.
TEST(TaggedString, KeepsCapacityLessOneAndConsumesThroughTheClosingTag) {
    struct Case {
        std::string input;
        int capacity;
        bool ok;
        std::string text;
        std::string rest;  // what the stream holds afterwards
    };
    const std::string long150(150, 'x');
    // A hex escape swallows the hex digits that follow it, so literals are split after the tag
    // byte where the text begins with one: "\xAE" "abc" stays four characters.
    const Case cases[] = {
        {"\xAE   Nutzlast   \xAF|", 100, true, "Nutzlast", "|"},
        {"\xAE" "abcdefghij\xAF|", 5, true, "abcd", "|"},
        {"\xAE" "abc\xAF|", 5, true, "abc", "|"},
        {"\xAE" + long150 + "\xAF|", 100, true, std::string(99, 'x'), "|"},
        {"  \n\xAE\xAF|", 10, true, "", "|"},
        {"\xAE   \xAF|", 10, true, "", "|"},
        {"\xAE" "a b\tc \xAF|", 10, true, "a b\tc", "|"},
        // No guillemet: false, empty, the word's first character consumed.
        {"Wort rest", 10, false, "", "ort rest"},
        // Stream ends before the closing tag.
        {"\xAE" "abc", 10, false, "", ""},
    };
    for (const Case& c : cases) {
        auto in = In(c.input);
        char buffer[128];
        // The fill makes an untouched buffer differ from the empty text the two refused inputs
        // expect, so a refusal too has to store the terminating zero.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(Read_Tagged_String(in, buffer, c.capacity), c.ok) << c.input;
        EXPECT_EQ(std::string(buffer), c.text) << c.input;
        in.clear();
        // The buffer iterators skip no white space, so the comparison covers each remaining byte,
        // including the blank in "ort rest".
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest) << c.input;
    }
    auto in = In("\xAE" "abc\xAF");
    char b[4] = "zz";
    // A capacity of 0 leaves no room even for the terminating zero, so the buffer must stay as it
    // was.
    EXPECT_FALSE(Read_Tagged_String(in, b, 0));
    EXPECT_FALSE(Read_Tagged_String(in, nullptr, 10));
    EXPECT_STREQ(b, "zz");  // nothing read, nothing stored
}

TEST(TaggedObject, CreatesAGeometricAndRefusesOtherClasses) {
    // The first value after the tag is the object's number, 7; the zmax of 3 comes from the line
    // "1 2 3".
    auto in = In("\xAEProbe\xAF" "7 3 1\n0 0 0\n1 2 3\n0\n");
    Geometric* g = Read_Tagged_Object(in);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getNumber(), 7);
    EXPECT_EQ(g->bounds().zmax, 3);
    // The reader hands the object over to its caller, who deletes it.
    delete g;

    // Unknown, empty or missing class tags: none and the bad state, without an error.
    for (const char* s : {"\xAEUnknownClass\xAF 1", "\xAE\xAF 1", "Probe 1", "\xAEProbe", ""}) {
        Error_Recorder errors;
        auto bad = In(s);
        EXPECT_EQ(Read_Tagged_Object(bad), nullptr) << s;
        EXPECT_TRUE(bad.bad()) << s;
        EXPECT_TRUE(Error_Recorder::codes.empty()) << s;
    }

    // A class that is no Geometric: the cast error, the object deleted, none, bad state.
    Error_Recorder errors;
    auto plain = In("\xAEPlain\xAF 5\n");
    EXPECT_EQ(Read_Tagged_Object(plain), nullptr);
    EXPECT_TRUE(plain.bad());
    ASSERT_EQ(Error_Recorder::codes.size(), 1u);
    // 8196 is 0x2004, the same code that the checked cast of Thing raises.
    EXPECT_EQ(Error_Recorder::codes[0], 8196u);
}

TEST(ClassTag, WritesTheNameBetweenTheGuillemets) {
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(Write_Class_Tag(out, "GeoGroup"));
    // A null name counts as an empty one: both guillemets are still written, and the result reads
    // back as an empty text.
    EXPECT_TRUE(Write_Class_Tag(out, nullptr));
    EXPECT_EQ(out.str(), "\xAEGeoGroup\xAF\xAE\xAF");
}

TEST(NumberRuns, ReadArraysWithTheSmallValueRule) {
    // 1e-25 fits into a float without underflow, so the 0 expected for it comes from the reader's
    // own rule for small values. Line feeds between the numbers are plain white space here, unlike
    // in the line readers.
    auto in = In("1e-25 -3.5\n 7");
    float v[4] = {9, 9, 9, 9};
    EXPECT_TRUE(Read_Float_Array(in, v, 3));
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[1], -3.5f);
    EXPECT_EQ(v[2], 7.0f);
    auto again = In("1e-25 -3.5 7");
    float w[4] = {9, 9, 9, 9};
    // Four values are asked for and three are there: the answer is false, the values read so far
    // stay stored and the fourth element keeps its 9.
    EXPECT_FALSE(Read_Float_Array(again, w, 4));
    EXPECT_EQ(w[2], 7.0f);
    EXPECT_EQ(w[3], 9.0f);
    auto none = In("");
    // A count of zero succeeds even on an empty stream, since no number has to be read.
    EXPECT_TRUE(Read_Float_Array(none, w, 0));

    auto ints = In("3 -4 x");
    int32_t k[3] = {};
    EXPECT_FALSE(Read_Int_Array(ints, k, 3));
    EXPECT_EQ(k[0], 3);
    EXPECT_EQ(k[1], -4);
}

TEST(NumberLines, ReadTheRestOfOneLine) {
    struct Case {
        std::string input;
        int n;
        bool ok;
        float values[3];
        int next;  // next character afterwards, -1 for the end
    };
    // A number ends at the comma and the rest of its word is dropped, so "1.5,2.5 3" gives 1.5 and
    // 3. A word without a number ends the reading: "abc 4" gives only zeros but still succeeds.
    // Surplus numbers, like the 6 after three values, are consumed, and the line feed itself stays
    // in the stream. An empty line therefore fails, because no character can be taken before its
    // line feed.
    const Case cases[] = {
        {"  1.5 2\nX", 3, true, {1.5f, 2, 0}, '\n'},
        {"1.5,2.5 3\n", 3, true, {1.5f, 3, 0}, '\n'},
        {"1e-30 4 5 6\n", 3, true, {0, 4, 5}, '\n'},
        {"abc 4\n", 3, true, {0, 0, 0}, '\n'},
        {"\n7\n", 3, false, {0, 0, 0}, -2},  // failed: the stream stays failed
        {"", 3, false, {0, 0, 0}, -2},
        {"8 9", 2, true, {8, 9, 0}, -1},
    };
    for (const Case& c : cases) {
        auto in = In(c.input);
        float v[3] = {9, 9, 9};
        EXPECT_EQ(Read_Float_Line(in, v, c.n), c.ok) << c.input;
        // The array starts with nines, so the zeros expected for missing numbers must be stored by
        // the reader, on failed lines as well.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(v[i], c.values[i]) << c.input << " " << i;
        if (c.next == -2)
            EXPECT_TRUE(in.fail()) << c.input;
        else
            EXPECT_EQ(in.peek(), c.next == -1 ? std::char_traits<char>::eof() : c.next) << c.input;
    }
    // A line longer than 199 characters leaves its rest in the stream.
    auto longLine = In(std::string(199, ' ') + "5\n");
    float v[1] = {9};
    // The 199 blanks use up what one call takes. It finds no number, still answers true and stores
    // 0, and the 5 is left for the next read.
    EXPECT_TRUE(Read_Float_Line(longLine, v, 1));
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(longLine.peek(), '5');

    // The prefix chooses the base: 010 is octal and gives 8, 0x1F is hexadecimal and gives 31. The
    // fourth value is missing and becomes 0.
    auto ints = In("010 0x1F 7\n");
    int32_t k[4] = {1, 1, 1, 1};
    EXPECT_TRUE(Stream_Read_Int_Line(ints, k, 4));
    EXPECT_EQ(k[0], 8);
    EXPECT_EQ(k[1], 31);
    EXPECT_EQ(k[2], 7);
    EXPECT_EQ(k[3], 0);
    EXPECT_EQ(ints.peek(), '\n');
}

TEST(NumberRuns, WriteLineFeedsAfterEveryKthAndTheLastValue) {
    const float f[5] = {1, 2.5f, -3, 1e-7f, 123456789.0f};
    // The last value is the largest a uint32_t holds; printed as a signed number it would come out
    // as -1.
    const uint32_t u[5] = {1, 2, 3, 4, 4294967295u};
    struct Case {
        int n, per_line;
        std::string floats, uints;
    };
    // A per_line of 0 means no inner line feeds. With 4 values and 2 per line, the feed after the
    // fourth value is also the closing one, so it is written once. An empty array writes nothing,
    // not even a line feed.
    const Case cases[] = {
        {5, 2, "1 2.5\n-3 1e-07\n1.23457e+08\n", "1 2\n3 4\n4294967295\n"},
        {5, 0, "1 2.5 -3 1e-07 1.23457e+08\n", "1 2 3 4 4294967295\n"},
        {4, 2, "1 2.5\n-3 1e-07\n", "1 2\n3 4\n"},
        {1, 5, "1\n", "1\n"},
        {0, 2, "", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream a, b;
        EXPECT_TRUE(Write_Float_Array(a, f, c.n, c.per_line));
        EXPECT_TRUE(Write_Uint_Array(b, u, c.n, c.per_line));
        EXPECT_EQ(a.str(), c.floats) << c.n << "/" << c.per_line;
        EXPECT_EQ(b.str(), c.uints) << c.n << "/" << c.per_line;
    }
}

TEST(TokenReaders, MutatedStreamsNeverCrash) {
    const std::string good = "\xAEProbe\xAF" "7 3 1\n0 0 0\n1 2 3\n0\n\xAEText of a tag\xAF 1.5 2 -3e-4\n"
                             "010 0x1F 7\n";
    // The fixed seed gives the same sequence of random numbers in each run, so a failing step can
    // be repeated.
    std::mt19937 rng(77);
    Error_Recorder errors;
    for (int i = 0; i < 100000; ++i) {
        std::istringstream in(Mutated(good, rng), std::ios::binary);
        Geometric* g = Read_Tagged_Object(in);
        // No object has to go together with the bad state, whatever the mutation did.
        if (!g) {
            EXPECT_TRUE(in.bad());
        }
        delete g;
        // A failed read leaves state bits set that would turn the following reads into no-ops, so
        // they are cleared before the next reader gets its turn.
        in.clear();
        char text[20];
        Read_Tagged_String(in, text, 20);
        // The buffer is not initialised, so this check relies on the reader storing a terminating
        // zero on its failing paths too.
        EXPECT_LT(std::strlen(text), 20u);
        float f[3];
        Read_Float_Line(in, f, 3);
        in.clear();
        // The float line leaves its line feed in the stream; without skipping it, the integer
        // reader would meet an empty line and fail.
        in.ignore(1);
        int32_t k[3];
        Stream_Read_Int_Line(in, k, 3);
        Read_Float_Array(in, f, 3);
    }
}

TEST(RealFiles, HeadersOfTheLayerAndSystemFilesOfTheChain) {
    std::string dir = Run_Square_Example();
    // An empty directory name means that the chain did not run; the assertion ends the test before
    // files are looked for.
    ASSERT_FALSE(dir.empty()) << "the calculation chain did not run";

    // The result layer of the FE calculation: header, part number, title.
    std::ifstream layer(dir + "/QUADL001.tlx", std::ios::binary);
    ASSERT_TRUE(layer.is_open());
    std::string word;
    int version = 0;
    layer >> word >> version;
    EXPECT_EQ(word, "TALMURIX");
    EXPECT_EQ(version, 200);
    char part[100], title[100];
    // The tagged reader skips the white space behind the version number itself, so nothing has to
    // be ignored in between.
    ASSERT_TRUE(Read_Tagged_String(layer, part, 100));
    // The two inner blanks belong to the text, as only those at its ends are trimmed.
    EXPECT_STREQ(part, "LF  1");
    ASSERT_TRUE(Read_Tagged_String(layer, title, 100));
    EXPECT_STRNE(title, "");

    // The system file of the mesh generator: header, then the root object's class tag.
    std::ifstream syst(dir + "/QUADsyst.tlx", std::ios::binary);
    ASSERT_TRUE(syst.is_open());
    syst >> word >> version;
    EXPECT_EQ(word, "TALMURIX");
    EXPECT_EQ(version, 300);
    char root[100];
    ASSERT_TRUE(Read_Tagged_String(syst, root, 100));
    EXPECT_STREQ(root, "FEPlate3DView");
    // Its next two fields are tagged texts too (empty ones here).
    char text[100];
    EXPECT_TRUE(Read_Tagged_String(syst, text, 100));
    EXPECT_TRUE(Read_Tagged_String(syst, text, 100));
    int count = 0;
    syst >> count;
    EXPECT_GT(count, 0);
    char member[100];
    ASSERT_TRUE(Read_Tagged_String(syst, member, 100));
    EXPECT_STREQ(member, "FEShellNode");
}

} // namespace
