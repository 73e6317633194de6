// Laws of given member check sections and the concrete displaced by their reinforcement.
#include "stbnch/gen21/memberlaw.h"

#include "stbnch/gen21/checklaw.h"
#include "vemoextr/sections/querschnitt.h"
#include "stbmat.h"

#include <vector>

namespace {

// Puts material laws into the groups of a finished section and corrects for the concrete that the
// steel replaces. Groups are told apart by the kind of their line, 1 for concrete and 2 for steel;
// a missing group or line counts as 99 and so matches neither. Law values are written after the
// group has got a line of its own. Companion groups and linked steel lines are two ways to the
// same deduction, so a section takes one of them, otherwise the concrete is deducted twice. Both
// refer to the line of the first concrete group, so that group's law belongs in place beforehand.
uint32_t line_kind(const Querschnittsgruppe* g) { return g && g->line ? Line_Typ_Kind(g->line->typ) : 99; }

// The first eight values of the law go into the group's line; the other six stay.
void put_law_values(Querschnitt* section, Querschnittsgruppe* group, const Spannungsdehnungslinie* law) {
    if (!group || !group->line || !law) return;
    if (!Group_Own_Line(section, group)) return;
    double block[LINE_BLOCK_SIZE];
    // The block is read before it is changed, so entries 8 and up go back with the values the
    // group already had.
    Get_Group_Line_Parameters(block, group);
    for (int k = 0; k < 8; k++) block[k] = law->block[k];
    Exchange_Group_Line_Parameters(nullptr, group, block);
}

Querschnittsgruppe* first_concrete_group(Querschnitt* section) {
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (line_kind(g) == 1) return g;
    }
    return nullptr;
}

// Companion of a steel group: the same items with the concrete line and the opposite sign.
Querschnittsgruppe* make_companion(Querschnitt* section, Querschnittsgruppe* steel, Spannungsdehnungslinie* concrete,
                                   int number) {
    Querschnittsgruppe* c = nullptr;
    const int n = Group_Item_Count(steel);
    switch (steel->kind) {
    case GROUP_AREA:
        c = New_Area_Group(number, concrete);
        for (int k = 0; c && k < n; k++) {
            const Querschnittskante* e = Get_Area_Group_Edge(steel, k);
            if (!e) continue;
            // Start and end are swapped and the rise is negated: the same curve is run through
            // backwards, which turns the sign of the enclosed area.
            Querschnittskante* r = New_Querschnittskante(0, e->end, e->start, -e->stich);
            if (!r) continue;
            // The section has to hold the new edge before the group uses it. An edge it refuses is
            // freed here and left out of the companion.
            if (!Add_Querschnittskante(section, r)) {
                Free_Querschnittskante(r);
                continue;
            }
            Add_Edge_To_Area_Group(c, r);
        }
        break;
    case GROUP_LINE:
        c = New_Line_Group(number, concrete);
        for (int k = 0; c && k < n; k++) {
            const Line_Group_Item* it = Get_Line_Group_Item(steel, k);
            // Line companions use the steel group's own edges; no new edge is made, the sign sits
            // in the thickness alone.
            if (it && it->edge) Add_To_Line_Group(c, it->edge, -it->thickness);
        }
        break;
    case GROUP_POINT:
        c = New_Point_Group(number, concrete);
        for (int k = 0; c && k < n; k++) {
            const Point_Group_Item* it = Get_Point_Group_Item(steel, k);
            if (it && it->node) Add_To_Point_Group(c, it->node, -it->area);
        }
        break;
    default: break;
    }
    if (c) Set_Group_Parameters(nullptr, c, Default_Group_Parameters());
    return c;
}

// Frees a companion taken out of its section, with the reversed edges it brought along.
void free_companion(Querschnitt* section, Querschnittsgruppe* g) {
    std::vector<Querschnittskante*> edges;
    // The edges are collected before the group is freed, because afterwards its list can no longer
    // be read. Line and point companions share edges and nodes with the steel, so nothing is
    // collected for them.
    if (g->kind == GROUP_AREA)
        for (int k = 0; k < Count_Area_Group_Edges(g); k++) edges.push_back(Get_Area_Group_Edge(g, k));
    Free_Querschnittsgruppe(g);
    for (Querschnittskante* e : edges) {
        const int i = Find_Querschnittskante_Index(section, e);
        // An edge is freed only once the section has let go of it; otherwise the section would
        // keep a dangling pointer.
        if (i >= 0 && Remove_Querschnittskante(section, i)) Free_Querschnittskante(e);
    }
}

