#include "annonces.h"

#include "form.h"

namespace {
QString Bilan(const TForm1& form)
{
    return QStringLiteral("%1 %2. %3. %4 %5. %6 %7.")
        .arg(form.Label6.Caption.trimmed(), form.lblApprec.Caption, form.lblAppreciation.Caption,
             form.Label10.Caption, QString::number(form.lbxBonnes.Count()), form.Label11.Caption,
             QString::number(form.lbxMauvaises.Count()));
}

QString Resultat(const TForm1& form, const TTextControl& mark)
{
    return QStringLiteral("%1. %2%3. %4 %5.")
        .arg(mark.Caption, form.lblBR_est.Caption, form.lblBonneRep.Caption, form.Label9.Caption,
             form.stNotation.Caption);
}

QString Question(const TForm1& form)
{
    if (form.cdrEvenements.Visible)
        return QStringLiteral("%1. %2 %3 ?").arg(form.lblNbQuestions.Caption, form.Label2.Caption.trimmed(), form.stDate.Caption);
    return QStringLiteral("%1. %2 %3").arg(form.lblNbQuestions.Caption, form.Label4.Caption, form.stEvent.Caption);
}
}

QString Annonce(const TForm1& form)
{
    if (form.cdrBilan.Visible)
        return Bilan(form);
    if (!form.cdrEval.Visible)
        return {};
    if (form.cdrDates.Visible && form.stEvalDate.Visible)
        return Resultat(form, form.stEvalDate);
    if (form.cdrEvenements.Visible && form.stEvalEvent.Visible)
        return Resultat(form, form.stEvalEvent);
    if (form.btnQuestion.Tag == 1)
        return Question(form);
    return {};
}
