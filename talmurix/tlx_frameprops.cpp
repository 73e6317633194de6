/*
 * Derives the value range, the limit value and the drawing scale of line diagrams from an object
 * and the current entry of a quantity list. The update forms set one or both inputs and then run
 * calcRange before calcScale, because the scale divides by the largest absolute value of the
 * range. Object and list are held as plain pointers; the destructor frees only the name. Stamps
 * come from one counter shared by all instances, so two instances do not show the same stamp until
 * it wraps.
 */
#include "tlx_frameprops.h"

#include <algorithm>
#include <cmath>

#include "tlx_binary.h"
#include "tlx_deform.h"
#include "tlx_geometric.h"
#include "tlx_quantdesc.h"
#include "tlx_record.h"
#include "tlx_thing.h"
#include "vemowin/core.h"

static uint32_t frame_stamps = 0;  // shared by all line-diagram properties

// The row count is forced into 1 to 2: 0 becomes 1 and 5 becomes 2.
FrameProps::FrameProps(const char* n, uint32_t f, int32_t rows)
    : name(Dup_String(n)), flags(f), rowCount(std::clamp(rows, 1, 2)) {
    newStamp();
}

FrameProps::FrameProps(const FrameProps& o) : name(Dup_String(o.name)) {
    copyFields(o);
    newStamp();
}

FrameProps& FrameProps::operator=(const FrameProps& o) {
    // Must come before the name is freed, since on self-assignment o.name is that same string.
    if (this == &o) return *this;
    Free_String(name);
    name = Dup_String(o.name);
    copyFields(o);
    newStamp();
    return *this;
}

// Every field but the name, the stamp and the three scale inputs drawLength, scale and
// sizeFactor (a copy starts with draw length 0 and factors 1; an assignment keeps its own).
void FrameProps::copyFields(const FrameProps& o) {
    componentNames[0] = o.componentNames[0];
    componentNames[1] = o.componentNames[1];
    unit = o.unit;
    min1 = o.min1, max1 = o.max1, min2 = o.min2, max2 = o.max2;
    minValue = o.minValue, maxValue = o.maxValue;
    manualScale = o.manualScale;
    quantity1 = o.quantity1, quantity2 = o.quantity2;
    object = o.object;
    quantities = o.quantities;
    percentLimit = o.percentLimit;
    absoluteLimit = o.absoluteLimit;
    limitValue = o.limitValue;
    flags = o.flags;
    valueFactor = o.valueFactor;
    componentCount = o.componentCount;
    rowCount = o.rowCount;
    exaggeration = o.exaggeration;
    hatchOrigin = o.hatchOrigin;
    symbolSize = o.symbolSize;
    digits = o.digits;
}

FrameProps::~FrameProps() { Free_String(name); }

void FrameProps::newStamp() { stamp = ++frame_stamps; }

void FrameProps::setName(const char* text) {
    Free_String(name);
    name = Dup_String(text);
    newStamp();
}

// Fills 24 bytes, six fields of four bytes each, at the offsets setLimits reads. Only the flag
// bits in Frame_Limits_Mask go into the record.
int FrameProps::getLimits(unsigned char* r) const {
    if (!r) return 0;
    Rec_Put_F32(r, percentLimit);
    Rec_Put_F32(r + 4, absoluteLimit);
    Rec_Put_U32(r + 8, flags & Frame_Limits_Mask);
    Rec_Put_I32(r + 12, digits);
    Rec_Put_F32(r + 16, manualScale);
    Rec_Put_F32(r + 20, exaggeration);
    return 1;
}

int FrameProps::setLimits(const unsigned char* r) {
    if (!r) return 0;
    percentLimit = Rec_Get_F32(r);
    absoluteLimit = Rec_Get_F32(r + 4);
    // Bits outside the mask keep their value. The pending bit makes a later refresh recalculate
    // the range when object or list is still missing here; otherwise calcRange clears it again
    // just below.
    flags = (flags & ~uint32_t(Frame_Limits_Mask)) | (Rec_Get_U32(r + 8) & Frame_Limits_Mask) |
            Frame_Range_Pending;
    digits = Rec_Get_I32(r + 12);
    manualScale = Rec_Get_F32(r + 16);
    exaggeration = Rec_Get_F32(r + 20);
    if (object && quantities) {
        calcRange();
        calcScale();
        newStamp();
    }
    return 1;
}

static ValueRange Component_Range(Geometric* object, int32_t quantity) {
    int32_t state = 0;
    ValueRange r = object->valueRange(state, quantity, 0);
    // Zeros stand in for an empty range, so its bounds cannot widen the range collected in
    // calcRange.
    if (r.empty) return {0, 0, 1};
    return r;
}

