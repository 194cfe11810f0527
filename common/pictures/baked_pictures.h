// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pictures as the build drew them, embedded in the program as
// the raw pixels the raster engine draws from: start-up neither draws, nor
// decodes, nor converts them, and loads no image plugin. Each is baked at two
// ratios of device pixels to window pixels: 1, and 2 for dense screens.
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <span>

inline constexpr int kBakedRatios[] = {1, 2};

// The picture at the ratio of the application's screens: the 2× one as soon
// as a screen is denser than 1×. A null pixmap for a name that no picture has.
QPixmap BakedPicture(const QString& name);
QPixmap BakedPictureAt(const QString& name, int ratio);

// A face that the pictures are drawn in, and the Debian package that has it.
struct NeededFace {
    const char* family;
    const char* package;
};

// The faces that the font database lacks, each with the package to install.
// Fontconfig would quietly draw a missing face in another one.
QStringList MissingFaces(std::span<const NeededFace> faces);

// The build step: checks that every face is installed, then draws each named
// picture at each ratio and writes its pixels as "<folder>/<name>.pixels" and
// "<folder>/<name>@2x.pixels". argv: <folder> <name>...
int BakePictures(int argc, char* argv[], QPixmap (*draw)(const QString& name, int ratio),
                 std::span<const NeededFace> faces);
