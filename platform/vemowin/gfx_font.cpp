// Raster fonts: the fixed-cell misc-fixed fonts read from their PCF files, the table from code
// page 850 bytes (with the system's symbol bytes) to the fonts' Unicode glyphs, text drawing
// and extents.
#include <cmath>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

extern "C" {
int RFONT_HEIGHT = 13;
int RFONT_WIDTH = 8;
int RFONT_SPACE = 0;
}

namespace {

const char* const kFontDir = "/usr/share/fonts/X11/misc/";
// 4 is the narrow bold face, for a bold text that the narrow font sets where 8 pixels a cell do
// not fit.
const char* const kFontFiles[5] = {"8x13.pcf.gz", "8x13B.pcf.gz", "6x13.pcf.gz", "9x15.pcf.gz",
                                   "6x13B.pcf.gz"};

// Code page 850 bytes 0x80..0xFF as Unicode, with the symbol bytes that the programs' texts use
// for Greek letters and signs in place of the box-drawing and accented characters (0x88 the
// arrow of a result, 0x8C the bar diameter, 0xCC sigma and 0xD6 tau of the stresses, 0xD0
// omega, 0xD3 zeta of a member's second section axis beside the eta of its first, 0xC1).
const uint16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x2192, 0x2030, 0x00E8, 0x00EF, 0x00D8, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x0394, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x03B8, 0x2592, 0x03A3, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // B0
    0x03C8, 0x2563, 0x03B1, 0x03B2, 0x03C7, 0x00A2, 0x03B5, 0x2510, // B8
    0x03B3, 0x03B7, 0x252C, 0x251C, 0x2500, 0x03BB, 0x03BC, 0x03BD, // C0
    0x255A, 0x2554, 0x03B8, 0x03C1, 0x03C3, 0x2550, 0x0000, 0x00A4, // C8
    0x03C9, 0x00D0, 0x00CA, 0x03B6, 0x00C8, 0x0131, 0x03C4, 0x00CE, // D0
    0x00CF, 0x2518, 0x03C6, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D8
    0x03B1, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x03C3, 0x00B5, 0x03C4, // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x221E, 0x00DD, 0x00AF, 0x00B4, // E8
    0x00AD, 0x00B1, 0x2265, 0x2264, 0x00B6, 0x00A7, 0x00F7, 0x2248, // F0
    0x00B0, 0x00A8, 0x00B3, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F8
};

struct Glyph {
    int lsb = 0, rsb = 0, width = 0, ascent = 0, descent = 0;
    std::vector<uint8_t> bits; // rows of ((rsb - lsb + 7) / 8) bytes, top bit leftmost
};

struct Font {
    bool loaded = false;
    int ascent = 11, descent = 2, cell = 8;
    std::array<int, 256> index{}; // code page byte -> glyph, -1 none
    std::vector<Glyph> glyphs;
};

std::array<Font, 5> fonts;
int current = 0;
std::vector<int> stack;

struct Reader {
    const std::vector<uint8_t>* dp;
    size_t pos;
    bool msb;
    bool ok;
    Reader(const std::vector<uint8_t>& v, size_t p, bool m, bool o = true)
        : dp(&v), pos(p), msb(m), ok(o) {}
    uint32_t U32() {
        const auto& d = *dp;
        if (pos + 4 > d.size()) return ok = false, 0;
        uint32_t v = msb ? (uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 |
                            uint32_t(d[pos + 2]) << 8 | d[pos + 3])
                         : (uint32_t(d[pos + 3]) << 24 | uint32_t(d[pos + 2]) << 16 |
                            uint32_t(d[pos + 1]) << 8 | d[pos]);
        pos += 4;
        return v;
    }
    int16_t I16() {
        const auto& d = *dp;
        if (pos + 2 > d.size()) return ok = false, 0;
        uint16_t v = msb ? uint16_t(d[pos] << 8 | d[pos + 1]) : uint16_t(d[pos + 1] << 8 | d[pos]);
        pos += 2;
        return int16_t(v);
    }
    uint8_t U8() {
        const auto& d = *dp;
        if (pos >= d.size()) return ok = false, 0;
        return d[pos++];
    }
};

bool Gunzip(const std::string& path, std::vector<uint8_t>& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        out.insert(out.end(), buf, buf + n);
    gzclose(f);
    return !out.empty();
}

