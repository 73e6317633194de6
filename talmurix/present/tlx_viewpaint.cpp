/*
 * Paints the graphic view on the screen or writes it to a print stream, with one path for both: a
 * null stream paints, an open one writes. paint and print first call preparePicture, which sorts,
 * fits and shades the picture and settles the display flags; then they mask some flags and point
 * the shared Paint_Target at the view, and scope objects undo both. The picture goes out pass by
 * pass, followed by the outline, vectors, numbers or value grid. paintShifted and
 * Draw_View_Overlay skip the preparation and work on the picture as it stands.
 */
#include "talmurix/present/tlx_viewpaint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_axes.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/present/tlx_planewin.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/objects/tlx_range.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_tableprint.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

// The record hooks are global and set by the first print; later prints of whichever view find them
// in place.
bool Print_Hooks_Installed = false;

// Line diagrams are not drawn over a deformation shown in plane coordinates: these display
// switches stay, the others are off for that paint.
constexpr uint32_t Deformed_Plane_Display_Mask = 0xe08407ffu;
// The view kinds whose isometric deformation keeps the tree sort: the deformation and the
// stored kind 0x4 of older views.
constexpr uint32_t Deformed_Kinds = View_Deformation | 0x4u;

bool Shown_Quantity(const ViewSelectionListRow* row) { return row && row->id != -1; }

bool Planar(const SystemProps* s) { return s && (s->projectionFlags & Sys_Projection_Planar); }

// The flags of the view and of its system display as they were, and the masking of one paint
// or print (line diagrams off over a deformation in plane coordinates).
struct SavedFlags {
    // The whole flag words are put back, so a flag changed while this object lives is lost. That
    // is why preparePicture, whose changes must last, runs before it is created. The view needs
    // its systemProps by then.
    ViewProps* view;
    uint32_t viewFlags, displayFlags;
    explicit SavedFlags(ViewProps* v)
        : view(v), viewFlags(v->viewFlags), displayFlags(v->systemProps->displayFlags) {
        if ((v->viewFlags & View_Deformation) && (v->viewFlags & View_Keep_Centre)) {
            v->systemProps->displayFlags &= Deformed_Plane_Display_Mask;
            v->viewFlags &= ~uint32_t(View_Line_Diagrams);
        }
    }
    ~SavedFlags() {
        view->viewFlags = viewFlags;
        view->systemProps->displayFlags = displayFlags;
    }
};

// The pixel rectangle of the view widened by its margin pairs.
void Window_Rect(const ViewProps* v, int r[4]) {
    // The margins are added with their sign: px0 of 40 with origin[0] of -5 gives a left edge of
    // 35. The picture must exist.
    const PixelMapping& m = v->picture->mapping;
    r[0] = m.px0 + m.origin[0];
    r[1] = m.py0 + m.origin[1];
    r[2] = m.px1 + m.origin[2];
    r[3] = m.py1 + m.origin[3];
}

void Fill_Window(const ViewProps* v) {
    int r[4];
    Window_Rect(v, r);
    // The viewport has to be set to the window before the fill, since the caller's may be another;
    // paint and paintShifted put the old one back.
    pxView(r[0], r[1], r[2], r[3]);
    pxFgc(Display_Setup.background);
    pxRect(r[0], r[1], r[2], r[3]);
}

// The passes of the view's iterator; each either paints or writes the picture.
void Run_Passes(ViewProps* v, std::FILE* out) {
    // The iterator gets the pass just done and answers the next one; 0 both starts and ends the
    // loop, so an iterator must come back to 0. currentPass is 0 again afterwards.
    v->currentPass = 0;
    while ((v->currentPass = v->passIterator(v, v->currentPass)) != 0) {
        Paint_Target.displayMode = v->currentPass;
        if (out) Write_Picture_Layer(v->picture, out);
        else Picture_Paint(v->picture);
    }
}

