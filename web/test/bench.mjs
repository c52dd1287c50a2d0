// Times the computer's move in the browser build: index.html?bench=BUDGET
// searches each position of bench/BenchPositions.txt on the game's worker
// thread, as the game's computer moves are searched, and prints the page's
// report. BUDGET is "strong" (the strong search to a million nodes, the
// default), "strong:N" (to N nodes) or a depth 1-7 (the game's own search).
// Given the native build/bin/chess-move-bench, it also runs that on the same
// budget and positions, prints the browser's time against the native one and
// fails unless both played the same moves (with the same nodes and depths).
//   node web/test/bench.mjs URL [BUDGET] [NATIVE_MOVE_BENCH]   (needs Debian's chromium)
import { execFileSync } from 'node:child_process';
import { launch, url } from './harness.mjs';

const budget = process.argv[3] || 'strong';
const native = process.argv[4];
const bench = new URL(url);
bench.searchParams.set('bench', budget);

// A report's moves without their times, and its total seconds.
function parse(report) {
  const lines = report.trim().split('\n');
  const moves = lines.slice(0, -1).map(line => line.replace(/\s+[\d.]+ ms\s+/, '  '));
  const summary = lines[lines.length - 1];
  const strong = summary.match(/ in ([\d.]+) s,/);
  const mean = summary.match(/mean ([\d.]+) ms/);
  const seconds = strong ? Number(strong[1]) : Number(mean[1]) * moves.length / 1000;
  return { moves, seconds };
}

const browser = await launch();
let web;
try {
  const page = await browser.newPage();
  page.on('pageerror', e => console.error(`page error: ${e.message}`));
  await page.goto(bench.href);
  const report = await page.waitForFunction(() => window.Module && window.Module.pocketBenchReport, null,
                                            { timeout: 600000, polling: 200 });
  web = await report.jsonValue();
} finally {
  await browser.close();
}
console.log(`browser (the page's worker):\n${web}`);
if (native) {
  const nativeReport = execFileSync(native, [budget], { encoding: 'utf8' });
  console.log(`native (${native}):\n${nativeReport}`);
  const a = parse(web), b = parse(nativeReport);
  console.log(`browser ${a.seconds.toFixed(3)} s, native ${b.seconds.toFixed(3)} s: ` +
              `${(a.seconds / b.seconds).toFixed(2)} times native`);
  const differ = a.moves.filter((line, i) => line !== b.moves[i]);
  if (a.moves.length !== b.moves.length || differ.length > 0) {
    console.error(`bench: the browser's moves differ from native:\n${differ.join('\n')}`);
    process.exit(1);
  }
  console.log(`bench: the same ${a.moves.length} moves as native`);
}
