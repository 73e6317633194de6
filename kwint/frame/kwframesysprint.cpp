#include "kwint/frame/kwframesysprint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframeimpdraw.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlineprint.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointprint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/memberdata/kwcited.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/annex/nadec0sheet.h"
#include "vemoextr/annex/nadec2report.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/usercomment.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwout.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Heading_Levels = 10;
Heading_Numbering headings;

int base_area = 500000;
double drawing_scale = 0.1;

// The length of the shortest line, 0 without lines.
double Shortest_Line(void) {
    double shortest = 0;
    bool any = false;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        const double length = Get_Line_Length(l);
        if (!any || length < shortest) shortest = length;
        any = true;
    }
    return shortest;
}

// A name of the load model without the blanks that pad it to its field.
std::string Trimmed(const char* name) {
    std::string t = name ? name : "";
    const size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
}

void Comment(FILE* f, const char* text) {
    if (text && *text) Write_User_Comment(f, text);
}

// The picture height of a graphic from its size choice.
int Graphic_Height(int choice) {
    return int(choice * 5.0 / 14.0 * base_area);
}

void Print_Loadcases(FILE* f) {
    Print_Load_Chapter(f, Print_Heading, base_area, true);
}

void Print_Imperfection_Layers(FILE* f) {
    const int count = Einw_Count(2);
    if (count <= 0) return;
    Print_Heading(f, "Beschreibung der Imperfektionen", 1);
    // The layers' graphic option and size stand in for those of the load cases.
    System_Oli_Props& o = Oli_Props();
    const System_Oli_Props kept = o;
    o.field[Frame_Opt_Loaded_Graphic] = o.field[Frame_Opt_Imperfection_Graphic];
    o.field[Frame_Opt_Loaded_Graphic_Size] = o.field[Frame_Opt_Imperfection_Graphic_Size];
    o.loaded_objects = Graphic_Height(o.field[Frame_Opt_Imperfection_Graphic_Size]) / 140000.0;
    Print_Imperfection_Layer(nullptr, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        const int id = Einw_Id_At(2, i);
        const int key = id + Imperfection_Key_Bit;
        char label[128] = "";
        int number = 0, type = 0;
        Einw_Imperfektion_Label(id, label, &number, &type);
        const auto* im = static_cast<const EditorImperfektion*>(Einw_Record_Of_Id(2, id));
        char text[200];
        std::snprintf(text, sizeof text, "Lastbilder in Imperfektionsfolie %d: %s", number,
                      Trimmed(im ? im->name : "").c_str());
        Print_Heading(f, text, 2);
        Clear_Line_Marks();
        Mark_Imperfection_Beams(key);
        Comment(f, Einw_Imperfektion_Text(id));
        if (type == 1) Print_Imperfection_Loads(f, key);
        Print_Imperfection_Layer(f, key, o.field[Frame_Opt_Imperfection_Table],
                                 o.field[Frame_Opt_Imperfection_Sketch]);
    }
    o = kept;
}

void Print_Verifications(FILE* f) {
    if (!Oli_Option(Frame_Opt_Verifications)) return;
    Print_Heading(f, "Nachweise", 1);
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "\xCE\x40%d.", Heading_Counter(1));
    Nchw_Set_Output_Chapter(1, prefix);
    Nchw_Set_Output_Options(Oli_Option(80), Oli_Option(81), Oli_Option(Oli_Zu_Bemessende_Staebe));
    Nchw_Set_Lkom_Print_Mode(Oli_Option(Oli_Lastkollektive_Kompakt));
    Einw_Transfer_Model(0);
    Fill_Beam_Selection_Lists();
    Nchw_Refresh_Tree();
    Nchw_Set_Object_Printer(Print_Verification_Objects_Hook);
    Nchw_Output_List(f);
}

void Print_Codes(FILE* f) {
    if (!Oli_Option(Frame_Opt_Codes) && !Oli_Option(Frame_Opt_Annex)) return;
    Print_Heading(f, "Vorschriften und Parameter des nationalen Anhangs", 1);
    if (Oli_Option(Frame_Opt_Codes)) Print_Cited_Standards(f);
    if (Oli_Option(Frame_Opt_Annex)) {
        const NadVerificationUses uses = Count_NAD_Verification_Uses();
        Print_NAD_Factor_Report(f, &uses);
        Print_NAD_Part_Reports(f, &uses);
    }
}

// ---- The option rows of the print-options sheet ----

