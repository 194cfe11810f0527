// SPDX-License-Identifier: GPL-3.0-or-later
// Time of reading a workbook whose styles give n cell styles that all name one
// number format n characters long: "styles <n> <best ms>" per size given on
// the command line, the best of several runs. Each format judged once, the
// time is linear in n; judged at each style, it grew as n squared.
#include "spreadsheet.h"
#include "zip_parts.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
QByteArray Classeur(int n)
{
    QByteArray styles =
        "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"" + QByteArray(n, '0') + "\"/></numFmts><cellXfs>";
    for (int i = 0; i < n; ++i)
        styles += "<xf numFmtId=\"164\"/>";
    styles += "</cellXfs></styleSheet>";
    return Zip({{"xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                 "<sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                {"xl/styles.xml", styles},
                {"xl/worksheets/sheet1.xml",
                 "<worksheet><sheetData><row r=\"1\"><c s=\"" + QByteArray::number(n - 1)
                     + "\"><v>1515</v></c></row></sheetData></worksheet>"}});
}

double BestMilliseconds(int n, int runs)
{
    const QByteArray classeur = Classeur(n);
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QList<dates_velmor::Probleme> problemes;
        const auto start = std::chrono::steady_clock::now();
        if (dates_velmor::LireClasseur(classeur, {}, problemes).size() != 1)
            return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return *std::min_element(times.begin(), times.end());
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        std::printf("styles %d %.3f\n", n, BestMilliseconds(n, 15));
    }
    return 0;
}
