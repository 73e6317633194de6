#include "doc.h"

#include "oliformat.h"
#include "vemowin/core.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace grft {
namespace {

// Numbers beyond this size are refused: no field of the format needs them, and every count,
// flag word and coordinate read stays within the range of an int.
constexpr double kLargest = 2.0e9;

bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Is_Blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Is_Blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One number token at the start of s (after blanks): decimal, or hexadecimal with 0x.
bool Parse_Number(std::string_view& s, double& v) {
    while (!s.empty() && Is_Blank(s.front()))
        s.remove_prefix(1);
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    bool neg = false;
    const char* p = b;
    if (p < e && (*p == '-' || *p == '+')) neg = *p++ == '-';
    if (e - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        unsigned long long u = 0;
        auto r = std::from_chars(p + 2, e, u, 16);
        if (r.ec != std::errc() || (r.ptr < e && !Is_Blank(*r.ptr))) return false;
        v = neg ? -double(u) : double(u);
        if (std::fabs(v) > kLargest) return false;
        s.remove_prefix(r.ptr - b);
        return true;
    }
    if (p < e && *p == '+') ++p;
    double d = 0;
    auto r = std::from_chars(b[0] == '+' ? b + 1 : b, e, d);
    if (r.ec != std::errc() || (r.ptr < e && !Is_Blank(*r.ptr))) return false;
    if (!std::isfinite(d) || std::fabs(d) > kLargest) return false;
    v = d;
    s.remove_prefix(r.ptr - b);
    return true;
}

std::vector<double> Numbers_Of(std::string_view s, bool* ok = nullptr) {
    std::vector<double> out;
    double v;
    while (Parse_Number(s, v))
        out.push_back(v);
    if (ok) *ok = Trim(s).empty();
    return out;
}

// Removes the one blank that starts a body or title line.
std::string Body_Text(std::string_view line) {
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

bool Is_Keyword_Line(std::string_view line) {
    return !line.empty() && line.front() == '#';
}

bool Is_Keyword(std::string_view line, const char* kw) {
    size_t n = std::strlen(kw);
    if (line.substr(0, n) != kw) return false;
    return Trim(line.substr(n)).empty();
}

struct Broken {
    std::string what;
};

// Line cursor with a token position inside the current line, so that header fields can be read
// as one sequence of numbers across line ends.
class Cursor {
  public:
    explicit Cursor(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t nl = text.find('\n', start);
            if (nl == std::string_view::npos) nl = text.size();
            std::string_view l = text.substr(start, nl - start);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            lines_.push_back(l);
            start = nl + 1;
        }
    }
    bool At_End() const { return i_ >= lines_.size(); }
    int Line_No() const { return int(i_) + 1; }
    std::string_view Peek() const { return At_End() ? std::string_view() : lines_[i_]; }
    // The line k lines after the current one (empty beyond the end), for looking ahead.
    std::string_view Peek_At(size_t k) const {
        return i_ + k < lines_.size() ? lines_[i_ + k] : std::string_view();
    }
    // The next whole line; a partly read line is finished first.
    std::string_view Next_Line() {
        if (rest_active_) {
            rest_active_ = false;
            ++i_;
        }
        if (At_End()) throw Broken{"unexpected end of the file"};
        return lines_[i_++];
    }
    // Skips the rest of a partly read line.
    void Finish_Line() {
        if (rest_active_) {
            rest_active_ = false;
            ++i_;
        }
    }
    double Number(const char* what) {
        for (;;) {
            if (!rest_active_) {
                if (At_End()) throw Broken{std::string("end of the file instead of ") + what};
                if (Is_Keyword_Line(lines_[i_]))
                    throw Broken{std::string("keyword line instead of ") + what};
                rest_ = lines_[i_];
                rest_active_ = true;
            }
            double v;
            std::string_view save = rest_;
            if (Parse_Number(rest_, v)) return v;
            if (!Trim(save).empty())
                throw Broken{std::string("no number for ") + what + ": \"" +
                             std::string(Trim(save)) + "\""};
            rest_active_ = false;
            ++i_;
        }
    }
    int Int(const char* what) { return int(Number(what)); }

  private:
    std::vector<std::string_view> lines_;
    size_t i_ = 0;
    std::string_view rest_;
    bool rest_active_ = false;
};

void Read_Title_Groups(Cursor& c, std::vector<std::string> (&groups)[3]) {
    int n[3];
    for (int& k : n) {
        k = c.Int("a title count");
        if (k < 0 || k > 10000) throw Broken{"title count out of range"};
    }
    c.Finish_Line();
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < n[g]; ++k) {
            std::string_view l = c.Next_Line();
            if (Is_Keyword_Line(l)) throw Broken{"keyword line instead of a title line"};
            groups[g].push_back(Body_Text(l));
        }
}

