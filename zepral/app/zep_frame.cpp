// The program frame and main window of the DXF filter.
#include "zepral/app/zep_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/vemogrft/widgets.h"
#include "platform/vemowin/core.h"
#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "vemoextr/dialog/textinput.h"
#include "zepral/app/zep_analysis.h"
#include "zepral/import/zep_filter.h"
#include "zepral/import/zep_import.h"
#include "zepral/reader/zep_dxfread.h"
#include "zepral/view/zep_view.h"

DxfFilterState Dxf_Filter;

static const int Slot_Rgb[9][3] = {{0, 0, 0},       {0, 0, 255},     {255, 0, 0},
                                   {0, 164, 0},     {255, 181, 106}, {185, 1, 254},
                                   {136, 196, 255}, {79, 255, 79},   {215, 215, 0}};

int Is_Colour_Filtered(int colour)
{
    return Dxf_Colours[Dxf_Colour_Slot(colour)].hidden;
}

int Dxf_Entity_Visible(const DxfEntity& e)
{
    if (e.layer && e.layer->hidden) return 0;
    if (Is_Colour_Filtered(e.colour)) return 0;
    if (e.kind != Dxf_Point && e.ltype && e.ltype->hidden) return 0;
    return 1;
}

void Set_Dxf_Colour_Pen(int colour)
{
    int slot = (colour >= 1 && colour <= 8) ? colour : 8;
    pxFgc(Dxf_Colours[slot].used ? Dxf_Colours[slot].screen_colour : 0);
}

void Init_Dxf_Colours()
{
    for (int i = 1; i <= 8; ++i)
        Dxf_Colours[i].screen_colour = Nearest_RGB_Color(Slot_Rgb[i][0], Slot_Rgb[i][1], Slot_Rgb[i][2]);
}

int Target_Type_Of(int application)
{
    switch (application) {
    case 105: case 115: return 0;
    case 3: case 13: case 103: return 1;
    case 4: case 14: case 104: case 114: return 2;
    case 220: return 3;
    case 121: return 4;
    case 242: return 5;
    case 94: return 6;
    default: return 7;
    }
}

const char* Target_Type_Name(int type)
{
    static const char* const names[8] = {"Q7-UVAL (3D)", "Q7-UVAL (Scheibe)", "Q7-UVAL (Platte)",
                                         "Q7-DUMA",      "Q7-KELF",           "Q7-BEXU",
                                         "Q7-ZUNI",      "Q7-WOLP"};
    return names[(type >= 0 && type <= 7) ? type : 7];
}

int Get_Target_Type()
{
    int app = CurOb_Application_Number();
    Dxf_Filter.target_type = Target_Type_Of(app);
    return app;
}

// A picture of the program folder.
static std::string Picture(const char* name)
{
    return std::string(CurOb_Programpath()) + "/" + name;
}

static int Env_Int(const char* name, int dflt)
{
    const char* v = QRNGetEnv(name);
    if (!v || !*v) return dflt;
    char* end = nullptr;
    long r = std::strtol(v, &end, 10);
    return (end == v) ? dflt : (int)r;
}

void Read_Dxf_Filter_Settings()
{
    pxSCR(INFO_BG_CI, 235, 245, 225);
    pxSCR(0, 0, 0, 0);
    pxSCR(1, 255, 255, 255);
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    pxDrawDIB(Picture("dxf.bmp").c_str(), cx - 320, cy - 240, cx + 319, cy + 239);
    pxFlsh();
    const int regs[8][4] = {{2, 250, 0, 0},   {3, 0, 250, 0},   {4, 0, 0, 250},
                            {5, 200, 200, 0}, {6, 0, 200, 200}, {7, 200, 0, 200},
                            {8, 255, 255, 255}, {15, 30, 30, 175}};
    for (const auto& r : regs) pxSCR(r[0], r[1], r[2], r[3]);
    Set_Prop_Sheet_Screen_Base(5, 5, NPIXEL_X - 12, NPIXEL_Y - 12);
    // The menus' look and the mouse from the user's settings.
    Set_Menue_Spaces(7, 5, 9, 7, Env_Int("MENUE.SPACE", 9));
    Set_Menue_Font(Env_Int("MENUE.FONT", 0));
    Config_Mouse_Event(Env_Int("MOUSE.DCDT", 3) * 0.1, Env_Int("MOUSE.CKEY", 0));
    int care = Env_Int("SCREENSAVE.FUNC", 1);
    int delay = Env_Int("SCREENSAVE.DELAY", 120);
    if (care) Define_Screen_Care_Function(Play_Balls, delay);
    Set_Menue_Click_Time(Env_Int("MENUE.CLKT", 2) * 0.1);
}

