// The material and section tables of the frame in the system print list: concrete, timber and
// steel beams with typified sections, steel beams from the profile table, beams with imported
// sections (which marks those sections for their detailed description) and the elastic values
// of all beams; and the member design options of the reinforced-concrete beams handed to the
// design-option prints. Output-list text.
// State: one flag shared by the tables (the head of the table being written is out), and the
// print options the caller sets before the tables. Called by the frame part of the system
// print, table by table: every beam with i counting from 0, then i = -1 to finish.
#pragma once

#include <cstdio>

struct Frame_Section;
struct Stab_BemeOps;

// The switches of the system print that these tables read besides the table switches of the
// caller: the sketches of tables 0, 1 and 3, the detailed description of imported sections,
// and the option handed to the design-option prints.
struct Frame_Section_Print_Options {
    int sketch[6] = {};
    int imported_details = 0;
    int design_option = 0;
};
void Set_Frame_Section_Print_Options(const Frame_Section_Print_Options& options);
const Frame_Section_Print_Options& Frame_Section_Print_Settings(void);

// Table t (0 concrete typified, 1 timber typified, 2 steel profiles, 3 steel typified,
// 4 imported sections, 5 elastic values) for one beam; i = -1 closes a table with a head.
void Print_Frame_Section_Tables(FILE* file, int i, int number, const Frame_Section* section, int t);
// The member design options of reinforced-concrete beams with typified sections, print t 0..5;
// i = -1 finishes print t.
void Print_Frame_Beam_BemeOps(FILE* file, int i, int number, const Frame_Section* section,
                              Stab_BemeOps* options, int t);

// The material text of a beam for table t (before padding to the table's column).
const char* Frame_Section_Material_Text(const Frame_Section* section, int t);
