// Screen layout of the frame and the move-window slots.
#include "talmurix/app/tlx_screen.h"

#include <algorithm>

#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

// Computes where every area of the frame lies from its pixel size, and remembers position and open
// flag of floating windows in a table of slots. Compute_Screen_Layout fills the global record and
// hands its areas to the runtime; the placing functions read that record, so it has to run before
// them and again after a resize. A slot keeps two sets of values: run values, taken by
// Save_Window_Position, and file values, taken by Read_Window_Slots. While table.loaded is set the
// file values decide, otherwise the run values do.
Screen_Layout_Record Screen_Layout;

namespace {

constexpr int Frame_Margin = 2;
constexpr int Status_Height = 14;
constexpr int Ruler_Width = 16;
constexpr int View_Inset = 2;
constexpr int Symbol_Width = 81;
constexpr int Max_Top_Columns = 30;
constexpr int Slot_Count = 10;
constexpr int Last_Slot = 9;

// Corners are inclusive and narrowed to 16 bits. The empty flag is cleared last, so the result
// counts as filled whatever the normalising left there.
PixelRect Rect(int x0, int y0, int x1, int y1) {
    PixelRect r{int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 0};
    Pixel_Rect_Normalise(r);
    r.empty = 0;
    return r;
}

// A position of -1 means none known yet, a handle of -1 no window, an order of -1 that the slot
// was never asked for a place.
struct Slot {
    int handle = -1;
    int fileX = -1, fileY = -1, fileOpen = 0;
    int runX = -1, runY = -1, runOpen = 0;
    int order = -1;
};

struct Slot_Table {
    Slot slots[Slot_Count];
    bool loaded = false;
    bool initialised = false;
    int counter = 1;
};
Slot_Table table;
Move_Window_Query window_query = nullptr;

// Slot 0 owns order 0 from the start, which is why the counter for the others begins at 1.
void Ensure_Slots() {
    if (table.initialised) return;
    table = Slot_Table();
    table.slots[0].order = 0;
    table.initialised = true;
}

// Negative slots fall on slot 0 and those above 8 share slot 9, so the table is never indexed out
// of range.
int Slot_Index(int slot) { return slot > 8 ? Last_Slot : std::max(slot, 0); }

// Orders go out on first request, not by slot number: if slot 5 is asked first and slot 2 next,
// they get 1 and 2. Slot 9 answers its fixed 9 and uses up no number.
int Slot_Order(int slot) {
    Ensure_Slots();
    if (slot > 8) return Last_Slot;
    Slot& s = table.slots[Slot_Index(slot)];
    if (s.order < 0) s.order = table.counter++;
    return s.order;
}

// On false the three outputs may be unset, so callers must test the answer before reading them.
bool Window_State(const Slot& s, int* x, int* y, int* open) {
    if (s.handle < 0) return false;
    if (window_query) return window_query(s.handle, x, y, open);
    *x = s.runX;
    *y = s.runY;
    *open = s.runOpen;
    return true;
}

} // namespace

Screen_Layout_Record Screen_Layout_For(int width, int height) {
    // Starting from the global record keeps the move-window style and height allowance, which are
    // not computed here.
    Screen_Layout_Record L = Screen_Layout;
    const int c = Frame_Margin, f = View_Inset, u = Ruler_Width, h = Status_Height;
    const PixelRect S = L.Screen_Area = Rect(0, 0, width - 1, height - 1);
    // For 800 x 600 the screen ends at 799, 599, the work area is 2, 46 to 797, 579 and the view
    // 35, 48 to 779, 561. Each area is derived from the one before it, so the order of these lines
    // matters.
    const PixelRect W = L.Work_Area = Rect(S.x0 + c, S.y0 + 2 * c + 42, S.x1 - c, S.y1 - 3 * c - h);
    const PixelRect V = L.View_Area = Rect(W.x0 + f + 31, W.y0 + f, W.x1 - 16 - f, W.y1 - 16 - f);
    L.Sheet_Area = Rect(S.x0 + 6, S.y0 + 6, S.x1 - 16, S.y1 - 16);
    L.Move_Window_Area = Rect(V.x0 + f - 34, V.y0 + f, V.x1 - u - f, V.y1 - u - f);
    L.Busy_Wheel_Origin = {int16_t(S.x1 - 15), int16_t(S.y1 - 15)};
    const int K = 422 + Symbol_Width;
    // Whatever width remains beside the fixed parts is shared out in columns of 8 pixels: a width
    // of 686 leaves 132 pixels, hence 16 columns, and wide frames stop at 30.
    L.Top_Field_Columns = std::min((S.x1 - 15 - 4 - (S.x0 + 1) - K - 30) / 8, Max_Top_Columns);
    const PixelRect T = L.Top_Field_Area =
        Rect(S.x1 - 30 - 8 * L.Top_Field_Columns, S.y0 + c + 1, S.x1 - 19, W.y0 + 1 - c);
    // Exactly Status_Height rows: with a height of 600 it runs from 584 to 597.
    L.Status_Line_Area = Rect(S.x0 + c, S.y1 - c - h + 1, V.x1 + 2, S.y1 - c);
    L.Symbol_List_Origin = {int16_t(T.x0 - 81), int16_t(T.y0 + 2)};
    L.Pick_Button_Origin = {int16_t((V.x0 + S.x0 - 31) / 2), V.y0};
    return L;
}

