// The selected element's description in the manager's right view area.
#include "talmurix/app/tlx_prltdesc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "vemoextr/dialog/textinput.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_prltman.h"
#include "vemowin/gfx.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

int background = -1, title_bar, section_bar, title_text, warning, black;
std::string case_text, object_text;
int case_colour = 0, object_colour = 0;
const PrintListNode* described = nullptr;
bool described_any = false;

void Colours() {
    if (background != -1) return;
    background = Nearest_RGB_Color(240, 250, 255);
    title_bar = Nearest_RGB_Color(55, 132, 168);
    section_bar = Nearest_RGB_Color(196, 223, 236);
    title_text = Nearest_RGB_Color(255, 255, 255);
    warning = Nearest_RGB_Color(200, 0, 0);
    black = Nearest_RGB_Color(0, 0, 0);
}

int Char_Width() {
    const int w = pxQTxX("M", 1);
    return w > 0 ? w : 8;
}

// An edit field's visible length: (room / character width) when it lies within 1..limit.
void Limit_Edit(int area, int room, int limit) {
    const int n = room / Char_Width();
    if (n >= 1 && n <= limit) Set_Last_Edit_Text_Width(area, n);
}

// Caption, name or type name of an object: "caption: name" when it has both.
std::string Object_Caption(const Geometric* object, bool layerCaption) {
    if (!object) return "";
    char caption[101] = "";
    const FEViewLayer* layer = layerCaption ? dynamic_cast<const FEViewLayer*>(object) : nullptr;
    if (layer)
        Format_Layer_Name(layer, caption, sizeof caption, 0);
    else if (object->getNumber() > 0 && object->typeName())
        std::snprintf(caption, sizeof caption, "%s %d", object->typeName(), object->getNumber());
    const char* name = object->name();
    if (*caption) return name && *name ? std::string(caption) + ": " + name : caption;
    if (name && *name) return name;
    return object->typeName() ? object->typeName() : "";
}

// An unresolved reference: the class name of the stored class number, its number, and the
// group in which it was looked for.
std::string Missing_Reference(const Print_Path_Result& r, bool toLayerList) {
    const ClassDesc* d = Find_Class_By_Number(r.classNumber);
    std::string text = d && d->name ? d->name : "";
    if (r.number > 0) text += " " + std::to_string(r.number);
    const Geometric* group = r.group;
    if (group && toLayerList)
        while (group->ownerConst() && !dynamic_cast<const FEViewLayerList*>(group))
            group = group->ownerConst();
    if (group) text += " in \"" + Object_Caption(group, true) + "\"";
    return text;
}

int Section_Bar(int area, int y, int w, const char* title, int32_t* open, const char* state,
                int stateColour) {
    Add_Rectangle_to_View_Area(area, 5, y, w - 5, y + 17, section_bar);
    Add_Logical_Text_to_View_Area(area, 25, y + 12, title, 0, black, open, nullptr);
    Add_Text_to_View_Area(area, w - 5, y + 12, state, 0, stateColour, 1);
    return y + 21;
}

void Float_Row(int area, int y, const char* label, double* value, const char* unit, int column) {
    const int x = column ? 185 : 25;
    Add_Text_to_View_Area(area, x, y, label, 0, black, 0);
    Add_Float_to_View_Area(area, x + 50, y, value, "%6.2f", 0, black, nullptr);
    Add_Text_to_View_Area(area, x + 115, y, unit, 0, black, 0);
}

const char* Auto_Text(int automatic) {
    return automatic ? "automatisch" : "benutzerdefiniert";
}

} // namespace

const char* Element_Case_Text(int* colour) {
    if (colour) *colour = case_colour;
    return case_text.c_str();
}
const char* Element_Object_Text(int* colour) {
    if (colour) *colour = object_colour;
    return object_text.c_str();
}

void Forget_Element_Description() {
    described = nullptr;
    described_any = false;
}

void Describe_Print_List_Element(PrintListNode* node) {
    Colours();
    if (!node || node->element.kind == Print_Kind_Heading) {
        case_text.clear();
        object_text.clear();
        described = node;
        described_any = true;
        return;
    }
    if (described_any && node == described) return;
    const Print_Path_Result& c = node->element.resultCase;
    if (c.status == Print_Path_Resolved) {
        case_text = c.object ? Object_Caption(c.object, true) : "unbekannter Ergebnisfall";
        case_colour = black;
    } else {
        case_text = Missing_Reference(c, true);
        case_colour = warning;
    }
    if (case_text.empty()) case_text = "unbekannter Ergebnisfall";
    if (case_text.size() > 500) case_text.resize(500);
    const Print_Path_Result& o = node->element.object;
    if (o.status == Print_Path_Resolved) {
        object_text = o.object ? Object_Caption(o.object, false) : "unbekanntes Ergebnisobjekt";
        object_colour = black;
    } else {
        object_text = Missing_Reference(o, false);
        object_colour = warning;
    }
    if (object_text.empty()) object_text = "unbekanntes Ergebnisobjekt";
    if (object_text.size() > 512) object_text.resize(512);
    described = node;
    described_any = true;
}

