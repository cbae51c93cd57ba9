// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told beyond the objects and events Qt makes by itself. Qt 6.4 has no
// announcement event, and the name and description changes its Linux bridge sends carry the
// object instead of the new text, so a reader stays silent when a calculation, a copy or a page
// change has something to tell. Every view of the window tells it through these functions; on
// Windows the same objects and events reach UI Automation.

#include <QAccessibleWidget>
#include <QString>

class QWidget;

namespace ferolim {

// Says `text` through the screen reader now, without moving the focus: a notification of the
// window that holds `anyControl` shows itself with the text as its name. Readers queue it behind
// what the same key press made them say already.
void announce(QWidget* anyControl, const QString& text);

// Tells assistive technology where the caret of `field` is now, after the program moved the
// focus there. The same change of the page may have moved the caret of that field before the
// focus came (a field emptied by "Neue Eingabe"), and a reader that takes that earlier caret
// move for the focus moving would name nothing; a later caret event of the same field
// supersedes it.
void reportCaret(QWidget* field, int position);

// Makes `page`, one page of a tab widget, a pane for assistive technology, named by its tab
// once it has its accessible name: a reader entering a page's field from elsewhere names the
// page first (Qt makes it an unnamed filler, which readers pass over). Called before the page
// joins its tab widget.
void markAsPage(QWidget* page);

// What a reader hears after a copy to the clipboard.
QString copiedAnnouncement();

// Tells assistive technology that `control` has the focus now. Qt tells it only after the
// control's own focus-in handling, whose text-selection and caret events then come first, and a
// reader that takes those as the focus moving drops the focus event as known: the control would
// never be named. Qt's own report that follows is held back. Called from the control's focus-in
// handler, before its own handling. `part` is the focused part of the control (a table's current
// cell), or nullptr for the control itself.
void reportFocus(QWidget* control, QAccessibleInterface* part = nullptr);

// A widget's accessible object with a text nobody can change through it: the text a getter
// gives, no selection, no text cursor to move.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role);

  // The text shown.
  virtual QString shownText() const = 0;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text which) const override;
  QAccessible::State state() const override;

  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace ferolim
