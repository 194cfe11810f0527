// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's spreadsheet, any bytes. The first byte chooses what the rest
// is: 0 the file itself, 1 the content of an OpenDocument sheet, 2 the sheet
// of an Excel workbook, each put into its container. Read without harm, the
// rows stay within the sheet and come in order.
#include "fuzz_support.h"
#include "spreadsheet.h"
#include "zip_parts.h"

namespace {
const QByteArray Classeur =
    "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray Liens = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dates_velmor;
    if (size == 0)
        return 0;
    const QByteArray reste(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QByteArray fichier;
    switch (data[0] % 3) {
    case 0:
        fichier = reste;
        break;
    case 1:
        fichier = Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", reste}});
        break;
    default:
        fichier = Zip({{"xl/workbook.xml", Classeur},
                       {"xl/_rels/workbook.xml.rels", Liens},
                       {"xl/worksheets/sheet1.xml", reste}});
        break;
    }
    QList<Probleme> problemes;
    const QList<Rangee> rangees = LireClasseur(fichier, {}, problemes);
    int precedente = 0;
    for (const Rangee& rangee : rangees) {
        Verifier(rangee.ligne >= 1 && rangee.ligne <= 100000 && rangee.cellules.size() <= 26);
        Verifier(rangee.ligne > precedente);
        precedente = rangee.ligne;
    }
    QuizDesRangees(rangees, problemes);
    return 0;
}
