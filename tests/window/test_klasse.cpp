// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse" as a teacher uses it: a class pasted from a spreadsheet with Ctrl+V, the
// results read in a real table (by a screen reader too), each row's Rechenweg on selection, the
// results copied back; and a spreadsheet row pasted into a mark field of a single page.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "klasse_support.h"
#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

// A class as LibreOffice Calc copies it: tabs, Windows line ends, a title row, a gap.
const QString kClass = QStringLiteral(
    "Name\tKA 1\tKA 2\tsonstige Noten\r\n"
    "Anna\t3\t2\t4\t3\t5\t3\r\n"
    "Ben\t1\t7\t2\r\n"
    "Cara\t2\t2\t\t1\r\n");

// What a screen reader reads for each cell, row by row, cells joined by " | ".
QStringList readAloud(Window& w) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table(w));
  QAccessibleTableInterface* grid = access->tableInterface();
  QStringList rows;
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
      QAccessibleInterface* cell = grid->cellAt(row, column);
      cells << cell->text(QAccessible::Name);
    }
    rows << cells.join(" | ");
  }
  return rows;
}

// The row headers as a reader finds them beside the cells.
QStringList rowHeaders(Window& w, QAccessible::Text which) {
  QAccessibleTableInterface* grid =
      QAccessible::queryAccessibleInterface(table(w))->tableInterface();
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row) {
    texts << rowHeaderText(grid->cellAt(row, 0), which);
  }
  return texts;
}

QStringList headers(QTableWidget* results, Qt::Orientation orientation) {
  QStringList texts;
  const int count = orientation == Qt::Horizontal ? results->columnCount() : results->rowCount();
  for (int n = 0; n < count; ++n) {
    texts << results->model()->headerData(n, orientation).toString();
  }
  return texts;
}

// Pastes the class with two class tests chosen.
void pasteTheClass(Window& w) {
  pasteClass(w, "Klasse_KA2_Radio6", kClass);
}

}  // namespace

class KlasseTest : public QObject {
  Q_OBJECT

 private slots:
  void pastedClassReadsAsARealTable() {
    Window w;
    pasteTheClass(w);
    QTableWidget* results = table(w);
    QCOMPARE(headers(results, Qt::Horizontal),
             QStringList({"Noten", "Durchschnitt der Klassenarbeiten",
                          "Durchschnitt der sonstigen Leistungen", "Durchschnitt", "Note"}));
    QCOMPARE(headers(results, Qt::Vertical), QStringList({"Anna", "Ben", "Cara"}));
    // Every result cell reads as its column's title and its value, the first one too; a
    // refusal as its reason. The row header names the student; the whole row in one sentence
    // is the header's description.
    QCOMPARE(readAloud(w),
             QStringList({numbers("Noten 3 2 | 4 3 5 3 | Durchschnitt der Klassenarbeiten 2,500 | "
                                  "Durchschnitt der sonstigen Leistungen 3,750 | Durchschnitt "
                                  "3,375 | Note 3"),
                          "Noten 1 7 | 2 | Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist "
                          "keine Note (1 bis 6) | Durchschnitt der sonstigen Leistungen  | "
                          "Durchschnitt  | Note ",
                          numbers("Noten 2 2 | 1 | Durchschnitt der Klassenarbeiten 2,000 | "
                                  "Durchschnitt der sonstigen Leistungen 1,000 | Durchschnitt "
                                  "1,300 | Note 1")}));
    QCOMPARE(rowHeaders(w, QAccessible::Name), QStringList({"Anna", "Ben", "Cara"}));
    QCOMPARE(rowHeaders(w, QAccessible::Description),
             QStringList({numbers("Anna, Durchschnitt 3,375, Note 3"),
                          "Ben, Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 "
                          "bis 6)",
                          numbers("Cara, Durchschnitt 1,300, Note 1")}));
    QCOMPARE(results->item(0, 0)->text(), QString("3 2 | 4 3 5 3"));
    QCOMPARE(results->item(0, 1)->text(), local("2,500"));
    QCOMPARE(w.text("Klasse_Meldung_Label6"), "3 Schüler eingefügt, 1 davon mit Fehler");
    // After the paste the arrow keys walk the students.
    QCOMPARE(w.focus(), QString("Klasse_Tabelle6"));
  }

