// SPDX-License-Identifier: GPL-3.0-or-later
// Polygons are arrays of rings, rings arrays of [x, y]; filled even-odd so
// enclaves (Valréas, the Hautes-Pyrénées islands) come out as holes.

export function parseSvgPath(d) {
  const tokens = d.match(/[a-zA-Z]|-?\d*\.?\d+(?:e-?\d+)?/g);
  const rings = [];
  let cx = 0, cy = 0, startX = 0, startY = 0, i = 0;
  while (i < tokens.length) {
    const cmd = tokens[i++];
    if (cmd === 'z' || cmd === 'Z') { cx = startX; cy = startY; continue; }
    if (cmd !== 'm' && cmd !== 'M') throw new Error(`unsupported path command ${cmd}`);
    const ring = [];
    while (i < tokens.length && !/[a-zA-Z]/.test(tokens[i])) {
      const x = Number(tokens[i]), y = Number(tokens[i + 1]);
      i += 2;
      if (cmd === 'm') { cx += x; cy += y; } else { cx = x; cy = y; }
      if (ring.length === 0) { startX = cx; startY = cy; }
      ring.push([cx, cy]);
    }
    rings.push(ring);
  }
  return rings;
}

export function bounds(polygons) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const rings of polygons)
    for (const ring of rings)
      for (const [x, y] of ring) {
        x0 = Math.min(x0, x); y0 = Math.min(y0, y);
        x1 = Math.max(x1, x); y1 = Math.max(y1, y);
      }
  return { x0, y0, x1, y1 };
}

export function transform(rings, fn) {
  return rings.map((ring) => ring.map(([x, y]) => fn(x, y)));
}

// Maps a bounding box onto a target box, same scale on both axes, centred.
export function fitInto(box, target) {
  const scale = Math.min((target.x1 - target.x0) / (box.x1 - box.x0),
    (target.y1 - target.y0) / (box.y1 - box.y0));
  const dx = target.x0 + ((target.x1 - target.x0) - (box.x1 - box.x0) * scale) / 2;
  const dy = target.y0 + ((target.y1 - target.y0) - (box.y1 - box.y0) * scale) / 2;
  return (x, y) => [dx + (x - box.x0) * scale, dy + (y - box.y0) * scale];
}
