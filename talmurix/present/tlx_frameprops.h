// Line-diagram properties ("Grenzlinien"): one or two quantity components drawn as ordinates
// along beams, lines and joints, their ranges, the scale from the size of the structure, the
// label threshold, the hatch and the number labels. State: the change-stamp counter shared by
// all line-diagram properties and the sheet's position. Called by the view, its settings files,
// the legend and the line-diagram painters.
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_sellist.h"

class Geometric;

enum {
    Frame_No_Numbers = 0x01,
    Frame_Manual_Scale = 0x04,
    Frame_Keep_Symbol_Size = 0x08,
    Frame_Range_Pending = 0x10,
    Frame_No_Rounding = 0x80,
    Frame_Use_Draw_Length = 0x100,
    Frame_Maxima_Only = 0x200,
    Frame_Combined = 0x400,
    Frame_Limits_Mask = 0x1CD,
    Frame_Limits_Size = 24,
};

class FrameProps {
public:
    char* name = nullptr;
    const char* componentNames[2] = {};
    const char* unit = nullptr;
    float min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    float minValue = 0, maxValue = 0;
    float manualScale = 1;
    int32_t quantity1 = -1, quantity2 = -1;
    Geometric* object = nullptr;
    const ViewSelectionList* quantities = nullptr;
    float percentLimit = 90;
    float absoluteLimit = 0;
    float limitValue = 0;
    uint32_t stamp = 0;
    uint32_t flags = 0;
    uint32_t valueFactor = 0;  // the registry's direction flags, kept as they are
    int32_t componentCount = 0;
    int32_t rowCount = 1;
    float drawLength = 0;
    float scale = 1;
    float sizeFactor = 1;
    float exaggeration = 1;
    float hatchOrigin = 0;
    float symbolSize = 0.2f;
    int32_t digits = 3;

    FrameProps(const char* name, uint32_t flags, int32_t rowCount);
    FrameProps(const FrameProps& o);
    FrameProps& operator=(const FrameProps& o);
    ~FrameProps();

    void setName(const char* text);
    static int limitsSize() { return Frame_Limits_Size; }
    int getLimits(unsigned char* record) const;
    int setLimits(const unsigned char* record);
    void update(Geometric* object);
    void update(const ViewSelectionList* quantities);
    void update(Geometric* object, const ViewSelectionList* quantities);
    void refresh(uint32_t force);
    void setLimitValues(bool numbers, float percent, float absolute, int32_t digits);
    // The sheet "Grenzlinien": true after OK, false after cancel (nothing changed).
    bool edit();

    void calcRange();
    void calcScale();
    void newStamp();

private:
    void copyFields(const FrameProps& o);
};

// The current frame presentation of the run (the view's own one while it has one).
extern FrameProps* Current_Frame_Props;
