// Runs the small graphics program as a user does: in a temporary component folder, headless,
// with the frames written as PNG, and with a scripted Ctrl-C that must stop it in order.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Starts the program in dir with the arguments and the key script; answers its exit status
// (-1 for a crash).
int Run_Program(const fs::path& dir, const std::vector<std::string>& args,
                const std::string& script) {
    std::string exe = std::string(SUITE_BINARY_DIR) + "/vemolib/xgraf_demo";
    if (!script.empty()) std::ofstream(dir / "keys.txt") << script;
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(120);
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_PNG_DIR", dir.c_str(), 1);
        if (!script.empty())
            setenv("VEMO_INPUT_SCRIPT", (dir / "keys.txt").c_str(), 1);
        else
            unsetenv("VEMO_INPUT_SCRIPT");
        unsetenv("VEMODBG");
        FILE* f = freopen("stdout.txt", "w", stdout);
        (void)f;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{exe.data()};
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path Folder() {
    char templ[] = "/tmp/xgrafXXXXXX";
    return fs::path(mkdtemp(templ));
}

// 0xRRGGBB of a pixel of a PNG file.
uint32_t Png_Pixel(const fs::path& file, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    uint32_t v = 0xFFFFFFFF;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        v = *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) & 0xFFFFFF;
    }
    cairo_surface_destroy(s);
    return v;
}

TEST(XGrafRun, ShowsItsProgressWindowAsPng) {
    fs::path dir = Folder();
    EXPECT_EQ(Run_Program(dir, {"GRAFXXUV.000", "steps", "5"}, ""), 0);
    fs::path png = dir / "frame.png";
    ASSERT_TRUE(fs::exists(png));
    EXPECT_EQ(Png_Pixel(png, 50, 36), 0x94744Fu);                // raised title panel: 148, 116, 79
    EXPECT_EQ(Png_Pixel(png, 19, 17), 0xFF0000u);                // the busy button runs (colour 6)
    EXPECT_EQ(Png_Pixel(png, 9, 9), 0xE5AF71u);                  // its light top-left frame
    EXPECT_EQ(Png_Pixel(png, 630, 41), 0x614C34u);               // its dark bottom-right frame
    EXPECT_EQ(Png_Pixel(png, 20, 455), 0xFFFBF0u);               // sunken status panel in colour 9
    EXPECT_EQ(Png_Pixel(png, 415, 25), Png_Pixel(png, 605, 25)); // the scale is full
    EXPECT_NE(Png_Pixel(png, 415, 25), 0x94744Fu);
    EXPECT_EQ(Png_Pixel(png, 5, 5), Png_Pixel(png, 635, 475)); // screen colour
    EXPECT_NE(Slurp(dir / "GRAF.RTI").find("STAT 1"), std::string::npos) << Slurp(dir / "GRAF.RTI");
    fs::remove_all(dir);
}

TEST(XGrafRun, ScriptedCtrlCStopsAtTheNextGraphicsCall) {
    struct {
        const char* name;
        const char* script;
    } cases[] = {{"console interrupt", "frame 6\nsignal INT\n"},
                 {"Ctrl-C key in the window", "frame 6\nkey ^C\n"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = Folder();
        EXPECT_EQ(Run_Program(dir, {"GRAFXXUV.000", "steps", "100000"}, c.script), 3);
        std::string erf = Slurp(dir / "GRAF.ERF");
        EXPECT_NE(erf.find("#NO    -3"), std::string::npos) << erf;
        std::string rti = Slurp(dir / "GRAF.RTI");
        EXPECT_NE(rti.find("STAT 3"), std::string::npos) << rti;
        std::string out = Slurp(dir / "stdout.txt");
        EXPECT_NE(out.find("Signal_Handler 0x2 0"), std::string::npos) << out;
        EXPECT_EQ(out.find("XGRAF_DEMO"), std::string::npos); // it never reached its end
        fs::remove_all(dir);
    }
}

} // namespace
