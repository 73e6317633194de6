// Laws of a given member check section: the groups of a polygonal section take the laws of the
// design materials (concrete group, further concrete groups, steel groups, extra concrete
// group), and the concrete that the reinforcement displaces is taken into account either by
// companion concrete groups of negative area or by linking every steel law to the concrete law
// with the factor -1. No state. Called by the generation-21 member check and the rectangular
// test section.
#pragma once

struct Material_Set;
struct Querschnitt;
struct Querschnittsgruppe;
struct Spannungsdehnungslinie;

// The law of the set's concrete (or of steel i) with the values of the material; none when the
// set has no such material or the line cannot be made. The caller owns the line.
Spannungsdehnungslinie* Member_Concrete_Law(const Material_Set* set, int option = 0);
Spannungsdehnungslinie* Member_Steel_Law(const Material_Set* set, int i, int option = 0);

// Gives group 0 (into the first-group slot), the concrete run, the steel run (steel group i the
// law of steel i) and the extra concrete group the first eight law values of the design
// materials and records them in the table. 0 with the number of groups in *count, 1 when the set
// does not hold exactly one concrete and at most 63 steels, a law cannot be made or the section
// is missing. A steel group beyond the last steel material takes the last one.
int Assign_Member_Check_Materials(Querschnittsgruppe** table, Querschnitt* section, const Material_Set* set,
                                  int firstSlot, int concreteStart, int concreteCount, int steelStart,
                                  int steelCount, int extraSlot, int extraPresent, int* count);

// Appends one companion concrete group per steel group with items (area groups with reversed
// edges, line groups with negated thickness, point groups with negated areas) and stores them in
// the table from the first companion slot. Returns the number of companions added.
int Add_Concrete_Displacement_Groups(Querschnittsgruppe** table, Querschnitt* section, int firstSlot);
// Takes out and frees the count companions: with a table those in the slots from firstIndex
// (every slot cleared), without one the concrete groups with items from section index
// firstIndex. Returns the number removed.
int Remove_Concrete_Displacement_Groups(Querschnittsgruppe** table, Querschnitt* section, int count,
                                        int firstIndex);

// Every steel line with items gets the first concrete line as reference with the factor -1;
// nothing without a concrete line. Returns the number of lines linked.
int Link_Steel_Laws_To_Concrete(Querschnitt* section);
// Clears the reference of every steel line (factor 0); returns the section's group count.
int Unlink_Steel_Laws(Querschnitt* section);

// Items of an area (edges), line or point group; 0 for other groups or none.
int Group_Item_Count(const Querschnittsgruppe* group);

// The group's line is made the group's own before it is rewritten: a stored built-in line is
// replaced by a copy that the section owns. None without a group or line.
Spannungsdehnungslinie* Group_Own_Line(Querschnitt* section, Querschnittsgruppe* group);
