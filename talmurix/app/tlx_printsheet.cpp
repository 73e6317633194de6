// The print sheet of a graphic view: the local values, their storing into the print layout,
// the activity rules, the preview and the modal sheet with its register pages.
#include "talmurix/app/tlx_printsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_prltman.h"
#include "talmurix/app/tlx_tableformat.h"
#include "vemogrft/infotext.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"

namespace {

int centre_x = -1, centre_y = -1;
int last_page = 1;   // 1 .. 5
int last_button = 1; // 1 printer, 2 print file, 3 viewer, 4 settings

std::vector<std::string>* Lines_Of(PrintSheetValues* v, int which) {
    return which ? v->foot : v->head;
}

// Flags the sheet edits; the others stay as they are.
constexpr uint32_t Edited_Flags = Layout_Fixed_Page | Layout_Fixed_Margins |
                                  Layout_Area_Unchanged | Layout_User_Head | Layout_User_Legend |
                                  Layout_Open_Flag | Layout_Fixed_Scale | Layout_Fixed_Sizes;

void Show_Computed_Cut(PrintSheetValues* v, const PrintLayout* L) {
    if (v->cutChoice == 2) return;
    v->cut[0] = L->printArea.xmin, v->cut[1] = L->printArea.xmax;
    v->cut[2] = L->printArea.ymin, v->cut[3] = L->printArea.ymax;
}

void Cells_Of(std::vector<std::string>& out, const TableFormat* table) {
    const int lines[3] = {0, 1, 2};
    for (int r : lines) {
        const int n = table ? Table_Row_Line_Count(table, r) : 0;
        for (int j = 0; j < n; ++j) out.push_back(Table_Row_Cell_Text(table, r, j));
    }
}

} // namespace

void Print_Sheet_From_Layout(PrintSheetValues* v, PrintLayout* L, ViewProps* view) {
    const uint32_t f = L->flags;
    v->sizeAuto = !(f & Layout_Fixed_Page);
    v->marginsAuto = !(f & Layout_Fixed_Margins);
    v->clip = !(f & Layout_Area_Unchanged);
    v->headAuto = !(f & Layout_User_Head);
    v->footAuto = !(f & Layout_User_Legend);
    v->ruler = !(f & Layout_Open_Flag);
    v->fixedScale = (f & Layout_Fixed_Scale) ? 1 : 0;
    v->sizesGiven = (f & Layout_Fixed_Sizes) ? 1 : 0;
    v->rotation = (L->areaMode & 0xff) == 1 ? 1 : 0;
    const int choice = (L->areaMode >> 12) & 0xff;
    v->cutChoice = choice >= 0 && choice <= 2 ? choice : 0;
    if ((L->areaMode & 0x100000) && v->cutChoice != 0) {
        // Shown as "Bildschirm": the layout is updated once so, then its mode word is back.
        const int32_t kept = L->areaMode;
        L->areaMode = (kept & ~0xff000) | 0x100;
        L->layout(view);
        L->areaMode = kept;
        v->cutChoice = 0;
    }
    v->width = L->fixedPageSize[0], v->height = L->fixedPageSize[1];
    v->margins[0] = L->margins[3], v->margins[1] = L->margins[2];
    v->margins[2] = L->margins[0], v->margins[3] = L->margins[1];
    v->cut[0] = L->storedArea.xmin, v->cut[1] = L->storedArea.xmax;
    v->cut[2] = L->storedArea.ymin, v->cut[3] = L->storedArea.ymax;
    v->scale = L->fixedScale;
    v->textSize = L->fixedTextSize, v->symbolSize = L->fixedSymbolSize;
    Show_Computed_Cut(v, L);
    Table_Block_To_Sheet_Tables(v->head, L->userHeadBlock);
    Table_Block_To_Sheet_Tables(v->foot, L->userLegendBlock);
}

