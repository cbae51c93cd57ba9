// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

namespace ferolim::bench {

namespace {
// Empty until the first activeForm() call and again after closeForm(). As a static it would
// outlive the QApplication in main, so closeForm() has to run before main returns.
std::unique_ptr<TForm1> form;
}

TForm1& activeForm() {
  // Built on first use, because a widget needs an existing QApplication.
  if (!form) {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
      throw std::runtime_error("the main window did not become active");
    }
  }
  return *form;
}

void closeForm() {
  form.reset();
}

QWidget* control(const QString& name) {
  auto* found = activeForm().findChild<QWidget*>(name);
  if (found == nullptr) {
    throw std::runtime_error("no control named " + name.toStdString());
  }
  return found;
}

std::vector<QLineEdit*> fields(const QString& prefix, const QString& suffix, int first, int last) {
  std::vector<QLineEdit*> family;
  for (int n = first; n <= last; ++n) {
    // Both ends count: 1 to 4 gives four fields, and first > last gives none. Each name must
    // belong to a QLineEdit, since the cast yields null for other widgets.
    family.push_back(qobject_cast<QLineEdit*>(control(prefix + QString::number(n) + suffix)));
  }
  return family;
}

void click(const QString& name) {
  QWidget* target = control(name);
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

void showPage(const QString& page) {
  auto* pages = qobject_cast<QTabWidget*>(control(QStringLiteral("PageControl")));
  const int index = pages->indexOf(control(page));
  QTabBar* tabs = pages->tabBar();
  // tabRect() is in the tab bar's coordinates, so the click goes to the bar, not to the
  // QTabWidget.
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
  QApplication::processEvents();
}

void fill(const std::vector<QLineEdit*>& fields, const QString& text) {
  for (QLineEdit* field : fields) {
    // setText() emits textChanged only when the text differs, so refilling with the same mark
    // signals nothing.
    field->setText(text);
  }
}

void empty(const std::vector<QLineEdit*>& fields) {
  for (QLineEdit* field : fields) {
    field->clear();
  }
}

}  // namespace ferolim::bench
