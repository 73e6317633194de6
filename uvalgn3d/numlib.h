// Small routines of the numeric library shared with the FE calculation: the index check against
// the end of the work array, integer digit fields, byte copy/compare/fill with lengths by
// reference, text placing and the page header of a printed list.
// State: the page-header buffer.
// Called by the list searches, labels, captions and file names of the generator.
#pragma once

#include <cstdint>

extern "C" {
// End index I + N (kinds 3 and 4) or I + N + 1 (items of two words), checked against the work
// array: 9995 for I < 1, 9996 beyond the end.
int32_t J0050(const int32_t* i, const int32_t* n, const int32_t* kind);
// VALUE as |WIDTH| (at most 5) digits into FIELD; "*" where a digit does not fit; a negative
// WIDTH blanks the leading zeros except the last position.
void INT_TO_DIGITS(const int32_t* value, char* field, const int32_t* width, int field_len);
void F_MEMMOVE(void* to, const void* from, const int16_t* len);
void BYTE_COPY16(void* to, const void* from, const int16_t* len);
void BYTE_COPY32(void* to, const void* from, const int32_t* len);
int32_t BYTE_COMPARE16(const void* a, const void* b, const int16_t* len);
void BYTE_FILL16(void* to, const int16_t* value, const int16_t* len);
void PUT_TEXT(const char* text, char* line, const int32_t* column, const int32_t* len, int text_len,
              int line_len);
// Page header of a print list on the unit; LINES = 9.
void PROGDR(const int32_t* unit, const int32_t* units_code, const int32_t* sheet,
            const int32_t* page, int32_t* lines);
}
