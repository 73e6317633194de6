// Hover comments, picture buttons and import buttons.
#include "vemoextr/grades/hoverbtn.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/toollaunch.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/grades/sheetfields.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// True while Hover_Tick is registered by Push_Hover_View. Hover_Active can report 1 without it,
// when the sheet table has entries of other origin.
bool hover_active = false;
// Statics whose addresses stand in for the caller's state. A button thus keeps the state it was
// drawn with and holds no pointer to a caller's variable.
int always_on = 1, always_off = 0;

// No state pointer means active.
int State_Of(const int32_t* state) {
    return state ? *state : 1;
}

int Round_Half(double v) {
    return int(v >= 0 ? v + 0.5 : v - 0.5);
}

// Kind 1 puts the right edge at x, 4 the centre, others the left edge: x = 100 and w = 50 give 50,
// 75 and 100.
int Left_Of(double x, double w, int kind) {
    return kind == 1 ? Round_Half(x - w) : kind == 4 ? Round_Half(x - w / 2) : Round_Half(x);
}

// The vertical counterpart: type 2 puts the lower edge at y, 4 the middle, others the upper edge.
int Top_Of(double y, double h, int type) {
    return type == 2 ? Round_Half(y - h) : type == 4 ? Round_Half(y - h / 2) : Round_Half(y);
}

// An empty or null text has width 0 and leaves the font calls out, so that they stay paired.
int Width_In(const char* text, int font) {
    if (!text || !*text) return 0;
    Pop_RFont(font & ~DLGKIT_STYLE_BITS);
    const int w = Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// Cuts a long text to the buffer and turns null into an empty string, so the entry's text fields
// are terminated in any case.
void Copy_Text(char* to, size_t size, const char* from) {
    std::snprintf(to, size, "%s", from ? from : "");
}

// The picture-button entry of a button: its pictures, rectangle and text.
void Add_Picture_Entry(const char* picture, const char* rollover, int x1, int y1, int x2, int y2,
                       int colour, const char* text, int font, int tx, int ty, int text_colour) {
    DlgkitHoverPicture e{};
    e.button = 0;
    Copy_Text(e.picture, sizeof e.picture, picture);
    Copy_Text(e.hover_picture, sizeof e.hover_picture, rollover);
    e.x0 = x1, e.x1 = x2, e.y0 = y1, e.y1 = y2;
    e.colour = colour;
    Copy_Text(e.text, sizeof e.text, text);
    e.font = font;
    e.text_x = tx, e.text_y = ty;
    e.text_colour = text_colour;
    Add_Dlgkit_Hover_Picture(&e);
}

void Frame(int n, int x1, int y1, int x2, int y2, int colour) {
    Add_Line_to_View_Area(n, x1, y1, x2, y1, colour);
    Add_Line_to_View_Area(n, x2, y1, x2, y2, colour);
    Add_Line_to_View_Area(n, x2, y2, x1, y2, colour);
    Add_Line_to_View_Area(n, x1, y2, x1, y1, colour);
}

// A bitmap button of the kit with the font flag 18 and the state's activity.
int Bitmap_Button(int x, int y, int w, int h, const char* file, int row, int background,
                  const char* comment, int code, int* result, const int32_t* state) {
    // The button goes to the kit's current view area. If there is none, nothing is drawn and the
    // last item stays that of an earlier widget.
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int s = State_Of(state);
    const std::string path = Dlgkit_Picture(file);
    const int r = Add_Bitmap_Button_to_View_Area(n, x, y, w, h, path.c_str(), row, background, 18,
                                                 comment, code, result,
                                                 s ? &always_on : &always_off);
    // Recorded so that an Add_Comment call right afterwards finds this button's rectangle and
    // state.
    Set_Sheet_Last_Item(x, x + w, y, y + h, s);
    return r;
}

int Grey_Or_Text(int s) {
    return s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight();
}

} // namespace

