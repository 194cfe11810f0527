// SPDX-License-Identifier: GPL-3.0-or-later
import { bounds, fitInto, transform } from './geometry.mjs';
import { Grid } from './grid.mjs';

const LAND = 1, NEIGHBOUR = 2, TOWN = 3;

const mercator = (lat) => Math.log(Math.tan(Math.PI / 4 + (lat * Math.PI) / 360));

// The SVG is close to a Mercator map: fit lon/lat onto its units by matching
// the bounding boxes of mainland France in both sources.
function lonLatToSvg(svgMainland, europe) {
  const ring = europe.france.map((p) => p[0]).sort((a, b) => b.length - a.length)[0];
  const lons = ring.map((p) => p[0]), ys = ring.map((p) => mercator(p[1]));
  const [lon0, lon1] = [Math.min(...lons), Math.max(...lons)];
  const [m0, m1] = [Math.min(...ys), Math.max(...ys)];
  const sx = (svgMainland.x1 - svgMainland.x0) / (lon1 - lon0);
  const sy = (svgMainland.y1 - svgMainland.y0) / (m1 - m0);
  return (lon, lat) => [svgMainland.x0 + (lon - lon0) * sx, svgMainland.y0 + (m1 - mercator(lat)) * sy];
}

function ringCentroid(ring) {
  let a = 0, cx = 0, cy = 0;
  for (let i = 0; i < ring.length; i++) {
    const [x0, y0] = ring[i], [x1, y1] = ring[(i + 1) % ring.length];
    const c = x0 * y1 - x1 * y0;
    a += c; cx += (x0 + x1) * c; cy += (y0 + y1) * c;
  }
  return [cx / (3 * a), cy / (3 * a)];
}

// France fitted inside the margin, in device pixels.
function placing(all, width, height, margin, ratio) {
  return fitInto(bounds(all), { x0: margin * ratio, y0: margin * ratio, x1: (width - margin) * ratio,
    y1: (height - margin) * ratio });
}

// A small map: neighbours from Natural Earth, France from the département shapes,
// towns as single pixels at the centres of their départements; ratio device
// pixels for each of the width × height pixels, a town a ratio × ratio block.
export function smallMap({ width, height, margin, ratio = 1, metropolitan, europe, towns = [], withNeighbours }) {
  const all = [...metropolitan.values()];
  const mainland = bounds([...metropolitan].filter(([c]) => c !== '2A' && c !== '2B').map(([, r]) => r));
  const place = placing(all, width, height, margin, ratio);
  const grid = new Grid(width * ratio, height * ratio);
  if (withNeighbours) {
    const toSvg = lonLatToSvg(mainland, europe);
    const project = (rings) => transform(transform(rings, toSvg), place);
    for (const p of europe.france) grid.fillRings(project(p), LAND);
    for (const p of europe.others) grid.fillRings(project(p), NEIGHBOUR);
  }
  for (const rings of all) grid.fillRings(transform(rings, place), LAND);
  for (const code of towns) {
    const [x, y] = place(...ringCentroid([...metropolitan.get(code)].sort((a, b) => b.length - a.length)[0]));
    const [tx, ty] = [Math.floor(x / ratio) * ratio, Math.floor(y / ratio) * ratio];
    grid.rect(tx, ty, tx + ratio - 1, ty + ratio - 1, TOWN);
  }
  return grid;
}

// The département shapes placed as smallMap places them, for a vector copy.
export function smallMapShapes({ width, height, margin, metropolitan }) {
  const all = [...metropolitan.values()];
  const place = placing(all, width, height, margin, 1);
  return all.map((rings) => transform(rings, place));
}

export const SMALL_MAP = { LAND, NEIGHBOUR, TOWN };
