#!/usr/bin/python3
"""okno_e2e.py - drives the real desktop program in a real window (Xvfb) through
its accessibility interface: start on the sample problem, Start, wait for the
final status, save the timetables through Qt's file dialog, read the file back;
then change the data and close: "Ano" with the file dialog cancelled keeps the
window and its data, and only a real answer closes it.

    tests/e2e/okno_e2e.py --app build/bin/tabulon [--out DIR]

Screenshots of every stage go to DIR (default: a temp folder). Exit code 0
only if every check passed.
"""

import argparse
import os
import re
import shutil
import signal
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import atspi as gui  # noqa: E402
from kontroly_e2e import check, results, step  # noqa: E402

FINAL = re.compile(r"^ Nejlepší nalezené řešení   >>   Těžkých konfliktů: \d+")


def teacher_count(dlg):
    """The teachers dialog's "Celkem vyučujících:" figure."""
    numbers = [t for t in (gui.text(x) for x in gui.find_all("label", root=dlg)) if t.strip().isdigit()]
    return int(numbers[0]) if numbers else -1


def open_teachers():
    """Opens the teachers dialog from the menu; its accessible and the teacher count."""
    gui.menu("Data", "Seznam vyučujících...")
    dlg, _ = gui.dialog(text="Celkem vyučujících:", timeout=10)
    gui.wait_for(lambda: teacher_count(dlg) >= 0, 10, "the teacher count")
    return dlg, teacher_count(dlg)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--app", required=True, help="the built tabulon program")
    ap.add_argument("--out", help="folder for screenshots")
    ap.add_argument("--watchdog", type=int, default=300)
    a = ap.parse_args()
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(TimeoutError("watchdog")))
    signal.alarm(a.watchdog)

    out = a.out or tempfile.mkdtemp(prefix="tabulon-e2e-")
    os.makedirs(out, exist_ok=True)
    # The program keeps config.ini and data/ in its own folder: give it a fresh one.
    home = tempfile.mkdtemp(prefix="tabulon-e2e-app-")
    app = os.path.join(home, "tabulon")
    shutil.copy2(a.app, app)
    shutil.copytree(os.path.join(os.path.dirname(os.path.abspath(a.app)), "data"), os.path.join(home, "data"))
    # A normal window of a known size: without a window manager nothing maximises.
    with open(os.path.join(home, "config.ini"), "w", encoding="cp1250", newline="\r\n") as f:
        f.write("[VZHLED]\nOknoMax=0\nOknoPozX=0\nOknoPozY=0\nOknoSirka=1200\nOknoVyska=760\n")
    saved = os.path.join(home, "vysledek.txt")

    gui.start_app([app], env={"LANG": "cs_CZ.UTF-8"}, cwd=home)
    try:
        wins = gui.windows()
        check("main window titled with the sample", any(r == "frame" and n.startswith("vzor.dat")
                                                        for r, n, _ in wins), wins)
        time.sleep(1.5)  # the splash closes after a second
        gui.screenshot(os.path.join(out, "1-start.png"))
        check("banner shown", step("banner", lambda: gui.find("label", "   |||  T a b u l o n")) is not None)

        step("Start", lambda: gui.click("Start", role="push button", mouse=True))
        # A short search may be over before the first look: its end counts too.
        check("running: the status bar reports the search",
              step("running", lambda: gui.wait_for(
                  lambda: gui.exists("label", re.compile(r"generace|Vytvářím")) or gui.exists("label", FINAL)
                  or gui.exists("label", "Nejlepší nalezené řešení"), 60, "a search status")) is True)
        gui.screenshot(os.path.join(out, "2-running.png"))

        # The search ends by itself; the information window comes up.
        info = step("information window", lambda: gui.dialog("Nejlepší nalezené řešení", timeout=180))
        check("information window shown at the end", info is not None)
        if info is not None:
            gui.screenshot(os.path.join(out, "3-info.png"))
            step("OK", lambda: gui.answer_dialog("OK", timeout=10))
        check("final status text",
              step("final", lambda: gui.wait_for(lambda: gui.exists("label", FINAL), 30, "final status")) is True)
        gui.screenshot(os.path.join(out, "4-finished.png"))

        # Save through the real file dialog.
        step("menu Soubor > Uložit rozvrhy jako...", lambda: gui.menu("Soubor", "Uložit rozvrhy jako..."))
        fd = step("file dialog", lambda: gui.dialog(timeout=10))
        check("file dialog open", fd is not None)
        if fd is not None:
            gui.screenshot(os.path.join(out, "5-file-dialog.png"))
            field = step("name field", lambda: gui.find("text", ("Název souboru:", "File name:"), root=fd[0]))
            if field is not None:
                # The dialog offers the kept name selected; a click would only move the cursor.
                step("click name", lambda: gui.click(field, mouse=True))
                step("select all", lambda: gui.key("ctrl+a"))
                step("type name", lambda: gui.type_text(saved[:-4]))
            step("Uložit", lambda: gui.answer_dialog(("Uložit", "Save"), timeout=10))
        check("timetable file written with its extension",
              step("file", lambda: gui.wait_for(lambda: os.path.exists(saved), 10, saved)) is True)
        if os.path.exists(saved):
            with open(saved, "rb") as f:
                body = f.read()
            check("file starts with its version line", body.startswith(b";[Verze 3.1]\r\n"), body[:40])
            text = body.decode("cp1250")
            check("file holds the class timetables of the sample", "1.A" in text or "Pond" in text, text[:200])
            check("file ends with the final status", re.search(r"Nejlepší nalezené řešení", text) is not None)
        check("banner names the saved file",
              step("banner", lambda: gui.wait_for(lambda: gui.exists("label", re.compile("vysledek")), 10,
                                                   "banner")) is True)

        step("about", lambda: gui.menu("Nápověda", "O programu..."))
        if step("about window", lambda: gui.wait_for(lambda: gui.exists("label", re.compile("^Verze 3.1")), 10,
                                                      "about")):
            gui.screenshot(os.path.join(out, "6-about.png"))
            step("Zavřít", lambda: gui.click("Zavřít", role="push button", mouse=True))
            step("about closed", lambda: gui.wait_for(lambda: not gui.exists("label", re.compile("^Verze 3.1")),
                                                      10, "about closed"))
        step("F1", lambda: gui.key("F1"))
        if step("help window", lambda: gui.wait_for(
                lambda: any(n == "Tabulon - nápověda" for _, n, _ in gui.windows()), 10, "help")):
            gui.screenshot(os.path.join(out, "7-help.png"))
            check("help window shown by F1", True)

        # Closing with unsaved data: "Ano" and then Storno in the file dialog
        # keeps the window and its data; only a real answer closes it.
        teachers = step("teachers before", lambda: open_teachers())
        if teachers is not None:
            dlg, before = teachers
            field = step("teacher name field", lambda: gui.find("text", root=dlg))
            if field is not None:
                step("click name", lambda: gui.click(field, mouse=True))
                step("type teacher", lambda: gui.type_text("Novak"))
            step("Přidat", lambda: gui.click(gui.find("push button", "Přidat", root=dlg), mouse=True))
            check("teacher added", step("count", lambda: gui.wait_for(
                lambda: teacher_count(dlg) == before + 1, 10, "the count to grow")) is True)
            step("OK", lambda: gui.answer_dialog("OK", text="Celkem vyučujících:", timeout=10))
            step("menu Soubor > Konec", lambda: gui.menu("Soubor", "Konec"))
            asked = step("save prompt", lambda: gui.answer_dialog(
                ("Ano", "Yes"), text=re.compile("Vstupní data nejsou uložena"), timeout=10))
            check("closing asks to save the changed data", asked is not None)
            file_dialog = ("Název souboru:", "File name:")
            fd = step("save dialog", lambda: gui.dialog(text=file_dialog, timeout=10))
            check("Ano opens the save dialog", fd is not None)
            if fd is not None:
                gui.screenshot(os.path.join(out, "8-close-save-dialog.png"))
                step("Zrušit", lambda: gui.answer_dialog(("Zrušit", "Storno", "Cancel"), text=file_dialog,
                                                         timeout=10))
            check("the save dialog is gone", step("dialog closed", lambda: gui.wait_for(
                lambda: not any(r in ("dialog", "file chooser") and n != "Tabulon - nápověda"
                                for r, n, _ in gui.windows()), 10, "the save dialog to close")) is True,
                  gui.windows())
            time.sleep(1.0)
            check("the window stays after the cancelled save",
                  gui.session().app_proc.poll() is None
                  and any(r == "frame" and n.startswith("vzor.dat") for r, n, _ in gui.windows()))
            again = step("teachers after", lambda: open_teachers())
            check("the changed data are still there", again is not None and again[1] == before + 1,
                  None if again is None else again[1])
            if again is not None:
                step("Storno", lambda: gui.answer_dialog("Storno", text="Celkem vyučujících:", timeout=10))
            gui.screenshot(os.path.join(out, "9-still-open.png"))
            step("menu Soubor > Konec", lambda: gui.menu("Soubor", "Konec"))
            step("Ne", lambda: gui.answer_dialog(("Ne", "No"), text=re.compile("Vstupní data nejsou uložena"),
                                                 timeout=10))
            check("closing for real ends the program",
                  step("exit", lambda: gui.wait_for(lambda: gui.session().app_proc.poll() is not None, 30,
                                                     "the program to end")) is True
                  and gui.session().app_proc.returncode == 0, gui.session().app_proc.returncode)
        print("screenshots in", out)
    finally:
        gui.stop()
        shutil.rmtree(home, ignore_errors=True)

    passed, failed = sum(results), len(results) - sum(results)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
