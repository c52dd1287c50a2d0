// Loads the browser build in headless Chromium as a phone and checks that the
// page starts (cross-origin isolated, no errors) and draws the main menu.
//   node web/test/smoke.mjs URL OUT_DIR
// Needs Debian's chromium; saves OUT_DIR/phone-menu.png to look at.
import fs from 'node:fs';
import path from 'node:path';
import { check, failures, freshProfile, launchWithProfile, outputFolder, phone, run, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const profile = freshProfile('pocket-chromium-');

await run('smoke', async browser => {
  const page = browser.pages()[0] || await browser.newPage();
  const log = [];
  page.on('console', m => log.push(`${m.type()}: ${m.text()}`));
  watchErrors(page, 'smoke');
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
  check(state.isolated, 'the page is not cross-origin isolated');
  check(state.width === Math.round(state.css[0] * state.ratio) && state.height === Math.round(state.css[1] * state.ratio),
        `the canvas backing store ${state.width}x${state.height} is not CSS size x pixel ratio`);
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
  check(colours >= 8, `the canvas shows only ${colours} colours: nothing drawn`);
  console.log(log.slice(0, 40).join('\n'));
  console.log('screenshot:', shot);
}, () => launchWithProfile(profile, phone()));
