// Time of PreparerSerie for a file of n event lines, with the real clock-seeded
// generator: "prepare <n> <best ms>" per size given on the command line, the
// best of several runs, which a busy machine disturbs least.
#include "form.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
QByteArray DataFile(int events)
{
    QByteArray bytes = "banc d'essai\r\n\r\n";
    constexpr int dates = 200;
    for (int d = 0; d < dates; ++d)
        bytes += QByteArray::number(1000 + d) + "\r\n";
    bytes += "---- Ev\xe9nements\r\n";
    for (int e = 0; e < events; ++e)
        bytes += char(33 + e % dates) + QByteArray("Evénement numéro ") + QByteArray::number(e) + "\r\n";
    return bytes;
}

double BestMilliseconds(int events, int runs)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("dates_velmor.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(DataFile(events));
    file.close();
    ClockRandom random;
    RecordingDialogs dialogs;
    FixedMeasurer measurer;
    TApplication application;
    dates_velmor::TForm1 form(dates_velmor::DatesEnvironment{dir.path(), random, dialogs, measurer, application});
    form.FormCreate();
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        form.PreparerSerie();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return *std::min_element(times.begin(), times.end());
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = 15;
    for (int i = 1; i < argc; ++i) {
        const int events = std::atoi(argv[i]);
        std::printf("prepare %d %.3f\n", events, BestMilliseconds(events, runs));
    }
    return 0;
}
