#include "vemogrft/writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string Capture(const std::function<int(FILE*)>& write, int* result = nullptr) {
    char* buf = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buf, &size);
    int r = write(f);
    if (result) *result = r;
    std::fclose(f);
    std::string s(buf, size);
    std::free(buf);
    return s;
}

TEST(VemogrftWriter, LayoutCallsWriteTheirBlocks) {
    struct Case {
        std::function<int(FILE*)> call;
        const char* text;
    };
    const Case cases[] = {
        {[](FILE* f) { return OLI_setYPositionCM(f, 1, -0.25f); }, "\n#SETYPOS\n256 -0.25\n"},
        {[](FILE* f) { return OLI_setYPositionCM(f, 4, 0); }, "\n#SETYPOS\n1024 0\n"},
        {[](FILE* f) { return OLI_reserveSpaceCM(f, 3.0f); }, "\n#RESERVESPACE\n3\n"},
        {[](FILE* f) { return OLI_setMarginsCM(f, 1, 1.5f, 0); }, "\n#SETMARGINS\n257 1.5 0\n"},
        {[](FILE* f) { return OLI_pushMargins(f); }, "\n#PUSHMARGINS\n"},
        {[](FILE* f) { return OLI_popMargins(f); }, "\n#POPMARGINS\n"},
        {[](FILE* f) { return OLI_storeYPosition(f, 3); }, "\n#STOREYPOS\n3\n"},
        {[](FILE* f) { return OLI_restoreYPosition(f, 3); }, "\n#RESTOREYPOS\n3\n"},
        {[](FILE* f) { return OLI_setBookmark(f, 16, "\xCE@1. Last\nf\x84lle"); },
         "\n#SETBOOKMARK\n16\n \xCE@1. Last f\x84lle\n"},
        {[](FILE* f) { return OLI_setBookmark(f, 17, nullptr); }, "\n#SETBOOKMARK\n17\n \n"},
        {[](FILE* f) { return OLI_setFlags(f, 0x380); }, "\n#SETFLAGS\n0x380\n"},
        {[](FILE* f) { return OLI_setConvertionFlags(f, 1); }, "\n#SETCONVERSION\n1\n"},
        {[](FILE* f) { return OLI_setPageHeaderString(f, "Pos. 1\nDecke"); },
         "\n#SETPAGEHEADER\n Pos. 1 Decke\n"},
        {[](FILE* f) { return OLI_setBookmarkInt(f, 18, 1); }, "\n#SETBOOKMARKINT\n18 1\n"},
        {[](FILE* f) { return OLI_resetMaxMargin(f); }, "\n#RESETMAXMARGIN\n"},
    };
    for (const Case& c : cases) {
        int r = -2;
        EXPECT_EQ(Capture(c.call, &r), c.text);
        EXPECT_EQ(r, 0) << c.text;
    }
    EXPECT_EQ(OLI_setFlags(nullptr, 1), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 0, "x"), -1);
}

TEST(VemogrftWriter, StringLengthLeavesMarkupOut) {
    struct Case {
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xCE"
         "bfett\xCE"
         "r",
         4},
        {"E\xCE\\s\xCEr = 200", 8},
        {"Zeile\xCE{\xCEL 0 -1 -1 1 1 }x", 6},
        {"offen\xCE{R 3", 5},
        {"ende\xCE", 4},
        {"St\x84rke", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(VemogrftWriter, EscapesRemovedLeaveWhatATextShows) {
    struct Case {
        const char* text;
        int size;
        const char* shown;
    };
    const Case cases[] = {
        {"\xCE" "bfett\xCE" "r", 100, "fett"},
        {"Zeile\xCE{\xCEL 0 -1 -1 1 1 }x", 100, "Zeilex"},
        {"ende\xCE", 100, "ende"},
        {"abcdef", 4, "abc"},  // cut to the buffer
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        char out[100];
        EXPECT_EQ(Remove_OLI_Escapes(c.text, out, c.size), int(std::strlen(c.shown))) << c.text;
        EXPECT_STREQ(out, c.shown);
        // As many characters as the list shows.
        if (c.size == 100) {
            EXPECT_EQ(int(std::strlen(out)), MT_String_Length(c.text));
        }
    }
    char out[4] = "x";
    EXPECT_EQ(Remove_OLI_Escapes(nullptr, out, 4), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Remove_OLI_Escapes("abc", out, 0), 0);
}

} // namespace
