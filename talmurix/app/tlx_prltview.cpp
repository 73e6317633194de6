/*
 * Stores the view of the current window as an entry of the print selection, brings a stored one
 * back, and parks the user's own view in two work files. What it needs from the window comes
 * through the installed hooks, and the results go into key-file entries made of a record followed
 * by framed blocks. Save_Print_View asks whether to add or replace and hands over to
 * Store_Print_View, which builds the entry with Write_View. Load_Print_View goes the other way: it
 * extracts an entry into the user's work files and requests a view restart. The hooks have to be
 * installed first, since without them storing fails and restoring does nothing.
 */
#include "talmurix/app/tlx_prltview.h"

#include <cstring>
#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_prltcheck.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "workfile.h"

// These two files hold one view as a pair. Load_Print_View extracts a stored view into the same
// pair that Save_View_To_Temp_Files fills, so whichever ran last decides what
// Restore_View_From_Temp_Files applies.
const char User_View_Description_File[] = "LYST.TMP";
const char User_View_Settings_File[] = "VPST.TMP";
const char Print_View_Copy_File[] = "PRLT.TMP";

namespace {

// A member may be null when the window does not offer that function, so test it before the call,
// as the code below does.
Print_Window_Hooks hooks = {};

// A replaced print view is built under this key first; the walks over the elements never see
// its type.
constexpr int Temp_View_Type = Print_List_Element_Type + 1;
const char Temp_View_Key[] = "TLX_PrintList_NewView";

void Save_Failed() { PrintMessage("Fehler beim Speichern der Druckansicht."); }

// Whether the framed block at the offset of the key's data is whole (head, body, equal trailer).
bool Block_Frame_Whole(QRNKeyData* cursor, int32_t offset) {
    unsigned char head[8], tail[8];
    // Offset 0 is where the record itself lies, so it can't name a block. The length is tested for
    // a negative value because the relative seek would otherwise run backwards. With offset 100
    // and length 20, the head is at 100 to 107, the body at 108 to 127 and the trailer, which must
    // equal the head byte for byte, at 128 to 135.
    return offset > 0 && QRNKeyFileSeek(cursor, offset, 0) >= 0 &&
           QRNKeyFileRead(cursor, head, 8) == 8 && Get_Le32(head) == Print_Block_Tag &&
           int32_t(Get_Le32(head + 4)) >= 0 &&
           QRNKeyFileSeek(cursor, int32_t(Get_Le32(head + 4)), 1) >= 0 &&
           QRNKeyFileRead(cursor, tail, 8) == 8 && std::memcmp(head, tail, 8) == 0;
}

// Copies a text file into the key's data as one framed block.
bool Copy_File_As_Block(QRNKeyData* entry, const char* name) {
    std::FILE* f = Fopen_Work(name, "rb");
    if (!f) return false;
    const int64_t head = Begin_Print_Block(entry);
    bool ok = head >= 0;
    unsigned char piece[1024];
    size_t n;
    while (ok && (n = std::fread(piece, 1, sizeof piece, f)) > 0)
        ok = QRNKeyFileWrite(entry, piece, int64_t(n)) == int64_t(n);
    // fread answers 0 at the end of the file and after a read error alike; ferror tells them
    // apart, so a half-read file isn't closed off as a complete block.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok && QRNKeyFileTruncate(entry) == 0 && End_Print_Block(entry, head);
}

// A block written by a hook through the key-file write function.
template <class Writer>
bool Hook_Block(QRNKeyData* entry, Writer write) {
    const int64_t head = Begin_Print_Block(entry);
    // When the writer fails, the block stays open behind its head. The caller must then drop the
    // entry or seek back to the block's start.
    return head >= 0 && write() && End_Print_Block(entry, head);
}

// The page format of the current graphic view; the visible part of the window becomes a fixed
// cut-out when the view was zoomed or moved, the whole scene when it was not.
bool Page_Format(unsigned char format[Layout_Format_Size]) {
    PrintLayout* layout = hooks.layout ? hooks.layout() : nullptr;
    if (!layout || !layout->getFormat(format)) return false;
    // Only this area mode is converted, and on a local copy, so the window's own layout keeps its
    // mode. The low eight bits survive: 0x105 becomes 0x100005, then 0x102105 with the visible
    // window stored when the view was zoomed, or 0x101105 when it was not.
    if ((layout->areaMode & 0xFFF00) == 0x100) {
        PrintLayout fixed(0);
        if (!fixed.setFormat(format)) return false;
        fixed.areaMode = (fixed.areaMode & ~0xFFF00) | 0x100000;
        if (hooks.zoomed && hooks.zoomed()) {
            fixed.areaMode |= 0x2100;
            fixed.storedArea = layout->printWindow;
        } else {
            fixed.areaMode |= 0x1100;
        }
        if (!fixed.getFormat(format)) return false;
    }
    return true;
}

// Writes the view's blocks behind its record and the record again.
bool Write_View(QRNKeyData* entry, int32_t record[Print_Record_Words]) {
    // The record goes in first to take up its place, because the offsets of the blocks are known
    // only as they are written. The last line writes it again with the offsets filled in. A field
    // left at 0 means that the entry has no such block.
    if (!Write_Print_List_Record(entry, record)) return false;
    if (!hooks.writeDescription || !hooks.writeDescription(Print_View_Copy_File)) return false;
    // A seek by 0 from the current position moves nothing and answers where the next block will
    // start.
    record[Print_Field_Description] = int32_t(QRNKeyFileSeek(entry, 0, 1));
    if (!Copy_File_As_Block(entry, Print_View_Copy_File)) return false;
    record[Print_Field_Settings] = int32_t(QRNKeyFileSeek(entry, 0, 1));
    if (!Hook_Block(entry, [&] {
            return hooks.writeSettings &&
                   hooks.writeSettings(Key_File_Write_Callback, entry, 0x7ff7ff);
        }))
        return false;
    record[Print_Field_Case] = int32_t(QRNKeyFileSeek(entry, 0, 1));
    if (!Hook_Block(entry, [&] {
            return hooks.writeLayerPath && hooks.writeLayerPath(Key_File_Write_Callback, entry);
        }))
        return false;
    if (hooks.writeObjectPath) {
        // The object path is optional. If the hook has none to write, the position goes back to
        // where the block began, so the next block overwrites the unfinished head, and the object
        // field stays 0. Print_View then skips the object check for this entry.
        const int64_t at = QRNKeyFileSeek(entry, 0, 1);
        const int64_t head = Begin_Print_Block(entry);
        if (head < 0) return false;
        if (hooks.writeObjectPath(Key_File_Write_Callback, entry)) {
            if (!End_Print_Block(entry, head)) return false;
            record[Print_Field_Object] = int32_t(at);
        } else if (QRNKeyFileSeek(entry, at, 0) < 0) {
            return false;
        }
    }
    if (record[Print_Field_Kind] == Print_Kind_Graphic) {
        unsigned char format[Layout_Format_Size];
        // A missing page format doesn't stop the view from being stored; the extra field just
        // stays 0. Once there is a format, failing to write it fails the whole entry.
        if (Page_Format(format)) {
            record[Print_Field_Extra] = int32_t(QRNKeyFileSeek(entry, 0, 1));
            if (!Write_Print_Block(entry, format, sizeof format)) return false;
        }
    }
    return QRNKeyFileTruncate(entry) == 0 && Write_Print_List_Record(entry, record);
}

// Puts the data of the finished temporary key in the place of the old key.
bool Replace_Key_Data(int handle, QRNKeyData* temp, const char* key) {
    // The string serves as a plain byte buffer for the whole entry. Offsets in the record count
    // from the start of the entry's data, so they remain valid when the bytes are copied unchanged
    // under another key.
    std::string data(size_t(QRNKeyFileSize(temp)), '\0');
    QRNKeyData old;
    return QRNKeyFileSeek(temp, 0, 0) >= 0 &&
           QRNKeyFileRead(temp, data.data(), int64_t(data.size())) == int64_t(data.size()) &&
           QRNKeyFileNew(handle, Print_List_Element_Type, key, &old) == 0 &&
           QRNKeyFileWrite(&old, data.data(), int64_t(data.size())) == int64_t(data.size());
}

}  // namespace

