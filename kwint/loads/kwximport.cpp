#include "kwint/loads/kwximport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/loads/kwloadprint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/toollaunch.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Import_Link* first_link = nullptr;
Import_Link* last_link = nullptr;
int pending_code = 0;             // i > 0 delete link i, i < 0 refresh link -i
std::vector<int> saved_actions;   // the actions of the entries by position, during a refresh
char current_component[41] = {};  // the component of the current load case's link
Sheet_Place delete_place;

// A text cut to the field.
void Copy_Field(char* to, size_t size, const char* from) {
    const size_t n = from ? strnlen(from, size - 1) : 0;
    if (n) std::memcpy(to, from, n);
    to[n] = 0;
}

std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void Point_File_Name(Import_Link* link) {
    const size_t n = std::strlen(link->export_path);
    link->export_file_name = link->export_path + (n > 8 ? n - 8 : 0);
}

void Append_Link(Import_Link* link) {
    link->next = nullptr;
    (last_link ? last_link->next : first_link) = link;
    last_link = link;
}

void Abort_Message() {
    Init_Message();
    Set_Message_Title("Abbruch");
    Fill_Message("Die Exportdaten k\x94nnen nicht gelesen werden!"); // können
    Fill_Message("(n\x84heres siehe QRN-Konsole)");                  // näheres
    Draw_Message();
}

void Console(const char* format, const char* text = nullptr) {
    std::printf(format, text);
    std::fflush(stdout);
}

// The file of an archived component extracted into TEMP ("%s\\<member>"); empty on failure.
std::string Extracted(const Import_Link* link, const char* member) {
    const char* temp = QRNGetEnv("TEMP");
    if (!temp) return std::string();
    if (Extract_7z_File(link->archive_path, member, temp) != 0) return std::string();
    return std::string(temp) + "\\" + member;
}

Import_Link* Link_At(int number) {
    Import_Link* l = first_link;
    for (int k = 1; l && k < number; ++k)
        l = l->next;
    return l;
}

void Unlink(Import_Link* link) {
    Import_Link* prev = nullptr;
    for (Import_Link* l = first_link; l; prev = l, l = l->next)
        if (l == link) {
            (prev ? prev->next : first_link) = l->next;
            if (last_link == l) last_link = prev;
            return;
        }
}

} // namespace

Import_Link* First_Import_Link(void) {
    return first_link;
}

void Set_Import_List_Code(int code) {
    pending_code = code;
}

void Free_Import_Link(Import_Link* link) {
    if (!link) return;
    Unlink(link);
    delete link;
}

void Free_All_Import_Links(void) {
    while (first_link)
        Free_Import_Link(first_link);
}

// ---- The model-file section ----

