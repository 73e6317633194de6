// Numbered errors: the default handler's output and exit status, warnings, raises from inside a
// handler, facility lookup.
#include "talmurix/objects/tlx_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_thing.h"

namespace {

// A facility 6 as the frame registers it: the viewer's file errors 0x6000 .. 0x6004.
const ErrorMessage file_messages[] = {
    {3, "Datei %s nicht gefunden."},
    {3, "Datei %s kann nicht gelesen werden."},
    {3, "Datei %s fehlt."},
    {1, "Hinweis zu %s."},
    {3, "Es sind keine Ergebnisse vorhanden."},
};
ErrorFacility file_facility = {6, "TLXERR: ", file_messages, 5, nullptr};

// Takes out an entry numbered 6 before adding the static record again, so several tests in one
// process can call this without registering the same record twice.
void Register_File_Facility() {
    Init_Object_Library();
    if (!Unregister_Error_Facility(6)) {
    }
    Register_Error_Facility(&file_facility);
}

TEST(NumberedErrors, DefaultHandlerWritesTheMessageAndEnds) {
    struct Case {
        unsigned code;
        int severity;
        const char* stderr_pattern;
        int status;
    };
    // The digits above the lowest twelve bits select the facility and the rest the message: 0x6004
    // is entry 4 of facility 6. 0x200A (8202) has a facility but no text, so the prefix is
    // followed by the number; 0x7000 (28672) has neither and gives the bare number. Severities 1
    // and 2 end with status 3 here, severity 7 with status 7.
    const Case cases[] = {
        {0x6004, 2, "^TLXERR: Es sind keine Ergebnisse vorhanden\\.\n$", 3},
        {0x200A, 2, "^TOOLERR: Fehler 8202\\.\n$", 3},
        {0x7000, 1, "^Fehler 28672\\.\n$", 3},
        {0x2009, 2, "^TOOLERR: \\[NOTIMPL\\] Nicht implementiert: HashBase::storeText\n$", 3},
        {0x6001, 7, "^TLXERR: Datei a\\.tlx kann nicht gelesen werden\\.\n$", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case runs in a child process, because the handler ends it. The registration is
        // therefore part of the statement and leaves the tables of the parent unchanged.
        EXPECT_EXIT(
            {
                Register_File_Facility();
                Raise_Error(c.code, c.severity, c.code == 0x2009 ? "HashBase::storeText" : "a.tlx");
            },
            testing::ExitedWithCode(c.status), c.stderr_pattern);
    }
}

TEST(NumberedErrors, WarningIsPrintedAndReturns) {
    Register_File_Facility();
    testing::internal::CaptureStderr();
    // The table severity 1 makes this a warning although the call passes 2.
    int32_t result = Raise_Error(0x6003, 2, "L001.tlx");  // default severity 1
    // Here it is the other way round: the table says 3 and the call passes 1, and the raise still
    // returns.
    int32_t second = Raise_Error(0x6004, 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(err, "TLXERR: Hinweis zu L001.tlx.\nTLXERR: Es sind keine Ergebnisse vorhanden.\n");
}

TEST(NumberedErrors, CodeZeroReportsNothing) {
    Init_Object_Library();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Raise_Error(0, 3), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

int inner_result = -1;
int handler_calls = 0;
unsigned seen_code = 0;
int seen_severity = 0;
std::string seen_argument;

// Expects a string as first argument, so each raise that reaches this handler has to pass one.
int32_t Raising_Handler(ErrorRecord* record) {
    ++handler_calls;
    seen_code = record->code;
    seen_severity = record->severity;
    va_list copy;
    // Reading from a copy leaves the argument list of the raise itself where it was.
    va_copy(copy, *record->arguments);
    seen_argument = va_arg(copy, const char*);
    va_end(copy);
    // A nested raise gives back its own code without calling the handler again; otherwise this
    // line would recurse without end.
    inner_result = Raise_Error(0x2003, 3);  // must come back unreported
    // 77 is no error code used here, so finding it as the result shows that the handler's return
    // value is passed through.
    return 77;
}

TEST(NumberedErrors, RaiseInsideAHandlerReturnsItsCode) {
    Init_Object_Library();
    ErrorHandler previous = Set_Error_Handler(Raising_Handler);
    testing::internal::CaptureStderr();
    int32_t result = Raise_Error(0x2008, 2, "RefDesc::_rptr");
    std::string err = testing::internal::GetCapturedStderr();
    // The handler is global to the process, so the previous one goes back before the checks.
    Set_Error_Handler(previous);
    EXPECT_EQ(result, 77);
    EXPECT_EQ(handler_calls, 1);
    EXPECT_EQ(inner_result, 0x2003);
    EXPECT_EQ(seen_code, 0x2008u);
    EXPECT_EQ(seen_severity, 2);
    EXPECT_EQ(seen_argument, "RefDesc::_rptr");
    EXPECT_EQ(err, "");
    // The flag is down again: the next raise reaches the handler.
    Set_Error_Handler(Raising_Handler);
    // The argument "f" is needed because Raising_Handler reads a string.
    Raise_Error(0x2001, 2, "f");
    Set_Error_Handler(previous);
    EXPECT_EQ(handler_calls, 2);
}

TEST(NumberedErrors, FacilityTwoLeavesWithItsLastUser) {
    // Runs in a child process, since releasing the facility for good would spoil the message texts
    // for later tests.
    EXPECT_EXIT(
        {
            Init_Object_Library();
            Init_Cltn_Error_Facility();
            Exit_Cltn_Error_Facility();  // other users remain
            const ErrorFacility* f = nullptr;
            Find_Error_Text(0x2003, &f, nullptr);
            if (!f) std::exit(1);
            for (int i = 0; i < 100 && f; ++i) {
                // The number of users is not known here, so they are released until the lookup
                // yields null; the limit of 100 keeps the loop finite.
                Exit_Cltn_Error_Facility();
                Find_Error_Text(0x2003, &f, nullptr);
            }
            Raise_Out_Of_Memory();  // no facility 2 any more: the bare number
        },
        testing::ExitedWithCode(3), "^Fehler 8195\\.\n$");
}

TEST(NumberedErrors, FindErrorTextAndUnregister) {
    Register_File_Facility();
    const ErrorFacility* f = nullptr;
    const ErrorMessage* m = nullptr;
    Find_Error_Text(0x2004, &f, &m);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(f->prefix, "TOOLERR: ");
    EXPECT_STREQ(m->format, "[KINDOF] %s ist keine Subklasse von %s.");
    // The facility is found but has no entry 10: the lookup sets the message to null instead of
    // leaving the pointer from the call before.
    Find_Error_Text(0x200A, &f, &m);
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(m, nullptr);
    Find_Error_Text(0x7000, &f, &m);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(m, nullptr);
    // The newest facility with a number is found first; unregistering removes that one.
    ErrorMessage other[] = {{3, "other"}};
    // A local record, so it must be unregistered before the test returns, or the list would keep a
    // pointer into a dead stack frame.
    ErrorFacility shadow = {6, "X: ", other, 1, nullptr};
    Register_Error_Facility(&shadow);
    Find_Error_Text(0x6000, &f, &m);
    EXPECT_EQ(f, &shadow);
    EXPECT_EQ(Unregister_Error_Facility(6), &shadow);
    Find_Error_Text(0x6000, &f, &m);
    EXPECT_EQ(f, &file_facility);
    EXPECT_EQ(Unregister_Error_Facility(9), nullptr);
}

} // namespace
