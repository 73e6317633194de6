// Layer, line-type, colour and block filters of the DXF filter.
#include "zepral/import/zep_filter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/vemogrft/widgets.h"
#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "vemoextr/editors/nchwsel.h"
#include "zepral/app/zep_frame.h"
#include "zepral/view/zep_view.h"

// Rebuilds the open list from the model at each step, as entries that point at the model's own
// pending and active flags, so that opening, drawing, hit-testing and confirming loop over the
// same list. Prepare_Filter_List has to run first: it sets the kind and the column layout that
// Filter_Sheet_Size and Draw_Filter_List read. While the sheet is open, the area callback repaints
// without a hit, and a drag repaints with one, which flips pending flags. After OK,
// Edit_Dxf_Filters copies pending to active and refreshes the view.
static int Open_Kind = 0;
static int Columns = 1;
static int Column_Width = 100;
static int Scroll_X = 0;
static int Centre[2] = {-1, -1};
static int Background = -1, Grey = -1;

int Filter_List_Columns() { return Columns; }
int Filter_List_Column_Width() { return Column_Width; }

static const char* Entities_Name = "\"Entities\"";

// The name a block is listed by: the ENTITIES block under "Entities" in double quotes.
static std::string Block_Name(const DxfBlock& b)
{
    // Compares addresses, not names, so another block with the same name keeps its own; the empty
    // test must come before front().
    return (!Dxf_Model.blocks.empty() && &b == Dxf_Model.blocks.front().get()) ? Entities_Name : b.name;
}

// The flag pointers lead into the model's objects, so an entry must not outlive them; the name is
// a copy.
struct FilterEntry {
    std::string name;
    int* pending;
    int* active;
    int used;
};

static std::vector<FilterEntry> Entries(int kind)
{
    std::vector<FilterEntry> e;
    DxfDrawing& m = Dxf_Model;
    switch (kind) {
    case Filter_Layers:
        for (auto& l : m.layers) e.push_back({l->name, &l->pending_hidden, &l->hidden, l->used});
        break;
    case Filter_Line_Types:
        for (auto& t : m.ltypes) e.push_back({t->name, &t->pending_hidden, &t->hidden, t->used});
        break;
    case Filter_Colours:
        for (int i = 1; i <= 8; ++i)
            e.push_back({"", &Dxf_Colours[i].pending_hidden, &Dxf_Colours[i].hidden, Dxf_Colours[i].used});
        break;
    case Filter_Blocks:
        for (auto& b : m.blocks) e.push_back({Block_Name(*b), &b->pending_hidden, &b->hidden, 1});
        break;
    default:
        break;
    }
    return e;
}

void Prepare_Filter_List(int kind)
{
    Open_Kind = kind;
    std::vector<FilterEntry> e = Entries(kind);
    // Overwrites flips left behind by a cancelled sheet, which leaves its pending flags as they
    // were.
    for (FilterEntry& f : e) *f.pending = *f.active;
    if (kind == Filter_Colours || e.empty()) {
        Columns = 1;
        Column_Width = 100;
        return;
    }
    // Rounds up to columns of ten: 10 entries give 19 / 10 = 1, 11 entries give 20 / 10 = 2.
    Columns = std::max(1, ((int)e.size() + 9) / 10);
    int widest = 0;
    for (const FilterEntry& f : e) widest = std::max(widest, Dxf_Text_Width(f.name.c_str()));
    Column_Width = widest + 50;
}

// Reads the layout left by Prepare_Filter_List: three columns of 137 make 411, which reaches the
// limit of 410, so the slider is on and the sheet 20 higher.
void Filter_Sheet_Size(int kind, int* width, int* height, int* slider)
{
    *width = kind == Filter_Colours ? 180 : 427;
    *slider = Columns * Column_Width >= 410;
    *height = *slider ? 292 : 272;
}

