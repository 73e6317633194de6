/*
 * Keeps the beams' load records in step with the model when a beam is turned round, replaced,
 * split or deleted, and copies, counts, drops and edits such records. The records form one list,
 * each keyed by load case and beam and holding self weight, temperature and a linked list of
 * pictures. Where a picture's shape or position changes, the picture is rewritten first and the
 * load segments are then recalculated from it with the beam's length. Lengths are read from the
 * beams themselves, so the geometry must be final before the loads are moved or split.
 */
#include "kwint/frame/kwbeamloadops.h"

#include <utility>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/editors/einwedit.h"

namespace {

// The direction whose ordinates change sign when the beam is turned round; the other directions
// keep theirs, except in kind 13.
constexpr int Load_W = 3;

// Collects the records before anything is changed, because callers create, rekey and free records
// while they go through the result, which would upset a walk along the live list.
std::vector<Frame_Beam_Loads*> Records_Of(const Model_Line* beam) {
    std::vector<Frame_Beam_Loads*> out;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (r->beam == beam) out.push_back(r);
    return out;
}

// Looks for the record of a load case and beam, passing over other, so that a record which already
// carries this key can find its rival. Null for other excludes nothing.
Frame_Beam_Loads* Existing(int loadcase, const Model_Line* beam, const Frame_Beam_Loads* other) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (r != other && r->loadcase == loadcase && r->beam == beam) return r;
    return nullptr;
}

double Length_Of(const Frame_Beam_Loads* r) {
    return r->beam ? Get_Line_Length(r->beam) : 0.0;
}

// A picture of the kind and the load type of the model, linked in behind the place.
Load_Picture* Insert_After(Frame_Beam_Loads* r, Load_Picture* place, int kind,
                           const Load_Picture* model) {
    Load_Picture* p = Add_Load_Picture(r, kind);
    p->direction = model->direction;
    // The new picture arrives at the end of the list. With no place given, or when the place was
    // the last picture, it already stands right; otherwise place has a successor, so place->next
    // can be used without a test.
    if (place && place->next != p) {
        // Unlinked from the end, linked in behind the place.
        p->prev->next = nullptr;
        p->prev = place;
        p->next = place->next;
        place->next->prev = p;
        place->next = p;
    }
    return p;
}

Load_Picture* Add_Like(Frame_Beam_Loads* r, int kind, const Load_Picture* model) {
    return Insert_After(r, nullptr, kind, model);
}

// Mode names the position that is derived from the other two and the beam length: 1 for a, 2 for
// l, 3 for e. Callers pass 0 for a position the mode leaves open.
void Set(Load_Picture* p, int mode, double a, double l, double e, double qa, double qe) {
    p->mode = mode, p->a = a, p->l = l, p->e = e, p->qa = qa, p->qe = qe;
}

// A partial load (kinds 5 to 8) cut at L1 of the whole length L; answers the picture that
// follows the old one's place (it may have gone to the second record).
void Split_Partial(Frame_Beam_Loads* first, Frame_Beam_Loads* second, Load_Picture* p,
                   double L1, double L2) {
    // The values are copied first because p is rewritten or removed below. Here a, l and e still
    // refer to the uncut beam.
    const double a = p->a, l = p->l, e = p->e, qa = p->qa, qe = p->qe;
    if (l <= 0) return;
    // The load ends before the cut and stays on the first part; a and l hold, and e must follow
    // from the shorter length.
    if (L1 >= a + l) {
        p->mode = 3;
        return;
    }
    // The load begins at or behind the cut and goes over whole, its start measured from the new
    // beam: a = 5 with L1 = 4 becomes 1.
    if (L1 <= a) {
        Set(Add_Like(second, p->kind, p), 3, a - L1, l, 0, qa, qe);
        Remove_Load_Picture(first, p);
        return;
    }
    // The cut runs through the load. The second piece starts at 0 and keeps e, the first keeps a
    // and ends at 0 from the cut, and both derive their length. Kind 5 needs no more, its ordinate
    // being constant.
    Load_Picture* n = Add_Like(second, p->kind, p);
    Set(n, 2, 0, 0, e, qa, qe);
    p->mode = 2, p->e = 0;
    switch (p->kind) {
    // Rising from zero: with a = 1, l = 4, qe = 8 and L1 = 3 the ordinate at the cut is 2 * 8 / 4
    // = 4. The first piece stays a triangle up to 4, the second becomes a trapezoid from 4 to 8.
    case 6: {
        const double v = (L1 - a) * qe / l;
        n->kind = 8, n->qa = v;
        p->qe = v;
        break;
    }
    // Falling to zero, the mirror case: L2 - e is the loaded length behind the cut, so the first
    // piece becomes the trapezoid and the second stays a triangle.
    case 7: {
        const double v = (L2 - e) * qa / l;
        p->kind = 8, p->qe = v;
        n->qa = v;
        break;
    }
    case 8: {
        // Linear interpolation between both ends: a = 1, l = 4, e = 3, L1 = 3, L2 = 5, qa = 2, qe
        // = 10 give 1 + 5 = 6 at the cut.
        const double v = (L2 - e) * qa / l + (L1 - a) * qe / l;
        n->qa = v;
        p->qe = v;
        break;
    }
    default:
        break;
    }
}

} // namespace

