/*
 * Turns pasted text into students and marks by shape alone, without judging whether a cell is a
 * valid mark. readPastedClass first refuses text that is too long or no text, then settles on one
 * separator for the whole paste and cuts it into lines and cells. Names are split off in a second
 * pass, because a single line with a word in front decides for the whole table. splitPastedCells
 * serves a paste into one field and has splitting rules of its own. The functions share no state.
 */
#include "page/pasted_class.h"

#include <algorithm>
#include <optional>

namespace ferolim {

namespace {

enum class CellSeparator { Tab, Semicolon, Blanks };

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The result is a view into the caller's characters and must not outlive them; text of blanks only
// gives an empty view.
std::string_view trimmedBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The length of the UTF-8 sequence that starts at `at`, 0 where the bytes are no UTF-8.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  // Plain char may be signed; without the cast a lead byte such as 0xC3 would be negative and pass
  // as ASCII below.
  const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[n]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  if (lead < 0x80) {
    return 1;
  }
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
  // they end in the 0 below.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end when the text stops inside
  // a sequence.
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t n = 1; n < length; ++n) {
    if ((byte(at + n) & 0xC0) != 0x80) {
      return 0;
    }
  }
  // Overlong forms, surrogates and code points above U+10FFFF.
  const unsigned char second = byte(at + 1);
  // The second byte is enough to decide: ED 9F BF is U+D7FF and passes, ED A0 80 would be the
  // surrogate U+D800 and gives 0.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

// The first line (from 1) that holds a control character or bytes that are no UTF-8 text.
std::optional<int> firstLineThatIsNoText(std::string_view text) {
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const auto code = static_cast<unsigned char>(c);
    // Counts line ends as linesOf does, so that both number lines alike: "\r\n" counts once, at
    // its "\n", and a lone "\r" counts itself.
    if (c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) {
      ++line;
    } else if ((code < 0x20 && c != '\t' && c != '\r') || code == 0x7F) {
      return line;
    }
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      return line;
    }
    at += length;
  }
  return std::nullopt;
}

// Blank lines stay in as empty views, since the caller numbers lines by counting them.
// "1\r\n\r\n2\n" gives "1", "" and "2"; the closing line end adds no line.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' || text[at] == '\r') {
      lines.push_back(text.substr(start, at - start));
      if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        ++at;
      }
      start = at + 1;
    }
  }
  if (start < text.size()) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

// With blanks as separator no cell is ever empty; with tab or ";" gaps are kept and even an empty
// line gives one empty cell.
std::vector<std::string> cellsOf(std::string_view line, CellSeparator separator) {
  std::vector<std::string> cells;
  if (separator == CellSeparator::Blanks) {
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && isBlank(line[at])) {
        ++at;
      }
      const std::size_t start = at;
      while (at < line.size() && !isBlank(line[at])) {
        ++at;
      }
      if (at > start) {
        cells.emplace_back(line.substr(start, at - start));
      }
    }
    return cells;
  }
  const char split = separator == CellSeparator::Tab ? '\t' : ';';
  std::size_t at = 0;
  while (true) {
    // Skips spaces only: with tabs as separator, skipping a tab here would swallow an empty cell.
    while (at < line.size() && line[at] == ' ') {
      ++at;
    }
    std::string cell;
    if (at < line.size() && line[at] == '"') {
      // Quoted: up to the quote that is not doubled; what follows it up to the separator is
      // dropped.
      for (++at; at < line.size(); ++at) {
        if (line[at] == '"') {
          // Steps onto the second quote, which is then added once: "a""b" in quotes becomes a"b. A
          // separator inside the quotes belongs to the cell.
          if (at + 1 < line.size() && line[at + 1] == '"') {
            ++at;
          } else {
            break;
          }
        }
        cell += line[at];
      }
      while (at < line.size() && line[at] != split) {
        ++at;
      }
      cells.emplace_back(trimmedBlanks(cell));
    } else {
      const std::size_t start = at;
      while (at < line.size() && line[at] != split) {
        ++at;
      }
      cells.emplace_back(trimmedBlanks(line.substr(start, at - start)));
    }
    // Tested before stepping over the separator, so that a line ending in one gets a last empty
    // cell: "2;" gives "2" and "".
    if (at >= line.size()) {
      return cells;
    }
    ++at;  // the separator
  }
}

// Empty cells neither count nor rule a title out, but one filled cell without a letter does:
// "Name;;KA 1" is a title row, "Anna;2" is not.
bool isTitleRow(const std::vector<std::string>& cells) {
  int filled = 0;
  for (const std::string& cell : cells) {
    if (cell.empty()) {
      continue;
    }
    if (!hasLetter(cell)) {
      return false;
    }
    ++filled;
  }
  return filled >= 2;
}

// Gaps in front and between stay, which keeps the marks in their columns: "Anna;;2;;" becomes
// "Anna", "", "2". A line of separators only ends up empty.
void dropTrailingGaps(std::vector<std::string>& cells) {
  while (!cells.empty() && cells.back().empty()) {
    cells.pop_back();
  }
}

// Rounds up, so that a text one byte over the limit of 256 KB is reported as 257 KB and not as the
// limit itself.
std::string kilobytes(std::size_t bytes) {
  return std::to_string((bytes + 1023) / 1024) + " KB";
}

}  // namespace

