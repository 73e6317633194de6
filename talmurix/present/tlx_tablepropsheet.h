// The sheets "Tabelleneigenschaften" and "Linientabelleneigenschaften" of the table
// properties, with their named sets in the user's key file. State: the two sheets' places for
// the run. Called by the table window's properties command.
#pragma once

#include "talmurix/present/tlx_tableprops.h"

// Edits the properties: true after OK; after cancel false with the record of the opening
// applied again. Line tables (flag 0x8) get the line-table sheet.
bool Edit_Table_Props(TableProps* props);
