// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/BarChart.h"

#include <algorithm>

#include <QPainter>

namespace ferolim {

namespace {

// The columns set apart at the end: the open ties and the rows with an error.
constexpr int kApart = 2;

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void BarChart::setGrid(const QString& text) {
  if (text == text_) {
    return;
  }
  // The text is kept as the key for the comparison above, so applying an unchanged state neither
  // parses nor repaints.
  text_ = text;
  labels_.clear();
  counts_.clear();
  const QStringList lines = text.split(QLatin1Char('\n'));
  // With fewer than two lines both lists stay empty, and paintEvent draws nothing.
  if (lines.size() >= 2) {
    labels_ = lines[0].split(QLatin1Char('\t')).mid(1);
    for (const QString& count : lines[1].split(QLatin1Char('\t')).mid(1)) {
      // A cell that is no whole number counts as 0, so the later counts stay under their titles.
      counts_.push_back(count.toInt());
    }
  }
  update();
}

void BarChart::paintEvent(QPaintEvent*) {
  // A title without a count, or a count without a title, is left out; the lists may differ in
  // length.
  const int columns = static_cast<int>(std::min(labels_.size(), counts_.size()));
  if (columns == 0) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics metrics(font());
  const int labelHeight = metrics.height();
  const int top = labelHeight + 2;  // room for the count above the tallest bar
  const int base = height() - labelHeight - 2;
  // At least 1, so that the bar height below never divides by zero when every count is 0.
  const int highest = std::max(1, *std::max_element(counts_.begin(), counts_.begin() + columns));
  // One slot per column, with a slot's gap before the columns set apart.
  const int places = columns + (columns > kApart ? 1 : 0);
  // For example, 8 columns in a width of 180 make 9 places of 20 pixels each.
  const double slot = double(width()) / places;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawLine(0, base, width() - 1, base);
  for (int column = 0; column < columns; ++column) {
    const bool apart = column >= columns - kApart;
    // In that example column 5 starts at 100 and column 6 at 140, which leaves the slot from 120
    // empty.
    const double left = (column + (apart && columns > kApart ? 1 : 0)) * slot;
    const int count = counts_[column];
    // Rounded to the nearest pixel: with 100 pixels between top and base, 1 of at most 3 gives 33,
    // 2 gives 67.
    const int barHeight = int((base - top) * double(count) / highest + 0.5);
    const QRect bar(int(left + slot * 0.2), base - barHeight, std::max(1, int(slot * 0.6)),
                    barHeight);
    painter.fillRect(bar, apart ? QColor(128, 128, 128) : QColor(0, 0, 128));
    const QRect slotRect(int(left), 0, int(slot), height());
    painter.drawText(
        QRect(slotRect.left(), base - barHeight - labelHeight - 1, slotRect.width(), labelHeight),
        Qt::AlignHCenter | Qt::AlignBottom, QString::number(count));
    painter.drawText(QRect(slotRect.left(), base + 1, slotRect.width(), labelHeight),
                     Qt::AlignHCenter | Qt::AlignTop, labels_[column]);
  }
}

}  // namespace ferolim
