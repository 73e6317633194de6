#include "olitext.h"

#include "qrnstream.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "workfile.h"
#include "vemowin/core.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxTabs = 100;

OliParaState Default_State() {
    OliParaState s{};
    s.style = 4;
    s.space_kind = 2;
    s.extra_kind = 2;
    s.left_kind = 2;
    s.right_kind = 2;
    s.factor = 1.0;
    return s;
}

bool Same_State(const OliParaState& a, const OliParaState& b) {
    return a.flags == b.flags && a.header1 == b.header1 && a.header2 == b.header2 &&
           a.style == b.style && a.space == b.space && a.extra == b.extra &&
           a.space_kind == b.space_kind && a.extra_kind == b.extra_kind &&
           a.left_indent == b.left_indent && a.right_indent == b.right_indent &&
           a.left_kind == b.left_kind && a.right_kind == b.right_kind && a.factor == b.factor &&
           a.int1 == b.int1 && a.int2 == b.int2 && a.tabs == b.tabs && a.user == b.user;
}

// The process-wide writer context.
struct OliTextWriter {
    int state = 0; // 0 never used, 1 idle, 2 paragraph open at a line start, 3 in mid-line
    OliParaState current{};
    OliParaState written{};
    unsigned generation = 0;
    unsigned written_generation = 0;
    int tab_count = 0; // 0 none, -1 one equal spacing, 1..100 explicit stops
    int tab_kinds[kMaxTabs] = {};
    double tab_positions[kMaxTabs] = {};
};
OliTextWriter W;

void Init_Context(unsigned generation) {
    W.state = 1;
    W.current = Default_State();
    W.written = Default_State();
    W.generation = generation;
    W.written_generation = 0;
    W.tab_count = 0;
}

void Ensure_Context() {
    if (W.state == 0) Init_Context(1);
}

int Unit_Kind(int kind) {
    return (kind & 2) ? 2 : (kind & 1) ? 1 : 4;
}

bool Put(FILE* f, const std::string& s) {
    return std::fwrite(s.data(), 1, s.size(), f) == s.size() && !std::ferror(f);
}

std::string Vformat(const char* format, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (size_t(n) < sizeof small) return std::string(small, size_t(n));
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, ap);
    out.resize(size_t(n));
    return out;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = Vformat(format, ap);
    va_end(ap);
    return s;
}

// The tab-stop callback installed by the tab setters: writes the pending stops.
int Write_Pending_Tabs(FILE* stream, void*) {
    if (W.tab_count == -1) return Write_Equal_Tabs(stream, W.tab_kinds[0], W.tab_positions[0]);
    return Write_Tab_List(stream, 0, W.tab_kinds, W.tab_positions, W.tab_count);
}

void Tabs_Changed() {
    ++W.generation;
    W.current.tabs = Write_Pending_Tabs;
}

// Trailer that closes the paragraph last written, for the state that follows.
OliParaTrailer Closing_Trailer(double space, bool both80) {
    OliParaTrailer t{};
    t.space_kind = 2;
    if (both80) t.flags |= oli::kTrailerBoth80;
    if (space != 0) {
        t.flags |= oli::kTrailerSpace;
        t.space = space;
    }
    if (W.written.flags & oli::kParaClosed) t.flags |= oli::kTrailerClosed;
    return t;
}

} // namespace