// The undeformed outline under a deformation, else the vectors, numbers or value grid.
void Run_Values(ViewProps* v, std::FILE* out) {
    PictureLayer* p = v->picture;
    if (v->viewFlags & View_Deformation) {
        const DeformationProps* d = View_Current.deformation;
        if (d && (d->flags & Deform_Draw_Undeformed)) {
            if (out) Write_Picture_Layer_Undeformed(p, out);
            else Picture_Paint_Undeformed(p);
        }
        // Leaves even when no outline is wanted: vectors and numbers are not shown together with a
        // deformation.
        return;
    }
    if (Vector_Grid_Props && Has_Current_Quantity(Vector_Grid_Props->quantityNode)) {
        if (out) Write_Picture_Layer_Vectors(p, out);
        else Picture_Paint_Vectors(p);
    }
    VertexGridProps* numbers = View_Current.numbers;
    if (numbers && Has_Current_Quantity(numbers->quantityNode)) {
        // Modes 2 and 3 use the value grid for screen and print alike, so this test comes before
        // the choice by stream.
        if (numbers->mode == 2 || numbers->mode == 3) Paint_Value_Grid(v, numbers, out);
        else if (out) Write_Picture_Layer_Numbers(p, out);
        else Picture_Paint_Numbers(p);
    }
}

// The value tables a paint of the view left out because they would have covered tables drawn
// before: their count on the view, in a note at its lower left corner (the tables under the
// note count as left out), with the way to see them (a larger scale spreads the places of the
// screen's fixed-size tables), and in the program's log when the count changes.
void Say_Hidden_Tables(const ViewProps* v) {
    // The last text logged, kept between paints and shared by all views, so an unchanged count is
    // not logged again. The literal below is split before "ern" because a hex escape would swallow
    // the e as a further digit.
    static std::string said;
    static const char form[] = "%d von %d Wertetabellen verdeckt: Ausschnitt vergr\x94\xe1" "ern zeigt sie";  // vergrößern
    int r[4];
    Window_Rect(v, r);
    Pop_RFont(0);
    // The note's box, wide enough for any count of the tables of the paint.
    const Screen_Table_Tally so_far = Peek_Screen_Table_Tally();
    // The box must be known before the tally is taken, as tables under it count as hidden and can
    // raise the number. Measuring the text with the total in both places gives a width that holds
    // for the final count.
    const int all = so_far.shown + so_far.hidden;
    char text[160] = "";
    std::snprintf(text, sizeof text, form, all, all);
    const int w = pxQTxX(text, -1) + 8, h = RFONT_HEIGHT + 4;
    const int x0 = r[0] + 2, y1 = r[3] - 2, x1 = std::min(r[2] - 2, x0 + w), y0 = y1 - h;
    const Screen_Table_Tally t =
        so_far.hidden > 0 ? Take_Screen_Table_Tally(x0, y0, x1, y1) : Take_Screen_Table_Tally();
    text[0] = 0;
    // The message that all tables are shown comes only after something was logged before, so a
    // view that never hid a table stays silent. It goes to the log alone; the note is drawn only
    // for hidden tables.
    if (t.hidden > 0)
        std::snprintf(text, sizeof text, form, t.hidden, all);
    else if (!said.empty() && t.shown > 0)
        std::snprintf(text, sizeof text, "alle %d Wertetabellen gezeigt", t.shown);
    if (*text && said != text) {
        said = text;
        plat::Log_File_Line(text);
    }
    if (t.hidden > 0) {
        pxFgc(YELLOW_CI);  // a note, not one of the white value tables
        pxRect(x0, y0, x1, y1);
        pxFgc(BLACK_CI);
        pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
        pxBTxt(x0 + 4, y0 + 2, x1 - 4, y1 - 2, text, -1, 0x40);
    }
    Push_RFont();
}

// Paint_Target follows the view for one paint: the view, its window as the clip rectangle and
// the contour shown; the old target comes back afterwards.
struct TargetScope {
    // Copied by the member initialiser, before the constructor body changes the target, so the
    // destructor brings back the complete old state.
    PaintTarget saved = Paint_Target;
    explicit TargetScope(ViewProps* v) {
        Paint_Target.view = v;
        Window_Rect(v, Paint_Target.clip);
        Paint_Target.result =
            (v->systemProps->displayFlags & Sys_Contour_Areas) ? View_Current.contour : nullptr;
    }
    ~TargetScope() { Paint_Target = saved; }
};

Vec2 Grid_Point(const BoxGrid2D& g, int32_t i, int32_t j) {
    return Vec2{BoxGrid2D_X(g, i), BoxGrid2D_Y(g, j)};
}

}  // namespace

