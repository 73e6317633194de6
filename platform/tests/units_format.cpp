#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "units/units.h"
#include "vemowin/core.h"

using namespace units;

namespace {

std::string Temp_Dir() {
    std::string templ = testing::TempDir() + "unitstestXXXXXX";
    const char* d = mkdtemp(templ.data());
    return d ? std::string(d) : std::string();
}

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string W(std::string_view fmt, std::initializer_list<Item> items) {
    std::string out;
    Write_Internal(out, fmt, items);
    return out;
}

struct Out_Case {
    const char* fmt;
    double v;
    const char* want;
};

TEST(UnitsWrite, RealEditForms) {
    const Out_Case cases[] = {
        {"(F10.3)", 1.23456, "     1.235"},
        {"(F10.3)", -0.5, "    -0.500"},
        {"(F5.3)", 0.5, "0.500"},
        {"(F4.3)", 0.5, ".500"},
        {"(F4.3)", 12.0, "****"},
        {"(F6.0)", 3.7, "    4."},
        {"(F8.2)", 1e10, "********"},
        {"(F8.2)", 0.0, "    0.00"},
        {"(F6.2)", -0.0, "  0.00"},
        {"(E15.7)", 1.234567, "  0.1234567E+01"},
        {"(E14.7)", 1.234567, " 0.1234567E+01"},
        {"(E12.4)", -0.000123456, " -0.1235E-03"},
        {"(E10.3)", 0.0, " 0.000E+00"},
        {"(E12.4E3)", 1.5e100, " 0.1500E+101"},
        {"(E10.3)", 1.5e200, " 0.150+201"},
        {"(1PE12.4)", 1.5, "  1.5000E+00"},
        {"(D15.7)", 1.234567, "  0.1234567D+01"},
        {"(E9.3)", -1.0, "-.100E+01"},
        {"(G12.4)", 1.5, "   1.500    "},
        {"(G12.4)", 12345.0, "  0.1235E+05"},
        {"(G12.4)", 0.01, "  0.1000E-01"},
        {"(G12.4)", 0.5, "  0.5000    "},
        {"(G12.4)", 1000.0, "   1000.    "},
        {"(G12.4)", 9999.6, "  0.1000E+05"},
        {"(G12.4)", 0.0, "   0.000    "},
        {"(2P,F8.2)", 1.5, "  150.00"},
        {"(F4.2)", 0.125, "0.13"},  // an exact tie rounds away from zero
        {"(F5.2)", 2.675, " 2.67"}, // 2.675 is stored a little below the tie
        {"(F6.1)", -0.04, "  -0.0"},
        {"(F12.1)", 123456789.25, " 123456789.3"},
        {"(G6.4)", 1.5, "******"}, // no room for the F form
        {"(E10.3E1)", 1e-12, "**********"},
    };
    for (const Out_Case& c : cases)
        EXPECT_EQ(W(c.fmt, {val(c.v)}), c.want) << c.fmt << " " << c.v;
}

struct Int_Case {
    const char* fmt;
    int32_t v;
    const char* want;
};

// The layout of a field around its digits: signs, the dropped leading zero of "0.", stars,
// scale factors, negative zero and the exponents of three digits.
TEST(UnitsWrite, FieldLayoutEdges) {
    const Out_Case cases[] = {
        {"(SP,F5.3)", 0.25, "+.250"},          {"(SP,F7.3)", 0.25, " +0.250"},
        {"(SP,E10.3)", 0.5, "+0.500E+00"},     {"(SP,E9.3)", 0.5, "+.500E+00"},
        {"(SP,E8.3)", 0.5, "********"},        {"(1PE8.2)", 0.0, "0.00E+00"},
        {"(1PE7.2)", 0.0, ".00E+00"},          {"(E10.3)", -0.0, " 0.000E+00"},
        {"(F5.1)", -0.0, "  0.0"},             {"(E10.3)", 1e-300, " 0.100-299"},
        {"(E8.1)", -1e120, "-0.1+121"},        {"(E7.1)", -1e120, "-.1+121"},
        {"(F8.5)", 0.001, " 0.00100"},         {"(F7.5)", -0.001, "-.00100"},
        {"(F6.5)", -0.001, "******"},          {"(-1PE12.4)", 1.5, "  0.0150E+02"},
        {"(2PE12.4)", 1.5, "  15.000E-01"},    {"(E12.4)", 9.99995, "  0.1000E+02"},
        {"(F6.2)", 9.9951, " 10.00"},           {"(F6.1)", 0.05, "   0.1"},
        {"(ES11.3)", -0.00123, " -1.230E-03"}, {"(E12.4E3)", 1e-100, " 0.1000E-099"},
    };
    for (const Out_Case& c : cases)
        EXPECT_EQ(W(c.fmt, {val(c.v)}), c.want) << c.fmt << " " << c.v;
    const Int_Case ints[] = {
        {"(SP,I5.3)", 7, " +007"}, {"(I4.3)", -7, "-007"}, {"(I3.3)", -7, "***"},
        {"(SP,I2)", 0, "+0"},      {"(SP,I1)", 0, "*"},    {"(I4.0)", 0, "    "},
    };
    for (const Int_Case& c : ints)
        EXPECT_EQ(W(c.fmt, {val(c.v)}), c.want) << c.fmt << " " << c.v;
    // a field edited after a tab back lands inside the record
    int32_t k = 123456;
    double x = 2.5;
    EXPECT_EQ(W("(I6,TL4,F4.1)", {val(k), val(x)}), "12 2.5");
    EXPECT_EQ(W("(F10.3,T2,SP,E8.1)", {val(x), val(-x)}), " -0.3E+010");
}

TEST(UnitsWrite, IntegerAndLogicalForms) {
    const Int_Case cases[] = {
        {"(I5)", 42, "   42"},     {"(I5)", 123456, "*****"},     {"(I5)", -1234, "-1234"},
        {"(I5)", -12345, "*****"}, {"(I5.3)", 7, "  007"},        {"(I3.0)", 0, "   "},
        {"(SP,I3)", 5, " +5"},     {"(G10.3)", 42, "        42"}, {"(I0)", -17, "-17"},
    };
    for (const Int_Case& c : cases)
        EXPECT_EQ(W(c.fmt, {val(c.v)}), c.want) << c.fmt << " " << c.v;
    int32_t t = 1;
    EXPECT_EQ(W("(L3)", {logical(t)}), "  T");
}

struct Rec_Case {
    const char* fmt;
    std::vector<int32_t> v;
    const char* want; // records joined by newlines
};

TEST(UnitsWrite, ControlRepeatGroupsAndReversion) {
    const Rec_Case cases[] = {
        {"('#NO ',I5)", {-4}, "#NO    -4"},    {"(5HHello,I3)", {7}, "Hello  7"},
        {"(3I3)", {1, 2, 3}, "  1  2  3"},     {"(2(I2,'x'))", {1, 2}, " 1x 2x"},
        {"(I3,(I2))", {1, 2, 3}, "  1 2\n 3"}, {"(2I3)", {1, 2, 3, 4, 5}, "  1  2\n  3  4\n  5"},
        {"(I3,' end')", {1}, "  1 end"},       {"(I3,' a',I3,' b')", {1}, "  1 a"},
        {"(I3,:,' a')", {1}, "  1"},           {"(I2/I2)", {1, 2}, " 1\n 2"},
        {"(I1,2X,I1)", {1, 2}, "1  2"},        {"(T5,'x',T1,'y')", {}, "y   x"},
        {"('it''s',\"q\")", {}, "it'sq"},      {"(1X,2(I1,1X),'|')", {3, 4}, " 3 4 |"},
    };
    for (const Rec_Case& c : cases) {
        std::string out;
        if (c.v.empty()) {
            Write_Internal(out, c.fmt, {});
        } else {
            Write_Internal(out, c.fmt, {val(c.v.data(), int64_t(c.v.size()))});
        }
        EXPECT_EQ(out, c.want) << c.fmt;
    }
    EXPECT_EQ(W("('#NO',i5,1x,a)", {val(int32_t(9903)), val("FILE")}), "#NO 9903 FILE");
    EXPECT_EQ(W("(A5,A2,A)", {val("ab"), val("abcd"), val("xyz")}), "   ababxyz");
}

TEST(UnitsWrite, BadFormatsAndMismatchesAreErrors) {
    std::string out;
    EXPECT_EQ(Write_Internal(out, "(I5", {val(int32_t(1))}), Err_Format);
    EXPECT_EQ(Write_Internal(out, "(Q5)", {val(int32_t(1))}), Err_Format);
    EXPECT_EQ(Write_Internal(out, "(I5)", {val(1.5)}), Err_Format);
    EXPECT_EQ(out, "*****");
}

TEST(UnitsRead, NumericFields) {
    struct Case {
        const char* fmt;
        const char* rec;
        double want;
    };
    const Case reals[] = {
        {"(F10.3)", "    123456", 123.456}, {"(F10.3)", "     1.5  ", 1.5},
        {"(F10.0)", "1.5E2", 150.0},        {"(E10.3)", "   1.5D+02", 150.0},
        {"(F10.2)", "   -2.5e-1", -0.25},   {"(F5.1)", "", 0.0},
        {"(F7.2)", "  1.5+2", 150.0},       {"(2P,F8.2)", "  150.00", 1.5},
    };
    for (const Case& c : reals) {
        double x = -99;
        ASSERT_EQ(Read_Internal(c.rec, c.fmt, {ref(x)}), Ok) << c.fmt << " [" << c.rec << "]";
        EXPECT_DOUBLE_EQ(x, c.want) << c.fmt << " [" << c.rec << "]";
    }
    struct ICase {
        const char* fmt;
        const char* rec;
        int32_t want;
    };
    const ICase ints[] = {
        {"(I5)", "   12", 12},    {"(I5)", "12   ", 12000}, {"(BN,I5)", "12   ", 12},
        {"(I5)", "12", 12},       {"(I5)", "", 0},          {"(I5)", " -1 2", -102},
        {"(2X,I3)", "xx 42", 42},
    };
    for (const ICase& c : ints) {
        int32_t i = -99;
        ASSERT_EQ(Read_Internal(c.rec, c.fmt, {ref(i)}), Ok) << c.fmt;
        EXPECT_EQ(i, c.want) << c.fmt << " [" << c.rec << "]";
    }
    int32_t i = 0;
    EXPECT_EQ(Read_Internal("1x3", "(I3)", {ref(i)}), Err_Data);
    double x = 0;
    EXPECT_EQ(Read_Internal("1.2.3", "(F5.1)", {ref(x)}), Err_Data);
    int16_t s = 0;
    EXPECT_EQ(Read_Internal("99999", "(I5)", {ref(s)}), Err_Data);
}

TEST(UnitsRead, CommaEndsFieldTextsLogicalsRecords) {
    double a = 0, b = 0;
    ASSERT_EQ(Read_Internal("1.0,2.5", "(2F5.1)", {ref(a), ref(b)}), Ok);
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, 2.5);
    char t6[6], t4[4];
    ASSERT_EQ(Read_Internal("abcdabcdef", "(A4,A6)", {text(t6, 6), text(t4, 4)}), Ok);
    EXPECT_EQ(std::string(t6, 6), "abcd  ");
    EXPECT_EQ(std::string(t4, 4), "cdef");
    int32_t l = 0;
    ASSERT_EQ(Read_Internal(" .T", "(L3)", {logical(l)}), Ok);
    EXPECT_EQ(l, 1);
    int32_t v[4] = {};
    ASSERT_EQ(Read_Internal("  1  2\n  3  4", "(2I3)", {ref(v, 4)}), Ok);
    EXPECT_EQ(v[3], 4);
    int32_t p = 0, q = 0;
    ASSERT_EQ(Read_Internal(" 1\n 2", "(I2/I2)", {ref(p), ref(q)}), Ok);
    EXPECT_EQ(q, 2);
    EXPECT_EQ(Read_Internal(" 1", "(I2/I2)", {ref(p), ref(q)}), End);
}

