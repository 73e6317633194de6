// Output-list text writer: printf-style texts into the paragraph blocks of an output list, with one
// process-wide writer context (the paragraph state the next text goes into, the state last
// written, pending tab stops, a generation counter), so that texts in an unchanged style flow into
// one paragraph and any change closes it and opens the next. Also picture blocks and records,
// picture information, comparison signs, short texts and the markup stripper.
// State: the writer context (main thread only). Callers: every list writer of the suite. The
// stream is the caller's; nothing here opens or closes it.
#pragma once

#include <cstdint>
#include <cstdio>

extern "C" {

// Callbacks of a paragraph header: write their lines into the stream; nonzero on success.
typedef int (*OliHeaderFunc)(FILE* stream, void* user);

struct OliParaState {
    uint32_t flags; // caller bits 0x8, 0x80, 0x100 and 0x2000; the rest follows from the values
    OliHeaderFunc header1;
    OliHeaderFunc header2;
    int32_t style; // default 4
    double space;  // space before, cm
    double extra;  // written with flag 0x800
    int32_t space_kind;
    int32_t extra_kind;
    double left_indent; // cm
    double right_indent;
    int32_t left_kind;
    int32_t right_kind;
    double factor; // default 1
    int32_t int1;
    int32_t int2;
    OliHeaderFunc tabs; // writes the tab-stop lines
    void* user;         // passed to the three callbacks
};

struct OliParaTrailer {
    uint32_t flags;
    double space; // space after, cm
    int32_t space_kind;
};

struct OliPictureBlock {
    uint32_t flags;       // 0x10000 adds the second rectangle
    OliHeaderFunc title1; // each writes a count-and-text group; absent: "0 0 0"
    OliHeaderFunc title2;
    int32_t kind;                      // default 1
    double x_min, x_max, y_min, y_max; // default 0 10 0 5
    double extra;                      // kind 3; default 50
    double rect2[4];
    void* user;
};

struct OliPictureOptions {
    int32_t flags;
    int32_t integer;         // default 300
    double scale_x, scale_y; // default 1, 1
    double width, height;    // default 10, 10
};

struct OliPictureInfo {
    char name[20]; // default "???"
    int32_t width, height;
    int32_t third; // default 300
    double real1, real2;
};

// Writer context.
OliParaState* Oli_Writer_Begin(void);
int Oli_Writer_End(FILE* stream);
int Write_Oli_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Setters and getters of the current state.
void Oli_Para_Set_Style(int style);
void Oli_Para_Add_Space(double cm);
void Oli_Para_Set_Extra(double value);
void Oli_Para_Set_Factor(double value);
void Oli_Para_Set_Left_Indent(double cm);
void Oli_Para_Set_Right_Indent(double cm);
void Oli_Para_Set_Flags(uint32_t bits);
int Oli_Para_Get_Style(void);
double Oli_Para_Get_Extra(void);
double Oli_Para_Get_Factor(void);
double Oli_Para_Get_Left_Indent(void);
double Oli_Para_Get_Right_Indent(void);
void Oli_Writer_Set_Flag(void);

// Pending tab stops.
void Oli_Para_Set_Tabs(int kind, const int* kinds, const double* positions, int count);
void Oli_Para_Set_Equal_Tabs(int kind, double distance);
void Oli_Para_Clear_Tabs(void);

// Low-level writers: 0 or -1 unless noted.
int Write_Para_Header(FILE* stream, const OliParaState* state, int with_keyword);
int Write_Para_Trailer(FILE* stream, const OliParaTrailer* trailer, int final_trailer);
int Write_Para_Trailer_Then_Header(FILE* stream, const OliParaTrailer* trailer,
                                   const OliParaState* state);
int Write_Para_Final_Trailer(FILE* stream, const OliParaTrailer* trailer);
int Write_Tab_List(FILE* stream, int kind, const int* kinds, const double* positions,
                   int count);                                 // 1 or 0
int Write_Equal_Tabs(FILE* stream, int kind, double distance); // 1 or 0
int Write_End_Line(FILE* stream);
int Write_End_Of_Text(FILE* stream);
int Write_Picture_End(FILE* stream);
int Write_Picture_Block_Header(FILE* stream, const OliPictureBlock* block);
int Write_Picture_Record(FILE* stream, double x, double y, const char* path,
                         const OliPictureOptions* options);

// Picture information (1 or 0).
int Write_Picture_Info(FILE* stream, const OliPictureInfo* info);
int Read_Picture_Info(FILE* file, OliPictureInfo* info);
int Get_Picture_Info(const char* path, OliPictureInfo* info);

// Relation of a to b as a one-character text; equal values give less-or-equal (0xF3) from the
// first and greater-or-equal (0xF2) from the second.
const char* Compare_Symbol(float a, float b);
const char* Compare_Symbol_Reverse(float a, float b);

// Formats into a static buffer that the next call overwrites (empty when formatting fails).
const char* Format_Short_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// In place: removes markup codes (strip) and maps code page 850 to code page 1252 (to_ansi).
void Strip_Oli_Markup(char* text, int strip, int to_ansi);

// Takes every waiting key; when one of them is `key`, asks the question (default no). Answers -1
// when the key was not among them, else 1 for yes or 0 for no (the last question asked).
int Ask_On_Key(const char* question, int key);

// List shows: a "#SHOWTABLE" block in a file, a plain text file or a text in memory shown in
// the table viewer (a window, headless a PDF); a temporary copy is removed after showing.
// Failures are told through PrintMessage.
void Show_Oli_Table_File(const char* path, const char* title);
void Show_Oli_File(const char* path, const char* title);
void Show_Oli_Text(const char* text, const char* title);
}
