// Memory-shortage handling through an injected allocation failure: the reserve, the handler
// slots and their rotation, the fatal end.
#include "talmurix/objects/tlx_shortage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/app/tlx_viewer_errors.h"

namespace {

// Fails the next `failures` allocations.
int failures = 0;
void* Failing_Allocator(size_t size) {
    if (failures > 0) {
        --failures;
        return nullptr;
    }
    return std::malloc(size ? size : 1);
}

// Handler N records its call; the call numbered `freeing_call` (counted from 1) frees memory.
std::vector<int> calls;
size_t freeing_call = 0;

template <int N>
bool Handler() {
    calls.push_back(N);
    return calls.size() == freeing_call;
}

const ShortageHandler handlers[10] = {Handler<0>, Handler<1>, Handler<2>, Handler<3>, Handler<4>,
                                      Handler<5>, Handler<6>, Handler<7>, Handler<8>, Handler<9>};

bool Extra_Handler() { return false; }

// Empties the slots before and after a test.
struct Slots {
    Slots() {
        Init_Object_Library();
        Clear();
    }
    ~Slots() {
        Clear();
        Set_Raw_Allocator(nullptr);
        failures = 0;
    }
    static void Clear() {
        for (ShortageHandler h : handlers)
            Remove_Memory_Shortage_Handler(h);
        Remove_Memory_Shortage_Handler(Extra_Handler);
        calls.clear();
    }
};

// One allocation that fails once and succeeds once a handler has freed memory.
void* Short_Allocation(size_t freeing) {
    calls.clear();
    freeing_call = freeing;
    failures = 1;
    return Toolkit_New(64);
}

TEST(MemoryShortage, NewHandlerIsInstalled) {
    Init_Object_Library();
    EXPECT_EQ(std::get_new_handler(), &toolkit_new_handler);
}

TEST(MemoryShortage, ReserveGoesFirstThenHandlersInRotation) {
    Slots slots;
    for (ShortageHandler h : handlers)
        ASSERT_TRUE(Add_Memory_Shortage_Handler(h));
    Set_Raw_Allocator(Failing_Allocator);
    ASSERT_EQ(Memory_Reserve_Size(), 20000u);

    testing::internal::CaptureStderr();
    void* first = Short_Allocation(3);
    std::vector<int> first_calls = calls;
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(first, nullptr);
    Toolkit_Free(first);
    EXPECT_EQ(Memory_Reserve_Size(), 0u);
    EXPECT_EQ(err, "\n*** toolkit_new_handler ***\n");
    ASSERT_EQ(first_calls.size(), 3u);
    EXPECT_EQ(first_calls[1], (first_calls[0] + 1) % 10);
    EXPECT_EQ(first_calls[2], (first_calls[0] + 2) % 10);

    // The next shortage starts with the slot after the last one tried.
    testing::internal::CaptureStderr();
    void* second = Short_Allocation(2);
    err = testing::internal::GetCapturedStderr();
    ASSERT_NE(second, nullptr);
    Toolkit_Free(second);
    EXPECT_EQ(err, "\n*** toolkit_new_handler ***\n");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (first_calls[2] + 1) % 10);
    EXPECT_EQ(calls[1], (first_calls[2] + 2) % 10);

    // Empty slots are skipped but still take their turn in the rotation.
    int last = calls[1];
    Remove_Memory_Shortage_Handler(handlers[(last + 1) % 10]);
    testing::internal::CaptureStderr();
    void* third = Short_Allocation(1);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(third, nullptr);
    Toolkit_Free(third);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (last + 2) % 10);
}

TEST(MemoryShortage, EleventhAddIsRefusedAndAFreedSlotIsReused) {
    Slots slots;
    EXPECT_FALSE(Add_Memory_Shortage_Handler(nullptr));
    for (ShortageHandler h : handlers)
        ASSERT_TRUE(Add_Memory_Shortage_Handler(h));
    EXPECT_FALSE(Add_Memory_Shortage_Handler(Extra_Handler));
    EXPECT_FALSE(Remove_Memory_Shortage_Handler(Extra_Handler));
    EXPECT_TRUE(Remove_Memory_Shortage_Handler(handlers[4]));
    EXPECT_FALSE(Remove_Memory_Shortage_Handler(handlers[4]));
    // The frame's name for the same service takes the freed slot.
    EXPECT_TRUE(Add_Exit_Handler(Extra_Handler));
    EXPECT_FALSE(Add_Memory_Shortage_Handler(handlers[4]));
    EXPECT_TRUE(Remove_Memory_Shortage_Handler(Extra_Handler));
}

