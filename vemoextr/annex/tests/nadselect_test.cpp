/*
 * Drives the selection sheet and the warning sheet of the annex sets by scripted mouse input and
 * checks which set is active afterwards. The fixture builds a temporary data tree with two
 * bitmaps, resets the registry and computes where the centred sheet stands, and the click helpers
 * turn list rows and buttons into script lines from that corner. A test writes user sets, queues a
 * script, opens the sheet and then compares the active name, type and first factor. Tests of the
 * drawing install a callback that copies the screen into a vector reached through a file-level
 * pointer, which has to be set before the sheet opens and cleared before the vector goes out of
 * scope.
 */
#include "vemoextr/annex/nadselect.h"

#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/tests/nadtree.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nadtest::Tree;

// Gives the text of a set file by filling a record and letting WriteNadFile print it, so the tests
// need no file format of their own. The marker goes into the first factor and later shows whose
// values are active. A name longer than the record's field is cut by snprintf.
std::string set_text(int type_id, const std::string& name, double marker) {
    NadSetRecord r{};
    Init_NAD_Set_Parts(&r);
    r.type_id = type_id;
    std::snprintf(r.name, sizeof r.name, "%s", name.c_str());
    r.ec0.factor[0] = marker;
    return nadtest::text_of([&](FILE* f) { WriteNadFile(f, &r); });
}

// The newline is part of p, so each of the three commands ends its own line: click(10, 20) moves
// to, presses and releases at 10 20.
std::string click(int x, int y) {
    std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "mouse " + p + "press " + p + "release " + p;
}

// Flag colour of type id t in our EuroFlags.bmp.
uint32_t flag_colour(int t) {
    // The first term repeats after 16 types, the second keeps the colours apart: types 2 and 18
    // share 0x200000 but differ in 0x1000 and 0x9000, which makes type 18 the colour 0x209040.
    return 0x100000u * uint32_t(t % 16) + 0x000800u * uint32_t(t) + 0x40u;
}

class NadSelect : public SheetTest {
  protected:
    std::unique_ptr<Tree> tree;
    fs::path exec;
    int left = 0, top = 0;

    void SetUp() override {
        SheetTest::SetUp();
        tree = std::make_unique<Tree>();
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "Standard.NAD",
                      tree->data / "NAD" / "Standard.NAD");
        // Twenty flags of 19 rows stand one below the other, so y / 19 is the type id: rows 342 to
        // 360 belong to type 18.
        fs::copy_file(Bmp("EuroFlags.bmp", 26, 19 * 20,
                          [](int, int y) { return flag_colour(y / 19); }),
                      tree->data / "NAD" / "EuroFlags.bmp");
        // Button faces at the rows 577 (8 high), 587 (8 high) and 598 (20 high).
        fs::copy_file(Bmp("Buttons.bmp", 84, 620,
                          [](int x, int y) {
                              // The first 20 columns and the rest get different colours, so a
                              // pixel test can tell which of the faces side by side was drawn.
                              if (y >= 598) return x < 20 ? 0xC00000u : 0xFF8080u;
                              if (y >= 587 && y < 595) return x < 20 ? 0x0000C0u : 0x8080FFu;
                              return 0xD4D0C8u;
                          }),
                      tree->data / "NAD" / "Buttons.bmp");
        exec = tree->root / "EXEC";
        fs::create_directories(exec);
        setenv("EXEC", exec.c_str(), 1);
        // The registry outlives a single test, so it is reset once the new tree is in place and
        // again in TearDown.
        Reset_NAD_Registry();
        // Corner of the sheet as long as it opens in the middle of the screen. All click points
        // hang on these two values, so a test that moves the sheet has to shift them too.
        left = NPIXEL_X / 2 - 145;
        top = NPIXEL_Y / 2 - 145;
    }
    void TearDown() override {
        unsetenv("EXEC");
        Reset_NAD_Registry();
        tree.reset();
        SheetTest::TearDown();
    }
    // The number n becomes the file name under NADS. The default marker 1.35 is for tests that do
    // not look at the factor.
    void user(int n, int type_id, const std::string& name, double marker = 1.35) {
        tree->write(tree->dram / "NADS" / (std::to_string(n) + ".NAD"),
                    set_text(type_id, name, marker));
    }
    // Screen point inside list row i (content rows start at 5, 25 apart).
    std::string row(int i) const { return click(left + 12 + 100, top + 60 + 15 + 25 * i); }
    std::string ok() const { return click(left + 260, top + 270); }
    std::string cancel() const { return click(left + 26, top + 270); }
    std::string editor() const { return click(left + 12 + 261, top + 35 + 11); }
};

