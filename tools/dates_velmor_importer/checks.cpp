#include "checks.h"

#include "data.h"
#include "series.h"
#include "texts.h"

#include <QFontMetrics>
#include <QHash>

#include <utility>

namespace dates_velmor {

namespace {
QString Guillemets(const QString& texte)
{
    return QStringLiteral("« %1 »").arg(texte);
}

QString Nombre(qsizetype n)
{
    return QString::number(n);
}

QString CodePoint(char32_t c)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
}

int Largeur(const TextRoom& room, const QString& texte)
{
    return QFontMetrics(room.font).horizontalAdvance(texte);
}

QSize Encombrement(const TextRoom& room, const QString& texte)
{
    const QRect place(QPoint(0, 0), room.size);
    return QFontMetrics(room.font).boundingRect(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte).size();
}

class Verification {
public:
    // Without rooms, nothing is measured.
    Verification(const Quiz& quiz, const DataTextRooms* rooms) : quiz(quiz), rooms(rooms) {}

    QList<Probleme> Tout()
    {
        if (quiz.isEmpty()) {
            Signaler({}, QStringLiteral("aucune date, aucun événement"));
            return problemes;
        }
        if (quiz.size() > NbDatesMax)
            Signaler(quiz[NbDatesMax].lieu,
                     QStringLiteral("la date %1 serait la %2e : les codes du fichier ne désignent que %3 dates")
                         .arg(Guillemets(quiz[NbDatesMax].texte), Nombre(NbDatesMax + 1), Nombre(NbDatesMax)));
        const QString laPlusLarge = rooms ? DateLaPlusLarge() : QString();
        QHash<QString, Lieu> dates;
        // Each event's first appearance and the date it came under.
        QHash<QString, std::pair<const EvenementSource*, const DateSource*>> evenements;
        for (const DateSource& date : quiz) {
            VerifierDate(date, dates);
            for (const EvenementSource& evenement : date.evenements) {
                VerifierEvenement(date, evenement, laPlusLarge);
                const QString cle = CaseKey(evenement.texte);
                if (const auto premier = evenements.constFind(cle); premier != evenements.constEnd()) {
                    const auto [evenementPremier, datePremier] = *premier;
                    const QString ou = datePremier == &date
                        ? QStringLiteral("sous la même date")
                        : QStringLiteral("sous la date %1").arg(Guillemets(datePremier->texte));
                    Signaler(evenement.lieu, QStringLiteral("l'événement %1 est déjà donné ligne %2, %3")
                                                 .arg(Guillemets(evenement.texte),
                                                      Nombre(evenementPremier->lieu.ligne), ou));
                } else if (!evenement.texte.isEmpty()) {
                    evenements.insert(cle, {&evenement, &date});
                }
            }
        }
        return problemes;
    }

private:
    void Signaler(Lieu lieu, const QString& texte) { problemes.append({lieu, texte}); }

    QString DateLaPlusLarge() const
    {
        QString laPlusLarge;
        for (const DateSource& date : quiz)
            if (Largeur(rooms->resultLine, date.texte) > Largeur(rooms->resultLine, laPlusLarge))
                laPlusLarge = date.texte;
        return laPlusLarge;
    }

    void VerifierDate(const DateSource& date, QHash<QString, Lieu>& dates)
    {
        if (date.texte.isEmpty()) {
            Signaler(date.lieu, QStringLiteral("la date est vide"));
            return;
        }
        if (const QString defaut = DefautCaracteres(date.texte); !defaut.isEmpty()) {
            Signaler(date.lieu, QStringLiteral("la date %1 : %2").arg(Guillemets(date.texte), defaut));
            return;
        }
        if (SameTextIgnoringCase(date.texte, Separateur)) {
            Signaler(date.lieu, QStringLiteral("la date %1 se lirait comme la ligne de séparation du fichier")
                                    .arg(Guillemets(date.texte)));
            return;
        }
        if (dates.contains(date.texte))
            Signaler(date.lieu, QStringLiteral("la date %1 est déjà donnée ligne %2")
                                    .arg(Guillemets(date.texte), Nombre(dates[date.texte].ligne)));
        dates.insert(date.texte, date.lieu);
        if (rooms)
            VerifierLecture(date);
    }

