// A small numeric program that shows its progress window: title and status panels, a plot
// area with a scaled curve, symbols, a polygon, a busy button with its scale. Arguments: the
// component identifier, then "steps N" for N busy steps (each a graphics call, so that a
// Ctrl-C stops the run in between). It ends through the protocol like the numeric programs.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "vemolib.h"

int main(int argc, char** argv) {
    Vemo_Set_Args(argc, argv);
    const char* id = argc > 1 ? argv[1] : "";
    SIGHND(id, int32_t(std::strlen(id)));
    Vemo_Set_Identifier(id);
    Vemo_Set_Title("Grafiktest");
    int32_t open = 99;
    FEHLE1(&open);
    int steps = 10;
    if (argc > 3 && std::strcmp(argv[2], "steps") == 0) steps = std::atoi(argv[3]);
    int w = 0, h = 0;
    XINITS(&w, &h);
    XPALET();
    int one = 1, two = 2, three = 3, raised = 1, sunken = 2, nosave = 0, save = 1;
    int c9 = 9, c4 = 4;
    int ax = 10, ay = 10, bx = 629, by = 40;
    XINITW(&one, &raised, &ax, &ay, &bx, &by, &c9, &nosave);
    int sx = 10, sy = 440, tx = 629, ty = 469;
    XINITW(&two, &sunken, &sx, &sy, &tx, &ty, &c9, &nosave);
    int px = 10, py = 60, qx = 629, qy = 420;
    XINITW(&three, &sunken, &px, &py, &qx, &qy, &c4, &save);
    int font = 0, white = 9, x = 60, y = 22;
    XTEXT_Shadowed(&one, &font, &x, &y,
                   "FE-Berechnung  \x81"
                   "bersicht",
                   24); // Übersicht
    // Busy button at the left of the title panel, its scale at the right.
    int b = 0, bxp = 5, byp = 0, s = 0, s0x = 400, s0y = 10, s1x = 600, s1y = 20;
    XDEFBB(&one, &b, &bxp, &byp);
    XDEFBS(&one, &s, &s0x, &s0y, &s1x, &s1y);
    XINIBB(&b, &steps, &s);
    XPRTXT("Plot der Biegelinie", 19);
    // The deflection line w(x) = sin(pi x / 10) over 0..10, scaled into plot area 1.
    XPLOT_FRAME.xmin = 0;
    XPLOT_FRAME.xmax = 10;
    XPLOT_FRAME.ymin = -1;
    XPLOT_FRAME.ymax = 1;
    XPLOT_FRAME.width[0] = 560;
    XPLOT_FRAME.height[0] = 300;
    XPLOT_FRAME.xorigin[0] = 30;
    XPLOT_FRAME.yorigin[0] = 30;
    int n1 = 1;
    XSCALE(&n1);
    int yellow = 2, cyan = 3, red = 6, green = 7, blue = 8;
    int ox, oy;
    for (int i = 0; i <= 100; ++i) {
        float fx = 0.1f * i, fy = std::sin(3.14159265f * fx / 10.0f), gx = 0.1f * (i + 1),
              gy = std::sin(3.14159265f * gx / 10.0f);
        int x1, y1, x2, y2;
        XTRANS(&fx, &fy, &x1, &y1);
        XTRANS(&gx, &gy, &x2, &y2);
        if (i < 100) XLINE(&three, &yellow, &x1, &y1, &x2, &y2);
        if (i % 10 == 0) {
            int sym = i / 10 + 5;
            XSYMB(&three, &cyan, &sym, &x1, &y1);
        }
        if (i == 0) ox = x1, oy = y1;
    }
    float zx = 10, zy = 0;
    int ex, ey;
    XTRANS(&zx, &zy, &ex, &ey);
    XLINE(&three, &white, &ox, &oy, &ex, &ey);
    int p0x = 40, p0y = 300, p1x = 140, p1y = 340, p2x = 40, p2y = 340;
    XBGPLY(&p0x, &p0y);
    XDFPLY(&p1x, &p1y);
    XDFPLY(&p2x, &p2y);
    XFIPLY(&three, &red);
    XDRPLY(&three, &white);
    int r0x = 500, r0y = 300, r1x = 580, r1y = 340;
    XRECTE(&three, &green, &r0x, &r0y, &r1x, &r1y);
    int nx = 510, ny = 325, value = 42, black = 0;
    XNUMB(&three, &font, &black, &nx, &ny, &value);
    int lx = 20, ly = 20;
    XTEXT(&three, &font, &blue, &lx, &ly, "w(x) = sin(pi x/10)", 19);
    for (int i = 1; i <= steps; ++i) {
        int k = i;
        XSHWBB(&b, &k);
        Animate_Busy_Wait(1);
    }
    XPRTXT("fertig", 6);
    // One more step after the refresh interval, so that the scale shows the last step.
    usleep(210 * 1000);
    XSHWBB(&b, &steps);
    XFLUSH();
    std::printf("XGRAF_DEMO %d %d\n", w, h);
    std::fflush(stdout);
    int32_t end = -99;
    FEHLE1(&end);
    return 0;
}
