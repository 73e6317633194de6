// The mesh generator's window onto the numeric runtime library (vemolib): command line, status
// protocol with its save marks, signals, memory pool and the numbered message lines.
// State: none of its own; the protocol state is vemolib's.
// Called by every routine of uvalgn3d that reports a message or ends the run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// Hands the command line to the runtime (once, from main).
void Rtl_Command_Line(int argc, char** argv);
// Command-line argument n into buf (blank-filled to len); the argument's length, -1 when it is
// missing or longer than the buffer.
int Rtl_Argument(int n, char* buf, int len);

// Stores the component identifier and the run title for the protocol.
void Rtl_Protocol_Identity(const char* ident, const char* title, int title_len);
// The status protocol: 99 opens, -99 ends, a positive code is fatal, a negative one a warning.
void Rtl_Protocol(int code);
void Rtl_Mark_Save(int slot);
void Rtl_Signals(const char* ident);
// Leaves the graphics mode when it is on.
void Rtl_Leave_Graphics();

// Largest block of 4-byte words the pool can grant, and its allocation (slot or -1).
int64_t Rtl_Pool_Max_Words();
int Rtl_Pool_Alloc_Words(int32_t count, void** block);

// "#NO" line with the number and up to four integers ("('#NO',i5,4i10)") into the error file,
// then the protocol call with the number: positive numbers end the run, negative ones count.
void Uv_Message(int number, std::initializer_list<int64_t> values = {});
// "#NO" line with the number and a text ("('#NO',i5,1X,A)").
void Uv_Message_Text(int number, std::string_view text);
// A "#NO" line written with the caller's format and items; then the protocol call.
void Uv_Message_Line(int number, std::string_view line);
// A "#NO" line as Uv_Message_Line, followed by a "#TX" block that quotes the input record the
// message is about ("Eingabezeile: ..."), then the protocol call.
void Uv_Message_Record(int number, std::string_view line, std::string_view record);
