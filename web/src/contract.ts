// The JavaScript face of the WebAssembly build: the layout rows, the page model's patches and
// the module's entry points. The model decides everything a page does; the view only renders
// what these describe and forwards the user's events.

export type Kind =
  | 'pageControl'
  | 'page'
  | 'group'
  | 'label'
  | 'radio'
  | 'edit'
  | 'markEdit'
  | 'weightEdit'
  | 'display'
  | 'button'
  | 'memo'
  | 'table';

// never: neither Tab nor a click focuses it (frames, labels, result fields); entry: Tab while a
// tab stop, and a click; choice: Tab while a tab stop, a click chooses without focusing;
// reading: a text or table read by scrolling.
export type FocusRule = 'never' | 'entry' | 'choice' | 'reading';

export interface Font {
  family: string;
  size: number; // character height in design pixels
  bold: boolean;
}

// One row of the window's layout table. Places and sizes are design pixels inside the parent.
export interface LayoutRow {
  name: string;
  kind: Kind;
  parent: string | null;
  x: number;
  y: number;
  width: number;
  height: number;
  font?: Font | null;
  caption?: string;
  accessibleName?: string;
  // The name a reader hears (the accessible name, else the caption without "&" and blanks) and
  // how the control takes the focus, both by the layout table's rules, as the desktop uses them.
  readerName?: string;
  focus?: FocusRule;
  tabOrder?: number; // position among the siblings; absent or negative: none
  maxLength?: number; // 0: no limit
  hidden?: boolean;
  tabStop?: boolean;
  noTabStop?: boolean; // not a tab stop at start
  checked?: boolean;
  labelFor?: string | null;
  group?: string | null; // radio buttons of one exclusive group share it
  page?: string | null;
  mainResult?: boolean;
}

// What changed on one control; only the keys present changed.
export interface ControlPatch {
  text?: string;
  shown?: boolean;
  tabStop?: boolean;
  checked?: boolean;
  caption?: string;
  refused?: boolean;
  reason?: string;
  error?: boolean; // a main result field: the error display
  description?: string; // what a reader hears besides the name: a reason, or the results
}

export interface PagePatch {
  error?: boolean; // the main result field shows the error display
  reason?: string; // why, as a sentence ("" when there is no error)
  results?: string; // the page's results as one line, for the clipboard and screen readers
  rechenweg?: string; // the worked calculation, lines joined by "\n"; "" when there is none
}

export interface Patch {
  controls?: Record<string, ControlPatch>;
  focus?: string | null;
  select?: boolean;
  pages?: Record<string, PagePatch>;
  error?: string; // a programming fault: an unknown control
}

// One student of the page "Klasse"'s table.
export interface SheetRow {
  header: string; // the name, or the line ("Zeile 4") where the paste had no names
  summary: string; // what a reader says for the row: "Anna, Durchschnitt 3,375, Note 3"
  refused: boolean; // no result: the only cell is the reason
  cells: string[]; // the result columns' texts
}

// The page "Klasse"'s table as the model shows it.
export interface Sheet {
  titles: string[]; // the column titles, the name's first
  rows: SheetRow[];
  selected: number; // the student whose Rechenweg is shown; -1 for none
  message: string; // the last paste's outcome
}

export interface PageModel {
  edit(name: string, text: string): string;
  choose(name: string): string;
  press(name: string): string;
  state(): string;
  copy?(name: string): string;
  // A paste into a mark field: a patch when the text held several cells, "" when the field
  // takes it as typed text.
  paste?(name: string, text: string): string;
  pasteClass?(text: string): string;
  selectStudent?(index: number): string;
  sheet?(): string;
  copyCells?(rows: number[], columns: number[]): string;
}

export interface FerolimModule {
  layoutJson(): string;
  infoText(): string;
  Ferolim: new (decimalSeparator: string) => PageModel;
}

export type CreateFerolim = (options?: Record<string, unknown>) => Promise<FerolimModule>;
