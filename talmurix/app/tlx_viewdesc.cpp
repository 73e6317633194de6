// View descriptions, the settings file and binary object paths.
#include "talmurix/app/tlx_viewdesc.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "qrnstream.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/gfx.h"
#include "workfile.h"

// Turns what the viewer shows into lines of text that each start with a code, and turns them back;
// layer and group paths also travel as binary integers through a callback. Writing climbs the
// owners from a layer or group and reverses the steps, while reading starts at the layer list or
// the system world and looks up one member per step. The text reader goes by the code alone and
// passes over what it does not know. Blocks run from a start code to an end code, with the window
// settings left to replaceable functions. Results land in the frame record, the layer list and the
// current view.
Window_Settings_Fct Table_Window_Settings_Writer = nullptr;
Window_Settings_Fct Table_Window_Settings_Reader = nullptr;
Window_Settings_Fct Line_Window_Settings_Writer = nullptr;
Window_Settings_Fct Line_Window_Settings_Reader = nullptr;

namespace {

constexpr const char* Settings_Name = "TLXS.INI";
constexpr const char* Settings_Temp_Name = "TLXS.TMP";
// The writer and both readers of class names must use this same pair, or a name's end is not
// found.
constexpr unsigned char Name_Open = 0xAE, Name_Close = 0xAF;

bool Is_Part(const Geometric* g) { return g && g->isKindOf(&FEViewPart::descriptor); }

GeoGroup* System_World() { return Viewer_Frame.systemWorld; }

// The layer as the frame may make it current: a file, a data position and a number >= 0.
FEViewLayer* Usable_Layer(Geometric* g) {
    // Null and objects of another class give null, so a path walk that failed can be passed in
    // without a test of its own.
    if (!g || !g->isKindOf(&FEViewLayer::descriptor)) return nullptr;
    auto* layer = static_cast<FEViewLayer*>(g);
    return layer->loadable() && layer->getNumber() >= 0 ? layer : nullptr;
}

void Skip_Rest(std::FILE* f) { Skip_Line(f); }

// Skips lines up to and including the one whose code is the end code (or the end of file).
void Skip_To(std::FILE* f, int32_t end) {
    for (;;) {
        // %i takes hexadecimal with its 0x prefix, the form in which the codes are written, as
        // well as decimal.
        int code = 0;
        const int n = std::fscanf(f, " %i", &code);
        if (n == EOF) return;
        // A line that starts with no number gives n == 0 and is passed over like any other line;
        // only the end of the file stops the search early.
        if (n == 1 && code == end) {
            Skip_Rest(f);
            return;
        }
        if (Skip_Line(f) == EOF) return;
    }
}

// One line of a block with a leading 0: true when the format takes all its numbers. A line
// that does not is left unread (it may be the block's end record).
template <typename... T>
bool Block_Line(std::FILE* f, const char* format, int want, T*... values) {
    // Remembered so that a rejected line can be read again, by Skip_To when it is the block's end
    // record.
    const long at = std::ftell(f);
    char line[256];
    if (!std::fgets(line, sizeof line, f)) return false;
    int lead = -1;
    // The end record 0x100007 fills only the first of the four values of " %i%f%f%f", so it fails
    // here and is put back. The lead of 0 also keeps data lines apart from codes.
    if (std::sscanf(line, format, &lead, values...) == want && lead == 0) return true;
    if (at >= 0) std::fseek(f, at, SEEK_SET);
    return false;
}

bool Put(std::FILE* f, const char* format, int32_t code) {
    return std::fprintf(f, format, unsigned(code)) >= 0;
}

// The steps of the layer path from the top down: each object whose owner is a part, at most
// Layer_Path_Max; empty when the walk does not end at a layer list.
std::vector<Geometric*> Layer_Path(FEViewLayer* layer) {
    // For a layer L in a part P in the layer list, the walk collects L, then P, and answers P, L.
    // The list itself is no step, because reading starts from it.
    std::vector<Geometric*> steps;
    if (!layer) return steps;
    Geometric* g = layer;
    for (;;) {
        Geometric* owner = g->owner();
        if (!owner) break;
        if (!Is_Part(owner)) return {};
        // Ten steps with a further owner above them give an empty path, never a shortened one that
        // would lead to another object.
        if (steps.size() == Layer_Path_Max) return {};
        steps.push_back(g);
        g = owner;
    }
    // A layer without an owner, or one in a tree that is not rooted in a layer list, ends here and
    // has no path.
    if (!g->isKindOf(&FEViewLayerList::descriptor)) return {};
    return {steps.rbegin(), steps.rend()};
}

// The steps of the group path from the top down, each (number, class number); false when the
// group lies deeper than Group_Path_Max below the system world.
bool Group_Path(Geometric* group, std::vector<std::pair<int32_t, int32_t>>& steps) {
    // A hook here replaces how number, class number and parent are found; the hook in Resolver is
    // its counterpart and must understand the same pairs.
    PathStep step = Object_Path_Step_Hook ? Object_Path_Step_Hook : Object_Path_Of;
    steps.clear();
    for (Geometric* g = group; g;) {
        // Tested before the step is added, so 50 steps pass and a 51st fails. The steps gathered
        // so far stay in the vector, and callers must not use them after false.
        if (steps.size() == Group_Path_Max) return false;
        int32_t classNumber = 0, number = 0;
        Geometric* parent = step(g, &classNumber, &number);
        steps.push_back({number, classNumber});
        // The system world is left out of the path, since readers start there. An object without a
        // parent also ends the walk as its top step.
        if (!parent || parent == System_World()) break;
        g = parent;
    }
    std::reverse(steps.begin(), steps.end());
    return true;
}

ResolveStep Resolver() {
    return Object_Path_Resolve_Hook ? Object_Path_Resolve_Hook : Resolve_Path_Step;
}

GeoGroup* Sub_Group(Geometric* g) { return g ? g->asGroup() : nullptr; }

// A block after its start record: its reader (none: nothing read), then the lines up to its
// end record, so that a block may hold lines its reader does not take.
void Read_Block(std::FILE* f, Window_Settings_Fct reader, int32_t end) {
    // The reader has to begin on the first line inside the block, so the rest of the start record
    // goes first. It must leave the end record unread: otherwise Skip_To runs on to the end of the
    // file and the records after the block are lost.
    Skip_Rest(f);
    if (reader) reader(f);
    Skip_To(f, end);
}

// A writer answers 0 for failure, which stops the block before its end record. Without a writer
// the two records stand with nothing between them.
int Block(std::FILE* f, int32_t begin, int32_t end, Window_Settings_Fct writer) {
    if (!Put(f, "0x%x\n", begin)) return 0;
    if (writer && !writer(f)) return 0;
    return Put(f, "0x%x\n", end) ? 1 : 0;
}

bool Put_Int(Path_Io io, void* handle, int32_t v) {
    // The lowest byte goes first whatever the machine's own order, so 0x01020304 is stored as 04
    // 03 02 01.
    unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return io(b, 4, 1, handle) == 1;
}

// The target keeps its old value when the callback fails.
bool Get_Int(Path_Io io, void* handle, int32_t* v) {
    unsigned char b[4];
    if (io(b, 4, 1, handle) != 1) return false;
    *v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                 uint32_t(b[3]) << 24);
    return true;
}

} // namespace

