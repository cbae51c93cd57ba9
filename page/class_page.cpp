/*
 * Connects the controls of the page Klasse to a sheet that holds the students, the chosen setup
 * and the results. An event changes the sheet first, and showSheet then rewrites the table, the
 * message and the Rechenweg field from it, so the controls never serve as the source of a result.
 * Choices and typed weights go through computeWith, which stores a whole new setup; pasting,
 * clearing and selecting a student call showSheet directly. The selected student is kept here as
 * an index into the sheet's rows, with -1 for none, and both showSheet and copy depend on it.
 */
#include "page/class_page.h"

#include <algorithm>
#include <utility>

#include "page/layout.h"

namespace ferolim {

namespace {

// Parallel to calculationRadios_: choose() uses a radio button's index there as the index here, so
// both lists must keep the same order. The two weight lists below pair with their radio buttons in
// the same way.
constexpr Seite kSeiten[] = {Seite::Noten_W, Seite::Punkte_W, Seite::Noten_D, Seite::Punkte_D};
// Andere stays last, because choose() takes the last radio button of the group for the one with a
// typed weight.
constexpr KlassenarbeitWichtung kKlassenarbeitWichtungen[] = {
    KlassenarbeitWichtung::W20, KlassenarbeitWichtung::W25, KlassenarbeitWichtung::W30,
    KlassenarbeitWichtung::W35, KlassenarbeitWichtung::W40, KlassenarbeitWichtung::Andere};
constexpr KlausurWichtung kKlausurWichtungen[] = {KlausurWichtung::W40, KlausurWichtung::W50,
                                                  KlausurWichtung::Andere};

// The index of `row` in `rows`, -1 if it is not there.
int indexIn(const std::vector<int>& rows, int row) {
  const auto at = std::find(rows.begin(), rows.end(), row);
  return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// Keeps the order of the names, on which the index lookups in choose() rely.
std::vector<int> rowsNamed(std::initializer_list<std::string_view> names) {
  std::vector<int> rows;
  for (const std::string_view name : names) {
    rows.push_back(rowOf(name));
  }
  return rows;
}

// The Rechenweg on one line, for the field under the table; its description keeps the lines.
std::string oneLine(std::string text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n') {
      result += "   ";
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

// Looks up each control's row by name once; the events then compare row numbers only. The drawing
// in the body needs these rows and the sheet, so it comes after the initializers.
ClassPage::ClassPage(PageContext& context, std::string decimalSeparator)
    : context_(context),
      sheet_(std::move(decimalSeparator)),
      pageRow_(rowOf("Klasse")),
      calculationRadios_(rowsNamed({"Klasse_NotenW_Radio6", "Klasse_PunkteW_Radio6",
                                    "Klasse_NotenD_Radio6", "Klasse_PunkteD_Radio6"})),
      countRadios_(rowsOf("Klasse_KA", "_Radio6", 0, 4)),
      classTestWeightRadios_(
          rowsNamed({"Klasse_KA_W20_Radio6", "Klasse_KA_W25_Radio6", "Klasse_KA_W30_Radio6",
                     "Klasse_KA_W35_Radio6", "Klasse_KA_W40_Radio6", "Klasse_KA_andereW_Radio6"})),
      examWeightRadios_(
          rowsNamed({"Klasse_KL_W40_Radio6", "Klasse_KL_W50_Radio6", "Klasse_KL_andereW_Radio6"})),
      classTestWeightField_(rowOf("Klasse_KA_andereW_Edit6")),
      classTestPercent_(rowOf("Klasse_KA_Proz_Label6")),
      examWeightField_(rowOf("Klasse_KL_andereW_Edit6")),
      examPercent_(rowOf("Klasse_KL_Proz_Label6")),
      countBox_(rowOf("Klasse_KA_GroupBox6")),
      classTestWeightBox_(rowOf("Klasse_KAW_GroupBox6")),
      examBox_(rowOf("Klasse_KL_GroupBox6")),
      table_(rowOf("Klasse_Tabelle6")),
      rechenweg_(rowOf("Klasse_Rechenweg_Edit6")),
      message_(rowOf("Klasse_Meldung_Label6")),
      copyButton_(rowOf("Klasse_Kopieren_Button6")),
      newButton_(rowOf("Klasse_Neu_Button6")) {
  // The table heads its columns even while it is empty.
  showSheet();
}

void ClassPage::choose(int row) {
  // Works on a copy, so the one choice that changes is stored together with the others as they
  // were.
  ClassSetup setup = sheet_.setup();
  if (const int at = indexIn(calculationRadios_, row); at >= 0) {
    setup.seite = kSeiten[at];
  } else if (const int count = indexIn(countRadios_, row); count >= 0) {
    // The family is numbered from 0, so the index is the count itself: Klasse_KA3_Radio6 is at
    // index 3 and means three.
    setup.anzahlKlassenarbeiten = count;
  } else if (const int weight = indexIn(classTestWeightRadios_, row); weight >= 0) {
    setup.klassenarbeitWichtung = kKlassenarbeitWichtungen[weight];
  } else if (const int exam = indexIn(examWeightRadios_, row); exam >= 0) {
    setup.klausurWichtung = kKlausurWichtungen[exam];
  } else {
    failLoudly("a choice reached a control of the page Klasse that chooses nothing:",
               layoutRow(row).name);
  }
  // The order matters: showChoices reads the setup that computeWith has just stored, and moveFocus
  // ignores a hidden control, so the field for a typed weight must be shown before it can get the
  // focus.
  computeWith(setup);
  showChoices();
  if (row == classTestWeightRadios_.back()) {
    context_.moveFocus(classTestWeightField_);
  } else if (row == examWeightRadios_.back()) {
    context_.moveFocus(examWeightField_);
  }
}

void ClassPage::edit(int row, std::string_view text) {
  ClassSetup setup = sheet_.setup();
  if (row == classTestWeightField_) {
    // The text goes into the setup as typed, without a check here, and the sheet is redrawn after
    // each edit, even for a half-typed weight.
    setup.klassenarbeitWichtungText = std::string(text);
  } else if (row == examWeightField_) {
    setup.klausurWichtungText = std::string(text);
  } else {
    failLoudly("an edit reached a control of the page Klasse that takes no text:",
               layoutRow(row).name);
  }
  context_.controls.takeTypedText(row, text);
  computeWith(setup);
}

void ClassPage::press(int row) {
  if (row == newButton_) {
    sheet_.clear();
    selected_ = -1;
    showSheet();
    context_.moveFocus(table_);
  } else if (row != copyButton_) {
    failLoudly("a press reached a control of the page Klasse that is no button:",
               layoutRow(row).name);
  }
  // The copy button copies through copy(): the model has nothing to change for it.
}

void ClassPage::paste(std::string_view text) {
  // A paste that returns false leaves selection and focus alone, but the redraw below still runs
  // and brings the sheet's current message to the page.
  if (sheet_.paste(text)) {
    selected_ = sheet_.rowCount() > 0 ? 0 : -1;
    // The results are read next, row by row with the arrow keys.
    context_.moveFocus(table_);
  }
  showSheet();
}

void ClassPage::selectStudent(int index) {
  // An index outside the rows, -1 included, removes the selection instead of failing.
  selected_ = index >= 0 && index < sheet_.rowCount() ? index : -1;
  showSheet();
}

std::optional<std::string> ClassPage::copy(int row) const {
  if (row == rechenweg_) {
    // A refused student has no Rechenweg: nothing to copy, the clipboard stays as it was.
    if (selected_ < 0 || sheet_.student(selected_).outcome.rechenweg.empty()) {
      return std::nullopt;
    }
    return sheet_.student(selected_).outcome.rechenweg;
  }
  // Any row other than the Rechenweg field ends up here, so the table and the copy button both
  // yield the results of the whole class.
  if (sheet_.rowCount() == 0) {
    return std::nullopt;
  }
  return sheet_.copyResults();
}

void ClassPage::computeWith(const ClassSetup& setup) {
  sheet_.setSetup(setup);
  showSheet();
}

void ClassPage::showChoices() {
  const ClassSetup& setup = sheet_.setup();
  const bool noten = setup.seite == Seite::Noten_W;
  const bool punkte = setup.seite == Seite::Punkte_W;
  context_.controls.setShown(countBox_, noten);
  // With a count of 0 there is no class test to weight: on Noten_W the count box then stays and
  // the weight box goes. For the two D calculations all three boxes are hidden.
  context_.controls.setShown(classTestWeightBox_, noten && setup.anzahlKlassenarbeiten > 0);
  context_.controls.setShown(examBox_, punkte);
  const bool typedClassTestWeight = setup.klassenarbeitWichtung == KlassenarbeitWichtung::Andere;
  context_.controls.setShown(classTestWeightField_, typedClassTestWeight);
  context_.controls.setShown(classTestPercent_, typedClassTestWeight);
  const bool typedExamWeight = setup.klausurWichtung == KlausurWichtung::Andere;
  context_.controls.setShown(examWeightField_, typedExamWeight);
  context_.controls.setShown(examPercent_, typedExamWeight);
}

// The table's text is the whole grid as it shows (titles first, tab-separated), so that a view
// learns of every change of a cell from the row's change alone.
void ClassPage::showSheet() {
  std::string grid;
  const std::vector<std::string> titles = sheet_.columnTitles();
  for (const std::string& title : titles) {
    if (!grid.empty()) {
      grid += '\t';
    }
    grid += title;
  }
  // copyCells takes lists of indices, so the whole grid is asked for as 0, 1, 2 and so on, in both
  // directions.
  std::vector<int> rows(std::size_t(sheet_.rowCount()));
  for (std::size_t n = 0; n < rows.size(); ++n) {
    rows[n] = static_cast<int>(n);
  }
  std::vector<int> columns(std::size_t(sheet_.columnCount()));
  for (std::size_t n = 0; n < columns.size(); ++n) {
    columns[n] = static_cast<int>(n);
  }
  // Without students the text is the title line alone, with no line break after it.
  if (!rows.empty()) {
    grid += '\n';
    grid += sheet_.copyCells(rows, columns);
  }
  context_.controls.setText(table_, grid);
  context_.controls.setDescription(table_, sheet_.message());
  context_.controls.setCaption(message_, sheet_.message());

  // The sheet may have shrunk since the selection was made: index 4 with three rows left becomes
  // -1, before student() is asked for it below.
  if (selected_ >= sheet_.rowCount()) {
    selected_ = -1;
  }
  if (selected_ < 0) {
    context_.controls.setText(rechenweg_, {});
    context_.controls.setDescription(rechenweg_, {});
    return;
  }
  const StudentRow& student = sheet_.student(selected_);
  // An error takes the place of the Rechenweg on display only; copy() looks at the Rechenweg
  // itself and never hands out the error text.
  const std::string& shown = student.error.empty() ? student.outcome.rechenweg : student.error;
  context_.controls.setText(rechenweg_, oneLine(shown));
  context_.controls.setDescription(rechenweg_, sheet_.rowSummary(selected_) + "\n" + shown);
}

}  // namespace ferolim
