// Outputs of the running check type that the steel and timber checks print into: the
// check-text target for point texts, the optional detail target, the two indent prefixes and
// the two targets passed on when a member's section is built. Process-wide; set by the check
// types (and tests), read by the checks.
#pragma once

#include <cstdio>

extern "C" {
void Set_Check_Text_Output(FILE* f);
FILE* Check_Text_Output(void);
// None while closed: the member computations then print nothing.
void Set_Detail_Output(FILE* f);
FILE* Detail_Output(void);
// Two blanks for the check texts and the member list, three for the detail output and the
// detail list; none restores a default.
void Set_Check_Indent_Prefixes(const char* check, const char* detail);
const char* Check_Indent(void);
const char* Detail_Indent(void);
void Set_Section_Build_Targets(FILE* first, FILE* second);
FILE* Section_Build_Target(int which);
}
