// Plot text device: the page file, its tables and entities.
#include "q89xx.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "h89xx.h"
#include "netutil.h"
#include "runfiles.h"
#include "rtl.h"
#include "units/units.h"
#include "vemowin/core.h"

namespace {

// Writes a plot page as a text file of numbered points, lines and texts. One shared record, d,
// carries the page through its states: 0 no page, 1 header written, 2 accepting entities, -1 after
// a failed write. The order is Q89XX_OPEN, Q89XX_BEGIN, Q89XX_TABLES, drawing calls, Q89XX_END;
// drawing calls outside state 2 are ignored. Points collect in d.buf and entity() writes them out
// when the polyline ends or an attribute changes. As any write can set the state to -1, callers
// check it again after entity().
constexpr int kDefUnit = 79;
// Largest number of points buffered for one polyline before add_point writes it out and goes on
// from the last point.
constexpr int kMaxPoly = 50;

// The two values a "-line" entry carries behind its point numbers.
struct Pen_Row {
    int32_t pen = 0, style = 0;
};
// cls is written into the "-text" entry; pen_limit and height only steer the choice of the row in
// select_font.
struct Font_Row {
    int32_t cls = 0, pen_limit = 1;
    float height = 4.0f;
};

struct Text_Device {
    int state = 0;
    int unit = 0;     // output unit while a page file is open, else 0
    int def_unit = 0; // frame-definition unit of the page, 0 without one
    std::string def_path, file;
    char letters[4] = "ZZZ";
    // Offsets are added to a coordinate before scaling, see tx and ty; origin shifts accumulate in
    // them.
    float ox = 0, oy = 0, factor = 1, base = 1;
    std::vector<float> buf; // transformed points x, y
    float cur_x = 0, cur_y = 0;
    int points = 0;
    int pen = 1, ltype = 1, font = 1;
    float height = 0, font_h = -1, angle = 0, a1 = 0, a2 = 0, pat_a = 0, pat_b = 0;
    int font_p = -1;
    int npen = 1, ntext = 1;
    // Rows count from 1, hence 17 and 33 elements for at most 16 pens and 32 fonts.
    Pen_Row pens[17];
    Font_Row fonts[33];
} d;

float scale() {
    return d.factor * d.base;
}

// The first failed write sets state -1, after which further lines are refused without touching the
// unit.
bool put(const std::string& line) {
    if (d.state == -1 || d.unit == 0) return false;
    if (units::Write_Line(d.unit, line) != units::Ok) {
        d.state = -1;
        return false;
    }
    return true;
}

std::string point_line(int n, float x, float y) {
    return "-point @" + std::to_string(n) + " " + Uv_Fx(x, 8, 2) + " " + Uv_Fx(y, 8, 2);
}

void entity() {
    size_t p = d.buf.size() / 2;
    if (p == 0) return;
    if (p >= 2) {
        for (size_t i = 0; i < p; ++i) {
            ++d.points;
            if (!put(point_line(d.points, d.buf[2 * i], d.buf[2 * i + 1]))) return;
            if (i == 0) continue;
            const Pen_Row& r = d.pens[d.pen];
            if (!put("-line / #" + std::to_string(d.points - 1) + " #" + std::to_string(d.points) +
                     Uv_I(r.pen, 4) + Uv_I(r.style, 4) + " 1 0"))
                return;
        }
    }
    d.cur_x = d.buf[2 * (p - 1)];
    d.cur_y = d.buf[2 * (p - 1) + 1];
    d.buf.clear();
}

// Reopens the polyline where the last one ended, so a change of pen or attribute leaves no gap in
// a connected line.
void start_at_current() {
    d.buf.assign({d.cur_x, d.cur_y});
}

void add_point(float X, float Y) {
    // At the 51st point the first 50 are written and the 50th starts the next buffer, so the line
    // stays connected.
    if (d.buf.size() / 2 >= size_t(kMaxPoly)) {
        entity();
        if (d.state != 2) return;
        start_at_current();
    }
    d.buf.push_back(X);
    d.buf.push_back(Y);
}

float tx(float x) {
    return scale() * (x + d.ox);
}
float ty(float y) {
    return scale() * (y + d.oy);
}

// Picks the font row for the current height and pen; it relies on rows sorted by rising height.
// The first row at least as high as the text is taken, else the last; then it steps on while the
// pen exceeds the row's limit and the next row is not higher than the text. With heights 2, 4, 4
// and limits 1, 1, 3, height 4 and pen 2 start at row 2 and end at row 3.
void select_font() {
    int i = d.ntext;
    for (int r = 1; r <= d.ntext - 1; ++r)
        if (d.fonts[r].height >= d.height) {
            i = r;
            break;
        }
    while (d.fonts[i].pen_limit < d.pen && i < d.ntext && d.fonts[i + 1].height <= d.height)
        ++i;
    d.font = i;
    // The height and pen of this choice are kept so that text_anchor can skip the search while
    // both stay the same.
    d.font_h = d.height;
    d.font_p = d.pen;
}

void set_defaults() {
    d.npen = 1;
    d.ntext = 1;
    d.pens[1].pen = 0; // the line style of row 1 keeps the value last read
    d.fonts[1] = Font_Row{};
}

// Free-format values over as many lines as needed; the rest of the last line is dropped.
bool read_values(std::vector<double>& out, size_t count) {
    out.clear();
    std::string line;
    while (out.size() < count) {
        if (units::Read_Line(d.def_unit, line) != units::Ok) return false;
        // Commas, tabs and carriage returns count as blanks, so "1,0.5" holds two values; empty
        // fields between commas are skipped.
        for (char& c : line)
            if (c == ',' || c == '\t' || c == '\r') c = ' ';
        size_t pos = 0;
        while (out.size() < count) {
            pos = line.find_first_not_of(' ', pos);
            if (pos == std::string::npos) break;
            size_t end = line.find(' ', pos);
            std::string tok = line.substr(pos, end == std::string::npos ? std::string::npos
                                                                         : end - pos);
            char* e = nullptr;
            double v = std::strtod(tok.c_str(), &e);
            // A token must be a number to its last character; "1.5x" makes the whole read fail.
            if (e == tok.c_str() || *e != '\0') return false;
            out.push_back(v);
            if (end == std::string::npos) break;
            pos = end;
        }
    }
    return true;
}

// Tables and the entity preamble from the frame-definition file; false when the defaults are to
// be written. The block is copied only when it is complete up to "#END".
bool read_definition(std::vector<std::string>& block) {
    units::Open_Spec spec;
    spec.file = d.def_path;
    spec.status = units::Status::Old;
    spec.action = units::Action::Read;
    if (units::Open(kDefUnit, spec) != units::Ok) return false;
    bool ok = false;
    std::vector<double> v;
    // The loop runs once; it lets each failed check break out to the single Close below.
    do {
        if (!read_values(v, 2)) break;
        int np = int(v[0]), nt = int(v[1]);
        // These limits keep the row numbers inside the pens and fonts arrays and must change
        // together with their sizes.
        if (np < 1 || np > 16 || nt < 1 || nt > 32) break;
        if (!read_values(v, size_t(2 * np))) break;
        for (int p = 1; p <= np; ++p) {
            d.pens[p].pen = int32_t(v[size_t(2 * (p - 1))]);
            d.pens[p].style = int32_t(v[size_t(2 * (p - 1) + 1)]);
        }
        if (!read_values(v, size_t(3 * nt))) break;
        for (int t = 1; t <= nt; ++t) {
            d.fonts[t].cls = int32_t(v[size_t(3 * (t - 1))]);
            d.fonts[t].pen_limit = int32_t(v[size_t(3 * (t - 1) + 1)]);
            d.fonts[t].height = float(v[size_t(3 * (t - 1) + 2)]);
        }
        // The counts are set before the block is known to be complete; on a false return the
        // caller resets them through set_defaults.
        d.npen = np;
        d.ntext = nt;
        std::string line;
        bool in_block = false;
        while (units::Read_Line(kDefUnit, line) == units::Ok) {
            if (line.size() > 100) line.resize(100);
            if (!in_block) {
                // The "#TABLES" line only switches copying on and is not part of the block itself.
                in_block = line.compare(0, 7, "#TABLES") == 0;
                continue;
            }
            if (line.compare(0, 4, "#END") == 0) {
                ok = true;
                break;
            }
            block.push_back(line);
        }
    } while (false);
    units::Close(kDefUnit);
    return ok;
}

// A height and pen of -1 match no usual text, so the next comparison in text_anchor leads to a new
// font search.
void reset_page_font() {
    d.font_h = -1;
    d.font_p = -1;
}

std::string file_name(const std::string& stem5, const char* letters) {
    return stem5 + letters + ".SPF";
}

// Counts the three letters up like an odometer, last letter first: "ABZ" becomes "ACA", and "ZZZ"
// wraps to "AAA".
void advance(char* t) {
    for (int k = 2; k >= 0; --k) {
        if (t[k] < 'Z') {
            ++t[k];
            return;
        }
        t[k] = 'A';
    }
}

// The text device as a family of the device layer.
void f_move_draw(const float* x, const float* y, const int32_t* pen) {
    Q89XX_PLOT(x, y, pen);
}
void f_text(const float* x, const float* y, const float* h, const char* text, const float* angle,
            const int32_t* n, int len) {
    Q89XX_TEXT(x, y, h, text, angle, n, len);
}
void f_number(const float* x, const float* y, const float* h, const float* v, const float* angle,
              const int32_t* ndec) {
    Q89XX_TEXT2(x, y, h, v, angle, ndec);
}
void f_attr(const float* a1, const float* a2) {
    Q89XX_TEXT_ATTR(a1, a2);
}
// Unlike a pen-up move, this writes the pending polyline first and then starts the new one at the
// given point.
void f_poly_start(float x, float y) {
    if (d.state != 2) return;
    entity();
    if (d.state != 2) return;
    d.buf.assign({tx(x), ty(y)});
}
void f_poly_point(float x, float y) {
    if (d.state != 2) return;
    add_point(tx(x), ty(y));
}
void f_poly_flush() {
    if (d.state == 2) entity();
}
// Holds the pen between the begin and end calls of a symbol; there is one slot, so these pairs
// cannot be nested.
int saved_pen = 1;
void f_symbol_pen(bool begin) {
    if (d.state != 2) return;
    entity();
    if (d.state != 2) return;
    if (begin) {
        saved_pen = d.pen;
        // Symbols are drawn with the pen limit of the current font row, clamped so that entity()
        // finds a valid pen row.
        d.pen = std::clamp(int(d.fonts[d.font].pen_limit), 1, d.npen);
    } else {
        d.pen = saved_pen;
        start_at_current();
    }
}

} // namespace

