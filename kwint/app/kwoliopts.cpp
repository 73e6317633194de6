// The options of the system print list.
#include "kwint/app/kwoliopts.h"

#include <string>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/classes/kwframeprint.h"
#include "kwint/modelling/kwdetail.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

enum Kind { None, Switch, Size7, Size4, Sketch };
// Classes in which the plate classes' sheet shows a field.
constexpr int F = 1, S = 2, P = 4, All = F | S | P;

struct Field {
    const char* label;
    Kind kind;
    int preset;
    int depends; // the switch the field is active under, 0 none
    int shown;
};

const char* const Erl = "inkl. Erl\x84uterungsskizze"; // Erläuterungsskizze
const char* const Skizze = "inkl. Skizze:";

// Fields 1 .. 87 in the order of the sheet.
const Field fields[Oli_Field_Count + 1] = {
    {nullptr, None, 0, 0, 0},
    {"Grafik: Informationen zum Programmsystem", Switch, 1, 0, All},
    {"Grafik: \x9A"
     "bersicht Gesamtsystem", // Übersicht
     Switch, 1, 0, All},
    {nullptr, Size7, 5, 2, All},
    {"mit Punktnummern", Switch, 0, 2, All},
    {"mit Liniennummern", Switch, 1, 2, All},
    {"Tabelle: Punkte und globale Punktkoordinaten", Switch, 1, 0, All},
    {"Tabelle: bezeichnete Punkte", Switch, 1, 0, All},
    {"Tabelle: Geraden", Switch, 1, 0, All},
    {"Tabelle: Kreisb\x94gen", Switch, 1, 0, All}, // Kreisbögen
    {Erl, Switch, 1, 9, All},
    {"Tabelle: bezeichnete Linien", Switch, 1, 0, All},
    {"Tabelle: Beschreibung der Ebenen", Switch, 1, 0, F},
    {Erl, Switch, 1, 12, F},
    {"Grafik: Orientierungsskizze", Switch, 1, 0, F},
    {nullptr, Size4, 2, 14, F},
    {"Grafik: Darstellung der Fl\x84"
     "chenposition", // Flächenposition
     Switch, 1, 0, All},
    {nullptr, Size7, 4, 16, All},
    {"mit Punktnummern", Switch, 1, 16, All},
    {"mit Liniennummern", Switch, 0, 16, All},
    {"Tabelle: bezeichnete Objekte", Switch, 1, 0, All},
    {"Tabelle: Punkte in Position", Switch, 1, 0, All},
    {"Tabelle: Fl\x84"
     "chendefinitionen (Randbeschreibung)",
     Switch, 1, 0, All},
    {"Tabelle: sonstige Linien in der Position", Switch, 1, 0, All},
    {"Tabelle: Kennwerte f\x81r die Berechnung", Switch, 1, 0, All}, // für
    {"Tabelle: Bemessungseigenschaften", Switch, 1, 0, All},
    {Skizze, Sketch, 1, 25, All},
    {"Grafik: Darstellung der St\x84"
     "be", // Stäbe
     Switch, 1, 0, All},
    {nullptr, Size7, 2, 27, All},
    {"mit Punktnummern", Switch, 0, 27, All},
    {"mit Liniennummern", Switch, 1, 27, All},
    {"Tabelle: bezeichnete Linien mit Stabattributen", Switch, 1, 0, All},
    {"Tabelle: Beschreibung der St\x84"
     "be",
     Switch, 1, 0, All},
    {Erl, Switch, 1, 32, All},
    {"Tabelle: Rechenwerte der St\x84"
     "be",
     Switch, 1, 0, All},
    {"Tabelle: Bemessungseigenschaften", Switch, 1, 0, All},
    {Erl, Switch, 1, 35, All},
    {"Tabelle: exzentrisch angeschlossene St\x84"
     "be",
     Switch, 1, 0, F},
    {"Tabelle: Stabendgelenke", Switch, 1, 0, F | P},
    {Erl, Switch, 1, 38, F | P},
    {"Grafik: Darstellung der Lagerung", Switch, 1, 0, All},
    {nullptr, Size7, 2, 40, All},
    {"mit Nummern der gelagerten Punkte", Switch, 1, 40, All},
    {"mit Nummern der gelagerten Linien", Switch, 1, 40, All},
    {"Tabelle: bezeichnete Objekte mit Lagerattributen", Switch, 1, 0, All},
    {"Tabelle: Beschreibung der Linienlager", Switch, 1, 0, All},
    {Erl, Switch, 1, 45, F},
    {"Tabelle: Beschreibung der Punktlager", Switch, 1, 0, All},
    {"Tabelle: Knotenkoordinatensysteme", Switch, 1, 0, All},
    {Erl, Switch, 1, 48, F},
    {"Tabelle: Scharniere und Schlitze", Switch, 1, 0, F | P},
    {"Protokoll der Fl\x84"
     "chenpositionsgruppen",
     Switch, 1, 0, All},
    {"Protokoll der Lagerb\x84nke", Switch, 1, 0, All}, // Lagerbänke
    {"Protokoll der Stabz\x81ge", Switch, 1, 0, All},   // Stabzüge
    {"Protokoll der Linienfederz\x81ge", Switch, 1, 0, All},
    {"Baumstruktur: Einwirkungen und Lastf\x84lle", Switch, 1, 0, All}, // Lastfälle
    {"Grafik: Darstellung der belasteten Objekte", Switch, 1, 0, All},
    {nullptr, Size7, 4, 56, All},
    {"mit Nummern der belasteten Punkte", Switch, 1, 56, All},
    {"mit Nummern der belasteten Linien", Switch, 1, 56, All},
    {"mit Darstellung der Punktlasten", Switch, 1, 56, All},
    {"mit Darstellung der Linienlasten", Switch, 1, 56, All},
    {"mit Darstellung der Fl\x84"
     "chenlasten",
     Switch, 1, 56, All},
    {"Tabelle: bezeichnete, belastete Objekte", Switch, 1, 0, All},
    {"Tabelle: Randbeschreibung der Lastfl\x84"
     "chen",
     Switch, 1, 0, All},
    {"Tabelle: Eigengewichtslasten", Switch, 1, 0, All},
    {"Tabelle: Temperaturlasten", Switch, 1, 0, All},
    {Skizze, Sketch, 1, 66, All},
    {"Tabelle: Fl\x84"
     "chenlasten",
     Switch, 1, 0, All},
    {Skizze, Sketch, 1, 68, F | S},
    {"Tabelle: Linienlasten (Typen: G, S und W)", Switch, 1, 0, All},
    {Skizze, Sketch, 1, 70, F | S},
    {"Tabelle: Linienlasten (Typ E)", Switch, 1, 0, F | S},
    {"Tabelle: Stabsonderlasten", Switch, 1, 0, All},
    {Skizze, Sketch, 1, 73, All},
    {"Tabelle: Punktlasten", Switch, 1, 0, All},
    {"Tabelle: Auflagerzwangsverformungen", Switch, 1, 0, All},
    {"Tabelle: Radlasten von Regelfahrzeugen", Switch, 1, 0, F | P},
    {Skizze, Sketch, 1, 77, F | P},
    {"Protokoll der geforderten Nachweise", Switch, 1, 0, All},
    {"Tabelle: Nachweisoptionen (falls vorhanden)", Switch, 1, 79, All},
    {"Tabelle: Lastkombinationen", Switch, 1, 79, All},
    {"Lastkollektive kompakt", Switch, 1, 79, All},
    {"Tabelle: zu bemessende Fl\x84"
     "chenpositionen",
     Switch, 1, 79, All},
    {"Tabelle: zu bemessende St\x84"
     "be",
     Switch, 1, 79, All},
    {"Protokoll der Vorschriften", Switch, 1, 0, All},
    {"Parameter der nationalen Anh\x84nge", Switch, 1, 0, All}, // Anhänge
    {nullptr, None, 1, 0, 0},
};

