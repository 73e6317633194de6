// What a run of the chain that fails leaves in the component folder, run by run as the
// launchers start the programs on examples/nwlager (mesh, calculation, design with exports and
// detail prints): a damaged input, a full disk and a file-size limit end each program with
// "STAT 3" and leave neither its own results nor those of the programs after it, also when an
// earlier complete run had left them; the design module then refuses the folder.
#include "design_run.h"

#include <fnmatch.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kProgram[] = {"", "uvalgn3d", "uvaldy3d", "uvalnw3d"};
const char* const kArgument[] = {"", "NWLGXXUV.EIN", "NWLGXXUV.000", "NWLGXXUV.000"};

// The results of each program (as the names a later program reads them by), independently of
// the runtime's own list: the mesh generator's, the calculation's, the design module's.
const std::vector<std::string> kResults[] = {
    {},
    {"NWLGXXUV.000", "NWLGXELE.CLC", "NWLGsyst.tlx", "NWLGsys?.xtr", "NWLGnwp?.xtr",
     "NWLG_SYS.OLI", "NWLG_NET.OLI", "NWLGB*.SPF"},
    {"NWLGXX.ERG", "NWLGL0??.tlx"},
    {"NWLG[AGNTX]0??.TLX", "NWLGBEMS.TLX", "NWLGNWLB.OLI", "NWLG.EX1", "NWLG.EX3"},
};

// The files of the folder that a program from `from` on leaves as a result, and every
// temporary of a run: none may stand beside a failed run.
std::vector<std::string> results_left(const fs::path& dir, int from) {
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        bool hit = name.size() > 5 && name.substr(name.size() - 5) == ".part";
        for (int p = from; p <= 3 && !hit; ++p)
            for (const std::string& pattern : kResults[p])
                if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) hit = true;
        if (hit) left.push_back(name);
    }
    return left;
}

std::string slurp(const fs::path& p) { return fetest::slurp(p.string()); }

// Copies the regular files of one folder into another.
void copy_files(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file())
            fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

fs::path fresh(const char* name) {
    std::string t = (fs::temp_directory_path() / (std::string(name) + "XXXXXX")).string();
    return mkdtemp(t.data());
}

struct Outcome {
    int status = -1;
    std::string err; // standard error of the program
};

