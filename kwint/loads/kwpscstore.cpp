/*
 * Keeps named data sets in one text file and works on them through an in-memory index of byte
 * offsets, not of the data itself. Read_Store_Index scans the file for header triples and builds a
 * linked list; renaming and removing merely change marks in that list. Write_Store turns the marks
 * into a new file by copying byte ranges of the old one, then reads the index again, because each
 * offset belongs to one state of the file. The sheet at the end drives these steps and shares the
 * selection and the change flag with them through one state record. A caller has to build the
 * index and set the callbacks before it loads or saves.
 */
#include "kwint/loads/kwpscstore.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "kwint/app/kwsheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// One record for the whole program, so one index is open at a time. The list owns its entries, and
// selected points into it or is null. The user pointer and the callbacks are kept as given, so
// what they refer to must live as long as loads and saves are made.
struct Store_State {
    Store_Entry* first = nullptr;
    Store_Entry* last = nullptr;
    Store_Entry* selected = nullptr;
    int names_changed = 0;
    std::string key;
    void* user = nullptr;
    Store_Read_Fct read = nullptr;
    Store_Write_Fct write = nullptr;
};
Store_State store;

Sheet_Place sheet_place, rename_place;
// Page 1 saves, 2 loads, 3 edits. The value outlives the sheet, so the next opening starts on the
// page used last.
int current_page = 1;

// The colours of the entry icon, resolved once.
int icon_colours[6];
bool icon_colours_known = false;

void Init_Store_Icon_Colours() {
    if (icon_colours_known) return;
    icon_colours[0] = Nearest_RGB_Color(0, 0, 0);
    icon_colours[1] = Nearest_RGB_Color(255, 255, 255);
    icon_colours[2] = Nearest_RGB_Color(128, 128, 64);
    icon_colours[3] = Nearest_RGB_Color(192, 160, 64);
    icon_colours[4] = Nearest_RGB_Color(224, 192, 64);
    icon_colours[5] = -1; // transparent
    icon_colours_known = true;
}

// The target must hold 49 bytes, as the text fields of Store_Entry do: at most 48 bytes of text
// and the closing zero. The source needs no zero at its end as long as length stays within it.
void Copy_Cut(char* to, const char* from, size_t length) {
    std::snprintf(to, 49, "%.*s", int(std::min<size_t>(length, 48)), from);
}

// Strips blanks but no tabs or line breaks. The edit fields are padded to 48 blanks, so this is
// what makes an untouched field count as empty; null gives an empty string too.
std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The length of a header line's rest up to its line break.
size_t Rest_Length(const char* rest) {
    // fgets keeps the line break and the file is opened in binary mode, so a line may end in
    // "\r\n" as well as "\n"; both are cut.
    return std::strcspn(rest, "\r\n");
}

// States 1 and 2 are shown. Sets of another key (0) and removed ones (-1) stay in the list unseen,
// since Write_Store still needs them.
bool Shown(const Store_Entry* e) {
    return e && e->state > 0;
}

// Copies the store's bytes from its current position up to end (-1: to the end of the file).
bool Copy_Bytes(FILE* from, FILE* to, long end) {
    char buffer[4096];
    for (;;) {
        const long at = std::ftell(from);
        size_t want = sizeof buffer;
        if (end >= 0) {
            if (at >= end) return true;
            // The last block is shortened to stop right before end. With end 5000 and a start at 0
            // the reads are 4096 and 904 bytes.
            want = std::min<size_t>(want, size_t(end - at));
        }
        const size_t got = std::fread(buffer, 1, want, from);
        // Without a limit, the end of the file is the normal way out. With a limit it means that
        // the file is shorter than the index says, so the copy has failed.
        if (got == 0) return end < 0 ? !std::ferror(from) : false;
        if (std::fwrite(buffer, 1, got, to) != got) return false;
    }
}

bool Skip_Line(FILE* file) {
    // The same buffer size as in Read_Store_Index, so both split an overlong line in the same way.
    char line[502];
    return std::fgets(line, sizeof line, file) != nullptr;
}

} // namespace

// ---- The entry list ----