// Enters this device's functions in the device layer under the text-file code. Q89XX_OPEN calls it
// for each page, so no separate set-up call is needed before the first one.
void Q89XX_Register() {
    Plot_Family f;
    f.move_draw = f_move_draw;
    f.text = f_text;
    f.number = f_number;
    f.line = Q89XX_LINE_PLOT;
    f.pen = Q89XX_NEWPEN;
    f.line_type = Q89XX_LINETYPE;
    f.text_attr = f_attr;
    f.begin_drawing = Q89XX_TABLES;
    f.end = Q89XX_END;
    f.poly_start = f_poly_start;
    f.poly_point = f_poly_point;
    f.poly_flush = f_poly_flush;
    f.symbol_pen = f_symbol_pen;
    Plot_Register_Family(PLOT_TEXT_FILE, f);
}

int Q89XX_State() {
    return d.state;
}

std::string Q89XX_File_Name() {
    return d.unit ? d.file : std::string();
}

// Pending points are dropped and no end mark is written; Q89XX_END does both and has to come first
// for a finished page.
void Q89XX_Close() {
    if (d.unit) units::Close(d.unit);
    d.unit = 0;
    d.state = 0;
}

// The file must be closed before the record is replaced, because the fresh record no longer knows
// the unit.
void Q89XX_Reset() {
    Q89XX_Close();
    d = Text_Device{};
}

