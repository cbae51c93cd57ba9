// SPDX-License-Identifier: GPL-3.0-or-later
// The layout table: one row per control, every container before what it holds. The Tab
// positions, length limits and fonts that look odd are the layout's own.

#include "page/layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "page/stable_sort.h"

namespace ferolim {

namespace {

// Describes every control of the window as one row of a constant table and answers questions about
// it by row index or by name. These aliases keep the rows short enough to read as columns. The
// first lookup by name or parent builds a NameIndex, which sorts the names and turns each parent's
// name into a row index; later lookups reuse it. Labels, fonts and focus rules are worked out from
// the row on each call. A bad name or index does not come back as an error: it goes to
// failLoudly(), which ends the program, except in findRow(), which returns an empty optional.
constexpr auto Pages = ControlKind::Pages;
// The six pages have an empty place of their own and inherit their font. Their Tab positions 0 to
// 5 follow the order of the rows. Form finds the page of a control by climbing the parents until
// it meets one of these rows.
constexpr auto Page = ControlKind::Page;
// A Box does more than draw a frame: it can decide which radio buttons belong together, since
// Form::choose() takes those with the same direct parent as one group. The frame RadioGroup1_1 is
// an exception in looks only: it holds no row, and the buttons KA0_Radio1 to KA4_Radio1 are its
// siblings in GroupBox1_1. Moving a radio button to another parent therefore changes its group.
constexpr auto Box = ControlKind::Box;
// Every Label has the Tab position -1, and focusRuleOf() gives it Never. The last column can name
// the control the text belongs to, as Label1 does with KDurchschnitt_Edit1. The index below
// resolves parents only, so that partner stays a name here.
constexpr auto Label = ControlKind::Label;
// Each group has exactly one row with kChecked, so there is a chosen button from the start, and
// Form::choose() keeps it that way. On the page Noten_W the number of class tests and their weight
// are two groups, because the first stands in GroupBox1_1 and the second in KA_GroupBox1.
constexpr auto Radio = ControlKind::Radio;
// The only kind that Form::edit() and Form::paste() take. The length limit is 1 for a grade and 2
// for points or a typed weight; a limit of 0 means no limit, and a pasted cell then goes in whole.
constexpr auto Entry = ControlKind::Entry;
// A result field: an edit sent to such a row ends the program, as Form::edit() accepts only Entry
// rows. Its height decides whether it shows one line or several; see showsLines().
constexpr auto Display = ControlKind::Display;
// The only kind Form::press() accepts. Most of these rows start an action;
// Klasse_Notenspiegel_Button6 alone carries kToggle.
constexpr auto Button = ControlKind::Button;
// Used by one row, InfoText on the page Info. It differs from a Display in its focus rule:
// focusRuleOf() gives Reading here and Never there.
constexpr auto Memo = ControlKind::Memo;
// Used by one row, Klasse_Tabelle6, with the results of the class. The Notenspiegel's table is a
// Grid, a kind of its own, though both have the focus rule Reading.
constexpr auto Table = ControlKind::Table;
// Used by one row, Klasse_Diagramm6. It has the Tab position -1 and the focus rule Never; the Grid
// next to it in the same box has position 0 and the rule Reading.
constexpr auto Chart = ControlKind::Chart;
// Used by one row, Klasse_Spiegel_Tabelle6. Its box starts hidden, and a control in a hidden
// container is not visible, whatever its own flags say.
constexpr auto Grid = ControlKind::Grid;

// Used by the six page rows and by no other. fontSpec() has no family or size for it and returns
// an empty FontSpec, so a caller has to take the font from somewhere else.
constexpr auto Inherited = FontFace::Inherited;
// The number in each of these names is the height that fontSpec() returns, here 17. showsLines()
// measures a field against that height, so a change of font can change how a Display is treated.
constexpr auto Arial17 = FontFace::Arial17;
// Every Button has this font, and so has the "Ergebnis" frame of each calculator page.
constexpr auto Arial20 = FontFace::Arial20;
// The averages of one part of the marks: KDurchschnitt_Edit1, LDurchschnitt_Edit1 and
// PDurchschnitt_Edit2. The final results have ArialBold20.
constexpr auto ArialBold17 = FontFace::ArialBold17;
// The outermost frame of each of the six pages, and nothing else, has this font.
constexpr auto ArialBold18 = FontFace::ArialBold18;
// The six displays with this font are the same six that carry kMainResult; a new main result needs
// both columns set, since neither follows from the other.
constexpr auto ArialBold20 = FontFace::ArialBold20;
// Used where room is short: the typed class-test weights, 40 pixels wide, and the Rechenweg field,
// which has to hold long lines.
constexpr auto ArialNarrow17 = FontFace::ArialNarrow17;
// The font of the mark fields, with three exceptions: KA2_Edit1 to KA4_Edit1 have Arial17.
constexpr auto CourierBold20 = FontFace::CourierBold20;
// Used by one row, InfoText.
constexpr auto Times20 = FontFace::Times20;

// clang-format off
constexpr LayoutRow kLayout[] = {
    // kind, name, parent, place (left, top, width, height), font, Tab position, length limit,
    // caption, accessible name, flags, label partner
    {Pages,   "PageControl",              "Form1",              {5, 5, 868, 612},    Arial17,       0,  0, "", "Seiten", 0, ""},
    {Page,    "Noten_W",                  "PageControl",        {},                  Inherited,     0,  0, "Noten mit Wichtung", "", 0, ""},
    {Page,    "Punkte_W",                 "PageControl",        {},                  Inherited,     1,  0, "Punkte mit Wichtung", "", 0, ""},
    {Page,    "Noten_D",                  "PageControl",        {},                  Inherited,     2,  0, "Notendurchschnitt", "", 0, ""},
    {Page,    "Punkte_D",                 "PageControl",        {},                  Inherited,     3,  0, "Punktedurchschnitt", "", 0, ""},
    {Page,    "Klasse",                   "PageControl",        {},                  Inherited,     4,  0, "Klasse", "", 0, ""},
    {Page,    "Info",                     "PageControl",        {},                  Inherited,     5,  0, "Info", "", 0, ""},
    // Page Noten_W
    {Box,     "GroupBox1_1",              "Noten_W",            {5, 0, 850, 569},    ArialBold18,   0,  0, " Notenberechnung unter Berücksichtigung der Wichtung der Klassenarbeiten ", "", 0, ""},
    {Box,     "RadioGroup1_1",            "GroupBox1_1",        {10, 39, 815, 66},   Arial17,       0,  0, " Anzahl der Klassenarbeiten ", "", 0, ""},
    {Radio,   "KA0_Radio1",               "GroupBox1_1",        {100, 68, 80, 25},   Arial17,       1,  0, "&keine", "", 0, ""},
    {Radio,   "KA1_Radio1",               "GroupBox1_1",        {200, 68, 70, 25},   Arial17,       2,  0, "&eine", "", kChecked | kNoTabStop, ""},
    {Radio,   "KA2_Radio1",               "GroupBox1_1",        {300, 68, 85, 25},   Arial17,       3,  0, "&zwei", "", 0, ""},
    // "drei" and "vier" come after the class-test frame and the weight group in the Tab order: the
    // layout's own
    {Radio,   "KA3_Radio1",               "GroupBox1_1",        {400, 68, 73, 25},   Arial17,       7,  0, "&drei", "", 0, ""},
    {Radio,   "KA4_Radio1",               "GroupBox1_1",        {500, 68, 77, 25},   Arial17,       8,  0, "&vier", "", 0, ""},
    {Box,     "KA_GroupBox1",             "GroupBox1_1",        {66, 120, 759, 161}, Arial17,       4,  0, " Klassenarbeiten ", "", 0, ""},
    {Label,   "Label1_2",                 "KA_GroupBox1",       {36, 25, 70, 19},    Arial17,       -1, 0, "Wichtung", "", 0, ""},
    {Radio,   "KA_W20_Radio1",            "KA_GroupBox1",       {40, 50, 74, 25},    Arial17,       1,  0, "2&0 %", "", 0, ""},
    {Radio,   "KA_W25_Radio1",            "KA_GroupBox1",       {120, 50, 74, 25},   Arial17,       2,  0, "&25 %", "", 0, ""},
    {Radio,   "KA_W30_Radio1",            "KA_GroupBox1",       {200, 50, 73, 25},   Arial17,       3,  0, "&30 %", "", kChecked | kNoTabStop, ""},
    {Radio,   "KA_W35_Radio1",            "KA_GroupBox1",       {280, 50, 73, 25},   Arial17,       4,  0, "3&5 %", "", 0, ""},
    {Radio,   "KA_W40_Radio1",            "KA_GroupBox1",       {360, 50, 73, 25},   Arial17,       5,  0, "&40 %", "", 0, ""},
    {Radio,   "KA_andereW_Radio1",        "KA_GroupBox1",       {488, 50, 177, 25},  Arial17,       6,  0, "&andere Wichtung", "", 0, ""},
    // The typed class-test weight starts out of the Tab order; the exam's typed weight does not:
    // the layout's own
    {Entry,   "KA_andereW_Edit1",         "KA_GroupBox1",       {665, 46, 40, 28},   ArialNarrow17, 7,  2, "", "Wichtung der Klassenarbeiten", kHidden | kNoTabStop, ""},
    {Label,   "Proz1_Label1",             "KA_GroupBox1",       {714, 50, 15, 19},   Arial17,       -1, 0, "%", "", kHidden, "KA_andereW_Edit1"},
    {Box,     "KA1_GroupBox1",            "KA_GroupBox1",       {32, 80, 685, 73},   Arial17,       0,  0, "", "Noten der Klassenarbeiten", 0, ""},
    {Label,   "KA1_Label1",               "KA1_GroupBox1",      {28, 31, 98, 19},    Arial17,       -1, 0, "Klassenarbeit", "", 0, "KA1_Edit1"},
    // KA1_Edit1 alone has a grade's limit, the Courier face and one pixel more height: the layout's
    // own
    {Entry,   "KA1_Edit1",                "KA1_GroupBox1",      {186, 28, 21, 28},   CourierBold20, 0,  1, "", "Klassenarbeit 1", 0, ""},
    {Entry,   "KA2_Edit1",                "KA1_GroupBox1",      {216, 28, 21, 27},   Arial17,       2,  0, "", "Klassenarbeit 2", kHidden, ""},
    {Entry,   "KA3_Edit1",                "KA1_GroupBox1",      {246, 28, 21, 27},   Arial17,       3,  0, "", "Klassenarbeit 3", kHidden, ""},
    {Entry,   "KA4_Edit1",                "KA1_GroupBox1",      {276, 28, 21, 27},   Arial17,       4,  0, "", "Klassenarbeit 4", kHidden, ""},
    {Label,   "Label1",                   "KA1_GroupBox1",      {435, 31, 92, 19},   Arial17,       -1, 0, "Durchschnitt", "", 0, "KDurchschnitt_Edit1"},
    {Display, "KDurchschnitt_Edit1",      "KA1_GroupBox1",      {576, 28, 57, 25},   ArialBold17,   1,  0, "", "Durchschnitt der Klassenarbeiten", 0, ""},
    {Box,     "L_GroupBox1",              "GroupBox1_1",        {66, 296, 759, 177}, Arial17,       5,  0, " sonstige Leistungen ", "", 0, ""},
    // "v" is the layout's own name for the frame around the other grades
    {Box,     "v",                        "L_GroupBox1",        {32, 25, 685, 144},  Arial17,       0,  0, "", "Noten der sonstigen Leistungen", 0, ""},
    // Only L1_Edit1 to L15_Edit1 have a length limit; from L16_Edit1 the Tab positions skip 15,
    // which LDurchschnitt_Edit1 holds: the layout's own
    {Entry,   "L1_Edit1",                 "v",                  {20, 21, 21, 28},    CourierBold20, 0,  1, "", "sonstige Leistung 1", 0, ""},
    {Entry,   "L2_Edit1",                 "v",                  {47, 21, 21, 28},    CourierBold20, 1,  1, "", "sonstige Leistung 2", 0, ""},
    {Entry,   "L3_Edit1",                 "v",                  {74, 21, 21, 28},    CourierBold20, 2,  1, "", "sonstige Leistung 3", 0, ""},
    {Entry,   "L4_Edit1",                 "v",                  {101, 21, 21, 28},   CourierBold20, 3,  1, "", "sonstige Leistung 4", 0, ""},
    {Entry,   "L5_Edit1",                 "v",                  {128, 21, 21, 28},   CourierBold20, 4,  1, "", "sonstige Leistung 5", 0, ""},
    {Entry,   "L6_Edit1",                 "v",                  {155, 21, 21, 28},   CourierBold20, 5,  1, "", "sonstige Leistung 6", 0, ""},
    {Entry,   "L7_Edit1",                 "v",                  {182, 21, 21, 28},   CourierBold20, 6,  1, "", "sonstige Leistung 7", 0, ""},
    {Entry,   "L8_Edit1",                 "v",                  {209, 21, 21, 28},   CourierBold20, 7,  1, "", "sonstige Leistung 8", 0, ""},
    {Entry,   "L9_Edit1",                 "v",                  {236, 21, 21, 28},   CourierBold20, 8,  1, "", "sonstige Leistung 9", 0, ""},
    {Entry,   "L10_Edit1",                "v",                  {263, 21, 21, 28},   CourierBold20, 9,  1, "", "sonstige Leistung 10", 0, ""},
    {Entry,   "L11_Edit1",                "v",                  {290, 21, 21, 28},   CourierBold20, 10, 1, "", "sonstige Leistung 11", 0, ""},
    {Entry,   "L12_Edit1",                "v",                  {317, 21, 21, 28},   CourierBold20, 11, 1, "", "sonstige Leistung 12", 0, ""},
    {Entry,   "L13_Edit1",                "v",                  {344, 21, 21, 28},   CourierBold20, 12, 1, "", "sonstige Leistung 13", 0, ""},
    {Entry,   "L14_Edit1",                "v",                  {20, 61, 21, 28},    CourierBold20, 13, 1, "", "sonstige Leistung 14", 0, ""},
    {Entry,   "L15_Edit1",                "v",                  {47, 61, 21, 28},    CourierBold20, 14, 1, "", "sonstige Leistung 15", 0, ""},
    {Entry,   "L16_Edit1",                "v",                  {74, 61, 21, 28},    CourierBold20, 16, 0, "", "sonstige Leistung 16", 0, ""},
    {Entry,   "L17_Edit1",                "v",                  {101, 61, 21, 28},   CourierBold20, 17, 0, "", "sonstige Leistung 17", 0, ""},
    {Entry,   "L18_Edit1",                "v",                  {128, 61, 21, 28},   CourierBold20, 18, 0, "", "sonstige Leistung 18", 0, ""},
    {Entry,   "L19_Edit1",                "v",                  {155, 61, 21, 28},   CourierBold20, 19, 0, "", "sonstige Leistung 19", 0, ""},
    {Entry,   "L20_Edit1",                "v",                  {182, 61, 21, 28},   CourierBold20, 20, 0, "", "sonstige Leistung 20", 0, ""},
    {Entry,   "L21_Edit1",                "v",                  {209, 61, 21, 28},   CourierBold20, 21, 0, "", "sonstige Leistung 21", 0, ""},
    {Entry,   "L22_Edit1",                "v",                  {236, 61, 21, 28},   CourierBold20, 22, 0, "", "sonstige Leistung 22", 0, ""},
    {Entry,   "L23_Edit1",                "v",                  {263, 61, 21, 28},   CourierBold20, 23, 0, "", "sonstige Leistung 23", 0, ""},
    {Entry,   "L24_Edit1",                "v",                  {290, 61, 21, 28},   CourierBold20, 24, 0, "", "sonstige Leistung 24", 0, ""},
    {Entry,   "L25_Edit1",                "v",                  {317, 61, 21, 28},   CourierBold20, 25, 0, "", "sonstige Leistung 25", 0, ""},
    {Entry,   "L26_Edit1",                "v",                  {344, 61, 21, 28},   CourierBold20, 26, 0, "", "sonstige Leistung 26", 0, ""},
    {Entry,   "L27_Edit1",                "v",                  {20, 101, 21, 28},   CourierBold20, 27, 0, "", "sonstige Leistung 27", 0, ""},
    {Entry,   "L28_Edit1",                "v",                  {47, 101, 21, 28},   CourierBold20, 28, 0, "", "sonstige Leistung 28", 0, ""},
    {Entry,   "L29_Edit1",                "v",                  {74, 101, 21, 28},   CourierBold20, 29, 0, "", "sonstige Leistung 29", 0, ""},
    {Entry,   "L30_Edit1",                "v",                  {101, 101, 21, 28},  CourierBold20, 30, 0, "", "sonstige Leistung 30", 0, ""},
    {Entry,   "L31_Edit1",                "v",                  {128, 101, 21, 28},  CourierBold20, 31, 0, "", "sonstige Leistung 31", 0, ""},
    {Entry,   "L32_Edit1",                "v",                  {155, 101, 21, 28},  CourierBold20, 32, 0, "", "sonstige Leistung 32", 0, ""},
    {Entry,   "L33_Edit1",                "v",                  {182, 101, 21, 28},  CourierBold20, 33, 0, "", "sonstige Leistung 33", 0, ""},
    {Entry,   "L34_Edit1",                "v",                  {209, 101, 21, 28},  CourierBold20, 34, 0, "", "sonstige Leistung 34", 0, ""},
    {Entry,   "L35_Edit1",                "v",                  {236, 101, 21, 28},  CourierBold20, 35, 0, "", "sonstige Leistung 35", 0, ""},
    {Entry,   "L36_Edit1",                "v",                  {263, 101, 21, 28},  CourierBold20, 36, 0, "", "sonstige Leistung 36", 0, ""},
    {Entry,   "L37_Edit1",                "v",                  {290, 101, 21, 28},  CourierBold20, 37, 0, "", "sonstige Leistung 37", 0, ""},
    {Entry,   "L38_Edit1",                "v",                  {317, 101, 21, 28},  CourierBold20, 38, 0, "", "sonstige Leistung 38", 0, ""},
    {Entry,   "L39_Edit1",                "v",                  {344, 101, 21, 28},  CourierBold20, 39, 0, "", "sonstige Leistung 39", 0, ""},
    {Label,   "Label1_7",                 "v",                  {435, 73, 92, 19},   Arial17,       -1, 0, "Durchschnitt", "", 0, "LDurchschnitt_Edit1"},
    {Display, "LDurchschnitt_Edit1",      "v",                  {576, 69, 57, 25},   ArialBold17,   15, 0, "", "Durchschnitt der sonstigen Leistungen", 0, ""},
    {Box,     "Ergebnis_GroupBox1",       "GroupBox1_1",        {10, 487, 815, 61},  Arial20,       6,  0, " Ergebnis ", "", 0, ""},
    {Label,   "Durchschnitt_Label1",      "Ergebnis_GroupBox1", {98, 25, 92, 19},    Arial17,       -1, 0, "Durchschnitt", "", 0, "NotenDurchschnitt_Edit1"},
    {Display, "NotenDurchschnitt_Edit1",  "Ergebnis_GroupBox1", {220, 20, 77, 30},   ArialBold20,   1,  0, "", "Durchschnitt", kMainResult, ""},
    // Only the first calculate button shows the hand cursor: the layout's own
    {Button,  "Rechne_Button1",           "Ergebnis_GroupBox1", {361, 20, 220, 30},  Arial20,       2,  0, "Berechne Note", "", kHandCursor, ""},
    {Label,   "Note_Label1",              "Ergebnis_GroupBox1", {625, 25, 33, 19},   Arial17,       -1, 0, "Note", "", 0, "Note_Edit1"},
    {Display, "Note_Edit1",               "Ergebnis_GroupBox1", {697, 20, 104, 30},  ArialBold20,   0,  0, "", "Note", kMainResult, ""},
    // Page Punkte_W
    {Box,     "GroupBox1_2",              "Punkte_W",           {5, 0, 850, 569},    ArialBold18,   0,  0, " Punkteberechnung unter Berücksichtigung der Wichtung der Klausur ", "", 0, ""},
    {Box,     "KL_GroupBox2",             "GroupBox1_2",        {66, 45, 759, 203},  Arial17,       0,  0, " Klausur ", "Klausur und Wichtung", 0, ""},
    {Box,     "KL1_GroupBox2",            "KL_GroupBox2",       {32, 34, 685, 130},  Arial17,       0,  0, "", "Punkte und Wichtung der Klausur", 0, ""},
    {Label,   "KL1_Label2",               "KL1_GroupBox2",      {47, 32, 55, 19},    Arial17,       -1, 0, "Klausur", "", 0, "KL1_Edit2"},
    {Entry,   "KL1_Edit2",                "KL1_GroupBox2",      {138, 30, 37, 28},   CourierBold20, 1,  2, "", "Klausur", 0, ""},
    {Label,   "Wichtung1_Label2",         "KL1_GroupBox2",      {100, 86, 75, 19},   Arial17,       -1, 0, "Wichtung:", "", 0, ""},
    // The exam weight radio buttons take Tab positions 0, 2 and 3 (1 is the exam field): the
    // layout's own
    {Radio,   "KL1_W40_Radio2",           "KL1_GroupBox2",      {200, 86, 80, 25},   Arial17,       0,  0, "&40 %", "", kChecked | kNoTabStop, ""},
    {Radio,   "KL1_W50_Radio2",           "KL1_GroupBox2",      {284, 86, 88, 25},   Arial17,       2,  0, "&50 %", "", 0, ""},
    {Radio,   "KL1_andereW_Radio2",       "KL1_GroupBox2",      {408, 86, 185, 25},  Arial17,       3,  0, "&andere Wichtung", "", 0, ""},
    {Entry,   "KL1_andereW_Edit2",        "KL1_GroupBox2",      {596, 83, 37, 27},   Arial17,       4,  2, "", "Wichtung der Klausur", kHidden, ""},
    {Label,   "Proz1_Label2",             "KL1_GroupBox2",      {638, 86, 15, 19},   Arial17,       -1, 0, "%", "", kHidden, "KL1_andereW_Edit2"},
    {Box,     "L_GroupBox2",              "GroupBox1_2",        {66, 273, 759, 200}, Arial17,       1,  0, " sonstige Leistungen ", "", 0, ""},
    {Box,     "GroupBox2_6",              "L_GroupBox2",        {32, 36, 685, 129},  Arial17,       0,  0, "", "Punkte der sonstigen Leistungen", 0, ""},
    // Only P1_Edit2 to P9_Edit2 have a length limit, the first row is a pixel wider, and from
    // P10_Edit2 the Tab positions skip 9, which PDurchschnitt_Edit2 holds: the layout's own
    {Entry,   "P1_Edit2",                 "GroupBox2_6",        {20, 30, 37, 28},    CourierBold20, 0,  2, "", "sonstige Leistung 1", 0, ""},
    {Entry,   "P2_Edit2",                 "GroupBox2_6",        {69, 30, 37, 28},    CourierBold20, 1,  2, "", "sonstige Leistung 2", 0, ""},
    {Entry,   "P3_Edit2",                 "GroupBox2_6",        {118, 30, 37, 28},   CourierBold20, 2,  2, "", "sonstige Leistung 3", 0, ""},
    {Entry,   "P4_Edit2",                 "GroupBox2_6",        {167, 30, 37, 28},   CourierBold20, 3,  2, "", "sonstige Leistung 4", 0, ""},
    {Entry,   "P5_Edit2",                 "GroupBox2_6",        {217, 30, 37, 28},   CourierBold20, 4,  2, "", "sonstige Leistung 5", 0, ""},
    {Entry,   "P6_Edit2",                 "GroupBox2_6",        {266, 30, 37, 28},   CourierBold20, 5,  2, "", "sonstige Leistung 6", 0, ""},
    {Entry,   "P7_Edit2",                 "GroupBox2_6",        {315, 30, 37, 28},   CourierBold20, 6,  2, "", "sonstige Leistung 7", 0, ""},
    {Entry,   "P8_Edit2",                 "GroupBox2_6",        {364, 30, 37, 28},   CourierBold20, 7,  2, "", "sonstige Leistung 8", 0, ""},
    {Entry,   "P9_Edit2",                 "GroupBox2_6",        {20, 80, 36, 28},    CourierBold20, 8,  2, "", "sonstige Leistung 9", 0, ""},
    {Entry,   "P10_Edit2",                "GroupBox2_6",        {69, 80, 36, 28},    CourierBold20, 10, 0, "", "sonstige Leistung 10", 0, ""},
    {Entry,   "P11_Edit2",                "GroupBox2_6",        {118, 80, 36, 28},   CourierBold20, 11, 0, "", "sonstige Leistung 11", 0, ""},
    {Entry,   "P12_Edit2",                "GroupBox2_6",        {167, 80, 36, 28},   CourierBold20, 12, 0, "", "sonstige Leistung 12", 0, ""},
    {Entry,   "P13_Edit2",                "GroupBox2_6",        {217, 80, 36, 28},   CourierBold20, 13, 0, "", "sonstige Leistung 13", 0, ""},
    {Entry,   "P14_Edit2",                "GroupBox2_6",        {266, 80, 36, 28},   CourierBold20, 14, 0, "", "sonstige Leistung 14", 0, ""},
    {Entry,   "P15_Edit2",                "GroupBox2_6",        {315, 80, 36, 28},   CourierBold20, 15, 0, "", "sonstige Leistung 15", 0, ""},
    {Entry,   "P16_Edit2",                "GroupBox2_6",        {364, 80, 36, 28},   CourierBold20, 16, 0, "", "sonstige Leistung 16", 0, ""},
    {Label,   "Label2_7",                 "GroupBox2_6",        {450, 68, 92, 19},   Arial17,       -1, 0, "Durchschnitt", "", 0, "PDurchschnitt_Edit2"},
    {Display, "PDurchschnitt_Edit2",      "GroupBox2_6",        {570, 64, 78, 25},   ArialBold17,   9,  0, "", "Durchschnitt der sonstigen Leistungen", 0, ""},
    {Box,     "Ergebnis_GroupBox2",       "GroupBox1_2",        {10, 487, 815, 61},  Arial20,       2,  0, " Ergebnis ", "", 0, ""},
    {Label,   "DurchschnittLabel2",       "Ergebnis_GroupBox2", {98, 25, 92, 19},    Arial17,       -1, 0, "Durchschnitt", "", 0, "PunkteDurchschnitt_Edit2"},
    {Display, "PunkteDurchschnitt_Edit2", "Ergebnis_GroupBox2", {220, 20, 93, 30},   ArialBold20,   1,  0, "", "Durchschnitt", kMainResult, ""},
    {Button,  "Rechne_Button2",           "Ergebnis_GroupBox2", {361, 20, 208, 30},  Arial20,       2,  0, "Berechne Punkte", "", 0, ""},
    {Label,   "Punkte_Label2",            "Ergebnis_GroupBox2", {602, 25, 50, 19},   Arial17,       -1, 0, "Punkte", "", 0, "Punkte_Edit2"},
    {Display, "Punkte_Edit2",             "Ergebnis_GroupBox2", {677, 20, 124, 30},  ArialBold20,   0,  0, "", "Punkte", kMainResult, ""},
    // Page Noten_D
    {Box,     "GroupBox1_3",              "Noten_D",            {5, 0, 850, 533},    ArialBold18,   0,  0, " Notendurchschnittsberechnung ohne Wichtung ", "", 0, ""},
    {Box,     "Noten_GroupBox3",          "GroupBox1_3",        {81, 70, 579, 307},  Arial17,       0,  0, " Noteneingabe ", "", 0, ""},
    {Box,     "GroupBox3_1",              "Noten_GroupBox3",    {31, 30, 523, 247},  Arial17,       0,  0, "", "Eingabefelder der Noten", 0, ""},
    // The first column of each average page is a pixel narrower: the layout's own
    {Entry,   "N1_Edit3",                 "GroupBox3_1",        {30, 39, 20, 28},    CourierBold20, 0,  1, "", "Note 1", 0, ""},
    {Entry,   "N2_Edit3",                 "GroupBox3_1",        {79, 39, 21, 28},    CourierBold20, 1,  1, "", "Note 2", 0, ""},
    {Entry,   "N3_Edit3",                 "GroupBox3_1",        {128, 39, 21, 28},   CourierBold20, 2,  1, "", "Note 3", 0, ""},
    {Entry,   "N4_Edit3",                 "GroupBox3_1",        {177, 39, 21, 28},   CourierBold20, 3,  1, "", "Note 4", 0, ""},
    {Entry,   "N5_Edit3",                 "GroupBox3_1",        {226, 39, 21, 28},   CourierBold20, 4,  1, "", "Note 5", 0, ""},
    {Entry,   "N6_Edit3",                 "GroupBox3_1",        {276, 39, 21, 28},   CourierBold20, 5,  1, "", "Note 6", 0, ""},
    {Entry,   "N7_Edit3",                 "GroupBox3_1",        {325, 39, 21, 28},   CourierBold20, 6,  1, "", "Note 7", 0, ""},
    {Entry,   "N8_Edit3",                 "GroupBox3_1",        {374, 39, 21, 28},   CourierBold20, 7,  1, "", "Note 8", 0, ""},
    {Entry,   "N9_Edit3",                 "GroupBox3_1",        {423, 39, 21, 28},   CourierBold20, 8,  1, "", "Note 9", 0, ""},
    {Entry,   "N10_Edit3",                "GroupBox3_1",        {473, 39, 21, 28},   CourierBold20, 9,  1, "", "Note 10", 0, ""},
    {Entry,   "N11_Edit3",                "GroupBox3_1",        {30, 89, 20, 28},    CourierBold20, 10, 1, "", "Note 11", 0, ""},
    {Entry,   "N12_Edit3",                "GroupBox3_1",        {79, 89, 21, 28},    CourierBold20, 11, 1, "", "Note 12", 0, ""},
    {Entry,   "N13_Edit3",                "GroupBox3_1",        {128, 89, 21, 28},   CourierBold20, 12, 1, "", "Note 13", 0, ""},
    {Entry,   "N14_Edit3",                "GroupBox3_1",        {177, 89, 21, 28},   CourierBold20, 13, 1, "", "Note 14", 0, ""},
    {Entry,   "N15_Edit3",                "GroupBox3_1",        {226, 89, 21, 28},   CourierBold20, 14, 1, "", "Note 15", 0, ""},
    {Entry,   "N16_Edit3",                "GroupBox3_1",        {276, 89, 21, 28},   CourierBold20, 15, 1, "", "Note 16", 0, ""},
    {Entry,   "N17_Edit3",                "GroupBox3_1",        {325, 89, 21, 28},   CourierBold20, 16, 1, "", "Note 17", 0, ""},
    {Entry,   "N18_Edit3",                "GroupBox3_1",        {374, 89, 21, 28},   CourierBold20, 17, 1, "", "Note 18", 0, ""},
    {Entry,   "N19_Edit3",                "GroupBox3_1",        {423, 89, 21, 28},   CourierBold20, 18, 1, "", "Note 19", 0, ""},
    {Entry,   "N20_Edit3",                "GroupBox3_1",        {473, 89, 21, 28},   CourierBold20, 19, 1, "", "Note 20", 0, ""},
    {Entry,   "N21_Edit3",                "GroupBox3_1",        {30, 138, 20, 28},   CourierBold20, 20, 1, "", "Note 21", 0, ""},
    {Entry,   "N22_Edit3",                "GroupBox3_1",        {79, 138, 21, 28},   CourierBold20, 21, 1, "", "Note 22", 0, ""},
    {Entry,   "N23_Edit3",                "GroupBox3_1",        {128, 138, 21, 28},  CourierBold20, 22, 1, "", "Note 23", 0, ""},
    {Entry,   "N24_Edit3",                "GroupBox3_1",        {177, 138, 21, 28},  CourierBold20, 23, 1, "", "Note 24", 0, ""},
    {Entry,   "N25_Edit3",                "GroupBox3_1",        {226, 138, 21, 28},  CourierBold20, 24, 1, "", "Note 25", 0, ""},
    {Entry,   "N26_Edit3",                "GroupBox3_1",        {276, 138, 21, 28},  CourierBold20, 25, 1, "", "Note 26", 0, ""},
    {Entry,   "N27_Edit3",                "GroupBox3_1",        {325, 138, 21, 28},  CourierBold20, 26, 1, "", "Note 27", 0, ""},
    {Entry,   "N28_Edit3",                "GroupBox3_1",        {374, 138, 21, 28},  CourierBold20, 27, 1, "", "Note 28", 0, ""},
    {Entry,   "N29_Edit3",                "GroupBox3_1",        {423, 138, 21, 28},  CourierBold20, 28, 1, "", "Note 29", 0, ""},
    {Entry,   "N30_Edit3",                "GroupBox3_1",        {473, 138, 21, 28},  CourierBold20, 29, 1, "", "Note 30", 0, ""},
    {Entry,   "N31_Edit3",                "GroupBox3_1",        {30, 187, 20, 28},   CourierBold20, 30, 1, "", "Note 31", 0, ""},
    {Entry,   "N32_Edit3",                "GroupBox3_1",        {79, 187, 21, 28},   CourierBold20, 31, 1, "", "Note 32", 0, ""},
    {Entry,   "N33_Edit3",                "GroupBox3_1",        {128, 187, 21, 28},  CourierBold20, 32, 1, "", "Note 33", 0, ""},
    {Entry,   "N34_Edit3",                "GroupBox3_1",        {177, 187, 21, 28},  CourierBold20, 33, 1, "", "Note 34", 0, ""},
    {Entry,   "N35_Edit3",                "GroupBox3_1",        {226, 187, 21, 28},  CourierBold20, 34, 1, "", "Note 35", 0, ""},
    {Entry,   "N36_Edit3",                "GroupBox3_1",        {276, 187, 21, 28},  CourierBold20, 35, 1, "", "Note 36", 0, ""},
    {Entry,   "N37_Edit3",                "GroupBox3_1",        {325, 187, 21, 28},  CourierBold20, 36, 1, "", "Note 37", 0, ""},
    {Entry,   "N38_Edit3",                "GroupBox3_1",        {374, 187, 21, 28},  CourierBold20, 37, 1, "", "Note 38", 0, ""},
    {Entry,   "N39_Edit3",                "GroupBox3_1",        {423, 187, 21, 28},  CourierBold20, 38, 1, "", "Note 39", 0, ""},
    {Entry,   "N40_Edit3",                "GroupBox3_1",        {473, 187, 21, 28},  CourierBold20, 39, 1, "", "Note 40", 0, ""},
    {Box,     "Ergebnis_GroupBox3",       "GroupBox1_3",        {10, 450, 823, 61},  Arial20,       1,  0, " Ergebnis ", "", 0, ""},
    {Label,   "Durchschnitt_Label3",      "Ergebnis_GroupBox3", {118, 25, 92, 19},   Arial17,       -1, 0, "Durchschnitt", "", 0, "NotenDurchschnitt_Edit3"},
    {Display, "NotenDurchschnitt_Edit3",  "Ergebnis_GroupBox3", {250, 20, 80, 30},   ArialBold20,   0,  0, "", "Durchschnitt", kMainResult, ""},
    {Button,  "Rechne_Button3",           "Ergebnis_GroupBox3", {400, 20, 346, 30},  Arial20,       1,  0, "Berechne Notendurchschnitt", "", 0, ""},
    // Page Punkte_D
    {Box,     "GroupBox1_4",              "Punkte_D",           {5, 0, 850, 533},    ArialBold18,   0,  0, " Punktedurchschnittsberechnung ohne Wichtung ", "", 0, ""},
    {Box,     "Punkte_GroupBox3",         "GroupBox1_4",        {68, 70, 594, 307},  Arial17,       0,  0, " Punkteeingabe ", "", 0, ""},
    {Box,     "GroupBox4_1",              "Punkte_GroupBox3",   {30, 30, 539, 247},  Arial17,       0,  0, "", "Eingabefelder der Punkte", 0, ""},
    {Entry,   "P1_Edit4",                 "GroupBox4_1",        {30, 39, 36, 28},    CourierBold20, 0,  2, "", "Punkte 1", 0, ""},
    {Entry,   "P2_Edit4",                 "GroupBox4_1",        {79, 39, 37, 28},    CourierBold20, 1,  2, "", "Punkte 2", 0, ""},
    {Entry,   "P3_Edit4",                 "GroupBox4_1",        {128, 39, 37, 28},   CourierBold20, 2,  2, "", "Punkte 3", 0, ""},
    {Entry,   "P4_Edit4",                 "GroupBox4_1",        {177, 39, 37, 28},   CourierBold20, 3,  2, "", "Punkte 4", 0, ""},
    {Entry,   "P5_Edit4",                 "GroupBox4_1",        {226, 39, 37, 28},   CourierBold20, 4,  2, "", "Punkte 5", 0, ""},
    {Entry,   "P6_Edit4",                 "GroupBox4_1",        {276, 39, 37, 28},   CourierBold20, 5,  2, "", "Punkte 6", 0, ""},
    {Entry,   "P7_Edit4",                 "GroupBox4_1",        {325, 39, 37, 28},   CourierBold20, 6,  2, "", "Punkte 7", 0, ""},
    {Entry,   "P8_Edit4",                 "GroupBox4_1",        {374, 39, 37, 28},   CourierBold20, 7,  2, "", "Punkte 8", 0, ""},
    {Entry,   "P9_Edit4",                 "GroupBox4_1",        {423, 39, 37, 28},   CourierBold20, 8,  2, "", "Punkte 9", 0, ""},
    {Entry,   "P10_Edit4",                "GroupBox4_1",        {473, 39, 37, 28},   CourierBold20, 9,  2, "", "Punkte 10", 0, ""},
    {Entry,   "P11_Edit4",                "GroupBox4_1",        {30, 89, 36, 28},    CourierBold20, 10, 2, "", "Punkte 11", 0, ""},
    {Entry,   "P12_Edit4",                "GroupBox4_1",        {79, 89, 37, 28},    CourierBold20, 11, 2, "", "Punkte 12", 0, ""},
    {Entry,   "P13_Edit4",                "GroupBox4_1",        {128, 89, 37, 28},   CourierBold20, 12, 2, "", "Punkte 13", 0, ""},
    {Entry,   "P14_Edit4",                "GroupBox4_1",        {177, 89, 37, 28},   CourierBold20, 13, 2, "", "Punkte 14", 0, ""},
    {Entry,   "P15_Edit4",                "GroupBox4_1",        {226, 89, 37, 28},   CourierBold20, 14, 2, "", "Punkte 15", 0, ""},
    {Entry,   "P16_Edit4",                "GroupBox4_1",        {276, 89, 37, 28},   CourierBold20, 15, 2, "", "Punkte 16", 0, ""},
    {Entry,   "P17_Edit4",                "GroupBox4_1",        {325, 89, 37, 28},   CourierBold20, 16, 2, "", "Punkte 17", 0, ""},
    {Entry,   "P18_Edit4",                "GroupBox4_1",        {374, 89, 37, 28},   CourierBold20, 17, 2, "", "Punkte 18", 0, ""},
    {Entry,   "P19_Edit4",                "GroupBox4_1",        {423, 89, 37, 28},   CourierBold20, 18, 2, "", "Punkte 19", 0, ""},
    {Entry,   "P20_Edit4",                "GroupBox4_1",        {473, 89, 37, 28},   CourierBold20, 19, 2, "", "Punkte 20", 0, ""},
    {Entry,   "P21_Edit4",                "GroupBox4_1",        {30, 138, 36, 28},   CourierBold20, 20, 2, "", "Punkte 21", 0, ""},
    {Entry,   "P22_Edit4",                "GroupBox4_1",        {79, 138, 37, 28},   CourierBold20, 21, 2, "", "Punkte 22", 0, ""},
    {Entry,   "P23_Edit4",                "GroupBox4_1",        {128, 138, 37, 28},  CourierBold20, 22, 2, "", "Punkte 23", 0, ""},
    {Entry,   "P24_Edit4",                "GroupBox4_1",        {177, 138, 37, 28},  CourierBold20, 23, 2, "", "Punkte 24", 0, ""},
    {Entry,   "P25_Edit4",                "GroupBox4_1",        {226, 138, 37, 28},  CourierBold20, 24, 2, "", "Punkte 25", 0, ""},
    {Entry,   "P26_Edit4",                "GroupBox4_1",        {276, 138, 37, 28},  CourierBold20, 25, 2, "", "Punkte 26", 0, ""},
    {Entry,   "P27_Edit4",                "GroupBox4_1",        {325, 138, 37, 28},  CourierBold20, 26, 2, "", "Punkte 27", 0, ""},
    {Entry,   "P28_Edit4",                "GroupBox4_1",        {374, 138, 37, 28},  CourierBold20, 27, 2, "", "Punkte 28", 0, ""},
    {Entry,   "P29_Edit4",                "GroupBox4_1",        {423, 138, 37, 28},  CourierBold20, 28, 2, "", "Punkte 29", 0, ""},
    {Entry,   "P30_Edit4",                "GroupBox4_1",        {473, 138, 37, 28},  CourierBold20, 29, 2, "", "Punkte 30", 0, ""},
    {Entry,   "P31_Edit4",                "GroupBox4_1",        {30, 187, 36, 28},   CourierBold20, 30, 2, "", "Punkte 31", 0, ""},
    {Entry,   "P32_Edit4",                "GroupBox4_1",        {79, 187, 37, 28},   CourierBold20, 31, 2, "", "Punkte 32", 0, ""},
    {Entry,   "P33_Edit4",                "GroupBox4_1",        {128, 187, 37, 28},  CourierBold20, 32, 2, "", "Punkte 33", 0, ""},
    {Entry,   "P34_Edit4",                "GroupBox4_1",        {177, 187, 37, 28},  CourierBold20, 33, 2, "", "Punkte 34", 0, ""},
    {Entry,   "P35_Edit4",                "GroupBox4_1",        {226, 187, 37, 28},  CourierBold20, 34, 2, "", "Punkte 35", 0, ""},
    {Entry,   "P36_Edit4",                "GroupBox4_1",        {276, 187, 37, 28},  CourierBold20, 35, 2, "", "Punkte 36", 0, ""},
    {Entry,   "P37_Edit4",                "GroupBox4_1",        {325, 187, 37, 28},  CourierBold20, 36, 2, "", "Punkte 37", 0, ""},
    {Entry,   "P38_Edit4",                "GroupBox4_1",        {374, 187, 37, 28},  CourierBold20, 37, 2, "", "Punkte 38", 0, ""},
    {Entry,   "P39_Edit4",                "GroupBox4_1",        {423, 187, 37, 28},  CourierBold20, 38, 2, "", "Punkte 39", 0, ""},
    {Entry,   "P40_Edit4",                "GroupBox4_1",        {473, 187, 37, 28},  CourierBold20, 39, 2, "", "Punkte 40", 0, ""},
    {Box,     "Ergebnis_GroupBox4",       "GroupBox1_4",        {10, 450, 823, 61},  Arial20,       1,  0, " Ergebnis ", "", 0, ""},
    {Label,   "Durchschnitt_Label4",      "Ergebnis_GroupBox4", {118, 25, 92, 19},   Arial17,       -1, 0, "Durchschnitt", "", 0, "PunkteDurchschnitt_Edit4"},
    {Display, "PunkteDurchschnitt_Edit4", "Ergebnis_GroupBox4", {250, 20, 80, 30},   ArialBold20,   0,  0, "", "Durchschnitt", kMainResult, ""},
    {Button,  "Rechne_Button4",           "Ergebnis_GroupBox4", {400, 20, 346, 30},  Arial20,       1,  0, "Berechne Punktedurchschnitt", "", 0, ""},
    // Page Klasse: a whole class pasted from a spreadsheet. Its chosen radio buttons are tab stops
    // from the start, as in any radio group.
    {Box,     "GroupBox1_6",              "Klasse",             {5, 0, 850, 569},    ArialBold18,   0,  0, " Notenberechnung für die ganze Klasse ", "", 0, ""},
    {Box,     "Klasse_Berechnung_GroupBox6", "GroupBox1_6",     {10, 34, 815, 58},   Arial17,       0,  0, " Berechnung ", "", 0, ""},
    {Radio,   "Klasse_NotenW_Radio6",     "Klasse_Berechnung_GroupBox6", {20, 24, 190, 25}, Arial17, 0, 0, "&Noten mit Wichtung", "", kChecked, ""},
    {Radio,   "Klasse_PunkteW_Radio6",    "Klasse_Berechnung_GroupBox6", {220, 24, 200, 25}, Arial17, 1, 0, "&Punkte mit Wichtung", "", 0, ""},
    {Radio,   "Klasse_NotenD_Radio6",     "Klasse_Berechnung_GroupBox6", {430, 24, 180, 25}, Arial17, 2, 0, "Noten&durchschnitt", "", 0, ""},
    {Radio,   "Klasse_PunkteD_Radio6",    "Klasse_Berechnung_GroupBox6", {620, 24, 185, 25}, Arial17, 3, 0, "P&unktedurchschnitt", "", 0, ""},
    {Box,     "Klasse_KA_GroupBox6",      "GroupBox1_6",        {10, 98, 815, 58},   Arial17,       1,  0, " Anzahl der Klassenarbeiten ", "", 0, ""},
    {Radio,   "Klasse_KA0_Radio6",        "Klasse_KA_GroupBox6", {20, 24, 90, 25},   Arial17,       0,  0, "&keine", "", 0, ""},
    {Radio,   "Klasse_KA1_Radio6",        "Klasse_KA_GroupBox6", {120, 24, 90, 25},  Arial17,       1,  0, "&eine", "", kChecked, ""},
    {Radio,   "Klasse_KA2_Radio6",        "Klasse_KA_GroupBox6", {220, 24, 90, 25},  Arial17,       2,  0, "&zwei", "", 0, ""},
    {Radio,   "Klasse_KA3_Radio6",        "Klasse_KA_GroupBox6", {320, 24, 90, 25},  Arial17,       3,  0, "d&rei", "", 0, ""},
    {Radio,   "Klasse_KA4_Radio6",        "Klasse_KA_GroupBox6", {420, 24, 90, 25},  Arial17,       4,  0, "&vier", "", 0, ""},
    {Box,     "Klasse_KAW_GroupBox6",     "GroupBox1_6",        {10, 162, 815, 58},  Arial17,       2,  0, " Wichtung der Klassenarbeiten ", "", 0, ""},
    {Radio,   "Klasse_KA_W20_Radio6",     "Klasse_KAW_GroupBox6", {20, 24, 74, 25},  Arial17,       0,  0, "2&0 %", "", 0, ""},
    {Radio,   "Klasse_KA_W25_Radio6",     "Klasse_KAW_GroupBox6", {100, 24, 74, 25}, Arial17,       1,  0, "&25 %", "", 0, ""},
    {Radio,   "Klasse_KA_W30_Radio6",     "Klasse_KAW_GroupBox6", {180, 24, 74, 25}, Arial17,       2,  0, "&30 %", "", kChecked, ""},
    {Radio,   "Klasse_KA_W35_Radio6",     "Klasse_KAW_GroupBox6", {260, 24, 74, 25}, Arial17,       3,  0, "3&5 %", "", 0, ""},
    {Radio,   "Klasse_KA_W40_Radio6",     "Klasse_KAW_GroupBox6", {340, 24, 74, 25}, Arial17,       4,  0, "&40 %", "", 0, ""},
    {Radio,   "Klasse_KA_andereW_Radio6", "Klasse_KAW_GroupBox6", {440, 24, 177, 25}, Arial17,      5,  0, "&andere Wichtung", "", 0, ""},
    {Entry,   "Klasse_KA_andereW_Edit6",  "Klasse_KAW_GroupBox6", {620, 20, 40, 28}, ArialNarrow17, 6,  2, "", "andere Wichtung der Klassenarbeiten", kHidden, ""},
    {Label,   "Klasse_KA_Proz_Label6",    "Klasse_KAW_GroupBox6", {668, 24, 15, 19}, Arial17,       -1, 0, "%", "", kHidden, "Klasse_KA_andereW_Edit6"},
    // The exam's weight takes the class tests' place while the weighted points are chosen.
    {Box,     "Klasse_KL_GroupBox6",      "GroupBox1_6",        {10, 98, 815, 58},   Arial17,       3,  0, " Wichtung der Klausur ", "", kHidden, ""},
    {Radio,   "Klasse_KL_W40_Radio6",     "Klasse_KL_GroupBox6", {20, 24, 80, 25},   Arial17,       0,  0, "&40 %", "Klausur 40 %", kChecked, ""},
    {Radio,   "Klasse_KL_W50_Radio6",     "Klasse_KL_GroupBox6", {110, 24, 88, 25},  Arial17,       1,  0, "&50 %", "Klausur 50 %", 0, ""},
    {Radio,   "Klasse_KL_andereW_Radio6", "Klasse_KL_GroupBox6", {210, 24, 185, 25}, Arial17,       2,  0, "&andere Wichtung", "Klausur: andere Wichtung", 0, ""},
    {Entry,   "Klasse_KL_andereW_Edit6",  "Klasse_KL_GroupBox6", {398, 20, 37, 28},  Arial17,       3,  2, "", "andere Wichtung der Klausur", kHidden, ""},
    {Label,   "Klasse_KL_Proz_Label6",    "Klasse_KL_GroupBox6", {440, 24, 15, 19},  Arial17,       -1, 0, "%", "", kHidden, "Klasse_KL_andereW_Edit6"},
    {Label,   "Klasse_Hinweis_Label6",    "GroupBox1_6",        {10, 228, 815, 38},  Arial17,       -1, 0, "Die Noten in der Tabellenkalkulation markieren, kopieren und hier mit Strg+V einfügen: eine Zeile\nje Schüler, zuerst der Name, dann die Klassenarbeiten (oder die Klausur), dann die übrigen Noten.", "", 0, ""},
    {Table,   "Klasse_Tabelle6",          "GroupBox1_6",        {10, 270, 815, 144}, Arial17,       4,  0, "", "Ergebnisse der Klasse", 0, ""},
    // The selected student's Rechenweg in full: four lines in view, more by scrolling.
    {Label,   "Klasse_Rechenweg_Label6",  "GroupBox1_6",        {10, 424, 90, 19},   Arial17,       -1, 0, "Rechenweg", "", 0, "Klasse_Rechenweg_Edit6"},
    {Display, "Klasse_Rechenweg_Edit6",   "GroupBox1_6",        {105, 420, 720, 94}, ArialNarrow17, 5,  0, "", "Rechenweg", 0, ""},
    {Label,   "Klasse_Meldung_Label6",    "GroupBox1_6",        {10, 514, 272, 46},  Arial17,       -1, 0, "", "Meldung", kStatus, ""},
    // Off at start: a class's distribution on a projected screen tells about single students.
    {Button,  "Klasse_Notenspiegel_Button6", "GroupBox1_6",     {290, 516, 150, 30}, Arial20,       6,  0, "Noten&spiegel", "", kToggle, ""},
    {Button,  "Klasse_Kopieren_Button6",  "GroupBox1_6",        {450, 516, 200, 30}, Arial20,       7,  0, "Ergebnisse kopieren", "", 0, ""},
    {Button,  "Klasse_Neu_Button6",       "GroupBox1_6",        {660, 516, 165, 30}, Arial20,       8,  0, "Neue Eingabe", "", 0, ""},
    // The Notenspiegel takes the choices' place while it is open.
    {Box,     "Klasse_Notenspiegel_GroupBox6", "GroupBox1_6",   {10, 34, 815, 232},  Arial17,       0,  0, " Notenspiegel ", "Notenspiegel der Klasse", kHidden, ""},
    {Chart,   "Klasse_Diagramm6",         "Klasse_Notenspiegel_GroupBox6", {15, 24, 785, 104}, Arial17, -1, 0, "", "Notenspiegel als Balkendiagramm", 0, ""},
    {Grid,    "Klasse_Spiegel_Tabelle6",  "Klasse_Notenspiegel_GroupBox6", {15, 132, 785, 58}, Arial17, 0, 0, "", "Notenspiegel als Tabelle", 0, ""},
    {Label,   "Klasse_Mittel_Label6",     "Klasse_Notenspiegel_GroupBox6", {15, 198, 560, 24}, Arial17, -1, 0, "", "Mittelwerte", 0, ""},
    {Button,  "Klasse_Spiegel_Kopieren_Button6", "Klasse_Notenspiegel_GroupBox6", {580, 194, 220, 30}, Arial20, 1, 0, "Notenspiegel kopieren", "", 0, ""},
    // Page Info
    {Box,     "Info_GroupBox5",           "Info",               {5, 0, 850, 569},    ArialBold18,   0,  0, " Ferolim – Notenrechner für Sachsen-Anhalt ", "", 0, ""},
    {Memo,    "InfoText",                 "Info_GroupBox5",     {31, 39, 786, 514},  Times20,       0,  0, "", "Info", 0, ""},
};
// clang-format on

constexpr int kRowCount = static_cast<int>(std::size(kLayout));

// The rows sorted by name, for lookups by name.
struct NameIndex {
  // Pairs of name and row index. The name comes first because a pair compares its first member
  // first, which makes the order of the pairs the order of the names. The views point at the
  // literals in kLayout, so no text is copied. The size follows the table, and a new row needs no
  // change here.
  std::array<std::pair<std::string_view, int>, std::size(kLayout)> byName{};
  // For each row the index of its container, or -1 for a row that stands directly in the window.
  // Following it from KA1_Edit1 (row 26) gives 24, 14, 7, 1, 0 and then -1: KA1_GroupBox1,
  // KA_GroupBox1, GroupBox1_1, Noten_W, PageControl and the window. Loops that climb the parents
  // rely on that -1 to end.
  int parents[std::size(kLayout)]{};

