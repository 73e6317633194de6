// The import of lines and points: the sheet "Linien und Punkte importieren" with its two
// registers (a text file of node and bar lists, or a DXF drawing through the outside filter
// UVAL-DXF.EXE, which writes the same lists into "<component>_DXF.SYS"), and the reader of
// the lists.
// State: the two file-name fields and the numbering options of the sheet, the sheet's place.
// Called by the frame menu, the palette commands and the shortcut table.
#pragma once

#include <cstdio>

// The command (3D view only).
void Import_Lines_And_Points(void);

// Reads the node list "KNOTENVERZEICHNIS" and the bar list "STABVERZEICHNIS" of the open file
// into new points and lines, which stay selected; options 1 keep the file's numbers, 2 number
// after the highest in use. Answers 1 when the node list was found, else 0 (nothing made).
int Read_Import_File(FILE* file, int node_option, int bar_option);

// The two routes of the sheet's "Datei laden", each its own undo step when anything could be
// read: the text file of the name (trailing blanks not part of it) with the two options; the
// DXF filter started on the name (blank: the filter asks itself), then its "_DXF.SYS" read
// with the file's numbers. Answers what Read_Import_File answered, 0 when nothing was read.
int Import_Text_File(const char* name, int node_option, int bar_option);
int Import_Through_Dxf_Filter(const char* name);
