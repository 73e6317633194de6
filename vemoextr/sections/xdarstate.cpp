// Section state, reference system and settings of the general cross-section.
#include "vemoextr/sections/xdarstate.h"

#include <cmath>
#include <cstring>

namespace {

// One word for the whole process: a change affects the group strain planes of all sections at
// once.
int32_t option_word = 0;

// Stays at 1.0 while nothing is set; the flag below tells that apart from a record that holds four
// ones.
double section_factors[4] = {1.0, 1.0, 1.0, 1.0};
bool section_factors_set = false;

} // namespace

// ---------------------------------------------------------------- reference system and nodes

int Invert_Reference_System(const Querschnitt_Reference* from, Querschnitt_Reference* to, int flags) {
    // A point p maps to R(phi)(p - p0), so the inverse system has origin -R(phi) p0 and angle
    // -phi: y0 = 1, z0 = 0, phi = 90 degrees becomes y0 = 0, z0 = 1, phi = -90 degrees. Without
    // flag 0x1 the record is only copied.
    if (!from || !to) return 0;
    if (from != to) *to = *from;
    if (flags & 0x1) {
        // Taken before the writes, because to->y0 is replaced before to->z0 is computed from the
        // old value.
        const double y0 = to->y0, z0 = to->z0, phi = to->phi;
        if (y0 == 0.0 && z0 == 0.0) {
            to->phi = -phi;
        } else {
            const double c = std::cos(phi), s = std::sin(phi);
            to->y0 = -(y0 * c + z0 * s);
            to->z0 = y0 * s - z0 * c;
            to->phi = -phi;
        }
    }
    return 1;
}

int Set_Querschnitt_Reference(Querschnitt* section, double y0, double z0, double phi, int flags) {
    const Querschnitt_Reference record = {y0, z0, phi};
    return Set_Querschnitt_Reference_From(section, &record, flags);
}

// Leaves the transformed nodes as they are; Update_Querschnitt_State detects the new reference by
// comparing it with transformed_for.
int Set_Querschnitt_Reference_From(Querschnitt* section, const Querschnitt_Reference* record, int flags) {
    if (!section || !record) return 0;
    return Invert_Reference_System(record, &section->reference, flags);
}

// Shifts to the origin, then rotates: with origin 0 and phi = 90 degrees, node (1, 0) gets yt = 0,
// zt = -1. The source y and z stay untouched, so repeated calls do not add up.
int Transform_Querschnitt_Nodes(Querschnitt* section) {
    if (!section) return 0;
    const Querschnitt_Reference r = section->reference;
    const double c = std::cos(r.phi), s = std::sin(r.phi);
    const int n = Count_Querschnittsknoten(section);
    for (int i = 0; i < n; i++) {
        Querschnittsknoten* node = Get_Querschnittsknoten(section, i);
        if (!node) continue;
        const double dy = node->y - r.y0, dz = node->z - r.z0;
        node->yt = c * dy + s * dz;
        node->zt = c * dz - s * dy;
    }
    section->transformed_for = r;
    section->state |= XSECTION_NODES_TRANSFORMED;
    return 1;
}

// Keeps the strain at a given point the same in the new system. Plane (1, 2, 0) moved to y0 = 3
// and turned by 90 degrees gives e0 = 1 + 3 * 2 = 7, ky = 0, kz = -2.
int Transform_Strain_Plane(const double* plane, double y0, double z0, double phi, double* out) {
    if (!out) return 0;
    if (!plane) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
        return 0;
    }
    const double c = std::cos(phi), s = std::sin(phi);
    const double e0 = plane[0] + y0 * plane[1] + z0 * plane[2];
    const double ky = c * plane[1] + s * plane[2];
    const double kz = c * plane[2] - s * plane[1];
    out[0] = e0;
    out[1] = ky;
    out[2] = kz;
    out[3] = plane[3];
    return 1;
}

void* Get_Querschnitt_Extra(Querschnitt* section) {
    if (!section || section->extra_count <= 0) return nullptr;
    // The extra data lie directly behind the struct, so the pointer must not be freed on its own
    // and ends with the section.
    return reinterpret_cast<char*>(section) + sizeof(Querschnitt);
}