int Write_XImportLinks(FILE* file) {
    if (!first_link) return 1;
    if (!file) return 0;
    bool ok = std::fprintf(file, "\nXIMPORTLINKS 4\n") > 0;
    for (const Import_Link* l = first_link; l && ok; l = l->next) {
        ok = std::fprintf(file, "  %d %d %d %d %d %f %f %f %d %d\n", l->component_number,
                          l->component_code, int(l->entries.size()), int(l->export_date),
                          int(l->export_time), l->factor, l->shift_x, l->shift_y, l->ignore_moments,
                          l->line_form) > 0 &&
             std::fprintf(file, "  \xAE%s\xAF\n", Trimmed(l->export_path).c_str()) > 0 &&
             std::fprintf(file, "  \xAE%s\xAF \xAE%s\xAF \xAE%s\xAF\n", Trimmed(l->component_name).c_str(),
                          Trimmed(l->component_id).c_str(), Trimmed(l->created).c_str()) > 0 &&
             std::fprintf(file, "  %d \xAE%s\xAF\n", l->external, Trimmed(l->archive_path).c_str()) > 0;
        for (const Import_Entry& e : l->entries)
            ok = ok && std::fprintf(file, "     %d %d %d %d %d \xAE%s\xAF\n", e.collective_number,
                                    e.line_records, e.point_records, e.action_index, e.loadcase,
                                    Trimmed(e.name).c_str()) > 0;
    }
    ok = ok && std::fprintf(file, "  -1\n") > 0;
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_XImportLinks(FILE* file) {
    Free_All_Import_Links();
    int version = 0;
    if (!file || !Find_Key_Line("XIMPORTLINKS", file, &version)) return 0;
    int read = 0;
    char name[256];
    for (;;) {
        auto l = std::make_unique<Import_Link>();
        int entries = 0, date = 0, time = 0;
        if (std::fscanf(file, "%d", &l->component_number) != 1 || l->component_number < 0) break;
        if (std::fscanf(file, "%d%d%d%d%lf%lf%lf", &l->component_code, &entries, &date, &time,
                        &l->factor, &l->shift_x, &l->shift_y) != 7)
            break;
        l->export_date = uint16_t(date), l->export_time = uint16_t(time);
        l->ignore_moments = 0;
        l->line_form = 0;
        if (version >= 2 && std::fscanf(file, "%d", &l->ignore_moments) != 1) break;
        if (version >= 3 && std::fscanf(file, "%d", &l->line_form) != 1) break;
        if (Read_Quoted_String(file, name) < 0) break;
        Copy_Field(l->export_path, sizeof l->export_path, name);
        if (Read_Quoted_String(file, name) < 0) break;
        Copy_Field(l->component_name, sizeof l->component_name, name);
        if (Read_Quoted_String(file, name) < 0) break;
        Copy_Field(l->component_id, sizeof l->component_id, name);
        if (Read_Quoted_String(file, name) < 0) break;
        Copy_Field(l->created, sizeof l->created, name);
        if (version >= 4) {
            if (std::fscanf(file, "%d", &l->external) != 1 || Read_Quoted_String(file, name) < 0) break;
            Copy_Field(l->archive_path, sizeof l->archive_path, name);
        }
        l->built = 1;
        l->existing_count = 0;
        Point_File_Name(l.get());
        bool complete = true;
        for (int k = 0; k < entries; ++k) {
            Import_Entry e;
            if (std::fscanf(file, "%d%d%d%d%d", &e.collective_number, &e.line_records,
                            &e.point_records, &e.action_index, &e.loadcase) != 5 ||
                Read_Quoted_String(file, name) < 0) {
                complete = false;
                break;
            }
            Copy_Field(e.name, sizeof e.name, name);
            Einw_Mark_Lastfall(e.loadcase);
            l->entries.push_back(e);
        }
        l->entry_count = int(l->entries.size());
        Import_Link* link = l.release();
        Append_Link(link);
        ++read;
        if (!complete) break;
    }
    return read;
}

// ---- The export file ----

int Export_File_Stamp(const char* path, uint16_t* date, uint16_t* time) {
    const std::string host = plat::Find_Existing(path ? path : "");
    struct stat st{};
    if (host.empty() || stat(host.c_str(), &st) != 0) return 0;
    std::tm local{};
    const std::time_t t = st.st_mtime;
    localtime_r(&t, &local);
    const int year = std::max(local.tm_year + 1900, 1980);
    *date = uint16_t(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    *time = uint16_t((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    return 1;
}

std::string Current_Export_File(const Import_Link* link) {
    if (link->external) return Extracted(link, "AAAA.EX1");
    return plat::File_Exists(link->export_path) ? std::string(link->export_path) : std::string();
}

int Read_Export_File(Import_Link* link) {
    int actions = 0;
    Einw_Counts(&actions, nullptr, nullptr);
    std::string path = link->export_path;
    if (link->external) {
        path = Extracted(link, "AAAA.EX1");
        if (path.empty()) {
            Console("XIMPORT: Die Daten konnten nicht aus der Archivdatei extrahiert werden!\n");
            return 0;
        }
    }
    FILE* file = plat::Fopen(path, "rb");
    if (!file) {
        Console("XIMPORT: %s kann nicht ge\x94" "ffnet werden\n", link->export_path); // geöffnet
        return 0;
    }
    if (Export_File_Stamp(path.c_str(), &link->export_date, &link->export_time)) {
        const int day = link->export_date & 31, month = (link->export_date >> 5) & 15;
        const int year = 1980 + (link->export_date >> 9);
        std::snprintf(link->created, sizeof link->created, "%02d.%02d.%02d (%02d:%02d)", day, month,
                      year >= 2000 ? year - 2000 : year - 1900, link->export_time >> 11,
                      (link->export_time >> 5) & 63);
    }
    auto fail = [&](const char* format, const char* text) {
        Console(format, text);
        std::fclose(file);
        return 0;
    };
    int type = 0, version = 0;
    char line[256];
    bool started = false;
    while (std::fgets(line, 255, file)) {
        if (std::strncmp(line, "#EXPORTTYP", 10) == 0) {
            if (std::strlen(line) < 11 || std::sscanf(line + 11, "%d", &type) != 1)
                return fail("XIMPORT: Exporttyp nicht lesbar\n", nullptr);
            if (type != 1) return fail("XIMPORT: falscher Exporttyp: %s\n", line);
        } else if (std::strncmp(line, "#VERSION", 8) == 0) {
            if (std::strlen(line) < 9 || std::sscanf(line + 9, "%d", &version) != 1)
                return fail("XIMPORT: Versionsnummer nicht lesbar\n", nullptr);
            if (version >= 2) return fail("XIMPORT: zu hohe Versionsnummer: %s\n", line);
        } else if (std::strncmp(line, "#START", 6) == 0) {
            started = true;
            break;
        }
    }
    if (type != 1) return fail("XIMPORT: Exporttyp nicht angegeben\n", nullptr);
    if (version <= 0) return fail("XIMPORT: Versionsnummer nicht angegeben\n", nullptr);
    if (!started) return fail("XIMPORT: Formatfehler in %s\n", link->export_path);
    for (;;) {
        Import_Entry e;
        char name[256];
        if (std::fscanf(file, "%d", &e.collective_number) != 1 || Read_Quoted_String(file, name) < 0) break;
        Copy_Field(e.name, sizeof e.name, name);
        const size_t at = link->entries.size();
        e.action_index = at < saved_actions.size() ? saved_actions[at]
                         : !link->entries.empty() && actions > 1 ? 1
                                                                 : 0;
        // The records: line supports up to the first negative number, then point supports up
        // to the next.
        int part = 0;
        for (;;) {
            int n = 0;
            if (std::fscanf(file, "%d", &n) != 1) return fail("XIMPORT: Formatfehler in %s\n", link->export_path);
            if (n < 0) {
                if (++part == 2) break;
                continue;
            }
            double v[4];
            if (part == 0) {
                int a = 0, b = 0;
                if (std::fscanf(file, "%d%d%lf%lf%lf%lf", &a, &b, &v[0], &v[1], &v[2], &v[3]) != 6)
                    return fail("XIMPORT: Formatfehler in %s\n", link->export_path);
                ++e.line_records;
            } else {
                if (std::fscanf(file, "%lf%lf%lf", &v[0], &v[1], &v[2]) != 3)
                    return fail("XIMPORT: Formatfehler in %s\n", link->export_path);
                ++e.point_records;
            }
        }
        link->entries.push_back(e);
        link->entry_count = int(link->entries.size());
    }
    std::fclose(file);
    return 1;
}

int New_Import_Link(void) {
    SelectedComponent* c = Run_Torval(1);
    if (!c) return 0;
    auto l = std::make_unique<Import_Link>();
    l->component_number = c->first;
    l->component_code = c->second;
    l->external = c->archived ? 1 : 0;
    Copy_Field(l->component_name, sizeof l->component_name, Trimmed(c->name).c_str());
    Copy_Field(l->export_path, sizeof l->export_path, (std::string(c->path) + ".EX1").c_str());
    Copy_Field(l->archive_path, sizeof l->archive_path, l->external ? c->archive : "");
    l->built = 0;
    Point_File_Name(l.get());
    // The user number: the number after the last "USER." of the path.
    int user = 0;
    const int n = int(std::strlen(l->export_path));
    for (int k = 0; k + 6 <= n; ++k)
        if (std::strncmp(l->export_path + k, "USER.", 5) == 0) user = std::atoi(l->export_path + k + 5);
    std::snprintf(l->component_id, sizeof l->component_id, "%d.%d", l->component_number, user);
    if (!Read_Export_File(l.get())) {
        Abort_Message();
        return 0;
    }
    Append_Link(l.release());
    return 1;
}

void Build_Import_Links(void) {
    for (Import_Link* l = first_link; l; l = l->next) {
        if (l->built) continue;
        std::string model;
        if (l->external) {
            model = Extracted(l, "AAAA.KWD");
        } else {
            model = l->export_path;
            if (model.size() >= 3) model.replace(model.size() - 3, 3, "KWD");
        }
        FILE* kwd = model.empty() ? nullptr : plat::Fopen(model, "rb");
        if (!kwd) continue;
        const int points = Read_Net_Points(kwd, l->shift_x, l->shift_y);
        if (points) Read_XImport_Geometry(kwd);
        std::fclose(kwd);
        const std::string path = l->external ? Extracted(l, "AAAA.EX1") : std::string(l->export_path);
        FILE* file = path.empty() ? nullptr : plat::Fopen(path, "rb");
        if (!file || !Find_Key_Line("#START", file, nullptr)) {
            if (file) std::fclose(file);
            Free_Import_Points();
            Free_XImport_Line_Table();
            continue;
        }
        for (Import_Entry& e : l->entries) {
            e.loadcase = Einw_New_Host_Lastfall(e.action_index, e.name,
                                                e.line_records + e.point_records > 0 ? 1 : 0);
            int number = 0;
            char rest[260];
            if (std::fscanf(file, "%d", &number) != 1 || !std::fgets(rest, sizeof rest, file)) break;
            Read_XImport_Lines(e.loadcase, l->ignore_moments, l->line_form, l->factor, file);
            Read_Point_Coords_Values(e.loadcase, l->ignore_moments, l->factor, file);
        }
        l->built = 1;
        std::fclose(file);
        Free_Import_Points();
        Free_XImport_Line_Table();
    }
}

void Refresh_Import_Link(Import_Link* link) {
    uint16_t date = 0, time = 0;
    const std::string path = Current_Export_File(link);
    if (path.empty() || !Export_File_Stamp(path.c_str(), &date, &time)) {
        Init_Message();
        Fill_Message("Es besteht aktuell keine M\x94glichkeit,"); // Möglichkeit
        Fill_Message("auf die Exportdatei zuzugreifen!");
        Draw_Message();
        return;
    }
    // The new file is read into a copy first: the link, its entries and its load cases change
    // only when it was read.
    saved_actions.clear();
    for (const Import_Entry& e : link->entries)
        saved_actions.push_back(e.action_index);
    Import_Link fresh = *link;
    fresh.entries.clear();
    fresh.entry_count = 0;
    const int read = Read_Export_File(&fresh);
    saved_actions.clear();
    if (!read) {
        Abort_Message();
        return;
    }
    for (const Import_Entry& e : link->entries)
        if (e.loadcase) Einw_Unmark_Or_Delete_Lastfall(e.loadcase, 2);
    link->entries = std::move(fresh.entries);
    link->entry_count = int(link->entries.size());
    link->export_date = fresh.export_date, link->export_time = fresh.export_time;
    std::memcpy(link->created, fresh.created, sizeof link->created);
    link->built = 0;
}

void Delete_Import_Link(Import_Link* link, int unlink, int delete_loadcases) {
    if (delete_loadcases)
        for (const Import_Entry& e : link->entries)
            if (e.loadcase) Einw_Unmark_Or_Delete_Lastfall(e.loadcase, 2);
    if (unlink) {
        for (const Import_Entry& e : link->entries)
            if (e.loadcase) Einw_Unmark_Or_Delete_Lastfall(e.loadcase, 1);
        Free_Import_Link(link);
    }
}

void Delete_Import_Link_Sheet(Import_Link* link) {
    constexpr int W = 236, H = 170;
    int x0, y0;
    if (!Open_Sheet_At(delete_place, W, H, "L\x94schaktion best\x84tigen", 3, &x0, &y0)) return; // Löschaktion bestätigen
    const int x1 = x0 + W, y1 = y0 + H;
    Set_Windows_Break_Button(2);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y1 - 30, "");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 8, ay0 = y0 + 28, ax1 = x1 - 8, ay1 = y1 - 36;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 3));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    static int box1, box2, always = 1, second_active;
    box1 = 1, box2 = 0;
    second_active = link->existing_count >= 1;
    if (area >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Logical_Text_to_View_Area(area, 26, 20, "Importverkn\x81pfung l\x94schen", 0, black, &box1, &always); // Importverknüpfung löschen
        Add_Logical_Text_to_View_Area(area, 26, 50, "assoziierte Lastf\x84lle sowie", 0, black, &box2, &second_active); // Lastfälle
        Add_Text_to_View_Area(area, 46, 66, "zugeh\x94rige Lastbilder l\x94schen", 0, black, 0); // zugehörige löschen
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 1 || code == 2) break;
        if (code == 3 && area >= 0) Run_View_Area(area);
    }
    Keep_Sheet_Place(delete_place, x0, y0, W, H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (code == 1) Delete_Import_Link(link, box1, second_active ? box2 : 0);
}

// ---- The sheet ----

namespace {

constexpr int Header_Colour_R = 105, Header_Colour_G = 151, Header_Colour_B = 36;
int list_button = 0; // code of the list's picture buttons
std::vector<std::string> choice_texts;
std::vector<TextListEntry> choice_entries;

// The action choices "number: name" and, last, "(keine Zuordnung)" in red.
void Fill_Action_Choices() {
    choice_texts.clear();
    choice_entries.clear();
    int n = 0;
    EinwActionChoice* c = Einw_Action_Choices(&n, 1);
    for (int k = 0; k < n; ++k) {
        char text[64];
        if (c[k].action)
            std::snprintf(text, sizeof text, "%d: %s", c[k].action->number, Trimmed(c[k].action->name).c_str());
        else
            std::snprintf(text, sizeof text, "(keine Zuordnung)");
        choice_texts.push_back(text);
    }
    for (int k = 0; k < n; ++k)
        choice_entries.push_back({c[k].action ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(200, 0, 0),
                                  choice_texts[size_t(k)].c_str()});
    std::free(c);
}

} // namespace

void Draw_Import_Link_List(int area) {
    if (pending_code != 0) {
        const int code = pending_code;
        pending_code = 0;
        if (Import_Link* l = Link_At(std::abs(code))) {
            if (code < 0)
                Refresh_Import_Link(l);
            else
                Delete_Import_Link_Sheet(l);
        }
    }
    if (area < 0) return;
    Clear_View_Area(area);
    Fill_Action_Choices();
    const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
    const int header = Nearest_RGB_Color(Header_Colour_R, Header_Colour_G, Header_Colour_B);
    const int panel = Nearest_RGB_Color(205, 241, 150), red = Nearest_RGB_Color(200, 0, 0);
    static int always = 1;
    const std::string buttons = Dlgkit_Picture("XImportButs.bmp");
    int y = 4, number = 0;
    for (Import_Link* l = first_link; l; l = l->next) {
        ++number;
        Add_Rectangle_to_View_Area(area, 0, y, 500, y + 46, header);
        char text[320];
        std::snprintf(text, sizeof text, "Importverkn\x81pfung %d", number); // Importverknüpfung
        Add_Text_to_View_Area(area, 8, y + 28, text, 0x10000, white, 0);
        Add_Bitmap_Button_to_View_Area(area, 440, y + 2, 42, 42, buttons.c_str(), 168, white, 0,
                                       "l\x94schen", number, &list_button, &always); // löschen
        y += 48;
        const int top = y;
        const int rows = 4;
        Add_Rectangle_to_View_Area(area, 0, top, 500, top + 18 * rows + 8, panel);
        y += 16;
        Add_Text_to_View_Area(area, 8, y, "Bauteilname:", 0, black, 0);
        Add_Text_to_View_Area(area, 110, y, l->component_name, 0x10000, black, 0);
        if (l->external) {
            Add_Text_to_View_Area(area, 330, y, "<externes Bauteil>", 0x10000, black, 0);
        } else {
            Add_Text_to_View_Area(area, 330, y, "QRN-ID:", 0, black, 0);
            Add_Text_to_View_Area(area, 390, y, l->component_id, 0x10000, black, 0);
        }
        y += 18;
        Add_Text_to_View_Area(area, 8, y, "Pfadangabe:", 0, black, 0);
        Add_Text_to_View_Area(area, 110, y, l->external ? l->archive_path : l->export_path, 0, black, 0);
        y += 18;
        Add_Text_to_View_Area(area, 8, y, "Exportdatei:", 0, black, 0);
        Add_Text_to_View_Area(area, 110, y, l->external ? "AAAA.EX1" : l->export_file_name, 0, black, 0);
        y += 18;
        Add_Text_to_View_Area(area, 8, y, "erzeugt am:", 0, black, 0);
        Add_Text_to_View_Area(area, 110, y, l->created, 0, black, 0);
        y = top + 18 * rows + 8 + 20;
        l->existing_count = 0;
        if (l->built) {
            Add_Text_to_View_Area(area, 8, y, "Lastkollektiv", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 200, y, "\x1A", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 230, y, "assoziierter Lastfall", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 420, y, "eingerichtet", 0x10000, header, 0);
            y += 18;
            for (const Import_Entry& e : l->entries) {
                std::snprintf(text, sizeof text, "%d: %s", e.collective_number, Trimmed(e.name).c_str());
                Add_Text_to_View_Area(area, 8, y, text, 0, black, 0);
                char label[64];
                if (Einw_Lastfall_Label(e.loadcase, label, nullptr, nullptr, nullptr)) {
                    Add_Text_to_View_Area(area, 230, y, label, 0, black, 0);
                    ++l->existing_count;
                } else {
                    Add_Text_to_View_Area(area, 230, y, "manuell gel\x94scht", 0x10000, red, 0); // gelöscht
                }
                y += 18;
            }
            y += 6;
            Add_Text_to_View_Area(area, 8, y, "Zustand:", 0x10000, black, 0);
            std::snprintf(text, sizeof text, "Die Lasten wurden mit dem Faktor %.3f importiert.", l->factor);
            Add_Text_to_View_Area(area, 90, y, text, 0, black, 0);
            y += 18;
            uint16_t date = 0, time = 0;
            const std::string now = Current_Export_File(l);
            if (now.empty() || !Export_File_Stamp(now.c_str(), &date, &time))
                Add_Text_to_View_Area(area, 90, y, "Aktuell kein Zugriff auf Exportdatei!", 0x10000, red, 0);
            else if (date == l->export_date && time == l->export_time)
                Add_Text_to_View_Area(area, 90, y, "Die Exportdatei wurde nicht ver\x84ndert.", 0, black, 0); // verändert
            else
                Add_Text_to_View_Area(area, 90, y, "Die Exportdatei wurde zwischenzeitlich ver\x84ndert!",
                                      0x10000, red, 0);
            y += 8;
            Add_Bitmap_Button_to_View_Area(area, 420, y, 61, 61, buttons.c_str(), 212, white, 0,
                                           "\x84ndern,\nreparieren,\naktualisieren", -number, &list_button,
                                           &always); // ändern
            y += 70;
        } else {
            Add_Text_to_View_Area(area, 8, y, "Lastkollektivzuordnung", 0x10000, black, 0);
            y += 18;
            Add_Text_to_View_Area(area, 8, y, "Lastkollektiv", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 200, y, "L", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 230, y, "P", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 260, y, "\x1A", 0x10000, header, 0);
            Add_Text_to_View_Area(area, 290, y, "Einwirkung", 0x10000, header, 0);
            y += 20;
            for (Import_Entry& e : l->entries) {
                std::snprintf(text, sizeof text, "%d: %s", e.collective_number, Trimmed(e.name).c_str());
                Add_Text_to_View_Area(area, 8, y, text, 0, black, 0);
                std::snprintf(text, sizeof text, "%d", e.line_records);
                Add_Text_to_View_Area(area, 200, y, text, 0, black, 0);
                std::snprintf(text, sizeof text, "%d", e.point_records);
                Add_Text_to_View_Area(area, 230, y, text, 0, black, 0);
                if (!choice_entries.empty())
                    Add_Text_List_to_View_Area(area, 290, y - 13, choice_entries.data(), 0, 24,
                                               int(choice_entries.size()), &e.action_index, &always);
                y += 22;
            }
            y += 8;
            Add_Text_to_View_Area(area, 8, y, "Importoptionen", 0x10000, black, 0);
            y += 20;
            Add_Text_to_View_Area(area, 8, y, "Faktor", 0, black, 0);
            Add_Float_to_View_Area(area, 70, y, &l->factor, "%7.3f", 0x1000, black, &always);
            Add_Text_to_View_Area(area, 170, y, "\xFA" "X", 0, black, 0);
            Add_Float_to_View_Area(area, 200, y, &l->shift_x, "%7.3f", 0x1000, black, &always);
            Add_Text_to_View_Area(area, 300, y, "\xFA" "Y", 0, black, 0);
            Add_Float_to_View_Area(area, 330, y, &l->shift_y, "%7.3f", 0x1000, black, &always);
            Add_Text_to_View_Area(area, 420, y, "m", 0, black, 0);
            y += 22;
            // The switch's tick box stands 20 pixels left of its text: inside the area so.
            Add_Logical_Text_to_View_Area(area, 28, y, "Momente ignorieren", 0, black, &l->ignore_moments, &always);
            y += 22;
            Add_Text_to_View_Area(area, 8, y, "\x9A" "bernahme als", 0, black, 0); // Übernahme
            // The choice's dot stands 20 pixels left of its text: clear of the label so.
            Add_Alternativ_Text_to_View_Area(area, 136, y, "Trapezlast", 0, black, 0, &l->line_form, &always);
            Add_Alternativ_Text_to_View_Area(area, 250, y, "Blocklast", 0, black, 1, &l->line_form, &always);
            y += 22;
            static const char* const lines[] = {
                "Die Lastbilder des verkn\x81pften Bauteils", "werden mit dem Faktor multipliziert und",
                "um \xFA" "X, \xFA" "Y verschoben in einem separaten,", "der ausgew\x84hlten Einwirkung zugeordneten",
                "Lastfall auf das System aufgebracht."};
            for (const char* t : lines) {
                Add_Text_to_View_Area(area, 8, y, t, 4098, black, 0);
                y += 14;
            }
            y += 10;
        }
        y += 10;
    }
    Activate_View_Area(area);
}

int Loadcase_Import_Sheet(void) {
    constexpr int W = 560, H = 500;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = std::max(0, NPIXEL_Y / 2 - H / 2);
    int l = x0, t = y0, r = x0 + W, b = y0 + H;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "Lastfall-Import", 6, 1)) return 0;
    Set_Windows_Break_Button(4);
    const int ux0 = l + 8, uy0 = t + 28, ux1 = r - 8, uy1 = t + 84;
    const int lx0 = l + 8, ly0 = t + 90, lx1 = r - 8 - 17, ly1 = b - 8;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ux0, uy0, ux1, uy1, 1, 5));
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(lx0, ly0, lx1 + 17, ly1, 1, 6));
    const int upper = Init_View_Area(ux0, uy0, ux1, uy1, 0, 0);
    const int lower = Init_View_Area(lx0, ly0, lx1, ly1, 0, 1);
    static int always = 1;
    int upper_code = 0;
    const std::string buttons = Dlgkit_Picture("XImportButs.bmp");
    if (upper >= 0) {
        Add_Bitmap_Button_to_View_Area(upper, 4, 4, 42, 42, buttons.c_str(), 0, Nearest_RGB_Color(255, 255, 255),
                                       0, "neue Importverkn\x81pfung einrichten", 1, &upper_code, &always);
        Add_Text_to_View_Area(upper, 54, 30, "neue Importverkn\x81pfung einrichten", 0x10000,
                              Nearest_RGB_Color(160, 160, 160), 0);
        Add_Bitmap_Button_to_View_Area(upper, 440, 4, 42, 42, buttons.c_str(), 84,
                                       Nearest_RGB_Color(255, 255, 255), 0, "Hilfe", 3, &upper_code, &always);
        Add_Bitmap_Button_to_View_Area(upper, 490, 4, 42, 42, buttons.c_str(), 126,
                                       Nearest_RGB_Color(255, 255, 255), 0, "best\x84tigen", 4, &upper_code,
                                       &always); // bestätigen
    }
    Activate_Prop_Sheet();
    if (upper >= 0) Activate_View_Area(upper);
    Draw_Import_Link_List(lower);
    for (;;) {
        const int code = Next_Sheet_Code(4);
        if (code == 4 || code == 0) break;
        if (code == 5 && upper >= 0) {
            upper_code = 0;
            Run_View_Area(upper);
            if (upper_code == 1) {
                New_Import_Link();
                Draw_Import_Link_List(lower);
            } else if (upper_code == 3) {
                Helpview("XImport");
            } else if (upper_code == 4) {
                break;
            }
        } else if (code == 6 && lower >= 0) {
            list_button = 0;
            Run_View_Area(lower);
            if (list_button != 0) pending_code = list_button;
            Draw_Import_Link_List(lower);
        }
    }
    if (upper >= 0) Close_View_Area(upper);
    if (lower >= 0) Close_View_Area(lower);
    Undefine_Prop_Sheet();
    Build_Import_Links();
    return 1;
}

