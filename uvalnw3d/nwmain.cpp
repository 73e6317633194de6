#include "nwmain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <units/units.h>
#include <vemolib.h>
#include <vemowin/core.h>
#include <workfile.h>

#include "vemoextr/loads/loadcase.h"
#include "nwarea.h"
#include "nwexport.h"
#include "nwfiles.h"
#include "nwsupport.h"
#include "nwsystem.h"
#include "nwwindow.h"
#include "nwframe.h"
#include "nwmember.h"
#include "stbuvl.h"
#include "vemoextr/results/nwprogress.h"
#include "vemoextr/results/nwrun.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/results/vemoextr.h"

namespace {
constexpr int kIn = 5, kPrint = 6;

struct Design_Run {
    std::string id;       // component identifier, four characters
    int mode = 0;         // run mode word
    int structure = 5;    // 1 plate, 3 wall, 5 shell
    Work_Array in;
    int64_t rand_count = 0;
    bool normal_end = false;
} run;

Check_Type_Entries entries[6] = {
    {CheckTypeEntry_Area_Shell, CheckTypeEntry_Area_Plate, CheckTypeEntry_Area_Wall},
    {CheckTypeEntry_Member_Shell, CheckTypeEntry_Member_Plate, CheckTypeEntry_Member_Wall},
    {CheckTypeEntry_LineSupport_Shell, CheckTypeEntry_LineSupport_Plate,
     CheckTypeEntry_LineSupport_Wall},
    {CheckTypeEntry_PointSupport_Shell, CheckTypeEntry_PointSupport_Plate,
     CheckTypeEntry_PointSupport_Wall},
    {CheckTypeEntry_System_Shell, CheckTypeEntry_System_Plate, CheckTypeEntry_System_Wall},
    {CheckTypeEntry_HingeLine_Shell, CheckTypeEntry_HingeLine_Plate,
     CheckTypeEntry_HingeLine_Wall},
};

// Positions unit 5 behind the line of keyword; fatal (9998) when the mode says so.
bool find_block(const char* keyword, int32_t mode) {
    return Find_Keyword_Block(kIn, keyword, mode) == 1;
}

void fatal_missing(const char* keyword) {
    units::Write(90, "(A,A)", {units::val(std::string_view("#NO 9998 ")), units::val(keyword, 4)});
    int32_t code = 9998;
    FEHLE1(&code);
}

void trace(std::string_view text, std::initializer_list<int64_t> values) {
    std::string line = " " + std::string(text);
    for (int64_t v : values) line += " " + std::to_string(v);
    units::Write_Line(kPrint, line);
}

// Closes the status protocol when the process ends from within a routine: as an aborted run
// when the verification error protocol holds a fatal entry, else normally.
void ExitStatusCallback() {
    if (!Vemo_Protocol_Open() || run.normal_end) return;
    if (Verification_Fatal_Written()) {
        Vemo_Close_Aborted("Bemessung abgebrochen, siehe Nachweisprotokoll nw.erf");
        return;
    }
    int32_t end = -99;
    FEHLE1(&end);
}

int InitDesignGui(int mode, int structure) {
    Set_Work_Folder(run.id.c_str());
    std::atexit(ExitStatusCallback);
    const int pass = Run_Mode_Pass(mode);
    Set_Engine_Detail_Flags(pass == 2 ? 33 : pass == 1 ? 26 : 0);
    run.mode = mode;
    run.structure = structure;
    Set_Frame_Run_Mode(mode);
    static const ProgressSheetOptions options{8, {nullptr, nullptr, nullptr}, 0, 90, 150, -20};
    Init_Engine_Progress(&options);
    Reset_Error_List();
    Start_State_File(mode);
    const int ok = ReadActions(mode);
    if (ok) ReadExportSelection(mode);
    return ok;
}

void FinishDesignRun() {
    WriteExportFiles();
    WriteViewerCounters(run.mode);
    Close_Error_List();
    Exit_Engine_Progress();
    run.mode = 0;
    run.structure = 5;
    Set_Frame_Run_Mode(0);
}

// The start and the end of the design run around the check types: the progress window's first
// and last step with the set-up and the finish of the run.
int BeginDesignRun(const std::string& id, int mode, int structure) {
    run.id = id;
    ShowDesignProgress(0);
    return InitDesignGui(mode, structure);
}

void EndDesignRun() {
    FinishDesignRun();
    ShowDesignProgress(999);
}
} // namespace

