/*
 * Derives the factor by which a deformed object is drawn. The update() methods store the object or
 * the quantity list, then calcRange() fetches names, unit and extremes for the list's current row,
 * and calcScale() sets the largest magnitude against the object's diagonal. That order matters,
 * because the scale is computed from the range just read. setLimits() and refresh() take the same
 * path for changed settings, and a new stamp marks the change. Object and list are only pointed
 * to, so they must outlive their use here.
 */
#include "tlx_deform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tlx_binary.h"
#include "tlx_geometric.h"
#include "tlx_quantdesc.h"
#include "tlx_record.h"
#include "tlx_thing.h"
#include "vemowin/core.h"

static uint32_t deformation_stamps = 0;  // shared by all deformation properties

// Steps to the next of several zero-terminated strings stored back to back; the caller must know
// that another one follows.
const char* Quantity_Text_After(const char* text) { return text + std::strlen(text) + 1; }

// The box's space diagonal: sides 3, 4 and 0 give 5. Without an object or with an empty box it is
// 1, so calcScale() still has a length to work with.
float Object_Diagonal(const Geometric* object) {
    if (!object) return 1;
    Box3 b = object->bounds();
    if (b.empty) return 1;
    double dx = double(b.xmax) - b.xmin, dy = double(b.ymax) - b.ymin,
           dz = double(b.zmax) - b.zmin;
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

DeformationProps::DeformationProps(const char* n, uint32_t f, int32_t rows)
    : name(Dup_String(n)), flags(f), rowCount(std::clamp(rows, 1, 3)) {
    newStamp();
}

// The assignment frees name first, so the member needs an initial value that Free_String accepts.
DeformationProps::DeformationProps(const DeformationProps& o) { *this = o; }

// The name is duplicated, while unit, component names, object and list are shared pointers. The
// copy gets a stamp of its own.
DeformationProps& DeformationProps::operator=(const DeformationProps& o) {
    // Without this test a self-assignment would free the name before duplicating it.
    if (this == &o) return *this;
    Free_String(name);
    name = Dup_String(o.name);
    std::copy(o.componentNames, o.componentNames + 3, componentNames);
    unit = o.unit;
    minX = o.minX, maxX = o.maxX, minY = o.minY, maxY = o.maxY, minZ = o.minZ, maxZ = o.maxZ;
    manualScale = o.manualScale;
    valueFactor = o.valueFactor;
    flags = o.flags;
    rowCount = o.rowCount;
    object = o.object;
    quantities = o.quantities;
    newStamp();
    return *this;
}

DeformationProps::~DeformationProps() { Free_String(name); }

void DeformationProps::newStamp() { stamp = ++deformation_stamps; }

void DeformationProps::setName(const char* text) {
    Free_String(name);
    name = Dup_String(text);
    newStamp();
}

// The record takes 12 bytes: exaggeration at 0, the masked flags at 4, the manual scale at 8.
// setLimits() reads the same layout.
int DeformationProps::getLimits(unsigned char* r) const {
    if (!r) return 0;
    Rec_Put_F32(r, exaggeration);
    Rec_Put_U32(r + 4, flags & Deform_Limits_Mask);
    Rec_Put_F32(r + 8, manualScale);
    return 1;
}

int DeformationProps::setLimits(const unsigned char* r) {
    if (!r) return 0;
    exaggeration = Rec_Get_F32(r);
    manualScale = Rec_Get_F32(r + 8);
    // Flags outside the mask survive. The pending bit stays set if object or list is still
    // missing, so a later refresh() reads the range.
    flags = (flags & ~uint32_t(Deform_Limits_Mask)) | (Rec_Get_U32(r + 4) & Deform_Limits_Mask) |
            Deform_Range_Pending;
    if (object && quantities) {
        calcRange();
        calcScale();
        newStamp();
    }
    return 1;
}

// Everything is reset first, so a missing or unusable row leaves a zero range, no names and the
// factor 1.
void DeformationProps::calcRange() {
    minX = maxX = minY = maxY = minZ = maxZ = 0;
    componentNames[0] = componentNames[1] = componentNames[2] = nullptr;
    unit = nullptr;
    valueFactor = 1;
    flags &= ~uint32_t(Deform_Range_Pending);
    const ViewSelectionListRow* entry =
        quantities ? Menu_List_Row(quantities, quantities->current) : nullptr;
    if (!entry || entry->id == -1) return;
    // The row's text packs five strings: its own, the unit and three component names. The pointers
    // lead into that text and last only as long as it does.
    if (entry->text) {
        unit = Quantity_Text_After(entry->text);
        componentNames[0] = Quantity_Text_After(unit);
        componentNames[1] = Quantity_Text_After(componentNames[0]);
        componentNames[2] = Quantity_Text_After(componentNames[1]);
    }
    if (object) {
        int32_t state = 0;
        Box3 r = object->vectorRange(state, entry->id, 0);
        if (!r.empty) {
            minX = r.xmin, maxX = r.xmax, minY = r.ymin, maxY = r.ymax;
            minZ = r.zmin, maxZ = r.zmax;
        }
    }
    const QuantityDesc* d = static_cast<const QuantityDesc*>(entry->data);
    if (d && Quantity_Factor(d) != 0) valueFactor = Quantity_Factor(d);
}

void DeformationProps::calcScale() {
    if (flags & Deform_Manual_Scale) {
        scale = manualScale;
    } else {
        float old = scale;
        scale = 1;
        double l = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY),
                             std::fabs(minZ), std::fabs(maxZ)});
        // Without any deformation the scale is 1, which also avoids dividing by zero.
        if (!(l > 0)) {
            if (old != 1) newStamp();
            return;
        }
        double d = Object_Diagonal(object);
        double f = std::fabs(double(valueFactor));
        // Limits the scale for tiny values. With d = 10, f = 1 and l = 1e-9, l is raised to 1e-6.
        if (f != 0 && l * f < 1e-7 * d) l = 1e-7 * d / f;
        // Without a draw length the largest value is drawn as a tenth of the diagonal: d = 5, l =
        // 0.002 and both factors 1 give 250.
        double s = (flags & Deform_Use_Draw_Length) && drawLength > 0
                       ? double(sizeFactor) * exaggeration * drawLength / l
                       : double(exaggeration) * sizeFactor * 0.1 * d / l;
        if (!(flags & Deform_No_Rounding)) {
            double a = calcNumberStep(0, s, 1);
            s = a + calcNumberStep(0, s - a, 1);
        }
        scale = float(s);
        if (scale != old) newStamp();
    }
    if (scale == 0) scale = 1;
}

