// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed layout of the window's six pages as plain data: one row per control, the same rows
// for every view. Places, sizes and font heights are design pixels at 120 pixels per inch; a view
// scales them to its screen. A control is known by its row: its index in layoutRows() or its
// layout name ("L5_Edit1").

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ferolim {

enum class ControlKind {
  Pages,    // the page control holding the six pages
  Page,     // one page (tab sheet); its caption is the tab's
  Box,      // a group box: a frame with an optional caption
  Label,    // a fixed caption
  Radio,    // a radio button; the radio buttons of one parent form one exclusive group
  Entry,    // a mark or weight entry field
  Display,  // a result field only the program writes
  Button,   // a calculate button
  Memo,     // the read-only Info text
  Table,    // a table the program fills, one row a student (the page "Klasse"; see class_sheet.h)
  Chart,    // a bar chart drawn from its text (a Grid's two lines), its description read instead
  Grid,     // a small read-only table from its text: tab-separated lines, the first the column
            // titles, the first cell of each other line its row's header
};

enum class FontFace {
  Inherited,
  Arial17,
  Arial20,
  ArialBold17,
  ArialBold18,
  ArialBold20,
  ArialNarrow17,
  CourierBold20,
  Times20,
};

struct FontSpec {
  std::string_view family;  // "" for an inherited font
  int height = 0;           // character height in design pixels
  bool bold = false;
};
FontSpec fontSpec(FontFace face);

struct DesignRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The start-up facts and looks of a control, or-ed together in LayoutRow::flags.
enum LayoutFlag : unsigned {
  kChecked = 1,      // the radio button chosen at start
  kHidden = 2,       // hidden at start
  kNoTabStop = 4,    // not a tab stop at start (an entry field, or a radio button though checked)
  kMainResult = 8,   // a page's main result field: navy text, the error display
  kHandCursor = 16,  // the hand cursor over the control
  kToggle = 32,      // a button that stays pressed while what it opens is open (its `checked`)
  kStatus = 64,      // a status line: a reader hears each change of its text
};

struct LayoutRow {
  ControlKind kind;
  std::string_view name;
  std::string_view parent;  // a row's name, or "Form1" for the window itself
  DesignRect place;         // inside the parent; empty for a page
  FontFace font;
  int tab;                          // position in the Tab order among its siblings; -1: none
  int maxLength;                    // entry fields: the length limit of typing, 0 for none
  std::string_view caption;         // UTF-8; for a page its tab's caption; "&" before a mnemonic
  std::string_view accessibleName;  // "" where the caption says it; an entry field's label
  unsigned flags;                   // LayoutFlag
  std::string_view labelFor;        // a label: the name of the field it names, else ""

  bool has(LayoutFlag flag) const { return (flags & flag) != 0; }
};

// The window around the pages.
struct WindowSpec {
  std::string_view name = "Form1";
  std::string_view caption = "Ferolim";
  int clientWidth = 882, clientHeight = 627;  // design pixels
  std::string_view fontFamily = "MS Sans Serif";
  int fontHeight = 14;
};
inline constexpr WindowSpec kWindow{};

// Every row, each container before what it holds.
std::span<const LayoutRow> layoutRows();

// The row of the control with this name. A name the table does not have is a fault of the
// program: it is reported with the name on the error stream and the program ends, in every build.
int rowOf(std::string_view name);
// The same without the failure, for a view that looks a name up on behalf of its user.
std::optional<int> findRow(std::string_view name);
const LayoutRow& layoutRow(int row);
// The parent's row; -1 for a child of the window.
int parentRow(int row);

// The label of a field for a reader and for messages ("sonstige Leistung 5", "Durchschnitt"): its
// accessible name, else its caption.
std::string_view labelOf(int row);

// The name every view gives the control for a reader: its accessible name, else its caption
// without the mnemonic's "&" and the blanks around it ("Klausur und Wichtung" for the frame
// captioned " Klausur ").
std::string accessibleNameOf(int row);

// Whether a result field shows several lines: one as high as two lines of its font or more (the
// selected student's Rechenweg on the page "Klasse"), in every view.
bool showsLines(const LayoutRow& row);

// How a control takes the focus, in every view.
enum class FocusRule {
  Never,    // the page control and its pages, frames, labels and result fields: read and copied,
            // never entered, so neither Tab nor a click gives them the focus
  Entry,    // entry fields and buttons: by Tab while a tab stop, and by a click
  Choice,   // radio buttons: by Tab while a tab stop; a click chooses without taking it
  Reading,  // the Info text and the results table: read by scrolling
};
FocusRule focusRuleOf(int row);

// Ends the program with a message on the error stream: a fault no user input can cause.
[[noreturn]] void failLoudly(std::string_view what, std::string_view name);

}  // namespace ferolim