extern "C" {

OliParaState* Oli_Writer_Begin(void) {
    if (W.state == 0)
        Init_Context(1);
    else
        ++W.generation;
    W.current = Default_State();
    W.tab_count = 0;
    return &W.current;
}

int Oli_Writer_End(FILE* stream) {
    int result = -1;
    if (stream && (W.state == 2 || W.state == 3)) {
        bool ok = true;
        if (W.state == 3) ok = Put(stream, "\n");
        if (ok) ok = Write_End_Of_Text(stream) == 0;
        if (ok) {
            OliParaTrailer t = Closing_Trailer(W.current.space, false);
            ok = Write_Para_Final_Trailer(stream, &t) == 0;
        }
        result = ok ? 0 : -1;
    }
    if (W.state == 0) Init_Context(1);
    W.current = Default_State();
    W.tab_count = 0;
    ++W.generation;
    W.state = 1;
    return result;
}

int Write_Oli_Text(FILE* stream, const char* format, ...) {
    if (!stream || !format) return -1;
    va_list ap;
    va_start(ap, format);
    // The text is formatted into a buffer that grows with it: long texts are written whole.
    std::string text = Vformat(format, ap);
    va_end(ap);

    if (W.state == 0) Init_Context(0);
    if (W.state == 1) {
        if (Write_Para_Header(stream, &W.current, 1) != 0) return -1;
        W.current.space = 0;
        W.written = W.current;
        W.generation = 0;
        W.written_generation = 0;
        W.state = 2;
    } else if (!Same_State(W.current, W.written) || W.generation != W.written_generation) {
        if (W.state == 3) {
            if (!Put(stream, "\n")) return -1;
            W.state = 2;
        }
        double space = W.current.space;
        W.current.space = 0;
        if (Write_End_Of_Text(stream) != 0) return -1;
        bool both80 =
            (W.current.flags & oli::kParaCaller80) && (W.written.flags & oli::kParaCaller80);
        OliParaTrailer t = Closing_Trailer(space, both80);
        if (Write_Para_Trailer_Then_Header(stream, &t, &W.current) != 0) return -1;
        W.written = W.current;
        W.written_generation = W.generation;
    }
    if (text.empty()) return 0;
    std::string out;
    out.reserve(text.size() + 8);
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        if (end > start || nl != std::string::npos) {
            if (W.state == 2) {
                out += ' ';
                W.state = 3;
            }
            out.append(text, start, end - start);
        }
        if (nl == std::string::npos) break;
        out += '\n';
        W.state = 2;
        start = nl + 1;
    }
    return Put(stream, out) ? 0 : -1;
}

void Oli_Para_Set_Style(int style) {
    Ensure_Context();
    W.current.style = style;
}
void Oli_Para_Add_Space(double cm) {
    Ensure_Context();
    W.current.space += cm;
}
void Oli_Para_Set_Extra(double value) {
    Ensure_Context();
    W.current.extra = value;
}
void Oli_Para_Set_Factor(double value) {
    Ensure_Context();
    W.current.factor = value;
}
void Oli_Para_Set_Left_Indent(double cm) {
    Ensure_Context();
    W.current.left_indent = cm;
}
void Oli_Para_Set_Right_Indent(double cm) {
    Ensure_Context();
    W.current.right_indent = cm;
}
void Oli_Para_Set_Flags(uint32_t bits) {
    Ensure_Context();
    W.current.flags =
        (W.current.flags & ~uint32_t(oli::kParaCallerBits)) | (bits & oli::kParaCallerBits);
}
int Oli_Para_Get_Style(void) {
    Ensure_Context();
    return W.current.style;
}
double Oli_Para_Get_Extra(void) {
    Ensure_Context();
    return W.current.extra;
}
double Oli_Para_Get_Factor(void) {
    Ensure_Context();
    return W.current.factor;
}
double Oli_Para_Get_Left_Indent(void) {
    Ensure_Context();
    return W.current.left_indent;
}
double Oli_Para_Get_Right_Indent(void) {
    Ensure_Context();
    return W.current.right_indent;
}
void Oli_Writer_Set_Flag(void) {
    Ensure_Context();
    W.written.flags |= oli::kParaClosed;
}

void Oli_Para_Set_Tabs(int kind, const int* kinds, const double* positions, int count) {
    Ensure_Context();
    if (count <= 0 || !positions) {
        Oli_Para_Clear_Tabs();
        return;
    }
    if (count > kMaxTabs) count = kMaxTabs;
    for (int i = 0; i < count; ++i) {
        W.tab_kinds[i] = kinds ? kinds[i] : kind;
        W.tab_positions[i] = positions[i];
    }
    W.tab_count = count;
    Tabs_Changed();
}

