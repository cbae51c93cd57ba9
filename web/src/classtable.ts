// The page "Klasse"'s results table in the browser: drawn from the model's sheet, one row a
// student with the name as its row header, a selected row that the keyboard moves, and the
// cells a text selection covers. The model computes and words everything; this only draws it.

import type { Sheet } from './contract';

// The layout's controls that the view treats apart: the copy button copies the results when
// clicked, and the Rechenweg field shows the selected student's worked calculation.
export const classCopyButton = 'Klasse_Kopieren_Button6';
export const classRechenweg = 'Klasse_Rechenweg_Edit6';

// The table's rows, one a student.
function studentRows(table: HTMLTableElement): HTMLTableRowElement[] {
  const body = table.tBodies[0];
  return body ? [...body.rows] : [];
}

// Draws the sheet: the column titles, then per student the row header (the name, or the line
// where the paste had none) and the result cells; a refused row's reason spans the result
// columns. The focusable element is the selected row (the table itself while it is empty), so
// that Tab reaches the table once and a reader hears the row whole ("Anna, Durchschnitt 3,375,
// Note 3").
export function fillSheet(table: HTMLTableElement, sheet: Sheet): void {
  const doc = table.ownerDocument;
  const head = doc.createElement('thead');
  const titleRow = doc.createElement('tr');
  for (const title of sheet.titles) {
    const cell = doc.createElement('th');
    cell.scope = 'col';
    cell.textContent = title;
    titleRow.appendChild(cell);
  }
  head.appendChild(titleRow);
  const body = doc.createElement('tbody');
  const resultColumns = Math.max(sheet.titles.length - 1, 1);
  for (const student of sheet.rows) {
    const line = doc.createElement('tr');
    line.tabIndex = -1;
    line.setAttribute('aria-label', student.summary);
    const header = doc.createElement('th');
    header.scope = 'row';
    header.textContent = student.header;
    line.appendChild(header);
    for (const text of student.cells) {
      const cell = doc.createElement('td');
      cell.textContent = text;
      if (student.refused) {
        cell.colSpan = resultColumns;
        cell.className = 'refused';
      }
      line.appendChild(cell);
    }
    if (student.refused) line.classList.add('refused');
    body.appendChild(line);
  }
  table.replaceChildren(head, body);
  markSelected(table, sheet.selected);
}

// The selected row, -1 for none.
export function selectedRow(table: HTMLTableElement): number {
  return studentRows(table).findIndex((row) => row.getAttribute('aria-current') === 'true');
}

// Marks the row `index` as the selected one and makes it the table's one Tab stop.
export function markSelected(table: HTMLTableElement, index: number): void {
  const rows = studentRows(table);
  const chosen = index >= 0 && index < rows.length ? index : -1;
  rows.forEach((row, at) => {
    const selected = at === chosen;
    if (selected) row.setAttribute('aria-current', 'true');
    else row.removeAttribute('aria-current');
    row.tabIndex = at === Math.max(chosen, 0) ? 0 : -1;
  });
  table.tabIndex = rows.length > 0 ? -1 : 0;
}

// The row that the table's Tab stop is on: the selected one, else the first.
export function currentRow(table: HTMLTableElement): HTMLTableRowElement | undefined {
  const rows = studentRows(table);
  return rows.find((row) => row.tabIndex === 0) ?? rows[0];
}

export function rowIndex(table: HTMLTableElement, row: Element | null): number {
  return row instanceof HTMLTableRowElement ? studentRows(table).indexOf(row) : -1;
}

// The row a key moves the selection to from `from`; undefined for a key that moves nothing.
export function rowAfterKey(key: string, from: number, count: number, pageRows: number): number | undefined {
  const last = count - 1;
  switch (key) {
    case 'ArrowDown':
      return Math.min(from + 1, last);
    case 'ArrowUp':
      return Math.max(from - 1, 0);
    case 'PageDown':
      return Math.min(from + pageRows, last);
    case 'PageUp':
      return Math.max(from - pageRows, 0);
    case 'Home':
      return 0;
    case 'End':
      return last;
    default:
      return undefined;
  }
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