TEST_F(NadSelect, ClickAndOkActivatesTheClickedSet) {
    user(1, 5, "eins", 1.11);
    user(2, 6, "zwei", 1.22);
    // The two installed sets take rows 0 and 1, so user set 1 is in row 2 and user set 2 in row 3.
    Script(row(3) + ok());
    EXPECT_EQ(Select_NAD_Sheet(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "zwei");
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.22);
    EXPECT_EQ(Get_Active_NAD_Type(), 6);
}

TEST_F(NadSelect, CancelRestoresAndReactivatesTheEarlierSet) {
    user(1, 5, "eins", 1.11);
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("eins");
    ASSERT_EQ(Activate_NAD_Set(), 1);
    Get_NAD_EC0()->factor[0] = 9.0; // an edit that the reactivation drops
    Script(row(0) + cancel());
    // The cancelled sheet answers 1 as well, because the earlier set is activated again; the name
    // has to be checked to tell the two cases apart.
    EXPECT_EQ(Select_NAD_Sheet(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.11);
    // Esc and the end of the script cancel as well.
    Script(row(1) + "key 27\n");
    Select_NAD_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
    Script(row(1));
    Select_NAD_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
}

// The stand-in editor records its arguments and creates user set 3.
TEST_F(NadSelect, EditorRunsWithTheSetNameAndTheListShowsItsNewSet) {
    // Quotes, blanks and a dollar sign would be split or expanded by a shell, so this name shows
    // that it arrives whole as one argument.
    const std::string odd = "Set \"A\" 'b' $x";
    user(1, 5, odd, 1.11);
    tree->write(tree->dram / "neu.NAD", set_text(7, "neu", 1.77));
    fs::path annexo = exec / "ANNEXO";
    // The script notes the argument count and the first argument, then puts the prepared file in
    // place as user set 3.
    tree->write(annexo, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$DRAM/args\"\n"
                        "cp \"$DRAM/neu.NAD\" \"$DRAM/NADS/3.NAD\"\n");
    ::chmod(annexo.c_str(), 0755);
    // The second row click works if the list is read again after the editor ends: file 3.NAD is
    // the second user set and so appears in row 3.
    Script(row(2) + editor() + row(3) + ok());
    EXPECT_EQ(Select_NAD_Sheet(), 1);
    EXPECT_EQ(tree->read(tree->dram / "args"), "1|" + odd);
    EXPECT_STREQ(Get_Active_NAD_Name(), "neu");
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.77);
}

TEST_F(NadSelect, WithoutExecTheSheetGoesOn) {
    user(1, 5, "eins", 1.11);
    unsetenv("EXEC");
    // The editor click comes first, so the later clicks show that the sheet still takes input
    // after the failed start.
    Script(editor() + row(2) + ok());
    EXPECT_EQ(Select_NAD_Sheet(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
}

TEST_F(NadSelect, LongNamesShowOneEllipsisAndClickTheWholeName) {
    const std::string wide(26, 'W'); // 208 pixels in the 8-pixel font
    // 22 characters of 8 pixels are 176 pixels and still fit, 23 are 184 and do not. A shortened
    // name is 19 characters and three dots, again 176 pixels.
    EXPECT_EQ(std::string(NAD_List_Name(wide.c_str())), std::string(19, 'W') + "...");
    EXPECT_EQ(std::string(NAD_List_Name("kurz")), "kurz");
    EXPECT_EQ(std::string(NAD_List_Name(std::string(22, 'W').c_str())), std::string(22, 'W'));
    EXPECT_EQ(std::string(NAD_List_Name(std::string(23, 'W').c_str())),
              std::string(19, 'W') + "...");
    user(1, 5, wide, 1.44);
    Script(row(2) + ok());
    Select_NAD_Sheet();
    EXPECT_EQ(std::string(Get_Active_NAD_Name()), wide);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.44);
}

// The screen while a sheet waits at the end of the script, kept pixel by pixel.
struct Frame {
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[size_t(y) * NPIXEL_X + x]; }
    // Both corners belong to the rectangle, so x0 = x1 and y0 = y1 counts one pixel.
    int Count(uint32_t rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += At(x, y) == rgb;
        return n;
    }
};
// The sheet callback takes no arguments, so it finds its destination here. Null makes snap do
// nothing.
std::vector<Frame>* frames = nullptr;
void snap() {
    if (!frames) return;
    Frame f;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            f.px.push_back(plat::Gfx_Pixel(x, y));
    frames->push_back(std::move(f));
}

