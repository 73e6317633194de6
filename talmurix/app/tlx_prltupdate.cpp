#include "talmurix/app/tlx_prltupdate.h"

#include <cstring>
#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_printfile.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/app/tlx_winparts.h"
#include "vemoextr/dialog/usercomment.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "workfile.h"

const char Element_Description_File[] = "XLST.TMP";
const char Element_Settings_File[] = "XVST.TMP";

namespace {

void Apply_View(const char* description, const char* settings) {
    if (!Print_List_World()) return;
    if (Print_Hooks().applyView) Print_Hooks().applyView(Print_List_World(), description, settings);
}

bool Write_Contents_Entry(std::FILE* file, const BlockBuffer& extra) {
    TextBlock text;
    Text_Block_Get(&text, &extra);
    if (!text.text || !*text.text) return true;
    return std::fprintf(file, "\n#CONTENTS\n %s\n\n", text.text) > 0;
}

enum class Outcome { Printed, Skipped, Error };

// The object a view was stored with when it is a single element (a node of the table window):
// the description keeps only groups as the current object, so the element comes from the view's
// object reference. None when the reference is missing, does not resolve or names a group.
Geometric* Stored_Element(QRNKeyData* cursor, const int32_t record[Print_Record_Words]) {
    Print_Path_Result result;
    if (!record[Print_Field_Object] || QRNKeyFileSeek(cursor, record[Print_Field_Object], 0) < 0 ||
        !Read_Print_List_Record_World(cursor, &result) || !(result.status & Print_Path_Resolved))
        return nullptr;
    return result.object && !Group_Of(result.object) ? result.object : nullptr;
}

// Applies the element's work files as the current view and prints it by its window; a view of
// a single element shows that element, and the current object before comes back afterwards.
Outcome Show_And_Print_View(std::FILE* file, int32_t kind, Geometric* element) {
    Geometric* const objectBefore = Viewer_Frame.currentGroup;
    Viewer_Frame.windowKind = Window_Of_Print_Kind(kind);
    if (element) Viewer_Frame.currentGroup = element;
    Apply_View(Element_Description_File, Element_Settings_File);
    if (element) Viewer_Frame.currentGroup = element;
    bool (*print)(std::FILE*) = nullptr;
    switch (Viewer_Frame.windowKind) {
        case Window_Free_Cut: break;  // an unsaved cut has nothing to print
        case Window_Table: print = Print_Hooks().printTable; break;
        case Window_Line_Graphic: print = Print_Hooks().printLineGraphic; break;
        default: print = Print_Hooks().printGraphic; break;
    }
    Outcome outcome = Outcome::Printed;
    if (Viewer_Frame.windowKind != Window_Free_Cut)
        outcome = !print ? Outcome::Skipped : print(file) ? Outcome::Printed : Outcome::Error;
    if (element) Viewer_Frame.currentGroup = objectBefore;
    return outcome;
}

// A stored view, already extracted into the element's work files: its references must resolve,
// then it is shown and printed by the window it belongs to.
Outcome Print_View(std::FILE* file, QRNKeyData* cursor, const int32_t record[Print_Record_Words]) {
    Print_Path_Result result;
    if (record[Print_Field_Case] &&
        (QRNKeyFileSeek(cursor, record[Print_Field_Case], 0) < 0 ||
         !Read_Print_List_Record(cursor, &result) || !(result.status & Print_Path_Resolved)))
        return Outcome::Skipped;
    if (record[Print_Field_Object] &&
        (QRNKeyFileSeek(cursor, record[Print_Field_Object], 0) < 0 ||
         !Read_Print_List_Record_World(cursor, &result) || !(result.status & Print_Path_Resolved)))
        return Outcome::Skipped;
    return Show_And_Print_View(file, record[Print_Field_Kind], Stored_Element(cursor, record));
}

void Remove_Element_Files() {
    Remove_Work(Element_Description_File);
    Remove_Work(Element_Settings_File);
}

}  // namespace

void Request_Print_File_Update() { Viewer_Frame.restartFlags |= Restart_Print_Update; }
void Request_Print_List_Manager() { Viewer_Frame.restartFlags |= Restart_Print_Manager; }

