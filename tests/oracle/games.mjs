// What the oracle scripts share: games played by chess-selfplay (the engine
// facade as the game drives it), each move checked with chess.js, the game
// texts read back by pgn-extract; a move in coordinates made on chess.js's
// board, a game's adjudicated end, a program's lines read as they come and a
// UCI engine driven through them.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { createInterface } from 'node:readline';
import { Chess } from 'chess.js';

export const INITIAL = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';

// Openings, middlegames and endgames, so that the deterministic book does not
// make the games alike.
export const STARTS = [
  ['initial position', INITIAL],
  ['after 1. d4', 'rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1'],
  ['Sicilian', 'rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2'],
  ['French', 'rnbqkbnr/pppp1ppp/4p3/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2'],
  ['Caro-Kann', 'rnbqkbnr/pp1ppppp/2p5/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2'],
  ['English', 'rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq c3 0 1'],
  ['Kings Gambit', 'rnbqkbnr/pppp1ppp/8/4p3/4PP2/8/PPPP2PP/RNBQKBNR b KQkq f3 0 2'],
  ['Italian', 'r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4'],
  ['Ruy Lopez', 'r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3'],
  ['Queens Gambit Declined', 'rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4'],
  ['Kings Indian', 'rnbq1rk1/ppp1ppbp/3p1np1/8/2PPP3/2N2N2/PP3PPP/R1BQKB1R w KQ - 0 6'],
  ['Scandinavian', 'rnb1kbnr/ppp1pppp/8/q7/8/2N5/PPPP1PPP/R1BQKBNR w KQkq - 2 4'],
  ['middlegame with castled kings', 'r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8'],
  ['open middlegame', 'r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11'],
  ['rook endgame', '8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40'],
  ['queen against rook', '8/8/4k3/8/3r4/8/2Q5/4K3 w - - 0 1'],
  ['pawn race', '8/5p2/8/1P6/8/8/6k1/K7 w - - 0 1'],
  ['promotion fight', '8/1P3k2/8/8/8/8/5p2/1K6 w - - 0 1'],
  ['minor pieces', '4k3/3n1p2/4p3/2b5/8/2N1P3/5PP1/4KB2 w - - 0 1'],
  ['en passant on the board', 'rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3'],
];

// A small seeded generator, so that a failing game can be played again.
export function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const coordinate = (move) => move.from + move.to + (move.promotion ?? '');

// A move in coordinates ("e2e4", "a7a8q") made on `chess`: what chess.js made,
// or null, the board unchanged, when the text is no legal move so written (a
// promotion names its piece; chess.js alone would make a queen).
export function playCoordinate(chess, text) {
  if (!/^[a-h][1-8][a-h][1-8][qrbn]?$/.test(text)) return null;
  let made;
  try {
    made = chess.move({ from: text.slice(0, 2), to: text.slice(2, 4), promotion: text[4] });
  } catch {
    return null;
  }
  if (made.promotion && text.length === 4) {
    chess.undo();
    return null;
  }
  return made;
}

// How a game ends on the board, or after `maxPlies` plies; null while it goes on.
export function adjudicate(chess, plies, maxPlies) {
  if (chess.isCheckmate()) return { result: chess.turn() === 'w' ? '0-1' : '1-0', why: 'checkmate' };
  if (chess.isStalemate()) return { result: '1/2-1/2', why: 'stalemate' };
  if (chess.isInsufficientMaterial()) return { result: '1/2-1/2', why: 'insufficient material' };
  if (chess.isThreefoldRepetition()) return { result: '1/2-1/2', why: 'threefold repetition' };
  if (chess.isDrawByFiftyMoves()) return { result: '1/2-1/2', why: 'fifty moves' };
  if (plies >= maxPlies) return { result: '1/2-1/2', why: `${maxPlies} plies played` };
  return null;
}

// Up to `plies` random legal moves from fen that do not end the game.
export function randomOpening(fen, plies, next) {
  const chess = new Chess(fen);
  const moves = [];
  while (moves.length < plies) {
    const candidates = chess.moves({ verbose: true });
    if (candidates.length === 0) break;
    const move = candidates[Math.floor(next() * candidates.length)];
    chess.move(move);
    if (chess.isGameOver()) {
      chess.undo();
      break;
    }
    moves.push(coordinate(move));
  }
  return moves;
}

// The soak's games: the twenty starts first, then alternately the initial
// position and one of the starts, each after a few random plies.
export function soakGames(count, depth, maxPlies, seed) {
  const next = random(seed);
  const games = [];
  for (let i = 0; i < count; i += 1) {
    const [name, fen] = i < STARTS.length || i % 2 === 1 ? STARTS[i % STARTS.length] : STARTS[0];
    const moves = i < STARTS.length ? [] : randomOpening(fen, 2 + Math.floor(next() * 7), next);
    games.push({ name: `d${depth}-${String(i + 1).padStart(3, '0')}`, title: name, depth, maxPlies, fen, moves });
  }
  return games;
}

