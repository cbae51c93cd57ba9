// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/pasted_class.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "page/stable_sort.h"

namespace ferolim {

namespace {

enum class CellSeparator { Tab, Semicolon, Blanks };

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Blanks, tabs and no-break spaces (a web page's empty cells) trimmed from both ends.
std::string_view trimmedBlanks(std::string_view text) {
  while (true) {
    if (!text.empty() && isBlank(text.front())) {
      text.remove_prefix(1);
    } else if (text.substr(0, 2) == kNoBreakSpace) {
      text.remove_prefix(2);
    } else if (!text.empty() && isBlank(text.back())) {
      text.remove_suffix(1);
    } else if (text.size() >= 2 && text.substr(text.size() - 2) == kNoBreakSpace) {
      text.remove_suffix(2);
    } else {
      return text;
    }
  }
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

// Rounds up, so that a text one byte over the limit of 256 KB is reported as 257 KB and not as the
// limit itself.
std::string kilobytes(std::size_t bytes) {
  return std::to_string((bytes + 1023) / 1024) + " KB";
}

// The code point of the UTF-8 sequence of `length` bytes at `at`.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
  if (length == 1) {
    return byte(0);
  }
  char32_t code = byte(0) & (0xFF >> (length + 1));
  for (std::size_t n = 1; n < length; ++n) {
    code = (code << 6) | (byte(n) & 0x3F);
  }
  return code;
}

// Calls `each(code)` for every code point of a text that is UTF-8 throughout.
template <typename Each>
void forEachCodePoint(std::string_view text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = std::max<std::size_t>(sequenceLength(text, at), 1);
    each(codePointAt(text, at, length));
    at += length;
  }
}

// A letter of a name in any script; digits, symbols, punctuation and fullwidth forms are none.
bool isLetterOfAName(char32_t c) {
  if (c < 0x80) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
  if (c >= 0xC0 && c <= 0x24F) {
    return c != 0xD7 && c != 0xF7;
  }
  if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9) || (c >= 0x966 && c <= 0x96F)) {
    return false;  // Arabic and Devanagari digits
  }
  return (c >= 0x370 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// A word of a name in blank-separated lines: at least two letters, hyphens or apostrophes between
// ("Anna-Lena", "O'Neill"), perhaps a comma after ("Müller,"); "x", "n.b.", "２" and "½" are none.
bool isNameWord(std::string_view word) {
  if (!word.empty() && word.back() == ',') {
    word.remove_suffix(1);  // "Müller, Anna"
  }
  int letters = 0;
  bool other = false;
  forEachCodePoint(word, [&](char32_t c) {
    if (isLetterOfAName(c)) {
      ++letters;
    } else if (c != '-' && c != '\'' && c != 0x2019) {
      other = true;
    }
  });
  return !other && letters >= 2;
}

// "U+" and at least four hex digits, written without printf, which would otherwise be all of
// printf the browser's module carries.
std::string codeName(char32_t c) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string digits;
  for (auto value = static_cast<std::uint32_t>(c); value != 0 || digits.size() < 4; value >>= 4) {
    digits.insert(digits.begin(), kHex[value & 0xF]);
  }
  return "U+" + digits;
}

// Why a cell cannot be read as it shows: a control character or one that shows nothing (from a
// web page or a word processor). "" when it has none. A line break inside a cell is its own.
std::string oddCharacterIn(std::string_view cell) {
  std::string reason;
  forEachCodePoint(cell, [&](char32_t c) {
    if (!reason.empty() || c == '\n' || c == '\t') {
      return;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      reason = "Steuerzeichen " + codeName(c) + " in der Zelle";
    } else if (c == 0xAD || c == 0x61C || c == 0x115F || c == 0x1160 || c == 0x180E ||
               (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
               (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0) {
      reason = "unsichtbares Zeichen " + codeName(c) + " in der Zelle";
    }
  });
  return reason;
}

// The first line (from 1) of a text that holds a NUL byte or bytes that are no UTF-8: no text a
// spreadsheet copies.
std::optional<int> firstLineThatIsNoText(std::string_view text) {
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) {
      ++line;
    }
    const std::size_t length = sequenceLength(text, at);
    if (c == '\0' || length == 0) {
      return line;
    }
    at += length;
  }
  return std::nullopt;
}

// A number as digits with an optional sign and decimals, without leading zeros and trailing
// decimal zeros ("05,0" and "5" both "5"); none for any other text.
std::optional<std::string> canonicalNumber(std::string_view text) {
  std::string sign;
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.remove_prefix(1);
  }
  const std::size_t point = text.find_first_of(".,");
  std::string_view whole = text.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(decimals) ||
      (point != std::string_view::npos && decimals.empty())) {
    return std::nullopt;
  }
  while (whole.size() > 1 && whole.front() == '0') {
    whole.remove_prefix(1);
  }
  while (!decimals.empty() && decimals.back() == '0') {
    decimals.remove_suffix(1);
  }
  std::string number = sign + std::string(whole);
  if (!decimals.empty()) {
    number += '.';
    number += decimals;
  }
  return number == "-0" ? "0" : number;
}

