#!/usr/bin/python3
"""The table's page in a real browser: headless Chromium driven by Selenium
against a real korvessan-table on a free loopback port, started here and
stopped by its PID. Two browser sessions sit at one room, the game master's
and a player's, and korvessan-roll rolls there from a terminal.

    page_browser_test.py KORVESSAN-TABLE KORVESSAN-ROLL [PART-OF-A-TEST-NAME...]

Exits 77 (skipped) where Chromium, its driver or Selenium are missing.
PAGE_SHOTS_DIR, when set, is where the phone-sized and desktop screenshots
of a room with a few rolls are saved.
"""
import base64
import hashlib
import hmac
import itertools
import json
import os
import re
import shutil
import signal
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.request

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    print("python3-selenium is missing: skipped")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver")
WAIT = 30
INSECURE_HOST = "table.test"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]

# The page's controls as a user meets them: visible, enabled.
CONTROLS = """
    return [...document.querySelectorAll('button, input, select, textarea, a[href]')]
      .filter(e => e.offsetParent !== null && !e.disabled);"""

# What a finger touches of a control: a check box's, a radio button's or a
# file's label, every other control itself; and where its focus shows: a
# file's label (the input itself is out of sight), every other control.
SHOWN = """
    const shown = (e) => ['checkbox', 'radio', 'file'].includes(e.type) ? e.labels[0] : e;
    const focused = (e) => e.type === 'file' ? e.labels[0] : e;"""

# Controls smaller than a finger (44 px either way).
SMALL_TARGETS = CONTROLS.replace("return ", SHOWN + "const controls = ", 1) + """
    return controls.filter(e => {
      const box = shown(e);
      const r = box.getBoundingClientRect();
      return r.width < 44 || r.height < 44;
    }).map(e => e.id || e.textContent.trim().slice(0, 40));"""

# Every text on screen whose contrast with what is behind it is below
# WCAG's AA (4.5, or 3 for large text), and the body's luminance.
LOW_CONTRAST = """
    const parse = (c) => {
      const m = c.match(/rgba?\\(([^)]*)\\)/);
      if (!m) return null;
      const p = m[1].split(/[ ,\\/]+/).filter(Boolean).map(Number);
      return [p[0], p[1], p[2], p.length > 3 ? p[3] : 1];
    };
    const luminance = ([r, g, b]) => {
      const f = (v) => (v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
    };
    const behind = (e) => {
      for (; e; e = e.parentElement) {
        const c = parse(getComputedStyle(e).backgroundColor);
        if (c && c[3] > 0) return c;
      }
      return [255, 255, 255, 1];
    };
    const low = [];
    for (const e of document.querySelectorAll('body *')) {
      const text = [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim()) ||
          (e.matches('input:not([type=checkbox]):not([type=radio]):not([type=file]), select') &&
           e.value);
      const r = e.getBoundingClientRect();
      if (!text || r.width < 2 || r.height < 2 || e.offsetParent === null) continue;
      const style = getComputedStyle(e);
      const [a, b] = [luminance(parse(style.color)), luminance(behind(e))];
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      const size = parseFloat(style.fontSize);
      const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
      if (ratio < (large ? 3 : 4.5)) {
        low.push(`${e.tagName} ${e.id || e.className} "${e.textContent.trim().slice(0, 30)}" ` +
                 ratio.toFixed(2));
      }
    }
    return [low, luminance(behind(document.body))];"""


class Server:
    """korvessan-table on a port of its own; restartable on the same port
    and data folder, as a server that went away and came back."""

    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.port = free_port()
        self.process = None
        self.starts = 0

    def start(self):
        self.starts += 1
        err_path = os.path.join(self.folder, f"server-{self.starts}.err")
        with open(err_path, "wb") as err:
            self.process = subprocess.Popen(
                [self.program, "--listen", f"127.0.0.1:{self.port}", "--data", self.folder,
                 "--threads", "2", "--luck-workers", "1", "--rooms-per-hour", "1000",
                 "--connections-per-address", "500",
                 # A name the browsers resolve to loopback, which is not a
                 # secure origin (127.0.0.1 and localhost are).
                 "--allowed-host", INSECURE_HOST],
                stdout=subprocess.DEVNULL, stderr=err)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(err_path, encoding="utf-8", errors="replace") as err:
                if "listening on" in err.read():
                    return
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("korvessan-table did not start: " + open(err_path).read())

    def stop(self):
        if self.process and self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=20)
        self.process = None

    @property
    def base(self):
        return f"http://127.0.0.1:{self.port}"


def new_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in (f"--host-resolver-rules=MAP {INSECURE_HOST} 127.0.0.1",
                 "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 "--window-size=1200,900", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    options.add_experimental_option("perfLoggingPrefs", {"enableNetwork": True,
                                                         "enablePage": False})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def derived_result(seed, code, player, nonce, dice, mode, target):
    """A roll's result from its seed, as docs/table.md derives it (no bonus
    successes), written apart from the page's own code."""
    message = f"korvessan-table/1|{code}|{player}|{nonce}|{dice}|{mode}"
    stream = (b for i in range(10**6) for b in hmac.new(
        seed, f"{message}|{i}".encode(), hashlib.sha256).digest())
    sides, step, lowest = (8, 7, 0) if mode == "D8" else (6, 6, 1)

    def face():
        for b in stream:
            if b < 256 - 256 % sides:
                return b % sides + 1
    dice_rolled, all_lowest = [], True
    for _ in range(dice):
        faces, total, value = [], 0, step
        while value == step:
            faces.append(face())
            value = 0 if mode == "D8" and faces[-1] == 8 else faces[-1]
            all_lowest = all_lowest and value == lowest
            total += value
        dice_rolled.append((total, faces))
    dice_rolled.sort(key=lambda d: -d[0])
    totals = [d[0] for d in dice_rolled]
    return {"totals": totals, "faces": [d[1] for d in dice_rolled],
            "successes": sum(t >= target for t in totals), "highest": max(totals, default=0),
            "warning": ("Rule of Zero!" if mode == "D8" else "Rule of One!") if all_lowest else ""}


