// The component's global options, their sheets and the presets of a new component.
#include "kwint/app/kwglobopt.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/btnkwint2/bridgesheet.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwselcmd.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwzst2.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/frame/kwframetable.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/modelling/kwfilechoice.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwposprint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Global_Options options;
Sheet_Place choice_place, sheet_place, new_place;

constexpr int Cad_Width = 259; // characters of the CAD file name

// ---- The sheet "globale Optionen" ----

constexpr int Sheet_W = 468, Sheet_H = 388;
enum {
    Code_Ok = 1,
    Code_Cancel = 2,
    Code_File_Search = 402,
    Code_Soil = 104,
    Code_Area = 200,
    Code_Zst2 = 501,
    Code_Tab = 10000 // + 1 .. 5
};

const char* const Tabs[5] = {"Rechenmodus", "Abst\x84nde", "Bereinigung", "CAD-Export",
                             "Iteration"}; // Abstände
const TextListEntry Soil_Models[2] = {{0, "elast. Halbraum"}, {0, "Bodenschichten"}};
const TextListEntry Cad_Systems[7] = {{0, "AICAD"}, {0, "AUTOCAD"}, {0, "BAU-CAD"}, {0, "DICAD"},
                                      {0, "DXF"},   {0, "ISB-CAD"}, {0, "ALLPLAN"}};
const char* const Cleanup_Labels[9] = {
    "doppelte Punktnummern bereinigen",
    "doppelte Liniennummern bereinigen",
    "doppelte Positionsnummern bereinigen",
    "geometrisch doppelte Punkte eliminieren",
    "doppelte Linien eliminieren",
    "im Linienbereich liegende Punkte verkn\x81pfen", // verknüpfen
    "Punkte an sich schneidenden Linien generieren",
    "Punkte an Positionen durchsto\xE1"
    "enden Linien erzeugen", // durchstoßenden
    "Linien an sich schneidenden Positionen erzeugen"};

// The working copy the sheet edits, with the values in the units it shows them.
struct Work {
    int mode = 1, method = 1, soil_model = 0;
    double ev = 0;
    int plane_index = 0; // list position of the bedding plane
    double cleanup = 0, edge_cm = 0, mesh = 0, new_planes = 0;
    std::vector<double> planes_cm;
    int switches[9] = {};
    int cad = 0, cad_system = 0;
    char cad_file[Cad_Width + 1] = {};
    int file_search = 0; // set to 402 by the CAD tab's file search
    double iterations = 0, displacement = 0, rotation = 0;
    // Activity of the fields.
    int nonlinear = 0, stiffness = 0, switch_active[9] = {};
    std::vector<std::string> plane_labels;
    std::vector<TextListEntry> plane_entries;
};

Work Working_Copy() {
    const Global_Options& g = options;
    Work w;
    w.mode = g.calculation_mode, w.method = g.bedding_method, w.soil_model = g.soil_model;
    w.ev = g.ev;
    const int planes = Count_Planes();
    w.plane_index = std::max(0, Get_Plane_Index(g.bedding_plane));
    w.cleanup = g.cleanup_snap, w.edge_cm = g.edge_length * 100, w.mesh = g.mesh_snap;
    w.new_planes = g.new_plane_snap;
    for (int i = 0; i < planes; ++i) {
        Model_Plane* p = Get_Plane_By_Index(i);
        w.planes_cm.push_back(Get_Plane_Snap_Distance(p) * 100);
        w.plane_labels.push_back(Get_Plane_Name(p));
    }
    for (const std::string& s : w.plane_labels)
        w.plane_entries.push_back({0, s.c_str()});
    std::copy(std::begin(g.cleanup_switches), std::end(g.cleanup_switches), w.switches);
    w.cad = g.cad_export, w.cad_system = g.cad_system;
    // The whole name, blank-padded: the field edits all its characters.
    std::string name(g.cad_file, strnlen(g.cad_file, Cad_Width));
    name.resize(Cad_Width, ' ');
    std::memcpy(w.cad_file, name.c_str(), Cad_Width + 1);
    w.iterations = g.max_iterations, w.displacement = g.displacement_criterion;
    w.rotation = g.rotation_criterion;
    return w;
}

