// Verification data and result records: the shapes of the records and their views, the group
// record's size limit with its two messages, merges of parts without data, the adapters and
// the per-point walk.
#include "vemoextr/results/nchwdata.h"

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwgncalc.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The tests below share this one kind. It has 4 points, 3 objects, 18 main and 3 extra components,
// and a single subset of 7 points with 5 components and no extras. The row map has one entry per
// point: points 0 to 2 belong to objects 0 to 2, and point 3 has no object. The descriptors and
// the kind are not const because some tests change their counts, and such a test must put the old
// values back, since later sizes are computed from them.
const int kObjects[] = {2, 4, 8};
const int kRowMap[] = {0, 1, 2, -1};
Result_Descriptor main18{18, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Extra_Descriptor extra3{3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Result_Descriptor sub5{5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Kind_Subset subsets[] = {{0, 7, nullptr, &sub5}};
Kind_Parameter_Record kind{4, kRowMap, 3, kObjects, nullptr, &main18, &extra3, nullptr, 1, subsets};
// Only id 11 is known; the tests use id 5 for a verification without a kind record.
Kind_Parameter_Record* kind_of(int id) { return id == 11 ? &kind : nullptr; }

struct Verification {
    Nachweis* v;
    explicit Verification(int kind_id) {
        v = New_Nachweis(0, 3, 1, "v", kind_id, New_Nwdata(kind_id, 10, 10, kind_of));
    }
    // The data is freed first, and the pointer is cleared before the verification goes, so that
    // Free_Nachweis never sees a pointer to freed memory.
    ~Verification() {
        Free_Nwdata(Nachweis_Get_Nwdata(v));
        v->kind_data = nullptr;
        Free_Nachweis(v);
    }
};

TEST(NchwData, VerificationDataFollowsItsKind) {
    // An unknown kind still yields a data block, but without parameters or object flags, and the
    // negative count of reals becomes 0.
    Nwdata* none = New_Nwdata(5, -2, 10, kind_of);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->param, nullptr);
    EXPECT_EQ(none->object_flags, nullptr);
    EXPECT_EQ(none->real_count, 0);
    Free_Nwdata(none);
    Verification a(11);
    Nwdata* d = Nachweis_Get_Nwdata(a.v);
    EXPECT_EQ(Nachweis_Get_Kind(a.v), 11);
    EXPECT_EQ(Nachweis_Get_Nwdata_Param(a.v), &kind);
    ASSERT_NE(d->object_flags, nullptr);
    // Index 9 is the last slot of the 10 reals and 10 integers the fixture asks for.
    d->reals[9] = 2.5;
    d->ints[9] = 7;
    EXPECT_EQ(d->object_flags[0], 0);
    d->object_flags[1] = 1;
    // Point 0's object lacks bit 0; point 3's entry -1 always takes part.
    EXPECT_EQ(Nwdata_Point_Active(d, 0), 0);
    EXPECT_EQ(Nwdata_Point_Active(d, 1), 1);
    EXPECT_EQ(Nwdata_Point_Active(d, 3), 1);
}

TEST(NchwData, RecordsHaveTheirRowsAndViews) {
    Verification a(11);
    Lastkollektiv_Result* c = Create_Lastkollektiv_Result(a.v, -1);
    ASSERT_NE(c, nullptr);
    // One row holds 18 main and 3 extra values side by side, hence 21, and the extra view starts
    // 18 values into the same buffer.
    EXPECT_EQ(c->main.stride, 21);
    EXPECT_EQ(c->extra.data, c->buffer + 18);
    EXPECT_EQ(c->extra.cols, 3);
    Free_Lastkollektiv_Result(c);
    Extremierung_Result* e = Create_Extremierung_Result(a.v, -1);
    // Each point holds lower and upper values for 18 x 18 main, 18 x 3 mixed and 3 x 3 extra
    // entries: 2 * (324 + 54 + 9) = 774. The three blocks follow one another, so the extra block
    // starts at 648 + 108 = 756.
    EXPECT_EQ(e->main.stride, 2 * (18 * 18 + 18 * 3 + 9));
    EXPECT_EQ(e->extra_rows.data, e->buffer + 2 * 18 * 18);
    EXPECT_EQ(e->extra.data, e->buffer + 2 * 18 * 18 + 2 * 18 * 3);
    EXPECT_EQ(e->extra.max_offset, 9);
    Free_Extremierung_Result(e);
    // Index 0 picks the subset, whose 7 points and 5 components replace those of the kind; -1
    // takes the whole kind.
    Nachweis_Result* s = Create_Nachweis_Result(a.v, 0);
    EXPECT_EQ(s->points, 7);
    EXPECT_EQ(s->main.cols, 5);
    EXPECT_EQ(s->extra.cols, 0);
    Free_Nachweis_Result(s);
    // The kind has one subset, so index 4 matches none: the result is a record with no points, not
    // a null pointer.
    Nachweis_Result* outside = Create_Nachweis_Result(a.v, 4);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->points, 0);
    Free_Nachweis_Result(outside);
    // A count of 0 still gives a values pointer that is not null.
    Extr_Result* run = New_Extr_Result(0, 5);
    ASSERT_NE(run, nullptr);
    EXPECT_NE(run->values, nullptr);
    Free_Extr_Result(run);
    Verification none(5);
    EXPECT_EQ(Create_Nachweis_Result(none.v, -1), nullptr);
}

TEST(NchwData, AGroupTooLargeIsRefusedWithBothMessages) {
    // mkdtemp writes the final name into this array, so it must be writable.
    char t[] = "/tmp/nwdtXXXXXX";
    const std::string dir = mkdtemp(t);
    Set_Work_Folder((dir + "/").c_str());
    Reset_Error_List();
    Verification a(11);
    kind.point_count = 100000;
    main18.components = 18;
    extra3.components = 0;
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(a.v, 0, 4, 1, "G", 0, nullptr);
    // The group gets its own copy of the kind, so replacing the mode function leaves the shared
    // one alone. The copy is static because the group keeps a pointer to it.
    static LkGruppeKind every;
    every = *g->kind;
    every.mode = [](Lastkollektivgruppe*, LkGruppeKind*) { return 1; };
    g->kind = &every;
    for (int i = 0; i < 200; i++)
        ASSERT_TRUE(Add_Collective_To_Group(g, New_Lastkollektiv(2, i + 1, i + 1, "k")));
    // The size in the message is points times values per point: 200 collectives * 18 components +
    // 2 * 18 * 18 = 4248, times 100000 points = 424800000. The extra components were set to 0
    // above, so they add nothing.
    EXPECT_EQ(Create_LastkollektivGruppe_Result(g, -1), nullptr);
    // The list is closed before it is read back, so that its text is in the file.
    Close_Error_List();
    std::ifstream f(dir + "/VEMONWER.TMP");
    const std::string list{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(list.find(" Create_LastkollektivGruppe_Result: Nachweis 3, LastkollektivGruppe 4: "
                        "QRNMalloc: n_pnt = 100000, n = 424800000\n"
                        " Create_LastkollektivGruppe_Result: n_lk = 200, n_lf = 18, n_nw = 0\n"),
              std::string::npos)
        << list;
    kind.point_count = 4;
    extra3.components = 3;
    Reset_Error_List();
    Set_Work_Folder("");
    std::filesystem::remove_all(dir);
}

TEST(NchwData, MergingAPartWithoutDataChangesNothing) {
    Verification a(11);
    kind.point_count = 4;
    Nachweis_Result* t = Create_Nachweis_Result(a.v, -1);
    Lastkollektiv_Result* c = Create_Lastkollektiv_Result(a.v, -1);
    c->main.data[0] = 5.0;
    // The 5.0 is already in the buffer, but has_data is still 0, so the merge reports success and
    // leaves the target as it was. Setting the flag below is what lets the value through.
    EXPECT_EQ(Merge_Lastkollektiv_Result(c, t), 1);
    EXPECT_EQ(t->has_data, 0);
    EXPECT_EQ(t->main.data[0], 0.0);
    c->has_data = 1;
    EXPECT_EQ(Merge_Lastkollektiv_Result(c, t), 1);
    EXPECT_EQ(t->has_data, 1);
    EXPECT_EQ(Envelope_Max_Row(&t->main, 0)[0], 5.0);
    // A missing source returns 0, unlike a source that is present but has no data.
    EXPECT_EQ(Merge_Lastkollektiv_Result(nullptr, t), 0);
    Free_Lastkollektiv_Result(c);
    Free_Nachweis_Result(t);
}

int walk_values = 0, walk_points = 0;

TEST(NchwData, AdaptersAndTheWalk) {
    Result_Descriptor empty{3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    Lastfall* lc = New_Lastfall(1, 4, 9, "x", 1, nullptr, nullptr, nullptr);
    Value_Matrix view{};
    // Without a get function the adapter returns 0; with one, it passes on the load case's number
    // 4 and index 9 and the user pointer, and hands back the function's own result.
    EXPECT_EQ(Get_Adapter(lc, &empty, &view), 0);
    // Static, so that the lambda can write to it without a capture.
    static int seen[3];
    empty.get = [](int number, int index, void* user, Value_Matrix*) {
        seen[0] = number, seen[1] = index, seen[2] = *static_cast<int*>(user);
        return 7;
    };
    int user = 42;
    empty.user = &user;
    EXPECT_EQ(Get_Adapter(lc, &empty, &view), 7);
    EXPECT_EQ(seen[0], 4);
    EXPECT_EQ(seen[1], 9);
    EXPECT_EQ(seen[2], 42);
    Free_Lastfall(lc);
    Verification a(11);
    Nwdata* d = Nachweis_Get_Nwdata(a.v);
    d->object_flags[0] = 0; // point 0 passed over
    d->object_flags[1] = d->object_flags[2] = 1;
    // The block has 4 points but no components, so the walk has no values to visit and calls just
    // the point function.
    Envelope_Block none{nullptr, 4, 0, 0, 0, 0};
    int flags[4] = {};
    EXPECT_EQ(Walk_Envelope_Points(d, flags, &none,
                                   [](Nwdata*, int, int, double*) { return ++walk_values, 1; },
                                   [](Nwdata*, int p, int, int, double*, double*) {
                                       // The comma expression counts the call and returns a bit
                                       // for the point. Points 1, 2 and 3 are visited, so point 3
                                       // leaves 1 << 3 = 8 in its flag, while the skipped point 0
                                       // keeps 0.
                                       return ++walk_points, 1 << p;
                                   }),
              1);
    EXPECT_EQ(walk_values, 0) << "n = 0 calls only the point function";
    EXPECT_EQ(walk_points, 3);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[3], 8);
    const auto fill = [](void*, int, int, void* v) {
        // Static, because the view handed out still points to this array after the lambda returns.
        static double data[6];
        *static_cast<Value_Matrix*>(v) = Value_Matrix{data, 3, 2, 2};
        return 1;
    };
    Value_Matrix row{};
    // The view has 3 rows, so 3 and -1 lie outside and the output stays empty; row 2 is the last
    // valid one and comes back as a view of a single row.
    EXPECT_EQ(Select_View_Row(fill, nullptr, 0, 3, 2, &row), 0);
    EXPECT_EQ(row.data, nullptr);
    EXPECT_EQ(Select_View_Row(fill, nullptr, 0, -1, 2, &row), 0);
    EXPECT_EQ(Select_View_Row(fill, nullptr, 0, 2, 2, &row), 1);
    EXPECT_EQ(row.rows, 1);
}

} // namespace

namespace {

TEST(NchwData, AKeptBufferComesBackCleared) {
    Verification a(11);
    // 13000 * 666 values * 8 bytes = 69264000 bytes, just over the 67108864 of 64 MB.
    kind.point_count = 13000; // 13000 points of 2 * 18 * 18 + 2 * 9 values: above 64 MB
    Nachweis_Result* r = Create_Nachweis_Result(a.v, -1);
    ASSERT_NE(r, nullptr);
    const size_t count = size_t(r->points) * size_t(r->main.stride);
    // Every value is made nonzero, so anything left over from the first use would show in the
    // count below.
    for (size_t k = 0; k < count; k++)
        r->buffer[k] = 1.0;
    double* first = r->buffer;
    Free_Nachweis_Result(r);
    r = Create_Nachweis_Result(a.v, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->buffer, first) << "the kept buffer is taken again";
    size_t nonzero = 0;
    for (size_t k = 0; k < count; k++)
        nonzero += r->buffer[k] != 0.0;
    EXPECT_EQ(nonzero, 0u);
    Free_Nachweis_Result(r);
    // Gives up the kept buffer, so that it does not outlast this test.
    Release_Result_Buffers();
    kind.point_count = 4;
}

} // namespace