enum Row_Kind { Heading_Row, Check_Row, Size_Row, Sketch_Row, Alternative_Row };
struct Option_Row {
    Row_Kind kind;
    int field;   // the field edited (0 for a heading)
    int depends; // the switch it is active under, 0 none
    const char* text;
    int classes; // 1 class 3, 2 class 4
};

constexpr int C3 = 1, C4 = 2, Both = 3;

const Option_Row option_rows[] = {
    {Heading_Row, 0, 0, "globale Angaben:", Both},
    {Check_Row, Frame_Opt_Info_Graphic, 0, "Grafik: Informationen zum Programmsystem", Both},
    {Check_Row, Frame_Opt_System_Graphic, 0, "Grafik: Knotennummern, Lagerangaben, Gelenke", C3},
    {Check_Row, Frame_Opt_System_Graphic, 0, "Grafik: Systemdarstellung", C4},
    {Size_Row, Frame_Opt_System_Graphic_Size, Frame_Opt_System_Graphic, nullptr, Both},
    {Check_Row, Frame_Opt_Node_Table, 0, "Tabelle: Knotenkoordinaten und Knotenlager", Both},
    {Check_Row, Frame_Opt_Member_Graphic, 0, "Grafik: Stabnummern und Stabh\x94hen", C3},
    {Size_Row, Frame_Opt_Member_Graphic_Size, Frame_Opt_Member_Graphic, nullptr, C3},
    {Check_Row, Frame_Opt_Member_Table, 0, "Tabelle: Stabverzeichnis", C3},
    {Check_Row, Frame_Opt_Concrete_Table, 0, "Tabelle: Betonst\x84" "be mit typisiertem Querschnitt", C3},
    {Check_Row, Frame_Opt_Concrete_Sketch, Frame_Opt_Concrete_Table, "inkl. Erl\x84uterungsskizze", C3},
    {Check_Row, Frame_Opt_Timber_Table, 0, "Tabelle: Holzst\x84" "be mit typisiertem Querschnitt", C3},
    {Check_Row, Frame_Opt_Timber_Sketch, Frame_Opt_Timber_Table, "inkl. Erl\x84uterungsskizze", C3},
    {Check_Row, Frame_Opt_Steel_Profile_Table, 0, "Tabelle: Stahlst\x84" "be mit normierten Profilen", C3},
    {Check_Row, Frame_Opt_Steel_Typified_Table, 0, "Tabelle: Stahlst\x84" "be mit typisiertem Querschnitt", C3},
    {Check_Row, Frame_Opt_Steel_Typified_Sketch, Frame_Opt_Steel_Typified_Table, "inkl. Erl\x84uterungsskizze", C3},
    {Check_Row, Frame_Opt_Imported_Table, 0, "Tabelle: St\x84" "be mit importierten Querschnitten", C3},
    {Check_Row, Frame_Opt_Imported_Description, Frame_Opt_Imported_Table, "Beschreibung der importierten Querschnitte", C3},
    {Check_Row, Frame_Opt_Elastic_Table, 0, "Tabelle: elastische Kennwerte der St\x84" "be", C3},
    {Check_Row, Frame_Opt_Design_Table, 0, "Tabelle: allgemeine Bemessungseigenschaften", C3},
    {Check_Row, Frame_Opt_Design_Sketch, Frame_Opt_Design_Table, "inkl. Erl\x84uterungsskizze", C3},
    {Check_Row, Frame_Opt_Member_Chains, 0, "Tabelle: Protokoll der Stabz\x81ge", C3},
    {Check_Row, Frame_Opt_Shell_Values, 0, "Tabellen: Rechenkennwerte der Positionen", C4},
    {Check_Row, Frame_Opt_Shell_Design, 0, "Tabellen: Bemessungsangaben der Positionen", C4},
    {Sketch_Row, Frame_Opt_Shell_Design_Sketch, Frame_Opt_Shell_Design, nullptr, C4},
    {Heading_Row, 0, 0, "Belastung", Both},
    {Check_Row, Frame_Opt_Tree, 0, "Baumstruktur: Einwirkungen und Lastf\x84lle", Both},
    {Heading_Row, 0, 1, "f\x81r jeden Lastfall:", Both},
    {Check_Row, Frame_Opt_Loaded_Graphic, 0, "Grafik: Darstellung der belasteten Objekte", Both},
    {Size_Row, Frame_Opt_Loaded_Graphic_Size, Frame_Opt_Loaded_Graphic, nullptr, Both},
    {Check_Row, Oli_Frame_Self_Weight_Table, 0, "Tabelle: Eigengewichtslasten", Both},
    {Check_Row, Oli_Frame_Temperature_Table, 0, "Tabelle: Temperaturlasten", Both},
    {Check_Row, Oli_Frame_Line_Load_Table, 0, "Tabelle: Streckenlasten", C3},
    {Check_Row, Oli_Frame_Line_Load_Table, 0, "Tabelle: Fl\x84" "chenlastenlasten", C4},
    {Sketch_Row, Oli_Frame_Line_Load_Sketch, Oli_Frame_Line_Load_Table, nullptr, Both},
    {Check_Row, Oli_Frame_Point_Load_Table, 0, "Tabelle: Stabeinzellasten", C3},
    {Check_Row, Frame_Opt_Node_Loads, 0, "Tabelle: Knotenlasten", C3},
    {Check_Row, Frame_Opt_Node_Loads, 0, "Tabelle: Ringlasten", C4},
    {Check_Row, Frame_Opt_Displacements, 0, "Tabelle: Auflagerzwangsverformungenen", Both},
    {Heading_Row, 0, 1, "f\x81r jede Imperfektionsfolie:", C3},
    {Check_Row, Frame_Opt_Imperfection_Graphic, 0, "Grafik: Darstellung der belasteten Objekte", C3},
    {Size_Row, Frame_Opt_Imperfection_Graphic_Size, Frame_Opt_Imperfection_Graphic, nullptr, C3},
    {Check_Row, Frame_Opt_Imperfection_Table, 0, "Tabelle: Imperfektionslasten", C3},
    {Sketch_Row, Frame_Opt_Imperfection_Sketch, Frame_Opt_Imperfection_Table, nullptr, C3},
    {Heading_Row, 0, 0, "Nachweise", Both},
    {Check_Row, Frame_Opt_Verifications, 0, "Protokoll der geforderten Nachweise", Both},
    {Heading_Row, 0, 0, "f\x81r jeden Nachweis:", Both},
    {Check_Row, 80, Frame_Opt_Verifications, "Tabelle: Nachweisoptionen (falls vorhanden)", Both},
    {Check_Row, 81, Frame_Opt_Verifications, "Tabelle: Lastkombinationen", Both},
    {Check_Row, Oli_Lastkollektive_Kompakt, Frame_Opt_Verifications, "Lastkollektive kompakt", Both},
    {Check_Row, Oli_Zu_Bemessende_Staebe, Frame_Opt_Verifications, "Tabelle: zu bemessende St\x84" "be", Both},
    {Heading_Row, 0, 0, "Anhang", Both},
    {Check_Row, Frame_Opt_Codes, 0, "Protokoll der Vorschriften", Both},
    {Check_Row, Frame_Opt_Annex, 0, "Parameter der nationalen Anh\x84nge", Both},
};

