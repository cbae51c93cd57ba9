// SPDX-License-Identifier: GPL-3.0-or-later
// The browser view's WebAssembly module under Node: its JavaScript face gives the page model's
// answers as JSON (the model's own behaviour is tested in tests/page/), and it holds nothing a
// Content-Security-Policy without 'unsafe-eval' would refuse.
// Usage: node tests/wasm/module_test.mjs DIR [CONTRACT]   (DIR holds ferolim.js and ferolim.wasm;
// CONTRACT is the program that writes web/src/contract.ts, which must match the file)

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const dir = path.resolve(process.argv[2] ?? '.');
const { default: createFerolim } = await import(pathToFileURL(path.join(dir, 'ferolim.js')).href);
// The module is built for browsers: under Node it gets its .wasm handed over.
const Module = await createFerolim({ wasmBinary: readFileSync(path.join(dir, 'ferolim.wasm')) });

test('the loader builds no code from text', () => {
  const loader = readFileSync(path.join(dir, 'ferolim.js'), 'utf8');
  assert.doesNotMatch(loader, /new Function|\beval\(/);
});

test('the layout rows and the Info text come through whole', () => {
  const form = new Module.Ferolim(',');
  const rows = form.call('layout');
  const names = new Set(rows.map((row) => row.name));
  assert.equal(names.size, rows.length, 'every name once');
  for (const row of rows) {
    assert.ok(row.parent === 'Form1' || names.has(row.parent), `${row.name}: parent ${row.parent}`);
  }
  const field = rows.find((row) => row.name === 'L5_Edit1');
  assert.equal(field.kind, 'edit');
  assert.equal(field.accessibleName, 'sonstige Leistung 5');
  assert.equal(field.maxLength, 1);
  assert.equal(field.page, 'Noten_W');
  assert.equal(rows.find((row) => row.name === 'KA2_Edit1').hidden, true);
  assert.equal(rows.find((row) => row.name === 'KA1_Radio1').group, rows.find((row) => row.name === 'KA2_Radio1').group);
  const info = form.call('info');
  assert.equal(info.split('\n').length, 29);
  assert.match(info, /RdErl\. des MK zur Leistungsbewertung des Landes Sachsen-Anhalts/);
  form.delete();
});

function typeAll(form, fields) {
  let patch;
  for (const [name, text] of fields) patch = form.call('edit', name, text);
  return patch;
}

test('the worked examples, with the German and the English separator', () => {
  for (const [separator, grade, points] of [
    [',', '  3,375', '  10,650'],
    ['.', '  3.375', '  10.650'],
  ]) {
    const form = new Module.Ferolim(separator);
    assert.equal(form.call('state').focus, 'KA1_Edit1');
    const chosen = form.call('choose', 'KA2_Radio1');
    assert.equal(chosen.controls.KA2_Edit1.shown, true);
    typeAll(form, [['KA1_Edit1', '3'], ['KA2_Edit1', '2'], ['L1_Edit1', '4'], ['L2_Edit1', '3'], ['L3_Edit1', '5']]);
    assert.equal(typeAll(form, [['L4_Edit1', '3']]).focus, 'L5_Edit1');
    const shown = form.call('press', 'Rechne_Button1');
    assert.equal(shown.controls.NotenDurchschnitt_Edit1.text, grade);
    assert.equal(shown.controls.Note_Edit1.text, '        3');
    assert.equal(shown.controls.Rechne_Button1.caption, 'Neue Eingabe');
    assert.equal(shown.pages.Noten_W.error, false);
    assert.equal(form.call('copy', 'Rechne_Button1').clipboard.text, `Durchschnitt ${grade.trim()}; Note 3`);
    assert.match(shown.pages.Noten_W.rechenweg, new RegExp(`^Klassenarbeiten: .*\n.*wird zu 3$`, 's'));

    typeAll(form, [['KL1_Edit2', '12'], ['P1_Edit2', '09'], ['P2_Edit2', '12'], ['P3_Edit2', '10'], ['P4_Edit2', '08']]);
    const points2 = form.call('press', 'Rechne_Button2');
    assert.equal(points2.controls.PunkteDurchschnitt_Edit2.text, points);
    assert.equal(points2.controls.Punkte_Edit2.text, '         11');
    form.delete();
  }
});

test('a refused mark comes with its reason, and a clearing takes the mark away', () => {
  const form = new Module.Ferolim(',');
  typeAll(form, [['KA1_Edit1', '3'], ['L1_Edit1', '7']]);
  const refused = form.call('press', 'Rechne_Button1');
  assert.equal(refused.controls.NotenDurchschnitt_Edit1.text, '  Error');
  assert.equal(refused.controls.NotenDurchschnitt_Edit1.error, true);
  assert.equal(refused.controls.L1_Edit1.refused, true);
  assert.match(refused.controls.L1_Edit1.description, /„sonstige Leistung 1“/);
  assert.equal(refused.pages.Noten_W.error, true);
  assert.equal(refused.pages.Noten_W.reason, refused.controls.NotenDurchschnitt_Edit1.description);
  const cleared = form.call('press', 'Rechne_Button1');
  assert.equal(cleared.controls.L1_Edit1.refused, false);
  assert.equal(cleared.controls.L1_Edit1.text, '');
  assert.equal(cleared.pages.Noten_W.error, false);
  form.delete();
});

test('a name the layout does not have is answered, not fatal', () => {
  const form = new Module.Ferolim(',');
  assert.throws(() => form.call('edit', 'L40_Edit1', '3'), /unknown control L40_Edit1/);
  assert.throws(() => form.call('copy', 'nothing'), /unknown control nothing/);
  form.call('edit', 'L1_Edit1', '"\\\n\u0001ä');
  assert.equal(form.call('state').controls.L1_Edit1.text, '"\\\n\u0001ä', 'any text stays valid JSON');
  form.delete();
});

test('the page Klasse: a pasted class as a table, its rows read whole, copied back', () => {
  const form = new Module.Ferolim(',');
  const pasted = form.call('pasteClass', 'Name\tKA\tN1\tN2\r\nAnna\t2\t4\t3\r\n"Bernd \\ B."\t1\t7\r\n');
  assert.equal(pasted.focus, 'Klasse_Tabelle6', 'the results are read next');
  assert.equal(pasted.controls.Klasse_Meldung_Label6.caption, '2 Schüler eingefügt, 1 davon mit Fehler');
  const { sheet } = pasted;
  assert.deepEqual(sheet.titles, ['Name', 'Noten', 'Durchschnitt der Klassenarbeiten', 'Durchschnitt der sonstigen Leistungen', 'Durchschnitt', 'Note']);
  assert.deepEqual(sheet.rows[0], {
    header: 'Anna',
    summary: 'Anna, Durchschnitt 3,050, Note 3',
    refused: false,
    cells: ['2 | 4 3', '2,000', '3,500', '3,050', '3'],
    choices: [],
    decided: -1,
  });
  assert.equal(sheet.rows[1].header, 'Bernd \\ B.', 'a name with a backslash stays whole');
  assert.equal(sheet.rows[1].refused, true);
  assert.deepEqual(sheet.rows[1].cells, ['1 | 7', 'Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)'],
    'a refused row: its marks and its reason');
  assert.equal(pasted.selected, 0, 'the first student selected after a paste');
  assert.equal(sheet.message, pasted.controls.Klasse_Meldung_Label6.caption);

  const copied = (name) => form.call('copy', name).clipboard?.text ?? '';
  const cells = (rows, columns) => form.call('copyCells', rows, columns).clipboard?.text ?? '';
  assert.equal(copied('Klasse_Kopieren_Button6'),
    'Anna\t2,000\t3,500\t3,050\t3\nBernd \\ B.\tZeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)\t\t\t\n');
  assert.equal(copied('Klasse_Tabelle6'), copied('Klasse_Kopieren_Button6'));
  assert.equal(cells([0], [4]), '3,050', 'a single cell as itself');
  assert.equal(cells([0, 1], [0, 5]), 'Anna\t3\nBernd \\ B.\t');
  assert.equal(cells([-1, 7, 0], [5, 99]), '3', 'indices outside the table are left out');
  assert.equal(form.call('copyCells', [], [1]).clipboard, null);

  const rechenweg = copied('Klasse_Rechenweg_Edit6');
  assert.equal(pasted.pages.Klasse.rechenweg, rechenweg, 'the page carries the selected Rechenweg');
  assert.equal(pasted.pages.Klasse.results, sheet.message);
  assert.match(rechenweg, /^Klassenarbeiten: 2 : 1 = 2,000\n.*\nNote: 3,050 wird zu 3$/s);
  const second = form.call('selectStudent', 1);
  assert.equal(second.controls.Klasse_Rechenweg_Edit6.text, 'Zeile 3, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)');
  assert.equal(form.call('copy', 'Klasse_Rechenweg_Edit6').clipboard, null, 'a refused student has no Rechenweg');
  assert.equal(second.pages.Klasse.rechenweg, '');
  assert.equal(second.selected, 1);
  assert.equal(second.sheet, null, 'a selection draws no row anew');

  const cleared = form.call('press', 'Klasse_Neu_Button6');
  assert.equal(cleared.controls.Klasse_Rechenweg_Edit6.text, '');
  assert.deepEqual(cleared.sheet.rows, [], '"Neue Eingabe": the class is gone');
  assert.equal(form.call('state').sheet.rows.length, 0);
  assert.equal(copied('Klasse_Kopieren_Button6'), '');
  form.delete();
});

test('the page Klasse: a refused paste keeps the class and says why; the JSON stays valid', () => {
  const form = new Module.Ferolim('.');
  form.call('pasteClass', 'Anna\t2\t3\n');
  for (const [text, message] of [
    ['\u0000\u0001\ud800\uffff', /Bytes, die kein Text sind/],
    [Array.from({ length: 201 }, (_, i) => `S${i}\t2\t3`).join('\n'), /höchstens 200/],
    ['', /keine Zeile mit Noten/],
  ]) {
    const patch = form.call('pasteClass', text);
    assert.match(patch.controls.Klasse_Meldung_Label6.caption, message);
    assert.equal(patch.focus, null);
    const { sheet } = form.call('state');
    assert.deepEqual(sheet.rows.map((row) => row.summary), ['Anna, Durchschnitt 2.700, Note 3'], 'the class as it was');
  }
  form.delete();
});

test('the page Klasse: a spreadsheet\'s HTML table beside its text, the results back as numbers', () => {
  const form = new Module.Ferolim('.');
  // As the view writes the browser's reading of the table: a cell's text, value, language, spans.
  const row = (cells) => cells.map((cell) => cell.map(encodeURIComponent).join(',')).join('\t');
  const table = [
    row([['Name', '', '0', '1', '1'], ['KA', '', '0', '1', '1'], ['N1', '', '0', '1', '1']]),
    row([['Özdemir,\nAylin', '', '0', '1', '1'], ['4,0', '4', '1031', '1', '1'], ['3', '3', '1031', '1', '1']]),
  ].join('\n');
  const patch = form.call('pasteTable', 'Name\tKA\tN1\nÖzdemir, Aylin\t4,0\t3\n', table);
  assert.equal(patch.sheet.rows[0].header, 'Özdemir, Aylin', 'the name whole, on one line');
  assert.deepEqual(patch.sheet.rows[0].cells, ['4 | 3', '4.000', '3.000', '3.300', '3']);
  const { clipboard } = form.call('copy', 'Klasse_Kopieren_Button6');
  assert.equal(clipboard.text, 'Özdemir, Aylin\t4,000\t3,000\t3,300\t3\n', 'the German sheet\'s comma');
  assert.match(clipboard.html, /<td sdval="3.300" sdnum="1033;" x:num="3.300">3,300<\/td>/);
  assert.equal(form.call('copy', 'Klasse_Rechenweg_Edit6').clipboard.html, '', 'a Rechenweg is text');
  form.delete();
});

test('a spreadsheet row pasted into a mark field fills the fields after it; one mark pastes as typed', () => {
  const form = new Module.Ferolim(',');
  const patch = form.call('paste', 'L1_Edit1', '3\t4;5');
  assert.deepEqual(['L1_Edit1', 'L2_Edit1', 'L3_Edit1'].map((name) => patch.controls[name].text), ['3', '4', '5']);
  assert.equal(patch.focus, 'L4_Edit1');
  assert.equal(form.call('paste', 'L4_Edit1', '2'), null, 'no separator: the field takes it as typed text');
  assert.equal(form.call('paste', 'Klasse_KA_andereW_Edit6', '3\t4'), null, 'no mark field');
  assert.throws(() => form.call('paste', 'L99_Edit1', '3\t4'), /unknown control L99_Edit1/);
  form.delete();
});

test('any text crosses into the model and back whole: German quotes, symbols, control characters', () => {
  const form = new Module.Ferolim(',');
  for (const text of ['„Anna“ ≈ 2 · 3 – 4', '😀\t\u0007a\u0000b\u001f\r\n', '', 'ä'.repeat(4096)]) {
    form.call('edit', 'L1_Edit1', text);
    assert.equal(form.call('state').controls.L1_Edit1.text, text);
  }
  const separatorForm = new Module.Ferolim('·');
  typeAll(separatorForm, [['KA1_Edit1', '3'], ['L1_Edit1', '4']]);
  assert.match(separatorForm.call('press', 'Rechne_Button1').controls.NotenDurchschnitt_Edit1.text, /^ +3·\d{3}$/);
  separatorForm.delete();
  form.delete();
});

test('a paste of megabytes is answered, and the model goes on answering', () => {
  const form = new Module.Ferolim(',');
  const class2 = 'Anna\t2\t3\n'.repeat(120_000);
  assert.match(form.call('pasteClass', class2).controls.Klasse_Meldung_Label6.caption, /zu groß/);
  const wide = '≈'.repeat(1_000_000); // 3 MB of UTF-8
  const patch = form.call('paste', 'L1_Edit1', `${wide}\t2`);
  assert.equal(patch.controls.L2_Edit1.text, '2', 'the cell after the wide one');
  form.call('edit', 'L2_Edit1', wide);
  assert.ok(form.call('state').controls.L2_Edit1.text === wide, 'the wide text whole');
  assert.equal(form.call('pasteClass', 'Anna\t2\t3\n').controls.Klasse_Meldung_Label6.caption, '1 Schüler eingefügt');
  form.delete();
});

// The records of web/src/contract.ts: each interface's keys and their types.
const contractFile = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'web', 'src', 'contract.ts');
const contract = readFileSync(contractFile, 'utf8');
const records = new Map();
for (const [, name, body] of contract.matchAll(/^export interface (\w+) \{\n([^]*?)^\}/gm)) {
  records.set(name, new Map([...body.matchAll(/^  (\w+): (.+);$/gm)].map(([, key, type]) => [key, type])));
}

