// The import of lines and points: the reader's numbering options, bars matched before the
// renumbering and to the first of a doubled node number, the missing lists with their
// messages, each file route as one undo step, and the DXF route through a test double of the
// outside filter that records its arguments and writes the component's "_DXF.SYS".
#include "kwint/modelling/kwimport.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "platform/tests/sheet_marks.h"

namespace {

class Import : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Deselect_All_Points();
        Deselect_All_Lines();
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    int Read(const std::string& text, int nodes, int bars) {
        return Read_With([&](FILE* f) { return Read_Import_File(f, nodes, bars); }, text);
    }
    bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
    std::vector<Model_Point*> Points() {
        std::vector<Model_Point*> v;
        for (Model_Point* p = First_Point(); p; p = p->next)
            v.push_back(p);
        return v;
    }
    // The filter's test double in the program folder: its arguments one per line into
    // dxf-args.txt, then the lists into the component's _DXF.SYS, unless it is told to fail.
    void Install_Filter(bool fails) {
        const std::string path = dir + "/exec/UVAL-DXF.EXE";
        Geo_Write_Text(path, std::string("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > "
                                         "dxf-args.txt\n") +
                                 (fails ? "exit 1\n"
                                        : "printf 'KNOTENVERZEICHNIS\\n 5 0 0 0\\n 6 4 0 0\\n"
                                          "STABVERZEICHNIS\\n 9 5 6\\n' > \"$1_DXF.SYS\"\n"));
        chmod(path.c_str(), 0755);
    }
};

const char* const Three_Nodes = "Kopf\n"
                                "KNOTENVERZEICHNIS  aus dem Programm X\n"
                                "10 0.0 0.0 0.0\n"
                                "20 3.0 0.0 0.0\n"
                                "30 3.0 4.0 1.5\n"
                                "STABVERZEICHNIS\n"
                                "1 10 20\n"
                                "2 20 30\n"
                                "3 10 99\n";

// "automatisch" after point 7 and line 4: nodes 10, 20, 30 become 8, 9, 10; the bars naming
// 10 and 20 still join the first two (matched before the renumbering), their end numbers
// follow; bar 3 names a node the file lacks and is skipped; the list stops at the keyword.
TEST_F(Import, AutomaticNumbersAfterTheHighest) {
    Model_Point* seven = Create_Point(9, 9, 9);
    Set_Point_Ext_Number(seven, 7);
    Model_Line* four = Create_Line_Between_Points(seven, seven);
    Set_Line_Ext_Number(four, 4);
    ASSERT_EQ(Read(Three_Nodes, 2, 2), 1);
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1]->number, 8);
    EXPECT_EQ(p[2]->number, 9);
    EXPECT_EQ(p[3]->number, 10);
    EXPECT_EQ(p[3]->X, 3);
    EXPECT_EQ(p[3]->Y, 4);
    EXPECT_EQ(p[3]->Z, 1.5);
    ASSERT_EQ(Count_Lines(), 3);
    const Model_Line* a = four->next;
    const Model_Line* b = a->next;
    EXPECT_EQ(a->start, p[1]);
    EXPECT_EQ(a->end, p[2]);
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(a->start_number, 8);
    EXPECT_EQ(a->end_number, 9);
    EXPECT_EQ(b->start, p[2]);
    EXPECT_EQ(b->end, p[3]);
    EXPECT_EQ(b->number, 6);
    // The imported objects stay selected, the old ones not.
    EXPECT_EQ(Count_Selected_Points(), 3);
    EXPECT_EQ(Count_Selected_Lines(), 2);
    EXPECT_EQ(seven->selection, nullptr);
    EXPECT_TRUE(Logged("   3 Punkte und       |    2 Linien importiert")) << Log();
}

// "uebernehmen" keeps the file's numbers, also those the model has; bars join the first of a
// doubled node number.
TEST_F(Import, TakenNumbersAndDoubledNodes) {
    Create_Point(0, 0, 0); // number 1
    ASSERT_EQ(Read("KNOTENVERZEICHNIS\n1 1 0 0\n2 2 0 0\n2 5 0 0\nSTABVERZEICHNIS\n"
                   "7 1 2\n",
                   1, 1),
              1);
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1]->number, 1);
    EXPECT_EQ(p[2]->number, 2);
    EXPECT_EQ(p[3]->number, 2);
    ASSERT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line()->number, 7);
    EXPECT_EQ(First_Line()->start, p[1]); // the imported 1, not the model's
    EXPECT_EQ(First_Line()->end, p[2]);   // the first 2
}

