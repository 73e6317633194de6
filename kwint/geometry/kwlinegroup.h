// Line groups: a group made from at least two selected lines.
// Called by the main menu and its frame menu.
#pragma once

// Kinds 2 "Lagerbank", 3 "Stabzug", 4 "lose Stabgruppe", 5 line-spring chain.
void Create_Line_Group(int kind);
