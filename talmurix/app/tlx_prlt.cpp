/*
 * Keeps the print list, an ordered list of headings, texts and views, in a key file in the work
 * directory, with a small header block and one key per element. The entry points that read or
 * write elements go through Open_File, which opens the file on first use and leaves the handle and
 * header in shared static state, so one list is open at a time. An element passes through memory
 * as a PrintListElement, whose variable part travels in a BlockBuffer framed by a tag and length
 * at both ends. Changes to the order, names or flags drop the cached selection list of views,
 * which is rebuilt on the next request. Batched writes must be closed with End_Print_List_Writes,
 * which does the flush that the single writes leave out.
 */
#include "talmurix/app/tlx_prlt.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_printfile.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "vemowin/ui.h"
#include "workfile.h"

const char Print_List_File[] = "PRLT";
const char Print_List_Kept_File[] = "PRLT.BAD";
const char Print_List_Header_Key[] = "TLX_PrintList_Header";
const char Print_List_First_Heading[] = "ausgew\x84hlte Grafiken/Tabellen";  // ausgewählte

namespace {

constexpr int Path_Size = 261;
// Three little-endian words of four bytes: version, last number given out, element count.
constexpr uint32_t Header_Body = 12;
// These two flags steer Write_Print_List_Element and have no meaning on disk, so they are masked
// out both when a record is written and when it is read.
constexpr uint32_t Memory_Flags = Print_Flag_Delete | Print_Flag_New;

// -1 means closed. The header below mirrors the file's header block while the handle is valid, and
// is loaded again at the next open.
int handle = -1;
PrintListHeader header;
FEViewLayerList* world = nullptr;
ViewSelectionList* viewList = nullptr;
// The current row outlives the list itself: Free_Print_View_List saves it here and
// Get_Print_View_List restores it after a rebuild.
int32_t viewListIndex = 0;
bool changed = false;

// Goes back to the start of the key's data first, so the block replaces the old one. Its length is
// fixed, so a rewrite needs no truncation.
bool Write_Header_Block(QRNKeyData* cursor) {
    unsigned char body[Header_Body];
    Put_Le32(body, uint32_t(header.version));
    Put_Le32(body + 4, uint32_t(header.lastNumber));
    Put_Le32(body + 8, uint32_t(header.count));
    return QRNKeyFileSeek(cursor, 0, 0) >= 0 && Write_Print_Block(cursor, body, Header_Body);
}

// The header block of an open file into the header in memory; false when it cannot be read.
bool Load_Header(int h) {
    QRNKeyData cursor;
    if (QRNKeyFileSearch(h, Print_List_Header_Type, Print_List_Header_Key, &cursor) != 0)
        return false;
    unsigned char head[8], tail[8], body[Header_Body] = {};
    // Presets for a block shorter than twelve bytes: with length 8 the version and last number
    // come from the file and the count stays 0; with length 0 the version stays 1.
    Put_Le32(body, 1);
    if (QRNKeyFileRead(&cursor, head, 8) != 8 || Get_Le32(head) != Print_Block_Tag) return false;
    const uint32_t length = Get_Le32(head + 4);
    // Checked before the read, because the length comes from the file and body holds only
    // Header_Body bytes.
    if (length > Header_Body) return false;
    if (QRNKeyFileRead(&cursor, body, length) != int64_t(length)) return false;
    // The eight bytes behind the body must repeat tag and length, which catches a cut-off or
    // partly overwritten block. The header in memory is assigned only after this test, so a failed
    // load leaves it as it was.
    if (QRNKeyFileRead(&cursor, tail, 8) != 8 || std::memcmp(head, tail, 8) != 0) return false;
    header.version = int32_t(Get_Le32(body));
    header.lastNumber = int32_t(Get_Le32(body + 4));
    header.count = int32_t(Get_Le32(body + 8));
    return true;
}

// Keeps a selection file that cannot be read under another name, so that a new one can be made
// without losing the elements the user stored; false when it cannot be kept.
bool Keep_Unreadable_File(const char* path) {
    char kept[Path_Size];
    if (!Make_Work_Path(kept, Print_List_Kept_File, Path_Size)) return false;
    // An older kept file gives way to the new one, so at most one unreadable file is held at a
    // time.
    if (QRNKeyFileExist(kept)) QRNKeyFileRemove(kept);
    if (QRNKeyFileRenameLib(path, kept) != 0 && std::rename(path, kept) != 0) return false;
    PrintMessage("Die Datei der Drucklistenauswahl ist nicht lesbar.\n"
                 "Sie wird als %s aufbewahrt, eine neue Datei wird angelegt.",
                 Print_List_Kept_File);
    return true;
}

// Returns the open handle, or -1. An existing file is accepted only if its header block loads.
// With create set, a missing file is made anew, and an unreadable one is first moved aside;
// without create, both cases just give -1 and the disk is not touched.
int Open_File(bool create, bool addFirstHeading) {
    if (handle >= 0) return handle;
    char path[Path_Size];
    if (!Make_Work_Path(path, Print_List_File, Path_Size)) return -1;
    const bool existed = QRNKeyFileExist(path) != 0;
    if (existed) {
        const int h = QRNKeyFileOpen(path);
        if (h >= 0) {
            if (Load_Header(h))
                handle = h;
            else
                QRNKeyFileClose(h);
        }
    }
    if (handle >= 0 || !create) return handle;

    // The old file must be out of the way before the removal below. If it cannot be kept, nothing
    // is deleted and the open fails.
    if (existed && !Keep_Unreadable_File(path)) {
        PrintMessage("Die Datei der Drucklistenauswahl ist nicht lesbar\n"
                     "und konnte nicht aufbewahrt werden.");
        return -1;
    }
    QRNKeyFileRemove(path);
    // The header may still hold the values of a list that was open earlier; numbering for the new
    // file must not go on from them.
    header = PrintListHeader();
    const int h = QRNKeyFileOpen(path);
    QRNKeyData cursor;
    bool ok = h >= 0 && QRNKeyFileNew(h, Print_List_Header_Type, Print_List_Header_Key, &cursor) == 0 &&
              Write_Header_Block(&cursor) && QRNKeyFileFlush(h) == 0;
    if (ok) {
        // The handle has to be set before the heading is added: Print_List_Add_Heading calls
        // Open_File again and must find the file open, or it would start creating it a second
        // time.
        handle = h;
        if (addFirstHeading)
            ok = Print_List_Add_Heading(Print_List_First_Heading, Print_List_First_Heading, 1) == 1;
    }
    // A half-made file is closed and removed, so that the next call starts from nothing instead of
    // finding a file without a proper header.
    if (!ok) {
        if (h >= 0) QRNKeyFileClose(h);
        handle = -1;
        QRNKeyFileRemove(path);
    }
    return handle;
}

// Frees the extra buffer before the element is reset, since the assignment would otherwise lose
// the pointer. Calling it on a reused element is therefore the normal case.
void Clear_Element(PrintListElement* element) {
    Block_Buffer_Free(&element->extra);
    *element = PrintListElement();
}

// Reads the element at the cursor; false when its record or blocks are broken.
bool Read_Element_Once(QRNKeyData* cursor, PrintListElement* element) {
    Clear_Element(element);
    int32_t record[Print_Record_Words];
    if (QRNKeyFileSeek(cursor, 0, 0) < 0 || !Key_File_Read_Block(cursor, record)) return false;
    // The record stores offsets into the key's data, and 0 means that the block is absent. The
    // same holds for the object and the extra block below.
    if (record[Print_Field_Case] &&
        (QRNKeyFileSeek(cursor, record[Print_Field_Case], 0) < 0 ||
         !Read_Print_List_Record(cursor, &element->resultCase)))
        return false;
    if (record[Print_Field_Object] &&
        (QRNKeyFileSeek(cursor, record[Print_Field_Object], 0) < 0 ||
         !Read_Print_List_Record_World(cursor, &element->object)))
        return false;
    if (record[Print_Field_Extra] &&
        (QRNKeyFileSeek(cursor, record[Print_Field_Extra], 0) < 0 ||
         !Read_Block_Buffer(cursor, &element->extra)))
        return false;
    unsigned long position = 0, number = 0;
    // The position is taken from the key alone, as moving an element renames the key and leaves
    // the record untouched.
    Parse_Print_List_Key(QRNKeyDataKey(cursor), &position, &number);
    element->position = uint32_t(position);
    element->number = uint32_t(number);
    element->flags = uint32_t(record[Print_Field_Flags]) & ~Memory_Flags;
    element->kind = record[Print_Field_Kind];
    Print_Record_Get_Name(record, element->name);
    // The number is held in both key and record; a mismatch marks the element as broken.
    return element->number == uint32_t(record[Print_Field_Number]);
}

// The position of the key's data now; -1 on failure.
int64_t Here(QRNKeyData* cursor) { return QRNKeyFileSeek(cursor, 0, 1); }

bool Write_Extra_Block(QRNKeyData* cursor, const BlockBuffer& extra) {
    return Write_Print_Block(cursor, extra.data, extra.size);
}

// Called after changes that show in the view list. The list is not rebuilt here but at the next
// Get_Print_View_List, so several changes in a row cost one rebuild.
void After_Change() {
    Free_Print_View_List();
    changed = true;
}

}  // namespace

