// Start-up and main program of the input module.
#include "kwint/app/kwmain.h"

#include <cstring>

namespace {

char component_identifier[5] = "";

} // namespace

void Set_Component_Identifier(const char* argument) {
    size_t n = argument ? strnlen(argument, 4) : 0;
    std::memcpy(component_identifier, argument ? argument : "", n);
    component_identifier[n] = 0;
}

const char* Component_Identifier(void) {
    return component_identifier;
}
