/*
 * Loading picks a path by number or name, has the file read into the record, then completes the EN
 * 1991 tables and the EN 1992 variant from the name and variant just read. Reading parses the
 * header into locals, stores it and leaves the two blocks to their own readers. The line search
 * stands apart from both: it works on an already open file and keeps its new position only when
 * the key is found.
 */
#include "nadfile.h"

#include "nadec2blk.h"
#include "nadtext.h"
#include "qrnstream.h" // qrn::Read_Enclosed, qrn::Read_Whole_Line
#include "textinput.h" // Find_Key_Line
#include "vemowin/core.h"

#include <cstring>
#include <string>

int NAD_Trace_Switch = 0;

int Find_NAD_Block_Line(FILE* file, const char* key, const char* stop_key, int* number) {
    if (!file || !key) return 0;
    std::fpos_t start;
    if (std::fgetpos(file, &start) != 0) return 0;
    // Both keys are compared as prefixes. With the key "#NAD", the line "#NAD 12" matches and puts
    // 12 into number; a bare "#NAD" also returns 1 but leaves number untouched.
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
        if (stop_length && line.compare(0, stop_length, stop_key) == 0) {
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
    for (const char* p = kHead; *p; p++)
        if (std::fgetc(file) != static_cast<unsigned char>(*p)) return false;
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
    // Header values stay in locals until the last of them has been read, because each early return
    // here must leave the record alone.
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
    if (Find_Key_Line("#EC0", file, nullptr) && Read_EC0_Block(file, &record->ec0, 1) < 0)
        broken("#EC0");
    if (Find_Key_Line("#EC2", file, nullptr) && Read_EC2_Block(file, &record->ec2) < 0)
        broken("#EC2");
    return whole ? 1 : 0;
}

int Load_NAD_Set(int number, const char* name, NadSetRecord* record) {
    // Number 0 selects by name, so a name is required only then; with another number it is
    // ignored.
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
    // After a broken block this is 0 although the record already holds the new header, so a caller
    // must not go on using its old contents.
    int read = Read_NAD_File(file, record);
    std::fclose(file);
    if (!read) return 0;
    record->user_set = number > 0 ? 1 : 0;
    // These steps need the name and variant from the file, not the arguments, and the variant can
    // be selected only once the tables are loaded.
    Load_NAD_EC1(number != 0, record->name, &record->ec1);
    Select_EC1_Variant(&record->ec1, record->variant);
    Set_NAD_EC2_Variant(&record->ec2, record->variant);
    return 1;
}
