// String duplicates and the TXB text block: a multi-line free text stored in a line-oriented
// text file as a "TXB<length>" line followed by quoted chunks of up to 100 bytes, line feeds
// written as the byte 0x01. No state. Called by the parameter records and the comment sheet.
#pragma once

#include <cstdio>

char* Dup_String_N(const char* text, int n);
int Write_Text_Block(FILE* file, const char* text);
char* Read_Text_Block(FILE* file);
int String_Size(const char* text);
void* Free_If_Set(void* pointer);

namespace qrn {
// Read_Text_Block that also tells whether the block was whole: false when the chunks ran out
// before the announced length, or when the block's first line was not a TXB line.
char* Read_Text_Block_Checked(FILE* file, bool* complete);
} // namespace qrn