Store_Entry* First_Store_Entry(void) {
    return store.first;
}
Store_Entry* Selected_Store_Entry(void) {
    return store.selected;
}
void Select_Store_Entry(Store_Entry* entry) {
    // No check is made: the entry must belong to the current list or be null. Each rebuild of the
    // index resets the selection.
    store.selected = entry;
}
int Store_Names_Changed(void) {
    return store.names_changed;
}
void Set_Store_Owner(void* user, Store_Read_Fct read, Store_Write_Fct write) {
    store.user = user;
    store.read = read;
    store.write = write;
}

// Each Store_Entry pointer held elsewhere is dead after this. The key, the callbacks and the
// change flag stay as they are.
void Free_Store_Index(void) {
    for (Store_Entry* e = store.first; e;) {
        Store_Entry* next = e->next;
        delete e;
        e = next;
    }
    store.first = store.last = store.selected = nullptr;
}

std::string Store_File_Name(void) {
    const char* dram = QRNGetEnv("DRAM");
    const char* program = CurOb_Programname();
    // An empty name is the sign for "no store"; the callers test for it before they open anything.
    if (!dram || !*dram || !program || !*program) return std::string();
    char name[600];
    std::snprintf(name, sizeof name, "%s\\%s.PSC", dram, program);
    return name;
}

