// Area positions and area groups of the shell model.
#include "talmurix/shell/tlx_shellpos.h"

#include <cstdio>
#include <istream>
#include <unordered_map>
#include <unordered_set>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/objects/tlx_textstream.h"

ClassDesc FEShellPosition::descriptor = {nullptr, nullptr, "FEShellPosition", 664};
ClassDesc FEShellPositionGroup::descriptor = {nullptr, nullptr, "FEShellPositionGroup", 668};

// ---- local axes ----

void ShellPlacement::updateOrientation() { Axes_To_Quaternion(placement, &orientation, &origin); }

Vec3 ShellPlacement::pointToPlane(const Vec3& p) const {
    Vec3 v = vectorToPlane(p);
    return {v.x + origin.x, v.y + origin.y, v.z + origin.z};
}

Vec3 ShellPlacement::planeToPoint(const Vec3& p) const {
    return vectorFromPlane({p.x - origin.x, p.y - origin.y, p.z - origin.z});
}

// The orientation built from the block's columns turns those columns onto the global axes, so
// R · v (rows of the block into v) is the turn by the orientation's inverse.
Vec3 ShellPlacement::vectorToPlane(const Vec3& v) const {
    Quaternion turn;
    Quat_Inverse(turn, orientation);
    Vec3 r = v;
    Quat_Rotate_Point(turn, r);
    return r;
}

Vec3 ShellPlacement::vectorFromPlane(const Vec3& v) const {
    Vec3 r = v;
    Quat_Rotate_Point(orientation, r);
    return r;
}

namespace {

// The extent of the plane coordinates of the FEShellVertex objects among the members, at any
// depth.
void Grow_Plane_Range(const GeoGroup& members, float* r, bool& any) {
    for (int32_t i = 0; i < members.size(); ++i) {
        Geometric* m = members.memberAt(i);
        if (!m) continue;
        if (!m->isKindOf(&FEShellVertex::descriptor)) {
            if (const GeoGroup* g = m->asGroupConst()) Grow_Plane_Range(*g, r, any);
            continue;
        }
        auto* v = static_cast<FEShellVertex*>(m->castTo(&FEShellVertex::descriptor));
        if (!any) {
            r[0] = r[2] = v->planeU;
            r[1] = r[3] = v->planeV;
            any = true;
            continue;
        }
        if (v->planeU < r[0]) r[0] = v->planeU;
        if (v->planeV < r[1]) r[1] = v->planeV;
        if (v->planeU > r[2]) r[2] = v->planeU;
        if (v->planeV > r[3]) r[3] = v->planeV;
    }
}

} // namespace

void ShellPlacement::updateLocalRange(const GeoGroup& members) {
    bool any = false;
    float r[4] = {0, 0, 0, 0};
    Grow_Plane_Range(members, r, any);
    for (int i = 0; i < 4; ++i) localRange[i] = r[i];
    rangeEmpty = 0;
}

// ---- positions ----

namespace {

// Puts every element corner that is not one of the position's own vertices onto its own vertex
// of the same number. A stored element's corners come back as objects of their own (or, under a
// read table, as the objects first read for them), which are then freed; a copy's elements still
// name the source's vertices, which stay the source's.
void Repoint_Corners(GeoGroup& position, bool freeStrays) {
    std::unordered_map<int32_t, const Point*> byNumber;
    std::unordered_set<const Point*> own;
    for (int32_t i = 0; i < position.size(); ++i) {
        Geometric* m = position.memberAt(i);
        if (!m || !m->isKindOf(&FEShellVertex::descriptor)) continue;
        auto* v = static_cast<FEShellVertex*>(m->castTo(&FEShellVertex::descriptor));
        own.insert(v);
        byNumber.emplace(v->getNumber(), v);
    }
    std::unordered_set<const Point*> strays;
    for (int32_t i = 0; i < position.size(); ++i) {
        Geometric* m = position.memberAt(i);
        const Point** corners = nullptr;
        int n = 0;
        if (m && m->isKindOf(&FEViewAreaTri3D::descriptor)) {
            corners = static_cast<FEViewAreaTri3D*>(m->castTo(&FEViewAreaTri3D::descriptor))->corners;
            n = 3;
        } else if (m && m->isKindOf(&FEViewAreaQuad3D::descriptor)) {
            corners = static_cast<FEViewAreaQuad3D*>(m->castTo(&FEViewAreaQuad3D::descriptor))->corners;
            n = 4;
        }
        for (int k = 0; k < n; ++k) {
            const Point* c = corners[k];
            if (!c || c == &Default_Point || own.count(c)) continue;
            strays.insert(c);
            auto it = byNumber.find(c->getNumber());
            corners[k] = it != byNumber.end() ? it->second : &Default_Point;
        }
    }
    if (freeStrays)
        for (const Point* p : strays) delete const_cast<Point*>(p);
}

} // namespace

ShellAreaFields::ShellAreaFields() : areaReader{Read_Area_Elements, this} {}

FEShellPosition::FEShellPosition(std::istream& in)
    : ShellAreaFields(), FEViewPosition(in, &areaReader) {
    derive();
    if (!in.good()) std::printf("Lesefehler: %s %d\n", descriptor.name, getNumber());
}

