// The view settings block stream: the blocks written, read back and passed by; the settings
// files with their fall-backs, the files that cannot be read and the key-file records.
#include "talmurix/present/tlx_iniblock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_keyblock.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes_Of(std::FILE* f) {
    std::string text;
    std::fflush(f);
    const long end = std::ftell(f);
    std::rewind(f);
    text.resize(size_t(end));
    if (end > 0 && std::fread(text.data(), 1, size_t(end), f) != size_t(end)) text.clear();
    std::rewind(f);
    return text;
}

struct Block {
    int32_t id;
    uint32_t length;
};

// The headers of a stream: id and length of each block up to the end marker or the end.
std::vector<Block> Blocks_Of(const std::string& s) {
    std::vector<Block> out;
    size_t at = 0;
    while (at + 12 <= s.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
        Block b{int32_t(Get_Le32(p + 4)), Get_Le32(p + 8)};
        out.push_back(b);
        if (b.id == 0) break;
        at += 12 + b.length;
    }
    return out;
}

std::string Header(int32_t id, uint32_t length, const char* tag = "TLX") {
    unsigned char h[12] = {};
    std::memcpy(h, tag, std::min<size_t>(4, std::strlen(tag) + 1));
    Put_Le32(h + 4, uint32_t(id));
    Put_Le32(h + 8, length);
    return std::string(reinterpret_cast<char*>(h), 12);
}

// A view with every display property of the settings present.
struct Settings_View : Setup_Area {
    ContourProps contour{"Konturen", &grey, 0, 0, 0};
    DeformationProps deformation{"Deformationen", 11, 3};
    FrameProps frame{"Linien", 145, 2};
    VertexGridProps vectors{"Vektoren", 560, 2, 3};
    VertexGridProps numbers{"Zahlen", 16560, 3, 4};
    TableProps table{"Tabelle", 1, 0, 0};
    PrintLayout page{0};
    VertexGridProps* savedVectors = Vector_Grid_Props;
    TableProps* savedTable = Result_Table_Props;
    TableProps* savedLine = Line_Table_Props;
    TableProps* savedComponent = Component_Table_Props;
    Settings_View() {
        // The application's block as without a model set-up (a set-up earlier in the same
        // process installs its own).
        Swap_Settings_Hook(nullptr, nullptr);
        view.printLayout = &page;
        View_Current = {&deformation, &frame, &numbers, nullptr, &contour};
        Vector_Grid_Props = &vectors;
        Result_Table_Props = &table;
        Line_Table_Props = Component_Table_Props = nullptr;
    }
    ~Settings_View() {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Vector_Grid_Props = savedVectors;
        Result_Table_Props = savedTable;
        Line_Table_Props = savedLine;
        Component_Table_Props = savedComponent;
    }
    std::string written(uint32_t selector) {
        std::FILE* f = std::tmpfile();
        EXPECT_TRUE(view.writeSettings(Settings_Write_Bytes, f, selector));
        std::string s = Bytes_Of(f);
        std::fclose(f);
        return s;
    }
    bool read(const std::string& bytes, uint32_t selector) {
        std::FILE* f = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        const bool ok = view.readSettings(Settings_Read_Bytes, f, selector);
        std::fclose(f);
        return ok;
    }
};

