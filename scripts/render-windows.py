#!/usr/bin/env python3
"""Renders Velmo's windows to PNG files for a person to look at.

Each combination of screen size, dots per inch, language and theme gets a private Xvfb with
openbox, a private copy of build/bin/Velmo (a returning user's data), and the windows opened
through the program's command API; widgets are found through the program's test-only query
(VELMO_TEST_QUERY_DIR). A window is written as the screen around its frame.

  scripts/render-windows.py --out /tmp/look [--sizes 1024x600,1920x1080] [--dpis 96,144,192]
                            [--langs en,de,zh] [--themes light] [--windows settings,custom,...]

It asserts nothing and runs in no test; what it writes is for looking at.
"""
import argparse
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "bin")
LANGS = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "zh": "zh_CN.UTF-8"}
SETTINGS = "ZuvConf::ConfigurationWindow"
SETTINGS_PAGES = 13


def wait(cond, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = cond()
        if value:
            return value
        time.sleep(step)
    return None


class Display:
    """A private X server with openbox at the given size and Xft.dpi."""

    def __init__(self, size, dpi, work):
        self.run = os.path.join(work, "xrun")
        os.makedirs(self.run, mode=0o700, exist_ok=True)
        rfd, wfd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(wfd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(rfd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(rfd)
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, XDG_RUNTIME_DIR=self.run)
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True, env=self.env, check=True)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.x("xprop", "-root")):
            raise RuntimeError("openbox did not start")

    def x(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True).stdout

    def grab(self, rect, path):
        x, y, w, h = rect
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                       env=self.env, check=True)

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()


