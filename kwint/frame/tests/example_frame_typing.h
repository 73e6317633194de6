// The plane frame of examples/frame typed by script into an empty model as a user types it: the
// nodes and beams on "tabellarische Bearbeitung" with the bedding of the foundation beams, the
// user steel grade on its sheet, and the member data through the sheets of a selection:
// "Material und Querschnitt" for the materials, sections and shapes (the HEB 200 columns by the
// profile's name from the profile table, the box column imported through the stand-in of
// Q7-WOLP, the right column's user grade, the concrete rectangles and T-beam and the haunched
// timber beam by their dimensions), the steel check parameters confirmed from its button to the
// design properties, the end hinge of the right column on "Stabeigenschaften". A mixin of the
// sheet fixtures: the base gives Script, Log and the test folder, and registers a locator that
// answers the wait "Editor offen" while a field's editor is open.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsteel.h"
#include "kwint/frame/kwframemat.h"
#include "kwint/frame/kwframemember.h"
#include "kwint/frame/kwframeprof.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframesteel.h"
#include "kwint/frame/kwframetable.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/proftab.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace frametest {

// The left (0) or top (1) edge of "tabellarische Bearbeitung" (599 x 466 round the screen's
// centre, kept on the screen).
inline int System_Table_Corner(int top) {
    int l = NPIXEL_X / 2 - 299, t = NPIXEL_Y / 2 - 233, r = l + 599, b = t + 466;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    return top ? t : l;
}

