// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse" beyond the results, by keyboard and as a screen reader hears it: ties
// decided in the row, the Notenspiegel opened and copied, the table sorted for reading while
// the copy keeps the pasted order.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "klasse_support.h"
#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

// With no class tests: Emil's and Ida's grades lie half-way ("2 oder 3", "3 oder 4"), Greta's
// row is refused.
const QString kClass = QStringLiteral(
    "Anna\t3\t2\t3\r\n"
    "Emil\t2\t3\r\n"
    "Ben\t1\t2\t2\r\n"
    "Greta\t2\t7\r\n"
    "Ida\t3\t4\r\n");

// The mark column's text of each shown row.
QStringList marks(Window& w) {
  QStringList texts;
  QTableWidget* results = table(w);
  for (int row = 0; row < results->rowCount(); ++row) {
    texts << results->item(row, results->columnCount() - 1)->text();
  }
  return texts;
}

QStringList rowHeaders(Window& w) {
  QStringList texts;
  for (int row = 0; row < table(w)->rowCount(); ++row) {
    texts << table(w)->model()->headerData(row, Qt::Vertical).toString();
  }
  return texts;
}

// What a reader hears when it asks for a row: the row header's description, the whole row. A
// reader is told of a new fill; the test asks a fresh interface each time.
QString rowAloud(Window& w, int row) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table(w));
  const QString heard =
      rowHeaderText(access->tableInterface()->cellAt(row, 0), QAccessible::Description);
  const QString shown =
      table(w)->model()->headerData(row, Qt::Vertical, Qt::AccessibleDescriptionRole).toString();
  return heard == shown ? heard : shown;
}

void pasteTheClass(Window& w) {
  pasteClass(w, "Klasse_KA0_Radio6", kClass);
}

}  // namespace

class KlasseOverviewTest : public QObject {
  Q_OBJECT

