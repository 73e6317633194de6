/*
 * Turns table data into fixed-width cell texts and writes numbered headings to an output list. The
 * cell writer picks its format by the column type, shows the special values k * 1e100 as short
 * texts and appends footnote marks from a process-wide register, which must be filled before the
 * cells that refer to it are made. The heading writers first advance the counters in the shared
 * layout record and then compose number, text and bookmark from them. They leave the left margin
 * set for the text that follows, so the order of the calls determines numbering and indentation.
 */
#include "olicell.h"

#include "numtools.h"
#include "olipage.h"
#include "olitext.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Both texts are cut to their arrays, a key to 9 characters and a text to 199. The use count
// starts at 0 and is raised by Oli_Table_Cell_Text.
struct Table_Note {
    char key[10];
    char text[200];
    int number;
    int uses;
};
std::vector<Table_Note> g_notes;

// Factors and texts share one index, which Oli_Special_Value returns. The +-1e100 of Safe_Divide
// and the interpolations in numtools fall on the first two entries.
const int k_special_k[6] = {-1, 1, 2, -2, -3, 3};
const char* const k_special_text[6] = {"-\xEC  ", " \xEC  ", "n.e. ", "---", "    ", "auto"};
// The order differs from the bar catalogue of numtools: index 1 is 8 mm here and 7 mm there. The
// two kinds of index must not be mixed.
const int k_bar_mm[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

int Display_Length(const std::string& s) { return MT_String_Length(s.c_str()); }

} // namespace

// Returns the new number of notes, or 0 when the key or the number is already taken. A null key is
// stored as an empty one, so a second note without a key is refused.
int Table_Note_Add(int number, const char* key, const char* text) {
    if (!key) key = "";
    for (const Table_Note& n : g_notes)
        if (std::strcmp(n.key, key) == 0 || n.number == number) return 0;
    if (g_notes.size() == g_notes.capacity()) g_notes.reserve(g_notes.size() + 5);
    Table_Note n{};
    std::snprintf(n.key, sizeof n.key, "%s", key);
    std::snprintf(n.text, sizeof n.text, "%s", text ? text : "");
    n.number = number;
    g_notes.push_back(n);
    return static_cast<int>(g_notes.size());
}
int Table_Note_Count(void) { return static_cast<int>(g_notes.size()); }
void Table_Notes_Clear(void) { g_notes.clear(); }
// The pointer leads into the register. Adding a note may move the entries and clearing drops them,
// so it must not be kept across either call. An index out of range gives an empty text, never
// null.
const char* Table_Note_Key(int i) { return i >= 0 && i < Table_Note_Count() ? g_notes[i].key : ""; }
const char* Table_Note_Text(int i) { return i >= 0 && i < Table_Note_Count() ? g_notes[i].text : ""; }
int Table_Note_Number(int i) { return i >= 0 && i < Table_Note_Count() ? g_notes[i].number : 0; }
int Table_Note_Uses(int i) { return i >= 0 && i < Table_Note_Count() ? g_notes[i].uses : 0; }

// In effect just the exact double k * 1e100 matches, since neighbouring doubles at that size lie
// about 2e84 apart.
int Oli_Special_Value(double value) {
    for (int i = 0; i < 6; ++i)
        if (Round_Decimals(std::fabs(value - k_special_k[i] * 1e100), 2) == 0) return i;
    return -1;
}

