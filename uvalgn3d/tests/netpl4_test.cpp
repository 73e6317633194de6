// The vertical position command of the print list.
#include <gtest/gtest.h>

#include <string>

#include "helpers.h"
#include "netout.h"
#include "units/units.h"

namespace {

// "('#SETYPOS'/I8,1X,F8.3)": the keyword line, then 4353 in eight columns, a blank and the
// height in eight columns with three decimals.
TEST(PrintListSpace, SetYPositionLine) {
    Temp_Folder t;
    units::Open_Spec s;
    s.file = "SPACE.OLI";
    s.status = units::Status::Replace;
    ASSERT_EQ(units::Open(41, s), units::Ok);
    OLISPACE(41, 12.5f);
    OLISPACE(41, -0.25f);
    units::Close(41);
    EXPECT_EQ(Read_File(t.File("SPACE.OLI")), "#SETYPOS\n    4353   12.500\n#SETYPOS\n    4353   -0.250\n");
}

} // namespace