TEST_F(NadSelect, ListShowsFlagsNamesAndTheActiveRow) {
    user(1, 5, "eins");
    std::vector<Frame> shots;
    frames = &shots;
    Script("mouse 0 0\n");
    Set_CallSometimesFunc_to_PS(snap);
    Select_NAD_Sheet();
    frames = nullptr;
    ASSERT_FALSE(shots.empty());
    // The last frame shows the sheet in its final state.
    const Frame& png = shots.back();
    int x0 = left + 12, y0 = top + 60;
    // Flags of the type ids 19, 18 and 5 in the rows 0 to 2.
    for (int i = 0; i < 3; i++) {
        int t = i == 0 ? 19 : i == 1 ? 18 : 5;
        EXPECT_EQ(png.At(x0 + 5 + 12, y0 + 5 + 25 * i + 2 + 9), flag_colour(t)) << i;
    }
    // The active row ("Deutschland") is white inside its black frame.
    EXPECT_EQ(png.At(x0 + 230, y0 + 30 + 10), 0xFFFFFFu);
    EXPECT_EQ(png.At(x0 + 240, y0 + 30 + 10), 0x000000u);
    EXPECT_NE(png.At(x0 + 230, y0 + 5 + 10), 0xFFFFFFu);
    // Names: the installed ones in (0, 100, 150), the user set in black.
    EXPECT_GT(png.Count(0x006496u, x0 + 37, y0 + 5 + 4, x0 + 220, y0 + 5 + 16), 20);
    // A lower limit for the number of text pixels proves that a name was drawn without fixing the
    // shape of its letters.
    EXPECT_GT(png.Count(0x000000u, x0 + 37, y0 + 55 + 4, x0 + 120, y0 + 55 + 16), 20);
    EXPECT_EQ(png.Count(0x006496u, x0 + 37, y0 + 55 + 4, x0 + 220, y0 + 55 + 16), 0);
}

