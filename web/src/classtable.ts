// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse"'s results table in the browser: a grid drawn from the model's sheet, one row a
// student with the name as its row header, a selected row, and one current cell that the keys
// move and that holds the focus, so that a reader says each cell with its column's title as it
// comes to it. The model computes and words everything; this only draws it.

import type { Sheet } from './contract';

// The layout's controls that the view treats apart: the copy button copies the results when
// clicked, and the Rechenweg field shows the selected student's worked calculation.
export const classCopyButton = 'Klasse_Kopieren_Button6';
// The Notenspiegel's copy button copies it when clicked.
export const spiegelCopyButton = 'Klasse_Spiegel_Kopieren_Button6';
export const classRechenweg = 'Klasse_Rechenweg_Edit6';

// The table's rows, one a student.
function studentRows(table: HTMLTableElement): HTMLTableRowElement[] {
  const body = table.tBodies[0];
  return body ? [...body.rows] : [];
}

// The column the current cell is in, 0 the name's; it stays while the selection moves from row
// to row, also through a refused row, whose reason covers every result column.
function currentColumn(table: HTMLTableElement): number {
  return Number(table.dataset.column ?? 0);
}

// The cell of `row` that covers `column`: the last that starts at or before it.
function cellAt(row: HTMLTableRowElement, column: number): HTMLTableCellElement {
  let found = row.cells[0];
  let start = 0;
  for (const cell of row.cells) {
    if (start > column) break;
    found = cell;
    start += cell.colSpan;
  }
  return found;
}

// Where a cell starts among the columns.
function columnOf(cell: HTMLTableCellElement): number {
  let start = 0;
  for (const before of (cell.parentElement as HTMLTableRowElement).cells) {
    if (before === cell) break;
    start += before.colSpan;
  }
  return start;
}

// Draws the sheet: the column titles, then per student the row header (the name, or the line
// where the paste had none), the marks read and the result cells; a refused row's reason spans
// the result columns. Each cell is named by its own text and read with its column's title, as in any
// table; the row's summary ("Anna, Durchschnitt 3,375, Note 3") is the row's own name, for a
// reader that asks for the row, and the name cell's description, never a cell's name. The one Tab stop is the current cell (the table
// itself while it is empty), which markSelected places.
export function fillSheet(table: HTMLTableElement, sheet: Sheet): void {
  const doc = table.ownerDocument;
  const head = doc.createElement('thead');
  const titleRow = doc.createElement('tr');
  // A title's click sorts by its column (the key S goes through the orders); the table stays
  // one Tab stop, so the titles' buttons are none.
  sheet.titles.forEach((title, column) => {
    const cell = doc.createElement('th');
    cell.scope = 'col';
    const sort = doc.createElement('button');
    sort.type = 'button';
    sort.className = 'sort';
    sort.tabIndex = -1;
    sort.dataset.column = String(column);
    sort.textContent = title;
    cell.appendChild(sort);
    if (column === sheet.orderColumn) cell.setAttribute('aria-sort', sheet.descending ? 'descending' : 'ascending');
    titleRow.appendChild(cell);
  });
  head.appendChild(titleRow);
  const body = doc.createElement('tbody');
  const resultColumns = Math.max(sheet.titles.length - 1, 1);
  sheet.rows.forEach((student, index) => {
    const line = doc.createElement('tr');
    line.id = `${table.id}-${index}`;
    line.setAttribute('aria-label', student.summary);
    const header = doc.createElement('th');
    header.scope = 'row';
    header.tabIndex = -1;
    header.textContent = student.header;
    // the name cell tells the summary after the name, as the desktop's does
    header.setAttribute('aria-describedby', line.id);
    line.appendChild(header);
    student.cells.forEach((text, at) => {
      const cell = doc.createElement('td');
      cell.tabIndex = -1;
      // A refused row's reason, after its marks, takes the room of all its result cells.
      if (student.refused && at === student.cells.length - 1) {
        cell.colSpan = Math.max(resultColumns - at, 1);
        cell.className = 'refused';
        // the reason wraps within the frame's width, not the columns' it spans
        const reason = doc.createElement('span');
        reason.className = 'reason';
        reason.textContent = text;
        cell.appendChild(reason);
      } else {
        cell.textContent = text;
      }
      if (at + 1 === sheet.markColumn && student.choices.length === 2) {
        addTieChoice(cell, student.header, student.choices, student.decided, sheet.titles[sheet.markColumn] === 'Punkte');
      }
      line.appendChild(cell);
    });
    if (student.refused) line.classList.add('refused');
    body.appendChild(line);
  });
  // A grid, so that a reader hands the arrow keys to the table instead of reading on with them.
  table.setAttribute('role', 'grid');
  table.setAttribute('aria-readonly', 'true');
  table.replaceChildren(head, body);
}