// Sets the letters from which the next search counts on; triple must hold at least three
// characters, and the terminating zero in d.letters stays in place.
void Q89XX_Reset_Letters(const char* triple) {
    std::memcpy(d.letters, triple, 3);
}

extern "C" {

void Q89XX_OPEN(const int32_t* unit, const char* stem, const char* def_name, int stem_len,
                int def_len) {
    Q89XX_Register();
    // 1. the file of the previous page is closed
    if (d.unit) units::Close(d.unit);
    // With the unit at 0, each early return below leaves no page open, and Q89XX_BEGIN then sets
    // state -1.
    d.unit = 0;
    // 2. name: five characters of the stem, three letters, ".SPF"
    std::string stem5 = Uv_Pad(std::string_view(stem, size_t(std::max(stem_len, 0))), 5);
    // 3. the next free letter triple
    for (int k = 0; k < 3; ++k)
        if (d.letters[k] < 'A' || d.letters[k] > 'Z') d.letters[k] = 'Z';
    char t[4];
    // The search advances a copy, so d.letters keeps the starting triple that ends the loop after
    // a full round of 17576 names. The initial "ZZZ" makes "AAA" the first name tried.
    std::memcpy(t, d.letters, 4);
    bool found = false;
    for (int k = 0; k < 26 * 26 * 26; ++k) {
        advance(t);
        if (std::memcmp(t, d.letters, 3) == 0) break; // every name is taken
        if (!plat::File_Exists(file_name(stem5, t))) {
            found = true;
            break;
        }
    }
    if (!found) {
        // a page that cannot be written is reported, not silently dropped
        Uv_Message_Text(-8901, Uv_Trim(stem5) + "???.SPF");
        return;
    }
    // Keeping the found triple lets the next page continue from here instead of searching from the
    // start again.
    std::memcpy(d.letters, t, 3);
    // 4. frame-definition file below EXEC
    d.def_unit = 0;
    const char* exec = QRNGetEnv("EXEC");
    std::string e = exec ? Uv_Trim(exec) : std::string();
    // The full path is held to 100 characters: a directory of at most 98 plus a backslash leaves
    // room for at least one character of the name. Without a usable EXEC, def_unit stays 0 and
    // Q89XX_TABLES writes the built-in tables.
    if (!e.empty() && e.size() <= 98) {
        if (e.back() != '\\') e += '\\';
        std::string def(def_name, size_t(std::max(def_len, 0)));
        size_t room = 100 - e.size();
        d.def_path = Uv_Trim(e + def.substr(0, std::min(room, def.size())));
        d.def_unit = kDefUnit;
    }
    // 5. the page file
    d.file = file_name(stem5, t);
    units::Open_Spec spec;
    spec.file = Run_Result_Path(d.file.c_str(), Run_Check_Text);
    spec.status = units::Status::New;
    spec.action = units::Action::Write;
    if (units::Open(*unit, spec) != units::Ok) {
        Uv_Message_Text(-8901, d.file);
        return;
    }
    // Set only once the file is open, since a nonzero unit is what put() and Q89XX_BEGIN take as
    // an open page.
    d.unit = *unit;
}

void Q89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const float* /*scale*/, const char* title, int title_len) {
    if (!d.unit) {
        d.state = -1;
        return;
    }
    if (d.state != 0) Q89XX_END();
    d.state = 0;
    std::string t = Uv_Pad(std::string_view(title, size_t(std::max(title_len, 0))), 30);
    // The four header lines are the format line, title, page size and a closing " 0"; the chain
    // stops at the first write that fails.
    if (!(put(" vemo-Grafolin (1.0)A") && put(" " + t) &&
          put(Uv_Fx(*xmax - *xmin, 8, 2) + " " + Uv_Fx(*ymax - *ymin, 8, 2) + " ") && put(" 0"))) {
        d.state = -1;
        return;
    }
    // Maps the lower left corner of the window to 0,0 on the page: with xmin = -1, x = -1 lands at
    // 0.
    d.ox = -*xmin;
    d.oy = -*ymin;
    d.factor = d.base = 1.0f;
    d.state = 1;
}

