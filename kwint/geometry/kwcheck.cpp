#include "kwint/geometry/kwcheck.h"

#include <cstdio>
#include <string>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/classes/kwframeinput.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/frame/kwframesys.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointclean.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareacheck.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwposclean.h"
#include "kwint/positions/kwsoil.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwcheck.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwcheck.h"
#include "vemoextr/loads/nchwtypes.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Check_Steps = 13;

Data_Check_Record record;
std::vector<Data_Check_Line> run_warnings;
Sheet_Place check_place, warning_place;

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}
int Green() {
    return Nearest_RGB_Color(0, 120, 0);
}

// The status line of a group: its title, two blanks and the check mark, in green when the
// group found nothing; flushed either way.
void Status_Line(int area, int* y, const char* title, int found) {
    if (area < 0) return;
    if (found == 0) {
        char text[120];
        std::snprintf(text, sizeof text, "%s  %c", title, 6);
        Add_Text_to_View_Area(area, 10, *y, text, 0, Green(), 0);
        *y += 20;
    } else {
        *y += 5;
    }
    Activate_View_Area(area);
}

bool Soil_Check_Due() {
    const int cls = Problem_Class();
    const Global_Options& g = Globals();
    return (cls == Class_Faltwerk || cls == Class_Platte) && g.calculation_mode == 2 &&
           g.bedding_method == 2 && g.soil_model == 1;
}

// The preparation of the checks: the selection lists refilled, the frame checks offered anew.
void Prepare_Checks() {
    Sync_Tension_Spring_Extremisation();
    Fill_Position_Selection_Lists();
    Fill_Beam_Selection_Lists();
    Update_Frame_Check_Availability();
}

// The detail verification points (where control points take their place, those), then the
// control points: none of the bar's steps of its own.
int Check_Verification_Points(int area, int* y) {
    const int n = Control_Point_Edition() ? 0 : Check_Detail_Points(area, y);
    return n + Check_Control_Points(area, y);
}

bool Has_Position() {
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position) return true;
    return false;
}

void Keep_Record(int area) {
    record.lines.clear();
    const ViewAreaSlot* slot = View_Area_Used(area);
    for (const ViewAreaItem* it = slot ? slot->first : nullptr; it; it = it->next)
        if (it->kind == 1 && it->text) {
            // The font with its style bit (styles 1, 2, 3 are kept apart from the font).
            static const int style[4] = {0, 0x10000, 0x20000, 0x40000};
            const int font = it->font | style[it->x2 >= 0 && it->x2 <= 3 ? it->x2 : 0];
            record.lines.push_back({it->text, it->colour, font, it->y1});
        }
}

} // namespace

int Check_Internal_Links(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int n = Check_Line_End_Points(area, y) + Report_Corrupt_Boundary(area, y);
    Status_Line(area, y, "interne Datenverkn\x81pfung", n); // Datenverknüpfung
    return n;
}

int Check_External_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int n = Check_Point_Numbers(area, y) + Check_Line_Numbers(area, y) +
                  Check_Position_Numbers(area, y);
    Status_Line(area, y, "externe Objektnummern", n);
    return n;
}

int Check_Load_Images(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int n = Check_Point_Loads(area, y) + Check_Line_Loads(area, y) + Check_Area_Loads(area, y);
    Status_Line(area, y, "Lastbilder", n);
    return n;
}

const Data_Check_Record& Last_Data_Check(void) {
    return record;
}

