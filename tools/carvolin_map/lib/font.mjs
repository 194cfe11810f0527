// SPDX-License-Identifier: GPL-3.0-or-later
// A 5-pixel-high capital font drawn for this map; letters keep their own width.
const GLYPHS = {
  A: ['.#.', '#.#', '###', '#.#', '#.#'],
  B: ['##.', '#.#', '##.', '#.#', '##.'],
  C: ['.##', '#..', '#..', '#..', '.##'],
  D: ['##.', '#.#', '#.#', '#.#', '##.'],
  E: ['###', '#..', '##.', '#..', '###'],
  F: ['###', '#..', '##.', '#..', '#..'],
  G: ['.##', '#..', '#.#', '#.#', '.##'],
  H: ['#.#', '#.#', '###', '#.#', '#.#'],
  I: ['###', '.#.', '.#.', '.#.', '###'],
  J: ['..#', '..#', '..#', '#.#', '.#.'],
  K: ['#.#', '#.#', '##.', '#.#', '#.#'],
  L: ['#..', '#..', '#..', '#..', '###'],
  M: ['#...#', '##.##', '#.#.#', '#...#', '#...#'],
  N: ['#..#', '##.#', '#.##', '#..#', '#..#'],
  O: ['.#.', '#.#', '#.#', '#.#', '.#.'],
  P: ['##.', '#.#', '##.', '#..', '#..'],
  Q: ['.#.', '#.#', '#.#', '##.', '.##'],
  R: ['##.', '#.#', '##.', '#.#', '#.#'],
  S: ['.##', '#..', '.#.', '..#', '##.'],
  T: ['###', '.#.', '.#.', '.#.', '.#.'],
  U: ['#.#', '#.#', '#.#', '#.#', '###'],
  V: ['#.#', '#.#', '#.#', '#.#', '.#.'],
  W: ['#...#', '#...#', '#.#.#', '##.##', '#...#'],
  X: ['#.#', '#.#', '.#.', '#.#', '#.#'],
  Y: ['#.#', '#.#', '.#.', '.#.', '.#.'],
  Z: ['###', '..#', '.#.', '#..', '###'],
  ' ': ['..', '..', '..', '..', '..'],
};

export const TEXT_HEIGHT = 5;

// Accented capitals are drawn as their base letter with a mark two rows above.
function glyphOf(ch) {
  const base = ch.normalize('NFD')[0];
  const glyph = GLYPHS[base];
  if (!glyph) throw new Error(`no glyph for "${ch}"`);
  return { glyph, accented: base !== ch };
}

export function textWidth(text) {
  let width = 0;
  for (const ch of text.toUpperCase()) width += glyphOf(ch).glyph[0].length + 1;
  return Math.max(0, width - 1);
}

// Calls plot(x, y) for each ink pixel of text whose top-left is (x, y).
export function drawText(text, x, y, plot) {
  let cx = x;
  for (const ch of text.toUpperCase()) {
    const { glyph, accented } = glyphOf(ch);
    glyph.forEach((row, dy) => {
      [...row].forEach((c, dx) => { if (c === '#') plot(cx + dx, y + dy); });
    });
    if (accented) plot(cx + glyph[0].length - 1, y - 2);
    cx += glyph[0].length + 1;
  }
}
