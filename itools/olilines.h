// Single lines and collected lists of the output lists: tab-stop texts, note and title lines,
// verification lines with a relation sign and the "!!" mark, tabulated rows, picture blocks,
// the lists of abbreviations and literature, and the eleven message slots with their plain and
// framed output. Above output-list version 334 the paragraph forms, else single-line tables.
// State: the lists, the slots and the tab-row state (process-wide, main thread only).
#pragma once

#include <cstdio>

void Oli_Tab_Text(FILE* stream, double position, const char* text);
void Oli_Tab_Textf(FILE* stream, double position, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Text_With_Mark(FILE* stream, const char* text, int without_mark);
void Oli_Note_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Note_Line_Always(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Title_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
char* Format_Comparison_Check(const char* name, double a, const char* op, double b, int decimals,
                              char* buffer);
int Oli_Check_Line(FILE* stream, const char* label, double a, const char* op, double b,
                   int decimals, const char* middle, const char* met_text, const char* failed_text);

void Oli_Tab_Row_Setup(int n, const double* positions);
void Oli_Tab_Row_Setup2(double x1, double x2);
void Oli_Tab_Row_Setup3(double x1, double x2, double x3);
void Oli_Tab_Cell(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Tab_Cells3(FILE* stream, const char* text1, const char* text2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Oli_Tab_Compare_Row(FILE* stream, const char* text1, const char* text2, const char* format_a,
                         double a, int sign, const char* format_b, double b);
double Oli_Tab_Check_Row(FILE* stream, const char* text1, const char* text2, const char* format_a,
                         double a, int sign, const char* format_b, double b, int met,
                         const char* note);
void Oli_Tab_Rows_End(FILE* stream);
void Oli_Set_Tab_Style(int n);
int Oli_Get_Tab_Style(void);
void Oli_Space_Lines(int n);

void Oli_Set_Picture_Folder(const char* text);
void Oli_Picture(FILE* stream, double width, double height, const char* name);
void Oli_Framed_Picture(FILE* stream, double width, double height, const char* file);

int Add_Abbreviation(const char* key, const char* text, ...);
int Add_Abbreviation_Num(const char* key_format, const char* text, int n);
int Add_Abbreviation_Ref(const char* key, const char* text_format, const char* reference);
int Add_Abbreviation_Num_Ref(const char* key_format, const char* text_format, int n,
                             const char* reference);
int Abbreviation_Count(void);
void Abbreviation_Mark(void);
void Abbreviation_Reset_To_Mark(void);
void Abbreviation_Drop(int n);
void Abbreviation_Clear(void);
const char* Abbreviation_Entry(int i);
void Oli_Abbreviation_List(FILE* stream);
// Keys and explanations as a two-column tab table.
void Oli_Abbreviation_Table(FILE* stream);
int Literature_Add(const char* text);
void Literature_Clear(void);
void Oli_Literature_List(FILE* stream);

void Message_Slot_Open(int slot);
void Message_Slot_Open2(int slot, double x1, double x2);
void Message_Slot_Open3(int slot, double x1, double x2, double x3);
void Add_Message(int slot, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Message_Slot_Active(int slot);
int Message_Slot_Size(int slot);
void Message_Slot_Drop(int slot, int n);
const char* Message_Text(int slot, int i);
void Write_Message_Slot(int slot, int type, FILE* stream);
// Height of the framed box in cm; the box, its frame and the entries are written.
double Oli_Message_Box(FILE* stream, int slot, double width);
double Oli_Message_Box_Note(FILE* stream, int slot, double width);
