// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "data.h"
#include "series.h"
#include "texts.h"

#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace dates_velmor {

namespace {
// Plain digits without a thousands separator, so 1000 gives "1000". Having numbers as strings lets
// the messages use the QString::arg that takes several strings and fills its markers in one pass,
// so a "%2" inside a teacher's own text is not replaced.
QString Nombre(qsizetype n)
{
    return QString::number(n);
}

// At least four hexadecimal digits, padded with zeros: a tab gives "U+0009", while a longer value
// such as 0x1F600 keeps its five digits.
QString CodePoint(char32_t c)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
}

// Width in pixels of the text laid on one line, without wrapping; the caller compares it with the
// room's width.
int Largeur(const TextRoom& room, const QString& texte)
{
    return QFontMetrics(room.font).horizontalAdvance(texte);
}

// Size of the text once wrapped at the room's width. It can exceed the room: extra lines make it
// taller, and a word too long to break makes it wider.
QSize Encombrement(const TextRoom& room, const QString& texte)
{
    // The rectangle's width decides where lines break; its height does not limit the size
    // returned.
    const QRect place(QPoint(0, 0), room.size);
    return QFontMetrics(room.font).boundingRect(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte).size();
}

// The question of a date given, as the pupil reads it.
QString QuestionDateDonnee(const QString& date)
{
    // QuestionDateGiven ends in two spaces that set the date apart in the window. Trimmed here, it
    // gives "Que s'est-il passé en 1789 ?".
    return QStringLiteral("%1 %2 ?").arg(QString::fromUtf8(QuestionDateGiven).trimmed(), date);
}

// "en 1789", "en juin 1940", "en l'an 800", "en 52 av. J.-C.", "en 1914-1918";
// not "en 18 juin 1940", nor "en vers 1500".
bool SeLitApresEn(const QString& date)
{
    // The (?1) runs the first group's pattern again, so the end of a range is a number with its
    // own optional era, as in "52 av. J.-C. - 10 apr. J.-C.". A month or season is accepted before
    // the first year but not before the second: "juin 1940 - juillet 1941" does not match.
    static const QRegularExpression annee(
        QStringLiteral("^(?:(?:l['’]an|janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|"
                       "novembre|décembre|hiver|printemps|été|automne)\\s+)?(-?\\d+(?:\\s+(?:av|apr)\\.\\s*J\\.-C\\.)?)"
                       "(?:\\s*[-–]\\s*(?1))?$"),
        QRegularExpression::CaseInsensitiveOption);
    return annee.match(date).hasMatch();
}

// One check of one quiz. It holds the quiz and the rooms without copying them, so both must
// outlive it, and it gathers problems in a member that Tout does not clear: use a new object for
// each check.
class Verification {
public:
    // Without rooms, nothing is measured.
    Verification(const Quiz& quiz, const DataTextRooms* rooms) : quiz(quiz), rooms(rooms) {}

