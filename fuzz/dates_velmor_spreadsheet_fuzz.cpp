// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's spreadsheet, any bytes. The first byte chooses what the rest
// is: 0 the file itself, 1 the content of an OpenDocument sheet, 2 the sheet
// of an Excel workbook, 3 the styles of a workbook whose cells name them,
// each put into its container. Read without harm, the rows stay within the
// sheet and come in order, and within the bounds of any quiz, however large
// the counts the file gives. The dictionary beside this file names the
// formats' elements and attributes; the seeds are made from the converter's
// fixtures by spreadsheet_seeds.sh.
#include "fuzz_support.h"
#include "sheet_reader.h"
#include "spreadsheet.h"
#include "zip_parts.h"

namespace {
const QByteArray Classeur =
    "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray Liens = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
// Numbers in the first styles, and in one far beyond them.
const QByteArray FeuilleStylee =
    "<worksheet><sheetData><row r=\"1\"><c s=\"0\"><v>1515</v></c><c s=\"1\"><v>1789</v></c></row>"
    "<row r=\"2\"><c s=\"2\"><v>14.5</v></c><c s=\"3\"><v>2</v></c><c s=\"199999\"><v>60</v></c></row>"
    "</sheetData></worksheet>";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dates_velmor;
    if (size == 0)
        return 0;
    const QByteArray reste(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QByteArray fichier;
    switch (data[0] % 4) {
    case 0:
        fichier = reste;
        break;
    case 1:
        fichier = Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", reste}});
        break;
    case 2:
        fichier = Zip({{"xl/workbook.xml", Classeur},
                       {"xl/_rels/workbook.xml.rels", Liens},
                       {"xl/worksheets/sheet1.xml", reste}});
        break;
    default:
        fichier = Zip({{"xl/workbook.xml", Classeur},
                       {"xl/_rels/workbook.xml.rels", Liens},
                       {"xl/worksheets/sheet1.xml", FeuilleStylee},
                       {"xl/styles.xml", reste}});
        break;
    }
    QList<Probleme> problemes;
    const QList<Rangee> rangees = LireClasseur(fichier, {}, problemes);
    Verifier(rangees.size() <= classeur::kRangeesMax);
    int precedente = 0;
    for (const Rangee& rangee : rangees) {
        Verifier(rangee.ligne >= 1 && rangee.ligne <= 100000 && rangee.cellules.size() <= 26);
        Verifier(rangee.ligne > precedente);
        precedente = rangee.ligne;
        for (const QString& cellule : rangee.cellules)
            Verifier(cellule.size() <= classeur::kCaracteresMax);
    }
    QuizDesRangees(rangees, problemes);
    return 0;
}
