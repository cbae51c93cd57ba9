// SPDX-License-Identifier: GPL-3.0-or-later
// Browser view benchmark in headless Chromium (Debian's, launched by its path):
// - first visit: every byte the first visit transfers (the page, its script, style sheet,
//   module, icons, and the service worker's own fetch of the files it keeps offline, which the
//   browser's cache answers for the files with their content's hash in their names, asking the
//   server only whether its copy is current), compressed with gzip -9 and with Brotli as a
//   static server would send them: at most 80 kB gzip, no file twice, and the page (which holds
//   the first screen's HTML and CSS) at most 14 kB, so that it paints after the first round trips;
// - start: from navigation to the page that takes input (the `ferolim-ready` mark, set once the
//   page with the model's start state is parsed, the focus is in the first field and what is
//   typed is kept for the model), and to the model attached (`ferolim-attached`: the module
//   loaded, what was typed meanwhile handed to it), over N cold loads, each in a fresh browser
//   context with empty caches and no service worker; beside it the same for a bare page of one
//   field and one script, the floor that the browser and the machine set;
//   Each load of the site is paired with a load of the bare page, and the ratios of the two are
//   the figures that hold on a busy machine: input-ready at most 1.3 times the bare page's, the
//   model attached at most 2 times;
// - keystroke: from a key's keydown to the page's new state laid out (the model's answer
//   applied and the layout computed), over a run of typed marks and calculations, and the page's
//   own share of it (at most 0.5 ms);
// - a class: 200 students pasted on the page "Klasse", from the paste to the table laid out (at
//   most 50 ms), beside the same rows drawn again without the model; the same with the
//   Notenspiegel opened at once (at most 16 ms, one frame), beside the same rows, chart and
//   table drawn again; a sort of the 200 rows by the table's key (at most 8 ms), beside the rows
//   drawn again.
// With --engine firefox or webkit it measures the start and the page's own share in Firefox ESR
// or WebKitGTK (tests/web/engines.mjs) instead; there every load is served from a new port, a
// new origin with nothing cached and no service worker. With --compare DIR2 (Chromium) another
// build of the site is loaded in every round too, for what a change buys under the same load.
//   node bench/web/bench.mjs --site DIR [--loads 15] [--marks 400] [--engine chromium]
//                            [--compare DIR2]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { serve } from '../../scripts/web-serve.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const { values } = parseArgs({
  options: {
    site: { type: 'string' },
    loads: { type: 'string', default: '15' },
    marks: { type: 'string', default: '400' },
    engine: { type: 'string', default: 'chromium' },
    compare: { type: 'string' },
  },
});
if (!values.site || !['chromium', 'firefox', 'webkit'].includes(values.engine)) {
  console.error('usage: node bench/web/bench.mjs --site DIR [--loads 15] [--marks 400] [--engine chromium|firefox|webkit]');
  process.exit(2);
}

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (list, p) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(list.length * p))];
const kb = (bytes) => (bytes / 1000).toFixed(1);
const line = (list) => `median ${median(list).toFixed(1)} ms, min ${Math.min(...list).toFixed(1)} ms, max ${Math.max(...list).toFixed(1)} ms`;
const goal = (what, value, most, unit = '') =>
  console.log(`  ${what}: ${value.toFixed(2)}${unit}, goal at most ${most}${unit}: ${value <= most ? 'met' : 'not met'}`);
const loadAverage = () => os.loadavg().map((value) => value.toFixed(2)).join(' ');

// The start's figures from paired loads: each site load's marks and the bare page's load after it.
function reportStart(times, what = 'the site') {
  console.log(`${what}: navigation to input-ready, ${times.ready.length} cold loads: ${line(times.ready)}`);
  console.log(`navigation to the model attached: ${line(times.attached)}`);
  console.log(`a bare page (one field, one script) to input-ready: ${line(times.bare)}`);
  const ratios = (list) => list.map((value, i) => value / times.bare[i]);
  console.log('ratios to the bare page in the same pair (median of the pairs):');
  goal('input-ready', median(ratios(times.ready)), 1.3, '×');
  goal('model attached', median(ratios(times.attached)), 2, '×');
}

