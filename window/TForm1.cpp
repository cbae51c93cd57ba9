// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TForm1.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include "window/ClassPageView.h"
#include "window/Layout.h"
#include "window/toolkit/Accessibility.h"
#include "window/toolkit/BarChart.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/GridTable.h"
#include "window/toolkit/LinesField.h"
#include "window/toolkit/RadioButton.h"
#include "window/toolkit/ResultsTable.h"
#include "window/toolkit/StatusLine.h"
#include "window/toolkit/TabOrder.h"

using namespace ferolim;

namespace {

// The decimal separator of the user's locale, for every calculation.
std::string decimalSeparator() {
  return QLocale::system().decimalPoint().toUtf8().toStdString();
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The control of a row as the kind its row says; the layout builder made it so.
template <typename Control>
Control* as(QWidget* control) {
  return static_cast<Control*>(control);
}

// A result field's state, on one line or on several.
template <typename Field>
void showResult(Field* field, const ControlState& state) {
  const QString text = fromUtf8(state.text);
  if (field->text() != text) {
    field->setText(text);
  }
  // Red only through the error display; white again only through a clearing.
  const QColor background = state.error ? Qt::red : Qt::white;
  if (field->background() != background) {
    field->setBackground(background);
  }
  const QString description = fromUtf8(state.description);
  if (field->accessibleDescription() != description) {
    field->setToolTip(description);
    field->setAccessibleDescription(description);
  }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), model_(decimalSeparator()) {
  controls_ = buildLayout(this);
  PageControl = as<QTabWidget>(controls_[std::size_t(rowOf("PageControl"))]);
  FormCreate();
  connectEvents();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  applying_ = true;
  for (int row = 0; row < static_cast<int>(controls_.size()); ++row) {
    applyRow(row);
  }
  applying_ = false;
}

void TForm1::connectEvents() {
  classPage_ = new ClassPageView(
      model_, controls_, [this](const Changes& changes) { apply(changes); }, this);
  for (int row = 0; row < static_cast<int>(controls_.size()); ++row) {
    if (controls_[std::size_t(row)] != nullptr) {
      connectRow(row);
    }
  }
  connectCompanionFields();
  connect(PageControl, &QTabWidget::currentChanged, this, &TForm1::pageChanged);
}

void TForm1::connectRow(int row) {
  QWidget* control = controls_[std::size_t(row)];
  switch (layoutRow(row).kind) {
    case ControlKind::Entry:
      // Every change of the text, the user's or a program's: the window's own are skipped.
      connect(as<EntryField>(control), &EntryField::changed, this, [this, row](EntryField* field) {
        if (!applying_) {
          apply(model_.edit(row, field->text().toStdString()));
        }
      });
      break;
    case ControlKind::Button:
      connect(as<CalcButton>(control), &QPushButton::clicked, this,
              [this, row] { apply(model_.press(row)); });
      connect(as<CalcButton>(control), &CalcButton::copyPressed, this, [this, row] {
        if (const auto text = model_.copy(row)) {
          QGuiApplication::clipboard()->setText(fromUtf8(*text));
          announce(this, copiedAnnouncement());
        }
      });
      break;
    case ControlKind::Display: {
      // The field's menu copies the page's Rechenweg beside the field's own text.
      auto rechenweg = [this, row] {
        const CalculatorPage* page = model_.pageOf(row);
        return page != nullptr ? fromUtf8(page->rechenweg()) : QString();
      };
      if (auto* lines = qobject_cast<LinesField*>(control)) {
        lines->setRechenwegSource(std::move(rechenweg));
      } else {
        as<DisplayField>(control)->setRechenwegSource(std::move(rechenweg));
      }
      break;
    }
    case ControlKind::Radio: {
      // One connection per group; the button's id is its row.
      QButtonGroup* group = radioGroupOf(control->parentWidget());
      if (group->button(row) == group->buttons().front()) {
        connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
          if (checked && !applying_) {
            apply(model_.choose(id));
          }
        });
      }
      break;
    }
    default:
      break;
  }
  classPage_->connectRow(row);
}

// The "andere Wichtung" buttons' mnemonic, pressed again, goes into the typed weight.
void TForm1::connectCompanionFields() {
  for (const auto& [radio, field] : {std::pair{"KA_andereW_Radio1", "KA_andereW_Edit1"},
                                     std::pair{"KL1_andereW_Radio2", "KL1_andereW_Edit2"}}) {
    QWidget* radioControl = controls_[std::size_t(rowOf(radio))];
    QWidget* fieldControl = controls_[std::size_t(rowOf(field))];
    if (radioControl != nullptr && fieldControl != nullptr) {
      as<RadioButton>(radioControl)->setCompanionField(fieldControl);
    }
  }
}

void TForm1::buildOtherPages() {
  if (otherPagesBuilt_) {
    return;
  }
  otherPagesBuilt_ = true;
  const std::vector<int> rows = ferolim::buildOtherPages(controls_);
  fitToHeight(controls_, height());
  applying_ = true;
  for (const int row : rows) {
    applyRow(row);
  }
  applying_ = false;
  for (const int row : rows) {
    connectRow(row);
  }
  connectCompanionFields();
}