int Pass_From_Argument(const char* a) { return a && a[0] == '2' ? 2 : 0; }

Design_Run_Options Decode_Design_Options(int c, int pass) {
    Design_Run_Options o;
    o.collective = c / 1000;
    o.pass = pass;
    const int r = c % 1000;
    if (r >= 100) {
        if (r % 100 != 0) o.collective = 1;
        else o.collective = pass == 2 ? 1 : 0;
        if (o.pass == 0) o.pass = 1;
    }
    o.mode = (o.collective != 0 ? 1 : 0) + 1024 * o.pass;
    return o;
}

int Structure_Kind_Of_Code(int code) { return code == 3 ? 1 : code == 2 ? 3 : 5; }

int64_t SetUpWorkArray(Work_Array& in) {
    units::Write_Line(kPrint, " IN memb1");
    int16_t elem = 4;
    const int64_t length = POOLMX(&elem) - 20000;
    trace("length=======================>", {length});
    const int64_t n = std::min<int64_t>(length, 220000);
    if (length > 1) {
        // The words live in the program's own storage; the pool keeps the budget.
        int64_t count = n, offset = 0;
        static int32_t base[1];
        const int32_t slot = POOLAL(base, &elem, &count, &offset);
        if (slot < 0) {
            units::Write(90, "('#NO',i5,i10,1x,a)",
                         {units::val(int32_t(9901)), units::val(slot),
                          units::val(std::string_view("Q7-UVALB1"))});
            int32_t code = 9901;
            FEHLE1(&code);
        }
        in.first = 1;
        in.last = n;
    } else {
        in.first = in.last = 1;
    }
    in.words.assign(size_t(in.last - in.first + 1), 0);
    trace("first================>", {in.first});
    trace("last=================>", {in.last});
    trace("first,last===========>", {in.first, in.last});
    return in.last;
}

int64_t ReadRandBlock(Work_Array& in, int64_t first, int64_t last) {
    if (!find_block("RAND", 1)) fatal_missing("RAND");
    int64_t count = 0, i = first;
    bool ended = false;
    while (i + 12 < last) {
        int32_t code = 0, a = 0, b = 0;
        float r[3] = {};
        units::Read(kIn, "*", {units::ref(code), units::ref(a), units::ref(b), units::ref(r[0]),
                               units::ref(r[1]), units::ref(r[2])});
        in.at(i) = code;
        for (int k = 1; k < 6; ++k) in.at(i + k) = 0;
        if (code >= 0) {
            in.at(i + 1) = a;
            in.at(i + 2) = b;
            std::memcpy(&in.at(i + 3), r, sizeof r);
        }
        count += 6;
        if (code == -100) {
            ended = true;
            break;
        }
        i += 6;
    }
    if (!ended && i + 5 <= in.last) {
        in.at(i) = -100;
        for (int k = 1; k < 6; ++k) in.at(i + k) = 0;
    }
    trace("Ende:irandv,lrandv-->", {first, count});
    return count;
}

int KindFilterFirstPass(int kind, void*) { return kind != 48 && kind != 98; }
int KindFilterSecondPass(int kind, void*) { return kind == 48 || kind == 98; }

int LoadCaseKindCallback(Lastfallgruppe* folder, Nachweis* verification) {
    const int kind_word = folder ? folder->header.type : 0;
    if (kind_word == 1000) return MemberLoadCaseKind(folder, verification);
    return kind_word == 30 ? 30 : 1;
}

