// SPDX-License-Identifier: GPL-3.0-or-later
// A small static file server for the browser view: serves one folder on 127.0.0.1 with the
// right MIME types (application/wasm for the WebAssembly module, which lets the browser compile
// it while it arrives), compressed with gzip as other web servers do, the same Content Security
// Policy as the page's meta tag, no caching by the browser without asking (an ETag, answered
// with 304 Not Modified while the file is the same, as other web servers do; the service worker
// keeps the site offline) and no cookie. Used by scripts/web.sh and by the browser tests, which
// count its requests and stop it to test the offline start, and by the benchmark, which counts
// what each answer carried.
//   node scripts/web-serve.mjs DIR [PORT]
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

const compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg', '.txt']);
const gzipped = new Map(); // file and its time of change -> its gzip bytes

// The page's own policy (its meta tag, which holds the hashes of its inline style sheet and
// script), and what only a header can say: no framing.
const policies = new Map(); // the page and its time of change -> its policy
function contentSecurityPolicy(root) {
  let page = '';
  try {
    const file = path.join(root, 'index.html');
    const key = `${file}@${statSync(file).mtimeMs}`;
    if (policies.has(key)) return policies.get(key);
    page = readFileSync(file, 'utf8');
    policies.set(key, policyOf(page));
  } catch {
    // no page: the strictest policy
  }
  return policyOf(page);
}
function policyOf(page) {
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(page);
  return `${meta ? meta[1] : "default-src 'self'"}; frame-ancestors 'none'`;
}

// Starts serving `root`; resolves to { url, requests, sent, statuses, hold(path), close() } once
// it listens. `requests` lists every path asked for, in order; `sent` the same requests as the
// browser sent them, method and whole target with its query, and "with a body" where one came
// along (what the tests' check that nothing typed leaves the page reads); `statuses` the status
// of each answer. hold(path) keeps the answers to that path back until the function it returns
// is called (the tests' slow network).
export function serve(root, port = 8080, host = '127.0.0.1') {
  const base = path.resolve(root);
  const requests = [];
  const sent = [];
  const statuses = [];
  const held = new Map(); // path -> promise that resolves when the answers may go
  const server = createServer(async (request, response) => {
    const url = new URL(request.url ?? '/', 'http://localhost');
    const index = requests.push(url.pathname) - 1;
    const body = 'content-length' in request.headers || 'transfer-encoding' in request.headers;
    sent.push(`${request.method} ${request.url}${body ? ' with a body' : ''}`);
    if (held.has(url.pathname)) await held.get(url.pathname);
    const answer = (status, headers) => {
      statuses[index] = status;
      response.writeHead(status, headers);
    };
    let file = path.join(base, decodeURIComponent(url.pathname));
    if (!file.startsWith(base)) {
      answer(403);
      response.end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      const { size, mtimeMs } = statSync(file);
      const headers = {
        'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': size,
        'Cache-Control': 'no-cache',
        'Content-Security-Policy': contentSecurityPolicy(base),
        'X-Content-Type-Options': 'nosniff',
        'Referrer-Policy': 'no-referrer',
        Vary: 'Accept-Encoding',
        ETag: `W/"${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}"`,
      };
      if (request.headers['if-none-match'] === headers.ETag) {
        delete headers['Content-Length'];
        answer(304, headers);
        response.end();
        return;
      }
      // Compressed as a web server would send it, when the browser takes gzip.
      if (compressible.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        const key = `${file}@${mtimeMs}`;
        if (!gzipped.has(key)) gzipped.set(key, gzipSync(readFileSync(file)));
        const body = gzipped.get(key);
        answer(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
        response.end(request.method === 'HEAD' ? undefined : body);
        return;
      }
      answer(200, headers);
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      answer(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({
        url: `http://${host}:${address.port}/`,
        requests,
        sent,
        statuses,
        hold: (pathname) => {
          let release;
          held.set(pathname, new Promise((resolve) => (release = resolve)));
          return () => {
            held.delete(pathname);
            release();
          };
        },
        // Stops listening and drops open connections, so that the browser finds no server.
        close: () =>
          new Promise((done) => {
            for (const socket of sockets) socket.destroy();
            server.close(() => done());
          }),
      });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node scripts/web-serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const site = await serve(root, Number(port ?? 8080));
  console.log(`Ferolim im Browser: ${site.url}  (Ctrl+C stops the server)`);
}