template <class Base> class Example_Frame_Typing : public Base {
  protected:
    using Base::dir;
    using Base::Log;
    using Base::Script;
    static constexpr const char* Editor_Open = "Editor offen";
    static std::string Click(int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + p + "release " + p;
    }
    static int X0() { return System_Table_Corner(0); }
    static int Y0() { return System_Table_Corner(1); }
    // The keys that type `value` into a field once its editor is open: End, what stands there
    // erased, the value, Enter (which takes it and opens the next field).
    static std::string Typed_Keys(const std::string& value) {
        std::string keys = std::string("wait \"") + Editor_Open + "\"\nkey 335\n";
        for (int k = 0; k < 24; ++k) keys += "key 8\n";
        for (char ch : value) keys += "key " + std::to_string(int(static_cast<unsigned char>(ch))) + "\n";
        return keys + "key 13\n";
    }
    // The text of the example's model file from the line of `from` to the line of `to`.
    static std::string Example_Block(const char* from, const char* to) {
        const std::string text = Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/frame/FRAM.KWD");
        const size_t a = text.find(std::string("\n") + from), b = text.find(std::string("\n") + to, a + 1);
        return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
    }
    // A point of a table's rows (its area at (6, 75) for the nodes, (6, 291) for the beams; the
    // table's left edge 8, its rows of 20 from 26 down); the append button 36 right of the edge
    // and 2 down in the row after the last; a field of row k at column x typed once its editor
    // is open (End, what stands there erased, Enter takes it and opens the row's next field,
    // where the next press puts the cursor).
    static std::string At(int area_y, int x, int y) { return Click(X0() + 6 + 8 + x, Y0() + area_y + 26 + y); }
    static std::string Append(int area_y, int rows) { return At(area_y, 36 + 10, 20 * rows + 9); }
    static std::string Typed(int area_y, int row, int x, const std::string& value) {
        return At(area_y, x + 4, 20 * row + 11) + Typed_Keys(value);
    }
    struct Beam {
        const char *start, *end, *name;
    };
    static constexpr Beam Beams[7] = {{"1", "2", "Fundament links"}, {"2", "3", "Fundament rechts"},
                                      {"1", "4", "Stuetze links"},   {"2", "5", "Stuetze Mitte"},
                                      {"3", "6", "Stuetze rechts"},  {"4", "5", "Riegel Beton"},
                                      {"5", "6", "Riegel Holz"}};
    // The six node rows (number, X, Z) and seven beam rows (number, end nodes, name) appended
    // one by one, taken on OK.
    void Type_Nodes_And_Beams() {
        struct Node {
            const char *X, *Z;
        };
        const Node nodes[6] = {{"0", "0"}, {"6", "0"}, {"12", "0"}, {"0", "-4"}, {"6", "-4"}, {"12", "-4"}};
        // The node table's tab "X" (its head at (6, 30), the tab's text at 280 + 240 from the
        // table's edge, its mark 18 left of it): no field after Z (a tab chosen earlier in the
        // run would open its fields after Z and scroll the rows).
        std::string script = "sheet tabellarische Bearbeitung\n" + Click(X0() + 6 + 8 + 280 + 240 - 18, Y0() + 30 + 10);
        for (int k = 0; k < 6; ++k)
            script += Append(75, k) + Typed(75, k, 76, std::to_string(k + 1)) + Typed(75, k, 130, nodes[k].X) +
                      Typed(75, k, 200, nodes[k].Z);
        // The beam table's tab "Bezeichnung" (its head at (6, 246), the tab's text at 186 from
        // the table's edge, 14 down, its mark 18 left of it) shows the name field at 240.
        script += Click(X0() + 6 + 8 + 186 - 18, Y0() + 246 + 10);
        for (int k = 0; k < 7; ++k)
            script += Append(291, k) + Typed(291, k, 76, std::to_string(k + 1)) + Typed(291, k, 130, Beams[k].start) +
                      Typed(291, k, 184, Beams[k].end) + Typed(291, k, 240, Beams[k].name);
        script += "click \"OK\"\n";
        Script(script);
        Edit_Frame_System_Table();
    }
    // The bedding of the two foundation beams typed on the tab "Bettung" (the modulus at the
    // tab column, the width 110 right of it): from the first row's modulus on, Enter goes
    // through the rest of the rows' fields (the others typed as they stand) until the last
    // row's width, where the chain ends and OK is free. The other beams keep their width 1
    // (Enter alone passes a field).
    void Type_Bedding() {
        std::string script = "sheet tabellarische Bearbeitung\nclick \"Bettung\"\n" + At(291, 240 + 4, 11);
        const std::string passed = std::string("wait \"") + Editor_Open + "\"\nkey 13\n";
        for (int k = 0; k < 7; ++k) {
            if (k > 0) script += Typed_Keys(std::to_string(k + 1)) + Typed_Keys(Beams[k].start) + Typed_Keys(Beams[k].end);
            script += k < 2 ? Typed_Keys("50000") + Typed_Keys("0.4") : passed + passed;
        }
        script += "click \"OK\"\n";
        Script(script);
        Edit_Frame_System_Table();
    }
    // The user steel grade 1 switched on, then its name, moduli, thermal expansion, the two
    // strengths and the thickness between them typed one after the other (Enter opens the next
    // field). The sheet (396 x 280) round the screen's centre, its area at (8, 37): the switch
    // "aktiviert" at (250, 20), the name field at (100, 60); OK at the centre + 20, 28 up.
    void Type_User_Steel_Grade() {
        const int x0 = NPIXEL_X / 2 - 198, y0 = NPIXEL_Y / 2 - 140;
        const int ax = x0 + 8, ay = y0 + 37;
        std::string script = "sheet Benutzerdefinierte Stahlg\x81ten\n" + Click(ax + 252, ay + 20) + Click(ax + 104, ay + 56);
        for (const char* value : {"S355 Nutzer", "210000", "81000", "1.2", "355", "335", "40"}) script += Typed_Keys(value);
        script += Click(x0 + 198 + 30, y0 + 280 - 20);
        Script(script);
        Edit_Udef_Stguten();
    }
    std::string typing_folder; // the work folder before the tools were made
    // The sheets' places and the lists of the run reset; the profile table and the stand-in of
    // Q7-WOLP made.
    void Prepare_Member_Data_Tools() {
        Reset_Frame_System_Table();
        Reset_Frame_Material_Sheet();
        Reset_Frame_Member_Sheet();
        Reset_Steel_Check_Sheet();
        Reset_Profile_State();
        Clear_Recent_Profiles();
        Reset_QImport_State();
        // The profile table of the installation's data folder: the HEB 200 with the values of
        // the rolled-profile tables (h, b, s, t, A, mass per metre, the centroid distances, Iy
        // and Iz; the manager's record puts Iy and Iz at 10 and 11). Single precision, as the
        // table holds them: A and the mass come back as 78.099998 and 61.299999.
        std::filesystem::create_directories(dir + "/data");
        setenv("DATA", (dir + "/data").c_str(), 1);
        Profile_Row heb{"HEB200", "HEB 200", 'D', 0, {}};
        const float values[11] = {20, 20, 0.9f, 1.5f, 78.1f, 61.3f, 10, 10, 0, 5696, 2003};
        for (int k = 0; k < 11; ++k) heb.values.v[k] = values[k];
        EXPECT_TRUE(Write_Manager_Table((dir + "/data/ProfilData.bin").c_str(), {heb}, 3));
        // The stand-in of Q7-WOLP in the program folder; its answer the box column's export.
        typing_folder = Get_Work_Folder();
        Set_Work_Folder("FRAM");
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
        std::filesystem::create_directories(dir + "/exec/Q7-WOLP");
        std::filesystem::copy_file(std::string(SUITE_BINARY_DIR) + "/vemoextr/testexec/Q7-WOLP/J.EXE",
                                   dir + "/exec/Q7-WOLP/J.EXE");
        std::filesystem::permissions(dir + "/exec/Q7-WOLP/J.EXE", std::filesystem::perms::owner_all);
        Geo_Write_Text(dir + "/answer.txt",
                       "Q7-WOLP Querschnittsexport\nOBJECT\n1 0 0\n\xAE" "Kastenstuetze 240x200   \xAF\nVALUES\n"
                       ".A__ 40.000\n.IMM 3000.000\n.W1+ 250.000\n.W1- -250.000\n.HZ_ 24.000\n.EY_ 0.000\n"
                       ".EZ_ 0.000\n.I11 3000.000\n.I22 2000.000\n.ALF 0.000\nNODES 4\n1 -10.0 -12.0\n"
                       "2 10.0 -12.0\n3 10.0 12.0\n4 -10.0 12.0\nLINES 4\n1 1 2 0.5\n2 2 3 0.5\n3 3 4 0.5\n"
                       "4 4 1 0.5\nEND\n");
        setenv("VEMO_STANDIN_ANSWER", (dir + "/answer.txt").c_str(), 1);
    }
    // The model cleared first: its lines hold the imported section that goes with the tools.
    void Release_Member_Data_Tools() {
        Deselect_All();
        Clear_Model();
        Reset_Frame_System_Table();
        for (const char* k : {"DATA", "VEMO_PROGRAMPATH", "VEMO_STANDIN_ANSWER"}) unsetenv(k);
        Init_Frame_Section(nullptr);
        Reset_QImport_State();
        Reset_Profile_State();
        Clear_Recent_Profiles();
        if (!typing_folder.empty()) Set_Work_Folder(typing_folder.c_str());
    }
    static std::string Press(int x, int y) { return Click(x, y); }
    // Every selected object deselected (its entry freed).
    static void Deselect_All() {
        int kind = 0;
        while (void* object = First_Selected_Any(&kind))
            if (!Deselect_Object(Object_Selection_Link(kind, object))) {
                Clear_Selection_List();
                break;
            }
    }
    // The sheet "Material und Querschnitt" (389 x 431) round the screen's centre; every choice
    // builds it again, the next line waits for it.
    static constexpr const char* Shown = "sheet Material und Querschnitt\n";
    static int L() { return NPIXEL_X / 2 - 389 / 2; }
    static int T() { return NPIXEL_Y / 2 - 431 / 2; }
    // Segment k of the material (0) or section (1) strip: the mouse moved onto it, then pressed.
    static std::string Segment(int strip, int k) {
        const int x = L() + 20 + 4 + 59 * k + 28, y = T() + (strip == 0 ? 96 : 272) + 20;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "press " + at + "release " + at + Shown;
    }
    // Shape k of the typified symbols (cells 30 wide from (50, 338)).
    static std::string Shape(int k) { return Press(L() + 50 + 30 * k + 15, T() + 338 + 12) + Shown; }
    // The profile's name typed into its field at (190, 338) (its 25 characters erased first).
    static std::string Profile(const char* name) {
        std::string keys = Press(L() + 190 + 20, T() + 348) + "wait \"" + Editor_Open + "\"\nkey 335\n";
        for (int k = 0; k < 30; ++k) keys += "key 8\n";
        for (const char* c = name; *c; ++c) keys += std::string("key '") + *c + "'\n";
        return keys + "key 13\n" + Shown;
    }
    // The import button at (50, 338).
    static std::string Import() { return Press(L() + 64, T() + 349) + Shown; }
    // Page 2 or 3, its fields from the first typed one after the other (the fields of the view
    // area at (16, 112) stand at 260 from 32 down, 24 apart).
    static std::string Page(const char* name, std::initializer_list<const char*> values) {
        std::string script = std::string("click \"") + name + "\"\n" + Shown + Press(L() + 16 + 260 + 6, T() + 112 + 32 - 5);
        for (const char* v : values) script += Typed_Keys(v);
        return script + Shown;
    }
    // The button at (340, 26) that confirms and goes on to the design properties: the steel
    // check parameters confirmed.
    static std::string To_Steel_Checks() {
        return Press(L() + 354, T() + 37) + "sheet Stabbezogene Nachweisparameter (Stahl)\nclick \"OK\"\n";
    }
    // The beams of the numbers selected, the sheet run by the script on them from its first
    // page (it opens on the page shown last).
    void Material(std::initializer_list<int> beams, const std::string& script) {
        Deselect_All();
        for (int n : beams) Select_Object(Line_Pick_Kind(), Find_Line_By_Ext_Number(n));
        Script(Shown + std::string("click \"Material und Typ\"\n") + Shown + script);
        Edit_Material_Of_Selection_Beams();
        EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    }
    void Type_Member_Data() {
        // The foundation beams: concrete rectangles 60 high and 40 wide.
        Material({1, 2}, Segment(0, 2) + Page("Stabanfang", {"60", "40"}) + "click \"OK\"\n");
        // The outer columns: the HEB 200, the right one of the user grade.
        Material({3}, Profile("HEB200") + To_Steel_Checks());
        Material({5}, "click \"benutzerdefiniert\"\n" + std::string(Shown) + Profile("HEB200") + To_Steel_Checks());
        // The middle column: the box imported from Q7-WOLP.
        Material({4}, Segment(1, 2) + Import() + To_Steel_Checks());
        // The concrete girder: a T-beam 60 high, flange 100 x 15, web 30.
        Material({6}, Segment(0, 2) + Shape(1) + Page("Stabanfang", {"100", "60", "15", "30"}) + "click \"OK\"\n");
        // The timber girder: glued laminated timber (DIN), haunched from 60 to 40 high, 16 wide.
        Material({7}, Segment(0, 0) + "choose \"BSH (DIN)\"\n" + Shown + "click \"gevoutet\"\n" + Shown +
                          Page("Stabanfang", {"60", "16"}) + Page("Stabende", {"40", "16"}) + "click \"OK\"\n");
        // The right column's hinge at its top, the third of the hinge pictures (24 apart from
        // x 110 of the sheet of 280 x 295).
        Deselect_All();
        Select_Object(Line_Pick_Kind(), Find_Line_By_Ext_Number(5));
        const int l = NPIXEL_X / 2 - 140, t = NPIXEL_Y / 2 - 147;
        Script("sheet Stabeigenschaften\n" + Press(l + 110 + 48 + 12, t + 74) + "sheet Stabeigenschaften\nclick \"OK\"\n");
        Edit_Selected_Beams_Properties();
        EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
        Deselect_All();
    }
};

} // namespace frametest
