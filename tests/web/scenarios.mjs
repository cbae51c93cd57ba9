// SPDX-License-Identifier: GPL-3.0-or-later
// The browser view's scenarios, one list for every engine: what a teacher does, typed key by
// key as a user types, and what the page must show. The page model's own tests cover its
// rules; these check that the view renders and forwards them in a real browser: the worked
// examples, a typo marked and mended, the focus advance and Tab order, a choice clearing the
// page, the decimal separator, the page tabs, copying, accessibility, the narrow layout, no
// request and nothing stored, and the offline start.
//
// Each scenario gets { page, site, lang, firstVisit } (firstVisit() opens a browser of its own
// that has kept nothing of the site) and throws on a failure. `real: true` marks the
// scenarios that need the real page model; the rest also run on the test stand-in module.
import assert from 'node:assert/strict';
import { axeSource } from './engines.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(page, fn, arg, what, seconds = 10) {
  for (let i = 0; i < seconds * 20; i += 1) {
    if (await page.eval(fn, arg)) return;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function open(page, site) {
  await page.goto(site.url);
  await waitFor(page, () => document.documentElement.dataset.ready === 'true', null, 'the page to be ready');
}

const focused = (page) => page.eval(() => document.activeElement && document.activeElement.id);
const value = (page, id) => page.eval((name) => document.getElementById(name).value, id);
const trimmed = async (page, id) => (await value(page, id)).trim();
// a label without a focusable part has its name as data-name, not as its id
const caption = (page, id) =>
  page.eval((name) => (document.getElementById(name) ?? document.querySelector(`[data-name="${name}"]`)).textContent, id);
const invalid = (page, id) => page.eval((name) => document.getElementById(name).getAttribute('aria-invalid') === 'true', id);
const shown = (page, id) =>
  page.eval((name) => {
    const element = document.getElementById(name);
    return !element.closest('[hidden]') && element.getClientRects().length > 0;
  }, id);

async function expectFocus(page, id, after) {
  assert.equal(await focused(page), id, `focus after ${after}`);
}

async function showPage(page, name) {
  await page.click(`tab-${name}`);
  await waitFor(page, (panel) => !document.getElementById(panel).hidden, `panel-${name}`, `page ${name}`);
}

async function loadAxe(page) {
  const loaded = await page.eval(() => typeof window.axe !== 'undefined');
  if (!loaded) await page.evalSource(axeSource());
}

async function runAxe(page, where) {
  await loadAxe(page);
  const result = await page.eval(async () => {
    const outcome = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
      resultTypes: ['violations'],
    });
    return outcome.violations.map((violation) => ({
      id: violation.id,
      help: violation.help,
      nodes: violation.nodes.slice(0, 5).map((node) => node.target.join(' ')),
    }));
  });
  assert.deepEqual(result, [], `axe violations (${where}): ${JSON.stringify(result, null, 1)}`);
}

// Records, for every input event, where the focus is once the view has handled it (a listener
// on the window runs after the view's own), whether that control is shown and enabled, and every
// element the view removed. On-screen keyboards (iOS) stay open only when the focus moves inside
// the input handler itself and the field that has or gets it is never re-created, hidden or
// disabled.
async function watchFocus(page) {
  await page.eval(() => {
    window.focusLog = { moves: [], removed: [] };
    window.addEventListener('input', (event) => {
      const active = document.activeElement;
      const usable = active && active.getClientRects().length > 0 && !active.disabled;
      window.focusLog.moves.push(`${event.target.id}>${active ? active.id : ''}${usable ? '' : ' (hidden or disabled)'}`);
    });
    new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.removedNodes) {
          if (node.nodeType === Node.ELEMENT_NODE) window.focusLog.removed.push(node.id || node.tagName);
        }
      }
    }).observe(document.getElementById('ferolim'), { subtree: true, childList: true });
  });
}

async function expectFocusMoves(page, moves) {
  await new Promise((resolve) => setTimeout(resolve, 50)); // the observer's records
  const log = await page.eval(() => window.focusLog);
  assert.deepEqual(log.moves, moves, 'the focus at the end of each input event');
  assert.deepEqual(log.removed, [], 'elements the view removed');
}

// Pressed keys go to the focused control, as a user's would.
const type = (page, text) => page.type(text);

// A paste as the browser delivers one: a paste event with the clipboard's text (and HTML, as a
// spreadsheet puts both), at the focused element (the document's body when none has the focus).
async function paste(page, text, html = '') {
  await page.eval((pasted, table) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    if (table) data.setData('text/html', table);
    let event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    // Firefox gives a script's own paste event an empty clipboard: the data then rides on it.
    if (event.clipboardData?.getData('text/plain') !== pasted) {
      event = new Event('paste', { bubbles: true, cancelable: true });
      Object.defineProperty(event, 'clipboardData', { value: data });
    }
    (document.activeElement ?? document.body).dispatchEvent(event);
  }, text, html);
}

// Every text the page puts on the clipboard from here on, last first.
async function watchCopies(page) {
  await page.eval(() => {
    window.copiedText = null;
    window.copiedHtml = null;
    window.addEventListener('copy', (event) => {
      window.copiedText = event.clipboardData.getData('text/plain');
      window.copiedHtml = event.clipboardData.getData('text/html');
    });
  });
}

async function copied(page) {
  const text = await page.eval(() => window.copiedText);
  await page.eval(() => {
    window.copiedText = null;
  });
  return text;
}

// The service worker controls the page and keeps every file of the site, so that from here on
// the page's loads and the browser's own fetches for it (the manifest, its icons, at whatever
// moment the browser wants them) are answered without the server: a request the server sees
// then comes from something the page did, and the page starts with the server gone.
async function waitUntilKeptOffline(page, site) {
  await waitFor(page, () => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null,
    'the service worker to control the page');
  const missing = await page.eval(async (files) => {
    const absent = [];
    for (const file of files) {
      if (!(await caches.match(new URL(file, location.href).href, { ignoreVary: true }))) absent.push(file);
    }
    return absent;
  }, site.files);
  assert.deepEqual(missing, [], 'files of the site the service worker does not keep');
}

// The browser itself may ask for sw.js, to see whether the site has a new version (Firefox does
// so a moment after a load): that plain GET carries nothing typed. Any other request, and sw.js
// asked for with a query or a body, may carry a teacher's data.
const sentSince = (site, before) => site.sent.slice(before).filter((request) => request !== 'GET /sw.js');

// No request since `before` (of site.sent) but the service worker's own, and no cookie, storage
// or database.
async function expectNothingSentOrStored(page, site, before, what) {
  await sleep(300);
  assert.deepEqual(sentSince(site, before), [], `requests ${what}`);
  const stored = await page.eval(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
  }));
  assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0 }, `nothing stored ${what}`);
}

// The results table as a reader meets it: its name, the column headers, and per row its name
// (what a reader says on it), its row header and its cells.
const classTable = (page) =>
  page.eval(() => {
    const table = document.getElementById('Klasse_Tabelle6');
    return {
      name: table.getAttribute('aria-label'),
      columns: [...table.querySelectorAll('thead th')].map((cell) => `${cell.scope}:${cell.textContent}`),
      rows: [...table.tBodies[0].rows].map((row) => ({
        said: row.getAttribute('aria-label'),
        header: [...row.querySelectorAll('th')].map((cell) => `${cell.scope}:${cell.textContent}`).join(),
        cells: [...row.querySelectorAll('td')].map((cell) => cell.textContent),
      })),
    };
  });

// The row that has the focus: its row header's text; null when the focus is not in a row.
const focusedRow = (page) =>
  page.eval(() => {
    const row = document.activeElement?.closest('tbody tr');
    return row ? row.cells[0].textContent : null;
  });

