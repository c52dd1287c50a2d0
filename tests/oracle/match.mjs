// A match between chess-uci, driven through Debian's polyglot adapter in the
// xboard protocol, and fairymax, an xboard engine. This script is the
// interface: it speaks xboard to both, checks every move with chess.js and
// adjudicates the end (mate, stalemate, repetition, fifty moves, material, or
// a move cap). Each opening (random plies, seeded) is played with both colours.
//
//   node match.mjs <chess-uci> [--games 20] [--depth 5] [--fairymax-depth 5]
//        [--seed 1] [--max-plies 400] [--logs DIR]
//
// Any illegal or unreadable move, protocol error, lost engine or a search
// longer than two minutes fails the match. Exits 77 (skipped) when polyglot
// or fairymax is not installed.
import { spawn } from 'node:child_process';
import { createWriteStream, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { Chess } from 'chess.js';
import { INITIAL, LineProcess, ProtocolError, adjudicate, findProgram, playCoordinate, random, randomOpening } from './games.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    games: { type: 'string', default: '20' },
    depth: { type: 'string', default: '5' },
    'fairymax-depth': { type: 'string', default: '5' },
    seed: { type: 'string', default: '1' },
    'max-plies': { type: 'string', default: '400' },
    logs: { type: 'string' },
  },
});
const [uciProgram] = positionals;
if (!uciProgram) {
  console.error('usage: node match.mjs <chess-uci> [--games N] [--depth N] [--fairymax-depth N] [--logs DIR]');
  process.exit(2);
}
const polyglot = findProgram('polyglot');
const fairymax = findProgram('fairymax');
if (!polyglot || !fairymax) {
  console.log(`SKIPPED: ${polyglot ? '' : 'polyglot '}${fairymax ? '' : 'fairymax '}not installed (apt-get install polyglot fairymax; tools/install-deps.sh test does)`);
  process.exit(77);
}
const MOVE_TIMEOUT_MS = 120000;
const logs = values.logs ? resolve(values.logs) : mkdtempSync(join(tmpdir(), 'pocket-match-'));
mkdirSync(logs, { recursive: true });

// One xboard engine: its lines logged, waited for one at a time.
class XboardEngine extends LineProcess {
  constructor(name, command, args, cwd) {
    super(name, spawn(command, args, { cwd, stdio: ['pipe', 'pipe', 'pipe'] }));
    this.log = createWriteStream(join(logs, `${name}.log`));
    this.features = {};
    this.child.on('exit', (code, signal) => this.log.write(`** exit ${code} ${signal ?? ''}\n`));
    this.child.stderr.on('data', (d) => this.log.write(`stderr: ${d}`));
  }

  onLine(line) {
    this.log.write(`< ${line}\n`);
  }

  send(line) {
    this.log.write(`> ${line}\n`);
    this.child.stdin.write(`${line}\n`);
  }

  // Lines the protocol forbids an engine to send us; anything else unknown is
  // thinking output or chatter.
  static complaint(line) {
    return /^(Illegal move|Error)/i.test(line) ? line : null;
  }

  async start() {
    this.send('xboard');
    this.send('protover 2');
    for (;;) {
      const line = await this.nextLine(10000);
      if (XboardEngine.complaint(line)) throw new ProtocolError(`${this.name}: ${line}`);
      if (!line.startsWith('feature ')) continue;
      for (const [, key, quoted, plain] of line.slice(8).matchAll(/(\w+)=(?:"([^"]*)"|(\S+))/g)) {
        const value = quoted ?? plain;
        if (key !== 'done') {
          this.features[key] = value;
          this.send(`accepted ${key}`);
        } else if (value === '1') {
          return;
        }
      }
    }
  }

  async sync() {
    if (this.features.ping !== '1') return;
    const token = Math.floor(Math.random() * 1e9);
    this.send(`ping ${token}`);
    for (;;) {
      const line = await this.nextLine(30000);
      if (XboardEngine.complaint(line)) throw new ProtocolError(`${this.name}: ${line}`);
      if (line === `pong ${token}`) return;
    }
  }

  sendMove(move) {
    this.send(this.features.usermove === '1' ? `usermove ${move}` : move);
  }

  // The engine's move, or its resignation or result claim.
  async reply() {
    for (;;) {
      const line = await this.nextLine(MOVE_TIMEOUT_MS);
      if (XboardEngine.complaint(line)) throw new ProtocolError(`${this.name}: ${line}`);
      const move = line.match(/^move\s+(\S+)/);
      if (move) return { move: move[1] };
      if (line === 'resign') return { resign: true };
      const claim = line.match(/^(1-0|0-1|1\/2-1\/2)\s*(\{.*\})?/);
      if (claim) return { claim: claim[1], why: claim[2] ?? '' };
    }
  }

