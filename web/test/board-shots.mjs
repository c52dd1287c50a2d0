// Screenshots of the board in the browser as a phone held both ways (390x844
// and 844x390, touch, scale 2): 3D and 2D from White's and from Black's side
// after 1. e4 f5 2. Qh5+ (a last move and a check, every kind of piece on the
// board), a finger dragging a piece, and a move caught sliding; and a
// middlegame with every kind of piece in 3D from both sides, upright.
//   node web/test/board-shots.mjs URL OUT_DIR     (Debian's chromium)
import path from 'node:path';
import { launch, outputFolder, phone, url } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder('board-shots');
const browser = await launch();

async function shoot(width, height) {
  const context = await browser.newContext(phone(width, height));
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const name = `${width}x${height}`;
  const p = new Player(page, name, true, out);
  async function button(id) {
    await p.button(id);
    await page.waitForTimeout(300);
  }
  async function move(a, b) {
    await p.square(a);
    await p.square(b);
    await page.waitForTimeout(400);
  }
  // Named by the side seen from: White's when its first rank is nearest.
  const shot = async what => {
    const s = await p.state();
    const side = s.squares.a1[1] > s.squares.a8[1] ? 'white' : 'black';
    const file = path.join(out, `${name}-${what.replace('SIDE', side)}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  };
  await page.goto(url);
  await p.menu();
  await button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  // The shots start in 3D whatever the options' view was: the view button offers the other one.
  await button('MenuButton');
  const menu = await p.until('the in-game menu', s => s.buttons.some(b => b.name === 'CameraButton'));
  await button(menu.buttons.find(b => b.name === 'CameraButton').label === '3D Mode' ? 'CameraButton' : 'CloseMenuButton');
  await button('MenuButton');
  await button('PlayerButton');  // two players: both sides by hand
  await page.waitForTimeout(500);
  await move('e2', 'e4');
  await move('f7', 'f5');
  await move('d1', 'h5');
  await shot('3d-SIDE-check');
  // A finger drags g7 toward g6 and holds it there.
  let s = await p.state();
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
  await p.square('h5');
  s = await p.state();
  await page.touchscreen.tap(...s.squares.g6);
  await shot('3d-SIDE-sliding');
  await page.waitForTimeout(500);
  await button('UndoButton').catch(() => {});
  await page.waitForTimeout(500);
  // The other side, the other view, the other side again: each from the in-game menu, once the camera has moved.
  for (const [choice, what] of [['SidesButton', '3d-SIDE'], ['CameraButton', '2d-SIDE'], ['SidesButton', '2d-SIDE']]) {
    await button('MenuButton');
    await button(choice);
    await page.waitForTimeout(800);
    await shot(what);
  }
  await context.close();
}

// A middlegame with every kind of piece, continued from the store, in 3D from
// both sides: the pieces as a phone shows them.
async function middlegame(width, height) {
  const context = await browser.newContext(phone(width, height));
  await context.addInitScript(() => {
    const put = (key, value) => localStorage.setItem(`pocket-chess/${key}`, `s:${value}`);
    put('FEN', 'r2qk2r/pp1bbppp/2n1pn2/3p4/3P1B2/2NBPN2/PP3PPP/R2Q1RK1 w kq - 0 9');
    put('Side', 'White');
    put('2D', 'False');
    put('2Player', 'True');
  });
  const page = await context.newPage();
  const name = `${width}x${height}`;
  const p = new Player(page, name, true, out);
  await page.goto(url);
  await p.menu('the main menu', 'LoadButton');
  await p.button('LoadButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await page.waitForTimeout(800);
  await page.screenshot({ path: path.join(out, `${name}-middlegame-3d-white.png`) });
  await p.button('MenuButton');
  await page.waitForTimeout(300);
  await p.button('SidesButton');
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(out, `${name}-middlegame-3d-black.png`) });
  await context.close();
}

try {
  await middlegame(390, 844);
  await shoot(390, 844);
  await shoot(844, 390);
} finally {
  await browser.close();
}
