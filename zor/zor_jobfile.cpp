// Job file, status file, log and exit handler of the print-list generator.
#include "zor/zor_jobfile.h"

#include <cstdarg>
#include <cstdlib>
#include <string>

#include "workfile.h"
#include "talmurix/app/tlx_viewer_errors.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "zor/zor_screen.h"

FILE* Plot_Job_File = nullptr;

namespace {
FILE* log_file = nullptr;
bool exit_done = false;
} // namespace

int Write_Job_File(const char* programPath, int remove_partial) {
    const char* temp = std::getenv("TEMP");
    const char* prefix = Get_Work_Folder();
    if (!temp || !*temp || !programPath || !*programPath || !prefix || !*prefix) return 0;
    const std::string path = std::string(temp) + "\\MOBRNTEL.JOB";
    FILE* f = plat::Fopen(path, "w");
    if (!f) return 0;
    bool ok = std::fprintf(f, "%s\n", programPath) > 0;
    ok = ok && std::fprintf(f, "%s\n", programPath) > 0;
    ok = ok && std::fprintf(f, "%s\n", prefix) > 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok && remove_partial) plat::Remove_File(path);
    return ok;
}

void Write_Plot_Job_File_Job() {
    if (!Plot_Job_File) return;
    std::fclose(Plot_Job_File);
    Plot_Job_File = nullptr;
    const char* folder = CurOb_Programpath();
    if (!folder || !*folder) return;
    Write_Job_File((std::string(folder) + "\\KELDOPAR.EXE").c_str(), 0);
}

int Open_Batch_Log() {
    log_file = Fopen_Work(".EQZ", "w");
    Set_Error_Log_File(log_file);
    return log_file != nullptr;
}

FILE* Batch_Log() { return log_file; }

void Report_Run_Failure(const char* format, ...) {
    char text[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintMessage("%s", text);
    if (log_file) {
        std::fprintf(log_file, "\n#TX\n MOBRANTEL:\n %s\n", text);
        std::fflush(log_file);
    }
    Raise_Viewer_Severity(1);
}

int Run_State() { return Viewer_Highest_Severity(); }

const char* Status_Text(int state) {
    if (state <= 0) return "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n";
    if (state == 1) return "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n";
    return "STAT 3\nHIST Drucklistenerzeugung abgebrochen.\nSAVE 4\n";
}

void BatchExitHandler() {
    if (exit_done) return;
    exit_done = true;
    Close_Busy_Sheet();
    Exit_Grafik_Mode();
    if (FILE* f = Fopen_Work(".RQZ", "w")) {
        std::fputs(Status_Text(Run_State()), f);
        std::fclose(f);
    }
    if (log_file) {
        Set_Error_Log_File(nullptr);
        std::fclose(log_file);
        log_file = nullptr;
    }
}

int AskAbortGeneration() {
    Init_Message();
    Fill_Message("      Soll die Erstellung");
    Fill_Message("        der Drucklisten  ");
    Fill_Message("      abgebrochen werden?");
    Set_Message_Symbol(2, 1, 5, 5);
    if (!Answer_is_Yes(1)) return 0;
    // The run ends before its lists are complete: the status says so.
    Raise_Viewer_Severity(2);
    return 0x8000;
}

void Reset_Batch_Exit() {
    exit_done = false;
    if (log_file) std::fclose(log_file);
    log_file = nullptr;
    Set_Error_Log_File(nullptr);
}
