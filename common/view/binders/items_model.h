// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "../../texts.h"

#include <QAbstractListModel>
#include <QStringList>

// A drop-down box's items as the form holds them: the list itself, shared,
// with no item object per line, and a new list shown in one reset.
//
// After a reset Qt's box chooses its first enabled item, and Qt 6.8 (not 6.4)
// makes the list's popup at each change of the box's item: during the reset
// no item is enabled, so the box keeps no item chosen (the form then gives its own)
// and its list stays unmade until it first opens.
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

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = QAbstractListModel::flags(index);
        return resetting ? flags & ~Qt::ItemIsEnabled : flags;
    }

    void Show(const QStringList& wanted)
    {
        if (wanted == items)
            return;
        beginResetModel();
        items = wanted;
        resetting = true;
        endResetModel();
        resetting = false;
    }

private:
    QStringList items;
    bool resetting = false;
};
