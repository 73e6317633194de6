// A component folder of its own for the print-selection tests: the work folder points into it,
// the message log goes to a file in it, and the print selection is closed before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "talmurix/app/tlx_prlt.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/ui.h"
#include "workfile.h"

// Gives a test a fresh folder and a print list reset to empty, and builds expected file bytes
// without the code under test. The list, its header record and the changed flag outlive a test
// object, so SetUp closes and resets them before it moves the work folder. A test then acts on the
// list, closes it and reads the stored keys back through Key_Data and Element_Keys, which open the
// file themselves.
class PrintListTest : public testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = Fresh_Test_Dir(std::string("tlx_prlt_") +
                             testing::UnitTest::GetInstance()->current_test_info()->name());
        Close_Print_List();
        Free_Print_View_List();
        Print_List_Header_Record() = PrintListHeader();
        Set_Print_List_Changed(false);
        // QUAD is a name prefix, not a folder: the selection file becomes QUADPRLT inside dir, as
        // Prlt() expects.
        Set_Work_Folder((dir / "QUAD").c_str());
        setenv("VEMO_LOG", (dir / "log").c_str(), 1);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Close_Print_List();
        Free_Print_View_List();
        unsetenv("VEMO_LOG");
    }
    std::filesystem::path Prlt() const { return dir / "QUADPRLT"; }
    std::string Log() const { return Read_Whole_File(dir / "log"); }
    // The data of one key of the closed selection file.
    std::string Key_Data(int type, const std::string& key) const {
        const int h = QRNKeyFileOpen(Prlt().c_str());
        QRNKeyData c;
        std::string data;
        // A file that does not open, a missing key and a key without data all give an empty
        // string.
        if (h >= 0 && QRNKeyFileSearch(h, type, key.c_str(), &c) == 0) {
            data.resize(size_t(QRNKeyFileSize(&c)));
            QRNKeyFileRead(&c, data.data(), int64_t(data.size()));
        }
        if (h >= 0) QRNKeyFileClose(h);
        return data;
    }
    std::vector<std::string> Element_Keys() const {
        std::vector<std::string> keys;
        const int h = QRNKeyFileOpen(Prlt().c_str());
        QRNKeyData c;
        // QRNKeyFileNext takes no type, so the type is tested again in the loop and other keys are
        // passed over.
        for (bool more = h >= 0 && QRNKeyFileFirst(h, Print_List_Element_Type, &c) == 0; more;
             more = QRNKeyFileNext(&c) == 0)
            if (QRNKeyDataType(&c) == Print_List_Element_Type) keys.push_back(QRNKeyDataKey(&c));
        if (h >= 0) QRNKeyFileClose(h);
        return keys;
    }
};

// Little-endian words and frames, written out by hand.
inline std::string Le32(uint32_t v) {
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
}
// Tag and body size stand before and after the body, 16 bytes in all: a 12-byte body takes 28.
inline std::string Frame(const std::string& body) {
    return "TLRP" + Le32(uint32_t(body.size())) + body + "TLRP" + Le32(uint32_t(body.size()));
}
// The body is 4 words, a 32-byte name (cut or zero-filled to fit) and 10 words: 16 + 32 + 40 = 88
// bytes, framed 104. So 104 in extra or resultCase points at the byte right after the record's
// frame.
inline std::string Record(uint32_t number, int32_t kind, const std::string& name,
                          uint32_t flags = 0, int32_t extra = 0, int32_t resultCase = 0) {
    std::string r = Le32(1) + Le32(number) + Le32(flags) + Le32(uint32_t(kind));
    std::string n = name;
    n.resize(32, '\0');
    r += n + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(uint32_t(extra)) +
         Le32(uint32_t(resultCase)) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
    return r;
}
inline std::string Text_Body(int32_t value, const std::string& text) {
    return Le32(uint32_t(value)) + Le32(uint32_t(text.size())) + text + std::string(1, '\0');
}

// Writes a selection file by hand: the header body and (type, key, data) entries.
struct Hand_Key {
    int type;
    std::string key, data;
};
// Element data goes in as given, so broken frames can be written on purpose; the header body is
// framed here. Removing the old file first keeps earlier keys from surviving.
inline void Write_Selection_File(const std::filesystem::path& path, const std::string& headerBody,
                                 const std::vector<Hand_Key>& keys) {
    std::filesystem::remove(path);
    const int h = QRNKeyFileOpen(path.c_str());
    QRNKeyData c;
    QRNKeyFileNew(h, Print_List_Header_Type, Print_List_Header_Key, &c);
    const std::string head = Frame(headerBody);
    QRNKeyFileWrite(&c, head.data(), int64_t(head.size()));
    for (const Hand_Key& k : keys) {
        QRNKeyFileNew(h, k.type, k.key.c_str(), &c);
        QRNKeyFileWrite(&c, k.data.data(), int64_t(k.data.size()));
    }
    QRNKeyFileFlush(h);
    QRNKeyFileClose(h);
}
// A heading element: record with its text block at 104.
inline std::string Heading_Data(uint32_t number, const std::string& text, uint32_t flags = 0) {
    return Frame(Record(number, Print_Kind_Heading, text, flags, 104)) + Frame(Text_Body(1, text));
}