// Reads a PCF font: metrics, bitmaps, encodings and accelerators; true when usable.
bool Load_Pcf(const std::string& path, Font& font) {
    std::vector<uint8_t> d;
    if (!Gunzip(path, d) || d.size() < 8 || std::memcmp(d.data(), "\1fcp", 4) != 0) return false;
    Reader h{d, 4, false};
    uint32_t ntables = h.U32();
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> tables; // type -> format, offset
    for (uint32_t i = 0; i < ntables && h.ok && i < 64; ++i) {
        uint32_t type = h.U32(), format = h.U32();
        h.U32();
        uint32_t offset = h.U32();
        tables[type] = {format, offset};
    }
    auto table = [&](uint32_t type, uint32_t& format) -> Reader {
        auto it = tables.find(type);
        if (it == tables.end()) return Reader{d, d.size(), false, false};
        Reader r{d, it->second.second, false};
        format = r.U32();
        r.msb = format & 4;
        return r;
    };
    uint32_t fm = 0;
    Reader m = table(4, fm); // metrics
    if (!m.ok) return false;
    size_t count = (fm & 0x100) ? size_t(uint16_t(m.I16())) : m.U32();
    if (count > 70000) return false;
    font.glyphs.assign(count, Glyph{});
    for (auto& g : font.glyphs) {
        if (fm & 0x100) {
            g.lsb = m.U8() - 0x80;
            g.rsb = m.U8() - 0x80;
            g.width = m.U8() - 0x80;
            g.ascent = m.U8() - 0x80;
            g.descent = m.U8() - 0x80;
        } else {
            g.lsb = m.I16();
            g.rsb = m.I16();
            g.width = m.I16();
            g.ascent = m.I16();
            g.descent = m.I16();
            m.I16();
        }
    }
    if (!m.ok) return false;
    uint32_t fb = 0;
    Reader b = table(8, fb); // bitmaps
    if (!b.ok || b.U32() != count) return false;
    std::vector<uint32_t> offsets(count);
    for (auto& o : offsets)
        o = b.U32();
    uint32_t sizes[4];
    for (auto& s : sizes)
        s = b.U32();
    size_t data = b.pos;
    int pad = 1 << (fb & 3);
    bool bit_msb = fb & 8;
    if (!b.ok || data + sizes[fb & 3] > d.size()) return false;
    for (size_t i = 0; i < count; ++i) {
        Glyph& g = font.glyphs[i];
        int w = std::max(0, g.rsb - g.lsb), rows = std::max(0, g.ascent + g.descent);
        int stride = (w + 7) / 8, src_stride = (stride + pad - 1) / pad * pad;
        g.bits.assign(size_t(stride) * rows, 0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < stride; ++c) {
                size_t at = data + offsets[i] + size_t(r) * src_stride + c;
                if (at >= d.size()) return false;
                uint8_t v = d[at];
                if (!bit_msb) {
                    uint8_t x = 0;
                    for (int k = 0; k < 8; ++k)
                        if (v & (1 << k)) x |= uint8_t(0x80 >> k);
                    v = x;
                }
                g.bits[size_t(r) * stride + c] = v;
            }
    }
    uint32_t fe = 0;
    Reader e = table(32, fe); // encodings
    if (!e.ok) return false;
    int min2 = e.I16(), max2 = e.I16(), min1 = e.I16(), max1 = e.I16();
    int def = uint16_t(e.I16());
    int cols = max2 - min2 + 1;
    std::vector<int> enc(size_t(cols) * (max1 - min1 + 1));
    for (auto& x : enc)
        x = uint16_t(e.I16());
    if (!e.ok) return false;
    auto lookup = [&](int u) {
        int b1 = u >> 8, b2 = u & 0xFF;
        if (b1 < min1 || b1 > max1 || b2 < min2 || b2 > max2) return -1;
        int gi = enc[size_t(b1 - min1) * cols + (b2 - min2)];
        return gi == 0xFFFF || gi >= int(count) ? -1 : gi;
    };
    int fallback = lookup(def);
    if (fallback < 0) fallback = lookup('?');
    for (int c = 0; c < 256; ++c) {
        int u = c < 0x80 ? c : kCp850[c - 0x80];
        int gi = (c < 0x20 || c == 0xCE || u == 0) ? -1 : lookup(u);
        font.index[c] = (gi < 0 && c >= 0x20 && c != 0xCE) ? fallback : gi;
    }
    uint32_t fa = 0;
    Reader a = table(0x100, fa); // BDF accelerators, else the plain ones
    if (!a.ok) a = table(2, fa);
    if (a.ok) {
        a.pos += 8;
        int asc = int32_t(a.U32()), desc = int32_t(a.U32());
        if (a.ok && asc > 0 && desc >= 0) {
            font.ascent = asc;
            font.descent = desc;
        }
    }
    int gi = font.index['M'];
    font.cell = gi >= 0 ? font.glyphs[gi].width : 8;
    font.loaded = true;
    return true;
}

