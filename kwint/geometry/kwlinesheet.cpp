#include "kwint/geometry/kwlinesheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/kwframedesign.h"
#include "kwint/frame/kwframeimpedit.h"
#include "kwint/frame/kwframemat.h"
#include "kwint/frame/kwframemember.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshelldiv.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwarcsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlloadsheet.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/memberdata/kwbeamsheet.h"
#include "kwint/memberdata/kwbeamview.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwscale.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int W = 340, H = 433;
constexpr int Code_End = 21, Code_Panel = 30;

Sheet_Place sheet_place, name_place, group_place;
Model_Line* deferred_line = nullptr;

bool Frame_Class() {
    const int cls = Problem_Class();
    return cls == 3 || cls == 4;
}

int Current_Load_Case() {
    return Chooser().load_image_key;
}

bool Imperfection_Current() {
    return (Current_Load_Case() & 0x1000000) != 0;
}

bool Point_Unlocked(const Model_Point* p) {
    return !p || Get_Point_Lock_Count(p) == 0;
}

struct Button_Row {
    int code;
    const char* tip;
};

// The rows of the classes 0 to 2 and of the frame classes: property buttons, modelling buttons.
const Button_Row plate_properties[] = {{1, "individuelle\nEigenschaften"},
                                       {2, "Generierungsoptionen"},
                                       {3, "Linienlagerangaben"},
                                       {9, "Gelenke + Scharniere"},
                                       {4, "Stabdefinitionen"},
                                       {5, "Bemessungsoptionen"},
                                       {6, "Liniengruppeneigenschaften"},
                                       {8, "Linie l\x94schen"}}; // l√∂schen
const Button_Row plate_modelling[] = {{11, "verschieben"}, {12, "drehen"},
                                      {13, "verl\x84ngern"}, {14, "vergr\x94\xE1" "ern"},
                                      {15, "spiegeln"},    {16, "Kreisbogen\ndefinieren"},
                                      {17, "unterteilen"}, {18, "l\x94sen"}};
const Button_Row frame_properties[] = {{101, "Nummer und Bezeichnung"},
                                       {102, "allgemeine Stabeigenschaften"},
                                       {103, "Material und Querschnitt"},
                                       {104, "Nachweis- und\nBemessungsoptionen"},
                                       {105, "Eigengewicht und Temperatur"},
                                       {106, "Linien- und Stabeinzellasten"},
                                       {107, "Stabzugeigenschaften"},
                                       {108, "lose Gruppe"},
                                       {109, "Stab l\x94schen"}};
const Button_Row frame_modelling[] = {{11, "verschieben"}, {12, "drehen"},
                                      {13, "verl\x84ngern"}, {14, "vergr\x94\xE1" "ern"},
                                      {15, "spiegeln"},    {19, "umdrehen"},
                                      {16, "Kreisbogen\ndefinieren"}, {17, "unterteilen"},
                                      {18, "l\x94sen"}};

const char* Tip(const Model_Line*, const Button_Row& b) {
    if (b.code == 2 && Current_Load_Case()) return "Belastung im\naktuellen Lastfall";
    if (b.code == 105 && Imperfection_Current()) return "Imperfektionseigenschaften";
    if (b.code == 106 && Imperfection_Current()) return "";
    return b.tip;
}

// Snapshot, editor, and the snapshot dropped when the editor changed nothing.
template <class F> bool Edit_With_Snapshot(const char* text, F editor) {
    Save_Current_Data_to_Undo(text);
    if (editor()) return true;
    Discard_Undo_State();
    return false;
}