class TableDouble(socketserver.ThreadingTCPServer):
    """A test double of the server: it serves the real page (taken from the
    real server) and holds each WebSocket's conversation in `talk`, after
    keeping the page's join. Used as a context: serving inside it."""
    daemon_threads = True
    allow_reuse_address = True
    code = "DOUBLE0001"

    def __init__(self, real_base):
        self.real_base = real_base
        self.joins = []
        super().__init__(("127.0.0.1", 0), DoubleHandler)

    def __enter__(self):
        threading.Thread(target=self.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()

    @property
    def room_link(self):
        return f"http://127.0.0.1:{self.server_address[1]}/r/{self.code}"

    def welcome(self, player, name, latest, people):
        return [{"type": "welcome", "room": self.code, "roomName": "Double", "player": player,
                 "name": name, "gameMaster": False, "locked": False, "closed": False,
                 "latest": latest, "maxDice": 1000, "token": "double-token-0000000000"},
                {"type": "presence", "people": [{"player": number, "name": who,
                                                 "connected": True} for number, who in people]}]

    def talk(self, handler, join):
        raise NotImplementedError


def roll_record(seq, player, name, nonce, dice, target, mode="D6", label="", result=None):
    request = {"dice": dice, "target": target, "mode": mode, "openTest": False,
               "allowSuccess": False, "overNum": 6, "label": label, "visibility": "public",
               "nonce": nonce}
    return {"seq": seq, "time": 1700000000000 + seq, "type": "roll", "epoch": 1,
            "player": player, "name": name, "request": request, "result": result}


class TamperingTable(TableDouble):
    """A room log with one honest roll and one whose totals were changed,
    then the epoch's seed (the first join only part of it); a roll of the
    page's is answered with the record of another request for its nonce."""
    code = "TAMPERED01"
    seed = bytes(range(32))

    def messages(self):
        def roll(seq, nonce, dice, mode="D6"):
            result = derived_result(self.seed, self.code, 1, nonce, dice, mode, 4)
            return roll_record(seq, 1, "Ada", nonce, dice, 4, mode, f"seq {seq}", result)
        honest = roll(2, "honest-nonce-0000000000", 5)
        tampered = roll(3, "tampered-nonce-00000000", 5)
        tampered["result"]["totals"][-1] += 1  # one die shown one higher
        # One D8 that showed 8 (counting 0): the lowest face on every die.
        d8 = next(r for r in (roll(4, f"d8-nonce-{i:014d}", 1, "D8") for i in range(1000))
                  if r["result"]["faces"] == [[8]])
        records = [
            {"seq": 1, "time": 1700000000001, "type": "epoch", "epoch": 1,
             "commitment": hashlib.sha256(self.seed).hexdigest()},
            honest, tampered, d8,
            {"seq": 5, "time": 1700000000005, "type": "reveal", "epoch": 1,
             "seed": self.seed.hex()},
        ]
        return self.welcome(2, "Bo", 5, [(0, "Gamemaster"), (2, "Bo")]) + [
            {"type": "record", "record": r} for r in records]

    def talk(self, handler, join):
        since = join.get("since", 0)
        # The first join is sent the log only to seq 3, as a server stops
        # after 512 KB: the page must join again with `since` for the rest.
        last = 3 if len(self.joins) == 1 else 10**9
        for message in self.messages():
            if "record" not in message or since < message["record"]["seq"] <= last:
                handler.send(message)
        seq = 6
        # A roll is answered with a record of another request for its nonce.
        while (frame := handler.read_frame()) is not None:
            message = json.loads(frame)
            if message.get("type") != "roll":
                continue
            request = {k: v for k, v in message.items() if k != "type"}
            request["label"] = "Not what was sent"
            result = derived_result(self.seed, self.code, 2, request["nonce"],
                                    request["dice"], request["mode"], request["target"])
            handler.send({"type": "record", "record": {
                "seq": seq, "time": 1700000000000 + seq, "type": "roll", "epoch": 2,
                "player": 2, "name": "Bo", "request": request, "result": result}})
            seq += 1


class LosingTable(TableDouble):
    """The page's first roll is lost with its connection before the table
    records it: only the same roll sent again is answered."""
    epoch = {"seq": 1, "time": 1700000000001, "type": "epoch", "epoch": 1, "commitment": "0" * 64}

    def __init__(self, real_base):
        super().__init__(real_base)
        self.rolls = []  # the roll messages the page sent, in order

    def talk(self, handler, join):
        first = len(self.joins) == 1
        for message in self.welcome(2, "Bo", 1, [(2, "Bo")]):
            handler.send(message)
        if join.get("since", 0) < 1:
            handler.send({"type": "record", "record": self.epoch})
        while (frame := handler.read_frame()) is not None:
            message = json.loads(frame)
            if message.get("type") != "roll":
                continue
            self.rolls.append(message)
            if first:
                return  # the connection goes, and the roll with it
            handler.send({"type": "record", "record": roll_record(
                2, 2, "Bo", message["nonce"], message["dice"], message["target"],
                label=message["label"], result={"totals": [5, 3], "faces": [[5], [3]],
                                                "successes": 1, "highest": 5, "warning": ""})})


# The room's luck in the Roll Log's words, worked out once by the engine: a
# program linked with engine and ui_common took each roll's luck and variance
# from engine::PoolLuck::of(pool, openTest)->luckOf(result) (a result with the
# successes given, or with Open Test the highest total), each player's
# engine::sessionLuck of them, and wrote the line as log_window::sessionText
# does, the percentages by ui_common::percentText(x, {.decimals = 0}), the
# doubles printed with %.17g. Rows: (times, dice, target, mode, Open Test,
# successes or highest, luck, variance).
SESSION_LUCK = [
    ("Ada", "12 rolls, luck 36% on average (as low or lower in 4% of sessions)", [
        (1, 5, 5, "D6", False, 1, 0.29629629629629628, 0.076818499137251361),
        (1, 5, 5, "D6", False, 2, 0.62551440329218122, 0.076818499137251361),
        (1, 7, 4, "D8", False, 3, 0.36328125, 0.07916259765625),
        (1, 3, 5, "D6", False, 0, 0.14814814814814811, 0.072930955647005039),
        (1, 6, 6, "D6", True, 8, 0.45049187338682994, 0.081534018140262912),
        (1, 5, 5, "D6", False, 1, 0.29629629629629628, 0.076818499137251361),
        (1, 10, 4, "D6", False, 4, 0.27441406250000011, 0.080371319316327572),
        (1, 2, 3, "D8", False, 1, 0.37500000000000006, 0.069551467895507799),
        (1, 4, 5, "D6", False, 1, 0.39506172839506171, 0.075304690454820009),
        (1, 8, 5, "D8", False, 2, 0.25238841772079479, 0.079402662216030859),
        (1, 5, 5, "D6", False, 0, 0.065843621399176933, 0.076818499137251361),
        (1, 12, 5, "D6", False, 5, 0.72689912897198361, 0.08052784899470497),
    ]),
    ("Bo", "1 roll, luck 87% on average (too few rolls to tell)", [
        (1, 5, 5, "D6", False, 3, 0.87242798353909479, 0.076818499137251361),
    ]),
    ("Cy", "9 rolls, luck 47% on average (too few rolls to tell)", [
        (1, 4, 4, "D6", False, 2, 0.5, 0.0762939453125),
        (1, 4, 4, "D6", False, 1, 0.18750000000000003, 0.0762939453125),
        (1, 4, 4, "D6", False, 3, 0.8125, 0.0762939453125),
        (1, 4, 4, "D6", False, 2, 0.5, 0.0762939453125),
        (1, 4, 4, "D6", False, 0, 0.03125, 0.0762939453125),
        (1, 4, 4, "D6", False, 2, 0.5, 0.0762939453125),
        (1, 4, 4, "D6", False, 4, 0.96875, 0.0762939453125),
        (1, 4, 4, "D6", False, 1, 0.18750000000000003, 0.0762939453125),
        (1, 4, 4, "D6", False, 2, 0.5, 0.0762939453125),
    ]),
    ("Di", "10 rolls, luck 1% on average (as low or lower in <1% of sessions)", [
        (10, 10, 4, "D6", False, 1, 0.0058593750000000009, 0.080371319316327572),
    ]),
    ("Ed", "10 rolls, luck >99% on average (as low or lower in >99% of sessions)", [
        (10, 3, 6, "D8", True, 21, 0.99451693270384567, 0.081377234334127774),
    ]),
    ("Fay", "10 rolls, luck 50% on average (as low or lower in >99% of sessions)", [
        (10, 0, 5, "D6", False, 0, 0.5, 0),
    ]),
    ("Gus", "10 rolls, luck <1% on average (as low or lower in <1% of sessions)", [
        (10, 10, 4, "D6", False, 0, 0.00048828125, 0.080371319316327572),
    ]),
]


class LuckTable(TableDouble):
    """A room where seven players rolled, their rolls interleaved, each sent
    with the luck and variance the engine gives it; besides them a roll with
    luck but no variance (as an older server sends), a hidden roll and a
    roll that could not be counted, none of which is judged."""
    code = "LUCKROOM01"

    def records(self):
        rolls = [[(name, row) for row in rows for _ in range(row[0])]
                 for name, _, rows in SESSION_LUCK]
        rolls = [r for turn in itertools.zip_longest(*rolls) for r in turn if r]
        players = {name: i + 1 for i, (name, _, _) in enumerate(SESSION_LUCK)}
        messages = [{"type": "record", "record": {
            "seq": 1, "time": 1700000000001, "type": "epoch", "epoch": 1,
            "commitment": "0" * 64}}]

        def roll(name, dice, target, mode, open_test, counted, result=None, **luck):
            seq = len(messages) + 1
            record = roll_record(seq, players[name], name, f"luck-nonce-{seq:012d}", dice,
                                 target, mode, result=result or {
                                     "totals": [counted] + [1] * (dice - 1),
                                     "faces": [[counted]] + [[1]] * (dice - 1),
                                     "successes": 0 if open_test else counted,
                                     "highest": counted, "warning": ""})
            record["request"]["openTest"] = open_test
            messages.append({"type": "record", "record": record, **luck})
        for name, (_, dice, target, mode, open_test, counted, luck, variance) in rolls:
            roll(name, dice, target, mode, open_test, counted, luck=luck, luckVariance=variance)
        roll("Ada", 5, 5, "D6", False, 5, luck=0.99)
        messages.append({"type": "hidden", "seq": len(messages) + 1, "time": 1700000000000,
                         "player": players["Ada"], "name": "Ada", "entry": "0" * 64})
        roll("Bo", 1, 5, "D6", False, 0, result={"error": "A die exploded past 32767."})
        return messages

    def talk(self, handler, join):
        records = self.records()
        people = [(i + 1, name) for i, (name, _, _) in enumerate(SESSION_LUCK)] + [(8, "Hal")]
        for message in self.welcome(8, "Hal", len(records), people) + records:
            handler.send(message)
        while handler.read_frame() is not None:
            pass


class DoubleHandler(socketserver.StreamRequestHandler):
    def handle(self):
        head = []
        while (line := self.rfile.readline()) not in (b"\r\n", b""):
            head.append(line.decode("latin-1").strip())
        if not head:
            return
        path = head[0].split(" ")[1]
        headers = {h.split(":", 1)[0].lower(): h.split(":", 1)[1].strip()
                   for h in head[1:] if ":" in h}
        if "sec-websocket-key" in headers:
            return self.websocket(headers["sec-websocket-key"])
        real = path if not path.startswith("/r/") else "/"
        try:
            with urllib.request.urlopen(self.server.real_base + real) as reply:
                body, kind = reply.read(), reply.headers["Content-Type"]
        except urllib.error.HTTPError as error:
            self.wfile.write(f"HTTP/1.1 {error.code} No\r\nContent-Length: 0\r\n"
                             "Connection: close\r\n\r\n".encode())
            return
        self.wfile.write(f"HTTP/1.1 200 OK\r\nContent-Type: {kind}\r\nContent-Length: "
                         f"{len(body)}\r\nConnection: close\r\n\r\n".encode() + body)

    def websocket(self, key):
        accept = base64.b64encode(hashlib.sha1(
            (key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest()).decode()
        self.wfile.write(("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                          f"Connection: Upgrade\r\nSec-WebSocket-Accept: {accept}\r\n\r\n")
                         .encode())
        join = json.loads(self.read_frame())
        self.server.joins.append(join)
        self.server.talk(self, join)

    def send(self, message):
        data = json.dumps(message).encode()
        size = (bytes([len(data)]) if len(data) < 126
                else bytes([126]) + len(data).to_bytes(2, "big") if len(data) < 65536
                else bytes([127]) + len(data).to_bytes(8, "big"))
        self.wfile.write(bytes([0x81]) + size + data)
        self.wfile.flush()

    def read_frame(self):
        """A client's text frame (masked, as every client's is), "{}" for any
        other frame, None when the page closes."""
        head = self.rfile.read(2)
        if len(head) < 2:
            return None
        size = head[1] & 0x7F
        if size == 126:
            size = int.from_bytes(self.rfile.read(2), "big")
        elif size == 127:
            size = int.from_bytes(self.rfile.read(8), "big")
        mask = self.rfile.read(4)
        data = bytes(b ^ mask[i % 4] for i, b in enumerate(self.rfile.read(size)))
        opcode = head[0] & 0x0F
        if opcode == 8:  # the page closes
            return None
        return data.decode("utf-8", "replace") if opcode == 1 else "{}"


class Seat:
    """One browser session at the table."""

    def __init__(self, browser, server, base=None):
        self.browser = browser
        self.server = server
        self.base = base or server.base

    def wait(self, condition, what):
        try:
            return WebDriverWait(self.browser, WAIT).until(lambda _: condition())
        except TimeoutException:
            raise AssertionError(f"timed out waiting for {what}; status "
                                 f"{self.status()!r}; feed {self.feed()}") from None

    def el(self, element_id):
        return self.browser.find_element(By.ID, element_id)

    def status(self):
        try:
            return self.el("status").text
        except Exception:  # noqa: BLE001 - the page may be loading
            return ""

    def type_into(self, element_id, text):
        field = self.el(element_id)
        field.clear()
        field.send_keys(text)

    def create(self, table, name):
        self.browser.get(self.base + "/")
        self.type_into("createName", table)
        self.type_into("createPlayer", name)
        self.el("createButton").click()
        self.wait(lambda: self.status() == "At the table." and self.feed(), "the game master's seat")
        return self.el("roomCode").text

    def join(self, code, name):
        self.browser.get(self.base + "/r/" + code)
        self.type_into("joinName", name)
        self.el("joinButton").click()
        self.wait(lambda: self.status() == "At the table." and self.feed(), "a player's seat")

    def roll(self, dice, target=None, visibility="public", label=""):
        """Rolls and gives the seq of the roll that came back (a roll or a
        hidden view in this seat's feed that was not there before)."""
        held = {i["seq"] for i in self.feed()}
        if dice is not None:  # None: the pool as the page holds it
            self.type_into("dice", str(dice))
            self.type_into("target", str(target))
            Select(self.el("visibility")).select_by_value(visibility)
            self.type_into("label", label)
        self.el("rollButton").click()

        def new_roll():
            fresh = [i for i in self.feed() if i["seq"] not in held and i["kind"] != "event"]
            return fresh[0]["seq"] if fresh else None
        return self.wait(new_roll, "the roll to come back")

    def feed(self):
        """The feed, newest first: seq, kind, who, label, check mark, totals,
    how many are marked as successes, and the successes' words."""
        return self.browser.execute_script("""
            return [...document.querySelectorAll('#feed > li')].map(li => ({
              seq: Number(li.dataset.seq),
              kind: li.classList.contains('hidden-roll') ? 'hidden'
                  : li.classList.contains('roll') ? 'roll' : 'event',
              who: li.querySelector('.who') ? li.querySelector('.who').textContent : '',
              label: li.querySelector('.label') ? li.querySelector('.label').textContent : '',
              check: li.querySelector('.check') ? li.querySelector('.check').textContent : '',
              totals: [...li.querySelectorAll('.total')].map(t => parseInt(t.textContent, 10)),
              marked: li.querySelectorAll('.total.success').length,
              successes: li.querySelector('.successes') ? li.querySelector('.successes').textContent : '',
              text: li.textContent}));""")

    def item(self, seq):
        return next((i for i in self.feed() if i["seq"] == seq), None)


class PageTest(unittest.TestCase):
    program = None
    roll_program = None

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="page-test-")
        cls.server = Server(cls.program, cls.tmp)
        cls.server.start()
        cls.browsers = [new_browser(os.path.join(cls.tmp, f"profile-{i}")) for i in range(2)]

    @classmethod
    def tearDownClass(cls):
        for browser in cls.browsers:
            browser.quit()
        cls.server.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        for browser in self.browsers:
            browser.set_window_size(1200, 900)
        self.gm = Seat(self.browsers[0], self.server)
        self.player = Seat(self.browsers[1], self.server)

    def tearDown(self):
        # Whatever the test did, the page never did what its policy forbids
        # (an inline script or style, anything from another site): the
        # browser says so in its console.
        for browser in self.browsers:
            refused = [e["message"] for e in browser.get_log("browser")
                       if "Content Security Policy" in e["message"]]
            self.assertEqual(refused, [])

    def sit(self, player_name="Ada"):
        code = self.gm.create("Thursday game", "Gamemaster")
        self.player.join(code, player_name)
        return code

    def both_hold(self, seq):
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: s.item(seq) is not None, f"seq {seq}")

    def terminal(self, *args, status=0):
        """korvessan-roll's output, run with a home of its own in the test's
        folder (its roll log and the seat's token kept there)."""
        home = os.path.join(self.tmp, "terminal-home")
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_STATE_HOME=os.path.join(home, "state"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        os.makedirs(home, exist_ok=True)
        run = subprocess.run([self.roll_program, *args], env=env, capture_output=True,
                             text=True, timeout=120, check=False)
        self.assertEqual(run.returncode, status, run.stdout + run.stderr)
        return run.stdout

    def terminal_roll(self, code, name, dice, target, label, visibility="public"):
        """Rolls from korvessan-roll: its seq and its totals as it printed
        them (None for a blind roll, whose result it is not told)."""
        out = self.terminal("--table", f"{self.server.base}/r/{code}", "--name", name,
                            "--label", label, "--visibility", visibility, str(dice), str(target))
        seq = re.search(r"^table \S+ seq (\d+) player \d+$", out, re.M)
        self.assertIsNotNone(seq, out)
        first = out.splitlines()[0]
        totals = None if first.startswith("rolled blind") else [int(t) for t in first.split()]
        return int(seq.group(1)), totals

    def test_two_pages_and_the_terminal_see_each_roll_once_in_the_same_order(self):
        code = self.sit()
        first = self.gm.roll(5, 4, label="Perception")
        terminal, totals = self.terminal_roll(code, "Bo", 6, 4, "From the terminal")
        second = self.player.roll(3, 5, label="Climb")
        self.both_hold(terminal)
        gm_feed, player_feed = self.gm.feed(), self.player.feed()
        self.assertEqual([i["seq"] for i in gm_feed], [i["seq"] for i in player_feed])
        seqs = [i["seq"] for i in gm_feed]
        self.assertEqual(seqs, sorted(set(seqs), reverse=True), "newest first, each once")
        for feed in (gm_feed, player_feed):
            rolls = [(i["seq"], i["who"], i["label"]) for i in feed if i["kind"] == "roll"]
            self.assertEqual(rolls, [(second, "Ada", "Climb"), (terminal, "Bo", "From the terminal"),
                                     (first, "Gamemaster", "Perception")])
            # The terminal's roll is the record it printed, its successes marked.
            item = next(i for i in feed if i["seq"] == terminal)
            self.assertEqual(item["totals"], totals)
            self.assertEqual(item["marked"], sum(t >= 4 for t in totals))
        # The terminal holds the same log: its checker lists the same rolls in
        # the same order, and ends on the pages' fingerprint.
        checked = self.terminal("--verify", f"{self.server.base}/r/{code}", status=3)
        self.assertEqual(re.findall(r"^seq (\d+) (\w+): ", checked, re.M),
                         [(str(first), "Gamemaster"), (str(terminal), "Bo"), (str(second), "Ada")])
        fingerprint = re.search(r"fingerprint ([0-9a-f]{8})", checked).group(1)
        self.assertEqual([s.el("fingerprint").text for s in (self.gm, self.player)],
                         [fingerprint] * 2)
        # The live region says each roll in words, in order.
        words = self.player.browser.execute_script("""
            const said = (seq) => {
              const li = document.querySelector(`#feed li[data-seq="${seq}"]`);
              return li.querySelector('.who').textContent + ': ' +
                  li.querySelector('.successes').textContent + ', ' +
                  li.querySelector('.highest').textContent;
            };
            return [[...document.querySelectorAll('#announce > *')].map(e => e.textContent),
                    arguments[0].map(said)];""", [first, terminal, second])
        self.assertEqual(words[0], words[1])
        self.assertRegex(words[0][2], r"^Ada: \d+ success(es)?, highest \d+$")
        # Who is at the table: the terminal came and went.
        people = [e.text for e in self.gm.browser.find_elements(By.CSS_SELECTOR, "#people li")]
        self.assertEqual(people, ["Gamemaster (game master, connected, you)", "Ada (connected)",
                                  "Bo (away)"])
        for seat in (self.gm, self.player):
            self.assertFalse(seat.el("start").is_displayed(), "the start forms, once seated")

    def test_creating_shows_the_links_and_the_game_masters_link_seats_the_game_master(self):
        code = self.gm.create("Thursday game", "Gamemaster")
        self.assertRegex(code, r"^[A-HJKMNP-Z2-9]{10}$")
        token = self.gm.browser.execute_script(
            "return JSON.parse(localStorage.getItem(arguments[0])).token",
            f"korvessan-table:room:{code}")
        self.assertRegex(token, r"^[A-Za-z0-9_-]{43}$")
        self.assertEqual(self.gm.el("roomName").text, "Thursday game")
        self.assertEqual(self.gm.el("playerLink").get_attribute("value"),
                         f"{self.server.base}/r/{code}")
        gm_link = self.gm.el("gmLink").get_attribute("value")
        self.assertEqual(gm_link, f"{self.server.base}/r/{code}#gm={token}")
        self.assertEqual(self.gm.browser.current_url, f"{self.server.base}/r/{code}")
        self.player.join(code, "Ada")
        self.assertFalse(self.player.el("gmLinkLine").is_displayed())
        self.assertFalse(self.player.el("gmTools").is_displayed())
        # The game master's link, opened in another browser, is the game
        # master's seat, and leaves the address without its token.
        self.player.browser.get(gm_link)
        self.player.wait(lambda: self.player.el("gmTools").is_displayed(), "the game master's seat")
        self.assertEqual(self.player.el("myName").text, "Gamemaster")
        self.assertEqual(self.player.browser.current_url, f"{self.server.base}/r/{code}")

    def test_each_visibility_from_each_seat(self):
        code = self.sit()
        sees = {  # visibility: roller (the game master, a player, a player at a
            # terminal) -> the pages that see the roll
            "public": {"gm": {"gm", "player"}, "player": {"gm", "player"},
                       "terminal": {"gm", "player"}},
            "gm": {"gm": {"gm"}, "player": {"gm", "player"}, "terminal": {"gm"}},
            "blind": {"gm": {"gm"}, "player": {"gm"}, "terminal": {"gm"}},
            "self": {"gm": {"gm"}, "player": {"player"}, "terminal": set()},
        }
        seats = {"gm": self.gm, "player": self.player}
        for visibility, by_roller in sees.items():
            for roller, seers in by_roller.items():
                with self.subTest(visibility=visibility, roller=roller):
                    label = f"{roller} {visibility}"
                    if roller == "terminal":
                        seq, totals = self.terminal_roll(code, "Bo", 2, 4, label, visibility)
                        self.assertEqual(totals is None, visibility == "blind")
                    else:
                        seq = seats[roller].roll(2, 4, visibility, label)
                    self.both_hold(seq)
                    for name, seat in seats.items():
                        item = seat.item(seq)
                        if name in seers:
                            self.assertEqual(item["kind"], "roll", name)
                            self.assertEqual(item["label"], label)
                        else:
                            self.assertEqual(item["kind"], "hidden", name)
                            self.assertIn("rolled (hidden)", item["text"])
                            self.assertNotIn(visibility, item["text"].split("rolled")[-1])

    def test_a_reveal_marks_every_roll_checked_in_every_page(self):
        self.sit()
        self.gm.roll(6, 4)
        # Bonus successes, 2 points each: the page works them out as the table.
        self.player.el("allowSuccess").click()
        self.player.type_into("overNum", "2")
        bonus = self.player.roll(8, 2, label="Dodge")
        self.player.el("allowSuccess").click()
        last = self.player.roll(3, 3, visibility="gm")
        self.both_hold(last)
        item = self.gm.item(bonus)
        self.assertIn("8 D6 vs 2", item["text"])
        self.assertEqual(item["successes"], "%d successes" % sum(
            1 + (t - 2) // 2 for t in item["totals"] if t >= 2))
        for seat in (self.gm, self.player):
            self.assertTrue(all(i["check"] == "" for i in seat.feed() if i["kind"] == "roll"))
        self.gm.el("revealButton").click()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: [i["check"] for i in s.feed() if i["kind"] == "roll"] ==
                      ["checked"] * 3, "three checked marks")
        # The next epoch's rolls wait for their own reveal.
        after = self.gm.roll(2, 4)
        self.both_hold(after)
        self.assertEqual(self.player.item(after)["check"], "")

    def test_a_name_with_markup_is_shown_as_text(self):
        name = "<script>window.pwned=1</script><b>Bo</b>"
        self.sit(name)
        seq = self.player.roll(2, 4, label="<img src=x onerror=window.pwned=2>")
        self.both_hold(seq)
        for seat in (self.gm, self.player):
            item = seat.item(seq)
            self.assertEqual(item["who"], name)
            self.assertEqual(item["label"], "<img src=x onerror=window.pwned=2>")
            people = [e.text for e in seat.browser.find_elements(By.CSS_SELECTOR, "#people .who")]
            self.assertIn(name, people)
            counts = seat.browser.execute_script(
                "return [document.scripts.length, document.querySelectorAll('#room b, #room img')"
                ".length, window.pwned === undefined]")
            self.assertEqual(counts, [1, 0, True])
            # Nothing inline, nothing from another site.
            loaded = seat.browser.execute_script("""
                return [document.querySelectorAll('script:not([src]), style, [style]').length,
                        [...performance.getEntriesByType('resource')].map(e => e.name)
                          .filter(name => !name.startsWith(location.origin + '/'))]""")
            self.assertEqual(loaded, [0, []])

    def emulate(self, seat, width, height, dark=False):
        seat.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 760})
        seat.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})

    def plain(self, seat):
        seat.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        seat.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_the_page_on_a_phone_and_a_desktop_in_light_and_dark(self):
        code = self.sit()
        for i in range(10):
            self.terminal_roll(code, "Bo", 4 + i % 3, 4, f"From the terminal {i + 1}")
        self.player.roll(7, 5, label="Perception")
        self.player.roll(12, 4, label="A long label that goes on and on past the width of a phone")
        self.player.roll(3, 4, visibility="self", label="Only for me")
        last = self.gm.roll(40, 3, label="Many dice")
        self.both_hold(last)
        self.gm.el("revealButton").click()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: {i["check"] for i in s.feed() if i["kind"] == "roll"} ==
                      {"checked"}, "every roll checked")
        # The room's luck over the rolls each seat sees: Bo judged over his
        # ten, Ada's roll for herself counted on her page only.
        lines = {seat: [e.text for e in seat.browser.find_elements(By.CSS_SELECTOR, "#luck li")]
                 for seat in (self.gm, self.player)}
        judged = r"luck (<1|>99|\d+)% on average \(as low or lower in (<1|>99|\d+)% of sessions\)$"
        few = r"luck (<1|>99|\d+)% on average \(too few rolls to tell\)$"
        for seat, ada in ((self.gm, 2), (self.player, 3)):
            self.assertEqual(len(lines[seat]), 3, lines[seat])
            self.assertRegex(lines[seat][0], r"^Gamemaster: 1 roll, " + few)
            self.assertRegex(lines[seat][1], rf"^Ada: {ada} rolls, " + few)
            self.assertRegex(lines[seat][2], r"^Bo: 10 rolls, " + judged)
        self.assertEqual(lines[self.gm][::2], lines[self.player][::2])

        shots = os.environ.get("PAGE_SHOTS_DIR")
        if shots:
            os.makedirs(shots, exist_ok=True)
        for seat in (self.gm, self.player):
            try:
                for dark in (False, True):
                    self.emulate(seat, 360, 740, dark)
                    widths = seat.browser.execute_script(
                        "return [document.documentElement.scrollWidth, window.innerWidth]")
                    self.assertEqual(widths, [360, 360], "no horizontal scroll")
                    self.assertEqual(seat.browser.execute_script(SMALL_TARGETS), [])
                    low, body = seat.browser.execute_script(LOW_CONTRAST)
                    self.assertEqual(low, [], f"dark {dark}")
                    self.assertLess(body, 0.05) if dark else self.assertGreater(body, 0.8)
                    if shots and seat is self.player:
                        self.save_shots(seat, shots, "phone" + ("-dark" if dark else ""), (
                            ("-top", None), ("", "feedCard"), ("-people", "peopleCard")))
                if shots and seat is self.gm:
                    for dark in (False, True):
                        self.emulate(seat, 1280, 900, dark)
                        self.save_shots(seat, shots, "desktop" + ("-dark" if dark else ""))
            finally:
                self.plain(seat)
        # The start, too.
        self.gm.browser.get(self.server.base + "/")
        try:
            self.emulate(self.gm, 360, 740)
            self.assertEqual(self.gm.browser.execute_script(SMALL_TARGETS), [])
            self.assertEqual(self.gm.browser.execute_script(LOW_CONTRAST)[0], [])
            if shots:
                self.save_shots(self.gm, shots, "phone-start")
        finally:
            self.plain(self.gm)

    def save_shots(self, seat, folder, name, parts=(("", None),)):
        """The window's view at each part (from the top, or scrolled to an
        element), and the whole page's length."""
        for suffix, where in parts:
            seat.browser.execute_script(
                "if (arguments[0]) document.getElementById(arguments[0]).scrollIntoView();"
                "else window.scrollTo(0, 0);", where)
            seat.browser.save_screenshot(os.path.join(folder, f"page-{name}{suffix}.png"))
        whole = seat.browser.execute_cdp_cmd("Page.captureScreenshot", {
            "captureBeyondViewport": True, "format": "png"})
        with open(os.path.join(folder, f"page-{name}-whole.png"), "wb") as f:
            f.write(base64.b64decode(whole["data"]))

    def test_every_control_is_named_and_works_from_the_keyboard(self):
        self.sit()
        Select(self.gm.el("gmPlayer")).select_by_visible_text("Ada")
        self.gm.el("askButton").click()
        self.player.wait(lambda: self.player.el("asks").is_displayed(), "the ask")
        self.both_hold(self.player.roll(2, 4))  # a last pool, one tap away
        for seat in (self.gm, self.player):
            controls = seat.browser.execute_script(CONTROLS)
            self.assertEqual([c.get_attribute("id") or c.get_attribute("outerHTML")
                              for c in controls if not c.accessible_name.strip()], [])
            # Tab from the top reaches every control (a group of radio
            # buttons once, at the one chosen), its focus shown.
            expected = {i for i, c in enumerate(controls)
                        if c.get_attribute("type") != "radio" or c.is_selected()}
            reached, unmarked = set(), []
            ActionChains(seat.browser).move_to_element(
                seat.browser.find_element(By.TAG_NAME, "h1")).click().perform()
            for _ in range(len(controls) + 3):
                ActionChains(seat.browser).send_keys(Keys.TAB).perform()
                index, outline = seat.browser.execute_script(
                    CONTROLS.replace("return ", SHOWN + "const controls = ", 1) +
                    "const a = document.activeElement;"
                    "return [controls.indexOf(a), getComputedStyle(focused(a)).outlineStyle];")
                if index >= 0:
                    reached.add(index)
                    if outline == "none":
                        unmarked.append(controls[index].get_attribute("id"))
            self.assertEqual(sorted(expected - reached), [])
            self.assertEqual(unmarked, [])
        # A roll from the keys alone: a number typed, a stepper pressed, D8
        # chosen with an arrow, a label typed and Enter.
        seat = self.player

        def tab_to(element_id):
            for _ in range(60):
                ActionChains(seat.browser).send_keys(Keys.TAB).perform()
                if seat.browser.switch_to.active_element.get_attribute("id") == element_id:
                    return
            self.fail(f"Tab never reached {element_id}")
        ActionChains(seat.browser).move_to_element(
            seat.browser.find_element(By.TAG_NAME, "h1")).click().perform()
        tab_to("dice")
        ActionChains(seat.browser).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys("3").send_keys(Keys.TAB).send_keys(Keys.SPACE).perform()
        tab_to("modeD6")
        ActionChains(seat.browser).send_keys(Keys.ARROW_RIGHT).perform()
        tab_to("label")
        ActionChains(seat.browser).send_keys("By keys", Keys.ENTER).perform()
        for s in (self.gm, self.player):
            s.wait(lambda s=s: any(i["label"] == "By keys" and "4 D8 vs 4" in i["text"]
                                   for i in s.feed()), "the roll made by keys")

    def test_the_pages_checker_gives_the_protocols_vectors(self):
        # check.js as the page loads it, against the vectors of docs/table.md
        # and tests/table_core/derivation_test.cpp, worked out apart from it.
        self.gm.browser.get(self.server.base + "/")
        got = self.gm.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            import('/check.js').then(async (c) => {
              const seed = [...Array(32).keys()].map(i => i.toString(16).padStart(2, '0')).join('');
              const pool = (dice, target, mode, nonce, more) => Object.assign(
                  {dice, target, mode, nonce: nonce || 'AAAAAAAAAAAAAAAAAAAAAA',
                   openTest: false, allowSuccess: false, overNum: 6}, more || {});
              const chain0 = await c.chainStart('ABCD');
              const commitment = await c.sha256(c.fromHex(seed));
              const roll = {player: 1, request: pool(5, 4, 'D6'), result: await c.deriveResult(
                  seed, 'ABCD', 1, pool(5, 4, 'D6'))};
              const tampered = JSON.parse(JSON.stringify(roll));
              tampered.result.totals[4] = 2;
              done({
                commitment: c.hex(commitment),
                chain0: c.hex(chain0),
                chain1: c.hex(await c.nextChain(chain0, commitment)),
                d6: await c.deriveResult(seed, 'ABCD', 1, pool(5, 4, 'D6')),
                d8: await c.deriveResult(seed, 'ABCD', 1, pool(5, 4, 'D8')),
                boundary: await c.deriveResult(seed, 'ABCD', 3, pool(6, 5, 'D6',
                                                                    'boundary-0000000001499')),
                none: await c.deriveResult(seed, 'ABCD', 1, pool(0, 4, 'D8')),
                zero: await c.deriveResult(seed, 'ABCD', 1, pool(3, 4, 'D6', '',
                                                                {allowSuccess: true, overNum: 0})),
                canonical: c.canonicalJson({b: 'x\\n\\u001f/\\u00e9', a: [1, -2, true]}),
                agrees: await c.rollMatchesSeed(seed, 'ABCD', roll),
                tamperedAgrees: await c.rollMatchesSeed(seed, 'ABCD', tampered),
              });
            }).catch((e) => done(String(e)));""")
        self.assertIsInstance(got, dict, got)
        self.assertEqual(got["commitment"],
                         "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd")
        self.assertEqual(got["chain0"],
                         "4f03c3a927992e7699c21f18f6bb519f7630574633b35f58fd0696fb6e03fb52")
        self.assertEqual(got["chain1"],
                         "77510bb06d96ff2c09886522b5bd1d6c55e3c9b763e11cdb3a30bf063929630e")
        self.assertEqual(got["d6"], {"totals": [8, 5, 3, 2, 1],
                                     "faces": [[6, 2], [5], [3], [2], [1]],
                                     "successes": 2, "highest": 8, "warning": ""})
        self.assertEqual(got["d8"], {"totals": [18, 12, 3, 1, 1],
                                     "faces": [[7, 7, 4], [7, 5], [3], [1], [1]],
                                     "successes": 2, "highest": 18, "warning": ""})
        # Byte 3 is 252, the first a D6 skips; byte 9 is 251, the last it takes.
        self.assertEqual(got["boundary"], {"totals": [11, 8, 5, 4, 4, 3],
                                           "faces": [[6, 5], [6, 2], [5], [4], [4], [3]],
                                           "successes": 3, "highest": 11, "warning": ""})
        self.assertEqual(got["none"], {"totals": [], "faces": [], "successes": 0, "highest": 0,
                                       "warning": "Rule of Zero!"})
        self.assertTrue(got["zero"]["error"].startswith(
            "Bonus successes are allowed, but the points per bonus success are 0."))
        self.assertEqual(got["canonical"], '{"a":[1,-2,true],"b":"x\\n\\u001f/\u00e9"}')
        self.assertEqual([got["agrees"], got["tamperedAgrees"]], [True, False])

    def test_a_tampered_roll_does_not_match_and_a_changed_request_is_not_mine(self):
        with TamperingTable(self.server.base) as double:
            seat = Seat(self.player.browser, self.server)
            seat.browser.get(double.room_link)
            seat.type_into("joinName", "Bo")
            seat.el("joinButton").click()
            seat.wait(lambda: all(i["check"] for i in seat.feed() if i["kind"] == "roll") and
                      len(seat.feed()) == 5, "the marks of the three rolls")
            self.assertEqual(seat.item(2)["check"], "checked")
            self.assertEqual(seat.item(3)["check"], "does not match")
            self.assertEqual(seat.item(4)["check"], "checked")
            self.assertEqual([j.get("since") for j in double.joins], [None, 3],
                             "joined again for the rest of the log")
            self.assertEqual([i["seq"] for i in seat.feed()], [5, 4, 3, 2, 1])
            chips = [e.text for e in seat.browser.find_elements(
                By.CSS_SELECTOR, '#feed li[data-seq="4"] .total')]
            self.assertEqual(chips, ["0 (8)"])
            self.assertIn("Rule of Zero!", seat.item(4)["text"])
            mark = seat.browser.find_element(By.CSS_SELECTOR, '#feed li[data-seq="3"] .check')
            self.assertIn("mark-bad", mark.get_attribute("class"))
            # The page's own roll comes back as another request.
            seq = seat.roll(3, 4, label="Mine")
            self.assertEqual(seat.item(seq)["label"], "Not what was sent")
            self.assertIn("not my request", seat.item(seq)["text"])
            self.assertNotIn("not my request", seat.item(2)["text"])

    def test_a_roll_whose_answer_was_lost_is_sent_again_with_its_nonce(self):
        with LosingTable(self.server.base) as double:
            seat = Seat(self.player.browser, self.server)
            seat.browser.get(double.room_link)
            seat.type_into("joinName", "Bo")
            seat.el("joinButton").click()
            seat.wait(lambda: seat.status() == "At the table." and seat.feed(), "the seat")
            self.assertEqual(seat.roll(2, 4, label="Once"), 2)
            first, again = double.rolls
            self.assertRegex(first["nonce"], r"^[A-Za-z0-9_-]{24}$")
            self.assertEqual(again, first, "the same request, nonce and all")
            self.assertEqual([(j.get("since"), j.get("token")) for j in double.joins],
                             [(None, None), (1, "double-token-0000000000")])
            self.assertEqual([i["seq"] for i in seat.feed()], [2, 1])
            waiting = seat.browser.execute_script(
                "return JSON.parse(localStorage.getItem(arguments[0])).pending",
                f"korvessan-table:room:{double.code}")
            self.assertEqual(waiting, {})

    def test_the_rooms_luck_in_the_roll_logs_words(self):
        with LuckTable(self.server.base) as double:
            seat = Seat(self.player.browser, self.server)
            seat.browser.get(double.room_link)
            seat.type_into("joinName", "Hal")
            seat.el("joinButton").click()
            held = len(double.records())
            seat.wait(lambda: len(seat.feed()) == held, "the room's records")
            lines = [e.text for e in seat.browser.find_elements(By.CSS_SELECTOR, "#luck li")]
            self.assertEqual(lines, [f"{name}: {line}" for name, line, _ in SESSION_LUCK])
            self.assertFalse(seat.el("luckNone").is_displayed())
            # Each roll's own luck in the same words as the Roll Log's column.
            shown = {e.text for e in seat.browser.find_elements(By.CSS_SELECTOR, ".roll-luck")}
            self.assertLessEqual({"luck <1%", "luck 1%", "luck 30%", "luck >99%"}, shown)
            # Only what is said while seated is announced, not the room's past.
            self.assertEqual(seat.browser.execute_script(
                "return document.getElementById('announce').childElementCount"), 0)

    def test_the_game_master_asks_locks_removes_and_closes(self):
        self.sit()
        Select(self.gm.el("gmPlayer")).select_by_visible_text("Ada")
        self.gm.type_into("dice", "4")
        self.gm.type_into("target", "5")
        self.gm.type_into("label", "Perception")
        self.gm.el("askButton").click()
        self.player.wait(lambda: self.player.el("asks").is_displayed(), "the ask")
        ask = self.player.browser.find_element(By.CSS_SELECTOR, "#askList button")
        self.assertEqual(ask.text, "Roll 4 D6 vs 5: Perception")
        ask.click()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: any(i["label"] == "Perception" and i["who"] == "Ada"
                                         for i in s.feed()), "the answer")
        self.player.wait(lambda: not self.player.el("asks").is_displayed(), "the ask answered")
        self.gm.el("lockButton").click()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: "locked" in s.status(), "the lock")
        self.gm.el("removeButton").click()
        self.gm.wait(lambda: any("Ada was removed" in i["text"] for i in self.gm.feed()),
                     "the removal")
        self.player.wait(lambda: "Reconnecting" not in self.player.status() and
                         "removed" in self.player.status().lower(), "the removed player told")
        self.assertNotIn("Ada", [e.text for e in self.gm.browser.find_elements(
            By.CSS_SELECTOR, "#people .who")])
        self.gm.el("closeButton").click()
        self.gm.browser.switch_to.alert.accept()
        self.gm.wait(lambda: self.gm.status() == "The table is closed." and
                     "The game master closed the table." in self.gm.feed()[0]["text"],
                     "the table closed")

    def test_pools_saved_imported_and_one_tap_away(self):
        self.sit()
        pools_file = os.path.join(self.tmp, "pools.json")
        with open(pools_file, "w", encoding="utf-8") as f:
            json.dump({"format": "korvessan-pools", "version": 1, "pools": [
                {"name": "Sword <b>swing</b>", "dice": 7, "target": 5, "mode": "D8",
                 "openTest": True},
                {"name": "Sneak", "dice": 3, "target": 4, "mode": "D6", "openTest": False}]}, f)
        self.player.el("importPools").send_keys(pools_file)
        self.player.wait(lambda: self.player.status() == "Imported 2 pools.", "the import")
        buttons = lambda box: [b.text for b in self.player.browser.find_elements(  # noqa: E731
            By.CSS_SELECTOR, f"#{box} .pool-button")]
        self.assertEqual(buttons("savedPools"),
                         ["7 D8 vs 5 open: Sword <b>swing</b>", "3 D6 vs 4: Sneak"])
        self.player.browser.find_elements(By.CSS_SELECTOR, "#savedPools .pool-button")[0].click()
        self.both_hold(self.player.roll(None, None))
        item = self.gm.feed()[0]
        self.assertEqual(item["label"], "Sword <b>swing</b>")
        self.assertIn("7 D8 vs 5 open", item["text"])
        self.assertEqual(buttons("lastPools")[0], "7 D8 vs 5 open: Sword <b>swing</b>")
        with open(pools_file, "w", encoding="utf-8") as f:
            f.write('{"format": "something else", "version": 1, "pools": []}')
        self.player.el("importPools").send_keys(pools_file)
        self.player.wait(lambda: "not a pools file" in self.player.status(), "the refusal")

    def test_without_webcrypto_the_page_says_where_to_check(self):
        seat = Seat(self.gm.browser, self.server, f"http://{INSECURE_HOST}:{self.server.port}")
        seat.create("Plain HTTP", "Gamemaster")
        self.assertFalse(seat.browser.execute_script("return window.isSecureContext"))
        note = seat.el("checkNote")
        self.assertTrue(note.is_displayed())
        self.assertIn("needs a secure connection", note.text)
        self.assertIn("korvessan-roll --verify", note.text)
        seq = seat.roll(3, 4, label="Still rolls")
        self.assertEqual(seat.item(seq)["label"], "Still rolls")
        self.assertRegex(seat.el("fingerprint").text, r"^[0-9a-f]{8}$")

    def test_a_room_that_does_not_exist_is_said_once(self):
        self.player.browser.get(self.server.base + "/r/NOSUCHROOM")
        self.player.type_into("joinName", "Ada")
        self.player.el("joinButton").click()
        self.player.wait(lambda: self.player.status() == "There is no room of that code.",
                         "the refusal")
        self.assertTrue(self.player.el("start").is_displayed())
        self.assertFalse(self.player.el("room").is_displayed())

    def test_z_reconnects_after_the_connection_is_cut_losing_and_doubling_nothing(self):
        code = self.gm.create("Thursday game", "Gamemaster")
        # A name taken first: the seat taken with another reconnects as any.
        self.player.browser.get(self.server.base + "/r/" + code)
        self.player.type_into("joinName", "GAMEMASTER")
        self.player.el("joinButton").click()
        self.player.wait(lambda: self.player.status() == "Someone in this room has that name.",
                         "the name refused")
        self.player.type_into("joinName", "Ada")
        self.player.el("joinButton").click()
        self.player.wait(lambda: self.player.status() == "At the table.", "the seat")
        before = self.player.roll(3, 4, label="Before")
        self.both_hold(before)
        for seat in (self.gm, self.player):
            seat.browser.get_log("performance")  # the sockets from here on
        self.server.stop()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: s.status() == "Reconnecting...", "Reconnecting...")
        # A roll made while away goes, once, when the table answers again.
        self.player.type_into("label", "While away")
        self.player.el("rollButton").click()
        self.server.start()
        for seat in (self.gm, self.player):
            # A phone waking, the network back: at once, while a retry waits.
            seat.browser.execute_script("""
                document.dispatchEvent(new Event('visibilitychange'));
                window.dispatchEvent(new Event('online'));""")
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: s.status() == "At the table.", "the seat again")
        after = self.gm.roll(4, 4, label="After")
        self.both_hold(after)
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: "While away" in [i["label"] for i in s.feed()],
                      "the roll made while away")
        for seat in (self.gm, self.player):
            seqs = [i["seq"] for i in seat.feed()]
            self.assertEqual(seqs, list(range(max(seqs), 0, -1)), "every record once, in order")
            self.assertEqual(seat.item(before)["label"], "Before")
            labels = [i["label"] for i in seat.feed() if i["kind"] == "roll"]
            self.assertEqual(sorted(labels), ["After", "Before", "While away"])
            # However many tries, one connection is open at the end.
            opened = set()
            for entry in seat.browser.get_log("performance"):
                event = json.loads(entry["message"])["message"]
                if event["method"] == "Network.webSocketHandshakeResponseReceived":
                    opened.add(event["params"]["requestId"])
                elif event["method"] == "Network.webSocketClosed":
                    opened.discard(event["params"]["requestId"])
            self.assertEqual(len(opened), 1)


def main():
    if len(sys.argv) < 3:
        print("usage: page_browser_test.py KORVESSAN-TABLE KORVESSAN-ROLL [PART...]",
              file=sys.stderr)
        return 2
    if not CHROMIUM or not DRIVER:
        print("chromium or chromium-driver is missing: skipped")
        return 77
    PageTest.program = sys.argv[1]
    PageTest.roll_program = sys.argv[2]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(PageTest)
    # Further arguments pick the tests whose names hold one of them.
    if len(sys.argv) > 3:
        suite = unittest.TestSuite(t for t in suite if any(a in t.id() for a in sys.argv[3:]))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
