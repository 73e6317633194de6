#include "kwint/frame/kwframemat.h"

#include <cstdio>
#include <cstring>

#include "kwint/app/kwsheet.h"
#include "kwint/app/kwsteel.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/frame/kwframedraw.h"
#include "kwint/frame/kwframeimport.h"
#include "kwint/frame/kwframeparam.h"
#include "kwint/frame/kwframepick.h"
#include "kwint/frame/kwframeprof.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int W = 389, H = 431;
const char* const Title = "Material und Querschnitt";

enum {
    Code_Cancel = 1, Code_Ok, Code_Design, Code_Store, Code_Page, // pages + 0 .. 3
    Code_Strip_Material = Code_Page + 4, Code_Strip_Source, Code_Generation_1988, Code_Generation_New,
    Code_Udef, Code_Udef_Edit, Code_Haunched, Code_Name, Code_Manager, Code_Axis_Y, Code_Axis_Z,
    Code_Import, Code_Start_To_End, Code_End_To_Start, Code_Swap, Code_Area, Code_Last = Code_Area
};

Sheet_Place place;
int last_page = 1;

struct Controls {
    int strips[2] = {}, lists[3] = {}, symbols = 0, haunched = 0, udef = 0, recent = 0, area = -1;
    int sel[3] = {};
    int shape = 0;
};

const char* const Timber_Kinds[6] = {"Nadelholz", "Laubholz", "BSH (DIN)", "BSH (EC)", "FSH Baubuche", "Kerto"};