// Body lines up to "#END_OF_TEXT" (consumed). Another keyword line ends the body too, with a
// problem reported, and is left for the next block.
void Read_Body(Cursor& c, Block& b, std::vector<std::string>& problems, const std::string& where) {
    c.Finish_Line();
    while (!c.At_End()) {
        std::string_view l = c.Peek();
        if (Is_Keyword(l, oli::kEndOfText)) {
            c.Next_Line();
            return;
        }
        if (Is_Keyword_Line(l)) {
            problems.push_back(where + ":" + std::to_string(c.Line_No()) +
                               ": block ends without #END_OF_TEXT");
            return;
        }
        b.lines.push_back(Body_Text(c.Next_Line()));
    }
    problems.push_back(where + ": file ends inside a text body");
}

void Read_Para_Header(Cursor& c, ParaFormat& f) {
    f = ParaFormat();
    f.flags = unsigned(long(c.Number("the paragraph flag word")));
    c.Finish_Line();
    if (f.flags & (oli::kParaHeader1 | oli::kParaHeader2)) {
        // Lines of the header callbacks are the caller's; the style line (one integer) ends them.
        for (;;) {
            std::string_view l = c.Peek();
            bool ok = false;
            auto nums = Numbers_Of(l, &ok);
            if (ok && nums.size() == 1) break;
            if (Is_Keyword_Line(l)) throw Broken{"keyword line in a paragraph header"};
            f.header_lines.push_back(std::string(c.Next_Line()));
        }
    }
    f.style = c.Int("the paragraph style");
    if (f.flags & oli::kParaSpace) {
        f.space_kind = c.Int("a unit kind");
        f.space_before = c.Number("the space before");
    }
    if (f.flags & oli::kParaIndents) {
        f.left_kind = c.Int("a unit kind");
        f.left_indent = c.Number("the left indent");
        f.right_kind = c.Int("a unit kind");
        f.right_indent = c.Number("the right indent");
    }
    if (f.flags & oli::kParaTabs) {
        unsigned word = unsigned(long(c.Number("the tab word")));
        if (word & oli::kTabsEqual) {
            f.equal_tabs = true;
            c.Int("a unit kind");
            f.tab_distance = c.Number("the tab distance");
        } else {
            int n = c.Int("the tab count");
            if (n < 0 || n > 10000) throw Broken{"tab count out of range"};
            for (int k = 0; k < n; ++k) {
                c.Int("a unit kind");
                f.tabs.push_back(c.Number("a tab stop"));
            }
        }
    }
    if (f.flags & oli::kParaFactor) f.factor = c.Number("the factor");
    if (f.flags & oli::kParaExtra) {
        f.extra_kind = c.Int("a unit kind");
        f.extra = c.Number("the extra value");
    }
    if (f.flags & oli::kParaInts) {
        f.int1 = c.Int("an integer");
        f.int2 = c.Int("an integer");
    }
    if (c.Int("the header end -1") != -1) throw Broken{"paragraph header does not end with -1"};
}

