#include "qrnparam.h"
#include "stream_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using testutil::Data_File;
using testutil::Rest_Of;
using testutil::Stream_Of;

namespace {

const std::string O = "\xAE", C = "\xAF";

std::string Skip_Line_Text(FILE* f) {
    std::string line;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    return line;
}

struct Header {
    QRNParamHeader h{};
    ~Header() { QRNParam_Destroy(&h); }
};
struct Block {
    QRNValueBlock b{};
    ~Block() { QRNValues_Free(&b); }
};

std::string write_header(const QRNParamHeader& h) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(QRNParam_Write(f, &h), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

std::string write_values(const QRNValueBlock& b) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(QRNValues_Write(f, &b), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

TEST(QrnParam, HeaderWithoutTextIsOneLine) {
    Header w;
    ASSERT_EQ(QRNParam_Init(17, 3, 0, "Eigengewicht", &w.h), 1);
    EXPECT_EQ(write_header(w.h), Data_File("header_plain.txt"));
    FILE* f = Stream_Of(Data_File("header_plain.txt") + "next\n");
    Header r;
    ASSERT_EQ(QRNParam_Read(f, &r.h), 1);
    EXPECT_EQ(r.h.type, 17);
    EXPECT_EQ(r.h.id, 3);
    EXPECT_EQ(r.h.flags, 0);
    EXPECT_STREQ(r.h.name, "Eigengewicht");
    EXPECT_EQ(r.h.text, nullptr);
    EXPECT_EQ(Rest_Of(f), "next\n");
    std::fclose(f);
}

TEST(QrnParam, HeaderWithTextEndsAfterEocLine) {
    FILE* f = Stream_Of(Data_File("header_text.txt"));
    Header r;
    ASSERT_EQ(QRNParam_Read(f, &r.h), 1);
    EXPECT_EQ(r.h.type, 0x2a);
    EXPECT_EQ(r.h.id, -5);
    EXPECT_EQ(r.h.flags, 6);
    EXPECT_STREQ(r.h.name, "Wind links");
    EXPECT_STREQ(r.h.text, "Zeile 1\nZeile 2");
    EXPECT_EQ(Rest_Of(f), "next\n");
    std::fclose(f);
    // Written again it gives the same bytes.
    EXPECT_EQ(write_header(r.h) + "next\n", Data_File("header_text.txt"));
}

// Files copied from Windows carry CR LF line ends; the records read the same.
TEST(QrnParam, RecordsWithCrLfLineEnds) {
    std::string bytes = Data_File("header_text.txt") + Data_File("values_full.txt");
    std::string crlf;
    for (char ch : bytes) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    FILE* f = Stream_Of(crlf);
    Header r;
    ASSERT_EQ(QRNParam_Read(f, &r.h), 1) << QRNParam_Read_Error();
    EXPECT_EQ(r.h.flags, 6);
    EXPECT_STREQ(r.h.name, "Wind links");
    EXPECT_STREQ(r.h.text, "Zeile 1\nZeile 2");
    EXPECT_EQ(Skip_Line_Text(f), "next\r");
    Block b;
    ASSERT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &b.b, 1), 1) << QRNParam_Read_Error();
    EXPECT_EQ(b.b.n_str, 2);
    EXPECT_STREQ(b.b.strs[1], "B500");
    std::fclose(f);
}

TEST(QrnParam, HeaderRoundTripTable) {
    struct Case {
        int type, id, flags;
        const char* name;
        std::string text;
        bool has_text;
    } cases[] = {
        {0x11, 3, 0, "Eigengewicht", "", false},
        {-1, -2147483647 - 1, 2147483647, "", "", false}, // type written as 0xffffffff
        {0x7fffffff, 0, -9, "x", std::string(333, 't') + "\n" + std::string(50, 'u'), true},
        // Names of any length survive.
        {5, 6, 7, std::string(400, 'N').c_str(), "kurz", true},
    };
    for (const Case& c : cases) {
        std::string name = c.type == 5 ? std::string(400, 'N') : c.name;
        Header w;
        ASSERT_EQ(QRNParam_Init(c.type, c.id, c.flags, name.c_str(), &w.h), 1);
        if (c.has_text) QRNParam_Set_Text(strdup(c.text.c_str()), &w.h);
        std::string bytes = write_header(w.h);
        FILE* f = Stream_Of(bytes + "tail");
        Header r;
        ASSERT_EQ(QRNParam_Read(f, &r.h), 1) << QRNParam_Read_Error();
        EXPECT_EQ(r.h.type, c.type);
        EXPECT_EQ(r.h.id, c.id);
        EXPECT_EQ(r.h.flags, c.flags);
        EXPECT_EQ(std::string(r.h.name), name);
        EXPECT_EQ(r.h.text ? std::string(r.h.text) : "", c.text);
        EXPECT_EQ(Rest_Of(f), "tail");
        EXPECT_EQ(write_header(r.h), bytes);
        std::fclose(f);
    }
}

TEST(QrnParam, HeaderReadTolerance) {
    // A header line without its name reads with an empty name; flags and marker still count.
    FILE* f = Stream_Of(Data_File("header_noname.txt"));
    Header r;
    ASSERT_EQ(QRNParam_Read(f, &r.h), 1);
    EXPECT_STREQ(r.h.name, "");
    EXPECT_EQ(r.h.flags, 0);
    EXPECT_EQ(Rest_Of(f), "next\n");
    std::fclose(f);
    // A short line: flags and marker 0, the next line untouched.
    f = Stream_Of("0x3 4\n0x5 6 " + O + "b" + C + " 1 0\n");
    Header a, b;
    ASSERT_EQ(QRNParam_Read(f, &a.h), 1);
    EXPECT_EQ(a.h.id, 4);
    EXPECT_EQ(a.h.flags, 0);
    ASSERT_EQ(QRNParam_Read(f, &b.h), 1);
    EXPECT_EQ(b.h.id, 6);
    EXPECT_STREQ(b.h.name, "b");
    EXPECT_EQ(b.h.flags, 1);
    std::fclose(f);
}

TEST(QrnParam, DamagedHeadersFailWithMessage) {
    struct Case {
        const char* file;
        const char* want_message_part;
    } cases[] = {
        {"header_bad.txt", "Typ und Nummer fehlen"},
        {"header_text_truncated.txt", "Textblock unvollst\x84ndig"},
        {"header_eoc_missing.txt", "#EOC fehlt"},
        {"header_name_open.txt", "Name nicht abgeschlossen"},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(Data_File(c.file));
        Header r;
        EXPECT_EQ(QRNParam_Read(f, &r.h), 0) << c.file;
        std::string msg = QRNParam_Read_Error();
        EXPECT_EQ(msg.rfind("Lesefehler im Parameterkopf", 0), 0u) << msg;
        EXPECT_NE(msg.find(c.want_message_part), std::string::npos) << msg;
        EXPECT_EQ(r.h.name, nullptr);
        EXPECT_EQ(r.h.text, nullptr);
        std::fclose(f);
    }
    FILE* f = Stream_Of("");
    Header r;
    EXPECT_EQ(QRNParam_Read(f, &r.h), 0);
    std::fclose(f);
    EXPECT_EQ(QRNParam_Read(nullptr, &r.h), 0);
    EXPECT_EQ(QRNParam_Read(nullptr, nullptr), 0);
}

TEST(QrnValues, WriteFormatAndUnsetStringReadsAsEmpty) {
    Block w;
    ASSERT_EQ(QRNValues_Resize(&w.b, 2, 0, 1), 1);
    w.b.ints[0] = 5;
    w.b.ints[1] = -7;
    EXPECT_EQ(write_values(w.b), Data_File("values_plain.txt"));
    FILE* f = Stream_Of(Data_File("values_plain.txt"));
    Block r;
    ASSERT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &r.b, 1), 1);
    EXPECT_EQ(r.b.n_int, 2);
    EXPECT_EQ(r.b.ints[1], -7);
    EXPECT_EQ(r.b.n_str, 1);
    ASSERT_NE(r.b.strs[0], nullptr); // set to the empty text, no longer unset
    EXPECT_STREQ(r.b.strs[0], "");
    std::fclose(f);
}

