// Model file, icon mask and drawing template of the DXF filter.
#include "zepral/import/zep_output.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/vemowin/core.h"
#include "platform/vemowin/ui.h"
#include "ptrans2d.h"
#include "zepral/app/zep_frame.h"
#include "zepral/import/zep_import.h"

static void Message(std::initializer_list<const char*> lines)
{
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

static void Transform(double x, double y, double& X, double& Y) { Transform_Dxf_Point(x, y, &X, &Y); }

// Centre, radius and end points of a placed arc or circle after the transformation; the arc
// runs counter-clockwise from S to E (a clockwise arc, radius < 0, from its end).
struct TransformedArc {
    double cx, cy, r, sx, sy, ex, ey;
};
static TransformedArc Transform_Arc(const DxfPlaced& p)
{
    TransformedArc a{};
    double r = std::fabs(p.radius);
    Transform(p.p[0], p.p[1], a.cx, a.cy);
    double px, py;
    Transform(p.p[0] + r, p.p[1], px, py);
    a.r = std::hypot(px - a.cx, py - a.cy);
    if (p.kind == Dxf_Arc) {
        double a0 = p.start_angle, a1 = p.end_angle;
        if (p.radius < 0) std::swap(a0, a1);
        // The end points from drawing coordinates: right under any scale and rotation.
        Transform(p.p[0] + r * std::cos(a0), p.p[1] + r * std::sin(a0), a.sx, a.sy);
        Transform(p.p[0] + r * std::cos(a1), p.p[1] + r * std::sin(a1), a.ex, a.ey);
    }
    return a;
}

void Write_Geometry_Temp_Files(DxfBlock& block, const DxfPlacement& placement, GeometryLists& g)
{
    Walk_Dxf_Block(block, placement, [&g](const DxfPlaced& p) {
        if (!Dxf_Entity_Visible(*p.entity)) return;
        int P = (int)g.points.size() + 1, L = (int)g.lines.size() + 1;
        double X, Y, X2, Y2;
        switch (p.kind) {
        case Dxf_Line:
            Transform(p.p[0], p.p[1], X, Y);
            Transform(p.q[0], p.q[1], X2, Y2);
            g.points.push_back({P, X, Y});
            g.points.push_back({P + 1, X2, Y2});
            g.lines.push_back({L, P, P + 1});
            break;
        case Dxf_Point:
            Transform(p.p[0], p.p[1], X, Y);
            g.points.push_back({P, X, Y});
            break;
        case Dxf_Circle: {
            TransformedArc a = Transform_Arc(p);
            g.points.push_back({P, a.cx - a.r, a.cy});
            g.points.push_back({P + 1, a.cx + a.r, a.cy});
            g.lines.push_back({L, P, P + 1});
            g.arcs.push_back({L, a.cx - a.r, a.cy, a.cx, a.cy, a.cx + a.r, a.cy});
            g.lines.push_back({L + 1, P + 1, P});
            g.arcs.push_back({L + 1, a.cx + a.r, a.cy, a.cx, a.cy, a.cx - a.r, a.cy});
            break;
        }
        case Dxf_Arc: {
            TransformedArc a = Transform_Arc(p);
            g.points.push_back({P, a.sx, a.sy});
            g.points.push_back({P + 1, a.ex, a.ey});
            g.lines.push_back({L, P, P + 1});
            g.arcs.push_back({L, a.sx, a.sy, a.cx, a.cy, a.ex, a.ey});
            break;
        }
        default:
            break;
        }
    }, 1);
}

double Arc_Height_Ratio(double sx, double sy, double cx, double cy, double ex, double ey)
{
    double lc = std::hypot(ex - sx, ey - sy);
    if (lc <= 0) return 0.5;
    double r = std::hypot(cx - sx, cy - sy);
    double d = std::hypot(cx - (sx + ex) / 2, cy - (sy + ey) / 2);
    double nx = (sy - ey) / lc, ny = (ex - sx) / lc;
    double h = r - d;
    if ((cx - sx) * nx + (cy - sy) * ny < 0) h = 2 * r - (r - d);
    return h / lc;
}

static void Append(std::string& s, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Append(std::string& s, const char* format, ...)
{
    char buf[256];
    va_list a;
    va_start(a, format);
    int n = std::vsnprintf(buf, sizeof buf, format, a);
    va_end(a);
    if (n > 0) s.append(buf, std::min<size_t>(n, sizeof buf - 1));
}

std::string Model_File_Text(const GeometryLists& g, int type)
{
    std::string s = "\n#CLEANFIRST\n\n";
    Append(s, "\nPOINTS %d\n", (int)g.points.size());
    const bool xz = type == 1 || type == 3 || type == 4;
    for (const auto& p : g.points) {
        if (xz)
            Append(s, "%d %d 0 %f 0.0 %f \xAE                    \xAF\n", p.number, p.number, p.x, 0.0 - p.y);
        else
            Append(s, "%d %d 0 %f %f 0.0 \xAE                    \xAF\n", p.number, p.number, p.x, 0.0 - p.y);
    }
    Append(s, "\nLINES %d\n", (int)g.lines.size());
    for (const auto& l : g.lines)
        Append(s, "%d %d 0 %d %d \xAE                    \xAF\n", l.number, l.number, l.from, l.to);
    if (type != 3 && type != 4 && !g.arcs.empty()) {
        Append(s, "\nCIRCLES %d\n", (int)g.arcs.size());
        for (const auto& a : g.arcs) {
            double ratio = Arc_Height_Ratio(a.sx, a.sy, a.cx, a.cy, a.ex, a.ey);
            if (type == 1)
                Append(s, "%d %f 1 0.0 1.0 0.0 0.0\n", a.line, ratio);
            else
                Append(s, "%d %f 1 0.0 0.0 1.0 0.0\n", a.line, ratio);
        }
    }
    return s;
}

// Writes the bytes under <path>.tmp and renames it over path; false (temporary removed) when
// anything fails.
static bool Write_Replacing(const std::string& path, const std::string& bytes, const char* mode)
{
    const std::string tmp = path + ".tmp";
    FILE* f = plat::Fopen(tmp.c_str(), mode);
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = plat::Rename_File(tmp.c_str(), path.c_str());
    if (!ok) plat::Remove_File(tmp);
    return ok;
}

static void Copy_Icon_Mask()
{
    FILE* in = plat::Fopen(Dxf_Filter.mask_name.c_str(), "r");
    if (!in) return;
    std::string bytes;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, n);
    std::fclose(in);
    Write_Replacing(Dxf_Filter.base_path + ".MSK", bytes, "w");
}

int Write_Geometry_Model_File()
{
    const std::string path = Dxf_Filter.base_path + ".KWD";
    if (plat::File_Exists(path.c_str())) {
        Init_Message();
        Set_Message_Symbol(2, 1, 1, 0);
        Set_Message_Title("!! WARNUNG !! WARNUNG !! WARNUNG !!");
        Fill_Message("Es existiert bereits eine Datei, die");
        Fill_Message("Definitionen zum statischen System des");
        Fill_Message("aktuell bearbeiteten Bauteils enth\x84lt.");
        Fill_Message("Sollen die existierenden Definitionen");
        Fill_Message("\x81" "berschrieben werden?");
        if (!Answer_is_Yes(0)) {
            Message({"Geometrie\x81" "bernahme abgebrochen"});
            return 0;
        }
    }
    GeometryLists lists;
    if (!Dxf_Model.blocks.empty())
        Write_Geometry_Temp_Files(*Dxf_Model.blocks.front(), DxfPlacement(), lists);
    if (!Write_Replacing(path, Model_File_Text(lists, Dxf_Filter.target_type), "w")) {
        Message({"Die Datei", path.c_str(), "kann nicht geschrieben werden"});
        return 0;
    }
    Copy_Icon_Mask();
    Message({"geometrische Informationen", "aus DXF-Datei \x81" "bernommen."});
    return 1;
}

static void Put_Double(std::string& s, double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    for (int i = 0; i < 8; ++i) s.push_back(char((b >> (8 * i)) & 0xFF));
}

// A quantised value, truncated towards zero and kept within the 16 bits the reader takes.
static void Put_Unit(std::string& s, double v)
{
    double t = std::trunc(v);
    uint16_t w = t <= 0 ? 0 : t >= 65535 ? 65535 : (uint16_t)t;
    s.push_back(char(w & 0xFF));
    s.push_back(char(w >> 8));
}

void Write_Template_Drawing(DxfBlock& block, const DxfPlacement& placement,
                            const TemplateUnits& u, std::string& out)
{
    const float mnx = (float)u.min_x, mny = (float)u.min_y;
    auto X = [&](double x) { return (x - mnx) * u.q; };
    auto Y = [&](double y) { return (y - mny) * u.q; };
    auto rec = [&](double a, double b, double c, double d, double h) {
        Put_Unit(out, X(a));
        Put_Unit(out, Y(b));
        Put_Unit(out, X(c));
        Put_Unit(out, Y(d));
        Put_Unit(out, h * u.q);
    };
    Walk_Dxf_Block(block, placement, [&](const DxfPlaced& p) {
        if (!Dxf_Entity_Visible(*p.entity)) return;
        double x0, y0, x1, y1;
        switch (p.kind) {
        case Dxf_Line:
            Transform(p.p[0], p.p[1], x0, y0);
            Transform(p.q[0], p.q[1], x1, y1);
            rec(x0, y0, x1, y1, 0);
            break;
        case Dxf_Point:
            Transform(p.p[0], p.p[1], x0, y0);
            rec(x0, y0, x0, y0, 0);
            break;
        case Dxf_Circle: {
            TransformedArc a = Transform_Arc(p);
            rec(a.cx - a.r, a.cy, a.cx + a.r, a.cy, a.r);
            rec(a.cx + a.r, a.cy, a.cx - a.r, a.cy, a.r);
            break;
        }
        case Dxf_Arc: {
            TransformedArc a = Transform_Arc(p);
            double a0 = p.start_angle, a1 = p.end_angle;
            if (p.radius < 0) std::swap(a0, a1);
            a1 = Raise_By_Turns(a1, a0, 6.283185307178);
            double sign = (a1 - a0 > 3.1415927f) ? -1 : 1;
            double mx = (a.sx + a.ex) / 2, my = (a.sy + a.ey) / 2;
            double h = a.r - sign * std::hypot(mx - a.cx, my - a.cy);
            if (Dxf_Filter.target_type == 7) {
                std::swap(a.sx, a.ex);
                std::swap(a.sy, a.ey);
            }
            rec(a.sx, a.sy, a.ex, a.ey, h);
            break;
        }
        default:
            break;
        }
    }, 1);
}

int Write_Drawing_Template()
{
    const std::string path = Dxf_Filter.base_path + ".SMP";
    double e[4];
    Transformed_Extents(e);
    const double sx = e[1] - e[0], sy = e[3] - e[2];
    const double u = (sx > sy ? sx : sy) * 3.3333333333333335e-05;
    if (!(u > 0)) {  // checked before anything is removed
        Message({"Die Zeichnung hat keine Ausdehnung:", "eine Vorlage kann nicht erzeugt werden."});
        return 0;
    }
    if (plat::File_Exists(path.c_str())) {
        Init_Message();
        Fill_Message("Es existiert bereits eine Vorlage 1");
        Fill_Message("zum aktuell bearbeiteten Bauteil.");
        Fill_Message("Soll die existierende Vorlage");
        Fill_Message("\x81" "berschrieben werden?");
        if (!Answer_is_Yes(1)) {
            Message({"Vorlagenerzeugung abgebrochen"});
            return 0;
        }
    }
    std::string bytes;
    for (double v : {e[0], e[1], e[2], e[3], u}) Put_Double(bytes, v);
    TemplateUnits units{e[0], e[1], e[2], e[3], u, (float)(1.0 / u)};
    if (!Dxf_Model.blocks.empty())
        Write_Template_Drawing(*Dxf_Model.blocks.front(), DxfPlacement(), units, bytes);
    if (!Write_Replacing(path, bytes, "wb")) {
        Message({"Die Vorlagendatei", path.c_str(), "kann nicht erzeugt werden"});
        return 0;
    }
    Message({"Vorlage erzeugt"});
    return 1;
}
