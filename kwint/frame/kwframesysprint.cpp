#include "kwint/frame/kwframesysprint.h"

#include <cmath>
#include <string>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "platform/vemogrft/writer.h"

namespace {

constexpr int Heading_Levels = 10;
int counters[Heading_Levels + 1] = {};
int current_level = 0;

int base_area = 500000;
double drawing_scale = 0.1;

// The length of the shortest line, 0 without lines.
double Shortest_Line(void) {
    double shortest = 0;
    bool any = false;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        const double length = Get_Line_Length(l);
        if (!any || length < shortest) shortest = length;
        any = true;
    }
    return shortest;
}

} // namespace

void Print_Heading(FILE* f, const char* text, int level) {
    if (level <= 0) {
        for (int& c : counters) c = 0;
        current_level = 0;
        return;
    }
    if (level > Heading_Levels || !f) return;
    for (int k = level; k <= current_level; ++k) OLI_setBookmark(f, 17, nullptr);
    current_level = level;
    ++counters[level];
    for (int k = level + 1; k <= Heading_Levels; ++k) counters[k] = 0;
    std::string heading = "\xCE\x40";
    for (int k = 1; k <= level; ++k) heading += std::to_string(counters[k]) + ".";
    heading += " ";
    heading += text ? text : "";
    OLI_reserveSpaceCM(f, 4);
    OLI_setYPositionCM(f, 1, 0.2f);
    OLI_setBookmark(f, 16, heading.c_str());
    if (level == 1) OLI_setPageHeaderString(f, heading.c_str());
    std::fprintf(f, "#SHOWPARA\n0x0\n5\n-1\n %s\n#END_OF_TEXT\n0x0\n-1\n", heading.c_str());
    OLI_setYPositionCM(f, 1, 0.4f);
}

void Calc_System_Graphic_Scale(double x_min, double x_max, double y_min, double y_max) {
    const double width = x_max - x_min + 0.7, height = y_max - y_min + 0.7;
    const double q = height / width;
    const double r = q > 1 ? std::sqrt(q) : 1;
    const double shortest = Shortest_Line();
    if (!(shortest > 0)) {
        base_area = 500000;
        drawing_scale = 0.1;
        return;
    }
    double t = 1.7 / shortest;
    double w = std::fmax(width * t, 0.5);
    if (w > 17) w = 17, t = 17 / width;
    double h = std::fmax(height * t, 0.5);
    if (h > 23) {
        h = 23 / r;
        t = h / height;
        w = std::fmax(width * t, 0.5);
    }
    int B = int(w * h * 13960 * 0.125);
    if (B < 80000 / r) {
        t *= std::sqrt(80000 / (B * r));
        B = int(80000 / r);
    }
    base_area = B;
    drawing_scale = 0.1 / t;
}

int System_Graphic_Base_Area(void) {
    return base_area;
}

double System_Graphic_Scale(void) {
    return drawing_scale;
}
