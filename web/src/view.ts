// SPDX-License-Identifier: GPL-3.0-or-later
// The browser view: attaches to the window's controls, which the site's build wrote into the
// page with the model's start state (render.ts), forwards every user event to the page model and
// applies the patches it returns in place. It holds no page rule: which field shows, where the
// focus goes, what a click clears and what a result says all come from the model.

import {
  cellAfterKey,
  classCopyButton,
  currentCell,
  drawChart,
  fillGrid,
  fillSheet,
  markCurrent,
  markSelected,
  reveal,
  rowIndex,
  selectedCells,
  selectedRow,
  spiegelCopyButton,
  studentCell,
} from './classtable';
import type { Clipboard, ControlPatch, ControlRow, Kind, PageModel, PageState, Patch } from './contract';
import { tableOfHtml } from './clipboardtable';

interface Control {
  name: string;
  kind: Kind;
  page?: string; // the page (tab sheet) that holds it
  // the element placed in the layout (for a radio button its label, which holds the input)
  box: HTMLElement;
  // the element that takes the focus, the text or the check mark (the input of a radio button)
  target: HTMLElement;
  // where a caption is written
  captionNode?: HTMLElement;
}

interface PageParts {
  panel: HTMLElement;
  status: HTMLElement; // the reason of an error in text, the results for screen readers
  error: boolean; // the main result field shows the error display
  reason: string; // why, in words
  results: string; // the results as one line: what Ctrl+C on the page's button copies
  firstResult?: HTMLElement; // the page's first main result field (its average)
  errorField?: string; // the field that shows the error display, once the model named it
  rechenweg: string; // the worked calculation of the results shown, "" for none
  weg?: HTMLDetailsElement; // its section below the page, made when there first is one
}

export function stripMnemonic(caption: string): string {
  return caption.replace(/&(.)/g, '$1');
}

// A field of several lines shows them all where the page flows (narrow screens), growing with
// them; in the window's layout (position: absolute) it keeps its place and scrolls.
function fitLines(field: HTMLTextAreaElement): void {
  if (typeof getComputedStyle === 'undefined') return; // the site's build: no layout yet
  field.style.removeProperty('height');
  if (getComputedStyle(field).position === 'absolute') return;
  field.style.height = `${field.scrollHeight + field.offsetHeight - field.clientHeight}px`;
}

