// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/class_overview.h"

#include <algorithm>
#include <numeric>

#include "page/shown_text.h"
#include "page/stable_sort.h"

namespace ferolim {

namespace {

// Keeps the teacher's decisions and the reading order over a class sheet it only reads, and builds
// the shown and copied texts from both. A tie is recognised from the text of a mark cell, and a
// decision is stored by sheet row together with the tie it settled. shownOrder_ maps shown rows to
// sheet rows and is rebuilt by sortRows after a change of decisions, order or sheet. After the
// sheet changes, newClass or recomputed must run before anything else is asked, because both
// vectors are sized to the sheet's row count.
constexpr std::string_view kOder = " oder ";

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that allDigits accepts, as the characters are not checked here; "09" gives 9.
int wholeNumber(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Reads from both ends: the leading digits are the whole part, the last three characters the
// decimals, and what lies between is the separator. "12,380" gives 12 * 1000 + 380 = 12380.
std::optional<long long> thousandthsOf(std::string_view text) {
  text = trimmed(text);
  std::size_t whole = 0;
  while (whole < text.size() && text[whole] >= '0' && text[whole] <= '9') {
    ++whole;
  }
  if (whole == 0 || text.size() < whole + 4) {
    return std::nullopt;
  }
  const std::string_view decimals = text.substr(text.size() - 3);
  const std::string_view separator = text.substr(whole, text.size() - 3 - whole);
  // A digit in the separator means more than three decimals: "3,1375" splits into 3, ",1" and 375
  // and gives nothing.
  if (!allDigits(decimals) || separator.empty() ||
      separator.find_first_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long value = 0;
  for (const char c : text.substr(0, whole)) {
    value = value * 10 + (c - '0');
  }
  return value * 1000 + wholeNumber(decimals);
}

namespace {

// A name for sorting: letters without case, umlauts beside their vowels ("Ärger" by "Arger"),
// "ß" as "ss", as a class list orders them.
std::string sortableName(std::string_view name) {
  std::string key;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(name[at]);
    // In UTF-8 these letters take two bytes, the first 0xC3. The bounds check keeps a name ending
    // in a lone 0xC3 from being read past its end.
    if (c == 0xC3 && at + 1 < name.size()) {
      const unsigned char next = static_cast<unsigned char>(name[at + 1]);
      const char* folded = nullptr;
      switch (next) {
        case 0x84:  // Ä
        case 0xA4:  // ä
          folded = "a";
          break;
        case 0x96:  // Ö
        case 0xB6:  // ö
          folded = "o";
          break;
        case 0x9C:  // Ü
        case 0xBC:  // ü
          folded = "u";
          break;
        case 0x9F:  // ß
          folded = "ss";
          break;
        default:
          break;
      }
      if (folded != nullptr) {
        key += folded;
        ++at;
        continue;
      }
    }
    // Other bytes are kept, so a letter such as é enters the key as its two bytes and sorts after
    // the plain letters.
    key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return key;
}

}  // namespace

// Splits at the first " oder " and needs digits alone on both sides: "2 oder 3 oder 4" leaves "3
// oder 4" on the right and gives nothing. The marks stay text, which keeps the zero of "09".
std::optional<Tie> tieIn(std::string_view mark) {
  mark = trimmed(mark);
  const std::size_t at = mark.find(kOder);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view lower = mark.substr(0, at);
  const std::string_view higher = mark.substr(at + kOder.size());
  if (!allDigits(lower) || !allDigits(higher)) {
    return std::nullopt;
  }
  return Tie{std::string(lower), std::string(higher)};
}

// Only a reference is kept, so the sheet must be constructed before the overview and outlive it.
ClassOverview::ClassOverview(const ClassSheet& sheet) : sheet_(sheet) {
  newClass();
}

// The order is left alone: a sorted table stays sorted for the next class if the column's title is
// still there.
void ClassOverview::newClass() {
  decisions_.assign(std::size_t(sheet_.rowCount()), std::nullopt);
  recomputed();
}

void ClassOverview::recomputed() {
  decisions_.resize(std::size_t(sheet_.rowCount()));
  for (int student = 0; student < sheet_.rowCount(); ++student) {
    std::optional<Decision>& decision = decisions_[std::size_t(student)];
    // An empty optional differs from every tie, so this also drops the decision of a row that now
    // has a whole mark or an error.
    if (decision && tieOf(student) != decision->tie) {
      decision.reset();
    }
  }
  if (order_.column >= 0) {
    const std::vector<std::string> titles = sheet_.columnTitles();
    const auto at = std::find(titles.begin(), titles.end(), orderTitle_);
    order_.column = at == titles.end() ? -1 : static_cast<int>(at - titles.begin());
    if (order_.column < 0) {
      order_.descending = false;
    }
  }
  sortRows();
}

int ClassOverview::markColumn() const {
  const std::vector<std::string> titles = sheet_.columnTitles();
  for (std::size_t column = 1; column < titles.size(); ++column) {
    if (titles[column] == "Note" || titles[column] == "Punkte") {
      return static_cast<int>(column);
    }
  }
  return -1;
}

int ClassOverview::averageColumn() const {
  const std::vector<std::string> titles = sheet_.columnTitles();
  const auto at = std::find(titles.begin(), titles.end(), "Durchschnitt");
  return at == titles.end() ? -1 : static_cast<int>(at - titles.begin());
}

// Reads the sheet's own text, not the decided mark, so a decided row still reports its tie and can
// be decided the other way.
std::optional<Tie> ClassOverview::tieOf(int student) const {
  const int column = markColumn();
  if (column < 0 || !sheet_.student(student).error.empty()) {
    return std::nullopt;
  }
  return tieIn(sheet_.cellText(student, column));
}

// The tie is stored with the choice so that recomputed can tell whether the decision still
// applies.
bool ClassOverview::decide(int student, bool higher) {
  const std::optional<Tie> tie = tieOf(student);
  if (!tie) {
    return false;
  }
  std::optional<Decision>& decision = decisions_[std::size_t(student)];
  if (decision && decision->higher == higher) {
    return false;
  }
  decision = Decision{*tie, higher};
  sortRows();
  return true;
}

bool ClassOverview::reopen(int student) {
  std::optional<Decision>& decision = decisions_[std::size_t(student)];
  if (!decision) {
    return false;
  }
  decision.reset();
  sortRows();
  return true;
}

// The answer has three states, so callers must test the optional before its value. For "09 oder
// 10" the key 9 gives false (lower), 0 gives true (higher) and 1 gives nothing.
std::optional<bool> ClassOverview::choiceOfKey(int student, std::string_view key) const {
  const std::optional<Tie> tie = tieOf(student);
  if (!tie || key.size() != 1) {
    return std::nullopt;
  }
  // Two neighbouring marks never end in the same digit.
  if (key[0] == tie->lower.back()) {
    return false;
  }
  if (key[0] == tie->higher.back()) {
    return true;
  }
  return std::nullopt;
}

std::optional<std::string> ClassOverview::decidedMark(int student) const {
  const std::optional<Decision>& decision = decisions_[std::size_t(student)];
  if (!decision) {
    return std::nullopt;
  }
  return decision->higher ? decision->tie.higher : decision->tie.lower;
}

int ClassOverview::tieCount() const {
  int count = 0;
  for (int student = 0; student < sheet_.rowCount(); ++student) {
    count += tieOf(student) ? 1 : 0;
  }
  return count;
}

int ClassOverview::openDecisions() const {
  int count = 0;
  for (int student = 0; student < sheet_.rowCount(); ++student) {
    count += tieOf(student) && !decisions_[std::size_t(student)] ? 1 : 0;
  }
  return count;
}

void ClassOverview::sortBy(int column) {
  if (column < 0 || column >= sheet_.columnCount()) {
    order_ = {};
  } else if (order_.column != column) {
    order_ = {column, false};
  } else if (!order_.descending) {
    order_.descending = true;
  } else {
    order_ = {};
  }
  orderTitle_ = order_.column >= 0 ? sheet_.columnTitles()[std::size_t(order_.column)] : "";
  sortRows();
}

// With the average in column 3 and the mark in column 4, the key goes 0, 3, 4, pasted order and 0
// again. A missing column is left out, and a clicked column outside this cycle leads to the pasted
// order.
void ClassOverview::sortNext() {
  std::vector<int> cycle{0};
  for (const int column : {averageColumn(), markColumn()}) {
    if (column >= 0) {
      cycle.push_back(column);
    }
  }
  const auto at = std::find(cycle.begin(), cycle.end(), order_.column);
  const int next = at == cycle.end() || at + 1 == cycle.end() ? -1 : *(at + 1);
  if (at == cycle.end() && order_.column < 0) {
    order_ = {cycle.front(), false};
  } else {
    order_ = {next, false};
  }
  orderTitle_ = order_.column >= 0 ? sheet_.columnTitles()[std::size_t(order_.column)] : "";
  sortRows();
}

int ClassOverview::shownRowOf(int student) const {
  const auto at = std::find(shownOrder_.begin(), shownOrder_.end(), student);
  return at == shownOrder_.end() ? -1 : static_cast<int>(at - shownOrder_.begin());
}

// Rows with an error, and rows without a value in the column, come last either way; rows that
// compare equal keep their pasted order.
void ClassOverview::sortRows() {
  shownOrder_.resize(std::size_t(sheet_.rowCount()));
  // Starting from the pasted order each time keeps an earlier sort from showing through among
  // equal rows.
  std::iota(shownOrder_.begin(), shownOrder_.end(), 0);
  const int column = order_.column;
  if (column < 0) {
    return;
  }
  struct Key {
    bool last = false;
    std::string name;
    long long value = 0;
  };
  const int mark = markColumn();
  std::vector<Key> keys(shownOrder_.size());
  for (int student = 0; student < sheet_.rowCount(); ++student) {
    Key& key = keys[std::size_t(student)];
    const StudentRow& row = sheet_.student(student);
    // By name, an error does not send a row to the end, as this branch leaves before errors are
    // looked at. The line number also settles equal names, and it turns with the direction.
    if (column == 0) {
      // Without names the rows are read by their line.
      key.name = sortableName(row.name);
      key.value = row.line;
      continue;
    }
    if (!row.error.empty()) {
      key.last = true;
      continue;
    }
    // The copied text gives a decided mark as a bare number; the shown "3, entschieden" would not
    // parse as one.
    const std::string cell = copiedCell(student, column);
    // Doubling leaves room between neighbouring marks: 2 becomes 4, an open "2 oder 3" becomes 5
    // and 3 becomes 6. Deciding a tie therefore moves its row.
    if (column == mark) {
      if (const std::optional<Tie> tie = tieIn(cell)) {
        key.value = 2 * wholeNumber(tie->lower) + 1;  // between its two marks
      } else if (allDigits(trimmed(cell))) {
        key.value = 2 * wholeNumber(trimmed(cell));
      } else {
        key.last = true;
      }
    } else if (const std::optional<long long> value = thousandthsOf(cell)) {
      key.value = *value;
    } else if (!cell.empty()) {
      // Numbers keep an empty name, so in a mixed column they come before texts going up and after
      // them going down.
      key.name = sortableName(cell);  // the marks read
    } else {
      key.last = true;
    }
  }
  const bool descending = order_.descending;
  stableSort(shownOrder_, [&](int a, int b) {
    const Key& x = keys[std::size_t(a)];
    const Key& y = keys[std::size_t(b)];
    // Compared without regard to the direction, so these rows stay at the end in a descending sort
    // too.
    if (x.last != y.last) {
      return y.last;
    }
    if (x.last) {
      return false;
    }
    if (x.name != y.name) {
      return descending ? y.name < x.name : x.name < y.name;
    }
    if (x.value != y.value) {
      return descending ? y.value < x.value : x.value < y.value;
    }
    return false;
  });
}

std::string ClassOverview::markOf(int student) const {
  if (const std::optional<std::string> decided = decidedMark(student)) {
    return *decided;
  }
  const int column = markColumn();
  return column < 0 ? std::string() : sheet_.cellText(student, column);
}

std::string ClassOverview::copiedCell(int student, int column) const {
  if (column == markColumn() && decisions_[std::size_t(student)]) {
    return *decidedMark(student);
  }
  return sheet_.cellText(student, column);
}

std::string ClassOverview::cellText(int shownRow, int column) const {
  const int student = studentAt(shownRow);
  if (column == markColumn()) {
    if (const std::optional<std::string> decided = decidedMark(student)) {
      return *decided + ", entschieden";
    }
  }
  return sheet_.cellText(student, column);
}

std::string ClassOverview::rowSummary(int shownRow) const {
  const int student = studentAt(shownRow);
  std::string summary = sheet_.rowSummary(student);
  const std::optional<std::string> decided = decidedMark(student);
  if (!decided) {
    return summary;
  }
  const std::string tie = sheet_.cellText(student, markColumn());
  // The last occurrence is taken, since the same text could also stand earlier in the summary.
  const std::size_t at = summary.rfind(tie);
  if (at == std::string::npos || tie.empty()) {
    return summary + ", " + *decided + ", entschieden";
  }
  return summary.replace(at, tie.size(), *decided + ", entschieden");
}

std::string ClassOverview::rechenweg(int student) const {
  const StudentRow& row = sheet_.student(student);
  if (!row.error.empty() || row.outcome.rechenweg.empty()) {
    return {};
  }
  std::string text = row.outcome.rechenweg;
  if (const std::optional<std::string> decided = decidedMark(student)) {
    text += "\nEntschieden: " + *decided;
  }
  return text;
}

std::string ClassOverview::copyResults() const {
  if (sheet_.rowCount() == 0) {
    return {};
  }
  std::vector<int> rows(std::size_t(sheet_.rowCount()));
  std::iota(rows.begin(), rows.end(), 0);
  const std::vector<int> columns = sheet_.copiedColumns();
  std::string text;
  for (const int student : rows) {
    // The loop variable must be a reference: its address is compared with the first element's to
    // leave out the leading tab, and a copy would never match.
    for (const int& column : columns) {
      if (&column != columns.data()) {
        text += '\t';
      }
      text += sheet_.copiedText(copiedCell(student, column));
    }
    text += '\n';
  }
  return text;
}

std::string ClassOverview::copyResultsHtml() const {
  return sheet_.resultsHtml(
      [this](int student, int column) { return copiedCell(student, column); });
}

// Shown rows outside the table are dropped; columns are not checked. If shown rows 2, 0 and 2
// stand for sheet rows 5, 1 and 5, the copy holds rows 1 and 5. Unlike in copyResults, no line
// break follows the last row.
std::string ClassOverview::copyCells(std::span<const int> shownRows,
                                     std::span<const int> columns) const {
  std::vector<int> students;
  for (const int row : shownRows) {
    if (row >= 0 && row < rowCount()) {
      students.push_back(studentAt(row));
    }
  }
  stableSort(students);
  // unique drops only neighbouring duplicates, so it depends on the sort before it.
  students.erase(std::unique(students.begin(), students.end()), students.end());
  std::string text;
  for (const int& student : students) {
    if (&student != students.data()) {
      text += '\n';
    }
    for (const int& column : columns) {
      if (&column != columns.data()) {
        text += '\t';
      }
      text += sheet_.copiedText(copiedCell(student, column));
    }
  }
  return text;
}

// Decided ties count in the total too, so a class with every tie decided says so instead of
// showing the plain message.
std::string ClassOverview::status() const {
  const int ties = tieCount();
  if (ties == 0) {
    return sheet_.message();
  }
  const int open = openDecisions();
  if (open == 0) {
    return sheet_.messageWith(ties == 1 ? "die Entscheidung getroffen"
                                        : "alle Entscheidungen getroffen");
  }
  return sheet_.messageWith(std::to_string(open) +
                            (open == 1 ? " Entscheidung offen" : " Entscheidungen offen"));
}

}  // namespace ferolim
