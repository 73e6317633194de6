// Settings records of the display properties: 32-bit words and floats put into and taken from
// byte records little-endian, field by field, so that the stored layout never depends on the
// host. Called by the system display, deformation, line-diagram, table, vertex-grid and print
// layout records.
#pragma once

#include <cstdint>
#include <cstring>

inline void Rec_Put_U32(unsigned char* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint32_t Rec_Get_U32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void Rec_Put_I32(unsigned char* p, int32_t v) { Rec_Put_U32(p, uint32_t(v)); }
inline int32_t Rec_Get_I32(const unsigned char* p) { return int32_t(Rec_Get_U32(p)); }
inline void Rec_Put_F32(unsigned char* p, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    Rec_Put_U32(p, u);
}
inline float Rec_Get_F32(const unsigned char* p) {
    uint32_t u = Rec_Get_U32(p);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}
inline void Rec_Put_U16(unsigned char* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline uint16_t Rec_Get_U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
