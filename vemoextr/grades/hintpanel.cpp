// Hint re-activation panel and preliminary-remark sheet.
#include "vemoextr/grades/hintpanel.h"

#include <cstdio>
#include <string>

#include "strtools.h"
#include "txb.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetengine.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/grades/regsheet.h"
#include "vemowin/gfx.h"

namespace {

// Set through the pointer given to the button, after the drawing call has returned, and therefore
// a static. The next pass of Hint_Reactivation_Panel evaluates and clears it.
int button_result = 0;
int panel_state = 1;
// The button's state while no hint is switched off; panel_state takes its place otherwise.
int never = 0;
bool remark_ready = false;
Sheet_Def remark_sheet;
Register_Def remark_register;
const int REMARK_SIZE = 5000;

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would cut
// towards zero.
int Round_Half(double v) {
    return int(v >= 0 ? v + 0.5 : v - 0.5);
}

// Pixel width of a text in the font without its style bits.
int Width(const char* text, int font) {
    // Returns before the font calls, so Pop_RFont and Push_RFont stay paired.
    if (!text || !*text) return 0;
    Pop_RFont(font & ~DLGKIT_STYLE_BITS);
    const int w = Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// A line centred on the width w.
void Centred(int n, int w, int y, const char* text, int font, int colour) {
    // Counts 3 pixels on top of the measured width: a text of 97 in a width of 400 starts at 150.
    const int x = Round_Half((w - (Width(text, font) + 3)) / 2.0);
    Add_Text_to_View_Area(n, x, y, text, font, colour, 0);
}

void Remark_Text_Content(int area, int) {
    Add_Dlgkit_Text_Editor(area);
}

} // namespace

extern "C" {

int* Hint_Panel_Button_Result(void) {
    return &button_result;
}

void Do_Nothing(void) {}

void Hint_Reactivation_Panel(int n, int32_t* flags, int w) {
    Begin_Dlgkit_Sheet(n);
    if (!flags) return;
    // A press from the last pass is handled before counting, so this drawing already shows the new
    // state. Without the reset the flags would be set to 1 again on the following passes.
    if (button_result == 1) {
        for (int i = 0; i < 4; ++i) flags[i] = 1;
        button_result = 0;
    }
    int m = 0;
    // Counts the zero flags: 1, 0, 1, 0 gives 2, hence "sind" and "Hinweise". Both 0 and 1 take
    // the singular.
    for (int i = 0; i < 4; ++i) m += flags[i] == 0;
    // A negative area ends the drawing here, after the press has been applied to the flags.
    if (n < 0) return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int font = Dlgkit_Font();
    char line[160];
    std::snprintf(line, sizeof line, "Von insgesamt %s m\x94glichen Programmhinweisen %s",
                  Number_Word(4), m < 2 ? "ist" : "sind");
    Centred(n, w, 50, line, font, black);
    Centred(n, w, 75, Number_Word(m), font | 0x10000, Nearest_RGB_Color(0, 95, 0));
    Centred(n, w, 100, "deaktiviert.", font, black);
    char comment[80];
    std::snprintf(comment, sizeof comment, "%d %s wieder aktivieren", m,
                  m < 2 ? "Hinweis" : "Hinweise");
    Add_Bitmap_Button_to_View_Area(n, (w - 212) / 2, 130, 212, 21,
                                   Dlgkit_Picture("but_hinweise_reaktivieren.bmp").c_str(), 0,
                                   Nearest_RGB_Color(255, 251, 240), 18, comment, 1,
                                   &button_result, m == 0 ? &never : &panel_state);
    // What program hints are, in a framed grey box.
    const int p = (w - 365) / 2 - 3;
    Add_Rectangle_to_View_Area(n, p, 202, p + 365, 262, Nearest_RGB_Color(240, 240, 240));
    Add_Line_to_View_Area(n, p, 202, p + 365, 202, black);
    Add_Line_to_View_Area(n, p + 365, 202, p + 365, 262, black);
    Add_Line_to_View_Area(n, p + 365, 262, p, 262, black);
    Add_Line_to_View_Area(n, p, 262, p, 202, black);
    const char* heading = "Programmhinweise";
    const int bold = font | 0x10000;
    // Drawn after the frame because it has to cover the upper line: it reaches from 193 to 210 and
    // the line lies at 202. The heading then stands in the gap.
    Add_Rectangle_to_View_Area(n, p + 5, 210, p + 14 + Width(heading, bold) + 2, 193,
                               Nearest_RGB_Color(255, 251, 240));
    Add_Text_to_View_Area(n, p + 8, 205, heading, bold, black, 0);
    static const char* const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ung\x81ltigen bzw. au\xE1" "ergew\x94hnlichen Ergebnissen",
        "f\x81hren."};
    // The baselines run from 221 to 251 and stay inside the box, which ends at 262. Longer text
    // needs a taller box.
    for (int i = 0; i < 4; ++i)
        Add_Text_to_View_Area(n, p + 8, 221 + 10 * i, lines[i], 4098, black, 0);
}

int Edit_Preliminary_Remark(char** text) {
    if (!text) return 0;
    // The definitions are initialised once and kept between calls; titles, size and content are
    // set again on each opening.
    if (!remark_ready) {
        Init_Sheet_Def(&remark_sheet);
        Init_Register_Defs(1, &remark_register);
        remark_ready = true;
    }
    // The working copy holds at most 5000 characters and the room to edit up to them.
    char* copy = Dup_String_N(*text ? *text : "", REMARK_SIZE);
    if (!copy) return 0;
    std::snprintf(remark_register.title, sizeof remark_register.title, "Vorbemerkung");
    std::snprintf(remark_sheet.title, sizeof remark_sheet.title, "Vorbemerkung");
    remark_register.content = Remark_Text_Content;
    remark_sheet.height = 220;
    remark_sheet.width = 440;
    // The editor works on the copy, so cancelling leaves the caller's text untouched.
    Set_Dlgkit_Text_Buffer(copy, REMARK_SIZE);
    Set_Dlgkit_Editor_Activity(1);
    const int result = Run_Dlgkit_Sheet(&remark_sheet, &remark_register);
    // Takes the buffer away from the editor before the copy is freed below.
    Set_Dlgkit_Text_Buffer(nullptr, 0);
    if (result) {
        // The new text is made before the old one is freed, so if no memory is left the caller
        // keeps the old text, although the result is still nonzero.
        char* edited = Dup_String_N(copy, REMARK_SIZE);
        if (edited) {
            Free_If_Set(*text);
            *text = edited;
        }
    }
    Free_If_Set(copy);
    return result;
}
}
