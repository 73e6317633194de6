/*
 * Checks the stream readers and writers, the line search and the string copiers. The stream tests
 * feed known bytes through Stream_Of, compare the return value and the buffer, and then often read
 * on with Rest_Of, because where a reader leaves the stream matters as much as what it returns.
 * Rest_Of reads to the end, so it comes after the other checks on a stream, and a later step must
 * rewind or expect the end of the file.
 */
#include "qrnstream.h"
#include "vemowin/core.h"
#include "vemowin/input.h"
#include "stream_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using testutil::Rest_Of;
using testutil::Stream_Of;

namespace {

// The delimiters are separate strings because a hex escape takes every hex digit that follows:
// written in one literal with Beton, the escape would swallow the B and the e.
const std::string O = "\xAE", C = "\xAF"; // « and »

TEST(QrnStream, TableHoldsTheEighteenFunctionsInOrder) {
    EXPECT_EQ(QRN_Stdio_Table.count, 18);
    EXPECT_EQ(QRN_Stdio_Table.functions[0], reinterpret_cast<void*>(&std::fopen));
    EXPECT_EQ(QRN_Stdio_Table.functions[12], reinterpret_cast<void*>(&std::fgetc));
    // Entries are found by position, so a moved entry would hand its users another function; index
    // 17 is the last of the 18.
    EXPECT_EQ(QRN_Stdio_Table.functions[17], reinterpret_cast<void*>(&std::sprintf));
    Set_MouseWheel_Activity(0);
    Init_Runtime_Hooks();
    EXPECT_EQ(QRNGetStdioFctPtr(), static_cast<const void*>(&QRN_Stdio_Table));
}

// The result is the number of bytes stored, so an empty name and a missing one both give 0; only
// the stream position differs. Of the 120 letters 99 fit beside the terminator, yet the rest is
// "next", since the surplus is consumed too.
TEST(QrnStream, ReadQuotedName) {
    struct Case {
        std::string input;
        int want_result;
        std::string want_name, want_rest;
    } cases[] = {
        {" " + O + "Beton" + C + " 7", 5, "Beton", " 7"},
        {"\t\n " + O + C + "x", 0, "", "x"},
        {"Beton", 0, "", "eton"}, // the letter is consumed
        {"", 0, "", ""},
        // A long name is read to its end; the buffer keeps what fits.
        {O + std::string(120, 'n') + C + "next", 99, std::string(99, 'n'), "next"},
        {O + "open to the end", 15, "open to the end", ""},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.input);
        char buf[100];
        // Filled with x, the buffer has no zero byte of its own, so the comparison can match only
        // if the call wrote the terminator.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(Read_Quoted_Name(f, buf), c.want_result) << c.input;
        EXPECT_EQ(std::string(buf), c.want_name);
        EXPECT_EQ(Rest_Of(f), c.want_rest);
        std::fclose(f);
    }
}

// The size counts the terminator: with 4, "abcdef" gives "abc" and the result 3, and reading still
// goes on past the closing quote. Size 1 leaves room for the terminator alone.
TEST(QrnStream, ReadDelimitedString) {
    struct Case {
        std::string input;
        int size;
        int want_result;
        std::string want_text, want_rest;
    } cases[] = {
        {"\"abcdef\" rest", 4, 3, "abc", " rest"},
        {"  \r\n(inner) x", 20, 5, "inner", " x"},
        {"x(abc)", 10, 0, "", "(abc)"},
        {"\"\"", 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.input);
        char buf[32];
        // The delimiters follow from the input: a parenthesis anywhere selects the round pair, so
        // a case meant for quotes must not contain an opening one.
        int open = c.input.find('(') != std::string::npos ? '(' : '"';
        int close = open == '(' ? ')' : '"';
        EXPECT_EQ(Read_Delimited_String(f, buf, c.size, open, close), c.want_result) << c.input;
        EXPECT_EQ(std::string(buf), c.want_text);
        EXPECT_EQ(Rest_Of(f), c.want_rest);
        std::fclose(f);
    }
    char buf[4];
    // Unusable arguments give -1, which keeps them apart from 0, the result for an empty or
    // missing string.
    EXPECT_EQ(Read_Delimited_String(nullptr, buf, 4, '"', '"'), -1);
    FILE* f = Stream_Of("\"a\"");
    EXPECT_EQ(Read_Delimited_String(f, buf, 0, '"', '"'), -1);
    EXPECT_EQ(Read_Delimited_String(f, nullptr, 4, '"', '"'), -1);
    std::fclose(f);
}