// Packs the name into eight words of the record, four characters each, low byte first. The bytes
// are cleared beforehand, so a short or null name leaves zeros behind it.
void Print_Record_Set_Name(int32_t record[Print_Record_Words], const char* name) {
    unsigned char bytes[32] = {};
    if (name) std::strncpy(reinterpret_cast<char*>(bytes), name, Print_Name_Length);
    for (int i = 0; i < 8; ++i) record[Print_Field_Name + i] = int32_t(Get_Le32(bytes + 4 * i));
}

void Print_Record_Get_Name(const int32_t record[Print_Record_Words], char name[32]) {
    unsigned char bytes[32];
    for (int i = 0; i < 8; ++i) Put_Le32(bytes + 4 * i, uint32_t(record[Print_Field_Name + i]));
    std::memcpy(name, bytes, Print_Name_Length);
    name[Print_Name_Length] = 0;
}

// Both numbers are padded with zeros to eight digits, so position 3 and number 12 give "00000003
// 00000012". Up to 99999999 the order of the keys as text is thus the order of the positions, and
// the number keeps keys with equal positions apart.
void Format_Print_List_Key(char* buffer, size_t size, unsigned long position,
                           unsigned long number) {
    std::snprintf(buffer, size, "%-8.8lu %-8.8lu", position, number);
}