// A property editor of the sheet; true when it changed the model.
bool Run_Property_Editor(Model_Line* l, int code) {
    switch (code) {
    case 1:
    case 101:
        return Edit_Line_Number_And_Name(l) != 0;
    case 2:
        if (Current_Load_Case())
            return Problem_Class() <= Class_Platte && Edit_Line_Load_Of_Line(l) != 0;
        return Edit_With_Snapshot("Generierungsoptionen einer Linien bearbeiten", [&] {
            if (!l->generation) l->generation = New_Line_Generation();
            return Edit_Line_Generation(l->generation) != 0;
        });
    case 3:
        return Edit_With_Snapshot("Lagerangaben einer Linien bearbeiten", [&] {
            int changed = 0;
            l->support = Edit_Line_Support(l, l->support, &changed);
            return changed != 0;
        });
    case 4: {
        // The beam of the plate classes; its design options follow the beam data.
        if (Problem_Class() > Class_Platte) return false;
        int result = 0;
        const bool changed = Edit_With_Snapshot("Stabeigenschaften einer Linien bearbeiten", [&] {
            int mask = 255;
            l->beam = Edit_Beam_Material(l, l->beam, &result, &mask);
            if (l->beam && !l->member_options) l->member_options = Make_Stab_BemeOps();
            if (!l->beam && l->member_options) {
                Free_Stab_BemeOps(l->member_options);
                l->member_options = nullptr;
            }
            return result != 0;
        });
        if (result == 2 && l->beam) return Run_Property_Editor(l, 5) || changed;
        return changed;
    }
    case 103: {
        // Material and section: the frame beam's or the shell segment's; result 2 goes on to the
        // design options.
        const int cls = Problem_Class();
        if ((cls != Class_Ebener_Rahmen || !l->section) && (cls != Class_Rotationsschale || !l->shell))
            return false;
        int result = 0;
        const bool changed = Edit_With_Snapshot("Material- und Querschnittseigenschaften bearbeiten", [&] {
            if (cls == Class_Ebener_Rahmen)
                Edit_Frame_Material_Section(l, l->section, &result);
            else
                l->shell = Edit_Shell_Material(l, l->shell, &result);
            return result != 0;
        });
        if (result == 2) Run_Property_Editor(l, 104);
        return changed;
    }
    case 104: {
        // The design options of a frame beam by its material, of a shell segment steel its
        // check options and concrete its surface design options; result 2 goes on to the
        // material.
        const int cls = Problem_Class();
        if ((cls != Class_Ebener_Rahmen || !l->section) && (cls != Class_Rotationsschale || !l->shell))
            return false;
        int result = 0;
        const bool changed = Edit_With_Snapshot("Bemessungseigenschaften eines Stabes bearbeiten", [&] {
            result = Edit_Line_Design_Options(l);
            return result != 0;
        });
        if (result == 2) Run_Property_Editor(l, 103);
        return changed;
    }
    case 5: {
        // The beam's design options in the plate classes; result 2 goes on to the beam data (a
        // line that is no beam yet asks for them first and changes nothing; a beam's options are
        // taken over with 2 as with 1 and keep their undo step).
        if (Problem_Class() > Class_Platte) return false;
        int result = 0;
        const bool beam = Is_Valid_Beam_Data(l->beam);
        const bool changed = Edit_With_Snapshot("Bemessungseigenschaften eines Stabes bearbeiten", [&] {
            result = Edit_Line_Design_Options(l);
            return result == 1 || (result == 2 && beam);
        });
        if (result == 2) return Run_Property_Editor(l, 4) || changed;
        return changed;
    }
    case 102: {
        // The member properties of a frame beam; the element division of a shell segment.
        const int cls = Problem_Class();
        if (cls == Class_Rotationsschale && l->shell)
            return Edit_With_Snapshot("Elementeinteilung einer Position bearbeiten", [&] {
                int result = 0;
                l->shell = Edit_Shell_Element_Division(l, l->shell, &result);
                return result != 0;
            });
        if (cls != Class_Ebener_Rahmen || !l->section) return false;
        return Edit_With_Snapshot("allgemeine Stabeigenschaften bearbeiten", [&] {
            int accepted = 0;
            Edit_Frame_Beam_Properties(l, l->section, &accepted);
            return accepted != 0;
        });
    }
    case 105:
        // The beam's self weight and temperature (each under its own undo step); on an
        // imperfection layer the beam's imperfection.
        if (Imperfection_Current())
            return Problem_Class() == Class_Ebener_Rahmen && Edit_Imperfections(l) != 0;
        return Edit_Beam_Load_Object(l, 1) != 0;
    case 106:
        if (!Imperfection_Current()) Edit_Beam_Load_Object(l, 2);
        return false;
    case 9:
        return Edit_With_Snapshot("Scharniereigenschaften einer Linien bearbeiten", [&] {
            int changed = 0;
            l->hinges = Edit_Hinges_And_Slots(l, l->hinges, &changed);
            return changed != 0;
        });
    default:
        return false;
    }
}

