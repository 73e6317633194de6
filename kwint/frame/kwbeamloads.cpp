/*
 * Keeps the beam loads as a chain of records indexed by load case and beam, each with a list of
 * load pictures plus self weight and temperature. A picture holds the entered distances and
 * ordinates; Calc_Load_Segments turns them into segments for a given beam length. It has to run
 * again after a picture or the length changes, because Purge_Frame_Beam_Loads and
 * Has_Active_Load_Pictures judge a picture by its segments. Init_Frame_Beam_Loads comes first,
 * since selecting needs the pick kinds it registers. The model file stores pictures without
 * segments, and the reader calculates them anew.
 */
#include "kwint/frame/kwbeamloads.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "kwint/app/kwchain.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwcarry.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/frame/kwbeamloadpick.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlloadview.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/ui.h"

namespace {

// The records with their (load case, beam) index.
Keyed_Record_Chain<Frame_Beam_Loads, &Frame_Beam_Loads::loadcase> records;

// These count records whose group or special link is set, not single pictures. Every path that
// sets or clears such a link has to keep them in step.
int selected_groups = 0;
int selected_specials = 0;
int group_kind = 0;
int special_kind = 0;


// Clears the list head as well, so the picture stays valid and can take new segments straight
// away.
void Free_Segments(Load_Picture* p) {
    for (Load_Segment* s = p->segments; s;) {
        Load_Segment* next = s->next;
        delete[] s->stations;
        delete s;
        s = next;
    }
    p->segments = nullptr;
}

// The start distance is measured from the beam's start, the end distance back from the beam's end.
// With L = 10, distances 2 and 3 load the stretch from 2 to 7.
Load_Segment* Piece(Load_Picture* p, int kind, double sd, double so, double ed, double eo) {
    Load_Segment* s = Add_Load_Segment(p);
    s->piece_kind = kind;
    s->start_distance = sd, s->start_ordinate = so;
    s->end_distance = ed, s->end_ordinate = eo;
    return s;
}

// The piece of a Z-dependent load on the beam (none when the beam lies outside z1 .. z2).
void Z_Dependent_Piece(Frame_Beam_Loads* r, Load_Picture* p, double L) {
    // For this kind a and e are Z levels, not distances along the beam. The caller has excluded z1
    // == z2, which would divide by zero in the slope below.
    double z1 = p->a, z2 = p->e, q1 = p->qa, q2 = p->qe;
    // Only the local copies are swapped; the picture keeps its levels in the order entered.
    if (z1 > z2) std::swap(z1, z2), std::swap(q1, q2);
    double X, Y, zs = 0, ze = 0;
    if (r->beam) {
        Get_Point_On_Line(r->beam, 0, &X, &Y, &zs);
        Get_Point_On_Line(r->beam, L, &X, &Y, &ze);
    }
    // From here the beam is treated by its lower and higher end, whichever way it runs; start_high
    // puts the result back into beam direction at the end.
    const bool start_high = zs > ze;
    const double zlo = start_high ? ze : zs, zhi = start_high ? zs : ze;
    // This exit also protects the divisions below: a horizontal beam that passes it lies strictly
    // between z1 and z2, so neither clipping branch is taken and zhi - zlo = 0 is never a divisor.
    if (zhi <= z1 || zlo >= z2) return;
    // The load is the straight line q = c + s * z. Example: q 0 at z1 = 0 and 8 at z2 = 4, beam
    // from z 2 to 6 with L = 5. Then s = 2, c = 0 and bottom = 4; the top is clipped to 8 with dt
    // = 5 * (6 - 4) / 4 = 2.5, so the upper half of the beam stays unloaded.
    const double s = (q2 - q1) / (z2 - z1), c = q1 - z1 * s;
    double top = c + zhi * s, dt = 0;
    if (zhi > z2) top = q2, dt = L * (zhi - z2) / (zhi - zlo);
    double bottom = c + zlo * s, db = 0;
    if (zlo < z1) bottom = q1, db = L * (z1 - zlo) / (zhi - zlo);
    if (std::fabs(top) < 0.001 && std::fabs(bottom) < 0.001) return;
    const int kind = p->mode == 2 ? 2 : 0;
    if (!start_high)
        Piece(p, kind, db, bottom, dt, top);
    else
        Piece(p, kind, dt, top, db, bottom);
    p->direction = 3;
}

// The counter drops only if Deselect_Object reports success, and never below zero. The pick object
// goes too, so this suits records losing their group; Deselect_Beam_Loads_Of only ends the
// selection.
void Deselect_Group(Frame_Beam_Loads* r) {
    if (r->group_selection && Deselect_Object(r->group_selection) && selected_groups > 0)
        --selected_groups;
    r->group_selection = nullptr;
    Remove_Pick_Object(r->group_pick);
    r->group_pick = nullptr;
}

void Deselect_Special(Frame_Beam_Loads* r) {
    if (r->special_selection && Deselect_Object(r->special_selection) && selected_specials > 0)
        --selected_specials;
    r->special_selection = nullptr;
    Remove_Pick_Object(r->special_pick);
    r->special_pick = nullptr;
}

// Ends because Remove_Load_Picture moves the list head on with each call.
void Remove_All_Pictures(Frame_Beam_Loads* r) {
    while (r->pictures)
        Remove_Load_Picture(r, r->pictures);
}


// The lines of the section: a record line begins in the first column, a picture line with a
// blank; an empty line, the next section's keyword or the end of the file ends the section.
enum Line_Sort { Line_End, Line_Record, Line_Picture };
Line_Sort Next_Line(FILE* file, std::string& text) {
    if (!qrn::Read_Whole_Line(file, text)) return Line_End;
    // Has to come before the test of the first character: a line of blanks alone would otherwise
    // pass for a picture line, and text[0] relies on a non-empty line.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return Line_End;
    if (Is_Model_Section_Line(text.c_str())) return Line_End;
    return text[0] == ' ' || text[0] == '\t' ? Line_Picture : Line_Record;
}

} // namespace

