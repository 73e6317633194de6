// The actions editor's main sheet "Verwaltung der Einwirkungen": the tree of actions,
// folders, load cases and imperfections on the left, the page of the selected object on the
// right, sixteen buttons along the top, and the event loop that creates, renames, renumbers,
// assigns and deletes objects. State: the opening's argument record and lists, the remembered
// defaults for new objects and the sheet's centre (file-level, kept across openings).
// Called by the input module and the editor launcher.
#pragma once

#include "vemoextr/editors/einwblock.h" // the argument record Einw_Editor_Args

// 1 when the user finished, 0 when the user cancelled. Works on the editor lists.
int Einw_Main_Sheet(Einw_Editor_Args* args);
int Einw_Main_Sheet_Default(void);
// Handles one event code of the main sheet as its loop does (the buttons, the pages' control
// codes, the tree's codes from 48 on); answers 1 when the sheet is to end (codes 10 and 12).
int Einw_Main_Event(int code);
// The button of an event code on the open sheet (0 when none).
int Einw_Main_Button(int code);
// Screen corner of the open sheet (its position as defined; add the displacement).
void Einw_Main_Corner(int* x, int* y);
// The remembered defaults for new objects: sub-kind, load-case type, group, folder type.
struct EinwDefaults {
    int subkind, lastfall_type, group, folder_type;
};
EinwDefaults& Einw_Defaults(void);
