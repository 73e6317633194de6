// What the result engine writes per point before the check type's hooks: the heading of every
// detail point and node in NWDP.TMP and the export record of every control point and node in
// NWEP.TMP; and the finalisers of a run that assemble the print list NWLB.OLI and the export
// ".EX2" from the two tagged files.
// State: the two export records, created on first use and kept for the process.
#pragma once

#include <cstdio>

void Write_Detail_Point_Heading(int point);
void Write_Detail_Node_Heading(int node);
void Write_Control_Point_Record(int point);
void Write_Control_Node_Record(int node);
void Write_Control_Point_Record_2(int point);
void Write_Detail_List(void);
void Write_Control_Export(void);
// Opens an output file of the run in the work folder; a file that cannot be opened is reported
// in nw.erf by its full path (warning 6998) and answers none.
FILE* Open_Output_File(const char* name, const char* mode);
// Closes a stream of Open_Output_File with its writes checked (a full disk ends the design run
// through the protocol); 1 when it was written whole.
int Close_Output_File(FILE* file);