    // Problems come in the quiz's order: too many dates first, then each date followed by its
    // events, and the widest date's summary line last.
    QList<Probleme> Tout()
    {
        // Leaving here also protects DateLaPlusLarge, which takes the first date of the list
        // without testing that there is one.
        if (quiz.isEmpty()) {
            Signaler({}, QStringLiteral("aucune date, aucun événement"));
            return problemes;
        }
        // Indexes start at 0, so quiz[NbDatesMax] is the first date too many, number NbDatesMax +
        // 1 for the reader. The checks go on after this, so the teacher gets the other problems in
        // the same report.
        if (quiz.size() > NbDatesMax)
            Signaler(quiz[NbDatesMax].lieu,
                     QStringLiteral(
                         "le tableau a %1 dates, et Dates_Velmor en tient %2 au plus : la date %3 est la %4e")
                         .arg(Nombre(quiz.size()), Nombre(NbDatesMax), Guillemets(quiz[NbDatesMax].texte),
                              Nombre(NbDatesMax + 1)));
        const DateSource* laPlusLarge = rooms ? DateLaPlusLarge() : nullptr;
        // Dates are compared by their exact text, events through CaseKey.
        QHash<QString, Lieu> dates;
        // Each event's first appearance and the date it came under.
        QHash<QString, std::pair<const EvenementSource*, const DateSource*>> evenements;
        for (const DateSource& date : quiz) {
            VerifierDate(date, dates);
            for (const EvenementSource& evenement : date.evenements) {
                VerifierEvenement(date, evenement);
                const QString cle = CaseKey(evenement.texte);
                // The first appearance stays in the table, so a third copy is also reported
                // against the first one's line.
                if (const auto premier = evenements.constFind(cle); premier != evenements.constEnd()) {
                    const auto [evenementPremier, datePremier] = *premier;
                    // Addresses are compared, not texts: two entries of the quiz with the same
                    // date text still count as two dates.
                    const QString ou = datePremier == &date
                        ? QStringLiteral("sous la même date")
                        : QStringLiteral("sous la date %1").arg(Guillemets(datePremier->texte));
                    Signaler(evenement.lieu,
                             QStringLiteral("l'événement %1 est déjà donné ligne %2, %3")
                                 .arg(Guillemets(evenement.texte), Nombre(evenementPremier->lieu.ligne), ou));
                } else if (!evenement.texte.isEmpty()) {
                    // Empty events stay out of the table; otherwise a second empty cell would be
                    // reported as a repeat as well as empty. The pointers stay valid because the
                    // quiz is not changed during the check.
                    evenements.insert(cle, {&evenement, &date});
                }
            }
        }
        if (rooms)
            VerifierLaPlusLarge(laPlusLarge);
        return problemes;
    }

private:
    // Leaves the gravity at Probleme's default; the two methods below set their own.
    void Signaler(Lieu lieu, const QString& texte) { problemes.append({lieu, texte}); }
    void Avertir(Lieu lieu, const QString& texte) { problemes.append({lieu, texte, Gravite::Avertissement}); }
    // What the window shows cut, and whole elsewhere.
    void Couper(Lieu lieu, const QString& texte) { problemes.append({lieu, texte, Gravite::Coupe}); }

    const DateSource* DateLaPlusLarge() const
    {
        // Needs a quiz that is not empty, and rooms. Widths are taken in the summary line's font,
        // and on a tie the earlier date is kept.
        const DateSource* laPlusLarge = &quiz.first();
        for (const DateSource& date : quiz)
            if (Largeur(rooms->resultLine, date.texte) > Largeur(rooms->resultLine, laPlusLarge->texte))
                laPlusLarge = &date;
        return laPlusLarge;
    }

    // A wrong answer's summary line: the widest date given for an event whose
    // own line fits. Too wide, it is the date's, named by its own cell.
    void VerifierLaPlusLarge(const DateSource* date)
    {
        const TextRoom& ligne = rooms->resultLine;
        int large = 0;
        QString avec;
        for (const DateSource& autre : quiz)
            for (const EvenementSource& evenement : autre.evenements) {
                // Events already reported for their text, their length or their own correction
                // line are left out, so that a line found too wide here is put down to the date.
                if (evenement.texte.isEmpty() || evenement.texte.size() > NbCaracteresMax
                    || !DefautCaracteres(evenement.texte).isEmpty()
                    || LigneDuCorrige(autre, evenement) > ligne.size.width())
                    continue;
                // The event is judged as the answer to this date with no right events given, and
                // what is measured is its entry for the list of wrong answers.
                const int px = Largeur(ligne, JugerEvenement(evenement.texte, date->texte, {}).entreeMauvaises);
                if (px > large) {
                    large = px;
                    avec = evenement.texte;
                }
            }
        // One problem at most, for the widest line found, however many events would overflow with
        // this date. If no event was measured, large is still 0 and nothing is reported.
        if (large > ligne.size.width())
            Couper(date->lieu,
                   QStringLiteral("la date %1, donnée à tort pour l'événement %2, fait une ligne du bilan "
                                  "trop longue (%3 pixels, %4 au plus) : l'élève la verra coupée dans la "
                                  "liste des mauvaises réponses, et en entier au-dessus en la choisissant")
                       .arg(Guillemets(date->texte), Guillemets(avec), Nombre(large), Nombre(ligne.size.width())));
    }

