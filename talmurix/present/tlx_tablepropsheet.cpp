/*
 * Lets the user edit one TableProps object in a modal sheet, in one of two forms picked by its
 * line flag. Edit_Table_Props recomputes the object, keeps its record as the undo state and runs
 * the chosen sheet's loop until OK or cancel. The general sheet writes accepted changes straight
 * into the object as they are made, while the line sheet leaves them in its controls until take
 * copies them over. Both put the undo record back on cancel, and both build their controls anew
 * after a named set has been loaded.
 */
#include "talmurix/present/tlx_tablepropsheet.h"

#include <algorithm>
#include <cstring>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
SheetPlace table_place = {-1, -1, 204, 204, 168, 168};
SheetPlace line_place = {-1, -1, 199, 199, 152, 153};

// Field i answers Code_Field + i: 10 to 19 in the table sheet, 10 to 15 in the line sheet, whose
// three switches follow as 16 to 18. A new fixed code therefore has to stay below 10. Lists have
// no code here; the loops recognise them by the handle that Sheet_List returned.
enum {
    Code_Copy = 1,
    Code_Ok = 2,
    Code_Cancel = 4,
    Code_Region_Auto = 5,
    Code_Grid_Auto = 6,
    Code_Field = 10
};

void Refuse_Spacing() {
    Sheet_Message("Der Differenzwert mu\xE1", // muß
                  "gr\x94\xE1"
                  "er als 0 sein."); // größer als 0 sein.
}

// The store and load dialog on the key file of the run: a store writes the object after
// take; true when a set was loaded, so that the sheet is built again.
template <class Take> bool Copy_Table_Set(TableProps& p, char* name, Take take) {
    const int file = Open_Dram_Key_File();
    const int key = Table_Props_Key(&p);
    const int action = Edit_CopyAction_of_PS(file, key, name, CurOb_Programname());
    if (action == 1) {
        take();
        Store_Table_Props(file, key, name, &p);
    }
    // A store, any other answer of the dialog and a failed load all give false, and the caller's
    // sheet stays open as it is. After a successful load the object holds values the controls do
    // not show yet.
    return action == 2 && Load_Table_Props(file, key, name, &p);
}

// ---- "Tabelleneigenschaften" ----

constexpr int T_Xmin = 0, T_Xmax = 1, T_Ymin = 2, T_Ymax = 3, T_Step_X = 4, T_Step_Y = 5,
              T_Origin_X = 6, T_Origin_Y = 7, T_Percent = 8, T_Absolute = 9, T_Count = 10;
// The position of a text is the number stored in mode, so the order is fixed. The last entry is
// offered only for objects with Table_Components.
const char* const Mode_Texts[] = {"in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster",
                                  "der Bauteile"};
const char* const Region_Texts[] = {"Gesamtsystem", "ausgew\x84hlte Bauteile"}; // ausgewählte

// The T_ indices tie f to the places in build and the values in reload, so all three must keep one
// order: four region fields, then spacing and origin, then the limits. Sheet_List receives the
// addresses of modeChoice and regionChoice, so the struct has to stay in place while the sheet is
// open.
struct TableSheet {
    TableProps& p;
    int left = 0, top = 0, right = 0, bottom = 0;
    int modeList = 0, regionList = 0, regionAuto = 0, gridAuto = 0;
    int modeChoice = 0, regionChoice = 0;
    bool gridLayout = false;
    SheetField f[T_Count] = {};

    bool locked() const {
        return (p.flags & (Table_Line | Table_Key_1004 | Table_Components)) != 0;
    }
    // Locked objects never get the grid layout, even with mode 1 or 2 stored; they show the limits
    // instead, with the fields inactive.
    bool wantsGrid() const { return !locked() && (p.mode == 1 || p.mode == 2); }
    void build();
    void showLayout();
    void reload();
    void editField(int i);
};