static void Close_Size_Callback(int width, int height)
{
    NPIXEL_X = width;
    NPIXEL_Y = height;
    Dxf_Filter.resize_flag = 1;
    Set_Prop_Sheet_ReturnFlag(1);
}

static int Close_Callback()
{
    Exit_Dxf_Filter();
}

void Exit_Dxf_Filter()
{
    msHdCu();
    plat::Sheet_Reset();
    if (!Dxf_Filter.log_name.empty()) std::remove(Dxf_Filter.log_name.c_str());
    Exit_Grafik_Mode();
    std::exit(1);
}

int Select_Dxf_File()
{
    QRNFileNameEx dialog;
    InitQRNGetFileNameEx(&dialog, "DXF-Dateiname", "C:",
                         "DXF-Dateien (*.dxf)|*.dxf|alle Dateien (*.*)|*.*", 260, 4105);
    char name[261] = "";
    if (!QRNGetFileNameEx(&dialog, name)) return 1;
    FILE* f = plat::Fopen(name, "rb");
    if (!f) return 1;
    Dxf_Filter.dxf_name = name;
    Set_Dxf_Input(f, name);
    return 0;
}

void Drop_Unreferenced_Tables()
{
    DxfDrawing& m = Dxf_Model;
    std::erase_if(m.layers, [](const std::unique_ptr<DxfLayer>& l) { return !l->used; });
    std::erase_if(m.ltypes, [](const std::unique_ptr<DxfLineType>& t) { return !t->used; });
    m.layer_index.clear();
    m.ltype_index.clear();
    for (auto& l : m.layers) m.layer_index.emplace(l->name, l.get());
    for (auto& t : m.ltypes) m.ltype_index.emplace(t->name, t.get());
}

static void Read_Chosen_File()
{
    Free_Dxf_Drawing();
    Set_Dxf_Log_Name(Dxf_Filter.log_name);
    Set_Dxf_Display(1);
    Read_Dxf_File();
    Drop_Unreferenced_Tables();
    Dxf_Filter.load_state = 1;
}

int Load_Dxf_File()
{
    if (Select_Dxf_File()) return 1;
    Read_Chosen_File();
    Fit_View_To_Window();
    Sync_View_Scroll_Area();
    Redraw_Dxf_View();
    Dxf_Filter.load_state = 2;
    return 0;
}

void Draw_Dxf_Block(DxfBlock& block, const DxfPlacement& placement)
{
    Walk_Dxf_Block(block, placement, [](const DxfPlaced& p) {
        const DxfEntity& e = *p.entity;
        if (!Dxf_Entity_Visible(e)) return;
        Set_Dxf_Colour_Pen(e.colour);
        int x0 = World_X_To_Pixel(p.p[0]), y0 = World_Y_To_Pixel(p.p[1]);
        switch (p.kind) {
        case Dxf_Line:
            pxLine(x0, y0, World_X_To_Pixel(p.q[0]), World_Y_To_Pixel(p.q[1]));
            break;
        case Dxf_Point:
            pxRect(x0 - 1, y0 - 1, x0 + 1, y0 + 1);
            break;
        case Dxf_Circle: {
            int r = std::abs(World_X_To_Pixel(p.p[0] + std::fabs(p.radius)) - x0);
            pxArc(r, r, x0, y0, x0 + r, y0, x0 - r, y0, 0);
            pxArc(r, r, x0, y0, x0 - r, y0, x0 + r, y0, 0);
            break;
        }
        case Dxf_Arc: {
            double r = p.radius, a0 = p.start_angle, a1 = p.end_angle;
            if (r < 0) {  // clockwise: the same arc counter-clockwise from its end
                r = -r;
                std::swap(a0, a1);
            }
            int pr = std::abs(World_X_To_Pixel(p.p[0] + r) - x0);
            int sx = World_X_To_Pixel(p.p[0] + r * std::cos(a0));
            int sy = World_Y_To_Pixel(p.p[1] + r * std::sin(a0));
            int ex = World_X_To_Pixel(p.p[0] + r * std::cos(a1));
            int ey = World_Y_To_Pixel(p.p[1] + r * std::sin(a1));
            pxArc(pr, pr, x0, y0, sx, sy, ex, ey, 0);
            break;
        }
        default:
            break;
        }
    }, 1);
}

