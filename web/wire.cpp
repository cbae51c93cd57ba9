// SPDX-License-Identifier: GPL-3.0-or-later
// The browser module's events and records: what the view may ask, with which arguments, and
// what each answer holds. Only translation lives here; every rule of a page is the model's.

#include "web/wire.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "page/form.h"
#include "page/info_text.h"
#include "page/layout.h"
#include "web/wire_types.h"

namespace ferolim {

// --- the records' sources

// One layout row, read through the layout table's own functions.
struct LayoutEntry {
  int row = 0;
  const LayoutRow& control() const { return layoutRow(row); }
};

// The same row as the view attaches to it: what it is and where.
struct ControlEntry {
  int row = 0;
};

// What a page says besides its fields: a calculator page's outcome, the page "Klasse"'s message
// and its selected student's Rechenweg.
struct PageRecord {
  bool error = false;
  std::string reason;
  std::string results;
  std::string rechenweg;
  std::optional<std::string> errorField;
};

struct SheetRowRecord {
  std::string header;
  std::string summary;
  bool refused = false;
  std::vector<std::string> cells;
  std::vector<std::string> choices;
  int decided = -1;
};

struct SheetRecord {
  std::vector<std::string> titles;
  std::vector<SheetRowRecord> rows;
  std::string message;
  int orderColumn = -1;
  bool descending = false;
  int markColumn = -1;
};

struct ClipboardRecord {
  std::string text;
  std::string html;
};

struct PatchRecord {
  Keyed<ControlState> controls;
  std::optional<std::string> focus;
  bool select = false;
  Keyed<PageRecord> pages;
  std::optional<SheetRecord> sheet;
  std::optional<int> selected;
  std::optional<ClipboardRecord> clipboard;
  bool waits = false;
};

// --- the words

template <>
struct EnumOf<ControlKind> {
  static constexpr std::string_view name = "Kind";
  static constexpr std::string_view note = FEROLIM_NOTE("What a layout row is.");
  static constexpr std::array words{
      std::pair{ControlKind::Pages, "pageControl"}, std::pair{ControlKind::Page, "page"},
      std::pair{ControlKind::Box, "group"},         std::pair{ControlKind::Label, "label"},
      std::pair{ControlKind::Radio, "radio"},       std::pair{ControlKind::Entry, "edit"},
      std::pair{ControlKind::Display, "display"},   std::pair{ControlKind::Button, "button"},
      std::pair{ControlKind::Memo, "memo"},         std::pair{ControlKind::Table, "table"},
      std::pair{ControlKind::Chart, "chart"},       std::pair{ControlKind::Grid, "grid"},
  };
};

template <>
struct EnumOf<FocusRule> {
  static constexpr std::string_view name = "FocusRule";
  static constexpr std::string_view note = FEROLIM_NOTE(
      "never: neither Tab nor a click focuses it (frames, labels, result fields); entry: Tab "
      "while a tab stop, and a click; choice: Tab while a tab stop, a click chooses without "
      "focusing; reading: a text or table read by scrolling.");
  static constexpr std::array words{
      std::pair{FocusRule::Never, "never"},
      std::pair{FocusRule::Entry, "entry"},
      std::pair{FocusRule::Choice, "choice"},
      std::pair{FocusRule::Reading, "reading"},
  };
};

// --- the records

namespace {

std::optional<std::string> nameOrNull(std::string_view name) {
  return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// The name of the page (tab sheet) that holds the row; "" for the page control itself.
std::string_view pageNameOf(int row) {
  for (int at = row; at >= 0; at = parentRow(at)) {
    if (layoutRow(at).kind == ControlKind::Page) {
      return layoutRow(at).name;
    }
  }
  return "";
}

}  // namespace

template <>
struct RecordOf<FontSpec> {
  static constexpr std::string_view name = "Font";
  static constexpr std::string_view note = FEROLIM_NOTE("");
  static constexpr std::array fields{
      field<FontSpec>(
          "family", [](const FontSpec& f) -> const auto& { return f.family; }, FEROLIM_NOTE("")),
      field<FontSpec>(
          "size", [](const FontSpec& f) -> const auto& { return f.height; },
          FEROLIM_NOTE("character height in design pixels")),
      field<FontSpec>(
          "bold", [](const FontSpec& f) -> const auto& { return f.bold; }, FEROLIM_NOTE("")),
  };
};

template <>
struct RecordOf<LayoutEntry> {
  using E = LayoutEntry;
  static constexpr std::string_view name = "LayoutRow";
  static constexpr std::string_view note = FEROLIM_NOTE(
      "One row of the window's layout table. Places and sizes are design pixels inside the "
      "parent.");
  static constexpr std::array fields{
      field<E>(
          "name", [](const E& e) { return e.control().name; }, FEROLIM_NOTE("")),
      field<E>(
          "kind", [](const E& e) { return e.control().kind; }, FEROLIM_NOTE("")),
      field<E>(
          "parent", [](const E& e) { return e.control().parent; },
          FEROLIM_NOTE("a row's name, or \"Form1\" for the window itself")),
      field<E>(
          "x", [](const E& e) { return e.control().place.left; }, FEROLIM_NOTE("")),
      field<E>(
          "y", [](const E& e) { return e.control().place.top; }, FEROLIM_NOTE("")),
      field<E>(
          "width", [](const E& e) { return e.control().place.width; }, FEROLIM_NOTE("")),
      field<E>(
          "height", [](const E& e) { return e.control().place.height; }, FEROLIM_NOTE("")),
      field<E>(
          "font",
          [](const E& e) {
            const FontSpec font = fontSpec(e.control().font);
            return font.family.empty() ? std::nullopt : std::optional<FontSpec>(font);
          },
          FEROLIM_NOTE("null: the parent's")),
      field<E>(
          "caption", [](const E& e) { return e.control().caption; },
          FEROLIM_NOTE("\"&\" before a mnemonic")),
      field<E>(
          "accessibleName", [](const E& e) { return e.control().accessibleName; },
          FEROLIM_NOTE("\"\" where the caption says it")),
      field<E>(
          "readerName", [](const E& e) { return accessibleNameOf(e.row); },
          FEROLIM_NOTE("the name a reader hears, by the layout table's rule, as on the desktop")),
      field<E>(
          "focus", [](const E& e) { return focusRuleOf(e.row); },
          FEROLIM_NOTE("how the control takes the focus, as on the desktop")),
      field<E>(
          "tabOrder", [](const E& e) { return e.control().tab; },
          FEROLIM_NOTE("position among the siblings; negative: none")),
      field<E>(
          "maxLength", [](const E& e) { return e.control().maxLength; },
          FEROLIM_NOTE("0: no limit")),
      field<E>(
          "hidden", [](const E& e) { return e.control().has(kHidden); },
          FEROLIM_NOTE("hidden at start")),
      field<E>(
          "checked", [](const E& e) { return e.control().has(kChecked); },
          FEROLIM_NOTE("the radio button chosen at start")),
      field<E>(
          "noTabStop", [](const E& e) { return e.control().has(kNoTabStop); },
          FEROLIM_NOTE("not a tab stop at start")),
      field<E>(
          "mainResult", [](const E& e) { return e.control().has(kMainResult); },
          FEROLIM_NOTE("a page's main result field: the error display")),
      field<E>(
          "toggle", [](const E& e) { return e.control().has(kToggle); },
          FEROLIM_NOTE("a button that stays pressed (its `checked`) while what it opens is open")),
      field<E>(
          "labelFor", [](const E& e) { return nameOrNull(e.control().labelFor); },
          FEROLIM_NOTE("a label: the field it names")),
      field<E>(
          "group",
          [](const E& e) {
            return e.control().kind == ControlKind::Radio ? nameOrNull(e.control().parent)
                                                          : std::nullopt;
          },
          FEROLIM_NOTE("radio buttons of one exclusive group share it")),
      field<E>(
          "page", [](const E& e) { return nameOrNull(pageNameOf(e.row)); },
          FEROLIM_NOTE("the page (tab sheet) that holds it; null for the page control")),
  };
};

template <>
struct RecordOf<ControlEntry> {
  using E = ControlEntry;
  static constexpr std::string_view name = "ControlRow";
  static constexpr std::string_view note =
      FEROLIM_NOTE("A layout row as the view attaches to it, without what the markup holds.");
  static constexpr std::array fields{
      field<E>(
          "name", [](const E& e) { return layoutRow(e.row).name; }, FEROLIM_NOTE("")),
      field<E>(
          "kind", [](const E& e) { return layoutRow(e.row).kind; }, FEROLIM_NOTE("")),
      field<E>(
          "page", [](const E& e) { return nameOrNull(pageNameOf(e.row)); },
          FEROLIM_NOTE("the page (tab sheet) that holds it; null for the page control")),
      field<E>(
          "readerName", [](const E& e) { return accessibleNameOf(e.row); },
          FEROLIM_NOTE("the name a reader hears, by the layout table's rule")),
  };
};

template <>
struct RecordOf<ControlState> {
  using C = ControlState;
  static constexpr std::string_view name = "ControlPatch";
  static constexpr std::string_view note =
      FEROLIM_NOTE("A control's state as the model keeps it, sent whole when any of it changed.");
  static constexpr std::array fields{
      field<C>(
          "text", [](const C& c) -> const auto& { return c.text; },
          FEROLIM_NOTE("entry, display and memo: the text")),
      field<C>(
          "caption", [](const C& c) -> const auto& { return c.caption; },
          FEROLIM_NOTE("label, radio button, button, frame: the caption")),
      field<C>(
          "shown", [](const C& c) -> const auto& { return c.shown; },
          FEROLIM_NOTE("its own visibility; a hidden container hides what it holds")),
      field<C>(
          "tabStop", [](const C& c) -> const auto& { return c.tabStop; },
          FEROLIM_NOTE("whether Tab stops here while it is shown")),
      field<C>(
          "checked", [](const C& c) -> const auto& { return c.checked; },
          FEROLIM_NOTE("radio button: the chosen one of its group")),
      field<C>(
          "error", [](const C& c) -> const auto& { return c.error; },
          FEROLIM_NOTE("a main result field: the error display")),
      field<C>(
          "refused", [](const C& c) -> const auto& { return c.refused; },
          FEROLIM_NOTE("entry field: refused by the last calculation")),
      field<C>(
          "description", [](const C& c) -> const auto& { return c.description; },
          FEROLIM_NOTE("what a reader hears besides the name; a refused field's reason")),
  };
};

template <>
struct RecordOf<PageRecord> {
  using P = PageRecord;
  static constexpr std::string_view name = "PageState";
  static constexpr std::string_view note = FEROLIM_NOTE("What a page says besides its fields.");
  static constexpr std::array fields{
      field<P>(
          "error", [](const P& p) -> const auto& { return p.error; },
          FEROLIM_NOTE("the page shows the error display")),
      field<P>(
          "reason", [](const P& p) -> const auto& { return p.reason; },
          FEROLIM_NOTE("why, as a sentence; \"\" without an error")),
      field<P>(
          "results", [](const P& p) -> const auto& { return p.results; },
          FEROLIM_NOTE("the results as one line (on the page \"Klasse\" its message), for "
                       "screen readers")),
      field<P>(
          "rechenweg", [](const P& p) -> const auto& { return p.rechenweg; },
          FEROLIM_NOTE("the worked calculation, lines joined by \"\\n\"; \"\" for none")),
      field<P>(
          "errorField", [](const P& p) -> const auto& { return p.errorField; },
          FEROLIM_NOTE("the field that shows the error display; null on a page without one")),
  };
};

template <>
struct RecordOf<SheetRowRecord> {
  using R = SheetRowRecord;
  static constexpr std::string_view name = "SheetRow";
  static constexpr std::string_view note =
      FEROLIM_NOTE("One student of the page \"Klasse\"'s table.");
  static constexpr std::array fields{
      field<R>(
          "header", [](const R& r) -> const auto& { return r.header; },
          FEROLIM_NOTE("the name, or the line (\"Zeile 4\") where the paste had no names")),
      field<R>(
          "summary", [](const R& r) -> const auto& { return r.summary; },
          FEROLIM_NOTE("what a reader says for the row: \"Anna, Durchschnitt 3,375, Note 3\"")),
      field<R>(
          "refused", [](const R& r) -> const auto& { return r.refused; },
          FEROLIM_NOTE("no result: after the marks read, the last cell is the reason")),
      field<R>(
          "cells", [](const R& r) -> const auto& { return r.cells; },
          FEROLIM_NOTE("the marks read (\"5 4 | 2 6 5 1\"), then the result columns' texts")),
      field<R>(
          "choices", [](const R& r) -> const auto& { return r.choices; },
          FEROLIM_NOTE("a tie's two marks (\"2\", \"3\"), lower first; empty without a tie")),
      field<R>(
          "decided", [](const R& r) -> const auto& { return r.decided; },
          FEROLIM_NOTE("which of the choices is decided: 0 or 1; -1 while open")),
  };
};

template <>
struct RecordOf<SheetRecord> {
  using S = SheetRecord;
  static constexpr std::string_view name = "Sheet";
  static constexpr std::string_view note =
      FEROLIM_NOTE("The page \"Klasse\"'s table as the model shows it.");
  static constexpr std::array fields{
      field<S>(
          "titles", [](const S& s) -> const auto& { return s.titles; },
          FEROLIM_NOTE("the column titles, the name's first")),
      field<S>(
          "rows", [](const S& s) -> const auto& { return s.rows; }, FEROLIM_NOTE("")),
      field<S>(
          "message", [](const S& s) -> const auto& { return s.message; },
          FEROLIM_NOTE("the last paste's outcome, the open decisions")),
      field<S>(
          "orderColumn", [](const S& s) -> const auto& { return s.orderColumn; },
          FEROLIM_NOTE("the column the rows are sorted by (0 the name); -1: pasted order")),
      field<S>(
          "descending", [](const S& s) -> const auto& { return s.descending; },
          FEROLIM_NOTE("sorted down rather than up")),
      field<S>(
          "markColumn", [](const S& s) -> const auto& { return s.markColumn; },
          FEROLIM_NOTE("the whole mark's column (0 the name); -1 for none")),
  };
};

template <>
struct RecordOf<ClipboardRecord> {
  using C = ClipboardRecord;
  static constexpr std::string_view name = "Clipboard";
  static constexpr std::string_view note = FEROLIM_NOTE("What a copy puts on the clipboard.");
  static constexpr std::array fields{
      field<C>(
          "text", [](const C& c) -> const auto& { return c.text; }, FEROLIM_NOTE("the plain text")),
      field<C>(
          "html", [](const C& c) -> const auto& { return c.html; },
          FEROLIM_NOTE("beside it, an HTML table whose numbers carry their values; \"\" for none")),
  };
};

template <>
struct RecordOf<PatchRecord> {
  using P = PatchRecord;
  static constexpr std::string_view name = "Patch";
  static constexpr std::string_view note = FEROLIM_NOTE("What an event changed.");
  static constexpr std::array fields{
      field<P>(
          "controls", [](const P& p) -> const auto& { return p.controls; },
          FEROLIM_NOTE("the controls whose state changed, by name")),
      field<P>(
          "focus", [](const P& p) -> const auto& { return p.focus; },
          FEROLIM_NOTE("where the focus goes; null: where it is")),
      field<P>(
          "select", [](const P& p) -> const auto& { return p.select; },
          FEROLIM_NOTE("the focused field's text selected")),
      field<P>(
          "pages", [](const P& p) -> const auto& { return p.pages; },
          FEROLIM_NOTE("the pages the event touched, by name")),
      field<P>(
          "sheet", [](const P& p) -> const auto& { return p.sheet; },
          FEROLIM_NOTE("the class table, when its rows are drawn anew")),
      field<P>(
          "selected", [](const P& p) -> const auto& { return p.selected; },
          FEROLIM_NOTE("the class table's selected row (-1: none), after an event on its page")),
      field<P>(
          "clipboard", [](const P& p) -> const auto& { return p.clipboard; },
          FEROLIM_NOTE("a copy: what goes on the clipboard; null: the clipboard stays")),
      field<P>(
          "waits", [](const P& p) -> const auto& { return p.waits; },
          FEROLIM_NOTE("the event showed a result before the locale's separator was known: "
                       "nothing of it is shown, the answer to \"separator\" holds it")),
  };
};

// --- the window's state and its events

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

// A part as encodeURIComponent wrote it; a "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view part) {
  std::string text;
  for (std::size_t at = 0; at < part.size(); ++at) {
    if (part[at] == '%' && at + 2 < part.size() && hexDigit(part[at + 1]) >= 0 &&
        hexDigit(part[at + 2]) >= 0) {
      text += static_cast<char>(hexDigit(part[at + 1]) * 16 + hexDigit(part[at + 2]));
      at += 2;
    } else {
      text += part[at];
    }
  }
  return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 1;
  }
}

