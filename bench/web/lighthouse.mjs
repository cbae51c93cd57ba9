// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse on the built site in Debian's headless Chromium: the scores of performance,
// accessibility and best practices, with Lighthouse's mobile settings (a throttled phone) and its
// desktop preset. Its packages are bench/web's own (npm ci --prefix bench/web).
//   node bench/web/lighthouse.mjs --site DIR
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';
import { serve } from '../../scripts/web-serve.mjs';

const require = createRequire(new URL('./package.json', import.meta.url));
const { values } = parseArgs({ options: { site: { type: 'string' } } });
if (!values.site) {
  console.error('usage: node bench/web/lighthouse.mjs --site DIR');
  process.exit(2);
}
const { default: lighthouse, desktopConfig } = await import(require.resolve('lighthouse'));
const chromeLauncher = await import(require.resolve('chrome-launcher'));

const site = await serve(values.site, 0);
const chrome = await chromeLauncher.launch({
  chromePath: process.env.FEROLIM_CHROMIUM ?? '/usr/bin/chromium',
  chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--lang=de-DE'],
});
try {
  for (const [label, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
    const result = await lighthouse(site.url, {
      port: chrome.port,
      output: 'json',
      logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices'],
    }, config);
    const { categories, audits } = result.lhr;
    const scores = Object.values(categories).map((category) => `${category.title} ${Math.round(category.score * 100)}`);
    console.log(`Lighthouse ${result.lhr.lighthouseVersion} (${label}): ${scores.join(', ')}; ` +
      `first contentful paint ${audits['first-contentful-paint'].displayValue}, ` +
      `largest contentful paint ${audits['largest-contentful-paint'].displayValue}, ` +
      `total blocking time ${audits['total-blocking-time'].displayValue}`);
    for (const category of Object.values(categories)) {
      for (const ref of category.auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`  ${category.title}: ${audit.title} (${Math.round(audit.score * 100)})`);
        }
      }
    }
  }
} finally {
  await chrome.kill();
  await site.close();
}
