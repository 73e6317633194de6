// Labels and symbols of the result model: node symbols with their numbers and object captions
// (owner's number, own number, name) on the screen and in print; in print also the spring and
// fixing symbols of supports and leader labels beside extreme values; and the value symbols
// that hand a vector or a pair of principal values to the crosses or labelled directions. The print
// forms write graphic records through the record writers and read the print state; the screen forms
// draw in the raster font given, clipped by the window of the view painted (Paint_Target). Called
// by the result model's paint and write entries and the line diagrams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "talmurix/present/tlx_scene.h"

struct ClassDesc;
struct VertexGridProps;

enum {
    Label_Node_Symbol = 0x1,
    Label_Node_Number = 0x2,
    Caption_Owner_Number = 0x1,
    Caption_Own_Number = 0x2,
    Caption_Name = 0x4,
    Label_On_Point = 210,
    Label_Beside_Symbol = 225,
};

// Screen: nothing for a node outside the clip rectangle (its border inside).
void Draw_Node_Label(ScenePrimitive* p, void* ignored, int colour1, int colour2, int font,
                     unsigned flags);
void Draw_Object_Caption(ScenePrimitive* p, void* ignored, const ClassDesc* ownerClass, int colour1,
                         int colour2, int font, unsigned flags, int alignment);
void Write_Node_Symbol_Label(std::FILE* out, ScenePrimitive* p, void* ignored, int penColour,
                             int fillPattern, int textColour, unsigned flags);
// The caption text of flags 0x1 (owner's number, owner of the class when one is given), 0x2
// and 0x4; empty when nothing is left to show.
std::string Object_Caption_Text(Geometric* object, const ClassDesc* ownerClass, unsigned flags);
void Write_Object_Caption(std::FILE* out, ScenePrimitive* p, void* ignored,
                          const ClassDesc* ownerClass, int penColour, int fillPattern,
                          int textColour, unsigned flags, int alignment);
void Write_Support_Symbol(std::FILE* out, double x, double y, double across, double along,
                          double sizeFactor, double angle);
void Write_Leader_Label(std::FILE* out, double x, double y, double value, int format, int width,
                        int digits, int option, unsigned flags);

// Value symbols at a point: with the properties' number switch (0x20) as labelled directions,
// else as value crosses. Angles in degrees in the view plane; a vector (vx, vy) goes as its
// length along its direction. Screen at a pixel with the colour list of the crosses; print at
// a print position.
void Draw_Principal_Pair(const VertexGridProps* props, int x, int y, float r1, float r2,
                         float angle, const int16_t* colours);
void Draw_Vector_Value(const VertexGridProps* props, int x, int y, float vx, float vy,
                       const int16_t* colours);
void Draw_Principal_Cross(const VertexGridProps* props, int x, int y, float r1, float angle1,
                          float r2, float angle2, const int16_t* colours);
void Draw_Vector_Line(const VertexGridProps* props, int x, int y, float vx, float vy,
                      const int16_t* colours);
void Write_Principal_Pair(std::FILE* out, const VertexGridProps* props, double x, double y,
                          float r1, float r2, float angle);
void Write_Vector_Value(std::FILE* out, const VertexGridProps* props, double x, double y, float vx,
                        float vy);
void Write_Principal_Pair_Angles(std::FILE* out, const VertexGridProps* props, double x, double y,
                                 float r1, float r2, float angle1, float angle2);
void Write_Vector_Components(std::FILE* out, const VertexGridProps* props, double x, double y,
                             float vx, float vy);
// An angle in degrees brought into (-90, 90].
float Reduced_Angle(float degrees);
