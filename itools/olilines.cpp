/*
 * Writes lines, tabulated rows and collected lists either through the paragraph writer (style,
 * tabs, Write_Oli_Text, Oli_Writer_End) or as literal "#SHOWTABLE" and "#SHOWGRAFIC" blocks. Note
 * and title lines choose between the two forms by output version, while tabulated rows go through
 * the paragraph writer. Rows need the order set-up, cells, end, because g_rows carries the column
 * count and the next column from call to call. Abbreviations, literature and messages are first
 * collected in capped lists and come out when their list function is called. A message slot must
 * be opened before it accepts entries, and writing it closes it again.
 */
#include "olilines.h"

#include "numtools.h"
#include "olipage.h"
#include "olitext.h"
#include "olitrace.h"
#include "plotstate.h"
#include "vemogrft/writer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

// max counts characters without the terminator, hence the extra byte; longer text is cut by
// vsnprintf. A null format gives an empty string. The caller keeps va_start and va_end around the
// call, since ap is used up here.
std::string Vformat(const char* format, va_list ap, size_t max) {
    std::vector<char> buf(max + 1);
    std::vsnprintf(buf.data(), buf.size(), format ? format : "", ap);
    return buf.data();
}

// Adds a line end where there is none, so a caller's own "\n" is not doubled. An empty text
// becomes a lone line end, which still produces a line.
std::string With_Line_End(std::string s) {
    if (s.empty() || s.back() != '\n') s.push_back('\n');
    return s;
}

// Version 334 itself still gets the table blocks; the paragraph forms begin at 335. Oli_Text_Line
// and Heading_Line in olipage.cpp test the same bound, so they have to change together.
bool Newer(void) { return Get_Oli_Version() > 334; }

// The text is passed through "%s", so a percent sign in a finished message is not read as a
// format. The table form ends with a step back of 0.85 cm, which brings the next output closer to
// the block.
void Note_Line(FILE* stream, const std::string& text) {
    if (Newer()) {
        Oli_Para_Set_Style(3);
        Write_Oli_Text(stream, "%s", With_Line_End(text).c_str());
        Oli_Writer_End(stream);
        return;
    }
    if (!stream) return;
    Fprintf_If(stream, "#SHOWTABLE\n 0 0 1\n %s", With_Line_End(text).c_str());
    Fprintf_If(stream, " 0 0 0 0\n");
    Oli_Move_Y(stream, -0.85);
}

// Tabulated rows.
struct Tab_Rows {
    int cells = 0;
    // Column that the next cell goes to, from 0 to cells - 1; -1 until the first set-up.
    int current = -1;
    // Set by Setup_Tabs when the first stop is at the margin; the first cell is then written
    // without a tab code.
    int first_at_margin = 0;
    // Cells are dropped while this is 0, that is before a set-up and after Oli_Tab_Rows_End.
    int active = 0;
    int restart = 0;
    // Paragraph style of the rows; the one field that Oli_Tab_Rows_End carries over.
    int style = 7;
    // Own copy of the stops, needed again when Oli_Tab_Check_Row restores them after its mark.
    std::vector<double> positions;
};
Tab_Rows g_rows;

// Hands style and stops to the paragraph writer. positions must hold at least one value because
// p[0] is read at once; Oli_Tab_Row_Setup guarantees that by refusing n < 1.
void Setup_Tabs(void) {
    Oli_Para_Set_Style(g_rows.style);
    const std::vector<double>& p = g_rows.positions;
    // A first stop that rounds to 0.00 counts as the margin. With {0, 3.5} just the stop 3.5 is
    // set and the first cell starts without a tab; with {1, 3.5} both stops are set and each cell
    // gets a tab.
    if (Round_Decimals(p[0], 2) != 0) {
        g_rows.first_at_margin = 0;
        Oli_Para_Set_Tabs(2, nullptr, p.data(), static_cast<int>(p.size()));
    } else {
        g_rows.first_at_margin = 1;
        if (p.size() > 1)
            Oli_Para_Set_Tabs(2, nullptr, p.data() + 1, static_cast<int>(p.size()) - 1);
        else
            Oli_Para_Clear_Tabs();
    }
}