Font& Font_Of(int code) {
    int n = code & 0xFF;
    if (n > 4) n = 0;
    Font& f = fonts[n];
    if (!f.loaded) {
        f.index.fill(-1);
        if (!Load_Pcf(std::string(kFontDir) + kFontFiles[n], f)) f.loaded = true; // no glyphs
    }
    return f;
}

void Select(int code) {
    current = code;
    Font& f = Font_Of(code);
    RFONT_HEIGHT = f.ascent + f.descent;
    RFONT_WIDTH = f.cell;
    RFONT_SPACE = 0;
}

size_t Length(const char* text, int len) {
    if (!text) return 0;
    if (len < 0) return std::strlen(text);
    return size_t(len);
}

// Width of a text: the advance of each drawn byte (bytes without a glyph take no room).
int Width(const Font& f, const char* text, size_t n) {
    int w = 0;
    for (size_t i = 0; i < n; ++i) {
        int gi = f.index[uint8_t(text[i])];
        if (gi >= 0) w += f.glyphs[gi].width;
    }
    return w;
}

} // namespace

using Guard = std::lock_guard<std::recursive_mutex>;

extern "C" {

void Set_RFont(int code) {
    Guard g(plat::gfx::Lock());
    Select(code);
}

void pxSFnt(int code) {
    Set_RFont(code);
}

void Pop_RFont(int code) {
    Guard g(plat::gfx::Lock());
    if (stack.size() < 64) stack.push_back(current);
    Select(code);
}

void Push_RFont(void) {
    Guard g(plat::gfx::Lock());
    if (stack.empty()) return;
    int c = stack.back();
    stack.pop_back();
    Select(c);
}

int Nearest_RFont(int height) {
    Guard g(plat::gfx::Lock());
    int best = 0, gap = INT32_MAX;
    for (int n = 0; n < 4; ++n) {
        const Font& f = Font_Of(n);
        int d = std::abs(f.ascent + f.descent - height);
        if (d < gap) best = n, gap = d;
    }
    return best;
}

int Current_RFont(void) {
    return current;
}

int Fitting_RFont(int code, const char* text, int width) {
    Guard g(plat::gfx::Lock());
    if (!text) return code;
    // The faces of a weight from the widest: 9x15, 8x13, 6x13 and 8x13 bold, 6x13 bold.
    static const int regular[] = {3, 0, 2}, bold[] = {1, 4};
    const int n = code & 0xFF;
    const int* faces = n == 1 ? bold : regular;
    const int count = n == 1 ? 2 : 3;
    int k = 0;
    while (k < count && faces[k] != n) ++k;
    if (k == count) return code; // the narrow faces themselves
    // Blanks at the end of a padded name take room but show nothing.
    size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == ' ') --len;
    for (; k < count - 1; ++k)
        if (Width(Font_Of(faces[k]), text, len) <= width) break;
    return k == 0 || faces[k] == n ? code : (code & ~0xFF) | faces[k];
}