// The structure is copied, so the caller need not keep it. Passing null clears the hooks.
void Set_Print_Window_Hooks(const Print_Window_Hooks* h) { hooks = h ? *h : Print_Window_Hooks{}; }
const Print_Window_Hooks& Print_Hooks() { return hooks; }

int32_t Print_Kind_Of_Window(int32_t windowKind) {
    switch (windowKind) {
        case Window_Graphic: return Print_Kind_Graphic;
        case Window_Line_Graphic: return Print_Kind_Line;
        case Window_Table: return Print_Kind_Table;
        default: return Print_Kind_Cut_Line;
    }
}

// Reverses Print_Kind_Of_Window for the window kinds. Headings and texts have no window and fall
// to Window_Free_Cut too, for which the print file update prints nothing.
int32_t Window_Of_Print_Kind(int32_t kind) {
    switch (kind) {
        case Print_Kind_Graphic: return Window_Graphic;
        case Print_Kind_Line: return Window_Line_Graphic;
        case Print_Kind_Table: return Window_Table;
        default: return Window_Free_Cut;
    }
}

// Proposes the position that a new entry would get: with a header count of 4 the name is
// "Druckansicht 5". The buffer must hold 32 characters, including the closing zero.
void Proposed_Print_View_Name(char name[32]) {
    std::snprintf(name, 32, "Druckansicht %lu",
                  (unsigned long)(Print_List_Header_Record().count + 1));
}

