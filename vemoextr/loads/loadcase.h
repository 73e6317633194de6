// The load model: actions, load-case folders, load cases (and imperfections) and their
// elements, with pluggable kinds, lists, walks, look-ups, copy, the permanent-load sum and the
// text-stream form. State: the current and the writer kind tables, the settable table record
// and the load-case kind hook (process-wide, single-threaded).
// Called by the verification definitions, the export blocks, the result engine and the editors.
#pragma once

#include <cstdio>

#include "ptrarr.h"
#include "qrnparam.h"

// Declares the load model as an ownership tree: a model owns its actions, an action owns load
// cases and folders, and a load case owns elements, values and possibly a linked action. Pointers
// from a load case to its action and folder, and from a folder to its parent, lead back up the
// tree. Folders sit in one flat list per action and are nested through their parent pointer.
// Verification rows refer to actions and load cases by pointer in memory and by number in the
// stream, so rows must be detached before such a record is freed.
struct Nachweis;
struct ExtremierungRow;

// A kind that a host program supplies: code and the operations on the kind's own data.
struct LoadModelKind {
    // The number a LoadModelLookup is asked for; the stream and the constructors name a kind by
    // this code, not by its address.
    int code;
    void* (*create)(void* owner);
    void (*free)(void* data, LoadModelKind* kind);
    void* (*read)(FILE* stream, void* owner);
    int (*write)(FILE* stream, void* data, LoadModelKind* kind);
    // Actions: add(element, target load case), non-zero on success (permanent-load sum).
    // Load cases: rebuild(load case, none) (Lastfall_Rebuild_Linked_Action).
    int (*extra)(void* a, void* b);
};

// A lookup may answer null for a code it does not know, so the result needs a check before use.
typedef LoadModelKind* (*LoadModelLookup)(int code);

// Kind lookups by code, in this order: action, folder, load case, element.
struct LoadModelOps {
    // All four fields have the same type, so a table with two lookups swapped still compiles.
    // Positional initialisers depend on this order.
    LoadModelLookup action;
    LoadModelLookup folder;
    LoadModelLookup load_case;
    LoadModelLookup element;
};

struct Einwirkung;
struct Lastfallgruppe;
struct Lastfall;

struct Lastmodell {
    PtrArr* actions;        // of Einwirkung, owned
    Einwirkung* sum_action; // owned; "Summe ständige Lasten" or none
};

// Action flags.
constexpr int EINW_FOLDER_SECTION = 0x1;  // the stream form carries a folder section
constexpr int EINW_IMPERFECTIONS = 0x2;   // the action holds the imperfections
constexpr int EINW_VIBRATION = 0x10000;   // vibration-inducing

struct Einwirkung {
    // The header has to stay the first member: loadnchw.cpp reads the number of an action through
    // a plain cast of the record's address to QRNParamHeader. Type 0 also keeps an action from
    // being tried as the leading one.
    QRNParamHeader header; // type 0 permanent, 1 other
    int flags;
    int category;    // 1 = permanent
    int subcategory;
    // Example: 0x01000003 has bit 24 set and class index 3, so it is an automatically chosen class
    // 3. Mask with 0xF before using the index.
    int duration;    // bits 0-3 class index, bit 24 automatic
    // The order of the list is the order of evaluation and of the first match in look-ups by
    // number.
    PtrArr* load_cases; // of Lastfall, owned
    LoadModelKind* kind;
    void* kind_data;
    // Holds folders of all nesting levels side by side. The children of a folder are found by
    // comparing the parent of every entry, not by walking a child list.
    PtrArr* folders; // of Lastfallgruppe, owned
};

struct Lastfallgruppe {
    // In the evaluation of verifications, kind 30 makes the parts of a folder compete as an
    // envelope, while the other kinds add them up.
    QRNParamHeader header; // type: 1 additive, 30 alternative, 1000 bridge-specific, 0 split
    int attribute;
    Einwirkung* action;
    // Null for a folder at the top level of its action. The evaluation starts with a null folder
    // and descends by matching this pointer.
    Lastfallgruppe* parent;
    LoadModelKind* kind;
    void* kind_data;
};

