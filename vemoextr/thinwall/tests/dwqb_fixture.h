// Small sections for the thin-walled kernel tests: the line model values that the result
// buffer writes before the section values (chord length, wall area, area and centroid).
#pragma once

#include "vemoextr/thinwall/dwqb.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace dwqbtest {

// Everything written to a temporary file, which is closed.
inline std::string Read_And_Close(FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

// The thin-walled switch for a test's lifetime: on (1) sections in outline mode and the hook
// active, off (0) line models whatever an earlier test of the process switched on.
struct Thin_Wall_Switch {
    int old;
    explicit Thin_Wall_Switch(int on = 1) : old(DWQB_Get_State()->outlineFlag) { DWQB_Get_State()->outlineFlag = on; }
    ~Thin_Wall_Switch() { DWQB_Get_State()->outlineFlag = old; }
};

struct Node {
    int number;
    double y, z;
};
struct Line {
    int number, start, end;
    double t;
};

// Sets the chord lengths and wall areas and the working area and centroid of the section.
inline void set_line_model() {
    DWQB_State* st = DWQB_Get_State();
    double A = 0, Sy = 0, Sz = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        const double L = std::hypot(l->endNode->y - l->startNode->y, l->endNode->z - l->startNode->z);
        l->values[DWQB_LV_LENGTH] = L;
        l->values[DWQB_LV_AREA] = l->tMean * L;
        A += l->tMean * L;
        Sy += l->tMean * L * (l->startNode->y + l->endNode->y) / 2;
        Sz += l->tMean * L * (l->startNode->z + l->endNode->z) / 2;
    }
    st->A = A;
    st->ys = A != 0 ? Sy / A : 0;
    st->zs = A != 0 ? Sz / A : 0;
}

template <size_t N, size_t M>
void build(const Node (&nodes)[N], const Line (&lines)[M], bool lineModel = true) {
    DWQB_Begin();
    for (const Node& n : nodes) New_Thin_Wall_Node(n.number, n.y, n.z);
    for (const Line& l : lines) DWQB_Add_Line(l.number, l.start, l.end, l.t);
    if (lineModel) set_line_model();
}

// The chord model of an I: flanges 20 x 2 at z = +-19, each of two lines meeting the web,
// web 38 x 1; turned by the angle phi about the origin.
inline void build_i_section(double phi = 0.0) {
    const double c = std::cos(phi), s = std::sin(phi);
    auto turned = [&](int n, double y, double z) { return Node{n, c * y - s * z, s * y + c * z}; };
    const Node nodes[] = {turned(1, 0, 19), turned(2, 0, -19), turned(3, -10, 19), turned(4, 10, 19),
                          turned(5, -10, -19), turned(6, 10, -19)};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    build(nodes, lines);
}

} // namespace dwqbtest
