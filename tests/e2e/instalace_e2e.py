#!/usr/bin/python3
"""instalace_e2e.py - the installed program as a normal user meets it: installs the
built tree into a scratch root that is then made read-only, and runs the real window
(Xvfb, driven through its accessibility interface) as an unprivileged user with a
scratch home. A display switch changed from the menu must survive a restart, with
config.ini in the user's XDG configuration folder; a new problem saved from the
wizard (Ctrl+N) must land in the user's documents folder.

    tests/e2e/instalace_e2e.py --build build [--user nobody] [--out DIR]

Needs root (to install, to make the scratch root read-only for the user and to run
as that user); otherwise it says so and exits with 77, which ctest counts as skipped.
Exit code 0 only if every check passed.
"""

import argparse
import os
import pwd
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kontroly_e2e import check, results, step  # noqa: E402

SKIP = 77
SWITCH = "Zvýraznit těžké konflikty"


def read_ini(path):
    """{(section, key): value} of a cp1250 INI file."""
    values, section = {}, ""
    with open(path, "rb") as f:
        for line in f.read().decode("cp1250").splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif "=" in line:
                k, v = line.split("=", 1)
                values[(section, k)] = v
    return values


def set_writable(top, writable):
    """Every folder and file under top loses (or gets back) its write bits."""
    for folder, dirs, files in os.walk(top):
        for p in [folder] + [os.path.join(folder, n) for n in files]:
            if os.path.islink(p):
                continue
            m = stat.S_IMODE(os.lstat(p).st_mode)
            os.chmod(p, (m | stat.S_IWUSR) if writable else (m & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH)))


# ------------------------------------------------------------------ as root

def prepare_and_run(a):
    if os.geteuid() != 0:
        print("SKIP: needs root, to install into a scratch root made read-only and to run the window "
              "as an unprivileged user (run as root, e.g. in the CI container)")
        return SKIP
    try:
        user = pwd.getpwnam(a.user)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", a.user],
                       check=True)
        user = pwd.getpwnam(a.user)

    # Xvfb run by the user needs the shared socket folder as a system has it.
    if not os.path.isdir("/tmp/.X11-unix"):
        os.mkdir("/tmp/.X11-unix")
        os.chmod("/tmp/.X11-unix", 0o1777)

    scratch = tempfile.mkdtemp(prefix="tabulon-instalace-")
    os.chmod(scratch, 0o755)
    root = os.path.join(scratch, "koren")
    home = os.path.join(scratch, "home")
    tools = os.path.join(scratch, "e2e")
    out = a.out or os.path.join(scratch, "snimky")
    try:
        r = subprocess.run(["cmake", "--install", a.build, "--prefix", os.path.join(root, "usr")],
                           capture_output=True, text=True)
        if not check("cmake --install into the scratch root", r.returncode == 0, r.stderr[-400:]):
            return 1
        program = os.path.join(root, "usr", "bin", "tabulon")
        if not check("installed program linked from bin/", os.path.exists(program), program):
            return 1
        set_writable(root, False)

        # The user reads the scripts from a copy (the checkout may be private) and owns the home.
        os.mkdir(tools)
        for n in ("instalace_e2e.py", "kontroly_e2e.py", "atspi.py"):
            shutil.copy2(os.path.join(HERE, n), tools)
        os.makedirs(home)
        os.makedirs(out, exist_ok=True)
        for p in (home, out):
            os.chown(p, user.pw_uid, user.pw_gid)
        os.chmod(home, 0o700)

        env = ["HOME=" + home, "PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8"]
        cmd = ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid, "--clear-groups",
               "env", "-i"] + env + ["/usr/bin/python3", os.path.join(tools, "instalace_e2e.py"),
                                     "--as-user", "--root", root, "--home", home, "--out", out,
                                     "--watchdog", str(a.watchdog)]
        r = subprocess.run(cmd)
        if r.returncode != 0:
            results.append(False)
        print("screenshots in", out)
        return r.returncode
    finally:
        set_writable(scratch, True)
        if a.out is None:
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            for p in (root, home, tools):
                shutil.rmtree(p, ignore_errors=True)


# ------------------------------------------------------------------ as the user

def window_named(gui, name, timeout=20):
    # The main window's title is its file's name, with "*" while something is unsaved.
    return gui.wait_for(lambda: next((w for r, n, w in gui.windows() if n == name or n == name + "*"), None), timeout,
                        "window %r" % name)


def press_in(gui, title, button, timeout=20):
    """Presses `button` in the window titled `title` and waits until that window has gone."""
    w = window_named(gui, title, timeout)
    gui.click(gui.find("push button", button, root=w, timeout=timeout))
    gui.wait_for(lambda: not any(n == title for _, n, _ in gui.windows()), timeout, "%r to close" % title)


def checked(gui, role, name):
    from gi.repository import Atspi  # the library has loaded it
    item = gui.find(role, name, showing=False)
    return item.get_state_set().contains(Atspi.StateType.CHECKED)