TEST(QrnValues, FullBlockRoundTripsByteForByte) {
    std::string bytes = Data_File("values_full.txt");
    FILE* f = Stream_Of(bytes);
    Block r;
    ASSERT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &r.b, 1), 1);
    EXPECT_EQ(r.b.ints[2], -3);
    EXPECT_EQ(r.b.reals[0], 25.0);
    EXPECT_STREQ(r.b.strs[1], "B500");
    EXPECT_EQ(write_values(r.b), bytes);
    std::fclose(f);
}

TEST(QrnValues, RealsKeepSevenDigits) {
    Block w;
    QRNValues_Resize(&w.b, 0, 3, 2);
    w.b.reals[0] = 1.0 / 3.0;
    w.b.reals[1] = -25.0;
    w.b.reals[2] = 6.02214076e23;
    w.b.strs[0] = strdup(std::string(300, 's').c_str());
    std::string bytes = write_values(w.b);
    EXPECT_EQ(bytes, "0 3 2\n 3.333333e-01 -2.500000e+01 6.022141e+23\n" + O +
                         std::string(300, 's') + C + "\n" + O + C + "\n");
    FILE* f = Stream_Of(bytes);
    Block r;
    ASSERT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &r.b, 1), 1);
    EXPECT_DOUBLE_EQ(r.b.reals[0], 0.3333333);
    EXPECT_EQ(std::string(r.b.strs[0]), std::string(300, 's')); // read whole
    EXPECT_EQ(write_values(r.b), bytes);
    std::fclose(f);
}

