// Puzzles in the browser as a 390 x 844 phone, through the accessibility tree
// alone: reached from the main menu, the first puzzle's board read as the
// game's grid of squares with their pieces, a wrong move refused with "Not
// quite" (heard as well as shown), Hint naming the square of the piece to
// move, the line's moves each answered by the defence's reply named in
// standard notation ("Black plays Nf6"), the puzzle solved and the rating moved.
// Screenshots after the wrong and after the right move. chess.js (the
// oracle's, tests/oracle) finds a legal wrong move.
//   node web/test/puzzles.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { check, outputFolder, phone, pressByName, run, untilTree, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { Chess } = createRequire(path.join(root, 'tests/oracle/package.json'))('chess.js');

// The first puzzle a new player (rating 1200) gets: the first within 200 of it.
const puzzle = fs.readFileSync(path.join(root, 'engine/tactics/tactics.txt'), 'utf8').split('\n')
  .filter(l => l && !l.startsWith('#')).map(l => l.split(';'))
  .find(f => Math.abs(Number(f[3]) - 1200) <= 200);
const line = puzzle[1].split(' ');

const press = (page, name) => pressByName(page, name);
// The board is the game's grid: a cell is named by its square, then its piece ("e2, white pawn").
// A screen reader's user moves onto the cell and presses Enter.
const pressSquare = async (page, square) => {
  const cell = page.getByRole('gridcell', { name: new RegExp(`^${square},`) });
  await cell.waitFor({ timeout: 10000 });
  await cell.focus();
  await page.keyboard.press('Enter');
  await page.waitForTimeout(200);
};

await run('puzzles', async browser => {
  const context = await browser.newContext(phone());
  const page = await context.newPage();
  watchErrors(page, 'puzzles');
  await page.goto(url);
  await press(page, 'Puzzles');
  let text = await untilTree(page, /Your rating 1200/, 'the puzzle screen');
  const game = new Chess(puzzle[0]);
  const king = game.board().flat().find(p => p && p.type === 'k' && p.color === game.turn());
  const colour = game.turn() === 'w' ? 'white' : 'black';
  check(text.indexOf(`gridcell "${king.square}, ${colour} king`) >= 0, `the player's king read on its square:\n${text}`);

  const wrong = game.moves({ verbose: true }).find(m => m.from + m.to !== line[0].slice(0, 4));
  await pressSquare(page, wrong.from);
  await pressSquare(page, wrong.to);
  await untilTree(page, /Not quite\. Try again\./, 'the wrong move refused');
  await page.screenshot({ path: path.join(out, 'puzzles-390x844-wrong.png') });
  // Heard, not only shown; then Hint names the square of the piece to move.
  const heard = () => page.getByRole('log').locator('p').allTextContents();
  check((await heard()).includes('Not quite. Try again.'), `the refusal heard: ${JSON.stringify(await heard())}`);
  await press(page, 'Hint');
  const hint = `Hint: move the piece on ${line[0].slice(0, 2)}.`;
  await untilTree(page, new RegExp(hint.replace(/[.]/g, '\\.')), 'the hint');
  check((await heard()).includes(hint), `the hint heard: ${JSON.stringify(await heard())}`);

  const pieceNames = { q: 'Queen', r: 'Rook', b: 'Bishop', n: 'Knight' };
  for (let i = 0; i < line.length; i += 2) {
    await pressSquare(page, line[i].slice(0, 2));
    await pressSquare(page, line[i].slice(2, 4));
    if (line[i].length === 5) await press(page, pieceNames[line[i][4]]);
    game.move({ from: line[i].slice(0, 2), to: line[i].slice(2, 4), promotion: line[i][4] });
    if (i + 1 < line.length) {
      const reply = game.move({ from: line[i + 1].slice(0, 2), to: line[i + 1].slice(2, 4), promotion: line[i + 1][4] });
      const said = `Right! ${reply.color === 'w' ? 'White' : 'Black'} plays ${reply.san}. Your move.`;
      text = await untilTree(page, new RegExp(said.replace(/[.+]/g, '\\$&')), `the reply to ${line[i]}`);
      if (i === 0) await page.screenshot({ path: path.join(out, 'puzzles-390x844-right.png') });
    }
  }
  text = await untilTree(page, /Solved, with help\./, 'the puzzle solved');
  check((await heard()).includes('Solved, with help.'), `the end heard: ${JSON.stringify(await heard())}`);
  check(!/Your rating 1200 /.test(text) && /Streak 0/.test(text), `the rating moved, the streak reset:\n${text}`);
  if (line.length === 1) await page.screenshot({ path: path.join(out, 'puzzles-390x844-right.png') });
});
