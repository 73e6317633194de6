/*
 * Saves the display settings of a view as a chain of tagged blocks and reads them back. Each block
 * has a 12-byte head with tag, id and length; tables link the ids of fixed length to their get and
 * set functions, while range, table list and hook blocks are handled apart. The same chain goes
 * through interchangeable read and write callbacks to a binary file, to hexadecimal text or, by
 * way of a temporary file, to a key file record. Writing passes through one shared buffer that
 * must first be sized for the selector, and paths through one shared path buffer, so calls must
 * not overlap.
 */
#include "talmurix/present/tlx_iniblock.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_contoursheet.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_keyblock.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace {

// Four bytes of tag including its zero, then id and length as four bytes each, lowest byte first.
constexpr int Header_Size = 12;
constexpr int Path_Size = 261;
constexpr int Table_List_Count = 6;
constexpr int Range_Size = View_Range_Record_Size;

const char Ini_Name[] = "TLX.INI";
const char Temp_Name[] = "ITLX.TMP";
// The new files take the output until it is complete; the bad ones keep a settings file that could
// not be read.
const char Ini_New_Name[] = "TLX.NEW";
const char Temp_New_Name[] = "ITLX.NEW";
const char Ini_Bad_Name[] = "TLX.BAD";
const char Temp_Bad_Name[] = "ITLX.BAD";

int Empty_Size(void*) { return 0; }
bool Empty_Get(ViewProps*, unsigned char*, void*) { return true; }
bool Empty_Set(ViewProps*, const unsigned char*, void*) { return true; }
// With size 0 the default hook still gives a valid block: a head with id 1024 and no data.
const SettingsHook Default_Hook = {Empty_Size, Empty_Get, Empty_Set, nullptr};
// Held by value, but userData is only a pointer and must stay valid as long as the hook is
// installed.
SettingsHook Hook = Default_Hook;

// Grows on demand and is kept for the next call. Its capacity also serves readSettings as the
// greatest block length it accepts.
unsigned char* Buffer = nullptr;
int Buffer_Capacity = 0;
// Holds the result of View_Ini_Path, so the next such call overwrites a pointer handed out before.
char Path_Buffer[Path_Size];

// One block kind of fixed length: its id, selector bit and length, and its record through the
// source object of the view (false: no source).
struct BlockKind {
    int32_t id;
    uint32_t selector;
    int32_t length;
    bool (*get)(ViewProps* view, unsigned char* record);
    bool (*set)(ViewProps* view, const unsigned char* record);
};

bool Get_System(ViewProps* v, unsigned char* r) { return v->systemProps && v->systemProps->getDisplay(r); }
bool Set_System(ViewProps* v, const unsigned char* r) { return v->systemProps && v->systemProps->setDisplay(r); }
bool Get_System2(ViewProps* v, unsigned char* r) { return v->systemProps && v->systemProps->getDisplay2(r); }
bool Set_System2(ViewProps* v, const unsigned char* r) { return v->systemProps && v->systemProps->setDisplay2(r); }
bool Get_Projection(ViewProps* v, unsigned char* r) { return v->systemProps && v->systemProps->getProjection(r); }
bool Set_Projection(ViewProps* v, const unsigned char* r) { return v->systemProps && v->systemProps->setProjection(r); }
// Contour limits pass through a struct and a byte conversion, whereas the other kinds hand the
// record straight to their object.
bool Get_Contour(ViewProps*, unsigned char* r) {
    ContourLimits l;
    if (!View_Current.contour || !View_Current.contour->getLimits(&l)) return false;
    Contour_Limits_To_Bytes(l, r);
    return true;
}
bool Set_Contour(ViewProps*, const unsigned char* r) {
    if (!View_Current.contour) return false;
    ContourLimits l;
    Contour_Limits_From_Bytes(r, l);
    return View_Current.contour->setLimits(&l) != 0;
}
// The view argument is not used here: the record belongs to the objects of View_Current. The same
// holds for contour, numbers and frame, while vectors and table use global objects.
bool Get_Deformation(ViewProps*, unsigned char* r) { return View_Current.deformation && View_Current.deformation->getLimits(r); }
bool Set_Deformation(ViewProps*, const unsigned char* r) { return View_Current.deformation && View_Current.deformation->setLimits(r); }
bool Get_Vectors(ViewProps*, unsigned char* r) { return Vector_Grid_Props && Vector_Grid_Props->toRecord(r); }
bool Set_Vectors(ViewProps*, const unsigned char* r) { return Vector_Grid_Props && Vector_Grid_Props->assign(r); }
bool Get_Numbers(ViewProps*, unsigned char* r) { return View_Current.numbers && View_Current.numbers->toRecord(r); }
bool Set_Numbers(ViewProps*, const unsigned char* r) { return View_Current.numbers && View_Current.numbers->assign(r); }
bool Get_Frame(ViewProps*, unsigned char* r) { return View_Current.frame && View_Current.frame->getLimits(r); }
bool Set_Frame(ViewProps*, const unsigned char* r) { return View_Current.frame && View_Current.frame->setLimits(r); }
bool Get_Page(ViewProps* v, unsigned char* r) { return v->printLayout && v->printLayout->getFormat(r); }
bool Set_Page(ViewProps* v, const unsigned char* r) { return v->printLayout && v->printLayout->setFormat(r); }
bool Get_Table(ViewProps*, unsigned char* r) { return Result_Table_Props && Result_Table_Props->toRecord(r); }
bool Set_Table(ViewProps*, const unsigned char* r) { return Result_Table_Props && Result_Table_Props->assign(r); }

