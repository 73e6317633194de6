// The generation of load collectives from a generation rule of a verification: the rule's
// options, factor work tables and factor part in text form, the assignment tables of the
// favourability and grouping pages, the odometer over every way the load cases and
// imperfections can act, the admission of a choice, the creation of collectives and the
// red-black tree that keeps them unique.
// State: one generation at a time (options, groupings, limits, default flags, work tables,
// assignment tables, the alternative-group counters, the container of generated collectives,
// the tree). Called by the verification editor, its #NACHWEISE writer and the options sheet.
#pragma once

#include "vemoextr/editors/nchwedit.h"

#include <cstdio>
#include <vector>

// ---- options, limits, groupings ----

struct Generation_Options {
    int rule;        // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 charakteristisch
    int kind;        // 0 Tragfähigkeit, 1 Gebrauchstauglichkeit
    int combination; // combination index
    int also_without_imperfections;
    int simultaneous_imperfections;
    int imperfections_both_signs;
    int leading_unfavourable;
    int main_combinations;
    int verification_index;
    int factor_mode;   // 1 standard factors
    int factor_source; // 1 per action, else per load case
    int situation;     // standard factors: 0 persistent, 1 accidental, 2 earthquake
};
Generation_Options& Lkgen_Options();

struct Lkgen_Grouping {
    int index;
    int mode;
    char name[32];
};
Lkgen_Grouping* Lkgen_Groupings(); // nine

void Lkgen_Set_Limits(int rule_threshold, int n_max, int second, int method);
void Lkgen_Get_Limits(int* rule_threshold, int* n_max, int* second, int* method);
void Lkgen_Set_Option_Defaults(int also_without, int simultaneous, int both_signs, int leading,
                               int main_combinations);
void Lkgen_Get_Option_Defaults(int* also_without, int* simultaneous, int* both_signs,
                               int* leading, int* main_combinations);

// ---- factor work tables and rules ----

struct Lkgen_Factor_Entry {
    int number;
    int flag;
    char label[32];
    double leading, accompanying, unfavourable, favourable;
};
std::vector<Lkgen_Factor_Entry>& Lkgen_Lastfall_Factors();
std::vector<Lkgen_Factor_Entry>& Lkgen_Action_Factors();
std::vector<Lkgen_Factor_Entry>& Lkgen_Imperfection_Factors();

void Lkgen_Prepare(Lkgen_Rule* rule);
void Lkgen_Build_Action_Table(void);
void Lkgen_Set_Rule_Options(Lkgen_Rule* rule);
void Lkgen_Standard_Factors(void);
void Lkgen_Get_Lastfall_Factors(int index, double* leading, double* accompanying,
                                double* unfavourable, double* favourable);
Lkgen_Rule* Lkgen_Rule_Name(EditorNachweis* item, Lkgen_Rule* rule);
void Lkgen_Store_Factors(Lkgen_Rule* rule);
Lkgen_Rule* Lkgen_Standard_Rule(EditorNachweis* item);

// The factor part of a rule: one line of five counts and modes, then the action, load-case and
// imperfection factor records. Answers 1 when written without error.
int Lkgen_Write_Rule_Factors(FILE* file, Lkgen_Rule* rule);
// Reads what Lkgen_Write_Rule_Factors wrote. Answers 1 when read whole; otherwise the rule keeps
// empty factor arrays with factor mode and variant 1, and 0 is answered (a negative count or a
// record cut short is refused with a message on standard output).
int Lkgen_Read_Rule_Factors(FILE* file, Lkgen_Rule* rule);

// ---- assignment tables of the favourability and grouping pages ----

struct Lkgen_Assignment {
    int kind;  // 0 end, 1 grouping, 2 load case, 3 imperfection
    int index; // grouping 0 to 8, or the position in its transferred table
};
constexpr int LKGEN_BOX_MODE3 = 0, LKGEN_BOX_MODE2 = 1, LKGEN_BOX_MODE1 = 2,
              LKGEN_BOX_UNGROUPED = 3, LKGEN_BOX_GROUP = 4; // + grouping 0 to 8
void Lkgen_Alloc_Tables(void);
void Lkgen_Free_Tables(void);
std::vector<Lkgen_Assignment>& Lkgen_Table(int table);
void Lkgen_Store_Box_Assignments(void);
// The drop of a drag: the item at row of one table into another, sorted in by kind and table
// position; 0 when nothing moved (no such row, the same table).
int Lkgen_Move_Item(int from, int row, int to);
// The pair of groupings shown for a slider value: groupings p + 1 and p + 2.
int Lkgen_Slider_Pair(int value);

int Lkgen_Check_Choice(void);
int Lkgen_Compare_Lkoms(const EditorLastkollektiv* a, const EditorLastkollektiv* b);

// ---- the tree of unique collectives ----

