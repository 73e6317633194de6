// The verification editor's main sheet "Verwaltung der Nachweise": the tree of verifications
// on the left, the page of the selected object on the right (the hint page, a verification's
// detail page with its type information and object selection lists, the number and name of
// extremisation rules, load collectives and generation rules), the button bar, the dialogs for
// a new verification, a new load collective and a new extremisation rule, the deletion, and the
// event loop. State: the opening's record and flags, the page shown with its controls' values,
// the remembered centres of the sheet and its dialogs (file-level). Called by the launchers and
// the input module.
#pragma once

#include <string>

#include "vemoextr/editors/nchwedit.h" // the start record NchwSheetRecord

// 1 when the user left with "Ende Nachweise" (or the OK key), else 0 (also when the definition
// file cannot be read or no actions or load cases exist). With a record and 1, the numbers of
// the verification, extremisation rule and load collective selected last go back into it.
int Nchw_Main_Sheet(NchwSheetRecord* record);
int Nchw_Main_Sheet_Default(void);
// Handles one event code of the sheet as its loop does; 1 when the sheet is to end (8, 11).
int Nchw_Main_Event(int code);
// The button of an event code on the open sheet (0 when none); the sheet's corner.
int Nchw_Main_Button(int code);
void Nchw_Main_Corner(int* x, int* y);
// The main sheet opens round the screen's centre again, as at the first opening (tests).
void Nchw_Forget_Sheet_Centre(void);

// Pages (relative to the sheet's origin, the area (263, 73) to (599, 424)).
enum { NCHW_PAGE_NONE, NCHW_PAGE_HINT, NCHW_PAGE_DETAIL, NCHW_PAGE_EXTR, NCHW_PAGE_LKOM, NCHW_PAGE_RULE };
int Nchw_Page_Shown(void);
// Shows the page of the selected object anew (after its factors changed); 0 when nothing is
// selected.
int Nchw_Redraw_Selected(void);
void Nchw_Show_Hint_Page(void);
void Nchw_Detail_Sheet(struct EditorNachweis* item);
// The detail page's layout for a verification: the bottom of the type information (relative
// to the sheet) and the event codes of the selection lists of its slots (0 for none).
int Nchw_Type_Info_Bottom(const struct EditorNachweis* item);
void Nchw_Selection_List_Codes(const struct EditorNachweis* item, int codes[3]);
// The sheet's factor tables (which 0: the extremisation rule's, 1: the collective's; 0 when
// the sheet is not open) and the collective table's mode (0 not edited, 1 psi and gamma, 2 the
// factor with effect on psi, 3 with effect on gamma), kept while the process runs.
int Nchw_Table_Handle(int which);
int Nchw_Table_Mode(void);
// The generation rule page's count line: "%d Lastkollektive", or "über %d Lastkollektive" with
// -count for a negative count; too many when |count| exceeds the generation's maximum.
std::string Nchw_Rule_Count_Text(int count);
int Nchw_Rule_Count_Too_Many(int count);
// 1 while the delete button may be used on the page shown.
int Nchw_Delete_Allowed(void);

// The dialogs: a new verification, a new load collective (what 0) or extremisation rule
// (what 1), and the deletion of the current object after its question.
void Nchw_New_Nachweis(void);
// Draws into the open sheet's rectangle (cleared in the panel colour first) the description of
// the type at a position of the type list, counting only the types the type filter passes; a
// position past the end shows the first type.
void Nchw_Type_Description(int left, int top, int right, int bottom, int position);
void Nchw_New_Object_Sheet(int what);
void Nchw_Delete_Current(void);

// The sheet "Nachweisoptionen" of the current verification's type (a message when the type has
// none); OK stores the options and shows the type information again.
void Nchw_Options_Sheet(void);
// Which options of a type are usable with the option values (button order): an option without
// dependency always; one that depends on another option only while that one is set and itself
// usable, through every chain.
void Nchw_Option_Usable(const struct Nchw_Type* type, const int* values, int* usable);
// The first button of the radio group of button k (k itself for other kinds): the one whose
// position holds the group's value.
int Nchw_First_Of_Group(const struct Nchw_Type* type, int k);
// Fills the detail page's type information view for the current verification (its type's
// kind, combinations, rule, calculation mode and the options with their values, the labels of
// options that cannot be used greyed) and shows it scrolled to its start.
void Nchw_Type_Info(void);
// The view area of the type information while the main sheet is open (-1 otherwise).
int Nchw_Info_View(void);
// The working copies into the verification's option values: check boxes as they are; a radio
// group's value at its first button's position, the group's other buttons 0.
void Nchw_Options_Store(const struct Nchw_Type* type, const int* work, int* options);
// Switches the current extremisation rule to the standard table (1; asks when the tables
// differ, "no" keeps it user-defined) or to user-defined (2).
void Nchw_Reset_Standard(int mode);
