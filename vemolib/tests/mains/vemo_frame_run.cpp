// A small numeric main program for the tests of the run frame. It opens its protocol like the
// calculation programs, fetches its input file from the command line, looks for the block
// ALLG and then ends the way the environment variable VEMO_SCENARIO asks:
//   clean (default)  save marks 4 and 3, normal end
//   message          one counted message, normal end
//   fatal            message line and fatal error 4711
//   keyword          search for a missing block (fatal 9998)
//   fpe              floating-point division by zero with the trap enabled
//   abort            abort()
//   interrupt        an interrupt, then the check that the graphics calls make
//   busy             an interrupt during a long step that tests no counter (30 s of work)
//   sleep            30 s without a step (for a kill from outside)
//   nan              its result holds a number that is not finite
//   big              its result grows to 256 KB (beyond a file-size limit the test sets)
// Before the scenario the run begins its result files, removing an earlier <id>RES.TXT, and
// writes its result <id>RES.TXT on unit 30 under the temporary name.
#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runfiles.h"
#include "units/units.h"
#include "vemolib.h"

int main(int argc, char** argv) {
    Vemo_Set_Args(argc, argv);
    const char* arg = argc > 1 ? argv[1] : "";
    SIGHND(arg, int32_t(strlen(arg)));
    Vemo_Set_Identifier(arg);
    Vemo_Set_Title("Testlauf");
    int32_t open = 99;
    FEHLE1(&open);

    char name[25];
    int32_t one = 1, len = 0;
    GETFIL("EINGABE", &one, name, &len, 7, 25);

    Vemo_Connect_Print_Unit(arg);
    units::Write(6, "(' Eingabe ',A)", {units::val(name, len)});

    units::Open_Spec in;
    in.file = std::string(name, size_t(len));
    in.status = units::Status::Old;
    in.action = units::Action::Read;
    units::Open(5, in);
    int32_t u5 = 5, found = 0, mode = 1;
    char line[80];
    IPRET(&u5, line, &found, &mode, "ALLG    ", 80, 8);

    const char* sc = getenv("VEMO_SCENARIO");
    std::string scenario = sc ? sc : "clean";
    const std::string result = std::string(arg).substr(0, 4) + "RES.TXT";
    const char* earlier[] = {result.c_str()};
    Run_Begin_Results(earlier, 1);
    units::Open_Spec out;
    out.file = Run_Result_Path(result.c_str(), Run_Check_Text);
    out.status = units::Status::Replace;
    units::Open(30, out);
    const double value = scenario == "nan" ? std::nan("") : 1.5;
    units::Write(30, "(' Ergebnis',F10.3)", {units::val(value)});
    for (int i = 0; scenario == "big" && i < 4096; ++i)
        units::Write_Line(30, std::string(63, 'x'));
    if (scenario == "message") {
        Vemo_Message(1234, "Warnung");
        Vemo_Set_Save_Mark(3);
    } else if (scenario == "fatal") {
        units::Write(Vemo_Error_Unit(), "('#NO',I5,1X,A)",
                     {units::val(int32_t(4711)), units::val("Knoten fehlt")});
        int32_t n = 4711;
        FEHLE1(&n);
    } else if (scenario == "keyword") {
        int32_t um5 = -5;
        IPRET(&um5, line, &found, &mode, "XXXX    ", 80, 8);
    } else if (scenario == "fpe") {
        feenableexcept(FE_DIVBYZERO);
        volatile double zero = 0.0;
        volatile double x = 1.0 / zero;
        (void)x;
    } else if (scenario == "abort") {
        abort();
    } else if (scenario == "interrupt") {
        raise(SIGINT);
        units::Write(6, "(' nach dem Interrupt')", {});
        Interrupt_Stop_Check();
    } else if (scenario == "sleep") {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end)
            usleep(10000);
    } else if (scenario == "busy") {
        raise(SIGTERM);
        volatile double x = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end)
            x = x + 1;
    }
    Vemo_Set_Save_Mark(4);
    Vemo_Set_Save_Mark(3);
    int32_t end = -99;
    FEHLE1(&end);
    return 0;
}