test('web/src/contract.ts is the one the module is built from', { skip: !process.argv[3] }, () => {
  const written = execFileSync(process.execPath, ['--no-experimental-fetch', process.argv[3]], { encoding: 'utf8' });
  assert.equal(contract, written, 'web/src/contract.ts is out of date: scripts/web.sh writes it anew');
});

// Every key a record has in the answer is in contract.ts and every key there is in the answer,
// for the records inside too.
function expectRecord(value, type, where) {
  const element = /^(\w+)\[\]$/.exec(type);
  const nullable = /^(.+) \| null$/.exec(type);
  const keyed = /^Record<string, (\w+)>$/.exec(type);
  if (nullable) {
    if (value !== null) expectRecord(value, nullable[1], where);
  } else if (element) {
    assert.ok(Array.isArray(value), `${where}: an array`);
    value.forEach((item, index) => expectRecord(item, element[1], `${where}[${index}]`));
  } else if (keyed) {
    for (const [key, item] of Object.entries(value)) expectRecord(item, keyed[1], `${where}.${key}`);
  } else if (records.has(type)) {
    const fields = records.get(type);
    assert.deepEqual(Object.keys(value).sort(), [...fields.keys()].sort(), `${where}: the keys of ${type}`);
    for (const [key, fieldType] of fields) expectRecord(value[key], fieldType, `${where}.${key}`);
  } else {
    const types = { string: 'string', number: 'number', boolean: 'boolean' };
    if (type in types) assert.equal(typeof value, types[type], `${where}: a ${type}`);
  }
}

