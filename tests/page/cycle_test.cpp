// SPDX-License-Identifier: GPL-3.0-or-later
// The calculate-button cycle every calculator page shares: ready, showing results, ready again;
// what a user's edit does to a page that shows results; the one-line results and the copy text.

#include <gtest/gtest.h>

#include <algorithm>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::calculatorPages;
using test::caption;
using test::changedNames;
using test::focusOf;
using test::Names;
using test::operator+;
using test::PageFacts;
using test::text;

const CalculatorPage& pageOf(const Form& form, const PageFacts& facts) {
  return *form.pageOf(rowOf(facts.button));
}

// A mark of the page's kind in every entry field.
void fillPage(Form& form, const PageFacts& page) {
  for (const std::string& field : page.entries) {
    form.edit(field, page.threshold == 1 ? "2" : "09");
  }
  if (page.name == "Noten_W") {
    form.choose("KA4_Radio1");  // every class-test field counts
    for (const std::string& field : page.entries) {
      form.edit(field, "2");
    }
  }
}

TEST(Cycle, AnEmptyPageShowsTheErrorThenClears) {
  for (const PageFacts* page : calculatorPages()) {
    SCOPED_TRACE(page->name);
    Form form(",");
    const Changes shown = form.press(page->button);
    EXPECT_EQ(text(form, page->mainResult), "  Error");
    EXPECT_TRUE(form.state(page->mainResult).error);
    EXPECT_TRUE(pageOf(form, *page).showsError());
    EXPECT_FALSE(pageOf(form, *page).rechenbereit());
    EXPECT_EQ(caption(form, page->button), "Neue Eingabe");
    EXPECT_EQ(focusOf(shown), "");  // the focus stays on the button
    EXPECT_FALSE(pageOf(form, *page).errorReason().empty());

    const Changes cleared = form.press(page->button);
    EXPECT_EQ(text(form, page->mainResult), "");
    EXPECT_FALSE(form.state(page->mainResult).error);
    EXPECT_FALSE(pageOf(form, *page).showsError());
    EXPECT_EQ(pageOf(form, *page).errorReason(), "");
    EXPECT_TRUE(pageOf(form, *page).rechenbereit());
    EXPECT_EQ(caption(form, page->button), page->caption);
    EXPECT_EQ(focusOf(cleared), page->entries.front());
    EXPECT_TRUE(cleared.focus->selectText);
  }
}

TEST(Cycle, ResultsThenNeueEingabeEmptiesEveryFieldButTheTypedWeight) {
  for (const PageFacts* page : calculatorPages()) {
    SCOPED_TRACE(page->name);
    Form form(",");
    if (!page->typedWeight.empty()) {
      form.edit(page->typedWeight, "35");
    }
    fillPage(form, *page);
    form.press(page->button);
    EXPECT_FALSE(form.state(page->mainResult).error);
    EXPECT_NE(text(form, page->mainResult), "");
    EXPECT_EQ(caption(form, page->button), "Neue Eingabe");

    form.press(page->button);
    for (const std::string& field : page->entries + page->otherResults) {
      EXPECT_EQ(text(form, field), "") << field;
    }
    if (!page->typedWeight.empty()) {
      EXPECT_EQ(text(form, page->typedWeight), "35");
    }
    // The third press calculates again.
    form.press(page->button);
    EXPECT_EQ(caption(form, page->button), "Neue Eingabe");
  }
}

TEST(Cycle, WorkedExamples) {
  Form form(",");
  form.choose("KA2_Radio1");
  test::fill(form, {{"KA1_Edit1", "3"},
                    {"KA2_Edit1", "2"},
                    {"L1_Edit1", "4"},
                    {"L2_Edit1", "3"},
                    {"L3_Edit1", "5"},
                    {"L4_Edit1", "3"}});
  form.press("Rechne_Button1");
  EXPECT_EQ(text(form, "KDurchschnitt_Edit1"), " 2,500");
  EXPECT_EQ(text(form, "LDurchschnitt_Edit1"), " 3,750");
  EXPECT_EQ(text(form, "NotenDurchschnitt_Edit1"), "  3,375");
  EXPECT_EQ(text(form, "Note_Edit1"), "        3");
  EXPECT_EQ(form.notenW().resultsText("; "), "Durchschnitt 3,375; Note 3");
  EXPECT_EQ(form.state("Rechne_Button1").description,
            "Durchschnitt 3,375, Note 3\nRechenweg:\n"
            "Klassenarbeiten: (3 + 2) : 2 = 2,500\n"
            "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750\n"
            "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375\n"
            "Note: 3,375 wird zu 3");

  test::fill(form, {{"KL1_Edit2", "12"},
                    {"P1_Edit2", "09"},
                    {"P2_Edit2", "12"},
                    {"P3_Edit2", "10"},
                    {"P4_Edit2", "08"}});
  form.press("Rechne_Button2");
  EXPECT_EQ(text(form, "PDurchschnitt_Edit2"), " 9,750");
  EXPECT_EQ(text(form, "PunkteDurchschnitt_Edit2"), "  10,650");
  EXPECT_EQ(text(form, "Punkte_Edit2"), "         11");
  EXPECT_EQ(form.punkteW().resultsText(", "), "Durchschnitt 10,650, Punkte 11");
}

