// Error and status protocol of the numeric programs, and their console signals.
// The protocol writes the numbered messages into <id>.ERF (unit 90) and the end state into
// <id>.RTI (written directly, so that the signal-safe stop and a full disk reach it as well;
// "STAT 3" from the opening on until the run ends). A fatal error or a signal ends the process
// with exit status 3. The end of a run puts the run's result files in place (runfiles.h), a
// fatal end removes them; a failed write of any file is a fatal end (message 9997).
//
// Signals: interrupt (SIGINT) and break (SIGTERM) only raise an atomic counter; the graphics
// operations test it between two drawing steps and stop the run there, in normal context.
// Abort (SIGABRT) and floating-point (SIGFPE) signals are synchronous faults after which the
// program cannot go on: their handler does only async-signal-safe work on texts prepared when
// the protocol opened (open/write/close of the error, status and print files, then _exit), so
// that a fault inside the heap or stdio cannot hang the stop. Records still held in the print
// file's buffer are lost in that case; the error file is flushed record by record.
//
// Every message of the error file also goes into the console log (standard output) with its
// text from the catalogue of the program folder, and to standard error when that is a terminal,
// so that a message number never needs looking up by hand.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "msgtext.h"
#include "runfiles.h"
#include "units/units.h"
#include "vemolib.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

constexpr int32_t kErrorUnit = 90;

char g_ident[5] = "";
char g_title[45] = "";
int32_t g_title_len = 0;
int32_t g_error_unit = kErrorUnit;
int g_open = 0;
int32_t g_count = 0;
int32_t g_marks[10] = {};
// Further history lines of a clean end, after the program's own.
std::string g_history;
// A history line of a clean end in place of the title's ("HIST " + text), when one is set.
std::string g_end_history;
bool g_end_history_set = false;

// Texts for the signal-safe stop, prepared at the opening call.
char g_sig_erf[4096];
char g_sig_rti[4096];
char g_sig_rti_text[128];
std::atomic<int> g_sig_ready{0};

std::atomic<int32_t> g_interrupts{0};
static_assert(std::atomic<int32_t>::is_always_lock_free);
std::atomic<int> g_handler_running{0};
int g_installed = 0;
char g_sig_name[5] = "";
int32_t g_graphics_on = 0;

// Messages echoed into the console log: the path of the error file, the bytes of it already
// echoed and the number of messages shown.
std::string g_erf_path;
long g_echoed = 0;
int g_echo_count = 0;
// A run that writes thousands of warnings would bury the log; beyond this many the error file
// alone holds them.
constexpr int kEchoLimit = 100;

std::string Name_With(const char* suffix) {
    return std::string(g_ident) + suffix;
}

std::string Hist(const char* tail) {
    return "HIST " + std::string(g_title, size_t(g_title_len)) + tail;
}

// Writes text (code page 850) to the console log and, as UTF-8, to a terminal on standard error.
void Echo_Text(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    if (isatty(2)) {
        std::string utf8 = plat::Cp850_To_Utf8(text);
        std::fputs(utf8.c_str(), stderr);
    }
}

// The messages written into the error file since the last call, each "#NO" line followed by
// its text from the catalogue (indented), the lines of "#TX" blocks as they are.
void Echo_Messages() {
    if (g_erf_path.empty()) return;
    FILE* f = plat::Fopen(g_erf_path, "rb");
    if (!f) return;
    std::fseek(f, g_echoed, SEEK_SET);
    FILE* catalogue = nullptr;
    bool opened = false, in_text = false;
    std::string line, out;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        g_echoed = std::ftell(f);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, 3, "#NO") == 0 && g_echo_count < kEchoLimit) {
            in_text = false;
            ++g_echo_count;
            if (!opened) catalogue = Open_Message_Catalogue(), opened = true;
            char* buffer = nullptr;
            size_t size = 0;
            FILE* text = open_memstream(&buffer, &size);
            int known = text ? Write_Message_Text(line.c_str(), catalogue, text) : 0;
            if (text) std::fclose(text);
            std::string t = buffer ? std::string(buffer, size) : std::string();
            std::free(buffer);
            if (known) {
                out += line + "\n";
                for (size_t at = 0; at < t.size();) {
                    size_t end = t.find('\n', at);
                    if (end == std::string::npos) end = t.size();
                    out += "    " + t.substr(at, end - at) + "\n";
                    at = end + 1;
                }
            } else {
                out += t;
            }
            if (g_echo_count == kEchoLimit)
                out += "    ... weitere Meldungen nur in " + Name_With(".ERF") + "\n";
        } else if (line.compare(0, 3, "#TX") == 0) {
            in_text = g_echo_count < kEchoLimit;
        } else if (!line.empty() && line[0] == '#') {
            in_text = false;
        } else if (in_text) {
            out += "    " + line + "\n";
        }
        line.clear();
    }
    if (catalogue) std::fclose(catalogue);
    std::fclose(f);
    if (!out.empty()) Echo_Text(out);
}