    // The date is passed both as the answer and as the expected date; what is measured is the
    // correction entry for this single event.
    int LigneDuCorrige(const DateSource& date, const EvenementSource& evenement) const
    {
        return Largeur(rooms->resultLine, JugerDate(date.texte, date.texte, evenement.texte).entreeCorrige);
    }

    // An empty, unwritable or separator-like date ends its checks at that first fault and is not
    // recorded in dates. Tout still checks its events.
    void VerifierDate(const DateSource& date, QHash<QString, Lieu>& dates)
    {
        if (date.texte.isEmpty()) {
            Signaler(date.lieu, QStringLiteral("la date est vide"));
            return;
        }
        // Comes before the measurements, so that widths are taken on a single line of characters
        // the file can hold.
        if (const QString defaut = DefautCaracteres(date.texte); !defaut.isEmpty()) {
            Signaler(date.lieu, QStringLiteral("la date %1 : %2").arg(Guillemets(date.texte), defaut));
            return;
        }
        // The data file marks the end of its dates with a line of text, so a date equal to it,
        // whatever its case, could not be told from that mark.
        if (SameTextIgnoringCase(date.texte, Separateur)) {
            Signaler(date.lieu,
                     QStringLiteral("la date %1 se lirait comme la ligne de séparation du fichier")
                         .arg(Guillemets(date.texte)));
            return;
        }
        if (dates.contains(date.texte))
            Signaler(date.lieu,
                     QStringLiteral("la date %1 est déjà donnée ligne %2")
                         .arg(Guillemets(date.texte), Nombre(dates[date.texte].ligne)));
        dates.insert(date.texte, date.lieu);
        if (!SeLitApresEn(date.texte))
            Avertir(date.lieu,
                    QStringLiteral("la question %1 se lit mal : après « en » vient une année (« 1940 ») ou un "
                                   "mois et son année (« juin 1940 »)")
                        .arg(Guillemets(QuestionDateDonnee(date.texte))));
        if (rooms)
            VerifierLecture(date);
    }

