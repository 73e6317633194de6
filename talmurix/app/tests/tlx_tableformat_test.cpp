#include "talmurix/app/tlx_tableformat.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemogrft/doc.h"

namespace fs = std::filesystem;

namespace {

// The entries of a table-format file written to a temporary file and loaded.
struct Loaded {
    int result;
    std::string out;  // standard output while loading
};

Loaded Load_Text(const std::string& text) {
    const fs::path p = Fresh_Test_Dir("tlx_tableformat") / "FWTABLES.DEF";
    std::ofstream(p, std::ios::binary) << text;
    Clear_Table_Formats();
    testing::internal::CaptureStdout();
    const int r = Load_Table_Formats(p.c_str());
    return {r, testing::internal::GetCapturedStdout()};
}

std::string Head_Of(const TableFormat* f) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(Write_Table_To_Print(f, file, 0), 1);
    EXPECT_EQ(Write_Table_End(f, file), 1);
    std::string text(size_t(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

// An entry with one heading cell, no lead and closing lines, no widths, the head numbers and
// what follows them.
std::string Entry(const std::string& key, const std::string& cell, const std::string& numbers,
                  const std::string& columns) {
    return "#" + key + "\n 1 0 0\n" + cell + "\n 0 0\n 0 0\n 0\n" + numbers + "\n" + columns;
}

}  // namespace

TEST(TableFormats, EntriesOfTheFile) {
    struct Case {
        const char* what;
        std::string text;
        int result;
        const char* key;  // the entry looked at, or none
        int columns;
        int headingLines;
        bool endLine;
    } cases[] = {
        {"empty file", "", 1, nullptr, 0, 0, false},
        {"blank lines only", "\n\n\n", 1, nullptr, 0, 0, false},
        {"head numbers end the line: one column entry",
         Entry("A", " Titel", " -1 0 0 1 0 0 0", " %d\n"), 1, "A", 1, 1, true},
        {"column count 0: none", Entry("B", " Titel", " 0 0 0 1 0 0 0 0", ""), 1, "B", 0, 1,
         false},
        {"a backslash joins two lines", Entry("C", " erste\\\n zweite", " -1 0 0 1 0 0 0 0", ""), 1,
         "C", 0, 2, true},
        {"a cell without leading blank prints nothing",
         Entry("D", "kein Druck", " 0 0 0 1 0 0 0 0", ""), 1, "D", 0, 0, false},
        {"empty lines between entries",
         "\n" + Entry("E", " x", " 0 0 0 1 0 0 0 2", " %d\n %s\n") + "\n\n", 1, "E", 2, 1, false},
    };
    for (const Case& c : cases) {
        const Loaded l = Load_Text(c.text);
        EXPECT_EQ(l.result, c.result) << c.what;
        EXPECT_EQ(l.out, "") << c.what;
        if (!c.key) {
            EXPECT_EQ(Find_Table_Format("A"), nullptr) << c.what;
            continue;
        }
        const TableFormat* f = Find_Table_Format(c.key);
        ASSERT_NE(f, nullptr) << c.what;
        EXPECT_EQ(int(f->columns.size()), c.columns) << c.what;
        EXPECT_EQ(Table_Row_Line_Count(f, 0), c.headingLines) << c.what;
        const std::string head = Head_Of(f);
        EXPECT_EQ(head.rfind("\n#SHOWTABLE\n " + std::to_string(c.headingLines) + " 0 0\n", 0), 0u)
            << c.what << "\n" << head;
        EXPECT_EQ(head.find("#END_OF_TEXT\n") != std::string::npos, c.endLine) << c.what;
    }
    // The joined cell holds a line break and prints as two lines.
    Load_Text(Entry("C", " erste\\\n zweite", " -1 0 0 1 0 0 0 0", ""));
    EXPECT_EQ(Find_Table_Format("C")->rows[0][0].text, " erste\n zweite");
    Clear_Table_Formats();
}

TEST(TableFormats, FaultyEntriesStopTheLoadingAndKeepWhatCameBefore) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a line outside an entry", Entry("A", " x", " 0 0 0 1 0 0 0 0", "") + "Unsinn\n#B\n",
         "Fehler bei TableFormat::addTableFormatFromFILE: \"Unsinn\n\"\n"},
        {"a head line without numbers", Entry("A", " x", " 0 0 0 1 0 0 0 0", "") + "#B\n x\n",
         "Fehler bei TableFormat::addTableFormatFromFILE: \"#B\"\n"},
        {"too few head numbers", Entry("A", " x", " 0 0 0 1 0 0 0 0", "") +
                                     Entry("B", " x", " 0 0 0", ""),
         "Fehler bei TableFormat::addTableFormatFromFILE: \"#B\"\n"},
        {"the file ends inside the cells",
         Entry("A", " x", " 0 0 0 1 0 0 0 0", "") + "#B\n 3 0 0\n nur eine\n",
         "Fehler bei TableFormat::addTableFormatFromFILE: \"#B\"\n"},
        {"the last column line without line break",
         Entry("A", " x", " 0 0 0 1 0 0 0 0", "") + Entry("B", " x", " 0 0 0 1 0 0 0 1", " %d"),
         "Fehler bei TableFormat::addTableFormatFromFILE: \"#B\"\n"},
        {"a key twice", Entry("A", " x", " 0 0 0 1 0 0 0 0", "") + Entry("A", " y", " 0 0 0 1 0 0 0 0", ""),
         "Fehler bei TableFormat::addTableFormatFromFILE: \"#A\"\n"},
    };
    for (const Case& c : cases) {
        const Loaded l = Load_Text(c.text);
        EXPECT_EQ(l.result, 1) << c.what;
        EXPECT_EQ(l.out, c.message) << c.what;
        ASSERT_NE(Find_Table_Format("A"), nullptr) << c.what;
        EXPECT_EQ(Find_Table_Format("A")->rows[0][0].text, " x") << c.what;
        EXPECT_EQ(Find_Table_Format("B"), nullptr) << c.what;
    }
    // A missing file answers 0 and loads nothing.
    Clear_Table_Formats();
    EXPECT_EQ(Load_Table_Formats("/nonexistent/FWTABLES.DEF"), 0);
    EXPECT_EQ(Load_Table_Formats(nullptr), 0);
    Clear_Table_Formats();
}

