// Hint collector and message boxes.
#include "vemoextr/dialog/hints.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <string>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/grades/regsheet.h"
#include "vemoextr/grades/sheetfields.h"
#include "toolalloc.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Takes formatted hint texts and, depending on the mode, prints them, stores them in the current
// category, drops them, draws them as a line of the hint box or shows them as a message. Dispatch
// is the point where the mode decides. Stored texts need an open category and are shown later by
// Show_Hints, on the console, in a sheet or in a message box. For the sheet, Show_Box sets the
// size and runs it, and Box_Content sends each stored text through Dispatch again, now in mode 4.
// Mode, current category and drawing position are shared by all these functions.
struct Category {
    int free = 1;
    char title[200] = {};
    int count = 0;
    int capacity = 0;
    char* list = nullptr; // capacity x 500 bytes
    int symbol = -1;
};

int enabled = 1;
// Only compared with null, never read through: any pointer turns modes 0 and 4 into console
// output.
const void* console = nullptr;
// 1 prints to stdout, 2 stores in the current category, 3 drops the text, 4 draws a line of the
// hint box; any other value shows a message.
int mode = 0;
int current = 0;
Category categories[HINT_CATEGORIES];
int box_x = 15, box_y = 20;
int box_width = 0;
// The category Box_Content draws; the callback gets no category of its own, so Show_Box sets this
// before running the sheet.
int shown = -1;
int ask_again = 0;
// Points to the caller's text and is set only while Show_Hints_With_Option runs.
const char* option_text = nullptr;
int32_t answer = 0;
// A negative value selects the default colour in Box_Content.
int box_colour = -1;

Sheet_Def box_sheet;
Register_Def box_register;
bool box_register_ready = false;

const char ask_again_text[] = "Diesen Hinweis nicht nochmal anzeigen";

// The shared buffer of the prefixed texts.
char prefixed[HINT_TEXT_SLOT + 1];