// Reads the records of a drawing up to its end line ("-1"; "0" too where end0 is set).
void Read_Records(Cursor& c, std::vector<Record>& records, bool end0) {
    c.Finish_Line();
    for (;;) {
        if (c.At_End()) throw Broken{"file ends inside a drawing"};
        std::string_view l = c.Peek();
        if (Is_Keyword_Line(l)) throw Broken{"drawing ends without its end line"};
        std::string_view t = Trim(l);
        c.Next_Line();
        if (t.empty()) continue;
        if (t == "-1" || (end0 && t == "0")) return;
        Record r;
        double num;
        std::string_view rest = t;
        if (!Parse_Number(rest, num)) throw Broken{"record without a number: " + std::string(t)};
        r.number = int(num);
        if (!Parse_Record_Line(rest, r)) throw Broken{"broken record: " + std::string(t)};
        // A polygon written as its count alone has its points on the lines that follow, one
        // or several points to a line.
        if (r.number == oli::kRecPolygon && r.nums.size() == 1 && r.nums[0] >= 1 &&
            r.nums[0] <= 100000) {
            const size_t wanted = 1 + 2 * size_t(r.nums[0]);
            while (r.nums.size() < wanted) {
                if (c.At_End() || Is_Keyword_Line(c.Peek()))
                    throw Broken{"polygon ends before its points"};
                bool ok = false;
                std::vector<double> p = Numbers_Of(c.Next_Line(), &ok);
                if (!ok || p.empty() || p.size() % 2 != 0 || r.nums.size() + p.size() > wanted)
                    throw Broken{"broken polygon point"};
                r.nums.insert(r.nums.end(), p.begin(), p.end());
            }
        }
        // Contour levels and palette of a printed view: their values on the lines that follow.
        if ((r.number == oli::kRecContourLevels && r.nums.size() == 1) ||
            (r.number == oli::kRecContourPalette && r.nums.size() == 2 && r.nums[0] == 3)) {
            const bool palette = r.number == oli::kRecContourPalette;
            const double n = r.nums.back();
            if (n < 0 || n > 100000) throw Broken{"level or colour count out of range"};
            const size_t wanted = r.nums.size() + size_t(n) * (palette ? 3 : 1);
            while (r.nums.size() < wanted) {
                if (c.At_End() || Is_Keyword_Line(c.Peek()))
                    throw Broken{"levels or colours end before their count"};
                bool ok = false;
                std::vector<double> p = Numbers_Of(c.Next_Line(), &ok);
                if (!ok || p.size() != (palette ? 3u : 1u)) throw Broken{"broken level or colour line"};
                r.nums.insert(r.nums.end(), p.begin(), p.end());
            }
        }
        if (r.number == oli::kRecPicture && !r.nums.empty() &&
            (int(r.nums[0]) & oli::kPicEmbedded)) {
            // Embedded bytes: "{", hexadecimal lines, "}".
            std::string hex;
            bool open = false, closed = false;
            while (!closed) {
                if (c.At_End()) throw Broken{"file ends inside embedded picture data"};
                std::string_view h = c.Next_Line();
                for (char ch : h) {
                    if (ch == '{' && !open)
                        open = true;
                    else if (ch == '}' && open)
                        closed = true;
                    else if (open && !closed && !Is_Blank(ch))
                        hex += ch;
                }
                if (!open) throw Broken{"picture record without its data"};
            }
            if (hex.size() % 2) throw Broken{"odd number of digits in picture data"};
            r.data.reserve(hex.size() / 2);
            for (size_t k = 0; k < hex.size(); k += 2) {
                unsigned v = 0;
                auto res = std::from_chars(hex.data() + k, hex.data() + k + 2, v, 16);
                if (res.ec != std::errc() || res.ptr != hex.data() + k + 2)
                    throw Broken{"bad digit in picture data"};
                r.data.push_back(uint8_t(v));
            }
            r.has_data = true;
        }
        records.push_back(std::move(r));
    }
}

void Skip_Optional_End(Cursor& c) {
    c.Finish_Line();
    while (!c.At_End() && Trim(c.Peek()).empty())
        c.Next_Line();
    if (!c.At_End() && Is_Keyword(c.Peek(), oli::kEndOfText)) c.Next_Line();
}

// Skips lines up to the next keyword line; an "#END_OF_TEXT" there is consumed.
void Skip_To_Keyword(Cursor& c) {
    c.Finish_Line();
    while (!c.At_End() && !Is_Keyword_Line(c.Peek()))
        c.Next_Line();
    if (!c.At_End() && Is_Keyword(c.Peek(), oli::kEndOfText)) c.Next_Line();
}

// Lines of whole numbers up to the line "0"; false at a keyword line or the end.
bool Next_Numbers(Cursor& c, std::vector<double>& v, const char* what) {
    if (c.At_End() || Is_Keyword_Line(c.Peek())) throw Broken{std::string(what) + " ends early"};
    bool ok = false;
    v = Numbers_Of(c.Next_Line(), &ok);
    if (!ok || v.empty()) throw Broken{std::string("broken ") + what};
    return !(v.size() == 1 && v[0] == 0);
}

// "#SHOWNET" cells: n and its n node indices per line, up to "0".
void Read_Net_Cells(Cursor& c, Block& b) {
    std::vector<double> v;
    while (Next_Numbers(c, v, "element line")) {
        int n = int(v[0]);
        if (n < 2 || n > 9 || int(v.size()) != n + 1) throw Broken{"broken element line"};
        std::vector<int> cell;
        for (int k = 1; k <= n; ++k) {
            if (v[size_t(k)] < 0) throw Broken{"negative node index"};
            cell.push_back(int(v[size_t(k)]));
        }
        b.net_cells.push_back(std::move(cell));
    }
}

