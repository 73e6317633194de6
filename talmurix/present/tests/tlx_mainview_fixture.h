// The main graphic view as the first layer change makes it (system display 0x60840423 with
// the light and grey palette, a print layout 0x20000, view flags 0x20088, the shell model's
// scene factory and pass order), over a component world; for the tests that paint and print
// whole views of the examples.
#pragma once

#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"

struct Main_View {
    SystemColours colours{{70, 71, 72, 73, 74, 74, 74, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 79}};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, Greys, 3};
    const int32_t entries[1] = {1};
    SystemProps system;
    PrintLayout layout{0x20000};
    ViewProps view;

    // The projection kind (1 isometric, 0 from above) and view flags added to 0x20088.
    Main_View(int32_t projection = 1, uint32_t flags = 0)
        : system("System", "Systembeschreibung", &colours, &light, &grey, 1, 0x60840423,
                 projection, 0, 3, 1, entries, 0x800000),
          view(&system, &layout, 0x20088 | flags, 0) {
        system.azimuth = 320;
    }
    void show(GeoGroup* world) {
        view.setWorld(world);
        view.bindSceneSource(world, Build_Group_Picture, 0);
        view.setPassIterator(Next_Paint_Pass_Shell);
    }
};
