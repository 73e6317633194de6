// Consistency check and overview of the actions editor.
#include "vemoextr/editors/einwcheck.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Style flag for the fifth argument of Add_Text_to_View_Area. The checks use it to set warnings
// apart from ordinary messages, which pass 0 there.
constexpr int kBold = 0x10000;
// Event number of the break button. It must differ from 2, which open_display_sheet gives to the
// view area.
constexpr int kBreak = 1;

int black() { return Nearest_RGB_Color(0, 0, 0); }
int green() { return Nearest_RGB_Color(0, 120, 0); }
int hint_colour() { return Nearest_RGB_Color(30, 160, 180); }

// The name without its surrounding blanks.
std::string trimmed(const char* name) {
    std::string s(name);
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    // For an empty or all-blank name find_first_not_of gives npos, and substr would throw on that
    // start, so such a name becomes an empty string.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Compares each number with its place in the list, so a gap, a duplicate and a wrong order are all
// caught: 1, 2, 2 fails at the third element, 2, 1 at the first. An empty list counts as in order.
template <class T> bool numbered_in_order(const EinwList<T>& list) {
    int i = 1;
    for (const T* r = list.head; r; r = r->next, i++)
        if (r->number != i) return false;
    return true;
}

// Place of an action in the list, counted from 1, or 0 when it is not in the list. The comparison
// is by pointer, because the action numbers themselves may be duplicated.
int action_position(const EditorEinwirkung* a) {
    int i = 1;
    for (const EditorEinwirkung* b = Einw_Actions().head; b; b = b->next, i++)
        if (b == a) return i;
    return 0;
}

// Remembered centre of a sheet. A negative x means that it has not been placed yet, and place then
// starts from the middle of the screen.
struct Centre {
    int x = -1, y = -1;
};

// Places a sheet of w x h around the remembered centre, inside the screen.
void place(Centre& c, int w, int h, int* left, int* top, int* right, int* bottom) {
    // The frame edges are inclusive, hence the -1 below: a centre at x 400 and a width of 550 give
    // left 125 and right 674.
    if (c.x < 0) {
        c.x = NPIXEL_X / 2;
        c.y = NPIXEL_Y / 2;
    }
    *left = c.x - w / 2;
    *top = c.y - h / 2;
    *right = *left + w - 1;
    *bottom = *top + h - 1;
    // Gets the four edges by pointer and may move them, so callers have to define the sheet from
    // the values they get back and not from the centre.
    Check_Prop_Sheet_Frames(left, top, right, bottom);
}

// Defines a sheet of w x h with one scrollable view area inside a margin of 8 (40 at the top);
// the area, or -1 (no sheet left defined).
int open_display_sheet(Centre& c, int w, int h, const char* title) {
    int left, top, right, bottom;
    place(c, w, h, &left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 12, 1)) return -1;
    const int area = Init_View_Area(left + 8, top + 40, right - 8, bottom - 8, 0, 1);
    if (area < 0) {
        Undefine_Prop_Sheet();
        return -1;
    }
    // Covers the same rectangle as the view area. Its last argument is the event number that
    // run_display_sheet waits for before it hands control to the area, so the two must agree.
    Add_Escape_Area_to_PS(left + 8, top + 40, right - 8, bottom - 8, 1, 2);
    return area;
}

// Runs a sheet that has only its break button until it is closed; keeps its displacement.
void run_display_sheet(Centre& c, int area) {
    Set_Windows_Break_Button(kBreak);
    Activate_View_Area(area);
    Activate_Prop_Sheet();
    // Event 2 lets the view area run and then returns to the sheet, while any other event closes
    // it. The test for exhausted input ends the loop when no more input can come, which would
    // otherwise go round without end.
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == 2) {
            Run_View_Area(area);
            if (plat::Input_Exhausted()) break;
            continue;
        }
        break;
    }
    // The displacement is asked for while the sheet is still defined. Adding it to the centre
    // makes the next opening appear where the user left the sheet.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    c.x += dx;
    c.y += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}

// Lives outside the function so that the overview reopens at its last position during the whole
// run of the program.
Centre overview_centre;

} // namespace

