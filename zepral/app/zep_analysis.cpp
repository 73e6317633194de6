// The file analysis window.
#include "zepral/app/zep_analysis.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "zepral/reader/zep_dxfread.h"

AnalysisSlot Analysis_Counter_Slot[22];
AnalysisSlot Analysis_Extent_Slot[6];
int Analysis_Rect[4] = {0, 0, 0, 0};
int Analysis_Text_Pos[2] = {0, 0};
int Analysis_Confirmed = 0;
static double Shown_Extent[6];
static int Panel[8][4];  // tables, blocks, entities, minima, maxima, format, free text

static const char* const Counter_Label[22] = {
    "Linetypes", "Layers", "UCS", "User defined", "System defined", "Ignored", "Lines",
    "Points", "Circles", "Arcs", "Traces", "Solids", "Shapes", "Inserts", "Polylines",
    "Vertexes", "3DLines", "3DFaces", nullptr, "Fehler", "Warnungen", "Meldungen"};

void Draw_Analysis_Frame(int l, int t, int r, int b)
{
    int poly[12] = {l, t + 13, l + 13, t, r, t, r, b, l, b, l, t + 13};
    pxFgc(INFO_BG_CI);
    pxFill(5, poly);
    pxFgc(MENUE_LIN_CI);
    pxLine(l + 13, t, r, t);
    pxLine(r, t, r, b);
    pxLine(r, b, l, b);
    pxLine(l, b, l, t + 13);
    pxLine(l, t + 13, l + 13, t);
    // The folded corner: from the cut's upper point 13 down and across to its lower point.
    pxLine(l + 13, t, l + 13, t + 13);
    pxLine(l + 13, t + 13, l, t + 13);
    pxFgc(MENUE_SHAD_CI);
    pxLine(r + 1, t + 1, r + 1, b + 1);
    pxLine(l + 1, b + 1, r + 1, b + 1);
}

static void Text_At(int x, int y, const char* text)
{
    pxText(x, y, text, (int)std::strlen(text));
}

static void Write_Extent(int i, double v, int colour)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%10.3f", v);
    pxFgc(colour);
    Text_At(Analysis_Extent_Slot[i].x, Analysis_Extent_Slot[i].y, buf);
}

void Show_Dxf_Analysis()
{
    msHdCu();
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2, L = cx - 260;
    Analysis_Rect[0] = cx - 275;
    Analysis_Rect[1] = cy - 195;
    Analysis_Rect[2] = cx + 275;
    Analysis_Rect[3] = cy + 195;
    // The title names the file's whole path; a path longer than the title band holds is shown
    // by its end, "..." before it.
    const std::string head = "Analyse der Datei ";
    std::string title = head + Dxf_Input_Name();
    Pop_RFont(0);
    const int room = 550 - 16;
    if (pxQTxX(title.c_str(), -1) > room) {
        std::string path = Dxf_Input_Name();
        while (!path.empty() && pxQTxX((head + "..." + path).c_str(), -1) > room) path.erase(0, 1);
        title = head + "..." + path;
    }
    Push_RFont();
    Define_Prop_Sheet(cx - 275, cy - 195, cx + 275, cy + 195, 1, 0, title.c_str(), 1, 1);
    static const PSButtonImage face = {84, 16, 0, nullptr};
    int ok = Add_Single_Button_to_PS(cx - 44, cy + 167, 1, 1, 0, &face, 0);
    plat::Name_Button_PS(ok, "best\x84tigen");
    Activate_Prop_Sheet();
    Pop_RFont(0);
    pxFgc(0);
    Text_At(cx - 44 + 2 + (84 - 10 * (RFONT_WIDTH + RFONT_SPACE)) / 2, cy + 167 + 14,
            "best\x84tigen");
    Push_RFont();
    const int p[7][4] = {{L, cy - 150, L + 150, cy - 60},       {L + 165, cy - 150, L + 355, cy - 60},
                         {cx + 110, cy - 150, cx + 260, cy + 45}, {L, cy - 45, L + 170, cy + 45},
                         {L + 185, cy - 45, L + 355, cy + 45},  {L, cy + 60, L + 150, cy + 150},
                         {L + 165, cy + 60, L + 520, cy + 150}};
    std::memcpy(Panel, p, sizeof p);
    for (const auto& q : p) Draw_Analysis_Frame(q[0], q[1], q[2], q[3]);
    Analysis_Text_Pos[0] = L + 195;
    Analysis_Text_Pos[1] = cy + 90;
    Pop_RFont(1);
    pxFgc(MENUE_LIN_CI);
    Text_At(L + 27, cy - 130, "Tables:");
    Text_At(L + 192, cy - 130, "Blocks:");
    Text_At(L + 27, cy + 80, "Format:");
    Text_At(L + 27, cy - 25, "Minima:");
    Text_At(L + 212, cy - 25, "Maxima:");
    Push_RFont();
    Pop_RFont(0);
    auto place = [&](int i, int panel, int y, int value_dx) {
        Text_At(p[panel][0] + 9, y, Counter_Label[i]);
        Analysis_Counter_Slot[i] = {p[panel][0] + value_dx, y};
    };
    const int rows3[3] = {cy - 108, cy - 93, cy - 78};
    for (int i = 0; i < 3; ++i) place(i, 0, rows3[i], 70);
    for (int i = 0; i < 3; ++i) place(3 + i, 1, rows3[i], 107);
    for (int i = 6; i <= 17; ++i) place(i, 2, cy - 122 + 14 * (i - 6), 70);
    const int fmt[3] = {cy + 102, cy + 117, cy + 132};
    for (int i = 0; i < 3; ++i) place(19 + i, 5, fmt[i], 70);
    Analysis_Counter_Slot[18] = {-1, -1};
    const char* ext_label[3] = {"X", "Y", "Z"};
    const int ext_rows[3] = {cy - 3, cy + 12, cy + 27};
    for (int i = 0; i < 6; ++i) {
        int panel = i < 3 ? 3 : 4;
        Text_At(p[panel][0] + 9, ext_rows[i % 3], ext_label[i % 3]);
        Analysis_Extent_Slot[i] = {p[panel][0] + 80, ext_rows[i % 3]};
        Shown_Extent[i] = 0;
        Write_Extent(i, 0, MENUE_LIN_CI);
    }
    Push_RFont();
    for (int i = 0; i < 22; ++i) {
        Dxf_Counter[i] = -1;
        Count_Dxf_Item(i);
    }
    pxFlsh();
}

