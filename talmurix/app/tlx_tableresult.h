// Result tables of the table properties in the table window and the print list: the builder
// that reads a row's table back for the window and the writer for the print file, installed
// by the model's set-up.
// State: none of its own. Called by the model's set-up.
#pragma once

#include <cstdint>

struct TableFormat;

// The format's flag bits 12, 13 and 14 follow the properties' option bits 16, 17 and 18.
void Set_Table_Format_Option_Bits(TableFormat* format, uint32_t options);

// Installs TableProps::readTable / countValues as the table window's builders and
// TableProps::writeTable as the print list's result-table writer (for the table window's group).
void Install_Result_Table_Builders();