void Compute_Screen_Layout() {
    Screen_Layout = Screen_Layout_For(NPIXEL_X, NPIXEL_Y);
    // A reference, not a copy: the style and allowance set further down go into the same record.
    const Screen_Layout_Record& L = Screen_Layout;
    // Sheets open and are dragged inside the sheet area, the calculator at its top left and kept
    // inside it; the runtime confines the mouse to the frame; the rulers run inside the view.
    const PixelRect& P = L.Sheet_Area;
    Set_Prop_Sheet_Screen_Base(P.x0, P.y0, P.x1, P.y1);
    Set_Calculator_Position(P.x0 + 20, P.y0 + 20);
    Set_Calculator_Screen_Base(P.x0, P.y0, P.x1, P.y1);
    Init_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(L.Screen_Area.x0, L.Screen_Area.y0, L.Screen_Area.x1,
                               L.Screen_Area.y1);
    const PixelRect& M = L.Move_Window_Area;
    Set_Move_Win_Screen_Base(M.x0, M.y0, M.x1, M.y1);
    Screen_Layout.moveWindowStyle = Get_Move_Win_Style();
    Screen_Layout.moveWindowHeightAllowance = Screen_Layout.moveWindowStyle == 1 ? 15 : 0;
    Set_Lineal_Viewport(Ruler_Width, L.View_Area.x0, L.View_Area.y0, L.View_Area.x1,
                        L.View_Area.y1);
    // The pop-up lists at the mouse ("Konturen", the print views, the object choices) open
    // inside the frame.
    Set_Menu_Sheet_Screen(L.Screen_Area);
}

// Buttons stand 51 pixels apart, so n = 3 starts at x = 154; n is not limited here.
void Top_Bar_Button_Origin(PixelPoint* out, int n) {
    if (!out) return;
    out->x = int16_t(Screen_Layout.Screen_Area.x0 + 1 + 51 * n);
    out->y = int16_t(Screen_Layout.Screen_Area.y0 + 3);
}

int Symbol_List_Width() { return Symbol_Width; }

void Allow_Frame_Resize() { QRNSetMinMaxSize(686, 420, -1, -1); }
void Freeze_Frame_Size() { QRNSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y); }

void Set_Move_Window_Query(Move_Window_Query query) { window_query = query; }

void Place_Move_Window(PixelPoint* out, int slot, int width, int height) {
    if (!out) return;
    const int order = Slot_Order(slot);
    const Slot& s = table.slots[Slot_Index(slot)];
    int x = table.loaded ? s.fileX : s.runX;
    int y = table.loaded ? s.fileY : s.runY;
    const int open = table.loaded ? s.fileOpen : s.runOpen;
    const PixelRect& M = Screen_Layout.Move_Window_Area;
    // A window last seen closed is not put back where it stood but gets the default place,
    // staggered by 50 pixels per order: order 2 with the area's top at 50 gives y = 150.
    if (x < 0 || open == 0) x = Screen_Layout.View_Area.x0 - 2;
    if (y < 0 || open == 0) y = 50 * order + M.y0;
    // A window larger than the area ends at its right or bottom edge.
    if (x + width - 1 > M.x1)
        x = M.x1 - width + 1;
    else
        x = std::max<int>(M.x0, x);
    // The far edge is tested first, so a window higher than the area sticks out at the top and not
    // at the bottom; x is treated alike.
    if (y + height - 1 > M.y1)
        y = M.y1 - height + 1;
    else
        y = std::max<int>(M.y0, y);
    out->x = int16_t(x);
    out->y = int16_t(y);
}

