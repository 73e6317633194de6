// Text form of the general cross-section: a free-format reader that rebuilds a section or one
// record from a stream, a writer laying the text out line by line, and a readable dump. The
// caller opens and closes the streams. Names stand between the bytes 0xAE and 0xAF.
#pragma once

#include "vemoextr/sections/xdarize.h"

#include <cstdio>

// Header lines "%s %d %d".
int Read_Object_Header(FILE* f, const Darize_Type_Info* type, Darize_Object_Header* out);
int Write_Object_Header(FILE* f, const void* record);
int Write_Object_Header_Refs(FILE* f, const void* record);

// Whole sections: none / 0 on any failure.
Querschnitt* Read_Querschnitt(FILE* f);
int Write_Querschnitt(FILE* f, const Querschnitt* section);
void Dump_Querschnitt(FILE* f, const Querschnitt* section);

// Single records; a record read is added to the section when one is given.
Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* section);
Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* section);
Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* section);
Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* section);
int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* node);
int Write_Querschnittskante(FILE* f, const Querschnittskante* edge);
int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* line);
int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* group);
void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* node);
void Dump_Querschnittskante(FILE* f, const Querschnittskante* edge);
void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* line);
void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* group);