void Show_Wait_Message(const char* text) {
    Init_Message();
    Fill_Message(" ");
    const std::string line = std::string("         ") + (text ? text : "Bitte warten");
    Fill_Message(line.c_str());
    Fill_Message(" ");
    Set_Message_Symbol(5, 1, 15, 15);
    Show_Message();
    pxFlsh();
}

void Show_Print_File_Error() {
    Init_Message();
    Fill_Message("Es ist ein Fehler beim Erstellen");
    Fill_Message("der Druckdatei aufgetreten.");
    Draw_Message();
}

int Print_Text_Element(std::FILE* file, const BlockBuffer* buffer) {
    if (!file || !buffer || buffer->size <= 8) return 0;
    const std::string text(reinterpret_cast<const char*>(buffer->data + 8),
                           strnlen(reinterpret_cast<const char*>(buffer->data + 8),
                                   buffer->size - 8));
    if (!text.empty()) Write_User_Comment(file, text.c_str());
    return 1;
}

namespace {

// How a walk over the selection file differs: the viewer's own update keeps its window state
// around the walk and passes what it drops over silently; the batch (the print-list generator)
// starts every entry from empty work files, names what it drops and shows its busy text.
struct Print_Walk_Mode {
    bool batch = false;
    void (*warn)(const char* text) = nullptr;
    void (*busy)(const char* text) = nullptr;  // batch: a busy phase with the entry's title
    void (*idle)() = nullptr;                  // batch: its end
};

void Warn(const Print_Walk_Mode& mode, const char* format, const char* text) {
    if (!mode.warn) return;
    char line[200];
    std::snprintf(line, sizeof line, format, text ? text : "");
    mode.warn(line);
}

struct Walk_Counts {
    bool error = false;
    int processed = 0, printed = 0;
};

// The entries in key order into the open print file.
Walk_Counts Walk_Print_List(int handle, QRNKeyData* cursor, std::FILE* file, const Print_Walk_Mode& mode) {
    Walk_Counts w;
    const int n = QRNKeyFileNoOfKeys(handle);
    BlockBuffer extra;
    unsigned long previous = 0;
    for (int i = 0; i < n; ++i) {
        unsigned long position, number;
        if (!Parse_Print_List_Key(QRNKeyDataKey(cursor), &position, &number) ||
            (i > 0 && position <= previous)) {
            Warn(mode, "Druckauswahl: Eintrag \"%s\" nicht in aufsteigender Folge, die weiteren "
                       "Eintr\x84ge werden nicht gedruckt.", QRNKeyDataKey(cursor));
            break;
        }
        previous = position;
        if (QRNKeyDataType(cursor) == Print_List_Element_Type) {
            // A view without a description of its own must not replay the one before.
            if (mode.batch) Remove_Element_Files();
            int32_t record[Print_Record_Words];
            if (!Extract_Print_List_Element(cursor, record, Element_Description_File,
                                            Element_Settings_File, &extra, nullptr)) {
                w.error = true;
                break;
            }
            ++w.processed;
            if (!(record[Print_Field_Flags] & Print_Flag_Not_Printed)) {
                const int32_t kind = record[Print_Field_Kind];
                char title[32];
                Print_Record_Get_Name(record, title);
                if (kind == Print_Kind_Heading) {
                    w.error = extra.size <= 8 || !Write_Contents_Entry(file, extra);
                    ++w.printed;
                } else if (kind == Print_Kind_Text) {
                    w.error = !Print_Text_Element(file, &extra);
                    ++w.printed;
                } else if (mode.batch && !Access_Work(Element_Description_File)) {
                    Warn(mode, "Druckansicht \"%s\" ohne eigene Ansichtsbeschreibung nicht gedruckt.", title);
                } else {
                    if (mode.busy) mode.busy(title);
                    const Outcome outcome = Print_View(file, cursor, record);
                    if (mode.idle) mode.idle();
                    w.error = outcome == Outcome::Error;
                    if (outcome == Outcome::Printed) ++w.printed;
                    if (outcome == Outcome::Skipped)
                        Warn(mode, "Druckansicht \"%s\": ihre Objekte wurden nicht gefunden, sie wird "
                                   "nicht gedruckt.", title);
                }
                if (w.error) break;
            }
        }
        if (QRNKeyFileNext(cursor) != 0) break;
    }
    Block_Buffer_Free(&extra);
    return w;
}

}  // namespace