// The page's own share of a keystroke: the view's input handler (the model's answer applied) and
// the layout, for a mark set and announced as typing does, without the browser's key handling.
// Runs in the page; gives the time of each of `count` marks.
function ownShare(count) {
  const result = [];
  for (let i = 0; i < count; i += 1) {
    const field = document.getElementById(`N${1 + (i % 40)}_Edit3`);
    if (i % 40 === 0) {
      document.getElementById('Rechne_Button3').click();
      document.getElementById('Rechne_Button3').click();
    }
    field.focus();
    const start = performance.now();
    field.value = String(1 + (i % 6));
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: field.value }));
    void document.body.getBoundingClientRect();
    result.push(performance.now() - start);
  }
  return result;
}
// Two classes of 200 students (a name, one class test and ten other grades each) as a
// spreadsheet copies them, different in every row.
const classTexts = [0, 1].map((variant) => {
  const lines = ['Name\tKA\tN1\tN2\tN3\tN4\tN5\tN6\tN7\tN8\tN9\tN10'];
  for (let student = 0; student < 200; student += 1) {
    const marks = Array.from({ length: 11 }, (_, at) => String(1 + ((student * 7 + at * 3 + variant) % 6)));
    lines.push([`Schüler ${student + 1}`, ...marks].join('\t'));
  }
  return `${lines.join('\r\n')}\r\n`;
});

// A paste event carrying the text as a spreadsheet copies it, made before a clock starts. Runs in
// the page: the two class runs below get it as a handle (their pasteEvent).
function pasteEventOf(text) {
  const data = new DataTransfer();
  data.setData('text/plain', text);
  return new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
}

// A class of 200 students pasted on the page "Klasse" and shown: from the paste event to the
// table laid out (the model reads and computes every student, the view draws the table), `rounds`
// times, two classes in turn so that every paste changes every row. Beside it the floor: the same
// table's rows drawn again as copies of themselves and laid out, the part no model can save.
// Runs in the page; gives both lists of times.
function classPaste(rounds, texts, pasteEvent) {
  const table = document.getElementById('Klasse_Tabelle6');
  const shown = { paste: [], floor: [] };
  for (let round = 0; round < rounds; round += 1) {
    const event = pasteEvent(texts[round % 2]);
    const start = performance.now();
    table.dispatchEvent(event);
    void document.body.getBoundingClientRect();
    shown.paste.push(performance.now() - start);
    if (table.tBodies[0].rows.length !== 200) throw new Error(`${table.tBodies[0].rows.length} rows shown, not 200`);
    const floorStart = performance.now();
    table.tBodies[0].replaceWith(table.tBodies[0].cloneNode(true));
    void document.body.getBoundingClientRect();
    shown.floor.push(performance.now() - floorStart);
  }
  return shown;
}

