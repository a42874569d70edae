#!/usr/bin/python3
"""Renders Velmo's windows to PNG files for a person to look at.

Each combination of screen size, dots per inch, language and theme gets a private Xvfb with
openbox, a private copy of build/bin/Velmo (a returning user's data), and the windows opened
through the program's command API; widgets are found through the program's test-only query
(VELMO_TEST_QUERY_DIR). A window is written as the screen around its frame.

  scripts/render-windows.py --out /tmp/look [--sizes 1024x600,1920x1080] [--dpis 96,144,192]
                            [--langs en,de,zh] [--themes light] [--windows settings,custom,...]
                            [--compositor]

--compositor runs xcompmgr beside openbox (the files' names end in "-cm"), so that see-through
windows show as they do on a composited desktop; without it they show as on a plain one.

Windows: settings, custom, overlay (with the key panel while hovering, and the save window),
saves (the save window for each format it offers),
ball (with the row's tooltip), tray (its menu and submenus, docked in trayer), hide (the ball's
menu and its program list), formula, table, account (Delete by WeChat, Reset Password) and
accounts (the account page and every dialog it opens for each kind of account, mainland and
international, the sign-in pages once signed out, by code, by password, reset, creation and the
international region's, and the sign-in window); the last four sign a
user in against a loopback service.

It asserts nothing and runs in no test; what it writes is for looking at.
"""
import argparse
import base64
import http.server
import io
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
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


def sheet():
    """A small workbook, as the table service answers it."""
    import openpyxl
    book = openpyxl.Workbook()
    for row in (("name", "qty", "price"), ("apple", 3, 1.5), ("pear", 10, 0.25), ("plum", 7, 2)):
        book.active.append(row)
    data = io.BytesIO()
    book.save(data)
    return base64.b64encode(data.getvalue()).decode()