std::string Store_Description(uint32_t time) {
    static const char* const days[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                       "Donnerstag", "Freitag", "Samstag"};
    const std::time_t t = std::time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[80];
    // tm_wday counts from Sunday, which is why the table starts there; tm_mon counts from 0 and
    // tm_year from 1900. Just the minutes are padded, so five past nine reads "9:05".
    std::snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr", days[local.tm_wday],
                  local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

// Indexes the sets of all keys, not just the wanted one, because Write_Store takes the end of one
// set from the start of the next. A missing file leaves an empty list and answers 0, the normal
// case before the first save.
int Read_Store_Index(const char* key) {
    Init_Store_Icon_Colours();
    Free_Store_Index();
    store.key = key ? key : "";
    const std::string name = Store_File_Name();
    if (name.empty()) return 0;
    FILE* file = plat::Fopen(name, "rb");
    if (!file) return 0;
    int count = 0;
    char line[502];
    // The offset is taken before each read, so that it names the start of the line now in the
    // buffer and can become the position of an entry.
    long at = std::ftell(file);
    bool have = std::fgets(line, sizeof line, file) != nullptr;
    while (have) {
        // Data lines are passed over unread. An owner's write callback must therefore not produce
        // a line starting with "##### " that is followed by two "~~~~~ " lines, or it would be
        // indexed as a set.
        if (std::strncmp(line, "##### ", 6) != 0) {
            at = std::ftell(file);
            have = std::fgets(line, sizeof line, file) != nullptr;
            continue;
        }
        // Held by the smart pointer until all three header lines are accepted; the early continues
        // below drop an incomplete entry without a leak.
        auto e = std::make_unique<Store_Entry>();
        e->position = int32_t(at);
        Copy_Cut(e->key, line + 6, Rest_Length(line + 6));
        // The two header lines that must follow; a line that does not match is looked at again
        // as a possible start of the next set.
        at = std::ftell(file);
        have = std::fgets(line, sizeof line, file) != nullptr;
        if (!have || std::strncmp(line, "~~~~~ ", 6) != 0) continue;
        Copy_Cut(e->name, line + 6, Rest_Length(line + 6));
        at = std::ftell(file);
        have = std::fgets(line, sizeof line, file) != nullptr;
        unsigned long stamp = 0;
        if (!have || std::strncmp(line, "~~~~~ ", 6) != 0 ||
            std::sscanf(line + 6, "%lu", &stamp) != 1)
            continue;
        e->time = uint32_t(stamp);
        Copy_Cut(e->description, Store_Description(e->time).c_str(), 48);
        // The entry's key was cut to 48 bytes while store.key is whole, so a key has to be at most
        // 48 bytes long to match its own sets.
        e->state = std::strcmp(e->key, store.key.c_str()) == 0 ? 1 : 0;
        Store_Entry* entry = e.release();
        entry->prev = store.last;
        (store.last ? store.last->next : store.first) = entry;
        store.last = entry;
        ++count;
        at = std::ftell(file);
        have = std::fgets(line, sizeof line, file) != nullptr;
    }
    std::fclose(file);
    return count;
}

// Builds the new store in a second file next to the old one. A null name writes just the pending
// renames and removals; with a name they are written along with the new set. On success the list
// is a new one, so entry pointers taken before the call must not be used again.
int Write_Store(const char* key, const char* name) {
    const std::string store_name = Store_File_Name();
    // Three characters are replaced by one: "ABC.PSC" gives "ABC.~". The test keeps the
    // subtraction from going below zero and also catches the empty name.
    if (store_name.size() < 3) return 0;
    const std::string temp_name = store_name.substr(0, store_name.size() - 3) + "~";
    // This may fail when no store exists yet. The list is then normally empty, the loop does
    // nothing and the new set founds the file; with entries in the list it is an error.
    FILE* in = plat::Fopen(store_name, "rb");
    FILE* out = plat::Fopen(temp_name, "wb");
    if (!out) {
        if (in) std::fclose(in);
        return 0;
    }
    bool ok = true;
    for (Store_Entry* e = store.first; e && ok; e = e->next) {
        if (e->state == -1) continue;
        if (!in || std::fseek(in, e->position, SEEK_SET) != 0) {
            ok = false;
            break;
        }
        if (e->state == 2) {
            // A renamed set gets fresh headers, and the three old header lines are skipped so that
            // the copy below starts at the data. In the other states the copy starts at the old
            // "##### " line and takes the headers along.
            ok = std::fprintf(out, "##### %s\n~~~~~ %s\n~~~~~ %lu\n", e->key, e->name,
                              static_cast<unsigned long>(e->time)) > 0 &&
                 Skip_Line(in) && Skip_Line(in) && Skip_Line(in);
            if (!ok) break;
        }
        // The next entry marks the end even if it is removed itself. With sets at 0, 120 and 300
        // and the second one removed, bytes 0 to 119 and those from 300 on are copied.
        ok = Copy_Bytes(in, out, e->next ? long(e->next->position) : -1);
    }
    if (ok && name) {
        const std::string trimmed = Trimmed(name);
        ok = std::fprintf(out, "##### %s\n~~~~~ %s\n~~~~~ %lu\n", key, trimmed.c_str(),
                          static_cast<unsigned long>(std::time(nullptr))) > 0;
        // The callback returns nothing, so a failed write inside it shows up through the ferror
        // test further down.
        if (ok && store.write) store.write(out, store.user);
        // Ends the owner's last line in case it is still open; the next set's "##### " is
        // recognised at the start of a line only.
        ok = ok && std::fputs("\n", out) >= 0;
    }
    if (in) std::fclose(in);
    // The error flag has to be asked before fclose, since the stream is gone afterwards. The call
    // stands left of "&& ok" in both lines so that it runs even when ok is already false, and the
    // file is closed either way.
    ok = !std::ferror(out) && ok;
    ok = std::fclose(out) == 0 && ok;
    // The store is replaced only by a complete rewrite, in one step.
    if (!ok || !plat::Rename_File(temp_name, store_name)) {
        // The old store, the list and its marks are untouched here, so the caller can go on with
        // them or try again.
        plat::Remove_File(temp_name);
        return 0;
    }
    store.names_changed = 0;
    // The entries' positions are those of the old file: the list is read anew.
    const std::string key_of_sheet = store.key;
    Read_Store_Index(key_of_sheet.c_str());
    return 1;
}

// Also writes the renames and removals still pending, as the whole store is rewritten. An answer
// of 0 covers an empty name, a refused overwrite and a failed write; in each case the list is as
// before.
int Save_Store_Entry(const char* key, const char* name_field) {
    const std::string name = Trimmed(name_field);
    if (name.empty()) {
        Init_Message();
        Fill_Message("Bitte geben Sie einen lesbaren Namen");
        Fill_Message("f\x81r das zu speichernde Lastschema ein."); // für
        Draw_Message();
        return 0;
    }
    // Names are compared among the shown sets, so another key may use the same name. A set renamed
    // here counts with its new name.
    Store_Entry* same = nullptr;
    for (Store_Entry* e = store.first; e && !same; e = e->next)
        if (e->state > 0 && name == e->name) same = e;
    int old_state = 0;
    if (same) {
        Init_Message();
        Fill_Message("Der Datensatz mit der Bezeichnung");
        Fill_Message(name_field);
        Fill_Message("existiert bereits!");
        Fill_Message("Soll der Datensatz \x81" "berschrieben werden?"); // überschrieben
        if (!Answer_is_Yes(0)) return 0;
        // The old state may be 1 or 2 and is put back if the write fails. If it succeeds, the
        // marked set is left out and the new one appended, so an overwritten set moves to the end
        // of the list.
        old_state = same->state;
        same->state = -1;
    }
    if (!Write_Store(key, name.c_str())) {
        if (same) same->state = old_state;
        Init_Message();
        Set_Message_Title("Fehler");
        Fill_Message("Der Datensatz konnte nicht gespeichert werden:");
        Fill_Message("die Datei");
        Fill_Message(Store_File_Name().c_str());
        Fill_Message("ist nicht beschreibbar.");
        Draw_Message();
        return 0;
    }
    return 1;
}

int Load_Store_Entry(void) {
    if (!store.selected) return 0;
    const std::string name = Store_File_Name();
    FILE* file = name.empty() ? nullptr : plat::Fopen(name, "rb");
    if (!file) return 0;
    // The offset is still right after renames and removals, as those have not touched the file.
    // Three header lines are skipped to reach the data. Nothing stops the callback at the end of
    // its set, so it must know itself how much to read.
    if (std::fseek(file, store.selected->position, SEEK_SET) != 0 || !Skip_Line(file) ||
        !Skip_Line(file) || !Skip_Line(file)) {
        std::fclose(file);
        return 0;
    }
    if (store.read) store.read(file, store.user);
    std::fclose(file);
    return 1;
}

void Remove_Store_Entry(void) {
    Store_Entry* e = store.selected;
    if (!e) return;
    // The entry is marked and not unlinked: its position is still the end of the set before it
    // when the store is rewritten.
    e->state = -1;
    // Only a shown set takes over the selection: one of another key would be removed unseen.
    Store_Entry* next = e->next;
    while (next && !Shown(next))
        next = next->next;
    if (!next) {
        next = e->prev;
        while (next && !Shown(next))
            next = next->prev;
    }
    // With A, B and C shown, removing B selects C, and removing C then selects A. Null remains
    // when no shown set is left.
    store.selected = next;
    store.names_changed = 1;
}

// Changes the entry in memory; the file follows with the next Write_Store. The time stamp is kept,
// so the description stays that of the original save.
int Rename_Store_Entry(void) {
    Store_Entry* e = store.selected;
    if (!e) return 0;
    constexpr int W = 430, H = 140;
    int x0, y0;
    if (!Open_Sheet_At(rename_place, W, H, "Datensatz umbenennen", 2, &x0, &y0)) return 0;
    const int x1 = x0 + W, y1 = y0 + H;
    Set_Windows_Break_Button(1);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 28, ax1 = x1 - 10, ay1 = y1 - 36;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 3));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    static char field[512];
    std::snprintf(field, sizeof field, "%-48.48s", e->name);
    static int always = 1;
    // Without a view area the sheet still opens and can be closed, but it has no field to type in.
    if (area >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(area, 6, 16, "neuer Name f\x81r", 0, black, 0); // für
        Add_Text_to_View_Area(area, 130, 16, e->name, 0x10000, black, 0);
        Add_Edit_Text_to_View_Area(area, 6, 44, field, 0x1000, black, &always);
        Set_Last_Edit_Text_Width(area, 48);
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(1);
        if (code == 1 || code == 2) break;
        if (code == 3 && area >= 0) Run_View_Area(area);
    }
    Keep_Sheet_Place(rename_place, x0, y0, W, H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (code != 2) return 0;
    const std::string name = Trimmed(field);
    if (name.empty()) return 0;
    Copy_Cut(e->name, name.c_str(), name.size());
    // State 2 keeps the set shown and makes Write_Store replace its headers.
    e->state = 2;
    store.names_changed = 1;
    return 1;
}

