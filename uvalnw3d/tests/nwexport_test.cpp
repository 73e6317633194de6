// The export state of the support and hinge-line check types: the point map of the exported
// lines over a point table, the stored values and the written .EX1, and the report of a failed
// allocation of the export collectives.
#include "nwexport.h"
#include "nwfiles.h"
#include "nwframe.h"

#include "../../uvaldy3d/tests/fe_test_util.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

// The allocation of exactly this many bytes is refused (0: none), so that a test can make one
// allocation of the code under test fail.
static std::atomic<size_t> refused_size{0};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static void* allocate(size_t n) {
    if (n != 0 && n == refused_size.load()) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Every plain form, so that no allocation of the process pairs with another runtime's form.
void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// The calculation input of a component with G and Q and one export verification of `n`
// collectives 1.35 G + 1.5 Q.
std::string input(int n) {
    std::string in = "EINWIRK\n 2 /\n 1 0 0 1 'G' /\n 2 1 0 2 'Q' /\n\nLOADCASES\n 2 /\n"
                     " 1 0 1 0 'G' 0 /\n 2 0 2 1 'Q' 0 /\n\nLOADBOXES\n 0 /\n\nALTGROUPS\n 0 /\n"
                     " -1\n\n#NACHWEISE\n 4 988 0 " + std::to_string(n) + " 0 'Export' 0 /\n /\n /\n";
    for (int k = 1; k <= n; ++k)
        in += "    " + std::to_string(k) + " 0 2 'K' /\n        1 1.0 1.35 /\n        2 1.0 1.5 /\n";
    return in + " 0 /\n";
}

struct Export : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/uvnwexXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/T").c_str());
        Set_Frame_Run_Mode(0);
    }
    void TearDown() override {
        Export_Free();
        Free_System_Data();
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    void put(const std::string& name, const std::string& text) {
        fetest::spit(dir + "/T" + name, text);
    }
    // A point table of n check points of a line type (s and six springs per point).
    void points(int n, int (*point)(int, int*, int*, float*, void*)) {
        System_Data_Descriptor d{};
        d.number_capacity = n;
        d.point_count = n;
        d.point_value_count = 7;
        d.detail_coord_count = 1;
        d.point = point;
        ASSERT_EQ(Build_System_Data(&d), 1);
    }
};

// Line 1: three check points out of station order; line 3: two; line 2 has no check points.
struct Point_Row {
    int line;
    float s;
};
const Point_Row kRows[5] = {{1, 2.0f}, {1, 0.0f}, {1, 1.0f}, {3, 0.0f}, {3, 1.0f}};
int point(int i, int* number, int* flags, float* values, void*) {
    *number = -kRows[i].line;
    *flags = 0;
    values[0] = kRows[i].s;
    for (int k = 1; k < 7; ++k) values[k] = k == 3 ? -1.0f : 0.0f;
    return 1;
}

TEST_F(Export, LinesGetTheEndValuesOfTheirCheckPointsInStationOrder) {
    put("XXUV.EIN", input(1));
    put("XXQZ.EIN", "XIMPORTLINES\n3\n   3 2 0   30 31\n   1 2 1   10 11  9.5\n   2 2 0   20 21\n"
                    "XIMPORTPOINTS\n0\n");
    ASSERT_EQ(ReadActions(0), 1);
    ASSERT_EQ(ReadExportSelection(0), 1);
    ASSERT_NO_FATAL_FAILURE(points(5, point));
    ASSERT_EQ(PrepareExport(2), 1);
    // ap_g = 1 + s on line 1, 5 on line 3; am_e = 2 s on line 1.
    double rows[5][12] = {};
    for (int i = 0; i < 5; ++i) {
        rows[i][8] = kRows[i].line == 1 ? 1.0 + kRows[i].s : 5.0;
        rows[i][9] = kRows[i].line == 1 ? 2.0 * kRows[i].s : 0.0;
    }
    Nachweis* v = New_Nachweis(NCHW_HAS_GROUPS | 2, 4, 4, "Export", 988,
                               New_Nwdata(988, 10, 10, nullptr));
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 0, 1, 1, "K");
    Lastkollektiv_Result r{};
    r.has_data = 1;
    r.main = Value_Matrix{&rows[0][0], 5, 12, 12};
    r.points = 5;
    EXPECT_EQ(StoreExportResult(2, v, c, &r), 1);
    ASSERT_EQ(WriteExportFiles(), 1);
    Free_Nwdata(Nachweis_Get_Nwdata(v));
    v->kind_data = nullptr;
    Free_Nachweis(v);
    EXPECT_EQ(fetest::slurp(dir + "/T.EX1"),
              "#EXPORTTYP 1 (Uval(Platte))\n#VERSION 1\n#INFO Nur f\x81r UVAL-Plattenbauteile:\n"
              "#INFO 2 Linienlager und 0 Punktlager\n#INFO in 1 Lastkollektiven\n#START\n"
              "1 \xAEK\xAF\n"
              "  1 10 11   1.00000e+00  0.00000e+00  3.00000e+00  4.00000e+00\n"
              "  3 30 31   5.00000e+00  0.00000e+00  5.00000e+00  0.00000e+00\n"
              "-1\n-1\n#ENDE\n");
    // No hinge verification: no .EX3.
    EXPECT_FALSE(fetest::exists(dir + "/T.EX3"));
}

