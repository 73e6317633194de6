/*
 * Judges whether the values of a frame beam's section can be used and turns the judgement into
 * plausibility messages. The choice of tests goes from the material to the section source and then
 * to the typified shape; a Group applies them to the start block and, for a haunched section, to
 * the end block. The messages of one beam are counted, and a walk over the model's lines adds the
 * counts up. Apart from this, three static switches keep which verifications were active at the
 * last call of Warn_DIN18800_EC3; the getters return them as they stand, so that call has to come
 * first.
 */
#include "kwint/frame/kwframecheck.h"

#include <cstdio>

#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwcheck.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

int ec3_checks = 0, din18800_checks = 0, timber_checks = 0;

// The group's finding: its start tests, then (haunched only) the same on the end block; the
// first failing test ends it. Negative part sizes of a stacked shape fail as well.
struct Group {
    const Frame_Section* s;
    // 0 while nothing has failed, 1 for the start block, 2 for the end block;
    // Frame_Section_Finding returns it unchanged.
    int finding = 0;
    bool done = false;
    // Fails when not greater than 0.
    void run(std::initializer_list<int> slots) {
        int f = 0;
        // Written as "not greater than 0" so that a NaN fails too; a test for <= 0 would let it
        // through.
        for (int i : slots)
            if (!(s->start[i] > 0)) {
                f = 1;
                break;
            }
        // The end block is read only for a haunched section whose start has passed, so leftover
        // end values of a constant section cannot fail it.
        if (!f && s->haunched)
            for (int i : slots)
                if (!(s->end[i] > 0)) {
                    f = 2;
                    break;
                }
        // Only a failure is stored, so a later run that passes keeps what an earlier one has
        // found.
        if (f) finding = f;
    }
    // The same with a test of its own on a block.
    template <class T> void run_test(T test) {
        int f = test(s->start) ? 0 : 1;
        if (!f && s->haunched && !test(s->end)) f = 2;
        if (f) finding = f;
    }
};

// Heights and widths of the stacked parts are not negative (a flange thicker than the height
// leaves a negative web).
bool Parts_Not_Negative(int kind, int shape, const double* d) {
    auto ok = [](std::initializer_list<double> v) {
        for (double x : v)
            if (x < 0) return false;
        return true;
    };
    if (kind == 0 || kind == 2) {
        // The rest of d[0] may be 0 but not less: 30 with d[6] = 30 passes, 30 with d[6] = 35
        // leaves -5 and fails.
        if (shape == 1) return ok({d[0] - d[6]});
        if (shape == 2) return ok({d[0] - d[6] - d[7]});
        return true;
    }
    // Steel keeps its thicknesses in other slots than timber and concrete. In shape 0 d[4] counts
    // twice: d[0] = 20 with d[4] = 11 leaves -2 and fails.
    switch (shape) {
    case 0:
        return ok({d[0] - 2 * d[4]});
    case 1:
        return ok({d[0] - d[4]});
    case 2:
    case 3:
        return ok({d[0] - d[4] - d[5]});
    case 4:
        return ok({d[0] - d[4], d[1] - 2 * d[6] - d[3]});
    case 5:
        return ok({d[0] - 2 * d[4]});
    case 6:
        return ok({d[1] - 2 * d[4]});
    default:
        return true;
    }
}

void Add_Message(int area, int* y, const char* text) {
    if (area >= 0)
        Add_Text_to_View_Area(area, 10, *y, text, 0x11000, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 15;
}

} // namespace

