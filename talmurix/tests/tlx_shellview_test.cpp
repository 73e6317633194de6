// Component worlds of the shell model, and the system files the mesh generator writes.
#include "tlx_shellview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "tlx_geo_fixture.h"
#include "tlx_scene.h"
#include "tlx_shell_fixture.h"
#include "tlx_shellelem.h"
#include "tlx_shellmember.h"
#include "tlx_shellnode.h"
#include "tlx_shellpos.h"
#include "tlx_test_util.h"

namespace {

int busy_calls = 0;
void Count_Busy() { ++busy_calls; }

// The system file of the example after the chain ran on it, read as the frame reads it.
struct ReadExample {
    std::string dir, text;
    SystemRead read;
    std::unique_ptr<Thing> owner;
    FEShellView* world = nullptr;
    std::string printed;
    explicit ReadExample(const std::string& name) {
        dir = Run_Example(name);
        if (dir.empty()) return;
        std::string id;
        for (const char* ids : {"QUAD", "ZWEI", "WAND", "FALT", "PLAT", "BALK"})
            if (!File_Text(dir + "/" + ids + "syst.tlx").empty()) id = ids;
        text = File_Text(dir + "/" + id + "syst.tlx");
        testing::internal::CaptureStdout();
        read = Read_System_Text(text);
        printed = testing::internal::GetCapturedStdout();
        owner.reset(read.root);
        world = As<FEShellView>(static_cast<Geometric*>(
            read.root ? read.root->castTo(&Geometric::descriptor) : nullptr));
    }
};

TEST(RealSystemFiles, EveryExampleReadsWithoutAMessage) {
    for (const char* name : {"square", "twopos", "wall", "folded", "plate", "beam"}) {
        ReadExample e(name);
        ASSERT_FALSE(e.dir.empty()) << name << ": the calculation chain did not run";
        EXPECT_TRUE(e.read.good) << name;
        ASSERT_NE(e.world, nullptr) << name;
        EXPECT_EQ(e.printed, "") << name;
        EXPECT_EQ(e.read.version, 300);
    }
}

} // namespace
