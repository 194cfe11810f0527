#pragma once
// Judging the answers given for one département, and the correction.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace carvolin {

struct Fiche;

// The answers on the form; an empty optional is a row that is not asked.
struct Reponses {
    QString numero;
    std::optional<QString> ancien;
    QString region;
    QString prefecture;
    std::array<std::optional<QString>, 6> sousPrefectures;
};

struct Jugement {
    bool numero = false;
    bool ancien = false;
    bool region = false;
    bool prefecture = false;
    std::array<bool, 6> sousPrefectures{};
    int justes = 0;
    int posees = 0;
};

// Each answer is judged against the field it answers, exactly (case and
// accents count); an empty answer is wrong; a sub-prefecture is right when it
// is one of the line's sub-prefectures not matched by an earlier box.
Jugement Evaluer(const Fiche& fiche, const QString& numeroAttendu, const Reponses& reponses);

// "1 pt", "½ pt" or "0 pt", the words a screen reader says for it, and the
// points they stand for.
struct Points {
    QString texte;
    QString lu;
    double valeur = 0;
};
Points PointsQuestion(int justes, int posees);
// The words said for a text of PointsQuestion ("un demi-point" for "½ pt").
QString PointsLus(const QString& texte);

// The values to write into the sub-prefecture boxes that were not right: the
// line's sub-prefectures less the right ones fill the wrong boxes in line
// order, and the boxes beyond get the empty text; nothing when none is left.
std::array<std::optional<QString>, 6> CorrigerSousPrefectures(QStringList restantes,
                                                              const std::array<QString, 6>& textes,
                                                              const std::array<bool, 6>& justes);

}  // namespace carvolin