void TableSheet::build() {
    Sheet_Place_Open(table_place);
    left = table_place.left, top = table_place.top;
    right = table_place.right, bottom = table_place.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Tabelleneigenschaften", Code_Field + T_Count,
                      1);
    Sheet_Place_Track(table_place);
    const int x = left, y = top;
    // A stored mode outside 0 to 3 is shown as the nearest entry, for example 7 as 3. The object's
    // own mode is left alone until the user picks from the list.
    modeChoice = std::clamp(int(p.mode), 0, 3);
    modeList = Sheet_List(x + 120, y + 40, 20, 4, Mode_Texts, (p.flags & Table_Components) ? 4 : 3,
                          &modeChoice);
    regionChoice = std::clamp(int(p.regionChoice), 0, 1);
    regionList = Sheet_List(x + 120, y + 100, 20, 2, Region_Texts, 2, &regionChoice);
    // The switches say "automatic" while the flags say "fixed", so both are inverted here and
    // again when the loop reads them back.
    regionAuto = Sheet_Switch(x + 16, y + 133, Code_Region_Auto, !(p.flags & Table_Fixed_Region));
    Add_Connected_Text_to_Button_of_PS(regionAuto, "Ausschnitt automatisch");
    gridAuto = Sheet_Switch(x + 16, y + 220, Code_Grid_Auto, !(p.flags & Table_Fixed_Spacing));
    Add_Connected_Text_to_Button_of_PS(gridAuto, "Gitterabstand automatisch");
    struct Place {
        int x, y;
        double value;
    };
    // The limit fields (y 249 and 272) lie over the spacing and origin fields (y 258 and 281).
    // They share one frame, and showLayout has to keep one of the two groups hidden.
    const Place places[T_Count] = {{110, 168, p.region.xmin},   {230, 168, p.region.xmax},
                                   {110, 191, p.region.ymin},   {230, 191, p.region.ymax},
                                   {130, 258, p.gridStep[0]},   {240, 258, p.gridStep[1]},
                                   {130, 281, p.gridOrigin[0]}, {240, 281, p.gridOrigin[1]},
                                   {130, 249, p.limitPercent},  {130, 272, p.limitAbsolute}};
    for (int i = 0; i < T_Count; ++i)
        Sheet_Field_Init(f[i], x + places[i].x, y + places[i].y, 9, "%9.2f", places[i].value,
                         Code_Field + i);
    int cancel =
        Add_Single_Button_to_PS(x + 16, y + 310, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + 110, y + 310, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x + 200, y + 310, "TLX:TableSheet");
    Add_Single_Button_to_PS(x + 370, y + 310, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    Sheet_Label(x + 16, y + 53, "Ergebnisse");
    Sheet_Label(x + 16, y + 113, "Ausschnitt");
    Sheet_Label(x + 118, y + 162, "Minimum");
    Sheet_Label(x + 238, y + 162, "Maximum");
    Sheet_Label(x + 16, y + 181, "x-Ausschnitt");
    Sheet_Label(x + 16, y + 204, "y-Ausschnitt");
    Sheet_Label(x + 334, y + 181, "m");
    Sheet_Label(x + 334, y + 204, "m");
    Sheet_Activity(modeList, !locked());
    // Without a selection that differs from the whole system both entries would mean the same
    // group, so there is nothing to choose.
    Sheet_Activity(regionList, p.selection && p.selection != p.systemGroup);
    Sheet_Activity(regionAuto, !locked());
    Sheet_Field_Activity(f[T_Percent], !locked());
    Sheet_Field_Activity(f[T_Absolute], !locked());
    gridLayout = !wantsGrid(); // so that the first showing draws
    showLayout();
    reload();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
}

// The frame at the bottom shows the grid layout (modes 1 and 2) or the limit layout; the
// controls of the other layout are hidden.
void TableSheet::showLayout() {
    // Moving between modes 1 and 2, or between 0 and 3, needs no redraw. build gets past this test
    // by presetting gridLayout to the opposite value.
    if (gridLayout == wantsGrid()) return;
    gridLayout = wantsGrid();
    const int x = left, y = top;
    Change_Activity_PS(gridAuto, gridLayout ? 1 : 0);
    // Both groups are switched off before the frame is painted over, and the labels come after the
    // painting, since the rectangle would wipe out anything drawn earlier.
    for (int i = T_Step_X; i <= T_Origin_Y; ++i)
        Change_Activity_PS(f[i].area, 0);
    for (int i : {T_Percent, T_Absolute})
        Change_Activity_PS(f[i].area, 0);
    pxFgc(GetQRNColor(-1));
    pxRect(x + 9, y + 217, right - 9, y + 301);
    pxFgc(-7);
    Draw_Funny_Area_to_PS(3, x + 8, y + 214, right - 8, y + 215, 0);
    if (gridLayout) {
        Change_Activity_PS(gridAuto, 1);
        Sheet_Label(x + 134, y + 254, "x-Richtung");
        Sheet_Label(x + 244, y + 254, "y-Richtung");
        Sheet_Label(x + 16, y + 271, "Gitterabstand");
        Sheet_Label(x + 16, y + 294, "Gitterursprung");
        Sheet_Label(x + 340, y + 271, "m");
        Sheet_Label(x + 340, y + 294, "m");
        bool fixed = (p.flags & Table_Fixed_Spacing) != 0;
        for (int i = T_Step_X; i <= T_Origin_Y; ++i)
            Sheet_Field_Activity(f[i], fixed);
    } else {
        Sheet_Label(x + 16, y + 240, "Grenze im Ausdruck");
        Sheet_Label(x + 24, y + 262, "prozentual");
        Sheet_Label(x + 24, y + 285, "absolut");
        for (int i : {T_Percent, T_Absolute})
            Sheet_Field_Activity(f[i], !locked());
    }
}

