/*
 * Binds keys to the program's commands and runs them. Start-up fills one linked list with two
 * fixed bindings and then with the pairs from the user's file; Run_Shortcut_Key searches that list
 * for the waiting key and calls the action it finds. Entries point into a constant table of
 * actions, and a second table turns virtual-key codes into the key ids that are stored, compared
 * and drawn. Edit_Shortcuts shows the list, changes it directly through the action chooser and the
 * key input, rebuilds its view after each change and writes the file on closing.
 */
#include "kwint/app/kwshortcut.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwselcmd.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/loads/kwloadcopy.h"
#include "kwint/loads/kwwheelsheet.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwdetail.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwimport.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwrotgen.h"
#include "kwint/modelling/kwscale.h"
#include "kwint/positions/kwareasheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Both are null for an empty list and both set otherwise. The order is that of appending, and each
// search takes the first match, so an earlier entry wins over a later one with the same key.
Shortcut_Entry* head = nullptr;
Shortcut_Entry* tail = nullptr;
// Indexed by the action's group; 1 shows the group's actions in the chooser. Since it lives
// outside the sheet, a group opened once is still open when the chooser is next shown.
int group_open[6] = {0, 0, 0, 0, 0, 0};
// The position must agree with Shortcut_Action::group, which indexes this array and group_open
// directly and so has to stay within 0 to 5.
const char* const group_names[6] = {"Erzeugen", "Modellieren", "Duplizieren", "Definieren",
                                    "Aktionen", "Eigenschaften"};

// ---- The actions ----------------------------------------------------------------------------

template <void (*F)(void)> int Do() {
    // The table needs plain functions returning int. This gives a void command that form, with the
    // command as template argument, and reports 1 whatever the command did.
    F();
    return 1;
}
template <int (*F)(void)> int Do_Int() {
    // Unlike Do, this hands the command's own result on to the caller of Run_Shortcut_Key.
    return F();
}
template <int Kind, int Dup> int Move() {
    // Kind and Dup are fixed at compile time, so each table row gets its own function without
    // arguments. The rows of group 1 use Dup 0 and the duplicating rows of group 2 use Dup 1;
    // Mirror, Rotate and Scale follow the same pattern.
    return Move_Selected_Objects(Kind, Dup);
}
template <int Kind, int Dup> int Mirror() {
    return Mirror_Selected_Objects(Kind, Dup);
}
template <int Dup> int Rotate() {
    return Rotate_Selected_Objects(Dup);
}
template <int Dup> int Scale() {
    return Scale_Selected_Objects(Dup);
}
template <int Direction> int Align() {
    return Align_Points(Direction);
}
// Areas from the selected lines only while a plane is edited.
template <int Kind> int Area() {
    // With View_Mode() 0 nothing is created, and the 0 returned looks to the caller just like a
    // key without a binding.
    if (View_Mode() == 0) return 0;
    Create_Area_Object(Kind);
    return 1;
}
template <int Kind> int Line_Group() {
    Create_Line_Group(Kind);
    return 1;
}
// The data-state commands run at once in the 3D view; in another mode the main menu runs them
// when that mode has ended.
template <int Code> int Data_State() {
    // Outside mode 0 the command is only noted under the same number and 0 is returned; the save,
    // check or clean does not happen during this call.
    if (View_Mode() != 0) {
        Set_Deferred_Menu_Command(Code);
        return 0;
    }
    // Only saving passes on a result of its own; checking and cleaning fall through to the 1
    // below.
    if (Code == 46) return Save_Data_State();
    if (Code == 49) Check_Data_State();
    if (Code == 50) Clean_Data_State();
    return 1;
}
// A command the main menu owns, run as its button runs it.
template <int Code> int Menu_Code() {
    Run_Menu_Command(Code);
    return 1;
}
int Undo() {
    return Undo_In_Current_View(-1);
}
int Wheel() {
    return Edit_Wheel_Loads(nullptr);
}
int Tool_Bar() {
    Set_Menu_Rebuild_Request(1);
    return 1;
}
int Deselect() {
    Deselect_All();
    return 1;
}