// Counts lists and not single numbers, so the result lies between 0 and 3 however many numbers are
// out of order. One hint serves all the messages.
int Einw_Check_Numbering(int n, int* y) {
    int count = 0;
    if (!numbered_in_order(Einw_Actions())) {
        Check_Message(n, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        count++;
    }
    if (!numbered_in_order(Einw_Lastfaelle())) {
        Check_Message(n, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        count++;
    }
    if (!numbered_in_order(Einw_Imperfektionen())) {
        Check_Message(n, y, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        count++;
    }
    if (count)
        Check_Hint(n, y, "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
             "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, da\xE1", // daß
             "insbesondere doppelte Objektnummern zu programminternen Irritationen f\x81hren."); // führen
    else
        Check_Status(n, y, "Numerierung der Lastobjekte");
    return count;
}

// Looks through the load cases for each action and stops at the first one that points to it. Load
// cases inside folders count as well, since only their action pointer is compared.
int Einw_Check_Einwirkungen(int n, int* y) {
    int count = 0;
    for (const EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) {
        bool used = false;
        for (const EditorLastfall* l = Einw_Lastfaelle().head; l && !used; l = l->next)
            used = l->action == a;
        if (used) continue;
        char line[160];
        // A long name is cut at the end of the buffer, here and in the other lines of the checks,
        // because snprintf never writes past the given size.
        std::snprintf(line, sizeof line, "Der Einwirkung %d: \"%s\" sind keine Lastf\x84lle zugeordnet.",
                      a->number, trimmed(a->name).c_str()); // Lastfälle
        Check_Message(n, y, line);
        count++;
    }
    if (count)
        Check_Hint(n, y, "Einwirkungen, denen keine Lastf\x84lle zugeordnet sind, haben keinerlei",
             "Bedeutung. Sie sind \x81" "berfl\x81ssig und dienen allein der Verwirrung."); // überflüssig
    else
        Check_Status(n, y, "Einwirkungen");
    return count;
}

// Makes two separate passes, one for load cases without an action and one for those without load
// images. A load case that lacks both is counted twice.
int Einw_Check_Lastfaelle(int n, int* y) {
    int count = 0;
    char line[160];
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        if (l->action) continue;
        std::snprintf(line, sizeof line, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.",
                      l->number, trimmed(l->name).c_str());
        Check_Message(n, y, line);
        count++;
    }
    if (count)
        Check_Hint(n, y, "Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
             "F\x81hren der Nachweise unber\x81" "cksichtigt."); // Führen, unberücksichtigt
    // The second pass needs the hook, for without it nothing is known about load images. It reads
    // has_loads, which Einw_Check_Into brings up to date beforehand; a direct caller sees the
    // flags as they were last set.
    if (Einw_Settings().load_image_hook) {
        int bare = 0;
        for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
            if (l->has_loads) continue;
            std::snprintf(line, sizeof line, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.",
                          l->number, trimmed(l->name).c_str());
            Check_Message(n, y, line);
            bare++;
        }
        // These messages have no hint below them, so a small gap takes its place.
        if (bare) *y += 5;
        count += bare;
    }
    // The status line appears only when both passes found nothing.
    if (!count) Check_Status(n, y, "Lastf\x84lle");
    return count;
}

// Gathers, for each of the ten groups, the member count, the list position of the first member's
// action and whether a later member differs. The findings about whole groups follow after the
// walk, because they need all members.
int Einw_Check_Groups(int n, int* y) {
    int members[10] = {}, first_action[10] = {};
    bool mixed[10] = {};
    int count = 0;
    char line[160];
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        // Only load cases of type 2 that lie outside folders and have an action take part in the
        // group check.
        if (l->type != 2 || l->folder || !l->action) continue;
        // Also guards the arrays: only groups 1 to 10 may become the indices 0 to 9 below.
        if (l->group < 1 || l->group > 10) {
            std::snprintf(line, sizeof line, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.",
                          l->number);
            Check_Warning(n, y, line);
            count++;
            continue;
        }
        const int g = l->group - 1, position = action_position(l->action);
        // The first member sets the position to compare with, later ones are measured against it.
        // Actions at positions 2, 2 and 3 mark the group as mixed at the third load case. Position
        // 0, an action not in the list, marks it from the second member on, even if the first had
        // 0 too.
        if (members[g]++ == 0)
            first_action[g] = position;
        else if (position != first_action[g] || position == 0)
            mixed[g] = true;
    }
    int single = 0;
    for (int g = 0; g < 10; g++) {
        // An empty group is no finding, only one with exactly one member. Such a group can't be
        // mixed as well, since that takes two members. Index 2 is shown as group C.
        if (members[g] != 1) continue;
        std::snprintf(line, sizeof line, "die alternative Lastgruppe %c enth\x84lt nur einen Lastfall.",
                      'A' + g); // enthält
        Check_Message(n, y, line);
        single++;
    }
    if (single)
        Check_Hint(n, y, "Enth\x84lt eine alternative Lastfallgruppe nur einen Lastfall, so verh\x84lt",
             "sich dieser (mangels Alternativen) wie ein additiver Lastfall.");
    int mixes = 0;
    for (int g = 0; g < 10; g++) {
        if (!mixed[g]) continue;
        std::snprintf(line, sizeof line,
                      "Lastf\x84lle der alternativen Lastgruppe %c geh\x94ren zu unterschiedlichen Einwirkungen.",
                      'A' + g); // Lastfälle, gehören
        Check_Warning(n, y, line);
        mixes++;
    }
    if (mixes)
        Check_Hint(n, y, "Lastf\x84lle derselben alternativen Lastgruppe m\x81ssen immer",
             "auch derselben Einwirkung zugeordnet sein."); // müssen
    // Load cases with an undefined group are already in count. Single and mixed groups add one
    // each, whatever the number of their members.
    count += single + mixes;
    if (!count) Check_Status(n, y, "alternative Lastfallgruppen");
    return count;
}