void Reverse_Frame_Beam_Loads(Frame_Beam_Loads* r) {
    if (!r) return;
    const double L = Length_Of(r);
    // The temperatures of the two faces change places, since the beam's sides do.
    std::swap(r->to, r->tu);
    for (Load_Picture* p = r->pictures; p; p = p->next) {
        // The old kind is held in k, so that the change from 2 to 3 further down is not turned
        // back by the test that follows it.
        const int k = p->kind;
        const bool w = p->direction == Load_W;
        // The single ordinate into the other field, so that the shape survives the new kind.
        if (k == 1 || k == 5 || k == 3 || k == 7) p->qe = p->qa;
        if (k == 2 || k == 6) p->qa = p->qe;
        if (k >= 1 && k <= 8) {
            std::swap(p->qa, p->qe);
            if (w) p->qa = -p->qa, p->qe = -p->qe;
        } else if ((k == 9 || k == 10) && w) {
            p->qa = -p->qa, p->qe = -p->qe;
        } else if ((k == 11 || k == 12) && w) {
            p->qa = -p->qa;
        } else if (k == 13) {
            // The Z-dependent load acts along the local axis, which turned round.
            p->qa = -p->qa, p->qe = -p->qe;
        }
        // Rising and falling triangles change into each other. A kind 3 with qa = 5 in direction
        // Load_W has by now -5 in both ordinates and becomes kind 2, which reads qe.
        if (k == 2 || k == 6) p->kind = k + 1;
        if (k == 3 || k == 7) p->kind = k - 1;
        if (k >= 5 && k <= 12) {
            // Distances from the two ends are exchanged, and the derived one moves with them: a =
            // 1, l = 4, e = 3 in mode 3 becomes a = 3, l = 4, e = 1 in mode 1.
            std::swap(p->a, p->e);
            if (p->mode == 1)
                p->mode = 3;
            else if (p->mode == 3)
                p->mode = 1;
        }
        Normalize_Load_Picture(p, L);
    }
    Calc_Load_Segments(r, L);
}

void Reverse_Beam_Loads(Model_Line* beam) {
    if (!beam) return;
    for (Frame_Beam_Loads* r : Records_Of(beam))
        Reverse_Frame_Beam_Loads(r);
    Model_Tree_Changed();
}

void Move_Beam_Loads_To_Beam(Model_Line* old_beam, Model_Line* new_beam, int reverse) {
    if (!old_beam || !new_beam || old_beam == new_beam) return;
    for (Frame_Beam_Loads* r : Records_Of(old_beam)) {
        // The key is changed first, so that the length used for reversing and for the segments is
        // the new beam's.
        Set_Frame_Beam_Loads_Key(r, r->loadcase, new_beam);
        if (reverse)
            Reverse_Frame_Beam_Loads(r);
        else
            Calc_Load_Segments(r, Length_Of(r));
        // One record per beam and load case: the new beam's own record takes the loads in.
        if (Frame_Beam_Loads* t = Existing(r->loadcase, new_beam, r)) {
            // Merging comes after the reversal, so the pictures taken over already run in the new
            // beam's direction.
            Add_Scaled_Load_Pictures(r, t, 1.0);
            Add_Scaled_Special_Loads(r, t, 1.0);
            Calc_Load_Segments(t, Length_Of(t));
            Free_Frame_Beam_Loads(r);
        }
    }
    Model_Tree_Changed();
}