// Adds a view under a new key, or rebuilds the one at the given index of the view list. When
// replacing, the name argument is ignored, because the entry keeps its old name, number and
// position. Answers 1 on success and 0 on failure.
int Store_Print_View(int replace, const char* name, int32_t index) {
    const int handle = Open_Print_List(0, 1);
    if (handle < 0) return 0;
    int32_t record[Print_Record_Words] = {};
    record[Print_Field_Version] = 1;
    char key[64];
    QRNKeyData entry;
    PrintListHeader& header = Print_List_Header_Record();
    if (!replace) {
        // The count gives the position and lastNumber the number in the key: 4 and 7 become
        // position 5 and number 8. The new entry thus sorts last, as Walk_Print_List needs, since
        // it stops at a position that does not rise.
        ++header.count;
        ++header.lastNumber;
        record[Print_Field_Number] = header.lastNumber;
        Print_Record_Set_Name(record, name);
        Format_Print_List_Key(key, sizeof key, uint32_t(header.count), uint32_t(header.lastNumber));
        if (QRNKeyFileNew(handle, Print_List_Element_Type, key, &entry) != 0) {
            Save_Failed();
            return 0;
        }
    } else {
        ViewSelectionList* list = Get_Print_View_List();
        if (index < 0 || index >= list->count) index = 0;
        Menu_List_Set_Current(list, index);
        ViewSelectionListRow* row = Menu_List_Row(list, index);
        unsigned long position, number;
        QRNKeyData old;
        // The row's first text is the entry's key and its second the title shown. The key must
        // still parse and be found in the file, as the list is only a copy in memory.
        if (!row || !row->text || !row->text2 ||
            !Parse_Print_List_Key(row->text, &position, &number) ||
            QRNKeyFileSearch(handle, Print_List_Element_Type, row->text, &old) != 0) {
            Save_Failed();
            return 0;
        }
        std::snprintf(key, sizeof key, "%s", row->text);
        record[Print_Field_Number] = int32_t(number);
        Print_Record_Set_Name(record, row->text2);
        if (QRNKeyFileNew(handle, Temp_View_Type, Temp_View_Key, &entry) != 0) {
            Save_Failed();
            return 0;
        }
    }
    record[Print_Field_Kind] = Print_Kind_Of_Window(Viewer_Frame.windowKind);
    bool ok = Write_View(&entry, record);
    // The old entry is touched only after the new one has been written completely under the
    // temporary key, so a failing hook leaves the stored view as it was.
    if (ok && replace) ok = Replace_Key_Data(handle, &entry, key);
    // The temporary key goes whatever the outcome, while a newly added key is removed only when
    // its data is incomplete.
    if (replace)
        QRNKeyFileDelete(handle, Temp_View_Type, Temp_View_Key);
    else if (!ok)
        QRNKeyFileDelete(handle, Print_List_Element_Type, key);
    Remove_Work(Print_View_Copy_File);
    if (ok) {
        Write_Print_List_Header(handle);
        // The list in memory no longer matches the file and is dropped. The changed flag makes
        // Update_Print_File_If_Changed rebuild the print file.
        Free_Print_View_List();
        Set_Print_List_Changed(true);
    }
    QRNKeyFileFlush(handle);
    Check_Print_List_File();
    return ok ? 1 : 0;
}

