#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one question of each program by keyboard alone and checks, from the
events a screen reader receives on the accessibility bus, that each step would
be spoken: the control focused, its role, name, value and description, the
notifications shown, and that no ancestor of a focused control but the window
itself is exposed as a window (a screen reader drops such focus events)."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}
WAIT = 15.0


class Heard:
    """The events of the program under test, in the order they came."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:state-changed:focused", "object:state-changed:showing",
            "object:text-changed", "object:text-selection-changed")

    def on_event(self, event):
        text_changed = event.type.startswith(("object:text-changed", "object:text-selection-changed"))
        if not event.detail1 and not text_changed:
            return
        try:
            source = event.source
            app = source.getApplication()
            entry = {
                "kind": event.type,
                "app": app.name if app else "",
                "role": source.getRole(),
                "name": source.name or "",
                "description": source.description or "",
                "value": value_of(source),
                "checked": source.getState().contains(pyatspi.STATE_CHECKED),
                "windows": window_ancestors(source),
                "ancestors": named_ancestors(source),
                "active": top_level_active(source),
                "text": str(event.any_data) if text_changed else "",
                "selections": selections_of(source) if text_changed else 0,
            }
        except Exception as error:  # the object may be gone already
            entry = {"kind": event.type, "error": str(error)}
        self.events.append(entry)

    def mark(self):
        return len(self.events)

    def wait(self, since, test, seconds=WAIT):
        """The first event from index `since` that passes `test`, or None."""
        end = time.monotonic() + seconds
        seen = since
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            for event in self.events[seen:]:
                if "error" not in event and test(event):
                    return event
            seen = len(self.events)
            if time.monotonic() > end:
                return None
            time.sleep(0.02)

    def settle(self, seconds=0.4):
        self.wait(self.mark(), lambda event: False, seconds)


def value_of(accessible):
    """What a screen reader reads as a control's value: its text, or the text
    of the editable text inside a drop-down box."""
    candidates = [accessible] + [accessible[i] for i in range(accessible.childCount)
                                 if accessible.getRole() == pyatspi.ROLE_COMBO_BOX]
    for candidate in candidates:
        try:
            text = candidate.queryText()
            return text.getText(0, text.characterCount)
        except (NotImplementedError, AttributeError, Exception):
            continue
    return ""


def selections_of(accessible):
    try:
        return accessible.queryText().getNSelections()
    except Exception:
        return 0


def window_ancestors(accessible):
    """Roles of the ancestors below the top-level window that are windows."""
    found = []
    parent = accessible.parent
    while parent is not None and parent.parent is not None \
            and parent.parent.getRole() != pyatspi.ROLE_APPLICATION:
        if parent.getRole() in WINDOW_ROLES:
            found.append(parent.getRoleName())
        parent = parent.parent
    return found


def named_ancestors(accessible):
    """The role and name of each named ancestor below the top-level window,
    as a screen reader may speak them before the control."""
    found = []
    parent = accessible.parent
    while parent is not None and parent.parent is not None \
            and parent.parent.getRole() != pyatspi.ROLE_APPLICATION:
        if parent.name:
            found.append((parent.getRole(), parent.name))
        parent = parent.parent
    return found


def top_level_active(accessible):
    node = accessible
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node.getState().contains(pyatspi.STATE_ACTIVE) and node.getRole() in WINDOW_ROLES


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, event, test=lambda event: True, detail=""):
        ok = event is not None and test(event)
        if ok:
            self.passed += 1
            print("ok - " + what)
        else:
            self.failed += 1
            print("not ok - %s %s %s" % (what, detail, describe(event)))
        return event if ok else None


def describe(event):
    if event is None:
        return "(no such event)"
    return "(%s %r name=%r value=%r description=%r text=%r windows=%r)" % (
        event.get("role"), event.get("kind"), event.get("name"), event.get("value"),
        event.get("description"), event.get("text"), event.get("windows"))


def heard_in_window(event):
    """A focus event a screen reader keeps: inside the active window, no other
    window between."""
    return event["windows"] == [] and event["active"]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def start(program, app_name, title, heard, log=None, settings=None):
    """Starts the program and gives its window the keyboard, as a window
    manager does; returns the first focus event."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QUIZ_RANDOM_SEED="1", **(settings or {}))
    since = heard.mark()
    process = subprocess.Popen([program], env=environment, stdout=log or subprocess.DEVNULL,
                               stderr=log)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"],
                   check=True, timeout=30, stdout=subprocess.DEVNULL)
    first = heard.wait(since, lambda e: e["kind"].endswith("focused") and e["app"] == app_name, 30)
    return process, first


