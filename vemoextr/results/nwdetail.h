// Detail points and control points of a check type: the "<N>DETAILPOINTS" and "CONTROLPOINTS"
// sections of the selection file XXQZ.EIN, resolved to the points and nodes of the point table,
// and the record of every point of the current chunk (a default record when it is not listed).
// State: the two tables, the two default records and the sources flag (main thread only).
#pragma once

#include <cstdint>
#include <cstdio>

// Word 0: index in the point (node) table, -1 in a default; 1-18 option words; 19 kind of a
// control record; 20 its number; 21 its flags; 22 its fourth integer; 23 its position (float);
// 25 its comment (owned text).
struct Detail_Record {
    int32_t w[26];
};

struct Detail_Table {
    Detail_Record* records = nullptr;
    int count = 0;
    int capacity = 0;
};

Detail_Table& Detail_Point_Table(void);
Detail_Table& Detail_Node_Table(void);
Detail_Record& Detail_Point_Default(void);
Detail_Record& Detail_Node_Default(void);
// 1 when the sources of the extreme values are to be kept for the detail points.
int& Detail_Point_Sources_Wanted(void);

// The comment text of a record (word 25), none when absent.
const char* Detail_Comment(const Detail_Record* r);
// Position of a control record (word 23).
float Detail_Position(const Detail_Record* r);

int Read_Detail_Points(FILE* file, const char* key, int coords, const Detail_Record* point_default,
                       const char* node_key, int node_coords, const Detail_Record* node_default);
int Read_Detail_Points_Section(FILE* file, const char* key, const Detail_Record* point_default,
                               const Detail_Record* node_default);
int Read_Control_Points(FILE* file, const char* key, int point_kind,
                        const Detail_Record* point_default, int node_kind,
                        const Detail_Record* node_default);

const Detail_Record* Find_Detail_Point(int window_point);
const Detail_Record* Find_Detail_Node(int window_node);
void Clear_Detail_Tables(void);
int Count_Control_Points(void);
int Count_Control_Nodes(void);

// marks: per point of the table, a non-negative entry marks it (none: no marks of that kind).
int Find_Nearest_Point(int number, const float* coordinates, const int* marks_a,
                       const int* marks_b);
int Find_Detail_Point_Index(int number, const float* coordinates);
int Find_Control_Point_Index(int number, const float* coordinates);
int Find_Marked_Point_Index(int number, const float* coordinates);
int Find_Detail_Node_Index(int number);
int Find_Control_Node_Index(int number);
int Find_Marked_Node_Index(int number);
