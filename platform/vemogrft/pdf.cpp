#include "pdf.h"

#include "oliformat.h"
#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "widgets.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace grft {
namespace {

constexpr double kPt = 72.0 / 2.54;     // points per cm
constexpr double kBlockGap = 0.6;       // space after a table, text or drawing block, cm
constexpr double kMonoSize = 7.5;       // table font, pt: 106 characters fill 17 cm
constexpr double kMonoAdvance = 0.6021; // advance of DejaVu Sans Mono per em
constexpr double kLinePitch = 0.38;     // one text line of a table, cm
constexpr int kMaxGridLines = 10000;   // grid lines of one grid triangle at most
constexpr double kAreaGrey = 0.85;    // the viewer's area fill in its colour print, grey of white
// A drawing whose kind field is a size number gives its area on the page in dots of 300 per
// inch, divided by 8: this many per square centimetre.
constexpr double kSizeNumberPerCm2 = (300 / 2.54) * (300 / 2.54) / 8;

// Font size of the paragraph styles, from their characters per full line of 17 cm.
double Style_Size(int style) {
    static const int cpl[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int n = (style >= 0 && style <= 10) ? cpl[style] : 96;
    return 17.0 * kPt / n / 0.56;
}

// Code page 850 bytes as the list font shows them: the symbol table of the platform's fonts, and
// the symbols that list texts put on further bytes (cubed and fourth power, arrow, diameter,
// normal and shear stress, omega, the strut angle theta of the shear prints, and the control
// bytes that stand for the currency, paragraph and section signs).
struct Symbol {
    unsigned char byte;
    const char* utf8;
};
const Symbol kListSymbols[] = {
    {0x0F, "\u00A4"}, {0x14, "\u00B6"}, {0x15, "\u00A7"}, {0x88, "\u2192"}, {0x8C, "\u2300"},
    {0xCC, "\u03C3"}, {0xD0, "\u03C9"}, {0xD1, "\u03B8"}, {0xD6, "\u03C4"}, {0xF9, "\u2074"}, {0xFA, "\u00B3"},
};

const std::array<std::string, 256>& Byte_Table() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int b = 1; b < 256; ++b) {
            const char c[2] = {char(b), 0};
            t[b] = plat::Gfx_Text_Utf8(c);
        }
        for (const Symbol& s : kListSymbols)
            t[s.byte] = s.utf8;
        t['\t'] = " ";
        t['\r'] = "";
        return t;
    }();
    return table;
}

// Inline markup of one line, as pango attributes.
enum : unsigned { F_Bold = 1, F_Under = 2, F_Sub = 4, F_Sup = 8, F_Note = 16, F_Chapter = 32 };

struct Brace {
    char letter = 0;
    std::vector<double> nums;
    std::string text;
};

struct Line_Markup {
    std::string utf8;
    std::vector<Brace> braces;
};

bool Parse_Double(std::string_view& s, double& v) {
    while (!s.empty() && (s.front() == ' ' || s.front() == ','))
        s.remove_prefix(1);
    if (s.empty()) return false;
    std::string tok;
    while (!s.empty() && s.front() != ' ' && s.front() != ',' && s.front() != '"') {
        tok += s.front();
        s.remove_prefix(1);
    }
    char* end = nullptr;
    if (tok.size() > 2 && (tok[1] == 'x' || tok[1] == 'X')) {
        v = double(std::strtol(tok.c_str(), &end, 16));
    } else {
        v = std::strtod(tok.c_str(), &end);
    }
    return end && *end == 0 && !tok.empty() && std::isfinite(v) && std::fabs(v) < 2.0e9;
}

// Character columns of a list line as the table writers count them: markup codes and brace
// commands take none, a run of k index or superscript characters k - k/5 (integer division).
size_t Display_Columns(std::string_view l) {
    size_t n = 0, run = 0;
    bool small = false;
    auto end_run = [&] {
        n += run - run / 5;
        run = 0;
    };
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] != oli::kMarkup) {
            ++(small ? run : n);
            continue;
        }
        if (i + 1 >= l.size()) break;
        const char code = l[i + 1];
        if (code == oli::kCodeBrace) {
            size_t c = l.find('}', i);
            i = c == std::string_view::npos ? l.size() : c;
            continue;
        }
        ++i;
        const bool now = code == oli::kCodeIndex || code == oli::kCodeIndex2 || code == oli::kCodeSuper ||
                         (small && code != oli::kCodeReset);
        if (small && !now) end_run();
        small = now;
    }
    end_run();
    return n;
}

class Markup_Builder {
  public:
    // cell_pt: the advance of one character of a table line (points), whose index and
    // superscript runs then keep the columns that the table writers count for them; 0 for
    // running text.
    Markup_Builder(double size, const std::map<long, int>* pages, double cell_pt = 0)
        : size_(size), pages_(pages), cell_pt_(cell_pt) {}

    // Converts the line; the attributes go into `attrs` (owned by the caller).
    void Build(std::string_view line, Line_Markup& out, PangoAttrList* attrs) {
        const auto& table = Byte_Table();
        out.utf8.clear();
        out.braces.clear();
        flags_ = 0;
        seg_start_ = 0;
        size_t i = 0;
        while (i < line.size()) {
            unsigned char c = line[i];
            if (c != (unsigned char)oli::kMarkup) {
                out.utf8 += table[c];
                if (flags_ & (F_Sub | F_Sup)) ++small_;
                ++i;
                continue;
            }
            if (i + 1 >= line.size()) break; // a code byte at the very end is dropped
            char code = line[i + 1];
            i += 2;
            switch (code) {
            case oli::kCodeReset:
                Set(0, out, attrs);
                break;
            case oli::kCodeBold:
            case oli::kCodeHeading:
                Set(flags_ | F_Bold, out, attrs);
                break;
            case oli::kCodeUnderline:
            case oli::kCodeUnderlineMark:
                Set(flags_ | F_Under, out, attrs);
                break;
            case oli::kCodeIndex:
            case oli::kCodeIndex2:
                Set((flags_ & ~F_Sup) | F_Sub, out, attrs);
                break;
            case oli::kCodeSuper:
                Set((flags_ & ~F_Sub) | F_Sup, out, attrs);
                break;
            case oli::kCodeTab:
                out.utf8 += '\t';
                break;
            case oli::kCodeNote:
                Set(flags_ | F_Note, out, attrs);
                break;
            case oli::kCodeChapter:
                Set(flags_ | F_Chapter, out, attrs);
                break;
            case oli::kCodeBrace: {
                Brace br;
                if (i < line.size() && line[i] == oli::kMarkup) ++i;
                if (i < line.size()) br.letter = line[i++];
                size_t close = line.find('}', i);
                size_t stop = close == std::string_view::npos ? line.size() : close;
                std::string_view body = line.substr(i, stop - i);
                i = close == std::string_view::npos ? line.size() : close + 1;
                double v;
                while (Parse_Double(body, v))
                    br.nums.push_back(v);
                size_t q1 = body.find('"');
                if (q1 != std::string_view::npos) {
                    size_t q2 = body.find('"', q1 + 1);
                    br.text = std::string(body.substr(q1 + 1, q2 == std::string_view::npos
                                                                  ? std::string_view::npos
                                                                  : q2 - q1 - 1));
                }
                if (br.letter == oli::kBracePage)
                    out.utf8 += Page_Text(br);
                else
                    out.braces.push_back(std::move(br));
                break;
            }
            default:
                break; // codes without a rendering (s) and unknown ones
            }
        }
        Set(0, out, attrs);
    }

  private:
    std::string Page_Text(const Brace& br) {
        long n = br.nums.empty() ? -1 : long(br.nums[0]);
        std::string num = "?";
        if (pages_) {
            auto it = pages_->find(n);
            if (it != pages_->end()) num = std::to_string(it->second);
        }
        if (br.text.empty()) return num;
        std::string t = List_Text_To_Utf8(br.text);
        size_t p = t.find("%d");
        return p == std::string::npos ? t + " " + num : t.replace(p, 2, num);
    }

    void Set(unsigned flags, Line_Markup& out, PangoAttrList* attrs) {
        if (flags == flags_) return;
        Emit(out, attrs);
        const bool was_small = (flags_ & (F_Sub | F_Sup)) != 0, small = (flags & (F_Sub | F_Sup)) != 0;
        if (was_small && !small) Pad_Small_Run(out, attrs);
        flags_ = flags;
        seg_start_ = out.utf8.size();
    }

    // A run of k small characters (drawn at 0.8 of the size) in a table line is widened to the
    // k - k/5 columns of the writers by an empty box after it.
    void Pad_Small_Run(Line_Markup& out, PangoAttrList* attrs) {
        const size_t k = small_;
        small_ = 0;
        if (cell_pt_ <= 0 || k == 0 || !attrs) return;
        const double pad = cell_pt_ * (double(k - k / 5) - 0.8 * double(k));
        if (pad <= 0.01) return;
        const size_t at = out.utf8.size();
        out.utf8 += "\u2060"; // word joiner: the box's place, drawn as nothing
        PangoRectangle box{0, 0, int(pad * PANGO_SCALE), 0};
        Add(attrs, pango_attr_shape_new(&box, &box), at, out.utf8.size());
    }

    void Add(PangoAttrList* attrs, PangoAttribute* a, size_t s, size_t e) {
        a->start_index = guint(s);
        a->end_index = guint(e);
        pango_attr_list_insert(attrs, a);
    }

    void Emit(const Line_Markup& out, PangoAttrList* attrs) {
        size_t s = seg_start_, e = out.utf8.size();
        if (!attrs || flags_ == 0 || e <= s) return;
        if (flags_ & (F_Bold | F_Chapter))
            Add(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), s, e);
        if (flags_ & F_Under) Add(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s, e);
        if (flags_ & F_Note) Add(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), s, e);
        if (flags_ & (F_Sub | F_Sup)) {
            Add(attrs, pango_attr_size_new(int(size_ * 0.8 * PANGO_SCALE)), s, e);
            double rise = (flags_ & F_Sub) ? -0.22 * size_ : 0.38 * size_;
            Add(attrs, pango_attr_rise_new(int(rise * PANGO_SCALE)), s, e);
        }
    }

    double size_;
    const std::map<long, int>* pages_;
    double cell_pt_ = 0;
    unsigned flags_ = 0;
    size_t seg_start_ = 0;
    size_t small_ = 0; // characters of the open index or superscript run
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Shading colours by number: light tones that keep black text readable.
Rgb Shade_Colour(int c) {
    static const Rgb base[] = {{0.88, 0.88, 0.88}, {1.0, 0.97, 0.75}, {0.82, 0.94, 0.82},
                               {0.80, 0.88, 1.0},  {1.0, 0.84, 0.84}, {1.0, 0.90, 0.75},
                               {0.80, 0.96, 0.96}, {0.96, 0.84, 0.96}};
    bool marked = c >= oli::kShadeMarked;
    if (marked) c -= oli::kShadeMarked;
    if (c < 0 || c > 64) c = 0;
    Rgb k = base[c % 8];
    double f = 1.0 - 0.06 * ((c / 8) % 4) - (marked ? 0.08 : 0.0);
    return {k.r * f, k.g * f, k.b * f};
}

// The 65 fill patterns of the list drawings (record 20): 0 blank; greys; single hatches of
// several angles and spacings; cross hatches; dots; hatches on grey; solid dark fills. Sizes in
// millimetres on paper, so a pattern reads the same at every drawing scale.
struct Fill_Pattern {
    enum Kind { kPlain, kHatch, kCross, kDots } kind = kPlain;
    double grey = 1;        // background
    double angle = 0, angle2 = 0;
    double spacing_mm = 2, width_mm = 0.1;
};

Fill_Pattern Pattern_Of(int n) {
    Fill_Pattern p;
    if (n <= 0 || n > 64) return p;
    if (n <= 8) {
        p.grey = 1 - 0.09 * n;
        return p;
    }
    if (n == 55) return p.grey = 0.15, p;
    if (n == 64) return p.grey = 0, p;
    if (n <= 24) {
        static const double angles[] = {45, 135, 0, 90}, spacings[] = {0.7, 1.2, 2, 3};
        p.kind = Fill_Pattern::kHatch;
        p.angle = angles[(n - 9) % 4];
        p.spacing_mm = spacings[(n - 9) / 4];
        return p;
    }
    if (n <= 33) {
        static const double pairs[][2] = {{0, 90}, {45, 135}, {30, 150}}, spacings[] = {1, 2, 3.5};
        p.kind = Fill_Pattern::kCross;
        p.angle = pairs[(n - 25) % 3][0];
        p.angle2 = pairs[(n - 25) % 3][1];
        p.spacing_mm = spacings[(n - 25) / 3];
        return p;
    }
    if (n <= 45) {
        static const double angles[] = {30, 60, 120, 150}, spacings[] = {1, 2, 3};
        p.kind = Fill_Pattern::kHatch;
        p.angle = angles[(n - 34) % 4];
        p.spacing_mm = spacings[(n - 34) / 4];
        return p;
    }
    if (n <= 53) {
        static const double spacings[] = {1, 1.5, 2.5, 3.5}, radii[] = {0.2, 0.35};
        p.kind = Fill_Pattern::kDots;
        p.spacing_mm = spacings[(n - 46) % 4];
        p.width_mm = radii[(n - 46) / 4];
        return p;
    }
    if (n == 54) {
        p.kind = Fill_Pattern::kHatch, p.angle = 45, p.grey = 0.8, p.spacing_mm = 1.5;
        return p;
    }
    if (n <= 61) {
        static const double angles[] = {45, 135, 0}, greys[] = {0.85, 0.7};
        p.kind = Fill_Pattern::kHatch;
        p.angle = angles[(n - 56) % 3];
        p.grey = greys[(n - 56) / 3];
        return p;
    }
    if (n == 62) {
        p.kind = Fill_Pattern::kCross, p.angle = 45, p.angle2 = 135, p.grey = 0.8;
        p.spacing_mm = 1.5;
        return p;
    }
    p.kind = Fill_Pattern::kHatch, p.angle = 45, p.width_mm = 0.6; // 63: bold hatch
    return p;
}

