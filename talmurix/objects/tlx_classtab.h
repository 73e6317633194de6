// Class tables: the registered class descriptors indexed by class name and by class number,
// built once at the first lookup, and creation of objects by name or number through the class's
// prototype. State: the two tables and their built flag.
// Called by the object readers of the text streams and of the binary channel.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "talmurix/objects/tlx_thing.h"

class ClassNameList;
class ClassNoList;

const ClassDesc* Find_Class_By_Name(const char* name);
const ClassDesc* Find_Class_By_Number(int32_t number);
// A new object from the class's text or binary factory; none for an unknown class, an abstract
// class (no prototype) or a class without that factory.
Thing* New_Object_By_Name_Text(const char* name, std::istream& in);
Thing* New_Object_By_Number_Text(int32_t number, std::istream& in);
Thing* New_Object_By_Name_Binary(const char* name, std::streambuf& channel);
Thing* New_Object_By_Number_Binary(int32_t number, std::streambuf& channel);
// Done once, at the first lookup; a class registered later is found by no lookup.
void Build_Class_Tables();
// The two tables as built (for checks).
const ClassNameList& Class_Name_Table();
const ClassNoList& Class_Number_Table();
