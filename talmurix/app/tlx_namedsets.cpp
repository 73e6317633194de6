#include "talmurix/app/tlx_namedsets.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "vemowin/core.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"

namespace {
int dram_file = -1;
const char Temporary_Key[] = "\n\r\t";

void Write_Error(const char* what) {
    PrintMessage("Fehler\nbeim Schreiben\nder %s\n", what);
}
} // namespace

int Open_Dram_Key_File() {
    if (dram_file >= 0) return dram_file;
    const char* dram = std::getenv("DRAM");
    if (!dram || !*dram) return -1;
    const char* program = CurOb_Programname();
    std::string path = std::string(dram) + "\\" + (program && *program ? program : "TALMURIX");
    dram_file = QRNKeyFileOpen(path.c_str());
    if (dram_file < 0) dram_file = -1;
    return dram_file;
}

void Close_Dram_Key_File() {
    if (dram_file >= 0) QRNKeyFileClose(dram_file);
    dram_file = -1;
}

bool Store_Named_Set(int file, int key, const char* name, const void* record, int size,
                     const char* what) {
    if (!name || !record) return false;
    QRNKeyData cursor{};
    bool old = QRNKeyFileSearch(file, key, name, &cursor) == 0;
    if (old && QRNKeyFileRename(file, key, name, Temporary_Key) != 0) {
        // The old set stays as it was; say that nothing was stored.
        Write_Error(what);
        return false;
    }
    if (QRNKeyFileNew(file, key, name, &cursor) == 0 &&
        QRNKeyFileWrite(&cursor, record, size) == size) {
        if (old) QRNKeyFileDelete(file, key, Temporary_Key);
        QRNKeyFileFlush(file);
        return true;
    }
    QRNKeyFileDelete(file, key, name);
    if (old) QRNKeyFileRename(file, key, Temporary_Key, name);
    Write_Error(what);
    return false;
}

int64_t Read_Named_Set(int file, int key, const char* name, void* record, int size) {
    QRNKeyData cursor{};
    if (!name || !record || QRNKeyFileSearch(file, key, name, &cursor) != 0) return -1;
    return QRNKeyFileRead(&cursor, record, size);
}

void Named_Set_Read_Error(const char* what) {
    PrintMessage("Fehler\nbeim Lesen\nder %s\n", what);
}
