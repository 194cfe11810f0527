// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Carvolin's map pictures and its data file from the packaged sources.
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadDepartements } from './lib/admin.mjs';
import { loadEurope, loadMetropolitanShapes, loadOverseasShapes } from './lib/sources.mjs';
import { buildMap, INK, FRAME } from './lib/map.mjs';
import { colourRegions, regionAdjacency } from './lib/colouring.mjs';
import { checkRectangles, placeRectangles } from './lib/rectangles.mjs';
import { dataLine, writeCp1252, writePng, writeSvg } from './lib/output.mjs';
import { smallMap, smallMapShapes, SMALL_MAP } from './lib/minimaps.mjs';
import { WIDTH, HEIGHT } from './lib/layout.mjs';
import * as P from './lib/palette.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'carvolin');
const out = (rel) => { const path = join(root, rel); mkdirSync(dirname(path), { recursive: true }); return path; };

const departements = loadDepartements();
const metropolitan = loadMetropolitanShapes();
const overseas = loadOverseasShapes();
const base = buildMap(departements, metropolitan, overseas);
const { ids, fills } = base;

const colour = colourRegions(regionAdjacency(ids, departements), P.REGION_COLOURS.length, { 11: P.YELLOW });

const rects = placeRectangles(fills, departements.map((d) => d.index));
checkRectangles(fills, rects);

const header = 'Numéro/Rectangle/Nom/Ancien nom/Région/Préfecture/Sous-préfectures/';
writeCp1252(out('carvolin.txn'), [header, ...departements.map((d) => dataLine(d, rects.get(d.index)))]);

// Each picture again at twice its pixels, drawn from the shapes, for dense screens.
const europe = loadEurope();
const roadColours = { 0: P.SEA_CYAN, [SMALL_MAP.LAND]: P.LAND_YELLOW, [SMALL_MAP.NEIGHBOUR]: P.NEIGHBOUR_GREEN, [SMALL_MAP.TOWN]: P.TOWN_RED };
for (const ratio of [1, 2]) {
  const suffix = ratio === 1 ? '' : `@${ratio}x`;
  const map = ratio === 1 ? base : buildMap(departements, metropolitan, overseas, ratio, rects);
  writePng(out(`resources/carte${suffix}.png`), WIDTH * ratio, HEIGHT * ratio, (x, y) => {
    const mark = map.decor.get(x, y);
    if (mark === INK) return P.INK_COLOUR;
    if (mark === FRAME) return P.FRAME_COLOUR;
    const id = map.ids.get(x, y);
    if (id === 0) return P.WHITE;
    if (map.outline.get(x, y)) return P.OUTLINE;
    return P.REGION_COLOURS[colour.get(departements[id - 1].regionCode)].rgb;
  });
  writePng(out(`tests/data/carte_ids${suffix}.png`), WIDTH * ratio, HEIGHT * ratio, (x, y) => [map.fills.get(x, y), 0, 0]);

  const icon = smallMap({ width: 16, height: 16, margin: 1, ratio, metropolitan, europe, withNeighbours: false });
  writePng(out(`resources/icone${suffix}.png`), 16 * ratio, 16 * ratio,
    (x, y) => (icon.get(x, y) === SMALL_MAP.LAND ? P.LAND_YELLOW : P.SEA_TEAL));
  const roadMap = smallMap({ width: 48, height: 38, margin: 1, ratio, metropolitan, europe, withNeighbours: true,
    towns: ['75', '69', '13', '33', '31', '44'] });
  writePng(out(`resources/petite_carte${suffix}.png`), 48 * ratio, 38 * ratio, (x, y) => roadColours[roadMap.get(x, y)]);
}

// The département shapes of the 16 × 16 icon in vector form: the build draws the desktop icons from them, at each size.
writeSvg(out('resources/icone.svg'), 16, 16, P.SEA_TEAL, P.LAND_YELLOW,
  smallMapShapes({ width: 16, height: 16, margin: 1, metropolitan }));

const inside = (d) => { const r = rects.get(d.index); return [r.R - r.L - 1, r.B - r.T - 1]; };
const smallest = [...departements].sort((a, b) => {
  const [aw, ah] = inside(a), [bw, bh] = inside(b);
  return Math.min(aw, ah) - Math.min(bw, bh) || aw * ah - bw * bh;
})[0];
console.log(`${departements.length} départements; smallest rectangle inside: ${inside(smallest).join(' × ')} (${smallest.code})`);
const regionNames = new Map(departements.map((d) => [d.regionCode, d.region]));
console.log([...colour].map(([r, c]) => `${regionNames.get(r)}: ${P.REGION_COLOURS[c].name}`).join('; '));
