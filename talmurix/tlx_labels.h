// Print labels and symbols of the result model: node symbols with their numbers, object
// captions (owner's number, own number, name), the spring and fixing symbols of supports, and
// leader labels beside extreme values. They write graphic records through the record writers
// and read the print state. Called by the result model's write entries and the line diagrams.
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
