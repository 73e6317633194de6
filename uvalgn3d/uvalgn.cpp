#include "uvalgn.h"

#include "h89xlib/q89xx.h"

#include <cstring>
#include <string>

#include "i0060.h"
#include "netcom.h"
#include "netdrv.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"
#include "runfiles.h"
#include "vemolib.h"
#include "vemowin/core.h"
#include "xgraft.h"

extern "C" void UVALGN_WRITE_BEZ(void) {
    units::Open_Spec spec;
    spec.file = Run_Result_Path(Uv_Base_File("UV.BEZ").c_str(), Run_Check_Text);
    spec.status = units::Status::Replace;
    if (units::Open(UV_BEZ, spec) != units::Ok) Uv_Message(9997, {UV_BEZ});
    int n = 0;
    for (int j = 1000; j >= 1; --j)
        if (net.lc_num[j] != 0) {
            n = j;
            break;
        }
    for (int j = 1; j <= n; ++j)
        if (net.lc_flag[j] > 0)
            Uv_Write_Line(UV_BEZ, Uv_I(j, 5) + "," + Uv_Pad(net.lc_name[j], 20));
    units::Close(UV_BEZ);
}

extern "C" void UVALGN(void) {
    // 1., 2. run identity
    Uv_Reset_State();
    uv_run.xyztol = 0.02f;
    char arg[26];
    std::memset(arg, ' ', sizeof arg);
    int len = Rtl_Argument(1, arg, 25);
    if (len < 0) {
        // missing or longer than 25 characters: the first characters are what the buffer holds
    }
    std::memcpy(uv_run.argument, arg, 25);
    uv_run.argument[25] = '\0';
    std::memcpy(uv_run.base, arg, 6);
    uv_run.base[6] = '\0';
    std::memcpy(uv_run.ident, arg, 4);
    uv_run.ident[4] = '\0';
    uv_run.print_unit = UV_CON;
    std::memcpy(uv_run.title, "Netzgenerierung", 16);
    uv_run.title_len = 15;
    // 3. status protocol of the component
    Rtl_Protocol_Identity(uv_run.ident, uv_run.title, uv_run.title_len);
    Rtl_Protocol(99);
    if (Uv_Trim(std::string(arg, 25)).empty())
        Vemo_Usage("uvalgn3d", "<Bauteilkennung>XXUV.EIN   (im Bauteilordner; Kennung aus vier Zeichen)");
    Vemo_Check_Identifier(uv_run.argument);
    // 4.
    Rtl_Signals(uv_run.ident);
    // The results of the run this one replaces go first: a run that dies (on a damaged input
    // too) must not leave the earlier input's mesh, calculation or design beside this input.
    if (arg[6] == 'U' && arg[7] == 'V' && plat::File_Exists(Uv_Trim(std::string(arg, 25))))
        Vemo_Clear_Results(1, 0, uv_run.argument);
    // 5. project information; the message names the file looked for
    char text1[49], text2[81];
    std::memset(text1, ' ', 48);
    std::memset(text2, ' ', 80);
    if (PROJECT_INFO_READ(uv_run.ident, text1, text2, 4, 48, 80) == 0)
        Uv_Message_Text(5001, Uv_Trim(uv_run.ident) + "XXQZ.EIN");
    // 6.
    UVALGN_MEMORY_MAP();
    // 7.
    int32_t code = 0;
    if (arg[6] == 'U' && arg[7] == 'V') {
        uv_run.plot_id[1] = '1';
        int32_t zero = 0;
        XGRAFT(&zero);
        MESH_DRIVER();
        code = 999;
    } else {
        Uv_Message(2000);
    }
    // 8.
    XGRAFT(&code);
    // 9.
    UVALGN_WRITE_BEZ();
    // 10. the system data is handed on (at the end of the protocol, with the other results)
    // only when the generation has written it whole; only then are its result groups saved
    units::Close(UV_SYSDATA, !uv_run.system_data_complete);
    if (uv_run.system_data_complete)
        for (int slot : {3, 4, 5, 6})
            Rtl_Mark_Save(slot);
    // 11.
    Q89XX_Close();
    units::Close(UV_SYSOLI);
    units::Close(UV_SCRATCH, true);
    units::Close(UV_FIXSEG, true);
    if (units::Write_Line(UV_NETOLI, " ") == units::Ok) units::Close(UV_NETOLI);
    // 12.
    Project_Info_Release(Project_Info());
    Rtl_Protocol(-99);
}
