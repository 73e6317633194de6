// Table formats and the table head writer.
#include "talmurix/app/tlx_tableformat.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "talmurix/viewmodel/tlx_restable.h"
#include "vemowin/core.h"

namespace {

std::map<std::string, std::unique_ptr<TableFormat>> formats;

// Splits a template at every pair 0x03 0x03.
TableCell Make_Cell(const std::string& templ) {
    TableCell c;
    std::vector<std::string> parts;
    size_t at = 0;
    for (;;) {
        size_t next = templ.find("\x03\x03", at);
        parts.push_back(templ.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 2;
    }
    c.text = c.plain = parts[0];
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
        if (!std::fgets(buf, int(sizeof buf) - int(t.size() > 998 ? 998 : t.size()), f)) return false;
        size_t n = std::strlen(buf);
        if (n == 0 || buf[n - 1] != '\n') return false;
        buf[--n] = 0;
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

bool Parse(std::FILE* f, TableFormat& t) {
    int r[3];
    if (std::fscanf(f, " %d%d%d", &r[0], &r[1], &r[2]) != 3) return false;
    std::string rest = Rest_Of_Line(f);
    std::sscanf(rest.c_str(), " %d%d%d%d", &t.positions[0], &t.positions[1], &t.positions[2],
                &t.positions[3]);
    for (int k = 0; k < 3; ++k)
        if (!Read_Cells(f, t.rows[k], r[k])) return false;
    int b[2];
    for (auto* blocks : {t.lead, t.closing}) {
        if (std::fscanf(f, " %d%d", &b[0], &b[1]) != 2) return false;
        Rest_Of_Line(f);
        for (int k = 0; k < 2; ++k)
            if (!Read_Cells(f, blocks[k], b[k])) return false;
    }
    int nw;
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
    if (std::sscanf(rest.c_str(), " %d %li %li", &columns, &a, &c) < 1) columns = 1;
    t.option = int32_t(a);
    t.further = int32_t(c);
    if (columns > 10000) return false;
    return columns <= 0 || Read_Cells(f, t.columns, columns);
}

void Report(const std::string& line) {
    std::printf("Fehler bei TableFormat::addTableFormatFromFILE: \"%s\"\n", line.c_str());
}

bool Cell_Prints(const TableCell& c) { return !c.text.empty() && c.text[0] == ' '; }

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

TableCell* Cell(std::vector<TableCell>* blocks, int nblocks, int block, int column) {
    if (block < 0 || block >= nblocks || column < 0 || column >= int(blocks[block].size()))
        return nullptr;
    return &blocks[block][size_t(column)];
}

}  // namespace

bool TableFormat_Add_From_File(std::FILE* file) {
    char line[100];
    if (!std::fgets(line, sizeof line, file)) return false;
    std::string l = line;
    if (l.size() == 99 && l.back() != '\n') Rest_Of_Line(file);
    std::string bare = l;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    if (bare.empty()) return true;
    if (bare[0] != '#') {
        Report(l);
        return false;
    }
    std::string key = bare.substr(1, bare.find_first_of(" \t", 1) == std::string::npos
                                         ? std::string::npos
                                         : bare.find_first_of(" \t", 1) - 1);
    auto t = std::make_unique<TableFormat>();
    t->key = key;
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
    return 1;
}

TableFormat* Find_Table_Format(const char* key) {
    if (!key) return nullptr;
    auto it = formats.find(key);
    return it == formats.end() ? nullptr : it->second.get();
}

TableFormat* Find_Table_Format_N(const char* key, int n) {
    if (!key) return nullptr;
    char name[200];
    std::snprintf(name, sizeof name, "%s%d", key, n);
    return Find_Table_Format(name);
}

TableFormat* Find_View_Table_Format(const char* key, int n, int32_t command) {
    if (!key) return nullptr;
    char name[200];
    std::snprintf(name, sizeof name, "%s%d/%d", key, n, int(command));
    TableFormat* own = Find_Table_Format(name);
    return own ? own : Find_Table_Format_N(key, n);
}

void Clear_Table_Formats() { formats.clear(); }

namespace {

int Set_Text(TableCell* c, const char* text) {
    if (!c) return 0;
    c->text = text ? text : "";
    return 1;
}

int Set_Template(TableCell* c, const char* templ) {
    if (!c) return 0;
    *c = Make_Cell(templ ? templ : "");
    return 1;
}

}  // namespace

int Table_Set_Cell_Text(TableFormat* format, int row, int column, const char* text) {
    return Set_Text(format ? Cell(format->rows, 3, row, column) : nullptr, text);
}

int Table_Set_Lead_Cell_Text(TableFormat* format, int block, int column, const char* text) {
    return Set_Text(format ? Cell(format->lead, 2, block, column) : nullptr, text);
}

int Table_Set_Closing_Cell_Text(TableFormat* format, int block, int column, const char* text) {
    return Set_Text(format ? Cell(format->closing, 2, block, column) : nullptr, text);
}

int Table_Set_Cell_Template(TableFormat* format, int row, int column, const char* templ) {
    return Set_Template(format ? Cell(format->rows, 3, row, column) : nullptr, templ);
}

int Table_Set_Lead_Cell_Template(TableFormat* format, int block, int column, const char* templ) {
    return Set_Template(format ? Cell(format->lead, 2, block, column) : nullptr, templ);
}

int Table_Set_Closing_Cell_Template(TableFormat* format, int block, int column,
                                    const char* templ) {
    return Set_Template(format ? Cell(format->closing, 2, block, column) : nullptr, templ);
}

int Table_Clear_Cell(TableFormat* format, int row, int column) {
    return Table_Set_Cell_Text(format, row, column, nullptr);
}

int Table_Row_Line_Count(const TableFormat* format, int row) {
    if (!format || row < 0 || row > 2) return 0;
    return Lines_Of(format->rows[row]);
}

const char* Table_Row_Cell_Text(const TableFormat* format, int row, int j) {
    if (format && row >= 0 && row <= 2)
        for (const TableCell& c : format->rows[row])
            if (Cell_Prints(c) && j-- == 0) return c.text.c_str();
    return " ";
}

int Table_Resize_Row(TableFormat* format, int row, int n) {
    if (!format || row < 0 || row > 2) return -1;
    std::vector<TableCell>& cells = format->rows[row];
    const int old = int(cells.size());
    n = std::max(n, 0);
    if (n == old) return old;
    cells.resize(size_t(n));
    return std::min(old, n);
}

bool Table_Header_Cell_Of(const TableFormat* format, int index, int* row, int* column) {
    if (!format || index < 0 || index > 3) return false;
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
    out[0] = 0;
    if (!format) return false;
    std::string kinds;
    for (int k = 0; k < n; ++k) kinds += args[k].kind;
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
    std::snprintf(out, size, "%s", text.c_str());
    return true;
}

namespace {

// A format that does not fit the values its caller passes: said once per table format.
void Report_Unfit(TableFormat* format, const std::string& what) {
    if (format->reported) return;
    format->reported = true;
    std::printf("Tabellenformat %s: %s passt nicht zu seinen Werten\n", format->key.c_str(),
                what.c_str());
}

int Cell_Args(TableFormat* format, TableCell* c, const std::string& what, const TableArg* args,
              int n) {
    if (!c) return 0;
    if (!c->hasFormat) return 1;
    char buf[1000];
    if (!Format_Table_Args(buf, sizeof buf, c->format.c_str(), args, n)) {
        Report_Unfit(format, what);
        c->text = c->plain;
        return 0;
    }
    c->text = buf;
    return 1;
}

} // namespace

int Table_Set_Cell_Args(TableFormat* format, int row, int column, const TableArg* args, int n) {
    if (!format) return 0;
    return Cell_Args(format, Cell(format->rows, 3, row, column),
                     "Kopfzelle " + std::to_string(row) + "," + std::to_string(column), args, n);
}

int Table_Set_Lead_Cell_Args(TableFormat* format, int block, int column, const TableArg* args,
                             int n) {
    if (!format) return 0;
    return Cell_Args(format, Cell(format->lead, 2, block, column),
                     "Vorspann " + std::to_string(block) + "," + std::to_string(column), args, n);
}

int Table_Set_Closing_Cell_Args(TableFormat* format, int block, int column,
                                const TableArg* args, int n) {
    if (!format) return 0;
    return Cell_Args(format, Cell(format->closing, 2, block, column),
                     "Abschluss " + std::to_string(block) + "," + std::to_string(column), args,
                     n);
}

int Write_Table_Row(TableFormat* format, int i, std::FILE* file, const TableArg* args, int n) {
    if (!format || !file || i < 0 || i >= int(format->columns.size())) return 0;
    char buf[2000];
    const std::string& templ = format->columns[size_t(i)].text;
    if (!Format_Table_Args(buf, sizeof buf, templ.c_str(), args, n)) {
        Report_Unfit(format, "Zeile " + std::to_string(i));
        std::fprintf(file, "%s\n", templ.c_str());
        return 0;
    }
    return std::fprintf(file, "%s\n", buf) < 0 ? 0 : 1;
}

int Write_Table_First_Column(TableFormat* format, std::FILE* file, const TableArg* args, int n) {
    return Write_Table_Row(format, 0, file, args, n);
}

bool Write_Blank_Text(std::FILE* file, const char* text) {
    return file && std::fputc(' ', file) != EOF && std::fputs(text ? text : "", file) >= 0;
}
