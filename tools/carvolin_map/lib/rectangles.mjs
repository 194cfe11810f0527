// SPDX-License-Identifier: GPL-3.0-or-later
// Click rectangles: the interior (L < x < R, T < y < B) lies in the
// département's own fill; rectangles, borders included, never meet.
const MIN_INSIDE = 4;
const MAX_INSIDE = 14;

function ownPixels(fills, id) {
  let x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1, sx = 0, sy = 0, n = 0;
  for (let y = 0; y < fills.height; y++)
    for (let x = 0; x < fills.width; x++)
      if (fills.get(x, y) === id) {
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
        sx += x; sy += y; n++;
      }
  return { x0, y0, x1, y1, cx: sx / n, cy: sy / n, count: n };
}

// Summed-area table of a predicate over the grid, for O(1) rectangle counts.
function summed(grid, predicate) {
  const w = grid.width + 1;
  const s = new Int32Array(w * (grid.height + 1));
  for (let y = 0; y < grid.height; y++)
    for (let x = 0; x < grid.width; x++)
      s[(y + 1) * w + x + 1] = (predicate(x, y) ? 1 : 0) + s[y * w + x + 1] + s[(y + 1) * w + x] - s[y * w + x];
  return (x0, y0, x1, y1) => s[(y1 + 1) * w + x1 + 1] - s[y0 * w + x1 + 1] - s[(y1 + 1) * w + x0] + s[y0 * w + x0];
}

// The pole: the own pixel farthest from anything else, nearest the centroid on ties.
function pole(fills, id, area) {
  let best = null;
  for (let y = area.y0; y <= area.y1; y++)
    for (let x = area.x0; x <= area.x1; x++) {
      if (fills.get(x, y) !== id) continue;
      let r = 1;
      while (r < 40 && [...Array(2 * r + 1).keys()].every((k) =>
        fills.get(x - r + k, y - r) === id && fills.get(x - r + k, y + r) === id &&
        fills.get(x - r, y - r + k) === id && fills.get(x + r, y - r + k) === id)) r++;
      const d = Math.hypot(x - area.cx, y - area.cy);
      if (!best || r > best.r || (r === best.r && d < best.d)) best = { x, y, r, d };
    }
  return best;
}

function bestRectangle(fills, id, taken) {
  const area = ownPixels(fills, id);
  if (area.count === 0) throw new Error(`département line ${id} has no pixel`);
  const centre = pole(fills, id, area);
  const own = summed(fills, (x, y) => fills.get(x, y) === id);
  let best = null;
  for (let h = MIN_INSIDE; h <= MAX_INSIDE; h++)
    for (let w = MIN_INSIDE; w <= MAX_INSIDE; w++)
      for (let t = area.y0 - 1; t + h + 1 <= area.y1 + 1; t++)
        for (let l = area.x0 - 1; l + w + 1 <= area.x1 + 1; l++) {
          const r = l + w + 1, b = t + h + 1;
          if (own(l + 1, t + 1, r - 1, b - 1) !== w * h) continue;
          if (taken(l, t, r, b) !== 0) continue;
          const off = Math.hypot((l + r) / 2 - centre.x, (t + b) / 2 - centre.y);
          const score = 3 * Math.min(w, h) + Math.max(w, h) - 0.6 * off;
          if (!best || score > best.score) best = { L: l, T: t, R: r, B: b, score };
        }
  if (!best) throw new Error(`département line ${id}: no ${MIN_INSIDE} × ${MIN_INSIDE} rectangle fits`);
  return { L: best.L, T: best.T, R: best.R, B: best.B };
}

// Smallest départements choose first, so their neighbours give way.
export function placeRectangles(fills, ids) {
  const sizes = ids.map((id) => ({ id, count: ownPixels(fills, id).count })).sort((a, b) => a.count - b.count);
  const claimed = new Uint8Array(fills.width * fills.height);
  const result = new Map();
  for (const { id } of sizes) {
    const taken = summed(fills, (x, y) => claimed[y * fills.width + x] === 1);
    const rect = bestRectangle(fills, id, (l, t, r, b) =>
      (l < 0 || t < 0 || r >= fills.width || b >= fills.height) ? 1 : taken(l, t, r, b));
    for (let y = rect.T; y <= rect.B; y++)
      for (let x = rect.L; x <= rect.R; x++) claimed[y * fills.width + x] = 1;
    result.set(id, rect);
  }
  return result;
}

export const arrowTip = ({ L, T, R, B }) => [Math.trunc(L / 2) + Math.trunc(R / 2), Math.trunc(T / 2) + Math.trunc(B / 2)];

// Everything the quiz relies on, checked on the id map itself.
export function checkRectangles(fills, rects) {
  for (const [id, rect] of rects) {
    const { L, T, R, B } = rect;
    if (R - L < MIN_INSIDE + 1 || B - T < MIN_INSIDE + 1) throw new Error(`line ${id}: rectangle too small`);
    for (let y = T + 1; y < B; y++)
      for (let x = L + 1; x < R; x++)
        if (fills.get(x, y) !== id) throw new Error(`line ${id}: pixel ${x},${y} of its rectangle is not its own`);
    const [tx, ty] = arrowTip(rect);
    if (fills.get(tx, ty) !== id) throw new Error(`line ${id}: arrow tip ${tx},${ty} falls outside`);
  }
  const all = [...rects];
  for (let i = 0; i < all.length; i++)
    for (let j = i + 1; j < all.length; j++) {
      const [a, p] = all[i], [b, q] = all[j];
      if (p.L <= q.R && q.L <= p.R && p.T <= q.B && q.T <= p.B) throw new Error(`lines ${a} and ${b}: rectangles overlap`);
    }
}