// The decimal separator of a Windows language number, "" for a language not known here.
std::string separatorOfLanguage(int language) {
  switch (language) {
    case 0x0807:  // German (Switzerland)
    case 0x1407:  // German (Liechtenstein)
      return ".";
    default:
      break;
  }
  switch (language & 0x3FF) {
    case 0x09:  // English
    case 0x04:  // Chinese
    case 0x11:  // Japanese
      return ".";
    case 0x05:  // Czech
    case 0x06:  // Danish
    case 0x07:  // German
    case 0x0A:  // Spanish
    case 0x0C:  // French
    case 0x10:  // Italian
    case 0x13:  // Dutch
    case 0x14:  // Norwegian
    case 0x15:  // Polish
    case 0x16:  // Portuguese
    case 0x19:  // Russian
    case 0x1D:  // Swedish
    case 0x1F:  // Turkish
      return ",";
    default:
      return "";
  }
}

// A cell as the rows below are read from it.
struct RawCell {
  std::string text;
  std::string value;  // the number the spreadsheet holds, "" where it says none
  bool merged = false;
};

// A line of the paste with its place: `row` and `columns` count from 0 in what the spreadsheet
// copied, hidden rows and columns included where they are known.
struct RawLine {
  int row = 0;
  std::vector<RawCell> cells;
  std::vector<int> columns;
};

// Where the pasted selection starts: the sheet's row and column of its first cell, or 1 and 1.
struct Origin {
  int row = 1;
  int column = 1;
};

struct SheetRange {
  int firstRow = 1;
  int firstColumn = 1;
  int rows = 1;
  int columns = 1;
};

std::optional<int> numberIn(std::string_view& text) {
  int number = 0;
  std::size_t length = 0;
  while (length < text.size() && length < 8 && text[length] >= '0' && text[length] <= '9') {
    number = number * 10 + (text[length] - '0');
    ++length;
  }
  if (length == 0 || number == 0) {
    return std::nullopt;
  }
  text.remove_prefix(length);
  return number;
}

// "B3" (dollars allowed) as its row and column.
std::optional<Origin> a1Cell(std::string_view& text) {
  const auto dollar = [&] {
    if (!text.empty() && text.front() == '$') {
      text.remove_prefix(1);
    }
  };
  dollar();
  int column = 0;
  std::size_t letters = 0;
  while (letters < text.size() && letters < 4 && text[letters] >= 'A' && text[letters] <= 'Z') {
    column = column * 26 + (text[letters] - 'A' + 1);
    ++letters;
  }
  if (letters == 0) {
    return std::nullopt;
  }
  text.remove_prefix(letters);
  dollar();
  const std::optional<int> row = numberIn(text);
  if (!row) {
    return std::nullopt;
  }
  return Origin{*row, column};
}

