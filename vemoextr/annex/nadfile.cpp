/*
 * Moves whole national-annex sets between records and text files. Read_NAD_File and WriteNadFile
 * work on an open file and leave each block body to the functions of its part; Load_NAD_Set and
 * Write_User_NAD_Set add the paths around them. The EN 1991 tables are not in the file, so the
 * loader fetches them afterwards by the name found in the header. Safeguard_Proper_Version turns
 * an old list into single files through the same writing path as a user set.
 */
#include "vemoextr/annex/nadfile.h"

#include "vemoextr/annex/nadec2blk.h"
#include "vemoextr/annex/nadtext.h"
#include "qrnstream.h" // qrn::Read_Enclosed, qrn::Read_Whole_Line
#include "vemoextr/dialog/textinput.h" // Find_Key_Line
#include "vemowin/core.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

int NAD_Trace_Switch = 0;

// After a hit the file stands behind the key line, ready for the block body to be read. Only the
// beginning of a line is compared, so a key also matches longer words that start with it. The key
// is tested before the stop key and wins when a line fits both.
int Find_NAD_Block_Line(FILE* file, const char* key, const char* stop_key, int* number) {
    if (!file || !key) return 0;
    std::fpos_t start;
    if (std::fgetpos(file, &start) != 0) return 0;
    size_t key_length = std::strlen(key);
    size_t stop_length = stop_key ? std::strlen(stop_key) : 0;
    std::string line;
    while (qrn::Read_Whole_Line(file, line)) {
        if (line.compare(0, key_length, key) == 0) {
            int value;
            if (number && std::sscanf(line.c_str() + key_length, "%d", &value) == 1)
                *number = value;
            return 1;
        }
        // The length test keeps a null stop key out of the comparison and stops an empty one from
        // matching every line.
        if (stop_length && line.compare(0, stop_length, stop_key) == 0) {
            // Going back to the start lets the caller search the same entry for another key,
            // whatever the order of its blocks.
            std::fsetpos(file, &start);
            return 2;
        }
        if (NAD_Trace_Switch && line.size() > 1)
            std::printf("***** Spooling *****: %s\n", line.c_str());
    }
    std::fsetpos(file, &start);
    return 0;
}

namespace {

// "NAD/Version" and a number, blanks allowed between them.
bool read_version_line(FILE* file) {
    static const char kHead[] = "NAD/Version";
    // The match is exact from the first byte, so a leading blank refuses the file. A file that
    // ends early fails too, because EOF equals no character.
    for (const char* p = kHead; *p; p++)
        if (std::fgetc(file) != static_cast<unsigned char>(*p)) return false;
    // The number must be present, but its value is not used: any version is accepted.
    int version;
    return NAD_Read_Int(file, &version) != 0;
}

} // namespace

// The header is read before anything is stored, so that a refused file leaves the record as it
// was. Every block is read even after one failed, but such a set is not reported as read.
int Read_NAD_File(FILE* file, NadSetRecord* record) {
    if (!file || !record) return 0;
    std::rewind(file);
    int type_id, variant;
    std::string name;
    bool closed = false;
    if (!read_version_line(file) || !NAD_Read_Int(file, &type_id)) return 0;
    if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks, false,
                           &closed) < 0 ||
        !closed)
        return 0;
    if (!NAD_Read_Int(file, &variant)) return 0;
    record->type_id = type_id;
    record->variant = variant;
    // Longer names are cut to the field; the part records behind it stay untouched.
    std::snprintf(record->name, sizeof record->name, "%s", name.c_str());
    if (NAD_Trace_Switch)
        std::printf("Read_NAD_File: %d \xAE%s\xAF %d\n", type_id, record->name, variant);
    bool whole = true;
    auto broken = [&whole](const char* key) {
        whole = false;
        if (NAD_Trace_Switch) std::printf("Read_NAD_File: %s ERROR\n", key);
    };
    // A block that is not found skips its reader and does not count as broken. The readers of EN
    // 1990 and EN 1992 report failure by a negative result, the other four by any non-zero one,
    // hence the two kinds of test below.
    if (Find_Key_Line("#EC0", file, nullptr) && Read_EC0_Block(file, &record->ec0, 1) < 0)
        broken("#EC0");
    if (Find_Key_Line("#EC2", file, nullptr) && Read_EC2_Block(file, &record->ec2) < 0)
        broken("#EC2");
    if (Find_Key_Line("#EC3", file, nullptr) && Read_EC3_Block(file, &record->ec3, 1) != 0)
        broken("#EC3");
    if (Find_Key_Line("#EC5", file, nullptr) && Read_EC5_Block(file, &record->ec5, 1) != 0)
        broken("#EC5");
    if (Find_Key_Line("#EC6", file, nullptr) && Read_EC6_Block(file, &record->ec6) != 0)
        broken("#EC6");
    if (Find_Key_Line("#EC9", file, nullptr) && Read_EC9_Block(file, &record->ec9) != 0)
        broken("#EC9");
    return whole ? 1 : 0;
}