// Whether each kind has its source, without filling anything.
bool Has_Source(ViewProps* v, uint32_t selector) {
    // Expects exactly one selector bit; a combination ends in the default branch. It lets
    // Write_Kind tell a missing object, which is passed over, from a failing get, which stops the
    // writing.
    switch (selector) {
    case Settings_System:
    case Settings_System2:
    case Settings_Projection: return v->systemProps != nullptr;
    case Settings_Contour: return View_Current.contour != nullptr;
    case Settings_Deformation: return View_Current.deformation != nullptr;
    case Settings_Vectors: return Vector_Grid_Props != nullptr;
    case Settings_Numbers: return View_Current.numbers != nullptr;
    case Settings_Frame: return View_Current.frame != nullptr;
    case Settings_Page_Format: return v->printLayout != nullptr;
    case Settings_Table: return Result_Table_Props != nullptr;
    default: return false;
    }
}

// In the order in which they are written; the range, table list and hook blocks follow.
const BlockKind Fixed_Kinds[] = {
    {1, Settings_System, Sys_Display_Record_Size, Get_System, Set_System},
    {0x4000, Settings_System2, Sys_Display2_Record_Size, Get_System2, Set_System2},
    {2, Settings_Contour, 96, Get_Contour, Set_Contour},
    {4, Settings_Deformation, Deform_Limits_Size, Get_Deformation, Set_Deformation},
    {8, Settings_Vectors, Grid_Record_Size, Get_Vectors, Set_Vectors},
    {16, Settings_Numbers, Grid_Record_Size, Get_Numbers, Set_Numbers},
    {64, Settings_Frame, Frame_Limits_Size, Get_Frame, Set_Frame},
    {256, Settings_Projection, Sys_Projection_Record_Size, Get_Projection, Set_Projection},
};
// Kept apart from the first table because the range block is written between the two.
const BlockKind Late_Kinds[] = {
    {2048, Settings_Page_Format, Layout_Format_Size, Get_Page, Set_Page},
    {4096, Settings_Table, Table_Record_Size, Get_Table, Set_Table},
};

// Gives null also for the ids 512, 1024 and 8192, which have no table entry; readSettings must
// test for these itself.
const BlockKind* Kind_Of(int32_t id) {
    for (const BlockKind& k : Fixed_Kinds)
        if (k.id == id) return &k;
    for (const BlockKind& k : Late_Kinds)
        if (k.id == id) return &k;
    return nullptr;
}

bool Write_Head(Ini_Write_Fct write, void* stream, int32_t id, uint32_t length) {
    unsigned char head[Header_Size] = {'T', 'L', 'X', 0};
    Put_Le32(head + 4, uint32_t(id));
    Put_Le32(head + 8, length);
    // Written as one item of 12 bytes, not as 12 items: Hex_Write puts an item on one line and the
    // result is compared with 1.
    return write(head, Header_Size, 1, stream) == 1;
}