// ---- The sheet ----

namespace {

constexpr int Sheet_W = 463, Sheet_H = 561;
int list_click = 0;  // 1 + the row of the clicked set, 0 none
int height_cut = 0;  // the height reduction on a low screen

// Counts shown sets in list order, exactly as Draw_Store_List numbers its rows. With states 1, 0
// and 2, row 1 is the third entry. Null comes back for a row beyond the last.
Store_Entry* Entry_Of_Row(int row) {
    int k = 0;
    for (Store_Entry* e = store.first; e; e = e->next)
        if (Shown(e) && k++ == row) return e;
    return nullptr;
}

struct Store_Sheet {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int list = -1, name_area = -1;
    int save = 0, load = 0, rename = 0, remove = 0, ok = 0, cancel = 0;
    // The first two cover the same list with different codes, 2 and 3. Page keeps one of them
    // active, so a click on the list tells by its code whether it fills in the name or selects a
    // set.
    int escape_save = 0, escape_other = 0, escape_name = 0;
    char name[512] = {};
    int name_active = 1;
    std::string title;

    bool Name_Empty() const { return Trimmed(name).empty(); }

    void Text(int y, const std::string& text) {
        int dx = 0, dy = 0;
        // This text is painted straight to the screen, not kept by the sheet, so the distance the
        // sheet has been moved must be added. The rectangle wipes the previous text first.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxFgc(GetQRNColor(-5));
        pxRect(x0 + dx + 14, y0 + dy + y - 12, x1 + dx - 14, y0 + dy + y + 3);
        if (text.empty()) return;
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxText(x0 + dx + 16, y0 + dy + y, text.c_str(), -1);
    }

