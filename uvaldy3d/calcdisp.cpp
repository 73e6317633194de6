// Progress window and phase display.
#include "calcdisp.h"

#include "febahp.h"
#include "xsypl.h"

#include <vemolib.h>
#include <xgraf.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int width = 640, height = 480;
bool built = false;
bool dynamics = false, cracked = false;
int32_t current_case = -1, iteration = 0;
char title[31] = "";
int phase = 1;

const struct {
    const char* text;
    int y, button_y;
} labels[7] = {{"Eingabe", 30, 20},    {"Datenbasis", 60, 50},
               {"Bandmatrix", 90, 80}, {"Einspeichern", 120, 110},
               {"Staffeln", 150, 140}, {"Belastung", 180, 170},
               {"", 210, 200}};
// Schnittgrößen, with the code-page 850 letters ß (0xE1) and ö (0x94).
const char kForces[] = "Schnittgr\x94\xe1"
                       "en";

void text(int window, int x, int y, const char* s, int colour = 1) {
    int font = 4096, c = colour;
    XTEXT(&window, &font, &c, &x, &y, s, static_cast<int>(std::strlen(s)));
}

void build() {
    int w = 0, h = 0;
    if (!Graphics_On())
        XINITS(&w, &h);
    else
        w = 640, h = 480;
    if (w > 0) width = w;
    if (h > 0) height = h;
    XINIT_PROGRESS_WINDOWS(width, height);
    int one = 1, three = 3;
    int zero = 0, kind = 10, lx = 30, ly = 5, rx = width - 150, ry = 10;
    XLOGO(&zero, &kind, &lx, &ly);
    XLOGO(&zero, &kind, &rx, &ry);
    int font = 4097, tx = 136, ty = 19;
    static const char t[] = "BERECHNUNG";
    XTEXT_Shadowed(&three, &font, &tx, &ty, t, 10);
    for (int i = 0; i < 7; ++i) {
        const char* s = i == 6 ? (dynamics ? "Eigenformen" : kForces) : labels[i].text;
        text(1, 15, labels[i].y, s);
        int b = i == 0 ? 1 : i + 2, bx = 135, by = labels[i].button_y;
        XDEFBB(&one, &b, &bx, &by);
    }
    int scale = 0, sx1 = 15, sx2 = 155, sy1 = height - 106, sy2 = height - 90;
    XDEFBS(&one, &scale, &sx1, &sy1, &sx2, &sy2);
    PlotFrame& f = XPLOT_FRAME;
    f.xorigin[1] = width - 280, f.yorigin[1] = height - 160, f.width[1] = 40, f.height[1] = 40;
    f.xorigin[3] = 130, f.yorigin[3] = 110, f.width[3] = 10, f.height[3] = 10;
    built = true;
}

void resets() {
    XBUSY.step = 0;
    XBUSY.total = 0;
}

void redraw() {
    int32_t one = 1, two = 2;
    XSYPL_Cached(&one, &two);
}

void start_button(int n, int total) {
    XBUSY.button = n;
    XBUSY_Start(&total);
}

void end_button(int n) {
    int b = n;
    XEXIBB(&b);
}

void case_line(const std::string& s) {
    XPRTXT(s.data(), static_cast<int>(s.size()));
}

// The label of phase n (1, 3 to 8) in the phase column.
const char* phase_label(int n) {
    if (n == 8) return dynamics ? "Eigenformen" : kForces;
    return labels[n == 1 ? 0 : n - 2].text;
}

// The progress line of a run without a window: the phase and, when given, the load-case line.
void progress_line(int n, const char* detail = nullptr) {
    Progress_Line("BERECHNUNG", phase_label(n), detail);
}

// The phase clock: seconds of the phases 1 to 8, the open phase (0: none) and its start.
struct Clock_Point {
    std::chrono::steady_clock::time_point wall;
    std::clock_t cpu;
};
Clock_Point clock_now() {
    return {std::chrono::steady_clock::now(), std::clock()};
}
double wall_seconds(const Clock_Point& from, const Clock_Point& to) {
    return std::chrono::duration<double>(to.wall - from.wall).count();
}
double cpu_seconds(const Clock_Point& from, const Clock_Point& to) {
    return double(to.cpu - from.cpu) / CLOCKS_PER_SEC;
}
double phase_wall[9] = {}, phase_cpu[9] = {};
bool phase_ran[9] = {};
int open_phase = 0;
Clock_Point open_since{}, run_since = clock_now();

void close_phase() {
    if (open_phase == 0) return;
    const Clock_Point now = clock_now();
    phase_wall[open_phase] += wall_seconds(open_since, now);
    phase_cpu[open_phase] += cpu_seconds(open_since, now);
    open_phase = 0;
}

