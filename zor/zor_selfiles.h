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
// The records of the last reading of the files (either call above) that match nothing, each
// with the file it stood in: a record that names an entry kwint writes without a number by the
// id it writes for it (its kind's id) where the list keys it by 0, whose entry keeps the
// defaults (in any file); and, in the component's own selection file, a record whose entry id
// no entry of its kind and place has, one whose kind the list lacks, and a path record whose
// groups the list lacks (the records of its place, which then find nothing, are not named again).
// A record of the program folder's default file is written for every component and may name
// what a component lacks.
enum UnmatchedSelectionReason {
    Unmatched_Kwint_Heading,
    Unmatched_Entry,
    Unmatched_Kind,
    Unmatched_Path,
};
struct UnmatchedSelectionRecord {
    std::string file;
    int32_t kindId, entryId;
    std::string kindTitle;
    UnmatchedSelectionReason reason = Unmatched_Kwint_Heading;
    std::vector<int32_t> path;  // Unmatched_Path: the path's group ids, innermost first
    int32_t passedOver = 0;     // Unmatched_Path: the records after it that found no entry
};
const std::vector<UnmatchedSelectionRecord>& Unmatched_Selection_Records();
int Write_Selection_File_Of(const SelResultList* list);
int Archive_Selection(int keyFile, int key, const char* name, const SelResultList* list, int global);
int Extract_Selection(int keyFile, int key, const char* name, SelResultList* list, int global);

// The component's and the program folder's selection file names of a list.
const char* Selection_File_Name(const SelResultList* list);
const char* Default_Selection_File_Name(const SelResultList* list);
