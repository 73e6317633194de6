// Table and info sheets: their menu bars ("Eigenschaften", "Ausdruck", "Ende Tabelle" and
// "Ausdruck", "Ende Informationen"), the printing of the shown table or info object through the
// temporary print file _TLX.TMP, and the info sheet of one object.
// State: the two menu groups, the sheet state word, the current table and info object, the
// table-properties hook. Called by the result tables, the object trees and the frame.
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_menugroup.h"

class Geometric;
struct OLITable;

enum { Sheet_End_Asked = 1, Sheet_Props_Changed = 2 };

// The table shown in the table sheet (none outside it) and the object of the open info sheet.
extern OLITable* Current_Table;
extern Geometric* Current_Info_Object;
// The menu bar the next property sheet shows (the outside library's variable).
extern ViewMenuGroup* PROP_SHEET_MENUE;

ViewMenuGroup* Table_Menu();
ViewMenuGroup* Info_Menu();
int32_t Sheet_State();

void Select_Table_Menu();
void Select_Info_Menu();
int Sheet_End_Requested();
void Sheet_Finish();
int End_Sheet();
// The table properties' sheet and refresh; none: there are no table properties.
struct TablePropsHooks {
    bool (*sheet)(void* props);
    void (*refresh)(void* props);
    void* props;
};
void Set_Table_Props_Hooks(const TablePropsHooks* hooks);
int Table_Properties_Command();
int Print_Table_Command();
int Print_Info_Command();
bool Show_Object_Info(Geometric* object);
// "%s %s:" into a buffer of 101 characters.
char* Format_Caption_Colon(char* buffer, const char* a, const char* b);
