// Writes a gzip (.gz) and a brotli (.br) copy beside each compressible file of a built web
// folder, for servers that send precompressed files as they are (nginx's gzip_static and
// brotli_static, web/tests/serve.mjs). A copy is kept only when it is smaller than the file.
//
//   node web/tools/precompress.mjs out/web
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.css',
  '.svg', '.txt']);
const folder = process.argv[2];
if (!folder) {
  console.error('usage: node web/tools/precompress.mjs FOLDER');
  process.exit(2);
}

function* files(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) yield* files(file);
    else if (compressible.has(path.extname(entry.name).toLowerCase())) yield file;
  }
}

for (const file of files(folder)) {
  const bytes = fs.readFileSync(file);
  const copies = {
    '.gz': zlib.gzipSync(bytes, { level: 9 }),
    '.br': zlib.brotliCompressSync(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
  };
  for (const [ext, packed] of Object.entries(copies)) {
    if (packed.length < bytes.length) fs.writeFileSync(file + ext, packed);
    else fs.rmSync(file + ext, { force: true });
  }
}
