// A page keeps what it shows as one value, its outcome, and answers from it.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

TEST(Outcome, ReadyResultsRefusedAndReadyAgain) {
  Form form(",");
  // A reference into the form, so the later outcome() calls see what each event left behind
  // without fetching the page again.
  const CalculatorPage& page = form.notenW();
  EXPECT_TRUE(page.outcome().ready());

  test::fill(form, {{"KA1_Edit1", "3"}, {"L1_Edit1", "4"}, {"L2_Edit1", "3"}});
  form.press("Rechne_Button1");
  ASSERT_TRUE(page.outcome().hasResults());
  const auto* ergebnis = std::get_if<NotenWErgebnis>(&page.outcome().ergebnis);
  ASSERT_NE(ergebnis, nullptr);
  // The marks 4 and 3 give the sum 7 over 2 entries, mean 3,500; with the class test 3 at 30 %
  // that is 0,900 + 2,450 = 3,350, the value in the last line below.
  EXPECT_EQ(ergebnis->sonstigeMittel.summe, 7u);
  EXPECT_EQ(ergebnis->sonstigeMittel.anzahl, 2u);
  ASSERT_NE(page.outcome().resultText(rowOf("Note_Edit1")), nullptr);
  EXPECT_EQ(*page.outcome().resultText(rowOf("Note_Edit1")), form.state("Note_Edit1").text);
  EXPECT_EQ(page.outcome().rechenweg.size(), 4u);
  EXPECT_EQ(page.outcome().rechenweg.back(), "Note: 3,350 wird zu 3");

  form.press("Rechne_Button1");  // Neue Eingabe
  EXPECT_TRUE(page.outcome().ready());
  form.edit("L1_Edit1", "7");
  form.press("Rechne_Button1");
  ASSERT_TRUE(page.outcome().refused());
  EXPECT_FALSE(page.outcome().refusals.empty());
  EXPECT_EQ(page.outcome().reason, page.errorReason());
  EXPECT_TRUE(page.outcome().rechenweg.empty());
  // The edit alone ends the refusal: no second press is needed, and the reason goes with it.
  form.edit("L1_Edit1", "2");
  EXPECT_TRUE(page.outcome().ready());
  EXPECT_EQ(page.errorReason(), "");
}

}  // namespace
}  // namespace ferolim