int Einw_Check_Imperfektionen(int n, int* y) {
    // With neither of the two lowest type bits set, the check is left out altogether: no status
    // line is written and *y stays where it is.
    if (!(Einw_Settings().imperfection_types & 3)) return 0;
    int count = 0, row_warnings = 0;
    char line[160];
    for (const EditorImperfektion* im = Einw_Imperfektionen().head; im; im = im->next) {
        if (im->type != 2) continue;
        // Must come before the row loop, which reads im->rows. The imperfection then counts as one
        // problem and gets no hint about load-case numbers.
        if (im->row_count <= 0 || !im->rows) {
            std::snprintf(line, sizeof line, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", im->number);
            Check_Warning(n, y, line);
            count++;
            continue;
        }
        for (int r = 0; r < im->row_count; r++) {
            // The rows hold load-case numbers, not ids, so each is looked up by number.
            // Renumbering or deleting load cases can therefore leave a row pointing to a number
            // that no longer exists.
            if (Einw_Id_Of_Number(1, im->rows[r].load_case) > 0) continue;
            std::snprintf(line, sizeof line,
                          "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                          im->number, im->rows[r].load_case);
            Check_Warning(n, y, line);
            row_warnings++;
        }
    }
    // The hint explains missing load cases only, so warnings about missing data alone don't bring
    // it up.
    if (row_warnings)
        Check_Hint(n, y, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
             "m\x81ssen die dort angegebenen Lastfallnummern auch tats\x84" "chlich existieren.");
    count += row_warnings;
    if (!count) Check_Status(n, y, "Imperfektionen");
    return count;
}

int Einw_Check_Into(int n, int* y) {
    // Has to run before Einw_Check_Lastfaelle, which reads the has_loads flags.
    if (Einw_Settings().load_image_hook) Einw_Update_Has_Loads();
    int total = Einw_Check_Numbering(n, y);
    total += Einw_Check_Einwirkungen(n, y);
    total += Einw_Check_Lastfaelle(n, y);
    total += Einw_Check_Groups(n, y);
    total += Einw_Check_Imperfektionen(n, y);
    // The limit warning is a message box of its own and is not part of the total, so the sheet can
    // still close with the line that nothing was found.
    Einw_Check_Limit();
    return total;
}

void Einw_Check_Limit(void) {
    const EinwSettings& s = Einw_Settings();
    // Reaching the limit is still allowed: with a limit of 20, 20 load cases pass in silence and
    // 21 bring the warning. A limit of 0 warns from the first load case on.
    if (s.load_limit < 0 || Einw_Lastfaelle().count <= s.load_limit) return;
    char a[160], b[160];
    std::snprintf(a, sizeof a, "Das Programm %s beschr\x84nkt die m\x94gliche Anzahl der", s.limit_program);
    std::snprintf(b, sizeof b, "Lastf\x84lle auf maximal %d. Es sind aktuell %d Lastf\x84lle definiert.",
                  s.load_limit, Einw_Lastfaelle().count);
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(1, 0, 0, 0);
    Fill_Message(a);
    Fill_Message(b);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastf\x84lle, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\x84hrleisten."); // gewährleisten
    Draw_Message();
}

// ---- lines of the checks (shared with the verification editor's check) ----

void Check_Message(int n, int* y, const char* text) {
    // A negative area skips the drawing but not the advance of *y below, so a dry run ends at the
    // same height as a drawn one. The other line functions keep to this too.
    if (n >= 0) Add_Text_to_View_Area(n, 10, *y, text, 0, black(), 0);
    *y += 15;
}

void Check_Warning(int n, int* y, const char* text) {
    if (n >= 0) Add_Text_to_View_Area(n, 10, *y, text, kBold, black(), 0);
    *y += 15;
}

// Lines are 12 pixels apart and the first starts 2 above *y, close under the message it belongs
// to. The advance of 30 or 40 leaves 20 or 18 pixels from the last hint line to the next text.
void Check_Hint(int n, int* y, const char* first, const char* second, const char* third) {
    if (n >= 0) {
        Add_Text_to_View_Area(n, 25, *y - 2, first, 0, hint_colour(), 0);
        Add_Text_to_View_Area(n, 25, *y + 10, second, 0, hint_colour(), 0);
        if (third) Add_Text_to_View_Area(n, 25, *y + 22, third, 0, hint_colour(), 0);
    }
    *y += third ? 40 : 30;
}

// Unlike Check_Hint, the hint line keeps the left edge of its warning. The advance equals that of
// two single lines.
void Check_Warning_With_Hint(int n, int* y, const char* warning, const char* hint) {
    if (n >= 0) {
        Add_Text_to_View_Area(n, 10, *y, warning, kBold, black(), 0);
        Add_Text_to_View_Area(n, 10, *y + 15, hint, 0, hint_colour(), 0);
    }
    *y += 30;
}

void Check_Status(int n, int* y, const char* what) {
    char line[120];
    // The 6 is printed with %c and so ends the line as the character with code 6, not as a digit.
    std::snprintf(line, sizeof line, "%s  %c", what, 6);
    if (n >= 0) Add_Text_to_View_Area(n, 10, *y, line, 0, green(), 0);
    *y += 20;
}

void Einw_Check_Sheet(void) { Check_Sheet_Run(550, Einw_Check_Into); }

// The checks come in as a function that gets the area and the running height and returns its
// number of problems. They run once, before the sheet is shown, so the sheet presents the state at
// its opening.
void Check_Sheet_Run(int width, int (*checks)(int area, int* y)) {
    static Centre check_centre;
    int w = width, h = 350;
    // A width of 550 needs a screen of at least 566 by 366 pixels. Below either bound both sizes
    // are taken from the screen.
    if (NPIXEL_X < width + 16 || NPIXEL_Y < 366) {
        w = NPIXEL_X - 15;
        h = NPIXEL_Y - 15;
    }
    const int area = open_display_sheet(check_centre, w, h,
                                        "\x9A" "berp\x81" "fung des aktuellen Zustandes"); // Überpüfung
    if (area < 0) return;
    const int b = black();
    Add_Text_to_View_Area(area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige Zust\x84nde hin)",
                          kBold, b, 0);
    Add_Text_to_View_Area(area, 80, 35, "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche Zust\x84nde hin)",
                          0, b, 0);
    Add_Text_to_View_Area(area, 90, 50, "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der \x9A" "berpr\x81" "fungen)",
                          0, green(), 0);
    Add_Text_to_View_Area(area, 100, 63, "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben werden k\x94nnen)",
                          0, hint_colour(), 0);
    Add_Line_to_View_Area(area, 10, 73, 510, 73, b);
    // Starts the findings below the legend, which ends with the line at 73. The checks move y on,
    // so the closing line lands under the last of them.
    int y = 105;
    if (checks(area, &y) == 0)
        Add_Text_to_View_Area(area, 10, y + 10, "keine auf Fehler hinweisende Datenzust\x84nde entdeckt.",
                              kBold, green(), 0);
    run_display_sheet(check_centre, area);
}

// Names are drawn from x 35, so the 50 added to the widest leave 15 pixels between it and the
// column border. The minimum keeps room for the headings when names are short or the list is
// empty.
int Einw_Overview_Column(void) {
    int widest = 0;
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        int w = Text_Pixel_Width_in_Font(l->name, 0);
        if (w > widest) widest = w;
    }
    return widest + 50 < 85 ? 85 : widest + 50;
}

