// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz's main form: the state of its controls and the quiz
// state, with the event handlers as methods. The Qt window renders it.
#include "controls.h"
#include "data_file.h"
#include "dialogs.h"
#include "keys.h"
#include "line_list.h"
#include "random.h"
#include "text_measurer.h"

#include <array>
#include <functional>
#include <vector>

namespace carvolin {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

qint64 HorlogeMonotone();

// What the form receives from the program's start.
struct Environnement {
    DataSearchPath dossiersDonnees;  // where the data file is looked for, in order
    QStringList arguments;           // command-line arguments, program name excluded
    QString codeAcces;               // four decimal digits
    QString separateurDecimal;       // the user's decimal separator
    RandomSource& random;
    Dialogs& dialogs;
    const TextMeasurer& mesure;
    TApplication& application;
    // Milliseconds on a clock that never goes back, which paces the code's tries.
    std::function<qint64()> horloge = HorlogeMonotone;
};

inline constexpr char kNomFichier[] = "carvolin.txn";
inline constexpr char kProgramme[] = "carvolin";  // its folder among the data places
inline constexpr int kLettreOperateur = 'O';      // Ctrl+Alt+O unlocks and opens the data

class TForm1 {
public:
    explicit TForm1(Environnement environnement);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Every event of the window reaches its handler through here. With no
    // département loaded (a failed start-up) only the handlers that need none
    // run: the help, the keys, the timer, "Interroger" and Quit.
    template <class... Args>
    void Recevoir(void (TForm1::*handler)(Args...), Args... args)
    {
        if (bDonnees || !DemandeDesDonnees(handler))
            (this->*handler)(args...);
    }

    // Handlers of the window's events.
    void FormCreate();
    void FormKeyUp(int key, ShiftState shift);
    void btnTirerClick();
    void btnRecommencerClick();
    void btnEvalClick();
    void btnCorrigeClick();
    void cbbNumeroChange();
    void cbbPrefectureClick();
    void cbbRegionClick();
    void cbbAncienClick();
    void cbbSp1Click();
    void cbbSp2Click();
    void cbbSp3Click();
    void cbbSp4Click();
    void cbbSp5Click();
    void cbbSp6Click();
    void Timer1Timer();
    void imgCarteMouseDown(int X, int Y);
    void cbbNomsClick();
    void btnQuestionClick();
    void cbxAfficherClick();
    void btnMdPClick();
    void btnInterroClick();
    void btnAideClick();
    void StaticText2Click();
    void btnQuitterClick();
    void FormCloseQuery(bool& CanClose);

    // The state that the controls' Tag fields hold, named for its use here.
    // The data are being consulted: a typed number enables no evaluation, a
    // correction keeps the focus, the news tells the consulted département.
    bool EnConsultation() const { return btnQuestion.Tag != 0; }
    void EnConsultation(bool oui) { btnQuestion.Tag = oui ? 1 : 0; }
    // The line whose answers the form expects: the one drawn, or the one
    // pointed at in the consultation.
    int LigneAttendue() const { return btnTirer.Tag; }
    void LigneAttendue(int ligne) { btnTirer.Tag = ligne; }
    // Sub-prefecture box k was right at the last evaluation.
    bool SousPrefectureJuste(int k) const { return tImgSp[k]->Tag == 1; }
    void SousPrefectureJuste(int k, bool juste) { tImgSp[k]->Tag = juste ? 1 : 0; }
    // The ticks of Timer1 that the arrow still blinks for.
    int ClignotementsRestants() const { return Timer1.Tag; }
    void ClignotementsRestants(int ticks) { Timer1.Tag = ticks; }

    // Routines.
    void ViderFormulaire();
    void InitialiserSerie();
    void AfficherFiche();
    void BilanSerie();
    void MontrerSurCarte(int i);
    // The code panel hidden and its box emptied; abandoned (Escape), the
    // focus goes back to "Consulter".
    void FermerCode();
    void AbandonnerCode();
    QString ExtraireNom(int i) const;

    // Controls (the window's names).
    TImage Image1, Image2;
    TButton btnQuestion, btnInterro, btnRecommencer, btnTirer, btnQuitter, btnAide;
    TTextControl cdrScore, StaticText4, stScore, stNbQuest;
    TTimer Timer1;
    TTextControl cdrCarte;
    TImage imgCarte, imgFleche;
    TTextControl lblLegende, StaticText3;
    TCheckBox cbxAfficher;
    TTextControl cdrInfo, StaticText2, Label21;
    TTextControl cdrMdP;
    TEdit txMdP;
    TButton btnMdP;
    TTextControl cdrCoup, stNomActuel, Label2;
    TComboBox cbbNoms, cbbNumero, cbbAncien, cbbRegion, cbbPrefecture;
    TComboBox cbbSp1, cbbSp2, cbbSp3, cbbSp4, cbbSp5, cbbSp6;
    TImage imgNumero, imgAncien, imgRegion, imgPref;
    TImage imgSp1, imgSp2, imgSp3, imgSp4, imgSp5, imgSp6;
    TTextControl gbxInterro, stEval, stPoint;
    TButton btnEval, btnCorrige;
    TImage imgJuste, imgErreur;

    // Quiz state.
    LineList lstLignes;
    std::vector<TRect> tRectangles;  // entry i belongs to line i; entry 0 unused
    QString sTirages;
    int nbCoups = 0;
    static constexpr int nbCoupsMax = 10;
    double rTotal = 0;
    QString sLigneCourante;
    int iCourant = 0;
    bool bAcces = false;
    std::array<TComboBox*, 6> tCbbSp{};
    std::array<TImage*, 6> tImgSp{};
    // The data file gave a playable set of départements; false after a failed load.
    bool bDonnees = false;
    // Evaluating the question on the form scores nothing: its points were
    // counted, a new series dropped it, or its answers were shown.
    bool bSansPoints = false;
    // The wrong codes of the run, and the clock reading before which no code is tried.
    int nbRefus = 0;
    qint64 iEssaiPossible = 0;

private:
    static bool DemandeDesDonnees(void (TForm1::*handler)());
    static bool DemandeDesDonnees(void (TForm1::*)(int x, int y)) { return true; }
    static bool DemandeDesDonnees(void (TForm1::*)(int key, ShiftState shift)) { return false; }

    void ChargerDonnees();
    void TirerQuestion();
    void ChoisirDansListe(TComboBox& box);
    void AppliquerCommutateurs();
    QString RefuserCode(qint64 maintenant);
    QString CodeNonEssaye(qint64 attente) const;
    int NombreDepartements() const { return lstLignes.Count() - 1; }

    Environnement env;
};

}  // namespace carvolin