TEST(ViewSettings, EveryBlockInItsOrderWithItsLength) {
    Settings_View s;
    const std::string bytes = s.written(0xFFFFFF);
    const std::vector<Block> blocks = Blocks_Of(bytes);
    const std::vector<std::pair<int32_t, uint32_t>> expected = {
        {1, 8},     {0x4000, 16}, {2, 96},    {4, 12},    {8, 48},  {16, 48}, {64, 24},
        {256, 60},  {512, 20},    {2048, 576}, {4096, 56}, {8192, 60}, {1024, 0}, {0, 0}};
    ASSERT_EQ(blocks.size(), expected.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].id, expected[i].first) << i;
        EXPECT_EQ(blocks[i].length, expected[i].second) << i;
    }
    EXPECT_EQ(bytes.substr(0, 4), std::string("TLX\0", 4));
    // The system display record carries its flags without the two lowest bits.
    s.system.displayFlags = 0x60840427;
    const std::string again = s.written(Settings_System);
    EXPECT_EQ(Get_Le32(reinterpret_cast<const unsigned char*>(again.data()) + 12), 0x60840424u);
    // The file selector never carries the page format; without a source no block.
    const std::vector<Block> file = Blocks_Of(s.written(0xFFFFFF & Settings_File_Mask));
    for (const Block& b : file) EXPECT_NE(b.id, 2048);
    View_Current.contour = nullptr;
    for (const Block& b : Blocks_Of(s.written(0xFFFFFF))) EXPECT_NE(b.id, 2);
    EXPECT_TRUE(s.view.writeSettings(nullptr, nullptr, 0));
    EXPECT_FALSE(s.view.writeSettings(nullptr, nullptr, 1));
}

TEST(ViewSettings, WrittenAndReadBackTheRecordsAreTheSame) {
    Settings_View s;
    s.system.displayFlags = 0x408;
    s.contour.levelCount = 3;
    s.contour.flags = Contour_Fixed_Levels;
    s.contour.referenceValue = 1.5f;
    s.contour.levelStep = 0.25f;
    s.deformation.scale = 7;
    s.frame.scale = 0.5f;
    const std::string first = s.written(0xFFFFFF);
    // Everything changed, then read back: the records written again are the first ones.
    s.system.displayFlags = 0x10;
    s.contour.referenceValue = -4;
    s.contour.flags = 0;
    s.deformation.scale = 1;
    s.frame.scale = 3;
    EXPECT_NE(s.written(0xFFFFFF), first);
    EXPECT_TRUE(s.read(first, 0xFFFFFF));
    EXPECT_EQ(s.written(0xFFFFFF), first);
    // Not selected: not applied.
    s.contour.referenceValue = -4;
    EXPECT_TRUE(s.read(first, 0xFFFFFF & ~uint32_t(Settings_Contour)));
    EXPECT_FLOAT_EQ(s.contour.referenceValue, -4);
}

TEST(ViewSettings, ShortFilesBlocksOfOtherLengthsAndUnknownIds) {
    Settings_View s;
    const std::string all = s.written(0xFFFFFF);
    // Empty: read, nothing changed. Ending after block 2 without an end marker: read.
    EXPECT_TRUE(s.read("", 0xFFFFFF));
    const size_t afterTwo = 12 + 8 + 12 + 16 + 12 + 96;
    s.contour.referenceValue = 9;
    EXPECT_TRUE(s.read(all.substr(0, afterTwo), 0xFFFFFF));
    EXPECT_FLOAT_EQ(s.contour.referenceValue, 0);
    // A block of a known kind with another length is passed by.
    s.system.displayFlags = 0x10;
    EXPECT_TRUE(s.read(Header(1, 9) + std::string(9, '\x7f'), 0xFFFFFF));
    EXPECT_EQ(s.system.displayFlags, 0x10u);
    // An unknown id (a newer program's) and a block longer than the buffer are passed by, the
    // blocks after them still applied.
    s.contour.referenceValue = 9;
    const std::string tail = all.substr(12 + 8 + 12 + 16, 12 + 96);
    EXPECT_TRUE(s.read(Header(77, 5) + "abcde" + Header(2, 100000) + std::string(100000, 'x') + tail,
                       0xFFFFFF));
    EXPECT_FLOAT_EQ(s.contour.referenceValue, 0);
    // A foreign tag and a block cut short fail.
    EXPECT_FALSE(s.read(Header(1, 8, "ABC") + std::string(8, 0), 0xFFFFFF));
    EXPECT_FALSE(s.read(Header(2, 96) + "short", 0xFFFFFF));
    EXPECT_TRUE(s.read("garbage", 0));
}