void Draw_Text_Line_Editor(int area, int* y, int which, int w, int* automatic, double* counts,
                           char** large, char** medium, char** small) {
    Add_Logical_Text_to_View_Area(area, 45, *y, "automatisch", 0, black, automatic, nullptr);
    *y += 20;
    if (*automatic) return;
    for (int i = 0; i < 3; ++i) counts[i] = std::min(counts[i], 3.0);
    Add_Text_to_View_Area(area, 25, *y, "Anzahl:        gro\xe1", 0, black, 0);  // groß
    Add_Float_to_View_Area(area, 185, *y, &counts[0], "%1.0f", 0, black, nullptr);
    Add_Text_to_View_Area(area, 205, *y, "mittel", 0, black, 0);
    Add_Float_to_View_Area(area, 260, *y, &counts[1], "%1.0f", 0, black, nullptr);
    Add_Text_to_View_Area(area, 280, *y, "klein", 0, black, 0);
    Add_Float_to_View_Area(area, 330, *y, &counts[2], "%1.0f", 0, black, nullptr);
    *y += 24;
    static const char* const Sizes[3] = {"gro\xe1", "mittel", "klein"};  // groß
    static const int Widths[3] = {50, 110, 180};
    char** lines[3] = {large, medium, small};
    int number = 1;
    for (int i = 0; i < 3; ++i) {
        const int n = std::clamp(int(counts[i] + 0.1), 0, 3);
        for (int j = 0; j < n; ++j, ++number) {
            char label[80], limit[40];
            std::snprintf(label, sizeof label, "%sschriftenzeile %d (%s)",
                          which ? "Unter" : "\x9a" "ber", number, Sizes[i]);  // Über
            std::snprintf(limit, sizeof limit, "max %d Zeichen", Widths[i]);
            Add_Text_to_View_Area(area, 10, *y, label, 0, black, 0);
            Add_Text_to_View_Area(area, w - 10, *y, limit, 0, black, 1);
            Add_Edit_Text_to_View_Area(area, 15, *y + 19, lines[i][j], 0, black, nullptr);
            Limit_Edit(area, w - 32, Widths[i] - 1);
            *y += 21 + 19;
        }
    }
    *y += 5;
}

