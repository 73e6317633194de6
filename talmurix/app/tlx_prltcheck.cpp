#include "talmurix/app/tlx_prltcheck.h"

#include <cstring>

#include "talmurix/app/tlx_prlt.h"
#include "vemowin/ui.h"
#include "workfile.h"

const char Print_List_Repair_File[] = "PRTL";

namespace {

constexpr int Path_Size = 261;

void Repair_Failed() { PrintMessage("Fehler beim Korrigieren der Drucklistenauswahl."); }

// Copies one element of the old file under (position, number) into the new file.
bool Copy_Element(QRNKeyData* old, int newHandle, uint32_t position, uint32_t number,
                  const int32_t oldRecord[Print_Record_Words]) {
    int32_t record[Print_Record_Words];
    std::memcpy(record, oldRecord, sizeof record);
    record[Print_Field_Number] = int32_t(number);
    char key[64];
    Format_Print_List_Key(key, sizeof key, position, number);
    QRNKeyData fresh;
    if (QRNKeyFileNew(newHandle, Print_List_Element_Type, key, &fresh) != 0) return false;
    if (QRNKeyFileSeek(old, 0, 0) < 0) return false;
    int64_t left = QRNKeyFileSize(old);
    unsigned char piece[1000];
    while (left > 0) {
        const int64_t n = left < int64_t(sizeof piece) ? left : int64_t(sizeof piece);
        if (QRNKeyFileRead(old, piece, n) != n || QRNKeyFileWrite(&fresh, piece, n) != n)
            return false;
        left -= n;
    }
    return Write_Print_List_Record(&fresh, record) && Write_Print_List_Header(newHandle) &&
           QRNKeyFileFlush(newHandle) == 0;
}

void Repair() {
    Close_Print_List();
    Free_Print_View_List();
    Set_Print_List_Changed(true);
    char path[Path_Size], oldPath[Path_Size];
    if (!Make_Work_Path(path, Print_List_File, Path_Size) ||
        !Make_Work_Path(oldPath, Print_List_Repair_File, Path_Size) ||
        (QRNKeyFileExist(oldPath) && QRNKeyFileRemove(oldPath) != 0) ||
        QRNKeyFileRenameLib(path, oldPath) != 0) {
        Repair_Failed();
        return;
    }
    int oldHandle = QRNKeyFileExist(oldPath) ? QRNKeyFileOpen(oldPath) : -1;
    bool ok = oldHandle >= 0;
    if (ok) {
        // The new file starts with the header 1, 0, 0 and no first heading.
        Print_List_Header_Record() = PrintListHeader();
        ok = Open_Print_List(0, 0) >= 0;
    }
    if (ok) {
        PrintListHeader& header = Print_List_Header_Record();
        header = PrintListHeader();
        ok = Write_Print_List_Header(Print_List_Handle()) == 1;
        QRNKeyData old;
        const int n = QRNKeyFileNoOfKeys(oldHandle);
        bool more = ok && QRNKeyFileFirst(oldHandle, Print_List_Element_Type, &old) == 0;
        // Every element whose record reads is kept, in key order, whatever its old position.
        for (int i = 0; ok && more && i < n; ++i) {
            unsigned long position, number;
            int32_t record[Print_Record_Words];
            if (QRNKeyDataType(&old) == Print_List_Element_Type &&
                Parse_Print_List_Key(QRNKeyDataKey(&old), &position, &number) &&
                QRNKeyFileSeek(&old, 0, 0) >= 0 && Key_File_Read_Block(&old, record)) {
                ++header.count;
                ++header.lastNumber;
                ok = Copy_Element(&old, Print_List_Handle(), uint32_t(header.count),
                                  uint32_t(header.lastNumber), record);
            }
            more = QRNKeyFileNext(&old) == 0;
        }
    }
    if (!ok) {
        Close_Print_List();
        QRNKeyFileRemove(path);
        if (oldHandle >= 0) QRNKeyFileClose(oldHandle);
        oldHandle = -1;
        if (QRNKeyFileRenameLib(oldPath, path) == 0) oldPath[0] = 0;
        Repair_Failed();
    }
    Close_Print_List();
    Free_Print_View_List();
    Set_Print_List_Changed(true);
    if (oldHandle >= 0) QRNKeyFileClose(oldHandle);
    if (oldPath[0] && QRNKeyFileExist(oldPath)) QRNKeyFileRemove(oldPath);
}

}  // namespace

bool Print_List_File_In_Order() {
    const int handle = Open_Print_List(1, 0);
    if (handle < 0) return true;
    const int n = QRNKeyFileNoOfKeys(handle);
    QRNKeyData cursor;
    if (QRNKeyFileFirst(handle, Print_List_Element_Type, &cursor) != 0) return true;
    unsigned long previous = 0;
    for (int i = 1;; ++i) {
        unsigned long position, number;
        if (i > n || !Parse_Print_List_Key(QRNKeyDataKey(&cursor), &position, &number) ||
            (i > 1 && position <= previous))
            return false;
        previous = position;
        if (QRNKeyFileNext(&cursor) != 0) return true;
    }
}

void Check_Print_List_File() {
    if (Print_List_File_In_Order()) return;
    Init_Message();
    Fill_Message("      Die Datei der Drucklistenauswahl ist korrupt.");
    Fill_Message("      Beim Korrigieren der Datei m\x81ssen eventuell");  // müssen
    Fill_Message("      einige Eintrage gel\x94scht werden.");              // gelöscht
    Fill_Message("      Soll die Datei korrigiert werden?");
    Set_Message_Symbol(2, 1, 5, 5);
    if (!Answer_is_Yes(1)) return;
    Repair();
}