bool is_companion(const Querschnittsgruppe* g) {
    // The sign of the items is not looked at, so an ordinary concrete group with items passes too.
    // Callers must therefore point at the companions by slot or start index.
    const uint32_t k = line_kind(g);
    return (k == 0 || k == 1) && Group_Item_Count(g) > 0;
}

} // namespace

int Group_Item_Count(const Querschnittsgruppe* g) {
    if (!g) return 0;
    switch (g->kind) {
    case GROUP_AREA: return Count_Area_Group_Edges(g);
    case GROUP_LINE: return Count_Line_Group_Items(g);
    case GROUP_POINT: return Count_Point_Group_Items(g);
    default: return 0;
    }
}

Spannungsdehnungslinie* Group_Own_Line(Querschnitt* section, Querschnittsgruppe* group) {
    if (!group || !group->line) return nullptr;
    // A line that is not built in is returned as it is, even if several groups use it.
    if (!Is_Builtin_Line(group->line)) return group->line;
    Spannungsdehnungslinie* copy = New_Spannungsdehnungslinie_From(group->line);
    if (!copy) return nullptr;
    // Without a section the copy has no owner but the group. If the section refuses the copy, the
    // group keeps its old line.
    if (section && !Add_Spannungsdehnungslinie(section, copy)) {
        Free_Spannungsdehnungslinie(copy);
        return nullptr;
    }
    Set_Querschnittsgruppe_Line(group, copy);
    return copy;
}

Spannungsdehnungslinie* Member_Concrete_Law(const Material_Set* set, int option) {
    if (!set || set->concreteCount < 1 || !set->concretes) return nullptr;
    const Concrete_Material& c = set->concretes[0];
    Spannungsdehnungslinie* law = New_Concrete_Law(set->newerCode, c.classIndex, c.fcd, c.eps_c2, c.eps_cu,
                                                   c.offsetStrain, c.n, c.lineCreepCoefficient,
                                                   c.lineShrinkageStrain, option);
    return law;
}

Spannungsdehnungslinie* Member_Steel_Law(const Material_Set* set, int i, int option) {
    if (!set || i < 0 || i >= set->steelCount || !set->steels) return nullptr;
    const Steel_Material& s = set->steels[i];
    return New_Steel_Law(set->newerCode, s.classIndex, s.fyd, s.ftd, s.eps_su, s.prestrain, s.Es, option);
}

int Assign_Member_Check_Materials(Querschnittsgruppe** table, Querschnitt* section, const Material_Set* set,
                                  int firstSlot, int concreteStart, int concreteCount, int steelStart,
                                  int steelCount, int extraSlot, int extraPresent, int* count) {
    if (!set || set->concreteCount != 1 || set->steelCount > 63 || !table) return 1;
    Spannungsdehnungslinie* concrete = Member_Concrete_Law(set);
    if (!concrete) return 1;
    // Both tension values are set on the temporary law before it is handed out, since the groups
    // receive copies of its values. An fctm of 2.9 becomes 2900.
    concrete->block[LP_BETA_Z] = set->concretes[0].fctm * 1000.0;
    concrete->block[LP_EPS_Z] = set->concretes[0].tensionPeakStrain;
    std::vector<Spannungsdehnungslinie*> steels;
    bool ok = true;
    // All steel laws are made before the first group is touched, so a material without a law
    // leaves section and table unchanged.
    for (int i = 0; i < set->steelCount; i++) {
        Spannungsdehnungslinie* s = Member_Steel_Law(set, i);
        if (!s) {
            ok = false;
            break;
        }
        steels.push_back(s);
    }
    ok = ok && section;
    if (ok) {
        // In the runs the table slot equals the group index in the section; only group 0 goes to a
        // slot of its own. A missing group is skipped and its slot keeps the old entry.
        auto put = [&](int slot, int index, const Spannungsdehnungslinie* law) {
            Querschnittsgruppe* g = Get_Querschnittsgruppe(section, index);
            if (!g) return;
            table[slot] = g;
            put_law_values(section, g, law);
        };
        put(firstSlot, 0, concrete);
        for (int k = 0; k < concreteCount; k++) put(concreteStart + k, concreteStart + k, concrete);
        // With two steels and three steel groups, the groups take steels 0, 1 and 1. Without
        // steels the run is passed over.
        for (int k = 0; k < steelCount && !steels.empty(); k++)
            put(steelStart + k, steelStart + k, steels[k < static_cast<int>(steels.size()) ? k : steels.size() - 1]);
        if (extraPresent) put(extraSlot, extraSlot, concrete);
    }
    // The groups hold copied values, not these lines, so the lines are freed on success and on
    // failure alike.
    Free_Spannungsdehnungslinie(concrete);
    for (Spannungsdehnungslinie* s : steels) Free_Spannungsdehnungslinie(s);
    if (!ok) return 1;
    // This is the requested number, not the number of groups found: 4 steel groups and the extra
    // group give 1 + 0 + 4 + 1 = 6.
    if (count) *count = 1 + concreteCount + steelCount + (extraPresent ? 1 : 0);
    return 0;
}

