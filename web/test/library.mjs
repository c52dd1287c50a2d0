// The library in the browser as a 390 x 844 phone, through the accessibility
// tree alone: reached from the main menu, the kept games read newest first
// (opponent, result, length), all exported as a download whose text is the
// games' PGN, a pasted game imported (the page asks for it) and a bad one
// refused with its reason, each heard as it happens. Screenshots of the list
// and of the refusal.
//   node web/test/library.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import fs from 'node:fs';
import { check, outputFolder, phone, pressByName, run, untilTree, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const initial = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const kept = (opponent, result, moves) =>
  `kept 1\ndate\t2027.01.02\nwhite\tPlayer\nblack\t${opponent}\nresult\t${result}\nopponent\t${opponent}\n` +
  `clock\t300+0\ntermination\tnormal\nstart\t${initial}\nmoves\t${moves}\n`;

const press = (page, name) => pressByName(page, name);

await run('library', async browser => {
  const context = await browser.newContext({ ...phone(), acceptDownloads: true });
  await context.addInitScript(([older, newer]) => {
    if (sessionStorage.getItem('library-set-up')) return;
    sessionStorage.setItem('library-set-up', '1');
    localStorage.setItem('pocket-chess/Library.1', `s:${older}`);
    localStorage.setItem('pocket-chess/Library.2', `s:${newer}`);
  }, [kept('Pip (540)', '0-1', 'f2f3 e7e5 g2g4 d8h4'), kept('Bea (570)', '1-0', 'e2e4 e7e5 d1h5 b8c6 f1c4 g8f6 h5f7')]);
  const page = await context.newPage();
  watchErrors(page, 'library');
  await page.goto(url);
  await press(page, 'Library');
  let text = await untilTree(page, /2 games, newest first/, 'the library');
  const bea = text.indexOf('Bea (570), White won, 4 moves'), pip = text.indexOf('Pip (540), Black won, 2 moves');
  check(bea >= 0 && pip > bea, `the rows, newest first:\n${text}`);
  await page.screenshot({ path: path.join(out, 'library-390x844-list.png') });

  // All games as a download.
  const [download] = await Promise.all([page.waitForEvent('download'), press(page, 'Export all')]);
  check(download.suggestedFilename() === 'pocket-chess-library.pgn', `download named ${download.suggestedFilename()}`);
  const file = path.join(out, 'library-download.pgn');
  await download.saveAs(file);
  const pgn = fs.readFileSync(file, 'utf8');
  check(pgn.indexOf('4. Qxf7# 1-0') >= 0 && pgn.indexOf('2. g4 Qh4# 0-1') > pgn.indexOf('4. Qxf7# 1-0'),
        `the download holds both games, newest first:\n${pgn}`);
  await untilTree(page, /Downloaded pocket-chess-library\.pgn/, 'the download told');

  // A pasted game, then a bad one.
  let answer = '[White "Anna"] [Black "Ben"] 1. d4 d5 2. c4 e6 *';
  page.on('dialog', dialog => dialog.accept(answer));
  await press(page, 'Import');
  text = await untilTree(page, /Imported: Anna - Ben/, 'the pasted game imported');
  const anna = text.indexOf('Anna - Ben, unfinished, 2 moves');
  check(/3 games, newest first/.test(text) && anna >= 0 && anna < text.indexOf('Bea (570)'),
        `the imported game first:\n${text}`);
  answer = '1. e4 e5 2. Ke3 *';
  await press(page, 'Import');
  text = await untilTree(page, /Not imported: game 1, move 2\. Ke3: not a legal move/, 'the bad game refused');
  check(/3 games, newest first/.test(text), `the library as it was:\n${text}`);
  // The message line's news is heard as it comes.
  const heard = await page.getByRole('log').locator('p').allTextContents();
  for (const news of ['Downloaded pocket-chess-library.pgn', 'Imported: Anna - Ben',
                      'Not imported: game 1, move 2. Ke3: not a legal move'])
    check(heard.some(l => l.startsWith(news)), `"${news}" heard: ${JSON.stringify(heard)}`);
  await page.screenshot({ path: path.join(out, 'library-390x844-refused.png') });
});
