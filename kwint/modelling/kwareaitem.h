// Hatch lines of positions in the 3D view: straight lines inside each position, parallel to the
// axes of its plane, in the plane's hatching colour. One doubly linked list holds them all; the
// lines of one position stand one after another, the position keeps its first line and count.
// State: the list and its count. Built by Build_Area_Item_List (positions), freed with their
// position or when its plane is re-hatched. Derived data, never stored in the model file.
#pragma once

struct Model_Area;
struct Model_Plane;

struct Area_Item {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // pixels of the clipped end points
    int colour = 0;
    int visible = 0;
    int needs_global = 1;
    double global_start[3] = {0, 0, 0}, global_end[3] = {0, 0, 0};
    double start[3] = {0, 0, 0}, end[3] = {0, 0, 0}; // plane coordinates at creation (z = 0)
    double clipped_start[3] = {0, 0, 0}, clipped_end[3] = {0, 0, 0};
    Model_Area* area = nullptr;
    Model_Plane* plane = nullptr; // the plane active when the line was made
    void* draw_node = nullptr;
    int draw_generation = -1; // the draw queue's generation the node belongs to
    void* selection = nullptr;
    void* pick = nullptr;
    Area_Item* prev = nullptr;
    Area_Item* next = nullptr;
};

// A hatch line from (x1, y1) to (x2, y2) in plane coordinates appended for the area, with the
// active plane; answers it.
Area_Item* New_Area_Item(int colour, double x1, double y1, double x2, double y2,
                         Model_Area* area);
// The global end points of every line still in plane coordinates, through the active plane's
// transformation; the flag cleared.
void Globalize_Area_Items(void);
// Unlinks and frees one line.
void Free_Area_Item(Area_Item* item);
// Frees every line of the area and clears its first line and count.
void Free_Area_Items_Of_Area(Model_Area* area);
void Free_All_Area_Items(void);
Area_Item* First_Area_Item(void);
int Count_Area_Items(void);
// The line's plane, none for no line.
Model_Plane* Get_Area_Item_Plane(const Area_Item* item);
