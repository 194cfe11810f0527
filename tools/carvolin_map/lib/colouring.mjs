// SPDX-License-Identifier: GPL-3.0-or-later
// Regions adjacent when two of their départements share a pixel edge on the map.
export function regionAdjacency(ids, departements) {
  const regionOf = (id) => departements[id - 1].regionCode;
  const pairs = new Set();
  const note = (a, b) => {
    if (a === 0 || b === 0) return;
    const ra = regionOf(a), rb = regionOf(b);
    if (ra !== rb) pairs.add(ra < rb ? `${ra}|${rb}` : `${rb}|${ra}`);
  };
  for (let y = 0; y < ids.height; y++)
    for (let x = 0; x < ids.width; x++) {
      note(ids.get(x, y), ids.get(x + 1, y));
      note(ids.get(x, y), ids.get(x, y + 1));
    }
  const adjacency = new Map();
  for (const d of departements) adjacency.set(d.regionCode, new Set());
  for (const p of pairs) {
    const [a, b] = p.split('|');
    adjacency.get(a).add(b);
    adjacency.get(b).add(a);
  }
  return adjacency;
}

// Backtracking colouring with some regions fixed; most constrained first,
// least used colour first so the five stay balanced.
export function colourRegions(adjacency, colourCount, fixed) {
  const colour = new Map(Object.entries(fixed));
  const order = [...adjacency.keys()].filter((r) => !colour.has(r))
    .sort((a, b) => adjacency.get(b).size - adjacency.get(a).size || a.localeCompare(b));
  const used = new Array(colourCount).fill(0);
  for (const c of colour.values()) used[c]++;

  const place = (k) => {
    if (k === order.length) return true;
    const region = order[k];
    const candidates = [...used.keys()].sort((a, b) => used[a] - used[b] || a - b);
    for (const c of candidates) {
      if ([...adjacency.get(region)].some((n) => colour.get(n) === c)) continue;
      colour.set(region, c); used[c]++;
      if (place(k + 1)) return true;
      colour.delete(region); used[c]--;
    }
    return false;
  };
  if (!place(0)) throw new Error(`regions cannot be told apart with ${colourCount} colours`);
  return colour;
}