bool Write_Kind(ViewProps* v, const BlockKind& k, uint32_t selector, Ini_Write_Fct write,
                void* stream) {
    // A kind that is not selected or has no object counts as success, so the remaining blocks are
    // still written. The buffer must already be large enough for this selector.
    if (!(selector & k.selector) || !Has_Source(v, k.selector)) return true;
    if (!k.get(v, Buffer)) return false;
    return Write_Ini_Header(write, stream, Buffer, uint32_t(k.length), k.id);
}

// Reads and drops n bytes through the small chunk (never into the settings buffer).
bool Skip_Bytes(Ini_Read_Fct read, void* stream, uint32_t n) {
    // A length of 600 is read as 256, 256 and 88 bytes. A short read means the stream ended inside
    // the block and is reported as failure.
    unsigned char chunk[256];
    while (n > 0) {
        const uint32_t m = std::min<uint32_t>(n, sizeof chunk);
        if (read(chunk, 1, m, stream) != m) return false;
        n -= m;
    }
    return true;
}

// Hexadecimal text: each byte as a blank and lower-case digits; a header on one line, each
// data byte on a line of its own.
size_t Hex_Write(const void* buffer, size_t size, size_t count, void* stream) {
    // Follows the contract of fwrite by returning the number of complete items. The tag of a head
    // appears as " 54 4c 58 0", without leading zeros.
    auto* f = static_cast<std::FILE*>(stream);
    const auto* b = static_cast<const unsigned char*>(buffer);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < size; ++j) {
            if (std::fprintf(f, " %x", unsigned(b[i * size + j])) < 0) return i;
            if (size == 1 && std::fputc('\n', f) == EOF) return i;
        }
        if (size != 1 && std::fputc('\n', f) == EOF) return i;
    }
    return count;
}

// Blank-separated hexadecimal tokens, whatever the line breaks; a token above 0xff or not
// hexadecimal ends the reading.
size_t Hex_Read(void* buffer, size_t size, size_t count, void* stream) {
    // Returns complete items as fread does, so a head that breaks off after 7 of its 12 bytes
    // gives 0 and not 7.
    auto* f = static_cast<std::FILE*>(stream);
    auto* b = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < size; ++j) {
            unsigned value = 0;
            if (std::fscanf(f, " %x", &value) != 1 || value > 0xff) return i;
            b[i * size + j] = static_cast<unsigned char>(value);
        }
    return count;
}

// The default file of the program folder: the one of the application number, else TLX.INI.
std::string Default_Path(bool numbered) {
    char name[64];
    // The number is padded to five digits: application 42 looks for \TLX00042.INI.
    if (numbered) std::snprintf(name, sizeof name, "\\TLX%5.5d.INI", CurOb_Application_Number());
    else std::snprintf(name, sizeof name, "\\TLX.INI");
    return std::string(CurOb_Programpath()) + name;
}

const char* Into_Path_Buffer(const std::string& path) {
    // One byte is needed for the closing zero, so 260 characters fit and 261 are refused with null
    // instead of being cut.
    if (path.size() >= size_t(Path_Size)) return nullptr;
    std::memcpy(Path_Buffer, path.c_str(), path.size() + 1);
    return Path_Buffer;
}

// The numbered file is taken only if it exists. The plain name is returned without a test, so
// opening it may still fail.
const char* Default_File() {
    const std::string numbered = Default_Path(true);
    if (!plat::Find_Existing(numbered).empty()) return Into_Path_Buffer(numbered);
    return Into_Path_Buffer(Default_Path(false));
}

bool Read_Stream_File(ViewProps* view, std::FILE* f, uint32_t selector) {
    // The mask drops selector bits that are not meant for files. The stream is closed here in both
    // cases, and callers must not use it again.
    const bool ok = view->readSettings(Settings_Read_Bytes, f, selector & Settings_File_Mask);
    std::fclose(f);
    return ok;
}

// Reads a settings file of the component folder; one that cannot be read is kept aside under
// the bad name (replacing an older one) so that the next start falls back to the next source.
bool Read_Work_File(ViewProps* view, const char* name, const char* bad, uint32_t selector) {
    std::FILE* f = Fopen_Work(name, "rb");
    if (!f) return false;
    if (Read_Stream_File(view, f, selector)) return true;
    PrintMessage("Die Ansichtseinstellungen %s sind nicht lesbar\n"
                 "und bleiben unbenutzt (beiseitegelegt als %s).", name, bad);
    // The file is closed by now, which Windows needs before a rename. The older bad file goes
    // first to free its name; if the rename still fails, the file is deleted, since it would
    // otherwise be met again at each start.
    Remove_Work(bad);
    if (!Rename_Work_File(name, bad)) Remove_Work(name);
    return false;
}