bool Class_Number_Is(Geometric* m, void* n) {
    return m && m->classDesc()->number == *static_cast<int32_t*>(n);
}
bool Class_Name_Is(Geometric* m, void* name) {
    return m && std::strcmp(m->classDesc()->name, static_cast<const char*>(name)) == 0;
}
bool Number_And_Class_Match(Geometric* m, void* key) {
    auto* k = static_cast<Path_Step_Key*>(key);
    return m && m->getNumber() == k->number && m->classDesc()->number == k->classNumber;
}
// The key's class number is not looked at, so callers set it to 0. A key without a class name
// matches nothing.
bool Number_And_Class_Name_Match(Geometric* m, void* key) {
    auto* k = static_cast<Path_Step_Key*>(key);
    return m && m->getNumber() == k->number && k->className &&
           std::strcmp(m->classDesc()->name, k->className) == 0;
}

bool Write_View_Geometry(std::FILE* f) {
    ViewProps* view = Current_Graphic_View;
    // Without a view the block stays empty, and that counts as success.
    if (!view || !view->systemProps) return true;
    const SystemProps& s = *view->systemProps;
    return std::fprintf(f, "0 %f %f %f\n", s.azimuth, s.inclination, s.viewerDistance) >= 0 &&
           std::fprintf(f, "0 %f %f %f\n", s.pivot.x, s.pivot.y, s.pivot.z) >= 0 &&
           std::fprintf(f, "0 %d %d\n", int(view->gridMode), int(view->spare)) >= 0;
}