int numberOf(std::string_view text, int fallback) {
  int number = 0;
  if (text.empty() || text.size() > 6) {
    return fallback;
  }
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return fallback;
    }
    number = number * 10 + (c - '0');
  }
  return number;
}

// The cells the browser read from the clipboard's HTML table, as the view writes them for the
// event "pasteTable".
CellGrid cellGridOf(std::string_view table) {
  CellGrid grid;
  if (table.empty()) {
    return grid;
  }
  for (const std::string_view line : split(table, '\n')) {
    std::vector<GridCell>& row = grid.emplace_back();
    if (line.empty()) {
      continue;
    }
    for (const std::string_view cell : split(line, '\t')) {
      const std::vector<std::string_view> parts = split(cell, ',');
      const auto part = [&](std::size_t n) { return n < parts.size() ? parts[n] : ""; };
      row.push_back(GridCell{percentDecoded(part(0)), percentDecoded(part(1)), numberOf(part(2), 0),
                             numberOf(part(3), 1), numberOf(part(4), 1)});
    }
  }
  return grid;
}

}  // namespace

class FormView {
 public:
  FormView(std::string decimalSeparator, bool provisional)
      : separator_(decimalSeparator), settled_(!provisional) {
    form_.emplace(std::move(decimalSeparator));
  }