// The common refresh: recomputed, the region, spacing and origin shown again.
void TableSheet::reload() {
    // The values are read after recalc because it may change them. The limits are not among them
    // and keep what their fields hold.
    p.recalc();
    const double values[8] = {p.region.xmin, p.region.xmax, p.region.ymin,   p.region.ymax,
                              p.gridStep[0], p.gridStep[1], p.gridOrigin[0], p.gridOrigin[1]};
    bool regionActive = (p.flags & Table_Fixed_Region) && !locked();
    for (int i = 0; i < 4; ++i) {
        f[i].value = values[i];
        Sheet_Field_Activity(f[i], regionActive);
    }
    for (int i = T_Step_X; i <= T_Origin_Y; ++i) {
        f[i].value = values[i];
        // In the limit layout the hidden spacing and origin fields get their new values but no
        // activity call, which would bring them up over the limit fields. This is why build calls
        // showLayout before reload.
        if (gridLayout) Sheet_Field_Activity(f[i], (p.flags & Table_Fixed_Spacing) != 0);
    }
}

// The typed value sits in f[i] alone until the spacing checks have passed, so a refused spacing
// returns with the object untouched. After that the object is filled from all the fields, not just
// from the edited one.
void TableSheet::editField(int i) {
    Sheet_Edit_Field(f[i]);
    if (i == T_Step_X || i == T_Step_Y) {
        // Written as a negated comparison so that a value that is not a number is refused along
        // with zero and negative ones.
        if (!(f[i].value > 0)) {
            Refuse_Spacing();
            Sheet_Field_Show(f[i], p.gridStep[i - T_Step_X]);
            return;
        }
        // A spacing that asks for more grid cells than a value grid holds is refused too.
        Box2 r = p.region;
        // The check runs on a copy marked as not empty, so that it measures the stored coordinates
        // whatever the region's empty mark says, and the object's own mark stays as it is.
        r.empty = 0;
        if (!Grid_Spacing_Fits(r, f[T_Step_X].value, f[T_Step_Y].value)) {
            Sheet_Message("Der Gitterabstand ist zu fein.", "");
            Sheet_Field_Show(f[i], p.gridStep[i - T_Step_X]);
            return;
        }
    }
    if (i >= T_Step_X && i <= T_Origin_Y) {
        p.gridOrigin[0] = float(f[T_Origin_X].value);
        p.gridOrigin[1] = float(f[T_Origin_Y].value);
        // The fields hold doubles and the object floats, so both sides are compared as float. As a
        // double, 0.1 would differ from the stored 0.1f and an untouched spacing would count as
        // fixed by the user. A changed origin alone does not set the flag.
        if (float(f[T_Step_X].value) != p.gridStep[0] ||
            float(f[T_Step_Y].value) != p.gridStep[1]) {
            p.gridStep[0] = float(f[T_Step_X].value);
            p.gridStep[1] = float(f[T_Step_Y].value);
            p.flags |= Table_Fixed_Spacing;
            Change_Action_State_PS(gridAuto, 0);
        }
    }
    // The region as the fields give it, then both limits.
    const float v[4] = {float(f[T_Xmin].value), float(f[T_Xmax].value), float(f[T_Ymin].value),
                        float(f[T_Ymax].value)};
    if (v[0] != p.region.xmin || v[1] != p.region.xmax || v[2] != p.region.ymin ||
        v[3] != p.region.ymax) {
        // Swapped bounds are put in order: 12 typed as x minimum beside a maximum of 8 gives a
        // region from 8 to 12. Typing a region also ends its automatic choice, and the switch is
        // turned off to match the flag.
        p.region = {std::min(v[0], v[1]), std::min(v[2], v[3]), std::max(v[0], v[1]),
                    std::max(v[2], v[3]), 0};
        if (!(p.flags & Table_Fixed_Region)) {
            p.flags |= Table_Fixed_Region;
            Change_Action_State_PS(regionAuto, 0);
        }
    }
    p.limitPercent = float(f[T_Percent].value);
    p.limitAbsolute = float(f[T_Absolute].value);
}

