// What a phone downloads: every file of the built site (the page, its script,
// the wasm, the data with the font, the worker, the icons and the service
// worker, which fetches all of them for offline play) as the Brotli file
// beside it, the form tools/serve-web and a precompressing host send. Prints
// each file and the sum, and fails when the sum passes LIMIT_KB (default 400;
// a KB here is 1000 bytes) or a file has no Brotli form.
//   node web/test/size.mjs SITE_DIR [LIMIT_KB]
import fs from 'node:fs';
import path from 'node:path';

const site = process.argv[2];
const limit = Number(process.argv[3] || 400) * 1000;
if (!site || !fs.existsSync(site) || !(limit > 0)) {
  console.error('usage: node web/test/size.mjs SITE_DIR [LIMIT_KB]');
  process.exit(2);
}

// The site's files by their paths inside it, folders walked.
function walk(folder) {
  return fs.readdirSync(path.join(site, folder), { withFileTypes: true }).flatMap(entry => {
    const name = path.join(folder, entry.name);
    return entry.isDirectory() ? walk(name) : [name];
  });
}
const files = walk('').filter(name => !/\.(br|gz)$/.test(name)).sort();
let total = 0;
const missing = [];
for (const name of files) {
  const raw = fs.statSync(path.join(site, name)).size;
  const br = path.join(site, `${name}.br`);
  if (!fs.existsSync(br)) {
    missing.push(name);
    continue;
  }
  const size = fs.statSync(br).size;
  total += size;
  console.log(`${name.padEnd(28)} ${String(raw).padStart(9)} raw ${String(size).padStart(9)} brotli`);
}
console.log(`${files.length} files: ${(total / 1000).toFixed(1)} KB as Brotli (limit ${limit / 1000} KB)`);
if (files.length === 0) missing.push('(no files at all)');
if (missing.length > 0) {
  console.error(`size: no Brotli form of ${missing.join(', ')}`);
  process.exit(1);
}
if (total > limit) {
  console.error(`size: the page's files take ${(total / 1000).toFixed(1)} KB as Brotli, above ${limit / 1000} KB`);
  process.exit(1);
}
