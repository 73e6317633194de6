// Free-format token scanner of the calculation input, and the table frame of the system print
// list (rows collected on the scratch unit, then copied behind their table head).
// State: the scanner's current record, its columns and the special mode after "#".
// Called by the readers of the system description (neti00 ... neti08).
#pragma once

#include <cstdint>
#include <string>

extern "C" {

// Token kinds: 0 none, 1 integer, 2 real, 3 special character (special mode), 4 quoted text,
// 5 name, 6 name after "@", 10 "#".
// NAME receives the text of kinds 4 to 6 (upper case for names), at most name_len characters.
void P1449(char* name, int32_t* lname, float* rval, int32_t* ival, int32_t* ityp, int name_len);
// Drops the rest of the current record (the next token comes from a new record) and ends the
// special mode.
void SKIP_INPUT_RECORD(void);
void PUT_CHAR_CODE(char* buf, const int32_t* pos, const int32_t* code, int buf_len);
void GET_CHAR_CODE(const char* buf, const int32_t* pos, int32_t* code, int buf_len);
}

// C++ view of one token.
struct Uv_Token {
    int kind = 0;
    float rval = 0;
    int32_t ival = 0;
    std::string name;
};
Uv_Token Uv_Next_Token();
// The next token where the input must hold a number: a real (an integer token too) or an
// integer. A name, a text, or a number beyond the integer range where an integer is asked,
// is the input error 1449 with sub-code 4 (fatal), never a value.
float Uv_Next_Real();
int32_t Uv_Next_Int();

// Scanner state for tests and for the block search: the record buffer and the special mode.
const std::string& P1449_Buffer();
bool P1449_Special_Mode();
// Forgets the current record and ends the special mode (before every block search on the
// calculation input, so that a "#" of one block cannot change how the next one is read).
void P1449_Reset();

// Copies the counted scratch rows behind a table head that the caller has just written, each
// row without its trailing blanks, then empties the scratch unit. With end_table the table is
// closed with "#END_OF_TEXT", which the list format asks of every table with a body.
void Uv_Copy_Scratch_Rows(bool end_table);
// The scratch rows themselves, for head routines that copy them in pieces.
bool Uv_Scratch_Rewind();
bool Uv_Scratch_Read(std::string& row);
void Uv_Scratch_Done();
// Opens the scratch unit of the table rows empty; every run, a fresh mesh or the saved net,
// writes its load tables through it.
void Uv_Scratch_Open();