// Writes one cell and moves on to the next column. Callers pass no row ends: the last cell of a
// row gets the line end, and the column then wraps to 0, so with three cells the sequence is 0, 1,
// 2, 0.
void Tab_Cell(FILE* stream, const std::string& text_in) {
    if (!g_rows.active) return;
    // The cut comes before the line end is added, so even an overlong last cell still closes its
    // row.
    std::string text = text_in.substr(0, 255);
    if (g_rows.current == g_rows.cells - 1) text.push_back('\n');
    if (g_rows.current == 0 && g_rows.first_at_margin)
        Write_Oli_Text(stream, "%s", text.c_str());
    else
        Write_Oli_Text(stream, "\xCEt%s", text.c_str());
    if (++g_rows.current >= g_rows.cells) g_rows.current = 0;
}

// The format must take exactly one double; null falls back to "%g". Results are cut at 127
// characters.
std::string Format_One(const char* format, double v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format ? format : "%g", v);
    return buf;
}

// Abbreviations and literature.
// Width of one character of the list font in cm, for boxes and stops measured in characters.
constexpr double k_char_cm = 0.18;

struct Abbreviation {
    // Add_Abbrev_Entry limits key to 25 and text to 200 bytes; entry is both joined with markup,
    // as Oli_Abbreviation_List prints it.
    std::string key, text, entry;
};
std::vector<Abbreviation> g_abbrev;
// List length remembered by Abbreviation_Mark, to which Abbreviation_Reset_To_Mark cuts back.
int g_abbrev_mark = 0;
std::vector<std::string> g_literature;
// Put directly before the file name in Oli_Picture without a separator, so the folder text has to
// bring its own.
std::string g_picture_folder;

// Message slots.
struct Message_Slot {
    // Add_Message accepts entries while this is 1. Write_Message_Slot clears it but leaves the
    // entries readable.
    int active = 0;
    // 1 prints one entry per line; 2 and 3 are the number of tab columns the entries are spread
    // over, row by row.
    int layout = 1;
    std::vector<std::string> entries;
    // Number of blank entries among entries. Add_Message and Message_Slot_Drop keep it in step,
    // because Message_Box gives blanks a height of their own.
    int blanks = 0;
    double widest = 0;
};
Message_Slot g_slots[11];
// One set of stops serves all slots, so a slot with columns should be written before another one
// with columns is opened.
double g_slot_tabs[3] = {0, 0, 0};

// The bounds belong to the size of g_slots; change both together.
bool Slot_Ok(int slot) { return slot >= 0 && slot <= 10; }

// An empty text counts as blank, so an entry that is not blank has a first character and
// Write_Message_Slot may read e[0]. Only the first 99 characters are looked at.
bool Is_Blank_Entry(const std::string& s) {
    size_t n = s.size() < 99 ? s.size() : 99;
    for (size_t i = 0; i < n; ++i)
        if (s[i] != ' ') return false;
    return true;
}

// Reopening a slot discards its former entries, blank count and width; an invalid slot number is
// ignored.
void Open_Slot(int slot, int layout) {
    if (!Slot_Ok(slot)) return;
    Message_Slot& s = g_slots[slot];
    s = Message_Slot();
    s.active = 1;
    s.layout = layout;
}

// Returns the new entry's number counted from 1, or 0 when the key is already listed or 75 entries
// are reached. A repeated key keeps its first explanation. Keys are compared after the cut to 25
// bytes, so two long keys that differ only later count as the same.
int Add_Abbrev_Entry(const std::string& key, const std::string& text) {
    for (const Abbreviation& a : g_abbrev)
        if (a.key == key.substr(0, 25)) return 0;
    if (g_abbrev.size() >= 75) return 0;
    Abbreviation a;
    a.key = key.substr(0, 25);
    a.text = text.substr(0, 200);
    // At most 25 + 5 + 200 + 2 = 232 bytes come together here, so the limit of 235 does not cut
    // off the closing markup code.
    a.entry = (a.key + "\xCEr - " + a.text + "\xCEr").substr(0, 235);
    g_abbrev.push_back(a);
    return static_cast<int>(g_abbrev.size());
}