Check_Type_Entries* Check_Type_Table(void) { return entries; }
int Design_Run_Mode(void) { return run.mode; }
int Design_Structure_Kind(void) { return run.structure; }

int Designed_Verification_Kind(int structure, int kind) {
    const int row = Area_Kind_Of(kind).row;
    if (row >= AREA_ROW_DESIGN_1 && row <= AREA_ROW_DESIGN_8 && Area_Kind_Designed(kind)) return 1;
    if (row == AREA_ROW_DEFLECTION) return structure != 3;
    if (row == AREA_ROW_STEEL || row == AREA_ROW_STRESS) return 1;
    if (Member_Kind_Of(kind).row != MEMBER_ROW_BASE && Member_Kind_Designed(kind)) return 1;
    if (kind == 998) return 1; // the collectives of the support and system results
    return Export_Verification_Kind(kind) && structure == 1;
}

void DispatchCheckType(int type) {
    if (type < 1 || type > 6) return;
    const LastfallKindHook previous = Set_Lastfall_Kind_Hook(LoadCaseKindCallback);
    const Check_Type_Entries& e = entries[type - 1];
    const Check_Type_Entry entry = run.structure == 1 ? e.plate : run.structure == 3 ? e.wall : e.shell;
    if (entry) entry(run.mode);
    Set_Lastfall_Kind_Hook(previous);
}

void RunCheckType(const char* name, int type, int length) {
    std::string line(name, size_t(std::max(length, 0)));
    units::Write_Line(kPrint, " " + line);
    ShowDesignProgress(type);
    XPRTXT(line.data(), int(line.size()));
    DispatchCheckType(type);
    ShowDesignProgress(-type);
}

