/*
 * Passes both profile lookups on to the profile library without additions.
 */
#include "kwint/memberdata/kwprofile.h"

Profile_Record* Find_Profile(const char* name) {
    return Find_Manager_Profile(name);
}

Profile_Record* Read_Profile_From_Table(const char* name) {
    return Read_Manager_Profile(name);
}