const fields = (fen) => fen.split(' ');

// The engine's FEN counts Black's moves since the last capture or pawn move
// in its fifth field, where the standard counts half-moves; its counter is a
// byte that wraps.
export function blackMovesIn(halfMoves, sideToMove) {
  return sideToMove === 'w' ? Math.ceil(halfMoves / 2) : Math.floor(halfMoves / 2);
}

// chess.js writes an en-passant square only when a capture there is legal.
// Until the first capture or pawn move the engine's counter started from a
// halved one, so it is only known within one.
function fenDifference(engineFen, chess, clockExact) {
  const [placement, side, castling, passant, fullMoves, number] = fields(engineFen);
  const [cPlacement, cSide, cCastling, cPassant, cHalfMoves, cNumber] = fields(chess.fen());
  if (placement !== cPlacement || side !== cSide) return 'placement or side';
  if (castling !== cCastling) return 'castling rights';
  if (cPassant !== '-' && passant !== cPassant) return 'en-passant square';
  if (passant !== '-' && cPassant === '-') {
    const capture = chess.moves({ verbose: true }).some((m) => m.to === passant && m.piece === 'p' && m.flags.includes('e'));
    if (capture) return 'en-passant square';
  }
  const expected = blackMovesIn(Number(cHalfMoves), cSide) % 256;
  if (clockExact ? Number(fullMoves) !== expected : Math.abs(Number(fullMoves) - Number(cHalfMoves) / 2) > 1) {
    return 'move counter';
  }
  if (number !== cNumber) return 'move number';
  return null;
}

function insufficientClaimHolds(chess) {
  if (chess.isInsufficientMaterial()) return true;
  // The engine also calls a draw with at most one minor piece a side.
  const pieces = chess.board().flat().filter(Boolean);
  if (pieces.some((p) => 'qrp'.includes(p.type))) return false;
  return ['w', 'b'].every((colour) => pieces.filter((p) => p.color === colour && p.type !== 'k').length <= 1);
}

