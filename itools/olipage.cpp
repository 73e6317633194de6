/*
 * Holds the page layout state and writes headings, text lines and vertical moves with it. A
 * heading first settles the nesting of bookmarks and is then written as text or graphic depending
 * on the output version. A text line is formatted, optionally freed of trailing zeros, has its
 * raised digits turned into markup, and then goes to the paragraph writer or into a table block.
 * The replacement relies on the markup scan, which tells which codes are still open at a position.
 * Margins, counters, styles and stored positions live in one process-wide layout, so a setting
 * holds until it is changed.
 */
#include "olipage.h"

#include "numtools.h"
#include "olicell.h"
#include "olitext.h"
#include "olitrace.h"
#include "plotstate.h"
#include "vemogrft/writer.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

OliLayout g_layout;

// Characters that fit the full page width, indexed by text style 0 to 10; Chars_Per_Line scales
// them down by the left margin.
const int k_chars_full[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

double Indent_Of_Style(int style) { return style == 1 ? 0.28 : 0.48; }

// Clamps instead of failing: level 0 gives index 0 and level 9 gives index 5, so the six-element
// arrays are never exceeded.
int Level_Index(int level) {
    if (level < 1) level = 1;
    if (level > 6) level = 6;
    return level - 1;
}

// Cuts at max characters and in any case at 1023, the size of the local buffer less the
// terminator. The format is passed on as it is and must not be null.
std::string Vformat(const char* format, va_list ap, size_t max) {
    char buf[1024];
    std::vsnprintf(buf, max + 1 < sizeof buf ? max + 1 : sizeof buf, format, ap);
    return buf;
}

// The heading itself; bookmarks closed and the kind chosen by the caller.
void Heading_Line(FILE* stream, int level, const char* text, int bookmark, int kind) {
    if (Get_Oli_Version() > 334)
        Oli_Heading_Text(stream, level, text, bookmark, kind);
    else
        Oli_Heading_Graphic(stream, level, text, bookmark, kind);
}

void Heading(FILE* stream, int level, const char* text) {
    // Level 0 and below is an unnumbered heading in paragraph style 4, without bookmark; the
    // caller's style is put back afterwards.
    if (level <= 0) {
        OLI_setYPositionCM(stream, 1, 0.114f);
        int style = Oli_Para_Get_Style();
        Oli_Para_Set_Style(4);
        Write_Oli_Text(stream, "\xCEH%s\xCEr\n", text);
        Oli_Writer_End(stream);
        Oli_Para_Set_Style(style);
        return;
    }
    OliLayout& l = g_layout;
    int kind = 0;
    // Both limits apply: with bookmark_max 3 and bookmark_depth 3 the bound is 2, so levels 1 and
    // 2 get bookmarks and level 3 none.
    int bound = l.bookmark_max < l.bookmark_depth - 1 ? l.bookmark_max : l.bookmark_depth - 1;
    if (level <= bound) {
        // Bookmarks are nested, so those at the new level or deeper must be closed first. After
        // level 3 a level 2 closes 3 - 2 + 1 = 2 of them; an equal level closes one, a deeper
        // level none.
        int closes = 0;
        if (level == l.last_bookmark)
            closes = 1;
        else if (level < l.last_bookmark)
            closes = l.last_bookmark - level + 1;
        for (int i = 0; i < closes; ++i) OLI_setBookmark(stream, 17, nullptr);
        l.last_bookmark = level;
        kind = 16;
    }
    Heading_Line(stream, level, text, 1, kind);
    if (level == 1) OLI_setYPositionCM(stream, 1, -0.19f);
}

} // namespace

// Hands out the live state, not a copy; changes through the reference take effect for everything
// here.
OliLayout& Oli_Layout(void) { return g_layout; }

