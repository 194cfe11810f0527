// SPDX-License-Identifier: GPL-3.0-or-later
export const WHITE = [255, 255, 255];
export const OUTLINE = [128, 0, 0];
export const INK_COLOUR = [40, 40, 40];
export const FRAME_COLOUR = [110, 110, 110];

// Region fills; Île-de-France takes the yellow.
export const REGION_COLOURS = [
  { name: 'green', rgb: [160, 222, 140] },
  { name: 'cyan', rgb: [140, 222, 236] },
  { name: 'pink', rgb: [246, 178, 206] },
  { name: 'violet', rgb: [196, 168, 232] },
  { name: 'yellow', rgb: [250, 236, 120] },
];
export const YELLOW = REGION_COLOURS.findIndex((c) => c.name === 'yellow');

export const LAND_YELLOW = [250, 230, 110];
export const SEA_TEAL = [30, 140, 150];
export const SEA_CYAN = [150, 215, 240];
export const NEIGHBOUR_GREEN = [150, 205, 120];
export const TOWN_RED = [190, 20, 20];