void Draw_Dxf_Counter(int index, int old_value, int new_value)
{
    const AnalysisSlot& s = Analysis_Counter_Slot[index];
    if (s.x < 0) return;
    char buf[32];
    Pop_RFont(0);
    if (old_value >= 0) {
        std::snprintf(buf, sizeof buf, "%9d", old_value);
        pxFgc(INFO_BG_CI);
        Text_At(s.x, s.y, buf);
    }
    std::snprintf(buf, sizeof buf, "%9d", new_value);
    pxFgc(MENUE_LIN_CI);
    Text_At(s.x, s.y, buf);
    Push_RFont();
}

void Draw_Dxf_Extent_Fields()
{
    Pop_RFont(0);
    for (int i = 0; i < 6; ++i) {
        if (Shown_Extent[i] == Dxf_Extent_Field[i]) continue;
        Write_Extent(i, Shown_Extent[i], INFO_BG_CI);
        Shown_Extent[i] = Dxf_Extent_Field[i];
        Write_Extent(i, Shown_Extent[i], MENUE_LIN_CI);
    }
    Push_RFont();
}

void Show_Check_Line(int line, const char* text)
{
    pxFgc(MENUE_LIN_CI);
    Pop_RFont(1);
    Text_At(Analysis_Text_Pos[0], Analysis_Text_Pos[1], "Kontrolle");
    Set_RFont(0);
    Text_At(Analysis_Text_Pos[0], Analysis_Text_Pos[1] + 20 * line, text);
    Push_RFont();
}

// A tick in a 64 x 64 one-bit picture of our own, its strokes in the picture's upper right
// corner (columns 36 to 63, rows 0 to 15): drawn at a panel's upper right corner it stands in
// the band above the panel's first row, clear of the heading, the labels and the counters.
static const unsigned char* Check_Mark_Bits()
{
    static unsigned char bits[64 * 8];
    static bool made = false;
    if (!made) {
        auto set = [](int x, int y) {
            if (x >= 0 && x < 64 && y >= 0 && y < 64) bits[y * 8 + x / 8] |= 0x80 >> (x % 8);
        };
        for (int t = 0; t < 8; ++t)  // short stroke down to the right
            for (int w = 0; w < 4; ++w) set(36 + t, 5 + t + w);
        for (int t = 0; t < 20; ++t)  // long stroke up to the right
            for (int w = 0; w < 4; ++w) set(44 + t, 12 - (t * 12) / 19 + w);
        made = true;
    }
    return bits;
}

void Draw_Check_Mark(int mark)
{
    int which[2] = {-1, -1};
    switch (mark) {
    case 1: which[0] = 0; break;
    case 2: which[0] = 1; break;
    case 3: which[0] = 2; break;
    case 4: which[0] = 3; which[1] = 4; break;
    case 5: which[0] = 6; break;
    default: return;
    }
    pxFgc(CHECK_MARK_CI);
    for (int w : which) {
        if (w < 0) continue;
        // The strokes end 3 pixels inside the panel's right edge, 2 below its top.
        const int x = Panel[w][2] - 67, y = Panel[w][1] + 2;
        pxMask(x, y, x + 63, y + 63, Check_Mark_Bits(), 8);
    }
    pxFlsh();
}

void Await_Analysis_Confirmation()
{
    msShCu();
    Activate_Prop_Sheet();
    Analysis_Confirmed = 0;
    for (;;) {
        if (Edit_Prop_Sheet() == 1) {
            Analysis_Confirmed = 1;
            break;
        }
        if (plat::Input_Exhausted()) break;  // nobody there to confirm
    }
    Undefine_Prop_Sheet();
}
