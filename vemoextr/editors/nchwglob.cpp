#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwdef.h"

#include "vemoextr/editors/einwblock.h"

#include "qrnstream.h"
#include "vemoextr/dialog/textinput.h"

#include "vemowin/core.h"

#include <cstring>
#include <string>

namespace {
NchwGlobalSettings settings;
NchwSwitches switches;

void copy_cut(char* field, size_t size, const char* text, size_t most) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > most) n = most;
    if (n > size - 1) n = size - 1;
    if (n) std::memcpy(field, text, n);
    field[n] = 0;
}

int read_int(FILE* f, int* out) { return std::fscanf(f, " %d", out) == 1; }

// A name between 0xAE and 0xAF after blanks, tabs and line ends, at most 255 characters kept,
// stored cut to its field.
int read_name(FILE* f, char* field, size_t size) {
    char buffer[256];
    if (Einw_Read_Closed_Name(f, buffer) < 0) return 0;
    copy_cut(field, size, buffer, size - 1);
    return 1;
}

void write_name(FILE* f, const char* text) {
    std::fprintf(f, "\xae%s\xaf\n", text ? text : "");
}
} // namespace

NchwGlobalSettings& Nchw_Settings() { return settings; }
NchwSwitches& Nchw_Switches() { return switches; }

void Nchw_Standard_Kmod(int service_class, double kmod[5], double* kdef) {
    static const double k12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    static const double k3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    const double* k = service_class == 2 ? k3 : k12;
    for (int i = 0; i < 5; i++)
        kmod[i] = k[i];
    if (kdef) *kdef = service_class == 2 ? 2.0 : service_class == 1 ? 0.8 : 0.6;
}

int Nchw_Get_Global_Settings(NchwStateRecord* r) {
    if (!r) return 0;
    *r = {};
    r->families = settings.families;
    std::memcpy(r->limits, switches.limits, sizeof r->limits);
    r->comments = switches.comments;
    std::memcpy(r->options, switches.options, sizeof r->options);
    r->auto_rule = switches.auto_rule;
    // The definition file the host named (the table's own name), not a default of the editor.
    copy_cut(r->definition_file, sizeof r->definition_file, Nachweis_Def_Name(), 259);
    copy_cut(r->factor_file, sizeof r->factor_file, switches.factor_file, 259);
    r->extremisation_mode = switches.extremisation_mode;
    copy_cut(r->help_id, sizeof r->help_id, switches.help_id, 49);
    r->collective_limit = switches.collective_limit;
    copy_cut(r->program, sizeof r->program, switches.program, 49);
    return 1;
}

int Nchw_Set_Global_State(NchwStateRecord* r) {
    if (!r) return 0;
    settings.families = r->families;
    std::memcpy(switches.limits, r->limits, sizeof r->limits);
    switches.comments = r->comments;
    std::memcpy(switches.options, r->options, sizeof r->options);
    switches.auto_rule = r->auto_rule;
    // The host's definition file: a table read from another file is freed, so that the next
    // demand reads the one named.
    char name[33];
    copy_cut(name, sizeof name, r->definition_file, 32);
    if (name[0] && std::strcmp(name, Nachweis_Def_Name()) != 0) {
        if (Nchw_Types().loaded) Nchw_Free_Type_Table();
        Set_Nachweis_Def_Name(name);
    }
    copy_cut(switches.factor_file, sizeof switches.factor_file, r->factor_file, 32);
    switches.extremisation_mode = r->extremisation_mode;
    copy_cut(switches.help_id, sizeof switches.help_id, r->help_id, 49);
    switches.collective_limit = r->collective_limit;
    copy_cut(switches.program, sizeof switches.program, r->program, 43);
    return 1;
}

int Nchw_Write_State(FILE* f, NchwStateRecord* r) {
    if (!f || !r) return 0;
    std::fprintf(f, "\nNACHWEISE-STATE %d\n", 0);
    std::fprintf(f, "%d\n", r->families);
    std::fprintf(f, "%d %d %d %d\n", r->limits[0], r->limits[1], r->limits[2], r->limits[3]);
    std::fprintf(f, "%d\n", r->comments);
    std::fprintf(f, "%d %d %d %d %d\n", r->options[0], r->options[1], r->options[2],
                 r->options[3], r->options[4]);
    std::fprintf(f, "%d\n", r->auto_rule);
    write_name(f, r->definition_file);
    write_name(f, r->factor_file);
    std::fprintf(f, "%d\n", r->extremisation_mode);
    write_name(f, r->help_id);
    std::fprintf(f, "%d\n", r->collective_limit);
    write_name(f, r->program);
    return !std::ferror(f);
}

int Nchw_Read_State(FILE* f, NchwStateRecord* r) {
    if (!f || !r) return 0;
    if (!Find_Key_Line("NACHWEISE-STATE", f, nullptr)) return 0;
    if (!read_int(f, &r->families)) return 0;
    for (int& v : r->limits)
        if (!read_int(f, &v)) return 0;
    if (!read_int(f, &r->comments)) return 0;
    for (int& v : r->options)
        if (!read_int(f, &v)) return 0;
    if (!read_int(f, &r->auto_rule)) return 0;
    if (!read_name(f, r->definition_file, sizeof r->definition_file)) return 0;
    if (!read_name(f, r->factor_file, sizeof r->factor_file)) return 0;
    if (!read_int(f, &r->extremisation_mode)) return 0;
    if (!read_name(f, r->help_id, sizeof r->help_id)) return 0;
    if (!read_int(f, &r->collective_limit)) return 0;
    if (!read_name(f, r->program, sizeof r->program)) return 0;
    return 1;
}

void Nchw_Write_Bop_File(const char* name) {
    if (!name || !(settings.families & 0x4)) return;
    std::string path(name, strnlen(name, 4));
    path += "_BOP.EIN";
    FILE* f = plat::Fopen(path, "w");
    if (!f) return;
    std::fprintf(f, "V2\n");
    for (int i = 0; i < 8; i++)
        std::fprintf(f, i < 7 ? " %.2f " : " %.2f\n", settings.concrete[i]);
    std::fclose(f);
}
