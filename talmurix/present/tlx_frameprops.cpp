/*
 * Prepares the drawing of line diagrams: the ranges of one or two quantity components, the
 * threshold for labels, the scale and the symbol size. Object and quantity list come in through
 * the update methods; calcRange then reads the selected row and calcScale derives scale and symbol
 * size from its range, so they run in this order. The settings travel as a fixed record through
 * getLimits and setLimits or are changed in a sheet, which writes them back only after OK. A new
 * stamp from a counter common to these objects marks changes.
 */
#include "talmurix/present/tlx_frameprops.h"

#include <algorithm>
#include <cmath>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/objects/tlx_thing.h"
#include "vemowin/core.h"

FrameProps* Current_Frame_Props = nullptr;

// Separate from the counter of the deformations, so stamps can be compared only among line-diagram
// properties.
static uint32_t frame_stamps = 0;  // shared by all line-diagram properties

FrameProps::FrameProps(const char* n, uint32_t f, int32_t rows)
    : name(Dup_String(n)), flags(f), rowCount(std::clamp(rows, 1, 2)) {
    newStamp();
}

// The name is duplicated so that each object releases its own; the remaining fields go through
// copyFields, the same list the assignment uses. A new plain field belongs there, or copies lose
// it.
FrameProps::FrameProps(const FrameProps& o) : name(Dup_String(o.name)) {
    copyFields(o);
    newStamp();
}

