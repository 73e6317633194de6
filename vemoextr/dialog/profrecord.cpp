// Profile view scale, point-in-outline test and profile record reader.
#include "vemoextr/dialog/profrecord.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "toolalloc.h"

namespace {

// The drawing point (x0_, y0_) falls on the pixel (px0_, py0_); scale_ is pixels per drawing unit
// and must not be 0, as the way back divides by it.
float scale_ = 1, x0_ = 0, y0_ = 0;
int px0_ = 0, py0_ = 0;

long long Milli(double v) {
    return static_cast<long long>(std::trunc(1000 * v));
}

char* Owned_Text(const uint8_t* bytes, int n) {
    if (n <= 0) return nullptr;
    // No end zero is written here: the extra byte has to come zeroed from the allocation.
    char* t = static_cast<char*>(Tool_Calloc(size_t(n) + 1));
    std::memcpy(t, bytes, size_t(n));
    return t;
}

float Le_Float(const uint8_t* p) {
    // Putting the bytes together by shifts makes the result independent of the machine's byte
    // order: 00 00 80 3F gives 0x3F800000, which is 1.0.
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

} // namespace

extern "C" {

int Rotate_Name_Byte(int k, int c) {
    const int n = k & 7;
    const unsigned b = unsigned(c) & 0xFF;
    // k = 1 turns 0x03 into 0x81.
    return n ? int(((b >> n) | (b << (8 - n))) & 0xFF) : int(b);
}

void Set_Profile_View_Scale(float scale, float x0, float y0, int px0, int py0) {
    scale_ = scale, x0_ = x0, y0_ = y0, px0_ = px0, py0_ = py0;
}

int Scale_Y_to_Pixel(float y) {
    // Drawing y runs upwards and pixel y downwards: with scale 2, y0 10 and py0 100, y = 15 lands
    // on pixel 90.
    return static_cast<int>((y0_ - y) * scale_ + py0_);
}

int Scale_X_to_Pixel(float x) {
    return static_cast<int>((x - x0_) * scale_ + px0_);
}

float Scale_Pixel_to_Y(int py) {
    return y0_ - (py - py0_) / scale_;
}

float Scale_Pixel_to_X(int px) {
    return (px - px0_) / scale_ + x0_;
}

int Point_In_Outline(const OutlinePoint* first, double x, double y) {
    if (!first) return 0;
    const long long X = Milli(x), Y = Milli(y);
    // Corners have whole thousandths, so the half step keeps the test line off them: a corner
    // shared by two edges is not counted twice, and a level edge never reaches the division below.
    const double Yr = Y + 0.5;
    int count = 0;
    for (const OutlinePoint* p = first; p; p = p->next) {
        const OutlinePoint* q = p->next ? p->next : first;
        const long long Xi = Milli(p->x), Yi = Milli(p->y), Xj = Milli(q->x), Yj = Milli(q->y);
        // A point within one thousandth of a corner in both directions counts as outside.
        if (std::abs(X - Xi) <= 1 && std::abs(Y - Yi) <= 1) return 0;
        if ((Yr > Yi && Yr < Yj) || (Yr > Yj && Yr < Yi)) {
            double ex = Xi + (Yr - Yi) / double(Yj - Yi) * double(Xj - Xi);
            // Only edges left of the point count; an odd number means inside. In a square from 0
            // to 2 the point (1, 1) passes just the left edge.
            if (X > ex) ++count;
        }
    }
    return count % 2;
}

int Read_Profile_Record(FILE* file, ProfileRecord* record) {
    if (!file || !record) return 0;
    uint8_t head[5], names[39], values[156];
    if (std::fread(head, 1, 5, file) != 5) return 0;
    if (std::fread(names, 1, 39, file) != 39) return 0;
    const int l1 = head[1], l2 = head[2];
    // Names longer than their area together would be read from beyond it: such a record is
    // broken, and so is one whose 39 values break off.
    if (l1 + l2 > 39) return 0;
    // The record is written only after all three reads have succeeded. Its old name pointers are
    // overwritten, so names from an earlier read must be freed first.
    if (std::fread(values, 1, 156, file) != 156) return 0;
    static const char shapes[] = "DUTLRKZEFO";
    // 0x53 gives index 5, 'K', and key 3.
    if (head[0] <= 159) record->shape = shapes[head[0] >> 4];
    record->number = head[3];
    record->flag7 = head[4] >> 7 & 1;
    record->flag6 = head[4] >> 6 & 1;
    record->flags35 = head[4] >> 3 & 7;
    record->flags02 = head[4] & 7;
    const int key = head[0] & 15;
    for (int i = 0; i < l1 + l2; ++i) names[i] = uint8_t(Rotate_Name_Byte(key, names[i]));
    record->name1 = Owned_Text(names, l1);
    record->name2 = Owned_Text(names + l1, l2);
    for (int i = 0; i < 39; ++i) record->values[i] = Le_Float(values + 4 * i);
    record->values[12] *= 0.1f;
    record->values[13] *= 0.1f;
    if (record->shape == 'Z') record->values[1] = 2 * record->values[1] - record->values[2];
    // Circular hollow sections: value 36 from the outer diameter.
    if (record->shape == 'K') record->values[36] = record->values[0] * 3.141592654f * 0.01f;
    return 1;
}

void Free_Profile_Record(ProfileRecord* record) {
    if (!record) return;
    Tool_Free(&record->name1);
    Tool_Free(&record->name2);
}
}