// The caller must give a result buffer with room for markup codes and footnote mark too, because
// no size is passed. The column_number argument depends on the type: a record length for TXT, the
// first row number for ZZ, the decimals for a real number. TXT, CHAR and GEW cells fill width + 1
// columns when their text fits.
void Oli_Table_Cell_Text(const char* type, const void* data, int row, int width, int record_length,
                         int column_number, double factor, int underline, int bold, char* result,
                         const int* note_key) {
    if (!result) return;
    if (!type) type = "";
    std::string marker;
    if (note_key) {
        for (Table_Note& n : g_notes)
            if (n.number == *note_key) {
                // Counted per call, so making the same cell twice counts its note twice.
                ++n.uses;
                marker = n.key;
                break;
            }
        marker = "\xCE/" + marker + "\xCEr";
    }
    std::string out;
    bool number_cell = false;
    if (std::strcmp(type, "TXT") == 0) {
        int shorten = 0;
        if (column_number > record_length) {
            // A larger column_number is the true record length. The text is set at that length and
            // the surplus cut off at the end. With width 11 and 31-byte records, 2 + 30 characters
            // less 20 leave 12, the same as the direct path with 2 + 10.
            shorten = column_number - width;
            record_length = column_number;
            width = column_number;
        }
        const char* rec = static_cast<const char*>(data) + static_cast<size_t>(row) * record_length;
        std::string text(rec, strnlen(rec, 1000));
        // No terminator within 1000 bytes means that the record is not a usable text. The limit
        // also keeps the formatted text within buf.
        if (text.size() >= 1000) text = "?????";
        int w = width - 1 > 0 ? width - 1 : 0;
        char buf[1100];
        std::snprintf(buf, sizeof buf, "  %-*.*s", w, w, text.c_str());
        out = buf;
        // Bytes that take no place on the page, such as markup codes, were counted by the printf
        // padding. These blanks make up for them.
        out.append(out.size() - Display_Length(out), ' ');
        if (shorten > 0) out.resize(out.size() > static_cast<size_t>(shorten) ? out.size() - shorten : 0);
    } else if (std::strcmp(type, "CHAR") == 0) {
        std::string field(width > 0 ? width : 0, ' ');
        if (!field.empty()) field[field.size() / 2] = static_cast<const char*>(data)[row];
        out = " " + field;
    } else if (std::strcmp(type, "GEW") == 0) {
        const OliRebar& r = static_cast<const OliRebar*>(data)[row];
        std::string text;
        // A negative count means that no reinforcement is possible and shows dashes, while zero
        // leaves the cell blank.
        if (r.bars < 0) {
            text = "---  ";
        } else if (r.bars > 0) {
            int d = r.diameter_index >= 0 && r.diameter_index < 12 ? k_bar_mm[r.diameter_index] : 0;
            char buf[64];
            if (r.per_bundle >= 2)
                std::snprintf(buf, sizeof buf, " \xCE" "b\xCEu%d \x8C %d %der Bnd.\xCEr", r.bars, d,
                              r.per_bundle);
            else
                std::snprintf(buf, sizeof buf, " \xCE" "b\xCEu%d \x8C %d\xCEr", r.bars, d);
            text.assign(buf, std::strlen(buf) < 29 ? std::strlen(buf) : 29);
        }
        int pad = width - Display_Length(text) + 1;
        out = std::string(pad > 0 ? pad : 0, ' ') + text;
    } else {
        number_cell = true;
        std::string field;
        int special = -1;
        if (std::strcmp(type, "ZZ") == 0) {
            // Numbering begins at column_number, but at 1 or higher: with 5, row 0 shows 5 and row
            // 1 shows 6.
            int first = column_number < 1 ? 1 : column_number;
            field = formatNumber(row + first, 16, width, 0, 0, nullptr);
        } else {
            double v = static_cast<const double*>(data)[row];
            // Tested before the factor is applied, since 1e100 times 0.1 would no longer be
            // recognised as special.
            special = Oli_Special_Value(v);
            int decimals = column_number;
            if (special >= 0) {
                field.assign(width > 0 ? width : 0, ' ');
                std::string m = k_special_text[special];
                // A special text wider than the column replaces the whole field, so the cell grows
                // instead of losing characters.
                if (m.size() > field.size()) field = m;
                else field.replace(field.size() - m.size(), m.size(), m);
            } else {
                field = formatNumber(v * factor, decimals == 0 ? 16 : 0, width, 0, decimals, nullptr);
                // The type of a real-number column may carry a unit. With this unit a value of
                // practically zero becomes a single dash in the middle of the field.
                bool square_cm = std::strstr(type, "cm\xCE/2") != nullptr;
                if (square_cm && v > -1e-8 && v < 1e-8) {
                    std::string dash(field.size(), ' ');
                    dash[dash.size() / 2] = '-';
                    field = dash;
                }
            }
        }
        // Special values are never underlined, and for other numbers underlining goes before bold.
        if (special >= 0)
            out = bold ? " \xCE" "b" + field + "\xCEr" : " " + field;
        else if (underline)
            out = " \xCEu" + field + "\xCEr";
        else if (bold)
            out = " \xCE" "b" + field + "\xCEr";
        else
            out = " " + field;
    }
    if (note_key) {
        if (g_notes.empty()) {
            out += marker;
        } else {
            int widest = 0;
            for (const Table_Note& n : g_notes) {
                std::string m = std::string("\xCE/") + n.key + "\xCEr";
                int len = Display_Length(m);
                if (len > widest) widest = len;
            }
            // A number cell gives up as many leading characters as the widest mark needs, then
            // gets its own mark padded to that width. With a widest mark of 2, a cell of 9 keeps 7
            // and adds 2. Text cells are not shortened and grow by the mark.
            if (number_cell)
                for (int i = 0; i < widest && !out.empty(); ++i) out.erase(0, 1);
            out += marker;
            int pad = widest - Display_Length(marker);
            if (pad > 0) out.append(pad, ' ');
        }
    }
    std::memcpy(result, out.c_str(), out.size() + 1);
}

