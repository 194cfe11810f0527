// SPDX-License-Identifier: GPL-3.0-or-later
import { writeFileSync } from 'node:fs';
import iconv from 'iconv-lite';
import { PNG } from 'pngjs';

// pixel(x, y) gives [r, g, b]; written as 8-bit RGB without alpha.
export function writePng(path, width, height, pixel) {
  const png = new PNG({ width, height, colorType: 2, inputColorType: 2, inputHasAlpha: false });
  png.data = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) png.data.set(pixel(x, y), (y * width + x) * 3);
  writeFileSync(path, PNG.sync.write(png, { colorType: 2, inputColorType: 2, inputHasAlpha: false }));
}

// A picture of shapes on a plain ground: each shape (an array of rings, holes
// even-odd) one path, stroked in its own colour so that neighbours leave no seam.
export function writeSvg(path, width, height, ground, colour, shapes) {
  const hex = ([r, g, b]) => `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
  // Points closer than a sixteenth of a pixel add nothing at any size the icon is drawn at.
  const ring = (points) => {
    const kept = [];
    for (const p of points) {
      const last = kept[kept.length - 1];
      if (!last || Math.hypot(p[0] - last[0], p[1] - last[1]) >= 1 / 16) kept.push(p);
    }
    return `M${kept.map(([x, y]) => `${+x.toFixed(2)} ${+y.toFixed(2)}`).join('L')}Z`;
  };
  writeFileSync(path, [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
    `  <rect width="${width}" height="${height}" fill="${hex(ground)}"/>`,
    `  <g fill="${hex(colour)}" fill-rule="evenodd" stroke="${hex(colour)}" stroke-width="0.12" stroke-linejoin="round">`,
    ...shapes.map((rings) => `    <path d="${rings.map(ring).join('')}"/>`),
    '  </g>',
    '</svg>',
    '',
  ].join('\n'));
}

// Windows-1252, CR LF after every line; refuses any character that would not survive.
export function writeCp1252(path, lines) {
  const text = lines.map((l) => `${l}\r\n`).join('');
  const bytes = iconv.encode(text, 'windows-1252');
  if (iconv.decode(bytes, 'windows-1252') !== text) {
    const bad = [...text].find((ch) => iconv.decode(iconv.encode(ch, 'windows-1252'), 'windows-1252') !== ch);
    throw new Error(`character ${JSON.stringify(bad)} has no Windows-1252 code`);
  }
  writeFileSync(path, bytes);
}

export function dataLine(d, rect) {
  const fields = [d.code, `${rect.L},${rect.T},${rect.R},${rect.B},`, d.name, d.formerName, d.region,
    d.prefecture, ...d.subprefectures];
  for (const f of fields.filter((_, i) => i !== 1))
    if (f.includes('/') || f === '') throw new Error(`line ${d.code}: field "${f}" is empty or holds "/"`);
  return fields.map((f) => `${f}/`).join('');
}
