// The load-scheme store: scan, save, load, rename and delete.
#include "vemoextr/editors/einwscheme.h"

#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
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

// ---- the sheet "Import / Export" ----

namespace {

int scheme_tab = 1;
int sheet_cx = -1, sheet_cy = -1;
char save_name[EINW_SCHEME_NAME_WIDTH + 1];
char rename_field[EINW_SCHEME_NAME_WIDTH + 1];
int chosen[5]; // the selected entry of the lists of tabs 2 to 4

// The sheet for one tab; a tab change builds it anew (the remembered values stay). Answers
// what ended it: 0 closed, 1 saved or loaded, 10001 .. 10004 another tab.
int Run_Scheme_Tab(int tab, bool first) {
    const int count = Einw_Scan_Load_Schemes();
    if (sheet_cx < 0) sheet_cx = NPIXEL_X / 2, sheet_cy = NPIXEL_Y / 2;
    int left = sheet_cx - 155, top = sheet_cy - 128, right = left + 309, bottom = top + 255;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Import / Export", 10004, 1)) return 0;
    int reg = Add_Register_to_PS(left + 9, top + 43, left + 299, top + 245);
    Add_Member_to_Register(reg, left + 9, left + 66, 10001, "sichern");
    Add_Member_to_Register(reg, left + 67, left + 130, 10002, "laden");
    Add_Member_to_Register(reg, left + 131, left + 197, 10003, "umbenennen");
    Add_Member_to_Register(reg, left + 198, left + 277, 10004, "l\x94schen"); // löschen
    Set_Selected_Register_Member(reg, tab);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int area = Init_View_Area(left + 12, top + 66, right - 12, bottom - 40, 0, 1);
    static int on = 1, any = 0;
    any = count > 0;
    int* list_target = &chosen[tab];
    if (*list_target >= count) *list_target = 0;
    const int before = *list_target;
    char shown_name[EINW_SCHEME_NAME_WIDTH + 1];
    if (first && tab == 3 && count > 0 && !rename_field[0])
        Einw_Copy_Name(rename_field, Einw_Scheme_Entry(0)->name, EINW_SCHEME_NAME_WIDTH);
    if (!save_name[0]) Einw_Copy_Name(save_name, "", EINW_SCHEME_NAME_WIDTH);
    if (!rename_field[0]) Einw_Copy_Name(rename_field, "", EINW_SCHEME_NAME_WIDTH);
    std::memcpy(shown_name, rename_field, sizeof shown_name);
    // The tab's texts in the small font (their longest line fits the area beside its slider so)
    // and its bold word drawn again one pixel to the right.
    constexpr int small = 4098;
    auto text = [&](int y, const char* t) { Add_Text_to_View_Area(area, 8, y, t, small, black, 0); };
    auto bold = [&](int y, const char* line, const char* word) {
        const char* at = std::strstr(line, word);
        if (!at) return;
        std::string before_word(line, size_t(at - line));
        Add_Text_to_View_Area(area, 9 + Text_Pixel_Width_in_Font(before_word.c_str(), small), y, word,
                              small, black, 0);
    };
    auto list = [&](int y) {
        for (int k = 0; k < count; ++k)
            Add_Selectable_Text_to_View_Area(area, 14, y + 14 * k, Einw_Scheme_Entry(k)->name, 0, black, 0,
                                             Nearest_RGB_Color(0, 80, 150), k, list_target);
        if (count == 0) text(y, "(keine gespeicherten Schemata)");
    };
    int action = 0, action_code = 0;
    const PSButtonImage* face = SYMBOLIC_OK_RASTER;
    switch (tab) {
    case 1:
        text(15, "Sie k\x94nnen die aktuellen Defintionen");
        text(30, "von Einwirkungen und Lastf\x84llen");
        text(45, "schreibtischbezogen speichern.");
        bold(45, "schreibtischbezogen speichern.", "speichern");
        text(75, "Bezeichnung");
        Add_Edit_Text_to_View_Area(area, 14, 95, save_name, 0, black, &on);
        action_code = 101;
        break;
    case 2:
        text(15, "Sie k\x94nnen bereits gespeicherte");
        text(30, "Defintionen laden. Hierdurch werden");
        bold(30, "Defintionen laden. Hierdurch werden", "laden");
        text(45, "die aktuellen Definitionen \x81" "berschrieben.");
        list(70);
        action_code = 201;
        break;
    case 3:
        text(15, "Sie k\x94nnen bereits gespeicherte");
        text(30, "Defintionen umbenennen.");
        bold(30, "Defintionen umbenennen.", "umbenennen");
        text(50, "Auswahl");
        list(66);
        text(66 + 14 * std::max(1, count) + 10, "aktuelle Bezeichnung");
        if (any) Add_Edit_Text_to_View_Area(area, 14, 66 + 14 * std::max(1, count) + 28, rename_field, 0, black, &any);
        break;
    case 4:
        text(15, "Sie k\x94nnen gespeicherte Definitionen");
        text(30, "l\x94schen, wenn Sie sie nicht mehr ben\x94tigen.");
        bold(30, "l\x94schen, wenn Sie sie nicht mehr ben\x94tigen.", "l\x94schen");
        list(55);
        action_code = 401;
        face = SYMBOLIC_REMOVE_RASTER;
        break;
    }
    if (area >= 0) Add_Escape_Area_to_PS(left + 12, top + 66, right - 12, bottom - 40, 1, 3);
    int button = action_code ? Add_Single_Button_to_PS(right - 45, bottom - 34, action_code,
                                                       tab == 1 || any ? 1 : -1, 0, face, 0)
                             : 0;
    (void)button;
    Set_Windows_Break_Button(500);
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    if (first) msStCu((left + right) / 2, (top + bottom) / 2);
    int result = 0;
    for (;;) {
        action = Edit_Prop_Sheet();
        if (action == 3 && area >= 0) {
            Run_View_Area(area);
            if (tab == 3 && *list_target != before && any) {
                // 302: the chosen entry's name into the rename field.
                Einw_Copy_Name(rename_field, Einw_Scheme_Entry(*list_target)->name, EINW_SCHEME_NAME_WIDTH);
                result = 10003;
                break;
            }
            if (tab == 3 && any && std::strcmp(shown_name, rename_field)) {
                // 301: the rename field confirmed.
                Einw_Rename_Scheme(*list_target, rename_field);
                result = 10003;
                break;
            }
            continue;
        }
        if (action == 101) {
            if (!Einw_Save_Scheme(save_name)) continue;
            result = 1;
        } else if (action == 201) {
            if (!any || !Einw_Load_Scheme(*list_target)) continue;
            result = 2;
        } else if (action == 401) {
            if (any && Einw_Delete_Scheme(*list_target)) {
                *list_target = 0;
                result = 10004;
            } else {
                continue;
            }
        } else if (action >= 10001 && action <= 10004) {
            result = action;
        } else {
            result = 0;
        }
        break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    sheet_cx = left + 155 + dx, sheet_cy = top + 128 + dy;
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

} // namespace

int Einw_Scheme_Tab(void) {
    return scheme_tab;
}

void Einw_Load_Scheme_Sheet(void) {
    bool first = true;
    for (;;) {
        int r = Run_Scheme_Tab(scheme_tab, first);
        first = false;
        if (r >= 10001 && r <= 10004) {
            scheme_tab = r - 10000;
            continue;
        }
        if (r == 2) {
            // Loaded: the main sheet shows the new definitions from its start page.
            Einw_Clear_Tree(0);
            Einw_Sort_Einwirkungen();
            // Only while the main sheet is up: its tree and page are on the screen then.
            if (Einw_Tree_View() && Einw_Page_Area() >= 0) {
                Einw_Build_Tree(0);
                redrawTreeView(Einw_Tree_View());
                Einw_Show_Start();
            }
        }
        return;
    }
}
