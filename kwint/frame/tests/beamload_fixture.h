// The beam-load and imperfection tests: the frame model of the line tests (application 220)
// with load cases and imperfections of the load model, empty beam-load and imperfection lists
// before and after, and the text of a file a writer wrote.
#pragma once

#include <cstdio>
#include <string>

#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/editors/einwedit.h"

class BeamLoadTest : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Einw_Free_Lists();
        Init_Frame_Beam_Loads();
        Init_Imperfection_List();
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
    }
    void TearDown() override {
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Einw_Free_Lists();
        LineTest::TearDown();
    }
    // A load case of the load model: identifier 100 + number, so that keys and numbers differ.
    static EditorLastfall* Loadcase(int number) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->number = number;
        l->id = 100 + number;
        std::snprintf(l->name, sizeof l->name, "%-*s", int(sizeof l->name - 1), "LF");
        return l;
    }
    // An imperfection of the load model: identifier 10 + number.
    static EditorImperfektion* Imperfection(int number, int type, const char* name) {
        EditorImperfektion* i = Einw_New_Imperfektion();
        i->number = number;
        i->id = 10 + number;
        i->type = type;
        std::snprintf(i->name, sizeof i->name, "%-*s", int(sizeof i->name - 1), name);
        return i;
    }
    // A beam from (x1, 0, z1) to (x2, 0, z2), numbered with the others.
    Model_Line* Beam(double x1, double z1, double x2, double z2) {
        Model_Line* l = Line(Point(x1, 0, z1), Point(x2, 0, z2));
        Renumber_Lines();
        return l;
    }
    template <class F> std::string Text_Of(F f) {
        FILE* file = std::fopen("records.txt", "wb");
        f(file);
        std::fclose(file);
        return Geo_Read_Text("records.txt");
    }
    // Runs the reader on a file holding the text.
    template <class F> int Read_Text(const std::string& text, F f) {
        Geo_Write_Text("model.txt", text);
        FILE* file = std::fopen("model.txt", "rb");
        const int r = f(file);
        std::fclose(file);
        return r;
    }
    // How often the text stands in the log.
    int Logged(const std::string& what) const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
            ++n;
        return n;
    }
};
