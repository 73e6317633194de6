// The area elements of the shell model, triangles and quadrilaterals between the element
// vertices of one area position, and the reader of an area position's compact record body:
// its head, its vertex records and its element records with their corner and edge codes.
// State: the element number counter, which runs on over every element read in the program.
// Called by the area positions' text reading.
#pragma once

#include <cstdint>
#include <istream>

#include "talmurix/viewmodel/tlx_element.h"

class FEShellTriangle : public FEViewAreaTri3D {
    TLX_GEO_PROTOCOL(FEShellTriangle, FEViewAreaTri3D)

public:
    FEShellTriangle() = default;
    explicit FEShellTriangle(std::istream& in) : FEViewAreaTri3D(in) {}
    explicit FEShellTriangle(std::streambuf& channel) : FEViewAreaTri3D(channel) {}
    char* typeNameInto(char* buffer, int size) const override;
    bool showInfo(int mode, void* context) override;
};

class FEShellQuadrilateral : public FEViewAreaQuad3D {
    TLX_GEO_PROTOCOL(FEShellQuadrilateral, FEViewAreaQuad3D)

public:
    FEShellQuadrilateral() = default;
    FEShellQuadrilateral(const FEShellQuadrilateral& other) = default;
    explicit FEShellQuadrilateral(std::istream& in) : FEViewAreaQuad3D(in) {}
    explicit FEShellQuadrilateral(std::streambuf& channel) : FEViewAreaQuad3D(channel) {}
    char* typeNameInto(char* buffer, int size) const override;
    bool showInfo(int mode, void* context) override;
};

// The corner-and-edge word of an element of n corners from its corner codes a(i) and the codes
// e(i) of the edges that end at corner i: corner bits i, 4 + i (a(i) & 4), 8 + i (a(i) & 2), edge
// bits 12 + i, 16 + i and 20 + i (the same tests on e(i) | a(i − 1) | a(i)).
uint32_t Element_Flag_Word(int n, const int32_t* cornerCodes, const int32_t* edgeCodes);

// The element record's kind normalised: 3 and above 5 give 0, else kind + 1.
uint32_t Normalised_Element_Kind(uint32_t kind);

// The elements read so far (the last number given).
int32_t Element_Number_Counter();

// Reads the body of an area position's record into the position (data: its area fields, see
// tlx_shellpos.h): head, vertices (registered in a numbering scope of their own) and elements.
// Nothing is read without an active read table; any failure fails the stream.
bool Read_Area_Elements(GeoGroup* group, std::istream& in, Geometric* owner, void* data);

// Registers the element classes.
void Init_Shell_Element_Unit();
