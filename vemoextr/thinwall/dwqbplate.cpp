// Plate chains: every line starts a chain unless taken; the chain grows backwards from its start
// node and forwards from its end node through nodes of exactly two collinear lines.
#include "vemoextr/thinwall/dwqbplate.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

constexpr int32_t LEFT_OUT = -1; // no chain number equals it

// Chord direction moved into (0, pi].
double direction(const DWQB_Line* l) {
    double a = std::atan2(l->endNode->y - l->startNode->y, l->endNode->z - l->startNode->z);
    if (a <= 0.0) a += M_PI;
    return a;
}

double chord(const DWQB_Line* l) {
    return std::hypot(l->endNode->y - l->startNode->y, l->endNode->z - l->startNode->z);
}

bool left_out(const DWQB_Line* l, int outline) {
    return !l->startNode || !l->endNode || (outline && l->result && l->result->head.kind == 2);
}

} // namespace

extern "C" {

DWQB_Line* Collinear_Neighbour(const DWQB_Line* line, const DWQB_Node* node) {
    if (!line || !node || !line->startNode || !line->endNode) return nullptr;
    const double a = direction(line);
    for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) {
        if (l == line || !l->startNode || !l->endNode) continue;
        if (l->startNode != node && l->endNode != node) continue;
        const bool same = (l->startNode == line->startNode && l->endNode == line->endNode) ||
                          (l->startNode == line->endNode && l->endNode == line->startNode);
        if (same) continue;
        const double d = std::fabs(direction(l) - a);
        if (d < 0.1 || std::fabs(d - M_PI) < 0.1) return l;
    }
    return nullptr;
}

int DWQB_Plate_Chains(int outline, int choice) {
    DWQB_State* st = DWQB_Get_State();
    std::unordered_map<const DWQB_Line*, int32_t> position;
    int32_t index = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        l->workInt = 0;
        position[l] = index++;
    }
    int32_t number = 1;
    int chains = 0;
    for (DWQB_Line* line = st->lineHead; line; line = line->next) {
        if (line->workInt) continue;
        if (left_out(line, outline)) {
            line->workInt = LEFT_OUT;
            line->lineType = -2;
            continue;
        }
        line->workInt = number;
        double Lc = chord(line), area = Lc * line->tMean;
        std::vector<DWQB_Line*> members{line};
        // Walk from a node through nodes of two lines; the far node and the last line reached.
        auto walk = [&](DWQB_Node* node, DWQB_Line* from, DWQB_Node** farNode, DWQB_Line** last) {
            *farNode = node;
            *last = from;
            while ((*farNode)->refCount == 2) {
                DWQB_Line* next = Collinear_Neighbour(*last, *farNode);
                if (!next || next->workInt || left_out(next, outline)) break;
                next->workInt = number;
                members.push_back(next);
                const double L = chord(next);
                Lc += L;
                area += L * next->tMean;
                *farNode = next->startNode == *farNode ? next->endNode : next->startNode;
                *last = next;
            }
        };
        DWQB_Node *startNode, *endNode;
        DWQB_Line *first, *last;
        walk(line->startNode, line, &startNode, &first);
        walk(line->endNode, line, &endNode, &last);
        const bool startHeld = startNode->refCount > 1, endHeld = endNode->refCount > 1;
        const int32_t kind = 2 * endHeld + startHeld;

        double fraction[2] = {0.0, 0.0};
        if (outline && Lc > 0.0) {
            const double before = Lc;
            auto deduct = [&](const DWQB_Line* l, const DWQB_Node* end, double* value) {
                const bool atStart = l->startNode == end;
                double f = 0.0;
                bool any = false;
                for (int seg : {2, 7}) {
                    const DWQB_Outline_Segment& o = l->outline[seg];
                    if (o.flags & DWQB_SEG_VOID) continue;
                    const double g = atStart ? (1.0 + o.sa) / 2.0 : (1.0 - o.se) / 2.0;
                    f = !any ? g : (choice == 0 ? std::max(f, g) : std::min(f, g));
                    any = true;
                }
                f = std::max(f, 0.0);
                const double d = f * chord(l);
                const double tNear = atStart ? l->tStart : l->tEnd, tFar = atStart ? l->tEnd : l->tStart;
                Lc -= d;
                area -= d * ((2.0 - f) * tNear + f * tFar) / 2.0;
                *value = d / before;
            };
            if (startHeld) deduct(first, startNode, &fraction[0]);
            if (endHeld) deduct(last, endNode, &fraction[1]);
        }
        double t = Lc > 0.0 ? area / Lc : 0.0;
        if (t < 1e-6 || Lc <= 0.0) t = 1e-6;
        for (DWQB_Line* m : members) {
            m->endCodes[0] = startNode != first->startNode;
            m->endCodes[1] = endNode != last->startNode;
            m->endCodes[2] = position[first];
            m->endCodes[3] = position[last];
            m->values[DWQB_LV_PLATE_LENGTH] = std::max(Lc, 0.0);
            m->values[DWQB_LV_PLATE_THICKNESS] = t;
            m->endValues[0] = fraction[0];
            m->endValues[1] = fraction[1];
        }
        // The line that started the chain is its first in list order (earlier lines are taken):
        // it carries the kind, the others its negative.
        for (DWQB_Line* m : members) m->lineType = m == line ? kind : -kind;
        ++number;
        ++chains;
    }
    return chains;
}

} // extern "C"