struct Draw_State {
    double pen = 0.5;         // pt
    std::vector<double> dash; // list units
    double dash_phase = 0;    // list units
    Rgb pen_colour;
    Rgb fill_colour;
    bool fill_colour_set = false;
    // A colour given in the head of a fill bracket ("61", "50 r g b", "59"): the colour of the
    // fill patterns that follow, until a bracket gives black again.
    Rgb group_colour;
    bool group_colour_set = false;
    int pattern = 0;
    double text_height = 0.25; // cm
    double text_size_pt = 0;   // from a style record, else from the height
    double style_s = 0;        // scale of style-sized texts; 0: that of the other texts
    double angle = 0;          // degrees
    bool outline = false;      // polygons get their outline drawn too
};

// Records that draw something (not attributes, groups or settings).
bool Is_Figure_Record(int n) {
    switch (n) {
    case oli::kRecLine: case oli::kRecText: case oli::kRecTextTurned: case oli::kRecTextAligned:
    case oli::kRecTextAlignedTurned: case oli::kRecPolygon: case oli::kRecColouredTriangle:
    case oli::kRecArc: case oli::kRecRectangle: case oli::kRecNodeMark: case oli::kRecSymbol:
    case oli::kRecPicture: case oli::kRecViewerSymbol: case oli::kRecShadedTriangle:
        return true;
    default:
        return false;
    }
}

struct Outline_Entry {
    int id;
};

// The boxes of the labels set in one picture, in a grid of cells for the look-up: a label whose
// box meets one set before moves to the right of it, a blank's width apart, until it meets none.
class Label_Places {
  public:
    double Free_X(double x, double y, double w, double h, double gap) {
        for (int moves = 0; moves < 1000; ++moves) {
            const Box* hit = Hit(x, y, w, h);
            if (!hit) break;
            x = hit->x2 + gap;
        }
        Add({x, y, x + w, y + h});
        return x;
    }

  private:
    struct Box {
        double x1, y1, x2, y2;
    };
    static constexpr double kCell = 10; // points
    static long Cell(double v) { return long(std::floor(v / kCell)); }
    const Box* Hit(double x, double y, double w, double h) const {
        for (long i = Cell(x); i <= Cell(x + w); ++i)
            for (long j = Cell(y); j <= Cell(y + h); ++j) {
                auto it = cells_.find({i, j});
                if (it == cells_.end()) continue;
                for (size_t k : it->second) {
                    const Box& b = boxes_[k];
                    if (x < b.x2 && b.x1 < x + w && y < b.y2 && b.y1 < y + h) return &b;
                }
            }
        return nullptr;
    }
    void Add(const Box& b) {
        boxes_.push_back(b);
        for (long i = Cell(b.x1); i <= Cell(b.x2); ++i)
            for (long j = Cell(b.y1); j <= Cell(b.y2); ++j)
                cells_[{i, j}].push_back(boxes_.size() - 1);
    }
    std::vector<Box> boxes_;
    std::map<std::pair<long, long>, std::vector<size_t>> cells_;
};