void Save_Print_View() {
    if (Viewer_Frame.windowKind == Window_Graphic && hooks.objectsDeselected &&
        hooks.objectsDeselected())
        PrintMessage("Es sind einige Objekte abgew\x84hlt.\n"  // abgewählt
                     "Beim Speichern der Ansicht wird dieses nicht ber\x81" "cksichtigt.\n"
                     "Es werden immer alle Objekte dargestellt.");
    if (Open_Print_List(0, 1) < 0) return;
    char name[32];
    Proposed_Print_View_Name(name);
    ViewSelectionList* list = Get_Print_View_List();
    const bool haveViews = list->count > 0;

    // The centre outlives the call, so the sheet reopens where the user left it; -1 marks the
    // first call, which uses the middle of the screen. A centre of 512, 384 gives a sheet from
    // 286, 270 to 737, 498.
    static int centreX = -1, centreY = -1;
    if (centreX < 0) {
        centreX = NPIXEL_X / 2;
        centreY = NPIXEL_Y / 2;
    }
    int left = centreX - 226, top = centreY - 114, right = left + 451, bottom = top + 228;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    enum { Cancel = 1, Ok = 2, New_View = 3, Replace_View = 4, Edit_Name = 5 };
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "in Druckauswahl speichern", 5, 1);
    int dx = 0, dy = 0;
    const int newButton = Add_Single_Button_to_PS(left + 16, top + 40, New_View, 1, 1, nullptr, 0);
    Add_Connected_Text_to_Button_of_PS(newButton, "neue Druckansicht erzeugen");
    const int replaceButton =
        Add_Single_Button_to_PS(left + 16, top + 100, Replace_View, haveViews ? 1 : 0, 1, nullptr, 0);
    Add_Connected_Text_to_Button_of_PS(replaceButton, "vorhandene Druckansicht ersetzen");
    Change_Action_State_PS(newButton, 1);
    // The width is 31 characters of 8 pixels plus 8 pixels at either side, which is why the name
    // is drawn at left + 98.
    const int nameField = Add_Escape_Area_to_PS(left + 90, top + 62, left + 90 + 8 * 31 + 16,
                                                top + 84, 0, Edit_Name);
    int selected = Menu_List_Current_Index(list) < 0 ? 0 : Menu_List_Current_Index(list);
    const int titles = Add_Stringlist_to_PS(left + 90, top + 122, 0, 0, 31, 4,
                                            list->count > 0 ? list->count : 1, &selected);
    for (int32_t i = 0; i < list->count; ++i)
        Fill_Stringlist_of_PS(titles, 0, list->rows.block[i]->text2);
    Change_Activity_PS(titles, 0);
    Add_Single_Button_to_PS(left + 16, bottom - 40, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(left + 200, bottom - 40, "PRLT");
    Add_Single_Button_to_PS(right - 60, bottom - 40, Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Cancel);
    Set_ShortKeyOK_Returnvalue(Ok);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    int replace = 0;
    int result;
    for (;;) {
        char shown[40];
        // Padding to 31 characters lets a shorter name wipe out the rest of a longer one drawn
        // before it.
        std::snprintf(shown, sizeof shown, "%-31.31s", name);
        pxText(left + 98 + dx, top + 78 + dy, shown, -1);
        result = Edit_Prop_Sheet();
        if (result == Cancel || result == Ok || result <= 0) break;
        // Without stored views, a choice to replace falls back to a new view, so the index is
        // never used on an empty list.
        if (result == New_View || (result == Replace_View && !haveViews)) {
            replace = 0;
            Change_Action_State_PS(newButton, 1);
            Change_Action_State_PS(replaceButton, 0);
            Change_Activity_PS(titles, 0);
            Change_Activity_PS(nameField, 1);
        } else if (result == Replace_View || result == titles) {
            replace = 1;
            Change_Action_State_PS(newButton, 0);
            Change_Action_State_PS(replaceButton, 1);
            Change_Activity_PS(titles, 1);
            Change_Activity_PS(nameField, 0);
        } else if (result == Edit_Name && !replace) {
            Short_Edit_Text(left + 90 + dx, top + 62 + dy, name, 31, 0);
            name[31] = 0;
        }
    }
    Undefine_Prop_Sheet();
    // The displacement is taken over on Cancel as well as on Ok.
    centreX += dx;
    centreY += dy;
    if (result != Ok) {
        Check_Print_List_File();
        return;
    }
    Store_Print_View(replace && haveViews, name, selected);
}