// Each load case takes 17 pixels, the same step as in Einw_Overview_Sheet: 10 load cases give 275.
// A screen 600 high caps the sheet at 585, reached from 29 load cases on; the rest is scrolled to.
void Einw_Overview_Size(int* width, int* height) {
    *width = NPIXEL_X < 716 ? NPIXEL_X - 15 : 700;
    *height = 17 * Einw_Lastfaelle().count + 105;
    if (*height > NPIXEL_Y - 15) *height = NPIXEL_Y - 15;
}

void Einw_Overview_Sheet(void) {
    int w, h;
    Einw_Overview_Size(&w, &h);
    const int area = open_display_sheet(overview_centre, w, h,
                                        "\x9A" "bersicht \x81" "ber alle definierten Lastf\x84lle"); // Übersicht über, Lastfälle
    if (area < 0) return;
    const int b = black(), red = Nearest_RGB_Color(255, 0, 0);
    const int B = Einw_Overview_Column();
    Add_Text_to_View_Area(area, 10, 22, "Lastfall", kBold, b, 0);
    Add_Text_to_View_Area(area, B - 22, 22, "Gruppe", kBold, b, 0);
    Add_Text_to_View_Area(area, B + 33, 22, "Einwirkungszuordnung", kBold, b, 0);
    // The code's name is left out of the heading when there is none to show.
    if (const char* code = Einw_Code_Overview_Name(Einw_Settings().code))
        Add_Text_to_View_Area(area, B + 343, 22, code, 0, b, 0);
    Add_Line_to_View_Area(area, 10, 28, 600, 28, b);
    // last starts at the height of the heading line, so an empty list gives column lines of no
    // length.
    int y = 42, last = 28;
    char text[160];
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next, y += 17) {
        std::snprintf(text, sizeof text, "%3d", l->number);
        Add_Text_to_View_Area(area, 22, y, text, kBold, b, 1);
        Add_Text_to_View_Area(area, 35, y, l->name, 0, b, 0);
        // Type 1 has no group and shows a dash. Otherwise group 3 becomes C, and a group outside 1
        // to 10 shows a question mark, the case Einw_Check_Groups warns of for load cases it
        // examines.
        if (l->type == 1)
            std::snprintf(text, sizeof text, "-");
        else
            std::snprintf(text, sizeof text, "%c", l->group >= 1 && l->group <= 10 ? 'A' + l->group - 1 : '?');
        Add_Text_to_View_Area(area, B + 8, y, text, 0, b, 0);
        if (l->action) {
            std::snprintf(text, sizeof text, "%d: %s (%s)", l->action->number, l->action->name,
                          Einw_Kind_Name(l->action->kind, l->action->subkind));
            Add_Text_to_View_Area(area, B + 33, y, text, 0, b, 0);
        } else {
            Add_Text_to_View_Area(area, B + 33, y,
                                  "keine Zuordnung (wird bei den Nachweisen nicht ber\x81" "cksichtigt)", 0, red, 0);
        }
        last = y;
    }
    // The column lines are drawn after the loop because only then is the height of the last row
    // known.
    Add_Line_to_View_Area(area, B, 28, B, last, b);
    Add_Line_to_View_Area(area, B + 22, 28, B + 22, last, b);
    run_display_sheet(overview_centre, area);
}