// Sets of the type of "Deutschland" follow the German annex.
int NAD_Set_Annex_Kind(const NadSetRecord* record) { return record && record->type_id == 18 ? 1 : 0; }

// Type id, name and user flag are left to the caller, as the conversion of the old list shows.
void Init_NAD_Set_Parts(NadSetRecord* record) {
    if (!record) return;
    record->variant = 0;
    NAD_EC0_Defaults(&record->ec0);
    NAD_EC2_Standard_Defaults(&record->ec2);
    Init_EC3_Record(&record->ec3);
    Init_EC5_Record(&record->ec5);
    Init_EC6_Record(&record->ec6);
    Init_EC9_Record(&record->ec9);
}

int WriteNadFile(FILE* file, const NadSetRecord* record) {
    if (!file || !record) return -1;
    if (std::fprintf(file, "NAD/Version 1\n\n %d \xAE%s\xAF %d\n", record->type_id, record->name,
                     record->variant) < 0)
        return -1;
    // The results of the headings and of the first three blocks are not looked at one by one. A
    // failed write leaves the stream's error indicator set, and the ferror test at the end turns
    // that into -1.
    std::fprintf(file, "\n\n#EC0\n");
    Write_EC0_Block(file, &record->ec0);
    std::fprintf(file, "\n\n#EC2\n");
    Write_EC2_Block(file, &record->ec2);
    std::fprintf(file, "\n\n#EC3\n");
    Write_EC3_Block(file, &record->ec3);
    std::fprintf(file, "\n\n#EC5\n");
    if (Write_EC5_Block(file, &record->ec5) < 0) return -1;
    std::fprintf(file, "\n\n#EC6\n");
    if (Write_EC6_Block(file, &record->ec6) < 0) return -1;
    std::fprintf(file, "\n\n#EC9\n");
    if (Write_EC9_Block(file, &record->ec9) < 0) return -1;
    return std::ferror(file) ? -1 : 0;
}

// The name counts only when the number is 0. A file that breaks in one of its blocks gives 0
// although the record has already been partly overwritten, so a caller that still needs its old
// set must load into another record.
int Load_NAD_Set(int number, const char* name, NadSetRecord* record) {
    if (!record || (number == 0 && !name)) return 0;
    const char* folder = QRNGetEnv(number != 0 ? "DRAM" : "DATA");
    if (!folder) return 0;
    char path[1024];
    if (number != 0)
        std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", folder, number);
    else
        std::snprintf(path, sizeof path, "%s\\NAD\\%s.NAD", folder, name);
    FILE* file = plat::Fopen(path, "r");
    if (!file) return 0;
    int read = Read_NAD_File(file, record);
    std::fclose(file);
    if (!read) return 0;
    record->user_set = number > 0 ? 1 : 0;
    // This has to follow the reading, since it uses the name from the file's header, cut to the 27
    // characters the field holds. The variant can be selected only once the tables are there.
    Load_NAD_EC1(number != 0, record->name, &record->ec1);
    Select_EC1_Variant(&record->ec1, record->variant);
    Set_NAD_EC2_Variant(&record->ec2, record->variant);
    // Derived from the type id of the header: type 18 gives 1, type 19 gives 0.
    record->ec2.annex_kind = NAD_Set_Annex_Kind(record);
    Set_EC3_Variant(&record->ec3, record->variant);
    Set_EC5_Variant(&record->ec5, record->variant);
    // The header's variant word replaces the one the block itself carried, so the parts agree with
    // the set. The factors read from the block stay.
    Set_EC6_Variant(&record->ec6, record->variant);
    Set_EC9_Variant(&record->ec9, record->variant);
    return 1;
}

