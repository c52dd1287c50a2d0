// Two tabs of the page share one localStorage: only one of them may own the
// stored game. The first tab plays White; the second says that it saves
// nothing, plays a new game as Black, and the first tab's move is then the only
// change to the store. "Play here" in the second tab takes the game over: it
// continues the first tab's game, and the first tab now saves nothing. Held
// sideways, the second tab's notice lies below the board. When the owning tab
// closes, the other learns it at once, saves nothing until the player chooses,
// and after "Save this game" stores its game and every move after.
//   node web/test/tabs.mjs URL OUT_DIR      (needs Debian's chromium)
import { check, failures, outputFolder, run, url, watchErrors } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder();

const stored = page => page.evaluate(() => Object.fromEntries(
  Object.keys(localStorage).filter(k => k.startsWith('pocket-chess/')).sort().map(k => [k, localStorage.getItem(k)])));
const noteShown = page => page.evaluate(() => { const note = document.getElementById('other-tab'); return !!note && !note.hidden; });

async function newGame(p, side) {
  await p.button('NewGameButton');
  await p.until('the options screen', s => s.scene === 'Options');
  check(await p.choose('SideButton', b => b.image.startsWith(side)), `${p.name}: not ${side}`);
  await p.button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
}

// A tab brought to the front draws frames again only after a while; a tap
// before then would share a frame with the next one and be lost.
async function front(page) {
  await page.bringToFront();
  await page.evaluate(() => new Promise(done => {
    let frames = 0;
    const frame = () => (++frames < 10 ? requestAnimationFrame(frame) : done());
    requestAnimationFrame(frame);
  }));
}

// Waits until the side to move is `turn` ('w' or 'b') and the computer rests.
const toMove = (p, turn) => p.until(`${turn} to move`, s => s.fen && s.fen.split(' ')[1] === turn && !s.thinking, 60000);