void Save_View_To_Temp_Files() {
    if (hooks.writeDescription) hooks.writeDescription(User_View_Description_File);
    if (hooks.writeSettings) {
        if (std::FILE* f = Fopen_Work(User_View_Settings_File, "wb")) {
            hooks.writeSettings(File_Write_Callback, f, 0xffffff);
            std::fclose(f);
        }
    }
}

// Does nothing without a loaded world or an applyView hook. Call it after Save_View_To_Temp_Files,
// as Update_Print_File does around its walk.
void Restore_View_From_Temp_Files() {
    if (!Print_List_World() || !hooks.applyView) return;
    hooks.applyView(Print_List_World(), User_View_Description_File, User_View_Settings_File);
}

void Remove_View_Temp_Files() {
    Remove_Work(User_View_Description_File);
    Remove_Work(User_View_Settings_File);
}

void Load_Print_View() {
    if (Open_Print_List(1, 1) < 0) {
        PrintMessage("Es existieren keine Druckansichten.");
        return;
    }
    ViewSelectionList* list = Get_Print_View_List();
    if (!Menu_List_Sheet(list, 0x2001)) return;
    ViewSelectionListRow* row = Menu_List_Current_Item(list);
    if (!row || !row->text) return;
    const std::string key = row->text;
    QRNKeyData cursor;
    if (QRNKeyFileSearch(Print_List_Handle(), Print_List_Element_Type, key.c_str(), &cursor) != 0)
        return;
    BlockBuffer extra;
    int32_t record[Print_Record_Words];
    // The extra block is read but not used here. On success the two work files stay in place for
    // the restart requested below.
    const int ok = Extract_Print_List_Element(&cursor, record, User_View_Description_File,
                                              User_View_Settings_File, &extra, nullptr);
    Block_Buffer_Free(&extra);
    if (ok) {
        Viewer_Frame.windowKind = Window_Of_Print_Kind(record[Print_Field_Kind]);
        Viewer_Frame.restartFlags |= Restart_View;
        return;
    }
    // Only a view whose own record or blocks are broken is taken out; a work file that could
    // not be written leaves it stored.
    int32_t probe[Print_Record_Words];
    // If the record can't be read, broken is already set and the short circuit below keeps the
    // unfilled probe from being used. A field of 0 means no block and counts as whole.
    bool broken = QRNKeyFileSeek(&cursor, 0, 0) < 0 || !Key_File_Read_Block(&cursor, probe);
    for (int field : {Print_Field_Description, Print_Field_Settings, Print_Field_Extra})
        broken = broken || (probe[field] && !Block_Frame_Whole(&cursor, probe[field]));
    if (broken) {
        QRNKeyFileDelete(Print_List_Handle(), Print_List_Element_Type, key.c_str());
        QRNKeyFileFlush(Print_List_Handle());
        // Dropping the list keeps the deleted view from being offered again.
        Free_Print_View_List();
    }
    Remove_View_Temp_Files();
}
