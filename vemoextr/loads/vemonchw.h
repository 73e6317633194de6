// The "EINWIRK-2003" and "NACHWEISE-2003" sections of the design side: the current load model
// and verification set travel to and from the actions and verification editors in them,
// merged by key; the output list of the actions and the value block of imperfections.
// State: the current load model and verification set, the actions' design-code family and the
// verification option word (process-wide, single-threaded).
// Called by the editor launchers, the model file and the result engine.
#pragma once

#include <cstdio>

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

// ---- process-wide records ----
Lastmodell* Lastmodell_Get_Current(void);
// Installs a model as the current one (none allowed); answers the previous one, which the
// caller then owns.
Lastmodell* Lastmodell_Set_Current(Lastmodell* model);
Nachweisset* Nachweisset_Get_Current(void);
Nachweisset* Nachweisset_Set_Current(Nachweisset* set);

int Einwirkung_Code_Family(void);
void Set_Einwirkung_Code_Family(int family);

// The verification option word; bit value 4 is the global snow switch.
constexpr int NCHW_OPTION_SNOW = 4;
int Nchw_Option_Word(void);
void Nchw_Set_Option_Word(int word);

// ---- EINWIRK-2003 ----
constexpr int EINWIRK_2003_VERSION = 7;
// Merges the block into the current load model (made when there is none). The whole block is
// read before anything changes: a block that breaks off leaves the model as it was and is
// reported on standard output. 1 on success.
int Read_Einwirk_2003(FILE* stream);
// Writes the current load model; keys and defaults that it assigns are stored in the records.
int Write_Einwirk_2003(FILE* stream);
// The actions editor's output list of the current load model, through "KWNT.TMP".
int Einwirkungen_Output_List(FILE* list);

int Imperfection_Values_Init(QRNValueBlock* block);
int Imperfection_Values_Resize(QRNValueBlock* block, int points);
int Imperfection_Values_Free(QRNValueBlock* block);
int Lastfall_Set_Imperfection_Values(Lastfall* load_case, const QRNValueBlock* block);

// ---- NACHWEISE-2003 ----
constexpr int NACHWEISE_2003_VERSION = 5;
int Write_Nachweise_2003(FILE* stream);
// Reads the section into a new set that replaces the current one (resolved against the current
// load model); on any failure the previous set stays current and the reason is reported on
// standard output.
int Read_Nachweise_2003(FILE* stream);

// The two colour sets of the editor sheets: computed when not done yet (their result), else
// their non-zero done flag.
int Ensure_Engine_Colours(void);
int Ensure_Engine_Colours_Alt(void);
