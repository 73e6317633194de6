// The painter's queue of the 3D view and the clip rectangle of the drawing: every drawable object
// is queued with a depth key and the queue runs in ascending key order (equal keys in queuing
// order), from the start or from one object on, for a partial redraw inside a small box; the
// drawing area, the stack of viewport kinds and the inner viewport of a partial redraw.
// State: the one queue with its key range, the drawing area, the viewport stack, the partial
// redraw box with its two flags. Called by the redraws and by every object list's draw routines.
#pragma once

typedef void (*Draw_Queue_Fct)(void* argument);

// One queued drawing call. The object that queued it keeps the node for a later partial redraw;
// it stays valid until the queue is freed.
struct Draw_Queue_Node;

// Queues the call with its depth key (larger keys are nearer and are drawn later).
Draw_Queue_Node* Queue_Draw_Item(double key, void* argument, Draw_Queue_Fct callback);
// The queued call of the node is not made any more (its object went away); the node stays.
void Cancel_Draw_Item(Draw_Queue_Node* node);
// Runs the callbacks from the start node on (none: from the first), in ascending key order,
// then refreshes the model tree. An empty queue runs nothing and refreshes nothing.
void Flush_Draw_Queue(Draw_Queue_Node* start);
// Frees every node; the stored nodes of the objects become invalid.
void Free_Draw_Queue(void);
// The number of frees so far: a node kept by an object is valid only while this number is the
// one it was queued under.
int Draw_Queue_Generation(void);
// 1 while nothing was queued since the queue was last freed.
int Draw_Queue_Empty(void);
// Number of queued items (tests and benchmarks).
int Draw_Queue_Size(void);
// The key of a node.
double Draw_Queue_Key(const Draw_Queue_Node* node);
// Lowest and highest key of all items queued since the last free. A routine preparing a partial
// redraw may lower the lowest key while it looks for the smallest key of the changed objects.
double Lowest_Draw_Key(void);
double Highest_Draw_Key(void);
void Set_Lowest_Draw_Key(double key);
// (key - lowest) / (highest - lowest): 0 for the farthest item, 1 for the nearest; 1 when all
// keys are equal.
double Relative_Draw_Depth(double key);

// The drawing area in screen pixels; sets no clip.
void Set_Drawing_Area(int left, int top, int right, int bottom);
void Get_Drawing_Area(int* left, int* top, int* right, int* bottom);

// Viewport kinds: 1 the whole screen, 2 the drawing area; other kinds are kept and set no clip.
enum { Viewport_Screen = 1, Viewport_Drawing_Area = 2, Viewport_Stack_Size = 33 };
void Push_Viewport(int kind);
void Pop_Viewport(void);
void Reapply_Viewport(void);
// One entry of kind 1, the whole screen as the clip. Once at start-up.
void Reset_Viewport_Stack(void);
int Viewport_Depth(void);
// The clip set to the rectangle cut to the drawing area (an empty cut gives one pixel row or
// column at the clamped corner).
void Set_Clipped_View(int left, int top, int right, int bottom);

// The box of a partial redraw (the union of the screen boxes of the changed objects) and its
// flags: while skip is set the draw callbacks skip objects wholly outside the box; while
// clip_owned is set a draw routine leaves the clip as it is.
struct Partial_Redraw_Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int skip = 0;
    int clip_owned = 0;
};
Partial_Redraw_Box& Partial_Redraw(void);
// 1 when a draw callback is to skip the object of the screen box: the skip flag is set and the
// box lies wholly outside the partial redraw box.
int Skip_Outside_Redraw_Box(int left, int top, int right, int bottom);
// Widens the box by 4 pixels on every side (kept), sets both flags and clips to the box.
void Begin_Inner_Viewport(void);
// Clears the skip flag, applies the top viewport again, clears the clip-owned flag.
void End_Inner_Viewport(void);
// A partial redraw collected over changed objects of the queue of one generation: the union of
// their screen boxes and the entry to start from (the smallest key). A collector of an older
// generation starts afresh at its next Add; Due is false then and while nothing was added.
struct Pending_Redraw {
    int generation = -1;
    Draw_Queue_Node* start = nullptr;
    double key = 0;
    int box[4] = {0, 0, 0, 0};
    // The node with its own key (a depth of the object) or, without one, the node's queue key.
    void Add(Draw_Queue_Node* node, double node_key, int x0, int y0, int x1, int y1);
    void Add(Draw_Queue_Node* node, int x0, int y0, int x1, int y1);
    bool Due() const;
    // The queue run again inside the box from the start entry on, when due.
    void Flush() const;
};
// A draw routine outside a redraw pass pushes the drawing area around its drawing, unless the
// clip is owned by a partial redraw: Begin answers whether it pushed, End pops then.
int Begin_Object_Drawing(void);
void End_Object_Drawing(int pushed);
