// The screen for a screen reader and the keyboard: the game's buttons and
// texts as real DOM elements where the canvas draws them (the host sends them
// whenever they change), the board as an 8 x 8 ARIA grid of squares, a field
// for typed moves and a live region for what a player should hear. All of it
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

  function screen(list) {
    const focused = controls.contains(document.activeElement) ? document.activeElement : null;
    const before = new Set([...controls.children].filter(e => e.tagName === 'BUTTON').map(e => e.textContent));
    // Elements are reused in place, so the one with the focus keeps it while its text changes.
    while (controls.children.length > list.length) controls.lastChild.remove();
    list.forEach((c, i) => {
      const tag = c.kind === 'button' ? 'BUTTON' : 'P';
      let element = controls.children[i];
      if (!element || element.tagName !== tag) {
        const made = document.createElement(tag);
        if (tag === 'BUTTON') {
          made.type = 'button';
          made.addEventListener('click', () => tapAt(made.rect));
        }
        if (element) element.replaceWith(made); else controls.appendChild(made);
        element = made;
      }
      element.rect = c;
      if (element.textContent !== c.name) element.textContent = c.name;
      if (tag === 'BUTTON') element.disabled = !c.enabled;
      place(element, c);
    });
    // A panel that opened takes the focus to its first button, as a dialog would.
    const buttons = [...controls.children].filter(e => e.tagName === 'BUTTON');
    const opened = buttons.filter(b => !before.has(b.textContent));
    const lost = focused && !focused.isConnected;
    if ((lost || opened.length >= 2) && opened.length > 0) opened[0].focus();
  }

  function focusCell(index) {
    if (!cells.length) return;
    focusIndex = Math.max(0, Math.min(63, index));
    cells.forEach((cell, i) => { cell.tabIndex = i === focusIndex ? 0 : -1; });
    cells[focusIndex].focus();
  }

  function board(b) {
    if (!b) {
      grid.hidden = true;
      form.hidden = true;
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
            if (step !== undefined) {
              const next = index + step;
              if (next >= 0 && next < 64 && (Math.abs(step) === 8 || Math.floor(next / 8) === row)) focusCell(next);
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
    grid.hidden = b.hidden;
    form.hidden = b.hidden;
  }

  function announce(text) {
    const line = document.createElement('p');
    line.textContent = text;
    spoken.appendChild(line);
    while (spoken.children.length > 20) spoken.firstChild.remove();
  }

  // "e4", "Nf3" or "e2e4": the game names the squares, the mirror taps them,
  // then the promotion piece when the chooser shows it.
  form.addEventListener('submit', e => {
    e.preventDefault();
    Module.pocketTypedMove = field.value;
    const move = Module._pocket_resolve_typed_move();
    if (move < 0) {
      announce(`${field.value || 'Nothing'} is not a move here`);
      return;
    }
    field.value = '';
    const cell = sq => squares.find(s => s.sq === sq);
    const name = i => String.fromCharCode(97 + i % 8) + String(8 - Math.floor(i / 8));
    tapAt(cell(name(move % 64)));
    tapAt(cell(name(Math.floor(move / 64) % 64)));
    const piece = ['', 'Queen', 'Rook', 'Bishop', 'Knight'][Math.floor(move / 4096)];
    if (!piece) return;
    const end = Date.now() + 3000;
    const choose = () => {
      const button = [...controls.children].find(b => b.tagName === 'BUTTON' && b.textContent === piece);
      if (button) button.click(); else if (Date.now() < end) setTimeout(choose, 50);
    };
    choose();
  });

  window.pocketMirror = { screen, board, announce };
  root.hidden = false;
})();
