// The pages of the actions editor's main sheet: the action, folder, load-case and
// imperfection pages, the page of the load cases without action and the start page, drawn in
// one view area right of the tree and built afresh whenever a page is shown; the control
// codes their changes report to the main sheet, the action page's handlers, the folder lists
// and the two small sheets for the display options and the alternative groups' names.
// State: the page shown with its controls' values (file-level). Called by the main sheet.
#pragma once

#include <string>

#include "vemoextr/editors/einwedit.h"

// Which page is shown.
enum { EINW_PAGE_NONE, EINW_PAGE_START, EINW_PAGE_ACTION, EINW_PAGE_FOLDER, EINW_PAGE_LASTFALL,
       EINW_PAGE_IMPERFEKTION, EINW_PAGE_UNASSIGNED };

// The offered lists of the opening (codes, load-case types, folder types).
struct EinwOffered {
    std::vector<int> codes, lastfall_types, folder_types;
};
EinwOffered& Einw_Offered(void);

// Creates the page area in the current sheet over the screen rectangle; answers the view
// area (-1 when none could be made). Einw_Close_Pages closes it.
int Einw_Add_Pages(int left, int top, int right, int bottom);
void Einw_Close_Pages(void);
int Einw_Page_Area(void);
int Einw_Page_Shown(void);

void Einw_Show_Einwirkung(EditorEinwirkung* action);
void Einw_Show_Lastfall(EditorLastfall* load_case);
// The line of the load-case page on how the load case combines with the other load cases of its
// action outside folders: "gleichzeitig mit LF 2, 3" (additive ones act together),
// "wechselweise mit LF 3 (A)" (alternatives of one group exclude each other), two numbers at
// most and " u. a." for more; empty without such load cases, without action or in a folder
// (the folder's type decides).
std::string Einw_Superposition_Text(const EditorLastfall* load_case);
void Einw_Show_Folder(EditorLastfallordner* folder);
void Einw_Show_Imperfektion(EditorImperfektion* imperfection);
void Einw_Show_Unassigned_Folder(void);
void Einw_Show_Start(void);
// Shows the page of the current object again (after a change).
void Einw_Redraw_Page(void);
// After the page area took a click: the code of the first control whose value changed since
// the page was shown (its change is taken as seen), 0 when none.
int Einw_Page_Event(void);
// The imperfection page's table of load cases and factors, made once with the main sheet at
// the screen point (x, y) and shown only with that page; answers its handle (0: none).
// Einw_Redraw_Table draws it again over the page after the page area was redrawn.
int Einw_Add_Imperfection_Table(int x, int y);
void Einw_Redraw_Table(void);
// Opens the shown page's name field for typing (a new object's name); 1 when opened.
int Einw_Open_Name_Field(void);
// Event 47: the imperfection's creep collective becomes the table's rows (none for no row).
void Einw_Take_Table_Rows(void);

// The values the page's controls hold (the handlers of the main sheet read them).
struct EinwPageValues {
    double number;
    char name[32];
    int kind, subkind, fatigue, kled_auto, kled;   // action page
    int action_index, none, folder_index, type_index, group; // load-case and folder pages
    int parent_index, bridge_type;                  // folder page
    int imperfection_type;                          // imperfection page
    double eigenform, eigen_param, eccentricity, creep;
    int info; // an info button's code (33, 38) until the main sheet takes it
};
EinwPageValues& Einw_Page_Values(void);
// The folder of a folder list position (0 none), as the last fill listed them.
EditorLastfallordner* Einw_Folder_List_Entry(int position);
// Entry positions of the folder list (1-based in each folder's position; 0 when not listed):
// "kein Lastfallordner" and the folders of the action, without the excluded one and its
// subtree. Answers the number of entries.
int Einw_Fill_Folder_List(std::vector<const char*>* texts, EditorLastfallordner* excluded,
                          EditorEinwirkung* action);
// True when folder lies below (or is) root.
bool Einw_Folder_Within(const EditorLastfallordner* folder, const EditorLastfallordner* root);

// Action page handlers.
void Einw_Kind_Changed(void);
void Einw_Subkind_Changed(void);
void Einw_Fatigue_Changed(void);
void Einw_Kled_Auto_Changed(void);
void Einw_Kled_Changed(void);
void Einw_Fatigue_Note(void);
void Einw_Kled_Note(void);
// The kind and sub-kind labels of the current code.
void Einw_Set_Code_Labels(void);
const char* Einw_Kind_Label(int kind);
const char* Einw_Subkind_Label(int subkind);
// The activity of kind (1 to 7) and sub-kind buttons (1 to 11) on the action page of action:
// 1 active, -1 greyed, 0 hidden.
int Einw_Kind_Activity(int kind);
int Einw_Subkind_Activity(int subkind, const EditorEinwirkung* action);

// The category texts and type-button labels of the program that runs the editor (the input
// module sets them at start-up): category (kind, sub-kind) names an action's category for the
// current code wherever Einw_Kind_Name is asked; legend (attach) fills the labels of the type
// buttons for the current code and, with attach on, hands each to Einw_Attach_Type_Label. The
// action page calls legend with attach on when it builds its type buttons, the display
// options with attach off after a new code. Either may be none: the editor's own texts then.
void Einw_Set_Category_Hooks(const char* (*category)(int kind, int subkind),
                             void (*legend)(int attach));
const char* Einw_Hooked_Category_Text(int kind, int subkind); // none without the hook
// The text of type button label (0-5 the kinds 1-6, 6-16 the sub-kinds 1-11, 17 kind 7) and
// its colour: the text is kept as the caller's buffer, so the button shows whatever the buffer
// holds when the page is drawn. Einw_Attached_Type_Label answers none for a label not attached.
void Einw_Attach_Type_Label(int label, const char* text, int colour);
const char* Einw_Attached_Type_Label(int label, int* colour);

// The display options ("Darstellungsoptionen") and the names of the alternative groups; 1
// after OK.
int Einw_Display_Options_Sheet(void);
int Einw_Group_Names_Sheet(void);
// A group name shortened from its end until "X: name" is at most 250 pixels wide.
void Einw_Shorten_Group_Name(int group, char* name);

// A small sheet of the editors centred on a remembered centre (kept on the screen), and its
// run with cancel (2), help and OK (1) along the bottom; the view area takes the sheet's code 3.
// Answers 1 on OK; the centre follows the sheet's displacement. after_change (when given) runs
// once when the sheet is shown and after each turn of the view area.
struct EinwCentre {
    int x = -1, y = -1;
};
bool Einw_Small_Sheet(EinwCentre& c, int w, int h, const char* title, int* left, int* top, int* right, int* bottom,
                      int actions = 3);
int Einw_Run_Small(int view, int left, int right, int bottom, const char* help, EinwCentre& c,
                   void (*after_change)(void) = nullptr);