class Renderer {
  public:
    Renderer(cairo_surface_t* surface, const Page_Setup& setup, const std::string& base,
             Render_Report* report, const std::map<long, int>* pages, double scale = 1.0,
             std::function<void()> page_done = {})
        : surface_(surface), setup_(setup), base_(base), report_(report), known_pages_(pages),
          page_done_(std::move(page_done)) {
        cr_ = cairo_create(surface);
        if (scale != 1.0) cairo_scale(cr_, scale, scale);
        layout_ = pango_cairo_create_layout(cr_);
        // Font sizes are points of the page: one point per device unit. The glyphs advance by
        // the font's own metrics, not rounded to whole device units: a table character is then
        // the fixed advance the columns, rules and frames are laid out with.
        PangoContext* context = pango_layout_get_context(layout_);
        pango_cairo_context_set_resolution(context, 72.0);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_layout_context_changed(layout_);
        sans_ = pango_font_description_from_string("DejaVu Sans 9");
        mono_ = pango_font_description_from_string("DejaVu Sans Mono 7.5");
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    ~Renderer() {
        pango_font_description_free(sans_);
        pango_font_description_free(mono_);
        g_object_unref(layout_);
        cairo_destroy(cr_);
    }

    void Run(const Document& doc) {
        for (const Block& b : doc.blocks)
            Block_(b);
        Finish_Page(true);
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
            Problem(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr_)));
    }

    int Pages() const { return page_; }
    const std::map<long, int>& Stored_Pages() const { return stored_pages_; }

  private:
    // ---- page geometry ------------------------------------------------------------------
    double Body_Height() const { return setup_.height - setup_.top - setup_.bottom; }
    double X0() const { return setup_.left + margin_l_; }
    double Avail() const { return std::max(1.0, setup_.text_width - margin_l_ - margin_r_); }
    double Top() const { return setup_.top; }

    void Problem(const std::string& what) {
        if (report_ && reported_.insert(what).second) report_->problems.push_back(what);
    }

    void Finish_Page(bool last) {
        if (!dirty_ && (last && page_ > 1)) {
            --page_;
            return;
        }
        if (!page_header_.empty()) {
            pango_layout_set_width(layout_, -1);
            pango_layout_set_attributes(layout_, nullptr);
            pango_layout_set_tabs(layout_, nullptr);
            pango_font_description_set_size(sans_, 8 * PANGO_SCALE);
            pango_layout_set_font_description(layout_, sans_);
            std::string h = List_Line_Plain_Utf8(page_header_);
            pango_layout_set_text(layout_, h.data(), int(h.size()));
            int w, hh;
            pango_layout_get_size(layout_, &w, &hh);
            double base = setup_.top * 0.7 * kPt;
            cairo_set_source_rgb(cr_, 0.3, 0.3, 0.3);
            cairo_move_to(cr_, setup_.left * kPt, base - double(hh) / PANGO_SCALE);
            pango_cairo_show_layout(cr_, layout_);
            cairo_set_line_width(cr_, 0.4);
            cairo_move_to(cr_, setup_.left * kPt, base + 2);
            cairo_line_to(cr_, (setup_.left + setup_.text_width) * kPt, base + 2);
            cairo_stroke(cr_);
        }
        if (setup_.page_numbers) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "Seite %d", page_);
            pango_layout_set_width(layout_, -1);
            pango_layout_set_attributes(layout_, nullptr);
            pango_font_description_set_size(sans_, 8 * PANGO_SCALE);
            pango_layout_set_font_description(layout_, sans_);
            pango_layout_set_text(layout_, buf, -1);
            int w, h;
            pango_layout_get_size(layout_, &w, &h);
            cairo_set_source_rgb(cr_, 0.3, 0.3, 0.3);
            cairo_move_to(cr_, (setup_.left + setup_.text_width / 2) * kPt - w / 2.0 / PANGO_SCALE,
                          (setup_.height - setup_.bottom / 2) * kPt - h / 2.0 / PANGO_SCALE);
            pango_cairo_show_layout(cr_, layout_);
        }
        if (page_done_) page_done_();
        cairo_show_page(cr_);
        if (!last) {
            ++page_;
            y_ = 0;
            lowest_ = 0;
            mark_y_ = mark_low_ = 0;
            dirty_ = false;
        }
    }

    void New_Page() { Finish_Page(false); }

    // Breaks the page unless the height fits below the current position.
    void Ensure(double h) {
        if (y_ > 0 && y_ + h > Body_Height() + 1e-9) New_Page();
    }

    void Advance(double h) {
        y_ += h;
        lowest_ = std::max(lowest_, y_);
        mark_low_ = std::max(mark_low_, y_);
        dirty_ = true;
    }

    // ---- text ---------------------------------------------------------------------------
    struct Text_Style {
        bool mono = false;
        double size = 9;                           // pt
        double pitch = 0;                          // minimum line height, cm
        double width = -1;                         // wrap width, cm (-1: none)
        const std::vector<double>* tabs = nullptr; // cm
        double tab_distance = 0;                   // cm
    };

    // Prepares the layout for one list line; answers its braces.
    void Prepare(std::string_view raw, const Text_Style& st, Line_Markup& lm) {
        PangoFontDescription* fd = st.mono ? mono_ : sans_;
        pango_font_description_set_size(fd, int(st.size * PANGO_SCALE));
        pango_layout_set_font_description(layout_, fd);
        pango_layout_set_width(layout_, st.width > 0 ? int(st.width * kPt * PANGO_SCALE) : -1);
        PangoAttrList* attrs = pango_attr_list_new();
        Markup_Builder mb(st.size, known_pages_, st.mono ? st.size * kMonoAdvance : 0.0);
        mb.Build(raw, lm, attrs);
        pango_layout_set_text(layout_, lm.utf8.data(), int(lm.utf8.size()));
        pango_layout_set_attributes(layout_, attrs);
        pango_attr_list_unref(attrs);
        if (lm.utf8.find('\t') != std::string::npos) {
            PangoTabArray* ta = nullptr;
            if (st.tabs && !st.tabs->empty()) {
                ta = pango_tab_array_new(int(st.tabs->size()), FALSE);
                for (size_t k = 0; k < st.tabs->size(); ++k) {
                    double cm = std::min(100.0, std::max(0.0, (*st.tabs)[k]));
                    pango_tab_array_set_tab(ta, int(k), PANGO_TAB_LEFT,
                                            int(cm * kPt * PANGO_SCALE));
                }
            } else if (st.tab_distance >= 0.05) {
                int n = std::min(200, int(setup_.text_width / st.tab_distance) + 1);
                ta = pango_tab_array_new(n, FALSE);
                for (int k = 0; k < n; ++k)
                    pango_tab_array_set_tab(ta, k, PANGO_TAB_LEFT,
                                            int((k + 1) * st.tab_distance * kPt * PANGO_SCALE));
            }
            pango_layout_set_tabs(layout_, ta);
            if (ta) pango_tab_array_free(ta);
        } else {
            pango_layout_set_tabs(layout_, nullptr);
        }
    }

    // Advance of one character of the table font as the page lays it out, cm.
    double Mono_Character_Cm() {
        Text_Style st;
        st.mono = true;
        st.size = kMonoSize;
        Line_Markup lm;
        Prepare("0000000000", st, lm);
        int w, h;
        pango_layout_get_size(layout_, &w, &h);
        return double(w) / PANGO_SCALE / 10.0 / kPt;
    }

    double Char_Advance(const Text_Style& st) const {
        return st.size * kMonoAdvance / kPt; // cm per character
    }

    // Shading, rules and underlines of a row at [top, top + h), x in characters.
    void Row_Braces(const std::vector<Brace>& braces, double x0, double top, double h, double row_w,
                    double adv, bool before_text) {
        for (const Brace& br : braces) {
            // Character positions of a range; a negative end is the row's own (-1 -1: the row).
            auto xs = [&](size_t i1, size_t i2, double& a, double& b) {
                a = x0;
                b = x0 + row_w;
                if (br.nums.size() > i2) {
                    if (br.nums[i1] >= 0) a = x0 + br.nums[i1] * adv;
                    if (br.nums[i2] >= 0) b = x0 + br.nums[i2] * adv;
                }
            };
            auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
            if (br.letter == oli::kBraceShade && before_text) {
                int c = br.nums.empty() ? 0 : int(br.nums[0]);
                double a, b;
                xs(1, 2, a, b);
                double y1 = 0, y2 = 1;
                if (br.nums.size() >= 5 && !(br.nums[3] < 0 && br.nums[4] < 0)) {
                    y1 = clamp(std::min(br.nums[3], br.nums[4]));
                    y2 = clamp(std::max(br.nums[3], br.nums[4]));
                }
                Rgb k = Shade_Colour(c);
                cairo_set_source_rgb(cr_, k.r, k.g, k.b);
                // Kept 0.3 pt inside the row, so that the rule of the row above stays visible.
                double ry1 = (Top() + top + y1 * h) * kPt + 0.3;
                double ry2 = (Top() + top + y2 * h) * kPt - 0.3;
                cairo_rectangle(cr_, a * kPt, ry1, (b - a) * kPt, std::max(0.0, ry2 - ry1));
                cairo_fill(cr_);
            } else if (br.letter == oli::kBraceLine && !before_text) {
                double a = x0, b = x0 + row_w, yy = 1;
                if (br.nums.size() >= 5) {
                    xs(1, 2, a, b);
                    yy = clamp(br.nums[3]);
                }
                cairo_set_source_rgb(cr_, 0, 0, 0);
                cairo_set_line_width(cr_, 0.5);
                cairo_move_to(cr_, a * kPt, (Top() + top + yy * h) * kPt);
                cairo_line_to(cr_, b * kPt, (Top() + top + yy * h) * kPt);
                cairo_stroke(cr_);
            } else if (br.letter == oli::kBraceUnderline && !before_text && br.nums.size() >= 2) {
                double a = x0 + br.nums[0] * adv, b = x0 + br.nums[1] * adv;
                cairo_set_source_rgb(cr_, 0, 0, 0);
                cairo_set_line_width(cr_, 0.6);
                cairo_move_to(cr_, a * kPt, (Top() + top + 0.92 * h) * kPt);
                cairo_line_to(cr_, b * kPt, (Top() + top + 0.92 * h) * kPt);
                cairo_stroke(cr_);
            } else if (before_text && br.letter != oli::kBraceShade &&
                       br.letter != oli::kBraceLine && br.letter != oli::kBraceUnderline) {
                Problem(std::string("brace command not shown: ") + br.letter);
            }
        }
    }

    // Writes one list line at the current position, breaking pages between wrapped lines.
    // on_break is called after a page break (tables repeat their head there).
    template <class F>
    void Flow_Line(std::string_view raw, const Text_Style& st, double x, double row_w, F on_break) {
        Line_Markup lm;
        Prepare(raw, st, lm);
        PangoLayoutIter* it = pango_layout_get_iter(layout_);
        bool first = true;
        int visual = 0;
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(it, nullptr, &logical);
            int baseline = pango_layout_iter_get_baseline(it);
            double lh = double(logical.height) / PANGO_SCALE / kPt;
            double h = std::max(lh, st.pitch);
            if (y_ > 0 && y_ + h > Body_Height() + 1e-9) {
                New_Page();
                on_break();
                // The head drawn by on_break used the shared layout: lay the line out again.
                pango_layout_iter_free(it);
                Prepare(raw, st, lm);
                it = pango_layout_get_iter(layout_);
                // Skip to the same visual line.
                for (int k = 0; k < visual; ++k)
                    pango_layout_iter_next_line(it);
                pango_layout_iter_get_line_extents(it, nullptr, &logical);
                baseline = pango_layout_iter_get_baseline(it);
            }
            if (first) Row_Braces(lm.braces, x, y_, h, row_w, Char_Advance(st), true);
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            cairo_set_source_rgb(cr_, 0, 0, 0);
            double pad = (h - lh) / 2;
            cairo_move_to(cr_, x * kPt + double(logical.x) / PANGO_SCALE,
                          (Top() + y_ + pad) * kPt + double(baseline - logical.y) / PANGO_SCALE);
            pango_cairo_show_layout_line(cr_, line);
            if (first) Row_Braces(lm.braces, x, y_, h, row_w, Char_Advance(st), false);
            Advance(h);
            first = false;
            ++visual;
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }

    void Plain_Lines(const std::vector<std::string>& lines, const Text_Style& st, double x,
                     double row_w) {
        for (const std::string& l : lines)
            Flow_Line(l, st, x, row_w, [] {});
    }

    Text_Style Title_Style(int group) const {
        Text_Style st;
        st.size = group == 0 ? 10.5 : 9;
        st.width = Avail();
        return st;
    }

    void Titles(const std::vector<std::string> (&groups)[3]) {
        for (int g = 0; g < 3; ++g)
            for (const std::string& t : groups[g]) {
                std::string line = g < 2 ? std::string("\xCE") + "b" + t : t;
                Flow_Line(line, Title_Style(g), X0(), Avail(), [] {});
            }
    }

    static size_t Widest_Line(const std::vector<std::string>& lines) {
        size_t widest = 0;
        for (const std::string& l : lines)
            widest = std::max(widest, Display_Columns(l));
        return widest;
    }

    // Monospace style for a block of character lines, shrunk when its widest line does not fit.
    Text_Style Mono_For(const std::vector<std::string>& lines, const std::vector<double>& stops) {
        size_t widest = Widest_Line(lines);
        for (double s : stops)
            widest = std::max(widest, size_t(std::min(10000.0, std::max(0.0, s))));
        Text_Style st;
        st.mono = true;
        st.size = kMonoSize;
        double need = widest * kMonoSize * kMonoAdvance / kPt;
        if (need > Avail()) st.size = kMonoSize * Avail() / need;
        st.pitch = kLinePitch * st.size / kMonoSize;
        return st;
    }

    // The height the lines of a text take as Flow_Line sets them (cm).
    double Flow_Height(std::string_view raw, const Text_Style& st) {
        Line_Markup lm;
        Prepare(raw, st, lm);
        PangoLayoutIter* it = pango_layout_get_iter(layout_);
        double h = 0;
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(it, nullptr, &logical);
            h += std::max(double(logical.height) / PANGO_SCALE / kPt, st.pitch);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        return h;
    }

    // The height of a block's title lines, as Titles sets them.
    double Titles_Height(const std::vector<std::string> (&groups)[3]) {
        double h = 0;
        for (int g = 0; g < 3; ++g)
            for (const std::string& t : groups[g])
                h += Flow_Height(g < 2 ? std::string("\xCE") + "b" + t : t, Title_Style(g));
        return h;
    }

    void Table(const Block& b) {
        if (b.title_only) {
            Titles(b.titles);
            Advance(kBlockGap);
            return;
        }
        Text_Style st = Mono_For(b.lines, b.stops);
        double adv = Char_Advance(st);
        // A row ends with its last cell: at the last stop, or beyond it when the last column has
        // no stop of its own.
        double row_w = b.stops.empty()
                           ? Avail()
                           : std::min(Avail(), std::max(b.stops.back(), double(Widest_Line(b.lines))) * adv);
        size_t head = size_t(std::max(0, b.head_rows) + std::max(0, b.unit_rows));
        head = std::min(head, b.lines.size());
        // Keep the titles with the head and the head with the first body row: a title never
        // stands alone at the foot of a page.
        double keep = 0;
        for (size_t k = 0; k < std::min(head + 1, b.lines.size()); ++k) keep += Flow_Height(b.lines[k], st);
        Titles_With(b.titles, keep);
        if (head > 0) Ensure(st.pitch * double(head + 1));
        bool in_head = false;
        auto repeat_head = [&] {
            if (in_head) return;
            in_head = true;
            for (size_t k = 0; k < head; ++k)
                Flow_Line(b.lines[k], st, X0(), row_w, [] {});
            in_head = false;
        };
        for (size_t k = 0; k < b.lines.size(); ++k) {
            if (k < head)
                Flow_Line(b.lines[k], st, X0(), row_w, [] {});
            else
                Flow_Line(b.lines[k], st, X0(), row_w, repeat_head);
        }
        Advance(kBlockGap);
    }

    void Text(const Block& b) {
        std::vector<double> none;
        Text_Style st = Mono_For(b.lines, none);
        Plain_Lines(b.lines, st, X0(), Avail());
        Advance(kBlockGap);
    }

    void Para(const Block& b) {
        const ParaFormat& f = b.para;
        Text_Style st;
        st.size = Style_Size(f.style) * (f.factor > 0 ? f.factor : 1.0);
        st.pitch = st.size * 1.22 / kPt;
        double left = X0() + f.left_indent;
        st.width = std::max(1.0, Avail() - f.left_indent - f.right_indent);
        st.tabs = &f.tabs;
        st.tab_distance = f.equal_tabs ? f.tab_distance : 0;
        if (f.space_before != 0 && y_ > 0) Advance(f.space_before);
        Plain_Lines(b.lines, st, left, st.width);
        if (b.space_after != 0) Advance(b.space_after);
        if (y_ < 0) y_ = 0;
    }

    // ---- drawings -----------------------------------------------------------------------
    // Records of the mesh generator's graphic device that the list format names otherwise.
    static constexpr int kDeviceTextHeight = 12, kDeviceLineWidth = 5;
    struct Frame {
        double x1, x2, y1, y2; // window
        double ox, oy;         // top left on the page, cm (oy from the text area's top)
        double s;              // cm on paper per list unit
        double text_s = 0;     // text sizes: scale of their own (stripes: 1), else s
        double style_s = 0;    // style-sized texts: scale of their own, else as text_s
        double width_s = 0;    // line widths (record 6): scale of their own, else s
        double px(double x) const { return (ox + (x - x1) * (x2 >= x1 ? 1 : -1) * s) * kPt; }
        double py(double y, double top) const {
            return (top + oy + (y1 > y2 ? (y - y2) : (y2 - y)) * s) * kPt;
        }
        bool down() const { return y1 > y2; }
    };

    void Set_Pen(const Draw_State& ds, const Frame& fr) {
        cairo_set_source_rgb(cr_, ds.pen_colour.r, ds.pen_colour.g, ds.pen_colour.b);
        cairo_set_line_width(cr_, ds.pen);
        if (ds.dash.empty()) {
            cairo_set_dash(cr_, nullptr, 0, 0);
        } else {
            std::vector<double> d;
            for (double v : ds.dash)
                d.push_back(std::max(0.05, v * fr.s * kPt));
            cairo_set_dash(cr_, d.data(), int(d.size()), ds.dash_phase * fr.s * kPt);
        }
    }

    // Fills the current path: with the fill colour when one is set, else white under the fill
    // pattern of the record 20 (0 blank, 1 to 64 the patterns of Fill_Pattern).
    // The colour of a fill state that fills a polygon plainly (its fill colour, or a grey
    // pattern, in the fill bracket's colour where one is given); false for a hatched or dotted
    // pattern.
    static bool Plain_Fill(const Draw_State& ds, Rgb* colour) {
        if (ds.fill_colour_set) {
            *colour = ds.fill_colour;
            return true;
        }
        const Fill_Pattern pat = Pattern_Of(ds.pattern);
        if (pat.kind != Fill_Pattern::kPlain) return false;
        if (ds.group_colour_set && pat.grey < 1) *colour = ds.group_colour;
        else *colour = {pat.grey, pat.grey, pat.grey};
        return true;
    }

    void Fill_Path(const Draw_State& ds) {
        // A polygon that runs once round an outer and once round an inner outline (a ring)
        // leaves the inner one open.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        Rgb plain;
        if (Plain_Fill(ds, &plain)) {
            cairo_set_source_rgb(cr_, plain.r, plain.g, plain.b);
            cairo_fill(cr_);
            return;
        }
        Fill_Pattern pat = Pattern_Of(ds.pattern);
        const Rgb& g = ds.group_colour;
        cairo_set_source_rgb(cr_, pat.grey, pat.grey, pat.grey);
        cairo_fill_preserve(cr_);
        cairo_save(cr_);
        cairo_clip(cr_);
        double x1, y1, x2, y2;
        cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
        double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, R = std::hypot(x2 - x1, y2 - y1) / 2 + 1;
        double sp = pat.spacing_mm * kPt / 10;
        if (ds.group_colour_set)
            cairo_set_source_rgb(cr_, g.r, g.g, g.b);
        else
            cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_dash(cr_, nullptr, 0, 0);
        if (pat.kind == Fill_Pattern::kDots) {
            for (double y = cy - R; y <= cy + R; y += sp)
                for (double x = cx - R; x <= cx + R; x += sp) {
                    cairo_new_sub_path(cr_);
                    cairo_arc(cr_, x, y, pat.width_mm * kPt / 10, 0, 2 * M_PI);
                }
            cairo_fill(cr_);
        } else {
            cairo_set_line_width(cr_, pat.width_mm * kPt / 10);
            for (int a = 0; a < 2; ++a) {
                double deg = a == 0 ? pat.angle : pat.angle2;
                if (a == 1 && pat.kind != Fill_Pattern::kCross) break;
                double t = deg * M_PI / 180, dx = std::cos(t), dy = -std::sin(t);
                for (double k = -R; k <= R; k += sp) {
                    double px = cx - dy * k, py = cy + dx * k;
                    cairo_move_to(cr_, px - dx * R, py - dy * R);
                    cairo_line_to(cr_, px + dx * R, py + dy * R);
                }
            }
            cairo_stroke(cr_);
        }
        cairo_restore(cr_);
        cairo_new_path(cr_);
    }

    void Draw_Text(const Record& r, const Draw_State& ds, const Frame& fr, int align,
                   double angle) {
        if (r.nums.size() < 2) {
            Problem("text record without its point");
            return;
        }
        Text_Style st;
        double size = ds.text_size_pt > 0 ? ds.text_size_pt : ds.text_height * kPt / 0.72;
        double scale = fr.text_s > 0 ? fr.text_s : fr.s;
        if (ds.text_size_pt > 0 && ds.style_s > 0) scale = ds.style_s;
        st.size = std::max(1.0, size * scale);
        Line_Markup lm;
        Prepare(r.text, st, lm);
        int w, h;
        pango_layout_get_size(layout_, &w, &h);
        double wp = double(w) / PANGO_SCALE, hp = double(h) / PANGO_SCALE;
        double dx = 0, dy = 0;
        if (align & oli::kAlignCentre)
            dx = -wp / 2;
        else if (align & oli::kAlignRight)
            dx = -wp;
        if (align & oli::kAlignMiddle)
            dy = -hp / 2;
        else if (align & oli::kAlignBottom)
            dy = -hp;
        // The turned bit stands for a quarter turn when no text angle is given.
        if ((align & oli::kAlignTurned90) && angle == 0) angle = 90;
        cairo_save(cr_);
        cairo_translate(cr_, fr.px(r.nums[0]), fr.py(r.nums[1], Top()));
        if (angle != 0) cairo_rotate(cr_, (fr.down() ? 1 : -1) * angle * M_PI / 180.0);
        cairo_move_to(cr_, dx, dy);
        cairo_set_source_rgb(cr_, ds.pen_colour.r, ds.pen_colour.g, ds.pen_colour.b);
        pango_cairo_update_layout(cr_, layout_);
        pango_cairo_show_layout(cr_, layout_);
        cairo_restore(cr_);
        pango_cairo_update_layout(cr_, layout_);
    }

    static cairo_status_t Read_Png(void* closure, unsigned char* data, unsigned int length) {
        auto* src = static_cast<std::pair<const uint8_t*, size_t>*>(closure);
        if (src->second < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, src->first, length);
        src->first += length;
        src->second -= length;
        return CAIRO_STATUS_SUCCESS;
    }

    void Draw_Picture(const Record& r, const Frame& fr) {
        // 75 flags x y [integer] [two scale reals] [two size reals] «name»
        if (r.nums.size() < 3) {
            Problem("picture record without its point");
            return;
        }
        int flags = int(r.nums[0]);
        size_t k = 3;
        int dpi = 300;
        double sx = 1, sy = 1, w = 0, h = 0;
        if (flags & oli::kPicInteger && k < r.nums.size()) dpi = int(r.nums[k++]);
        if (flags & oli::kPicScale && k + 1 < r.nums.size()) {
            sx = r.nums[k++];
            sy = r.nums[k++];
        }
        if (flags & oli::kPicSize && k + 1 < r.nums.size()) {
            w = r.nums[k++];
            h = r.nums[k++];
        }
        std::vector<uint8_t> bytes;
        if (r.has_data) {
            bytes = r.data;
        } else {
            std::string path = plat::Map_Path(r.text);
            if (!path.empty() && path[0] != '/' && !base_.empty()) path = base_ + "/" + path;
            std::string found = plat::Find_Existing(path);
            if (FILE* f = found.empty() ? nullptr : plat::Fopen(found, "rb")) {
                uint8_t buf[65536];
                size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
                    bytes.insert(bytes.end(), buf, buf + n);
                std::fclose(f);
            } else {
                Problem("picture file not found: " + List_Text_To_Utf8(r.text));
            }
        }
        cairo_surface_t* img = nullptr;
        static const uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (bytes.size() > 8 && std::memcmp(bytes.data(), png_sig, 8) == 0) {
            std::pair<const uint8_t*, size_t> src(bytes.data(), bytes.size());
            img = cairo_image_surface_create_from_png_stream(Read_Png, &src);
            if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(img);
                img = nullptr;
            }
        }
        if (!img && !bytes.empty())
            Problem("picture format not shown (PNG only): " + List_Text_To_Utf8(r.text));
        if (w <= 0 || h <= 0) {
            if (img) {
                double d = dpi > 0 ? dpi : 300;
                w = cairo_image_surface_get_width(img) / d * 2.54 * sx;
                h = cairo_image_surface_get_height(img) / d * 2.54 * sy;
            } else {
                w = 4;
                h = 3;
            }
        }
        double ax = fr.px(r.nums[1]), bx = fr.px(r.nums[1] + w);
        double ay = fr.py(r.nums[2], Top()), by = fr.py(r.nums[2] + h, Top());
        double left = std::min(ax, bx), top = std::min(ay, by);
        double pw = std::fabs(bx - ax), ph = std::fabs(by - ay);
        if (img) {
            cairo_save(cr_);
            cairo_translate(cr_, left, top);
            cairo_scale(cr_, pw / cairo_image_surface_get_width(img),
                        ph / cairo_image_surface_get_height(img));
            cairo_set_source_surface(cr_, img, 0, 0);
            cairo_paint(cr_);
            cairo_restore(cr_);
            cairo_surface_destroy(img);
        } else {
            cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);
            cairo_set_line_width(cr_, 0.5);
            cairo_rectangle(cr_, left, top, pw, ph);
            cairo_stroke(cr_);
        }
    }

    // Record 27: "x y %FONT%\\name" (the name may stand between the text marks). %FONT% is the
    // suite's symbol folder: VEMO_FONT when set, else the folder "symbols" beside the programs
    // (EXEC). The point is the top left of the picture, which fills the drawing's window to
    // its right and below. A PNG is drawn as a picture; an .OCM symbol is a small file of
    // drawing records whose first line gives its extent (x1 x2 y1 y2) and is drawn scaled into
    // that box, or, with a fifth number on that line, at that width in list units. A missing or unreadable file is reported.
    void Draw_Symbol(const Record& r, const Frame& fr) {
        if (r.nums.size() < 2 || r.text.empty()) {
            Problem("symbol record without its point or name");
            return;
        }
        const char* font = QRNGetEnv("VEMO_FONT");
        const char* exec = QRNGetEnv("EXEC");
        std::string folder = font ? font : (exec ? std::string(exec) + "/symbols" : "symbols");
        std::string name = r.text;
        for (size_t p = 0; (p = name.find("%FONT%", p)) != std::string::npos; p += folder.size())
            name.replace(p, 6, folder);
        std::string found = plat::Find_Existing(plat::Map_Path(name));
        if (found.empty()) {
            Problem("symbol file not found: " + List_Text_To_Utf8(r.text));
            return;
        }
        const double x = r.nums[0], y = r.nums[1];
        // The room right of and below the point: to the window's right edge (x2) and to its foot
        // (y1), whichever way the window's axes run.
        const double bw = std::fabs(fr.x2 - x);
        const double bh = std::fabs(y - fr.y1);
        std::string lower = found;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".ocm") == 0) {
            FILE* f = plat::Fopen(found, "rb");
            if (!f) {
                Problem("symbol file not readable: " + List_Text_To_Utf8(r.text));
                return;
            }
            std::string text;
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
            std::vector<Record> recs;
            std::vector<double> extent;
            double width = 0; // a fifth number: the symbol's own width in list units
            size_t at = 0;
            while (at < text.size()) {
                size_t end = text.find('\n', at);
                std::string_view line(text.data() + at, (end == std::string::npos ? text.size() : end) - at);
                at = end == std::string::npos ? text.size() : end + 1;
                std::string l(line);
                if (l.find_first_not_of(" \t\r") == std::string::npos) continue;
                if (extent.empty()) {
                    double e[5];
                    int got = std::sscanf(l.c_str(), "%lf %lf %lf %lf %lf", &e[0], &e[1], &e[2],
                                          &e[3], &e[4]);
                    if (got >= 4) extent.assign(e, e + 4);
                    if (got == 5 && e[4] > 0) width = e[4];
                    if (extent.size() != 4 || extent[1] <= extent[0] || extent[3] <= extent[2]) {
                        Problem("symbol file without its extent: " + List_Text_To_Utf8(r.text));
                        return;
                    }
                    continue;
                }
                Record rec;
                char* after = nullptr;
                double v = std::strtod(l.c_str(), &after);
                if (after == l.c_str() || !Parse_Record_Line(std::string_view(after), rec)) {
                    Problem("broken symbol record in " + List_Text_To_Utf8(r.text));
                    return;
                }
                rec.number = int(v);
                if (rec.number == -1) break;
                recs.push_back(rec);
            }
            if (extent.empty()) {
                Problem("symbol file without its extent: " + List_Text_To_Utf8(r.text));
                return;
            }
            double k = width > 0 ? width / (extent[1] - extent[0])
                                 : std::min(bw / (extent[1] - extent[0]), bh / (extent[3] - extent[2]));
            Frame sub{extent[0], extent[1], extent[2], extent[3], fr.px(x) / kPt,
                      fr.py(y, Top()) / kPt - Top(), fr.s * (k > 0 ? k : 1)};
            Records(recs, sub);
            return;
        }
        Record pic;
        pic.number = oli::kRecPicture;
        const double pw = std::fabs(std::max(fr.x1, fr.x2) - x), ph = std::fabs(y - std::min(fr.y1, fr.y2));
        pic.nums = {double(oli::kPicSize), x, y - ph, pw, ph};
        pic.text = found;
        Draw_Picture(pic, fr);
    }

    // The viewer's small figures at (x, y), size in list units, turned by angle degrees: a
    // node disc (N0), a spring zigzag (P-Feder), a fixed support triangle (P-Fest), a
    // rotational spring arc (M-Feder), a fixed rotation square (M-Fest), a hinge circle (HINGE),
    // a joint mark (FG), a shear release (SCHERE), a flash for missing values (BLITZ), a
    // bedding spring below a member (S-Feder), an imposed displacement arrow (VLOAD_SYMBOL).
    void Viewer_Symbol(const Record& r, const Draw_State& ds, const Frame& fr) {
        const double cx = fr.px(r.nums[0]), cy = fr.py(r.nums[1], Top());
        const double h = std::max(1.0, std::fabs(r.nums[2]) * fr.s * kPt) / 2;
        const double a = -r.nums[3] * M_PI / 180;
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_rotate(cr_, a);
        Set_Pen(ds, fr);
        cairo_set_line_width(cr_, std::max(0.3, h / 8));
        const std::string& name = r.text;
        cairo_new_path(cr_);
        if (name == "N0") {
            cairo_arc(cr_, 0, 0, h / 3, 0, 2 * M_PI);
            cairo_fill(cr_);
        } else if (name == "P-Feder" || name == "BLITZ") {
            const double w = name == "BLITZ" ? h / 2 : h / 3;
            cairo_move_to(cr_, 0, 0);
            for (int i = 1; i <= 6; ++i) cairo_line_to(cr_, (i % 2 ? w : -w), i * h / 3);
            cairo_stroke(cr_);
        } else if (name == "P-Fest") {
            cairo_move_to(cr_, 0, 0);
            cairo_line_to(cr_, -h / 2, h);
            cairo_line_to(cr_, h / 2, h);
            cairo_close_path(cr_);
            cairo_stroke(cr_);
        } else if (name == "M-Feder") {
            cairo_arc(cr_, 0, 0, h / 2, 0, 1.5 * M_PI);
            cairo_stroke(cr_);
        } else if (name == "M-Fest") {
            cairo_rectangle(cr_, -h / 2, -h / 2, h, h);
            cairo_fill(cr_);
        } else if (name == "HINGE" || name == "FG") {
            cairo_arc(cr_, 0, 0, h / 2, 0, 2 * M_PI);
            cairo_stroke(cr_);
            if (name == "FG") {
                cairo_move_to(cr_, -h, 0);
                cairo_line_to(cr_, h, 0);
                cairo_stroke(cr_);
            }
        } else if (name == "S-Feder") {
            // A bedding spring below the member's axis: a zigzag from the axis down, a foot.
            cairo_move_to(cr_, 0, 0);
            for (int i = 1; i <= 6; ++i) cairo_line_to(cr_, (i % 2 ? h / 4 : -h / 4), i * h / 6);
            cairo_line_to(cr_, 0, h);
            cairo_move_to(cr_, -h / 3, h);
            cairo_line_to(cr_, h / 3, h);
            cairo_stroke(cr_);
        } else if (name == "VLOAD_SYMBOL") {
            // An imposed displacement: an arrow onto the point with a double head.
            cairo_move_to(cr_, 0, -h);
            cairo_line_to(cr_, 0, 0);
            cairo_move_to(cr_, -h / 4, -h / 3);
            cairo_line_to(cr_, 0, 0);
            cairo_line_to(cr_, h / 4, -h / 3);
            cairo_move_to(cr_, -h / 4, -2 * h / 3);
            cairo_line_to(cr_, 0, -h / 3);
            cairo_line_to(cr_, h / 4, -2 * h / 3);
            cairo_stroke(cr_);
        } else if (name == "SCHERE") {
            cairo_move_to(cr_, -h / 4, -h / 2);
            cairo_line_to(cr_, -h / 4, h / 2);
            cairo_move_to(cr_, h / 4, -h / 2);
            cairo_line_to(cr_, h / 4, h / 2);
            cairo_stroke(cr_);
        } else {
            Problem("viewer symbol not known: " + name);
        }
        cairo_restore(cr_);
    }

    // The colour of band k of n + 1 bands (k levels at or below the value): the block's colours
    // spread over the bands, or greys from white to black without colours.
    static Rgb Band_Colour(size_t k, size_t bands, const std::vector<Rgb>& colours) {
        if (colours.empty()) {
            const double g = bands > 1 ? 1.0 - double(k) / double(bands - 1) : 0.5;
            return {g, g, g};
        }
        const size_t i = bands > 1 ? (k * (colours.size() - 1) + (bands - 1) / 2) / (bands - 1) : 0;
        return colours[std::min(i, colours.size() - 1)];
    }

    // A triangle of a linear field t, filled band by band between the block's levels: each band
    // is the triangle cut to low <= t <= high. Without levels t is a grey value (0 black,
    // 1 white), as the shaded areas write it.
    void Shaded_Triangle(const Record& r, const Frame& fr, const std::vector<double>& levels,
                         const std::vector<Rgb>& colours) {
        struct P {
            double x, y, t;
        };
        std::vector<P> tri;
        for (int k = 0; k < 3; ++k)
            tri.push_back({fr.px(r.nums[3 * k]), fr.py(r.nums[3 * k + 1], Top()), r.nums[3 * k + 2]});
        auto fill = [&](const std::vector<P>& poly, const Rgb& c) {
            if (poly.size() < 3) return;
            cairo_new_path(cr_);
            cairo_move_to(cr_, poly[0].x, poly[0].y);
            for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr_, poly[i].x, poly[i].y);
            cairo_close_path(cr_);
            cairo_set_source_rgb(cr_, c.r, c.g, c.b);
            // The edge stroked thinly as well, so that neighbouring pieces leave no seam.
            cairo_fill_preserve(cr_);
            cairo_set_line_width(cr_, 0.1);
            cairo_stroke(cr_);
        };
        if (levels.empty()) {
            const double g = std::clamp((tri[0].t + tri[1].t + tri[2].t) / 3, 0.0, 1.0);
            fill(tri, {g, g, g});
            return;
        }
        // Keeps the part of the polygon where sign * (t - level) >= 0.
        auto cut = [](const std::vector<P>& in, double level, double sign) {
            std::vector<P> out;
            for (size_t i = 0; i < in.size(); ++i) {
                const P& a = in[i];
                const P& b = in[(i + 1) % in.size()];
                const double da = sign * (a.t - level), db = sign * (b.t - level);
                if (da >= 0) out.push_back(a);
                if ((da >= 0) != (db >= 0)) {
                    const double f = da / (da - db);
                    out.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), level});
                }
            }
            return out;
        };
        const size_t bands = levels.size() + 1;
        for (size_t k = 0; k < bands; ++k) {
            std::vector<P> piece = tri;
            if (k > 0) piece = cut(piece, levels[k - 1], 1);
            if (k < levels.size()) piece = cut(piece, levels[k], -1);
            fill(piece, Band_Colour(k, bands, colours));
        }
    }

    // A grid triangle of the viewer, "45 x y u x y u x y u s": the lines where the field u,
    // linear over the triangle, is a whole multiple of the spacing s, drawn with the pen.
    void Grid_Triangle(const Record& r, const Draw_State& ds, const Frame& fr) {
        const double s = r.nums[9];
        const double u[3] = {r.nums[2], r.nums[5], r.nums[8]};
        if (!(s > 0) || !std::isfinite(s) || !std::isfinite(u[0]) || !std::isfinite(u[1]) ||
            !std::isfinite(u[2])) {
            Problem("grid triangle without a positive spacing or with an invalid value");
            return;
        }
        const double lo = std::min({u[0], u[1], u[2]}), hi = std::max({u[0], u[1], u[2]});
        const double first = std::ceil(lo / s), last = std::floor(hi / s);
        // More lines than a page has points across is no grid but a broken record.
        if (last - first > kMaxGridLines) {
            Problem("grid triangle with more than " + std::to_string(kMaxGridLines) + " lines");
            return;
        }
        Set_Pen(ds, fr);
        for (double k = first; k <= last; ++k) {
            const double c = k * s;
            double x[2], y[2];
            int n = 0;
            for (int i = 0; i < 3 && n < 2; ++i) {
                const int j = (i + 1) % 3;
                const double da = u[i] - c, db = u[j] - c;
                if ((da >= 0) == (db >= 0)) continue;
                const double f = da / (da - db);
                x[n] = r.nums[3 * i] + f * (r.nums[3 * j] - r.nums[3 * i]);
                y[n] = r.nums[3 * i + 1] + f * (r.nums[3 * j + 1] - r.nums[3 * i + 1]);
                ++n;
            }
            if (n < 2) continue;
            cairo_move_to(cr_, fr.px(x[0]), fr.py(y[0], Top()));
            cairo_line_to(cr_, fr.px(x[1]), fr.py(y[1], Top()));
            cairo_stroke(cr_);
        }
    }

    // `device`: a block of the mesh generator's graphic device, whose records 12 and 5 give the
    // text height and the line width.
    void Records(const std::vector<Record>& recs, const Frame& fr, bool device = false) {
        Draw_State ds;
        ds.style_s = fr.style_s;
        auto point_count_ok = [&](const Record& r, size_t n) {
            if (r.nums.size() >= n) return true;
            Problem("drawing record " + std::to_string(r.number) + " with too few numbers");
            return false;
        };
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        std::vector<double> levels;  // of the block's contour records
        std::vector<Rgb> colours;
        // The triangles and quadrilaterals of one plain fill colour that follow one another (the
        // viewer's print of a position's net, each element a polygon of its own) are filled as
        // one path: filled one by one, their common edges would show as hairlines of the page's
        // white, where the edge pixels of both sides are each covered only in part. Each goes in
        // anticlockwise, so that the non-zero rule fills their union (overlapping ones too, as
        // painting them one after the other in one colour would).
        std::vector<double> run_xy;  // device points of the run's polygons
        std::vector<int> run_n;      // their corner counts
        Rgb run_colour;
        auto flush_run = [&] {
            if (run_n.empty()) return;
            cairo_new_path(cr_);
            size_t at = 0;
            for (int n : run_n) {
                const double* p = &run_xy[at];
                double area2 = 0;
                for (int k = 0; k < n; ++k) {
                    const int j = (k + 1) % n;
                    area2 += p[2 * k] * p[2 * j + 1] - p[2 * j] * p[2 * k + 1];
                }
                for (int i = 0; i < n; ++i) {
                    const int k = area2 >= 0 ? i : n - 1 - i;
                    if (i == 0) cairo_move_to(cr_, p[2 * k], p[2 * k + 1]);
                    else cairo_line_to(cr_, p[2 * k], p[2 * k + 1]);
                }
                cairo_close_path(cr_);
                at += size_t(2 * n);
            }
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_set_source_rgb(cr_, run_colour.r, run_colour.g, run_colour.b);
            cairo_fill(cr_);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            run_xy.clear();
            run_n.clear();
        };
        std::vector<Draw_State> groups;  // the state outside each open group
        // Halo setting: 1 while its halo records come, 2 while the line's own; the halo's pen
        // width and colour; whether the next line gets it.
        int halo_part = 0;
        double halo_pen = 0.5;
        Rgb halo_colour{1, 1, 1};
        bool halo_pending = false;
        bool halo_drawn = false;  // the halo part drew its own line (double lines)
        // The viewer's print heads its block with a head setting (record 15) after the window
        // line; no other writer puts one there. Its record 45 is a grid triangle, the beam
        // programs' a coloured one.
        bool viewer_block = false;
        for (const Record& r : recs) {
            int number = r.number;
            if (device && number == kDeviceTextHeight) number = oli::kRecTextHeight;
            if (device && number == kDeviceLineWidth) number = oli::kRecLineWidth;
            // A triangle or quadrilateral of one plain colour joins the run of that colour; any
            // other figure is drawn over the run, which is filled first. Settings in between (the
            // viewer gives its fill colour before each triangle and takes it back after it) draw
            // nothing and leave the run as it is.
            Rgb plain;
            const bool run_polygon = number == oli::kRecPolygon && !ds.outline && Plain_Fill(ds, &plain) &&
                                     r.nums.size() == 1 + 2 * size_t(std::max(0.0, r.nums[0])) &&
                                     (r.nums[0] == 3 || r.nums[0] == 4);
            if (Is_Figure_Record(number) &&
                !(run_polygon && (run_n.empty() || (run_colour.r == plain.r && run_colour.g == plain.g &&
                                                    run_colour.b == plain.b))))
                flush_run();
            if (run_polygon) {
                if (halo_pending) halo_pending = false;
                run_colour = plain;
                const int n = int(r.nums[0]);
                for (int k = 0; k < n; ++k) {
                    run_xy.push_back(fr.px(r.nums[1 + 2 * k]));
                    run_xy.push_back(fr.py(r.nums[2 + 2 * k], Top()));
                }
                run_n.push_back(n);
                continue;
            }
            // A halo setting belongs to the primitive right after it: a fill takes it up too.
            if (halo_pending && number != oli::kRecLine && Is_Figure_Record(number))
                halo_pending = false;
            switch (number) {
            case oli::kRecNodeMark: {
                // A node: a small disc in the pen colour; the input module's masks by their
                // names: a supported point (Global_Lager_Mask) a disc in a ring, a hinge
                // (Gelenk) an open circle over what lies below, a support displacement
                // (VLOAD_SYMBOL) a box with an arrow.
                if (!point_count_ok(r, 2)) break;
                const double mx = fr.px(r.nums[0]), my = fr.py(r.nums[1], Top());
                Set_Pen(ds, fr);
                cairo_new_path(cr_);
                if (r.text == "VLOAD_SYMBOL") {
                    // An imposed displacement of a support: a box of 9 pt in the fill colour,
                    // outlined in the pen's, with a double-headed arrow down onto its middle.
                    constexpr double h = 4.5;
                    cairo_rectangle(cr_, mx - h, my - h, 2 * h, 2 * h);
                    if (ds.fill_colour_set) {
                        cairo_set_source_rgb(cr_, ds.fill_colour.r, ds.fill_colour.g, ds.fill_colour.b);
                        cairo_fill_preserve(cr_);
                        Set_Pen(ds, fr);
                    }
                    cairo_set_line_width(cr_, 0.6);
                    cairo_stroke(cr_);
                    cairo_set_line_width(cr_, 0.8);
                    cairo_move_to(cr_, mx, my - h + 1);
                    cairo_line_to(cr_, mx, my + h - 1);
                    for (const double tip : {my + h - 1, my + 0.5}) {
                        cairo_move_to(cr_, mx - 2, tip - 2.5);
                        cairo_line_to(cr_, mx, tip);
                        cairo_line_to(cr_, mx + 2, tip - 2.5);
                    }
                    cairo_stroke(cr_);
                    break;
                }
                if (r.text == "Gelenk") {
                    cairo_arc(cr_, mx, my, 2.0, 0, 2 * M_PI);
                    cairo_set_source_rgb(cr_, 1, 1, 1);
                    cairo_fill_preserve(cr_);
                    Set_Pen(ds, fr);
                    cairo_set_line_width(cr_, 0.6);
                    cairo_stroke(cr_);
                    break;
                }
                cairo_arc(cr_, mx, my, 1.2, 0, 2 * M_PI);
                cairo_fill(cr_);
                if (r.text == "Global_Lager_Mask") {
                    cairo_new_path(cr_);
                    cairo_arc(cr_, mx, my, 2.6, 0, 2 * M_PI);
                    cairo_set_line_width(cr_, 0.6);
                    cairo_stroke(cr_);
                }
                break;
            }
            case oli::kRecLine:
                if (!point_count_ok(r, 4)) break;
                if (halo_part == 1) halo_drawn = true;
                if (halo_pending) {
                    // The halo: a rim of its width on both sides of the line, under it.
                    halo_pending = false;
                    Draw_State h = ds;
                    h.pen = ds.pen + 2 * halo_pen;
                    h.pen_colour = halo_colour;
                    Set_Pen(h, fr);
                    cairo_move_to(cr_, fr.px(r.nums[0]), fr.py(r.nums[1], Top()));
                    cairo_line_to(cr_, fr.px(r.nums[2]), fr.py(r.nums[3], Top()));
                    cairo_stroke(cr_);
                }
                Set_Pen(ds, fr);
                cairo_move_to(cr_, fr.px(r.nums[0]), fr.py(r.nums[1], Top()));
                cairo_line_to(cr_, fr.px(r.nums[2]), fr.py(r.nums[3], Top()));
                cairo_stroke(cr_);
                break;
            case oli::kRecText:
                Draw_Text(r, ds, fr, oli::kAlignLeft | oli::kAlignTop, 0);
                break;
            case oli::kRecTextTurned:
                Draw_Text(r, ds, fr, oli::kAlignLeft | oli::kAlignTop, ds.angle);
                break;
            case oli::kRecTextAligned:
            case oli::kRecTextAlignedTurned: {
                if (!point_count_ok(r, 5)) break;
                Record t = r;
                int align = int(r.nums[4]);
                Draw_Text(t, ds, fr, align, r.number == oli::kRecTextAlignedTurned ? ds.angle : 0);
                break;
            }
            case oli::kRecPen:
                if (!point_count_ok(r, 1)) break;
                (halo_part == 1 ? halo_pen : ds.pen) = r.nums[0] <= 1 ? 0.5 : 0.5 * r.nums[0];
                break;
            case oli::kRecLineWidth:
                if (!point_count_ok(r, 1)) break;
                ds.pen = std::max(0.2, r.nums[0] * kPt * (fr.width_s > 0 ? fr.width_s : fr.s));
                break;
            case oli::kRecTextStyle:
                if (!point_count_ok(r, 1)) break;
                ds.text_size_pt = Style_Size(int(r.nums[0]));
                break;
            case oli::kRecTextHeight:
                if (!point_count_ok(r, 1)) break;
                ds.text_height = r.nums[0];
                ds.text_size_pt = 0;
                break;
            case oli::kRecTextAngle:
                if (!point_count_ok(r, 1)) break;
                ds.angle = r.nums[0];
                break;
            case oli::kRecColouredTriangle: {
                if (!point_count_ok(r, 10)) break;
                if (viewer_block) {
                    Grid_Triangle(r, ds, fr);
                    break;
                }
                for (int k = 0; k < 3; ++k) {
                    double x = fr.px(r.nums[3 * k]), y = fr.py(r.nums[3 * k + 1], Top());
                    if (k == 0)
                        cairo_move_to(cr_, x, y);
                    else
                        cairo_line_to(cr_, x, y);
                }
                cairo_close_path(cr_);
                cairo_set_source_rgb(cr_, ds.pen_colour.r, ds.pen_colour.g, ds.pen_colour.b);
                cairo_fill(cr_);
                break;
            }
            case oli::kRecPolygon: {
                if (!point_count_ok(r, 1)) break;
                size_t n = size_t(std::max(0.0, r.nums[0]));
                if (r.nums.size() != 1 + 2 * n) {
                    Problem("polygon record whose count differs from its points");
                    n = (r.nums.size() - 1) / 2;
                }
                if (n < 2) break;
                for (size_t k = 0; k < n; ++k) {
                    double x = fr.px(r.nums[1 + 2 * k]), y = fr.py(r.nums[2 + 2 * k], Top());
                    if (k == 0)
                        cairo_move_to(cr_, x, y);
                    else
                        cairo_line_to(cr_, x, y);
                }
                cairo_close_path(cr_);
                if (ds.outline) {
                    cairo_path_t* path = cairo_copy_path(cr_);
                    Fill_Path(ds);
                    cairo_append_path(cr_, path);
                    cairo_path_destroy(path);
                    Set_Pen(ds, fr);
                    cairo_stroke(cr_);
                } else {
                    Fill_Path(ds);
                }
                break;
            }
            case oli::kRecOutline:
                if (!point_count_ok(r, 1)) break;
                ds.outline = r.nums[0] != 0;
                break;
            case oli::kRecArc: {
                if (!point_count_ok(r, 5)) break;
                // Circle through both points and the point at the sagitta beside their middle.
                const double x1 = fr.px(r.nums[0]), y1 = fr.py(r.nums[1], Top());
                const double x2 = fr.px(r.nums[2]), y2 = fr.py(r.nums[3], Top());
                const double chord = std::hypot(x2 - x1, y2 - y1);
                const double s = std::fabs(r.nums[4]) * fr.s * kPt;
                Set_Pen(ds, fr);
                if (chord < 1e-9 || s < 1e-9) {
                    cairo_move_to(cr_, x1, y1);
                    cairo_line_to(cr_, x2, y2);
                    cairo_stroke(cr_);
                    break;
                }
                const double R = (chord * chord / 4 + s * s) / (2 * s);
                const double ux = (x2 - x1) / chord, uy = (y2 - y1) / chord;
                const double side = r.nums[4] > 0 ? 1.0 : -1.0; // left of the chord on the page
                const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, d = R - s;
                const double cx = mx - side * uy * d, cy = my + side * ux * d;
                const double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx);
                cairo_new_sub_path(cr_);
                if (side > 0)
                    cairo_arc_negative(cr_, cx, cy, R, a1, a2);
                else
                    cairo_arc(cr_, cx, cy, R, a1, a2);
                cairo_stroke(cr_);
                break;
            }
            case oli::kRecFillPattern:
                if (!point_count_ok(r, 1)) break;
                ds.pattern = int(r.nums[0]);
                break;
            case oli::kRecRectangle: {
                if (!point_count_ok(r, 4)) break;
                double ax = fr.px(r.nums[0]), ay = fr.py(r.nums[1], Top());
                double bx = fr.px(r.nums[2]), by = fr.py(r.nums[3], Top());
                cairo_rectangle(cr_, std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax),
                                std::fabs(by - ay));
                Fill_Path(ds);
                break;
            }
            case oli::kRecLineType: {
                if (!point_count_ok(r, 1)) break;
                size_t n = size_t(std::max(0.0, r.nums[0]));
                ds.dash.clear();
                for (size_t k = 0; k < n && 1 + k < r.nums.size(); ++k)
                    ds.dash.push_back(r.nums[1 + k]);
                break;
            }
            case oli::kRecPenColour:
                if (!point_count_ok(r, 3)) break;
                // In the head of a bracket ("61", "50 r g b", ...) the colour is also that of the
                // fill patterns that follow, until a bracket gives black again; it is the pen's
                // colour as well: the writers' colour change "61", colour, "60" and their curves
                // and lines of a colour ("61", colour, width, "59", width, "60").
                if (halo_part == 1) {
                    ds.group_colour = {r.nums[0] / 255, r.nums[1] / 255, r.nums[2] / 255};
                    ds.group_colour_set = r.nums[0] != 0 || r.nums[1] != 0 || r.nums[2] != 0;
                }
                ds.pen_colour = {r.nums[0] / 255, r.nums[1] / 255, r.nums[2] / 255};
                break;
            case oli::kRecFillColour:
                if (!point_count_ok(r, 3)) break;
                ds.fill_colour = {r.nums[0] / 255, r.nums[1] / 255, r.nums[2] / 255};
                // White is the writers' reset after a symbol of its own colours: the areas
                // after it take their level's colour and pattern again, as before the symbol.
                ds.fill_colour_set = r.nums[0] < 255 || r.nums[1] < 255 || r.nums[2] < 255;
                break;
            case oli::kRecPicture:
                Draw_Picture(r, fr);
                break;
            case oli::kRecSymbol:
                Draw_Symbol(r, fr);
                break;
            case oli::kRecShadedTriangle:
                if (!point_count_ok(r, 9)) break;
                Shaded_Triangle(r, fr, levels, colours);
                break;
            case oli::kRecDashed: {
                // " 36 k d1 .. dk p": k dash values (on, off, ...) and the phase, in units of
                // 0.05; k = 0 is solid. Without fields: dashes and gaps of 0.1.
                constexpr double unit = 0.05;
                if (r.nums.empty()) {
                    ds.dash = {0.1, 0.1};
                    ds.dash_phase = 0;
                    break;
                }
                const size_t k = size_t(std::max(0.0, r.nums[0]));
                ds.dash.clear();
                for (size_t i = 0; i < k && 1 + i < r.nums.size(); ++i)
                    ds.dash.push_back(std::max(0.0, r.nums[1 + i]) * unit);
                // A pattern without any dash length draws solid.
                double sum = 0;
                for (double v : ds.dash)
                    sum += v;
                if (!(sum > 0)) ds.dash.clear();
                ds.dash_phase = 1 + k < r.nums.size() ? r.nums[1 + k] * unit : 0;
                break;
            }
            case oli::kRecDashPhase:
                if (!point_count_ok(r, 3)) break;
                if (r.nums[1] > 0) {
                    ds.dash = {r.nums[1], r.nums[1]};
                    ds.dash_phase = r.nums[2];
                } else {
                    ds.dash.clear();
                }
                break;
            case oli::kRecViewerSymbol:
                if (!point_count_ok(r, 4)) break;
                Viewer_Symbol(r, ds, fr);
                break;
            case oli::kRecPrintTextHeight:
                if (!point_count_ok(r, 1)) break;
                ds.text_height = r.nums[0] * fr.s;
                ds.text_size_pt = 0;
                break;
            case oli::kRecPenGrey: {
                if (!point_count_ok(r, 1)) break;
                const double g = 1 - std::clamp(r.nums[0], 0.0, 100.0) / 100;
                ds.pen_colour = {g, g, g};
                break;
            }
            case oli::kRecContourLevels:
                levels.assign(r.nums.begin() + (r.nums.empty() ? 0 : 1), r.nums.end());
                std::sort(levels.begin(), levels.end());
                break;
            case oli::kRecContourPalette:
                colours.clear();
                if (r.nums.size() >= 2 && r.nums[0] == 3)
                    for (size_t i = 2; i + 2 < r.nums.size(); i += 3)
                        colours.push_back({r.nums[i] / 255, r.nums[i + 1] / 255, r.nums[i + 2] / 255});
                break;
            // Attributes set inside a group are the group's own.
            case oli::kRecGroupOpen:
                groups.push_back(ds);
                break;
            case oli::kRecGroupClose:
                if (!groups.empty()) {
                    ds = groups.back();
                    groups.pop_back();
                }
                break;
            case oli::kRecLevelFill:
                halo_part = 1;
                halo_drawn = false;
                halo_pen = 0.5;
                halo_colour = {1, 1, 1};
                break;
            case oli::kRecLevelBegin:
                if (halo_part == 1) halo_part = 2;
                break;
            case oli::kRecLevelEnd:
                halo_pending = halo_part == 2 && !halo_drawn;
                halo_part = 0;
                break;
            case oli::kRecLevel:
                // The halo's colour: 255 white, else per cent of black; elsewhere a colour
                // number of the viewer's colour print: 7 the fill of the areas that follow
                // (light grey, so that an area stands on the page as on the screen), 0 back
                // to the fill pattern; the others the page does not need.
                if (halo_part == 1 && point_count_ok(r, 1)) {
                    const double g =
                        r.nums[0] >= 255 ? 1.0 : 1 - std::clamp(r.nums[0], 0.0, 100.0) / 100;
                    halo_colour = {g, g, g};
                } else if (halo_part == 0 && point_count_ok(r, 1)) {
                    if (r.nums[0] == 7) {
                        ds.fill_colour = {kAreaGrey, kAreaGrey, kAreaGrey};
                        ds.fill_colour_set = true;
                    } else if (r.nums[0] == 0) {
                        ds.fill_colour_set = false;
                    }
                }
                break;
            case oli::kRecColourGroupOpen:
            case oli::kRecColourGroupClose:
            case oli::kRecTextSetting:
            case oli::kRecTextSpacing:
            case oli::kRecTextFrame:
            case oli::kRecFillMode:
                break; // structure and text settings the page fonts do not need
            case oli::kRecHeadSetting:
                viewer_block = true;
                ds.style_s = 0; // the viewer's record 7 is a colour, its texts have heights
                break;
            default:
                Problem("drawing record " + std::to_string(r.number) + " not shown");
                break;
            }
        }
        flush_run();
        cairo_set_dash(cr_, nullptr, 0, 0);
    }

    // Keeps a block's titles with what follows them of the given height: a page break before the
    // titles when both fit on a page and not below the current position, so that no title stands
    // alone at the foot of a page; then the titles.
    void Titles_With(const std::vector<std::string> (&groups)[3], double h) {
        const double titles = Titles_Height(groups);
        if (titles + h <= Body_Height() + 1e-9) Ensure(titles + h);
        Titles(groups);
    }

    void Grafic(const Block& b) {
        double x1 = b.window[0], x2 = b.window[1], y1 = b.window[2], y2 = b.window[3];
        double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
        if (!(w > 0) || !(h > 0)) {
            Titles(b.titles);
            Problem("drawing with an empty window (line " + std::to_string(b.line) + ")");
        } else {
            // A size number sets the drawing's area on the page; the window then is in the
            // writer's own units. Other drawings give their window in centimetres.
            double s = 1;
            if (b.grafic_kind > oli::kGraficPictureExtra)
                s = std::sqrt(b.grafic_kind / kSizeNumberPerCm2 / (w * h));
            s = std::min(s, Avail() / w);
            if (h * s > Body_Height()) s = Body_Height() / h;
            Titles_With(b.titles, h * s);
            Ensure(h * s);
            Frame fr{x1, x2, y1, y2, X0(), y_, s};
            // Such a drawing's window is in the writer's units: the list styles keep their
            // size on the page, and its line widths are centimetres of paper whatever the
            // window's unit (the writers give the same few pen widths for every drawing).
            if (b.grafic_kind > oli::kGraficPictureExtra) fr.style_s = fr.width_s = 1;
            cairo_save(cr_);
            // Lines on the window's edges keep their full width.
            cairo_rectangle(cr_, fr.ox * kPt - 2, (Top() + fr.oy) * kPt - 2, w * s * kPt + 4,
                            h * s * kPt + 4);
            cairo_clip(cr_);
            Records(b.records, fr, b.grafic_kind > oli::kGraficPictureExtra);
            cairo_restore(cr_);
            Advance(h * s);
        }
        Titles(b.captions);
        Advance(kBlockGap);
    }

    // ---- stripe graphics ------------------------------------------------------------------
    // "#STRIPEGRAFIC": the first stripe's head is the extent (x1 x2 y1 y2); every later stripe
    // starts with its height (y from 0 upward) and a second number, and shares the extent's
    // abscissae. Stripes are drawn one below the other, scaled to the text width, and a stripe
    // never breaks across a page.
    void Stripes(const Block& b) {
        Titles(b.titles);
        Titles(b.captions);
        if (b.stripes.empty() || b.stripes[0].head.size() < 4 ||
            !(b.stripes[0].head[1] > b.stripes[0].head[0])) {
            Problem("stripe graphic without its extent (line " + std::to_string(b.line) + ")");
            Advance(kBlockGap);
            return;
        }
        const double x1 = b.stripes[0].head[0], x2 = b.stripes[0].head[1];
        const double s = Avail() / (x2 - x1);
        for (size_t k = 0; k < b.stripes.size(); ++k) {
            const Stripe& st = b.stripes[k];
            double y1 = 0, y2 = 0;
            if (k == 0) {
                y1 = st.head[2], y2 = st.head[3];
            } else if (!st.head.empty()) {
                y2 = st.head[0];
            }
            const double h = std::fabs(y2 - y1);
            if (!(h > 0)) {
                Problem("stripe without its height (line " + std::to_string(b.line) + ")");
                continue;
            }
            Ensure(h * s);
            // The stripe's units are fine steps of the page width; its texts keep the size
            // their style gives.
            Frame fr{x1, x2, y1, y2, X0(), y_, s, 1};
            Records(st.records, fr);
            Advance(h * s);
        }
        Advance(kBlockGap);
    }

    // ---- mesh pictures ------------------------------------------------------------------
    // "#LOADNODES" keeps the node coordinates for the "#SHOWNET" that follows; "#SHOWNET" and
    // "#SHOWPOS" are drawn scaled into the text width (and the body height) under their titles.
    void Net(const Block& b) {
        if (b.mode == kNetNodes) {
            net_nodes_ = b.net_nodes;
            return;
        }
        // the extent of what is drawn (the window of the block head may be given in other
        // coordinates than the points, as the model extent beside projected nodes)
        double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
        auto widen = [&](double x, double y) {
            x1 = std::min(x1, x), x2 = std::max(x2, x);
            y1 = std::min(y1, y), y2 = std::max(y2, y);
        };
        if (b.mode == kNetMesh) {
            for (const std::vector<int>& cell : b.net_cells)
                for (int k : cell)
                    if (2 * size_t(k) + 1 < net_nodes_.size())
                        widen(net_nodes_[2 * size_t(k)], net_nodes_[2 * size_t(k) + 1]);
        } else {
            for (const NetShape& sh : b.net_shapes)
                for (size_t k = 0; k + 1 < sh.xy.size(); k += 2)
                    widen(sh.xy[k], sh.xy[k + 1]);
            for (const auto& pt : b.net_points)
                widen(pt.second.first, pt.second.second);
        }
        if (x1 > x2) {
            x1 = b.net_window[0], x2 = b.net_window[1], y1 = b.net_window[2], y2 = b.net_window[3];
        }
        double w = x2 - x1, h = y2 - y1;
        if (!(w > 0) && !(h > 0)) {
            Problem("mesh picture with an empty window (line " + std::to_string(b.line) + ")");
            Titles(b.titles);
            Titles(b.captions);
            Advance(kBlockGap);
            return;
        }
        // a window of no width or no height (a straight system) gets the other's extent
        if (!(w > 0)) w = h, x1 -= w / 2;
        if (!(h > 0)) h = w, y1 -= h / 2;
        double pad = 0.02 * std::max(w, h);
        x1 -= pad, y1 -= pad, w += 2 * pad, h += 2 * pad;
        // the titles stay with the picture: room for both, or a new page
        double title_room = 1.5;
        double s = Avail() / w;
        if (h * s > Body_Height() - title_room) s = (Body_Height() - title_room) / h;
        Ensure(h * s + title_room);
        Titles(b.titles);
        Ensure(h * s);
        double ox = X0(), oy = y_, top = Top();
        auto px = [&](double x) { return (ox + (x - x1) * s) * kPt; };
        auto py = [&](double y) { return (top + oy + (y1 + h - y) * s) * kPt; };
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 0.4);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        if (b.mode == kNetMesh) {
            size_t nn = net_nodes_.size() / 2;
            bool missing = false;
            for (const std::vector<int>& cell : b.net_cells) {
                bool ok = true;
                for (int k : cell)
                    ok = ok && size_t(k) < nn;
                if (!ok) {
                    missing = true;
                    continue;
                }
                for (size_t k = 0; k < cell.size(); ++k) {
                    double xa = net_nodes_[2 * size_t(cell[k])],
                           ya = net_nodes_[2 * size_t(cell[k]) + 1];
                    if (k == 0)
                        cairo_move_to(cr_, px(xa), py(ya));
                    else
                        cairo_line_to(cr_, px(xa), py(ya));
                }
                if (cell.size() > 2) cairo_close_path(cr_);
            }
            cairo_stroke(cr_);
            if (missing)
                Problem("mesh picture with nodes the node list does not hold (line " +
                        std::to_string(b.line) + ")");
        } else {
            for (const NetShape& sh : b.net_shapes) {
                size_t n = sh.xy.size() / 2;
                if (n < 2) continue;
                if (sh.run || sh.arc == 0 || n != 2) {
                    for (size_t k = 0; k < n; ++k) {
                        if (k == 0)
                            cairo_move_to(cr_, px(sh.xy[0]), py(sh.xy[1]));
                        else
                            cairo_line_to(cr_, px(sh.xy[2 * k]), py(sh.xy[2 * k + 1]));
                    }
                } else {
                    // the arc of the beam as a polyline over its sagitta
                    double ax = sh.xy[0], ay = sh.xy[1], bx = sh.xy[2], by = sh.xy[3];
                    double dx = bx - ax, dy = by - ay, L = std::hypot(dx, dy);
                    cairo_move_to(cr_, px(ax), py(ay));
                    for (int k = 1; k <= 24 && L > 0; ++k) {
                        double t = k / 24.0, off = 4 * sh.arc * t * (1 - t);
                        double x = ax + t * dx + off * dy / L, y = ay + t * dy - off * dx / L;
                        cairo_line_to(cr_, px(x), py(y));
                    }
                }
                cairo_set_line_width(cr_, sh.run ? 0.6 : 1.4);
                cairo_stroke(cr_);
            }
            for (const NetShape& sh : b.net_shapes) {
                if (!sh.run || sh.label == 0 || sh.xy.size() < 4) continue;
                double sx = 0, sy = 0;
                size_t n = sh.xy.size() / 2 - 1;
                for (size_t k = 0; k < n; ++k)
                    sx += sh.xy[2 * k], sy += sh.xy[2 * k + 1];
                Small_Text("Pos. " + std::to_string(sh.label), 7, px(sx / double(n)),
                           py(sy / double(n)), oli::kAlignCentre | oli::kAlignMiddle);
            }
            Label_Places places;
            for (const auto& [num, p] : b.net_points) {
                cairo_set_source_rgb(cr_, 0, 0, 0);
                cairo_new_path(cr_);
                cairo_arc(cr_, px(p.first), py(p.second), 0.8, 0, 2 * M_PI);
                cairo_fill(cr_);
                const std::string text = std::to_string(num);
                double w, hh;
                Small_Text_Size(text, 5, &w, &hh);
                // A label that would fall on one set before is set beside it.
                const double x = places.Free_X(px(p.first) + 1.5, py(p.second) - 6, w, hh, 0.6 * 5);
                Small_Text(text, 5, x, py(p.second) - 6, 0);
            }
        }
        cairo_restore(cr_);
        Advance(h * s);
        Titles(b.captions);
        Advance(kBlockGap);
    }

    // ---- XY plots -----------------------------------------------------------------------
    // Lays a small text out; its extent in points.
    void Small_Text_Size(const std::string& raw, double size, double* w, double* h) {
        Text_Style st;
        st.size = size;
        Line_Markup lm;
        Prepare(raw, st, lm);
        int pw, ph;
        pango_layout_get_size(layout_, &pw, &ph);
        *w = double(pw) / PANGO_SCALE;
        *h = double(ph) / PANGO_SCALE;
    }

    void Small_Text(const std::string& raw, double size, double x, double y, int align) {
        double w, h;
        Small_Text_Size(raw, size, &w, &h);
        double dx = (align & oli::kAlignRight) ? -w : (align & oli::kAlignCentre) ? -w / 2 : 0;
        double dy = (align & oli::kAlignMiddle) ? -h / 2 : 0;
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_move_to(cr_, x + dx, y + dy);
        pango_cairo_show_layout(cr_, layout_);
    }

    // The size line's width and height of an XY plot (cm) within the page, and its abscissa range
    // (an empty one widened by 1 both ways).
    void XY_Extent(const Block& b, double* w, double* h, double* x0, double* x1) {
        *w = b.xy_size.size() >= 3 ? b.xy_size[2] : 10;
        *h = b.xy_size.size() >= 4 ? b.xy_size[3] : 5;
        if (!(*w > 0.5)) *w = 10;
        if (!(*h > 0.5)) *h = 5;
        *w = std::min(*w, Avail() - 1.5);
        *x0 = b.x_min, *x1 = b.x_max;
        if (!(*x1 > *x0)) *x0 -= 1, *x1 += 1;
    }

    // The label lines of curves first to end - 1, one line apart by five blanks.
    static std::string XY_Key(const Block& b, size_t first, size_t end) {
        std::string key;
        for (size_t k = first; k < end && k < b.curves.size(); ++k)
            for (const std::string& l : b.curves[k].labels) {
                std::string t = l;
                while (!t.empty() && t.front() == ' ') t.erase(0, 1);
                if (t.empty()) continue;
                if (!key.empty()) key += "     ";
                key += t;
            }
        return key;
    }

    // The key under a diagram, flowed over the width beside the axis numbers.
    void XY_Key_Line(const std::string& key) {
        if (key.empty()) return;
        Text_Style st;
        st.size = 7.5;
        st.width = Avail() - 1.2;
        Flow_Line(key, st, X0() + 1.2, Avail(), [] {});
    }

    // The four axis numbers of a diagram at (left, top), pw x ph points.
    void XY_Axis_Numbers(double left, double top, double pw, double ph, double x0, double x1,
                         double y0, double y1) {
        Small_Text(XY_Axis_Number(x0, x1 - x0), 6.5, left, top + ph + 1, oli::kAlignLeft);
        Small_Text(XY_Axis_Number(x1, x1 - x0), 6.5, left + pw, top + ph + 1, oli::kAlignRight);
        Small_Text(XY_Axis_Number(y1, y1 - y0), 6.5, left - 3, top, oli::kAlignRight);
        Small_Text(XY_Axis_Number(y0, y1 - y0), 6.5, left - 3, top + ph - 8, oli::kAlignRight);
    }

    // One XY diagram at (left, top), pw x ph points, over x0..x1 and y0..y1: the grey frame, the
    // dashed zero lines where the ranges cross 0, and curves first to end - 1 of the block drawn
    // segment by segment in black, clipped to the frame (flat: along the zero line).
    void XY_Diagram(const Block& b, size_t first, size_t end, bool flat, double left, double top,
                    double pw, double ph, double x0, double x1, double y0, double y1) {
        auto px = [&](double x) { return left + (x - x0) / (x1 - x0) * pw; };
        auto py = [&](double y) { return top + (y1 - y) / (y1 - y0) * ph; };
        cairo_set_source_rgb(cr_, 0.4, 0.4, 0.4);
        cairo_set_line_width(cr_, 0.5);
        cairo_rectangle(cr_, left, top, pw, ph);
        cairo_stroke(cr_);
        double dash[] = {2, 2};
        cairo_set_dash(cr_, dash, 2, 0);
        if (x0 < 0 && x1 > 0) {
            cairo_move_to(cr_, px(0), top);
            cairo_line_to(cr_, px(0), top + ph);
        }
        if (y0 < 0 && y1 > 0) {
            cairo_move_to(cr_, left, py(0));
            cairo_line_to(cr_, left + pw, py(0));
        }
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
        cairo_save(cr_);
        cairo_rectangle(cr_, left - 1, top - 1, pw + 2, ph + 2);
        cairo_clip(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 1.0);
        for (size_t k = first; k < end && k < b.curves.size(); ++k)
            for (size_t i = 0; i < b.curves[k].values.size() && i < b.segments.size(); ++i) {
                cairo_move_to(cr_, px(b.segments[i].first), py(flat ? 0 : b.curves[k].values[i].first));
                cairo_line_to(cr_, px(b.segments[i].second), py(flat ? 0 : b.curves[k].values[i].second));
            }
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    // The viewer's line graphic as its window shows it: one diagram per curve (a family's
    // sub-curves together), each over the range of its own values and 0 with its range numbers,
    // the zero line and the abscissa numbers, and the curve's key (label, unit, title, minimum, maximum) under
    // it. A diagram takes half the size line's height, 2.5 to 4 cm; a page break falls between
    // two diagrams.
    void Viewer_XY_Plot(const Block& b) {
        double w, h, x0, x1;
        XY_Extent(b, &w, &h, &x0, &x1);
        h = std::min(std::clamp(h / 2, 2.5, 4.0), Body_Height() * 0.8);
        // The titles stay on the page of the first diagram.
        Titles_With(b.titles, h + 1.3);
        for (size_t first = 0; first < b.curves.size();) {
            size_t end = first + 1;
            while (end < b.curves.size() && b.curves[end].group == b.curves[first].group) ++end;
            double y0 = 0, y1 = 0;
            const bool flat = XY_Shown_Range(b, first, end, &y0, &y1);
            const std::string key = XY_Key(b, first, end);
            Ensure(h + 0.8 + (key.empty() ? 0 : 0.5));
            const double left = (X0() + 1.2) * kPt, top = (Top() + y_ + 0.2) * kPt;
            const double pw = w * kPt, ph = h * kPt;
            XY_Diagram(b, first, end, flat, left, top, pw, ph, x0, x1, y0, y1);
            if (flat) {
                // Only the zero line: no range numbers of values that are none.
                Small_Text(XY_Axis_Number(x0, x1 - x0), 6.5, left, top + ph + 1, oli::kAlignLeft);
                Small_Text(XY_Axis_Number(x1, x1 - x0), 6.5, left + pw, top + ph + 1, oli::kAlignRight);
                Small_Text("0", 6.5, left - 3, top + ph / 2 - 4, oli::kAlignRight);
            } else {
                XY_Axis_Numbers(left, top, pw, ph, x0, x1, y0, y1);
            }
            Advance(h + 0.2 + 0.35);
            XY_Key_Line(key);
            Advance(0.3);
            first = end;
        }
        Advance(kBlockGap);
    }

    // A frame of the size line's width and height (cm), the abscissa range across it, every curve
    // drawn segment by segment over its value range, the range numbers at the axes and the label
    // lines of the curves below (the design writers' plots, whose curves share one range).
    void XY_Plot(const Block& b) {
        if (b.viewer_layout) {
            Viewer_XY_Plot(b);
            return;
        }
        double w, h, x0, x1;
        XY_Extent(b, &w, &h, &x0, &x1);
        h = std::min(h, Body_Height() * 0.8);
        double y0 = 0, y1 = 0;
        bool have = false;
        for (const XYCurve& cv : b.curves) {
            if (cv.range.size() == 4 && cv.range[3] >= cv.range[2]) {
                y0 = have ? std::min(y0, cv.range[2]) : cv.range[2];
                y1 = have ? std::max(y1, cv.range[3]) : cv.range[3];
                have = true;
            }
            for (const auto& v : cv.values) {
                y0 = have ? std::min({y0, v.first, v.second}) : std::min(v.first, v.second);
                y1 = have ? std::max({y1, v.first, v.second}) : std::max(v.first, v.second);
                have = true;
            }
        }
        if (!(y1 > y0)) {
            y0 -= 1;
            y1 += 1;
        }
        Titles_With(b.titles, h + 0.8);
        Ensure(h + 0.8);
        const double left = (X0() + 1.2) * kPt, top = (Top() + y_ + 0.2) * kPt;
        const double pw = w * kPt, ph = h * kPt;
        XY_Diagram(b, 0, b.curves.size(), false, left, top, pw, ph, x0, x1, y0, y1);
        XY_Axis_Numbers(left, top, pw, ph, x0, x1, y0, y1);
        Advance(h + 0.2 + 0.35);
        XY_Key_Line(XY_Key(b, 0, b.curves.size()));
        Advance(kBlockGap);
    }

    // ---- outline ------------------------------------------------------------------------
    void Bookmark(const Block& b) {
        int parent = outline_.empty() ? CAIRO_PDF_OUTLINE_ROOT : outline_.back();
        switch (b.mode) {
        case oli::kBookmarkClose:
            if (!outline_.empty()) outline_.pop_back();
            return;
        case oli::kBookmarkEnd:
            return;
        default:
            break;
        }
        std::string name = List_Line_Plain_Utf8(b.text);
        while (!name.empty() && name.front() == ' ')
            name.erase(0, 1);
        if (name.empty()) {
            if (b.mode == oli::kBookmarkOpen) outline_.push_back(parent);
            return;
        }
        char dest[96];
        std::snprintf(dest, sizeof dest, "page=%d pos=[%.2f %.2f]", page_, setup_.left * kPt,
                      (Top() + y_) * kPt);
        // Only a PDF has an outline; a picture of the pages keeps none.
        if (cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_PDF) {
            if (b.mode == oli::kBookmarkOpen) outline_.push_back(parent);
            return;
        }
        int id = cairo_pdf_surface_add_outline(surface_, parent, name.c_str(), dest,
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (b.mode == oli::kBookmarkOpen) outline_.push_back(id);
    }

    // ---- blocks -------------------------------------------------------------------------
    void Block_(const Block& b) {
        switch (b.kind) {
        case BlockKind::Para:
            Para(b);
            break;
        case BlockKind::Text:
            Text(b);
            break;
        case BlockKind::Table:
            Table(b);
            break;
        case BlockKind::Grafic:
            Grafic(b);
            break;
        case BlockKind::XYPlot:
            XY_Plot(b);
            break;
        case BlockKind::Net:
            Net(b);
            break;
        case BlockKind::Stripes:
            Stripes(b);
            break;
        case BlockKind::SetFlags:
        case BlockKind::Conversion:
        case BlockKind::LibMask:
        case BlockKind::Include:
            break;
        case BlockKind::SetYPos:
            Set_Y_Position(b);
            break;
        case BlockKind::SetMargins: {
            // Character margins count in the advance of the table font.
            const double unit = (b.mode & oli::kMarginsCm) ? 1.0 : Mono_Character_Cm();
            margin_l_ = std::max(0.0, b.a * unit);
            margin_r_ = std::max(0.0, b.b * unit);
            // A left margin at the text width is allowed: the writers put marks such as the
            // "!!" of a failed check into the page's right margin that way.
            if (margin_l_ + margin_r_ > setup_.text_width + 1e-6 ||
                (margin_r_ > 0 && margin_l_ + margin_r_ > setup_.text_width - 1)) {
                Problem("margins wider than the page (line " + std::to_string(b.line) + ")");
                margin_l_ = margin_r_ = 0;
            }
            break;
        }
        case BlockKind::PushMargins:
            margin_stack_.push_back({margin_l_, margin_r_});
            break;
        case BlockKind::PopMargins:
            if (!margin_stack_.empty()) {
                margin_l_ = margin_stack_.back().first;
                margin_r_ = margin_stack_.back().second;
                margin_stack_.pop_back();
            }
            break;
        case BlockKind::Contents: {
            Block bm = b;
            bm.mode = oli::kBookmarkLeaf;
            Bookmark(bm);
            break;
        }
        case BlockKind::StorePageNr:
            stored_pages_[b.value] = page_;
            break;
        case BlockKind::NewPage:
            if (dirty_) New_Page();
            break;
        case BlockKind::ReserveSpace:
            Ensure(b.a);
            break;
        case BlockKind::StoreYPos:
            slots_[b.value] = {page_, y_};
            break;
        case BlockKind::RestoreYPos: {
            auto it = slots_.find(b.value);
            if (it != slots_.end() && it->second.first == page_) y_ = it->second.second;
            break;
        }
        case BlockKind::Bookmark:
            Bookmark(b);
            break;
        case BlockKind::PageHeader:
            page_header_ = b.text;
            break;
        case BlockKind::BookmarkInt:
        case BlockKind::ResetMaxMargin:
            break;
        }
    }

    // "#SETYPOS". A block beside a graphic: the mark before the graphic keeps its top, the block
    // beside it starts back up there (its margins set beside the graphic), and the lowest word
    // after it continues under both. The distances of the mark and of the way back are not
    // moves (the writers put 1 there and move with a word of their own). A page break within
    // the pair moves the mark to the new page's top: a graphic that does not fit starts the next
    // page and the block beside it starts there too; a block beside that does not fit continues
    // on the next page in its own margins, and what follows starts under it.
    void Set_Y_Position(const Block& b) {
        const bool high = b.mode >= 256;
        const int op = high ? (b.mode >> 8) & 0x0F : b.mode;
        if (high && op == oli::kYPosMark) {
            marked_ = true;
            mark_y_ = y_;
            mark_low_ = y_;
            return;
        }
        if (high && op == oli::kYPosToMark && marked_) {
            y_ = mark_y_;
            return;
        }
        if (op == oli::kYPosAbsolute && !high) {
            y_ = b.a;
        } else if (op == oli::kYPosLowest) {
            y_ = (marked_ ? mark_low_ : lowest_) + b.a;
            marked_ = false;
        } else {
            y_ += b.a;
        }
        if (y_ < 0) y_ = 0;
        lowest_ = std::max(lowest_, y_);
        mark_low_ = std::max(mark_low_, y_);
        if (y_ > Body_Height()) New_Page();
    }

    cairo_surface_t* surface_;
    Page_Setup setup_;
    std::string base_;
    Render_Report* report_;
    const std::map<long, int>* known_pages_;
    std::function<void()> page_done_; // called when a page is complete, before it is shown
    cairo_t* cr_;
    PangoLayout* layout_;
    PangoFontDescription* sans_;
    PangoFontDescription* mono_;
    int page_ = 1;
    double y_ = 0, lowest_ = 0;
    bool marked_ = false;                 // a "#SETYPOS" mark waits for its lowest word
    double mark_y_ = 0, mark_low_ = 0;    // the marked position; the lowest reached since
    bool dirty_ = false;
    double margin_l_ = 0, margin_r_ = 0;
    std::vector<std::pair<double, double>> margin_stack_;
    std::map<long, std::pair<int, double>> slots_;
    std::map<long, int> stored_pages_;
    std::vector<double> net_nodes_; // node coordinates of the last "#LOADNODES"
    std::vector<int> outline_;
    std::string page_header_;
    std::set<std::string> reported_;
};

cairo_status_t Discard(void*, const unsigned char*, unsigned int) {
    return CAIRO_STATUS_SUCCESS;
}

bool Has_Page_Reference(const std::string& l) {
    return l.find("\xCE{P") != std::string::npos || l.find("\xCE{\xCEP") != std::string::npos;
}

// Any text of a block may refer to a stored page: its lines, its one-line text, the titles of
// tables, drawings and plots and the captions of drawings.
bool Has_Page_References(const Document& doc) {
    const auto any = [](const std::vector<std::string>& v) {
        return std::any_of(v.begin(), v.end(), Has_Page_Reference);
    };
    for (const Block& b : doc.blocks) {
        if (any(b.lines) || Has_Page_Reference(b.text)) return true;
        for (int g = 0; g < 3; ++g)
            if (any(b.titles[g]) || any(b.captions[g])) return true;
    }
    return false;
}

} // namespace

