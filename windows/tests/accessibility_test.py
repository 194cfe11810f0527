#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""accessibility_test.py WINDOWS_BUILD: plays one question of each program by
keyboard alone under Wine, with the recording stand-in for uiautomationcore.dll
in the prefix, and checks from its log what a Windows screen reader receives
through UI Automation: the tree's roles, names and automation ids (the table
the Linux bus test checks), a focus event at each Tab, the access code's box a
password field that gives no digit away, and the news of each step, announced
or carried by the description of the control the focus goes to.
WINEPREFIX and DISPLAY are the caller's; the log of each program is left in
the folder QUIZ_UIA_LOGS names."""
import json
import os
import re
import subprocess
import sys
import time

# The shared module is read from the source tree, which stays as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "tests",
                                "screen_reader"))
from played import CODE, CONTROLS  # noqa: E402

WAIT = 20.0
# The table's roles (AT-SPI's names) as UI Automation's control types.
CONTROL_TYPES = {"frame": {"Window"}, "combo box": {"ComboBox"}, "text": {"Edit"}, "push button": {"Button"},
                 "check box": {"CheckBox"}, "image": {"Image"}, "panel": {"Pane", "Group"},
                 "radio button": {"RadioButton"}, "spin button": {"Spinner"}, "list": {"List"}, "label": {"Text"}}


class Heard:
    """The stand-in's log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.events = []
        self.read_to = 0

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.read_to)
                data = log.read()
        except FileNotFoundError:
            return
        complete = data.rfind(b"\n") + 1
        self.read_to += complete
        for line in data[:complete].splitlines():
            self.events.append(json.loads(line.decode("utf-8")))

    def mark(self):
        self.read()
        return len(self.events)

    def wait(self, since, test, seconds=WAIT):
        end = time.monotonic() + seconds
        while True:
            self.read()
            for event in self.events[since:]:
                if test(event):
                    return event
            if time.monotonic() > end:
                return None
            time.sleep(0.05)

    def settle(self, seconds=0.6):
        self.wait(self.mark(), lambda event: False, seconds)

    def tree(self, since):
        """The elements of the last tree written from `since` on."""
        starts = [i for i in range(since, len(self.events)) if self.events[i]["kind"] == "tree"]
        if not starts:
            return []
        elements = []
        for event in self.events[starts[-1] + 1:]:
            if event["kind"] != "element":
                break
            elements.append(event)
        return elements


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
            print("not ok - %s %s %s" % (what, detail, json.dumps(event, ensure_ascii=False)[:600]))
        return event if ok else None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def focus(event):
    return event["kind"] == "focus"


def told(pattern):
    """News heard: announced, or the description of the control the focus
    goes to (a screen reader reads it with the control)."""
    found = re.compile(pattern)
    return lambda e: ((e["kind"] == "notification" and found.search(e["text"]))
                      or (focus(e) and found.search(e.get("description") or "")))


def news(event):
    return event["text"] if event["kind"] == "notification" else event.get("description") or ""


class Program:
    """A program under Wine, its window given the keyboard as a window
    manager does, and asked for its UI Automation root as a screen reader
    asks at its start."""

    def __init__(self, build, exe, title, name, settings):
        self.log_path = os.path.join(os.environ["QUIZ_UIA_LOGS"], name + ".log")
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        environment = dict(os.environ, QUIZ_UIA_LOG="Z:" + self.log_path.replace("/", "\\"),
                           WINEDLLOVERRIDES="mscoree,mshtml=;uiautomationcore=n", QUIZ_RANDOM_SEED="1", **settings)
        self.output = open(self.log_path + ".out", "wb")
        self.process = subprocess.Popen(["wine", exe], env=environment, stdout=self.output, stderr=self.output)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % title],
                                check=True, timeout=60, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=30, capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=30, capture_output=True)
        self.heard = Heard(self.log_path)
        self.ask = lambda: subprocess.run(["wine", os.path.join(build, "windows", "tests", "uia_ask.exe"), title],
                                          env=environment, timeout=90).returncode == 0
        if not self.ask():
            raise RuntimeError("%s gave no UI Automation root" % title)
        self.heard.wait(0, lambda e: e["kind"] == "tree", 30)
        self.heard.settle()

    def element(self, role, name):
        """The element of that role and name in the tree as it is now."""
        since = self.heard.mark()
        self.ask()
        self.heard.wait(since, lambda e: e["kind"] == "tree", 30)
        self.heard.settle(0.3)
        found = [e for e in self.heard.tree(since) if e["role"] == role and e["name"] == name]
        return found[0] if found else None

    def stop(self):
        self.process.terminate()
        self.process.wait(30)
        self.output.close()


