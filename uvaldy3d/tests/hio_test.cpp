// Virtual record files on units: record numbers from 1, tags, disposals, and the one report of
// every failure.
#include "fe_test_util.h"

#include "hio.h"

#include <datnm1.h>
#include <vemolib.h>

#include <cstring>

namespace {

struct Hio : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        DATNM1_RESET();
        int32_t u10 = 10;
        DATNM1_SET(&u10, "ABCDXX10", 8);
    }
};

// Opens the protocol of component ABCD (the failures report into its error file).
void open_protocol() {
    Vemo_Set_Identifier("ABCD");
    Vemo_Set_Title("Berechnung");
    int32_t open = 99;
    FEHLE1(&open);
}

int32_t U10 = 10;

void write_ints(std::initializer_list<int32_t> v, int32_t tag) {
    std::vector<int32_t> d(v);
    int32_t n = static_cast<int32_t>(d.size()), id = 0;
    HIO_WRITE_INTS(&U10, &id, &id, d.data(), &n, &tag);
}

void seek(int32_t r) {
    HIO_SEEK(&U10, &r);
}

TEST_F(Hio, RecordsTagsAndFileSizes) {
    int32_t mode = 0, caller = 0, zero = 0;
    EXPECT_GE(HIO_OPEN(&U10, &mode, &caller), 1);
    write_ints({1, 2, 3}, 7);
    double reals[2] = {1.5, -2.25};
    int32_t two = 2, tag8 = 8;
    HIO_WRITE_REALS(&U10, &zero, &zero, reals, &two, &tag8);
    write_ints({}, 9); // an empty record that carries its tag
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 4);
    EXPECT_EQ(HIO_CURRENT_RECORD(&U10), 4);
    EXPECT_EQ(file("ABCDXX10.DAT").size(), 4u + 12 + 16);
    EXPECT_EQ(file("ABCDXX10.DIR").size(), 16u + 3 * 8 + 4);

    seek(1);
    int32_t ints[3] = {}, tag = 0, three = 3;
    HIO_READ_INTS(&U10, &zero, &zero, ints, &three, &tag);
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(ints[2], 3);
    double back[2] = {};
    HIO_READ_REALS(&U10, &zero, &zero, back, &two, &tag);
    EXPECT_EQ(tag, 8);
    EXPECT_EQ(back[1], -2.25);
    int32_t none = 0;
    HIO_READ_INTS(&U10, &zero, &zero, ints, &none, &tag);
    EXPECT_EQ(tag, 9);
    // A record may be longer than what is read.
    seek(1);
    int32_t one = 1;
    HIO_READ_INTS(&U10, &zero, &zero, ints, &one, &tag);
    EXPECT_EQ(ints[0], 1);
    int32_t back2 = -1;
    HIO_SKIP(&U10, &back2);
    EXPECT_EQ(HIO_CURRENT_RECORD(&U10), 1);

    // Disposal 3 cuts at the current record, disposal 0 empties; both keep the unit open.
    seek(3);
    int32_t cut = 3, empty = 0;
    HIO_CLOSE(&U10, &cut);
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 3);
    HIO_CLOSE(&U10, &empty);
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 1);
    EXPECT_EQ(fetest::word(file("ABCDXX10.DIR"), 4), 0);
    seek(1); // N + 1 of an empty file: the next write appends
    write_ints({42}, 1);
    int32_t close = 1, existing = 1;
    HIO_CLOSE(&U10, &close);
    EXPECT_EQ(HIO_IS_OPEN(&U10), 0);
    HIO_OPEN(&U10, &existing, &caller);
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 2);
    int32_t del = 2;
    HIO_CLOSE(&U10, &del);
    EXPECT_FALSE(has("ABCDXX10.DAT"));
    EXPECT_FALSE(has("ABCDXX10.DIR"));
    // Mode 2 creates a missing file and opens an existing one.
    int32_t either = 2;
    HIO_OPEN(&U10, &either, &caller);
    write_ints({5}, 5);
    HIO_CLOSE(&U10, &close);
    HIO_OPEN(&U10, &either, &caller);
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 2);
    HIO_CLOSE(&U10, &close);
}

