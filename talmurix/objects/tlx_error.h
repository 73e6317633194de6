// Numbered errors of the viewer's object library: a code is facility x 4096 + message number,
// raised with a severity through one replaceable handler.
// State: the list of registered facilities, the current handler and the raise-in-progress flag.
// Called by every unit of the library and of the viewer programs; the frame installs its handler.
#pragma once

#include <cstdarg>
#include <cstdint>

struct ErrorMessage {
    int32_t severity;    // default severity, used when the error is raised with severity 2
    const char* format;  // printf format, one line without newline
};

struct ErrorFacility {
    uint16_t number;               // compared with code >> 12
    const char* prefix;            // printed in front of the message, or none
    const ErrorMessage* messages;  // message table
    uint32_t count;                // message numbers from count on have no message
    ErrorFacility* next;           // next registered facility
};

// One call of the handler: the code, the severity as raised and the raising call's arguments.
struct ErrorRecord {
    uint16_t code;
    int32_t severity;
    va_list* arguments;
};

using ErrorHandler = int32_t (*)(ErrorRecord* record);

// Severity values: 1 warning (print and go on), 2 the message's own severity, others fatal with
// the value as exit status.
enum { Severity_Warning = 1, Severity_Default = 2, Severity_Fatal = 3 };

ErrorFacility* Register_Error_Facility(ErrorFacility* facility);
ErrorFacility* Unregister_Error_Facility(unsigned number);
// The facility of the code and, when the message number is below its count, the message.
void Find_Error_Text(unsigned code, const ErrorFacility** facility, const ErrorMessage** message);
ErrorHandler Set_Error_Handler(ErrorHandler handler);
// Calls the current handler and passes its result on; a raise from inside a handler returns
// the code at once, unreported.
int32_t Raise_Error(unsigned code, int severity, ...);
// Prints the message on the standard error stream; ends the program unless it is a warning.
int32_t Default_Error_Handler(ErrorRecord* record);