void Abort_Line(int32_t n) {
    units::Write(6, "(1X,'Abbruch wegen FEHLER',1X,I11,1X,'.')", {units::val(n)});
    units::Write_Line(6, "");
}

// Set while the run stops: a write that fails on the way out (the protocol files on a full
// disk) is not reported again.
int g_stopping = 0;

// Lines into one of the protocol files; when the file cannot take them (a full disk, a file
// size limit), to standard error, so that the end state of the run always reaches the one who
// started it.
void Protocol_Lines(int32_t unit, std::initializer_list<std::string> lines, bool close) {
    bool ok = units::Is_Open(unit);
    for (const std::string& l : lines)
        ok = ok && units::Write_Line(unit, l) == units::Ok;
    if (close) ok = units::Close(unit) == units::Ok && ok;
    if (ok) return;
    for (const std::string& l : lines)
        fprintf(stderr, "%s\n", l.c_str());
    fflush(stderr);
}

void Write_Status(const std::string& text);

void Write_Fatal_Status() {
    Write_Status(g_sig_rti_text); // STAT 3, HIST ... abgebrochen
}

// The result files of the run in the units and direct files that still hold them, closed (a
// failed close ends the run through the write-failure hook).
void Close_Result_Files() {
    for (int i = 0; i < Run_Result_Count(); ++i) {
        const char* temp = Run_Result_Temp(i);
        units::Close_Path(temp);
        Direct_Close_Path(temp);
    }
}

// A failed run leaves no result: the temporaries are removed, and the units that hold them
// closed, so that a full disk has room again for the protocol lines that follow.
void Abandon_Results() {
    Run_Abandon_Results();
    for (int i = 0; i < Run_Result_Count(); ++i) {
        const char* temp = Run_Result_Temp(i);
        units::Close_Path(temp, true);
        Direct_Close_Path(temp);
    }
}

// Message 9997 for a file that cannot be written whole (code page 850 text).
std::string Write_Failure_Text(const char* path, int err) {
    std::string why = err == ENOSPC || err == EDQUOT ? "Datentr\x84ger voll" // Datenträger voll
                      : err == EFBIG                 ? "Datei zu gro\xe1"     // Datei zu groß
                                                     : "Schreibfehler";
    const char* name = path && *path ? Run_Final_Name(path) : "?";
    return std::string(name) + ": " + why;
}

// The hook of every file layer for a write, flush or close that failed: the run cannot hand on
// whole files, so it ends with message 9997 and STAT 3 and leaves no result.
void On_Write_Failure(const char* path, int err) {
    if (g_stopping || !g_open) return;
    g_stopping = 1;
    // The text first: the path may belong to a unit that the abandon closes.
    const std::string text = Write_Failure_Text(path, err);
    Abandon_Results();
    Protocol_Lines(kErrorUnit, {"#NO 9997 " + text}, false);
    int32_t n = 9997;
    FEHLE1(&n);
}

// Set when the interrupt watch ends the run while the main program still works: the process
// then ends without running the destructors under the main program's feet.
std::atomic<int> g_quick_exit{0};

[[noreturn]] void End_Process() {
    units::Close_All();
    fflush(stdout);
    if (g_quick_exit.load()) _exit(3);
    exit(3);
}

void Quick_Exit_On_Fault(int) {
    _exit(3);
}

// ---- async-signal-safe helpers ----------------------------------------------------------------

size_t Put_Str(char* out, size_t at, size_t cap, const char* s) {
    while (*s && at + 1 < cap)
        out[at++] = *s++;
    return at;
}