void Print_Sheet_Store(PrintSheetValues* v, PrintLayout* L, ViewProps* view) {
    L->areaMode = v->cutChoice * 0x1000 + 0x100 + v->rotation;
    uint32_t f = L->flags & ~Edited_Flags;
    if (!v->headAuto) f |= Layout_User_Head;
    if (!v->footAuto) f |= Layout_User_Legend;
    if (!v->sizeAuto) f |= Layout_Fixed_Page;
    if (!v->marginsAuto) f |= Layout_Fixed_Margins;
    if (!v->ruler) f |= Layout_Open_Flag;
    if (!v->clip) f |= Layout_Area_Unchanged;
    if (v->fixedScale) f |= Layout_Fixed_Scale;
    if (v->sizesGiven) f |= Layout_Fixed_Sizes;
    L->flags = f;
    L->fixedPageSize[0] = float(v->width), L->fixedPageSize[1] = float(v->height);
    L->margins[3] = float(v->margins[0]), L->margins[2] = float(v->margins[1]);
    L->margins[0] = float(v->margins[2]), L->margins[1] = float(v->margins[3]);
    L->fixedScale = float(v->scale);
    L->fixedTextSize = float(v->textSize), L->fixedSymbolSize = float(v->symbolSize);
    L->storedArea = {float(std::min(v->cut[0], v->cut[1])), float(std::min(v->cut[2], v->cut[3])),
                     float(std::max(v->cut[0], v->cut[1])), float(std::max(v->cut[2], v->cut[3])),
                     0};
    L->layout(view);
    Show_Computed_Cut(v, L);
}

void Print_Sheet_Defaults(PrintSheetValues* v) {
    PrintLayout fresh(0);
    v->sizeAuto = v->marginsAuto = v->clip = v->ruler = v->headAuto = v->footAuto = 1;
    v->fixedScale = v->sizesGiven = 0;
    v->cutChoice = 0, v->rotation = 0;
    v->width = fresh.fixedPageSize[0], v->height = fresh.fixedPageSize[1];
    v->margins[0] = fresh.margins[3], v->margins[1] = fresh.margins[2];
    v->margins[2] = fresh.margins[0], v->margins[3] = fresh.margins[1];
    v->scale = fresh.fixedScale;
    v->textSize = fresh.fixedTextSize, v->symbolSize = fresh.fixedSymbolSize;
}

void Print_Sheet_Copy_Lines(PrintSheetValues* v, const PrintLayout* L, int which) {
    Table_Block_To_Sheet_Tables(Lines_Of(v, which), which ? &L->middleBlock : &L->headBlock);
}

void Print_Sheet_Clear_Lines(PrintSheetValues* v, int which) {
    for (int i = 0; i < 3; ++i) Lines_Of(v, which)[i].clear();
}

bool Print_Sheet_Control_Active(const PrintSheetValues* v, int code) {
    switch (code) {
    case Print_Sheet_Size_Auto: return !v->fixedScale;
    case Print_Sheet_Height:
    case Print_Sheet_Width: return !v->sizeAuto && !v->fixedScale;
    case Print_Sheet_Scale: return v->fixedScale;
    case Print_Sheet_Text_Size:
    case Print_Sheet_Symbol_Size: return v->sizesGiven;
    case 62: case 58: case 71: case 67: return !v->marginsAuto;
    case 85: case 82: case 92: case 89: return v->cutChoice == 2;
    case Print_Sheet_Head_Tables: return !v->headAuto;
    case Print_Sheet_Foot_Tables: return !v->footAuto;
    default: return true;
    }
}

std::vector<std::string> Print_Sheet_Preview(const PrintSheetValues* v, const PrintLayout* L) {
    std::vector<std::string> out;
    char line[200];
    auto lines = [&](const std::vector<std::string>* tables, const TableFormat* block, int automatic) {
        if (automatic) {
            Cells_Of(out, block);
            return;
        }
        for (int i = 0; i < 3; ++i)
            for (const std::string& s : tables[i]) out.push_back(" " + s);
    };
    out.push_back("\316b\232BERSCHRIFT\316r");
    lines(v->head, &L->headBlock, v->headAuto);
    out.push_back("\316bGRAFIK\316r");
    std::snprintf(line, sizeof line, " x-Ausschnitt:  von %.2f m bis %.2f m", v->cut[0], v->cut[1]);
    out.push_back(line);
    std::snprintf(line, sizeof line, " y-Ausschnitt:  von %.2f m bis %.2f m", v->cut[2], v->cut[3]);
    out.push_back(line);
    if (v->fixedScale) {
        std::snprintf(line, sizeof line, " Ma\xe1stab:  1:%.2f", v->scale);  // Maßstab
        out.push_back(line);
    }
    float w = 0, h = 0;
    L->getPictureSize(&w, &h);
    std::snprintf(line, sizeof line, " Bildgr\x94\xe1" "e:  %.2f cm * %.2f cm", w, h);  // Bildgröße
    out.push_back(line);
    if (v->rotation) {
        std::snprintf(line, sizeof line, " Drehung um %s\xf8", "90");  // °
        out.push_back(line);
    }
    std::snprintf(line, sizeof line, " Lineal:  %s", v->ruler ? "an" : "aus");
    out.push_back(line);
    out.push_back("\316bUNTERSCHRIFT\316r");
    lines(v->foot, &L->middleBlock, v->footAuto);
    return out;
}