std::string List_Text_To_Utf8(std::string_view text) {
    const auto& table = Byte_Table();
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (unsigned char c : text)
        out += table[c];
    return out;
}

std::string List_Line_Plain_Utf8(std::string_view line) {
    Line_Markup lm;
    Markup_Builder mb(9, nullptr);
    mb.Build(line, lm, nullptr);
    return lm.utf8;
}

namespace {

// The pages stored for the page references: a first pass into nowhere.
std::map<long, int> Referenced_Pages(const Document& doc, const std::string& base_folder,
                                     const Page_Setup& setup) {
    std::map<long, int> pages;
    if (!Has_Page_References(doc)) return pages;
    cairo_surface_t* s =
        cairo_pdf_surface_create_for_stream(Discard, nullptr, setup.width * kPt, setup.height * kPt);
    {
        Renderer r(s, setup, base_folder, nullptr, nullptr);
        r.Run(doc);
        pages = r.Stored_Pages();
    }
    cairo_surface_destroy(s);
    return pages;
}

cairo_status_t Append_Png(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void Paint_White(cairo_surface_t* s) {
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
}

} // namespace

bool Render_Page_Images(const Document& doc, const std::string& base_folder, double px_per_cm,
                        std::vector<std::string>* png_pages, int* width, int* height,
                        Render_Report* report, const Page_Setup& setup) {
    if (!png_pages || px_per_cm <= 0) return false;
    png_pages->clear();
    std::map<long, int> pages = Referenced_Pages(doc, base_folder, setup);
    int w = int(setup.width * px_per_cm + 0.5), h = int(setup.height * px_per_cm + 0.5);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    Paint_White(surface);
    bool ok = true;
    {
        Renderer r(surface, setup, base_folder, report, &pages, px_per_cm / kPt, [&] {
            cairo_surface_flush(surface);
            std::string png;
            ok = ok && cairo_surface_write_to_png_stream(surface, Append_Png, &png) ==
                           CAIRO_STATUS_SUCCESS;
            png_pages->push_back(std::move(png));
            Paint_White(surface);
        });
        r.Run(doc);
        if (report) report->pages = r.Pages();
    }
    cairo_surface_destroy(surface);
    if (width) *width = w;
    if (height) *height = h;
    return ok && !png_pages->empty();
}

bool Render_Pdf(const Document& doc, const std::string& pdf_path, const std::string& base_folder,
                Render_Report* report, const Page_Setup& setup) {
    std::map<long, int> pages = Referenced_Pages(doc, base_folder, setup);
    std::string host = plat::Map_Path(pdf_path);
    cairo_surface_t* surface =
        cairo_pdf_surface_create(host.c_str(), setup.width * kPt, setup.height * kPt);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (report) report->problems.push_back(host + ": cannot be written");
        cairo_surface_destroy(surface);
        return false;
    }
    int n = 0;
    {
        Renderer r(surface, setup, base_folder, report, &pages);
        r.Run(doc);
        n = r.Pages();
    }
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok && report) report->problems.push_back(host + ": cannot be written");
    if (report) report->pages = n;
    return ok;
}