    // The save page needs room for the name field below the list, the others do not. The escape
    // areas must follow the list, or clicks in its lower part would be lost or caught in the wrong
    // place.
    void List_Bottom(int from_bottom) {
        if (list < 0) return;
        Reshape_View_Area(list, x0 + 16, y0 + 80, x1 - 16 - 17, y1 - from_bottom);
        Reshape_Escape_Area_PS(escape_save, x0 + 16, y0 + 80, x1 - 16, y1 - from_bottom);
        Reshape_Escape_Area_PS(escape_other, x0 + 16, y0 + 80, x1 - 16, y1 - from_bottom);
    }

    // Brings every control in line with current_page. Activity 0 goes to controls that belong to
    // another page, -1 to those of this page whose condition is not met, for instance loading
    // without a selection. Save, load and rename share one place, so at most one of them may be
    // non-zero.
    void Page() {
        const bool page1 = current_page == 1, page2 = current_page == 2;
        const std::string head = "aktuell gespeicherte " + title;
        // On the save page a click merely copies a name into the field, so no selection is carried
        // over to the other pages.
        if (page1) store.selected = nullptr;
        Text(72, head);
        Change_Activity_PS(cancel, 1);
        Change_Activity_PS(ok, page1 || page2 ? 0 : (store.names_changed ? 1 : -1));
        Change_Activity_PS(save, page1 ? (Name_Empty() ? -1 : 1) : 0);
        Change_Activity_PS(load, page2 ? (store.selected ? 1 : -1) : 0);
        Change_Activity_PS(rename, current_page == 3 ? (store.selected ? 1 : -1) : 0);
        Change_Activity_PS(remove, current_page == 3 ? (store.selected ? 1 : -1) : 0);
        Change_Activity_PS(escape_save, page1 ? 1 : 0);
        Change_Activity_PS(escape_other, page1 ? 0 : 1);
        Change_Activity_PS(escape_name, page1 ? 1 : 0);
        if (name_area >= 0) {
            Clear_View_Area(name_area);
            if (page1) {
                const int black = Nearest_RGB_Color(0, 0, 0);
                Add_Text_to_View_Area(name_area, 4, 14, ("Bezeichnung der zu speichernden " + title).c_str(),
                                      0, black, 0);
                Add_Edit_Text_to_View_Area(name_area, 4, 40, name, 0x1000, black, &name_active);
                Set_Last_Edit_Text_Width(name_area, 48);
            }
            Set_View_Area_Activity(name_area, page1 ? 1 : 0);
            Activate_View_Area(name_area);
        }
        List_Bottom(page1 ? 104 : 63);
        if (list >= 0) Set_View_Area_Scroll(list, 0, 0);
        Draw();
    }

    void Draw() {
        if (list < 0) return;
        Draw_Store_List(list);
        Activate_View_Area(list);
    }

    // The small update after a change of the selection. Unlike Page it leaves the scroll position
    // of the list alone.
    void Edit_Buttons() {
        if (current_page == 2) Change_Activity_PS(load, store.selected ? 1 : -1);
        if (current_page == 3) {
            Change_Activity_PS(remove, store.selected ? 1 : -1);
            Change_Activity_PS(rename, store.selected ? 1 : -1);
            Change_Activity_PS(ok, store.names_changed ? 1 : -1);
        }
    }
};

} // namespace