// "#SHOWPOS": records (count, number, 1) of a run with count + 2 points and (count, number, 0)
// of a beam with count + 1 points (the last with the arc value), up to "0"; then the numbered
// points (number, x, y) up to "0".
void Read_Positions(Cursor& c, Block& b) {
    std::vector<double> v;
    while (Next_Numbers(c, v, "outline record")) {
        if (v.size() != 3 || v[0] < 1 || v[0] > 1e7) throw Broken{"broken outline record"};
        NetShape sh;
        sh.run = v[2] == 1;
        sh.label = int(v[1]);
        int n = int(v[0]) + (sh.run ? 2 : 1);
        for (int k = 0; k < n; ++k) {
            std::vector<double> p;
            if (!Next_Numbers(c, p, "outline point") || p.size() < 2)
                throw Broken{"broken outline point"};
            sh.xy.push_back(p[0]);
            sh.xy.push_back(p[1]);
            if (!sh.run && k == n - 1 && p.size() > 2) sh.arc = p[2];
        }
        b.net_shapes.push_back(std::move(sh));
    }
    while (Next_Numbers(c, v, "numbered point")) {
        if (v.size() != 3) throw Broken{"broken numbered point"};
        b.net_points.push_back({int(v[0]), {v[1], v[2]}});
    }
}

// One count-and-text group of an XY plot: a line of three counts, then that many text lines.
void Read_XY_Label_Group(Cursor& c, const std::vector<double>& counts,
                         std::vector<std::string>& labels) {
    int g = 0;
    for (double v : counts) {
        if (v < 0 || v > 1000) throw Broken{"XY plot label count out of range"};
        g += int(v);
    }
    for (int k = 0; k < g; ++k) {
        if (c.At_End()) throw Broken{"XY plot ends inside its labels"};
        std::string_view t = c.Next_Line();
        if (Is_Keyword_Line(t)) throw Broken{"keyword line instead of a label"};
        labels.push_back(Body_Text(t));
    }
}

// The numbers of the next line of an XY plot, which must be there and hold `count` of them
// (any count when 0).
std::vector<double> XY_Line(Cursor& c, size_t count, const char* what) {
    if (c.At_End() || Is_Keyword_Line(c.Peek())) throw Broken{std::string("XY plot ends before ") + what};
    bool ok = false;
    std::string_view l = c.Next_Line();
    std::vector<double> v = Numbers_Of(l, &ok);
    if (!ok || (count && v.size() != count))
        throw Broken{std::string("broken XY plot ") + what + ": " + std::string(Trim(l))};
    return v;
}

// The viewer's layout follows its segments with "flags count" and, per curve, a group of three
// heading counts and its lines and then the line "style n". The design writers put a four-number
// range line, another count group or the end line "0" after a curve's first count group, never a
// line of two numbers: that line tells the two apart.
bool Is_Viewer_XY_Layout(const Cursor& c) {
    bool ok = false;
    std::vector<double> first = Numbers_Of(c.Peek_At(0), &ok);
    if (!ok || first.size() != 2) return false;
    std::vector<double> counts = Numbers_Of(c.Peek_At(1), &ok);
    if (!ok || counts.size() != 3) return false;
    size_t skip = 0;
    for (double v : counts) {
        if (v < 0 || v > 1000 || v != std::floor(v)) return false;
        skip += size_t(v);
    }
    std::vector<double> style = Numbers_Of(c.Peek_At(2 + skip), &ok);
    return ok && style.size() == 2 && !Is_Keyword_Line(c.Peek_At(2 + skip));
}

// The viewer's curves: "flags count"; per curve its heading group, "style n" and "lo hi"; then
// per sub-curve its heading group, its flag word and one pair of ordinates per segment. Every
// sub-curve becomes one curve of the plot, with the range line "style n lo hi" of its curve and
// the index of that curve as its group.
void Read_Viewer_XY_Curves(Cursor& c, Block& b, int segments) {
    std::vector<double> head = XY_Line(c, 2, "curve count line");
    b.xy_flags = unsigned(long(head[0]));
    const double count = head[1];
    if (count < 0 || count > 10000) throw Broken{"XY plot curve count out of range"};
    for (int i = 0; i < int(count); ++i) {
        std::vector<std::string> heading;
        Read_XY_Label_Group(c, XY_Line(c, 3, "curve heading counts"), heading);
        std::vector<double> style = XY_Line(c, 2, "curve style line");
        std::vector<double> range = XY_Line(c, 2, "curve range line");
        if (style[1] < 0 || style[1] > 1000) throw Broken{"XY plot sub-curve count out of range"};
        for (int k = 0; k < int(style[1]); ++k) {
            XYCurve cv;
            cv.group = i;
            cv.setting = style;
            cv.range = {style[0], style[1], range[0], range[1]};
            if (k == 0) cv.labels = heading;
            Read_XY_Label_Group(c, XY_Line(c, 3, "sub-curve heading counts"), cv.labels);
            cv.flags = unsigned(long(XY_Line(c, 1, "sub-curve flag line")[0]));
            for (int s = 0; s < segments; ++s) {
                std::vector<double> v = XY_Line(c, 2, "value line");
                cv.values.push_back({v[0], v[1]});
            }
            b.curves.push_back(std::move(cv));
        }
    }
}