std::string Pdf_Path_For(const std::string& list_path) {
    std::string p = plat::Map_Path(list_path);
    size_t slash = p.find_last_of('/');
    size_t dot = p.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.erase(dot);
    return p + ".pdf";
}

bool Render_Oli_File(const std::string& list_path, const std::string& pdf_path,
                     Render_Report* report, const Page_Setup& setup) {
    Document doc;
    bool parsed = Parse_Oli_File(list_path, doc);
    if (report)
        for (const auto& p : doc.problems)
            report->problems.push_back(p);
    if (!parsed && doc.blocks.empty() && !plat::File_Exists(list_path)) return false;
    std::string host = plat::Map_Path(list_path);
    size_t slash = host.find_last_of('/');
    std::string base = slash == std::string::npos ? "." : host.substr(0, slash);
    return Render_Pdf(doc, pdf_path, base, report, setup);
}

} // namespace grft

namespace {

int Show_As_Pdf(const char* folder, const char* path) {
    if (!path || !*path) return 0;
    std::string p = path;
    std::string mapped = plat::Map_Path(p);
    if (mapped.find('/') == std::string::npos && folder && *folder)
        p = std::string(folder) + "/" + p;
    grft::Render_Report rep;
    bool ok = grft::Render_Oli_File(p, grft::Pdf_Path_For(p), &rep);
    for (const auto& m : rep.problems)
        std::fprintf(stderr, "%s\n", m.c_str());
    return ok ? 1 : 0;
}

} // namespace

extern "C" {
int Quick_OLI_View(const char* folder, const char* path) {
    if (plat::Display_Is_Window() && path && *path) {
        std::string p = path;
        if (plat::Map_Path(p).find('/') == std::string::npos && folder && *folder)
            p = std::string(folder) + "/" + p;
        grft::Document doc;
        grft::Parse_Oli_File(p, doc);
        for (const auto& m : doc.problems)
            std::fprintf(stderr, "%s\n", m.c_str());
        std::string host = plat::Map_Path(p);
        size_t slash = host.find_last_of('/');
        std::string base = slash == std::string::npos ? "." : host.substr(0, slash);
        if (plat::File_Exists(p) && grft::View_List_Document(doc, base, p)) return 1;
    }
    return Show_As_Pdf(folder, path);
}
int Quick_OLI_Print(const char* folder, const char* path) {
    return Show_As_Pdf(folder, path);
}
}

// Fontconfig, under pango, keeps the font caches it builds for the life of the process and drops
// its own pointers to some of them; leak checks of the programs skip those blocks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