// The codes that close the sheet.
bool Closes(int code) {
    return code == 6 || code == 8 || code == 109 || (code >= 11 && code <= 19) || code == 107 ||
           code == 108;
}

void Ask_Deletion(int& code, const char* question) {
    Init_Message();
    Fill_Message(question);
    if (!Answer_is_Yes(0)) code = 0;
}

} // namespace

int Line_Sheet_Button_State(const Model_Line* l, int code) {
    if (!l) return -1;
    const int load_case = Current_Load_Case();
    const bool layer = l->layer == load_case;
    const bool unlocked = l->lock_count == 0;
    const bool area_free = l->use_count == 0;
    const bool both_free = Point_Unlocked(l->start) && Point_Unlocked(l->end);
    const bool one_free = Point_Unlocked(l->start) || Point_Unlocked(l->end);
    bool on = false;
    if (!Frame_Class()) {
        switch (code) {
        case 1:
        case 2: on = true; break;
        case 3:
        case 9:
        case 4:
        case 5: on = load_case == 0; break;
        case 6: on = l->lagerbank || l->stabzug || l->federzug; break;
        case 8: on = area_free; break;
        case 11:
        case 12:
        case 14: on = layer && unlocked && both_free; break;
        case 13: on = layer && unlocked && one_free; break;
        case 15: on = layer && unlocked && both_free && View_Mode() != 0; break;
        case 16: on = layer && unlocked && (View_Mode() == 2 || l->arc); break;
        case 17: on = layer; break;
        case 18: on = layer && area_free; break;
        default: break;
        }
    } else {
        switch (code) {
        case 101:
        case 102:
        case 103:
        case 104: on = true; break;
        case 105: on = load_case != 0; break;
        case 106: on = load_case != 0 && !Imperfection_Current(); break;
        case 107: on = l->stabzug != nullptr; break;
        case 108: on = l->loose_group != nullptr; break;
        case 109: on = area_free; break;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 17: on = true; break;
        case 19:
        case 18: on = l->stabzug == nullptr; break;
        default: break; // 16: never
        }
    }
    return on ? 1 : -1;
}

int Edit_Line_Number_And_Name(Model_Line* l) {
    if (!l) return 0;
    constexpr int NW = 213, NH = 156;
    enum { Cancel = 1, Ok = 2, Area = 5 };
    int x0, y0;
    if (!Open_Sheet_At(name_place, NW, NH, "Linieneigenschaften", 10, &x0, &y0)) return 0;
    const int cls = Problem_Class();
    const char* label = cls == 3 ? "Stabnummer" : cls == 4 ? "Positionsnummer" : "Liniennummer";
    double number = l->number;
    char name[21];
    std::snprintf(name, sizeof name, "%-20.20s", l->name);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 50, label, 0, 0);
    const int field = Add_Float_to_PS(x0 + 120, y0 + 36, 5, "%5.0f", 1, 0, &number);
    Add_SingleStep_to_Float(field, 1, 1, 1000);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int ax0 = x0 + 10, ay0 = y0 + 64, ax1 = x0 + NW - 10, ay1 = y0 + NH - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Area);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    static int always = 1;
    if (n >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(n, 2, 14, "Bezeichnung", 4098, black, 0);
        Add_Edit_Text_to_View_Area(n, 2, 36, name, 0, black, &always);
    }
    Set_Windows_Break_Button(Cancel);
    Add_Single_Button_to_PS(x0 + 10, y0 + NH - 32, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + NW / 2 - 10, y0 + NH - 32, "#INDIVLINE_ATRIBS");
    Add_Single_Button_to_PS(x0 + NW - 35, y0 + NH - 32, Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Cancel);
        if (code == Cancel) break;
        if (code == Ok) {
            if (!Name_Field_Refused(name, 20)) break;
            if (plat::Input_Exhausted()) {
                code = Cancel;
                break;
            }
            continue;
        }
        if (code == Area && n >= 0) Run_View_Area(n);
    }
    Keep_Sheet_Place(name_place, x0, y0, NW, NH);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    if (code != Ok) return 0;
    Save_Current_Data_to_Undo("Nummer und Bezeichnung einer Linien bearbeiten");
    l->number = int(number);
    std::snprintf(l->name, sizeof l->name, "%-20.20s", name);
    return 1;
}