struct Lastfall {
    // First member for the same reason as in Einwirkung. Kinds 30 to 56 are exclusive in the
    // evaluation: of two load cases of kind 31 one counts at a time, but a load case of kind 32
    // may act together with it.
    QRNParamHeader header; // type: load-case kind (0, 1, 30..56, 98 for "S")
    // Compared by address with the leading action to choose between the two combination factors of
    // a row.
    Einwirkung* action;
    // Null if the load case lies directly under its action, outside any folder.
    Lastfallgruppe* folder;
    // If the kind is 0 and this is set, the evaluation takes the load cases of the linked action
    // in place of this load case's own result.
    Einwirkung* linked_action; // owned
    PtrArr* elements;          // of Lastfallelement, owned
    LoadModelKind* kind;
    void* kind_data;
    int value_mode;       // 0, 1 or 2 (2: values holds a value block)
    QRNValueBlock* values; // owned
};

struct Lastfallelement {
    // An element has no parameter header and therefore no number, key or name. That is why the
    // Sublist family has no find or sort functions.
    Lastfall* owner;
    LoadModelKind* kind;
    void* kind_data;
};

// Takes the same pair of arguments as Lastfallgruppe_Get_Kind, so a host can decide on a kind
// separately for each verification.
typedef int (*LastfallKindHook)(Lastfallgruppe* folder, Nachweis* verification);

// ---- records ----
Lastmodell* Lastmodell_New(void);
void Free_Lastmodell(Lastmodell* model);
void Lastmodell_Clear_Sum(Lastmodell* model);
Einwirkung* New_Einwirkung(int type, int category, int subcategory, int number, int key,
                           const char* name, int kind_code, void* kind_data);
void Free_Einwirkung(Einwirkung* action);
Lastfallgruppe* New_Lastfallgruppe(int type, int attribute, int number, int key, const char* name,
                                   int kind_code, void* kind_data, Einwirkung* action,
                                   Lastfallgruppe* parent);
void Free_Lastfallgruppe(Lastfallgruppe* folder);
Lastfall* New_Lastfall(int type, int number, int key, const char* name, int kind_code,
                       void* kind_data, Einwirkung* action, Lastfallgruppe* folder);
void Free_Lastfall(Lastfall* load_case);
Lastfallelement* New_Lastfallelement(int kind_code, void* kind_data, Lastfall* owner);
void Free_Lastfallelement(Lastfallelement* element);
int Lastfall_Set_Values(Lastfall* load_case, int mode, const QRNValueBlock* values);

void Lastmodell_Get_Ops(LoadModelOps* out);
void Lastmodell_Set_Ops(const LoadModelOps* table);
LastfallKindHook Set_Lastfall_Kind_Hook(LastfallKindHook hook);
LastfallKindHook Get_Lastfall_Kind_Hook(void);
// Needs no row, so it serves the collectives, whose rows are of another type than ExtremierungRow.
int Lastfall_Kind_Code(const Lastfall* load_case);
// Asks with the row of the rule at hand; the envelope evaluation uses this form, so one load case
// can be judged per row.
int Lastfall_Get_Kind(const Lastfall* load_case, const ExtremierungRow* row);
// The evaluation calls this with a null folder too, for the level directly under the actions.
int Lastfallgruppe_Get_Kind(Lastfallgruppe* folder, Nachweis* verification);
int Lastfallgruppe_Parent_Kind(const Lastfallgruppe* folder);
int Lastfall_Rebuild_Linked_Action(Lastfall* load_case);

// ---- generic lists of records with a parameter header ----
int List_Append(PtrArr* list, void* item);
// Hands the record to the caller, who then frees it or adds it elsewhere; the callers in
// loadnchw.cpp rely on that.
void* List_Remove(PtrArr* list, int position);
// Callers in loadnchw.cpp pass a null list for a null owner and take the result as a loop bound,
// so a null list has to count as 0.
int List_Count(const PtrArr* list);
// Takes the record itself and not its number, whatever the name suggests. Callers treat a negative
// result as not found.
int List_Index_Of_Id(const PtrArr* list, const void* item);
void* List_Get(const PtrArr* list, int position);
void* List_Find_By_Id(const PtrArr* list, int number);
// The key is the value kept in the header's flags field, which is a different thing from the
// number in its id field.
void* List_Find_By_Key(const PtrArr* list, int key);
void* List_Find_By_Name(const PtrArr* list, const char* name);
PtrArr* List_Sort_By_Id(PtrArr* list);
PtrArr* List_Sort_By_Key(PtrArr* list);
int List_Insert_At(PtrArr* list, int position, void* item);
// The Swap accessors of the verification definitions pass straight through to this, with two
// positions in the same list.
int List_Move(PtrArr* list, int a, int b);