// The outputs are written only when both numbers were read; otherwise they keep the caller's
// values.
bool Parse_Print_List_Key(const char* key, unsigned long* position, unsigned long* number) {
    unsigned long p = 0, n = 0;
    if (!key || std::sscanf(key, " %lu %lu", &p, &n) != 2) return false;
    *position = p;
    *number = n;
    return true;
}

int Open_Print_List(int openOnly, int addFirstHeading) {
    return Open_File(openOnly == 0, addFirstHeading != 0);
}

// Appends a heading whose position is the raised element count. The record is written twice: first
// to take up its place, then again once the offset of the text block behind it is known.
int Print_List_Add_Heading(const char* name, const char* text, int32_t value) {
    if (Open_File(true, true) < 0) return 0;
    ++header.count;
    ++header.lastNumber;
    int32_t record[Print_Record_Words] = {};
    record[Print_Field_Version] = 1;
    record[Print_Field_Number] = header.lastNumber;
    record[Print_Field_Kind] = Print_Kind_Heading;
    Print_Record_Set_Name(record, name);
    char key[64];
    Format_Print_List_Key(key, sizeof key, uint32_t(header.count), uint32_t(header.lastNumber));

    QRNKeyData cursor;
    // An existing key with this name is reused rather than refused; the truncation further down
    // then cuts off whatever its former data had beyond the new end.
    bool ok = QRNKeyFileSearch(handle, Print_List_Element_Type, key, &cursor) == 0 ||
              QRNKeyFileNew(handle, Print_List_Element_Type, key, &cursor) == 0;
    ok = ok && Write_Print_List_Record(&cursor, record);
    if (ok && text) {
        // After the record is written the cursor stands right behind it, which is where the text
        // block begins.
        record[Print_Field_Extra] = int32_t(Here(&cursor));
        BlockBuffer block;
        TextBlock t{value, int32_t(std::strlen(text)), const_cast<char*>(text)};
        ok = record[Print_Field_Extra] > 0 && Text_Block_Put(&block, &t) &&
             Write_Extra_Block(&cursor, block);
        Block_Buffer_Free(&block);
    }
    // The order matters: the cut must happen while the cursor is at the end of the data, before
    // the second record write moves it back to the front.
    ok = ok && QRNKeyFileTruncate(&cursor) == 0 && Write_Print_List_Record(&cursor, record);
    if (!ok) {
        QRNKeyFileDelete(handle, Print_List_Element_Type, key);
        QRNKeyFileFlush(handle);
        return 0;
    }
    Write_Print_List_Header(handle);
    QRNKeyFileFlush(handle);
    After_Change();
    return 1;
}

