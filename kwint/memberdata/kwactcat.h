// Action categories and the action-type legend of the actions editor: the category text of an
// action by kind and sub-kind, and the labels of the editor's action-type buttons, both for the
// standard chosen in the editor's display options (0 "DIN 1055-100 bzw. Eurocode", 1
// "Eurocode", 2 "DIN 18800", 3 "DIN 1045 (1988)", 4 "DIN 1052 (1988)", 5 "DIN 1072 bzw.
// Brückenbau").
// State: the 18 label buffers and their colours (for the run), the shared text buffer.
// Called by the actions editor through the hooks set at start-up.
#pragma once

// The category text of an action of kind 1 permanent .. 7 earthquake and sub-kind 1..11, in
// one shared buffer that the next call overwrites; "????????" for none.
const char* Action_Category_Text(int kind, int subkind);

// Fills the label buffers for the current standard (a standard outside 0..5 keeps them); with
// attach on, also hands each label to its type button of the actions editor.
void Set_Action_Type_Legend(int attach);
// The text of label 0..17 as filled last ("" outside).
const char* Action_Type_Label(int label);

// Sets both as the actions editor's hooks.
void Install_Action_Category_Hooks(void);
