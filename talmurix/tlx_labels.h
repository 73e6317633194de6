// Labels and symbols of the result model: node symbols with their numbers and object captions
// (owner's number, own number, name) on the screen and in print; in print also the spring and
// fixing symbols of supports and leader labels beside extreme values. The print forms write
// graphic records through the record writers and read the print state; the screen forms draw
// in the raster font given, clipped by the window of the view painted (Paint_Target). Called
// by the result model's paint and write entries and the line diagrams.
#pragma once

#include <cstdio>
#include <string>

#include "tlx_scene.h"

struct ClassDesc;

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
void Draw_Object_Caption(ScenePrimitive* p, void* ignored, const ClassDesc* ownerClass,
                         int colour1, int colour2, int font, unsigned flags, int alignment);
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
