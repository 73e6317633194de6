// The load-scheme store: scan, save, load, rename and delete.
#include "einwscheme.h"

#include "einwblock.h"
#include "einwedit.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<EinwSchemeEntry> schemes;

bool store_paths(std::string& store, std::string& temp) {
    const char* dram = QRNGetEnv("DRAM");
    if (!dram || !*dram) return false;
    store = std::string(dram) + "\\Einwirk.def";
    temp = std::string(dram) + "\\Einwirk.de#";
    return true;
}

void skip_line(FILE* f) {
    for (int c; (c = std::fgetc(f)) != EOF && c != '\n';) {
    }
}

void show_box(const char* title, const char* const* lines, int n) {
    Init_Message();
    Set_Message_Title(title);
    for (int k = 0; k < n; k++)
        Fill_Message(lines[k]);
    Draw_Message();
}

void write_failed() {
    static const char* const lines[] = {
        "Die Datei Einwirk.def konnte nicht geschrieben werden.",
        "Die gespeicherten Belastungsschemata bleiben unver\x84ndert."}; // unverändert
    show_box("Fehler", lines, 2);
}

bool copy_range(FILE* from, long begin, long end, FILE* to) {
    if (std::fseek(from, begin, SEEK_SET) != 0) return false;
    char buffer[8192];
    for (long left = end - begin; left > 0;) {
        size_t want = left < long(sizeof buffer) ? size_t(left) : sizeof buffer;
        size_t got = std::fread(buffer, 1, want, from);
        if (got == 0) return false;
        if (std::fwrite(buffer, 1, got, to) != got) return false;
        left -= long(got);
    }
    return true;
}

long file_size(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    return std::ftell(f);
}

// Closes the temporary file and puts it in the store's place; on any failure the temporary
// file goes and the store stays as it was.
bool finish_temp(FILE* temp, bool written, const std::string& temp_path, const std::string& store) {
    written = written && !std::ferror(temp);
    written = std::fclose(temp) == 0 && written;
    if (written && plat::Rename_File(temp_path, store)) return true;
    plat::Remove_File(temp_path);
    write_failed();
    return false;
}

// The position of the next header's "#" behind pos (the end of the file when none).
long next_header(FILE* f, long pos) {
    if (std::fseek(f, pos, SEEK_SET) != 0) return -1;
    skip_line(f);
    for (;;) {
        long at = std::ftell(f);
        int c = std::fgetc(f);
        if (c == EOF) return at;
        if (c == '#') {
            // A header begins with its entry number; a "#" in a comment line is no header.
            int d = std::fgetc(f);
            if (d == EOF || (d >= '0' && d <= '9') || d == '-') return at;
            if (d == '\n') continue;
        }
        if (c != '\n') skip_line(f);
    }
}

bool blank(const char* text) {
    for (; text && *text; text++)
        if (*text != ' ') return false;
    return true;
}

} // namespace

int Einw_Scan_Load_Schemes(void) {
    schemes.clear();
    std::string store, temp;
    if (!store_paths(store, temp)) return 0;
    FILE* f = plat::Fopen(store, "rb");
    if (!f) return 0;
    for (int c; int(schemes.size()) < EINW_MAX_SCHEMES && (c = std::fgetc(f)) != EOF;) {
        if (c != '#') {
            if (c != '\n') skip_line(f);
            continue;
        }
        EinwSchemeEntry e{};
        e.position = std::ftell(f);
        if (std::fscanf(f, "%d", &e.number) != 1) break;
        long here = std::ftell(f);
        if (std::fscanf(f, "%d", &e.version) != 1) {
            e.version = 1;
            std::fseek(f, here, SEEK_SET);
        }
        char name[256];
        if (Einw_Read_Closed_Name(f, name) <= 0) break;
        std::snprintf(e.name, sizeof e.name, "%.31s", name);
        schemes.push_back(e);
        skip_line(f);
    }
    std::fclose(f);
    return int(schemes.size());
}

const EinwSchemeEntry* Einw_Scheme_Entry(int index) {
    return index >= 0 && index < int(schemes.size()) ? &schemes[size_t(index)] : nullptr;
}

int Einw_Scheme_Count(void) { return int(schemes.size()); }

int Einw_Save_Scheme(const char* name) {
    if (blank(name)) {
        static const char* const line[] = {"Bitte w\x84hlen Sie eine lesbare Bezeichnung."}; // wählen
        show_box("Hinweis", line, 1);
        return 0;
    }
    std::string store, temp_path;
    if (!store_paths(store, temp_path)) return 0;
    const int entries = Einw_Scan_Load_Schemes();
    FILE* temp = plat::Fopen(temp_path, "wb");
    if (!temp) return 0;
    bool ok = true;
    if (FILE* old = plat::Fopen(store, "rb")) {
        long size = file_size(old);
        ok = size >= 0 && copy_range(old, 0, size, temp);
        std::fclose(old);
    }
    ok = ok && std::fprintf(temp, "\n#%d %d \xAE%-28.28s\xAF\n", entries, EINWIRK_VERSION, name) > 0;
    Einw_Set_Embedded(1, EINWIRK_VERSION);
    ok = ok && Einw_Write_Einwirk2003(temp);
    Einw_Set_Embedded(0, 0);
    if (!finish_temp(temp, ok, temp_path, store)) return 0;
    Einw_Scan_Load_Schemes();
    return 1;
}

