// The print selection manager's tests: a component folder with a selection file of a heading
// and three views (a graphic view with its page format, a table, a graphic view whose layer is
// gone), the headless screen of 1024 x 768 with the installation's picture, and the window
// hooks that print a view as a contents entry of its description.
#pragma once

#include <cstring>
#include <string>

#include "vemoextr/dialog/textinput.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_keyblock.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tests/tlx_prlt_fixture.h"
#include "talmurix/app/tlx_prltman.h"
#include "talmurix/app/tlx_prltview.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

// Path records of the test views: status word (1 there, 0 gone), class number and number.
inline int Manager_Path_Reader(QRNKeyData* entry, Geometric*, Print_Path_Result* out) {
    unsigned char words[12];
    // A short record sets only the status and returns 0, so the class number and number in out
    // stay as the caller left them.
    if (QRNKeyFileRead(entry, words, 12) != 12) {
        out->status = Print_Path_Error;
        return 0;
    }
    // A missing layer still returns 1, because its class number and number were read. The last
    // test view relies on this: status 0 and number 7 become the red text "FEViewLayer 7".
    out->status = Get_Le32(words) == 1 ? Print_Path_Resolved : 0;
    out->classNumber = int32_t(Get_Le32(words + 4));
    out->number = int32_t(Get_Le32(words + 8));
    return 1;
}

inline std::string Manager_Printed;  // what the print hook was asked for, in order
// Carries the text from Manager_Apply to Manager_Print, so a view has to be applied before it is
// printed.
inline std::string Manager_Described;
// Writes nothing and reports success.
inline bool Manager_Describe(const char* file) {
    (void)file;
    return true;
}
// Keeps the first line of the description file, at most 99 characters. A file that cannot be
// opened or is empty leaves an empty text.
inline void Manager_Apply(FEViewLayerList*, const char* description, const char*) {
    std::FILE* f = Fopen_Work(description, "r");
    char text[100] = {};
    if (f) {
        if (!std::fgets(text, sizeof text, f)) text[0] = 0;
        std::fclose(f);
    }
    Manager_Described = text;
}
inline bool Manager_Print(std::FILE* f) {
    // The tests search for "#CONTENTS", the line break and one blank, then skip these 11
    // characters to reach the name. A change of this layout has to be made there too.
    std::fprintf(f, "\n#CONTENTS\n %s\n\n", Manager_Described.c_str());
    Manager_Printed += "[" + Manager_Described + "]";
    return true;
}