def check_tree(program, name, heard, report):
    """Every control of the table, with its role, name and automation id."""
    elements = heard.tree(0)
    for role, control, object_name in CONTROLS[name]:
        match = [e for e in elements if e["role"] in CONTROL_TYPES[role] and e["name"] == control
                 and (object_name is None or (e["id"] or "").split(".")[-1] == object_name)]
        report.check("%s: the tree has the %s \"%s\"%s" % (program, role, control,
                                                        " (%s)" % object_name if object_name else ""),
                     match[0] if match else None)
    return elements


def check_tabs(program, heard, report, count):
    """Each Tab moves the focus once, to a control of the tree, and the
    chain comes round again in the same order."""
    reached = []
    for _ in range(count):
        since = heard.mark()
        key("Tab")
        heard.settle(0.5)
        reached.append([e["id"] or e["name"] for e in heard.events[since:] if focus(e)])
    once = all(len(moves) == 1 for moves in reached)
    report.check("%s: a focus event at each of %d Tabs" % (program, count), {"reached": reached}, lambda e: once)
    chain = [moves[0] for moves in reached if moves]
    cycle = next((n for n in range(2, len(chain) // 2 + 1) if chain[n:] == chain[:-n]), None)
    report.check("%s: Tab goes round the controls in one order" % program, {"reached": chain},
                 lambda e: cycle is not None)


def play_carvolin(build, report):
    program = Program(build, os.path.join(build, "carvolin", "carvolin.exe"), "Carvolin", "carvolin",
                      {"CARVOLIN_CODE_ACCES": CODE})
    heard = program.heard
    try:
        elements = check_tree("Carvolin", "carvolin", heard, report)
        # Windows' screen readers are given the focus on the box's text field,
        # nameless, which tells the box's name and the question.
        focused = [e for e in elements if e.get("focused")]
        report.check("Carvolin: a screen reader starting finds the focus in the number box's text field, which tells "
                     "the box and the question", focused[-1] if focused else None,
                     lambda e: e["role"] == "Edit" and (e["description"] or "").startswith("Numéro. Question 1 sur 10"))
        key("Down")
        heard.settle()
        since = heard.mark()
        key("alt+e")
        result = heard.wait(since, told(r"Réponses justes : \d+ / \d+\. .*Score : "))
        report.check("Carvolin: Evaluer is told: the right answers, the points and the score", result)
        since = heard.mark()
        key("alt+s")
        second = heard.wait(since, told("Question 2 sur 10"))
        report.check("Carvolin: Question suivante tells the second question", second)
        since = heard.mark()
        key("F1")
        help_told = heard.wait(since, told("Echap ferme cette aide"))
        report.check("Carvolin: F1 tells the help panel", help_told)
        since = heard.mark()
        key("Escape")
        back = heard.wait(since, told("Question 2 sur 10"))
        report.check("Carvolin: Escape closes the help panel, the question told again", back)
        check_tabs("Carvolin", heard, report, 24)
        play_carvolin_code(heard, report)
    finally:
        program.stop()
    with open(program.log_path, encoding="utf-8") as log, open(program.log_path + ".out", "rb") as printed:
        everything = log.read() + printed.read().decode("utf-8", "replace")
    report.check("Carvolin: the access code is nowhere in what Windows' accessibility received, nor printed",
                 {}, lambda e: CODE not in everything)


def play_carvolin_code(heard, report):
    """The code typed and validated: the password field gives none of its
    digits, as its value or in any event."""
    since = heard.mark()
    key("alt+c")
    box = heard.wait(since, lambda e: focus(e) and e["name"] == "Code d'accès")
    report.check("Carvolin: Alt+C with Corrigé greyed opens the code box, a password field with an empty value",
                 box, lambda e: e["password"] is True and not e["value"])
    type_text(CODE)
    key("BackSpace")
    type_text(CODE[-1])
    heard.settle(1.0)
    validated = heard.mark()
    key("Return")
    consulted = heard.wait(validated, told(r"Consultation : .+\. Numéro : \w+\. Région : "))
    report.check("Carvolin: the code opens the consultation, whose data are told", consulted)
    heard.settle()
    said = lambda e: "".join(str(e.get(field) or "") for field in ("name", "description", "value", "text", "now"))
    leaked = [e for e in heard.events[since:] if (e.get("id") or "").endswith("txMdP")
              and (e.get("value") or re.search(r"\d", said(e)))]
    leaked += [e for e in heard.events[since:] if CODE in json.dumps(e, ensure_ascii=False)]
    report.check("Carvolin: no digit of the code typed, erased or validated is received", {},
                 lambda e: not leaked, json.dumps(leaked[:2], ensure_ascii=False))


def click(element, where=(12, 8)):
    """A click on an element, from where UI Automation says it lies."""
    left, top, _, _ = element["rect"]
    subprocess.run(["xdotool", "mousemove", str(left + where[0]), str(top + where[1]), "click", "1",
                    "mousemove", "0", "0"], check=True)


# Under Wine 10, once Dates_Velmor moves the focus itself (to the list at a
# question, to Valider after a line is chosen), its window takes no key until
# it is clicked: the series is played with the mouse, the news checked as by
# keyboard.
def play_dates(build, report):
    exe = os.path.join(build, "dates_velmor", "dates_velmor.exe")
    program = Program(build, exe, "Dates d'histoire", "dates_velmor", {})
    heard = program.heard
    try:
        check_tree("Dates_Velmor", "dates_velmor", heard, report)
        check_tabs("Dates_Velmor", heard, report, 12)
        since = heard.mark()
        key("alt+c")
        question = heard.wait(since, told("Question 1 sur 5"))
        report.check("Dates_Velmor: the first question is told", question)
        for number in range(1, 6):
            if number > 1:
                since = heard.mark()
                click(judged)
                question = heard.wait(since, told("Question %d sur 5" % number))
                if not report.check("Dates_Velmor: question %d is told" % number, question):
                    return
            since = heard.mark()
            # A line of the list the question asks from: Dates, or Evénements
            # when the focus went to the search box.
            click(question if question["role"] == "List" else program.element("List", "Evénements"))
            valider = heard.wait(since, lambda e: focus(e) and e["name"].startswith("Valider"))
            if valider is None:
                key("Return")
                valider = heard.wait(since, lambda e: focus(e) and e["name"].startswith("Valider"))
            if not report.check("Dates_Velmor: a line of answer %d chosen, the focus is on Valider" % number, valider):
                return
            since = heard.mark()
            click(valider)
            judged = heard.wait(since, told(r"^(Exact|Erreur)\. La bonne réponse est : .+\. Note : \d+ / \d+\."))
            if not report.check("Dates_Velmor: Valider tells the judgement of answer %d and the right answer" % number,
                                judged):
                return
        since = heard.mark()
        click(judged)
        summary = heard.wait(since, told("Bilan"))
        report.check("Dates_Velmor: the summary is told", summary, lambda e: re.search(r"\d / 5", news(e)))
    finally:
        program.stop()


def main():
    build = os.path.abspath(sys.argv[1])
    report = Report()
    play_carvolin(build, report)
    play_dates(build, report)
    print("%d passed, %d failed" % (report.passed, report.failed))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
