// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "../../texts.h"

#include <QAbstractListModel>
#include <QStringList>

// A drop-down box's items as the form holds them: the list itself, shared,
// with no item object per line, and a new list shown in one reset.
class ItemsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(items.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= items.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return items[index.row()];
    }

    // Qt's type-ahead in the open list asks for the first item from a row on
    // that begins with the typed letters: found here accents and case aside.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        if (role != Qt::DisplayRole || hits != 1 || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith
            || flags.testFlag(Qt::MatchCaseSensitive) || !flags.testFlag(Qt::MatchWrap))
            return QAbstractListModel::match(start, role, value, hits, flags);
        const int row = TypeAheadMatch(items, value.toString(), start.row());
        return row < 0 ? QModelIndexList() : QModelIndexList{index(row)};
    }

    void Show(const QStringList& wanted)
    {
        if (wanted == items)
            return;
        beginResetModel();
        items = wanted;
        endResetModel();
    }

private:
    QStringList items;
};