// ---- The list ----

void Init_Frame_Beam_Loads(void) {
    // A second call must not get through, as it would reset the chain and register the pick kinds
    // again.
    static bool done = false;
    if (done) return;
    done = true;
    Init_Line_Load_Symbol_Colours();
    Init_Area_Load_Symbol_Colours();
    records = {};
    selected_groups = selected_specials = 0;
    // The offsets tell the pick registry where in a record its pick object and selection link lie.
    // Select_Beam_Loads relies on this when it reads the link after Select_Object.
    group_kind = Register_Pick_Object_Kind(Pick_Beam_Load_Group, offsetof(Frame_Beam_Loads, group_pick),
                                           offsetof(Frame_Beam_Loads, group_selection));
    special_kind =
        Register_Pick_Object_Kind(Pick_Beam_Special_Loads, offsetof(Frame_Beam_Loads, special_pick),
                                  offsetof(Frame_Beam_Loads, special_selection));
}

int Beam_Load_Group_Pick_Kind(void) {
    return group_kind;
}
int Beam_Special_Loads_Pick_Kind(void) {
    return special_kind;
}
int Count_Selected_Beam_Load_Groups(void) {
    return selected_groups;
}
int Count_Selected_Beam_Special_Loads(void) {
    return selected_specials;
}

Frame_Beam_Loads* First_Frame_Beam_Loads(void) {
    return records.head;
}
int Count_Frame_Beam_Loads(void) {
    return records.count;
}

// The record takes the load case current in the chooser but no beam; Set_Frame_Beam_Loads_Key
// gives it its full key.
Frame_Beam_Loads* New_Frame_Beam_Loads(void) {
    Frame_Beam_Loads* r = new Frame_Beam_Loads;
    r->loadcase = Chooser().load_image_key;
    return records.Append(r);
}

void Set_Frame_Beam_Loads_Key(Frame_Beam_Loads* r, int loadcase, Model_Line* beam) {
    if (r) records.Set_Key(r, loadcase, beam);
}

// A lookup that finds nothing appends a new record, so asking for a beam without loads leaves an
// empty one behind until it is purged.
Frame_Beam_Loads* Get_Frame_Beam_Loads(int loadcase, Model_Line* beam) {
    return records.Find_Or_Create(loadcase, beam, [] { return records.Append(new Frame_Beam_Loads); });
}

// Selection, pick objects and tree items are released while the record still exists, then its
// pictures, its place in the chain and the record itself. Callers walking the chain must fetch the
// next record beforehand.
void Free_Frame_Beam_Loads(Frame_Beam_Loads* r) {
    if (!r) return;
    Deselect_Group(r);
    Deselect_Special(r);
    for (TreeViewItem** item : {&r->picture_item, &r->temperature_item, &r->self_weight_item})
        if (*item) Remove_Model_Tree_Item(*item), *item = nullptr;
    Remove_All_Pictures(r);
    records.Unlink(r);
    delete r;
}

