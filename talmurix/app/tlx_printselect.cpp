// The objects of the print entry in hand.
#include "talmurix/app/tlx_printselect.h"

namespace {
PrintObjectTest Current_Test = nullptr;
void* Current_Data = nullptr;
PrintObjectTest Live_Test = nullptr;
void* Live_Data = nullptr;
}  // namespace

void Set_Live_Selection(PrintObjectTest test, void* data) {
    Live_Test = test;
    Live_Data = test ? data : nullptr;
}

void Set_Print_Selection(PrintObjectTest test, void* data) {
    Current_Test = test;
    Current_Data = test ? data : nullptr;
}

bool Print_Selection_Current() { return Current_Test != nullptr; }

bool Is_Print_Object_Selected(const Geometric* object) {
    if (!object) return false;
    if (Current_Test) return Current_Test(object, Current_Data);
    return !Live_Test || Live_Test(object, Live_Data);
}

PrintSelectionScope::PrintSelectionScope(PrintObjectTest test, void* data)
    : savedTest(Current_Test), savedData(Current_Data) {
    Set_Print_Selection(test, data);
}

PrintSelectionScope::~PrintSelectionScope() { Set_Print_Selection(savedTest, savedData); }