// ---------------------------------------------------------------- state

int Clear_Querschnitt_State(Querschnitt* section, uint32_t mask) {
    if (!section) return 0;
    // Mask 0x804 clears only 0x4, since the hull bit is not clearable this way.
    section->state &= ~(mask & XSECTION_CLEARABLE);
    return 1;
}

// Rebuilds only what the state word reports as missing; the mask forces parts to be redone. A
// failed step turns the result to 0, but the later steps still run.
int Update_Querschnitt_State(Querschnitt* section, uint32_t mask) {
    if (!section) return 0;
    int ok = 1;
    if (mask) Clear_Querschnitt_State(section, mask);
    const bool nodes_valid =
        (section->state & XSECTION_NODES_TRANSFORMED) &&
        std::memcmp(&section->transformed_for, &section->reference, sizeof(Querschnitt_Reference)) == 0;
    if (!nodes_valid && !Transform_Querschnitt_Nodes(section)) ok = 0;
    if (!(section->state & XSECTION_LIMITS_VALID) && !Calc_Querschnitt_Strain_Limits(section)) ok = 0;
    if (!(section->state & XSECTION_LAWS_COMPILED)) {
        // A hull marked valid belongs to the previous laws, so its bit goes before compiling and
        // stays off even if compiling fails.
        section->state &= ~uint32_t(XSECTION_HULL_VALID);
        if (!Compile_Querschnitt_Laws(section)) ok = 0;
    }
    if (!(section->state & XSECTION_PLANES_EXAMINED) && !Check_Group_Strain_Planes(section)) ok = 0;
    return ok;
}

int Check_Group_Strain_Planes(Querschnitt* section) {
    if (!section) return 0;
    section->state &= ~uint32_t(XSECTION_PLANES_ACTIVE);
    const int32_t saved = option_word;
    // Group_Plane_Active returns 0 without this option, so it is forced on for the scan. The state
    // bit then records what the groups hold, whatever the caller's option; the loop leaves by
    // break so that the saved word is restored.
    option_word = XSECTION_USE_GROUP_PLANES;
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        const Querschnittsgruppe* group = Get_Querschnittsgruppe(section, i);
        if (group && Group_Plane_Active(&group->plane)) {
            section->state |= XSECTION_PLANES_ACTIVE;
            break;
        }
    }
    option_word = saved;
    section->state |= XSECTION_PLANES_EXAMINED;
    return 1;
}

// Reads the stored bit without scanning, so changed group planes show only after the next
// Check_Group_Strain_Planes.
int Querschnitt_Group_Planes_Active(const Querschnitt* section) {
    if (!section) return 0;
    return (option_word & XSECTION_USE_GROUP_PLANES) && (section->state & XSECTION_PLANES_ACTIVE) ? 1 : 0;
}

// ---------------------------------------------------------------- strain limits

// A law is one-sided (compressive limit only) for kind 1, or for another kind than 1 and 2
// with a negative limit strain.
static bool line_is_one_sided(const Spannungsdehnungslinie* line) {
    const uint32_t kind = Line_Typ_Kind(line->typ);
    if (kind == 1) return true;
    if (kind == 2) return false;
    return line->block[LP_EPS_U] < 0.0;
}

int Get_Line_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper) {
    // Returns the number of bounded sides, or 0 on a null argument. Kind 1 with limit 3.5 gives
    // -3.5 to XSECTION_UNBOUNDED and returns 1; kind 2 with 5 gives -5 to 5 and returns 2.
    if (!line || !lower || !upper) return 0;
    const double eu = std::fabs(line->block[LP_EPS_U]);
    *lower = -eu;
    if (line_is_one_sided(line)) {
        *upper = XSECTION_UNBOUNDED;
        return 1;
    }
    *upper = eu;
    return 2;
}

