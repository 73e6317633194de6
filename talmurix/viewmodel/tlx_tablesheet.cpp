// Table and info sheets.
#include "talmurix/viewmodel/tlx_tablesheet.h"

#include <cstdio>

#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/objects/tlx_geometric.h"
#include "vemogrft/pdf.h"
#include "vemogrft/widgets.h"
#include "vemowin/ui.h"
#include "workfile.h"

// Keeps what the open table or info sheet works on and the state word through which its menu
// commands answer. Selecting a menu clears that word and puts the menu group into
// PROP_SHEET_MENUE; the commands then set bits in it, which Sheet_State and Sheet_End_Requested
// report. The print commands take their subject from the two current pointers, so these must be
// set while a sheet's menu is in use.
OLITable* Current_Table = nullptr;
Geometric* Current_Info_Object = nullptr;
ViewMenuGroup* PROP_SHEET_MENUE = nullptr;

namespace {

int32_t state_word = 0;
// Only the pointer is kept, so the caller's hook record must stay alive while it is set.
const TablePropsHooks* props_hooks = nullptr;

ViewMenuGroup table_menu, info_menu;
ViewMenuRow table_rows[3], info_rows[2];
bool menus_built = false;

void Build_Menus() {
    if (menus_built) return;
    // The groups and rows are static, and a second pass would add the same rows again.
    menus_built = true;
    Menu_Group_Init(&table_menu);
    Menu_Group_Init(&info_menu);
    Menu_Row_Init_Add(&table_rows[0], &table_menu, "Eigenschaften", nullptr, -1, nullptr,
                      Table_Properties_Command, 1, nullptr);
    Menu_Row_Init_Add(&table_rows[1], &table_menu, "Ausdruck", nullptr, -1, nullptr,
                      Print_Table_Command, 1, nullptr);
    Menu_Row_Init_Add(&table_rows[2], &table_menu, "Ende Tabelle", nullptr, -1, nullptr, End_Sheet,
                      1, nullptr);
    Menu_Row_Init_Add(&info_rows[0], &info_menu, "Ausdruck", nullptr, -1, nullptr,
                      Print_Info_Command, 1, nullptr);
    Menu_Row_Init_Add(&info_rows[1], &info_menu, "Ende Informationen", nullptr, -1, nullptr,
                      End_Sheet, 1, nullptr);
}

// The content through the temporary print file to the printer.
template <class Writer>
int Print_Through_File(Writer) {
    // The writer is passed by its type alone and made anew inside the callback, so it cannot
    // capture anything. That is why the writers below read the global current pointers.
    return Print_Through_Temp_File(
        [](std::FILE* f, void*) { return Writer{}(f); }, nullptr, false, false);
}

}  // namespace

ViewMenuGroup* Table_Menu() {
    Build_Menus();
    return &table_menu;
}
ViewMenuGroup* Info_Menu() {
    Build_Menus();
    return &info_menu;
}
int32_t Sheet_State() { return state_word; }

void Select_Table_Menu() {
    // An end request left from the previous sheet would otherwise still stand when the next one
    // opens.
    state_word = 0;
    PROP_SHEET_MENUE = Table_Menu();
}
void Select_Info_Menu() {
    state_word = 0;
    PROP_SHEET_MENUE = Info_Menu();
}
int Sheet_End_Requested() { return state_word & Sheet_End_Asked; }
void Sheet_Finish() {}
int End_Sheet() {
    state_word |= Sheet_End_Asked;
    return 1;
}

void Set_Table_Props_Hooks(const TablePropsHooks* hooks) { props_hooks = hooks; }

int Table_Properties_Command() {
    if (!props_hooks || !props_hooks->sheet || !props_hooks->props) return 0;
    // A false result from the sheet leaves the state word alone, so the table sheet is not asked
    // to end.
    if (!props_hooks->sheet(props_hooks->props)) return 0;
    if (props_hooks->refresh) props_hooks->refresh(props_hooks->props);
    // Both bits give 3: Sheet_End_Requested sees only bit 1, while Sheet_State also shows that the
    // properties changed.
    state_word |= Sheet_End_Asked | Sheet_Props_Changed;
    return 1;
}

int Print_Table_Command() {
    if (!Current_Table) return 0;
    return Print_Through_File([](std::FILE* f) { return printOLITable(Current_Table, f) != 0; });
}

int Print_Info_Command() {
    if (!Current_Info_Object) return 0;
    return Print_Through_File([](std::FILE* f) {
        InfoRecord record{f, nullptr};
        return Current_Info_Object->showInfo(1, &record);
    });
}

bool Show_Object_Info(Geometric* object) {
    if (!object) return false;
    // Set to zero once and then kept from call to call, so that one layout record serves the info
    // sheets of all objects.
    static InfoContext layout = {};
    // Saved and put back, so that an info sheet opened from within another returns the outer
    // object to Print_Info_Command.
    Geometric* saved = Current_Info_Object;
    Current_Info_Object = object;
    bool r = object->showInfo(2, &layout);
    Current_Info_Object = saved;
    return r;
}

char* Format_Caption_Colon(char* buffer, const char* a, const char* b) {
    // The limit of 101 counts the closing zero, so at most 100 characters stay and a longer
    // caption loses its end, colon included. A null part counts as empty: null and "X" give " X:".
    std::snprintf(buffer, 101, "%s %s:", a ? a : "", b ? b : "");
    return buffer;
}