// "R3C2", or with German Excel's letters "Z3S2", as its row and column.
std::optional<Origin> r1c1Cell(std::string_view& text) {
  if (text.empty() || (text.front() != 'R' && text.front() != 'Z')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  const std::optional<int> row = numberIn(text);
  if (!row || text.empty() || (text.front() != 'C' && text.front() != 'S')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  const std::optional<int> column = numberIn(text);
  if (!column) {
    return std::nullopt;
  }
  return Origin{*row, *column};
}

// The range a link flavour names: its parts are NUL-separated, one of them the sheet and range
// ("Tabelle1.B3:H31") or the range alone ("Z3S2:Z31S8").
std::optional<SheetRange> rangeOfLink(std::string_view link) {
  std::size_t start = 0;
  while (start < link.size()) {
    std::size_t end = link.find('\0', start);
    if (end == std::string_view::npos) {
      end = link.size();
    }
    std::string_view part = link.substr(start, end - start);
    start = end + 1;
    const std::size_t dot = part.rfind('.');
    std::string_view a1 = dot == std::string_view::npos ? part : part.substr(dot + 1);
    for (const bool r1c1 : {false, true}) {
      std::string_view text = r1c1 ? part : a1;
      const auto cell = [&]() { return r1c1 ? r1c1Cell(text) : a1Cell(text); };
      const std::optional<Origin> first = cell();
      if (!first) {
        continue;
      }
      Origin last = *first;
      if (!text.empty() && text.front() == ':') {
        text.remove_prefix(1);
        const std::optional<Origin> second = cell();
        if (!second) {
          continue;
        }
        last = *second;
      }
      if (!text.empty() || last.row < first->row || last.column < first->column) {
        continue;
      }
      return SheetRange{first->row, first->column, last.row - first->row + 1,
                        last.column - first->column + 1};
    }
  }
  return std::nullopt;
}

std::string columnLetters(int column) {
  std::string letters;
  while (column > 0) {
    --column;
    letters.insert(letters.begin(), static_cast<char>('A' + column % 26));
    column /= 26;
  }
  return letters;
}

using TextRows = std::vector<std::vector<std::string>>;

// The same cell text, a line break inside it written as a blank or not (LibreOffice's text
// writes it as a blank).
bool sameCell(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t n = 0; n < a.size(); ++n) {
    const char x = a[n] == '\n' ? ' ' : a[n];
    const char y = b[n] == '\n' ? ' ' : b[n];
    if (x != y) {
      return false;
    }
  }
  return true;
}

struct Projection {
  std::vector<int> rows;     // the rows of the wider table the narrower one shows, in order
  std::vector<int> columns;  // its columns, in order
};

// The rows and columns of `wide` that make up `narrow` (a spreadsheet leaves its hidden rows and
// columns out of one flavour but not of the other); none where `narrow` is no such part. The
// search gives up after a bounded number of comparisons.
std::optional<Projection> projectionOnto(const TextRows& wide, const TextRows& narrow) {
  const auto widthOf = [](const TextRows& rows) {
    std::size_t width = 0;
    for (const auto& row : rows) {
      width = std::max(width, row.size());
    }
    return width;
  };
  const std::size_t wideWidth = widthOf(wide);
  const std::size_t narrowWidth = widthOf(narrow);
  if (narrow.empty() || narrowWidth == 0 || narrowWidth > wideWidth ||
      narrow.size() > wide.size()) {
    return std::nullopt;
  }
  const auto cell = [](const TextRows& rows, std::size_t row, std::size_t column) {
    return column < rows[row].size() ? std::string_view(rows[row][column]) : std::string_view();
  };
  long budget = 400000;
  std::vector<int> columns;
  // With the columns chosen, the rows follow: the earliest row that matches each line is as good
  // as any later one.
  const auto rowsFrom = [&](std::size_t first) -> std::optional<std::vector<int>> {
    std::vector<int> rows{static_cast<int>(first)};
    std::size_t next = 1;
    for (std::size_t row = first + 1; row < wide.size() && next < narrow.size(); ++row) {
      bool same = true;
      for (std::size_t column = 0; column < narrowWidth && same; ++column) {
        same = sameCell(cell(wide, row, std::size_t(columns[column])), cell(narrow, next, column));
      }
      budget -= static_cast<long>(narrowWidth);
      if (same) {
        rows.push_back(static_cast<int>(row));
        ++next;
      }
    }
    if (next < narrow.size()) {
      return std::nullopt;
    }
    return rows;
  };
  const auto choose = [&](auto& self, std::size_t first, std::size_t column,
                          std::size_t from) -> std::optional<Projection> {
    if (column == narrowWidth) {
      if (std::optional<std::vector<int>> rows = rowsFrom(first)) {
        return Projection{std::move(*rows), columns};
      }
      return std::nullopt;
    }
    for (std::size_t at = from; at + (narrowWidth - column) <= wideWidth; ++at) {
      if (--budget < 0) {
        return std::nullopt;
      }
      if (sameCell(cell(wide, first, at), cell(narrow, 0, column))) {
        columns.push_back(static_cast<int>(at));
        if (std::optional<Projection> found = self(self, first, column + 1, at + 1)) {
          return found;
        }
        columns.pop_back();
      }
    }
    return std::nullopt;
  };
  for (std::size_t first = 0; first + narrow.size() <= wide.size() && budget > 0; ++first) {
    if (std::optional<Projection> found = choose(choose, first, 0, 0)) {
      return found;
    }
  }
  return std::nullopt;
}

// A spreadsheet's tab-separated text, split so that a cell the table shows with a line break
// stays one cell where the text writes the break as it is (Gnumeric does).
TextRows tabRows(std::string_view text, const std::vector<std::string>& cellsWithBreaks) {
  TextRows rows;
  std::vector<std::string> row;
  std::size_t at = 0;
  const auto isEnd = [&](std::size_t n) {
    return n >= text.size() || text[n] == '\t' || text[n] == '\n' || text[n] == '\r';
  };
  while (at < text.size()) {
    std::string cell;
    bool whole = false;
    for (const std::string& known : cellsWithBreaks) {
      if (text.compare(at, known.size(), known) == 0 && isEnd(at + known.size())) {
        cell = known;
        at += known.size();
        whole = true;
        break;
      }
    }
    if (!whole) {
      const std::size_t start = at;
      while (!isEnd(at)) {
        ++at;
      }
      cell = std::string(trimmedBlanks(text.substr(start, at - start)));
    }
    row.push_back(std::move(cell));
    if (at < text.size() && text[at] == '\t') {
      ++at;
      if (at == text.size()) {
        row.emplace_back();
      }
      continue;
    }
    if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      ++at;
    }
    ++at;
    rows.push_back(std::move(row));
    row.clear();
  }
  return rows;
}

