#include "talmurix/present/tlx_contoursheet.h"

#include <algorithm>
#include <cstring>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_record.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
SheetPlace place = {-1, -1, 128, 128, 178, 178};

enum {
    Code_Copy = 1,
    Code_Ok = 2,
    Code_Cancel = 4,
    Code_Round = 7,
    Code_Reference = 8,
    Code_Mode = 9,
    Code_Cut = 10,
    Code_Difference = 11,
    Code_Auto = 15,
    Code_Equidistant = 16,
    Code_Table = 17,
};
const char What[] = "Kontureigenschaften";
const char* const Mode_Texts[] = {"unten", "zentr.", "oben"};

struct Sheet {
    ContourProps& p;
    int left = 0, top = 0;
    int equi = 0, autom = 0, round = 0, cut = 0, table = 0;
    SheetField reference{}, difference{};
    SheetChoice mode{};

    void build();
    void fillTable();
    void takeTable();
    void showValues();
};

void Draw_Value_Box(int x0, int y0, int x1, int y1, double value, const char* format) {
    Draw_Funny_Area_to_PS(2, x0, y0, x1, y1, 1);
    const char* text = formatNumberFormat(format, value, 0);
    pxFgc(-7);
    if (text) pxText(x0 + 4, y1 - 4, text, int(std::strlen(text)));
}

void Sheet::build() {
    Sheet_Place_Open(place);
    left = place.left, top = place.top;
    const int right = place.right, bottom = place.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0,
                      "Konturfl\x84"
                      "chen",
                      Code_Table, 1); // Konturflächen
    Sheet_Place_Track(place);
    const int x = left, y = top;
    const bool explicitLevels = p.flags & Contour_Explicit_Levels;
    const bool fixed = p.flags & Contour_Fixed_Levels;
    equi = Sheet_Switch(x + 18, y + 97, Code_Equidistant, !explicitLevels);
    autom = Sheet_Switch(x + 18, y + 116, Code_Auto, !fixed);
    round = Sheet_Switch(x + 18, y + 135, Code_Round, (p.flags & Contour_Round_Levels) != 0);
    Sheet_Field_Init(reference, x + 19, y + 202, 9, "%9.3f", p.referenceValue, Code_Reference);
    Sheet_Choice_Init(mode, x + 19, y + 229, 6, Mode_Texts, 3,
                      std::clamp(int(p.referenceMode), 0, 2), Code_Mode);
    table = Add_Tabel_to_PS(x + 131, y + 99, 9, int(p.levelCount));
    Add_Doub_Column_to_Tabel(0, table, 2, "%2.0f", 0);
    Add_Doub_Column_to_Tabel(-1, table, 8, "%8.2f", 0);
    Sheet_Field_Init(difference, x + 143, y + 270, 9, "%9.3f", p.levelStep, Code_Difference);
    cut = Sheet_Switch(x + 59, y + 294, Code_Cut, (p.flags & Contour_Cut_Peaks) != 0);
    Add_Single_Button_to_PS(x + 19, y + 327, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + 77, y + 327, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x + 147, y + 327, "TLX:ContourSheet");
    Add_Single_Button_to_PS(x + 211, y + 327, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    fillTable();
    Activate_Prop_Sheet();
    Draw_Funny_Area_to_PS(2, x + 9, y + 38, x + 247, y + 68, 0);
    Draw_Funny_Area_to_PS(2, x + 9, y + 73, x + 117, y + 173, 0);
    Draw_Funny_Area_to_PS(2, x + 9, y + 179, x + 117, y + 258, 0);
    Draw_Funny_Area_to_PS(2, x + 124, y + 73, x + 247, y + 258, 0);
    Draw_Funny_Area_to_PS(2, x + 9, y + 263, x + 247, y + 316, 0);
    pxFgc(-7);
    Sheet_Label(x + 20, y + 57, "Min:");
    Sheet_Label(x + 135, y + 57, "Max:");
    Draw_Value_Box(x + 51, y + 46, x + 120, y + 63, p.minValue, p.format);
    Draw_Value_Box(x + 166, y + 46, x + 235, y + 63, p.maxValue, p.format);
    Sheet_Label(x + 20, y + 90, "Teilung");
    Sheet_Label(x + 41, y + 106, "\x84quidistant"); // äquidistant
    Sheet_Label(x + 41, y + 125, "automatisch");
    Sheet_Label(x + 41, y + 144, "runden");
    Sheet_Label(x + 20, y + 195, "Bezugswert");
    Sheet_Label(x + 159, y + 91, "Grenzen");
    Sheet_Label(x + 25, y + 283, "Differenzwert");
    Sheet_Label(x + 82, y + 303, "Spitzen abschneiden");
    // Activities as the switches stand.
    const bool equidistant = !explicitLevels;
    Sheet_Activity(autom, equidistant);
    Sheet_Activity(round, equidistant && !fixed);
    Sheet_Activity(cut, equidistant && !fixed);
    Sheet_Field_Activity(reference, equidistant);
    Sheet_Field_Activity(difference, equidistant);
    Sheet_Choice_Activity(mode, equidistant ? 1 : -1);
    Set_Tabel_Column_Activity(table, 1, 0, -7);
    Set_Tabel_Column_Activity(table, 2, equidistant ? 0 : 1, -3);
    msStCu(x + 27, y + 335);
}

