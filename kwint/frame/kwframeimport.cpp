/*
 * Passes a cross-section to an external program and takes the answer back into a record. Both
 * directions use one exchange path, so the order of steps matters: an old file is removed first,
 * or it would pass for an answer after the run. The warning about turned axes comes last because
 * it reads the values just filled in.
 */
#include "kwint/frame/kwframeimport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

int Warn_Turned_QImport_Axes(const QImport* q) {
    double alf = 0;
    if (!QImport_Value(q, ".ALF", &alf)) return 0;
    const double degrees = alf * 57.29577951;
    // Turns in either direction count: 0.01 rad is 0.57 degrees and warns, 0.008 rad is 0.46
    // degrees and does not.
    if (!(std::fabs(degrees) > 0.5)) return 0;
    char angle[96];
    std::snprintf(angle, sizeof angle, "Hauptachsensystem um den Winkel \xBA = %.2f verdreht.",
                  degrees);
    Init_Message();
    Set_Message_Title("Warnung");
    // The literal is split after the escape because the b that follows is a hex digit and would be
    // read as part of it.
    Fill_Message("Das lmn-System des importierten Querschnittes ist gegen\x81"
                 "ber dem"); // gegenüber
    Fill_Message(angle);
    Fill_Message(" ");
    Fill_Message("Dies bewirkt im allgemeinen Belastungszustand Verformungsanteile des");
    Fill_Message("Stabes senkrecht zur Ebene, die von Q7-DUMA als ebenes Rahmenprogramm");
    Fill_Message("nicht erfasst werden k\x94nnen. Die vom Rechenprogramm produzierten"); // können
    Fill_Message("Ergebnisse werden nur dann realistisch sein, wenn sichergestellt ist,");
    Fill_Message("dass alle Verformungsanteile senkrecht zur Ebene durch eine konstruktiv");
    Fill_Message("angeordnete kontinuierliche Lagerung des Stabes unterbunden werden.");
    Draw_Message();
    return 1;
}

QImport* Run_Frame_QImport_Program(int mask, QImport* q) {
    const char* exec = QRNGetEnv("EXEC");
    const std::string program = std::string(exec ? exec : "") + "\\Q7-WOLP\\J.EXE";
    if (!exec || !plat::File_Exists(program)) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das Programm Q7-WOLP");
        Fill_Message("ist nicht verf\x81gbar."); // verfügbar
        Draw_Message();
        return nullptr;
    }
    const std::string exchange = QImport_Exchange_Path();
    plat::Remove_File(exchange);
    // The program opens with the section given when its kind fits.
    if (q && (mask & QImport_Kind(q)) && q->text && q->text_length > 1) {
        FILE* f = plat::Fopen(exchange, "wb");
        if (f) {
            // The last byte counted in text_length stays out of the file, so a length of 5 writes
            // 4 bytes.
            std::fwrite(q->text, 1, size_t(q->text_length - 1), f);
            std::fclose(f);
        }
    }
    // Both strings need names of their own, since argv keeps pointers into them until the spawn
    // call is over.
    const std::string mask_text = std::to_string(mask);
    const std::string mapped = plat::Map_Path(exchange);
    const char* argv[] = {program.c_str(), mask_text.c_str(), mapped.c_str(), "Q7-DUMA", "1",
                          nullptr};
    Start_Wait_Animation(-1, -1);
    QRNSpawnv(0, program.c_str(), argv);
    Stop_Wait_Animation();
    if (!plat::File_Exists(exchange)) return q;
    // A new record is made only once there is an answer, so a cancelled run leaves no empty one
    // behind.
    if (!q) q = Make_QImport();
    if (!q) return nullptr;
    Fill_QImport(q);
    Warn_Turned_QImport_Axes(q);
    return q;
}