void pxText(int x, int y, const char* text, int len) {
    Guard g(plat::gfx::Lock());
    if (!plat::gfx::Active()) return;
    size_t n = Length(text, len);
    Font& f = Font_Of(current);
    uint32_t* t = plat::gfx::Target();
    uint32_t rgb = plat::gfx::Rgb(pxQFgc());
    // The pen runs in 64 bits; glyphs off the screen are passed over.
    int64_t pen = x, base = y;
    if (base < -64 || base > NPIXEL_Y + 64) return;
    // The ink shown (its box) and whether some was cut off, for the text layer.
    plat::gfx::Ink ink;
    int64_t run_start = 0;
    size_t run = 0; // blanks in the run the pen is in
    auto end_run = [&] {
        if (run >= 2)
            ink.gaps.push_back({int(std::clamp<int64_t>(run_start, INT32_MIN / 2, INT32_MAX / 2)),
                                int(std::clamp<int64_t>(pen - 1, INT32_MIN / 2, INT32_MAX / 2))});
        run = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        int gi = f.index[uint8_t(text[i])];
        if (gi < 0) continue;
        const Glyph& gl = f.glyphs[gi];
        if (text[i] == ' ') {
            if (run++ == 0) run_start = pen;
        } else {
            end_run();
        }
        if (pen >= -64 && pen <= NPIXEL_X + 64) {
            int w = gl.rsb - gl.lsb, stride = (w + 7) / 8;
            for (int r = 0; r < gl.ascent + gl.descent; ++r)
                for (int c = 0; c < w; ++c)
                    if ((gl.bits[size_t(r) * stride + (c >> 3)] >> (7 - (c & 7))) & 1) {
                        const int px = int(pen + gl.lsb + c), py = int(base - gl.ascent + r);
                        plat::gfx::Put(t, px, py, rgb);
                        ink.Add(px, py);
                    }
        } else if (std::any_of(gl.bits.begin(), gl.bits.end(), [](uint8_t b) { return b != 0; })) {
            ink.cut = true; // ink of it off the screen (a blank has none)
        }
        pen += gl.width;
    }
    end_run();
    plat::gfx::Note_Text(ink, text, n);
}

int pxQTxX(const char* text, int len) {
    Guard g(plat::gfx::Lock());
    return Width(Font_Of(current), text, Length(text, len));
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int len, int align) {
    Guard g(plat::gfx::Lock());
    if (!plat::gfx::Active()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Font& f = Font_Of(current);
    size_t n = Length(text, len);
    int64_t w = Width(f, text, n), h = f.ascent + f.descent;
    int hor = 0, ver = 0; // 0 left / top, 1 centred, 2 right / bottom
    if ((align & 0xC0) == 0xC0 && (align & 0x3F)) {
        hor = align & 0x02 ? 1 : align & 0x04 ? 2 : 0;
        ver = align & 0x10 ? 1 : align & 0x20 ? 2 : 0;
    } else {
        hor = align & 0x80 ? 1 : align & 0x06 ? 2 : 0;
        ver = align & 0x40 ? 1 : align & 0x10 ? 2 : 0;
    }
    int64_t x = x1;
    if (hor == 1)
        x = x1 + (int64_t(x2) - x1 + 1 - w) / 2;
    else if (hor == 2)
        x = x2 + 1 - w;
    int64_t top = y1;
    if (ver == 1)
        top = y1 + (int64_t(y2) - y1 + 1 - h) / 2;
    else if (ver == 2)
        top = y2 + 1 - h;
    x = std::clamp<int64_t>(x, INT32_MIN / 2, INT32_MAX / 2);
    top = std::clamp<int64_t>(top, INT32_MIN / 2, INT32_MAX / 2);
    int turn = align & 0x100 ? 1 : align & 0x200 ? 2 : align & 0x400 ? 3 : 0;
    if (turn == 0) {
        pxText(int(x), int(top + f.ascent), text, int(n));
        return;
    }
    // Turned text: the text's box is turned about its top left corner (x1, y1), a quarter
    // turn against the clock for each step (256: reading upwards, 512: upside down, 1024:
    // reading downwards).
    uint32_t* t = plat::gfx::Target();
    uint32_t rgb = plat::gfx::Rgb(pxQFgc());
    int64_t pen = 0;
    for (size_t i = 0; i < n && pen <= 4 * (NPIXEL_X + NPIXEL_Y); ++i) {
        int gi = f.index[uint8_t(text[i])];
        if (gi < 0) continue;
        const Glyph& gl = f.glyphs[gi];
        int w = gl.rsb - gl.lsb, stride = (w + 7) / 8;
        for (int r = 0; r < gl.ascent + gl.descent; ++r)
            for (int c = 0; c < w; ++c) {
                if (!((gl.bits[size_t(r) * stride + (c >> 3)] >> (7 - (c & 7))) & 1)) continue;
                int64_t u = pen + gl.lsb + c, v = f.ascent - gl.ascent + r;
                int64_t px = turn == 1 ? x1 + v : turn == 2 ? x1 - u : x1 - v;
                int64_t py = turn == 1 ? y1 - u : turn == 2 ? y1 - v : y1 + u;
                if (px < 0 || py < 0 || px >= NPIXEL_X || py >= NPIXEL_Y) continue;
                plat::gfx::Put(t, int(px), int(py), rgb);
            }
        pen += gl.width;
    }
}
}