void Draw_Line_Preview(int left, int top, int right, int bottom, void* line) {
    Draw_Line_Object(static_cast<const Model_Line*>(line), (left + right) / 2, (top + bottom) / 2, 50,
                     left, top, right, bottom);
}

// The panel of a frame beam or a shell position: number, name, end nodes and length (the
// distance of the end points, refreshed from the points), then the beam's properties or the
// shell parameters with the segment's material.
static void Show_Frame_Line_Base_Properties(int n, Model_Line* l) {
    const int cls = Problem_Class();
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    Add_Text_to_View_Area(n, 10, 16, "B A S I S E I G E N S C H A F T E N", 0, red, 0);
    Add_Line_to_View_Area(n, 10, 20, 250, 20, red);
    Add_Drawn_Item_to_View_Area(n, 180, 25, 280, 125, l, Draw_Line_Preview);
    int y = 40;
    static char number[16], name[24], start[16], end[16], length[32], area[32];
    auto row = [&](const char* label, const char* value) {
        Add_Text_to_View_Area(n, 10, y, label, 0, black, 0);
        Add_Text_to_View_Area(n, 110, y, value, 0, black, 0);
        y += 14;
    };
    std::snprintf(number, sizeof number, "%d", l->number);
    row(cls == Class_Rotationsschale ? "Positionsnr.:" : "Stabnummer:", number);
    bool blank = true;
    for (const char* c = l->name; *c; ++c)
        blank = blank && *c == ' ';
    std::snprintf(name, sizeof name, "%s", l->name);
    row("Bezeichnung:", blank ? "- keine -" : name);
    std::snprintf(start, sizeof start, "%d", l->start_number);
    std::snprintf(end, sizeof end, "%d", l->end_number);
    row("Anfangsknoten:", start);
    row("Endknoten:", end);
    Update_Line_End_Coords(l);
    const double dx = l->X2 - l->X1, dy = l->Y2 - l->Y1, dz = l->Z2 - l->Z1;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    std::snprintf(length, sizeof length, "%.3f m", len);
    row("L\x84nge:", length); // L‰nge
    y += 6;
    if (cls == Class_Ebener_Rahmen) {
        if (l->section) Show_Beam_Properties_Info(n, &y, l->section);
    } else {
        // The shell: the kind of the bearing system by the end coordinates (X is the radius),
        // the mid-surface area 2 pi r L with the mean radius.
        y += 25;
        Add_Text_to_View_Area(n, 10, y, "S C H A L E N P A R A M E T E R", 0, red, 0);
        Add_Line_to_View_Area(n, 10, y + 4, 250, y + 4, red);
        y += 24;
        const char* system = std::fabs(dz) < 0.001   ? "rotationssymm. Platte"
                             : std::fabs(dx) >= 0.001 ? "Kegelschale"
                                                      : "Zylinderschale";
        row("Tragsystem:", system);
        std::snprintf(area, sizeof area, "%.3f m\xFD", (l->X1 + l->X2) * 3.141592653589 * len); // m≤
        row("Mittelfl\x84" "che:", area); // Mittelfl‰che
        y += 6;
        if (l->shell) Show_Shell_Material_Info(n, &y, l->shell);
    }
    Activate_View_Area(n);
}

