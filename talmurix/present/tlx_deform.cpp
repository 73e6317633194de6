/*
 * Works out how strongly a vector quantity of the shown object is enlarged when its deformed shape
 * is drawn, and lets the user change this in a sheet. The update methods, setLimits and refresh
 * lead to calcRange, which takes range, unit and factor from the selected row of the quantity
 * list, and then to calcScale, which turns the range into a scale; calcScale reads what calcRange
 * left, so the order is fixed. Changes are marked by a new stamp from one shared counter. Three
 * free functions apply the sign and size of valueFactor to the stored range and scale.
 */
#include "talmurix/present/tlx_deform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/objects/tlx_thing.h"
#include "vemowin/core.h"

// Raised before use, so the first stamp given is 1 and two objects get different numbers until the
// counter wraps.
static uint32_t deformation_stamps = 0;  // shared by all deformation properties

// Expects strings stored one behind the other, each with its own zero byte: called on "u", "mm",
// "x" in a row it gives "mm", and called on that it gives "x". The text passed in must have a
// successor.
const char* Quantity_Text_After(const char* text) { return text + std::strlen(text) + 1; }

// The subtraction runs in double, so float bounds of great size do not overflow. A box of 3 by 4
// by 0 gives 5; a box shrunk to a point gives 0, not 1.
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

// The member initialisers have set name to null before the assignment releases it, so no stray
// pointer is passed on.
DeformationProps::DeformationProps(const DeformationProps& o) { *this = o; }

// The self-test is needed because the own name is released before o.name is duplicated. Unit and
// component names are copied as pointers into the list's row text, which this class does not own.
// Fields not listed, such as drawLength and scale, keep the target's values.
DeformationProps& DeformationProps::operator=(const DeformationProps& o) {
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

int DeformationProps::getLimits(unsigned char* r) const {
    if (!r) return 0;
    Rec_Put_F32(r, exaggeration);
    Rec_Put_U32(r + 4, flags & Deform_Limits_Mask);
    Rec_Put_F32(r + 8, manualScale);
    return 1;
}

// Only the bits of the mask are taken from the record: flags 0x0C with stored flags 0x80 become
// 0x88. The pending bit stays set while object or list is missing, so that a later refresh still
// computes the range.
int DeformationProps::setLimits(const unsigned char* r) {
    if (!r) return 0;
    exaggeration = Rec_Get_F32(r);
    manualScale = Rec_Get_F32(r + 8);
    flags = (flags & ~uint32_t(Deform_Limits_Mask)) | (Rec_Get_U32(r + 4) & Deform_Limits_Mask) |
            Deform_Range_Pending;
    if (object && quantities) {
        calcRange();
        calcScale();
        newStamp();
    }
    return 1;
}

// Everything derived is reset first, so a missing list, an absent row or the id -1 leaves a zero
// range, no texts and the factor 1 instead of values of the previous quantity.
void DeformationProps::calcRange() {
    minX = maxX = minY = maxY = minZ = maxZ = 0;
    componentNames[0] = componentNames[1] = componentNames[2] = nullptr;
    unit = nullptr;
    valueFactor = 1;
    flags &= ~uint32_t(Deform_Range_Pending);
    const ViewSelectionListRow* entry =
        quantities ? Menu_List_Row(quantities, quantities->current) : nullptr;
    if (!entry || entry->id == -1) return;
    if (entry->text) {
        // These pointers lead into the row's own text and are valid only as long as that text; the
        // row must hold unit and three names behind its short text.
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
    const auto* d = static_cast<const DeformationQuantityDesc*>(entry->data);
    // A factor of 0 counts as not given and leaves 1. A negative one is kept, since its sign turns
    // the range round in the lower and upper vectors.
    if (d && d->factor != 0) valueFactor = d->factor;
}

void DeformationProps::calcScale() {
    if (flags & Deform_Manual_Scale) {
        scale = manualScale;
    } else {
        float old = scale;
        scale = 1;
        double l = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY),
                             std::fabs(minZ), std::fabs(maxZ)});
        // Without displacements there is nothing to divide by, so the scale is 1; the negated test
        // also catches a value that is not a number.
        if (!(l > 0)) {
            if (old != 1) newStamp();
            return;
        }
        double d = Object_Diagonal(object);
        double f = std::fabs(double(valueFactor));
        // Displacements that are only numerical noise are lifted to a floor. With diagonal 10,
        // factor 1 and l = 1e-9 the divisor becomes 1e-6, which keeps the scale from growing
        // without limit.
        if (f != 0 && l * f < 1e-7 * d) l = 1e-7 * d / f;
        // The largest component is drawn a tenth of the diagonal long, or as long as drawLength
        // when that is chosen: diagonal 10, l = 0.004 and both factors 1 give 0.1 * 10 / 0.004 =
        // 250.
        double s = (flags & Deform_Use_Draw_Length) && drawLength > 0
                       ? double(sizeFactor) * exaggeration * drawLength / l
                       : double(exaggeration) * sizeFactor * 0.1 * d / l;
        if (!(flags & Deform_No_Rounding)) {
            // The second step is taken from what the first left over, so the rounded scale is a
            // sum of two steps.
            double a = calcNumberStep(0, s, 1);
            s = a + calcNumberStep(0, s - a, 1);
        }
        scale = float(s);
        if (scale != old) newStamp();
    }
    // A manual scale or an exaggeration of 0 would end here as scale 0, so 1 is put in its place.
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

