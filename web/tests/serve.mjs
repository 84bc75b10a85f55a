// A tiny static file server for the web build, on 127.0.0.1 only, with the headers a real
// server for phones should send (web/README.md, "Serving it"):
// - compressed: a precompressed copy (FILE.br, FILE.gz, from web/tools/precompress.mjs) when
//   the browser accepts it, with Content-Encoding and Vary: Accept-Encoding;
// - cached, and checked: Cache-Control: no-cache with an ETag, so that a browser asks again
//   each time and a file not changed costs a 304 with no body (the service worker keeps the
//   game for offline play; the HTTP cache only saves the bytes).
//   node web/tests/serve.mjs [folder=out/web] [port=8080]
// Also imported by the browser tests (serve(folder, port) with port 0 picks a free port).
// serve(folder, port, host, { log }) records every request in `log` (path, encoding, status).
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// The encodings a request accepts, by name (q=0 refuses).
function accepted(header) {
  const names = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name);
  }
  return names;
}

export function serve(folder, port = 8080, host = '127.0.0.1', { log = null } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, 'http://localhost');
      let rel = decodeURIComponent(url.pathname);
      if (rel.endsWith('/')) rel += 'index.html';
      const file = path.resolve(root, '.' + rel);
      if (file !== root && !file.startsWith(root + path.sep)) {
        res.writeHead(403).end('forbidden');
        return;
      }
      const stat = await fs.stat(file).catch(() => null);
      if (!stat || !stat.isFile()) {
        if (process.env.VANTOR_SERVE_LOG) console.log(`404 ${req.url}`);
        if (log) log.push({ path: url.pathname, status: 404, encoding: null });
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const encodings = accepted(req.headers['accept-encoding']);
      let body = file;
      let encoding = null;
      for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
        if (!encodings.has(name)) continue;
        const packed = await fs.stat(file + ext).catch(() => null);
        if (packed && packed.isFile()) {
          body = file + ext;
          encoding = name;
          break;
        }
      }
      const bodyStat = body === file ? stat : await fs.stat(body);
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
      const headers = {
        'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      const fresh = String(req.headers['if-none-match'] || '').split(',').map((t) => t.trim()).includes(etag);
      if (log) log.push({ path: url.pathname, status: fresh ? 304 : 200, encoding, bytes: fresh ? 0 : bodyStat.size });
      if (fresh) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = bodyStat.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      createReadStream(body).pipe(res);
    } catch (e) {
      res.writeHead(500).end(String(e));
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({ server, url: `http://${host}:${actual}` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'out/web';
  const port = Number(process.argv[3] || process.env.PORT || 8080);
  const host = process.env.HOST || '127.0.0.1';
  const { url } = await serve(folder, port, host);
  console.log(`serving ${path.resolve(folder)} at ${url}/ (Ctrl-C stops)`);
}