// ---- The sheet ----

namespace {

struct Sheet_Button {
    int code;
    const char* text;
};
const Sheet_Button Buttons[7] = {
    {4, "zum Drucker\nsenden"},           {99, "im Viewer\neinsehen"},
    {5, "in Druckdatei\neinf\x81gen"},    {101, "auf Standardwerte\nsetzen"},
    {6, "Hilfe"},                         {100, "Einstellungen\n\x81" "bernehmen"},
    {7, "Drucken\nabbrechen"},
};

// A button's text on its face, line by line, centred, in the small font (the longest line,
// "auf Standardwerte", is wider than the face in the normal one).
void Face_Lines(int button, const char* text) {
    constexpr int Small_Font = 2, Face_W = 110 + 4, Face_H = 30 + 4, Line_H = 14;
    const std::vector<std::string> lines = plat::Text_Lines(text);
    const int first = (Face_H - Line_H * int(lines.size())) / 2 + 10;
    for (size_t k = 0; k < lines.size(); ++k) {
        Pop_RFont(Small_Font);
        const int w = pxQTxX(lines[k].c_str(), -1);
        Push_RFont();
        Add_Aligned_Connected_Text_to_Button_of_PS(button, lines[k].c_str(), (Face_W - w) / 2,
                                                   first + Line_H * int(k), Small_Font);
    }
}

// The picture behind the button column where the sheet stands now, the buttons in front of it.
void Draw_Button_Column(const int (&handles)[7], int right, int top, int bottom) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB((Viewer_Frame.programFolder + "/tlxprnpr.bmp").c_str(), right - 130 + dx,
                         top + 26 + dy, right - 4 + dx, bottom - 4 + dy, 201, -1, 192, 192, 192);
    for (int h : handles) Change_Activity_PS(h, 1);
}

// The heading (0) and footer (1) lines: three tables each (large, medium, small) of three
// lines of 50 characters with a count column, made once per opening on pages 4 and 5.
constexpr int Line_Table_Code = 100001; // the text columns answer 100001 .. 100006
int line_tables[2][3];
int copy_click = 0, clear_click = 0;
int active[16];

// The number fields of the pages: the sheet's own fields with single steps, made once per
// opening at their page's row and shown only on their page; by code.
struct Page_Field {
    int code;
    double lo, step, hi;
    int handle;
};
Page_Field page_fields[] = {
    {44, 5.0, 1.0, 100.0, 0},   {47, 5.0, 1.0, 100.0, 0},  {97, 50.0, 50.0, 1000.0, 0},
    {104, 1.0, 0.5, 1000.0, 0}, {108, 1.0, 0.5, 1000.0, 0}, {62, 0, 1.0, 100.0, 0},
    {58, 0, 1.0, 100.0, 0},     {71, 0, 1.0, 100.0, 0},    {67, 0, 1.0, 100.0, 0},
    {85, 0, 1.0, 100.0, 0},     {82, 0, 1.0, 100.0, 0},    {92, 0, 1.0, 100.0, 0},
    {89, 0, 1.0, 100.0, 0},
};
int page_left = 0, page_top = 0; // the page area's corner on the sheet
constexpr int Moved_Code = 21;   // the sheet was dragged

Page_Field* Page_Field_Of(int code) {
    for (Page_Field& f : page_fields)
        if (f.code == code) return &f;
    return nullptr;
}

void Hide_Page_Fields() {
    for (Page_Field& f : page_fields)
        if (f.handle) Change_Activity_PS(f.handle, 0);
}

