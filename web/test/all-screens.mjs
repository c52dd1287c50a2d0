// Screenshots of every screen in the browser as a phone held upright (390x844)
// and on its side (844x390), touch, scale 2, in the dark and the light theme
// (the stored "Theme"): the main menu without and with a game to continue, the
// puzzles, New Game, a game against the computer with a clock in 3D and 2D with
// its move list, the game's menu, the PGN panel, the resignation's question,
// the end card (a resignation, a mate), the promotion chooser, the library, the
// review and the Extras with each of its screens. After each picture the page
// is left alone for a second and the frames it ran and drew meanwhile are
// printed ("idle NAME: N frames drawn in 1 s (M run)"). tools/all-screens.sh runs it.
//   node web/test/all-screens.mjs URL OUT_DIR     (Debian's chromium)
import path from 'node:path';
import { launch, outputFolder, phone, url } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder('all-screens');
const browser = await launch();

async function screens(theme, width, height) {
  const context = await browser.newContext({ ...phone(width, height), colorScheme: theme.toLowerCase() });
  await context.addInitScript(theme => localStorage.setItem('pocket-chess/Theme', `s:${theme}`), theme);
  const page = await context.newPage();
  const name = `chromium-${width}x${height}-${theme}`;
  const p = new Player(page, name, true, out);
  let shots = 0;
  const rest = ms => page.waitForTimeout(ms);
  const button = async id => {
    await p.button(id);
    await rest(400);
  };
  // The immediate-mode menus of the Extras have no button objects: their mirror
  // buttons lie where the canvas draws them, so a tap there presses them.
  const tapNamed = async label => {
    const mirrored = page.getByRole('button', { name: label, exact: true });
    await mirrored.first().waitFor({ state: 'attached', timeout: 30000 });
    const box = await mirrored.first().boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await rest(900);  // the menus slide
  };
  const move = async (a, b) => {
    await p.square(a);
    await p.square(b);
    await rest(400);
  };
  const shot = async what => {
    await rest(400);  // panels fade in
    const label = `${name}-${String(++shots).padStart(2, '0')}-${what}`;
    await page.screenshot({ path: path.join(out, `${label}.png`) });
    const before = await p.state();
    await rest(1000);
    const after = await p.state();
    console.log(`idle ${label}: ${after.framesDrawn - before.framesDrawn} frames drawn in 1 s ` +
                `(${after.framesRun - before.framesRun} run)`);
  };
  const toMainMenu = async () => {
    const s = await p.state();
    if (s.buttons.some(b => b.name === 'EndMainMenuButton')) {
      await button('EndMainMenuButton');
    } else if (s.scene === 'MainScene') {
      await button('MenuButton');
      await button('MainMenuButton');
    }
    await p.menu();
    await rest(300);
  };
  // The view the game shows, from the menu's view button (it offers the other one).
  const view = async wanted => {
    await button('MenuButton');
    const menu = await p.until('the in-game menu', s => s.buttons.some(b => b.name === 'CameraButton'));
    const offered = menu.buttons.find(b => b.name === 'CameraButton').label;
    await button(offered.includes(wanted) ? 'CameraButton' : 'CloseMenuButton');
    await rest(600);
  };
  // An option's button pressed until it shows what `test` takes (the clock has six values).
  const choose = async (id, test) => {
    for (let i = 0; i < 8 && !test((await p.state()).buttons.find(b => b.name === id)); ++i) {
      await p.button(id);
      await rest(150);
    }
  };
  const put = (key, value) => page.evaluate(([k, v]) => localStorage.setItem(`pocket-chess/${k}`, `s:${v}`), [key, value]);

  await page.goto(url);
  await p.menu();
  await rest(300);
  await shot('main-menu');

  await button('PuzzlesButton');
  await p.until('the puzzles', s => s.scene === 'Puzzles');
  await shot('puzzles');
  await button('HintButton');
  await shot('puzzles-hint');
  await button('BackButton');
  await p.menu();

  await button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await choose('SideButton', b => b.image.startsWith('White'));
  await choose('TimeControlButton', b => b.label.includes('5+0'));
  await shot('new-game');
  await button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await view('3D');
  for (const [a, b] of [['e2', 'e4'], ['g1', 'f3'], ['f1', 'c4']]) {
    await move(a, b);
    await p.until('the computer\'s reply', s => !s.thinking && / w /.test(s.fen), 60000);
  }
  await rest(600);
  await shot('game-3d');
  await button('MenuButton');
  await shot('game-menu-3d');
  await button('MainMenuButton');
  await p.menu('the main menu with a game', 'LoadButton');
  await rest(300);
  await shot('main-menu-continue');
  await button('LoadButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await view('2D');
  await shot('game-2d');
  await button('MenuButton');
  await button('PGNButton');
  await shot('pgn');
  await button('ClosePNGButton');
  await button('MenuButton');
  await button('ResignButton');
  await shot('resign-question');
  await button('ConfirmYesButton');
  await p.until('the end card', s => s.buttons.some(b => b.name === 'EndMainMenuButton'));
  await shot('end-resigned-2d');
  await toMainMenu();

  // A mate by two players in 3D.
  await button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await choose('TimeControlButton', b => /none/i.test(b.label));
  await button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await view('3D');
  await button('MenuButton');
  await button('PlayerButton');
  await rest(500);
  for (const [a, b] of [['f2', 'f3'], ['e7', 'e5'], ['g2', 'g4'], ['d8', 'h4']]) await move(a, b);
  await p.until('the end card', s => s.buttons.some(b => b.name === 'EndMainMenuButton'));
  await shot('end-mate-3d');
  await toMainMenu();

  // The promotion chooser, from a stored position.
  await put('FEN', '4k3/1P6/8/8/8/8/8/4K3 w - - 0 1');
  await put('StartFEN', '4k3/1P6/8/8/8/8/8/4K3 w - - 0 1');
  await put('Moves', '');
  await put('2D', 'True');
  await put('2Player', 'True');
  await page.reload();
  await p.menu('the main menu with the stored game', 'LoadButton');
  await button('LoadButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await rest(400);
  await move('b7', 'b8');
  await shot('promotion-2d');
  await page.reload();
  await p.menu();

  await button('LibraryButton');
  await p.until('the library', s => s.buttons.some(b => b.name === 'GameRow0'));
  await button('GameRow0');
  await shot('library');
  await button('ReviewButton');
  await p.until('the review', s => s.scene === 'Review');
  await rest(8000);  // every move judged
  await button('PreviousButton');
  await shot('review');
  await button('BackButton');
  await rest(400);
  await page.reload();
  await p.menu();

  await button('ExtrasButton');
  await rest(900);
  await shot('extras');
  await tapNamed('Options');
  await shot('extras-options');
  for (const sub of ['Graphics', 'Audio', 'Input']) {
    await tapNamed(sub);
    await shot(`extras-options-${sub.toLowerCase()}`);
  }
  await page.reload();
  await p.menu();
  await button('ExtrasButton');
  await rest(900);
  await tapNamed('Credits');
  await shot('extras-credits');
  await page.reload();
  await p.menu();
  await button('ExtrasButton');
  await rest(900);
  await tapNamed('Upgrades');
  await shot('extras-upgrades');
  await tapNamed('Pause');
  await shot('extras-pause');
  await context.close();
}

try {
  for (const theme of ['Dark', 'Light']) {
    for (const [w, h] of [[390, 844], [844, 390]]) await screens(theme, w, h);
  }
} finally {
  await browser.close();
}
