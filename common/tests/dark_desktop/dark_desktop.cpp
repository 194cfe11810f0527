// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop whose theme is dark, for the tests: loaded as a platform theme
// (QT_QPA_PLATFORMTHEME=quiz_dark_desktop), as a desktop's own theme is, it
// gives the application a dark palette, pale text on dark grounds. Its style
// and faces are the offscreen platform's own theme's, so that only the
// palette differs from the first screens' references.
#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qplatformthemeplugin.h>

#include <QFont>
#include <QPalette>
#include <QVariant>

namespace {

QPalette DarkPalette()
{
    const QColor ground(0x2B, 0x2B, 0x2B), field(0x1E, 0x1E, 0x1E), text(0xEE, 0xEE, 0xEE);
    QPalette palette(text, ground);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, ground);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ToolTipBase, field);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x80, 0x40, 0x00));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

class DarkTheme : public QPlatformTheme {
public:
    const QPalette* palette(Palette type) const override { return type == SystemPalette ? &dark : nullptr; }
    QVariant themeHint(ThemeHint hint) const override
    {
        return hint == StyleNames ? QVariant(QStringList{QStringLiteral("Fusion")}) : QPlatformTheme::themeHint(hint);
    }
    const QFont* font(Font type) const override
    {
        return type == SystemFont ? &system : type == FixedFont ? &fixed : nullptr;
    }

private:
    QPalette dark = DarkPalette();
    QFont system{QStringLiteral("Sans Serif"), 9};
    QFont fixed{QStringLiteral("monospace"), 9};
};

}  // namespace

class DarkDesktopPlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "dark_desktop.json")
public:
    QPlatformTheme* create(const QString& key, const QStringList&) override
    {
        return key.compare(QLatin1String("quiz_dark_desktop"), Qt::CaseInsensitive) == 0 ? new DarkTheme : nullptr;
    }
};

#include "dark_desktop.moc"