// Branches that change what recalc works from fall through to reload at the end of the loop. Field
// edits, the set dialog and unknown codes continue past it: editField has stored its values
// already, and a rebuilt sheet has reloaded itself.
bool Edit_Table_Sheet(TableProps& p, const unsigned char* undo) {
    char name[32] = {};
    if (p.name) std::strncpy(name, p.name, sizeof name - 1);
    TableSheet s{p};
    s.build();
    auto close = [&] { Sheet_Place_Close(table_place); };
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == Code_Ok) {
            close();
            return true;
        }
        if (code == Code_Cancel || code == 0) {
            close();
            p.assign(undo);
            return false;
        }
        if (code >= Code_Field && code < Code_Field + T_Count) {
            s.editField(code - Code_Field);
            continue;
        }
        if (code == s.modeList) {
            p.mode = s.modeChoice;
            s.showLayout();
        } else if (code == s.regionList) {
            p.regionChoice = s.regionChoice;
            // The flag is cleared and currentObject moved to the chosen group before reload, so
            // that the recomputation sees the new choice.
            p.flags &= ~uint32_t(Table_Not_Updated);
            p.currentObject = s.regionChoice == 1 ? p.selection : p.systemGroup;
        } else if (code == Code_Region_Auto) {
            if (Sheet_Switch_On(s.regionAuto))
                p.flags &= ~uint32_t(Table_Fixed_Region);
            else
                p.flags |= Table_Fixed_Region;
        } else if (code == Code_Grid_Auto) {
            if (Sheet_Switch_On(s.gridAuto))
                p.flags &= ~uint32_t(Table_Fixed_Spacing);
            else
                p.flags |= Table_Fixed_Spacing;
        } else if (code == Code_Copy) {
            // Nothing has to be taken over before a store, because this sheet's edits are in the
            // object already.
            if (Copy_Table_Set(p, name, [] {})) {
                close();
                s.build();
            }
            continue;
        } else {
            continue;
        }
        s.reload();
    }
}

// ---- "Linientabelleneigenschaften" ----

constexpr int L_Step = 0, L_Origin = 1, L_Dev_Percent = 2, L_Dev_Absolute = 3, L_Percent = 4,
              L_Absolute = 5, L_Count = 6;
// The choices of the intermediate values; "interpoliert" (2) selects the interpolation fields.
const char* const Choice_Texts[] = {"alle           ", "optimiert      ", "interpoliert   "};

// Line tables use the grid members for other values: gridStep[0] and gridOrigin[0] are the
// interpolation spacing and origin, gridOrigin[1] and gridStep[1] the percentage and absolute
// deviation of the optimisation. build and take must keep the same pairing.
struct LineSheet {
    TableProps& p;
    int left = 0, top = 0;
    int toggles[3] = {};
    int choiceList = 0, choice = 0;
    SheetField f[L_Count] = {};

    void build();
    void activities();
    void take();
};