int Einw_Load_Scheme(int index) {
    const EinwSchemeEntry* e = Einw_Scheme_Entry(index);
    if (!e) return 0;
    if (Einw_Actions().count > 0 || Einw_Lastfaelle().count > 0) {
        static const char* const lines[] = {
            "Es sind bereits Einwirkungen und/oder Lastf\x84lle", // Lastfälle
            "definiert! Das gespeicherte Belastungsschema",
            "wird die aktuellen Definitionen \x81" "berschreiben!", // überschreiben
            " ",
            "Wenn bereits Lastbilder definiert sind, werden",
            "diese entweder gel\x94scht oder falsch zugeordnet.", // gelöscht
            " ",
            "Wollen Sie das wirklich?"};
        Init_Message();
        Set_Message_Title("Warnung");
        for (const char* line : lines)
            Fill_Message(line);
        if (!Answer_is_Yes(0)) return 0;
    }
    std::string store, temp;
    if (!store_paths(store, temp)) return 0;
    FILE* f = plat::Fopen(store, "rb");
    if (!f) return 0;
    const int version = e->version;
    if (std::fseek(f, e->position, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    skip_line(f);
    Einw_Free_Lists();
    Einw_Set_Embedded(1, version);
    Read_Einwirkungen_from_Input_File(f);
    Einw_Set_Embedded(0, 0);
    std::fclose(f);
    const int permitted = Einw_Settings().imperfection_types;
    for (EditorImperfektion *im = Einw_Imperfektionen().head, *n; im; im = n) {
        n = im->next;
        if ((im->type == 1 && !(permitted & 1)) || (im->type == 2 && !(permitted & 2)))
            Einw_Remove_Imperfektion(im);
    }
    Einw_Sort_Einwirkungen();
    return 1;
}

int Einw_Rename_Scheme(int index, const char* name) {
    EinwSchemeEntry* e = index >= 0 && index < int(schemes.size()) ? &schemes[size_t(index)] : nullptr;
    if (!e || blank(name)) return 0;
    std::string store, temp_path;
    if (!store_paths(store, temp_path)) return 0;
    char header[64];
    std::snprintf(header, sizeof header, "%d %d \xAE%-28.28s\xAF", e->number, e->version, name);
    FILE* f = plat::Fopen(store, "r+b");
    if (!f) return 0;
    // The old header's length up to its line end.
    long end = e->position;
    if (std::fseek(f, e->position, SEEK_SET) == 0)
        for (int c; (c = std::fgetc(f)) != EOF && c != '\n';)
            end++;
    const long length = long(std::strlen(header));
    bool ok;
    if (end - e->position == length) {
        ok = std::fseek(f, e->position, SEEK_SET) == 0 &&
             std::fwrite(header, 1, size_t(length), f) == size_t(length);
        ok = std::fclose(f) == 0 && ok;
        if (!ok) write_failed();
    } else {
        // A header of another width (written by hand): the store is rewritten around it.
        FILE* temp = plat::Fopen(temp_path, "wb");
        if (!temp) {
            std::fclose(f);
            return 0;
        }
        long size = file_size(f);
        ok = size >= 0 && copy_range(f, 0, e->position, temp) &&
             std::fwrite(header, 1, size_t(length), temp) == size_t(length) &&
             copy_range(f, end, size, temp);
        std::fclose(f);
        ok = finish_temp(temp, ok, temp_path, store);
    }
    if (!ok) return 0;
    Einw_Scan_Load_Schemes();
    return 1;
}

int Einw_Delete_Scheme(int index) {
    const EinwSchemeEntry* e = Einw_Scheme_Entry(index);
    if (!e) return 0;
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Eintrag wirklich l\x94schen?"); // löschen
    if (!Answer_is_Yes(0)) return 0;
    std::string store, temp_path;
    if (!store_paths(store, temp_path)) return 0;
    FILE* f = plat::Fopen(store, "rb");
    if (!f) return 0;
    FILE* temp = plat::Fopen(temp_path, "wb");
    if (!temp) {
        std::fclose(f);
        return 0;
    }
    const long size = file_size(f);
    const long next = next_header(f, e->position);
    bool ok = size >= 0 && next >= 0 && copy_range(f, 0, e->position - 1, temp) &&
              copy_range(f, next, size, temp);
    std::fclose(f);
    if (!finish_temp(temp, ok, temp_path, store)) return 0;
    Einw_Scan_Load_Schemes();
    return 1;
}
