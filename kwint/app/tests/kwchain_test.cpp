// The keyed record chain: its index answers the earliest record of a (key, beam) pair in chain
// order, also after records are re-keyed onto an occupied pair and taken out.
#include "kwint/app/kwchain.h"

#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <vector>

namespace {

struct Rec {
    Rec* prev = nullptr;
    Rec* next = nullptr;
    int key = 0;
    Model_Line* beam = nullptr;
    int id = 0;
};

using Chain = Keyed_Record_Chain<Rec, &Rec::key>;

Model_Line* Beam(int n) { return reinterpret_cast<Model_Line*>(static_cast<uintptr_t>(n * 64)); }

struct Keyed_Chain : testing::Test {
    Chain chain;
    std::vector<std::unique_ptr<Rec>> store;
    Rec* Add(int id, int key, int beam) {
        store.push_back(std::make_unique<Rec>());
        Rec* r = store.back().get();
        r->id = id;
        chain.Append(r);
        chain.Set_Key(r, key, Beam(beam));
        return r;
    }
    int Found(int key, int beam) const {
        const Rec* r = chain.Find(key, Beam(beam));
        return r ? r->id : 0;
    }
};

TEST_F(Keyed_Chain, AnEarlierRecordReKeyedOntoAnOccupiedPairAnswersForIt) {
    Rec* a = Add(1, 1, 1);
    Add(2, 1, 2);
    Add(3, 2, 1);
    Rec* d = Add(4, 2, 1); // a later record of an occupied pair: the earlier one answers
    EXPECT_EQ(Found(2, 1), 3);
    chain.Set_Key(a, 2, Beam(1)); // record 1 stands before 3 in the chain
    EXPECT_EQ(Found(2, 1), 1);
    EXPECT_EQ(Found(1, 1), 0);
    chain.Unlink(a);
    EXPECT_EQ(Found(2, 1), 3);
    chain.Set_Key(d, 5, Beam(1));
    EXPECT_EQ(Found(5, 1), 4);
    EXPECT_EQ(Found(2, 1), 3);
    EXPECT_EQ(chain.count, 3);
}

TEST_F(Keyed_Chain, FindOrCreateMakesOneRecordPerPairAndNoneWithoutKeyOrBeam) {
    int made = 0;
    const auto make = [&] {
        store.push_back(std::make_unique<Rec>());
        store.back()->id = 10 + ++made;
        return chain.Append(store.back().get());
    };
    Rec* r = chain.Find_Or_Create(3, Beam(7), make);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(chain.Find_Or_Create(3, Beam(7), make), r);
    EXPECT_EQ(chain.Find_Or_Create(0, Beam(7), make), nullptr);
    EXPECT_EQ(chain.Find_Or_Create(3, nullptr, make), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Found(3, 7), 11);
}

} // namespace
