// Times the computer's move in the browser build (index.html?bench: each
// position of bench/BenchPositions.txt searched on the game's worker thread)
// and prints the page's report; compare with build/bin/chess-move-bench.
//   node web/test/bench.mjs URL [DEPTH]      (needs Debian's chromium)
import { chromium } from 'playwright-core';

const url = new URL(process.argv[2] || 'http://127.0.0.1:8080/');
url.searchParams.set('bench', process.argv[3] || '5');
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false, args });
try {
  const page = await browser.newPage();
  page.on('pageerror', e => console.error(`page error: ${e.message}`));
  await page.goto(url.href);
  const report = await page.waitForFunction(() => window.Module && window.Module.pocketBenchReport, null,
                                            { timeout: 600000, polling: 200 });
  console.log(await report.jsonValue());
} finally {
  await browser.close();
}