void Show_Line_Base_Properties(int n, Model_Line* l) {
    if (n < 0 || !l) return;
    Free_View_Area_Items(n);
    if (Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale) {
        Show_Frame_Line_Base_Properties(n, l);
        return;
    }
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    Add_Text_to_View_Area(n, 10, 16, "B A S I S E I G E N S C H A F T E N", 0, red, 0);
    Add_Line_to_View_Area(n, 10, 20, 250, 20, red);
    Add_Drawn_Item_to_View_Area(n, 180, 30, 280, 130, l, Draw_Line_Preview);
    int y = 40;
    char text[96];
    auto row = [&](const char* label, const char* value, int colour, int flags) {
        Add_Text_to_View_Area(n, 10, y, label, 0, black, 0);
        Add_Text_to_View_Area(n, 110, y, value, flags, colour, 0);
        y += 14;
    };
    std::snprintf(text, sizeof text, "%d", l->number);
    row("Liniennummer:", text, black, 0);
    bool blank = true;
    for (const char* c = l->name; *c; ++c)
        blank = blank && *c == ' ';
    static char name[24];
    std::snprintf(name, sizeof name, "%s", l->name);
    row("Bezeichnung:", blank ? "- keine -" : name, black, 0);
    static char start[16], end[16], length[32];
    std::snprintf(start, sizeof start, "%d", l->start_number);
    std::snprintf(end, sizeof end, "%d", l->end_number);
    row("Anfangspunkt:", start, black, 0);
    row("Endpunkt:", end, black, 0);
    row("Typ:", l->arc ? "Kreisbogen" : "Gerade", black, 0);
    double len = 0;
    if (l->arc) {
        len = Get_Arc_Length(l, l->arc);
    } else {
        if (View_Mode() != 0) Update_Line_End_Coords(l);
        len = std::sqrt((l->X2 - l->X1) * (l->X2 - l->X1) + (l->Y2 - l->Y1) * (l->Y2 - l->Y1) +
                        (l->Z2 - l->Z1) * (l->Z2 - l->Z1));
    }
    std::snprintf(length, sizeof length, "%.3f m", len);
    row("L\x84nge:", length, black, 0); // L√§nge
    const bool load_case = Current_Load_Case() != 0;
    row("Zuordnung:", l->layer ? "Lastfallfolie" : "Systemfolie", load_case ? red : black,
        load_case ? 0x10000 : 0);
    std::vector<int> planes(size_t(Count_Planes()) + 1);
    const int found = Find_Plane_Of_Line(l, planes.data());
    for (int k = 0; k < found; ++k)
        row(k == 0 ? "Ebenen:" : "", Get_Plane_Name_At(planes[size_t(k)]), black, 0);
    y += 6;
    Draw_Line_Mesh_Density(n, &y, l->generation);
    Print_Line_Support_Record(n, &y, l->support);
    const int cls = Problem_Class();
    if (cls == Class_Faltwerk || cls == Class_Scheibe || cls == Class_Platte)
        Draw_Line_Beam_Properties(n, &y, Is_Valid_Beam_Data(l->beam) ? l->beam : nullptr);
    Activate_View_Area(n);
}

int Choose_Line_Group_Kind(Model_Line* l, int x, int y) {
    if (!l) return 0;
    constexpr int GW = 179, GH = 83;
    int x0, y0;
    group_place = Sheet_Place();
    if (!Open_Sheet_At(group_place, GW, GH, "Liniengruppen", 10, &x0, &y0, x, y)) return 0;
    static const PSButtonImage face{28, 24, 0, nullptr};
    static const char* const tips[4] = {"Lagerbankeigenschaften", "Stabzugeigenschaften",
                                        "Linienfederzugeigenschaften", "abbrechen"};
    const bool has[3] = {l->lagerbank != nullptr, l->stabzug != nullptr, l->federzug != nullptr};
    Picture_Face faces[4];
    for (int k = 0; k < 4; ++k) {
        const int on = k < 3 ? (has[k] ? 1 : -1) : 1;
        const int b = Add_Single_Button_to_PS(x0 + 10 + 40 * k, y0 + 36, k + 1, on, 0, &face, 0);
        Set_Comment_to_Button_PS(b, tips[k]);
        faces[k] = {b, x0 + 10 + 40 * k, y0 + 36, k, on};
    }
    Set_Windows_Break_Button(4);
    Activate_Prop_Sheet();
    Faces_From_Picture("lingroupbuts.bmp", 40, 28, 24, faces, 4);
    const int code = Next_Sheet_Code(4);
    Undefine_Prop_Sheet();
    return code >= 1 && code <= 3 ? code : 0;
}

