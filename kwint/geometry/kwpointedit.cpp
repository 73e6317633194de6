/*
 * Runs the dialogs that edit one model point and lists its properties in a view area. The
 * individual-point sheet is the hub: its buttons lead to the editors for attributes, support, mesh
 * density, loads and displacements, and the property list is filled again when an edit is taken
 * over. Attribute, support and mesh-density edits save an undo state first and drop it again if
 * the editor answers 0. Moving and deleting only end the sheet's loop and are carried out once the
 * sheet is gone. On leaving, the view, the point order and the model tree are refreshed, whichever
 * button ended the sheet.
 */
#include "kwint/geometry/kwpointedit.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanelcs.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/positions/kwdisplpick.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// One remembered place per sheet, handed to Open_Sheet_At and stored again by Keep_Sheet_Place.
// They are separate because the attributes sheet opens while the individual sheet is still up.
Sheet_Place attributes_place, individual_place;

bool Plane_Mode() {
    return View_Mode() == 2;
}

// A name cut or blank-padded to 20 characters.
void Set_Name20(char* name, const char* text) {
    // The target needs 21 characters, 20 plus the terminator, which is the size of
    // Model_Point::name. "A1" becomes A1 and 18 blanks; a null text gives 20 blanks, so a point
    // without a name holds blanks and has to be tested for them.
    std::snprintf(name, 21, "%-20.20s", text ? text : "");
}

} // namespace

// ---- Number, name and coordinates ----

