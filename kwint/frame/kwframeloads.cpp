/*
 * Writes the LOADPICTURES block, one titled group per load type, each starting with its number of
 * records. Group runs the same callback twice over the beam load list, first to count and then to
 * write, so a callback must apply the same filter in both passes or the count line no longer
 * matches the lines below it. Pictures does this for groups that write one line per load picture;
 * trapezoids, self-weight and temperature count for themselves. A failed write is remembered in ok
 * while the later groups are still attempted.
 */
#include "kwint/frame/kwframeloads.h"

#include <functional>

#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/editors/einwedit.h"

namespace {

// Directions other than 2 and 3 share the letter G.
char Type_Letter(int direction) {
    return direction == 2 ? 'S' : direction == 3 ? 'W' : 'G';
}

int Loadcase_Number(const Frame_Beam_Loads* r) {
    return Einw_Number_Of_Id(1, r->loadcase);
}

// A record whose beam or load case is gone loads nothing the calculation knows: left out.
bool Written_Record(const Frame_Beam_Loads* r) {
    // The beam test also allows the callbacks to use r->beam without checking it again.
    return r->beam && Loadcase_Number(r) > 0;
}

// One group: the count line from a first pass, then the records of the second.
using Record_Writer = std::function<int(FILE*, const Frame_Beam_Loads*, bool count_only)>;
// The counting pass hands over a null file, so a callback must not print when count_only is set.
// In the writing pass only the sign of its result matters, a negative one being a write error. A
// group without records still gets its line with the count 0.
int Group(FILE* file, const char* title, const Record_Writer& each) {
    int n = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (Written_Record(r)) n += each(nullptr, r, true);
    int ok = std::fprintf(file, " %d / %s\n", n, title) > 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (Written_Record(r)) ok &= each(file, r, false) >= 0;
    return ok;
}

// The records of the pictures of a kind that pass the test; answers their number, or -1 after
// a write error.
int Pictures(FILE* file, const Frame_Beam_Loads* r, bool count_only,
             const std::function<bool(const Load_Picture*)>& chosen,
             const std::function<int(FILE*, const Load_Picture*)>& write) {
    int n = 0;
    bool ok = true;
    for (const Load_Picture* p = r->pictures; p; p = p->next) {
        if (!p->segments || !chosen(p)) continue;
        ++n;
        // After a failed write the remaining pictures are still counted but no longer written, and
        // the result becomes -1.
        if (!count_only) ok = ok && write(file, p) > 0;
    }
    return ok ? n : -1;
}

} // namespace

// Only type 2 depends on the beam's direction: on a beam from X1 = 5 to X2 = 2 an ordinate of 3 is
// written as -3. With equal X values, or without a beam, the sign stays 1.
int Get_Load_Sign_For_Beam(const Model_Line* beam, int type) {
    if (type != 2 || !beam) return 1;
    return beam->X1 > beam->X2 ? -1 : 1;
}

