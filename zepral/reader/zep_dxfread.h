// The DXF reader: group-code pairs, the sections HEADER, TABLES, BLOCKS and ENTITIES, the
// LAYER, LTYPE and UCS tables, the import log and the progress counters; the BLOCKS and
// ENTITIES readers in zep_dxfblocks.cpp.
// State: the current pair, the line counter, the open DXF file and the open log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "zepral/reader/zep_dxfmodel.h"

struct DxfPair {
    int32_t code = 0;     // -999 at the end of the file, -1 after a code that is no number
    std::string text;     // the value, trailing blanks dropped
    int32_t ival = 0;
    double rval = 0;
    long lines = 0;       // input lines read so far
};
extern DxfPair Dxf_Pair;

// The DXF file to read and its name (the analysis window's title); the import log's name.
// Read_Dxf_File closes the file.
void Set_Dxf_Input(FILE* file, const std::string& name);
void Set_Dxf_Log_Name(const std::string& name);
const std::string& Dxf_Log_Name();
const std::string& Dxf_Input_Name();
// Nonzero: the reading draws its progress into the analysis window and waits for its
// confirmation; 0 (tests, batch): the counters are only counted.
void Set_Dxf_Display(int on);
int Dxf_Display();

int Read_Dxf_File();
void Read_Group_Code();
void Log_Input_Line(int severity, int offset, const char* message);
// The input line of the first error (not warning) of the last reading, 0 when it had none.
long Dxf_First_Error_Line();
void Log_Message(const char* message);
void Log_Text(const char* text);  // a line of its own without prefix
// A warning about the entity whose first pair is on the given input line.
void Log_Warning_At(long line, const char* message);
void Count_Dxf_Item(int index);
void Skip_Header_Section();
void Skip_Unknown_Section();
void Read_Tables_Section();
void Skip_Table(const char* name);
void Read_Layer_Table();
void Read_Ltype_Table();
void Read_Ucs_Table();

// The value of the current pair begins with the keyword.
bool Pair_Is(const char* keyword);

// Readers of the BLOCKS and ENTITIES sections, extents and attributes.
void Read_Blocks_Section();
void Read_Entities_Section();
void Read_Entity(DxfBlock* block);
void Skip_Entity();
void Update_Block_Extents(int init, double x, double y, double z, DxfBlock* block);
void Compute_Drawing_Extents();
void Resolve_Entity_Attributes();
