// SPDX-License-Identifier: GPL-3.0-or-later
// The browser module's wire as TypeScript, written by web/contract_main.cpp from the records
// and events of web/wire.cpp (scripts/web.sh writes it; a test compares it). Do not edit:
// change web/wire.cpp.

// What a layout row is.
export type Kind =
  | 'pageControl'
  | 'page'
  | 'group'
  | 'label'
  | 'radio'
  | 'edit'
  | 'display'
  | 'button'
  | 'memo'
  | 'table'
  | 'chart'
  | 'grid';

// never: neither Tab nor a click focuses it (frames, labels, result fields); entry: Tab while a tab
// stop, and a click; choice: Tab while a tab stop, a click chooses without focusing; reading: a
// text or table read by scrolling.
export type FocusRule =
  | 'never'
  | 'entry'
  | 'choice'
  | 'reading';

export interface Font {
  family: string;
  // character height in design pixels
  size: number;
  bold: boolean;
}

// One row of the window's layout table. Places and sizes are design pixels inside the parent.
export interface LayoutRow {
  name: string;
  kind: Kind;
  // a row's name, or "Form1" for the window itself
  parent: string;
  x: number;
  y: number;
  width: number;
  height: number;
  // null: the parent's
  font: Font | null;
  // "&" before a mnemonic
  caption: string;
  // "" where the caption says it
  accessibleName: string;
  // the name a reader hears, by the layout table's rule, as on the desktop
  readerName: string;
  // how the control takes the focus, as on the desktop
  focus: FocusRule;
  // position among the siblings; negative: none
  tabOrder: number;
  // 0: no limit
  maxLength: number;
  // hidden at start
  hidden: boolean;
  // the radio button chosen at start
  checked: boolean;
  // not a tab stop at start
  noTabStop: boolean;
  // a page's main result field: the error display
  mainResult: boolean;
  // a button that stays pressed (its `checked`) while what it opens is open
  toggle: boolean;
  // a label: the field it names
  labelFor: string | null;
  // radio buttons of one exclusive group share it
  group: string | null;
  // the page (tab sheet) that holds it; null for the page control
  page: string | null;
}

// A layout row as the view attaches to it, without what the markup holds.
export interface ControlRow {
  name: string;
  kind: Kind;
  // the page (tab sheet) that holds it; null for the page control
  page: string | null;
  // the name a reader hears, by the layout table's rule
  readerName: string;
}

// A control's state as the model keeps it, sent whole when any of it changed.
export interface ControlPatch {
  // entry, display and memo: the text
  text: string;
  // label, radio button, button, frame: the caption
  caption: string;
  // its own visibility; a hidden container hides what it holds
  shown: boolean;
  // whether Tab stops here while it is shown
  tabStop: boolean;
  // radio button: the chosen one of its group
  checked: boolean;
  // a main result field: the error display
  error: boolean;
  // entry field: refused by the last calculation
  refused: boolean;
  // what a reader hears besides the name; a refused field's reason
  description: string;
}

// What a page says besides its fields.
export interface PageState {
  // the page shows the error display
  error: boolean;
  // why, as a sentence; "" without an error
  reason: string;
  // the results as one line (on the page "Klasse" its message), for screen readers
  results: string;
  // the worked calculation, lines joined by "\n"; "" for none
  rechenweg: string;
  // the field that shows the error display; null on a page without one
  errorField: string | null;
}

// One student of the page "Klasse"'s table.
export interface SheetRow {
  // the name, or the line ("Zeile 4") where the paste had no names
  header: string;
  // what a reader says for the row: "Anna, Durchschnitt 3,375, Note 3"
  summary: string;
  // no result: after the marks read, the last cell is the reason
  refused: boolean;
  // the marks read ("5 4 | 2 6 5 1"), then the result columns' texts
  cells: string[];
  // a tie's two marks ("2", "3"), lower first; empty without a tie
  choices: string[];
  // which of the choices is decided: 0 or 1; -1 while open
  decided: number;
}

