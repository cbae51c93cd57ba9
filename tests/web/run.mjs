// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the browser view's scenario list in one or more engines, with node's test runner.
//   node tests/web/run.mjs --site DIR [--engine chromium|firefox|webkit|all] [--stand-in]
// --site: the built site (scripts/web.sh --build-only writes build-web/site). --stand-in: the
// site was built with the test stand-in module instead of the real page model, so only the
// scenarios that do not need the real model run. Screenshots of failures go to build-web/shots.
import { mkdirSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { parseArgs } from 'node:util';
import { serve } from '../../scripts/web-serve.mjs';
import { engines, launch } from './engines.mjs';
import { scenarios } from './scenarios.mjs';

const { values } = parseArgs({
  options: {
    site: { type: 'string' },
    engine: { type: 'string', default: 'chromium' },
    'stand-in': { type: 'boolean', default: false },
    only: { type: 'string' },
  },
});
if (!values.site) {
  console.error('usage: node tests/web/run.mjs --site DIR [--engine chromium|firefox|webkit|all] [--stand-in]');
  process.exit(2);
}
const chosen = values.engine === 'all' ? engines : values.engine.split(',');
const standIn = values['stand-in'];
const list = scenarios.filter(
  (scenario) =>
    (standIn ? !scenario.real : !scenario.standIn) && (!values.only || scenario.name.includes(values.only)),
);
const shots = path.resolve('build-web', 'shots');

// Every file of the built site but the service worker itself: what that worker keeps offline.
function siteFiles(dir, under = '') {
  return readdirSync(path.join(dir, under), { withFileTypes: true }).flatMap((entry) => {
    const file = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return siteFiles(dir, file);
    return file === 'sw.js' ? [] : [file];
  });
}

// The site on a fixed port for the whole run, so that a restart after the offline scenario
// keeps the origin (and the service worker) the same.
const site = {
  url: '',
  requests: [],
  sent: [],
  files: siteFiles(values.site),
  server: null,
  port: 0,
  async start() {
    this.server = await serve(values.site, this.port);
    this.url = this.server.url;
    this.port = Number(new URL(this.url).port);
    this.requests = this.server.requests;
    this.sent = this.server.sent;
  },
  async stop() {
    await this.server.close();
  },
  hold(pathname) {
    return this.server.hold(pathname);
  },
};

before(() => site.start());
after(() => site.stop());

for (const engine of chosen) {
  const languages = [...new Set(list.map((scenario) => scenario.lang))];
  for (const lang of languages) {
    describe(`${engine} (${lang})`, () => {
      let page;
      before(async () => {
        page = await launch(engine, { lang });
      });
      after(async () => {
        if (page) await page.close();
      });
      for (const scenario of list.filter((entry) => entry.lang === lang)) {
        test(scenario.name, async () => {
          try {
            // a browser of its own, with nothing of this site kept yet: a first visit
            const firstVisit = () => launch(engine, { lang });
            await scenario.run({ page, site, lang, firstVisit });
          } catch (error) {
            mkdirSync(shots, { recursive: true });
            const file = path.join(shots, `${engine}-${scenario.name.replace(/[^A-Za-z0-9]+/g, '-').slice(0, 60)}.png`);
            await page.screenshot(file).catch(() => {});
            if (page.errors.length) error.message += `\npage errors: ${page.errors.join(' | ')}`;
            throw error;
          }
        });
      }
    });
  }
}