// Acts only in state 1, so a repeated call on the same page writes no second set of tables. The
// block of the definition file is used if it is complete, otherwise a minimal built-in set with
// one pen, line type and font.
void Q89XX_TABLES(void) {
    if (d.state != 1) return;
    std::vector<std::string> block;
    bool from_file = d.def_unit != 0 && read_definition(block);
    if (from_file) {
        for (const std::string& l : block)
            if (!put(" " + std::string(l.substr(0, std::max<size_t>(Uv_Trim(l).size(), 1))))) return;
    } else {
        d.def_unit = 0;
        set_defaults();
        const std::string q = "\xAEQ89XX\xAF"; // «Q89XX»
        for (const std::string& l :
             {std::string(" *TABLES"), std::string(" -pens 1"), std::string(" 0 0.25 0"),
              std::string(" -linetypes 1"), std::string(" 0 0 0"), std::string(" -fonts 1"),
              " 0 " + q + " 1 0 4 1 0 0 1", std::string(" -layers 1"), " 0 " + q + " 1 1 " + q,
              std::string(" *EOT"), std::string(" *ENTITIES"), std::string(" -setcoorsys -1"),
              std::string(" -setlayer 0")})
            if (!put(l)) return;
    }
    d.pen = 1;
    d.ltype = 1;
    d.points = 0;
    d.height = d.fonts[1].height;
    // State 2 opens the page for drawing and is set only after the whole table block has been
    // written.
    d.state = 2;
    reset_page_font();
    select_font();
    d.angle = 0;
    d.a1 = d.a2 = 0;
    // The buffer starts with the page origin, so a draw without a prior move has a starting point.
    d.buf.assign({0.0f, 0.0f});
    d.pat_a = 0;
    d.pat_b = 90;
    d.cur_x = d.cur_y = 0;
}