int Read_View_Geometry(std::FILE* f) {
    ViewProps* view = Current_Graphic_View;
    if (!view || !view->systemProps) return 1;
    SystemProps& s = *view->systemProps;
    // Becomes 1 only when all three lines were read; the lines before a bad one have taken effect
    // by then.
    int result = 0;
    float a[3], b[3];
    int m[2];
    // Skip the line end of the block's start record.
    for (int c; (c = std::fgetc(f)) != EOF;)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            // The first character that is not blank belongs to the first data line and goes back.
            // After Read_Block the start record is already gone, and this loop meets at most
            // leading blanks.
            std::ungetc(c, f);
            break;
        }
    // The numbers go into temporaries first, so a line that can only be read in part changes
    // nothing in the view.
    if (Block_Line(f, " %i%f%f%f", 4, &a[0], &a[1], &a[2])) {
        s.azimuth = a[0], s.inclination = a[1], s.viewerDistance = a[2];
        if (Block_Line(f, " %i%f%f%f", 4, &b[0], &b[1], &b[2])) {
            s.pivot = {b[0], b[1], b[2]};
            if (Block_Line(f, " %i%d%d", 3, &m[0], &m[1])) {
                view->gridMode = m[0];
                view->spare = m[1];
                result = 1;
            }
        }
    }
    // From here on everything runs after a partial read too, because some of the view's values may
    // have changed.
    s.newStamp();
    // The pick flag follows the grid mode the view now has, whether or not it came from the file.
    Set_Pick_Flag(view->gridMode == 1 ? 1 : 0);
    view->dirty = 1;
    view->ensureScene();
    return result;
}