// A grid cell's text as a cell: blanks trimmed, also around its line breaks.
std::string cellTextOf(std::string_view text) {
  std::string cell;
  std::size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = trimmedBlanks(text.substr(start, end - start));
    if (!first) {
      cell += '\n';
    }
    cell += line;
    first = false;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  while (!cell.empty() && cell.back() == '\n') {
    cell.pop_back();
  }
  while (!cell.empty() && cell.front() == '\n') {
    cell.erase(cell.begin());
  }
  return cell;
}

// The grid with merged cells spread over the places they cover, every row as wide as the widest.
std::vector<std::vector<RawCell>> spreadGrid(const CellGrid& grid) {
  constexpr int kLongestSpan = 1000;
  std::vector<std::vector<RawCell>> rows(grid.size());
  std::vector<std::set<std::size_t>> covered(grid.size());
  std::size_t width = 0;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    std::size_t column = 0;
    const auto place = [&](std::size_t at, RawCell cell) {
      if (rows[row].size() <= at) {
        rows[row].resize(at + 1);
      }
      rows[row][at] = std::move(cell);
    };
    for (const GridCell& source : grid[row]) {
      while (covered[row].count(column) != 0) {
        place(column, RawCell{"", "", true});
        ++column;
      }
      const int columnSpan = std::clamp(source.columnSpan, 1, kLongestSpan);
      const int rowSpan = std::clamp(source.rowSpan, 1, kLongestSpan);
      place(column, RawCell{cellTextOf(source.text), source.value, columnSpan > 1 || rowSpan > 1});
      for (int down = 0; down < rowSpan && row + std::size_t(down) < grid.size(); ++down) {
        for (int across = 0; across < columnSpan; ++across) {
          if (down != 0 || across != 0) {
            covered[row + std::size_t(down)].insert(column + std::size_t(across));
          }
        }
      }
      column += std::size_t(columnSpan);
    }
    for (const std::size_t at : covered[row]) {
      if (at >= rows[row].size() || !rows[row][at].merged) {
        place(at, RawCell{"", "", true});
      }
    }
    width = std::max(width, rows[row].size());
  }
  for (auto& row : rows) {
    row.resize(width);
  }
  return rows;
}

std::string separatorOfTexts(const std::vector<RawLine>& lines) {
  for (const RawLine& line : lines) {
    for (const RawCell& cell : line.cells) {
      const std::size_t point = cell.text.find_first_of(".,");
      if (point != std::string::npos && point > 0 && canonicalNumber(cell.text)) {
        return std::string(1, cell.text[point]);
      }
    }
  }
  return "";
}