// XY plot after its titles: the size line, "n x_min x_max", n abscissa segments ("-1 a -1 b"),
// then the curves in the viewer's layout or in the design writers' one: setting, label groups
// and range lines up to a line "0", followed by n pairs of ordinates, up to where no further
// curve line follows.
void Read_XY_Plot(Cursor& c, Block& b) {
    Read_Title_Groups(c, b.titles);
    bool ok = false;
    b.xy_size = Numbers_Of(c.Next_Line(), &ok);
    if (!ok || b.xy_size.size() < 3) throw Broken{"broken XY plot size line"};
    std::vector<double> range = Numbers_Of(c.Next_Line(), &ok);
    if (!ok || range.size() != 3) throw Broken{"broken XY plot abscissa line"};
    int n = int(range[0]);
    if (n > 100000) throw Broken{"XY plot segment count out of range"};
    b.x_min = range[1];
    b.x_max = range[2];
    for (int k = 0; k < n; ++k) {
        std::vector<double> seg = Numbers_Of(c.Next_Line(), &ok);
        if (!ok || seg.size() != 4) throw Broken{"broken XY plot segment line"};
        b.segments.push_back({seg[1], seg[3]});
    }
    if (Is_Viewer_XY_Layout(c)) {
        b.viewer_layout = true;
        Read_Viewer_XY_Curves(c, b, std::max(n, 0));
        if (!c.At_End() && Is_Keyword(c.Peek(), oli::kEndOfText)) c.Next_Line();
        return;
    }
    for (;;) {
        while (!c.At_End() && Trim(c.Peek()).empty())
            c.Next_Line();
        if (c.At_End() || Is_Keyword_Line(c.Peek())) break;
        XYCurve cv;
        for (;;) {
            if (c.At_End() || Is_Keyword_Line(c.Peek()))
                throw Broken{"XY plot curve without values"};
            std::string_view l = c.Next_Line();
            std::vector<double> nums = Numbers_Of(l, &ok);
            if (!ok) throw Broken{"broken XY plot line: " + std::string(Trim(l))};
            if (nums.size() == 1 && nums[0] == 0) break;
            if (nums.size() == 3) {
                Read_XY_Label_Group(c, nums, cv.labels);
            } else if (nums.size() == 2 && cv.setting.empty()) {
                cv.setting = nums;
            } else if (nums.size() == 4) {
                cv.range = nums;
            } else {
                throw Broken{"unexpected XY plot line: " + std::string(Trim(l))};
            }
        }
        for (int k = 0; k < n; ++k) {
            std::vector<double> v = Numbers_Of(c.Next_Line(), &ok);
            if (!ok || v.size() != 2) throw Broken{"broken XY plot value line"};
            cv.values.push_back({v[0], v[1]});
        }
        cv.group = int(b.curves.size());
        b.curves.push_back(std::move(cv));
    }
    if (!c.At_End() && Is_Keyword(c.Peek(), oli::kEndOfText)) c.Next_Line();
}

struct Keyword {
    const char* name;
    BlockKind kind;
};

