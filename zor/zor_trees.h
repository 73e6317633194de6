// The trees of the print selection: the results tree of a list (its entries with their check
// state), the tables tree of a result kind (its tables under their object types) and the
// object tree of an object type; the moves of check states between trees and model, the
// take-over questions for templates, groups and automatic entries, the take-over of display
// properties, and the preview tree of what will be printed.
// State: the trees built, one per list, kind and object type (process-wide, replaced by the
// next build, freed with Free_Selection_Trees). Called by wendarok's main sheet.
#pragma once

#include <cstdint>

struct ObjectTree;
struct ObjectTreeNode;
struct SelControl;
struct SelEntry;
struct SelEntryTable;
struct SelObjectType;
struct SelResultKind;
struct SelResultList;
struct SelTable;

// Element ids of headings and object-type elements: the kind's or type's id plus this.
constexpr int32_t Sel_Tree_Heading_Id = 0x10000000;

void Build_Object_Trees(SelControl* control);
void Build_Result_Trees(SelResultList* list);
// The trees built (none before a build).
ObjectTree* Results_Tree_Of(const SelResultList* list);
ObjectTree* Tables_Tree_Of(const SelResultKind* kind);
ObjectTree* Object_Tree_Of(const SelObjectType* type);
// Every tree built is destroyed.
void Free_Selection_Trees();

void Show_Entry_States(ObjectTree* resultsTree);
void Store_Entry_States(ObjectTree* resultsTree);
void Show_Table_States(SelResultList* list, ObjectTree* tablesTree, SelEntry* entry);
void Take_Over_Table_Selection(SelResultList* list, ObjectTree* tablesTree, SelEntry* entry);
void Show_Object_Choices(SelResultList* list, ObjectTree* objectTree, SelEntry* entry,
                         SelTable* table);
void Take_Over_Object_Selection(SelResultList* list, ObjectTree* objectTree, SelEntry* entry,
                                SelTable* table);
// Scope 1 this table, 2 all tables of this result, 3 all tables of all results; 0 when a
// handler's copy failed.
int Take_Over_Properties(SelResultList* list, SelEntry* entry, SelEntryTable* item, int scope);

// The preview tree of the list (the caller destroys it with Delete_Object_Tree and delete);
// Show_Selection_Preview shows it in the tree sheet and destroys it.
ObjectTree* Build_Selection_Preview(SelResultList* list);
void Show_Selection_Preview(SelResultList* list);

// The text of an entry in questions and titles: the kind's title for a template (id 0),
// "%s (%s)" with the top group's name for an entry in a group, else its name.
void Entry_Question_Text(const SelEntry* entry, char* buffer, int size);
// Whether the entry is a template, group or automatic entry of a kind of type above 1000.
bool Entry_Takes_Question(const SelEntry* entry);