void LineSheet::build() {
    Sheet_Place_Open(line_place);
    left = line_place.left, top = line_place.top;
    const int right = line_place.right, bottom = line_place.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Linientabelleneigenschaften",
                      Code_Field + L_Count + 3, 1);
    Sheet_Place_Track(line_place);
    const int x = left, y = top;
    const char* const names[3] = {"Randwerte", "Extremalwerte", "Zwischenwerte"};
    for (int i = 0; i < 3; ++i) {
        // Bits 0 to 2 of options are the three switches and bits 8 to 11 the choice: 0x205 shows
        // boundary and intermediate values on, extreme values off, and "interpoliert" (2) chosen.
        toggles[i] =
            Sheet_Switch(x + 16, y + 60 + 22 * i, Code_Field + L_Count + i, (p.options >> i) & 1);
        Add_Connected_Text_to_Button_of_PS(toggles[i], names[i]);
    }
    int stored = int((p.options >> 8) & 0xF);
    choice = stored <= 2 ? stored : -1; // an unknown choice shows no entry and is kept
    choiceList = Sheet_List(x + 200, y + 104, 15, 3, Choice_Texts, 3, &choice);
    struct Place {
        int x, y, width;
        const char* format;
        double value;
    };
    const Place places[L_Count] = {
        {110, 159, 6, "%6.2f", p.gridStep[0]},   {110, 182, 6, "%6.2f", p.gridOrigin[0]},
        {296, 159, 8, "%8.2f", p.gridOrigin[1]}, {296, 182, 8, "%8.2f", p.gridStep[1]},
        {110, 239, 8, "%8.2f", p.limitPercent},  {296, 239, 8, "%8.2f", p.limitAbsolute}};
    for (int i = 0; i < L_Count; ++i)
        Sheet_Field_Init(f[i], x + places[i].x, y + places[i].y, places[i].width, places[i].format,
                         places[i].value, Code_Field + i);
    // The interpolation spacing and origin step by a tenth.
    Sheet_Field_Steps(f[0], 0.5, 0.1, 100);
    Sheet_Field_Steps(f[1], 0, 0.1, 100);
    int cancel =
        Add_Single_Button_to_PS(x + 16, y + 275, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 110, y + 275, "TLX:LineTableSheet");
    Add_Single_Button_to_PS(x + 200, y + 275, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Single_Button_to_PS(x + 360, y + 275, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    Sheet_Label(x + 16, y + 53, "Zu druckende Werte");
    Sheet_Label(x + 16, y + 150, "Interpolation");
    Sheet_Label(x + 24, y + 172, "Abstand");
    Sheet_Label(x + 24, y + 195, "Ursprung");
    Sheet_Label(x + 200, y + 150, "Abweichung bei Optimierung");
    Sheet_Label(x + 208, y + 172, "prozentual");
    Sheet_Label(x + 208, y + 195, "absolut");
    Sheet_Label(x + 16, y + 230, "Grenze im Ausdruck");
    Sheet_Label(x + 24, y + 252, "prozentual");
    Sheet_Label(x + 208, y + 252, "absolut");
    Sheet_Field_Activity(f[L_Percent], true);
    Sheet_Field_Activity(f[L_Absolute], true);
    activities();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
}

void LineSheet::activities() {
    // The choice matters only while intermediate values are printed. Of its entries, 1 opens the
    // two deviation fields, 2 the interpolation fields and 0 neither.
    bool between = Sheet_Switch_On(toggles[2]);
    Sheet_Activity(choiceList, between);
    Sheet_Field_Activity(f[L_Step], between && choice == 2);
    Sheet_Field_Activity(f[L_Origin], between && choice == 2);
    Sheet_Field_Activity(f[L_Dev_Percent], between && choice == 1);
    Sheet_Field_Activity(f[L_Dev_Absolute], between && choice == 1);
}

// The sheet's values into the object; options bits outside 0 to 2 and 8 to 11 stay.
void LineSheet::take() {
    // With options 0x1205, the first two switches on and choice 1, the low bits become 3 (0x1203)
    // and the choice field 1, giving 0x1103; the bit 0x1000 survives.
    uint32_t o = p.options & ~uint32_t(0x7);
    for (int i = 0; i < 3; ++i)
        if (Sheet_Switch_On(toggles[i])) o |= 1u << i;
    if (choice >= 0) o = (o & ~uint32_t(0xF00)) | (uint32_t(choice) << 8);
    p.options = o;
    p.gridStep[0] = float(f[L_Step].value);
    p.gridOrigin[0] = float(f[L_Origin].value);
    p.gridOrigin[1] = float(f[L_Dev_Percent].value);
    p.gridStep[1] = float(f[L_Dev_Absolute].value);
    p.limitPercent = float(f[L_Percent].value);
    p.limitAbsolute = float(f[L_Absolute].value);
}

bool Edit_Line_Sheet(TableProps& p, const unsigned char* undo) {
    char name[32] = {};
    if (p.name) std::strncpy(name, p.name, sizeof name - 1);
    LineSheet s{p};
    s.build();
    auto close = [&] { Sheet_Place_Close(line_place); };
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == Code_Ok) {
            s.take();
            close();
            return true;
        }
        if (code == Code_Cancel || code == 0) {
            // The undo record is needed although edits wait in the controls: storing a set runs
            // take, and loading one overwrites the object.
            close();
            p.assign(undo);
            return false;
        }
        if (code >= Code_Field && code < Code_Field + L_Count) {
            // A field edit changes the control alone. The first two switches have no branch at
            // all, since take reads their state and no other control depends on them.
            Sheet_Edit_Field(s.f[code - Code_Field]);
        } else if (code == s.choiceList || code == Code_Field + L_Count + 2) {
            s.activities();
        } else if (code == Code_Copy) {
            if (Copy_Table_Set(p, name, [&] { s.take(); })) {
                close();
                s.build();
            }
        }
    }
}
} // namespace

bool Edit_Table_Props(TableProps* props) {
    if (!props) return false;
    // Recomputing comes before the record is made, so cancel returns to the recomputed state
    // rather than to the one the caller passed in.
    props->recalc();
    unsigned char undo[Table_Record_Size];
    props->toRecord(undo);
    return (props->flags & Table_Line) ? Edit_Line_Sheet(*props, undo)
                                       : Edit_Table_Sheet(*props, undo);
}