int Edit_Point_Attributes(Model_Point* point, const char* title) {
    // Answers 1 only after OK with the values written to the point. A null point, a sheet that
    // does not open and a break all answer 0 with the point untouched, and the caller relies on
    // this to drop its undo state.
    if (!point) return 0;
    constexpr int W = 214, H = 305;
    int x0, y0;
    if (!Open_Sheet_At(attributes_place, W, H, title, 4, &x0, &y0)) return 0;
    Set_Windows_Break_Button(4);
    const bool plane = Plane_Mode(), locked = point->lock_count != 0;
    const bool kks = Is_Construction_CS_Active() != 0;
    // The sheet edits local copies, so a break needs no restoring. The number is a double because
    // the float field writes through a double pointer; it is cut back to int after OK.
    double number = point->number, X = point->X, Y = point->Y, Z = point->Z;
    double x = plane ? point->vx : 0, y = plane ? point->vy : 0;
    // In plane editing the plane coordinates lead, so X, Y, Z are derived from them here instead
    // of being taken from the record. This must come before the next step, which may turn x and y
    // into construction-system values.
    if (plane) Plane_To_Global_Coords(point->vx, point->vy, point->vz, &X, &Y, &Z);
    if (plane && kks) Transform_Construction_CS(1, &x, &y);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 44, "Punktnummer", 0, 0);
    const int fn = Add_Float_to_PS(x0 + 110, y0 + 30, 5, "%5.0f", 1, 0, &number);
    Add_SingleStep_to_Float(fn, 1, 1, 1000);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 70, "Bezeichnung", 0, 0);
    char name[32];
    Set_Name20(name, point->name);
    static const PSButtonImage name_face{176, 16, 0, nullptr};
    const int name_button = Add_Single_Button_to_PS(x0 + 10, y0 + 76, 5, 1, 0, &name_face, 0);
    plat::Name_Button_PS(name_button, "Bezeichnung");
    // The name is painted straight into the window, not held by the sheet as a field. It therefore
    // has to be repeated after activation and after each text edit, and it adds the sheet's
    // current displacement to its origin.
    auto show_name = [&]() {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(x0 + dx + 13, y0 + dy + 79, x0 + dx + 185, y0 + dy + 93);
        Pop_RFont(0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxText(x0 + dx + 16, y0 + dy + 90, name, -1);
        Push_RFont();
        pxFlsh();
    };
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 120, "r\x84umliche", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 134, "Koordinaten", 0, 0);
    // At most one coordinate group gets activity 1. Unlocked in 3D: X, Y, Z have 1 and x, y have
    // -3. Unlocked in plane editing: X, Y, Z have -2 and x, y have 1. With a lock count, from
    // lines used in area boundaries, neither group gets 1.
    const int xyz_activity = plane || locked ? -2 : 1;
    double* globals[3] = {&X, &Y, &Z};
    static const char* const letters[3] = {"X", "Y", "Z"};
    int global_fields[3];
    for (int k = 0; k < 3; ++k) {
        Draw_Funny_Text_to_PS(x0 + 100, y0 + 124 + 24 * k, letters[k], 0, 0);
        global_fields[k] = Add_Float_to_PS(x0 + 114, y0 + 110 + 24 * k, 8, "%8.3f", xyz_activity, 0,
                                           globals[k]);
    }
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 200, "Koordinaten", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 214, "in der Ebene", 0, 0);
    const int xy_activity = !plane ? -3 : locked ? -2 : 1;
    Draw_Funny_Text_to_PS(x0 + 100, y0 + 204, "x", 0, 0);
    Add_Float_to_PS(x0 + 114, y0 + 190, 8, "%8.3f", xy_activity, 2, &x);
    Draw_Funny_Text_to_PS(x0 + 100, y0 + 228, "y", 0, 0);
    Add_Float_to_PS(x0 + 114, y0 + 214, 8, "%8.3f", xy_activity, 2, &y);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 4, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#INDIVPOINT_ATRIBS");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 3, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    show_name();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(4);
        if (code == 4) break;
        if (code == 2) { // x, y give X, Y, Z in the plane
            // The back-transformation works on copies, since x and y are bound to the fields and
            // must stay in the construction system while that is active. The point's vz is passed
            // on unchanged, so the edit keeps its depth relative to the plane.
            double px = x, py = y;
            if (kks) Transform_Construction_CS(2, &px, &py);
            Plane_To_Global_Coords(px, py, point->vz, &X, &Y, &Z);
            for (int k = 0; k < 3; ++k)
                Change_Activity_PS(global_fields[k], xyz_activity);
        } else if (code == 5) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Short_Edit_Text(x0 + dx + 10, y0 + dy + 76, name, 20, 0);
            show_name();
        } else if (code == 3) {
            // A refused name keeps the sheet open; nothing has been written to the point so far.
            if (Name_Field_Refused(name, 20)) continue;
            break;
        }
    }
    // Break and OK both pass here, so the place is kept and the sheet closed before the answer is
    // looked at.
    Keep_Sheet_Place(attributes_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 3) return 0;
    const int wanted = int(number);
    // The point itself is skipped, so confirming its old number raises no message. One message is
    // enough however many points share the number. It only informs: the number is still assigned
    // below, and Check_Point_Numbers counts such repeats.
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p != point && p->number == wanted) {
            Init_Message();
            Fill_Message("Die hier best\x84tigte Punktnummer ist");
            Fill_Message("bereits einem anderen Punkt zugeordnet!");
            Draw_Message();
            break;
        }
    point->number = wanted;
    Set_Name20(point->name, name);
    point->X = X, point->Y = Y, point->Z = Z;
    if (plane) {
        // The record holds plane coordinates, not construction-system ones, so x and y are turned
        // back before they are stored. vz needs no update here, while in 3D all three view values
        // follow from a new projection.
        double px = x, py = y;
        if (kks) Transform_Construction_CS(2, &px, &py);
        point->vx = px, point->vy = py;
    } else {
        Project_Model_Point(point->X, point->Y, point->Z, &point->vx, &point->vy, &point->vz);
    }
    // Lines keep the numbers of their end points, so they would go on showing the old number
    // without this.
    Update_Line_Point_Numbers(point);
    return 1;
}

// ---- The individual point ----

namespace {
// A load case is current: the layer value is an identifier below 2^24.
bool Load_Case_Current() {
    // Key 0 and keys from 16777216 upwards count as no current load case.
    const int v = Chooser().load_image_key;
    return v >= 1 && v < (1 << 24);
}
} // namespace

