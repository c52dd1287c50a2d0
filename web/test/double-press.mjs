// A button of the page's mirror pressed again before the game has taken it
// away acts on nothing: on a 390 x 844 phone and a desktop, the PGN panel's
// Close pressed twice (at once, a frame apart, a few frames apart) closes the
// panel and leaves the game as it was, with nothing tapped where Close stood
// (the game's buttons, the menu's view toggle).
//   node web/test/double-press.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import { check, outputFolder, phone, run, url, watchErrors, storeOnce } from './harness.mjs';

const out = outputFolder();
const kPosition = 'r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3';

await run('double-press', async browser => {
  for (const [screen, options] of [['phone', phone()], ['desktop', { viewport: { width: 1280, height: 800 } }]]) {
    const context = await browser.newContext(options);
    await storeOnce(context, 'double', { FEN: kPosition, Side: 'White', '2D': 'False', '2Player': 'True' });
    const page = await context.newPage();
    watchErrors(page, `double-press ${screen}`);
    await page.goto(url);
    const buttons = () => page.evaluate(() => [...document.querySelectorAll('#mirror-controls button')]
      .filter(b => !b.inert).map(b => b.textContent).join(' | '));
    const heard = () => page.getByRole('log').evaluate(log => [...log.children].map(p => p.textContent));
    const press = async name => {
      const button = page.getByRole('button', { name, exact: true });
      await button.waitFor({ timeout: 30000 });
      await button.evaluate(b => b.click());
    };
    await press('Continue');
    await page.getByRole('button', { name: 'Menu', exact: true }).waitFor({ timeout: 30000 });
    await page.waitForTimeout(1000);
    const game = await buttons();
    for (const frames of [0, 1, 3]) {
      await press('Menu');
      await press('PGN');
      const close = page.getByRole('button', { name: 'Close', exact: true });
      await close.waitFor({ timeout: 30000 });
      await page.waitForTimeout(500);
      const before = (await heard()).length;
      if (frames === 1 && screen === 'phone') await page.screenshot({ path: path.join(out, 'double-press-pgn.png') });
      await close.evaluate(async (b, n) => {
        b.click();
        for (let i = 0; i < n; ++i) await new Promise(resolve => requestAnimationFrame(resolve));
        b.click();
      }, frames);
      await page.waitForTimeout(1500);
      const said = (await heard()).slice(before);
      const now = await buttons();
      check(now === game, `${screen}, Close twice ${frames} frames apart: the screen's buttons are\n  ${now}\n  not\n  ${game}`);
      check(said.length === 0, `${screen}, Close twice ${frames} frames apart: the game said ${JSON.stringify(said)}`);
    }
    await page.close();
    await context.close();
  }
});
