// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: the page in front, the focus, what is hidden and empty, the four
// captions, the Info text, the Tab order of each page, display fields that the user cannot reach,
// the length limits that bind only the user, the calculate-button cycle on every page, and the
// accessible names that a screen reader announces.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <vector>

#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

const QStringList kDisplayFields{
    "KDurchschnitt_Edit1", "LDurchschnitt_Edit1",     "NotenDurchschnitt_Edit1",
    "Note_Edit1",          "PDurchschnitt_Edit2",     "PunkteDurchschnitt_Edit2",
    "Punkte_Edit2",        "NotenDurchschnitt_Edit3", "PunkteDurchschnitt_Edit4"};

QStringList entryFields() {
  return names("KA", "_Edit1", 1, 4) + names("L", "_Edit1", 1, 39) +
         QStringList{"KA_andereW_Edit1", "KL1_Edit2", "KL1_andereW_Edit2"} +
         names("P", "_Edit2", 1, 16) + names("N", "_Edit3", 1, 40) + names("P", "_Edit4", 1, 40);
}

// The page, its calculate button, the button's start caption, the main result field and the
// field the clearing puts the focus into.
struct CalculatorPage {
  QString page;
  QString button;
  QString caption;
  QString mainResult;
  QString firstField;
};

const std::vector<CalculatorPage> kCalculatorPages{
    {"Noten_W", "Rechne_Button1", "Berechne Note", "NotenDurchschnitt_Edit1", "KA1_Edit1"},
    {"Punkte_W", "Rechne_Button2", "Berechne Punkte", "PunkteDurchschnitt_Edit2", "KL1_Edit2"},
    {"Noten_D", "Rechne_Button3", "Berechne Notendurchschnitt", "NotenDurchschnitt_Edit3",
     "N1_Edit3"},
    {"Punkte_D", "Rechne_Button4", "Berechne Punktedurchschnitt", "PunkteDurchschnitt_Edit4",
     "P1_Edit4"},
};

