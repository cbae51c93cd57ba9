// The JavaScript face of the page model for the browser view, compiled to WebAssembly: the
// layout table and the Info text as they are, and a form whose events answer with a JSON patch
// of what changed. Only translation lives here; every rule of a page is the model's.
//
// A plain C interface, so that the loader needs no glue beyond emscripten's own: web/interface.js
// (run inside the loader) turns it into the objects web/src/contract.ts describes.
//
// Texts cross as UTF-8 with their length in bytes (so a NUL or any other byte stays in the
// text, and a text of any size fits what the caller allocated for it); the caller keeps and
// frees what it passed. Every answer is a block the caller owns and frees with free(): its
// length in bytes as a 32-bit number, then the UTF-8 bytes (not terminated).
//
//   ferolim_layout()                 every layout row as JSON, in the table's order
//   ferolim_info()                   the Info page's text
//   ferolim_create(separator)        the window's state; its decimal separator is the locale's
//   ferolim_destroy(form)
//   ferolim_edit(form, name, text)   the user changed an entry field's text
//   ferolim_choose(form, name)       a radio button became the chosen one
//   ferolim_press(form, name)        a calculate button was pressed
//   ferolim_state(form)              every control, every page, the start focus (the first render)
//   ferolim_copy(form, name)         what a copy request on that control copies ("" for nothing)
//   ferolim_paste(form, name, text)  a paste into a mark field: the patch when the text held
//                                    several cells, "" when the field pastes it as typed text
//   ferolim_paste_class(form, text)  a paste on the page "Klasse": the class in the text, computed
//   ferolim_select_student(form, i)  the table's row i selected (-1: none)
//   ferolim_sheet(form)              the page "Klasse"'s table (below)
//   ferolim_copy_cells(form, rows, rowCount, columns, columnCount)
//                                    the table's cells by index (arrays of int), tab-separated;
//                                    one cell as itself
//
// The table: {"titles": [column titles, the name's first], "rows": [{"header", "summary", "cells":
// [the result columns' texts], "refused"}], "selected": index or -1, "message"}. A refused row has
// its reason as its only cell.
//
// A patch: {"controls": {name: ControlState, ...}, "focus": name or null, "select": bool,
// "pages": {pageName: {"error", "reason", "results", "rechenweg"}}}; a name the table does not
// have gives {"error": "unknown control NAME"}.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "page/form.h"
#include "page/info_text.h"
#include "page/layout.h"

namespace ferolim {
namespace {

// A JSON text written piece by piece; keys and strings are escaped, UTF-8 passes as it is.
class Json {
 public:
  void raw(std::string_view text) { out_ += text; }
  void string(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\n':
          out_ += "\\n";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out_ += escaped;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }
  // A member of an object: a comma before every member but the first.
  void key(std::string_view name) {
    if (needsComma_) {
      out_ += ',';
    }
    string(name);
    out_ += ':';
    needsComma_ = false;
  }
  void open(char bracket) {
    separate();
    out_ += bracket;
    needsComma_ = false;
  }
  void close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
  }
  // An element of an array.
  void item(std::string_view value) {
    separate();
    string(value);
    needsComma_ = true;
  }
  void member(std::string_view name, std::string_view value) {
    key(name);
    string(value);
    needsComma_ = true;
  }
  void member(std::string_view name, const char* value) { member(name, std::string_view(value)); }
  void member(std::string_view name, bool value) {
    key(name);
    out_ += value ? "true" : "false";
    needsComma_ = true;
  }
  void member(std::string_view name, int value) {
    key(name);
    out_ += std::to_string(value);
    needsComma_ = true;
  }
  void nullMember(std::string_view name) {
    key(name);
    out_ += "null";
    needsComma_ = true;
  }
  std::string take() { return std::move(out_); }