namespace {

// Settings of the scalable graphic text.
double g_char_height = 13, g_expansion = 1, g_spacing = 0, g_orientation = 3.14159265358979323846;

// Advance of each glyph of the text at the current settings, in scaled pixels.
double Scaled_Width(const Font& f, const char* text, size_t n, double k) {
    double w = 0;
    bool first = true;
    for (size_t i = 0; i < n; ++i) {
        int gi = f.index[uint8_t(text[i])];
        if (gi < 0) continue;
        if (!first) w += g_spacing * g_char_height;
        w += f.glyphs[gi].width * k * g_expansion;
        first = false;
    }
    return w;
}

} // namespace

extern "C" {

void pxChH(double height) {
    Guard g(plat::gfx::Lock());
    if (height > 0 && height < 1e4) g_char_height = height;
}
void pxExpF(double factor) {
    Guard g(plat::gfx::Lock());
    if (factor > 0 && factor < 100) g_expansion = factor;
}
void pxSpac(double spacing) {
    Guard g(plat::gfx::Lock());
    if (std::isfinite(spacing)) g_spacing = spacing;
}
void pxOrnt(double orientation) {
    Guard g(plat::gfx::Lock());
    if (std::isfinite(orientation)) g_orientation = orientation;
}

double pxQGTX(const char* text, int len, double) {
    Guard g(plat::gfx::Lock());
    const Font& f = Font_Of(current);
    int cell = f.ascent + f.descent;
    return Scaled_Width(f, text, Length(text, len), cell > 0 ? g_char_height / cell : 1);
}
}

namespace {

// The graphic text placed from the point (x, y) by its box's top left corner at (uw box
// widths, vh box heights) along and across the base line, or with baseLine by the start of
// its base line.
void Graphic_Text(int x, int y, const char* text, int len, double uw, double vh, bool baseLine) {
    if (!plat::gfx::Active()) return;
    const Font& f = Font_Of(current);
    size_t n = Length(text, len);
    int cell = f.ascent + f.descent;
    if (n == 0 || cell <= 0) return;
    const double k = g_char_height / cell, kx = k * g_expansion;
    const double w = Scaled_Width(f, text, n, k), h = g_char_height;
    const double u0 = uw * w, v0 = baseLine ? -f.ascent * k : vh * h;
    const double a = 3.14159265358979323846 - g_orientation;
    const double c = std::cos(a), s = std::sin(a);
    uint32_t* t = plat::gfx::Target();
    uint32_t rgb = plat::gfx::Rgb(pxQFgc());
    // Every screen pixel of the text's turned box is mapped back into the glyph cells.
    const double bw = w + 2, bh = h + 2;
    const double cx[4] = {u0 - 1, u0 + bw, u0 + bw, u0 - 1}, cy[4] = {v0 - 1, v0 - 1, v0 + bh, v0 + bh};
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
    for (int i = 0; i < 4; ++i) {
        double px = x + cx[i] * c + cy[i] * s, py = y - cx[i] * s + cy[i] * c;
        xmin = std::min(xmin, px), xmax = std::max(xmax, px);
        ymin = std::min(ymin, py), ymax = std::max(ymax, py);
    }
    int X0 = int(std::max(0.0, std::floor(xmin))), X1 = int(std::min<double>(NPIXEL_X - 1, std::ceil(xmax)));
    int Y0 = int(std::max(0.0, std::floor(ymin))), Y1 = int(std::min<double>(NPIXEL_Y - 1, std::ceil(ymax)));
    // Pen position of each glyph along the base line.
    std::vector<std::pair<double, int>> pens;
    double pen = 0;
    for (size_t i = 0; i < n; ++i) {
        int gi = f.index[uint8_t(text[i])];
        if (gi < 0) continue;
        pens.emplace_back(pen, gi);
        pen += f.glyphs[gi].width * kx + g_spacing * g_char_height;
    }
    for (int py = Y0; py <= Y1; ++py)
        for (int px = X0; px <= X1; ++px) {
            double dx = px + 0.5 - x, dy = py + 0.5 - y;
            double u = dx * c - dy * s - u0, v = dx * s + dy * c - v0; // box coordinates
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            int row = int(v / k);
            for (const auto& [p0, gi] : pens) {
                const Glyph& gl = f.glyphs[gi];
                double adv = gl.width * kx;
                if (u < p0 || u >= p0 + adv) continue;
                int col = int((u - p0) / kx) - gl.lsb;
                int r = row - (f.ascent - gl.ascent);
                int gw = gl.rsb - gl.lsb, stride = (gw + 7) / 8;
                if (col >= 0 && col < gw && r >= 0 && r < gl.ascent + gl.descent &&
                    ((gl.bits[size_t(r) * stride + (col >> 3)] >> (7 - (col & 7))) & 1))
                    plat::gfx::Put(t, px, py, rgb);
                break;
            }
        }
}

} // namespace

