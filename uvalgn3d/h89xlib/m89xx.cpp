// Further plot devices: binary metafile and output-list graphic device.
//
// Metafile records (little-endian): a type byte and a count byte, then
//   2   count = characters, one byte line number, the characters
//   20  count 0 (begin drawing)
//   21  count = pen          22  count = line type (records 23 and 24 follow)
//   23  count 0, real height  24  count 0, real angle
//   25  count 0, two reals (text attributes)   26  count 0, two reals (line pattern)
//   51  count = points, then x, y as 16-bit integers per point
//   52  count = characters, the characters
//   53  count = decimals, real value
//   54  count = points, two 16-bit symbol values, then the points
//   57  count = symbol number
#include "m89xx.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "h89xx.h"
#include "netutil.h"
#include "runfiles.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

// Plot state shared by the two families (one page at a time).
struct Device {
    int state = 0; // 0 closed, 1 opened, 2 drawing, -1 failed
    float ox = 0, oy = 0, scale = 1;
    std::vector<float> buf; // x, y of the pending polyline (transformed)
    float cur_x = 0, cur_y = 0;
    int pen = 1, ltype = 1;
    float height = 1.0f, angle = 0, a1 = 0, a2 = 0;
    float last_h = -1, last_a = -1e9f;
    size_t cap = 50;
    void (*write_polyline)(const std::vector<float>& pts) = nullptr;
};

Device meta, graf;
int32_t meta_slot = -1;
int32_t graf_unit = 0;

// ---- the metafile
bool meta_bytes(const void* p, int64_t n) {
    if (meta.state == -1 || meta_slot < 0) return false;
    if (Direct_Write(meta_slot, p, n) != n) {
        meta.state = -1;
        return false;
    }
    return true;
}
void meta_u8(int v) {
    unsigned char b = static_cast<unsigned char>(v & 0xff);
    meta_bytes(&b, 1);
}
void meta_i16(int v) {
    int16_t s = static_cast<int16_t>(std::clamp(v, -32768, 32767));
    unsigned char b[2] = {static_cast<unsigned char>(s & 0xff),
                          static_cast<unsigned char>((s >> 8) & 0xff)};
    meta_bytes(b, 2);
}
void meta_real(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    unsigned char b[4];
    for (int k = 0; k < 4; ++k)
        b[k] = static_cast<unsigned char>((u >> (8 * k)) & 0xff);
    meta_bytes(b, 4);
}
void meta_head(int type, int count) {
    meta_u8(type);
    meta_u8(count);
}
int meta_point(float v) {
    return int(v < 0 ? std::ceil(v - 0.5f) : std::floor(v + 0.5f)); // half away from zero
}
void meta_polyline(const std::vector<float>& p) {
    size_t n = p.size() / 2;
    meta_head(51, int(n));
    for (size_t i = 0; i < n; ++i) {
        meta_i16(meta_point(p[2 * i]));
        meta_i16(meta_point(p[2 * i + 1]));
    }
}

// ---- the graphic device
bool graf_line(const std::string& s) {
    if (graf.state == -1 || graf_unit == 0) return false;
    if (units::Write_Line(graf_unit, s) != units::Ok) {
        graf.state = -1;
        return false;
    }
    return true;
}
void graf_polyline(const std::vector<float>& p) {
    for (size_t i = 1; i < p.size() / 2; ++i)
        graf_line("1 " + Uv_Fx(p[2 * i - 2], 8, 2) + " " + Uv_Fx(p[2 * i - 1], 8, 2) + " " +
                  Uv_Fx(p[2 * i], 8, 2) + " " + Uv_Fx(p[2 * i + 1], 8, 2));
}

// ---- the shared polyline logic
void entity(Device& d) {
    size_t p = d.buf.size() / 2;
    if (p == 0) return;
    if (p >= 2 && d.write_polyline) d.write_polyline(d.buf);
    d.cur_x = d.buf[2 * (p - 1)];
    d.cur_y = d.buf[2 * (p - 1) + 1];
    d.buf.clear();
}
void add_point(Device& d, float X, float Y) {
    if (d.buf.size() / 2 >= d.cap) {
        entity(d);
        d.buf.assign({d.cur_x, d.cur_y});
    }
    d.buf.push_back(X);
    d.buf.push_back(Y);
}
float tx(const Device& d, float x) {
    return d.scale * (x + d.ox);
}
float ty(const Device& d, float y) {
    return d.scale * (y + d.oy);
}
void move_draw(Device& d, const float* x, const float* y, const int32_t* pen) {
    if (d.state != 2) return;
    int c = *pen;
    if (std::abs(c) == 2) {
        add_point(d, tx(d, *x), ty(d, *y));
    } else if (std::abs(c) == 3) {
        if (d.buf.size() >= 4) entity(d);
        d.buf.clear();
        add_point(d, tx(d, *x), ty(d, *y));
    } else {
        return;
    }
    if (c < 0) {
        d.ox += *x;
        d.oy += *y;
    }
}
void begin_drawing(Device& d) {
    d.state = 2;
    d.pen = d.ltype = 1;
    d.height = 1.0f;
    d.angle = 0;
    d.a1 = d.a2 = 0;
    d.last_h = -1;
    d.last_a = -1e9f;
    d.buf.assign({0.0f, 0.0f});
    d.cur_x = d.cur_y = 0;
}

