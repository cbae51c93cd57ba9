// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ferolim {

// What a view shows of one control of the layout. A view keeps its control in step with this
// record; which member matters depends on the control's kind.
struct ControlState {
  std::string text;      // entry, display and memo: the text
  std::string caption;   // label, radio button, button, group box, page: the caption
  bool shown = true;     // its own visibility; a hidden container hides everything it holds
  bool tabStop = false;  // whether the Tab key stops here while it is shown
  bool checked = false;  // radio button: the chosen one of its group
  bool error = false;    // a page's main result field: the error display (red)
  bool refused = false;  // entry field: refused by the last calculation (marked)
  // What a reader hears besides the name, and a field's tooltip. It is drawn, never kept: on a
  // calculator page from the page's outcome, whose own texts (the reason, the summary, the
  // Rechenweg; page/page_outcome.h) are what every view says of it; on the page "Klasse" from the
  // class sheet. A view that wants one of those texts takes it from there, not from here.
  std::string description;

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

// Where the focus goes after an event; an edit field's whole text is then selected, so that the
// next key typed replaces it.
struct FocusRequest {
  int row = -1;
  bool selectText = false;

  friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
};

// What an event changed: the rows whose state the view applies again (in no particular order,
// each once), and the focus move, if any. The control the user edited is not among the rows for
// its text: the view shows that text already.
struct Changes {
  std::vector<int> rows;
  std::optional<FocusRequest> focus;
};

}  // namespace ferolim