// False also for a null or empty list and for a selection out of range: with count 3, current may
// be 0 to 2. A row with id -1 stands for no quantity.
bool Has_Current_Quantity(const ViewSelectionList* list) {
    if (!list || list->current < 0 || list->current >= list->count) return false;
    const ViewSelectionListRow* row = Menu_List_Row(list, list->current);
    return row && row->id != -1;
}

void Print_Open_Picture_Layer(void* out) {
    if (out) std::fputs("30\n", static_cast<std::FILE*>(out));
}

// The record state is reset even without a stream, so the next layer does not build on what this
// one left.
void Print_Close_Picture_Layer(void* out) {
    if (out) std::fputs("31\n", static_cast<std::FILE*>(out));
    Reset_Record_State();
}

void Paint_Value_Grid(ViewProps* view, VertexGridProps* numbers, std::FILE* out) {
    if (!view || !view->picture || !numbers) return;
    const BoxGrid2D* grid = numbers->valueGrid();
    if (!grid || grid->nx < 1 || grid->ny < 1) return;
    const BoxGrid2D& g = *grid;
    // i1 and j1 are the last grid lines, not the last cells: nx of 3 and ny of 2 give 4 lines in
    // one direction and 3 in the other around 6 cells. The line loops therefore include the end
    // and the cell loops stop before it.
    const int32_t i0 = g.i0, i1 = g.i0 + g.nx, j0 = g.j0, j1 = g.j0 + g.ny;
    const bool planeView = View_Current.plane && View_Current.plane->planeView;
    const PictureLayer* p = view->picture;
    // Print coordinates pass through the model transform except in plane view, where the grid
    // point is written as it is. The screen branch leaves the conversion to View_Point_To_Pixel.
    auto printed = [&](const Vec2& a) {
        Vec3 q{a.x, a.y, 0};
        if (!planeView) Transform_Apply_In_Place(p->modelTransform, q);
        return Vec2{q.x, q.y};
    };
    auto line = [&](const Vec2& a, const Vec2& b) {
        if (out) {
            const Vec2 pa = printed(a), pb = printed(b);
            Write_Dashed_Line(out, pa.x, pa.y, pb.x, pb.y);
            return;
        }
        const PixelPoint pa = View_Point_To_Pixel(view, a), pb = View_Point_To_Pixel(view, b);
        pxLine(pa.x, pa.y, pb.x, pb.y);
    };
    if (!out) {
        pxFgc(WHITE_CI);
        pxSLn(2);
    }
    for (int32_t j = j0; j <= j1; ++j) line(Grid_Point(g, i0, j), Grid_Point(g, i1, j));
    for (int32_t i = i0; i <= i1; ++i) line(Grid_Point(g, i, j0), Grid_Point(g, i, j1));
    if (!out) pxSLn(0);

    // Limited to the size of the shown array. Without components the grid lines remain and the
    // tables are left out; the return comes before Begin_Screen_Value_Tables, so that call keeps
    // its matching end.
    const int n = std::min<int>(numbers->componentCount, Grid_Max_Components);
    if (n < 1) return;
    ValueTableFormat format;
    format.pairMode = numbers->mode == 2 ? 2 : 1;
    format.characters = numbers->formatWidth;
    const bool yUp = p->mapping.flags & Mapping_Flip_Y;
    float shown[Grid_Max_Components];
    if (!out) Begin_Screen_Value_Tables();
    for (int32_t j = j0; j < j1; ++j)
        for (int32_t i = i0; i < i1; ++i) {
            const Range_List* cell = BoxGrid2D_Cell(g, i, j);
            // A cell with fewer than n ranges is skipped whole, as the loop below reads items 0 to
            // n - 1.
            if (!cell || cell->all_empty || cell->count < n) continue;
            for (int k = 0; k < n; ++k) {
                const float a = cell->items[k].min, b = cell->items[k].max;
                // Mode 3 takes the bound of larger magnitude with its sign, the maximum on a tie:
                // -8 and 5 give -8, -3 and 3 give 3. Mode 2 takes the minimum.
                shown[k] = numbers->mode == 3 && std::fabs(b) >= std::fabs(a) ? b : a;
            }
            const Vec2 centre{0.5f * (BoxGrid2D_X(g, i) + BoxGrid2D_X(g, i + 1)),
                              0.5f * (BoxGrid2D_Y(g, j) + BoxGrid2D_Y(g, j + 1))};
            if (out) {
                const Vec2 at = printed(centre);
                Write_Value_Table(out, numbers, format, at.x, at.y, shown, n, 1, nullptr, yUp);
            } else {
                const PixelPoint at = View_Point_To_Pixel(view, centre);
                pxFgc(Display_Setup.labelColour);
                Draw_Value_Table(numbers, format, at.x, at.y, shown, n, 1, -2, nullptr);
            }
        }
    if (!out) End_Screen_Value_Tables();
}

