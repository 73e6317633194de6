// Rules of the support and hinge-line check types.
#include "nwsupport.h"

#include "nwframe.h"
#include "loadnchw.h"
#include "vemoextr.h"
#include "vemonwfc.h"

#include <cmath>
#include <cstdio>

namespace {

const Support_Type_Params kTypes[3] = {
    {3, "sys3.xtr", "lfr3.xtr", "3DETAILPOINTS", 3, 2, 7, 1},
    {4, "sys4.xtr", "lfr4.xtr", "4DETAILPOINTS", 4, 1, 9, 3},
    {6, "sys6.xtr", "lfr6.xtr", "6DETAILPOINTS", 11, 3, 7, 1},
};

// Components shown by plates and walls; line types (3, 6) and point type (4) differ for walls.
const int kPlate[6] = {2, 3, 4, 8, 9, 10};
const int kWallLine[6] = {0, 1, 5, 6, 7, 11};
const int kWallPoint[6] = {0, 2, 4, 6, 8, 10};

bool in(const int* set, int c) {
    for (int i = 0; i < 6; ++i)
        if (set[i] == c) return true;
    return false;
}

} // namespace

int Support_Structure_Of_Kind(int structure_kind) {
    return structure_kind == 1 ? SUPPORT_PLATE : structure_kind == 3 ? SUPPORT_WALL : SUPPORT_SHELL;
}

const Support_Type_Params* Support_Type_Of(int type) {
    for (const Support_Type_Params& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

int Support_Kind_Uses_Collectives(int mode, int kind) {
    if (mode & 1) return 1;
    switch (kind) {
    case 9: case 39: case 49: case 69: case 99: case 998: return 1;
    default: return 0;
    }
}

int Support_Component_Shown(int type, int structure, int component) {
    if (component < 0 || component >= SUPPORT_VALUES) return 0;
    if (structure == SUPPORT_PLATE) return in(kPlate, component);
    if (structure == SUPPORT_WALL) return in(type == 4 ? kWallPoint : kWallLine, component);
    return 1;
}

int Support_Column_Passes(int type, int structure, const float* springs, int component) {
    if (component > 11) return 1;
    if (component < 0 || !Support_Component_Shown(type, structure, component)) return 0;
    if (component < 6) return !(springs[component] < 0.0f);
    const float c = springs[component - 6];
    return !(c == 0.0f || std::isnan(c));
}

int Support_Viewer_Items(int type, int layer_kind, Value_Item* items) {
    if (layer_kind == 6) {
        for (int i = 0; i < 12; ++i) items[i] = {0, i};
        return 12;
    }
    if (layer_kind != 7 && layer_kind != 14 && layer_kind != 15) return 0;
    int n = 0;
    if (type == 4) {
        // displacements of both sides, then the forces of both sides
        for (int block = 0; block < 2; ++block)
            for (int side = 2; side <= 3; ++side)
                for (int i = 6 * block; i < 6 * block + 6; ++i) items[n++] = {side, i};
    } else {
        for (int side = 2; side <= 3; ++side)
            for (int i = 0; i < 12; ++i) items[n++] = {side, i};
    }
    return n;
}

void Support_Position_Text(int type, int structure, char* text, size_t size, int object,
                           const float* record) {
    if (type != 4)
        std::snprintf(text, size, "Lagerlinie %d bei s = %.2f m", object, double(record[0]));
    else if (structure == SUPPORT_PLATE)
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Y = %.2f m", object,
                      double(record[0]), double(record[1]));
    else if (structure == SUPPORT_WALL)
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Z = %.2f m", object,
                      double(record[0]), double(record[2]));
    else
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Y = %.2f m, Z = %.2f m", object,
                      double(record[0]), double(record[1]), double(record[2]));
}

Chunk_Plan Support_Chunk_Plan(double F, long loadcase_terms, long collective_terms, int points,
                              long batch) {
    return Plan_Check_Type_Chunks(F, collective_terms, loadcase_terms, 588, points, batch);
}

int Print_Support_Result_Line(int object, const float* record, int flags, Nachweis* verification,
                              const char* kind, int number) {
    Write_Verification_Error(6998, 1, "%d %s %d %d %.2f %d",
                             verification ? verification->header.id : 0, kind ? kind : "", number,
                             object, record ? double(record[0]) : 0.0, (flags >> 24) & 0xF);
    return 1;
}

void Support_Spring_Text(char* text, size_t size, const char* format, float v) {
    if (v > 0.0f)
        std::snprintf(text, size, format, double(v) * 0.001);
    else
        std::snprintf(text, size, "%s", v < 0.0f ? "fest" : "----");
}