void Oli_Set_Page_Width(double cm) { g_layout.page_width = cm; }
double Oli_Get_Page_Width(void) { return g_layout.page_width; }
void Oli_Skip_Lines(FILE* stream, int n) { OLI_setYPositionCM(stream, 1, static_cast<float>(n * 0.38)); }
void Oli_Move_Y(FILE* stream, double cm) { OLI_setYPositionCM(stream, 1, static_cast<float>(cm)); }
void Oli_Set_YPos_Mode4(FILE* stream) { OLI_setYPositionCM(stream, 4, 0); }
void Oli_Reserve_Lines(FILE* stream, int n) { OLI_reserveSpaceCM(stream, static_cast<float>(n * 0.38)); }
void Oli_Reserve_Small_Lines(FILE* stream, int n) {
    OLI_reserveSpaceCM(stream, static_cast<float>(n * 0.286));
}
// Both margins are sent with each change, so the right one is repeated from the stored state.
void Oli_Set_Left_Margin(FILE* stream, double cm) {
    g_layout.left_margin = static_cast<float>(cm);
    OLI_setMarginsCM(stream, 1, g_layout.left_margin, g_layout.right_margin);
}
void Oli_Set_Right_Margin(FILE* stream, double cm) {
    g_layout.right_margin = static_cast<float>(cm);
    OLI_setMarginsCM(stream, 1, g_layout.left_margin, g_layout.right_margin);
}
double Oli_Get_Left_Margin(void) { return g_layout.left_margin; }
double Oli_Get_Right_Margin(void) { return g_layout.right_margin; }

// Finds the first free of ten slots and returns its number, or -1 without a stream or when none is
// free. The slot stays taken until Oli_Restore_Position, Oli_Free_Position or Oli_Reset_Positions
// releases it.
int Oli_Store_Position(FILE* stream) {
    if (!stream) return -1;
    for (int slot = 0; slot < 10; ++slot) {
        if (!g_layout.slot_used[slot]) {
            g_layout.slot_used[slot] = 1;
            OLI_storeYPosition(stream, slot);
            return slot;
        }
    }
    Trace_Printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    // Flushes all open output streams, so the message is written out at once.
    std::fflush(nullptr);
    return -1;
}

// Keeps the slot, so the same position can be returned to several times; Oli_Restore_Position goes
// back once and releases it. Both ignore the -1 of a failed store.
void Oli_Return_To_Position(FILE* stream, int slot) {
    if (slot < 0 || slot > 9 || !g_layout.slot_used[slot]) return;
    OLI_restoreYPosition(stream, slot);
}

void Oli_Restore_Position(FILE* stream, int slot) {
    if (slot < 0 || slot > 9 || !g_layout.slot_used[slot]) return;
    OLI_restoreYPosition(stream, slot);
    g_layout.slot_used[slot] = 0;
}

void Oli_Free_Position(int slot) {
    if (slot >= 0 && slot <= 9) g_layout.slot_used[slot] = 0;
}
void Oli_Reset_Positions(void) {
    for (int& u : g_layout.slot_used) u = 0;
}

int Chars_Per_Line(int style) {
    int full = style >= 0 && style <= 10 ? k_chars_full[style] : 96;
    double w = g_layout.page_width;
    // Style 4 with 96 characters, a page width of 16 cm and a left margin of 2 cm gives 96 * 14 /
    // 16 = 84. The right margin plays no part, and the page width must not be 0.
    return static_cast<int>(std::lround(full * (w - g_layout.left_margin) / w));
}
int Chars_Per_Line_Current(void) { return Chars_Per_Line(g_layout.text_style); }

void Oli_Title_Off(void) { g_layout.title_off = 1; }
void Oli_Title_On(void) { g_layout.title_off = 0; }
// Null while the title is switched off; the stored title is kept for Oli_Title_On.
const char* Oli_Get_Title(void) { return g_layout.title_off ? nullptr : g_layout.title; }

