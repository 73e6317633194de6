// STAND-IN until the presentation's plane-view primitives land: call recorders of the
// presentation's drawing primitives (value crosses, labelled directions, vector values, value
// tables, in the plane and on the screen), which read the vertex-grid properties of
// tlx_vgridprops. Each call is appended to Drawn_Symbols; nothing is drawn. They go when the
// presentation lands. State: Drawn_Symbols, Current_3D_Output.
#pragma once

#include <cstdint>
#include <vector>

struct VertexGridProps;

enum class SymbolKind { Cross, Directions, Vector, Table };

// One recorded call: the view (false: plane, true: screen), the output, the point, the values
// in argument order and, for tables, the statuses (empty: none given) and the two words.
struct DrawnSymbol {
    SymbolKind kind;
    bool screen;
    void* output;
    float x, y;
    std::vector<float> values;
    std::vector<int32_t> statuses;
    int32_t word1 = 0, word2 = 0;
};
extern std::vector<DrawnSymbol> Drawn_Symbols;
// The presentation's current output of the projected view.
extern void* Current_3D_Output;

// Plane view: p1 along the angle and p2 along angle + 90; two values with their directions;
// a vector from its components; a block of count numbers (statuses may be none).
void Draw_Value_Cross(void* output, const VertexGridProps* props, float x, float y, float p1,
                      float p2, float angle);
void Draw_Labelled_Directions(void* output, const VertexGridProps* props, float x, float y,
                              float value1, float angle1, float value2, float angle2);
void Draw_Vector_Value(void* output, const VertexGridProps* props, float x, float y, float vx,
                       float vy);
void Draw_Value_Table(void* output, const VertexGridProps* props, float x, float y,
                      const float* values, int count, int columns, int word,
                      const int32_t* statuses);
// The projected view: a pixel position and the 3D output last (tables: before the word).
void Draw_Value_Cross_3D(const VertexGridProps* props, int x, int y, float p1, float p2,
                         float angle, void* output3D);
void Draw_Labelled_Directions_3D(const VertexGridProps* props, int x, int y, float value1,
                                 float angle1, float value2, float angle2, void* output3D);
void Draw_Vector_Value_3D(const VertexGridProps* props, int x, int y, float vx, float vy,
                          void* output3D);
void Draw_Value_Table_3D(const VertexGridProps* props, int x, int y, const float* values,
                         int count, int columns, void* output3D, int word,
                         const int32_t* statuses);