  // Until the locale's separator is settled, every event that changes the form is kept, so that
  // a form made with another one can be given the same events.
  void keep(std::span<const unsigned char> request) {
    if (!settled_) {
      kept_.emplace_back(request.begin(), request.end());
    }
  }
  // The locale's separator: under the one the form was made with nothing changes; under another
  // the form is made again with it and given the events so far, and every control and page is
  // answered.
  PatchRecord settle(const std::string& separator) {
    std::vector<std::vector<unsigned char>> events = std::move(kept_);
    kept_.clear();
    settled_ = true;
    if (separator != separator_) {
      separator_ = separator;
      form_.reset();
      form_.emplace(separator);
      for (const std::vector<unsigned char>& request : events) {
        answerRequest(*this, request);
      }
    } else if (!withheld_) {
      return {};
    }
    PatchRecord patch = state();
    patch.focus = std::move(withheldFocus_);
    patch.select = withheldSelect_;
    return patch;
  }
  // What an event changed, unless it shows a result while the separator is not settled: then
  // the view is told to wait (the result would show with the wrong separator) and settle()
  // answers it.
  PatchRecord screened(PatchRecord patch) {
    if (settled_ || !showsResults()) {
      return patch;
    }
    withheld_ = true;
    if (patch.focus) {
      withheldFocus_ = std::move(patch.focus);
      withheldSelect_ = patch.select;
    }
    PatchRecord waiting;
    waiting.waits = true;
    return waiting;
  }
  std::optional<PatchRecord> screened(std::optional<PatchRecord> patch) {
    return patch ? std::optional<PatchRecord>(screened(std::move(*patch))) : std::nullopt;
  }
  template <typename Other>
  Other screened(Other answer) {
    return answer;
  }