void Draw_Element_Description(int area) {
    Colours();
    Clear_View_Area(area);
    Set_View_Area_Colour(area, background);
    PrintListNode* node = Manager_Selected();
    int w = 0, h = 0;
    Get_View_Area_Size(area, &w, &h);
    if (!node || node->displayKind < 1 || node->displayKind > 4) {
        Activate_View_Area(area);
        return;
    }
    Describe_Print_List_Element(node);
    static const char* const Titles[5] = {
        "", "Drucklistenelement: Fl\x84" "chendarstellung",  // Flächendarstellung
        "Drucklistenelement: Liniengrafik", "Drucklistenelement: Tabelle",
        "Drucklistenelement: \x9a" "berschrift"};            // Überschrift
    Add_Rectangle_to_View_Area(area, 5, 5, w - 5, 22, title_bar);
    Add_Text_to_View_Area(area, 10, 18, Titles[node->displayKind], 0, title_text, 0);
    Add_Text_to_View_Area(area, w - 5, 36,
                          node->printed ? "Status: wird gedruckt" : "Status: wird nicht gedruckt",
                          0, node->printed ? black : warning, 1);
    Add_Text_to_View_Area(area, 10, 59, "Name:", 0, black, 0);
    if (node->displayKind == Display_Heading && node->nameFollowsText) {
        std::memcpy(node->name, Pad_String(node->headingText, Print_Name_Length),
                    Print_Name_Length + 1);
    }
    Add_Edit_Text_to_View_Area(area, 60, 59, node->name, 0, black, nullptr);
    Limit_Edit(area, w - 80, 30);

    if (node->displayKind == Display_Heading) {
        int y = 77;
        Add_Rectangle_to_View_Area(area, 5, y, w - 5, y + 17, section_bar);
        Add_Text_to_View_Area(area, 25, y + 12, "Inhalt", 0, black, 0);
        y += 37;
        Add_Text_to_View_Area(area, 10, y, "\x9a" "berschriftentext:", 0, black, 0);  // Über
        Add_Edit_Text_to_View_Area(area, 15, y + 19, node->headingText, 0, black, nullptr);
        Limit_Edit(area, w - 32, 59);
        y += 45;
        Add_Logical_Text_to_View_Area(area, 45, y, "Name wie \x9a" "berschriftentext", 0, black,
                                      &node->nameFollowsText, nullptr);
        Activate_View_Area(area);
        return;
    }
    int32_t* open = Manager_Section_Flags(node->displayKind);
    int y = 77;
    const bool caseMissing = node->notFound & Not_Found_Case;
    y = Section_Bar(area, y, w, "Ergebnisfall", &open[5], caseMissing ? "nicht gefunden" : "ok",
                    caseMissing ? warning : black);
    if (open[5]) {
        Add_Text_to_View_Area(area, 25, y + 4, case_text.c_str(), 0, case_colour, 0);
        y += 24;
    }
    const bool objectMissing = node->notFound & Not_Found_Object;
    y = Section_Bar(area, y, w, "Ergebnisobjekt", &open[6],
                    objectMissing ? "nicht gefunden" : "ok", objectMissing ? warning : black);
    if (open[6]) {
        Add_Text_to_View_Area(area, 25, y + 4, object_text.c_str(), 0, object_colour, 0);
        y += 24;
    }
    if (node->displayKind != Display_Area) {
        Activate_View_Area(area);
        return;
    }
    // Picture size.
    y = Section_Bar(area, y, w, "Bildgr\x94\xe1" "e", &open[0],  // Bildgröße
                    node->toScale || !node->sizeAuto ? "benutzerdefiniert" : "automatisch", black);
    if (open[0]) {
        y += 4;
        if (node->toScale) {
            Add_Logical_Text_to_View_Area(area, 45, y, "ma\xe1st\x84" "blich im Ma\xe1stab  1 /", 0,
                                          black, &node->toScale, nullptr);  // maßstäblich, Maßstab
            Add_Float_to_View_Area(area, 255, y, &node->scale, "%4.0f", 0, black, nullptr);
            y += 20;
        } else {
            Add_Logical_Text_to_View_Area(area, 45, y, "ma\xe1st\x84" "blich", 0, black,
                                          &node->toScale, nullptr);
            y += 20;
            Add_Logical_Text_to_View_Area(area, 45, y, "automatisch", 0, black, &node->sizeAuto,
                                          nullptr);
            y += 20;
            if (!node->sizeAuto) {
                Float_Row(area, y, "H\x94he", &node->height, "cm", 0);  // Höhe
                Float_Row(area, y, "Breite", &node->width, "cm", 1);
                y += 20;
            }
        }
        Add_Logical_Text_to_View_Area(area, 45, y, "Bild um 90\xf8 drehen", 0, black,  // 90°
                                      &node->rotate, nullptr);
        y += 20;
        Add_Logical_Text_to_View_Area(area, 45, y, "Text-, Symbolgr\x94\xe1" "e", 0, black,
                                      &node->sizesGiven, nullptr);
        y += 20;
        if (node->sizesGiven) {
            Float_Row(area, y, "Basisschriftgr\x94\xe1" "e", &node->textSize, "mm", 0);
            y += 20;
            Float_Row(area, y, "Symbolgr\x94\xe1" "e", &node->symbolSize, "mm", 0);
            y += 20;
        }
    }
    // Margins.
    y = Section_Bar(area, y, w, "R\x84nder", &open[1], Auto_Text(node->marginsAuto), black);
    if (open[1]) {
        y += 4;
        Add_Logical_Text_to_View_Area(area, 45, y, "automatisch", 0, black, &node->marginsAuto,
                                      nullptr);
        y += 20;
        if (!node->marginsAuto) {
            Float_Row(area, y, "oben", &node->margins[1], "cm", 0);
            Float_Row(area, y, "links", &node->margins[0], "cm", 1);
            y += 20;
            Float_Row(area, y, "unten", &node->margins[3], "cm", 0);
            Float_Row(area, y, "rechts", &node->margins[2], "cm", 1);
            y += 20;
        }
        Add_Logical_Text_to_View_Area(area, 45, y, "Lineal", 0, black, &node->ruler, nullptr);
        y += 20;
    }
    // Cut-out.
    y = Section_Bar(area, y, w, "Ausschnitt", &open[2], Auto_Text(node->cutAuto), black);
    if (open[2]) {
        y += 4;
        Add_Logical_Text_to_View_Area(area, 45, y, "automatisch", 0, black, &node->cutAuto,
                                      nullptr);
        Add_Logical_Text_to_View_Area(area, 167, y, "beschneiden", 0, black, &node->clip, nullptr);
        y += 20;
        if (!node->cutAuto) {
            Float_Row(area, y, "min x", &node->cut[0], "m", 0);
            Float_Row(area, y, "max x", &node->cut[1], "m", 1);
            y += 20;
            Float_Row(area, y, "min y", &node->cut[2], "m", 0);
            Float_Row(area, y, "max y", &node->cut[3], "m", 1);
            y += 20;
        }
    }
    y = Section_Bar(area, y, w, "\x9a" "berschriften", &open[3], Auto_Text(node->headAuto), black);
    if (open[3]) {
        y += 4;
        Draw_Text_Line_Editor(area, &y, 0, w, &node->headAuto, node->headLines.counts,
                              node->headLines.lines[0], node->headLines.lines[1],
                              node->headLines.lines[2]);
    }
    y = Section_Bar(area, y, w, "Unterschriften", &open[4], Auto_Text(node->footAuto), black);
    if (open[4]) {
        y += 4;
        Draw_Text_Line_Editor(area, &y, 1, w, &node->footAuto, node->footLines.counts,
                              node->footLines.lines[0], node->footLines.lines[1],
                              node->footLines.lines[2]);
    }
    Activate_View_Area(area);
}