TEST(UnitsRead, ListDirected) {
    int32_t a = 0, b = 9, c = 0;
    ASSERT_EQ(Read_Internal("1 2,3", "*", {ref(a), ref(b), ref(c)}), Ok);
    EXPECT_EQ(a + b + c, 6);
    int32_t r[3] = {};
    ASSERT_EQ(Read_Internal("2*5 7", "*", {ref(r, 3)}), Ok);
    EXPECT_EQ(r[0], 5);
    EXPECT_EQ(r[1], 5);
    EXPECT_EQ(r[2], 7);
    b = 9;
    ASSERT_EQ(Read_Internal("1,,3", "*", {ref(a), ref(b), ref(c)}), Ok);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(c, 3);
    b = 9;
    ASSERT_EQ(Read_Internal("4 / 99", "*", {ref(a), ref(b)}), Ok);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 9);
    char t[6];
    double d = 0;
    ASSERT_EQ(Read_Internal("'it''s' 2.5D0", "*", {text(t, 6), ref(d)}), Ok);
    EXPECT_EQ(std::string(t, 6), "it's  ");
    EXPECT_DOUBLE_EQ(d, 2.5);
    a = b = c = 7;
    ASSERT_EQ(Read_Internal("1\n\n2 ,3", "*", {ref(a), ref(b), ref(c)}), Ok);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    a = b = c = 7;
    ASSERT_EQ(Read_Internal("3*", "*", {ref(a), ref(b), ref(c)}), Ok);
    EXPECT_EQ(a + b + c, 21);
    int32_t l1 = 0, l2 = 1;
    ASSERT_EQ(Read_Internal(".TRUE. F", "*", {logical(l1), logical(l2)}), Ok);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 0);
    EXPECT_EQ(Read_Internal("1", "*", {ref(a), ref(b)}), End);
    EXPECT_EQ(Read_Internal("1 x", "*", {ref(a), ref(b)}), Err_Data);
}

