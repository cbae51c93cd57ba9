// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's side of pasting and copying: the page "Klasse" (its table, Ctrl+V anywhere on
// the page, the copy button, the selected student's Rechenweg) and a spreadsheet row pasted into
// a mark field of the calculator pages. The model decides; this only moves texts between the
// clipboard, the widgets and the model.

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/form.h"

class QWidget;

namespace ferolim {

class ResultsTable;

class ClassPageView : public QObject {
  Q_OBJECT
 public:
  // `controls` are the window's widgets by layout row (nullptr until built); `apply` shows what
  // an event changed.
  ClassPageView(Form& model, const std::vector<QWidget*>& controls,
                std::function<void(const Changes&)> apply, QObject* parent);

  // Connects a control once it is built; the window calls it for each row after its own.
  void connectRow(int row);

  // The clipboard's text pasted as a class.
  void pasteClass();
  // What Ctrl+C on the table copies: the selected cells, a single cell as itself; every result
  // without a selection or with all of it selected.
  std::optional<std::string> tableCopyText() const;

 private:
  ResultsTable* table() const;
  // The text, and beside it the HTML where there is one.
  void toClipboard(const std::optional<std::string>& text,
                   const std::optional<std::string>& html = std::nullopt);

  Form& model_;
  const std::vector<QWidget*>& controls_;
  std::function<void(const Changes&)> apply_;
  int tableRow_;
  int rechenwegRow_;
  int copyButtonRow_;
  int spiegelCopyButtonRow_;
  int messageRow_;
};

}  // namespace ferolim
