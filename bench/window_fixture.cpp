#include "bench/window_fixture.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

namespace ferolim::bench {

TForm1& ActiveForm() {
  static std::unique_ptr<TForm1> form = [] {
    auto created = std::make_unique<TForm1>();
    Form1 = created.get();
    created->show();
    created->activateWindow();
    if (!QTest::qWaitForWindowActive(created.get())) {
      throw std::runtime_error("the main window did not become active");
    }
    return created;
  }();
  return *form;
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
