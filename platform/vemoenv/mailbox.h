// The job mailbox PUBLIC_AREA of the environment's shared block Windows_Global_Data_Storage (a
// file mapping in TEMP): its layout, which the input module's client and the environment share,
// and the environment's side, which vemoenv runs while kwint runs. Words are 32-bit
// little-endian at byte offsets from the start of the block; texts are zero-terminated (code
// page 850). The environment takes a job by turning the action word back to 0 in one
// compare-and-exchange, answers 1 (working) and then 2 (success) or 3 (error) in the reply word.
// State: none (the block is the caller's). Called by vemoenv and the input module's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace mailbox {

constexpr const char* Block_Name = "Windows_Global_Data_Storage";
constexpr uint32_t Block_Size = 4096;
constexpr uint32_t Flush_Size = 2620;
enum : int {
    Lock = 1168,
    Action = 1172,
    Reply = 1176,
    Idata0 = 1180,
    Cdata0 = 1340,
    Cdata1 = 1596,
    Cdata2 = 1852,
    Cdata3 = 2108,
    Text_Size = 256,
};
enum : int { Action_Copy = 1, Action_Refresh = 2, Action_Create = 3 };
enum : int { Reply_None = 0, Reply_Working = 1, Reply_Success = 2, Reply_Error = 3, Reply_Busy = 4 };

inline int32_t Get_Word(const unsigned char* block, int offset) {
    const unsigned char* p = block + offset;
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}
inline void Put_Word(unsigned char* block, int offset, int32_t value) {
    unsigned char* p = block + offset;
    const uint32_t v = uint32_t(value);
    p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16), p[3] = uint8_t(v >> 24);
}
// A text of the block: up to its zero or its 256 bytes.
inline std::string Get_Text(const unsigned char* block, int offset) {
    const char* p = reinterpret_cast<const char*>(block + offset);
    return std::string(p, strnlen(p, Text_Size));
}
// The text cut to 255 bytes and ended; the rest of the field cleared.
inline void Put_Text(unsigned char* block, int offset, const std::string& text) {
    const size_t n = text.size() < size_t(Text_Size) ? text.size() : size_t(Text_Size - 1);
    std::memset(block + offset, 0, Text_Size);
    std::memcpy(block + offset, text.data(), n);
}

// The environment's side: takes a waiting job of the block and answers it (components under
// root, one folder per identifier with its VEMOENV.CUR, and the job noted in root/VEMOENV.LOG);
// answers true when there was one. A component path in the block is used only when it names a
// folder right under root by a valid identifier.
//   job 1 copies the component of cdata[0] without its files that end in the pattern cdata[2]
//         ('?' one character, case ignored): the copy of the stored state goes into a new
//         folder, which keeps the component's name and object identifier, while the component
//         being edited becomes the copy: idata[0] answers its new object identifier;
//   job 2 refreshes the project window (nothing to redraw here: noted only);
//   job 3 creates a component of the application idata[0] named cdata[1] (with the mask file
//         cdata[2] as <new>.MSK and the description cdata[3]) and answers its identifier in
//         cdata[0].
bool Answer_Job(unsigned char* block, const std::string& root);
// Clears a lock whose holder (a process number) has ended, so that a crashed client does not
// block the mailbox for good.
void Clear_Stale_Lock(unsigned char* block);

} // namespace mailbox

// The environment's store of components under root (used by vemoenv and its mailbox).
namespace vemoenv {
constexpr const char* Current_Object_File = "VEMOENV.CUR";
// An identifier names files of the component: one to four characters, none of them a path
// separator, a blank, a dot, a colon or a wildcard.
bool Good_Identifier(const std::string& id);
// The "key=value" lines of a component's VEMOENV.CUR (empty for none).
std::map<std::string, std::string> Read_Current_Object(const std::string& folder);
// Writes them (IDENT, NAME, APPNR, OBJID, PROJECT first, then any others); false on failure.
bool Write_Current_Object(const std::string& folder, const std::map<std::string, std::string>& v);
// One above the highest object identifier of the components under root.
int Next_Object_Id(const std::string& root);
} // namespace vemoenv