Device& current() {
    return Plot_Current_Family() == PLOT_METAFILE ? meta : graf;
}

// Text height and angle records written when they changed.
void text_state(Device& d, float h, float a) {
    d.height = h;
    d.angle = a;
    if (&d == &meta) {
        if (h != d.last_h) meta_head(23, 0), meta_real(h);
        if (a != d.last_a) meta_head(24, 0), meta_real(a);
    } else {
        if (h != d.last_h) graf_line("12 " + Uv_Fx(h, 8, 2));
        if (a != d.last_a) graf_line("14 " + Uv_Fx(a, 8, 2) + " 0");
    }
    d.last_h = h;
    d.last_a = a;
}

void write_text(Device& d, float x, float y, const std::string& s) {
    if (&d == &meta) {
        meta_head(52, int(s.size()));
        meta_bytes(s.data(), int64_t(s.size()));
    } else {
        graf_line("3 " + Uv_Fx(tx(d, x), 8, 2) + " " + Uv_Fx(ty(d, y), 8, 2) + " \xAE" + s +
                  "\xAF"); // « text »
    }
}

// ---- family members
void f_move_draw(const float* x, const float* y, const int32_t* pen) {
    move_draw(current(), x, y, pen);
}
void f_text(const float* x, const float* y, const float* h, const char* t, const float* angle,
            const int32_t* n, int len) {
    Device& d = current();
    if (d.state != 2) return;
    if (*n == -2) {
        int32_t two = 2;
        move_draw(d, x, y, &two);
    }
    entity(d);
    text_state(d, *h, *angle);
    d.buf.assign({tx(d, *x), ty(d, *y)});
    if (*n > 0) {
        write_text(d, *x, *y, std::string(t, size_t(std::min({int(*n), 100, std::max(len, 0)}))));
    } else if (*n < 0) {
        int32_t sym = 0;
        for (int k = 0; k < len; ++k)
            if (t[k] >= '0' && t[k] <= '9') sym = sym * 10 + (t[k] - '0');
        if (&d == &meta) meta_head(57, sym & 0xff);
        Plot_Stroke_Symbol(*x, *y, *h, sym, *angle, *n,
                           [](float px, float py) {
                               Device& e = current();
                               entity(e);
                               e.buf.assign({tx(e, px), ty(e, py)});
                           },
                           [](float px, float py) {
                               Device& e = current();
                               add_point(e, tx(e, px), ty(e, py));
                           });
        entity(d);
    }
}
void f_number(const float* x, const float* y, const float* h, const float* v, const float* angle,
              const int32_t* ndec) {
    Device& d = current();
    if (d.state != 2) return;
    entity(d);
    text_state(d, *h, *angle);
    d.buf.assign({tx(d, *x), ty(d, *y)});
    char field[20];
    int32_t n = NUMBER_TO_TEXT(field, v, ndec, 20);
    std::string s(field, size_t(std::max(n, 0)));
    if (s.empty()) return;
    if (&d == &meta) {
        meta_head(53, std::max(*ndec, 0));
        meta_real(*v);
        return;
    }
    if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    write_text(d, *x, *y, s);
}
void f_line(const float* x, const float* y, const int32_t* n, const int32_t* k, const int32_t* j,
            const int32_t* l) {
    Device& d = current();
    if (d.state != 2) return;
    if (&d == &meta && *n >= 2 && *n <= 99) {
        entity(d);
        // the scaled-array polyline as one record of its page points
        int32_t N = *n, K = *k;
        float x0 = x[N * K], dx = x[(N + 1) * K], y0 = y[N * K], dy = y[(N + 1) * K];
        meta_head(54, N);
        meta_i16(*j);
        meta_i16(*l);
        for (int32_t i = 0; i < N; ++i) {
            meta_i16(meta_point(tx(d, (x[i * K] - x0) / dx)));
            meta_i16(meta_point(ty(d, (y[i * K] - y0) / dy)));
        }
        return;
    }
    Q89XX_LINE(x, y, n, k, j, l);
}
void f_pen(const int32_t* p) {
    Device& d = current();
    if (d.state != 2 || *p == d.pen) return;
    entity(d);
    d.pen = *p;
    d.buf.assign({d.cur_x, d.cur_y});
    if (&d == &meta) meta_head(21, *p & 0xff);
}
void f_line_type(const int32_t* t) {
    Device& d = current();
    if (d.state != 2 || *t == d.ltype) return;
    entity(d);
    d.ltype = *t;
    d.buf.assign({d.cur_x, d.cur_y});
    if (&d == &meta) {
        meta_head(22, *t & 0xff);
        meta_head(23, 0), meta_real(d.height);
        meta_head(24, 0), meta_real(d.angle);
    }
}
void f_attr(const float* a1, const float* a2) {
    Device& d = current();
    if (d.state != 2 || (*a1 == d.a1 && *a2 == d.a2)) return;
    entity(d);
    d.a1 = *a1, d.a2 = *a2;
    d.buf.assign({d.cur_x, d.cur_y});
    if (&d == &meta) meta_head(25, 0), meta_real(*a1), meta_real(*a2);
}
void f_begin() {
    Device& d = current();
    if (d.state != 1) return;
    begin_drawing(d);
    if (&d == &meta) {
        meta_head(20, 0);
    } else {
        graf_line(" 8 1");
        graf_line(" 12 1");
        graf_line(" 5 0.023");
    }
}
void f_end() {
    Device& d = current();
    if (d.state == 2) {
        entity(d);
        if (&d == &graf) graf_line(" 0");
    }
    if (&d == &meta && meta_slot >= 0) {
        Direct_Close(meta_slot);
        meta_slot = -1;
    }
    d.state = 0;
}
void f_poly_start(float x, float y) {
    Device& d = current();
    if (d.state != 2) return;
    entity(d);
    d.buf.assign({tx(d, x), ty(d, y)});
}
void f_poly_point(float x, float y) {
    Device& d = current();
    if (d.state == 2) add_point(d, tx(d, x), ty(d, y));
}
void f_poly_flush() {
    Device& d = current();
    if (d.state == 2) entity(d);
}

} // namespace

