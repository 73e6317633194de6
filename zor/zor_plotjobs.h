// The plot jobs for the plot program KELDOPAR: one text record per graphic in "KELDOPAR.JOB"
// in TEMP, naming a spool file "%c%3.3d.SPF" of the component into which KELDOPAR draws, with
// the drawing as numeric records: the outline, and the values as contour triangles, vectors or
// numbers at the nodes.
// State: the plot-job stream (zor_jobfile's Plot_Job_File), the spool counters, the node
// tables of the vector and number jobs (kept for the run). Called by the plot printers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zor/zor_print.h"

class ContourProps;
class Geometric;
struct Plot_Frame;
struct ViewSelectionListRow;
struct QuantityList;

// The plot-job stream, opened at the first call of a run; none without TEMP (a warning in the
// log, once) or when the file cannot be opened.
std::FILE* OpenPlotJobFile();
// The next spool file of the result set in hand: prefix + letter + number + ".SPF". The number
// starts at 000 with every new set; the sets that share the letter "_" run on in one numbering.
const char* NextSpoolFileName();
// Back to the start of a run (tests): counters, warning mark, node tables.
void Reset_Plot_Jobs();

// Each answers 1 when the stream has no write error after the job, 0 when the job was not
// written. Without a frame the default one (no title, identity, no rectangle).
int WriteContourPlotJob(ContourProps* contour, std::FILE* stream, const char* spool,
                        const Plot_Frame* frame);
int WriteVectorPlotJob(std::FILE* stream, Geometric* object, const char* spool,
                       const ViewSelectionListRow* quantity, int32_t nodeCount, int32_t kind,
                       const Plot_Frame* frame);
// Mode word: low 16 bits the mode; 65536 numbers per element; 131072 the last value is a text
// angle; 1048576 coincident nodes merged.
enum { Number_Per_Element = 65536, Number_Text_Angle = 131072, Number_Merge_Nodes = 1048576 };
int WriteNumberPlotJob(std::FILE* stream, Geometric* object, const char* spool,
                       const ViewSelectionListRow* quantity, int32_t nodeCount, int32_t mode,
                       Node_Function nodeFunction, const Plot_Frame* frame);

// The two names of value k of a number job's list: for a node-value row of the registry the
// name and unit of its component k, else the label and unit of the contour row of the list's
// quantity k (the minimum's row for a minimum); both empty when the registry names none.
struct Value_Name_Pair {
    const char* name = "";
    const char* unit = "";
};
Value_Name_Pair Number_Value_Names(const ViewSelectionListRow* entry, const QuantityList* list,
                                   int32_t k);

// The caption of the current layer for the job title: its own title when its number is above
// 0, else the title of its layer type; empty without a layer.
const char* CurrentLayerCaption();

// The default node functions: an area vertex is its own node, with its value index.
Geometric* NodeOfVectorObject(Geometric* object, int32_t* nodeIndex);
Geometric* NodeOfNumberObject(Geometric* object, int32_t* nodeIndex);

// The scale number of the head for a drawing extent.
int Contour_Scale_Number(float extent);
int Vector_Scale_Number(float extent);
