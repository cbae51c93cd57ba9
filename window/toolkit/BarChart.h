// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace ferolim {

// A small bar chart drawn from a table's text (the model's two lines: the titles, then the
// counts, tab-separated, each line's first cell its header). The last two columns ("offen",
// "Fehler") stand apart in grey. A reader hears its description: the same counts in words.
class BarChart : public QWidget {
  Q_OBJECT
 public:
  explicit BarChart(QWidget* parent);

  void setGrid(const QString& text);
  const QStringList& labels() const { return labels_; }
  const QVector<int>& counts() const { return counts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QStringList labels_;
  QVector<int> counts_;
};

}  // namespace ferolim
