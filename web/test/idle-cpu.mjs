// Measures the CPU that Chromium spends (all of its processes: browser, GPU,
// page) on the game left alone: on the main menu, then on the board of a new
// game with White to move, each over SECONDS, as a phone (390x844, scale 2)
// in headless Chromium with its software GL.
//   node web/test/idle-cpu.mjs URL [SECONDS]
import fs from 'node:fs';
import { freshProfile, launchWithProfile, phone, url } from './harness.mjs';
import { Player } from './player.mjs';

const seconds = Number(process.argv[3] || 20);
const profile = freshProfile('pocket-idle-');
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

const browser = await launchWithProfile(profile, phone());
try {
  const page = browser.pages()[0] || await browser.newPage();
  await page.goto('about:blank');
  await page.waitForTimeout(2000);
  await measure(page, 'empty page');
  await page.goto(url);
  const p = new Player(page, 'idle', true, null);
  await p.menu();
  await page.waitForTimeout(2000);
  await measure(page, 'main menu');
  await p.button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await page.waitForTimeout(1000);
  await p.button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  // The computer may open (a Black human): its move lands and slides first.
  await p.until('the computer resting', s => !s.thinking, 60000);
  await page.waitForTimeout(3000);
  await measure(page, 'board');
} finally {
  await browser.close();
}
