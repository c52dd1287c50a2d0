// The screen for a screen reader and the keyboard: the game's buttons and
// texts as real DOM elements where the canvas draws them (the host sends them
// whenever they change; headings, lists of buttons, the keys that press a
// button and texts whose changes are spoken as the host marks them), the
// board as an 8 x 8 ARIA grid of squares, a field for typed moves and a live
// region for what a player should hear. All of it
// is invisible and lets pointers through to the canvas; a button pressed or a
// square chosen here becomes a tap on the canvas at its place.
'use strict';
(() => {
  const root = document.getElementById('mirror');
  const controls = document.getElementById('mirror-controls');
  const grid = document.getElementById('mirror-board');
  const form = document.getElementById('mirror-move');
  const field = document.getElementById('mirror-move-text');
  const spoken = document.getElementById('announce');
  let cells = [];     // the 64 squares in the order shown, rows from the top
  let squares = [];   // their rectangles and names, the same order
  let focusIndex = 0;

  const place = (element, r) => {
    element.style.left = `${r.x}px`;
    element.style.top = `${r.y}px`;
    element.style.width = `${Math.max(1, r.w)}px`;
    element.style.height = `${Math.max(1, r.h)}px`;
  };
  const tapAt = r => Module._pocket_mirror_tap(r.x + r.w / 2, r.y + r.h / 2);
  // A button's press acts on that button only: gone from its place by the time
  // the game takes the press (a second press on a closing panel), it does nothing.
  const press = (name, r) => {
    Module.pocketMirrorButton = name;
    Module._pocket_mirror_press(r.x + r.w / 2, r.y + r.h / 2);
  };

  // Focus, always somewhere sensible: what had it last (a button by its name,
  // a board square, the move field), so that it can be given back.
  let lastFocus = null;
  let openers = [];      // what had the focus when each open panel opened
  // A button that acts on the board was pressed (a move's piece, Undo, Hint, Change Sides...): the
  // board takes the focus once it shows with no panel over it. Not a time limit: under load the game
  // may answer seconds later. A panel that the press opens, or a screen without the board, ends the wish.
  let boardWanted = false;
  let boardLeads = true;    // the board is the screen's first place for the focus (not so beside a review's buttons)
  // Buttons that act on the board: the focus goes back to it after them.
  const kBoardButtons = new Set(['Undo', 'Hint', 'New Game', 'Play the Other Side', 'Change Sides', 'Show the Board',
                                 'Queen', 'Rook', 'Bishop', 'Knight', 'Cancel']);
  const describe = e => {
    if (!e) return null;
    if (e.tagName === 'BUTTON' && controls.contains(e)) return { button: e.textContent };
    if (cells.includes(e)) return { cell: true };
    if (e === field) return { field: true };
    return null;
  };
  // The mirror's own moves of the focus, told from the player's.
  let placing = false;
  const giveFocus = e => {
    placing = true;
    try { e.focus(); } finally { placing = false; }
  };
  document.addEventListener('focusin', e => {
    lastFocus = describe(e.target) || lastFocus;
    // The player went elsewhere before the game answered (Tab to Menu): the board keeps its hands off.
    if (boardWanted && !placing && !cells.includes(e.target)) boardWanted = false;
  });
  const shown = e => e && e.isConnected && !e.closest('[hidden]') && !e.inert && !e.disabled;
  const mirrored = () => [...controls.querySelectorAll('button, p')];  // in the screen's order, lists' items too
  const usableButtons = () => [...controls.querySelectorAll('button')].filter(shown);
  function focusFirst() {
    const first = usableButtons()[0];
    if (first) giveFocus(first); else if (!grid.hidden) focusCell(focusIndex);
  }
  function restore(what) {
    if (what && what.button) {
      const button = usableButtons().find(b => b.textContent === what.button);
      if (button) return giveFocus(button);
    }
    if (what && what.field && shown(field)) return giveFocus(field);
    if (!grid.hidden && cells.length && boardLeads) return focusCell(focusIndex);
    focusFirst();
  }
  // After the game's updates of a frame: the focus is never left on the page's body.
  let settling = false;
  let pending = null;
  function settle() {
    settling = false;
    if (boardWanted && !grid.hidden && cells.length && !openers.length) {
      boardWanted = false;
      // Only a typed move's chooser gives it back to the field; a panel opened from the field does not.
      const typed = pending && pending.typed;
      pending = null;
      return typed ? giveFocus(field) : focusCell(focusIndex);
    }
    if (pending) {
      const what = pending;
      pending = null;
      return restore(what);
    }
    const now = document.activeElement;
    if (!now || now === document.body || !shown(now)) restore(lastFocus);
  }
  const later = () => {
    if (!settling) setTimeout(settle, 0);
    settling = true;
  };

  // A key a button names (aria-keyshortcuts: a review's arrows) presses it.
  controls.addEventListener('keydown', e => {
    if (e.key === 'Tab' || e.ctrlKey || e.altKey || e.metaKey) return;
    const button = usableButtons().find(b => b.keys && b.keys.includes(e.key));
    if (!button) return;
    button.click();
    e.preventDefault();
  });
  // Tab goes round an open panel's buttons instead of leaving it for the page.
  controls.addEventListener('keydown', e => {
    if (e.key !== 'Tab' || !mirrored().some(c => c.inert)) return;
    const inPanel = usableButtons();
    const at = inPanel.indexOf(document.activeElement);
    if (at < 0 || inPanel.length === 0) return;
    const next = (at + (e.shiftKey ? -1 : 1) + inPanel.length) % inPanel.length;
    inPanel[next].focus();
    e.preventDefault();
  });

  const attribute = (element, name, value) => {
    if (value === null) element.removeAttribute(name);
    else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  };
  // A list's items each in a list item of one list element, named by the list.
  function arrange(elements, list) {
    const lists = new Map([...controls.children].filter(c => c.tagName === 'UL').map(u => [u.getAttribute('aria-label'), u]));
    const top = [];
    const items = new Map();
    elements.forEach((e, i) => {
      if (list[i].role !== 'listitem') return top.push(e);
      let ul = lists.get(list[i].list);
      if (!ul) {
        ul = document.createElement('ul');
        ul.setAttribute('role', 'list');
        ul.setAttribute('aria-label', list[i].list);
        lists.set(list[i].list, ul);
      }
      if (!items.has(ul)) {
        items.set(ul, []);
        top.push(ul);
      }
      items.get(ul).push(e);
    });
    items.forEach((wanted, ul) => {
      wanted.forEach((e, k) => {
        let li = e.parentNode && e.parentNode.parentNode === ul ? e.parentNode : null;
        if (!li) {
          li = document.createElement('li');
          li.setAttribute('role', 'listitem');
          li.appendChild(e);
        }
        if (ul.children[k] !== li) ul.insertBefore(li, ul.children[k] || null);
      });
      while (ul.children.length > wanted.length) ul.lastChild.remove();
    });
    top.forEach((n, i) => { if (controls.children[i] !== n) controls.insertBefore(n, controls.children[i] || null); });
    while (controls.children.length > top.length) controls.lastChild.remove();
  }

  // The texts whose changes are spoken (a screen's message line), as last seen.
  let statuses = [];
  function speakStatuses(list) {
    const now = list.filter(c => c.role === 'status').map(c => c.name);
    now.forEach((text, i) => { if (text !== statuses[i]) announce(text); });
    statuses = now;
  }

  function screen(list) {
    const focused = document.activeElement;
    const old = mirrored();
    const used = new Set();
    const wasDialog = old.some(e => e.inert);
    const wasInPanel = usableButtons().map(b => b.textContent);
    const make = tag => {
      const made = document.createElement(tag);
      if (tag === 'BUTTON') {
        made.type = 'button';
        made.addEventListener('click', () => {
          if (kBoardButtons.has(made.textContent)) boardWanted = true;
          press(made.textContent, made.rect);
        });
      }
      return made;
    };
    // Elements are matched by their names, so the one with the focus keeps it
    // while others come and go; a focused button whose label changes ("Side:
    // White" to "Side: Black") keeps its place.
    const elements = list.map((c, i) => {
      const tag = c.kind === 'button' ? 'BUTTON' : 'P';
      let element = old.find(e => !used.has(e) && e.tagName === tag && e.textContent === c.name);
      if (!element && focused && focused.tagName === tag && !used.has(focused) && old.indexOf(focused) === i &&
          !list.some(o => o.name === focused.textContent)) {
        element = focused;
      }
      element = element || make(tag);
      used.add(element);
      element.rect = c;
      if (element.textContent !== c.name) element.textContent = c.name;
      if (tag === 'BUTTON') {
        element.disabled = !c.enabled;
        element.inert = !!c.behind;  // an open panel keeps the keyboard inside itself
        element.keys = c.keys ? c.keys.split(' ') : [];
        attribute(element, 'aria-keyshortcuts', c.keys || null);
        attribute(element, 'aria-current', c.chosen ? 'true' : null);
      } else {
        attribute(element, 'role', c.role === 'heading' ? 'heading' : null);
        attribute(element, 'aria-level', c.role === 'heading' ? '1' : null);
      }
      place(element, c);
      return element;
    });
    old.filter(e => !used.has(e)).forEach(e => e.remove());
    arrange(elements, list);
    speakStatuses(list);
    if (focused && focused.isConnected && document.activeElement !== focused && shown(focused)) giveFocus(focused);
    const isDialog = list.some(c => c.behind);
    const inPanel = usableButtons();
    if (!wasDialog && isDialog) {
      // A panel opened: it takes the focus on its first button and gives it back when it closes.
      openers.push(lastFocus);
      boardWanted = false;
      if (inPanel[0]) giveFocus(inPanel[0]);
    } else if (wasDialog && isDialog && (!inPanel.includes(document.activeElement) || (!boardWanted && otherPanel(wasInPanel, inPanel)))) {
      boardWanted = false;
      if (inPanel[0]) giveFocus(inPanel[0]);  // another panel took its place (the menu's PGN, the end card)
    } else if (wasDialog && !isDialog) {
      pending = openers.shift() || lastFocus;
      openers = [];
    }
    choosePromotion();
    later();
  }

  // A panel in the place of another (the menu's Resign asking first): few of its buttons' names
  // were the last one's, so a focused button whose name both share does not keep the focus.
  function otherPanel(wasNames, now) {
    const shared = now.filter(b => wasNames.includes(b.textContent)).length;
    return 2 * shared < Math.max(wasNames.length, now.length);
  }

  function focusCell(index) {
    if (!cells.length) return;
    focusIndex = Math.max(0, Math.min(63, index));
    cells.forEach((cell, i) => { cell.tabIndex = i === focusIndex ? 0 : -1; });
    giveFocus(cells[focusIndex]);
  }

  function board(b) {
    if (!b) {
      boardWanted = false;
      grid.hidden = true;
      boardLeads = true;
      form.hidden = true;
      later();
      return;
    }
    if (!cells.length) {
      for (let row = 0; row < 8; ++row) {
        const line = document.createElement('div');
        line.setAttribute('role', 'row');
        for (let column = 0; column < 8; ++column) {
          const cell = document.createElement('div');
          const index = row * 8 + column;
          cell.setAttribute('role', 'gridcell');
          cell.tabIndex = index === focusIndex ? 0 : -1;
          cell.addEventListener('keydown', e => {
            const step = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -8, ArrowDown: 8 }[e.key];
            // As a grid does: Home and End to the row's ends, with Control to the
            // grid's corners; Page Up and Page Down to the top and bottom rows.
            const jump = {
              Home: e.ctrlKey ? 0 : row * 8, End: e.ctrlKey ? 63 : row * 8 + 7,
              PageUp: column, PageDown: 56 + column,
            }[e.key];
            if (step !== undefined) {
              const next = index + step;
              if (next >= 0 && next < 64 && (Math.abs(step) === 8 || Math.floor(next / 8) === row)) focusCell(next);
              e.preventDefault();
            } else if (jump !== undefined) {
              focusCell(jump);
              e.preventDefault();
            } else if (e.key === 'Enter' || e.key === ' ') {
              tapAt(squares[index]);
              e.preventDefault();
            }
          });
          cell.addEventListener('click', () => tapAt(squares[index]));
          cell.addEventListener('focus', () => { focusIndex = index; });
          line.appendChild(cell);
          cells.push(cell);
        }
        grid.appendChild(line);
      }
    }
    squares = b.squares;
    b.squares.forEach((s, i) => {
      const cell = cells[i];
      if (cell.getAttribute('aria-label') !== s.name) cell.setAttribute('aria-label', s.name);
      cell.dataset.square = s.sq;
      cell.setAttribute('aria-selected', s.name.endsWith(', selected') ? 'true' : 'false');
      place(cell, s);
    });
    // While a panel is open the board takes nothing: the panel's buttons are the screen.
    // A board without a move field (the review's) only shows a position.
    grid.hidden = b.hidden;
    form.hidden = b.hidden || b.field === false;
    boardLeads = b.field !== false;
    later();
  }

  function announce(text) {
    const line = document.createElement('p');
    line.textContent = text;
    spoken.appendChild(line);
    // A whole game stays readable; only a very long one loses its start.
    while (spoken.children.length > 1000) spoken.firstChild.remove();
  }

  // "e4", "Nf3" or "e2e4": the game names the squares, the mirror taps them,
  // then the promotion piece when the chooser shows it. The taps take a few
  // frames: a move typed before the game has played the last one is judged
  // once it has (the game announces every move), not on the old position.
  let typedInFlight = false;
  const typedWaiting = [];   // moves typed meanwhile, in order
  let promotionWanted = '';  // the chooser's button to press when it shows
  function typedMove(text) {
    if (typedInFlight) {
      typedWaiting.push(text);
      return;
    }
    Module.pocketTypedMove = text;
    const move = Module._pocket_resolve_typed_move();
    if (move < 0) {
      announce(`${text || 'Nothing'} is not a move here`);
      typedWaiting.length = 0;  // the moves after it were meant after it
      if (!field.value) field.value = text;  // kept for correcting
      return;
    }
    typedInFlight = true;
    const cell = sq => squares.find(s => s.sq === sq);
    const name = i => String.fromCharCode(97 + i % 8) + String(8 - Math.floor(i / 8));
    tapAt(cell(name(move % 64)));
    tapAt(cell(name(Math.floor(move / 64) % 64)));
    promotionWanted = ['', 'Queen', 'Rook', 'Bishop', 'Knight'][Math.floor(move / 4096)];
    // The chooser gives the focus back to the field it was typed in.
    if (promotionWanted) openers.push({ field: true, typed: true });
  }
  // What the game says: a move played (or anything but the chosen piece's
  // targets and the promotion question) ends the typed move in flight.
  function heard(text) {
    announce(text);
    if (!typedInFlight || /^\w+ [a-h][1-8]: |^Promote to/.test(text)) return;
    typedInFlight = false;
    promotionWanted = '';
    if (typedWaiting.length) setTimeout(() => typedMove(typedWaiting.shift()), 0);
  }
  function choosePromotion() {
    if (!promotionWanted) return;
    const button = [...controls.querySelectorAll('button')].find(b => b.textContent === promotionWanted);
    if (!button) return;
    promotionWanted = '';
    button.click();
  }
  form.addEventListener('submit', e => {
    e.preventDefault();
    const text = field.value;
    field.value = '';
    Module.pocketTypedMove = text;
    // A question ("board", "last", "help") is answered in the log.
    if (Module._pocket_answer_question()) {
      announce(Module.pocketAnswer);
      return;
    }
    typedMove(text);
  });

  window.pocketMirror = { screen, board, announce: heard };
  root.hidden = false;
})();
