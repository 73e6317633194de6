// Labels and symbols of the result model on the screen and in print.
#include "talmurix/present/tlx_labels.h"

#include <cmath>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_crosses.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

bool Blank(const char* text) {
    for (const char* c = text; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
    return true;
}

// On vector and number properties the switch of the automatic spacing's rounding also says
// that the values are written: labelled directions instead of crosses.
bool Labelled(const VertexGridProps* props) {
    return props->flags & Grid_Round_Spacing;
}

// Length and direction (degrees, 0 for the zero vector) of a vector.
void Polar(float vx, float vy, float& length, float& angle) {
    length = std::sqrt(vx * vx + vy * vy);
    angle = length == 0 ? 0.0f : float(std::atan2(vy, vx) * 57.29577951308232);
}

} // namespace

void Draw_Node_Label(ScenePrimitive* p, void*, int colour1, int colour2, int font, unsigned flags) {
    if (!p || !p->vertices[0]) return;
    int x = p->vertices[0]->pixel[0], y = p->vertices[0]->pixel[1];
    const int* c = Paint_Target.clip;
    if (x < c[0] || x > c[2] || y < c[1] || y > c[3]) return;
    int ax = x, ay = y, alignment = Label_On_Point;
    if (flags & Label_Node_Symbol) {
        pxFgc(colour1);
        Draw_Node_Symbol(x, y);
        ax = x + 2, ay = y - 2;
        alignment = Label_Beside_Symbol;
    }
    if ((flags & Label_Node_Number) && p->owner) {
        Set_RFont(font);
        Draw_Aligned_Integer(ax, ay, long(p->owner->number()), colour1, colour2,
                             int(flags & 0xFFFF0000u) | alignment);
    }
}

void Draw_Object_Caption(ScenePrimitive* p, void*, const ClassDesc* ownerClass, int colour1,
                         int colour2, int font, unsigned flags, int alignment) {
    if (!p || !p->owner || !p->vertices[0]) return;
    std::string text = Object_Caption_Text(p->owner, ownerClass, flags);
    if (text.empty()) return;
    Set_RFont(font);
    Draw_Aligned_Text(p->vertices[0]->pixel[0], p->vertices[0]->pixel[1], text.c_str(), colour1,
                      colour2, int(flags & 0xFFFF0000u) | alignment);
}

void Write_Node_Symbol_Label(std::FILE* out, ScenePrimitive* p, void*, int penColour,
                             int fillPattern, int textColour, unsigned flags) {
    if (!out || !p || !p->vertices[0]) return;
    double x = p->vertices[0]->viewPosition.x, y = p->vertices[0]->viewPosition.y;
    const double* w = Print_State.window;
    if (Print_State.clip && (x < w[0] || x > w[2] || y < w[1] || y > w[3])) return;
    if (IsBusyFct) IsBusyFct();
    double ax = x, ay = y;
    int alignment = Label_On_Point;
    if (flags & Label_Node_Symbol) {
        double s = 20 * Print_State.symbolUnit;
        std::fprintf(out, "35 %.6g %.6g %.6g %.6g %s\n", x, y, s, 0.0, "N0");
        ax = x + 0.4 * s, ay = y + 0.4 * s;
        alignment = Label_Beside_Symbol;
    }
    if ((flags & Label_Node_Number) && p->owner)
        Write_Label_Number(out, ax, ay, long(p->owner->number()), textColour, fillPattern,
                           penColour, int(flags & 0xFFFF0000u) | alignment);
}

std::string Object_Caption_Text(Geometric* object, const ClassDesc* ownerClass, unsigned flags) {
    std::string text;
    if (!object) return text;
    if (flags & Caption_Owner_Number) {
        Geometric* owner = object->owner();
        if (owner && (!ownerClass || owner->isKindOf(ownerClass)))
            text = std::to_string(owner->number());
    }
    if (flags & Caption_Own_Number) {
        if (!text.empty()) text += "/";
        text += std::to_string(object->number());
    }
    if (flags & Caption_Name) {
        const char* name = object->name();
        if (name && !Blank(name)) {
            if (!text.empty()) text += ": ";
            text += name;
        }
    }
    return text;
}

