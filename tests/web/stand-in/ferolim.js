// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the WebAssembly module, for the browser view's own tests only: it speaks the
// module's wire (web/src/contract.ts: call(event, ...args) and whole records) for a few fields
// of one page (three grade fields, two radio buttons, a result field and a button) so that the
// view's rendering, patching and focus handling can be checked without the real page model. Its
// "calculation" is a fixed text.
const rows = [
  { name: 'PageControl', kind: 'pageControl', parent: 'Form1', x: 5, y: 5, width: 868, height: 612, accessibleName: 'Seiten', tabOrder: 0 },
  { name: 'Noten_D', kind: 'page', parent: 'PageControl', x: 0, y: 0, width: 0, height: 0, caption: 'Notendurchschnitt', tabOrder: 0 },
  { name: 'Info', kind: 'page', parent: 'PageControl', x: 0, y: 0, width: 0, height: 0, caption: 'Info', tabOrder: 1 },
  { name: 'GroupBox1_3', kind: 'group', parent: 'Noten_D', page: 'Noten_D', x: 5, y: 0, width: 850, height: 533, caption: ' Notendurchschnitt ', font: { family: 'Arial', size: 18, bold: true }, tabOrder: 0 },
  { name: 'Wahl_Radio3', kind: 'radio', focus: 'choice', parent: 'GroupBox1_3', page: 'Noten_D', group: 'Wahl', x: 100, y: 40, width: 80, height: 25, caption: '&eine', checked: true, noTabStop: true, tabOrder: 0, font: { family: 'Arial', size: 17, bold: false } },
  { name: 'Wahl2_Radio3', kind: 'radio', focus: 'choice', parent: 'GroupBox1_3', page: 'Noten_D', group: 'Wahl', x: 200, y: 40, width: 80, height: 25, caption: '&zwei', noTabStop: true, tabOrder: 1, font: { family: 'Arial', size: 17, bold: false } },
  { name: 'N1_Edit3', kind: 'edit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 30, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 1', tabOrder: 2, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'N2_Edit3', kind: 'edit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 79, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 2', tabOrder: 3, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'N3_Edit3', kind: 'edit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 128, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 3', tabOrder: 4, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'Durchschnitt_Label3', kind: 'label', parent: 'GroupBox1_3', page: 'Noten_D', x: 118, y: 205, width: 92, height: 19, caption: 'Durchschnitt', labelFor: 'NotenDurchschnitt_Edit3', font: { family: 'Arial', size: 17, bold: false } },
  { name: 'NotenDurchschnitt_Edit3', kind: 'display', parent: 'GroupBox1_3', page: 'Noten_D', x: 250, y: 200, width: 80, height: 30, accessibleName: 'Durchschnitt', focus: 'never', mainResult: true, tabOrder: 5, font: { family: 'Arial', size: 20, bold: true } },
  { name: 'Rechne_Button3', kind: 'button', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 400, y: 200, width: 346, height: 30, caption: 'Berechne Notendurchschnitt', tabOrder: 6, font: { family: 'Arial', size: 20, bold: false } },
  { name: 'Info_GroupBox5', kind: 'group', parent: 'Info', page: 'Info', x: 5, y: 0, width: 850, height: 569, caption: ' Ferolim ', font: { family: 'Arial', size: 18, bold: true }, tabOrder: 0 },
  { name: 'InfoText', kind: 'memo', focus: 'reading', parent: 'Info_GroupBox5', page: 'Info', x: 31, y: 39, width: 786, height: 514, accessibleName: 'Info', tabOrder: 0, font: { family: 'Times New Roman', size: 20, bold: false } },
];

// Every row with every field of a layout row, as the module writes them.
const layout = rows.map((row) => ({
  font: null,
  caption: '',
  accessibleName: '',
  readerName: row.accessibleName ?? (row.caption ?? '').replace(/&(.)/g, '$1').trim(),
  focus: 'never',
  tabOrder: -1,
  maxLength: 0,
  hidden: false,
  checked: false,
  noTabStop: false,
  mainResult: false,
  toggle: false,
  labelFor: null,
  group: null,
  page: null,
  ...row,
}));

const info = 'Ferolim (stand-in)\n\nDieses Modul steht nur in den Tests des Browsers für das echte.';
const fields = ['N1_Edit3', 'N2_Edit3', 'N3_Edit3'];
const next = { N1_Edit3: 'N2_Edit3', N2_Edit3: 'N3_Edit3', N3_Edit3: 'Rechne_Button3' };

// A control's whole state, as the module sends it.
const control = (state) => ({
  text: '',
  caption: '',
  shown: true,
  tabStop: false,
  checked: false,
  error: false,
  refused: false,
  description: '',
  ...state,
});
const patch = (controls, rest = {}) => ({
  controls,
  focus: null,
  select: false,
  pages: {},
  sheet: null,
  selected: null,
  clipboard: null,
  waits: false,
  ...rest,
});
const pageState = (state = {}) => ({ error: false, reason: '', results: '', rechenweg: '', errorField: 'NotenDurchschnitt_Edit3', ...state });