namespace {
void Import_Action() {
    Loadcase_Import_Sheet();
}
} // namespace

void Install_Loadcase_Import(int on) {
    Einw_Set_Import_Source(on ? reinterpret_cast<void*>(&Import_Action) : nullptr);
}

// ---- The note of an imported load case ----

int Find_Link_Of_Current_Loadcase(void) {
    current_component[0] = 0;
    if (Problem_Class() != Class_Platte || Chooser().display_mode != 1) return 0;
    const int key = Chooser().current_id;
    if (key <= 0) return 0;
    for (const Import_Link* l = first_link; l; l = l->next)
        for (const Import_Entry& e : l->entries)
            if (e.loadcase == key) {
                Copy_Field(current_component, sizeof current_component, Trimmed(l->component_name).c_str());
                return 1;
            }
    return 0;
}

void Show_Reaction_Load_Note(FILE* file) {
    if (!file) return;
    std::fprintf(file,
                 " Die Lastbilder dieses Lastfalles wurden von den Lagerreaktionen des Bauteils \"%s\" importiert.\n",
                 current_component);
}

void Show_Import_Note(void) {
    if (!Find_Link_Of_Current_Loadcase()) return;
    int l, t, r, b;
    Get_Drawing_Area(&l, &t, &r, &b);
    pxDrawTransparentDIB(Dlgkit_Picture("XImportNote.bmp").c_str(), r - 229, b - 97, r - 1, b - 1, 201, -1,
                         255, 255, 255);
    Pop_RFont(0);
    pxFgc(Nearest_RGB_Color(0, 130, 0));
    const int w = pxQTxX(current_component, -1);
    for (int k = 0; k < 2; ++k)
        pxText(r - 114 - w / 2 + k, b - 32, current_component, -1);
    Push_RFont();
}
