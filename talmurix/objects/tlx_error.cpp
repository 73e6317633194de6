// Numbered errors: facility list, current handler and the default handler.
#include "talmurix/objects/tlx_error.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Keeps a linked list of message tables and hands each raised code to one replaceable handler.
// Raise_Error packs code, severity and arguments into a record for that handler; the default one
// looks the text up through Find_Error_Text, prints it and then returns for a warning or exits.
// The list runs through the facilities' own next fields, so a registered facility must stay alive
// until it is unregistered.
ErrorFacility* facilities = nullptr;
ErrorHandler current_handler = Default_Error_Handler;
bool raising = false;

} // namespace

ErrorFacility* Register_Error_Facility(ErrorFacility* facility) {
    if (!facility) return nullptr;
    // The newest facility goes to the front, so it hides an older one with the same number until
    // it is taken out again.
    facility->next = facilities;
    facilities = facility;
    return facility;
}

ErrorFacility* Unregister_Error_Facility(unsigned number) {
    // link addresses the pointer that leads to the node, so the head and inner nodes are unlinked
    // by the same assignment.
    for (ErrorFacility** link = &facilities; *link; link = &(*link)->next) {
        if ((*link)->number == number) {
            ErrorFacility* found = *link;
            *link = found->next;
            found->next = nullptr;
            return found;
        }
    }
    return nullptr;
}

void Find_Error_Text(unsigned code, const ErrorFacility** facility, const ErrorMessage** message) {
    const ErrorFacility* found = nullptr;
    const ErrorMessage* text = nullptr;
    for (const ErrorFacility* f = facilities; f; f = f->next) {
        // Code 0x2002 splits into facility 2 and message 2.
        if (f->number == (code >> 12)) {
            found = f;
            if ((code & 0xFFF) < f->count) text = &f->messages[code & 0xFFF];
            break;
        }
    }
    if (facility) *facility = found;
    if (message) *message = text;
}

ErrorHandler Set_Error_Handler(ErrorHandler handler) {
    ErrorHandler previous = current_handler;
    current_handler = handler ? handler : Default_Error_Handler;
    return previous;
}

int32_t Raise_Error(unsigned code, int severity, ...) {
    if (raising) return int32_t(code);
    va_list arguments;
    va_start(arguments, severity);
    ErrorRecord record{uint16_t(code), severity, &arguments};
    raising = true;
    int32_t result = current_handler(&record);
    raising = false;
    va_end(arguments);
    return result;
}

int32_t Default_Error_Handler(ErrorRecord* record) {
    if (!record || record->code == 0) return 0;
    const ErrorFacility* facility = nullptr;
    const ErrorMessage* message = nullptr;
    Find_Error_Text(record->code, &facility, &message);
    if (facility && facility->prefix) std::fprintf(stderr, "%s", facility->prefix);
    if (!message) {
        std::fprintf(stderr, "Fehler %u.\n", unsigned(record->code));
        std::exit(3);
    }
    // Formatting uses up a va_list, so a copy is consumed and the raising call's list stays
    // usable.
    va_list copy;
    va_copy(copy, *record->arguments);
    std::vfprintf(stderr, message->format, copy);
    va_end(copy);
    std::fputc('\n', stderr);
    int severity = record->severity == Severity_Default ? message->severity : record->severity;
    if (severity == Severity_Warning) {
        std::fflush(stderr);
        return 0;
    }
    std::exit(severity);
}