// Without STABVERZEICHNIS the points stay, with both messages; without KNOTENVERZEICHNIS
// nothing is made and the answer is 0.
TEST_F(Import, MissingLists) {
    ASSERT_EQ(Read("KNOTENVERZEICHNIS\n1 0 0 0\n2 1 0 0\n", 2, 2), 1);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_TRUE(Logged("Suchbegriff | STABVERZEICHNIS | nicht gefunden")) << Log();
    EXPECT_TRUE(Logged("   2 Punkte und       |    0 Linien importiert"));
    EXPECT_EQ(Read("STABVERZEICHNIS\n1 1 2\n", 2, 2), 0);
    EXPECT_TRUE(Logged("Suchbegriff | KNOTENVERZEICHNIS | nicht gefunden"));
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(Count_Lines(), 0);
}

// The text route: one undo step when the node list is there, none when it is not or the file
// cannot be opened (trailing blanks of the field are not part of the name).
TEST_F(Import, TheTextFileIsOneUndoStep) {
    Geo_Write_Text("good.txt", Three_Nodes);
    Geo_Write_Text("bad.txt", "nichts\n");
    EXPECT_EQ(Import_Text_File("good.txt      ", 2, 2), 1);
    EXPECT_EQ(Count_Points(), 3);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Linien und Punkte importieren");
    EXPECT_EQ(Import_Text_File("bad.txt", 2, 2), 0);
    EXPECT_EQ(Import_Text_File("missing.txt", 2, 2), 0);
    EXPECT_TRUE(Logged("Sorry:  Die Datei | missing.txt | kann nicht ge\xC3\xB6" "ffnet werden!"));
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Count_Points(), 3);
}

// The DXF route hands the filter the component name and the DXF name as one argument with "?"
// for its inner blanks, then imports its _DXF.SYS with the file's numbers as one undo step.
TEST_F(Import, TheDxfFilterIsStartedWithItsArguments) {
    Install_Filter(false);
    EXPECT_EQ(Import_Through_Dxf_Filter("  A B.dxf   "), 1) << Log();
    EXPECT_EQ(Geo_Read_Text("dxf-args.txt"), "QUAD\nA?B.dxf\n");
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->number, 5);
    EXPECT_EQ(p[1]->number, 6);
    EXPECT_EQ(p[1]->X, 4);
    ASSERT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line()->number, 9);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "DXF-Objekte importieren");
    // A blank name: the filter gets the component name alone.
    Install_Filter(false);
    EXPECT_EQ(Import_Through_Dxf_Filter("        "), 1);
    EXPECT_EQ(Geo_Read_Text("dxf-args.txt"), "QUAD\n");
}

// A _DXF.SYS left by an earlier run is not imported when the filter fails (or is missing):
// nothing is made, no undo step is left, and the old file is gone.
TEST_F(Import, AnOldDxfFileIsNeverImported) {
    Geo_Write_Text("QUAD_DXF.SYS", "KNOTENVERZEICHNIS\n1 0 0 0\n");
    Install_Filter(true);
    EXPECT_EQ(Import_Through_Dxf_Filter("x.dxf"), 0);
    EXPECT_EQ(Geo_Read_Text("dxf-args.txt"), "QUAD\nx.dxf\n");
    EXPECT_FALSE(std::filesystem::exists("QUAD_DXF.SYS"));
    EXPECT_FALSE(Logged("Fehler 1465")) << Log(); // the filter has spoken (or was cancelled)
    std::filesystem::remove(dir + "/exec/UVAL-DXF.EXE");
    Geo_Write_Text("QUAD_DXF.SYS", "KNOTENVERZEICHNIS\n1 0 0 0\n");
    EXPECT_EQ(Import_Through_Dxf_Filter("x.dxf"), 0);
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
}