// A null section is inadmissible. So is a combination of material and source without a branch of
// its own, for example timber or concrete with source 0.
int Frame_Section_Finding(const Frame_Section* s) {
    if (!s) return 1;
    Group g{s};
    const int src = s->section_source;
    auto values = [&]() {
        // Directly given values need only slots 9 and 10 above 0; kwframedraw.cpp shows these as A
        // and I.
        g.run({9, 10});
        if (!g.finding) g.run_test([](const double* b) { return b[9] > 0 && b[10] > 0; });
    };
    // Skipped once a size has failed, so the finding for that size is not replaced by one for a
    // difference.
    auto parts = [&](int kind, int shape) {
        if (!g.finding)
            g.run_test([&](const double* b) { return Parts_Not_Negative(kind, shape, b); });
    };
    switch (s->material_kind) {
    case 0:
        if (src == 3)
            values();
        else if (src == 1) {
            switch (s->timber_shape) {
            case 0:
                g.run({0, 1});
                break;
            case 1:
                g.run({0, 6, 1, 2}), parts(0, 1);
                break;
            case 2:
                g.run({0, 6, 7, 1, 8, 2}), parts(0, 2);
                break;
            case 3:
                g.run({0});
                break;
            default:
                g.finding = 1;
            }
        } else if (src == 2)
            g.finding = QImport_Kind(s->imported) == 2 ? 0 : 1;
        else
            g.finding = 1;
        break;
    case 1:
        if (src == 3)
            values();
        else if (src == 1) {
            const int shape = s->steel_shape;
            // Shape 2 with 30, 20, 20, 1, 15, 16 in slots 0 to 5 passes both size runs, as all are
            // positive, but then fails in parts, since 30 - 15 - 16 = -1.
            if (shape >= 0 && shape <= 6) g.run({0, 1, 3, 4});
            if (shape == 2) g.run({2, 5});
            if (shape == 7 || shape == 8) g.run({0, 3});
            if (shape == 9) g.run({3});
            if (shape < 0 || shape > 9) g.finding = 1;
            parts(1, shape);
        } else if (src == 2)
            g.finding = QImport_Kind(s->imported) == 1 ? 0 : 1;
        else if (src == 0) {
            // A profile the table does not know has no values.
            if (!(s->start[9] > 0 && s->start[10] > 0)) g.finding = 1;
        } else
            g.finding = 1;
        break;
    case 2:
        if (src == 3)
            values();
        else if (src == 1) {
            switch (s->concrete_shape) {
            case 0:
                g.run({0, 1});
                break;
            case 1:
                g.run({0, 1, 6, 2}), parts(2, 1);
                break;
            case 2:
                g.run({0, 6, 7, 1, 8, 2}), parts(2, 2);
                break;
            case 3:
                // Slot 6 may be 0, which Frame_Concrete_Member_Kind takes as a full circle, but
                // has to stay below slot 1: 30 and 30 would leave no wall.
                g.run_test([](const double* b) { return b[1] > 0 && !(b[6] < 0) && b[1] > b[6]; });
                break;
            default:
                g.finding = 1;
            }
        } else if (src == 2)
            g.finding = QImport_Kind(s->imported) == 2 ? 0 : 1;
        else
            g.finding = 1;
        break;
    case 3:
        // Material 3 takes an import of any kind except 0, where the other materials insist on one
        // kind.
        if (src == 2)
            g.finding = QImport_Kind(s->imported) == 0 ? 1 : 0;
        else {
            g.run_test([&](const double* b) {
                // The section has a single modulus, so it is tested with the start block only; a
                // missing one therefore gives 1 and not 2.
                return b == s->start ? s->e_modulus > 0 && b[9] > 0 && b[10] > 0
                                     : b[9] > 0 && b[10] > 0;
            });
        }
        break;
    default:
        g.finding = 1;
    }
    return g.finding;
}

// The two tests are independent, so a beam can get both messages. Without a section the finding is
// 1 and the eccentricities count as 0.
int Check_Frame_Beam_Values(int number, double length, const Frame_Section* s, int area, int* y) {
    int local_y = 0;
    // A caller that only wants the count may pass no position; the advance then goes to a local.
    if (!y) y = &local_y;
    int n = 0;
    char text[120];
    const int finding = Frame_Section_Finding(s);
    if (finding) {
        std::snprintf(text, sizeof text,
                      finding == 2 ? "Stab %d: unzul\x84ssige Querschnittswerte am Stabende"
                                   : "Stab %d: unzul\x84ssige Querschnittswerte",
                      number);
        Add_Message(area, y, text), ++n;
    }
    // Lengths are in metres and the limit is 1 mm: 4.0 with eccentricities 0.3 and 0.2 leaves 3.5
    // and passes, 0.5 with the same two leaves 0 and is reported.
    const double free = length - (s ? s->ecc_start + s->ecc_end : 0);
    if (free < 0.001) {
        std::snprintf(text, sizeof text,
                      "Stab %d: Die Stabl\x84nge ist nach Abzug der Ausmitten = %.3fm", number,
                      free);
        Add_Message(area, y, text), ++n;
    }
    return n;
}

int Check_Frame_Beams(Model_Line* line, const Frame_Section* s, int area, int* y) {
    return Check_Frame_Beam_Values(Get_Line_Ext_Number(line), line ? Get_Line_Length(line) : 0, s,
                                   area, y);
}

int Check_Frame_Line_Materials(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int n = 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        n += Check_Frame_Beams(l, l->section, area, y);
    // The status line stands for the whole model, so it appears only if no beam had a message;
    // otherwise a gap of 5 follows the list.
    if (n == 0)
        Check_Status(area, y, "Materialangaben der Stabtr\x84ger");
    else
        *y += 5;
    return n;
}

void Warn_DIN18800_EC3(void) {
    // Both switches are set before the note, so they hold even if no message is shown.
    ec3_checks = Count_Active_Nachweise_Of_Type(211) > 0 || Count_Active_Nachweise_Of_Type(212) > 0;
    din18800_checks =
        Count_Active_Nachweise_Of_Type(11) > 0 || Count_Active_Nachweise_Of_Type(12) > 0;
    if (ec3_checks && din18800_checks) {
        Init_Message();
        Fill_Message("Es sind Nachweise nach DIN 18800 und EC3 defininiert.");
        // The literal is split because a hex escape takes in all hex digits that follow, and the
        // "e" of the next part would be one.
        Fill_Message("Entsprechend EC3 erfolgt die Schnittgr\x94\xE1"
                     "enermittlung"); // Schnittgrößen
        Fill_Message("mit \xC0(M,EMod) = 1.0!");
        Draw_Message();
    }
    // Cleared first, since the value of the previous call is still in it and the loop can only set
    // it.
    timber_checks = 0;
    for (int kind : {221, 222, 224, 225})
        if (Count_Active_Nachweise_Of_Type(kind) > 0) {
            timber_checks = 1;
            break;
        }
}

int Frame_Checks_EC3(void) {
    return ec3_checks;
}
int Frame_Checks_DIN18800(void) {
    return din18800_checks;
}
int Frame_Checks_Timber(void) {
    return timber_checks;
}