// Pen 2 draws to the point and 3 moves to it with the pen up; -2 and -3 do the same and then make
// the point the new origin. Other codes do nothing.
void Q89XX_PLOT(const float* x, const float* y, const int32_t* pen) {
    if (d.state != 2) return;
    int c = *pen;
    if (c == 2 || c == -2) {
        add_point(tx(*x), ty(*y));
    } else if (c == 3 || c == -3) {
        // Four floats are two points, the least that makes a line; a lone starting point is simply
        // replaced by the new one.
        if (d.buf.size() >= 4) entity();
        if (d.state != 2) return;
        d.buf.clear();
        add_point(tx(*x), ty(*y));
    } else {
        return;
    }
    // The shift comes after the point was converted with the old origin. From offset 0, a move to
    // 0.5 with -3 puts the point at 0.5 and then maps a new x of 0 to that same place.
    if (c < 0) {
        d.ox += *x;
        d.oy += *y;
    }
}

// A pen outside the table becomes pen 1. The pending polyline is written first because entity()
// looks up the pen at writing time, so a later change would recolour lines already drawn.
void Q89XX_NEWPEN(const int32_t* pen) {
    if (d.state != 2) return;
    int p = (*pen < 1 || *pen > d.npen) ? 1 : *pen;
    if (p == d.pen) return;
    entity();
    if (d.state != 2) return;
    d.pen = p;
    start_at_current();
}

void Q89XX_LINETYPE(const int32_t* type) {
    if (d.state != 2) return;
    int t = (*type < 1 || *type > d.ntext) ? 1 : *type;
    if (t == d.ltype) return;
    entity();
    if (d.state != 2) return;
    d.ltype = t;
    start_at_current();
}

// Both values go into each following "-text" entry; equal values return at once so that the
// running polyline is not split.
void Q89XX_TEXT_ATTR(const float* a1, const float* a2) {
    if (d.state != 2 || (*a1 == d.a1 && *a2 == d.a2)) return;
    entity();
    if (d.state != 2) return;
    d.a1 = *a1;
    d.a2 = *a2;
    start_at_current();
}

