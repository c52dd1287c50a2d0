// Screenshots of every screen in the browser as a phone held both ways (390x844
// and 844x390, touch, scale 2), once with the system asking for dark colours and
// once for light: the main menu, New Game, a game in 3D and 2D with its clock
// and move list, the game's menu, the PGN panel, the end card, the library and
// the Extras.
//   node web/test/design-shots.mjs URL OUT_DIR     (Debian's chromium)
import path from 'node:path';
import { launch, outputFolder, phone, url } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder('design-shots');
const browser = await launch();

async function shoot(scheme, width, height) {
  const context = await browser.newContext({ ...phone(width, height), colorScheme: scheme });
  const page = await context.newPage();
  const name = `${scheme}-${width}x${height}`;
  const p = new Player(page, name, true, out);
  const button = async id => {
    await p.button(id);
    await page.waitForTimeout(400);
  };
  const shot = async what => {
    const file = path.join(out, `${name}-${what}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  };
  const move = async (a, b) => {
    await p.square(a);
    await p.square(b);
    await page.waitForTimeout(400);
  };
  await page.goto(url);
  await p.menu();
  await page.waitForTimeout(300);
  await shot('main-menu');
  await button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await button('TimeControlButton');
  await button('TimeControlButton');
  await shot('new-game');
  await button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await button('MenuButton');
  await button('PlayerButton');  // two players: both sides by hand
  await move('f2', 'f3');
  await move('e7', 'e5');
  await shot('game');
  await button('MenuButton');
  await shot('menu');
  await button('CameraButton');
  await shot('game-other-view');
  await button('MenuButton');
  await button('PGNButton');
  await shot('pgn');
  await button('ClosePNGButton');
  await move('g2', 'g4');
  await move('d8', 'h4');
  await page.waitForTimeout(600);
  await shot('end');
  // Without a mate on the board (the computer answered), the game's own way out.
  const s = await p.state();
  if (s.buttons.some(b => (b.name || b) === 'EndMainMenuButton')) {
    await button('EndMainMenuButton');
  } else {
    await button('MenuButton');
    await button('MainMenuButton');
  }
  await p.menu();
  await button('LibraryButton');
  await page.waitForTimeout(300);
  await shot('library');
  await context.close();
}

for (const scheme of ['dark', 'light']) {
  for (const [w, h] of [[390, 844], [844, 390]]) await shoot(scheme, w, h);
}
await browser.close();