void Store(const Work& w) {
    Global_Options& g = options;
    g.calculation_mode = w.mode, g.bedding_method = w.method, g.ev = w.ev;
    g.soil_model = w.soil_model;
    if (Count_Planes() > 0) g.bedding_plane = Get_Plane_By_Index(w.plane_index);
    g.cad_export = w.cad, g.cad_system = w.cad_system;
    std::memcpy(g.cad_file, w.cad_file, Cad_Width + 1);
    g.cleanup_snap = w.cleanup, g.edge_length = w.edge_cm / 100, g.mesh_snap = w.mesh;
    g.new_plane_snap = w.new_planes;
    for (size_t i = 0; i < w.planes_cm.size(); ++i)
        Set_Plane_Snap_Distance(Get_Plane_By_Index(int(i)), w.planes_cm[i] / 100);
    std::copy(std::begin(w.switches), std::end(w.switches), g.cleanup_switches);
    g.max_iterations = w.iterations, g.displacement_criterion = w.displacement;
    g.rotation_criterion = w.rotation;
}

void Update_Activity(Work& w) {
    w.nonlinear = w.mode == 2;
    w.stiffness = w.nonlinear && w.method == 2;
    for (int k = 0; k < 9; ++k)
        w.switch_active[k] = k < 4 || w.switches[k - 1] != 0;
}

int Colour(int r, int g, int b) {
    return Nearest_RGB_Color(r, g, b);
}

void Fill_Calculation_Mode(int n, Work& w) {
    const int black = Colour(0, 0, 0);
    Add_Text_to_View_Area(n, 10, 20, "Berechnung", 1, black, 0);
    Add_Alternativ_Text_to_View_Area(n, 26, 50, "linear", 0, black, 1, &w.mode, nullptr);
    Add_Alternativ_Text_to_View_Area(n, 26, 70, "nichtlinear", 0, black, 2, &w.mode, nullptr);
    Add_Line_to_View_Area(n, 112, 8, 112, 260, Colour(128, 128, 128));
    const int x = 124, small = 2; // the right column's texts in the narrow font

    Add_Text_to_View_Area(n, x, 20, "der Bettung", 1, black, 0);
    Add_Text_to_View_Area(n, x, 44, "Die Berechnung der elastischen Fl\x84"
                                    "chenbettung", // Flächenbettung
                          small, black, 0);
    Add_Text_to_View_Area(n, x, 60,
                          w.nonlinear ? "erfolgt nach dem" : "erfolgt nach dem Bettungszahlverfahren.",
                          small, black, 0);
    // The bedding fields: in linear mode they cannot be edited.
    Add_Alternativ_Text_to_View_Area(n, x + 10, 80, "Bettungsmodulverfahren", small, black, 1, &w.method,
                                     &w.nonlinear);
    Add_Alternativ_Text_to_View_Area(n, x + 10, 98, "Steifemodulverfahren", small, black, 2, &w.method,
                                     &w.nonlinear);
    Add_Text_to_View_Area(n, x + 24, 122, "Modell", small, black, 0);
    Add_Text_List_to_View_Area(n, x + 120, 122, Soil_Models, 0, 16, 2, &w.soil_model, &w.stiffness);
    Add_Text_to_View_Area(n, x + 24, 144, "in Bodenebene", small, black, 0);
    if (!w.plane_entries.empty())
        Add_Text_List_to_View_Area(n, x + 120, 144, w.plane_entries.data(), 0, 16,
                                   int(w.plane_entries.size()), &w.plane_index, &w.stiffness);
    if (w.soil_model == 1) {
        Add_Text_to_View_Area(n, x + 24, 170, "Beschreibung der Bodenschichten ...", small, black, 0);
    } else {
        Add_Text_to_View_Area(n, x + 24, 170, "mit Verformungsmodul", small, black, 0);
        Add_Float_to_View_Area(n, x + 24, 190, &w.ev, "%11.2f", 0, black, &w.stiffness);
        Add_Text_to_View_Area(n, x + 130, 190, "kN/m\xFD", 0, black, 0); // kN/m²
    }
    const char* const linear[3] = {"Die f\x81r die Nachweise relevanten Lastkombinationen",
                                   "werden aus den definierten Extremalbildungs-",
                                   "vorschriften und Lastkollektiven gebildet."};
    const char* const nonlinear[3] = {"Die f\x81r die Nachweise relevanten Lastkombinationen",
                                      "werden allein aus den definierten Lastkollektiven",
                                      "gebildet."};
    for (int k = 0; k < 3; ++k)
        Add_Text_to_View_Area(n, x, 220 + 16 * k, (w.nonlinear ? nonlinear : linear)[k], small,
                              black, 0);
}

