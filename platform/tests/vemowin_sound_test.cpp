// The WAV player headless: a missing file plays nothing and answers 0, an existing one is
// logged as played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "vemowin/sound.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Sound, HeadlessPlaysAreLoggedAndMissingFilesAnswerZero) {
    std::string templ = testing::TempDir() + "soundtestXXXXXX";
    const std::string d = mkdtemp(templ.data());
    const std::string log = d + "/log.txt", wav = d + "/HEY.WAV";
    setenv("VEMO_LOG", log.c_str(), 1);
    EXPECT_EQ(Play_Wave_File((d + "/none.wav").c_str()), 0);
    EXPECT_EQ(Play_Wave_File(nullptr), 0);
    EXPECT_EQ(Slurp(log), "");
    std::ofstream(wav) << "RIFF";
    EXPECT_EQ(Play_Wave_File(wav.c_str()), 1);
    EXPECT_EQ(Slurp(log), "Klang: " + wav + "\n");
    unsetenv("VEMO_LOG");
}

} // namespace
