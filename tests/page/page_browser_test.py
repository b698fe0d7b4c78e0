#!/usr/bin/python3
"""The table's page in a real browser: headless Chromium driven by Selenium
against a real korvessan-table on a free loopback port, started here and
stopped by its PID. Two browser sessions sit at one room: the game master's
and a player's.

    page_browser_test.py KORVESSAN-TABLE [PART-OF-A-TEST-NAME...]

Exits 77 (skipped) where Chromium, its driver or Selenium are missing.
PAGE_SHOTS_DIR, when set, is where the phone-sized and desktop screenshots
of a room with a few rolls are saved.
"""
import base64
import hashlib
import hmac
import json
import os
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
    from selenium.webdriver.common.by import By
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
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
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


class TamperingTable(socketserver.ThreadingTCPServer):
    """A test double of the server: it serves the real page (taken from the
    real server) and, on a WebSocket, a room log with one honest roll and
    one whose totals were changed, then the epoch's seed (the first join
    only part of it); it answers a roll with the record of another request
    for the same nonce."""
    daemon_threads = True
    allow_reuse_address = True
    code = "TAMPERED01"
    seed = bytes(range(32))

    def __init__(self, real_base):
        self.real_base = real_base
        self.joins = 0
        super().__init__(("127.0.0.1", 0), TamperingHandler)

    def messages(self):
        def roll(seq, nonce, dice, mode="D6"):
            request = {"dice": dice, "target": 4, "mode": mode, "openTest": False,
                       "allowSuccess": False, "overNum": 6, "label": f"seq {seq}",
                       "visibility": "public", "nonce": nonce}
            result = derived_result(self.seed, self.code, 1, nonce, dice, mode, 4)
            return {"seq": seq, "time": 1700000000000 + seq, "type": "roll", "epoch": 1,
                    "player": 1, "name": "Ada", "request": request, "result": result}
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
        return [
            {"type": "welcome", "room": self.code, "roomName": "Double", "player": 2,
             "name": "Bo", "gameMaster": False, "locked": False, "closed": False,
             "latest": 5, "maxDice": 1000, "token": "double-token-0000000000"},
            {"type": "presence", "people": [{"player": 0, "name": "Gamemaster",
                                             "connected": True},
                                            {"player": 2, "name": "Bo", "connected": True}]},
        ] + [{"type": "record", "record": r} for r in records]


class TamperingHandler(socketserver.StreamRequestHandler):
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
        since = join.get("since", 0)
        # The first join is sent the log only to seq 3, as a server stops
        # after 512 KB: the page must join again with `since` for the rest.
        self.server.joins += 1
        last = 3 if self.server.joins == 1 else 10**9
        for message in self.server.messages():
            if "record" not in message or since < message["record"]["seq"] <= last:
                self.send(message)
        seq = 6
        # A roll is answered with a record of another request for its nonce.
        while (frame := self.read_frame()) is not None:
            message = json.loads(frame)
            if message.get("type") != "roll":
                continue
            request = {k: v for k, v in message.items() if k != "type"}
            request["label"] = "Not what was sent"
            result = derived_result(self.server.seed, self.server.code, 2, request["nonce"],
                                    request["dice"], request["mode"], request["target"])
            self.send({"type": "record", "record": {
                "seq": seq, "time": 1700000000000 + seq, "type": "roll", "epoch": 2,
                "player": 2, "name": "Bo", "request": request, "result": result}})
            seq += 1

    def send(self, message):
        data = json.dumps(message).encode()
        size = (bytes([len(data)]) if len(data) < 126
                else bytes([126]) + len(data).to_bytes(2, "big"))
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
        """The feed, newest first: seq, kind, who, label and check mark."""
        return self.browser.execute_script("""
            return [...document.querySelectorAll('#feed > li')].map(li => ({
              seq: Number(li.dataset.seq),
              kind: li.classList.contains('hidden-roll') ? 'hidden'
                  : li.classList.contains('roll') ? 'roll' : 'event',
              who: li.querySelector('.who') ? li.querySelector('.who').textContent : '',
              label: li.querySelector('.label') ? li.querySelector('.label').textContent : '',
              check: li.querySelector('.check') ? li.querySelector('.check').textContent : '',
              text: li.textContent}));""")

    def item(self, seq):
        return next((i for i in self.feed() if i["seq"] == seq), None)


