/*
 * Writes the beam loads of a load case as text tables and as plot commands, and adds up their
 * forces. Self weights, temperatures, line loads and point loads follow in that order, each only
 * when its option is on and something qualifies. For the plot, the queue call prepares each
 * record's stations and queues a callback that later writes the record to the current print
 * picture; the extent call reads the same stations and needs them prepared. The only state kept
 * between calls is whether the explanation sketch is still due.
 */
#include "kwint/frame/kwbeamloadprint.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/editors/einwedit.h"

namespace {

// The explanation sketch is due with the next line-load table (re-armed by a print without file).
bool sketch_armed = true;

// Each of these strings ends with its own newline, so a format that inserts one must not add
// another.
const char* const Dark_Blue = "50 0 88 176\n";
const char* const Light_Blue = "50 215 234 255\n";
const char* const Black = "50 0 0 0\n";
const char* const Green = "50 0 119 0\n";
const char* const Orange = "50 252 146 67\n";
const char* const Yellow_Fill = "51 255 255 100\n";
const char* const White_Fill = "51 255 255 255\n";

bool Shell(void) {
    return Problem_Class() == Class_Rotationsschale;
}

const char* Beam_Word(void) {
    return Shell() ? "Pos." : "Stab";
}

// A direction other than 2 and 3 prints as G, just as the force sum below treats it as a plain
// vertical load.
char Type_Letter(int direction) {
    return direction == 2 ? 'S' : direction == 3 ? 'W' : 'G';
}

void Put(FILE* f, const char* text) {
    std::fputs(text, f);
}

void Number_Column(FILE* f, const Frame_Beam_Loads* r) {
    // The literal is split after \xCE because a hex escape takes in every hex digit that follows,
    // and b is one. A record without a beam prints 0.
    std::fprintf(f, " \xCE" "b%5d\xCE" "r ", r->beam ? Get_Line_Ext_Number(r->beam) : 0);
}

bool Of(const Frame_Beam_Loads* r, int loadcase) {
    return r->loadcase == loadcase;
}

// Shared by the table, the force sum and the plot symbol: a self weight switched on with density 0
// counts as none.
bool Prints_Self_Weight(const Frame_Beam_Loads* r) {
    return r->self_weight && r->density > 0;
}

// One value other than 0 is enough; with both at 0 there is no temperature load even when the flag
// is set.
bool Prints_Temperature(const Frame_Beam_Loads* r) {
    return r->temperature && (r->to != 0 || r->tu != 0);
}

// Kind 11 belongs to the point-load table, so a picture lands in one of the two tables at most. A
// picture without pieces appears in neither.
bool Line_Row(const Load_Picture* p) {
    return p->kind != 11 && p->segments;
}

bool Point_Row(const Load_Picture* p) {
    return p->kind == 11 && p->segments;
}

// Asked before a table is opened, so a load case without matching pictures gets no empty heading.
// The predicate is the one that later filters the rows, and the two must stay the same.
template <class Pred> bool Any_Picture(int loadcase, Pred pred) {
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase)) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next)
            if (pred(p)) return true;
    }
    return false;
}

template <class Pred> bool Any_Record(int loadcase, Pred pred) {
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (Of(r, loadcase) && pred(r)) return true;
    return false;
}

void Table_Start(FILE* f, const char* title, int number) {
    Put(f, "#SHOWTABLE\n 1 0 0\n");
    std::fprintf(f, " %s in Lastfall %d\n", title, number);
    Put(f, " 1 1 -1 -1 1\n 6.0\n");
}

void Print_Self_Weights(FILE* f, int loadcase, int number) {
    if (!Oli_Option(Oli_Frame_Self_Weight_Table) || !Any_Record(loadcase, Prints_Self_Weight)) return;
    Table_Start(f, "Eigengewichtslasten", number);
    std::fprintf(f, "  %s   Rohdichte\n   -       kN/m\xCE/3\xCEr\n", Beam_Word());
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase) || !Prints_Self_Weight(r)) continue;
        Number_Column(f, r);
        std::fprintf(f, "%9.3f\n", r->density);
    }
    Put(f, "#END_OF_TEXT\n");
}

