// The browser view: builds native HTML controls from the layout rows once, forwards every user
// event to the page model and applies the patches it returns in place. It holds no page rule:
// which field shows, where the focus goes, what a click clears and what a result says all come
// from the model.

import type { ControlPatch, LayoutRow, PageModel, Patch } from './contract';

interface Control {
  row: LayoutRow;
  // the element placed in the layout (for a radio button its label, which holds the input)
  box: HTMLElement;
  // the element that takes the focus, the text or the check mark (the input of a radio button)
  target: HTMLElement;
  // where a caption is written
  captionNode?: HTMLElement;
}

interface PageParts {
  tab: HTMLButtonElement;
  panel: HTMLElement;
  status: HTMLElement; // the reason of an error in text, the results for screen readers
  error: boolean; // the main result field shows the error display
  reason: string; // why, in words
  results: string; // the results as one line: what Ctrl+C on the page's button copies
  mainResults: HTMLElement[];
  errorField?: HTMLElement; // the field that shows the error display, once the model named it
  rechenweg: string; // the worked calculation of the results shown, "" for none
  weg?: HTMLDetailsElement; // its section below the page, made when there first is one
}

const entryKinds = new Set(['edit', 'markEdit', 'weightEdit']);

function stripMnemonic(caption: string): string {
  return caption.replace(/&(.)/g, '$1');
}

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
  const hasEntries = rows.some((row) => entryKinds.has(row.kind));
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

export class View {
  private readonly controls = new Map<string, Control>();
  private readonly pages = new Map<string, PageParts>();
  private readonly pageNames: string[] = [];
  private readonly tablist: HTMLElement;
  // A text that the next copy event puts on the clipboard (the "Rechenweg kopieren" button).
  private pendingCopy: string | null = null;

  constructor(
    private readonly root: HTMLElement,
    rows: LayoutRow[],
    infoText: string,
    private readonly model: PageModel,
  ) {
    this.tablist = document.createElement('div');
    this.tablist.setAttribute('role', 'tablist');
    this.tablist.className = 'tabs';
    this.build(rows, infoText);
    this.listen();
  }

  // The model's full state at start. As a window that is first activated, the page then puts
  // the focus on the first control in Tab order of the page in front, unless the model named one.
  start(): void {
    const patch = JSON.parse(this.model.state()) as Patch;
    this.apply(patch);
    if (patch.focus) return;
    const panel = [...this.pages.values()].find((page) => !page.panel.hidden)?.panel;
    const first = [...(panel?.querySelectorAll<HTMLElement>('input, button, [tabindex]') ?? [])].find(
      (element) => element.tabIndex >= 0 && element.getClientRects().length > 0,
    );
    first?.focus();
  }

