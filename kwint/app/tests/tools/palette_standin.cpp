// Stand-in of the two palette programs for the tests of the input module: installed under the
// names TARNOLE.EXE (the modelling palette, field 4 of the block) and BILVASTO.EXE (the
// creation palette, field 0). It writes into TEMP/<name>.args its arguments and the value its
// window field had when it started, each ended by a line feed; registers its window and writes
// its handle into its field; with VEMO_PALETTE_COMMAND set, leaves that command in the block
// (code and flag) and appends "cleared" to the file once the input module has cleared the flag;
// then keeps its window for VEMO_PALETTE_MS milliseconds (1000 unless set) and ends.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "vemowin/ipc.h"

namespace {

int32_t Get(const unsigned char* b, int at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}

void Put(unsigned char* b, int at, int32_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + k] = uint8_t(uint32_t(v) >> (8 * k));
}

} // namespace

int main(int argc, char** argv) {
    std::string name = argc > 0 ? argv[0] : "";
    if (size_t s = name.find_last_of("/\\"); s != std::string::npos) name = name.substr(s + 1);
    if (size_t d = name.find('.'); d != std::string::npos) name = name.substr(0, d);
    const int field = name == "BILVASTO" ? 0 : 4;
    const char* temp = std::getenv("TEMP");
    const std::string record = std::string(temp ? temp : ".") + "/" + name + ".args";
    void* mapping = OpenFileMappingA("UVAL3DKWINT_FILEMAPPINGOBJECT");
    auto* block = mapping ? static_cast<unsigned char*>(MapViewOfFile(mapping, 128)) : nullptr;
    {
        std::ofstream out(record + ".part");
        for (int i = 1; i < argc; ++i)
            out << argv[i] << "\n";
        out << (block ? std::to_string(Get(block, field)) : std::string("no block")) << "\n";
    }
    std::rename((record + ".part").c_str(), record.c_str());
    if (!block) return 2;
    QRNRegisterWindow(name.c_str());
    Put(block, field, int32_t(getpid()));
    FlushViewOfFile(block, 128);
    if (const char* command = std::getenv("VEMO_PALETTE_COMMAND")) {
        Put(block, 20, std::atoi(command));
        Put(block, 16, 1);
        FlushViewOfFile(block, 128);
        for (int i = 0; i < 400 && Get(block, 16) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Get(block, 16) == 0) std::ofstream(record, std::ios::app) << "cleared\n";
    }
    const char* ms = std::getenv("VEMO_PALETTE_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 1000));
    return 0;
}