QStringList infoLines() {
  return {
      "Ferolim Version 3.2",
      "",
      "Dieses Programm berechnet die Durchschnitte ",
      "von Noten f\u00fcr die Halbjahres- und Jahresleistungen der Sekundarstufe I oder ",
      "von Punkten f\u00fcr die Kurshalbjahresleistungen der Sekundarstufe II ",
      "auf der Grundlage des RdErl. des MK zur Leistungsbewertung des Landes Sachsen-Anhalts",
      "vom 26.06.2012.",
      "",
      "Den im Programm verwendeten Rechenweg zur Bestimmung des Notendurchschnitts ",
      "erkl\u00e4rt das folgende Beispiel, bei dem zwei Klassenarbeiten geschrieben wurden:",
      "  ",
      "     Klassenarbeiten:   3 und 2     (Wichtung der Klassenarbeiten 30%)      ",
      "     sonstige Leistungen: 4, 3, 5 und 3",
      "",
      "         Notendurchschnitt der Klassenarbeiten: 2,50",
      "         Notendurchschnitt der sonstigen Leistungen: 3,75 (Wichtung 100% - 30% = 70%)",
      "     Notendurchschnitt im Fach = 2,50 x 0,30 + 3,75 x 0,70 = 3,375",
      "",
      "Den im Programm verwendeten Rechenweg zur Bestimmung des Punktedurchschnitts ",
      "erkl\u00e4rt das folgende Beispiel:",
      "",
      "     Klausur:   12     (Wichtung der Klausur 40%)",
      "     sonstige Leistungen: 09, 12, 10 und 08",
      "",
      "         Punktedurchschnitts der sonstigen Leistungen: 9,75 (Wichtung 100% - 40% = 60%)",
      "     Punktedurchschnitt im Fach = 12 x 0,40 + 9,75 x 0,60 = 10,65",
      "",
      "",
      "Alle Durchschnitte werden mit 3 Stellen nach dem Komma angezeigt.",
  };
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpState() {
    Window w;
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Ferolim"));
    QCOMPARE(w.form().size(), QSize(706, 502));  // 882 x 627 design pixels at 96 dpi
    const QStringList tabCaptions{"Noten mit Wichtung",
                                  "Punkte mit Wichtung",
                                  "Notendurchschnitt",
                                  "Punktedurchschnitt",
                                  "Klasse",
                                  "Info"};
    for (int i = 0; i < kPages.size(); ++i) {
      QCOMPARE(w.text(kPages[i]), tabCaptions[i]);
    }
    runSteps(w, {expectPage("Noten_W"), expectFocus("KA1_Edit1"),
                 expectText("Rechne_Button1", "Berechne Note"),
                 expectText("Rechne_Button2", "Berechne Punkte"),
                 expectText("Rechne_Button3", "Berechne Notendurchschnitt"),
                 expectText("Rechne_Button4", "Berechne Punktedurchschnitt"),
                 expectText("KA1_Label1", "Klassenarbeit"), expectShown("KA1_Edit1", true),
                 expectShown("KA_GroupBox1", true)});
    for (const QString hidden : {"KA2_Edit1", "KA3_Edit1", "KA4_Edit1", "KA_andereW_Edit1",
                                 "Proz1_Label1", "KL1_andereW_Edit2", "Proz1_Label2"}) {
      QVERIFY2(!w.shown(hidden), qPrintable(hidden));
    }
    for (const QString& field : entryFields() + kDisplayFields) {
      QCOMPARE(field + ": " + w.text(field), field + ": ");
    }
    const std::map<QString, bool> radios{
        {"KA0_Radio1", false},     {"KA1_Radio1", true},         {"KA2_Radio1", false},
        {"KA3_Radio1", false},     {"KA4_Radio1", false},        {"KA_W20_Radio1", false},
        {"KA_W25_Radio1", false},  {"KA_W30_Radio1", true},      {"KA_W35_Radio1", false},
        {"KA_W40_Radio1", false},  {"KA_andereW_Radio1", false}, {"KL1_W40_Radio2", true},
        {"KL1_W50_Radio2", false}, {"KL1_andereW_Radio2", false}};
    for (const auto& [radio, checked] : radios) {
      QCOMPARE(radio + (w.checked(radio) ? " checked" : " not checked"),
               radio + (checked ? " checked" : " not checked"));
    }
    // The main result fields write in navy on the window colour.
    const QColor navy(0, 0, 128);
    for (const CalculatorPage& page : kCalculatorPages) {
      QCOMPARE(w.widget(page.mainResult)->palette().color(QPalette::Text), navy);
      QCOMPARE(w.base(page.mainResult), kWhite);
    }
  }

  void infoText() {
    Window w;
    const QStringList expected = infoLines();
    const QStringList shown = w.text("InfoText").split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 29);
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      QCOMPARE(QString::number(i + 1) + ": \"" + shown[i] + "\"",
               QString::number(i + 1) + ": \"" + expected[i] + "\"");
    }
    // Read only, never focused: a click and a key leave it as it is.
    runSteps(w, {click("Info"), expectPage("Info"), click("InfoText"), type("x"),
                 key(Qt::Key_Delete), expectText("InfoText", expected.join('\n')),
                 expect("the memo does not have the focus",
                        [](Window& w) { QVERIFY(!w.widget("InfoText")->hasFocus()); })});
    // The Info page has no Tab stop; the Tab key changes nothing there.
    runSteps(w, {key(Qt::Key_Tab), expectPage("Info"),
                 expect("no control of the page has the focus", [](Window& w) {
                   QWidget* focused = QApplication::focusWidget();
                   QVERIFY(focused == nullptr || focused == w.widget("Info"));
                 })});
  }

  void tabOrderAtStart_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("Noten_W") << "Noten_W"
                             << QStringList{"KA1_Edit1"} + names("L", "_Edit1", 1, 39) +
                                    QStringList{"Rechne_Button1"};
    QTest::newRow("Punkte_W") << "Punkte_W"
                              << QStringList{"KL1_Edit2"} + names("P", "_Edit2", 1, 16) +
                                     QStringList{"Rechne_Button2"};
    QTest::newRow("Noten_D") << "Noten_D"
                             << names("N", "_Edit3", 1, 40) + QStringList{"Rechne_Button3"};
    QTest::newRow("Punkte_D") << "Punkte_D"
                              << names("P", "_Edit4", 1, 40) + QStringList{"Rechne_Button4"};
  }

  void tabOrderAtStart() {
    QFETCH(QString, page);
    QFETCH(QStringList, stops);
    Window w;
    QStringList backwards = stops;
    std::reverse(backwards.begin() + 1, backwards.end());
    runSteps(w, {click(page), expectFocus(stops.front()), expectTabSequence(stops),
                 expect("Shift+Tab walks the same stops backwards", [backwards](Window& w) {
                   QStringList sequence{w.focus()};
                   for (int i = 1; i < backwards.size(); ++i) {
                     w.key(Qt::Key_Backtab, Qt::ShiftModifier);
                     sequence << w.focus();
                   }
                   QCOMPARE(sequence, backwards);
                 })});
  }

  // A click on a display field neither moves the focus nor lets a key reach the field.
  void displayFieldsTakeNeitherFocusNorText() {
    Window w;
    for (const CalculatorPage& page : kCalculatorPages) {
      runSteps(w, {click(page.page), expectFocus(page.firstField)});
      for (const QString& field : kDisplayFields) {
        if (!w.shown(field) || !w.widget(page.page)->isAncestorOf(w.widget(field))) {
          continue;
        }
        runSteps(w, {click(page.firstField), key(Qt::Key_End), key(Qt::Key_Backspace), click(field),
                     expectFocus(page.firstField), type("7"), expectText(field, ""),
                     expectText(page.firstField, "7"),
                     expect("a double click changes nothing", [field](Window& w) {
                       QWidget* display = w.widget(field);
                       QTest::mouseDClick(display, Qt::LeftButton, Qt::NoModifier,
                                          display->rect().center());
                       QCOMPARE(w.text(field), QString());
                       QVERIFY(!display->hasFocus());
                     })});
        if (QTest::currentTestFailed()) {
          return;
        }
      }
    }
  }

  // The length limit binds what the user types and pastes, not what the window writes.
  void maxLengthBindsOnlyTheUser() {
    Window w;
    runSteps(w, {clickInto("L3_Edit1", "2"), click("L3_Edit1"), key(Qt::Key_End), type("3"),
                 expectText("L3_Edit1", "2"), expectFocus("L3_Edit1"),
                 // a paste is cut to fit
                 click("L5_Edit1"), expect("paste \"45\"", [](Window& w) { w.paste("45"); }),
                 expectText("L5_Edit1", "4"), expectFocus("L6_Edit1"),
                 // no limit on L16
                 click("L16_Edit1"), expect("paste \"45\"", [](Window& w) { w.paste("45"); }),
                 expectText("L16_Edit1", "45"), expectFocus("L16_Edit1")});
    // What the window itself writes into an edit field is never cut, and the limit still binds
    // the user afterwards.
    auto* limited = qobject_cast<QLineEdit*>(w.widget("L3_Edit1"));
    QVERIFY(limited != nullptr);
    limited->setText(QStringLiteral("123"));
    QCOMPARE(limited->text(), QStringLiteral("123"));
    limited->setText(QString());
    runSteps(w, {click("L3_Edit1"), expect("paste \"67\"", [](Window& w) { w.paste("67"); }),
                 expectText("L3_Edit1", "6")});
    // Result texts are longer than the result fields' MaxLength of 5 and 6, and are shown whole.
    runSteps(w, {click("Noten_D"), type("32"), click("Rechne_Button3"),
                 expectText("NotenDurchschnitt_Edit3", local("  2,500")), click("Punkte_D"),
                 type("1011"), type("11"), click("Rechne_Button4"),
                 expectText("PunkteDurchschnitt_Edit4", local("  10,667"))});
  }

  void buttonCycleOnEmptyPage_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(kCalculatorPages.size()); ++i) {
      QTest::newRow(qPrintable(kCalculatorPages[i].page)) << i;
    }
  }

  void buttonCycleOnEmptyPage() {
    QFETCH(int, index);
    const CalculatorPage& p = kCalculatorPages[index];
    Window w;
    runSteps(w, {click(p.page), click(p.button), expectText(p.mainResult, "  Error"),
                 expectBase(p.mainResult, kRed), expectText(p.button, "Neue Eingabe"),
                 expectFocus(p.button), click(p.button), expectText(p.mainResult, ""),
                 expectBase(p.mainResult, kWhite), expectText(p.button, p.caption),
                 expectFocus(p.firstField),
                 // a third click calculates again, and Enter presses the focused button
                 click(p.button), expectText(p.mainResult, "  Error"), key(Qt::Key_Return),
                 expectText(p.mainResult, ""), expectText(p.button, p.caption)});
  }

  // The two worked examples of the Info page, typed as a teacher would.
  void workedExamples() {
    Window w;
    runSteps(w,
             {click("KA2_Radio1"), expectFocus("KA1_Edit1"), type("32"), type("4353"),
              click("Rechne_Button1"), expectText("KDurchschnitt_Edit1", local(" 2,500")),
              expectText("LDurchschnitt_Edit1", local(" 3,750")),
              expectText("NotenDurchschnitt_Edit1", local("  3,375")),
              expectText("Note_Edit1", "        3"), expectBase("NotenDurchschnitt_Edit1", kWhite),
              expectText("Rechne_Button1", "Neue Eingabe")});
    runSteps(w, {click("Punkte_W"), expectFocus("KL1_Edit2"), type("12"), type("09121008"),
                 expectFocus("P5_Edit2"), click("Rechne_Button2"),
                 expectText("PDurchschnitt_Edit2", local(" 9,750")),
                 expectText("PunkteDurchschnitt_Edit2", local("  10,650")),
                 expectText("Punkte_Edit2", "         11"),
                 expectText("Rechne_Button2", "Neue Eingabe")});
    // Each page keeps its results while the other is in front; the next click clears.
    runSteps(w, {click("Noten_W"), expectText("NotenDurchschnitt_Edit1", local("  3,375")),
                 click("Rechne_Button1"), expectText("NotenDurchschnitt_Edit1", ""),
                 expectText("KA2_Edit1", ""), expectFocus("KA1_Edit1"), click("Punkte_W"),
                 expectText("Punkte_Edit2", "         11")});
  }

  // A chosen radio button is a tab stop at its place in the Tab order, and the arrow keys choose
  // its neighbours, so that a keyboard alone can change the choice once it has been made.
  void radioButtonsByKeyboard() {
    Window w;
    runSteps(w, {clickInto("L1_Edit1", "4"), click("KA2_Radio1"), expectChecked("KA2_Radio1", true),
                 expectChecked("KA1_Radio1", false), expectFocus("KA1_Edit1"),
                 expectText("L1_Edit1", ""), key(Qt::Key_Backtab, Qt::ShiftModifier),
                 expectFocus("KA2_Radio1"), key(Qt::Key_Right), expectChecked("KA3_Radio1", true),
                 expectChecked("KA2_Radio1", false), expectShown("KA3_Edit1", true),
                 expectFocus("KA1_Edit1"),
                 // "drei" comes after the calculate button in the Tab order
                 key(Qt::Key_Backtab, Qt::ShiftModifier), expectFocus("KA3_Radio1"),
                 key(Qt::Key_Left), expectChecked("KA2_Radio1", true),
                 expectShown("KA3_Edit1", false), expectFocus("KA1_Edit1"),
                 // the weights form a group of their own
                 expectChecked("KA_W30_Radio1", true)});
  }

  // Every field has the German name a screen reader announces; names are unique on each page.
  void accessibleNames() {
    Window w;
    std::map<QString, QString> expected{
        // the same label as a refusal's message names the field by
        {"KA_andereW_Edit1", "Wichtung der Klassenarbeiten"},
        {"KL1_andereW_Edit2", "Wichtung der Klausur"},
        {"KL1_Edit2", "Klausur"},
        {"KDurchschnitt_Edit1", "Durchschnitt der Klassenarbeiten"},
        {"LDurchschnitt_Edit1", "Durchschnitt der sonstigen Leistungen"},
        {"PDurchschnitt_Edit2", "Durchschnitt der sonstigen Leistungen"},
        {"NotenDurchschnitt_Edit1", "Durchschnitt"},
        {"PunkteDurchschnitt_Edit2", "Durchschnitt"},
        {"NotenDurchschnitt_Edit3", "Durchschnitt"},
        {"PunkteDurchschnitt_Edit4", "Durchschnitt"},
        {"Note_Edit1", "Note"},
        {"Punkte_Edit2", "Punkte"},
        {"InfoText", "Info"},
        {"Rechne_Button1", "Berechne Note"},
        {"KA0_Radio1", "keine"},
        {"KA_andereW_Radio1", "andere Wichtung"},
        {"KL1_W50_Radio2", "50 %"},
        {"KA_GroupBox1", "Klassenarbeiten"},
        {"Ergebnis_GroupBox3", "Ergebnis"},
    };
    for (int n = 1; n <= 4; ++n) {
      expected["KA" + QString::number(n) + "_Edit1"] = "Klassenarbeit " + QString::number(n);
    }
    for (int n = 1; n <= 39; ++n) {
      expected["L" + QString::number(n) + "_Edit1"] = "sonstige Leistung " + QString::number(n);
    }
    for (int n = 1; n <= 16; ++n) {
      expected["P" + QString::number(n) + "_Edit2"] = "sonstige Leistung " + QString::number(n);
    }
    for (int n = 1; n <= 40; ++n) {
      expected["N" + QString::number(n) + "_Edit3"] = "Note " + QString::number(n);
      expected["P" + QString::number(n) + "_Edit4"] = "Punkte " + QString::number(n);
    }
    for (const auto& [name, accessible] : expected) {
      QCOMPARE(name + ": " + w.widget(name)->accessibleName(), name + ": " + accessible);
    }
    // Every control a user works with or that frames them has a name; none repeats on its page.
    for (const QString& page : kPages) {
      std::map<QString, QString> owners;
      for (QWidget* control : w.widget(page)->findChildren<QWidget*>()) {
        const bool operable = qobject_cast<QLineEdit*>(control) != nullptr ||
                              qobject_cast<QAbstractButton*>(control) != nullptr ||
                              qobject_cast<QGroupBox*>(control) != nullptr ||
                              control->objectName() == "InfoText";
        if (!operable) {
          continue;
        }
        const QString name = control->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no accessible name"));
        const auto [where, isNew] = owners.emplace(name, control->objectName());
        QVERIFY2(isNew, qPrintable(page + ": \"" + name + "\" names both " + where->second +
                                   " and " + control->objectName()));
      }
    }
  }
  // The window shows before it has built the pages behind the front one. A page that the user
  // turns to before they are built (a click on its tab before the window was ever active) shows
  // the same controls, texts and choices as in a window that built it beforehand.
  void pageTurnedToAtOnce() {
    Window built;
    TForm1 early;
    early.setAttribute(Qt::WA_ShowWithoutActivating);
    early.show();
    auto* pages = early.findChild<QTabWidget*>("PageControl");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    QCOMPARE(pages->currentWidget()->objectName(), kPages[1]);
    for (const QString& page : kPages) {
      for (QWidget* control : built.widget(page)->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) {
          continue;  // a part of a control, such as a line edit's clear button or a table's view
        }
        const QString name = page + "/" + control->objectName();
        // Looked up on its own page: the parts of scrolled controls (the Info text, the class's
        // table) share their names.
        auto* twin =
            pages->widget(kPages.indexOf(page))->findChild<QWidget*>(control->objectName());
        QVERIFY2(twin != nullptr, qPrintable(name + " missing"));
        QCOMPARE(
            name + (twin->isVisibleTo(pages->widget(kPages.indexOf(page))) ? " shown" : " hidden"),
            name + (control->isVisibleTo(built.widget(page)) ? " shown" : " hidden"));
        QCOMPARE(twin->geometry(), control->geometry());
        QCOMPARE(twin->font(), control->font());
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
          QCOMPARE(qobject_cast<QLineEdit*>(twin)->text(), field->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
          QCOMPARE(qobject_cast<QAbstractButton*>(twin)->text(), button->text());
          QCOMPARE(qobject_cast<QAbstractButton*>(twin)->isChecked(), button->isChecked());
        }
      }
    }
  }
};

FEROLIM_WINDOW_TEST_MAIN(StartupTest)
#include "test_startup.moc"
