// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <functional>

#include "window/toolkit/InfoMemo.h"

namespace ferolim {

// A result field of several lines only the program writes (the selected student's Rechenweg on
// the page "Klasse"): its lines as the model writes them, wrapped at the field's edge, scrolled
// with the scroll bar or the wheel as the Info text is. Like a one-line result field it takes no
// focus, nothing in it can be selected or changed, and its menu copies its text and the
// Rechenweg it belongs to.
class LinesField : public InfoMemo {
  Q_OBJECT
 public:
  explicit LinesField(QWidget* parent);
  QString text() const { return toPlainText(); }
  void setText(const QString& text);
  void setBackground(const QColor& colour);
  QColor background() const;
  // Where the field's menu gets the Rechenweg when it opens ("" while there is none).
  void setRechenwegSource(std::function<QString()> source);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<QString()> rechenweg_;
};

}  // namespace ferolim
