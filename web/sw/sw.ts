// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker that keeps the site offline: on install it keeps every file of this version
// of the site, and from then on it answers every request from what it kept, the page itself for
// every navigation, so that the site starts without a network. Nothing else is stored.
//
// The first visit has just loaded these files, so they are taken from the browser's cache: a file
// with its content's hash in its name as it is (that name stands for one content forever), the
// page and the manifest after asking the server whether the copy is current (an answer without
// the file while it is). No file goes over the network twice.

const worker = self as unknown as ServiceWorkerGlobalScope;
// Written in by web/build.mjs: the site's files (the page as "index.html") and this version's
// name.
declare const FEROLIM_FILES: string[];
declare const FEROLIM_VERSION: string;

const cacheName = `ferolim-${FEROLIM_VERSION}`;
const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;

async function keep(cache: Cache, file: string): Promise<void> {
  // the page under the address it was loaded from, the site's folder
  const address = file === 'index.html' ? new URL('./', worker.registration.scope).href : file;
  const response = await fetch(address, { cache: hashed.test(file) ? 'force-cache' : 'no-cache' });
  if (!response.ok) throw new Error(`Ferolim offline: ${file} answered ${response.status}`);
  await cache.put(file, response);
}

// Puts back what is missing of this version's files, from the browser's cache where it can: a
// cache that was cleared while this worker stayed (by the user, or by the browser for room)
// would otherwise leave the site without its offline start.
async function repair(cache: Cache): Promise<void> {
  const kept = new Set((await cache.keys()).map((request) => request.url));
  const missing = FEROLIM_FILES.filter((file) => !kept.has(new URL(file, worker.location.href).href));
  await Promise.all(missing.map((file) => keep(cache, file)));
}

worker.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      await Promise.all(FEROLIM_FILES.map((file) => keep(cache, file)));
      await worker.skipWaiting();
    })(),
  );
});

// The versions before this one are dropped once it takes over, and it takes over at once.
worker.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('ferolim-') && name !== cacheName) await caches.delete(name);
      }
      await worker.clients.claim();
    })(),
  );
});

worker.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(cacheName);
      const navigation = request.mode === 'navigate';
      if (navigation) event.waitUntil(repair(cache).catch(() => {}));
      // by its address alone: the server's Vary names headers a page's request does not show
      const kept = await cache.match(navigation ? 'index.html' : request.url, { ignoreVary: true });
      return kept ?? fetch(request);
    })(),
  );
});
