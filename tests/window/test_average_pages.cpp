// SPDX-License-Identifier: GPL-3.0-or-later
// The two plain average pages, Noten_D and Punkte_D, as a teacher uses them: marks typed into
// the fields, the calculate button and "Neue Eingabe".

#include <vector>

#include "support.h"

using namespace ferolim::test;

namespace {

using Page = PageDescription;
const Page& kNotenD = notenD();
const Page& kPunkteD = punkteD();

// Field number (1 to 40) and text.
using Entries = std::vector<std::pair<int, QString>>;

Entries all40(const QString& text) {
  Entries entries;
  for (int n = 1; n <= 40; ++n) {
    entries.emplace_back(n, text);
  }
  return entries;
}

Entries after39(const QString& valid, const QString& last) {
  Entries entries = all40(valid);
  entries.back().second = last;
  return entries;
}

struct Round {
  const char* name;
  const Page* page;
  Entries entries;
  QString result;
};

std::vector<Round> rounds() {
  const Page* n = &kNotenD;
  const Page* p = &kPunkteD;
  return {
      {"grades with a gap", n, {{1, "2"}, {2, "3"}, {4, "1"}, {5, "2"}, {6, "4"}}, "  2,400"},
      {"grades 1 2 2", n, {{1, "1"}, {2, "2"}, {3, "2"}}, "  1,667"},
      {"one grade in N17", n, {{17, "3"}}, "  3,000"},
      {"40 grades 6", n, all40("6"), "  6,000"},
      {"grades: empty page", n, {}, kError},
      {"grade 7", n, {{1, "2"}, {2, "7"}}, kError},
      {"grade 0", n, {{1, "0"}}, kError},
      {"grade letter", n, {{3, "x"}}, kError},
      {"grade 7 in N40 after 39 valid", n, after39("4", "7"), kError},
      {"points 13 11 12", p, {{1, "13"}, {2, "11"}, {3, "12"}}, "  12,000"},
      {"points of 10 and more keep three decimals",
       p,
       {{1, "10"}, {2, "11"}, {3, "11"}},
       "  10,667"},
      {"points 07 08 08", p, {{1, "07"}, {2, "08"}, {3, "08"}}, "  7,667"},
      {"40 points 15", p, all40("15"), "  15,000"},
      {"points 00 alone", p, {{1, "00"}}, "  0,000"},
      {"points in P5 and P40", p, {{5, "06"}, {40, "09"}}, "  7,500"},
      {"points: empty page", p, {}, kError},
      {"points of one digit", p, {{1, "12"}, {2, "7"}}, kError},
      {"points 16", p, {{1, "16"}}, kError},
      {"points invalid in P40 after 39 valid", p, after39("10", "1x"), kError},
  };
}

void enter(Window& w, const Page& page, const Entries& entries) {
  for (const auto& [number, text] : entries) {
    w.click(page.entries[number - 1]);
    w.type(text);
  }
}

// What the other three calculator pages show at start, to see that one page leaves them alone.
std::vector<Step> otherPagesUntouched(const QString& page) {
  std::vector<Step> steps;
  if (page != "Noten_W") {
    steps.push_back(expectText("Rechne_Button1", "Berechne Note"));
    steps.push_back(expectTexts({"KA1_Edit1", "L1_Edit1", "NotenDurchschnitt_Edit1"}, ""));
  }
  if (page != "Punkte_W") {
    steps.push_back(expectText("Rechne_Button2", "Berechne Punkte"));
    steps.push_back(expectTexts({"KL1_Edit2", "P1_Edit2", "PunkteDurchschnitt_Edit2"}, ""));
  }
  if (page != "Noten_D") {
    steps.push_back(expectText("Rechne_Button3", "Berechne Notendurchschnitt"));
    steps.push_back(expectTexts({"N1_Edit3", "NotenDurchschnitt_Edit3"}, ""));
  }
  if (page != "Punkte_D") {
    steps.push_back(expectText("Rechne_Button4", "Berechne Punktedurchschnitt"));
    steps.push_back(expectTexts({"P1_Edit4", "PunkteDurchschnitt_Edit4"}, ""));
  }
  return steps;
}

}  // namespace

class AveragePages : public QObject {
  Q_OBJECT

 private slots:
  void calculationRound_data();
  void calculationRound();
  void pageCycle_data();
  void pageCycle();
};

void AveragePages::calculationRound_data() {
  QTest::addColumn<int>("row");
  const std::vector<Round> all = rounds();
  for (int i = 0; i < int(all.size()); ++i) {
    QTest::newRow(all[i].name) << i;
  }
}

