// Internal numbers on the parameter header, by the rule of the section model's numbering.
#include "vemoextr/sections/darize_header.h"

int Is_Internal_Number(const QRNParamHeader* record) {
    return record && record->id > Make_Internal_Number(0);
}
int32_t Internal_Number_Index(const QRNParamHeader* record) {
    return Is_Internal_Number(record) ? record->id - Make_Internal_Number(0) : -1;
}
int32_t Internal_Index(const QRNParamHeader* record) {
    return Is_Internal_Number(record) ? record->flags - Make_Internal_Index(0) : -1;
}