// ---- accessor families ----
int Lastmodell_Add_Einwirkung(Lastmodell* model, Einwirkung* action);
// Belongs to the model's action list in spite of its general name. It is the counterpart of
// Einwirkung_Remove_Lastfall one level up.
Einwirkung* List_Remove_Ref(Lastmodell* model, int position);
int Lastmodell_Get_Einwirkung_Count(const Lastmodell* model);
int Lastmodell_Index_Of_Einwirkung(const Lastmodell* model, const Einwirkung* action);
Einwirkung* Lastmodell_Get_Einwirkung(const Lastmodell* model, int position);
int Lastmodell_Insert_Einwirkung(Lastmodell* model, int position, Einwirkung* action);
int Lastmodell_Move_Einwirkung(Lastmodell* model, int a, int b);
// Used to turn the number in a stored verification row back into an action.
Einwirkung* Lastmodell_Find_Einwirkung(const Lastmodell* model, int number);
Einwirkung* Lastmodell_Find_Einwirkung_By_Key(const Lastmodell* model, int key);
Einwirkung* Lastmodell_Find_Einwirkung_By_Name(const Lastmodell* model, const char* name);
Lastmodell* Lastmodell_Sort_Einwirkungen(Lastmodell* model);

int Einwirkung_Add_Lastfall(Einwirkung* action, Lastfall* load_case);
Lastfall* Einwirkung_Remove_Lastfall(Einwirkung* action, int position);
int Einwirkung_Get_Lastfall_Count(const Einwirkung* action);
int Einwirkung_Index_Of_Lastfall(const Einwirkung* action, const Lastfall* load_case);
Lastfall* Einwirkung_Get_Lastfall(const Einwirkung* action, int position);
int Einwirkung_Insert_Lastfall(Einwirkung* action, int position, Lastfall* load_case);
int Einwirkung_Move_Lastfall(Einwirkung* action, int a, int b);
Lastfall* Einwirkung_Find_Lastfall(const Einwirkung* action, int number);
Lastfall* Einwirkung_Find_Lastfall_By_Key(const Einwirkung* action, int key);
Lastfall* Einwirkung_Find_Lastfall_By_Name(const Einwirkung* action, const char* name);
Einwirkung* Einwirkung_Sort_Lastfaelle(Einwirkung* action);

int Einwirkung_Add_Lastfallgruppe(Einwirkung* action, Lastfallgruppe* folder);
Lastfallgruppe* Einwirkung_Remove_Lastfallgruppe(Einwirkung* action, int position);
int Einwirkung_Get_Lastfallgruppe_Count(const Einwirkung* action);
int Einwirkung_Index_Of_Lastfallgruppe(const Einwirkung* action, const Lastfallgruppe* folder);
Lastfallgruppe* Einwirkung_Get_Lastfallgruppe(const Einwirkung* action, int position);
Lastfallgruppe* Einwirkung_Get_Lastfallgruppe_By_Index(const Einwirkung* action, int position);
int Einwirkung_Insert_Lastfallgruppe(Einwirkung* action, int position, Lastfallgruppe* folder);
int Einwirkung_Move_Lastfallgruppe(Einwirkung* action, int a, int b);
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe_By_Number(const Einwirkung* action, int number);
// Searches by key, while the equally short Einwirkung_Find_Lastfall searches by number. Mixing
// them up compiles, since both take an int.
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe(const Einwirkung* action, int key);
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe_By_Name(const Einwirkung* action,
                                                       const char* name);
Einwirkung* Einwirkung_Sort_Lastfallgruppen(Einwirkung* action);

// The Sublist functions work on the elements of a load case, whatever their general names suggest.
int Sublist_Append(Lastfall* load_case, Lastfallelement* element);
Lastfallelement* Sublist_Remove(Lastfall* load_case, int position);
int Sublist_Count(const Lastfall* load_case);
int Sublist_Index_Of_Id(const Lastfall* load_case, const Lastfallelement* element);
Lastfallelement* Sublist_Get(const Lastfall* load_case, int position);
int Sublist_Insert_At(Lastfall* load_case, int position, Lastfallelement* element);
int Sublist_Move(Lastfall* load_case, int a, int b);