// The two marks of a tie as buttons in its cell, once decided the other mark only; they take no
// focus, since the keys decide on the row (a mark's last digit, Backspace to open it again).
function addTieChoice(cell: HTMLTableCellElement, name: string, choices: string[], decided: number, punkte: boolean): void {
  const doc = cell.ownerDocument;
  choices.forEach((mark, index) => {
    if (index === decided) return;
    const button = doc.createElement('button');
    button.type = 'button';
    button.className = 'tie';
    button.tabIndex = -1;
    button.dataset.higher = String(index);
    button.textContent = mark;
    button.setAttribute('aria-label', `${name}: ${punkte ? `${mark} Punkte geben` : `Note ${mark} geben`}`);
    cell.append(' ', button);
  });
}

// Draws a bar chart from the model's grid text: the titles' line, then the counts' line, each
// line's first cell its header. The last two columns (the open ties and the errors) stand apart.
export function drawChart(chart: HTMLElement, text: string): void {
  const doc = chart.ownerDocument;
  const [titles = '', counts = ''] = text.split('\n');
  const labels = titles.split('\t').slice(1);
  const values = counts.split('\t').slice(1).map(Number);
  const highest = Math.max(1, ...values);
  const slots = labels.map((label, at) => {
    const slot = doc.createElement('div');
    slot.className = at >= labels.length - 2 ? 'slot apart' : 'slot';
    const count = doc.createElement('span');
    count.className = 'count';
    count.textContent = String(values[at] ?? 0);
    const bar = doc.createElement('span');
    bar.className = 'bar';
    bar.style.height = `${(100 * (values[at] ?? 0)) / highest}%`;
    const mark = doc.createElement('span');
    mark.className = 'mark';
    mark.textContent = label;
    const room = doc.createElement('span');
    room.className = 'room';
    room.append(count, bar);
    slot.append(room, mark);
    return slot;
  });
  chart.replaceChildren(...slots);
}

// A small table from the model's text: tab-separated lines, the first the column titles (its
// first cell the corner's), the first cell of every other line its row's header.
export function fillGrid(table: HTMLTableElement, text: string): void {
  const doc = table.ownerDocument;
  const lines = text ? text.split('\n') : [];
  const head = doc.createElement('thead');
  const body = doc.createElement('tbody');
  lines.forEach((line, at) => {
    const row = doc.createElement('tr');
    line.split('\t').forEach((cellText, column) => {
      const cell = doc.createElement(at === 0 || column === 0 ? 'th' : 'td');
      if (at === 0) (cell as HTMLTableCellElement).scope = 'col';
      else if (column === 0) (cell as HTMLTableCellElement).scope = 'row';
      cell.textContent = cellText;
      row.appendChild(cell);
    });
    (at === 0 ? head : body).appendChild(row);
  });
  table.replaceChildren(head, body);
}

// The selected row, -1 for none.
export function selectedRow(table: HTMLTableElement): number {
  return studentRows(table).findIndex((row) => row.getAttribute('aria-current') === 'true');
}

// Marks the row `index` as the selected one and puts the table's one Tab stop on its cell in
// the current column (the first row's while none is selected).
export function markSelected(table: HTMLTableElement, index: number): void {
  const rows = studentRows(table);
  const chosen = index >= 0 && index < rows.length ? index : -1;
  rows.forEach((row, at) => {
    if (at === chosen) row.setAttribute('aria-current', 'true');
    else row.removeAttribute('aria-current');
  });
  placeTabStop(table, rows[Math.max(chosen, 0)]);
}

function placeTabStop(table: HTMLTableElement, row: HTMLTableRowElement | undefined): void {
  const stop = row ? cellAt(row, currentColumn(table)) : undefined;
  for (const cell of table.querySelectorAll<HTMLTableCellElement>('tbody [tabindex="0"]')) {
    if (cell !== stop) cell.tabIndex = -1;
  }
  if (stop) stop.tabIndex = 0;
  table.tabIndex = stop ? -1 : 0;
}

// Makes `cell` the current one: the Tab stop, and its column the one the rows keep.
export function markCurrent(table: HTMLTableElement, cell: HTMLTableCellElement): void {
  table.dataset.column = String(columnOf(cell));
  placeTabStop(table, cell.parentElement as HTMLTableRowElement);
}

