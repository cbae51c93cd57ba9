// Start: load the WebAssembly module, attach the view to the window that the page's markup
// already shows in its start state, hand it what the user did meanwhile (boot.ts), and register
// the service worker that keeps the site offline. Nothing typed is sent or stored anywhere.

import createFerolim from './ferolim.js';
import type { Patch } from './contract';
import { replay } from './held';
import { separatorOffThread } from './locale';
import { View } from './view';

async function start(): Promise<void> {
  const root = document.getElementById('ferolim')!;
  try {
    const separatorFound = window.ferolimBoot?.separator ?? separatorOffThread();
    const module = await createFerolim();
    const separator = await separatorFound;
    const model = new module.Ferolim(separator);
    const view = new View(root, model);
    // The markup shows the start state as the model gives it with the separator it was built
    // with; under another one the model's own start state replaces it.
    if (root.dataset.separator !== separator) view.apply({ ...(JSON.parse(model.state()) as Patch), focus: null });
    root.removeAttribute('aria-busy');
    const held = window.ferolimBoot?.release();
    if (held) replay(root, held);
    else root.querySelector<HTMLElement>('[autofocus]')?.focus();
    document.documentElement.dataset.ready = 'true';
    performance.mark('ferolim-attached'); // the model answers from here on
  } catch (error) {
    const message = document.createElement('p');
    message.setAttribute('role', 'alert');
    message.textContent = 'Ferolim konnte nicht geladen werden.';
    root.prepend(message);
    console.error(error);
    return;
  }
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Ferolim offline:', error));
  }
}

void start();