// The key is compared with the start of a line, so "#EC2" finds "#EC2 Werte". A hit consumes the
// whole line and leaves the stream at the next one. The last argument chooses whether the search
// first rewinds.
TEST(QrnStream, SeekLine) {
    FILE* f = Stream_Of("#EC\n#EC1 x\nabc\n#EC2 Werte\nnext line\n#EC2\n");
    EXPECT_EQ(Seek_Line(f, "#EC2", 1), 1);
    EXPECT_EQ(Rest_Of(f), "next line\n#EC2\n");
    // Without rewinding the search goes on from the current position.
    EXPECT_EQ(Seek_Line(f, "#EC2", 1), 1);
    // The call before stopped behind the first "#EC2" line, so "next" is found at once, and the
    // following search reaches the second "#EC2" instead of the first.
    EXPECT_EQ(Seek_Line(f, "next", 0), 1);
    EXPECT_EQ(Seek_Line(f, "#EC2", 0), 1);
    EXPECT_EQ(Rest_Of(f), "");
    EXPECT_EQ(Seek_Line(f, "#EC2", 0), 0); // end of the file
    EXPECT_EQ(Seek_Line(f, "", 1), 0);
    EXPECT_EQ(Seek_Line(f, nullptr, 1), 0);
    EXPECT_EQ(Seek_Line(nullptr, "#EC2", 1), 0);
    std::fclose(f);
    // A line shorter than the key is passed over and the next line is still tested.
    f = Stream_Of("#EC\n#EC2");
    // The hit is also a last line without a line feed, which must count like any other.
    EXPECT_EQ(Seek_Line(f, "#EC2", 0), 1);
    std::fclose(f);
}

// The result is the stored length plus one for the terminator: "xy" gives 3. Of "abcdefgh" only
// "abcd" fits in five bytes, but the rest of the line is dropped, or the second call would return
// "efgh".
TEST(QrnStream, SkipLineAndReadTextLine) {
    FILE* f = Stream_Of("abcdefgh\nxy\n\nlast");
    char buf[5];
    EXPECT_EQ(Read_Text_Line(f, buf, 5), 5);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(Read_Text_Line(f, buf, 5), 3);
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Read_Text_Line(f, buf, 5), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Skip_Line(f), EOF);
    // An empty line gave 1 as well, so the result alone cannot tell a caller that the file has
    // ended.
    EXPECT_EQ(Read_Text_Line(f, buf, 5), 1); // the end of the file
    EXPECT_EQ(Read_Text_Line(nullptr, buf, 5), 1);
    EXPECT_EQ(Read_Text_Line(f, buf, 0), -1);
    std::fclose(f);
    f = Stream_Of("rest\nnext");
    // The result is the character that ended the line, so EOF above means that the last line had
    // no line feed.
    EXPECT_EQ(Skip_Line(f), '\n');
    EXPECT_EQ(Rest_Of(f), "next");
    std::fclose(f);
}

// The character returned is consumed: the second call gives x, not the carriage return again.
// Read_Delimited_String differs, as it passes over a carriage return before the opening delimiter.
TEST(QrnStream, SkipBlanksStopsAtCarriageReturn) {
    FILE* f = Stream_Of(" \t\n\rx");
    EXPECT_EQ(Skip_Blanks(f), '\r');
    EXPECT_EQ(Skip_Blanks(f), 'x');
    EXPECT_EQ(Skip_Blanks(f), EOF);
    std::fclose(f);
}

