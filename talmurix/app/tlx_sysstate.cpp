// The system view state block of the view settings.
#include "talmurix/app/tlx_sysstate.h"

#include <cmath>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/ui.h"

namespace {

constexpr uint32_t Flags1_Mask = 0x5DFFBC38;
constexpr uint32_t Flags2_Mask = 0x000B000F;
constexpr uint32_t View_Flags_Mask = 0x10;

int Hook_Size(void*) {
    return System_State_Size();
}
bool Hook_Get(ViewProps* view, unsigned char* block, void*) {
    return Capture_System_State(view, block) == 1;
}
bool Hook_Set(ViewProps* view, const unsigned char* block, void*) {
    return Apply_System_State(view, block) == 1;
}

const SettingsHook Hook = {Hook_Size, Hook_Get, Hook_Set, nullptr};

} // namespace

int System_State_Size() {
    return System_State_Bytes;
}

int Make_System_State(unsigned char* block, uint32_t flags1, uint32_t flags2, uint32_t viewFlags,
                      int32_t mode, const float reals[4], float ratio) {
    if (!block) return 0;
    for (int k = 0; k < 4; ++k)
        Rec_Put_F32(block + 4 * k, reals ? reals[k] : 0.0f);
    Rec_Put_F32(block + 16, ratio);
    Rec_Put_U32(block + 20, flags1 & Flags1_Mask);
    Rec_Put_U32(block + 24, flags2 & Flags2_Mask);
    Rec_Put_U32(block + 28, viewFlags & View_Flags_Mask);
    Rec_Put_I32(block + 32, mode);
    return 1;
}

int Extract_System_State(const unsigned char* block, uint32_t* flags1, uint32_t* flags2,
                         uint32_t* viewFlags, int32_t* mode, float reals[4], float* ratio) {
    if (!block) return 0;
    auto merge = [](uint32_t* word, uint32_t bits, uint32_t mask) {
        if (word) *word = (*word & ~mask) | (bits & mask);
    };
    merge(flags1, Rec_Get_U32(block + 20), Flags1_Mask);
    merge(flags2, Rec_Get_U32(block + 24), Flags2_Mask);
    merge(viewFlags, Rec_Get_U32(block + 28), View_Flags_Mask);
    if (mode) *mode = Rec_Get_I32(block + 32);
    if (reals)
        for (int k = 0; k < 4; ++k)
            reals[k] = Rec_Get_F32(block + 4 * k);
    if (ratio) *ratio = Rec_Get_F32(block + 16);
    return 1;
}

int Capture_System_State(ViewProps* view, unsigned char* block) {
    if (!view || !view->systemProps || !block) return 0;
    const SystemProps& s = *view->systemProps;
    const float reals[4] = {s.gridSpacingU, s.gridSpacingV, s.gridOriginU, s.gridOriginV};
    const float ratio = s.light ? s.light->ambient : 0.0f;
    return Make_System_State(block, s.displayFlags, s.displayFlags2, view->viewFlags,
                             view->gridMode, reals, ratio);
}

int Apply_System_State(ViewProps* view, const unsigned char* block) {
    if (!view || !view->systemProps || !block) return 0;
    SystemProps& s = *view->systemProps;
    int32_t mode = 0;
    float reals[4], ratio = 0;
    uint32_t viewFlags = view->viewFlags;
    Extract_System_State(block, nullptr, nullptr, &viewFlags, &mode, reals, &ratio);
    // A garbled block (grid values that are no numbers, a light share outside 0 to 1) is not
    // taken: the view stays as it was.
    bool sound = std::isfinite(ratio) && ratio >= 0 && ratio <= 1;
    for (float r : reals) sound = sound && std::isfinite(r);
    if (!sound) {
        PrintMessage("Die Systemdarstellung der Ansichtseinstellungen ist ungueltig\n"
                     "und wird nicht uebernommen.");
        return 0;
    }
    uint32_t gridBits = 0;
    if (mode == 1)
        gridBits = (view->viewFlags & 0x1) ? 0x300 : 0;
    else if (mode == 2)
        gridBits = 0x300;
    // The grid of the ruler: first real, third, second, fourth.
    s.setGrid(gridBits, reals[2], reals[0], reals[3], reals[1]);
    view->viewFlags = viewFlags;
    view->gridMode = mode;
    if (s.light) {
        s.light->ambient = ratio;
        s.light->diffuse = 1.0f - ratio;
    }
    s.newStamp();
    return 1;
}

const SettingsHook& System_State_Hook() {
    return Hook;
}
