// The view settings block stream: blocks of a 12-byte header ("TLX\0", id, length) and their
// data carrying the records of the view and of every display property (system display,
// contours, deformation, vectors, numbers, line diagrams, projection, view range, page format,
// tables), the application's own block through the settings hook, the end marker; the same
// stream as hexadecimal text; the view settings file TLX.INI, the temporary file ITLX.TMP, the
// default files of the program folder and the key-file records of named view settings.
// A block of an unknown id or longer than the buffer is skipped by its length; a stream that
// breaks off or has a foreign tag applies none of its blocks; a settings file that cannot be
// read is reported and kept aside under a ".BAD" name; a settings file is written to a new
// file first and renamed over the old one once complete.
// State: the settings buffer and the settings hook (process-wide, main thread). Called by the
// frame's settings commands, its start-up and the print selection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct ViewProps;

using Ini_Write_Fct = size_t (*)(const void* buffer, size_t size, size_t count, void* stream);
using Ini_Read_Fct = size_t (*)(void* buffer, size_t size, size_t count, void* stream);

// fwrite / fread on a FILE* given as the stream.
size_t File_Write_Callback(const void* buffer, size_t size, size_t count, void* stream);
size_t Settings_Write_Bytes(const void* buffer, size_t size, size_t count, void* stream);
size_t Settings_Read_Bytes(void* buffer, size_t size, size_t count, void* stream);

// True when the header and the data were written completely; true at once for id 0.
bool Write_Ini_Header(Ini_Write_Fct write, void* stream, const void* data, uint32_t length,
                      int32_t id);
bool Write_Ini_End(Ini_Write_Fct write, void* stream);

enum {
    Settings_System = 0x1,
    Settings_Contour = 0x2,
    Settings_Deformation = 0x4,
    Settings_Vectors = 0x8,
    Settings_Numbers = 0x10,
    Settings_Frame = 0x40,
    Settings_Projection = 0x100,
    Settings_Range = 0x200,
    Settings_Hook_Block = 0x400,
    Settings_Page_Format = 0x800,
    Settings_Table = 0x1000,
    Settings_Table_List = 0x2000,
    Settings_System2 = 0x4000,
    Settings_End_Marker = 0x800000,
    // Settings files and key-file records never carry the page format (nor bit 0x80).
    Settings_File_Mask = 0xFFFFF77F,
    Settings_Key_Record_Type = 1000,
};

// The application's own block 1024: its length, filling it, applying it read back.
struct SettingsHook {
    int (*size)(void* userData);
    bool (*get)(ViewProps* view, unsigned char* buffer, void* userData);
    bool (*set)(ViewProps* view, const unsigned char* buffer, void* userData);
    void* userData;
};
// Installs the hook (none: the default hook of an empty block) and copies the previous one
// into old when given.
void Swap_Settings_Hook(SettingsHook* old, const SettingsHook* hook);

// The largest data length of the selected block kinds; the buffer grown to it (none when
// growing fails; the old buffer stays).
int Settings_Buffer_Size(uint32_t selector);
unsigned char* Settings_Buffer_Alloc(uint32_t selector);

// The settings files: kind 2 the temporary file, kind 4 the default file of the program folder
// (only with withDefault: the one of the application number, else TLX.INI there), any other
// kind the view settings file; none when the path does not fit into 261 characters. The path
// lives in one shared buffer.
const char* View_Ini_Path(int kind, bool withDefault);

// Reads the first existing file of the kinds (1 view settings file, 2 temporary file, 4 default
// file, in this order); true on success and for selector 0.
bool Read_View_Ini_File(ViewProps* view, int kinds, uint32_t selector);
// The settings of a named key-file record (type 1000), else those of the default file.
bool Read_View_Key_Record(ViewProps* view, int keyFile, const char* name, uint32_t selector);
// Stores the settings as a named key-file record, replacing an old one.
bool Store_View_Key_Record(ViewProps* view, int keyFile, const char* name, uint32_t selector);