void Oli_Para_Set_Equal_Tabs(int kind, double distance) {
    Ensure_Context();
    if (!(distance > 0)) {
        Oli_Para_Clear_Tabs();
        return;
    }
    W.tab_count = -1;
    W.tab_kinds[0] = kind;
    W.tab_positions[0] = distance;
    Tabs_Changed();
}

void Oli_Para_Clear_Tabs(void) {
    Ensure_Context();
    if (W.tab_count == 0) return;
    W.tab_count = 0;
    Tabs_Changed();
}

int Write_Para_Header(FILE* stream, const OliParaState* state, int with_keyword) {
    if (!stream) return -1;
    OliParaState s = state ? *state : Default_State();
    uint32_t flags = s.flags & (oli::kParaCallerBits | oli::kParaClosed);
    if (s.header1) flags |= oli::kParaHeader1;
    if (s.header2) flags |= oli::kParaHeader2;
    if (s.tabs) flags |= oli::kParaTabs;
    if (s.space != 0) flags |= oli::kParaSpace;
    if (s.left_indent != 0 || s.right_indent != 0) flags |= oli::kParaIndents;
    if (s.factor != 1.0) flags |= oli::kParaFactor;
    if (s.extra != 0) flags |= oli::kParaExtra;
    if (s.int1 != 0 || s.int2 != 0) flags |= oli::kParaInts;

    std::string out;
    if (with_keyword) out += std::string("\n") + oli::kShowPara + "\n";
    out += Format("0x%x\n", flags);
    if (!Put(stream, out)) return -1;
    if (s.header1 && !s.header1(stream, s.user)) return -1;
    if (s.header2 && !s.header2(stream, s.user)) return -1;
    out = Format("%d\n", s.style);
    if (flags & oli::kParaSpace) out += Format("%d %.6g\n", Unit_Kind(s.space_kind), s.space);
    if (flags & oli::kParaIndents)
        out += Format("%d %.6g %d %.6g\n", Unit_Kind(s.left_kind), s.left_indent,
                      Unit_Kind(s.right_kind), s.right_indent);
    if (!Put(stream, out)) return -1;
    if (s.tabs && !s.tabs(stream, s.user)) return -1;
    out.clear();
    if (flags & oli::kParaFactor) out += Format("%.6g\n", s.factor);
    if (flags & oli::kParaExtra) out += Format("%d %.6g\n", Unit_Kind(s.extra_kind), s.extra);
    if (flags & oli::kParaInts) out += Format("%d %d\n", s.int1, s.int2);
    out += "-1\n";
    return Put(stream, out) ? 0 : -1;
}

int Write_Para_Trailer(FILE* stream, const OliParaTrailer* trailer, int final_trailer) {
    if (!stream) return -1;
    OliParaTrailer t = trailer ? *trailer : OliParaTrailer{0, 0, 2};
    if (final_trailer)
        t.flags &= ~uint32_t(oli::kTrailerNext);
    else
        t.flags |= oli::kTrailerNext;
    std::string out = Format("0x%x\n", t.flags);
    if (t.flags & oli::kTrailerSpace) out += Format("%d %.6g\n", Unit_Kind(t.space_kind), t.space);
    if (final_trailer) out += "-1\n";
    return Put(stream, out) ? 0 : -1;
}

int Write_Para_Trailer_Then_Header(FILE* stream, const OliParaTrailer* trailer,
                                   const OliParaState* state) {
    if (Write_Para_Trailer(stream, trailer, 0) != 0) return -1;
    return Write_Para_Header(stream, state, 0);
}

int Write_Para_Final_Trailer(FILE* stream, const OliParaTrailer* trailer) {
    return Write_Para_Trailer(stream, trailer, 1);
}

