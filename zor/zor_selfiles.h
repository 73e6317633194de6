// The selection files of the print selection: which entries, tables and objects of one list
// are chosen, with each table's property block. The component keeps one file per list, the
// program folder a default per list and application; a selection can also be stored under a
// key of a keyed file through the temporary file "_PSL.TMP". zor reads them, wendarok writes.
// State: none beyond the lists' states. Called by zor's batch driver and wendarok.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SelResultList;

void Reset_Selection_States(SelResultList* list);
void Apply_Selection_Defaults(SelResultList* list);
// Applies the records of the stream to the list (only unset values change); nonzero on success.
int Read_Selection_File(FILE* stream, SelResultList* list, int global);
int Write_Selection_File(FILE* stream, const SelResultList* list, int global);
// Both loaded lists: reset, the component's file (not with defaults only) or else the program
// folder's default, then the defaults; failure when a file that opened did not read.
int Read_Selection_Files(int defaultsOnly);
// Each loaded list into its component file, through a new file that replaces the old one only
// when it was written whole.
int Write_Selection_Files();
// The same for one list (none: nothing to do, success).
int Read_Selection_Files_Of(SelResultList* list, int defaultsOnly);
// The records of the last reading of the files (either call above) that name an entry kwint
// writes without a number by the id it writes for it (its kind's id) where the list keys it by
// 0: they match nothing, and the entry keeps the defaults. Each with the file it stood in.
struct UnmatchedSelectionRecord {
    std::string file;
    int32_t kindId, entryId;
    std::string kindTitle;
};
const std::vector<UnmatchedSelectionRecord>& Unmatched_Selection_Records();
int Write_Selection_File_Of(const SelResultList* list);
int Archive_Selection(int keyFile, int key, const char* name, const SelResultList* list, int global);
int Extract_Selection(int keyFile, int key, const char* name, SelResultList* list, int global);

// The component's and the program folder's selection file names of a list.
const char* Selection_File_Name(const SelResultList* list);
const char* Default_Selection_File_Name(const SelResultList* list);