  template <typename Entry>
  static std::vector<Entry> rows() {
    std::vector<Entry> rows;
    for (int row = 0; row < static_cast<int>(layoutRows().size()); ++row) {
      rows.push_back({row});
    }
    return rows;
  }

  PatchRecord state() const {
    PatchRecord patch;
    for (int row = 0; row < static_cast<int>(layoutRows().size()); ++row) {
      patch.controls.entries.emplace_back(layoutRow(row).name, form_->state(row));
    }
    patch.focus = std::string(layoutRow(form_->startFocus()).name);
    for (const CalculatorPage* page : form_->calculatorPages()) {
      patch.pages.entries.emplace_back(layoutRow(page->pageRow()).name, pageRecord(*page));
    }
    patch.pages.entries.emplace_back(layoutRow(classPageRow()).name, classPageRecord());
    patch.sheet = sheet();
    patch.selected = form_->classPage().selectedStudent();
    return patch;
  }

  PatchRecord edit(int row, const std::string& text) { return patch(form_->edit(row, text), row); }
  PatchRecord choose(int row) { return patch(form_->choose(row), row); }
  PatchRecord press(int row) { return patch(form_->press(row), row); }
  PatchRecord copy(int row) const {
    PatchRecord patch;
    if (const std::optional<std::string> text = form_->copy(row)) {
      patch.clipboard = ClipboardRecord{*text, form_->copyHtml(row).value_or("")};
    }
    return patch;
  }
  std::optional<PatchRecord> paste(int row, const std::string& text) {
    const std::optional<Changes> changes = form_->paste(row, text);
    return changes ? std::optional<PatchRecord>(patch(*changes, row)) : std::nullopt;
  }
  PatchRecord pasteClass(const std::string& text) {
    return patch(form_->pasteClass(text), classPageRow());
  }
  PatchRecord selectStudent(int index) {
    return patch(form_->selectStudent(index), classPageRow());
  }
  PatchRecord pasteTable(const std::string& text, const std::string& table) {
    return patch(form_->pasteClass(ClipboardTable{text, cellGridOf(table), ""}), classPageRow());
  }
  PatchRecord decideStudent(int index, bool higher) {
    return patch(form_->decideStudent(index, higher), classPageRow());
  }
  PatchRecord typeOnStudent(int index, const std::string& key) {
    return patch(form_->typeOnStudent(index, key), classPageRow());
  }
  PatchRecord sortStudents(int column) {
    return patch(form_->sortStudents(column), classPageRow());
  }
  PatchRecord sortStudentsNext() { return patch(form_->sortStudentsNext(), classPageRow()); }
  // Indices outside the table are a fault of the view: they are left out rather than read.
  PatchRecord copyCells(const std::vector<int>& rows, const std::vector<int>& columns) const {
    const ClassOverview& sheet = form_->classOverview();
    const std::vector<int> rowIndices = within(rows, sheet.rowCount());
    const std::vector<int> columnIndices = within(columns, sheet.columnCount());
    PatchRecord patch;
    if (!rowIndices.empty() && !columnIndices.empty()) {
      patch.clipboard = ClipboardRecord{sheet.copyCells(rowIndices, columnIndices), ""};
    }
    return patch;
  }

