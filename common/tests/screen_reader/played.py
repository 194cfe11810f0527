# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests of both systems share: the controls a screen
reader must find in each window, the access code they type, and the shipped
data they answer from."""
import os
import re

CODE = "5173"

# Each program's controls as a screen reader finds them: the role, the name,
# and the object name, which ends the automation id.
CONTROLS = {
    "carvolin": [
        ("frame", "Carvolin", "Form1"),
        ("combo box", "Numéro", "cbbNumero"),
        ("combo box", "Région", "cbbRegion"),
        ("combo box", "Préfecture", "cbbPrefecture"),
        ("combo box", "Sous-préfecture 1", "cbbSp1"),
        ("combo box", "Sous-préfecture 2", "cbbSp2"),
        ("push button", "Evaluer", "btnEval"),
        ("push button", "Corrigé", "btnCorrige"),
        ("push button", "Question suivante", "btnTirer"),
        ("push button", "?", "btnAide"),
        ("push button", "Consulter", "btnQuestion"),
        ("push button", "Interroger", "btnInterro"),
        ("push button", "Nouvelle série", "btnRecommencer"),
        ("push button", "Quitter", "btnQuitter"),
        ("check box", "Afficher les données du département pointé", "cbxAfficher"),
        ("image", "Coche verte : bonne réponse", "imgJuste"),
        ("image", "Croix rouge : mauvaise réponse", "imgErreur"),
        ("panel", "Bilan des réponses sur ce département", "gbxInterro"),
    ],
    "dates_velmor": [
        ("frame", "Dates d'histoire", None),
        ("push button", "Commencer l'interrogation", "btnCommencer"),
        ("push button", "Nouvelle série", "btnReset"),
        ("push button", "Quitter", "btnFin"),
        ("push button", "Informations", "btnInfo"),
        ("radio button", "Date donnée", None),
        ("radio button", "Evénement donné", None),
        ("radio button", "L'un ou l'autre, au hasard", None),
        ("spin button", "Nombre de questions", "UpDown1"),
    ],
}


def dates_of_events(program):
    """The shipped data file beside the program: each event's dates."""
    with open(os.path.join(os.path.dirname(program), "dates_velmor.txt"), "rb") as data:
        lines = re.split(rb"\r\n|\r|\n", data.read())
    # Windows-1252, the five bytes it leaves unassigned taken as themselves.
    text = lambda line: "".join(bytes([b]).decode("cp1252", errors="ignore") or chr(b) for b in line)
    separator = next(i for i, line in enumerate(lines) if text(line).lower() == "---- evénements")
    dates = [text(line) for line in lines[2:separator]]
    found = {}
    for line in lines[separator + 1:]:
        if line:
            found.setdefault(text(line[1:]), set()).add(dates[line[0] - 33])
    return found


def searched_for(dates_of, date):
    """What to type in the search box to find an event of the date: a run of
    plain letters of one of its events that no other event holds (the keyboard
    types those alike everywhere; the search folds a to z only)."""
    upper = lambda text: "".join(c.upper() if "a" <= c <= "z" else c for c in text)
    for event, dates in dates_of.items():
        if date not in dates:
            continue
        for run in sorted(re.findall(r"[A-Za-z' ]{4,}", event), key=len, reverse=True):
            if not any(upper(run) in upper(other) for other in dates_of if other != event):
                return run
    raise LookupError("no event of %s can be searched for" % date)


