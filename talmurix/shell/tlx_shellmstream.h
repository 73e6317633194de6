// The stream forms of beams, support lines and joint lines, their chains and free groups: the
// section form read from the system file, the stored text form (not read back), the binary
// form of 31 or 32 words after the position part; one member-reader record per member class.
// State: the three records, whose member is set only while a member of its class is read.
// Called by the object readers through the classes' factories.
#pragma once

#include "talmurix/shell/tlx_shellmember.h"

extern MemberReader Beam_Member_Reader;
extern MemberReader Line_Member_Reader;
extern MemberReader Joint_Member_Reader;