Model_Line* Deferred_Arc_Line(void) {
    return deferred_line;
}

void Run_Deferred_Arc_Definition(void) {
    Model_Line* l = deferred_line;
    deferred_line = nullptr;
    if (!l) return;
    bool listed = false;
    for (Model_Line* m = First_Line(); m; m = m->next)
        listed = listed || m == l;
    if (!listed) return;
    Clear_Line_Modelling_Marks();
    Mark_Line_For_Modelling(l);
    l->arc = Edit_Arc_Definition(l, l->arc);
    Update_Line_End_Coords(l);
}

void Run_Line_Sheet_Code(Model_Line* l, int code) {
    if (!l) return;
    switch (code) {
    case 8:
    case 109:
        Save_Current_Data_to_Undo("Linie l\x94schen");
        Delete_Line(l);
        return;
    case 11:
    case 12:
    case 14:
    case 15: {
        Clear_Line_Modelling_Marks();
        Mark_Line_For_Modelling(l);
        const int lines = l->modelling ? 1 : 0, points = lines ? 2 : 0;
        if (code == 11) Move_Modelling_Objects("Linie verschieben", 1, 255, points, lines);
        if (code == 12) Rotate_Modelling_Objects("Linie drehen", 1, 255, points, lines);
        if (code == 14) Resize_Modelling_Objects("Linie skalieren", 1, 255, points, lines);
        if (code == 15) Mirror_Modelling_Objects("Linie spiegeln", 1, 255, points, lines);
        return;
    }
    case 13:
        Change_Line_Length(l);
        return;
    case 17:
        Split_Line(l);
        return;
    case 107:
        Select_Group_Members(l->stabzug);
        return;
    case 108:
        Select_Group_Members(l->loose_group);
        return;
    case 18:
        Disconnect_Line_From_Point(l);
        return;
    case 19:
        Save_Current_Data_to_Undo("Linie umdrehen");
        Reverse_Line(l);
        return;
    case 16:
        if (View_Mode() == 0 && l->arc && Ask_Switch_To_Arc_Plane(l->arc)) {
            // The arc is edited in its plane: plane editing starts and runs the sheet first.
            deferred_line = l;
            Plane_Store().deferred = Run_Deferred_Arc_Definition;
            Switch_To_Arc_Plane(l->arc);
            return;
        }
        Clear_Line_Modelling_Marks();
        Mark_Line_For_Modelling(l);
        l->arc = Edit_Arc_Definition(l, l->arc);
        Update_Line_End_Coords(l);
        return;
    default:
        return;
    }
}