class Service:
    """The account and recognition services on loopback; `user` is what the profile answers."""

    def __init__(self):
        self.user = {"userId": "10001", "nickName": "Lena", "wechat": "Wei"}
        self.answers = {
            "/api2/ai/ocr/latexformula": {"result": ["a+b", "x^2", "\\frac{1}{2}"]},
            "/api2/tr/table-recognition/image": {"tableData": sheet()},
            "/auth3/verify/wx/new": {"qrcode": "https://wx.example/qr/0123456789abcdef", "session_id": "wx-1"},
            "/auth3/verify/wx/check": {"state": 0},
            "/auth3/login_session/list": {"sessions": []},
        }
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def answer(self):
                length = int(self.headers.get("Content-Length") or 0)
                if length:
                    self.rfile.read(length)
                path = self.path.split("?")[0]
                body = service.user if path == "/auth3/info/userinfo" else service.answers.get(path)
                if body is None:
                    body = next((v for k, v in service.answers.items() if k.endswith("*") and path.startswith(k[:-1])), None)
                data = json.dumps(body if body is not None else {"error": "not here"}).encode()
                self.send_response(200 if body is not None else 404)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = do_POST = answer

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.root = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Display:
    """A private X server with openbox at the given size and Xft.dpi."""

    def __init__(self, size, dpi, work, tray=False, compositor=False):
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
        # A grey desktop, on which a window's margin drawn black stands out.
        subprocess.run(["xsetroot", "-solid", "#7f8c99"], env=self.env, check=True)
        self.compositor = None
        if compositor:
            self.compositor = subprocess.Popen(["xcompmgr"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not wait(self.composited):
                raise RuntimeError("xcompmgr did not start")
        # A notification area for the tray icon, there before the program starts.
        self.trayer = None
        if tray:
            self.trayer = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request"],
                                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not wait(lambda: self.x("xdotool", "search", "--onlyvisible", "--class", "trayer").strip()):
                raise RuntimeError("trayer did not start")

    def x(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True).stdout

    def point(self, x, y, *then):
        """Moves the pointer to (x, y), waits until the server has it there, then runs the xdotool
        commands `then`. Never xdotool's own wait for the move (its --sync): it waits for ever for
        a move to where the pointer already is."""
        self.x("xdotool", "mousemove", str(x), str(y))
        deadline = time.monotonic() + 10
        while not self.x("xdotool", "getmouselocation").startswith(f"x:{x} y:{y} "):
            if time.monotonic() > deadline:
                raise RuntimeError(f"the pointer did not come to {x},{y}")
            time.sleep(0.01)
        if then:
            self.x("xdotool", *then)

    def composited(self):
        """Whether a compositing manager owns the screen's _NET_WM_CM_S0 selection."""
        import ctypes
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XGetSelectionOwner.restype = ctypes.c_ulong
        xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = xlib.XOpenDisplay(self.name.encode())
        if not connection:
            return False
        try:
            return xlib.XGetSelectionOwner(connection, xlib.XInternAtom(connection, b"_NET_WM_CM_S0", 0)) != 0
        finally:
            xlib.XCloseDisplay(connection)

    def grab(self, rect, path):
        x, y, w, h = rect
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                       env=self.env, check=True)

    def close(self):
        for p in (self.trayer, self.compositor, self.wm, self.xvfb):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()


class Program:
    """A private copy of Velmo on the display, as a returning user has it."""

    def __init__(self, display, lang, theme, ball, work, service=None, settings=None, first_run=False, env=None,
                 international=False):
        self.dir = os.path.join(work, "program")
        os.makedirs(self.dir)
        self.exe = os.path.join(self.dir, "Velmo")
        shutil.copy2(os.path.join(BIN, "Velmo"), self.exe)
        # The languages offered and the recognition models are the files beside the program.
        for folder in ("language", "language_qt", "model"):
            if os.path.isdir(os.path.join(BIN, folder)):
                shutil.copytree(os.path.join(BIN, folder), os.path.join(self.dir, folder))
        home = os.path.join(work, "home")
        run = os.path.join(work, "run")
        self.answers = os.path.join(work, "answers")
        for d in (home, run, self.answers, os.path.join(self.dir, "Config")):
            os.makedirs(d, exist_ok=True)
        os.chmod(run, 0o700)
        if not first_run:
            with open(os.path.join(self.dir, "LocalStorage.data"), "w") as f:
                f.write("[General]\nIsFirstRun=false\n" + ("OperatingRegion=International\n" if international else ""))
        now = int(time.time())
        conf = {"System.DesktopToolBar": {"t": now, "v": 0 if ball else 2},
                "Appearance.ThemeMode": {"t": now, "v": 1 if theme == "dark" else 0}}
        conf.update({k: {"t": now, "v": v} for k, v in (settings or {}).items()})
        with open(os.path.join(self.dir, "Config", "VelmoConfig.json"), "w") as f:
            json.dump(conf, f)
        base = {k: v for k, v in display.env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        self.env = dict(base, HOME=home, XDG_RUNTIME_DIR=run,
                        XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                        XDG_CACHE_HOME=home + "/.cache", QT_QPA_PLATFORM="xcb",
                        LANG=LANGS[lang],
                        LD_LIBRARY_PATH=BIN + ":" + os.environ.get("LD_LIBRARY_PATH", ""),
                        VELMO_TEST_QUERY_DIR=self.answers,
                        # No session bus: a signed-in session is kept in the program's folder.
                        DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/velmo-no-bus")
        self.env.update(env or {})
        if service:
            self.env["VELMO_API_ROOT"] = service.root
            # The typesetting worker beside the program, as the install puts it.
            os.symlink(os.path.join(BIN, "formula-worker"), os.path.join(self.dir, "formula-worker"))
            seeder = os.path.join(self.dir, "velmo_session_seed")
            shutil.copy2(os.path.join(BIN, "velmo_session_seed"), seeder)
            subprocess.run([seeder, "tok-render-access", "tok-render-refresh"] + (["international"] if international else []),
                           env=self.env, check=True, capture_output=True)
            os.remove(seeder)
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
        def answer():
            # The answer may still be being written.
            try:
                with open(path) as f:
                    return json.load(f)
            except (OSError, ValueError):
                return None
        return wait(answer, 10)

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
    # A frameless window the manager has not framed yet may report a frame of one pixel.
    x, y, w, h = win["frame"] if min(win["frame"][2:]) > 1 else win["rect"]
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
    # Hovering before a selection: the key panel shows.
    program.display.x("xdotool", "mousemove", str(w // 4), str(h // 4))
    settle(program)
    program.display.grab((0, 0, w, h), out("overlay-keys"))
    print(out("overlay-keys"), flush=True)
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
        close_titled(program, sw["title"])
        return
    program.display.x("xdotool", "key", "Escape")
    wait(lambda: not program.window(lambda x: x["class"] == "ScreenShotWindow", 1), 10)


def grab_windows(program, wins, path, pad=4):
    """The screen around several windows at once (a menu with its icon, a row with its tooltip)."""
    left = max(0, min(v[0] for v in wins) - pad)
    top = max(0, min(v[1] for v in wins) - pad)
    right = max(v[0] + v[2] for v in wins) + pad
    bottom = max(v[1] + v[3] for v in wins) + pad
    program.display.grab((left, top, right - left, bottom - top), path)
    print(path, flush=True)


def close_titled(program, title):
    """Closes the program's window of that title by its close button, else as the window manager
    does, else by Escape, and waits till it goes."""
    def gone():
        return not any(w["title"] == title and w.get("exposed") for w in (program.tree() or {}).get("windows", []))

    for _ in range(3):
        button = program.nodes(lambda n, w: w["title"] == title and n.get("object") == "closeButton" and
                               "clipped" not in n["states"])
        if button:
            program.click(button[0])
            if wait(gone, 5):
                return
        for wid in program.display.x("xdotool", "search", "--onlyvisible", "--name",
                                     "^%s$" % re.escape(title)).split():
            program.display.x("xdotool", "windowactivate", "--sync", wid, "key", "Escape")
            program.display.x("xdotool", "windowclose", wid)
        if wait(gone, 5) or (close_by_place(program, title) and wait(gone, 5)):
            return
    left = [w["class"] for w in (program.tree() or {}).get("windows", []) if w["title"] == title and w.get("exposed")]
    print("%s (%s) stays open" % (title, ", ".join(left)), file=sys.stderr)


def shown(program, cls):
    return [w for w in (program.tree() or {}).get("windows", []) if w.get("exposed") and w["class"] == cls]


def hover_items(program, menu_class, name, base_rects):
    """Hovers each entry of the open menu; an entry that opens a submenu is grabbed with it."""
    items = program.nodes(lambda n, w: w["class"] == menu_class and n["role"] == "MenuItem" and
                          "disabled" not in n["states"])
    for i, item in enumerate(items):
        x, y, w, h = item["rect"]
        program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
        menus = wait(lambda: len(shown(program, menu_class)) > 1 and shown(program, menu_class), 3)
        if menus:
            settle(program)
            grab_windows(program, base_rects + [m["frame"] for m in shown(program, menu_class)],
                         name("%d" % i))


def render_tray(program, out):
    def icon():
        ids = program.display.x("xdotool", "search", "--onlyvisible", "--pid", str(program.proc.pid)).split()
        for wid in ids:
            geo = dict(line.split("=") for line in
                       program.display.x("xdotool", "getwindowgeometry", "--shell", wid).split())
            w, h = int(geo.get("WIDTH", 0)), int(geo.get("HEIGHT", 0))
            # Docked at the screen's top right, where trayer stands.
            if 8 < w < 40 and 8 < h < 40 and int(geo["Y"]) < 40:
                return [int(geo["X"]), int(geo["Y"]), w, h]
        return None
    rect = wait(icon, 30)
    if not rect:
        print("no tray icon in trayer", file=sys.stderr)
        return
    program.display.x("xdotool", "mousemove", str(rect[0] + rect[2] // 2), str(rect[1] + rect[3] // 2), "click", "3")
    menu = program.window(lambda w: w["class"] == "QMenu")
    if not menu:
        print("no tray menu: %s" % [(v["class"], v.get("exposed")) for v in
                                   (program.tree() or {}).get("windows", [])], file=sys.stderr)
        return
    settle(program)
    grab_windows(program, [rect, menu["frame"]], out("tray-menu"))
    hover_items(program, "QMenu", lambda i: out("tray-menu-sub" + i), [rect, menu["frame"]])
    for _ in range(3):
        program.display.x("xdotool", "key", "Escape")


def render_ball_tip(program, out, size):
    ball = next(iter(shown(program, "ToolBall")), None)
    if not ball:
        return
    # Dragged away from the edge, as the tests do: the row then stands apart from the ball, and
    # the pressed ball makes the program the active one, whose widgets show tooltips.
    x, y, w, h = ball["rect"]
    home = (x + w // 2, y + h // 2)
    sw, sh = (int(v) for v in size.split("x"))
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "mousedown", "1")
    for step in range(1, 11):
        program.display.x("xdotool", "mousemove", str(x + w // 2 + (sw // 2 - x - w // 2) * step // 10),
                          str(y + h // 2 + (sh // 2 - y - h // 2) * step // 10))
    program.display.x("xdotool", "mouseup", "1")
    ball = wait(lambda: next((b for b in shown(program, "ToolBall")
                              if b["rect"][0] <= sw // 2 <= b["rect"][0] + b["rect"][2]), None), 10)
    if not ball:
        print("the ball was not dragged", file=sys.stderr)
        return
    program.display.x("xdotool", "mousemove", "5", "5")
    wait(lambda: not shown(program, "ToolBallMenu"), 10)
    x, y, w, h = ball["rect"]
    start = (x + w // 2, y + h // 2)
    program.display.x("xdotool", "mousemove", str(start[0]), str(start[1]))
    row = program.window(lambda v: v["class"] == "ToolBallMenu" and v.get("exposed"))
    buttons = sorted(program.nodes(lambda n, v: v["class"] == "ToolBallMenu" and n["role"] == "Button"),
                     key=lambda n: n["rect"][0])
    if not row or not buttons:
        print("no ball row", file=sys.stderr)
        return
    bx, by, bw, bh = buttons[0]["rect"]
    end = (bx + bw // 2, by + bh // 2)
    for step in range(1, 11):
        program.display.x("xdotool", "mousemove", str(start[0] + (end[0] - start[0]) * step // 10),
                          str(start[1] + (end[1] - start[1]) * step // 10))
    # Resting on the button: a small move within it now and then, as a hand makes.
    tip = None
    for i in range(10):
        program.display.point(str(end[0] + i % 2), str(end[1]))
        tip = program.window(lambda v: v["class"] in ("QTipLabel", "JuxWidget2::JuxTooltip"), 2)
        if tip:
            break
    if not tip:
        print("no tooltip on the ball's row: %s" % [(v["class"], v.get("exposed")) for v in
                                                    (program.tree() or {}).get("windows", [])], file=sys.stderr)
        return
    settle(program)
    grab_windows(program, [ball["frame"], row["frame"], tip["frame"]], out("ball-tip"))
    # Back to the edge, where it covers no window rendered after it.
    program.display.x("xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1")
    for step in range(1, 11):
        program.display.x("xdotool", "mousemove", str(start[0] + (home[0] - start[0]) * step // 10),
                          str(start[1] + (home[1] - start[1]) * step // 10))
    program.display.x("xdotool", "mouseup", "1", "mousemove", "5", "5")


def render_hide(program, out):
    ball = wait(lambda: next(iter(shown(program, "ToolBall")), None), 20)
    if not ball:
        return
    x, y, w, h = ball["rect"]
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "3")
    menu = program.window(lambda v: v["class"] == "QMenu")
    if not menu:
        print("no ball menu", file=sys.stderr)
        return
    settle(program)
    grab_windows(program, [ball["frame"], menu["frame"]], out("ball-menu"))
    hover_items(program, "QMenu", lambda i: out("ball-menu-sub" + i), [ball["frame"], menu["frame"]])
    # The entry with the program count in brackets.
    entry = program.nodes(lambda n, v: v["class"] == "QMenu" and n["role"] == "MenuItem" and
                          re.search(r"[(（]\d+[)）]", n["name"]))
    if not entry:
        print("no hide-program entry", file=sys.stderr)
        return
    program.click(entry[0])
    dialog = program.window(lambda v: v["class"] == "JuxProcessSelectDialog")
    if not dialog:
        print("no hide-program dialog", file=sys.stderr)
        return
    settle(program)
    grab_window(program, dialog, out("hide-programs"))
    manual = program.nodes(lambda n, v: v["class"] == "JuxProcessSelectDialog" and n.get("object") == "manualInputButton")
    if manual:
        titles = {v["title"] for v in (program.tree() or {}).get("windows", []) if v.get("exposed")}
        program.click(manual[0])
        extra = wait(lambda: [v for v in (program.tree() or {}).get("windows", [])
                              if v.get("exposed") and v["title"] not in titles], 10)
        # Once it stands still: grabbed at once, the place it was first reported at may be stale.
        manual_win = extra and program.window(lambda v: v["title"] == extra[0]["title"])
        if manual_win:
            settle(program)
            grab_window(program, manual_win, out("hide-programs-manual"))
            close_titled(program, manual_win["title"])
    close_titled(program, dialog["title"])


def recognition_window(program, out, name, action, rect, button, text):
    """Recognises an area of the screen; the window once its `button` and the recognised `text`
    show, as it opens and at its smallest size."""
    program.script("velmo.directScreenShot(velmo.genRect(%d, %d, %d, %d), ShotAction.%s)" % (rect + (action,)))

    def ready():
        t = program.tree() or {}
        nodes = t.get("nodes", [])
        found = [n for n in nodes if n.get("object") == button]
        if found and any(text in n["name"] + n.get("value", "") for n in nodes if n["window"] == found[0]["window"]):
            return t["windows"][found[0]["window"]]["title"]
        return None
    title = wait(ready, 90, 0.5)
    if not title:
        print("no %s window" % name, file=sys.stderr)
        return
    win = program.window(lambda v: v["title"] == title)
    settle(program)
    grab_window(program, win, out(name))
    active = program.display.x("xdotool", "getactivewindow").strip()
    if active:
        # The window manager keeps it at its minimum size.
        program.display.x("xdotool", "windowsize", active, "10", "10")
        wait(lambda: (program.window(lambda v: v["title"] == title) or {}).get("frame") != win["frame"], 10)
        settle(program)
        small = program.window(lambda v: v["title"] == title)
        if small:
            grab_window(program, small, out(name + "-min"))
        program.display.x("xdotool", "windowclose", active)
    wait(lambda: not program.window(lambda v: v["title"] == title, 1), 10)


def render_formula(program, out):
    recognition_window(program, out, "formula", "LatexRecognition", (200, 100, 400, 240), "btnFormulaCopy", "x^2")


def render_table(program, out):
    # The first row of data: on a small screen at a high ratio it may be the only one in sight.
    recognition_window(program, out, "table", "OcrTable", (100, 100, 500, 150), "showOriginalCheckBox", "name")


def render_account(program, out, service):
    program.script("velmo.openConfigurationWindow()")
    win = program.window(lambda w: w["class"] == SETTINGS)
    if not win:
        return
    left = win["rect"][0] + win["rect"][2] * 0.3
    entries = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "ListItem" and
                            n["rect"][0] + n["rect"][2] / 2 < left and "clipped" not in n["states"])

    def button(name):
        """The page's button, scrolled into view on a screen too low for the page."""
        found = program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == name)
        for _ in range(30):
            if not found or "clipped" not in found[0]["states"]:
                break
            view = (program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == "scrollArea") or
                    [{"rect": win["rect"]}])[0]["rect"]
            x, y, w, h = found[0]["rect"]
            # The wheel, or the wheel sideways: the page may scroll both ways on a small screen.
            wheel = "5" if y + h / 2 > view[1] + view[3] else "4" if y + h / 2 < view[1] else \
                "7" if x + w / 2 > view[0] + view[2] else "6"
            program.display.x("xdotool", "mousemove", str(view[0] + view[2] // 2), str(view[1] + view[3] // 2),
                              "click", wheel)
            found = program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == name)
        return [n for n in found if "clipped" not in n["states"]]
    goto_account_page(program, entries, lambda: button("btnDelete"))
    if not button("btnDelete"):
        print("no account page: %s" % [n.get("object") for n in program.nodes(lambda n, w: w["class"] == SETTINGS)
                                        if n.get("object")], file=sys.stderr)
        return
    # Deleting an account verified by WeChat: the code and each state of the line under it.
    program.click(button("btnDelete")[0])
    dialog = program.window(lambda w: w["class"] == "DeleteAccountDialog")
    if dialog:
        seen = set()
        for state, tag in ((0, "scan"), (1, "confirm")):
            service.answers["/auth3/verify/wx/check"] = {"state": state}

            def line():
                # The line under the code, once it says something new (the dialog asks again by itself).
                found = program.nodes(lambda n, w: w["class"] == "DeleteAccountDialog" and
                                      n.get("object") == "lblInstruction" and n["name"] and n["name"] not in seen)
                return found[0]["name"] if found else None
            text = wait(line, 30, 0.3)
            if not text:
                print("the WeChat line stayed the same", file=sys.stderr)
                continue
            seen.add(text)
            settle(program)
            grab_window(program, program.window(lambda w: w["class"] == "DeleteAccountDialog"),
                        out("delete-wechat-" + tag))
        service.answers["/auth3/verify/wx/check"] = {"state": 0}
        program.display.x("xdotool", "key", "Escape")
        wait(lambda: not shown(program, "DeleteAccountDialog"), 10)
    # Reset Password with a phone and an e-mail on the account.
    service.user = {"userId": "10001", "nickName": "Lena", "phone": "13812345678", "email": "ab@example.com"}
    refresh = button("btnRefreshInfo")
    if refresh:
        program.click(refresh[0])
        wait(lambda: any("5678" in n["name"] for n in program.nodes(lambda n, w: w["class"] == SETTINGS)), 20)
    if button("btnResetPassword"):
        program.click(button("btnResetPassword")[0])
        reset = program.window(lambda w: w["class"] == "ResetPasswordDialog")
        if reset:
            settle(program)
            grab_window(program, reset, out("reset-password"))
            program.display.x("xdotool", "key", "Escape")
    program.display.x("xdotool", "key", "Escape")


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


def wait_window(program, cls, timeout=15):
    """The program's shown window of that class, once it stands still."""
    return program.window(lambda w: w["class"] == cls, timeout)


def grab_and_close(program, cls, name, timeout=15):
    """Grabs the window of that class under `name` and closes it; False when it did not show."""
    win = wait_window(program, cls, timeout)
    if not win:
        print("no %s for %s: %s" % (cls, name, [(v["class"], v.get("exposed")) for v in
                                               (program.tree() or {}).get("windows", [])]), file=sys.stderr)
        return False
    settle(program)
    grab_window(program, wait_window(program, cls, 5) or win, name)
    close_titled(program, win["title"])
    return True


def goto_account_page(program, entries, shown):
    """Walks the settings' sidebar from its first entry with the Down key (on a small screen the
    sidebar scrolls and hides entries) until the account page shows."""
    if not entries:
        return False
    program.click(entries[0])
    for _ in range(SETTINGS_PAGES + 2):
        if wait(shown, 3):
            return True
        program.display.x("xdotool", "key", "Down")
        settle(program)
    return bool(shown())


class AccountPage:
    """The settings window at its account page, with the page's buttons scrolled into view."""

    def __init__(self, program):
        self.program = program
        self.win = None
        program.script("velmo.openConfigurationWindow()")
        self.win = program.window(lambda w: w["class"] == SETTINGS)
        if not self.win:
            return
        left = self.win["rect"][0] + self.win["rect"][2] * 0.3
        entries = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "ListItem" and
                                n["rect"][0] + n["rect"][2] / 2 < left and "clipped" not in n["states"])
        goto_account_page(program, entries,
                          lambda: self.find("btnDelete") or self.find("lblForgotPass") or self.find("edtAccount"))

    def find(self, name):
        found = self.program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == name)
        for _ in range(30):
            if not found or "clipped" not in found[0]["states"]:
                break
            view = (self.program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == "scrollArea") or
                    [{"rect": self.win["rect"]}])[0]["rect"]
            x, y, w, h = found[0]["rect"]
            wheel = "5" if y + h / 2 > view[1] + view[3] else "4" if y + h / 2 < view[1] else \
                "7" if x + w / 2 > view[0] + view[2] else "6"
            self.program.display.x("xdotool", "mousemove", str(view[0] + view[2] // 2), str(view[1] + view[3] // 2),
                                   "click", wheel)
            found = self.program.nodes(lambda n, w: w["class"] == SETTINGS and n.get("object") == name)
        return [n for n in found if "clipped" not in n["states"]]

    def click(self, name, at=None):
        found = self.find(name)
        if not found:
            print("no %s on the account page" % name, file=sys.stderr)
            return False
        if at is None:
            self.program.click(found[0])
        else:
            x, y, w, h = found[0]["rect"]
            self.program.display.x("xdotool", "mousemove", str(x + int(w * at)), str(y + h // 2), "click", "1")
        return True

    def grab(self, name):
        settle(self.program)
        win = self.program.window(lambda w: w["class"] == SETTINGS)
        if win:
            grab_window(self.program, win, name)

    def profile(self, service, user):
        """Answers the profile with `user` and refreshes the page until it shows its nickname."""
        service.user = user
        self.click("btnRefreshInfo")
        return wait(lambda: any(user["nickName"] in n["name"] for n in
                                self.program.nodes(lambda n, w: w["class"] == SETTINGS)), 20)

    def menu_dialog(self, button, cls, name):
        """A bind button of a bound account opens its menu; its one entry opens the dialog."""
        if not self.click(button):
            return
        menu = self.program.window(lambda w: w["class"] == "QMenu", 10)
        item = self.program.nodes(lambda n, w: w["class"] == "QMenu" and n["role"] == "MenuItem")
        if not menu or not item:
            print("no menu on %s" % button, file=sys.stderr)
            return
        self.program.click(item[0])
        grab_and_close(self.program, cls, name)

    def close(self):
        if self.win:
            close_titled(self.program, self.win["title"])


def render_accounts(program, out, service):
    """The account page and every dialog it opens, for accounts with each kind of binding, then the
    sign-in pages once signed out and the sign-in window a feature offers."""
    now = int(time.time() * 1000)
    service.answers["/auth3/login_session/list"] = {"sessions": [
        {"session_id": "s-1", "osinfo": {"os_type": "linux", "os_ver_major": 12, "host_name": "debian-box"},
         "updateAt": now, "isCurrent": True},
        {"session_id": "s-2", "osinfo": {"os_type": "windows", "os_ver_major": 10, "os_ver_patch": 22631,
                                         "host_name": "WIN-PC"},
         "updateAt": now - 3 * 3600000, "isCurrent": False}]}
    page = AccountPage(program)
    if not page.win:
        return
    every = {"userId": "10001", "nickName": "Lena A", "phone": "13812345678", "email": "ab@example.com",
             "wechat": "Wei"}
    if page.profile(service, every):
        page.grab(out("account-profile"))
        page.menu_dialog("btnBindPhone", "BindPhoneDialog", out("account-change-phone"))
        page.menu_dialog("btnBindEmail", "UnBindEmailDialog", out("account-unbind-email"))
        page.menu_dialog("btnBindWechat", "UnBingWechatDialog", out("account-unbind-wechat"))
        if page.click("btnDeviceManage"):
            grab_and_close(program, "DeviceManageDialog", out("account-devices"))
        if page.click("btnResetPassword"):
            grab_and_close(program, "ResetPasswordDialog", out("reset-password-phone"))
        if page.click("btnDelete"):
            grab_and_close(program, "DeleteAccountDialog", out("delete-phone"))
    if page.profile(service, {"userId": "10001", "nickName": "Lena E", "email": "ab@example.com"}):
        page.grab(out("account-profile-email"))
        if page.click("btnBindPhone"):
            grab_and_close(program, "BindPhoneDialog", out("account-bind-phone"))
        # Binding WeChat asks for a phone first.
        if page.click("btnBindWechat"):
            grab_and_close(program, "JuxMsgBox", out("account-phone-first"))
        if page.click("btnResetPassword"):
            grab_and_close(program, "ResetPasswordDialog", out("reset-password-email"))
        if page.click("btnDelete"):
            grab_and_close(program, "DeleteAccountDialog", out("delete-email"))
    if page.profile(service, {"userId": "10001", "nickName": "Lena P", "phone": "13812345678"}):
        if page.click("btnBindEmail"):
            grab_and_close(program, "BindEmailDialog", out("account-bind-email"))
        if page.click("btnBindWechat"):
            grab_and_close(program, "BingWechatDialog", out("account-bind-wechat"))
    render_signed_out(program, page, out)
    page.close()
    # A feature that needs an account offers to sign in; its sign-in window.
    program.script("velmo.directScreenShot(velmo.genRect(200, 100, 400, 240), ShotAction.LatexRecognition)")
    offer = wait_window(program, "JuxMsgBox", 60)
    if offer:
        settle(program)
        grab_window(program, offer, out("sign-in-offer"))
        buttons = sorted(program.nodes(lambda n, w: w["class"] == "JuxMsgBox" and n["role"] == "Button"),
                         key=lambda n: n["rect"][0])
        main = [b for b in buttons if b.get("object") in ("btnConfirm", "confirmButton")] or buttons[-1:]
        if main:
            program.click(main[0])
            grab_and_close(program, "JuxAuth::LoginDialog", out("sign-in-dialog"), 20) or \
                grab_and_close(program, "LoginDialog", out("sign-in-dialog"), 5)
    else:
        print("no sign-in offer", file=sys.stderr)
    for w in (program.tree() or {}).get("windows", []):
        if w.get("exposed") and w["class"] not in ("ToolBall", "ToolBallMenu"):
            close_titled(program, w["title"])


def render_international(display, lang, theme, work, service, out):
    """An international account with a phone and an e-mail: its page, Change Email and Reset
    Password (which takes the e-mail)."""
    folder = os.path.join(work, "international")
    os.makedirs(folder)
    try:
        program = Program(display, lang, theme, False, folder, service, international=True)
    except RuntimeError as e:
        print("international: %s" % e, file=sys.stderr)
        return
    try:
        page = AccountPage(program)
        if not page.win:
            return
        if page.profile(service, {"userId": "10002", "nickName": "Lena I", "phone": "13812345678",
                                  "email": "ab@example.com"}):
            page.grab(out("account-profile-intl"))
            page.menu_dialog("btnBindEmail", "ChangeEmailDialog", out("account-change-email-intl"))
            if page.click("btnResetPassword"):
                grab_and_close(program, "ResetPasswordDialog", out("reset-password-intl"))
        page.close()
    finally:
        program.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True)
    ap.add_argument("--sizes", default="1024x600,1920x1080")
    ap.add_argument("--dpis", default="96,144,192")
    ap.add_argument("--langs", default="en,de,zh")
    ap.add_argument("--themes", default="light")
    ap.add_argument("--compositor", action="store_true", help="run xcompmgr beside openbox")
    ap.add_argument("--windows", default="settings,custom,overlay,ball,hide,tray,formula,table,account,"
                                         "pin,editor,record,translate,ocr,longshot,ballmore,update,tour")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    windows = args.windows.split(",")
    for size in args.sizes.split(","):
        for dpi in (int(d) for d in args.dpis.split(",")):
            for lang in args.langs.split(","):
                for theme in args.themes.split(","):
                    try:
                        render_one(args.out, windows, size, dpi, lang, theme, args.compositor)
                    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                        print("%s %d dpi %s %s: %s" % (size, dpi, lang, theme, e), file=sys.stderr)


def render_one(folder, windows, size, dpi, lang, theme, compositor=False):
    tag = "%s-r%g-%s-%s%s" % (size, dpi / 96, lang, theme, "-cm" if compositor else "")

    def out(name):
        return os.path.join(folder, "%s-%s.png" % (name, tag))
    with tempfile.TemporaryDirectory(prefix="velmo-render-") as work:
        display = Display(size, dpi, work, tray="tray" in windows, compositor=compositor)
        signed_in = any(w in windows for w in ("formula", "table", "account", "accounts", "translate", "update"))
        service = Service() if signed_in else None
        ball = "ball" in windows or "hide" in windows or "ballmore" in windows
        try:
            # A list of programs to hide the ball on, as the user typed it.
            program = Program(display, lang, theme, ball, work, service,
                              dict({"DesktopToolBall.HideProcessList": "gimp;*/FIREFOX"} if "hide" in windows else {},
                                   **more_settings(windows)),
                              env=more_env(windows, service, work))
            try:
                steps = (("ball", lambda: (render_ball(program, out), render_ball_tip(program, out, size))),
                         ("hide", lambda: render_hide(program, out)),
                         ("tray", lambda: render_tray(program, out)),
                         ("settings", lambda: render_settings(program, out)),
                         ("custom", lambda: render_custom(program, out)),
                         ("overlay", lambda: (render_overlay(program, out, size),
                                              render_overlay_over_window(program, out, size))),
                         ("formula", lambda: render_formula(program, out)),
                         ("table", lambda: render_table(program, out)),
                         ("account", lambda: render_account(program, out, service)),
                         ("accounts", lambda: render_accounts(program, out, service)),
                         ("saves", lambda: render_save_formats(program, out, size)),
                         *more_steps(program, out, size, work, service, lang, theme))
                for name, step in steps:
                    if name in windows:
                        step()
            finally:
                program.close()
            if "accounts" in windows:
                render_international(display, lang, theme, work, service, out)
        finally:
            if service:
                service.close()
            display.close()


# --- More windows: pin (its menu, mark bar, a tool's settings and a tooltip), pinparts (what a pin
# shows around itself: zoom note, title, mouse-through bar, thumbnail with the note it is too small
# for, region frame), editor (the image editor with a tool's settings), record (the recording
# frame, the question its Close asks while recording, the playback window), translate (the
# clipboard's text), ocr (the recognition result), longshot, ballmore (the ball's More panel and a
# tooltip), update (About and the update card, from a loopback update service with a signing key of
# the run) and tour (a first start's onboarding).

def windows_of(program, match):
    return [w for w in (program.tree() or {}).get("windows", []) if w.get("exposed") and match(w)]


def picture(path, size, lines):
    """A picture with a few lines of text, for pins, shots and recognition to show."""
    w, h = size
    args = ["convert", "-size", "%dx%d" % (w, h), "gradient:#f4f7fb-#c9d8ea", "-font", "DejaVu-Sans",
            "-pointsize", "28", "-fill", "#1d2b3a"]
    for i, line in enumerate(lines):
        args += ["-annotate", "+24+%d" % (50 + i * 44), line]
    subprocess.run(args + [path], check=True)
    return path


def desktop_picture(program, size, work):
    """Words on the desktop for the shots to show and read."""
    w, h = (int(v) for v in size.split("x"))
    path = picture(os.path.join(work, "desktop.png"), (w, h),
                   ["Velmo reads this sentence", "from the screen 2026", "Hello world"])
    # display sets the root's picture and then reports a failure of its own window: its code is no guide.
    subprocess.run(["display", "-window", "root", path], env=program.display.env, capture_output=True)


def tip_for(program, node):
    """Rests the pointer on the node until its tooltip shows; the tooltip's window or None."""
    x, y, w, h = node["rect"]
    for i in range(10):
        program.display.point(str(x + w // 2 + i % 2), str(y + h // 2))
        tip = program.window(lambda v: v["class"] in ("QTipLabel", "JuxWidget2::JuxTooltip"), 2)
        if tip:
            return tip
    return None


def tools_of(program, cls):
    """The checkable icon buttons of the program's windows of that class, left to right."""
    return sorted(program.nodes(lambda n, w: w["class"] == cls and n.get("class") == "JuxIconButton" and
                                "checkable" in n["states"] and "clipped" not in n["states"]),
                  key=lambda n: (n["rect"][1], n["rect"][0]))


def grab_shown(program, match, path):
    wins = windows_of(program, match)
    if wins:
        settle(program)
        grab_windows(program, [v["frame"] for v in windows_of(program, match)], path)
    return wins


def render_pin(program, out, work):
    png = picture(os.path.join(work, "pin.png"), (480, 300), ["A pinned picture", "Ein Bild", "一张图片"])
    program.script("velmo.pinFromFiles(['%s'])" % png)
    pin = program.window(lambda w: w["class"].startswith("PinWindow"))
    if not pin:
        print("no pin", file=sys.stderr)
        return
    settle(program)
    grab_window(program, pin, out("pin"))
    x, y, w, h = pin["rect"]
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "3")
    menu = program.window(lambda v: v["class"] in ("QMenu", "KeyPassMenu"))
    if menu:
        settle(program)
        grab_windows(program, [pin["frame"], menu["frame"]], out("pin-menu"))
        hover_items(program, menu["class"], lambda i: out("pin-menu-sub" + i), [pin["frame"], menu["frame"]])
        # One Escape for each menu still open: one more reaches the pin, which then asks whether
        # to close, and the mark bar below never opens.
        menus = lambda: len(windows_of(program, lambda v: v["class"] == menu["class"]))
        for _ in range(4):
            left = menus()
            if not left:
                break
            program.display.x("xdotool", "key", "Escape")
            wait(lambda: menus() < left, 5)
    else:
        print("no pin menu", file=sys.stderr)
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1", "key", "space")
    bar = program.window(lambda v: v["class"] == "ActionsBar")
    if bar:
        grab_shown(program, lambda v: v["class"].startswith("PinWindow") or v["class"] == "ActionsBar", out("pin-markbar"))
        tools = tools_of(program, "ActionsBar")
        if tools:
            tip = tip_for(program, tools[0])
            if tip:
                settle(program)
                grab_windows(program, [pin["frame"], bar["frame"], tip["frame"]], out("pin-markbar-tip"))
            # The second tool (a shape) has the most settings.
            program.click(tools[min(1, len(tools) - 1)])
            wait(lambda: (program.window(lambda v: v["class"] == "ActionsBar", 3) or bar)["frame"] != bar["frame"], 10)
            grab_shown(program, lambda v: v["class"].startswith("PinWindow") or v["class"] == "ActionsBar", out("pin-markbar-tool"))
        program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "key", "space")
    else:
        print("no mark bar", file=sys.stderr)
    # Ending every pin asks first.
    if not answer_box(program, lambda: program.script("velmo.destoryAllPin()"), out("pin-destroy-ask"), "btnConfirm"):
        print("no question before ending the pins", file=sys.stderr)
    wait(lambda: not windows_of(program, lambda v: v["class"].startswith("PinWindow") or v["class"] == "ActionsBar"), 10)


def render_pin_parts(program, out, work):
    """What a pin shows around itself: the zoom note, the title, the mouse-through bar with its
    guide, the thumbnail and the frame a right drag draws."""
    png = picture(os.path.join(work, "pin-parts.png"), (480, 300), ["A pinned picture", "Ein Bild", "一张图片"])
    program.script("velmo.pinFromFiles(['%s'])" % png)
    is_pin = lambda v: v["class"].startswith("PinWindow")
    pin = program.window(is_pin)
    if not pin:
        print("no pin", file=sys.stderr)
        return
    settle(program)
    x, y, w, h = pin["rect"]
    cx, cy = x + w // 2, y + h // 2
    fx, fy, fw, fh = pin["frame"]
    around = (max(0, fx - 60), max(0, fy - 60), fw + 120, fh + 120)
    # The note shows for a second after a wheel step: grabbed at once.
    program.display.point(str(cx), str(cy), "click", "4")
    time.sleep(0.2)
    program.display.grab(around, out("pin-note"))
    print(out("pin-note"), flush=True)
    program.display.x("xdotool", "click", "5")
    wait(lambda: not windows_of(program, is_pin) or windows_of(program, is_pin)[0]["frame"] == pin["frame"], 5)

    program.display.x("xdotool", "mousemove", str(cx), str(cy), "click", "3")
    menu = program.window(lambda v: v["class"] in ("QMenu", "KeyPassMenu"))
    item = program.nodes(lambda n, v: menu and v["class"] == menu["class"] and n["role"] == "MenuItem" and
                         n.get("name") == "Set title") if menu else []
    if item:
        program.click(item[0])
        if program.window(lambda v: v["class"] == "PinTitle", 10):
            program.display.x("xdotool", "type", "--delay", "20", "Receipt 2026")
            program.display.x("xdotool", "key", "Return")
            time.sleep(0.3)
            grab_shown(program, lambda v: is_pin(v) or v["class"] == "PinTitle", out("pin-title"))
    else:
        print("no title entry", file=sys.stderr)
        program.display.x("xdotool", "key", "Escape")

    program.display.point(str(cx), str(cy))
    program.script("velmo.trigMousePenetration()")
    if program.window(lambda v: v["class"] == "ActionsBar", 10):
        settle(program)
        grab_shown(program, lambda v: is_pin(v) or v["class"] in ("ActionsBar", "JuxFeatureGuidePanel", "PinTitle"),
                   out("pin-mousethrough"))
        program.script("velmo.trigMousePenetration()")
        wait(lambda: not windows_of(program, lambda v: v["class"] == "ActionsBar"), 10)
    else:
        print("no mouse-through bar", file=sys.stderr)

    program.script("velmo.setAllPinToRoiMode()")
    if wait(lambda: windows_of(program, is_pin) and windows_of(program, is_pin)[0]["frame"] != pin["frame"], 10):
        settle(program)
        thumb = windows_of(program, is_pin)[0]["frame"]
        # An opacity step (Ctrl and the wheel) shows its note, too wide for the thumbnail: it shows
        # in a window of its own beside it, for a second, so grabbed at once.
        is_note = lambda v: v["class"] == "PinNoteWindow"
        wait(lambda: not windows_of(program, is_note), 5)
        tx, ty = thumb[0] + thumb[2] // 2, thumb[1] + thumb[3] // 2
        program.display.point(str(tx), str(ty), "keydown", "ctrl", "click", "5", "keyup", "ctrl")
        notes = wait(lambda: windows_of(program, is_note), 2) or []
        grab_windows(program, [thumb] + [v["frame"] for v in notes], out("pin-thumbnail"), 60)
        program.display.x("xdotool", "keydown", "ctrl", "click", "4", "keyup", "ctrl")
        # Its note goes after a second, before the region frame is grabbed.
        time.sleep(1.2)
    else:
        print("no thumbnail", file=sys.stderr)
    program.script("velmo.unsetAllPinToRoiMode()")
    wait(lambda: windows_of(program, is_pin) and windows_of(program, is_pin)[0]["frame"] == pin["frame"], 10)

    program.display.point(str(x + 30), str(y + 30), "mousedown", "3")
    for step in range(1, 6):
        program.display.point(str(x + 30 + 30 * step), str(y + 30 + 20 * step))
    time.sleep(0.3)
    program.display.grab(around, out("pin-region"))
    print(out("pin-region"), flush=True)
    program.display.x("xdotool", "mouseup", "3")

    if not answer_box(program, lambda: program.script("velmo.destoryAllPin()"), out("pin-parts-destroy-ask"),
                      "btnConfirm"):
        print("no question before ending the pins", file=sys.stderr)
    wait(lambda: not windows_of(program, is_pin), 10)


def render_editor(program, out, size):
    w, h = (int(v) for v in size.split("x"))
    # An area given to the overlay runs its action at once.
    program.script("velmo.screenShot(ShotAction.ImageEdit); velmo.setScreenShotRect(0, 0, %d, %d)" % (w // 2, h // 3))
    win = program.window(lambda v: v["class"] == "ImageEditWindow")
    if not win:
        print("no image editor", file=sys.stderr)
        return
    editor = lambda v: v["class"] in ("ImageEditWindow", "ActionsBar")
    grab_shown(program, editor, out("editor"))
    tools = tools_of(program, "ActionsBar") or tools_of(program, "ImageEditWindow")
    if tools:
        tip = tip_for(program, tools[0])
        if tip:
            settle(program)
            grab_windows(program, [v["frame"] for v in windows_of(program, editor)] + [tip["frame"]], out("editor-tip"))
        program.click(tools[0])
        settle(program)
        grab_shown(program, editor, out("editor-tool"))
    close_titled(program, win["title"])
    if windows_of(program, lambda v: v["class"] == "JuxMsgBox"):
        answer_box(program, lambda: None, out("editor-close-ask"), "btnClose")
    wait(lambda: not windows_of(program, editor), 10)


def render_record(program, out, size):
    w, h = (int(v) for v in size.split("x"))
    program.script("velmo.openGifScreenShot(%d, %d, %d, %d)" % (w // 8, h // 6, w // 2, h // 2))
    frame = program.window(lambda v: v["class"] == "ScreenRecordWindow")
    if not frame:
        print("no recording frame", file=sys.stderr)
        return
    grab_shown(program, lambda v: v["class"] != "ToolBall", out("record"))
    # The frame while recording, the question its Close asks, then the playback window and the
    # question its Close asks.
    record = program.nodes(lambda n, v: n.get("class") == "JuxRecordButton")
    if not record:
        print("no record button", file=sys.stderr)
        return
    program.click(record[0])
    # The button is named Stop once it records, in the program's language.
    wait(lambda: any(n["name"] != record[0]["name"]
                     for n in program.nodes(lambda n, v: n.get("class") == "JuxRecordButton")), 15, 0.3)
    grab_shown(program, lambda v: v["class"] != "ToolBall", out("record-recording"))
    frame = program.window(lambda v: v["class"] == "ScreenRecordWindow")
    box = answer_box(program, lambda: wm_close(program, frame), out("record-close-ask"), "btnClose")
    if not box:
        print("no question on closing while recording", file=sys.stderr)
    program.click(program.nodes(lambda n, v: n.get("class") == "JuxRecordButton")[0])
    play = program.window(lambda v: v["class"] == "ScreenPlaybackWindow", 60)
    if not play:
        print("no playback window", file=sys.stderr)
        return
    grab_shown(program, lambda v: v["class"] != "ToolBall", out("playback"))
    # A recording not yet saved may be asked about.
    answer_box(program, lambda: wm_close(program, play), out("playback-close-ask"), "btnConfirm")
    wait(lambda: not windows_of(program, lambda v: v["class"] == "ScreenPlaybackWindow"), 10)


def x_window(program, win):
    """The X window of the program's window, found by its place."""
    for wid in program.display.x("xdotool", "search", "--onlyvisible", "--pid", str(program.proc.pid)).split():
        geo = dict(line.split("=") for line in program.display.x("xdotool", "getwindowgeometry", "--shell", wid).split())
        if [int(geo[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")] == win["rect"]:
            return wid
    return "0"


def wm_close(program, win):
    """Closes the window as its title bar's close button does."""
    program.display.x("wmctrl", "-i", "-c", hex(int(x_window(program, win))))


def answer_box(program, ask, path, button):
    """Does what asks a question, grabs the message box and clicks its button of that name."""
    before = {v["class"] for v in windows_of(program, lambda v: True)}
    ask()
    box = program.window(lambda v: v["class"] == "JuxMsgBox" or (v["class"] not in before and "Box" in v["class"]), 15)
    if not box:
        return None
    settle(program)
    grab_window(program, box, path)
    found = program.nodes(lambda n, v: v["title"] == box["title"] and n.get("object") == button)
    if found:
        program.click(found[0])
    else:
        program.display.x("xdotool", "key", "Escape")
    wait(lambda: not windows_of(program, lambda v: v["class"] == box["class"]), 10)
    return box


def render_translate(program, out, service):
    """The clipboard's text translated, twice: the first time the window may bring a tip along."""
    for name, text in (("translate-first", "Good morning"), ("translate", "Good morning, how are you today?")):
        service.answers["/api2/ai/translate/text"] = {"translatedText": "Guten Morgen, wie geht es dir heute?",
                                                       "srcLang": "en", "dstLang": "de"}
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                env=program.display.env)
        clip.communicate(text.encode())
        program.script("velmo.translateClipboard()")
        done = wait(lambda: any("Guten Morgen" in n["name"] + n.get("value", "")
                                for n in program.nodes(lambda n, v: v["class"] == "JuxTranslateDialog")), 30, 0.3)
        win = program.window(lambda v: v["class"] == "JuxTranslateDialog")
        if not win or not done:
            print("no translation window", file=sys.stderr)
            return
        settle(program)
        grab_shown(program, lambda v: v["class"] in ("JuxTranslateDialog", "JuxMsgBox"), out(name))
        for box in windows_of(program, lambda v: v["class"] == "JuxMsgBox"):
            # Not again: the second window shows itself alone.
            for name in ("chkNoAskAgain", "btnConfirm"):
                found = program.nodes(lambda n, v: v["title"] == box["title"] and n.get("object") == name)
                if found:
                    program.click(found[0])
            wait(lambda: not windows_of(program, lambda v: v["class"] == "JuxMsgBox"), 10)
        close_titled(program, win["title"])


def render_ocr(program, out):
    # The words put on the desktop by desktop_picture: three lines whose last baseline is at 138,
    # with room below it for the glyphs' feet. Through the overlay: a direct shot copies the text
    # without its window.
    program.script("velmo.screenShot(ShotAction.CopyOcrText); velmo.setScreenShotRect(10, 10, 470, 150)")
    win = program.window(lambda v: v["class"] == "OcrConfirmedDialog", 60)
    if not win:
        print("no recognition window", file=sys.stderr)
        return
    wait(lambda: any("sentence" in n["name"] + n.get("value", "")
                     for n in program.nodes(lambda n, v: v["class"] == "OcrConfirmedDialog")), 30, 0.3)
    settle(program)
    grab_window(program, win, out("ocr"))
    close_titled(program, win["title"])


def render_longshot(program, out, size):
    w, h = (int(v) for v in size.split("x"))
    program.script("velmo.openLongScreenShot(%d, %d, %d, %d)" % (w // 4, h // 5, w // 2, h // 2))
    win = program.window(lambda v: v["class"] == "LongShotWidget")
    if not win:
        print("no long screenshot", file=sys.stderr)
        return
    settle(program)
    program.display.grab((0, 0, w, h), out("longshot"))
    print(out("longshot"), flush=True)
    program.display.x("xdotool", "key", "Escape")
    wait(lambda: not windows_of(program, lambda v: v["class"] == "LongShotWidget"), 10)


def render_ball_more(program, out):
    ball = wait(lambda: next(iter(shown(program, "ToolBall")), None), 20)
    if not ball:
        return
    x, y, w, h = ball["rect"]
    program.display.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
    more = wait(lambda: program.nodes(lambda n, v: n.get("object") == "ToolBallMenuMoreButton"), 10)
    if not more:
        print("no More button", file=sys.stderr)
        return
    mx, my, mw, mh = more[0]["rect"]
    program.display.x("xdotool", "mousemove", str(mx + mw // 2), str(my + mh // 2))
    panel = program.window(lambda v: v["class"] == "ToolBallMorePanel", 10)
    if not panel:
        program.click(more[0])
        panel = program.window(lambda v: v["class"] == "ToolBallMorePanel", 10)
    if not panel:
        print("no ball panel", file=sys.stderr)
        return
    grab_shown(program, lambda v: v["class"].startswith("ToolBall"), out("ball-more"))
    items = [n for n in program.nodes(lambda n, v: v["class"] == "ToolBallMorePanel")
             if n.get("class") == "ToolBallMenuItem" and "clipped" not in n["states"]]
    if items:
        # Along the panel's edge to its first entry, as a hand goes.
        tip = tip_for(program, items[0])
        if tip:
            settle(program)
            grab_windows(program, [v["frame"] for v in windows_of(program, lambda v: v["class"].startswith("ToolBall"))] +
                         [tip["frame"]], out("ball-more-tip"))
    program.display.x("xdotool", "mousemove", "5", "5")


def render_about_update(program, out, service):
    service.answers["/api/check/*"] = [{"version": "9.1.0", "created_at": "2026-12-01",
                                        "desc": "Faster pins.\nA new ruler.\nMended the long screenshot.",
                                        "direct_md5": "0123456789abcdef0123456789abcdef",
                                        "direct_url": [service.root + "/pkg/velmo-9.1.0.deb"],
                                        "direct_signature": "c2lnbmF0dXJl", "type": 0}]
    program.script("velmo.openConfigurationWindow()")
    win = program.window(lambda w: w["class"] == SETTINGS)
    if not win:
        return
    left = win["rect"][0] + win["rect"][2] * 0.3
    entries = program.nodes(lambda n, w: w["class"] == SETTINGS and n["role"] == "ListItem" and
                            n["rect"][0] + n["rect"][2] / 2 < left and "clipped" not in n["states"])
    program.click(entries[0])
    button = None
    for _ in range(SETTINGS_PAGES):
        button = wait(lambda: [n for n in program.nodes(lambda n, w: w["class"] == SETTINGS and
                                                         n.get("object") == "btnUpdate") if "clipped" not in n["states"]], 1)
        if button:
            break
        program.display.x("xdotool", "key", "End")
    if not button:
        print("no update button", file=sys.stderr)
        close_titled(program, win["title"])
        return
    settle(program)
    grab_window(program, win, out("about"))
    program.click(button[0])
    card = program.window(lambda v: v["class"] == "UpdateWindow", 20)
    if card:
        settle(program)
        grab_window(program, card, out("update"))
        close_titled(program, card["title"])
    else:
        print("no update window", file=sys.stderr)
    close_titled(program, win["title"])


def render_tour(display, lang, theme, work, out):
    """The onboarding window of a first start, lesson by lesson. Beside the running copy, which
    holds the hotkeys, the new one shows its notice of a shortcut conflict: grabbed too."""
    program = Program(display, lang, theme, False, os.path.join(work, "tour"), first_run=True)
    try:
        notice = program.window(lambda v: v["class"] == "JuxNotificationWindow", 10)
        if notice:
            settle(program)
            grab_window(program, notice, out("notice"))
        tour = lambda v: v["class"] == "JuxTutorial::OnboardingWindow"
        for lesson in range(12):
            win = program.window(tour, 20)
            if not win:
                print("no onboarding window", file=sys.stderr)
                break
            settle(program)
            grab_window(program, win, out("tour-%02d" % lesson))
            skip = [n for n in program.nodes(lambda n, v: tour(v) and n.get("object") == "lessonContinue")
                    if "disabled" not in n["states"]]
            if not skip:
                break
            before = json.dumps(program.nodes(lambda n, v: tour(v) and n["role"] == "StaticText"))
            program.click(skip[0])
            if not wait(lambda: json.dumps(program.nodes(lambda n, v: tour(v) and n["role"] == "StaticText")) != before, 10):
                break
    finally:
        program.close()


def more_env(windows, service, work):
    """What the program needs for these windows: an update service with a signing key."""
    if "update" not in windows or not service:
        return {}
    key = os.path.join(work, "update-key.pem")
    subprocess.run(["openssl", "genpkey", "-algorithm", "ed25519", "-out", key], check=True, capture_output=True)
    public = subprocess.run(["openssl", "pkey", "-in", key, "-pubout"], check=True, capture_output=True,
                            text=True).stdout
    return {"VELMO_UPGRADE_ROOT": service.root, "VELMO_UPGRADE_PUBLIC_KEY": public}


def more_settings(windows):
    """The recognised text is shown in its window, not copied at once."""
    return {"System.Text Recognition.CopyTextConfirmation": 7} if "ocr" in windows else {}


def more_steps(program, out, size, work, service, lang, theme):
    return (("pin", lambda: render_pin(program, out, work)),
            ("pinparts", lambda: render_pin_parts(program, out, work)),
            ("editor", lambda: (desktop_picture(program, size, work), render_editor(program, out, size))),
            ("record", lambda: render_record(program, out, size)),
            ("translate", lambda: render_translate(program, out, service)),
            ("ocr", lambda: (desktop_picture(program, size, work), render_ocr(program, out))),
            ("longshot", lambda: (desktop_picture(program, size, work), render_longshot(program, out, size))),
            ("ballmore", lambda: render_ball_more(program, out)),
            ("update", lambda: render_about_update(program, out, service)),
            ("tour", lambda: render_tour(program.display, lang, theme, work, out)))


def render_overlay_over_window(program, out, size):
    """The key panel while a window is hovered: the state with the most rows."""
    w, h = (int(v) for v in size.split("x"))
    # Small, at the top right: clear of the panel, which steps aside for the window hovered.
    other = subprocess.Popen(["xmessage", "-geometry", "%dx%d+%d+%d" % (w // 6, h // 6, w * 4 // 5, h // 10),
                              "a window to hover"], env=program.display.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait(lambda: program.display.x("xdotool", "search", "--onlyvisible", "--class", "xmessage").strip(), 20):
            print("xmessage did not show", file=sys.stderr)
            return
        x, y = w * 4 // 5 + w // 12, h // 10 + h // 12
        program.display.x("xdotool", "mousemove", str(x), str(y))
        program.script("velmo.screenShot(ShotAction.Edit)")
        if not program.window(lambda v: v["class"] == "ScreenShotWindow"):
            return
        program.display.x("xdotool", "mousemove", str(x + 2), str(y + 2))
        settle(program)
        program.display.grab((0, 0, w, h), out("overlay-keys-window"))
        print(out("overlay-keys-window"), flush=True)
        program.display.x("xdotool", "key", "Escape")
        # With a window chosen, Escape asks before the shot ends: the question is grabbed and
        # answered, else the overlay stays and the steps after it find no window of their own.
        question = wait_window(program, "JuxMsgBox", 5)
        if question:
            settle(program)
            grab_window(program, question, out("overlay-close-question"))
            yes = program.nodes(lambda n, v: v["class"] == "JuxMsgBox" and n.get("object") == "btnConfirm")
            if yes:
                program.click(yes[0])
        wait(lambda: not shown(program, "ScreenShotWindow"), 10)
    finally:
        other.terminate()
        other.wait(10)


# --- Signed out: the account page's sign-in pages; the save window in each of its formats.

def click_link(page, name, opened):
    """Clicks the link inside a label of the account page until `opened()` holds: a centred label
    shows its link somewhere right of its middle, a row's link at its end."""
    found = page.find(name)
    if not found:
        return False
    x, y, w, h = found[0]["rect"]
    for at in (0.95, 0.85, 0.75, 0.65, 0.58, 0.52):
        page.program.display.x("xdotool", "mousemove", str(x + int(w * at)), str(y + h // 2), "click", "1")
        if wait(opened, 2):
            return True
    print("%s did not open its page" % name, file=sys.stderr)
    return False


def render_signed_out(program, page, out):
    """Signs out on the account page; its sign-in form by code and by password, the password reset,
    the account creation, and the international region's form (its Google and Apple buttons)."""
    if not page.click("btnSignOut"):
        return
    box = wait_window(program, "JuxMsgBox", 3)
    if box:
        confirm = program.nodes(lambda n, w: w["class"] == "JuxMsgBox" and n["role"] == "Button")
        if confirm:
            program.click(confirm[-1])
    if not wait(lambda: page.find("edtSignInAccount"), 20):
        print("no sign-in form once signed out", file=sys.stderr)
        return
    page.grab(out("account-sign-in"))
    # The password half of the code / password switch.
    if page.click("segmentedControl", 0.75) and wait(lambda: page.find("lblForgotPass"), 10):
        page.grab(out("account-sign-in-password"))
        if click_link(page, "lblForgotPass", lambda: page.find("lblBackToSignIn")):
            page.grab(out("account-sign-in-reset"))
            click_link(page, "lblBackToSignIn", lambda: page.find("edtSignInAccount"))
    if click_link(page, "lblCreteAccount", lambda: page.find("lblBackToSignIn")):
        page.grab(out("account-sign-in-create"))
        click_link(page, "lblBackToSignIn", lambda: page.find("edtSignInAccount"))
    region = (page.find("lblRegion") or [{}])[0].get("name")
    changed = lambda: (page.find("lblRegion") or [{}])[0].get("name") not in (None, region)
    if region and click_link(page, "lblRegion", changed):
        # Its social buttons scrolled into view.
        wait(lambda: page.find("signWithGoogle"), 10)
        page.grab(out("account-sign-in-intl"))
        region = (page.find("lblRegion") or [{}])[0].get("name")
        click_link(page, "lblRegion", changed)


def render_save_formats(program, out, size):
    """The save window of a screenshot in each format its format box offers, chosen from the box's
    list (its entries are the list's items)."""
    w, h = (int(v) for v in size.split("x"))
    program.display.x("xdotool", "mousemove", str(w // 3), str(h // 3))
    program.script("velmo.screenShot(ShotAction.Edit)")
    if not program.window(lambda x: x["class"] == "ScreenShotWindow"):
        return
    program.display.x("xdotool", "mousemove", str(w // 4), str(h // 4), "mousedown", "1",
                      "mousemove", str(w // 2), str(h // 2), "mousemove", str(w * 3 // 5), str(h * 3 // 5), "mouseup", "1")
    settle(program)
    program.display.x("xdotool", "key", "ctrl+s")
    sw = program.window(lambda x: x["class"] not in ("ScreenShotWindow",) and "Save" in x["class"], 20)
    if not sw:
        print("no save window", file=sys.stderr)
        return
    box = lambda: program.nodes(lambda n, v: v["title"] == sw["title"] and n.get("object") == "fileFormatComboBox")
    value = lambda: ((box() or [{}])[0].get("value") or (box() or [{}])[0].get("name") or "").strip()
    items = lambda: [n for n in program.nodes(lambda n, v: v["class"] != sw["class"] and n["role"] == "ListItem" and
                                              n["name"].startswith("."))]
    seen = set()
    for i in range(12):
        if not box():
            print("no format box", file=sys.stderr)
            break
        current = value()
        seen.add(current)
        settle(program)
        grab_window(program, program.window(lambda x: x["title"] == sw["title"]) or sw,
                    out("save-" + (current.strip(". ").lower() or str(i))))
        # On a low screen the window's body scrolls: the box is wheeled into view first, over the
        # column's scroll bar (over the box itself the wheel would change the format instead).
        for _ in range(20):
            if "clipped" not in (box() or [{"states": []}])[0]["states"]:
                break
            bar = program.nodes(lambda n, v: v["title"] == sw["title"] and n.get("role") == "ScrollBar")
            x, y, w, h = bar[0]["rect"] if bar else sw["rect"]
            at = (x + w // 2, y + h // 2) if bar else (x + w * 3 // 4, y + h // 2)
            program.display.x("xdotool", "mousemove", str(at[0]), str(at[1]), "click", "5")
        program.click(box()[0])
        listed = wait(items, 5) or []
        following = [n for n in listed if n["name"] not in seen]
        if not following:
            program.display.x("xdotool", "key", "Escape")
            break
        program.click(following[0])
        if not wait(lambda: value() == following[0]["name"], 5):
            print("the format stayed %s" % current, file=sys.stderr)
            break
    close_titled(program, sw["title"])


def close_by_place(program, title):
    """Closes the program's shown window of that title, found by its place: a title beyond ASCII
    (German, Chinese) is not found by its name."""
    wins = windows_of(program, lambda v: v["title"] == title)
    for win in wins:
        # A click on its margin makes it the active window; Escape closes a dialog.
        x, y, w, h = win["rect"]
        program.display.x("xdotool", "mousemove", str(x + 3), str(y + 3), "click", "1", "key", "Escape")
        if wait(lambda: not windows_of(program, lambda v: v["title"] == title), 3):
            break
        wm_close(program, win)
    return bool(wins)


if __name__ == "__main__":
    main()