def shown_texts(app_name):
    """The names of the texts, pictures and boxes that a screen reader's
    review of the program's window reads: those showing and visible."""
    found = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            states = child.getState()
            if not (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)):
                continue
            if child.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_COMBO_BOX,
                                   pyatspi.ROLE_IMAGE) and child.name:
                found.append(child.name)
            if child.getRole() != pyatspi.ROLE_COMBO_BOX:
                walk(child)

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == app_name:
            walk(app)
    return found


def focus_of(app_name):
    return lambda e: e["kind"].endswith("focused") and e["app"] == app_name


def notification_of(app_name):
    return lambda e: (e["kind"].endswith("showing") and e["app"] == app_name
                      and e["role"] == pyatspi.ROLE_NOTIFICATION)


CODE = "5173"


def play_carvolin(program, heard, report):
    app = "Carvolin"
    log = tempfile.TemporaryFile()
    process, first = start(program, app, "Carvolin", heard, log, {"CARVOLIN_CODE_ACCES": CODE})
    try:
        question = re.compile(r"Question 1 sur 10 : (.+?)\. Trouver son numéro")
        report.check("Carvolin: the first focus is the number box, read with the first question", first,
                     lambda e: heard_in_window(e) and question.search(e["description"])
                     and e["role"] == pyatspi.ROLE_COMBO_BOX and e["name"] == "Numéro")
        heard.settle()
        shown = shown_texts(app)
        name = question.search(first["description"]).group(1) if first else ""
        twice = sorted({text for text in shown if shown.count(text) > 1 and text != name})
        report.check("Carvolin: a review of the window reads what is shown, once", {},
                     lambda e: "Mode Consultation" not in shown and not twice
                     and {"Score : 0", "sur 0", "Numéro", "Région"} <= set(shown),
                     "twice=%r shown=%r" % (twice, shown))

        key("Down")
        heard.settle()
        since = heard.mark()
        key("shift+Tab")
        heard.settle()
        key("Tab")
        filled = heard.wait(since, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_COMBO_BOX
                            and e["value"] != "")
        report.check("Carvolin: a filled box keeps its field as name, gives its text as value, and keyboard words",
                     filled, lambda e: e["name"] == "Numéro" and e["value"] not in ("", "Numéro")
                     and heard_in_window(e) and "Flèches" in e["description"] and "Cliquer" not in e["description"])
        since = heard.mark()
        key("shift+Tab")
        heard.settle()
        key("Tab")
        heard.settle()
        unselected = [e for e in heard.events[since:] if e["kind"] == "object:text-selection-changed"
                      and e.get("app") == app and not e["selections"]]
        report.check("Carvolin: Tab and Shift+Tab across a filled box tell no unselection",
                     unselected[0] if unselected else {}, lambda e: not unselected)

        since = heard.mark()
        key("alt+e")
        result = heard.wait(since, lambda e: focus_of(app)(e) and "Réponses justes" in e["description"])
        report.check("Carvolin: Evaluer speaks the right answers, the points and the score", result,
                     lambda e: heard_in_window(e) and re.search(r"Réponses justes : \d+ / \d+\. .*Score : ",
                                                                 e["description"]))
        since = heard.mark()
        key("shift+Tab")
        mark = heard.wait(since, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_IMAGE)
        report.check("Carvolin: the marks are reached and read Juste or Faux with their field", mark,
                     lambda e: re.fullmatch(r"(Numéro|Région|Préfecture|Nom ancien|Sous-préfecture \d) : "
                                            r"(Juste|Faux)", e["name"]))

        since = heard.mark()
        key("alt+s")
        second = heard.wait(since, lambda e: focus_of(app)(e) and "Question 2 sur 10" in e["description"])
        report.check("Carvolin: after Question suivante the focus is in the number box, the question read",
                     second, lambda e: e["name"] == "Numéro" and heard_in_window(e))
        # Once a key is typed, a screen reader presents the box's text field:
        # "where am I" there still says the box's name and the question.
        since = heard.mark()
        type_text("9")
        typed = heard.wait(since, lambda e: e["kind"].startswith("object:text-changed") and e["app"] == app)
        report.check("Carvolin: the number box's text field tells the box's name and the question", typed,
                     lambda e: e["description"].startswith("Numéro. Question 2 sur 10 : "))
        key("BackSpace")
        heard.settle()

        # F1, then F1 again with the number box's list open.
        for what, opening in (("the help panel is told for the keyboard", None),
                              ("F1 with a list open tells the help again", "alt+Down")):
            if opening:
                key(opening)
                heard.settle()
            since = heard.mark()
            key("F1")
            help_shown = heard.wait(since, notification_of(app))
            report.check("Carvolin: " + what, help_shown, lambda e: "Echap ferme cette aide" in e["name"])
        key("Escape")
        heard.settle()
        since = heard.mark()
        for _ in range(16):
            key("Tab")
        heard.settle()
        focused = [e for e in heard.events[since:] if "error" not in e and focus_of(app)(e)]
        covered = [e for e in focused if e["name"].startswith("Afficher les données")]
        report.check("Carvolin: Tab never reaches what the help panel covers, and reaches its X",
                     focused[-1] if focused else None,
                     lambda e: not covered and any(f["name"] == "Fermer l'aide" for f in focused))
        since = heard.mark()
        key("Escape")
        back = heard.wait(since, notification_of(app))
        report.check("Carvolin: Escape closes the help panel, the question told again", back,
                     lambda e: "Question 2 sur 10" in e["name"])
        play_carvolin_code(app, heard, report)
    finally:
        process.terminate()
        process.wait(10)
    log.seek(0)
    printed = log.read().decode("utf-8", "replace")
    report.check("Carvolin: the access code is never in the program's output", {},
                 lambda e: CODE not in printed, printed[-500:])


