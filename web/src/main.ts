// SPDX-License-Identifier: GPL-3.0-or-later
// Start: load the WebAssembly module, attach the view to the window that the page's markup
// already shows in its start state, hand it what the user did meanwhile (boot.ts), and register
// the service worker that keeps the site offline. Nothing typed is sent or stored anywhere.

import createFerolim from './ferolim.js';
import { replay } from './held';
import { separatorOffThread } from './locale';
import { View } from './view';

// Lets the browser run what waits (a frame, a key) between the steps of the start, so that
// none of them holds the page's thread long; what the user does meanwhile stays kept (boot.ts).
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

// The page's markup parsed (the module script is async: it runs as soon as it has loaded, not in
// the task that ends the parsing, which Chromium's autofill already makes long).
const parsed = () =>
  document.readyState === 'loading'
    ? new Promise<void>((resolve) => document.addEventListener('DOMContentLoaded', () => resolve(), { once: true }))
    : Promise.resolve();

async function start(): Promise<void> {
  await nextTask(); // the loader's own code is compiled and run apart from this module's
  const moduleLoaded = createFerolim();
  moduleLoaded.catch(() => {}); // a failure is shown below, once the page is there
  await parsed();
  const root = document.getElementById('ferolim')!;
  try {
    const separatorFound = window.ferolimBoot?.separator ?? separatorOffThread();
    const module = await moduleLoaded;
    await nextTask();
    // The model is made at once with a separator under which it starts as the markup shows
    // (the one the site was built for), and told the locale's when the worker has found it: a
    // form under another one is made again and given the events so far (web/wire.cpp).
    const model = new module.Ferolim((root.dataset.separators ?? ',').split(' ')[0], true);
    await nextTask();
    const view = new View(root, model);
    root.removeAttribute('aria-busy');
    const held = window.ferolimBoot?.release() ?? [];
    // A click kept from before may calculate: what it shows waits for the locale's separator.
    const waits = held.some((event) => event.kind === 'click');
    if (!waits) {
      if (held.length > 0) replay(root, held);
      else root.querySelector<HTMLElement>('[autofocus]')?.focus();
    }
    document.documentElement.dataset.ready = 'true';
    performance.mark('ferolim-attached'); // the model answers from here on
    // In the task that made the page ready, as before the model was attached ahead of the
    // separator: what happens once the page is ready finds the worker registered.
    keepOffline();
    view.apply(model.call('separator', await separatorFound));
    if (waits) replay(root, held);
  } catch (error) {
    const message = document.createElement('p');
    message.setAttribute('role', 'alert');
    message.textContent = 'Ferolim konnte nicht geladen werden.';
    root.prepend(message);
    console.error(error);
    return;
  }
}

// The service worker that keeps the site offline (sw/sw.ts).
function keepOffline(): void {
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Ferolim offline:', error));
  }
}

void start();
