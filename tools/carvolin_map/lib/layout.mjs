// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything sits on the 316 × 338 picture.
export const WIDTH = 316;
export const HEIGHT = 338;

// SVG units to pixels for metropolitan France: Finistère touches the left, Corsica the bottom right.
export const MAIN = { scale: 0.5, dx: 8, dy: 42 };

export const PETITE_COURONNE = ['75', '92', '93', '94'];

// Over the Channel, clear of the Cotentin and Brittany.
export const PARIS_INSET = {
  frame: { x0: 1, y0: 1, x1: 73, y1: 85 },
  title: ['Paris et', 'petite couronne'],
  titleAt: { x: 4, y: 4 },
  content: { x0: 4, y0: 19, x1: 70, y1: 82 },
};

// In the Atlantic off the Vendée and the Landes, one box a département.
const DOM_TOP = 204;
const DOM_BOX_HEIGHT = 26;
export const DOM_INSET = {
  title: 'DOM',
  titleAt: { x: 2, y: 197 },
  boxes: ['971', '972', '973', '974', '976'].map((code, i) => {
    const y0 = DOM_TOP + i * (DOM_BOX_HEIGHT + 1);
    return {
      code,
      frame: { x0: 1, y0, x1: 75, y1: y0 + DOM_BOX_HEIGHT - 1 },
      labelAt: { x: 4, y: y0 + 10 },
      content: { x0: 47, y0: y0 + 2, x1: 73, y1: y0 + DOM_BOX_HEIGHT - 3 },
    };
  }),
};