void Redraw_Dxf_View()
{
    Dxf_Push_Viewport(2);
    msHdCu();
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    const int* a = Dxf_View.area;
    pxRect(a[0], a[1], a[2], a[3]);
    if (!Dxf_Model.blocks.empty()) Draw_Dxf_Block(*Dxf_Model.blocks.front(), DxfPlacement());
    Draw_Scaling_Markers();
    msShCu();
    Dxf_Pop_Viewport();
    pxFlsh();
}

// ---- Import log and info box ---------------------------------------------------------------

void Show_Import_Log()
{
    const char* temp = QRNGetEnv("TEMP");
    if (!temp || !*temp) return;
    std::string job = std::string(temp) + "/#EDIT.JOB";
    FILE* f = plat::Fopen(job.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "%s\n%s%s\nREADONLY\n", Dxf_Filter.log_name.c_str(), "22 76", " 15 140");
    if (std::fclose(f) != 0) return;
    const char* exec = QRNGetEnv("EXEC");
    if (!exec || !*exec) return;
    std::string viewer = std::string(exec) + "/SKRIBO";
    const char* argv[] = {viewer.c_str(), "Einleseprotokoll", nullptr};
    QRNSpawnv(1, viewer.c_str(), argv);
}

void Show_Dxf_Info()
{
    int x0 = (NPIXEL_X - 299) / 2, y0 = (NPIXEL_Y - 236) / 2;
    if (!Define_Prop_Sheet(x0, y0, x0 + 298, y0 + 235, 1, 1, "INFO", 1, 1)) return;
    static const PSButtonImage face = {50, 16, 0, nullptr};
    int ok = Add_Single_Button_to_PS(x0 + 124, y0 + 200, 1, 1, 0, &face, 0);
    plat::Name_Button_PS(ok, "  OK  ");
    Set_Windows_Break_Button(1);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 100, "Windowsversion", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 125, "aktuelles Zielprogramm:", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 40, y0 + 142, Target_Type_Name(Dxf_Filter.target_type), 1, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 172, "DXF-Importfilter Version 2.1", 0, 0);
    Activate_Prop_Sheet();
    pxFgc(MENUE_LIN_CI);
    pxLine(x0 + 10, y0 + 85, x0 + 288, y0 + 85);
    pxLine(x0 + 10, y0 + 185, x0 + 288, y0 + 185);
    pxDrawTransparentDIB(Picture("vemologo.bmp").c_str(), x0 + 20, y0 + 30, x0 + 278, y0 + 80, 0, 0, 192, 192, 192);
    pxFgc(0);
    pxText(x0 + 126, y0 + 214, "  OK  ", 6);
    pxFlsh();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

// ---- Main window -----------------------------------------------------------------------------