// One numbered distance of the tab "Abstände" with its notes; answers the next row's y.
int Distance_Row(int n, int y, const char* number, const char* label, double* value,
                 std::initializer_list<const char*> notes) {
    const int black = Colour(0, 0, 0), grey = Colour(100, 100, 100);
    Add_Text_to_View_Area(n, 6, y, number, 0, black, 0);
    Add_Text_to_View_Area(n, 30, y, label, 0, black, 0);
    if (value) {
        Add_Float_to_View_Area(n, 310, y, value, "%6.2f", 0, black, nullptr);
        Add_Text_to_View_Area(n, 370, y, "[cm]", 0, black, 0);
    }
    y += 16;
    for (const char* note : notes) {
        Add_Text_to_View_Area(n, 30, y, note, 2, grey, 0);
        y += 13;
    }
    return y + 6;
}

void Fill_Distances(int n, Work& w) {
    int y = 20;
    y = Distance_Row(n, y, "(1)", "Fangabstand f\x81r Datenzustandsbereinigung", &w.cleanup,
                     {"Dieser Wert sollte deutlich kleiner sein als der systembedingt",
                      "kleinste Abstand zweier Fixpunkte!"});
    y = Distance_Row(n, y, "(2)", "globale Elementkantenl\x84nge", &w.edge_cm, // -länge
                     {"Dieser Wert beeinflusst die Dichte des FE-Netzes und somit",
                      "auch die Genauigkeit der Rechenergebnisse."});
    y = Distance_Row(n, y, "(3)", "Fangabstand des Netzgenerierers", &w.mesh,
                     {"Dieser Wert sollte etwas gr\x94\xE1"
                      "er als der gr\x94\xE1te unter (4)", // größer, größte
                      "aufgef\x81hrten Abst\x84nde, jedoch deutlich kleiner als die", // aufgeführten Abstände
                      "unter (2) angegebene Elementkantenl\x84nge sein."});
    y = Distance_Row(n, y, "(4)", "Fangabst\x84nde der Ebenen (< 2.0 cm)", nullptr, // Fangabstände
                     {"Wenn Sie die nachfolgenden Werte \x84ndern, kontrollieren Sie", // ändern
                      "bitte das Verhalten der Objekte in den zugeordneten Ebenen."});
    const int black = Colour(0, 0, 0);
    for (size_t i = 0; i < w.planes_cm.size(); ++i) {
        char label[96];
        std::snprintf(label, sizeof label, "Ebene %d: %s", int(i) + 1, w.plane_labels[i].c_str());
        Add_Text_to_View_Area(n, 40, y, label, 0, black, 0);
        Add_Float_to_View_Area(n, 310, y, &w.planes_cm[i], "%6.2f", 0, black, nullptr);
        Add_Text_to_View_Area(n, 370, y, "[cm]", 0, black, 0);
        y += 18;
    }
    if (Problem_Class() == Class_Faltwerk) {
        Add_Text_to_View_Area(n, 40, y, "weitere, noch zu erzeugende Ebenen", 0, black, 0);
        Add_Float_to_View_Area(n, 310, y, &w.new_planes, "%6.2f", 0, black, nullptr);
        Add_Text_to_View_Area(n, 370, y, "[cm]", 0, black, 0);
    }
}