// An unreadable default file is only reported as false; it is neither moved nor deleted.
bool Read_Default_File(ViewProps* view, uint32_t selector) {
    const char* path = View_Ini_Path(4, true);
    if (!path) return false;
    std::FILE* f = plat::Fopen(path, "rb");
    return f && Read_Stream_File(view, f, selector);
}

}  // namespace

size_t File_Write_Callback(const void* buffer, size_t size, size_t count, void* stream) {
    return std::fwrite(buffer, size, count, static_cast<std::FILE*>(stream));
}

size_t Settings_Write_Bytes(const void* buffer, size_t size, size_t count, void* stream) {
    return std::fwrite(buffer, size, count, static_cast<std::FILE*>(stream));
}

size_t Settings_Read_Bytes(void* buffer, size_t size, size_t count, void* stream) {
    return std::fread(buffer, size, count, static_cast<std::FILE*>(stream));
}

bool Write_Ini_Header(Ini_Write_Fct write, void* stream, const void* data, uint32_t length,
                      int32_t id) {
    // The id 0 marks the end of the chain, so a data block with it would cut off all that follow.
    // Nothing is written and the call counts as success.
    if (id == 0) return true;
    if (!write || !Write_Head(write, stream, id, length)) return false;
    // Without data the callback is not called a second time, so data may be null for length 0.
    return length == 0 || write(data, 1, length, stream) == length;
}

// Lets the chain be followed by other data in the same stream, since reading stops behind this
// head.
bool Write_Ini_End(Ini_Write_Fct write, void* stream) {
    return write && Write_Head(write, stream, 0, 0);
}

// The present hook is saved before it is replaced. Passing the saved one later restores it;
// passing null brings back the default.
void Swap_Settings_Hook(SettingsHook* old, const SettingsHook* hook) {
    if (old) *old = Hook;
    Hook = hook ? *hook : Default_Hook;
}

// Takes the largest block and not the sum, because the blocks go through the buffer one after the
// other. The entries of the table list need 4 bytes more for their slot number.
int Settings_Buffer_Size(uint32_t selector) {
    int n = 0;
    for (const BlockKind& k : Fixed_Kinds)
        if (selector & k.selector) n = std::max(n, int(k.length));
    for (const BlockKind& k : Late_Kinds)
        if (selector & k.selector) n = std::max(n, int(k.length));
    if (selector & Settings_Range) n = std::max(n, Range_Size);
    if (selector & Settings_Table_List) n = std::max(n, Table_Record_Size + 4);
    if ((selector & Settings_Hook_Block) && Hook.size) n = std::max(n, Hook.size(Hook.userData));
    return n;
}

unsigned char* Settings_Buffer_Alloc(uint32_t selector) {
    // At least one byte, so that a selector without any matching block still gives a buffer and
    // null can only mean lack of memory.
    const int n = std::max(Settings_Buffer_Size(selector), 1);
    if (n <= Buffer_Capacity) return Buffer;
    // If realloc fails, the old block is still valid, so Buffer and its capacity are changed only
    // after success. After growth, earlier pointers into the buffer are void.
    auto* grown = static_cast<unsigned char*>(std::realloc(Buffer, size_t(n)));
    if (!grown) return nullptr;
    Buffer = grown;
    Buffer_Capacity = n;
    return Buffer;
}