def run_as_user(a):
    sys.path.insert(0, HERE)
    import atspi as gui  # noqa: E402

    program = os.path.join(a.root, "usr", "bin", "tabulon")
    installed = os.path.join(a.root, "usr", "lib", "tabulon")
    config = os.path.join(a.home, ".config", "tabulon", "config.ini")
    documents = os.path.join(a.home, "Documents", "Tabulon")
    shot = lambda n: step("screenshot " + n, lambda: gui.screenshot(os.path.join(a.out, n + ".png")))  # noqa: E731

    check("running as an unprivileged user", os.geteuid() != 0, os.geteuid())
    check("the installed program's folder cannot be written by the user", not os.access(installed, os.W_OK))

    gui.start_app([program], env={"LANG": "cs_CZ.UTF-8"}, cwd=a.home)
    try:
        check("the installed sample opens", step("title", lambda: window_named(gui, "vzor.dat"))
              is not None, gui.windows())
        time.sleep(1.5)  # the splash closes after a second
        shot("1-start")
        check("the switch starts checked", step("state", lambda: checked(gui, "menu item", SWITCH)) is True)
        step("menu Zobrazit > " + SWITCH, lambda: gui.menu("Zobrazit", SWITCH))
        check("the switch is now unchecked", step("state", lambda: checked(gui, "menu item", SWITCH)) is False)
        step("menu Soubor > Konec", lambda: gui.menu("Soubor", "Konec"))
        check("config.ini written in ~/.config/tabulon at the end",
              step("config", lambda: gui.wait_for(lambda: os.path.exists(config), 20, config)) is True)
        check("nothing written beside the installed program",
              not os.path.exists(os.path.join(installed, "config.ini")))
        if os.path.exists(config):
            ini = read_ini(config)
            check("the switch is stored off", ini.get(("VZHLED", "ZvyraznitKonf")) == "0", ini)
            check("the sample is named where it is installed",
                  ini.get(("CONFIG", "JmSoubVstup")) == os.path.join(installed, "data", "vzor.dat"), ini)
            check("timetables default to the user's documents",
                  ini.get(("CONFIG", "JmSoubVystup")) == os.path.join(documents, "rozvrhy.txt"), ini)

        step("restart", lambda: gui.restart_app())
        step("title", lambda: window_named(gui, "vzor.dat"))
        time.sleep(1.5)
        check("after a restart the switch is still off", step("state", lambda: checked(gui, "menu item", SWITCH))
              is False)

        # A new problem from the wizard, started from the sample, saved where the user keeps files.
        step("Ctrl+N", lambda: gui.key("ctrl+n"))
        wizard = step("wizard", lambda: window_named(gui, "Tabulon - průvodce rozvrhy"))
        check("the wizard opens", wizard is not None)
        if wizard is not None:
            shot("2-wizard")
            step("from the sample", lambda: gui.click(gui.find("check box", "Vyjít z existujícího rozvrhu",
                                                               root=wizard)))
            for box in ("4.   Nastavení parametrů genetického algoritmu", "5.   Nastavení parametrů zobrazení",
                        "7.   Generování rozvrhů"):
                step("uncheck " + box, lambda b=box: gui.click(gui.find("check box", b, root=wizard)))
            press_in(gui, "Tabulon - průvodce rozvrhy", "Další >")
            for title in ("Tabulon - nastavení rozvrhů pro skupiny tříd", "Tabulon - seznam vyučujících",
                          "Tabulon - třídy a předměty"):
                step(title, lambda t=title: press_in(gui, t, "Další >"))
            fd = step("save dialog", lambda: gui.dialog(timeout=20))
            check("the wizard's save step asks where", fd is not None)
            if fd is not None:
                shot("3-save-dialog")
                field = step("name field", lambda: gui.find("text", ("Název souboru:", "File name:"), root=fd[0]))
                if field is not None:
                    # A bare name lands in the folder the dialog offers: it must be the user's.
                    step("click name", lambda: gui.click(field, mouse=True))
                    step("select all", lambda: gui.key("ctrl+a"))
                    step("type name", lambda: gui.type_text("skola"))
                step("Uložit", lambda: gui.answer_dialog(("Uložit", "Save"), timeout=20))
            saved = os.path.join(documents, "skola.dat")
            check("the new problem is saved in ~/Documents/Tabulon",
                  step("file", lambda: gui.wait_for(lambda: os.path.exists(saved), 20, saved)) is True,
                  os.listdir(documents) if os.path.isdir(documents) else "no " + documents)
            check("the caption names the saved problem",
                  step("caption", lambda: window_named(gui, "skola.dat")) is not None,
                  gui.windows())
            shot("4-saved")
        step("menu Soubor > Konec", lambda: gui.menu("Soubor", "Konec"))
        step("end", lambda: gui.wait_for(lambda: read_ini(config).get(("CONFIG", "JmSoubVstup"))
                                          == os.path.join(documents, "skola.dat"), 20, "config naming skola.dat"))
        check("config.ini names the saved problem at the end",
              read_ini(config).get(("CONFIG", "JmSoubVstup")) == os.path.join(documents, "skola.dat"),
              read_ini(config).get(("CONFIG", "JmSoubVstup")))
    finally:
        gui.stop()

    passed, failed = sum(results), len(results) - sum(results)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", help="the build tree to install (cmake --install)")
    ap.add_argument("--user", default="nobody", help="the unprivileged user the window runs as")
    ap.add_argument("--out", help="folder for screenshots (kept)")
    ap.add_argument("--watchdog", type=int, default=300)
    ap.add_argument("--as-user", action="store_true", help=argparse.SUPPRESS)
    ap.add_argument("--root", help=argparse.SUPPRESS)
    ap.add_argument("--home", help=argparse.SUPPRESS)
    a = ap.parse_args()
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(TimeoutError("watchdog")))
    signal.alarm(a.watchdog)
    if a.as_user:
        return run_as_user(a)
    if not a.build:
        ap.error("--build is required")
    return prepare_and_run(a)


if __name__ == "__main__":
    sys.exit(main())