test('every answer has the keys contract.ts gives it, no more and no fewer', () => {
  const events = records.get('Events');
  const answerOf = (event) => /answer: (.+) \}$/.exec(events.get(event))[1];
  const form = new Module.Ferolim(',');
  const answers = [
    ['layout', []],
    ['controls', []],
    ['info', []],
    ['state', []],
    ['separator', [',']],
    ['choose', ['KA2_Radio1']],
    ['edit', ['KA1_Edit1', '3']],
    ['edit', ['L1_Edit1', '7']],
    ['press', ['Rechne_Button1']],
    ['copy', ['Rechne_Button1']],
    ['paste', ['P1_Edit2', '09\t12']],
    ['pasteClass', ['Anna\t2\t3\nBernd\t7\n']],
    ['pasteTable', ['Anna\t2\t3\n', 'Anna,,0,1,1\t2,2,1031,1,1\t3,3,1031,1,1']],
    ['selectStudent', [1]],
    ['decideStudent', [0, 1]],
    ['typeOnStudent', [0, 'Backspace']],
    ['sortStudents', [0]],
    ['sortStudentsNext', []],
    ['copyCells', [[0, 1], [0, 1]]],
    ['copy', ['Klasse_Rechenweg_Edit6']],
  ];
  for (const [event, args] of answers) expectRecord(form.call(event, ...args), answerOf(event), event);
  assert.deepEqual(new Set(answers.map(([event]) => event)), new Set(events.keys()), 'every event answered once');
  form.delete();
});