    // The date in the dates list, whose columns widen to the widest date up
    // to the whole list, and its correction in the right-answer label and on
    // a summary line.
    void VerifierLecture(const DateSource& date)
    {
        // The reference hides the pointer member of the same name; the caller has already tested
        // that it is not null.
        const DataTextRooms& rooms = *this->rooms;
        // A width equal to the room fits; one pixel more is reported. This one goes through
        // Signaler, while the other overflows below are cuts.
        if (const int px = Largeur(rooms.date, date.texte); px > rooms.date.size.width())
            Signaler(date.lieu,
                     QStringLiteral("la date %1 est plus large que la liste des dates "
                                    "(%2 pixels, %3 au plus)")
                         .arg(Guillemets(date.texte), Nombre(px), Nombre(rooms.date.size.width())));
        if (const int px = Largeur(rooms.dateGiven, date.texte); px > rooms.dateGiven.size.width())
            Couper(date.lieu,
                   QStringLiteral("la date %1 est trop large pour la question %2 (%3 pixels, %4 au plus) : "
                                  "l'élève la verra coupée par le cadre « Chercher : »")
                       .arg(Guillemets(date.texte), Guillemets(QuestionDateDonnee(date.texte)), Nombre(px),
                            Nombre(rooms.dateGiven.size.width())));
        // Without events there is no correction to lay out.
        if (date.evenements.isEmpty())
            return;
        QStringList textes;
        for (const EvenementSource& evenement : date.evenements)
            textes.append(evenement.texte);
        // The correction for a date lists its events together, so events that fit one by one can
        // overflow as a group. The empty answer is enough, as the two texts used below are those
        // of the correction.
        const Jugement correction = JugerEvenement(QString(), date.texte, textes);
        const QSize cadre = Encombrement(rooms.rightAnswer, correction.bonneReponse);
        const QString coupee = QStringLiteral(
            " : l'élève verra la bonne réponse coupée, et en entier dans la bulle "
            "d'aide de son cadre");
        // Width is tested first and the height in the else, so the frame gives one problem at
        // most. Wrapping keeps lines within the width unless a single word is too wide.
        if (cadre.width() > rooms.rightAnswer.size.width())
            Couper(date.lieu,
                   QStringLiteral("un mot des événements de la date %1 est plus large que le cadre de la "
                                  "bonne réponse (%2 pixels, %3 au plus)%4")
                       .arg(Guillemets(date.texte), Nombre(cadre.width()), Nombre(rooms.rightAnswer.size.width()),
                            coupee));
        else if (cadre.height() > rooms.rightAnswer.size.height())
            Couper(date.lieu,
                   QStringLiteral("les événements de la date %1 ne tiennent pas dans le cadre de la "
                                  "bonne réponse (%2 pixels de haut, %3 au plus)%4")
                       .arg(Guillemets(date.texte), Nombre(cadre.height()), Nombre(rooms.rightAnswer.size.height()),
                            coupee));
        // The same correction again, this time on one unwrapped line of the summary.
        const int large = Largeur(rooms.resultLine, correction.entreeCorrige);
        if (large > rooms.resultLine.size.width())
            Couper(date.lieu,
                   QStringLiteral("la correction de la date %1 dépasse la ligne du bilan "
                                  "(%2 pixels, %3 au plus) : l'élève la verra coupée dans la liste des "
                                  "corrections, et en entier au-dessus en la choisissant")
                       .arg(Guillemets(date.texte), Nombre(large), Nombre(rooms.resultLine.size.width())));
    }

    // The first three tests end the check, as the text must be changed anyway; those after them
    // are independent, and one event can give several problems.
    void VerifierEvenement(const DateSource& date, const EvenementSource& evenement)
    {
        if (evenement.texte.isEmpty()) {
            Signaler(evenement.lieu, QStringLiteral("l'événement est vide"));
            return;
        }
        if (const QString defaut = DefautCaracteres(evenement.texte); !defaut.isEmpty()) {
            Signaler(evenement.lieu, QStringLiteral("l'événement %1 : %2").arg(Guillemets(evenement.texte), defaut));
            return;
        }
        // size() counts UTF-16 units. After the character test the text holds what Windows-1252
        // can write, one unit per character, so the number shown is the number of characters.
        if (evenement.texte.size() > NbCaracteresMax) {
            Signaler(evenement.lieu,
                     QStringLiteral("l'événement %1 a %2 caractères, %3 au plus")
                         .arg(Guillemets(evenement.texte), Nombre(evenement.texte.size()), Nombre(NbCaracteresMax)));
            return;
        }
        if (evenement.texte.contains(u';'))
            Avertir(evenement.lieu,
                    QStringLiteral("l'événement %1 contient « ; », qui sépare aussi les événements "
                                   "d'une date dans la correction : l'élève pourrait y lire deux "
                                   "événements")
                        .arg(Guillemets(evenement.texte)));
        if (!rooms)
            return;
        if (const int px = Largeur(rooms->question, evenement.texte); px > rooms->question.size.width())
            Couper(evenement.lieu,
                   QStringLiteral("l'événement %1 est plus large que la ligne de la question (%2 "
                                  "pixels, %3 au plus) : l'élève le verra coupé, et en entier dans "
                                  "la bulle d'aide de la question")
                       .arg(Guillemets(evenement.texte), Nombre(px), Nombre(rooms->question.size.width())));
        // VerifierLaPlusLarge skips the events that fail this same test.
        if (const int px = LigneDuCorrige(date, evenement); px > rooms->resultLine.size.width())
            Couper(evenement.lieu,
                   QStringLiteral("l'événement %1 est trop long pour la ligne du bilan (%2 pixels, %3 "
                                  "au plus) : l'élève la verra coupée dans la liste, et en entier "
                                  "au-dessus en la choisissant")
                       .arg(Guillemets(evenement.texte), Nombre(px), Nombre(rooms->resultLine.size.width())));
    }

