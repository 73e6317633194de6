// Test pieces of the view tests: a group that deletes its members, and the system display of a
// view (grey palette of five colours with three shades, one light).
#pragma once

#include "talmurix/present/tlx_contour.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_sysprops.h"

struct Owning_Group : GeoGroup {
    ~Owning_Group() override { deleteMembers(); }
};

inline const int16_t View_Greys[5] = {1, 2, 3, 4, 5};
// A named direction: a temporary one misleads the compiler's dangling-pointer check where
// several views are built in one place.
inline const Vec3 View_Light_Direction{0.5f, 0.8f, -1};

struct View_System {
    SystemColours colours{};
    LightSource light{View_Light_Direction, 0.4f, 0.6f};
    PaletteProps grey{5, View_Greys, 3};
    SystemProps system{"System", "Systembeschreibung", &colours, &light, &grey, 1,
                       0x60840423, 1, 0, 3, 0, nullptr, 0x800000};
};
