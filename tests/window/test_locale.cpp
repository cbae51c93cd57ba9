// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator follows the desktop's regional settings. ctest runs this file twice, in
// the German locale and in the US English one (LC_ALL): the results read "3,375" or "3.375", and
// a typed weight takes the locale's separator and only that one.

#include "support.h"

using namespace ferolim::test;

namespace {

// What a user of the locale named by LC_ALL must see, taken from the environment and not from
// Qt, so that a window that ignored the regional settings fails here.
struct Separators {
  QString own;    // the locale's decimal separator
  QString other;  // the separator of the other locale, which a typed weight must not use
};

Separators separatorsOfTheLocale() {
  const QByteArray locale = qgetenv("LC_ALL");
  if (locale.startsWith("de_DE")) {
    return {",", "."};
  }
  if (locale.startsWith("en_US")) {
    return {".", ","};
  }
  return {};
}

// The Info page's grade example: "zwei" class tests 3 and 2 at 30 %, other grades 4, 3, 5, 3.
void enterGradeExample(Window& w) {
  w.click("KA2_Radio1");
  w.click("KA1_Edit1");
  w.type("32");    // KA1_Edit1, KA2_Edit1
  w.type("4353");  // L1_Edit1 to L4_Edit1, each mark moving the focus on
}

}  // namespace

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(!separatorsOfTheLocale().own.isEmpty(),
             "run with LC_ALL=de_DE.UTF-8 or LC_ALL=en_US.UTF-8");
  }

  void gradeExampleShowsTheLocaleSeparator() {
    const QString s = separatorsOfTheLocale().own;
    Window w;
    enterGradeExample(w);
    w.click("Rechne_Button1");
    QCOMPARE(w.text("KDurchschnitt_Edit1"), " 2" + s + "500");
    QCOMPARE(w.text("LDurchschnitt_Edit1"), " 3" + s + "750");
    QCOMPARE(w.text("NotenDurchschnitt_Edit1"), "  3" + s + "375");
    QCOMPARE(w.text("Note_Edit1"), "        3");
  }

  void pointsExampleShowsTheLocaleSeparator() {
    const QString s = separatorsOfTheLocale().own;
    Window w;
    w.click("Punkte_W");
    w.click("KL1_Edit2");
    w.type("12");        // the exam at 40 %
    w.type("09121008");  // P1_Edit2 to P4_Edit2
    w.click("Rechne_Button2");
    QCOMPARE(w.text("PDurchschnitt_Edit2"), " 9" + s + "750");
    QCOMPARE(w.text("PunkteDurchschnitt_Edit2"), "  10" + s + "650");
    QCOMPARE(w.text("Punkte_Edit2"), "         11");
  }

  // "6" followed by the separator is a weight of 6 %: 3 × 0,06 + 3,75 × 0,94 = 3,705.
  void typedWeightTakesTheLocaleSeparator_data() {
    QTest::addColumn<bool>("ownSeparator");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("note");
    const QString s = separatorsOfTheLocale().own;
    QTest::newRow("the locale's separator") << true << "  3" + s + "705"
                                            << "        4";
    QTest::newRow("the other separator is an error") << false << "  Error"
                                                     << "";
  }

  void typedWeightTakesTheLocaleSeparator() {
    QFETCH(bool, ownSeparator);
    QFETCH(QString, average);
    QFETCH(QString, note);
    const Separators separators = separatorsOfTheLocale();
    const QString weight = "6" + (ownSeparator ? separators.own : separators.other);
    Window w;
    w.click("KA_andereW_Radio1");
    w.click("KA_andereW_Edit1");
    w.type(weight);
    QCOMPARE(w.text("KA_andereW_Edit1"), weight);
    w.click("KA1_Edit1");
    w.type("3");     // "eine" class test
    w.type("4353");  // L1_Edit1 to L4_Edit1
    w.click("Rechne_Button1");
    QCOMPARE(w.text("NotenDurchschnitt_Edit1"), average);
    if (!ownSeparator) {
      QCOMPARE(w.base("NotenDurchschnitt_Edit1"), kRed);
    }
    QCOMPARE(w.text("Note_Edit1"), note);
  }
};

FEROLIM_WINDOW_TEST_MAIN(LocaleTest)
#include "test_locale.moc"