// Checks one game's lines; returns a failure text, or the game's figures.
export function checkGame(game, lines) {
  const chess = new Chess(game.fen);
  const result = { game, plies: 0, exactTexts: 0, otherTexts: [], reason: null, pgn: null, memory: null };
  let clockExact = Number(fields(game.fen)[4]) === 0;
  const where = () => `${game.name} (${game.title ?? game.fen}), ply ${result.plies}`;
  for (const line of lines) {
    const [kind, ...rest] = line.split(' ');
    if (kind === 'move') {
      result.plies += 1;
      const [move, text, ...fenFields] = rest;
      const engineFen = fenFields.join(' ');
      result.engineFen = engineFen;
      const before = chess.fen();
      const made = playCoordinate(chess, move);
      if (!made) return `${where()}: ${move} is not a legal move in ${before} (a promotion names its piece)`;
      if (made.captured || made.piece === 'p') clockExact = true;
      const difference = fenDifference(engineFen, chess, clockExact);
      if (difference) return `${where()}: after ${move} the ${difference} differs: engine ${engineFen}, chess.js ${chess.fen()}`;
      if (text === made.san) {
        result.exactTexts += 1;
        continue;
      }
      // Another spelling of the same move (a square named that chess.js leaves
      // out) is kept as a figure; a different move or check mark is a fault.
      let read = null;
      try {
        read = new Chess(before).move(text.replace(/[+#]$/, ''));
      } catch {
        read = null;
      }
      if (!read || coordinate(read) !== coordinate(made)) return `${where()}: ${text} does not name ${move} (${made.san}) in ${before}`;
      const mark = chess.isCheckmate() ? '#' : chess.isCheck() ? '+' : '';
      const written = text.match(/[+#]$/)?.[0] ?? '';
      // Every check is marked, also one that draws the game.
      if (written !== mark) return `${where()}: ${text} should end in "${mark}" (${made.san})`;
      if (text !== made.san) result.otherTexts.push(`${text} for ${made.san} in ${before}`);
      else result.exactTexts += 1;
    } else if (kind === 'end') {
      const reason = rest[0];
      result.reason = reason;
      const claims = {
        checkmate: () => chess.isCheckmate(),
        stalemate: () => chess.isStalemate(),
        repetition: () => chess.isThreefoldRepetition(),
        'fifty-moves': () => Number(fields(chess.fen())[4]) >= 99,
        'insufficient-material': () => insufficientClaimHolds(chess),
        'ply-limit': () => !chess.isCheckmate() && !chess.isStalemate(),
        'moves-played': () => true,
      };
      if (!claims[reason]) return `${where()}: the game ended with "${rest.join(' ')}" in ${chess.fen()}`;
      if (!claims[reason]()) return `${where()}: ${reason} claimed in ${chess.fen()}`;
      if (reason !== 'moves-played' && (chess.isCheckmate() || chess.isStalemate()) && !['checkmate', 'stalemate'].includes(reason)) {
        return `${where()}: ended as ${reason} but chess.js has ${chess.isCheckmate() ? 'a mate' : 'a stalemate'}`;
      }
      result.finalFen = chess.fen();
    } else if (kind === 'pgn') {
      result.pgn = { file: rest[0], micros: Number(rest[1]) };
    } else if (kind === 'memory') {
      result.memory = { resident: Number(rest[0]), tables: Number(rest[1]) };
    }
  }
  if (!result.reason) return `${game.name}: the game has no end line`;
  if (!result.memory) return `${game.name}: no memory line`;
  result.finished = ['checkmate', 'stalemate', 'repetition', 'fifty-moves', 'insufficient-material'].includes(result.reason);
  return result;
}

const gameLine = (g) => [g.name, g.depth, g.maxPlies, g.fen, g.moves.join(' ')].join('\t');

// Plays the games in one chess-selfplay process, in order, and checks each
// as it ends. onGame sees each result (or failure text) at once.
export function playInOneProcess(program, games, { pgnDir, restartEvery, onGame = () => {} } = {}) {
  return new Promise((resolve, reject) => {
    const args = [...(pgnDir ? ['--pgn-dir', pgnDir] : []), ...(restartEvery ? ['--restart-every', String(restartEvery)] : [])];
    const child = spawn(program, args, { stdio: ['pipe', 'pipe', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    child.on('error', reject);
    const results = [];
    let lines = [];
    let current = -1;
    createInterface({ input: child.stdout }).on('line', (line) => {
      if (line.startsWith('game ')) {
        current += 1;
        lines = [];
        return;
      }
      lines.push(line);
      if (line.startsWith('memory ')) {
        const checked = checkGame(games[current], lines);
        results.push(checked);
        onGame(checked);
      }
    });
    child.on('close', (code) => {
      if (code !== 0) reject(new Error(`chess-selfplay exit ${code}: ${err}`));
      else if (results.length !== games.length) reject(new Error(`chess-selfplay played ${results.length} of ${games.length} games: ${err}`));
      else resolve(results);
    });
    child.stdin.end(games.map(gameLine).join('\n') + '\n');
  });
}

// Memory outside the hash tables may not grow from the first game to the last.
export function memoryGrowth(results) {
  const first = results[0].memory;
  const last = results[results.length - 1].memory;
  let most = 0;
  for (const r of results) most = Math.max(most, r.memory.resident - r.memory.tables);
  return { first, last, other: most - (first.resident - first.tables) };
}

export function findProgram(name) {
  const folders = [...(process.env.PATH ?? '').split(delimiter), '/usr/games', '/usr/local/games'];
  for (const folder of folders) {
    const path = join(folder, name);
    if (folder && existsSync(path)) return path;
  }
  return null;
}

function pgnExtractRun(pgnExtract, file) {
  const run = spawnSync(pgnExtract, ['-s', '--quiet', '-F', file], { encoding: 'utf8' });
  if (run.status !== 0) return { failure: `pgn-extract exit ${run.status}: ${run.stderr}` };
  return { stdout: run.stdout, diagnostics: run.stderr.split('\n').map((l) => l.trim()).filter(Boolean) };
}

// Reads a game text with pgn-extract, which replays every move and writes the
// final position. A finished game must be read without a word on stderr and
// end where the engine ended. An unfinished one has no result token, which
// pgn-extract reports and then leaves the game unread; its moves are read
// from a copy that ends in "*".
export function checkPgnFile(pgnExtract, result) {
  const file = result.pgn.file;
  const text = readFileSync(file, 'utf8');
  const first = pgnExtractRun(pgnExtract, file);
  if (first.failure) return `${file}: ${first.failure}`;
  // The report names the game by its players and date.
  const tag = (name) => text.match(new RegExp(`^\\[${name} "([^"]*)"\\]`, 'm'))?.[1] ?? '?';
  const expected = result.finished ? [] : ['Missing result.', `${tag('White')} - ${tag('Black')} ${tag('Date')}`];
  const unexpected = first.diagnostics.filter((l) => !expected.includes(l));
  if (unexpected.length > 0) return `${file}: pgn-extract says ${unexpected.join(' / ')}`;
  if (!result.finished && first.diagnostics.length === 0) return `${file}: pgn-extract read an unfinished game without a word`;
  let read = first;
  if (!result.finished) {
    const copy = `${file}.ended.pgn`;
    writeFileSync(copy, `${text} *`);
    read = pgnExtractRun(pgnExtract, copy);
    if (read.failure) return `${copy}: ${read.failure}`;
    if (read.diagnostics.length > 0) return `${copy}: pgn-extract says ${read.diagnostics.join(' / ')}`;
  }
  const games = read.stdout.match(/^\[Event /gm) ?? [];
  if (games.length !== 1) return `${file}: pgn-extract wrote ${games.length} games`;
  const fen = read.stdout.match(/\{ "([^"]+)" \}/)?.[1];
  if (!fen) return `${file}: pgn-extract gave no final position`;
  // pgn-extract names an en-passant square after every double step. The
  // engine's counter goes into the game text's FEN doubled, so the clocks
  // agree when the game started on an even one.
  const [placement, side, castling, , halfMoves, number] = fields(fen);
  const [ePlacement, eSide, eCastling, , eFullMoves, eNumber] = fields(result.engineFen ?? result.finalFen);
  const clockKnown = result.engineFen && Number(fields(result.game.fen)[4]) % 2 === 0;
  if (placement !== ePlacement || side !== eSide || castling !== eCastling || number !== eNumber ||
      (clockKnown && blackMovesIn(Number(halfMoves), side) % 256 !== Number(eFullMoves))) {
    return `${file}: pgn-extract ends at ${fen}, the engine at ${result.engineFen}`;
  }
  const token = text.match(/ (1-0|0-1|1\/2-1\/2)$/)?.[1] ?? null;
  return { token, diagnostics: first.diagnostics };
}

export class ProtocolError extends Error {}

// An engine process's output, handed out a line at a time: a line nobody
// waits for yet is queued. Subclasses see each line first in onLine.
export class LineProcess {
  constructor(name, child) {
    this.name = name;
    this.child = child;
    this.queue = [];
    this.waiters = [];
    this.exited = null;
    child.on('exit', (code, signal) => {
      this.exited = { code, signal };
      this.failWaiters(`${name} exited (${code ?? signal})`);
    });
    child.stdin.on('error', () => {});
    createInterface({ input: child.stdout }).on('line', (line) => {
      this.onLine(line);
      if (this.waiters.length > 0) this.waiters.shift().resolve(line);
      else this.queue.push(line);
    });
  }

  onLine() {}

  failWaiters(text) {
    for (const w of this.waiters.splice(0)) w.reject(new ProtocolError(text));
  }

  nextLine(timeoutMs) {
    if (this.queue.length > 0) return Promise.resolve(this.queue.shift());
    if (this.exited) return Promise.reject(new ProtocolError(`${this.name} exited (${this.exited.code ?? this.exited.signal})`));
    return new Promise((resolveLine, reject) => {
      const waiter = { resolve: (l) => { clearTimeout(timer); resolveLine(l); }, reject };
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        reject(new ProtocolError(`${this.name} said nothing for ${timeoutMs / 1000} s`));
      }, timeoutMs);
      this.waiters.push(waiter);
    });
  }
}

// A UCI engine in its own process: lines sent, answers awaited, the last
// lines it said (for a failure's report) and its last depth's info line.
export class UciEngine extends LineProcess {
  constructor(name, command, args = []) {
    super(name, spawn(command, args, { stdio: ['pipe', 'pipe', 'ignore'] }));
    this.child.on('error', (error) => {
      this.exited = { code: -1, signal: String(error) };
      this.failWaiters(`${name}: ${error}`);
    });
    this.recent = [];
    this.lastInfo = '';
  }

  onLine(line) {
    this.recent.push(line);
    if (this.recent.length > 12) this.recent.shift();
    if (line.startsWith('info depth')) this.lastInfo = line;
  }

  send(line) {
    this.child.stdin.write(`${line}\n`);
  }

  async waitFor(prefix, timeoutMs = 60000) {
    for (;;) {
      const line = await this.nextLine(timeoutMs);
      if (line.startsWith(prefix)) return line;
    }
  }

  // The handshake, the options ([name, value] pairs) and a new game.
  async start(options) {
    this.send('uci');
    await this.waitFor('uciok');
    for (const [name, value] of options) this.send(`setoption name ${name} value ${value}`);
    this.send('ucinewgame');
    this.send('isready');
    await this.waitFor('readyok');
  }

  quit() {
    this.send('quit');
    this.child.stdin.end();
    setTimeout(() => { if (!this.exited) this.child.kill('SIGKILL'); }, 5000).unref();
  }
}