Einwirkung* Lastmodell_New_Einwirkung(Lastmodell* model, int type, int category, int subcategory,
                                      int number, int key, const char* name, int kind_code,
                                      void* kind_data);
Lastfallgruppe* Einwirkung_New_Lastfallgruppe(Einwirkung* action, int type, int attribute,
                                              int number, int key, const char* name,
                                              int kind_code, void* kind_data,
                                              Lastfallgruppe* parent);
Lastfall* Einwirkung_New_Lastfall(Einwirkung* action, int type, int number, int key,
                                  const char* name, int kind_code, void* kind_data,
                                  Lastfallgruppe* folder);
Lastfallelement* Lastfall_New_Element(Lastfall* load_case, int kind_code, void* kind_data);

// Forwarding operations for headers and value blocks.
int Lastmodell_Param_Clear(QRNParamHeader* header);
int Lastmodell_Param_Init(int type, int number, int key, const char* name, QRNParamHeader* header);
int Lastmodell_Param_Destroy(QRNParamHeader* header);
int Lastmodell_Param_Read(FILE* stream, QRNParamHeader* header);
int Lastmodell_Param_Write(FILE* stream, const QRNParamHeader* header);
int Lastmodell_Param_Set_Text(char* text, QRNParamHeader* header);
int Lastmodell_Values_Init(QRNValueBlock* block);
int Lastmodell_Values_Resize(QRNValueBlock* block, int n_int, int n_real, int n_str);
int Lastmodell_Values_Free(QRNValueBlock* block);
int Lastmodell_Values_Read(FILE* stream, int n_int, int n_real, int n_str, QRNValueBlock* block);
int Lastmodell_Values_Write(FILE* stream, const QRNValueBlock* block);
int Lastmodell_Values_Any_Set(const QRNValueBlock* block);
int Lastmodell_Values_Copy(QRNValueBlock* target, const QRNValueBlock* source);
int Lastmodell_Values_Get(const QRNValueBlock* block, int* ints, const int* int_defaults,
                          int int_count, double* reals, const double* real_defaults,
                          int real_count, char** strs, char* const* str_defaults, int str_count);
int Lastmodell_Type_Low_Bits(const void* record);

// ---- stream form ----
int Write_Lastmodell(FILE* stream, const Lastmodell* model, const LoadModelOps* writer_table);
int Write_Lastmodell_Current(FILE* stream, const Lastmodell* model);
int Write_Einwirkung(FILE* stream, const Einwirkung* action);
int Write_Lastfall(FILE* stream, const Lastfall* load_case);
int Write_Lastfallgruppe(FILE* stream, const Lastfallgruppe* folder);
int Write_Lastfallelement(FILE* stream, const Lastfallelement* element);
Lastmodell* Read_Lastmodell(FILE* stream);
Lastmodell* Read_Lastmodell_With_Ops(FILE* stream, const LoadModelOps* table);
Einwirkung* Read_Einwirkung(FILE* stream);
// Load cases and folders point back to their action, so the action has to exist before they are
// read and is passed in.
Lastfall* Read_Lastfall(FILE* stream, Einwirkung* action);
Lastfallgruppe* Read_Lastfallgruppe(FILE* stream, Einwirkung* action);
Lastfallelement* Read_Lastfallelement(FILE* stream, Lastfall* owner);

// ---- walks, deletion, purging ----
// Walk callbacks: 0 stops, -1 frees the visited record, anything else goes on.
typedef int (*Einwirkung_Callback)(Einwirkung* action, int* position, void* user);
// An array parameter is a pointer in C++, so the callback sees the walk's own two position values
// and not a copy of them.
typedef int (*Lastfallgruppe_Callback)(Lastfallgruppe* folder, int position[2], void* user);
typedef int (*Lastfall_Callback)(Lastfall* load_case, int position[2], void* user);
typedef int (*Element_Callback)(Lastfallelement* element, int* position, void* user);

int Lastmodell_For_Each_Einwirkung(Lastmodell* model, Einwirkung_Callback callback, void* user);
int Lastmodell_For_Each_Lastfallgruppe(Lastmodell* model, Lastfallgruppe_Callback callback,
                                       void* user);
int Lastmodell_For_Each_Lastfall(Lastmodell* model, Lastfall_Callback callback, void* user);
int Lastmodell_For_Each_Element(Lastmodell* model, Element_Callback callback, void* user,
                                int flags);