void Fill_Cleanup(int n, Work& w) {
    const int black = Colour(0, 0, 0), red = Colour(210, 0, 0);
    int y = 20;
    Add_Text_to_View_Area(n, 6, y, "Funktionsauswahl f\x81r die automatische Datenzustandsbereinigung", 1,
                          black, 0);
    y += 20;
    for (const char* l : {"Die hier aktivierten Funktionen werden bei der automatischen",
                          "Datenzustandsbereinigung (vor der Erzeugung der Eingabedatei",
                          "zum Rechenlauf) durchlaufen. Sie dienen au\xE1"
                          "erdem als Vorein-", // außerdem
                          "stellung f\x81r die manuelle Datenzustandsbereinigung."}) {
        Add_Text_to_View_Area(n, 6, y, l, 2, black, 0);
        y += 14;
    }
    y += 6;
    Add_Text_to_View_Area(n, 6, y, "Warnung:", 1, red, 0);
    Add_Text_to_View_Area(n, 70, y, "Die Funktionen sichern die Systemkompatibilit\x84t zum Rechenlauf.",
                          2, red, 0); // -kompatibilität
    y += 14;
    Add_Text_to_View_Area(n, 70, y, "Ihre Deaktivierung ist nur in sehr seltenen F\x84llen begr\x81ndet.",
                          2, red, 0); // Fällen begründet
    y += 22;
    auto switches = [&](int from, int to) {
        for (int k = from; k <= to; ++k) {
            Add_Logical_Text_to_View_Area(n, 20, y, Cleanup_Labels[k - 1], 0, black, &w.switches[k - 1],
                                          &w.switch_active[k - 1]);
            y += 16;
        }
        y += 6;
    };
    Add_Text_to_View_Area(n, 6, y, "Standardfunktionen:", 2, black, 0);
    y += 16;
    switches(1, 3);
    Add_Text_to_View_Area(n, 6, y, "Die nachfolgenden Funktionen gelten nur f\x81r Fixobjekte. Hierbei wird",
                          2, black, 0);
    y += 14;
    Add_Text_to_View_Area(n, 6, y, "der unter Register \"Abst\x84nde\" definierte Fangabstand verwendet.", 2,
                          black, 0);
    y += 16;
    switches(4, 7);
    Add_Text_to_View_Area(n, 6, y, "Die nachfolgenden Operationen sind nur f\x81r Faltwerke relevant", 2,
                          black, 0);
    y += 16;
    switches(8, 9);
}

void Fill_Cad_Export(int n, Work& w) {
    const int black = Colour(0, 0, 0);
    Add_Logical_Text_to_View_Area(n, 20, 30, "CAD-Export", 0, black, &w.cad, nullptr);
    Add_Text_to_View_Area(n, 130, 30, "nach", 0, black, 0);
    Add_Text_List_to_View_Area(n, 170, 30, Cad_Systems, 0, 12, 7, &w.cad_system, &w.cad);
    Add_Text_to_View_Area(n, 20, 70, "Dateiname (inkl. Laufwerk und Pfad)", 0, black, 0);
    Add_Edit_Text_to_View_Area(n, 20, 92, w.cad_file, 0, black, &w.cad);
    Set_Last_Edit_Text_Width(n, 46);
    static const std::string folder = Dlgkit_Picture("expl_but.bmp");
    Add_Bitmap_Button_to_View_Area(n, 380, 66, 20, 18, folder.c_str(), 0,
                                   Colour(192, 192, 192), 0, "Datei\nsuchen", Code_File_Search,
                                   &w.file_search, &w.cad);
}

