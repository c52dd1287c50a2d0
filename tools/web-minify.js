// Shrinks the browser build's scripts in place with terser (Debian's
// node-terser): emscripten's script keeps every name of its own, about a
// seventh of what a phone downloads of it as Brotli.
//   NODE_PATH=/usr/share/nodejs node tools/web-minify.js FILE.js...
// Only names inside functions are shortened: the page, the worker and the
// mirror reach the game's script through its top-level names and Module's
// properties, which keep theirs.
'use strict';
const fs = require('fs');
let minify;
try {
  ({ minify } = require('terser'));
} catch (error) {
  console.error('web-minify: no terser (apt-get install node-terser; NODE_PATH=/usr/share/nodejs)');
  process.exit(1);
}

(async () => {
  for (const file of process.argv.slice(2)) {
    const result = await minify(fs.readFileSync(file, 'utf8'), { compress: true, mangle: true });
    fs.writeFileSync(file, result.code);
  }
})().catch(error => {
  console.error(`web-minify: ${error.message}`);
  process.exit(1);
});