namespace {

// Must give the same path that Load_NAD_Set builds for a user set, or written sets would not be
// found again.
std::string user_set_path(const char* dram, int number) {
    return std::string(dram) + "\\NADS\\" + std::to_string(number) + ".NAD";
}

// The set goes to a temporary file of the same folder first, renamed over the set's file only
// when it was written and closed whole.
int write_set_file(const std::string& path, const NadSetRecord* record) {
    std::string temporary = path + ".tmp";
    FILE* file = plat::Fopen(temporary, "w");
    if (!file) return -1;
    int written = WriteNadFile(file, record);
    // The close comes first in the condition so that it happens even after a failed write, and
    // before the renaming. Buffered text may reach the disk only then, so its result counts as
    // part of the writing.
    if (std::fclose(file) != 0 || written < 0 || !plat::Rename_File(temporary, path)) {
        plat::Remove_File(temporary);
        return -1;
    }
    return 0;
}

// "#NAD <type id> «name»" of the old list.
bool read_old_entry_head(const std::string& line, int* type_id, std::string& name) {
    // The caller has already matched the four characters "#NAD", so the offset stays inside the
    // line.
    const char* p = line.c_str() + 4;
    char* end = nullptr;
    long id = std::strtol(p, &end, 10);
    if (end == p) return false;
    // The search for the opening mark starts behind the number, and the closing mark is sought
    // behind the opening one. Nothing is stored until both are found.
    size_t open = line.find('\xAE', end - line.c_str());
    if (open == std::string::npos) return false;
    size_t close = line.find('\xAF', open + 1);
    if (close == std::string::npos) return false;
    *type_id = static_cast<int>(id);
    // In "#NAD 18 «X»" the marks stand at 8 and 10, which gives one character from position 9.
    name = line.substr(open + 1, close - open - 1);
    return true;
}

void safeguard_error(int code) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", code);
}

} // namespace

int Write_User_NAD_Set(int number, const NadSetRecord* record) {
    const char* dram = QRNGetEnv("DRAM");
    if (!dram || number <= 0) return -1;
    std::string path = user_set_path(dram, number);
    if (!record) return plat::Remove_File(path) ? 0 : -1;
    return write_set_file(path, record);
}

void Safeguard_Proper_Version(void) {
    const char* dram = QRNGetEnv("DRAM");
    if (!dram) {
        safeguard_error(1);
        return;
    }
    std::string folder = std::string(dram) + "\\NADS";
    // The folder itself marks the conversion as done. It is created even when there is no old
    // list, and later calls return here.
    if (plat::Folder_Exists(folder)) return;
    if (!plat::Make_Folder(folder)) {
        safeguard_error(2);
        return;
    }
    if (!plat::Folder_Exists(folder)) {
        safeguard_error(3);
        return;
    }
    FILE* list = plat::Fopen(std::string(dram) + "\\NADs-EC2.DEF", "r");
    if (!list) return;
    // Number of the next file, not of the entry: if the third of four entries cannot be written,
    // the fourth becomes 3.NAD.
    int number = 1;
    std::string line;
    while (qrn::Read_Whole_Line(list, line)) {
        if (line.compare(0, 4, "#NAD") != 0) continue;
        // A new record for each entry, so that no value of one set carries over into the next.
        auto set = std::make_unique<NadSetRecord>();
        Init_NAD_Set_Parts(set.get());
        std::string name;
        if (!read_old_entry_head(line, &set->type_id, name)) {
            if (NAD_Trace_Switch) std::printf("Safeguard_Proper_Version: skipped\n");
            continue;
        }
        std::snprintf(set->name, sizeof set->name, "%s", name.c_str());
        set->user_set = 1;
        // The blocks of an entry come in this order in the old list.
        Read_EC2_Block(list, &set->ec2);
        Read_EC3_Block(list, &set->ec3, 0);
        Read_EC5_Block(list, &set->ec5, 0);
        Read_EC0_Block(list, &set->ec0, 0);
        // Whatever variant words the old blocks brought are set to 0, a set for buildings. EN 1996
        // and EN 1999 are not read from the list and keep the defaults set above.
        set->variant = 0;
        Set_EC3_Variant(&set->ec3, 0);
        Set_EC5_Variant(&set->ec5, 0);
        Set_NAD_EC2_Variant(&set->ec2, 0);
        // An entry that cannot be written takes no number, so the store has no gaps.
        if (write_set_file(user_set_path(dram, number), set.get()) == 0)
            number++;
        else if (NAD_Trace_Switch)
            std::printf("Safeguard_Proper_Version: not written\n");
    }
    std::fclose(list);
}
