// The member list and the detail list of one timber test, closed again at its end.
#pragma once

#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"

namespace timbertest {

struct Lists {
    textstream::Temp_Stream member, detail;
    Lists() {
        Set_Member_List_File(member.f);
        Set_Detail_List_File(detail.f);
    }
    ~Lists() {
        Set_Member_List_File(nullptr);
        Set_Detail_List_File(nullptr);
    }
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
};

} // namespace timbertest
