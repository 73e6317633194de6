/*
 * Keeps ten user-defined steel grades in one table in memory, lets the user edit them in a sheet
 * and writes them to the model file, the calculation input and the print list. The code reaches
 * the table through Table(), which fills in the initial values on first use, so no start-up call
 * is needed. The sheet works on the grade selected by current through pointers into the table
 * itself; there is no working copy to discard. Indexes count from 0 in the code, while the sheet
 * and the calculation record number the grades from 1.
 */
#include "kwint/app/kwsteel.h"

#include <cstring>
#include <string>

#include "kwint/app/kwsheet.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

UserSteelGrade grades[Udef_Stguete_Count];
// False until Table() has run once. Before that the array holds zeros, not the initial grade, so
// new code should go through Table() and not read grades directly.
bool initialised = false;
int current = 0;
Sheet_Place place;

constexpr int Sheet_W = 396, Sheet_H = 280;
enum { Code_Area = 1, Code_Ok = 8, Code_Close = 9 };

// An inactive grade with 12 blanks as its name. Its six values are already positive, so a grade
// that is merely ticked as active fails Check_Udef_Stguten on the name alone.
UserSteelGrade Initial_Grade() {
    UserSteelGrade g{};
    g.activated = 0;
    std::memset(g.name, ' ', Udef_Stguete_Name_Length);
    g.name[Udef_Stguete_Name_Length] = 0;
    g.E = 210000, g.G = 81000, g.alphaT = 1.2, g.fyk0 = 235, g.fyk1 = 215, g.t0 = 40;
    return g;
}

UserSteelGrade* Table() {
    if (!initialised) {
        for (UserSteelGrade& g : grades) g = Initial_Grade();
        initialised = true;
    }
    return grades;
}

// The name as the table holds it: cut to 12 characters and padded with blanks.
void Set_Name(UserSteelGrade& g, const std::string& text) {
    Copy_Blank_Padded(text.c_str(), g.name, Udef_Stguete_Name_Length);
    g.name[Udef_Stguete_Name_Length] = 0;
}

// Zero characters count as blanks here, so a name field that is zeroed is as empty as a padded
// one.
bool Blank_Name(const UserSteelGrade& g) {
    for (int i = 0; i < Udef_Stguete_Name_Length; ++i)
        if (g.name[i] != ' ' && g.name[i] != 0) return false;
    return true;
}

int Active_Count() {
    int n = 0;
    for (int i = 0; i < Udef_Stguete_Count; ++i) n += Table()[i].activated ? 1 : 0;
    return n;
}

// The page of the sheet's view area for the current grade.
int chooser_index = 0;
// Binds the page to the fields of the current grade by address. The pointers do not follow a
// change of current, so the page has to be built again after each change, as Edit_Udef_Stguten
// does.
void Draw_Udef_Stguten_Page(int area) {
    Free_View_Area_Items(area);
    UserSteelGrade& g = Table()[current];
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int pale = Nearest_RGB_Color(155, 186, 217);
    // Three characters hold two digits and the terminator; the widest number is "10". A table of
    // 100 grades or more would need wider entries.
    static char numbers[Udef_Stguete_Count][3];
    static TextListEntry entries[Udef_Stguete_Count];
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        std::snprintf(numbers[i], sizeof numbers[i], "%2d", i + 1);
        entries[i] = {Table()[i].activated ? black : pale, numbers[i]};
    }
    // The chooser gets its own variable, so current still names the grade being left when the user
    // picks another one.
    chooser_index = current;
    Add_Text_to_View_Area(area, 78, 20, "lfd.Nr.", 0, black, 0);
    Add_Text_List_to_View_Area(area, 125, 20, entries, 0, 2, Udef_Stguete_Count, &chooser_index,
                               nullptr);
    Add_Logical_Text_to_View_Area(area, 250, 20, "aktiviert", 0, black, &g.activated, nullptr);
    Add_Line_to_View_Area(area, 5, 33, 360, 33, black);
    int* active = &g.activated;
    Add_Text_to_View_Area(area, 15, 60, "Bezeichnung", 0, black, 0);
    Add_Edit_Text_to_View_Area(area, 100, 60, g.name, 0, black, active);
    Set_Last_Edit_Text_Width(area, Udef_Stguete_Name_Length);
    const char* mm2 = "N/mm\xFD"; // N/mm²
    struct Row {
        int y;
        const char* label;
        double* value;
        const char* format;
        const char* unit;
    } rows[] = {
        {84, "E-Modul", &g.E, "%8.0f", mm2},
        {108, "G-Modul", &g.G, "%8.0f", mm2},
        {132, "\xE0T", &g.alphaT, "%8.2f", "10   /K"}, // αT
        {156, "fyk", &g.fyk0, "%8.0f", "N/mm\xFD   ...   f\x81r t \xF3                 mm"},
        {180, "fyk", &g.fyk1, "%8.0f", "N/mm\xFD   ...   sonst"},
    };
    // A further grade value needs a row here and also a place in the model file, the record, the
    // print table and the check.
    for (const Row& r : rows) {
        Add_Text_to_View_Area(area, 15, r.y, r.label, 0, black, 0);
        Add_Float_to_View_Area(area, 100, r.y, r.value, r.format, 0, black, active);
        Add_Text_to_View_Area(area, 180, r.y, r.unit, 0, black, 0);
    }
    // The exponent of the unit "10   /K", set 4 units above its row at 132. The t0 field below
    // likewise sits in the gap left in the unit text of the row at 156.
    Add_Text_to_View_Area(area, 193, 128, "-5", 0, black, 0);
    Add_Float_to_View_Area(area, 295, 156, &g.t0, "%3.0f", 0, black, active);
}

} // namespace