// The same class pasted and the Notenspiegel opened at once (a paste closes it): from the paste
// event to the table, the chart and the Notenspiegel's table laid out; the floor beside it the
// same rows, chart and table drawn again as copies of themselves. Then a sort of the 200 rows
// by the table's key S (name, average, mark, pasted order in turn) to the table laid out, beside
// the rows drawn again. One class test and ten grades give ties, as a class has them.
function classWithNotenspiegel(rounds, texts, pasteEvent) {
  const table = document.getElementById('Klasse_Tabelle6');
  const button = document.getElementById('Klasse_Notenspiegel_Button6');
  const chart = document.getElementById('Klasse_Diagramm6');
  const grid = document.getElementById('Klasse_Spiegel_Tabelle6');
  const times = { paste: [], pasteFloor: [], sort: [], sortFloor: [] };
  const again = (element) => element.replaceWith(element.cloneNode(true));
  for (let round = 0; round < rounds; round += 1) {
    const event = pasteEvent(texts[round % 2]);
    const start = performance.now();
    table.dispatchEvent(event);
    button.click();
    void document.body.getBoundingClientRect();
    times.paste.push(performance.now() - start);
    if (table.tBodies[0].rows.length !== 200 || chart.getClientRects().length === 0) {
      throw new Error('the class or its Notenspiegel was not shown');
    }
    const floorStart = performance.now();
    again(table.tBodies[0]);
    chart.replaceChildren(...[...chart.children].map((child) => child.cloneNode(true)));
    grid.replaceChildren(...[...grid.children].map((child) => child.cloneNode(true)));
    void document.body.getBoundingClientRect();
    times.pasteFloor.push(performance.now() - floorStart);
  }
  // closed again for the sort: what it measures is the table's own
  button.click();
  for (let round = 0; round < rounds; round += 1) {
    const cell = table.tBodies[0].rows[0].cells[0];
    cell.focus();
    const start = performance.now();
    cell.dispatchEvent(new KeyboardEvent('keydown', { key: 's', bubbles: true, cancelable: true }));
    void document.body.getBoundingClientRect();
    times.sort.push(performance.now() - start);
    const floorStart = performance.now();
    again(table.tBodies[0]);
    void document.body.getBoundingClientRect();
    times.sortFloor.push(performance.now() - floorStart);
  }
  return times;
}

// Firefox and WebKit give times in whole milliseconds: there the goal is judged on the mean, in
// Chromium (a tenth of a millisecond) on the median.
function reportOwnShare(own, coarse) {
  const mean = own.reduce((sum, value) => sum + value, 0) / own.length;
  console.log(`the page's share (input handler and layout), ${own.length} marks: median ${median(own).toFixed(3)} ms, ` +
    `mean ${mean.toFixed(3)} ms, min ${Math.min(...own).toFixed(3)} ms, 95th percentile ${percentile(own, 0.95).toFixed(3)} ms, ` +
    `max ${Math.max(...own).toFixed(3)} ms`);
  goal(`the page's share of a keystroke (${coarse ? 'mean' : 'median'})`, coarse ? mean : median(own), 0.5, ' ms');
}

const site = await serve(values.site, 0);
// The floor: a page of one field whose one script focuses it and sets the mark.
const floor = mkdtempSync(path.join(os.tmpdir(), 'ferolim-bare-'));
writeFileSync(path.join(floor, 'index.html'), '<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Ferolim</title></head>' +
  '<body><input id="field" aria-label="Feld"><script src="bare.js"></script></body></html>');
writeFileSync(path.join(floor, 'bare.js'), "document.getElementById('field').focus(); performance.mark('ferolim-ready');\n");
const marks = Number(values.marks);
console.log(`engine: ${values.engine}; load average (1, 5, 15 min) before: ${loadAverage()}`);
if (values.engine !== 'chromium') {
  try {
    await measureElsewhere(values.engine);
  } finally {
    await site.close();
    rmSync(floor, { recursive: true, force: true });
  }
  console.log(`load average after: ${loadAverage()}`);
  process.exit(0);
}