int Write_Print_List_Header(int h) {
    if (h < 0) return 0;
    QRNKeyData cursor;
    if (QRNKeyFileSearch(h, Print_List_Header_Type, Print_List_Header_Key, &cursor) != 0) return 0;
    return Write_Header_Block(&cursor) ? 1 : 0;
}

// Returns 1 with the element filled, or 0 when no readable element follows. The cursor may end up
// on a later key than the one it came with, so callers must take position and number from the
// element. With a null element nothing is read or checked.
int Read_Print_List_Element(int h, QRNKeyData* cursor, PrintListElement* element) {
    if (!element) return 1;
    for (;;) {
        if (Read_Element_Once(cursor, element)) return 1;
        // A broken element is taken out, and the read goes on with the key after it.
        const std::string key = QRNKeyDataKey(cursor);
        if (QRNKeyFileDelete(h, Print_List_Element_Type, key.c_str()) != 0) return 0;
        QRNKeyFileFlush(h);
        // The search starts from the text of the deleted key, as the cursor's own key no longer
        // exists.
        if (QRNKeyFileSearchNext(h, Print_List_Element_Type, key.c_str(), cursor) != 0) return 0;
        // Behind the last element come keys of other types, if there are some; they end the list.
        if (QRNKeyDataType(cursor) != Print_List_Element_Type) return 0;
    }
}

int Read_First_Print_List_Element(QRNKeyData* cursor, PrintListElement* element) {
    if (!cursor) return 0;
    if (Open_File(false, true) < 0) return 0;
    if (QRNKeyFileFirst(handle, Print_List_Element_Type, cursor) != 0) return 0;
    return Read_Print_List_Element(handle, cursor, element);
}

// Goes on from the cursor left by the previous read, so Read_First_Print_List_Element has to come
// first.
int Read_Next_Print_List_Element(QRNKeyData* cursor, PrintListElement* element) {
    if (!cursor) return 0;
    if (Open_File(false, true) < 0) return 0;
    if (QRNKeyFileNext(cursor) != 0 || QRNKeyDataType(cursor) != Print_List_Element_Type) return 0;
    return Read_Print_List_Element(handle, cursor, element);
}

// Asks for the keys of the file as a whole, without regard to type, so the result is an upper
// bound for the elements and not their exact number.
int Print_List_Key_Count() {
    if (Open_File(false, true) < 0) return 0;
    return QRNKeyFileNoOfKeys(handle);
}

namespace {
bool batch_writes = false;
// One element written: the file goes to disk at once, or at the end of a batch of writes.
void Flush_Element_Write() {
    if (!batch_writes) QRNKeyFileFlush(handle);
}
} // namespace

// Until End_Print_List_Writes, element writes skip their flush, which saves a disk access per
// element when many are written. Print_List_Add_Heading still flushes at once.
void Begin_Print_List_Writes() { batch_writes = true; }

int End_Print_List_Writes() {
    batch_writes = false;
    return handle >= 0 && QRNKeyFileFlush(handle) != 0 ? 0 : 1;
}

