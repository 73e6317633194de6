// Deformation properties: the shown vector quantity of the shown object, its componentwise
// range, and the scale of the deformed shape, automatic from the size of the structure or
// set in the sheet "Deformationen". State: the change-stamp counter shared by all deformation
// properties and the sheet's position. Called by the view, its settings files, the legend
// and the print.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/objects/tlx_vector.h"

class Geometric;

enum {
    Deform_Manual_Scale = 0x04,
    Deform_Range_Pending = 0x08,
    Deform_No_Rounding = 0x20,
    Deform_Use_Draw_Length = 0x40,
    Deform_Draw_Undeformed = 0x80,
    Deform_Limits_Mask = 0xE4,
    Deform_Limits_Size = 12,
};

class DeformationProps {
public:
    char* name = nullptr;
    const char* componentNames[3] = {};
    const char* unit = nullptr;
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    float manualScale = 1;
    float valueFactor = 1;
    Geometric* object = nullptr;
    const ViewSelectionList* quantities = nullptr;
    uint32_t stamp = 0;
    uint32_t flags = 0;
    int32_t rowCount = 1;
    int32_t word1 = 0, word2 = 0;
    Vec2 vector2{0, 0};
    Vec3 vector3{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Quaternion rotation2{1, 0, 0, 0};
    float drawLength = 0;
    float scale = 1;
    float sizeFactor = 1;
    float exaggeration = 1;

    DeformationProps(const char* name, uint32_t flags, int32_t rowCount);
    DeformationProps(const DeformationProps& o);
    DeformationProps& operator=(const DeformationProps& o);
    ~DeformationProps();

    void setName(const char* text);
    static int limitsSize() { return Deform_Limits_Size; }
    int getLimits(unsigned char* record) const;
    int setLimits(const unsigned char* record);
    void update(Geometric* object, const ViewSelectionList* quantities);
    void update(Geometric* object);
    void update(const ViewSelectionList* quantities);
    void refresh(uint32_t force);
    // The sheet "Deformationen": true after OK, false after cancel (nothing changed).
    bool edit();

    void calcRange();
    void calcScale();
    void newStamp();
};

Vec3 Deformation_Lower_Vector(const DeformationProps& d);
Vec3 Deformation_Upper_Vector(const DeformationProps& d);
float Deformation_Scale(const DeformationProps& d);

// The text after the zero byte of a quantity row's short text (unit, then component names).
const char* Quantity_Text_After(const char* text);
// Length of the diagonal of an object's bounds, 1 without object or bounds.
float Object_Diagonal(const Geometric* object);
