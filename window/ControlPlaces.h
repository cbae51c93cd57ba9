// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a control of the window is on the screen, asked by its layout name: the answers that let
// a test outside the program (scripts/windows-test.sh, under Wine) click and read the controls
// without its own copy of the layout's geometry.

#include <QString>

class QWidget;

namespace ferolim {

// Answers one question, a line "where NAME" or "where NAME:PART", with one line
// "NAME[:PART] LEFT TOP WIDTH HEIGHT": the rectangle in the window's client area in the screen's
// pixels (as the window system counts them, at any resolution). NAME is a control's layout name;
// a page's name stands for its tab. PART is, for the page control, "arrows": the scroll arrows
// of its tab bar while they show; for the class table, "titles": its column titles, or "row1",
// "row2" ...: a row's cells and its row title. What is not there (a hidden control, arrows that
// do not show, a row the table has not) is answered "NAME[:PART] none"; an unknown name or a
// question of another form "? QUESTION".
QString answerPlaceQuestion(const QWidget& window, const QString& question);

}  // namespace ferolim
