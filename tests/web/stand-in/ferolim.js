// A stand-in for the WebAssembly module, for the browser view's own tests only: it speaks the
// module's JavaScript contract for a few fields of one page (three grade fields, two radio
// buttons, a result field and a button) so that the view's rendering, patching and focus
// handling can be checked without the real page model. Its "calculation" is a fixed text.
const layout = [
  { name: 'PageControl', kind: 'pageControl', parent: 'Form1', x: 5, y: 5, width: 868, height: 612, accessibleName: 'Seiten', tabOrder: 0 },
  { name: 'Noten_D', kind: 'page', parent: 'PageControl', x: 0, y: 0, width: 0, height: 0, caption: 'Notendurchschnitt', tabOrder: 0 },
  { name: 'Info', kind: 'page', parent: 'PageControl', x: 0, y: 0, width: 0, height: 0, caption: 'Info', tabOrder: 1 },
  { name: 'GroupBox1_3', kind: 'group', parent: 'Noten_D', page: 'Noten_D', x: 5, y: 0, width: 850, height: 533, caption: ' Notendurchschnitt ', font: { family: 'Arial', size: 18, bold: true }, tabOrder: 0 },
  { name: 'Wahl_Radio3', kind: 'radio', focus: 'choice', parent: 'GroupBox1_3', page: 'Noten_D', group: 'Wahl', x: 100, y: 40, width: 80, height: 25, caption: '&eine', checked: true, tabStop: false, tabOrder: 0, font: { family: 'Arial', size: 17, bold: false } },
  { name: 'Wahl2_Radio3', kind: 'radio', focus: 'choice', parent: 'GroupBox1_3', page: 'Noten_D', group: 'Wahl', x: 200, y: 40, width: 80, height: 25, caption: '&zwei', tabStop: false, tabOrder: 1, font: { family: 'Arial', size: 17, bold: false } },
  { name: 'N1_Edit3', kind: 'markEdit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 30, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 1', tabOrder: 2, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'N2_Edit3', kind: 'markEdit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 79, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 2', tabOrder: 3, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'N3_Edit3', kind: 'markEdit', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 128, y: 100, width: 21, height: 28, maxLength: 1, accessibleName: 'Note 3', tabOrder: 4, font: { family: 'Courier', size: 20, bold: true } },
  { name: 'Durchschnitt_Label3', kind: 'label', parent: 'GroupBox1_3', page: 'Noten_D', x: 118, y: 205, width: 92, height: 19, caption: 'Durchschnitt', labelFor: 'NotenDurchschnitt_Edit3', font: { family: 'Arial', size: 17, bold: false } },
  { name: 'NotenDurchschnitt_Edit3', kind: 'display', parent: 'GroupBox1_3', page: 'Noten_D', x: 250, y: 200, width: 80, height: 30, accessibleName: 'Durchschnitt', focus: 'never', mainResult: true, tabOrder: 5, font: { family: 'Arial', size: 20, bold: true } },
  { name: 'Rechne_Button3', kind: 'button', focus: 'entry', parent: 'GroupBox1_3', page: 'Noten_D', x: 400, y: 200, width: 346, height: 30, caption: 'Berechne Notendurchschnitt', tabOrder: 6, font: { family: 'Arial', size: 20, bold: false } },
  { name: 'Info_GroupBox5', kind: 'group', parent: 'Info', page: 'Info', x: 5, y: 0, width: 850, height: 569, caption: ' Ferolim ', font: { family: 'Arial', size: 18, bold: true }, tabOrder: 0 },
  { name: 'InfoText', kind: 'memo', focus: 'reading', parent: 'Info_GroupBox5', page: 'Info', x: 31, y: 39, width: 786, height: 514, accessibleName: 'Info', tabOrder: 0, font: { family: 'Times New Roman', size: 20, bold: false } },
];

const fields = ['N1_Edit3', 'N2_Edit3', 'N3_Edit3'];
const next = { N1_Edit3: 'N2_Edit3', N2_Edit3: 'N3_Edit3', N3_Edit3: 'Rechne_Button3' };

class Ferolim {
  constructor(separator) {
    this.separator = separator;
    this.texts = { N1_Edit3: '', N2_Edit3: '', N3_Edit3: '' };
    this.ready = true;
  }
  state() {
    const controls = {};
    for (const name of fields) controls[name] = { text: this.texts[name], refused: false };
    controls.NotenDurchschnitt_Edit3 = { text: '' };
    controls.Rechne_Button3 = { caption: 'Berechne Notendurchschnitt' };
    return JSON.stringify({ controls, focus: 'N1_Edit3', pages: { Noten_D: { error: false, reason: '', results: '' } } });
  }
  edit(name, text) {
    if (!(name in this.texts)) return JSON.stringify({ error: `unknown control ${name}` });
    this.texts[name] = text;
    const patch = { controls: { [name]: { refused: false } }, focus: text.length === 1 ? next[name] : null };
    return JSON.stringify(patch);
  }
  choose(name) {
    const patch = this.clear();
    patch.focus = 'N1_Edit3';
    patch.controls[name] = { checked: true, tabStop: true };
    return JSON.stringify(patch);
  }
  press(name) {
    if (name !== 'Rechne_Button3') return JSON.stringify({ error: `unknown control ${name}` });
    this.ready = !this.ready;
    if (this.ready) {
      const patch = this.clear();
      patch.focus = 'N1_Edit3';
      return JSON.stringify(patch);
    }
    const refused = fields.filter((field) => this.texts[field] !== '' && !/^[1-6]$/.test(this.texts[field]));
    // A patch may name a control of any page: here the Info page's text counts the calculations.
    this.calculations = (this.calculations ?? 0) + 1;
    const controls = { Rechne_Button3: { caption: 'Neue Eingabe' }, InfoText: { text: `Berechnungen: ${this.calculations}` } };
    for (const field of refused) controls[field] = { refused: true };
    if (refused.length > 0) {
      controls.NotenDurchschnitt_Edit3 = { text: '  Error' };
      const reason = `„Note ${refused[0].slice(1, 2)}“: „${this.texts[refused[0]]}“ ist keine Note (1 bis 6)`;
      return JSON.stringify({ controls, pages: { Noten_D: { error: true, reason, results: reason, rechenweg: '' } } });
    }
    controls.NotenDurchschnitt_Edit3 = { text: `  stand-in${this.separator}0` };
    const rechenweg = `Summe: stand-in\nDurchschnitt: stand-in${this.separator}0`;
    return JSON.stringify({ controls, pages: { Noten_D: { error: false, reason: '', results: `Durchschnitt stand-in${this.separator}0`, rechenweg } } });
  }
  clear() {
    const controls = {};
    for (const name of fields) {
      this.texts[name] = '';
      controls[name] = { text: '', refused: false };
    }
    controls.NotenDurchschnitt_Edit3 = { text: '' };
    controls.Rechne_Button3 = { caption: 'Berechne Notendurchschnitt' };
    this.ready = true;
    return { controls, pages: { Noten_D: { error: false, reason: '', results: '', rechenweg: '' } } };
  }
}

export default async function createFerolim() {
  return {
    layoutJson: () => JSON.stringify(layout),
    infoText: () => 'Ferolim (stand-in)\n\nDieses Modul steht nur in den Tests des Browsers für das echte.',
    Ferolim,
  };
}