int Round_Half(double v) {
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Skips leading pairs of '^' and a character, whether or not the code is known: "^b^2Text" gives
// "Text". A single '^' at the end stays.
const char* Skip_Codes(const char* t) {
    while (t[0] == '^' && t[1])
        t += 2;
    return t;
}

// Gives null for a number out of range as well as for a category that is not open, so callers need
// one test.
Category* Used(int n) {
    if (n < 0 || n >= HINT_CATEGORIES || categories[n].free) return nullptr;
    return &categories[n];
}

char* Slot(Category& c, int k) {
    return c.list + size_t(k) * HINT_TEXT_SLOT;
}

void Store(const char* text) {
    Category* c = Used(current);
    if (!c) return;
    size_t len = std::strlen(text);
    // A text is skipped when a stored one begins with it, which also ignores the newline stored at
    // the end. After "Werte fehlen" a new "Werte" is dropped, while in the reverse order both are
    // kept. Texts of up to 2 characters may repeat, so blank lines survive.
    if (len > 2)
        for (int k = 0; k < c->count; ++k)
            if (std::strncmp(Slot(*c, k), text, len) == 0) return;
    if (c->count >= c->capacity) {
        // Grows by ten slots at a time. The list may move, which invalidates pointers handed out
        // by Hint_Category_Text.
        c->capacity += 10;
        c->list = static_cast<char*>(
            Tool_Realloc(c->list, size_t(c->capacity) * HINT_TEXT_SLOT, 0));
    }
    // 498 characters, the newline and the terminator fill a slot of 500 bytes exactly.
    snprintf(Slot(*c, c->count), HINT_TEXT_SLOT, "%.498s\n", text);
    ++c->count;
}

// Reads the leading codes: b adds style 0x10000, p switches flag 4096, 2 halves the distance to
// the next line, and others are skipped. "^b^2Text" is drawn with flags 0x11000, and the next line
// follows 8 pixels below instead of 16.
void Draw_Box_Line(const char* text) {
    std::string line(text);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const char* t = line.c_str();
    int flags = 4096, step = 16;
    while (t[0] == '^' && t[1]) {
        if (t[1] == 'b')
            flags |= 0x10000;
        else if (t[1] == 'p')
            flags ^= 4096;
        else if (t[1] == '2')
            step = 8;
        t += 2;
    }
    Set_Dlgkit_Font(flags);
    Draw_Markup_Text(box_x, box_y, t);
    box_y += step;
}

// Hands a finished text on in the current mode.
void Dispatch(const char* text) {
    // The change stays in force after this text until the mode is set again; Dispatch_As does that
    // by restoring the previous mode. Modes 2 and 3 are not redirected.
    if (console && (mode == 0 || mode == 4)) mode = 1;
    switch (mode) {
    case 1:
        fputs(Skip_Codes(text), stdout);
        fputc('\n', stdout);
        fflush(stdout);
        break;
    case 2:
        Store(text);
        break;
    case 3:
        break;
    case 4:
        Draw_Box_Line(text);
        break;
    default:
        // Passed as an argument, not as the format, so a percent sign in the text is printed as it
        // is.
        PrintMessage("%s", Skip_Codes(text));
        break;
    }
}

// Entering mode 4 puts the drawing position back to the first line of the box.
void Set_Mode(int m) {
    mode = m;
    if (m == 4) box_x = 15, box_y = 20;
}

void Dispatch_As(int m, const char* text) {
    int previous = mode;
    Set_Mode(m);
    Dispatch(text);
    Set_Mode(previous);
}

// Returns false and leaves the buffer untouched when hints are off or the format is empty. The
// buffer needs HINT_TEXT_SLOT + 1 bytes; longer texts are cut.
bool Format(char* buf, const char* format, va_list ap) {
    if (!enabled || !format || !*format) return false;
    vsnprintf(buf, HINT_TEXT_SLOT + 1, format, ap);
    return true;
}

// The prefixed text of the boxes in the shared buffer.
void Prefixed(int m, const char* pattern, const char* format, va_list ap) {
    char inner[HINT_TEXT_SLOT + 1];
    if (!Format(inner, format, ap)) return;
    snprintf(prefixed, sizeof prefixed, pattern, inner);
    // A negative m stands for the mode already set.
    if (m < 0)
        Dispatch(prefixed);
    else
        Dispatch_As(m, prefixed);
}

// The hint box's content: one line per text, then the check box when asked for.
void Box_Content(int area, int) {
    // Comes first because it resets font, highlight and fill, which are set for the box below.
    Begin_Dlgkit_Sheet(area);
    int fill = box_colour < 0 ? Nearest_Color_Index(255, 245, 220) : box_colour;
    Set_Dlgkit_Fill(fill);
    Set_View_Area_Colour(area, fill);
    Set_Dlgkit_Highlight(BLACK_CI);
    // The content may be drawn more than once, so each pass starts again at the top.
    box_x = 15, box_y = 20;
    if (Category* c = Used(shown))
        for (int k = 0; k < c->count; ++k)
            Dispatch(Slot(*c, k));
    if (ask_again || option_text) {
        box_y += 25;
        // Centres the check box as if it were 245 pixels wide: a box of 400 gives 77.5, rounded to
        // 78.
        int x = Round_Half((box_width - 245) / 2.0);
        const char* text = option_text;
        if (!text) {
            text = ask_again_text;
            Set_Dlgkit_Highlight(Nearest_Color_Index(130, 130, 130));
        }
        Set_Dlgkit_Font(4096);
        // Static because Check_Text is given its address, which stays valid after this function
        // returns.
        static const int32_t clickable = 1;
        Check_Text(x, box_y, text, &answer, &clickable);
    }
    Set_Dlgkit_Highlight(BLACK_CI);
}

int Show_Box(int n) {
    Category& c = categories[n];
    box_x = 15, box_y = 20;
    shown = n;
    Init_Sheet_Def(&box_sheet);
    box_sheet.kind = 1;
    snprintf(box_sheet.title, sizeof box_sheet.title, "%.99s", c.title);
    if (!box_register_ready) {
        Init_Register_Defs(1, &box_register);
        box_register_ready = true;
    }
    // 16 pixels per text plus a margin, which is larger with a check box: five texts give 130 or
    // 150.
    box_sheet.height = 16 * c.count + (ask_again || option_text ? 70 : 50);
    int widest = 0;
    for (int k = 0; k < c.count; ++k) {
        std::string line(Skip_Codes(Slot(c, k)));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        int w = Label_Width(line.c_str(), 4096);
        if (w > widest) widest = w;
    }
    // The widest label plus 40, at most 800; beyond that the horizontal slider is switched on.
    int width = c.count ? widest + 40 : 40;
    box_register.h_slider = 0;
    if (width > 800) {
        width = 800;
        box_register.h_slider = 1;
    }
    box_register.v_slider = 1;
    box_register.content = Box_Content;
    box_sheet.width = width;
    box_width = width;
    // Waits until the left button is released, so the click that led here does not act on the new
    // box. The second condition ends the wait when no more input will come.
    while (M_LEFT && !plat::Input_Exhausted())
        Get_Mouse_Event();
    int result = Run_Register_Sheet(&box_sheet, 1, &box_register);
    // Once the box is closed nothing is being built: later hints are shown at once, as after
    // a message box, instead of going into whatever view area the kit still names.
    Set_Mode(0);
    return result;
}

// A new message box with the category's texts: each loses its trailing newline in place and
// its leading style codes on the way.
void Message_Lines(Category& c) {
    Init_Message();
    for (int k = 0; k < c.count; ++k) {
        char* t = Slot(c, k);
        size_t len = std::strlen(t);
        // The newline stays removed in the stored text. The other readers test for it before
        // cutting, so the category can be shown again.
        if (len && t[len - 1] == '\n') t[len - 1] = 0;
        Fill_Message(Skip_Codes(t));
    }
}

int Ask(int preset) {
    Category* c = Used(current);
    // Without a question the answer is 0, whatever the preset.
    if (!enabled || !c || mode == 1) return 0;
    Message_Lines(*c);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(preset);
}

} // namespace

