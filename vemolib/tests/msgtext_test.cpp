// Texts of the numbered messages: the key of a "#NO" line, the search of the catalogue and the
// parameter references of its text lines, on a small catalogue written here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "msgtext.h"
#include "vemowin/core.h"

namespace {

// A catalogue whose keys "#203" and "#2036" share their first four characters, with a text
// for messages without a number, a negative number and Windows line ends on one entry.
const char kCatalogue[] = "Kopfzeile ohne Schl\x81ssel\n"
                          "#2036\n"
                          "Knoten @1 liegt doppelt.\n"
                          "#203\n"
                          "Position @1 ist leer.\n"
                          "Zweite Zeile.\n"
                          "###\n"
                          "Meldung ohne Nummer: @1 @2\n"
                          "#-2033 Warnung\n"
                          "Last im Lastfall @1 auf Objekt @2 ignoriert.\n"
                          "#9998\r\n"
                          "Block @1 fehlt.\r\n"
                          "#12\n"
                          "Wert @12 statt @1; @1x; @3 fehlt; @0 und @31; E-Mail @ ist frei.\n"
                          "#7\n";

struct Catalogue {
    FILE* f = std::tmpfile();
    Catalogue() {
        std::fputs(kCatalogue, f);
    }
    ~Catalogue() {
        std::fclose(f);
    }
};

std::string Text(const char* line, FILE* catalogue, int* found = nullptr) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    int r = Write_Message_Text(line, catalogue, out);
    std::fclose(out);
    std::string s(buffer, size);
    std::free(buffer);
    if (found) *found = r;
    return s;
}

struct Case {
    const char* name;
    const char* line;
    const char* text;
    int found;
};

const Case kCases[] = {
    // The key ends where the catalogue's key ends: "#203" is not the text of "#2036", nor the
    // other way round, whichever comes first in the catalogue.
    {"ShortKeyAfterLongerOne", "#NO  203       12", "Position 12 ist leer.\nZweite Zeile.\n", 1},
    {"LongerKeyBeforeShortOne", "#NO 2036      7", "Knoten 7 liegt doppelt.\n", 1},
    {"PrefixOfAKeyIsNoKey", "#NO   20  1",
     "#NO   20  1   (nicht n\x84her beschrieben)\n", 0},
    {"NoNumberTakesThreeHashes", "#NO", "Meldung ohne Nummer:  \n", 1},
    {"TextInsteadOfANumber", "#NO Fehler beim Lesen", "Meldung ohne Nummer: Fehler beim\n", 1},
    // A warning written with its sign directly behind "#NO"; a blank and a remark may follow
    // the key in the catalogue.
    {"NegativeNumber", "#NO-2033         5        17", "Last im Lastfall 5 auf Objekt 17 ignoriert.\n",
     1},
    {"WindowsLineEnds", "#NO 9998 KOOR\n", "Block KOOR fehlt.\n", 1},
    // Two digits whenever two follow, one before a letter; missing, zero and too high
    // references write nothing; an "@" without digits stays.
    {"ParameterReferences", "#NO   12 a b c d e f g h i j k zwoelf",
     "Wert zwoelf statt a; ax; c fehlt;  und ; E-Mail @ ist frei.\n", 1},
    {"MissingParameter", "#NO   12 a", "Wert  statt a; ax;  fehlt;  und ; E-Mail @ ist frei.\n", 1},
    // An entry without text lines at the end of the catalogue.
    {"EmptyLastEntry", "#NO    7 x", "", 1},
    {"NotInTheCatalogue", "#NO 4711 1 2", "#NO 4711 1 2   (nicht n\x84her beschrieben)\n", 0},
};

class MessageText : public ::testing::TestWithParam<Case> {};

TEST_P(MessageText, TextOfTheLine) {
    Catalogue c;
    int found = -1;
    EXPECT_EQ(Text(GetParam().line, c.f, &found), GetParam().text);
    EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageText, WithoutACatalogueTheLineStands) {
    EXPECT_EQ(Text("#NO 2036 7", nullptr), "#NO 2036 7   (nicht n\x84her beschrieben)\n");
}

TEST(MessageText, CatalogueOfTheProgramFolder) {
    char templ[] = "/tmp/msgtextXXXXXX";
    const std::string dir = mkdtemp(templ);
    setenv("VEMO_PROGRAMPATH", dir.c_str(), 1);
    plat::Reset_Current_Object();
    EXPECT_EQ(Open_Message_Catalogue(), nullptr);
    FILE* f = std::fopen((dir + "/ERRORS.TXT").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(kCatalogue, f);
    std::fclose(f);
    FILE* catalogue = Open_Message_Catalogue();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Text("#NO 2036 3", catalogue), "Knoten 3 liegt doppelt.\n");
    std::fclose(catalogue);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    std::remove((dir + "/ERRORS.TXT").c_str());
    std::remove(dir.c_str());
}

} // namespace
