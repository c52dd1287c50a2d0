// Measures the CPU that Chromium spends (all of its processes: browser, GPU,
// page) on the game left alone: on the main menu, then on the board of a new
// game with White to move, each over SECONDS, as a phone (390x844, scale 2)
// in headless Chromium with its software GL.
//   node web/test/idle-cpu.mjs URL [SECONDS]
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const url = process.argv[2] || 'http://127.0.0.1:8080/';
const seconds = Number(process.argv[3] || 20);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pocket-idle-'));
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const ticks = 100;  // clock ticks per second of /proc/PID/stat on Linux

// CPU seconds used so far by every process started with our profile folder,
// by the kind of process (browser, gpu-process, renderer, utility).
function cpuSeconds() {
  const used = {};
  for (const pid of fs.readdirSync('/proc').filter(p => /^\d+$/.test(p))) {
    try {
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1');
      if (!cmdline.includes(profile)) continue;
      const kind = (/--type=([a-z-]+)/.exec(cmdline) || [null, 'browser'])[1];
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      used[kind] = (used[kind] || 0) + (Number(fields[11]) + Number(fields[12])) / ticks;  // utime, stime
    } catch { /* the process ended meanwhile */ }
  }
  return used;
}

async function measure(page, what) {
  const before = cpuSeconds();
  await page.waitForTimeout(seconds * 1000);
  const after = cpuSeconds();
  const percent = kind => 100 * ((after[kind] || 0) - (before[kind] || 0)) / seconds;
  const total = Object.keys(after).reduce((sum, kind) => sum + percent(kind), 0);
  const parts = Object.keys(after).sort().map(kind => `${kind} ${percent(kind).toFixed(1)}`).join(', ');
  console.log(`${what}: ${total.toFixed(1)} % CPU over ${seconds} s (${parts})`);
}

const browser = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: false, args,
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
});
try {
  const page = browser.pages()[0] || await browser.newPage();
  await page.goto('about:blank');
  await page.waitForTimeout(2000);
  await measure(page, 'empty page');
  await page.goto(url);
  const state = () => page.evaluate(() => window.pocketTest ? window.pocketTest() : null).catch(() => null);
  async function until(test) {
    for (let end = Date.now() + 60000; Date.now() < end; await page.waitForTimeout(100)) {
      const s = await state();
      if (s && test(s)) return s;
    }
    throw new Error('timed out');
  }
  async function button(name) {
    const s = await until(s => s.buttons.some(b => b.name === name));
    const b = s.buttons.find(b => b.name === name);
    await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
  }
  await until(s => s.scene === 'MainMenu' && s.buttons.some(b => b.name === 'NewGameButton'));
  await page.waitForTimeout(2000);
  await measure(page, 'main menu');
  await button('NewGameButton');
  await until(s => s.scene === 'Options');
  await page.waitForTimeout(1000);
  await button('StartButton');
  await until(s => s.scene === 'MainScene' && s.squares);
  // The computer may open (a Black human): its move lands and slides first.
  await until(s => !s.thinking);
  await page.waitForTimeout(3000);
  await measure(page, 'board');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
