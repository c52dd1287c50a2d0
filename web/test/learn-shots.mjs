// Screenshots of the library, a judged review (on the blunder 3... Nf6, its
// better move shown) and a puzzle in the browser, as a phone held both ways
// (390x844 and 844x390, touch), in the dark and the light theme (the settings
// key "Theme"), each screen reached through the accessibility tree. Prints
// each picture's path and the tree of each screen beside it (.txt).
//   node web/test/learn-shots.mjs URL OUT_DIR     (Debian's chromium)
import fs from 'node:fs';
import path from 'node:path';
import { outputFolder, phone, pressByName, run, tree, untilTree, url, watchErrors } from './harness.mjs';

const out = outputFolder('learn-shots');
const initial = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const kept = (opponent, result, moves) =>
  `kept 1\ndate\t2027.01.02\nwhite\tPlayer\nblack\t${opponent}\nresult\t${result}\nopponent\t${opponent}\n` +
  `clock\t300+0\ntermination\tnormal\nstart\t${initial}\nmoves\t${moves}\n`;
const games = [kept('Pip (540)', '0-1', 'f2f3 e7e5 g2g4 d8h4'), kept('Bea (570)', '1-0', 'e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7')];

await run('learn-shots', async browser => {
  for (const theme of ['Dark', 'Light']) {
    for (const [width, height] of [[390, 844], [844, 390]]) {
      const name = `${theme}-${width}x${height}`;
      const context = await browser.newContext(phone(width, height));
      await context.addInitScript(([chosen, kept]) => {
        localStorage.setItem('pocket-chess/Theme', `s:${chosen}`);
        kept.forEach((game, i) => localStorage.setItem(`pocket-chess/Library.${i + 1}`, `s:${game}`));
      }, [theme, games]);
      const page = await context.newPage();
      watchErrors(page, name);
      const shot = async what => {
        await page.waitForTimeout(500);
        const file = path.join(out, `${name}-${what}.png`);
        await page.screenshot({ path: file });
        fs.writeFileSync(file.replace(/\.png$/, '.txt'), (await tree(page)) + '\n');
        console.log(file);
      };
      await page.goto(url);
      await pressByName(page, 'Library');
      await untilTree(page, /list "Games"/, `${name}: the library`);
      await pressByName(page, /^Bea \(570\)/, false);
      await shot('library');
      await pressByName(page, 'Review');
      await untilTree(page, /Every move judged/, `${name}: the judged review`);
      await pressByName(page, 'Previous');
      await untilTree(page, /Move 6 of 7/, `${name}: the blunder`);
      await shot('review');
      await pressByName(page, 'Back');
      await pressByName(page, 'Back');
      await pressByName(page, 'Puzzles');
      await untilTree(page, /Your rating/, `${name}: the puzzle`);
      await shot('puzzle');
      await context.close();
    }
  }
});