int Write_Tab_List(FILE* stream, int kind, const int* kinds, const double* positions, int count) {
    if (!stream) return 0;
    if (count < 0 || (count > 0 && !positions)) count = 0;
    if (count > kMaxTabs) count = kMaxTabs;
    std::string out = Format("0x%x %d\n", unsigned(oli::kTabsExplicit), count);
    for (int i = 0; i < count; ++i)
        out += Format("%d %.6g\n", Unit_Kind(kinds ? kinds[i] : kind), positions[i]);
    return Put(stream, out) ? 1 : 0;
}

int Write_Equal_Tabs(FILE* stream, int kind, double distance) {
    if (!stream) return 0;
    std::string out =
        Format("0x%x\n%d %.6g\n", unsigned(oli::kTabsEqual), Unit_Kind(kind), distance);
    return Put(stream, out) ? 1 : 0;
}

int Write_End_Line(FILE* stream) {
    return stream && Put(stream, "-1\n") ? 0 : -1;
}

int Write_End_Of_Text(FILE* stream) {
    return stream && Put(stream, std::string(oli::kEndOfText) + "\n") ? 0 : -1;
}

int Write_Picture_End(FILE* stream) {
    return stream && Put(stream, "0\n\n") ? 0 : -1;
}

int Write_Picture_Block_Header(FILE* stream, const OliPictureBlock* block) {
    if (!stream) return -1;
    OliPictureBlock b{};
    if (block) {
        b = *block;
    } else {
        b.kind = 1;
        b.x_max = 10;
        b.y_max = 5;
        b.extra = 50;
    }
    if (!Put(stream, std::string("\n\n") + oli::kShowGrafic + "\n")) return -1;
    if (b.title1) {
        if (!b.title1(stream, b.user)) return -1;
    } else if (!Put(stream, "0 0 0\n")) {
        return -1;
    }
    if (b.title2) {
        if (!b.title2(stream, b.user)) return -1;
    } else if (!Put(stream, "0 0 0\n")) {
        return -1;
    }
    std::string out;
    if (b.flags) out += Format("%d %d ", oli::kGraficFlagWord, int(b.flags));
    out += Format("%d\n", b.kind);
    if (b.flags & oli::kGraficSecondRect)
        out += Format("%.6g %.6g %.6g %.6g\n", b.rect2[0], b.rect2[1], b.rect2[2], b.rect2[3]);
    out += Format("%.6g %.6g %.6g %.6g\n", b.x_min, b.x_max, b.y_min, b.y_max);
    if (b.kind == 3) out += Format("%.6g\n", b.extra);
    return Put(stream, out) ? 0 : -1;
}

int Write_Picture_Record(FILE* stream, double x, double y, const char* path,
                         const OliPictureOptions* options) {
    if (!stream) return -1;
    OliPictureOptions o{0, 300, 1.0, 1.0, 10.0, 10.0};
    if (options) o = *options;
    std::string name = path ? path : "";
    std::string data;
    if (o.flags & oli::kPicEmbedded) {
        // The file is read before anything is written, so that a missing file leaves no half
        // record in the list.
        FILE* f = path ? plat::Fopen(path, "rb") : nullptr;
        if (!f) return -1;
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            data.append(buf, n);
        bool bad = std::ferror(f);
        std::fclose(f);
        if (bad) return -1;
        size_t dot = name.find_last_of('.');
        name = dot == std::string::npos ? std::string() : name.substr(dot);
    }
    std::string out = Format("75 %d %.6g %.6g", o.flags, x, y);
    if (o.flags & oli::kPicInteger) out += Format(" %d", o.integer);
    if (o.flags & oli::kPicScale) out += Format(" %.6g %.6g", o.scale_x, o.scale_y);
    if (o.flags & oli::kPicSize) out += Format(" %.6g %.6g", o.width, o.height);
    out += ' ';
    out += oli::kTextOpen;
    out += name;
    out += oli::kTextClose;
    out += '\n';
    if (o.flags & oli::kPicEmbedded) {
        static const char hex[] = "0123456789abcdef";
        out.reserve(out.size() + data.size() * 2 + data.size() / 64 + 4);
        out += '{';
        for (size_t i = 0; i < data.size(); ++i) {
            unsigned char c = data[i];
            out += hex[c >> 4];
            out += hex[c & 15];
            if (i % 64 == 63) out += '\n';
        }
        out += "}\n";
    }
    return Put(stream, out) ? 0 : -1;
}