void Lines_To_Tables(const PrintSheetValues& v) {
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 3; ++i) {
            const int t = line_tables[w][i];
            if (!t) continue;
            Clear_Tabel(t);
            for (const std::string& line : w ? v.foot[i] : v.head[i])
                Fill_Text_Column_of_Tabel(t, 2, line.c_str());
        }
}

void Tables_To_Lines(PrintSheetValues& v) {
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 3; ++i) {
            const int t = line_tables[w][i];
            if (!t) continue;
            std::vector<std::string>& lines = w ? v.foot[i] : v.head[i];
            lines.clear();
            for (int j = 0; j < Inquire_Tabel_Length(t); ++j) {
                std::string line = Get_Text_Column_of_Tabel(t, 2, j);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                if (!line.empty()) lines.push_back(line);
            }
        }
}

void Hide_Line_Tables() {
    for (auto& w : line_tables)
        for (int t : w)
            if (t) Change_Activity_PS(t, 0);
}

void Draw_Page(int area, int page, PrintSheetValues& v) {
    Hide_Page_Fields();
    Hide_Line_Tables();
    Clear_View_Area(area);
    struct Shown_Field {
        int handle, y, activity;
        const char *label, *unit;
    };
    std::vector<Shown_Field> shown;
    struct Shown_Table {
        int handle, activity;
    };
    std::vector<Shown_Table> shown_tables;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const char* f = page <= 2 ? "%7.2f" : "%8.2f";
    const int codes[] = {36, 44, 97, 104, 62, 85, 100001, 100004};
    for (size_t k = 0; k < std::size(codes); ++k)
        active[k] = Print_Sheet_Control_Active(&v, codes[k]) ? 1 : 0;
    // A row every 20 pixels: the nine rows of "Bildgröße", fields and all, fit the page's 192
    // pixels.
    const int row = 20;
    int y = 20;
    // A tick box or choice dot stands 20 pixels left of its text: texts with one start at 30.
    const int boxed = 30;
    auto toggle = [&](const char* text, int* target, int* act) {
        Add_Logical_Text_to_View_Area(area, boxed, y, text, 0, black, target, act);
        y += row;
    };
    // A field of the page's row: its label and unit are drawn on the sheet once the area is.
    auto field = [&](int code, const char* text, double* value, const char* unit, int* act) {
        Page_Field* pf = Page_Field_Of(code);
        if (!pf->handle) {
            pf->handle = Add_Float_to_PS(page_left + 160, page_top + y - 14, 8, f, 0, code, value);
            Add_SingleStep_to_Float(pf->handle, pf->lo, pf->step, pf->hi);
        }
        shown.push_back({pf->handle, y, act && !*act ? -1 : 1, text, unit});
        y += row;
    };
    switch (page) {
    case 1:
        toggle("automatisch", &v.sizeAuto, &active[0]);
        field(44, "H\x94he", &v.height, "cm", &active[1]);  // Höhe
        field(47, "Breite", &v.width, "cm", &active[1]);
        Add_Text_to_View_Area(area, 10, y, "Drehung um", 0, black, 0);
        Add_Alternativ_Text_to_View_Area(area, 160, y, "0", 0, black, 0, &v.rotation, nullptr);
        Add_Alternativ_Text_to_View_Area(area, 210, y, "90 \xf8", 0, black, 1, &v.rotation, nullptr);
        y += row;
        toggle("Ma\xe1stab", &v.fixedScale, nullptr);  // Maßstab
        field(97, "1 :", &v.scale, "", &active[2]);
        toggle("Text-, Symbolgr\x94\xe1" "e", &v.sizesGiven, nullptr);
        field(104, "Basisschriftgr\x94\xe1" "e", &v.textSize, "mm", &active[3]);
        field(108, "Symbolgr\x94\xe1" "e", &v.symbolSize, "mm", &active[3]);
        break;
    case 2:
        toggle("automatisch", &v.marginsAuto, nullptr);
        field(62, "oben", &v.margins[0], "cm", &active[4]);
        field(58, "unten", &v.margins[1], "cm", &active[4]);
        field(71, "links", &v.margins[2], "cm", &active[4]);
        field(67, "rechts", &v.margins[3], "cm", &active[4]);
        break;
    case 3: {
        static const char* const Choices[3] = {"Bildschirm     ", "System         ",
                                               "Eingabe        "};
        for (int c = 0; c < 3; ++c) {
            Add_Alternativ_Text_to_View_Area(area, boxed, y, Choices[c], 0, black, c, &v.cutChoice,
                                             nullptr);
            y += row;
        }
        field(85, "min x", &v.cut[0], "m", &active[5]);
        field(82, "max x", &v.cut[1], "m", &active[5]);
        field(92, "min y", &v.cut[2], "m", &active[5]);
        field(89, "max y", &v.cut[3], "m", &active[5]);
        toggle("beschneiden", &v.clip, nullptr);
        toggle("Lineal", &v.ruler, nullptr);
        break;
    }
    default: {
        const int which = page == 5 ? 1 : 0;
        toggle("automatisch", which ? &v.footAuto : &v.headAuto, nullptr);
        Add_Selectable_Text_to_View_Area(area, 180, 20, "kopieren", 0, black, 0, 1, 1,
                                         &copy_click);
        Add_Selectable_Text_to_View_Area(area, 280, 20, "l\x94schen ", 0, black, 0, 1, 1,
                                         &clear_click);
        static const char* const Sizes[3] = {"gro\xe1", "mittel", "klein"};  // groß
        for (int i = 0; i < 3; ++i) {
            const int ty = 30 + 52 * i;
            Add_Text_to_View_Area(area, 10, ty + 12, Sizes[i], 0, black, 0);
            int& t = line_tables[which][i];
            if (!t) {
                t = Add_Tabel_to_PS(page_left + 62, page_top + ty, 3, 3);
                Add_Count_Column_to_Tabel(0, t, 1);
                Add_Text_Column_to_Tabel(-1, t, 38);
                Set_Tabel_Column_Capacity(t, 2, 50);
                Set_Tabel_Column_ReturnCode(t, 2, Line_Table_Code + 3 * which + i);
                Set_Tabel_Column_Activity(t, 1, 0, -7);
                Lines_To_Tables(v);
            }
            shown_tables.push_back({t, active[6 + which] ? 1 : -1});
        }
        break;
    }
    }
    Activate_View_Area(area);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    for (const Shown_Field& sf : shown) {
        Draw_Funny_Text_to_PS(page_left + dx + 10, page_top + dy + sf.y, sf.label, 0, 0);
        Draw_Funny_Text_to_PS(page_left + dx + 262, page_top + dy + sf.y, sf.unit, 0, 0);
        Change_Activity_PS(sf.handle, sf.activity);
    }
    for (const Shown_Table& st : shown_tables) Change_Activity_PS(st.handle, st.activity);
}

