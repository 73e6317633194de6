// The viewer's error handler and memory-shortage handler.
#include "talmurix/app/tlx_viewer_errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "vemowin/ui.h"

namespace {

// Turns error records into text and decides whether the program goes on. The interactive handler
// shows the text in a message window and the batch handler writes it to a log file; both look the
// code up, settle the severity, raise the shared highest severity and leave through exit unless it
// is a warning. The memory-shortage functions only raise an error of their own. A use count ties
// the registration of the viewer's file errors to its first and last user.
constexpr size_t Message_Length = 200;
constexpr size_t Line_Width = 60;

int highest_severity = 0;
// Null switches logging off. The handlers write and flush but do not close it; that stays with
// whoever set it.
FILE* error_log = nullptr;
// One buffer for the whole program: the next Format_Error_Code overwrites the text an earlier call
// answered.
char message_buffer[Message_Length];
uint16_t facility_users = 0;

} // namespace

std::vector<std::string> Break_Message_Lines(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        // Blanks only separate words, so leading, trailing and repeated ones vanish from the
        // result.
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end;
        // With width 4, "abcdefghij" gives the lines "abcd" and "efgh", and "ij" goes on as an
        // ordinary word. The width must be at least 1, since each pass shortens the word by that
        // much.
        while (word.size() > width) {
            if (!line.empty()) lines.push_back(line);
            lines.push_back(word.substr(0, width));
            line.clear();
            word.erase(0, width);
        }
        if (line.empty())
            line = word;
        else if (line.size() + 1 + word.size() <= width)
            line += " " + word;
        else {
            // With width 10, "open file failed" gives "open file" with 9 characters; adding
            // "failed" would make 16, so it starts the next line.
            lines.push_back(line);
            line = word;
        }
    }
    // An empty or blank text still gives one empty line, so callers have something to show.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

int32_t Viewer_Error_Handler(ErrorRecord* record) {
    if (!record || record->code == 0) return 0;
    const ErrorMessage* message = nullptr;
    Find_Error_Text(record->code, nullptr, &message);
    char text[Message_Length + 1];
    if (message) {
        va_list copy;
        // Formatting uses up an argument list, so it works on a copy and the record's own list
        // stays usable.
        va_copy(copy, *record->arguments);
        std::vsnprintf(text, sizeof text, message->format, copy);
        va_end(copy);
    } else {
        std::snprintf(text, sizeof text, "%s", Format_Error_Code(record->code));
    }
    int severity = record->severity;
    // A code without a message is always fatal.
    if (!message)
        severity = Severity_Fatal;
    else if (severity == Severity_Default)
        severity = message->severity;
    // Recorded before the exit below, so that code running during exit can still ask for it.
    if (severity > highest_severity) highest_severity = severity;

    Init_Message();
    Set_Message_Title(severity == Severity_Warning ? "WARNUNG !!!" : "FEHLER !!!");
    for (const std::string& line : Break_Message_Lines(text, Line_Width))
        Fill_Message(line.c_str());
    Draw_Message();
    // The severity becomes the exit status of the program.
    if (severity != Severity_Warning) std::exit(severity);
    return 0;
}

bool Viewer_Memory_Shortage_Handler() {
    Raise_Pure_Virtual();
    return false;
}

bool Out_Of_Memory_Handler() { return Viewer_Memory_Shortage_Handler(); }

// The default severity lets the handler take the one stored with the message.
void Raise_Pure_Virtual() { Raise_Error(0x2003, Severity_Default); }

int32_t Show_Error_Message(ErrorRecord* record) { return Viewer_Error_Handler(record); }

void Set_Error_Log_File(FILE* log) { error_log = log; }

const char* Format_Error_Code(unsigned code) {
    std::snprintf(message_buffer, sizeof message_buffer, "Fehler %u.", code);
    return message_buffer;
}

int32_t Print_Error_Message(ErrorRecord* record) {
    if (!record || record->code == 0) return 0;
    const ErrorMessage* message = nullptr;
    Find_Error_Text(record->code, nullptr, &message);
    // Without a message there is no format for the arguments, so they are not touched and the
    // severity given in the record is not used.
    if (!message) {
        if (error_log) {
            std::fprintf(error_log, "\n#TX\n MOBRANTEL-Fehler %u.\n", unsigned(record->code));
            std::fflush(error_log);
        }
        if (highest_severity < Severity_Fatal) highest_severity = Severity_Fatal;
        std::exit(Severity_Fatal);
    }
    if (error_log) {
        va_list copy;
        va_copy(copy, *record->arguments);
        std::fputs("\n#TX\n MOBRANTEL:\n ", error_log);
        std::vfprintf(error_log, message->format, copy);
        std::fputs("\n", error_log);
        va_end(copy);
        std::fflush(error_log);
    }
    int severity = record->severity;
    if (severity == Severity_Default) severity = message->severity;
    if (severity > highest_severity) highest_severity = severity;
    if (severity != Severity_Warning) std::exit(severity);
    return 0;
}

void Init_Viewer_Error_Facility() {
    // With two users, the second call only counts, and of the two matching exits only the last
    // unregisters.
    if (facility_users++ == 0) Register_Viewer_File_Errors();
}

void Exit_Viewer_Error_Facility() {
    // An exit without a matching start is ignored; the unsigned count would otherwise wrap to
    // 65535.
    if (facility_users == 0) return;
    if (--facility_users == 0) Unregister_Error_Facility(6);
}

void Release_Registry_Module() { Exit_Viewer_Error_Facility(); }

int Viewer_Highest_Severity() { return highest_severity; }

void Raise_Viewer_Severity(int severity) {
    if (severity > highest_severity) highest_severity = severity;
}
