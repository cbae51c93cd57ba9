// SPDX-License-Identifier: GPL-3.0-or-later
// A page keeps what it shows as one value, its outcome, and answers from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

// The page goes from ready to results, back to ready, to a refusal and to ready once more. The
// reference stays bound to the form's own page, so each check reads the state after the last
// event.
TEST(Outcome, ReadyResultsRefusedAndReadyAgain) {
  Form form(",");
  const CalculatorPage& page = form.notenW();
  EXPECT_TRUE(page.outcome().ready());

  // The sonstige marks add up to 4 + 3 = 7 over two entries, a mean of 3.5. With the start-up
  // weight of 30% the mark is 0.3 * 3 + 0.7 * 3.5 = 3.35, which the last line of the rechenweg
  // shows as 3,350.
  test::fill(form, {{"KA1_Edit1", "3"}, {"L1_Edit1", "4"}, {"L2_Edit1", "3"}});
  form.press("Rechne_Button1");
  ASSERT_TRUE(page.outcome().hasResults());
  // get_if gives null when the variant holds another page's result type, so the assertion has to
  // come before the fields are read.
  const auto* ergebnis = std::get_if<NotenWErgebnis>(&page.outcome().ergebnis);
  ASSERT_NE(ergebnis, nullptr);
  EXPECT_EQ(ergebnis->sonstigeMittel.summe, 7u);
  EXPECT_EQ(ergebnis->sonstigeMittel.anzahl, 2u);
  ASSERT_NE(page.outcome().resultText(rowOf("Note_Edit1")), nullptr);
  EXPECT_EQ(*page.outcome().resultText(rowOf("Note_Edit1")), form.state("Note_Edit1").text);
  EXPECT_EQ(page.outcome().rechenweg.size(), 4u);
  EXPECT_EQ(page.outcome().rechenweg.back(), "Note: 3,350 wird zu 3");

  // While results are shown, the button leads back to ready instead of calculating, so the next
  // press calculates again.
  form.press("Rechne_Button1");  // Neue Eingabe
  EXPECT_TRUE(page.outcome().ready());
  form.edit("L1_Edit1", "7");
  form.press("Rechne_Button1");
  ASSERT_TRUE(page.outcome().refused());
  EXPECT_FALSE(page.outcome().refusals.empty());
  EXPECT_EQ(page.outcome().reason, page.errorReason());
  EXPECT_TRUE(page.outcome().rechenweg.empty());
  // An edit alone ends the refusal; no press is needed, and the reason goes with it.
  form.edit("L1_Edit1", "2");
  EXPECT_TRUE(page.outcome().ready());
  EXPECT_EQ(page.errorReason(), "");
}

// Whatever a user does, every field shows what its page holds: the inputs as values, the results
// and marks drawn from the outcome, which is the calculation's run on those inputs.
TEST(Outcome, EveryFieldShowsWhatThePageHolds) {
  Form form(",");
  // The fixed seed makes a failure repeatable with the same standard library; the distributions
  // may map the same engine output differently in another one.
  std::mt19937 random(3405);
  static const char* const kTexts[] = {"", "1", "3", "6", "7", "09", "12", "16", "40", "x", "2,5"};
  for (int step = 0; step < 3000; ++step) {
    const test::PageFacts& facts =
        *test::calculatorPages()[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
    // Events 0 to 5 edit a mark, 6 types a weight, 7 chooses a radio button, and 8 and 9 press the
    // button. When a page has no such control, or its weight field is hidden, 6 and 7 become
    // presses too.
    const int event = std::uniform_int_distribution<int>(0, 9)(random);
    if (event < 6) {
      const std::string& field = facts.entries[std::uniform_int_distribution<std::size_t>(
          0, facts.entries.size() - 1)(random)];
      // A user cannot type into a hidden field, so such a step changes nothing and only repeats
      // the checks.
      if (test::visible(form, field)) {
        // The bounds 0 to 10 are the indices of kTexts and have to follow its length.
        form.edit(field, kTexts[std::uniform_int_distribution<int>(0, 10)(random)]);
      }
    } else if (event == 6 && !facts.typedWeight.empty() && test::visible(form, facts.typedWeight)) {
      form.edit(facts.typedWeight, kTexts[std::uniform_int_distribution<int>(0, 10)(random)]);
    } else if (event == 7 && !facts.setUpRadios.empty()) {
      form.choose(facts.setUpRadios[std::uniform_int_distribution<std::size_t>(
          0, facts.setUpRadios.size() - 1)(random)]);
    } else {
      form.press(facts.button);
    }
    // The checks cover the pages the event did not touch as well, so an effect that spills over to
    // another page fails here.
    for (const CalculatorPage* page : form.calculatorPages()) {
      const Calculation& calculation = page->calculation();
      const CalculationInput& input = page->input();
      // The page keeps its marks in one flat list across the families, so the index runs on from
      // one family to the next.
      std::size_t at = 0;
      for (const FieldFamily& family : calculation.marks) {
        for (const int row : fieldRows(family)) {
          ASSERT_EQ(form.state(row).text, input.marks[at++]) << layoutRow(row).name;
        }
      }
      // typedWeightText is a pointer to a member of the setup, null for a calculation without a
      // typed weight.
      if (calculation.typedWeightText != nullptr) {
        ASSERT_EQ(form.state(calculation.typedWeight.nameOf(0)).text,
                  input.setup.*calculation.typedWeightText);
      }
      if (!page->rechenbereit()) {
        // Running the calculation afresh on the stored inputs must give the outcome on show, be it
        // results or a refusal. The separator has to match the one the form was made with, or the
        // texts would differ.
        const PageOutcome again = calculation.run(input, ",");
        ASSERT_EQ(again.resultTexts.size(), page->outcome().resultTexts.size());
        ASSERT_EQ(again.reason, page->outcome().reason);
        ASSERT_EQ(again.rechenwegText, page->outcome().rechenwegText);
      }
      const std::vector<std::string> shown = calculation.shownResults(page->outcome());
      for (std::size_t column = 0; column < shown.size(); ++column) {
        const std::string& text = form.state(calculation.columns[column].field).text;
        // Leading blanks in the field are dropped before comparing. For an empty or blank text
        // find_first_not_of returns npos, which substr would throw on; min turns it into the
        // length, and the result is "".
        ASSERT_EQ(text.substr(std::min(text.find_first_not_of(' '), text.size())), shown[column]);
      }
      ASSERT_EQ(form.state(page->mainResult()).error, page->showsError());
    }
    // The chosen count shows as chosen.
    ASSERT_TRUE(form.state("KA" + std::to_string(form.notenW().anzahlKlassenarbeiten()) + "_Radio1")
                    .checked);
  }
}

}  // namespace
}  // namespace ferolim