int Oli_Table_Extreme_Row(int mode, int count, const double* values, const int* flags) {
    if (count < 1 || !values) return -1;
    // In mode 2 the start of -1 lets a column of zeros still find a row. The comparisons are
    // strict, so the first of equal rows wins.
    double best = mode == 0 ? -1e100 : (mode == 2 ? -1 : 1e100);
    int found = -1;
    for (int i = 0; i < count; ++i) {
        // Rows with flag 0 are left out; without flags every row is considered. If no row
        // qualifies, the result is -1.
        if (flags && flags[i] == 0) continue;
        int s = Oli_Special_Value(values[i]);
        if (s >= 2) continue; // n.e., ---, blank and auto take no part
        double v = values[i];
        bool take;
        switch (mode) {
        case 0: take = v > best; break;
        case 1: take = v < best; break;
        case 2: take = std::fabs(v) > best; break;
        case 3: take = std::fabs(v) < best; break;
        default: take = std::fabs(v) > best; break;
        }
        if (take) {
            best = mode == 0 || mode == 1 ? v : std::fabs(v);
            found = i;
        }
    }
    return found;
}

namespace {

struct Heading_Style {
    int size_code;
    double height, text_y;
    bool double_struck;
};

Heading_Style Style_Of(int level) {
    if (level <= 1) return {5, 0.8, 0.2, false};
    if (level <= 3) return {4, 0.7, 0.1, true};
    return {4, 0.7, 0.1, false};
}

// Counts the heading and answers its level, limited to 6.
int Count_Heading(int level) {
    OliLayout& l = Oli_Layout();
    if (level > 6) level = 6;
    if (level < 1) level = 1;
    if (l.levels < level) l.levels = level;
    if (l.levels < 1) l.levels = 1;
    // Counts this level up and sets the deeper ones back. From 2, 3, 1 a heading of level 2 leads
    // to 2, 4, 0 and is numbered 2.4.
    ++l.counter[level - 1];
    for (int j = level; j < 6; ++j) l.counter[j] = 0;
    return level;
}

std::string Number_Of(int level) {
    std::string n;
    char buf[16];
    for (int j = 0; j < level; ++j) {
        std::snprintf(buf, sizeof buf, "%d.", Oli_Layout().counter[j]);
        n += buf;
    }
    return n;
}

// Rests on the deepest level counted so far, not on that of the current heading. Texts of
// different levels therefore line up, and the column can shift once a deeper level first appears.
double Text_Start_Column(void) {
    const OliLayout& l = Oli_Layout();
    double x = 0;
    for (int j = 0; j < l.levels && j < 6; ++j) x += l.indent[j];
    return x + (l.levels == 3 ? 0.3 : (l.levels == 4 ? 0.2 : 0.35));
}

// Layout record and stream must change together, as later code reads the margin from the record.
void Set_Left(FILE* stream, double left) {
    OliLayout& l = Oli_Layout();
    l.left_margin = static_cast<float>(left);
    OLI_setMarginsCM(stream, 1, l.left_margin, l.right_margin);
}

void Keep_Title(const std::string& number) {
    std::snprintf(Oli_Layout().title, sizeof Oli_Layout().title, "%s", number.c_str());
}

} // namespace