// A program of the chain in dir as the launcher starts it, with a file-size limit in bytes
// (0: none); its standard error kept outside the folder.
Outcome run(const fs::path& dir, int program, long long file_limit = 0) {
    const std::string exe =
        std::string(SUITE_BINARY_DIR) + "/" + kProgram[program] + "/" + kProgram[program];
    const fs::path err = fresh("failrunerr") / "err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int devnull = open("/dev/null", O_WRONLY);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (devnull >= 0) dup2(devnull, 1);
        if (e >= 0) dup2(e, 2);
        if (file_limit > 0) {
            struct rlimit r {rlim_t(file_limit), rlim_t(file_limit)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        execl(exe.c_str(), exe.c_str(), kArgument[program], static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome o;
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.err = slurp(err);
    fs::remove_all(err.parent_path());
    return o;
}

// The state of the run where the launcher reads it: the status file, or standard error when the
// status file could not be written.
bool aborted(const fs::path& dir, const Outcome& o) {
    const std::string rti = slurp(dir / "NWLG.RTI");
    return rti.rfind("STAT 3", 0) == 0 || (rti.empty() && o.err.find("STAT 3") != std::string::npos);
}

// The chain's folders: after the mesh generator, after the calculation and after the design.
struct Chain {
    fs::path meshed, calculated, designed;
};

const Chain& chain() {
    static const Chain c = [] {
        Chain k{fresh("failrunmesh"), fresh("failruncalc"), fresh("failrundesign")};
        setenv("VEMOMEM", "256", 1);
        copy_files(designtest::top() + "/examples/nwlager", k.meshed);
        EXPECT_EQ(run(k.meshed, 1).status, 0);
        copy_files(k.meshed, k.calculated);
        EXPECT_EQ(run(k.calculated, 2).status, 0);
        copy_files(k.calculated, k.designed);
        EXPECT_EQ(run(k.designed, 3).status, 0);
        for (const fs::path& d : {k.meshed, k.calculated, k.designed}) {
            fs::remove(d / "NWLG.RTI");
            fs::remove(d / "NWLG.ERF");
        }
        return k;
    }();
    return c;
}

// The check-type result file of the area members holds no load case of any calculation: the
// generator's header only.
bool no_load_case_blocks(const fs::path& dir) {
    const std::string h = slurp(dir / "NWLGlfr1.xtr");
    return h.size() == 24 && fetest::word(h, 0) == 0;
}

struct Damage {
    const char* what;
    int program;
    const char* file;
    const char* old;
    const char* now;
    bool cut;            // the file ends behind the new text
    const char* message; // in the error file
};

// Each program fails on a damaged input in the folder of a complete earlier run.
const Damage kDamages[] = {
    {"calculation input cut in an action's name", 1, "NWLGXXUV.EIN", "'Nutzlast' /\n\nLOADCASES",
     "'Nutzl", true, "#NO 9998 EINWIRK"},
    {"a thickness 0 in the system data", 2, "NWLGXXUV.000", "  0.30000E+08  0.20000E+00  0.20000E+00",
     "  0.30000E+08  0.20000E+00  0.00000E+00", false, "#NO 2160"},
    {"the system data without its outline", 3, "NWLGXXUV.000", "\nRAND", "\nRANX", false,
     "#NO 9998 RAND"},
};

TEST(FailedRun, ADamagedInputLeavesNoResultOfTheRunNorOfAnEarlierOne) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        const fs::path dir = fresh("failrundamage");
        copy_files(chain().designed, dir);
        const std::string text = slurp(dir / d.file);
        const size_t at = text.find(d.old);
        ASSERT_NE(at, std::string::npos) << d.old;
        std::string damaged = text.substr(0, at) + d.now;
        if (!d.cut) damaged += text.substr(at + std::strlen(d.old));
        fetest::spit((dir / d.file).string(), damaged);
        const Outcome o = run(dir, d.program);
        EXPECT_EQ(o.status, 3);
        EXPECT_TRUE(aborted(dir, o)) << slurp(dir / "NWLG.RTI");
        EXPECT_NE(slurp(dir / "NWLG.ERF").find(d.message), std::string::npos)
            << slurp(dir / "NWLG.ERF");
        EXPECT_EQ(results_left(dir, d.program), std::vector<std::string>());
        if (d.program <= 2) {
            EXPECT_TRUE(d.program == 1 || no_load_case_blocks(dir));
            // The design finds no results to design with, and says so.
            fs::remove(dir / "NWLG.ERF");
            const Outcome design = run(dir, 3);
            EXPECT_EQ(design.status, 3);
            EXPECT_TRUE(aborted(dir, design)) << slurp(dir / "NWLG.RTI");
            EXPECT_EQ(results_left(dir, 3), std::vector<std::string>());
        }
        fs::remove_all(dir);
    }
}

// A file-size limit (ulimit -f) ends each program through its protocol, not by the signal of
// the limit: message 9997 with the file, "STAT 3", and no result, also none of the earlier run.
TEST(FailedRun, AFileSizeLimitEndsEachProgramAsAnAbortedRun) {
    // limits below the largest file each program writes (the return file, the result file, a
    // design layer of about 90 KB)
    const long long limit[] = {0, 300 * 1024, 300 * 1024, 40 * 1024};
    for (int program = 1; program <= 3; ++program) {
        SCOPED_TRACE(kProgram[program]);
        const fs::path dir = fresh("failrunlimit");
        copy_files(chain().designed, dir);
        const Outcome o = run(dir, program, limit[program]);
        EXPECT_EQ(o.status, 3);
        EXPECT_EQ(slurp(dir / "NWLG.RTI").rfind("STAT 3", 0), 0u) << slurp(dir / "NWLG.RTI");
        const std::string erf = slurp(dir / "NWLG.ERF");
        EXPECT_NE(erf.find("#NO 9997"), std::string::npos) << erf;
        EXPECT_NE(erf.find(": Datei zu gro\xe1"), std::string::npos) << erf; // groß
        EXPECT_EQ(results_left(dir, program), std::vector<std::string>());
        fs::remove_all(dir);
    }
}

// Whether this machine lets the test mount a small file system of its own (a private mount
// namespace: root, or a user namespace).
bool private_tmpfs_possible() {
    return std::system("unshare -m sh -c 'd=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs $d "
                       "&& umount $d && rmdir $d' > /dev/null 2>&1") == 0;
}

// A full disk: the program runs in a file system of its inputs' size and a little more, in a
// private mount namespace; where the machine does not allow one, a file-size limit stands in
// for the failing write. Each program ends with "STAT 3" in its status file (or, when that
// cannot be written, on standard error) and leaves no result, not a part of one.
TEST(FailedRun, AFullDiskEndsEachProgramAsAnAbortedRunWithoutPartialOutput) {
    const bool tmpfs = private_tmpfs_possible();
    if (!tmpfs)
        std::printf("no private mount namespace here: a file-size limit stands for the full "
                    "disk\n");
    const fs::path inputs[] = {{}, chain().meshed, chain().calculated, chain().calculated};
    for (int program = 1; program <= 3; ++program) {
        SCOPED_TRACE(kProgram[program]);
        const fs::path src = fresh("failrunsrc"), out = fresh("failrunout");
        if (program == 1) {
            copy_files(designtest::top() + "/examples/nwlager", src);
        } else {
            copy_files(inputs[program], src);
        }
        if (!tmpfs) {
            const Outcome o = run(src, program, 40 * 1024);
            EXPECT_EQ(o.status, 3);
            EXPECT_TRUE(aborted(src, o));
            EXPECT_EQ(results_left(src, program), std::vector<std::string>());
            fs::remove_all(src);
            fs::remove_all(out);
            continue;
        }
        // Room for the inputs (in pages) and 64 KB: less than any program writes.
        long long kb = 64;
        for (const auto& e : fs::directory_iterator(src))
            kb += (static_cast<long long>(fs::file_size(e.path())) + 4095) / 4096 * 4;
        const fs::path mnt = fresh("failrunmnt");
        const std::string exe =
            std::string(SUITE_BINARY_DIR) + "/" + kProgram[program] + "/" + kProgram[program];
        const std::string script =
            "mount -t tmpfs -o size=" + std::to_string(kb) + "k tmpfs " + mnt.string() +
            " && cp " + src.string() + "/* " + mnt.string() + "/ && cd " + mnt.string() + " && " +
            exe + " " + kArgument[program] + " > /dev/null 2> " + (out / "err").string() +
            "; echo $? > " + (out / "status").string() + "; cp " + mnt.string() + "/* " +
            out.string() + "/";
        ASSERT_EQ(std::system(("unshare -m sh -c '" + script + "'").c_str()), 0);
        Outcome o;
        o.status = std::atoi(slurp(out / "status").c_str());
        o.err = slurp(out / "err");
        fs::remove(out / "status");
        fs::remove(out / "err");
        EXPECT_EQ(o.status, 3);
        EXPECT_TRUE(aborted(out, o)) << slurp(out / "NWLG.RTI") << o.err;
        const std::string erf = slurp(out / "NWLG.ERF") + o.err;
        EXPECT_NE(erf.find("Datentr\x84ger voll"), std::string::npos) << erf; // Datenträger
        EXPECT_EQ(results_left(out, program), std::vector<std::string>());
        fs::remove_all(src);
        fs::remove_all(out);
        fs::remove_all(mnt);
    }
}

} // namespace
