// The browser view's WebAssembly module under Node: its JavaScript face gives the page model's
// answers as JSON (the model's own behaviour is tested in tests/page/), and it holds nothing a
// Content-Security-Policy without 'unsafe-eval' would refuse.
// Usage: node tests/wasm/module_test.mjs DIR   (DIR holds ferolim.js and ferolim.wasm)

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const dir = path.resolve(process.argv[2] ?? '.');
const { default: createFerolim } = await import(pathToFileURL(path.join(dir, 'ferolim.js')).href);
// The module is built for browsers: under Node it gets its .wasm handed over.
const Module = await createFerolim({ wasmBinary: readFileSync(path.join(dir, 'ferolim.wasm')) });

test('the loader builds no code from text', () => {
  const loader = readFileSync(path.join(dir, 'ferolim.js'), 'utf8');
  assert.doesNotMatch(loader, /new Function|\beval\(/);
});

test('the layout rows and the Info text come through whole', () => {
  const rows = JSON.parse(Module.layoutJson());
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
  const info = Module.infoText();
  assert.equal(info.split('\n').length, 29);
  assert.match(info, /RdErl\. des MK zur Leistungsbewertung des Landes Sachsen-Anhalts/);
});

function typeAll(form, fields) {
  let patch;
  for (const [name, text] of fields) patch = JSON.parse(form.edit(name, text));
  return patch;
}

test('the worked examples, with the German and the English separator', () => {
  for (const [separator, grade, points] of [
    [',', '  3,375', '  10,650'],
    ['.', '  3.375', '  10.650'],
  ]) {
    const form = new Module.Ferolim(separator);
    assert.equal(JSON.parse(form.state()).focus, 'KA1_Edit1');
    const chosen = JSON.parse(form.choose('KA2_Radio1'));
    assert.equal(chosen.controls.KA2_Edit1.shown, true);
    typeAll(form, [['KA1_Edit1', '3'], ['KA2_Edit1', '2'], ['L1_Edit1', '4'], ['L2_Edit1', '3'], ['L3_Edit1', '5']]);
    assert.equal(typeAll(form, [['L4_Edit1', '3']]).focus, 'L5_Edit1');
    const shown = JSON.parse(form.press('Rechne_Button1'));
    assert.equal(shown.controls.NotenDurchschnitt_Edit1.text, grade);
    assert.equal(shown.controls.Note_Edit1.text, '        3');
    assert.equal(shown.controls.Rechne_Button1.caption, 'Neue Eingabe');
    assert.equal(shown.pages.Noten_W.error, false);
    assert.equal(form.copy('Rechne_Button1'), `Durchschnitt ${grade.trim()}; Note 3`);
    assert.match(shown.pages.Noten_W.rechenweg, new RegExp(`^Klassenarbeiten: .*\n.*wird zu 3$`, 's'));

    typeAll(form, [['KL1_Edit2', '12'], ['P1_Edit2', '09'], ['P2_Edit2', '12'], ['P3_Edit2', '10'], ['P4_Edit2', '08']]);
    const points2 = JSON.parse(form.press('Rechne_Button2'));
    assert.equal(points2.controls.PunkteDurchschnitt_Edit2.text, points);
    assert.equal(points2.controls.Punkte_Edit2.text, '         11');
    form.delete();
  }
});

test('a refused mark comes with its reason, and a clearing takes the mark away', () => {
  const form = new Module.Ferolim(',');
  typeAll(form, [['KA1_Edit1', '3'], ['L1_Edit1', '7']]);
  const refused = JSON.parse(form.press('Rechne_Button1'));
  assert.equal(refused.controls.NotenDurchschnitt_Edit1.text, '  Error');
  assert.equal(refused.controls.NotenDurchschnitt_Edit1.error, true);
  assert.equal(refused.controls.L1_Edit1.refused, true);
  assert.match(refused.controls.L1_Edit1.description, /„sonstige Leistung 1“/);
  assert.equal(refused.pages.Noten_W.error, true);
  assert.equal(refused.pages.Noten_W.reason, refused.controls.NotenDurchschnitt_Edit1.description);
  const cleared = JSON.parse(form.press('Rechne_Button1'));
  assert.equal(cleared.controls.L1_Edit1.refused, false);
  assert.equal(cleared.controls.L1_Edit1.text, '');
  assert.equal(cleared.pages.Noten_W.error, false);
  form.delete();
});

test('a name the layout does not have is answered, not fatal', () => {
  const form = new Module.Ferolim(',');
  assert.deepEqual(JSON.parse(form.edit('L40_Edit1', '3')), { error: 'unknown control L40_Edit1' });
  assert.equal(form.copy('nothing'), '');
  form.edit('L1_Edit1', '"\\\n\u0001ä');
  assert.equal(JSON.parse(form.state()).controls.L1_Edit1.text, '"\\\n\u0001ä', 'any text stays valid JSON');
  form.delete();
});

test('the page Klasse: a pasted class as a table, its rows read whole, copied back', () => {
  const form = new Module.Ferolim(',');
  const pasted = JSON.parse(form.pasteClass('Name\tKA\tN1\tN2\r\nAnna\t2\t4\t3\r\n"Bernd \\ B."\t1\t7\r\n'));
  assert.equal(pasted.focus, 'Klasse_Tabelle6', 'the results are read next');
  assert.equal(pasted.controls.Klasse_Meldung_Label6.caption, '2 Schüler eingefügt, 1 davon mit Fehler');
  const sheet = JSON.parse(form.sheet());
  assert.deepEqual(sheet.titles, ['Name', 'Durchschnitt der Klassenarbeiten', 'Durchschnitt der sonstigen Leistungen', 'Durchschnitt', 'Note']);
  assert.deepEqual(sheet.rows[0], {
    header: 'Anna',
    summary: 'Anna, Durchschnitt 3,050, Note 3',
    refused: false,
    cells: ['2,000', '3,500', '3,050', '3'],
  });
  assert.equal(sheet.rows[1].header, 'Bernd \\ B.', 'a name with a backslash stays whole');
  assert.equal(sheet.rows[1].refused, true);
  assert.deepEqual(sheet.rows[1].cells, ['Zeile 3, Spalte 3: „7“ ist keine Note (1 bis 6)'], 'a refused row: its reason only');
  assert.equal(sheet.selected, 0, 'the first student selected after a paste');
  assert.equal(sheet.message, pasted.controls.Klasse_Meldung_Label6.caption);

  assert.equal(form.copy('Klasse_Kopieren_Button6'),
    'Anna\t2,000\t3,500\t3,050\t3\nBernd \\ B.\tZeile 3, Spalte 3: „7“ ist keine Note (1 bis 6)\t\t\t\n');
  assert.equal(form.copy('Klasse_Tabelle6'), form.copy('Klasse_Kopieren_Button6'));
  assert.equal(form.copyCells([0], [3]), '3,050', 'a single cell as itself');
  assert.equal(form.copyCells([0, 1], [0, 4]), 'Anna\t3\nBernd \\ B.\t');
  assert.equal(form.copyCells([-1, 7, 0], [4, 99]), '3', 'indices outside the table are left out');
  assert.equal(form.copyCells([], [1]), '');

  const rechenweg = form.copy('Klasse_Rechenweg_Edit6');
  assert.match(rechenweg, /^Klassenarbeiten: 2 : 1 = 2,000\n.*\nNote: 3,050 wird zu 3$/s);
  const second = JSON.parse(form.selectStudent(1));
  assert.equal(second.controls.Klasse_Rechenweg_Edit6.text, 'Zeile 3, Spalte 3: „7“ ist keine Note (1 bis 6)');
  assert.equal(form.copy('Klasse_Rechenweg_Edit6'), '', 'a refused student has no Rechenweg');
  assert.equal(JSON.parse(form.sheet()).selected, 1);

  const cleared = JSON.parse(form.press('Klasse_Neu_Button6'));
  assert.equal(cleared.controls.Klasse_Rechenweg_Edit6.text, '');
  assert.deepEqual(JSON.parse(form.sheet()).rows, [], '"Neue Eingabe": the class is gone');
  assert.equal(form.copy('Klasse_Kopieren_Button6'), '');
  form.delete();
});

test('the page Klasse: a refused paste keeps the class and says why; the JSON stays valid', () => {
  const form = new Module.Ferolim('.');
  form.pasteClass('Anna\t2\t3\n');
  for (const [text, message] of [
    ['\u0000\u0001\ud800\uffff', /Steuerzeichen/],
    [Array.from({ length: 201 }, (_, i) => `S${i}\t2\t3`).join('\n'), /höchstens 200/],
    ['', /keine Zeile mit Noten/],
  ]) {
    const patch = JSON.parse(form.pasteClass(text));
    assert.match(patch.controls.Klasse_Meldung_Label6.caption, message);
    assert.equal(patch.focus, null);
    const sheet = JSON.parse(form.sheet());
    assert.deepEqual(sheet.rows.map((row) => row.summary), ['Anna, Durchschnitt 2.700, Note 3'], 'the class as it was');
  }
  form.delete();
});

test('a spreadsheet row pasted into a mark field fills the fields after it; one mark pastes as typed', () => {
  const form = new Module.Ferolim(',');
  const patch = JSON.parse(form.paste('L1_Edit1', '3\t4;5'));
  assert.deepEqual(['L1_Edit1', 'L2_Edit1', 'L3_Edit1'].map((name) => patch.controls[name].text), ['3', '4', '5']);
  assert.equal(patch.focus, 'L4_Edit1');
  assert.equal(form.paste('L4_Edit1', '2'), '', 'no separator: the field takes it as typed text');
  assert.equal(form.paste('Klasse_KA_andereW_Edit6', '3\t4'), '', 'no mark field');
  assert.deepEqual(JSON.parse(form.paste('L99_Edit1', '3\t4')), { error: 'unknown control L99_Edit1' });
  form.delete();
});

test('any text crosses into the model and back whole: German quotes, symbols, control characters', () => {
  const form = new Module.Ferolim(',');
  for (const text of ['„Anna“ ≈ 2 · 3 – 4', '😀\t\u0007a\u0000b\u001f\r\n', '', 'ä'.repeat(4096)]) {
    form.edit('L1_Edit1', text);
    assert.equal(JSON.parse(form.state()).controls.L1_Edit1.text, text);
  }
  const separatorForm = new Module.Ferolim('·');
  typeAll(separatorForm, [['KA1_Edit1', '3'], ['L1_Edit1', '4']]);
  assert.match(JSON.parse(separatorForm.press('Rechne_Button1')).controls.NotenDurchschnitt_Edit1.text, /^ +3·\d{3}$/);
  separatorForm.delete();
  form.delete();
});

test('a paste of megabytes is answered, and the model goes on answering', () => {
  const form = new Module.Ferolim(',');
  const class2 = 'Anna\t2\t3\n'.repeat(120_000);
  assert.match(JSON.parse(form.pasteClass(class2)).controls.Klasse_Meldung_Label6.caption, /zu groß/);
  const wide = '≈'.repeat(1_000_000); // 3 MB of UTF-8
  const patch = JSON.parse(form.paste('L1_Edit1', `${wide}\t2`));
  assert.equal(patch.controls.L2_Edit1.text, '2', 'the cell after the wide one');
  form.edit('L2_Edit1', wide);
  assert.ok(JSON.parse(form.state()).controls.L2_Edit1.text === wide, 'the wide text whole');
  assert.equal(JSON.parse(form.pasteClass('Anna\t2\t3\n')).controls.Klasse_Meldung_Label6.caption, '1 Schüler eingefügt');
  form.delete();
});