int Write_Picture_Info(FILE* stream, const OliPictureInfo* info) {
    if (!stream || !info) return 0;
    std::string name(info->name, strnlen(info->name, sizeof info->name));
    std::string out = "OLI_GRAPHIC_Picture_Info\n";
    out += oli::kTextOpen + name + oli::kTextClose + "\n";
    out += Format("%d %d\n%d\n%.4f %.4f\n", info->width, info->height, info->third, info->real1,
                  info->real2);
    return Put(stream, out) ? 1 : 0;
}

namespace {

void Default_Info(OliPictureInfo* info) {
    std::memset(info, 0, sizeof *info);
    std::strcpy(info->name, "???");
    info->third = 300;
}

} // namespace

int Read_Picture_Info(FILE* file, OliPictureInfo* info) {
    if (!info) return 0;
    Default_Info(info);
    if (!file) return 0;
    char word[64];
    if (std::fscanf(file, " %63s", word) != 1 || std::strcmp(word, "OLI_GRAPHIC_Picture_Info"))
        return 0;
    if (Read_Delimited_String(file, info->name, int(sizeof info->name),
                              (unsigned char)oli::kTextOpen, (unsigned char)oli::kTextClose) < 0)
        return 0;
    if (std::fscanf(file, " %d%d", &info->width, &info->height) != 2) return 0;
    if (std::fscanf(file, " %d", &info->third) != 1) return 0;
    if (std::fscanf(file, " %lf%lf", &info->real1, &info->real2) != 2) return 0;
    return 1;
}

