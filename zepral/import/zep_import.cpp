// Import options, scaling points and the import transformation of the DXF filter.
#include "zepral/import/zep_import.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/vemowin/core.h"
#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "zepral/app/zep_frame.h"
#include "zepral/import/zep_output.h"
#include "zepral/view/zep_view.h"

// Fits a DXF drawing to world coordinates and starts the output. Edit_Scaling_Point fills entries
// 1 and 2 of Scaling_Point, each a picked drawing position with typed world coordinates.
// Edit_Import_Options derives Import_Transform, from both points by Compute_Scaling_Transform or
// else from the drawing scale by Set_Scale_Transform, checks the size and position of the result
// and then calls a writer. Transform_Dxf_Point reads Import_Transform, so one of the two has to
// run before it gives a fitted result. A pick keeps its running best in Best_Distance and
// Best_Point.
ScalingPoint Scaling_Point[3];
ImportTransform Import_Transform;
double Drawing_Scale_Factor = 50.0;

static int Sheet_Centre[2] = {-1, -1};
static double Best_Distance = 0;
static double Best_Point[2] = {0, 0};

// Drops both points, the transform and the sheet's place; Drawing_Scale_Factor is left alone here,
// as Run_Options_Sheet sets it to 50 on each run.
void Reset_Import_State()
{
    for (ScalingPoint& p : Scaling_Point) p = ScalingPoint();
    Import_Transform = ImportTransform();
    Sheet_Centre[0] = Sheet_Centre[1] = -1;
}