void Fill_Iteration(int n, Work& w) {
    const int black = Colour(0, 0, 0);
    Add_Text_to_View_Area(n, 10, 24, "nur bei nichtlinearer Berechnung relevant:", 1, black, 0);
    Add_Text_to_View_Area(n, 20, 52, "maximale Anzahl Iterationen", 0, black, 0);
    Add_Float_to_View_Area(n, 290, 52, &w.iterations, "%6.0f", 0, black, nullptr);
    Add_Text_to_View_Area(n, 20, 80, "Abbruchkriterium ...", 0, black, 0);
    Add_Text_to_View_Area(n, 40, 100, "... f\x81r Knotenverschiebungen", 0, black, 0);
    Add_Float_to_View_Area(n, 290, 100, &w.displacement, "%6.2f", 0, black, nullptr);
    Add_Text_to_View_Area(n, 350, 100, "\x89", 0, black, 0); // per mille
    Add_Text_to_View_Area(n, 40, 120, "... f\x81r Knotenverdrehungen", 0, black, 0);
    Add_Float_to_View_Area(n, 290, 120, &w.rotation, "%6.2f", 0, black, nullptr);
    Add_Text_to_View_Area(n, 350, 120, "\x89", 0, black, 0);
    Add_Line_to_View_Area(n, 10, 150, 420, 150, Colour(128, 128, 128));
    Add_Text_to_View_Area(n, 20, 176, "zus\x84tzliche Optionen f\x81r", 0, black, 0); // zusätzliche
    Add_Text_to_View_Area(n, 20, 192, "Berechnungen nach Zustand II", 0, black, 0);
}

struct Option_Sheet {
    int area = -1;
    int tab = 1;
    int soil_button = 0, zst2_button = 0;
    Work work;

    void Fill() {
        Update_Activity(work);
        if (area < 0) return;
        Free_View_Area_Items(area);
        switch (tab) {
        case 1:
            Fill_Calculation_Mode(area, work);
            break;
        case 2:
            Fill_Distances(area, work);
            break;
        case 3:
            Fill_Cleanup(area, work);
            break;
        case 4:
            Fill_Cad_Export(area, work);
            break;
        default:
            Fill_Iteration(area, work);
            break;
        }
        // The sheet's buttons of a tab: shown on it only.
        const bool soil = tab == 1 && work.soil_model == 1;
        Change_Activity_PS(soil_button, soil ? (work.stiffness ? 1 : -1) : -3);
        Change_Activity_PS(zst2_button, tab == 5 ? 1 : -3);
        Activate_View_Area(area);
    }
    // The rules of a tab after an event of its area: the plane snap distances within their
    // bounds, the chain of the clean-up switches.
    void Apply_Rules() {
        if (tab == 2)
            Clamp_Plane_Snaps(&work.new_planes, work.planes_cm.data(), int(work.planes_cm.size()));
        if (tab == 3) Chain_Cleanup_Switches(work.switches);
    }
};

// ---- The new component's presets ----

constexpr int New_W = 434, New_H = 342;

} // namespace

Global_Options& Globals() {
    return options;
}

int Chain_Cleanup_Switches(int switches[9]) {
    int changed = 0;
    for (int k = 4; k < 9; ++k)
        if (switches[k] && !switches[k - 1]) switches[k] = 0, changed = 1;
    return changed;
}

int Clamp_Plane_Snaps(double* new_planes, double* planes, int count) {
    int changed = 0;
    auto clamp = [&changed](double& v) {
        const double c = std::clamp(v, 0.01, 1.9);
        if (c != v) v = c, changed = 1;
    };
    if (new_planes) clamp(*new_planes);
    for (int i = 0; planes && i < count; ++i)
        clamp(planes[i]);
    return changed;
}

