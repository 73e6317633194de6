// Internal numbers on the section-model header and on the parameter header.
#include "darize_header.h"

namespace {
// Tests and converts internal numbers for both header kinds. Each public overload picks the words
// of its record and passes them to a helper here, and a null record answers 0 to the test and -1
// to the index calls.
int is_internal(int number) {
    return number > DARIZE_INTERNAL_BASE ? 1 : 0;
}
int number_index(int number) {
    return number > DARIZE_INTERNAL_BASE ? number - DARIZE_INTERNAL_BASE : -1;
}
// The number decides, the index is converted: number 50003 with index 50007 gives 7, while an
// ordinary number gives -1 whatever the index holds.
int index_of(int number, int index) {
    return number > DARIZE_INTERNAL_BASE ? index - DARIZE_INTERNAL_BASE : -1;
}
} // namespace

int Is_Internal_Number(const Darize_Object_Header* record) {
    return record ? is_internal(record->number) : 0;
}
int Internal_Number_Index(const Darize_Object_Header* record) {
    return record ? number_index(record->number) : -1;
}
int Internal_Index(const Darize_Object_Header* record) {
    return record ? index_of(record->number, record->index) : -1;
}

int Is_Internal_Number(const QRNParamHeader* record) {
    return record ? is_internal(record->id) : 0;
}
int Internal_Number_Index(const QRNParamHeader* record) {
    return record ? number_index(record->id) : -1;
}
int Internal_Index(const QRNParamHeader* record) {
    return record ? index_of(record->id, record->flags) : -1;
}

int Make_Internal_Number(int n) {
    return n + DARIZE_INTERNAL_BASE;
}
int Make_Internal_Index(int n) {
    return n + DARIZE_INTERNAL_BASE;
}