void Update_Print_File() {
    Delete_Print_File(nullptr);
    const int handle = Open_Print_List(1, 0);
    if (handle < 0) return;
    QRNKeyData cursor;
    if (QRNKeyFileFirst(handle, Print_List_Element_Type, &cursor) != 0) return;

    const int32_t userWindow = Viewer_Frame.windowKind;
    Geometric* const userObject = Viewer_Frame.currentGroup;
    const int32_t stateBefore = Viewer_Frame.printFileState;
    Save_View_To_Temp_Files();
    std::FILE* file = Open_Print_File(false, false, nullptr);
    if (!file) {
        Show_Print_File_Error();
        Delete_Print_File(nullptr);
        Viewer_Frame.printFileState = stateBefore;
    } else {
        Show_Wait_Message("Die Druckdatei wird aktualisiert.");
        Walk_Counts w = Walk_Print_List(handle, &cursor, file, Print_Walk_Mode{});
        w.error = std::fclose(file) != 0 || w.error;
        Quit_Message();
        if (w.error) Show_Print_File_Error();
        if (w.error || w.processed == 0 || w.printed == 0) {
            // No print file stays, so the run made none.
            Delete_Print_File(nullptr);
            Viewer_Frame.printFileState = stateBefore;
        }
    }
    Remove_Element_Files();
    Viewer_Frame.windowKind = userWindow;
    Restore_View_From_Temp_Files();
    // The description keeps only a group as the current object: an element comes back here.
    Viewer_Frame.currentGroup = userObject;
    Viewer_Frame.restartFlags |= Restart_View;
}

bool Update_Print_File_Batch(void (*warn)(const char*), void (*busy)(const char*), void (*idle)()) {
    Delete_Print_File(nullptr);
    const int handle = Open_Print_List(1, 0);
    if (handle < 0) return true;
    QRNKeyData cursor;
    if (QRNKeyFileFirst(handle, Print_List_Element_Type, &cursor) != 0) return true;
    std::FILE* file = Open_Print_File(false, false, nullptr);
    bool failed = !file;
    if (file) {
        if (busy) busy("Die Druckdatei wird aktualisiert.");
        Walk_Counts w = Walk_Print_List(handle, &cursor, file, Print_Walk_Mode{true, warn, busy, idle});
        failed = std::fclose(file) != 0 || w.error;
        if (idle) idle();
        if (!failed && (w.processed == 0 || w.printed == 0)) Delete_Print_File(nullptr);
    }
    if (failed) {
        Show_Print_File_Error();
        Delete_Print_File(nullptr);
        if (warn) warn("Es ist ein Fehler beim Erstellen der Druckdatei aufgetreten.");
    }
    Remove_Element_Files();
    return !failed;
}

void Update_Print_File_If_Changed() {
    if (!Print_List_Changed()) return;
    Update_Print_File();
    Set_Print_List_Changed(false);
}

bool Print_List_Element_To_File(std::FILE* file, PrintListElement* node) {
    if (!file || !node) return false;
    if (node->kind == Print_Kind_Heading)
        return node->extra.size > 8 && Write_Contents_Entry(file, node->extra);
    if (node->kind == Print_Kind_Text) return Print_Text_Element(file, &node->extra) == 1;
    const int handle = Open_Print_List(1, 0);
    if (handle < 0) return true;
    char key[64];
    Format_Print_List_Key(key, sizeof key, node->position, node->number);
    QRNKeyData cursor;
    if (QRNKeyFileSearch(handle, Print_List_Element_Type, key, &cursor) != 0) return false;
    // A graphic view is printed with the page format the node holds.
    int32_t record[Print_Record_Words];
    if (!Extract_Print_List_Element(&cursor, record, Element_Description_File,
                                    Element_Settings_File, nullptr, &node->extra))
        return false;
    const bool ok =
        Show_And_Print_View(file, node->kind, Stored_Element(&cursor, record)) != Outcome::Error;
    Remove_Element_Files();
    return ok;
}
