// Plays the browser game with the keyboard alone, as a screen-reader user
// would: every screen read from the accessibility tree (the page's mirror of
// the canvas), the computer's moves and the game's news from the live region,
// never from pixels or the test hook. The stored game is an endgame with Black
// (the computer) to move: its only move, then a7-a8 chosen square by square on
// the board grid with the arrows and Enter, the promotion chooser's Queen, mate
// and the end panel (the focus checked after each step, never on the page's
// body); the grid's Home, End and page keys; the PGN panel; then New Game,
// questions and a move typed into the move field, Hint, Undo and Change Sides.
// Prints the tree of the main menu, the options, the game and the end panel,
// and everything announced.
//   node web/test/a11y.mjs URL OUT_DIR      (needs Debian's chromium)
import fs from 'node:fs';
import path from 'node:path';
import { check, outputFolder, run, url, watchErrors, storeOnce } from './harness.mjs';

const out = outputFolder();

// Black to move has only Kg8; then a8=Q is mate.
const kPosition = '7k/P7/6K1/8/8/8/8/8 b - - 0 1';

await run('a11y', async browser => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await storeOnce(context, 'a11y', { FEN: kPosition, Side: 'White', '2D': 'True', '2Player': 'False', Easy: 'True' });
  const page = await context.newPage();
  watchErrors(page, 'a11y');
  // Where the focus went, for a failure's message.
  await page.addInitScript(() => {
    window.pocketFocusLog = [];
    document.addEventListener('focusin', e => window.pocketFocusLog.push(
      e.target.getAttribute('aria-label') || e.target.textContent || e.target.id || e.target.tagName));
  });
  const ax = await context.newCDPSession(page);
  await ax.send('Accessibility.enable');

  const tree = async what => {
    const text = await page.locator('body').ariaSnapshot();
    console.log(`--- the accessibility tree: ${what}\n${text}`);
    fs.writeFileSync(path.join(out, `a11y-${what.replace(/\W+/g, '-')}.txt`), text + '\n');
    return text;
  };
  // The focused node's name, from the browser's accessibility tree.
  const focused = async () => {
    const { nodes } = await ax.send('Accessibility.getFullAXTree');
    // The document itself counts as focused too: the element is the deepest, listed last.
    const node = nodes.filter(n => (n.properties || []).some(p => p.name === 'focused' && p.value.value) &&
                                   n.role && n.role.value !== 'RootWebArea').pop();
    return node && node.name ? node.name.value : '';
  };
  // The focused element as "button:Menu", "cell:a8, ...", "field" or "body", from the DOM itself.
  const active = () => page.evaluate(() => {
    const e = document.activeElement;
    if (!e || e === document.body) return 'body';
    if (e.getAttribute('role') === 'gridcell') return `cell:${e.getAttribute('aria-label')}`;
    if (e.id === 'mirror-move-text') return 'field';
    return `${e.tagName.toLowerCase()}:${e.textContent}`;
  });
  // Waits until the focus is where `test` wants it (the game answers a frame or two later).
  const focusAfter = async (what, test) => {
    let now = '';
    for (let i = 0; i < 50; ++i) {
      now = await active();
      if (now !== 'body' && test(now)) break;
      await page.waitForTimeout(100);
    }
    const history = await page.evaluate(() => window.pocketFocusLog ? window.pocketFocusLog.slice(-8).join(' > ') : '');
    check(now !== 'body' && test(now), `after ${what} the focus is on "${now}" (it went ${history})`);
    return now;
  };
  const heard = () => page.getByRole('log').evaluate(log => [...log.children].map(p => p.textContent));
  // Waits for an announcement after the first `since` ones.
  const untilHeard = async (pattern, what, since = 0) => {
    const end = Date.now() + 30000;
    while (Date.now() < end) {
      const said = await heard();
      if (said.slice(since).some(s => pattern.test(s))) return said;
      await page.waitForTimeout(100);
    }
    throw new Error(`${what}: not announced; heard ${JSON.stringify(await heard())}`);
  };
  // Tab until the focus is on the control named `name` (a string or a pattern).
  const tabTo = async name => {
    for (let i = 0; i < 40; ++i) {
      const now = await focused();
      if (typeof name === 'string' ? now === name : name.test(now)) return now;
      await page.keyboard.press('Tab');
    }
    throw new Error(`Tab never reached ${name}; the focus is on "${await focused()}"`);
  };
  // The board grid as the tree gives it: the squares' names row by row, as shown.
  const gridRows = async () => {
    const text = await page.getByRole('grid', { name: 'Chess board' }).ariaSnapshot();
    const rows = [];
    for (const line of text.split('\n')) {
      if (/^\s*- row/.test(line)) rows.push([]);
      const cell = line.match(/- gridcell "([^"]+)"/);
      if (cell) rows[rows.length - 1].push(cell[1]);
    }
    return rows;
  };
  // Arrows from the focused square to `square`.
  const arrowTo = async square => {
    const rows = await gridRows();
    const where = name => {
      for (let r = 0; r < rows.length; ++r) {
        const c = rows[r].findIndex(n => n.startsWith(`${name},`) || n === name);
        if (c >= 0) return [r, c];
      }
      return null;
    };
    const [fromRow, fromColumn] = where((await focused()).split(',')[0]);
    const [toRow, toColumn] = where(square);
    const key = (d, minus, plus) => (d < 0 ? minus : plus);
    for (let i = 0; i < Math.abs(toRow - fromRow); ++i) await page.keyboard.press(key(toRow - fromRow, 'ArrowUp', 'ArrowDown'));
    for (let i = 0; i < Math.abs(toColumn - fromColumn); ++i) {
      await page.keyboard.press(key(toColumn - fromColumn, 'ArrowLeft', 'ArrowRight'));
    }
    check((await focused()).startsWith(`${square},`), `the arrows reached "${await focused()}", not ${square}`);
  };
  // Arrows to `square`, then Enter.
  const choose = async square => {
    await arrowTo(square);
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
  };

  await page.goto(url);
  await page.getByRole('button', { name: 'Continue' }).waitFor({ timeout: 60000 });
  const menu = await tree('main menu');
  check(/button "New Game"/.test(menu) && /button "Continue"/.test(menu), 'the main menu has no New Game and Continue buttons');

  await tabTo('New Game');
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: 'Start' }).waitFor({ timeout: 30000 });
  const options = await tree('options');
  const firstButton = options.match(/button "([^"]+)"/)[1];
  await focusAfter('opening the options', now => now === `button:${firstButton}`);
  check(/button "Side: (White|Black|Random)"/.test(options) && /button "View: (2D|3D)"/.test(options) &&
        /button "Opponent: Easy, about \d+"/.test(options) && /button "Time control: None"/.test(options),
        'the options screen does not name its side, view, opponent and time control buttons');
  await tabTo('Back');
  await page.keyboard.press('Enter');

  await page.getByRole('button', { name: 'Continue' }).waitFor({ timeout: 30000 });
  await tabTo('Continue');
  await page.keyboard.press('Enter');
  await untilHeard(/^Game Loaded, Black's turn$/, 'the continued game');
  // The computer's only move, heard and then seen on the grid.
  await untilHeard(/^Black plays king g8$/, "the computer's move");
  const rowsAfter = await gridRows();
  check(rowsAfter.flat().includes('g8, black king, last move') && rowsAfter.flat().includes('a7, white pawn'),
        `the grid does not show the king on g8 and the pawn on a7: ${rowsAfter.flat().join('; ')}`);
  check(rowsAfter[0][0].startsWith('a8') && rowsAfter[7][7].startsWith('h1'), 'the grid is not shown from White\'s side');
  await tree('game');

  await tabTo(/^[a-h][1-8], /);
  await choose('a7');
  const selected = async () => (await gridRows()).flat().includes('a7, white pawn, selected');
  for (let i = 0; i < 30 && !(await selected()); ++i) await page.waitForTimeout(100);
  check(await selected(), 'a7 is not selected after Enter');
  await untilHeard(/^pawn a7: a8$/, "the pawn's targets");
  await choose('a8');
  await untilHeard(/^Promote to/, 'the promotion prompt');
  await focusAfter('opening the chooser', now => now === 'button:Queen');
  // Escape closes the chooser: the focus goes back to the square, and the move is made again.
  await page.keyboard.press('Escape');
  await focusAfter('Escape in the chooser', now => now.startsWith('cell:a8'));
  await choose('a7');
  const again = (await heard()).length;
  await choose('a8');
  await untilHeard(/^Promote to/, 'the promotion prompt again', again);
  check(await focused() === 'Queen', `the promotion chooser did not take the focus (on "${await focused()}")`);
  const chooser = await page.locator('body').ariaSnapshot();
  for (const piece of ['Queen', 'Rook', 'Bishop', 'Knight', 'Cancel']) {
    check(chooser.includes(`button "${piece}"`), `the promotion chooser has no ${piece} button`);
  }
  await page.keyboard.press('Enter');
  await untilHeard(/^White plays a8 promotes to queen, checkmate$/, 'the promotion');
  await focusAfter('the promotion', now => now === 'cell:a8, white queen, last move' || now === 'button:New Game');
  await untilHeard(/^White wins by checkmate/, 'the end of the game');
  await page.getByRole('button', { name: 'Play the Other Side' }).waitFor({ timeout: 10000 });
  const end = await tree('end panel');
  for (const button of ['New Game', 'Play the Other Side', 'Review', 'Show the Board', 'Main Menu']) {
    check(end.includes(`button "${button}"`), `the end panel has no ${button} button`);
  }
  check(!/grid "Chess board"/.test(end), 'the board still takes moves under the end panel');
  await page.screenshot({ path: path.join(out, 'a11y-end-panel.png') });
  // Tab stays inside the end panel.
  const round = [];
  for (let i = 0; i < 6; ++i) {
    round.push(await active());
    await page.keyboard.press('Tab');
  }
  const behind = await page.evaluate(() => [...document.querySelectorAll('#mirror-controls button')]
    .filter(b => b.inert).map(b => `button:${b.textContent}`));
  check(behind.includes('button:Menu') && round.every(f => f.startsWith('button:') && !behind.includes(f)) &&
        round.includes('button:Show the Board'), `Tab left the end panel: ${round.join(', ')}`);

  await tabTo('Show the Board');
  await page.keyboard.press('Enter');
  await focusAfter('Show the Board', now => now.startsWith('cell:'));
  // The grid's keys as a grid has them, from a8's row.
  await tabTo(/^a8, /);
  for (const [key, square] of [['End', 'h8'], ['Home', 'a8'], ['Control+End', 'h1'], ['Control+Home', 'a8'],
                               ['PageDown', 'a1'], ['End', 'h1'], ['PageUp', 'h8']]) {
    await page.keyboard.press(key);
    const now = await focused();
    check(now.startsWith(`${square},`), `${key} on the grid went to "${now}", not ${square}`);
  }

  // The PGN panel from the in-game menu: Copy keeps the focus, Close gives it back to Menu.
  await tabTo('Menu');
  await page.keyboard.press('Enter');
  await focusAfter('opening the menu', now => now === 'button:New Game');
  await tabTo('PGN');
  await page.keyboard.press('Enter');
  await focusAfter('opening the PGN panel', now => now === 'button:Copy');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await focusAfter('Copy', now => now === 'button:Copy');
  await tabTo('Close');
  await page.keyboard.press('Enter');
  await focusAfter('Close on the PGN panel', now => now === 'button:Menu');

  // A new game from the menu: the focus goes to the board.
  await page.keyboard.press('Enter');
  await focusAfter('opening the menu again', now => now === 'button:New Game');
  await page.keyboard.press('Enter');
  await page.getByRole('grid', { name: 'Chess board' }).waitFor({ timeout: 30000 });
  await focusAfter('New Game', now => now.startsWith('cell:'));

  // Questions in the move field, answered in the log; then a typed move.
  await tabTo(/^Move/);
  const ask = async (question, answer) => {
    const since = (await heard()).length;
    await page.keyboard.type(question);
    await page.keyboard.press('Enter');
    await untilHeard(answer, `the answer to "${question}"`, since);
  };
  await ask('board', /^Rank 8: black rook a8, black knight b8, .* Rank 4: empty\. .* Rank 1: white rook a1, /);
  await ask('last', /^No move yet\.$/);
  await ask('help', /^Type a move .*what attacks e5/);
  await ask('where is the white queen', /^white queen d1\.$/);
  const before = (await heard()).length;
  await page.keyboard.type('Nf3');
  await page.keyboard.press('Enter');
  await untilHeard(/^White plays knight f3$/, 'the typed move', before);
  const said = await untilHeard(/^Black plays /, "the computer's reply", before);
  await ask('last', /^Last move: Black plays /);
  await ask('moves', /^Moves: 1\. Nf3 \S+$/);
  check(said.filter(s => s === 'Thinking').length <= 2 && !said.some(s => /Thinking \d/.test(s)),
        'the thinking is announced more than once a move');
  check((await gridRows()).flat().includes('f3, white knight'), 'the typed move is not on the grid');
  console.log(`--- announced:\n${said.map(s => `  ${s}`).join('\n')}`);
  await page.screenshot({ path: path.join(out, 'a11y-typed-move.png') });

  // Hint, Undo and Change Sides leave the focus on the board.
  await tabTo(/^[a-h][1-8], /);
  await arrowTo('f3');
  for (const button of ['Hint', 'Undo']) {
    await tabTo(button);
    await page.keyboard.press('Enter');
    await focusAfter(button, now => now.startsWith('cell:f3'));
  }
  await tabTo('Menu');
  await page.keyboard.press('Enter');
  await tabTo('Change Sides');
  await page.keyboard.press('Enter');
  await focusAfter('Change Sides', now => now.startsWith('cell:'));
  check((await heard()).length > 20, 'the log keeps no more than 20 entries');

  // A new game chosen on the New Game screen by its names alone: the weakest
  // opponent, Black, a 5+0 clock. Each button is pressed (Tab, Enter) until
  // the tree names the choice; the weakest is where "Much weaker" stops changing it.
  await tabTo('Menu');
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: 'Main Menu' }).waitFor({ timeout: 30000 });
  await tabTo('Main Menu');
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: 'Continue' }).waitFor({ timeout: 30000 });
  await tabTo('New Game');
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: 'Start' }).waitFor({ timeout: 30000 });
  const opponentName = async () => (await page.locator('body').ariaSnapshot()).match(/button "(Opponent: [^"]+)"/)?.[1];
  const pressUntil = async (button, done) => {
    for (let i = 0; i < 40; ++i) {
      if (await done()) return true;
      await tabTo(button);
      await page.keyboard.press('Enter');
      await page.waitForTimeout(150);
    }
    return done();
  };
  let shown = await opponentName(), previous;
  for (let i = 0; i < 40 && shown !== previous; ++i) {
    await tabTo('Much weaker opponent');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(150);
    [previous, shown] = [shown, await opponentName()];
  }
  check(shown === previous && /, about \d+/.test(shown ?? ''), `the picker never settled on the weakest opponent (${shown})`);
  const weakest = shown.replace('Opponent: ', '').replace(/, beaten$/, '');
  const buttons = async () => page.locator('body').ariaSnapshot();
  check(await pressUntil(/^Side: /, async () => /button "Side: Black"/.test(await buttons())), 'Black is never chosen');
  check(await pressUntil(/^Time control: /, async () => /button "Time control: 5\+0"/.test(await buttons())),
        'the 5+0 clock is never chosen');
  const chosen = await tree('options chosen');
  check(chosen.includes(`button "Opponent: ${weakest}"`) && /Plays like a beginner/.test(chosen),
        `the weakest opponent (${weakest}) is not said to play like a beginner`);
  await tabTo('Start');
  const beforeStart = (await heard()).length;
  await page.keyboard.press('Enter');
  await page.getByRole('grid', { name: 'Chess board' }).waitFor({ timeout: 30000 });
  await untilHeard(/^White plays /, 'the computer opening as White', beforeStart);
  const blackRows = await gridRows();
  check(blackRows[0][0].startsWith('h1'), 'the board of a game as Black is not shown from Black\'s side');
  const game = await tree('game against the weakest');
  const [name, rating] = weakest.split(', about ');
  check(game.includes(`${name} (${rating})`), `the game does not name its opponent ${name} (${rating})`);
});