void Split_Beam_Loads(Model_Line* first, Model_Line* second) {
    if (!first || !second) return;
    const double L1 = Get_Line_Length(first), L2 = Get_Line_Length(second);
    if (!(L1 > 0) || !(L2 > 0)) return;
    // The old beam's length is the sum of the parts, so both must already have their final
    // geometry. With L1 = 2 and L2 = 6, h is 0.25 and g is 0.75, the weights of the end and start
    // ordinates at the cut.
    const double L = L1 + L2, g = L2 / L, h = L1 / L;
    for (Frame_Beam_Loads* r : Records_Of(first)) {
        Frame_Beam_Loads* n = New_Frame_Beam_Loads();
        Set_Frame_Beam_Loads_Key(n, r->loadcase, second);
        Copy_Special_Loads(r, n);
        for (Load_Picture* p = r->pictures; p;) {
            Load_Picture* next = p->next;
            const double qa = p->qa, qe = p->qe, a = p->a, l = p->l, e = p->e;
            switch (p->kind) {
            case 1:
            case 12: // the tangential load lies along the whole beam, as the constant one
                Add_Like(n, p->kind, p)->qa = qa;
                break;
            // With those lengths and qe = 8 the cut ordinate is 2: the first part keeps a triangle
            // up to 2, the second gets a trapezoid from 2 to 8.
            case 2: {
                const double v = qe * h;
                Set(Add_Like(n, 4, p), 3, 0, 0, 0, v, qe);
                p->qe = v;
                break;
            }
            // Falling from qa = 8, the ordinate at the cut is 6: a trapezoid from 8 to 6, then a
            // triangle from 6.
            case 3: {
                const double v = qa * g;
                Set(Add_Like(n, 3, p), 3, 0, 0, 0, v, 0);
                p->kind = 4, p->qe = v;
                break;
            }
            case 4: {
                const double v = g * qa + h * qe;
                Set(Add_Like(n, 4, p), 3, 0, 0, 0, v, qe);
                p->qe = v;
                break;
            }
            case 5: case 6: case 7: case 8:
                Split_Partial(r, n, p, L1, L2);
                break;
            case 9: {
                // Two triangles in its place, cut further on in this pass.
                Load_Picture* at = p;
                if (a > 0) at = Insert_After(r, at, 6, p), Set(at, 3, 0, a, L - a, 0, qa);
                if (e > 0) at = Insert_After(r, at, 7, p), Set(at, 3, a, L - a, 0, qa, 0);
                // The successor is read again after the insertion, since the one saved before
                // would skip the new triangles and leave them uncut. This must also precede the
                // removal of p.
                next = p->next;
                Remove_Load_Picture(r, p);
                break;
            }
            // Divided into rise, constant middle and fall, each left out when its length is zero.
            // L = 10, a = 2, l = 5, e = 3 give pieces starting at 0, 2 and 7, which the loop then
            // cuts as kinds 6, 5 and 7.
            case 10: {
                Load_Picture* at = p;
                if (a > 0) at = Insert_After(r, at, 6, p), Set(at, 3, 0, a, L - a, 0, qa);
                if (l > 0) at = Insert_After(r, at, 5, p), Set(at, 3, a, l, L - a - l, qa, qa);
                if (e > 0) at = Insert_After(r, at, 7, p), Set(at, 3, L - e, e, 0, qa, 0);
                next = p->next;
                Remove_Load_Picture(r, p);
                break;
            }
            case 11:
                // Only the position a counts here; a load exactly at the cut stays at the end of
                // the first part.
                if (L1 < a) {
                    Set(Add_Like(n, 11, p), 3, a - L1, 0, 0, qa, qe);
                    Remove_Load_Picture(r, p);
                } else {
                    p->mode = 3;
                }
                break;
            case 13:
                // Copied with its values unchanged, because they depend on Z and not on the place
                // along the beam.
                Set(Add_Like(n, 13, p), p->mode, a, l, e, qa, qe);
                break;
            default:
                break;
            }
            p = next;
        }
        Calc_Load_Segments(r, L1);
        Calc_Load_Segments(n, L2);
        // A second part that received nothing keeps no record.
        if (!n->pictures && !n->self_weight && !n->temperature) Free_Frame_Beam_Loads(n);
    }
    Model_Tree_Changed();
}

