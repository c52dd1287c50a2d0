// A game reviewed in the browser as a 390 x 844 phone, through the
// accessibility tree and the keyboard alone: the library's games read as a
// list (opponent, result, length), one chosen and opened in Review; the
// shown position read as the board's grid with the move marked and no move
// field; the judging's progress heard at quarters of the game, not at every
// move judged; the moves stepped with Home, the arrows and End, each heard
// with its verdict (3... Nf6 a blunder, the better move named, White's mate
// after it); the summary per side; Back to the library. Then a game's menu
// opens the review of its moves and Back gives the grid and the move field
// back to the game. A screenshot of the judged review.
//   node web/test/review-a11y.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import { check, outputFolder, phone, pressByName, run, tree, untilTree, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const initial = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const kept = (opponent, result, moves) =>
  `kept 1\ndate\t2027.01.02\nwhite\tPlayer\nblack\t${opponent}\nresult\t${result}\nopponent\t${opponent}\n` +
  `clock\t300+0\ntermination\tnormal\nstart\t${initial}\nmoves\t${moves}\n`;
// 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#
const kScholarsMate = 'e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7';
const kSteps = ['1. e4, ', '1... e5, ', '2. Bc4, ', '2... Nc6, ', '3. Qh5, ', '3... Nf6, '];