// The headings of the plate classes' list, each before its field.
struct Heading {
    int before;
    const char* text;
    int shown;
};
const Heading headings[] = {
    {1, "globale Angaben:", All},
    {14, "f\x81r alle Fl\x84"
         "chenpositionen:",
     F},
    {27, "St\x84"
         "be",
     All},
    {40, "Lagerung", All},
    {51, "Objektgruppierungen", All},
    {55, "Belastung", All},
    {56, "f\x81r jeden Lastfall:", All},
    {79, "Nachweise", All},
    {80, "f\x81r jeden Nachweis:", All},
    {85, "Anhang", All},
};

// The section's integers in the order written: field numbers, 0 for a continuation value. Each
// group after the first is read only while the continuation value read last is non-zero.
const int line_fields[5][21] = {
    {2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 20, 21, -1},
    {22, 23, 24, 32, 33, 34, 37, 45, 47, 48, 46, 49, 27, 29, 30, 28, 40, 42, 43, 41, -1},
    {55, 31, 44, 65, 66, 67, 68, 69, 70, 71, 72, 75, 76, 77, 78, 63, 64, 56, 57, 58, -1},
    {59, 60, 61, 0, 73, 74, 0, 25, 26, 35, 36, 79, 80, 81, 83, 84, 0, -1},
    {50, 87, 38, 39, 0, 51, 52, 53, 0, 62, 0, 1, 0, 82, 0, 86, 0, 85, 0, 54, 0},
};
// The integers read in any case: lines 1 to 3, fields 59 to 61 and their continuation value.
constexpr int Always_Read = 64;

