#include "vemoextr/annex/nadec1.h"

#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadtext.h"
#include "qrnstream.h" // qrn::Read_Whole_Line
#include "vemowin/core.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kStandardSet = "EC-Standardparameter";
constexpr const char* kCopyComment = "benutzerdefiniert, editierbar";
constexpr size_t kTextLength = 198;
// Larger tables than this are taken for a broken layout line, not allocated.
constexpr long kMaxTableValues = 100000;

// A whole line without its line end (a carriage return of a Windows file included).
bool read_line(FILE* file, std::string& line) {
    if (!qrn::Read_Whole_Line(file, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool begins_with(const std::string& line, const char* key) {
    return line.compare(0, std::strlen(key), key) == 0;
}

// The number directly behind "~TAB" or "#TAB", or -1.
int table_number(const std::string& line) {
    int n;
    return std::sscanf(line.c_str() + 4, "%d", &n) == 1 ? n : -1;
}

std::string value_path(int user_set) {
    const char* folder = QRNGetEnv(user_set ? "DRAM" : "DATA");
    if (!folder) return {};
    return std::string(folder) + (user_set ? "\\WUSL-NADs.def" : "\\NAD\\WUSL-Tabs.val");
}

// Reads count ints into out; on a failure out is unchanged.
bool read_ints(FILE* file, int* out, int count) {
    std::vector<int> read(static_cast<size_t>(count));
    for (int& v : read)
        if (!NAD_Read_Int(file, &v)) return false;
    std::copy(read.begin(), read.end(), out);
    return true;
}

// The comment line and the values of a table key; a table cut short or holding a word for a
// number keeps what it held before this entry.
void read_table_values(FILE* file, NadWuslTable& table) {
    std::string comment;
    if (!read_line(file, comment)) return;
    std::vector<double> values(table.values.size());
    for (double& v : values)
        if (!NAD_Read_Real(file, &v)) return;
    table.comment = comment;
    table.values = std::move(values);
    table.has_values = 1;
}

void read_integers(FILE* file, NadEc1Tables& r) {
    int head[2];
    if (!read_ints(file, head, 2)) return;
    int count = head[0] > 10 ? 10 : head[0];
    if (count < 1) return;
    read_ints(file, r.integers, count);
}

// One table definition of the layout file behind its "#TAB" line; false when it is incomplete.
bool read_table_layout(FILE* file, NadWuslTable& table) {
    if (!read_line(file, table.title) || !read_line(file, table.text)) return false;
    if (table.title.size() > kTextLength) table.title.resize(kTextLength);
    if (table.text.size() > kTextLength) table.text.resize(kTextLength);
    int numbers[10];
    if (!read_ints(file, numbers, 10) || !NAD_Read_Word(file, table.token)) return false;
    for (int i = 0; i < 8; i++)
        table.layout[i] = numbers[i];
    table.layout[4] = numbers[4] - numbers[0];
    table.layout[5] = numbers[5] - numbers[1];
    int columns = numbers[8], rows = numbers[9];
    if (columns < 1 || rows < 1 || static_cast<long>(columns) * rows > kMaxTableValues)
        return false;
    table.columns = columns;
    table.rows = rows;
    table.values.assign(static_cast<size_t>(columns) * rows, 0.0);
    return true;
}

void empty_table(NadWuslTable* table) {
    if (!table) return;
    table->comment.clear();
    table->has_values = 0;
    std::fill(table->values.begin(), table->values.end(), 0.0);
}

// The values shared by both tables' sizes; a smaller source leaves zeros behind.
void copy_values(NadWuslTable& target, const NadWuslTable& source) {
    size_t n = std::min(target.values.size(), source.values.size());
    std::copy(source.values.begin(), source.values.begin() + n, target.values.begin());
    std::fill(target.values.begin() + n, target.values.end(), 0.0);
}

} // namespace

int Read_WUSL_Layout(NadEc1Tables* record) {
    if (!record) return 0;
    const char* data = QRNGetEnv("DATA");
    if (!data) return 0;
    FILE* file = plat::Fopen(std::string(data) + "\\NAD\\WUSL-Tabs.def", "r");
    if (!file) return 0;
    std::memset(record->integers, 0, sizeof record->integers);
    Free_WUSL_Tables(record);
    int count = 0;
    std::string line;
    while (read_line(file, line)) {
        if (!begins_with(line, "#TAB")) continue;
        int n = table_number(line);
        if (n < 1 || n > NAD_EC1_TABLES) continue;
        record->tables[n - 1] = std::make_unique<NadWuslTable>();
        if (!read_table_layout(file, *record->tables[n - 1])) break;
        count++;
    }
    std::fclose(file);
    return count;
}

// Values and flags are cleared first, so that a table that neither the standard entry nor
// the set's own entry holds does not keep the values of the set loaded before.
void NAD_EC1_Defaults(NadEc1Tables* record) {
    if (!record) return;
    record->variant = 0;
    std::memset(record->integers, 0, sizeof record->integers);
    for (auto& table : record->tables)
        empty_table(table.get());
    record->option_1 = record->option_2 = 2;
    std::string path = value_path(0);
    if (!path.empty()) Read_EC1_Entry(path.c_str(), kStandardSet, record);
}

void Load_NAD_EC1(int user_set, const char* set_name, NadEc1Tables* record) {
    std::string path = value_path(user_set);
    if (!path.empty()) Read_EC1_Entry(path.c_str(), set_name, record);
}

void Load_EC1_DIN1055(void) { Load_NAD_EC1(0, "DIN 1055-(4+5)", Get_NAD_EC1()); }

// The name line must be the whole set name: "Set 1" does not take the entry of "Set 10". The
// "#NAD" line that ends an entry starts the next one and is examined like any other.
int Read_EC1_Entry(const char* path, const char* set_name, NadEc1Tables* record) {
    if (!path || !set_name || !record) return 0;
    FILE* file = plat::Fopen(path, "r");
    if (!file) return 0;
    int found = 0;
    std::string line, name;
    bool at_key = false;
    while (at_key || read_line(file, line)) {
        at_key = false;
        if (!begins_with(line, "#NAD")) continue;
        if (!read_line(file, name)) break;
        if (begins_with(name, "#NAD")) { // an entry without a name: this line is a key
            line = name;
            at_key = true;
            continue;
        }
        if (name != set_name) continue;
        found = 1;
        NAD_Read_Int(file, &record->variant);
        if (Read_EC1_Blocks(file, record)) {
            line = "#NAD";
            at_key = true;
        }
    }
    std::fclose(file);
    return found;
}

int Read_EC1_Blocks(FILE* file, NadEc1Tables* record) {
    if (!file || !record) return 0;
    std::string line;
    while (read_line(file, line)) {
        if (begins_with(line, "#NAD")) return 1;
        if (begins_with(line, "~DATA")) {
            int numbers[3];
            if (read_ints(file, numbers, 3)) {
                record->option_1 = numbers[1];
                record->option_2 = numbers[2];
            }
        } else if (begins_with(line, "~TAB")) {
            int n = table_number(line);
            if (n == 99)
                read_integers(file, *record);
            else if (n >= 1 && n <= NAD_EC1_TABLES && record->tables[n - 1])
                read_table_values(file, *record->tables[n - 1]);
        }
    }
    return 0;
}

void Select_EC1_Variant(NadEc1Tables* record, int variant_flag) {
    if (!record) return;
    record->variant = variant_flag ? 2 : 1;
    empty_table(record->tables[variant_flag ? 8 : 7].get());
}

void Write_EC1_Blocks(FILE* file, const NadEc1Tables* record) {
    if (!file || !record) return;
    std::fprintf(file, "~DATA\n%d %d %d\n\n", 1, record->option_1, record->option_2);
    for (int n = 1; n <= NAD_EC1_TABLES; n++) {
        const NadWuslTable* table = record->tables[n - 1].get();
        if (!table || !table->has_values) continue;
        std::fprintf(file, "~TAB%d\n%s\n", n, table->comment.c_str());
        for (int row = 0; row < table->rows; row++) {
            for (int col = 0; col < table->columns; col++)
                std::fprintf(file, " %6.3f",
                             table->values[static_cast<size_t>(row) * table->columns + col]);
            std::fputc('\n', file);
        }
        std::fputc('\n', file);
    }
    std::fprintf(file, "~TAB99\n %d 0", 10);
    for (int v : record->integers)
        std::fprintf(file, " %d", v);
    std::fprintf(file, "\n\n");
}

int Write_EC1_Entry(int append, const char* set_name, const NadEc1Tables* record) {
    if (!set_name || !record) return 0;
    std::string path = value_path(1);
    if (path.empty()) return 0;
    FILE* file = plat::Fopen(path, append ? "a" : "w");
    if (!file) return 0;
    std::fprintf(file, "#NAD\n%s\n%d\n\n", set_name, record->variant);
    Write_EC1_Blocks(file, record);
    bool ok = !std::ferror(file);
    return std::fclose(file) == 0 && ok ? 1 : 0;
}

int NAD_EC1_Differs(const NadEc1Tables* a, const NadEc1Tables* b) {
    if (!a || !b) return 1;
    for (int n = 0; n < NAD_EC1_TABLES; n++) {
        const NadWuslTable* ta = a->tables[n].get();
        const NadWuslTable* tb = b->tables[n].get();
        if (!ta || !tb) continue;
        if (ta->has_values != tb->has_values) return 1;
        if (!ta->has_values) continue;
        if (tb->values.size() < ta->values.size()) return 1;
        for (size_t i = 0; i < ta->values.size(); i++)
            if (NAD_Reals_Differ(ta->values[i], tb->values[i])) return 1;
    }
    if (std::memcmp(a->integers, b->integers, sizeof a->integers) != 0) return 1;
    return a->option_1 != b->option_1 || a->option_2 != b->option_2;
}

void Copy_NAD_EC1(NadEc1Tables* target, const NadEc1Tables* source) {
    if (!target || !source || target == source) return;
    for (int n = 0; n < NAD_EC1_TABLES; n++) {
        NadWuslTable* to = target->tables[n].get();
        const NadWuslTable* from = source->tables[n].get();
        if (!to) continue;
        if (from && from->has_values) {
            to->comment = kCopyComment;
            copy_values(*to, *from);
            to->has_values = 1;
        } else {
            to->has_values = 0;
        }
    }
    std::memcpy(target->integers, source->integers, sizeof target->integers);
    target->option_1 = source->option_1;
    target->option_2 = source->option_2;
}

void Free_WUSL_Tables(NadEc1Tables* record) {
    if (!record) return;
    for (auto& table : record->tables)
        table.reset();
}