void Sheet::fillTable() {
    Clear_Tabel(table);
    for (uint32_t k = 0; k < p.levelCount; ++k) {
        Fill_Doub_Column_of_Tabel(table, 1, double(k + 1));
        Fill_Doub_Column_of_Tabel(table, 2, p.levels[k]);
    }
}

// The table's values into the levels; rows missing at the end repeat the last row's value.
void Sheet::takeTable() {
    const int rows = Inquire_Tabel_Length(table);
    float last = p.levelCount ? p.levels[0] : 0;
    for (uint32_t k = 0; k < p.levelCount; ++k) {
        if (int(k) < rows) last = float(Get_Doub_Column_of_Tabel(table, 2, int(k)));
        p.levels[k] = last;
    }
}

// The levels computed again and shown.
void Sheet::showValues() {
    p.calcLevels();
    Sheet_Field_Show(reference, p.referenceValue);
    Sheet_Field_Show(difference, p.levelStep);
    Sheet_Field_Activity(reference, true);
    Sheet_Field_Activity(difference, true);
    fillTable();
    Change_Activity_PS(table, 1);
}

void Switch_Flag(ContourProps& p, uint32_t bit, bool on) {
    p.flags = on ? p.flags | bit : p.flags & ~bit;
}
} // namespace

void Contour_Limits_To_Bytes(const ContourLimits& l, unsigned char* b) {
    Rec_Put_F32(b, l.referenceValue);
    Rec_Put_F32(b + 4, l.levelStep);
    for (int k = 0; k < Contour_Max_Levels; ++k)
        Rec_Put_F32(b + 8 + 4 * k, l.levels[k]);
    Rec_Put_I32(b + 88, l.flags);
    Rec_Put_I32(b + 92, l.referenceMode);
}

void Contour_Limits_From_Bytes(const unsigned char* b, ContourLimits& l) {
    l.referenceValue = Rec_Get_F32(b);
    l.levelStep = Rec_Get_F32(b + 4);
    for (int k = 0; k < Contour_Max_Levels; ++k)
        l.levels[k] = Rec_Get_F32(b + 8 + 4 * k);
    l.flags = Rec_Get_I32(b + 88);
    l.referenceMode = Rec_Get_I32(b + 92);
}