void Draw_Store_List(int area) {
    Init_Store_Icon_Colours();
    Clear_View_Area(area);
    const int s = height_cut;
    static const char* const pictures[] = {"Save_PSC_Data.bmp", "Load_PSC_Data.bmp", "Work_PSC_Data.bmp"};
    static const int frames[3][4] = {{280, 170, 400, 342}, {250, 210, 388, 382}, {245, 220, 400, 382}};
    const int p = std::clamp(current_page, 1, 3) - 1;
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture(pictures[p]).c_str(), frames[p][0], frames[p][1] - s,
                            frames[p][2], frames[p][3] - s, Nearest_RGB_Color(255, 255, 255));
    const int black = icon_colours[0], grey = Nearest_RGB_Color(130, 130, 130);
    // Rows are 31 pixels apart: row 2 has y = 86 and takes clicks from 75 to 101.
    int y = 24, row = 0;
    for (Store_Entry* e = store.first; e; e = e->next) {
        if (!Shown(e)) continue;
        const bool selected = e == store.selected;
        if (selected) Add_Rectangle_to_View_Area(area, 9, y - 11, 290, y + 15, Nearest_RGB_Color(160, 224, 128));
        // The icon: a small box of stacked sheets.
        Add_Rectangle_to_View_Area(area, 12, y - 11, 28, y + 3, icon_colours[0]);
        Add_Rectangle_to_View_Area(area, 13, y - 10, 27, y + 2, icon_colours[4]);
        Add_Rectangle_to_View_Area(area, 13, y - 6, 27, y - 5, icon_colours[3]);
        Add_Rectangle_to_View_Area(area, 13, y - 2, 27, y - 1, icon_colours[2]);
        Add_Rectangle_to_View_Area(area, 16, y - 9, 24, y - 8, icon_colours[1]);
        Add_Text_to_View_Area(area, 32, y, e->name, selected ? 0x10000 : 0, black, 0);
        Add_Text_to_View_Area(area, 32, y + 13, e->description, 4098, selected ? black : grey, 0);
        // The click value is the row plus 1, so that 0 can mean that no set was hit.
        Add_Click_Area_to_View_Area(area, 9, y - 11, 290, y + 15, row + 1, &list_click);
        y += 31;
        ++row;
    }
}