System_Oli_Props props;
bool props_ready = false;

Sheet_Place place;
constexpr int Sheet_W = 366, Sheet_H = 380;
enum { Code_Area = 1, Code_Presets = 2, Code_Deselect = 3, Code_Detail = 7, Code_Ok = 8,
       Code_Cancel = 9 };

void Ensure() {
    if (props_ready) return;
    props_ready = true;
    Set_System_Oli_Presets();
}

bool Shown(int field, int cls) {
    return cls >= 0 && cls <= 2 && (fields[field].shown & (1 << cls));
}

// The sheet's list on the working copy: the rows of the plate classes, or the frame and shell
// classes' own list.
struct Sheet_List {
    int area = -1;
    System_Oli_Props* work = nullptr;
    int active[Oli_Field_Count + 1] = {};
};

struct Size_Mark {
    int* value;
    int count;
    const int* active;
};

// The size marks: the picture's marks, the chosen one framed; inactive ones grey.
void Draw_Size_Marks(int left, int top, int, int, void* data) {
    const Size_Mark* m = static_cast<const Size_Mark*>(data);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(std::max(v0, left), v1, std::min(v2, left + 14 * m->count - 1), v3);
    pxDrawTransparentDIB(Dlgkit_Picture("sc7lsize.bmp").c_str(), left, top, left + 97, top + 11,
                         201, -1, 192, 192, 192);
    pxView(v0, v1, v2, v3);
    const int k = *m->value - 1;
    if (k >= 0 && k < m->count) {
        pxFgc(*m->active ? Nearest_RGB_Color(210, 0, 0) : Nearest_RGB_Color(160, 160, 160));
        pxSLn(0);
        const int x = left + 14 * k;
        pxLine(x, top, x + 12, top);
        pxLine(x + 12, top, x + 12, top + 11);
        pxLine(x + 12, top + 11, x, top + 11);
        pxLine(x, top + 11, x, top);
    }
}

std::vector<Size_Mark> marks; // kept while the sheet's list lives

void Update_Activity(Sheet_List& list) {
    for (int f = 1; f <= Oli_Field_Count; ++f) {
        const int d = fields[f].depends;
        list.active[f] = d ? (list.work->field[d] != 0) : 1;
    }
}

