// Area positions of the shell model (a plane piece with its local axes, its element vertices
// and elements, its area) and area groups (numbered, named sets of positions with local axes of
// their own); their turns between local and global coordinates, local extent and label point.
// State: none. Called by the component worlds' member reading and the value queries.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// The local axes as read (a 3 × 3 block row by row, then the offset) and what follows from
// them: local = R · global + offset, R the rotation of the block's columns.
struct ShellPlacement {
    float placement[12] = {};
    Quaternion orientation = {1, 0, 0, 0};
    Vec3 origin = {0, 0, 0};
    float localRange[4] = {0, 0, 0, 0};  // least u, least v, greatest u, greatest v
    uint8_t rangeEmpty = 1;

    // orientation and origin from the placement.
    void updateOrientation();
    Vec3 pointToPlane(const Vec3& p) const;
    Vec3 planeToPoint(const Vec3& p) const;
    Vec3 vectorToPlane(const Vec3& v) const;
    Vec3 vectorFromPlane(const Vec3& v) const;
    // The extent of the plane coordinates of the FEShellVertex members at any depth (all 0
    // without any).
    void updateLocalRange(const GeoGroup& members);
};

// The four conversions of a class with a placement: point to plane, plane to point, vector to
// plane, vector from plane.
#define TLX_SHELL_PLANE_MAPS                                                                  \
    Vec3 mapPoint(const Vec3& p) const override { return pointToPlane(p); }                  \
    Vec3 mapPoint2(const Vec3& p) const override { return planeToPoint(p); }                 \
    Vec3 mapVector(const Vec3& v) const override { return vectorToPlane(v); }                \
    Vec3 mapVector2(const Vec3& v) const override { return vectorFromPlane(v); }

// The fields of an area position that its record body fills (they exist before the position
// part is read, so that the body's reader writes into them).
struct ShellAreaFields : ShellPlacement {
    int32_t elementCount = 0;
    int32_t vertexCount = 0;
    uint32_t elementKind = 0;
    uint32_t positionCode = 0;
    uint32_t positionCodeCopy = 0;
    float area = 0;
    MemberReader areaReader;
    ShellAreaFields();
};

class FEShellPosition : public ShellAreaFields, public FEViewPosition {
    TLX_READ_PROTOCOL(FEShellPosition, FEViewPosition)

public:
    FEShellPosition() = default;
    // The number, the name and the record body; "Lesefehler: FEShellPosition n" when it fails.
    explicit FEShellPosition(std::istream& in);
    // The position part with its members, then placement, counts, kind, code and area.
    explicit FEShellPosition(std::streambuf& channel);
    FEShellPosition(const FEShellPosition& other);

    void storeText(std::ostream& out) const override;
    void storeBinary(std::streambuf& channel) const override;

    char* typeNameInto(char* buffer, int size) const override;
    bool showInfo(int mode, void* context) override;
    TLX_SHELL_PLANE_MAPS
    // 306 the area; 307 to 311 reinforcement masses from the integrals of 152 to 155 and 293.
    float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override;
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;

    // The point at the middle of the local extent: on the element that holds it, else on the
    // element whose centre lies nearest, else a plain point.
    void updateLabelPoint();

private:
    void derive();
};

class FEShellPositionGroup : public ShellPlacement, public FEViewPosition {
    TLX_READ_PROTOCOL(FEShellPositionGroup, FEViewPosition)

public:
    int32_t memberCount = 0;

    FEShellPositionGroup() = default;
    // The number, the name, the tagged members, then the placement.
    explicit FEShellPositionGroup(std::istream& in);
    explicit FEShellPositionGroup(std::streambuf& channel);
    FEShellPositionGroup(const FEShellPositionGroup& other) = default;

    void storeText(std::ostream& out) const override;
    void storeBinary(std::streambuf& channel) const override;

    char* typeNameInto(char* buffer, int size) const override;
    bool showInfo(int mode, void* context) override;
    TLX_SHELL_PLANE_MAPS
};

// Registers the position classes.
void Init_Shell_Position_Unit();