// An index outside the table yields the first grade, so the reference is valid for every argument.
UserSteelGrade& Udef_Stguete(int index) {
    if (index < 0 || index >= Udef_Stguete_Count) index = 0;
    return Table()[index];
}

// The grades are overwritten in place, so references handed out by Udef_Stguete stay valid and
// then show the initial values.
void Reset_Udef_Stguten(void) {
    for (int i = 0; i < Udef_Stguete_Count; ++i) Table()[i] = Initial_Grade();
    current = 0;
}

// Inactive grades are written too: the lines carry no number, and the reader assigns them to
// grades by their order.
void Write_Udef_Stguten(FILE* file) {
    std::fprintf(file, "\nUDEF_STGUETEN 1\n");
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        const UserSteelGrade& g = Table()[i];
        std::fprintf(file, "  %d \xAE%s\xAF %f %f %f %f %f %f\n", g.activated, g.name, g.E, g.G,
                     g.alphaT, g.fyk0, g.fyk1, g.t0);
    }
    std::fprintf(file, "\n");
}

int Read_Udef_Stguten(FILE* file) {
    if (!Find_Key_Line("UDEF_STGUETEN", file, nullptr)) return 0;
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        // The line is read into a copy and stored when it is complete. If the fourth line is
        // broken, grades 1 to 3 are new, the rest keep their former values, and the result is
        // still 1.
        UserSteelGrade g = Table()[i];
        std::string name;
        if (std::fscanf(file, "%d", &g.activated) != 1) break;
        if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks) < 0)
            break;
        if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &g.E, &g.G, &g.alphaT, &g.fyk0, &g.fyk1,
                        &g.t0) != 6)
            break;
        // A longer name than the field holds keeps its first 12 characters.
        Set_Name(g, name);
        g.activated = g.activated ? 1 : 0;
        Table()[i] = g;
    }
    return 1;
}

// Writes nothing at all when no grade is active. Otherwise the count must match the lines below
// it, which is why both rest on the same activated flag.
void Write_Userdef_Stguete_Record(FILE* file) {
    const int n = Active_Count();
    if (n == 0) return;
    std::fprintf(file, "\n#USERDEF_STGUETE\n %d\n", n);
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        const UserSteelGrade& g = Table()[i];
        if (!g.activated) continue;
        // The number is the place in the table, not a running count: with grades 2 and 5 active
        // the count is 2 and the lines carry 2 and 5. Here t0 stands between fyk0 and fyk1, unlike
        // in the model file.
        std::fprintf(file, " 1 6 1 %d %f %f %f %f %f %f \xAE%s\xAF\n", i + 1, g.E, g.G, g.alphaT,
                     g.fyk0, g.t0, g.fyk1, g.name);
    }
}

void Print_Udef_Stguten(FILE* file) {
    if (Active_Count() == 0) return;
    std::fprintf(file, "#SHOWTABLE\n 1 0 2\n Benutzerdefinierte Stahlg\x81ten\n \n"); // Stahlgüten
    // Für Blechdicken ≤ t0 gilt: fyk = fyk0, für größere Blechdicken gilt: fyk = fyk1
    std::fprintf(file, " F\x81r Blechdicken \xF3 t\xCE\\0\xCEr gilt: f\xCE\\yk\xCEr = f\xCE\\yk0\xCEr,"
                       " f\x81r gr\x94\xE1"
                       "ere Blechdicken gilt: f\xCE\\yk\xCEr = f\xCE\\yk1\xCEr\n");
    std::fprintf(file, " 1 1 -1 -1 3\n 12.5 41.5 55.0\n");
    std::fprintf(file, " Name           E-Modul  G-Modul     \xBA\xCE\\T\xCEr      f\xCE\\yk0\xCEr  "
                       "t\xCE\\0\xCEr      f\xCE\\yk1\xCEr\n");
    std::fprintf(file, "   -              N/mm\xCE/2\xCEr    N/mm\xCE/2\xCEr   10\xCE/-5\xCEr/K   "
                       "N/mm\xCE/2\xCEr  mm     N/mm\xCE/2\xCEr\n");
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        const UserSteelGrade& g = Table()[i];
        if (!g.activated) continue;
        std::fprintf(file, " %s  %8.0f %8.0f%8.2f%8.0f  %3.0f %8.0f\n", g.name, g.E, g.G, g.alphaT,
                     g.fyk0, g.t0, g.fyk1);
    }
    std::fprintf(file, "#END_OF_TEXT\n");
}

