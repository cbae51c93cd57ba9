// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenweg where a user finds it: the pointer over the page's result shows it, the screen
// reader hears it at the button after the results, and every result field's menu copies it.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

// The Info page's grade example, as the page shows its Rechenweg.
QString infoExampleRechenweg() {
  return local(
      "Klassenarbeiten: (3 + 2) : 2 = 2,500\n"
      "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750\n"
      "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375\n"
      "Note: 3,375 wird zu 3");
}

// The tooltip the pointer brings up over the control, as the window system would ask for it.
QString tooltipOver(Window& w, const QString& name) {
  QToolTip::hideText();
  QWidget* field = w.widget(name);
  const QPoint centre = field->rect().center();
  QHelpEvent event(QEvent::ToolTip, centre, field->mapToGlobal(centre));
  QApplication::sendEvent(field, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Opens the field's right-click menu; gives its entries ("Kopieren;Rechenweg kopieren;", "-" in
// front of a disabled one) and triggers the one named `choose`, if any.
QString menuOf(Window& w, const QString& name, const QString& choose = QString()) {
  QString entries;
  QTimer::singleShot(0, [&entries, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "no menu opened");
    for (QAction* action : menu->actions()) {
      entries += (action->isEnabled() ? "" : "-") + action->text() + ';';
      if (action->text() == choose) {
        action->trigger();
      }
    }
    menu->close();
  });
  QWidget* field = w.widget(name);
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                          field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  return entries;
}

}  // namespace

class RechenwegInTheWindow : public QObject {
  Q_OBJECT

 private slots:
  void shownCopiedAndHeardAfterACalculation();
};

void RechenwegInTheWindow::shownCopiedAndHeardAfterACalculation() {
  Window w;
  runSteps(w, {click("KA2_Radio1"), type("32"), type("4353"), click("Rechne_Button1"),
               expectText("NotenDurchschnitt_Edit1", local("  3,375"))});
  const QString rechenweg = infoExampleRechenweg();

  // The pointer over the result.
  QCOMPARE(tooltipOver(w, "NotenDurchschnitt_Edit1"), "Rechenweg:\n" + rechenweg);
  QToolTip::hideText();

  // The screen reader at the button: the results, then the Rechenweg.
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.widget("Rechne_Button1"));
  QVERIFY(button != nullptr);
  QCOMPARE(button->text(QAccessible::Description),
           local("Durchschnitt 3,375") + ", Note 3\nRechenweg:\n" + rechenweg);

  // Every result field's menu copies it beside its own text.
  for (const QString field :
       {"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", "NotenDurchschnitt_Edit1", "Note_Edit1"}) {
    QApplication::clipboard()->setText("before");
    QCOMPARE(menuOf(w, field, "Rechenweg kopieren"), QString("Kopieren;Rechenweg kopieren;"));
    QCOMPARE(QApplication::clipboard()->text(), rechenweg);
  }
  QCOMPARE(menuOf(w, "Note_Edit1", "Kopieren"), QString("Kopieren;Rechenweg kopieren;"));
  QCOMPARE(QApplication::clipboard()->text(), QString("3"));

  // "Neue Eingabe" takes it away with the results.
  runSteps(w, {click("Rechne_Button1"), expectText("NotenDurchschnitt_Edit1", "")});
  QCOMPARE(tooltipOver(w, "NotenDurchschnitt_Edit1"), QString());
  QCOMPARE(menuOf(w, "LDurchschnitt_Edit1"), QString("-Kopieren;-Rechenweg kopieren;"));
  QCOMPARE(button->text(QAccessible::Description), QString());
}

FEROLIM_WINDOW_TEST_MAIN(RechenwegInTheWindow)
#include "test_rechenweg.moc"
