// Object-kind worlds and their steps in saved object paths.
#include "talmurix/shell/tlx_kindworld.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/shell/tlx_shelltrees.h"

namespace {

TEST(KindWorlds, NamesCaptionsAndTypes) {
    Init_Object_Library();
    Reset_Object_Trees();  // no model handed over by an earlier run
    Init_Object_Kind_Worlds();
    FEShellGroup* first = Object_Kind_Worlds[9];
    Init_Object_Kind_Worlds();  // once only
    EXPECT_EQ(Object_Kind_Worlds[9], first);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name(), "Schnitte");
    char b[20];
    EXPECT_STREQ(first->typeNameInto(b, 20), "0");
    EXPECT_STREQ(first->nameInto(b, 5), "Schn");
    EXPECT_STREQ(Object_Kind_Worlds[13]->name(), "St\x84" "be");
    EXPECT_STREQ(Object_Kind_Worlds[14]->name(), "Fl\x84" "chenpositionen");
    for (int k = 7; k <= 14; ++k) {
        ASSERT_NE(Object_Kind_Worlds[k], nullptr);
        EXPECT_TRUE(Object_Kind_Worlds[k]->isKindOf(&FEViewWorld::descriptor));
        EXPECT_EQ(Object_Kind_Worlds[k]->size(), 0);
        EXPECT_EQ(Object_Kind_Worlds[k]->valueTableCount(), 1);
    }
    FEViewWorld system;
    EXPECT_EQ(system.castTo(&FEShellGroup::descriptor), nullptr);
    EXPECT_EQ(Object_Kind_Name(6), nullptr);
    // The stream forms are the part's; a world read back is an FEShellGroup.
    std::ostringstream out;
    first->storeText(out);
    std::istringstream in(out.str());
    std::unique_ptr<Thing> back(first->textFactory()(in));
    EXPECT_EQ(back->classDesc(), &FEShellGroup::descriptor);
    EXPECT_STREQ(static_cast<FEShellGroup*>(back.get())->name(), "Schnitte");
}

TEST(KindWorlds, PathsNameTheEightWorldsByTheirCode) {
    Init_Object_Library();
    Init_Object_Kind_Worlds();
    int32_t pairs[50][2];
    ASSERT_EQ(Object_Path_Pairs(Object_Kind_Worlds[13], Object_Kind_Path_Step, pairs, 50), 1);
    EXPECT_EQ(pairs[0][0], 672);
    EXPECT_EQ(pairs[0][1], 1001);
    FEViewPart anywhere;
    EXPECT_EQ(Resolve_Object_Path(&anywhere, Object_Kind_Resolve_Step, pairs, 1),
              Object_Kind_Worlds[13]);
    EXPECT_EQ(Object_Kind_Resolve_Step(nullptr, 672, 1007), Object_Kind_Worlds[7]);
    EXPECT_EQ(Object_Kind_Resolve_Step(nullptr, 672, 1008), nullptr);  // the default step

    // An FEShellGroup outside the table takes the default path through its owner.
    FEViewWorld system;
    systemWorld = &system;
    auto* other = new FEShellGroup(5, "anders");
    system.addMember(other);
    other->setOwner(&system);
    ASSERT_EQ(Object_Path_Pairs(other, Object_Kind_Path_Step, pairs, 50), 2);
    EXPECT_EQ(pairs[0][0], 672);
    EXPECT_EQ(pairs[0][1], 5);
    EXPECT_EQ(pairs[1][0], 564);
    // Read back downward from the system world's owner side: the pair (672, 5) is a member.
    EXPECT_EQ(Object_Kind_Resolve_Step(&system, 672, 5), other);
    systemWorld = nullptr;
    EXPECT_FLOAT_EQ(Unit_Vectors[0].z, 1);
    EXPECT_FLOAT_EQ(Unit_Vectors[2].x, 1);
}

} // namespace
