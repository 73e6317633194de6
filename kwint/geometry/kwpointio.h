// The points in the files: the model-file section POINTS with POINT_GEN, POINT_LAG and
// POINT_BEM; the points of a linked component; the point blocks of the net file, of the
// calculation input (EXTERN, KOORDI, LAGERUNGSBEDINGUNGEN, EFGSYS, STERN, inner points of a
// position), of the exchange file (POSTINFO, XIMPORTPOINTS), of the plane-frame input (NODES)
// and of the rotational-shell input (FEST, KOOR); the object-list records of the nodes and the
// point part of the selection lists.
// State: the imported point table of a linked component (one at a time). Called by the model
// file, the calculation inputs, the linked-load import, the selection lists and the class inputs.
#pragma once

#include <cstdio>

struct Model_Point;

// Every writer answers 1, or 0 when the file took not all of it (a full disk).
int Write_Points(FILE* file);
// POINTS, POINT_GEN and POINT_LAG of the model file; answers the number of points read. A
// section that breaks off is reported once ("Lesefehler"); what was read before stays.
int Read_Points_from_Input_File(FILE* file);

// The points of a linked component's model file, shifted by (dx, dy), into the import table;
// 1 when read, 0 (table empty) otherwise.
int Read_Net_Points(FILE* file, double dx, double dy);
// The external number of the imported point with that running number, 0 for none.
int Get_Import_Point_Ext_Number(int running);
// The system point within 0.01 m in X and Y of the imported point, or a new point of the layer.
Model_Point* Find_Or_Create_Import_Point(int number, int layer);
// The point-load records of an export file as loads of load case layer (values times -factor).
void Read_Point_Coords_Values(int layer, int forces_only, double factor, FILE* file);
void Free_Import_Points(void);

int Write_Net_Points(FILE* file);
int Write_Point_Extern_Input(FILE* file);
int Write_Point_Koordi_Input(FILE* file);
int Write_Supports_Input(FILE* file);
int Write_Stern_Input(const Model_Point* point, FILE* file);
int Count_Inner_Points_Of_Position(void);
int Write_Inner_Points_Of_Position(FILE* file);
int Write_Point_Springs_Input(FILE* file);
int Write_XImport_Points(FILE* file);
int Write_Nodes_Input(FILE* file);
int Write_Fest_Input(FILE* file);
int Write_Koor_Input(FILE* file);
int Write_Node_Label(FILE* file);

// n references read by external number (none for n <= 0; an entry without point is null); the
// caller frees the array with delete[].
Model_Point** Read_Point_List_By_Numbers(FILE* file, int n);
// " %d" per entry (0 for a reference no longer in the list), a line end after the entries 20,
// 40, ... (from 0) and after the last.
int Write_Point_List_Numbers(FILE* file, Model_Point* const* points, int n);
