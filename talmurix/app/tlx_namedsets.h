// Named property sets in the user's key file: the handle of the key file of the run, and the
// store and load of one settings record under a name, the new record replacing an old one
// only once it is written in full. State: the key file's handle. Called by the display
// property sheets and the table properties.
#pragma once

#include <cstdint>

// The user's key file: "%s\%s" of the DRAM folder and the program name, opened once and kept
// for the run; -1 without DRAM (every key-file call then fails), tried again at the next call
// after a failed open.
int Open_Dram_Key_File();
// Drops the kept handle (closing the file), so that the next call opens it again (tests).
void Close_Dram_Key_File();

// Stores size bytes of record under name: an old set of that name first gets the temporary
// name "\n\r\t" and is deleted only after the new one is written in full; otherwise the old
// set gets its name back. A failure shows "Fehler\nbeim Schreiben\nder <what>\n" and answers
// false.
bool Store_Named_Set(int keyFile, int key, const char* name, const void* record, int size,
                     const char* what);
// Reads up to size bytes of the set of that name into record: the bytes read, or -1 when there
// is no such set (nothing is shown).
int64_t Read_Named_Set(int keyFile, int key, const char* name, void* record, int size);
// The read error "Fehler\nbeim Lesen\nder <what>\n".
void Named_Set_Read_Error(const char* what);