int Store_And_Load_Sheet(const char* key, const char* title, void* user, Store_Read_Fct read,
                         Store_Write_Fct write) {
    int height = Sheet_H;
    height_cut = 0;
    // A screen 480 pixels high gives a sheet of 440 and a cut of 121; Draw_Store_List moves its
    // picture up by that amount.
    if (NPIXEL_Y < 601) {
        height = NPIXEL_Y - 40;
        height_cut = Sheet_H - height;
    }
    const std::string sheet_title = std::string(title) + " speichern und laden";
    int x0, y0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, height, sheet_title.c_str(), 10003, &x0, &y0)) return 0;
    auto sheet = std::make_unique<Store_Sheet>();
    Store_Sheet& s = *sheet;
    s.title = title;
    s.x0 = x0, s.y0 = y0, s.x1 = x0 + Sheet_W, s.y1 = y0 + height;
    std::snprintf(s.name, sizeof s.name, "%-48.48s", "");
    Set_Windows_Break_Button(1);
    const int reg = Add_Register_to_PS(x0 + 8, y0 + 30, s.x1 - 8, s.y1 - 40);
    const int tab_w = (Sheet_W - 16) / 3;
    static const char* const tabs[] = {"speichern", "laden", "bearbeiten"};
    for (int k = 0; k < 3; ++k)
        Add_Member_to_Register(reg, x0 + 8 + tab_w * k, x0 + 8 + tab_w * (k + 1) - 1, 10001 + k, tabs[k]);
    current_page = std::clamp(current_page, 1, 3);
    Set_Selected_Register_Member(reg, current_page);
    const int black = Nearest_RGB_Color(0, 0, 0), face = GetQRNColor(-5);
    (void)face;
    SheetTextButton buttons[] = {
        Sheet_Text_Button(x0 + 120, s.y1 - 32, 11, " speichern", black, 96),
        Sheet_Text_Button(x0 + 120, s.y1 - 32, 21, "  laden   ", black, 96),
        Sheet_Text_Button(x0 + 120, s.y1 - 32, 23, "umbenennen", black, 96),
    };
    s.save = buttons[0].handle, s.load = buttons[1].handle, s.rename = buttons[2].handle;
    s.remove = Add_Single_Button_to_PS(x0 + 240, s.y1 - 32, 22, 1, 0, SYMBOLIC_REMOVE_RASTER, 0);
    Set_Comment_to_Button_PS(s.remove, "Datensatz entfernen");
    s.cancel = Add_Single_Button_to_PS(x0 + 10, s.y1 - 32, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    s.ok = Add_Single_Button_to_PS(s.x1 - 35, s.y1 - 32, 4, 1, 0, SYMBOLIC_OK_RASTER, 0);
    for (int h : {s.save, s.load, s.rename, s.remove, s.ok})
        Change_Activity_PS(h, 0);
    s.escape_save = Add_Escape_Area_to_PS(x0 + 16, y0 + 80, s.x1 - 16, s.y1 - 104, 1, 2);
    s.escape_other = Add_Escape_Area_to_PS(x0 + 16, y0 + 80, s.x1 - 16, s.y1 - 63, 1, 3);
    s.escape_name = Add_Escape_Area_to_PS(x0 + 16, s.y1 - 100, s.x1 - 16, s.y1 - 44, 1, 5);
    s.list = Init_View_Area(x0 + 16, y0 + 80, s.x1 - 16 - 17, s.y1 - 104, 0, 1);
    s.name_area = Init_View_Area(x0 + 16, s.y1 - 100, s.x1 - 16, s.y1 - 44, 0, 0);
    Read_Store_Index(key);
    Set_Store_Owner(user, read, write);
    store.selected = nullptr;
    // Read_Store_Index does not reset the flag, and a sheet left by cancel may have ended with it
    // set.
    store.names_changed = 0;
    Activate_Prop_Sheet();
    Face_Text_Buttons(buttons, 3);
    s.Page();
    int code = 0, loaded = 0;
    for (;;) {
        code = Next_Sheet_Code(1);
        if (code == 1 || code == 4) break;
        if (code == 2 || code == 3) {
            // Reset before each run of the list, since a run without a hit leaves the variable as
            // it is.
            list_click = 0;
            if (s.list >= 0) Run_View_Area(s.list);
            Store_Entry* hit = list_click > 0 ? Entry_Of_Row(list_click - 1) : nullptr;
            if (!hit) continue;
            store.selected = hit;
            s.Draw();
            if (code == 2) {
                std::snprintf(s.name, sizeof s.name, "%-48.48s", hit->name);
                s.Page();
            } else {
                s.Edit_Buttons();
            }
        } else if (code == 5) {
            if (s.name_area >= 0) Run_View_Area(s.name_area);
            Change_Activity_PS(s.save, s.Name_Empty() ? -1 : 1);
        } else if (code == 11) {
            // The sheet stays open when the save was refused or failed, so the name can be
            // corrected.
            if (Save_Store_Entry(key, s.name)) break;
        } else if (code == 21) {
            if (Load_Store_Entry()) {
                loaded = 1;
                break;
            }
        } else if (code == 22) {
            Remove_Store_Entry();
            s.Draw();
            s.Edit_Buttons();
        } else if (code == 23) {
            if (Rename_Store_Entry()) {
                s.Draw();
                s.Edit_Buttons();
            }
        } else if (code >= 10001 && code <= 10003) {
            current_page = code - 10000;
            s.Page();
        }
    }
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, height);
    if (s.list >= 0) Close_View_Area(s.list);
    if (s.name_area >= 0) Close_View_Area(s.name_area);
    Undefine_Prop_Sheet();
    // Pending renames and removals are written on OK. A successful save has written them already
    // and cleared the flag; after cancel or load they are dropped, because the next opening reads
    // the file again.
    if (code == 4 && store.names_changed && !Write_Store(key, nullptr)) {
        Init_Message();
        Set_Message_Title("Fehler");
        Fill_Message("Die \x8E" "nderungen konnten nicht gespeichert werden:"); // Änderungen
        Fill_Message(Store_File_Name().c_str());
        Draw_Message();
    }
    return loaded;
}
