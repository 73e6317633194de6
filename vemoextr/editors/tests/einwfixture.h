// Small builders of the actions editor's lists for the tests of the editor's sheets and lists.
#pragma once

#include "vemoextr/editors/einwedit.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace einwfix {

inline void Reset() {
    Einw_Free_Lists();
    Einw_Settings().code = 0;
    Einw_Set_Load_Image_Hook(nullptr);
    for (int g = 0; g < 10; g++)
        Einw_Set_Group_Name(g, "");
}

inline EditorEinwirkung* Action(int number, int kind = 1, int subkind = 1, const char* name = "E") {
    EditorEinwirkung* a = Einw_New_Einwirkung();
    a->id = ++Einw_Actions().id_counter;
    a->number = number;
    a->kind = kind;
    a->subkind = subkind;
    Einw_Copy_Name(a->name, name, 24);
    return a;
}

inline EditorLastfallordner* Folder(EditorEinwirkung* a, EditorLastfallordner* parent, int type = 0,
                                    const char* name = "Ordner") {
    EditorLastfallordner* f = Einw_New_Lastfallordner();
    f->type = type;
    f->action = a;
    f->parent = parent;
    Einw_Copy_Name(f->name, name, 31);
    return f;
}

inline EditorLastfall* Lastfall(int number, EditorEinwirkung* a, EditorLastfallordner* f = nullptr,
                                int type = 1, int group = 1, const char* name = "LF") {
    EditorLastfall* l = Einw_New_Lastfall();
    l->id = ++Einw_Lastfaelle().id_counter;
    l->number = number;
    l->action = a;
    l->folder = f;
    l->type = type;
    l->group = group;
    Einw_Copy_Name(l->name, name, 24);
    return l;
}

inline EditorImperfektion* Imperfektion(int number, int type = 1, const char* name = "Imp") {
    EditorImperfektion* i = Einw_New_Imperfektion();
    i->id = ++Einw_Imperfektionen().id_counter;
    i->number = number;
    i->type = type;
    Einw_Copy_Name(i->name, name, 24);
    return i;
}

// What a writer puts into a file.
template <class Fn> std::string Text_Of(Fn write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string s;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        s += char(c);
    std::fclose(f);
    return s;
}

inline std::string File_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Padded(const char* text, int width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

} // namespace einwfix
