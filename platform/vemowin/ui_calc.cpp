// The runtime's pocket calculator: a small sheet of keys over a display, with its own entry and
// the pending operation of an immediate-execution calculator.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemowin/ui_internal.h"

namespace {

// Settings that live between calls: the Set_ functions write them, Calculator reads them when it
// opens and writes the sheet's last place back. A negative colour is an environment code, anything
// from 0 up is a colour itself.
struct Looks {
    // Until set, the sheets' own colours (environment codes).
    int face = -1, lines = -4, light = -2, dark = -3, display = -8, keys = -5, shadow = -3,
        text = -7;
    int shadow_dx = 0, shadow_dy = 0, shadow_colour = -3, shadow_density = 0;
    int x = 50, y = 50;
    int base_x0 = 0, base_y0 = 0, base_x1 = -1, base_y1 = -1; // -1: the screen
} looks;

constexpr int Width = 170, Height = 218;
// With these numbers the last column ends at 10 + 3 * 38 + 32 = 156 and the last row at 60 + 4 *
// 30 + 22 = 202, inside the 170 by 218 sheet. A change to one of them has to keep that true.
constexpr int Key_W = 32, Key_H = 22, Pitch_X = 38, Pitch_Y = 30, Keys_X = 10, Keys_Y = 60;
// Edit_Prop_Sheet returns these through the same value as the keys' codes 1 to 20, so they must
// stay outside that range and differ from 0.
constexpr int Close_Code = 99, Key_Code = 98, Move_Code = 97;

// The keys row by row; each key's code is its position + 1.
const char* const Keys[20] = {"7", "8", "9", "/", "4", "5", "6", "*",   "1",  "2",
                              "3", "-", "0", ".", "=", "+", "C", "+/-", "<-", "OK"};

// A value is in one of two places: in entry as text while it is typed, or in shown once it is
// settled. Operations run strictly in the order typed, without precedence: 3 + 4 * 2 = gives 14,
// since the * first settles 3 + 4 to 7.
struct Machine {
    std::string entry;      // the number being typed, empty when none
    double shown = 0;       // the value on the display when nothing is typed
    double accumulator = 0; // the left operand of the pending operation
    char pending = 0;       // '+', '-', '*', '/' or 0
    bool error = false;

