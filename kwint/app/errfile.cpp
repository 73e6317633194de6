// Error list of the input module: the rewriting of the error file.
#include "kwint/app/errfile.h"

#include <cstdio>
#include <memory>
#include <string>

#include "kwint/app/kwmain.h"
#include "msgtext.h"
#include "vemowin/core.h"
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