// Handles three cases by flags: delete, new, and otherwise an update. Delete is tested first and
// wins if both flags are set. Only a new element may create the file; the others fail when there
// is none.
int Write_Print_List_Element(PrintListElement* element, uint32_t position) {
    if (!element) return 0;
    const bool isNew = (element->flags & Print_Flag_New) != 0;
    if (Open_File(isNew, true) < 0) return 0;
    char key[64];
    QRNKeyData cursor;
    if (element->flags & Print_Flag_Delete) {
        // The key is built from the position stored in the element; the position argument plays no
        // part in a deletion.
        Format_Print_List_Key(key, sizeof key, element->position, element->number);
        if (QRNKeyFileDelete(handle, Print_List_Element_Type, key) != 0) {
            Flush_Element_Write();
            return 0;
        }
        --header.count;
        After_Change();
        Write_Print_List_Header(handle);
        Flush_Element_Write();
        return 1;
    }
    if (isNew) {
        ++header.count;
        // Numbers come from a counter that deletions do not lower, unlike the count, so a number
        // stays unique within the file even after elements are removed.
        ++header.lastNumber;
        int32_t record[Print_Record_Words] = {};
        record[Print_Field_Version] = 1;
        record[Print_Field_Number] = header.lastNumber;
        record[Print_Field_Flags] = int32_t(element->flags & ~Memory_Flags);
        record[Print_Field_Kind] = element->kind;
        Print_Record_Set_Name(record, element->name);
        // The extra block directly follows the record here, so its offset is a constant and one
        // record write is enough.
        record[Print_Field_Extra] = Print_Record_Offset_Behind;
        Format_Print_List_Key(key, sizeof key, position, uint32_t(header.lastNumber));
        const bool ok = QRNKeyFileNew(handle, Print_List_Element_Type, key, &cursor) == 0 &&
                        Write_Print_List_Record(&cursor, record) &&
                        Write_Extra_Block(&cursor, element->extra);
        if (ok) {
            element->number = uint32_t(header.lastNumber);
            element->position = position;
            // With the flag cleared and number and position filled in, the caller can pass the
            // same element again and it is then updated instead of added twice.
            element->flags &= ~Print_Flag_New;
            After_Change();
            Write_Print_List_Header(handle);
        }
        Flush_Element_Write();
        return ok ? 1 : 0;
    }

    Format_Print_List_Key(key, sizeof key, element->position, element->number);
    int32_t record[Print_Record_Words];
    bool ok = QRNKeyFileSearch(handle, Print_List_Element_Type, key, &cursor) == 0 &&
              QRNKeyFileSeek(&cursor, 0, 0) >= 0 && Key_File_Read_Block(&cursor, record);
    bool listChanged = false;
    if (ok) {
        char name[32];
        Print_Record_Get_Name(record, name);
        const uint32_t flags = element->flags & ~Memory_Flags;
        // The record is rewritten only if flags or name differ. A change to the extra block alone
        // leaves listChanged false, because the rows of the view list show just key and name.
        if (uint32_t(record[Print_Field_Flags]) != flags || std::strcmp(name, element->name) != 0) {
            record[Print_Field_Flags] = int32_t(flags);
            Print_Record_Set_Name(record, element->name);
            ok = Write_Print_List_Record(&cursor, record);
            listChanged = true;
        }
    }
    if (ok && record[Print_Field_Extra] > 0) {
        // The extra block is rewritten in place; one of another size only where it ends the
        // key's data, so that no block behind it is overwritten.
        unsigned char head[8];
        const int64_t at = record[Print_Field_Extra];
        ok = QRNKeyFileSeek(&cursor, at, 0) >= 0 && QRNKeyFileRead(&cursor, head, 8) == 8 &&
             Get_Le32(head) == Print_Block_Tag;
        // A block takes its length plus 16 bytes, eight in front and eight behind. At offset 140
        // with length 30 it ends at 186, and it is the last one if the key's data is no longer
        // than that.
        const int64_t oldEnd = at + 16 + int64_t(Get_Le32(head + 4));
        const bool last = ok && oldEnd >= QRNKeyFileSize(&cursor);
        // With an old length of 30, a new one of 40 is accepted only for the last block. After
        // writing that block the data is cut at the cursor, which removes the remains of a longer
        // predecessor.
        ok = ok && (Get_Le32(head + 4) == element->extra.size || last) &&
             QRNKeyFileSeek(&cursor, at, 0) >= 0 && Write_Extra_Block(&cursor, element->extra) &&
             (!last || QRNKeyFileTruncate(&cursor) == 0);
    }
    if (ok && position != element->position) {
        char newKey[64];
        Format_Print_List_Key(newKey, sizeof newKey, position, element->number);
        // Moving an element is just a renaming of its key; number and data stay. It comes last
        // because the steps before it work on the old key.
        ok = QRNKeyFileRename(handle, Print_List_Element_Type, key, newKey) == 0;
        if (ok) element->position = position;
        listChanged = listChanged || ok;
    }
    if (listChanged) After_Change();
    Flush_Element_Write();
    return ok ? 1 : 0;
}