// The two 14 x 14 pictures, drawn in layers: a sheet with a frame and, for a shown entry, its
// black outline and a red tick; the hidden picture keeps only the grey sheet.
struct Layer {
    // One bit per pixel, two bytes per row, the leftmost pixel in the highest bit: Dot at x = 10,
    // y = 3 sets 0x20 in byte 7.
    unsigned char bits[14 * 2];
    TreeViewImage image;
};
static void Dot(Layer& l, int x, int y) { l.bits[y * 2 + x / 8] |= 0x80 >> (x % 8); }
static void Make(Layer& l, int colour)
{
    std::memset(l.bits, 0, sizeof l.bits);
    // The image points at the layer's own bits, so a Layer must stay where it is after Make, as
    // the static ones in Draw_Picture do.
    l.image = {14, 14, 2, l.bits, colour};
}

static void Draw_Picture(int shown, int x, int y)
{
    static Layer sheet, shade, frame, outline, tick, light, edge;
    static bool made = false;
    if (!made) {
        Make(sheet, Nearest_RGB_Color(255, 255, 255));
        Make(shade, Nearest_RGB_Color(224, 224, 224));
        Make(frame, Nearest_RGB_Color(128, 128, 128));
        Make(light, Nearest_RGB_Color(192, 192, 192));
        // Background must hold a real colour by now: Draw_Filter_List looks it up before it draws
        // a picture, and the layers are built once and keep their colours.
        Make(edge, Background);
        Make(outline, 0);
        Make(tick, Nearest_RGB_Color(255, 0, 0));
        for (int j = 0; j < 14; ++j)
            for (int i = 0; i < 14; ++i) {
                bool border = i == 1 || i == 12 || j == 1 || j == 12;
                if (i == 0 || j == 0 || i == 13 || j == 13) Dot(edge, i, j);
                else if (border) Dot(frame, i, j);
                else if (i > 8 && j > 8) Dot(shade, i, j);
                else Dot(sheet, i, j);
                if (i == 13 && j > 0) Dot(light, i, j);
                if ((i == 2 || i == 11) && j >= 2 && j <= 11) Dot(outline, i, j);
                if ((j == 2 || j == 11) && i >= 2 && i <= 11) Dot(outline, i, j);
            }
        const int tk[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}, {4, 8}, {6, 8}};
        for (const auto& p : tk) Dot(tick, p[0], p[1]);
        made = true;
    }
    // Later layers cover earlier ones: light replaces edge in the right-hand column, the outline
    // lies over sheet and shade, and the tick comes last.
    Draw_TreeViewImage(&edge.image, x, y, -1);
    Draw_TreeViewImage(&light.image, x, y, -1);
    Draw_TreeViewImage(&frame.image, x, y, -1);
    Draw_TreeViewImage(&sheet.image, x, y, -1);
    Draw_TreeViewImage(&shade.image, x, y, -1);
    if (shown) {
        Draw_TreeViewImage(&outline.image, x, y, -1);
        Draw_TreeViewImage(&tick.image, x, y, -1);
    }
}

static bool Overlaps(const int* hit, int x0, int y0, int x1, int y1)
{
    return hit && hit[0] >= 0 && hit[0] <= x1 && hit[2] >= x0 && hit[1] <= y1 && hit[3] >= y0;
}

// Flips and paints in one pass, so the picture already shows the new state; a second call with the
// same rectangle flips the entries back.
void Draw_Filter_List(int left, int top, const int* hit)
{
    if (Background < 0) {
        Background = Nearest_RGB_Color(235, 245, 225);
        Grey = Nearest_RGB_Color(192, 192, 192);
    }
    std::vector<FilterEntry> e = Entries(Open_Kind);
    if (Open_Kind == Filter_Colours) {
        pxFgc(Nearest_RGB_Color(255, 251, 240));
        pxRect(left, top, left + 199, top + 21 * 8 + 12);
        for (int i = 1; i <= 8; ++i) {
            int y = top + 21 * i;
            FilterEntry& f = e[i - 1];
            // Tests the height alone, so the full row width counts. Rows are 21 apart and reach 10
            // either way, so they meet without overlap: row 1 ends at top + 31, row 2 begins at
            // top + 32.
            if (hit && hit[0] >= 0 && hit[1] <= y + 10 && hit[3] >= y - 10) *f.pending = !*f.pending;
            pxFgc(Dxf_Colours[i].screen_colour);
            pxLine(left + 35, y, left + 195, y);
            if (f.used) Draw_Picture(!*f.pending, left + 16, y);
        }
        return;
    }
    for (size_t k = 0; k < e.size(); ++k) {
        FilterEntry& f = e[k];
        // Fills columns downwards: k = 23 gives column 2, row 3, so y = top + 18 + 54 = top + 72.
        int x = left + 30 + (int)(k / 10) * Column_Width;
        int y = top + 18 + 18 * (int)(k % 10);
        int w = Dxf_Text_Width(f.name.c_str());
        if (Overlaps(hit, x - 18, y - 10, x + w, y)) *f.pending = !*f.pending;
        if (f.used) {
            Draw_Picture(!*f.pending, x - 12, y - 4);
            pxFgc(*f.pending ? Grey : 0);
        } else {
            pxFgc(Grey);
        }
        pxText(x, y, f.name.c_str(), (int)f.name.size());
    }
}