// Collects the widest limits separately for one-sided and two-sided lines: one-sided lines with
// 3.5 and 3.0 give eps_cu = -3.5.
int Calc_Querschnitt_Strain_Limits(Querschnitt* section) {
    if (!section) return 0;
    section->spare_result = 0.0;
    for (double& v : section->spare_results) v = 0.0;
    bool one = false, two = false;
    double cu = 0, c2 = 0, su_neg = 0, su = 0;
    const int n = Count_Spannungsdehnungslinien(section);
    for (int i = 0; i < n; i++) {
        const Spannungsdehnungslinie* line = Get_Spannungsdehnungslinie(section, i);
        if (!line) continue;
        const double eu = std::fabs(line->block[LP_EPS_U]);
        if (line_is_one_sided(line)) {
            const double eD = line->block[LP_EPS_D];
            // The first line of a group seeds the value; compared with the initial 0, a negative
            // eD such as -2 would never be taken as the maximum.
            if (!one || -eu < cu) cu = -eu;
            if (!one || eD > c2) c2 = eD;
            one = true;
        } else {
            if (!two || -eu < su_neg) su_neg = -eu;
            if (!two || eu > su) su = eu;
            two = true;
        }
    }
    // A section with only one group of lines uses its limits for the other group too. With no
    // lines, all four limits are 0 and still count as valid.
    if (!two) {
        su_neg = cu;
        su = c2;
    }
    if (!one) {
        cu = su_neg;
        c2 = su;
    }
    section->eps_cu = cu;
    section->eps_c2 = c2;
    section->eps_su_neg = su_neg;
    section->eps_su = su;
    section->state |= XSECTION_LIMITS_VALID;
    return 1;
}

// ---------------------------------------------------------------- options

int Set_Querschnitt_Options(Querschnitt* section, const Querschnitt_Options* record) {
    if (!section) return 0;
    Querschnitt_Options value;
    std::memset(&value, 0, sizeof(value));
    if (record) std::memcpy(&value, record, sizeof(value));
    // Only a real change drops the compiled laws, so setting equal options again costs nothing. A
    // null record stands for all-zero options.
    if (std::memcmp(&value, &section->options, sizeof(value)) != 0) {
        section->options = value;
        section->state &= ~uint32_t(XSECTION_LAWS_COMPILED);
    }
    return 1;
}

int Get_Querschnitt_Options(const Querschnitt* section, Querschnitt_Options* out) {
    if (!section || !out) return 0;
    std::memcpy(out, &section->options, sizeof(*out));
    return 1;
}

int32_t Get_Xsection_Option(void) { return option_word; }
void Set_Xsection_Option(int32_t word) { option_word = word; }

// ---------------------------------------------------------------- groups

Group_Parameters* Set_Group_Parameters(Group_Parameters* out, Querschnittsgruppe* group,
                                       const Group_Parameters* parameters) {
    // Works as an exchange: out receives the former switch word and factor, so a later call can
    // put them back. If the group or the new parameters are null, nothing is stored and out gets
    // the defaults.
    Group_Parameters previous = *Default_Group_Parameters();
    if (group && parameters) {
        previous = group->parameters;
        group->parameters = *parameters;
    }
    if (out) {
        out->switch_word = previous.switch_word;
        out->factor = previous.factor;
    }
    return out;
}

Group_Parameters* Get_Group_Parameters(Group_Parameters* out, const Querschnittsgruppe* group) {
    if (out) *out = group ? group->parameters : *Default_Group_Parameters();
    return out;
}

// A flagged plane with three zero components adds no strain and counts as inactive.
int Group_Plane_Active(const Group_Strain_Plane* plane) {
    if (!(option_word & XSECTION_USE_GROUP_PLANES) || !plane) return 0;
    if (!(plane->flags & GROUP_PLANE_ACTIVE)) return 0;
    return plane->e0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0;
}

double Group_Plane_Strain_At(const Group_Strain_Plane* plane, double y, double z) {
    if (!(option_word & XSECTION_USE_GROUP_PLANES) || !plane) return 0.0;
    if (!(plane->flags & GROUP_PLANE_ACTIVE)) return 0.0;
    return plane->e0 + y * plane->ky + z * plane->kz;
}

