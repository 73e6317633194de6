// The actions editor's own lists: actions, load-case folders, load cases and imperfections as
// plain records in doubly linked lists, the editor's process-wide settings, the vocabulary of
// codes, kinds and types, and the transfer of the lists into the flat load tables that the
// verification editor and the combination rules read.
// State: the four lists with their identifier counters, the settings and the load tables
// (file-level, single-threaded). Called by the text blocks, the factor tables and the editors.
#pragma once

#include <cstddef>
#include <vector>

struct EditorEinwirkung {
    char name[25];        // blank-padded to 24
    char* text;           // user comment, owned, or none
    int id;
    int number;
    int kind;             // 1 to 7
    int subkind;          // 1 to 11
    int fatigue;          // "Schwingungserzeugend nach EC2"
    int kled_auto;
    int kled;             // 0 to 4
    int tree_state;       // 0 or 2
    void* tree_item;
    EditorEinwirkung* prev;
    EditorEinwirkung* next;
};

struct EditorLastfallordner {
    char name[32]; // blank-padded to 31
    char* text;
    int type;        // 0, 1, 2, 999
    int bridge_type; // 0 to 26
    int ordinal;     // 1-based list position (while reading: the parent's ordinal)
    int open_state;
    EditorLastfallordner* parent;
    EditorEinwirkung* action;
    void* tree_item;
    EditorLastfallordner* prev;
    EditorLastfallordner* next;
};

struct EditorLastfall {
    char name[25];
    char* text;
    char number_text[6];
    char label_text[31];
    int id;
    int number;
    int type;  // 1 additiv, 2 alternativ, 999 aufteilen
    int group; // alternative group 1 to 10
    int has_loads;
    int host_marker;
    void* attachment; // owned by the host program
    EditorLastfallordner* folder;
    EditorEinwirkung* action;
    void* tree_item;
    EditorLastfall* prev;
    EditorLastfall* next;
};

struct EditorImperfektionRow {
    int load_case;
    double factor;
};

struct EditorImperfektion {
    char name[25];
    char* text;
    char number_text[6];
    char label_text[31];
    int id;
    int number;
    int type; // 1 "manuell", 2 "Eigenwert"
    int row_count;
    EditorImperfektionRow* rows; // owned
    int eigen_param; // beam number of the related eccentricity (type "Eigenwert")
    int eigenform;
    double eccentricity; // additional eccentricity of the buckling figure in m
    double creep;        // creep coefficient for permanent load
    void* attachment;
    void* tree_item;
    EditorImperfektion* prev;
    EditorImperfektion* next;
};

template <class T> struct EinwList {
    T* head = nullptr;
    T* tail = nullptr;
    int count = 0;
    int id_counter = 0; // identifiers handed out; never decreased while the list lives
};

// The four lists (owned by this module).
EinwList<EditorEinwirkung>& Einw_Actions();
EinwList<EditorLastfallordner>& Einw_Folders();
EinwList<EditorLastfall>& Einw_Lastfaelle();
EinwList<EditorImperfektion>& Einw_Imperfektionen();

// Process-wide editor settings.
constexpr int EINW_MAX_SWITCHES = 20;
struct EinwSettings {
    int code;              // 0 to 5
    int imperfection_types; // bit 0 "manuell", bit 1 "Eigenwert"
    int switch_count;
    int current_switch;
    int switches[EINW_MAX_SWITCHES];
    int comments[4]; // actions, folders, load cases, imperfections
    int fatigue_switch;
    int kled_switch;
    char help_id[50];
    int load_limit;
    char limit_program[44];
    char group_names[10][45]; // "A: " ... "J: " followed by the name
    int selected[3];          // action, load case, imperfection; -1 none
    int (*load_image_hook)(int load_case_id);
    void* import_source;
};
EinwSettings& Einw_Settings();
// Back to the settings of a new run (no code, the standard group names, nothing selected).
void Einw_Reset_Settings(void);

// Vocabulary.
const char* Einw_Code_Name(int code);          // display options; "?????" otherwise
const char* Einw_Code_Overview_Name(int code); // overview; none for code 5
const char* Einw_Kind_Name(int kind, int subkind); // static buffer, by the current code
const char* Einw_Kled_Name(int kled);
int Einw_Auto_Kled(const EditorEinwirkung* action);
const char* Einw_Bridge_Type_Name(int bridge_type); // none outside 0 to 26
const char* Einw_Folder_Type_Text(const EditorLastfallordner* folder);
int Einw_Folder_Code(const EditorLastfallordner* folder);