  // Works in two passes, as a parent can be looked up only when all names are in place and sorted.
  // The result is fixed from then on: the table is constant and the one instance is const, so row
  // indices and parents never change while the program runs.
  NameIndex() {
    for (int row = 0; row < kRowCount; ++row) {
      // The row index is stored with the name, as sorting takes the entry away from its place in
      // the table.
      byName[std::size_t(row)] = {kLayout[row].name, row};
    }
    // The order is by bytes, not by number or by the layout: "N10_Edit3" comes before "N1_Edit3",
    // because "0" is less than "_", and "v" comes last, because its lower-case letter follows all
    // the capitals. find() compares in the same way and depends on this order, so the sort has to
    // come before the loop that looks up the parents.
    stableSort(byName);
    for (int row = 0; row < kRowCount; ++row) {
      // Set first, so that a row whose parent is the window keeps it. The window itself has no row
      // in the table, and looking up its name would end the program as an unknown parent.
      parents[row] = -1;
      if (kLayout[row].parent != kWindow.name) {
        // Calls the member find() and not findRow(): that one goes through index(), whose static
        // object is this one, still being built, and entering its initialisation again is
        // undefined behaviour. The member needs only byName, which is complete by now. The parent
        // may stand anywhere in the table as far as this lookup goes.
        const auto found = find(kLayout[row].parent);
        if (!found) {
          // The message names the row with the wrong entry, not the parent it asked for, so the
          // row can be found in the table. failLoudly() does not use the index, which is why it
          // can be called from here. It does not return, so the optional read below holds a value.
          failLoudly("layout row with an unknown parent", kLayout[row].name);
        }
        parents[row] = *found;
      }
    }
  }