void Write_Object_Caption(std::FILE* out, ScenePrimitive* p, void*, const ClassDesc* ownerClass,
                          int penColour, int fillPattern, int textColour, unsigned flags,
                          int alignment) {
    if (!out || !p || !p->owner) return;
    std::string text = Object_Caption_Text(p->owner, ownerClass, flags);
    if (text.empty()) return;
    const Vec3& at = p->vertices[0]->viewPosition;
    Write_Label_Text(out, at.x, at.y, text.c_str(), textColour, fillPattern, penColour,
                     alignment);
}

void Write_Support_Symbol(std::FILE* out, double x, double y, double across, double along,
                          double sizeFactor, double angle) {
    if (!out) return;
    double s = 60 * sizeFactor;  // in symbol units; the writer scales by the unit
    if (along != 0) Write_Symbol_Record(out, x, y, along < 0 ? "P-Fest" : "P-Feder", s, angle);
    if (across != 0)
        Write_Symbol_Record(out, x, y, across < 0 ? "P-Fest" : "P-Feder", s, angle - 90);
}

void Write_Leader_Label(std::FILE* out, double x, double y, double value, int format, int width,
                        int digits, int option, unsigned flags) {
    if (!out) return;
    char buffer[64];
    const char* text = formatNumber(value, format, width, digits, option, buffer);
    if (!text || !*text) return;
    double d = 12 * Print_State.pixelSize, ax = x, ay = y;
    if (flags & 0x40) ax += (flags & 0x1) ? d : (flags & 0x4) ? -d : 0;
    if (flags & 0x80) ay += (flags & 0x8) ? d : (flags & 0x20) ? -d : 0;
    std::fprintf(out, "30\n44 100\n4 1\n1 %.6g %.6g %.6g %.6g\n7 2\n20 0\n21 1\n23 1 20\n", x, y,
                 ax, ay);
    std::fprintf(out, "9 %.6g %.6g %.6g %.6g %d ", ax, ay, ax, ay, int(flags));
    Write_Text_Field(out, text);
    std::fputs("\n31\n", out);
}

float Reduced_Angle(float degrees) {
    float a = std::fmod(degrees, 180.0f);
    if (a < 0) a += 180;
    if (a > 90) a -= 180;
    return a;
}

void Draw_Principal_Pair(const VertexGridProps* props, int x, int y, float r1, float r2,
                         float angle, const int16_t* colours) {
    if (!props) return;
    if (Labelled(props)) {
        float a = Reduced_Angle(angle);
        Draw_Labelled_Directions(props, x, y, r1, r2, a, a + 90, colours, 1);
    } else {
        Draw_Value_Cross(props, x, y, r1, r2, angle, angle + 90, colours, Cross_Centred);
    }
}

void Draw_Vector_Value(const VertexGridProps* props, int x, int y, float vx, float vy,
                       const int16_t* colours) {
    if (!props || !colours) return;
    float length, a;
    Polar(vx, vy, length, a);
    if (Labelled(props)) {
        Draw_Labelled_Directions(props, x, y, length, 0, a, 0, colours, 0);
        return;
    }
    // The arrow in the dot's colour whatever its sign, the dot in the negative colour.
    const int16_t list[5] = {colours[2], colours[2], colours[0], colours[3], colours[4]};
    Draw_Value_Cross(props, x, y, length, 0, a, 0, list, Cross_One_Sided);
}

