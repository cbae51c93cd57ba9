// SPDX-License-Identifier: GPL-3.0-or-later
// The browser module's JavaScript calls timed under Node: what one user event costs between the
// view's handler and the parsed patch (the one call through the module's C interface, the model, the JSON
// text and JSON.parse), without the page's rendering (bench/web measures that in Chromium).
// Usage: node bench/wasm/module_timing.mjs DIR   (DIR holds ferolim.js and ferolim.wasm)

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = path.resolve(process.argv[2] ?? '.');
const { default: createFerolim } = await import(pathToFileURL(path.join(dir, 'ferolim.js')).href);
const Module = await createFerolim({ wasmBinary: readFileSync(path.join(dir, 'ferolim.wasm')) });

// Median of 9 rounds, each of enough calls to take about 20 ms.
function microsecondsPerCall(call) {
  let calls = 1;
  for (;;) {
    const start = performance.now();
    for (let i = 0; i < calls; i++) call();
    if (performance.now() - start > 20) break;
    calls *= 2;
  }
  const rounds = [];
  for (let round = 0; round < 9; round++) {
    const start = performance.now();
    for (let i = 0; i < calls; i++) call();
    rounds.push(((performance.now() - start) * 1000) / calls);
  }
  rounds.sort((a, b) => a - b);
  return rounds[4];
}

const report = (name, us) => console.log(`| ${name} | ${us < 10 ? us.toFixed(1) : us.toFixed(0)} µs |`);
console.log('WebAssembly module through its JavaScript face (Node)\n');
console.log('| Case | Time per call |\n|---|---|');

const start = performance.now();
const fresh = new Module.Ferolim(',');
fresh.call('layout');
fresh.call('state');
console.log(`| start: \`new Ferolim\`, its layout and state parsed (once, cold) | ${((performance.now() - start) * 1000).toFixed(0)} µs |`);
fresh.delete();

const form = new Module.Ferolim(',');
let typed = false;
report("one typed grade: `call('edit')` and its patch parsed (the focus moves on)", microsecondsPerCall(() => {
  typed = !typed;
  form.call('edit', 'L1_Edit1', typed ? '3' : '');
}));
const marks = [['KA1_Edit1', '3'], ['KA2_Edit1', '2'], ['L1_Edit1', '4'], ['L2_Edit1', '3'], ['L3_Edit1', '5'], ['L4_Edit1', '3']];
const example = new Module.Ferolim(',');
example.call('choose', 'KA2_Radio1');
report("the worked example's six marks typed, calculated, cleared (eight calls, patches parsed)", microsecondsPerCall(() => {
  for (const [name, text] of marks) example.call('edit', name, text);
  example.call('press', 'Rechne_Button1');
  example.call('press', 'Rechne_Button1');
}));
report("`call('state')`: every control, parsed", microsecondsPerCall(() => example.call('state')));