// Enters the marks, calculates, checks the result, colour, caption and focus; clears with the
// second click and checks the page is as at start.
void AveragePages::calculationRound() {
  QFETCH(int, row);
  const Round round = rounds()[row];
  const Page& page = *round.page;
  const bool error = round.result == kError;

  Window w;
  w.click(page.name);
  const QColor colourAtStart = w.base(page.mainResult);
  enter(w, page, round.entries);
  if (QTest::currentTestFailed()) {
    return;
  }
  std::vector<Step> steps{
      click(page.button),
      expectText(page.mainResult, local(round.result)),
      error ? expectBase(page.mainResult, kRed) : expectBase(page.mainResult, colourAtStart),
      expectText(page.button, "Neue Eingabe"),
      expectFocus(page.button),  // the calculation leaves the focus on the button
      expect("the entries are unchanged",
             [&round, &page](Window& w) {
               for (const auto& [number, text] : round.entries) {
                 QCOMPARE(w.text(page.entries[number - 1]), text);
               }
             }),
      click(page.button),
      expectTexts(page.entries, ""),
      expectText(page.mainResult, ""),
      expectBase(page.mainResult, kWhite),
      expectText(page.button, page.caption),
      expectFocus(page.entries.front()),
      // Calculating again after the clearing works as the first time.
      expect("the same marks again", [&round, &page](Window& w) { enter(w, page, round.entries); }),
      click(page.button),
      expectText(page.mainResult, local(round.result)),
      error ? expectBase(page.mainResult, kRed) : expectBase(page.mainResult, kWhite),
  };
  const std::vector<Step> others = otherPagesUntouched(page.name);
  steps.insert(steps.end(), others.begin(), others.end());
  runSteps(w, steps);
}

void AveragePages::pageCycle_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < 10; ++i) {
    QTest::newRow(qPrintable(QString::number(i))) << i;
  }
}

// The button cycle and the page's state across page switches, for both pages.
void AveragePages::pageCycle() {
  QFETCH(int, row);
  const Page& page = row % 2 == 0 ? kNotenD : kPunkteD;
  const QString mark = page.threshold == 1 ? "2" : "10";
  const QString changed = page.threshold == 1 ? "5" : "14";
  const QString result = local(page.threshold == 1 ? "  2,000" : "  10,000");
  const QString bothMarks = local(page.threshold == 1 ? "  3,500" : "  12,000");
  const QStringList otherPages = page.name == "Noten_D"
                                     ? QStringList{"Noten_W", "Punkte_W", "Punkte_D", "Info"}
                                     : QStringList{"Noten_W", "Punkte_W", "Noten_D", "Info"};
  std::vector<Step> switchAway;
  for (const QString& other : otherPages) {
    switchAway.push_back(click(other));
    switchAway.push_back(expectPage(other));
  }
  switchAway.push_back(click(page.name));

  std::vector<std::vector<Step>> scenarios{
      // Empty page: error on red, "Neue Eingabe"; second click clears to white, focus in field
      // 1, start caption.
      {click(page.button), expectText(page.mainResult, kError), expectBase(page.mainResult, kRed),
       expectText(page.button, "Neue Eingabe"), click(page.button), expectText(page.mainResult, ""),
       expectBase(page.mainResult, kWhite), expectText(page.button, page.caption),
       expectFocus(page.entries.front())},
      // A mark changed while the result is shown makes the page ready again, every mark kept:
      // the next click calculates with the change.
      {clickInto(page.entries[0], mark), click(page.button), expectText(page.mainResult, result),
       clickInto(page.entries[1], changed), expectText(page.entries[1], changed),
       expectText(page.entries[0], mark), expectText(page.mainResult, ""),
       expectBase(page.mainResult, kWhite), expectText(page.button, page.caption),
       click(page.button), expectText(page.mainResult, bothMarks),
       expectText(page.button, "Neue Eingabe")},
  };
  // Results, colour, caption and flag survive switching to every other page and back.
  std::vector<Step> survive{clickInto(page.entries[0], mark), click(page.button)};
  survive.insert(survive.end(), switchAway.begin(), switchAway.end());
  survive.insert(
      survive.end(),
      {expectText(page.mainResult, result), expectText(page.entries[0], mark),
       expectText(page.button, "Neue Eingabe"), click(page.button), expectText(page.mainResult, ""),
       expectText(page.button, page.caption), click(page.button)});
  survive.insert(survive.end(), switchAway.begin(), switchAway.end());
  survive.insert(survive.end(),
                 {expectText(page.mainResult, kError), expectBase(page.mainResult, kRed),
                  expectText(page.button, "Neue Eingabe")});
  scenarios.push_back(survive);
  // Typed text in the fields survives a page switch while the page is ready.
  std::vector<Step> typed{clickInto(page.entries[4], mark)};
  typed.insert(typed.end(), switchAway.begin(), switchAway.end());
  typed.insert(typed.end(), {expectText(page.entries[4], mark), click(page.button),
                             expectText(page.mainResult, result)});
  scenarios.push_back(typed);
  // The result field takes neither the focus nor a key, by a click or a double-click.
  const QString field = page.mainResult;
  scenarios.push_back({clickInto(page.entries[0], mark), click(page.button),
                       clickInto(page.mainResult, "3"), expectFocus(page.button),
                       expect("double-click the result field and type",
                              [field](Window& w) {
                                w.doubleClick(field);
                                w.type("4");
                              }),
                       expectFocus(page.button), expectText(page.mainResult, result),
                       expectText(page.button, "Neue Eingabe")});

  Window w;
  w.click(page.name);
  runSteps(w, scenarios.at(row / 2));
}

FEROLIM_WINDOW_TEST_MAIN(AveragePages)
#include "test_average_pages.moc"