extern "C" {

// Puts a view area on the table of hover sheets. The first successful push registers the tick
// function, later ones just add an entry. If the table takes no entry, the result is 0 and nothing
// is registered.
int Push_Hover_View(int escape_area, int view_area, int x1, int y1, int x2, int /*y2*/,
                    int* scroll_x, int* scroll_y) {
    DlgkitSheetEntry e{escape_area, view_area, x1, y1, x2, scroll_x, scroll_y};
    if (!Push_Dlgkit_Sheet_Entry(&e)) return 0;
    if (!hover_active) {
        Define_Call_Allways_Function(Hover_Tick);
        Activate_Call_Allways_Function(1);
        hover_active = true;
    }
    return 1;
}

// Undoes one push. With the last entry gone, the visible info is hidden before the tick is stopped
// and deregistered.
void Pop_Hover_View(void) {
    if (Dlgkit_Sheet_Entry_Count() == 0) return;
    Pop_Dlgkit_Sheet_Entry();
    // The flag is tested as well, because the table may become empty without this module having
    // registered the tick.
    if (Dlgkit_Sheet_Entry_Count() == 0 && hover_active) {
        Hide_Hover_Info();
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        hover_active = false;
    }
}

void Enable_Hover(int flag) {
    // Switching on works while the tick is registered; otherwise 0 is passed, whatever the flag
    // says.
    Activate_Call_Allways_Function(flag && hover_active ? 1 : 0);
}

int Hover_Active(void) {
    // The kit's one-register sheets register their view areas in the same table.
    return hover_active || Dlgkit_Sheet_Entry_Count() > 0 ? 1 : 0;
}

void Hover_Tick(void) {
    Show_Hover_Info();
}

// Attaches a hover text to the widget drawn last, whose rectangle and state come from
// Sheet_Last_Item. It must therefore follow its widget directly, before another one replaces the
// last item.
void Add_Comment(const char* text, int side, int below) {
    int left, right, top, bottom, state;
    Sheet_Last_Item(&left, &right, &top, &bottom, &state);
    // An inactive widget gets no comment.
    if (!Hover_Active() || state == 0 || !text) return;
    DlgkitHoverText e{};
    e.button = 0;
    e.x0 = left, e.x1 = right, e.y0 = top, e.y1 = bottom;
    int lines = 0;
    const char* p = text;
    // Splits the text at line breaks and after 99 characters, into five lines at most; what is
    // left after the fifth is dropped. Two breaks in a row give an empty line, which counts too.
    while (*p && lines < 5) {
        size_t len = 0;
        while (p[len] && p[len] != '\n' && len < 99) ++len;
        std::memcpy(e.line[lines], p, len);
        e.line[lines][len] = 0;
        ++lines;
        p += len;
        // Steps over the break itself. A line cut at 99 characters has none there, and its rest
        // goes on in the next line.
        if (*p == '\n') ++p;
    }
    e.lines = lines;
    int widest = 0;
    // The box follows the widest line, plus 3 for the text and 6 for the margins.
    for (int i = 0; i < lines; ++i) widest = std::max(widest, Width_In(e.line[i], 4096) + 3);
    e.width = widest + 6;
    // 12 pixels a line and 6 for the margins: two lines give 30.
    e.height = lines * 12 + 6;
    e.below = below;
    e.alignment = side;
    Add_Dlgkit_Hover_Text(&e);
}

// Draws the picture for the current state and, if active, lays a click area over it that carries
// value and target. Returns the width in pixels, or 0 without a view area.
int Add_Picture_Click_Area(int n, double x, double y, double w, double h, int vertical,
                           int horizontal, const char* active_picture,
                           const char* inactive_picture, int background, int value, int* target,
                           const int32_t* state) {
    if (n < 0) return 0;
    const int s = State_Of(state);
    const int x1 = Left_Of(x, w, horizontal), y1 = Top_Of(y, h, vertical);
    // The corners are inclusive: a width of 51 from x1 = 10 ends at 60, and the return value is 51
    // again.
    const int x2 = x1 + Round_Half(w) - 1, y2 = y1 + Round_Half(h) - 1;
    const char* picture = s ? active_picture : inactive_picture;
    if (picture && *picture)
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture(picture).c_str(), x1, y1, x2, y2, background);
    // An inactive button gets no click area and so cannot change the target.
    if (s) {
        Add_Click_Area_to_View_Area(n, x1, y1, x2, y2, value, target);
        Set_Last_Click_Area_Cursor(n, 18);
    }
    Set_Sheet_Last_Item(x1, x2, y1, y2, s);
    return x2 - x1 + 1;
}

// An Add_Picture_Click_Area with a second picture for hovering. With hover off nothing is drawn at
// all and the result is 0, so the caller needs a plain button for that case.
int Add_Rollover_Button(int n, double x, double y, double w, double h, int vertical,
                        int horizontal, const char* active_picture, const char* inactive_picture,
                        int background, int value, int* target, const int32_t* state,
                        const char* active_rollover, const char* inactive_rollover) {
    if (!Hover_Active()) return 0;
    const int width = Add_Picture_Click_Area(n, x, y, w, h, vertical, horizontal, active_picture,
                                             inactive_picture, background, value, target, state);
    const int s = State_Of(state);
    const char* rollover = s ? active_rollover : inactive_rollover;
    if (rollover && *rollover) {
        int l, r, t, b, st;
        // Takes the rectangle that Add_Picture_Click_Area has just recorded, so that alignment and
        // rounding are not worked out twice.
        Sheet_Last_Item(&l, &r, &t, &b, &st);
        Add_Picture_Entry(s ? active_picture : inactive_picture, rollover, l, t, r, b, background,
                          "", 0, 0, 0, 0);
    }
    return width;
}