// Every failure: one report with the routine code, the text and the parameters, then STAT 3.
TEST_F(Hio, FailuresAreReportedOnce) {
    struct Case {
        const char* what;
        void (*act)();
        const char* report;
    } cases[] = {
        {"read at the end",
         [] {
             int32_t m = 0, c = 0, n = 1, z = 0, t = 0, b[1];
             HIO_OPEN(&U10, &m, &c);
             HIO_READ_INTS(&U10, &z, &z, b, &n, &t);
         },
         "#TX\nH1124H ---> Lesefehler.\n#TX\nParameter:      10       0       0       1\n"},
        {"read beyond a short record",
         [] {
             int32_t m = 0, c = 0, n = 4, z = 0, t = 0, b[4], one = 1;
             HIO_OPEN(&U10, &m, &c);
             write_ints({1, 2}, 3);
             HIO_SEEK(&U10, &one);
             HIO_READ_INTS(&U10, &one, &z, b, &n, &t);
         },
         "#TX\nH1124H ---> Lesefehler.\n#TX\nParameter:      10       1       0       4\n"},
        {"seek beyond N + 1",
         [] {
             int32_t m = 0, c = 0;
             HIO_OPEN(&U10, &m, &c);
             seek(2);
         },
         "#TX\nAnzahl der Saetze:       0\n#TX\nH1135  ---> Datei kann nicht positioniert "
         "werden.\n#TX\nParameter:      10       2\n"},
        {"new file exists",
         [] {
             int32_t m = 0, c = 5, d = 1;
             HIO_OPEN(&U10, &m, &c);
             HIO_CLOSE(&U10, &d);
             HIO_OPEN(&U10, &m, &c);
         },
         "#TX\nH1131  ---> Datei existiert bereits.\n#TX\nParameter:      10       0       5\n"},
        {"existing file missing",
         [] {
             int32_t m = 1, c = 0;
             HIO_OPEN(&U10, &m, &c);
         },
         "#TX\nH1131  ---> Datei existiert nicht.\n#TX\nParameter:      10       1       0\n"},
        {"open twice",
         [] {
             int32_t m = 2, c = 0;
             HIO_OPEN(&U10, &m, &c);
             HIO_OPEN(&U10, &m, &c);
         },
         "#TX\nH1131  ---> Datei ist bereits geoeffnet.\n#TX\nParameter:      10       2       "
         "0\n"},
        {"not open",
         [] {
             int32_t r = 1;
             HIO_SEEK(&U10, &r);
         },
         "#TX\nH1135  ---> Datei ist nicht geoeffnet.\n#TX\nParameter:      10       1\n"},
        {"unit 0",
         [] {
             int32_t u = 0, m = 0, c = 0;
             HIO_OPEN(&u, &m, &c);
         },
         "#TX\nH1131  ---> Unzulaessiger Parameter.\n#TX\nParameter:       0       0       0\n"},
        {"unit 100",
         [] {
             int32_t u = 100, n = 0, z = 0, t = 0;
             HIO_WRITE_INTS(&u, &z, &z, nullptr, &n, &t);
         },
         "#TX\nH1125H ---> Unzulaessiger Parameter.\n#TX\nParameter:     100       0       0       "
         "0       0\n"},
        {"bad disposal",
         [] {
             int32_t m = 2, c = 0, d = 4;
             HIO_OPEN(&U10, &m, &c);
             HIO_CLOSE(&U10, &d);
         },
         "#TX\nH1146  ---> Unzulaessiger Parameter.\n#TX\nParameter:      10       4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("ABCDXX10.DAT");
        std::remove("ABCDXX10.DIR");
        EXPECT_EXIT(
            {
                open_protocol();
                c.act();
            },
            ::testing::ExitedWithCode(3), "");
        // The report lines are padded to 78 characters: compare without the padding.
        std::string erf = file("ABCD.ERF"), compact;
        for (size_t i = 0; i < erf.size(); ++i) {
            if (erf[i] == ' ' &&
                (i + 1 == erf.size() || erf.find_first_not_of(' ', i) == erf.find('\n', i)))
                continue;
            compact += erf[i];
        }
        EXPECT_EQ(compact, c.report);
        EXPECT_EQ(file("ABCD.RTI"), "STAT 3\nHIST Berechnung abgebrochen\n");
    }
}

TEST_F(Hio, ReportLineIsSeventyEightCharacters) {
    EXPECT_EXIT(
        {
            open_protocol();
            int32_t r = 1;
            HIO_SEEK(&U10, &r);
        },
        ::testing::ExitedWithCode(3), "");
    std::string erf = file("ABCD.ERF");
    size_t a = erf.find("H1135");
    ASSERT_NE(a, std::string::npos);
    EXPECT_EQ(erf.find('\n', a) - a, 78u);
}

} // namespace