extern "C" {

void Enable_Hints(void) {
    enabled = 1;
}
int Hints_Enabled(void) {
    return enabled;
}
void Disable_Hints(void) {
    enabled = 0;
}
void Set_Hint_Console(const void* pointer) {
    console = pointer;
}
void Set_Hint_Mode(int m) {
    Set_Mode(m);
}
int Hint_Mode(void) {
    return mode;
}

void Collect_Hint(const char* format, ...) {
    char buf[HINT_TEXT_SLOT + 1];
    va_list ap;
    va_start(ap, format);
    bool ok = Format(buf, format, ap);
    va_end(ap);
    if (ok) Dispatch(buf);
}

void Collect_Hint_As(int m, const char* format, ...) {
    char buf[HINT_TEXT_SLOT + 1];
    va_list ap;
    va_start(ap, format);
    bool ok = Format(buf, format, ap);
    va_end(ap);
    if (ok) Dispatch_As(m, buf);
}

// Stores the text whatever the current mode is, even with a console set, since mode 2 is not
// redirected.
void Collect_Hint_Listed(const char* format, ...) {
    char buf[HINT_TEXT_SLOT + 1];
    va_list ap;
    va_start(ap, format);
    bool ok = Format(buf, format, ap);
    va_end(ap);
    if (ok) Dispatch_As(2, buf);
}

// Expects the last named parameter of the function to be called format. It expands to several
// statements and declares ap, so it can be used once per body and not as the branch of an if.
#define PREFIXED_ENTRY(m, pattern)                                                            \
    va_list ap;                                                                               \
    va_start(ap, format);                                                                     \
    Prefixed(m, pattern, format, ap);                                                         \
    va_end(ap)

void Error_Box(const char* format, ...) {
    PREFIXED_ENTRY(-1, "^bFEHLER: %s!");
}
void Warning_Box(const char* format, ...) {
    PREFIXED_ENTRY(-1, "^bWARNUNG: %s!");
}
void Hint_Box_Current(const char* format, ...) {
    PREFIXED_ENTRY(-1, "^bHINWEIS: %s.");
}
void Error_Box_As(int m, const char* format, ...) {
    PREFIXED_ENTRY(m, "^bFEHLER: %s!");
}
void Warning_Box_As(int m, const char* format, ...) {
    PREFIXED_ENTRY(m, "^bWARNUNG: %s!");
}
void Hint_Box(int m, const char* format, ...) {
    PREFIXED_ENTRY(m, "^bHINWEIS: %s.");
}

// Takes the first free category and makes it current. When none is free it returns -1 and the
// current one stays.
int Open_Hint_Category(void) {
    for (int n = 0; n < HINT_CATEGORIES; ++n)
        if (categories[n].free) {
            Category& c = categories[n];
            c.free = 0;
            std::memset(c.title, 0, sizeof c.title);
            c.count = 0;
            c.capacity = 0;
            c.list = nullptr;
            c.symbol = -1;
            current = n;
            return n;
        }
    return -1;
}

// The current number is not changed: after closing the current category, stored texts are dropped
// until another is opened or selected.
void Close_Hint_Category(int n) {
    Category* c = Used(n);
    if (!c) return;
    std::memset(c->title, 0, sizeof c->title);
    Tool_Free(&c->list);
    c->count = c->capacity = 0;
    c->free = 1;
}

// 0 means selected, 1 that the category is not open, 2 that the number is out of range.
int Select_Hint_Category(int n) {
    if (n < 0 || n >= HINT_CATEGORIES) return 2;
    if (categories[n].free) return 1;
    current = n;
    return 0;
}

int Set_Hint_Category_Title(int n, const char* text) {
    if (n < 0 || n >= HINT_CATEGORIES) return 2;
    if (categories[n].free) return 1;
    std::memset(categories[n].title, 0, sizeof categories[n].title);
    // Copies at most 199 characters; the cleared last byte remains as terminator.
    if (text) std::strncpy(categories[n].title, text, sizeof categories[n].title - 1);
    return 0;
}

int Hint_Category_Count(int n) {
    Category* c = Used(n);
    return c ? c->count : 0;
}

int Current_Hint_Count(void) {
    return Hint_Category_Count(current);
}

int Current_Hint_Category(void) {
    return Used(current) ? current : -1;
}

// Must follow Open_Hint_Category, which resets the symbol to -1. Only values above 0 are used when
// showing.
void Set_Hint_Category_Symbol(int n, int symbol) {
    if (n >= 0 && n < HINT_CATEGORIES) categories[n].symbol = symbol;
}

void Set_Hint_Box_Colour(int colour) {
    box_colour = colour;
}

int Hint_Category_Capacity(int n) {
    Category* c = Used(n);
    return c ? c->capacity : 0;
}

// The pointer leads into the list and is valid until the list grows or the category is closed.
const char* Hint_Category_Text(int n, int k) {
    Category* c = Used(n);
    return c && k >= 0 && k < c->count ? Slot(*c, k) : nullptr;
}

const char* Hint_Category_Title(int n) {
    Category* c = Used(n);
    return c ? c->title : nullptr;
}

int Show_Hints(int n, int kind) {
    Category* c = Used(n);
    if (!enabled || !c) return 0;
    // Has to precede Show_Box, whose content is drawn only in mode 4. After console or message
    // output the mode remains at kind, while Show_Box ends with mode 0.
    Set_Mode(kind);
    if (kind == 1) {
        for (int k = 0; k < c->count; ++k)
            Dispatch(Slot(*c, k));
        return 0;
    }
    if (kind == 4) return Show_Box(n);
    Message_Lines(*c);
    if (c->symbol > 0) Set_Message_Symbol(c->symbol, 1, 0, 0);
    return Draw_Message();
}

int Show_Current_Hints(int kind) {
    return Show_Hints(current, kind);
}

int Show_Hints_Once(void) {
    if (!enabled || !Used(current)) return 1;
    ask_again = 1;
    answer = 0;
    Show_Hints(current, 4);
    ask_again = 0;
    // A ticked check box gives 0, meaning not to show the hint again. The early return gives 1, so
    // hints that were switched off do not count as declined.
    return 1 - answer;
}

// Returns the state of the check box itself, not its inverse. A null text shows the box without a
// check box.
int Show_Hints_With_Option(const char* text) {
    if (!enabled || !Used(current)) return 0;
    answer = 0;
    option_text = text;
    Show_Hints(current, 4);
    option_text = nullptr;
    return answer;
}

int Ask_Hints_Default_Yes(void) {
    return Ask(1);
}

int Ask_Hints_Default_No(void) {
    return Ask(0);
}

// Draws the text piece by piece and moves x on by the width each label returns. It cuts a copy at
// the \xCE escapes; B draws its content in style 2, C in the colour whose number precedes the
// first blank, and any other letter ends the drawing.
void Draw_Markup_Text(int x, int y, const char* text) {
    if (!text) return;
    std::string line(text);
    char* p = line.data();
    for (;;) {
        char* esc = std::strchr(p, '\xCE');
        if (esc) *esc = 0;
        if (*p) x += Add_Label(x, y, p, nullptr);
        if (!esc || !esc[1]) return;
        char letter = char(std::toupper((unsigned char)esc[1]));
        char* piece = esc + 2;
        char* close = std::strchr(piece, '\xCE');
        if (close) *close = 0;
        if (letter == 'B') {
            if (!*piece) return;
            x += Add_Style2_Label(x, y, piece, nullptr);
        } else if (letter == 'C') {
            char* end = nullptr;
            long colour = std::strtol(piece, &end, 10);
            int previous = Dlgkit_Highlight();
            // Without a leading number the colour stays as it was. Add_Label draws in the
            // highlight, so the colour is set there and put back after the piece.
            if (end != piece) Set_Dlgkit_Highlight(int(colour));
            char* blank = std::strchr(piece, ' ');
            if (blank && blank[1]) x += Add_Label(x, y, blank + 1, nullptr);
            Set_Dlgkit_Highlight(previous);
        } else
            return;
        // Goes on only if something follows the closing escape and its letter.
        if (!close || std::strlen(close + 1) < 2) return;
        p = close + 2;
    }
}

// Points to the static definition, which the next hint box overwrites.
const Sheet_Def* Hint_Box_Sheet(void) {
    return &box_sheet;
}

const Register_Def* Hint_Box_Register(void) {
    return &box_register;
}
}
