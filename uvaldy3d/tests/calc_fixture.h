// A component folder with the calculation set up in this process as its main program does
// before the input phase: arguments and identifier, the status protocol, the work array, the
// name of the data-base file and the work folder; all of it released again afterwards.
#pragma once

#include "fe_test_util.h"
#include "feba05.h"
#include "febahp.h"
#include "feop.h"
#include "ferea.h"
#include "fevor.h"
#include "hinges.h"
#include "hio.h"
#include "xtapes.h"

#include <datnm1.h>
#include <units/units.h>
#include <vemolib.h>
#include <workfile.h>

#include <sstream>
#include <string>
#include <vector>

namespace fetest {

// A component folder with the status protocol of the calculation open; end_run closes it and
// answers the status file.
struct Protocol_Run : Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        Vemo_Set_Identifier("ABCD");
        Vemo_Set_Title("Berechnung");
        int32_t open = 99;
        FEHLE1(&open);
    }
    void TearDown() override {
        if (Vemo_Protocol_Open()) end_run();
        Component_Folder::TearDown();
    }
    std::string end_run() {
        int32_t end = -99;
        FEHLE1(&end);
        return file("ABCD.RTI");
    }
};

struct Calc_Run : Component_Folder {
    int32_t U10 = 10;
    // What call writes on the print protocol (unit 6, the file name in the folder).
    template <class Call> std::string protocol_of(const char* name, Call call) {
        units::Open_Spec s;
        s.file = name;
        s.status = units::Status::Replace;
        EXPECT_EQ(units::Open(6, s), units::Ok);
        call();
        units::Close(6);
        return file(name);
    }
    static std::vector<std::string> lines(const std::string& t) {
        std::vector<std::string> v;
        std::istringstream in(t);
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    }
    void SetUp() override {
        Component_Folder::SetUp();
        static char a0[] = "uvaldy3d", a1[] = "ABCDXXUV.000";
        static char* argv[] = {a0, a1, nullptr};
        Vemo_Set_Args(2, argv);
        Vemo_Set_Identifier("ABCD");
        Vemo_Set_Title("Berechnung");
        int32_t open = 99;
        FEHLE1(&open);
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        DATNM1_RESET();
        DATNM1_SET(&U10, "ABCDXX10", 8);
        Set_Work_Folder("ABCD");
        FE_INP.name = "ABCDXXUV.000";
        Hinge_Set_Source(nullptr, nullptr);
    }
    // Runs the input phase on the system data text up to the data base, as the main program
    // does (with extpos also the "EXTPOS" block).
    void input_phase(const std::string& text, bool extpos = false) {
        spit(dir + "/ABCDXXUV.000", text);
        units::Open_Spec s;
        s.file = "ABCDXXUV.000";
        s.status = units::Status::Old;
        ASSERT_EQ(units::Open(5, s), units::Ok);
        FEVOR();
        if (extpos) Feop_Read_Extpos();
        int32_t m = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U10, &m, &c);
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
        const Fe_General& g = FE_GEN;
        for (int32_t b = 1; b <= g.nblocks; ++b) {
            int32_t rec = 15 + b, tag = 9988, n = g.block_len;
            HIO_SEEK(&U10, &rec);
            HIO_WRITE_INTS(&U10, &rec, &z, &FE_I[g.block_start], &n, &tag);
        }
        int32_t m2 = -2, one = 1;
        FEREA(&m2, &m2, &one);
        FEBA05();
    }
    void TearDown() override {
        units::Close(5);
        units::Close(99);
        XTAPES_REMOVE_ALL();
        if (HIO_IS_OPEN(&U10)) {
            int32_t close = 1;
            HIO_CLOSE(&U10, &close);
        }
        Hinge_Set_Source(nullptr, nullptr);
        Fe_Memory_Release();
        if (Vemo_Protocol_Open()) {
            int32_t end = -99;
            FEHLE1(&end);
        }
        Component_Folder::TearDown();
    }
};

} // namespace fetest
