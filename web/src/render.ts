// SPDX-License-Identifier: GPL-3.0-or-later
// The window's markup, written once when the site is built (web/build.mjs runs this under Node
// with the WebAssembly module and a DOM): native HTML controls from the layout rows, the model's
// start state applied by the view itself, so that the page arrives ready and the view in the
// browser only attaches to it. Places and sizes go to the style sheet (styleRules), since the
// Content Security Policy allows no style attribute in the markup.

import type { LayoutRow, PageModel } from './contract';
import { stripMnemonic, View } from './view';

function fontClass(family: string): string {
  const lower = family.toLowerCase();
  if (lower.includes('courier')) return 'face-mono';
  if (lower.includes('times')) return 'face-serif';
  if (lower.includes('narrow')) return 'face-narrow';
  return 'face-sans';
}

// Rows whose vertical extents overlap form one band; the narrow layout shows bands top to
// bottom and each band left to right, with a frame's result fields after its entries.
function flowOrder(rows: LayoutRow[], kinds: Map<string, string>): Map<string, number> {
  const hasEntries = rows.some((row) => row.kind === 'edit');
  const isResultPart = (row: LayoutRow) =>
    hasEntries &&
    (row.kind === 'display' || (row.kind === 'label' && kinds.get(row.labelFor ?? '') === 'display'));
  const byTop = [...rows].sort((a, b) => a.y - b.y || a.x - b.x);
  const band = new Map<string, number>();
  let current = -1;
  let bottom = -Infinity;
  for (const row of byTop) {
    if (row.y >= bottom) {
      current += 1;
      bottom = row.y + row.height;
    } else {
      bottom = Math.max(bottom, row.y + row.height);
    }
    band.set(row.name, current);
  }
  const ordered = [...rows].sort(
    (a, b) =>
      Number(isResultPart(a)) - Number(isResultPart(b)) ||
      band.get(a.name)! - band.get(b.name)! ||
      a.x - b.x,
  );
  return new Map(ordered.map((row, index) => [row.name, index]));
}

// Siblings in the document in the layout's Tab order, so that the browser's own Tab walk is
// the window's; a label goes before the first focusable sibling that follows it on screen.
function documentOrder(rows: LayoutRow[]): LayoutRow[] {
  const tabbed = rows
    .filter((row) => (row.tabOrder ?? -1) >= 0)
    .sort((a, b) => a.tabOrder! - b.tabOrder!);
  const others = rows.filter((row) => (row.tabOrder ?? -1) < 0);
  const before = (a: LayoutRow, b: LayoutRow) => a.y < b.y + b.height / 2 && (a.y + a.height / 2 <= b.y || a.x <= b.x);
  const result: LayoutRow[] = [];
  const pending = [...others].sort((a, b) => a.y - b.y || a.x - b.x);
  for (const row of tabbed) {
    const partners = pending.filter((other) => other.labelFor === row.name || (!other.labelFor && before(other, row)));
    for (const partner of partners) {
      result.push(partner);
      pending.splice(pending.indexOf(partner), 1);
    }
    result.push(row);
  }
  return result.concat(pending);
}

class Builder {
  private readonly doc: Document;
  private readonly boxes = new Map<string, HTMLElement>();
  private readonly areas = new Map<string, HTMLElement>();
  private readonly tablist: HTMLElement;
  // each control's place, size, font height and narrow-layout order, by name
  readonly places = new Map<string, Record<string, number>>();

  constructor(private readonly root: HTMLElement) {
    this.doc = root.ownerDocument;
    this.tablist = this.doc.createElement('div');
    this.tablist.setAttribute('role', 'tablist');
    this.tablist.className = 'tabs';
    // On a narrow screen the strip scrolls sideways; Firefox would make it a Tab stop of its own.
    this.tablist.tabIndex = -1;
  }

