// Times the computer's move in the browser build (index.html?bench: each
// position of bench/BenchPositions.txt searched on the game's worker thread)
// and prints the page's report; compare with build/bin/chess-move-bench.
//   node web/test/bench.mjs URL [DEPTH]      (needs Debian's chromium)
import { launch, url } from './harness.mjs';

const bench = new URL(url);
bench.searchParams.set('bench', process.argv[3] || '5');

const browser = await launch();
try {
  const page = await browser.newPage();
  page.on('pageerror', e => console.error(`page error: ${e.message}`));
  await page.goto(bench.href);
  const report = await page.waitForFunction(() => window.Module && window.Module.pocketBenchReport, null,
                                            { timeout: 600000, polling: 200 });
  console.log(await report.jsonValue());
} finally {
  await browser.close();
}
