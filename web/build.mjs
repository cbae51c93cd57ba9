// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the static site: the TypeScript bundled with esbuild, the page with the window already
// in it (the module run under Node, its layout rows and start state rendered by the view's own
// code into a DOM, see src/render.ts), its style sheet, the web app manifest and icons, the
// WebAssembly module (ferolim.js and ferolim.wasm, made by the wasm build) and the service
// worker (src/../sw/sw.ts) with the list of every file to keep offline. The style sheet and the
// script that keeps the first keys (boot.js) are written into the page, so that its first answer
// holds everything the first screen needs.
//   node build.mjs --module DIR --out DIR
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import * as esbuild from 'esbuild';
import { JSDOM } from 'jsdom';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..');
const { values } = parseArgs({
  options: {
    module: { type: 'string' },
    out: { type: 'string', default: path.join(repo, 'build-web', 'site') },
  },
});
if (!values.module) {
  console.error('usage: node build.mjs --module DIR [--out DIR]   (DIR holds ferolim.js and ferolim.wasm)');
  process.exit(2);
}
const out = path.resolve(values.out);
const moduleDir = path.resolve(values.module);

rmSync(out, { recursive: true, force: true });
mkdirSync(path.join(out, 'icons'), { recursive: true });

// Safari 16 is the oldest engine the site is for (school iPads).
const targets = ['es2020', 'safari16', 'chrome109', 'firefox115'];
// Each script of the site, bundled and minified for those engines.
function bundle(entry, format, outfile, extra = {}) {
  return esbuild.build({
    entryPoints: [path.join(here, 'src', entry)],
    bundle: true,
    format,
    target: targets,
    minify: true,
    legalComments: 'none',
    outfile: path.join(out, outfile),
    logLevel: 'warning',
    ...extra,
  });
}
// The view, a module that imports the WebAssembly module's loader.
await bundle('main.ts', 'esm', 'app.js', { external: ['./ferolim.js'] });
// A classic script at the end of the page, run as soon as the markup is parsed: the focus and
// the events kept until the module has loaded.
await bundle('boot.ts', 'iife', 'boot.js');
// The worker that finds the decimal separator off the page's thread.
await bundle('separator.ts', 'iife', 'separator.js');

// The window: the module under Node gives the layout rows, the Info text and the start state,
// and the view's code renders them into the page. Its decimal separator is German's; the page
// gives the model's own start state under one that starts otherwise.
const separator = ',';
const work = mkdtempSync(path.join(os.tmpdir(), 'ferolim-site-'));
let html = readFileSync(path.join(here, 'index.html'), 'utf8');
let placeRules;
try {
  // .mjs: Node reads the loader as the ES module it is, wherever it lies
  copyFileSync(path.join(moduleDir, 'ferolim.js'), path.join(work, 'ferolim.mjs'));
  const { default: createFerolim } = await import(pathToFileURL(path.join(work, 'ferolim.mjs')).href);
  const wasm = path.join(moduleDir, 'ferolim.wasm');
  const module = await createFerolim(existsSync(wasm) ? { wasmBinary: readFileSync(wasm) } : {});
  await esbuild.build({
    entryPoints: [path.join(here, 'src', 'render.ts')],
    bundle: true,
    format: 'esm',
    platform: 'node',
    target: 'node18',
    outfile: path.join(work, 'render.mjs'),
    logLevel: 'warning',
  });
  const { renderWindow } = await import(pathToFileURL(path.join(work, 'render.mjs')).href);
  const dom = new JSDOM(html);
  const { window } = dom;
  // the view's code runs as in a browser, on this document (and only while it runs: other
  // tools take a global document for a browser's)
  const globals = ['document', 'HTMLElement', 'HTMLInputElement', 'HTMLTextAreaElement', 'HTMLDetailsElement', 'HTMLTableElement'];
  for (const name of globals) globalThis[name] = window[name];
  try {
    const root = window.document.getElementById('ferolim');
    const model = new module.Ferolim(separator);
    // The separators under which the model starts in just this state (it shows no number at
    // the start): with them the page keeps the markup as it is.
    const start = JSON.stringify(model.call('state'));
    root.dataset.separators = [',', '.']
      .filter((other) => JSON.stringify(new module.Ferolim(other).call('state')) === start)
      .join(' ');
    placeRules = renderWindow(root, model.call('layout'), model.call('info'), model);
  } finally {
    for (const name of globals) delete globalThis[name];
  }
  html = dom.serialize();
} finally {
  rmSync(work, { recursive: true, force: true });
}

const style = await esbuild.build({
  entryPoints: [path.join(here, 'style.css')],
  minify: true,
  target: targets,
  write: false,
  logLevel: 'warning',
});
const styleText = style.outputFiles[0].text + placeRules;

// The module's .wasm is fetched as soon as the page starts (its loader would ask for it only once
// it runs); a module without one (the tests' stand-in) drops that hint.
if (!existsSync(path.join(moduleDir, 'ferolim.wasm'))) html = html.replace(/<link rel="preload" href="ferolim.wasm"[^>]*>\n/, '');
writeFileSync(path.join(out, 'index.html'), html);
const manifest = JSON.parse(readFileSync(path.join(here, 'manifest.webmanifest'), 'utf8'));
writeFileSync(path.join(out, 'manifest.webmanifest'), JSON.stringify(manifest));