// Values beyond the range of the item, and words, are no numbers: the read fails instead of
// leaving infinity, 0 or a wrapped integer. Tiny values read as 0.
TEST(UnitsRead, ValuesOutsideTheRangeAreErrors) {
    struct Case {
        const char* fmt;
        const char* rec;
    };
    const Case bad[] = {{"*", "1e400"},     {"*", "-1.0D+999"}, {"(F10.0)", "    1e400"},
                        {"*", "-"},
                        {"*", "NaN"},       {"*", "Inf"},       {"(F10.0)", "      NaN"},
                        {"(E10.3)", "Infinity"}};
    for (const Case& c : bad) {
        double d = 7;
        EXPECT_EQ(Read_Internal(c.rec, c.fmt, {ref(d)}), Err_Data) << c.fmt << " [" << c.rec << "]";
    }
    const Case bad_float[] = {{"*", "1e39"}, {"*", "-3.5e38"}, {"(F10.0)", "     1e300"}};
    for (const Case& c : bad_float) {
        float f = 7;
        EXPECT_EQ(Read_Internal(c.rec, c.fmt, {ref(f)}), Err_Data) << c.fmt << " [" << c.rec << "]";
    }
    int32_t i = 7;
    EXPECT_EQ(Read_Internal("2147483648", "*", {ref(i)}), Err_Data);
    EXPECT_EQ(Read_Internal("-2147483649", "*", {ref(i)}), Err_Data);
    EXPECT_EQ(Read_Internal("-", "*", {ref(i)}), Err_Data);
    float f = 7;
    ASSERT_EQ(Read_Internal("3.0e38", "*", {ref(f)}), Ok);
    EXPECT_FLOAT_EQ(f, 3.0e38f);
    double d = 7;
    ASSERT_EQ(Read_Internal("1e-400", "*", {ref(d)}), Ok);
    EXPECT_EQ(d, 0.0);
}

TEST(UnitsFiles, SequentialRewindBackspaceAndTruncatingWrite) {
    std::string d = Temp_Dir();
    Open_Spec s;
    s.file = d + "\\SEQ.TXT";
    s.status = Status::Replace;
    ASSERT_EQ(Open(11, s), Ok);
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(Write(11, "('line',I2)", {val(int32_t(i))}), Ok);
    ASSERT_EQ(Rewind(11), Ok);
    std::string l;
    ASSERT_EQ(Read_Line(11, l), Ok);
    ASSERT_EQ(Read_Line(11, l), Ok);
    EXPECT_EQ(l, "line 2");
    ASSERT_EQ(Backspace(11), Ok);
    ASSERT_EQ(Read_Line(11, l), Ok);
    EXPECT_EQ(l, "line 2");
    ASSERT_EQ(Read_Line(11, l), Ok);
    EXPECT_EQ(Read_Line(11, l), End);
    ASSERT_EQ(Backspace(11), Ok); // before the end of the file
    ASSERT_EQ(Backspace(11), Ok);
    ASSERT_EQ(Read_Line(11, l), Ok);
    EXPECT_EQ(l, "line 3");
    // A write after reading the first record makes it the last record.
    ASSERT_EQ(Rewind(11), Ok);
    ASSERT_EQ(Read_Line(11, l), Ok);
    ASSERT_EQ(Write_Line(11, "new"), Ok);
    ASSERT_EQ(Close(11), Ok);
    EXPECT_EQ(Slurp(d + "/SEQ.TXT"), "line 1\nnew\n");
    // Case-insensitive reopen, append, statuses.
    Open_Spec o;
    o.file = d + "/seq.txt";
    o.status = Status::Old;
    o.append = true;
    ASSERT_EQ(Open(12, o), Ok);
    ASSERT_EQ(Write_Line(12, "end"), Ok);
    ASSERT_EQ(Close(12), Ok);
    EXPECT_EQ(Slurp(d + "/SEQ.TXT"), "line 1\nnew\nend\n");
    o.file = d + "/missing.txt";
    EXPECT_EQ(Open(12, o), Err_Open);
    o.file = d + "/seq.txt";
    o.status = Status::New;
    EXPECT_EQ(Open(12, o), Err_Open);
    EXPECT_EQ(Read_Line(77, l), Err_Not_Open);
}

TEST(UnitsFiles, PrintUnitWhenConnected) {
    std::string d = Temp_Dir();
    Open_Spec s;
    s.file = d + "/ABCD.DRU";
    s.status = Status::Replace;
    ASSERT_EQ(Open(6, s), Ok);
    ASSERT_EQ(Write(6, "(1X,'Abbruch wegen FEHLER',1X,I11,1X,'.')", {val(int32_t(9901))}), Ok);
    ASSERT_EQ(Close(6), Ok);
    EXPECT_EQ(Slurp(d + "/ABCD.DRU"), " Abbruch wegen FEHLER        9901 .\n");
}

