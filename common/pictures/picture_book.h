// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's pictures by name, each drawn at a ratio of device pixels to
// window pixels (1, or 2 for dense screens). A picture that has a disabled
// variant answers to its name followed by "/disabled" with a greyed copy of itself.
#include <QImage>
#include <QString>

#include <functional>
#include <map>

enum class DisabledVariant { No, Yes };

struct PicturePage {
    std::function<QImage(int ratio)> paint;
    DisabledVariant disabled = DisabledVariant::No;
};

using PictureBook = std::map<QString, PicturePage>;

// A null image for a name that the book does not have.
QImage FindPicture(const PictureBook& book, const QString& name, int ratio);