void Edit_Global_Option_Sheet(void) {
    if (Problem_Class() == Class_Ebener_Rahmen) {
        // The plane frame's calculation options are its class's own sheet, not built yet.
        return;
    }
    int x0, y0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, Sheet_H, "globale Optionen", 10005, &x0, &y0)) return;
    const int x1 = x0 + Sheet_W, y1 = y0 + Sheet_H;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + Sheet_W / 2 - 10, y1 - 30, "RECHENMODUS");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int reg = Add_Register_to_PS(x0 + 8, y0 + 30, x1 - 8, y1 - 40);
    const int tab_w = (Sheet_W - 16) / 5;
    for (int k = 0; k < 5; ++k)
        Add_Member_to_Register(reg, x0 + 8 + tab_w * k, x0 + 8 + tab_w * (k + 1) - 1, Code_Tab + k + 1,
                               Tabs[k]);
    Option_Sheet s;
    s.tab = std::clamp(options.last_register, 1, 5);
    Set_Selected_Register_Member(reg, s.tab);
    const int ax0 = x0 + 14, ay0 = y0 + 56, ax1 = x1 - 14 - 17, ay1 = y1 - 46;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1 + 17, ay1, 1, Code_Area));
    s.soil_button = Add_Single_Button_to_PS(ax0 + 400, ay0 + 158, Code_Soil, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    s.zst2_button = Add_Single_Button_to_PS(ax0 + 260, ay0 + 172, Code_Zst2, 1, 0, SYMBOLIC_MORE_RASTER, 0);

    s.work = Working_Copy();
    // Both sliders: the bold heading of the clean-up and its warning are wider than the page.
    s.area = Init_View_Area(ax0, ay0, ax1, ay1 - 17, 1, 1);
    Activate_Prop_Sheet();
    s.Fill();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code > Code_Tab && code <= Code_Tab + 5) {
            // The tab is remembered at once, also when the sheet is cancelled.
            s.tab = options.last_register = code - Code_Tab;
            s.Fill();
        } else if (code == Code_Area && s.area >= 0) {
            if (!Run_View_Area(s.area)) continue;
            // The CAD tab's file search (button 402): the chosen path into the name's field.
            if (s.work.file_search == Code_File_Search) {
                s.work.file_search = 0;
                if (const char* path = Open_Import_Text_File("alle Dateien (*.*)", 0))
                    std::snprintf(s.work.cad_file, sizeof s.work.cad_file, "%s", path);
            }
            s.Apply_Rules();
            s.Fill();
        } else if (code == Code_Soil) {
            Edit_Soil_Layers();
        } else if (code == Code_Zst2) {
            Edit_Zst2_Options();
        }
    }
    if (code == Code_Ok) Store(s.work);
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, Sheet_H);
    if (s.area >= 0) Close_View_Area(s.area);
    Undefine_Prop_Sheet();
}

void Edit_Global_Options(void) {
    const int cls = Problem_Class();
    struct Choice {
        int code;
        const char* tip;
        bool shown;
    };
    const Choice all[] = {
        {1, "allgemeine Rechen-\nlaufeigenschaften", cls >= Class_Faltwerk && cls <= Class_Ebener_Rahmen},
        {4, "System\ntabellarisch\nbearbeiten", cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale},
        {2, "Einstellungen der\nErgebnisdruckliste", true},
        {3, "Einstellungen zur\nPloterstellung", cls >= Class_Faltwerk && cls <= Class_Platte},
        {5, "br\x81" "ckenbauspezifische\nEinstellungen", Bridge_Application() != 0}, // brücken-
        {6, "benutzerdefinierte\nAnmerkungen", cls == Class_Ebener_Rahmen}};
    int width = 161;
    if (cls == Class_Rotationsschale) width -= 51;
    if (cls == Class_Ebener_Rahmen) width += 51;
    if (Bridge_Application()) width += 51;
    const int height = 82, x0 = 10, y0 = 36;
    int l = x0, t = y0, r = x0 + width, b = y0 + height;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, cls == Class_Rotationsschale ? "Optionen" : "globale Optionen",
                           99, 1))
        return;
    Set_ClickOutsideEvent_to_PS(99);
    Set_Windows_Break_Button(99);
    const PSButtonImage face{42, 42, 0, nullptr};
    std::vector<std::pair<int, int>> placed; // code, x
    int x = l + 6;
    for (const Choice& c : all) {
        if (!c.shown) continue;
        const int h = Add_Single_Button_to_PS(x, t + 26, c.code, 1, 0, &face, 0);
        Set_Comment_to_Button_PS(h, c.tip);
        placed.push_back({c.code, x});
        x += 51;
    }
    Activate_Prop_Sheet();
    // The icons of the buttons: 42 x 42 each in "globbuts.bmp", the one of code c at 42 (c - 1).
    const std::string icons = Dlgkit_Picture("globbuts.bmp");
    for (const auto& [code, bx] : placed) {
        (void)code;
        pxDrawTransparentDIB(icons.c_str(), bx + 2, t + 28, bx + 43, t + 69, 201, -1, 192, 192, 192);
    }
    msStCu(l + 20, t + 70);
    const int code = Next_Sheet_Code(99);
    Undefine_Prop_Sheet();
    switch (code) {
    case 1:
        if (cls == Class_Ebener_Rahmen)
            Edit_Frame_Calc_Options();
        else
            Edit_Global_Option_Sheet();
        break;
    case 4:
        Edit_Frame_System_Table();
        break;
    case 5:
        Edit_Bridge_Global_Options();
        break;
    case 6:
        Edit_Global_User_Text();
        break;
    case 2:
        Start_Print_List_Design_Tool();
        break;
    case 3:
        Start_Plot_Settings_Tool();
        break;
    default:
        break;
    }
}