void Copy_Selected_Beam_Loads(int, int target, int move, double factor) {
    // The selection is gathered first, since the loop deselects and frees records.
    std::vector<Frame_Beam_Loads*> groups;
    for (void* o = First_Selected_Of_Kind(Beam_Load_Group_Pick_Kind()); o;
         o = Next_Selected_Of_Kind(Beam_Load_Group_Pick_Kind()))
        groups.push_back(static_cast<Frame_Beam_Loads*>(o));
    for (Frame_Beam_Loads* s : groups) {
        if (!s->beam || s->loadcase == target) continue;
        Frame_Beam_Loads* t = Get_Frame_Beam_Loads(target, s->beam);
        if (!t) continue;
        Add_Scaled_Load_Pictures(s, t, factor);
        if (move) {
            // Moving takes away only the pictures when the record still carries special loads;
            // otherwise the whole record goes.
            if (Has_Beam_Special_Loads(s)) {
                Deselect_Beam_Loads_Of(s, 0);
                while (s->pictures)
                    Remove_Load_Picture(s, s->pictures);
            } else {
                Free_Frame_Beam_Loads(s);
            }
        }
        Calc_Load_Segments(t, Length_Of(t));
    }
    // Gathered only after the first loop, which may have freed records. One selected under both
    // kinds loses its pictures above and, when moved, is freed below once no active pictures
    // remain.
    std::vector<Frame_Beam_Loads*> specials;
    for (void* o = First_Selected_Of_Kind(Beam_Special_Loads_Pick_Kind()); o;
         o = Next_Selected_Of_Kind(Beam_Special_Loads_Pick_Kind()))
        specials.push_back(static_cast<Frame_Beam_Loads*>(o));
    for (Frame_Beam_Loads* s : specials) {
        if (!s->beam || s->loadcase == target) continue;
        Frame_Beam_Loads* t = Get_Frame_Beam_Loads(target, s->beam);
        if (!t) continue;
        Add_Scaled_Special_Loads(s, t, factor);
        if (!move) continue;
        if (Has_Active_Load_Pictures(s)) {
            Deselect_Beam_Loads_Of(s, 1);
            s->self_weight = s->temperature = 0;
            s->density = s->to = s->tu = 0;
        } else {
            Free_Frame_Beam_Loads(s);
        }
    }
    // The items' labels and the records of the current load case changed.
    Model_Tree_Changed();
}

int Count_Beam_Load_Records_Of_Beam(const Model_Line* beam) {
    int n = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        n += r->beam == beam;
    return n;
}

int Count_Beam_Load_Records_Of_Loadcase(int loadcase) {
    int n = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        n += r->loadcase == loadcase;
    return n;
}

int Beam_Has_Loads(const Model_Line* beam) {
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (r->beam == beam) return 1;
    return 0;
}

void Delete_Beam_Loads_Of_Beam(Model_Line* beam) {
    for (Frame_Beam_Loads* r : Records_Of(beam))
        Free_Frame_Beam_Loads(r);
    Model_Tree_Changed();
}

void Drop_Beam_Loads_Of_Missing_Loadcases(void) {
    for (Frame_Beam_Loads *r = First_Frame_Beam_Loads(), *next; r; r = next) {
        // Read before r may be freed.
        next = r->next;
        if (Einw_Number_Of_Id(1, r->loadcase) == 0) Free_Frame_Beam_Loads(r);
    }
}

int Edit_Beam_Load_Object(Model_Line* beam, int kind) {
    if (!beam || (kind != 1 && kind != 2)) return 0;
    // The undo state is saved before a record is made, so that undoing also removes a new one. A
    // cancel frees just the record made here and discards the saved state.
    Save_Current_Data_to_Undo(kind == 1 ? "Eigengewicht und Temperaturlasten bearbeiten"
                                        : "Linienlast bearbeiten");
    const int loadcase = Chooser().load_image_key;
    Frame_Beam_Loads* r = Existing(loadcase, beam, nullptr);
    const bool made = r == nullptr;
    if (made) {
        r = New_Frame_Beam_Loads();
        Set_Frame_Beam_Loads_Key(r, loadcase, beam);
    }
    const int confirmed = kind == 1 ? Edit_Self_Weight_And_Temperature(r) : Edit_Load_Pictures(r);
    if (!confirmed) {
        if (made) Free_Frame_Beam_Loads(r);
        Discard_Undo_State();
        return 0;
    }
    if (kind == 1) {
        Model_Tree_Changed();
        return confirmed;
    }
    Purge_Frame_Beam_Loads(r);
    Calc_Load_Scale_Factors();
    Model_Tree_Changed();
    return 0;
}
