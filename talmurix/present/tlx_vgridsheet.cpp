#include "talmurix/present/tlx_vgridsheet.h"

#include <cmath>
#include <cstring>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_propsheet.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
SheetPlace place = {-1, -1, 204, 204, 165, 165};

enum {
    Code_Copy = 1,
    Code_Ok = 2,
    Code_Cancel = 4,
    Code_Grid_Auto = 5,
    Code_Scale_Auto = 6,
    Code_Field = 10, // 10 .. 18: the nine fields
};
constexpr int F_Step_X = 0, F_Step_Y = 1, F_Origin_X = 2, F_Origin_Y = 3, F_Percent = 4,
              F_Absolute = 5, F_Scale = 6, F_Size = 7, F_Digits = 8, F_Count = 9;

const char What[] = "Zahleneigenschaften";

const char* const Mode_Texts[] = {"in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster",
                                  "als Abs-Max-Raster"};
const char* const Show_Texts[] = {"Zahlenwerte", "Vektoren"};

struct Sheet {
    VertexGridProps& p;
    bool numbers; // number properties (0x80)
    bool kind;    // a kind bit is set
    int left = 0, top = 0;
    int modeList = 0, showList = 0, gridAuto = 0, scaleAuto = 0;
    int modeChoice = 0, showChoice = 0;
    SheetField f[F_Count] = {};

    double factor() const { return std::fabs(double(p.unitFactor)); }
    bool numberDisplay() const { return showChoice == 0; }
    bool gridAutoActive() const { return p.mode != 0 && !kind; }

    void build();
    void refresh();
    void takeFields(int changed);
};

void Sheet::build() {
    Sheet_Place_Open(place);
    left = place.left, top = place.top;
    const int right = place.right, bottom = place.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0,
                      numbers ? "Zahleneigenschaften" : "Vektoreigenschaften", Code_Field + F_Count,
                      1);
    Sheet_Place_Track(place);
    const int x = left, y = top;
    modeChoice = p.mode >= 0 && p.mode < (numbers ? 4 : 2) ? p.mode : 0;
    modeList = Sheet_List(x + 110, y + 40, 20, 4, Mode_Texts, numbers ? 4 : 2, &modeChoice);
    gridAuto = Sheet_Switch(x + 16, y + 108, Code_Grid_Auto, !(p.flags & Grid_Fixed_Spacing));
    Add_Connected_Text_to_Button_of_PS(gridAuto, "Gitterabstand automatisch");
    showChoice = (p.flags & (Grid_Round_Spacing | Grid_Numbers)) ? 0 : 1;
    showList = Sheet_List(x + 240, y + 116, 15, 2, Show_Texts, numbers ? 1 : 2, &showChoice);
    scaleAuto = Sheet_Switch(x + 240, y + 229, Code_Scale_Auto, !(p.flags & Grid_Fixed_Scale));
    Add_Connected_Text_to_Button_of_PS(scaleAuto, "autom.");
    struct Place {
        int x, y, width;
        const char* format;
        double value;
    };
    const Place places[F_Count] = {
        {110, 152, 9, "%9.2f", p.gridStep[0]},      {110, 175, 9, "%9.2f", p.gridStep[1]},
        {110, 219, 9, "%9.2f", p.gridOrigin[0]},    {110, 242, 9, "%9.2f", p.gridOrigin[1]},
        {312, 165, 9, "%9.2f", p.thresholdPercent}, {312, 187, 9, "%9.2f", p.thresholdAbsolute},
        {312, 226, 9, "%9.2g", p.displayScale()},   {344, 262, 5, "%5.1f", p.sizeFraction * 100.0},
        {130, 275, 1, "%1.0f", double(p.digits)}};
    for (int i = 0; i < F_Count; ++i)
        Sheet_Field_Init(f[i], x + places[i].x, y + places[i].y, places[i].width, places[i].format,
                         places[i].value, Code_Field + i);
    Sheet_Field_Steps(f[F_Digits], 0, 1, 9);
    int cancel =
        Add_Single_Button_to_PS(x + 16, y + 302, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + 110, y + 302, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x + 200, y + 302, numbers ? "TLX:VertexGridSheet" : "TLX:VectorGridSheet");
    Add_Single_Button_to_PS(x + 370, y + 302, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    Sheet_Label(x + 16, y + 53, "Ergebnisse");
    Draw_Funny_Area_to_PS(3, x + 8, y + 100, right - 8, y + 101, 0);
    Sheet_Label(x + 16, y + 145, "Gitterabstand");
    Sheet_Label(x + 16, y + 212, "Gitterursprung");
    for (int row : {165, 188, 232, 255}) {
        Sheet_Label(x + 24, y + row, row == 165 || row == 232 ? "x-Richtung" : "y-Richtung");
        Sheet_Label(x + 206, y + row, "m");
    }
    Sheet_Label(x + 240, y + 110, "Darstellung");
    Sheet_Label(x + 240, y + 160, "Grenzwert");
    Sheet_Label(x + 248, y + 178, "prozentual");
    Sheet_Label(x + 248, y + 200, "absolut");
    Sheet_Label(x + 240, y + 222, "Skalierungsfaktor");
    Sheet_Label(x + 240, y + 275,
                "Schriftgr\x94\xE1"
                "e"); // Schriftgröße
    Sheet_Label(x + 240, y + 288, "in Prozent des Rasterabstandes");
    Sheet_Label(x + 16, y + 288, "Anzahl Stellen");
    // Activities of the opening.
    Sheet_Activity(modeList, !kind);
    Sheet_Activity(gridAuto, gridAutoActive());
    for (int i : {F_Percent, F_Absolute})
        Sheet_Field_Activity(f[i], true);
    Sheet_Activity(scaleAuto, !numberDisplay());
    Sheet_Field_Activity(f[F_Size], numberDisplay());
    Sheet_Field_Activity(f[F_Digits], numberDisplay());
    refresh();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
}