// Reads one framed block at the cursor. The buffer is reused and only grows, so one buffer can
// serve many reads. On failure it is freed and emptied, so its former contents are lost as well.
int Read_Block_Buffer(QRNKeyData* cursor, BlockBuffer* buffer) {
    if (!buffer) return 0;
    unsigned char head[8], tail[8];
    bool ok = QRNKeyFileRead(cursor, head, 8) == 8 && Get_Le32(head) == Print_Block_Tag &&
              int32_t(Get_Le32(head + 4)) >= 0;
    const uint32_t length = ok ? Get_Le32(head + 4) : 0;
    if (ok && buffer->capacity < length) {
        void* grown = std::realloc(buffer->data, length);
        ok = grown != nullptr;
        if (ok) {
            buffer->data = static_cast<unsigned char*>(grown);
            buffer->capacity = length;
        }
    }
    ok = ok && (length == 0 || QRNKeyFileRead(cursor, buffer->data, length) == int64_t(length)) &&
         QRNKeyFileRead(cursor, tail, 8) == 8 && std::memcmp(head, tail, 8) == 0;
    if (!ok) {
        Block_Buffer_Free(buffer);
        return 0;
    }
    // Set only after both frames agree, so the size never covers unchecked data.
    buffer->size = length;
    return 1;
}

// Copies a framed block to a work file in pieces, without holding it in memory: 2500 bytes go as
// 1024, 1024 and 452. The trailing frame is compared after the file is closed, so on a result of 0
// the file may exist and must not be used.
int Extract_Block_To_File(QRNKeyData* cursor, const char* name) {
    unsigned char head[8], tail[8];
    if (QRNKeyFileRead(cursor, head, 8) != 8 || Get_Le32(head) != Print_Block_Tag ||
        int32_t(Get_Le32(head + 4)) < 0)
        return 0;
    std::FILE* f = Fopen_Work(name, "wb");
    if (!f) return 0;
    uint32_t left = Get_Le32(head + 4);
    unsigned char piece[1024];
    while (left > 0) {
        const uint32_t n = left < sizeof piece ? left : uint32_t(sizeof piece);
        const int64_t got = QRNKeyFileRead(cursor, piece, n);
        if (got <= 0 || std::fwrite(piece, 1, size_t(got), f) != size_t(got)) {
            std::fclose(f);
            return 0;
        }
        left -= uint32_t(got);
    }
    if (std::fclose(f) != 0) return 0;
    return QRNKeyFileRead(cursor, tail, 8) == 8 && std::memcmp(head, tail, 8) == 0 ? 1 : 0;
}

// Writes the element's description and settings to two files and adds the extra values to the
// settings. The extra buffer is handed back to the caller, who frees it.
int Extract_Print_List_Element(QRNKeyData* cursor, int32_t* recordOut,
                               const char* descriptionFile, const char* settingsFile,
                               BlockBuffer* extra, const BlockBuffer* extra2) {
    int32_t record[Print_Record_Words];
    if (QRNKeyFileSeek(cursor, 0, 0) < 0 || !Key_File_Read_Block(cursor, record)) return 0;
    if (record[Print_Field_Description]) {
        // Description and settings belong together: if the first is present, the second must have
        // an offset too.
        if (record[Print_Field_Description] <= 0 || record[Print_Field_Settings] <= 0) return 0;
        if (QRNKeyFileSeek(cursor, record[Print_Field_Description], 0) < 0 ||
            !Extract_Block_To_File(cursor, descriptionFile) ||
            QRNKeyFileSeek(cursor, record[Print_Field_Settings], 0) < 0 ||
            !Extract_Block_To_File(cursor, settingsFile))
            return 0;
    }
    // Append mode puts the additional values behind the settings just extracted. Without a stored
    // description, they go behind whatever the file already holds.
    std::FILE* settings = Fopen_Work(settingsFile, "ab");
    if (!settings) return 0;
    bool ok = true;
    if (extra) {
        // Emptied up front, so an element without an extra block does not hand back the contents
        // of an earlier one.
        extra->size = 0;
        if (record[Print_Field_Extra]) {
            ok = record[Print_Field_Extra] > 0 &&
                 QRNKeyFileSeek(cursor, record[Print_Field_Extra], 0) >= 0 &&
                 Read_Block_Buffer(cursor, extra);
            if (ok && record[Print_Field_Kind] == Print_Kind_Graphic)
                ok = Write_Ini_Header(File_Write_Callback, settings, extra->data, extra->size,
                                      2048);
        }
    }
    if (ok && extra2 && record[Print_Field_Kind] == Print_Kind_Graphic)
        ok = Write_Ini_Header(File_Write_Callback, settings, extra2->data, extra2->size, 2048);
    ok = ok && Write_Ini_End(File_Write_Callback, settings);
    // The close stands on the left of the condition so that it runs even when an earlier step
    // failed.
    ok = std::fclose(settings) == 0 && ok;
    if (!ok) return 0;
    if (recordOut) std::memcpy(recordOut, record, sizeof record);
    return 1;
}

