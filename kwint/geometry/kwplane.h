// Planes of the model: the plane list, its count and its members by position, and the default
// plane of the problem class. State: the plane list (empty until planes are read or made).
// Called by the main menu at its first build.
#pragma once

struct Model_Plane;

// Number of planes.
int Count_Planes(void);
// The plane at a 0-based index; none for a negative index or past the end.
Model_Plane* Get_Plane_By_Index(int index);
// The 0-based position of the plane in the list; -1 for none or a plane not in the list.
int Get_Plane_Index(const Model_Plane* plane);
// When the list is empty: the default plane of the problem class.
void Create_Default_Plane(void);