void Get_Move_Window_Position(PixelPoint* out, int slot) {
    if (!out) return;
    const int order = Slot_Order(slot);
    out->x = int16_t(Screen_Layout.Screen_Area.x0 + 1);
    // The 270 for slots above 8 equals 30 times their order 9.
    out->y = int16_t(Screen_Layout.Move_Window_Area.y0 + 4 + (slot > 8 ? 270 : 30 * order));
}

int Get_Move_Window_Open_Flag(int slot) {
    Ensure_Slots();
    const Slot& s = table.slots[Slot_Index(slot)];
    return table.loaded ? s.fileOpen : s.runOpen;
}

int Set_Move_Window_Handle(int slot, int handle) {
    Ensure_Slots();
    table.slots[Slot_Index(slot)].handle = handle;
    return 1;
}

// Only the run values change. While file positions are loaded, Place_Move_Window does not see them
// until Forget_Loaded_Positions is called. On 0 the old values stay.
int Save_Window_Position(int slot) {
    Ensure_Slots();
    Slot& s = table.slots[Slot_Index(slot)];
    int x, y, open;
    if (!Window_State(s, &x, &y, &open)) return 0;
    s.runX = x;
    s.runY = y;
    s.runOpen = open;
    return 1;
}

void Save_All_Window_Positions() {
    for (int slot = 0; slot <= 8; ++slot) Save_Window_Position(slot);
}

void Show_Open_Move_Windows() {
    Ensure_Slots();
    // The animation is off and the mouse position saved for the whole loop; both are put back at
    // the end.
    Set_Move_Win_Animation(0);
    Save_Mouse_Position();
    for (int slot = 0; slot <= 8; ++slot) {
        const Slot& s = table.slots[slot];
        if (s.handle > 0 && (table.loaded ? s.fileOpen : s.runOpen)) Show_Move_Win(s.handle);
    }
    // The others were hidden with all move windows; without their icons they could not be
    // opened any more.
    Show_All_Move_Wins();
    Restore_Mouse_Position();
    Set_Move_Win_Animation(1);
}

bool Window_Positions_Loaded() { return table.loaded; }
void Forget_Loaded_Positions() { table.loaded = false; }

int Read_Window_Slots(FILE* file) {
    if (!file) return 0;
    Ensure_Slots();
    // Slots the file doesn't mention fall back to their run values, because loaded switches all
    // slots to the file set at once.
    for (int i = 0; i <= 8; ++i) {
        Slot& s = table.slots[i];
        s.fileX = s.runX;
        s.fileY = s.runY;
        s.fileOpen = s.runOpen;
    }
    int code, slot, x, y, open;
    // Reading ends at the closing line with slot -1, at the end of the file or at the first
    // malformed line; what was read up to then is kept and the answer is still 1. The leading code
    // is read but not used.
    while (std::fscanf(file, " %i%d%d%d%d", &code, &slot, &x, &y, &open) == 5 && slot >= 0) {
        if (slot > 8) continue;
        Slot& s = table.slots[slot];
        s.fileX = x;
        s.fileY = y;
        s.fileOpen = open;
    }
    table.loaded = true;
    return 1;
}

int Write_Window_Slots(FILE* file) {
    if (!file) return 0;
    Ensure_Slots();
    for (int i = 0; i <= 8; ++i) {
        const Slot& s = table.slots[i];
        int x, y, open;
        // Slots never given an order and those without a reachable window are left out. The state
        // written is the present one, and the run values stay untouched.
        if (s.order < 0 || !Window_State(s, &x, &y, &open)) continue;
        if (std::fprintf(file, "0 %d %d %d %d\n", i, x, y, open ? 1 : 0) < 0) return 0;
    }
    return std::fprintf(file, "0 -1 -1 -1 0\n") < 0 ? 0 : 1;
}

void Reset_Window_Slots() {
    // This clears initialised too, so the next slot operation sets the table up afresh. The query
    // is dropped and must be installed again.
    table = Slot_Table();
    window_query = nullptr;
}