// Starts a new run of headings: counters at 0, at most six levels, one style for all of them. Bit
// 1 of flags selects the inline form and bit 2 switches the title off, so 3 does both.
void Oli_Headings_Init(int levels, int style, int flags) {
    OliLayout& l = g_layout;
    for (int& c : l.counter) c = 0;
    l.levels = levels < 6 ? levels : 6;
    for (int i = 0; i < 6; ++i) {
        l.level_style[i] = style;
        l.indent[i] = Indent_Of_Style(style);
    }
    l.inline_form = flags & 1 ? 1 : 0;
    l.title_off = flags & 2 ? 1 : 0;
    // -1 means no bookmark is open, so the first heading closes none.
    l.last_bookmark = -1;
}

void Oli_Set_Bookmark_Depth(int n) { g_layout.bookmark_depth = n; }
void Oli_Set_Bookmark_Max(int n) { g_layout.bookmark_max = n; }
int Get_Heading_Counter(int level) { return g_layout.counter[Level_Index(level)]; }
void Set_Heading_Counter(int level, int value) { g_layout.counter[Level_Index(level)] = value; }
void Increment_Heading_Counter(int level) { ++g_layout.counter[Level_Index(level)]; }

// styles must hold one value per configured level. Levels beyond that keep their style, and the
// indents are worked out again for all six.
void Set_Level_Styles(const int* styles) {
    if (!styles) return;
    int n = g_layout.levels < 6 ? g_layout.levels : 6;
    for (int i = 0; i < n; ++i) g_layout.level_style[i] = styles[i];
    for (int i = 0; i < 6; ++i) g_layout.indent[i] = Indent_Of_Style(g_layout.level_style[i]);
}

void Oli_Set_Text_Style(int n) { g_layout.text_style = n; }
int Oli_Get_Text_Style(void) { return g_layout.text_style; }
void Oli_Set_Number_Trimming(int on) { g_layout.trimming = on; }
int Oli_Get_Number_Trimming(void) { return g_layout.trimming; }

// Counts the text without its trailing spaces, so "ab  " gives 2; tabs and line ends are kept.
int Trimmed_Length(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

// Closes as many bookmarks as the last bookmarked level is deep; with -1 none. The level is not
// reset here, which Oli_Headings_Init does for the next run.
void Oli_Close_Bookmarks(FILE* stream) {
    for (int i = 0; i < g_layout.last_bookmark; ++i) OLI_setBookmark(stream, 17, nullptr);
}

void Oli_Heading(FILE* stream, int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Vformat(format, ap, 255);
    va_end(ap);
    Heading(stream, level, text.c_str());
}

// Takes the same way as Oli_Heading, bookmark included, with heading_text switched off just for
// this call and put back to its former value.
void Oli_Heading_Silent(FILE* stream, int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Vformat(format, ap, 255);
    va_end(ap);
    int keep = g_layout.heading_text;
    g_layout.heading_text = 0;
    Heading(stream, level, text.c_str());
    g_layout.heading_text = keep;
}

// Goes past Heading, so no bookmark is closed and the last bookmarked level stays as it was.
void Oli_Heading_Plain(FILE* stream, int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Vformat(format, ap, 255);
    va_end(ap);
    Heading_Line(stream, level, text.c_str(), 0, 0);
}

void Oli_Heading_Mode(FILE* stream, int level, int kind, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Vformat(format, ap, 255);
    va_end(ap);
    Heading_Line(stream, level, text.c_str(), 1, kind);
}

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Trailing zeros of every decimal fraction go, and the point when no digit remains.
std::string Trim_Numbers(const std::string& in) {
    std::string out;
    size_t i = 0, n = in.size();
    while (i < n) {
        // Only a point between two digits starts a fraction, so a full stop after a number is left
        // alone.
        if (in[i] == '.' && i > 0 && i + 1 < n && Is_Digit(in[i - 1]) && Is_Digit(in[i + 1])) {
            size_t end = i + 1;
            while (end < n && Is_Digit(in[end])) ++end;
            size_t last = end;
            while (last > i + 1 && in[last - 1] == '0') --last;
            // "1.500" becomes "1.5", while "2.00" has no digit left behind the point and becomes
            // "2".
            if (last > i + 1) out.append(in, i, last - i);
            i = end;
            continue;
        }
        out.push_back(in[i++]);
    }
    return out;
}

bool Has_Underline(const std::string& t) {
    return t.find("\xCE_") != std::string::npos || t.find("\xCEu") != std::string::npos;
}

} // namespace