// Blocks appear in a fixed order, closed by the end marker if that bit is selected. A failure can
// leave a partial chain in the stream, which is why writeIniFile writes to a new file first.
bool ViewProps::writeSettings(Ini_Write_Fct write, void* stream, uint32_t selector) {
    if (selector == 0) return true;
    if (!write || !Settings_Buffer_Alloc(selector)) return false;
    for (const BlockKind& k : Fixed_Kinds)
        if (!Write_Kind(this, k, selector, write, stream)) return false;
    if ((selector & Settings_Range) && picture) {
        getRangeRecord(Buffer);
        if (!Write_Ini_Header(write, stream, Buffer, Range_Size, 512)) return false;
    }
    for (const BlockKind& k : Late_Kinds)
        if (!Write_Kind(this, k, selector, write, stream)) return false;
    if (selector & Settings_Table_List)
        for (int i = 0; i < Table_List_Count; ++i) {
            TableProps* t = Table_Props_Slot(i);
            if (!t) continue;
            // The data begin with the slot number, so that empty slots can be left out and reading
            // still finds the right table.
            Put_Le32(Buffer, uint32_t(i));
            if (!t->toRecord(Buffer + 4) ||
                !Write_Ini_Header(write, stream, Buffer, Table_Record_Size + 4, 8192))
                return false;
        }
    if (selector & Settings_Hook_Block) {
        // The hook is asked for its size again after the buffer was sized with an earlier answer;
        // both answers must agree.
        const int n = Hook.size ? Hook.size(Hook.userData) : 0;
        if (n > 0 && (!Hook.get || !Hook.get(this, Buffer, Hook.userData))) return false;
        if (!Write_Ini_Header(write, stream, Buffer, uint32_t(std::max(n, 0)), 1024)) return false;
    }
    if (selector & Settings_End_Marker) return Write_Ini_End(write, stream);
    return true;
}

// Works in two passes, collecting and then applying. True means the chain could be read; blocks
// passed over, or a set function that returns false, do not change that.
bool ViewProps::readSettings(Ini_Read_Fct read, void* stream, uint32_t selector) {
    if (selector == 0) return true;
    if (!read || !Settings_Buffer_Alloc(selector)) return false;
    // The whole stream is read and checked before any block is applied: a stream cut short or
    // with a foreign tag leaves the view as it was.
    struct ReadBlock {
        int32_t id;
        std::vector<unsigned char> data;
    };
    std::vector<ReadBlock> blocks;
    for (;;) {
        unsigned char head[Header_Size];
        // The end of the stream in place of a head is a normal end, so a chain without end marker
        // is accepted.
        if (read(head, Header_Size, 1, stream) != 1) break;
        // Compares four bytes at most, because the zero after the tag must match too.
        if (std::strcmp(reinterpret_cast<const char*>(head), "TLX") != 0) return false;
        const int32_t id = int32_t(Get_Le32(head + 4));
        const uint32_t n = Get_Le32(head + 8);
        if (id == 0) break;
        // A block longer than the buffer or of an unknown id (a newer program's) is passed by.
        const bool known = Kind_Of(id) || id == 512 || id == 8192 || id == 1024;
        // The limit keeps a wrong length from asking for a huge allocation. It may lie above the
        // need of this selector if an earlier call enlarged the buffer.
        if (n > uint32_t(Buffer_Capacity) || !known) {
            if (!Skip_Bytes(read, stream, n)) return false;
            continue;
        }
        ReadBlock b{id, std::vector<unsigned char>(n)};
        if (n > 0 && read(b.data.data(), 1, n, stream) != n) return false;
        blocks.push_back(std::move(b));
    }
    for (const ReadBlock& b : blocks) {
        const uint32_t n = uint32_t(b.data.size());
        const unsigned char* data = b.data.data();
        if (const BlockKind* k = Kind_Of(b.id)) {
            // A block of a kind not selected, without its target or of another length is skipped.
            if ((selector & k->selector) && Has_Source(this, k->selector) && n == uint32_t(k->length))
                k->set(this, data);
        } else if (b.id == 512) {
            // Unlike the kinds of fixed length, a shorter range record is accepted; its true
            // length goes along so that the reader knows where it ends.
            if ((selector & Settings_Range) && n >= 1 && n <= uint32_t(Range_Size) && picture)
                setRangeRecord(data, int(n));
        } else if (b.id == 8192) {
            if ((selector & Settings_Table_List) && n == uint32_t(Table_Record_Size + 4)) {
                const int32_t i = int32_t(Get_Le32(data));
                // The slot number comes from the stream, so it is checked before use; a number
                // outside 0 to 5 or an empty slot drops the block.
                TableProps* t = i >= 0 && i < Table_List_Count ? Table_Props_Slot(i) : nullptr;
                if (t) t->assign(data + 4);
            }
        } else if ((selector & Settings_Hook_Block) && Hook.size && Hook.set &&
                   n == uint32_t(Hook.size(Hook.userData))) {
            Hook.set(this, data, Hook.userData);
        }
    }
    return true;
}

