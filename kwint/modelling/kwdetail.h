// The detail-point editor.
// Called by the frame menu and the verification editor's extra button.
#pragma once

// The sheet "Detailnachweispunkte".
void Edit_Detail_Points(void);
