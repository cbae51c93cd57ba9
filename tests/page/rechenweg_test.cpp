// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenweg of a page: made after each successful calculation, carried by the main result
// field's description (its tooltip) and the button's, and gone with the results.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::calculatorPages;
using test::PageFacts;

struct Example {
  std::string button;
  std::string mainResult;
  std::vector<std::pair<std::string, std::string>> texts;
  std::string results;  // the button's one-line results
  std::string rechenweg;
};

// The worked examples of the Info page, and one of each average page, with their Rechenweg.
const std::vector<Example>& examples() {
  static const std::vector<Example> all = {
      {"Rechne_Button1",
       "NotenDurchschnitt_Edit1",
       {{"KA2_Radio1", ""},
        {"KA1_Edit1", "3"},
        {"KA2_Edit1", "2"},
        {"L1_Edit1", "4"},
        {"L2_Edit1", "3"},
        {"L3_Edit1", "5"},
        {"L4_Edit1", "3"}},
       "Durchschnitt 3,375, Note 3",
       "Klassenarbeiten: (3 + 2) : 2 = 2,500\n"
       "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750\n"
       "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375\n"
       "Note: 3,375 wird zu 3"},
      {"Rechne_Button2",
       "PunkteDurchschnitt_Edit2",
       {{"KL1_Edit2", "12"},
        {"P1_Edit2", "09"},
        {"P2_Edit2", "12"},
        {"P3_Edit2", "10"},
        {"P4_Edit2", "08"}},
       "Durchschnitt 10,650, Punkte 11",
       "Klausur: 12 Punkte\n"
       "sonstige Leistungen: (9 + 12 + 10 + 8) : 4 = 9,750\n"
       "Durchschnitt: 12 · 40 % + 9,750 · 60 % = 10,650\n"
       "Punkte: 10,650 wird zu 11"},
      {"Rechne_Button3",
       "NotenDurchschnitt_Edit3",
       {{"N1_Edit3", "1"}, {"N2_Edit3", "2"}, {"N3_Edit3", "2"}},
       "Durchschnitt 1,667",
       "Durchschnitt: (1 + 2 + 2) : 3 ≈ 1,667"},
      {"Rechne_Button4",
       "PunkteDurchschnitt_Edit4",
       {{"P1_Edit4", "13"}, {"P2_Edit4", "11"}, {"P3_Edit4", "12"}},
       "Durchschnitt 12,000",
       "Durchschnitt: (13 + 11 + 12) : 3 = 12,000"},
  };
  return all;
}

// The copied results: "; " between the parts instead of ", ".
std::string copied(const std::string& results) {
  std::string text = results;
  for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at)) {
    text.replace(at, 2, "; ");
  }
  return text;
}

// Radio buttons are chosen, every other control gets its text.
void enter(Form& form, const Example& example) {
  for (const auto& [name, text] : example.texts) {
    if (name.find("_Radio") != std::string::npos) {
      form.choose(name);
    } else {
      form.edit(name, text);
    }
  }
}

TEST(Rechenweg, AfterEachCalculationOnThePageItsResultFieldAndItsButton) {
  for (const Example& example : examples()) {
    SCOPED_TRACE(example.button);
    Form form(",");
    enter(form, example);
    const Changes changes = form.press(example.button);
    const CalculatorPage& page = *form.pageOf(rowOf(example.button));
    EXPECT_EQ(page.rechenweg(), example.rechenweg);
    EXPECT_EQ(form.state(example.mainResult).description, "Rechenweg:\n" + example.rechenweg);
    EXPECT_EQ(form.state(example.button).description,
              example.results + "\nRechenweg:\n" + example.rechenweg);
    // It is no error, and the copied results stay one line.
    EXPECT_FALSE(page.showsError());
    EXPECT_EQ(page.errorReason(), "");
    EXPECT_EQ(page.copyText(), copied(example.results));
    const test::Names changed = test::changedNames(changes);
    EXPECT_NE(std::find(changed.begin(), changed.end(), example.mainResult), changed.end());
  }
}

TEST(Rechenweg, TheLocalesSeparator) {
  Form form(".");
  test::fill(form, {{"N1_Edit3", "1"}, {"N2_Edit3", "2"}});
  form.press("Rechne_Button3");
  EXPECT_EQ(form.notenD().rechenweg(), "Durchschnitt: (1 + 2) : 2 = 1.500");
}

// Whatever ends the results ends the Rechenweg: the next press, an edit, a set-up choice.
TEST(Rechenweg, GoesWithTheResults) {
  const struct {
    const char* what;
    void (*act)(Form&);
  } endings[] = {
      {"Neue Eingabe", [](Form& form) { form.press("Rechne_Button1"); }},
      {"an edit", [](Form& form) { form.edit("L2_Edit1", "1"); }},
      {"a choice of weight", [](Form& form) { form.choose("KA_W40_Radio1"); }},
      {"a choice of count", [](Form& form) { form.choose("KA0_Radio1"); }},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.what);
    Form form(",");
    enter(form, examples().front());
    form.press("Rechne_Button1");
    ASSERT_FALSE(form.notenW().rechenweg().empty());
    ending.act(form);
    EXPECT_EQ(form.notenW().rechenweg(), "");
    EXPECT_EQ(form.state("NotenDurchschnitt_Edit1").description, "");
    EXPECT_EQ(form.state("Rechne_Button1").description, "");
  }
}

// After an error there is none: the result field and the button give the reason alone.
TEST(Rechenweg, NoneAfterAnError) {
  for (const PageFacts* page : calculatorPages()) {
    SCOPED_TRACE(page->name);
    Form form(",");
    form.edit(page->entries.back(), "x");
    form.press(page->button);
    const CalculatorPage& model = *form.pageOf(rowOf(page->button));
    ASSERT_TRUE(model.showsError());
    EXPECT_EQ(model.rechenweg(), "");
    EXPECT_EQ(form.state(page->mainResult).description, model.errorReason());
    EXPECT_EQ(form.state(page->button).description, model.errorReason());
  }
  // A calculation after an error on the same page brings it back.
  Form form(",");
  form.edit("N1_Edit3", "7");
  form.press("Rechne_Button3");
  form.edit("N1_Edit3", "2");
  form.press("Rechne_Button3");
  EXPECT_EQ(form.notenD().rechenweg(), "Durchschnitt: 2 : 1 = 2,000");
  EXPECT_EQ(form.notenD().errorReason(), "");
}

}  // namespace
}  // namespace ferolim