// A text button with a drawn frame instead of a picture. It works without hover too, unlike
// Add_Text_Button. An inactive one is grey, in the plain font and without a click area.
int Add_Framed_Text_Button(int n, int x, int y, int w, int vertical, int horizontal,
                           int text_colour, int frame_colour, const char* text, int value,
                           int* target, const int32_t* state) {
    if (n < 0) return 0;
    const int s = State_Of(state);
    const int x1 = Left_Of(x, w, horizontal);
    // The height is fixed, so 18 or 9 is taken off for the lower edge or the middle at y.
    const int y1 = vertical == 2 ? y - 18 : vertical == 4 ? y - 9 : y;
    const int x2 = x1 + w - 1, y2 = y1 + 18;
    if (s) {
        Add_Click_Area_to_View_Area(n, x1, y1, x2, y2, value, target);
        Set_Last_Click_Area_Cursor(n, 18);
    }
    Frame(n, x1, y1, x2, y2, s ? frame_colour : Nearest_RGB_Color(196, 196, 196));
    const int font = s ? Dlgkit_Font() | 0x10000 : Dlgkit_Font();
    const int tw = Width_In(text, font);
    // Centres the text between the frame lines with 3 pixels added: for w = 100 and a text of 47
    // the offset is (99 - 50) / 2 = 24. An empty text gets the middle.
    const int tx = text && *text ? x1 + ((w - 1) - (tw + 3)) / 2 : x1 + (w - 1) / 2;
    if (text && *text) {
        Add_Text_to_View_Area(n, tx, y1 + 14, text, font,
                              s ? text_colour : Nearest_RGB_Color(198, 195, 198), 0);
        // The entry repeats the text, font, position and colour of the drawn label. Its pictures
        // are empty because this button has none.
        Add_Picture_Entry("", "", x1, y1, x2, y2, 0, text, font, tx, y1 + 14,
                          s ? text_colour : Nearest_RGB_Color(198, 195, 198));
    }
    Set_Sheet_Last_Item(x1, x2, y1, y2, s);
    return w;
}

// Like Add_Framed_Text_Button, but on a background picture with a rollover, which is why it draws
// nothing and returns 0 while hover is off.
int Add_Text_Button(int n, int x, int y, int w, int vertical, int horizontal, const char* text,
                    int value, int* target, const int32_t* state) {
    if (n < 0 || !Hover_Active()) return 0;
    const int s = State_Of(state);
    const int x1 = Left_Of(x, w, horizontal);
    const int y1 = vertical == 2 ? y - 18 : vertical == 4 ? y - 9 : y;
    const int x2 = x1 + w - 1, y2 = y1 + 18;
    const char* back = s ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp";
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture(back).c_str(), x1, y1, x2, y2, -1);
    if (s) {
        Add_Click_Area_to_View_Area(n, x1, y1, x2, y2, value, target);
        Set_Last_Click_Area_Cursor(n, 18);
    }
    const int frame = s ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196);
    const int colour = s ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(198, 195, 198);
    Frame(n, x1, y1, x2, y2, frame);
    const int font = s ? Dlgkit_Font() | 0x10000 : Dlgkit_Font();
    const int tw = Width_In(text, font);
    const int tx = text && *text ? x1 + ((w - 1) - (tw + 3)) / 2 : x1 + (w - 1) / 2;
    if (text && *text) Add_Text_to_View_Area(n, tx, y1 + 14, text, font, colour, 0);
    // The entry is added for the inactive button as well, with its own pair of pictures, and also
    // when the text is empty.
    Add_Picture_Entry(s ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp",
                      s ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp", x1, y1, x2, y2,
                      -1, text, s ? 0x10000 : 0, tx, y1 + 14, colour);
    Set_Sheet_Last_Item(x1, x2, y1, y2, s);
    return w;
}

// One choice of a radio group: buttons sharing the variable differ in value, and the one whose
// value it holds is shown as chosen. Returns the state, not a width.
int Add_Picture_Radio(int n, int x, int y, int value, int* variable, const char* chosen_active,
                      const char* unchosen_active, const char* chosen_inactive,
                      const char* unchosen_inactive, const int32_t* state) {
    if (n < 0) return State_Of(state);
    const int s = State_Of(state);
    // Without a variable the button is drawn as not chosen.
    const bool chosen = variable && *variable == value;
    const char* picture = s ? (chosen ? chosen_active : unchosen_active)
                            : (chosen ? chosen_inactive : unchosen_inactive);
    if (picture && *picture)
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture(picture).c_str(), x, y - 10, x + 11, y + 1, -1);
    // An invisible choice text in the background colour that sets the variable.
    Add_Alternativ_Text_to_View_Area(n, x + 20, y, "", Dlgkit_Font(), Get_View_Area_Colour(n),
                                     value, variable, s ? &always_on : &always_off);
    Set_Sheet_Last_Item(x, x + 12, y - 10, y + 2, s);
    return s;
}

