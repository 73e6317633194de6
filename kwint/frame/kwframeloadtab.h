// The tabular editor of the load pictures of the plane frame and the rotational shell: the sheet
// "Lastbilder (tabellarisch)" with one register page per load kind (16 in the frame class, 7 in
// the shell class), each page one table of plain rows built from the model when the sheet
// opens; on OK every beam load, node load, support displacement and (frame) imperfection is
// rebuilt from the rows, each row naming a missing beam, node, load case or imperfection
// listed and ignored.
// State: the current page and the sheet's centre (kept between openings), the table number of
// every page, the message strip. Called by the load-table command of the input module.
#pragma once

#include <cstdint>

struct Self_Weight_Row {
    double loadcase = 1, beam = 1, density = 25.0;
};
struct Temperature_Row {
    double loadcase = 1, beam = 1, to = 0, tu = 0, height = 1.0, alpha_t = 1.2;
    int height_given = 0;      // 0 the height of the beam's section, 1 h
    int coefficient_given = 0; // 0 the coefficient of the beam's material, 1 alpha T
};
struct Full_Length_Load_Row {
    double loadcase = 1, beam = 1, first = 0, second = 0;
    int type = 1; // 1 G, 2 S, 3 W
    int unused = 0;
};
struct Partial_Load_Row {
    double loadcase = 1, beam = 1, first = 0, second = 0, a = 0, l = 0, e = 0;
    int type = 1;
    int mode = 3;                  // the derived position: 1 a, 2 l, 3 e
    int editable[3] = {1, 1, 0};   // a, l, e editable
    int unused = 0;
};
struct Z_Dependent_Load_Row {
    double loadcase = 1, beam = 1, q1 = 0, q2 = 0, z1 = 0, z2 = 0;
    int mode = 1;
    int unused = 0;
};
struct Imperfection_Row {
    double imperfection = 1, line = 1, wc = 0, w0 = 0, phi0 = 0;
};

// The sheet (nothing without a load case, after the note).
void Edit_Frame_Load_Images_Table(void);

// The tables of the pages, registered with the view area and filled from the model: the table
// number, -1 when none is free. The kinds: whole beam 1, 2, 3, 4, 12; partial 5 to 11.
int Build_Self_Weight_Table(int view_area);
int Build_Temperature_Table(int view_area);
int Build_Full_Length_Load_Table(int view_area, int kind);
int Build_Partial_Load_Table(int view_area, int kind);
int Build_Z_Dependent_Load_Table(int view_area);
int Build_Imperfection_Table(int view_area);
// The rows of the page's table into the model (the beam loads freed before by the caller), the
// rows naming nothing listed in the view area at x 15 from *y on (15 a line) with the page's
// summary; the number of errors.
int Check_Self_Weight_Table(int view_area, int* y);
int Check_Temperature_Table(int view_area, int* y);
int Check_Full_Length_Load_Table(int view_area, int* y, int kind);
int Check_Partial_Load_Table(int view_area, int* y, int kind);
int Check_Z_Dependent_Load_Table(int view_area, int* y);
// The imperfection records replaced by the table's rows.
int Apply_Imperfection_Table(int view_area, int* y, int table);

// The row callbacks (cells added when the state is 1).
void Draw_Self_Weight_Row(int state, int view_area, int x, int y, void* row);
void Draw_Temperature_Row(int state, int view_area, int x, int y, void* row);
void Draw_Full_Length_Load_Row(int state, int view_area, int x, int y, void* row);
void Draw_Full_Trapezoid_Row(int state, int view_area, int x, int y, void* row);
// The row of a partial kind (5 to 11) from the kind's cells; nothing for another kind.
void Draw_Partial_Load_Row(int kind, int state, int view_area, int x, int y, void* row);
void Draw_Z_Dependent_Load_Row(int state, int view_area, int x, int y, void* row);
void Draw_Imperfection_Table_Row(int state, int view_area, int x, int y, void* row);

// Every row of the current table gets its editable switches from its position mode.
void Set_Current_Load_Table(int table);
void Update_Auto_Position_Flags(intptr_t changed);
// The change callbacks of the number cells (the cell's value pointer): the red warning in the strip while the number
// (truncated) names nothing, cleared otherwise.
void Warn_Missing_Loadcase(intptr_t changed);
void Warn_Missing_Beam(intptr_t changed);
void Warn_Missing_Node(intptr_t changed);
void Warn_Missing_Imperfection(intptr_t changed);

// The message strip of the sheet: placed and drawn; a warning shown (red, twice one pixel
// apart); erased.
void Init_Table_Message_Strip(int x, int y, int right);
void Show_Table_Message(const char* text);
void Clear_Table_Message(void);
// The warning the strip shows, or showed last before its sheet closed ("" when none or erased).
const char* Table_Message(void);

// The page the next opening shows (1 .. 16), kept from the last one shown.
int Current_Load_Table_Page(void);
// The current page and the sheet's centre as at the start of the run (tests).
void Reset_Frame_Load_Table(void);