int Add_Concrete_Displacement_Groups(Querschnittsgruppe** table, Querschnitt* section, int firstSlot) {
    Querschnittsgruppe* concrete = first_concrete_group(section);
    if (!concrete) return 0;
    // The count is taken before anything is appended, so the loop visits the original groups only,
    // and the companions are numbered from n upward.
    const int n = Count_Querschnittsgruppen(section);
    int number = n, added = 0;
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (line_kind(g) != 2 || Group_Item_Count(g) == 0) continue;
        Querschnittsgruppe* c = make_companion(section, g, concrete->line, number++);
        if (!c) continue;
        if (!Add_Querschnittsgruppe(section, c)) {
            // An area companion already has its reversed edges in the section, so freeing the
            // group alone would leave them behind.
            free_companion(section, c);
            continue;
        }
        // Slots are filled without gaps: a steel group that gets no companion uses up no slot.
        if (table) table[firstSlot + added] = c;
        added++;
    }
    return added;
}

int Remove_Concrete_Displacement_Groups(Querschnittsgruppe** table, Querschnitt* section, int count,
                                        int firstIndex) {
    if (!section || count <= 0) return 0;
    int removed = 0;
    if (table) {
        for (int k = firstIndex; k < firstIndex + count; k++) {
            Querschnittsgruppe* g = table[k];
            table[k] = nullptr;
            // The index is looked up anew for each slot because every removal shifts the groups
            // behind it.
            const int i = Find_Querschnittsgruppe_Index(section, g);
            if (i < 0 || !is_companion(g)) continue;
            if (Remove_Querschnittsgruppe(section, i)) {
                free_companion(section, g);
                removed++;
            }
        }
        return removed;
    }
    // After a removal the next group moves to index i, so i stays. With companions at 3 and 4,
    // firstIndex 3 and count 2, both are taken out at index 3.
    for (int i = firstIndex; i < Count_Querschnittsgruppen(section) && removed < count;) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (is_companion(g) && Remove_Querschnittsgruppe(section, i)) {
            free_companion(section, g);
            removed++;
        } else {
            i++;
        }
    }
    return removed;
}

int Link_Steel_Laws_To_Concrete(Querschnitt* section) {
    Querschnittsgruppe* concrete = first_concrete_group(section);
    if (!concrete) return 0;
    int linked = 0;
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        // The link is stored in the line itself, so a built-in line is first replaced by a copy;
        // otherwise other users of that line would get the link too.
        if (line_kind(g) != 2 || Group_Item_Count(g) == 0 || !Group_Own_Line(section, g)) continue;
        Set_Spannungsdehnungslinie_Link(g->line, concrete->line, -1.0);
        linked++;
    }
    return linked;
}

int Unlink_Steel_Laws(Querschnitt* section) {
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        // Built-in lines are passed over, since linking never sets a reference on them.
        if (line_kind(g) == 2 && !Is_Builtin_Line(g->line)) Set_Spannungsdehnungslinie_Link(g->line, nullptr, 0.0);
    }
    return n;
}