    const Quiz& quiz;
    // Null when the texts are checked without measuring them.
    const DataTextRooms* rooms;
    QList<Probleme> problemes;
};
}

// Describes the first fault found, or returns an empty string when there is none. The characters
// are tested one by one, then the text as a whole: "Ã©" passes by its characters, but its bytes C3
// A9 are "é" in UTF-8.
QString DefautCaracteres(const QString& texte)
{
    // Going by code points keeps a surrogate pair together, so an emoji is reported once, with its
    // full number.
    for (const char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        // Must come before the control test, which would also catch these two and give a less
        // helpful message.
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("le texte passe à la ligne, alors qu'il doit tenir sur une seule");
        // U+0080 to U+009F are control characters in Unicode, although Windows-1252 uses most of
        // those byte values for printed signs: "€" is U+20AC here and passes.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return QStringLiteral("le caractère de contrôle %1 n'a pas sa place dans un texte").arg(CodePoint(c));
        // A character with no place in Windows-1252 does not come back the same from the round
        // trip.
        if (DecodeWindows1252(EncodeWindows1252(caractere)) != caractere)
            return QStringLiteral("le caractère %1 (%2) ne s'écrit pas en Windows-1252")
                .arg(Guillemets(caractere), CodePoint(c));
    }
    // Dates_Velmor refuses such a line as pasted in UTF-8.
    if (const QByteArray octets = EncodeWindows1252(texte); PastedInUtf8(octets))
        return QStringLiteral(
                   "ses caractères sont ceux de %1 enregistré en UTF-8, puis lu en Windows-1252 : "
                   "tapez de nouveau le texte")
            .arg(Guillemets(QString::fromUtf8(octets)));
    return {};
}

// Reads the problems already found and adds to the same list, so it must be called after the
// checks.
void AvertirSeriesCourtes(const Quiz& quiz, QList<Probleme>& problemes)
{
    // Warnings and cuts do not stop the count below; a refusal does.
    if (std::any_of(problemes.begin(), problemes.end(), [](const Probleme& p) { return p.gravite == Gravite::Refus; }))
        return;
    qsizetype evenements = 0;
    for (const DateSource& date : quiz)
        evenements += date.evenements.size();
    if (evenements >= NbQuestionsMin)
        return;
    // The empty place means the whole quiz rather than a cell. In the plural text, %1 appears
    // twice and both take the number of events; in the singular one, %1 and %2 are the bounds of
    // the choice.
    problemes.append({{},
                      evenements == 1 ? QStringLiteral("le quiz n'a qu'un événement : chaque série n'aura qu'une "
                                                       "question, alors que l'élève en choisit de %1 à %2")
                                            .arg(Nombre(NbQuestionsMin), Nombre(NbQuestionsMax))
                                      : QStringLiteral("le quiz n'a que %1 événements : chaque série n'aura que %1 "
                                                       "questions, alors que l'élève en choisit de %2 à %3")
                                            .arg(Nombre(evenements), Nombre(NbQuestionsMin), Nombre(NbQuestionsMax)),
                      Gravite::Avertissement});
}

// Measures with QFontMetrics, so a Qt GUI application must exist before the call.
QList<Probleme> VerifierQuiz(const Quiz& quiz, const DataTextRooms& rooms)
{
    return Verification(quiz, &rooms).Tout();
}

// The same checks of content without the measurements, so no font is needed; the cuts, and the
// date wider than its list, are not reported.
QList<Probleme> VerifierTextes(const Quiz& quiz)
{
    return Verification(quiz, nullptr).Tout();
}

}  // namespace dates_velmor