static void Message(std::initializer_list<const char*> lines)
{
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

static int Ask(std::initializer_list<const char*> lines, int preset)
{
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    return Answer_is_Yes(preset);
}

// Returns 1 with Import_Transform filled, or 0 with it untouched when a point is not set or both
// have the same world position. For a target type other than 7, drawing (0, 0) on world (0, 0) and
// drawing (0, 100) on world (50, 0) give k = 50 / 100 = 0.5 and an angle of 90 - 0 = 90 degrees;
// Transform_Dxf_Point then takes (0, 100) to X = 0.5 * 100 = 50 and Y = 0.
int Compute_Scaling_Transform()
{
    const ScalingPoint& p1 = Scaling_Point[1];
    const ScalingPoint& p2 = Scaling_Point[2];
    if (!p1.set || !p2.set) return 0;
    double d1x = p1.dx, d1y = p1.dy, d2x = p2.dx, d2y = p2.dy;
    double w1x = p1.wx, w1y = -p1.wy, w2x = p2.wx, w2y = -p2.wy;
    double ld = std::hypot(d2x - d1x, d2y - d1y);
    double lw = std::hypot(w2x - w1x, w2y - w1y);
    if (lw == 0.0) {  // also -0.0
        Message({"Den beiden an unterschiedlichen", "Orten gesetzten Skalierungspunkten",
                 "sind die selben Weltkoordinaten", "zugeordnet. Eine sinnvolle Skalierung",
                 "kann deshalb nicht durchgef\x81hrt werden."});
        return 0;
    }
    ImportTransform& t = Import_Transform;
    // Kept for target type 7: the smaller world X is the axis at which Transform_Dxf_Point
    // reflects.
    t.mirror = (p1.wx < p2.wx) ? p1.wx : p2.wx;
    double theta = std::atan2(d2y - d1y, d2x - d1x) - std::atan2(w2y - w1y, w2x - w1x);
    if (Dxf_Filter.target_type == 7) theta += -3.141592653589;
    // World length per drawing length; the division relies on Pick_Scaling_Point refusing two
    // points at one position.
    t.k = lw / ld;
    t.cos_t = std::cos(theta);
    t.sin_t = std::sin(theta);
    // The degrees serve the options sheet's text; the transformation itself uses the cosine and
    // sine.
    t.angle_deg = theta * 57.29577951308;
    if (t.angle_deg < 0) t.angle_deg += 360;
    // The reference point is the one farther from the drawing origin; it maps exactly.
    bool second = std::hypot(d2x, d2y) >= std::hypot(d1x, d1y);
    double rdx = second ? d2x : d1x, rdy = second ? d2y : d1y;
    double rwx = second ? w2x : w1x, rwy = second ? w2y : w1y;
    // Solves the transformation for its shift: the reference's world position is rotated and
    // divided by k, back into drawing units, and the remainder to its drawing position is tx, ty.
    // Scale and rotation must therefore be set before this.
    t.tx = rdx - (t.cos_t * rwx - t.sin_t * rwy) / t.k;
    t.ty = rdy - (t.sin_t * rwx + t.cos_t * rwy) / t.k;
    return 1;
}

// Shifts, rotates by minus the stored angle, then scales. Y comes out with the sign of the negated
// world Y, so a reference point with world Y 10 yields -10.
void Transform_Dxf_Point(double x, double y, double* X, double* Y)
{
    const ImportTransform& t = Import_Transform;
    double u = x - t.tx, v = y - t.ty;
    double rx = t.k * (t.cos_t * u + t.sin_t * v);
    double ry = t.k * (t.cos_t * v - t.sin_t * u);
    // Reflects X at mirror: with mirror 10, an rx of 14 becomes 6.
    if (Dxf_Filter.target_type == 7) rx = 2 * t.mirror - rx;
    *X = rx;
    *Y = ry;
}

// Without two scaling points: the drawing scale, no rotation, the first set point shifted onto
// its world coordinates. Its world Y enters reversed as in the two-point case, so that the
// writers' reversal puts the point on its world Y.
static void Set_Scale_Transform()
{
    ImportTransform& t = Import_Transform;
    t.cos_t = 1;
    t.sin_t = 0;
    t.k = Drawing_Scale_Factor;
    const ScalingPoint* p = Scaling_Point[1].set ? &Scaling_Point[1]
                            : Scaling_Point[2].set ? &Scaling_Point[2] : nullptr;
    if (!p) {
        t.tx = t.ty = 0;
        return;
    }
    // With k = 50, dx = 100 and wx = 10, tx is 100 - 0.2 = 99.8, and the point comes back as 50 *
    // 0.2 = 10. k must not be zero here; the options sheet refuses a factor of 0.0.
    t.tx = p->dx - p->wx / t.k;
    t.ty = p->dy - (-p->wy) / t.k;
}

// The transformed rectangle of the drawing extents: min X, max X, min Y, max Y.
void Transformed_Extents(double out[4])
{
    const double* mn = Dxf_Model.min;
    const double* mx = Dxf_Model.max;
    // All four corners are needed, since after a rotation each of them can hold an extreme; the
    // minimum and maximum corners alone could give too small a rectangle.
    const double c[4][2] = {{mn[0], mn[1]}, {mx[0], mn[1]}, {mx[0], mx[1]}, {mn[0], mx[1]}};
    for (int i = 0; i < 4; ++i) {
        double X, Y;
        Transform_Dxf_Point(c[i][0], c[i][1], &X, &Y);
        if (i == 0 || X < out[0]) out[0] = X;
        if (i == 0 || X > out[1]) out[1] = X;
        if (i == 0 || Y < out[2]) out[2] = Y;
        if (i == 0 || Y > out[3]) out[3] = Y;
    }
}

// Returns 1 when the user declines a very large or very distant result, otherwise 0.
int Check_Transformation_Extent()
{
    double e[4];
    Transformed_Extents(e);
    const int cm = Dxf_Filter.target_type == 7;
    // Square metres to hectares: 400 by 300 gives 120000 * 0.0001 = 12, which is above 10, so the
    // question appears. For centimetres the second factor completes the conversion.
    double area = (e[1] - e[0]) * (e[3] - e[2]) * 0.0001;
    if (cm) area *= 0.0001;
    char l1[96], l2[96];
    if (area > 10.0) {
        std::snprintf(l1, sizeof l1, "ergibt sich zu %.1f ha!", area);
        std::snprintf(l2, sizeof l2, "Dies entspricht etwa %.0f Fu\xE1" "ballfelder.", area * 1.4);
        if (!Ask({"Die Fl\x84" "che des umgebenden Rechteckes der Koordinaten",
                  "nach Anwendung der gew\x84hlten Transformationsvorschrift", l1, " ", l2, " ",
                  "Wollen Sie das wirklich?"}, 0))
            return 1;
    }
    // Centimetres of the cross-section program are metres / 100 for the distance as well.
    double dist = std::hypot((e[0] + e[1]) * 0.5, (e[2] + e[3]) * 0.5) * 0.001;
    if (cm) dist *= 0.01;
    // Kilometres from the origin to the middle of the rectangle: a middle at (6000, 8000) metres
    // gives 10, so the question appears.
    if (dist > 5.0) {
        std::snprintf(l1, sizeof l1, "liegt %.1f km vom Koordinatenursprung entfernt!", dist);
        if (!Ask({"Der Abstand des Fl\x84" "chenschwerpunktes liegt", l1, " ",
                  "Sehr gro\xE1" "e Enfernungen k\x94nnen zu numerischen",
                  "Problemen bei der Bildung kleiner Differenzen", "sehr gro\xE1" "er Zahlen f\x81hren.",
                  " ", "Wollen Sie das wirklich?"}, 0))
            return 1;
    }
    return 0;
}

static const char* Template_Target_Text(int type)
{
    switch (type) {
    case 3: return "das Q7-DUMA-Eingabemodul \x81" "bergeben.";
    case 4: return "das Q7-KELF-Eingabemodul \x81" "bergeben.";
    case 5: return "das Q7-BEXU-Eingabemodul \x81" "bergeben.";
    case 6: return "das Q7-FIRO-Eingabemodul \x81" "bergeben.";
    case 7: return "Q7-WOLP \x81" "bergeben.";
    default: return "das Q7-UVAL-Eingabemodul \x81" "bergeben.";
    }
}

static void Group_Title(int x, int y, const char* text)
{
    // Drawn twice, one pixel apart, which makes the title look bold.
    Draw_Funny_Text_to_PS(x, y, text, 1, 0);
    Draw_Funny_Text_to_PS(x + 1, y, text, 1, 0);
}

// Builds and runs the options sheet once: 2 OK, 3 cancel; the check box's state in take.
static int Run_Options_Sheet(int two_point, int* take)
{
    if (Sheet_Centre[0] < 0) {
        Sheet_Centre[0] = NPIXEL_X / 2;
        Sheet_Centre[1] = NPIXEL_Y / 2;
    }
    // The two-point sheet is 30 higher, for five lines of text in place of the scale field.
    const int h = two_point ? 398 : 368;
    int left = Sheet_Centre[0] - 167, right = Sheet_Centre[0] + 166;
    int top = Sheet_Centre[1] - h / 2, bottom = top + h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Drawing_Scale_Factor = 50.0;
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Importoptionen", 3, 1)) return 3;
    Set_Windows_Break_Button(3);
    int y = top + 40;
    Group_Title(left + 12, y, "Information");
    Draw_Funny_Area_to_PS(2, left + 10, y + 6, right - 10, y + 84, 1);
    Draw_Funny_Text_to_PS(left + 20, y + 24, "Dimension der vorliegenden Zeichnung:", 0, 0);
    const char* names[4] = {"Xmin", "Ymin", "Xmax", "Ymax"};
    const double vals[4] = {Dxf_Model.min[0], Dxf_Model.min[1], Dxf_Model.max[0], Dxf_Model.max[1]};
    for (int i = 0; i < 4; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "= %7.3f", vals[i]);
        int cx = left + 30 + (i / 2) * 150, cy = y + 46 + (i % 2) * 18;
        Draw_Funny_Text_to_PS(cx, cy, names[i], 0, 0);
        Draw_Funny_Text_to_PS(cx + 40, cy, buf, 0, 0);
    }
    y += 110;
    Group_Title(left + 12, y, "Skalierung");
    if (two_point) {
        char f[64], w[64];
        std::snprintf(f, sizeof f, "mit dem Faktor F=%f gestreckt", Import_Transform.k);
        std::snprintf(w, sizeof w, "und um den Winkel \xE0=%f gedreht", Import_Transform.angle_deg);
        const char* lines[5] = {"Entsprechend der vorgegebenen", "Skalierungspunkte wird die Zeichnung",
                                f, w, "in das QRN-System importiert."};
        for (int i = 0; i < 5; ++i) Draw_Funny_Text_to_PS(left + 20, y + 22 + 18 * i, lines[i], 0, 0);
        y += 22 + 18 * 5;
    } else {
        Draw_Funny_Text_to_PS(left + 20, y + 24, "Ma\xE1" "stab der vorliegenden Zeichnung:", 0, 0);
        Draw_Funny_Text_to_PS(left + 40, y + 50, "M = 1 :", 0, 0);
        Add_Float_to_PS(left + 110, y + 36, 8, "%8.3f", 1, 0, &Drawing_Scale_Factor);
        y += 80;
    }
    y += 10;
    Group_Title(left + 12, y, "Geometrie\x81" "bernahme");
    static const PSButtonImage box = {12, 12, 0, nullptr};
    int check = Add_Single_Button_to_PS(left + 20, y + 12, 9, 1, 1, &box, 0);
    Change_Action_State_PS(check, 1);
    // The lines after the check box's own text stand under the box: the longest, 39
    // characters, would run out of the sheet if they stood under the text.
    const int more = left + 16;
    if (Dxf_Filter.template_mode) {
        Add_Connected_Text_to_Button_of_PS(check, "die Geometrie wird als Vorlage an");
        Draw_Funny_Text_to_PS(more, y + 42, Template_Target_Text(Dxf_Filter.target_type), 0, 0);
    } else {
        Add_Connected_Text_to_Button_of_PS(check, "die Geometrie\x81" "bergabe erfolgt durch ");
        Draw_Funny_Text_to_PS(more, y + 42, "Erzeugung einer neuen Eingabedatei.", 0, 0);
        Draw_Funny_Text_to_PS(more, y + 60, "Vorhandene Definitionen gehen verloren!", 0, 0);
    }
    int by = bottom - 30;
    Add_Single_Button_to_PS(left + 12, by, 3, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(left + 157, by, "IMPORT-OPTS");
    Add_Single_Button_to_PS(right - 40, by, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    msStCu(left + 23, top + 347);
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 0 && plat::Input_Exhausted()) code = 3;  // nobody there any more
        if (code == 3) break;
        if (code != 2) continue;
        // A zero factor would also become a divisor in Set_Scale_Transform. The two-point sheet
        // has no scale field, so the test does not apply there.
        if (!two_point && Drawing_Scale_Factor == 0.0) {
            Message({"Der Faktor 0.0 ist unzul\x84ssig, da", "hierdurch s\x84mtliche geometrischen",
                     "Informationen zu einem Punkt", "zusammenschrumpfen w\x81rden."});
            continue;
        }
        break;
    }
    *take = Action_State_of_Button_PS(check) != 0;
    Sheet_Centre[0] += dx;
    Sheet_Centre[1] += dy;
    // The check box has to be read above, while the sheet still exists.
    Undefine_Prop_Sheet();
    return code;
}