TEST(UnitsFiles, UnformattedSequentialMarkers) {
    std::string d = Temp_Dir();
    Open_Spec s;
    s.file = d + "/bin.dat";
    s.status = Status::Replace;
    s.form = Form::Unformatted;
    ASSERT_EQ(Open(20, s), Ok);
    ASSERT_EQ(Write_Raw(20, "abc", 3), Ok);
    int32_t n = 7;
    double x = 2.5;
    ASSERT_EQ(Write(20, "", {ref(n), ref(x)}), Ok);
    ASSERT_EQ(Rewind(20), Ok);
    char buf[2];
    int64_t got = 0;
    ASSERT_EQ(Read_Raw(20, buf, 2, &got), Ok); // a short read skips the rest of the record
    EXPECT_EQ(got, 3);
    int32_t n2 = 0;
    double x2 = 0;
    ASSERT_EQ(Read(20, "", {ref(n2), ref(x2)}), Ok);
    EXPECT_EQ(n2, 7);
    EXPECT_EQ(x2, 2.5);
    ASSERT_EQ(Backspace(20), Ok);
    n2 = 0;
    ASSERT_EQ(Read(20, "", {ref(n2)}), Ok);
    EXPECT_EQ(n2, 7);
    EXPECT_EQ(Read(20, "", {ref(n2)}), End);
    ASSERT_EQ(Close(20), Ok);
    std::string raw = Slurp(d + "/bin.dat");
    ASSERT_EQ(raw.size(), 11u + 20u);
    EXPECT_EQ(raw.substr(0, 11), std::string("\x03\0\0\0abc\x03\0\0\0", 11));
    EXPECT_EQ(raw.substr(11, 4), std::string("\x0c\0\0\0", 4));
}

// How an unformatted direct-access file of records of recl bytes is opened.
Open_Spec Direct_Access_Open(const std::string& path, int recl, Status status) {
    Open_Spec s;
    s.file = path;
    s.status = status;
    s.form = Form::Unformatted;
    s.access = Access::Direct;
    s.recl = recl;
    return s;
}

TEST(UnitsFiles, DirectAccessRecords) {
    std::string d = Temp_Dir();
    Open_Spec s = Direct_Access_Open(d + "/da.bin", 8, Status::Replace);
    ASSERT_EQ(Open(30, s), Ok);
    double v3 = 3.25, v1 = -1.0;
    ASSERT_EQ(Write_Direct(30, 3, "", {ref(v3)}), Ok);
    ASSERT_EQ(Write_Direct(30, 1, "", {ref(v1)}), Ok);
    double r = 0;
    ASSERT_EQ(Read_Direct(30, 3, "", {ref(r)}), Ok);
    EXPECT_EQ(r, 3.25);
    EXPECT_EQ(Read_Direct(30, 5, "", {ref(r)}), Err_Record);
    EXPECT_EQ(Read_Direct(30, 0, "", {ref(r)}), Err_Record);
    int32_t big[3] = {};
    EXPECT_EQ(Write_Direct(30, 2, "", {ref(big, 3)}), Err_Record);
    ASSERT_EQ(Close(30), Ok);
    EXPECT_EQ(Slurp(d + "/da.bin").size(), 24u);

    Open_Spec f = s;
    f.file = d + "/da.txt";
    f.form = Form::Formatted;
    f.recl = 10;
    ASSERT_EQ(Open(31, f), Ok);
    ASSERT_EQ(Write_Direct(31, 2, "(I4,F6.2)", {val(int32_t(12)), val(1.5)}), Ok);
    int32_t k = 0;
    double y = 0;
    ASSERT_EQ(Read_Direct(31, 2, "(I4,F6.2)", {ref(k), ref(y)}), Ok);
    EXPECT_EQ(k, 12);
    EXPECT_EQ(y, 1.5);
    ASSERT_EQ(Close(31), Ok);
}

// Records in any order, forwards, backwards and reading and writing in turn, each land on their
// place; a failed read past the end does not shift the next.
TEST(UnitsFiles, DirectAccessInAnyOrder) {
    std::string d = Temp_Dir();
    Open_Spec s = Direct_Access_Open(d + "/seq.bin", 8, Status::Replace);
    ASSERT_EQ(Open(32, s), Ok);
    const int n = 2000;
    std::vector<double> want(n + 1);
    for (int r = 1; r <= n; ++r) {
        want[r] = r * 0.5;
        ASSERT_EQ(Write_Direct(32, r, "", {val(want[r])}), Ok);
    }
    // Overwrite every seventh record backwards, then some forwards from record 1 on.
    for (int r = n; r >= 1; r -= 7) {
        want[r] = -r;
        ASSERT_EQ(Write_Direct(32, r, "", {val(want[r])}), Ok);
    }
    for (int r = 1; r <= 5; ++r) {
        want[r] = 100.0 + r;
        ASSERT_EQ(Write_Direct(32, r, "", {val(want[r])}), Ok);
    }
    double v = 0;
    // Write record 6, read record 7 (a change of direction at the next record), write 8.
    want[6] = 66;
    ASSERT_EQ(Write_Direct(32, 6, "", {val(want[6])}), Ok);
    ASSERT_EQ(Read_Direct(32, 7, "", {ref(v)}), Ok);
    EXPECT_EQ(v, want[7]);
    want[8] = 88;
    ASSERT_EQ(Write_Direct(32, 8, "", {val(want[8])}), Ok);
    EXPECT_EQ(Read_Direct(32, n + 1, "", {ref(v)}), Err_Record);
    want[n] = 9.75;
    ASSERT_EQ(Write_Direct(32, n, "", {val(want[n])}), Ok);
    for (int r = 1; r <= n; ++r) {
        ASSERT_EQ(Read_Direct(32, r, "", {ref(v)}), Ok);
        ASSERT_EQ(v, want[r]) << r;
    }
    for (int r = n; r >= 1; r -= 3) {
        ASSERT_EQ(Read_Direct(32, r, "", {ref(v)}), Ok);
        ASSERT_EQ(v, want[r]) << r;
    }
    ASSERT_EQ(Close(32), Ok);
    const std::string raw = Slurp(d + "/seq.bin");
    ASSERT_EQ(raw.size(), size_t(8 * n));
    for (int r = 1; r <= n; ++r) {
        double x;
        std::memcpy(&x, raw.data() + 8 * (r - 1), 8);
        ASSERT_EQ(x, want[r]) << r;
    }
}