struct RBNode {
    EditorLastkollektiv* key;
    int info;
    int red;
    RBNode* left;
    RBNode* right;
    RBNode* parent;
};
struct RBTree {
    int duplicates;
    int n_nodes;
    int (*compare)(const EditorLastkollektiv* a, const EditorLastkollektiv* b);
    void (*release_key)(EditorLastkollektiv* key);
    void (*release_info)(int info);
    RBNode root;
    RBNode nil;
};
RBTree* RBTreeCreate(void);
// Judges the container's newest collective: 1 kept, 0 released.
int RBTreeInsert(void);
void RBTree_Destroy(RBTree* tree, RBNode* node);
// The existing collective equal to the given one, or none (the tree, else the linear walk).
EditorLastkollektiv* Lkgen_Find_Equal(const EditorLastkollektiv* collective);
int RBTree_Height(const RBTree* tree);
RBTree* Lkgen_Tree(void);
// The generation's tree: a fresh one (none in forced linear mode), released with its nodes
// (the collectives stay in the container).
RBTree* Lkgen_Open_Tree(void);
void Lkgen_Close_Tree(void);
// Tree mode off forces the linear comparison (also when no tree can be had).
void Lkgen_Set_Tree_Mode(int on);

// ---- the generation ----

EditorNachweis* Lkgen_Container(void);
int N_Generated_Lkoms(void);
void Nchw_Get_Current(void);
int Lkgen_Next_Choice(int init);
EditorLastkollektiv* Lkgen_New_Lastkollektiv(int number, int lead);
void Lkgen_Generate_By_Leading_Action(void);
void Do_Generate_Lkoms(void);
void Lkgen_Generate_Keep_Flags(void);
// Cases examined by the last generation (every choice the odometer gave).
long long Lkgen_Cases_Examined(void);
// Interactive mode (on while the verification editor's main sheet is open): the generation
// shows a progress bar of the collectives kept against the limit, and, enumerating by leading
// action, a text of the cases examined after every million. The options sheet gives the place
// of the bar (477 wide, plain; the text's base line 4 pixels above it); without one (x < 0) the
// bar is 200 wide in a box in the middle of the screen.
void Lkgen_Set_Interactive(int on);
int Lkgen_Interactive(void);
void Lkgen_Set_Progress_Position(int x, int y);
// The bar's slot while a generation runs, -1 otherwise (tests).
int Lkgen_Progress_Slot(void);
// Prepares and runs the generation of one rule of a verification and hands its collectives
// over (the service of the #NACHWEISE writer); Lkgen_Install makes it the editor's.
NchwGenerated Lkgen_Generate_Rule(EditorNachweis* item, Lkgen_Rule* rule);
void Lkgen_Install(void);

// ---- the boxes of the favourability and grouping pages ----

// The generation sheet's top left corner (the boxes lie at 28, 184 and 340 pixels from its
// left and 133 below its top, 128 x 194 pixels each).
void Lkgen_Set_Sheet_Origin(int x, int y);
// The table of a box code: 21, 22, 23 (modes 3, 2, 1), 31 (ungrouped), 32 and 33 (the groupings
// of the slider's pair); -1 for another code.
int Lkgen_Box_Table(int box);
void Lkgen_Box_Rect(int box, int* x0, int* y0, int* x1, int* y1);
void Lkgen_Draw_Box(int box, int x, int scroll_top, int x0, int y0, int x1, int y1);
// The drag started by a press in a box: the row under the mouse follows it and lands in the
// box of the same page under the release.
void Lkgen_Drag_Between_Boxes(int box);
void Lkgen_Group_Slider(int only_set, int value);
void Lkgen_Box_Scroll(int area, int scroll_x, int scroll_y, int left, int top, int right,
                      int bottom, int box);

// The page "Faktorisierung": built anew into the view area from the generation's options and
// factor work tables; imperfections only with the imperfection switch.
void Lkassist_Factor_Sheet(int area);
// The page's switches: the definition (1 standard, 2 user-defined) and the basis (1 actions,
// 2 load cases); the imperfection-generation switch.
int& Lkgen_Factor_Definition(void);
int& Lkgen_Factor_Basis(void);
int& Lkgen_Imperfection_Switch(void);

// ---- rows of one collective from the selection of the transferred tables ----

// Rows of the selected load cases (then, in nonlinear mode of the current verification's type,
// of the selected imperfections) by superposition rule: 1, 2 DIN 1055-100 and Eurocode (leading
// = table index of the leading action), 4 DIN 18800 (leading 1 takes the leading factors),
// other characteristic. gamma_by_kind[k - 1] for the kinds 1 to 6; the sixth also serves 99 and
// 100. Partial and total factor carry the scale. None (count untouched) when nothing is
// selected; the rows are freed with free.
EditorLastkollektivRow* Lkgen_Selected_Rows(int rule, int leading, double gamma_favourable,
                                            const double* gamma_by_kind, const double* psi_leading,
                                            const double* psi_accompanying, int* count,
                                            double scale);
// Rows of every selected load case with the factors of the verification's type and options for
// load cases in bridge folders (codes above 100), all factors 0 (flag word 0) otherwise. leading:
// the table index of the leading action. None when no load case is selected.
EditorLastkollektivRow* Lkgen_Selected_Rows_By_Type(const EditorNachweis* item, int* count,
                                                    int leading);
