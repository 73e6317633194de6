// View descriptions: the text of coded records in which the viewer keeps what the user looks
// at (frame position, current result layer named by its path, the floating windows' slots,
// window kind, current group named by its path, menu states, view angles and the settings of
// the table and line-graphic windows), the settings file TLXS.INI of the component folder that
// holds one, and the binary object paths that the print selection stores.
// State: none of its own; it reads and sets the frame record, the slots and the current view.
// Called at start (frame position, settings), by the settings commands and the print views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class Geometric;
class GeoGroup;
class FEViewLayer;
class FEViewLayerList;

enum : int32_t {
    Desc_Layer_Step = 0x100001,
    Desc_Menu_Begin = 0x100002,
    Desc_Menu_End = 0x100003,
    Desc_Slots_Begin = 0x100004,
    Desc_Slots_End = 0x100005,
    Desc_Geometry_Begin = 0x100006,
    Desc_Geometry_End = 0x100007,
    Desc_Window_Kind = 0x100008,
    Desc_Group_Step_Named = 0x100009,
    Desc_Frame_Position = 0x10000a,
    Desc_End = 0x10000b,
    Desc_Line_Window_Begin = 0x10000e,
    Desc_Line_Window_End = 0x10000f,
    Desc_Table_Window_Begin = 0x100010,
    Desc_Table_Window_End = 0x100011,
    Desc_System_World = 0x100012,
    Desc_Group_Step = 0x100013,
};

// The settings of the table and line-graphic windows inside a description; without a reader
// or writer their blocks are written empty and skipped when read.
using Window_Settings_Fct = int (*)(std::FILE* file);
extern Window_Settings_Fct Table_Window_Settings_Writer, Table_Window_Settings_Reader;
extern Window_Settings_Fct Line_Window_Settings_Writer, Line_Window_Settings_Reader;

// The frame position record of TLXS.INI handed to the runtime; nothing without the file.
void Read_Frame_Position();
// Reads TLXS.INI into the frame; nothing without the file.
void Read_Settings_File(FEViewLayerList* list);
// Writes the description of the layer into a temporary file of the component folder and puts
// it in place of TLXS.INI only when it is complete; a failed write leaves the old file.
bool Write_Settings_File(FEViewLayer* layer);

// True when the file shows no error afterwards; false without a file.
bool Read_View_Description(std::FILE* file, FEViewLayerList* list);
// True when every record was written; false at the first failed write.
bool Write_View_Description(std::FILE* file, FEViewLayer* layer);
// The view angles, the second triple and the display mode pair of the current view.
int Read_View_Geometry(std::FILE* file);
bool Write_View_Geometry(std::FILE* file);

// Binary object paths through a callback of the shape of fwrite / fread (4-byte items, one at
// a time, answering 1 on success): a 32-bit count, then per step from the top down the number
// and the class number.
using Path_Io = size_t (*)(void* buffer, size_t size, size_t count, void* handle);
enum { Layer_Path_Max = 10, Group_Path_Max = 50 };
int Write_Layer_Path(Path_Io write, void* handle, FEViewLayer* layer);
int Write_Object_Path(Path_Io write, void* handle, Geometric* group);

struct Object_Path_Result {
    int32_t status = 0;  // 1 found, 0 a step not found, 2 the callback failed
    Geometric* object = nullptr;
    Geometric* group = nullptr;  // the last group searched
    int32_t number = 0, classNumber = 0;  // of the last step read
};
// From the system world down; a count of 0 gives the system world. 1 when found.
int Read_Object_Path(Path_Io read, void* handle, Object_Path_Result* result);
// A layer path below the layer list; the result's object is the layer (status 1) or none.
int Read_Object_Path_In_Group(Path_Io read, void* handle, GeoGroup* list,
                              Object_Path_Result* result);

// The member tests of the path steps.
bool Class_Number_Is(Geometric* member, void* classNumber);
bool Class_Name_Is(Geometric* member, void* name);
struct Path_Step_Key {
    int32_t number;
    int32_t classNumber;
    const char* className;
};
bool Number_And_Class_Match(Geometric* member, void* key);
bool Number_And_Class_Name_Match(Geometric* member, void* key);
