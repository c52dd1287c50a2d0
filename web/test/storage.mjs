// The page tells the player, once and on screen, when the game cannot be
// saved (localStorage refuses every write, as a full quota or a private window
// does) and when a damaged stored entry was left out at start.
//   node web/test/storage.mjs URL OUT_DIR      (needs Debian's chromium)
import { check, outputFolder, phone, run, url, watchErrors } from './harness.mjs';
import { Player } from './player.mjs';

const out = outputFolder();
const notice = s => s.buttons.find(b => b.name === 'StoreNoticeButton')?.label ?? null;
const kNotSaved = 'The game cannot be saved: the browser\'s storage is full or turned off.';
const kDamaged = 'Saved settings were damaged and have been set aside: a stored game may be lost.';

async function openPhone(browser, name, init) {
  const context = await browser.newContext(phone());
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  watchErrors(page, name);
  await page.goto(url);
  return { context, p: new Player(page, name, true, out) };
}

await run('storage', async browser => {
  // Every write of the game's entries fails from the first.
  {
    const { context, p } = await openPhone(browser, 'no-storage', () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (String(key).startsWith('pocket-chess/')) throw new DOMException('quota', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    try {
      await p.menu();
      await p.button('NewGameButton');
      await p.until('the options', s => s.scene === 'Options');
      await p.choose('SideButton', b => b.image.startsWith('White'));
      await p.button('StartButton');
      const game = await p.until('the notice on the game screen', s => s.scene === 'MainScene' && notice(s) !== null);
      check(notice(game) === kNotSaved, `no-storage: the notice reads ${JSON.stringify(notice(game))}`);
      await p.shot('cannot-be-saved');
      await p.button('StoreNoticeButton');
      await p.until('the closed notice', s => notice(s) === null);
      await p.square('e2');
      await p.square('e4');
      await p.until('the computer\'s reply', s => s.fen && s.fen.split(' ')[1] === 'w' && !s.thinking, 60000);
      await p.frames(10);
      check(notice(await p.state()) === null, 'no-storage: the notice came again for the same trouble');
    } finally {
      await context.close();
    }
  }
  // A stored entry that cannot be read (its kind is missing) is dropped at start.
  {
    const { context, p } = await openPhone(browser, 'damaged-entry', () => {
      if (!sessionStorage.getItem('damaged')) {
        sessionStorage.setItem('damaged', '1');
        localStorage.setItem('pocket-chess/FEN', 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1');
      }
    });
    try {
      const menu = await p.until('the notice on the main menu', s => s.scene === 'MainMenu' && notice(s) !== null, 60000);
      check(notice(menu) === kDamaged, `damaged-entry: the notice reads ${JSON.stringify(notice(menu))}`);
      check(!menu.buttons.some(b => b.name === 'LoadButton'), 'damaged-entry: a game to continue without its position');
      await p.shot('damaged-entry');
      await p.button('StoreNoticeButton');
      await p.until('the closed notice', s => notice(s) === null);
      await p.page.reload();
      const again = await p.menu('the main menu after a reload');
      await p.frames(10);
      check(notice(await p.state()) === null && notice(again) === null, 'damaged-entry: told again after the entry was gone');
    } finally {
      await context.close();
    }
  }
});