void Q89XX_PATTERN(const float* a, const float* b) {
    if (d.state != 2 || (*a == d.pat_a && *b == d.pat_b)) return;
    entity();
    if (d.state != 2) return;
    d.pat_a = *a;
    d.pat_b = *b;
    start_at_current();
}

namespace {

// Steps 2 and 3 of a text: the pending polyline, the text class, the anchor.
void text_anchor(float x, float y, float h, float angle) {
    entity();
    if (d.state != 2) return;
    d.height = h;
    if (h != d.font_h || d.pen != d.font_p) select_font();
    d.angle = angle;
    d.buf.assign({tx(x), ty(y)});
}

// Needs the anchor set by text_anchor. The count written is the text length plus one, so five
// characters give 6, and the text follows on a line of its own.
bool text_entity(const std::string& s) {
    float X = d.buf[0], Y = d.buf[1];
    return put("-text / 1 " + Uv_I(int64_t(s.size()) + 1, 4) + Uv_I(d.fonts[d.font].cls, 4) +
               " 0 0 7" + Uv_Fx(X, 8, 2) + " " + Uv_Fx(Y, 8, 2) + " " + Uv_Fx(d.angle, 8, 2) +
               " 1.2 " + Uv_Fx(d.a1, 8, 2) + " " + Uv_Fx(d.a2, 8, 2)) &&
           put(" \xAE" + s + "\xAF"); // « text »
}

} // namespace

void Q89XX_TEXT(const float* x, const float* y, const float* h, const char* text,
                const float* angle, const int32_t* n, int text_len) {
    if (d.state != 2) return;
    // Code -2 also draws a line to the symbol's position; it has to be added before text_anchor,
    // which writes out the pending polyline.
    if (*n == -2) {
        int32_t two = 2;
        Q89XX_PLOT(x, y, &two);
    }
    text_anchor(*x, *y, *h, *angle);
    if (d.state != 2) return;
    if (*n > 0) {
        // The shortest limit wins: n = 8 with a text of 5 characters writes 5, and more than 100
        // are cut.
        int m = std::min({int(*n), 100, std::max(text_len, 0)});
        text_entity(std::string(text, size_t(m)));
    } else if (*n < 0) {
        // With negative n the text holds a symbol number in digits, other characters being
        // skipped: " 12" gives 12. When n is 0 only the anchor moves.
        int32_t sym = 0;
        for (int k = 0; k < text_len; ++k)
            if (text[k] >= '0' && text[k] <= '9') sym = sym * 10 + (text[k] - '0');
        Q89XX_SYMBOL(x, y, h, &sym, angle, n);
    }
}

void Q89XX_TEXT2(const float* x, const float* y, const float* h, const float* value,
                 const float* angle, const int32_t* ndec) {
    if (d.state != 2) return;
    text_anchor(*x, *y, *h, *angle);
    if (d.state != 2) return;
    char field[20];
    int32_t len = NUMBER_TO_TEXT(field, value, ndec, 20);
    std::string s(field, size_t(std::max(len, 0)));
    if (s.empty()) return;
    // A leading zero is dropped, "0.50" becoming ".50", while a plain "0" is kept.
    if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    text_entity(s);
}

void Q89XX_LINE_PLOT(const float* x, const float* y, const int32_t* n, const int32_t* k,
                     const int32_t* j, const int32_t* l) {
    if (d.state != 2) return;
    Q89XX_LINE(x, y, n, k, j, l);
    // Writes whatever the curve left in the buffer, so later attribute changes start from its end.
    if (d.state == 2) entity();
}

void Q89XX_ENTITY(void) {
    if (d.state == 2) entity();
}

// Finishes the entities and returns to state 0, also after a failure. The unit stays open until
// Q89XX_Close or the next Q89XX_OPEN.
void Q89XX_END(void) {
    if (d.state == 2) {
        entity();
        // The state is checked again because writing the last polyline may have failed, and then
        // no end mark is attempted.
        if (d.state == 2) put(" *EOI");
        if (d.unit) units::Flush(d.unit);
    }
    d.state = 0;
}

} // extern "C"