  build(rows: LayoutRow[], infoText: string): void {
    const kinds = new Map(rows.map((row) => [row.name, row.kind]));
    const children = new Map<string, LayoutRow[]>();
    for (const row of rows) {
      const parent = row.parent ?? '';
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent)!.push(row);
    }
    const firstResult = new Set<string>();
    for (const row of rows) {
      if (row.kind === 'page') this.createPage(row);
      else this.create(row, infoText, children.has(row.name));
      if (row.mainResult && row.page && !firstResult.has(row.page)) {
        firstResult.add(row.page);
        // the field that shows the error display until the model names another
        this.boxes.get(row.name)!.dataset.firstResult = '';
      }
    }
    // Place every control in its parent: Tab order in the document, the screen order of the
    // narrow layout as a CSS order.
    for (const [parentName, siblings] of children) {
      // the window itself ("Form1") is the page's root element
      const parent = this.areas.get(parentName) ?? this.boxes.get(parentName) ?? this.root;
      const order = flowOrder(siblings, kinds);
      for (const row of documentOrder(siblings)) {
        if (row.kind === 'page') continue; // its tab and panel were placed on creation
        const place = this.places.get(row.name);
        if (place) place.order = order.get(row.name)!;
        parent.appendChild(this.boxes.get(row.name)!);
      }
    }
  }

  private createPage(row: LayoutRow): void {
    const doc = this.doc;
    const tab = doc.createElement('button');
    tab.type = 'button';
    tab.id = `tab-${row.name}`;
    tab.setAttribute('role', 'tab');
    tab.textContent = stripMnemonic(row.caption ?? '');
    const panel = doc.createElement('section');
    panel.id = `panel-${row.name}`;
    panel.className = 'panel';
    panel.setAttribute('role', 'tabpanel');
    panel.setAttribute('aria-labelledby', tab.id);
    tab.setAttribute('aria-controls', panel.id);
    // Each page's controls in a form of their own: Chromium's autofill walks every form control
    // outside a form, with a layout check each, whenever a field takes the focus, which the
    // focus advance after every typed mark does; a form limits that to one page. The view
    // never lets it be sent.
    const area = doc.createElement('form');
    area.className = 'page-area';
    area.setAttribute('novalidate', '');
    const status = doc.createElement('p');
    status.className = 'status';
    status.id = `status-${row.name}`;
    status.setAttribute('role', 'status');
    panel.append(area, status);
    this.tablist.appendChild(tab);
    (this.boxes.get(row.parent ?? '') ?? this.root).appendChild(panel);
    panel.dataset.name = row.name;
    this.boxes.set(row.name, panel);
    this.areas.set(row.name, area);
  }

  private place(element: HTMLElement, row: LayoutRow): void {
    element.classList.add('at');
    const place: Record<string, number> = { x: row.x, y: row.y, w: row.width, h: row.height };
    if (row.font) {
      place.fs = row.font.size;
      element.classList.add(fontClass(row.font.family));
      element.classList.add(row.font.bold ? 'bold' : 'regular');
    }
    this.places.set(row.name, place);
  }

  private create(row: LayoutRow, infoText: string, hasChildren: boolean): void {
    const doc = this.doc;
    const caption = stripMnemonic(row.caption ?? '');
    // The reader's name from the layout table, where it is not the visible caption already.
    const readerName = row.readerName ?? row.accessibleName ?? '';
    const name = readerName !== caption.trim() ? readerName : (row.accessibleName ?? '');
    let box: HTMLElement;
    let target: HTMLElement;
    switch (row.kind) {
      case 'pageControl': {
        box = target = doc.createElement('div');
        box.className = 'pages page-control';
        box.appendChild(this.tablist);
        if (name) this.tablist.setAttribute('aria-label', name);
        break;
      }
      case 'group': {
        box = target = doc.createElement('div');
        box.className = hasChildren ? 'box' : 'box empty';
        if (caption.trim()) {
          const legend = doc.createElement('span');
          legend.className = 'legend';
          legend.id = `legend-${row.name}`;
          legend.textContent = caption.trim();
          box.appendChild(legend);
          box.classList.add('captioned');
          box.setAttribute('role', 'group');
          // A frame whose name is more than its caption ("Klausur und Wichtung") is named so.
          if (name) box.setAttribute('aria-label', name);
          else box.setAttribute('aria-labelledby', legend.id);
        } else if (name) {
          box.setAttribute('role', 'group');
          box.setAttribute('aria-label', name);
        }
        break;
      }
      case 'label': {
        const label = doc.createElement(row.labelFor ? 'label' : 'span');
        if (row.labelFor) label.setAttribute('for', row.labelFor);
        // a label as high as two lines (a hint, a message) wraps within its width
        label.className = row.height >= 2 * (row.font?.size ?? 17) ? 'label lines' : 'label';
        label.textContent = caption;
        box = target = label;
        break;
      }
      case 'radio': {
        const label = doc.createElement('label');
        label.className = 'radio';
        const input = doc.createElement('input');
        input.type = 'radio';
        input.id = row.name;
        input.name = row.group ?? row.parent ?? row.name;
        input.checked = row.checked ?? false;
        const text = doc.createElement('span');
        text.textContent = caption;
        label.append(input, text);
        // the layout's name where it says more than the caption ("Klausur 40 %" for "40 %")
        if (name) input.setAttribute('aria-label', name);
        box = label;
        target = input;
        break;
      }
      case 'edit': {
        const input = doc.createElement('input');
        input.type = 'text';
        input.id = row.name;
        input.className = 'entry';
        for (const [attribute, value] of [
          ['inputmode', 'numeric'],
          ['autocomplete', 'off'],
          ['spellcheck', 'false'],
          ['autocapitalize', 'off'],
          ['autocorrect', 'off'],
          ['enterkeyhint', 'next'],
        ]) {
          input.setAttribute(attribute, value);
        }
        if (row.maxLength) input.setAttribute('maxlength', String(row.maxLength));
        if (name) input.setAttribute('aria-label', name);
        box = target = input;
        break;
      }
      case 'display': {
        // A result field as high as two lines of its font shows several (the selected student's
        // Rechenweg on the page "Klasse"): a read-only text area, as the desktop's.
        const lines = row.height >= 2 * (row.font?.size ?? 17);
        const input = doc.createElement(lines ? 'textarea' : 'input');
        if (!lines) input.setAttribute('type', 'text');
        input.id = row.name;
        input.className = lines ? 'display lines' : row.mainResult ? 'display main' : 'display';
        input.setAttribute('readonly', '');
        input.setAttribute('autocomplete', 'off'); // nothing to fill in: autofill then skips it
        if (lines) input.setAttribute('spellcheck', 'false');
        if (name) input.setAttribute('aria-label', name);
        box = target = input;
        break;
      }
      case 'button': {
        const button = doc.createElement('button');
        button.type = 'button';
        button.id = row.name;
        button.className = 'calc';
        button.textContent = caption;
        if (name) button.setAttribute('aria-label', name);
        // stays pressed while what it opens is open
        if (row.toggle) button.setAttribute('aria-pressed', 'false');
        box = target = button;
        break;
      }
      case 'memo': {
        const memo = doc.createElement('div');
        memo.id = row.name;
        memo.className = 'memo';
        memo.tabIndex = 0; // a scrolled text must be reachable by keyboard to be read
        memo.setAttribute('role', 'region');
        memo.setAttribute('aria-label', name || caption || row.name);
        memo.textContent = infoText;
        box = target = memo;
        break;
      }
      case 'table': {
        // The page "Klasse"'s results: a real table, filled by the view from the model's sheet,
        // in a frame that scrolls it (a table's own display stays a table's, which readers need).
        const frame = doc.createElement('div');
        frame.className = 'results-frame';
        // The frame only scrolls: Firefox would make a scrolling box a Tab stop of its own, before
        // the table's.
        frame.tabIndex = -1;
        const table = doc.createElement('table');
        table.id = row.name;
        table.className = 'results';
        table.tabIndex = 0;
        if (name) table.setAttribute('aria-label', name);
        frame.appendChild(table);
        box = frame;
        target = table;
        break;
      }
      case 'chart': {
        // A bar chart the view draws from the model's counts; a reader hears its text
        // alternative, the same counts in words.
        const chart = doc.createElement('div');
        chart.id = row.name;
        chart.className = 'chart';
        chart.setAttribute('role', 'img');
        chart.setAttribute('aria-label', name || row.name);
        box = target = chart;
        break;
      }
      case 'grid': {
        // A small table of the model's text, read as any table.
        const grid = doc.createElement('table');
        grid.id = row.name;
        grid.className = 'grid';
        grid.tabIndex = 0;
        if (name) grid.setAttribute('aria-label', name);
        box = target = grid;
        break;
      }
      default:
        throw new Error(`layout: unknown kind ${String(row.kind)} of ${row.name}`);
    }
    if (row.kind !== 'pageControl') this.place(box, row);
    // The name, where the element's id is not already the name (view.ts reads either).
    if (box.id !== row.name) box.dataset.name = row.name;
    // The element's place in the style sheet: by its id, or by a class of its own (rules by id
    // or class are looked up by name; rules by attribute would each be tried on every control).
    if (this.places.has(row.name) && box.id !== row.name) box.classList.add(`at-${row.name}`);
    if (row.hidden) box.hidden = true;
    if (row.focus === 'never') {
      // Read and copied, never entered: no Tab stop, and the view keeps a click from focusing
      // it (only controls that could take the focus need the mark).
      if (target.tagName === 'INPUT' || target.tagName === 'BUTTON') {
        target.tabIndex = -1;
        target.dataset.focus = 'never';
      }
    } else {
      if (row.noTabStop && row.kind !== 'memo') target.tabIndex = -1;
    }
    this.boxes.set(row.name, box);
  }
}

