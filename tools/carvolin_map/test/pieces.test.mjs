// SPDX-License-Identifier: GPL-3.0-or-later
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseSvgPath } from '../lib/geometry.mjs';
import { Grid } from '../lib/grid.mjs';
import { colourRegions } from '../lib/colouring.mjs';
import { checkRectangles, placeRectangles, arrowTip } from '../lib/rectangles.mjs';
import { dataLine, writeCp1252 } from '../lib/output.mjs';

test('a relative move after z starts from the closed ring\'s first point', () => {
  assert.deepEqual(parseSvgPath('m 10,10 5,0 0,5 z m 2,3 1,0 0,1 z'),
    [[[10, 10], [15, 10], [15, 15]], [[12, 13], [13, 13], [13, 14]]]);
});

test('an inner ring is a hole and pixels are sampled at their centres', () => {
  const g = new Grid(10, 10);
  g.fillRings([[[0, 0], [10, 0], [10, 10], [0, 10]], [[3, 3], [7, 3], [7, 7], [3, 7]]], 1);
  assert.equal(g.get(0, 0), 1);
  assert.equal(g.get(5, 5), 0);
  assert.equal(g.get(2, 5), 1);
  assert.equal(g.get(3, 5), 0);
});

const triangle = new Map([['a', new Set(['b', 'c'])], ['b', new Set(['a', 'c'])], ['c', new Set(['a', 'b'])]]);

test('colouring keeps fixed regions and separates neighbours', () => {
  const colour = colourRegions(triangle, 3, { a: 2 });
  assert.equal(colour.get('a'), 2);
  assert.equal(new Set(colour.values()).size, 3);
});

test('colouring fails when the colours cannot suffice', () => {
  assert.throws(() => colourRegions(triangle, 2, {}), /cannot be told apart/);
});

// Two départements side by side, split by a one-pixel border column.
function twoBlocks() {
  const g = new Grid(30, 12);
  g.rect(1, 1, 13, 10, 1);
  g.rect(15, 1, 28, 10, 2);
  return g;
}

test('rectangles stay inside their own fill, apart, with the arrow tip inside', () => {
  const fills = twoBlocks();
  const rects = placeRectangles(fills, [1, 2]);
  checkRectangles(fills, rects);
  const a = rects.get(1), b = rects.get(2);
  assert.ok(a.R < b.L, 'rectangles, borders included, do not meet');
  assert.equal(fills.get(...arrowTip(a)), 1);
});

test('the checks refuse a rectangle leaving its fill, two that touch, a thin one', () => {
  const fills = twoBlocks();
  const cases = [
    [new Map([[1, { L: 8, T: 0, R: 16, B: 8 }]]), /not its own/],
    [new Map([[1, { L: 8, T: 0, R: 14, B: 8 }], [2, { L: 14, T: 0, R: 20, B: 8 }]]), /overlap/],
    [new Map([[1, { L: 0, T: 0, R: 4, B: 8 }]]), /too small/],
  ];
  for (const [rects, error] of cases) assert.throws(() => checkRectangles(fills, rects), error);
});

test('data lines close each field with a slash and refuse a slash inside', () => {
  const d = { code: '2A', name: 'Corse-du-Sud', formerName: '=', region: 'Corse', prefecture: 'Ajaccio', subprefectures: ['Sartène'] };
  const rect = { L: 1, T: 2, R: 8, B: 9 };
  assert.equal(dataLine(d, rect), '2A/1,2,8,9,/Corse-du-Sud/=/Corse/Ajaccio/Sartène/');
  assert.throws(() => dataLine({ ...d, name: 'A/B' }, rect), /holds/);
});

test('the data file is Windows-1252 with CR LF and refuses other characters', () => {
  const path = join(mkdtempSync(join(tmpdir(), 'carvolin-')), 'x.txn');
  writeCp1252(path, ['Réunion', 'Haÿ']);
  assert.deepEqual([...readFileSync(path)], [0x52, 0xe9, 0x75, 0x6e, 0x69, 0x6f, 0x6e, 13, 10, 0x48, 0x61, 0xff, 13, 10]);
  assert.throws(() => writeCp1252(path, ['Łódź']), /no Windows-1252 code/);
});
