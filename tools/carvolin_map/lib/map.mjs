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

// One-pixel outlines: along the coast, and between two départements on the
// side of the larger one, so that the smallest keep room for a rectangle.
function outlineOf(ids) {
  const size = new Map();
  for (const id of ids.cells) size.set(id, (size.get(id) ?? 0) + 1);
  const outline = new Grid(ids.width, ids.height);
  for (let y = 0; y < ids.height; y++)
    for (let x = 0; x < ids.width; x++) {
      const id = ids.get(x, y);
      if (id === 0) continue;
      const neighbours = [[1, 0], [-1, 0], [0, 1], [0, -1]].map(([dx, dy]) => ids.get(x + dx, y + dy));
      const yields = (n) => n !== 0 && n !== id && (size.get(id) > size.get(n) || (size.get(id) === size.get(n) && id > n));
      if (neighbours.some((n) => n === 0 || yields(n))) outline.set(x, y, 1);
    }
  return outline;
}

function drawGroup(ids, shapes, codes, indexOf, target) {
  const place = fitInto(bounds(codes.map((c) => shapes.get(c))), target);
  for (const code of codes) ids.fillRings(transform(shapes.get(code), place), indexOf.get(code));
}

// Lays out départements and insets; returns the raw fills, the outlines,
// the fills left once outlines and decorations are taken out, and the decorations.
export function buildMap(departements, metropolitan, overseas) {
  const indexOf = new Map(departements.map((d) => [d.code, d.index]));
  const ids = new Grid(WIDTH, HEIGHT);
  const toPixels = (x, y) => [MAIN.dx + x * MAIN.scale, MAIN.dy + y * MAIN.scale];
  for (const [code, rings] of metropolitan) ids.fillRings(transform(rings, toPixels), indexOf.get(code));
  closeSeams(ids);

  const decor = new Grid(WIDTH, HEIGHT);
  const ink = (x, y) => decor.set(x, y, INK);

  const paris = PARIS_INSET;
  decor.frame(paris.frame.x0, paris.frame.y0, paris.frame.x1, paris.frame.y1, FRAME);
  paris.title.forEach((line, i) => drawText(line, paris.titleAt.x, paris.titleAt.y + i * 7, ink));
  drawGroup(ids, metropolitan, PETITE_COURONNE, indexOf, paris.content);

  drawText(DOM_INSET.title, DOM_INSET.titleAt.x, DOM_INSET.titleAt.y, ink);
  for (const box of DOM_INSET.boxes) {
    decor.frame(box.frame.x0, box.frame.y0, box.frame.x1, box.frame.y1, FRAME);
    drawText(departements[indexOf.get(box.code) - 1].name, box.labelAt.x, box.labelAt.y, ink);
    drawGroup(ids, overseas, [box.code], indexOf, box.content);
  }

  const outline = outlineOf(ids);
  const fills = new Grid(WIDTH, HEIGHT);
  for (let i = 0; i < ids.cells.length; i++) {
    if (ids.cells[i] !== 0 && decor.cells[i] !== 0) throw new Error('a label or frame covers land');
    fills.cells[i] = outline.cells[i] ? 0 : ids.cells[i];
  }
  return { ids, outline, fills, decor };
}