void Print_Temperatures(FILE* f, int loadcase, int number) {
    if (!Oli_Option(Oli_Frame_Temperature_Table) || !Any_Record(loadcase, Prints_Temperature)) return;
    Table_Start(f, "Temperaturlasten", number);
    if (Shell())
        Put(f, "  Pos.     to      tu\n   -       \xF8K      \xF8K\n");
    else
        Put(f, "  Stab     to      tu      h        \xE0\xCE\\t\xCEr\n"
               "   -       \xF8K      \xF8K      m     10\xCE/-5\xCEr/K\n");
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase) || !Prints_Temperature(r)) continue;
        Number_Column(f, r);
        // The shell table has only the columns to and tu, so height and expansion are not looked
        // up for it.
        if (Shell()) {
            std::fprintf(f, "%8.2f%8.2f\n", r->to, r->tu);
            continue;
        }
        // h and alpha T as the calculation input takes them.
        double h = 0, alpha = 0;
        // The section gives the first values, and a source of 2 puts the record's own value over
        // them. The two are chosen separately, so h may come from the section and alpha from the
        // record.
        if (r->beam) Get_Frame_Temperature_Values(r->beam->section, &h, &alpha);
        if (r->height_source == 2) h = r->height;
        if (r->expansion_source == 2) alpha = r->alpha_t;
        std::fprintf(f, "%8.2f%8.2f%8.3f%8.3f\n", r->to, r->tu, h, alpha);
    }
    Put(f, "#END_OF_TEXT\n");
}

// The value columns of a line-load row by the picture's kind.
void Line_Values(FILE* f, const Load_Picture* p, double length) {
    // The columns run qa, qe, a, l, e, and a dash stands where the kind has no such value. A kind
    // not listed leaves the row with beam number and type alone.
    switch (p->kind) {
    case 1:
    case 3:
        std::fprintf(f, " %9.3f      -        -    %7.3f    -", p->qa, p->l);
        break;
    case 2:
        std::fprintf(f, "      -    %9.3f     -    %7.3f    -", p->qe, p->l);
        break;
    case 4:
        std::fprintf(f, " %9.3f %9.3f     -    %7.3f    -", p->qa, p->qe, p->l);
        break;
    case 5:
    case 7:
    case 10:
    case 12:
        std::fprintf(f, " %9.3f      -     %7.3f %7.3f %7.3f", p->qa, p->a, p->l, p->e);
        break;
    case 6:
        std::fprintf(f, "      -    %9.3f  %7.3f %7.3f %7.3f", p->qe, p->a, p->l, p->e);
        break;
    case 8:
        std::fprintf(f, " %9.3f %9.3f  %7.3f %7.3f %7.3f", p->qa, p->qe, p->a, p->l, p->e);
        break;
    case 9:
        std::fprintf(f, " %9.3f      -     %7.3f    -    %7.3f", p->qa, p->a, p->e);
        break;
    case 13: {
        // The loaded stretch comes from the first piece: on a 6 m beam with distances 1 and 2 it
        // prints as 3. The four values after it fill the z1, q1, z2, q2 columns of the shell
        // table. The piece is read without a null test because the row filter lets only pictures
        // with pieces through.
        const Load_Segment* s = p->segments;
        std::fprintf(f, " %9.3f %9.3f  %7.3f %7.3f %7.3f  ", s->start_ordinate, s->end_ordinate,
                     s->start_distance, length - s->start_distance - s->end_distance,
                     s->end_distance);
        std::fprintf(f, " %7.3f %9.3f %7.3f %9.3f", p->a, p->qa, p->e, p->qe);
        break;
    }
    default:
        break;
    }
}