  // A binary search, so byName must be sorted. It returns the row's index in kLayout, not its
  // place in byName. The match is exact, with capitals and small letters kept apart; an unknown or
  // empty name gives an empty optional.
  std::optional<int> find(std::string_view name) const {
    // The comparison takes an entry and a plain name, so no pair with an invented row index has to
    // be built for the search. It yields the first entry whose name is not less than the one
    // sought, which need not be equal to it.
    const auto at = std::lower_bound(byName.begin(), byName.end(), name,
                                     [](const std::pair<std::string_view, int>& entry,
                                        std::string_view key) { return entry.first < key; });
    // The test for the end comes first, as there is no entry to read there. Two kinds of miss end
    // here: "zzz" sorts after "v", the last name, and reaches the end; "KA5_Edit1" stops at
    // "KA_GroupBox1", the next name in byte order, which is a different one.
    if (at == byName.end() || at->first != name) {
      return std::nullopt;
    }
    return at->second;
  }
};

// Gives the one NameIndex of the program. All lookups by name and by parent come through here,
// while layoutRow() and layoutRows() read the table directly and do not need it.
const NameIndex& index() {
  // Built at the first call and not at program start, so it does not matter in which order the
  // globals of other files are set up. The language makes this initialisation happen once even
  // with several threads. A wrong parent in the table shows itself at this first call, whichever
  // name was asked for; building a Form is enough, since its constructor calls parentRow().
  static const NameIndex names;
  return names;
}

}  // namespace

// Turns the table's short font name into family, height and boldness. The values are literals, so
// the result depends on nothing but the argument. A new FontFace needs a case here, an alias above
// and its use in the table.
FontSpec fontSpec(FontFace face) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // FontFace added without its font.
  switch (face) {
    case FontFace::Inherited:
      // Leaves the switch for the empty FontSpec at the end, since an inherited font is known to
      // the container and not to this function.
      break;
    case FontFace::Arial17:
      return {"Arial", 17, false};
    case FontFace::Arial20:
      return {"Arial", 20, false};
    case FontFace::ArialBold17:
      return {"Arial", 17, true};
    case FontFace::ArialBold18:
      return {"Arial", 18, true};
    case FontFace::ArialBold20:
      return {"Arial", 20, true};
    case FontFace::ArialNarrow17:
      return {"Arial Narrow", 17, false};
    case FontFace::CourierBold20:
      return {"Courier", 20, true};
    case FontFace::Times20:
      return {"Times New Roman", 20, false};
  }
  // Reached for Inherited, and for a value that is none of the enumerators; the function has to
  // return something on that path too.
  return {};
}