TEST_F(NadSelect, SheetReopensWhereItWasLeft) {
    user(1, 5, "eins", 1.11);
    Script("mouse 0 0\n");
    Set_CallSometimesFunc_to_PS([] { plat::Sheet_Move(30, 20); });
    Select_NAD_Sheet();
    // The click helpers follow the moved sheet: row and OK points are now 30 pixels further right
    // and 20 further down.
    left += 30;
    top += 20;
    Script(row(2) + ok());
    EXPECT_EQ(Select_NAD_Sheet(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
    // Back to the middle for the other tests: the place is kept for the process.
    Script("mouse 0 0\n");
    Set_CallSometimesFunc_to_PS([] { plat::Sheet_Move(-30, -20); });
    Select_NAD_Sheet();
}

TEST_F(NadSelect, ByNameWithoutWarning) {
    user(1, 5, "eins", 1.11);
    struct Case {
        const char* name;
        const char* active;
    } cases[] = {{"lokale Definitionen", "Deutschland"},
                 {"eins", "eins"},
                 {"EC-Standardparameter", "EC-Standardparameter"},
                 {nullptr, "Deutschland"}};
    for (const Case& c : cases) {
        Script("");
        Set_CallSometimesFunc_to_PS(snap);
        std::vector<Frame> shots;
        frames = &shots;
        int result = Activate_NAD_By_Name(c.name);
        frames = nullptr;
        // The callback takes a frame while a sheet waits, so no frame means that no sheet was
        // shown.
        EXPECT_EQ(shots.size(), 0u) << "a sheet was shown for " << (c.name ? c.name : "none");
        if (c.name) {
            EXPECT_EQ(result, 0);
        }
        EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
    }
    // The last case passes no name, so this is the factor of "Deutschland".
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.35);
}

TEST_F(NadSelect, UnknownNameWarnsAndFallsBackToDeutschland) {
    std::vector<Frame> shots;
    frames = &shots;
    Script("mouse 0 0\n");
    Set_CallSometimesFunc_to_PS(snap);
    EXPECT_EQ(Activate_NAD_By_Name("Verschwunden"), 0);
    frames = nullptr;
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Type(), 18);
    // Exactly one frame also rules out a second sheet after the warning.
    ASSERT_EQ(shots.size(), 1u);
    const Frame& png = shots[0];
    int ax = NPIXEL_X / 2 - 130 + 10, ay = NPIXEL_Y / 2 - 112 + 40; // the view area
    const uint32_t yellow = 0xE8E800u;
    // The two yellow boxes, each with its name written in black.
    for (int y0 : {27, 102}) {
        int y = ay + y0;
        // The box is probed just inside and just outside its left and right edges, at 10 and 230.
        EXPECT_EQ(png.At(ax + 12, y + 1), yellow);
        EXPECT_EQ(png.At(ax + 229, y + 14), yellow);
        EXPECT_NE(png.At(ax + 231, y + 8), yellow);
        EXPECT_NE(png.At(ax + 9, y + 8), yellow);
        EXPECT_GT(png.Count(0x000000u, ax + 14, y + 2, ax + 120, y + 13), 20) << y0;
    }
    // Text rows above and between the boxes, none right of the text column.
    for (int base : {20, 56, 79, 95, 131, 147, 163})
        EXPECT_GT(png.Count(0x000000u, ax + 10, ay + base - 10, ax + 160, ay + base + 1), 20)
            << base;
    // The picture button's face at (173, 124).
    EXPECT_EQ(png.At(ax + 173 + 10, ay + 124 + 10), 0xFF8080u);
}

TEST_F(NadSelect, WarningButtonOpensTheSelection) {
    user(1, 5, "eins", 1.11);
    int ax = NPIXEL_X / 2 - 130 + 10, ay = NPIXEL_Y / 2 - 112 + 40;
    // The first click hits the picture button 10 pixels inside its corner (173, 124); the others
    // go to the selection sheet it opens.
    Script(click(ax + 183, ay + 134) + row(2) + ok());
    EXPECT_EQ(Activate_NAD_By_Name("Verschwunden"), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "eins");
    // OK leaves "Deutschland".
    Script(click(NPIXEL_X / 2 + 130 - 20, NPIXEL_Y / 2 - 112 + 30));
    EXPECT_EQ(Activate_NAD_By_Name("Verschwunden"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

TEST_F(NadSelect, ActiveNameWrittenAndReadRestoresTheSet) {
    user(1, 5, "eins", 1.11);
    user(2, 6, "zwei", 1.22);
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("zwei");
    Activate_NAD_Set();
    std::string text = nadtest::text_of([](FILE* f) {
        std::fputs("BAUTEIL\n 1 2 3\n", f);
        Write_Active_NAD_Name(f);
        std::fputs("ENDE\n", f);
    });
    // The name stands between the bytes 0xAE and 0xAF. A literal name starting with a hex digit,
    // such as "eins", would be read as part of the escape.
    EXPECT_NE(text.find("\n\nACTIV_NADNAME\n\xAEzwei\xAF\n"), std::string::npos);
    // Forgetting the active set makes sure that the name checked below comes from the text.
    Reset_NAD_Registry();
    FILE* f = nadtest::stream_of(text);
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    std::fclose(f);
    EXPECT_STREQ(Get_Active_NAD_Name(), "zwei");
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->factor[0], 1.22);
    // A file without the key, or with an empty name, gives "Deutschland".
    for (const char* other : {"BAUTEIL\n", "ACTIV_NADNAME\n\xAE\xAF\n"}) {
        f = nadtest::stream_of(other);
        EXPECT_EQ(Read_Active_NAD_Name(f), 1);
        std::fclose(f);
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    }
}

} // namespace