// The DXF route with the real filter program of the program folder: a drawing of two lines, a
// point, an open polyline of two segments and an arc, written here, chosen in the register
// "DXF-Datei" under a name with a blank; the import makes the drawing's seven points (the
// corners the lines share once; the drawing's y as -Y) and its four straight bars between them,
// and tells that the arc was not taken.
TEST_F(Import, TheDxfFilterProgramImportsTheDrawingsPointsAndLines) {
    std::filesystem::create_symlink(UVAL_DXF_PROGRAM, dir + "/exec/UVAL-DXF.EXE");
    const auto line = [](double x1, double y1, double x2, double y2) {
        return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n30\n0.0\n11\n" +
               std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n31\n0.0\n";
    };
    Geo_Write_Text(dir + "/zwei linien.dxf",
                   "0\nSECTION\n2\nENTITIES\n" + line(0, 0, 4, 0) + line(4, 0, 4, 3) +
                       "0\nPOINT\n8\n0\n10\n2.0\n20\n1.0\n30\n0.0\n"
                       "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0.0\n20\n3.0\n10\n2.0\n20\n3.0\n10\n2.0\n20\n5.0\n"
                       "0\nARC\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n40\n1.0\n50\n0.0\n51\n90.0\n"
                       "0\nENDSEC\n0\nEOF\n");
    std::string typed = "click \"DXF-Datei\"\nclick \"Dateiname\"\n";
    for (char c : std::string("zwei linien.dxf")) typed += std::string("key '") + c + "'\n";
    typed += "key 13\n";
    Script("sheet Linien und Punkte importieren\n" + typed + "click \"Datei laden\"\n");
    Import_Lines_And_Points();
    std::vector<std::vector<double>> got;
    for (Model_Point* p : Points()) got.push_back({p->X, p->Y, p->Z});
    std::sort(got.begin(), got.end());
    const std::vector<std::vector<double>> want = {{0, -3, 0}, {0, 0, 0}, {2, -5, 0}, {2, -3, 0},
                                                   {2, -1, 0}, {4, -3, 0}, {4, 0, 0}};
    EXPECT_EQ(got, want) << Log();
    std::vector<std::vector<double>> bars;
    for (Model_Line* l = First_Line(); l; l = l->next)
        bars.push_back({l->start->X, l->start->Y, l->end->X, l->end->Y});
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(bars, (std::vector<std::vector<double>>{
                        {0, -3, 2, -3}, {0, 0, 4, 0}, {2, -3, 2, -5}, {4, 0, 4, -3}}));
    EXPECT_TRUE(Logged("1 Kreisb\xC3\xB6gen und Kreise | werden nicht \xC3\xBC" "bernommen.")) << Log();
    EXPECT_TRUE(Logged("   7 Punkte und")) << Log();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "DXF-Objekte importieren");
}

// The real filter refuses a drawing it cannot open or read whole, that has no point and no line
// or a coordinate no structure has, with its numbered message; the import then makes nothing and
// leaves no undo step.
TEST_F(Import, TheDxfFilterProgramRefusesADrawingItCannotTake) {
    std::filesystem::create_symlink(UVAL_DXF_PROGRAM, dir + "/exec/UVAL-DXF.EXE");
    std::filesystem::create_directory(dir + "/ordner.dxf");
    const std::string head = "0\nSECTION\n2\nENTITIES\n", tail = "0\nENDSEC\n0\nEOF\n";
    // Lines 9 to 12: the LINE's x and y are no numbers, its first error is on line 10.
    Geo_Write_Text("kaputt.dxf",
                   head + "0\nLINE\n8\n0\n10\nxx\n20\nyy\n30\n0\n11\n1\n21\n0\n31\n0\n" + tail);
    Geo_Write_Text("binaer.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\x01\x02", 24));
    Geo_Write_Text("leer.dxf", head + "0\nTEXT\n8\n0\n10\n1\n20\n1\n1\nHallo\n" + tail);
    // One corner 2 * 10^9 m out; the other line alone would be taken.
    Geo_Write_Text("fern.dxf", head + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n2e9\n21\n0\n"
                                      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n" + tail);
    Geo_Write_Text("bogen.dxf",
                   head + "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n50\n0\n51\n90\n" + tail);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"fehlt.dxf",
         "[Meldung: Fehler 1461] Die DXF-Datei | fehlt.dxf | kann nicht ge\xC3\xB6" "ffnet "
         "werden!"},
        {"ordner.dxf",
         "[Meldung: Fehler 1461] Die DXF-Datei | ordner.dxf | kann nicht ge\xC3\xB6" "ffnet"},
        {"kaputt.dxf",
         "[Meldung: Fehler 1462] Die DXF-Datei | kaputt.dxf | ist fehlerhaft: 2 Formatfehler, "
         "der erste | in Zeile 10. | Es wird nichts \xC3\xBC" "bernommen."},
        {"binaer.dxf", "[Meldung: Fehler 1462] Die DXF-Datei | binaer.dxf | ist fehlerhaft:"},
        {"leer.dxf",
         "[Meldung: Fehler 1463] Die DXF-Datei | leer.dxf | enth\xC3\xA4lt keine Punkte, Linien "
         "oder Polylinien. | Es wird nichts \xC3\xBC" "bernommen."},
        {"fern.dxf",
         "[Meldung: Fehler 1466] Die DXF-Datei | fern.dxf | hat Koordinaten \xC3\xBC" "ber "
         "1000000 km. | Es wird nichts \xC3\xBC" "bernommen."},
        // Last: its arc message is looked for after the loop.
        {"bogen.dxf",
         "[Meldung: Fehler 1463] Die DXF-Datei | bogen.dxf | enth\xC3\xA4lt keine Punkte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Geo_Write_Text(dir + "/log", "");
        EXPECT_EQ(Import_Through_Dxf_Filter(c.name), 0);
        EXPECT_TRUE(Logged(c.message)) << Log();
        EXPECT_FALSE(std::filesystem::exists("QUAD_DXF.SYS"));
        EXPECT_FALSE(Logged("Punkte und")) << Log();
        EXPECT_FALSE(Logged("Fehler 1465")) << Log();
    }
    EXPECT_TRUE(Logged("1 Kreisb\xC3\xB6gen und Kreise | werden nicht \xC3\xBC" "bernommen."))
        << Log();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
}