// Runs of whole records written at once land where record-by-record writes put them: over
// records still in the window (written before, read after), beyond the file's end (the gap
// before them reads as zeros); a bad first record and a formatted unit are refused.
TEST(UnitsFiles, DirectAccessRunsOfRecords) {
    std::string d = Temp_Dir();
    Open_Spec s = Direct_Access_Open(d + "/runs.bin", 8, Status::Replace);
    ASSERT_EQ(Open(33, s), Ok);
    const int n = 300000; // beyond one window of a megabyte
    std::vector<double> want(n + 1, 0.0);
    for (int r = 1; r <= 40; ++r) {
        want[r] = r;
        ASSERT_EQ(Write_Direct(33, r, "", {val(want[r])}), Ok);
    }
    double v = 0;
    ASSERT_EQ(Read_Direct(33, 30, "", {ref(v)}), Ok); // records 1 to 40 are in the window
    std::vector<double> run(200000);
    for (size_t i = 0; i < run.size(); ++i)
        run[i] = -0.5 * double(i);
    const int first = 21; // over records 21 to 40 of the window and far behind it
    ASSERT_EQ(Write_Direct_Records(33, first, run.data(), int64_t(run.size())), Ok);
    for (size_t i = 0; i < run.size(); ++i)
        want[first + int(i)] = run[i];
    ASSERT_EQ(Read_Direct(33, 30, "", {ref(v)}), Ok);
    EXPECT_EQ(v, want[30]); // not the window's old copy
    want[25] = 2.5;
    ASSERT_EQ(Write_Direct(33, 25, "", {val(want[25])}), Ok);
    // Behind the end with a gap: records n - 9 to n.
    ASSERT_EQ(Write_Direct_Records(33, n - 9, run.data() + 1, 10), Ok);
    for (int i = 0; i < 10; ++i)
        want[n - 9 + i] = run[1 + i];
    EXPECT_EQ(Write_Direct_Records(33, 0, run.data(), 1), Err_Record);
    EXPECT_EQ(Write_Direct_Records(33, 5, run.data(), 0), Ok);
    for (int r = 1; r <= n; ++r) {
        ASSERT_EQ(Read_Direct(33, r, "", {ref(v)}), Ok) << r;
        ASSERT_EQ(v, want[r]) << r;
    }
    EXPECT_EQ(Read_Direct(33, n + 1, "", {ref(v)}), Err_Record);
    ASSERT_EQ(Close(33), Ok);
    const std::string raw = Slurp(d + "/runs.bin");
    ASSERT_EQ(raw.size(), size_t(8) * n);
    for (int r = 1; r <= n; ++r) {
        double x = 0;
        std::memcpy(&x, raw.data() + 8 * (r - 1), 8);
        ASSERT_EQ(x, want[r]) << r;
    }
    // A formatted unit takes no runs of raw records.
    Open_Spec f = s;
    f.file = d + "/runs.txt";
    f.form = Form::Formatted;
    ASSERT_EQ(Open(34, f), Ok);
    EXPECT_EQ(Write_Direct_Records(34, 1, run.data(), 1), Err_Io);
    ASSERT_EQ(Close(34), Ok);
}

// Pieces of records written in place and on a thread of their own: records of 96 bytes in
// blocks of 7, the fill writing only the first record of each block (pieces of whole blocks
// lie alike, the rest stays zero); pieces of about half a megabyte and more (the writes then
// end on multiples of it) and small ones; over records of the window written before, which
// then read anew; behind, the caller goes on before the fill has run, and a read waits.
TEST(UnitsFiles, DirectAccessPiecesInPlaceAndBehind) {
    constexpr int recl = 96, block = 7;
    const auto head = [](int64_t r) { return float(r) + 0.25f; };
    struct Case {
        int64_t first, count, per;
        bool behind;
    };
    const Case cases[] = {{1, 70007, 7 * 800, false},
                          {1, 70007, 7 * 800, true},
                          {8, 7000, 7 * 3, false},
                          {8, 7000, 7 * 3, true},
                          {1, 14, 7 * 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " records from " << c.first << " by " << c.per
                                        << (c.behind ? " behind" : ""));
        std::string d = Temp_Dir();
        ASSERT_EQ(Open(35, Direct_Access_Open(d + "/pieces.bin", recl, Status::Replace)), Ok);
        float x[24] = {7.5f};
        for (int64_t r = c.first; r < c.first + std::min<int64_t>(30, c.count); ++r) // overwritten
            ASSERT_EQ(Write_Direct(35, r, "", {val(x, 24)}), Ok);
        std::atomic<bool> going_on{false}, waited{true};
        std::atomic<int> fills{0}, unclean{0};
        const Piece_Fill fill = [&](int64_t first, int64_t count, char* into) {
            if (fills++ == 0 && c.behind) { // the caller is on before the first piece is made
                for (int i = 0; i < 5000 && !going_on; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                waited = going_on.load();
            }
            for (int64_t r = first; r < first + count; ++r) {
                float f[24];
                std::memcpy(f, into + (r - first) * recl, recl);
                const bool is_head = (r - c.first) % block == 0;
                for (int k = is_head ? 1 : 0; k < 24; ++k)
                    if (f[k] != 0.0f) ++unclean; // an earlier piece's bytes, or garbage
                if (is_head) {
                    const float h = head(r);
                    std::memcpy(into + (r - first) * recl, &h, 4);
                }
            }
        };
        const uint64_t stamp = Stamp(35);
        ASSERT_EQ(Write_Direct_Pieces(35, c.first, c.count, c.per, fill, c.behind), Ok);
        going_on = true;
        EXPECT_NE(Stamp(35), stamp);
        float v[24] = {};
        ASSERT_EQ(Read_Direct(35, c.first + block, "", {ref(v, 24)}), Ok);
        EXPECT_EQ(v[0], head(c.first + block));
        EXPECT_EQ(v[1], 0.0f);
        EXPECT_TRUE(waited);
        EXPECT_EQ(unclean, 0);
        EXPECT_EQ(fills, (c.count + c.per - 1) / c.per);
        ASSERT_EQ(Close(35), Ok);
        const std::string raw = Slurp(d + "/pieces.bin");
        ASSERT_EQ(raw.size(), size_t(c.first - 1 + c.count) * recl);
        for (int64_t r = 1; r < c.first + c.count; ++r) {
            float f[24];
            std::memcpy(f, raw.data() + (r - 1) * recl, recl);
            const float want = r < c.first ? 0.0f : (r - c.first) % block == 0 ? head(r) : 0.0f;
            ASSERT_EQ(f[0], want) << r;
            for (int k = 1; k < 24; ++k)
                ASSERT_EQ(f[k], 0.0f) << r;
        }
    }
}

// A write that fails: in place it answers at once; behind, the next use of the unit answers it
// (and the process's hook hears it once), the use after that goes on.
TEST(UnitsFiles, DirectAccessPiecesThatFailAnswerAtTheNextUse) {
    static std::vector<int> heard;
    heard.clear();
    plat::Set_Write_Failure_Hook([](const char*, int err) { heard.push_back(err); });
    const Piece_Fill fill = [](int64_t, int64_t, char*) {};
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind" : "in place");
        heard.clear();
        Open_Spec s = Direct_Access_Open("/dev/full", 96, Status::Old);
        ASSERT_EQ(Open(36, s), Ok);
        const int rc = Write_Direct_Pieces(36, 1, 20000, 8000, fill, behind);
        if (behind) {
            EXPECT_EQ(rc, Ok);
            EXPECT_EQ(Flush(36), Err_Io);
        } else {
            EXPECT_EQ(rc, Err_Io);
        }
        EXPECT_EQ(heard, std::vector<int>{ENOSPC});
        EXPECT_EQ(Flush(36), Ok);
        EXPECT_EQ(Close(36), Ok);
    }
    // Refused before anything is written.
    ASSERT_EQ(Open(36, Direct_Access_Open(Temp_Dir() + "/x.bin", 96, Status::Replace)), Ok);
    EXPECT_EQ(Write_Direct_Pieces(36, 0, 5, 5, fill, false), Err_Record);
    EXPECT_EQ(Write_Direct_Pieces(36, 1, 5, 0, fill, false), Err_Io);
    EXPECT_EQ(Write_Direct_Pieces(36, 1, 5, 5, Piece_Fill(), true), Err_Io);
    EXPECT_EQ(Close(36), Ok);
    plat::Set_Write_Failure_Hook(nullptr);
}

