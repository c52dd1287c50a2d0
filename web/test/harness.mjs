// How each browser script starts and ends: the page's URL and the output
// folder from its command line (node web/test/NAME.mjs URL OUT_DIR), Debian's
// Chromium with its software GL, a phone's screen, and the failures gathered
// into one report.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const url = process.argv[2] || 'http://127.0.0.1:8080/';

// The folder for screenshots and text dumps, made if missing.
export function outputFolder(fallback = 'web-test-output') {
  const out = process.argv[3] || fallback;
  fs.mkdirSync(out, { recursive: true });
  return out;
}

const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
              // as on phones: no sound before the first gesture, so the test sees the back end start it
              '--autoplay-policy=user-gesture-required'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise

// headless: false because Playwright's own headless is the old one; headless=new is in args.
const chromiumOptions = { executablePath: '/usr/bin/chromium', headless: false, args };
export const launch = () => chromium.launch(chromiumOptions);
// A profile folder of the script's own, removed when the script ends: a first
// visit, with no service worker yet.
export function freshProfile(prefix) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  process.on('exit', () => fs.rmSync(profile, { recursive: true, force: true }));
  return profile;
}
export const launchWithProfile = (profile, contextOptions) =>
  chromium.launchPersistentContext(profile, { ...chromiumOptions, ...contextOptions });

// A phone held upright by default: touch, scale 2.
export const phone = (width = 390, height = 844) =>
  ({ viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

export const failures = [];
let checks = 0;
export function check(condition, text) {
  ++checks;
  if (!condition) failures.push(text);
  return condition;
}

// Every script error on the page is a failure.
export function watchErrors(page, name) {
  page.on('pageerror', e => failures.push(`${name}: page error: ${e.message}`));
}

// Puts settings in the game's store before a tab's first load only, so that a
// reload finds what the game itself kept.
export const storeOnce = (context, tag, settings) => context.addInitScript(([key, values]) => {
  if (sessionStorage.getItem(key)) return;
  sessionStorage.setItem(key, '1');
  for (const [name, value] of Object.entries(values)) localStorage.setItem(`pocket-chess/${name}`, `s:${value}`);
}, [`${tag}-set-up`, settings]);

// Runs `body` with the browser that `start` launches; what it throws is one
// more failure. Then prints the failures and exits 1, or says that all passed.
export async function run(name, body, start = launch) {
  const browser = await start();
  try {
    await body(browser);
  } catch (e) {
    failures.push(e.message);
  } finally {
    await browser.close();
  }
  if (failures.length) {
    console.error(`${name} FAILED:\n  ${failures.join('\n  ')}`);
    process.exit(1);
  }
  console.log(`${name}: OK, ${checks} checks`);
}

// The accessibility tree's helpers: a control pressed by its name from the
// keyboard, and the tree waited for until it shows a pattern.
export async function pressByName(page, name, exact = true) {
  const button = page.getByRole('button', { name, exact });
  await button.waitFor({ timeout: 30000 });
  await button.focus();
  await page.keyboard.press('Enter');
  await page.waitForTimeout(exact ? 300 : 200);
}
export const tree = page => page.locator('body').ariaSnapshot();
export async function untilTree(page, pattern, what) {
  const end = Date.now() + 20000;
  let text = '';
  while (Date.now() < end) {
    text = await tree(page);
    if (pattern.test(text)) return text;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not in the tree:\n${text}`);
}