double Message_Box(FILE* stream, int slot, double width, bool note_form);

} // namespace

// No tab code is added to the text: to start at the stop, the caller's text must contain "\xCEt"
// itself. Style and stops of the paragraph are replaced, so tabulated rows should be ended before
// or set up again afterwards.
void Oli_Tab_Text(FILE* stream, double position, const char* text) {
    Oli_Para_Set_Style(Oli_Get_Text_Style());
    Oli_Para_Set_Tabs(2, nullptr, &position, 1);
    Write_Oli_Text(stream, "%s", With_Line_End(text ? text : "").c_str());
    Oli_Para_Clear_Tabs();
    Oli_Writer_End(stream);
}

void Oli_Tab_Textf(FILE* stream, double position, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 255);
    va_end(ap);
    Oli_Tab_Text(stream, position, t.c_str());
}

// Writes the text and, unless without_mark is set, "!!" to the right of it. The 0.76 cm reserved
// are two lines of 0.38 cm, which leaves room for both writes.
void Oli_Text_With_Mark(FILE* stream, const char* text, int without_mark) {
    OLI_reserveSpaceCM(stream, 0.76f);
    Oli_Text_Line(stream, "%s", text ? text : "");
    if (without_mark) return;
    // Back up by one line height, so that the mark lands beside the text and not below it.
    Oli_Move_Y(stream, -0.38);
    double left = Oli_Get_Left_Margin();
    // Moving the left margin to the page width puts the mark outside the text area; the saved
    // margin has to be set again afterwards or later output would start there too.
    Oli_Set_Left_Margin(stream, Oli_Get_Page_Width());
    // The literal is split because b is a hex digit: written in one piece, "\xCEb" would be read
    // as a single escape.
    Oli_Text_Line(stream, "\xCE" "b!!");
    Oli_Set_Left_Margin(stream, left);
}

void Oli_Note_Line(FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 999);
    va_end(ap);
    Note_Line(stream, t);
}

// Takes the same path as Oli_Note_Line; neither function has a condition that holds the line back.
void Oli_Note_Line_Always(FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 999);
    va_end(ap);
    Note_Line(stream, t);
}

void Oli_Title_Line(FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 999);
    va_end(ap);
    if (Newer()) {
        Oli_Para_Set_Style(5);
        Write_Oli_Text(stream, "%s", With_Line_End(t).c_str());
        Oli_Writer_End(stream);
        return;
    }
    if (!stream) return;
    Fprintf_If(stream, "#SHOWTABLE\n 1 0 0\n %s", With_Line_End(t).c_str());
    Fprintf_If(stream, " 0 0 0 0\n");
    Oli_Move_Y(stream, -0.9);
}

namespace {
// 1 when the comparison named by op holds for the difference rounded to the decimals.
bool Holds(double a, const char* op, double b, int decimals) {
    // The difference is rounded, not the two operands. With 1.004 against 1.00 and two decimals d
    // is 0, so "<=" and ">=" hold while "<" and ">" fail.
    double d = Round_Decimals(a - b, decimals);
    // Without an operator there is nothing to fail, so the condition counts as met; an operator
    // not listed below ends the same way.
    if (!op) return true;
    if (!std::strcmp(op, "<=") || !std::strcmp(op, "=<")) return d <= 0;
    if (!std::strcmp(op, ">=") || !std::strcmp(op, "=>")) return d >= 0;
    if (!std::strcmp(op, "<")) return d < 0;
    if (!std::strcmp(op, ">")) return d > 0;
    return true;
}
} // namespace

// Prints both values with the relation that really exists between them, not with op. op only
// decides whether "name = b" is appended: 1.25 "<=" 1.00 with two decimals gives "1.25 > 1.00"
// followed by the name and 1.00. The buffer comes without a length, so the caller must make it
// large enough for both numbers and the name.
char* Format_Comparison_Check(const char* name, double a, const char* op, double b, int decimals,
                              char* buffer) {
    if (!buffer) return buffer;
    double d = Round_Decimals(a - b, decimals);
    char rel = d == 0 ? '=' : (d > 0 ? '>' : '<');
    int n = std::sprintf(buffer, "%.*f %c %.*f", decimals, a, rel, decimals, b);
    if (name && !Holds(a, op, b, decimals))
        std::sprintf(buffer + n, "  \x88  %s = %.*f", name, decimals, b);
    return buffer;
}