bool Write_View_Description(std::FILE* f, FEViewLayer* layer) {
    if (!f) return false;
    int pos[5];
    // When no position is to be had the record is left out and writing goes on; only a failed
    // fprintf ends it.
    if (QRNGetCreateWindowPos(&pos[0], &pos[1], &pos[2], &pos[3], &pos[4]) == 0 &&
        std::fprintf(f, "0x%x %d %d %d %d %d\n", unsigned(Desc_Frame_Position), pos[0], pos[1],
                     pos[2], pos[3], pos[4]) < 0)
        return false;
    // An empty path drops both the layer steps and the slots, since the reader takes slots only
    // for a layer that the steps have named.
    const std::vector<Geometric*> steps = Layer_Path(layer);
    if (!steps.empty()) {
        for (Geometric* g : steps) {
            if (std::fprintf(f, "0x%x %d ", unsigned(Desc_Layer_Step), int(g->getNumber())) < 0 ||
                Write_Quoted_String(f, g->classDesc()->name, Name_Open, Name_Close) != 0 ||
                std::fputc('\n', f) == EOF)
                return false;
        }
        // The slots must follow the steps: the reader decides at this record whether the layer
        // path has been found.
        if (!Put(f, "0x%x\n", Desc_Slots_Begin) || !Write_Window_Slots(f) ||
            !Put(f, "0x%x\n", Desc_Slots_End))
            return false;
    }
    if (std::fprintf(f, "0x%x %d\n", unsigned(Desc_Window_Kind), int(Viewer_Frame.windowKind)) < 0)
        return false;
    Geometric* group = Viewer_Frame.currentGroup;
    // The system world has a record of its own, because its path would have no steps and so leave
    // no trace in the text.
    if (group && group == System_World()) {
        if (!Put(f, "0x%x\n", Desc_System_World)) return false;
    } else if (group) {
        std::vector<std::pair<int32_t, int32_t>> path;
        // A group that lies too deep gets no record, and reading then leaves the frame's current
        // group as it is.
        if (Group_Path(group, path))
            for (auto& [number, classNumber] : path)
                if (std::fprintf(f, "0x%x %ld %ld\n", unsigned(Desc_Group_Step), long(number),
                                 long(classNumber)) < 0)
                    return false;
    }
    if (Menu_State_Write_Hook && !Block(f, Desc_Menu_Begin, Desc_Menu_End, Menu_State_Write_Hook))
        return false;
    // Written out by hand because Write_View_Geometry answers bool and does not fit the function
    // type that Block takes.
    if (!Put(f, "0x%x\n", Desc_Geometry_Begin) || !Write_View_Geometry(f) ||
        !Put(f, "0x%x\n", Desc_Geometry_End))
        return false;
    if (!Block(f, Desc_Line_Window_Begin, Desc_Line_Window_End, Line_Window_Settings_Writer) ||
        !Block(f, Desc_Table_Window_Begin, Desc_Table_Window_End, Table_Window_Settings_Writer) ||
        !Put(f, "0x%x\n", Desc_End))
        return false;
    // Catches errors the single calls did not report. Output still buffered can fail later, which
    // is why Write_Settings_File also tests fclose.
    return std::ferror(f) == 0;
}