// The index into this span is the row number used everywhere: in ControlStates, in Form and in the
// functions below. Inserting or moving a table row shifts the numbers after it, so code should
// keep names across such a change and get the number from rowOf(). The rows last as long as the
// program.
std::span<const LayoutRow> layoutRows() {
  return kLayout;
}

// The lookup for a name that may be missing: the caller gets an empty optional and decides.
// rowOf() is the one for a name that has to exist.
std::optional<int> findRow(std::string_view name) {
  return index().find(name);
}

// For names written into the program, such as "KA1_Edit1" in Form::startFocus(). A misspelt one
// ends the program at its first use, with the name in the message, instead of passing a wrong row
// on. Each call searches the sorted names again, so a caller that needs a row often can keep the
// number.
int rowOf(std::string_view name) {
  const auto row = findRow(name);
  if (!row) {
    // Does not return, which is what makes reading the optional below valid.
    failLoudly("no control of the layout is named", name);
  }
  return *row;
}

// The checked way to a row: a caller that gets a reference back knows that the index was in range.
// Other functions call it for that check alone. The reference points into the constant table and
// stays valid as long as the program runs.
const LayoutRow& layoutRow(int row) {
  // The index is signed, so both ends need a test. The -1 that parentRow() returns for the top row
  // is refused here as well: a loop that climbs the parents has to test for it before it asks for
  // the row.
  if (row < 0 || row >= kRowCount) {
    failLoudly("no layout row has the index", std::to_string(row));
  }
  return kLayout[row];
}