// A file of records of 96 bytes (the result file's length, which does not divide the transfer
// windows): a header record read and the record beside it written, node by node, over several
// windows, a record written far behind the end, the file reopened and changed again; the file
// always holds the bytes of its records at (record - 1) x length, zeros in the gaps.
TEST(UnitsFiles, DirectAccessHeaderReadSlotWrittenOverManyWindows) {
    std::string d = Temp_Dir();
    Open_Spec s = Direct_Access_Open(d + "/res.bin", 96, Status::Replace);
    const int nodes = 12000, per = 3; // a header and two slots per node: about 3.5 MB
    std::string image(size_t(96) * nodes * per, '\0');
    auto put = [&](int rec, float x) {
        float w[24];
        for (int i = 0; i < 24; ++i)
            w[i] = x + float(i);
        std::memcpy(&image[size_t(96) * (rec - 1)], w, 96);
        return Write_Direct(50, rec, "", {val(w, 24)});
    };
    ASSERT_EQ(Open(50, s), Ok);
    for (int e = 1; e <= nodes; ++e)
        ASSERT_EQ(put(per * (e - 1) + 1, float(e)), Ok);
    // The file is not complete before the flush: every header, then the slots of load case 1.
    ASSERT_EQ(Flush(50), Ok);
    EXPECT_EQ(Slurp(s.file), image.substr(0, size_t(96) * (per * (nodes - 1) + 1)));
    for (int e = 1; e <= nodes; ++e) {
        float w[24] = {};
        ASSERT_EQ(Read_Direct(50, per * (e - 1) + 1, "", {ref(w, 24)}), Ok);
        ASSERT_EQ(w[0], float(e)) << e;
        ASSERT_EQ(put(per * (e - 1) + 2, -w[0]), Ok);
    }
    // Far behind the end: the records between read as zeros, one past it does not exist.
    const int far = nodes * per + 30000;
    image.resize(size_t(96) * far, '\0');
    ASSERT_EQ(put(far, 7.0f), Ok);
    float z[24] = {1};
    ASSERT_EQ(Read_Direct(50, far - 1, "", {ref(z, 24)}), Ok);
    EXPECT_EQ(z[0], 0.0f);
    EXPECT_EQ(z[23], 0.0f);
    EXPECT_EQ(Read_Direct(50, far + 1, "", {ref(z, 24)}), Err_Record);
    ASSERT_EQ(Close(50), Ok);
    EXPECT_EQ(Slurp(s.file), image);
    // Reopened: the slots of load case 2 backwards, each beside a header read.
    s.status = Status::Unknown;
    ASSERT_EQ(Open(50, s), Ok);
    for (int e = nodes; e >= 1; --e) {
        float w[24] = {};
        ASSERT_EQ(Read_Direct(50, per * (e - 1) + 2, "", {ref(w, 24)}), Ok);
        ASSERT_EQ(w[0], -float(e)) << e;
        ASSERT_EQ(put(per * (e - 1) + 3, 2 * w[0]), Ok);
    }
    ASSERT_EQ(Close(50), Ok);
    EXPECT_EQ(Slurp(s.file), image);
    // Opened for reading: records are read, a write is refused and changes nothing.
    s.action = Action::Read;
    s.status = Status::Old;
    ASSERT_EQ(Open(50, s), Ok);
    float w[24] = {};
    ASSERT_EQ(Read_Direct(50, 3, "", {ref(w, 24)}), Ok);
    EXPECT_EQ(w[0], -2.0f);
    EXPECT_EQ(Write_Direct(50, 3, "", {val(w, 24)}), Err_Io);
    ASSERT_EQ(Close(50), Ok);
    EXPECT_EQ(Slurp(s.file), image);
}