void Oli_Heading_Graphic(FILE* stream, int level, const char* text, int bookmark, int mode) {
    // Counted before the stream is tested, so a heading without output still advances the
    // numbering.
    level = Count_Heading(level);
    if (!stream) return;
    if (!text) text = "";
    OliLayout& l = Oli_Layout();
    Heading_Style st = Style_Of(level);
    Set_Left(stream, 0);
    OLI_reserveSpaceCM(stream, 3.0f);
    std::fprintf(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n%d\n %lf %lf %lf %lf\n 7 %d\n", -1, 0.0,
                 17.0, 0.0, st.height, st.size_code);
    auto line = [&](double x, const std::string& t) {
        // Double striking draws the text at four places, shifted by 0 or 0.01 in each direction,
        // which thickens the strokes.
        int times = st.double_struck ? 4 : 1;
        for (int k = 0; k < times; ++k)
            std::fprintf(stream, " 2 %lf %lf \xAE%s\xAF\n", x + (k & 1 ? 0.01 : 0),
                         st.text_y + (k & 2 ? 0.01 : 0), t.c_str());
    };
    std::string bookmark_text = text;
    bool numbered = !l.title_off && !l.inline_form;
    if (l.title_off) {
        line(0, text);
    } else if (l.inline_form) {
        std::string number = Number_Of(level);
        Keep_Title(number);
        bookmark_text = number + " " + text;
        line(0, bookmark_text);
    } else {
        char buf[16];
        // In this form each part of the number is a text of its own, so the parts stand in
        // columns. The bookmark then carries the heading text without the number.
        for (int j = 0; j < level; ++j) {
            std::snprintf(buf, sizeof buf, "%d.", l.counter[j]);
            line(j * l.indent[j], buf);
        }
        line(Text_Start_Column(), text);
    }
    std::fprintf(stream, " -1\n");
    if (bookmark && level <= l.bookmark_depth) {
        OLI_setBookmark(stream, mode, bookmark_text.c_str());
        OLI_setBookmark(stream, 15, "");
    }
    OLI_setYPositionCM(stream, 1, -0.6f);
    Set_Left(stream, numbered ? Text_Start_Column() : 0);
}

void Oli_Heading_Text(FILE* stream, int level, const char* text, int bookmark, int mode) {
    level = Count_Heading(level);
    if (!stream) return;
    if (!text) text = "";
    OliLayout& l = Oli_Layout();
    Heading_Style st = Style_Of(level);
    if (l.heading_text) {
        if (!l.inline_form) Set_Left(stream, 0);
        OLI_setYPositionCM(stream, 1, 0.254f);
        OLI_reserveSpaceCM(stream, 3.0f);
    }
    std::string list_line = text, bookmark_text = text;
    bool numbered = !l.title_off && !l.inline_form;
    if (!l.title_off) {
        std::string number = Number_Of(level);
        Keep_Title(number);
        list_line = "\xCE@" + number + (l.inline_form ? " " : "\xCEt") + text;
        bookmark_text = "\xCE@" + number + " " + text;
    }
    if (bookmark && level <= l.bookmark_depth) OLI_setBookmark(stream, mode, bookmark_text.c_str());
    // With heading_text off, the heading still counts, keeps its number and can set a bookmark,
    // but prints nothing.
    if (!l.heading_text) return;
    Oli_Para_Set_Style(st.size_code);
    // The split form needs this tab stop to bring the text to the column that also becomes the
    // left margin below. The inline form parts number and text by a blank.
    if (numbered) {
        double start = Text_Start_Column();
        Oli_Para_Set_Tabs(17, nullptr, &start, 1);
    }
    if (level == 1) {
        Write_Oli_Text(stream, "%s\n", list_line.c_str());
        Oli_Para_Add_Space(0.1);
        Oli_Writer_End(stream);
        OLI_setYPositionCM(stream, 1, 0.1f);
    } else {
        Write_Oli_Text(stream, "\xCEH%s\xCEr\n", list_line.c_str());
        Oli_Writer_End(stream);
    }
    if (!l.inline_form) Set_Left(stream, numbered ? Text_Start_Column() : 0);
}
