// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/calculator_page.h"
#include "page/class_overview.h"
#include "page/class_sheet.h"

namespace ferolim {

// The page "Klasse": its choices, buttons, result table and message as layout rows, around the
// class sheet that computes the students and the overview that keeps the decided ties and the
// order shown (page/class_overview.h). A change of choice computes the pasted class again (the
// pasted marks stay); "Neue Eingabe" forgets it. The Notenspiegel ("Notenspiegel") is off at
// start and after every new paste; it takes the choices' place while it is open.
class ClassPage {
 public:
  ClassPage(PageContext& context, std::string decimalSeparator);
  ClassPage(const ClassPage&) = delete;
  ClassPage& operator=(const ClassPage&) = delete;

  int pageRow() const { return pageRow_; }
  const ClassSheet& sheet() const { return sheet_; }
  // The table as shown: its rows in the order read, decided marks in their cells.
  const ClassOverview& overview() const { return overview_; }
  // The shown row of the student whose Rechenweg is shown; -1 for none.
  int selectedStudent() const { return overview_.shownRowOf(selected_); }
  bool notenspiegelShown() const { return notenspiegel_; }

  void choose(int row);
  void edit(int row, std::string_view text);
  void press(int row);
  void paste(const ClipboardTable& clipboard);
  // By shown row: a student selected, a tie decided (higher: the higher of its two marks), a key
  // typed on the row (a mark's last digit decides, Backspace and Delete open the tie again).
  void selectStudent(int index);
  void decideStudent(int index, bool higher);
  void reopenStudent(int index);
  void typeOnStudent(int index, std::string_view key);
  // A click on the table's column title (0 the name); the table's key for the next order.
  void sortStudents(int column);
  void sortStudentsNext();
  // The copy button and the table: every result; the Rechenweg field: the selected student's.
  std::optional<std::string> copy(int row) const;
  // The results as HTML where copy() gives every result; nothing otherwise.
  std::optional<std::string> copyHtml(int row) const;

 private:
  void computeWith(const ClassSetup& setup);
  void showChoices();
  void showSheet();
  void showNotenspiegel();

  PageContext& context_;
  ClassSheet sheet_;
  ClassOverview overview_;
  int selected_ = -1;  // the sheet's row (pasted order)
  bool notenspiegel_ = false;
  std::string refusal_;  // the last paste's refusal, until the next change
  int pageRow_;
  std::vector<int> calculationRadios_;  // Noten_W, Punkte_W, Noten_D, Punkte_D
  std::vector<int> countRadios_;        // "keine" to "vier"
  std::vector<int> classTestWeightRadios_;
  std::vector<int> examWeightRadios_;
  int classTestWeightField_;
  int classTestPercent_;
  int examWeightField_;
  int examPercent_;
  int countBox_;
  int classTestWeightBox_;
  int examBox_;
  int table_;
  int rechenweg_;
  int message_;
  int copyButton_;
  int newButton_;
  int calculationBox_;
  int hint_;
  int notenspiegelButton_;
  int notenspiegelBox_;
  int chart_;
  int spiegelTable_;
  int means_;
  int spiegelCopyButton_;
};

}  // namespace ferolim