// Hinge line 7 with five check points at s = 0, 0.5, 1, 1.5, 2.
int joint_point(int i, int* number, int* flags, float* values, void*) {
    *number = -7;
    *flags = 0;
    values[0] = 0.5f * float(i);
    for (int k = 1; k < 7; ++k) values[k] = 0.0f;
    return 1;
}

TEST_F(Export, AHingeLineWritesEveryOtherCheckPointWithItsMinimaAndMaxima) {
    put("XXUV.EIN", "EINWIRK\n 2 /\n 1 0 0 1 'G' /\n 2 1 0 2 'Q' /\n\nLOADCASES\n 2 /\n"
                    " 1 0 1 0 'G' 0 /\n 2 0 2 1 'Q' 0 /\n\nLOADBOXES\n 0 /\n\nALTGROUPS\n 0 /\n"
                    " -1\n\n#NACHWEISE\n 4 31 1 0 0 'Gelenk' 0 /\n /\n /\n"
                    "    1 1 2 'X' /\n        1 1.0 1.0 1.35 1.0 /\n        2 1.0 0.7 1.5 0.0 /\n"
                    " 0 /\n");
    put("XXQZ.EIN", "XIMPORTJOINTS\n1\n   7 2 0   70 71\n");
    ASSERT_EQ(ReadActions(0), 1);
    ASSERT_EQ(ReadExportSelection(0), 1);
    ASSERT_NO_FATAL_FAILURE(points(5, joint_point));
    ASSERT_EQ(PrepareExport(3), 1);
    // Envelope of twelve components: per point and side twelve rows of twelve values, the
    // extreme of component j in row j. Minimum of ap_g -(t + 1), of am_e t / 2; maximum of
    // ap_g 10 + t, of am_e 0.
    constexpr int n = 12;
    std::vector<double> data(size_t(5) * 2 * n * n, 0.0);
    for (int t = 0; t < 5; ++t) {
        double* min = &data[size_t(t) * 2 * n * n];
        double* max = min + n * n;
        min[8 * n + 8] = -(t + 1.0);
        min[9 * n + 9] = 0.5 * t;
        max[8 * n + 8] = 10.0 + t;
    }
    Nachweis_Result r{};
    r.has_data = 1;
    r.main = Envelope_Block{data.data(), 5, n, 2 * n * n, 0, n * n};
    r.points = 5;
    Nachweis* v = New_Nachweis(NCHW_HAS_GROUPS | 1, 4, 4, "Gelenk", 31,
                               New_Nwdata(31, 10, 10, nullptr));
    EXPECT_EQ(StoreHingeResult(3, v, &r), 1);
    ASSERT_EQ(WriteExportFiles(), 1);
    Free_Nwdata(Nachweis_Get_Nwdata(v));
    v->kind_data = nullptr;
    Free_Nachweis(v);
    // Five points: rows of the points 0, 1 and 3.
    EXPECT_EQ(fetest::slurp(dir + "/T.EX3"),
              "#EXPORTTYP 1 (Uval(Platte))\n#VERSION 1\n#INFO Nur f\x81r UVAL-Plattenbauteile:\n"
              "#INFO 1 Liniengelenke und 0 Punktgelenke\n#INFO in 1 Lastkombinationen\n"
              "#LINIEN-START\n  7 70 71 3\n     0.00000e+00  5.00000e-01  1.50000e+00\n-1\n"
              "#LINIEN-ENDE\n#START\n4 \xAENW4/MinMax: Gelenk\xAF\n  7 70 71 3\n"
              "     0.00000e+00 -1.00000e+00  0.00000e+00  1.00000e+01  0.00000e+00\n"
              "     5.00000e-01 -2.00000e+00  5.00000e-01  1.10000e+01  0.00000e+00\n"
              "     1.50000e+00 -4.00000e+00  1.50000e+00  1.30000e+01  0.00000e+00\n"
              "-1\n-1\n#ENDE\n");
    EXPECT_FALSE(fetest::exists(dir + "/T.EX1")); // no export collectives
}

TEST_F(Export, AFailedAllocationOfTheExportCollectivesIsReportedNotTakenForNoExport) {
    constexpr int n = 37; // a size no other allocation of the reader has
    put("XXUV.EIN", input(n));
    put("XXQZ.EIN", "XIMPORTLINES\n1\n   1 2 0   1 2\n");
    ASSERT_EQ(ReadActions(0), 1);
    ASSERT_EQ(ReadExportSelection(0), 1); // without the fault the export is active
    Export_Free();
    EXPECT_EXIT(
        {
            refused_size = n * sizeof(void*);
            ReadExportSelection(0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    Close_Verification_Error_Files();
    EXPECT_NE(fetest::slurp(dir + "/Tnw.erf").find("Fehler beim Ermitteln der Exportinformationen !!!"),
              std::string::npos);
}

} // namespace