// The preview panel across the lower left part of the sheet, made anew where the sheet stands.
InfoText* preview = nullptr;
int preview_x0 = 0, preview_y0 = 0, preview_x1 = 0, preview_y1 = 0;

void Draw_Preview(const PrintSheetValues& v, const PrintLayout* L) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    deleteInfoText(preview);
    preview = newEmptyInfoText(preview_x0 + dx, preview_y0 + dy, preview_x1 + dx, preview_y1 + dy);
    for (const std::string& s : Print_Sheet_Preview(&v, L)) {
        addInfoTextRow(preview);
        addInfoText(preview, s.c_str());
    }
    activateInfoText(preview);
}

} // namespace

int Edit_Print_Sheet(PrintLayout* L, ViewProps* view) {
    if (!view || !L) return 0;
    unsigned char* saved = static_cast<unsigned char*>(Print_Block_Alloc(0x800));
    std::unique_ptr<unsigned char[]> kept;
    if (saved) {
        kept.reset(new unsigned char[size_t(Layout_Format_Size)]());
        L->getFormat(kept.get());
    }
    L->layout(view);
    PrintSheetValues v;
    Print_Sheet_From_Layout(&v, L, view);

    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int left = centre_x - 275, top = centre_y - 205, right = left + 549, bottom = top + 409;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Druckausgabe", 101, 1)) {
        L->stamp = Next_Layout_Stamp();
        return 0;
    }
    const int reg = Add_Register_to_PS(left + 8, top + 30, left + 408, top + 250);
    static const char* const Pages[5] = {"Bildgr\x94\xe1" "e", "R\x84nder", "Ausschnitt",
                                         "\x9a" "berschrift", "Unterschrift"};
    for (int p = 0; p < 5; ++p)
        Add_Member_to_Register(reg, left + 10 + 78 * p, left + 86 + 78 * p, 10001 + p, Pages[p]);
    Set_Selected_Register_Member(reg, last_page);
    int handles[7];
    static const PSButtonImage Blank{110, 30, 0, nullptr};
    for (int k = 0; k < 7; ++k) {
        handles[k] = Add_Single_Button_to_PS(right - 125, top + 30 + 52 * k, Buttons[k].code, 1, 0,
                                             &Blank, 0);
        Set_Comment_to_Button_PS(handles[k], Buttons[k].text);
        Face_Lines(handles[k], Buttons[k].text);
    }
    page_left = left + 12, page_top = top + 54;
    for (Page_Field& f : page_fields) f.handle = 0;
    for (auto& w : line_tables)
        for (int& t : w) t = 0;
    const int page = Init_View_Area(left + 12, top + 54, left + 404, top + 246, 0, 1);
    preview_x0 = left + 8, preview_y0 = top + 256, preview_x1 = left + 408, preview_y1 = bottom - 8;
    Add_Escape_Area_to_PS(left + 12, top + 54, left + 404, top + 246, 1, 20);
    Set_Windows_Break_Button(7);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_MoveButton_ReturnCode(Moved_Code); // the preview and the page's texts follow the sheet
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    Draw_Button_Column(handles, right, top, bottom);
    // The pointer on the button used last (printer, print file, viewer, settings).
    static const int Button_Of_Last[5] = {0, 0, 2, 1, 5};
    if (last_button >= 1 && last_button <= 4)
        Move_Mouse_Cursor_to_Button_of_PS(handles[Button_Of_Last[last_button]]);
    int shown = last_page;
    Draw_Page(page, shown, v);
    Draw_Preview(v, L);

    int result = -1;
    while (result < 0) {
        const int code = Edit_Prop_Sheet();
        bool store = false;
        if (code >= 10001 && code <= 10005) {
            shown = code - 10000;
        } else if (code == 20) {
            if (Run_View_Area(page)) {
                const int which = shown == 5 ? 1 : 0;
                if (copy_click) Print_Sheet_Copy_Lines(&v, L, which);
                if (clear_click) Print_Sheet_Clear_Lines(&v, which);
                copy_click = clear_click = 0;
                store = true;
            }
        } else if (code == 4 || code == 5 || code == 100 || code == 99) {
            Print_Sheet_Store(&v, L, view);
            Table_Block_From_Sheet_Tables(v.head, &L->userHeadBlock);
            Table_Block_From_Sheet_Tables(v.foot, &L->userLegendBlock);
            if (code == 99) {
                last_button = 3;
                Print_View_To_Viewer();
                store = true;
            } else {
                last_button = code == 4 ? 1 : code == 5 ? 2 : 4;
                result = code == 4 ? 1 : code == 5 ? 2 : 4;
            }
        } else if (code == 101) {
            Print_Sheet_Defaults(&v);
            store = true;
        } else if (Page_Field_Of(code)) {
            store = true; // a number typed or stepped
        } else if (code >= Line_Table_Code && code < Line_Table_Code + 6) {
            Tables_To_Lines(v);
            store = true;
        } else if (code == 6) {
            Helpview("TLX:PrinterSheet");
        } else if (code == 7 || code == 0 || plat::Input_Exhausted()) {
            if (kept) L->setFormat(kept.get());
            result = 0;
        }
        if (store) {
            Print_Sheet_Store(&v, L, view);
            Lines_To_Tables(v);
        }
        last_page = shown;
        Set_Selected_Register_Member(reg, shown);
        Draw_Page(page, shown, v);
        Draw_Preview(v, L);
        Draw_Button_Column(handles, right, top, bottom);
        pxFlsh();
    }
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = left + 275 + dx, centre_y = top + 205 + dy;
    Close_View_Area(page);
    deleteInfoText(preview);
    preview = nullptr;
    Undefine_Prop_Sheet();
    L->stamp = Next_Layout_Stamp();
    return result;
}