// Why a cell of a student's row cannot be read as it shows, "" when it can.
std::string faultOf(const RawCell& cell, const std::string& separator) {
  if (std::string odd = oddCharacterIn(cell.text); !odd.empty()) {
    return odd;
  }
  if (cell.merged) {
    return "verbundene Zellen: welche Spalte gemeint ist, ist nicht zu erkennen";
  }
  if (!cell.value.empty()) {
    const std::optional<std::string> shown = canonicalNumber(cell.text);
    const std::optional<std::string> held = canonicalNumber(cell.value);
    if (shown && held && *shown != *held) {
      std::string value = *held;
      if (separator == ",") {
        std::replace(value.begin(), value.end(), '.', ',');
      }
      return "die Zelle zeigt „" + cell.text + "“, enthält aber " + value;
    }
  }
  return "";
}

// The students in the lines of a paste.
void readStudents(std::vector<RawLine> lines, CellSeparator separator, Origin origin,
                  PastedClass& result) {
  std::vector<RawLine> kept;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    RawLine& line = lines[n];
    while (!line.cells.empty() && line.cells.back().text.empty() && !line.cells.back().merged) {
      line.cells.pop_back();
      line.columns.pop_back();
    }
    if (line.cells.empty()) {
      continue;
    }
    if (n == 0) {
      std::vector<std::string> texts;
      for (const RawCell& cell : line.cells) {
        texts.push_back(cell.text);
      }
      if (isTitleRow(texts)) {
        result.titleSkipped = true;
        continue;
      }
    }
    kept.push_back(std::move(line));
    // Counted as they come, so that a huge paste stops early; nothing of it is kept.
    if (static_cast<int>(kept.size()) > kMaxStudents) {
      result.refusal = "Mehr als " + std::to_string(kMaxStudents) +
                       " Schüler eingefügt (höchstens " + std::to_string(kMaxStudents) +
                       " auf einmal); nichts übernommen";
      return;
    }
  }
  result.hasNames = std::any_of(kept.begin(), kept.end(), [](const RawLine& line) {
    return hasLetter(line.cells.front().text);
  });

  for (RawLine& line : kept) {
    PastedStudent student;
    student.line = origin.row + line.row;
    const auto columnOf = [&](std::size_t at) { return origin.column + line.columns[at]; };
    std::size_t first = 0;
    // A line that starts with a mark has no name: its first mark is no name to drop.
    const std::string& lead = line.cells.front().text;
    if (result.hasNames && (lead.empty() || hasLetter(lead))) {
      if (separator == CellSeparator::Blanks) {
        // A name of several words arrives as several cells; the first word that is no name's
        // stands where a mark is expected, and is read as one.
        std::vector<std::string> words;
        while (first < line.cells.size() && isNameWord(line.cells[first].text)) {
          words.push_back(line.cells[first].text);
          ++first;
        }
        for (const std::string& word : words) {
          student.name += (student.name.empty() ? "" : " ") + word;
        }
      } else {
        first = 1;
        student.name = lead;
      }
    }
    student.nameColumn = columnOf(0);
    for (std::size_t at = 0; at < line.cells.size(); ++at) {
      if (student.fault.empty()) {
        student.fault = faultOf(line.cells[at], result.decimalSeparator);
        student.faultColumn = student.fault.empty() ? 0 : columnOf(at);
      }
      if (at >= first) {
        student.marks.push_back(withoutZeroDecimals(line.cells[at].text));
        student.markColumns.push_back(columnOf(at));
      }
    }
    student.firstMarkColumn =
        first < line.columns.size() ? columnOf(first) : columnOf(line.columns.size() - 1) + 1;
    result.students.push_back(std::move(student));
  }
}