// Does not ask whether the grade is active. With the initial values nu is 210000 * 0.5 / 81000 -
// 1, about 0.296.
void Get_Udef_Stguete_Values(int index, double* E, double* nu, double* alphaT) {
    const UserSteelGrade& g = Udef_Stguete(index);
    *E = g.E;
    *nu = g.E * 0.5 / g.G - 1;
    *alphaT = g.alphaT;
}

const char* Get_Udef_Stguete_Name(int index) {
    if (index < 0 || index >= Udef_Stguete_Count || !Table()[index].activated) return "unbekannt";
    return Table()[index].name;
}

// Inactive grades keep a row, so the row number equals the table index and the choice needs no
// conversion. With no active grade the list has one row and the choice becomes 0.
void Format_Udef_Stguete_Name(int list, int* choice) {
    const int red = Nearest_RGB_Color(200, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    if (Active_Count() == 0) {
        Resize_Stringlist_of_PS(list, 1);
        Fill_Stringlist_of_PS(list, red, "<kein>");
    } else {
        Resize_Stringlist_of_PS(list, Udef_Stguete_Count);
        for (int i = 0; i < Udef_Stguete_Count; ++i) {
            const UserSteelGrade& g = Table()[i];
            if (g.activated)
                Fill_Stringlist_of_PS(list, black, g.name);
            else
                Fill_Stringlist_of_PS(list, red, "<leer>");
        }
    }
    *choice = First_Active_Udef_Stguete(*choice);
}

// Keeps an index that is already an active grade, else takes the lowest active one. The result 0
// can also mean that none is active.
int First_Active_Udef_Stguete(int index) {
    if (index >= 0 && index < Udef_Stguete_Count && Table()[index].activated) return index;
    for (int i = 0; i < Udef_Stguete_Count; ++i)
        if (Table()[i].activated) return i;
    return 0;
}

int Check_Udef_Stguten(void) {
    int errors = 0;
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        const UserSteelGrade& g = Table()[i];
        if (!g.activated) continue;
        if (Blank_Name(g)) ++errors;
        // The negated comparison also counts a NaN as an error, which v <= 0 would let through.
        for (double v : {g.E, g.G, g.alphaT, g.fyk0, g.fyk1, g.t0})
            if (!(v > 0)) ++errors;
    }
    if (errors == 0) return 1;
    Init_Message();
    // The literal is split because the b after the escape is a hexadecimal digit and would be read
    // as part of it.
    Fill_Message("Alle aktivierten Stahlg\x81ten m\x81ssen \x81" "ber");  // Stahlgüten müssen über
    Fill_Message("eine erkennbare Bezeichnung verf\x81gen.");         // verfügen
    Fill_Message("Au\xE1" "erdem m\x81ssen alle Zahlenwerte > 0 sein."); // Außerdem müssen
    Draw_Message();
    return 0;
}

void Edit_Udef_Stguten(void) {
    int x0, y0;
    if (!Open_Sheet_At(place, Sheet_W, Sheet_H, "Benutzerdefinierte Stahlg\x81ten", 10, &x0, &y0))
        return;
    const int x1 = x0 + Sheet_W, y1 = y0 + Sheet_H, centre = x0 + Sheet_W / 2;
    Set_Windows_Break_Button(Code_Close);
    Add_Help_to_PS(centre - 50, y1 - 28, "UDEF_STG");
    Add_Single_Button_to_PS(centre + 20, y1 - 28, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 8, ay0 = y0 + 37, ax1 = x1 - 8, ay1 = y1 - 42;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    if (area >= 0) Draw_Udef_Stguten_Page(area);
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    for (;;) {
        const int code = Next_Sheet_Code(Code_Close);
        if (code == Code_Area && area >= 0) {
            if (Run_View_Area(area)) {
                // Must come before current changes, since it pads the grade just edited. The name
                // is first copied into a temporary string, so source and target do not overlap.
                Set_Name(Table()[current], Table()[current].name); // a shortened name padded
                current = chooser_index;
                Draw_Udef_Stguten_Page(area);
                Activate_View_Area(area);
            }
            continue;
        }
        // The sheet has no cancel: OK and the window's close both leave only with valid grades
        // (a headless run whose events have ended leaves anyway, nobody is there to mend them).
        if (code != Code_Ok && code != Code_Close) continue;
        if (Check_Udef_Stguten()) break;
        if (code == Code_Close && plat::Input_Exhausted()) break;
    }
    Keep_Sheet_Place(place, x0, y0, Sheet_W, Sheet_H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}
