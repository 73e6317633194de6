/*
 * Lets the user describe one load over a whole chain of beams and splits it into load pictures on
 * the single beams. The load has five sections: unloaded, rising to q1, running from q1 to q2,
 * falling to zero, unloaded. Its values live in a file-level state that the sheet's fields work on
 * and that Apply_Beam_Chain_Load reads, so the state has to be filled before the load is applied.
 */
#include "kwint/frame/kwbeamchainload.h"

#include <cmath>
#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwsheet.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int W = 520, H = 280;
Beam_Chain_Load state;
Sheet_Place place;
int clicked_section = 0; // a position button's section since the last fill
int editable[5] = {1, 1, 1, 1, 1};
int always = 1;

} // namespace

Beam_Chain_Load& Chain_Load_State(void) { return state; }

void Reset_Beam_Chain_Load(void) {
    state = Beam_Chain_Load();
    place = Sheet_Place();
    clicked_section = 0;
}

void Draw_Beam_Chain_Load_Sheet(int n, double chain_length) {
    Free_View_Area_Items(n);
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    const int blue = Nearest_RGB_Color(11, 117, 196), magenta = Nearest_RGB_Color(198, 0, 198);
    // A pressed position button makes its section the one whose length is computed. The click is
    // then cleared, so that the next fill does not apply it again.
    if (clicked_section >= 1 && clicked_section <= 5) state.derived = clicked_section;
    clicked_section = 0;
    const int d = state.derived >= 1 && state.derived <= 5 ? state.derived - 1 : 2;
    double others = 0;
    for (int i = 0; i < 5; ++i)
        if (i != d) others += state.lengths[i];
    // The derived section takes what the others leave: with a chain of 10 m and 6 m in the others
    // it gets 4 m. When the others exceed the chain it turns negative, and all five lengths are
    // shown in red.
    state.lengths[d] = chain_length - others;
    const int length_colour = state.lengths[d] < 0 ? red : black;
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("BeamLoadEditSK.bmp").c_str(), 1, 1, 501, 166, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%.3fm", chain_length);
    Add_Text_to_View_Area(n, 264, 153, text, 0, black, 0);
    Add_Float_to_View_Area(n, 24, 60, &state.q1, "%6.3f", 0, magenta, &always);
    Add_Float_to_View_Area(n, 393, 52, &state.q2, "%6.3f", 0, magenta, &always);
    static const int xs[5] = {47, 132, 216, 301, 386};
    for (int i = 0; i < 5; ++i) {
        editable[i] = i != d;
        Add_Float_to_View_Area(n, xs[i], 123, &state.lengths[i], "%6.3f", 0, length_colour, &editable[i]);
        Draw_Position_Button(n, xs[i], 123, i != d, i + 1, &clicked_section);
    }
    Add_Text_to_View_Area(n, 40, 180, "Typ:", 0, black, 0);
    Add_Alternativ_Text_to_View_Area(n, 100, 180, "Gewicht", 0, blue, 1, &state.type, &always);
    Add_Alternativ_Text_to_View_Area(n, 180, 180, "Schnee", 0, blue, 2, &state.type, &always);
    Add_Alternativ_Text_to_View_Area(n, 255, 180, "Wind", 0, blue, 3, &state.type, &always);
}

int Edit_Beam_Chain_Load(double chain_length) {
    int x0 = 0, y0 = 0;
    const int n = Open_Area_Sheet(place, W, H, "neue Belastung auf Stabkette", "BeamLoadChain", 1, &x0, &y0);
    if (n == -2) return 0;
    clicked_section = 0;
    const int code = Run_Area_Sheet(n, [&] { Draw_Beam_Chain_Load_Sheet(n, chain_length); }, nullptr, nullptr);
    Close_Area_Sheet(place, x0, y0, W, H, n);
    return code == Area_Sheet_Ok ? 1 : 0;
}

void Apply_Beam_Chain_Load(int count, double, const Line_Chain_Entry* chain) {
    // The loaded and unloaded sections laid end to end from the chain's start.
    struct Section {
        double s0, s1, qs, qt;
    };
    const double starts[5] = {0, 0, state.q1, state.q2, 0}, ends[5] = {0, state.q1, state.q2, 0, 0};
    Section sections[5];
    int kept = 0;
    double s = 0;
    for (int i = 0; i < 5; ++i) {
        // Sections without a positive length are dropped and do not advance s, so their neighbours
        // join directly and the division by ls below never meets zero.
        if (!(state.lengths[i] > 0)) continue;
        sections[kept++] = {s, s + state.lengths[i], starts[i], ends[i]};
        s += state.lengths[i];
    }
    const int key = Chooser().load_image_key;
    for (int b = 0; chain && b < count; ++b) {
        const double s0 = chain[b].from, s1 = chain[b].to;
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(key, chain[b].line);
        if (!r) continue;
        for (int k = 0; k < kept; ++k) {
            const Section& c = sections[k];
            if (c.s1 < s0) continue;
            // The sections lie in order along the chain, so none after this one can reach the
            // beam.
            if (c.s0 > s1) break;
            if (c.qs == 0 && c.qt == 0) continue;
            const double ls = c.s1 - c.s0;
            // a and e are the free lengths at the beam's two ends; a negative one means the
            // section runs past that end, and the load is interpolated there. For a section from 2
            // to 6 rising from 0 to 8 and a beam from 3 to 5, both are -1, which gives qa = 2, qe
            // = 6 and a = e = 0.
            double a = c.s0 - s0, e = s1 - c.s1, qa = c.qs, qe = c.qt;
            if (a < 0) qa = c.qs - a * (c.qt - c.qs) / ls, a = 0;
            if (e < 0) qe = c.qt + e * (c.qt - c.qs) / ls, e = 0;
            const bool whole = a == 0 && e == 0;
            // Kinds 1 to 4 cover the whole beam: constant, zero at the start, zero at the end,
            // trapezoidal. Adding 4 gives the same shape on a part of it, so qa = 0, qe = 5 with a
            // = 1 is kind 6.
            int kind;
            if (qa == qe) kind = whole ? 1 : 5;
            else if (qa != 0 && qe != 0) kind = whole ? 4 : 8;
            else if (qa != 0) kind = whole ? 3 : 7;
            else kind = whole ? 2 : 6;
            Load_Picture* p = Add_Load_Picture(r, kind);
            p->direction = state.type;
            // The loaded length l is the rest, so that a + l + e is the beam's extent on the
            // chain.
            p->qa = qa, p->qe = qe, p->a = a, p->e = e, p->l = (s1 - s0) - a - e;
        }
        Calc_Load_Segments(r, Get_Line_Length(chain[b].line));
    }
    Purge_Frame_Beam_Loads(nullptr);
    Calc_Load_Scale_Factors();
    Redraw_View();
}
