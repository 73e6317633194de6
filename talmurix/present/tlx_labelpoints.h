// Label points and cut segments of the model: the point at which an area position or a line
// position is labelled, the pieces of a straight cut over the area elements it crosses, and a
// point named by its member index in a text stream. Stateless. Called by the shell model's
// positions, members and cuts while they are read and prepared.
#pragma once

#include <cstdint>
#include <istream>

class Area;
class GeoGroup;
class Geometric;
class Point;
class FEViewLineCut;
struct ClassDesc;
struct CutRecord;

// A new point on the area element that holds (x, y), at its local coordinates; else at the
// centre of the element whose centre lies nearest (the first of equal ones); else (x, y, 0)
// when the group holds no area elements.
Point* Area_Label_Point(GeoGroup* group, float x, float y);
// A new point at half the length along the line edges of the position (their parameter
// ranges counted from the first edge's start); the start of the last edge when the edges stop
// short; the centre of the position's bounds without line edges.
Point* Position_Label_Point(GeoGroup* position, float length);
// One segment (number -1) per area element of the group that the cut's line crosses, then the
// cut's members sorted along it; false without cut or group.
bool Build_Cut_Area_Segments(FEViewLineCut* cut, GeoGroup* group);
// The point that the next integer of the stream names as a member index of the group; the
// shared point (0, 0, 0) with the stream marked bad when there is none.
Point* Read_Group_Point(std::istream& in, GeoGroup* group);

// The same services for the plane elements (FEViewTri2D, FEViewQuad2D): the label point, without
// elements the centre of the group's bounds; the cut segments.
Point* Area_Label_Point_2D(GeoGroup* group, float x, float y);
bool Build_Cut_Area_Segments_2D(FEViewLineCut* cut, GeoGroup* group);
// One segment (number -1) of the element with the crossing, added to the group.
void Add_Cut_Area_Segment(const Area* element, const CutRecord& crossing, GeoGroup* group);
// The first member of the walk (the group and its members) of the class with the number.
Geometric* Find_Member_By_Number(GeoGroup* group, int32_t number, const ClassDesc* kind);
// The first and the last member of the walk that is a point; true when both exist.
bool First_Last_Points(GeoGroup* group, Point** first, Point** last);
