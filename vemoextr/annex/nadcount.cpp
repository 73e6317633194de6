// Numbers of active verifications per Eurocode part, summed over the verification type codes
// of each part from the verification editor's list; the reports of the active set are written
// by them.
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwmain.h"

#include <initializer_list>

namespace {

int Count_Of_Types(std::initializer_list<int> codes) {
    int c = 0;
    for (int code : codes) c += Count_Active_Nachweise_Of_Type(code);
    return c;
}

} // namespace

int Count_EC2_Nachweise(void) {
    return Count_Of_Types({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}
int Count_EC3_Nachweise(void) { return Count_Of_Types({211, 212, 213, 214}); }
int Count_EC5_Nachweise(void) { return Count_Of_Types({221, 222, 224, 225}); }
int Count_EC6_Nachweise(void) { return 0; }
int Count_EC9_Nachweise(void) { return Count_Of_Types({261, 262}); }
int Count_High_Type_Nachweise(void) { return Count_Of_Types({988, 989, 998, 999}); }

NadVerificationUses Count_NAD_Verification_Uses(void) {
    return {Count_EC2_Nachweise(), Count_EC3_Nachweise(), Count_EC5_Nachweise(), Count_EC6_Nachweise(),
            Count_EC9_Nachweise()};
}