void Free_All_Frame_Beam_Loads(void) {
    // The index is emptied first; the records then go one by one from the head, which each call
    // moves on.
    records.Clear_Index();
    while (records.head)
        Free_Frame_Beam_Loads(records.head);
    selected_groups = selected_specials = 0;
}

Load_Picture* Add_Load_Picture(Frame_Beam_Loads* r, int kind) {
    if (!r) return nullptr;
    Load_Picture* p = new Load_Picture;
    p->kind = kind;
    // Mode names the value that is derived from the others: 1 the start distance a, 2 the length
    // l, 3 the end distance e. A new distance-based picture thus derives e.
    p->mode = kind == 13 ? 1 : 3;
    Load_Picture* last = r->pictures;
    while (last && last->next)
        last = last->next;
    p->prev = last;
    (last ? last->next : r->pictures) = p;
    // The count is written to the model file, where the reader checks the picture lines against
    // it.
    ++r->picture_count;
    return p;
}

Load_Picture* Remove_Load_Picture(Frame_Beam_Loads* r, Load_Picture* p) {
    if (!r || !p) return nullptr;
    // The neighbour to show next is chosen before the delete: the following picture, else the
    // preceding one, null when the list becomes empty.
    Load_Picture* answer = p->next ? p->next : p->prev;
    (p->prev ? p->prev->next : r->pictures) = p->next;
    if (p->next) p->next->prev = p->prev;
    --r->picture_count;
    Free_Segments(p);
    delete p;
    return answer;
}

Load_Segment* Add_Load_Segment(Load_Picture* p) {
    Load_Segment* s = new Load_Segment;
    // Walking the links instead of the segments lets an empty list and the end of a filled one be
    // handled alike.
    Load_Segment** end = &p->segments;
    while (*end)
        end = &(*end)->next;
    *end = s;
    return s;
}

void Calc_Load_Segments(Frame_Beam_Loads* r, double L) {
    if (!r) return;
    for (Load_Picture* p = r->pictures; p; p = p->next) {
        Free_Segments(p);
        p->range_flag = 0;
        const int k = p->kind;
        if ((k >= 5 && k <= 8) || k == 10) {
            // Example with L = 10, mode 1, l = 4, e = 1: a becomes 5. If l + e exceeds L, a stops
            // at 0 and the next step shortens l to what is left.
            if (p->mode == 1) p->a = std::max(0.0, L - p->l - p->e);
            if (p->mode == 3) p->e = std::max(0.0, L - p->l - p->a);
            p->l = L - p->a - p->e;
            // Nothing remains to be loaded: the flag is set and the picture gets no segments.
            if (p->l <= 0) p->range_flag = 1;
        } else if (k == 9 || k == 11) {
            if (p->mode == 1) {
                // The load point has one position, so a and e must add up to L. A distance longer
                // than the beam is pulled back to the beam's end.
                p->a = L - p->e;
                if (p->a < 0) p->a = 0, p->e = L;
            }
            if (p->mode == 3) {
                p->e = L - p->a;
                if (p->e < 0) p->e = 0, p->a = L;
            }
        } else if (k != 13) {
            // These kinds cover the whole beam, so the distances follow its length whatever was
            // stored. Kind 13 is left out because its a and e are Z levels.
            p->a = p->e = 0, p->l = L;
        }
        if (p->range_flag) continue;
        const double a = p->a, e = p->e, qa = p->qa, qe = p->qe;
        switch (k) {
        case 1: case 5: case 12:
            if (qa != 0) {
                Piece(p, k == 12 ? 2 : 0, a, qa, e, qa);
                if (k == 12) p->direction = 3;
            }
            break;
        case 2: case 6:
            if (qe != 0) Piece(p, 0, a, 0, e, qe);
            break;
        case 3: case 7:
            if (qa != 0) Piece(p, 0, a, qa, e, 0);
            break;
        case 4: case 8:
            if (qa != 0 || qe != 0) Piece(p, 0, a, qa, e, qe);
            break;
        case 9:
            if (qa != 0) {
                // A triangle with its peak at a: with L = 10 and a = 3, e is 7, and the rising
                // piece runs from 0 to 3, the falling one from 3 to 10. A peak at a beam end drops
                // the piece of zero length.
                if (a > 0) Piece(p, 0, 0, 0, e, qa);
                if (e > 0) Piece(p, 0, a, qa, 0, 0);
            }
            break;
        case 10:
            if (qa != 0) {
                // A trapezoid rising over a, constant over l and falling over e. The end distance
                // L - a makes the first piece stop at a.
                if (a > 0) Piece(p, 0, 0, 0, L - a, qa);
                if (p->l > 0) Piece(p, 0, a, qa, e, qa);
                if (e > 0) Piece(p, 0, L - e, qa, 0, 0);
            }
            break;
        case 11:
            if (qa != 0 || qe != 0) Piece(p, 1, a, qa, e, qe);
            break;
        case 13:
            if ((qa != 0 || qe != 0) && p->a != p->e) Z_Dependent_Piece(r, p, L);
            break;
        default:
            break;
        }
    }
}