class Ferolim {
  constructor(separator) {
    this.separator = separator;
    this.texts = { N1_Edit3: '', N2_Edit3: '', N3_Edit3: '' };
    this.ready = true;
    this.page = pageState();
    this.checked = 'Wahl_Radio3';
  }
  call(event, ...args) {
    const known = (name) => {
      if (!layout.some((row) => row.name === name)) throw new Error(`Ferolim: unknown control ${name}`);
    };
    switch (event) {
      case 'layout':
        return layout;
      case 'controls':
        return layout.map(({ name, kind, page, readerName }) => ({ name, kind, page, readerName }));
      case 'info':
        return info;
      case 'state':
        return this.state();
      case 'separator':
        this.separator = args[0];
        return patch({});
      case 'edit':
        known(args[0]);
        return this.edit(args[0], args[1]);
      case 'choose':
        known(args[0]);
        return this.choose(args[0]);
      case 'press':
        known(args[0]);
        return this.press(args[0]);
      case 'copy':
        known(args[0]);
        return patch({}, { clipboard: args[0] === 'Rechne_Button3' && !this.ready ? { text: this.page.results, html: '' } : null });
      case 'paste':
        known(args[0]);
        return null;
      default:
        throw new Error(`Ferolim: unknown event ${event}`);
    }
  }
  state() {
    const controls = {};
    for (const row of layout) controls[row.name] = control({ caption: row.caption, checked: row.checked });
    for (const name of fields) controls[name] = control({ text: this.texts[name], tabStop: true });
    controls.Wahl_Radio3 = control({ caption: '&eine', checked: this.checked === 'Wahl_Radio3' });
    controls.Wahl2_Radio3 = control({ caption: '&zwei', checked: this.checked === 'Wahl2_Radio3' });
    controls.Rechne_Button3 = control({ caption: 'Berechne Notendurchschnitt', tabStop: true });
    controls.InfoText = control({ text: info });
    return patch(controls, { focus: 'N1_Edit3', pages: { Noten_D: this.page } });
  }
  edit(name, text) {
    this.texts[name] = text;
    return patch({ [name]: control({ text, tabStop: true }) }, { focus: text.length === 1 ? next[name] : null, pages: { Noten_D: this.page } });
  }
  choose(name) {
    this.checked = name;
    const cleared = this.clear();
    cleared.focus = 'N1_Edit3';
    cleared.controls[name] = control({ caption: name === 'Wahl_Radio3' ? '&eine' : '&zwei', checked: true, tabStop: true });
    return cleared;
  }
  press(name) {
    if (name !== 'Rechne_Button3') throw new Error(`Ferolim: a button the stand-in does not have: ${name}`);
    this.ready = !this.ready;
    if (this.ready) {
      const cleared = this.clear();
      cleared.focus = 'N1_Edit3';
      return cleared;
    }
    const refused = fields.filter((field) => this.texts[field] !== '' && !/^[1-6]$/.test(this.texts[field]));
    // A patch may name a control of any page: here the Info page's text counts the calculations.
    this.calculations = (this.calculations ?? 0) + 1;
    const controls = {
      Rechne_Button3: control({ caption: 'Neue Eingabe', tabStop: true }),
      InfoText: control({ text: `Berechnungen: ${this.calculations}` }),
    };
    for (const field of refused) controls[field] = control({ text: this.texts[field], tabStop: true, refused: true });
    if (refused.length > 0) {
      const reason = `„Note ${refused[0].slice(1, 2)}“: „${this.texts[refused[0]]}“ ist keine Note (1 bis 6)`;
      controls.NotenDurchschnitt_Edit3 = control({ text: '  Error', error: true, description: reason });
      this.page = pageState({ error: true, reason, results: reason });
      return patch(controls, { pages: { Noten_D: this.page } });
    }
    controls.NotenDurchschnitt_Edit3 = control({ text: `  stand-in${this.separator}0` });
    const rechenweg = `Summe: stand-in\nDurchschnitt: stand-in${this.separator}0`;
    this.page = pageState({ results: `Durchschnitt stand-in${this.separator}0`, rechenweg });
    return patch(controls, { pages: { Noten_D: this.page } });
  }
  clear() {
    const controls = {};
    for (const name of fields) {
      this.texts[name] = '';
      controls[name] = control({ tabStop: true });
    }
    controls.NotenDurchschnitt_Edit3 = control();
    controls.Rechne_Button3 = control({ caption: 'Berechne Notendurchschnitt', tabStop: true });
    this.ready = true;
    this.page = pageState();
    return patch(controls, { pages: { Noten_D: this.page } });
  }
  delete() {}
}

export default async function createFerolim() {
  return { Ferolim };
}