int Toggle(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Check_Mark_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
int Radio(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Radio_Dot_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
void Text(int x, int y, const char* text) { Draw_Funny_Text_to_PS(x, y, text, 0, 0); }
int Face_Button(int x, int y, int code, const char* tip) {
    static const unsigned char blank[4 * 24] = {};
    static const PSButtonImage face{28, 22, 4, blank};
    const int b = Add_Single_Button_to_PS(x, y, code, 1, 0, &face, 0);
    Set_Comment_to_Button_PS(b, tip);
    return b;
}

int* Shape_Of(Frame_Section* w) {
    return w->material_kind == 0 ? &w->timber_shape : w->material_kind == 2 ? &w->concrete_shape : &w->steel_shape;
}

void Page_Material(Frame_Section* w, Controls& c, int l, int t) {
    Text(l + 20, t + 92, "Material");
    Draw_Funny_Area_to_PS(2, l + 18, t + 95, l + 261, t + 160, 0);
    const int s0 = Add_Escape_Area_to_PS(l + 20, t + 96, l + 258, t + 139, 1, Code_Strip_Material);
    Set_Escape_Area_to_MouseMoveEvent(s0);
    Text(l + 20, t + 178, "Materialg\x81te");
    switch (w->material_kind) {
    case 0:
        Radio(l + 130, t + 166, Code_Generation_1988, w->timber_generation == 1, "1988");
        Radio(l + 200, t + 166, Code_Generation_New, w->timber_generation != 1, "j\x81nger");
        if (w->timber_generation == 1) {
            c.sel[0] = w->timber_class, c.sel[1] = w->moisture;
            c.lists[0] = Add_Stringlist_to_PS(l + 20, t + 186, 0, 0, 16, 4, 40, &c.sel[0]);
            c.lists[1] = Add_Stringlist_to_PS(l + 200, t + 186, 0, 0, 16, 4, 10, &c.sel[1]);
            Fill_Timber_Class_Lists(c.lists[0], c.lists[1]);
            Truncate_Stringlist_of_PS(c.lists[0], 0, 4), Truncate_Stringlist_of_PS(c.lists[1], 0, 4);
        } else {
            c.sel[0] = w->timber_kind, c.sel[1] = w->timber_class;
            c.lists[0] = Add_Stringlist_to_PS(l + 20, t + 186, 0, 0, 16, 4, 6, &c.sel[0]);
            for (const char* k : Timber_Kinds) Fill_Stringlist_of_PS(c.lists[0], Nearest_RGB_Color(0, 0, 0), k);
            c.lists[1] = Add_Stringlist_to_PS(l + 200, t + 186, 0, 0, 16, 4, 20, &c.sel[1]);
            Fill_Timber_Class_List(c.lists[1], w->timber_kind);
            Truncate_Stringlist_of_PS(c.lists[1], 0, 4);
        }
        break;
    case 1:
        c.udef = Toggle(l + 20, t + 186, Code_Udef, w->udef_grade, "benutzerdefiniert");
        c.sel[0] = w->steel_grade;
        c.lists[0] = Add_Stringlist_to_PS(l + 20, t + 206, 0, 0, 20, 3, 20, &c.sel[0]);
        if (w->udef_grade) {
            Format_Udef_Stguete_Name(c.lists[0], &c.sel[0]);
            Truncate_Stringlist_of_PS(c.lists[0], 0, 3);
            Face_Button(l + 200, t + 184, Code_Udef_Edit, "benutzerdefinierte\nStahlg\x81ten bearbeiten");
        } else
        {
            Fill_Material_Code_List(c.lists[0], Get_Material_Code(w->steel_grade));
            Truncate_Stringlist_of_PS(c.lists[0], 0, 3); // the list keeps its three rows
        }
        Add_Float_to_PS(l + 250, t + 206, 4, "%4.2f", 1, 0, &w->gamma_m_e);
        Text(l + 230, t + 220, "\xC0");
        Draw_Funny_Text_to_PS(l + 238, t + 222, "M,EModul", 2, 0);
        Text(l + 230, t + 244, "(nur f\x81r DIN 18800)");
        break;
    case 2:
        c.sel[0] = w->concrete_class;
        c.lists[0] = Add_Stringlist_to_PS(l + 20, t + 186, 0, 0, 20, 4, 40, &c.sel[0]);
        Fill_Concrete_Grade_List(c.lists[0], 1);
        Truncate_Stringlist_of_PS(c.lists[0], 0, 4);
        Text(l + 200, t + 220, "\xE7");
        Add_Float_to_PS(l + 215, t + 206, 6, "%6.0f", 1, 0, &w->concrete_density);
        Text(l + 300, t + 220, "kg/m\xFA");
        break;
    default:
        Text(l + 20, t + 204, "Elastizit\x84tsmodul");
        Add_Float_to_PS(l + 160, t + 190, 9, "%9.1f", 1, 0, &w->e_modulus);
        Text(l + 270, t + 204, "MN/m\xFD");
        break;
    }
    Text(l + 20, t + 268, "Querschnitt");
    const int s1 = Add_Escape_Area_to_PS(l + 20, t + 272, l + 258, t + 315, 1, Code_Strip_Source);
    Set_Escape_Area_to_MouseMoveEvent(s1);
    Text(l + 20, t + 352, "Typ");
    switch (w->section_source) {
    case 1: {
        c.shape = *Shape_Of(w);
        const int count = w->material_kind == 1 ? 10 : 4;
        c.symbols = Add_Symbollist_to_PS(l + 50, t + 338, count, 0, 30, 24, count, 0, 0, &c.shape);
        if (w->material_kind == 1)
            Fill_Steel_Shape_Symbols(c.symbols);
        else
            Fill_Shape_Symbols(c.symbols, w->material_kind);
        c.haunched = Toggle(l + 20, t + 372, Code_Haunched, w->haunched, "gevoutet");
        break;
    }
    case 0: {
        w->haunched = 0;
        Text(l + 50, t + 352, "Profilbezeichnung");
        Draw_Funny_Area_to_PS(2, l + 190, t + 338, l + 350, t + 358, 0);
        Add_Escape_Area_to_PS(l + 190, t + 338, l + 350, t + 358, 1, Code_Name);
        Face_Button(l + 354, t + 336, Code_Manager, "Profil mit Hilfe\ndes Profilmanagers\nsuchen");
        c.sel[2] = 0;
        // The recent names drop down below the name's row.
        c.recent = Add_Stringlist_to_PS(l + 190, t + 362, 0, 0, 20, 8, 20, &c.sel[2]);
        Set_Stringlist_Dropdown_of_PS(c.recent);
        int index = 0;
        Update_Recent_Profiles(c.recent, &index, w->profile);
        Text(l + 20, t + 390, "Biegung um die");
        Radio(l + 130, t + 378, Code_Axis_Y, w->bending_axis != 2, "y-Achse");
        Radio(l + 230, t + 378, Code_Axis_Z, w->bending_axis == 2, "z-Achse");
        break;
    }
    case 2:
        w->haunched = 0;
        Face_Button(l + 50, t + 338, Code_Import, "Querschnitt\nmit Q7-Wolp\ndefinieren");
        break;
    default:
        c.haunched = Toggle(l + 20, t + 352 + 20, Code_Haunched, w->haunched, "gevoutet");
        break;
    }
}

void Draw_Page_Material(const Frame_Section* w, int l, int t) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Draw_Picker_Strip(0, l + dx + 20, t + dy + 96, l + dx + 258, t + dy + 139, w->material_kind, w->section_source);
    Show_Picker_Caption(l + dx + 20, t + dy + 141, 0, w->material_kind);
    Draw_Picker_Strip(1, l + dx + 20, t + dy + 272, l + dx + 258, t + dy + 315, w->material_kind, w->section_source);
    Show_Picker_Caption(l + dx + 20, t + dy + 317, 1, w->section_source);
    if (w->section_source == 0) {
        pxSFnt(0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        char name[26];
        std::snprintf(name, sizeof name, "%.25s", w->profile);
        pxText(l + dx + 194, t + dy + 353, name, -1);
    }
}

bool Build(Frame_Section* w, Controls& c, int* x0, int* y0) {
    c = Controls();
    if (!Open_Sheet_At(place, W, H, Title, Code_Last, x0, y0)) return false;
    const int l = *x0, t = *y0;
    const int reg = Add_Register_to_PS(l + 8, t + 58, l + 381, t + 392);
    static const char* const pages[4] = {"Material und Typ", "Stabanfang", "Stabende", "Kennwerte"};
    static const int edges[5] = {8, 128, 208, 288, 368};
    for (int k = 0; k < 4; ++k) Add_Member_to_Register(reg, l + edges[k], l + edges[k + 1] - 1, Code_Page + k, pages[k]);
    Set_Selected_Register_Member(reg, last_page);
    Face_Button(l + 340, t + 26, Code_Design, "Angaben best\x84tigen und zum\nBemessungseigenschaftsblatt\nwechseln");
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 14, t + 400, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(l + 110, t + 400, Code_Store, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(l + 185, t + 400, "DUMA_QVALUES");
    Add_Single_Button_to_PS(l + 345, t + 400, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    if (last_page == 1) Page_Material(w, c, l, t);
    if (last_page == 2 || last_page == 3) {
        const char* title = last_page == 2 ? "Querschnitt am Stabanfang" : "Querschnitt am Stabende";
        Draw_Funny_Text_to_PS(l + 20, t + 96, title, 0, 0);
        Draw_Funny_Text_to_PS(l + 21, t + 96, title, 0, 0);
        const int on = (w->section_source == 1 || w->section_source == 3) && w->haunched ? 1 : -1;
        Change_Activity_PS(Face_Button(l + 250, t + 82, Code_Start_To_End, "Werte vom Stabanfang\nzum Stabende kopieren"), on);
        Change_Activity_PS(Face_Button(l + 290, t + 82, Code_End_To_Start, "Werte vom Stabende\nzum Stabanfang kopieren"), on);
        Change_Activity_PS(Face_Button(l + 330, t + 82, Code_Swap, "Werte von Stabanfang\nund Stabende vertauschen"), on);
    }
    if (last_page >= 2) {
        const int escape = Add_Escape_Area_to_PS(l + 16, t + 112, l + 372, t + 386, 1, Code_Area);
        Set_Escape_Area_to_MouseMoveEvent(escape);
        c.area = Init_View_Area(l + 16, t + 112, l + 355, t + 369, 1, 1);
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    if (last_page == 1) Draw_Page_Material(w, l, t);
    if (c.area >= 0) {
        if (last_page == 4) {
            Compute_Frame_Section_Values();
            Show_Section_Calc_Values(c.area, 0);
        } else {
            const int shape = w->material_kind == 3 ? -1 : *Shape_Of(w);
            Show_Section_Parameters(c.area, w->material_kind, w->section_source, shape,
                                    last_page == 2 ? w->start : w->end);
        }
        Activate_View_Area(c.area);
    }
    pxFlsh();
    return true;
}

void Close(const Controls& c, int x0, int y0) {
    if (c.area >= 0) Close_View_Area(c.area);
    Keep_Sheet_Place(place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}

// What a code changes in the working copy.
void Act(Frame_Section* w, Controls& c, int code, int l, int t) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (code >= Code_Page && code < Code_Page + 4) {
        last_page = code - Code_Page + 1;
    } else if (code == Code_Strip_Material || code == Code_Strip_Source) {
        const int mode = code == Code_Strip_Material ? 0 : 1;
        const int y = mode == 0 ? 96 : 272;
        Pick_Material_Or_Source(mode, l + dx + 20, t + dy + y, l + dx + 258, t + dy + y + 43, &w->material_kind,
                                &w->section_source);
    } else if (code == Code_Generation_1988 || code == Code_Generation_New) {
        w->timber_generation = code == Code_Generation_1988 ? 1 : 2;
    } else if (code == Code_Udef) {
        w->udef_grade = !w->udef_grade;
    } else if (code == Code_Udef_Edit) {
        Edit_Udef_Stguten();
    } else if (code == Code_Haunched) {
        w->haunched = !w->haunched;
    } else if (code == Code_Axis_Y || code == Code_Axis_Z) {
        w->bending_axis = code == Code_Axis_Y ? 1 : 2;
    } else if (code == Code_Name) {
        char name[40];
        std::snprintf(name, sizeof name, "%s", w->profile);
        Short_Edit_Text(l + dx + 190, t + dy + 338, name, 25, 0);
        Take_Typed_Profile_Name(name);
        std::snprintf(w->profile, sizeof w->profile, "%-39.39s", name);
    } else if (code == Code_Manager) {
        Choose_Profile_With_Manager(w->profile);
    } else if (code == Code_Import) {
        w->imported = Run_Frame_QImport_Program(w->material_kind == 1 ? 1 : 2, w->imported);
    } else if (code == Code_Start_To_End) {
        Copy_Section_Start_To_End(w);
    } else if (code == Code_End_To_Start) {
        Copy_Section_End_To_Start(w);
    } else if (code == Code_Swap) {
        Swap_Section_Blocks(w);
    } else if (code == Code_Area && c.area >= 0) {
        Run_View_Area(c.area);
    } else if (c.symbols && code == c.symbols) {
        *Shape_Of(w) = c.shape;
    } else if (c.recent && code == c.recent) {
        if (const char* name = Recent_Profile(c.sel[2]))
            std::snprintf(w->profile, sizeof w->profile, "%-39.39s", name);
    } else if (c.lists[0] && code == c.lists[0]) {
        if (w->material_kind == 0 && w->timber_generation != 1)
            w->timber_kind = c.sel[0], w->timber_class = Clamp_Timber_Class(w->timber_class, w->timber_kind);
        else if (w->material_kind == 0)
            w->timber_class = c.sel[0];
        else if (w->material_kind == 1)
            w->steel_grade = c.sel[0];
        else if (w->material_kind == 2)
            w->concrete_class = c.sel[0];
    } else if (c.lists[1] && code == c.lists[1]) {
        if (w->timber_generation == 1)
            w->moisture = c.sel[1];
        else
            w->timber_class = c.sel[1];
    }
}

} // namespace

// The symbols of the typified shapes: a small picture of each shape, one bit a pixel.
// The shapes' symbols, 24 x 18 each: the body in grey (timber and concrete) or blue (steel)
// framed in black, steel with a grey shadow below and right of it.
static void Fill_Symbols(int list, int kind) {
    const int count = kind == 1 ? 10 : 4;
    const int background = kind == 0   ? Nearest_RGB_Color(239, 227, 156)
                           : kind == 2 ? Nearest_RGB_Color(198, 215, 198)
                                       : Nearest_RGB_Color(255, 255, 255);
    constexpr int W = 24, H = 18, Row = (W + 7) / 8;
    for (int k = 0; k < count; ++k) {
        bool body[H][W] = {};
        for (int y = 2; y < 16; ++y)
            for (int x = 4; x < 20; ++x) {
                const bool flange = y < 5 || ((kind != 1 ? k == 2 : k == 0 || k == 2 || k == 5) && y > 12);
                const bool web = x >= 10 && x < 14;
                body[y][x] = kind != 1 && k == 0 ? true
                             : (kind != 1 && k == 3) || (kind == 1 && (k == 7 || k == 9))
                                 ? (x - 12) * (x - 12) + (y - 9) * (y - 9) <= 42
                                 : kind == 1 && k == 8 ? web : flange || web;
            }
        auto in = [&](int x, int y) { return x >= 0 && x < W && y >= 0 && y < H && body[y][x]; };
        unsigned char shadow[Row * H] = {}, inner[Row * H] = {}, outline[Row * H] = {};
        auto set = [&](unsigned char* bits, int x, int y) {
            bits[Row * y + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (!in(x, y)) {
                    if (in(x - 1, y - 1)) set(shadow, x, y);
                    continue;
                }
                const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
                set(edge ? outline : inner, x, y);
            }
        Fill_Symbollist_of_PS(list, 3, 3, W, H, kind == 1 ? 3 : 2, background);
        if (kind == 1) {
            Add_Colored_Mask_to_Symbollist_of_PS(list, shadow, Nearest_RGB_Color(192, 192, 192));
            Add_Colored_Mask_to_Symbollist_of_PS(list, inner, Nearest_RGB_Color(0, 132, 236));
        } else {
            Add_Colored_Mask_to_Symbollist_of_PS(list, inner, Nearest_RGB_Color(212, 212, 212));
        }
        Add_Colored_Mask_to_Symbollist_of_PS(list, outline, Nearest_RGB_Color(0, 0, 0));
    }
}

void Fill_Shape_Symbols(int list, int mode) { Fill_Symbols(list, mode == 2 ? 2 : 0); }

void Fill_Steel_Shape_Symbols(int list) { Fill_Symbols(list, 1); }

void Reset_Frame_Material_Sheet(void) {
    place = Sheet_Place();
    last_page = 1;
}

Frame_Section* Edit_Frame_Material_Section(Model_Line*, Frame_Section* section, int* result) {
    if (result) *result = 0;
    if (!section) return section;
    Frame_Section* w = Frame_Section_Working_Copy();
    Copy_Frame_Section(section, w, 0);
    // The sheet works on a copy of the imported section that nobody uses yet, so that an import
    // started here leaves the section's own record as it is.
    if (w->imported) {
        QImport* own = w->imported;
        w->imported = Duplicate_QImport(own);
        Add_QImport_Uses(own, -1);
    }
    Controls c;
    int x0 = 0, y0 = 0, code = Code_Cancel;
    if (Build(w, c, &x0, &y0)) {
        for (;;) {
            code = Next_Sheet_Code(Code_Cancel);
            if (code == Code_Cancel || code == Code_Ok || code == Code_Design) break;
            if (code == Code_Store) Store_Load_Frame_Section_Set(nullptr);
            else Act(w, c, code, x0, y0);
            Close(c, x0, y0);
            if (!Build(w, c, &x0, &y0)) {
                code = Code_Cancel;
                break;
            }
        }
        Close(c, x0, y0);
    }
    if (code == Code_Cancel) {
        w->imported = nullptr; // the sheet's copy, counted by nobody
        Drop_Unused_QImports();
        return section;
    }
    Compute_Frame_Section_Values();
    QImport* copy = w->imported;
    Copy_Frame_Section(w, section, 0); // the old record gives up one use, the new one takes one
    if (section->imported && section->imported == copy) section->imported = Merge_Equal_QImport(section->imported);
    w->imported = nullptr;
    Drop_Unused_QImports();
    if (result) *result = code == Code_Design ? 2 : 1;
    return section;
}
