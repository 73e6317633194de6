// String tools of the library code: bounded and padded copies, cutting trailing blanks, the
// German text of a list of numbers ("1 bis 3, 5 und 7"), German number words, and the version
// texts of the installation. Texts answered live in one static buffer per function, overwritten
// by its next call. State: those buffers and the installation-test cache.
#pragma once

char* Copy_String_N(char* destination, const char* source, int size);
char* Pad_String_N(char* destination, const char* source, int length);
int Trim_Trailing_Blanks(char* text);
const char* Number_List_Text(int n, const int* numbers);
const char* Number_Word(int n);
const char* Number_Word_Small(int n, int final_s);
const char* Tens_Word(int n);
const char* Number_Words_100(int n, int final_s);
const char* Number_Words_1000(int n, int final_s);
const char* Number_Words_Thousands(unsigned n);
const char* Number_Words_Millions(unsigned n);
const char* Number_Words_Milliards(unsigned n);
const char* Number_Text(unsigned n);
void Parse_Version_Text(const char* text, int* first, int* second, char* suffix);
int Compare_Version_Texts(const char* a, const char* b);
int IsSiblingInstalled(void);