def play_carvolin_locked(program, heard, report):
    """The locked window under a window manager: Alt+F4 is refused and the
    refusal told; after the operator chord Alt+F4 closes it."""
    app = "Carvolin"
    manager = subprocess.Popen(["icewm"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    try:
        time.sleep(1)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QUIZ_RANDOM_SEED="1")
        since = heard.mark()
        process = subprocess.Popen([program, "/V"], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Carvolin", "windowactivate",
                        "--sync"], check=True, timeout=30, stdout=subprocess.DEVNULL)
        heard.wait(since, focus_of(app), 30)
        heard.settle()
        refused = []
        for attempt in range(2):  # each refusal is told, the same words again
            since = heard.mark()
            key("alt+F4")
            refused.append(heard.wait(since, notification_of(app), 5))
            heard.settle()
        report.check("Carvolin /V: Alt+F4 is refused, and each refusal told", refused[-1],
                     lambda e: all(r and r["name"] == "Carvolin reste ouvert : la fermeture est verrouillée."
                                   for r in refused) and process.poll() is None)
        # The chord counts when its letter comes up with Ctrl and Alt still held.
        for step in (["keydown", "ctrl", "alt"], ["key", "o"], ["keyup", "alt", "ctrl"]):
            subprocess.run(["xdotool"] + step, check=True)
        heard.settle()
        key("alt+F4")
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        report.check("Carvolin /V: after the operator chord, Alt+F4 closes the window", {},
                     lambda e: process.poll() is not None)
    finally:
        if process and process.poll() is None:
            process.terminate()
            process.wait(10)
        manager.terminate()
        manager.wait(10)


def play_carvolin_code(app, heard, report):
    """The code typed and validated: the bus carries none of its digits."""
    since = heard.mark()
    key("alt+c")
    box = heard.wait(since, lambda e: focus_of(app)(e) and e["name"] == "Code d'accès")
    report.check("Carvolin: Alt+C with Corrigé greyed opens the code box, a password field", box,
                 lambda e: e["role"] == pyatspi.ROLE_PASSWORD_TEXT and heard_in_window(e))
    typing = heard.mark()
    type_text(CODE)
    key("BackSpace")
    type_text(CODE[-1])
    heard.settle(1.0)
    typed = [e for e in heard.events[typing:] if "error" not in e and e["app"] == app]
    key("Return")
    heard.wait(heard.mark(), lambda e: focus_of(app)(e) and e["name"] == "Question suivante")
    heard.settle()
    leaked = [e for e in typed if e["kind"].startswith("object:text-changed") and re.search(r"\d", e["text"])]
    leaked += [e for e in heard.events[since:] if "error" not in e and e["app"] == app
               and CODE in e["name"] + e["description"] + e["value"] + e["text"]]
    report.check("Carvolin: no digit of the code typed, erased or validated reaches the bus",
                 leaked[0] if leaked else {}, lambda e: not leaked)