void Check_Data_State(void) {
    constexpr int W = 560, H = 440;
    int x0 = 0, y0 = 0;
    record = Data_Check_Record();
    if (!Open_Sheet_At(check_place, W, H, "\x9A" "berpr\x81" "fung des Datenzustandes", 10, &x0, &y0))
        return; // Überprüfung
    const int ok = Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, -1, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Init_View_Area(x0 + 10, y0 + 36, x0 + W - 10, y0 + H - 60, 1, 1);
    Activate_Prop_Sheet();
    const int slot = Progress_Slot_Init(x0 + 10, y0 + H - 52, W - 20, 1);
    // The picture and the legend, then a separating line.
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture("checkpic.bmp").c_str(), 10, 10, 73, 73, 1);
    Add_Text_to_View_Area(area, 90, 20,
                          "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige Zust\x84nde hin)",
                          0x10000, Black(), 0); // unzulässige Zustände
    Add_Text_to_View_Area(area, 90, 36,
                          "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche Zust\x84nde hin)",
                          0, Black(), 0); // aussergewöhnliche
    Add_Text_to_View_Area(area, 90, 52,
                          "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der \x9A" "berpr\x81" "fungen)",
                          0, Green(), 0); // über, Überprüfungen
    Add_Text_to_View_Area(area, 90, 68,
                          "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben werden k\x94nnen)",
                          4098, Nearest_RGB_Color(30, 160, 180), 0); // Missstände, können
    Add_Line_to_View_Area(area, 10, 85, 530, 85, Black());
    Activate_View_Area(area);
    Prepare_Checks();
    int y = 105, total = 0, steps = 0;
    auto step = [&] {
        ++steps;
        Progress_Slot_Set(slot, double(steps) / Check_Steps);
    };
    const int cls = Problem_Class();
    total += Check_Internal_Links(area, &y), step();
    total += Check_External_Numbers(area, &y), step();
    total += Check_Point_Geometry(area, &y), step();
    total += Check_Line_Lengths(area, &y), step();
    if (cls == Class_Faltwerk || cls == Class_Scheibe || cls == Class_Platte) {
        total += Check_Area_Planes_And_Overlaps(area, &y), step();
        total += Check_Openings_Assignment(area, &y), step();
    } else if (cls == Class_Ebener_Rahmen) {
        total += Check_Frame_System(area, &y), step();
        step();
    } else {
        step(), step();
    }
    if (cls != Class_Rotationsschale) {
        total += Check_Beam_Materials(area, &y), step();
        total += Check_Line_Spring_Counterparts(area, &y);
        total += Check_Line_Support_Planes(area, &y), step(); // with its status line
    } else {
        step(), step();
    }
    total += Check_Beam_Design_Data(area, &y), step(); // the design data of the beams
    total += Check_Load_Images(area, &y), step();
    total += Einw_Check_Into(area, &y), step();  // actions and load cases
    total += Nchw_Check_All(area, &y), step();   // the design-check definitions
    total += Check_Verification_Points(area, &y), step();
    if (Soil_Check_Due()) total += Check_Soil_Layers(area, &y);
    // The verdict beside the text.
    record.verdict = total != 0 ? "check_ff.bmp" : "check_ok.bmp";
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture(record.verdict.c_str()).c_str(), 460, 105, 523,
                            168, 1);
    if (Has_Position()) {
        y += 15;
        Add_Text_to_View_Area(area, 10, y, "BILANZ", 0x10000, Black(), 0);
        y += 20;
        Print_Area_Element_Counts(area, &y);
        y += 10;
        Print_Spatial_Extent(area, &y);
    }
    if (Problem_Class() == Class_Ebener_Rahmen) {
        y += 15;
        Print_Load_Case_Resultants(area, &y);
    }
    Activate_View_Area(area);
    record.progress_steps = steps;
    record.findings = total;
    Keep_Record(area);
    Change_Activity_PS(ok, 1);
    while (Next_Sheet_Code(1) != 1) {
    }
    Progress_Slot_Close(slot);
    Keep_Sheet_Place(check_place, x0, y0, W, H);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    Update_All_Lines();
}