TEST(QrnValues, ReadSelectedShapes) {
    // Counts given by the caller (mode 0): values beyond them are read and dropped, missing
    // ones stay 0; a negative count means the stream holds none for that kind.
    std::string bytes = "3 1\n 1 2 3\n 4.5\n";
    FILE* f = Stream_Of(bytes + "after");
    Block r;
    ASSERT_EQ(QRNValues_Read_Selected(f, 2, 3, -1, &r.b, 0), 1);
    EXPECT_EQ(r.b.n_int, 2);
    EXPECT_EQ(r.b.ints[1], 2);
    EXPECT_EQ(r.b.n_real, 3);
    EXPECT_EQ(r.b.reals[0], 4.5);
    EXPECT_EQ(r.b.reals[2], 0.0);
    EXPECT_EQ(r.b.n_str, 0);
    EXPECT_EQ(Rest_Of(f), "\nafter");
    std::fclose(f);
}

TEST(QrnValues, DamagedBlocksFailWithMessage) {
    struct Case {
        const char* file;
        const char* want_message_part;
    } cases[] = {
        {"values_truncated.txt", "Ganzzahl 3 von 3 fehlt"},
        {"values_string_missing.txt", "Text 2 von 2 fehlt"},
        {"values_no_counts.txt", "Anzahl der Werte fehlt"},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(Data_File(c.file));
        Block r;
        EXPECT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &r.b, 1), 0) << c.file;
        std::string msg = QRNParam_Read_Error();
        EXPECT_EQ(msg.rfind("Lesefehler im Werteblock", 0), 0u) << msg;
        EXPECT_NE(msg.find(c.want_message_part), std::string::npos) << msg;
        std::fclose(f);
    }
    // A huge count in a damaged file fails on the missing values, without a huge block.
    FILE* f = Stream_Of("2000000000 0 0\n 1 2\n");
    Block r;
    EXPECT_EQ(QRNValues_Read_Selected(f, 0, 0, 0, &r.b, 1), 0);
    EXPECT_EQ(r.b.ints, nullptr);
    std::fclose(f);
}

TEST(QrnValues, GetWithAndWithoutDefaults) {
    Block b;
    QRNValues_Resize(&b.b, 2, 1, 1);
    b.b.ints[0] = 11;
    b.b.ints[1] = 12;
    b.b.reals[0] = 1.5;
    int ints[4];
    const int idef[4] = {-1, -2, -3, -4};
    double reals[2];
    char* strs[2];
    char d0[] = "d0", d1[] = "d1";
    char* sdef[2] = {d0, d1};
    EXPECT_EQ(QRNValues_Get(&b.b, ints, idef, 4, reals, nullptr, 2, strs, sdef, 2), 1);
    EXPECT_EQ(ints[1], 12);
    EXPECT_EQ(ints[2], -3);
    EXPECT_EQ(ints[3], -4);
    EXPECT_EQ(reals[1], 0.0);
    EXPECT_EQ(strs[0], nullptr); // the block's own (unset) entry
    EXPECT_EQ(strs[1], d1);
    EXPECT_EQ(QRNValues_Get(&b.b, ints, nullptr, 4, nullptr, nullptr, 0, strs, nullptr, 2), 1);
    EXPECT_EQ(ints[2], 0);
    EXPECT_STREQ(strs[1], "");
    EXPECT_EQ(QRNValues_Get_String(&b.b, 1), QRNValues_Get_String(&b.b, 5)); // shared empty
    EXPECT_STREQ(QRNValues_Get_String(&b.b, 1), "");
    EXPECT_EQ(QRNValues_Get_String(&b.b, 0), nullptr);
    EXPECT_EQ(QRNValues_Get_Int(&b.b, 2), 0);
    EXPECT_EQ(QRNValues_Get_Int(&b.b, -1), 0);
    EXPECT_EQ(QRNValues_Get_Real(&b.b, 0), 1.5);
    EXPECT_EQ(QRNValues_Get(nullptr, ints, nullptr, 4, nullptr, nullptr, 0, nullptr, nullptr, 0),
              0);
}

