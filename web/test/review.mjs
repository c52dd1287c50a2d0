// The review in the browser as a phone held upright (390x844, touch): a game
// of two players with a blunder (1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#)
// played to its end, Review on the end card, the verdicts filled in, then a
// finger on the graph, on a move in the list and across the board each takes
// the review to a move, the blunder shows its better move, and Play from here
// starts a game from the shown position against the computer.
//   node web/test/review.mjs URL OUT_DIR     (Debian's chromium)
import path from 'node:path';
import { check, outputFolder, phone, run, url, watchErrors } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder('review');

await run('review', async browser => {
  const context = await browser.newContext(phone());
  const page = await context.newPage();
  watchErrors(page, 'review');
  const cdp = await context.newCDPSession(page);
  const p = new Player(page, 'review', true, out);
  const shot = async what => {
    const file = path.join(out, `review-${what}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  };
  const button = async id => {
    await p.button(id);
    await page.waitForTimeout(300);
  };
  const review = async () => (await p.until('the review', s => s.scene === 'Review' && s.review)).review;
  const untilPly = async (ply, what) => {
    // The texts are drawn a frame after a tap on the list moves the review: wait for them too.
    const shown = s => s.review && s.review.ply === ply && s.texts.some(t => t.startsWith(`Move ${ply} of `));
    const s = await p.until(what, shown, 10000).catch(async e => {
      check(false, `${what}: ${e.message}`);
      return p.state();
    });
    return s.review;
  };
  // A finger put down at one point and lifted at another, in steps.
  const swipe = async (from, to) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from[0], y: from[1] }] });
    await page.waitForTimeout(80);
    for (const part of [0.25, 0.5, 0.75, 1]) {
      const point = { x: from[0] + (to[0] - from[0]) * part, y: from[1] + (to[1] - from[1]) * part };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
      await page.waitForTimeout(80);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(300);
  };

  await page.goto(url);
  await p.menu();
  await button('NewGameButton');
  await p.until('the options', s => s.scene === 'Options');
  await button('StartButton');
  await p.until('the game', s => s.scene === 'MainScene' && s.squares);
  await button('MenuButton');
  await button('PlayerButton');  // two players: both sides by hand
  for (const [a, b] of [['e2', 'e4'], ['e7', 'e5'], ['d1', 'h5'], ['b8', 'c6'], ['f1', 'c4'], ['g8', 'f6'],
                        ['h5', 'f7']]) {
    await p.square(a);
    await p.square(b);
    await page.waitForTimeout(300);
  }
  await p.until('the end card', s => s.buttons.some(b => b.name === 'EndReviewButton'));
  await shot('end-card');
  await button('EndReviewButton');
  let r = await review();
  check(r.plies === 7 && r.ply === 7, `the review opens on the game's last move: ${JSON.stringify(r)}`);
  await shot('judging');
  r = (await p.until('every move judged', s => s.review && s.review.judged === s.review.plies, 90000)).review;

  // The graph: a tap at the third move's place.
  const [gx, gy, gw, gh] = r.graph;
  check(gw > 0 && gh > 0, `the graph is drawn: ${r.graph}`);
  await page.touchscreen.tap(gx + gw * 3 / 7, gy + gh / 2);
  r = await untilPly(3, 'a tap on the graph at the third move');
  await shot('graph-tapped');
  // A move in the list.
  const nf6 = r.moves.find(m => m.ply === 6);
  check(nf6, `3... Nf6 is in the list: ${JSON.stringify(r.moves)}`);
  if (nf6) {
    const [x, y, w, h] = nf6.at;
    await page.touchscreen.tap(x + w / 2, y + h / 2);
    r = await untilPly(6, 'a tap on 3... Nf6 in the list');
  }
  // The words come with the next frame drawn.
  const blunder = t => t.startsWith('Blunder') && t.includes('Better was');
  const s = await p.until('the blunder in words', s => s.texts.some(blunder), 5000).catch(() => p.state());
  check(s.texts.some(blunder), `the blunder and its better move in words: ${s.texts.join(' | ')}`);
  await shot('blunder-arrow');
  // Across the board: to the left the next move, to the right back.
  const [bx, by, bw, bh] = r.board;
  const middle = [bx + bw / 2, by + bh / 2];
  await swipe(middle, [middle[0] - 0.4 * bw, middle[1]]);
  r = await untilPly(7, 'a swipe to the left across the board');
  await swipe(middle, [middle[0] + 0.4 * bw, middle[1] + 0.05 * bh]);
  await swipe(middle, [middle[0] + 0.4 * bw, middle[1]]);
  r = await untilPly(5, 'two swipes to the right');
  await swipe(middle, [middle[0], middle[1] + 0.4 * bh]);
  await page.waitForTimeout(300);
  check((await p.state()).review.ply === 5, 'a swipe down the board steps nowhere');

  // Play from here: after 3. Bc4 Black is to move, so the player takes Black.
  await button('PlayFromHereButton');
  const options = await p.until('the New Game screen', s => s.scene === 'Options');
  check(options.texts.includes('Play from here'), `the screen says where the game starts: ${options.texts.join(' | ')}`);
  check(options.texts.includes('Side: Black'), `the player on the side to move: ${options.texts.join(' | ')}`);
  await shot('play-from-here');
  await button('StartButton');
  const game = await p.until('the game from the review', s => s.scene === 'MainScene' && s.fen);
  check(game.fen.startsWith('r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq'),
        `the game starts from the shown position: ${game.fen}`);
  await shot('game-from-here');
  await context.close();
});