void ViewProps::preparePicture() {
    if (!picture || !systemProps) return;
    SystemProps& s = *systemProps;
    Picture_Update(picture);
    // The simple sort serves planar views and those with View_Keep_Centre, unless an isometric
    // deformation is shown: flags 0x100 alone sort simply, 0x181 goes to the tree sort.
    const bool planar = Planar(&s);
    const bool simple =
        planar || ((viewFlags & View_Keep_Centre) &&
                   !((viewFlags & View_Deformation_Isometric) &&
                     (viewFlags & Deformed_Kinds)));
    if (simple) Picture_Sort_Simple(picture);
    else Picture_Sort_By_Tree(picture, 1);

    // Contour areas and light shading exclude each other: a shown contour quantity turns the light
    // off. Without one, the light is on for a non-planar view that lacks View_Keep_Centre or has a
    // deformation quantity.
    if (Shown_Quantity(contourItem)) {
        s.displayFlags |= Sys_Contour_Areas;
        viewFlags &= ~uint32_t(View_Shade_Light);
    } else {
        s.displayFlags &= ~uint32_t(Sys_Contour_Areas);
        const bool shade =
            !planar && (!(viewFlags & View_Keep_Centre) || Shown_Quantity(deformationItem));
        if (shade) viewFlags |= View_Shade_Light;
        else viewFlags &= ~uint32_t(View_Shade_Light);
    }
    // The fit follows the flag changes, and the picture is updated once more after it, before its
    // extent is read for the grid step.
    if (autoFitOn) {
        fitExtent();
        Picture_Update(picture);
    }
    if (!(viewFlags & View_Fixed_Grid)) {
        // The step is asked for at 3 percent of the extent's diagonal: an extent of 30 by 40 has
        // the diagonal 50 and passes 1.5 to calcNumberStep. View_Fixed_Grid keeps the spacing
        // already set.
        const double du = picture->maximum.u - picture->minimum.u;
        const double dv = picture->maximum.v - picture->minimum.v;
        const double diagonal = std::sqrt(du * du + dv * dv);
        const float step = float(calcNumberStep(0, 0.03 * diagonal, 1));
        s.gridSpacingU = s.gridSpacingV = step;
    }
    // gridMode 2 asks for both grid bits in every view, 1 only with a deformation, other values
    // for none.
    const uint32_t wanted =
        gridMode == 2 || (gridMode == 1 && (viewFlags & View_Deformation)) ? 0x300u : 0u;
    // Called only on a difference, and the new stamp is noted as seen at once, so the view does
    // not take its own change for one made elsewhere.
    if ((s.displayFlags & 0x300u) != wanted) {
        s.setGridLines(wanted);
        seenSystemStamp = s.stamp;
    }
    // The pending flag is cleared only when shading is done; while a contour keeps the light off,
    // the request waits for a later paint.
    if ((viewFlags & View_Shade_Light) && (viewFlags & View_Shading_Pending)) {
        Picture_Shade(picture, s.light, (viewFlags & View_Shading_Argument) != 0);
        viewFlags &= ~uint32_t(View_Shading_Pending);
    }
}

