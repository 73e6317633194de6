// Point mapping registry: mappings of the points of one numbering onto the entries of another
// through an affine transformation of their coordinates, handing mapped points to the
// mapping's callback. State: the process-wide registry and its one-entry look-up cache.
// Called by hosts that register mappings; the design module registers none.
#pragma once

// mode 0 plain call, 1 forward entry, 2 backward entry.
typedef int (*Point_Mapping_Callback)(int mode, int target, const float* coords, int a, int b,
                                      int c, int user);

struct Point_Forward_Entry {
    int index;
    int target; // -1 = unset
    float offset[3];
    float scale[3];
    int value;
};

struct Point_Backward_Entry {
    int index;
    int forward_index;
    int target; // -1 = unset
    float coords[3];
    float mapped[3];
    int value;
};

struct Point_Mapping {
    int forward_capacity;
    int backward_capacity;
    int id;
    int dimension; // coordinates used, 0 to 3
    int reserved;
    Point_Mapping_Callback callback;
    int user;
    Point_Forward_Entry* forward;   // owned
    Point_Backward_Entry* backward; // owned
};

struct Point_Mapping_Descriptor {
    int id;
    int dimension;
    int reserved;
    Point_Mapping_Callback callback;
    int user;
};

constexpr int POINT_MAPPING_DEFAULT_ID = -1;

int Setup_Point_Mappings(int count, const Point_Mapping_Descriptor* descriptors);
void Clear_Point_Mappings(void);
Point_Mapping* Find_Point_Mapping(int id);
// The id the look-up cache holds (-1 when empty).
int Point_Mapping_Cached_Id(void);
int Call_Point_Mapping(int id, int a, int b, int c, int d, int e);
int Set_Forward_Entry(int id, int index, int target, const float* offset, const float* scale,
                      int value);
int Map_Forward(int id, int index, const float* in, int* target, float* out, int* value);
int Call_Forward(int id, int index, int a, int b, int c);
int Set_Backward_Entry(int id, int index, int forward_index, const float* coords, int value);
int Get_Backward_Entry(int id, int index, int* target, float* mapped, int* value);
int Call_Backward(int id, int index, int a, int b, int c);
int Call_Backward_Default(int index, int a, int b, int c);