bool ViewProps::writeSettingsHex(std::FILE* out, uint32_t selector) {
    return out && writeSettings(Hex_Write, out, selector);
}

bool ViewProps::readSettingsHex(std::FILE* in, uint32_t selector) {
    return in && readSettings(Hex_Read, in, selector);
}

// The kind 2 means the temporary file, 4 the default file, and other values lead to TLX.INI. The
// result points into Path_Buffer and must be copied if it is needed beyond the next call.
const char* View_Ini_Path(int kind, bool withDefault) {
    if (kind == 4) return withDefault ? Default_File() : nullptr;
    return Make_Work_Path(Path_Buffer, kind == 2 ? Temp_Name : Ini_Name, Path_Size);
}

bool ViewProps::writeIniFile(int kind, uint32_t selector) {
    if (selector == 0) return true;
    // Bit 1 takes precedence: the kind 3 writes only TLX.INI. A kind with neither bit, such as 4,
    // is refused, so the default file is not written here.
    const char* name = (kind & 1) ? Ini_Name : (kind & 2) ? Temp_Name : nullptr;
    if (!name) return false;
    const char* fresh = (kind & 1) ? Ini_New_Name : Temp_New_Name;
    std::FILE* f = Fopen_Work(fresh, "wb");
    if (!f) return false;
    bool ok = writeSettings(Settings_Write_Bytes, f, selector & Settings_File_Mask);
    // fclose can be the first to report a full disk, as it writes out the buffered rest. It stands
    // on the left of the && so that the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    // The old file is replaced only by a complete new one.
    if (ok && Rename_Work_File(fresh, name)) return true;
    Remove_Work(fresh);
    return false;
}

// The first file that exists decides. With the kinds 7 and an unreadable TLX.INI the result is
// false without trying the others; as that file is then out of the way, the next call reaches the
// next source.
bool Read_View_Ini_File(ViewProps* view, int kinds, uint32_t selector) {
    if (selector == 0) return true;
    if (!view) return false;
    if ((kinds & 1) && Access_Work(Ini_Name)) return Read_Work_File(view, Ini_Name, Ini_Bad_Name, selector);
    if ((kinds & 2) && Access_Work(Temp_Name)) return Read_Work_File(view, Temp_Name, Temp_Bad_Name, selector);
    if (kinds & 4) return Read_Default_File(view, selector);
    return false;
}

// The record is unpacked into the temporary file and read from there. If there is no such record
// or it cannot be read, the default file steps in.
bool Read_View_Key_Record(ViewProps* view, int keyFile, const char* name, uint32_t selector) {
    if (!view) return false;
    const char* temp = View_Ini_Path(2, false);
    if (temp && QRNKeyFileExtract(keyFile, Settings_Key_Record_Type, name, temp) == 0) {
        // Selecting nothing counts as success with or without a record; the unpacked file is only
        // cleared away.
        if (selector == 0) {
            Remove_Work(Temp_Name);
            return true;
        }
        std::FILE* f = Fopen_Work(Temp_Name, "rb");
        const bool ok = f && Read_Stream_File(view, f, selector);
        Remove_Work(Temp_Name);
        if (ok) return true;
    } else if (selector == 0) {
        return true;
    }
    return Read_Default_File(view, selector);
}

bool Store_View_Key_Record(ViewProps* view, int keyFile, const char* name, uint32_t selector) {
    if (!view) return false;
    const char* temp = View_Ini_Path(2, false);
    if (!temp) return false;
    // A copy, because temp points into the shared Path_Buffer.
    const std::string path = temp;
    // With the selector 0 nothing is written, and the temporary file is archived as it already
    // lies there.
    if (selector != 0 && !view->writeIniFile(2, selector)) return false;
    const bool ok = QRNKeyFileArchive(keyFile, Settings_Key_Record_Type, name, path.c_str()) == 0;
    // Flushing and removing the temporary file happen after a failed archive too; the result
    // reports only the archive step.
    QRNKeyFileFlush(keyFile);
    Remove_Work(Temp_Name);
    return ok;
}
