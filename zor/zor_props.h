// The property blocks of the print selection: the contour levels of a contour graphic
// (property class 30) and the print formats of tables (classes 1 and 2), each a record with a
// shared default, written into the selection files as a short text ("0" for the default).
// State: the shared default records (built once per process).
// Called by the selection files through the property handlers of the print selection.
#pragma once

#include <cstdint>
#include <cstdio>

struct SelPropertyHandler;

struct ContourPropsRecord {
    float first = 0.0f, second = 1.0f;
    float levels[20] = {};
    uint32_t flags = 4;
    uint32_t word = 0;
};
static_assert(sizeof(ContourPropsRecord) == 24 * 4);

struct PrintFormatRecord {
    float area[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    uint32_t mark = 0;  // low byte
    float reals[4] = {};
    uint32_t flags = 0, second = 0, third = 0;
    float pair[2] = {};
};
static_assert(sizeof(PrintFormatRecord) == 14 * 4);

// Contour properties.
void* ContourPropsDefault();
void* FreeContourProps(void* record);
void* ReadContourProps(FILE* stream, void* target);
int WriteContourProps(FILE* stream, const void* record);
void* CopyContourProps(void* target, const void* source);
void ResetContourProps(void* target);
void* CheckContourProps(void* record, void* userData);

// Print formats; each class has its own default (1 and 2; other numbers: class 1).
void* PrintFormatDefault(int formatClass);
void* FreePrintFormat(int formatClass, void* record);
void* ReadPrintFormat(int formatClass, FILE* stream, void* target);
int WritePrintFormat(int formatClass, FILE* stream, const void* record);
void* CopyPrintFormat(int formatClass, void* target, const void* source);
void ResetPrintFormat(int formatClass, void* target);
void* CheckPrintFormat(void* record, void* userData);

// The edit operation of the handlers: the program's sheet for the class's record (30 contour
// levels, 1 and 2 print formats), answering the edited record (the record itself, or a new one
// in place of the shared default) or none when cancelled. None set (zor): every edit answers
// none.
using Property_Editor = void* (*)(int propertyClass, void* record);
void Set_Property_Editor(Property_Editor editor);

// The handler tables of the print selection.
const SelPropertyHandler* Contour_Property_Handler();
const SelPropertyHandler* Print_Format_Handler(int formatClass);