extern "C" {

void pxGBTt(int x, int y, const char* text, int len, int align) {
    Guard g(plat::gfx::Lock());
    Graphic_Text(x, y, text, len, align & 0x02 ? -0.5 : align & 0x04 ? -1 : 0,
                 align & 0x10 ? -0.5 : align & 0x20 ? -1 : 0, false);
}

void pxGTxt(int x, int y, const char* text, int len) {
    Guard g(plat::gfx::Lock());
    Graphic_Text(x, y, text, len, 0, 0, true);
}

void Draw_Aligned_Text(int x, int y, const char* text, int colour1, int colour2, int code) {
    if (!text) return;
    Guard g(plat::gfx::Lock());
    int align = code & 0xFFFF;
    pxFgc(colour2);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) pxBTxt(x + dx, y + dy, x + dx, y + dy, text, -1, align);
    pxFgc(colour1);
    pxBTxt(x, y, x, y, text, -1, align);
}

void Draw_Aligned_Integer(int x, int y, long value, int colour1, int colour2, int code) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    Draw_Aligned_Text(x, y, text, colour1, colour2, code);
}

void Draw_Aligned_Float(int x, int y, double value, int flags, int width, int digits,
                        int decimals, int colour1, int colour2, int code) {
    char text[64];  // formatNumber keeps the width within 60 characters
    formatNumber(value, flags, width, digits, decimals, text);
    Draw_Aligned_Text(x, y, text, colour1, colour2, code);
}

void Draw_Node_Symbol(int x, int y) { pxRect(x - 2, y - 2, x + 2, y + 2); }
}

namespace plat {

bool Gfx_Glyph(unsigned char c, int* w, int* h, uint32_t rows[32]) {
    Guard g(plat::gfx::Lock());
    Font& f = Font_Of(current);
    int gi = f.index[c];
    if (gi < 0) return false;
    const Glyph& gl = f.glyphs[gi];
    *w = gl.width;
    *h = f.ascent + f.descent;
    for (int r = 0; r < 32; ++r)
        rows[r] = 0;
    int gw = gl.rsb - gl.lsb, stride = (gw + 7) / 8;
    for (int r = 0; r < gl.ascent + gl.descent; ++r) {
        int cr = f.ascent - gl.ascent + r;
        if (cr < 0 || cr >= 32 || cr >= *h) continue;
        for (int col = 0; col < gw; ++col)
            if ((gl.bits[size_t(r) * stride + (col >> 3)] >> (7 - (col & 7))) & 1) {
                int cc = gl.lsb + col;
                if (cc >= 0 && cc < *w) rows[cr] |= 1u << (*w - 1 - cc);
            }
    }
    return true;
}

// UTF-8 of a code page 850 text with the symbol bytes above (window titles).
std::string Gfx_Text_Utf8(const char* text) {
    std::string out;
    for (const char* p = text; p && *p; ++p) {
        uint8_t c = uint8_t(*p);
        uint32_t u = c < 0x80 ? c : kCp850[c - 0x80];
        if (u == 0) continue;
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

} // namespace plat
