// SPDX-License-Identifier: GPL-3.0-or-later
// What must never be hidden, in every style the program can be shown in and at every screen
// resolution the tests run at: all six tabs side by side with their whole captions (no scroll
// arrows on the tab bar), and on the page "Klasse" the first student right under the column
// titles, whichever calculation's titles the table shows after a paste.

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

// The program's own style (app/main.cpp) and Qt's default where no desktop names one.
const QStringList kStyles{"Windows", "Fusion"};

void styleRows() {
  QTest::addColumn<QString>("style");
  for (const QString& style : kStyles) {
    if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
      QTest::newRow(qPrintable(style)) << style;
    }
  }
}

QString withoutMnemonic(QString caption) {
  return caption.replace(QStringLiteral("&&"), QStringLiteral("\x1"))
      .remove('&')
      .replace('\x1', '&');
}

// The first row's rectangle and the column titles' in the table's own coordinates.
QRect firstRowRect(QTableWidget* table) {
  QRect cell = table->visualRect(table->model()->index(0, 0));
  cell.translate(table->viewport()->geometry().topLeft());
  return cell;
}

const QString kNotenWClass = QStringLiteral(
    "Name\tKA 1\tsonstige Noten\r\n"
    "Anna\t3\t4\t3\t5\t3\r\n"
    "Ben\t2\t2\r\n");
const QString kPunkteClass = QStringLiteral(
    "Clara\t12\t09\t12\t10\t08\n"
    "Dana\t07\t05\n");

}  // namespace

class VisibleTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QApplication::setStyle(QStringLiteral("Fusion")); }

  void everyTabShowsItsWholeCaption_data() { styleRows(); }
  void everyTabShowsItsWholeCaption() {
    QFETCH(QString, style);
    QApplication::setStyle(style);
    Window w;
    auto* pages = w.form().findChild<QTabWidget*>(QStringLiteral("PageControl"));
    QVERIFY(pages != nullptr);
    QTabBar* bar = pages->tabBar();
    QCOMPARE(bar->count(), kPages.size());
    QVERIFY2(pages->rect().contains(bar->geometry()),
             qPrintable(QStringLiteral("the tab bar reaches beyond its pages")));
    for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
      QVERIFY2(!arrow->isVisible(), "the tab bar shows a scroll arrow");
    }
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int tab = 0; tab < bar->count(); ++tab) {
      const QRect rect = bar->tabRect(tab);
      const QString caption = withoutMnemonic(bar->tabText(tab));
      QVERIFY2(bar->rect().contains(rect),
               qPrintable(QStringLiteral("the tab \"%1\" (%2 to %3) lies outside the bar (0 to %4)")
                              .arg(caption)
                              .arg(rect.left())
                              .arg(rect.right())
                              .arg(bar->width() - 1)));
      const int needed = bar->fontMetrics().horizontalAdvance(caption);
      QVERIFY2(rect.width() - padding >= needed,
               qPrintable(QStringLiteral("the tab \"%1\" has %2 px for a caption of %3 px")
                              .arg(caption)
                              .arg(rect.width() - padding)
                              .arg(needed)));
    }
  }

  void firstStudentSitsUnderTheColumnTitles_data() { styleRows(); }
  void firstStudentSitsUnderTheColumnTitles() {
    QFETCH(QString, style);
    QApplication::setStyle(style);
    Window w;
    auto* table = qobject_cast<QTableWidget*>(w.widget(QStringLiteral("Klasse_Tabelle6")));
    QVERIFY(table != nullptr);
    // Each calculation has titles of its own, two or three lines high at the columns' width;
    // each paste is checked after the one before it has set the titles' height.
    const struct {
      QString choice;
      QString text;
    } pastes[] = {{"Klasse_NotenW_Radio6", kNotenWClass},
                  {"Klasse_NotenD_Radio6", kNotenWClass},
                  {"Klasse_PunkteW_Radio6", kPunkteClass},
                  {"Klasse_NotenW_Radio6", kNotenWClass},
                  {"Klasse_PunkteD_Radio6", kPunkteClass}};
    runSteps(w, {click("Klasse")});
    for (const auto& paste : pastes) {
      runSteps(w, {click(paste.choice), click("Klasse_Tabelle6")});
      w.paste(paste.text);
      QCOMPARE(table->rowCount(), 2);
      QCoreApplication::processEvents();
      const QRect header = table->horizontalHeader()->geometry();
      const QRect first = firstRowRect(table);
      const QString where = QStringLiteral(
                                "%1: the titles end at y = %2, the first row starts "
                                "at y = %3")
                                .arg(paste.choice)
                                .arg(header.bottom())
                                .arg(first.top());
      QVERIFY2(first.top() == header.bottom() + 1, qPrintable(where));
      QVERIFY2(table->viewport()->geometry().contains(first), qPrintable(where));
    }
  }
};

FEROLIM_WINDOW_TEST_MAIN(VisibleTest)
#include "test_visible.moc"