 private:
  // Whether any page shows a result or a refusal, or the class table any student.
  bool showsResults() const {
    for (const CalculatorPage* page : form_->calculatorPages()) {
      if (!page->rechenbereit()) {
        return true;
      }
    }
    return form_->classSheet().rowCount() > 0;
  }

  int classPageRow() const { return form_->classPage().pageRow(); }
  bool onClassPage(int row) const {
    for (int at = row; at >= 0; at = parentRow(at)) {
      if (at == classPageRow()) {
        return true;
      }
    }
    return false;
  }

  static std::vector<int> within(const std::vector<int>& indices, int count) {
    std::vector<int> kept;
    for (const int index : indices) {
      if (index >= 0 && index < count) {
        kept.push_back(index);
      }
    }
    return kept;
  }

  static PageRecord pageRecord(const CalculatorPage& page) {
    return {page.showsError(), page.errorReason(), page.resultsText("; "), page.rechenweg(),
            std::string(layoutRow(page.mainResult()).name)};
  }

  PageRecord classPageRecord() const {
    PageRecord record;
    record.results = form_->state(classMessage_).caption;
    record.rechenweg = form_->copy(classRechenweg_).value_or("");
    return record;
  }

  // The rows as shown: in the order read, decided marks in their cells.
  SheetRecord sheet() const {
    const ClassOverview& sheet = form_->classOverview();
    SheetRecord record{sheet.columnTitles(), {}, form_->state(classMessage_).caption};
    record.orderColumn = sheet.order().column;
    record.descending = sheet.order().descending;
    record.markColumn = sheet.markColumn();
    for (int row = 0; row < sheet.rowCount(); ++row) {
      SheetRowRecord student{
          sheet.rowHeader(row), sheet.rowSummary(row), sheet.refused(row), {}, {}, -1};
      const int lastColumn = student.refused ? kFirstResultColumn : sheet.columnCount() - 1;
      for (int column = 1; column <= lastColumn; ++column) {
        student.cells.push_back(sheet.cellText(row, column));
      }
      const int pasted = sheet.studentAt(row);
      if (const std::optional<Tie> tie = sheet.tieOf(pasted)) {
        student.choices = {tie->lower, tie->higher};
        if (const std::optional<std::string> decided = sheet.decidedMark(pasted)) {
          student.decided = *decided == tie->higher ? 1 : 0;
        }
      }
      record.rows.push_back(std::move(student));
    }
    return record;
  }

