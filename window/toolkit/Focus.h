// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab stops and focus moves as the page code asks for them. Qt knows focus policies but no
// tab-stop flag of its own, and its setFocus neither selects a field's text nor refuses a hidden
// control; these helpers add both.

#include <QString>
#include <QWidget>

namespace ferolim {

// Whether the Tab key stops at the control. The focus policy is kept in step with the flag so
// that Qt's own focus moves agree: a control that is no tab stop can still be clicked into (a
// radio button cannot: a click chooses it, it does not take the focus).
void setTabStop(QWidget* control, bool tabStop);
bool isTabStop(const QWidget* control);

// Moves the input focus to the control and, in an edit field, selects the whole text, so that
// the next key typed replaces it. A hidden or disabled control is skipped: nothing changes.
void focusAndSelectIfShown(QWidget* control);

// Number of characters as the user sees them (a character outside the basic plane is one).
int characterCount(const QString& text);

}  // namespace ferolim