  async quit() {
    this.send('quit');
    this.child.stdin.end();
    const deadline = Date.now() + 10000;
    while (!this.exited && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
    if (!this.exited) {
      this.child.kill('SIGKILL');
      throw new ProtocolError(`${this.name} did not quit`);
    }
    this.log.end();
    if (this.exited.code !== 0) throw new ProtocolError(`${this.name} ended with ${this.exited.code ?? this.exited.signal}`);
  }
}

const iniFolder = mkdtempSync(join(tmpdir(), 'pocket-polyglot-'));
const ini = join(iniFolder, 'chess-uci.ini');
writeFileSync(
  ini,
  [
    '[PolyGlot]',
    `EngineDir = ${iniFolder}`,
    `EngineCommand = ${resolve(uciProgram)}`,
    'Log = true',
    `LogFile = ${join(logs, 'polyglot-adapter.log')}`,
    'Book = false',
    'Resign = false',
    '[Engine]',
    `Depth = ${values.depth}`,
    '',
  ].join('\n'),
);

const ours = new XboardEngine('polyglot', polyglot, [ini], iniFolder);
const theirs = new XboardEngine('fairymax', fairymax, [], iniFolder);
const gamesWanted = Number(values.games);
const maxPlies = Number(values['max-plies']);
const next = random(Number(values.seed));
const openings = Array.from({ length: Math.ceil(gamesWanted / 2) }, () => randomOpening(INITIAL, 4, next));
const score = { win: 0, draw: 0, loss: 0 };
let movesChecked = 0;
const notes = [];
let failure = null;
const started = Date.now();

try {
  await ours.start();
  await theirs.start();
  for (let g = 0; g < gamesWanted; g += 1) {
    const opening = openings[Math.floor(g / 2)];
    const oursPlays = g % 2 === 0 ? 'w' : 'b';
    const side = { [oursPlays]: ours, [oursPlays === 'w' ? 'b' : 'w']: theirs };
    const chess = new Chess();
    for (const engine of [ours, theirs]) {
      engine.send('new');
      engine.send('force');
      engine.send('easy');
      engine.send(`sd ${engine === ours ? values.depth : values['fairymax-depth']}`);
      engine.send('st 60');
    }
    for (const move of opening) {
      playCoordinate(chess, move);
      ours.sendMove(move);
      theirs.sendMove(move);
    }
    await ours.sync();
    await theirs.sync();
    const playing = new Set();
    let end = null;
    let plies = opening.length;
    while (!end) {
      const mover = side[chess.turn()];
      const other = mover === ours ? theirs : ours;
      if (!playing.has(mover)) {
        mover.send('go');
        playing.add(mover);
      }
      const answer = await mover.reply();
      if (answer.resign) {
        end = { result: chess.turn() === 'w' ? '0-1' : '1-0', why: `${mover.name} resigns` };
        break;
      }
      if (answer.claim) {
        // A claim must agree with the board; the game then ends as adjudicated.
        const verdict = adjudicate(chess, plies, Infinity);
        if (!verdict || verdict.result !== answer.claim) {
          throw new ProtocolError(`${mover.name} claims ${answer.claim} ${answer.why} in ${chess.fen()}`);
        }
        notes.push(`game ${g + 1}: ${mover.name} claimed ${answer.claim} ${answer.why}`);
        end = verdict;
        break;
      }
      const text = answer.move;
      if (!playCoordinate(chess, text)) {
        throw new ProtocolError(`game ${g + 1}: ${mover.name} plays ${text}, not a legal move in ${chess.fen()}`);
      }
      movesChecked += 1;
      plies += 1;
      other.sendMove(text);
      end = adjudicate(chess, plies, maxPlies);
    }
    // fairymax answers "result" as an unknown command; "new" ends its game.
    ours.send(`result ${end.result} {${end.why}}`);
    // Anything said about the ended game is read before the next one starts.
    await ours.sync();
    await theirs.sync();
    const oursScore = end.result === '1/2-1/2' ? 'draw' : (end.result === '1-0') === (oursPlays === 'w') ? 'win' : 'loss';
    score[oursScore] += 1;
    console.log(
      `game ${g + 1}: chess-uci ${oursPlays === 'w' ? 'White' : 'Black'} after ${opening.join(' ')}: ` +
        `${end.result} (${end.why}), ${plies} plies`,
    );
    writeFileSync(join(logs, `game-${g + 1}.pgn`), chess.pgn());
  }
  await ours.quit();
  await theirs.quit();
} catch (error) {
  failure = error instanceof ProtocolError ? error.message : String(error?.stack ?? error);
  for (const engine of [ours, theirs]) if (!engine.exited) engine.child.kill('SIGKILL');
}

// The adapter logs what the engine said; a complaint there is a protocol error too.
let adapterComplaints = [];
try {
  adapterComplaints = readFileSync(join(logs, 'polyglot-adapter.log'), 'utf8')
    .split('\n')
    .filter((l) => /illegal|error|unknown/i.test(l));
} catch {
  adapterComplaints = ['no adapter log'];
}
const seconds = ((Date.now() - started) / 1000).toFixed(0);
console.log(
  `\nchess-uci (depth ${values.depth}) through polyglot against fairymax (depth ${values['fairymax-depth']}): ` +
    `${score.win} won, ${score.draw} drawn, ${score.loss} lost in ${seconds} s; ${movesChecked} engine moves checked` +
    (values.logs ? `; logs in ${logs}` : ''),
);
for (const n of notes) console.log(`  ${n}`);
if (adapterComplaints.length > 0) {
  console.error(`the adapter log has complaints:\n  ${adapterComplaints.slice(0, 10).join('\n  ')}`);
  failure ??= 'adapter complaints';
}
rmSync(iniFolder, { recursive: true, force: true });
if (failure) {
  console.error(`FAIL ${failure}`);
  process.exit(1);
}
// Logs of a passing run are kept only when asked for.
if (!values.logs) rmSync(logs, { recursive: true, force: true });
