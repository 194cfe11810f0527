// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_list.h"

#include "files.h"
#include "platform_error.h"
#include "texts.h"

#include <QDir>

// Loads a Windows-1252 text file into a list of lines and gives bounds-checked access to them.
// LoadFromFile reads the bytes and refuses UTF-8 while they are still raw, then LoadFromBytes
// decodes and splits them without those checks. Failures are raised as PlatformError.
QString ListIndexError(int index)
{
    return QStringLiteral("Indice de liste hors limites (%1)").arg(index);
}

const QString& LineList::Strings(int index) const
{
    if (index < 0 || index >= items.size())
        throw PlatformError(ListIndexError(index));
    return items[index];
}

int LineList::IndexOf(const QString& text) const
{
    return IndexOfIgnoringCase(items, text);
}

// Replaces the list's content. "a\r\n\nb" gives "a", "" and "b".
void LineList::LoadFromBytes(const QByteArray& bytes)
{
    items.clear();
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = DecodeWindows1252(nul < 0 ? bytes : bytes.left(nul));
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            items.append(text.mid(start, i - start));
            // CR LF is skipped as one line end; taken as two, it would add an empty line after
            // each line.
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Keeps a last line that has no line end. After a final line end start equals the size, so
    // nothing is added.
    if (start < text.size())
        items.append(text.mid(start));
}

void LineList::LoadFromFile(const QString& path)
{
    // Cleared before anything can throw, so no earlier content survives a failed load.
    items.clear();
    QByteArray bytes;
    QString cause;
    if (!ReadFileBytes(path, bytes, cause))
        throw PlatformError(
            QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(QDir::toNativeSeparators(path), cause));
    if (LooksLikeUtf8(bytes))
        throw PlatformError(QStringLiteral("Le fichier \"%1\" est enregistré en UTF-8 ; il doit l'être en Windows-1252")
                                .arg(QDir::toNativeSeparators(path)));
    // The indexes count from 0 and the message from 1; only the first such line is named.
    if (const QList<int> lines = Utf8Lines(bytes); !lines.isEmpty())
        throw PlatformError(
            QStringLiteral("Ligne %1 du fichier \"%2\" : elle est enregistrée en UTF-8, le reste du fichier en "
                           "Windows-1252 ; enregistrez tout le fichier en Windows-1252")
                .arg(lines.front() + 1)
                .arg(QDir::toNativeSeparators(path)));
    LoadFromBytes(bytes);
}

// Stops at the first line with any character, even a space; empty lines between others stay.
void LineList::RemoveTrailingEmptyLines()
{
    while (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
}