test('a request the table does not describe is a fault, and the form goes on answering', () => {
  const form = new Module.Ferolim(',');
  for (const [event, args, fault] of [
    ['nothing', [], /unknown event nothing/],
    ['edit', ['L1_Edit1'], /edit: argument text missing/],
    ['edit', ['L1_Edit1', 3], /edit: argument text missing or not of its kind/],
    ['selectStudent', ['1'], /selectStudent: argument index/],
    ['press', ['Rechne_Button1', 'more'], /more arguments than it takes/],
  ]) {
    assert.throws(() => form.call(event, ...args), fault, event);
  }
  assert.equal(form.call('edit', 'L1_Edit1', '3').focus, 'L2_Edit1');
  form.delete();
});

test("the browser tests' stand-in answers with the same records", async () => {
  const standIn = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'web', 'stand-in', 'ferolim.js');
  // A browser module in a .js file outside a package of "type": "module": Debian's Node 18
  // would take it for CommonJS, so it is imported from its text, which Node reads as a module.
  const standInSource = Buffer.from(readFileSync(standIn)).toString('base64');
  const { default: createStandIn } = await import(`data:text/javascript;base64,${standInSource}`);
  const form = new (await createStandIn()).Ferolim(',');
  const answerOf = (event) => /answer: (.+) \}$/.exec(records.get('Events').get(event))[1];
  for (const [event, args] of [
    ['layout', []],
    ['controls', []],
    ['info', []],
    ['state', []],
    ['edit', ['N1_Edit3', '7']],
    ['press', ['Rechne_Button3']],
    ['copy', ['Rechne_Button3']],
    ['choose', ['Wahl2_Radio3']],
    ['paste', ['N1_Edit3', '3']],
  ]) {
    expectRecord(form.call(event, ...args), answerOf(event), `stand-in ${event}`);
  }
});

