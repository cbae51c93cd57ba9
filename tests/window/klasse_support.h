// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the page "Klasse" share: its results table, a class pasted into it, and the
// numbers of its texts in the test's locale.

#include <QString>

#include "support.h"

class QTableWidget;

namespace ferolim::test {

// The German decimal commas of a text in the test's locale; the other commas stay.
QString numbers(const QString& germanText);

// The page's results table.
QTableWidget* table(Window& w);

// Opens the page, chooses the number of class tests by its radio button and pastes the rows
// into the table with Ctrl+V.
void pasteClass(Window& w, const QString& classTestsRadio, const QString& rows);

}  // namespace ferolim::test