  private build(rows: LayoutRow[], infoText: string): void {
    const kinds = new Map(rows.map((row) => [row.name, row.kind]));
    const children = new Map<string, LayoutRow[]>();
    for (const row of rows) {
      const parent = row.parent ?? '';
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent)!.push(row);
    }
    for (const row of rows) this.create(row, infoText, children.has(row.name));
    // Place every control in its parent: Tab order in the document, the screen order of the
    // narrow layout as a CSS order.
    for (const [parentName, siblings] of children) {
      // the window itself ("Form1") is the page's root element
      const parent = this.containerOf(parentName) ?? this.root;
      const order = flowOrder(siblings, kinds);
      for (const row of documentOrder(siblings)) {
        const control = this.controls.get(row.name)!;
        if (row.kind === 'page') continue; // its tab and panel were placed on creation
        control.box.style.setProperty('--order', String(order.get(row.name)));
        parent.appendChild(control.box);
      }
    }
  }

  private containerOf(name: string): HTMLElement | undefined {
    const page = this.pages.get(name);
    if (page) return page.panel.querySelector<HTMLElement>('.page-area')!;
    return this.controls.get(name)?.box;
  }

  private place(element: HTMLElement, row: LayoutRow): void {
    element.classList.add('at');
    element.style.setProperty('--x', String(row.x));
    element.style.setProperty('--y', String(row.y));
    element.style.setProperty('--w', String(row.width));
    element.style.setProperty('--h', String(row.height));
    if (row.font) {
      element.style.setProperty('--fs', String(row.font.size));
      element.classList.add(fontClass(row.font.family));
      element.classList.add(row.font.bold ? 'bold' : 'regular');
    }
  }

  private create(row: LayoutRow, infoText: string, hasChildren: boolean): void {
    const caption = stripMnemonic(row.caption ?? '');
    const name = row.accessibleName ?? '';
    let box: HTMLElement;
    let target: HTMLElement;
    let captionNode: HTMLElement | undefined;
    switch (row.kind) {
      case 'pageControl': {
        box = target = document.createElement('div');
        box.className = 'pages';
        box.appendChild(this.tablist);
        if (name) this.tablist.setAttribute('aria-label', name);
        break;
      }
      case 'page': {
        const tab = document.createElement('button');
        tab.type = 'button';
        tab.id = `tab-${row.name}`;
        tab.setAttribute('role', 'tab');
        tab.textContent = caption;
        const panel = document.createElement('section');
        panel.id = `panel-${row.name}`;
        panel.className = 'panel';
        panel.setAttribute('role', 'tabpanel');
        panel.setAttribute('aria-labelledby', tab.id);
        tab.setAttribute('aria-controls', panel.id);
        // Each page's controls in a form of their own: Chromium's autofill walks every form
        // control outside a form, with a layout check each, whenever a field takes the focus,
        // which the focus advance after every typed mark does; a form limits that to one page.
        // The form is never sent (see the submit listener).
        const area = document.createElement('form');
        area.className = 'page-area';
        area.noValidate = true;
        const status = document.createElement('p');
        status.className = 'status';
        status.id = `status-${row.name}`;
        status.setAttribute('role', 'status');
        panel.append(area, status);
        this.tablist.appendChild(tab);
        const pageControl = this.controls.get(row.parent ?? '');
        (pageControl?.box ?? this.root).appendChild(panel);
        this.pages.set(row.name, {
          tab,
          panel,
          status,
          error: false,
          reason: '',
          results: '',
          mainResults: [],
          rechenweg: '',
        });
        this.pageNames.push(row.name);
        box = target = panel;
        break;
      }
      case 'group': {
        box = target = document.createElement('div');
        box.className = hasChildren ? 'box' : 'box empty';
        if (caption.trim()) {
          const legend = document.createElement('span');
          legend.className = 'legend';
          legend.id = `legend-${row.name}`;
          legend.textContent = caption.trim();
          box.appendChild(legend);
          box.classList.add('captioned');
          box.setAttribute('role', 'group');
          box.setAttribute('aria-labelledby', legend.id);
          captionNode = legend;
        } else if (name) {
          box.setAttribute('role', 'group');
          box.setAttribute('aria-label', name);
        }
        break;
      }
      case 'label': {
        const label = document.createElement(row.labelFor ? 'label' : 'span');
        if (row.labelFor) (label as HTMLLabelElement).htmlFor = row.labelFor;
        label.className = 'label';
        label.textContent = caption;
        box = target = captionNode = label;
        break;
      }
      case 'radio': {
        const label = document.createElement('label');
        label.className = 'radio';
        const input = document.createElement('input');
        input.type = 'radio';
        input.id = row.name;
        input.name = row.group ?? row.parent ?? row.name;
        input.checked = row.checked ?? false;
        const text = document.createElement('span');
        text.textContent = caption;
        label.append(input, text);
        box = label;
        target = input;
        captionNode = text;
        break;
      }
      case 'edit':
      case 'markEdit':
      case 'weightEdit': {
        const input = document.createElement('input');
        input.type = 'text';
        input.id = row.name;
        input.className = 'entry';
        input.inputMode = 'numeric';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('autocapitalize', 'off');
        input.setAttribute('autocorrect', 'off');
        input.setAttribute('enterkeyhint', 'next');
        if (row.maxLength) input.maxLength = row.maxLength;
        if (name) input.setAttribute('aria-label', name);
        box = target = input;
        break;
      }
      case 'display': {
        const input = document.createElement('input');
        input.type = 'text';
        input.id = row.name;
        input.className = row.mainResult ? 'display main' : 'display';
        input.readOnly = true;
        input.tabIndex = -1;
        input.autocomplete = 'off'; // nothing to fill in, and autofill then skips it on every focus
        if (name) input.setAttribute('aria-label', name);
        box = target = input;
        if (row.mainResult && row.page) this.pages.get(row.page)?.mainResults.push(input);
        break;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = row.name;
        button.className = 'calc';
        button.textContent = caption;
        if (name) button.setAttribute('aria-label', name);
        box = target = captionNode = button;
        break;
      }
      case 'memo': {
        const memo = document.createElement('div');
        memo.id = row.name;
        memo.className = 'memo';
        memo.tabIndex = 0; // a scrolled text must be reachable by keyboard to be read
        memo.setAttribute('role', 'region');
        memo.setAttribute('aria-label', name || caption || row.name);
        memo.textContent = infoText;
        box = target = memo;
        break;
      }
      default:
        throw new Error(`layout: unknown kind ${String(row.kind)} of ${row.name}`);
    }
    if (row.kind !== 'page' && row.kind !== 'pageControl') this.place(box, row);
    if (row.kind === 'pageControl') box.classList.add('page-control');
    box.dataset.name = row.name;
    if (row.hidden) box.hidden = true;
    const noTabStop = row.noTabStop === true || row.tabStop === false;
    if (noTabStop && row.kind !== 'display' && row.kind !== 'memo') target.tabIndex = -1;
    this.controls.set(row.name, { row, box, target, captionNode });
  }

  private listen(): void {
    this.root.addEventListener('input', (event) => {
      const input = event.target as HTMLInputElement;
      const control = this.controls.get(input.id);
      if (!control || !entryKinds.has(control.row.kind)) return;
      // The model answers at once, and the focus moves within this handler: on-screen keyboards
      // stay open only when the focus moves while the user's input is being handled.
      this.apply(JSON.parse(this.model.edit(input.id, input.value)) as Patch);
    });
    this.root.addEventListener('change', (event) => {
      const input = event.target as HTMLInputElement;
      if (input.type !== 'radio' || !input.checked) return;
      this.apply(JSON.parse(this.model.choose(input.id)) as Patch);
    });
    this.root.addEventListener('click', (event) => {
      const button = (event.target as HTMLElement).closest('button');
      if (!button) return;
      if (button.getAttribute('role') === 'tab') {
        this.showPage(button.id.replace(/^tab-/, ''), false);
        return;
      }
      if (this.controls.get(button.id)?.row.kind === 'button') {
        this.apply(JSON.parse(this.model.press(button.id)) as Patch);
      }
    });
    // Enter in a page with a single text field would send its form; nothing is ever sent.
    this.root.addEventListener('submit', (event) => event.preventDefault());
    this.tablist.addEventListener('keydown', (event) => this.tabKey(event));
    // Ctrl+C (Cmd+C) on a page's calculate button copies the page's results as one line.
    document.addEventListener('copy', (event) => {
      if (this.pendingCopy !== null && event.clipboardData) {
        event.clipboardData.setData('text/plain', this.pendingCopy);
        event.preventDefault();
        return;
      }
      const active = document.activeElement as HTMLElement | null;
      const control = active ? this.controls.get(active.id) : undefined;
      if (!control || control.row.kind !== 'button' || !control.row.page) return;
      const results = this.model.copy
        ? this.model.copy(control.row.name)
        : (this.pages.get(control.row.page)?.results ?? '');
      if (!results || !event.clipboardData) return;
      event.clipboardData.setData('text/plain', results);
      event.preventDefault();
    });
  }

  // The page tabs work as a web tab list: arrows, Home and End choose and focus a tab.
  private tabKey(event: KeyboardEvent): void {
    const current = this.pageNames.findIndex((page) => this.pages.get(page)!.tab === event.target);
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
    for (const [name, parts] of this.pages) {
      const selected = name === page;
      parts.tab.setAttribute('aria-selected', String(selected));
      parts.tab.tabIndex = selected ? 0 : -1;
      if (parts.panel.hidden === selected) parts.panel.hidden = !selected;
    }
    if (focusTab) this.pages.get(page)?.tab.focus();
  }

  apply(patch: Patch): void {
    if (patch.error) console.error(`Ferolim: ${patch.error}`);
    const touched = new Set<PageParts>();
    for (const [name, change] of Object.entries(patch.controls ?? {})) {
      const control = this.controls.get(name);
      if (!control) {
        console.error(`Ferolim: no control ${name}`);
        continue;
      }
      const page = control.row.page ? this.pages.get(control.row.page) : undefined;
      this.applyControl(control, change, page);
      if (page) touched.add(page);
    }
    for (const [name, change] of Object.entries(patch.pages ?? {})) {
      const page = this.pages.get(name);
      if (!page) continue;
      if (change.error !== undefined) page.error = change.error;
      if (change.reason !== undefined) page.reason = change.reason;
      if (change.results !== undefined) page.results = change.results;
      if (change.rechenweg !== undefined) page.rechenweg = change.rechenweg;
      touched.add(page);
    }
    for (const page of touched) this.showStatus(page);
    if (patch.focus) {
      const target = this.controls.get(patch.focus)?.target;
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
    const kind = control.row.kind;
    if (change.text !== undefined) {
      if (target instanceof HTMLInputElement) {
        if (target.value !== change.text) target.value = change.text;
      } else if (kind === 'memo' && target.textContent !== change.text) {
        target.textContent = change.text;
      }
    }
    // Which page is in front is the tab list's: a page's own visibility is not its panel's.
    if (change.shown !== undefined && kind !== 'page' && box.hidden === change.shown) box.hidden = !change.shown;
    // A display field never takes the focus; the Info text always can, since a text that
    // scrolls must be reachable by keyboard to be read.
    if (change.tabStop !== undefined && kind !== 'display' && kind !== 'memo') {
      const index = change.tabStop ? 0 : -1;
      if (target.tabIndex !== index) target.tabIndex = index;
    }
    if (change.checked !== undefined && target instanceof HTMLInputElement) {
      target.checked = change.checked;
    }
    if (change.caption !== undefined && control.captionNode) {
      const caption = stripMnemonic(change.caption);
      const text = control.row.kind === 'group' ? caption.trim() : caption;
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
    // A main result field's error display and its reason, a refused field's own reason (shown on
    // hover, as the desktop's tooltip), a button's description (the results): the page's status.
    if (change.error !== undefined && kind === 'display') {
      target.classList.toggle('error', change.error);
      if (page) page.errorField = target;
    }
    if (page && kind === 'display' && control.row.mainResult) {
      if (change.error !== undefined && (change.error || page.errorField === target)) page.error = change.error;
      if (change.description !== undefined && change.error !== false) page.reason = change.description;
    } else if (change.description !== undefined) {
      if (entryKinds.has(kind)) {
        if (change.description) target.title = change.description;
        else target.removeAttribute('title');
      } else if (page && kind === 'button') {
        page.results = change.description;
      }
    }
  }

  // The status line says why a calculation failed, in text; otherwise it holds the results for
  // screen readers only, since the result fields show them.
  private showStatus(page: PageParts): void {
    // The error display is on one field: the one the model marks, else the page's first main
    // result field (its average).
    const field = page.errorField ?? page.mainResults[0];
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
      copy.addEventListener('click', () => this.copyText(page.rechenweg));
      weg.append(summary, lines, copy);
      page.panel.insertBefore(weg, page.status);
      page.weg = weg;
    }
    const lines = page.weg.querySelector('.lines')!;
    if (lines.textContent !== page.rechenweg) lines.textContent = page.rechenweg;
    if (page.weg.hidden === Boolean(page.rechenweg)) page.weg.hidden = !page.rechenweg;
  }

  private copyText(text: string): void {
    this.pendingCopy = text;
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } finally {
      this.pendingCopy = null;
    }
    if (!copied && navigator.clipboard) void navigator.clipboard.writeText(text).catch(() => {});
  }
}
