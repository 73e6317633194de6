// STAND-IN call recorders of the presentation's drawing primitives (see the header).
#include "tlx_symdraw.h"

// Stands in for the drawing layer by appending an entry to Drawn_Symbols for each accepted call,
// so the calls can be read back in order. The plane functions record screen as false; the 3D ones
// record true and turn their pixel positions into floats. Crosses, directions and vectors pass
// through Record, tables through Record_Table, which copies the caller's arrays. Nothing here
// empties the list, so whoever reads it has to clear it between uses.
std::vector<DrawnSymbol> Drawn_Symbols;
void* Current_3D_Output = nullptr;

namespace {

void Record(SymbolKind kind, bool screen, void* output, float x, float y,
            std::vector<float> values) {
    // The braces follow the member order of DrawnSymbol: after the values come no statuses and two
    // zero words.
    Drawn_Symbols.push_back({kind, screen, output, x, y, std::move(values), {}, 0, 0});
}

void Record_Table(bool screen, void* output, float x, float y, const float* values, int count,
                  int columns, int word, const int32_t* statuses) {
    // The column count lands in word1 and the word argument in word2.
    DrawnSymbol s{SymbolKind::Table, screen, output, x, y, {}, {}, columns, word};
    for (int i = 0; i < count; ++i) {
        s.values.push_back(values[i]);
        // When statuses are given they must hold count entries like the values; without them the
        // list stays empty, which tells the two cases apart.
        if (statuses) s.statuses.push_back(statuses[i]);
    }
    Drawn_Symbols.push_back(std::move(s));
}

} // namespace

void Draw_Value_Cross(void* output, const VertexGridProps* props, float x, float y, float p1,
                      float p2, float angle) {
    // The cross and the vector need an output in the plane view; directions, tables and the 3D
    // forms are recorded even when theirs is null.
    if (output && props) Record(SymbolKind::Cross, false, output, x, y, {p1, p2, angle});
}
void Draw_Labelled_Directions(void* output, const VertexGridProps* props, float x, float y,
                              float value1, float angle1, float value2, float angle2) {
    if (props) Record(SymbolKind::Directions, false, output, x, y, {value1, angle1, value2, angle2});
}
void Draw_Vector_Value(void* output, const VertexGridProps* props, float x, float y, float vx,
                       float vy) {
    if (output && props) Record(SymbolKind::Vector, false, output, x, y, {vx, vy});
}
void Draw_Value_Table(void* output, const VertexGridProps* props, float x, float y,
                      const float* values, int count, int columns, int word,
                      const int32_t* statuses) {
    if (props) Record_Table(false, output, x, y, values, count, columns, word, statuses);
}
void Draw_Value_Cross_3D(const VertexGridProps* props, int x, int y, float p1, float p2,
                         float angle, void* output3D) {
    if (props) Record(SymbolKind::Cross, true, output3D, float(x), float(y), {p1, p2, angle});
}
void Draw_Labelled_Directions_3D(const VertexGridProps* props, int x, int y, float value1,
                                 float angle1, float value2, float angle2, void* output3D) {
    if (props)
        Record(SymbolKind::Directions, true, output3D, float(x), float(y),
               {value1, angle1, value2, angle2});
}
void Draw_Vector_Value_3D(const VertexGridProps* props, int x, int y, float vx, float vy,
                          void* output3D) {
    if (props) Record(SymbolKind::Vector, true, output3D, float(x), float(y), {vx, vy});
}
void Draw_Value_Table_3D(const VertexGridProps* props, int x, int y, const float* values,
                         int count, int columns, void* output3D, int word,
                         const int32_t* statuses) {
    if (props)
        Record_Table(true, output3D, float(x), float(y), values, count, columns, word, statuses);
}
