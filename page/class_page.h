#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/calculator_page.h"
#include "page/class_sheet.h"

namespace ferolim {

// The page "Klasse": its choices, buttons, result table and message as layout rows, around the
// class sheet that computes the students. A change of choice computes the pasted class again
// (the pasted marks stay); "Neue Eingabe" forgets it.
class ClassPage {
 public:
  ClassPage(PageContext& context, std::string decimalSeparator);
  ClassPage(const ClassPage&) = delete;
  ClassPage& operator=(const ClassPage&) = delete;

  int pageRow() const { return pageRow_; }
  const ClassSheet& sheet() const { return sheet_; }
  // The student whose Rechenweg is shown; -1 for none.
  int selectedStudent() const { return selected_; }

  void choose(int row);
  void edit(int row, std::string_view text);
  void press(int row);
  void paste(std::string_view text);
  void selectStudent(int index);
  // The copy button and the table: every result; the Rechenweg field: the selected student's.
  std::optional<std::string> copy(int row) const;

 private:
  void computeWith(const ClassSetup& setup);
  void showChoices();
  void showSheet();

  PageContext& context_;
  ClassSheet sheet_;
  int selected_ = -1;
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
};

}  // namespace ferolim
