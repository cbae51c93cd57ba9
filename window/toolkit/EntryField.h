// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

#include <functional>

namespace ferolim {

class LengthLimit;

// A mark or weight entry field. Its length limit (0: none) binds only what the user types or
// pastes, never a text the program writes.
class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  EntryField(QWidget* parent, int lengthLimit);
  int lengthLimit() const { return lengthLimit_; }

  // Marks the field as refused by the last calculation: a thick red frame and bold, underlined
  // text (so that it shows without colour too), and the reason as its accessible description and
  // tooltip. An empty reason takes the mark away.
  void setRefusal(const QString& reason);
  bool isRefused() const { return !refusal_.isEmpty(); }
  // Offered every paste by key or menu first; when it takes the text (returns true), the field
  // pastes nothing itself.
  void setPasteHandler(std::function<bool(const QString&)> handler);

  bool event(QEvent* event) override;

 signals:
  // After every change of the text, typed, pasted, deleted or written by the program; never
  // when the text is what it was (a character refused by the length limit changes nothing),
  // except for a character typed over the same selected character: that is a keystroke that
  // moves on like any other.
  void changed(ferolim::EntryField* field);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void textMayHaveChanged(const QString& text);

  int lengthLimit_;
  LengthLimit* limit_ = nullptr;
  QString lastText_;
  QString refusal_;
  QFont unmarkedFont_;
  std::function<bool(const QString&)> pasteHandler_;
};

}  // namespace ferolim
