// The print selection file "PRLT" of the component folder: a keyed file with a header key and
// one key per element (stored view, heading or text) named from its position and element
// number, every record and block framed. Opening (creating with the first heading), reading and
// writing elements, extracting a stored view into work files, the menu list of the stored
// views, deleting the selection, and the block buffers of headings, texts and page formats.
// State: the open file, the header in memory, the print selection's layer list, the cached view
// list with its remembered index, and the selection-changed flag (main thread). Called by the
// print views, the print-file update, the check and repair, and the print selection manager;
// the print-list generator reads the same file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/present/tlx_keyblock.h"

class FEViewLayerList;
struct ViewSelectionList;

constexpr int Print_List_Header_Type = 2031;
constexpr int Print_List_Element_Type = 2032;
extern const char Print_List_File[];         // "PRLT"
extern const char Print_List_Header_Key[];   // "TLX_PrintList_Header"
extern const char Print_List_First_Heading[];  // "ausgewählte Grafiken/Tabellen"

enum : int32_t {
    Print_Kind_Cut_Line = 0,  // line-graphic window of an unsaved cut
    Print_Kind_Graphic = 1,
    Print_Kind_Line = 2,
    Print_Kind_Table = 3,
    Print_Kind_Heading = 0x10000,
    Print_Kind_Text = 0x10001
};
enum : uint32_t { Print_Flag_Not_Printed = 1, Print_Flag_Delete = 2, Print_Flag_New = 4 };

// Record fields (words of the 88-byte record).
enum {
    Print_Field_Version = 0,
    Print_Field_Number = 1,
    Print_Field_Flags = 2,
    Print_Field_Kind = 3,
    Print_Field_Name = 4,  // 32 bytes, fields 4-11
    Print_Field_Description = 13,
    Print_Field_Settings = 14,
    Print_Field_Extra = 16,
    Print_Field_Case = 17,
    Print_Field_Object = 18
};
constexpr int Print_Name_Length = 31;
constexpr int Print_Record_Offset_Behind = 104;  // 8 + 88 + 8

struct PrintListHeader {
    int32_t version = 1;
    int32_t lastNumber = 0;
    int32_t count = 0;
};

// Body of a block: size bytes in use of capacity allocated (C allocator).
struct BlockBuffer {
    uint32_t size = 0;
    uint32_t capacity = 0;
    unsigned char* data = nullptr;
};

struct TextBlock {
    int32_t value = 0;
    int32_t length = 0;
    char* text = nullptr;
};

struct PrintListElement {
    uint32_t position = 0;
    uint32_t number = 0;
    uint32_t flags = 0;
    int32_t kind = 0;
    char name[32] = {};
    BlockBuffer extra;
    Print_Path_Result object;      // result object of a view
    Print_Path_Result resultCase;  // the layer of a view
};

// The 88-byte record: the name as bytes in fields 4-11.
void Print_Record_Set_Name(int32_t record[Print_Record_Words], const char* name);
void Print_Record_Get_Name(const int32_t record[Print_Record_Words], char name[32]);

// Key names "%-8.8lu %-8.8lu"; a name counts only when exactly two numbers parse.
void Format_Print_List_Key(char* buffer, size_t size, unsigned long position,
                           unsigned long number);
bool Parse_Print_List_Key(const char* key, unsigned long* position, unsigned long* number);

int Open_Print_List(int openOnly, int addFirstHeading);
int Print_List_Add_Heading(const char* name, const char* text, int32_t value);
int Read_Print_List_Element(int handle, QRNKeyData* cursor, PrintListElement* element);
int Read_First_Print_List_Element(QRNKeyData* cursor, PrintListElement* element);
int Read_Next_Print_List_Element(QRNKeyData* cursor, PrintListElement* element);
int Print_List_Key_Count();
int Write_Print_List_Element(PrintListElement* element, uint32_t position);
int Write_Print_List_Header(int handle);
// A batch of element writes (the manager's save): the file is written to disk once, at the end;
// End answers 0 when that failed.
void Begin_Print_List_Writes();
int End_Print_List_Writes();
int Read_Block_Buffer(QRNKeyData* cursor, BlockBuffer* buffer);
int Extract_Block_To_File(QRNKeyData* cursor, const char* name);
int Extract_Print_List_Element(QRNKeyData* cursor, int32_t* record, const char* descriptionFile,
                               const char* settingsFile, BlockBuffer* extra,
                               const BlockBuffer* extra2);
ViewSelectionList* Get_Print_View_List();
void Free_Print_View_List();
void Close_Print_List();
void Delete_Print_List();
void Ask_Delete_Print_List();
void Set_Print_List_World(FEViewLayerList* layers);
FEViewLayerList* Print_List_World();

int Block_Buffer_Grow(BlockBuffer* buffer, uint32_t size);
void Block_Buffer_Free(BlockBuffer* buffer);
int Text_Block_Get(TextBlock* out, const BlockBuffer* buffer);
int Text_Block_Copy(TextBlock* out, const BlockBuffer* buffer);
int Text_Block_Put(BlockBuffer* buffer, const TextBlock* block);
int Text_Block_Put_2(BlockBuffer* buffer, const TextBlock* block);
void Free_Element_Block(PrintListElement* element);

// Module state.
int Print_List_Handle();
PrintListHeader& Print_List_Header_Record();
bool Print_List_Changed();
void Set_Print_List_Changed(bool changed);
// The name under which an unreadable selection file is kept before a new one is made.
extern const char Print_List_Kept_File[];  // "PRLT.BAD"
