// SPDX-License-Identifier: GPL-3.0-or-later
import { bounds, fitInto, transform } from './geometry.mjs';
import { Grid } from './grid.mjs';
import { drawText } from './font.mjs';
import { WIDTH, HEIGHT, MAIN, PETITE_COURONNE, PARIS_INSET, DOM_INSET } from './layout.mjs';

export const INK = 1;
export const FRAME = 2;

// Rounding in the SVG leaves hairline seams between neighbours; a pixel
// lost between two départements goes to the one on its left or above.
function closeSeams(ids) {
  for (let y = 0; y < ids.height; y++)
    for (let x = 0; x < ids.width; x++) {
      if (ids.get(x, y) !== 0) continue;
      for (const [ax, ay, bx, by] of [[x - 1, y, x + 1, y], [x, y - 1, x, y + 1]]) {
        const a = ids.get(ax, ay), b = ids.get(bx, by);
        if (a !== 0 && b !== 0 && a !== b) { ids.set(x, y, a); break; }
      }
    }
}

// Outlines one pixel wide at 1× (ratio pixels at higher ratios): along the
// coast, and between two départements on the side of the larger one, so that
// the smallest keep room for a rectangle. A kept pixel is never outline: its
// neighbours take the outline instead.
function outlineOf(ids, ratio, kept) {
  const size = new Map();
  for (const id of ids.cells) size.set(id, (size.get(id) ?? 0) + 1);
  const outline = new Grid(ids.width, ids.height);
  for (let y = 0; y < ids.height; y++)
    for (let x = 0; x < ids.width; x++) {
      const id = ids.get(x, y);
      if (id === 0 || kept.get(x, y)) continue;
      const yields = (n, nx, ny) => n !== 0 && n !== id
        && (kept.get(nx, ny) || size.get(id) > size.get(n) || (size.get(id) === size.get(n) && id > n));
      let edge = false;
      for (let d = 1; d <= ratio && !edge; d++)
        for (const [dx, dy] of [[d, 0], [-d, 0], [0, d], [0, -d]]) {
          const n = ids.get(x + dx, y + dy);
          if (n === 0 || yields(n, x + dx, y + dy)) edge = true;
        }
      if (edge) outline.set(x, y, 1);
    }
  return outline;
}

function drawGroup(ids, shapes, codes, indexOf, target, ratio) {
  const scaled = { x0: target.x0 * ratio, y0: target.y0 * ratio, x1: target.x1 * ratio, y1: target.y1 * ratio };
  const place = fitInto(bounds(codes.map((c) => shapes.get(c))), scaled);
  for (const code of codes) ids.fillRings(transform(shapes.get(code), place), indexOf.get(code));
}

// The frames and lettering are pixel art: at a higher ratio each pixel becomes a square block.
function drawDecor(departements, indexOf, ratio) {
  const decor = new Grid(WIDTH * ratio, HEIGHT * ratio);
  const mark = (value) => (x, y) => decor.rect(x * ratio, y * ratio, x * ratio + ratio - 1, y * ratio + ratio - 1, value);
  const ink = mark(INK);
  const frame = (f) => {
    const plot = mark(FRAME);
    for (let x = f.x0; x <= f.x1; x++) { plot(x, f.y0); plot(x, f.y1); }
    for (let y = f.y0; y <= f.y1; y++) { plot(f.x0, y); plot(f.x1, y); }
  };
  frame(PARIS_INSET.frame);
  PARIS_INSET.title.forEach((line, i) => drawText(line, PARIS_INSET.titleAt.x, PARIS_INSET.titleAt.y + i * 7, ink));
  drawText(DOM_INSET.title, DOM_INSET.titleAt.x, DOM_INSET.titleAt.y, ink);
  for (const box of DOM_INSET.boxes) {
    frame(box.frame);
    drawText(departements[indexOf.get(box.code) - 1].name, box.labelAt.x, box.labelAt.y, ink);
  }
  return decor;
}

// Lays out départements and insets, drawn from the shapes at ratio pixels per
// map pixel; returns the raw fills, the outlines, the fills left once outlines
// and decorations are taken out, and the decorations. The click rectangles,
// placed on the 1× map, are given at higher ratios: the finer sampling may put
// an edge pixel of one across a border, and there the rectangle wins, so that
// the picture shows the département that a click finds.
export function buildMap(departements, metropolitan, overseas, ratio = 1, rects = new Map()) {
  const indexOf = new Map(departements.map((d) => [d.code, d.index]));
  const ids = new Grid(WIDTH * ratio, HEIGHT * ratio);
  const toPixels = (x, y) => [ratio * (MAIN.dx + x * MAIN.scale), ratio * (MAIN.dy + y * MAIN.scale)];
  for (const [code, rings] of metropolitan) ids.fillRings(transform(rings, toPixels), indexOf.get(code));
  closeSeams(ids);

  const decor = drawDecor(departements, indexOf, ratio);

  drawGroup(ids, metropolitan, PETITE_COURONNE, indexOf, PARIS_INSET.content, ratio);
  for (const box of DOM_INSET.boxes) drawGroup(ids, overseas, [box.code], indexOf, box.content, ratio);

  const kept = new Grid(ids.width, ids.height);
  for (const [id, { L, T, R, B }] of rects) {
    ids.rect((L + 1) * ratio, (T + 1) * ratio, R * ratio - 1, B * ratio - 1, id);
    kept.rect((L + 1) * ratio, (T + 1) * ratio, R * ratio - 1, B * ratio - 1, 1);
  }
  const outline = outlineOf(ids, ratio, kept);
  const fills = new Grid(ids.width, ids.height);
  for (let i = 0; i < ids.cells.length; i++) {
    if (ids.cells[i] !== 0 && decor.cells[i] !== 0) throw new Error('a label or frame covers land');
    fills.cells[i] = outline.cells[i] ? 0 : ids.cells[i];
  }
  return { ids, outline, fills, decor };
}