int MainDesignModule(int argc, char** argv) {
    Vemo_Set_Args(argc, argv);
    Vemo_Set_Title("Bemessung");
    char arg[25];
    int16_t index = 2, len = 0;
    std::memset(arg, ' ', sizeof arg);
    ARGGET(&index, arg, &len, 25);
    const int pass = len > 0 ? Pass_From_Argument(arg) : 0;
    std::memset(arg, ' ', sizeof arg);
    index = 1;
    len = 0;
    ARGGET(&index, arg, &len, 25);
    std::string name(arg, len > 0 ? size_t(len) : 0);
    run.id = name.substr(0, std::min<size_t>(4, name.size()));
    if (len < 1) {
        // Without an argument the protocol still needs a component: the current object's.
        Vemo_Set_Identifier(std::string(CurOb_Basicname()).substr(0, 4).c_str());
        int32_t open = 99;
        FEHLE1(&open);
        if (argc < 2 || !argv[1] || !*argv[1])
            Vemo_Usage("uvalnw3d", "<Bauteilkennung>XXUV.000 [2]   (im Bauteilordner, nach uvaldy3d)");
        units::Write(90, "('#NO',i5,1x,a)",
                     {units::val(int32_t(2100)), units::val(std::string_view("Q7-UVALB1"))});
        int32_t code = 2100;
        FEHLE1(&code);
    }
    Vemo_Set_Identifier(run.id.c_str());
    {
        int32_t open = 99;
        FEHLE1(&open);
    }
    Vemo_Check_Identifier(name.c_str());
    {
        char label[4] = {' ', ' ', ' ', ' '};
        int32_t n = 1, got = 0;
        char file[25];
        GETFIL(label, &n, file, &got, 4, 25);
        // The design results of the run this one replaces go first: a run that dies must not
        // leave the design of earlier results beside these. A second pass replaces the layers
        // it numbers behind the first pass's; the first pass's stay.
        Vemo_Clear_Results_With(3, pass, name.c_str(),
                                pass == 2 ? Second_Pass_Layer_Files(run.id) : std::vector<std::string>());
        // The design runs on the results of the calculation of this system data: without its
        // result file (a calculation that failed or was stopped leaves none) there are none.
        const std::string results = name.substr(0, std::min<size_t>(6, name.size()));
        if (!plat::File_Exists(results + ".ERG") && !plat::File_Exists(results + ".ER1")) {
            units::Write(90, "('#NO',i5,1x,a)",
                         {units::val(int32_t(9903)), units::val(std::string_view(results + ".ERG"))});
            int32_t code = 9903;
            FEHLE1(&code);
        }
        units::Open_Spec in;
        in.file = std::string(file, size_t(std::max(got, 0)));
        in.status = units::Status::Old;
        in.action = units::Action::Read;
        units::Open(kIn, in);
        units::Open_Spec print;
        print.file = name.substr(0, std::min<size_t>(8, name.size())) + ".DRU";
        print.status = units::Status::Unknown;
        units::Open(kPrint, print);
    }
    {
        char id[4] = {' ', ' ', ' ', ' '};
        std::memcpy(id, run.id.data(), run.id.size());
        SIGHND(id, 4);
    }
    SetUpWorkArray(run.in);
    // The tables that the check types read from their files stay within what the memory
    // budget (VEMOMEM) leaves beside the work array.
    Set_Engine_Memory_Budget(Pool_Budget());

    // Global block: option code, two words of the calculation, structure code.
    if (!find_block("ALLG", 1)) fatal_missing("ALLG");
    units::Read(kIn, "(1X,80A1)", {});
    int32_t option = 0, unused1 = 0, unused2 = 0, structure_code = 0;
    units::Read(kIn, "*", {units::ref(option), units::ref(unused1), units::ref(unused2),
                           units::ref(structure_code)});
    const Design_Run_Options o = Decode_Design_Options(option, pass);
    int structure = Structure_Kind_Of_Code(structure_code);
    if (structure_code >= 6 && find_block("XELTYP", 0)) {
        int32_t kind = structure;
        if (units::Read(kIn, "*", {units::ref(kind)}) == units::Ok) structure = kind;
    }
    run.rand_count = ReadRandBlock(run.in, run.in.first, run.in.last);
    // A shell is drawn in the view of its "3DPL" block.
    int projected = 0;
    if (structure == 5 && find_block("3DPL", 0)) {
        float view[12] = {};
        if (units::Read(kIn, "*", {units::ref(view, 12)}) == units::Ok) {
            Outline_View(view);
            projected = 1;
        }
    }
    Set_Design_Outline(run.rand_count > 0 ? &run.in.at(run.in.first) : nullptr, run.rand_count,
                       projected);
    if (BeginDesignRun(run.id, o.mode, structure)) {
        static const struct {
            const char* name;
            int type;
        } order[6] = {
            {"Fl\x84" "chentr\x84gernachweise", 1}, // Flächenträgernachweise
            {"Stabnachweise", 2},
            {"Linienlagernachweise", 3},
            {"Gelenkliniennachweise", 6},
            {"Punktlagernachweise", 4},
            {"Systemnachweise", 5},
        };
        for (const auto& t : order) RunCheckType(t.name, t.type, int(std::strlen(t.name)));
        EndDesignRun();
    }
    XEXITS();
    units::Close(kPrint, true); // a normal end leaves no print protocol
    // A point the design could not carry through stands in the verification protocol: the
    // component's status is then the worst of its parts, never a clean run.
    if (Verification_Warning_Written()) {
        const int32_t warning = -2191;
        units::Write(90, "('#NO',i5,1x,a)",
                     {units::val(warning), units::val(std::string_view(run.id + "nw.erf"))});
        int32_t code = warning;
        FEHLE1(&code);
    }
    for (int32_t slot : {3, 4, 5, 6}) Vemo_Set_Save_Mark(slot);
    run.normal_end = true;
    int32_t end = -99;
    FEHLE1(&end);
    return 0;
}
