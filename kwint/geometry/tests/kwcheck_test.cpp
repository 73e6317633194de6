// The balance section of the data-state check: the spatial extent of the points.

#include <string>
#include <vector>
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

class Extent : public GeoTest {};

} // namespace

// Maximum, minimum and difference per axis of three points, by hand: X 4 / -2 / 6,
// Y 2.5 / 0 / 2.5, Z 0.125 / -1 / 1.125.
TEST_F(Extent, TheRowsGiveMaximumMinimumAndDifference) {
    Create_Point(-2, 0, 0.125);
    Create_Point(4, 2.5, -1);
    Create_Point(1, 1, 0);
    const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(n, 0);
    int y = 200;
    Print_Spatial_Extent(n, &y);
    std::vector<std::string> t;
    for (const ViewAreaItem* it = View_Area_Used(n)->first; it; it = it->next)
        if (it->kind == 1) t.push_back(it->text);
    const std::vector<std::string> expected = {
        "R\x8e" "UMLICHE AUSDEHNUNG", "Richtung", "Maximum", "Minimum", "Differenz",
        "X", "       4.000 m", "      -2.000 m", "       6.000 m",
        "Y", "       2.500 m", "       0.000 m", "       2.500 m",
        "Z", "       0.125 m", "      -1.000 m", "       1.125 m"};
    EXPECT_EQ(t, expected);
    EXPECT_EQ(y, 200 + 20 + 15 + 5 + 3 * 15);
    Close_View_Area(n);
}
