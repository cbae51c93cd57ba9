// The browser view: attaches to the window's controls, which the site's build wrote into the
// page with the model's start state (render.ts), forwards every user event to the page model and
// applies the patches it returns in place. It holds no page rule: which field shows, where the
// focus goes, what a click clears and what a result says all come from the model.

import type { ControlPatch, Kind, PageModel, Patch } from './contract';

interface Control {
  name: string;
  kind: Kind;
  page?: string; // the page (tab sheet) that holds it
  mainResult: boolean;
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
  errorField?: HTMLElement; // the field that shows the error display, once the model named it
  rechenweg: string; // the worked calculation of the results shown, "" for none
  weg?: HTMLDetailsElement; // its section below the page, made when there first is one
}

export const entryKinds = new Set<string>(['edit', 'markEdit', 'weightEdit']);

export function stripMnemonic(caption: string): string {
  return caption.replace(/&(.)/g, '$1');
}

// What each element that render.ts made for a layout row is.
function kindOf(box: HTMLElement): Kind {
  const has = (name: string) => box.classList.contains(name);
  if (has('panel')) return 'page';
  if (has('page-control')) return 'pageControl';
  if (has('box')) return 'group';
  if (has('radio')) return 'radio';
  if (has('entry')) return 'edit';
  if (has('display')) return 'display';
  if (has('calc')) return 'button';
  if (has('memo')) return 'memo';
  if (has('results')) return 'table';
  return 'label';
}

// A results table from the model's text: tab-separated cells, the first line the column titles,
// the first cell of each further line the row's header.
function fillTable(table: HTMLElement, text: string): void {
  const doc = table.ownerDocument;
  const [titles, ...rows] = text.split('\n');
  const head = doc.createElement('thead');
  const titleRow = doc.createElement('tr');
  for (const title of (titles ?? '').split('\t')) {
    const cell = doc.createElement('th');
    cell.scope = 'col';
    cell.textContent = title;
    titleRow.appendChild(cell);
  }
  head.appendChild(titleRow);
  const body = doc.createElement('tbody');
  for (const row of rows) {
    const line = doc.createElement('tr');
    row.split('\t').forEach((text, column) => {
      const cell = doc.createElement(column === 0 ? 'th' : 'td');
      if (column === 0) cell.setAttribute('scope', 'row');
      cell.textContent = text;
      line.appendChild(cell);
    });
    body.appendChild(line);
  }
  table.replaceChildren(head, body);
}

export class View {
  private readonly controls = new Map<string, Control>();
  private readonly pages = new Map<string, PageParts>();
  private readonly pageNames: string[] = [];
  private readonly tabs = new Map<string, { tab: HTMLElement; panel: HTMLElement }>(); // by page
  private readonly kept = new Map<string, HTMLTemplateElement>(); // pages not yet in the document
  private readonly tablist: HTMLElement;
  // A text that the next copy event puts on the clipboard (the "Rechenweg kopieren" button).
  private pendingCopy: string | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly model: PageModel,
  ) {
    this.tablist = root.querySelector<HTMLElement>('[role="tablist"]')!;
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
      const kind = kindOf(box);
      const target = kind === 'radio' ? box.querySelector<HTMLElement>('input')! : box;
      let captionNode: HTMLElement | undefined;
      if (kind === 'group') captionNode = box.querySelector<HTMLElement>(':scope > .legend') ?? undefined;
      else if (kind === 'radio') captionNode = box.querySelector<HTMLElement>('span') ?? undefined;
      else if (kind === 'label' || kind === 'button') captionNode = box;
      const page = kind === 'page' ? box : box.closest<HTMLElement>('.panel');
      this.controls.set(name, {
        name,
        kind,
        page: page?.dataset.name,
        mainResult: box.classList.contains('main'),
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
      if (!control || !entryKinds.has(control.kind)) return;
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
      if (button.classList.contains('copy')) {
        const page = this.pages.get(button.closest<HTMLElement>('.panel')?.dataset.name ?? '');
        if (page) this.copyText(page.rechenweg);
        return;
      }
      if (this.controls.get(button.id)?.kind === 'button') {
        this.apply(JSON.parse(this.model.press(button.id)) as Patch);
      }
    });
    // A control that the layout table lets never take the focus (a result field: read and
    // copied, not entered) keeps a click from moving it there, as on the desktop.
    this.root.addEventListener('mousedown', (event) => {
      const target = event.target as HTMLElement;
      if (target.closest?.('[data-focus="never"]')) event.preventDefault();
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
      if (!control || control.kind !== 'button' || !control.page) return;
      const results = this.model.copy
        ? this.model.copy(control.name)
        : (this.pages.get(control.page)?.results ?? '');
      if (!results || !event.clipboardData) return;
      event.clipboardData.setData('text/plain', results);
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
    if (focusTab) this.tabs.get(page)?.tab.focus();
  }

  apply(patch: Patch): void {
    if (patch.error) console.error(`Ferolim: ${patch.error}`);
    const touched = new Set<PageParts>();
    for (const [name, change] of Object.entries(patch.controls ?? {})) {
      const control = this.control(name);
      if (!control) {
        console.error(`Ferolim: no control ${name}`);
        continue;
      }
      const page = control.page ? this.pages.get(control.page) : undefined;
      this.applyControl(control, change, page);
      if (page) touched.add(page);
    }
    for (const [name, change] of Object.entries(patch.pages ?? {})) {
      this.unpack(name);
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
      const target = this.control(patch.focus)?.target;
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
      } else if (kind === 'memo' && target.textContent !== change.text) {
        target.textContent = change.text;
      } else if (kind === 'table') {
        fillTable(target, change.text);
      }
    }
    // Which page is in front is the tab list's: a page's own visibility is not its panel's.
    if (change.shown !== undefined && kind !== 'page' && box.hidden === change.shown) box.hidden = !change.shown;
    // A control the layout table lets never take the focus stays out of the Tab order; the
    // Info text always can, since a text that scrolls must be reachable by keyboard to be read.
    if (change.tabStop !== undefined && target.dataset.focus !== 'never' && kind !== 'memo') {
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
    // A main result field's error display and its reason, a refused field's own reason (shown on
    // hover, as the desktop's tooltip), a button's description (the results): the page's status.
    if (change.error !== undefined && kind === 'display') {
      target.classList.toggle('error', change.error);
      if (page) page.errorField = target;
    }
    if (page && kind === 'display' && control.mainResult) {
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
    const field = page.errorField ?? page.firstResult;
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