class Program:
    """A private copy of Velmo on the display, as a returning user has it."""

    def __init__(self, display, lang, theme, ball, work):
        self.dir = os.path.join(work, "program")
        os.makedirs(self.dir)
        self.exe = os.path.join(self.dir, "Velmo")
        shutil.copy2(os.path.join(BIN, "Velmo"), self.exe)
        # The languages offered are the files beside the program.
        for folder in ("language", "language_qt"):
            if os.path.isdir(os.path.join(BIN, folder)):
                shutil.copytree(os.path.join(BIN, folder), os.path.join(self.dir, folder))
        home = os.path.join(work, "home")
        run = os.path.join(work, "run")
        self.answers = os.path.join(work, "answers")
        for d in (home, run, self.answers, os.path.join(self.dir, "Config")):
            os.makedirs(d, exist_ok=True)
        os.chmod(run, 0o700)
        with open(os.path.join(self.dir, "LocalStorage.data"), "w") as f:
            f.write("[General]\nIsFirstRun=false\n")
        now = int(time.time())
        conf = {"System.DesktopToolBar": {"t": now, "v": 0 if ball else 2},
                "Appearance.ThemeMode": {"t": now, "v": 1 if theme == "dark" else 0}}
        with open(os.path.join(self.dir, "Config", "VelmoConfig.json"), "w") as f:
            json.dump(conf, f)
        base = {k: v for k, v in display.env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        self.env = dict(base, HOME=home, XDG_RUNTIME_DIR=run,
                        XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                        XDG_CACHE_HOME=home + "/.cache", QT_QPA_PLATFORM="xcb",
                        LANG=LANGS[lang],
                        LD_LIBRARY_PATH=BIN + ":" + os.environ.get("LD_LIBRARY_PATH", ""),
                        VELMO_TEST_QUERY_DIR=self.answers)
        self.display = display
        self.log = open(os.path.join(work, "velmo.log"), "w")
        self.proc = subprocess.Popen([self.exe], env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.asked = 0
        self.run = run
        if not wait(self.listens, 60) or not wait(lambda: self.tree() is not None, 60):
            self.proc.kill()
            self.proc.wait()
            self.log.close()
            raise RuntimeError("Velmo did not answer")

    def listens(self):
        for name in os.listdir(self.run):
            if name.startswith("single-") and name.endswith(".sock"):
                s = socket.socket(socket.AF_UNIX)
                try:
                    s.connect(os.path.join(self.run, name))
                    return True
                except OSError:
                    pass
                finally:
                    s.close()
        return False

    def script(self, code):
        env = dict(self.env, QT_QPA_PLATFORM="offscreen")
        try:
            subprocess.run([self.exe, "-r", code], env=env, capture_output=True, timeout=30)
        except subprocess.TimeoutExpired:
            print("no answer to " + code, file=sys.stderr)

    def tree(self):
        """The program's windows and accessibility nodes now, or None."""
        self.asked += 1
        name = "q%d" % self.asked
        self.script("velmoTest.widgets('%s')" % name)
        path = os.path.join(self.answers, name + ".json")
        if not wait(lambda: os.path.exists(path), 10):
            return None
        with open(path) as f:
            return json.load(f)

    def window(self, match, timeout=30):
        """The first shown window that matches, once it stands still."""
        last = [None]

        def still():
            t = self.tree()
            found = next((w for w in (t or {}).get("windows", []) if w.get("exposed") and match(w)), None)
            same = found is not None and last[0] is not None and found["frame"] == last[0]["frame"]
            last[0] = found
            return found if same else None
        return wait(still, timeout, 0.3)

    def nodes(self, match):
        t = self.tree() or {}
        wins = t.get("windows", [])
        return [dict(n, windowTitle=wins[n["window"]]["title"]) for n in t.get("nodes", []) if match(n, wins[n["window"]])]

    def click(self, node):
        x, y, w, h = node["rect"]
        self.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")

    def close(self):
        self.script("velmo.quit()")
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()


def grab_window(program, win, path, pad=4):
    x, y, w, h = win["frame"]
    program.display.grab((max(0, x - pad), max(0, y - pad), w + 2 * pad, h + 2 * pad), path)
    print(path, flush=True)


def settle(program):
    """Two answers in a row that show the same thing: painting has caught up."""
    prev = [None]

    def same():
        t = json.dumps(program.tree(), sort_keys=True)
        ok = t == prev[0]
        prev[0] = t
        return ok
    wait(same, 15, 0.2)


def render_settings(program, out):
    program.script("velmo.openConfigurationWindow()")
    win = program.window(lambda w: w["class"] == SETTINGS)
    if not win:
        print("settings window did not open", file=sys.stderr)
        return
    left = win["rect"][0] + win["rect"][2] * 0.3
    entries = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "ListItem" and
                            n["rect"][0] + n["rect"][2] / 2 < left and "clipped" not in n["states"])
    # The first entry is clicked, the others reached with the Down key: on a small screen the
    # sidebar scrolls.
    program.click(entries[0])
    for i in range(SETTINGS_PAGES):
        if i:
            program.display.x("xdotool", "key", "Down")
        settle(program)
        win = program.window(lambda w: w["class"] == SETTINGS)
        grab_window(program, win, out("settings-%02d" % i))
        tabs = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "PageTab")
        for j in range(1, len(tabs)):
            # A tab beyond the bar's end is scrolled in with its arrow first.
            for _ in range(len(tabs)):
                now = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "PageTab")
                if j >= len(now) or "clipped" not in now[j]["states"]:
                    break
                band = now[0]["rect"]
                # The bar's arrows (named in the program's language): its rightmost tool button.
                arrow = sorted(program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("class") == "QToolButton" and
                                             abs(n["rect"][1] + n["rect"][3] / 2 - band[1] - band[3] / 2) < band[3]),
                               key=lambda n: -n["rect"][0])
                if not arrow:
                    break
                program.click(arrow[0])
            if j < len(now):
                program.click(now[j])
            settle(program)
            grab_window(program, win, out("settings-%02d-tab%d" % (i, j)))
        if len(tabs) > 1:
            # The keys go back to the sidebar.
            chosen = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "ListItem" and
                                   "selected" in n["states"] and n["rect"][0] + n["rect"][2] / 2 < left)
            if chosen:
                program.click(chosen[0])
    program.display.x("xdotool", "key", "Escape")