int Write_Frame_Load_Pictures(FILE* file) {
    if (!file) return 0;
    int ok = std::fputs("\nLOADPICTURES\n", file) >= 0;
    Write_Knotenlasten(file);
    // A picture of kind 11 can carry both qa and qe. With qa = 10 and qe = 4 it gives one line
    // here and another in the moments group below.
    ok &= Group(file, "Stabeinzellasten", [](FILE* f, const Frame_Beam_Loads* r, bool c) {
        return Pictures(
            f, r, c, [](const Load_Picture* p) { return p->kind == 11 && p->qa != 0; },
            [r](FILE* f, const Load_Picture* p) {
                return std::fprintf(f, "   %d %d '%c' %f %f /\n", Loadcase_Number(r),
                                    Get_Line_Ext_Number(r->beam), Type_Letter(p->direction), p->a,
                                    p->qa);
            });
    });
    ok &= Group(file, "Stabeinzelmomente", [](FILE* f, const Frame_Beam_Loads* r, bool c) {
        return Pictures(
            f, r, c, [](const Load_Picture* p) { return p->kind == 11 && p->qe != 0; },
            [r](FILE* f, const Load_Picture* p) {
                return std::fprintf(f, "   %d %d %f %f /\n", Loadcase_Number(r),
                                    Get_Line_Ext_Number(r->beam), p->a, p->qe);
            });
    });
    // The whole-beam loads of one ordinate, with the sign of the load type on the beam.
    struct Whole {
        const char* title;
        int kind;
        bool end_ordinate;
    };
    // The table order is the order of the groups in the block. Kind 2 takes its value from qe,
    // kinds 3 and 1 from qa.
    for (const Whole w : {Whole{"Dreieckslasten (rechts)", 2, true},
                          Whole{"Dreieckslasten (links)", 3, false},
                          Whole{"Gleichstreckenlasten", 1, false}}) {
        ok &= Group(file, w.title, [w](FILE* f, const Frame_Beam_Loads* r, bool c) {
            return Pictures(
                f, r, c,
                [w](const Load_Picture* p) {
                    // The ordinate tested is the one written later, so a zero load is neither
                    // counted nor printed.
                    return p->kind == w.kind && (w.end_ordinate ? p->qe : p->qa) != 0;
                },
                [r, w](FILE* f, const Load_Picture* p) {
                    const int sign = Get_Load_Sign_For_Beam(r->beam, p->direction);
                    return std::fprintf(f, "   %d %d '%c' %f /\n", Loadcase_Number(r),
                                        Get_Line_Ext_Number(r->beam), Type_Letter(p->direction),
                                        sign * (w.end_ordinate ? p->qe : p->qa));
                });
        });
    }
    // Every piece of the partial shapes, the whole-beam trapezoid, the peaked triangle and the
    // slab distribution.
    ok &= Group(file, "Trapezlasten", [](FILE* f, const Frame_Beam_Loads* r, bool c) {
        // Counts segments, not pictures: a picture with three segments adds 3 and writes three
        // lines. Unlike the groups above, pieces with zero ordinates are kept.
        int n = 0;
        const double L = Get_Line_Length(r->beam);
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind < 4 || p->kind > 10) continue;
            const int sign = Get_Load_Sign_For_Beam(r->beam, p->direction);
            for (const Load_Segment* s = p->segments; s; s = s->next) {
                ++n;
                // The count-only test stands first so that the null file is never printed to. The
                // third value is the loaded length: with L = 6, a start distance of 1 and an end
                // distance of 2 it is 3. Both ordinates take the same sign.
                if (!c && std::fprintf(f, "   %d %d '%c' %f %f %f %f /\n", Loadcase_Number(r),
                                       Get_Line_Ext_Number(r->beam), Type_Letter(p->direction),
                                       s->start_distance, sign * s->start_ordinate,
                                       L - s->start_distance - s->end_distance,
                                       sign * s->end_ordinate) <= 0)
                    return -1;
            }
        }
        return n;
    });
    ok &= Group(file, "Eigengewicht", [](FILE* f, const Frame_Beam_Loads* r, bool c) {
        // At most one line per record; a density of zero or below leaves the record out even when
        // self-weight is switched on.
        if (!(r->self_weight && r->density > 0)) return 0;
        if (c) return 1;
        return std::fprintf(f, "   %d %d %f /\n", Loadcase_Number(r),
                            Get_Line_Ext_Number(r->beam), r->density) > 0
                   ? 1
                   : -1;
    });
    ok &= Group(file, "Temperatur", [](FILE* f, const Frame_Beam_Loads* r, bool c) {
        // One temperature value other than zero is enough; with both at zero the record is left
        // out.
        if (!(r->temperature && (r->to != 0 || r->tu != 0))) return 0;
        if (c) return 1;
        double h = 0, alpha = 0;
        // The section supplies height and expansion coefficient first, then a source of 2 replaces
        // each one independently, so a record may mix its own height with the section's
        // coefficient.
        Get_Frame_Temperature_Values(r->beam->section, &h, &alpha);
        if (r->height_source == 2) h = r->height;
        if (r->expansion_source == 2) alpha = r->alpha_t;
        return std::fprintf(f, "   %d %d %f %f %f %f /\n", Loadcase_Number(r),
                            Get_Line_Ext_Number(r->beam), r->to, r->tu, h, alpha) > 0
                   ? 1
                   : -1;
    });
    ok &= Write_Stuetzensenkungen(file);
    ok &= std::fputs("\n", file) >= 0;
    // The result of Write_Knotenlasten is not taken above, so its write errors show up only
    // through the stream's error state.
    return ok && !std::ferror(file) ? 1 : 0;
}
