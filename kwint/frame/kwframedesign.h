// The design properties of a frame beam's section: the check-parameter sheet of its material
// (timber, steel, or the member design options of a typified concrete section); their hand-over
// to another beam is kwframesec's Copy_Frame_Design_Properties.
// State: none. Called by the line sheet and the edits of the selected beams.
#pragma once

struct Frame_Section;
struct Stab_BemeOps;

// The sheet that fits the section's material: 0 cancelled, 1 accepted, 2 accepted with the wish
// to go on to the material sheet. A section that cannot be designed (concrete not typified,
// another material, a concrete beam without design options) gets the message "unbekanntes
// Material" and 0. The member lengths (Set_Frame_Member_Lengths) are set by the caller.
int Edit_Frame_Design_Properties(Frame_Section* section, Stab_BemeOps* options);

// The message of a section that can be neither designed nor checked ("unbekanntes Material",
// also for the shell's segments); 0, the result of the sheet that did not open.
int Unknown_Section_Material(void);

// The member kind under which the design options of a typified concrete section are edited:
// rectangle 3, T 1, I 6, circle 4, ring (an inner radius at the start) 5; 0 for any other.
int Frame_Concrete_Member_Kind(const Frame_Section* section);

// The member design options of the section's beam: the concrete members need a record, which
// is made when missing; the others keep theirs. The record, or none when memory is exhausted.
Stab_BemeOps* Frame_Design_Options(const Frame_Section* section, Stab_BemeOps** options);

struct Model_Line;

// The member lengths of the line for the sheets and records of its section: its length, the
// length of its Stabzug group (its own without one) and its station in that group.
void Set_Line_Member_Lengths(Model_Line* line);

// The design properties of the frame beam on the line, its member lengths set and a concrete
// beam's design options made when missing: the result of Edit_Frame_Design_Properties, 0 for a
// line without section.
int Edit_Frame_Line_Design_Properties(Model_Line* line);