std::string plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What the teacher must know of the rows and columns the paste left out, in full and in a few
// words.
void warnOf(int copiedRows, int pastedRows, int copiedColumns, int pastedColumns,
            PastedClass& result) {
  std::string warning;
  std::string notice;
  if (copiedRows > pastedRows) {
    notice = "Achtung: " + std::to_string(copiedRows - pastedRows) + " von " +
             std::to_string(copiedRows) + " Zeilen verborgen – so nicht zurück einfügen";
  }
  if (copiedColumns > pastedColumns) {
    notice +=
        (notice.empty() ? "" : "; ") +
        plural(copiedColumns - pastedColumns, "ausgeblendete Spalte", "ausgeblendete Spalten") +
        " nicht mitgerechnet";
  }
  if (copiedRows > pastedRows) {
    warning = "Achtung: " + std::to_string(copiedRows - pastedRows) + " der " +
              std::to_string(copiedRows) +
              " kopierten Zeilen sind gefiltert oder ausgeblendet und nicht eingefügt. Die "
              "Ergebnisse so nicht in die Tabelle zurück einfügen: sie füllten auch die "
              "verborgenen Zeilen. Erst alle Zeilen einblenden (Filter aufheben), dann die "
              "Klasse neu kopieren.";
  }
  if (copiedColumns > pastedColumns) {
    if (!warning.empty()) {
      warning += ' ';
    }
    warning +=
        plural(copiedColumns - pastedColumns, "ausgeblendete Spalte", "ausgeblendete Spalten") +
        " nicht mitgerechnet.";
  }
  result.warning = std::move(warning);
  result.notice = std::move(notice);
}

}  // namespace

bool hasLetter(std::string_view cell) {
  return std::any_of(cell.begin(), cell.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

std::string withoutZeroDecimals(std::string_view cell) {
  const std::size_t point = cell.find_first_of(".,");
  if (point == std::string_view::npos || point == 0 || point + 1 == cell.size()) {
    return std::string(cell);
  }
  const std::string_view whole = cell.substr(0, point);
  const std::string_view decimals = cell.substr(point + 1);
  const bool digits =
      std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; });
  const bool zeros = std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; });
  return digits && zeros ? std::string(whole) : std::string(cell);
}

std::string placeOf(bool sheetPlaces, int line, int column) {
  if (sheetPlaces) {
    return "Zeile " + std::to_string(line) + ", Spalte " + columnLetters(column);
  }
  return "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) +
         " der eingefügten Auswahl";
}

PastedClass readPastedClass(std::string_view text) {
  return readPastedClass(ClipboardTable{std::string(text), {}, {}});
}