// The page "Klasse"'s table as the model shows it.
export interface Sheet {
  // the column titles, the name's first
  titles: string[];
  rows: SheetRow[];
  // the last paste's outcome, the open decisions
  message: string;
  // the column the rows are sorted by (0 the name); -1: pasted order
  orderColumn: number;
  // sorted down rather than up
  descending: boolean;
  // the whole mark's column (0 the name); -1 for none
  markColumn: number;
}

// What a copy puts on the clipboard.
export interface Clipboard {
  // the plain text
  text: string;
  // beside it, an HTML table whose numbers carry their values; "" for none
  html: string;
}

// What an event changed.
export interface Patch {
  // the controls whose state changed, by name
  controls: Record<string, ControlPatch>;
  // where the focus goes; null: where it is
  focus: string | null;
  // the focused field's text selected
  select: boolean;
  // the pages the event touched, by name
  pages: Record<string, PageState>;
  // the class table, when its rows are drawn anew
  sheet: Sheet | null;
  // the class table's selected row (-1: none), after an event on its page
  selected: number | null;
  // a copy: what goes on the clipboard; null: the clipboard stays
  clipboard: Clipboard | null;
  // the event showed a result before the locale's separator was known: nothing of it is shown, the
  // answer to "separator" holds it
  waits: boolean;
}

// Every event the view may send: its arguments and its answer.
export interface Events {
  // every layout row, in the table's order
  layout: { args: []; answer: LayoutRow[] };
  // every layout row's name, kind and page, in the table's order: what the view needs to attach to
  // the markup (a fifth of the layout's text)
  controls: { args: []; answer: ControlRow[] };
  // the Info page's text
  info: { args: []; answer: string };
  // every control and page, the class table and the start focus (the first render)
  state: { args: []; answer: Patch };
  // the locale's decimal separator, once it is known: under another one than the form was made
  // with, every control and page anew, as the events so far give them with it
  separator: { args: [separator: string]; answer: Patch };
  // the user changed an entry field's text
  edit: { args: [name: string, text: string]; answer: Patch };
  // a radio button became the chosen one
  choose: { args: [name: string]; answer: Patch };
  // a button was pressed
  press: { args: [name: string]; answer: Patch };
  // a copy request on the control: its clipboard, or null for nothing
  copy: { args: [name: string]; answer: Patch };
  // a paste into a mark field: a patch when the text held several cells, null when the field takes
  // it as typed text
  paste: { args: [name: string, text: string]; answer: Patch | null };
  // a paste on the page "Klasse": the class in the text, computed
  pasteClass: { args: [text: string]; answer: Patch };
  // a paste on the page "Klasse" with an HTML table beside the text: the table's cells read by the
  // browser, one row a line, cells between tabs, each cell its text, value, language, column span
  // and row span, percent-encoded and between commas
  pasteTable: { args: [text: string, table: string]; answer: Patch };
  // the class table's row selected (-1: none)
  selectStudent: { args: [index: number]; answer: Patch };
  // the tie of the class table's row decided by a click: 1 the higher mark, 0 the lower
  decideStudent: { args: [index: number, higher: number]; answer: Patch };
  // a key typed on the class table's row: a digit decides its tie, "Backspace" or "Delete" opens it
  // again
  typeOnStudent: { args: [index: number, key: string]; answer: Patch };
  // a click on the class table's column title (0 the name)
  sortStudents: { args: [column: number]; answer: Patch };
  // the class table's key for the next order: name, average, mark, pasted
  sortStudentsNext: { args: []; answer: Patch };
  // the class table's cells by index, tab-separated; one cell as itself
  copyCells: { args: [rows: number[], columns: number[]]; answer: Patch };
}

// One window's state in the module. call() throws on a fault of the view: an event or a control
// name the module does not know.
export interface PageModel {
  call<E extends keyof Events>(event: E, ...args: Events[E]['args']): Events[E]['answer'];
  delete(): void;
}

export interface FerolimModule {
  // provisional: the separator is told again by the event "separator" (web/src/main.ts)
  Ferolim: new (decimalSeparator: string, provisional?: boolean) => PageModel;
}

export type CreateFerolim = (options?: Record<string, unknown>) => Promise<FerolimModule>;