void Print_Line_Loads(FILE* f, int loadcase, int number) {
    if (!Oli_Option(Oli_Frame_Line_Load_Table) || !Any_Picture(loadcase, Line_Row)) return;
    const bool shell = Shell();
    const int sketch = Oli_Option(Oli_Frame_Line_Load_Sketch);
    int reference = 0;
    // Option 2 prints the sketch before each table, option 1 only while it is due and afterwards a
    // reference to its page. The return above comes first, so a load case without rows does not
    // use the sketch up.
    if (sketch == 2 || (sketch == 1 && sketch_armed)) {
        std::fprintf(f, "#SHOWGRAFIC\n1 0 0\n Erl\x84uterung der Lastbildtypen und Lastrichtungen\n"
                        "0 0 0\n-1\n%s\n27 0.1 0.2 %%FONT%%\\BeamLPics.OCM\n0\n",
                     shell ? "0 18.0 4.3 0" : "0 18.0 4.8 0");
        // The page is stored under 7, the key by which the reference below finds it.
        Write_OLI_Store_Page_Nr(f, 7);
        sketch_armed = false;
    } else if (sketch == 1) {
        reference = 1;
    }
    // The last number equals the lines written after the title: two of explanation for the shell
    // and one for the reference, so a shell table with a reference gets 3. Whoever adds a line
    // there must raise it too.
    std::fprintf(f, "#SHOWTABLE\n 1 0 %d\n", reference + (shell ? 2 : 0));
    if (shell) {
        // Split after \x84 because the c that follows is a hex digit and would be read into the
        // escape.
        std::fprintf(f, " Fl\x84" "chenlasten in Lastfall %d\n", number);
        Put(f, " Bei den Z-abh\x84ngigen Lasten (Typ 2) definieren Z\xCE\\1\xCEr und Z\xCE\\2\xCEr "
               "das Lastintervall. Hierdurch werden Positionen u. U. nur teilweise belastet.\n"
               " a beschreibt hierbei den Abstand der Last vom Anfangsknoten. e beschreibt den "
               "Abstand der Last vom Endknoten. l ist die belastete Strecke.\n");
    } else {
        std::fprintf(f, " Streckenlasten in Lastfall %d\n", number);
    }
    if (reference) {
        Put(f, " (vgl. Erl\x84uterungsskizze Seite ");
        Write_OLI_Page_Ref(f, 7, nullptr);
        Put(f, ")\n");
    }
    if (shell)
        Put(f, " 1 1 -1 -1 4\n 6.0 11.0 32.0 57\n"
               "  Pos.  Typ       q\xCE\\a\xCEr        q\xCE\\e\xCEr       a       l       e"
               "        z1        q1      z2        q2\n"
               "   -     -       kN/m\xFD     kN/m\xFD     m       m       m         m       kN/m\xFD"
               "     m       kN/m\xFD\n");
    else
        Put(f, " 1 1 -1 -1 3\n 6.0 11.0 32.0\n"
               "  Stab  Typ       q\xCE\\a\xCEr        q\xCE\\e\xCEr       a       l       e\n"
               "   -     -       kN/m      kN/m      m       m       m\n");
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase)) continue;
        // Only kind 13 uses the length, for its loaded stretch.
        const double length = r->beam ? Get_Line_Length(r->beam) : 0;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (!Line_Row(p)) continue;
            Number_Column(f, r);
            // All spellings of the type take the same five characters, which keeps the value
            // columns aligned. Kinds 12 and 13 have fixed names, 13 by its first piece; the others
            // join number and letter, so kind 4 with direction 2 prints 4S.
            if (p->kind == 12)
                Put(f, "  1T ");
            else if (p->kind == 13)
                Put(f, p->segments->piece_kind == 2 ? "  2T " : "  2W ");
            else
                std::fprintf(f, " %2d%c ", p->kind, Type_Letter(p->direction));
            Line_Values(f, p, length);
            Put(f, "\n");
        }
    }
    Put(f, "#END_OF_TEXT\n");
}

