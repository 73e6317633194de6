// The section records of a frame beam in the calculation input of Q7-DUMA (<id>.EIN): the beam
// record of the block BEAMS (nodes, member properties, stiffness values, section geometry) and
// the design record of the block BEAMBEM_PROPS (material, section data, check options), and
// the sections file <id>WOLP.EIN with the geometry of the imported sections that both blocks
// name "#Q%06d". The records are written from a copy of the section: writing leaves the model
// as it is. State: none. Called by the beam loops of the frame input.
#pragma once

#include <cstdio>

struct Frame_Section;
struct Stab_BemeOps;
struct QImport;

// The BEAMS record of one beam (lines 1 to 4 and the geometry lines); 1 when written.
int Write_Frame_Beam_Input(FILE* file, const Frame_Section* section, int beam, int start, int end);
// The geometry lines of a typified timber or concrete section of shape code 1 to 4.
void Write_Frame_Shape_Values(FILE* file, int code, const Frame_Section* section);
// The geometry lines of a steel profile (code 0) or typified steel section (codes 1 to 10).
void Write_Frame_Steel_Shape_Values(FILE* file, int code, const Frame_Section* section);
// The kind of an imported section (0 when it does not fit the material kind) and its reference.
void Write_Frame_Imported_Section_Ref(FILE* file, int material_kind, const QImport* section);
// The E-modulus of the calculation in MN/m²: steel divided by its gamma_M when only DIN 18800
// checks are defined, timber of the newer codes by the material factor of the persistent and
// transient situation (the national annex's when timber checks are defined).
double Frame_Calc_E_Modulus(const Frame_Section* section);
// The grade code of line 4 and of the steel design record: 32768 + slot + 1 for a user grade,
// else the material code of the grade index.
int Frame_Steel_Grade_Code(const Frame_Section* section);

// The BEAMBEM_PROPS record of one beam (length in m; the chain length set before by
// Set_Frame_Member_Lengths); 1 when written.
int Write_Frame_Sections_Input(FILE* file, const Frame_Section* section, Stab_BemeOps* options,
                               int beam, int start, int end, double length);

// <id>WOLP.EIN (the first four characters of the name) with every imported section of the
// list. 1 when written whole; 0 after a message box when it could not be created, a section's
// text does not hold its blocks as their counts say, or a write failed (no file is then left).
int Write_Frame_Sections_File(const char* name);