export class View {
  private readonly controls = new Map<string, Control>();
  private readonly pages = new Map<string, PageParts>();
  private readonly pageNames: string[] = [];
  private readonly tabs = new Map<string, { tab: HTMLElement; panel: HTMLElement }>(); // by page
  private readonly kept = new Map<string, HTMLTemplateElement>(); // pages not yet in the document
  private readonly tablist: HTMLElement;
  private readonly layout = new Map<string, ControlRow>(); // each control's row, by name
  private readonly tableName?: string; // the page "Klasse"'s results table
  // A text that the next copy event puts on the clipboard (the "Rechenweg kopieren" button).
  private pendingCopy: Clipboard | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly model: PageModel,
  ) {
    this.tablist = root.querySelector<HTMLElement>('[role="tablist"]')!;
    for (const row of model.call('controls')) {
      this.layout.set(row.name, row);
      if (row.kind === 'table') this.tableName = row.name;
    }
    for (const panel of root.querySelectorAll<HTMLElement>('.panel')) {
      const name = panel.dataset.name!;
      this.pageNames.push(name);
      this.tabs.set(name, { tab: root.querySelector<HTMLElement>(`#tab-${name}`)!, panel });
      const kept = panel.querySelector<HTMLTemplateElement>(':scope > template');
      if (kept) this.kept.set(name, kept);
      else this.attachPage(panel);
    }
    // the controls outside the pages: the page control, its pages and the window's own
    this.attachControls(root.querySelectorAll<HTMLElement>(':is([data-name], .at[id]):not(.panel *)'));
    this.listen();
  }

  // A page's parts and controls, once its markup is in the document.
  private attachPage(panel: HTMLElement): void {
    const name = panel.dataset.name!;
    const data = panel.dataset;
    this.pages.set(name, {
      panel,
      status: panel.querySelector<HTMLElement>('.status')!,
      error: data.error === 'true',
      reason: data.reason ?? '',
      results: data.results ?? '',
      firstResult: panel.querySelector<HTMLElement>('[data-first-result]') ?? undefined,
      rechenweg: data.rechenweg ?? '',
      weg: panel.querySelector<HTMLDetailsElement>('details.rechenweg') ?? undefined,
    });
    this.attachControls(panel.querySelectorAll<HTMLElement>('[data-name], .at[id]'));
  }

  // every control render.ts made: named by data-name, or placed with the name as its id
  private attachControls(boxes: Iterable<HTMLElement>): void {
    for (const box of boxes) {
      const name = box.dataset.name ?? box.id;
      const row = this.layout.get(name);
      if (!row) continue; // not a control of the layout (a page's tab)
      const kind = row.kind;
      let target = box;
      if (kind === 'radio') target = box.querySelector<HTMLElement>('input')!;
      else if (kind === 'table') target = box.querySelector<HTMLElement>('table') ?? box;
      let captionNode: HTMLElement | undefined;
      if (kind === 'group') captionNode = box.querySelector<HTMLElement>(':scope > .legend') ?? undefined;
      else if (kind === 'radio') captionNode = box.querySelector<HTMLElement>('span') ?? undefined;
      else if (kind === 'label' || kind === 'button') captionNode = box;
      // its lines wrap anew when the field's width changes (a turned phone, another page width)
      if (target instanceof HTMLTextAreaElement && typeof ResizeObserver !== 'undefined') {
        let width = -1;
        new ResizeObserver(() => {
          if (target.clientWidth === width) return;
          width = target.clientWidth;
          fitLines(target);
        }).observe(target);
      }
      this.controls.set(name, {
        name,
        kind,
        page: kind === 'page' ? name : (row.page ?? undefined),
        box,
        target,
        captionNode,
      });
    }
  }

  // A page that the site's build kept in a template (one not in front at the start: its
  // controls would cost the browser's first passes over the page, autofill's among them), put
  // into the document when it is first needed.
  private unpack(name: string): void {
    const kept = this.kept.get(name);
    if (!kept) return;
    this.kept.delete(name);
    const panel = kept.parentElement!;
    kept.replaceWith(kept.content);
    this.attachPage(panel);
  }

  // A control by name; one on a page still kept puts every kept page into the document (the
  // model may name any control, such as the whole start state under another separator).
  private control(name: string): Control | undefined {
    if (!this.controls.has(name)) for (const page of [...this.kept.keys()]) this.unpack(page);
    return this.controls.get(name);
  }

  // What the markup cannot hold by itself, written into it: the texts and check marks, and each
  // page's error, results and worked calculation (the build's markup, which this view attaches
  // to in the browser).
  writeState(): void {
    for (const input of this.root.querySelectorAll('input')) {
      if (input.value !== input.defaultValue) input.defaultValue = input.value;
      if (input.checked !== input.defaultChecked) input.defaultChecked = input.checked;
    }
    for (const page of this.pages.values()) {
      const data = page.panel.dataset;
      if (page.error) data.error = 'true';
      if (page.reason) data.reason = page.reason;
      if (page.results) data.results = page.results;
      if (page.rechenweg) data.rechenweg = page.rechenweg;
    }
  }

  private listen(): void {
    this.root.addEventListener('input', (event) => {
      const input = event.target as HTMLInputElement;
      const control = this.controls.get(input.id);
      if (control?.kind !== 'edit') return;
      // The model answers at once, and the focus moves within this handler: on-screen keyboards
      // stay open only when the focus moves while the user's input is being handled.
      this.apply(this.model.call('edit', input.id, input.value));
    });
    this.root.addEventListener('change', (event) => {
      const input = event.target as HTMLInputElement;
      if (input.type !== 'radio' || !input.checked) return;
      this.apply(this.model.call('choose', input.id));
    });
    this.root.addEventListener('click', (event) => {
      const button = (event.target as HTMLElement).closest('button');
      if (!button) return;
      if (button.getAttribute('role') === 'tab') {
        this.showPage(button.id.replace(/^tab-/, ''), false);
        return;
      }
      if (button.classList.contains('copy')) {
        const page = this.pages.get(button.closest<HTMLElement>('.panel')?.dataset.name ?? '');
        if (page) this.copyText({ text: page.rechenweg, html: '' });
        return;
      }
      if (this.controls.get(button.id)?.kind === 'button') {
        this.apply(this.model.call('press', button.id));
        if (button.id === classCopyButton || button.id === spiegelCopyButton) {
          const results = this.model.call('copy', button.id).clipboard;
          if (results?.text) this.copyText(results);
        }
      }
    });
    // A control that the layout table lets never take the focus (a result field: read and
    // copied, not entered) keeps a click from moving it there, as on the desktop.
    this.root.addEventListener('mousedown', (event) => {
      const target = event.target as HTMLElement;
      if (target.closest?.('[data-focus="never"]')) event.preventDefault();
    });
    this.root.addEventListener('click', (event) => {
      const table = (event.target as HTMLElement).closest<HTMLTableElement>('table.results');
      if (!table) return;
      // a column title's click sorts; a tie's mark decides it
      const sort = (event.target as HTMLElement).closest<HTMLElement>('button.sort');
      if (sort) {
        this.changeTable(table, this.model.call('sortStudents', Number(sort.dataset.column)));
        return;
      }
      const cell = studentCell(table, event.target);
      const tie = (event.target as HTMLElement).closest<HTMLElement>('button.tie');
      if (cell && tie) {
        const index = rowIndex(table, cell.parentElement);
        this.changeTable(table, this.model.call('decideStudent', index, Number(tie.dataset.higher)));
        return;
      }
      if (cell) this.selectCell(table, cell);
    });
    this.root.addEventListener('keydown', (event) => this.tableKey(event));
    // The table is one Tab stop, on its current cell: a focus given to the table, or by a click
    // to the frame that scrolls it, goes there.
    this.root.addEventListener('focusin', (event) => {
      const target = event.target as HTMLElement;
      const table = target.classList.contains('results-frame') ? target.querySelector('table') : target;
      if (table instanceof HTMLTableElement && table.classList.contains('results')) (currentCell(table) ?? table).focus();
    });
    // A paste on the page "Klasse" is a class; a paste into a mark field may be a spreadsheet row.
    document.addEventListener('paste', (event) => this.paste(event));
    // Enter in a page with a single text field would send its form; nothing is ever sent.
    this.root.addEventListener('submit', (event) => event.preventDefault());
    this.tablist.addEventListener('keydown', (event) => this.tabKey(event));
    // Ctrl+C (Cmd+C) on a page's calculate button copies the page's results as one line.
    document.addEventListener('copy', (event) => {
      if (this.pendingCopy !== null && event.clipboardData) {
        toClipboard(event.clipboardData, this.pendingCopy);
        event.preventDefault();
        return;
      }
      const fromTable = this.tableCopy();
      if (fromTable !== null) {
        if (fromTable.text && event.clipboardData) {
          toClipboard(event.clipboardData, fromTable);
          event.preventDefault();
        }
        return;
      }
      const active = document.activeElement as HTMLElement | null;
      const control = active ? this.controls.get(active.id) : undefined;
      if (!control || control.kind !== 'button' || !control.page) return;
      const results = this.model.call('copy', control.name).clipboard;
      if (!results?.text || !event.clipboardData) return;
      toClipboard(event.clipboardData, results);
      event.preventDefault();
    });
  }

  // The page tabs work as a web tab list: arrows, Home and End choose and focus a tab.
  private tabKey(event: KeyboardEvent): void {
    const current = this.pageNames.findIndex((page) => this.tabs.get(page)!.tab === event.target);
    if (current < 0) return;
    const count = this.pageNames.length;
    let next: number;
    switch (event.key) {
      case 'ArrowRight':
      case 'ArrowDown':
        next = (current + 1) % count;
        break;
      case 'ArrowLeft':
      case 'ArrowUp':
        next = (current + count - 1) % count;
        break;
      case 'Home':
        next = 0;
        break;
      case 'End':
        next = count - 1;
        break;
      default:
        return;
    }
    event.preventDefault();
    this.showPage(this.pageNames[next], true);
  }

  showPage(page: string, focusTab: boolean): void {
    this.unpack(page);
    for (const [name, { tab, panel }] of this.tabs) {
      const selected = name === page;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      if (panel.hidden === selected) panel.hidden = !selected;
    }
    const chosen = this.tabs.get(page)?.tab;
    if (chosen) this.keepInStrip(chosen);
    // Safari gives a clicked button no focus, but the strip around it: the chosen tab takes it.
    if (focusTab || this.tablist.contains(document.activeElement)) chosen?.focus();
  }

  // A tab strip too narrow for every tab scrolls sideways: the chosen tab is scrolled into it.
  private keepInStrip(tab: HTMLElement): void {
    const strip = this.tablist;
    if (strip.scrollWidth <= strip.clientWidth) return;
    const box = tab.getBoundingClientRect();
    const view = strip.getBoundingClientRect();
    if (box.left < view.left) strip.scrollLeft -= view.left - box.left;
    else if (box.right > view.right) strip.scrollLeft += box.right - view.right;
  }

  apply(patch: Patch): void {
    if (patch.waits) return; // shown by the model's answer once the separator is known
    for (const [name, change] of Object.entries(patch.controls)) {
      const control = this.control(name);
      if (!control) {
        console.error(`Ferolim: no control ${name}`);
        continue;
      }
      this.applyControl(control, change, control.page ? this.pages.get(control.page) : undefined);
    }
    for (const [name, state] of Object.entries(patch.pages)) {
      this.unpack(name);
      const page = this.pages.get(name);
      if (page) this.showStatus(page, state);
    }
    // (looked up only for a patch of its page: a page still kept in its template stays there)
    const classPatch = patch.sheet !== null || patch.selected !== null;
    const table = classPatch && this.tableName ? this.control(this.tableName) : undefined;
    if (table && table.target instanceof HTMLTableElement) {
      // A table drawn anew keeps the focus on its current cell.
      const focused = table.target.contains(document.activeElement);
      if (patch.sheet) fillSheet(table.target, patch.sheet);
      if (patch.selected !== null) markSelected(table.target, patch.selected);
      if (focused && patch.sheet && !patch.focus) {
        const current = currentCell(table.target);
        if (current) {
          current.focus();
          reveal(table.target, current);
        }
      }
    }
    if (patch.focus) {
      const control = this.control(patch.focus);
      // the results table takes the focus on its current cell
      const target = control?.kind === 'table' ? (currentCell(control.target as HTMLTableElement) ?? control.target) : control?.target;
      if (target) {
        if (document.activeElement !== target) target.focus();
        if (patch.select && target instanceof HTMLInputElement && target.type === 'text') {
          target.setSelectionRange(0, target.value.length);
        }
      }
    }
  }

  private applyControl(control: Control, change: ControlPatch, page: PageParts | undefined): void {
    const { box, target } = control;
    const kind = control.kind;
    if (change.text !== undefined) {
      if (target instanceof HTMLInputElement) {
        if (target.value !== change.text) target.value = change.text;
      } else if (target instanceof HTMLTextAreaElement) {
        if (target.value !== change.text) {
          target.value = change.text;
          target.scrollTop = 0;
          fitLines(target);
        }
      } else if (kind === 'memo' && target.textContent !== change.text) {
        target.textContent = change.text;
      } else if (kind === 'chart' && target.dataset.grid !== change.text) {
        target.dataset.grid = change.text;
        drawChart(target, change.text);
      } else if (kind === 'grid' && target instanceof HTMLTableElement && target.dataset.grid !== change.text) {
        target.dataset.grid = change.text;
        fillGrid(target, change.text);
      }
    }
    // The chart's text alternative: its counts in words, else its name.
    if (kind === 'chart') {
      const words = change.description || this.layout.get(control.name)?.readerName || control.name;
      if (target.getAttribute('aria-label') !== words) target.setAttribute('aria-label', words);
    }
    if (kind === 'button' && target.hasAttribute('aria-pressed')) {
      target.setAttribute('aria-pressed', String(change.checked));
    }
    // Which page is in front is the tab list's: a page's own visibility is not its panel's.
    if (change.shown !== undefined && kind !== 'page' && box.hidden === change.shown) box.hidden = !change.shown;
    // A control the layout table lets never take the focus stays out of the Tab order; the
    // Info text always can, since a text that scrolls must be reachable by keyboard to be read.
    // The results table's Tab stop is its current cell's (classtable.ts).
    if (change.tabStop !== undefined && target.dataset.focus !== 'never' && kind !== 'memo' && kind !== 'table') {
      const index = change.tabStop ? 0 : -1;
      if (target.tabIndex !== index) target.tabIndex = index;
    }
    if (change.checked !== undefined && target instanceof HTMLInputElement) {
      target.checked = change.checked;
    }
    if (change.caption !== undefined && control.captionNode) {
      const caption = stripMnemonic(change.caption);
      const text = control.kind === 'group' ? caption.trim() : caption;
      if (control.captionNode.textContent !== text) control.captionNode.textContent = text;
    }
    if (change.refused !== undefined) {
      if (change.refused) {
        target.setAttribute('aria-invalid', 'true');
        if (page) target.setAttribute('aria-describedby', page.status.id);
      } else {
        target.removeAttribute('aria-invalid');
        target.removeAttribute('aria-describedby');
        target.removeAttribute('title');
      }
      target.classList.toggle('refused', change.refused);
    }
    // A result field's error display; a refused field's own reason, shown on hover as the
    // desktop's tooltip. What the page says in words is the page's state (showStatus).
    if (kind === 'display') target.classList.toggle('error', change.error);
    if (kind === 'edit') {
      if (change.description) target.title = change.description;
      else target.removeAttribute('title');
    }
  }

  // An event on the table's rows (a sort, a decision): the patch applied, the selection and the
  // focus kept on the current cell.
  private changeTable(table: HTMLTableElement, patch: Patch): void {
    const hadFocus = table.contains(document.activeElement);
    this.apply(patch);
    const current = currentCell(table);
    if (current && !hadFocus) current.focus();
  }

  // Makes `cell` the current cell, with the focus, and its row the selected student. A move to
  // another row keeps the column where it is (`keepColumn`), through a refused row too.
  private selectCell(table: HTMLTableElement, cell: HTMLTableCellElement, keepColumn = false): void {
    const index = rowIndex(table, cell.parentElement);
    if (!keepColumn) markCurrent(table, cell);
    if (index !== selectedRow(table)) this.apply(this.model.call('selectStudent', index));
    markSelected(table, index);
    const current = currentCell(table);
    if (!current) return;
    if (document.activeElement !== current) current.focus();
    reveal(table, current);
  }

  // Arrows, Page Up/Down, Home and End move the current cell of the results table, and with it
  // the selected student; Ctrl+Home and Ctrl+End go to the first and the last.
  private tableKey(event: KeyboardEvent): void {
    const table = (event.target as HTMLElement).closest?.<HTMLTableElement>('table.results');
    const cell = table ? studentCell(table, event.target) : undefined;
    if (!table || !cell || event.altKey || event.metaKey || event.shiftKey) return;
    const frame = table.parentElement!;
    const row = cell.parentElement as HTMLTableRowElement;
    const pageRows = Math.max(1, Math.floor(frame.clientHeight / Math.max(row.offsetHeight, 1)) - 1);
    const index = rowIndex(table, row);
    if (!event.ctrlKey && /^[0-9]$/.test(event.key)) {
      event.preventDefault();
      this.changeTable(table, this.model.call('typeOnStudent', index, event.key));
      return;
    }
    if (!event.ctrlKey && (event.key === 'Backspace' || event.key === 'Delete')) {
      event.preventDefault();
      this.changeTable(table, this.model.call('typeOnStudent', index, 'Backspace'));
      return;
    }
    if (!event.ctrlKey && (event.key === 's' || event.key === 'S')) {
      event.preventDefault();
      this.changeTable(table, this.model.call('sortStudentsNext'));
      return;
    }
    const next = cellAfterKey(table, cell, event.key, event.ctrlKey, pageRows);
    if (!next) return;
    event.preventDefault();
    this.selectCell(table, next.cell, next.keepColumn);
  }

  // What a copy on the results table puts on the clipboard: the cells a text selection in it
  // covers (a single cell as itself), else, with the focus in the table, every result; null when
  // the copy is not the table's.
  private tableCopy(): Clipboard | null {
    const nothing = { text: '', html: '' };
    for (const control of this.controls.values()) {
      if (control.kind !== 'table' || !(control.target instanceof HTMLTableElement)) continue;
      const table = control.target;
      const cells = selectedCells(table, document.getSelection());
      if (cells) return this.model.call('copyCells', cells.rows, cells.columns).clipboard ?? nothing;
      if (table.contains(document.activeElement)) return this.model.call('copy', control.name).clipboard ?? nothing;
    }
    return null;
  }

  // A paste into a mark field that holds several cells fills that field and the following ones
  // (the model says whether it does); any other paste on the page that holds the results table,
  // but into a text field, is a class. The page in front takes a paste outside every page.
  private paste(event: ClipboardEvent): void {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    const target = event.target instanceof HTMLElement ? event.target : null;
    const control = target ? this.controls.get(target.id) : undefined;
    if (control?.kind === 'edit') {
      const patch = this.model.call('paste', control.name, text);
      if (patch) {
        event.preventDefault();
        this.apply(patch);
      }
      return;
    }
    const panel =
      target?.closest<HTMLElement>('.panel') ?? [...this.tabs.values()].find(({ panel }) => !panel.hidden)?.panel;
    const table = panel?.querySelector<HTMLTableElement>('table.results');
    if (!table) return;
    event.preventDefault();
    // A spreadsheet's HTML table keeps its cells whole and its numbers' values; the model
    // compares it with the text.
    const grid = tableOfHtml(event.clipboardData?.getData('text/html') ?? '');
    this.apply(grid ? this.model.call('pasteTable', text, grid) : this.model.call('pasteClass', text));
  }

  // The status line says why a calculation failed, in text; otherwise it holds the results for
  // screen readers only, since the result fields show them.
  private showStatus(page: PageParts, state: PageState): void {
    page.error = state.error;
    page.reason = state.reason;
    page.results = state.results;
    page.rechenweg = state.rechenweg;
    page.errorField = state.errorField ?? undefined;
    // The error display is on one field: the one the model names, else the page's first main
    // result field (its average).
    const field = (page.errorField ? this.control(page.errorField)?.target : undefined) ?? page.firstResult;
    if (field) {
      field.classList.toggle('error', page.error);
      if (page.error) field.setAttribute('aria-describedby', page.status.id);
      else field.removeAttribute('aria-describedby');
    }
    page.status.classList.toggle('error', page.error);
    const text = page.error ? page.reason : page.results;
    if (page.status.textContent !== text) page.status.textContent = text;
    this.showRechenweg(page);
  }

  // The worked calculation below the page: a closed section while there is one, so that the
  // window's layout stays as it is, with its lines and a button that copies them.
  private showRechenweg(page: PageParts): void {
    if (!page.weg) {
      if (!page.rechenweg) return;
      const weg = document.createElement('details');
      weg.className = 'rechenweg';
      const summary = document.createElement('summary');
      summary.textContent = 'Rechenweg';
      const lines = document.createElement('div');
      lines.className = 'lines';
      const copy = document.createElement('button');
      copy.type = 'button';
      copy.className = 'copy';
      copy.textContent = 'Rechenweg kopieren';
      weg.append(summary, lines, copy);
      page.panel.insertBefore(weg, page.status);
      page.weg = weg;
    }
    const lines = page.weg.querySelector('.lines')!;
    if (lines.textContent !== page.rechenweg) lines.textContent = page.rechenweg;
    if (page.weg.hidden === Boolean(page.rechenweg)) page.weg.hidden = !page.rechenweg;
  }

  private copyText(clipboard: Clipboard): void {
    const text = clipboard.text;
    this.pendingCopy = clipboard;
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } finally {
      this.pendingCopy = null;
    }
    if (!copied && navigator.clipboard) void navigator.clipboard.writeText(text).catch(() => {});
  }
}

// The text, and beside it the HTML table where there is one: a spreadsheet takes the table's
// numbers as numbers in any locale.
function toClipboard(data: DataTransfer, clipboard: Clipboard): void {
  data.setData('text/plain', clipboard.text);
  if (clipboard.html) data.setData('text/html', clipboard.html);
}