// Recomputes the range only if the caller passes Deform_Range_Pending or the flag is still set;
// the scale is renewed in both cases. Without object or list the pending flag stays for later.
void DeformationProps::refresh(uint32_t force) {
    if (!object || !quantities) return;
    if ((force | flags) & Deform_Range_Pending) calcRange();
    calcScale();
    newStamp();
}

// With a negative factor the bounds swap as well as change sign: X from -2 to 5 becomes -5 to 2,
// so the lower bound comes from maxX. The size of the factor is not applied.
Vec3 Deformation_Lower_Vector(const DeformationProps& d) {
    if (d.valueFactor >= 0) return {d.minX, d.minY, d.minZ};
    return {-d.maxX, -d.maxY, -d.maxZ};
}

Vec3 Deformation_Upper_Vector(const DeformationProps& d) {
    if (d.valueFactor >= 0) return {d.maxX, d.maxY, d.maxZ};
    return {-d.minX, -d.minY, -d.minZ};
}

float Deformation_Scale(const DeformationProps& d) {
    return d.valueFactor != 0 ? d.scale / std::fabs(d.valueFactor) : d.scale;
}

// ---- The sheet "Deformationen" ----

#include "talmurix/present/tlx_propsheet.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int deform_cx = -1, deform_cy = -1;  // the sheet's centre between openings

enum {
    Code_Cancel = 2,
    Code_Smaller = 3,
    Code_Larger = 4,
    Code_Ok = 5,
    Code_Auto = 8,
    Code_Field = 9,
    Code_Slider = 10,
    Code_Undeformed = 11,
};

}  // namespace

