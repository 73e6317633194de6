// Outputs of the running check type.
#include "vemoextr/designframe/chkout.h"

#include <string>

namespace {

// Holds the process-wide streams and prefixes that the checks print with. The setters only store a
// stream, without opening or closing it.
FILE* checkText = nullptr;
FILE* detail = nullptr;
std::string checkIndent = "  ";
std::string detailIndent = "   ";
FILE* buildTargets[2] = {nullptr, nullptr};

} // namespace

extern "C" {

void Set_Check_Text_Output(FILE* f) { checkText = f; }
FILE* Check_Text_Output(void) { return checkText; }
void Set_Detail_Output(FILE* f) { detail = f; }
FILE* Detail_Output(void) { return detail; }

// Both prefixes are copied, so the caller's buffers may go afterwards. A pointer from Check_Indent
// or Detail_Indent should not be kept across this call.
void Set_Check_Indent_Prefixes(const char* check, const char* detailPrefix) {
    checkIndent = check ? check : "  ";
    detailIndent = detailPrefix ? detailPrefix : "   ";
}
const char* Check_Indent(void) { return checkIndent.c_str(); }
const char* Detail_Indent(void) { return detailIndent.c_str(); }

void Set_Section_Build_Targets(FILE* first, FILE* second) {
    buildTargets[0] = first;
    buildTargets[1] = second;
}
FILE* Section_Build_Target(int which) {
    return which == 0 || which == 1 ? buildTargets[which] : nullptr;
}

} // extern "C"
