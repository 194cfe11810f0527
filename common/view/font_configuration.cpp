// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <vector>

namespace {
// Replaces the process's current fontconfig configuration with a reduced one written as XML in
// memory. FaceFiles settles which font files are needed, SmallFontConfiguration reduces them to
// their folders, and Configuration wraps these in XML that fontconfig then parses and scans. The
// result becomes current only if each face file exists and both parsing and scanning succeed;
// otherwise UseSmallFontConfiguration returns false with the current configuration unchanged.
constexpr char kSystemRules[] = "/etc/fonts/conf.d";

constexpr const char* kLiberation2FaceFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
};
constexpr const char* kLiberationFaceFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
};
// Required as much as the Liberation faces: with one of these absent, SmallFontConfiguration
// returns null.
constexpr const char* kOtherFreeFaceFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    // The script lettering of Dates_Velmor's summary.
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf",
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf",
};

// The system's rendering choices: on Debian the 10-* and 11-* links of conf.d
// (hinting, antialiasing, subpixel order, LCD filter), set by
// dpkg-reconfigure fontconfig-config.
QStringList RenderingRules()
{
    // Name filters would compile regular expressions: matched by hand.
    QStringList rules;
    const QString folder = QString::fromLatin1(kSystemRules);
    // Sorted by name, so the 10-* rules are included before the 11-* ones. Without the folder the
    // list is empty and no rule is included.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if ((name.startsWith(QLatin1String("10-")) || name.startsWith(QLatin1String("11-")))
            && name.endsWith(QLatin1String(".conf")))
            rules << folder + u'/' + name;
    return rules;
}

QByteArray Configuration(const QStringList& folders)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    // Escaped, since a bare & or < in a path would break the XML.
    for (const QString& folder : folders)
        xml += QStringLiteral("<dir>%1</dir>\n").arg(folder.toHtmlEscaped());
    xml += QStringLiteral(
        "<cachedir>/var/cache/fontconfig</cachedir>\n"
        "<cachedir prefix=\"xdg\">fontconfig</cachedir>\n");
    for (const QString& rule : RenderingRules())
        xml += QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n").arg(rule.toHtmlEscaped());
    // A request for a family Foo becomes Foo, sans-serif, and the alias then puts DejaVu Sans
    // ahead of sans-serif. All three tests must hold, so a request that already names a generic
    // family gets nothing appended.
    xml += QStringLiteral(
        "<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n"
        // A family not installed falls back on the generic sans-serif face.
        "<match target=\"pattern\">"
        "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>sans-serif</string></test>"
        "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>serif</string></test>"
        "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>monospace</string></test>"
        "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit></match>\n"
        "<alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
        "</fontconfig>\n");
    return xml.toUtf8();
}
}  // namespace

std::span<const char* const> FreeFaceFiles()
{
    // Built at the first call and kept until the program ends, so the returned span stays valid
    // and the disk is probed once.
    static const std::vector<const char*> files = [] {
        // Only the regular face is probed. The reference keeps the chosen array's length for
        // std::begin and std::end, which needs both arrays to have the same size.
        const auto& liberation = QFileInfo::exists(QString::fromLatin1(kLiberation2FaceFiles[0]))
            ? kLiberation2FaceFiles
            : kLiberationFaceFiles;
        std::vector<const char*> all(std::begin(liberation), std::end(liberation));
        all.insert(all.end(), std::begin(kOtherFreeFaceFiles), std::end(kOtherFreeFaceFiles));
        return all;
    }();
    return files;
}

FcConfig* SmallFontConfiguration(std::span<const char* const> faceFiles)
{
    QStringList folders;
    for (const char* file : faceFiles) {
        const QFileInfo face(QString::fromLocal8Bit(file));
        if (!face.isFile())
            return nullptr;
        // Fontconfig is given folders, so each is listed once: the eight free files give three.
        // Other faces lying in the same folders come along.
        if (!folders.contains(face.path()))
            folders << face.path();
    }
    FcConfig* config = FcConfigCreate();
    const QByteArray xml = Configuration(folders);
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue)
        || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

namespace {
// A file of the family in the configuration, or nothing.
QByteArray FileOf(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    // Lists only fonts that have this family, with no substitution, so an absent family gives an
    // empty set and not a fallback face.
    FcFontSet* fonts = FcFontList(config, pattern, file);
    QByteArray found;
    FcChar8* path = nullptr;
    // The path belongs to the font set, so it is copied into found before the set is destroyed.
    if (fonts && fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch)
        found = reinterpret_cast<const char*>(path);
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(file);
    FcPatternDestroy(pattern);
    return found;
}

// The free faces' files, and one file of each other family that only the
// system's configuration has.
std::vector<QByteArray> FaceFiles(std::span<const char* const> otherFamilies)
{
    const std::span<const char* const> free = FreeFaceFiles();
    std::vector<QByteArray> files(free.begin(), free.end());
    // Returns before the system's whole configuration is loaded, which is the costly step.
    if (otherFamilies.empty())
        return files;
    FcConfig* small = SmallFontConfiguration(free);
    FcConfig* system = FcInitLoadConfigAndFonts();
    // A family the small configuration already has is skipped; one found in neither adds nothing.
    // When small is null, each family is looked up in the system's.
    for (const char* family : otherFamilies)
        if (!small || FileOf(small, family).isEmpty())
            if (const QByteArray file = FileOf(system, family); !file.isEmpty())
                files.push_back(file);
    if (small)
        FcConfigDestroy(small);
    FcConfigDestroy(system);
    return files;
}
}  // namespace

bool UseSmallFontConfiguration(std::span<const char* const> otherFamilies)
{
    // Must outlive files, whose pointers lead into these byte arrays.
    const std::vector<QByteArray> faces = FaceFiles(otherFamilies);
    std::vector<const char*> files;
    for (const QByteArray& face : faces)
        files.push_back(face.constData());
    FcConfig* config = SmallFontConfiguration(files);
    if (!config)
        return false;
    const bool used = FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return used;
}
