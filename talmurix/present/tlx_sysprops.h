// System display properties: the view's rotation and projection, the display switches of
// areas, beams, support lines and points, the xy grid, the light and the grey shading scale,
// with their settings records. State: the change-stamp counter shared by all system display
// properties. Called by the view, the painters, the projection and system display sheets and
// the view settings stream.
#pragma once

#include <cstdint>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/objects/tlx_vector.h"

// The colour table of the system display; the frame sets its defaults.
struct SystemColours {
    int16_t colour[20];
};

enum {
    Sys_Show_Element_Edges = 0x8,
    Sys_Show_Fixed_Lines = 0x10,
    Sys_Show_Position_Edges = 0x20,
    Sys_Contour_Areas = 0x40,
    Sys_Grid_X = 0x100,
    Sys_Grid_Y = 0x200,
    Sys_Fill_Areas = 0x400,
    Sys_Show_Node_Numbers = 0x800,
    Sys_Show_Area_Numbers = 0x1000,
    Sys_Show_Area_Names = 0x2000,
    Sys_Show_Beam_Numbers = 0x8000,
    Sys_Show_Beam_Names = 0x10000,
    Sys_Show_Beam_Chain_Numbers = 0x20000,
    Sys_Show_Beam_Bodies = 0x40000,
    Sys_Show_Support_Line_Numbers = 0x80000,
    Sys_Show_Support_Line_Names = 0x100000,
    Sys_Show_Support_Line_Symbols = 0x200000,
    Sys_Show_Support_Bank_Numbers = 0x400000,
    Sys_Opaque_Support_Lines = 0x800000,
    Sys_Show_Support_Point_Numbers = 0x1000000,
    Sys_Show_Support_Point_Symbols = 0x4000000,
    Sys_Show_Point_Numbers = 0x8000000,
    Sys_Show_Point_Symbols = 0x10000000,
    Sys_Shade_Areas = 0x20000000,
    Sys_Show_Axes_Symbol = 0x40000000,
    Sys_Sheet_Flags_Mask = 0x5DFFBC38,
    Sys_Show_Cross_Sections = 0x10000,
    Sys_Set_Kinds_Mask = 0xB000F,
    Sys_Projection_Half_Turn = 0x1000,
    Sys_Projection_Planar = 0x2000,
    Sys_Max_Projections = 5,
    Sys_Display_Record_Size = 8,
    Sys_Display2_Record_Size = 16,
    Sys_Projection_Record_Size = 60,
    Sys_Display_Set_Size = 36,
    Sys_Display_Set_Key = 1731,
};

class SystemProps {
public:
    const PaletteProps* palette = nullptr;
    LightSource* light = nullptr;
    float firstLevel = 0;
    float levelStep = 1;
    int32_t levelCount = 0;
    int32_t contourTable = 0;
    uint32_t stamp = 0;
    char* name = nullptr;
    char* description = nullptr;
    Vec3 centre{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vec3 pivot{0, 0, 0};
    float azimuth = 30;
    float inclination = 20;
    float viewerDistance = 0;
    float gridOriginU = 0, gridOriginV = 0;
    float gridSpacingU = 1, gridSpacingV = 1;
    SystemColours* systemColours = nullptr;
    float* extra = nullptr;
    uint32_t displayFlags = 0;
    uint32_t displayFlags2 = 0;
    int32_t projection = 0;
    uint32_t projectionFlags = 0;
    uint32_t displayKinds = 0;
    int32_t projectionCount = 0;
    int32_t projectionIds[Sys_Max_Projections] = {};

    SystemProps(const char* name, const char* description, SystemColours* colours,
                LightSource* light, const PaletteProps* palette, int32_t contourTable,
                uint32_t displayFlags, int32_t projection, uint32_t projectionFlags,
                uint32_t displayKinds, int32_t projectionCount, const int32_t* projectionIds,
                uint32_t displayFlags2);
    ~SystemProps();
    SystemProps(const SystemProps&) = delete;
    SystemProps& operator=(const SystemProps&) = delete;

    int activate() const;
    void setGridLines(uint32_t bits);
    void setGrid(uint32_t bits, float ox, float sx, float oy, float sy);
    void getGrid(uint32_t& bits, float& ox, float& sx, float& oy, float& sy) const;

    static int displaySize() { return Sys_Display_Record_Size; }
    bool getDisplay(unsigned char* record) const;
    bool setDisplay(const unsigned char* record);
    static int display2Size() { return Sys_Display2_Record_Size; }
    bool getDisplay2(unsigned char* record) const;
    bool setDisplay2(const unsigned char* record);
    static int projectionSize() { return Sys_Projection_Record_Size; }
    bool getProjection(unsigned char* record) const;
    bool setProjection(const unsigned char* record);

    void newStamp();
};

// The shading levels of a palette of n colours with s shades: none without colours.
void Shading_Levels(int32_t n, uint32_t s, float& first, float& step, int32_t& count);