    double Value() const { return entry.empty() ? shown : std::atof(entry.c_str()); }
    // Settles the typed number, or the pending operation on it, into shown. With nothing typed the
    // shown value serves as the right operand too, so 5 + = gives 10. With no operation pending
    // the number passes through unchanged. The caller sets pending afterwards.
    void Apply() {
        const double right = Value();
        double r = right;
        switch (pending) {
        case '+':
            r = accumulator + right;
            break;
        case '-':
            r = accumulator - right;
            break;
        case '*':
            r = accumulator * right;
            break;
        case '/':
            if (right == 0) {
                error = true;
                r = 0;
            } else {
                r = accumulator / right;
            }
            break;
        default:
            break;
        }
        // Catches results too large for a double; shown then stays a finite number.
        if (!std::isfinite(r)) error = true, r = 0;
        shown = r;
        entry.clear();
    }
    // One key by its label.
    void Press(const std::string& k) {
        if (error) { // the next key clears the error first
            *this = Machine();
            if (k == "C") return;
        }
        if (k.size() == 1 && (std::isdigit((unsigned char)k[0]) || k == ".")) {
            // A second decimal point is dropped, so the text always reads as one number.
            if (k == "." && entry.find('.') != std::string::npos) return;
            // The limit counts the sign and the point as well as digits. A point typed first
            // becomes "0.".
            if (entry.size() < 15) entry += (entry.empty() && k == ".") ? "0." : k;
        } else if (k == "+" || k == "-" || k == "*" || k == "/") {
            // Only a freshly typed number triggers the pending operation. Without one the new
            // operator just replaces the old: 5 + * 2 = gives 10.
            if (pending && !entry.empty())
                Apply();
            else if (!pending)
                shown = Value(), entry.clear();
            // On either path shown now holds the running result and entry is empty, so the next
            // digit starts the right operand.
            accumulator = shown;
            pending = k[0];
        } else if (k == "=") {
            Apply();
            pending = 0;
        } else if (k == "C") {
            *this = Machine();
        } else if (k == "+/-") {
            // The sign is changed in the text itself, so typing can go on after it; a settled
            // value is negated directly.
            if (!entry.empty())
                entry = entry[0] == '-' ? entry.substr(1) : "-" + entry;
            else
                shown = -shown;
        } else if (k == "<-") {
            if (!entry.empty()) entry.pop_back();
            // Deleting the last digit of "-5" would leave a bare sign. Once entry is empty the
            // display falls back to shown.
            if (entry == "-") entry.clear();
        }
    }
    // Ten significant digits are for the eye only: 1 / 3 shows 0.3333333333 while shown keeps the
    // full double for further work.
    std::string Display() const {
        if (error) return "Fehler";
        if (!entry.empty()) return entry;
        char b[40];
        std::snprintf(b, sizeof b, "%.10g", shown);
        return b;
    }
};

// Takes the sheet's present corner, moves included. The field is painted anew each time, so a
// shorter number leaves nothing of a longer one behind.
void Draw_Display(int x, int y, const Machine& m) {
    plat::ui::Keep keep;
    pxFgc(looks.display);
    pxRect(x + 10, y + 30, x + Width - 10, y + 52);
    plat::ui::Frame_Lines(x + 10, y + 30, x + Width - 10, y + 52, looks.dark, looks.light);
    plat::ui::Frame_Lines(x + 11, y + 31, x + Width - 11, y + 51, looks.lines, looks.lines);
    Pop_RFont(0);
    pxFgc(looks.text);
    const std::string t = m.Display();
    // Right-aligned: the text ends 4 pixels inside the field's right edge.
    pxText(x + Width - 14 - pxQTxX(t.c_str(), -1), y + 46, t.c_str(), -1);
    Push_RFont();
    pxFlsh();
}

// The key that a typed character stands for, or none.
const char* Typed_Key(int key) {
    switch (key) {
    case ',':
    case '.':
        return ".";
    case '+':
        return "+";
    case '-':
        return "-";
    case '*':
        return "*";
    case '/':
        return "/";
    case '=':
    case 13:
        return "=";
    case 8:
        return "<-";
    case 'c':
    case 'C':
        return "C";
    default:
        break;
    }
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (key >= '0' && key <= '9') return digits[key - '0'];
    return nullptr;
}

// Binds environment colour codes to other colours and puts the earlier bindings back when it
// goes (a colour given as a code is taken as that code's colour now).
class Sheet_Colours_Kept {
  public:
    struct Binding {
        int code, colour;
    };
    // Three passes, so that no code is read after it has been rebound. If -2 is bound to 15 and -3
    // to the code -2, then -3 gets the colour -2 had before, not 15.
    explicit Sheet_Colours_Kept(std::initializer_list<Binding> bindings) {
        for (const Binding& b : bindings) kept_.push_back({b.code, GetQRNColor(b.code)});
        std::vector<Binding> now;
        for (const Binding& b : bindings)
            now.push_back({b.code, b.colour < 0 ? GetQRNColor(b.colour) : b.colour});
        for (const Binding& b : now) Set_QRN_Color_Index(b.code, b.colour);
    }
    ~Sheet_Colours_Kept() {
        for (const Binding& b : kept_) Set_QRN_Color_Index(b.code, b.colour);
    }
    // A copy would put the old colours back a second time, at its own end.
    Sheet_Colours_Kept(const Sheet_Colours_Kept&) = delete;
    Sheet_Colours_Kept& operator=(const Sheet_Colours_Kept&) = delete;

  private:
    std::vector<Binding> kept_;
};

} // namespace