// Constructors: append to their list; none (with the message box) on memory shortage.
EditorEinwirkung* Einw_New_Einwirkung(void);
EditorLastfallordner* Einw_New_Lastfallordner(void);
EditorLastfall* Einw_New_Lastfall(void);
EditorImperfektion* Einw_New_Imperfektion(void);
void Einw_Free_Lists(void);

// Removing one record from its list and freeing it (text, rows, attachment).
void Einw_Remove_Lastfall(EditorLastfall* load_case);
void Einw_Remove_Lastfallordner(EditorLastfallordner* folder);
void Einw_Remove_Imperfektion(EditorImperfektion* imperfection);

// Settings.
const char* Einw_Group_Name(int group);
int Einw_Set_Group_Name(int group, const char* text);
void Einw_Set_Import_Source(void* source);
void Einw_Set_Code_And_Imperfection_Types(int code, int type_mask);
void Einw_Set_Help_Id(const char* text);
void Einw_Set_Comment_Permissions(int actions, int folders, int load_cases, int imperfections);
void Einw_Set_Fatigue_Switch(int flag);
void Einw_Set_Kled_Switch(int flag);
void Einw_Set_Load_Limit(int limit, const char* program);
int Einw_Set_Selected_Einwirkung(int id);
int Einw_Set_Selected_Lastfall(int id);
int Einw_Set_Selected_Imperfektion(int id);
int Einw_Selected_Einwirkung(void);
int Einw_Selected_Lastfall(void);
int Einw_Selected_Imperfektion(void);

// Accessors (type 1 load cases, type 2 imperfections).
EditorEinwirkung* Einw_Einwirkung_At(int index);
const char* Einw_Einwirkung_Text(int id);
const char* Einw_Lastfall_Text(int id);
const char* Einw_Imperfektion_Text(int id);
int Einw_Lastfall_Einwirkung_Id(int id);
int Einw_Einwirkung_Info(int id, int* number, int* kind, int* subkind);
int Einw_Lastfall_Info(int id, int* number, char* name, int* type, int* group, int* action_number,
                       char* action_name, char* kind_name);
int Einw_Lastfall_Label(int id, char* label, int* number, int* type, int* group);
int Einw_Imperfektion_Label(int id, char* label, int* number, int* type);
int Einw_Index_Of_Id(int type, int id);
int Einw_Id_At(int type, int index);
int Einw_Id_Of_Number(int type, int number);
int Einw_Number_Of_Id(int type, int id);
void* Einw_Record_Of_Id(int type, int id);
void* Einw_Lastfall_Attachment(int id);
void* Einw_Imperfektion_Attachment(int id);
void Einw_Counts(int* actions, int* load_cases, int* imperfections);
int Einw_Count(int type);
int Einw_Folder_Ordinal(const EditorLastfallordner* folder);
EditorLastfallordner* Einw_Folder_Of_Ordinal(int ordinal);
int Einw_Count_Folders_With_Code(int code);
int Einw_Count_Lastfaelle_With_Code(int code);

struct EinwActionChoice {
    int colour; // 0xBBGGRR
    EditorEinwirkung* action;
};
// An array (caller frees with free) of one black entry per action and, with the flag, a red
// entry without action at the end ("(keine Zuordnung)").
EinwActionChoice* Einw_Action_Choices(int* count, int with_none);

int Einw_New_Host_Lastfall(int action_index, const char* name, int has_loads);
void Einw_Unmark_Or_Delete_Lastfall(int id, int mode);
void Einw_Mark_Lastfall(int id);
void Einw_Replace_Apostrophes(char* text);
void Einw_Set_Load_Image_Hook(int (*hook)(int load_case_id));
void Einw_Update_Has_Loads(void);
void Einw_Update_Kled(void);
void Einw_Sort_Einwirkungen(void);
void Einw_Sort_Lastfaelle(void);
void Einw_Delete_Folder_Contents(EditorLastfallordner* folder);
void Einw_Propagate_Folder_Action(EditorLastfallordner* folder);
void Einw_Collect_Folder_Lastfaelle(EditorLastfallordner* folder,
                                    std::vector<EditorLastfall*>& collector);
void Einw_Free_If_Set(void* pointer);

// String lists of a sheet with the load cases (type 1) or imperfections (type 2): "%3d"
// numbers (with a red "neu" entry at the end when asked) or "%d: %s" labels; the control gets
// the activity. Answers the number of objects listed.
int Einw_Fill_Numbers(int type, int control, int activity, int with_new);
int Einw_Fill_Labels(int type, int control, int activity);

// Fixed-width names: copies text cut to width and padded with blanks, NUL-ended.
void Einw_Copy_Name(char* field, const char* text, int width);

// ---- load tables ----