// The check-box counterpart of Add_Picture_Radio: any nonzero variable counts as set, and the
// state picks between the active and inactive pair of pictures.
int Add_Picture_Check(int n, int x, int y, int* variable, const char* set_active,
                      const char* clear_active, const char* set_inactive,
                      const char* clear_inactive, const int32_t* state) {
    if (n < 0) return State_Of(state);
    const int s = State_Of(state);
    const bool set = variable && *variable;
    const char* picture = s ? (set ? set_active : clear_active) : (set ? set_inactive : clear_inactive);
    if (picture && *picture)
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture(picture).c_str(), x, y - 10, x + 11, y + 1, -1);
    // As with the radio button, the picture is mere display; an empty text item in the background
    // colour is tied to the variable.
    Add_Logical_Text_to_View_Area(n, x + 20, y, "", Dlgkit_Font(), Get_View_Area_Colour(n),
                                  variable, s ? &always_on : &always_off);
    Set_Sheet_Last_Item(x, x + 12, y - 10, y + 2, s);
    return s;
}

int Delete_Collectives_Button(int x, int y, const char* comment, int code, int* result,
                              const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    // The three import and delete buttons share this picture file and differ in the row passed: 36
    // here, 0 for the component and 76 for the file.
    Bitmap_Button(x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                  comment, code, result, state);
    const int s = State_Of(state);
    Add_Text_to_View_Area(n, x + 51, y + 12, ".... alle Lastkollektive l\x94schen", Dlgkit_Font(),
                          Grey_Or_Text(s), 0);
    // The width covers picture and text, whereas the last item recorded is the picture alone.
    return 51 + Width_In(".... alle Lastkollektive l\x94schen", Dlgkit_Font());
}

int Import_From_Component_Button(int x, int y, const char* label, int code, int* result,
                                 const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int caller = State_Of(state);
    // The button needs the caller's consent and Korbix_Available, while the texts follow the
    // caller's state alone. They can thus stand in normal colour beside an inactive button.
    const int32_t s = caller && Korbix_Available() ? caller : 0;
    const char* text = label ? label : "Lagergr\x94\xE1" "en importieren aus ";
    int at = x;
    Add_Text_to_View_Area(n, at, y, text, Dlgkit_Font(), Grey_Or_Text(caller), 0);
    at += Width_In(text, Dlgkit_Font());
    if (caller)
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture("SniQ7.bmp").c_str(), at, y - 12, at + 55, y + 2,
                                Nearest_RGB_Color(255, 255, 255));
    else
        Add_Text_to_View_Area(n, at, y, "Q7-", Dlgkit_Font(), Nearest_RGB_Color(198, 195, 198), 0);
    // A fixed step, the same for the picture and the grey text, so the label does not move when
    // the state changes.
    const int second = at + 21;
    Add_Text_to_View_Area(n, second, y, "Programmen ...", Dlgkit_Font(), Grey_Or_Text(caller), 0);
    const int end = second + Width_In("Programmen ...", Dlgkit_Font());
    // Passing the address of the local s is fine, because Bitmap_Button reads it at once and hands
    // the view area one of its own statics.
    Bitmap_Button(end + 3, y - 23, 51, 33, "SniGrImportButton.bmp", 0,
                  Nearest_RGB_Color(255, 255, 255), "Werte aus QRN-Bauteil\nimportieren", code,
                  result, &s);
    // 54 is the gap of 3 plus the button's 51, so the result is the whole width from x.
    return end + 54 - x;
}

int Import_From_File_Button(int x, int y, const char* label, int code, int* result,
                            const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int s = State_Of(state);
    char text[200];
    // A label too long for the buffer is cut, and the button's position follows the cut text, as
    // that is what gets measured.
    std::snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    Add_Text_to_View_Area(n, x, y, text, Dlgkit_Font(), Grey_Or_Text(s), 0);
    const int end = x + Width_In(text, Dlgkit_Font());
    Bitmap_Button(end + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                  Nearest_RGB_Color(255, 255, 255), "Werte aus ASCII-Datei\nimportieren", code,
                  result, state);
    return end + 54 - x;
}

// Returns what the kit's button call gives, or 0 without a view area, and not a width as the
// import buttons do.
int Explorer_Button(int x, int y, int code, int* result, const int32_t* state) {
    return Bitmap_Button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                         "Aufruf Eplorer um Datei zu finden", code, result, state);
}
}