void Fill_List(Sheet_List& list) {
    const int n = list.area;
    Free_View_Area_Items(n);
    marks.clear();
    marks.reserve(Oli_Field_Count);
    Update_Activity(list);
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) {
        Fill_System_Print_Options(n, list.work->field);
        return;
    }
    const int black = Nearest_RGB_Color(0, 0, 0);
    int y = 16;
    size_t h = 0;
    for (int f = 1; f <= Oli_Field_Count; ++f) {
        for (; h < std::size(headings) && headings[h].before == f; ++h) {
            if (!(headings[h].shown & (1 << cls))) continue;
            y += 4;
            Add_Text_to_View_Area(n, 10, y, headings[h].text, 1, black, 0);
            if (f == 56) Add_Text_to_View_Area(n, 150, y, "(falls vorhanden)", 0, black, 0);
            y += 18;
        }
        if (!Shown(f, cls) || fields[f].kind == None) continue;
        const Field& d = fields[f];
        const int x = d.depends ? 50 : 30;
        int* value = &list.work->field[f];
        int* active = &list.active[f];
        if (d.kind == Switch) {
            const char* label = d.label;
            if (f == 70 && cls == Class_Platte) label = "Tabelle: Linienlasten";
            Add_Logical_Text_to_View_Area(n, x, y, label, 0, black, value, active);
        } else if (d.kind == Size7 || d.kind == Size4) {
            Add_Text_to_View_Area(n, x, y, "Gr\x94\xE1"
                                           "e:", // Größe
                                  0, black, 0);
            const int count = d.kind == Size7 ? 7 : 4;
            marks.push_back({value, count, active});
            Add_Drawn_Item_to_View_Area(n, x + 50, y - 10, x + 50 + 14 * count, y + 1,
                                        &marks.back(), Draw_Size_Marks);
            if (*active)
                for (int k = 0; k < count; ++k)
                    Add_Click_Area_to_View_Area(n, x + 50 + 14 * k, y - 10, x + 62 + 14 * k, y + 1,
                                                k + 1, value);
        } else if (d.kind == Sketch) {
            Add_Text_to_View_Area(n, x, y, Skizze, 0, black, 0);
            static const char* const modes[3] = {"immer", "einmal", "nie"};
            for (int k = 0; k < 3; ++k)
                Add_Alternativ_Text_to_View_Area(n, x + 110 + 60 * k, y, modes[k], 0, black, 2 - k,
                                                 value, active);
        }
        y += 16;
    }
}

} // namespace

System_Oli_Props& Oli_Props(void) {
    Ensure();
    return props;
}

int Oli_Option(int field) {
    Ensure();
    return field >= 1 && field <= Oli_Field_Count ? props.field[field] : 0;
}

void Compute_Oli_Scale_Factors(System_Oli_Props* p) {
    p->overview = p->field[3] * 0.5;
    p->orientation = p->field[15] / 7.0;
    p->area_position = p->field[17] * 1.7 / 7.0;
    p->beams = p->field[28] * 0.5;
    p->supports = p->field[41] * 0.5;
    p->loaded_objects = p->field[57] * 0.5;
}

void Set_System_Oli_Presets(void) {
    props_ready = true;
    for (int f = 1; f <= Oli_Field_Count; ++f)
        props.field[f] = fields[f].preset;
    Compute_Oli_Scale_Factors(&props);
}

int Read_System_OLI_Props(FILE* file) {
    Ensure();
    if (!file || !Find_Key_Line("SYSTEM_OLIPROPS", file, nullptr)) return 0;
    int result = 0, count = 0, continuation = 1;
    for (const auto& line : line_fields)
        for (int f : line) {
            if (f < 0) break;
            if (count >= Always_Read && continuation == 0) break;
            int v = 0;
            result = std::fscanf(file, "%d", &v);
            if (result != 1) goto done;
            ++count;
            if (f == 0)
                continuation = v;
            else
                props.field[f] = v;
        }
done:
    Compute_Oli_Scale_Factors(&props);
    return result;
}

int Write_System_OLI_Props(FILE* file) {
    Ensure();
    if (!file) return 0;
    int ok = std::fputs("\nSYSTEM_OLIPROPS\n", file) >= 0;
    for (int l = 0; l < 5; ++l) {
        for (int k = 0; k < 21 && line_fields[l][k] >= 0; ++k) {
            const int f = line_fields[l][k];
            const bool last = l == 4 && k == 20;
            ok &= std::fprintf(file, " %d", f ? props.field[f] : last ? 0 : 1) >= 0;
        }
        ok &= std::fputc('\n', file) != EOF;
    }
    return ok ? 1 : 0;
}

