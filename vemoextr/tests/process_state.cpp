// Every test of this binary starts from the process state of a new run, whatever ran before
// it in the same process: the modules that keep state between calls are reset before each test.
#include "dwqb.h"
#include "dwqbres.h"
#include "einwedit.h"
#include "nwlayer.h"
#include "profil.h"
#include "profmodel.h"
#include "qimport.h"
#include "vemoextr.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

namespace {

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
        Layer_Counter_State() = Layer_Counters{};
        Layer_Append_Mode() = 0;
        Engine_State().layer_append = 0;
        Set_Value_File_Flags(6);
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Run_State);
    return true;
}();

} // namespace