static int Help_Action(int, int)
{
    Helpview("ZEPRAL");
    return 0;
}
static int Open_Action(int, int) { Load_Dxf_File(); return 0; }
static int Zoom_In_Action(int, int) { Dxf_Zoom_Rectangle(); return 0; }
static int Zoom_Back_Action(int, int) { Dxf_Zoom_Back(); return 0; }
static int Zoom_Reset_Action(int, int) { Zoom_Full_View(); return 0; }
static int Log_Action(int, int) { Show_Import_Log(); return 0; }
static int Info_Action(int, int) { Show_Dxf_Info(); return 0; }
static int End_With_Action(int, int) { Dxf_Filter.end_choice = 1; return 0; }
static int End_Without_Action(int, int) { Dxf_Filter.end_choice = 2; return 0; }
static int Filter_Action(int kind, int) { Edit_Dxf_Filters(kind); return 0; }
// The scaling point's sheet learns its point (0 or 1) from the menu exec-data word.
static void Scaling_Point_Command(int point)
{
    void* saved = MENUE_EXEC_DATA;
    MENUE_EXEC_DATA = reinterpret_cast<void*>(intptr_t(point));
    Edit_Scaling_Point();
    MENUE_EXEC_DATA = saved;
}
static int Scale_Action(int point, int) { Scaling_Point_Command(point); return 0; }

static QRNMenuEntry Menu1[] = {{"DXF-Datei \x94" "ffnen", 0, 0, "$CREATE_NODE", 0, Open_Action}};
static QRNMenuEntry Menu2[] = {{"Layer", 1, 0, "LAYER_FILTER", 0, Filter_Action},
                               {"Linientypen", 2, 0, "LINETYPE_FILTER", 0, Filter_Action},
                               {"Farben", 3, 0, "COLOR_FILTER", 0, Filter_Action},
                               {"Bl\x94" "cke", 4, 0, "BLOCK_FILTER", 0, Filter_Action}};
static QRNMenuEntry Menu3[] = {{"vergr\x94\xE1" "ern", 0, 0, "ZOOM", 0, Zoom_In_Action},
                               {"verkleinern", 0, 0, "ZOOM", 0, Zoom_Back_Action},
                               {"zur\x81" "cksetzen", 0, 0, "ZOOM", 0, Zoom_Reset_Action}};
static QRNMenuEntry Menu4[] = {{"Hilfe", 0, 0, "$CREATE_NODE", 0, Help_Action},
                               {"Filterprotokoll", 0, 0, "$CREATE_NODES_MAN", 0, Log_Action},
                               {"Info", 0, 0, "$CREATE_NODES_MAN", 0, Info_Action}};
static QRNMenuEntry Menu5[] = {{"Ende mit Daten\x81" "bergabe", 0, 0, "$CREATE_NODE", 0, End_With_Action},
                               {"Ende ohne Daten\x81" "bergabe", 0, 0, "$CREATE_NODES_MAN", 0, End_Without_Action}};
static QRNMenuEntry Menu6[] = {{"Punkt 1", 0, 0, "SCALE", 0, Scale_Action},
                               {"Punkt 2", 1, 0, "SCALE", 0, Scale_Action}};
static QRNMenu Menus[7] = {{0, 0, 0, 0, 0, nullptr},
                           {1, 0, 16, 0, 0, Menu1}, {4, 0, 11, 0, 0, Menu2},
                           {3, 0, 12, 0, 0, Menu3}, {3, 0, 15, 0, 0, Menu4},
                           {2, 0, 23, 0, 0, Menu5}, {2, 0, 7, 0, 0, Menu6}};

static int Sub_Menu_Action(int menu, int)
{
    Menue_Manager(&Menus[menu]);
    return 0;
}
static QRNMenuEntry Context[] = {{"Filter", 2, 0, "ENTITY_FILTER", 2, Sub_Menu_Action},
                                 {"Ausschnitt", 3, 0, "ZOOM", 2, Sub_Menu_Action},
                                 {"Skalierung", 6, 0, "SCALE", 2, Sub_Menu_Action},
                                 {"Hilfe", 0, 0, "GLOBAL_HELP", 0, Help_Action},
                                 {"Ende", 5, 0, "DXF_END", 2, Sub_Menu_Action}};
static QRNMenu Context_Menu = {5, 0, 10, 0, 0, Context};

void Show_Button_Menu(int menu)
{
    if (menu < 1 || menu > 6) return;
    Menue_Manager(&Menus[menu]);
}

// The icons of the icon row: 32 x 27 one-bit pictures drawn here.
struct Icon {
    unsigned char bits[27 * 4];
    PSButtonImage image;
};