  // The changed rows, the focus move, and the pages the event touched.
  PatchRecord patch(const Changes& changes, int eventRow) const {
    PatchRecord patch;
    std::vector<const CalculatorPage*> pages;  // a few pages: a set would cost more code
    bool classPage = onClassPage(eventRow);
    if (const CalculatorPage* page = form_->pageOf(eventRow)) {
      pages.push_back(page);
    }
    for (const int row : changes.rows) {
      patch.controls.entries.emplace_back(layoutRow(row).name, form_->state(row));
      if (const CalculatorPage* page = form_->pageOf(row)) {
        pages.push_back(page);
      }
      classPage = classPage || onClassPage(row);
      if (row == table_) {
        patch.sheet = sheet();
      }
    }
    if (changes.focus) {
      patch.focus = std::string(layoutRow(changes.focus->row).name);
      patch.select = changes.focus->selectText;
    }
    for (const CalculatorPage* page : form_->calculatorPages()) {  // in the pages' order
      if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
        patch.pages.entries.emplace_back(layoutRow(page->pageRow()).name, pageRecord(*page));
      }
    }
    if (classPage) {
      patch.pages.entries.emplace_back(layoutRow(classPageRow()).name, classPageRecord());
      patch.selected = form_->classPage().selectedStudent();
    }
    return patch;
  }

  std::string separator_;
  std::optional<Form> form_;
  bool settled_;
  std::vector<std::vector<unsigned char>> kept_;
  bool withheld_ = false;
  std::optional<std::string> withheldFocus_;
  bool withheldSelect_ = false;
  int table_ = rowOf("Klasse_Tabelle6");
  int classRechenweg_ = rowOf("Klasse_Rechenweg_Edit6");
  int classMessage_ = rowOf("Klasse_Meldung_Label6");
};

FormView* createFormView(std::string decimalSeparator, bool provisional) {
  return new FormView(std::move(decimalSeparator), provisional);
}

void destroyFormView(FormView* form) {
  delete form;
}

// --- requests