// The text is cut at 255 characters before the markup is put in, so raised digits do not use up
// the limit.
void Oli_Text_Line(FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Vformat(format, ap, 255);
    va_end(ap);
    if (g_layout.trimming) text = Trim_Numbers(text);
    // Each raised 2 or 3 takes 7 bytes in place of 1.
    std::string work = text;
    // The bytes added by resize are zero, so work is still a terminated text for the replacement,
    // and the assign from c_str below drops the unused rest.
    work.resize(text.size() * 7 + 20);
    Replace_Keeping_Markup(work.data(), "\xFD", "\xCE/2\xCEr", static_cast<int>(work.size()));
    Replace_Keeping_Markup(work.data(), "\xFA", "\xCE/3\xCEr", static_cast<int>(work.size()));
    text.assign(work.c_str());
    if (text.empty() || text.back() != '\n') text.push_back('\n');
    if (Get_Oli_Version() > 334) {
        Oli_Para_Set_Style(g_layout.text_style);
        Write_Oli_Text(stream, "%s", text.c_str());
        Oli_Writer_End(stream);
        return;
    }
    if (!stream) return;
    bool underline = Has_Underline(text);
    Fprintf_If(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Fprintf_If(stream, " %s", text.c_str());
    // An underlined text gets an extra blank line in the table block; the step back of 0.38 cm
    // below takes that line's height off again.
    if (underline) Fprintf_If(stream, " \n");
    Fprintf_If(stream, "#END_OF_TEXT\n");
    if (underline) OLI_setYPositionCM(stream, 1, -0.38f);
    OLI_setYPositionCM(stream, 1, -0.60113335f);
}

// Returns the relation as a character code. Differences that round to 0 count as '=', so 1.004 and
// 1.00 are equal at two decimals.
int Compare_Rounded(double a, double b, int decimals) {
    double d = a - b;
    if (Round_Decimals(std::fabs(d), decimals) == 0) return '=';
    return Round_Decimals(d, decimals) > 0 ? '>' : '<';
}

int Compare_Rounded_Tol(double a, double b, int decimals, double tolerance) {
    double d = a - b;
    if (Round_Decimals(std::fabs(d), decimals) == 0) return '=';
    if (Round_Decimals(d, decimals) > 0) return '>';
    // Reached only when a is below b. With a 0.98, b 1.00, two decimals and a tolerance of 0.03
    // the excess is -0.01 and the result is -9; with a tolerance of 0.01 it is '<'.
    if (Round_Decimals(std::fabs(d) - tolerance, decimals) <= 0) return -9;
    return '<';
}

// Returns a static buffer that the next call overwrites, so copy the text before formatting a
// second comparison.
const char* Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                              const char* name, const char* unit) {
    static char buffer[512];
    char fmt[64];
    int sign = Compare_Rounded_Tol(a, b, decimals, tolerance);
    // The format is itself built by a format: two decimals give "%.2f %s %c %.2f %s", where the
    // "%s" for the unit is passed in as an argument.
    if (unit)
        std::snprintf(fmt, sizeof fmt, "%%.%df %s %%c %%.%df %s", decimals, "%s", decimals, "%s");
    else
        std::snprintf(fmt, sizeof fmt, "%%.%df %%c %%.%df", decimals, decimals);
    int n;
    if (unit)
        n = std::snprintf(buffer, sizeof buffer, fmt, a, unit, sign, b, unit);
    else
        n = std::snprintf(buffer, sizeof buffer, fmt, a, sign, b);
    if (!name || n < 0 || n >= static_cast<int>(sizeof buffer)) return buffer;
    double d = Round_Decimals(a - b, decimals);
    const double* value = nullptr;
    // Picks the value to append behind the name. Type 2 appends a when it is the larger, type 3 b
    // when it is the larger, type 4 b when it is the smaller, other types a when it is the
    // smaller. With a 2, b 3 and type 3 the tail shows 3; equal values add none.
    if ((type == 2 && d > 0) || (type != 2 && type != 3 && type != 4 && d < 0))
        value = &a;
    else if ((type == 3 && d < 0) || (type == 4 && d > 0))
        value = &b;
    if (value) {
        char tail[256];
        if (unit)
            std::snprintf(tail, sizeof tail, "  \x88 %s = %.*f %s", name, decimals, *value, unit);
        else
            std::snprintf(tail, sizeof tail, "  \x88 %s = %.*f", name, decimals, *value);
        std::strncat(buffer, tail, sizeof buffer - std::strlen(buffer) - 1);
    }
    return buffer;
}

