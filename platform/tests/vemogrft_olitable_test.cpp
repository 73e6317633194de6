// List tables in property sheets for an owner window: shown headless as a PDF.
#include "vemogrft/olitable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

TEST(OliTableSheet, OwnerFormWritesThePdfAndRemembersIt) {
    std::string dir = testing::TempDir() + "olitable_tmp";
    std::string mk = "mkdir -p " + dir;
    ASSERT_EQ(std::system(mk.c_str()), 0);
    setenv("TEMP", dir.c_str(), 1);
    std::string log = dir + "/log.txt";
    // The directory is kept between runs, so a log left from an earlier one would supply the first
    // line read below.
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);

    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Knoten 12 \x84\n#END_OF_TEXT\n", f);  // ä
    // Writing left the position at the end; the reader has to start at #SHOWTABLE, and C requires
    // a reposition between writing and reading a stream.
    std::rewind(f);
    OLITable* t = readOLITableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(OLITablePropSheetEx(t, "Informationen \x81", nullptr, 0), 1);  // ü
    deleteOLITable(t);
    EXPECT_EQ(readOLITableFromFILE(f), nullptr);  // at the end: nothing to read
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheetEx(nullptr, "x", nullptr, 0), 0);
    std::fclose(f);

    std::ifstream in(log);
    std::string line;
    std::getline(in, line);
    std::string pdf = Last_OLITable_Sheet_Path();
    // The title goes in with one code page 850 byte, 0x81, and is logged as the two UTF-8 bytes C3
    // BC.
    EXPECT_EQ(line, "[Tabelle: Informationen \xC3\xBC] -> " + pdf);
    std::ifstream p(pdf, std::ios::binary);
    // Starts as four zero bytes, so a missing or empty PDF fails the comparison.
    std::string head(4, 0);
    p.read(&head[0], 4);
    EXPECT_EQ(head, "%PDF");
    unsetenv("VEMO_LOG");
}

} // namespace