// A filter that breaks off without a list is named with its status.
TEST_F(Import, AFilterThatBreaksOffIsNamed) {
    const std::string path = dir + "/exec/UVAL-DXF.EXE";
    Geo_Write_Text(path, "#!/bin/sh\nkill -9 $$\n");
    chmod(path.c_str(), 0755);
    EXPECT_EQ(Import_Through_Dxf_Filter("x.dxf"), 0);
    EXPECT_TRUE(Logged("[Meldung: Fehler 1465] Der DXF-Filter")) << Log();
    EXPECT_TRUE(Logged("ist mit dem Status 137 abgebrochen; | es wurde nichts importiert."))
        << Log();
    EXPECT_EQ(Undo_State().stored, 0);
}

// A drawing with z coordinates comes in flat, and the filter says so; a flat one gets no
// such message.
TEST_F(Import, TheDxfFilterProgramNamesTheZCoordinatesItDrops) {
    std::filesystem::create_symlink(UVAL_DXF_PROGRAM, dir + "/exec/UVAL-DXF.EXE");
    Geo_Write_Text("raum.dxf",
                   "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n2\n"
                   "31\n3\n0\nPOINT\n8\n0\n10\n5\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(Import_Through_Dxf_Filter("raum.dxf"), 1) << Log();
    EXPECT_TRUE(Logged("Die z-Koordinaten von 1 Punkten und Linien | werden nicht "
                       "\xC3\xBC" "bernommen."))
        << Log();
    std::vector<std::vector<double>> got;
    for (Model_Point* p : Points())
        got.push_back({p->X, p->Y, p->Z});
    EXPECT_EQ(got, (std::vector<std::vector<double>>{{0, 0, 0}, {1, -2, 0}, {5, 0, 0}}));
    ASSERT_EQ(Count_Lines(), 1);
    Geo_Write_Text(dir + "/log", "");
    Geo_Write_Text("eben.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n5\n20\n0\n30\n0\n"
                               "0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(Import_Through_Dxf_Filter("eben.dxf"), 1) << Log();
    EXPECT_FALSE(Logged("z-Koordinaten")) << Log();
}

// Without the filter program the import names it as not part of the installation.
TEST_F(Import, AMissingFilterProgramIsNamed) {
    EXPECT_EQ(Import_Through_Dxf_Filter("x.dxf"), 0);
    EXPECT_TRUE(Logged("Das Programm UVAL-DXF.EXE")) << Log();
    EXPECT_TRUE(Logged("ist nicht Bestandteil dieser Installation.")) << Log();
}

// The sheet by script: "Datei laden" with a blank name shows its message and stays; a name
// typed with the node numbers taken from the file loads it and closes. Cancel ends without
// an import; in plane editing nothing opens.
TEST_F(Import, TheSheetByScript) {
    Geo_Write_Text("n.txt", Three_Nodes);
    std::string typed = "click \"Dateiname\"\n";
    for (char c : std::string("n.txt"))
        typed += std::string("key '") + c + "'\n";
    typed += "key 13\n";
    // The field is kept for the run: emptied first.
    std::string emptied = "click \"Dateiname\"\n";
    for (int k = 0; k < 140; ++k)
        emptied += "key 8\n";
    emptied += "key 13\n";
    Script("sheet Linien und Punkte importieren\n" + emptied + "click \"Datei laden\"\n" + typed +
           "click \"Knotennummern \xC3\xBC" "bernehmen\"\nclick \"Datei laden\"\n");
    Import_Lines_And_Points();
    EXPECT_TRUE(Logged("Geben Sie einen g\xC3\xBCltigen | Dateinamen ein oder suchen | Sie die "
                       "Datei mit Hilfe | des Explorers."))
        << Log();
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 3u) << Log();
    EXPECT_EQ(p[0]->number, 10);
    EXPECT_EQ(p[2]->number, 30);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(First_Line()->number, 1); // bar numbers "automatisch" (the default)
    EXPECT_EQ(Undo_State().stored, 1);
    Script("sheet Linien und Punkte importieren\nclick \"Abbrechen\"\n");
    Import_Lines_And_Points();
    EXPECT_EQ(Count_Points(), 3);
    // The field keeps its name for the run: "Datei laden" alone imports the file again.
    Script("sheet Linien und Punkte importieren\nclick \"Datei laden\"\n");
    Import_Lines_And_Points();
    EXPECT_EQ(Count_Points(), 6);
    EXPECT_EQ(Undo_State().stored, 2);
    Set_View_Mode(2);
    Script("sheet Linien und Punkte importieren\nclick \"Datei laden\"\n");
    Import_Lines_And_Points();
    Set_View_Mode(0);
    EXPECT_EQ(Count_Points(), 6);
    EXPECT_EQ(Undo_State().stored, 2);
}

// The four choices of the numbers show their dot only while chosen: "automatisch" of both at
// first, then each of a pair taken in turn (the other of the pair loses its dot); the DXF page
// shows none of them.
TEST_F(Import, TheChosenNumberingsAloneShowTheirDots) {
    Sheet_Marks marks;
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    std::string script = "sheet Linien und Punkte importieren\nclick \"Textdatei\"\n" + look;
    for (int k : {1, 3, 2, 4, 2}) script += "click \"Marke " + std::to_string(k) + "\"\n" + look;
    Script(script + "click \"DXF-Datei\"\n" + look + "click \"Textdatei\"\nclick \"Abbrechen\"\n");
    Import_Lines_And_Points();
    EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << Log();
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()),
              (std::vector<std::string>{".X.X", "X..X", "X.X.", ".XX.", ".X.X", ".X.X", ""}));
}