// Recomputes the properties and shows the spacing, origin and scale with their activities.
void Sheet::refresh() {
    p.recalc();
    bool grid = gridAutoActive() && !Sheet_Switch_On(gridAuto);
    const double values[4] = {p.gridStep[0], p.gridStep[1], p.gridOrigin[0], p.gridOrigin[1]};
    for (int i = 0; i < 4; ++i) {
        f[i].value = values[i];
        Sheet_Field_Activity(f[i], grid);
    }
    f[F_Scale].value = p.displayScale();
    Sheet_Field_Activity(f[F_Scale], !numberDisplay() && !Sheet_Switch_On(scaleAuto));
}

// An edited field: everything but the spacings is taken as it stands; a spacing must be
// positive and give a grid the value grid can build, else the stored one is shown again.
void Sheet::takeFields(int changed) {
    p.fixedScale = float(factor() * f[F_Scale].value);
    p.thresholdPercent = float(f[F_Percent].value);
    p.thresholdAbsolute = float(f[F_Absolute].value);
    p.digits = int32_t(f[F_Digits].value);
    p.sizeFraction = float(0.01 * f[F_Size].value);
    p.gridOrigin[0] = float(f[F_Origin_X].value);
    p.gridOrigin[1] = float(f[F_Origin_Y].value);
    const Box2 bounds = p.groupBounds();
    for (int i : {F_Step_X, F_Step_Y}) {
        double other = f[i == F_Step_X ? F_Step_Y : F_Step_X].value;
        if (!(f[i].value > 0)) {
            Sheet_Message("Der Differenzwert mu\xE1", // muß
                          "gr\x94\xE1"
                          "er als 0 sein."); // größer als 0 sein.
            Sheet_Field_Show(f[i], p.gridStep[i]);
        } else if (i == changed - Code_Field && other > 0 &&
                   !Grid_Spacing_Fits(bounds, i == F_Step_X ? f[i].value : other,
                                      i == F_Step_X ? other : f[i].value)) {
            Sheet_Message("Der Gitterabstand ist zu fein.", "");
            Sheet_Field_Show(f[i], p.gridStep[i]);
        } else {
            p.gridStep[i] = float(f[i].value);
        }
    }
}
} // namespace

