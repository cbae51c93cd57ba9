// Builds the static site: the TypeScript bundled with esbuild, the page, its style sheet, the
// web app manifest and icons, the WebAssembly module (ferolim.js and ferolim.wasm, made by the
// wasm build) and the service worker that Workbox writes with the list of every file to keep
// offline.
//   node build.mjs --module DIR --out DIR
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import * as esbuild from 'esbuild';
import { generateSW } from 'workbox-build';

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
await esbuild.build({
  entryPoints: [path.join(here, 'src', 'main.ts')],
  bundle: true,
  format: 'esm',
  target: targets,
  minify: true,
  legalComments: 'none',
  external: ['./ferolim.js'],
  outfile: path.join(out, 'app.js'),
  logLevel: 'warning',
});
await esbuild.build({
  entryPoints: [path.join(here, 'style.css')],
  minify: true,
  target: targets,
  outfile: path.join(out, 'style.css'),
  logLevel: 'warning',
});

// The module's .wasm is fetched as soon as the page starts (its loader would ask for it only once
// it runs); a module without one (the tests' stand-in) drops that hint.
let html = readFileSync(path.join(here, 'index.html'), 'utf8');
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

const { count, size, warnings } = await generateSW({
  globDirectory: out,
  globPatterns: ['**/*.{html,js,css,wasm,webmanifest,svg,png}'],
  swDest: path.join(out, 'sw.js'),
  inlineWorkboxRuntime: true,
  mode: 'production',
  sourcemap: false,
  cleanupOutdatedCaches: true,
  clientsClaim: true,
  skipWaiting: true,
  navigateFallback: 'index.html',
  cacheId: 'ferolim',
  maximumFileSizeToCacheInBytes: 8 * 1024 * 1024,
});
for (const warning of warnings) console.warn(warning);
console.log(`site in ${out}: ${count} files kept offline, ${Math.round(size / 1024)} KiB`);