    // The date in the dates list, whose columns widen to the widest date up
    // to the whole list, and its correction in the right-answer label and on
    // a summary line.
    void VerifierLecture(const DateSource& date)
    {
        const DataTextRooms& rooms = *this->rooms;
        if (const int px = Largeur(rooms.date, date.texte); px > rooms.date.size.width())
            Signaler(date.lieu, QStringLiteral("la date %1 est plus large que la liste des dates "
                                               "(%2 pixels, %3 au plus)")
                                    .arg(Guillemets(date.texte), Nombre(px), Nombre(rooms.date.size.width())));
        if (date.evenements.isEmpty())
            return;
        QStringList textes;
        for (const EvenementSource& evenement : date.evenements)
            textes.append(evenement.texte);
        const Jugement correction = JugerEvenement(QString(), date.texte, textes);
        const QSize cadre = Encombrement(rooms.rightAnswer, correction.bonneReponse);
        if (cadre.width() > rooms.rightAnswer.size.width())
            Signaler(date.lieu, QStringLiteral("un mot des événements de la date %1 est plus large que le cadre de la "
                                               "bonne réponse (%2 pixels, %3 au plus)")
                                    .arg(Guillemets(date.texte), Nombre(cadre.width()),
                                         Nombre(rooms.rightAnswer.size.width())));
        else if (cadre.height() > rooms.rightAnswer.size.height())
            Signaler(date.lieu, QStringLiteral("les événements de la date %1 ne tiennent pas dans le cadre de la "
                                               "bonne réponse (%2 pixels de haut, %3 au plus) : en donner moins "
                                               "ou les raccourcir")
                                    .arg(Guillemets(date.texte), Nombre(cadre.height()),
                                         Nombre(rooms.rightAnswer.size.height())));
        const int large = Largeur(rooms.resultLine, correction.entreeCorrige);
        if (large > rooms.resultLine.size.width())
            Signaler(date.lieu, QStringLiteral("la correction de la date %1 dépasse la ligne du bilan "
                                               "(%2 pixels, %3 au plus) : en donner moins ou les raccourcir")
                                    .arg(Guillemets(date.texte), Nombre(large),
                                         Nombre(rooms.resultLine.size.width())));
    }

    void VerifierEvenement(const DateSource& date, const EvenementSource& evenement, const QString& laPlusLarge)
    {
        if (evenement.texte.isEmpty()) {
            Signaler(evenement.lieu, QStringLiteral("l'événement est vide"));
            return;
        }
        if (const QString defaut = DefautCaracteres(evenement.texte); !defaut.isEmpty()) {
            Signaler(evenement.lieu, QStringLiteral("l'événement %1 : %2").arg(Guillemets(evenement.texte), defaut));
            return;
        }
        if (evenement.texte.size() > NbCaracteresMax) {
            Signaler(evenement.lieu, QStringLiteral("l'événement %1 a %2 caractères, %3 au plus")
                                         .arg(Guillemets(evenement.texte), Nombre(evenement.texte.size()),
                                              Nombre(NbCaracteresMax)));
            return;
        }
        if (!rooms)
            return;
        // The summary's lines: its correction, and the widest date given with
        // it as a wrong answer.
        int large = 0;
        for (const QString& ligne : {JugerDate(date.texte, date.texte, evenement.texte).entreeCorrige,
                                     JugerEvenement(evenement.texte, laPlusLarge, {}).entreeMauvaises})
            large = std::max(large, Largeur(rooms->resultLine, ligne));
        if (large > rooms->resultLine.size.width())
            Signaler(evenement.lieu, QStringLiteral("l'événement %1 est trop long pour la ligne du bilan avec la date "
                                                    "%2 (%3 pixels, %4 au plus)")
                                         .arg(Guillemets(evenement.texte), Guillemets(laPlusLarge), Nombre(large),
                                              Nombre(rooms->resultLine.size.width())));
    }

    const Quiz& quiz;
    const DataTextRooms* rooms;
    QList<Probleme> problemes;
};
}

QString DefautCaracteres(const QString& texte)
{
    for (const char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("le texte passe à la ligne, alors qu'il doit tenir sur une seule");
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return QStringLiteral("le caractère de contrôle %1 n'a pas sa place dans un texte").arg(CodePoint(c));
        if (DecodeWindows1252(EncodeWindows1252(caractere)) != caractere)
            return QStringLiteral("le caractère %1 (%2) ne s'écrit pas en Windows-1252")
                .arg(Guillemets(caractere), CodePoint(c));
    }
    return {};
}

QList<Probleme> VerifierQuiz(const Quiz& quiz, const DataTextRooms& rooms)
{
    return Verification(quiz, &rooms).Tout();
}

QList<Probleme> VerifierTextes(const Quiz& quiz)
{
    return Verification(quiz, nullptr).Tout();
}

}  // namespace dates_velmor
