#include "page/form.h"

#include <utility>

namespace ferolim {

Form::Form(std::string decimalSeparator)
    : context_(std::move(decimalSeparator)),
      notenW_(context_),
      punkteW_(context_),
      notenD_(context_, Seite::Noten_D),
      punkteD_(context_, Seite::Punkte_D) {
  const std::size_t rows = layoutRows().size();
  pageByRow_.assign(rows, nullptr);
  for (CalculatorPage* page :
       {static_cast<CalculatorPage*>(&notenW_), static_cast<CalculatorPage*>(&punkteW_),
        static_cast<CalculatorPage*>(&notenD_), static_cast<CalculatorPage*>(&punkteD_)}) {
    for (int row = 0; row < static_cast<int>(rows); ++row) {
      for (int at = row; at >= 0; at = parentRow(at)) {
        if (at == page->pageRow()) {
          pageByRow_[std::size_t(row)] = page;
        }
      }
    }
  }
  context_.controls.takeChangedRows();
}

const CalculatorPage* Form::pageOf(int row) const {
  layoutRow(row);
  return pageByRow_[std::size_t(row)];
}

CalculatorPage& Form::pageFor(int row, ControlKind kind, std::string_view event) {
  const LayoutRow& control = layoutRow(row);
  CalculatorPage* page = pageByRow_[std::size_t(row)];
  if (control.kind != kind || page == nullptr) {
    failLoudly(event, control.name);
  }
  return *page;
}

Changes Form::changes() {
  Changes result{context_.controls.takeChangedRows(), context_.focus};
  context_.focus.reset();
  return result;
}

Changes Form::edit(int row, std::string_view text) {
  pageFor(row, ControlKind::Entry, "an edit reached a control that is no entry field:")
      .edit(row, text);
  return changes();
}

// The chosen radio button becomes the tab stop of its group, the others stop being tab stops.
Changes Form::choose(int row) {
  CalculatorPage& page =
      pageFor(row, ControlKind::Radio, "a choice reached a control that is no radio button:");
  if (context_.controls[row].checked) {
    return changes();
  }
  const int group = parentRow(row);
  const auto rows = layoutRows();
  for (int other = 0; other < static_cast<int>(rows.size()); ++other) {
    if (rows[std::size_t(other)].kind == ControlKind::Radio && parentRow(other) == group) {
      context_.controls.setChecked(other, other == row);
      context_.controls.setTabStop(other, other == row);
    }
  }
  page.choose(row);
  return changes();
}

Changes Form::press(int row) {
  pageFor(row, ControlKind::Button, "a press reached a control that is no button:").press();
  return changes();
}

std::optional<std::string> Form::copy(int row) const {
  const CalculatorPage* page = pageOf(row);
  if (page == nullptr) {
    return std::nullopt;
  }
  return page->copyText();
}

}  // namespace ferolim
