// Every test of this binary starts from the process state of a new run, whatever ran before
// it in the same process: the modules that keep state between calls are reset before each test.
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwsheet.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/results/nwlayer.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/qimport.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

namespace {

// The factor services the program starts with, before a test installs its own.
const NchwFactorServices startup_services = Nchw_Factor_Services();

class Fresh_Run_State : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // The current object is read from the environment again at its first use.
        plat::Reset_Current_Object();
        Reset_Profile_State();
        Invalidate_Profile_Model();
        Reset_QImport_State();
        Einw_Reset_Settings();
        DWQB_Begin();
        DWQB_Free_Result_Buffer();
        DWQB_Get_State()->outlineFlag = 0;
        DWQB_Get_State()->calcFlags = 0;
        Layer_Counter_State() = Layer_Counters{};
        Layer_Append_Mode() = 0;
        Engine_State().layer_append = 0;
        Set_Value_File_Flags(6);
        Set_Control_Block_Recording(0);
        // Message files an earlier test left open: the next message starts new ones in the
        // test's own work folder.
        Close_Verification_Error_Files();
        // The verification editor: its settings and switches (a file read sets them), the
        // settings sheet's place and sections, the factor tables and services.
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Switches() = NchwSwitches{};
        Nchw_Settings_Sheet_Reset();
        Nchw_Val_Defaults();
        Nchw_Set_Factor_Services(startup_services);
        Nchw_Set_Quiet(0);
        Nchw_Set_Accidental(0);
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Run_State);
    return true;
}();

} // namespace