namespace {

enum class ArgKind : char { Text = 't', Index = 'i', Indices = 'l' };

struct Arg {
  std::string_view name;
  ArgKind kind;
};

// A request's arguments as read, in the event's order.
class Arguments {
 public:
  struct Value {
    std::string text;
    std::vector<int> indices;
  };
  std::vector<Value> values;
  const std::string& text(std::size_t at) const { return values[at].text; }
  int index(std::size_t at) const { return values[at].indices.front(); }
  const std::vector<int>& indices(std::size_t at) const { return values[at].indices; }
};

struct Event {
  std::string_view name;
  std::array<Arg, 2> args;
  std::size_t argCount;
  std::string (*answerType)();
  // The answer's JSON; a fault when a control is not in the layout.
  Answer (*run)(FormView&, const Arguments&);
  std::string_view note;
  bool changes;  // false for an event that only reads: it is not replayed (FormView::settle)
};

enum class Effect { Changes, Reads };

Answer unknownControl(const std::string& name) {
  return {{}, "unknown control " + name};
}

// The answer's JSON, written once per answer type rather than in every event that answers with it.
template <typename Result>
[[gnu::noinline]] Answer answered(FormView& form, Result result) {
  Json json;
  Wire<Result>::write(json, form.screened(std::move(result)));
  return Answer{json.take(), {}};
}

// An event whose answer `Run` (a lambda without captures) gives from the form and the
// arguments; the first argument of an event with `named` is a control's layout name.
template <typename Run>
constexpr Event event(std::string_view name, std::array<Arg, 2> args, std::size_t argCount, Run,
                      std::string_view note, Effect effect = Effect::Changes) {
  using Result = std::remove_cvref_t<std::invoke_result_t<Run, FormView&, const Arguments&>>;
  return {name,
          args,
          argCount,
          FEROLIM_TYPE_OF(Result),
          [](FormView& form, const Arguments& arguments) {
            return answered<Result>(form, Run{}(form, arguments));
          },
          note,
          effect == Effect::Changes};
}

// The same for an event on a control, which `Run` gets as its layout row.
template <typename Run>
constexpr Event onControl(std::string_view name, std::array<Arg, 2> args, std::size_t argCount, Run,
                          std::string_view note, Effect effect = Effect::Changes) {
  using Result = std::remove_cvref_t<std::invoke_result_t<Run, FormView&, int, const Arguments&>>;
  return {name,
          args,
          argCount,
          FEROLIM_TYPE_OF(Result),
          [](FormView& form, const Arguments& arguments) {
            const std::optional<int> row = findRow(arguments.text(0));
            if (!row) {
              return unknownControl(arguments.text(0));
            }
            return answered<Result>(form, Run{}(form, *row, arguments));
          },
          note,
          effect == Effect::Changes};
}

constexpr Arg kControl{"name", ArgKind::Text};
constexpr Arg kNone{"", ArgKind::Text};

// Every event the view may send. A new operation is one entry here (and its method above).
constexpr std::array kEvents{
    event(
        "layout", {kNone, kNone}, 0,
        [](FormView&, const Arguments&) { return FormView::rows<LayoutEntry>(); },
        FEROLIM_NOTE("every layout row, in the table's order"), Effect::Reads),
    event(
        "controls", {kNone, kNone}, 0,
        [](FormView&, const Arguments&) { return FormView::rows<ControlEntry>(); },
        FEROLIM_NOTE("every layout row's name, kind and page, in the table's order: what the view "
                     "needs to attach to the markup (a fifth of the layout's text)"),
        Effect::Reads),
    event(
        "info", {kNone, kNone}, 0, [](FormView&, const Arguments&) { return infoText(); },
        FEROLIM_NOTE("the Info page's text"), Effect::Reads),
    event(
        "state", {kNone, kNone}, 0, [](FormView& form, const Arguments&) { return form.state(); },
        FEROLIM_NOTE("every control and page, the class table and the start focus (the first "
                     "render)"),
        Effect::Reads),
    event(
        "separator", {Arg{"separator", ArgKind::Text}, kNone}, 1,
        [](FormView& form, const Arguments& a) { return form.settle(a.text(0)); },
        FEROLIM_NOTE("the locale's decimal separator, once it is known: under another one than the "
                     "form was made with, every control and page anew, as the events so far give "
                     "them with it"),
        Effect::Reads),
    onControl(
        "edit", {kControl, Arg{"text", ArgKind::Text}}, 2,
        [](FormView& form, int row, const Arguments& a) { return form.edit(row, a.text(1)); },
        FEROLIM_NOTE("the user changed an entry field's text")),
    onControl(
        "choose", {kControl, kNone}, 1,
        [](FormView& form, int row, const Arguments&) { return form.choose(row); },
        FEROLIM_NOTE("a radio button became the chosen one")),
    onControl(
        "press", {kControl, kNone}, 1,
        [](FormView& form, int row, const Arguments&) { return form.press(row); },
        FEROLIM_NOTE("a button was pressed")),
    onControl(
        "copy", {kControl, kNone}, 1,
        [](FormView& form, int row, const Arguments&) { return form.copy(row); },
        FEROLIM_NOTE("a copy request on the control: its clipboard, or null for nothing"),
        Effect::Reads),
    onControl(
        "paste", {kControl, Arg{"text", ArgKind::Text}}, 2,
        [](FormView& form, int row, const Arguments& a) { return form.paste(row, a.text(1)); },
        FEROLIM_NOTE("a paste into a mark field: a patch when the text held several cells, null "
                     "when the field takes it as typed text")),
    event(
        "pasteClass", {Arg{"text", ArgKind::Text}, kNone}, 1,
        [](FormView& form, const Arguments& a) { return form.pasteClass(a.text(0)); },
        FEROLIM_NOTE("a paste on the page \"Klasse\": the class in the text, computed")),
    event(
        "pasteTable", {Arg{"text", ArgKind::Text}, Arg{"table", ArgKind::Text}}, 2,
        [](FormView& form, const Arguments& a) { return form.pasteTable(a.text(0), a.text(1)); },
        FEROLIM_NOTE("a paste on the page \"Klasse\" with an HTML table beside the text: the "
                     "table's cells read by the browser, one row a line, cells between tabs, each "
                     "cell its text, value, language, column span and row span, percent-encoded "
                     "and between commas")),
    event(
        "selectStudent", {Arg{"index", ArgKind::Index}, kNone}, 1,
        [](FormView& form, const Arguments& a) { return form.selectStudent(a.index(0)); },
        FEROLIM_NOTE("the class table's row selected (-1: none)")),
    event(
        "decideStudent", {Arg{"index", ArgKind::Index}, Arg{"higher", ArgKind::Index}}, 2,
        [](FormView& form, const Arguments& a) {
          return form.decideStudent(a.index(0), a.index(1) != 0);
        },
        FEROLIM_NOTE("the tie of the class table's row decided by a click: 1 the higher mark, 0 "
                     "the lower")),
    event(
        "typeOnStudent", {Arg{"index", ArgKind::Index}, Arg{"key", ArgKind::Text}}, 2,
        [](FormView& form, const Arguments& a) {
          return form.typeOnStudent(a.index(0), a.text(1));
        },
        FEROLIM_NOTE("a key typed on the class table's row: a digit decides its tie, "
                     "\"Backspace\" or \"Delete\" opens it again")),
    event(
        "sortStudents", {Arg{"column", ArgKind::Index}, kNone}, 1,
        [](FormView& form, const Arguments& a) { return form.sortStudents(a.index(0)); },
        FEROLIM_NOTE("a click on the class table's column title (0 the name)")),
    event(
        "sortStudentsNext", {kNone, kNone}, 0,
        [](FormView& form, const Arguments&) { return form.sortStudentsNext(); },
        FEROLIM_NOTE("the class table's key for the next order: name, average, mark, pasted")),
    event(
        "copyCells", {Arg{"rows", ArgKind::Indices}, Arg{"columns", ArgKind::Indices}}, 2,
        [](FormView& form, const Arguments& a) {
          return form.copyCells(a.indices(0), a.indices(1));
        },
        FEROLIM_NOTE("the class table's cells by index, tab-separated; one cell as itself"),
        Effect::Reads),
};

// Reads the request's parts; nullopt for a request no event of the table describes.
struct Reader {
  std::span<const unsigned char> bytes;
  std::size_t at = 0;

  std::optional<std::pair<ArgKind, std::span<const unsigned char>>> part() {
    if (bytes.size() - at < 5) {
      return std::nullopt;
    }
    const auto kind = static_cast<ArgKind>(bytes[at]);
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at + 1, sizeof length);
    at += 5;
    if (bytes.size() - at < length) {
      return std::nullopt;
    }
    const std::span<const unsigned char> content = bytes.subspan(at, length);
    at += length;
    return std::pair{kind, content};
  }
};

std::optional<Arguments::Value> valueOf(ArgKind kind, std::span<const unsigned char> content) {
  Arguments::Value value;
  switch (kind) {
    case ArgKind::Text:
      value.text.assign(reinterpret_cast<const char*>(content.data()), content.size());
      return value;
    case ArgKind::Index:
    case ArgKind::Indices:
      if (content.size() % 4 != 0 || (kind == ArgKind::Index && content.size() != 4)) {
        return std::nullopt;
      }
      value.indices.resize(content.size() / 4);
      std::memcpy(value.indices.data(), content.data(), content.size());
      return value;
  }
  return std::nullopt;
}

}  // namespace