// Activity of the fields (a dependent field while its switch is on), and the size marks.
int active[Oli_Field_Count + 1] = {};
struct Size_Choice {
    int* value;
    const int* active;
};
Size_Choice size_choices[16];

// The seven marks of a size choice over the picture, the chosen one framed.
void Draw_Size_Choice(int left, int top, int, int, void* data) {
    const Size_Choice* c = static_cast<const Size_Choice*>(data);
    pxDrawTransparentDIB(Dlgkit_Picture("sc7lsize.bmp").c_str(), left, top, left + 132, top + 11,
                         201, -1, 192, 192, 192);
    const int k = *c->value - 1;
    if (k < 0 || k >= 7) return;
    pxFgc(*c->active ? Nearest_RGB_Color(210, 0, 0) : Nearest_RGB_Color(160, 160, 160));
    pxSLn(0);
    const int x = left + 19 * k;
    pxLine(x, top, x + 12, top);
    pxLine(x + 12, top, x + 12, top + 11);
    pxLine(x + 12, top + 11, x, top + 11);
    pxLine(x, top + 11, x, top);
}

} // namespace

void Fill_System_Print_Options(int area, int* fields) {
    if (!fields) return;
    const int cls = Problem_Class() == Class_Rotationsschale ? C4 : C3;
    for (const Option_Row& r : option_rows)
        if (r.field) active[r.field] = r.depends ? fields[r.depends] != 0 : 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int muted = Nearest_RGB_Color(32, 128, 128);
    const int size_colour = Nearest_RGB_Color(64, 128, 192);
    int y = 16, sizes = 0;
    for (const Option_Row& r : option_rows) {
        if (!(r.classes & cls)) continue;
        const int x = r.depends ? 50 : 30;
        const int colour = r.depends ? muted : black;
        switch (r.kind) {
        case Heading_Row:
            y += 4;
            Add_Text_to_View_Area(area, 10, y, r.text, 1, black, 0);
            if (r.depends) Add_Text_to_View_Area(area, 190, y, "(falls vorhanden)", 0, black, 0);
            y += 18;
            continue;
        case Check_Row:
            Add_Logical_Text_to_View_Area(area, x, y, r.text, 0, colour, &fields[r.field],
                                          &active[r.field]);
            break;
        case Size_Row: {
            Add_Text_to_View_Area(area, x, y, "Gr\x94\xE1" "e:", 0, size_colour, 0);
            if (sizes >= int(std::size(size_choices))) break;
            Size_Choice& c = size_choices[sizes++];
            c = {&fields[r.field], &active[r.field]};
            Add_Drawn_Item_to_View_Area(area, x + 50, y - 10, x + 50 + 19 * 7, y + 1, &c,
                                        Draw_Size_Choice);
            if (active[r.field])
                for (int k = 0; k < 7; ++k)
                    Add_Click_Area_to_View_Area(area, x + 50 + 19 * k, y - 10, x + 62 + 19 * k,
                                                y + 1, k + 1, &fields[r.field]);
            break;
        }
        case Sketch_Row: {
            Add_Text_to_View_Area(area, x, y, "inkl. Skizze:", 0, colour, 0);
            static const char* const modes[3] = {"immer", "einmal", "nie"};
            for (int k = 0; k < 3; ++k)
                Add_Alternativ_Text_to_View_Area(area, x + 110 + 60 * k, y, modes[k], 0, colour,
                                                 2 - k, &fields[r.field], &active[r.field]);
            break;
        }
        default:
            break;
        }
        y += 16;
    }
}

