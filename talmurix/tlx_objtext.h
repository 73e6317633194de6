// Whole objects and references in text object streams: the class name on a line of its own
// followed by the object's fields, "*NULL*" for none. State: none (the numbering tables of a
// graph read or store are not part of the viewer yet; references are written and read as
// whole objects). Called by the text stream forms of every persistent class.
#pragma once

#include <iosfwd>

class Thing;

// "*NULL*" and a line feed for none; else the class name, a line feed and the object's fields.
void Write_Object_Text(std::ostream& out, const Thing* object);
// A word of at most 79 characters: "*NULL*" gives none (stream good), another word beginning
// with "*" none and the bad state; an unknown or abstract class none with the state unchanged;
// else the object from its class's text factory, deleted (none, bad state) when the stream is
// not good afterwards. A stream that fails while the word is read gets the bad state.
Thing* Read_Object_Text(std::istream& in);
// References: without an active numbering table, the object forms above.
void Store_Ref_Text(std::ostream& out, const Thing* object);
Thing* Read_Ref_Text(std::istream& in);

// Puts a stream into its bad state (bad bit added), the failure mark of every object reader.
void Set_Bad_State(std::ios& stream);