// "Datei suchen": a cancelled file dialog leaves the field as it was (the name typed before
// is the one that fails to open); a chosen file goes into the field and loads.
TEST_F(Import, TheFileSearch) {
    std::filesystem::create_directory("wahl");
    Geo_Write_Text("wahl/n.txt", Three_Nodes);
    Geo_Write_Text("wahl/x.dxf", "0\nEOF\n");
    std::filesystem::current_path(dir + "/wahl"); // "C:" is the current folder
    std::string typed = "click \"Dateiname\"\n";
    for (int k = 0; k < 40; ++k)
        typed += "key 8\n";
    for (char c : std::string("nix.txt"))
        typed += std::string("key '") + c + "'\n";
    typed += "key 13\n";
    Script("sheet Linien und Punkte importieren\n" + typed +
           "click \"Datei suchen\"\nsheet\nkey 27\nclick \"Datei laden\"\n");
    Import_Lines_And_Points();
    EXPECT_TRUE(Logged("Sorry:  Die Datei | nix.txt |")) << Log();
    EXPECT_EQ(Count_Points(), 0);
    // The dialog's rows: "..", then the files of the pattern.
    Script("sheet Linien und Punkte importieren\nclick \"Datei suchen\"\nsheet\nkey 336\n"
           "key 13\nclick \"Datei laden\"\n");
    Import_Lines_And_Points();
    std::filesystem::current_path(dir);
    EXPECT_EQ(Count_Points(), 3) << Log();
    EXPECT_EQ(Undo_State().stored, 1);
}

} // namespace