void phase_clock(int32_t code) {
    const int32_t n = code < 0 ? -code : code;
    if (code == 0) {
        open_phase = 0;
        for (int k = 0; k < 9; ++k)
            phase_wall[k] = phase_cpu[k] = 0, phase_ran[k] = false;
        run_since = clock_now();
    } else if (code > 0 && code <= 8 && code != 2) {
        close_phase();
        open_phase = code;
        phase_ran[code] = true;
        open_since = clock_now();
    } else if (code < 0 && (n == open_phase || n == 18)) {
        close_phase();
    } else if (n > 100) {
        close_phase();
    }
}

} // namespace

std::vector<std::string> Calc_Phase_Time_Lines() {
    std::vector<std::string> lines;
    const Clock_Point now = clock_now();
    for (int n = 1; n <= 8; ++n) {
        if (!phase_ran[n]) continue;
        double wall = phase_wall[n], cpu = phase_cpu[n];
        if (n == open_phase) {
            wall += wall_seconds(open_since, now);
            cpu += cpu_seconds(open_since, now);
        }
        char line[96];
        std::snprintf(line, sizeof line, "Phase %s: %.3f s, CPU %.3f s", phase_label(n), wall, cpu);
        lines.push_back(line);
    }
    char line[96];
    std::snprintf(line, sizeof line, "Lauf: %.3f s, CPU %.3f s", wall_seconds(run_since, now),
                  cpu_seconds(run_since, now));
    lines.push_back(line);
    return lines;
}

void Calc_Set_Load_Case(int32_t c, int32_t it, const char* t) {
    current_case = c;
    iteration = it;
    std::snprintf(title, sizeof title, "%-30.30s", t ? t : "");
}

void Calc_Set_Dynamics(bool d, bool c) {
    dynamics = d;
    cracked = c;
}

extern "C" {

void CALC_PHASE_DISPLAY(const int32_t* code_) {
    int32_t code = *code_;
    phase_clock(code);
    int32_t n = code < 0 ? -code : code;
    bool start = code > 0;
    if (n > 100) {
        XFLUSH();
        XEXITS();
        built = false;
        return;
    }
    switch (n) {
    case 1:
        resets();
        if (start) {
            phase = 1;
            start_button(1, 0);
            progress_line(1);
        } else {
            end_button(1);
        }
        return;
    case 2:
    case 9:
    case 19:
        return;
    case 3:
    case 4:
    case 6:
    case 7:
    case 5: {
        if (n == 5)
            XBUSY.step = 0;
        else
            resets();
        if (start) {
            phase = n;
            start_button(n, n == 5 ? XBUSY.total : 0);
            redraw();
            progress_line(n);
        } else {
            redraw();
            XFLUSH();
            Animate_Busy_Wait(0);
            end_button(n);
        }
        return;
    }
    case 8:
        if (start) {
            if (XBUSY.step == 0) start_button(8, 0);
            XBUSY.step = 0;
            redraw();
            if (current_case >= 0) {
                char line[64];
                if (!dynamics && !cracked)
                    std::snprintf(line, sizeof line, "Lf%4d:  %-20.20s", current_case % 10000,
                                  title);
                else
                    std::snprintf(line, sizeof line, "%-30.30s", title);
                case_line(line);
                progress_line(8, line);
            }
        } else {
            XFLUSH();
            Animate_Busy_Wait(0);
        }
        return;
    case 14: {
        int32_t mone = -1, two = 2;
        redraw();
        if (!dynamics && cracked && current_case >= 0) {
            char line[64];
            std::snprintf(line, sizeof line, "Nw%4d/Lk%4d/%3d:  %-20.20s", current_case / 10000,
                          current_case % 10000, iteration, title);
            case_line(line);
            progress_line(8, line);
        }
        XSYPL_Cached(&mone, &two);
        int one = 1, colour = 9, x1 = 130, y1 = 103, x2 = 165, y2 = 230;
        XRECTE(&one, &colour, &x1, &y1, &x2, &y2);
        for (int b = 5; b <= 8; ++b) {
            int bx = 135, by = labels[b - 2].button_y;
            XDEFBB(&one, &b, &bx, &by);
        }
        return;
    }
    case 18:
        if (start) {
            XBUSY.step = 0;
        } else {
            XFLUSH();
            Animate_Busy_Wait(0);
            if (XBUSY.step >= 1) end_button(8);
        }
        return;
    default:
        build();
        return;
    }
}

void KSP_DISPLAY(const int32_t* mode) {
    if (*mode == 1) return;
    double fig = (double(FE_MEM.last) - (double(FE_MEM.first2) + 1.0)) / 1000.0;
    fig = std::trunc(fig);
    if (*mode == 0) fig = std::round(fig + (double(FE_MEM.infend) - FE_MEM.inf000) * 0.0005);
    int number = static_cast<int>(fig);
    int x = number < 10000 ? 602 : number < 100000 ? 594 : number < 1000000 ? 586 : 578;
    int zero = 0, font = 2, colour = 0, y = 65, tx = x - 30;
    XNUMB(&zero, &font, &colour, &x, &y, &number);
    XTEXT(&zero, &font, &colour, &tx, &y, "KSP", 3);
}
}