PastedClass readPastedClass(const ClipboardTable& clipboard) {
  PastedClass result;
  std::string_view text = clipboard.text;
  std::size_t gridBytes = 0;
  for (const auto& row : clipboard.grid) {
    for (const GridCell& cell : row) {
      gridBytes += cell.text.size() + cell.value.size() + 1;
    }
  }
  const std::size_t bytes = std::max(text.size(), gridBytes);
  if (bytes > kMaxPasteBytes) {
    result.refusal = "Der eingefügte Text ist mit " + kilobytes(bytes) +
                     " zu groß für eine Klasse (höchstens " + kilobytes(kMaxPasteBytes) +
                     "); nichts übernommen";
    return result;
  }
  const std::optional<int> textFault = firstLineThatIsNoText(text);
  if (clipboard.grid.empty() && textFault) {
    result.refusal = "Zeile " + std::to_string(*textFault) +
                     " enthält Bytes, die kein Text sind: keine Tabelle aus einer "
                     "Tabellenkalkulation; nichts übernommen";
    return result;
  }
  for (std::size_t row = 0; row < clipboard.grid.size(); ++row) {
    for (const GridCell& cell : clipboard.grid[row]) {
      if (firstLineThatIsNoText(cell.text) || firstLineThatIsNoText(cell.value)) {
        result.refusal = "Zeile " + std::to_string(row + 1) +
                         " enthält Bytes, die kein Text sind: keine Tabelle aus einer "
                         "Tabellenkalkulation; nichts übernommen";
        return result;
      }
    }
  }
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }

  std::vector<RawLine> lines;
  CellSeparator separator = CellSeparator::Tab;
  int copiedRows = 0;
  int copiedColumns = 0;
  int pastedColumns = 0;
  bool told = true;  // the rows and columns copied are known
  if (clipboard.grid.empty()) {
    separator = text.find('\t') != std::string_view::npos  ? CellSeparator::Tab
                : text.find(';') != std::string_view::npos ? CellSeparator::Semicolon
                                                           : CellSeparator::Blanks;
    for (const std::string_view line : linesOf(text)) {
      RawLine raw;
      raw.row = copiedRows++;
      for (std::string& cell : cellsOf(line, separator)) {
        raw.columns.push_back(static_cast<int>(raw.cells.size()));
        raw.cells.push_back(RawCell{std::move(cell), "", false});
      }
      copiedColumns = std::max(copiedColumns, static_cast<int>(raw.cells.size()));
      lines.push_back(std::move(raw));
    }
    pastedColumns = copiedColumns;
    result.decimalSeparator = separatorOfTexts(lines);
  } else {
    const std::vector<std::vector<RawCell>> grid = spreadGrid(clipboard.grid);
    TextRows gridTexts;
    std::vector<std::string> cellsWithBreaks;
    for (const auto& row : grid) {
      gridTexts.emplace_back();
      for (const RawCell& cell : row) {
        gridTexts.back().push_back(cell.text);
        if (cell.text.find('\n') != std::string::npos) {
          cellsWithBreaks.push_back(cell.text);
        }
      }
    }
    // The longest first, so that a cell is never taken for a shorter one it starts with.
    stableSort(cellsWithBreaks,
               [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    TextRows textCells = textFault || text.empty() ? TextRows() : tabRows(text, cellsWithBreaks);
    const int gridWidth = grid.empty() ? 0 : static_cast<int>(grid.front().size());
    std::vector<int> rows;
    std::vector<int> columns;
    if (std::optional<Projection> shown = projectionOnto(gridTexts, textCells)) {
      // The text leaves out what the table holds hidden (Gnumeric).
      for (const int row : shown->rows) {
        rows.push_back(row);
      }
      columns = shown->columns;
      copiedRows = static_cast<int>(grid.size());
      copiedColumns = gridWidth;
      for (const int row : shown->rows) {
        RawLine line{row, {}, {}};
        for (const int column : columns) {
          line.cells.push_back(grid[std::size_t(row)][std::size_t(column)]);
          line.columns.push_back(column);
        }
        lines.push_back(std::move(line));
      }
    } else {
      std::optional<Projection> inText = projectionOnto(textCells, gridTexts);
      // A table without a text to compare it with is taken as it is.
      told = inText.has_value() || textCells.empty();
      if (!inText) {
        textCells.clear();
      }
      // The table leaves out what the text holds hidden (LibreOffice), or nothing is known.
      copiedRows = inText ? static_cast<int>(textCells.size()) : static_cast<int>(grid.size());
      std::size_t textWidth = 0;
      for (const auto& row : textCells) {
        textWidth = std::max(textWidth, row.size());
      }
      copiedColumns = inText ? static_cast<int>(textWidth) : gridWidth;
      for (std::size_t row = 0; row < grid.size(); ++row) {
        RawLine line{inText ? inText->rows[row] : static_cast<int>(row), grid[row], {}};
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
          line.columns.push_back(inText ? inText->columns[column] : static_cast<int>(column));
        }
        lines.push_back(std::move(line));
      }
    }
    pastedColumns = gridWidth;
    if (!lines.empty() && !columns.empty()) {
      pastedColumns = static_cast<int>(columns.size());
    }
    for (const auto& row : clipboard.grid) {
      for (const GridCell& cell : row) {
        if (result.decimalSeparator.empty() && cell.language != 0) {
          result.decimalSeparator = separatorOfLanguage(cell.language);
        }
      }
    }
    if (result.decimalSeparator.empty()) {
      result.decimalSeparator = separatorOfTexts(lines);
    }
  }

  const int pastedRows = static_cast<int>(lines.size());
  Origin origin;
  const std::optional<SheetRange> range = rangeOfLink(clipboard.link);
  if (range && told && range->rows == copiedRows && range->columns == copiedColumns) {
    result.sheetPlaces = true;
    origin = Origin{range->firstRow, range->firstColumn};
  }
  if (range && told && range->columns == copiedColumns) {
    // The rows are the sheet's only where none was filtered out of every flavour.
    copiedRows = std::max(copiedRows, range->rows);
  }
  warnOf(copiedRows, pastedRows, copiedColumns, pastedColumns, result);
  if (!told) {
    result.warning =
        "Achtung: Die Tabelle und ihr Text in der Zwischenablage stimmen nicht "
        "überein; ob ausgeblendete Zeilen oder Spalten mitgezählt sind, kann Ferolim "
        "nicht erkennen. Die gelesenen Noten jeder Zeile mit der Tabelle vergleichen.";
    result.notice =
        "Achtung: ob Zeilen oder Spalten ausgeblendet sind, ist nicht zu erkennen – "
        "die gelesenen Noten prüfen";
  }
  readStudents(std::move(lines), separator, origin, result);
  if (!result.refusal.empty()) {
    result.students.clear();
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