// Returns 1 when a writer succeeded or the box was left unticked, 0 when the sheet did not end
// with OK or an extent question was declined. In two-point mode the transform computed here at the
// start holds for every pass of the loop.
int Edit_Import_Options()
{
    const int two_point = Compute_Scaling_Transform();
    for (;;) {
        int take = 0;
        if (Run_Options_Sheet(two_point, &take) != 2) return 0;
        // Runs after each OK, because the scale may have been changed in the sheet.
        if (!two_point) Set_Scale_Transform();
        const int write_template = take && Dxf_Filter.template_mode;
        if (write_template) {
            FILE* f = plat::Fopen((Dxf_Filter.base_path + "_tmp.dx~").c_str(), "w");
            if (f) {
                std::fprintf(f, "%s\n", Dxf_Filter.dxf_name.c_str());
                std::fclose(f);
            }
        }
        if (Check_Transformation_Extent()) return 0;
        if (!take) return 1;
        int ok = write_template ? Write_Drawing_Template() : Write_Geometry_Model_File();
        // A writer that returns 0 brings the options sheet up again.
        if (ok) return 1;
    }
}

// ---- Pick and markers ------------------------------------------------------------------------

void Test_Pick_Candidate(double x, double y)
{
    // Measures in window pixels, not drawing units, so the reach of a click does not depend on the
    // zoom; of equal distances the first one found stays.
    double d = std::hypot(double(World_X_To_Pixel(x) - M_XPOS), double(World_Y_To_Pixel(y) - M_YPOS));
    if (d < Best_Distance) {
        Best_Distance = d;
        Best_Point[0] = x;
        Best_Point[1] = y;
    }
}

