// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/class_page.h"

#include <algorithm>
#include <utility>

#include "page/layout.h"
#include "page/notenspiegel.h"

namespace ferolim {

namespace {

// Turns actions on the page into changes of the class sheet and its overview, then writes the
// outcome into the page's controls. Choices and typed weights become a changed copy of the setup
// that goes through computeWith, while pasting and clearing act on the sheet directly. Whenever
// the sheet changes, the overview is told before showSheet reads it. Actions on a student arrive
// as a shown row and are translated to a sheet row at once; selected_ holds that sheet row, so the
// selection follows the student through a new sort. refusal_ stands in for the status line until
// an accepted change clears it.
constexpr Seite kSeiten[] = {Seite::Noten_W, Seite::Punkte_W, Seite::Noten_D, Seite::Punkte_D};
// Parallel to classTestWeightRadios_: choose uses a radio's position there as the index here, so
// both lists must keep the same order. Position 2 is W30 in both.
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

// Keeps the order of the names, on which the lookups by position in choose depend.
std::vector<int> rowsNamed(std::initializer_list<std::string_view> names) {
  std::vector<int> rows;
  for (const std::string_view name : names) {
    rows.push_back(rowOf(name));
  }
  return rows;
}

}  // namespace

// overview_ refers to sheet_ and reads it while being constructed, so sheet_ has to be initialised
// first.
ClassPage::ClassPage(PageContext& context, std::string decimalSeparator)
    : context_(context),
      sheet_(decimalSeparator),
      overview_(sheet_),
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
      newButton_(rowOf("Klasse_Neu_Button6")),
      calculationBox_(rowOf("Klasse_Berechnung_GroupBox6")),
      hint_(rowOf("Klasse_Hinweis_Label6")),
      notenspiegelButton_(rowOf("Klasse_Notenspiegel_Button6")),
      notenspiegelBox_(rowOf("Klasse_Notenspiegel_GroupBox6")),
      chart_(rowOf("Klasse_Diagramm6")),
      spiegelTable_(rowOf("Klasse_Spiegel_Tabelle6")),
      means_(rowOf("Klasse_Mittel_Label6")),
      spiegelCopyButton_(rowOf("Klasse_Spiegel_Kopieren_Button6")) {
  // The table heads its columns even while it is empty.
  showSheet();
}

void ClassPage::choose(int row) {
  // A copy, so that computeWith can compare the new setup with the one the sheet still holds.
  ClassSetup setup = sheet_.setup();
  if (const int at = indexIn(calculationRadios_, row); at >= 0) {
    setup.seite = kSeiten[at];
  } else if (const int count = indexIn(countRadios_, row); count >= 0) {
    // The position is itself the number of class tests, so the radio for none must come first in
    // countRadios_.
    setup.anzahlKlassenarbeiten = count;
  } else if (const int weight = indexIn(classTestWeightRadios_, row); weight >= 0) {
    setup.klassenarbeitWichtung = kKlassenarbeitWichtungen[weight];
  } else if (const int exam = indexIn(examWeightRadios_, row); exam >= 0) {
    setup.klausurWichtung = kKlausurWichtungen[exam];
  } else {
    failLoudly("a choice reached a control of the page Klasse that chooses nothing:",
               layoutRow(row).name);
  }
  computeWith(setup);
  // Runs after computeWith because it reads the new setup back from the sheet.
  showChoices();
  // The last radio of each weight list is the one for a typed weight. The focus moves only now,
  // after showChoices has shown the field.
  if (row == classTestWeightRadios_.back()) {
    context_.moveFocus(classTestWeightField_);
  } else if (row == examWeightRadios_.back()) {
    context_.moveFocus(examWeightField_);
  }
}

void ClassPage::edit(int row, std::string_view text) {
  ClassSetup setup = sheet_.setup();
  if (row == classTestWeightField_) {
    setup.klassenarbeitWichtungText = std::string(text);
  } else if (row == examWeightField_) {
    setup.klausurWichtungText = std::string(text);
  } else {
    failLoudly("an edit reached a control of the page Klasse that takes no text:",
               layoutRow(row).name);
  }
  context_.controls.takeTypedText(row, text);
  // No showChoices is needed here: what is shown depends on the chosen weight, not on the typed
  // text.
  computeWith(setup);
}

void ClassPage::press(int row) {
  if (row == newButton_) {
    sheet_.clear();
    // newClass keeps the order, so it is reset separately. With -1, sortRows returns before it
    // reads the decisions, which still belong to the old class at this point.
    overview_.sortBy(-1);
    overview_.newClass();
    selected_ = -1;
    refusal_.clear();
    notenspiegel_ = false;
    showChoices();
    showSheet();
    context_.moveFocus(table_);
  } else if (row == notenspiegelButton_) {
    notenspiegel_ = !notenspiegel_;
    // showChoices comes first because it can turn notenspiegel_ off again, and showSheet draws by
    // that flag.
    showChoices();
    showSheet();
  } else if (row != copyButton_ && row != spiegelCopyButton_) {
    failLoudly("a press reached a control of the page Klasse that is no button:",
               layoutRow(row).name);
  }
  // The copy button copies through copy(): the model has nothing to change for it.
}

void ClassPage::paste(const ClipboardTable& clipboard) {
  if (sheet_.paste(clipboard)) {
    // Must come before studentAt below, since it rebuilds the map from shown rows to sheet rows.
    overview_.newClass();
    refusal_.clear();
    // An order chosen earlier carries over to the new class, so the first shown student need not
    // be the first one pasted.
    selected_ = sheet_.rowCount() > 0 ? overview_.studentAt(0) : -1;
    notenspiegel_ = false;
    showChoices();
    // The results are read next, row by row with the arrow keys.
    context_.moveFocus(table_);
  } else {
    // A refused paste leaves the selection, the decisions and the Notenspiegel flag as they were;
    // only the status text changes.
    refusal_ = sheet_.message();
  }
  showSheet();
}

void ClassPage::selectStudent(int index) {
  // An index outside the table clears the selection, and showSheet then empties the Rechenweg
  // field.
  selected_ = index >= 0 && index < sheet_.rowCount() ? overview_.studentAt(index) : -1;
  showSheet();
}

void ClassPage::decideStudent(int index, bool higher) {
  if (index < 0 || index >= sheet_.rowCount()) {
    return;
  }
  // Translated before deciding: decide may sort the rows anew, after which `index` could mean
  // another student.
  selected_ = overview_.studentAt(index);
  // Choosing the same mark again changes nothing, so a refusal on show stays.
  if (overview_.decide(selected_, higher)) {
    refusal_.clear();
  }
  showSheet();
}

void ClassPage::reopenStudent(int index) {
  if (index < 0 || index >= sheet_.rowCount()) {
    return;
  }
  selected_ = overview_.studentAt(index);
  if (overview_.reopen(selected_)) {
    refusal_.clear();
  }
  showSheet();
}

void ClassPage::typeOnStudent(int index, std::string_view key) {
  // Checked here as well as in decideStudent, because studentAt below indexes without a check.
  if (index < 0 || index >= sheet_.rowCount()) {
    return;
  }
  if (key == "Backspace" || key == "Delete") {
    reopenStudent(index);
  } else if (const std::optional<bool> higher =
                 overview_.choiceOfKey(overview_.studentAt(index), key)) {
    // The branch tests whether the key chose a mark at all; a contained false still decides, for
    // the lower mark.
    decideStudent(index, *higher);
  }
}

// The column titles show the order even where no row moves.
void ClassPage::sortStudents(int column) {
  overview_.sortBy(column);
  context_.controls.noteChanged(table_);
  showSheet();
}

void ClassPage::sortStudentsNext() {
  overview_.sortNext();
  context_.controls.noteChanged(table_);
  showSheet();
}

// The row tells what is copied: the Rechenweg, the Notenspiegel, or for every other row the whole
// results. Nothing is returned where there is nothing to copy.
std::optional<std::string> ClassPage::copy(int row) const {
  if (row == rechenweg_) {
    // A refused student has no Rechenweg: nothing to copy, the clipboard stays as it was.
    if (selected_ < 0 || overview_.rechenweg(selected_).empty()) {
      return std::nullopt;
    }
    return overview_.rechenweg(selected_);
  }
  if (row == spiegelCopyButton_ || row == spiegelTable_ || row == chart_) {
    const std::optional<Notenspiegel> spiegel =
        notenspiegelOf(overview_, context_.decimalSeparator);
    // Both are needed: the Notenspiegel must be open, and the class must yield one.
    if (!notenspiegel_ || !spiegel) {
      return std::nullopt;
    }
    return notenspiegelCopy(*spiegel, sheet_);
  }
  if (sheet_.rowCount() == 0) {
    return std::nullopt;
  }
  return overview_.copyResults();
}

std::optional<std::string> ClassPage::copyHtml(int row) const {
  if (row == spiegelCopyButton_ || row == spiegelTable_ || row == chart_) {
    const std::optional<Notenspiegel> spiegel =
        notenspiegelOf(overview_, context_.decimalSeparator);
    if (!notenspiegel_ || !spiegel) {
      return std::nullopt;
    }
    return notenspiegelHtml(*spiegel, sheet_);
  }
  // The Rechenweg is offered as plain text only, through copy.
  if (row == rechenweg_ || sheet_.rowCount() == 0) {
    return std::nullopt;
  }
  return overview_.copyResultsHtml();
}

void ClassPage::computeWith(const ClassSetup& setup) {
  // An unchanged setup skips the computation and keeps a refusal on show. For a changed one,
  // setSetup must come before recomputed, which compares each decision with the newly computed
  // tie.
  if (setup != sheet_.setup()) {
    sheet_.setSetup(setup);
    overview_.recomputed();
    refusal_.clear();
  }
  showSheet();
}

void ClassPage::showChoices() {
  const ClassSetup& setup = sheet_.setup();
  // The Notenspiegel needs whole marks: the plain averages give none.
  const bool wholeMarks = setup.seite == Seite::Noten_W || setup.seite == Seite::Punkte_W;
  // Cleared before the lines below read it, so that the button, the box and the choices agree.
  if (!wholeMarks) {
    notenspiegel_ = false;
  }
  context_.controls.setShown(notenspiegelButton_, wholeMarks);
  context_.controls.setChecked(notenspiegelButton_, notenspiegel_);
  context_.controls.setShown(notenspiegelBox_, notenspiegel_);
  // The choices and the Notenspiegel take turns: opening one hides the other.
  const bool choices = !notenspiegel_;
  context_.controls.setShown(calculationBox_, choices);
  context_.controls.setShown(hint_, choices);
  const bool noten = choices && setup.seite == Seite::Noten_W;
  const bool punkte = choices && setup.seite == Seite::Punkte_W;
  context_.controls.setShown(countBox_, noten);
  // A weight for class tests has a meaning only if there is at least one.
  context_.controls.setShown(classTestWeightBox_, noten && setup.anzahlKlassenarbeiten > 0);
  context_.controls.setShown(examBox_, punkte);
  const bool typedClassTestWeight = setup.klassenarbeitWichtung == KlassenarbeitWichtung::Andere;
  // Follows the chosen weight alone, whether or not the surrounding choices are shown.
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
  // Each shown cell in the order shown, decided marks as shown ("3, entschieden").
  for (int row = 0; row < overview_.rowCount(); ++row) {
    grid += '\n';
    for (int column = 0; column < overview_.columnCount(); ++column) {
      if (column > 0) {
        grid += '\t';
      }
      grid += overview_.cellText(row, column);
    }
  }
  context_.controls.setText(table_, grid);
  const std::string status = refusal_.empty() ? overview_.status() : refusal_;
  context_.controls.setDescription(table_, status);
  context_.controls.setCaption(message_, status);
  // Called before the early return below, so the Notenspiegel is also updated when no student is
  // selected.
  showNotenspiegel();

  // The sheet may now have fewer rows: with 5 rows, a selected row 7 becomes -1 instead of being
  // read below.
  if (selected_ >= sheet_.rowCount()) {
    selected_ = -1;
  }
  if (selected_ < 0) {
    context_.controls.setText(rechenweg_, {});
    context_.controls.setDescription(rechenweg_, {});
    return;
  }
  const StudentRow& student = sheet_.student(selected_);
  // A refused student shows the error in place of the Rechenweg, which the overview gives as empty
  // for such a row.
  const std::string shown = student.error.empty() ? overview_.rechenweg(selected_) : student.error;
  // The field under the table shows it line by line, in full, as it is copied.
  context_.controls.setText(rechenweg_, shown);
  // rowSummary expects a shown row, so the selected sheet row is translated back first.
  context_.controls.setDescription(
      rechenweg_, overview_.rowSummary(overview_.shownRowOf(selected_)) + "\n" + shown);
}

// Drawn only while open: closed, it holds nothing a reader could come across.
void ClassPage::showNotenspiegel() {
  // Closed and open without a result both end up empty here, so one branch clears the controls for
  // either case.
  const std::optional<Notenspiegel> spiegel =
      notenspiegel_ ? notenspiegelOf(overview_, context_.decimalSeparator) : std::nullopt;
  if (!spiegel) {
    context_.controls.setText(chart_, {});
    context_.controls.setDescription(chart_, {});
    context_.controls.setText(spiegelTable_, {});
    context_.controls.setCaption(means_, {});
    return;
  }
  // The chart and the table get the same grid; the chart is also described in words, the table by
  // its means.
  const std::string grid = notenspiegelGrid(*spiegel);
  context_.controls.setText(chart_, grid);
  context_.controls.setDescription(chart_, notenspiegelInWords(*spiegel));
  context_.controls.setText(spiegelTable_, grid);
  context_.controls.setDescription(spiegelTable_, notenspiegelMeans(*spiegel));
  context_.controls.setCaption(means_, notenspiegelMeans(*spiegel));
}

}  // namespace ferolim
