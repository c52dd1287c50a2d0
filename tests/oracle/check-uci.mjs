// Drives chess-uci as a chess client would, through its standard input and
// output, and checks the form of every answer and the legality of every
// bestmove with chess.js.
//
//   node check-uci.mjs <path of chess-uci>
import { spawn } from 'node:child_process';
import { Chess } from 'chess.js';
import { playCoordinate } from './games.mjs';

const program = process.argv[2];
if (!program) {
  console.error('usage: node check-uci.mjs <path of chess-uci>');
  process.exit(2);
}

const engine = spawn(program, []);
let buffered = '';
const lines = [];
const waiters = [];
engine.stdout.on('data', (data) => {
  buffered += data;
  let at;
  while ((at = buffered.indexOf('\n')) >= 0) {
    lines.push(buffered.slice(0, at));
    buffered = buffered.slice(at + 1);
  }
  for (const waiter of waiters.splice(0)) waiter();
});

const send = (line) => engine.stdin.write(line + '\n');

// Waits for a line that passes the test, returning the lines read on the way.
async function until(test, what, timeoutMs = 60_000) {
  const start = Date.now();
  const seen = [];
  for (;;) {
    while (lines.length > 0) {
      const line = lines.shift();
      seen.push(line);
      if (test(line)) return seen;
    }
    if (Date.now() - start > timeoutMs) throw new Error(`no ${what} within ${timeoutMs} ms; read: ${seen.join(' | ')}`);
    await new Promise((resolve) => {
      waiters.push(resolve);
      setTimeout(resolve, 100);
    });
  }
}

const failures = [];
const check = (ok, message) => { if (!ok) failures.push(message); };

function checkBestMove(seen, fen, label) {
  const best = seen.at(-1).split(' ')[1];
  check(seen.some((line) => line.startsWith('info ')), `${label}: no info line before bestmove`);
  const searched = seen.filter((line) => line.startsWith('info depth'));
  for (const info of searched) {
    check(/^info depth \d+ seldepth \d+ (multipv \d+ )?score (cp|mate) -?\d+ nodes \d+ nps \d+ time \d+ hashfull \d+ pv( [a-h][1-8][a-h][1-8][qrbn]?)+$/.test(info),
      `${label}: malformed info line "${info}"`);
  }
  if (searched.length > 0) {
    const pv = searched.at(-1).split(' pv ')[1].split(' ');
    check(pv[0] === best, `${label}: the last line starts with ${pv[0]}, not the bestmove ${best}`);
    const replay = new Chess(fen);
    check(pv.every((move) => playCoordinate(replay, move)), `${label}: the line ${pv.join(' ')} is not legal in ${fen}`);
  }
  check(playCoordinate(new Chess(fen), best), `${label}: bestmove ${best} is not legal in ${fen}`);
  return best;
}

try {
  send('uci');
  const hello = await until((l) => l === 'uciok', 'uciok');
  check(hello.includes('id name Pocket Chess'), 'no id name');
  check(hello.includes('id author The Pocket Chess team'), 'no id author');
  check(hello.some((l) => l.startsWith('option name Depth type spin')), 'no Depth option');
  send('isready');
  await until((l) => l === 'readyok', 'readyok');
  send('ucinewgame');

  // A game: the engine answers, the client replies, the engine answers again.
  send('position startpos moves e2e4');
  send('go depth 3');
  let seen = await until((l) => l.startsWith('bestmove'), 'bestmove');
  const first = checkBestMove(seen, 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1', 'after 1. e4');
  const game = new Chess();
  game.move('e4');
  playCoordinate(game, first);
  const reply = game.moves({ verbose: true })[0];
  game.move(reply);
  send(`position startpos moves e2e4 ${first} ${reply.from}${reply.to}`);
  send('go depth 3');
  seen = await until((l) => l.startsWith('bestmove'), 'bestmove');
  checkBestMove(seen, game.fen(), 'second move');

  // A searched middlegame move, then an infinite search released by stop.
  const middle = 'r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11';
  send(`position fen ${middle}`);
  send('go infinite');
  send('isready');
  seen = await until((l) => l === 'readyok', 'readyok during the search', 5_000);
  check(!seen.some((l) => l.startsWith('bestmove')), 'bestmove before stop');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  check(!lines.some((l) => l.startsWith('bestmove')), 'an infinite search answered without stop');
  send('stop');
  seen = await until((l) => l.startsWith('bestmove'), 'bestmove after stop');
  checkBestMove(seen, middle, 'infinite search');

  // Refusals keep the session going.
  send('position startpos moves e2e4 e7e5 e1e3');
  send('isready');
  seen = await until((l) => l === 'readyok', 'readyok');
  check(seen.some((l) => l.startsWith("info string position refused: move 3 'e1e3'")), 'illegal move not refused');
  send('position fen 8/8/8/8/8/8/8/8 w - - 0 1');
  send('isready');
  seen = await until((l) => l === 'readyok', 'readyok');
  check(seen.some((l) => l.startsWith('info string position refused: invalid fen: ')), 'invalid fen not refused');

  // A mated side has no move.
  send('position fen rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3');
  send('go depth 2');
  seen = await until((l) => l.startsWith('bestmove'), 'bestmove');
  check(seen.at(-1) === 'bestmove (none)', `mated side answered ${seen.at(-1)}`);

  // Every go answers once, also when the answer is instant and comes while the
  // next line is being read: a thousand book moves, then no answer left over.
  const goes = 1000;
  let answers = 0;
  for (let i = 0; i < goes; ++i) {
    send('position startpos moves e2e4');
    send('go depth 1');
    answers += (await until((l) => l.startsWith('bestmove'), 'bestmove')).filter((l) => l.startsWith('bestmove')).length;
  }
  send('isready');
  answers += (await until((l) => l === 'readyok', 'readyok')).filter((l) => l.startsWith('bestmove')).length;
  check(answers === goes, `${goes} searches answered ${answers} times`);

  // Random lines: the program neither crashes nor stops answering.
  const words = ['position', 'startpos', 'fen', 'moves', 'go', 'perft', 'depth', '1', 'e2e4', 'd', 'eval', 'setoption',
    'name', 'Depth', 'value', 'OwnBook', 'false', 'stop', '8/8', 'zz', '-1', 'ucinewgame', 'infinite'];
  let seed = 7;
  const random = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed; };
  for (let i = 0; i < 300; ++i) {
    const count = random() % 7;
    let line = Array.from({ length: count }, () => words[random() % words.length]).join(' ');
    if (line.includes('go')) line += ' depth 1';
    send(line);
  }
  send('stop');
  send('isready');
  await until((l) => l === 'readyok', 'readyok after random lines', 60_000);

  send('quit');
  const code = await new Promise((resolve) => engine.on('close', resolve));
  check(code === 0, `exit code ${code} after quit`);
} catch (error) {
  failures.push(String(error.message ?? error));
  engine.kill();
}

for (const failure of failures) console.error(`FAIL ${failure}`);
if (failures.length === 0) console.log('ok   chess-uci answered every command as a client expects');
process.exit(failures.length === 0 ? 0 : 1);