// Hidden entities are skipped, so a click cannot take a point that the filters have removed from
// view. Lines offer both ends, points and circles their position, arcs the two ends of the curve.
void Find_Nearest_Significant_Point(DxfBlock& block, const DxfPlacement& placement)
{
    Walk_Dxf_Block(block, placement, [](const DxfPlaced& p) {
        if (!Dxf_Entity_Visible(*p.entity)) return;
        switch (p.kind) {
        case Dxf_Line:
            Test_Pick_Candidate(p.p[0], p.p[1]);
            Test_Pick_Candidate(p.q[0], p.q[1]);
            break;
        case Dxf_Point:
        case Dxf_Circle:
            Test_Pick_Candidate(p.p[0], p.p[1]);
            break;
        case Dxf_Arc: {
            double r = std::fabs(p.radius);
            // The ends follow from centre, radius and angle in radians; the radius counts by its
            // size alone, so -5 at angle 0 gives the point at centre X + 5.
            Test_Pick_Candidate(p.p[0] + r * std::cos(p.start_angle), p.p[1] + r * std::sin(p.start_angle));
            Test_Pick_Candidate(p.p[0] + r * std::cos(p.end_angle), p.p[1] + r * std::sin(p.end_angle));
            break;
        }
        default:
            break;
        }
    }, 1);
}