def render_custom(program, out):
    program.script("velmo.openCustomScreenShot()")
    win = program.window(lambda w: "Custom" in w["class"])
    if win:
        settle(program)
        grab_window(program, win, out("custom-screenshot"))
        program.display.x("xdotool", "key", "Escape")


def render_overlay(program, out, size):
    w, h = (int(v) for v in size.split("x"))
    program.display.x("xdotool", "mousemove", str(w // 3), str(h // 3))
    program.script("velmo.screenShot(ShotAction.Edit)")
    win = program.window(lambda x: x["class"] == "ScreenShotWindow")
    if not win:
        return
    program.display.x("xdotool", "mousemove", str(w // 4), str(h // 4), "mousedown", "1",
                      "mousemove", str(w // 2), str(h // 2), "mousemove", str(w * 3 // 5), str(h * 3 // 5), "mouseup", "1")
    settle(program)
    program.display.grab((0, 0, w, h), out("overlay"))
    print(out("overlay"), flush=True)
    program.display.x("xdotool", "key", "ctrl+s")
    sw = program.window(lambda x: x["class"] not in ("ScreenShotWindow",) and "Save" in x["class"], 20)
    if sw:
        settle(program)
        grab_window(program, sw, out("save-window"))
        program.display.x("xdotool", "key", "Escape")
        return
    program.display.x("xdotool", "key", "Escape")
    wait(lambda: not program.window(lambda x: x["class"] == "ScreenShotWindow", 1), 10)


def render_ball(program, out):
    ball = wait(lambda: next((w for w in (program.tree() or {}).get("windows", []) if w["class"] == "ToolBall"), None), 20)
    if not ball:
        print("no desktop ball", file=sys.stderr)
        return
    x, y, w, h = ball["rect"]
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
    settle(program)
    t = program.tree() or {}
    shown = [win for win in t.get("windows", []) if win.get("exposed")]
    left = min(v["frame"][0] for v in shown)
    top = min(v["frame"][1] for v in shown)
    right = max(v["frame"][0] + v["frame"][2] for v in shown)
    bottom = max(v["frame"][1] + v["frame"][3] for v in shown)
    program.display.grab((left, top, right - left, bottom - top), out("ball"))
    print(out("ball"), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True)
    ap.add_argument("--sizes", default="1024x600,1920x1080")
    ap.add_argument("--dpis", default="96,144,192")
    ap.add_argument("--langs", default="en,de,zh")
    ap.add_argument("--themes", default="light")
    ap.add_argument("--windows", default="settings,custom,overlay,ball")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    windows = args.windows.split(",")
    for size in args.sizes.split(","):
        for dpi in (int(d) for d in args.dpis.split(",")):
            for lang in args.langs.split(","):
                for theme in args.themes.split(","):
                    try:
                        render_one(args.out, windows, size, dpi, lang, theme)
                    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                        print("%s %d dpi %s %s: %s" % (size, dpi, lang, theme, e), file=sys.stderr)


def render_one(folder, windows, size, dpi, lang, theme):
    tag = "%s-r%g-%s-%s" % (size, dpi / 96, lang, theme)

    def out(name):
        return os.path.join(folder, "%s-%s.png" % (name, tag))
    with tempfile.TemporaryDirectory(prefix="velmo-render-") as work:
        display = Display(size, dpi, work)
        try:
            program = Program(display, lang, theme, "ball" in windows, work)
            try:
                if "ball" in windows:
                    render_ball(program, out)
                if "settings" in windows:
                    render_settings(program, out)
                if "custom" in windows:
                    render_custom(program, out)
                if "overlay" in windows:
                    render_overlay(program, out, size)
            finally:
                program.close()
        finally:
            display.close()


if __name__ == "__main__":
    main()