// The ids are written to the user's file, so an id must keep its action; rows may be moved freely
// because lookups go by id, not by position. Ids 56 and 57 do not occur, and 79 and 80 stand
// within group 4. Umlauts are single escaped bytes, and a literal is split where the next letter
// is a hexadecimal digit (c, b or f), because the escape would otherwise swallow it.
const Shortcut_Action actions[] = {
    {0, 1, "??????", "Punkt numerisch erzeugen", Do<Create_Points_Numerically>},
    {0, 2, "????1?", "Punkt manuell erzeugen", Do<Create_Points_Manually>},
    {0, 3, "??????", "Linie manuell erzeugen", Do<Create_Lines_Manually>},
    {0, 4, "????1?", "Linienzug erzeugen", Do<Create_Polyline>},
    {0, 5, "????1?", "Rechteck erzeugen", Do<Create_Rectangle>},
    {0, 6, "????1?", "Kreis erzeugen", Do<Create_Circle>},
    {0, 7, "????0?", "orthogonales Raster erzeugen", Do<Generate_Orthogonal_Grid>},
    {0, 8, "????0?", "rotationssymmetrisches Raster erzeugen", Do<Generate_Rotational_Structure>},
    {0, 9, "????0?", "Punkte und Linien importieren", Do<Import_Lines_And_Points>},
    {1, 10, "x|x?1?", "ausgew\x84hlte Objekte manuell horizontal verschieben", Move<2, 0>},
    {1, 11, "x|x?1?", "ausgew\x84hlte Objekte manuell vertikal verschieben", Move<3, 0>},
    {1, 12, "x|x?1?", "ausgew\x84hlte Objekte manuell beliebig verschieben", Move<1, 0>},
    {1, 13, "x|x???", "ausgew\x84hlte Objekte Punkt-zu-Punkt verschieben", Move<5, 0>},
    {1, 14, "x|x???", "ausgew\x84hlte Objekte numerisch verschieben", Move<4, 0>},
    {1, 15, "x|x???", "ausgew\x84hlte Objekte verdrehen", Rotate<0>},
    {1, 16, "x|x???", "ausgew\x84hlte Objekte skalieren", Scale<0>},
    {1, 17, "x|x?1?", "ausgew\x84hlte Objekte horinzontal spiegeln", Mirror<1, 0>},
    {1, 18, "x|x?1?", "ausgew\x84hlte Objekte vertikal spiegeln", Mirror<2, 0>},
    {1, 19, "x|x?1?", "ausgew\x84hlte Objekte punktspiegeln", Mirror<3, 0>},
    {1, 20, "y???1?", "ausgew\x84hlte Punkte ausrichten (horizontal, links)", Align<1>},
    {1, 21, "y???1?", "ausgew\x84hlte Punkte ausrichten (horizontal, rechts)", Align<2>},
    {1, 22, "y???1?", "ausgew\x84hlte Punkte ausrichten (horizontal, mittig)", Align<3>},
    {1, 23, "y???1?", "ausgew\x84hlte Punkte ausrichten (horizontal, numerisch)", Align<4>},
    {1, 24, "y???1?", "ausgew\x84hlte Punkte ausrichten (vertikal, oben)", Align<5>},
    {1, 25, "y???1?", "ausgew\x84hlte Punkte ausrichten (vertikal, unten)", Align<6>},
    {1, 26, "y???1?", "ausgew\x84hlte Punkte ausrichten (vertikal, mittig)", Align<7>},
    {1, 27, "y???1?", "ausgew\x84hlte Punkte ausrichten (vertikal, numerisch)", Align<8>},
    {1, 28, "y???1?", "ausgew\x84hlte Punkte ausrichten (an Y-Achse des KKS)", Align<9>},
    {1, 29, "y???1?", "ausgew\x84hlte Punkte ausrichten (an X-Achse des KKS)", Align<10>},
    {1, 30, "??y?1?", "ausgew\x84hlte Linien verschneiden", Do_Int<Intersect_Lines>},
    {1, 31, "1&1???", "Lot von Punkt auf Gerade bilden",
     [] { return Create_Perpendicular_Points() ? 1 : 0; }},
    {2, 32, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte manuell horizontal verschieben",
     Move<2, 1>},
    {2, 33, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte manuell vertikal verschieben",
     Move<3, 1>},
    {2, 34, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte manuell beliebig verschieben",
     Move<1, 1>},
    {2, 35, "x|x???", "Duplikat der ausgew\x84hlten Objekte Punkt-zu-Punkt verschieben",
     Move<5, 1>},
    {2, 36, "x|x???", "Duplikat der ausgew\x84hlten Objekte numerisch verschieben", Move<4, 1>},
    {2, 37, "x|x???", "Duplikat der ausgew\x84hlten Objekte verdrehen", Rotate<1>},
    {2, 38, "x|x???", "Duplikat der ausgew\x84hlten Objekte skalieren", Scale<1>},
    {2, 39, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte horinzontal spiegeln", Mirror<1, 1>},
    {2, 40, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte vertikal spiegeln", Mirror<2, 1>},
    {2, 41, "x|x?1?", "Duplikat der ausgew\x84hlten Objekte punktspiegeln", Mirror<3, 1>},
    {3, 42, "??y?10", "Position definieren", Area<1>},
    {3, 43, "??y?10", "Ausparung definieren", Area<2>},
    {3, 44, "??y?10", "Verst\x84rkung definieren", Area<3>},
    {3, 45, "??y?10", "Gruppe von Fl\x84" "chenpositionen definieren", Do<Create_Position_Group>},
    {3, 46, "??y??0", "Lagerbank definieren", Line_Group<2>},
    {3, 47, "??y??0", "Stabzug definieren", Line_Group<3>},
    {3, 48, "??y??0", "Federlinienzug definieren", Line_Group<5>},
    {3, 49, "???x?1", "Fl\x84" "chenlast definieren", Do<Edit_Selected_Area_Loads>},
    {3, 50, "??x??1", "Linienlast definieren", Do<Edit_Selected_Line_Loads>},
    {3, 51, "x????1", "Punktlast definieren", Do<Edit_Selected_Point_Loads>},
    {3, 52, "??x??0", "Lagerangaben der augew\x84hlten Linien definieren",
     Do<Edit_Support_Of_Selected_Lines>},
    {3, 53, "x????0", "Lagerangaben der ausgew\x84hlten Punkte definieren",
     Do<Edit_Support_Of_Selected_Points>},
    {3, 54, "??x??0", "Schaniere, Schlitze und Linienfedermodule definieren",
     Do<Edit_Selected_Lines_Hinges>},
    {4, 55, "??????", "Datenzustand sichern", Data_State<46>},
    {4, 58, "??????", "Datenzustand \x81" "berpr\x81" "fen", Data_State<49>},
    {4, 59, "??????", "Datenzustand bereinigen", Data_State<50>},
    {4, 60, "??????", "letzte Aktion r\x81" "ckg\x84ngig machen", Undo},
    {4, 61, "x|xx??", "ausgew\x84hlte Objekte l\x94schen", Do<Delete_Selected_Objects>},
    {4, 62, "??????", "KKS aktivieren/deaktivieren", Do<Toggle_Construction_CS>},
    {4, 63, "??????", "Hilfemanual aufrufen", Menu_Code<22>},
    {4, 64, "?????1", "ausgew\x84hlte Lastbilder kopieren", Do<Copy_Or_Move_Load_Images_Sheet>},
    {4, 65, "x|x??1", "ausgew\x84hlte Objekte in Systemfolie verschieben",
     Do<Move_Selected_To_System_Layer>},
    {4, 79, "??????", "ausgew\x84hlte Objekte abw\x84hlen", Deselect},
    {4, 80, "??????", "Werkzeugleiste ein/aublenden", Tool_Bar},
    {5, 66, "??????", "allgemeine Rechenlaufeigenschaften", Menu_Code<1>},
    {5, 67, "??????", "SLW-Radlasten definieren", Wheel},
    {5, 68, "??????", "Einwirkungen und Lastf\x84lle", Menu_Code<8>},
    {5, 69, "??????", "Nachweise", Menu_Code<9>},
    {5, 70, "??????", "Lastbilder tabellarisch", Do<Edit_Loads_Table>},
    {5, 71, "??????", "Koordinatenbereich und Raster", Menu_Code<10>},
    {5, 72, "??????", "Eigenschaften der Darstellung", Do<Edit_Display_Properties>},
    {5, 73, "??????", "Eigenschaften der Systemdruckliste", Do<Edit_System_OLI_Props>},
    {5, 74, "??????", "Gruppendefinitionen bearbeiten", Do<Edit_Groups>},
    {5, 75, "??????", "Einstellungen der Ergebnisdruckliste", Do_Int<Start_Print_List_Design_Tool>},
    {5, 76, "??????", "Einstellungen zur Planerstellung", Do_Int<Start_Plot_Settings_Tool>},
    {5, 77, "??????", "Detailnachweispunkte", Do<Edit_Detail_Points>},
    {5, 78, "??????", "Tastaturk\x81rzeltabelle bearbeiten", Edit_Shortcuts},
};
constexpr int Action_Count = int(std::size(actions));
// Stops the build when a row is added or lost without this number being changed too.
static_assert(Action_Count == 78);

// ---- The keys -------------------------------------------------------------------------------

// The key pictures of KeyTab.bmp: one row of 19 pixels per block of keys, 20 pixels apart.
const std::vector<Shortcut_Key>& Keys() {
    // Built on the first call and not changed afterwards, so the pointers that Find_Key and
    // Find_Key_Id return into the vector stay valid until the program ends.
    static const std::vector<Shortcut_Key> keys = [] {
        std::vector<Shortcut_Key> k;
        static const char* const f[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                          "F7", "F8", "F9", "F10", "F11", "F12"};
        // Ids 1 to 12 with virtual-key codes from 0x70. F12 is i = 11: id 12, code 0x7B, picture
        // at x = 176.
        for (int i = 0; i < 12; ++i)
            k.push_back({1 + i, 0x70 + i, 16 * i, 0, 16, f[i]});
        static const char* const d[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        // Ids 20 to 29. The id, not the virtual-key code, goes into the file, so the id ranges of
        // the blocks must neither overlap nor shift.
        for (int i = 0; i < 10; ++i)
            k.push_back({20 + i, 0x30 + i, 16 * i, 20, 16, d[i]});
        static const char* const l[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
        // Ids 40 to 65, drawn in two rows of 13. N is i = 13 and starts the second row at x = 0, y
        // = 60; Z is i = 25: id 65, x = 192, y = 60.
        for (int i = 0; i < 26; ++i)
            k.push_back({40 + i, 0x41 + i, 16 * (i % 13), 40 + 20 * (i / 13), 16, l[i]});
        // These keys have pictures of differing width, so each has its x and w written out. With
        // the 48 keys above they make up the 67 of the table.
        const Shortcut_Key rest[] = {
            {80, 0x2D, 0, 80, 34, "einfg"},        {81, 0x24, 34, 80, 34, "pos1"},
            {82, 0x21, 68, 80, 34, "bild hoch"},   {83, 0x2E, 102, 80, 34, "entf"},
            {84, 0x23, 136, 80, 34, "ende"},       {85, 0x22, 170, 80, 34, "bild runter"},
            {86, 0x25, 0, 100, 19, "pfeil links"}, {87, 0x26, 19, 100, 19, "pfeil hoch"},
            {88, 0x28, 38, 100, 19, "pfeil runter"}, {89, 0x27, 57, 100, 19, "pfeil rechts"},
            {101, 0xBB, 0, 120, 16, "+"},          {102, 0xBF, 16, 120, 16, "#"},
            {103, 0xBC, 32, 120, 16, ","},         {104, 0xBE, 48, 120, 16, "."},
            {105, 0xBD, 64, 120, 16, "-"},         {106, 0x1B, 0, 140, 30, "esc"},
            {107, 0x0D, 30, 140, 40, "enter"},     {108, 0x08, 70, 140, 36, "back"},
            {109, 0x20, 106, 140, 60, "space"}};
        k.insert(k.end(), std::begin(rest), std::end(rest));
        return k;
    }();
    return keys;
}

std::string Shortcut_File() {
    const char* dram = QRNGetEnv("DRAM");
    // An unset and an empty variable are treated alike. The empty name returned then makes loading
    // and saving do nothing, and the bindings last only for the run.
    if (!dram || !*dram) return std::string();
    return std::string(dram) + "\\UVAL.sky";
}

// The key code of a virtual-key code with its modifier flags.
int Key_Code(int vk, int modifiers) {
    // The mask keeps just the three modifier bits, so other state bits cannot make a binding miss.
    // Ctrl+A becomes 40 | 0x20000 = 0x20028. A key without a record loses its modifiers and comes
    // back as the bare virtual-key code.
    const Shortcut_Key* key = Find_Key(vk);
    return key ? key->id | (modifiers & 0x70000) : vk;
}

// ---- The sheet ------------------------------------------------------------------------------

constexpr int Code_New = 1, Code_Ok = 2, Code_Area = 3;
Sheet_Place shortcut_place, chooser_place, key_place;
// The view area's buttons are given this variable's address, so it must outlive them.
// Edit_Shortcuts sets it to 0 before each run of the area to tell a new press from an old one.
int pressed = 0; // the value of the view area's button pressed last

struct Key_Picture {
    int key;
};
// The drawn items hold pointers to these elements. The vector must therefore not reallocate while
// items exist and may be cleared only after they have been freed.
std::vector<Key_Picture> key_pictures; // kept while the sheet's list lives

// The key of an entry from KeyTab.bmp: the modifiers' 45-pixel pictures, then the key's own.
void Draw_Key_Picture(int left, int top, int, int, void* data) {
    const int key = static_cast<Key_Picture*>(data)->key;
    const std::string file = Dlgkit_Picture("KeyTab.bmp");
    int x = left;
    // Each pair is a modifier bit and the y of its picture row in the bitmap. The order of the
    // rows is the order of drawing from left to right, whatever order the keys were pressed in.
    const int modifier_rows[3][2] = {{0x20000, 160}, {0x40000, 180}, {0x10000, 200}};
    for (const auto& m : modifier_rows)
        if (key & m[0]) {
            pxDrawPartialTransparentDIB(file.c_str(), 0, m[1], 44, m[1] + 18, x, top, x + 44,
                                        top + 18, 201, -1, 255, 251, 240);
            // A 45-pixel picture and 2 pixels of gap. With two modifiers the key's own picture
            // starts 94 pixels right of left.
            x += 47;
        }
    // The low 16 bits are the key id. If no record has it, only the modifiers are drawn.
    if (const Shortcut_Key* k = Find_Key_Id(key & 0xFFFF))
        pxDrawPartialTransparentDIB(file.c_str(), k->x, k->y, k->x + k->w - 1, k->y + 18, x, top,
                                    x + k->w - 1, top + 18, 201, -1, 255, 251, 240);
}

int Precondition_Lines(const char* pre) {
    const std::string text = Shortcut_Precondition_Text(pre);
    // Statements are separated, not ended, by line ends, hence the added one. The text is never
    // empty, as \"keine\" stands in for no condition, so the result is at least 1.
    return int(std::count(text.begin(), text.end(), '\n')) + 1;
}

void Fill_Shortcut_List(int n, int* scroll_to) {
    // The items go first because they point into key_pictures, which the next line clears.
    Free_View_Area_Items(n);
    key_pictures.clear();
    int count = 0;
    for (Shortcut_Entry* e = head; e; e = e->next)
        ++count;
    // Reserving for all entries keeps push_back below from reallocating, which would leave the
    // items already added with dangling pointers. Entries without a key use no element, so the
    // count is an upper bound.
    key_pictures.reserve(size_t(count));
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(210, 0, 0),
              heading = Nearest_RGB_Color(130, 130, 180), grey = Nearest_RGB_Color(160, 160, 160);
    int y = 20;
    Add_Text_to_View_Area(n, 10, y, "Tastaturk\x81rzel", 4099 | 0x20000, black, 0);
    Add_Text_to_View_Area(n, 240, y, "Aktion", 4099 | 0x20000, black, 0);
    y += 12;
    *scroll_to = -1;
    for (int g = 0; g < 6; ++g) {
        // A group without entries gets neither its line nor its heading.
        bool any = false;
        for (Shortcut_Entry* e = head; e; e = e->next)
            any |= e->action->group == g;
        if (!any) continue;
        Add_Line_to_View_Area(n, 4, y, 640, y, grey);
        y += 16;
        Add_Text_to_View_Area(n, 10, y, group_names[g], 4099 | 0x20000, heading, 0);
        y += 8;
        for (Shortcut_Entry* e = head; e; e = e->next) {
            if (e->action->group != g) continue;
            const int lines = Precondition_Lines(e->action->pre);
            const int h = 32 + 15 * lines;
            if (e->key == 0) {
                Add_Text_to_View_Area(n, 10, y + 16, "???", 4099 | 0x10000, red, 0);
                // Keeps the first entry without a key in display order, which goes by group and
                // can differ from list order. Edit_Shortcuts scrolls there when the sheet opens.
                if (*scroll_to < 0) *scroll_to = y;
            } else {
                key_pictures.push_back({e->key});
                Add_Drawn_Item_to_View_Area(n, 10, y + 4, 200, y + 23, &key_pictures.back(),
                                            Draw_Key_Picture);
            }
            Add_Text_to_View_Area(n, 240, y + 16, e->action->name, 4099 | 0x10000,
                                  e->key ? black : red, 0);
            Add_Text_to_View_Area(n, 240, y + 31, "Voraussetzung:", 0, black, 0);
            const std::string pre = Shortcut_Precondition_Text(e->action->pre);
            size_t start = 0;
            for (int l = 0; l < lines; ++l) {
                // On the last line end is npos, and substr then takes the rest of the text. start
                // becomes npos too but is not used again, since lines counts the same separators.
                const size_t end = pre.find('\n', start);
                Add_Text_to_View_Area(n, 340, y + 31 + 15 * l,
                                      pre.substr(start, end - start).c_str(), 0, black, 0);
                start = end == std::string::npos ? end : end + 1;
            }
            // Static because the buttons are given the address, which must stay valid after this
            // function has returned. The entries with fixed set get the 0 for both buttons.
            static int inactive = 0, active = 1;
            int* on = e->fixed ? &inactive : &active;
            // The value carries both the command and the entry: 2000 + id asks for a key, 1000 +
            // id deletes. For id 55 these are 2055 and 1055. Ids must stay below 1000, or the two
            // ranges would run into each other.
            Add_Bitmap_Button_to_View_Area(n, 600, y + 4, 16, 16,
                                           Dlgkit_Picture("KeyTab.bmp").c_str(), 220, -1, 0,
                                           "Tastaturk\x81rzel definieren", 2000 + e->action->id,
                                           &pressed, on);
            Add_Bitmap_Button_to_View_Area(n, 620, y + 4, 16, 16,
                                           Dlgkit_Picture("KeyTab.bmp").c_str(), 236, -1, 0,
                                           "Eintrag l\x94schen", 1000 + e->action->id, &pressed,
                                           on);
            Add_Rectangle_to_View_Area(n, 4, y, 640, y + h, grey);
            y += h;
        }
        y += 6;
    }
    Add_Bitmap_Button_to_View_Area(n, 10, y + 8, 16, 16, Dlgkit_Picture("KeyTab.bmp").c_str(), 252,
                                   -1, 0, "neuen Eintrag hinzuf\x81gen", Code_New, &pressed,
                                   nullptr);
}

Shortcut_Entry* Entry_Of_Action_Id(int id) {
    // Takes the first entry of the action. The chooser offers only unbound actions, so adding
    // through the sheet does not create a second one.
    for (Shortcut_Entry* e = head; e; e = e->next)
        if (e->action->id == id) return e;
    return nullptr;
}

} // namespace

// ---- Tables and list ------------------------------------------------------------------------

const Shortcut_Action* Shortcut_Actions(int* count) {
    // count may be null when only the table is wanted.
    if (count) *count = Action_Count;
    return actions;
}

const Shortcut_Action* Find_Shortcut_Action(int id) {
    for (const Shortcut_Action& a : actions)
        if (a.id == id) return &a;
    return nullptr;
}

const Shortcut_Key* Find_Key(int vk) {
    // Compares the bare virtual-key code; modifiers have to be split off before the call.
    for (const Shortcut_Key& k : Keys())
        if (k.vk == vk) return &k;
    return nullptr;
}

const Shortcut_Key* Find_Key_Id(int id) {
    for (const Shortcut_Key& k : Keys())
        if (k.id == id) return &k;
    return nullptr;
}

Shortcut_Entry* First_Shortcut(void) {
    return head;
}

Shortcut_Entry* Append_Shortcut(const Shortcut_Action* action) {
    // An unknown id can be passed straight on from Find_Shortcut_Action, but a caller that uses
    // the result without a check must be sure the action exists.
    if (!action) return nullptr;
    auto* e = new Shortcut_Entry;
    e->action = action;
    // In an empty list tail is null and the entry becomes head; otherwise it is hooked behind the
    // old tail. The key stays 0 until the caller sets it.
    e->prev = tail;
    (tail ? tail->next : head) = e;
    tail = e;
    return e;
}

void Remove_Shortcut(Shortcut_Entry* entry) {
    // The list owns its entries: after this call the pointer is dead, while the action it referred
    // to belongs to the constant table and stays. At either end of the list head or tail takes the
    // neighbour's place, so removing the sole entry sets both to null.
    if (!entry) return;
    (entry->prev ? entry->prev->next : head) = entry->next;
    (entry->next ? entry->next->prev : tail) = entry->prev;
    delete entry;
}

int Key_Is_Bound(int key) {
    // Compares the whole code with its modifiers, so F1 (1) and Ctrl+F1 (0x20001) are different
    // bindings. Fixed entries count as well.
    for (Shortcut_Entry* e = head; e; e = e->next)
        if (e->key == key) return 1;
    return 0;
}

int Action_Is_Bound(const Shortcut_Action* action) {
    // Compares addresses, which works because entries point into the one action table; a copied
    // Shortcut_Action would not be found.
    for (Shortcut_Entry* e = head; e; e = e->next)
        if (e->action == action) return 1;
    return 0;
}

void Clear_Shortcuts(void) {
    // Each removal moves head on to the next entry, so the loop ends with head and tail null.
    while (head)
        Remove_Shortcut(head);
}

void Init_Shortcuts(void) {
    // Makes a repeated call start afresh, since both the appends below and Load_Shortcuts only add
    // to the list.
    Clear_Shortcuts();
    // The fixed entries come first so that the search meets them before any binding from the file.
    // Ids 60 and 61 must exist in the action table, as the result is used without a check.
    Shortcut_Entry* undo = Append_Shortcut(Find_Shortcut_Action(60));
    // 0x41 is 65, the key id of Z (40 + 25), not the virtual-key code of A.
    undo->key = 0x20041, undo->fixed = 1; // Ctrl + "Z"
    Shortcut_Entry* del = Append_Shortcut(Find_Shortcut_Action(61));
    del->key = 83, del->fixed = 1; // "entf"
    Load_Shortcuts();
}

void Load_Shortcuts(void) {
    if (!Feature_Shortcuts()) return;
    const std::string name = Shortcut_File();
    if (name.empty()) return;
    FILE* f = plat::Fopen(name, "rb");
    if (!f) {
        // The default applies only while there is no file. Once one has been written, even an
        // empty one, a removed tool bar binding stays removed.
        Append_Shortcut(Find_Shortcut_Action(80))->key = 12; // F12: the tool bar
        return;
    }
    int key = 0, id = 0;
    // Reading stops at the first pair that is not two numbers; what was read before it is kept. An
    // id the table does not have is skipped without a message.
    while (std::fscanf(f, "%d %d", &key, &id) == 2)
        for (const Shortcut_Action& a : actions)
            if (a.id == id) Append_Shortcut(&a)->key = key;
    std::fclose(f);
}

void Save_Shortcuts(void) {
    if (!Feature_Shortcuts()) return;
    const std::string name = Shortcut_File();
    if (name.empty()) return;
    // Opening for writing empties the old file. If it fails, the function returns silently and the
    // changes live on in memory only.
    FILE* f = plat::Fopen(name, "wb");
    if (!f) return;
    // Fixed entries are left out because Init_Shortcuts makes them itself; written out, they would
    // come back a second time as ordinary entries. Ctrl+A for action 79 is saved as \"131112 79\",
    // and an entry still without a key as 0 and its id.
    for (Shortcut_Entry* e = head; e; e = e->next)
        if (!e->fixed) std::fprintf(f, "%d %d\n", e->key, e->action->id);
    std::fclose(f);
}

int Read_Shortcut_Key_Code(void) {
    if (!hitExtendedKey()) {
        // A key without a virtual-key code is taken, so that it does not end the next edit.
        if (hitkey() != -1) getkey();
        return -1;
    }
    int modifiers = 0;
    // The modifiers arrive separately from the virtual-key code and are joined with the key id by
    // Key_Code.
    const int vk = getExtendedKey(&modifiers);
    if (vk < 0) return -1;
    return Key_Code(vk, modifiers);
}

int Run_Shortcut_Key(void) {
    const int key = Read_Shortcut_Key_Code();
    if (key < 0) return -1;
    // The action is called and its result returned at once, without touching e again. This matters
    // because an action may change the list: number 78 opens the sheet, where the very entry being
    // run can be deleted. The pre string is not evaluated here; it only feeds the text of the
    // sheet.
    for (Shortcut_Entry* e = head; e; e = e->next)
        if (e->key == key) return e->action->run();
    return 0;
}

const char* Shortcut_Precondition_Text(const char* pre) {
    // The returned pointer refers to this one buffer and is valid until the next call, so callers
    // copy the text into a string of their own.
    static std::string text;
    text.clear();
    auto line = [&](const char* s) {
        if (!text.empty()) text += '\n';
        text += s;
    };
    // pre must have at least six characters, since position 5 is read without a length check.
    const char p = pre[0], c = pre[1], l = pre[2], mode = pre[4], layer = pre[5];
    // The position in this string is the index into the two tables below: digits mean exactly that
    // many, x, y and z at least one, two and three. The order here and in the tables must match.
    static const char codes[] = "0123xyz";
    static const char* const points[7] = {
        "Es ist kein Punkt ausgew\x84hlt.",           "Es ist genau ein Punkt ausgew\x84hlt.",
        "Es sind genau zwei Punkte ausgew\x84hlt.",   "Es sind genau drei Punkte ausgew\x84hlt.",
        "Es ist mindestens ein Punkt ausgew\x84hlt.", "Es sind mindestens zwei Punkte ausgew\x84hlt.",
        "Es sind mindestens drei Punkte ausgew\x84hlt."};
    static const char* const lines[7] = {
        "Es ist keine Linie ausgew\x84hlt.",           "Es ist genau eine Linie ausgew\x84hlt.",
        "Es sind genau zwei Linien ausgew\x84hlt.",    "Es sind genau drei Linien ausgew\x84hlt.",
        "Es ist mindestens eine Linie ausgew\x84hlt.", "Es sind mindestens zwei Linien ausgew\x84hlt.",
        "Es sind mindestens drei Linien ausgew\x84hlt."};
    auto index = [&](char ch) {
        // strchr also finds the terminating zero, which would give index 7, one past the tables;
        // the test on ch prevents that.
        const char* at = ch ? std::strchr(codes, ch) : nullptr;
        return at ? int(at - codes) : -1;
    };
    if (p != '?' && l != '?') {
        if (c == '|') line("Es sind Punkte und/oder Linien ausgew\x84hlt.");
        if (c == '&') line("Es sind genau ein Punkt und eine Linie ausgew\x84hlt.");
    } else if (p != '?' && index(p) >= 0) {
        line(points[index(p)]);
    } else if (l != '?' && index(l) >= 0) {
        line(lines[index(l)]);
    }
    if (mode == '0') line("Die Interaktion befindet sich im 3D-Modus");
    if (mode == '1') line("Die Interaktion befindet sich im Ebenenbearbeitungsmodus");
    if (layer == '0') line("Die Interaktion befindet sich in der Systemfolie");
    if (layer == '1') line("Die Interaktion befindet sich in einer Lastfallfolie");
    if (text.empty()) text = "keine";
    return text.c_str();
}

// ---- The sheets -----------------------------------------------------------------------------

int Edit_Shortcuts(void) {
    if (!Feature_Shortcuts()) return 0;
    const int W = 690, H = NPIXEL_Y - 80;
    int x0, y0;
    if (!Open_Sheet_At(shortcut_place, W, H, "Tastaturk\x81rzel", Code_Area, &x0, &y0,
                       NPIXEL_X - 400, NPIXEL_Y / 2))
        return 0;
    // The window's break button gets the same code as OK. There is no way to discard changes: they
    // act on the list at once, and the file is written when the loop ends.
    Set_Windows_Break_Button(Code_Ok);
    Add_Single_Button_to_PS(x0 + W / 2 - 15, y0 + H - 34, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 34, ax1 = x0 + W - 10, ay1 = y0 + H - 44;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    int scroll_to = -1;
    // A negative n means there is no view area. The sheet still opens and can be closed, and all
    // list handling is skipped.
    if (n >= 0) Fill_Shortcut_List(n, &scroll_to);
    Activate_Prop_Sheet();
    if (n >= 0) {
        Activate_View_Area(n);
        // Only on opening is the first entry without a key brought into view; the refills in the
        // loop update scroll_to without scrolling.
        if (scroll_to >= 0) Scroll_View_Area_To(n, 0, scroll_to, 10, scroll_to + 40);
    }
    for (;;) {
        const int code = Next_Sheet_Code(Code_Ok);
        if (code == Code_Ok) break;
        if (code != Code_Area || n < 0) continue;
        pressed = 0;
        if (!Run_View_Area(n)) continue;
        const int value = pressed;
        // The larger range must be tested before the smaller, since 2055 is also above 1000. A
        // value of 0, meaning no button was pressed, ends in the last branch and skips the refill.
        if (value == Code_New) {
            if (const Shortcut_Action* a = Choose_Shortcut_Action(x0)) Append_Shortcut(a);
        } else if (value > 2000) {
            Shortcut_Entry* e = Entry_Of_Action_Id(value - 2000);
            // Input_Shortcut_Key returns the old key when none was taken, so the assignment is
            // harmless then. The test on fixed protects the two built-in entries independently of
            // the buttons' state.
            if (e && !e->fixed) e->key = Input_Shortcut_Key(e);
        } else if (value > 1000) {
            Shortcut_Entry* e = Entry_Of_Action_Id(value - 1000);
            if (e && !e->fixed) Remove_Shortcut(e);
        } else {
            continue;
        }
        // Run after each command, even when the chooser was cancelled, because the items hold
        // pointers and positions from the previous state of the list.
        Fill_Shortcut_List(n, &scroll_to);
        Activate_View_Area(n);
    }
    Keep_Sheet_Place(shortcut_place, x0, y0, W, H);
    // The area is closed before key_pictures is cleared, as its drawn items point into that
    // vector.
    if (n >= 0) Close_View_Area(n);
    key_pictures.clear();
    Undefine_Prop_Sheet();
    Save_Shortcuts();
    return 1;
}

const Shortcut_Action* Choose_Shortcut_Action(int origin_x) {
    // These codes belong to this sheet alone; 3 means cancel here but the view area in
    // Edit_Shortcuts.
    constexpr int Code_Cancel = 3, Code_Choose = 2, Code_List = 4;
    const int W = 460, H = NPIXEL_Y - 270;
    int x0, y0;
    if (!Open_Sheet_At(chooser_place, W, H, "Aktionen", Code_List, &x0, &y0,
                       origin_x + 200 + W / 2, NPIXEL_Y / 2))
        return nullptr;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 34, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + W - 40, y0 + H - 34, Code_Choose, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 34, ax1 = x0 + W - 10, ay1 = y0 + H - 44;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_List));
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    // The selectable texts write their value into these locals through the addresses given to
    // them, so the view area has to be closed before the function returns.
    int chosen = 0, toggled = -1;
    const int black = Nearest_RGB_Color(0, 0, 0), used = Nearest_RGB_Color(159, 194, 159),
              band = Nearest_RGB_Color(237, 249, 191);
    // Rebuilds the whole content after each click, since opening a group shifts all rows below it
    // by 17 pixels per action.
    auto fill = [&] {
        Free_View_Area_Items(n);
        int y = 20;
        for (int g = 0; g < 6; ++g) {
            Add_Selectable_Text_to_View_Area(n, 10, y, group_names[g], 1, black, 0, 0, 100 + g,
                                             &toggled);
            y += 17;
            if (!group_open[g]) continue;
            for (const Shortcut_Action& a : actions) {
                if (a.group != g) continue;
                if (a.id == chosen) {
                    Add_Rectangle_to_View_Area(n, 20, y - 12, 430, y + 3, band);
                    Add_Line_to_View_Area(n, 20, y - 12, 430, y - 12, used);
                    Add_Line_to_View_Area(n, 20, y + 3, 430, y + 3, used);
                }
                // An action that already has an entry is shown in green as plain text without a
                // value, so it cannot be chosen a second time.
                if (Action_Is_Bound(&a))
                    Add_Text_to_View_Area(n, 30, y, a.name, 0, used, 0);
                else
                    Add_Selectable_Text_to_View_Area(n, 30, y, a.name, 0, black, 0, 0, a.id,
                                                     &chosen);
                y += 17;
            }
        }
    };
    if (n >= 0) fill();
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    // The mouse on cancel: a hasty click takes nothing.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The displacement is added to the laid-out position to reach the sheet where it stands. The
    // point lies 16 pixels right of and 15 below the corner given to the cancel button.
    msStCu(x0 + dx + 26, y0 + dy + H - 19);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Cancel || code == Code_Choose) break;
        if (code != Code_List || n < 0 || !Run_View_Area(n)) continue;
        // Group headings return 100 plus the group, so 103 opens or closes group 3.
        if (toggled >= 100) group_open[toggled - 100] = !group_open[toggled - 100];
        // Without the reset, the next click on an action would toggle the same group again.
        toggled = -1;
        fill();
        Activate_View_Area(n);
    }
    Keep_Sheet_Place(chooser_place, x0, y0, W, H);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    // Waits for the mouse button to be released, so that the click which closed this sheet does
    // not carry over to the one below. The second condition ends the wait when no more input can
    // come.
    while (M_LEFT && !plat::Input_Exhausted())
        Get_Mouse_Event();
    // Confirming without a selection looks up id 0, which no action has, and so gives null like
    // cancelling. A selection counts even if its group has been closed since.
    return code == Code_Choose ? Find_Shortcut_Action(chosen) : nullptr;
}