void Print_Concentrated_Loads(FILE* f, int loadcase, int number) {
    if (!Oli_Option(Oli_Frame_Point_Load_Table) || !Any_Picture(loadcase, Point_Row)) return;
    Put(f, "#SHOWTABLE\n 1 0 0\n");
    std::fprintf(f, " Stabeinzellasten in Lastfall %d\n", number);
    std::fprintf(f, " 1 1 -1 -1 3\n 6.0 11.0 32.0\n  %s  Typ       P         M       a       e\n"
                    "   -     -       kN        kNm      m       m\n",
                 Beam_Word());
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase)) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (!Point_Row(p)) continue;
            Number_Column(f, r);
            std::fprintf(f, "  %c  ", Type_Letter(p->direction));
            // In a point load qa holds the force and qe the moment, which is why they stand under
            // P and M.
            std::fprintf(f, " %9.3f %9.3f %7.3f %7.3f\n", p->qa, p->qe, p->a, p->e);
        }
    }
    Put(f, "#END_OF_TEXT\n");
}

// ---- Plot ----

struct Pt {
    double x, y;
};

// The plot works in view coordinates, not pixels, so its stations need computing and projecting
// but no pixel step.
Pt Head(const Load_Station& s) {
    return {s.head_view[0], s.head_view[1]};
}
Pt Tail(const Load_Station& s) {
    return {s.tail_view[0], s.tail_view[1]};
}

double Distance(Pt a, Pt b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Stations a segment draws: a concentrated one its force arrow and arc chords, a distributed
// one its station count + 1 arrows.
int Drawn_Stations(const Load_Segment* s) {
    // The answer 0 keeps callers from indexing a station array that is missing or empty.
    if (!s->stations || s->station_count <= 0) return 0;
    return s->piece_kind == 1 ? s->station_count : s->station_count + 1;
}

void Colour(FILE* f, const char* colour) {
    std::fprintf(f, "61\n%s60\n", colour);
}

void Line(FILE* f, Pt a, Pt b) {
    std::fprintf(f, "1 %f %f %f %f\n", a.x, a.y, b.x, b.y);
}

// A triangle with its apex at the point and its other corners back along the unit direction by
// the length and to each side by the half-width.
void Head_Triangle(FILE* f, Pt apex, double ux, double uy, double back, double half) {
    // The direction must have length 1 and point from the apex into the arrow. Apex (0, 0),
    // direction (0, 1), back 0.2 and half 0.07 put the other corners at (-0.07, 0.2) and (0.07,
    // 0.2).
    const Pt base = {apex.x + ux * back, apex.y + uy * back};
    std::fprintf(f, "18 3 %.3f %.3f %.3f %.3f %.3f %.3f\n", apex.x, apex.y, base.x - uy * half,
                 base.y + ux * half, base.x + uy * half, base.y - ux * half);
}

void Text(FILE* f, Pt at, const char* text) {
    Put(f, "7 2\n4 1\n20 0\n21 0\n23 1 1\n");
    std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", at.x, at.y, at.x, at.y, 210, text);
    Put(f, "21 1\n");
}

} // namespace

// Arrow heads follow the size of the model: from a diagonal of 8 up they are 0.2 long with
// half-width 0.07, below that they shrink in proportion, so a diagonal of 4 gives 0.1 and 0.035. A
// diagonal of 0, as with a single point, keeps the full size, since scaling would leave nothing to
// draw.
void Arrow_Sizes(double* s, double* w) {
    double box[6];
    Calc_Points_Bounding_Box(box);
    const double d = std::sqrt((box[1] - box[0]) * (box[1] - box[0]) +
                               (box[3] - box[2]) * (box[3] - box[2]) +
                               (box[5] - box[4]) * (box[5] - box[4]));
    *s = 0.2, *w = 0.07;
    if (d > 0 && d < 8) *s *= d / 8, *w *= d / 8;
}