namespace {

// The warning sheet's size and the area of its messages (sheet pixels), with its slider.
constexpr int Warning_W = 350, Warning_H = 290;
constexpr int Messages_X0 = 8, Messages_Y0 = 204, Messages_X1 = Warning_W - 8,
              Messages_Y1 = Warning_H - 8, Slider_W = 16;

// The messages the silent checks wrote into the reserved area, without the status lines of the
// checks that found nothing (they end with the check mark): row by row, 16 pixels apart, each
// where it stood in its row, in its colour and font, a message wider than the area broken at
// its blanks into rows of its own; the messages kept for the record at their first rows.
void Keep_Warning_Messages(int area) {
    run_warnings.clear();
    const ViewAreaSlot* slot = View_Area_Used(area);
    struct Item {
        std::string text;
        int x, y, colour, font, style;
    };
    std::vector<Item> items;
    for (const ViewAreaItem* it = slot ? slot->first : nullptr; it; it = it->next) {
        if (it->kind != 1 || !it->text || !*it->text) continue;
        const std::string text = it->text;
        if (text.back() == 6) continue;
        static const int style[4] = {0, 0x10000, 0x20000, 0x40000};
        items.push_back({text, it->x1, it->y1, it->colour, it->font,
                         style[it->x2 >= 0 && it->x2 <= 3 ? it->x2 : 0]});
    }
    Free_View_Area_Items(area);
    int row = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& m = items[i];
        const bool shares_row = (i > 0 && items[i - 1].y == m.y) ||
                                (i + 1 < items.size() && items[i + 1].y == m.y);
        if (i == 0 || items[i - 1].y != m.y) ++row;
        std::vector<std::string> lines{m.text};
        if (!shares_row) {
            // The room right of the text up to the slider, less the area's margin.
            const int room = Messages_X1 - Messages_X0 - Slider_W - m.x - 12;
            Pop_RFont(m.font);
            lines = Nchw_Lines_Within(m.text, room);
            Push_RFont();
        }
        run_warnings.push_back({m.text, m.colour, m.font | m.style, 16 + 16 * row});
        for (size_t k = 0; k < lines.size(); ++k) {
            if (k > 0) ++row;
            Add_Text_to_View_Area(area, m.x, 16 + 16 * row, lines[k].c_str(), m.font | m.style,
                                  m.colour, 0);
        }
    }
}

// The sheet "Warnung" with the messages of the area reserved for them below its picture and
// buttons: 0 ignore and start the run, 1 look at the problems.
int Warning_Sheet(int area) {
    constexpr int W = Warning_W, H = Warning_H;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(warning_place, W, H, "Warnung", 0, &x0, &y0)) return 0;
    const SheetTextButton buttons[2] = {
        Sheet_Text_Button(x0 + 150, y0 + 58, 10, "Warnung ignorieren,\nRechenlauf starten", Black(),
                          180),
        Sheet_Text_Button(x0 + 150, y0 + 140, 11, "Fehler und Warnungen\n \x81" "berpr\x81" "fen",
                          Black(), 180)}; // überprüfen
    if (area >= 0)
        Create_Reserved_View_Area(area, x0 + Messages_X0, y0 + Messages_Y0, x0 + Messages_X1,
                                  y0 + Messages_Y1, 0, 1);
    Activate_Prop_Sheet();
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    pxRect(x0 + 3, y0 + 32, x0 + W - 4, y0 + 200);
    // The warning triangle in the picture's corner; the button bands of "Und jetzt?" below it
    // (from row 167) stay out of the box.
    pxDrawTransparentDIB(Dlgkit_Picture("Warnung.bmp").c_str(), x0 + 12, y0 + 38, x0 + 130,
                         y0 + 38 + 159, 201, -1, 192, 192, 192);
    Face_Text_Buttons(buttons, 2);
    if (area >= 0) Activate_View_Area(area);
    int answer = 0;
    for (;;) {
        const int code = Next_Sheet_Code(10);
        if (code == 10 || code == 11) {
            answer = code == 11 ? 1 : 0;
            break;
        }
    }
    Keep_Sheet_Place(warning_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    return answer;
}

} // namespace

const std::vector<Data_Check_Line>& Last_Run_Warnings(void) {
    return run_warnings;
}

int Show_Run_Warnings(void) {
    if (Problem_Class() != Class_Platte) return 0;
    run_warnings.clear();
    Prepare_Checks();
    // The checks write their messages into an area that no sheet shows yet; the sheet "Warnung"
    // names them.
    const int area = Reserve_View_Area();
    int y = 16;
    int total = Check_Internal_Links(area, &y) + Check_External_Numbers(area, &y) +
                Check_Point_Geometry(area, &y) + Check_Line_Lengths(area, &y) +
                Check_Area_Planes_And_Overlaps(area, &y) + Check_Openings_Assignment(area, &y) +
                Check_Beam_Design_Data(area, &y) + Check_Load_Images(area, &y) +
                Einw_Check_Into(area, &y) + Nchw_Check_All(area, &y) +
                Check_Verification_Points(area, &y);
    if (Soil_Check_Due()) total += Check_Soil_Layers(area, &y);
    int answer = 0;
    if (total != 0) {
        Keep_Warning_Messages(area);
        answer = Warning_Sheet(area);
    }
    if (area >= 0) Close_View_Area(area);
    return answer;
}

