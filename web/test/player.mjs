// A player that reads the game through window.pocketTest() and taps or clicks
// where it says the buttons and squares are, and the live region's record.
import path from 'node:path';

// Every text the live region announces, in order, survives reloads in window.statusLog.
export const recordStatus = () => {
  window.statusLog = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('status');
    new MutationObserver(() => window.statusLog.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
};

export class Player {
  constructor(page, name, touch, out) {
    this.page = page;
    this.name = name;
    this.touch = touch;
    this.out = out;
    this.shots = 0;
  }
  state() { return this.page.evaluate(() => window.pocketTest()); }
  status() { return this.page.evaluate(() => document.getElementById('status').textContent); }
  statusLog() { return this.page.evaluate(() => window.statusLog); }
  audio() {
    return this.page.evaluate(() => (typeof AL === 'undefined' || !AL.contexts) ? [] :
      Object.values(AL.contexts).filter(c => c && c.audioCtx).map(c => c.audioCtx.state));
  }
  // As a phone's browser holds sound before the first gesture, or after a call.
  async audioRunning() {
    const end = Date.now() + 3000;  // resuming is asynchronous
    while (Date.now() < end) {
      const states = await this.audio();
      if (states.length > 0 && states.every(s => s === 'running')) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }
  suspendAudio() {
    return this.page.evaluate(() => Promise.all(Object.values(AL.contexts).map(c => c.audioCtx.suspend())));
  }
  // Reads the game until `test` holds or the clock passes `end`; the last state read.
  async poll(test, end) {
    let last = null;
    while (Date.now() < end) {
      last = await this.state().catch(() => null);
      if (last && test(last)) return { met: true, last };
      await this.page.waitForTimeout(50);
    }
    return { met: false, last };
  }
  async until(what, test, timeout = 30000) {
    const { met, last } = await this.poll(test, Date.now() + timeout);
    if (met) return last;
    throw new Error(`${this.name}: ${what} did not happen within ${timeout / 1000} s; last state ` +
                    JSON.stringify(last && { scene: last.scene, buttons: last.buttons.map(b => b.name), fen: last.fen }));
  }
  // The first visit may reload once while the service worker takes over.
  menu(what = 'the main menu', button = 'NewGameButton') {
    return this.until(what, s => s.scene === 'MainMenu' && s.buttons.some(b => b.name === button), 60000);
  }
  async untilStatus(test, what, timeout = 30000) {
    await this.page.waitForFunction(test, null, { timeout, polling: 50 })
      .catch(async () => { throw new Error(`${this.name}: ${what}; status "${await this.status()}"`); });
  }
  async press(x, y) {
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }
  async button(name) {
    const state = await this.until(`button ${name}`, s => s.buttons.some(b => b.name === name));
    const b = state.buttons.find(b => b.name === name);
    await this.press(b.x + b.w / 2, b.y + b.h / 2);
    return b;
  }
  // Presses an option's button, which steps through its values, until it shows
  // one that `test` takes; false when none of them does.
  // Each press waits for the button to change, so a slow frame is never
  // pressed through twice (a value stepped over).
  async choose(name, test) {
    const shownOn = s => s.buttons.find(b => b.name === name);
    for (let i = 0; ; ++i) {
      const before = shownOn(await this.state());
      const shown = test(before);
      if (shown || i === 3) return shown;
      await this.button(name);
      await this.poll(s => {
        const now = shownOn(s);
        return now !== undefined && (before === undefined || now.image !== before.image || now.label !== before.label);
      }, Date.now() + 5000);
    }
  }
  // Presses a button until `test` holds: pressed again only while the button
  // still shows, so a press that was taken is never repeated.
  async buttonUntil(name, what, test, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
      await this.button(name);
      const { met, last } = await this.poll(test, Math.min(end, Date.now() + 5000));
      if (met) return last;
      if (Date.now() >= end || !(last && last.buttons.some(b => b.name === name))) return this.until(what, test, 1000);
      console.log(`  ${this.name}: ${name} pressed again`);
    }
  }
  async square(name) {
    const state = await this.until('the board', s => s.squares && s.squares[name]);
    const [x, y] = state.squares[name];
    await this.press(x, y);
    await this.page.waitForTimeout(100);
    await this.frames(3);  // the game reads a tap per frame, and a busy page draws slowly
  }
  frames(count) {
    return this.page.evaluate(count => new Promise(done => {
      const frame = () => (--count > 0 ? requestAnimationFrame(frame) : done());
      requestAnimationFrame(frame);
    }), count);
  }
  async shot(what) {
    await this.page.waitForTimeout(400);  // the menus slide and fade
    const file = path.join(this.out, `${this.name}-${String(++this.shots).padStart(2, '0')}-${what}.png`);
    await this.page.screenshot({ path: file });
    console.log(`  screenshot ${file}`);
  }
}