await run('tabs', async browser => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  const page1 = await context.newPage();
  const first = new Player(page1, 'tab1', false, out);
  watchErrors(page1, 'tab1');
  await page1.goto(url);
  await first.menu();
  check(!(await noteShown(page1)), 'tab1: the only tab says that another tab has the game');
  await newGame(first, 'White');
  await toMove(first, 'w');
  const before = await stored(page1);
  check(before['pocket-chess/Side'] === 's:White', `tab1: stored side ${before['pocket-chess/Side']}`);

  const page2 = await context.newPage();
  const second = new Player(page2, 'tab2', false, out);
  watchErrors(page2, 'tab2');
  await page2.goto(url);
  await second.menu();
  check(await noteShown(page2), 'tab2: does not say that another tab has the game');
  const note = await page2.evaluate(() => (document.getElementById('other-tab') || {textContent: ''}).textContent.replace(/\s+/g, ' ').trim());
  console.log(`tab2 says: "${note}"`);
  await second.shot('other-tab-menu');
  // Held sideways, the notice lies below the board, never over its first rank.
  await page2.setViewportSize({ width: 844, height: 390 });
  await page2.waitForTimeout(500);
  await second.buttonUntil('NewGameButton', 'the options screen', s => s.scene === 'Options');
  const sideways = await second.buttonUntil('StartButton', 'the game sideways', s => s.scene === 'MainScene' && s.squares);
  await page2.waitForTimeout(500);
  const noteTop = await page2.evaluate(() => document.getElementById('other-tab').getBoundingClientRect().top);
  const board = await second.state();
  const ys = Object.values(board.squares).map(([, y]) => y);
  const half = (Math.max(...ys) - Math.min(...ys)) / 14;
  check(sideways && Math.max(...ys) + half <= noteTop,
        `tab2: sideways the notice (from y ${noteTop}) lies over the board (to y ${Math.max(...ys) + half})`);
  await page2.screenshot({ path: `${out}/tab2-sideways-notice.png` });
  await page2.setViewportSize({ width: 390, height: 844 });
  await page2.waitForTimeout(500);
  await second.buttonUntil('MenuButton', 'the in-game menu', s => s.buttons.some(b => b.name === 'MainMenuButton'));
  await page2.waitForTimeout(300);
  await second.buttonUntil('MainMenuButton', 'the main menu', s => s.scene === 'MainMenu');
  await second.menu();
  await newGame(second, 'Black');
  const secondGame = await toMove(second, 'b');  // the computer opened as White
  await second.shot('other-tab-game');
  check(JSON.stringify(await stored(page2)) === JSON.stringify(before),
        `tab2's game as Black changed the store: ${JSON.stringify(await stored(page2))}`);

  await front(page1);
  await first.square('a2');
  await first.square('a3');
  const firstGame = await first.until('the reply to a3', s => / w /.test(s.fen) && s.pieces.a3 && !s.thinking, 60000);
  // The game saves in the frame after the reply is drawn.
  await page1.waitForFunction(fen => localStorage.getItem('pocket-chess/FEN') === `s:${fen}`, firstGame.fen,
                              { timeout: 5000 }).catch(() => {});
  const after = await stored(page1);
  console.log(`tab1 ${firstGame.fen}; tab2 ${secondGame.fen}; stored ${after['pocket-chess/FEN']}`);
  check(after['pocket-chess/Side'] === 's:White', `the store took tab2's side: ${after['pocket-chess/Side']}`);
  check(after['pocket-chess/FEN'] === `s:${firstGame.fen}`, `the store does not hold tab1's game: ${after['pocket-chess/FEN']}`);
  check(firstGame.pieces.a3 === 'WhitePawn' && !firstGame.pieces.a2, `tab1's move is not on its board: ${firstGame.fen}`);
  const secondNow = await second.state();
  check(secondNow.fen === secondGame.fen, `tab2's game moved with tab1's: ${secondNow.fen}`);

  // Taken over: tab2 continues the stored game; tab1 now says so and saves nothing.
  await front(page2);
  await page2.click('#play-here');
  await second.menu('the main menu after taking over', 'LoadButton');
  check(!(await noteShown(page2)), 'tab2: still says that another tab has the game after taking it over');
  await page1.waitForFunction(() => !document.getElementById('other-tab').hidden, null, { timeout: 5000 })
    .catch(() => failures.push('tab1: does not say that tab2 took the game over'));
  await second.button('LoadButton');
  const continued = await second.until('the continued game', s => s.scene === 'MainScene' && s.squares && s.fen);
  check(continued.fen === firstGame.fen, `tab2 continued ${continued.fen}, not tab1's ${firstGame.fen}`);
  await front(page1);
  await first.square('b2');
  await first.square('b3');
  await first.until('the reply to b3', s => / w /.test(s.fen) && s.pieces.b3 && !s.thinking, 60000);
  await page1.waitForTimeout(1000);  // when it would have saved
  check(JSON.stringify(await stored(page1)) === JSON.stringify(after), 'tab1 still saves after tab2 took the game over');
  await first.shot('taken-over');

  // The owner closes: tab1 learns it at once and offers to save its own game,
  // which it then does from that moment on.
  await page2.close();
  await page1.waitForFunction(() => !document.getElementById('save-here').hidden, null, { timeout: 5000 })
    .catch(() => failures.push('tab1: does not learn that the owning tab closed'));
  const said = await page1.evaluate(() => document.getElementById('other-tab').textContent.replace(/\s+/g, ' ').trim());
  console.log(`tab1 says: "${said}"`);
  check(JSON.stringify(await stored(page1)) === JSON.stringify(after), 'tab1 saved before the player chose to');
  await first.shot('owner-closed');
  await page1.click('#save-here');
  const kept = await first.state();
  await page1.waitForFunction(fen => localStorage.getItem('pocket-chess/FEN') === `s:${fen}`, kept.fen, { timeout: 5000 })
    .catch(() => failures.push(`tab1 did not save its game after choosing to: ${JSON.stringify(kept.fen)}`));
  check(!(await noteShown(page1)), 'tab1 still shows the notice after saving its game');
  await page1.waitForTimeout(500);  // the board takes the notice's strip back
  await front(page1);
  await first.square('c2');
  await first.square('c3');
  const later = await first.until('the reply to c3', s => / w /.test(s.fen) && s.pieces.c3 && !s.thinking, 60000);
  await page1.waitForFunction(fen => localStorage.getItem('pocket-chess/FEN') === `s:${fen}`, later.fen, { timeout: 5000 })
    .catch(() => failures.push(`tab1's next move is not saved: ${later.fen}`));
});