def play_dates(program, heard, report):
    app = "dates_velmor"
    process, first = start(program, app, "Dates d'histoire", heard)
    try:
        report.check("Dates_Velmor: the first control is heard inside the window", first,
                     lambda e: heard_in_window(e) and e["name"] == "Commencer l'interrogation")
        heard.settle()
        radio = lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_RADIO_BUTTON
        since = heard.mark()
        key("Tab", "Tab", "Tab", "Tab")
        kinds = heard.wait(since, radio)
        report.check("Dates_Velmor: Tab reaches the kinds of question on the chosen one", kinds,
                     lambda e: heard_in_window(e) and e["checked"] and e["name"] == "L'un ou l'autre, au hasard")
        # The group's title comes once, with the option: the group is a filler,
        # which a screen reader does not name again as a container.
        report.check("Dates_Velmor: the kinds' group is named once, without its spaces", kinds,
                     lambda e: e["ancestors"] and e["ancestors"][0] == (pyatspi.ROLE_FILLER, "Type des questions"))
        since = heard.mark()
        key("Right")
        moved = heard.wait(since, radio)
        report.check("Dates_Velmor: an arrow key moves to the next kind and chooses it", moved,
                     lambda e: e["checked"] and e["name"] == "Date donnée")
        key("Left")  # back to the kind the seeded series is drawn with
        heard.settle()
        since = heard.mark()
        key("alt+c")
        question = heard.wait(since, lambda e: focus_of(app)(e) and "Question 1 sur 5" in e["description"])
        report.check("Dates_Velmor: the question is read where the focus goes", question,
                     lambda e: heard_in_window(e) and e["name"] in ("Dates", "Chercher"))
        if question is None or question["name"] != "Dates":
            report.check("Dates_Velmor: the seeded first question gives an event", None)
            return
        since = heard.mark()
        type_text("1904")
        found = heard.wait(since, lambda e: focus_of(app)(e) and e["name"] == "1904")
        report.check("Dates_Velmor: type-ahead finds 1904 in the dates list", found)
        key("Down")
        heard.settle()
        key("Up")
        heard.settle()
        walked = [e for e in heard.events[since:] if "error" not in e and focus_of(app)(e)]
        report.check("Dates_Velmor: the arrow keys walk the list and keep the focus in it",
                     walked[-1] if walked else None,
                     lambda e: e["name"] == "1904" and all(w["role"] == pyatspi.ROLE_LIST_ITEM for w in walked))
        since = heard.mark()
        key("Return")
        valider = heard.wait(since, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_PUSH_BUTTON)
        report.check("Dates_Velmor: Enter chooses the line and takes the focus to Valider", valider,
                     lambda e: e["name"] == "Valider" and heard_in_window(e))
        since = heard.mark()
        key("space")
        judged = heard.wait(since, lambda e: focus_of(app)(e) and e["name"] == "Continuer")
        report.check("Dates_Velmor: Valider speaks the judgement and the right answer", judged,
                     lambda e: heard_in_window(e)
                     and re.match(r"(Exact|Erreur)\. La bonne réponse est : .+\. Note : \d+ / 1\.",
                                  e["description"]))
        if judged is not None:
            play_dates_to_the_summary(app, program, heard, report, judged["description"].startswith("Exact"))
    finally:
        process.terminate()
        process.wait(10)


def play_dates_search(program, heard, report):
    """A search from the search box: the event found is told, and the focus,
    which stays in the box, is not heard moving to the list."""
    app = "dates_velmor"
    process, _ = start(program, app, "Dates d'histoire", heard)
    try:
        heard.settle()
        key("Tab", "Tab", "Tab", "Tab", "Right")  # to the kinds, then "Date donnée"
        heard.settle()
        since = heard.mark()
        key("alt+c")
        asked = re.compile(r"Question 1 sur 5\. Que s'est-il passé en (.+) \?$")
        question = heard.wait(since, lambda e: focus_of(app)(e) and asked.match(e["description"]))
        if not report.check("Dates_Velmor: a date given, the question is read in the search box", question,
                            lambda e: e["name"] == "Chercher"):
            return
        date = asked.match(question["description"]).group(1)
        dates_of = dates_of_events(program)
        type_text(searched_for(dates_of, date))
        heard.settle()
        since = heard.mark()
        key("Return")
        told = heard.wait(since, notification_of(app))
        heard.settle(1.0)
        moved = [e for e in heard.events[since:] if "error" not in e and focus_of(app)(e)]
        found = re.compile(r"Trouvé dans la liste : (.+)\.$")
        report.check("Dates_Velmor: Enter in the search box tells the event found, no focus heard moving",
                     told, lambda e: found.match(e["name"]) and date in dates_of.get(found.match(e["name"]).group(1), ())
                     and not moved, "moved=%r" % [m["name"] for m in moved])
    finally:
        process.terminate()
        process.wait(10)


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