void Print_Frame_System(FILE* f) {
    if (!f) return;
    OLI_setBookmarkInt(f, 18, 1);
    OLI_setBookmarkInt(f, 14, 0);
    Print_Heading(f, nullptr, 0);
    Print_Heading(f, "Systembeschreibung", 1);
    Print_Heading(f, "Globale Informationen", 2);
    if (Oli_Option(Frame_Opt_Info_Graphic))
        std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 11.7 0\n"
                   "27 0.0 0.0 %FONT%\\SystemDUMA.OCM\n0\n",
                   f);
    // The program's header page; without a current object there is no program to name.
    const char* program = CurOb_Programname();
    if (program && *program) std::fprintf(f, "#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n\n", program);
    Print_Global_User_Text(f, 1);
    Print_Frame_Calc_Options(f);
    // The scale of the graphics from the points of the first plane, in its view.
    const int kept_view = Begin_Plane_Print(Plane_At_Index(0));
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    Get_Points_Extent(0, &x0, &x1, &y0, &y1, &z0, &z1);
    Calc_System_Graphic_Scale(x0, x1, y0, y1);
    if (Oli_Option(Frame_Opt_System_Graphic)) {
        Print_Heading(f, "Systemgrafik", 2);
        Print_System_Graphic(f, 1, x0, x1, y0, y1,
                             Graphic_Height(Oli_Option(Frame_Opt_System_Graphic_Size)),
                             drawing_scale);
    }
    if (Oli_Option(Frame_Opt_Node_Table)) {
        Print_Heading(f, "Knotenkoordinaten und Lagerangaben", 2);
        Print_Global_User_Text(f, 2);
        Print_Frame_Node_Springs(f);
    }
    std::fputs("#SETFLAGS\n17\n", f);
    Print_Heading(f, "Beschreibung der St\x84" "be", 2);
    if (Oli_Option(Frame_Opt_Member_Graphic))
        Print_System_Graphic(f, 2, x0, x1, y0, y1,
                             Graphic_Height(Oli_Option(Frame_Opt_Member_Graphic_Size)),
                             drawing_scale);
    Print_Frame_Beam_Tables(f);
    if (Oli_Option(Frame_Opt_Member_Chains)) Print_Position_Groups(f);
    Print_Loadcases(f);
    Print_Imperfection_Layers(f);
    Print_Verifications(f);
    Print_Codes(f);
    End_Plane_Print(kept_view);
}