TEST(ViewSettings, RangeBlocksOfSixteenAndSeventeenBytes) {
    Settings_View s;
    unsigned char r[17] = {};
    const float w[4] = {1, 2, 30, 40};
    for (int i = 0; i < 4; ++i) std::memcpy(r + 4 * i, &w[i], 4);  // little-endian host
    s.view.autoFitOn = 0;
    EXPECT_TRUE(s.read(Header(512, 16) + std::string(reinterpret_cast<char*>(r), 16), Settings_Range));
    EXPECT_EQ(s.view.autoFitOn, 1);
    r[16] = 0;
    EXPECT_TRUE(s.read(Header(512, 17) + std::string(reinterpret_cast<char*>(r), 17), Settings_Range));
    EXPECT_EQ(s.view.autoFitOn, 0);
    float x0, y0, x1, y1;
    s.view.getWorldRect(&x0, &y0, &x1, &y1);
    EXPECT_FLOAT_EQ(x0, 1);
    EXPECT_FLOAT_EQ(y1, 40);
}

TEST(ViewSettings, TableListBlocksWithABadIndexArePassedBy) {
    Settings_View s;
    unsigned char good[56], record[60] = {};
    ASSERT_TRUE(s.table.toRecord(good));
    s.table.flags ^= 8;
    ASSERT_TRUE(s.table.toRecord(record + 4));
    ASSERT_NE(std::memcmp(good, record + 4, 56), 0);
    ASSERT_TRUE(s.table.assign(good));
    for (int32_t index : {-1, 6, 99}) {
        Put_Le32(record, uint32_t(index));
        EXPECT_TRUE(s.read(Header(8192, 60) + std::string(reinterpret_cast<char*>(record), 60),
                           Settings_Table_List));
    }
    unsigned char now[56];
    ASSERT_TRUE(s.table.toRecord(now));
    EXPECT_EQ(std::memcmp(now, good, 56), 0);
    Put_Le32(record, 0);
    EXPECT_TRUE(s.read(Header(8192, 60) + std::string(reinterpret_cast<char*>(record), 60),
                       Settings_Table_List));
    ASSERT_TRUE(s.table.toRecord(now));
    EXPECT_EQ(std::memcmp(now, record + 4, 56), 0);
}

int Hook_Size(void*) { return 3; }
bool Hook_Get(ViewProps*, unsigned char* b, void*) {
    b[0] = 1, b[1] = 2, b[2] = 3;
    return true;
}
std::string Hook_Seen;
bool Hook_Set(ViewProps*, const unsigned char* b, void*) {
    Hook_Seen.assign(reinterpret_cast<const char*>(b), 3);
    return true;
}

TEST(ViewSettings, TheHookBlock) {
    Settings_View s;
    // The default hook: an empty block, read back as nothing.
    std::string bytes = s.written(Settings_Hook_Block | Settings_End_Marker);
    EXPECT_EQ(bytes, Header(1024, 0) + Header(0, 0));
    EXPECT_TRUE(s.read(bytes, Settings_Hook_Block));
    SettingsHook own{Hook_Size, Hook_Get, Hook_Set, nullptr}, old{};
    Swap_Settings_Hook(&old, &own);
    EXPECT_EQ(Settings_Buffer_Size(Settings_Hook_Block), 3);
    bytes = s.written(Settings_Hook_Block);
    EXPECT_EQ(bytes, Header(1024, 3) + std::string("\x01\x02\x03", 3));
    Hook_Seen.clear();
    EXPECT_TRUE(s.read(bytes, Settings_Hook_Block));
    EXPECT_EQ(Hook_Seen, std::string("\x01\x02\x03", 3));
    // Another length than the hook's: passed by.
    Hook_Seen.clear();
    EXPECT_TRUE(s.read(Header(1024, 2) + "ab", Settings_Hook_Block));
    EXPECT_EQ(Hook_Seen, "");
    SettingsHook mine{};
    Swap_Settings_Hook(&mine, &old);
    EXPECT_EQ(mine.size, own.size);
}