void Normalize_Load_Picture(Load_Picture* p, double L) {
    if (!p) return;
    const int k = p->kind;
    if (k == 13) {
        // Both ordinates are kept to one sign, that of qa: 5 and -3 become 5 and 3.
        if ((p->qa > 0 && p->qe < 0) || (p->qa < 0 && p->qe > 0)) p->qe = -p->qe;
        return;
    }
    p->a = std::fabs(p->a), p->l = std::fabs(p->l), p->e = std::fabs(p->e);
    if ((k >= 5 && k <= 8) || k == 10) {
        if (p->mode == 1)
            p->a = std::max(0.0, L - p->l - p->e);
        else if (p->mode == 2)
            p->l = std::max(0.0, L - p->a - p->e);
        else
            p->e = std::max(0.0, L - p->a - p->l);
        // Here an excess is flagged, not shortened: L = 10, a = 7, l = 5 in mode 3 gives e = 0 and
        // a sum of 12. Calc_Load_Segments clears the flag and would cut l to 3.
        p->range_flag = p->a + p->l + p->e > L;
    } else if (k == 9 || k == 11) {
        if (p->mode == 1)
            p->a = std::max(0.0, L - p->e);
        else
            p->e = std::max(0.0, L - p->a);
        p->range_flag = p->a + p->e > L;
    }
}

int Has_Beam_Special_Loads(const Frame_Beam_Loads* r) {
    if (!r) return 0;
    // A set flag alone is not a load: self weight needs a positive density, temperature a value
    // other than zero on at least one side.
    return (r->self_weight && r->density > 0) || (r->temperature && (r->to != 0 || r->tu != 0));
}

int Has_Active_Load_Pictures(const Frame_Beam_Loads* r) {
    if (!r) return 0;
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        if (p->segments) return 1;
    return 0;
}

// Only the ordinates are scaled. The copies have no segments until Calc_Load_Segments runs on t,
// and s and t must be different records because the loop walks one list while extending the other.
void Add_Scaled_Load_Pictures(const Frame_Beam_Loads* s, Frame_Beam_Loads* t, double f) {
    if (!s || !t) return;
    for (const Load_Picture* p = s->pictures; p; p = p->next) {
        Load_Picture* c = Add_Load_Picture(t, p->kind);
        c->direction = p->direction, c->mode = p->mode;
        c->a = p->a, c->l = p->l, c->e = p->e;
        c->qa = p->qa * f, c->qe = p->qe * f;
    }
}

void Add_Scaled_Special_Loads(const Frame_Beam_Loads* s, Frame_Beam_Loads* t, double f) {
    if (!s || !t) return;
    // An old density counts only if t's self weight is switched on. With s at 20 and f = 1.5, a t
    // at 10 gets 40, a switched-off t gets 30.
    if (s->self_weight) t->density = f * s->density + (t->self_weight ? t->density : 0);
    if (s->temperature) {
        if (t->temperature) {
            t->to += f * s->to, t->tu += f * s->tu;
        } else {
            // Height and expansion coefficient come from s only when t had no temperature load;
            // otherwise t keeps its own and just the temperatures add up.
            t->to = f * s->to, t->tu = f * s->tu;
            t->height_source = s->height_source, t->height = s->height;
            t->expansion_source = s->expansion_source, t->alpha_t = s->alpha_t;
        }
    }
    // The flags are merged last, since the branches above need t's state from before the addition.
    t->self_weight = t->self_weight || s->self_weight;
    t->temperature = t->temperature || s->temperature;
}

