// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// An ordered list of texts indexed from 0, loaded from an 8-bit text file.
class LineList {
public:
    int Count() const { return static_cast<int>(items.size()); }
    // Reading outside 0 .. Count() - 1 raises a PlatformError.
    const QString& Strings(int index) const;
    void Add(const QString& text) { items.append(text); }
    void Clear() { items.clear(); }
    // Index of the first item equal to text ignoring case, or -1.
    int IndexOf(const QString& text) const;

    // CR LF, lone LF and lone CR end a line; a final line end adds no empty
    // line; a NUL byte ends the text; lines are kept as they are.
    void LoadFromBytes(const QByteArray& bytes);
    // Raises "Impossible d'ouvrir le fichier "<path>". <cause>" when the file
    // cannot be opened or read (ReadFileBytes), and refuses a file saved in
    // UTF-8 by mistake (LooksLikeUtf8), or one line of it (Utf8Lines); the
    // list is then empty.
    void LoadFromFile(const QString& path);
    // The empty lines an editor leaves at the end hold nothing anyone could
    // see: they are dropped, so that no empty line follows the last one.
    void RemoveTrailingEmptyLines();

    const QStringList& Items() const { return items; }

private:
    QStringList items;
};

// The message of a list index outside its bounds.
QString ListIndexError(int index);
