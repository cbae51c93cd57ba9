// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a class as a spreadsheet puts it on the clipboard. A view hands over what the clipboard
// holds: the plain text (one line a student, cells between tabs, between ";" in German CSV, or
// between blanks in a typed list), the cells of its HTML table where there is one (read by the
// view's own HTML reader), and the link that names the copied range. Only the table's shape is
// read here; which cell is which mark, and whether it is one, is the class sheet's business
// (page/class_sheet.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferolim {

// The most students one paste takes; a larger paste is refused as a whole.
inline constexpr int kMaxStudents = 200;
// The longest text one paste takes: far more than 200 students with every field filled.
inline constexpr std::size_t kMaxPasteBytes = 256 * 1024;

// One cell of the clipboard's HTML table, as the view's HTML reader found it.
struct GridCell {
  std::string text;  // as the spreadsheet shows it; a line break inside the cell as "\n"
  // The number the cell holds, with a point ("2.4"; LibreOffice's sdval, Excel's x:num); "" where
  // the table says none.
  std::string value;
  // The Windows language number of the cell's number format (LibreOffice's sdnum, 1031 German,
  // 1033 US English); 0 where the table says none.
  int language = 0;
  int columnSpan = 1;  // more than 1 for merged cells
  int rowSpan = 1;
};

using CellGrid = std::vector<std::vector<GridCell>>;

// What a view read from the clipboard for a paste on the page "Klasse".
struct ClipboardTable {
  std::string text;  // the plain text
  CellGrid grid;     // the HTML table's rows; empty where the clipboard holds none
  // The link flavour's text, which names the copied range ("soffice\0Ohne Name 1\0Tabelle1.B3:H31"
  // from LibreOffice, "Excel\0[Mappe1]Tabelle1\0Z3S2:Z31S8" from Excel); "" where there is none.
  std::string link;
};

// One student's row of the paste.
struct PastedStudent {
  // The row: the sheet's own where the paste says where it lies (PastedClass::sheetPlaces), else
  // counted within the pasted selection, from 1, the title row and blank lines counted.
  int line = 0;
  std::string name;  // "" where the table has no names
  int nameColumn = 1;
  std::vector<std::string> marks;  // the cells after the name, blanks trimmed; "" is a gap
  std::vector<int> markColumns;    // the column of each mark, counted as `line` is
  int firstMarkColumn = 1;         // the column of marks[0]
  // Why a cell of the row cannot be read ("unsichtbares Zeichen U+200B"), and its column; "" when
  // every cell can.
  std::string fault;
  int faultColumn = 0;
};

struct PastedClass {
  std::vector<PastedStudent> students;  // in pasted order, blank lines left out
  bool hasNames = false;                // the first column holds names
  bool titleSkipped = false;            // the first line held column titles
  // Rows and columns are the sheet's own (column letters), not counted within the selection.
  bool sheetPlaces = false;
  // The decimal separator the pasted table writes its numbers with, "" where it cannot be told.
  std::string decimalSeparator;
  // What the teacher must know before trusting the results or pasting them back (rows hidden by
  // a filter, hidden columns left out), in full; "" when nothing.
  std::string warning;
  // The same in a few words for the status line, a warning first ("Achtung: 3 von 29 Zeilen
  // verborgen – so nicht zurück einfügen").
  std::string notice;
  // Why the paste was not taken as a whole ("" when it was): too long, too many students, bytes
  // that are no text.
  std::string refusal;
};

// The class in a pasted text. Lines end in "\n", "\r\n" or "\r"; a UTF-8 byte order mark is
// skipped. The first line is a title row when it holds at least two cells and every one of them
// has a letter ("Name", "KA 1"). The table has names when the first cell of some student's line
// has a letter. With blanks between cells, a name is its leading name words, each of at least two
// letters with hyphens or apostrophes between ("Anna-Lena von Berg"); the first other word is a
// mark, or the cell the row is refused at ("Marie x 2 3"). A line whose first cell is a mark has
// no name. Trailing empty cells are no gaps.
PastedClass readPastedClass(std::string_view text);

// The class in what the clipboard holds: its HTML table where there is one, compared with the
// text to find the rows and columns the spreadsheet hid, else the text.
PastedClass readPastedClass(const ClipboardTable& clipboard);

// A cell's row and column for a message: "Zeile 10, Spalte E" on the sheet's own places, else
// "Zeile 4, Spalte 7 der eingefügten Auswahl".
std::string placeOf(bool sheetPlaces, int line, int column);

// The cells of a text pasted into one mark field, between tabs, ";", blanks or line ends (runs of
// blanks are one separator; a line end closing the text is none). A text without a separator is
// one cell.
std::vector<std::string> splitPastedCells(std::string_view text);

// Whether a cell reads as a word rather than a mark: it has a letter (any non-ASCII character
// counts as one).
bool hasLetter(std::string_view cell);

// A number written with its formatting's zero decimals ("2,0", "2.0", "05,00") as the whole
// number ("2", "05"); any other text as it is ("2,5" stays).
std::string withoutZeroDecimals(std::string_view cell);

}  // namespace ferolim
