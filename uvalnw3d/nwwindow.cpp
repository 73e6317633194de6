// Progress window of the design module.
#include "nwwindow.h"

#include <vemolib.h>
#include <xgraf.h>

#include <cstring>
#include <string>

namespace {

// Word 0 the flag count, words 1..10 the steps; 1 = the step is shown.
int flags[11] = {};
// Set when a step starts and left alone when it ends, so it names the last step started.
int running = 0;
int substeps = 0;
char text_line[26] = "                         "; // 25 characters
int screen_width = 640, screen_height = 480;
const int32_t* outline = nullptr;
int64_t outline_words = 0;
int outline_projected = 0;
const int32_t* node_words = nullptr;
int64_t node_count = 0;
int node_dims = 2;
int node_plane = 0;

void set_flags(int* f) {
    f[0] = 11;
    for (int n = 1; n <= 10; ++n)
        f[n] = 1;
}

// The check types in window 1: step, two lines of the name with their y, the busy button's y.
const struct {
    // Also the index into flags and the number of the busy button. The rows stand in display
    // order, so step 6 comes fourth, between 3 and 4.
    int step;
    // In the first row the literal is split after \x84 because the c that follows is a hex digit
    // and would be taken into the escape.
    const char* first;
    int first_y;
    const char* second;
    int second_y;
    int button_y;
} steps[6] = {
    {1,
     "Fl\x84"
     "chen-",
     30, "nachweise", 42, 20}, // Flächen-
    {2, "Stab-", 60, "nachweise", 72, 50},
    {3, "Linienlager-", 90, "nachweise", 102, 80},
    {6, "Gelenklinien-", 120, "nachweise", 132, 110},
    {4, "Punktlager-", 150, "nachweise", 162, 140},
    {5, "System-", 180, "nachweise", 192, 170},
};

void text(int window, int font, int x, int y, const char* s) {
    int colour = 1;
    XTEXT(&window, &font, &colour, &x, &y, s, static_cast<int>(std::strlen(s)));
}

void build() {
    set_flags(flags);
    int w = 0, h = 0;
    if (!Graphics_On()) XINITS(&w, &h);
    if (w > 0) screen_width = w;
    if (h > 0) screen_height = h;
    XPALET();
    XINIT_PROGRESS_WINDOWS(screen_width, screen_height);
    int one = 1, two = 2;
    // The drawing area of the system picture in window 2.
    PlotFrame& f = XPLOT_FRAME;
    f.width[1] = screen_width - 280;
    f.height[1] = screen_height - 160;
    f.xorigin[1] = 40;
    f.yorigin[1] = 40;
    // The two busy scales below the steps.
    for (int s = 0; s < 2; ++s) {
        // On a screen 480 high the scales span y 354 to 370 and 374 to 390, each 16 high with a
        // gap of 4.
        int scale = s, sx1 = 15, sx2 = 155, sy1 = screen_height - 126 + 20 * s, sy2 = sy1 + 16;
        XDEFBS(&one, &scale, &sx1, &sy1, &sx2, &sy2);
    }
    text(3, 4097, 116, 19, "NACHWEISE");
    for (const auto& s : steps) {
        text(1, 4096, 15, s.first_y, s.first);
        text(1, 4096, 15, s.second_y, s.second);
        if (!flags[s.step]) continue;
        int button = s.step, bx = 135, by = s.button_y;
        XDEFBB(&one, &button, &bx, &by);
    }
    // Done after set_flags has set every step to 1: codes 7 and 8 then still change the running
    // step but start no button, and -7 and -8 end none.
    flags[7] = flags[8] = 0;
    // The system picture.
    if (!outline) return;
    float range[4];
    Outline_Range(outline, outline_words, outline_projected, range);
    int zero = 0;
    XCLW(&two, &zero);
    Draw_Outline(2, 6, 6, Outline_Band(range), outline, outline_words, outline_projected, range);
}

void start(int n) {
    int button = n, total = 0, scale = 0;
    XINIBB(&button, &total, &scale);
}

void end(int n) {
    int button = n;
    XEXIBB(&button);
}

void flush_and_animate() {
    XFLUSH();
    Animate_Busy_Wait(1);
}

// The step's name as the window shows it in two lines, joined ("Flächennachweise"), as the
// progress line of a run without a window.
void progress_line(int n) {
    for (const auto& s : steps) {
        if (s.step != n) continue;
        std::string name = s.first;
        if (!name.empty() && name.back() == '-') name.pop_back();
        Progress_Line("NACHWEISE", (name + s.second).c_str(), nullptr);
    }
}

} // namespace