bool Read_View_Description(std::FILE* f, FEViewLayerList* list) {
    if (!f) return false;
    // Each layer step replaces this with the member it names. Null means that a step failed, and
    // it stays null for the rest of the file.
    Geometric* layerPart = list;
    bool layerSteps = false;  // the slot block belongs to the layer its records named
    Geometric* pathGroup = System_World();
    const ResolveStep resolve = Resolver();
    for (;;) {
        int code = 0;
        // The end of the file or a line without a number ends reading just as the end record does;
        // what was read until then is still applied.
        if (std::fscanf(f, " %i", &code) != 1) break;
        if (code == Desc_End) break;
        switch (code) {
        case Desc_Layer_Step: {
            int number = 0;
            char name[101] = "";
            layerSteps = true;
            // Once a step has failed nothing more is taken from later ones, and the Skip_Rest
            // below the switch passes over their text.
            if (!layerPart || std::fscanf(f, " %d", &number) != 1 ||
                Read_Delimited_String(f, name, sizeof name, Name_Open, Name_Close) < 0) {
                layerPart = nullptr;
                break;
            }
            Path_Step_Key key{number, 0, name};
            GeoGroup* g = Sub_Group(layerPart);
            Geometric* m = g ? g->findMember(Number_And_Class_Name_Match, &key, false) : nullptr;
            // A member that is no part cannot lead on to a layer and ends the path.
            layerPart = Is_Part(m) ? m : nullptr;
            break;
        }
        case Desc_Slots_Begin:
            Skip_Rest(f);
            if (layerSteps && layerPart) Read_Window_Slots(f);
            Skip_To(f, Desc_Slots_End);
            // The end record's line is already consumed, so continue avoids the Skip_Rest below,
            // which would swallow the next record.
            continue;
        case Desc_Window_Kind: {
            int kind = 0;
            if (std::fscanf(f, " %d", &kind) == 1) Viewer_Frame.windowKind = kind;
            break;
        }
        case Desc_Group_Step: {
            long number = 0, classNumber = 0;
            GeoGroup* g = Sub_Group(pathGroup);
            if (!g || std::fscanf(f, " %ld %ld", &number, &classNumber) != 2) {
                pathGroup = nullptr;
                break;
            }
            // The file holds the number before the class number, while the resolver takes them the
            // other way round.
            pathGroup = resolve(g, int32_t(classNumber), int32_t(number));
            break;
        }
        // The same path by class name instead of class number. Write_View_Description writes the
        // numeric form, but both are read and may even follow one another in one path.
        case Desc_Group_Step_Named: {
            int number = 0;
            char name[101] = "";
            GeoGroup* g = Sub_Group(pathGroup);
            if (!g || std::fscanf(f, " %d", &number) != 1 ||
                Read_Delimited_String(f, name, sizeof name, Name_Open, Name_Close) < 0) {
                pathGroup = nullptr;
                break;
            }
            Path_Step_Key key{number, 0, name};
            pathGroup = g->findMember(Number_And_Class_Name_Match, &key, false);
            break;
        }
        case Desc_System_World:
            // Takes effect at once, unlike group steps, which are applied after the loop and would
            // replace it.
            Viewer_Frame.currentGroup = System_World();
            break;
        case Desc_Menu_Begin:
            Read_Block(f, Menu_State_Read_Hook, Desc_Menu_End);
            continue;
        case Desc_Geometry_Begin:
            Read_Block(f, Read_View_Geometry, Desc_Geometry_End);
            continue;
        case Desc_Line_Window_Begin:
            Read_Block(f, Line_Window_Settings_Reader, Desc_Line_Window_End);
            continue;
        case Desc_Table_Window_Begin:
            Read_Block(f, Table_Window_Settings_Reader, Desc_Table_Window_End);
            continue;
        // Unknown codes come here, and so does the frame position, which Read_Frame_Position picks
        // up by itself.
        default:
            break;
        }
        Skip_Rest(f);
    }
    // The layer changes only when the whole path was found and ends at a usable layer; with no
    // steps this is the list itself, which is no layer.
    if (FEViewLayer* layer = Usable_Layer(layerPart); layer && list) {
        list->setCurrentLayer(layer);
        // The frame takes what the list now holds rather than the layer that was asked for, so the
        // two agree.
        Viewer_Frame.currentLayer = list->currentLayer;
    }
    // Null after a failed step, or the untouched system world, keeps the current group.
    if (pathGroup && pathGroup->asGroup() && pathGroup != System_World())
        Viewer_Frame.currentGroup = pathGroup;
    Notify_Group_Changed(System_World());
    return std::ferror(f) == 0;
}