struct EinwirkungEntry {
    int index; // 0-based
    int number;
    int take_part;
    char label[31];
    int kind_code;     // kind 0 to 5, 99 for 6, 100 for 7 and above
    int subkind_index; // sub-kind - 1
    int fatigue;
    int kled;
    int kled_auto;
    int lead; // the generation's leading-candidate flag
};

struct OrdnerEntry {
    int code;
    int group;
    int own_index;    // ordinal - 1
    int parent_index; // -1 none
    char label[32];
    OrdnerEntry* parent;
    EinwirkungEntry* action;
    int chosen; // the generation: 1 chosen or not a member of an alternative group
};

struct LastfallEntry {
    int number;
    int take_part;
    int active;
    char label[31];
    OrdnerEntry* folder;
    EinwirkungEntry* action;
    int group;
    // The generation's choice: state 0 not acting, 1 favourable, 2 unfavourable, negative
    // switched off by an unchosen folder above; mode 1, 2, 3; grouping 0 or 1 to 9.
    int state;
    int mode;
    int grouping;
    int unfavourable; // the selection list's symbol behind permanent load cases (initially 1)
};

struct ImperfektionEntry {
    int number; // negated
    int take_part;
    char label[31];
    // The generation's choice: digit 1 not acting, 2 acting; sign +1 or -1; mode; grouping.
    int digit;
    int sign;
    int mode;
    int grouping;
};

// Each table is filled up to its capacity, which the transfer fixes before filling; entries
// keep their addresses until the next transfer.
template <class T> struct EinwTable {
    std::vector<T> entries;
    size_t capacity = 0;
    int width = 0; // widest label in pixels
    int count() const { return static_cast<int>(entries.size()); }
    T* add() {
        if (entries.size() >= capacity) return nullptr;
        entries.emplace_back();
        return &entries.back();
    }
};

struct Load_Tables {
    EinwTable<EinwirkungEntry> actions;
    int variable_count = 0; // entries whose kind code is above 1
    EinwTable<OrdnerEntry> folders;
    EinwTable<LastfallEntry> load_cases; // width shared with the imperfections
    EinwTable<ImperfektionEntry> imperfections;
    int highest_group = 10;
};

Load_Tables& Einw_Tables();
// Rebuilds the load tables; with the flag only load cases with assigned loads take part.
void Einw_Transfer_Model(int only_loaded);
void Einw_Finish_Tables(Load_Tables& tables);

// The exchange rule of the editors' number sorts, on an array of keys: the first position that
// has a later smaller key is exchanged with the first such later position, until no position
// has one. Each position resumes behind the slot it last exchanged with, which gives the same
// order as restarting at the head, in O(n^2). Applies the same exchanges to items.
template <class Item, class KeyOf> void Einw_Swap_Sort(std::vector<Item>& items, KeyOf key_of) {
    const size_t n = items.size();
    for (size_t p = 0; p < n; p++) {
        size_t q = p + 1;
        while (q < n) {
            auto kp = key_of(items[p]);
            size_t r = q;
            while (r < n && !(key_of(items[r]) < kp))
                r++;
            if (r == n) break;
            std::swap(items[p], items[r]);
            q = r + 1;
        }
    }
}

// Doubly linked lists of plain records (prev/next, head and tail): append, prepend, unlink.
template <class T> void Einw_Link_Tail(T*& head, T*& tail, T* node) {
    node->prev = tail;
    node->next = nullptr;
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
}

template <class T> void Einw_Link_Head(T*& head, T*& tail, T* node) {
    node->prev = nullptr;
    node->next = head;
    if (head)
        head->prev = node;
    else
        tail = node;
    head = node;
}

template <class T> void Einw_Unlink(T*& head, T*& tail, T* node) {
    if (node->prev)
        node->prev->next = node->next;
    else if (head == node)
        head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else if (tail == node)
        tail = node->prev;
    node->prev = node->next = nullptr;
}

// Relinks a doubly linked list in the order of nodes (prev/next, head and tail).
template <class T> void Einw_Relink(T*& head, T*& tail, std::vector<T*>& nodes) {
    head = tail = nullptr;
    for (T* node : nodes)
        Einw_Link_Tail(head, tail, node);
}

// Sorts a doubly linked list ascending by number with the exchange rule above.
template <class T> void Einw_Sort_List_By_Number(T*& head, T*& tail) {
    std::vector<T*> nodes;
    for (T* n = head; n; n = n->next)
        nodes.push_back(n);
    Einw_Swap_Sort(nodes, [](const T* n) { return n->number; });
    Einw_Relink(head, tail, nodes);
}

// From the combination-factor tables of the load model: 1 for the folder codes of alternative
// bridge folders (110, 111, 115, 118, 119, 120, 121).
int Is_Alternative_Action_Code(int code);