namespace {

// The load labels need both the plane frame and the display switch; in other problem classes the
// loads are plotted without numbers.
bool Beam_Labels(void) {
    return Problem_Class() == Class_Ebener_Rahmen && Beam_Load_Values_Shown();
}

// A concentrated piece can carry a force, a moment or both, told apart by its ordinates: the start
// ordinate is the force, the end ordinate the moment. Each part is drawn only when its ordinate is
// not 0 and its stations exist.
void Plot_Concentrated(FILE* f, const Load_Segment* seg, double s, double w) {
    Put(f, "6 0.04\n");
    const Load_Station* st = seg->stations;
    const int n = Drawn_Stations(seg);
    char text[64];
    if (seg->start_ordinate != 0 && n >= 1) {
        const Pt h = Head(st[0]), t = Tail(st[0]);
        Colour(f, Dark_Blue);
        Line(f, h, t);
        Colour(f, Black);
        const double len = Distance(h, t);
        // A short shaft stays a plain line, since the head would cover most of it; with s = 0.2
        // the limit is 0.3. The test also keeps a length of 0 out of the divisions.
        if (len > 1.5 * s) {
            Colour(f, Dark_Blue);
            Put(f, "20 55\n");
            Head_Triangle(f, h, (t.x - h.x) / len, (t.y - h.y) / len, s, w);
            Colour(f, Black);
        }
        if (Beam_Labels()) {
            std::snprintf(text, sizeof text, "%.2f kN", std::fabs(seg->start_ordinate));
            Text(f, t, text);
            Put(f, "6 0.04\n");
        }
    }
    // Ten stations are required because the arc uses the indices 1 to 9 behind the force shaft at
    // 0.
    if (seg->end_ordinate != 0 && n >= 10) {
        Colour(f, Dark_Blue);
        for (int i = 1; i <= 9; ++i) Line(f, Head(st[i]), Tail(st[i]));
        Colour(f, Black);
        // The sign decides which end of the arc gets the arrow head: the tail of chord 9 for a
        // positive moment, the head of chord 1 for a negative one. The turning sense is visible
        // that way, so the label can drop the sign.
        const bool positive = seg->end_ordinate > 0;
        const Load_Station& chord = positive ? st[9] : st[1];
        const Pt apex = positive ? Tail(chord) : Head(chord);
        const Pt other = positive ? Head(chord) : Tail(chord);
        const double len = Distance(apex, other);
        if (len > 0) {
            Colour(f, Dark_Blue);
            Put(f, "20 55\n");
            Head_Triangle(f, apex, (other.x - apex.x) / len, (other.y - apex.y) / len, s, w);
            Colour(f, Black);
        }
        if (Beam_Labels()) {
            std::snprintf(text, sizeof text, "%.2f kNm", std::fabs(seg->end_ordinate));
            Text(f, Head(st[4]), text);
        }
    }
}

// The filled area comes first, then station lines and outline over it, then the labels. Tangential
// pieces (piece kind 2) get arrows along the beam at the end instead of heads at their stations.
void Plot_Distributed(FILE* f, const Frame_Beam_Loads* r, const Load_Picture* p,
                      const Load_Segment* seg, double s, double w) {
    const int n = Drawn_Stations(seg);
    // Past this test n is at least 2, because station_count is above 0, so the first and the last
    // station are two different ones.
    if (n <= 0) return;
    const Load_Station* st = seg->stations;
    const bool tangential = seg->piece_kind == 2;
    Put(f, "6 0.01\n");
    if (tangential) Put(f, "36 2 1 5 0\n");
    std::fprintf(f, "61\n%s20 55\n", Light_Blue);
    // The corners run head and tail of the first station, then tail and head of the last, which
    // walks once round the area. In another order the outline could cross itself.
    std::fprintf(f, "18 4 %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", st[0].head_view[0],
                 st[0].head_view[1], st[0].tail_view[0], st[0].tail_view[1],
                 st[n - 1].tail_view[0], st[n - 1].tail_view[1], st[n - 1].head_view[0],
                 st[n - 1].head_view[1]);
    std::fprintf(f, "%s60\n", Dark_Blue);
    for (int i = 0; i < n; ++i) {
        const Pt h = Head(st[i]), t = Tail(st[i]);
        Line(f, h, t);
        if (i + 1 < n) {
            Line(f, h, Head(st[i + 1]));
            Line(f, t, Tail(st[i + 1]));
        }
        const double len = Distance(h, t);
        // Only piece kind 0 gets heads at its stations. Their size is fixed at 0.15 and 0.05; just
        // the length limit follows s.
        if (seg->piece_kind == 0 && len > 1.5 * s) {
            Put(f, "20 55\n");
            Head_Triangle(f, h, (t.x - h.x) / len, (t.y - h.y) / len, 0.15, 0.05);
        }
    }
    Colour(f, Black);
    if (Beam_Labels()) {
        char text[64];
        // Equal ordinates need one label, without sign, midway between the outer tails. Unequal
        // ones are labelled with sign at each end that is not 0, so a load running from 0 to 5
        // shows a single number; kind 10 with unequal ordinates gets none.
        if (seg->start_ordinate == seg->end_ordinate) {
            const Pt a = Tail(st[0]), b = Tail(st[n - 1]);
            std::snprintf(text, sizeof text, "%.2f kN/m", std::fabs(seg->start_ordinate));
            Text(f, {(a.x + b.x) / 2, (a.y + b.y) / 2}, text);
            Put(f, "6 0.01\n");
        } else if (p->kind != 10) {
            if (seg->start_ordinate != 0) {
                std::snprintf(text, sizeof text, "%.2f kN/m", seg->start_ordinate);
                Text(f, Tail(st[0]), text);
                Put(f, "6 0.01\n");
            }
            if (seg->end_ordinate != 0 && n >= 2) {
                std::snprintf(text, sizeof text, "%.2f kN/m", seg->end_ordinate);
                Text(f, Tail(st[n - 1]), text);
                Put(f, "6 0.01\n");
            }
        }
    }
    if (!tangential || !r->beam) return;
    // Whole-number division: a station count of 10 gives 2 arrows and one of 4 or less gives none,
    // in which case the loop dividing by this number never runs.
    const int arrows = (seg->station_count - 1) / 4;
    Put(f, "36 0 0\n");
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    const Model_Point* start = Get_Line_End_Point(r->beam, 0);
    const Model_Point* end = Get_Line_End_Point(r->beam, 1);
    if (!start || !end) return;
    Get_Point_View_Coords(start, &a[0], &a[1], &a[2]);
    Get_Point_View_Coords(end, &b[0], &b[1], &b[2]);
    Pt from = {a[0], a[1]}, to = {b[0], b[1]};
    // Arrows run from the beam's start to its end while the ordinates add up to more than 0;
    // otherwise the ends change places and the arrows point back.
    if (seg->start_ordinate + seg->end_ordinate <= 0) std::swap(from, to);
    const double len = Distance(from, to);
    // Beams that look shorter than this, such as those seen nearly end-on, get no arrows, which
    // also protects the division below. Written as a negation, the test turns away a NaN length as
    // well.
    if (!(len > 0.1)) return;
    const double ux = (to.x - from.x) / len, uy = (to.y - from.y) / len;
    // The distance from the beam is 0.24 at the full arrow size of 0.2. Left is taken after the
    // swap, so arrows pointing back lie on the beam's other side.
    const double ox = -uy * 1.2 * s, oy = ux * 1.2 * s; // to the left of the direction
    for (int i = 0; i < arrows; ++i) {
        // The whole beam is shared out, not just the loaded piece, and each arrow fills 0.15 to
        // 0.85 of its share. Two arrows run from 0.075 to 0.425 and from 0.575 to 0.925 of the
        // length.
        const double t0 = (i + 0.15) / arrows, t1 = (i + 0.85) / arrows;
        const Pt p0 = {from.x + (to.x - from.x) * t0 + ox, from.y + (to.y - from.y) * t0 + oy};
        const Pt p1 = {from.x + (to.x - from.x) * t1 + ox, from.y + (to.y - from.y) * t1 + oy};
        Line(f, p0, p1);
        Put(f, "20 0\n");
        // The direction is negated because the triangle's corners lie back from the tip.
        Head_Triangle(f, p1, -ux, -uy, s, w);
    }
}

void Plot_Special(FILE* f, const Frame_Beam_Loads* r) {
    if (!r->beam || !Has_Beam_Special_Loads(r)) return;
    double c[3] = {0, 0, 0};
    Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
    const double x = c[0], y = c[1], m = System_Graphic_Scale();
    const bool weight = Prints_Self_Weight(r), temperature = Prints_Temperature(r);
    // With both loads, two coloured symbols go 1.5 and 3.5 scale units right of the beam's centre
    // and the combined one at 2 follows in black. A single load gets one symbol at 2 in its own
    // colour.
    if (weight && temperature) {
        std::fprintf(f, "61\n%s%s", Green, Yellow_Fill);
        std::fprintf(f, "34 %f %f EG_SYMBOL\n", x + 1.5 * m, y);
        Put(f, Orange);
        std::fprintf(f, "34 %f %f TMP_SYMBOL\n", x + 3.5 * m, y);
        std::fprintf(f, "%s%s59\n", Black, White_Fill);
        std::fprintf(f, "34 %f %f TMP+EG_SYMBOL\n60\n", x + 2 * m, y);
    } else {
        std::fprintf(f, "61\n%s%s60\n", weight ? Green : Orange, Yellow_Fill);
        std::fprintf(f, "34 %f %f %s\n", x + 2 * m, y, weight ? "EG_SYMBOL" : "TMP_SYMBOL");
        std::fprintf(f, "61\n%s%s60\n", Black, White_Fill);
    }
    if (Problem_Class() != Class_Ebener_Rahmen) return;
    char text[64];
    if (weight && Self_Weight_Values_Shown()) {
        std::snprintf(text, sizeof text, "\xC0=%.2f kN/m\xFA", r->density);
        // The three possible lines sit 2.5, 4.5 and 6.5 scale units below the centre, fixed places
        // that keep them apart whichever of them are shown.
        Text(f, {x + 3 * m, y - 2.5 * m}, text);
    }
    if (temperature && Temperature_Values_Shown()) {
        std::snprintf(text, sizeof text, "to=%.2f \xF8K", r->to);
        Text(f, {x + 3 * m, y - 4.5 * m}, text);
        std::snprintf(text, sizeof text, "tu=%.2f \xF8K", r->tu);
        Text(f, {x + 3 * m, y - 6.5 * m}, text);
    }
}

} // namespace