void Read_Frame_Position() {
    std::FILE* f = Fopen_Work(Settings_Name, "r");
    if (!f) return;
    int code = 0;
    while (std::fscanf(f, " %i", &code) == 1 && code != Desc_Frame_Position) Skip_Line(f);
    int v[5];
    // The loop also ends when no code can be read, so the code is tested again. All five numbers
    // are needed, or the position is not set.
    if (code == Desc_Frame_Position &&
        std::fscanf(f, " %d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5)
        QRNSetCreateWindowPos(v[0], v[1], v[2], v[3], v[4]);
    std::fclose(f);
}

void Read_Settings_File(FEViewLayerList* list) {
    std::FILE* f = Fopen_Work(Settings_Name, "r");
    if (!f) return;
    Read_View_Description(f, list);
    std::fclose(f);
}

bool Write_Settings_File(FEViewLayer* layer) {
    // The description goes into a file of its own first: a write that fails half-way must not
    // cost the user the settings of the last run.
    std::FILE* f = Fopen_Work(Settings_Temp_Name, "w");
    if (!f) return false;
    bool good = Write_View_Description(f, layer);
    // fclose stands first so that the file is closed even after a failed write, and its result
    // counts because it flushes what is still buffered. The rename needs the closed file.
    good = std::fclose(f) == 0 && good;
    if (good && Rename_Work_File(Settings_Temp_Name, Settings_Name)) return true;
    Remove_Work(Settings_Temp_Name);
    return false;
}

int Write_Layer_Path(Path_Io write, void* handle, FEViewLayer* layer) {
    const std::vector<Geometric*> steps = Layer_Path(layer);
    // A layer without a path writes nothing at all, not even a count of 0. A path of two steps
    // takes 4 + 2 * 8 = 20 bytes.
    if (!write || steps.empty()) return 0;
    if (!Put_Int(write, handle, int32_t(steps.size()))) return 0;
    for (Geometric* g : steps)
        if (!Put_Int(write, handle, g->getNumber()) ||
            !Put_Int(write, handle, g->classDesc()->number))
            return 0;
    return 1;
}

int Write_Object_Path(Path_Io write, void* handle, Geometric* group) {
    if (!write) return 0;
    std::vector<std::pair<int32_t, int32_t>> path;
    // A group deeper than the limit is written as the system world.
    if (group && group != System_World() && !Group_Path(group, path)) path.clear();
    // A null group, the system world and a group too deep are all stored as the count 0, which
    // Read_Object_Path turns into the system world.
    if (!Put_Int(write, handle, int32_t(path.size()))) return 0;
    for (auto& [number, classNumber] : path)
        if (!Put_Int(write, handle, number) || !Put_Int(write, handle, classNumber)) return 0;
    return 1;
}

int Read_Object_Path(Path_Io read, void* handle, Object_Path_Result* r) {
    Object_Path_Result local;
    if (!r) r = &local;
    *r = Object_Path_Result{};
    int32_t count = 0;
    if (!read || !Get_Int(read, handle, &count)) {
        r->status = 2;
        return 0;
    }
    Geometric* object = System_World();
    const ResolveStep resolve = Resolver();
    // A count of 0 or less skips the loop and finds the system world.
    for (int32_t i = 0; i < count; ++i) {
        if (!Get_Int(read, handle, &r->number) || !Get_Int(read, handle, &r->classNumber)) {
            r->status = 2;
            r->object = nullptr;
            return 0;
        }
        GeoGroup* g = Sub_Group(object);
        // Set before the lookup, so that after a failure the result tells which group was searched
        // and, with number and class number, for what.
        r->group = g;
        object = g ? resolve(g, r->classNumber, r->number) : nullptr;
        // The steps after a missing one stay unread here, so the handle stands just behind the
        // failed step.
        if (!object) {
            r->status = 0;
            return 0;
        }
    }
    r->status = 1;
    r->object = object;
    return 1;
}

int Read_Object_Path_In_Group(Path_Io read, void* handle, GeoGroup* list,
                              Object_Path_Result* r) {
    Object_Path_Result local;
    if (!r) r = &local;
    *r = Object_Path_Result{};
    int32_t count = 0;
    if (!read || !Get_Int(read, handle, &count)) {
        r->status = 2;
        return 0;
    }
    // No steps means success without an object: callers must look at the object and not just at
    // status 1.
    if (count <= 0) {
        r->status = 1;
        return 1;
    }
    Geometric* part = list;
    for (int32_t i = 0; i < count; ++i) {
        if (!Get_Int(read, handle, &r->number) || !Get_Int(read, handle, &r->classNumber)) {
            r->status = 2;
            return 0;
        }
        GeoGroup* g = Sub_Group(part);
        r->group = g;
        Path_Step_Key key{r->number, r->classNumber, nullptr};
        Geometric* m = g ? g->findMember(Number_And_Class_Match, &key, false) : nullptr;
        // The remaining steps are read all the same, so that the record after the path is
        // where the caller expects it.
        part = Is_Part(m) ? m : nullptr;
        if (!part) {
            // The failed step is already read, so skipping starts with the next one: with a count
            // of 4 and a failure at i = 1, the steps 2 and 3 are consumed.
            for (++i; i < count; ++i) {
                int32_t skip;
                if (!Get_Int(read, handle, &skip) || !Get_Int(read, handle, &skip)) {
                    r->status = 2;
                    return 0;
                }
            }
            // The status is still the 0 set at the start, which means not found.
            return 0;
        }
    }
    // A path that ends at a part which is no usable layer counts as not found.
    r->object = Usable_Layer(part);
    r->status = r->object ? 1 : 0;
    return r->status;
}
