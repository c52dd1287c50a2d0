// Plays the browser build end to end in headless Chromium, as a phone (touch,
// 390x844, scale 2) and as a desktop (mouse, 1280x800): main menu, new game,
// options (White, the opponent Hard), a first move the book does not know, the computer's
// searched reply, the in-game menu and the PGN panel, then a reload and the
// stored game continued. The status is read from the page's live region; taps
// and clicks go to the canvas where window.pocketTest() says the buttons and
// squares are. Then checks the layout of every screen at 360x640 and 640x360.
//   node web/test/e2e.mjs URL OUT_DIR      (needs Debian's chromium; saves screenshots in OUT_DIR)
import { check, failures, outputFolder, phone, run, url, watchErrors } from './harness.mjs';
import { recordStatus, Player } from './player.mjs';

const out = outputFolder();
const kMinTarget = 34;  // CSS px, about 9 mm on a phone: the smallest button a finger hits reliably

// The squares whose drawn piece changed.
function changed(before, after) {
  const squares = new Set([...Object.keys(before), ...Object.keys(after)]);
  return [...squares].filter(s => before[s] !== after[s]).sort();
}

// With `debug` the page is opened as index.html?debug, whose console gets the
// game's debug log at debug level; without it the console hears nothing of it.
async function playGame(browser, name, options, debug = false) {
  const started = Date.now();
  console.log(`${name}: ${JSON.stringify(options)}`);
  const context = await browser.newContext(options);
  await context.addInitScript(recordStatus);
  const page = await context.newPage();
  watchErrors(page, name);
  page.on('console', m => { if (m.type() === 'error') failures.push(`${name}: console error: ${m.text()}`); });
  const consoleLines = [];
  page.on('console', m => consoleLines.push({ type: m.type(), text: m.text() }));
  const p = new Player(page, name, options.hasTouch, out);
  try {
    await page.goto(debug ? new URL('?debug', url).href : url);
    // The first visit may reload once while the service worker takes over.
    let menu = await p.menu();
    check(!menu.buttons.some(b => b.name === 'LoadButton'), `${name}: a fresh profile offers to continue a game`);
    check(await page.evaluate(() => self.crossOriginIsolated), `${name}: the page is not cross-origin isolated`);
    await p.shot('main-menu');
    const audioAtStart = await p.audio();
    await p.suspendAudio();
    const audioBefore = await p.audio();

    await p.button('NewGameButton');
    await p.until('the options screen', s => s.scene === 'Options');
    const audioAfter = await p.audioRunning();
    console.log(`  sound at the start ${audioAtStart}, held ${audioBefore}, running after the first tap: ${audioAfter}`);
    check(audioBefore.length > 0 && audioBefore.every(s => s === 'suspended'), `${name}: the sound could not be held`);
    check(audioAfter, `${name}: sound did not start on the first tap`);
    check(await p.choose('SideButton', b => b.image.startsWith('White')), `${name}: the side is not White`);
    check(await p.choose('OpponentButton', b => b.label.startsWith('Hard\n')), `${name}: the opponent is not Hard`);
    await p.shot('options');

    await p.button('StartButton');
    await p.until('the game', s => s.scene === 'MainScene' && s.squares);
    await p.untilStatus(() => document.getElementById('status').textContent !== '', 'no status line');
    const start = await p.state();
    check(start.fen.startsWith('rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w'), `${name}: not the start position: ${start.fen}`);
    await p.shot('new-game');

    // 1. a3 is not in the book: the reply is searched.
    await page.evaluate(() => { window.statusLog = []; });
    await p.square('a2');
    await p.square('a3');
    await p.untilStatus(() => window.statusLog.some(t => /^Thinking \d+%$/.test(t)), 'no "Thinking n%"', 20000);
    // The start with a2-a3 played: a quick reply may already be drawn by now.
    const moved = { ...start, pieces: { ...start.pieces, a3: 'WhitePawn' } };
    delete moved.pieces.a2;
    await p.untilStatus(() => document.getElementById('status').textContent === "White's Turn",
                        'the computer did not reply within 60 s', 60000);
    const replied = await p.until('the reply on the board', s => !s.thinking && / w /.test(s.fen));
    check(replied.pieces.a3 === 'WhitePawn' && !replied.pieces.a2, `${name}: the pawn is not drawn on a3`);
    const squares = changed(moved.pieces, replied.pieces);
    const log = await p.statusLog();
    console.log(`  status: ${JSON.stringify(log)}; the reply changed ${squares.join(' ')}`);
    check(squares.length >= 2 && squares.some(s => !replied.pieces[s] && (moved.pieces[s] || '').startsWith('Black')) &&
          squares.some(s => (replied.pieces[s] || '').startsWith('Black')), `${name}: no black move drawn (${squares})`);
    await p.shot('computer-replied');

    // The sound is held again (as after a call): the next tap restarts it.
    await p.suspendAudio();
    await p.button('MenuButton');
    await p.until('the in-game menu', s => s.buttons.some(b => b.name === 'PGNButton'));
    check(await p.audioRunning(), `${name}: sound held again did not restart on a tap`);
    await p.shot('game-menu');
    const pgn = await p.buttonUntil('PGNButton', 'the PGN panel', s => s.texts.some(t => t.includes('1. a3 ')));
    const text = pgn.texts.find(t => t.includes('1. a3 '));
    check(/1\. a3 [NBRQK]?[a-h]?x?[a-h][1-8]/.test(text), `${name}: the PGN lacks the reply: ${text}`);
    check(text.includes('[White "Player"]'), `${name}: the PGN does not name the human as White`);
    await p.shot('pgn');
    await p.button('ClosePNGButton');
    await p.until('the closed panel', s => !s.buttons.some(b => b.name === 'ClosePNGButton'));

    // The stored game survives a reload and is continued from the main menu.
    await page.reload();
    menu = await p.menu('the main menu after the reload', 'LoadButton');
    await p.shot('menu-after-reload');
    await p.button('LoadButton');
    await p.until('the continued game', s => s.scene === 'MainScene' && s.squares);
    await p.untilStatus(() => document.getElementById('status').textContent === 'Game Loaded', 'no "Game Loaded"');
    const continued = await p.state();
    check(continued.fen === replied.fen, `${name}: continued ${continued.fen}, stored ${replied.fen}`);
    check(changed(replied.pieces, continued.pieces).length === 0, `${name}: the continued board is drawn differently`);
    await p.shot('continued');
    // The whole game came back: its text has both moves, without a FEN tag.
    await p.button('MenuButton');
    await p.until('the in-game menu', s => s.buttons.some(b => b.name === 'PGNButton'));
    const again = await p.buttonUntil('PGNButton', 'the PGN panel', s => s.texts.some(t => t.includes('1. a3 ')));
    const continuedText = again.texts.find(t => t.includes('1. a3 '));
    check(continuedText === text && !again.texts.some(t => t.includes('[FEN ')),
          `${name}: the continued game's text is ${JSON.stringify(continuedText)}, before the reload ${JSON.stringify(text)}`);
    await p.shot('continued-pgn');
    await p.button('ClosePNGButton');
  } catch (e) {
    failures.push(e.message);
    await p.shot('failure').catch(() => {});
  } finally {
    // The options screen logs the side ("White", "Black") and the view ("2D", "3D") it shows.
    const logged = consoleLines.filter(m => m.type === 'debug').map(m => m.text);
    const heard = consoleLines.filter(m => /^(White|Black|2D|3D|Index\d|Fiixxxxx|Done now)$/.test(m.text));
    console.log(`  console: ${consoleLines.length} lines, ${logged.length} at debug level`);
    if (debug) {
      check(logged.includes('2D') && (logged.includes('White') || logged.includes('Black')),
            `${name}: ?debug did not bring the debug log: ${logged}`);
    } else {
      check(logged.length === 0 && heard.length === 0, `${name}: the debug log reached the console: ${JSON.stringify(heard)}`);
    }
    await context.close();
  }
  console.log(`${name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
}

// Every screen at a small phone's size: each button inside the screen and big
// enough for a finger, the board's squares all on the screen and as large as it allows.
async function checkLayout(browser, name, width, height) {
  console.log(`${name}: ${width}x${height}`);
  const context = await browser.newContext(phone(width, height));
  const page = await context.newPage();
  const p = new Player(page, name, true, out);
  const checkButtons = (state, screen) => {
    for (const b of state.buttons) {
      check(b.w >= kMinTarget && b.h >= kMinTarget, `${name} ${screen}: ${b.name} is ${b.w}x${b.h} CSS px`);
      check(b.x >= 0 && b.y >= 0 && b.x + b.w <= width + 0.5 && b.y + b.h <= height + 0.5, `${name} ${screen}: ${b.name} is cut off`);
    }
  };
  try {
    await page.goto(url);
    checkButtons(await p.menu(), 'main menu');
    await p.shot('main-menu');
    await p.button('NewGameButton');
    checkButtons(await p.until('the options', s => s.scene === 'Options'), 'options');
    await p.shot('options');
    await p.button('StartButton');
    const game = await p.until('the game', s => s.scene === 'MainScene' && s.squares);
    checkButtons(game, 'game');
    const xs = Object.values(game.squares).map(s => s[0]), ys = Object.values(game.squares).map(s => s[1]);
    const side = (Math.max(...xs) - Math.min(...xs)) / 7;  // a square's width on the screen
    const menuButton = game.buttons.find(b => b.name === 'MenuButton');
    check(Math.min(...xs) - side / 2 >= 0 && Math.max(...xs) + side / 2 <= width &&
          Math.min(...ys) - side / 2 >= 0 && Math.max(...ys) + side / 2 <= height, `${name}: the board is cut off`);
    check(8 * side >= 0.85 * Math.min(width, height - (width < height ? menuButton.h : 0)),
          `${name}: the board is ${(8 * side).toFixed(0)} CSS px on a ${width}x${height} screen`);
    console.log(`  board ${(8 * side).toFixed(0)} CSS px; buttons ${game.buttons.map(b => `${b.name} ${b.w}x${b.h}`).join(', ')}`);
    await p.shot('game');
    await p.button('MenuButton');
    checkButtons(await p.until('the in-game menu', s => s.buttons.some(b => b.name === 'PGNButton')), 'in-game menu');
    await p.shot('game-menu');
    await p.button('PGNButton');
    checkButtons(await p.until('the PGN panel', s => s.buttons.some(b => b.name === 'ClosePNGButton')), 'PGN panel');
    await p.shot('pgn');
  } catch (e) {
    failures.push(e.message);
    await p.shot('failure').catch(() => {});
  } finally {
    await context.close();
  }
}

await run('e2e', async browser => {
  const began = Date.now();
  await playGame(browser, 'phone', phone());
  await playGame(browser, 'desktop', { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 }, true);
  await checkLayout(browser, 'portrait', 360, 640);
  await checkLayout(browser, 'landscape', 640, 360);
  console.log(`e2e: ${((Date.now() - began) / 1000).toFixed(1)} s`);
});
