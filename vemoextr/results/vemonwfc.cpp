#include "vemoextr/results/vemonwfc.h"

#include "msgtext.h"
#include "olitext.h"
#include "vemowin/ui.h"
#include "workfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// ---- error list ----
int list_state = -1; // -1 disabled, 0 enabled, 1 open, 2 failed
FILE* list_file = nullptr;
std::string list_name;
bool list_entries = false;

void list_failed() {
    if (list_state != 2)
        PrintMessage("Fehler beim Schreiben der Fehlermeldung !!!\n%s", std::strerror(errno));
    list_state = 2;
}

// ---- protocol ----
int protocol_state = 0; // 0 not opened, 1 open, 2 failed
int status_written = 0; // bit 0 "STAT 2", bit 1 "STAT 3"
FILE* erf = nullptr;
FILE* rti = nullptr;
char error_name[50] = "";

void protocol_failed(int number) {
    if (protocol_state != 2)
        PrintMessage("Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", number,
                     std::strerror(errno));
    protocol_state = 2;
}

std::string expand(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), size_t(n) + 1, format, args);
    return text;
}

// The text of a numbered entry from the message catalogue ERRORS.TXT with its values filled in,
// one line per catalogue line; empty when the catalogue lacks the number or cannot be read, or
// when the entry's own text is that text already.
std::string catalogue_text(const std::string& entry, const std::string& own) {
    FILE* catalogue = Open_Message_Catalogue();
    if (!catalogue) return "";
    char* buffer = nullptr;
    size_t size = 0;
    FILE* text = open_memstream(&buffer, &size);
    const int known = text ? Write_Message_Text(entry.c_str(), catalogue, text) : 0;
    if (text) std::fclose(text);
    std::fclose(catalogue);
    std::string t = known && buffer ? std::string(buffer, size) : std::string();
    std::free(buffer);
    const auto words = [](const std::string& s) {
        std::string w;
        for (char c : s) {
            const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (!blank) w += c;
            else if (!w.empty() && w.back() != ' ') w += ' ';
        }
        while (!w.empty() && w.back() == ' ') w.pop_back();
        return w;
    };
    return words(t) == words(own) ? std::string() : t;
}

} // namespace

void Reset_Error_List(void) {
    if (list_file) std::fclose(list_file);
    list_file = nullptr;
    if (!list_name.empty()) Remove_Work(list_name.c_str());
    list_entries = false;
    list_state = 0;
}

int Append_Error_List(const char* format, ...) {
    if (list_state < 0 || list_state > 1) return 0;
    if (list_state == 0) {
        list_name = "VEMONWER.TMP";
        list_file = Fopen_Work(list_name.c_str(), "w");
        if (!list_file || std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", list_file) < 0) {
            list_failed();
            return 0;
        }
        list_state = 1;
    }
    list_entries = true;
    va_list args;
    va_start(args, format);
    const std::string text = expand(format, args);
    va_end(args);
    if (std::fprintf(list_file, " %s\n", text.c_str()) < 0 || std::fflush(list_file) != 0) {
        list_failed();
        return 0;
    }
    return 1;
}

int Error_List_Enabled(void) { return list_state >= 0 ? 1 : 0; }

void Close_Error_List(void) {
    if (list_state == 1 && list_file) {
        std::fputs("#END_OF_TEXT\n", list_file);
        std::fclose(list_file);
        list_file = nullptr;
        list_state = 0;
    }
    if (list_entries) {
        const char* path = Work_Path(list_name.c_str());
        if (path) Show_Oli_Table_File(path, "Fehlermeldungen und Warnungen");
    }
}

int Write_Verification_Error(int number, int severity, const char* format, ...) {
    const int fatal = severity == 3;
    const int no = int(unsigned(number) & 0xFFFFu);
    if (protocol_state == 2) {
        if (fatal) std::exit(3);
        return 0;
    }
    if (severity == 0) return 0;
    va_list args;
    va_start(args, format);
    const std::string text = expand(format, args);
    va_end(args);
    bool ok = true;
    if (protocol_state == 0) {
        erf = Fopen_Work("nw.erf", "w");
        rti = erf ? Fopen_Work("nw.rti", "w") : nullptr;
        ok = erf && rti;
        if (ok) {
            protocol_state = 1;
            status_written = 0;
        }
    }
    if (ok) {
        const int bit = fatal ? 2 : 1;
        if (!(status_written & bit)) {
            ok = std::fputs(fatal ? "STAT 3\n" : "STAT 2\n", rti) >= 0 && std::fflush(rti) == 0;
            status_written |= bit;
        }
    }
    if (ok) {
        const int shown = fatal ? no : -no;
        if (shown != 0)
            ok = std::fprintf(erf, "\n#NO %d %s ", shown, error_name) >= 0;
        else
            ok = std::fputs("\n#TX\n", erf) >= 0;
        ok = ok && std::fprintf(erf, "%s\n", text.c_str()) >= 0;
        // A numbered entry carries its text from the catalogue below it, for whoever reads the
        // file (a reader of the numbers takes the "#NO" line and passes over the text).
        if (ok && shown != 0) {
            char head[80];
            std::snprintf(head, sizeof head, "#NO %d %s ", shown, error_name);
            const std::string lines = catalogue_text(head + text, text);
            if (!lines.empty()) ok = std::fputs(lines.c_str(), erf) >= 0;
        }
        ok = ok && std::fflush(erf) == 0;
    }
    if (!ok) protocol_failed(no);
    // A fatal entry ends the run as the other numeric programs end a failed run: with status 3,
    // so that a caller never takes the broken run for a finished one.
    if (fatal) std::exit(3);
    return ok ? 1 : 0;
}

int Verification_Fatal_Written(void) { return protocol_state == 1 && (status_written & 2) ? 1 : 0; }

int Verification_Warning_Written(void) {
    return protocol_state == 2 || (protocol_state == 1 && (status_written & 1)) ? 1 : 0;
}

void Set_Verification_Error_Name(const char* text) {
    error_name[0] = 0;
    if (!text) return;
    std::snprintf(error_name, sizeof error_name, "%s", text);
}

void Close_Verification_Error_Files(void) {
    if (erf) std::fclose(erf);
    if (rti) std::fclose(rti);
    erf = rti = nullptr;
    protocol_state = 0;
    status_written = 0;
}