// Returns 1 when the condition holds and 0 otherwise. A failed check is set in bold with
// failed_text behind it; the name is passed on as null, so no replacement value is appended to the
// comparison.
int Oli_Check_Line(FILE* stream, const char* label, double a, const char* op, double b,
                   int decimals, const char* middle, const char* met_text, const char* failed_text) {
    bool ok = Holds(a, op, b, decimals);
    char comparison[128];
    Format_Comparison_Check(nullptr, a, op, b, decimals, comparison);
    const char* bold = ok ? "" : "\xCE" "b";
    const char* verdict = ok ? met_text : failed_text;
    // Oli_Text_Line later cuts the line at 255 characters, markup codes included, so long labels
    // push the verdict out.
    char line[1024];
    std::snprintf(line, sizeof line, "%s %s%s\xCEr %s %s%s", label ? label : "", bold, comparison,
                  middle ? middle : "", bold, verdict ? verdict : "");
    // Passing no failed_text also suppresses the "!!" mark, although the comparison is still bold.
    Oli_Text_With_Mark(stream, line, ok || !failed_text);
    return ok ? 1 : 0;
}

void Oli_Tab_Row_Setup(int n, const double* positions) {
    if (n < 1 || !positions) return;
    // A set-up while a row is open continues after it: the writer ends the open line and opens
    // the paragraph with the new stops at the next cell.
    g_rows.restart = g_rows.active;
    // The stops are copied, so callers may pass a local array, as Oli_Tab_Row_Setup2 does.
    g_rows.positions.assign(positions, positions + n);
    g_rows.cells = n;
    // The next cell is taken as the first column, whatever column the previous rows had reached.
    g_rows.current = 0;
    g_rows.active = 1;
    Setup_Tabs();
}
void Oli_Tab_Row_Setup2(double x1, double x2) {
    const double p[2] = {x1, x2};
    Oli_Tab_Row_Setup(2, p);
}
void Oli_Tab_Row_Setup3(double x1, double x2, double x3) {
    const double p[3] = {x1, x2, x3};
    Oli_Tab_Row_Setup(3, p);
}

void Oli_Tab_Cell(FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 255);
    va_end(ap);
    Tab_Cell(stream, t);
}

// Only the third text is formatted. The three texts are three successive cells and fill a line
// exactly in a three-column set-up; with two columns the third would start the next row.
void Oli_Tab_Cells3(FILE* stream, const char* text1, const char* text2, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 255);
    va_end(ap);
    Tab_Cell(stream, text1 ? text1 : "");
    Tab_Cell(stream, text2 ? text2 : "");
    Tab_Cell(stream, t);
}

// sign is a character code, such as the '<', '=' or '>' that Compare_Rounded returns; it is
// printed as given and not checked against a and b.
void Oli_Tab_Compare_Row(FILE* stream, const char* text1, const char* text2, const char* format_a,
                         double a, int sign, const char* format_b, double b) {
    std::string third = Format_One(format_a, a) + " " + static_cast<char>(sign) + " " +
                        Format_One(format_b, b);
    Tab_Cell(stream, text1 ? text1 : "");
    Tab_Cell(stream, text2 ? text2 : "");
    Tab_Cell(stream, third);
}