// The cell that the table's Tab stop is on.
export function currentCell(table: HTMLTableElement): HTMLTableCellElement | undefined {
  return table.querySelector<HTMLTableCellElement>('tbody [tabindex="0"]') ?? undefined;
}

export function rowIndex(table: HTMLTableElement, row: Element | null): number {
  return row instanceof HTMLTableRowElement ? studentRows(table).indexOf(row) : -1;
}

// A student's cell: a row header or result cell of the table; undefined for anything else.
export function studentCell(table: HTMLTableElement, target: EventTarget | null): HTMLTableCellElement | undefined {
  if (!(target instanceof Element)) return undefined;
  const cell = target.closest<HTMLTableCellElement>('td, th');
  return cell && rowIndex(table, cell.parentElement) >= 0 ? cell : undefined;
}

// Where a key moves the current cell from `cell`, and whether the move keeps the current column
// (a move to another row); undefined for a key that moves nothing. Up and down keep the column, left and right
// keep the row; Home and End go to the row's ends, with Ctrl to the first and last student.
export function cellAfterKey(
  table: HTMLTableElement,
  cell: HTMLTableCellElement,
  key: string,
  control: boolean,
  pageRows: number,
): { cell: HTMLTableCellElement; keepColumn: boolean } | undefined {
  const rows = studentRows(table);
  const row = cell.parentElement as HTMLTableRowElement;
  const from = rows.indexOf(row);
  const last = rows.length - 1;
  const inRow = (index: number) => ({ cell: cellAt(rows[index], currentColumn(table)), keepColumn: true });
  const to = (target: HTMLTableCellElement) => ({ cell: target, keepColumn: false });
  const cells = [...row.cells];
  const at = cells.indexOf(cell);
  if (control) {
    if (key === 'Home') return to(rows[0].cells[0]);
    if (key === 'End') return to(rows[last].cells[rows[last].cells.length - 1]);
    return undefined;
  }
  switch (key) {
    case 'ArrowDown':
      return inRow(Math.min(from + 1, last));
    case 'ArrowUp':
      return inRow(Math.max(from - 1, 0));
    case 'PageDown':
      return inRow(Math.min(from + pageRows, last));
    case 'PageUp':
      return inRow(Math.max(from - pageRows, 0));
    case 'ArrowRight':
      return to(cells[Math.min(at + 1, cells.length - 1)]);
    case 'ArrowLeft':
      return to(cells[Math.max(at - 1, 0)]);
    case 'Home':
      return to(cells[0]);
    case 'End':
      return to(cells[cells.length - 1]);
    default:
      return undefined;
  }
}

// Scrolls the frame so that `cell` is in view and not under the titles or the name column, which
// stay while the rest scrolls: the browsers' own scrolling to a focused cell knows of neither,
// and Firefox leaves a cell at the frame's right edge half out of view.
export function reveal(table: HTMLTableElement, cell: HTMLTableCellElement): void {
  const frame = table.parentElement;
  if (!frame) return;
  const box = cell.getBoundingClientRect();
  const view = frame.getBoundingClientRect();
  const name = (cell.parentElement as HTMLTableRowElement).cells[0];
  const top = view.top + frame.clientTop + (table.tHead?.offsetHeight ?? 0);
  const left = view.left + frame.clientLeft + (cell === name ? 0 : name.offsetWidth);
  const bottom = view.top + frame.clientTop + frame.clientHeight;
  const right = view.left + frame.clientLeft + frame.clientWidth;
  // a cell too big for the room shows its start
  if (box.top < top) frame.scrollTop -= top - box.top;
  else if (box.bottom > bottom) frame.scrollTop += Math.min(box.bottom - bottom, box.top - top);
  if (box.left < left) frame.scrollLeft -= left - box.left;
  else if (box.right > right) frame.scrollLeft += Math.min(box.right - right, box.left - left);
}

// The sheet's rows and columns whose cells the text selection covers, column 0 the name; null
// when it covers none of the table's cells.
export function selectedCells(table: HTMLTableElement, selection: Selection | null): { rows: number[]; columns: number[] } | null {
  if (!selection || selection.isCollapsed || selection.rangeCount === 0) return null;
  const rows = new Set<number>();
  const columns = new Set<number>();
  studentRows(table).forEach((row, index) => {
    for (const [column, cell] of [...row.cells].entries()) {
      if (selection.containsNode(cell, true)) {
        rows.add(index);
        columns.add(column);
      }
    }
  });
  if (rows.size === 0) return null;
  const sorted = (values: Set<number>) => [...values].sort((a, b) => a - b);
  return { rows: sorted(rows), columns: sorted(columns) };
}