// A file of records of recl bytes holding the pattern char(i * mul + i / recl) (its bytes in
// image), open on unit for direct unformatted access.
Open_Spec Open_Patterned_File(const std::string& path, int unit, int recl, int records, int mul,
                              std::string& image) {
    image.assign(size_t(recl) * records, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = char(i * mul + i / recl);
    {
        std::ofstream f(path, std::ios::binary);
        f.write(image.data(), std::streamsize(image.size()));
    }
    const Open_Spec s = Direct_Access_Open(path, recl, Status::Old);
    EXPECT_EQ(Open(unit, s), Ok);
    return s;
}

// Records of 100 bytes over several windows of an existing file, read and written at random
// places, with runs forwards and backwards and jumps of any length among them: every read gives
// what was last written there (or what the file held, zeros in a gap), a read behind the last
// record fails, and the file ends with the image of all writes.
TEST(UnitsFiles, DirectAccessAtRandomPlacesAndInRuns) {
    const int recl = 100, records = 30000; // 3 MB, windows of 10485 records
    std::string image;
    const Open_Spec s =
        Open_Patterned_File(Temp_Dir() + "/rand.bin", 51, recl, records, 7, image);
    uint32_t seed = 12345;
    const auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    int rec = 1;
    for (int step = 0; step < 20000; ++step) {
        // A jump anywhere, into the gap behind the end, or the next or previous record.
        const uint32_t how = next(10);
        if (how == 0) rec = 1 + int(next(uint32_t(records)));
        else if (how == 1) rec = int(image.size() / recl) + 1 + int(next(50));
        else if (how < 6) rec = rec + 1;
        else rec = std::max(1, rec - 1);
        const size_t at = size_t(recl) * size_t(rec - 1);
        if (next(3) == 0) {
            char w[100];
            for (int i = 0; i < recl; ++i)
                w[i] = char(next(256));
            if (image.size() < at + recl) image.resize(at + recl, '\0');
            std::memcpy(&image[at], w, size_t(recl));
            ASSERT_EQ(Write_Direct(51, rec, "", {val(w, recl)}), Ok) << step;
        } else {
            char got[100] = {};
            const int rc = Read_Direct(51, rec, "", {text(got, recl)});
            if (at + recl > image.size()) {
                ASSERT_EQ(rc, Err_Record) << step << " " << rec;
                continue;
            }
            ASSERT_EQ(rc, Ok) << step << " " << rec;
            ASSERT_EQ(std::string(got, size_t(recl)), image.substr(at, size_t(recl)))
                << step << " " << rec;
        }
    }
    ASSERT_EQ(Close(51), Ok);
    EXPECT_TRUE(Slurp(s.file) == image);
}

// One record in every block of 63 of an existing file, written without a read between, from
// the last block down and then up again (the slots of a result file): the records between keep
// the file's bytes, within a window and across windows; every write gives the unit a new stamp.
TEST(UnitsFiles, DirectAccessRecordsWrittenApart) {
    const int recl = 96, block = 63, blocks = 700; // 4.2 MB
    std::string image;
    const Open_Spec s =
        Open_Patterned_File(Temp_Dir() + "/apart.bin", 52, recl, block * blocks, 13, image);
    uint64_t stamp = Stamp(52);
    EXPECT_NE(stamp, 0u);
    const auto put = [&](int rec, char c) {
        char w[96];
        std::memset(w, c, sizeof w);
        std::memcpy(&image[size_t(recl) * size_t(rec - 1)], w, sizeof w);
        ASSERT_EQ(Write_Direct(52, rec, "", {val(w, recl)}), Ok) << rec;
        EXPECT_NE(Stamp(52), stamp);
        stamp = Stamp(52);
    };
    for (int b = blocks; b >= 1; --b)
        put(block * (b - 1) + 5, 'a');
    for (int b = 1; b <= blocks; ++b)
        put(block * (b - 1) + 9, 'b');
    // Beside the last record written: the record after it, and a run of whole records.
    put(block * (blocks - 1) + 10, 'c');
    std::vector<char> run(size_t(recl) * 3, 'd');
    std::memcpy(&image[0], run.data(), run.size());
    ASSERT_EQ(Write_Direct_Records(52, 1, run.data(), 3), Ok);
    EXPECT_NE(Stamp(52), stamp);
    ASSERT_EQ(Close(52), Ok);
    EXPECT_EQ(Stamp(52), 0u);
    EXPECT_TRUE(Slurp(s.file) == image);
}

// Records written apart in one call, over the pieces of a few threads: every stride, one record
// per piece (a stride wider than a window), the gap behind the file's end (zeros), and a window
// that held records written before and a record read (it answers the new bytes).
TEST(UnitsFiles, DirectAccessRecordsWrittenApartInOneCall) {
    const int recl = 40, records = 120000; // 4.8 MB
    std::string image;
    const Open_Spec s =
        Open_Patterned_File(Temp_Dir() + "/apart2.bin", 53, recl, records, 11, image);
    char w[40];
    std::memset(w, 'w', sizeof w);
    ASSERT_EQ(Write_Direct(53, 100, "", {val(w, recl)}), Ok);
    std::memcpy(&image[size_t(recl) * 99], w, sizeof w);
    char r[40];
    ASSERT_EQ(Read_Direct(53, 64, "", {text(r, recl)}), Ok);
    struct Case {
        int64_t first, stride, count;
    } cases[] = {{1, 1, 500}, {64, 63, 1800}, {7, 30000, 4}, {118000, 997, 9}};
    char tag = 'A';
    for (const Case& c : cases) {
        std::vector<char> data(size_t(recl * c.count));
        for (int64_t i = 0; i < c.count; ++i)
            for (int b = 0; b < recl; ++b)
                data[size_t(i * recl + b)] = char(tag + (i + b) % 7);
        for (int64_t i = 0; i < c.count; ++i) {
            const size_t at = size_t(recl) * size_t(c.first - 1 + i * c.stride);
            if (image.size() < at + recl) image.resize(at + recl, '\0');
            std::memcpy(&image[at], &data[size_t(i * recl)], size_t(recl));
        }
        const uint64_t stamp = Stamp(53);
        ASSERT_EQ(Write_Direct_Apart(53, c.first, c.stride, data.data(), c.count), Ok) << tag;
        EXPECT_NE(Stamp(53), stamp);
        ++tag;
    }
    ASSERT_EQ(Read_Direct(53, 64, "", {text(r, recl)}), Ok);
    EXPECT_EQ(std::string(r, sizeof r), image.substr(size_t(recl) * 63, size_t(recl)));
    EXPECT_EQ(Write_Direct_Apart(53, 5, 0, w, 1), Err_Record);
    EXPECT_EQ(Write_Direct_Apart(53, 0, 2, w, 1), Err_Record);
    EXPECT_EQ(Write_Direct_Apart(53, 5, 2, w, 0), Ok);
    ASSERT_EQ(Close(53), Ok);
    EXPECT_TRUE(Slurp(s.file) == image);
    EXPECT_EQ(Write_Direct_Apart(53, 1, 2, w, 1), Err_Not_Open);
}

// The internal files format on several threads at once, each thread its own formats among the
// shared ones: every text is the one of the same call on one thread.
TEST(UnitsWrite, InternalFilesOnSeveralThreads) {
    const auto record = [](int t, int i) {
        std::string a, b, c;
        const double v[3] = {i * 1.25e-3, -t * 7.5e4 - i, 1.0 / (i + 1)};
        Write_Internal(a, "(i5,20e13.5)", {val(int32_t(i)), val(v, 3)});
        // A format of the thread's own, parsed while the others format.
        const std::string own = "(i" + std::to_string(3 + t) + ",f12." + std::to_string(t % 6) + ")";
        Write_Internal(b, own, {val(int32_t(t)), val(v[1])});
        Write_Internal(c, "(i4,t2,'x',a)", {val(int32_t(i)), val(std::string_view("q"))});
        return a + "|" + b + "|" + c;
    };
    const int threads = 8, per = 2000;
    std::vector<std::vector<std::string>> got(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = 0; i < per; ++i)
                got[size_t(t)].push_back(record(t, i));
        });
    for (auto& th : pool)
        th.join();
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < per; ++i)
            ASSERT_EQ(got[size_t(t)][size_t(i)], record(t, i)) << t << " " << i;
    EXPECT_EQ(record(2, 7).substr(0, 18), "    7  0.87500E-02");
}

