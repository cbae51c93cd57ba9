// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/notenspiegel.h"

#include <algorithm>

#include "page/shown_text.h"

namespace ferolim {

namespace {

// sum / count in thousandths, rounded half away from zero (every value is positive), written
// with three decimals.
std::string meanText(long long sumOfThousandths, int count, std::string_view separator) {
  // Guards the division below; the empty result is what notenspiegelMeans turns into a dash and
  // what the copied rows carry as an empty cell.
  if (count <= 0) {
    return {};
  }
  // Adding half the divisor before the integer division rounds halves up: the marks 1, 2 and 2
  // give (2 * 5000 + 3) / 6 = 1667, written "1,667" with a comma as separator.
  const long long mean = (2 * sumOfThousandths + count) / (2LL * count);
  std::string decimals = std::to_string(mean % 1000);
  // Restores the leading zeros to_string drops: a mean of 2050 leaves 50, which must read "050",
  // or 2,050 would become 2,50.
  decimals.insert(0, 3 - decimals.size(), '0');
  return std::to_string(mean / 1000) + std::string(separator) + decimals;
}

// Holds for 0 to 99 only, since each half must be a single digit.
std::string twoDigits(int value) {
  const char digits[] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  return std::string(digits, 2);
}

}  // namespace

// One pass over the students. A row with an error counts only in errors; every other row ends in
// either open or counts, so errors, open and wholeMarks add up to the row count. The average is
// taken before the mark is looked at, so a student with an open tie still enters meanOfAverages.
std::optional<Notenspiegel> notenspiegelOf(const ClassOverview& overview,
                                           std::string_view decimalSeparator) {
  const int markColumn = overview.markColumn();
  if (markColumn < 0) {
    return std::nullopt;
  }
  const ClassSheet& sheet = overview.sheet();
  Notenspiegel spiegel;
  // The scale is read from the column's title, so this text must stay the same as the one the
  // sheet writes.
  spiegel.punkte = sheet.columnTitles()[std::size_t(markColumn)] == "Punkte";
  const int lowest = spiegel.punkte ? 0 : 1;
  const int highest = spiegel.punkte ? 15 : 6;
  for (int mark = lowest; mark <= highest; ++mark) {
    spiegel.marks.push_back(spiegel.punkte ? twoDigits(mark) : std::to_string(mark));
  }
  spiegel.counts.assign(spiegel.marks.size(), 0);
  const int averageColumn = overview.averageColumn();
  long long averageSum = 0;
  long long markSum = 0;
  for (int student = 0; student < sheet.rowCount(); ++student) {
    if (!sheet.student(student).error.empty()) {
      ++spiegel.errors;
      continue;
    }
    if (averageColumn >= 0) {
      // A cell that yields no number is left out of both sum and count, so it does not pull the
      // mean down.
      if (const std::optional<long long> value =
              thousandthsOf(sheet.cellText(student, averageColumn))) {
        averageSum += *value;
        ++spiegel.averages;
      }
    }
    const std::string mark(trimmed(overview.markOf(student)));
    // Marks are compared as text, so the labels built above must be spelled as the mark cells are,
    // "05" and not "5" for points.
    const auto at = std::find(spiegel.marks.begin(), spiegel.marks.end(), mark);
    if (at == spiegel.marks.end()) {
      // An open tie is the only other text a mark cell holds.
      ++spiegel.open;
      continue;
    }
    ++spiegel.counts[std::size_t(at - spiegel.marks.begin())];
    // The labels run without gaps from lowest, so the index gives the mark: index 2 is grade 3,
    // but 2 points.
    markSum += lowest + (at - spiegel.marks.begin());
    ++spiegel.wholeMarks;
  }
  spiegel.meanOfAverages = meanText(averageSum, spiegel.averages, decimalSeparator);
  // Whole marks are scaled to the thousandths meanText expects.
  spiegel.meanOfMarks = meanText(markSum * 1000, spiegel.wholeMarks, decimalSeparator);
  return spiegel;
}

std::string notenspiegelGrid(const Notenspiegel& spiegel) {
  std::string titles = spiegel.punkte ? "Punkte" : "Note";
  std::string counts = "Anzahl";
  for (std::size_t at = 0; at < spiegel.marks.size(); ++at) {
    // Both lines grow in the same loop, which keeps each count under its own title.
    titles += '\t' + spiegel.marks[at];
    counts += '\t' + std::to_string(spiegel.counts[at]);
  }
  titles += "\toffen\tFehler";
  counts += '\t' + std::to_string(spiegel.open) + '\t' + std::to_string(spiegel.errors);
  return titles + '\n' + counts;
}

std::string notenspiegelInWords(const Notenspiegel& spiegel) {
  const auto students = [](int count) { return std::to_string(count) + " Schüler"; };
  std::string text = "Notenspiegel: ";
  for (std::size_t at = 0; at < spiegel.marks.size(); ++at) {
    text +=
        (spiegel.punkte ? spiegel.marks[at] + " Punkte: " : "Note " + spiegel.marks[at] + ": ") +
        students(spiegel.counts[at]) + ", ";
  }
  text += "offen: " + students(spiegel.open) + ", mit Fehler: " + students(spiegel.errors);
  return text;
}

std::string notenspiegelMeans(const Notenspiegel& spiegel) {
  const auto orDash = [](const std::string& mean) {
    return mean.empty() ? std::string("–") : mean;
  };
  return "Mittel der Durchschnitte: " + orDash(spiegel.meanOfAverages) + "; Mittel der " +
         (spiegel.punkte ? "Punkte: " : "Noten: ") + orDash(spiegel.meanOfMarks);
}

namespace {

// The copy's lines and cells, numbers with the locale's separator.
std::vector<std::vector<std::string>> copiedRows(const Notenspiegel& spiegel) {
  // Every row needs exactly two cells, label and value, because notenspiegelCopy reads both by
  // index.
  std::vector<std::vector<std::string>> rows;
  rows.push_back({spiegel.punkte ? "Punkte" : "Note", "Anzahl"});
  for (std::size_t at = 0; at < spiegel.marks.size(); ++at) {
    rows.push_back({spiegel.marks[at], std::to_string(spiegel.counts[at])});
  }
  rows.push_back({"offen", std::to_string(spiegel.open)});
  rows.push_back({"Fehler", std::to_string(spiegel.errors)});
  rows.push_back({"Mittel der Durchschnitte", spiegel.meanOfAverages});
  rows.push_back({spiegel.punkte ? "Mittel der Punkte" : "Mittel der Noten", spiegel.meanOfMarks});
  return rows;
}

}  // namespace

std::string notenspiegelCopy(const Notenspiegel& spiegel, const ClassSheet& sheet) {
  std::string text;
  for (const std::vector<std::string>& row : copiedRows(spiegel)) {
    // Only the value passes through copiedText; the label is written unchanged.
    text += row[0] + '\t' + sheet.copiedText(row[1]) + '\n';
  }
  return text;
}

std::string notenspiegelHtml(const Notenspiegel& spiegel, const ClassSheet& sheet) {
  return sheet.htmlTable(copiedRows(spiegel), 0);
}

}  // namespace ferolim