TEST(QrnStream, WritersAndReaderRoundTrip) {
    FILE* f = std::tmpfile();
    // The writers return 0 for success and 1 for a missing stream. A null text is written as an
    // empty pair of delimiters, so the reader still finds one entry per call.
    EXPECT_EQ(Write_Quoted_Name(f, "Eigengewicht"), 0);
    EXPECT_EQ(Write_Quoted_Name(f, nullptr), 0);
    // Delimiter bytes inside a name would end it early; they are written as < and >.
    EXPECT_EQ(Write_Quoted_Name(f, ("a" + O + "b" + C + "c").c_str()), 0);
    EXPECT_EQ(Write_Quoted_String(f, "x", '[', ']'), 0);
    EXPECT_EQ(Write_Quoted_String(f, nullptr, '[', ']'), 0);
    EXPECT_EQ(testutil::All_Of(f), O + "Eigengewicht" + C + O + C + O + "a<b>c" + C + "[x][]");
    // All_Of has left the stream at its end; without the rewind the reader would find nothing.
    std::rewind(f);
    char buf[100];
    EXPECT_EQ(Read_Quoted_Name(f, buf), 12);
    EXPECT_EQ(Read_Quoted_Name(f, buf), 0);
    EXPECT_EQ(Read_Quoted_Name(f, buf), 5);
    EXPECT_STREQ(buf, "a<b>c");
    std::fclose(f);
    EXPECT_EQ(Write_Quoted_Name(nullptr, "x"), 1);
    EXPECT_EQ(Write_Quoted_String(nullptr, "x", '"', '"'), 1);
}

// Flag 1 trims the front, 2 the end, 3 both and 0 neither; tabs and line feeds count as blanks.
// The result is the new length.
TEST(QrnStream, TrimString) {
    struct Case {
        const char* in;
        int flags;
        const char* want;
    } cases[] = {
        {"  ab \t", 3, "ab"}, {"  ab  ", 1, "ab  "},  {"  ab  ", 2, "  ab"}, {"   ", 1, ""},
        {"   ", 2, ""},       {"\t a b\n", 3, "a b"}, {"", 3, ""},           {"ab", 0, "ab"},
    };
    for (const Case& c : cases) {
        char buf[32];
        // Trimming changes the text in place, so it works on a copy and not on the literal.
        std::strcpy(buf, c.in);
        EXPECT_EQ(Trim_String(buf, c.flags), int(std::strlen(c.want))) << c.in;
        EXPECT_STREQ(buf, c.want);
    }
    EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

// Flags 1 and 2 trim as in Trim_String, and 4 fills with blanks up to size - 1. Trimming comes
// first: with size 10 and flags 7, "  ab  " becomes "ab" and seven blanks, nine characters in all.
// A null source counts as empty and is padded too.
TEST(QrnStream, CopyStringFit) {
    struct Case {
        const char* src;
        int size, flags;
        const char* want;
    } cases[] = {
        {"  ab  ", 10, 3, "ab"}, {"  ab  ", 10, 7, "ab       "}, {"abcdef", 4, 0, "abc"},
        {"abcdef", 4, 4, "abc"}, {nullptr, 4, 4, "   "},         {"a", 1, 4, ""},
    };
    for (const Case& c : cases) {
        char buf[16];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(Copy_String_Fit(c.src, buf, c.size, c.flags), int(std::strlen(c.want)));
        EXPECT_STREQ(buf, c.want);
    }
    EXPECT_EQ(Copy_String_Fit("ab", nullptr, 4, 0), 0);
}

// The smaller of size - 1 and the byte count decides: size 4 with 6 bytes stores "abc", size 8
// with 2 bytes stores "ab".
TEST(QrnStream, CopyBytesAndBlankPadded) {
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    Copy_Bytes_Z("abcdef", buf, 4, 6);
    EXPECT_STREQ(buf, "abc");
    Copy_Bytes_Z("abcdef", buf, 8, 2);
    EXPECT_STREQ(buf, "ab");
    Copy_Bytes_Z(nullptr, buf, 8, 2);
    EXPECT_STREQ(buf, "");
    Copy_Bytes_Z("ab", nullptr, 8, 2); // does nothing

    // The field is two bytes wider than the width passed, so the trailing x bytes show that
    // nothing is written behind it.
    char field[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    Copy_Blank_Padded("ab", field, 4);
    EXPECT_EQ(std::string(field, 6), "ab  xx"); // no zero byte
    Copy_Blank_Padded("abcdefgh", field, 4);
    EXPECT_EQ(std::string(field, 6), "abcdxx");
    Copy_Blank_Padded(nullptr, field, 2);
    EXPECT_EQ(std::string(field, 6), "  cdxx");
}

} // namespace
