// Photo-view solids of member sections: a member with its cross-section (from a profile
// outline, an imported section or the current section polygon model) extruded from its start
// to its end point and written as side faces and end caps into the photo-view input; and the
// per-face geometry of imported sections for the other photo-view writers. Section
// coordinates in cm, placed in metres (factor 0.01). State: one cached imported section per
// kind (main thread). Called by the input module's photo view.
#pragma once

#include <cstdio>

#include "vemoextr/members/profoutl.h"
#include "vemoextr/members/qimport.h"

// Member placement: the member axis, the section's local y axis and its local z axis (global).
struct Photo_Placement {
    double axis[3], ly[3], lz[3];
};

extern "C" {
void Write_Photo_Section_Solid(const Profile_Outline* outline, FILE* out, int colour, int arcMode,
                               const double start[3], const double end[3], const Photo_Placement* placement);
int Write_QImport_Photo_Solid(FILE* out, const QImport* q, int colour, int arcMode, const double start[3],
                              const double end[3], const Photo_Placement* placement);

int Prepare_Qimport_FotoArea1(const QImport* q);
int QImport_Line_Face_Count(const QImport* q, int line);
int QImport_Line_Face_Normal(const QImport* q, int line, int face, double normal[2]);
int QImport_Line_Corner(const QImport* q, int line, int corner, int* flag, double point[2], double diagonal[2]);

int Prepare_Qimport_FotoArea2(const QImport* q);
int QImport_Polygon_Size(const QImport* q, int polygon);
int QImport_Polygon_Edge_Normal(const QImport* q, int polygon, int edge, double normal[2]);
int QImport_Polygon_Vertex(const QImport* q, int polygon, int point, int* convexity, double p[2],
                           double bisector[2]);
}
