// SPDX-License-Identifier: GPL-3.0-or-later
// Time of the start-up (loading the data file, filling the answer lists, the
// first draw) for a file of n département lines: "load <n> <best ms>" per size
// given on the command line, the best of several runs.
#include "form.h"
#include "test_support.h"
#include "texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Every line has its own former name and a region shared by three lines, so
// the lists that leave duplicates out grow with the file.
QByteArray DataFile(int lines)
{
    QString text = QStringLiteral("Numéro/Rectangle/Nom/Ancien nom/Région/Préfecture/Sous-préfectures/\r\n");
    for (int i = 1; i <= lines; ++i) {
        const QString n = QString::number(i);
        text += QStringLiteral(
                    "%1/%2,10,%3,30,/Département %1/Ancien nom %1/Région %4/Préfecture %1/"
                    "Sous-préfecture %1a/Sous-préfecture %1b/Sous-préfecture %1c/\r\n")
                    .arg(n)
                    .arg(i % 300)
                    .arg(i % 300 + 20)
                    .arg(i / 3);
    }
    return EncodeWindows1252(text);
}

double BestMilliseconds(int lines, int runs)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QString::fromLatin1(carvolin::kNomFichier)));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(DataFile(lines));
    file.close();
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        ClockRandom random;
        RecordingDialogs dialogs;
        FixedMeasurer measurer;
        TApplication application{QStringLiteral("Carvolin")};
        auto form = std::make_unique<carvolin::TForm1>(carvolin::Environnement{
            dir.path(), {}, QStringLiteral("6248"), QStringLiteral(","), random, dialogs, measurer, application});
        const auto start = std::chrono::steady_clock::now();
        form->FormCreate();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!form->bDonnees)
            return -1;
    }
    return *std::min_element(times.begin(), times.end());
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = 15;
    for (int i = 1; i < argc; ++i) {
        const int lines = std::atoi(argv[i]);
        std::printf("load %d %.3f\n", lines, BestMilliseconds(lines, runs));
    }
    return 0;
}