void Parse_Block(Cursor& c, std::string_view kw, Document& doc, const std::string& where,
                 int line) {
    Block b;
    b.line = line;
    auto push = [&](BlockKind k) {
        b.kind = k;
        doc.blocks.push_back(std::move(b));
    };
    if (Is_Keyword(kw, oli::kShowTable)) {
        Read_Title_Groups(c, b.titles);
        std::string_view tl = c.Next_Line();
        bool ok = false;
        b.table_fields = Numbers_Of(tl, &ok);
        // The viewer's table writer puts the head and unit row counts on a line of their own
        // and the rest of the table line on the next one.
        if (ok && b.table_fields.size() == 2 && !c.At_End() && !Is_Keyword_Line(c.Peek())) {
            bool more = false;
            std::vector<double> rest = Numbers_Of(c.Peek(), &more);
            if (more && rest.size() >= 2) {
                c.Next_Line();
                b.table_fields.insert(b.table_fields.end(), rest.begin(), rest.end());
            }
        }
        if (!ok || b.table_fields.size() < 4) throw Broken{"broken table line"};
        b.head_rows = int(b.table_fields[0]);
        b.unit_rows = int(b.table_fields[1]);
        if (b.table_fields[2] == 0 && b.table_fields[3] == 0) {
            b.title_only = true;
            push(BlockKind::Table);
            return;
        }
        int n = b.table_fields.size() > 4 ? int(b.table_fields[4]) : 0;
        if (n < 0 || n > 10000) throw Broken{"column-stop count out of range"};
        for (int k = 0; k < n; ++k)
            b.stops.push_back(c.Number("a column stop"));
        Read_Body(c, b, doc.problems, where);
        push(BlockKind::Table);
        return;
    }
    if (Is_Keyword(kw, oli::kShowPara)) {
        Block proto = b;
        for (;;) {
            Block p = proto;
            Read_Para_Header(c, p.para);
            Read_Body(c, p, doc.problems, where);
            if (c.At_End() || Is_Keyword_Line(c.Peek())) {
                // Body ended early (reported); no trailer to read.
                p.kind = BlockKind::Para;
                doc.blocks.push_back(std::move(p));
                return;
            }
            p.trailer = unsigned(long(c.Number("the paragraph trailer")));
            if (p.trailer & oli::kTrailerSpace) {
                c.Int("a unit kind");
                p.space_after = c.Number("the space after");
            }
            p.kind = BlockKind::Para;
            const unsigned trailer = p.trailer;
            doc.blocks.push_back(std::move(p));
            if (!(trailer & oli::kTrailerNext)) {
                if (c.Int("the paragraph end -1") != -1)
                    throw Broken{"paragraph chain does not end with -1"};
                c.Finish_Line();
                return;
            }
        }
    }
    if (Is_Keyword(kw, oli::kShowText)) {
        Read_Body(c, b, doc.problems, where);
        push(BlockKind::Text);
        return;
    }
    if (Is_Keyword(kw, oli::kShowGrafic)) {
        Read_Title_Groups(c, b.titles);
        Read_Title_Groups(c, b.captions);
        int k = c.Int("the drawing kind");
        if (k == oli::kGraficFlagWord) {
            b.grafic_flags = int(long(c.Number("the drawing flags")));
            k = c.Int("the drawing kind");
        }
        b.grafic_kind = k;
        if (b.grafic_flags & oli::kGraficSecondRect)
            for (double& v : b.second_rect)
                v = c.Number("the second rectangle");
        for (double& v : b.window)
            v = c.Number("the drawing window");
        if (k == 3 || k == -3) b.extra = c.Number("the extra value");
        // the mesh generator's graphic device writes the page area in the kind's place and ends
        // its records with "0"; so does the input module's picture of the program system, a
        // drawing of kind -1
        Read_Records(c, b.records, k == 1 || k == 3 || k > 3 || k == oli::kGraficDrawing);
        Skip_Optional_End(c);
        push(BlockKind::Grafic);
        return;
    }
    if (Is_Keyword(kw, oli::kStripeGrafic)) {
        Read_Title_Groups(c, b.titles);
        Read_Title_Groups(c, b.captions);
        b.grafic_kind = c.Int("the drawing kind");
        c.Finish_Line();
        for (;;) {
            while (!c.At_End() && Trim(c.Peek()).empty())
                c.Next_Line();
            if (c.At_End() || Is_Keyword_Line(c.Peek())) break;
            std::string_view h = Trim(c.Next_Line());
            if (h == "-1") break;
            Stripe s;
            s.head = Numbers_Of(h);
            Read_Records(c, s.records, true);
            b.stripes.push_back(std::move(s));
        }
        Skip_Optional_End(c);
        push(BlockKind::Stripes);
        return;
    }
    if (Is_Keyword(kw, oli::kShowXYPlot)) {
        Read_XY_Plot(c, b);
        push(BlockKind::XYPlot);
        return;
    }
    if (Is_Keyword(kw, oli::kShowNet) || Is_Keyword(kw, oli::kShowPos)) {
        b.mode = Is_Keyword(kw, oli::kShowNet) ? kNetMesh : kNetPositions;
        Read_Title_Groups(c, b.titles);
        Read_Title_Groups(c, b.captions);
        c.Number("the picture code");
        for (double& v : b.net_window)
            v = c.Number("the picture window");
        c.Finish_Line();
        if (b.mode == kNetMesh)
            Read_Net_Cells(c, b);
        else
            Read_Positions(c, b);
        Skip_To_Keyword(c);
        push(BlockKind::Net);
        return;
    }
    if (Is_Keyword(kw, oli::kLoadNodes)) {
        b.mode = kNetNodes;
        b.value = c.Int("the node count");
        c.Finish_Line();
        if (b.value < 0 || b.value > 50000000) throw Broken{"node count out of range"};
        b.net_nodes.reserve(size_t(b.value) * 2);
        for (long k = 0; k < b.value; ++k) {
            if (c.At_End() || Is_Keyword_Line(c.Peek())) throw Broken{"node list ends early"};
            std::string_view line = c.Next_Line();
            bool ok = false;
            std::vector<double> v = Numbers_Of(line, &ok);
            if (!ok || v.size() < 2) {
                // the node lines are fields of twelve columns: a negative number in the exponent
                // form fills its field and touches the one before it
                v.clear();
                for (size_t a = 0; a + 1 < line.size() && v.size() < 2; a += 12) {
                    bool fok = false;
                    std::vector<double> f = Numbers_Of(line.substr(a, 12), &fok);
                    if (!fok || f.size() != 1) break;
                    v.push_back(f[0]);
                }
            }
            if (v.size() < 2) throw Broken{"broken node line"};
            b.net_nodes.push_back(v[0]);
            b.net_nodes.push_back(v[1]);
        }
        Skip_To_Keyword(c);
        push(BlockKind::Net);
        return;
    }
    if (Is_Keyword(kw, oli::kSetFlags)) {
        b.value = long(c.Number("the flag word"));
        c.Finish_Line();
        push(BlockKind::SetFlags);
        return;
    }
    if (Is_Keyword(kw, oli::kSetYPos)) {
        b.mode = c.Int("the mode word");
        b.a = c.Number("the distance");
        c.Finish_Line();
        push(BlockKind::SetYPos);
        return;
    }
    if (Is_Keyword(kw, oli::kSetMargins)) {
        b.mode = c.Int("the mode word");
        b.a = c.Number("the left margin");
        b.b = c.Number("the right margin");
        c.Finish_Line();
        push(BlockKind::SetMargins);
        return;
    }
    struct TextKw {
        const char* name;
        BlockKind kind;
    };
    static const TextKw text_blocks[] = {{oli::kContents, BlockKind::Contents},
                                         {oli::kInclude, BlockKind::Include},
                                         {oli::kLibMask, BlockKind::LibMask}};
    for (const TextKw& t : text_blocks)
        if (Is_Keyword(kw, t.name)) {
            c.Finish_Line();
            if (c.At_End() || Is_Keyword_Line(c.Peek())) throw Broken{"block without its line"};
            b.text = Body_Text(c.Next_Line());
            if (t.kind == BlockKind::Include) b.text = std::string(Trim(b.text));
            push(t.kind);
            return;
        }
    struct NumKw {
        const char* name;
        BlockKind kind;
    };
    static const NumKw num_blocks[] = {{oli::kStorePageNr, BlockKind::StorePageNr},
                                       {oli::kStoreYPos, BlockKind::StoreYPos},
                                       {oli::kRestoreYPos, BlockKind::RestoreYPos},
                                       {oli::kSetConversion, BlockKind::Conversion}};
    for (const NumKw& t : num_blocks)
        if (Is_Keyword(kw, t.name)) {
            b.value = c.Int("a number");
            c.Finish_Line();
            push(t.kind);
            return;
        }
    if (Is_Keyword(kw, oli::kReserveSpace)) {
        b.a = c.Number("the height");
        c.Finish_Line();
        push(BlockKind::ReserveSpace);
        return;
    }
    if (Is_Keyword(kw, oli::kSetBookmark)) {
        b.mode = c.Int("the bookmark kind");
        c.Finish_Line();
        if (!c.At_End() && !Is_Keyword_Line(c.Peek())) b.text = Body_Text(c.Next_Line());
        push(BlockKind::Bookmark);
        return;
    }
    if (Is_Keyword(kw, oli::kSetPageHeader)) {
        c.Finish_Line();
        if (!c.At_End() && !Is_Keyword_Line(c.Peek())) b.text = Body_Text(c.Next_Line());
        push(BlockKind::PageHeader);
        return;
    }
    if (Is_Keyword(kw, oli::kSetBookmarkInt)) {
        b.mode = c.Int("the bookmark code");
        b.value = c.Int("the bookmark value");
        c.Finish_Line();
        push(BlockKind::BookmarkInt);
        return;
    }
    if (Is_Keyword(kw, oli::kResetMaxMargin)) {
        push(BlockKind::ResetMaxMargin);
        return;
    }
    if (Is_Keyword(kw, oli::kNewPage)) {
        push(BlockKind::NewPage);
        return;
    }
    if (Is_Keyword(kw, oli::kPushMargins)) {
        push(BlockKind::PushMargins);
        return;
    }
    if (Is_Keyword(kw, oli::kPopMargins)) {
        push(BlockKind::PopMargins);
        return;
    }
    throw Broken{"unknown block " + std::string(Trim(kw))};
}

} // namespace