int Heading_Counter(int level) {
    return level >= 1 && level <= Heading_Levels ? headings.counter[level] : 0;
}

void Number_Heading(Heading_Numbering& h, FILE* f, const char* text, int level) {
    if (level <= 0) {
        h = Heading_Numbering();
        return;
    }
    level = std::min(level, Heading_Levels);
    for (int k = level; k <= h.current_level; ++k) OLI_setBookmark(f, oli::kBookmarkClose, nullptr);
    h.current_level = level;
    ++h.counter[level];
    for (int k = level + 1; k <= Heading_Levels; ++k) h.counter[k] = 0;
    std::string heading = "\xCE\x40";
    for (int k = 1; k <= level; ++k) heading += std::to_string(h.counter[k]) + ".";
    heading += " ";
    heading += text ? text : "";
    h.last = heading;
    if (!f) return;
    OLI_reserveSpaceCM(f, 4);
    OLI_setYPositionCM(f, 1, 0.2f);
    OLI_setBookmark(f, oli::kBookmarkOpen, heading.c_str());
    if (level == 1) OLI_setPageHeaderString(f, heading.c_str());
    std::fprintf(f, "#SHOWPARA\n0x0\n5\n-1\n %s\n#END_OF_TEXT\n0x0\n-1\n", heading.c_str());
    OLI_setYPositionCM(f, 1, 0.4f);
}

void Close_Headings(Heading_Numbering& h, FILE* f) {
    for (int k = 1; k <= h.current_level; ++k) OLI_setBookmark(f, oli::kBookmarkClose, nullptr);
    h.current_level = 0;
}

void Print_Heading(FILE* f, const char* text, int level) {
    if (level > 0 && (level > Heading_Levels || !f)) return;
    Number_Heading(headings, f, text, level);
}

void Print_Load_Chapter(FILE* f, void (*heading)(FILE*, const char*, int), int area, bool comments) {
    heading(f, "Belastung", 1);
    if (Oli_Option(Frame_Opt_Tree)) Einw_Output_List(f);
    // The graphics of the loaded objects at the size of the list's graphics.
    System_Oli_Props& o = Oli_Props();
    const double kept = o.loaded_objects;
    o.loaded_objects = int(o.field[Frame_Opt_Loaded_Graphic_Size] * 5.0 / 14.0 * area) / 140000.0;
    Print_Beam_Load_Tables(nullptr, 0);
    const int count = Einw_Count(1);
    for (int i = 0; i < count; ++i) {
        const int id = Einw_Id_At(1, i);
        const auto* lc = static_cast<const EditorLastfall*>(Einw_Record_Of_Id(1, id));
        char text[200];
        std::snprintf(text, sizeof text, "Lastbilder in Lastfall %d: %s", Einw_Number_Of_Id(1, id),
                      Trimmed(lc ? lc->name : "").c_str());
        heading(f, text, 2);
        Clear_Point_Marks();
        Clear_Line_Marks();
        Mark_Loaded_Beams(id);
        Mark_Point_Load_Points(id);
        Mark_Displaced_Points(id);
        if (comments) Comment(f, Einw_Lastfall_Text(id));
        Print_Imperfection_Loads(f, id);
        Print_Beam_Load_Tables(f, id);
        Print_Point_Loads(f, id);
        Print_Support_Displacements(f, id);
    }
    o.loaded_objects = kept;
}

void Calc_System_Graphic_Scale(double x_min, double x_max, double y_min, double y_max) {
    const double width = x_max - x_min + 0.7, height = y_max - y_min + 0.7;
    const double q = height / width;
    const double r = q > 1 ? std::sqrt(q) : 1;
    const double shortest = Shortest_Line();
    if (!(shortest > 0)) {
        base_area = 500000;
        drawing_scale = 0.1;
        return;
    }
    double t = 1.7 / shortest;
    double w = std::fmax(width * t, 0.5);
    if (w > 17) w = 17, t = 17 / width;
    double h = std::fmax(height * t, 0.5);
    if (h > 23) {
        h = 23 / r;
        t = h / height;
        w = std::fmax(width * t, 0.5);
    }
    int B = int(w * h * 13960 * 0.125);
    if (B < 80000 / r) {
        t *= std::sqrt(80000 / (B * r));
        B = int(80000 / r);
    }
    base_area = B;
    drawing_scale = 0.1 / t;
}

int System_Graphic_Base_Area(void) {
    return base_area;
}

double System_Graphic_Scale(void) {
    return drawing_scale;
}
