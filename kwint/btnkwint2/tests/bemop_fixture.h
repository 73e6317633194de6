// The shared set-up of the working-copy tests of the surface and the member sheet: a model
// environment of the application, both page sets and option levels, the creep and exposure
// switches, and everything given back afterwards.
#pragma once

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemops.h"
#include "kwint/geometry/tests/geo_fixture.h"

class BemeOpsSheetTest : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Set_Position_BemeOps_Pages(23);
        Set_Beam_BemeOps_Pages(23);
        Use(104, 2);
    }
    void TearDown() override {
        Set_Extended_Checks(0);
        Set_Position_BemeOps_Pages(23);
        Set_Beam_BemeOps_Pages(23);
        Reset_Stab_BemeOps_Run();
        Set_Position_BemeOps_Level(0);
        Set_Beam_BemeOps_Level(0);
        GeoTest::TearDown();
    }
    // The application number and the option level of both sheets.
    void Use(int application, int level) {
        Application(application);
        Reset_Stab_BemeOps_Run();
        Set_Position_BemeOps_Level(level);
        Set_Beam_BemeOps_Level(level);
        Set_Creep_Options(1);
        Set_Exposure_Options(1);
    }
};