static void Icon_Dot(Icon& ic, int x, int y)
{
    if (x >= 0 && x < 32 && y >= 0 && y < 27) ic.bits[y * 4 + x / 8] |= 0x80 >> (x % 8);
}

static void Icon_Line(Icon& ic, int x0, int y0, int x1, int y1)
{
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
        Icon_Dot(ic, x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0));
}

static void Icon_Frame(Icon& ic, int x0, int y0, int x1, int y1)
{
    Icon_Line(ic, x0, y0, x1, y0);
    Icon_Line(ic, x1, y0, x1, y1);
    Icon_Line(ic, x1, y1, x0, y1);
    Icon_Line(ic, x0, y1, x0, y0);
}

static void Icon_Circle(Icon& ic, int cx, int cy, int r)
{
    for (int a = 0; a < 64; ++a)
        Icon_Dot(ic, cx + (int)std::lround(r * std::cos(a * M_PI / 32)),
                 cy + (int)std::lround(r * std::sin(a * M_PI / 32)));
}

static void Magnifier(Icon& ic, int kind)
{
    Icon_Circle(ic, 13, 11, 7);
    Icon_Line(ic, 18, 16, 25, 23);
    Icon_Line(ic, 19, 16, 26, 23);
    if (kind != 2) Icon_Line(ic, 10, 11, 16, 11);
    if (kind == 0) Icon_Line(ic, 13, 8, 13, 14);
    if (kind == 2) Icon_Frame(ic, 10, 8, 16, 14);
}

static const Icon* Icons()
{
    static Icon icons[12];
    static bool made = false;
    if (made) return icons;
    for (Icon& ic : icons) {
        std::memset(ic.bits, 0, sizeof ic.bits);
        ic.image = {32, 27, 4, ic.bits};
    }
    // Open: a folder.
    Icon_Frame(icons[0], 4, 8, 27, 22);
    Icon_Line(icons[0], 4, 8, 8, 4);
    Icon_Line(icons[0], 8, 4, 14, 4);
    Icon_Line(icons[0], 14, 4, 16, 8);
    // Layer filter: three sheets.
    for (int k = 0; k < 3; ++k) Icon_Frame(icons[1], 5 + 3 * k, 4 + 5 * k, 20 + 3 * k, 12 + 5 * k);
    // Line-type filter: dashes.
    for (int k = 0; k < 3; ++k)
        for (int x = 4; x < 28; x += 6) Icon_Line(icons[2], x, 6 + 7 * k, x + 3 - k, 6 + 7 * k);
    // Colour filter: three squares.
    for (int k = 0; k < 3; ++k) Icon_Frame(icons[3], 3 + 9 * k, 8, 10 + 9 * k, 16);
    // Block filter: a box.
    Icon_Frame(icons[4], 6, 9, 22, 22);
    Icon_Line(icons[4], 6, 9, 11, 4);
    Icon_Line(icons[4], 22, 9, 27, 4);
    Icon_Line(icons[4], 11, 4, 27, 4);
    Icon_Line(icons[4], 27, 4, 27, 17);
    Icon_Line(icons[4], 27, 17, 22, 22);
    Magnifier(icons[5], 0);
    Magnifier(icons[6], 1);
    Magnifier(icons[7], 2);
    // Scaling points 1 and 2: a cross with one or two marks.
    for (int k = 0; k < 2; ++k) {
        Icon_Line(icons[8 + k], 4, 13, 22, 13);
        Icon_Line(icons[8 + k], 13, 4, 13, 22);
        for (int m = 0; m <= k; ++m) Icon_Line(icons[8 + k], 24 + 3 * m, 5, 24 + 3 * m, 12);
    }
    // Help: a question mark.
    Icon_Circle(icons[10], 15, 9, 5);
    Icon_Line(icons[10], 15, 14, 15, 18);
    Icon_Frame(icons[10], 14, 21, 16, 23);
    // End: a door with an arrow.
    Icon_Frame(icons[11], 4, 3, 16, 24);
    Icon_Line(icons[11], 12, 13, 28, 13);
    Icon_Line(icons[11], 28, 13, 24, 9);
    Icon_Line(icons[11], 28, 13, 24, 17);
    made = true;
    return icons;
}