void Apply_New_Component_Presets(int size, int material) {
    Global_Options& g = options;
    const bool small = size == 2;
    g.cleanup_snap = small ? 0.8 : 3.0;
    g.edge_length = small ? 0.1 : 0.8;
    g.mesh_snap = small ? 0.5 : 1.5;
    g.new_plane_snap = small ? 0.2 : 0.5;
    Display().d[Disp_Margin_Hor] = Display().d[Disp_Margin_Ver] = small ? 0.5 : 2.0;
    g.preferred_material = material - 1;
    g.size_preset = size;
}

void New_Component_Presets(void) {
    Global_Options& g = options;
    if (Count_Areas_Of_Kind(1) > 0) g.new_component_done = 1;
    if (g.new_component_done) return;
    g.new_component_done = 1;
    if (Bridge_Application()) {
        Apply_New_Component_Presets(1, 1);
        return;
    }
    int x0, y0;
    if (!Open_Sheet_At(new_place, New_W, New_H, "neues Bauteil", 1, &x0, &y0)) return;
    const int x1 = x0 + New_W, y1 = y0 + New_H;
    // " ok " on its own face, inactive until both choices are made.
    const SheetTextButton ok_button = Sheet_Text_Button(x1 - 60, y1 - 34, 1, " ok ", BLACK_CI, 44);
    const int ok = ok_button.handle;
    Change_Activity_PS(ok, -1);
    const int ax0 = x0 + 10, ay0 = y0 + 120, ax1 = x1 - 10, ay1 = y1 - 40;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 2));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    int size = 0, material = 0;
    if (area >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(area, 10, 24, "Das System ist", 1, black, 0);
        Add_Alternativ_Text_to_View_Area(area, 30, 46, "relativ gro\xE1", 0, black, 1, &size,
                                         nullptr); // groß
        Add_Alternativ_Text_to_View_Area(area, 30, 66, "relativ klein", 0, black, 2, &size, nullptr);
        Add_Text_to_View_Area(area, 220, 24, "bevorzugtes Material", 1, black, 0);
        Add_Alternativ_Text_to_View_Area(area, 240, 46, "Stahlbeton", 0, black, 1, &material, nullptr);
        Add_Alternativ_Text_to_View_Area(area, 240, 66, "Stahl", 0, black, 2, &material, nullptr);
        Add_Alternativ_Text_to_View_Area(area, 240, 86, "sonstige", 0, black, 3, &material, nullptr);
    }
    Draw_Funny_Text_to_PS(x0 + 120, y0 + 56, "Zur sinnvollen Vorbelegung", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 120, y0 + 74, "einiger globaler Einstellungen", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 120, y0 + 92, "geben Sie bitte an:", 0, 0);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("grossklein24.bmp").c_str(), x0 + 12, y0 + 30, x0 + 107,
                         y0 + 110, 201, -1, 192, 192, 192);
    Face_Text_Buttons(&ok_button, 1);
    if (area >= 0) Activate_View_Area(area);
    // OK only once both are chosen; there is no other way out. A headless run whose events have
    // ended leaves the start values.
    constexpr int Events_Ended = -1;
    for (;;) {
        const int code = Next_Sheet_Code(Events_Ended);
        if (code == Events_Ended) break;
        if (code == 1 && size && material) {
            Apply_New_Component_Presets(size, material);
            break;
        }
        if (code == 2 && area >= 0 && Run_View_Area(area))
            Change_Activity_PS(ok, size && material ? 1 : -1);
    }
    Keep_Sheet_Place(new_place, x0, y0, New_W, New_H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}
