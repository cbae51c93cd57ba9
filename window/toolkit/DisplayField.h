// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <functional>

namespace ferolim {

// A field only the program writes: no focus by mouse or Tab key, an arrow cursor, mouse presses
// pass it by (nothing can be selected or changed), and assistive technology may read its text
// but not write it. A right click offers to copy the text, and on a page's result fields the
// page's Rechenweg. Its background colour is what the error display and the clearing set.
class DisplayField : public QLineEdit {
  Q_OBJECT
 public:
  explicit DisplayField(QWidget* parent);
  void setBackground(const QColor& colour);
  QColor background() const;
  void setTextColour(const QColor& colour);
  // The text as a reader takes it: without the blanks that align it in the field.
  QString shownText() const;
  // Where the field's menu gets the page's Rechenweg when it opens ("" while there is none).
  void setRechenwegSource(std::function<QString()> source);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<QString()> rechenweg_;
};

}  // namespace ferolim