double Pick_Best_Distance() { return Best_Distance; }
void Pick_Best_Point(double* x, double* y)
{
    *x = Best_Point[0];
    *y = Best_Point[1];
}

void Draw_Scaling_Markers()
{
    for (int i = 1; i <= 2; ++i) {
        const ScalingPoint& s = Scaling_Point[i];
        if (!s.set) continue;
        int px = World_X_To_Pixel(s.dx), py = World_Y_To_Pixel(s.dy);
        pxFgc(Nearest_RGB_Color(255, 251, 240));
        pxRect(px + 4, py - 15, px + 14, py - 3);
        // A 13 x 13 disc: yellow inside its black outline, the cross-hair over it.
        int disc[2 * 24];
        for (int k = 0; k < 24; ++k) {
            // Corners every 15 degrees on a radius of 6: k = 6 is 90 degrees and gives (px, py +
            // 6).
            disc[2 * k] = px + (int)std::lround(6 * std::cos(k * M_PI / 12));
            disc[2 * k + 1] = py + (int)std::lround(6 * std::sin(k * M_PI / 12));
        }
        pxFgc(Nearest_RGB_Color(255, 255, 0));
        pxFill(24, disc);
        pxFgc(0);
        pxArc(6, 6, px, py, px + 6, py, px + 6, py, 0);
        pxLine(px - 6, py, px + 6, py);
        pxLine(px, py - 6, px, py + 6);
        const char* n = i == 1 ? "1" : "2";
        pxText(px + 6, py - 5, n, 1);
    }
}

// The pick of point i: the cross-hair until the left button goes down, then the nearest
// significant point. 1 when a point was taken.
static int Pick_Scaling_Point(int i)
{
    SetCrossCursorRectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    SetCrossCursorColor(1);
    SetCrossCursorActivity(1);
    while (!M_LEFT) {
        if (!Get_Mouse_Event() && plat::Input_Mouse_Exhausted()) break;
    }
    SetCrossCursorActivity(0);
    if (!M_LEFT) return 0;  // nobody there any more
    // Starts beyond any distance within the screen, so the first candidate there is taken as the
    // best so far.
    Best_Distance = NPIXEL_X + NPIXEL_Y;
    if (!Dxf_Model.blocks.empty())
        Find_Nearest_Significant_Point(*Dxf_Model.blocks.front(), DxfPlacement());
    // The nearest point is already fixed from the position of the press; waiting for the release
    // keeps the button from still being down when the next message or sheet opens.
    while (M_LEFT) {
        if (!Get_Mouse_Event() && plat::Input_Mouse_Exhausted()) break;
    }
    if (Best_Distance >= 10.0) {
        Message({"Es wurde kein", "signifikanter Punkt", "getroffen!"});
        return 0;
    }
    // 3 - i is the other point: 1 gives 2 and 2 gives 1. Two points on one position would make ld
    // zero in Compute_Scaling_Transform.
    const ScalingPoint& other = Scaling_Point[3 - i];
    if (other.set && other.dx == Best_Point[0] && other.dy == Best_Point[1]) {
        Message({"Die beiden Skalierungspunkte", "k\x94nnen nicht an identischen",
                 "Positionen definiert werden!"});
        return 0;
    }
    Scaling_Point[i].dx = Best_Point[0];
    Scaling_Point[i].dy = Best_Point[1];
    Scaling_Point[i].set = 1;
    Draw_Scaling_Markers();
    pxFlsh();
    return 1;
}