// Returns the left indent found on entry, whether the check is met or not. The caller decides met.
// A failed row is written in bold with the note and the "!!" mark, and expects a three-column
// set-up so that its third cell ends the line.
double Oli_Tab_Check_Row(FILE* stream, const char* text1, const char* text2, const char* format_a,
                         double a, int sign, const char* format_b, double b, int met,
                         const char* note) {
    double indent = Oli_Para_Get_Left_Indent();
    if (met) {
        Oli_Tab_Compare_Row(stream, text1, text2, format_a, a, sign, format_b, b);
        return indent;
    }
    // "\xCEr" switches the markup off again, so bold is switched on anew for each value, the sign
    // and the note.
    std::string third = "\xCE" "b" + Format_One(format_a, a) + "\xCEr \xCE" "b" +
                        static_cast<char>(sign) + "\xCEr \xCE" "b" + Format_One(format_b, b) +
                        "\xCEr\xCE" "b  " + (note ? note : "");
    Tab_Cell(stream, text1 ? text1 : "");
    Tab_Cell(stream, text2 ? text2 : "");
    Tab_Cell(stream, third);
    // The mark stands right of the text width, on the line just written.
    Oli_Writer_End(stream);
    Oli_Move_Y(stream, -0.38);
    Oli_Para_Set_Style(g_rows.style);
    Oli_Para_Set_Left_Indent(Oli_Get_Page_Width());
    Write_Oli_Text(stream, "\xCE" "b!!\n");
    Oli_Writer_End(stream);
    Oli_Para_Set_Left_Indent(indent);
    // The mark used the same paragraph settings with a different indent, so style and stops are
    // set again for the rows that follow.
    if (g_rows.active) Setup_Tabs();
    return indent;
}

// Ends the writer first, then resets the row state except the style. Cells written after this are
// dropped until the next set-up.
void Oli_Tab_Rows_End(FILE* stream) {
    Oli_Writer_End(stream);
    int style = g_rows.style;
    g_rows = Tab_Rows();
    g_rows.style = style;
}

void Oli_Set_Tab_Style(int n) { g_rows.style = n; }
int Oli_Get_Tab_Style(void) { return g_rows.style; }
void Oli_Space_Lines(int n) { Oli_Para_Add_Space(n * 0.38); }

void Oli_Set_Picture_Folder(const char* text) { g_picture_folder = std::string(text ? text : "").substr(0, 100); }

