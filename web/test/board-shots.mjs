// Screenshots of the board in the browser as a phone held both ways (390x844
// and 844x390, touch, scale 2): 3D and 2D from White's and from Black's side
// after 1. e4 f5 2. Qh5+ (a last move and a check, every kind of piece on the
// board), a finger dragging a piece, and a move caught sliding.
//   node web/test/board-shots.mjs URL OUT_DIR     (Debian's chromium)
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';

const url = process.argv[2] || 'http://127.0.0.1:8080/';
const out = process.argv[3] || 'board-shots';
fs.mkdirSync(out, { recursive: true });
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false, args });

async function shoot(width, height) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const name = `${width}x${height}`;
  const state = () => page.evaluate(() => window.pocketTest ? window.pocketTest() : null).catch(() => null);
  async function until(test) {
    for (let end = Date.now() + 60000; Date.now() < end; await page.waitForTimeout(50)) {
      const s = await state();
      if (s && test(s)) return s;
    }
    throw new Error(`${name}: timed out`);
  }
  async function button(id) {
    const s = await until(s => s.buttons.some(b => b.name === id));
    const b = s.buttons.find(b => b.name === id);
    await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
    await page.waitForTimeout(300);
  }
  async function square(sq) {
    const s = await until(s => s.squares && s.squares[sq]);
    await page.touchscreen.tap(...s.squares[sq]);
    await page.waitForTimeout(120);
  }
  async function move(a, b) {
    await square(a);
    await square(b);
    await page.waitForTimeout(400);
  }
  // Named by the side seen from: White's when its first rank is nearest.
  const shot = async what => {
    const s = await state();
    const side = s.squares.a1[1] > s.squares.a8[1] ? 'white' : 'black';
    const file = path.join(out, `${name}-${what.replace('SIDE', side)}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  };
  await page.goto(url);
  await until(s => s.scene === 'MainMenu' && s.buttons.some(b => b.name === 'NewGameButton'));
  await button('NewGameButton');
  await until(s => s.scene === 'Options');
  await button('StartButton');
  await until(s => s.scene === 'MainScene' && s.squares);
  // The shots start in 3D whatever the options' view was: the view button offers the other one.
  await button('MenuButton');
  const menu = await until(s => s.buttons.some(b => b.name === 'CameraButton'));
  await button(menu.buttons.find(b => b.name === 'CameraButton').label === '3D Mode' ? 'CameraButton' : 'CloseMenuButton');
  await button('MenuButton');
  await button('PlayerButton');  // two players: both sides by hand
  await page.waitForTimeout(500);
  await move('e2', 'e4');
  await move('f7', 'f5');
  await move('d1', 'h5');
  await shot('3d-SIDE-check');
  // A finger drags g7 toward g6 and holds it there.
  let s = await state();
  const [gx, gy] = s.squares.g7, [tx, ty] = s.squares.g6;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: gx, y: gy }] });
  await page.waitForTimeout(100);
  for (const part of [0.3, 0.6]) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: gx + (tx - gx) * part, y: gy + (ty - gy) * part }] });
    await page.waitForTimeout(100);
  }
  await shot('3d-SIDE-drag');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(500);
  // A move caught on its way: the screenshot starts as the tap lands.
  await square('h5');
  s = await state();
  await page.touchscreen.tap(...s.squares.g6);
  await shot('3d-SIDE-sliding');
  await page.waitForTimeout(500);
  await button('UndoButton').catch(() => {});
  await page.waitForTimeout(500);
  await button('MenuButton');
  await button('SidesButton');
  await page.waitForTimeout(800);
  await shot('3d-SIDE');
  await button('MenuButton');
  await button('CameraButton');
  await page.waitForTimeout(800);
  await shot('2d-SIDE');
  await button('MenuButton');
  await button('SidesButton');
  await page.waitForTimeout(800);
  await shot('2d-SIDE');
  await context.close();
}

try {
  await shoot(390, 844);
  await shoot(844, 390);
} finally {
  await browser.close();
}
