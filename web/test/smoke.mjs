// Loads the browser build in headless Chromium as a phone and checks that the
// page starts (cross-origin isolated, no errors) and draws the main menu.
//   node web/test/smoke.mjs URL OUT_DIR
// Needs Debian's chromium; saves OUT_DIR/phone-menu.png to look at.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const url = process.argv[2] || 'http://127.0.0.1:8080/';
const out = process.argv[3] || 'web-test-output';
fs.mkdirSync(out, { recursive: true });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pocket-chromium-'));
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise

const browser = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: false, args,  // headless=new comes from args
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
});
const failures = [];
try {
  const page = browser.pages()[0] || await browser.newPage();
  const log = [];
  page.on('console', m => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', e => failures.push(`page error: ${e.message}`));
  await page.goto(url);
  // The first visit may reload once while the service worker takes over.
  await page.waitForFunction(() => window.Module && window.Module.calledRun === true, null, { timeout: 60000 })
    .catch(() => failures.push('the game did not start within 60 s'));
  const state = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { isolated: self.crossOriginIsolated, width: c.width, height: c.height,
             css: [c.clientWidth, c.clientHeight], ratio: devicePixelRatio };
  });
  console.log('page:', JSON.stringify(state));
  if (!state.isolated) failures.push('the page is not cross-origin isolated');
  if (state.width !== Math.round(state.css[0] * state.ratio) || state.height !== Math.round(state.css[1] * state.ratio)) {
    failures.push(`the canvas backing store ${state.width}x${state.height} is not CSS size x pixel ratio`);
  }
  await page.waitForTimeout(2000);  // a few frames of the menu
  const shot = path.join(out, 'phone-menu.png');
  await page.screenshot({ path: shot });
  // The menu is drawn when the screenshot holds more than the clear colour. (The
  // WebGL canvas itself reads back empty between frames, so the shot is decoded.)
  const png = fs.readFileSync(shot).toString('base64');
  const colours = await page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = 64; copy.height = 128;
    const g = copy.getContext('2d');
    g.drawImage(image, 0, 0, 64, 128);
    const pixels = g.getImageData(0, 0, 64, 128).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | (pixels[i + 2] >> 4));
    return seen.size;
  }, png);
  console.log('distinct colours on the canvas:', colours);
  if (colours < 8) failures.push(`the canvas shows only ${colours} colours: nothing drawn`);
  console.log(log.slice(0, 40).join('\n'));
  console.log('screenshot:', shot);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (failures.length) {
  console.error('FAILED:\n  ' + failures.join('\n  '));
  process.exit(1);
}
console.log('OK');