extern "C" {

void Set_Calculator_Colours(int face, int lines, int light, int dark, int display, int keys,
                            int shadow, int text) {
    looks.face = face, looks.lines = lines, looks.light = light, looks.dark = dark;
    looks.display = display, looks.keys = keys, looks.shadow = shadow, looks.text = text;
}

void Set_Calculator_Shadow(int dx, int dy, int colour, int density) {
    looks.shadow_dx = dx, looks.shadow_dy = dy;
    looks.shadow_colour = colour, looks.shadow_density = density;
}

void Set_Calculator_Position(int x, int y) {
    looks.x = x, looks.y = y;
}

void Set_Calculator_Screen_Base(int x0, int y0, int x1, int y1) {
    // The corners may come in either order.
    looks.base_x0 = std::min(x0, x1), looks.base_y0 = std::min(y0, y1);
    looks.base_x1 = std::max(x0, x1), looks.base_y1 = std::max(y0, y1);
}

void Inquire_Calculator_Screen_Base(int* x0, int* y0, int* x1, int* y1) {
    if (x0) *x0 = looks.base_x0;
    if (y0) *y0 = looks.base_y0;
    // The screen size is looked up at each call, not stored. Null pointers are skipped.
    if (x1) *x1 = looks.base_x1 < 0 ? NPIXEL_X - 1 : looks.base_x1;
    if (y1) *y1 = looks.base_y1 < 0 ? NPIXEL_Y - 1 : looks.base_y1;
}

double Calculator(void) {
    const int bx1 = looks.base_x1 < 0 ? NPIXEL_X - 1 : looks.base_x1;
    const int by1 = looks.base_y1 < 0 ? NPIXEL_Y - 1 : looks.base_y1;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. On a base from 0 to 99 the bound would be 99 - 170 = -71; it becomes 0 and the sheet
    // starts at the left edge.
    int x =
        std::clamp(looks.x, looks.base_x0, std::max(looks.base_x0, bx1 - Width - looks.shadow_dx));
    int y =
        std::clamp(looks.y, looks.base_y0, std::max(looks.base_y0, by1 - Height - looks.shadow_dy));
    // The shadow lies beside the sheet; the screen under it comes back at the close.
    const plat::ui::Drop_Shadow own{looks.shadow_dx, looks.shadow_dy, looks.shadow_colour,
                                    looks.shadow_density};
    // Comes before the colours are rebound, so a shadow colour given as a code still means the
    // environment's colour.
    const int shadow = plat::ui::Save_And_Shadow(x, y, x + Width, y + Height, own);
    // The calculator's sheet is drawn in its own colours: its face, edges, key faces and texts
    // stand for the sheets' while it is open (it is modal), and the sheets' come back at the close.
    const Sheet_Colours_Kept kept{{{-1, looks.face},
                                   {-2, looks.light},
                                   {-3, looks.shadow},
                                   {-5, looks.keys},
                                   {-7, looks.text}}};
    Define_Prop_Sheet(x, y, x + Width, y + Height, 1, 1, "Taschenrechner", Close_Code, 1);
    Set_Windows_Break_Button(Close_Code);
    Set_ClickOutsideEvent_to_PS(0);
    Set_KeyboardBreakEvent_to_PS(Key_Code);
    Set_MoveButton_ReturnCode(Move_Code);
    const PSButtonImage blank{Key_W, Key_H, 0, nullptr};
    int handles[20];
    // Index 5, the key "5", lies in column 1 of row 1, at x + 48, y + 90, and returns code 6.
    for (int i = 0; i < 20; ++i)
        handles[i] = Add_Single_Button_to_PS(
            x + Keys_X + (i % 4) * Pitch_X, y + Keys_Y + (i / 4) * Pitch_Y, i + 1, 1, 0, &blank, 0);
    Activate_Prop_Sheet();
    {
        plat::ui::Keep keep;
        Pop_RFont(0);
        pxFgc(looks.text);
        for (int i = 0; i < 20; ++i) {
            const int kx = x + Keys_X + (i % 4) * Pitch_X + 2,
                      ky = y + Keys_Y + (i / 4) * Pitch_Y + 2;
            pxText(kx + (Key_W - pxQTxX(Keys[i], -1)) / 2, ky + 16, Keys[i], -1);
            Snap_Colored_Layout_of_Single_Button(handles[i]);
        }
        Push_RFont();
    }
    Machine m;
    Draw_Display(x, y, m);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == Key_Code) {
            const int key = getkey();
            // Escape, OK and the close button all leave the same way and return the current value;
            // there is no cancel.
            if (key == 27) break;
            if (const char* k = Typed_Key(key)) m.Press(k);
        } else if (code >= 1 && code <= 20) {
            if (code == 20) break;
            m.Press(Keys[code - 1]);
        } else if (code == Close_Code || (code == 0 && plat::Input_Exhausted())) {
            // Code 0 alone does not end the loop; it does so once the input has run out, as
            // otherwise the loop would spin with nothing left to read.
            break;
        }
        int dx = 0, dy = 0;
        // Asked for after every event, since x and y keep the opening position. A move code has no
        // branch of its own and simply arrives here, to redraw at the new place.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        Draw_Display(x + dx, y + dy, m);
    }
    // A pending operation is not carried out: 5 + 3 and OK returns 3, while 5 + 3 = and OK returns
    // 8.
    const double value = m.error ? 0 : m.Value();
    int dx = 0, dy = 0;
    // Read while the sheet still exists, for the position kept below.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Undefine_Prop_Sheet();
    if (shadow) Restore_Screen_Rectangle(shadow);
    pxFlsh();
    // The next call opens where the user left the sheet, clamped to the base again.
    looks.x = x + dx, looks.y = y + dy;
    return value;
}
}
