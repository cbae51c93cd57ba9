// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window from the layout table of page/layout.h, a widget per row. Places, sizes and
// font heights are written as designed for 120 pixels per inch and scaled by 0.8 to Qt's 96-dpi
// pixels; Qt scales on to the screen.

#include "window/Layout.h"

#include <algorithm>

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "page/info_text.h"
#include "page/layout.h"
#include "window/toolkit/Accessibility.h"
#include "window/toolkit/BarChart.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/GridTable.h"
#include "window/toolkit/InfoMemo.h"
#include "window/toolkit/LinesField.h"
#include "window/toolkit/PageTabs.h"
#include "window/toolkit/RadioButton.h"
#include "window/toolkit/ResultsTable.h"
#include "window/toolkit/StatusLine.h"
#include "window/toolkit/TabOrder.h"

namespace ferolim {

namespace {

constexpr double kScale = 0.8;

int scaled(int designPixels) {
  return qRound(designPixels * kScale);
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QFont fontOf(FontFace face) {
  const FontSpec font = fontSpec(face);
  QFont result(fromUtf8(font.family));
  result.setPixelSize(scaled(font.height));
  result.setBold(font.bold);
  return result;
}

QWidget* makeControl(int index, const LayoutRow& row, QWidget* parent, const QString& caption) {
  switch (row.kind) {
    case ControlKind::Pages: {
      auto* pages = new PageTabs(parent);
      pages->setFocusPolicy(Qt::NoFocus);
      pages->tabBar()->setFocusPolicy(Qt::NoFocus);
      pages->tabBar()->setCursor(Qt::PointingHandCursor);
      return pages;
    }
    case ControlKind::Page: {
      auto* page = new QWidget;
      markAsPage(page);
      static_cast<QTabWidget*>(parent)->addTab(page, caption);
      return page;
    }
    case ControlKind::Box: {
      return new QGroupBox(caption, parent);
    }
    case ControlKind::Label: {
      auto* label = row.has(kStatus) ? new StatusLine(parent) : new QLabel(parent);
      label->setText(caption);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Radio: {
      // The "&" marks the key that chooses the button with Alt; it is not part of the name.
      return new RadioButton(caption, parent, index);
    }
    case ControlKind::Entry: {
      return new EntryField(parent, row.maxLength);
    }
    case ControlKind::Display: {
      if (showsLines(row)) {
        return new LinesField(parent);
      }
      auto* field = new DisplayField(parent);
      if (row.has(kMainResult)) {
        field->setTextColour(QColor(0, 0, 128));
      }
      return field;
    }
    case ControlKind::Button:
      return new CalcButton(caption, parent);
    case ControlKind::Memo: {
      auto* memo = new InfoMemo(parent);
      QPalette palette = memo->palette();
      palette.setColor(QPalette::Base, Qt::white);
      memo->setPalette(palette);
      memo->setPlainText(QString::fromStdString(infoText()));
      return memo;
    }
    case ControlKind::Table:
      return ResultsTable::make(parent);
    case ControlKind::Chart:
      return new BarChart(parent);
    case ControlKind::Grid:
      return new GridTable(parent);
  }
  return nullptr;
}

QWidget* build(int index, QWidget* parent) {
  const LayoutRow& row = layoutRow(index);
  const QString caption = fromUtf8(row.caption);
  QWidget* control = makeControl(index, row, parent, caption);
  control->setObjectName(fromUtf8(row.name));
  if (row.font != FontFace::Inherited) {
    control->setFont(fontOf(row.font));
  }
  if (row.kind != ControlKind::Page) {
    control->setGeometry(scaled(row.place.left), scaled(row.place.top), scaled(row.place.width),
                         scaled(row.place.height));
  }
  if (row.tab >= 0) {
    setTabPosition(control, row.tab);
  }
  if (row.kind == ControlKind::Entry) {
    // The design gives these fields just the room of one or two characters; Qt's inner
    // margins would otherwise scroll the text out of sight.
    static_cast<EntryField*>(control)->setTextMargins(-1, 0, -1, 0);
  }
  // Names and focus by the layout table's rules, as every view uses them: a frame is named
  // "Klausur und Wichtung" where the table says so, a radio button by its caption without "&",
  // a page by its tab, so that a reader entering a page hears which one it is.
  if (!row.accessibleName.empty() || row.kind == ControlKind::Box ||
      row.kind == ControlKind::Radio || row.kind == ControlKind::Page) {
    control->setAccessibleName(fromUtf8(accessibleNameOf(index)));
  }
  if (focusRuleOf(index) == FocusRule::Never) {
    control->setFocusPolicy(Qt::NoFocus);
  }
  if (row.kind == ControlKind::Label || row.kind == ControlKind::Radio) {
    growToCaption(control);
  }
  if (row.has(kToggle)) {
    static_cast<QPushButton*>(control)->setCheckable(true);
  }
  if (row.has(kHandCursor)) {
    control->setCursor(Qt::PointingHandCursor);
  }
  return control;
}

}  // namespace

void growToCaption(QWidget* control) {
  const QSize needed = control->sizeHint();
  control->resize(std::max(control->width(), needed.width()),
                  std::max(control->height(), needed.height()));
}

namespace {

// The page a row sits on: the row itself for a page, -1 for the page control.
int pageOf(int row) {
  for (int at = row; at >= 0; at = parentRow(at)) {
    if (layoutRow(at).kind == ControlKind::Page) {
      return at;
    }
  }
  return -1;
}

// Builds, in table order, every row not built yet that `wanted` picks (the table lists every
// container before what it holds), then names each field built by the label beside it, for
// assistive technology, where the field has no name of its own: a reader prefers a label to the
// name, and the labels here only shorten the names ("Klassenarbeit" beside "Klassenarbeit 1",
// "%" beside "Wichtung der Klausur"). Returns the rows built.
template <typename Wanted>
std::vector<int> buildRows(QWidget* form, std::vector<QWidget*>& controls, Wanted wanted) {
  std::vector<int> built;
  for (int row = 0; row < static_cast<int>(controls.size()); ++row) {
    if (controls[std::size_t(row)] == nullptr && wanted(row)) {
      const int parent = parentRow(row);
      controls[std::size_t(row)] = build(row, parent < 0 ? form : controls[std::size_t(parent)]);
      built.push_back(row);
    }
  }
  for (int row = 0; row < static_cast<int>(controls.size()); ++row) {
    if (layoutRow(row).labelFor.empty() || controls[std::size_t(row)] == nullptr ||
        !layoutRow(rowOf(layoutRow(row).labelFor)).accessibleName.empty()) {
      continue;
    }
    // Set once: setting it again would repaint a label already shown.
    auto* label = static_cast<QLabel*>(controls[std::size_t(row)]);
    QWidget* field = controls[std::size_t(rowOf(layoutRow(row).labelFor))];
    if (field != nullptr && label->buddy() != field) {
      label->setBuddy(field);
    }
  }
  return built;
}

}  // namespace

std::vector<QWidget*> buildLayout(QWidget* form) {
  form->setObjectName(fromUtf8(kWindow.name));
  form->setWindowTitle(fromUtf8(kWindow.caption));
  QFont windowFont(fromUtf8(kWindow.fontFamily));
  windowFont.setPixelSize(scaled(kWindow.fontHeight));
  form->setFont(windowFont);
  form->resize(scaled(kWindow.clientWidth), scaled(kWindow.clientHeight));
  std::vector<QWidget*> controls(layoutRows().size(), nullptr);
  // The page control adds its pages in table order, so the first page is the one in front.
  int front = -1;
  buildRows(form, controls, [&front](int row) {
    const int page = pageOf(row);
    if (front < 0 && page >= 0) {
      front = page;
    }
    return page < 0 || page == row || page == front;
  });
  return controls;
}

void fitToHeight(const std::vector<QWidget*>& controls, int windowHeight) {
  const int extra = std::max(0, windowHeight - scaled(kWindow.clientHeight));
  const auto place = [&](int row, int top, int height) {
    QWidget* control = controls[std::size_t(row)];
    if (control != nullptr && (control->y() != top || control->height() != height)) {
      control->setGeometry(control->x(), top, control->width(), height);
    }
  };
  for (int row = 0; row < static_cast<int>(controls.size()); ++row) {
    const LayoutRow& control = layoutRow(row);
    const int parent = parentRow(row);
    const bool frameOfPage = parent >= 0 && layoutRow(parent).kind == ControlKind::Page;
    if (control.kind == ControlKind::Pages || frameOfPage || control.kind == ControlKind::Table) {
      place(row, scaled(control.place.top), scaled(control.place.height) + extra);
    }
  }
  // Below a table, inside its frame, everything moves down by the table's growth.
  for (int table = 0; table < static_cast<int>(controls.size()); ++table) {
    if (layoutRow(table).kind != ControlKind::Table) {
      continue;
    }
    const DesignRect& grown = layoutRow(table).place;
    for (int row = 0; row < static_cast<int>(controls.size()); ++row) {
      const LayoutRow& control = layoutRow(row);
      if (parentRow(row) == parentRow(table) && row != table &&
          control.place.top >= grown.top + grown.height) {
        if (QWidget* below = controls[std::size_t(row)]) {
          place(row, scaled(control.place.top) + extra, below->height());
        }
      }
    }
  }
}

std::vector<int> buildOtherPages(std::vector<QWidget*>& controls) {
  // What is left sits on a page, and every page is built: no row needs the window as parent.
  return buildRows(nullptr, controls, [](int) { return true; });
}

}  // namespace ferolim
