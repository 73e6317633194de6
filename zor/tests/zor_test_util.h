// Helpers of zor's tests: a program folder and a component folder of this test process with
// PSL files written from text, the environment pointed at them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "vemowin/core.h"
#include "workfile.h"
#include "zor/zor_select.h"

inline std::string Zor_Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
inline void Zor_Write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// «name» in the file's code page.
inline std::string N(const std::string& name) { return "\xAE" + name + "\xAF"; }

// The results list kwint writes (<id>L000.PSL) for a component of one load case and one
// verification set with one load collective: the set's heading, its collectives' heading and the
// collective (check kind 4, concrete, and the set's type as the check code), the set's summary,
// then the load case.
inline std::string Kwint_Results_List(const std::string& set, int type, const std::string& collective,
                                      const std::string& loadCase) {
    const std::string check = " 4 " + std::to_string(type) + "\n";
    return "1 1\n0 1 33 0 1 " + N(set) + "\n1 1\n1010 10 42 10 0 " + N("Lastkollektive") + check +
           "1 0\n10 1 42 10 1 " + N(collective) + check + "14 14 -1 14 0 " + N("Zusammenfassung") +
           check + "2 1 39 2 1 " + N(loadCase) + " 0 0\n";
}

// A program folder "exec" and a component folder "c" (prefix c/QUAD) under a fresh folder.
struct Zor_Folders {
    std::filesystem::path root, exec, comp;
    std::string prefix;
    explicit Zor_Folders(const std::string& name, int application = 104) {
        root = std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        exec = root / "exec";
        comp = root / "c";
        std::filesystem::create_directories(exec);
        std::filesystem::create_directories(comp);
        prefix = (comp / "QUAD").string();
        setenv("VEMO_PROGRAMPATH", exec.c_str(), 1);
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
        Set_Work_Folder(prefix.c_str());
        Free_Print_Selection();
    }
    ~Zor_Folders() {
        Free_Print_Selection();
        unsetenv("VEMO_PROGRAMPATH");
        unsetenv("VEMO_APPNR");
        plat::Reset_Current_Object();
        std::filesystem::remove_all(root);
    }
    void Program(const std::string& name, const std::string& text) const { Zor_Write(exec / name, text); }
    void Component(const std::string& suffix, const std::string& text) const {
        Zor_Write(prefix + suffix, text);
    }
};

// A control file with one object type (id 1) and variants of the given keys, naming the
// results control file RES.PSL, the intermediate control file INT.PSL and the selections.
inline std::string Control_File(const std::string& keys = "0", const std::string& objects = "0\n") {
    std::string t = N("Steuerung") + " " + N("Objekte") + "\n1\n0 1 5 " + N("Positionen") + " " +
                    N("Flaechenpositionen") + "\n";
    std::istringstream in(keys);
    std::string k;
    std::string variants;
    int n = 0;
    while (in >> k) {
        ++n;
        variants += "0 " + k + " " + N("Variante " + k) + " " + N("RES.PSL") + " " + N("SDEF.PSL") +
                    " " + N("INT.PSL") + " " + N("YDEF.PSL") + " " + N("Ergebnisse") + " " +
                    N("L000.PSL") + " " + N("S000.PSL") + " " + N("Zwischen") + " " + N("X000.PSL") +
                    " " + N("Y000.PSL") + "\n";
    }
    return t + std::to_string(n) + "\n" + variants + N("OBJS.PSL") + "\n" + objects;
}
