// Reading of the system data records of the data-base blocks ("KOOR", "SYST", "DICK", ...):
// list-directed values of a record group, a '/' ending the record early, quoted texts.
// State: none beyond unit 5. Called by the band optimisation, the data base and the result file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Sys_Token {
    // The token's text in the text read: valid until the next record is read.
    std::string_view text;
    bool quoted = false;
    // The conversions of a token read ahead, made on a worker thread, which Sys_Int and
    // Sys_Real answer as they stand (bit 1 integer made, 2 integer ok, 4 real made, 8 real ok).
    uint8_t made = 0;
    int32_t int_value = 0;
    double real_value = 0.0;
};

// While one lives, Sys_Record takes the records of the system data from the text read ahead
// in large pieces, split and converted on the worker threads; when it ends or a block is looked
// for (Sys_Read_Ahead_Drop), the unit stands behind the last record taken, as if they had been
// read one by one. Nothing but the record readers here may read the unit meanwhile.
class Sys_Read_Ahead {
public:
    Sys_Read_Ahead();
    ~Sys_Read_Ahead();
    Sys_Read_Ahead(const Sys_Read_Ahead&) = delete;
    Sys_Read_Ahead& operator=(const Sys_Read_Ahead&) = delete;
};
// Gives the text read ahead back: the unit stands behind the last record taken.
void Sys_Read_Ahead_Drop();
// The texts read ahead are kept for a reader that reads the same place again (the data base
// after the band optimisation) until this lets them go.
void Sys_Read_Ahead_Forget();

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