// Returns the direct container only; the page of a control takes repeated calls. The result is -1
// for a row that stands directly in the window, as PageControl does, and that value must not be
// passed back in.
int parentRow(int row) {
  // Called only for its range check; the row it returns is not used. Without it a wrong index
  // would read outside the parents array.
  layoutRow(row);
  return index().parents[row];
}

// The accessible name if the row has one, otherwise the caption exactly as the table has it, with
// its blanks and its "&": " Ergebnis " keeps both blanks, and "&keine" keeps the mark.
// accessibleNameOf() is the function that takes them out. The view points at a literal of the
// table and stays valid; it is empty if the row has neither text.
std::string_view labelOf(int row) {
  const LayoutRow& control = layoutRow(row);
  if (!control.accessibleName.empty()) {
    return control.accessibleName;
  }
  return control.caption;
}

// The name as plain text. An accessible name is taken over as it stands; a caption first loses the
// mnemonic marks and then the blanks at both ends. So "2&0 %" becomes "20 %", " Klassenarbeiten "
// becomes "Klassenarbeiten", and KL_GroupBox2 gives "Klausur und Wichtung" whatever its caption
// says. The string is a copy because the result may differ from anything in the table.
std::string accessibleNameOf(int row) {
  const LayoutRow& control = layoutRow(row);
  // This text does not go through the steps below, so an "&" in the accessible name column would
  // stay visible as an "&". Mnemonics belong in the caption column only.
  if (!control.accessibleName.empty()) {
    return std::string(control.accessibleName);
  }
  std::string name;
  // Goes by bytes, which is enough for UTF-8: in a character such as "ü" each byte is 0x80 or more
  // and cannot be mistaken for "&" or a blank.
  for (std::size_t at = 0; at < control.caption.size(); ++at) {
    // The second test keeps the step to the next character inside the caption. An "&" that ends
    // the caption marks nothing and is copied like any other character.
    if (control.caption[at] == '&' && at + 1 < control.caption.size()) {
      ++at;  // "&&" is one "&"; "&K" is the mnemonic's K
    }
    name += control.caption[at];
  }
  // Runs after the marks are gone, so a blank that stood behind a leading "&" is trimmed too.
  // Blanks inside the name stay.
  const std::size_t first = name.find_first_not_of(' ');
  // An empty caption or one of blanks only has no first character to start from; npos must not
  // reach the subtraction below.
  if (first == std::string::npos) {
    return {};
  }
  // The length counts both ends, hence the + 1. For " Ergebnis " the first character is at 1 and
  // the last at 8, which gives 8 - 1 + 1 = 8 characters. The second search always finds something,
  // because the first one did.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Tells from the height alone whether a Display has room for at least two lines of its font.
// Klasse_Rechenweg_Edit6 is 94 high with a font of 17, and 94 >= 34 makes it a field of lines.
// NotenDurchschnitt_Edit1 is 30 high with a font of 20, and 30 < 40 leaves it at one line.
// Changing a row's height or font can therefore change this answer. Other kinds give false however
// tall they are, the Memo included.
bool showsLines(const LayoutRow& row) {
  return row.kind == ControlKind::Display && row.place.height >= 2 * fontSpec(row.font).height;
}

// The rule depends on the kind alone, not on the Tab position, the flags or the present state.
// KDurchschnitt_Edit1, a Display, has the Tab position 1 in the table and still gets Never.
// layoutRow() checks the index first.
FocusRule focusRuleOf(int row) {
  switch (layoutRow(row).kind) {
    case ControlKind::Entry:
    case ControlKind::Button:
      // Buttons share the rule of the entry fields, in spite of its name.
      return FocusRule::Entry;
    case ControlKind::Radio:
      // Radio buttons have a rule of their own, while their tab stop moves within the group:
      // Form::choose() gives it to the chosen button and takes it from the others.
      return FocusRule::Choice;
    case ControlKind::Memo:
    case ControlKind::Table:
    case ControlKind::Grid:
      // The kinds whose content is there to be read. A Display is not among them, even one that
      // showsLines() accepts.
      return FocusRule::Reading;
    // These kinds are listed one by one instead of under a default, so that a compiler can warn
    // when a new ControlKind has no rule yet.
    case ControlKind::Pages:
    case ControlKind::Page:
    case ControlKind::Box:
    case ControlKind::Label:
    case ControlKind::Display:
    case ControlKind::Chart:
      break;
  }
  // Also the answer for a value that is none of the enumerators.
  return FocusRule::Never;
}

// The message in one write, without printf, which would otherwise be all of printf the browser's
// module carries.
void failLoudly(std::string_view what, std::string_view name) {
  // The parts are put together as what, blank, name in quotes and line end. rowOf("KA5_Edit1")
  // gives: Ferolim: no control of the layout is named "KA5_Edit1". The quotes make an empty name
  // or one with a stray blank visible.
  std::string message = "Ferolim: ";
  message += what;
  message += " \"";
  message += name;
  message += "\"\n";
  // Written by its length, as the text is not handled as a zero-terminated string. The result is
  // not looked at, since the program ends in any case.
  std::fwrite(message.data(), 1, message.size(), stderr);
  // abort() need not write out buffered streams, so without this the message could be lost where
  // the error stream is buffered.
  std::fflush(stderr);
  // Ends the program in release builds too, which an assert would not do once NDEBUG is set.
  // Callers count on not coming back: rowOf() reads its optional and layoutRow() its array right
  // after the check, with no other way out.
  std::abort();
}

}  // namespace ferolim
