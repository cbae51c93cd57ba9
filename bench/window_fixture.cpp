#include "window_fixture.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

namespace ferolim::bench {

namespace {
std::unique_ptr<TForm1> form;
}

TForm1& ActiveForm() {
  if (!form) {
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
      throw std::runtime_error("the main window did not become active");
    }
  }
  return *form;
}

void CloseForm() {
  Form1 = nullptr;
  form.reset();
}

void ShowPage(TForm1& form, QWidget* page) {
  form.PageControl->setCurrentWidget(page);
  QApplication::processEvents();
}

void Fill(const std::vector<QLineEdit*>& fields, const QString& text) {
  for (QLineEdit* field : fields) {
    field->setText(text);
  }
}

void Empty(const std::vector<QLineEdit*>& fields) {
  for (QLineEdit* field : fields) {
    field->clear();
  }
}

}  // namespace ferolim::bench
