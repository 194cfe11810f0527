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