// Builds the window inside `root` (the document's <main>) with the model's start state, and
// returns the style sheet rules that place its controls.
export function renderWindow(root: HTMLElement, rows: LayoutRow[], infoText: string, model: PageModel): string {
  const builder = new Builder(root);
  builder.build(rows, infoText);
  const view = new View(root, model);
  const first = rows.find((row) => row.kind === 'page');
  if (first) view.showPage(first.name, false);
  const start = model.call('state');
  view.apply({ ...start, focus: null });
  view.writeState();
  if (start.focus) root.ownerDocument.getElementById(start.focus)?.setAttribute('autofocus', '');
  let rules = '';
  for (const [name, place] of builder.places) {
    const properties = Object.entries(place).map(([key, value]) => `--${key}:${value}`);
    const selector = root.ownerDocument.getElementById(name)?.classList.contains('at') ? `#${name}` : `.at-${name}`;
    rules += `${selector}{${properties.join(';')}}\n`;
  }
  // The pages not in front wait in a template each until the view first needs them: the
  // browser then parses their markup but gives their controls no style, no place in the
  // document's forms and no look from autofill while the page starts (Chromium's autofill reads
  // every form control once the document is parsed: about 30 ms on the busy test machine).
  for (const panel of root.querySelectorAll<HTMLElement>('.panel[hidden]')) {
    const kept = root.ownerDocument.createElement('template');
    kept.content.append(...panel.childNodes);
    panel.append(kept);
  }
  return rules;
}