void ViewProps::paint() {
    if (!picture && !ensureScene()) return;
    if (!systemProps) return;
    preparePicture();
    SavedFlags flags(this);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    const int pixelFlags = pxGetFlags();
    Pop_RFont(0);
    msHdCu();
    TargetScope target(this);
    // Floating windows over the view go while it is painted and come back over it after, so
    // that what they keep of the screen under them is the new picture.
    int w[4];
    Window_Rect(this, w);
    Hide_Move_Wins_by_Rectangle(w[0], w[1], w[2], w[3]);
    Fill_Window(this);
    // The contour or the light is activated before the passes that use it; preparePicture has made
    // sure that at most one of the two flags is set.
    if (systemProps->displayFlags & Sys_Contour_Areas) {
        if (View_Current.contour) View_Current.contour->activate();
    }
    if (viewFlags & View_Shade_Light) systemProps->activate();
    pxSetFlags(1);
    Run_Passes(this, nullptr);
    // Drops the tally gathered so far, so that the note below counts only the tables Run_Values
    // draws.
    Take_Screen_Table_Tally();
    Run_Values(this, nullptr);
    Say_Hidden_Tables(this);
    if (viewFlags & View_Axes_Symbol) Draw_Axes_Symbol(this, 0);
    int r[4];
    // The cross cursor is confined to the ruler's viewport when a ruler is drawn, else to the
    // window with its margins.
    if (viewFlags & View_Ruler) {
        Draw_Lineal();
        Get_Lineal_Viewport(&r[0], &r[1], &r[2], &r[3]);
    } else {
        Window_Rect(this, r);
    }
    SetCrossCursorRectangle(r[0], r[1], r[2], r[3]);
    SetCrossCursorColor(Display_Setup.crossCursor);
    Repair_Destroyed_Move_Wins();
    Push_RFont();
    pxSetFlags(pixelFlags);
    pxView(vx0, vy0, vx1, vy1);
    msShCu();
    dirty = 0;
}

void ViewProps::repaintIfDirty() {
    if (!dirty) return;
    paint();
    // Cleared here too because paint leaves dirty set when it returns early; without this a view
    // with no scene would be tried again at each call.
    dirty = 0;
    if (Current_Plane_Props) Update_Plane_Window_If_Open();
}

int ViewProps::paintShifted(int dx, int dy) {
    if (!picture) return 0;
    const int16_t ox = pixelOffsetX, oy = pixelOffsetY;
    const int target = pxBuff(-1);
    // The offsets hold only for this drawing and are put back below. Only the members are painted,
    // without preparation, passes or values, and dirty stays as it was.
    pixelOffsetX = int16_t(dx), pixelOffsetY = int16_t(dy);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    msHdCu();
    {
        TargetScope scope(this);
        int w[4];
        Window_Rect(this, w);
        Hide_Move_Wins_by_Rectangle(w[0], w[1], w[2], w[3]);
        Fill_Window(this);
        Picture_Paint_Members(picture, dx, dy);
        if (viewFlags & View_Ruler) Draw_Lineal();
        Repair_Destroyed_Move_Wins();
    }
    pxView(vx0, vy0, vx1, vy1);
    msShCu();
    pixelOffsetX = ox, pixelOffsetY = oy;
    pxBuff(target);
    pxFlsh();
    return 1;
}

void Draw_View_Overlay(ViewProps* view, int mode) {
    if (!view || !view->picture || !(view->viewFlags & View_Axes_Symbol)) return;
    const int buffer = pxBuff(-1);
    msHdCu();
    {
        TargetScope target(view);
        // Mode 1 draws the symbol with the same argument as a full paint, every other mode with 1.
        Draw_Axes_Symbol(view, mode == 1 ? 0 : 1);
    }
    msShCu();
    pxBuff(buffer);
}

int ViewProps::print(std::FILE* out, PrintLayout* layout) {
    if (!out) return 0;
    if (!picture && !ensureScene()) return 0;
    if (!systemProps) return 0;
    preparePicture();
    if (!layout) layout = printLayout;
    if (!layout) return 0;
    // Created after preparePicture, as in paint; the mask stays in force until writeEnd has run.
    SavedFlags flags(this);
    if (!Print_Hooks_Installed) {
        Write_Begin_Hook = Print_Open_Picture_Layer;
        Write_End_Hook = Print_Close_Picture_Layer;
        Print_Hooks_Installed = true;
    }
    layout->writeGraphic(out, this);
    {
        TargetScope target(this);
        Run_Passes(this, out);
        Run_Values(this, out);
    }
    layout->writeEnd(out, this);
    // The stream's error flag is sticky, so this one test covers all the writes above, and also an
    // error the stream already had on entry.
    return std::ferror(out) ? 0 : 1;
}
