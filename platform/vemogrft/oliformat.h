// Vocabulary of the output-list text format shared by its writers (itools, the programs) and its
// reader and renderer (doc, pdf): block keywords, paragraph header and trailer bits, inline markup
// codes, brace commands, drawing record numbers, text alignment codes and picture-block kinds.
// Only constants; no state. Texts are code page 850 bytes.
#pragma once

namespace oli {

// Bytes with a fixed role in list text.
inline constexpr char kMarkup = '\xCE';    // starts an inline markup code
inline constexpr char kTextOpen = '\xAE';  // opens a text field of a drawing or picture record
inline constexpr char kTextClose = '\xAF'; // closes it

// Block keywords.
inline constexpr const char* kShowTable = "#SHOWTABLE";
inline constexpr const char* kShowPara = "#SHOWPARA";
inline constexpr const char* kShowText = "#SHOWTEXT";
inline constexpr const char* kShowGrafic = "#SHOWGRAFIC";
inline constexpr const char* kStripeGrafic = "#STRIPEGRAFIC";
inline constexpr const char* kShowXYPlot = "#SHOWXYPLOT";
inline constexpr const char* kShowNet = "#SHOWNET";
inline constexpr const char* kShowPos = "#SHOWPOS";
inline constexpr const char* kLoadNodes = "#LOADNODES";
inline constexpr const char* kSetFlags = "#SETFLAGS";
inline constexpr const char* kSetYPos = "#SETYPOS";
inline constexpr const char* kSetMargins = "#SETMARGINS";
inline constexpr const char* kContents = "#CONTENTS";
inline constexpr const char* kInclude = "#INCLUDE";
inline constexpr const char* kLibMask = "#LIBMASK";
inline constexpr const char* kStorePageNr = "#STOREPAGENR";
inline constexpr const char* kNewPage = "#NEWPAGE";
inline constexpr const char* kEndOfText = "#END_OF_TEXT";

// Blocks of the list library's own page-layout calls (OLI_*): one keyword line and at most
// one line of fields.
inline constexpr const char* kReserveSpace = "#RESERVESPACE";     // "%g": height in cm
inline constexpr const char* kStoreYPos = "#STOREYPOS";           // "%d": slot
inline constexpr const char* kRestoreYPos = "#RESTOREYPOS";       // "%d": slot
inline constexpr const char* kPushMargins = "#PUSHMARGINS";       // no fields
inline constexpr const char* kPopMargins = "#POPMARGINS";         // no fields
inline constexpr const char* kSetBookmark = "#SETBOOKMARK";       // "%d", then " text"
inline constexpr const char* kSetConversion = "#SETCONVERSION";   // "%d": 0 or 1
inline constexpr const char* kSetPageHeader = "#SETPAGEHEADER";   // " text": running page header
inline constexpr const char* kSetBookmarkInt = "#SETBOOKMARKINT"; // "%d %d": code and value
inline constexpr const char* kResetMaxMargin = "#RESETMAXMARGIN"; // no fields

// Mode word of "#SETYPOS". A word below 256 is the operation itself; a larger word holds it in
// the low bits of its high byte (mode << 8), further bits of the high byte (the 4096 of 4353)
// leave the operation as it is. The words of the writers that set a block beside a graphic:
// 768 before the graphic, 1024 and 256 before the block beside it, 4 after it.
enum : int {
    kYPosRelative = 1, // move by the signed distance
    kYPosAbsolute = 3, // the distance below the top of the text area (a word below 256 only)
    kYPosLowest = 4,   // below the lowest position since the mark (or on the page), plus distance
    kYPosMark = 3,     // high byte: mark the current position as the top of what follows
    kYPosToMark = 4,   // high byte: back up to the marked position (without a mark: as kYPosLowest)
};
// Mode word of "#SETMARGINS": 0x100 (centimetres) plus the mode of the call; without it the
// margins count characters of the table font.
inline constexpr int kMarginsCm = 0x100;

// Bookmark kinds of "#SETBOOKMARK".
enum : int {
    kBookmarkLeaf = 0,   // an entry at the current level
    kBookmarkEnd = 15,   // ends the entry just set (no effect on the outline)
    kBookmarkOpen = 16,  // an entry that opens a new level below the current one
    kBookmarkClose = 17, // closes the current level
};

// Paragraph header flag word.
enum : unsigned {
    kParaHeader1 = 0x1, // lines of the first header callback follow
    kParaHeader2 = 0x2, // lines of the second header callback follow
    kParaCaller8 = 0x8,
    kParaSpace = 0x10,   // unit kind and space before
    kParaIndents = 0x20, // unit kinds and values of the two indents
    kParaTabs = 0x40,    // tab-stop lines
    kParaCaller80 = 0x80,
    kParaCaller100 = 0x100,
    kParaInts = 0x200,    // two integers
    kParaFactor = 0x400,  // factor
    kParaExtra = 0x800,   // unit kind and extra value
    kParaClosed = 0x2000, // paragraph closed after the writer's set-flag call
    kParaCallerBits = 0x188,
};
// Tab-stop line words.
enum : unsigned { kTabsExplicit = 0x0, kTabsEqual = 0x2 };

// Paragraph trailer word.
enum : unsigned {
    kTrailerNext = 0x4,      // another paragraph header follows at once
    kTrailerBoth80 = 0x100,  // the closed and the following paragraph carry 0x80
    kTrailerSpace = 0x1000,  // a space line follows
    kTrailerClosed = 0x2000, // the closed paragraph carried 0x2000
};

// Inline markup code letters (after kMarkup).
enum : char {
    kCodeReset = 'r',
    kCodeBold = 'b',
    kCodeUnderline = '_',
    kCodeUnderlineMark = 'u',
    kCodeHeading = 'H',
    kCodeIndex = '\\',
    kCodeIndex2 = 'T',
    kCodeSuper = '/',
    kCodeTab = 't',
    kCodeNote = 'S',
    kCodeChapter = '@',
    kCodeKeep = 's',
    kCodeBrace = '{',
};
// Brace command letters.
enum : char { kBraceLine = 'L', kBraceShade = 'R', kBraceUnderline = 'U', kBracePage = 'P' };
// Colour number added to a shading for a marked row.
inline constexpr int kShadeMarked = 0xF00;

// Drawing record numbers of the list form.
enum : int {
    kRecEnd = -1,
    kRecLine = 1,
    kRecText = 2,
    kRecTextTurned = 3,
    kRecPen = 4,
    kRecLineWidth = 6,
    kRecTextStyle = 7,
    kRecTextSetting = 8,
    kRecTextAligned = 9,
    kRecTextAlignedTurned = 10,
    kRecTextHeight = 13,
    kRecTextSpacing = 16, // " 16 %lf": spacing of the following texts, taken as set by the font
    kRecTextFrame = 23,   // " 23 %d %d": frame and background of the following texts, none drawn
    kRecFillMode = 22,    // "22 0": before the fill polygons of load areas and distributions; the
                          // fill colour and pattern records already give their look
    kRecTextAngle = 14,
    kRecPolygon = 18,
    kRecColouredTriangle = 45, // " 45 x y v x y v x y v w": a triangle in the pen colour; the
                               // corner values v and the band width w are not drawn. In the
                               // viewer's block (its head has record 15): a grid triangle, the
                               // lines where v is a whole multiple of w
    kRecArc = 19,     // " 19 x1 y1 x2 y2 s": arc between two points with the signed sagitta s
    kRecOutline = 21, // " 21 0" or " 21 1": the following polygons also get their outline drawn
    kRecFillPattern = 20,
    kRecRectangle = 24,
    kRecGroupOpen = 30,
    kRecGroupClose = 31,
    kRecLineType = 38,
    kRecPenColour = 50,
    kRecFillColour = 51,
    kRecColourGroupOpen = 52,
    kRecColourGroupClose = 53,
    // A halo setting: "61", the halo's records (pen width, "62 k" its colour), "59", the line's
    // own records, "60"; the next line is drawn over its halo.
    kRecLevelBegin = 59,
    kRecLevelEnd = 60,
    kRecLevelFill = 61,
    kRecLevel = 62,
    kRecNodeMark = 34, // " 34 x y name": a node mark at the point
    kRecSymbol = 27, // x y «%FONT%\name»: a picture or an .OCM symbol of the symbol folder
    kRecPicture = 75,
    kRecPrintTextHeight = 12, // " 12 h": text height in list units for the following texts
    kRecViewerSymbol = 35,    // " 35 x y size angle name": a small figure of the viewer
    kRecPenGrey = 44,         // " 44 k": pen colour, k per cent of black (100 black)
    kRecShadedTriangle = 46, // " 46 x y t x y t x y t": banded by the block's levels and colours
    kRecDashed = 36,         // " 36 k d1 .. dk p": dashes d (on, off, ...) from phase p, in
                             // units of 0.05; " 36 0 0" solid again
    kRecDashPhase = 37,      // " 37 1 d p": the following lines dashes of d, gaps of d, from phase p
    kRecContourLevels = 47,  // " 47 n", then n level values, one to a line
    kRecContourPalette = 57, // " 57 3 n", then n lines "r g b"; " 57 k" alone: no palette
    kRecHeadSetting = 15,    // " 15 f": a head setting of the viewer's print, not drawn
};

// Alignment code of records 9 and 10.
enum : int {
    kAlignBase = 192,
    kAlignLeft = 1,
    kAlignCentre = 2,
    kAlignRight = 4,
    kAlignBottom = 8,
    kAlignMiddle = 16,
    kAlignTop = 32,
    kAlignTurned90 = 256,
};

// Kind of a "#SHOWGRAFIC" block.
enum : int {
    kGraficDrawing = -1,
    kGraficStripes = -2,
    kGraficView = -3,
    kGraficPicture = 1,
    kGraficPictureExtra = 3,
};
inline constexpr int kGraficFlagWord = -999;      // precedes the flag word
inline constexpr int kGraficSecondRect = 0x10000; // four more numbers follow the kind

// Picture record flags.
enum : int {
    kPicInteger = 0x30,    // the integer field is written
    kPicScale = 0x1,       // the first two reals are written
    kPicSize = 0xE,        // the other two reals are written
    kPicEmbedded = 0x1000, // the file's bytes follow in braces, hexadecimal
};

} // namespace oli