struct IconButton {
    int x, code;
    const char* comment;
};
static const IconButton Icon_Row[12] = {
    {7, 1, "DXF-Datei \x94" "ffnen"},        {52, 2, "Layer-Filter"},
    {89, 3, "Linientyp-Filter"},             {126, 4, "Farb-Filter"},
    {163, 5, "Block-Filter"},                {208, 6, "Ausschnitt vergr\x94\xE1" "ern"},
    {245, 7, "Ausschnitt verkleinern"},      {282, 8, "Ausschnitt zur\x81" "cksetzen"},
    {327, 9, "Skalierungspunkt 1"},          {364, 10, "Skalierungspunkt 2"},
    {409, 12, "Hilfe"},                      {446, 13, "Ende"}};

struct TextButton {
    int x0, x1, code;
    const char* caption;
};
static const TextButton Top_Row[6] = {{6, 41, 14, "Datei"},        {109, 143, 15, "Filter"},
                                      {231, 300, 16, "Ausschnitt"}, {330, 395, 11, "Skalierung"},
                                      {414, 436, 17, "-?-"},        {445, 478, 18, "Ende"}};

enum { Code_Right_Click = 99 };

static void Build_Main_Window()
{
    pxBgc(MENUE_CI);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxCls();
    Set_Calculator_Screen_Base(5, 5, NPIXEL_X - 40, NPIXEL_Y - 12);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 4, NPIXEL_Y - 4);
    Init_Mouse_Move_Restriction();
    Dxf_Reset_Viewports();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 99, 0);
    static PSButtonImage faces[6];
    int row[6] = {}, fonts[6] = {};
    for (int i = 0; i < 6; ++i) {
        const TextButton& t = Top_Row[i];
        // A caption wider than its range in the 8-pixel cells is set in the next narrower face;
        // one wider even so widens its button to its own width.
        fonts[i] = Fitting_RFont(0, t.caption, t.x1 - t.x0 - 3);
        Pop_RFont(fonts[i]);
        const int wide = pxQTxX(t.caption, (int)std::strlen(t.caption));
        Push_RFont();
        faces[i] = {std::max(t.x1 - t.x0 - 3, wide), 12, 0, nullptr};
        row[i] = Add_Single_Button_to_PS(t.x0, 3, t.code, 1, 0, &faces[i], 0);
        plat::Name_Button_PS(row[i], t.caption);
        Set_Button_Frameless_PS(row[i], 1);
    }
    const Icon* icons = Icons();
    for (int i = 0; i < 12; ++i) {
        const IconButton& b = Icon_Row[i];
        int h = Add_Single_Button_to_PS(b.x, 24, b.code, 1, 0, &icons[i].image, 0);
        Reset_Sheet_Button(h, 0, b.comment);  // the icon stays the face
        plat::Name_Button_PS(h, b.comment);
    }
    Dxf_Filter.resize_flag = 0;
    Set_Dxf_Redraw(Redraw_Dxf_View);
    Reset_View_Area();
    Set_Dxf_Drawing_Area(4, 60, NPIXEL_X - 22, NPIXEL_Y - 42);
    Create_View_Area();
    Add_Escape_Area_to_PS(4, 60, NPIXEL_X - 22, NPIXEL_Y - 42, 0, Code_Right_Click);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Picture("DXFBUTS.bmp").c_str(), 6, 23, 480, 54, 0, 0, 192, 192, 192);
    pxFgc(0);
    for (int i = 0; i < 6; ++i) {
        const TextButton& t = Top_Row[i];
        Pop_RFont(fonts[i]);
        pxText(t.x0 + 2, 15, t.caption, (int)std::strlen(t.caption));
        Push_RFont();
    }
    // Each caption becomes its button's face: a press draws the button again, which would
    // otherwise leave the row without the word it was pressed on.
    for (int h : row) Snap_Colored_Layout_of_Single_Button(h);
    Draw_Status_Line();
    pxFlsh();
}