void Lastmodell_Remove_Elements_Of_Lastfall(Lastmodell* model, Lastfall* load_case, int flags);
void Lastmodell_Remove_Elements_Of_Einwirkung(Lastmodell* model, Einwirkung* action, int flags);
void Lastmodell_Remove_All_Elements(Lastmodell* model, int flags);

// User data of Remove_Record_Once: the record to remove; done is set once it was removed.
struct RemoveOnce {
    void* record;
    int done;
};
// The overloads match the four walk callback types. Passing the bare name to a walk lets the
// compiler pick the one that fits, and all four share RemoveOnce as user data.
int Remove_Record_Once(Einwirkung* action, int* position, void* user);
int Remove_Record_Once(Lastfallgruppe* folder, int position[2], void* user);
int Remove_Record_Once(Lastfall* load_case, int position[2], void* user);
int Remove_Record_Once(Lastfallelement* element, int* position, void* user);

int Lastmodell_Delete_Einwirkung(Lastmodell* model, Einwirkung* action);
int Lastmodell_Delete_Lastfallgruppe(Lastmodell* model, Lastfallgruppe* folder);
int Lastmodell_Delete_Lastfall(Lastmodell* model, Lastfall* load_case);
void Lastfall_Delete_Element(Lastfallelement* element);

int Lastfall_Purge_Elements(Lastfall* load_case);
int Einwirkung_Purge(Einwirkung* action, int flags);
int Lastmodell_Purge(Lastmodell* model, int flags);
// Has the signature of Element_Callback, so it can be handed to Lastmodell_For_Each_Element. Keep
// the two in step.
int Lastfallelement_Has_Data(Lastfallelement* element, int* position, void* user);

// ---- look-ups and numbering ----
Lastfall* Lastmodell_Find_Lastfall(const Lastmodell* model, int number);
Lastfall* Lastmodell_Find_Lastfall_By_Key(const Lastmodell* model, int key);
int Lastmodell_Get_Lastfall_Count(const Lastmodell* model);
Lastfall* Lastmodell_Get_Lastfall(const Lastmodell* model, int i);
int Lastmodell_Index_Of_Lastfall(const Lastmodell* model, const Lastfall* load_case);
int Einwirkung_Max_Lastfall_Number(const Einwirkung* action);
int Einwirkung_Max_Lastfall_Key(const Einwirkung* action);
int Lastmodell_Max_Lastfall_Number(const Lastmodell* model);
int Lastmodell_Max_Lastfall_Key(const Lastmodell* model);
int Lastmodell_Max_Einwirkung_Number(const Lastmodell* model);
int Lastmodell_Max_Einwirkung_Key(const Lastmodell* model);

// ---- copy and sum ----
typedef void* (*LoadModelCopy)(void* old_data, LoadModelKind* old_kind, LoadModelKind* new_kind);
// Copies of the kind data of action, folder, load case and element.
struct LoadModelCopyOps {
    // Same order as the lookups in LoadModelOps, and again four fields of one type, so the
    // compiler does not notice a swap.
    LoadModelCopy action;
    LoadModelCopy folder;
    LoadModelCopy load_case;
    LoadModelCopy element;
};

// Copy flags are single bits to be combined by or: LM_COPY_NO_FOLDERS with LM_COPY_NO_ELEMENTS
// gives 0xA.
constexpr int LM_COPY_NOTHING = 0x1;
constexpr int LM_COPY_NO_FOLDERS = 0x2;
constexpr int LM_COPY_NO_LOAD_CASES = 0x4;
constexpr int LM_COPY_NO_ELEMENTS = 0x8;
constexpr int LM_COPY_OWN_ELEMENTS = 0x10;
constexpr int LM_COPY_LINKED_ELEMENTS = 0x20;
constexpr int LM_COPY_PERMANENT = 0x40;
constexpr int LM_COPY_SUM = 0x80;
constexpr int LM_COPY_NO_INTERNAL = 0x100;

Lastmodell* Lastmodell_Copy(const Lastmodell* source, const LoadModelOps* table,
                            const LoadModelCopyOps* copy_ops, int flags);
// The adding itself is the work of the action kind's extra operation, which gets an element and
// the target load case.
int Lastmodell_Sum_Permanent(Lastmodell* model);
