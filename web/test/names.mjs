// Every control of every screen says what it is in words, and a control that
// changes a value says the value too, as a screen reader finds them in the
// browser's accessibility tree: the main menu, New Game, the game, its menu,
// the PGN panel, the end card and the Extras with each of their screens, all
// reached by the keyboard through the tree alone (the mate's moves typed one
// right after another). A button, square or field without a name, or named
// only by a symbol ("+", "«"), is a failure.
//   node web/test/names.mjs URL OUT_DIR      (needs Debian's chromium)
import fs from 'node:fs';
import path from 'node:path';
import { check, outputFolder, phone, pressByName, run, untilTree, url, watchErrors } from './harness.mjs';

const out = outputFolder();
const kControls = new Set(['button', 'gridcell', 'textbox', 'slider', 'checkbox', 'link', 'combobox', 'tab',
                           'menuitem', 'spinbutton', 'switch', 'radio', 'searchbox']);

await run('names', async browser => {
  const context = await browser.newContext(phone());
  const page = await context.newPage();
  watchErrors(page, 'names');
  const ax = await context.newCDPSession(page);
  await ax.send('Accessibility.enable');

  // The controls a screen reader reaches: what the tree does not ignore (hidden
  // and inert ones, behind an open panel, are left out).
  const controls = async () => {
    const { nodes } = await ax.send('Accessibility.getFullAXTree');
    return nodes.filter(n => !n.ignored && n.role && kControls.has(n.role.value))
      .map(n => ({ role: n.role.value, name: n.name ? n.name.value.trim() : '' }));
  };
  const screens = [];
  // Each control named in words; each pattern in `wanted` the name of one of them.
  const checkScreen = async (what, wanted = []) => {
    const list = await controls();
    screens.push(`${what}:\n${list.map(c => `  ${c.role} "${c.name}"`).join('\n')}`);
    check(list.length > 0, `${what}: no controls at all`);
    for (const c of list) {
      check((c.name.match(/\p{L}/gu) || []).length >= 2, `${what}: a ${c.role} named "${c.name}", not in words`);
    }
    const names = list.map(c => c.name).join(' | ');
    for (const pattern of wanted) check(list.some(c => pattern.test(c.name)), `${what}: no control named ${pattern}: ${names}`);
  };
  const press = name => pressByName(page, name);
  // A screen of the Extras pressed, and its slide (and the last one's) waited for.
  const slide = async name => {
    await press(name);
    await page.waitForTimeout(800);
  };
  const waitFor = name => page.getByRole('button', { name, exact: true }).waitFor({ timeout: 30000 });
  // A move typed into the move field; the next may follow at once: the field
  // holds a move typed before the last one has been played.
  const move = async text => {
    const field = page.getByRole('textbox', { name: /^Move/ });
    await field.focus();
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
  };

  await page.goto(url);
  await waitFor('New Game');
  await checkScreen('main menu', [/^New Game$/, /^Extras$/]);

  await press('New Game');
  await waitFor('Start');
  await checkScreen('New Game', [/^Opponent: .+, about \d+/, /^Much weaker opponent$/, /^Stronger opponent$/,
                                 /^Side: (White|Black|Random)$/, /^View: (2D|3D)$/, /^Time control: /, /^Board: /]);
  // White, so that the quickest mate below is played from the start.
  for (let i = 0; i < 3 && !(await page.getByRole('button', { name: 'Side: White' }).count()); ++i) {
    await pressByName(page, /^Side: /, false);
  }
  await press('Start');
  await page.getByRole('grid', { name: 'Chess board' }).waitFor({ timeout: 30000 });
  await checkScreen('game', [/^Menu$/, /^Undo$/, /^Hint$/, /^e2, white pawn$/, /^Move \(/]);

  await press('Menu');
  await waitFor('Change Sides');
  await checkScreen('in-game menu', [/^Change Sides$/, /^PGN$/, /^Resign$/, /^Close$/, /^Difficulty: (Easy|Hard)$/,
                                     /^Players: 1$/, /^View: (2D|3D)$/, /^Sound: (On|Off)$/]);
  await press('PGN');
  await waitFor('Copy');
  await checkScreen('PGN panel', [/^Copy$/, /^Close$/]);
  await press('Close');
  // Gone before the next press: the buttons behind it take presses only then.
  await page.getByRole('button', { name: 'Copy' }).waitFor({ state: 'detached', timeout: 30000 });

  // Both sides by hand, to the quickest mate typed as fast as the keys go: the end card.
  await press('Menu');
  await press('Players: 1');
  for (const m of ['f3', 'e5', 'g4', 'Qh4']) await move(m);
  await untilTree(page, /Play the Other Side/, 'the end card');
  await checkScreen('end card', [/^New Game$/, /^Play the Other Side$/, /^Show the Board$/, /^Main Menu$/]);
  await press('Main Menu');

  const extras = async () => {
    await waitFor('Extras');
    await press('Extras');
    await waitFor('Credits');
    await page.waitForTimeout(600);  // the hub's slide
  };
  await extras();
  await checkScreen('Extras', [/^Options$/, /^Credits$/, /^Upgrades$/, /^Pause$/, /^Main Menu$/]);
  await slide('Options');
  await waitFor('Graphics');
  await checkScreen('Options', [/^Graphics$/, /^Audio$/, /^Input$/]);
  await slide('Graphics');
  await untilTree(page, /Raise Graphics Quality/, 'the graphics screen');
  await checkScreen('Graphics', [/^Raise Graphics Quality, now \d$/, /^Lower Graphics Quality, now \d$/, /^Theme: /]);
  await slide('Audio');
  await untilTree(page, /Raise Volume/, 'the audio screen');
  await checkScreen('Audio', [/^Raise Volume, now \d+ %$/, /^Lower Volume, now \d+ %$/]);
  await slide('Input');
  await untilTree(page, /Input Menu/, 'the input screen');
  await checkScreen('Input', [/^Main Menu$/]);
  await press('Main Menu');
  await extras();
  await slide('Credits');
  await untilTree(page, /Credits/, 'the credits');
  await checkScreen('Credits', [/Main Menu$/]);
  await press('Main Menu');
  await extras();
  await slide('Upgrades');
  await untilTree(page, /Upgrade Shop/, 'the upgrade shop');
  await checkScreen('Upgrades', [/^Buy Board Art 2 \/ 5 for 100 gold$/]);
  await slide('Pause');
  await waitFor('Resume');
  await checkScreen('Pause', [/^Resume$/, /^Main Menu$/]);
  fs.writeFileSync(path.join(out, 'names.txt'), screens.join('\n') + '\n');
});