void Print_Beam_Load_Tables(FILE* f, int loadcase) {
    // A call without a file prints nothing and only makes the sketch due again.
    if (!f) {
        sketch_armed = true;
        return;
    }
    // Records are matched by the load case's id, while the titles show its number.
    const int number = Einw_Number_Of_Id(1, loadcase);
    Print_Self_Weights(f, loadcase, number);
    Print_Temperatures(f, loadcase, number);
    Print_Line_Loads(f, loadcase, number);
    Print_Concentrated_Loads(f, loadcase, number);
}

// The forces are added to what fx and fz already hold, so the caller must set them beforehand;
// either pointer may be null. The answer counts pictures, self weights and temperatures, and a
// picture counts even when its force is 0.
int Sum_Beam_Loads_Of_Loadcase(int loadcase, double* fx, double* fz) {
    int count = 0;
    double sum_x = 0, sum_z = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase) || !r->beam) continue;
        const double length = Get_Line_Length(r->beam);
        double d[3] = {1, 0, 0}, e[3], g[3];
        // Without axes the beam is taken as lying along x, and all three components are set again
        // in case the failed call wrote some.
        if (!Calc_Line_Local_Axes(r->beam, 0, 0, d, e, g)) d[0] = 1, d[1] = d[2] = 0;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            double R = 0;
            if (p->kind == 11) {
                // Only the force enters the sum; the moment in qe has no part in fx or fz.
                if (p->segments) R = p->qa;
            } else {
                // Each piece adds its mean ordinate times its loaded length. Ordinates 2 and 4 on
                // a 6 m beam with 1 m and 2 m left free give 3 * 3 = 9 kN.
                for (const Load_Segment* s = p->segments; s; s = s->next)
                    R += (s->start_ordinate + s->end_ordinate) * 0.5 *
                         (length - s->start_distance - s->end_distance);
            }
            ++count;
            // For a beam direction of (0.8, 0, 0.6) and R = 10, direction 2 adds 8 to z, direction
            // 3 adds -6 to x and 8 to z, and the rest add the full 10 to z.
            switch (p->direction) {
            case 2: // snow: per length of the plan projection
                sum_z += R * std::sqrt(d[0] * d[0] + d[1] * d[1]);
                break;
            case 3: // along the local z axis (-dz, 0, dx)
                sum_x += -R * d[2];
                sum_z += R * d[0];
                break;
            default:
                sum_z += R;
                break;
            }
        }
        if (Prints_Self_Weight(r)) {
            double as = 0, ae = 0, free = 0;
            if (Get_Frame_Beam_Areas(r->beam->section, length, &as, &ae, &free)) {
                // The mean of the two end areas times the free length times the density: 0.2 and
                // 0.4 m2 over 5 m at 25 kN/m3 give 37.5 kN. When no areas can be had, the self
                // weight is neither added nor counted.
                sum_z += (as + ae) * 0.5 * free * r->density;
                ++count;
            }
        }
        // A temperature load has no resultant force, so it raises the count alone.
        if (Prints_Temperature(r)) ++count;
    }
    if (fx) *fx += sum_x;
    if (fz) *fz += sum_z;
    return count;
}