// Decides both how the buttons are shown and whether the loop accepts their codes. Moving (5)
// depends on the lock count, deleting (6) on the line count: a point with two lines and no lock
// may be moved but not deleted.
int Individual_Point_Button_Activity(const Model_Point* point, int code) {
    if (code == 5) return point->lock_count ? -1 : 1;
    if (code == 6) return point->line_count ? -1 : 1;
    return 1;
}

void Show_Point_Properties(int n, Model_Point* p) {
    // Old items go first, so the list can be refilled after every edit without doubling. From here
    // y is the running height of the next row.
    Free_View_Area_Items(n);
    const int red = Nearest_RGB_Color(200, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    static const int grey = Nearest_RGB_Color(110, 110, 110);
    int y = 15;
    char text[96];
    // A label leaves y alone and a value moves it on by 16, so a label and the value after it
    // share a row. A label without a value must advance y itself.
    auto label = [&](const char* t) { Add_Text_to_View_Area(n, 10, y, t, 4098, grey, 0); };
    auto value = [&](const char* t, int colour, int bold) {
        Add_Text_to_View_Area(n, 110, y, t, bold ? 0x10000 | 4098 : 4098, colour, 0);
        y += 16;
    };
    Add_Text_to_View_Area(n, 10, y, "B A S I S E I G E N S C H A F T E N", 4098, red, 0);
    Add_Line_to_View_Area(n, 10, y + 3, 223, y + 3, red);
    y += 22;
    label("Punktnummer:");
    std::snprintf(text, sizeof text, "%d", p->number);
    value(text, black, 1);
    label("Bezeichnung:");
    std::string name(p->name);
    if (name.find_first_not_of(' ') == std::string::npos)
        value("- keine -", grey, 0);
    else
        value(name.c_str(), black, 1);
    label("r\x84umliche Koordinaten:");
    y += 16;
    for (auto [letter, v] : {std::pair{"X", p->X}, {"Y", p->Y}, {"Z", p->Z}}) {
        std::snprintf(text, sizeof text, "%s =%8.3f m", letter, v);
        Add_Text_to_View_Area(n, 80, y, text, 4098, black, 0);
        y += 14;
    }
    if (Plane_Mode()) {
        label("Koordinaten in der Ebene");
        y += 16;
        for (auto [letter, v] : {std::pair{"x", p->vx}, {"y", p->vy}}) {
            std::snprintf(text, sizeof text, "%s =%8.3f m", letter, v);
            Add_Text_to_View_Area(n, 80, y, text, 4098, black, 0);
            y += 14;
        }
        if (Is_Construction_CS_Active()) {
            // Copies are transformed, because the point must keep its plane coordinates.
            double x = p->vx, yy = p->vy;
            Transform_Construction_CS(1, &x, &yy);
            const int green = Nearest_RGB_Color(0, 150, 0);
            for (auto [letter, v] : {std::pair{"x(KKS)", x}, {"y(KKS)", yy}}) {
                Add_Text_to_View_Area(n, 50, y, letter, 4098, green, 0);
                std::snprintf(text, sizeof text, "=%8.3f m", v);
                Add_Text_to_View_Area(n, 96, y, text, 4098, green, 0);
                y += 14;
            }
        }
    }
    label("Zuordnung:");
    value(p->layer ? "Lastfallfolie" : "Systemfolie",
          Chooser().load_image_key != 0 ? red : black, 1);
    label("Verkn\x81pfung:");
    std::snprintf(text, sizeof text, "%d Linien", p->line_count);
    value(text, black, 0);
    if (Problem_Class() <= Class_Platte) {
        y += 6;
        Add_Text_to_View_Area(n, 10, y, "N E T Z V E R D I C H T U N G S V O R G A B E N", 4098,
                              red, 0);
        Add_Line_to_View_Area(n, 10, y + 3, 223, y + 3, red);
        y += 22;
        const Point_Generation* g = p->generation;
        // A star counts only together with a fixed point: both set shows the radii, the fixed
        // point alone shows the explicit text, and a star alone or a missing record shows "keine
        // Angaben".
        if (g && g->fix_point && g->fix_star) {
            std::snprintf(text, sizeof text, "Fixstern mit: ri = %.2fm, ra = %.2fm", g->r_inner,
                          g->r_outer);
            Add_Text_to_View_Area(n, 10, y, text, 4098, black, 0);
        } else {
            Add_Text_to_View_Area(n, 10, y, g && g->fix_point
                                                ? "expliziter Fixpunkt ohne Verdichtungsvorgaben"
                                                : "keine Angaben",
                                  4098, black, 0);
        }
        y += 16;
    }
    // y goes in by address so that the support rows continue below the ones written so far.
    if (p->support) Print_Point_Support_Record(n, &y, p->support);
}

void Edit_Individual_Point(Model_Point* point) {
    if (!point) return;
    Wait_For_Button_Release();
    constexpr int W = 272, H = 355;
    int x0, y0;
    if (!Open_Sheet_At(individual_place, W, H, "Individueller Punkt", 99, &x0, &y0)) return;
    Set_Windows_Break_Button(99);
    Draw_Funny_Area_to_PS(3, x0 + 4, y0 + 83, x0 + W - 4, y0 + 84, 0);
    const bool frame_class = Problem_Class() >= Class_Ebener_Rahmen;
    // Read once, so the button tips, the picture and the meaning of codes 2 and 3 agree for as
    // long as the sheet is open.
    const bool load_case = Load_Case_Current();
    struct Button {
        int code, activity;
        const char* tip;
    };
    std::vector<Button> buttons;
    // Codes 2 and 3 carry two meanings here, chosen by load_case in the loop. The frame classes
    // show support, loads and displacements side by side, so they use the separate codes 11, 12
    // and 13, the last two active only in a load case.
    if (!frame_class) {
        buttons = {{1, 1, "individuelle\nEigenschaften"},
                   {2, 1, load_case ? "Knotenlasten im\naktuellen Lastfall" : "Generierungsoptionen"},
                   {3, 1, load_case ? "St\x81tzensenkungen im\naktuellen Lastfall" : "Lagerangaben"},
                   {5, Individual_Point_Button_Activity(point, 5), "verschieben"},
                   {6, Individual_Point_Button_Activity(point, 6), "Punkt l\x94schen"}};
    } else {
        buttons = {{1, 1, "individuelle\nEigenschaften"},
                   {11, 1, "Lagerangaben"},
                   {12, load_case ? 1 : -1, "Knotenlasten im\naktuellen Lastfall"},
                   {13, load_case ? 1 : -1, "St\x81tzensenkungen im\naktuellen Lastfall"},
                   {5, Individual_Point_Button_Activity(point, 5), "Knoten verschieben"},
                   {6, Individual_Point_Button_Activity(point, 6), "Knoten l\x94schen"}};
    }
    static const PSButtonImage face{28, 28, 0, nullptr};
    std::vector<int> handles;
    // Buttons stand 36 apart and are 28 wide: the sixth starts at x0 + 188 and ends at x0 + 216,
    // inside the width of 272. The face positions below repeat this formula and must change with
    // it.
    for (size_t k = 0; k < buttons.size(); ++k) {
        const int h = Add_Single_Button_to_PS(x0 + 8 + 36 * int(k), y0 + 41, buttons[k].code,
                                              buttons[k].activity, 0, &face, 0);
        Set_Comment_to_Button_PS(h, buttons[k].tip);
        std::string words = buttons[k].tip;
        std::replace(words.begin(), words.end(), '\n', ' ');
        plat::Name_Button_PS(h, words.c_str());
        handles.push_back(h);
    }
    Add_Help_to_PS(x0 + 10, y0 + H - 32, "#INDIVID_POINT");
    static const PSButtonImage end_face{60, 20, 0, nullptr};
    const int end = Add_Single_Button_to_PS(x0 + W - 72, y0 + H - 34, 99, 1, 0, &end_face, 0);
    plat::Name_Button_PS(end, "Ende");
    const int area = Init_View_Area(x0 + 10, y0 + 95, x0 + 261, y0 + 312, 0, 1);
    char line[64];
    std::snprintf(line, sizeof line, "individuelle Bearbeitung: Punkt %d", point->number);
    Show_Message_Line(line);
    Activate_Prop_Sheet();
    {
        // The faces from the bar picture: the frame classes take their cells from the system one.
        static const int plate_slots[5] = {0, 1, 2, 3, 4}, frame_slots[6] = {0, 2, 5, 6, 3, 4};
        // The slot tables run parallel to the button list: the third frame button, code 12, takes
        // cell 5. A button added or moved above needs the same change in its table.
        const int* slots = frame_class ? frame_slots : plate_slots;
        std::vector<Picture_Face> faces;
        for (size_t k = 0; k < buttons.size(); ++k)
            faces.push_back({handles[k], x0 + 8 + 36 * int(k), y0 + 41, slots[k], buttons[k].activity});
        Faces_From_Picture(load_case && !frame_class ? "ipntbutl.bmp" : "ipntbuts.bmp", 36, 28, 28,
                           faces.data(), int(faces.size()));
    }
    auto refill = [&]() {
        if (area < 0) return;
        Show_Point_Properties(area, point);
        Activate_View_Area(area);
    };
    refill();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(99);
        if (code == 99) break;
        if (code == 1) {
            // The state is saved before the editor opens, because the editor writes into the point
            // itself on OK.
            Save_Current_Data_to_Undo("indiv. Eigenschaften eines Punktes bearbeiten");
            if (Edit_Point_Attributes(point, "Punkteigenschaften"))
                refill();
            else
                Discard_Undo_State();
        } else if ((code == 3 && !load_case) || code == 11) {
            Save_Current_Data_to_Undo("Lagereigenschaften eines Punktes bearbeiten");
            // A point without a support record opens no editor and falls to the branch that drops
            // the undo state.
            if (point->support && Edit_Point_Support(point->support))
                refill();
            else
                Discard_Undo_State();
        } else if ((code == 3 && load_case) || code == 13) {
            Edit_Displacement_Of_Point(point);
            refill();
        } else if ((code == 2 && load_case) || code == 12) {
            if (Edit_Loads_Of_Point(point)) refill();
        } else if (code == 2) {
            Save_Current_Data_to_Undo("Generierungseigenschaften eines Punktes bearbeiten");
            if (Edit_Point_Generation(point->generation))
                refill();
            else
                Discard_Undo_State();
        } else if (code == 5 && Individual_Point_Button_Activity(point, 5) == 1) {
            // Only leaves the loop; the move itself starts after the sheet is closed.
            break;
        } else if (code == 6 && Individual_Point_Button_Activity(point, 6) == 1) {
            Init_Message();
            Fill_Message("Punkt l\x94schen?");
            // A No stays in the sheet; only a Yes leaves with code 6 and so leads to the deletion
            // below.
            if (Answer_is_Yes(0)) break;
        }
    }
    Keep_Sheet_Place(individual_place, x0, y0, W, H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    Clear_Message_Line();
    if (code == 5) {
        // Earlier modelling marks are cleared first, otherwise points and lines still marked would
        // be moved along with this one.
        Clear_Point_Modelling_Marks();
        Clear_Line_Modelling_Marks();
        Mark_Point_For_Modelling(point);
        Move_Modelling_Objects("Punkt verschieben", 0, 255, 1, 0);
    } else if (code == 6) {
        Save_Current_Data_to_Undo("Punkt l\x94schen");
        // The point must not be used after this; the remaining steps work on the whole model.
        Delete_Point(point);
    }
    // Runs after a plain end too, since the attributes sheet may have changed coordinates or the
    // number in the meantime.
    if (Plane_Mode()) {
        Update_All_Lines();
        Update_Plane_Line_Pixels(0);
        Grow_Plane_View_Range();
    } else {
        Setup_3D_Camera();
    }
    Redraw_View();
    // An edited number can break the ascending order of the list, so it is sorted before the tree
    // is rebuilt from the points.
    Sort_Points_By_Number();
    Rebuild_Points_Model_Tree();
}
