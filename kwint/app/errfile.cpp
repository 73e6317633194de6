// Error list of the input module: the rewriting of the error file.
#include "kwint/app/errfile.h"

#include <cstdio>
#include <memory>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwquick.h"
#include "msgtext.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

bool Begins(const std::string& line, const char* key) {
    return line.compare(0, 3, key) == 0;
}

struct File_Closer {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, File_Closer>;

} // namespace

int Translate_Error_File(void) {
    const std::string id = Component_Identifier();
    const std::string erf = id + ".ERF", temporary = id + ".ER#";
    File in(plat::Fopen(erf, "rb"));
    if (!in) return 0;
    std::string line;
    if (Read_Text_Line(in.get(), line) && Begins(line, "#RD")) return 1;
    std::rewind(in.get());
    File catalogue(Open_Message_Catalogue());
    if (!catalogue) {
        Init_Message();
        Fill_Message("Installationsfehler!");
        Fill_Message("ERRORS.TXT kann nicht");
        Fill_Message("ge\x94"
                     "ffnet werden!"); // geöffnet
        Draw_Message();
        return 0;
    }
    File out(plat::Fopen(temporary, "wb"));
    if (!out) return 0;
    std::fputs("#RD\n", out.get());
    bool copying = false;
    while (Read_Text_Line(in.get(), line)) {
        if (copying && !line.empty() && line[0] == '#') copying = false;
        if (copying)
            std::fputs((line + "\n").c_str(), out.get());
        else if (Begins(line, "#NO"))
            Write_Message_Text(line.c_str(), catalogue.get(), out.get());
        else if (Begins(line, "#TX"))
            copying = true;
    }
    const bool written = std::fflush(out.get()) == 0 && !std::ferror(out.get());
    in.reset();
    out.reset();
    if (!written) {
        plat::Remove_File(temporary);
        return 0;
    }
    plat::Remove_File(erf);
    return plat::Rename_File(temporary, erf) ? 1 : 0;
}

namespace {

// A message without buttons at the lower left of the screen, shown while the caller goes on.
void Show_Note(const char* const* lines, int count) {
    Init_Message();
    Set_Message_Position(8, NPIXEL_Y - 120);
    for (int k = 0; k < count; ++k)
        Fill_Message(lines[k]);
    Show_Message();
}

} // namespace

int Show_Text_In_Viewer(void) {
    const char* temp = Job_Path();
    const std::string job = std::string(temp ? temp : ".") + "\\#EDIT.JOB";
    File out(plat::Fopen(job, "w"));
    if (!out) return 0;
    std::fprintf(out.get(), "%s.ERF\n22 76 15 140\nSKIPLINES 1\nREADONLY\n",
                 Component_Identifier());
    out.reset();
    // The viewer takes its title as one argument, every blank written as "~".
    const std::string path = std::string(Program_Path()) + "\\SKRIBO";
    const char* argv[] = {path.c_str(), "Fehlermeldungen~+~Warnungen", nullptr};
    return Start_Tracked_Program(path.c_str(), argv, 1) >= 0 ? 1 : 0;
}

int Show_Error_List(int after_run) {
    const bool exists = plat::File_Exists(std::string(Component_Identifier()) + ".ERF");
    if (exists && after_run) {
        static const char* const lines[3] = {"Es liegen Fehlermeldungen und/oder Warnungen",
                                             "bzgl. des zuletzt gestarteten Rechenlaufes vor.",
                                             "Zur Einsichtnahme wird der Editor gestartet."};
        Show_Note(lines, 3);
        QRNSleep(200);
        Translate_Error_File();
        const int shown = Show_Text_In_Viewer();
        QRNSleep(3000);
        Quit_Message();
        Set_Last_Quick_Start_Choice(9);
        return shown;
    }
    if (exists) {
        Translate_Error_File();
        return Show_Text_In_Viewer();
    }
    if (!after_run) {
        static const char* const lines[3] = {"Es liegen keine", "Fehlermeldungen",
                                             "und Warnungen vor"};
        Show_Note(lines, 3);
        QRNSleep(1500);
        Quit_Message();
    }
    return 0;
}
