// Vector values of the viewer geometry (Vec1, Vec2, Vec3: 32-bit floats, arithmetic in double),
// the constant vectors, the vector helpers and the stream forms shared by every value type:
// numbers on one line in text, 4-byte words in binary. State: the constants, set before main
// and never changed. Called by every geometry value type and geometry class.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <cmath>
#include <cstring>
#include <istream>

struct Vec1 {
    float x;
};
struct Vec2 {
    float x, y;
};
struct Vec3 {
    float x, y, z;
};

extern const Vec1 Origin1, Unit1;
extern const Vec2 Origin2, XAxis2, YAxis2;
extern const Vec3 Origin3, XAxis3, YAxis3, ZAxis3;

Vec1 Vec1_Sign(float x);
float Vec2_Tri_Signed_Area(const Vec2& a, const Vec2& b, const Vec2& c);
float Vec2_Half_Cross(const Vec2& a, const Vec2& b);
void Vec2_Rotate(Vec2& v, float c, float s);
float Vec2_Angle(const Vec2& a, const Vec2& b);
void Vec2_Normalise_In_Place(Vec2& v);
void Vec2_Unit(Vec2& out, const Vec2& v);
void Vec3_Rotate_X(Vec3& v, float c, float s);
void Vec3_Rotate_Y(Vec3& v, float c, float s);
void Vec3_Rotate_Z(Vec3& v, float c, float s);
float Vec3_Angle(const Vec3& a, const Vec3& b);
void Vec3_Normalise_In_Place(Vec3& v);
void Vec3_Unit(Vec3& out, const Vec3& v);
float Tri3_Area(const Vec3& a, const Vec3& b, const Vec3& c);

// Small double-precision helpers of the geometry units.
inline double Vec3_Dot(const Vec3& a, const Vec3& b) {
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}
inline Vec3 Vec3_Cross(const Vec3& a, const Vec3& b) {
    return {float(double(a.y) * b.z - double(a.z) * b.y),
            float(double(a.z) * b.x - double(a.x) * b.z),
            float(double(a.x) * b.y - double(a.y) * b.x)};
}
inline Vec3 Vec3_Sub(const Vec3& a, const Vec3& b) {
    return {float(double(a.x) - b.x), float(double(a.y) - b.y), float(double(a.z) - b.z)};
}
inline float Vec3_Norm(const Vec3& v) { return float(std::sqrt(Vec3_Dot(v, v))); }
// The plane cross product u.x·v.y − u.y·v.x.
inline double Vec2_Cross(const Vec2& u, const Vec2& v) {
    return double(u.x) * v.y - double(u.y) * v.x;
}
inline Vec2 Vec2_Sub(const Vec2& a, const Vec2& b) {
    return {float(double(a.x) - b.x), float(double(a.y) - b.y)};
}

// The stream forms of a value made of n floats: text, the numbers with the stream's default
// format separated by blanks and a line feed after the last; read by plain extraction; binary,
// each float's bits as one 4-byte word. Readers answer whether the stream did not fail / the
// channel's ok flag.
bool Write_Float_Line(std::ostream& out, const float* values, int n);
bool Read_Floats_Text(std::istream& in, float* values, int n);
bool Write_Float_Words(std::streambuf& channel, const float* values, int n);
bool Read_Float_Words(std::streambuf& channel, float* values, int n);
// New values from a stream: none (the value freed) when the text stream is not good afterwards
// (end of file included) / when the channel's ok flag is down.
template <class T, class Read>
T* New_Value_From_Text(std::istream& in, Read read) {
    T* value = new T{};
    read(in, *value);
    if (in.good()) return value;
    delete value;
    return nullptr;
}
bool Binary_Channel_Ok();
template <class T, class Read>
T* New_Value_From_Binary(std::streambuf& channel, Read read) {
    T* value = new T{};
    read(channel, *value);
    if (Binary_Channel_Ok()) return value;
    delete value;
    return nullptr;
}

// The six stream entry points of each vector type.
#define TLX_VALUE_STREAM_DECLS(T)                                                          \
    bool T##_Write_Text(std::ostream& out, const T& v);                                    \
    bool T##_Read_Text(std::istream& in, T& v);                                            \
    bool T##_Write_Binary(std::streambuf& channel, const T& v);                            \
    bool T##_Read_Binary(std::streambuf& channel, T& v);                                   \
    T* T##_New_From_Text(std::istream& in);                                                \
    T* T##_New_From_Binary(std::streambuf& channel);
// Their definitions (in a source file) for a type whose fields are floats only, in order.
// The text form puts the numbers on one line, or on lines of the given lengths.
#define TLX_FLOAT_VALUE_STREAMS(T) TLX_FLOAT_VALUE_STREAMS_LAID(T, int(sizeof(T) / 4))
#define TLX_FLOAT_VALUE_STREAMS_LAID(T, ...)                                               \
    static_assert(sizeof(T) % sizeof(float) == 0);                                         \
    bool T##_Write_Text(std::ostream& out, const T& v) {                                   \
        float f[sizeof(T) / 4];                                                            \
        std::memcpy(f, &v, sizeof f);                                                      \
        const int layout[] = {__VA_ARGS__};                                                \
        int at = 0;                                                                        \
        for (int n : layout) at += (Write_Float_Line(out, f + at, n), n);                  \
        return out.good();                                                                 \
    }                                                                                      \
    bool T##_Read_Text(std::istream& in, T& v) {                                           \
        float f[sizeof(T) / 4] = {};                                                       \
        bool ok = Read_Floats_Text(in, f, int(sizeof(T) / 4));                             \
        std::memcpy(&v, f, sizeof f);                                                      \
        return ok;                                                                         \
    }                                                                                      \
    bool T##_Write_Binary(std::streambuf& channel, const T& v) {                           \
        float f[sizeof(T) / 4];                                                            \
        std::memcpy(f, &v, sizeof f);                                                      \
        return Write_Float_Words(channel, f, int(sizeof(T) / 4));                          \
    }                                                                                      \
    bool T##_Read_Binary(std::streambuf& channel, T& v) {                                  \
        float f[sizeof(T) / 4] = {};                                                       \
        bool ok = Read_Float_Words(channel, f, int(sizeof(T) / 4));                        \
        std::memcpy(&v, f, sizeof f);                                                      \
        return ok;                                                                         \
    }                                                                                      \
    TLX_VALUE_NEW_FROM(T)
// The two creating readers of a value type with its _Read_Text and _Read_Binary.
#define TLX_VALUE_NEW_FROM(T)                                                              \
    T* T##_New_From_Text(std::istream& in) {                                               \
        return New_Value_From_Text<T>(in, T##_Read_Text);                                  \
    }                                                                                      \
    T* T##_New_From_Binary(std::streambuf& channel) {                                      \
        return New_Value_From_Binary<T>(channel, T##_Read_Binary);                         \
    }

TLX_VALUE_STREAM_DECLS(Vec1)
TLX_VALUE_STREAM_DECLS(Vec2)
TLX_VALUE_STREAM_DECLS(Vec3)