  void selectionShowsTheRowsRechenweg() {
    Window w;
    pasteTheClass(w);
    QCOMPARE(w.text("Klasse_Rechenweg_Edit6"),
             local("Klassenarbeiten: (3 + 2) : 2 = 2,500\nsonstige Leistungen: (4 + 3 + 5 + 3) : "
                   "4 = 3,750\nDurchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375\nNote: 3,375 "
                   "wird zu 3"));
    w.key(Qt::Key_Down);
    QCOMPARE(w.text("Klasse_Rechenweg_Edit6"),
             QString("Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)"));
    w.key(Qt::Key_Down);
    QVERIFY(w.widget("Klasse_Rechenweg_Edit6")
                ->toolTip()
                .startsWith(numbers("Cara, Durchschnitt 1,300, Note 1\nKlassenarbeiten: (2 + 2)")));
    QCOMPARE(table(w)->item(2, 4)->toolTip(),
             w.widget("Klasse_Rechenweg_Edit6")->toolTip().section('\n', 1));
  }

  // The same class pasted again starts on its first student, in the table as under it.
  void theSameClassPastedAgainStartsOnItsFirstStudent() {
    Window w;
    pasteTheClass(w);
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Down);
    QCOMPARE(table(w)->currentRow(), 2);
    w.paste(kClass);
    QVERIFY(w.text("Klasse_Rechenweg_Edit6").startsWith(local("Klassenarbeiten: (3 + 2)")));
    QCOMPARE(table(w)->currentRow(), 0);
    w.key(Qt::Key_Down);
    QCOMPARE(w.text("Klasse_Rechenweg_Edit6"),
             QString("Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)"));
  }

  // The selected student's Rechenweg in full under the table: a read-only field of several
  // lines, each as the model writes it, whose menu copies the lines as they read.
  void theRechenwegFieldShowsEveryLine() {
    Window w;
    runSteps(w, {click("Klasse"), click("Klasse_KA3_Radio6")});
    // Three class tests (3, 4, 4) at 30 % and 28 other grades that give exactly 3,5 by hand.
    w.paste("Anna\t3\t4\t4" + QString("\t4").repeated(12) + QString("\t3").repeated(16) + "\n");
    auto* field = qobject_cast<QPlainTextEdit*>(w.widget("Klasse_Rechenweg_Edit6"));
    QVERIFY(field != nullptr);
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->focusPolicy(), Qt::NoFocus);
    const QStringList lines = w.text("Klasse_Rechenweg_Edit6").split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.last(),
             local("Hinweis: genau gerechnet 3,5 (3 oder 4); der Rechner hat 3,4999… und gibt 3"));
    QVERIFY(lines[2].startsWith("    "));
    // Four lines in view, the rest by scrolling; no line is cut at the side.
    QVERIFY(field->verticalScrollBar()->maximum() > 0);
    QCOMPARE(field->horizontalScrollBar()->maximum(), 0);
    QApplication::clipboard()->clear();
    QString copied;
    QTimer::singleShot(0, [&copied] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, "no menu opened");
      for (QAction* action : menu->actions()) {
        if (action->text() == "Kopieren") {
          action->trigger();
          copied = QApplication::clipboard()->text();
        }
      }
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field->viewport(), &event);
    QCOMPARE(copied, w.text("Klasse_Rechenweg_Edit6"));
  }

  void resultsGoBackToTheSpreadsheet() {
    Window w;
    pasteTheClass(w);
    const QString all =
        local("Anna\t2,500\t3,750\t3,375\t3\n") +
        "Ben\tZeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)\t\t\t\n" +
        local("Cara\t2,000\t1,000\t1,300\t1\n");
    // Right after the paste nothing is selected: Ctrl+C in the table copies every result.
    QApplication::clipboard()->clear();
    w.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), all);
    QApplication::clipboard()->clear();
    w.click("Klasse_Kopieren_Button6");
    QCOMPARE(QApplication::clipboard()->text(), all);

    // Ctrl+C in the table: a single cell as itself, a whole selection as a table.
    QTableWidget* results = table(w);
    results->setFocus();
    results->setCurrentCell(2, 3);
    w.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), local("1,300"));
    results->selectAll();
    w.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), all);
  }

  // A class of ten as a spreadsheet copies it, umlauts, „…“ and a tie among them: its copied
  // results are, byte for byte, the file beside it, which the test under Wine compares the
  // Windows program's results with (scripts/windows-test.sh).
  void aWholeClassCopiesTheResultsOnFile() {
    QFile pasted(QStringLiteral(FEROLIM_TEST_DATA "/klasse-noten-w.txt"));
    QFile expected(QStringLiteral(FEROLIM_TEST_DATA "/klasse-noten-w-ergebnisse.txt"));
    QVERIFY(pasted.open(QIODevice::ReadOnly));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    Window w;
    runSteps(w, {click("Klasse"), click("Klasse_KA2_Radio6")});
    w.paste(QString::fromUtf8(pasted.readAll()));
    QCOMPARE(table(w)->rowCount(), 10);
    QApplication::clipboard()->clear();
    w.click("Klasse_Kopieren_Button6");
    QCOMPARE(QApplication::clipboard()->text(), numbers(QString::fromUtf8(expected.readAll())));
  }

  // LibreOffice's flavours, as Calc 7.4 copies a selection from B3 with the column F hidden: the
  // text holds the hidden column, the HTML table does not, the link names the range.
  void aSpreadsheetsTableIsReadAsTheTeacherSeesIt() {
    Window w;
    runSteps(w, {click("Klasse")});
    auto* data = new QMimeData;
    data->setText(
        QStringLiteral("Name\tKA 1\tL 1\tL 2\tL 3\nBauer, Tim\t5,0\t2\t6\t1\n"
                       "Özdemir, Aylin\t4,0\t3\t2\t7\n"));
    data->setHtml(QStringLiteral(
        "<!DOCTYPE html><html><head><meta http-equiv=\"content-type\" content=\"text/html; "
        "charset=utf-8\"/></head><body><table cellspacing=\"0\" border=\"0\">"
        "<colgroup span=\"4\" width=\"89\"></colgroup>"
        "<tr><td height=\"18\" align=\"left\">Name</td><td align=\"left\">KA 1</td>"
        "<td align=\"left\">L 1</td><td align=\"left\">L 3</td></tr>"
        "<tr><td height=\"18\" align=\"left\">Bauer, Tim</td>"
        "<td align=\"right\" sdval=\"5\" sdnum=\"1031;1031;0,0\">5,0</td>"
        "<td align=\"right\" sdval=\"2\" sdnum=\"1031;1031;0\">2</td>"
        "<td align=\"right\" sdval=\"1\" sdnum=\"1031;1031;0\">1</td></tr>"
        "<tr><td height=\"34\" align=\"left\">Özdemir,<br>Aylin</td>"
        "<td align=\"right\" sdval=\"4\" sdnum=\"1031;1031;0,0\">4,0</td>"
        "<td align=\"right\" sdval=\"3\" sdnum=\"1031;1031;0\">3</td>"
        "<td align=\"right\" sdval=\"7\" sdnum=\"1031;1031;0\">7</td></tr>"
        "</table></body></html>"));
    data->setData(QStringLiteral("application/x-openoffice-link;windows_formatname=\"Link\""),
                  QByteArray("soffice\0Ohne Name 1\0Tabelle1.B3:F5\0calc:extref\0\0", 47));
    QApplication::clipboard()->setMimeData(data);
    w.key(Qt::Key_V, Qt::ControlModifier);
    QTableWidget* results = table(w);
    QCOMPARE(headers(results, Qt::Vertical), QStringList({"Bauer, Tim", "Özdemir, Aylin"}));
    QCOMPARE(results->item(0, 0)->text(), QString("5 | 2 1"));
    QCOMPARE(results->item(0, 3)->text(), local("2,550"));
    QCOMPARE(results->item(1, 1)->text(),
             QString("Zeile 5, Spalte F: „7“ ist keine Note (1 bis 6)"));
    QCOMPARE(w.text("Klasse_Meldung_Label6"),
             "2 Schüler eingefügt, 1 davon mit Fehler; 1 ausgeblendete Spalte nicht mitgerechnet");

    // The results go back as text and as an HTML table of numbers, with the sheet's comma.
    QApplication::clipboard()->clear();
    w.click("Klasse_Kopieren_Button6");
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml());
    QVERIFY2(copied->html().contains("sdval=\"2.550\" sdnum=\"1033;\" x:num=\"2.550\">2,550<"),
             qPrintable(copied->html()));
    QVERIFY2(copied->text().startsWith("Bauer, Tim\t5,000\t1,500\t2,550\t3\nÖzdemir, Aylin\t"),
             qPrintable(copied->text()));
  }

  // A taller window shows more students: the table takes the extra height, what is under it
  // moves down and stays inside the page's frame; back at the designed height all is as designed.
  void aTallerWindowGrowsTheTable() {
    Window w;
    pasteTheClass(w);
    QWidget* results = table(w);
    QWidget* neu = w.widget("Klasse_Neu_Button6");
    QWidget* frame = w.widget("GroupBox1_6");
    const QRect table = results->geometry(), button = neu->geometry();
    const int designed = w.form().height();
    w.form().resize(w.form().width(), designed + 300);
    QTRY_COMPARE(results->height(), table.height() + 300);
    QCOMPARE(neu->geometry(), button.translated(0, 300));
    QCOMPARE(results->y(), table.y());
    QVERIFY(frame->rect().contains(neu->geometry()));
    QVERIFY(frame->mapTo(&w.form(), frame->rect().bottomLeft()).y() < w.form().height());
    w.form().resize(w.form().width(), designed);
    QTRY_COMPARE(results->geometry(), table);
    QCOMPARE(neu->geometry(), button);
  }

  void neueEingabeForgetsTheClass() {
    Window w;
    pasteTheClass(w);
    w.click("Klasse_Neu_Button6");
    QCOMPARE(table(w)->rowCount(), 0);
    QCOMPARE(w.text("Klasse_Meldung_Label6"), QString());
    QCOMPARE(w.text("Klasse_Rechenweg_Edit6"), QString());
    QApplication::clipboard()->setText("vorher");
    w.click("Klasse_Kopieren_Button6");
    QCOMPARE(QApplication::clipboard()->text(), QString("vorher"));
  }

  void otherChoicesComputeAgain() {
    Window w;
    pasteTheClass(w);
    runSteps(w, {click("Klasse_NotenD_Radio6"), expectShown("Klasse_KA2_Radio6", false)});
    QCOMPARE(headers(table(w), Qt::Horizontal), QStringList({"Noten", "Durchschnitt"}));
    QCOMPARE(table(w)->item(0, 1)->text(), local("3,333"));
    runSteps(
        w, {click("Klasse_PunkteW_Radio6"), expectShown("Klasse_KL_W40_Radio6", true),
            click("Klasse_KL_andereW_Radio6"), expectFocus("Klasse_KL_andereW_Edit6"), type("50")});
    QCOMPARE(table(w)->item(0, 3)->text(), QString("03"));
  }

  // A row refused before shows its cells again once it has results, after a new paste or after
  // other choices.
  void aRowRefusedBeforeShowsItsResultsLater() {
    Window w;
    pasteTheClass(w);
    QCOMPARE(table(w)->columnSpan(1, 1), 4);
    w.paste("Anna\t3\t2\t4\nBen\t1\t2\t2\nCara\t2\t2\t1\n");
    QCOMPARE(table(w)->rowCount(), 3);
    QCOMPARE(table(w)->columnSpan(1, 1), 1);
    QCOMPARE(table(w)->item(1, 4)->text(), QString("2"));
    pasteTheClass(w);
    QCOMPARE(table(w)->columnSpan(1, 1), 4);
    // As points Ben's "7" is a mark: 07.
    runSteps(w, {click("Klasse_PunkteW_Radio6")});
    QCOMPARE(table(w)->columnSpan(1, 1), 1);
    QCOMPARE(table(w)->item(1, 3)->text(), QString("03"));
  }

  void keyboardReachesEveryControl() {
    Window w;
    runSteps(w, {click("Klasse"), expectFocus("Klasse_NotenW_Radio6")});
    const QStringList stops = w.tabSequence();
    for (const char* name : {"Klasse_NotenW_Radio6", "Klasse_KA1_Radio6", "Klasse_KA_W30_Radio6",
                             "Klasse_Tabelle6", "Klasse_Kopieren_Button6", "Klasse_Neu_Button6"}) {
      QVERIFY2(stops.contains(name), qPrintable(stops.join(", ")));
    }
  }

  void badPastesSayWhyAndChangeNothing() {
    Window w;
    pasteTheClass(w);
    QByteArray binary;
    for (int n = 0; n < 2048; ++n) {
      binary += char((n * 31) % 256);
    }
    w.paste(QString::fromLatin1(binary));
    QVERIFY2(w.text("Klasse_Meldung_Label6").endsWith("nichts übernommen"),
             qPrintable(w.text("Klasse_Meldung_Label6")));
    QCOMPARE(table(w)->rowCount(), 3);
    w.paste(QString(1024 * 1024, QLatin1Char('2')));
    QVERIFY(w.text("Klasse_Meldung_Label6").startsWith("Der eingefügte Text ist mit"));
    QString row = "Anna";
    for (int n = 0; n < 500; ++n) {
      row += "\t2";
    }
    w.paste(row);
    QCOMPARE(table(w)->rowCount(), 1);
    QVERIFY(table(w)->item(0, 1)->text().startsWith(
        "Zeile 1 der eingefügten Auswahl: 500 Noten für nur 41 Felder"));
    // The single pages are as they were.
    QCOMPARE(w.text("KA1_Edit1"), QString());
    QCOMPARE(w.text("N1_Edit3"), QString());
  }

  // On a single page a spreadsheet row fills the field and the ones after it.
  void aRowPastedIntoAMarkField() {
    Window w;
    runSteps(w, {click("L3_Edit1")});
    w.paste("2\t3\t4");
    runSteps(w, {expectText("L3_Edit1", "2"), expectText("L4_Edit1", "3"),
                 expectText("L5_Edit1", "4"), expectFocus("L6_Edit1")});
    runSteps(w, {click("Noten_D"), click("N1_Edit3")});
    w.paste("5");
    runSteps(w, {expectText("N1_Edit3", "5"), expectText("N2_Edit3", "")});
    // The field's menu pastes the same way.
    QApplication::clipboard()->setText("1;2");
    bool found = false;
    QTimer::singleShot(0, [&found] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, "no menu opened");
      for (QAction* action : menu->actions()) {
        if (action->text().endsWith(
                '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) {
          found = true;
          action->trigger();
        }
      }
      menu->close();
    });
    QWidget* field = w.widget("N5_Edit3");
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QVERIFY(found);
    runSteps(w, {expectText("N5_Edit3", "1"), expectText("N6_Edit3", "2")});
  }
};

FEROLIM_WINDOW_TEST_MAIN(KlasseTest)
#include "test_klasse.moc"