void Filter_List_Area_Callback(int, int scroll_x, int, int l, int t, int r, int b, int)
{
    if (Background < 0) {
        Background = Nearest_RGB_Color(235, 245, 225);
        Grey = Nearest_RGB_Color(192, 192, 192);
    }
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    // Confines drawing to the visible part, since the list shifted by scroll_x can be wider; the
    // previous viewport is put back below.
    pxView(l, t, r, b);
    pxFgc(Background);
    pxRect(l, t, r, b);
    Draw_Filter_List(l - scroll_x, t, nullptr);
    pxView(v0, v1, v2, v3);
    Scroll_X = scroll_x;
}

void Edit_Dxf_Filters(int kind)
{
    if (kind < Filter_Layers || kind > Filter_Blocks) return;
    Prepare_Filter_List(kind);
    int w, h, slider;
    Filter_Sheet_Size(kind, &w, &h, &slider);
    if (Centre[0] < 0) {
        Centre[0] = NPIXEL_X / 2;
        Centre[1] = NPIXEL_Y / 2;
    }
    int left = Centre[0] - w / 2, top = Centre[1] - h / 2;
    int right = left + w - 1, bottom = top + h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    static const char* const titles[5] = {"", "Layer Filter", "Linientyp Filter", "Farb Filter", "Block Filter"};
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, titles[kind], 3, 1)) return;
    Set_Windows_Break_Button(3);
    const int al = left + 7, at = top + 39, ar = right - 8, ab = top + 230;
    Draw_Funny_Area_to_PS(2, al - 2, at - 2, ar + 2 + 17, ab + 2 + (slider ? 17 : 0), 0);
    Scroll_X = 0;
    int area = Add_Scrollable_Area_to_PS(al, at, ar, ab, 0, 0, 1, 1, Filter_List_Area_Callback, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, std::max(Columns * Column_Width, ar - al + 1), ab - at + 1);
    if (slider) Add_HSlider_to_Scrollable_Area(area, 5, 1, -1, 99);
    Add_Escape_Area_to_PS(al, at, ar, ab, 0, 1);
    Add_Single_Button_to_PS(left + 10, bottom - 30, 3, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 30, "#FILTER");
    Add_Single_Button_to_PS(right - 40, bottom - 30, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        // No code and no more input counts as cancel; the loop would not end otherwise.
        if (code == 0 && plat::Input_Exhausted()) code = 3;
        if (code == 2 || code == 3) break;
        // dx and dy carry the list's rectangle along with a sheet that has been moved; repainting
        // with the hit is what flips the flags.
        if (code == 1 && M_LEFT)
            Drag_Select_List_Items(al + dx, at + dy, ar + dx, ab + dy, Scroll_X,
                                   [](int x, int y, const int* hit) {
                                       int v0, v1, v2, v3;
                                       pxQVwp(&v0, &v1, &v2, &v3);
                                       pxFgc(Background);
                                       pxRect(v0, v1, v2, v3);
                                       Draw_Filter_List(x, y, hit);
                                   });
    }
    Centre[0] += dx;
    Centre[1] += dy;
    Undefine_Prop_Sheet();
    if (code != 2) return;
    // The entries are rebuilt, but their pointers reach the same flags the sheet edited.
    for (FilterEntry& f : Entries(kind)) *f.active = *f.pending;
    Fit_View_To_Window();
    Sync_View_Scroll_Area();
    Redraw_Dxf_View();
}