// A 576-byte page format as a layout writes it.
inline std::string Page_Format(uint32_t flags, int32_t mode, float xmin = 0, float ymin = 0,
                               float xmax = 10, float ymax = 5) {
    PrintLayout L(0);
    L.flags = flags;
    L.areaMode = mode;
    L.fixedPageSize[0] = 16, L.fixedPageSize[1] = 21;
    // Four different values, so that a swapped side shows. The layout's order is left, right,
    // bottom, top, while a node holds left, top, right, bottom: 1, 1.5, 2, 2.5 here arrive there
    // as 1, 2.5, 1.5, 2.
    L.margins[0] = 1, L.margins[1] = 1.5f, L.margins[2] = 2, L.margins[3] = 2.5f;
    L.storedArea = {xmin, ymin, xmax, ymax, 0};
    L.fixedScale = 100;
    L.fixedTextSize = 2.5f, L.fixedSymbolSize = 3.5f;
    std::string bytes(size_t(Layout_Format_Size), '\0');
    // getFormat fills a raw buffer, so the string has its full size beforehand.
    L.getFormat(reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

// A stored view: record, description and settings blocks, the layer path and, for a graphic
// view, its page format.
inline std::string View_Data(uint32_t number, int32_t kind, const std::string& name,
                             const std::string& description, uint32_t layer, uint32_t flags = 0,
                             const std::string& format = "", int32_t classNumber = 0,
                             int32_t layerNumber = 0) {
    const std::string d = Frame(description), s = Frame("");
    // The same three words, in the same order, that Manager_Path_Reader takes apart.
    const std::string c = Frame(Le32(layer) + Le32(uint32_t(classNumber)) +
                                Le32(uint32_t(layerNumber)));
    // Offsets count from the start of the whole data, and 104 is the place behind the framed
    // record. With 20 bytes of description and 8 of settings, the layer path starts at 132 and the
    // page format follows it.
    const int32_t at = 104;
    const int32_t caseAt = at + int32_t(d.size() + s.size());
    // Offset 0 stands for a view without page format, as the table has it.
    const int32_t extraAt = format.empty() ? 0 : caseAt + int32_t(c.size());
    std::string r = Record(number, kind, name, flags, extraAt, caseAt);
    // Words 13 and 14 take the starts of the description and settings blocks. Four bytes replace
    // four, so the record keeps its length and the offsets stay right.
    r.replace(13 * 4, 4, Le32(uint32_t(at)));
    r.replace(14 * 4, 4, Le32(uint32_t(at + int32_t(d.size()))));
    // The blocks have to follow in the order in which the offsets were added up.
    return Frame(r) + d + s + c + (format.empty() ? "" : Frame(format));
}

class ManagerTest : public PrintListTest {
protected:
    FEViewLayerList* layers = nullptr;
    void SetUp() override {
        PrintListTest::SetUp();
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        // The size is set before the graphics mode starts and the view below is taken from it.
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBuff(-1);
        Set_RFont(0);
        plat::Sheet_Reset();
        Close_All_View_Areas();
        plat::Input_Reset();
        Viewer_Frame.programFolder = SUITE_SOURCE_DIR "/talmurix/data";
        Set_Print_Path_Reader(Manager_Path_Reader);
        Print_Window_Hooks hooks = {};
        hooks.writeDescription = Manager_Describe;
        hooks.applyView = Manager_Apply;
        hooks.printGraphic = Manager_Print;
        hooks.printTable = Manager_Print;
        Set_Print_Window_Hooks(&hooks);
        layers = new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                     200, nullptr, nullptr);
        Set_Print_List_World(layers);
        // The log is global and would otherwise carry over from the test before.
        Manager_Printed.clear();
        Viewer_Frame.windowKind = Window_Graphic;
    }
    void TearDown() override {
        Free_Manager_List();
        Close_All_View_Areas();
        plat::Sheet_Reset();
        Exit_Grafik_Mode();
        unsetenv("VEMO_INPUT_SCRIPT");
        Set_Print_Path_Reader(nullptr);
        Set_Print_Window_Hooks(nullptr);
        // The world pointer is withdrawn before the layers, which the fixture owns, are deleted.
        Set_Print_List_World(nullptr);
        delete layers;
        Viewer_Frame = Viewer_Frame_Record();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
        PrintListTest::TearDown();
    }
    // Heading "Platte" and three views at positions first .. first + 3.
    void Write_Square_Selection(uint32_t first = 1, uint32_t viewFlags = 0) {
        // A key is the position and the element number, eight digits each: with first = 5, key(2)
        // is "00000007 00000003". Only the position depends on first.
        auto key = [&](uint32_t i) {
            char k[32];
            std::snprintf(k, sizeof k, "%08u %08u", first + i, i + 1);
            return std::string(k);
        };
        // Each record's number repeats the second half of its key. viewFlags reaches the first
        // view only, and the last view alone has a layer path with status 0.
        Write_Selection_File(
            Prlt(), Le32(1) + Le32(4) + Le32(4),
            {{Print_List_Element_Type, key(0), Heading_Data(1, "Platte")},
             {Print_List_Element_Type, key(1),
              View_Data(2, Print_Kind_Graphic, "Konturen uz", "Ansicht uz", 1, viewFlags,
                        Page_Format(0x4, 0x1100))},
             {Print_List_Element_Type, key(2),
              View_Data(3, Print_Kind_Table, "Tabelle mx", "Tabelle mx", 1)},
             {Print_List_Element_Type, key(3),
              View_Data(4, Print_Kind_Graphic, "Verformung", "Ansicht w", 0, 0,
                        Page_Format(0, 0x2100), Layer_Class_Number(), 7)}});
    }
    static int32_t Layer_Class_Number();
    void Script(const std::string& text) {
        const std::string p = (dir / "script").string();
        Write_Whole_File(p, text);
        // The variable is set before the input is reset, as in SetUp. Each call overwrites the
        // same script file, so one test can run several scripts in turn.
        setenv("VEMO_INPUT_SCRIPT", p.c_str(), 1);
        plat::Input_Reset();
    }
    // Walks the main list only, so the rows of a folded heading do not appear.
    static std::string Names() {
        std::string s;
        for (PrintListNode* n = Manager_Main_List().head; n; n = n->next)
            s += std::string(s.empty() ? "" : "|") + Trim_Name(n->name);
        return s;
    }
    // Node names are padded with blanks. A name of blanks alone gives an empty string.
    static std::string Trim_Name(const char* name) {
        std::string t = name;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    // The element keys with the name of each element's record, in key order.
    std::string Keys_And_Names() const {
        std::string s;
        for (const std::string& k : Element_Keys()) {
            const std::string data = Key_Data(Print_List_Element_Type, k);
            // The name is the 32 bytes at offset 16 of the record, behind 8 bytes of frame, so it
            // needs 56 bytes of data; shorter data gives an empty name. c_str() ends it at the
            // first zero byte.
            const std::string name = data.size() >= 8 + 48 ? data.substr(8 + 16, 32).c_str() : "";
            s += std::string(s.empty() ? "" : "|") + k + " " + name;
        }
        return s;
    }
};

inline int32_t ManagerTest::Layer_Class_Number() {
    // Looked up by name, so the tests do not depend on a fixed class number. An unknown class
    // gives 0.
    const ClassDesc* d = Find_Class_By_Name("FEViewLayer");
    return d ? d->number : 0;
}