TEST(ViewSettings, TheHexadecimalForm) {
    Settings_View s;
    s.system.displayFlags = 0x408;
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(s.view.writeSettingsHex(f, Settings_System | Settings_End_Marker));
    const std::string text = Bytes_Of(f);
    // The header on one line, each data byte on its own.
    EXPECT_EQ(text.substr(0, text.find('\n')), " 54 4c 58 0 1 0 0 0 8 0 0 0");
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 1 + 8 + 1);
    s.system.displayFlags = 0x10;
    EXPECT_TRUE(s.view.readSettingsHex(f, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x408u);
    std::fclose(f);
}

// The component folder of a test with its prefix.
struct Work_Folder {
    fs::path dir;
    explicit Work_Folder(const std::string& name) : dir(Fresh_Test_Dir(name)) {
        Set_Work_Folder((dir / "QUAD").c_str());
    }
    ~Work_Folder() { Set_Work_Folder(""); }
    fs::path file(const char* name) const { return dir / (std::string("QUAD") + name); }
};

TEST(ViewSettingsFiles, WrittenInFullOrNotAtAll) {
    Settings_View s;
    Work_Folder w("tlx_ini_write");
    ASSERT_TRUE(s.view.writeIniFile(1, 0xFFFFFF));
    const std::string good = Read_Whole_File(w.file("TLX.INI"));
    EXPECT_FALSE(good.empty());
    for (const Block& b : Blocks_Of(good)) EXPECT_NE(b.id, 2048);
    EXPECT_FALSE(fs::exists(w.file("TLX.NEW")));
    // A writing that fails keeps the old file as it was.
    fs::create_directory(w.file("TLX.NEW"));  // the new file cannot be created
    EXPECT_FALSE(s.view.writeIniFile(1, 0xFFFFFF));
    EXPECT_EQ(Read_Whole_File(w.file("TLX.INI")), good);
    fs::remove(w.file("TLX.NEW"));
    EXPECT_FALSE(s.view.writeIniFile(4, 0xFFFFFF));
    EXPECT_TRUE(s.view.writeIniFile(4, 0));
    ASSERT_TRUE(s.view.writeIniFile(2, Settings_System));
    EXPECT_EQ(Blocks_Of(Read_Whole_File(w.file("ITLX.TMP"))).size(), 1u);
}

TEST(ViewSettingsFiles, ReadInTheirOrderAndABrokenFileKeptAside) {
    Settings_View s;
    Work_Folder w("tlx_ini_read");
    EXPECT_FALSE(Read_View_Ini_File(&s.view, 3, 0xFFFFFF));
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 3, 0));
    s.system.displayFlags = 0x408;
    ASSERT_TRUE(s.view.writeIniFile(2, Settings_System));
    s.system.displayFlags = 0x20;
    ASSERT_TRUE(s.view.writeIniFile(1, Settings_System));
    s.system.displayFlags = 0;
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 3, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x20u);  // the view settings file first
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 2, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x408u);
    // A foreign tag: the file goes aside, the next reading takes the temporary file.
    Write_Whole_File(w.file("TLX.INI"), Header(1, 8, "XYZ") + std::string(8, 0));
    s.system.displayFlags = 0;
    EXPECT_FALSE(Read_View_Ini_File(&s.view, 3, Settings_System));
    EXPECT_FALSE(fs::exists(w.file("TLX.INI")));
    EXPECT_EQ(Read_Whole_File(w.file("TLX.BAD")), Header(1, 8, "XYZ") + std::string(8, 0));
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 3, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x408u);
    // A block cut short in the temporary file: aside as well.
    Write_Whole_File(w.file("ITLX.TMP"), Header(1, 8) + "abc");
    EXPECT_FALSE(Read_View_Ini_File(&s.view, 2, Settings_System));
    EXPECT_TRUE(fs::exists(w.file("ITLX.BAD")));
    EXPECT_FALSE(fs::exists(w.file("ITLX.TMP")));
}