 private:
  void separate() {
    if (needsComma_) {
      out_ += ',';
    }
  }
  std::string out_;
  bool needsComma_ = false;
};

std::string_view kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Pages:
      return "pageControl";
    case ControlKind::Page:
      return "page";
    case ControlKind::Box:
      return "group";
    case ControlKind::Label:
      return "label";
    case ControlKind::Radio:
      return "radio";
    case ControlKind::Entry:
      return "edit";
    case ControlKind::Display:
      return "display";
    case ControlKind::Button:
      return "button";
    case ControlKind::Memo:
      return "memo";
    case ControlKind::Table:
      return "table";
  }
  return "";
}

std::string_view focusRuleName(FocusRule rule) {
  switch (rule) {
    case FocusRule::Never:
      return "never";
    case FocusRule::Entry:
      return "entry";
    case FocusRule::Choice:
      return "choice";
    case FocusRule::Reading:
      return "reading";
  }
  return "";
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

std::string layoutJson() {
  Json json;
  json.open('[');
  const int rows = static_cast<int>(layoutRows().size());
  for (int row = 0; row < rows; ++row) {
    const LayoutRow& control = layoutRow(row);
    json.open('{');
    json.member("name", control.name);
    json.member("kind", kindName(control.kind));
    json.member("parent", control.parent);
    json.member("x", control.place.left);
    json.member("y", control.place.top);
    json.member("width", control.place.width);
    json.member("height", control.place.height);
    const FontSpec font = fontSpec(control.font);
    if (font.family.empty()) {
      json.nullMember("font");
    } else {
      json.key("font");
      json.open('{');
      json.member("family", font.family);
      json.member("size", font.height);
      json.member("bold", font.bold);
      json.close('}');
    }
    json.member("caption", control.caption);
    json.member("accessibleName", control.accessibleName);
    // The name a reader hears and how the control takes the focus, by the table's rules, so
    // that the browser names and focuses each control as the desktop does.
    json.member("readerName", accessibleNameOf(row));
    json.member("focus", focusRuleName(focusRuleOf(row)));
    json.member("tabOrder", control.tab);
    json.member("maxLength", control.maxLength);
    for (const auto& [flag, name] :
         {std::pair{kHidden, "hidden"}, std::pair{kChecked, "checked"},
          std::pair{kNoTabStop, "noTabStop"}, std::pair{kMainResult, "mainResult"}}) {
      if (control.has(flag)) {
        json.member(name, true);
      }
    }
    if (control.labelFor.empty()) {
      json.nullMember("labelFor");
    } else {
      json.member("labelFor", control.labelFor);
    }
    if (control.kind == ControlKind::Radio) {
      json.member("group", control.parent);  // the radio buttons of one parent are one group
    }
    const std::string_view page = pageNameOf(row);
    if (page.empty()) {
      json.nullMember("page");
    } else {
      json.member("page", page);
    }
    json.close('}');
  }
  json.close(']');
  return json.take();
}

std::string infoTextForView() {
  return infoText();
}

}  // namespace

// One window's state, as the C interface hands it out (a type the callers name, hence outside
// the unnamed namespace).
class FormView {
 public:
  explicit FormView(std::string decimalSeparator) : form_(std::move(decimalSeparator)) {}

  std::string edit(const std::string& name, const std::string& text) {
    const std::optional<int> row = findRow(name);
    return row ? patch(form_.edit(*row, text), *row) : unknown(name);
  }
  std::string choose(const std::string& name) {
    const std::optional<int> row = findRow(name);
    return row ? patch(form_.choose(*row), *row) : unknown(name);
  }
  std::string press(const std::string& name) {
    const std::optional<int> row = findRow(name);
    return row ? patch(form_.press(*row), *row) : unknown(name);
  }
  std::string copy(const std::string& name) const {
    const std::optional<int> row = findRow(name);
    return row ? form_.copy(*row).value_or("") : "";
  }
  std::string paste(const std::string& name, const std::string& text) {
    const std::optional<int> row = findRow(name);
    if (!row) {
      return unknown(name);
    }
    const std::optional<Changes> changes = form_.paste(*row, text);
    return changes ? patch(*changes, *row) : "";
  }
  std::string pasteClass(const std::string& text) {
    return patch(form_.pasteClass(text), tableRow_);
  }
  std::string selectStudent(int index) { return patch(form_.selectStudent(index), tableRow_); }