void Draw_Principal_Cross(const VertexGridProps* props, int x, int y, float r1, float angle1,
                          float r2, float angle2, const int16_t* colours) {
    if (!props || !colours) return;
    if (Labelled(props)) {
        Draw_Labelled_Directions(props, x, y, r1, r2, angle1, angle2, colours, 1);
        return;
    }
    ViewProps* view = Paint_Target.view;
    if (!view || !view->picture) return;
    Vec2 at = View_Pixel_To_Point(view, PixelPoint{int16_t(x), int16_t(y)});
    double s = 0.5 * props->displayScale();
    const float values[2] = {r2, r1}, angles[2] = {angle2, angle1};
    const float limits[2] = {props->threshold[1], props->threshold[0]};
    for (int i = 0; i < 2; ++i) {
        if (!(std::fabs(values[i]) > limits[i])) continue;
        double a = angles[i] * 0.017453292519943295, h = values[i] * s;
        float dx = float(h * std::cos(a)), dy = float(h * std::sin(a));
        PixelPoint p = View_Point_To_Pixel(view, Vec2{at.x - dx, at.y - dy});
        PixelPoint q = View_Point_To_Pixel(view, Vec2{at.x + dx, at.y + dy});
        pxFgc(colours[i]);
        pxLine(p.x, p.y, q.x, q.y);
    }
    pxFgc(colours[2]);
    pxDot(x, y);
}

void Draw_Vector_Line(const VertexGridProps* props, int x, int y, float vx, float vy,
                      const int16_t* colours) {
    if (!props || !colours) return;
    if (Labelled(props)) {
        Draw_Labelled_Directions(props, x, y, vx, vy, 0, 90, colours, 1);
        return;
    }
    ViewProps* view = Paint_Target.view;
    if (!view || !view->picture) return;
    if (std::sqrt(vx * vx + vy * vy) > props->threshold[0]) {
        Vec2 at = View_Pixel_To_Point(view, PixelPoint{int16_t(x), int16_t(y)});
        float s = props->displayScale();
        PixelPoint e = View_Point_To_Pixel(view, Vec2{at.x + s * vx, at.y + s * vy});
        pxFgc(colours[1]);
        pxLine(x, y, e.x, e.y);
    }
    pxFgc(colours[2]);
    pxDot(x, y);
}

void Write_Principal_Pair(std::FILE* out, const VertexGridProps* props, double x, double y,
                          float r1, float r2, float angle) {
    if (!out || !props) return;
    if (Labelled(props)) {
        float a = Reduced_Angle(angle);
        Write_Labelled_Directions(out, props, 1, x, y, r1, r2, a, a + 90);
    } else {
        Write_Value_Cross(out, props, Cross_Centred, x, y, r1, r2, angle, angle + 90);
    }
}

void Write_Vector_Value(std::FILE* out, const VertexGridProps* props, double x, double y, float vx,
                        float vy) {
    if (!out || !props) return;
    float length, a;
    Polar(vx, vy, length, a);
    if (Labelled(props))
        Write_Labelled_Directions(out, props, 0, x, y, length, 0, a, 0);
    else
        Write_Value_Cross(out, props, Cross_One_Sided, x, y, length, 0, a, 0);
}

void Write_Principal_Pair_Angles(std::FILE* out, const VertexGridProps* props, double x, double y,
                                 float r1, float r2, float angle1, float angle2) {
    if (!out || !props) return;
    if (Labelled(props))
        Write_Labelled_Directions(out, props, 1, x, y, r1, r2, angle1, angle2);
    else
        Write_Value_Cross(out, props, Cross_Centred_Values, x, y, r1, r2, angle1, angle2);
}

void Write_Vector_Components(std::FILE* out, const VertexGridProps* props, double x, double y,
                             float vx, float vy) {
    if (!out || !props) return;
    if (Labelled(props)) {
        Write_Labelled_Directions(out, props, 1, x, y, vx, vy, 0, 90);
        return;
    }
    float length, a;
    Polar(vx, vy, length, a);
    Write_Value_Cross(out, props, Cross_One_Sided, x, y, length, 0, a, 0);
}
