#include "texts.h"

#include "platform_error.h"

#include <QLocale>
#include <algorithm>
#include <QStringDecoder>
#include <QStringEncoder>

QString DecodeWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray EncodeWindows1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

bool LooksLikeUtf8(const QByteArray& bytes)
{
    const bool multiByte = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (!multiByte)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return static_cast<int>(s.indexOf(sub)) + 1;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

namespace {
PlatformError NotAnInteger(const QString& text)
{
    return PlatformError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
}
}

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QString digits = text.mid(i);
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    const bool plain = !digits.isEmpty()
        && std::all_of(digits.begin() + ((digits[0] == u'+' || digits[0] == u'-') ? 1 : 0),
                       digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !plain)
        throw NotAnInteger(text);
    return value;
}

int StrToIntWithin(const QString& text, int low, int high)
{
    const int value = StrToInt(text);
    if (value < low || value > high)
        throw NotAnInteger(text);
    return value;
}

QString FloatToStr(double value, const QString& decimalSeparator)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString SystemDecimalSeparator()
{
    return QLocale::system().decimalPoint();
}

bool SameTextIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int IndexOfIgnoringCase(const QStringList& items, const QString& text)
{
    for (int i = 0; i < items.size(); ++i)
        if (SameTextIgnoringCase(items[i], text))
            return i;
    return -1;
}

QString CaseKey(const QString& text)
{
    return text.toCaseFolded();
}
