// The game's moves and captured pieces in the browser, as a phone held both
// ways (390x844 and 844x390, touch): a two-player game of twenty plies with
// captures on both sides, then the move list and each side's captures read
// from the accessibility tree, the latest move drawn, every button finger-sized,
// and a screenshot in 2D and in 3D.
//   node web/test/movelist.mjs URL OUT_DIR     (Debian's chromium)
import path from 'node:path';
import { check, outputFolder, phone, run, url, watchErrors } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder('movelist');
const kMoves = ['e2e4', 'd7d5', 'e4d5', 'd8d5', 'b1c3', 'd5a5', 'd2d4', 'c7c6', 'g1f3', 'c8g4', 'f1e2', 'e7e6',
                'c1d2', 'b8d7', 'c3b5', 'a5b6', 'b5c7', 'e8d8', 'c7a8', 'b6b2'];
const kListed = 'Moves: 1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. d4 c6 5. Nf3 Bg4 6. Be2 e6 7. Bd2 Nd7 8. Nb5 Qb6 ' +
                '9. Nc7+ Kd8 10. Nxa8 Qxb2';
const kMinTarget = 34;  // CSS px

async function play(browser, width, height) {
  const name = `${width}x${height}`;
  const context = await browser.newContext(phone(width, height));
  await context.addInitScript(() => {
    if (sessionStorage.getItem('movelist-set-up')) return;
    sessionStorage.setItem('movelist-set-up', '1');
    const put = (key, value) => localStorage.setItem(`pocket-chess/${key}`, `s:${value}`);
    put('FEN', 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1');
    put('Side', 'White');
    put('2D', 'True');
    put('2Player', 'True');
  });
  const page = await context.newPage();
  watchErrors(page, name);
  const p = new Player(page, name, true, out);
  await page.goto(url);
  await p.menu('the main menu', 'LoadButton');
  await p.button('LoadButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  for (const move of kMoves) {
    await p.square(move.slice(0, 2));
    await p.square(move.slice(2, 4));
    await p.until(`${move} played`, s => s.pieces[move.slice(2, 4)] !== undefined && s.pieces[move.slice(0, 2)] === undefined);
    await page.waitForTimeout(350);  // the slide
  }
  for (const view of ['2d', '3d']) {
    const tree = await page.locator('body').ariaSnapshot();
    check(tree.includes(kListed), `${name} ${view}: the move list is not in the tree:\n${tree}`);
    check(tree.includes('White has captured: pawn, rook; White is 4 ahead'), `${name} ${view}: White's captures not read`);
    check(tree.includes('Black has captured: 2 pawns'), `${name} ${view}: Black's captures not read`);
    const s = await p.state();
    check(s.texts.includes('Qxb2'), `${name} ${view}: the latest move is not drawn`);
    for (const b of s.buttons)
      check(b.w >= kMinTarget && b.h >= kMinTarget, `${name} ${view}: ${b.name} is ${b.w}x${b.h} CSS px`);
    const file = path.join(out, `${name}-${view}-moves.png`);
    await page.screenshot({ path: file });
    console.log(file);
    if (view === '2d') {
      await p.button('MenuButton');
      await p.button('CameraButton');
      await page.waitForTimeout(800);
    }
  }
  await context.close();
}

await run('movelist', async browser => {
  await play(browser, 390, 844);
  await play(browser, 844, 390);
});