  std::string sheet() const {
    const ClassSheet& sheet = form_.classSheet();
    Json json;
    json.open('{');
    json.key("titles");
    json.open('[');
    const std::vector<std::string> titles = sheet.columnTitles();
    for (const std::string& title : titles) {
      json.item(title);
    }
    json.close(']');
    json.key("rows");
    json.open('[');
    for (int row = 0; row < sheet.rowCount(); ++row) {
      const bool refused = !sheet.student(row).error.empty();
      json.open('{');
      json.member("header", sheet.rowHeader(row));
      json.member("summary", sheet.rowSummary(row));
      json.member("refused", refused);
      json.key("cells");
      json.open('[');
      const int lastColumn = refused ? 1 : sheet.columnCount() - 1;
      for (int column = 1; column <= lastColumn; ++column) {
        json.item(sheet.cellText(row, column));
      }
      json.close(']');
      json.close('}');
    }
    json.close(']');
    json.member("selected", form_.classPage().selectedStudent());
    json.member("message", sheet.message());
    json.close('}');
    return json.take();
  }
  // Indices outside the table are a fault of the view: they are left out rather than read.
  std::string copyCells(const std::vector<int>& rows, const std::vector<int>& columns) const {
    const ClassSheet& sheet = form_.classSheet();
    const std::vector<int> rowIndices = within(rows, sheet.rowCount());
    const std::vector<int> columnIndices = within(columns, sheet.columnCount());
    if (rowIndices.empty() || columnIndices.empty()) {
      return "";
    }
    return sheet.copyCells(rowIndices, columnIndices);
  }
  std::string state() const {
    Json json;
    json.open('{');
    json.key("controls");
    json.open('{');
    const int rows = static_cast<int>(layoutRows().size());
    for (int row = 0; row < rows; ++row) {
      control(json, row);
    }
    json.close('}');
    json.member("focus", layoutRow(form_.startFocus()).name);
    json.member("select", false);
    json.key("pages");
    json.open('{');
    for (const CalculatorPage* page : form_.calculatorPages()) {
      pageState(json, *page);
    }
    json.close('}');
    json.close('}');
    return json.take();
  }

 private:
  static std::vector<int> within(const std::vector<int>& indices, int count) {
    std::vector<int> kept;
    for (const int index : indices) {
      if (index >= 0 && index < count) {
        kept.push_back(index);
      }
    }
    return kept;
  }

  static std::string unknown(const std::string& name) {
    Json json;
    json.open('{');
    json.member("error", "unknown control " + name);
    json.close('}');
    return json.take();
  }

  void control(Json& json, int row) const {
    const ControlState& state = form_.state(row);
    json.key(layoutRow(row).name);
    json.open('{');
    json.member("text", state.text);
    json.member("caption", state.caption);
    json.member("shown", state.shown);
    json.member("tabStop", state.tabStop);
    json.member("checked", state.checked);
    json.member("error", state.error);
    json.member("refused", state.refused);
    json.member("description", state.description);
    json.close('}');
  }

  static void pageState(Json& json, const CalculatorPage& page) {
    json.key(layoutRow(page.pageRow()).name);
    json.open('{');
    json.member("error", page.showsError());
    json.member("reason", page.errorReason());
    json.member("results", page.resultsText("; "));
    json.member("rechenweg", page.rechenweg());
    json.close('}');
  }