 private slots:
  void tiesAreDecidedByKeyboardAndHeardSo() {
    Window w;
    pasteTheClass(w);
    QCOMPARE(w.focus(), QString("Klasse_Tabelle6"));
    QCOMPARE(w.text("Klasse_Meldung_Label6"),
             QString("5 Schüler, 1 davon mit Fehler, 2 Entscheidungen offen"));
    w.key(Qt::Key_Down);
    QCOMPARE(table(w)->currentRow(), 1);
    QCOMPARE(rowAloud(w, 1), numbers("Emil, Durchschnitt 2,500, Note 2 oder 3"));
    // A digit that is neither mark changes nothing; the mark's digit decides.
    w.key(Qt::Key_5);
    QCOMPARE(marks(w)[1], QString("2 oder 3"));
    w.key(Qt::Key_3);
    QCOMPARE(marks(w)[1], QString("3, entschieden"));
    QCOMPARE(rowAloud(w, 1), numbers("Emil, Durchschnitt 2,500, Note 3, entschieden"));
    QVERIFY(w.widget("Klasse_Rechenweg_Edit6")->toolTip().endsWith("\nEntschieden: 3"));
    QCOMPARE(w.text("Klasse_Meldung_Label6"),
             QString("5 Schüler, 1 davon mit Fehler, 1 Entscheidung offen"));
    QCOMPARE(w.focus(), QString("Klasse_Tabelle6"));
    QCOMPARE(table(w)->currentRow(), 1);
    // The keypad's digits decide as well; Backspace opens the tie again.
    w.key(Qt::Key_End, Qt::ControlModifier);
    w.key(Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(marks(w)[4], QString("4, entschieden"));
    QCOMPARE(w.text("Klasse_Meldung_Label6"),
             QString("5 Schüler, 1 davon mit Fehler, alle Entscheidungen getroffen"));
    w.key(Qt::Key_Backspace);
    QCOMPARE(marks(w)[4], QString("3 oder 4"));
    // The copy gives the decided mark as a number, the open tie as it is.
    QApplication::clipboard()->clear();
    w.key(Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[1], numbers("Emil\t\t2,500\t2,500\t3"));
    QCOMPARE(lines[4], numbers("Ida\t\t3,500\t3,500\t3 oder 4"));
  }

  void theTiesButtonsAreNamedAndTakeNoFocus() {
    Window w;
    pasteTheClass(w);
    QTableWidget* results = table(w);
    QWidget* choice = results->cellWidget(1, results->columnCount() - 1);
    QVERIFY(choice != nullptr);
    QCOMPARE(results->cellWidget(0, results->columnCount() - 1), nullptr);
    QStringList names;
    for (QToolButton* button : choice->findChildren<QToolButton*>()) {
      names << button->accessibleName();
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(names, QStringList({"Emil: Note 2 geben", "Emil: Note 3 geben"}));
    choice->findChildren<QToolButton*>().front()->click();
    QCOMPARE(marks(w)[1], QString("2, entschieden"));
    QCOMPARE(results->currentRow(), 1);
    // Decided, the cell keeps its room for its text; the row's menu changes the decision.
    QCOMPARE(results->cellWidget(1, results->columnCount() - 1), nullptr);
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, "no menu opened");
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
          offered << action->text().section('\t', 0, 0) + (action->isEnabled() ? "" : " (aus)");
        }
        if (action->text() == "Note 3 geben") {
          action->trigger();
        }
      }
      menu->close();
    });
    const QRect cell = results->visualRect(results->model()->index(1, 0));
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                            results->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(results->viewport(), &event);
    QCOMPARE(offered.mid(3),
             QStringList({"Note 2 geben (aus)", "Note 3 geben", "Entscheidung aufheben"}));
    QCOMPARE(marks(w)[1], QString("3, entschieden"));
  }

  void theNotenspiegelIsOneKeyAwayAndReadAsATable() {
    Window w;
    pasteTheClass(w);
    QVERIFY(!w.shown("Klasse_Notenspiegel_GroupBox6"));
    // Through the window, as the desktop delivers a key, so that the button's mnemonic sees it.
    QTest::keyClick(w.form().windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(w.shown("Klasse_Notenspiegel_GroupBox6"));  // a mnemonic clicks after a moment
    QVERIFY(!w.shown("Klasse_Berechnung_GroupBox6"));
    QVERIFY(w.checked("Klasse_Notenspiegel_Button6"));
    QCOMPARE(w.widget("Klasse_Notenspiegel_Button6")->accessibleName(), QString("Notenspiegel"));
    // The chart: named, its counts in words.
    QWidget* chart = w.widget("Klasse_Diagramm6");
    QCOMPARE(chart->accessibleName(), QString("Notenspiegel als Balkendiagramm"));
    QCOMPARE(chart->accessibleDescription(),
             QString("Notenspiegel: Note 1: 0 Schüler, Note 2: 1 Schüler, Note 3: 1 Schüler, "
                     "Note 4: 0 Schüler, Note 5: 0 Schüler, Note 6: 0 Schüler, offen: 2 Schüler, "
                     "mit Fehler: 1 Schüler"));
    // The table: a reader hears each count with its mark.
    auto* counts = qobject_cast<QTableWidget*>(w.widget("Klasse_Spiegel_Tabelle6"));
    QCOMPARE(counts->accessibleName(), QString("Notenspiegel als Tabelle"));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(counts);
    QAccessibleTableInterface* grid = access->tableInterface();
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->cellAt(0, 1)->text(QAccessible::Name), QString("Note 2: 1"));
    QCOMPARE(grid->cellAt(0, 6)->text(QAccessible::Name), QString("offen: 2"));
    QCOMPARE(w.text("Klasse_Mittel_Label6"),
             numbers("Mittel der Durchschnitte: 2,584; Mittel der Noten: 2,500"));
    // Tab reaches the table and its copy button.
    const QStringList stops = w.tabSequence();
    QVERIFY2(stops.contains("Klasse_Spiegel_Tabelle6") &&
                 stops.contains("Klasse_Spiegel_Kopieren_Button6"),
             qPrintable(stops.join(", ")));
    QApplication::clipboard()->clear();
    w.click("Klasse_Spiegel_Kopieren_Button6");
    QVERIFY(QApplication::clipboard()->text().startsWith("Note\tAnzahl\n1\t0\n2\t1\n3\t1\n"));
    // A decision counts at once; a new paste closes it.
    table(w)->setFocus();
    w.key(Qt::Key_Down);
    w.key(Qt::Key_2);
    QVERIFY(chart->accessibleDescription().contains("Note 2: 2 Schüler"));
    w.paste(kClass);
    QVERIFY(!w.shown("Klasse_Notenspiegel_GroupBox6"));
    QVERIFY(!w.checked("Klasse_Notenspiegel_Button6"));
    QVERIFY(w.shown("Klasse_Berechnung_GroupBox6"));
  }

  void sortedForReadingCopiedInPastedOrder() {
    Window w;
    pasteTheClass(w);
    // S goes through name, average and mark; the selected student stays selected.
    w.key(Qt::Key_Down);
    w.key(Qt::Key_S);
    QCOMPARE(rowHeaders(w), QStringList({"Anna", "Ben", "Emil", "Greta", "Ida"}));
    QCOMPARE(table(w)->currentRow(), 2);  // still Emil
    w.key(Qt::Key_S);
    QCOMPARE(rowHeaders(w), QStringList({"Ben", "Emil", "Anna", "Ida", "Greta"}));
    QCOMPARE(table(w)->horizontalHeader()->sortIndicatorSection(), 3);
    // A click on a title sorts by it, again the other way round.
    QHeaderView* header = table(w)->horizontalHeader();
    const int mark = table(w)->columnCount() - 1;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(mark) + 5, header->height() / 2));
    QCOMPARE(rowHeaders(w), QStringList({"Ben", "Emil", "Anna", "Ida", "Greta"}));
    QCOMPARE(header->sortIndicatorSection(), mark);
    QVERIFY(table(w)->selectedItems().isEmpty());  // the click sorts, it selects no column
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(mark) + 5, header->height() / 2));
    QCOMPARE(rowHeaders(w), QStringList({"Ida", "Anna", "Emil", "Ben", "Greta"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The copy lands beside the right students.
    w.click("Klasse_Kopieren_Button6");
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[0].section('\t', 0, 0), QString("Anna"));
    QCOMPARE(lines[4].section('\t', 0, 0), QString("Ida"));
    // The corner is the names' title.
    QAbstractButton* corner = table(w)->findChild<QAbstractButton*>();
    QCOMPARE(corner->accessibleName(), QString("Name"));
    corner->click();
    QCOMPARE(rowHeaders(w), QStringList({"Anna", "Ben", "Emil", "Greta", "Ida"}));
  }
};

FEROLIM_WINDOW_TEST_MAIN(KlasseOverviewTest)
#include "test_klasse_overview.moc"