// Marks are only set here, so earlier ones stay unless the caller clears them. A record is enough
// to mark its beam, even one without pictures.
void Mark_Loaded_Beams(int loadcase) {
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (Of(r, loadcase) && r->beam) Set_Line_Mark(r->beam);
}

void Queue_Plot_Beam_Loads(int loadcase) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase) || !r->beam) continue;
        // The callback reads the stations' view coordinates, so both steps must be done before the
        // queue is drawn.
        Calc_Beam_Load_Stations(r);
        Project_Beam_Load_Stations(r);
        double c[3] = {0, 0, 0};
        Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
        // Overwrites the draw depth and the picture node that the screen drawing keeps at the same
        // record.
        r->draw_depth = c[2] + 0.3;
        r->picture_node = Queue_Draw_Item(r->draw_depth, r, Plot_Beam_Loads);
    }
}

// The four limits are only widened, so the caller must start them with sensible values. Stations
// are read as they stand, and a picture without them adds nothing.
void Get_Beam_Loads_Plot_Extent(int loadcase, double* x_min, double* x_max, double* y_min,
                                double* y_max) {
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Of(r, loadcase)) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next)
            for (const Load_Segment* s = p->segments; s; s = s->next) {
                const int n = Drawn_Stations(s);
                for (int i = 0; i < n; ++i)
                    for (const Pt q : {Head(s->stations[i]), Tail(s->stations[i])}) {
                        *x_min = std::fmin(*x_min, q.x), *x_max = std::fmax(*x_max, q.x);
                        *y_min = std::fmin(*y_min, q.y), *y_max = std::fmax(*y_max, q.y);
                    }
            }
        // The symbol is placed to the right of the beam's centre, so just the right-hand limit
        // makes room for it.
        if (r->beam && Has_Beam_Special_Loads(r)) {
            double c[3] = {0, 0, 0};
            Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
            *x_max = std::fmax(*x_max, c[0] + 0.7);
        }
    }
}

// The print file is asked for when the queue reaches the record, not when it was queued; with no
// file the writer returns at once.
void Plot_Beam_Loads(void* record) {
    Write_Beam_Loads_Plot(Current_Print_Picture(), static_cast<const Frame_Beam_Loads*>(record));
}

void Write_Beam_Loads_Plot(FILE* f, const Frame_Beam_Loads* r) {
    if (!f || !r) return;
    double s = 0.2, w = 0.07;
    // Worked out from the model's points and not from the record, so all records of one plot get
    // arrows of the same size.
    Arrow_Sizes(&s, &w);
    Put(f, "6 0.01\n");
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        for (const Load_Segment* seg = p->segments; seg; seg = seg->next) {
            if (seg->piece_kind == 1)
                Plot_Concentrated(f, seg, s, w);
            else
                Plot_Distributed(f, r, p, seg, s, w);
        }
    Put(f, "20 0\n");
    // Stands outside the picture loop, so a record with nothing but self weight or temperature
    // still gets its symbol.
    Plot_Special(f, r);
}
