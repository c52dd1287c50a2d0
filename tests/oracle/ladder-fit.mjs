// Ratings from game results: the maximum-likelihood fit of the Elo model
// (expected score 1 / (1 + 10^(-d/400)), a draw counting half), the fixed
// players' ratings held, with each rating's standard error from the inverse
// of the information matrix.
const K = Math.log(10) / 400;
const expected = (ra, rb) => 1 / (1 + Math.exp(-K * (ra - rb)));

// games: { a, b, score } with a's score; fixed: { id: rating }.
// Returns { players: { id: { rating, se, games, score } } }.
export function fitRatings(games, fixed) {
  const stats = {};
  for (const g of games) {
    for (const [id, s] of [[g.a, g.score], [g.b, 1 - g.score]]) {
      const p = (stats[id] ??= { games: 0, score: 0 });
      p.games += 1;
      p.score += s;
    }
  }
  // Only players with a path of games to a fixed one have a rating.
  const group = {};
  const root = (id) => (group[id] === id ? id : (group[id] = root(group[id])));
  for (const id of Object.keys(stats)) group[id] = id;
  for (const g of games) group[root(g.a)] = root(g.b);
  const anchoredGroups = new Set(Object.keys(stats).filter((id) => id in fixed).map(root));
  const free = Object.keys(stats).filter((id) => !(id in fixed) && anchoredGroups.has(root(id)));
  const index = new Map(free.map((id, i) => [id, i]));
  const rating = {};
  for (const id of Object.keys(stats)) rating[id] = fixed[id] ?? 1200;

  // A pairing won or lost outright has no finite estimate: it gets one
  // virtual draw, enough to keep the fit finite.
  const pairs = new Map();
  for (const g of games) {
    const key = `${g.a}\t${g.b}`;
    const p = pairs.get(key) ?? { a: g.a, b: g.b, n: 0, s: 0 };
    p.n += 1;
    p.s += g.score;
    pairs.set(key, p);
  }
  for (const [key, p] of pairs) {
    if (![p.a, p.b].every((id) => id in fixed || index.has(id))) pairs.delete(key);
    else if (p.s === 0 || p.s === p.n) { p.n += 1; p.s += 0.5; }
  }

  const n = free.length;
  let information = [];
  for (let iteration = 0; iteration < 100; iteration += 1) {
    const gradient = new Array(n).fill(0);
    information = Array.from({ length: n }, () => new Array(n).fill(0));
    for (const p of pairs.values()) {
      const e = expected(rating[p.a], rating[p.b]);
      const g = K * (p.s - p.n * e);
      const h = K * K * p.n * e * (1 - e);
      const ia = index.get(p.a);
      const ib = index.get(p.b);
      if (ia !== undefined) { gradient[ia] += g; information[ia][ia] += h; }
      if (ib !== undefined) { gradient[ib] -= g; information[ib][ib] += h; }
      if (ia !== undefined && ib !== undefined) { information[ia][ib] -= h; information[ib][ia] -= h; }
    }
    const step = solve(information, gradient);
    if (!step) break;
    let largest = 0;
    for (let i = 0; i < n; i += 1) {
      const clamped = Math.max(-400, Math.min(400, step[i]));
      rating[free[i]] += clamped;
      largest = Math.max(largest, Math.abs(clamped));
    }
    if (largest < 0.01) break;
  }
  const covariance = invert(information);
  const players = {};
  for (const id of Object.keys(stats)) {
    const i = index.get(id);
    if (i === undefined && !(id in fixed)) {
      players[id] = { rating: NaN, se: Infinity, games: stats[id].games, score: stats[id].score };
      continue;
    }
    const se = i === undefined ? 0 : covariance ? Math.sqrt(covariance[i][i]) : Infinity;
    players[id] = { rating: rating[id], se, games: stats[id].games, score: stats[id].score };
  }
  return { players };
}

// Gaussian elimination with partial pivoting; null when singular (a player
// with no path of games to a fixed one).
function solve(matrix, vector) {
  const n = vector.length;
  const a = matrix.map((row, i) => [...row, vector[i]]);
  for (let col = 0; col < n; col += 1) {
    let pivot = col;
    for (let r = col + 1; r < n; r += 1) if (Math.abs(a[r][col]) > Math.abs(a[pivot][col])) pivot = r;
    if (Math.abs(a[pivot][col]) < 1e-12) return null;
    [a[col], a[pivot]] = [a[pivot], a[col]];
    for (let r = 0; r < n; r += 1) {
      if (r === col) continue;
      const f = a[r][col] / a[col][col];
      for (let c = col; c <= n; c += 1) a[r][c] -= f * a[col][c];
    }
  }
  return a.map((row, i) => row[n] / row[i]);
}

function invert(matrix) {
  const n = matrix.length;
  const columns = [];
  for (let j = 0; j < n; j += 1) {
    const unit = new Array(n).fill(0);
    unit[j] = 1;
    const column = solve(matrix, unit);
    if (!column) return null;
    columns.push(column);
  }
  return Array.from({ length: n }, (_, i) => columns.map((c) => c[i]));
}
