/*
 * Opens the design sheet that fits the material of a beam's section and stores what was accepted.
 * The entry for a line first sets the member lengths, then gets the concrete options ready and
 * passes both section and options to the choice by material. A section without a fitting sheet
 * ends in a message and 0.
 */
#include "kwint/frame/kwframedesign.h"

#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/frame/kwframesteel.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbsheet.h"
#include "kwint/modelling/kwgroups.h"
#include "vemowin/ui.h"

namespace {

constexpr int Timber = 0, Steel = 1, Concrete = 2;
constexpr int Typified = 1;

} // namespace

int Unknown_Section_Material(void) {
    Init_Message();
    Set_Message_Title("unbekanntes Material");
    Fill_Message("Der Querschnitt kann nicht");
    Fill_Message("bemessen oder nachgewiesen werden!");
    Draw_Message();
    return 0;
}

int Frame_Concrete_Member_Kind(const Frame_Section* section) {
    if (!section || section->material_kind != Concrete || section->section_source != Typified)
        return 0;
    switch (section->concrete_shape) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 6;
    // Only the start block decides: a haunched section with slot 6 at 0 at the start is a circle,
    // whatever the end holds.
    case 3: return section->start[6] <= 0 ? 4 : 5;
    default: return 0;
    }
}

int Edit_Frame_Design_Properties(Frame_Section* section, Stab_BemeOps* options) {
    if (!section) return 0;
    switch (section->material_kind) {
    case Timber: return Edit_Timber_Member_Params(section);
    case Steel: {
        // The sheet works on copies of the check word and the buckling block. They go back into
        // the section only for a result other than 0, so cancelling leaves it unchanged.
        int word = section->steel_checks;
        Steel_Buckling_Block block;
        Get_Steel_Buckling_Block(section, &block);
        const int result = Edit_Steel_Check_Params(&word, &block);
        if (result) {
            section->steel_checks = word;
            Set_Steel_Buckling_Block(section, &block);
        }
        return result;
    }
    case Concrete: {
        const int kind = Frame_Concrete_Member_Kind(section);
        if (!kind || !options) return Unknown_Section_Material();
        return Edit_Beam_BemeOps(options, kind);
    }
    default: return Unknown_Section_Material();
    }
}

Stab_BemeOps* Frame_Design_Options(const Frame_Section* section, Stab_BemeOps** options) {
    if (!options) return nullptr;
    // The new record is stored through the caller's pointer, so the beam keeps it and the next
    // call returns the same one.
    if (section && section->material_kind == Concrete && !*options) *options = Make_Stab_BemeOps();
    return *options;
}

void Set_Line_Member_Lengths(Model_Line* line) {
    if (!line) return;
    Set_Frame_Member_Lengths(Get_Line_Length(line), Get_Group_Station(line->stabzug, nullptr),
                             Get_Group_Station(line->stabzug, line));
}

int Edit_Frame_Line_Design_Properties(Model_Line* line) {
    if (!line || !line->section) return 0;
    // Has to come before the sheet opens, because the lengths are not among its arguments.
    Set_Line_Member_Lengths(line);
    return Edit_Frame_Design_Properties(line->section,
                                        Frame_Design_Options(line->section, &line->member_options));
}