// n right-justified in width columns (stars when it does not fit).
size_t Put_Int(char* out, size_t at, size_t cap, long n, int width) {
    char tmp[24];
    int k = 0;
    unsigned long a = n < 0 ? 0ul - (unsigned long)n : (unsigned long)n;
    do {
        tmp[k++] = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (n < 0) tmp[k++] = '-';
    if (k > width && width > 0) {
        for (int i = 0; i < width && at + 1 < cap; ++i)
            out[at++] = '*';
        return at;
    }
    for (int i = k; i < width && at + 1 < cap; ++i)
        out[at++] = ' ';
    while (k > 0 && at + 1 < cap)
        out[at++] = tmp[--k];
    return at;
}

// printf's "%#x": 0 stays "0", other values get the 0x prefix.
size_t Put_Hex(char* out, size_t at, size_t cap, unsigned v) {
    if (v == 0) return Put_Str(out, at, cap, "0");
    at = Put_Str(out, at, cap, "0x");
    char tmp[16];
    int k = 0;
    while (v) {
        tmp[k++] = "0123456789abcdef"[v & 15];
        v >>= 4;
    }
    while (k > 0 && at + 1 < cap)
        out[at++] = tmp[--k];
    return at;
}

void Write_All(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w <= 0) return;
        p += w;
        n -= size_t(w);
    }
}

bool Write_All_Checked(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Appends (or writes) the text to the file; when it cannot, to standard error.
void Safe_Append(const char* path, int flags, const char* text, size_t n) {
    int fd = path[0] ? open(path, flags, 0666) : -1;
    bool ok = fd >= 0 && Write_All_Checked(fd, text, n);
    if (fd >= 0 && close(fd) != 0) ok = false;
    if (!ok) Write_All(2, text, n);
}

// The status file receives its text in the room it has held since the protocol opened: written
// over its start and cut to its length, so that a full disk, which has no room for a new block,
// still takes the end state of the run. When the file cannot take it, the text goes to
// standard error. Async-signal-safe.
void Status_Text(const char* text, size_t n) {
    int fd = g_sig_rti[0] ? open(g_sig_rti, O_WRONLY | O_CREAT, 0666) : -1;
    bool ok = fd >= 0;
    size_t done = 0;
    while (ok && done < n) {
        ssize_t w = pwrite(fd, text + done, n - done, off_t(done));
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;
        if (ok) done += size_t(w);
    }
    ok = ok && ftruncate(fd, off_t(n)) == 0;
    if (fd >= 0 && close(fd) != 0) ok = false;
    if (!ok) Write_All(2, text, n);
}

// The stop of FEHSTP with async-signal-safe calls only.
[[noreturn]] void Safe_Stop(int32_t stop) {
    char line[96];
    Run_Abandon_Results();
    if (g_sig_ready.load()) {
        size_t n = Put_Str(line, 0, sizeof line, "#NO ");
        n = Put_Int(line, n, sizeof line, stop, 5);
        n = Put_Str(line, n, sizeof line, "\n");
        Safe_Append(g_sig_erf, O_WRONLY | O_APPEND | O_CREAT, line, n);
        Status_Text(g_sig_rti_text, strlen(g_sig_rti_text));
    }
    size_t n = Put_Str(line, 0, sizeof line, " Abbruch wegen FEHLER ");
    n = Put_Int(line, n, sizeof line, stop, 11);
    n = Put_Str(line, n, sizeof line, " .\n\n");
    const char* print = units::Print_File_Path();
    if (print[0])
        Safe_Append(print, O_WRONLY | O_APPEND, line, n);
    else
        Write_All(1, line, n);
    _exit(3);
}

void Write_Status(const std::string& text) {
    Status_Text(text.data(), text.size());
}

int32_t Fpe_Stop(int code) {
    switch (code) {
    case 0x81:
        return -4;
    case 0x82:
        return -5;
    case 0x83:
        return -6;
    case 0x84:
        return -7;
    case 0x85:
        return -8;
    case 0x86:
        return -9;
    case 0x87:
        return -10;
    case 0x88:
        return -11;
    case 0x8A:
        return -12;
    case 0x8B:
        return -13;
    case 0x8C:
        return -14;
    default:
        return -15;
    }
}

int32_t Stop_Number(int sig, int code) {
    if (sig == SIGFPE) return Fpe_Stop(code);
    if (sig == SIGABRT) return -1;
    if (sig == SIGTERM) return -2;
    if (sig == SIGINT) return -3;
    return 0;
}

// Floating-point sub-codes in the numbering of the numeric programs' messages.
int Fpe_Code(const siginfo_t* info) {
    if (!info) return 0;
    switch (info->si_code) {
    case FPE_FLTINV:
        return 0x81;
    case FPE_INTDIV:
    case FPE_FLTDIV:
        return 0x83;
    case FPE_FLTOVF:
        return 0x84;
    case FPE_FLTUND:
        return 0x85;
    case FPE_FLTRES:
        return 0x86;
    case FPE_FLTSUB:
        return 0x8C;
    default:
        return 0;
    }
}

void Ignore_Signals() {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_IGN;
    for (int s : {SIGABRT, SIGTERM, SIGFPE, SIGINT})
        sigaction(s, &sa, nullptr);
}

void On_Interrupt(int) {
    g_interrupts.fetch_add(1, std::memory_order_relaxed);
}

// The loops of the programs test the interrupt counter between their steps; a step that runs
// longer (one factorisation block, one large write) would hold the stop back. A watch thread
// ends the run through the protocol when an interrupt has waited for longer than this.
constexpr auto kInterruptGrace = std::chrono::milliseconds(500);

void Start_Interrupt_Watch() {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (g_interrupts.load(std::memory_order_relaxed) == 0) continue;
            std::this_thread::sleep_for(kInterruptGrace);
            if (g_handler_running.load()) return;
            // The main program may fault on what the stop closes: that, too, ends with 3.
            g_quick_exit = 1;
            struct sigaction sa;
            memset(&sa, 0, sizeof sa);
            sa.sa_handler = Quick_Exit_On_Fault;
            for (int s : {SIGSEGV, SIGBUS})
                sigaction(s, &sa, nullptr);
            int32_t sig = SIGINT, code = 0;
            Signal_Handler(&sig, &code);
            return;
        }
    }).detach();
}

