#include "kwint/loads/kwstartopt.h"

#include "vemoextr/members/profil.h"
#include "vemoextr/members/qimport.h"

void Set_Startup_Options(void) {
    // The profile-manager route and the cross-section program, each of which also switches the
    // thin-walled section values on.
    Enable_Profile_Manager();
    Enable_QImport_Modeller();
}