void TForm1::apply(const Changes& changes) {
  applying_ = true;
  for (const int row : changes.rows) {
    applyRow(row);
  }
  applying_ = false;
  if (changes.focus) {
    buildOtherPages();  // the focus may only move to a control that exists
    focusAndSelectIfShown(controls_[std::size_t(changes.focus->row)]);
  }
}

// Each property is written only when it differs: writing an edit field's text moves its cursor.
void TForm1::applyRow(int row) {
  QWidget* control = controls_[std::size_t(row)];
  if (control == nullptr) {
    return;  // its page shows the model's state once it is built
  }
  const ControlState& state = model_.state(row);
  const LayoutRow& layout = layoutRow(row);
  if (layout.kind != ControlKind::Page && control->isHidden() == state.shown) {
    control->setVisible(state.shown);
  }
  switch (layout.kind) {
    case ControlKind::Entry: {
      auto* field = as<EntryField>(control);
      const QString text = fromUtf8(state.text);
      if (field->text() != text) {
        field->setText(text);
      }
      if (isTabStop(field) != state.tabStop) {
        setTabStop(field, state.tabStop);
      }
      field->setRefusal(state.refused ? fromUtf8(state.description) : QString());
      break;
    }
    case ControlKind::Display:
      if (auto* lines = qobject_cast<LinesField*>(control)) {
        showResult(lines, state);
      } else {
        showResult(as<DisplayField>(control), state);
      }
      break;
    case ControlKind::Radio: {
      auto* radio = as<RadioButton>(control);
      if (radio->isChecked() != state.checked) {
        radio->setChecked(state.checked);
      }
      if (isTabStop(radio) != state.tabStop) {
        setTabStop(radio, state.tabStop);
      }
      break;
    }
    case ControlKind::Button: {
      auto* button = as<CalcButton>(control);
      const QString caption = fromUtf8(state.caption);
      if (button->text() != caption) {
        button->setCaption(caption);
      }
      const QString description = fromUtf8(state.description);
      if (button->accessibleDescription() != description) {
        button->setOutcome(description);
      }
      if (button->isCheckable() && button->isChecked() != state.checked) {
        button->setChecked(state.checked);
      }
      break;
    }
    case ControlKind::Label: {
      auto* label = as<QLabel>(control);
      const QString caption = fromUtf8(state.caption);
      if (label->text() != caption) {
        if (auto* status = qobject_cast<StatusLine*>(label)) {
          status->setStatus(caption);
        } else {
          label->setText(caption);
        }
        if (!label->wordWrap()) {  // a wrapping label keeps its width and breaks its lines
          growToCaption(label);
        }
      }
      break;
    }
    case ControlKind::Box: {
      auto* box = as<QGroupBox>(control);
      const QString caption = fromUtf8(state.caption);
      if (box->title() != caption) {
        box->setTitle(caption);
      }
      break;
    }
    case ControlKind::Table: {
      as<ResultsTable>(control)->fill(model_.classOverview(), model_.classPage().selectedStudent());
      // The status line holds a paste's warning in a few words; its tooltip the whole of it.
      if (QWidget* message = controls_[std::size_t(rowOf("Klasse_Meldung_Label6"))]) {
        message->setToolTip(fromUtf8(model_.classSheet().warning()));
      }
      break;
    }
    case ControlKind::Chart: {
      auto* chart = as<BarChart>(control);
      chart->setGrid(fromUtf8(state.text));
      const QString description = fromUtf8(state.description);
      if (chart->accessibleDescription() != description) {
        chart->setAccessibleDescription(description);
        chart->setToolTip(description);
      }
      break;
    }
    case ControlKind::Grid: {
      auto* grid = as<GridTable>(control);
      grid->setGrid(fromUtf8(state.text));
      const QString description = fromUtf8(state.description);
      if (grid->accessibleDescription() != description) {
        grid->setAccessibleDescription(description);
      }
      break;
    }
    case ControlKind::Pages:
    case ControlKind::Page:
    case ControlKind::Memo:
      break;  // written once by the layout builder
  }
}

// --- focus

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  if (QWidget* to = nextTabStop(this, from, next)) {
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;  // a page without a tab stop keeps the Tab key to itself
}

// When the page that is left held the focus (always so for Ctrl+Tab, and for a click on a tab,
// since the tab bar takes no focus), the focus goes to the first tab stop of the new page. The
// Info page has none: it keeps the focus on itself, so that Ctrl+Tab works from there too.
void TForm1::pageChanged() {
  buildOtherPages();
  QWidget* focused = focusWidget();
  if (focused != nullptr && !PageControl->isAncestorOf(focused)) {
    return;
  }
  QWidget* page = PageControl->currentWidget();
  const QList<QWidget*> stops = tabStops(page);
  if (!stops.isEmpty()) {
    stops.front()->setFocus(Qt::TabFocusReason);
  } else {
    page->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
    activatedOnce_ = true;
    // From now on keys come in, Ctrl+Tab among them.
    buildOtherPages();
    const QList<QWidget*> stops = tabStops(this);
    if (!stops.isEmpty()) {
      stops.front()->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitToHeight(controls_, height());
}

void TForm1::paintEvent(QPaintEvent* event) {
  if (!otherPagesBuilt_) {
    // Right after the first paint, unless the activation or the user came first.
    QTimer::singleShot(0, this, &TForm1::buildOtherPages);
  }
  QWidget::paintEvent(event);
}
