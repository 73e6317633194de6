// Objects in text object streams.
#include "tlx_objtext.h"

#include <cstring>
#include <iomanip>
#include <istream>
#include <ostream>

#include "tlx_classtab.h"
#include "tlx_thing.h"

void Set_Bad_State(std::ios& stream) { stream.setstate(std::ios::badbit); }

void Write_Object_Text(std::ostream& out, const Thing* object) {
    if (!object) {
        out << "*NULL*\n";
        return;
    }
    const char* name = object->classDesc()->name;
    if (!name) {
        Set_Bad_State(out);
        return;
    }
    out << name << '\n';
    object->storeText(out);
}

Thing* Read_Object_Text(std::istream& in) {
    char word[80] = {};
    in >> std::setw(80) >> word;
    if (!in.good()) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (word[0] == '*') {
        if (std::strcmp(word, "*NULL*") != 0) Set_Bad_State(in);
        return nullptr;
    }
    const ClassDesc* desc = Find_Class_By_Name(word);
    if (!desc || !desc->prototype) return nullptr;
    Thing* object = New_Object_By_Name_Text(word, in);
    if (object && !in.good()) {
        delete object;
        object = nullptr;
    }
    if (!in.good()) Set_Bad_State(in);
    return object;
}

void Store_Ref_Text(std::ostream& out, const Thing* object) { Write_Object_Text(out, object); }

Thing* Read_Ref_Text(std::istream& in) { return Read_Object_Text(in); }
