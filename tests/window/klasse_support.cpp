// SPDX-License-Identifier: GPL-3.0-or-later
#include "klasse_support.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace ferolim::test {

QString numbers(const QString& germanText) {
  if (local(",") == ",") {
    return germanText;
  }
  // The copy is needed because replace() works in place. Only a comma between two digits changes:
  // "2,5, dann" becomes "2.5, dann".
  return QString(germanText).replace(QRegularExpression("(\\d),(\\d)"), "\\1.\\2");
}

QTableWidget* table(Window& w) {
  return qobject_cast<QTableWidget*>(w.widget("Klasse_Tabelle6"));
}

void pasteClass(Window& w, const QString& classTestsRadio, const QString& rows) {
  runSteps(w, {click("Klasse"), click(classTestsRadio)});
  // The keystroke goes to the control with the focus, so the clicks must leave it in the table.
  w.paste(rows);
}

}  // namespace ferolim::test
