// Progress window of the generation: one window "NETZGENERIERUNG" with a column of step rows and
// their busy buttons, a busy scale, a status text and a drawing area.
#include "xgraft.h"

#include <cstring>
#include <string>

#include "netcom.h"
#include "netutil.h"
#include "rtl.h"
#include "xgraf.h"
#include "xgrsys.h"

namespace {

// build_window passes both by address to XINITS and takes every window edge from them afterwards,
// so the layout follows whatever size they hold after that call.
int screen_w = 640, screen_h = 480;
// Set at the end of build_window and cleared by the exit codes; it decides whether the exit still
// flushes the window.
bool window_built = false;

// The button number is also the XGRAFT code that starts the step; y is the text line in window 1,
// and the busy button sits 10 above it.
struct Step_Row {
    const char* text;
    int y;
    int button;
};
const Step_Row kRows[] = {
    {"Eingabe   ", 30, 1},      {"Rasterung ", 60, 2}, {"Positionen", 90, 3},
    {"Verkn\x81pfung", 120, 4}, // Verknüpfung
    {"Dateien", 150, 5},        {"Sicherung", 180, 7}, {"Belastung", 210, 8},
};

void text_at(int window, int font, int colour, int x, int y, const char* s) {
    XTEXT(&window, &font, &colour, &x, &y, s, static_cast<int>(std::strlen(s)));
}

// Window 1 takes the step rows and the busy scale, window 2 the drawings and window 3 the heading.
// The screen size must be fetched first because the right and lower edges depend on it.
void build_window() {
    XINITS(&screen_w, &screen_h);
    XPALET();
    int W_ = screen_w, H = screen_h;
    struct {
        int n, type, x1, y1, x2, y2, colour;
    } win[3] = {{1, 1, 10, 70, 180, H - 10, 0},
                {2, 2, 190, 70, W_ - 10, H - 10, 9},
                {3, 1, 10, 20, W_ - 10, 50, 0}};
    for (auto& w : win) {
        int save = 0;
        XINITW(&w.n, &w.type, &w.x1, &w.y1, &w.x2, &w.y2, &w.colour, &save);
    }
    // plot area of the drawing window
    XPLOT_FRAME.width[1] = W_ - 280;
    // The plot area leaves a margin of 40 on each side of window 2. On a 640 by 480 screen that
    // window spans 190 to 630 and 70 to 470, so the area is 360 by 320.
    XPLOT_FRAME.height[1] = H - 160;
    XPLOT_FRAME.xorigin[1] = 40;
    XPLOT_FRAME.yorigin[1] = 40;
    int zero = 0, one = 1, wx = 30, wy = 5, px = W_ - 150, py = 10;
    XLOGO(&zero, &zero, &wx, &wy);
    XLOGO(&zero, &one, &px, &py);
    int win3 = 3, font = 1 | 4096, tx = 136, ty = 19;
    XTEXT_Shadowed(&win3, &font, &tx, &ty, "NETZGENERIERUNG", 15);
    for (const Step_Row& r : kRows) {
        // When the analysis is already known to be dynamic, the load row gets neither text nor
        // button here; XGRAFT writes its replacement text when step 1 starts.
        if (r.button == 8 && net.dynamic) continue;
        text_at(1, 4096, 1, 15, r.y, r.text);
        int win1 = 1, b = r.button, bx = 135, by = r.y - 10;
        XDEFBB(&win1, &b, &bx, &by);
    }
    int win1 = 1, s0 = 0, xa = 15, ya = H - 106, xb = 155, yb = H - 90;
    XDEFBS(&win1, &s0, &xa, &ya, &xb, &yb);
    // An outline saved from an earlier window must not be restored into the new one, so the next
    // outline request draws afresh.
    Uv_Forget_Outline();
    window_built = true;
}

void trace_step(int n) {
    Uv_Console("XGRAFT(ZWEIG=" + std::to_string(n) + ")");
}

// The text of a step row (the load row reads "Dynamik" in a dynamic analysis), trimmed.
std::string row_text(int button) {
    std::string t;
    // A button without a row, such as 6, leaves the text empty.
    for (const Step_Row& r : kRows)
        if (r.button == button) t = button == 8 && net.dynamic ? "Dynamik" : r.text;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// The progress line of a run without a window: the step and, when given, the status text.
void progress_line(int button, const std::string& detail = std::string()) {
    Progress_Line("NETZGENERIERUNG", row_text(button).c_str(), detail.c_str());
}

// Outline picture of the system in the drawing area.
void show_outline() {
    int32_t two = 2;
    SHOW_SYSTEM_OUTLINE(&two);
}

// The counters are set after XINIBB, so each step starts at zero whatever the previous step left
// in XBUSY.
void start_button(int n) {
    XBUSY_Reset();
    int total = 0, scale = 0;
    XINIBB(&n, &total, &scale);
    XBUSY.button = n;
    XBUSY.step = 0;
    XBUSY.total = 0;
}

} // namespace

extern "C" void XGRAFT(const int32_t* code) {
    int c = *code;
    // Tested first, so any code beyond 100 in either direction ends the graphics even if no window
    // was built; UVALGN sends 999 after the mesh driver returns.
    if (c > 100 || c < -100) {
        Uv_Console("XGRAFT(EXIT)");
        if (window_built) XFLUSH();
        Rtl_Leave_Graphics();
        window_built = false;
        return;
    }
    // 18 has to be excepted here, since it lies within 11 to 100 and would otherwise rebuild the
    // window instead of starting the load row.
    if (c == 0 || (c >= 11 && c <= 100 && c != 18)) {
        build_window();
        return;
    }
    if ((c >= 1 && c <= 5) || c == 7) {
        trace_step(c);
        start_button(c);
        progress_line(c);
        if (c == 1 && net.dynamic) {
            // the last row reads "Dynamik" in a dynamic analysis
            text_at(1, 4096, XCOLIX_Background(), 15, 210, "Belastung");
            text_at(1, 4096, 1, 15, 210, "Dynamik");
        }
        // The outline is drawn from the boundary chains, which exist once step 2 has ended, so
        // steps 1 and 2 start without it.
        if (c >= 3) show_outline();
        // the next status text starts on a fresh picture
        if (c == 4 || c == 5) XPRTXT_Reset();
        return;
    }
    if (c == -2) {
        // the boundary chains exist: the whole system is shown
        trace_step(2);
        // The order matters: the outline is saved before the overview adds its symbols, so later
        // steps restore the plain outline without them.
        int32_t two = 2;
        SHOW_SYSTEM_OUTLINE(&two);
        DRAW_SYSTEM_OVERVIEW(&two);
        int b = 2;
        XEXIBB(&b);
        XFLUSH();
        return;
    }
    if ((c <= -1 && c >= -5) || c == -7) {
        trace_step(-c);
        if (c != -1) XFLUSH();
        int b = -c;
        XEXIBB(&b);
        return;
    }
    if (c == 8) {
        show_outline();
        // The fixed length 30 passed to XPRTXT relies on the title having been padded to that
        // width.
        std::string t = Uv_Pad(net.current_title, 30);
        XPRTXT(t.c_str(), 30);
        progress_line(8, t);
        return;
    }
    if (c == 10) {
        show_outline();
        XPRTXT("Lastkollektive", 14);
        progress_line(8, "Lastkollektive");
        return;
    }
    if (c == -8 || c == -10) {
        XFLUSH();
        return;
    }
    // Step 1 marks the load row as running; the closing code -18 ends button 8 only while the step
    // count is above zero.
    if (c == 18) {
        int b = 8, total = 0, scale = 0;
        XINIBB(&b, &total, &scale);
        XBUSY.button = 8;
        XBUSY.step = 1;
        XBUSY.total = 0;
        return;
    }
    if (c == -18) {
        XFLUSH();
        if (XBUSY.step > 0) {
            int b = 8;
            XEXIBB(&b);
        }
        return;
    }
}

int XCOLIX_Background() {
    int n = -1;
    return XCOLIX(&n);
}

// The view need not end in a null character, so its length is always passed along with the data.
void Uv_Progress_Text(std::string_view text) {
    Step_Busy_Button();
    XPRTXT(text.data(), static_cast<int>(text.size()));
}

void Uv_Status_Text(std::string_view text) {
    XPRTXT(text.data(), static_cast<int>(text.size()));
}

// Call this after changing the eye, angles, scales or offsets in net: the drawings project through
// XPROJ with mode 1 and take no view values from net themselves. The final call with mode 0 passes
// z merely as a placeholder for all five coordinates.
void Uv_View_Changed() {
    XPROJ_RECORD.cu = net.eye[0];
    XPROJ_RECORD.cv = net.eye[1];
    XPROJ_RECORD.e = net.eye[2];
    XPROJ_RECORD.a = net.ang[0];
    XPROJ_RECORD.b = net.ang[1];
    XPROJ_RECORD.c = net.ang[2];
    XPROJ_RECORD.s1 = net.scl[0];
    XPROJ_RECORD.s2 = net.scl[1];
    XPROJ_RECORD.s3 = net.scl[2];
    XPROJ_RECORD.t1 = net.off[0];
    XPROJ_RECORD.t2 = net.off[1];
    XPROJ_RECORD.t3 = net.off[2];
    float z = 0;
    int mode = 0;
    XPROJ(&z, &z, &z, &z, &z, &mode);
}