await run('review-a11y', async browser => {
  const context = await browser.newContext(phone());
  await context.addInitScript(([older, newer]) => {
    if (sessionStorage.getItem('review-set-up')) return;
    sessionStorage.setItem('review-set-up', '1');
    localStorage.setItem('pocket-chess/Library.1', `s:${older}`);
    localStorage.setItem('pocket-chess/Library.2', `s:${newer}`);
  }, [kept('Pip (540)', '0-1', 'f2f3 e7e5 g2g4 d8h4'), kept('Bea (570)', '1-0', kScholarsMate)]);
  const page = await context.newPage();
  watchErrors(page, 'review-a11y');
  const heard = () => page.getByRole('log').locator('p').allTextContents();
  // The announcements after the first `since`, once one matches.
  const hear = async (since, pattern, what, seconds = 20) => {
    const end = Date.now() + seconds * 1000;
    let lines = [];
    while (Date.now() < end) {
      lines = (await heard()).slice(since);
      if (lines.some(l => pattern.test(l))) return lines;
      await page.waitForTimeout(100);
    }
    throw new Error(`${what}: not heard; heard ${JSON.stringify(lines)}`);
  };
  const key = async (name, pattern, what) => {
    const since = (await heard()).length;
    await page.keyboard.press(name);
    return (await hear(since, pattern, what)).find(l => pattern.test(l));
  };

  await page.goto(url);
  await pressByName(page, 'Library');
  const games = page.getByRole('list', { name: 'Games' }).getByRole('listitem');
  await untilTree(page, /list "Games"/, 'the games as a list');
  const rows = await games.allTextContents();
  check(JSON.stringify(rows) === JSON.stringify(['Bea (570), White won, 4 moves, 2 January 2027',
                                                  'Pip (540), Black won, 2 moves, 2 January 2027']),
        `the rows name the opponent, the result and the length, newest first: ${JSON.stringify(rows)}`);
  check(await page.getByRole('button', { name: 'Review', exact: true }).count() === 0, 'no Review before a game is chosen');
  let since = (await heard()).length;
  await pressByName(page, /^Bea \(570\)/, false);
  await hear(since, /^Chosen: Bea \(570\), White won, 4 moves/, 'the choice');
  const current = await page.locator('#mirror-controls [aria-current="true"]').allTextContents();
  check(current.length === 1 && current[0].startsWith('Bea (570)'), `the chosen row is marked: ${current}`);

  since = (await heard()).length;
  await pressByName(page, 'Review');
  await untilTree(page, /heading "Review"/, 'the review screen');
  let lines = await hear(since, /^4\. Qxf7#, /, 'the shown move on opening');
  check(/^(4\. Qxf7#, not judged yet|4\. Qxf7#, the best move; checkmate)$/.test(lines.find(l => l.startsWith('4.'))),
        `the last move first: ${lines}`);
  let text = await tree(page);
  check(/gridcell "f7, white queen, last move"/.test(text) && /gridcell "h5, empty, last move"/.test(text),
        `the board grid marks the shown move:\n${text}`);
  check(await page.getByRole('textbox').count() === 0 || !(await page.getByRole('textbox').isVisible()),
        'the review has no move field');
  check(await page.evaluate(() => document.activeElement.tagName) === 'BUTTON', 'the focus is on a button');

  lines = await hear(since, /^Every move judged\. White: .*; Black: 1 blunder/, 'the summary once every move is judged', 90);
  const progress = lines.filter(l => l.startsWith('Judging the moves: '));
  check(progress.length >= 1 && progress.length <= 4 && new Set(progress).size === progress.length,
        `the progress at quarters of the game, not at each of its 7 moves: ${JSON.stringify(progress)}`);
  check(progress.every(l => /^Judging the moves: [0-6] of 7$/.test(l)), `progress in words: ${progress}`);
  text = await tree(page);
  check(/Black: 1 blunder(, [^"]*)?, accuracy \d+%/.test(text) && /White: (?!\d+ blunder)[^"]*accuracy \d+%/.test(text),
        `each side's summary on the screen:\n${text}`);

  // Stepping from the keyboard: each move heard with its verdict.
  await pressByName(page, 'Next');  // leaves the focus on Next; the game is shown at its end
  check(await page.getByRole('button', { name: 'Next' }).getAttribute('aria-keyshortcuts') === 'ArrowRight',
        'Next names its key');
  await key('Home', /^The start$/, 'Home');
  const said = [];
  for (const step of kSteps) said.push(await key('ArrowRight', new RegExp(`^${step.replace(/[.]/g, '\\.')}`), step));
  check(said.slice(0, 5).every(l => !/not judged|better was/.test(l) || /inaccuracy|mistake|blunder/.test(l)),
        `the judged moves: ${JSON.stringify(said)}`);
  const nf6 = said[5];
  check(/^3\.\.\. Nf6, a blunder; better was [A-Za-z0-9+#=-]+; White mates in 1$/.test(nf6) && !/better was Nf6/.test(nf6),
        `the blunder, the better move and the mate it allows: ${nf6}`);
  text = await tree(page);
  check(/gridcell "f6, black knight, last move"/.test(text), `the board follows the steps:\n${text}`);
  await key('ArrowLeft', /^3\. Qh5, /, 'ArrowLeft');
  await key('End', /^4\. Qxf7#, the best move; checkmate$/, 'End');
  await page.screenshot({ path: path.join(out, 'review-390x844-judged.png') });

  await pressByName(page, 'Back');
  await untilTree(page, /heading "Library"/, 'back in the library');
  check(await page.getByRole('grid').count() === 0 || !(await page.getByRole('grid').isVisible()),
        'the review\'s board is gone with it');

  // From a game's menu and back: the grid is the game's again, with its move field.
  const game = await browser.newContext(phone());
  await game.addInitScript(initialFen => {
    if (sessionStorage.getItem('review-game-set-up')) return;
    sessionStorage.setItem('review-game-set-up', '1');
    const put = (key, value) => localStorage.setItem(`pocket-chess/${key}`, `s:${value}`);
    put('FEN', 'rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2');
    put('StartFEN', initialFen);
    put('Moves', 'e2e4 e7e5');
    put('2Player', 'True');
    put('2D', 'True');
  }, initial);
  const played = await game.newPage();
  watchErrors(played, 'review-a11y from the game');
  await played.goto(url);
  await pressByName(played, 'Continue');
  await untilTree(played, /gridcell "e5, black pawn, last move"/, 'the game');
  await pressByName(played, 'Menu');
  await pressByName(played, 'Review');
  text = await untilTree(played, /heading "Review"/, 'the review from the game\'s menu');
  check(/Move 2 of 2: 1\.\.\. e5/.test(text) && /gridcell "e7, empty, last move"/.test(text) &&
        await played.getByRole('textbox').isHidden(), `the review's board without a move field:\n${text}`);
  await pressByName(played, 'Back');
  text = await untilTree(played, /textbox "Move/, 'the game\'s move field back');
  check(/gridcell "e5, black pawn, last move"/.test(text) && !/heading "Review"/.test(text),
        `the game's board again:\n${text}`);
});
