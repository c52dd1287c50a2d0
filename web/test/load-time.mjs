// Times the cold load of the page to a drawn main menu: a fresh profile (no
// cache, no service worker) on a slow 4G profile (150 ms round trip, 1.6 Mbps
// down, 750 kbps up, the CPU 4x slower, through the DevTools protocol) and on
// the unthrottled loopback. Prints the median of RUNS loads of each, with the
// bytes that came over the network.
//   node web/test/load-time.mjs URL [RUNS]      (needs Debian's chromium)
import { launch, url } from './harness.mjs';

const runs = Number(process.argv[3] || 3);
const profiles = {
  'slow 4G': { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8, cpu: 4 },
  loopback: null,
};

async function load(browser, profile) {
  // No service worker: its own downloads would not be throttled (they are not the page's).
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  let bytes = 0;
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; });
  if (profile) {
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: profile.latency, downloadThroughput: profile.download, uploadThroughput: profile.upload });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  }
  await page.goto(url, { waitUntil: 'commit' });
  // Milliseconds since the navigation started, taken in the page when the menu's buttons are there.
  const menu = await page.waitForFunction(() => {
    try {
      const s = window.pocketTest && window.Module && window.Module.calledRun && window.pocketTest();
      return s && s.scene === 'MainMenu' && s.buttons.length > 0 && performance.now();
    } catch (e) {
      return false;
    }
  }, null, { timeout: 120000, polling: 50 });
  const ms = await menu.jsonValue();
  await context.close();
  return { ms, bytes };
}

const browser = await launch();
try {
  for (const [name, profile] of Object.entries(profiles)) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await load(browser, profile));
    results.sort((a, b) => a.ms - b.ms);
    const median = results[Math.floor(results.length / 2)];
    console.log(`${name}: main menu after ${(median.ms / 1000).toFixed(2)} s (median of ${runs}: ` +
                `${results.map(r => (r.ms / 1000).toFixed(2)).join(', ')}), ${(median.bytes / 1024).toFixed(0)} KB transferred`);
  }
} finally {
  await browser.close();
}
