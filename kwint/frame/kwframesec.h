// The section record of a frame beam (problem class 3): a new record with its defaults, the
// section working copy, the block DUMA_MAT of the model file (written at format level 9, read
// at levels 1 to 9), the named data sets of the material and section sheet, the small queries
// of the loads, plots and tree, the material refresh, copy, compare, split and reverse.
// The record itself is Frame_Section of kwint/memberdata/kwtimbrec.h (its timber part there).
// State: the section working copy (one for the run). Called by the lines, their model-file
// section, the frame calculation input, prints, checks and sheets.
#pragma once

#include <cstdio>
#include <vector>

#include "kwint/memberdata/kwtimbrec.h"

struct Model_Line;
struct Stab_BemeOps;

// A record with the values of a new one; none when memory is exhausted.
Frame_Section* New_Frame_Section(void);
// The values of a new record into the record, or into the working copy for none (an imported
// section it held gives up its use).
void Init_Frame_Section(Frame_Section* section);
// The section working copy.
Frame_Section* Frame_Section_Working_Copy(void);
// Gives up the use of its imported section and frees the record; none is ignored.
void Free_Frame_Section(Frame_Section* section);

// The eight lines of one DUMA_MAT record at format level 9; none writes nothing. 1 when written.
int Write_Frame_Material(const Frame_Section* section, int running, FILE* file);
// One record of level 1 to 9 with the running number of its line; none for a record that
// cannot be read: the console gets "Lesefehler" once and the file stands at the next record
// head (the next line holding a «name»), or at its end.
Frame_Section* Read_Frame_Material(int* running, FILE* file);

// The named data sets of the sheet (working copy).
void Write_Frame_Section_Set(FILE* file);
int Read_Frame_Section_Set(FILE* file);
// Refuses with the "Sorry" box for an imported section of the working copy (0); else the store
// sheet of the data sets and its answer.
int Store_Load_Frame_Section_Set(void* parent);

// Queries; none answers 0 (or -1 where stated).
int Get_Frame_Material_Kind(const Frame_Section* section);
// The concrete class and density; -1 for none.
int Get_Frame_Concrete_Grade(const Frame_Section* section, double* density);
// Areas at start and end in m² and the free length in m; 1 when the free length is positive.
int Get_Frame_Beam_Areas(const Frame_Section* section, double length, double* area_start,
                         double* area_end, double* free_length);
// Height in m and alpha_T.
void Get_Frame_Temperature_Values(const Frame_Section* section, double* height, double* alpha_t);
// 1 steel imported thin-walled, 3 timber or concrete imported thick-walled, 2 a steel profile.
int Get_Frame_Output_Category(const Frame_Section* section);
// The image of the model tree before the beam's label.
int Get_Frame_Section_Icon(const Frame_Section* section);

// E-modulus, Poisson's ratio and alpha_T of steel and concrete from their grade or class.
void Update_Frame_Material_Values(Frame_Section* section);
void Update_Concrete_Values(Frame_Section* section);

// The four member columns of the beam table: eccentricity at start and end, bedding, bearing
// width.
void Get_Frame_Table_Row(Frame_Section* section, int row,
                         const std::vector<double>* const columns[4]);
void Fill_Frame_Table_Row(const Frame_Section* section, std::vector<double>* const columns[4]);

// Design properties of a reference beam to another of the same material kind.
void Copy_Frame_Design_Properties(const Frame_Section* source, Stab_BemeOps* source_options,
                                  Frame_Section* target, Stab_BemeOps* target_options);

// What is copied: 1 material and section, 2 member data, 0 both and the design data. No
// target: a new record.
Frame_Section* Copy_Frame_Section(const Frame_Section* source, Frame_Section* target, int part);
// 0 when two beams with these sections may be merged into one, else 1.
int Compare_Frame_Sections(const Frame_Section* a, const Frame_Section* b);
// The record of the second part of a beam divided at a point (made when none is given).
Frame_Section* Split_Frame_Section(Model_Line* first_line, Frame_Section* first,
                                   Model_Line* second_line, Frame_Section* second);
// The same with the two lengths given (m).
Frame_Section* Split_Frame_Section_Lengths(double la, Frame_Section* first, double lb,
                                           Frame_Section* second);
// Hinges, eccentricities and, when haunched, the two blocks exchanged.
void Reverse_Frame_Section(Frame_Section* section);