namespace {

// The buttons' faces from the bar picture of the class and layer: one cell per button code.
void Show_Line_Button_Faces(const std::vector<int>& handles, const std::vector<int>& codes,
                            const std::vector<std::pair<int, int>>& places, const Model_Line* l) {
    static const int cells[] = {1,  2,  3,  9,  4,  5,   6,   8,   11,  12,  13,  14,  15,
                                16, 17, 18, 19, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    const char* picture = "ilinbuts.bmp";
    if (!Frame_Class() && Current_Load_Case()) picture = "ilinbutl.bmp";
    if (Frame_Class() && Imperfection_Current()) picture = "ilinbuti.bmp";
    std::vector<Picture_Face> faces;
    for (size_t k = 0; k < handles.size(); ++k) {
        const int* at = std::find(std::begin(cells), std::end(cells), codes[k]);
        if (at == std::end(cells)) continue;
        faces.push_back({handles[k], places[k].first, places[k].second, int(at - cells),
                         Line_Sheet_Button_State(l, codes[k])});
    }
    Faces_From_Picture(picture, 38, 30, 30, faces.data(), int(faces.size()));
}

} // namespace

void Edit_Individual_Line(Model_Line* l) {
    if (!l) return;
    char message[64];
    std::snprintf(message, sizeof message, "individuelle Bearbeitung: Linie %d", l->number);
    Show_Message_Line(message);
    int x0, y0;
    if (!Open_Sheet_At(sheet_place, W, H, "Individuelle Linienbearbeitung", 40, &x0, &y0)) return;
    const bool frame = Frame_Class();
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 46, "E I G E N S C H A F T E N", 0, 0);
    Draw_Funny_Area_to_PS(3, x0 + 6, y0 + 97, x0 + W - 6, y0 + 98, 0);
    Draw_Funny_Area_to_PS(3, x0 + 6, y0 + 337, x0 + W - 6, y0 + 338, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 352, "M O D E L L I E R E N", 0, 0);
    static const PSButtonImage face{30, 30, 0, nullptr};
    std::vector<int> handles;
    std::vector<int> codes;
    std::vector<std::pair<int, int>> places;
    auto add_row = [&](const Button_Row* rows, int count, int y) {
        for (int k = 0; k < count; ++k) {
            const int x = x0 + 12 + 38 * (k % 8), by = y + 38 * (k / 8) - (count > 8 ? 12 : 0);
            const int b = Add_Single_Button_to_PS(x, by, rows[k].code,
                                                  Line_Sheet_Button_State(l, rows[k].code), 0, &face, 0);
            Set_Comment_to_Button_PS(b, Tip(l, rows[k]));
            handles.push_back(b);
            codes.push_back(rows[k].code);
            places.push_back({x, by});
        }
    };
    if (frame) {
        add_row(frame_properties, 9, y0 + 55);
        add_row(frame_modelling, 9, y0 + 361);
    } else {
        add_row(plate_properties, 8, y0 + 55);
        add_row(plate_modelling, 8, y0 + 361);
    }
    Add_Help_to_PS(x0 + W - 70, y0 + H - 32, "#INDIVID_LINE");
    const int end = Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 32, Code_End, 1, 0,
                                            SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(end, "Ende");
    Set_Windows_Break_Button(Code_End);
    Set_ShortKeyOK_Returnvalue(Code_End);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 107, x0 + 329, y0 + 329, 1, Code_Panel);
    const int panel = Init_View_Area(x0 + 10, y0 + 107, x0 + 329, y0 + 329, 0, 1);
    Activate_Prop_Sheet();
    Show_Line_Button_Faces(handles, codes, places, l);
    Show_Line_Base_Properties(panel, l);
    int code = 0, group_kind = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_End);
        if (code == Code_End) break;
        if (code == Code_Panel) {
            if (panel >= 0) Run_View_Area(panel);
            continue;
        }
        if (Line_Sheet_Button_State(l, code) != 1) continue;
        if (code == 8 || code == 109) {
            Ask_Deletion(code, code == 8 ? "Linie l\x94schen?" : "Stab l\x94schen?");
            if (code == 0) continue;
        }
        if (code == 6) {
            group_kind = Choose_Line_Group_Kind(l, x0 + W / 2 + 120, y0 + H / 2 - 95);
            if (group_kind == 0) continue;
            break;
        }
        if (Closes(code)) break;
        if (Run_Property_Editor(l, code)) Show_Line_Base_Properties(panel, l);
        for (size_t k = 0; k < handles.size(); ++k)
            Change_Activity_PS(handles[k], Line_Sheet_Button_State(l, codes[k]));
    }
    Keep_Sheet_Place(sheet_place, x0, y0, W, H);
    if (panel >= 0) Close_View_Area(panel);
    Undefine_Prop_Sheet();
    if (code == 6) {
        // The members of the line's group of the chosen kind selected.
        Select_Group_Members(group_kind == 1 ? l->lagerbank : group_kind == 2 ? l->stabzug : l->federzug);
    } else if (code != Code_End) {
        Run_Line_Sheet_Code(l, code);
    }
    Sort_Lines_By_Number();
    Redraw_View();
}
