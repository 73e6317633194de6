#include "kwint/memberdata/kwoutline.h"

// No profiles are held yet, so there is no outline to build.

Outline_Data* Create_Thin_Walled_Section(const Profile_Record*) {
    return nullptr;
}
void Free_Outline_Data(Outline_Data*) {}
