/*
 * Exercises the hook table through counting callbacks: a Maker travels as the user pointer and
 * records what the library asks for. The current object is cached by key, so the tests compare the
 * counts of creations and releases after each request, after a reset and with outlines switched
 * off.
 */
#include "vemoextr/thinwall/dwqbhook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Maker {
    int created = 0, freed = 0, calls = 0;
    bool fail = false;
    std::vector<double> keys;
    std::vector<int> objects;
};

void* create(const double* key, void* user) {
    Maker* m = static_cast<Maker*>(user);
    ++m->created;
    m->keys.push_back(*key);
    // The call and its key are recorded before the failure, so a refused creation still counts.
    if (m->fail) return nullptr;
    m->objects.push_back(m->created);
    return &m->objects; // any non-null address will do; identity checked by the creation count
}

void release(void*, void* user) {
    ++static_cast<Maker*>(user)->freed;
}

int call(intptr_t a, intptr_t b, intptr_t, intptr_t, intptr_t, intptr_t f, void* user) {
    ++static_cast<Maker*>(user)->calls;
    return static_cast<int>(a + b + f);
}

struct DwqbHook : ::testing::Test {
    Maker maker;
    DWQB_Hook hook{create, call, release, &maker};
    void SetUp() override {
        // DWQB_Begin comes first so that the option and the hook are set on a freshly started
        // profile.
        DWQB_Begin();
        DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
        DWQB_Set_Hook(&hook);
    }
    void TearDown() override {
        DWQB_Begin();
        // The table and the Maker are members of the fixture, so the hook must be gone before they
        // are destroyed.
        DWQB_Set_Hook(nullptr);
    }
};

} // namespace

TEST_F(DwqbHook, SameKeyCreatesOnce) {
    // k2 differs from k1 by 5e-9 and still counts as the same key; k3 differs by 1e-5 and replaces
    // the object, releasing the old one.
    const double k1 = 1.0, k2 = 1.000000005, k3 = 1.00001;
    void* a = DWQB_Current_Values(&k1);
    ASSERT_TRUE(a);
    EXPECT_EQ(DWQB_Current_Values(&k1), a);
    EXPECT_EQ(DWQB_Current_Values(&k2), a);
    EXPECT_EQ(maker.created, 1);
    EXPECT_EQ(DWQB_Current_Object(), a);
    EXPECT_TRUE(DWQB_Current_Values(&k3));
    EXPECT_EQ(maker.created, 2);
    EXPECT_EQ(maker.freed, 1);
    EXPECT_EQ(maker.keys.back(), k3);
    DWQB_Reset(); // frees the object
    EXPECT_EQ(maker.freed, 2);
    EXPECT_EQ(DWQB_Current_Object(), nullptr);
}

// A failed creation answers none for its key without asking again; a new key is tried again.
TEST_F(DwqbHook, FailedCreationIsRetriedForANewKey) {
    maker.fail = true;
    const double k1 = 3.0, k2 = 4.0;
    EXPECT_EQ(DWQB_Current_Values(&k1), nullptr);
    EXPECT_EQ(DWQB_Current_Values(&k1), nullptr);
    EXPECT_EQ(maker.created, 1);
    maker.fail = false;
    EXPECT_TRUE(DWQB_Current_Values(&k2));
    EXPECT_EQ(maker.created, 2);
    EXPECT_TRUE(DWQB_Current_Object());
}

TEST_F(DwqbHook, InactiveWithoutOutline) {
    DWQB_Get_Profile_Record()->options = 0;
    const double k = 1.0;
    EXPECT_EQ(DWQB_Current_Values(&k), nullptr);
    EXPECT_EQ(maker.created, 0);
    // The state's flag alone is enough to activate the hook, even with the option cleared.
    DWQB_Get_State()->outlineFlag = 1;
    EXPECT_TRUE(DWQB_Current_Values(&k));
    DWQB_Get_State()->outlineFlag = 0;
    EXPECT_EQ(DWQB_Current_Object(), nullptr);
    EXPECT_EQ(DWQB_Current_Values(nullptr), nullptr);
}

TEST_F(DwqbHook, CallGoesToTheTable) {
    // The callback adds its first, second and sixth arguments, 1 + 2 + 4 = 7; without a table the
    // same call yields 0.
    EXPECT_EQ(DWQB_Call_Hook(1, 2, 0, 0, 0, 4), 7);
    EXPECT_EQ(maker.calls, 1);
    EXPECT_EQ(DWQB_Set_Hook(nullptr), &hook);
    EXPECT_EQ(DWQB_Get_Hook(), nullptr);
    EXPECT_EQ(DWQB_Call_Hook(1, 2, 0, 0, 0, 4), 0);
}
