// The menu-state index table and the menu-state block.
#include "talmurix/app/tlxstate.h"

#include <string>
#include <vector>

#include "vemowin/core.h"
#include "workfile.h"

namespace {

// Translates between list positions and menu command codes when menu states are loaded and saved.
// The index file fills one table held here, and index_loaded decides whether Write_Menu_States
// stores codes or positions and how Read_Menu_States takes a value. Read_Menu_State_File_Once
// therefore has to run before a block is read or written if codes are wanted.
struct Index_List {
    std::vector<int32_t> codes;  // empty: the file did not fill the list
};

std::vector<Index_List> index_table;
bool index_loaded = false;

void Scan_Error(const std::string& path) {
    std::printf("_ReadMenuStateIndex2Code: Error, fscanf(%s, ...)\n", path.c_str());
}

// Bytes left in the file from the current position.
long Bytes_Left(std::FILE* file) {
    // Restores the old position before answering. When the length cannot be found the answer is 0,
    // which makes the count checks refuse all but a count of 1.
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? end - here : 0;
}

// Whatever follows the numbers on a line is ignored.
void Skip_Line(std::FILE* file) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
}

int Read_Index_File(std::FILE* file, const std::string& path) {
    int n = 0;
    if (std::fscanf(file, " %d", &n) != 1) {
        Scan_Error(path);
        return 0;
    }
    Skip_Line(file);
    if (n <= 0) return 1;
    // Every entry takes at least a line of two numbers: a count beyond that is no index file,
    // and nothing is allocated for it.
    if (long(n) > Bytes_Left(file) / 4 + 1) {
        Scan_Error(path);
        return 0;
    }
    index_table.assign(size_t(n), Index_List{});
    for (int entry = 0; entry < n; ++entry) {
        int i = -1, values = 0;
        if (std::fscanf(file, " %d %d", &i, &values) != 2 || i < 0 || i >= n) {
            Scan_Error(path);
            return 0;
        }
        Skip_Line(file);
        if (values <= 0) continue;
        // Each value takes a number and a line end; a count that the rest of the file cannot
        // hold is refused before anything is allocated for it.
        if (long(values) > (Bytes_Left(file) + 1) / 2) {
            Scan_Error(path);
            return 0;
        }
        // An entry names its list itself, so the order in the file is free; a second entry with
        // values for the same list replaces the first.
        std::vector<int32_t>& codes = index_table[size_t(i)].codes;
        // Values not reached because of a faulty line stay -1, the same answer as for a place
        // outside the table.
        codes.assign(size_t(values), -1);
        for (int j = 0; j < values; ++j) {
            int code = -1;
            if (std::fscanf(file, " %d", &code) != 1) {
                Scan_Error(path);
                return 0;
            }
            Skip_Line(file);
            codes[size_t(j)] = code;
        }
    }
    return 1;
}

} // namespace

int _ReadMenuStateIndex2Code(ViewSelectionList** lists, int count) {
    // Emptied before anything can fail, so no codes of an earlier file survive. This function
    // leaves index_loaded alone.
    index_table.clear();
    index_table.shrink_to_fit();
    if (!lists || count <= 0) return 1;
    const char* folder = CurOb_Programpath();
    if (!folder || !*folder) return -1;
    char name[QRN_PATH_MAX + 40];
    // Application number 42 gives TLX00042.ICD.
    const int length = std::snprintf(name, sizeof name, "%s\\TLX%5.5d.ICD", folder,
                                     CurOb_Application_Number());
    // A name cut off by the buffer counts as a missing file, since it would point to another path.
    if (length <= 0 || size_t(length) >= sizeof name || !plat::File_Exists(name)) return -1;
    const std::string path = name;
    std::FILE* file = plat::Fopen(path, "r");
    if (!file) {
        std::printf("_ReadMenuStateIndex2Code: Error, fopen(%s, ...)\n", path.c_str());
        return 0;
    }
    const int result = Read_Index_File(file, path);
    std::fclose(file);
    return result;
}

int Read_Menu_State_File_Once(ViewSelectionList** lists, int count) {
    if (index_loaded) return 1;
    const int result = _ReadMenuStateIndex2Code(lists, count);
    // A call without lists also ends in 1 and sets the flag, with an empty table.
    if (result == 0 || result == 1) index_loaded = true;
    return result;
}

bool Menu_State_Index_Loaded() { return index_loaded; }

int32_t Menu_State_Code(int32_t i, int32_t j) {
    if (i < 0 || j < 0 || size_t(i) >= index_table.size()) return -1;
    const std::vector<int32_t>& codes = index_table[size_t(i)].codes;
    return size_t(j) < codes.size() ? codes[size_t(j)] : -1;
}

int32_t Menu_State_List_Count() { return int32_t(index_table.size()); }

int Read_Menu_States(std::FILE* file, ViewSelectionList** lists, int count) {
    if (!file) return 0;
    int code = 0, i = 0, v = 0;
    while (std::fscanf(file, " %i%d%d", &code, &i, &v) == 3 && i >= 0) {
        if (i >= count || !lists || !lists[i]) continue;
        if (!index_loaded) {
            Menu_List_Set_Current_State(lists[i], v);
            continue;
        }
        int32_t command;
        // Undoes the form used by Write_Menu_States: code 7 is stored as -9 and comes back as 7.
        // Codes from -1 up are stored as negative numbers, so they cannot be taken for positions.
        if (v < 0) {
            command = -v - 2;
        } else {
            command = Menu_State_Code(i, v);
            // A position without a code in the table is handed on as Menu_Code_Ordinal plus the
            // position.
            if (command == -1) command = v + Menu_Code_Ordinal;
        }
        Menu_Node_Select(lists[i], command);
    }
    return 1;
}

int Write_Menu_States(std::FILE* file, ViewSelectionList** lists, int count) {
    if (!file) return 0;
    for (int i = 0; lists && i < count; ++i) {
        if (!lists[i]) continue;
        const int32_t value = index_loaded ? -Menu_Node_Current_Command(lists[i]) - 2
                                           : Menu_List_Current_Index(lists[i]);
        if (std::fprintf(file, "0 %d %d\n", i, int(value)) < 0) return 0;
    }
    return std::fprintf(file, "0 -1 -1\n") < 0 ? 0 : 1;
}

void Reset_Menu_State_Index() {
    index_table.clear();
    index_table.shrink_to_fit();
    index_loaded = false;
}