int Dxf_Main_Window()
{
    Build_Main_Window();
    if (Dxf_Filter.load_state == 0) {
        if (Select_Dxf_File()) Exit_Dxf_Filter();
        Read_Chosen_File();
    }
    Fit_View_To_Window();
    Sync_View_Scroll_Area();
    Redraw_Dxf_View();
    Dxf_Filter.load_state = 2;
    for (;;) {
        QRNSetMinMaxSize(570, 425, 2000, 1500);
        int code = Edit_Prop_Sheet();
        QRNSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        Dxf_Filter.end_choice = 0;
        if (code == 0) {
            if (Dxf_Filter.resize_flag) {
                Undefine_Prop_Sheet();
                return 0;
            }
            if (plat::Input_Exhausted()) Exit_Dxf_Filter();  // nobody there any more
            continue;
        }
        int menu_shown = 0, end_window = 0;
        switch (code) {
        case Code_Right_Click:
            if (!M_RIGHT) break;
            Menue_Manager(&Context_Menu);
            menu_shown = 1;
            break;
        case 1: Load_Dxf_File(); break;
        case 2: case 3: case 4: case 5: Edit_Dxf_Filters(code - 1); break;
        case 9: case 10: Scaling_Point_Command(code - 9); break;
        case 13: end_window = Edit_Import_Options(); break;
        case 6: Dxf_Zoom_Rectangle(); break;
        case 7: Dxf_Zoom_Back(); break;
        case 8: Zoom_Full_View(); break;
        case 12: Help_Action(0, 0); break;
        case 14: Show_Button_Menu(1); break;
        case 15: Show_Button_Menu(2); break;
        case 16: Show_Button_Menu(3); break;
        case 11: Show_Button_Menu(6); break;
        case 17: Show_Button_Menu(4); break;
        case 18: Show_Button_Menu(5); menu_shown = 1; break;
        default: break;
        }
        if (menu_shown && Dxf_Filter.end_choice == 2) Exit_Dxf_Filter();
        if (menu_shown && Dxf_Filter.end_choice == 1) end_window = Edit_Import_Options();
        if (end_window) {
            Undefine_Prop_Sheet();
            return 0;
        }
        if (Dxf_Filter.resize_flag) {
            Undefine_Prop_Sheet();
            return 0;
        }
    }
}

int Dxf_Filter_Arguments(int argc, char** argv)
{
    if (argc < 2) return 0;
    if (std::strlen(argv[1]) > 255) {
        std::fprintf(stderr, "zepral: Basispfad zu lang (h\x94" "chstens 255 Zeichen): %s\n", argv[1]);
        return 0;
    }
    Dxf_Filter = DxfFilterState();
    Dxf_Filter.base_path = argv[1];
    Dxf_Filter.template_mode = argc == 3;
    Dxf_Filter.log_name = Dxf_Filter.base_path + "_DXF.TMP";
    return -1;
}

int Dxf_Filter_Main(int argc, char** argv)
{
    int rc = Dxf_Filter_Arguments(argc, argv);
    if (rc >= 0) return rc;
    QRNSetSizeFct(Close_Size_Callback);
    if (!Init_Grafik_Mode()) return 0;
    const char* data = CurOb_Privat_Datapath();
    if (!data || !*data) data = QRNGetEnv("DATA");
    if (!data || !*data) {
        Exit_Grafik_Mode();
        return 0;
    }
    Dxf_Filter.mask_name = std::string(data) + "\\DXF_FILT.MSK";
    Init_Mouse_Move_Restriction();
    Read_Dxf_Filter_Settings();
    Init_Helpview("", "QRN_EXEC.HLP");
    Init_Dxf_Colours();
    msStCu(NPIXEL_X / 2, NPIXEL_Y / 2);
    msShCu();
    QRNSetCloseFct(Close_Callback);
    QRNSetFrameTitle(CurOb_Basicname());
    Activate_Screen_Care_Function(1);
    Get_Target_Type();
    do {
        Dxf_Main_Window();
    } while (Dxf_Filter.resize_flag);
    Exit_Dxf_Filter();
}
