// SPDX-License-Identifier: GPL-3.0-or-later
#include "annonces.h"

#include "form.h"
#include "pictures_names.h"

namespace dates_velmor {

// Composes the French text a screen reader speaks from the form's captions and from which of its
// panels are visible. Annonce() picks one screen and calls its builder; an empty result means
// there is nothing to say. The summary and the judgement pass each part through Phrase(), so that
// the voice pauses between them.
QString Phrase(const QString& text)
{
    // A list of events ends with its separator: the voice should stop there.
    QString phrase = text.trimmed();
    // "A ; B ; " is trimmed to "A ; B ;", loses its last separator and becomes "A ; B."; the inner
    // one stays. A text of separators alone ends up empty and gets no full stop.
    while (phrase.endsWith(u';'))
        phrase = phrase.chopped(1).trimmed();
    if (!phrase.isEmpty() && !QStringLiteral(".!?").contains(phrase.back()))
        phrase += u'.';
    return phrase;
}

QString Citation()
{
    return QStringLiteral("Citation : ") + Images::LignesCitation().join(u' ');
}

namespace {
// The options and the quotation, shown again by each new series.
QString Options()
{
    return QStringLiteral("Choisir le type des questions et leur nombre, puis commencer l'interrogation. ")
        + Citation();
}

QString Bilan(const TForm1& form)
{
    return QStringList{Phrase(form.Label6.Caption.trimmed() + u' ' + form.lblApprec.Caption),
                       Phrase(form.lblAppreciation.Caption),
                       Phrase(form.Label10.Caption + u' ' + QString::number(form.lbxBonnes.Count())),
                       Phrase(form.Label11.Caption + u' ' + QString::number(form.lbxMauvaises.Count()))}
        .join(u' ');
}

QString Resultat(const TForm1& form, const TTextControl& mark)
{
    return QStringList{Phrase(mark.Caption), Phrase(form.lblBR_est.Caption + form.lblBonneRep.Caption),
                       Phrase(form.Label9.Caption + u' ' + form.stNotation.Caption)}
        .join(u' ');
}

QString Question(const TForm1& form)
{
    // The three captions are filled in by one call to arg(), so a "%1" inside a caption is not
    // taken for a placeholder.
    if (form.cdrEvenements.Visible)
        return QStringLiteral("%1. %2 %3 ?")
            .arg(form.lblNbQuestions.Caption, form.Label2.Caption.trimmed(), form.stDate.Caption);
    return QStringLiteral("%1. %2 %3").arg(form.lblNbQuestions.Caption, form.Label4.Caption, form.stEvent.Caption);
}
}

QString Annonce(const TForm1& form)
{
    // The order decides when several panels are visible: options come before the summary, and the
    // summary before the quiz.
    if (form.cdrOptions.Visible)
        return Options();
    if (form.cdrBilan.Visible)
        return Bilan(form);
    if (!form.cdrEval.Visible)
        return {};
    // The mark is tested with its panel, so one left visible in a hidden panel is not read. Both
    // marks come before the open question, so a judgement is told in its place.
    if (form.cdrDates.Visible && form.stEvalDate.Visible)
        return Resultat(form, form.stEvalDate);
    if (form.cdrEvenements.Visible && form.stEvalEvent.Visible)
        return Resultat(form, form.stEvalEvent);
    if (form.QuestionOuverte())
        return Question(form);
    return {};
}

QString AnnonceTrouve(const QString& evenement)
{
    return Phrase(QStringLiteral("Trouvé dans la liste : ") + evenement);
}

}  // namespace dates_velmor