bool hasLetter(std::string_view cell) {
  return std::any_of(cell.begin(), cell.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Students are added only in the last loop, so every refusal leaves the list empty; titleSkipped
// may already be set when there are too many lines.
PastedClass readPastedClass(std::string_view text) {
  PastedClass result;
  if (text.size() > kMaxPasteBytes) {
    result.refusal = "Der eingefügte Text ist mit " + kilobytes(text.size()) +
                     " zu groß für eine Klasse (höchstens " + kilobytes(kMaxPasteBytes) +
                     "); nichts übernommen";
    return result;
  }
  if (const std::optional<int> line = firstLineThatIsNoText(text)) {
    result.refusal = "Zeile " + std::to_string(*line) +
                     " enthält Steuerzeichen oder Bytes, die kein Text sind: keine Tabelle aus "
                     "einer Tabellenkalkulation; nichts übernommen";
    return result;
  }
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would stick to the first cell, and hasLetter would take a "2" there
  // for a name because of the non-ASCII bytes.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  // A tab outranks ";", and ";" outranks blanks, so "Meier; Anna" stays one cell in a table with
  // tabs.
  const CellSeparator separator = text.find('\t') != std::string_view::npos ? CellSeparator::Tab
                                  : text.find(';') != std::string_view::npos
                                      ? CellSeparator::Semicolon
                                      : CellSeparator::Blanks;

  struct Line {
    int number;
    std::vector<std::string> cells;
  };
  std::vector<Line> lines;
  int number = 0;
  for (const std::string_view line : linesOf(text)) {
    // Counted before blank lines and the title are skipped, so that student.line fits the text as
    // pasted.
    ++number;
    std::vector<std::string> cells = cellsOf(line, separator);
    dropTrailingGaps(cells);
    if (cells.empty()) {
      continue;
    }
    if (lines.empty() && number == 1 && isTitleRow(cells)) {
      result.titleSkipped = true;
      continue;
    }
    lines.push_back({number, std::move(cells)});
    // Counted as they come, so that a huge paste stops early; nothing of it is kept.
    if (static_cast<int>(lines.size()) > kMaxStudents) {
      result.refusal = "Mehr als " + std::to_string(kMaxStudents) +
                       " Schüler eingefügt (höchstens " + std::to_string(kMaxStudents) +
                       " auf einmal); nichts übernommen";
      return result;
    }
  }
  // front() needs a cell, which holds because lines without cells were not stored.
  result.hasNames = std::any_of(lines.begin(), lines.end(),
                                [](const Line& line) { return hasLetter(line.cells.front()); });

  for (Line& line : lines) {
    PastedStudent student;
    student.line = line.number;
    std::size_t first = 0;
    // A line that starts with a mark has no name: its first mark is no name to drop.
    const std::string& lead = line.cells.front();
    // An empty first cell in a table with names is a missing name, not a gap among the marks, so
    // the marks still start in column 2.
    if (result.hasNames && (lead.empty() || hasLetter(lead))) {
      first = 1;
      student.name = line.cells.front();
      // Without tabs or ";" a name of several words arrives as several cells.
      while (separator == CellSeparator::Blanks && first < line.cells.size() &&
             hasLetter(line.cells[first])) {
        student.name += ' ';
        student.name += line.cells[first];
        ++first;
      }
    }
    student.marks.assign(std::make_move_iterator(line.cells.begin() + std::ptrdiff_t(first)),
                         std::make_move_iterator(line.cells.end()));
    // For "Anna Lena 2 3" split at blanks, first is 2: the marks are "2" and "3", and the first of
    // them is in column 3.
    student.firstMarkColumn = static_cast<int>(first) + 1;
    result.students.push_back(std::move(student));
  }
  return result;
}

// Gives at least one cell, even for empty text. Quotes are ordinary characters here, unlike in
// cellsOf.
std::vector<std::string> splitPastedCells(std::string_view text) {
  // Otherwise a single copied cell, "2\n", would bring an empty second cell with it.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  std::vector<std::string> cells;
  // A single tab, ";" or line end turns blanks into cell content: "2 3;4" gives "2 3" and "4".
  if (text.find_first_of("\t;\n\r") == std::string_view::npos) {
    // Blanks only: a run of them is one separator.
    std::size_t at = 0;
    while (at < text.size()) {
      while (at < text.size() && text[at] == ' ') {
        ++at;
      }
      const std::size_t start = at;
      while (at < text.size() && text[at] != ' ') {
        ++at;
      }
      if (at > start) {
        cells.emplace_back(text.substr(start, at - start));
      }
    }
    // Empty text or blanks only: handed back untrimmed as the one cell.
    if (cells.empty()) {
      cells.emplace_back(text);
    }
    return cells;
  }
  // Tabs, ";" and line ends each close a cell, so that two of them leave a gap between.
  std::size_t start = 0;
  // Runs one step past the last character, so that the end of the text closes the last cell:
  // "2;;3" gives "2", "" and "3".
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\t' && text[at] != ';' && text[at] != '\n' &&
        text[at] != '\r') {
      continue;
    }
    cells.emplace_back(trimmedBlanks(text.substr(start, at - start)));
    if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n') {
      ++at;
    }
    start = at + 1;
  }
  return cells;
}

}  // namespace ferolim