void On_Fault(int sig, siginfo_t* info, void*) {
    if (g_handler_running.exchange(1)) _exit(3);
    Ignore_Signals();
    int code = sig == SIGFPE ? Fpe_Code(info) : 0;
    char line[64];
    size_t n = Put_Str(line, 0, sizeof line, "Signal_Handler ");
    n = Put_Hex(line, n, sizeof line, unsigned(sig));
    n = Put_Str(line, n, sizeof line, " ");
    n = Put_Hex(line, n, sizeof line, unsigned(code));
    n = Put_Str(line, n, sizeof line, "\n");
    Write_All(1, line, n);
    Safe_Stop(Stop_Number(sig, code));
}

} // namespace

extern "C" {

void Vemo_Set_Identifier(const char* text) {
    size_t n = 0;
    while (text && n < 4 && text[n])
        ++n;
    while (n > 0 && text[n - 1] == ' ')
        --n;
    memcpy(g_ident, text ? text : "", n);
    g_ident[n] = 0;
}

void Vemo_Set_Title(const char* title) {
    size_t n = title ? strnlen(title, 44) : 0;
    memcpy(g_title, title ? title : "", n);
    g_title_len = int32_t(n);
}

void Vemo_Set_Save_Mark(int32_t slot) {
    if (slot >= 1 && slot <= 10) g_marks[slot - 1] = 1;
}

void Vemo_Add_History(const char* text) {
    g_history += "HIST " + std::string(text ? text : "") + "\n";
}

void Vemo_Set_End_History(const char* text) {
    g_end_history = "HIST " + std::string(text ? text : "");
    g_end_history_set = true;
}

int32_t Vemo_Error_Unit(void) {
    return g_error_unit;
}
int32_t Vemo_Message_Count(void) {
    return g_count;
}
int32_t Vemo_Protocol_Open(void) {
    return g_open;
}

int32_t Vemo_Connect_Print_Unit(const char* argument) {
    std::string a = argument ? std::string(argument).substr(0, 8) : std::string();
    while (!a.empty() && a.back() == ' ')
        a.pop_back();
    units::Open_Spec s;
    s.file = a + ".DRU";
    s.status = units::Status::Replace;
    return units::Open(6, s);
}

void Vemo_Message(int32_t no, const char* text) {
    if (text && *text)
        units::Write(g_error_unit, "('#NO',I5,1X,A)",
                     {units::val(no), units::val(std::string_view(text))});
    else
        units::Write(g_error_unit, "('#NO',I5)", {units::val(no)});
    int32_t count = -1;
    FEHLE1(&count);
}

int32_t FEHLE1(int32_t* np) {
    int32_t n = np ? *np : 0;
    g_error_unit = kErrorUnit;
    if (n == 99) {
        if (g_open) return 0;
        units::Open_Spec e;
        e.file = Name_With(".ERF");
        e.status = units::Status::Replace;
        e.flush = true;
        units::Open(kErrorUnit, e);
        g_count = 0;
        g_history.clear();
        g_end_history_set = false;
        for (int32_t& m : g_marks)
            m = 0;
        g_open = 1;
        g_stopping = 0;
        plat::Set_Write_Failure_Hook(On_Write_Failure);
        // Texts of the signal-safe stop.
        char cwd[4000];
        std::string dir = getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" : std::string();
        std::string erf = units::File_Of(kErrorUnit), rti = plat::Find_Existing(Name_With(".RTI"));
        if (erf.empty()) erf = Name_With(".ERF");
        if (rti.empty()) rti = plat::Map_Path(Name_With(".RTI"));
        if (erf[0] != '/') erf = dir + erf;
        if (rti[0] != '/') rti = dir + rti;
        g_erf_path = erf;
        g_echoed = 0;
        g_echo_count = 0;
        std::string text = "STAT 3\n" + Hist(" abgebrochen") + "\n";
        snprintf(g_sig_erf, sizeof g_sig_erf, "%s", erf.c_str());
        snprintf(g_sig_rti, sizeof g_sig_rti, "%s", rti.c_str());
        snprintf(g_sig_rti_text, sizeof g_sig_rti_text, "%s", text.c_str());
        // The status file holds the state of a run that did not end until it ends: a run that
        // is killed, or finds no room for its last lines, is not taken for a good one. Its
        // first block is taken now, for the end state to be written into later.
        Status_Text(g_sig_rti_text, strlen(g_sig_rti_text));
        g_sig_ready = 1;
        return 0;
    }
    if (n == -99) {
        if (!g_open) return 0;
        // The results take their final names only now, each written whole and closed, with no
        // number in it that is not finite.
        Close_Result_Files();
        std::string failed, why;
        if (!Run_Commit_Results(&failed, &why)) {
            Protocol_Lines(kErrorUnit, {"#NO 9997 " + failed + ": " + why}, false);
            int32_t fatal = 9997;
            FEHLE1(&fatal);
        }
        g_stopping = 1;
        if (g_count > 0) {
            units::Flush(kErrorUnit);
            Echo_Messages();
        }
        units::Close(kErrorUnit, g_count == 0);
        if (g_count == 0) {
            std::string saves;
            for (int slot = 1; slot <= 10; ++slot) {
                if (!g_marks[slot - 1]) continue;
                char line[24];
                snprintf(line, sizeof line, "SAVE%3d\n", slot);
                saves += line;
            }
            // durchgeführt
            const std::string own = g_end_history_set ? g_end_history : Hist(" durchgef\x81hrt");
            Write_Status(saves + "STAT 1\n" + own + "\n" + g_history);
        } else {
            // bedingt durchgeführt
            const std::string own = g_end_history_set ? g_end_history : Hist(" bedingt durchgef\x81hrt");
            Write_Status("STAT 2\n" + own + "\n" + g_history);
        }
        g_history.clear();
        g_end_history_set = false;
        g_open = 0;
        g_sig_ready = 0;
        g_stopping = 0;
        return 0;
    }
    if (n > 0) {
        if (g_open) {
            g_stopping = 1;
            Abandon_Results();
            if (units::Close(kErrorUnit) != units::Ok) {
                fprintf(stderr, "#NO%5d\n", n);
                fflush(stderr);
            }
            Echo_Messages();
            Write_Fatal_Status();
            g_open = 0;
            g_sig_ready = 0;
        }
        XEXITS();
        Abort_Line(n);
        End_Process();
    }
    if (n < 0) {
        ++g_count;
        units::Flush(kErrorUnit);
        Echo_Messages();
    }
    return 0;
}

void Vemo_Check_Identifier(const char* argument) {
    std::string a = argument ? argument : "";
    while (!a.empty() && a.back() == ' ')
        a.pop_back();
    std::string upper = a;
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const size_t at = upper.find("XXUV");
    if (at == std::string::npos || at == 4) return;
    units::Write(g_error_unit, "('#NO',I5,1X,A,I5)",
                 {units::val(int32_t(9904)), units::val(std::string_view(a)),
                  units::val(int32_t(at))});
    int32_t stop = 9904;
    FEHLE1(&stop);
}

void Vemo_Usage(const char* program, const char* arguments) {
    std::fprintf(stderr, "usage: %s %s\n", program ? program : "", arguments ? arguments : "");
}

void Vemo_Close_Aborted(const char* text) {
    if (!g_open) return;
    g_stopping = 1;
    Abandon_Results();
    if (text && *text) {
        units::Write_Line(kErrorUnit, "#TX");
        units::Write_Line(kErrorUnit, text);
    }
    units::Close(kErrorUnit);
    Echo_Messages();
    Write_Fatal_Status();
    g_open = 0;
    g_sig_ready = 0;
}

void FEHSTP(int32_t* np) {
    int32_t n = np ? *np : 0;
    g_error_unit = kErrorUnit;
    g_sig_ready = 0;
    g_stopping = 1;
    Abandon_Results();
    char line[32];
    snprintf(line, sizeof line, "#NO %5d", n);
    Protocol_Lines(kErrorUnit, {line}, true);
    Echo_Messages();
    Write_Fatal_Status();
    g_open = 0;
    XEXITS();
    Abort_Line(n);
    End_Process();
}

// ---- signals ----------------------------------------------------------------------------------

void XEXITS(void) {
    if (g_graphics_on) {
        Exit_Grafik_Mode();
        g_graphics_on = 0;
    }
}

int32_t Graphics_On(void) {
    return g_graphics_on;
}
void Set_Graphics_On(int32_t on) {
    g_graphics_on = on ? 1 : 0;
}

void SIGHND(const char* name, int32_t name_len) {
    if (g_installed) return;
    g_installed = 1;
    Start_Interrupt_Watch();
    size_t n = 0;
    while (name && n < 4 && int32_t(n) < name_len && name[n])
        ++n;
    memcpy(g_sig_name, name ? name : "", n);
    g_sig_name[n] = 0;
    printf("SIGHND(%s)\n", g_sig_name);
    fflush(stdout);
    // A file-size limit makes a write fail with EFBIG instead of killing the process: the run
    // then ends through the protocol like on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = On_Interrupt;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    struct sigaction sf;
    memset(&sf, 0, sizeof sf);
    sigemptyset(&sf.sa_mask);
    sf.sa_sigaction = On_Fault;
    sf.sa_flags = SA_SIGINFO;
    sigaction(SIGFPE, &sf, nullptr);
    sigaction(SIGABRT, &sf, nullptr);
}

void Interrupt_Counter(int32_t*) {
    On_Interrupt(0);
}

int32_t Interrupt_Pending(void) {
    return g_interrupts.load(std::memory_order_relaxed);
}

void Interrupt_Stop_Check(void) {
    if (g_interrupts.load(std::memory_order_relaxed) != 0) {
        int32_t sig = SIGINT, code = 0;
        Signal_Handler(&sig, &code);
    }
}

void Signal_Handler(int32_t* sigp, int32_t* codep) {
    if (g_handler_running.exchange(1)) return;
    int sig = sigp ? *sigp : 0;
    int code = codep ? *codep : 0;
    Ignore_Signals();
    printf("Signal_Handler %#x %#x\n", unsigned(sig), unsigned(code));
    fflush(stdout);
    if (!g_installed) {
        units::Close_All();
        exit(3);
    }
    int32_t stop = Stop_Number(sig, code);
    FEHSTP(&stop);
}

} // extern "C"