void DeformationProps::update(Geometric* o, const ViewSelectionList* q) {
    if (!o || !q) Raise_Null_Argument("DeformationProps::update(...)");
    object = o;
    quantities = q;
    calcRange();
    calcScale();
    newStamp();
}

void DeformationProps::update(Geometric* o) {
    if (!o) Raise_Null_Argument("DeformationProps::update(...)");
    object = o;
    calcRange();
    calcScale();
    newStamp();
}

void DeformationProps::update(const ViewSelectionList* q) {
    if (!q) Raise_Null_Argument("DeformationProps::update(...)");
    quantities = q;
    calcRange();
    calcScale();
    newStamp();
}

// Passing Deform_Range_Pending rereads the range; otherwise just the scale is renewed.
void DeformationProps::refresh(uint32_t force) {
    if (!object || !quantities) return;
    if ((force | flags) & Deform_Range_Pending) calcRange();
    calcScale();
    newStamp();
}

// A negative factor swaps and negates the bounds: -3 .. 1 becomes -1 .. 3.
Vec3 Deformation_Lower_Vector(const DeformationProps& d) {
    if (d.valueFactor >= 0) return {d.minX, d.minY, d.minZ};
    return {-d.maxX, -d.maxY, -d.maxZ};
}

Vec3 Deformation_Upper_Vector(const DeformationProps& d) {
    if (d.valueFactor >= 0) return {d.maxX, d.maxY, d.maxZ};
    return {-d.minX, -d.minY, -d.minZ};
}

// The sign is dropped here: scale 250 with factor -1000 gives 0.25.
float Deformation_Scale(const DeformationProps& d) {
    return d.valueFactor != 0 ? d.scale / std::fabs(d.valueFactor) : d.scale;
}