void Deselect_All_Oli_Switches(System_Oli_Props* p, int problem_class) {
    for (int f = 1; f <= Oli_Field_Count; ++f)
        if (fields[f].kind == Switch && f != Oli_Linienfederzuege &&
            f != Oli_Lastkollektive_Kompakt && f != Oli_Vorschriften)
            p->field[f] = 0;
    if (problem_class == Class_Ebener_Rahmen) p->field[Oli_Punktlasten_Darstellung] = 1;
}

void Edit_System_OLI_Props(void) {
    Ensure();
    const int cls = Problem_Class();
    int x0, y0;
    if (!Open_Sheet_At(place, Sheet_W, Sheet_H, "Optionen zur Systemdruckliste", 10, &x0, &y0))
        return;
    const int x1 = x0 + Sheet_W, y1 = y0 + Sheet_H;
    Set_Windows_Break_Button(Code_Cancel);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 52, "Auswahl", 1, 0);
    const PSButtonImage small{16, 14, 0, nullptr};
    // Both labels beside their buttons in the face in which the second ends inside the sheet.
    const int label_font = Fitting_RFont(0, "Voreinstellung", Sheet_W - 240 - 25 - 4);
    Add_Aligned_Connected_Text_to_Button_of_PS(
        Add_Single_Button_to_PS(x0 + 100, y0 + 38, Code_Deselect, 1, 0, &small, 0),
        "alles abw\x84hlen", 25, 14, label_font); // abwählen
    Add_Aligned_Connected_Text_to_Button_of_PS(
        Add_Single_Button_to_PS(x0 + 240, y0 + 38, Code_Presets, 1, 0, &small, 0), "Voreinstellung",
        25, 14, label_font);
    const int bottom = cls == Class_Ebener_Rahmen ? 46 : 76;
    if (cls != Class_Ebener_Rahmen) {
        const PSButtonImage picture{28, 26, 0, nullptr};
        const int detail =
            Add_Single_Button_to_PS(x0 + 10, y1 - 68, Code_Detail, 1, 0, &picture, 0);
        Set_Comment_to_Button_PS(detail, "Detailnachweispunkte\ndefinieren");
        Add_Connected_Text_to_Button_of_PS(detail, "Detailnachweispunkte");
    }
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + Sheet_W / 2 - 10, y1 - 30, "#SYSTEM_OLIPROPS");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 69, ax1 = x1 - 30, ay1 = y1 - bottom;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    System_Oli_Props work = props;
    Sheet_List list;
    list.work = &work;
    list.area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    if (list.area >= 0) Fill_List(list);
    Activate_Prop_Sheet();
    if (cls != Class_Ebener_Rahmen) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxDrawTransparentDIB(Dlgkit_Picture("dtlnchwb.bmp").c_str(), x0 + dx + 12, y1 + dy - 66,
                             x0 + dx + 39, y1 + dy - 41, 201, -1, 192, 192, 192);
    }
    if (list.area >= 0) Activate_View_Area(list.area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == Code_Presets) {
            Set_System_Oli_Presets();
            work = props;
        } else if (code == Code_Deselect) {
            Deselect_All_Oli_Switches(&work, cls);
        } else if (code == Code_Detail) {
            Edit_Detail_Points();
            continue;
        } else if (code == Code_Area && list.area >= 0) {
            if (!Run_View_Area(list.area)) continue;
        } else {
            continue;
        }
        // The list anew: a switch decides over the activity of the fields under it.
        if (list.area >= 0) {
            Fill_List(list);
            Activate_View_Area(list.area);
        }
    }
    if (code == Code_Ok) {
        props = work;
        Compute_Oli_Scale_Factors(&props);
    }
    Keep_Sheet_Place(place, x0, y0, Sheet_W, Sheet_H);
    if (list.area >= 0) Close_View_Area(list.area);
    marks.clear();
    Undefine_Prop_Sheet();
}