// Builds the list once and returns the cached one afterwards. The list stays owned here, and the
// pointer becomes invalid with the next change that calls After_Change. Without a print list file
// the result is an empty list, not null.
ViewSelectionList* Get_Print_View_List() {
    if (viewList) return viewList;
    viewList = new ViewSelectionList;
    Menu_Node_Init(viewList, "Druckansichten", "TLX_PrintListViewSelectionList", 20, 0, 0);
    if (Open_File(false, true) >= 0) {
        QRNKeyData cursor;
        const int n = QRNKeyFileNoOfKeys(handle);
        int32_t views = 0;
        unsigned long previous = 0;
        bool more = QRNKeyFileFirst(handle, Print_List_Element_Type, &cursor) == 0;
        for (int i = 0; more && i < n; ++i) {
            unsigned long position, number;
            if (!Parse_Print_List_Key(QRNKeyDataKey(&cursor), &position, &number)) break;
            // Positions must rise strictly. A repeated or smaller one ends the walk, which
            // together with the key count as limit keeps it from running on.
            if (i > 0 && position <= previous) break;
            previous = position;
            int32_t record[Print_Record_Words];
            if (QRNKeyDataType(&cursor) == Print_List_Element_Type &&
                QRNKeyFileSeek(&cursor, 0, 0) >= 0 && Key_File_Read_Block(&cursor, record) &&
                record[Print_Field_Kind] != Print_Kind_Heading &&
                record[Print_Field_Kind] != Print_Kind_Text) {
                const char* key = QRNKeyDataKey(&cursor);
                // Each row gets its own copy of the key, since the cursor moves on; the key later
                // identifies the element that the row stands for.
                char* text = new char[std::strlen(key) + 1];
                std::strcpy(text, key);
                char* title = new char[32];
                Print_Record_Get_Name(record, title);
                ViewSelectionListRow* row = new ViewSelectionListRow;
                // The row number counts views only, so headings and texts in between leave no
                // gaps.
                Menu_Item_Init(row, text, title, ++views, 1, nullptr, nullptr, -1);
                Menu_List_Add(viewList, row);
            }
            more = QRNKeyFileNext(&cursor) == 0;
        }
    }
    Menu_List_Set_Current(viewList, viewListIndex);
    return viewList;
}

// The current row has to be asked for before the list is freed.
void Free_Print_View_List() {
    if (!viewList) return;
    viewListIndex = Menu_List_Current_Index(viewList);
    Object_List_Free(viewList);
    viewList = nullptr;
}

void Close_Print_List() {
    if (handle >= 0) QRNKeyFileClose(handle);
    handle = -1;
}

// The file is closed before it is removed, and the view list is dropped because its rows name keys
// that are gone.
void Delete_Print_List() {
    Close_Print_List();
    char path[Path_Size];
    if (Make_Work_Path(path, Print_List_File, Path_Size)) QRNKeyFileRemove(path);
    Free_Print_View_List();
    Delete_Print_File(nullptr);
}

