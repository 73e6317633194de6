// Print layout of a view: page size and margins, scale or automatic fitting, fixed text and
// symbol sizes, the printed region, the colour switch and the text blocks above and below the
// drawing, with the 576-byte page format record of the print list. State: the change-stamp
// counter shared by all print layouts. Called by the view, the print, the print list and the
// settings files.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/app/tlx_tableformat.h"

enum {
    Layout_Constructed = 0x1,
    Layout_Fixed_Page = 0x2,
    Layout_Fixed_Margins = 0x4,
    Layout_Area_Unchanged = 0x8,
    Layout_No_Head = 0x80,
    Layout_No_Legend = 0x100,
    Layout_User_Head = 0x400,
    Layout_User_Legend = 0x800,
    Layout_Open_Flag = 0x4000,
    Layout_Fixed_Scale = 0x8000,
    Layout_Fixed_Sizes = 0x10000,
    Layout_Colour = 0x20000,
    Layout_Kept_Bits = 0x20001,
    Layout_Format_Size = 576,
    Layout_String_Offset = 76,
    Layout_String_Space = 500,
    Layout_Max_Row_Strings = 500,
};

struct ViewProps;

// Fixed figures of the graphic block: bytes of a one-bit picture per cm² at 300 dots per inch,
// dots per centimetre, and the flags written around the drawing.
enum {
    Layout_Flags_Plain = 4103,     // 0x1007
    Layout_Flags_Contours = 6153,  // 0x1809
    Layout_Flags_Ruler = 0x40,
    Layout_Flags_After = 4097,     // 0x1001
    Layout_Min_Bytes = 1000,
};

struct PrintLayout {
    uint32_t stamp = 0;
    TableFormat headBlock;
    TableFormat middleBlock;
    TableFormat legendBlock;
    float pageSize[2] = {0, 0};
    Box2 printWindow{0, 0, 0, 0, 1};
    Box2 printArea{0, 0, 0, 0, 1};
    unsigned char clipFlag = 0;
    int32_t openFlags = 0;
    int32_t closeFlags = 0;
    int32_t dotCount = 0;
    float pageFactorX = 1, pageFactorY = 1;
    float printPixelSize = 0;
    float unitsPerCm = 0;
    TableFormat* userHeadBlock = nullptr;    // owned
    TableFormat* userLegendBlock = nullptr;  // owned
    float fixedPageSize[2] = {18, 25};
    float margins[4] = {0.8f, 0.8f, 0.8f, 0.8f};  // left, right, bottom, top
    float defaultPageSize[2] = {18, 25};
    Box2 storedArea{0, 0, 0, 0, 1};
    float fixedScale = 50;
    float fixedTextSize = 2;
    float fixedSymbolSize = 4;
    uint32_t flags = 0;
    int32_t areaMode = 256;

    explicit PrintLayout(uint32_t flags);
    ~PrintLayout();
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    static int formatSize() { return Layout_Format_Size; }
    int getFormat(unsigned char* record) const;
    int setFormat(const unsigned char* record);

    // Composes the head and legend texts of the view and works out the printed picture: the
    // printed area, the print window, page size, dot count, print pixel size, units per cm and
    // the clip flag. Answers the opening flags (also stored).
    int32_t layout(ViewProps* view);
    // layout, then the head of the "#SHOWGRAFIC" block, and the print state set for the drawing
    // records that follow. 1, or 0 without stream or view or when the stream is in error.
    int writeGraphic(std::FILE* out, ViewProps* view);
    // The end record and the closing "#SETFLAGS"; false without stream or view or on an error.
    bool writeEnd(std::FILE* out, ViewProps* view);

    // The printed region: the chosen area in area mode 0x2100, else the print window.
    Box2 getPrintBox() const;
    // The picture size in cm: the fixed page size with Layout_Fixed_Page, else the computed one.
    void getPictureSize(float* width, float* height) const;
    // The heading: the user's with Layout_User_Head, else the composed head block.
    const TableFormat* getHeading() const;
    // The footer: the user's with Layout_User_Legend, else the middle block.
    const TableFormat* getFooter() const;
};

// The next running number of the layouts' shared counter (the counter is increased by one).
uint32_t Next_Layout_Stamp();

// The printing lines of a block's three rows into the string area from position on, within
// space; the row counts go into counts (three 32-bit words). A string that does not fit is cut
// so that its zero byte ends the area.
// Frees the contents of the layout's three text blocks (heading, middle and legend block),
// which are empty after it; nothing without a layout.
void Table_Set_Free(PrintLayout* layout);

void Store_Block_Texts(unsigned char* counts, unsigned char*& position, int& space,
                       const TableFormat* block);
// The block rebuilt from the string area (created when the slot is empty). A string is taken
// only when its zero byte lies within the space left; counts above 500 are cut to 500.
void Load_Block_Texts(const unsigned char* counts, const unsigned char*& position, int& space,
                      TableFormat*& slot);