// Firefox and WebKit through the tests' driver: every load from a server of its own, so that no
// cache and no service worker of an earlier load is there.
async function measureElsewhere(engine) {
  const { launch } = await import('../../tests/web/engines.mjs');
  const driver = await launch(engine, { lang: 'de-DE', width: 1024, height: 768 });
  const marksAt = async (root, names) => {
    const server = await serve(root, 0);
    try {
      await driver.goto(server.url);
      for (let waited = 0; waited < 20000; waited += 20) {
        const at = await driver.eval((list) => list.map((name) => performance.getEntriesByName(name)[0]?.startTime ?? null), names);
        if (at.every((value) => value !== null)) return at;
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      throw new Error(`${engine}: no mark ${names.join(', ')} within 20 s`);
    } finally {
      await server.close();
    }
  };
  try {
    const times = { ready: [], attached: [], bare: [] };
    for (let i = 0; i < Number(values.loads); i += 1) {
      const [ready, attached] = await marksAt(values.site, ['ferolim-ready', 'ferolim-attached']);
      times.ready.push(ready);
      times.attached.push(attached);
      times.bare.push((await marksAt(floor, ['ferolim-ready']))[0]);
    }
    reportStart(times);
    const server = await serve(values.site, 0);
    try {
      await driver.goto(server.url);
      for (let waited = 0; !(await driver.eval(() => document.documentElement.dataset.ready === 'true')); waited += 20) {
        if (waited > 20000) throw new Error(`${engine}: the model never attached`);
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      await driver.click('tab-Noten_D');
      reportOwnShare(await driver.eval(ownShare, marks), true);
    } finally {
      await server.close();
    }
  } finally {
    await driver.close();
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.FEROLIM_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--lang=de-DE'],
});

try {
  // --- first visit: what goes over the wire until the service worker keeps the site
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const before = site.requests.length;
    await page.goto(site.url, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await new Promise((resolve) => setTimeout(resolve, 500));
    const transfers = site.requests.slice(before);
    const statuses = site.statuses.slice(before);
    // An answer of 304 Not Modified (the browser's cache asked whether its copy is still the
    // file) carries no body.
    const unchanged = statuses.filter((status) => status === 304).length;
    let raw = 0;
    let gzip = 0;
    let brotli = 0;
    const files = new Map();
    for (const [at, request] of transfers.entries()) {
      if (statuses[at] === 304) continue;
      let file = path.join(values.site, decodeURIComponent(request));
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (!files.has(file)) {
        const bytes = readFileSync(file);
        files.set(file, {
          raw: bytes.length,
          gzip: gzipSync(bytes, { level: 9 }).length,
          brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
          count: 0, // how often its bytes went over the wire
        });
      }
      const sizes = files.get(file);
      sizes.count += 1;
      raw += sizes.raw;
      gzip += sizes.gzip;
      brotli += sizes.brotli;
    }
    console.log(`first visit: ${transfers.length} requests (${unchanged} answered 304 Not Modified), ${kb(raw)} kB raw, ` +
      `${kb(gzip)} kB gzip -9, ${kb(brotli)} kB Brotli`);
    for (const [file, sizes] of [...files].sort((a, b) => b[1].gzip - a[1].gzip)) {
      console.log(`  ${path.relative(values.site, file).padEnd(34)} ${kb(sizes.raw).padStart(7)} kB raw ${kb(sizes.gzip).padStart(6)} kB gzip ${kb(sizes.brotli).padStart(6)} kB Brotli  x${sizes.count}`);
    }
    // The page holds the first screen's markup and style sheet: in the first round trips (a
    // first congestion window of about 14 kB) it paints before anything else has arrived.
    const markup = [...files].find(([file]) => path.basename(file) === 'index.html')?.[1];
    goal('the page (first screen: its HTML and CSS)', (markup?.gzip ?? 0) / 1000, 14, ' kB gzip');
    goal('first visit', gzip / 1000, 80, ' kB gzip');
    goal('files fetched more than once', [...files.values()].filter((sizes) => sizes.count > 1).length, 0);
    await context.close();
  }

  // --- navigation to input-ready and to the model attached, cold; the bare page's loads
  // alternate with the site's, so that both see the same machine
  {
    const bare = await serve(floor, 0);
    const other = values.compare ? await serve(values.compare, 0) : null;
    const times = { ready: [], attached: [], bare: [] };
    const compared = { ready: [], attached: [], bare: times.bare };
    const load = async (url, marks) => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(url, { waitUntil: 'load' });
      const last = marks[marks.length - 1];
      await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, {}, last);
      const at = await page.evaluate((names) => names.map((name) => performance.getEntriesByName(name)[0].startTime), marks);
      await context.close();
      return at;
    };
    const site2 = ['ferolim-ready', 'ferolim-attached'];
    try {
      for (let i = 0; i < Number(values.loads); i += 1) {
        // The order turns from round to round, so that neither build always comes first.
        const first = i % 2 === 0 || !other ? [site.url, times] : [other.url, compared];
        const second = first[1] === times ? [other?.url, compared] : [site.url, times];
        for (const [url, list] of other ? [first, second] : [first]) {
          const [ready, attached] = await load(url, site2);
          list.ready.push(ready);
          list.attached.push(attached);
        }
        times.bare.push((await load(bare.url, ['ferolim-ready']))[0]);
      }
    } finally {
      await bare.close();
      await other?.close();
    }
    reportStart(times);
    if (other) reportStart(compared, values.compare);
  }

  // --- keystroke to the laid-out new state
  {
    const page = await browser.newPage();
    await page.goto(site.url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.evaluate(() => {
      window.keyTimes = [];
      let start = 0;
      window.addEventListener('keydown', () => { start = performance.now(); }, true);
      // Runs after the view's own handler (the window is the last stop of the event's way).
      window.addEventListener('input', () => {
        void document.body.getBoundingClientRect(); // the new state's layout
        window.keyTimes.push(performance.now() - start);
      });
    });
    await page.click('#tab-Noten_D');
    let typed = 0;
    while (typed < marks) {
      await page.click('#N1_Edit3');
      for (let field = 0; field < 40 && typed < marks; field += 1, typed += 1) {
        await page.keyboard.type(String(1 + (typed % 6)));
      }
      await page.click('#Rechne_Button3'); // calculate
      await page.click('#Rechne_Button3'); // Neue Eingabe: clear
    }
    const times = await page.evaluate(() => window.keyTimes);
    console.log(`keystroke to laid-out state, ${times.length} typed marks: median ${median(times).toFixed(3)} ms, ` +
      `min ${Math.min(...times).toFixed(3)} ms, 95th percentile ${percentile(times, 0.95).toFixed(3)} ms, max ${Math.max(...times).toFixed(3)} ms`);
    reportOwnShare(await page.evaluate(ownShare, marks), false);
  }

  // --- a class of 200 students pasted and shown
  {
    const page = await browser.newPage();
    await page.goto(site.url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.click('#tab-Klasse');
    const pasteEvent = await page.evaluateHandle(`(${pasteEventOf})`);
    const shown = await page.evaluate(classPaste, 21, classTexts, pasteEvent);
    console.log(`200 students pasted to the table laid out, ${shown.paste.length} pastes: ${line(shown.paste)}`);
    console.log(`the same rows drawn again and laid out (the floor): ${line(shown.floor)}`);
    goal('200 students computed and shown (median)', median(shown.paste), 50, ' ms');
    const overview = await page.evaluate(classWithNotenspiegel, 21, classTexts, pasteEvent);
    console.log(`200 students pasted with the Notenspiegel opened, laid out: ${line(overview.paste)}`);
    console.log(`the same rows, chart and table drawn again (the floor): ${line(overview.pasteFloor)}`);
    console.log(`  ratio to the floor (medians): ${(median(overview.paste) / median(overview.pasteFloor)).toFixed(1)}`);
    goal('200 students with the Notenspiegel (median)', median(overview.paste), 16, ' ms');
    console.log(`a sort of the 200 rows by the key S, laid out: ${line(overview.sort)}`);
    console.log(`the same rows drawn again (the floor): ${line(overview.sortFloor)}`);
    console.log(`  ratio to the floor (medians): ${(median(overview.sort) / median(overview.sortFloor)).toFixed(1)}`);
    goal('a sort of 200 rows (median)', median(overview.sort), 8, ' ms');
  }
} finally {
  await browser.close();
  await site.close();
  rmSync(floor, { recursive: true, force: true });
}
console.log(`load average after: ${loadAverage()}`);