namespace {

uint32_t Little32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint32_t Big32(const unsigned char* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

// Dots per inch of a resolution in pixels per metre; 0 when it gives none.
int32_t Dots_Per_Inch(uint32_t per_metre) {
    const double dpi = per_metre * 0.0254;
    return per_metre > 0 && dpi < 1e6 ? int32_t(dpi + 0.5) : 0;
}

// A Windows bitmap: the file header, then the core header (12 bytes, 16-bit sizes) or an info
// header (40 bytes or more: 32-bit sizes, a negative height for rows from the top, and the
// resolution in pixels per metre).
bool Bitmap_Info(FILE* f, OliPictureInfo* info) {
    unsigned char h[46] = {};
    const size_t n = std::fread(h, 1, sizeof h, f);
    if (n < 26 || h[0] != 'B' || h[1] != 'M') return false;
    const uint32_t header = Little32(h + 14);
    int64_t w = 0, hgt = 0;
    int32_t dpi = 0;
    if (header == 12) {
        w = h[18] | h[19] << 8;
        hgt = h[20] | h[21] << 8;
    } else if (header >= 40 && n >= 46) {
        w = int32_t(Little32(h + 18));
        hgt = int32_t(Little32(h + 22));
        if (hgt < 0) hgt = -hgt;
        dpi = Dots_Per_Inch(Little32(h + 38));
    } else {
        return false;
    }
    if (w <= 0 || hgt <= 0 || hgt > INT32_MAX) return false;
    std::strcpy(info->name, "BMP");
    info->width = int32_t(w);
    info->height = int32_t(hgt);
    if (dpi > 0) info->third = dpi;
    return true;
}

// A PNG picture: the signature, the IHDR chunk with the sizes (big-endian), and before the image
// data a pHYs chunk may give the resolution (unit 1: pixels per metre).
bool Png_Info(FILE* f, OliPictureInfo* info) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    unsigned char h[33] = {};
    if (std::fread(h, 1, sizeof h, f) != sizeof h || std::memcmp(h, kSignature, 8) != 0 ||
        std::memcmp(h + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = Big32(h + 16), hgt = Big32(h + 20);
    if (w == 0 || hgt == 0 || w > INT32_MAX || hgt > INT32_MAX) return false;
    std::strcpy(info->name, "PNG");
    info->width = int32_t(w);
    info->height = int32_t(hgt);
    // The chunks after IHDR (each length, type, data and a check word), up to the image data.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char c[8];
        if (std::fread(c, 1, 8, f) != 8) break;
        const uint32_t length = Big32(c);
        if (std::memcmp(c + 4, "IDAT", 4) == 0 || std::memcmp(c + 4, "IEND", 4) == 0) break;
        if (std::memcmp(c + 4, "pHYs", 4) == 0 && length == 9) {
            unsigned char d[9];
            if (std::fread(d, 1, 9, f) == 9 && d[8] == 1) {
                const int32_t dpi = Dots_Per_Inch(Big32(d));
                if (dpi > 0) info->third = dpi;
            }
            break;
        }
        if (length > 0x7FFFFFFF || std::fseek(f, long(length) + 4, SEEK_CUR) != 0) break;
    }
    return true;
}

} // namespace

int Get_Picture_Info(const char* path, OliPictureInfo* info) {
    if (!info) return 0;
    Default_Info(info);
    if (!path || !*path) return 0;
    // The kind and the size in pixels come from the picture's own header: "BMP" or "PNG", and
    // the resolution in dots per inch when the file gives one (else 300).
    FILE* f = plat::Fopen(path, "rb");
    if (!f) return 0;
    bool ok = Bitmap_Info(f, info);
    if (!ok) {
        Default_Info(info);
        std::rewind(f);
        ok = Png_Info(f, info);
        if (!ok) Default_Info(info);
    }
    std::fclose(f);
    return ok ? 1 : 0;
}

const char* Compare_Symbol(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3"; // less-or-equal
}

const char* Compare_Symbol_Reverse(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF2"; // greater-or-equal
}

const char* Format_Short_Text(const char* format, ...) {
    // One buffer that grows with the text, so that a long text is not cut; the next call
    // overwrites it.
    static std::string buf;
    va_list ap;
    va_start(ap, format);
    buf = format ? Vformat(format, ap) : std::string();
    va_end(ap);
    return buf.c_str();
}

} // extern "C"

namespace {

// Code page 850 to code page 1252; box and shade characters to their best fit.
const unsigned char* Ansi_Table() {
    static unsigned char t[256];
    static bool done = false;
    if (done) return t;
    static const unsigned short cp850[128] = {
        0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4,
        0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8,
        0xD7, 0x83, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC,
        0xA1, 0xAB, 0xBB, '_',  '_',  '_',  0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, '+',
        '+',  0xA2, 0xA5, '+',  '+',  '-',  '-',  '+',  '-',  '+',  0xE3, 0xC3, '+',  '+',  '-',
        '-',  0xA6, '-',  '+',  0xA4, 0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 'i',  0xCD, 0xCE, 0xCF, '+',
        '+',  '_',  '_',  0xA6, 0xCC, 0xB7, 0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE,
        0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4, 0xAD, 0xB1, '_',  0xBE, 0xB6, 0xA7, 0xF7, 0xB8,
        0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, '_',  ' '};
    for (int i = 0; i < 128; ++i)
        t[i] = (unsigned char)i;
    for (int i = 0; i < 128; ++i)
        t[128 + i] = (unsigned char)cp850[i];
    t[0x0F] = 0xA4;
    t[0x14] = 0xB6;
    t[0x15] = 0xA7;
    done = true;
    return t;
}

} // namespace

extern "C" void Strip_Oli_Markup(char* text, int strip, int to_ansi) {
    if (!text) return;
    if (strip) {
        char* w = text;
        for (char* r = text; *r;) {
            if (*r != oli::kMarkup) {
                *w++ = *r++;
                continue;
            }
            if (!r[1]) break; // a code byte at the very end is dropped
            if (r[1] == oli::kCodeBrace) {
                r += 2;
                while (*r && *r != '}' && *r != '\n')
                    ++r;
                if (*r == '}') ++r;
                continue;
            }
            r += 2;
        }
        *w = 0;
    }
    if (to_ansi) {
        const unsigned char* t = Ansi_Table();
        for (char* p = text; *p; ++p)
            *p = char(t[(unsigned char)*p]);
    }
}

