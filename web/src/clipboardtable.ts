// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's HTML table, read with the browser's own parser, in the form the page model's
// event "pasteTable" takes: one row a line, cells between tabs, each cell its text, value,
// language, column span and row span, percent-encoded and between commas. The model compares it
// with the clipboard's text; nothing is decided here.

// A cell's text as the sheet shows it: a run of white space one blank, a line break a line end.
function textOf(node: Node): string {
  let text = '';
  for (const child of node.childNodes) {
    if (child.nodeType === Node.TEXT_NODE) text += (child.nodeValue ?? '').replace(/[ \t\n\r\f]+/g, ' ');
    else if (child.nodeName === 'BR') text += '\n';
    else if (child.nodeName === 'P' || child.nodeName === 'DIV') text += `\n${textOf(child)}\n`;
    else if (child.nodeName !== 'STYLE' && child.nodeName !== 'SCRIPT') text += textOf(child);
  }
  return text;
}

// The first table of an HTML text; '' where it holds none.
export function tableOfHtml(html: string): string {
  if (!html) return '';
  const table = new DOMParser().parseFromString(html, 'text/html').querySelector('table');
  if (!table) return '';
  const lines: string[] = [];
  for (const row of table.rows) {
    const cells: string[] = [];
    for (const cell of row.cells) {
      const text = textOf(cell);
      // LibreOffice's sdval and sdnum, Excel's x:num (without a value: the text is the number).
      const excel = cell.getAttribute('x:num');
      const value = cell.getAttribute('sdval') ?? (excel === '' ? text : excel ?? '');
      const language = /^\d+/.exec(cell.getAttribute('sdnum') ?? '')?.[0] ?? '0';
      const parts = [text, value, language, String(cell.colSpan), String(cell.rowSpan)];
      cells.push(parts.map(encodeURIComponent).join(','));
    }
    lines.push(cells.join('\t'));
  }
  return lines.join('\n');
}