void Ask_Delete_Print_List() {
    // Opens without creating, so that the question alone does not bring a new list into being.
    if (Open_Print_List(1, 1) < 0) {
        PrintMessage("Es existieren keine Druckansichten.");
        return;
    }
    Init_Message();
    Fill_Message("       Soll die Liste der  ");
    Fill_Message("      ausgew\x84hlten Grafiken");  // ausgewählten
    Fill_Message("        gel\x94scht werden?   ");  // gelöscht
    Set_Message_Symbol(2, 1, 5, 5);
    if (Answer_is_Yes(0)) Delete_Print_List();
}

void Set_Print_List_World(FEViewLayerList* layers) {
    world = layers;
    Set_Print_List_Group(layers);
}

FEViewLayerList* Print_List_World() { return world; }

// Makes room for size bytes and sets the size; the capacity never shrinks. If memory runs out, the
// old data and size remain valid. Added bytes are not initialised, and pointers into the old data
// may be stale afterwards.
int Block_Buffer_Grow(BlockBuffer* buffer, uint32_t size) {
    if (!buffer) return 0;
    if (buffer->capacity < size) {
        void* grown = std::realloc(buffer->data, size);
        if (!grown) return 0;
        buffer->data = static_cast<unsigned char*>(grown);
        buffer->capacity = size;
    }
    buffer->size = size;
    return 1;
}

void Block_Buffer_Free(BlockBuffer* buffer) {
    if (!buffer) return;
    std::free(buffer->data);
    *buffer = BlockBuffer();
}

// Gives a view into the buffer, not a copy: the text is valid only until the buffer is grown or
// freed. A null buffer counts as an empty text and succeeds.
int Text_Block_Get(TextBlock* out, const BlockBuffer* buffer) {
    *out = TextBlock();
    if (!buffer) return 1;
    // The smallest valid block has nine bytes: four for the value, four for the length and the
    // final zero of an empty text.
    if (buffer->size <= 8) return 0;
    out->value = int32_t(Get_Le32(buffer->data));
    out->length = int32_t(Get_Le32(buffer->data + 4));
    out->text = reinterpret_cast<char*>(buffer->data + 8);
    return 1;
}

// Like Text_Block_Get, but the text is allocated with malloc and belongs to the caller, who
// releases it with free.
int Text_Block_Copy(TextBlock* out, const BlockBuffer* buffer) {
    if (!Text_Block_Get(out, buffer)) return 0;
    if (!out->text) return 1;
    // The amount comes from the buffer's size, not from the stored length, so the copy stays
    // within the data; the extra byte guarantees a final zero.
    const size_t n = buffer->size - 8;
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) {
        *out = TextBlock();
        return 0;
    }
    std::memcpy(copy, out->text, n);
    copy[n] = 0;
    out->text = copy;
    return 1;
}

int Text_Block_Put(BlockBuffer* buffer, const TextBlock* block) {
    if (!buffer) return 0;
    if (!block) {
        buffer->size = 0;
        return 1;
    }
    // The text may lie in the buffer itself (a block read back and put again).
    const std::string text = block->text ? block->text : "";
    const int32_t value = block->value;
    // The larger of the given length and the real one counts. The text "abc" with length 10 gives
    // n = 10 and a block of 19 bytes, with zeros behind the three letters; this reserves room for
    // a longer text later.
    const uint32_t n =
        uint32_t(block->length > int32_t(text.size()) ? block->length : int32_t(text.size()));
    if (!Block_Buffer_Grow(buffer, n + 9)) {
        buffer->size = 0;
        return 0;
    }
    Put_Le32(buffer->data, uint32_t(value));
    Put_Le32(buffer->data + 4, n);
    std::memset(buffer->data + 8, 0, n + 1);
    if (!text.empty()) std::memcpy(buffer->data + 8, text.data(), text.size());
    return 1;
}

int Text_Block_Put_2(BlockBuffer* buffer, const TextBlock* block) {
    return Text_Block_Put(buffer, block);
}

// Releases just the extra buffer; the element's other fields stay usable.
void Free_Element_Block(PrintListElement* element) {
    if (element) Block_Buffer_Free(&element->extra);
}

int Print_List_Handle() { return handle; }
// Callers get the live header and can change it in memory; it reaches the file through
// Write_Print_List_Header.
PrintListHeader& Print_List_Header_Record() { return header; }
bool Print_List_Changed() { return changed; }
// After_Change sets the mark, and it stays set until a caller clears it here.
void Set_Print_List_Changed(bool value) { changed = value; }
