// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one main window the window benchmarks work on: shown and active on Qt's offscreen
// platform, as a user would have it, so that focus moves behave as they do on screen. The
// benchmarks reach the controls by their layout names and drive them with mouse clicks and
// keys, as the tests do.

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

#include "window/TForm1.h"

namespace ferolim::bench {

TForm1& activeForm();

// Deletes the window while the application object still exists.
void closeForm();

// The control with this objectName; throws when there is none.
QWidget* control(const QString& name);

// The fields of a numbered family: fields("L", "_Edit1", 1, 39) gives L1_Edit1 ... L39_Edit1.
std::vector<QLineEdit*> fields(const QString& prefix, const QString& suffix, int first, int last);

// A left click in the middle of the control.
void click(const QString& name);

// Brings the page to the front with a click on its tab; the focus moves only on the page in
// front.
void showPage(const QString& page);

// Writes the text into every field, as typing would, and empties them again.
void fill(const std::vector<QLineEdit*>& fields, const QString& text);
void empty(const std::vector<QLineEdit*>& fields);

}  // namespace ferolim::bench