void Oli_Picture(FILE* stream, double width, double height, const char* name) {
    if (!stream) return;
    Fprintf_If(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", width, height);
    // "%%FONT%%" prints as the literal %FONT%, so the stream receives that word, a backslash, the
    // folder and the name joined together.
    Fprintf_If(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n-1\n", height, g_picture_folder.c_str(),
               name ? name : "");
    Oli_Move_Y(stream, -0.3);
}

// Unlike Oli_Picture, file stands directly below %FONT%, without the picture folder.
void Oli_Framed_Picture(FILE* stream, double width, double height, const char* file) {
    if (!stream) return;
    const double w = width, h = height;
    Fprintf_If(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", w, h);
    Fprintf_If(stream, " 27 0 %.1lf %%FONT%%\\%s\n", h, file ? file : "");
    // The four lines run round the corners (0,0), (0,h), (w,h), (w,0) and back to (0,0).
    Fprintf_If(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    Fprintf_If(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    Fprintf_If(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    Fprintf_If(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Fprintf_If(stream, "-1\n");
    Oli_Move_Y(stream, -0.3);
}

int Add_Abbreviation(const char* key, const char* text, ...) {
    va_list ap;
    va_start(ap, text);
    std::string t = Vformat(text, ap, 235);
    va_end(ap);
    return Add_Abbrev_Entry(key ? key : "", t);
}

int Add_Abbreviation_Num(const char* key_format, const char* text, int n) {
    char key[64];
    std::snprintf(key, sizeof key, key_format ? key_format : "", n);
    return Add_Abbrev_Entry(key, text ? text : "");
}

// The reference is entered in the literature list first and its number is printed into
// text_format, which therefore takes one int. This happens even when the key turns out to be
// listed already. The number matches the "[1]" style numbering of Oli_Literature_List.
int Add_Abbreviation_Ref(const char* key, const char* text_format, const char* reference) {
    char text[256];
    std::snprintf(text, sizeof text, text_format ? text_format : "", Literature_Add(reference));
    return Add_Abbrev_Entry(key ? key : "", text);
}

// n goes into the key only; text_format receives the literature number.
int Add_Abbreviation_Num_Ref(const char* key_format, const char* text_format, int n,
                             const char* reference) {
    char key[64], text[256];
    std::snprintf(key, sizeof key, key_format ? key_format : "", n);
    std::snprintf(text, sizeof text, text_format ? text_format : "", Literature_Add(reference));
    return Add_Abbrev_Entry(key, text);
}

int Abbreviation_Count(void) { return static_cast<int>(g_abbrev.size()); }
void Abbreviation_Mark(void) { g_abbrev_mark = Abbreviation_Count(); }
void Abbreviation_Reset_To_Mark(void) {
    // Only shortens. Without the test, a list already shorter than the mark would be filled up
    // with empty entries.
    if (g_abbrev_mark < Abbreviation_Count()) g_abbrev.resize(g_abbrev_mark);
}
void Abbreviation_Drop(int n) {
    // Dropping more entries than there are empties the list.
    int keep = Abbreviation_Count() - n;
    g_abbrev.resize(keep > 0 ? keep : 0);
}
void Abbreviation_Clear(void) { g_abbrev.clear(); }
// The pointer stays usable only until the list is changed; an index out of range gives an empty
// string.
const char* Abbreviation_Entry(int i) {
    return i >= 0 && i < Abbreviation_Count() ? g_abbrev[i].entry.c_str() : "";
}

// Uses the shared tab-row state and resets it at the end, so it must not be called between the
// rows of another table.
void Oli_Abbreviation_Table(FILE* stream) {
    if (!stream || g_abbrev.empty()) return;
    int widest = 0;
    for (const Abbreviation& a : g_abbrev) widest = std::max(widest, MT_String_Length(a.key.c_str()));
    int style = Oli_Get_Tab_Style();
    Oli_Set_Tab_Style(3);
    // The keys at the margin, the explanations one character behind the widest key.
    const double stops[2] = {0, (widest + 1) * k_char_cm};
    // With a longest key of 9 characters the second stop is at 10 * 0.18 = 1.8 cm. The style must
    // be set before this call, since the set-up applies it at once.
    Oli_Tab_Row_Setup(2, stops);
    for (const Abbreviation& a : g_abbrev) {
        Tab_Cell(stream, a.key);
        Tab_Cell(stream, a.text);
    }
    Oli_Tab_Rows_End(stream);
    Oli_Set_Tab_Style(style);
}

// Packs as many entries on a line as fit and writes each line as a note line.
void Oli_Abbreviation_List(FILE* stream) {
    if (g_abbrev.empty()) return;
    double w = Oli_Get_Page_Width();
    // A full page width counts as 160 characters, less the share of the left margin: 17 cm with a
    // margin of 1.7 cm gives 15.3 * 160 / 17 = 144.
    int capacity = static_cast<int>(std::lround((w - Oli_Get_Left_Margin()) * 160 / w));
    if (capacity > 159) capacity = 159;
    std::vector<std::string> lines;
    std::string line;
    int used = 0;
    for (const Abbreviation& a : g_abbrev) {
        int weight = static_cast<int>(a.entry.size()) + 4;
        // used > 0 lets an entry wider than the line stand on a line of its own instead of pushing
        // out an empty one. With a capacity of 144 and entries of 30 bytes, each adds 39; after
        // three, 117 + 34 exceeds 144 and the fourth starts a new line.
        if (used > 0 && used + weight > capacity) {
            // Takes off three of the five separating spaces behind the last entry.
            lines.push_back(line.substr(0, line.size() - 3));
            line.clear();
            used = 0;
        }
        line += a.entry + "     ";
        used += weight + 5;
    }
    if (!line.empty()) lines.push_back(line.substr(0, line.size() - 3));
    for (const std::string& l : lines) Note_Line(stream, l);
    Oli_Move_Y(stream, 0.4);
}

// Returns the number of the text counted from 1, the existing one when the text is already listed,
// and 0 when 20 entries are reached. Texts are compared after the cut to 200 bytes.
int Literature_Add(const char* text) {
    std::string t = std::string(text ? text : "").substr(0, 200);
    for (size_t i = 0; i < g_literature.size(); ++i)
        if (g_literature[i] == t) return static_cast<int>(i) + 1;
    if (g_literature.size() >= 20) return 0;
    g_literature.push_back(t);
    return static_cast<int>(g_literature.size());
}

void Literature_Clear(void) { g_literature.clear(); }

void Oli_Literature_List(FILE* stream) {
    if (g_literature.empty() || !stream) return;
    // Three small lines are added for the heading and its spacing: five entries reserve 8 * 0.286
    // = 2.288 cm.
    OLI_reserveSpaceCM(stream, static_cast<float>((g_literature.size() + 3) * 0.286));
    Fprintf_If(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    Oli_Move_Y(stream, -0.8);
    OLI_setConvertionFlags(stream, 1);
    Fprintf_If(stream, "#SHOWTABLE\n 0 0 %d\n", static_cast<int>(g_literature.size()));
    for (size_t i = 0; i < g_literature.size(); ++i)
        Fprintf_If(stream, "  [%d] %s\n", static_cast<int>(i) + 1, g_literature[i].c_str());
    Fprintf_If(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    // Sets the flags to 0, not to what they were before the list.
    OLI_setConvertionFlags(stream, 0);
}

void Message_Slot_Open(int slot) { Open_Slot(slot, 1); }
void Message_Slot_Open2(int slot, double x1, double x2) {
    Open_Slot(slot, 2);
    g_slot_tabs[0] = x1;
    g_slot_tabs[1] = x2;
}
void Message_Slot_Open3(int slot, double x1, double x2, double x3) {
    Open_Slot(slot, 3);
    g_slot_tabs[0] = x1;
    g_slot_tabs[1] = x2;
    g_slot_tabs[2] = x3;
}

// Silently ignored when the slot is invalid, closed or already holds 100 entries. Blank entries
// are stored for spacing but do not count towards the width.
void Add_Message(int slot, const char* format, ...) {
    if (!Slot_Ok(slot) || !g_slots[slot].active || g_slots[slot].entries.size() >= 100) return;
    va_list ap;
    va_start(ap, format);
    std::string t = Vformat(format, ap, 299);
    va_end(ap);
    Message_Slot& s = g_slots[slot];
    size_t index = s.entries.size();
    s.entries.push_back(t);
    if (Is_Blank_Entry(t)) {
        ++s.blanks;
        return;
    }
    double len = MT_String_Length(t.c_str());
    if (s.layout == 2) {
        // Even indexes are the first column, whose width is already given by the second stop, so
        // only second-column entries widen the box.
        if (index % 2 == 0) return;
        len += g_slot_tabs[1];
    } else if (s.layout == 3) {
        if (index % 3 == 0) return;
        len += g_slot_tabs[2];
    }
    if (len > s.widest) s.widest = len;
}

int Message_Slot_Active(int slot) { return Slot_Ok(slot) ? g_slots[slot].active : 0; }
int Message_Slot_Size(int slot) { return Slot_Ok(slot) ? static_cast<int>(g_slots[slot].entries.size()) : 0; }
void Message_Slot_Drop(int slot, int n) {
    if (!Slot_Ok(slot) || n <= 0) return;
    Message_Slot& s = g_slots[slot];
    while (n-- > 0 && !s.entries.empty()) {
        // The blank count has to follow before the entry is gone, otherwise Message_Box would work
        // out a wrong height.
        if (Is_Blank_Entry(s.entries.back())) --s.blanks;
        s.entries.pop_back();
    }
}
const char* Message_Text(int slot, int i) {
    if (!Slot_Ok(slot) || i < 0 || i >= Message_Slot_Size(slot)) return "?????";
    return g_slots[slot].entries[i].c_str();
}

// type selects the form for one-column slots: 1 bullets, 2 numbers, 3 ">>> ... !", 4 note lines,
// other values plain text. Slots with columns ignore it.
void Write_Message_Slot(int slot, int type, FILE* stream) {
    if (!Slot_Ok(slot)) return;
    Message_Slot& s = g_slots[slot];
    // The slot closes even without a stream, so a caller that writes nothing still ends the
    // collecting.
    s.active = 0;
    if (!stream) return;
    if (s.layout == 2 || s.layout == 3) {
        Oli_Tab_Row_Setup(s.layout, g_slot_tabs);
        for (const std::string& e : s.entries) {
            // A blank entry becomes half a line of space and takes up no cell, so the column count
            // is not moved on.
            if (Is_Blank_Entry(e))
                Oli_Para_Add_Space(0.19);
            else
                Tab_Cell(stream, e);
        }
        Oli_Tab_Rows_End(stream);
        // A second write would print one entry per line. Message_Box reads the layout before it
        // calls this function, so its height is not affected.
        s.layout = 1;
        return;
    }
    if (type == 4) {
        for (const std::string& e : s.entries) {
            if (Is_Blank_Entry(e))
                Note_Line(stream, " ");
            else if (e[0] != '+')
                Note_Line(stream, e);
        }
        return;
    }
    Fprintf_If(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const std::string& e = s.entries[i];
        if (Is_Blank_Entry(e)) {
            Fprintf_If(stream, " \n");
            continue;
        }
        // A leading '+' marks a continuation: the sign itself is not printed and the line gets an
        // indent in place of a bullet, number or arrow.
        bool plus = e[0] == '+';
        const char* rest = plus ? e.c_str() + 1 : e.c_str();
        if (type == 1) {
            if (plus)
                Fprintf_If(stream, "   %s\n", rest);
            else
                Fprintf_If(stream, " \xCE/o\xCEr %s\n", rest);
        } else if (plus) {
            if (type == 3)
                Fprintf_If(stream, "     %s !\n", rest);
            else if (type == 2)
                Fprintf_If(stream, "    %s\n", rest);
            else
                Fprintf_If(stream, " %s\n", rest);
        } else if (type == 3) {
            Fprintf_If(stream, " >>> %s !\n", rest);
        } else if (type == 2) {
            // The number is the entry's index in the slot, so blank and '+' entries use up numbers
            // as well.
            Fprintf_If(stream, " %2d %s\n", static_cast<int>(i), rest);
        } else {
            Fprintf_If(stream, " %s\n", rest);
        }
    }
    Fprintf_If(stream, "#END_OF_TEXT\n");
}

namespace {

// Draws the frame first and then writes the entries into it, so the height must be worked out
// beforehand from the entry counts. Returns 0 without a stream or with an invalid slot.
double Message_Box(FILE* stream, int slot, double width, bool note_form) {
    if (!stream || !Slot_Ok(slot)) return 0;
    Message_Slot& s = g_slots[slot];
    double entries = static_cast<double>(s.entries.size() - s.blanks);
    if (s.layout == 2) entries /= 2;
    if (s.layout == 3) entries /= 3;
    double line = note_form ? 0.286 : 0.38;
    // Four texts and one blank in a plain slot give (4 + 0.8) * 0.38 + 0.38 = 2.204 cm. With
    // columns a blank counts 0.19 cm, the same space that Write_Message_Slot adds for it.
    double h = (entries + 0.8) * line + s.blanks * (s.layout == 1 ? 0.38 : 0.19);
    // Without a given width the longest entry decides: 40 characters in a plain slot make 7.2 cm.
    if (width <= 0) width = k_char_cm * s.widest;
    OLI_reserveSpaceCM(stream, static_cast<float>(h + 0.5));
    int pos = Oli_Store_Position(stream);
    Fprintf_If(stream, "\n");
    WriteGraphicBlock(stream, 0, 0, width, h, 1, 1, 0, nullptr);
    Plot_Frame(0, 0, width, h);
    Fprintf_If(stream, " -1\n");
    // Back to the top of the box, so that the text is written inside the frame; this also releases
    // the position slot.
    Oli_Restore_Position(stream, pos);
    Oli_Move_Y(stream, 0.228);
    double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(stream, left + 0.3);
    Write_Message_Slot(slot, note_form ? 4 : 0, stream);
    Oli_Set_Left_Margin(stream, left);
    return h;
}

} // namespace

double Oli_Message_Box(FILE* stream, int slot, double width) { return Message_Box(stream, slot, width, false); }
double Oli_Message_Box_Note(FILE* stream, int slot, double width) { return Message_Box(stream, slot, width, true); }