class PageTest(unittest.TestCase):
    program = None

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

    def sit(self, player_name="Ada"):
        code = self.gm.create("Thursday game", "Gamemaster")
        self.player.join(code, player_name)
        return code

    def both_hold(self, seq):
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: s.item(seq) is not None, f"seq {seq}")

    def test_a_roll_from_each_is_seen_by_the_other_once_and_in_the_same_order(self):
        self.sit()
        first = self.gm.roll(5, 4, label="Perception")
        second = self.player.roll(3, 5, label="Climb")
        third = self.gm.roll(2, 3)
        self.both_hold(third)
        gm_feed, player_feed = self.gm.feed(), self.player.feed()
        self.assertEqual([i["seq"] for i in gm_feed], [i["seq"] for i in player_feed])
        seqs = [i["seq"] for i in gm_feed]
        self.assertEqual(seqs, sorted(set(seqs), reverse=True), "newest first, each once")
        rolls = [(i["seq"], i["who"], i["label"]) for i in player_feed if i["kind"] == "roll"]
        self.assertEqual(rolls, [(third, "Gamemaster", ""), (second, "Ada", "Climb"),
                                 (first, "Gamemaster", "Perception")])
        announced = self.player.el("announce").text or self.player.browser.execute_script(
            "return document.getElementById('announce').textContent")
        self.assertRegex(announced, r"^Gamemaster: \d+ successe?s?, highest \d+$")
        self.assertEqual(self.gm.el("fingerprint").text, self.player.el("fingerprint").text)
        for seat in (self.gm, self.player):
            self.assertFalse(seat.el("start").is_displayed(), "the start forms, once seated")
        self.assertRegex(self.gm.el("fingerprint").text, r"^[0-9a-f]{8}$")

    def test_each_visibility_from_each_seat(self):
        self.sit()
        sees = {  # visibility: (roller is the game master, roller is a player) -> who sees
            "public": {"gm": {"gm", "player"}, "player": {"gm", "player"}},
            "gm": {"gm": {"gm"}, "player": {"gm", "player"}},
            "blind": {"gm": {"gm"}, "player": {"gm"}},
            "self": {"gm": {"gm"}, "player": {"player"}},
        }
        seats = {"gm": self.gm, "player": self.player}
        for visibility, by_roller in sees.items():
            for roller, seers in by_roller.items():
                with self.subTest(visibility=visibility, roller=roller):
                    seq = seats[roller].roll(2, 4, visibility, f"{roller} {visibility}")
                    self.both_hold(seq)
                    for name, seat in seats.items():
                        item = seat.item(seq)
                        if name in seers:
                            self.assertEqual(item["kind"], "roll", name)
                            self.assertEqual(item["label"], f"{roller} {visibility}")
                        else:
                            self.assertEqual(item["kind"], "hidden", name)
                            self.assertIn("rolled (hidden)", item["text"])
                            self.assertNotIn(visibility, item["text"].split("rolled")[-1])

    def test_a_reveal_marks_every_roll_checked_in_every_page(self):
        self.sit()
        self.gm.roll(6, 4)
        self.player.roll(4, 5, label="Dodge")
        last = self.player.roll(3, 3, visibility="gm")
        self.both_hold(last)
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

    def test_a_phone_sized_window_has_no_horizontal_scroll(self):
        self.sit()
        for dice, target, label in ((7, 5, "Perception"), (12, 4, "A long label that goes on "
                                                           "and on past the width of a phone")):
            self.player.roll(dice, target, label=label)
        last = self.gm.roll(40, 3, label="Many dice")
        self.both_hold(last)
        self.gm.el("revealButton").click()
        self.player.wait(lambda: self.player.item(last)["check"] == "checked", "the reveal")
        shots = os.environ.get("PAGE_SHOTS_DIR")
        for seat in (self.gm, self.player):
            seat.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
            try:
                widths = seat.browser.execute_script(
                    "return [document.documentElement.scrollWidth, window.innerWidth,"
                    " document.getElementById('rollButton').getBoundingClientRect().height]")
                self.assertEqual(widths[1], 360)
                self.assertLessEqual(widths[0], 360)
                self.assertGreaterEqual(widths[2], 44)
                small = seat.browser.execute_script("""
                    return [...document.querySelectorAll('#room button, #room input, #room select')]
                      .filter(e => e.offsetParent !== null && e.type !== 'checkbox' && e.type !== 'radio')
                      .filter(e => e.getBoundingClientRect().height < 44).map(e => e.id)""")
                self.assertEqual(small, [])
                if shots:
                    os.makedirs(shots, exist_ok=True)
                    who = "gm" if seat is self.gm else "player"
                    seat.browser.save_screenshot(os.path.join(shots, f"page-phone-{who}.png"))
                    seat.browser.execute_script(
                        "document.getElementById('feedCard').scrollIntoView()")
                    seat.browser.save_screenshot(
                        os.path.join(shots, f"page-phone-{who}-feed.png"))
                    seat.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                        "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
                    seat.browser.save_screenshot(
                        os.path.join(shots, f"page-phone-{who}-feed-dark.png"))
                    seat.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
            finally:
                seat.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        if shots:
            self.gm.browser.set_window_size(1280, 1000)
            self.gm.browser.execute_script("window.scrollTo(0, 0)")
            self.gm.browser.save_screenshot(os.path.join(shots, "page-desktop-gm.png"))
            self.gm.browser.get(self.server.base + "/")
            self.gm.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
            self.gm.browser.save_screenshot(os.path.join(shots, "page-phone-start.png"))
            self.gm.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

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
        double = TamperingTable(self.server.base)
        threading.Thread(target=double.serve_forever, daemon=True).start()
        try:
            seat = Seat(self.player.browser, self.server)
            seat.browser.get(f"http://127.0.0.1:{double.server_address[1]}/r/{double.code}")
            seat.type_into("joinName", "Bo")
            seat.el("joinButton").click()
            seat.wait(lambda: all(i["check"] for i in seat.feed() if i["kind"] == "roll") and
                      len(seat.feed()) == 5, "the marks of the three rolls")
            self.assertEqual(seat.item(2)["check"], "checked")
            self.assertEqual(seat.item(3)["check"], "does not match")
            self.assertEqual(seat.item(4)["check"], "checked")
            self.assertEqual(double.joins, 2, "joined again for the rest of the log")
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
        finally:
            double.shutdown()
            double.server_close()

    def test_the_game_master_asks_locks_and_removes(self):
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
        self.sit()
        before = self.player.roll(3, 4, label="Before")
        self.both_hold(before)
        self.server.stop()
        for seat in (self.gm, self.player):
            seat.wait(lambda s=seat: s.status() == "Reconnecting...", "Reconnecting...")
        # A roll made while away goes, once, when the table answers again.
        self.player.type_into("label", "While away")
        self.player.el("rollButton").click()
        self.server.start()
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


def main():
    if len(sys.argv) < 2:
        print("usage: page_browser_test.py KORVESSAN-TABLE", file=sys.stderr)
        return 2
    if not CHROMIUM or not DRIVER:
        print("chromium or chromium-driver is missing: skipped")
        return 77
    PageTest.program = sys.argv[1]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(PageTest)
    # Further arguments pick the tests whose names hold one of them.
    if len(sys.argv) > 2:
        suite = unittest.TestSuite(t for t in suite if any(a in t.id() for a in sys.argv[2:]))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
