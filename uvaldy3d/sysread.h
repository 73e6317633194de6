// Reading of the system data records of the data-base blocks ("KOOR", "SYST", "DICK", ...):
// list-directed values of a record group, a '/' ending the record early, quoted texts.
// State: none beyond unit 5. Called by the band optimisation, the data base and the result file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Sys_Token {
    std::string text;
    bool quoted = false;
};

// The tokens of the next record up to a '/' (false at the end of the data or a read error).
bool Sys_Record(std::vector<Sys_Token>& out);
// n values starting with the next record, continuing on further records as list-directed
// reading does; the rest of the last record is skipped. false when the data end first or a
// value is not a number.
bool Sys_Ints(int32_t* out, int32_t n);
// Number conversion of a token (false when it is not a number; a real also when it is not
// finite or beyond the single-precision range the mesh generator writes).
bool Sys_Int(const Sys_Token& t, int32_t& v);
bool Sys_Real(const Sys_Token& t, double& v);