void Copy_Load_Pictures(const Frame_Beam_Loads* s, Frame_Beam_Loads* t) {
    if (!t) return;
    if (!s) {
        // Without a source the whole target record is freed, special loads included, so the
        // caller's pointer to t is no longer valid.
        Free_Frame_Beam_Loads(t);
        return;
    }
    Remove_All_Pictures(t);
    Add_Scaled_Load_Pictures(s, t, 1.0);
    if (t->beam) Calc_Load_Segments(t, Get_Line_Length(t->beam));
}

// Given a record, handles that one alone, otherwise the whole chain. Pictures whose segments were
// never calculated count as empty and are removed, so calculate before purging.
void Purge_Frame_Beam_Loads(Frame_Beam_Loads* record) {
    for (Frame_Beam_Loads* r = record ? record : records.head; r;) {
        Frame_Beam_Loads* next = record ? nullptr : r->next;
        for (Load_Picture* p = r->pictures; p;) {
            Load_Picture* after = p->next;
            if (!p->segments) Remove_Load_Picture(r, p);
            p = after;
        }
        if (!r->pictures && !Has_Beam_Special_Loads(r)) Free_Frame_Beam_Loads(r);
        r = next;
    }
}

void Select_Beam_Loads(Frame_Beam_Loads* r, int special) {
    if (!r) return;
    Selection_Entry*& link = special ? r->special_selection : r->group_selection;
    if (link) return;
    Select_Object(special ? special_kind : group_kind, r);
    // The link is a reference into the record, so it shows here whether the selection took effect;
    // only then is it counted.
    if (link) ++(special ? selected_specials : selected_groups);
}

void Copy_Special_Loads(const Frame_Beam_Loads* s, Frame_Beam_Loads* t) {
    if (!t) return;
    if (!s) {
        Free_Frame_Beam_Loads(t);
        return;
    }
    t->self_weight = s->self_weight, t->temperature = s->temperature;
    t->height_source = s->height_source, t->expansion_source = s->expansion_source;
    t->density = s->density, t->to = s->to, t->tu = s->tu;
    t->height = s->height, t->alpha_t = s->alpha_t;
}

void Deselect_Beam_Loads_Of(Frame_Beam_Loads* r, int special) {
    if (!r) return;
    Selection_Entry*& link = special ? r->special_selection : r->group_selection;
    int& count = special ? selected_specials : selected_groups;
    if (link && Deselect_Object(link) && count > 0) --count;
    link = nullptr;
}

void Delete_Selected_Beam_Loads(int redraw) {
    // The search restarts at the first selected object each time because the record may be freed
    // in the loop. Deselecting first is what lets the loop end.
    while (Frame_Beam_Loads* r =
               static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(group_kind))) {
        Deselect_Group(r);
        Remove_All_Pictures(r);
        // A record that still carries special loads stays and loses only its pictures; the second
        // loop does the reverse.
        if (!Has_Beam_Special_Loads(r)) Free_Frame_Beam_Loads(r);
    }
    while (Frame_Beam_Loads* r =
               static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(special_kind))) {
        Deselect_Special(r);
        r->self_weight = r->temperature = 0;
        if (!r->pictures) Free_Frame_Beam_Loads(r);
    }
    if (redraw) {
        Update_Menu_Status();
        Redraw_View();
    }
}

void* First_Selected_Of_Kind(int kind) {
    int k = 0;
    for (void* o = First_Selected_Any(&k); o; o = Next_Selected_Any(&k))
        if (k == kind) return o;
    return nullptr;
}

// Continues from the position left by the last First or Next call. No position is passed in, so
// two such walks cannot be nested.
void* Next_Selected_Of_Kind(int kind) {
    int k = 0;
    for (void* o = Next_Selected_Any(&k); o; o = Next_Selected_Any(&k))
        if (k == kind) return o;
    return nullptr;
}

// ---- The model file ----