TEST(Cycle, TheDecimalSeparatorIsTheLocales) {
  Form form(".");
  test::fill(form, {{"N1_Edit3", "2"}, {"N2_Edit3", "3"}, {"N3_Edit3", "3"}});
  form.press("Rechne_Button3");
  EXPECT_EQ(text(form, "NotenDurchschnitt_Edit3"), "  2.667");
}

// While a page shows results, the user's change to one field makes it ready again and keeps
// what was typed: results empty and white, no error marks, the button's caption back.
TEST(Cycle, AnEditToAPageThatShowsResultsMakesItReady) {
  for (const PageFacts* page : calculatorPages()) {
    SCOPED_TRACE(page->name);
    Form form(",");
    form.edit(page->entries.back(), "x");
    form.press(page->button);
    ASSERT_TRUE(form.state(page->entries.back()).refused);
    const std::string& edited = page->entries[page->entries.size() - 2];
    const Changes changes = form.edit(edited, page->threshold == 1 ? "4" : "1");
    EXPECT_TRUE(pageOf(form, *page).rechenbereit());
    EXPECT_EQ(caption(form, page->button), page->caption);
    EXPECT_EQ(text(form, page->mainResult), "");
    EXPECT_FALSE(form.state(page->mainResult).error);
    EXPECT_FALSE(form.state(page->entries.back()).refused);
    EXPECT_EQ(form.state(page->entries.back()).description, "");
    EXPECT_EQ(text(form, page->entries.back()), "x");
    EXPECT_EQ(text(form, edited), page->threshold == 1 ? "4" : "1");
    // The view already shows the text the user typed: that field is not among the changes.
    const Names changed = changedNames(changes);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), edited), 0);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), page->button), 1);
  }
}

// The keystroke that only types a mark into a ready page changes nothing the view must apply.
TEST(Cycle, AKeystrokeOnAReadyPageChangesNoRow) {
  Form form(",");
  EXPECT_EQ(form.edit("N1_Edit3", "2").rows, std::vector<int>{});
  EXPECT_EQ(form.edit("P1_Edit4", "1").rows, std::vector<int>{});
  // Typing the same character over the selected one changes nothing but moves the focus on.
  const Changes again = form.edit("N1_Edit3", "2");
  EXPECT_EQ(again.rows, std::vector<int>{});
  EXPECT_EQ(focusOf(again), "N2_Edit3");
}

TEST(Cycle, APressReportsWhatItChanged) {
  Form form(",");
  form.edit("N1_Edit3", "2");
  EXPECT_EQ(changedNames(form.press("Rechne_Button3")),
            (Names{"NotenDurchschnitt_Edit3", "Rechne_Button3"}));
  EXPECT_EQ(changedNames(form.press("Rechne_Button3")),
            (Names{"N1_Edit3", "NotenDurchschnitt_Edit3", "Rechne_Button3"}));
  // The first press on Noten_W takes nothing out of the Tab order that is in it.
  form.edit("L1_Edit1", "2");
  form.edit("KA1_Edit1", "2");
  EXPECT_EQ(changedNames(form.press("Rechne_Button1")),
            (Names{"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", "Note_Edit1",
                   "NotenDurchschnitt_Edit1", "Rechne_Button1"}));
}

TEST(Cycle, EachPageKeepsItsStateWhileAnotherIsUsed) {
  Form form(",");
  form.edit("N1_Edit3", "2");
  form.press("Rechne_Button3");
  form.edit("P1_Edit4", "12");
  form.press("Rechne_Button4");
  form.press("Rechne_Button4");
  form.press("Rechne_Button1");
  EXPECT_EQ(text(form, "NotenDurchschnitt_Edit3"), "  2,000");
  EXPECT_EQ(caption(form, "Rechne_Button3"), "Neue Eingabe");
  EXPECT_EQ(text(form, "P1_Edit4"), "");
  EXPECT_EQ(caption(form, "Rechne_Button4"), "Berechne Punktedurchschnitt");
  form.press("Rechne_Button3");
  EXPECT_EQ(text(form, "N1_Edit3"), "");
}

TEST(Copy, TheResultsWhileThePageShowsThem) {
  Form form(",");
  EXPECT_EQ(form.copy(rowOf("Rechne_Button1")), std::nullopt);
  form.choose("KA0_Radio1");
  test::fill(form, {{"L1_Edit1", "2"}, {"L2_Edit1", "3"}});
  form.press("Rechne_Button1");
  EXPECT_EQ(form.copy(rowOf("Rechne_Button1")), "Durchschnitt 2,500; Note 2 oder 3");
  // After an error, the reason.
  form.edit("N1_Edit3", "7");
  form.press("Rechne_Button3");
  EXPECT_EQ(form.copy(rowOf("Rechne_Button3")), "„Note 1“: „7“ ist keine Note (1 bis 6)");
  form.press("Rechne_Button3");
  EXPECT_EQ(form.copy(rowOf("Rechne_Button3")), std::nullopt);
  EXPECT_EQ(form.copy(rowOf("InfoText")), std::nullopt);
}

}  // namespace
}  // namespace ferolim
