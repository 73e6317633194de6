/*
 * Checks the text block format in both directions. The writer puts the length in a header and cuts
 * the text into delimited chunks; the reader joins them until that length is reached. Most reading
 * tests also look at what remains in the stream, since other data follows a block in the same
 * file.
 */
#include "txb.h"
#include "stream_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using testutil::Data_File;
using testutil::Rest_Of;
using testutil::Stream_Of;

namespace {

std::string take(char* text) {
    std::string s = text ? text : "<none>";
    Free_If_Set(text);
    return s;
}

std::string written(const char* text) {
    FILE* f = std::tmpfile();
    // Here 1 means success, the reverse of Write_Quoted_Name.
    EXPECT_EQ(Write_Text_Block(f, text), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

// 80 + 1 + 100 + 1 + 68 = 250 bytes, written as chunks of 100, 100 and 50. The cuts ignore the
// lines: the first chunk holds the 80 A, the line feed and 19 B.
const std::string text_250 =
    std::string(80, 'A') + "\n" + std::string(100, 'B') + "\n" + std::string(68, 'C');

TEST(Txb, WritesChunksOfHundredWithLineFeedsAsOne) {
    EXPECT_EQ(written(text_250.c_str()), Data_File("txb_250.txt"));
    EXPECT_EQ(written(nullptr), "TXB0\n");
    // An empty text is written like a missing one, so both read back as null.
    EXPECT_EQ(written(""), "TXB0\n");
}

TEST(Txb, RoundTripsByteForByte) {
    // The texts of 100 and 101 bytes lie on either side of the chunk limit: one full chunk, then a
    // second one holding a single byte.
    const std::string texts[] = {
        text_250,
        "eine Zeile",
        std::string(100, 'x'),
        std::string(100, 'x') + "y",
        "\n\nleading line feeds and trailing blanks  \n",
        "Stra\xe1"
        "e \x84\x94\x81 \r\n Windows line end", // Straße äöü
    };
    for (const std::string& t : texts) {
        FILE* f = std::tmpfile();
        Write_Text_Block(f, t.c_str());
        std::fputs("#EOC\n", f);
        std::rewind(f);
        EXPECT_EQ(take(Read_Text_Block(f)), t);
        // The reader stops at the closing delimiter of the last chunk; the line feed written after
        // it is left for the caller.
        EXPECT_EQ(Rest_Of(f), "\n#EOC\n");
        std::fclose(f);
    }
}

// The chunk delimiters and the line-feed byte inside a text would cut the chunk or turn into
// line feeds; they are written as <, > and a blank, and the rest of the text stays whole.
TEST(Txb, DelimiterBytesInTextDoNotCorruptTheBlock) {
    // The literal is split because the C of "C30/37" would count as another digit of the hex
    // escape.
    std::string t = "Kommentar \xae"
                    "C30/37\xaf mit \x01 Steuerzeichen\nzweite Zeile";
    FILE* f = std::tmpfile();
    Write_Text_Block(f, t.c_str());
    std::fputs("#EOC\n", f);
    std::rewind(f);
    EXPECT_EQ(take(Read_Text_Block(f)), "Kommentar <C30/37> mit   Steuerzeichen\nzweite Zeile");
    EXPECT_EQ(Rest_Of(f), "\n#EOC\n");
    std::fclose(f);
}

// Null alone does not tell an empty block from a damaged one; the flag does. "TXB0" gives null and
// true, "TXB-4" null and false, and a block whose chunks run out gives the text read so far and
// false.
TEST(Txb, ReadEdgeCases) {
    struct Case {
        std::string input, want, want_rest;
        bool want_complete;
    } cases[] = {
        {"TXB0\nnext", "<none>", "\nnext", true},
        {"\n  TXB3\n\xae"
         "abc\xaf",
         "abc", "", true},
        {"XTB3", "<none>", "TB3", false}, // the first byte is consumed
        {"TXBx", "<none>", "x", false},
        {"TXB-4\n", "<none>", "\n", false},
        {Data_File("txb_short.txt"), "abcdef", "#EOC\n", false}, // chunks run out
        // A chunk longer than announced is cut to the length.
        {"TXB2\n\xae"
         "abcd\xaf\n",
         "ab", "\n", true},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.input);
        // Starts as the opposite of the expected value, so a call that left the flag unset would
        // fail.
        bool complete = !c.want_complete;
        EXPECT_EQ(take(qrn::Read_Text_Block_Checked(f, &complete)), c.want) << c.input;
        EXPECT_EQ(complete, c.want_complete) << c.input;
        EXPECT_EQ(Rest_Of(f), c.want_rest) << c.input;
        std::fclose(f);
    }
    EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(Txb, DupStringNAndSizes) {
    char* d = Dup_String_N("abcdef", 3);
    EXPECT_STREQ(d, "abc");
    Free_If_Set(d);
    d = Dup_String_N("ab", 5);
    // Length 5 allocates six bytes, so this compares the whole allocation.
    EXPECT_EQ(std::memcmp(d, "ab\0\0\0\0", 6), 0); // zero-filled
    Free_If_Set(d);
    d = Dup_String_N(nullptr, 4);
    EXPECT_STREQ(d, "\n");
    Free_If_Set(d);
    // Even with length 0 the line feed needs two bytes, one more than the usual length plus one.
    d = Dup_String_N(nullptr, 0);
    EXPECT_STREQ(d, "\n");
    Free_If_Set(d);
    EXPECT_EQ(String_Size("abc"), 4);
    EXPECT_EQ(String_Size(""), 1);
    // The size includes the terminator, so 0 is left to mean that there is no text.
    EXPECT_EQ(String_Size(nullptr), 0);
    EXPECT_EQ(Free_If_Set(nullptr), nullptr);
}

} // namespace
