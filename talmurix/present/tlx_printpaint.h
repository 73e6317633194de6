// Print painters of areas, members and beams: the print twins of the screen painters, writing
// graphic records of the block being printed instead of pixels. They share the corner tables
// of the member painters and read the paint target, the print state and the attribute cache.
// Called through the write entries of the primitive classes while the view is printed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/present/tlx_scene.h"

enum { Beam_Single_Line = 0x8 };

void Write_Area_Triangle(std::FILE* out, ScenePrimitive* p);
void Write_Undeformed_Edges(std::FILE* out, ScenePrimitive* p);
void Write_Line_Element(std::FILE* out, ScenePrimitive* p, void* ignored, int lineColour,
                        int lineWidth, int bandPattern, int caps, float startWidth,
                        float endWidth);
void Write_Edge_Line(std::FILE* out, ScenePrimitive* p, void* ignored, int colour, int width,
                     int halo);
void Write_Edge_Line_Default(std::FILE* out, ScenePrimitive* p);
void Write_Beam_Box(std::FILE* out, ScenePrimitive* p, void* ignored, uint32_t flags,
                    const Quaternion& q1, float z1, float y1, const Quaternion& q2, float z2,
                    float y2);
void Write_Beam_Band(std::FILE* out, ScenePrimitive* p, void* ignored, uint32_t flags,
                     const float r1[2], float w1, float h1, const float r2[2], float w2,
                     float h2);
void Write_Straight_Beam_Band(std::FILE* out, ScenePrimitive* p, void* ignored, uint32_t flags,
                              float w1, float h1, float w2, float h2);
