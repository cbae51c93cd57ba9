#include "window/Controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace ferolim {

namespace {
constexpr const char* kTabStopProperty = "ferolimTabStop";
}

void SetTabStop(QWidget* control, bool tabStop) {
  control->setProperty(kTabStopProperty, tabStop);
  if (qobject_cast<QRadioButton*>(control) != nullptr) {
    // A click on a radio button chooses, it does not take the focus: a click on the one already
    // checked changes nothing at all.
    control->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
  } else {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool TabStop(const QWidget* control) {
  return control->property(kTabStopProperty).toBool();
}

void SetFocus(QWidget* control) {
  if (control == nullptr || !control->isVisibleTo(control->window()) || !control->isEnabled()) {
    return;
  }
  control->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->selectAll();
  }
}

int CharacterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate()) {
      ++count;
    }
  }
  return count;
}

// ---------------------------------------------------------------------------------------------

LengthLimit::LengthLimit(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State LengthLimit::validate(QString& input, int& position) const {
  if (!binding_) {
    return Acceptable;
  }
  int overshoot = CharacterCount(input) - maxLength_;
  // What was just typed or pasted ends at the cursor: drop its tail, whole characters only.
  while (overshoot > 0 && position > 0) {
    int start = position - 1;
    if (start > 0 && input.at(start).isLowSurrogate() && input.at(start - 1).isHighSurrogate()) {
      --start;
    }
    input.remove(start, position - start);
    position = start;
    --overshoot;
  }
  while (overshoot > 0) {  // cursor at the start: cut from the end
    input.chop(input.size() >= 2 && input.back().isLowSurrogate() ? 2 : 1);
    --overshoot;
  }
  return Acceptable;
}

// ---------------------------------------------------------------------------------------------

EntryField::EntryField(QWidget* parent, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
  if (maxLength > 0) {
    limit_ = new LengthLimit(maxLength, this);
    setValidator(limit_);
  }
  setAcceptDrops(false);
  SetTabStop(this, true);
  // Qt reports a refused character as a change back to the old text; that is no change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text != lastText_) {
      lastText_ = text;
      emit Changed(text);
    }
  });
}

// The user's input reaches an edit field through these events: keys (typing, Ctrl+V and
// Shift+Insert), input methods, the middle button (X11 selection paste) and the context menu.
bool EntryField::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
      break;
    default:
      return QLineEdit::event(event);
  }
  if (limit_ == nullptr) {
    return QLineEdit::event(event);
  }
  limit_->SetBinding(true);
  const bool handled = QLineEdit::event(event);
  limit_->SetBinding(false);
  return handled;
}

// A character typed over a selection of the same text is still a change the user made (a mark
// typed again into a field entered by the Tab key moves on like any other).
void EntryField::keyPressEvent(QKeyEvent* event) {
  const QString before = text();
  const QString selected = selectedText();
  QLineEdit::keyPressEvent(event);
  if (!selected.isEmpty() && text() == before && event->text() == selected &&
      event->text().at(0).isPrint()) {
    emit Changed(before);
  }
}

// ---------------------------------------------------------------------------------------------

DisplayField::DisplayField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  SetColor(Qt::white);
  // Result texts fill their fields to the edge: use the whole inner width, and show a text from
  // its start, as it was written, rather than scrolled to a cursor that no one sees.
  setTextMargins(-2, 0, -2, 0);
  connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

void DisplayField::SetColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor DisplayField::Color() const {
  return palette().color(QPalette::Base);
}

void DisplayField::SetTextColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Text, colour);
  setPalette(p);
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseReleaseEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseDoubleClickEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseMoveEvent(QMouseEvent* event) {
  event->ignore();
}

// ---------------------------------------------------------------------------------------------

namespace {

// The exclusive group of the radio buttons of one container. Qt's autoExclusive would also count
// the radio buttons of nested containers as one group, so each container gets a button group.
QButtonGroup* ExclusiveGroupOf(QWidget* container) {
  auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (group == nullptr) {
    group = new QButtonGroup(container);
    group->setExclusive(true);
  }
  return group;
}

}  // namespace

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  ExclusiveGroupOf(parent)->addButton(this);
  SetTabStop(this, false);
  // Qt unchecks the others of the group before it announces the newly checked one, so the
  // handler runs with the group's tab stops already in order.
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    SetTabStop(this, checked);
    if (checked && onClick_) {
      onClick_();
    }
  });
}

bool RadioButton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) {
    step = 1;
  } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) {
    step = -1;
  }
  if (step == 0 || group() == nullptr) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const QList<QAbstractButton*> buttons = group()->buttons();
  const qsizetype count = buttons.size();
  const qsizetype self = buttons.indexOf(this);
  for (qsizetype k = 1; k < count; ++k) {
    QAbstractButton* candidate = buttons.at(((self + step * k) % count + count) % count);
    if (candidate->isVisibleTo(window()) && candidate->isEnabled()) {
      candidate->setFocus(Qt::TabFocusReason);
      candidate->setChecked(true);
      break;
    }
  }
  event->accept();
}

// ---------------------------------------------------------------------------------------------

CalcButton::CalcButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
  SetTabStop(this, true);
}

void CalcButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

InfoMemo::InfoMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  viewport()->setCursor(Qt::ArrowCursor);
}

bool InfoMemo::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      event->ignore();
      return false;
    default:
      return QPlainTextEdit::viewportEvent(event);
  }
}

}  // namespace ferolim