// With the option bit off, even a flagged plane is stored as zeros, so the option has to be set
// first. The section's state word is not touched: the caller must clear XSECTION_PLANES_EXAMINED
// for the change to be noticed.
int Set_Group_Strain_Plane(Querschnittsgruppe* group, const Group_Strain_Plane* plane) {
    if (!group) return 0;
    if (Group_Plane_Active(plane)) group->plane = *plane;
    else std::memset(&group->plane, 0, sizeof(group->plane));
    return 1;
}

// ---------------------------------------------------------------- line parameter blocks

static void default_block(double* out, const Querschnittsgruppe* group) {
    if (!group) {
        std::memcpy(out, Find_Spannungsdehnungslinie("B35")->block, sizeof(double) * LINE_BLOCK_SIZE);
    } else if (!group->line) {
        std::memset(out, 0, sizeof(double) * LINE_BLOCK_SIZE);
    } else {
        std::memcpy(out, group->line->block, sizeof(double) * LINE_BLOCK_SIZE);
    }
}

double* Get_Group_Line_Parameters(double* out, const Querschnittsgruppe* group) {
    if (out) default_block(out, group);
    return out;
}

// Writes into the line itself, so other groups pointing to the same line see the new values as
// well. The old block is saved first and written out last, which lets out and block be the same
// array.
double* Exchange_Group_Line_Parameters(double* out, Querschnittsgruppe* group, const double* block) {
    double previous[LINE_BLOCK_SIZE];
    default_block(previous, group);
    if (group && group->line && block)
        std::memmove(group->line->block, block, sizeof(double) * LINE_BLOCK_SIZE);
    if (out) std::memcpy(out, previous, sizeof(previous));
    return out;
}

// The pair is ordered (length, residual), as Get_Tension_Softening returns it.
double* Set_Tension_Softening(double* block, const double* pair) {
    if (!block || !pair) return block;
    block[LP_RESIDUAL] = pair[1];
    block[LP_LENGTH] = pair[0];
    return block;
}

double* Get_Tension_Softening(double* out, const double* block) {
    if (!out) return out;
    if (!block) {
        out[0] = 1.0;
        out[1] = 0.1;
    } else {
        out[0] = block[LP_LENGTH];
        out[1] = block[LP_RESIDUAL];
    }
    return out;
}

// ---------------------------------------------------------------- section factors

int Set_Section_Safety_Factors(const double* record) {
    if (record) {
        for (int i = 0; i < 4; i++) section_factors[i] = record[i];
        section_factors_set = true;
    } else {
        for (double& f : section_factors) f = 1.0;
        section_factors_set = false;
    }
    return 1;
}

// A null result means that no factors are set, even though out has then been filled with ones.
// With out null, the caller gets the live array, which later calls to Set_Section_Safety_Factors
// change.
double* Get_Section_Safety_Factors(double* out) {
    if (out) {
        for (int i = 0; i < 4; i++) out[i] = section_factors[i];
        return section_factors_set ? out : nullptr;
    }
    return section_factors_set ? section_factors : nullptr;
}

int Apply_Section_Safety_Factors(double* record) {
    if (record && section_factors_set) Multiply_Factor_Records(record, section_factors);
    return 1;
}

void Multiply_Factor_Records(double* a, const double* b) {
    if (!a || !b) return;
    for (int i = 0; i < 4; i++) a[i] *= b[i];
}

// ---------------------------------------------------------------- result records

static void add_records(const double* a, const double* b, double* out, int n) {
    if (!out) return;
    // A null input counts as zeros, and both inputs are read before the write, so out may be a or
    // b for running sums.
    for (int i = 0; i < n; i++) {
        const double x = a ? a[i] : 0.0;
        const double y = b ? b[i] : 0.0;
        out[i] = x + y;
    }
}

void Add_Plane_Records(const double* a, const double* b, double* out) { add_records(a, b, out, 4); }

void Add_Resultant_Records(const double* a, const double* b, double* out) {
    add_records(a, b, out, RESULTANT_SIZE);
}