TEST(TableFormats, HeadingCellsAndRows) {
    Load_Text("#H\n 2 1 0 21 0\n \x03\x03 Knoten %d von %s\n ohne Format\n\x03\x03 %s\n 0 0\n 0 0\n"
              " 0\n 0 0 0 1 0 0 0 1\n%5d %s\n");
    TableFormat* f = Find_Table_Format("H");
    ASSERT_NE(f, nullptr);
    // A fresh format has head number 4 at 1; the positions come from the head line.
    TableFormat fresh;
    EXPECT_EQ(fresh.head[3], 1);
    EXPECT_EQ(fresh.head[0], 0);
    int row = 9, column = 9;
    // 21: row 0, column 2, which row 0 does not have.
    EXPECT_FALSE(Table_Header_Cell_Of(f, 0, &row, &column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 2);
    row = 1, column = 0;
    EXPECT_TRUE(Table_Header_Cell_Of(f, 1, &row, &column));  // 0: the caller's cell
    EXPECT_EQ(row, 1);
    // The cell's format with matching values; a template without 0x03 0x03 keeps its text.
    TableArg a[2] = {Int_Arg(12), Text_Arg("Wand")};
    EXPECT_EQ(Table_Set_Cell_Args(f, 0, 0, a, 2), 1);
    EXPECT_EQ(f->rows[0][0].text, " Knoten 12 von Wand");
    EXPECT_EQ(Table_Set_Cell_Args(f, 0, 1, a, 2), 1);
    EXPECT_EQ(f->rows[0][1].text, " ohne Format");
    EXPECT_EQ(Table_Set_Cell_Args(f, 0, 5, a, 2), 0);  // no such cell
    EXPECT_EQ(Table_Set_Cell_Args(f, 3, 0, a, 2), 0);
    // Values that do not fit the format: the cell prints its plain text, said once.
    TableArg wrong[2] = {Text_Arg("zwölf"), Int_Arg(3)};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Table_Set_Cell_Args(f, 0, 0, wrong, 2), 0);
    EXPECT_EQ(Table_Set_Cell_Args(f, 1, 0, wrong, 2), 1);  // " %s" takes the first value
    EXPECT_EQ(f->rows[1][0].text, " zwölf");
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(Write_Table_Row(f, 0, file, wrong, 2), 0);
    EXPECT_EQ(Write_Table_Row(f, 0, file, a, 2), 1);
    EXPECT_EQ(Write_Table_Row(f, 1, file, a, 2), 0);  // no row kind 1
    // The row that did not fit printed its template; the format was reported once.
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Tabellenformat H: Kopfzelle 0,0 passt nicht zu seinen Werten\n");
    EXPECT_EQ(f->rows[0][0].text, " ");
    EXPECT_EQ(Table_Row_Line_Count(f, 0), 2);
    std::string rows(size_t(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(rows.data(), 1, rows.size(), file), rows.size());
    std::fclose(file);
    EXPECT_EQ(rows, "%5d %s\n   12 Wand\n");
    // Texts, clearing and the printed cells of a row.
    EXPECT_EQ(Table_Set_Cell_Text(f, 0, 1, " neu"), 1);
    EXPECT_STREQ(Table_Row_Cell_Text(f, 0, 1), " neu");
    EXPECT_STREQ(Table_Row_Cell_Text(f, 0, 2), " ");
    EXPECT_EQ(Table_Clear_Cell(f, 0, 1), 1);
    EXPECT_EQ(Table_Row_Line_Count(f, 0), 1);
    EXPECT_EQ(Table_Set_Cell_Template(f, 0, 1, " Wert\x03\x03 = %.2f"), 1);
    const TableArg v = Real_Arg(2.5);
    EXPECT_EQ(Table_Set_Cell_Args(f, 0, 1, &v, 1), 1);
    EXPECT_EQ(f->rows[0][1].text, " = 2.50");
    // Resizing keeps the first texts; the same count changes nothing; a row above 2 is -1.
    EXPECT_EQ(Table_Resize_Row(f, 0, 2), 2);
    EXPECT_EQ(Table_Resize_Row(f, 0, 1), 1);
    EXPECT_EQ(f->rows[0][0].text, " ");
    EXPECT_EQ(Table_Resize_Row(f, 0, 3), 1);
    EXPECT_EQ(f->rows[0][2].text, "");
    EXPECT_EQ(Table_Resize_Row(f, 0, -4), 0);
    EXPECT_EQ(f->rows[0].size(), 0u);
    EXPECT_EQ(Table_Resize_Row(f, 3, 1), -1);
    // Lookup by key and number, column titles.
    EXPECT_EQ(Find_Table_Format_N("H", 1), nullptr);
    EXPECT_STREQ(Table_Get_Column_Title(f, 0), "%5d %s");
    EXPECT_STREQ(Table_Get_Column_Title(f, 1), "");
    EXPECT_STREQ(Table_Get_Column_Title(f, -1), "");
    Clear_Table_Formats();
}

TEST(TableFormats, ATableHeadByteForByteAndRendered) {
    // Heading: a title with ü (0x81), a unit line; head and unit rows of the lead blocks; two
    // column widths; rows end with "#END_OF_TEXT" (row count -1) after the closing line.
    Load_Text("#GOLD 1\n 1 0 1\n Verschiebungen f\x81r Knoten\n\x03\x03 %s: %s\n"
              " 1 1  Kopf, Einheiten\n    Knoten    Gr\x94\xe1\x65\n       [-]      [mm]\n"
              " 1 0\n Ende der Tabelle\n"
              " 2 10.0 10.5\n -1 -1 0 1 0 0 0 1 0 7\n%10d%10.3f\n");
    TableFormat* f = Find_Table_Format("GOLD");
    ASSERT_NE(f, nullptr);
    const TableArg layer[2] = {Text_Arg("Lastfall 1"), Text_Arg("Eigengewicht")};
    EXPECT_EQ(Table_Set_Cell_Args(f, 2, 0, layer, 2), 1);
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Table_To_Print(f, file, 0), 1);
    const TableArg r1[2] = {Int_Arg(1), Real_Arg(-0.5)}, r2[2] = {Int_Arg(12), Real_Arg(2.25)};
    EXPECT_EQ(Write_Table_Row(f, 0, file, r1, 2), 1);
    EXPECT_EQ(Write_Table_Row(f, 0, file, r2, 2), 1);
    ASSERT_EQ(Write_Table_End(f, file), 1);
    std::string t(size_t(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(t.data(), 1, t.size(), file), t.size());
    std::fclose(file);
    // By hand from the layout: keyword, heading counts and lines, lead counts, the table line
    // (row count, head number 2, width count, head numbers 3 to 7, closing counts, the second
    // further number), the widths, the lead lines, the rows, the closing line, the end.
    const std::string gold =
        "\n#SHOWTABLE\n"
        " 1 0 1\n"
        " Verschiebungen f\x81r Knoten\n"
        " Lastfall 1: Eigengewicht\n"
        " 1 1\n"
        " -1 -1 2 0 1 0 0 0 1 0 7\n"
        " 10.000000 10.500000\n"
        "    Knoten    Gr\x94\xe1\x65\n"
        "       [-]      [mm]\n"
        "         1    -0.500\n"
        "        12     2.250\n"
        " Ende der Tabelle\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(t, gold);
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(t, doc));
    EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    EXPECT_EQ(b.kind, grft::BlockKind::Table);
    EXPECT_EQ(b.head_rows, 1);
    EXPECT_EQ(b.unit_rows, 1);
    EXPECT_EQ(b.stops, (std::vector<double>{10.0, 10.5}));
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (fs::exists(prog)) {
        const fs::path d = Fresh_Test_Dir("tlx_tableformat_render");
        std::ofstream(d / "gold.lst", std::ios::binary) << t;
        EXPECT_EQ(std::system((prog + " " + (d / "gold.lst").string() + " >" +
                               (d / "out").string() + " 2>&1")
                                  .c_str()),
                  0)
            << Read_Whole_File(d / "out");
        EXPECT_GT(fs::file_size(d / "gold.pdf"), 1000u);
    }
    // The blank writer.
    std::FILE* g = std::tmpfile();
    EXPECT_TRUE(Write_Blank_Text(g, "Text"));
    EXPECT_EQ(std::ftell(g), 5);
    std::fclose(g);
    Clear_Table_Formats();
}
