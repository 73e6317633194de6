/*
 * Converts a print layout to a byte record and back. getFormat and setFormat must walk the record
 * in the same order: fixed fields, optional scale and sizes, then the texts of the head block and
 * of the legend block. Position and remaining space are passed by reference, so the second block
 * begins where the first one stopped.
 */
#include "tlx_printlayout.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tlx_record.h"

static uint32_t layout_stamps = 0;  // shared by all print layouts

PrintLayout::PrintLayout(uint32_t f) : flags(f | Layout_Constructed) { stamp = ++layout_stamps; }

PrintLayout::~PrintLayout() {
    // The layout owns both blocks; Load_Block_Texts allocates them into these slots.
    delete userHeadBlock;
    delete userLegendBlock;
}

void Store_Block_Texts(unsigned char* counts, unsigned char*& pos, int& space,
                       const TableFormat* block) {
    uint32_t n[3] = {0, 0, 0};
    if (block) {
        for (int r = 0; r < 3; ++r) {
            int lines = Table_Row_Line_Count(block, r);
            for (int j = 0; j < lines && space > 0; ++j) {
                const char* s = Table_Row_Cell_Text(block, r, j);
                // The last text is cut to fit and still gets its zero byte. With 5 bytes left,
                // "Legend" is stored as "Lege" and a zero, and the space of 0 then ends the loops.
                int k = int(std::min<size_t>(size_t(space), std::strlen(s) + 1));
                std::memcpy(pos, s, size_t(k - 1));
                pos[k - 1] = 0;
                ++n[r];
                pos += k;
                space -= k;
            }
        }
    }
    // Counts the texts really stored, not the lines of the block, so a reader does not expect
    // texts that found no room. Without a block, three zeros are written.
    for (int r = 0; r < 3; ++r) Rec_Put_U32(counts + 4 * r, n[r]);
}

void Load_Block_Texts(const unsigned char* counts, const unsigned char*& pos, int& space,
                      TableFormat*& slot) {
    if (!slot) slot = new TableFormat;
    bool reading = true;
    for (int r = 0; r < 3; ++r) {
        // The count comes from the record, so it is bounded before it sizes a row; a negative one
        // becomes 0.
        int32_t n = std::clamp(Rec_Get_I32(counts + 4 * r), 0, int32_t(Layout_Max_Row_Strings));
        Table_Resize_Row(slot, r, n);
        for (int j = 0; j < n && reading; ++j) {
            // The zero byte is looked for only within the space left.
            const void* end = space > 0 ? std::memchr(pos, 0, size_t(space)) : nullptr;
            // Without a terminating zero the start of the next text is unknown, so reading stops
            // for the remaining rows too. Those rows are still resized to their counts.
            if (!end) {
                reading = false;
                break;
            }
            int len = int(static_cast<const unsigned char*>(end) - pos);
            space -= len + 1;
            Table_Set_Cell_Text(slot, r, j, reinterpret_cast<const char*>(pos));
            pos += len + 1;
        }
    }
}

int PrintLayout::getFormat(unsigned char* r) const {
    if (!r) return 0;
    // The kept bits belong to the layout in memory. They are left out here, and setFormat
    // preserves those of the layout it fills.
    Rec_Put_U32(r, flags & ~uint32_t(Layout_Kept_Bits));
    Rec_Put_I32(r + 4, areaMode);
    Rec_Put_F32(r + 8, fixedPageSize[0]);
    Rec_Put_F32(r + 12, fixedPageSize[1]);
    for (int i = 0; i < 4; ++i) Rec_Put_F32(r + 16 + 4 * i, margins[i]);
    Rec_Put_F32(r + 32, storedArea.xmin);
    Rec_Put_F32(r + 36, storedArea.ymin);
    Rec_Put_F32(r + 40, storedArea.xmax);
    Rec_Put_F32(r + 44, storedArea.ymax);
    r[48] = storedArea.empty;
    unsigned char* pos = r + Layout_String_Offset;
    int space = Layout_String_Space;
    // The optional values take their room from the string area: with both present, the texts start
    // 12 bytes later and have 12 bytes less.
    if (flags & Layout_Fixed_Scale) {
        Rec_Put_F32(pos, fixedScale);
        pos += 4, space -= 4;
    }
    if (flags & Layout_Fixed_Sizes) {
        Rec_Put_F32(pos, fixedTextSize);
        Rec_Put_F32(pos + 4, fixedSymbolSize);
        pos += 8, space -= 8;
    }
    Store_Block_Texts(r + 52, pos, space, userHeadBlock);
    Store_Block_Texts(r + 64, pos, space, userLegendBlock);
    return 1;
}

int PrintLayout::setFormat(const unsigned char* r) {
    if (!r) return 0;
    uint32_t w = Rec_Get_U32(r);
    flags = (w & ~uint32_t(Layout_Kept_Bits)) | (flags & Layout_Kept_Bits);
    areaMode = Rec_Get_I32(r + 4);
    fixedPageSize[0] = Rec_Get_F32(r + 8);
    fixedPageSize[1] = Rec_Get_F32(r + 12);
    for (int i = 0; i < 4; ++i) margins[i] = Rec_Get_F32(r + 16 + 4 * i);
    storedArea = {Rec_Get_F32(r + 32), Rec_Get_F32(r + 36), Rec_Get_F32(r + 40),
                  Rec_Get_F32(r + 44), r[48]};
    const unsigned char* pos = r + Layout_String_Offset;
    int space = Layout_String_Space;
    // Tested on the record's word and not on flags, because the kept bits in flags come from this
    // layout and say nothing about the record.
    if (w & Layout_Fixed_Scale) {
        fixedScale = Rec_Get_F32(pos);
        pos += 4, space -= 4;
    }
    if (w & Layout_Fixed_Sizes) {
        fixedTextSize = Rec_Get_F32(pos);
        fixedSymbolSize = Rec_Get_F32(pos + 4);
        pos += 8, space -= 8;
    }
    Load_Block_Texts(r + 52, pos, space, userHeadBlock);
    Load_Block_Texts(r + 64, pos, space, userLegendBlock);
    stamp = ++layout_stamps;
    return 1;
}
