// Linked into every test program of the suite: the program works in a temporary folder of its
// own, made under TMPDIR (else /tmp) when it starts and removed with all in it when it ends,
// after passed and failed tests alike. The folder is handed on as TMPDIR, TEST_TMPDIR and the
// programs' TEMP, so testing::TempDir(), std::filesystem::temp_directory_path(), the headless
// table sheets' PDF files and every program a test starts (the calculation chain, the scripts)
// make their files in it. A child that is a test program itself (a death test run anew) works
// in its parent's folder, and a forked child leaves the folder to its parent.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class Test_Temp_Folder {
  public:
    Test_Temp_Folder() {
        const char* parent = getenv("SUITE_TEST_TMP");
        if (parent && *parent) return;
        const char* base = getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/suite-test.XXXXXX";
        if (!mkdtemp(templ.data())) return;
        path_ = templ;
        creator_ = getpid();
        setenv("SUITE_TEST_TMP", path_.c_str(), 1);
        setenv("TMPDIR", path_.c_str(), 1);
        setenv("TEST_TMPDIR", path_.c_str(), 1);
        setenv("TEMP", path_.c_str(), 0);
    }
    ~Test_Temp_Folder() {
        if (path_.empty() || getpid() != creator_) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Test_Temp_Folder(const Test_Temp_Folder&) = delete;
    Test_Temp_Folder& operator=(const Test_Temp_Folder&) = delete;

  private:
    std::string path_;
    pid_t creator_ = 0;
};

// Made before the other static objects of the program, so that those see the folder too.
__attribute__((init_priority(101))) const Test_Temp_Folder folder;

} // namespace
