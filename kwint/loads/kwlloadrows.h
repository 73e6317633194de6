// Table rows of the line loads for the table editor of load images. The apply operations run in
// the order constant pages, varying table(s), beam special loads; the constant one first deletes
// every line load, so the editor runs Check_Line_Load_Tables over all line-load tables before:
// it walks the rows in that order without changing anything and answers the 1-based row of the
// first one it rejects (after its message box) or 0. Rows whose load case does not exist pass
// the check and are reported and left out by the apply.
// Columns, in the order of the editor's tables:
//   constant "global XYZ": load case, line, type, values 1 .. 4, loaded position
//   constant "lokal lmn": load case, line, values 1 .. 4, angle, loaded position
//   constant "ebenenbezogen xyz": load case, line, values 1 .. 4, plane, loaded position
//   varying (wall and plate classes): load case, line, type, values 1 .. 4, and hidden: loaded
//     position, angle, the start and end of the two slots the class does not show
//   varying "global XYZ" (folded plate): load case, line, direction, qa, qe, loaded position
//   varying "lokal lmn": load case, line, direction, qa, qe, angle, loaded position
//   varying "ebenenbezogen xyz": load case, line, direction, qa, qe, plane, loaded position
//   beam special loads: load case, line, gamma, t0, dtm, dtn, bm, hn
#pragma once

struct Line_Load_Tables {
    int constant[3] = {};             // the three constant pages (0 for a page not shown)
    const int* constant_columns[3] = {};
    int varying = 0;                  // the wall and plate classes' table, else 0
    const int* varying_columns = nullptr;
    int varying_3d[3] = {};           // the folded plate's three pages, else 0
    const int* varying_3d_columns[3] = {};
    int beam = 0;
    const int* beam_columns = nullptr;
};

void Fill_Const_Line_Load_Tables(const Line_Load_Tables& t);
void Apply_Const_Line_Load_Tables(const Line_Load_Tables& t);
void Fill_Var_Line_Load_Table(const Line_Load_Tables& t);
void Apply_Var_Line_Load_Table(const Line_Load_Tables& t);
void Fill_Var_Line_Load_Tables_3D(const Line_Load_Tables& t);
void Apply_Var_Line_Load_Tables_3D(const Line_Load_Tables& t);
void Fill_Beam_Special_Load_Table(const Line_Load_Tables& t);
void Apply_Beam_Special_Load_Table(const Line_Load_Tables& t);
// All line-load tables filled, resp. applied in their order.
void Fill_Line_Load_Tables(const Line_Load_Tables& t);
void Apply_Line_Load_Tables(const Line_Load_Tables& t);
int Check_Line_Load_Tables(const Line_Load_Tables& t);
// The same, with the table of the rejected row (0 for none).
int Check_Line_Load_Tables(const Line_Load_Tables& t, int* table);

// The message box of a rejected row: table kind 1 constant, 2 varying, 3 beam special loads;
// reason 1 load case, 2 line, 3 another direction system, 4 plane, 5 foil of another load case.
void Show_Line_Load_Table_Error(int kind, int reason, int number);
