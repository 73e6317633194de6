// Table formats and the table head writer.
#include "tlx_tableformat.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>

#include "tlx_restable.h"
#include "vemowin/core.h"

namespace {

// Reads named table formats from a text file into one shared map, then fills, queries and prints
// their cells. Loading repeats TableFormat_Add_From_File until it answers false; Parse reads the
// parts in fixed order and Make_Cell splits each cell. A caller finds a format by key, sets cells,
// and writes the head, the rows and the end in that order. The map owns the formats, so found
// pointers last until Clear_Table_Formats, and text set in a cell stays there for the next user of
// that format.
std::map<std::string, std::unique_ptr<TableFormat>> formats;

// Splits a template at every pair 0x03 0x03.
TableCell Make_Cell(const std::string& templ) {
    // The first part is the shown text, the second the printf template, and later parts go to
    // further. Without a separator the cell has no template, and formatting calls leave its text
    // alone.
    TableCell c;
    std::vector<std::string> parts;
    size_t at = 0;
    for (;;) {
        size_t next = templ.find("\x03\x03", at);
        parts.push_back(templ.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 2;
    }
    c.text = parts[0];
    if (parts.size() > 1) {
        c.hasFormat = true;
        c.format = parts[1];
    }
    for (size_t i = 2; i < parts.size(); ++i) c.further.push_back(parts[i]);
    return c;
}

// One cell line (at most 998 characters, ending with a line break); a backslash before the
// break joins the next line with a line break inside the cell.
bool Read_Cell(std::FILE* f, TableCell& cell) {
    std::string t;
    char buf[1000];
    for (;;) {
        // The room shrinks by what is already joined, so the whole cell keeps within the limit:
        // with 600 characters joined, fgets reads at most 399 more, break included.
        if (!std::fgets(buf, int(sizeof buf) - int(t.size() > 998 ? 998 : t.size()), f)) return false;
        size_t n = std::strlen(buf);
        // No break at the end means the line was too long or the file stopped inside it; both fail
        // the cell.
        if (n == 0 || buf[n - 1] != '\n') return false;
        buf[--n] = 0;
        // The carriage return goes before the backslash test, so joined lines also work in files
        // with CR LF breaks.
        if (n > 0 && buf[n - 1] == '\r') buf[--n] = 0;
        if (n > 0 && buf[n - 1] == '\\') {
            buf[n - 1] = '\n';
            t += buf;
            if (t.size() >= 998) return false;
            continue;
        }
        t += buf;
        break;
    }
    cell = Make_Cell(t);
    return true;
}

// A count of zero or less succeeds with an empty list. After a failure the cells read so far stay
// in it.
bool Read_Cells(std::FILE* f, std::vector<TableCell>& cells, int n) {
    cells.clear();
    for (int i = 0; i < n; ++i) {
        TableCell c;
        if (!Read_Cell(f, c)) return false;
        cells.push_back(std::move(c));
    }
    return true;
}

// The rest of the current line (its break consumed).
std::string Rest_Of_Line(std::FILE* f) {
    std::string s;
    for (int ch; (ch = std::fgetc(f)) != EOF && ch != '\n';) s += char(ch);
    return s;
}

// Reads one format after its key line. A missing number that is required or a short block answers
// false and leaves t partly filled, so the caller has to throw it away.
bool Parse(std::FILE* f, TableFormat& t) {
    int r[3];
    if (std::fscanf(f, " %d%d%d", &r[0], &r[1], &r[2]) != 3) return false;
    std::string rest = Rest_Of_Line(f);
    // The positions are optional: those not on the line keep the values t came with.
    std::sscanf(rest.c_str(), " %d%d%d%d", &t.positions[0], &t.positions[1], &t.positions[2],
                &t.positions[3]);
    for (int k = 0; k < 3; ++k)
        if (!Read_Cells(f, t.rows[k], r[k])) return false;
    int b[2];
    for (auto* blocks : {t.lead, t.closing}) {
        if (std::fscanf(f, " %d%d", &b[0], &b[1]) != 2) return false;
        // fscanf stops right behind the second number, so the rest of that line must be consumed
        // or it would be read as the first cell.
        Rest_Of_Line(f);
        for (int k = 0; k < 2; ++k)
            if (!Read_Cells(f, blocks[k], b[k])) return false;
    }
    int nw;
    // A count above 10000 is refused, while zero or a negative one reads no widths.
    if (std::fscanf(f, " %d", &nw) != 1 || nw > 10000) return false;
    for (int i = 0; i < nw; ++i) {
        float w;
        if (std::fscanf(f, " %f", &w) != 1) return false;
        t.widths.push_back(w);
    }
    if (std::fscanf(f, " %d%d%d%d%d%d%d", &t.head[0], &t.head[1], &t.head[2], &t.head[3],
                    &t.head[4], &t.head[5], &t.head[6]) != 7)
        return false;
    rest = Rest_Of_Line(f);
    int columns = 1;
    long a = 0, c = 0;
    // An empty rest of the line means one column with option and further at 0. The %li fields also
    // take hexadecimal, so 0x10 reads as 16.
    if (std::sscanf(rest.c_str(), " %d %li %li", &columns, &a, &c) < 1) columns = 1;
    t.option = int32_t(a);
    t.further = int32_t(c);
    if (columns > 10000) return false;
    return columns <= 0 || Read_Cells(f, t.columns, columns);
}

void Report(const std::string& line) {
    std::printf("Fehler bei TableFormat::addTableFormatFromFILE: \"%s\"\n", line.c_str());
}

// A leading blank marks a cell that prints. Other text is kept but left out of the line counts and
// the output alike.
bool Cell_Prints(const TableCell& c) { return !c.text.empty() && c.text[0] == ' '; }

// Counts what Write_Cells will put out, where a cell with one inner break makes two lines. The two
// must agree, because the counts are written ahead of the text.
int Lines_Of(const std::vector<TableCell>& cells) {
    int n = 0;
    for (const TableCell& c : cells)
        if (Cell_Prints(c)) n += 1 + int(std::count(c.text.begin(), c.text.end(), '\n'));
    return n;
}

bool Write_Cells(const std::vector<TableCell>& cells, std::FILE* f) {
    for (const TableCell& c : cells)
        if (Cell_Prints(c) && std::fprintf(f, "%s\n", c.text.c_str()) < 0) return false;
    return true;
}

// Answers none for an index out of range, which the callers turn into 0. The pointer is good only
// until the row is resized.
TableCell* Cell(std::vector<TableCell>* blocks, int nblocks, int block, int column) {
    if (block < 0 || block >= nblocks || column < 0 || column >= int(blocks[block].size()))
        return nullptr;
    return &blocks[block][size_t(column)];
}

int Format_Cell(TableCell* c, va_list ap) {
    if (!c) return 0;
    if (!c->hasFormat) return 1;
    char buf[1000];
    // Text beyond 999 characters is cut and still counts as success.
    int n = std::vsnprintf(buf, sizeof buf, c->format.c_str(), ap);
    if (n < 0) return 0;
    c->text = buf;
    return 1;
}

}  // namespace

// Takes one format or one blank line. True means go on; false means stop, either at the end of the
// file, without a message, or at a bad key line, a failed parse or a duplicate key, which are
// reported.
bool TableFormat_Add_From_File(std::FILE* file) {
    char line[100];
    if (!std::fgets(line, sizeof line, file)) return false;
    std::string l = line;
    // A full buffer without a break means a longer line; its remainder is dropped so that the next
    // read starts on a fresh line.
    if (l.size() == 99 && l.back() != '\n') Rest_Of_Line(file);
    std::string bare = l;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    if (bare.empty()) return true;
    if (bare[0] != '#') {
        Report(l);
        return false;
    }
    // The key runs from behind the '#' to the first blank or tab: "#ABC list" gives "ABC".
    std::string key = bare.substr(1, bare.find_first_of(" \t", 1) == std::string::npos
                                         ? std::string::npos
                                         : bare.find_first_of(" \t", 1) - 1);
    auto t = std::make_unique<TableFormat>();
    t->key = key;
    // A duplicate is refused only after its parse, and the format stored first stays.
    if (key.empty() || !Parse(file, *t) || formats.count(key)) {
        Report("#" + key);
        return false;
    }
    formats[key] = std::move(t);
    return true;
}

int Load_Table_Formats(const char* path) {
    std::FILE* f = path ? plat::Fopen(path, "r") : nullptr;
    if (!f) return 0;
    while (TableFormat_Add_From_File(f)) {
    }
    std::fclose(f);
    // The answer tells only that the file could be opened; formats read before a failing one stay
    // loaded.
    return 1;
}

TableFormat* Find_Table_Format(const char* key) {
    if (!key) return nullptr;
    auto it = formats.find(key);
    return it == formats.end() ? nullptr : it->second.get();
}

void Clear_Table_Formats() { formats.clear(); }

// The arguments must match the cell's template in number, order and type, since nothing checks
// them here; Table_Set_Cell_Args is the form that does.
int Table_Set_Cell_Format(TableFormat* format, int row, int column, ...) {
    if (!format) return 0;
    va_list ap;
    va_start(ap, column);
    int r = Format_Cell(Cell(format->rows, 3, row, column), ap);
    va_end(ap);
    return r;
}

int Table_Set_Cell_Format_2(TableFormat* format, int block, int column, ...) {
    if (!format) return 0;
    va_list ap;
    va_start(ap, column);
    int r = Format_Cell(Cell(format->closing, 2, block, column), ap);
    va_end(ap);
    return r;
}

int Table_Set_Cell_Text(TableFormat* format, int row, int column, const char* text) {
    TableCell* c = format ? Cell(format->rows, 3, row, column) : nullptr;
    if (!c) return 0;
    c->text = text ? text : "";
    return 1;
}

int Table_Clear_Cell(TableFormat* format, int row, int column) {
    // Empty text has no leading blank, so the cell no longer prints, but it keeps its place in the
    // row and its template.
    return Table_Set_Cell_Text(format, row, column, nullptr);
}

int Table_Row_Line_Count(const TableFormat* format, int row) {
    if (!format || row < 0 || row > 2) return 0;
    return Lines_Of(format->rows[row]);
}

const char* Table_Row_Cell_Text(const TableFormat* format, int row, int j) {
    // j counts printing cells only: among " a", "x" and " b", j = 1 finds " b". When none is left
    // the answer is a single blank, not null.
    if (format && row >= 0 && row <= 2)
        for (const TableCell& c : format->rows[row])
            if (Cell_Prints(c) && j-- == 0) return c.text.c_str();
    return " ";
}

int Table_Resize_Row(TableFormat* format, int row, int n) {
    if (!format || row < 0 || row > 2 || n < 0) return 0;
    // Cells beyond n are lost; added ones are empty and so do not print.
    format->rows[row].resize(size_t(n));
    return 1;
}

bool Table_Header_Cell_Of(const TableFormat* format, int index, int* row, int* column) {
    if (!format || index < 0 || index > 3) return false;
    // A positive position packs column and row, so 23 means row 3 - 1 = 2 and column 2. With 0 the
    // caller's row and column are used, so they must be set before the call; a negative one means
    // no cell.
    int c = format->positions[index];
    if (c < 0) return false;
    if (c > 0) {
        *row = c % 10 - 1;
        *column = c / 10;
    }
    return *row >= 0 && *row <= 2 && *column >= 0 && *column < int(format->rows[*row].size());
}

const char* Table_Get_Column_Title(const TableFormat* format, int i) {
    if (!format || i < 0 || i >= int(format->columns.size())) return "";
    return format->columns[size_t(i)].text.c_str();
}

int Write_Table_Header_Rows(const TableFormat* format, std::FILE* file) {
    if (std::fprintf(file, " %d %d %d\n", Lines_Of(format->rows[0]), Lines_Of(format->rows[1]),
                     Lines_Of(format->rows[2])) < 0)
        return 0;
    for (const auto& row : format->rows)
        if (!Write_Cells(row, file)) return 0;
    return 1;
}

int Write_Table_To_Print(const TableFormat* format, std::FILE* file, int noKeyword) {
    if (!format || !file) return 0;
    if (!noKeyword && std::fputs("\n#SHOWTABLE\n", file) < 0) return 0;
    if (!Write_Table_Header_Rows(format, file)) return 0;
    const int32_t* h = format->head;
    // The number of widths goes between the second and third head numbers. The line counts of the
    // closing blocks are announced here although Write_Table_End writes their text, so those cells
    // must keep their line counts in between.
    if (std::fprintf(file, " %d %d\n %d %d %d %d %d %d %d %d %d %d %d\n", Lines_Of(format->lead[0]),
                     Lines_Of(format->lead[1]), h[0], h[1], int(format->widths.size()), h[2], h[3],
                     h[4], h[5], h[6], Lines_Of(format->closing[0]), Lines_Of(format->closing[1]),
                     format->further) < 0)
        return 0;
    if (!format->widths.empty()) {
        for (float w : format->widths)
            if (std::fprintf(file, " %f", double(w)) < 0) return 0;
        if (std::fputs("\n", file) < 0) return 0;
    }
    return Write_Cells(format->lead[0], file) && Write_Cells(format->lead[1], file) ? 1 : 0;
}

int Write_Table_End(const TableFormat* format, std::FILE* file) {
    if (!format || !file) return 0;
    if (!Write_Cells(format->closing[0], file) || !Write_Cells(format->closing[1], file)) return 0;
    if (format->head[0] < 0 && std::fputs("#END_OF_TEXT\n", file) < 0) return 0;
    return 1;
}

bool Format_Table_Args(char* out, size_t size, const char* format, const TableArg* args, int n) {
    if (!out || size == 0) return false;
    // Ends the output at once, so the caller holds an empty string after a later failure.
    out[0] = 0;
    if (!format) return false;
    std::string kinds;
    for (int k = 0; k < n; ++k) kinds += args[k].kind;
    // The kinds form one string, such as "df" for an integer and a float, and a template that does
    // not take them is refused before anything is printed.
    if (!Format_Takes(format, kinds.c_str())) return false;
    // Piece by piece: each conversion printed on its own with its one argument, the length
    // modifiers dropped, so that no argument is read as another type.
    std::string text;
    int next = 0;
    char piece[1024];
    for (const char* p = format; *p;) {
        if (*p != '%') {
            text += *p++;
            continue;
        }
        if (p[1] == '%') {
            text += '%';
            p += 2;
            continue;
        }
        // Flags, width and precision are copied and length modifiers skipped: "%5ld" becomes
        // "%5d", which fits the int passed below.
        std::string spec = "%";
        ++p;
        while (*p && std::strchr("-+ #0'123456789.", *p)) spec += *p++;
        while (*p && std::strchr("hlLqjzt", *p)) ++p;
        const char letter = *p++;
        spec += letter;
        if (next >= n) return false;
        const TableArg& a = args[next++];
        int w = a.kind == 'd'   ? std::snprintf(piece, sizeof piece, spec.c_str(), int(a.i))
                : a.kind == 'f' ? std::snprintf(piece, sizeof piece, spec.c_str(), a.d)
                                : std::snprintf(piece, sizeof piece, spec.c_str(), a.s);
        if (w < 0) return false;
        text += piece;
    }
    // A result longer than out is cut to size - 1 characters and still answers true.
    std::snprintf(out, size, "%s", text.c_str());
    return true;
}

namespace {

void Report_Unfit(const TableFormat* format, const std::string& what) {
    std::printf("Tabellenformat %s: %s passt nicht zu seinen Werten\n", format->key.c_str(),
                what.c_str());
}

} // namespace

int Table_Set_Cell_Args(TableFormat* format, int row, int column, const TableArg* args, int n) {
    TableCell* c = format ? Cell(format->rows, 3, row, column) : nullptr;
    if (!c) return 0;
    if (!c->hasFormat) return 1;
    char buf[1000];
    if (!Format_Table_Args(buf, sizeof buf, c->format.c_str(), args, n)) {
        Report_Unfit(format, "Kopfzelle " + std::to_string(row) + "," + std::to_string(column));
        // An empty cell does not print, so values from an earlier call cannot appear in the head
        // after a misfit.
        c->text.clear();
        return 0;
    }
    c->text = buf;
    return 1;
}

// Prints one line with the text of column entry i as the template for all n arguments. On a misfit
// nothing goes to the file.
int Write_Table_Row(TableFormat* format, int i, std::FILE* file, const TableArg* args, int n) {
    if (!format || !file || i < 0 || i >= int(format->columns.size())) return 0;
    char buf[2000];
    if (!Format_Table_Args(buf, sizeof buf, format->columns[size_t(i)].text.c_str(), args, n)) {
        Report_Unfit(format, "Zeile " + std::to_string(i));
        return 0;
    }
    return std::fprintf(file, "%s\n", buf) < 0 ? 0 : 1;
}