def play_dates_to_the_summary(app, program, heard, report, right_so_far):
    """Questions 2 to 5 by keyboard, one answer right in the whole series, so
    that the right answers' list holds a single line; then its lines, and the
    wrong answers', are heard as Tab reaches them."""
    dates_of = dates_of_events(program)
    asked = re.compile(r"Question (\d) sur 5\. (?:A quel moment a eu lieu cet événement \? (.+)"
                       r"|Que s'est-il passé en (.+) \?)$")
    rights = 1 if right_so_far else 0
    for number in range(2, 6):
        since = heard.mark()
        key("alt+n")
        question = heard.wait(since, lambda e: focus_of(app)(e) and asked.match(e["description"]))
        if not report.check("Dates_Velmor: question %d is read where the focus goes" % number, question):
            return
        _, event, date = asked.match(question["description"]).groups()
        answer_right = rights == 0
        if event is not None:
            right = dates_of[event]
            if answer_right:
                type_text(sorted(right)[0])
            else:
                key("Home")
                line = heard.wait(since, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_LIST_ITEM)
                if line is not None and line["name"] in right:
                    key("Down")
            key("Return")
        elif answer_right:
            type_text(searched_for(dates_of, date))
            key("Return", "shift+Tab")
        else:
            since = heard.mark()
            key("shift+Tab")
            line = heard.wait(since, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_LIST_ITEM)
            if line is not None and date in dates_of.get(line["name"], ()):
                key("Down")
            key("Return")
        since = heard.mark()
        key("space")
        judged = heard.wait(since, lambda e: focus_of(app)(e) and e["name"] in ("Continuer", "Résultats"))
        if not report.check("Dates_Velmor: answer %d is judged" % number, judged,
                            lambda e: e["description"].startswith("Exact" if answer_right else "Erreur")):
            return
        rights += answer_right
    since = heard.mark()
    key("Return")
    summary = heard.wait(since, lambda e: focus_of(app)(e) and "Bilan" in e["description"]) \
        or heard.wait(since, notification_of(app), 1)
    report.check("Dates_Velmor: the summary is told", summary,
                 lambda e: "1 / 5" in e["description"] + e["name"])
    for name, lines in (("Réponses justes :", 1), ("Réponses non valables :", 4)):
        since = heard.mark()
        for _ in range(8):
            key("Tab")
            reached = heard.wait(since, lambda e: focus_of(app)(e) and e["name"] == name, 1)
            if reached:
                break
        # Told after the list, or the list's own news would leave it unheard.
        after = heard.events.index(reached) + 1 if reached else heard.mark()
        line = heard.wait(after, lambda e: focus_of(app)(e) and e["role"] == pyatspi.ROLE_LIST_ITEM)
        report.check("Dates_Velmor: Tab to the list of %d line(s) %s reads its first line" % (lines, name), line,
                     lambda e: re.match(r"-?\d+ ?:", e["name"]) and heard_in_window(e))
    since = heard.mark()
    for _ in range(8):
        key("Tab")
        button = heard.wait(since, lambda e: focus_of(app)(e) and e["name"].startswith("Nouvelle"), 1)
        if button:
            break
    report.check("Dates_Velmor: Nouvelle série is named without its caption's final space", button,
                 lambda e: e["name"] == "Nouvelle série")
    since = heard.mark()
    key("space")
    options = heard.wait(since, notification_of(app))
    report.check("Dates_Velmor: the options screen is told again, with its quotation", options,
                 lambda e: e["name"].startswith("Choisir le type des questions") and "Citation : «" in e["name"])


def main():
    build = sys.argv[1]
    heard = Heard()
    report = Report()
    play_carvolin(os.path.join(build, "carvolin", "carvolin"), heard, report)
    play_carvolin_locked(os.path.join(build, "carvolin", "carvolin"), heard, report)
    play_dates(os.path.join(build, "dates_velmor", "dates_velmor"), heard, report)
    play_dates_search(os.path.join(build, "dates_velmor", "dates_velmor"), heard, report)
    print("%d passed, %d failed" % (report.passed, report.failed))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