FrameProps& FrameProps::operator=(const FrameProps& o) {
    // Without this test a self-assignment would release the name and then duplicate the released
    // text.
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
    // Names and unit point into the text of the list's row; object and list are borrowed too. The
    // destructor releases only name.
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

// Layout of the 24 bytes: percent limit at 0, absolute limit at 4, flags at 8, digits at 12,
// manual scale at 16, exaggeration at 20. The mask leaves out the bits for pending, maxima and
// combined, which calcRange works out anew. setLimits must read the same offsets.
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
    // Bits outside the mask keep their present value. The pending bit is added so that settings
    // read before object and list are known still lead to a new range at the first refresh after
    // that.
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

// The object must not be null. An empty range is replaced by zero bounds, so that whatever the
// call left in min and max cannot enter the common range; the empty mark stays set.
static ValueRange Component_Range(Geometric* object, int32_t quantity) {
    int32_t state = 0;
    ValueRange r = object->valueRange(state, quantity, 0);
    if (r.empty) return {0, 0, 1};
    return r;
}

// Resets every derived value before looking at the selection, so that with no object, no row or no
// value description the quantities are -1, the ranges 0 and the texts null.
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
    // A row with the id -1 carries no quantity, so its data pointer is not used.
    const QuantityDesc* d =
        entry && entry->id != -1 ? static_cast<const QuantityDesc*>(entry->data) : nullptr;
    const ValueDesc* v = d ? d->value : nullptr;
    if (object && v) {
        if (v->flags & Value_Has_Components) {
            // The full number is kept even when only two are shown: a quantity with three
            // components has componentCount 3, but fills just the slots 1 and 2.
            componentCount = v->componentCount;
            // The record keeps two component slots: the first two components are shown.
            int32_t shown = std::min(componentCount, int32_t(2));
            for (int32_t i = 0; i < shown && v->components; ++i) {
                const int32_t* c = v->components[i];
                // A missing component leaves its slot at quantity -1 and range 0; the loop goes on
                // with the next.
                if (!c) continue;
                ValueRange r = Component_Range(object, *c);
                (i == 0 ? quantity1 : quantity2) = *c;
                (i == 0 ? min1 : min2) = r.min;
                (i == 0 ? max1 : max2) = r.max;
                // The common range starts at 0 and therefore contains 0 here: components from 3 to
                // 8 and from 4 to 6 give 0 to 8. The branch for a single quantity takes over its
                // range as it is, 3 to 8.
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
        // The threshold is taken before fixed bounds widen the range, so the percentage refers to
        // values that occur. With a largest value of 200 and 90 percent it is 180; an absolute
        // limit of 190 would win over that. The floor 1e-5 keeps it above zero.
        double h = std::max(std::fabs(minValue), std::fabs(maxValue));
        limitValue = float(std::max(std::max(std::fabs(double(absoluteLimit)), 1e-5),
                                    std::fabs(percentLimit * 0.01) * h));
        if (v->flags & Value_Fixed_Bounds) {
            // Fixed bounds can only widen the range: values from 2 to 7 with bounds 0 and 5 give 0
            // to 7, so no ordinate falls outside.
            minValue = std::min(minValue, v->lower);
            maxValue = std::max(maxValue, v->upper);
        }
        // At most one of the two flags is set, and maxima take precedence over combined.
        if (v->flags & Value_Maxima_Only)
            flags |= Frame_Maxima_Only;
        else if (componentCount > 1)
            flags |= Frame_Combined;
        if (entry->text) {
            // The row's text continues with the unit and then the names; a name is looked up only
            // if the component exists, since each step needs a further string behind the previous
            // one.
            unit = Quantity_Text_After(entry->text);
            if (componentCount >= 1) componentNames[0] = Quantity_Text_After(unit);
            if (componentCount >= 2) componentNames[1] = Quantity_Text_After(componentNames[0]);
        }
        // This is a word of flags and not a multiplier, unlike the field of the same name in the
        // deformations, so calcScale leaves it out.
        valueFactor = d->word;
    }
    // Cleared even if nothing was selected; otherwise each refresh would repeat the same fruitless
    // search.
    flags &= ~uint32_t(Frame_Range_Pending);
}

// Manual scale is taken over as it stands. In automatic mode a zero range leaves the previous
// scale, as there is nothing to divide by. The symbol size is brought up to date in both modes.
void FrameProps::calcScale() {
    double d = Object_Diagonal(object);
    if (flags & Frame_Manual_Scale) {
        scale = manualScale;
    } else {
        double g = std::max(std::fabs(maxValue), std::fabs(minValue));
        if (g != 0) {
            // Values below a ten-millionth of the diagonal count as that much, so rounding noise
            // does not lead to an enormous scale.
            g = std::max(g, 1e-7 * d);
            // The largest ordinate becomes a twentieth of the diagonal, or drawLength if that is
            // chosen. Diagonal 20, largest value 50 and both factors 1 give 0.05 * 20 / 50 = 0.02
            // before rounding.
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
        // One and a half percent of the diagonal, so 0.3 for a diagonal of 20; the stamp moves
        // only if the size differs from the last one.
        float size = object ? float(0.015 * d) : 0.2f;
        if (size != symbolSize) {
            symbolSize = size;
            newStamp();
        }
    }
}

// Keeps the list set earlier. If there is none yet, the range stays zero until a list arrives
// through one of the other update methods.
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
    object = o;
    quantities = q;
    calcRange();
    calcScale();
    newStamp();
}

// Passing Frame_Range_Pending forces a new range; with 0 it is computed only if still pending. The
// stamp is renewed even if the scale came out the same.
void FrameProps::refresh(uint32_t force) {
    if (!object || !quantities) return;
    if ((force | flags) & Frame_Range_Pending) calcRange();
    calcScale();
    newStamp();
}

// Negative limits and a digit count of 0 mean "leave as it is", so a caller can change one value
// alone. limitValue follows only with the next calcRange, for example through refresh with
// Frame_Range_Pending.
void FrameProps::setLimitValues(bool numbers, float percent, float absolute, int32_t n) {
    if (numbers)
        flags &= ~uint32_t(Frame_No_Numbers);
    else
        flags |= Frame_No_Numbers;
    if (percent >= 0) percentLimit = percent;
    if (absolute >= 0) absoluteLimit = absolute;
    if (n != 0) digits = n;
    newStamp();
}

// ---- The sheet "Grenzlinien" ----

#include "talmurix/present/tlx_propsheet.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int frame_cx = -1, frame_cy = -1;  // the sheet's centre between openings

enum {
    Code_Digits = 0,
    Code_Cancel = 2,
    Code_Smaller = 3,
    Code_Larger = 4,
    Code_Ok = 5,
    Code_Absolute = 6,
    Code_Percent = 7,
    Code_Numbers = 10,
    Code_Auto = 11,
    Code_Scale = 12,
    Code_Slider = 13,
    Code_Digits_Field = 14,
};

void Scale_Refused() {
    Sheet_Message("Der Skalierungsfaktor mu\xE1",  // muß
                  "gr\x94\xE1" "er als 0 sein.");  // größer als 0 sein.
}

}  // namespace

// Works on fields and switches of the sheet and copies them to the members after OK. Those are
// inputs only: scale itself follows with the next calcScale.
bool FrameProps::edit() {
    calcScale();
    int left, top, right, bottom;
    Sheet_Place(frame_cx, frame_cy, 124, 124, 135, 134, left, top, right, bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Grenzlinien", Code_Digits_Field, 1))
        return false;
    const int x = left, y = top;
    Sheet_Label(x + 9, y + 53, "Skalierungsfaktor");
    int autoSwitch = Sheet_Switch(x + 15, y + 63, Code_Auto, !(flags & Frame_Manual_Scale));
    Sheet_Label(x + 39, y + 72, "automatisch");
    SheetSlider slider;
    // The slider holds the decimal logarithm, so -1 to 1 covers a tenth to ten times. An
    // exaggeration of 0 or less has none and is shown as 1.
    Sheet_Slider_Init(slider, x + 126, y + 65, x + 226, y + 73, -1, 1,
                      exaggeration > 0 ? std::log10(double(exaggeration)) : 0, Code_Slider);
    Sheet_Label(x + 118, y + 72, "-");
    Sheet_Label(x + 230, y + 72, "+");
    SheetField scaleField, digitField, percentField, absoluteField;
    Sheet_Field_Init(scaleField, x + 107, y + 86, 11, "%11.4g", scale, Code_Scale);
    Sheet_Up_Button(x + 213, y + 86, Code_Larger);
    Sheet_Down_Button(x + 213, y + 97, Code_Smaller);
    Sheet_Label(x + 39, y + 97, "numerisch");
    Draw_Funny_Area_to_PS(3, x + 2, y + 118, right - 2, y + 119, 0);
    int numbers = Sheet_Switch(x + 15, y + 128, Code_Numbers, !(flags & Frame_No_Numbers));
    Sheet_Label(x + 39, y + 139, "Zahlenwerte");
    Sheet_Label(x + 39, y + 162, "Anzahl Stellen");
    Sheet_Field_Init(digitField, x + 188, y + 151, 1, "%1.0f", digits, Code_Digits_Field);
    Sheet_Label(x + 39, y + 189, "Grenze prozentual");
    Sheet_Field_Init(percentField, x + 172, y + 178, 3, "%3.0f", percentLimit, Code_Percent);
    Sheet_Label(x + 39, y + 216, "Grenze absolut");
    Sheet_Field_Init(absoluteField, x + 137, y + 205, 9, "%9.3g", absoluteLimit, Code_Absolute);
    Add_Single_Button_to_PS(x + 13, y + 241, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 113, y + 241, "TLX:FramePropsSheet");
    Add_Single_Button_to_PS(x + 211, y + 241, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // Redraws all fields from the switches: the scale is active only in manual mode, the digits
    // and limits only with numbers on. Running it after each action keeps the fields in step
    // whichever control was used.
    auto draw_all = [&]() {
        bool manual = !Sheet_Switch_On(autoSwitch), on = Sheet_Switch_On(numbers);
        Sheet_Field_Draw(scaleField, manual);
        Sheet_Field_Draw(digitField, on);
        Sheet_Field_Draw(percentField, on);
        Sheet_Field_Draw(absoluteField, on);
    };
    draw_all();
    Sheet_Slider_Draw(slider);
    msStCu(x + 21 + dx, y + 249 + dy);
    bool ok = false;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == Code_Cancel) break;
        if (code == Code_Ok) {
            ok = true;
            break;
        }
        // Kept from before the action, so that a refused entry can be put back.
        const double scaleBefore = scaleField.value, percentBefore = percentField.value,
                     absoluteBefore = absoluteField.value;
        switch (code) {
        case Code_Smaller:
        case Code_Larger:
            scaleField.value *= code == Code_Larger ? 1.5 : 0.75;
            Change_Action_State_PS(autoSwitch, 0);
            break;
        case Code_Scale:
        case Code_Percent:
        case Code_Absolute: {
            SheetField& f = code == Code_Scale     ? scaleField
                            : code == Code_Percent ? percentField
                                                   : absoluteField;
            Sheet_Edit_Field(f);
            // An entry switches to manual even if it is refused below; the earlier value then
            // stands as the manual scale.
            if (code == Code_Scale) Change_Action_State_PS(autoSwitch, 0);
            if (!(scaleField.value > 0)) {
                Scale_Refused();
                scaleField.value = scaleBefore;
            }
            // Both limits are tested and restored together. Only the edited one can have changed,
            // so the other gets back the value it already has.
            if (absoluteField.value < 0 || percentField.value < 0) {
                Sheet_Message("Der Grenzwert darf", "nicht negativ sein.");
                absoluteField.value = absoluteBefore;
                percentField.value = percentBefore;
            }
            break;
        }
        case Code_Digits_Field:
            Sheet_Edit_Field(digitField);
            // Rounded first and then limited, so 2.6 becomes 3 and 9 becomes 5.
            digitField.value = std::clamp(std::round(digitField.value), 0.0, 5.0);
            break;
        case Code_Auto:
            if (Sheet_Switch_On(autoSwitch)) {
                // The automatic scale for display: computed without the manual flag.
                uint32_t keptFlags = flags;
                float keptScale = scale;
                flags &= ~uint32_t(Frame_Manual_Scale);
                calcScale();
                scaleField.value = scale;
                flags = keptFlags;
                scale = keptScale;
            }
            break;
        case Code_Slider: Sheet_Slider_From_Mouse(slider); break;
        default: break;  // the numbers switch only changes what is shown
        }
        draw_all();
    }
    if (ok) {
        flags = Sheet_Switch_On(autoSwitch) ? flags & ~uint32_t(Frame_Manual_Scale)
                                            : flags | Frame_Manual_Scale;
        flags = Sheet_Switch_On(numbers) ? flags & ~uint32_t(Frame_No_Numbers)
                                         : flags | Frame_No_Numbers;
        // Stored in automatic mode as well, so a later change to manual starts from the number
        // last shown.
        manualScale = float(scaleField.value);
        exaggeration = float(std::pow(10.0, slider.value));
        absoluteLimit = float(absoluteField.value);
        percentLimit = float(percentField.value);
        digits = int32_t(std::lround(digitField.value));
        newStamp();
    }
    frame_cx = left + 124 + dx;
    frame_cy = top + 135 + dy;
    Undefine_Prop_Sheet();
    return ok;
}
