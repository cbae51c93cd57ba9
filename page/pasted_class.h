#pragma once
// Reading a class as a spreadsheet puts it on the clipboard: one line a student, cells between
// tabs (every spreadsheet's copy), between ";" (German CSV, whose "," is the decimal separator)
// or between blanks (a typed list). Only the text's shape is read here; which cell is which mark,
// and whether it is one, is the class sheet's business (page/class_sheet.h).

#include <string>
#include <string_view>
#include <vector>

namespace ferolim {

// The most students one paste takes; a larger paste is refused as a whole.
inline constexpr int kMaxStudents = 200;
// The longest text one paste takes: far more than 200 students with every field filled.
inline constexpr std::size_t kMaxPasteBytes = 256 * 1024;

// One student's line of the pasted text.
struct PastedStudent {
  int line = 0;      // the line of the pasted text, from 1, the title row and blank lines counted
  std::string name;  // "" where the table has no names
  std::vector<std::string> marks;  // the cells after the name, blanks trimmed; "" is a gap
  int firstMarkColumn = 1;         // the column of marks[0], from 1
};

struct PastedClass {
  std::vector<PastedStudent> students;  // in pasted order, blank lines left out
  bool hasNames = false;                // the first column holds names
  bool titleSkipped = false;            // the first line held column titles
  // Why the text was not taken as a whole ("" when it was): too long, too many students, control
  // characters or bytes that are no text.
  std::string refusal;
};

// The class in a pasted text. Lines end in "\n", "\r\n" or "\r"; a UTF-8 byte order mark is
// skipped. The first line is a title row when it holds at least two cells and every one of them
// has a letter ("Name", "KA 1"). The table has names when the first cell of some student's line
// has a letter; with blanks between cells, the leading cells with a letter are one name
// ("Anna Lena 2 3"). A line whose first cell is a mark has no name even then. Trailing empty
// cells are no gaps.
PastedClass readPastedClass(std::string_view text);

// The cells of a text pasted into one mark field, between tabs, ";", blanks or line ends (runs of
// blanks are one separator; a line end closing the text is none). A text without a separator is
// one cell.
std::vector<std::string> splitPastedCells(std::string_view text);

// Whether a cell reads as a word rather than a mark: it has a letter (any non-ASCII character
// counts as one).
bool hasLetter(std::string_view cell);

}  // namespace ferolim