int Write_DUMA_BeamLoads(FILE* file) {
    if (!file) return 0;
    // A record whose beam is gone has nothing to load: it is not kept.
    int n = 0;
    // The count has to use the same beam test as the loop that writes, as the reader takes no more
    // records than announced.
    for (const Frame_Beam_Loads* r = records.head; r; r = r->next)
        n += r->beam != nullptr;
    int ok = std::fprintf(file, "\nDUMABEAM_LOADS %d\n%d\n", 1, n) > 0;
    for (const Frame_Beam_Loads* r = records.head; r; r = r->next) {
        if (!r->beam) continue;
        ok &= std::fprintf(file, "%d %d %d %d %d %d %d %f %f %f %f %f\n", Get_Line_Number(r->beam),
                           r->loadcase, r->picture_count, r->self_weight, r->temperature,
                           r->height_source, r->expansion_source, r->density, r->to, r->tu,
                           r->height, r->alpha_t) > 0;
        // The leading blank is part of the format: Next_Line tells picture lines from record lines
        // by it.
        for (const Load_Picture* p = r->pictures; p; p = p->next)
            ok &= std::fprintf(file, " %d %d %d %f %f %f %f %f\n", p->kind, p->direction, p->mode,
                               p->qa, p->qe, p->a, p->l, p->e) > 0;
    }
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_DUMA_BeamLoads(FILE* file) {
    if (!file) return 0;
    // Comes before beams are looked up by number and measured for their segments; the model's
    // lines must already be loaded.
    Update_All_Lines();
    int version = 0;
    if (!Find_Key_Line("DUMABEAM_LOADS", file, &version)) return 0;
    std::string text;
    int count = 0;
    if (Next_Line(file, text) != Line_Record || std::sscanf(text.c_str(), "%d", &count) != 1) {
        Report_Section_Read_Error("DUMABEAM_LOADS", 1);
        return 0;
    }
    int taken = 0, dropped = 0, damaged = 0;
    Line_Sort next = Next_Line(file, text);
    for (int k = 0; k < count && next == Line_Record; ++k) {
        int number = 0, loadcase = 0, pictures = 0, sw = 0, temp = 0, hs = 1, es = 1;
        double v[5];
        const bool whole = std::sscanf(text.c_str(), "%d%d%d%d%d%d%d%lf%lf%lf%lf%lf", &number,
                                       &loadcase, &pictures, &sw, &temp, &hs, &es, &v[0], &v[1],
                                       &v[2], &v[3], &v[4]) == 12;
        Model_Line* beam = whole ? Find_Line_By_Number(number) : nullptr;
        // Holds the one-based number of the first damaged record; later damage does not overwrite
        // it.
        if (!whole && !damaged) damaged = k + 1;
        if (whole && !beam) ++dropped;
        Frame_Beam_Loads* r = nullptr;
        if (beam) {
            r = New_Frame_Beam_Loads();
            Set_Frame_Beam_Loads_Key(r, loadcase, beam);
            r->self_weight = sw, r->temperature = temp;
            r->height_source = hs, r->expansion_source = es;
            r->density = v[0], r->to = v[1], r->tu = v[2], r->height = v[3], r->alpha_t = v[4];
            ++taken;
        }
        // The picture lines follow their record up to the next record line; a damaged line is
        // left out, and so are the lines of a damaged record.
        int read = 0;
        // Runs for damaged and dropped records too, so that their picture lines are passed over
        // and text holds the next record line when the outer loop goes on.
        while ((next = Next_Line(file, text)) == Line_Picture) {
            if (!whole || read >= pictures) {
                if (whole && !damaged) damaged = k + 1;
                continue;
            }
            ++read;
            int kind = 0, direction = 1, mode = 3;
            double q[5];
            if (std::sscanf(text.c_str(), "%d%d%d%lf%lf%lf%lf%lf", &kind, &direction, &mode, &q[0],
                            &q[1], &q[2], &q[3], &q[4]) != 8 ||
                kind < 1 || kind > 13) {
                if (!damaged) damaged = k + 1;
                continue;
            }
            // The beam is missing: the line was still checked for damage, but there is no record
            // to store it in.
            if (!r) continue;
            Load_Picture* p = Add_Load_Picture(r, kind);
            p->direction = direction, p->mode = mode;
            p->qa = q[0], p->qe = q[1], p->a = q[2], p->l = q[3], p->e = q[4];
        }
        if (whole && read < pictures && !damaged) damaged = k + 1;
        // Waits until the pictures are complete, since the segments are built from them and the
        // beam's present length.
        if (r) Calc_Load_Segments(r, Get_Line_Length(r->beam));
    }
    if (damaged) Report_Section_Read_Error("DUMABEAM_LOADS", damaged);
    if (dropped > 0) {
        char line[80];
        std::snprintf(line, sizeof line, "%d Stablast(en) ohne Stab", dropped);
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message(line);
        // The literal is split after \x81 because the following "be" would otherwise be read as
        // further hex digits of the escape.
        Fill_Message("werden nicht \x81" "bernommen!"); // übernommen
        Draw_Message();
    }
    return taken;
}
