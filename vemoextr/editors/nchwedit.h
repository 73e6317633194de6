// The verification editor's own lists: verifications with their extremisation rules, load
// collectives and generation rules, their constructors and frees, the NACHWEISE-2003 and
// NACHWEISE-ARGS blocks and the default record writers of the #NACHWEISE block.
// State: the list of verifications and the four current objects (process-wide, one editor).
// Called by the factor tables, the #NACHWEISE writer, the generation and the launchers.
#pragma once

#include <cstdint>
#include <cstdio>

struct Nchw_Type;
struct EditorNachweis;

constexpr int NACHWEISE_VERSION = 5;

struct NchwObjectList {
    int count;
    int* numbers; // owned
};

struct EditorExtremierungRow {
    int number;
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

// The five setting pairs (current, standard) of rules and collectives.
struct NchwSettings5 {
    int rule, rule_std;
    int second, second_std; // rules: basis (0 actions); collectives: the creation switch
    int kind, kind_std;
    int ctype, ctype_std;
    int fset, fset_std;
};

struct EditorExtremierung {
    char name[31];
    int number;
    int row_count;
    int mode; // 1 standard table, 2 user-defined
    int auto_kind;
    NchwSettings5 s;
    EditorNachweis* owner;
    EditorExtremierungRow* rows;
    void* tree_item;
    EditorExtremierung* prev;
    EditorExtremierung* next;
};

struct EditorLastkollektivRow {
    int load_case; // negative: imperfection
    int flag;
    double psi, gamma, factor;
};

struct EditorLastkollektiv {
    char name[31];
    int number;
    int row_count;
    NchwSettings5 s;
    EditorNachweis* owner;
    EditorLastkollektivRow* rows;
    void* tree_item;
    EditorLastkollektiv* prev;
    EditorLastkollektiv* next;
};

struct Lkgen_Rule_Entry {
    int kind; // 1 action, 2 load case, 3 imperfection
    int number;
    int value; // action: leading candidate; member: mode 1, 2, 3
    int grouping;
};

struct Lkgen_Factor_Record {
    int number;
    int flag;
    double leading, accompanying, unfavourable, favourable;
};

// A rule that generates load collectives ("Generierungsvorschrift").
struct EditorGenerierungsvorschrift {
    char name[31];
    int number;
    int count; // negative: more than the generation limit
    int entry_count;
    int lastfall_factor_count;
    int action_factor_count;
    int imperfection_factor_count;
    int factor_mode;    // 1 standard factors
    int factor_variant; // standard: design situation; user: 1 per action, else per load case
    // The eight settings in their order: superposition rule, verification kind, combination
    // index, Also_Without_Imperfections, Simultaneous_Imperfections, Imperfections_Both_Signs,
    // Leading_Unfavourable, Main_Combinations.
    int settings[8];
    Lkgen_Rule_Entry* entries;
    Lkgen_Factor_Record* lastfall_factors;
    Lkgen_Factor_Record* action_factors;
    Lkgen_Factor_Record* imperfection_factors;
    int work_flags[2];
    int work[2];
    EditorNachweis* owner;
    void* tree_item;
    EditorGenerierungsvorschrift* prev;
    EditorGenerierungsvorschrift* next;
};
typedef EditorGenerierungsvorschrift Lkgen_Rule;

struct EditorNachweis {
    char name[51];
    char* annotation;
    int number;
    int type_id; // as read: kept for types the definition file lacks
    int flags;   // bit 0 activated
    int modes[3];
    NchwObjectList* lists[3];
    int option_count; // values held (as read, at most 20)
    int options[20];
    int extr_count, lkom_count, rule_count;
    int tree_state;
    Nchw_Type* type;
    EditorExtremierung *extr_head, *extr_tail;
    EditorLastkollektiv *lkom_head, *lkom_tail;
    EditorGenerierungsvorschrift *rule_head, *rule_tail;
    void* tree_item;
    EditorNachweis* prev;
    EditorNachweis* next;
};

struct NchwEditorState {
    EditorNachweis* head;
    EditorNachweis* tail;
    EditorNachweis* current;
    EditorExtremierung* current_extr;
    EditorLastkollektiv* current_lkom;
    EditorGenerierungsvorschrift* current_rule;
    char help_id[50];
    int annotations;
};
NchwEditorState& Nchw_Editor();

EditorNachweis* Nchw_New_Record(void);
EditorExtremierung* Nchw_Append_Extremierung(EditorNachweis* item);
EditorExtremierung* Nchw_Prepend_Extremierung(EditorNachweis* item);
EditorLastkollektiv* Nchw_New_Sub_Record(EditorNachweis* item);
EditorGenerierungsvorschrift* Nchw_New_Generation_Rule(EditorNachweis* item);
void Nchw_Free_Extremierung(EditorExtremierung* rule);
void Nchw_Free_Item(EditorLastkollektiv* collective);
void Nchw_Free_Rule(EditorGenerierungsvorschrift* rule);
void Nchw_Free_Nachweis(EditorNachweis* item);
void Nchw_Free_All(void);
// Releases a rule's entries and three factor arrays (counts 0).
void Lkgen_Release_Rule_Arrays(Lkgen_Rule* rule);

int Nchw_Max_Rule_Number(EditorNachweis* item);
int Nchw_Item_Index(EditorNachweis* item);
int Nchw_Count(void);
int Nchw_Count_Active(void);
void Nchw_Set_Help_Id(const char* text);
void Nchw_Set_Annotation_Switch(int value);
// A new verification's option values: the defaults of its type's buttons.
void Nchw_Default_Options(EditorNachweis* item);

int Nchw_Write_Nachweise2003(FILE* file);
// Replaces the lists by the block of the file; 1 when a block was read whole.
int Read_Nachweise(FILE* file);

// The start and result record of the main sheet, written as NACHWEISE-ARGS: flags, the
// numbers of the verification, extremisation rule, load collective and generation rule to
// select (-1 none), four words not read, and the type filter (null: every type; not written).
struct NchwSheetRecord {
    int32_t flags;
    int32_t selected[4];
    int32_t unused[4];
    int (*type_filter)(int type_id);
};
int Nchw_Write_Args(FILE* file, const NchwSheetRecord* record);
NchwSheetRecord* Nchw_Read_Args(FILE* file); // free with free

// The default record writers of the #NACHWEISE block.
void Nchw_Write_Extremierung(FILE* file, EditorNachweis* item, void* rule, int flags);
void Nchw_Write_Lastkollektiv(FILE* file, EditorNachweis* item, void* collective, int flags);
void Nchw_Write_Lkom_Rule(FILE* file, EditorNachweis* item, void* rule, int flags);
// The collectives of the generation rule at 0-based position rule_index of the verification at
// position verification_index, evaluated and written as the rule writer writes them behind the
// rule's line (count line and collective records; nothing when it yields none). Answers 1 when
// that rule exists, 0 (nothing written) for a negative or too large index or no file.
int Nchw_Write_Rule_Collectives(int verification_index, int rule_index, FILE* file);

// Collectives that the generation yields for one rule of a verification (none when the
// generation has nothing to give): a list in the editor's collective form, freed by the caller
// with Nchw_Free_Generated. Installed by the generation of load collectives.
struct NchwGenerated {
    int count;
    EditorLastkollektiv* head;
};
typedef NchwGenerated (*NchwGenerateFn)(EditorNachweis* item, Lkgen_Rule* rule);
void Nchw_Set_Generation(NchwGenerateFn generate);
NchwGenerateFn Nchw_Get_Generation(void);
NchwGenerated Nchw_Generate(EditorNachweis* item, Lkgen_Rule* rule);
void Nchw_Free_Generated(NchwGenerated* generated);

// Special writers of verification types with their own record blocks (timber, kmod cases,
// deflection parts): the timber rule lines unless another writer is installed; a type without
// one takes the default lines.
typedef void (*NchwRecordWriter)(FILE* file, EditorNachweis* item, void* record, int flags);
void Nchw_Set_Special_Writer(int which, int type_id, NchwRecordWriter writer); // 0 rule, 1 coll.
NchwRecordWriter Nchw_Special_Writer(int which, int type_id);