// The named ranges are tested first and whatever is left reaches build, for example 0, 10 or -12.
// A rebuild sets the step flags afresh but not the running step.
void ShowDesignProgress(int code) {
    if (code > 100) {
        XFLUSH();
        XEXITS();
        return;
    }
    if (code >= 1 && code <= 8) {
        if (flags[code]) {
            start(code);
            progress_line(code);
        }
        running = code;
        return;
    }
    if (code == 9) {
        start(9);
        running = 9;
        XPRTXT(text_line, 25);
        return;
    }
    if (code <= -1 && code >= -9) {
        const int n = -code;
        // Steps 3 to 8 flush and animate before their button ends, step 2 after it, and step 1
        // does neither; -9 flushes and animates but ends no button.
        if (n >= 3) flush_and_animate();
        if (n <= 8 && flags[n]) end(n);
        if (n == 2) flush_and_animate();
        return;
    }
    if (code == 18 || code == 19) {
        substeps = 0;
        return;
    }
    if (code == -18 || code == -19) {
        flush_and_animate();
        if (substeps > 0) end(code == -18 ? 8 : 9);
        return;
    }
    build();
}

// Keeps the pointer without copying, so the records must stay in place for as long as the window
// may be built. Only build draws them; a call after it shows at the next build.
void Set_Design_Outline(const int32_t* records, int64_t words, int project) {
    outline = records;
    outline_words = words;
    outline_projected = project;
}

void Set_Node_Coordinates(const int32_t* words, int64_t nodes, int dims, int plane) {
    node_words = nodes > 0 ? words : nullptr;
    node_count = words ? nodes : 0;
    node_dims = dims == 3 ? 3 : 2;
    node_plane = plane;
}

void MarkNodeSymbol(int window, int node, int colour, int symbol) {
    if (!node_words || node < 1 || node > node_count) return;
    float p[3] = {0, 0, 0};
    // The table is typed as integers but holds reals, so the bytes are copied, not converted. With
    // three values per node, node 5 starts at word 12; with two, the third coordinate stays 0.
    std::memcpy(p, node_words + int64_t(node - 1) * node_dims, sizeof(float) * size_t(node_dims));
    float u = p[0], v = p[1];
    if (node_dims == 3 && !node_plane) {
        int one = 1;
        XPROJ(&p[0], &p[1], &p[2], &u, &v, &one);
    }
    int px = 0, py = 0;
    XTRANS(&u, &v, &px, &py);
    // The sign only decides about the busy button: 4 and -4 both draw shape 4.
    if (symbol > 0) Step_Busy_Button();
    int shape = symbol < 0 ? -symbol : symbol;
    XSYMB(&window, &colour, &shape, &px, &py);
    XFLUSH();
}

void ResetProgressRecord(unsigned char* record, int* flags_out) {
    if (record) std::memset(record, 0, kProgressRecordBytes);
    if (flags_out) set_flags(flags_out);
}

// Before the first build every step answers 0, since the flags start cleared; after it steps 7 and
// 8 do.
int Design_Progress_Flag(int n) {
    return n >= 1 && n <= 10 ? flags[n] : 0;
}
int Design_Progress_Running(void) {
    return running;
}
void Design_Progress_Screen(int* width, int* height) {
    *width = screen_width;
    *height = screen_height;
}