TEST(UnitsFiles, ScratchRemovedAndListWrite) {
    Open_Spec s;
    s.status = Status::Scratch;
    ASSERT_EQ(Open(40, s), Ok);
    std::string path = File_Of(40);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(Write(40, "*", {val(int32_t(5)), val("ab")}), Ok);
    ASSERT_EQ(Rewind(40), Ok);
    int32_t i = 0;
    char t[2];
    ASSERT_EQ(Read(40, "*", {ref(i), text(t, 2)}), Ok);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(std::string(t, 2), "ab");
    ASSERT_EQ(Close(40), Ok);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

} // namespace

namespace {

TEST(UnitsFiles, BackspaceOverLongAndUnterminatedRecords) {
    std::string templ = testing::TempDir() + "unitsbsXXXXXX";
    std::string d = mkdtemp(templ.data());
    std::string long_line(10000, 'x');
    std::ofstream(d + "/f.txt", std::ios::binary) << "first\r\n" << long_line << "\nlast";
    Open_Spec s;
    s.file = d + "/F.TXT";
    s.status = Status::Old;
    ASSERT_EQ(Open(13, s), Ok);
    std::string l;
    ASSERT_EQ(Read_Line(13, l), Ok);
    EXPECT_EQ(l, "first"); // the carriage return of a Windows line end is dropped
    ASSERT_EQ(Read_Line(13, l), Ok);
    ASSERT_EQ(Backspace(13), Ok);
    ASSERT_EQ(Read_Line(13, l), Ok);
    EXPECT_EQ(l, long_line);
    ASSERT_EQ(Read_Line(13, l), Ok);
    EXPECT_EQ(l, "last");
    ASSERT_EQ(Backspace(13), Ok);
    ASSERT_EQ(Read_Line(13, l), Ok);
    EXPECT_EQ(l, "last");
    EXPECT_EQ(Read_Line(13, l), End);
    ASSERT_EQ(Close(13), Ok);
}

TEST(UnitsFiles, TextReadInPiecesOfWholeLinesWithTheirPlaces) {
    std::string templ = testing::TempDir() + "unitslnXXXXXX";
    std::string d = mkdtemp(templ.data());
    std::string long_line(10000, 'x');
    const std::string text = "KOOR\r\n1 0.0 0.0\n\n" + long_line + "\n\r\n-1\nlast";
    std::ofstream(d + "/f.txt", std::ios::binary) << text;
    Open_Spec s;
    s.file = d + "/F.TXT";
    s.status = Status::Old;
    ASSERT_EQ(Open(13, s), Ok);
    // Record by record: the place behind each.
    std::vector<Line_Place> want{{0, 0}};
    for (std::string l; Read_Line(13, l) == Ok;) {
        Line_Place p;
        ASSERT_EQ(Tell(13, p.offset, p.recno), Ok);
        want.push_back(p);
    }
    ASSERT_EQ(want.size(), 8u);
    // In pieces of 8 bytes after the first record read singly: the lines that begin in them
    // (a longer one whole), their places those of the records, the unit behind the last.
    struct Step {
        size_t max;
        int rc;
        std::string bytes;
        int64_t lines;
    };
    const std::vector<Step> steps = {{8, Ok, "1 0.0 0.0\n", 1}, {8, Ok, "\n", 1},
                                     {8, Ok, long_line + "\n", 1}, {8, Ok, "\r\n-1\n", 2},
                                     {8, Ok, "last", 1},           {8, End, "", 0}};
    ASSERT_EQ(Rewind(13), Ok);
    std::string l;
    ASSERT_EQ(Read_Line(13, l), Ok);
    size_t record = 1;
    std::string buffer; // kept from read to read, as a reader of a large file keeps it
    for (const Step& st : steps) {
        SCOPED_TRACE(record);
        Line_Place start;
        int64_t lines = -1;
        size_t length = 99;
        ASSERT_EQ(Read_Text(13, st.max, buffer, length, start, lines), st.rc);
        EXPECT_EQ(buffer.substr(0, length), st.bytes);
        EXPECT_EQ(lines, st.lines);
        if (st.rc != Ok) continue;
        EXPECT_EQ(start.offset, want[record].offset);
        EXPECT_EQ(start.recno, want[record].recno);
        record += size_t(lines);
        Line_Place now;
        ASSERT_EQ(Tell(13, now.offset, now.recno), Ok);
        EXPECT_EQ(now.offset, want[record].offset);
        EXPECT_EQ(now.recno, want[record].recno);
    }
    EXPECT_EQ(record, 7u);
    // A large piece takes the rest; a reader then goes on behind it.
    ASSERT_EQ(Seek(13, want[3].offset, want[3].recno), Ok);
    Line_Place start;
    int64_t lines = 0;
    size_t length = 0;
    ASSERT_EQ(Read_Text(13, 1 << 20, buffer, length, start, lines), Ok);
    EXPECT_EQ(buffer.substr(0, length), text.substr(size_t(want[3].offset)));
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(Read_Line(13, l), End);
    ASSERT_EQ(Close(13), Ok);
    EXPECT_EQ(Read_Text(77, 8, buffer, length, start, lines), Err_Not_Open);
    EXPECT_EQ(length, 0u);
}

} // namespace