TEST(MemoryShortage, NobodyFreesIsFatal) {
    EXPECT_EXIT(
        {
            Slots slots;
            for (ShortageHandler h : handlers)
                Add_Memory_Shortage_Handler(h);
            Set_Raw_Allocator(Failing_Allocator);
            Short_Allocation(0);  // no call frees
        },
        testing::ExitedWithCode(3),
        "^\n\\*\\*\\* toolkit_new_handler \\*\\*\\*\nTOOLERR: \\[NOMEM\\] Nicht genuegend "
        "Speicher\\.\n$");
    EXPECT_EXIT(
        {
            Slots slots;
            Set_Raw_Allocator(Failing_Allocator);
            Short_Allocation(0);  // no handler registered at all
        },
        testing::ExitedWithCode(3), "TOOLERR: \\[NOMEM\\] Nicht genuegend Speicher\\.\n$");
}

TEST(MemoryShortage, TheViewersHandlerFreesNothing) {
    EXPECT_EXIT(
        {
            Slots slots;
            Add_Memory_Shortage_Handler(Viewer_Memory_Shortage_Handler);
            Set_Raw_Allocator(Failing_Allocator);
            failures = 1;
            Toolkit_New(16);
        },
        testing::ExitedWithCode(3), "TOOLERR: \\[NOMEM\\] Nicht genuegend Speicher\\.\n$");
}

unsigned recorded_code = 0;
int recorded_severity = 0;
int32_t Recording_Handler(ErrorRecord* r) {
    recorded_code = r->code;
    recorded_severity = r->severity;
    return 0;
}

TEST(MemoryShortage, TheViewersHandlerRaisesNoMemoryAndAnswersFalse) {
    Slots slots;
    ErrorHandler previous = Set_Error_Handler(Recording_Handler);
    bool freed = Viewer_Memory_Shortage_Handler();
    Set_Error_Handler(previous);
    EXPECT_FALSE(freed);
    EXPECT_EQ(recorded_code, 0x2003u);
    EXPECT_EQ(recorded_severity, 2);
}

bool Shortage_Inside_Handler() {
    failures = 1;
    Toolkit_New(8);  // runs the new-handler again while it is running
    return true;
}

TEST(MemoryShortage, ShortageInsideAHandlerEndsWithMinusOne) {
    EXPECT_EXIT(
        {
            Slots slots;
            Add_Memory_Shortage_Handler(Shortage_Inside_Handler);
            Set_Raw_Allocator(Failing_Allocator);
            failures = 1;
            Toolkit_New(8);
        },
        testing::ExitedWithCode(255), "toolkit_new_handler");
}

TEST(MemoryShortage, LastExitRemovesTheNewHandler) {
    EXPECT_EXIT(
        {
            Init_Object_Library();
            Init_Memory_Shortage_Handling();  // one more user
            Exit_Memory_Shortage_Handling();
            if (std::get_new_handler() != &toolkit_new_handler) std::exit(1);
            for (int i = 0; i < 100 && std::get_new_handler(); ++i)
                Exit_Memory_Shortage_Handling();
            std::exit(std::get_new_handler() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "");
}

int32_t Returning_Handler(ErrorRecord*) { return 0; }

TEST(MemoryShortage, ReturningErrorHandlerStillEndsTheShortage) {
    EXPECT_EXIT(
        {
            Slots slots;
            Set_Error_Handler(Returning_Handler);
            Set_Raw_Allocator(Failing_Allocator);
            failures = 1;
            Toolkit_New(8);
        },
        testing::ExitedWithCode(255), "toolkit_new_handler");
}

} // namespace