// What a reader has of the focused element, as axe works it out from the page's markup in the
// browser: its role and name, and for a table cell the titles of its column and row, and the
// name of its row.
async function reading(page) {
  await loadAxe(page);
  return page.eval(() => {
    const element = document.activeElement;
    window.axe.setup(document);
    try {
      const { aria, table, text } = window.axe.commons;
      const said = { role: aria.getRole(element), name: text.accessibleText(element) };
      if (element.matches('td, th')) {
        const headers = table.getHeaders(element).filter((cell) => cell !== element);
        said.column = headers.filter((cell) => cell.scope === 'col').map((cell) => cell.textContent).join();
        said.row = headers.filter((cell) => cell.scope === 'row').map((cell) => cell.textContent).join();
        said.rowName = text.accessibleText(element.parentElement);
      }
      const describedBy = element.getAttribute('aria-describedby');
      if (describedBy) {
        said.description = describedBy
          .split(' ')
          .map((id) => text.accessibleText(document.getElementById(id)))
          .join(' ');
      }
      return said;
    } finally {
      window.axe.teardown();
    }
  });
}

const klasse = 'Name\tKA 1\tKA 2\tN 1\tN 2\tN 3\tN 4\r\nAnna\t3\t2\t4\t3\t5\t3\r\nBernd\t1\t2\t2\t2\t\t\r\nCarla\t2\t7\t3\r\n';

// LibreOffice Calc 7.4's flavours for a selection from B3 with column F hidden (as copied from the
// program): its text holds the hidden column, its HTML table does not and names the cells'
// locale, German (1031).
const libreOfficeText = 'Name\tKA 1\tL 1\tL 2\tL 3\nBauer, Tim\t5,0\t2\t6\t1\nÖzdemir, Aylin\t4,0\t3\t9\t2\n';
const libreOfficeHtml = '<!DOCTYPE html><html><head><meta http-equiv="content-type" content="text/html; charset=utf-8"/>' +
  '<meta name="generator" content="LibreOffice 7.4.7.2 (Linux)"/></head><body><table cellspacing="0" border="0">' +
  '<colgroup span="4" width="89"></colgroup>\n\t<tr>\n\t\t<td height="18" align="left">Name</td>\n\t\t<td align="left">KA 1</td>' +
  '<td align="left">L 1</td><td align="left">L 3</td></tr>' +
  '<tr><td height="18" align="left">Bauer, Tim</td><td align="right" sdval="5" sdnum="1031;1031;0,0">5,0</td>' +
  '<td align="right" sdval="2" sdnum="1031;1031;0">2</td><td align="right" sdval="1" sdnum="1031;1031;0">1</td></tr>' +
  '<tr><td height="34" align="left">Özdemir,<br>Aylin</td><td align="right" sdval="4" sdnum="1031;1031;0,0">4,0</td>' +
  '<td align="right" sdval="3" sdnum="1031;1031;0">3</td><td align="right" sdval="2" sdnum="1031;1031;0">2</td></tr>' +
  '</table></body></html>';
// Gnumeric 1.12's: its text leaves the hidden row (Becker) out and writes the name's line break
// as it is, its HTML table keeps the hidden row.
const gnumericText = 'Name\tKA 1\tL 1\nÖzdemir,\nAylin\t4,0\t3\nKlein, Emma\t1,0\t2';
const gnumericHtml = '<html><body><p></p><table cellspacing="0" cellpadding="3">\n<tr>\n' +
  '<td  valign="bottom"  align="left">Name</td>\n<td>KA 1</td>\n<td>L 1</td>\n</tr>\n' +
  '<tr>\n<td>&#214;zdemir,<br>\nAylin</td>\n<td>4,0</td>\n<td>3</td>\n</tr>\n' +
  '<tr>\n<td>Becker, Anna</td>\n<td>2,0</td>\n<td>6</td>\n</tr>\n' +
  '<tr>\n<td>Klein, Emma</td>\n<td>1,0</td>\n<td>2</td>\n</tr>\n</table></body></html>';