// The loop changes only the sheet's own values; the members for manual scale, exaggeration and
// switches are written after OK. The field shows the scale divided by the factor's size: scale 250
// and factor 1000 show 0.25, and OK multiplies back to 250.
bool DeformationProps::edit() {
    calcScale();
    double factor = std::fabs(double(valueFactor));
    double shown = factor != 0 ? scale / factor : scale;
    int left, top, right, bottom;
    Sheet_Place(deform_cx, deform_cy, 124, 124, 96, 95, left, top, right, bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Deformationen", Code_Undeformed, 1))
        return false;
    const int x = left, y = top;
    Sheet_Label(x + 12, y + 53, "Skalierungsfaktor");
    int autoSwitch = Sheet_Switch(x + 18, y + 63, Code_Auto, !(flags & Deform_Manual_Scale));
    Sheet_Label(x + 42, y + 72, "automatisch");
    SheetSlider slider;
    // The slider is logarithmic: -0.7 to 0.7 means an exaggeration of about 0.2 to 5, with 1 in
    // the middle. Zero or less has no logarithm and starts in the middle.
    Sheet_Slider_Init(slider, x + 129, y + 65, x + 229, y + 73, -0.7, 0.7,
                      exaggeration > 0 ? std::log10(double(exaggeration)) : 0, Code_Slider);
    Sheet_Label(x + 121, y + 72, "-");
    Sheet_Label(x + 233, y + 72, "+");
    SheetField field;
    Sheet_Field_Init(field, x + 110, y + 86, 11, "%11.4g", shown, Code_Field);
    Sheet_Up_Button(x + 216, y + 86, Code_Larger);
    Sheet_Down_Button(x + 216, y + 97, Code_Smaller);
    Sheet_Label(x + 42, y + 97, "numerisch");
    Draw_Funny_Area_to_PS(3, x + 2, y + 119, right - 2, y + 120, 0);
    int undeformed =
        Sheet_Switch(x + 18, y + 131, Code_Undeformed, (flags & Deform_Draw_Undeformed) != 0);
    Sheet_Label(x + 42, y + 141, "undeformiertes System zeichnen");
    Add_Single_Button_to_PS(x + 13, y + 164, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 113, y + 164, "TLX:DeformationSheet");
    Add_Single_Button_to_PS(x + 211, y + 164, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // While "automatisch" is on the field shows its value grey; the field and the two scale
    // buttons still react, and using them switches "automatisch" off.
    auto set_manual = [&](bool manual) { Sheet_Field_Draw(field, manual); };
    set_manual(flags & Deform_Manual_Scale);
    Sheet_Slider_Draw(slider);
    msStCu(x + 21 + dx, y + 172 + dy);
    bool ok = false;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == Code_Cancel || code == 0) break;
        if (code == Code_Ok) {
            ok = true;
            break;
        }
        double before = field.value;
        if (code == Code_Smaller) field.value *= 0.75;
        if (code == Code_Larger) field.value *= 1.5;
        if (code == Code_Field) {
            Sheet_Edit_Field(field);
            if (!(field.value > 0)) {
                // The strings are split after \xE1 because a following "e" would be read as
                // another hexadecimal digit of the escape.
                Sheet_Message("Der Skalierungsfaktor mu\xE1",  // muß
                              "gr\x94\xE1" "er als 0 sein.");  // größer als 0 sein.
                field.value = before;
            }
        }
        if (code == Code_Smaller || code == Code_Larger || code == Code_Field) {
            Change_Action_State_PS(autoSwitch, 0);
            set_manual(true);
        }
        if (code == Code_Auto) {
            if (Sheet_Switch_On(autoSwitch)) {
                // The automatic scale for display: computed without the manual flag.
                uint32_t keptFlags = flags;
                float keptScale = scale;
                flags &= ~uint32_t(Deform_Manual_Scale);
                calcScale();
                field.value = factor != 0 ? scale / factor : scale;
                flags = keptFlags;
                scale = keptScale;
                set_manual(false);
            } else {
                set_manual(true);
            }
        }
        if (code == Code_Slider) Sheet_Slider_From_Mouse(slider);
    }
    if (ok) {
        bool manual = !Sheet_Switch_On(autoSwitch);
        flags = manual ? flags | Deform_Manual_Scale : flags & ~uint32_t(Deform_Manual_Scale);
        flags = Sheet_Switch_On(undeformed) ? flags | Deform_Draw_Undeformed
                                            : flags & ~uint32_t(Deform_Draw_Undeformed);
        newStamp();
        manualScale = float(factor != 0 ? factor * field.value : field.value);
        exaggeration = float(std::pow(10.0, slider.value));
    }
    // The centre is kept after cancel too, including the distance the sheet was displaced.
    deform_cx = left + 124 + dx;
    deform_cy = top + 96 + dy;
    Undefine_Prop_Sheet();
    return ok;
}