bool ContourProps::edit() {
    calcLevels();
    const ContourProps backup(*this);
    const uint32_t entryStamp = stamp;
    char setName_[32] = {};
    std::strncpy(setName_, name.c_str(), sizeof setName_ - 1);
    Sheet s{*this};
    s.build();
    auto close = [&] { Sheet_Place_Close(place); };
    for (;;) {
        const double reference = s.reference.value, difference = s.difference.value;
        int code = Edit_Prop_Sheet();
        bool recompute = true;
        switch (code) {
        case Code_Ok:
            s.takeTable();
            close();
            newStamp();
            return true;
        case 0:
        case Code_Cancel:
            close();
            *this = backup;
            stamp = entryStamp;
            return false;
        case Code_Round:
            Switch_Flag(*this, Contour_Round_Levels, Sheet_Switch_On(s.round));
            break;
        case Code_Reference:
        case Code_Difference: {
            Sheet_Edit_Field(code == Code_Reference ? s.reference : s.difference);
            if (!(s.difference.value > 0)) {
                Sheet_Message("Der Differenzwert mu\xE1", // muß
                              "gr\x94\xE1"
                              "er als 0 sein."); // größer als 0 sein.
                Sheet_Field_Show(s.difference, difference);
                Sheet_Field_Activity(s.difference, true);
                recompute = false;
                break;
            }
            referenceValue = float(s.reference.value);
            levelStep = float(s.difference.value);
            // A new value while the levels are automatic fixes them.
            if (Sheet_Switch_On(s.autom) &&
                (s.reference.value != reference || s.difference.value != difference)) {
                flags |= Contour_Fixed_Levels;
                Change_Action_State_PS(s.autom, 0);
                Sheet_Activity(s.cut, false);
                Sheet_Activity(s.round, false);
            }
            break;
        }
        case Code_Mode:
            if (Sheet_Choice_Pick(s.mode)) referenceMode = s.mode.selected;
            break;
        case Code_Cut:
            Switch_Flag(*this, Contour_Cut_Peaks, Sheet_Switch_On(s.cut));
            break;
        case Code_Auto: {
            const bool on = Sheet_Switch_On(s.autom);
            Switch_Flag(*this, Contour_Fixed_Levels, !on);
            Sheet_Activity(s.cut, on);
            Sheet_Activity(s.round, on);
            break;
        }
        case Code_Equidistant: {
            const bool on = Sheet_Switch_On(s.equi);
            Switch_Flag(*this, Contour_Explicit_Levels, !on);
            const bool autoOn = Sheet_Switch_On(s.autom);
            Sheet_Choice_Activity(s.mode, on ? 1 : -1);
            Sheet_Activity(s.autom, on);
            Sheet_Activity(s.cut, on && autoOn);
            Sheet_Activity(s.round, on && autoOn);
            Set_Tabel_Column_Activity(s.table, 2, on ? 0 : 1, -3);
            if (!on) {
                Sheet_Field_Activity(s.reference, false);
                Sheet_Field_Activity(s.difference, false);
                recompute = false;
            }
            break;
        }
        case Code_Copy: {
            recompute = false;
            const int file = Open_Dram_Key_File();
            const int action =
                Edit_CopyAction_of_PS(file, Contour_Set_Key, setName_, CurOb_Programname());
            unsigned char bytes[Contour_Limits_Bytes];
            ContourLimits limits{};
            if (action == 1) {
                s.takeTable();
                getLimits(&limits);
                Contour_Limits_To_Bytes(limits, bytes);
                if (Store_Named_Set(file, Contour_Set_Key, setName_, bytes, Contour_Limits_Bytes,
                                    What))
                    setName(setName_);
            } else if (action == 2) {
                if (Read_Named_Set(file, Contour_Set_Key, setName_, bytes, Contour_Limits_Bytes) ==
                    Contour_Limits_Bytes) {
                    Contour_Limits_From_Bytes(bytes, limits);
                    setLimits(&limits);
                    setName(setName_);
                    // Built again with the loaded values; the backup stays the opening's.
                    close();
                    s.build();
                } else {
                    Named_Set_Read_Error(What);
                }
            }
            break;
        }
        default:
            recompute = false;
            break;
        }
        if (recompute && !(flags & Contour_Explicit_Levels)) s.showValues();
    }
}