void Edit_Scaling_Point()
{
    const int i = (intptr_t)MENUE_EXEC_DATA == 1 ? 2 : 1;
    // A point that is already set skips the pick and goes straight to its coordinates; it has to
    // be deleted before it can be picked anew.
    if (!Scaling_Point[i].set && !Pick_Scaling_Point(i)) return;
    ScalingPoint& s = Scaling_Point[i];
    const int wolp = Dxf_Filter.target_type == 7;
    int left = NPIXEL_X / 2 - 132, top = NPIXEL_Y / 2 - 95;
    int right = left + 263, bottom = top + 189;
    char title[32];
    std::snprintf(title, sizeof title, "Skalierungspunkt %d", i);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, title, 3, 1)) return;
    Set_Windows_Break_Button(2);
    Draw_Funny_Text_to_PS(left + 16, top + 44, wolp ? "Q7-WOLP Koordinatensystem:" : "Weltkoordinaten:", 1, 0);
    char dxf[96];
    std::snprintf(dxf, sizeof dxf, "(DXF: x=%.3f, y=%.3f)", s.dx, s.dy);
    Draw_Funny_Text_to_PS(left + (264 - Dxf_Text_Width(dxf)) / 2, top + 66, dxf, 0, 0);
    // The fields edit copies, so cancel leaves the stored coordinates as they were; a newly picked
    // point stays set even then.
    double wx = s.wx, wy = s.wy;
    Draw_Funny_Text_to_PS(left + 40, top + 98, wolp ? "y=" : "X=", 0, 0);
    Add_Float_to_PS(left + 64, top + 84, 8, "%8.3f", 1, 0, &wx);
    Draw_Funny_Text_to_PS(left + 40, top + 124, wolp ? "z=" : "Y=", 0, 0);
    Add_Float_to_PS(left + 64, top + 110, 8, "%8.3f", 1, 0, &wy);
    if (wolp) {
        Draw_Funny_Text_to_PS(left + 170, top + 98, "cm", 0, 0);
        Draw_Funny_Text_to_PS(left + 170, top + 124, "cm", 0, 0);
    }
    // Three text buttons across the sheet, their captions centred on their faces in the small
    // font (in the normal one "bestätigen" is wider than a third of the sheet's width allows).
    static const PSButtonImage face = {70, 16, 0, nullptr};
    const char* caps[3] = {"best\x84tigen", "abbrechen", "l\x94schen"};  // bestätigen, löschen
    const int small = 2;
    for (int b = 0; b < 3; ++b) {
        // The buttons return b + 1: 1 confirms, 2 cancels, 3 deletes.
        int hb = Add_Single_Button_to_PS(left + 10 + 78 * b, bottom - 34, b + 1, 1, 0, &face, 0);
        plat::Name_Button_PS(hb, caps[b]);
        Pop_RFont(small);
        const int w = Dxf_Text_Width(caps[b]);
        Push_RFont();
        Add_Aligned_Connected_Text_to_Button_of_PS(hb, caps[b], (70 + 4 - w) / 2, 14, small);
    }
    Add_Help_to_PS(right - 28, top + 4 + 20, "SCALE");
    Activate_Prop_Sheet();
    int code;
    do {
        code = Edit_Prop_Sheet();
        if (code == 0 && plat::Input_Exhausted()) code = 2;
    } while (code < 1 || code > 3);
    Undefine_Prop_Sheet();
    if (code == 1) {
        s.wx = wx;
        s.wy = wy;
    } else if (code == 3) {
        // The world coordinates stay in the entry, so the next pick of this point offers them
        // again.
        s.set = 0;
        Redraw_Dxf_View();
    }
}