// Everything derived is reset first, so a missing object, list or value description leaves a zero
// range, no texts and quantity numbers of -1 instead of results from the previous entry.
void FrameProps::calcRange() {
    min1 = max1 = min2 = max2 = minValue = maxValue = 0;
    componentCount = 0;
    componentNames[0] = componentNames[1] = unit = nullptr;
    valueFactor = 0;
    limitValue = 0;
    quantity1 = quantity2 = -1;
    flags &= ~uint32_t(Frame_Maxima_Only | Frame_Combined);
    const ViewSelectionListRow* entry =
        quantities ? Menu_List_Row(quantities, quantities->current) : nullptr;
    const QuantityDesc* d =
        entry && entry->id != -1 ? static_cast<const QuantityDesc*>(entry->data) : nullptr;
    const ValueDesc* v = d ? d->value : nullptr;
    if (object && v) {
        if (v->flags & Value_Has_Components) {
            componentCount = v->componentCount;
            // The record keeps two component slots: the first two components are shown.
            int32_t shown = std::min(componentCount, int32_t(2));
            for (int32_t i = 0; i < shown && v->components; ++i) {
                const int32_t* c = v->components[i];
                if (!c) continue;
                ValueRange r = Component_Range(object, *c);
                (i == 0 ? quantity1 : quantity2) = *c;
                (i == 0 ? min1 : min2) = r.min;
                (i == 0 ? max1 : max2) = r.max;
                // The combined range starts at 0 and therefore always includes it: components of
                // 2..5 and 3..8 give 0..8. The single-value branch below takes its range as it is,
                // so 2..5 stays 2..5.
                minValue = std::min(minValue, r.min);
                maxValue = std::max(maxValue, r.max);
            }
        } else {
            componentCount = 1;
            quantity1 = v->quantity;
            ValueRange r = Component_Range(object, v->quantity);
            min1 = minValue = r.min;
            max1 = maxValue = r.max;
        }
        double h = std::max(std::fabs(minValue), std::fabs(maxValue));
        // The largest of the absolute limit, 1e-5 and the percentage of the peak. With a range of
        // -200..80, 5 percent and an absolute limit of 2, the peak is 200 and the limit becomes
        // 10.
        limitValue = float(std::max(std::max(std::fabs(double(absoluteLimit)), 1e-5),
                                    std::fabs(percentLimit * 0.01) * h));
        // Fixed bounds can only widen the range. They are applied after the limit value, so the
        // percentage refers to the object's own values.
        if (v->flags & Value_Fixed_Bounds) {
            minValue = std::min(minValue, v->lower);
            maxValue = std::max(maxValue, v->upper);
        }
        if (v->flags & Value_Maxima_Only)
            flags |= Frame_Maxima_Only;
        else if (componentCount > 1)
            flags |= Frame_Combined;
        if (entry->text) {
            // The unit and the component names are reached by stepping from one text to the next,
            // so each lookup needs the result of the one before.
            unit = Quantity_Text_After(entry->text);
            if (componentCount >= 1) componentNames[0] = Quantity_Text_After(unit);
            if (componentCount >= 2) componentNames[1] = Quantity_Text_After(componentNames[0]);
        }
        valueFactor = d->word;
    }
    flags &= ~uint32_t(Frame_Range_Pending);
}

void FrameProps::calcScale() {
    double d = Object_Diagonal(object);
    if (flags & Frame_Manual_Scale) {
        scale = manualScale;
    } else {
        // A range of zero has no peak to scale by, so the previous scale stays.
        double g = std::max(std::fabs(maxValue), std::fabs(minValue));
        if (g != 0) {
            // The floor tied to the diagonal keeps a tiny peak from producing a huge scale.
            g = std::max(g, 1e-7 * d);
            // Chosen so that the peak is drawn with the draw length, or with 5 percent of the
            // diagonal. With diagonal 100, peak 50 and factors of 1, s is 0.05 * 100 / 50 = 0.1,
            // which draws the peak 5 long before calcNumberStep adjusts it.
            double s = (flags & Frame_Use_Draw_Length) && drawLength > 0
                           ? double(drawLength) * sizeFactor * exaggeration / g
                           : double(sizeFactor) * exaggeration * 0.05 * d / g;
            if (!(flags & Frame_No_Rounding)) s = calcNumberStep(0, s, 1);
            float old = scale;
            scale = float(s);
            if (scale != old) newStamp();
        }
    }
    if (scale == 0) scale = 1;
    if (!(flags & Frame_Keep_Symbol_Size)) {
        // 1.5 percent of the diagonal, so 0.6 for a diagonal of 40.
        float size = object ? float(0.015 * d) : 0.2f;
        if (size != symbolSize) {
            symbolSize = size;
            newStamp();
        }
    }
}

void FrameProps::update(Geometric* o) {
    if (!o) Raise_Null_Argument("FrameProps::update(...)");
    object = o;
    calcRange();
    calcScale();
    newStamp();
}

void FrameProps::update(const ViewSelectionList* q) {
    if (!q) Raise_Null_Argument("FrameProps::update(...)");
    quantities = q;
    calcRange();
    calcScale();
    newStamp();
}

void FrameProps::update(Geometric* o, const ViewSelectionList* q) {
    if (!o || !q) Raise_Null_Argument("FrameProps::update(...)");
    // Both inputs are set before anything is calculated, so the new object is not evaluated with
    // the old list.
    object = o;
    quantities = q;
    calcRange();
    calcScale();
    newStamp();
}

void FrameProps::refresh(uint32_t force) {
    if (!object || !quantities) return;
    // The range is recalculated when either the caller or the stored flags carry the pending bit;
    // the scale is recalculated in both cases.
    if ((force | flags) & Frame_Range_Pending) calcRange();
    calcScale();
    newStamp();
}

void FrameProps::setLimitValues(bool numbers, float percent, float absolute, int32_t n) {
    if (numbers)
        flags &= ~uint32_t(Frame_No_Numbers);
    else
        flags |= Frame_No_Numbers;
    // A negative percentage or absolute limit, and a digit count of 0, mean that the stored value
    // is kept. A limit of 0 is a real value and is stored.
    if (percent >= 0) percentLimit = percent;
    if (absolute >= 0) absoluteLimit = absolute;
    if (n != 0) digits = n;
    newStamp();
}