FEShellPosition::FEShellPosition(std::streambuf& channel) : FEViewPosition(channel) {
    Repoint_Corners(*this, true);
    Read_Binary_Floats(channel, placement, 12);
    Read_Binary_Int(channel, &elementCount);
    Read_Binary_Int(channel, &vertexCount);
    Read_Binary_Uint(channel, &elementKind);
    Read_Binary_Uint(channel, &positionCode);
    Read_Binary_Float(channel, &area);
    positionCodeCopy = positionCode;
    derive();
}

FEShellPosition::FEShellPosition(const FEShellPosition& o)
    : ShellAreaFields(o), FEViewPosition(o) {
    areaReader.data = static_cast<ShellAreaFields*>(this);
    Repoint_Corners(*this, false);
    updateLabelPoint();
}

void FEShellPosition::derive() {
    updateOrientation();
    updateLocalRange(*this);
    updateLabelPoint();
}

void FEShellPosition::updateLabelPoint() {
    attach(nullptr);
    const float u = (localRange[0] + localRange[2]) * 0.5f, v = (localRange[1] + localRange[3]) * 0.5f;
    // The element that holds the middle; else the one whose centre lies nearest to it.
    Geometric* nearest = nullptr;
    Vec2 nearestCentre = {0, 0};
    double best = 0;
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        if (PointOnArea* on = Element_Point_Locate(m, u, v)) {
            attach(on);
            return;
        }
        const Box2 box = Element_Box(m);
        if (box.empty) continue;
        const Vec2 centre = {(box.xmin + box.xmax) * 0.5f, (box.ymin + box.ymax) * 0.5f};
        const double d = (centre.x - u) * (centre.x - u) + (centre.y - v) * (centre.y - v);
        if (!nearest || d < best) nearest = m, nearestCentre = centre, best = d;
    }
    if (nearest)
        if (PointOnArea* on = Element_Point_Locate(nearest, nearestCentre.x, nearestCentre.y)) {
            attach(on);
            return;
        }
    attach(new Point3D(planeToPoint({u, v, 0})));
}

void FEShellPosition::storeText(std::ostream& out) const {
    FEViewPosition::storeText(out);
    Write_Float_Array(out, placement, 12, 0);
    out << elementCount << ' ' << vertexCount << '\n';
    out << elementKind << ' ' << positionCode << '\n';
    out << area << '\n';
}

void FEShellPosition::storeBinary(std::streambuf& channel) const {
    FEViewPosition::storeBinary(channel);
    Write_Binary_Floats(channel, placement, 12);
    Write_Binary_Int(channel, &elementCount);
    Write_Binary_Int(channel, &vertexCount);
    Write_Binary_Uint(channel, &elementKind);
    Write_Binary_Uint(channel, &positionCode);
    Write_Binary_Float(channel, &area);
}

char* FEShellPosition::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Position");
}

namespace {

// The quantities the position answers itself: its area and the reinforcement masses.
bool Own_Position_Quantity(int32_t quantity) { return quantity >= 306 && quantity <= 311; }

} // namespace

float FEShellPosition::scalarValue(int32_t& state, int32_t quantity, int32_t options) const {
    if (!Own_Position_Quantity(quantity))
        return FEViewPosition::scalarValue(state, quantity, options);
    state = Value_Delivered;
    if (quantity == 306) return area;
    // The integral of the reinforcement over the elements (cm²/m × m²) times 7.85 t/m³.
    static const int32_t integrated[5] = {152, 153, 154, 155, 293};
    const IntegralValue integral = integralValue(integrated[quantity - 307], options);
    if (integral.state != Value_Delivered) {
        state = Value_Nothing;
        return 0;
    }
    return float(0.000785 * integral.value);
}

ValueRange FEShellPosition::valueRange(int32_t& state, int32_t quantity, int32_t options) const {
    if (!Own_Position_Quantity(quantity))
        return FEViewPosition::valueRange(state, quantity, options);
    const float x = scalarValue(state, quantity, options);
    state = Value_Delivered;
    return {x, x, 0};
}

// ---- area groups ----

FEShellPositionGroup::FEShellPositionGroup(std::istream& in)
    : FEViewPosition(in, &Default_Member_Reader) {
    memberCount = size();
    Read_Float_Array(in, placement, 12);
    updateOrientation();
    updateLocalRange(*this);
}

FEShellPositionGroup::FEShellPositionGroup(std::streambuf& channel) : FEViewPosition(channel) {
    Read_Binary_Int(channel, &memberCount);
    Read_Binary_Floats(channel, placement, 12);
    updateOrientation();
    updateLocalRange(*this);
}

void FEShellPositionGroup::storeText(std::ostream& out) const {
    FEViewPosition::storeText(out);
    out << memberCount << '\n';
    Write_Float_Array(out, placement, 12, 0);
}

void FEShellPositionGroup::storeBinary(std::streambuf& channel) const {
    FEViewPosition::storeBinary(channel);
    Write_Binary_Int(channel, &memberCount);
    Write_Binary_Floats(channel, placement, 12);
}

char* FEShellPositionGroup::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Fl\x84" "chengruppe");  // Flächengruppe
}

void Init_Shell_Position_Unit() {
    Register_Class(&FEShellPosition::descriptor, new FEShellPosition());
    Register_Class(&FEShellPositionGroup::descriptor, new FEShellPositionGroup());
}
