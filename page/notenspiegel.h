// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Notenspiegel of a computed class: how many students have each whole mark, the open ties
// and the rows with an error apart, the mean of the students' averages and of their whole marks.
// Counted from the rows as the table shows them (decided ties as decided), in every view alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/class_overview.h"

namespace ferolim {

struct Notenspiegel {
  bool punkte = false;             // the points scale 00 to 15, else the grades 1 to 6
  std::vector<std::string> marks;  // "1" to "6", or "00" to "15"
  std::vector<int> counts;         // students per mark, decided ties as decided
  int open = 0;                    // ties not decided
  int errors = 0;                  // rows the page refused
  int averages = 0;                // students with an average
  int wholeMarks = 0;              // students with a whole mark (decided ties among them)
  // The means to three decimals with the locale's separator, rounded half away from zero from
  // the exact sum of the texts the table shows (so that a spreadsheet's average of the copied
  // column agrees); "" without a single value.
  std::string meanOfAverages;
  std::string meanOfMarks;
};

// Nothing for a calculation without whole marks (the plain averages).
std::optional<Notenspiegel> notenspiegelOf(const ClassOverview& overview,
                                           std::string_view decimalSeparator);

// The table as a view draws it: the first line the column titles ("Note", the marks, "offen",
// "Fehler"), the second the counts ("Anzahl", ...), tab-separated.
std::string notenspiegelGrid(const Notenspiegel& spiegel);
// What a reader hears for the bar chart: the same counts in words.
std::string notenspiegelInWords(const Notenspiegel& spiegel);
// The means in one line, under the chart.
std::string notenspiegelMeans(const Notenspiegel& spiegel);
// "Notenspiegel kopieren": one line a mark ("2\t5"), then the open ties, the errors and the two
// means, tab-separated, as a spreadsheet takes them as numbers; like the results, numbers with
// the pasted table's decimal separator, and as an HTML table whose numbers (the marks among
// them) carry their values.
std::string notenspiegelCopy(const Notenspiegel& spiegel, const ClassSheet& sheet);
std::string notenspiegelHtml(const Notenspiegel& spiegel, const ClassSheet& sheet);

}  // namespace ferolim