// Returns 1 when the last occurrence of the code before position is not followed by "\xCEr", which
// ends markup. Both bytes of a code must lie before position. In "\xCE" "bab" bold is open at 4;
// with "\xCEr" appended it is closed at 6.
int Markup_Open_At(const char* text, int code, int position) {
    if (!text) return 0;
    int last = -1;
    for (int i = 0; i + 1 < position && text[i]; ++i)
        if (static_cast<unsigned char>(text[i]) == 0xCE && text[i + 1] == static_cast<char>(code))
            last = i;
    if (last < 0) return 0;
    for (int i = last + 2; i + 1 < position && text[i]; ++i)
        if (static_cast<unsigned char>(text[i]) == 0xCE && text[i + 1] == 'r') return 0;
    return 1;
}
int Markup_Index_Open_At(const char* text, int position) { return Markup_Open_At(text, '\\', position); }
int Markup_Superscript_Open_At(const char* text, int position) { return Markup_Open_At(text, '/', position); }
int Markup_Underline_Open_At(const char* text, int position) { return Markup_Open_At(text, '_', position); }
int Markup_Bold_Open_At(const char* text, int position) { return Markup_Open_At(text, 'b', position); }
int Markup_S_Open_At(const char* text, int position) { return Markup_Open_At(text, 's', position); }

// Replaces each pattern and opens again the markup that was active there, since a replacement
// ending in "\xCEr" would switch it off for the rest. A raised 2 inside bold text is thus followed
// by a new bold code. size is the whole buffer including the terminator; a longer result is cut.
void Replace_Keeping_Markup(char* text, const char* pattern, const char* replacement, int size) {
    if (!text || !pattern || !*pattern || !replacement || size < 1) return;
    static const char k_codes[] = {'\\', '/', '_', 'u', 'b', 's'};
    std::string in(text), out;
    size_t plen = std::strlen(pattern), from = 0, at;
    while ((at = in.find(pattern, from)) != std::string::npos) {
        out.append(in, from, at - from);
        out.append(replacement);
        // The scan reads text, which stays unchanged until the copy at the end, so the offsets
        // found in the copy fit it.
        for (char code : k_codes)
            if (Markup_Open_At(text, code, static_cast<int>(at))) {
                out.push_back('\xCE');
                out.push_back(code);
            }
        // The search goes on behind the match in the input, so a replacement that contains the
        // pattern is not replaced again.
        from = at + plen;
    }
    out.append(in, from, std::string::npos);
    size_t n = out.size() < static_cast<size_t>(size - 1) ? out.size() : static_cast<size_t>(size - 1);
    std::memcpy(text, out.data(), n);
    text[n] = '\0';
}