void M89XX_Register() {
    meta.cap = 100;
    meta.write_polyline = meta_polyline;
    graf.cap = 50;
    graf.write_polyline = graf_polyline;
    Plot_Family f;
    f.move_draw = f_move_draw;
    f.text = f_text;
    f.number = f_number;
    f.line = f_line;
    f.pen = f_pen;
    f.line_type = f_line_type;
    f.text_attr = f_attr;
    f.begin_drawing = f_begin;
    f.end = f_end;
    f.poly_start = f_poly_start;
    f.poly_point = f_poly_point;
    f.poly_flush = f_poly_flush;
    Plot_Register_Family(PLOT_METAFILE, f);
    Plot_Register_Family(PLOT_OLI_GRAPHIC, f);
}

extern "C" {

void M89XX_OPEN(const char* name, int name_len) {
    M89XX_Register();
    if (meta_slot >= 0) Direct_Close(meta_slot);
    meta.state = 0;
    const std::string file = Uv_Trim(std::string(name, size_t(std::max(name_len, 0))));
    const char* temp = Run_Result_Path(file.c_str(), Run_Check_None);
    meta_slot = temp ? Direct_Create(temp) : -1;
    if (meta_slot < 0) {
        meta.state = -1;
        return;
    }
    static const char magic[8] = {'v', 'e', 'm', 'o', 'M', 'F', 0, 0};
    meta_bytes(magic, 8);
}

void M89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const float* scale, const float* denominator) {
    if (meta_slot < 0 || meta.state == -1) {
        meta.state = -1;
        return;
    }
    // the larger page extent spans about 32767 units
    float g = std::max(*xmax - *xmin, *ymax - *ymin) * 32769.0f / float(1 << 30);
    for (float v : {*xmin, *xmax, *ymin, *ymax, *scale, *denominator, g})
        meta_real(v);
    meta_i16(0); // no mapping tables
    meta_i16(0);
    meta.ox = -*xmin;
    meta.oy = -*ymin;
    meta.scale = g > 0 ? 1.0f / g : 1.0f;
    if (meta.state != -1) meta.state = 1;
}

void M89XX_HEADER_TEXT(const int32_t* line, const char* text, int text_len) {
    if (meta.state < 1) return;
    int n = std::clamp(text_len, 0, 100);
    meta_head(2, n);
    meta_u8(*line);
    meta_bytes(text, n);
}

void G89XX_SET_UNIT(const int32_t* unit) {
    M89XX_Register();
    graf_unit = *unit;
}

void G89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const char* title, int title_len) {
    graf.state = 0;
    if (graf_unit == 0) {
        graf.state = -1;
        return;
    }
    std::string t = Uv_Trim(std::string_view(title, size_t(std::max(title_len, 0))));
    bool ok = graf_line("#SHOWGRAFIC");
    if (t.empty()) {
        ok = ok && graf_line("0 0 0");
    } else {
        ok = ok && graf_line("1 0 0") && graf_line(" " + t);
    }
    double area = double(*xmax - *xmin) * double(*ymax - *ymin) * 1743.7535;
    ok = ok && graf_line("0 0 0") && graf_line(Uv_I(static_cast<long long>(area), 10)) &&
         graf_line(Uv_Fx(*xmin, 8, 2) + " " + Uv_Fx(*xmax, 8, 2) + " " + Uv_Fx(*ymin, 8, 2) + " " +
                   Uv_Fx(*ymax, 8, 2) + " ");
    graf.ox = graf.oy = 0;
    graf.scale = 1;
    graf.state = ok ? 1 : -1;
}

} // extern "C"
