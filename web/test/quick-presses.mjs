// The game's buttons pressed through the page's mirror faster than the game
// answers, as a keyboard user on a slow phone would: Hint, Undo, Menu and
// Change Sides.
// - After Hint or Undo the board takes the focus once the game answers, unless
//   the player has meanwhile gone to another control themselves: Tab to Menu,
//   then Enter, opens the menu instead of tapping a square of the board.
// - Undo, Hint, Menu, Change Sides, Menu, Change Sides in a row, each pressed
//   the moment the one before shows its effect (before the game's next frame),
//   several times: each press is taken and the game keeps drawing frames.
//   node web/test/quick-presses.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import { check, outputFolder, run, url, watchErrors, storeOnce } from './harness.mjs';

const out = outputFolder();
// White to move against the easy level; its replies come from the book or a short search.
const kPosition = 'r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3';
const kRounds = 4;

await run('quick-presses', async browser => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await storeOnce(context, 'quick', { FEN: kPosition, Side: 'White', '2D': 'True', '2Player': 'False', Easy: 'True' });
  const page = await context.newPage();
  watchErrors(page, 'quick-presses');
  await page.goto(url);
  const heard = () => page.getByRole('log').evaluate(log => [...log.children].map(p => p.textContent));
  const untilHeard = async (pattern, what, since) => {
    const end = Date.now() + 30000;
    while (Date.now() < end) {
      if ((await heard()).slice(since).some(s => pattern.test(s))) return;
      await page.waitForTimeout(100);
    }
    throw new Error(`${what}: not announced; heard ${JSON.stringify((await heard()).slice(since))}`);
  };
  const button = name => page.getByRole('button', { name, exact: true });
  await button('Continue').waitFor({ timeout: 60000 });
  await button('Continue').evaluate(b => b.click());
  await page.getByRole('grid', { name: 'Chess board' }).waitFor({ timeout: 30000 });

  // Presses the buttons named one after the other, each the moment it is usable once the
  // step before has shown its effect (seen in the mirror's own change, before the game's
  // next frame); resolves with what went wrong, or null once the last has shown its effect.
  // With `focusMenu` the focus goes to Menu, as the player's Tab would, right after each press.
  const chain = (names, focusMenu = false) => page.evaluate(({ names, focusMenu }) => new Promise(resolve => {
    const usable = name => [...document.querySelectorAll('#mirror-controls button')]
      .find(b => b.textContent === name && !b.disabled && !b.inert);
    const texts = () => [...document.querySelectorAll('#mirror-controls p')].map(p => p.textContent);
    const hint = () => texts().find(t => /^Hint: /.test(t));
    const grid = () => [...document.querySelectorAll('[role=gridcell]')].map(c => c.getAttribute('aria-label')).join();
    let board = '';
    let hintBefore;
    const shown = {
      Hint: () => hint() !== undefined && hint() !== hintBefore,
      Undo: () => grid() !== board,
      Menu: () => !!usable('Change Sides'),
      'Change Sides': () => !usable('Change Sides') && !!usable('Menu'),
    };
    let at = 0;
    let pressed = false;
    const next = () => {
      if (at === names.length || (pressed && !shown[names[at]]())) return;
      if (pressed && ++at === names.length) return setTimeout(() => finish(null), 0);  // after the mirror's own settling
      pressed = false;
      const button = usable(names[at]);
      if (!button) return;
      board = grid();
      hintBefore = hint();
      pressed = true;
      button.click();
      if (focusMenu) usable('Menu').focus();
    };
    const observer = new MutationObserver(next);
    const timer = setTimeout(() => finish(`${names[at]} ${pressed ? 'showed nothing' : 'never became usable'} within 60 s`), 60000);
    function finish(failure) {
      observer.disconnect();
      clearTimeout(timer);
      resolve(failure);
    }
    observer.observe(document.getElementById('mirror'), { childList: true, subtree: true, characterData: true, attributes: true });
    next();
  }), { names, focusMenu });
  const hintMove = () => page.evaluate(() => [...document.querySelectorAll('#mirror-controls p')]
    .map(p => p.textContent.match(/^Hint: (\S+)$/)).find(m => m)[1]);
  const focusedName = () => page.evaluate(() => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent);
  // A move played (the hint's, if none is given), and the computer's reply, so that Undo has moves to take back.
  const play = async (what, given) => {
    if (!given) check((await chain(['Hint'])) === null, `${what}: no hint to play`);
    const move = given || await hintMove();
    const since = (await heard()).length;
    await page.locator('#mirror-move-text').focus();
    await page.keyboard.type(move);
    await page.keyboard.press('Enter');
    await untilHeard(/^Black plays /, `${what}: the computer's reply to ${move}`, since);
  };

  for (const pressed of ['Hint', 'Undo']) {
    if (pressed === 'Undo') await play('Undo, then Tab to Menu', 'Bc4');
    const failure = await chain([pressed], true);
    check(failure === null, `${pressed}, then Tab to Menu: ${failure}`);
    const focus = await focusedName();
    check(focus === 'Menu', `${pressed}, then Tab to Menu: once the game answered the focus was on "${focus}"`);
    await page.keyboard.press('Enter');
    const open = await button('Change Sides').waitFor({ timeout: 20000 }).then(() => true, () => false);
    check(open, `${pressed}, then Tab to Menu and Enter: the menu did not open`);
    if (!open) {
      await page.screenshot({ path: path.join(out, 'quick-presses-no-menu.png') });
      return;
    }
    await button('Close').evaluate(b => b.click());
    await button('Change Sides').waitFor({ state: 'detached', timeout: 20000 });
  }

  for (let round = 1; round <= kRounds; ++round) {
    await play(`round ${round}`);
    // Undo's message stands before the hint's, so the hint shows even when it names the same move.
    // Sides changed and changed back: the player's, White, to move again (once the computer has moved, if it did).
    const failure = await chain(['Undo', 'Hint', 'Menu', 'Change Sides', 'Menu', 'Change Sides']);
    if (!check(failure === null, `round ${round}: ${failure}`)) {
      await page.screenshot({ path: path.join(out, 'quick-presses-stuck.png') });
      break;
    }
  }
});
