// The user's load-scheme store "Einwirk.def" in the user data folder (DRAM): complete sets of
// actions, folders, load cases and imperfections under a name, each an EINWIRK-2003 block
// behind a header "#<entry> <version> «<name>»". Saving, loading, renaming and deleting
// schemes; every rewrite goes through "Einwirk.de#", which replaces the store only when it
// was written whole. State: the store index (rebuilt by each scan). Called by the sheet
// "Import / Export" of the actions editor.
#pragma once

constexpr int EINW_MAX_SCHEMES = 33;
constexpr int EINW_SCHEME_NAME_WIDTH = 28;

struct EinwSchemeEntry {
    int number;   // the index's entry count when it was saved
    int version;  // block version; 1 when the header has none
    long position; // file position just behind the header's "#"
    char name[32];
};

// Rebuilds the index from the store; the number of its entries (at most 33).
int Einw_Scan_Load_Schemes(void);
const EinwSchemeEntry* Einw_Scheme_Entry(int index);
int Einw_Scheme_Count(void);

// Appends the editor's definitions under the name (cut and padded to 28); 1 when saved. A
// blank name gives "Bitte wählen Sie eine lesbare Bezeichnung."; a failed write keeps the
// store and says so.
int Einw_Save_Scheme(const char* name);
// Replaces the editor's definitions by the entry, asking first when the editor holds an action
// or a load case; drops imperfections of types the host does not permit and sorts the actions.
// 1 when loaded.
int Einw_Load_Scheme(int index);
// Gives the entry a new name, keeping its number and version; 1 when done.
int Einw_Rename_Scheme(int index, const char* name);
// Removes the entry after asking; 1 when removed.
int Einw_Delete_Scheme(int index);

// The sheet "Import / Export" (tabs "sichern", "laden", "umbenennen", "l\x94schen"): runs until
// it is closed, a scheme was saved or a scheme was loaded; after a load the main sheet's tree
// is built anew and its start page shown.
void Einw_Load_Scheme_Sheet(void);
// The tab the sheet opens with next (1 save, 2 load, 3 rename, 4 delete).
int Einw_Scheme_Tab(void);
