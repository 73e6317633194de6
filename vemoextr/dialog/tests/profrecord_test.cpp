// Profile view scale, point-in-outline and the profile record reader on records written here
// with the scrambling of the data file.
#include "vemoextr/dialog/profrecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(ProfRecord, PointInOutlineOfTheUnitSquare) {
    OutlinePoint p[4] = {{0, 0, &p[1]}, {1, 0, &p[2]}, {1, 1, &p[3]}, {0, 1, nullptr}};
    const struct {
        double x, y;
        int inside;
    } cases[] = {{0.5, 0.5, 1}, {2, 0.5, 0}, {1, 1, 0}, {1.0005, 1, 0}, {0.999, 0.5, 1},
                 {-0.5, 0.5, 0}, {0.5, 1.5, 0}};
    for (const auto& c : cases) EXPECT_EQ(Point_In_Outline(p, c.x, c.y), c.inside) << c.x << " " << c.y;
    EXPECT_EQ(Point_In_Outline(nullptr, 0.5, 0.5), 0);
}

TEST(ProfRecord, ViewScaleThereAndBack) {
    Set_Profile_View_Scale(2.5f, 10, 20, 100, 300);
    EXPECT_EQ(Scale_X_to_Pixel(14), 110);
    EXPECT_EQ(Scale_Y_to_Pixel(16), 310); // drawing y up, pixel y down
    EXPECT_FLOAT_EQ(Scale_Pixel_to_X(Scale_X_to_Pixel(14)), 14);
    EXPECT_FLOAT_EQ(Scale_Pixel_to_Y(Scale_Y_to_Pixel(16)), 16);
    EXPECT_NEAR(Scale_Pixel_to_X(Scale_X_to_Pixel(14.3f)), 14.3f, 1 / 2.5);
}

uint8_t Rotate_Left(uint8_t b, int n) {
    n &= 7;
    return n ? uint8_t((b << n) | (b >> (8 - n))) : b;
}

// One record as the data file holds it.
std::vector<uint8_t> Record(uint8_t kind, const std::string& n1, const std::string& n2,
                            const std::vector<float>& values, uint8_t flags = 0xB5) {
    std::vector<uint8_t> r(200, 0);
    r[0] = kind;
    r[1] = uint8_t(n1.size());
    r[2] = uint8_t(n2.size());
    r[3] = 42;
    r[4] = flags;
    std::string names = n1 + n2;
    for (size_t i = 0; i < names.size() && i < 39; ++i) r[5 + i] = Rotate_Left(uint8_t(names[i]), kind & 15);
    for (size_t i = 0; i < values.size() && i < 39; ++i) {
        uint32_t u;
        std::memcpy(&u, &values[i], 4);
        for (int k = 0; k < 4; ++k) r[44 + 4 * i + k] = uint8_t(u >> (8 * k));
    }
    return r;
}

FILE* File_Of(const std::vector<uint8_t>& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

TEST(ProfRecord, ReadsUnscramblesAndRefusesBrokenRecords) {
    std::vector<float> v(39);
    for (int i = 0; i < 39; ++i) v[i] = float(i + 1);
    std::vector<uint8_t> bytes = Record(0x6B, "Z 140", "DIN 1027", v); // Z, key 11
    std::vector<uint8_t> second = Record(0x12, "U 100", "", v);         // U, key 2
    bytes.insert(bytes.end(), second.begin(), second.end());
    FILE* f = File_Of(bytes);
    ProfileRecord r{};
    ASSERT_EQ(Read_Profile_Record(f, &r), 1);
    EXPECT_EQ(r.shape, 'Z');
    EXPECT_STREQ(r.name1, "Z 140");
    EXPECT_STREQ(r.name2, "DIN 1027");
    EXPECT_EQ(r.number, 42);
    EXPECT_EQ(r.flag7, 1); // 0xB5 = 1 0 110 101
    EXPECT_EQ(r.flag6, 0);
    EXPECT_EQ(r.flags35, 6);
    EXPECT_EQ(r.flags02, 5);
    EXPECT_FLOAT_EQ(r.values[12], 1.3f);
    EXPECT_FLOAT_EQ(r.values[13], 1.4f);
    EXPECT_FLOAT_EQ(r.values[1], 2 * 2 - 3); // Z: 2 v1 - v2
    EXPECT_FLOAT_EQ(r.values[38], 39);
    Free_Profile_Record(&r);
    ASSERT_EQ(Read_Profile_Record(f, &r), 1);
    EXPECT_EQ(r.shape, 'U');
    EXPECT_STREQ(r.name1, "U 100");
    EXPECT_EQ(r.name2, nullptr);
    EXPECT_FLOAT_EQ(r.values[1], 2);
    Free_Profile_Record(&r);
    EXPECT_EQ(Read_Profile_Record(f, &r), 0); // the end
    std::fclose(f);

    // A kind byte of 0xA0 or more leaves the shape letter; names of 20 + 20 bytes would run
    // past the 39 of the name area; values that break off.
    std::vector<uint8_t> odd = Record(0xA3, "X", "", v);
    f = File_Of(odd);
    r.shape = 'Q';
    ASSERT_EQ(Read_Profile_Record(f, &r), 1);
    EXPECT_EQ(r.shape, 'Q');
    Free_Profile_Record(&r);
    std::fclose(f);
    std::vector<uint8_t> overlong = Record(0x00, std::string(20, 'a'), std::string(19, 'b'), v);
    overlong[2] = 20;
    f = File_Of(overlong);
    EXPECT_EQ(Read_Profile_Record(f, &r), 0);
    std::fclose(f);
    std::vector<uint8_t> short_values = Record(0x00, "D 10", "", v);
    short_values.resize(44 + 100);
    f = File_Of(short_values);
    EXPECT_EQ(Read_Profile_Record(f, &r), 0);
    std::fclose(f);
}

} // namespace