test("a form made before the locale is known: its events kept, given again under the locale's separator", () => {
  // English: the form was made with the markup's comma, the worker then finds the point.
  const form = new Module.Ferolim(',', true);
  typeAll(form, [['KA1_Edit1', '3'], ['L1_Edit1', '4']]);
  assert.equal(form.call('edit', 'KA1_Edit1', '3').waits, false, 'typing shows no result: answered at once');
  const pressed = form.call('press', 'Rechne_Button1');
  assert.equal(pressed.waits, true, 'a result would show with the comma: the view waits');
  assert.deepEqual(pressed.controls, {});
  assert.equal(form.call('copy', 'Rechne_Button1').waits, true, 'nor is the result copied with the comma');
  const settled = form.call('separator', '.');
  assert.equal(settled.controls.NotenDurchschnitt_Edit1.text, '  3.700', 'the result under the point');
  assert.equal(settled.controls.KA1_Edit1.text, '3', 'what was typed, given again');
  assert.equal(settled.pages.Noten_W.results.includes('3.700'), true);
  assert.equal(settled.controls.Rechne_Button1.caption, 'Neue Eingabe');
  assert.equal(form.call('press', 'Rechne_Button1').waits, false, 'settled: every answer at once');
  form.delete();

  // German: the same separator, nothing withheld: nothing to change.
  const german = new Module.Ferolim(',', true);
  german.call('edit', 'KA1_Edit1', '3');
  assert.deepEqual(german.call('separator', ',').controls, {});
  german.delete();

  // A result withheld under the same separator is answered whole, with the focus it asked for.
  const pasted = new Module.Ferolim(',', true);
  assert.equal(pasted.call('pasteClass', 'Anna\t2\t3\n').waits, true);
  const shown = pasted.call('separator', ',');
  assert.equal(shown.sheet.rows[0].cells.at(-1), '3');
  assert.equal(shown.focus, 'Klasse_Tabelle6');
  pasted.delete();
});