  // The changed rows, the focus move, and the pages the event touched.
  std::string patch(const Changes& changes, int eventRow) const {
    Json json;
    json.open('{');
    json.key("controls");
    json.open('{');
    std::set<const CalculatorPage*> pages;
    if (const CalculatorPage* page = form_.pageOf(eventRow)) {
      pages.insert(page);
    }
    for (const int row : changes.rows) {
      control(json, row);
      if (const CalculatorPage* page = form_.pageOf(row)) {
        pages.insert(page);
      }
    }
    json.close('}');
    if (changes.focus) {
      json.member("focus", layoutRow(changes.focus->row).name);
      json.member("select", changes.focus->selectText);
    } else {
      json.nullMember("focus");
      json.member("select", false);
    }
    json.key("pages");
    json.open('{');
    for (const CalculatorPage* page : form_.calculatorPages()) {  // in the pages' order
      if (pages.count(page) != 0) {
        pageState(json, *page);
      }
    }
    json.close('}');
    json.close('}');
    return json.take();
  }

  Form form_;
  int tableRow_ = rowOf("Klasse_Tabelle6");
};

namespace {

// An answer as the caller gets it: its length, then its bytes, in one block from malloc. Null
// only when the memory is exhausted, which the caller reports as a failure.
char* answer(std::string_view text) {
  const auto length = static_cast<std::uint32_t>(text.size());
  char* block = static_cast<char*>(std::malloc(sizeof length + text.size()));
  if (block != nullptr) {
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, text.data(), text.size());
  }
  return block;
}

std::string textOf(const char* bytes, std::size_t length) {
  return length == 0 ? std::string() : std::string(bytes, length);
}

std::vector<int> indicesOf(const int* indices, int count) {
  return count <= 0 ? std::vector<int>() : std::vector<int>(indices, indices + count);
}

}  // namespace
}  // namespace ferolim

using ferolim::answer;
using ferolim::FormView;
using ferolim::textOf;

extern "C" {

EMSCRIPTEN_KEEPALIVE char* ferolim_layout() {
  return answer(ferolim::layoutJson());
}

EMSCRIPTEN_KEEPALIVE char* ferolim_info() {
  return answer(ferolim::infoTextForView());
}

EMSCRIPTEN_KEEPALIVE FormView* ferolim_create(const char* separator, std::size_t length) {
  return new FormView(textOf(separator, length));
}

EMSCRIPTEN_KEEPALIVE void ferolim_destroy(FormView* form) {
  delete form;
}

EMSCRIPTEN_KEEPALIVE char* ferolim_edit(FormView* form, const char* name, std::size_t nameLength,
                                        const char* text, std::size_t textLength) {
  return answer(form->edit(textOf(name, nameLength), textOf(text, textLength)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_choose(FormView* form, const char* name, std::size_t length) {
  return answer(form->choose(textOf(name, length)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_press(FormView* form, const char* name, std::size_t length) {
  return answer(form->press(textOf(name, length)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_state(const FormView* form) {
  return answer(form->state());
}

EMSCRIPTEN_KEEPALIVE char* ferolim_copy(const FormView* form, const char* name,
                                        std::size_t length) {
  return answer(form->copy(textOf(name, length)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_paste(FormView* form, const char* name, std::size_t nameLength,
                                         const char* text, std::size_t textLength) {
  return answer(form->paste(textOf(name, nameLength), textOf(text, textLength)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_paste_class(FormView* form, const char* text,
                                               std::size_t length) {
  return answer(form->pasteClass(textOf(text, length)));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_select_student(FormView* form, int index) {
  return answer(form->selectStudent(index));
}

EMSCRIPTEN_KEEPALIVE char* ferolim_sheet(const FormView* form) {
  return answer(form->sheet());
}

EMSCRIPTEN_KEEPALIVE char* ferolim_copy_cells(const FormView* form, const int* rows, int rowCount,
                                              const int* columns, int columnCount) {
  return answer(form->copyCells(ferolim::indicesOf(rows, rowCount),
                                ferolim::indicesOf(columns, columnCount)));
}

}  // extern "C"
