// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlPlaces.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace ferolim {

namespace {

// A rectangle of `widget`'s own coordinates in the window's client area, in screen pixels.
QRect onScreen(const QWidget& window, const QWidget& widget, const QRect& rect) {
  // Position and size are scaled and rounded separately: at a ratio of 1.5, x 10 and width 21 give
  // 15 and 32. The widget must lie inside the window, as mapTo requires.
  const qreal ratio = window.devicePixelRatioF();
  const QPoint topLeft = widget.mapTo(&window, rect.topLeft());
  return {qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio), qRound(rect.width() * ratio),
          qRound(rect.height() * ratio)};
}

// No value means the table has no such part; an empty rectangle means the row exists but is
// scrolled out of view.
std::optional<QRect> partOfTable(const QWidget& window, const QTableWidget& table,
                                 const QString& part) {
  if (part == QLatin1String("titles")) {
    const QHeaderView& titles = *table.horizontalHeader();
    return onScreen(window, titles, titles.rect());
  }
  bool isNumber = false;
  // Rows are counted from 1 in the question: "row3" gives index 2, while "row0" and "row" without
  // a number are refused below.
  const int row = part.startsWith(QLatin1String("row")) ? part.mid(3).toInt(&isNumber) - 1 : -1;
  if (!isNumber || row < 0 || row >= table.rowCount()) {
    return std::nullopt;
  }
  // From the row's title at the left to its last cell, as far as the viewport shows it.
  const QHeaderView& rowTitles = *table.verticalHeader();
  const int top = rowTitles.sectionViewportPosition(row);
  const QRect inViewport(0, top, table.viewport()->width(), rowTitles.sectionSize(row));
  const QRect shown = inViewport.intersected(table.viewport()->rect());
  if (shown.isEmpty()) {
    return QRect();
  }
  const QRect cells = onScreen(window, *table.viewport(), shown);
  // Only the left edge of this strip is used; top, right and bottom come from the visible cells.
  const QRect title = onScreen(window, rowTitles, QRect(0, shown.top(), rowTitles.width(), 1));
  return QRect(QPoint(title.left(), cells.top()), cells.bottomRight());
}

// Sets `known` to tell a name or part that does not exist from one that merely has no place now.
std::optional<QRect> placeOf(const QWidget& window, const QString& name, const QString& part,
                             bool& known) {
  const QWidget* control = window.findChild<QWidget*>(name);
  known = control != nullptr;
  if (control == nullptr) {
    return std::nullopt;
  }
  // QTabWidget keeps its pages in an inner stack, so a page's tab widget is its grandparent.
  auto* pages = qobject_cast<QTabWidget*>(
      control->parentWidget() != nullptr ? control->parentWidget()->parentWidget() : nullptr);
  // A page stands for its tab, which has a place even while another page is in front, so this
  // precedes the visibility check.
  if (part.isEmpty() && pages != nullptr && pages->indexOf(const_cast<QWidget*>(control)) >= 0) {
    const QTabBar& bar = *pages->tabBar();
    return onScreen(window, bar, bar.tabRect(pages->indexOf(const_cast<QWidget*>(control))));
  }
  if (part.isEmpty()) {
    if (!control->isVisibleTo(&window)) {
      return std::nullopt;
    }
    return onScreen(window, *control, control->rect());
  }
  // The tab bar's scroll arrows, joined into one rectangle; there is none while the tabs fit.
  if (auto* tabs = qobject_cast<const QTabWidget*>(control); tabs && part == "arrows") {
    QRect arrows;
    for (const QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>()) {
      if (arrow->isVisible()) {
        arrows |= onScreen(window, *arrow, arrow->rect());
      }
    }
    return arrows.isEmpty() ? std::nullopt : std::optional<QRect>(arrows);
  }
  if (auto* table = qobject_cast<const QTableWidget*>(control)) {
    const std::optional<QRect> place = partOfTable(window, *table, part);
    // A row beyond the last one is still a known part, so it is answered with "none" rather than
    // "?".
    known = place.has_value() || part.startsWith(QLatin1String("row"));
    return place;
  }
  known = false;
  return std::nullopt;
}

}  // namespace

// Echoes the subject before the numbers: "where X:row3" may give "X:row3 15 40 300 20", as left,
// top, width and height.
QString answerPlaceQuestion(const QWidget& window, const QString& question) {
  const QString asked = question.trimmed();
  if (!asked.startsWith(QLatin1String("where "))) {
    return QStringLiteral("? ") + asked;
  }
  const QString subject = asked.mid(6).trimmed();
  const QString name = subject.section(QLatin1Char(':'), 0, 0);
  const QString part = subject.section(QLatin1Char(':'), 1);
  bool known = false;
  const std::optional<QRect> place = placeOf(window, name, part, known);
  if (!known) {
    return QStringLiteral("? ") + asked;
  }
  if (!place || place->isEmpty()) {
    return subject + QStringLiteral(" none");
  }
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(subject)
      .arg(place->left())
      .arg(place->top())
      .arg(place->width())
      .arg(place->height());
}

}  // namespace ferolim
