// The generation-15 section record: work arrays and initialisations.
#include "stbnch/gen15/calc15rec.h"

#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how the record's work arrays are allocated, filled with start values, freed, and kept or
// lost on failure, and what the two initialisations clear or keep. The allocation functions return
// -1 on success and 1 on failure and store the array through the address they are given; the
// matching free functions set that pointer back to null. Failures are forced through the
// allocator's test hook. The initialisation test fills a record with leftovers and calls the two
// functions in turn, because the texts survive the first and are cleared by the second.
TEST(Calc15Record, AllocationsOfAtLeastOneElement) {
    for (int n : {0, -3, 1, 5}) {
        Force_Set* sets = nullptr;
        ASSERT_EQ(Alloc_Calc15_Data(&sets, n), -1) << n;
        ASSERT_NE(sets, nullptr);
        // Counts of 0 and -3 still have to yield one usable element, so the loop below reads one
        // set for them and five for n = 5.
        const int count = n > 0 ? n : 1;
        for (int i = 0; i < count; ++i)
            for (double v : sets[i].v) EXPECT_EQ(v, 0.0);
        Free_Calc15_Force_Sets(&sets);
        EXPECT_EQ(sets, nullptr);
        Free_Calc15_Force_Sets(&sets); // an empty pointer: nothing happens
        Area_Force_Set* src = nullptr;
        ASSERT_EQ(Alloc_Calc15_Sources(&src, n), -1);
        ASSERT_NE(src, nullptr);
        Free_Calc15_Sources(&src);
        EXPECT_EQ(src, nullptr);
    }
}

// Most fields start at zero, but the doubles with index 15 to 17 start at -1, so zeroing the
// memory alone would not do.
TEST(Calc15Record, ResultsStartWithTheServiceStateMarkers) {
    Force_Set_Result* res = nullptr;
    ASSERT_EQ(Alloc_Calc15_Results(&res, 3), -1);
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(res[k].i1[i], 0);
        for (int i = 0; i < 44; ++i) EXPECT_EQ(res[k].d1[i], 0.0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(res[k].i2[i], 0);
        for (int i = 0; i < 34; ++i)
            EXPECT_EQ(res[k].d2[i], i >= 15 && i <= 17 ? -1.0 : 0.0) << "double " << i + 1;
    }
    Free_Calc15_Results(&res);
    EXPECT_EQ(res, nullptr);
}

TEST(Calc15Record, FailedAllocations) {
    // The results keep the old array; the force sets lose theirs (freed first), as the callers
    // expect.
    Force_Set_Result* res = nullptr;
    ASSERT_EQ(Alloc_Calc15_Results(&res, 2), -1);
    // Keeps the address, to show that the same array is still in place after the failure and not a
    // new one with equal contents.
    Force_Set_Result* old = res;
    old[1].d1[6] = 12.5;
    // Makes the next allocation fail; the hook is set again below before the second forced
    // failure.
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Alloc_Calc15_Results(&res, 4), 1);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    EXPECT_EQ(res, old);
    EXPECT_EQ(res[1].d1[6], 12.5);
    Free_Calc15_Results(&res);
    Force_Set* sets = nullptr;
    ASSERT_EQ(Alloc_Calc15_Data(&sets, 2), -1);
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Alloc_Calc15_Data(&sets, 4), 1);
    EXPECT_EQ(sets, nullptr);
    // Takes the hook back, so that the failure below comes from the null target alone.
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(Alloc_Calc15_Data(nullptr, 4), 1);
}

TEST(Calc15Record, ListsAreFreedWhole) {
    Force_Set_List list{};
    ASSERT_EQ(Alloc_Calc15_Data(&list.items, 8), -1);
    ASSERT_EQ(Alloc_Calc15_Sources(&list.sources, 2), -1);
    // Allocation fills only the pointers; the counts are set by the caller, and freeing the list
    // must reset both.
    list.count = 8;
    list.sourceCount = 2;
    Free_Force_Set_List(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.sourceCount, 0);
    EXPECT_EQ(list.sources, nullptr);
}

TEST(Calc15Record, PerPointInitialisation) {
    // make_unique zeroes a plain record, so the options reading 1 below come from the
    // initialisation.
    auto r = std::make_unique<Calc15_Record>();
    Init_Calc15_Record_2(r.get());
    EXPECT_EQ(r->crack_option, 1);
    EXPECT_EQ(r->fatigue_option, 1);
    EXPECT_EQ(r->stress_option, 1);
    EXPECT_EQ(r->water_option_2, 1);
    // The previous point asked for a stress check and had its own section.
    r->kind = 5;
    r->h = 30;
    r->stress = 1;
    r->stress_steel_limit_1 = 400;
    r->stress_concrete_absolute = 1;
    r->shear_angle = 60;
    r->shear = 1;
    // Set to 0 so that the 1 expected later proves a reset and not a leftover.
    r->crack_option = 0;
    r->layer_area[2] = 1e-4;
    r->materials.xdLimit = 0.45;
    r->sets.count = 4;
    r->out.ultimate[1] = 3.5;
    r->texts[1][2][0] = 'x';
    Init_Calc15_Record(r.get());
    EXPECT_EQ(r->stress, 0);
    EXPECT_EQ(r->stress_steel_limit_1, 0);
    EXPECT_EQ(r->shear, 0);
    EXPECT_EQ(r->h, 0);
    EXPECT_EQ(r->layer_area[2], 0);
    EXPECT_EQ(r->crack_option, 1);
    // Kept: the concrete stress-limit flag, the shear angle, the kind, the materials, the
    // lists, the result part and the texts.
    EXPECT_EQ(r->stress_concrete_absolute, 1);
    EXPECT_EQ(r->shear_angle, 60);
    EXPECT_EQ(r->kind, 5);
    EXPECT_EQ(r->materials.xdLimit, 0.45);
    EXPECT_EQ(r->sets.count, 4);
    EXPECT_EQ(r->out.ultimate[1], 3.5);
    EXPECT_EQ(r->texts[1][2][0], 'x');
    // The second function goes further than the first: the text that was just kept is now emptied.
    Init_Calc15_Record_2(r.get());
    EXPECT_EQ(r->texts[1][2][0], 0);
}

// Nothing is initialised beforehand in this test, so both values have to hold without a record.
TEST(Calc15Record, ProcessWideStartValues) {
    EXPECT_EQ(Tension_Eccentricity_Limit(), 0.2);
    EXPECT_EQ(Service_Force_Factor(), 0.7);
}

} // namespace