// The desktop icon: its SVG as drawn, and its 32 x 32 picture enlarged pixel for pixel for the
// home screens that want PNG sizes.
const icons = path.join(repo, 'packaging', 'icons');
copyFileSync(path.join(icons, 'ferolim.svg'), path.join(out, 'icons', 'ferolim.svg'));
for (const size of [180, 192, 512]) {
  execFileSync('convert', [path.join(icons, 'ferolim.png'), '-filter', 'point', '-resize',
    `${size}x${size}`, '-strip', path.join(out, 'icons', `ferolim-${size}.png`)]);
}

for (const file of ['ferolim.js', 'ferolim.wasm']) {
  const from = path.join(moduleDir, file);
  if (existsSync(from)) copyFileSync(from, path.join(out, file));
  else if (file === 'ferolim.js') throw new Error(`no ${from}: build the WebAssembly module first`);
}

// Every file but the page, its manifest and the service worker gets its content's hash in its
// name, and whatever names it is rewritten to match (a file before the files that name it). A
// name then stands for one content forever: the service worker takes such files as they are
// from the browser's cache, which the page has just filled, instead of asking the server for
// each a second time, and a server may let browsers keep them (web-serve.mjs does).
function rewrite(file, names) {
  const at = path.join(out, file);
  let text = readFileSync(at, 'utf8');
  for (const [from, to] of names) {
    if (!text.includes(from)) throw new Error(`${file} does not name ${from}`);
    text = text.replaceAll(from, to);
  }
  writeFileSync(at, text);
}
function hashName(file) {
  const at = path.join(out, file);
  const hash = createHash('sha256').update(readFileSync(at)).digest('hex').slice(0, 10);
  const { dir, name, ext } = path.parse(file);
  const hashed = path.join(dir, `${name}.${hash}${ext}`);
  renameSync(at, path.join(out, hashed));
  return hashed;
}
const names = new Map(); // file -> its hashed name
const hashAll = (files) => {
  for (const file of files) if (existsSync(path.join(out, file))) names.set(file, hashName(file));
};
// The hashed names written into `file` wherever it names one of them (quoted, as markup, JSON
// and the bundles quote them).
const named = (file) => {
  const text = readFileSync(path.join(out, file), 'utf8');
  const quoted = [...names].filter(([from]) => text.includes(`"${from}"`));
  rewrite(file, quoted.map(([from, to]) => [`"${from}"`, `"${to}"`]));
};
const pngs = [180, 192, 512].map((size) => `icons/ferolim-${size}.png`);
hashAll(['ferolim.wasm', 'separator.js', 'icons/ferolim.svg', ...pngs]);
named('ferolim.js');
hashAll(['ferolim.js']);
const separatorName = ['"separator.js"', `"${names.get('separator.js')}"`];
rewrite('app.js', [['"./ferolim.js"', `"./${names.get('ferolim.js')}"`], separatorName]);
rewrite('boot.js', [separatorName]);
hashAll(['app.js']);
named('index.html');
named('manifest.webmanifest');

// The style sheet and boot.js inside the page, each allowed by its hash in the page's Content
// Security Policy (web-serve.mjs sends the page's own).
{
  const page = path.join(out, 'index.html');
  const boot = readFileSync(path.join(out, 'boot.js'), 'utf8').trim();
  rmSync(path.join(out, 'boot.js'));
  if (/<\/(script|style)/i.test(boot + styleText)) throw new Error('an inline script or style would end early');
  const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
  rewrite('index.html', [
    ['<link rel="stylesheet" href="style.css">', `<style>${styleText}</style>`],
    ['<script src="boot.js"></script>', `<script>${boot}</script>`],
    ["style-src 'self'", `style-src 'self' ${sha256(styleText)}`],
    ["script-src 'self' 'wasm-unsafe-eval'", `script-src 'self' 'wasm-unsafe-eval' ${sha256(boot)}`],
  ]);
  if (readFileSync(page, 'utf8').includes('style.css')) throw new Error('the page still names style.css');
}

// The service worker, with every file of the site (the page as index.html) and a version named
// after their contents.
const siteFiles = [];
const walk = (dir) => {
  for (const entry of readdirSync(path.join(out, dir), { withFileTypes: true })) {
    const file = dir ? `${dir}/${entry.name}` : entry.name;
    if (entry.isDirectory()) walk(file);
    else siteFiles.push(file);
  }
};
walk('');
siteFiles.sort();
const version = createHash('sha256');
for (const file of siteFiles) version.update(file).update(readFileSync(path.join(out, file)));
await esbuild.build({
  entryPoints: [path.join(here, 'sw', 'sw.ts')],
  bundle: true,
  format: 'iife',
  target: targets,
  minify: true,
  legalComments: 'none',
  outfile: path.join(out, 'sw.js'),
  logLevel: 'warning',
  define: {
    FEROLIM_FILES: JSON.stringify(siteFiles),
    FEROLIM_VERSION: JSON.stringify(version.digest('hex').slice(0, 10)),
  },
});
const size = siteFiles.reduce((sum, file) => sum + statSync(path.join(out, file)).size, 0);
console.log(`site in ${out}: ${siteFiles.length} files kept offline, ${Math.round(size / 1024)} KiB`);
