// The game's clock, Resign and Offer a Draw in the browser as a 390 x 844
// phone, through the accessibility tree alone (the page's mirror of the
// canvas and its live region): a game continued on a 5+0 clock, both clocks
// read, a draw offered (and declined: it is move 3), a resignation asked and
// confirmed, then a game whose player's last seconds run out. Screenshots of
// the game with its clocks, the resignation's question and the end panel
// after the loss on time.
//   node web/test/clock.mjs URL OUT_DIR      (needs Debian's chromium)
import path from 'node:path';
import { check, outputFolder, phone, run, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const kPosition = 'r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3';

// A page whose store holds a game of kPosition on a 5+0 clock with these times (ms).
async function gameWithClock(browser, white, black) {
  const context = await browser.newContext(phone());
  await context.addInitScript(([fen, clock]) => {
    if (sessionStorage.getItem('clock-set-up')) return;
    sessionStorage.setItem('clock-set-up', '1');
    const put = (key, value) => localStorage.setItem(`pocket-chess/${key}`, `s:${value}`);
    put('FEN', fen);
    put('Clock', clock);
    put('Side', 'White');
    put('2D', 'True');
    put('2Player', 'False');
    put('Easy', 'True');
  }, [kPosition, `300000+0 ${white},${black} ${white},${black}`]);
  const page = await context.newPage();
  watchErrors(page, 'clock');
  return page;
}

const heard = page => page.getByRole('log').evaluate(log => [...log.children].map(p => p.textContent));
async function untilHeard(page, pattern, what) {
  const end = Date.now() + 30000;
  while (Date.now() < end) {
    if ((await heard(page)).some(s => pattern.test(s))) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not announced; heard ${JSON.stringify(await heard(page))}`);
}
// The clocks' texts as the tree reads them: "White 4:59".
async function clocks(page) {
  const text = await page.locator('body').ariaSnapshot();
  return { white: text.match(/White (\d+:\d\d(?:\.\d)?)/)?.[1], black: text.match(/Black (\d+:\d\d(?:\.\d)?)/)?.[1], text };
}
// A button of the tree taken with the keyboard, as a screen-reader user does (the mirror lets pointers through).
async function press(page, name) {
  const button = page.getByRole('button', { name, exact: true });
  await button.waitFor({ timeout: 10000 });
  await button.focus();
  await page.keyboard.press('Enter');
  await page.waitForTimeout(200);
}

await run('clock', async browser => {
  const page = await gameWithClock(browser, 296000, 241000);
  await page.goto(url);
  await page.getByRole('button', { name: 'Continue' }).waitFor({ timeout: 60000 });
  await press(page, 'Continue');
  await untilHeard(page, /^Game Loaded/, 'the continued game');
  await page.waitForTimeout(1500);
  const read = await clocks(page);
  check(read.black === '4:01', `Black's clock does not read 4:01 but ${read.black}`);
  check(read.white && read.white < '4:56', `White's clock (to move) does not run: ${read.white}\n${read.text}`);
  await page.screenshot({ path: path.join(out, 'clock-phone-game.png') });

  await press(page, 'Menu');
  await press(page, 'Offer a Draw');
  await untilHeard(page, /^Easy \(\d+\) declines the draw$/, 'the declined draw');

  await press(page, 'Menu');
  await press(page, 'Resign');
  await page.getByRole('button', { name: 'Cancel', exact: true }).waitFor({ timeout: 10000 });
  // The question opens on the answer that changes nothing, though the menu's Resign had the focus.
  await page.waitForTimeout(300);
  const focus = await page.evaluate(() => document.activeElement && document.activeElement.textContent);
  check(focus === 'Cancel', `the resignation's question opens with the focus on "${focus}", not Cancel`);
  const question = await page.locator('body').ariaSnapshot();
  check(question.includes('Resign as White?'), `the question is not in the tree:\n${question}`);
  await page.screenshot({ path: path.join(out, 'clock-phone-resign-confirm.png') });
  await press(page, 'Resign');
  await untilHeard(page, /^White resigns/, 'the resignation');
  const end = await page.locator('body').ariaSnapshot();
  check(end.includes('Black wins by resignation'), `the end panel does not say who won:\n${end}`);
  await page.close();

  const late = await gameWithClock(browser, 3000, 241000);
  await late.goto(url);
  await late.getByRole('button', { name: 'Continue' }).waitFor({ timeout: 60000 });
  await press(late, 'Continue');
  await untilHeard(late, /^White loses on time$/, 'the loss on time');
  await late.getByRole('button', { name: 'Play the Other Side' }).waitFor({ timeout: 10000 });
  check((await clocks(late)).white === '0:00.0', 'White\'s clock does not stand at 0:00.0');
  await late.screenshot({ path: path.join(out, 'clock-phone-lost-on-time.png') });
});