extern "C" int Ask_On_Key(const char* question, int key) {
    int result = -1;
    while (hitkey() != -1) {
        if (getkey() != key) continue;
        Init_Message();
        Fill_Message(question ? question : "");
        result = Answer_is_Yes(0) ? 1 : 0;
    }
    return result;
}

namespace {

// Shows the table of an open file; false when no table results.
bool Show_Table_Of(FILE* file, const char* title) {
    OLITable* table = readOLITableFromFILE(file);
    if (!table) return false;
    // The display record of the viewer, prepared once: kind, margins, screen rectangle and
    // its centre, flags.
    static int32_t display[13];
    static bool prepared = false;
    if (!prepared) {
        const int32_t w = NPIXEL_X - 21, h = NPIXEL_Y - 21;
        const int32_t values[13] = {768, 20, 20, w, h, (w - 1) / 2, (h - 1) / 2, 0, 0, 1, 0, 0, 0};
        std::memcpy(display, values, sizeof display);
        prepared = true;
    }
    OLITablePropSheet(title ? title : "", 0, table, display);
    deleteOLITable(table);
    return true;
}

const char table_head[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

// Shows a temporary table file and removes it.
void Show_Temp_Table(const char* name, const char* title) {
    FILE* f = plat::Fopen(name, "r");
    bool shown = f && Show_Table_Of(f, title);
    if (f) std::fclose(f);
    plat::Remove_File(name);
    if (!shown) PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
}

} // namespace

extern "C" {

void Show_Oli_Table_File(const char* path, const char* title) {
    FILE* f = path ? plat::Fopen(path, "r") : nullptr;
    bool shown = f && Show_Table_Of(f, title);
    if (f) std::fclose(f);
    if (!shown) PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
}

void Show_Oli_File(const char* path, const char* title) {
    FILE* in = path ? plat::Fopen(path, "r") : nullptr;
    char name[QRN_PATH_MAX + 1];
    FILE* out = in && Make_Temp_Name(name) ? plat::Fopen(name, "w") : nullptr;
    if (!in || !out) {
        if (in) std::fclose(in);
        if (out) {
            std::fclose(out);
            plat::Remove_File(name);
        }
        PrintMessage("Fehler beim Anzeigen der Datei %s", path ? path : "");
        return;
    }
    std::fputs(table_head, out);
    // At most 199 characters per read: a longer line goes on as the next line.
    char line[200];
    while (std::fgets(line, sizeof line, in)) {
        size_t len = std::strlen(line);
        std::fputc(' ', out);
        std::fputs(line, out);
        if (len && line[len - 1] != '\n') std::fputc('\n', out);
    }
    std::fputs("#END_OF_TEXT\n", out);
    std::fclose(in);
    std::fclose(out);
    Show_Temp_Table(name, title);
}

void Show_Oli_Text(const char* text, const char* title) {
    char name[QRN_PATH_MAX + 1];
    FILE* out = Make_Temp_Name(name) ? plat::Fopen(name, "w") : nullptr;
    if (!out) {
        PrintMessage("Fehler beim Anzeigen des Textes \"%s\"", title ? title : "");
        return;
    }
    std::fputs(table_head, out);
    std::string t = text ? text : "";
    if (t.empty() || t.back() != '\n') t += '\n';
    size_t start = 0;
    while (start < t.size()) {
        size_t nl = t.find('\n', start);
        std::fputc(' ', out);
        std::fwrite(t.data() + start, 1, nl - start + 1, out);
        start = nl + 1;
    }
    std::fputs("#END_OF_TEXT\n", out);
    std::fclose(out);
    Show_Temp_Table(name, title);
}
}