// A program folder of the test's own, so that the default files it puts there are
// never seen by a test running beside it (they all share the binary's folder).
struct Own_Program_Folder {
    explicit Own_Program_Folder(const fs::path& dir) {
        fs::create_directories(dir);
        setenv("VEMO_PROGRAMPATH", dir.c_str(), 1);
        plat::Reset_Current_Object();
    }
    ~Own_Program_Folder() {
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
    }
};

TEST(ViewSettingsFiles, TheDefaultFileOfTheApplicationNumberElseThePlainOne) {
    Settings_View s;
    Work_Folder w("tlx_ini_default");
    const Own_Program_Folder own_program(w.dir / "program");
    const fs::path program = plat::Map_Path(CurOb_Programpath());
    char numbered[32];
    std::snprintf(numbered, sizeof numbered, "TLX%5.5d.INI", CurOb_Application_Number());
    const fs::path plain = program / "TLX.INI", own = program / numbered;
    ASSERT_FALSE(fs::exists(plain));
    ASSERT_FALSE(fs::exists(own));
    EXPECT_EQ(View_Ini_Path(4, false), nullptr);
    EXPECT_EQ(plat::Map_Path(View_Ini_Path(4, true)), plain.string());
    s.system.displayFlags = 0x20;
    ASSERT_TRUE(s.view.writeIniFile(2, Settings_System));
    fs::copy_file(w.file("ITLX.TMP"), plain);
    s.system.displayFlags = 0x408;
    ASSERT_TRUE(s.view.writeIniFile(2, Settings_System));
    fs::copy_file(w.file("ITLX.TMP"), own);
    fs::remove(w.file("ITLX.TMP"));
    EXPECT_EQ(plat::Map_Path(View_Ini_Path(4, true)), own.string());
    s.system.displayFlags = 0;
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 7, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x408u);
    fs::remove(own);
    EXPECT_TRUE(Read_View_Ini_File(&s.view, 4, Settings_System));
    EXPECT_EQ(s.system.displayFlags, 0x20u);
    // The default file is never removed, even when it cannot be read.
    Write_Whole_File(plain, Header(1, 8, "XYZ") + std::string(8, 0));
    EXPECT_FALSE(Read_View_Ini_File(&s.view, 4, Settings_System));
    EXPECT_TRUE(fs::exists(plain));
    fs::remove(plain);
    // A prefix too long for the path: no path.
    Set_Work_Folder((w.dir / std::string(250, 'x')).c_str());
    EXPECT_EQ(View_Ini_Path(1, false), nullptr);
}

TEST(ViewSettingsFiles, KeyFileRecordsThroughTheTemporaryFile) {
    Settings_View s;
    Work_Folder w("tlx_ini_key");
    const int key = QRNKeyFileOpen((w.dir / "KEYS").c_str());
    ASSERT_GE(key, 0);
    s.system.displayFlags = 0x408;
    ASSERT_TRUE(Store_View_Key_Record(&s.view, key, "Schreibtisch", 0xFFFFFF));
    EXPECT_FALSE(fs::exists(w.file("ITLX.TMP")));
    s.system.displayFlags = 0;
    EXPECT_TRUE(Read_View_Key_Record(&s.view, key, "Schreibtisch", 0xFFFFFF));
    EXPECT_EQ(s.system.displayFlags, 0x408u);
    EXPECT_FALSE(fs::exists(w.file("ITLX.TMP")));
    // A name not stored: the default file, here none.
    EXPECT_FALSE(Read_View_Key_Record(&s.view, key, "Fehlt", 0xFFFFFF));
    EXPECT_TRUE(Read_View_Key_Record(&s.view, key, "Fehlt", 0));
    EXPECT_FALSE(Read_View_Key_Record(nullptr, key, "Schreibtisch", 0xFFFFFF));
    QRNKeyFileClose(key);
}

}  // namespace