bool Parse_Record_Line(std::string_view line, Record& rec) {
    rec.nums.clear();
    rec.has_text = false;
    rec.text.clear();
    size_t open = line.find(oli::kTextOpen);
    std::string_view head = open == std::string_view::npos ? line : line.substr(0, open);
    double v;
    while (Parse_Number(head, v))
        rec.nums.push_back(v);
    std::string_view tail = Trim(head);
    if (open == std::string_view::npos) {
        // Record 38 writes its dash values as one blank-separated field; other words are kept
        // as text (symbol names such as Okay_Box).
        if (!tail.empty()) {
            rec.has_text = true;
            rec.text = std::string(tail);
        }
        return true;
    }
    if (!tail.empty()) return false;
    std::string_view t = line.substr(open + 1);
    size_t close = t.find(oli::kTextClose);
    rec.has_text = true;
    rec.text = std::string(close == std::string_view::npos ? t : t.substr(0, close));
    return close != std::string_view::npos;
}

bool Parse_Oli(std::string_view text, Document& doc, std::string_view name) {
    size_t before = doc.problems.size();
    std::string where(name);
    Cursor c(text);
    // The design module's detail lists close a combination table twice, once in the table file
    // merged into the list and once in the list itself: an "#END_OF_TEXT" right after a block
    // that ended ends nothing and is taken without a remark; elsewhere it is one.
    bool block_ended = false;
    while (!c.At_End()) {
        std::string_view l = c.Peek();
        int line = c.Line_No();
        c.Next_Line();
        if (Trim(l).empty()) continue;
        if (!Is_Keyword_Line(l)) {
            doc.problems.push_back(where + ":" + std::to_string(line) +
                                   ": text outside a block: \"" + std::string(Trim(l)) + "\"");
            block_ended = false;
            continue;
        }
        if (Is_Keyword(l, oli::kEndOfText)) {
            if (!block_ended)
                doc.problems.push_back(where + ":" + std::to_string(line) +
                                       ": #END_OF_TEXT outside a block");
            block_ended = false;
            continue;
        }
        try {
            Parse_Block(c, l, doc, where, line);
            block_ended = true;
        } catch (const Broken& e) {
            doc.problems.push_back(where + ":" + std::to_string(line) + ": " + e.what);
            Skip_To_Keyword(c);
            block_ended = false;
        }
    }
    return doc.problems.size() == before;
}

