// SPDX-License-Identifier: GPL-3.0-or-later
// A width × height array of small integers (ids or colour indices).
export class Grid {
  constructor(width, height, fill = 0) {
    this.width = width;
    this.height = height;
    this.cells = new Int32Array(width * height).fill(fill);
  }

  inside(x, y) { return x >= 0 && y >= 0 && x < this.width && y < this.height; }
  get(x, y) { return this.inside(x, y) ? this.cells[y * this.width + x] : 0; }
  set(x, y, v) { if (this.inside(x, y)) this.cells[y * this.width + x] = v; }

  // Scanline fill sampled at pixel centres, no anti-aliasing.
  fillRings(rings, value) {
    const edges = [];
    for (const ring of rings)
      for (let i = 0; i < ring.length; i++) {
        const a = ring[i], b = ring[(i + 1) % ring.length];
        if (a[1] !== b[1]) edges.push(a, b);
      }
    for (let y = 0; y < this.height; y++) {
      const sy = y + 0.5;
      const xs = [];
      for (let i = 0; i < edges.length; i += 2) {
        const [ax, ay] = edges[i], [bx, by] = edges[i + 1];
        if ((ay <= sy) !== (by <= sy)) xs.push(ax + (sy - ay) * (bx - ax) / (by - ay));
      }
      xs.sort((p, q) => p - q);
      for (let k = 0; k + 1 < xs.length; k += 2) {
        const from = Math.max(0, Math.ceil(xs[k] - 0.5));
        const to = Math.min(this.width - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
        for (let x = from; x <= to; x++) this.cells[y * this.width + x] = value;
      }
    }
  }

  rect(x0, y0, x1, y1, value) {
    for (let y = y0; y <= y1; y++)
      for (let x = x0; x <= x1; x++) this.set(x, y, value);
  }
}
