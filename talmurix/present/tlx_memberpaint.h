// Screen painters of members: line elements as thick lines or bands with end ticks, their
// undeformed outlines, and beam bodies as boxes of their section (hidden faces and edges at the
// farthest corner left out) or as bands curved by their end rotations. State: the corner tables
// of the last box and band segment, which the screen painters and their print twins read right
// after filling them. Called through the member classes' primitive entries while the view
// paints or prints; reads the paint target of the area painters.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/present/tlx_scene.h"

struct BodyCorner {
    Vec3 view;
    int16_t pixel[2];
};
extern BodyCorner Beam_Box_Table[8];
extern BodyCorner Beam_Band_Table[4];

enum {
    Beam_Start_Cap = 0x1,
    Beam_End_Cap = 0x2,
    Beam_Sides = 0x4,
    Beam_Wireframe = 0x10,
    Beam_Mean_Value = 0x1000,
    Band_Max_Segments = 256,
};
struct BoxFace {
    int corner[4];
    int kind;
};
struct BodyEdge {
    int a, b, kind;
};
extern const BoxFace Box_Faces[6];
extern const BodyEdge Box_Edges[12];
extern const BodyEdge Band_Edges[4];

void Draw_Line_Element(ScenePrimitive* p, void* userData, int lineColour, int lineWidth,
                       int bandColour, int caps, float startWidth, float endWidth);
void Draw_Edge_Line(ScenePrimitive* p, void* userData, int colour, int width);
void Draw_Edge_Line_Blue(ScenePrimitive* p);

// Fills Beam_Box_Table; answers the corner of least depth (ties: the lower number).
int Beam_Box_Corners(const SceneVertex* start, const SceneVertex* end, const Quaternion& q1,
                     float z1, float y1, const Quaternion& q2, float z2, float y2);
void Draw_Beam_Box(ScenePrimitive* p, void* userData, uint32_t flags, const Quaternion& q1,
                   float z1, float y1, const Quaternion& q2, float z2, float y2);
// Segment count of a band with end slopes k1, k2: at most Band_Max_Segments.
int Band_Segment_Count(double k1, double k2);
void Band_Segment_Corners(const SceneVertex* start, const SceneVertex* end, double length,
                          double angle, double k1, float w1, double t0, double k2, float w2,
                          double t1);
// The rotors are (cosine, sine) of half the end angles against the chord.
void Draw_Beam_Band(ScenePrimitive* p, void* userData, uint32_t flags, const float r1[2],
                    float w1, float h1, const float r2[2], float w2, float h2);
void Draw_Straight_Beam_Band(ScenePrimitive* p, void* userData, uint32_t flags, float w1,
                             float h1, float w2, float h2);
// Grey of plain beam faces by the ambient share of the light.
int Beam_Grey(float ambient);