Answer answerRequest(FormView& form, std::span<const unsigned char> request) {
  Reader reader{request};
  const auto name = reader.part();
  if (!name || name->first != ArgKind::Text) {
    return {{}, "a request without an event name"};
  }
  const std::string_view eventName(reinterpret_cast<const char*>(name->second.data()),
                                   name->second.size());
  for (const Event& event : kEvents) {
    if (event.name != eventName) {
      continue;
    }
    Arguments arguments;
    for (std::size_t n = 0; n < event.argCount; ++n) {
      const auto part = reader.part();
      std::optional<Arguments::Value> value;
      if (part && part->first == event.args[n].kind) {
        value = valueOf(part->first, part->second);
      }
      if (!value) {
        return {{},
                std::string(eventName) + ": argument " + std::string(event.args[n].name) +
                    " missing or not of its kind"};
      }
      arguments.values.push_back(std::move(*value));
    }
    if (reader.at != request.size()) {
      return {{}, std::string(eventName) + ": more arguments than it takes"};
    }
    if (event.changes) {
      form.keep(request);
    }
    return event.run(form, arguments);
  }
  return {{}, "unknown event " + std::string(eventName)};
}

#ifdef FEROLIM_WIRE_NOTES

namespace {

// A note as a comment above what it describes, `indent` deep, its lines at most 100 wide.
void comment(std::string& out, std::string_view note, std::string_view indent) {
  std::string line;
  const auto flush = [&] {
    out += indent;
    out += "//";
    out += line;
    out += '\n';
    line.clear();
  };
  while (!note.empty()) {
    const std::size_t end = std::min(note.find(' '), note.size());
    if (!line.empty() && indent.size() + 2 + line.size() + 1 + end > 100) {
      flush();
    }
    line += ' ';
    line += note.substr(0, end);
    note.remove_prefix(std::min(end + 1, note.size()));
  }
  if (!line.empty()) {
    flush();
  }
}

template <typename E>
void writeWords(std::string& out) {
  comment(out, EnumOf<E>::note, "");
  out += "export type ";
  out += EnumOf<E>::name;
  out += " =";
  for (const auto& [word, text] : EnumOf<E>::words) {
    out += "\n  | '";
    out += text;
    out += "'";
  }
  out += ";\n\n";
}

template <typename T>
void writeRecord(std::string& out) {
  comment(out, RecordOf<T>::note, "");
  out += "export interface ";
  out += RecordOf<T>::name;
  out += " {\n";
  for (const Field<T>& field : RecordOf<T>::fields) {
    comment(out, field.note, "  ");
    out += "  ";
    out += field.key;
    out += ": ";
    out += field.type();
    out += ";\n";
  }
  out += "}\n\n";
}

std::string_view typeOf(ArgKind kind) {
  switch (kind) {
    case ArgKind::Text:
      return "string";
    case ArgKind::Index:
      return "number";
    case ArgKind::Indices:
      return "number[]";
  }
  return "never";
}

}  // namespace

std::string contractText() {
  std::string out =
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "// The browser module's wire as TypeScript, written by web/contract_main.cpp from the "
      "records\n// and events of web/wire.cpp (scripts/web.sh writes it; a test compares it). "
      "Do not edit:\n// change web/wire.cpp.\n\n";
  writeWords<ControlKind>(out);
  writeWords<FocusRule>(out);
  writeRecord<FontSpec>(out);
  writeRecord<LayoutEntry>(out);
  writeRecord<ControlEntry>(out);
  writeRecord<ControlState>(out);
  writeRecord<PageRecord>(out);
  writeRecord<SheetRowRecord>(out);
  writeRecord<SheetRecord>(out);
  writeRecord<ClipboardRecord>(out);
  writeRecord<PatchRecord>(out);
  out +=
      "// Every event the view may send: its arguments and its answer.\nexport interface Events "
      "{\n";
  for (const Event& event : kEvents) {
    comment(out, event.note, "  ");
    out += "  ";
    out += event.name;
    out += ": { args: [";
    for (std::size_t n = 0; n < event.argCount; ++n) {
      out += n == 0 ? "" : ", ";
      out += event.args[n].name;
      out += ": ";
      out += typeOf(event.args[n].kind);
    }
    out += "]; answer: ";
    out += event.answerType();
    out += " };\n";
  }
  out +=
      "}\n\n"
      "// One window's state in the module. call() throws on a fault of the view: an event or a "
      "control\n// name the module does not know.\n"
      "export interface PageModel {\n"
      "  call<E extends keyof Events>(event: E, ...args: Events[E]['args']): "
      "Events[E]['answer'];\n"
      "  delete(): void;\n"
      "}\n\n"
      "export interface FerolimModule {\n"
      "  // provisional: the separator is told again by the event \"separator\" (web/src/main.ts)\n"
      "  Ferolim: new (decimalSeparator: string, provisional?: boolean) => PageModel;\n"
      "}\n\n"
      "export type CreateFerolim = (options?: Record<string, unknown>) => "
      "Promise<FerolimModule>;\n";
  return out;
}

#endif

}  // namespace ferolim
