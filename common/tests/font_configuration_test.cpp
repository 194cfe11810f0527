// SPDX-License-Identifier: GPL-3.0-or-later
// The small font configuration chooses the faces the windows draw with from
// the packages the programs depend on, whatever else is installed (Debian 12
// has Liberation 1 and 2, with faces of the same names), rendered as the
// system's settings say.
#include "font_configuration.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// The whole installed configuration, which serves as the yardstick for the small one. The returned
// pointer owns the configuration and destroys it at the end of the test.
Config System()
{
    return {FcInitLoadConfigAndFonts(), &FcConfigDestroy};
}

Config Small()
{
    return {SmallFontConfiguration(FreeFaceFiles()), &FcConfigDestroy};
}

struct Wanted {
    const char* family;
    int weight;
    int slant;
};

struct Choice {
    std::string file, face, rendering, version;
};

// What a text drawn in that face gets: the file, the family and style it
// holds, and how it is rendered.
Choice Chosen(FcConfig* config, const Wanted& wanted)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, wanted.weight);
    FcPatternAddInteger(pattern, FC_SLANT, wanted.slant);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 16);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return {"no match", "", "", "0"};
    const auto format = [match](const char* what) {
        FcChar8* text = FcPatternFormat(match, reinterpret_cast<const FcChar8*>(what));
        std::string formatted(reinterpret_cast<const char*>(text));
        FcStrFree(text);
        return formatted;
    };
    Choice chosen{format("%{file}"), format("%{family[0]} %{style[0]}"),
                  format("antialias=%{antialias} hinting=%{hinting} hintstyle=%{hintstyle} autohint=%{autohint} "
                         "rgba=%{rgba} lcdfilter=%{lcdfilter} embolden=%{embolden}"),
                  format("%{fontversion}")};
    FcPatternDestroy(match);
    return chosen;
}

// The file is one of the packages' the programs depend on.
bool FromTheFreeFaces(const std::string& file)
{
    for (const char* face : FreeFaceFiles()) {
        const std::string folder(face, std::string(face).rfind('/') + 1);
        if (file.rfind(folder, 0) == 0 && file.find('/', folder.size()) == std::string::npos)
            return true;
    }
    return false;
}

// clang-format off
const Wanted kWanted[] = {
    {"Liberation Sans", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN},
    {"Liberation Sans", FC_WEIGHT_BOLD, FC_SLANT_ROMAN},
    {"Liberation Sans", FC_WEIGHT_REGULAR, FC_SLANT_ITALIC},
    {"Liberation Sans", FC_WEIGHT_BOLD, FC_SLANT_ITALIC},
    {"DejaVu Sans", FC_WEIGHT_BOLD, FC_SLANT_ROMAN},
    {"Sans Serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN},
    {"sans-serif", FC_WEIGHT_BOLD, FC_SLANT_ROMAN},
    {"Arial Black", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN},
    {"Dancing Script", FC_WEIGHT_BOLD, FC_SLANT_ROMAN},
};
// clang-format on

TEST(SmallFontConfiguration, ChoosesTheDependedOnPackagesFaceTheSystemWouldWithItsRendering)
{
    const Config system = System();
    const Config small = Small();
    ASSERT_TRUE(small);
    for (const Wanted& wanted : kWanted) {
        const Choice ours = Chosen(small.get(), wanted);
        const Choice systems = Chosen(system.get(), wanted);
        EXPECT_TRUE(FromTheFreeFaces(ours.file)) << ours.file;
        EXPECT_EQ(ours.face, systems.face) << wanted.family << " weight " << wanted.weight << " slant " << wanted.slant;
        EXPECT_EQ(ours.rendering, systems.rendering) << wanted.family;
    }
    EXPECT_EQ(Chosen(small.get(), kWanted[0]).file, FreeFaceFiles()[0]);
}

// Debian 12's fonts-liberation is Liberation 1, whose letters differ from
// Liberation 2's that Debian 13 has: the windows draw with 2 on both.
TEST(SmallFontConfiguration, DrawsWithLiberation2)
{
    const Config small = Small();
    ASSERT_TRUE(small);
    for (const Wanted& wanted : {kWanted[0], kWanted[1], kWanted[2], kWanted[3]})
        EXPECT_GE(std::stoi(Chosen(small.get(), wanted).version), 2 << 16) << Chosen(small.get(), wanted).file;
}

TEST(SmallFontConfiguration, KeepsTheUsersOwnSettings)
{
    QTemporaryDir home;
    QFile own(home.filePath(QStringLiteral("fontconfig/fonts.conf")));
    // The folder must exist before the file can be opened, and the && chain keeps that order.
    ASSERT_TRUE(home.isValid() && QDir(home.path()).mkdir(QStringLiteral("fontconfig"))
                && own.open(QIODevice::WriteOnly));
    own.write(
        "<?xml version=\"1.0\"?><fontconfig><match target=\"font\">"
        "<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit></match></fontconfig>");
    // Closing writes the buffered settings to disk before fontconfig reads them.
    own.close();
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    // The configuration is built while the variable points to the temporary home; the matches
    // below run after it has been put back.
    const Config small = Small();
    qputenv("XDG_CONFIG_HOME", before);
    ASSERT_TRUE(small);
    EXPECT_NE(Chosen(small.get(), kWanted[0]).rendering.find("antialias=False"), std::string::npos)
        << Chosen(small.get(), kWanted[0]).rendering;
}

TEST(SmallFontConfiguration, NoneWhenAFaceIsMissing)
{
    const char* const faces[] = {FreeFaceFiles()[0], "/usr/share/fonts/truetype/nowhere/Missing.ttf"};
    EXPECT_EQ(SmallFontConfiguration(faces), nullptr);
}
}  // namespace