export const scenarios = [
  {
    name: 'Noten mit Wichtung: the worked example typed gives 3,375 and 3',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await expectFocus(page, 'KA1_Edit1', 'the start');
      await page.click('KA2_Radio1');
      await expectFocus(page, 'KA1_Edit1', 'choosing "zwei"');
      assert.equal(await shown(page, 'KA2_Edit1'), true, 'KA2_Edit1 shown with "zwei"');
      await watchFocus(page);
      await type(page, '32');
      await expectFocus(page, 'L1_Edit1', 'the two class tests');
      await type(page, '4353');
      await expectFocus(page, 'L5_Edit1', 'four other grades');
      await expectFocusMoves(page, ['KA1_Edit1>KA2_Edit1', 'KA2_Edit1>L1_Edit1', 'L1_Edit1>L2_Edit1',
        'L2_Edit1>L3_Edit1', 'L3_Edit1>L4_Edit1', 'L4_Edit1>L5_Edit1']);
      await page.click('Rechne_Button1');
      assert.equal(await value(page, 'KDurchschnitt_Edit1'), ' 2,500');
      assert.equal(await value(page, 'LDurchschnitt_Edit1'), ' 3,750');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit1'), '3,375');
      assert.equal(await trimmed(page, 'Note_Edit1'), '3');
      assert.equal(await caption(page, 'Rechne_Button1'), 'Neue Eingabe');
    },
  },
  {
    name: 'Punkte mit Wichtung: the worked example typed gives 10,650 and 11',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Punkte_W');
      await page.click('KL1_Edit2');
      await type(page, '12');
      await expectFocus(page, 'P1_Edit2', 'the exam mark');
      await type(page, '09121008');
      await expectFocus(page, 'P5_Edit2', 'four other marks');
      await page.click('Rechne_Button2');
      assert.equal(await trimmed(page, 'PDurchschnitt_Edit2'), '9,750');
      assert.equal(await trimmed(page, 'PunkteDurchschnitt_Edit2'), '10,650');
      assert.equal(await trimmed(page, 'Punkte_Edit2'), '11');
    },
  },
  {
    name: 'marks typed before the page model has loaded are kept and take effect in order',
    real: true,
    lang: 'de-DE',
    async run({ page, site, firstVisit }) {
      // WebKitWebDriver's commands wait for the page's load event, which waits for the held
      // module (the run stood still until the hold ended): that engine cannot type before the
      // module has loaded, and skips this scenario.
      if (page.engine === 'webkit') return;
      // A first visit on a slow line: a browser that has kept nothing of the site (no service
      // worker, no cache), the module's loader held back by the server while the page, already
      // shown, takes the keys. Unregistering this browser's worker and deleting its cache would
      // not make one: a page that registers the worker again before the engine has let go of the
      // old registration gets that registration back, with its worker and without its files.
      await open(page, site);
      const loader = await page.eval(() => new URL(document.querySelector('link[rel="modulepreload"]').href).pathname);
      const first = await firstVisit();
      try {
        const release = site.hold(loader);
        const safety = setTimeout(release, 30000); // a driver that waits for the load is not stuck
        try {
          // navigating from a script: the load event waits for the module, which is held
          await first.eval((url) => {
            location.href = url;
          }, site.url);
          let taking = false;
          for (let i = 0; i < 200 && !taking; i += 1) {
            await sleep(50);
            taking = await first
              .eval(() => location.protocol === 'http:' && performance.getEntriesByName('ferolim-ready').length > 0)
              .catch(() => false);
          }
          assert.ok(taking, 'the page takes input before its model has loaded');
          assert.equal(await first.eval(() => document.documentElement.dataset.ready ?? ''), '', 'the model not there yet');
          await expectFocus(first, 'KA1_Edit1', 'the start, before the model');
          await type(first, '32');
          await first.press('Tab');
          await type(first, '4');
        } finally {
          clearTimeout(safety);
          release();
        }
        await waitFor(first, () => document.documentElement.dataset.ready === 'true', null, 'the model');
        const texts = await first.eval(() =>
          ['KA1_Edit1', 'L1_Edit1', 'L2_Edit1', 'L3_Edit1'].map((id) => document.getElementById(id).value));
        assert.deepEqual(texts, ['3', '2', '', '4'], 'each mark where it would have gone with the model there');
        await expectFocus(first, 'L4_Edit1', 'the focus advance after the kept keys');
      } finally {
        await first.close();
      }
    },
  },
  {
    name: 'a typo is marked without colour alone, its reason shown in text, and mended',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await type(page, '34753');
      await page.click('Rechne_Button1');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit1'), 'Error');
      const backgrounds = await page.eval(() =>
        ['NotenDurchschnitt_Edit1', 'Note_Edit1'].map((id) => getComputedStyle(document.getElementById(id)).backgroundColor));
      assert.notEqual(backgrounds[0], backgrounds[1], 'the error display on the average alone, not on the grade');
      assert.equal(await invalid(page, 'L2_Edit1'), true, 'L2_Edit1 marked aria-invalid');
      assert.equal(await invalid(page, 'L1_Edit1'), false, 'L1_Edit1 not marked');
      const marker = await page.eval(() => getComputedStyle(document.getElementById('L2_Edit1')).textDecorationLine);
      assert.match(marker, /underline/, 'the refused field is underlined, not only red');
      const reason = await page.eval(() => {
        const field = document.getElementById('L2_Edit1');
        const status = document.getElementById(field.getAttribute('aria-describedby'));
        return status && status.getClientRects().length > 0 ? status.textContent : '';
      });
      assert.match(reason, /sonstige Leistung 2/, 'the reason is shown in text');
      // Mend it: back to the field, delete the 7, type the 3.
      await page.click('L2_Edit1');
      await page.press('End');
      await page.press('Backspace');
      await type(page, '3');
      await expectFocus(page, 'L3_Edit1', 'the mended grade');
      assert.equal(await invalid(page, 'L2_Edit1'), false, 'the mark goes with the change');
      await page.click('Rechne_Button1');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit1'), '3,525');
      assert.equal(await trimmed(page, 'Note_Edit1'), '4');
    },
  },
  {
    name: 'Noten mit Wichtung: the focus advance and the Tab order',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await expectFocus(page, 'KA1_Edit1', 'the start');
      await page.press('Tab');
      await expectFocus(page, 'L1_Edit1', 'Tab from KA1_Edit1');
      for (let n = 2; n <= 39; n += 1) await page.press('Tab');
      await expectFocus(page, 'L39_Edit1', '38 more Tabs');
      await page.press('Tab');
      await expectFocus(page, 'Rechne_Button1', 'Tab from L39_Edit1');
      await page.press('Tab', { shift: true });
      await expectFocus(page, 'L39_Edit1', 'Shift+Tab from the button');
      await type(page, '2');
      await expectFocus(page, 'Rechne_Button1', 'a grade in the last field');
      // Firefox ESR under puppeteer's WebDriver BiDi delivers Enter and Space to a focused button
      // (keydown, keypress, keyup) but does not press it, on any page: that engine skips this step.
      if (page.engine !== 'firefox') {
        await page.press('Enter');
        assert.equal(await caption(page, 'Rechne_Button1'), 'Neue Eingabe', 'Enter on the button calculates');
      }
      // A point field moves on at two digits, not one.
      await showPage(page, 'Punkte_D');
      await page.click('P1_Edit4');
      await type(page, '1');
      await expectFocus(page, 'P1_Edit4', 'one digit of a point mark');
      await type(page, '2');
      await expectFocus(page, 'P2_Edit4', 'two digits');
    },
  },
  {
    name: 'choosing "keine" clears the page and hides the class tests',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await type(page, '345');
      await page.click('Rechne_Button1');
      assert.equal(await caption(page, 'Rechne_Button1'), 'Neue Eingabe');
      await page.click('KA0_Radio1');
      for (const id of ['KA1_Edit1', 'L1_Edit1', 'L2_Edit1', 'NotenDurchschnitt_Edit1', 'Note_Edit1']) {
        assert.equal(await value(page, id), '', `${id} cleared`);
      }
      assert.equal(await shown(page, 'KA1_Edit1'), false, 'the class tests hidden');
      await expectFocus(page, 'L1_Edit1', 'choosing "keine"');
      assert.equal(await caption(page, 'Rechne_Button1'), 'Berechne Note');
    },
  },
  // The decimal separator follows the browser's language, as the desktop's follows the desktop's.
  ...[
    { lang: 'de-DE', average: '2,500', separator: 'comma' },
    { lang: 'en-US', average: '2.500', separator: 'point' },
  ].map(({ lang, average, separator }) => ({
    name: `the decimal separator follows the browser language (${lang}: ${separator})`,
    real: true,
    lang,
    async run({ page, site }) {
      await open(page, site);
      assert.equal((await page.eval(() => navigator.language)).slice(0, 2), lang.slice(0, 2));
      await showPage(page, 'Noten_D');
      await page.click('N1_Edit3');
      await type(page, '23');
      await page.click('Rechne_Button3');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit3'), average);
    },
  })),
  {
    name: 'view: a typed grade moves the focus on and a refused one is marked (stand-in)',
    standIn: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await expectFocus(page, 'N1_Edit3', 'the start');
      await watchFocus(page);
      await type(page, '72');
      await expectFocus(page, 'N3_Edit3', 'two grades');
      await expectFocusMoves(page, ['N1_Edit3>N2_Edit3', 'N2_Edit3>N3_Edit3']);
      await page.click('Rechne_Button3');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit3'), 'Error');
      assert.equal(await invalid(page, 'N1_Edit3'), true);
      await page.click('N1_Edit3');
      await page.press('End');
      await page.press('Backspace');
      assert.equal(await invalid(page, 'N1_Edit3'), false);
      // The calculation's patch also named a control of a page not yet shown, whose markup the
      // view keeps out of the document until it is needed.
      await showPage(page, 'Info');
      assert.equal(await caption(page, 'InfoText'), 'Berechnungen: 1');
    },
  },
  {
    name: 'the Rechenweg: a closed section below the results, its lines copied by its button',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Noten_D');
      await page.click('N1_Edit3');
      await type(page, '23');
      await page.click('Rechne_Button3');
      const weg = () =>
        page.eval(() => {
          const section = document.querySelector('#panel-Noten_D details.rechenweg');
          if (!section || section.hidden) return null;
          return { open: section.open, summary: section.querySelector('summary').textContent, lines: section.querySelector('.lines').textContent };
        });
      const shownWeg = await weg();
      assert.ok(shownWeg, 'a Rechenweg after a calculation');
      assert.equal(shownWeg.open, false, 'closed at first');
      assert.equal(shownWeg.summary, 'Rechenweg');
      assert.match(shownWeg.lines, new RegExp(await trimmed(page, 'NotenDurchschnitt_Edit3')), 'the lines hold the result');
      await page.eval(() => {
        window.copiedText = null;
        window.addEventListener('copy', (event) => {
          window.copiedText = event.clipboardData.getData('text/plain');
        });
      });
      await page.clickSelector('#panel-Noten_D details.rechenweg summary');
      await page.clickSelector('#panel-Noten_D details.rechenweg .copy');
      assert.equal(await page.eval(() => window.copiedText), shownWeg.lines, 'the copied text');
      await page.click('Rechne_Button3'); // Neue Eingabe
      assert.equal(await weg(), null, 'no Rechenweg once the page is cleared');
    },
  },
  {
    name: 'names and focus as the layout table gives them: a click leaves a result field unfocused, a frame has its full name',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Noten_D');
      await page.click('N1_Edit3');
      await type(page, '23');
      await page.click('Rechne_Button3');
      await expectFocus(page, 'Rechne_Button3', 'the calculation');
      // A result field is read and copied, never entered: a click leaves the focus where it is.
      await page.click('NotenDurchschnitt_Edit3');
      await expectFocus(page, 'Rechne_Button3', 'a click on the result field');
      await showPage(page, 'Punkte_W');
      await page.click('KL1_Edit2');
      for (const field of ['PDurchschnitt_Edit2', 'PunkteDurchschnitt_Edit2', 'Punkte_Edit2']) {
        await page.click(field);
        await expectFocus(page, 'KL1_Edit2', `a click on ${field}`);
      }
      // The frame captioned "Klausur" is named as the table names it.
      const frame = await page.eval(() => {
        const box = document.querySelector('[data-name="KL_GroupBox2"]');
        const labelledBy = box.getAttribute('aria-labelledby');
        return {
          role: box.getAttribute('role'),
          name: labelledBy ? document.getElementById(labelledBy).textContent : box.getAttribute('aria-label'),
          legend: box.querySelector('.legend').textContent,
        };
      });
      assert.deepEqual(frame, { role: 'group', name: 'Klausur und Wichtung', legend: 'Klausur' });
    },
  },
  {
    name: 'Klasse: a pasted class is a table read by name, its results copied back, nothing stored',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await waitUntilKeptOffline(page, site);
      const before = site.sent.length;
      await showPage(page, 'Klasse');
      await page.click('Klasse_KA2_Radio6');
      await paste(page, klasse);
      assert.equal(await focusedRow(page), 'Anna', 'after a paste the focus is on the first student');
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'), '3 Schüler eingefügt, 1 davon mit Fehler');
      assert.deepEqual(await classTable(page), {
        name: 'Ergebnisse der Klasse',
        columns: ['col:Name', 'col:Noten', 'col:Durchschnitt der Klassenarbeiten',
          'col:Durchschnitt der sonstigen Leistungen', 'col:Durchschnitt', 'col:Note'],
        rows: [
          { said: 'Anna, Durchschnitt 3,375, Note 3', header: 'row:Anna', cells: ['3 2 | 4 3 5 3', '2,500', '3,750', '3,375', '3'] },
          { said: 'Bernd, Durchschnitt 1,850, Note 2', header: 'row:Bernd', cells: ['1 2 | 2 2', '1,500', '2,000', '1,850', '2'] },
          { said: 'Carla, Zeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)', header: 'row:Carla',
            cells: ['2 7 | 3', 'Zeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)'] },
        ],
      });
      const results = 'Anna\t2,500\t3,750\t3,375\t3\nBernd\t1,500\t2,000\t1,850\t2\n' +
        'Carla\tZeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)\t\t\t\n';
      await watchCopies(page);
      await page.press('c', { control: true });
      assert.equal(await copied(page), results, 'Ctrl+C on the table');
      await page.click('Klasse_Kopieren_Button6');
      assert.equal(await copied(page), results, '"Ergebnisse kopieren"');
      // A text selection in one cell copies that cell as itself.
      await page.eval(() => {
        const cell = document.querySelector('#Klasse_Tabelle6 tbody tr:nth-child(2) td:nth-of-type(4)');
        const range = document.createRange();
        range.selectNodeContents(cell);
        document.getSelection().removeAllRanges();
        document.getSelection().addRange(range);
        document.querySelector('#Klasse_Tabelle6 tbody th').focus();
      });
      await page.press('c', { control: true });
      assert.equal(await copied(page), '1,850', 'one selected cell');
      await page.eval(() => document.getSelection().removeAllRanges());
      await runAxe(page, 'Klasse with a pasted class');
      await expectNothingSentOrStored(page, site, before, 'while pasting and copying');
    },
  },
  {
    name: 'Klasse: ties decided by keyboard and click, a sort for reading, the Notenspiegel in words and copied, nothing kept after a reload',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await waitUntilKeptOffline(page, site);
      const before = site.sent.length;
      await showPage(page, 'Klasse');
      await page.click('Klasse_KA0_Radio6');
      // Emil's grades and Ida's lie half-way; Greta's row is refused.
      await paste(page, 'Anna\t3\t2\t3\nEmil\t2\t3\nBen\t1\t2\t2\nGreta\t2\t7\nIda\t3\t4\n');
      const mark = (row) =>
        page.eval((at) => document.querySelector(`#Klasse_Tabelle6 tbody tr:nth-child(${at}) td:nth-of-type(5)`).firstChild.textContent, row);
      const names = () => page.eval(() => [...document.querySelectorAll('#Klasse_Tabelle6 tbody th')].map((cell) => cell.textContent));
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'), '5 Schüler, 1 davon mit Fehler, 2 Entscheidungen offen');
      assert.equal(await mark(2), '2 oder 3');

      // By keyboard: the mark's digit on the row; the focus stays on it.
      await page.press('ArrowDown');
      await page.press('5');
      assert.equal(await mark(2), '2 oder 3', 'a digit of neither mark');
      await page.press('3');
      assert.equal(await mark(2), '3, entschieden');
      assert.equal(await focusedRow(page), 'Emil', 'the focus after deciding');
      assert.equal(await page.eval(() => document.querySelector('#Klasse_Tabelle6 tbody tr:nth-child(2)').getAttribute('aria-label')),
        'Emil, Durchschnitt 2,500, Note 3, entschieden');
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'), '5 Schüler, 1 davon mit Fehler, 1 Entscheidung offen');
      assert.match(await page.eval(() => document.querySelector('#panel-Klasse details.rechenweg .lines').textContent),
        /\nEntschieden: 3$/, 'the Rechenweg says so');
      await page.press('Backspace');
      assert.equal(await mark(2), '2 oder 3', 'Backspace opens it again');
      await page.press('2');
      // By click: a mark's button in the row.
      await page.clickSelector('#Klasse_Tabelle6 tbody tr:nth-child(5) button.tie');
      assert.equal(await mark(5), '3, entschieden');
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'), '5 Schüler, 1 davon mit Fehler, alle Entscheidungen getroffen');

      // Copies give the decided marks as numbers, in pasted order whatever the order shown.
      await watchCopies(page);
      const results = 'Anna\t\t2,667\t2,667\t3\nEmil\t\t2,500\t2,500\t2\nBen\t\t1,667\t1,667\t2\n' +
        'Greta\tZeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)\t\t\t\nIda\t\t3,500\t3,500\t3\n';
      await page.eval(() => document.querySelector('#Klasse_Tabelle6 tbody th').focus());
      await page.press('s');
      assert.deepEqual(await names(), ['Anna', 'Ben', 'Emil', 'Greta', 'Ida'], 'S: by name');
      assert.ok(await page.eval(() => document.activeElement.closest('#Klasse_Tabelle6') !== null), 'the focus stays in the table');
      await page.clickSelector('#Klasse_Tabelle6 thead button.sort[data-column="4"]');
      assert.deepEqual(await names(), ['Ben', 'Emil', 'Anna', 'Ida', 'Greta'], 'a click on "Durchschnitt"');
      assert.equal(await page.eval(() => document.querySelector('#Klasse_Tabelle6 thead th[aria-sort]').textContent), 'Durchschnitt');
      await page.click('Klasse_Kopieren_Button6');
      assert.equal(await copied(page), results, '"Ergebnisse kopieren" after a sort');

      // The Notenspiegel: off until asked for; its chart's text alternative, its table, its copy.
      assert.equal(await shown(page, 'Klasse_Diagramm6'), false);
      await page.click('Klasse_Notenspiegel_Button6');
      assert.equal(await page.eval(() => document.getElementById('Klasse_Notenspiegel_Button6').getAttribute('aria-pressed')), 'true');
      assert.equal(await shown(page, 'Klasse_Diagramm6'), true);
      assert.equal(await shown(page, 'Klasse_NotenW_Radio6'), false, 'the choices make room');
      const chart = await page.eval(() => {
        const element = document.getElementById('Klasse_Diagramm6');
        return { role: element.getAttribute('role'), name: element.getAttribute('aria-label'), bars: element.querySelectorAll('.bar').length };
      });
      assert.deepEqual(chart, {
        role: 'img',
        name: 'Notenspiegel: Note 1: 0 Schüler, Note 2: 2 Schüler, Note 3: 2 Schüler, Note 4: 0 Schüler, ' +
          'Note 5: 0 Schüler, Note 6: 0 Schüler, offen: 0 Schüler, mit Fehler: 1 Schüler',
        bars: 8,
      });
      const grid = await page.eval(() => {
        const table = document.getElementById('Klasse_Spiegel_Tabelle6');
        return {
          name: table.getAttribute('aria-label'),
          rows: [...table.rows].map((row) => [...row.cells].map((cell) => `${cell.tagName === 'TH' ? cell.scope : 'td'}:${cell.textContent}`).join(' ')),
        };
      });
      assert.deepEqual(grid, {
        name: 'Notenspiegel als Tabelle',
        rows: ['col:Note col:1 col:2 col:3 col:4 col:5 col:6 col:offen col:Fehler',
          'row:Anzahl td:0 td:2 td:2 td:0 td:0 td:0 td:0 td:1'],
      });
      assert.equal(await caption(page, 'Klasse_Mittel_Label6'), 'Mittel der Durchschnitte: 2,584; Mittel der Noten: 2,500');
      await page.click('Klasse_Spiegel_Kopieren_Button6');
      assert.equal(await copied(page), 'Note\tAnzahl\n1\t0\n2\t2\n3\t2\n4\t0\n5\t0\n6\t0\noffen\t0\nFehler\t1\n' +
        'Mittel der Durchschnitte\t2,584\nMittel der Noten\t2,500\n', '"Notenspiegel kopieren"');
      await runAxe(page, 'Klasse with the Notenspiegel open');

      // Nothing sent, nothing stored: after a reload the page knows no class.
      await expectNothingSentOrStored(page, site, before, 'while deciding, sorting and copying');
      await page.reload();
      await waitFor(page, () => document.documentElement.dataset.ready === 'true', null, 'the page to be ready again');
      await showPage(page, 'Klasse');
      assert.equal(await page.eval(() => document.querySelectorAll('#Klasse_Tabelle6 tbody tr').length), 0, 'no class after a reload');
      assert.equal(await shown(page, 'Klasse_Diagramm6'), false, 'no Notenspiegel after a reload');
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'), '');
    },
  },
  {
    name: 'Klasse: a spreadsheet\'s HTML table is read as the teacher sees it, the results go back as numbers',
    real: true,
    // An English browser beside a German sheet: the copy takes the sheet's comma.
    lang: 'en-US',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Klasse');
      await paste(page, libreOfficeText, libreOfficeHtml);
      assert.equal(await caption(page, 'Klasse_Meldung_Label6'),
        '2 Schüler eingefügt; 1 ausgeblendete Spalte nicht mitgerechnet');
      assert.deepEqual((await classTable(page)).rows, [
        { said: 'Bauer, Tim, Durchschnitt 2.550, Note 3', header: 'row:Bauer, Tim',
          cells: ['5 | 2 1', '5.000', '1.500', '2.550', '3'] },
        { said: 'Özdemir, Aylin, Durchschnitt 2.950, Note 3', header: 'row:Özdemir, Aylin',
          cells: ['4 | 3 2', '4.000', '2.500', '2.950', '3'] },
      ]);
      await watchCopies(page);
      await page.click('Klasse_Kopieren_Button6');
      assert.equal(await copied(page), 'Bauer, Tim\t5,000\t1,500\t2,550\t3\nÖzdemir, Aylin\t4,000\t2,500\t2,950\t3\n',
        'the text with the sheet\'s comma, a line a student');
      const html = await page.eval(() => window.copiedHtml);
      assert.ok(html.includes('<td>Özdemir, Aylin</td>'), html);
      assert.ok(html.includes('<td sdval="2.550" sdnum="1033;" x:num="2.550">2,550</td>'), html);

      await paste(page, gnumericText, gnumericHtml);
      assert.match(await caption(page, 'Klasse_Meldung_Label6'),
        /^Achtung: 1 von 4 Zeilen verborgen – so nicht zurück einfügen\. 2 Schüler eingefügt$/);
      const rows = (await classTable(page)).rows;
      assert.deepEqual(rows.map((row) => [row.header, row.cells[0]]),
        [['row:Özdemir, Aylin', '4 | 3'], ['row:Klein, Emma', '1 | 2']], 'the visible rows, the name whole');
    },
  },
  {
    name: 'Klasse: a selected row shows its Rechenweg or its reason, by key and by click; a bad paste says why',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Klasse');
      await page.click('Klasse_KA2_Radio6');
      await paste(page, klasse);
      assert.match(await value(page, 'Klasse_Rechenweg_Edit6'), /^Klassenarbeiten: \(3 \+ 2\) : 2 = 2,500\n.*wird zu 3$/s);
      await page.press('ArrowDown');
      await page.press('ArrowDown');
      assert.equal(await focusedRow(page), 'Carla', 'two rows down');
      assert.equal(await value(page, 'Klasse_Rechenweg_Edit6'), 'Zeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)',
        'a refused row: its reason');
      const weg = () =>
        page.eval(() => {
          const section = document.querySelector('#panel-Klasse details.rechenweg');
          return section && !section.hidden ? section.querySelector('.lines').textContent : null;
        });
      assert.equal(await weg(), null, 'no Rechenweg to copy for a refused row');
      await page.press('Home', { control: true });
      assert.equal(await focusedRow(page), 'Anna', 'Ctrl+Home');
      await page.clickSelector('#Klasse_Tabelle6 tbody tr:nth-child(2) td');
      assert.equal(await focusedRow(page), 'Bernd', 'a click selects the row');
      const lines = await weg();
      assert.match(lines, /^Klassenarbeiten: \(1 \+ 2\) : 2 = 1,500\n.*\nNote: 1,850 wird zu 2$/s, 'its Rechenweg, line by line');
      assert.equal(await value(page, 'Klasse_Rechenweg_Edit6'), lines, 'and under the table, line by line');
      await watchCopies(page);
      await page.clickSelector('#panel-Klasse details.rechenweg summary');
      await page.clickSelector('#panel-Klasse details.rechenweg .copy');
      assert.equal(await copied(page), lines, 'the Rechenweg copied');

      // The table is one Tab stop, on its selected row.
      await page.clickSelector('#Klasse_Tabelle6 tbody tr:nth-child(2) th');
      await page.press('Tab');
      await expectFocus(page, 'Klasse_Notenspiegel_Button6', 'Tab from the table');
      await page.press('Tab', { shift: true });
      assert.equal(await focusedRow(page), 'Bernd', 'Shift+Tab back to the selected row');

      await paste(page, 'Anna\t2\u0000\u0007\t3\n');
      assert.match(await caption(page, 'Klasse_Meldung_Label6'), /Bytes, die kein Text sind.*nichts übernommen/);
      assert.equal(await caption(page, 'status-Klasse'), await caption(page, 'Klasse_Meldung_Label6'), 'a reader hears it');
      assert.equal((await classTable(page)).rows.length, 3, 'the class as it was');
      await page.click('Klasse_Neu_Button6');
      assert.deepEqual((await classTable(page)).rows, [], '"Neue Eingabe": the class is gone');
      assert.equal(await value(page, 'Klasse_Rechenweg_Edit6'), '');
      await expectFocus(page, 'Klasse_Tabelle6', '"Neue Eingabe"');

      // The Rechenweg field is a read-only field of several lines, in full: seven lines, a list
      // broken after a mark, a note of its own; where the window's layout fixes its place it
      // scrolls, and no line runs out at its side.
      const field = () =>
        page.eval(() => {
          const area = document.getElementById('Klasse_Rechenweg_Edit6');
          return {
            tag: area.tagName,
            readOnly: area.readOnly,
            lines: area.value.split('\n').length,
            fits: area.scrollHeight <= area.clientHeight + 1,
            sideways: area.scrollWidth > area.clientWidth + 1,
          };
        });
      await page.click('Klasse_KA3_Radio6');
      await paste(page, `Anna\t3\t4\t4${'\t4'.repeat(12)}${'\t3'.repeat(16)}\n`);
      assert.match(await value(page, 'Klasse_Rechenweg_Edit6'), /\nHinweis: genau gerechnet 3,5 \(3 oder 4\); der Rechner hat 3,4999… und gibt 3$/);
      const wide = await field();
      assert.deepEqual([wide.tag, wide.readOnly, wide.lines, wide.sideways], ['TEXTAREA', true, 7, false], 'the field of several lines');

      // Narrow screens: the table scrolls in its frame, the page does not scroll sideways, and the
      // Rechenweg field is as high as its lines.
      await page.setViewport({ width: 360, height: 740 });
      try {
        await sleep(100);
        const narrow = await field();
        assert.deepEqual([narrow.lines, narrow.fits, narrow.sideways], [7, true, false], 'every line in view on a phone');
        await paste(page, klasse);
        const overflow = await page.eval(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        assert.ok(overflow <= 0, `${overflow} px to scroll sideways`);
        assert.equal(await shown(page, 'Klasse_Tabelle6'), true);
        assert.equal((await field()).fits, true, 'a shorter Rechenweg in view too');
      } finally {
        await page.setViewport({ width: 1024, height: 768 });
      }
    },
  },
  {
    name: 'Klasse: the table is one Tab stop, read cell by cell with its titles; the status line says how a paste went',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Klasse');
      await page.click('Klasse_KA2_Radio6');
      // The status line is there before the paste, so that a reader hears it change.
      const status = () =>
        page.eval(() => {
          const line = document.getElementById('status-Klasse');
          return {
            role: line.getAttribute('role'),
            hidden: Boolean(line.closest('[hidden], [aria-hidden="true"]')) || getComputedStyle(line).display === 'none',
            text: line.textContent,
            same: line === window.statusLine,
          };
        });
      await page.eval(() => {
        window.statusLine = document.getElementById('status-Klasse');
      });
      assert.deepEqual(await status(), { role: 'status', hidden: false, text: '', same: true });
      // Empty, the table itself is the Tab stop after the weights.
      await page.eval(() => document.getElementById('Klasse_KA_W30_Radio6').focus());
      await page.press('Tab');
      await expectFocus(page, 'Klasse_Tabelle6', 'Tab from the weights, no class yet');
      await page.press('Tab');
      await expectFocus(page, 'Klasse_Notenspiegel_Button6', 'Tab from the empty table');
      await runAxe(page, 'Klasse, the empty table focused');

      await paste(page, klasse);
      assert.deepEqual(await status(), { role: 'status', hidden: false, text: '3 Schüler eingefügt, 1 davon mit Fehler', same: true });
      assert.deepEqual(await reading(page), { role: 'rowheader', name: 'Anna', column: 'Name', row: '',
        rowName: 'Anna, Durchschnitt 3,375, Note 3', description: 'Anna, Durchschnitt 3,375, Note 3' }, 'after the paste');
      // One Tab stop, in every engine: the frame that scrolls the table is none.
      await page.press('Tab', { shift: true });
      await expectFocus(page, 'Klasse_KA_W30_Radio6', 'Shift+Tab from the table');
      await page.press('Tab');
      assert.equal(await focusedRow(page), 'Anna', 'Tab from the weights');
      await page.press('Tab');
      await expectFocus(page, 'Klasse_Notenspiegel_Button6', 'Tab from the table');
      await page.press('Tab', { shift: true });

      // Cell by cell: each cell its own text, with its column's title and the row's name.
      const cell = (name, column, row = 'Anna', rowName = 'Anna, Durchschnitt 3,375, Note 3') => ({
        role: 'gridcell',
        name,
        column,
        row,
        rowName,
      });
      const steps = [
        ['ArrowRight', cell('3 2 | 4 3 5 3', 'Noten')],
        ['ArrowRight', cell('2,500', 'Durchschnitt der Klassenarbeiten')],
        ['ArrowRight', cell('3,750', 'Durchschnitt der sonstigen Leistungen')],
        ['ArrowRight', cell('3,375', 'Durchschnitt')],
        ['ArrowRight', cell('3', 'Note')],
        ['ArrowRight', cell('3', 'Note')],
        ['ArrowDown', cell('2', 'Note', 'Bernd', 'Bernd, Durchschnitt 1,850, Note 2')],
        // the refused row: its reason covers the result columns
        ['ArrowDown', cell('Zeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)',
          'Durchschnitt der Klassenarbeiten,Durchschnitt der sonstigen Leistungen,Durchschnitt,Note', 'Carla',
          'Carla, Zeile 4, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)')],
        // and the column stays where it was
        ['ArrowUp', cell('2', 'Note', 'Bernd', 'Bernd, Durchschnitt 1,850, Note 2')],
        ['Home', { role: 'rowheader', name: 'Bernd', column: 'Name', row: '', rowName: 'Bernd, Durchschnitt 1,850, Note 2',
          description: 'Bernd, Durchschnitt 1,850, Note 2' }],
        ['End', cell('2', 'Note', 'Bernd', 'Bernd, Durchschnitt 1,850, Note 2')],
        ['ArrowLeft', cell('1,850', 'Durchschnitt', 'Bernd', 'Bernd, Durchschnitt 1,850, Note 2')],
      ];
      for (const [key, said] of steps) {
        await page.press(key);
        assert.deepEqual(await reading(page), said, key);
      }
      assert.match(await value(page, 'Klasse_Rechenweg_Edit6'), /^Klassenarbeiten: \(1 \+ 2\) : 2 = 1,500/, 'the selected row moves along');
      const stops = await page.eval(() => document.querySelectorAll('#Klasse_Tabelle6 [tabindex="0"], #Klasse_Tabelle6').length);
      assert.equal(stops, 2, 'one cell in the Tab order beside the table');
      await runAxe(page, 'Klasse, a result cell focused');
      await page.press('Home', { control: true });
      assert.deepEqual(await reading(page), { role: 'rowheader', name: 'Anna', column: 'Name', row: '',
        rowName: 'Anna, Durchschnitt 3,375, Note 3', description: 'Anna, Durchschnitt 3,375, Note 3' }, 'Ctrl+Home');
      await page.press('End', { control: true });
      assert.equal((await reading(page)).row, 'Carla', 'Ctrl+End');
      // A click makes the cell the current one.
      await page.clickSelector('#Klasse_Tabelle6 tbody tr:nth-child(1) td:nth-of-type(3)');
      assert.deepEqual(await reading(page), cell('3,750', 'Durchschnitt der sonstigen Leistungen'), 'a click');

      // A new paste says so again; a refused paste says why.
      await paste(page, 'Anna\t2\u0000\u0007\t3\n');
      const refused = await status();
      assert.match(refused.text, /Bytes, die kein Text sind.*nichts übernommen/);
      assert.equal(refused.same, true, 'the same status line');
      await runAxe(page, 'Klasse after a refused paste');
      // The Klausur's weights in place of the class tests' choices.
      await page.click('Klasse_PunkteW_Radio6');
      assert.equal(await shown(page, 'Klasse_KL_W40_Radio6'), true, 'the Klausur\'s weights shown');
      await runAxe(page, 'Klasse with points weighted by the Klausur');
    },
  },
  {
    name: 'Klasse at 360 px: the names stay in view while the table scrolls sideways, a reason wraps, rows and tabs of 24 px in one line',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await page.setViewport({ width: 360, height: 740 });
      try {
        await open(page, site);
        await showPage(page, 'Klasse');
        await page.click('Klasse_KA2_Radio6');
        await paste(page, klasse.replace('Bernd', 'Bernd-Alexander von Hohenstein'));
        const measure = () =>
          page.eval(() => {
            const frame = document.querySelector('.results-frame');
            const table = document.getElementById('Klasse_Tabelle6');
            const outer = frame.getBoundingClientRect();
            // the frame's inside, without its border and scroll bars
            const inside = {
              left: outer.left + frame.clientLeft,
              right: outer.left + frame.clientLeft + frame.clientWidth,
              bottom: outer.top + frame.clientTop + frame.clientHeight,
            };
            const rows = [...table.tBodies[0].rows];
            const strip = document.querySelector('[role="tablist"]').getBoundingClientRect();
            const tabs = [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.getBoundingClientRect());
            const chosen = document.querySelector('[role="tab"][aria-selected="true"]').getBoundingClientRect();
            const reason = table.querySelector('.refused .reason').getBoundingClientRect();
            const reasonRow = table.querySelector('tr.refused').getBoundingClientRect();
            return {
              scrolled: frame.scrollLeft,
              scrollable: frame.scrollWidth - frame.clientWidth,
              names: rows.map((row) => {
                const box = row.cells[0].getBoundingClientRect();
                return { name: row.cells[0].textContent, left: box.left - inside.left, right: inside.right - box.right };
              }),
              nameTitle: table.tHead.rows[0].cells[0].getBoundingClientRect().left - inside.left,
              rowHeights: rows.map((row) => row.getBoundingClientRect().height),
              tabHeights: tabs.map((tab) => tab.height),
              tabTops: [...new Set(tabs.map((tab) => Math.round(tab.top)))].length,
              chosenInStrip: chosen.left >= strip.left - 0.5 && chosen.right <= strip.right + 0.5,
              reasonInFrame: inside.right - reason.right,
              reasonInRow: reasonRow.bottom - reason.bottom,
              titleSize: parseFloat(getComputedStyle(table.tHead.rows[0].cells[1]).fontSize),
              overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
            };
          });
        const start = await measure();
        assert.ok(start.scrollable > 0, `the table is wider than the frame (${start.scrollable} px)`);
        // The tab strip and the table's frame scroll, and neither is a Tab stop of its own.
        await page.eval(() => document.getElementById('Klasse_NotenW_Radio6').focus());
        await page.press('Tab', { shift: true });
        await expectFocus(page, 'tab-Klasse', 'Shift+Tab from the page\'s first control');
        await page.press('Tab', { shift: true });
        assert.equal(await page.eval(() => document.activeElement.getAttribute('role')), null, 'Shift+Tab from the tab');
        await page.eval(() => document.getElementById('Klasse_KA_W30_Radio6').focus());
        await page.press('Tab');
        assert.equal(await focusedRow(page), 'Anna', 'Tab from the weights');
        await page.press('Tab');
        await expectFocus(page, 'Klasse_Notenspiegel_Button6', 'Tab from the table');
        assert.ok(start.reasonInFrame >= -0.5, `the refused reason ends ${-start.reasonInFrame} px beyond the frame`);
        assert.ok(start.reasonInRow >= -0.5, 'the refused reason within its row');
        assert.ok(start.rowHeights.every((height) => height >= 24), `row heights ${start.rowHeights}`);
        assert.ok(start.tabHeights.every((height) => height >= 24), `tab heights ${start.tabHeights}`);
        assert.equal(start.tabTops, 1, 'the tabs in one line');
        assert.equal(start.chosenInStrip, true, 'the tab of the page in front is in view');
        assert.ok(start.titleSize >= 15, `column titles of ${start.titleSize} px`);
        assert.ok(start.overflow <= 0, `${start.overflow} px to scroll the page sideways`);

        // To the table's right end by keyboard: the frame scrolls, the names stay.
        await page.eval(() => document.querySelector('#Klasse_Tabelle6 [tabindex="0"]').focus());
        await page.press('End');
        await sleep(100);
        const end = await measure();
        assert.ok(end.scrolled > 0, 'End scrolls the frame sideways');
        for (const { name, left, right } of end.names) {
          assert.ok(Math.abs(left) <= 1 && right >= 0, `"${name}" in view at the frame's left edge (${left}, ${right})`);
        }
        assert.ok(Math.abs(end.nameTitle) <= 1, 'the title "Name" stays too');
        const noteCell = await page.eval(() => {
          const cell = document.activeElement;
          const name = cell.parentElement.cells[0].getBoundingClientRect();
          const frame = document.querySelector('.results-frame');
          return { left: cell.getBoundingClientRect().left - name.right, right: frame.getBoundingClientRect().right - cell.getBoundingClientRect().right };
        });
        assert.ok(noteCell.left >= -1 && noteCell.right >= 0, `the focused cell in view beside the names (${JSON.stringify(noteCell)})`);
        // Back to the first result column: not hidden under the names.
        await page.press('Home');
        await page.press('ArrowRight');
        await sleep(100);
        const first = await page.eval(() => {
          const cell = document.activeElement;
          return cell.getBoundingClientRect().left - cell.parentElement.cells[0].getBoundingClientRect().right;
        });
        assert.ok(first >= -1, `the first result cell ${-first} px under the names`);
        await runAxe(page, 'Klasse at 360 px');
        // The tabs keep to one line on a tablet and at the narrowest window of the desktop layout.
        for (const width of [768, 800]) {
          await page.setViewport({ width, height: 1000 });
          const tabs = await page.eval(() =>
            [...document.querySelectorAll('[role="tab"]:not([aria-selected="true"])')].map((tab) => Math.round(tab.getBoundingClientRect().top)));
          assert.equal(new Set(tabs).size, 1, `the tabs in one line at ${width} px (${tabs})`);
        }
      } finally {
        await page.setViewport({ width: 1024, height: 768 });
      }
    },
  },
  {
    name: 'every control is named as the layout table names it for both views, the Klausur\'s weights on "Klasse" too',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await loadAxe(page);
      // the layout rows from a module of the page's own
      const rows = await page.eval(async () => {
        const loader = document.querySelector('link[rel="modulepreload"]').href;
        const module = await (await import(loader)).default();
        const form = new module.Ferolim(',');
        try {
          return form.call('layout');
        } finally {
          form.delete();
        }
      });
      const pages = rows.filter((row) => row.kind === 'page').map((row) => row.name);
      assert.ok(pages.includes('Klasse'), 'the layout has the page Klasse');
      const named = new Set(['radio', 'edit', 'display', 'button', 'memo', 'table']);
      const wrong = [];
      for (const name of pages) {
        await showPage(page, name);
        const expected = rows.filter((row) => row.page === name && named.has(row.kind));
        const found = await page.eval((controls) => {
          window.axe.setup(document);
          try {
            return controls.map(({ name: id }) => window.axe.commons.text.accessibleText(document.getElementById(id), { includeHidden: true }));
          } finally {
            window.axe.teardown();
          }
        }, expected);
        expected.forEach((row, at) => {
          if (found[at] !== row.readerName) wrong.push(`${row.name}: "${found[at]}", not "${row.readerName}"`);
        });
        if (name === 'Klasse') assert.ok(expected.some((row) => row.name === 'Klasse_KL_W40_Radio6'), 'the Klausur\'s radios checked');
      }
      assert.deepEqual(wrong, [], 'names other than the layout table\'s');
    },
  },
  {
    name: 'a spreadsheet row pasted into a mark field fills it and the fields after it',
    real: true,
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await page.click('L1_Edit1');
      await paste(page, '4\t3\t5\t3\r\n');
      assert.deepEqual(
        await page.eval(() => ['L1_Edit1', 'L2_Edit1', 'L3_Edit1', 'L4_Edit1', 'L5_Edit1'].map((id) => document.getElementById(id).value)),
        ['4', '3', '5', '3', ''],
      );
      await expectFocus(page, 'L5_Edit1', 'the paste');
      await page.click('KA1_Edit1');
      await type(page, '3');
      await page.click('Rechne_Button1');
      assert.equal(await trimmed(page, 'NotenDurchschnitt_Edit1'), '3,525');
    },
  },
  {
    name: 'the page tabs are a tab list: arrows, Home and End',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      const tabs = await page.eval(() => [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.id));
      assert.ok(tabs.length >= 2, 'at least two tabs');
      const panelsShown = () =>
        page.eval(() => [...document.querySelectorAll('[role="tabpanel"]')].filter((panel) => panel.getClientRects().length > 0).length);
      assert.equal(await panelsShown(), 1, 'one page in front at the start');
      await page.click(tabs[0]);
      await page.press('ArrowRight');
      await expectFocus(page, tabs[1], 'ArrowRight');
      const selected = await page.eval(() => {
        const tab = document.activeElement;
        return tab.getAttribute('aria-selected') === 'true' && !document.getElementById(tab.getAttribute('aria-controls')).hidden;
      });
      assert.equal(selected, true, 'the focused tab is chosen and its page shown');
      assert.equal(await panelsShown(), 1, 'one page in front');
      await page.press('End');
      await expectFocus(page, tabs[tabs.length - 1], 'End');
      await page.press('Home');
      await expectFocus(page, tabs[0], 'Home');
      await page.press('ArrowLeft');
      await expectFocus(page, tabs[tabs.length - 1], 'ArrowLeft from the first tab');
    },
  },
  {
    name: 'Ctrl+C on the calculate button copies the results as one line',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await showPage(page, 'Noten_D');
      await page.click('N1_Edit3');
      await type(page, '23');
      await page.click('Rechne_Button3');
      await page.eval(() => {
        window.copiedText = null;
        window.addEventListener('copy', (event) => {
          window.copiedText = event.clipboardData.getData('text/plain');
        });
        document.getElementById('Rechne_Button3').focus();
      });
      await page.press('c', { control: true });
      const copied = await page.eval(() => window.copiedText);
      const shownText = await trimmed(page, 'NotenDurchschnitt_Edit3');
      assert.ok(copied && copied.includes(shownText), `copied "${copied}" holds "${shownText}"`);
    },
  },
  {
    name: 'accessibility: axe finds no violation, ready and in the error state, on every page',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      const pages = await page.eval(() => [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.id.slice(4)));
      for (const name of pages) {
        await showPage(page, name);
        await runAxe(page, `${name} ready`);
        const button = await page.eval((panel) => {
          const found = [...document.getElementById(panel).querySelectorAll('button.calc')].find(
            (button) => button.getClientRects().length > 0,
          );
          return found ? found.id : null;
        }, `panel-${name}`);
        if (button) {
          await page.click(button); // an empty page is an error
          await runAxe(page, `${name} error`);
        }
      }
    },
  },
  {
    name: 'narrow screens (360 CSS px): no horizontal scrolling, targets of 24 px, field text of 16 px',
    lang: 'de-DE',
    async run({ page, site }) {
      await page.setViewport({ width: 360, height: 740 });
      try {
        await open(page, site);
        const pages = await page.eval(() => [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.id.slice(4)));
        for (const name of pages) {
          await showPage(page, name);
          const layout = await page.eval(() => {
            const small = [...document.querySelectorAll('input, button')]
              .filter((element) => element.getClientRects().length > 0)
              .map((element) => ({ id: element.id, box: element.getBoundingClientRect() }))
              .filter(({ box }) => box.width < 23.5 || box.height < 23.5)
              .map(({ id, box }) => `${id} ${box.width}x${box.height}`);
            const smallText = [...document.querySelectorAll('input.entry')]
              .filter((element) => element.getClientRects().length > 0 && parseFloat(getComputedStyle(element).fontSize) < 16)
              .map((element) => element.id);
            return {
              overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              small,
              smallText,
            };
          });
          assert.ok(layout.overflow <= 0, `${name}: ${layout.overflow} px to scroll sideways`);
          assert.deepEqual(layout.small, [], `${name}: targets under 24 px`);
          assert.deepEqual(layout.smallText, [], `${name}: entry text under 16 px`);
        }
        await runAxe(page, 'narrow');
      } finally {
        await page.setViewport({ width: 1024, height: 768 });
      }
    },
  },
  {
    name: 'no request after loading, no cookie, nothing stored',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await waitUntilKeptOffline(page, site);
      const before = site.sent.length;
      await showPage(page, 'Noten_D');
      await page.click('N1_Edit3');
      await type(page, '2345');
      await page.click('Rechne_Button3');
      await sleep(300);
      assert.deepEqual(sentSince(site, before), [], 'requests while typing and calculating');
      const stored = await page.eval(async () => {
        const databases = indexedDB.databases ? await indexedDB.databases() : [];
        const cached = [];
        for (const key of await caches.keys()) {
          for (const request of await (await caches.open(key)).keys()) cached.push(request.url);
        }
        return {
          cookie: document.cookie,
          local: localStorage.length,
          session: sessionStorage.length,
          databases: databases.length,
          foreign: cached.filter((url) => new URL(url).origin !== location.origin),
          withQuery: cached.filter((url) => [...new URL(url).searchParams.keys()].some((key) => key !== '__WB_REVISION__')),
        };
      });
      assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0, foreign: [], withQuery: [] });
    },
  },
  {
    name: 'after one visit the page loads and computes with the server stopped',
    lang: 'de-DE',
    async run({ page, site }) {
      await open(page, site);
      await waitUntilKeptOffline(page, site);
      await site.stop();
      try {
        await page.reload();
        await waitFor(page, () => document.documentElement.dataset.ready === 'true', null, 'the offline page');
        await showPage(page, 'Noten_D');
        await page.click('N1_Edit3');
        await type(page, '23');
        await page.click('Rechne_Button3');
        const result = await trimmed(page, 'NotenDurchschnitt_Edit3');
        assert.ok(result !== '' && result !== 'Error', `offline result "${result}"`);
      } finally {
        await site.start();
      }
    },
  },
];
