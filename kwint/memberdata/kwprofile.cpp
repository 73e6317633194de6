#include "kwint/memberdata/kwprofile.h"

// No profiles are held yet: no name is found.

Profile_Record* Find_Profile(const char*) {
    return nullptr;
}