bool Store_Vertex_Grid_Props(int keyFile, const char* name, VertexGridProps* props) {
    if (!props || !name) return false;
    unsigned char record[Grid_Record_Size];
    props->toRecord(record);
    if (!Store_Named_Set(keyFile, Vertex_Grid_Props_Key(*props), name, record, Grid_Record_Size,
                         What))
        return false;
    props->setName(name);
    return true;
}

bool Load_Vertex_Grid_Props(int keyFile, const char* name, VertexGridProps* props) {
    unsigned char record[Grid_Record_Size] = {};
    int64_t n = props ? Read_Named_Set(keyFile, Vertex_Grid_Props_Key(*props), name, record,
                                       Grid_Record_Size)
                      : -1;
    if (n < 0 || !props->assign(record)) {
        Named_Set_Read_Error(What);
        return false;
    }
    props->setName(name);
    return true;
}

bool Edit_Vertex_Grid_Props(VertexGridProps* props) {
    if (!props) return false;
    props->recalc();
    unsigned char opening[Grid_Record_Size];
    props->toRecord(opening);
    const uint32_t openingStamp = props->changeStamp;
    char name[32] = {};
    if (props->name) std::strncpy(name, props->name, sizeof name - 1);
    Sheet s{*props, (props->flags & Grid_Numbers) != 0, (props->flags & Grid_Kind_Mask) != 0};
    s.build();
    auto close = [&] { Sheet_Place_Close(place); };
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == Code_Ok) {
            close();
            props->flags |= Grid_Changed;
            props->setName(props->name); // a new stamp, the name kept
            return true;
        }
        if (code == Code_Cancel || code == 0) {
            close();
            props->assign(opening);
            props->changeStamp = openingStamp;
            return false;
        }
        if (code >= Code_Field && code < Code_Field + F_Count) {
            Sheet_Edit_Field(s.f[code - Code_Field]);
            s.takeFields(code);
            continue;
        }
        if (code == Code_Scale_Auto) {
            if (Sheet_Switch_On(s.scaleAuto))
                props->flags &= ~uint32_t(Grid_Fixed_Scale);
            else
                props->flags |= Grid_Fixed_Scale;
        } else if (code == s.showList) {
            bool numberDisplay = s.numberDisplay();
            if (!numberDisplay)
                props->flags &= ~uint32_t(Grid_Round_Spacing);
            else if (!s.numbers)
                props->flags |= Grid_Round_Spacing;
            Sheet_Activity(s.scaleAuto, !numberDisplay);
            Sheet_Field_Activity(s.f[F_Size], numberDisplay);
            Sheet_Field_Activity(s.f[F_Digits], numberDisplay);
        } else if (code == s.modeList) {
            props->mode = s.modeChoice;
            Sheet_Activity(s.gridAuto, s.gridAutoActive());
        } else if (code == Code_Grid_Auto) {
            if (Sheet_Switch_On(s.gridAuto))
                props->flags &= ~uint32_t(Grid_Fixed_Spacing);
            else
                props->flags |= Grid_Fixed_Spacing;
        } else if (code == Code_Copy) {
            int key = Vertex_Grid_Props_Key(*props);
            int file = Open_Dram_Key_File();
            int action = Edit_CopyAction_of_PS(file, key, name, CurOb_Programname());
            if (action == 1) {
                Store_Vertex_Grid_Props(file, name, props);
            } else if (action == 2 && Load_Vertex_Grid_Props(file, name, props)) {
                // Built again from the loaded object; the cancel record stays the opening's.
                close();
                s.build();
            }
            continue;
        } else {
            continue;
        }
        s.refresh();
    }
}
