// Start: load the WebAssembly module, build the window from its layout rows, show the first
// page with the model's start state, and register the service worker that keeps the site
// offline. Nothing typed is sent or stored anywhere.

import createFerolim from './ferolim.js';
import type { LayoutRow } from './contract';
import { decimalSeparator } from './locale';
import { View } from './view';

async function start(): Promise<void> {
  const root = document.getElementById('ferolim')!;
  try {
    const module = await createFerolim();
    const rows = JSON.parse(module.layoutJson()) as LayoutRow[];
    const model = new module.Ferolim(decimalSeparator(navigator.language));
    const view = new View(root, rows, module.infoText(), model);
    const first = rows.find((row) => row.kind === 'page');
    if (first) view.showPage(first.name, false);
    root.removeAttribute('aria-busy');
    document.getElementById('loading')?.remove();
    view.start();
    document.documentElement.dataset.ready = 'true';
    performance.mark('ferolim-ready'); // the page takes input from here on
  } catch (error) {
    const message = document.getElementById('loading');
    if (message) message.textContent = 'Ferolim konnte nicht geladen werden.';
    console.error(error);
    return;
  }
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Ferolim offline:', error));
  }
}

void start();