void Print_Spatial_Extent(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    double box[6];
    Calc_Points_Bounding_Box(box);
    if (view_area < 0) return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    constexpr int column[4] = {10, 90, 210, 330};
    Add_Text_to_View_Area(view_area, 10, *y, "R\x8e" "UMLICHE AUSDEHNUNG", 0x10000, black, 0); // RÄUMLICHE
    *y += 20;
    const char* const header[4] = {"Richtung", "Maximum", "Minimum", "Differenz"};
    for (int k = 0; k < 4; ++k)
        Add_Text_to_View_Area(view_area, column[k], *y, header[k], 0, black, 0);
    *y += 15;
    Add_Line_to_View_Area(view_area, column[0], *y, column[3] + 110, *y, black);
    *y += 5;
    const char* const axis[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        const double lo = box[2 * a], hi = box[2 * a + 1];
        const double value[3] = {hi, lo, hi - lo};
        Add_Text_to_View_Area(view_area, column[0], *y, axis[a], 0, black, 0);
        for (int k = 0; k < 3; ++k) {
            char text[40];
            std::snprintf(text, sizeof text, "%12.3f m", value[k]);
            Add_Text_to_View_Area(view_area, column[k + 1], *y, text, 0, black, 0);
        }
        *y += 15;
    }
}

void Print_Load_Case_Resultants(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int count = Einw_Count(1);
    if (view_area < 0 || count <= 0) return;
    const int black = Nearest_RGB_Color(0, 0, 0), green = Nearest_RGB_Color(0, 128, 0);
    constexpr int column[5] = {10, 50, 250, 300, 400};
    Add_Text_to_View_Area(view_area, 10, *y,
                          "R e s u l t i e r e n d e   d e r   L a s t f \x84 l l e", 0x10000,
                          green, 0);
    Add_Text_to_View_Area(view_area, 330, *y, "(n = Anzahl der Lastbilder)", 0, black, 0);
    *y += 20;
    const char* const header[5] = {"LF", "Lastfallbezeichnung", "n", "\xE4 Fx", "\xE4 Fz"};
    const char* const units[5] = {"[-]", "[-]", "[-]", "[kN]", "[kN]"};
    for (int k = 0; k < 5; ++k) Add_Text_to_View_Area(view_area, column[k], *y, header[k], 0, black, 0);
    *y += 15;
    for (int k = 0; k < 5; ++k) Add_Text_to_View_Area(view_area, column[k], *y, units[k], 0, black, 0);
    *y += 15;
    Add_Line_to_View_Area(view_area, column[0], *y, column[4] + 100, *y, black);
    *y += 5;
    for (int i = 0; i < count; ++i) {
        const int id = Einw_Id_At(1, i);
        const auto* lc = static_cast<const EditorLastfall*>(Einw_Record_Of_Id(1, id));
        double fx = 0, fz = 0;
        int n = Sum_Point_Loads_Of_Loadcase(id, &fx, &fz);
        n += Sum_Beam_Loads_Of_Loadcase(id, &fx, &fz);
        n += Count_Support_Displacements(id);
        std::string name = lc ? lc->name : "";
        const size_t end = name.find_last_not_of(' ');
        name = end == std::string::npos ? std::string() : name.substr(0, end + 1);
        char text[4][40];
        std::snprintf(text[0], sizeof text[0], "%d", Einw_Number_Of_Id(1, id));
        std::snprintf(text[1], sizeof text[1], "%d", n);
        std::snprintf(text[2], sizeof text[2], "%.2f", fx);
        std::snprintf(text[3], sizeof text[3], "%.2f", fz);
        Add_Text_to_View_Area(view_area, column[0], *y, text[0], 0, black, 0);
        Add_Text_to_View_Area(view_area, column[1], *y, name.c_str(), 0, black, 0);
        for (int k = 1; k < 4; ++k)
            Add_Text_to_View_Area(view_area, column[k + 1], *y, text[k], 0, black, 0);
        *y += 15;
    }
}
