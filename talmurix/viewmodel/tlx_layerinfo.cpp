// Layer information from QZLB, the object-information choice and the viewer mode word.
#include "talmurix/viewmodel/tlx_layerinfo.h"

#include <algorithm>
#include <cstdio>

#include "olitext.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/viewmodel/tlx_tablesheet.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/core.h"
#include "vemowin/input.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace {
int32_t viewer_mode = 0;
RepeatValues repeat = {};
RepeatClock repeat_clock = nullptr;
RepeatPause repeat_pause = nullptr;

constexpr int64_t Repeat_Interval = 70;  // milliseconds between steps

int64_t Now() {
    return repeat_clock ? repeat_clock() : QRNMilliseconds();
}

// Steps the angle every 70 ms of the monotonic clock while the left button is down, pausing
// between the polls of the mouse instead of spinning.
void Repeat_Angle(double* angle, const double* step, double sign) {
    int64_t t = Now() - Repeat_Interval;
    for (;;) {
        const int64_t now = Now();
        if (now - t >= Repeat_Interval) {
            if (angle && step) *angle += sign * *step;
            if (repeat.redraw) repeat.redraw(repeat.data);
            t = now;
        }
        Get_Mouse_Event();
        if (!M_LEFT) return;
        const int wait = int(std::min<int64_t>(10, std::max<int64_t>(1, t + Repeat_Interval - Now())));
        if (repeat_pause) repeat_pause(wait);
        else QRNSleep(wait);
    }
}
}

int32_t Layer_Information_Type(int32_t typeNumber) {
    return typeNumber + 100;
}

void Layer_Information_Key(int32_t layerNumber, char key[11]) {
    std::snprintf(key, 11, "%10d", int(layerNumber));
}

void Show_Layer_Information(FEViewLayer* layer) {
    if (!layer) return;
    Geometric* owner = layer->owner();
    if (!owner) return;
    // A layer outside a layer type raises the class error and shows nothing.
    auto* type = static_cast<FEViewLayerType*>(owner->checkedCast(&FEViewLayerType::descriptor));
    if (!type) return;
    char title[101], typeName[51], caption[51], name[101];
    if (!type->nameInto(typeName, sizeof typeName)) return;
    if (layer->getNumber() > 0) {
        std::snprintf(caption, sizeof caption, "%s", Layer_Caption(layer));
        Format_Caption_Colon(title, typeName, caption);
    } else {
        std::snprintf(title, sizeof title, "%s", typeName);
    }
    if (!layer->nameInto(name, sizeof name)) return;
    const int handle = QRNKeyFileOpen(Work_Path("QZLB"));
    if (handle >= 0) {
        char temp[QRN_PATH_MAX + 1];
        Make_Work_Path(temp, "QZLB.TMP", sizeof temp);
        char key[11];
        Layer_Information_Key(layer->getNumber(), key);
        const int r = QRNKeyFileExtract(handle, Layer_Information_Type(type->getNumber()), key, temp);
        QRNKeyFileClose(handle);
        if (r == 0) {
            Show_Oli_File(temp, name);
            std::remove(temp);
            return;
        }
    }
    PrintMessage("Fehler beim Lesen der Informationen:\n%s\n%s", title, name);
}

void Show_Current_Layer_Information() {
    const Viewer_Frame_Record& f = Viewer_Frame;
    FEViewLayer* layer = f.layerList && f.layerList->currentLayer ? f.layerList->currentLayer
                                                                  : f.currentLayer;
    Show_Layer_Information(layer);
}

void Show_System_Info() {
    if (Viewer_Frame.systemWorld) Show_Object_Info(Viewer_Frame.systemWorld);
}

int Choose_Object_Info() {
    ViewSelectionList** holder = static_cast<ViewSelectionList**>(MENUE_EXEC_DATA);
    if (!holder || !*holder) return 0;
    ViewSelectionList* list = *holder;
    if (!Menu_List_Sheet(list, 0x3001)) return 0;
    if (list->current < 0 || list->current >= list->count) return 0;
    ViewSelectionListRow* row = list->rows.block[list->current];
    if (row && row->data) Show_Object_Info(static_cast<Geometric*>(row->data));
    return 0;
}

void Set_Viewer_Mode(int32_t word) {
    viewer_mode = word;
}

int32_t Get_Viewer_Mode() {
    return viewer_mode;
}

void Set_Repeat_Values(const RepeatValues* values) {
    repeat = values ? *values : RepeatValues{};
}

void Set_Repeat_Clock(RepeatClock clock, RepeatPause pause) {
    repeat_clock = clock;
    repeat_pause = pause;
}

void Repeat_First_Angle_Down() {
    Repeat_Angle(repeat.firstAngle, repeat.firstStep, -1);
}

void Repeat_First_Angle_Up() {
    Repeat_Angle(repeat.firstAngle, repeat.firstStep, 1);
}

void Repeat_Second_Angle_Down() {
    Repeat_Angle(repeat.secondAngle, repeat.secondStep, -1);
}

void Repeat_Second_Angle_Up() {
    Repeat_Angle(repeat.secondAngle, repeat.secondStep, 1);
}