namespace {

bool Read_File(const std::string& path, std::string& out) {
    FILE* f = plat::Fopen(path, "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::string Replace_All(std::string s, std::string_view from, std::string_view to) {
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
    return s;
}

std::string Resolve_Include(const std::string& name, const std::string& including) {
    std::string n = name;
    const char* exec = QRNGetEnv("EXEC");
    n = Replace_All(n, "%EXEC%", exec ? exec : ".");
    n = Replace_All(n, "%FONT%", exec ? exec : ".");
    std::string mapped = plat::Map_Path(n);
    if (mapped.find('/') == std::string::npos) {
        size_t slash = including.find_last_of('/');
        if (slash != std::string::npos) mapped = including.substr(0, slash + 1) + mapped;
    }
    return mapped;
}

bool Parse_File_Into(const std::string& path, Document& doc, int depth) {
    std::string text;
    if (!Read_File(path, text)) {
        doc.problems.push_back(path + ": cannot be read");
        return false;
    }
    Document part;
    bool ok = Parse_Oli(text, part, path);
    for (auto& p : part.problems)
        doc.problems.push_back(std::move(p));
    for (auto& b : part.blocks) {
        if (b.kind != BlockKind::Include) {
            doc.blocks.push_back(std::move(b));
            continue;
        }
        std::string inc = Resolve_Include(b.text, plat::Map_Path(path));
        if (depth >= 16) {
            doc.problems.push_back(path + ":" + std::to_string(b.line) +
                                   ": includes nested too deep: " + b.text);
            ok = false;
            continue;
        }
        std::string found = plat::Find_Existing(inc);
        if (found.empty()) {
            doc.problems.push_back(path + ":" + std::to_string(b.line) +
                                   ": included file not found: " + b.text);
            ok = false;
            continue;
        }
        ok = Parse_File_Into(found, doc, depth + 1) && ok;
    }
    return ok;
}

} // namespace

bool Parse_Oli_File(const std::string& path, Document& doc) {
    return Parse_File_Into(path, doc, 0);
}

bool XY_Shown_Range(const Block& b, size_t first, size_t end, double* lo, double* hi) {
    *lo = *hi = 0;
    for (size_t k = first; k < end && k < b.curves.size(); ++k)
        for (const auto& v : b.curves[k].values) {
            *lo = std::min({*lo, v.first, v.second});
            *hi = std::max({*hi, v.first, v.second});
        }
    if (std::max(std::fabs(*lo), std::fabs(*hi)) < 5e-4) {
        *lo = -1, *hi = 1;
        return true;
    }
    if (!(*hi > *lo)) *lo -= 1, *hi += 1;
    return false;
}

std::string XY_Axis_Number(double v, double span) {
    if (std::fabs(v) < 1e-6 * std::fabs(span)) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v + 0.0);
    return buf;
}

} // namespace grft