TEST(QrnValues, SetScattersThroughIndexMaps) {
    Block b;
    QRNValues_Resize(&b.b, 3, 0, 2);
    const int src[3] = {100, 200, 300};
    const int target[3] = {5, -1, 2};
    ASSERT_EQ(QRNValues_Set(&b.b, src, nullptr, 3, target, nullptr, nullptr, 0, nullptr, nullptr,
                            nullptr, 0, nullptr),
              1);
    EXPECT_EQ(b.b.n_int, 6);
    int want[6] = {0, 0, 300, 0, 0, 100};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(b.b.ints[i], want[i]) << i;

    // Gather through a source map; a negative source index clears a string slot.
    b.b.strs[0] = strdup("alt");
    b.b.strs[1] = strdup("alt");
    char s0[] = "null", s1[] = "eins";
    char* ssrc[2] = {s0, s1};
    const int sidx[2] = {1, -1};
    ASSERT_EQ(QRNValues_Set(&b.b, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, ssrc,
                            sidx, 2, nullptr),
              1);
    EXPECT_STREQ(b.b.strs[0], "eins");
    EXPECT_NE(b.b.strs[0], s1); // a copy
    EXPECT_EQ(b.b.strs[1], nullptr);
    EXPECT_EQ(b.b.n_int, 6); // never shrinks
}

TEST(QrnValues, ResizeCopyResetAnySet) {
    Block a;
    EXPECT_EQ(QRNValues_Any_Set(&a.b), 0);
    QRNValues_Resize(&a.b, 2, 2, 3);
    EXPECT_EQ(QRNValues_Any_Set(&a.b), 0);
    a.b.reals[1] = std::nan("");
    EXPECT_EQ(QRNValues_Any_Set(&a.b), 0); // not-a-number does not count
    a.b.strs[2] = strdup("x");
    EXPECT_EQ(QRNValues_Any_Set(&a.b), 1);
    a.b.ints[1] = 4;

    Block c;
    QRNValues_Resize(&c.b, 1, 0, 1);
    c.b.strs[0] = strdup("old");
    ASSERT_EQ(QRNValues_Copy(&c.b, &a.b), 1);
    EXPECT_EQ(c.b.n_int, 2);
    EXPECT_EQ(c.b.ints[1], 4);
    EXPECT_EQ(c.b.n_str, 3);
    EXPECT_EQ(c.b.strs[0], nullptr); // unset stays unset
    EXPECT_STREQ(c.b.strs[2], "x");
    EXPECT_NE(c.b.strs[2], a.b.strs[2]);

    QRNValues_Resize(&c.b, 2, 2, 1); // frees the strings beyond the new count
    EXPECT_EQ(c.b.n_str, 1);
    QRNValues_Resize(&c.b, 0, 2, 1);
    EXPECT_EQ(c.b.ints, nullptr);

    QRNValues_Reset(&a.b);
    EXPECT_EQ(QRNValues_Any_Set(&a.b), 0);
    EXPECT_EQ(a.b.n_str, 3);
    EXPECT_EQ(a.b.strs[2], nullptr);

    ASSERT_EQ(QRNValues_Copy(&c.b, nullptr), 1);
    EXPECT_EQ(c.b.n_real, 0);
    EXPECT_EQ(c.b.reals, nullptr);
}

} // namespace