int Input_Shortcut_Key(const Shortcut_Entry* entry) {
    const int W = 370, H = 180;
    int x0, y0;
    if (!Open_Sheet_At(key_place, W, H, "Tastatureingabe", 0, &x0, &y0, NPIXEL_X / 2 - 100,
                       NPIXEL_Y / 2))
        return entry ? entry->key : 0;
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Drawn straight onto the sheet after it has been activated, hence the added displacement and
    // the flush that follows.
    pxDrawPartialTransparentDIB(Dlgkit_Picture("KeyTab.bmp").c_str(), 202, 0, 558, 189,
                                x0 + dx + 7, y0 + dy + 30, x0 + dx + 363, y0 + dy + 170, 201, -1,
                                255, 251, 240);
    pxFlsh();
    int key = entry ? entry->key : 0;
    for (;;) {
        if (plat::Input_Exhausted() && hitkey() == -1) break; // nobody there to press a key
        // Polls with a short sleep so that waiting for a key does not keep the processor busy.
        if (hitkey() == -1) {
            QRNSleep(5);
            continue;
        }
        // A key without a record of the key table is passed over.
        int modifiers = 0;
        const int vk = getExtendedKey(&modifiers);
        // Modifier keys pressed alone have no record and are passed over here. Escape does have
        // one (id 106), so it is taken as a binding and does not cancel the sheet.
        if (vk <= 0 || !Find_Key(vk)) continue;
        const int code = Key_Code(vk, modifiers);
        // The entry's own key is accepted first, because Key_Is_Bound would report it as taken.
        // Delete alone gives code 83, which a fixed entry holds, so the message appears and the
        // loop waits for another key.
        if ((entry && code == entry->key) || !Key_Is_Bound(code)) {
            key = code;
            break;
        }
        Init_Message();
        Fill_Message("Das Tastaturk\x81rzel ist bereits vergeben!"); // Tastaturkürzel
        Draw_Message();
    }
    Keep_Sheet_Place(key_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    return key;
}
