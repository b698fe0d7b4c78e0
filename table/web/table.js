// The table's page: create or join a room, roll, and follow the room's
// feed, checking every revealed roll in the page. Names and labels come
// from other people: they only ever reach the document as text.
import * as check from "/check.js";

const kStorePrefix = "korvessan-table:";
const kVisibilityWords = {
  public: "Public",
  gm: "Game master only",
  blind: "Blind",
  self: "Only me",
};
const kPingMs = 25000;
const kLastPools = 4;

const $ = (id) => document.getElementById(id);

function element(tag, text, className) {
  const node = document.createElement(tag);
  if (text !== undefined) node.textContent = text;
  if (className) node.className = className;
  return node;
}

// --- What the browser keeps: per room, the seat's token and name, the
// requests sent (to show "not my request") and those not yet answered
// (sent again, with the same nonce, after a reconnect); and the pools.
function loadJson(key, fallback) {
  try {
    const text = localStorage.getItem(key);
    return text ? JSON.parse(text) : fallback;
  } catch {
    return fallback;
  }
}
function saveJson(key, value) {
  try {
    localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // A browser that keeps nothing still plays; it forgets on reload.
  }
}
function roomStore(code) {
  return loadJson(kStorePrefix + "room:" + code, { sent: {}, pending: {} });
}
function saveRoomStore(code, store) {
  saveJson(kStorePrefix + "room:" + code, store);
}

function newNonce() {
  const bytes = new Uint8Array(18);
  crypto.getRandomValues(bytes);
  return btoa(String.fromCharCode(...bytes)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function poolText(request) {
  return `${request.dice} ${request.mode} vs ${request.target}` + (request.openTest ? " open" : "");
}
function askText(request) {
  return "Roll " + poolText(request) + (request.label ? ": " + request.label : "");
}
function timeText(ms) {
  return new Date(ms).toLocaleTimeString([], { hour: "2-digit", minute: "2-digit", second: "2-digit" });
}
// A chance as a whole percentage, as the window program writes a luck: a
// half up, after noise far below it is snapped away; never "0%" above 0
// ("<1%") nor "100%" short of certain (">99%").
function percentText(chance) {
  if (!(chance > 0)) return "0%";
  const percent = Math.round(chance * 100 * 1e8) / 1e8;
  if (percent > 99) return ">99%";
  const steps = Math.floor(percent + 0.5);
  return steps === 0 ? "<1%" : `${steps}%`;
}
function successesText(n) {
  return n === 1 ? "1 success" : `${n} successes`;
}

// --- The room's luck, judged as the window program judges a session: under
// fair dice each roll's luck has mean 1/2 and the variance the server sent
// beside it, so a player's mean luck over n rolls is compared with the
// normal distribution of mean 1/2 and deviation sqrt(sum of variances) / n,
// from kSessionRollsToTell rolls on.
const kSessionRollsToTell = 10;

// A sum of many doubles with the rounding of each addition carried along
// (Neumaier), as the program sums them.
function exactSum(values) {
  let sum = 0;
  let carry = 0;
  for (const x of values) {
    const t = sum + x;
    carry += Math.abs(sum) >= Math.abs(x) ? sum - t + x : x - t + sum;
    sum = t;
  }
  return sum + carry;
}

// The complementary error function, which JavaScript lacks: the Taylor
// series of erf near 0, Laplace's continued fraction (Lentz's method)
// further out; within 1e-14 of the C library's, far below a whole percent.
function erfc(x) {
  if (x < 0) return 2 - erfc(-x);
  if (x < 2.5) {
    const x2 = x * x;
    let term = x;
    let sum = x;
    for (let n = 1; n < 200; ++n) {
      term *= -x2 / n;
      const add = term / (2 * n + 1);
      sum += add;
      if (Math.abs(add) < 1e-17 * Math.abs(sum)) break;
    }
    return 1 - (2 / Math.sqrt(Math.PI)) * sum;
  }
  if (x > 27) return 0;
  const tiny = 1e-300;
  let f = x;
  let c = x;
  let d = 0;
  for (let n = 1; n < 500; ++n) {
    d = x + (n / 2) * d;
    d = 1 / (Math.abs(d) < tiny ? tiny : d);
    c = x + n / 2 / c;
    c = Math.abs(c) < tiny ? tiny : c;
    f *= c * d;
    if (Math.abs(c * d - 1) < 1e-16) break;
  }
  return Math.exp(-x * x) / Math.sqrt(Math.PI) / f;
}

function sessionLuck(rolls) {
  const n = rolls.length;
  const meanLuck = n === 0 ? 0.5 : exactSum(rolls.map((r) => r.luck)) / n;
  if (n < kSessionRollsToTell) return { rolls: n, meanLuck, asLowOrLower: null };
  const spread = Math.sqrt(exactSum(rolls.map((r) => r.variance))) / n;
  // Every roll certain: the session could not have come out otherwise.
  if (!(spread > 0)) return { rolls: n, meanLuck, asLowOrLower: 1 };
  const z = (meanLuck - 0.5) / spread;
  return { rolls: n, meanLuck, asLowOrLower: 0.5 * erfc(-z / Math.SQRT2) };
}

// --- The room's state as the messages built it.
const state = {
  code: "",
  store: null,
  socket: null,
  pingTimer: 0,
  catchUpTimer: 0,
  probed: false,
  retryMs: 500,
  retryTimer: 0,
  stopped: false,
  welcome: null,
  me: -1,
  lastSeq: 0,
  messages: [], // the room log, in order
  chain: null, // the chain after the last record, worked out here
  chainAgrees: true,
  people: new Map(), // player -> {name, connected, removed}
  epochs: new Map(), // epoch -> {commitment, seed}
  rollItems: new Map(), // seq -> {record, item}
  asks: new Map(), // seq -> ask record (to me, unanswered)
  luck: new Map(), // player -> {name, rolls: [{luck, variance}]}
  work: Promise.resolve(), // messages are handled one after another
};

function setStatus(text) {
  $("status").textContent = text;
}

// --- Start: "/" offers Create and Join; "/r/CODE" joins CODE.
function start() {
  const match = location.pathname.match(/^\/r\/([A-Za-z0-9_-]{1,64})$/);
  if (!match) {
    showStart("");
    return;
  }
  state.code = match[1];
  state.store = roomStore(state.code);
  // The game master's token comes after '#': kept, and taken out of the
  // address so that it is not shown or copied by accident.
  const fragment = new URLSearchParams(location.hash.slice(1));
  if (fragment.get("gm")) {
    state.store.token = fragment.get("gm");
    state.store.gameMaster = true;
    saveRoomStore(state.code, state.store);
    history.replaceState(null, "", location.pathname);
  }
  if (state.store.token && state.store.name) {
    enterRoom();
  } else {
    showStart(state.code);
  }
}

function showStart(code) {
  $("start").hidden = false;
  $("room").hidden = true;
  $("joinCode").value = code;
  if (code) $("joinName").focus();
}

async function createTable(event) {
  event.preventDefault();
  const name = $("createName").value.trim();
  const player = $("createPlayer").value.trim();
  setStatus("Creating the table...");
  try {
    const reply = await fetch("/api/rooms", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ name }),
    });
    const body = await reply.json();
    if (reply.status !== 201) {
      setStatus(body.message || "The table could not be created.");
      return;
    }
    const store = roomStore(body.room);
    store.token = body.gmToken;
    store.gameMaster = true;
    store.name = player;
    saveRoomStore(body.room, store);
    location.assign("/r/" + body.room);
  } catch {
    setStatus("The server cannot be reached.");
  }
}

function joinTable(event) {
  event.preventDefault();
  const code = $("joinCode").value.trim();
  if (!/^[A-Za-z0-9_-]{1,64}$/.test(code)) {
    setStatus("That is not a room code.");
    return;
  }
  const store = roomStore(code);
  store.name = $("joinName").value.trim();
  saveRoomStore(code, store);
  if (location.pathname === "/r/" + code) {
    state.code = code;
    state.store = store;
    enterRoom();
  } else {
    location.assign("/r/" + code);
  }
}

async function enterRoom() {
  // Sitting again after a refusal (a name taken): this seat reconnects like
  // any other.
  state.stopped = false;
  state.retryMs = 500;
  $("start").hidden = true;
  $("room").hidden = false;
  $("roomCode").textContent = state.code;
  $("myName").textContent = state.store.name;
  $("playerLink").value = location.origin + "/r/" + state.code;
  if (state.store.gameMaster) {
    $("gmLinkLine").hidden = false;
    $("gmLink").value = location.origin + "/r/" + state.code + "#gm=" + state.store.token;
  }
  if (!check.hasWebCrypto()) {
    const note = $("checkNote");
    note.hidden = false;
    note.textContent =
      "Checking the rolls needs a secure connection (https, or this computer's own address). " +
      "Save the room's log and check it with korvessan-roll --verify, or in the window program.";
  } else {
    state.chain = await check.chainStart(state.code);
  }
  renderPools();
  connect();
}

// --- The connection: joins (again) with `since`, and sends again the rolls
// whose answers never came.
function connect() {
  // One connection at a time: a phone waking while a retry waits connects
  // now, and the retry then has nothing to do.
  clearTimeout(state.retryTimer);
  if (state.socket) return;
  const scheme = location.protocol === "https:" ? "wss://" : "ws://";
  const socket = new WebSocket(scheme + location.host + "/api/rooms/" + state.code + "/socket");
  state.socket = socket;
  socket.onopen = () => {
    const join = { type: "join", name: state.store.name };
    if (state.store.token) join.token = state.store.token;
    if (state.lastSeq > 0) join.since = state.lastSeq;
    socket.send(JSON.stringify(join));
  };
  socket.onmessage = (event) => {
    let message;
    try {
      message = JSON.parse(event.data);
    } catch {
      return;
    }
    state.work = state.work.then(() => handle(message)).catch((error) => console.error(error));
  };
  socket.onclose = () => {
    if (state.socket !== socket) return;
    clearInterval(state.pingTimer);
    state.socket = null;
    markEveryoneAway();
    if (state.stopped) return;
    if (!state.welcome && !state.probed) probeRoom();
    // After the messages already received, such as the server's reason.
    state.work = state.work.then(() => {
      if (!state.socket && !state.stopped) setStatus("Reconnecting...");
    });
    state.retryTimer = setTimeout(connect, state.retryMs);
    state.retryMs = Math.min(Math.max(state.retryMs * 2, 500), 5000);
  };
}

// A refused WebSocket tells the page nothing: once, when the first join
// fails, the log's address says whether the room exists at all (with no
// seat's token, an existing room answers 401).
async function probeRoom() {
  state.probed = true;
  try {
    const reply = await fetch(`/api/rooms/${state.code}/log?limit=1`, {
      headers: { Authorization: "Bearer not-a-seat" },
    });
    if (reply.status !== 404) return;
    const body = await reply.json();
    state.stopped = true;
    showStart(state.code);
    setStatus(body.message || "There is no room of that code.");
  } catch {
    // The server is away: keep trying.
  }
}

// A phone waking, or the network back: try at once.
function reconnectNow() {
  if (!state.code || state.stopped || state.socket) return;
  state.retryMs = 500;
  connect();
}

function send(message) {
  if (state.socket && state.socket.readyState === WebSocket.OPEN) {
    state.socket.send(JSON.stringify(message));
    return true;
  }
  return false;
}

// --- The server's messages.
async function handle(message) {
  switch (message.type) {
    case "welcome":
      return onWelcome(message);
    case "presence":
      state.people.clear();
      for (const person of message.people) {
        state.people.set(person.player, { name: person.name, connected: person.connected });
      }
      return renderPeople();
    case "joined":
      state.people.set(message.player, { name: message.name, connected: true });
      return renderPeople();
    case "left": {
      const person = state.people.get(message.player);
      if (person) person.connected = false;
      return renderPeople();
    }
    case "locked":
      setStatus("The table is locked: no one new can join.");
      return;
    case "record":
    case "hidden":
      return onRecord(message);
    case "error":
      return onError(message);
    default:
      return;
  }
}

function onWelcome(welcome) {
  state.welcome = welcome;
  state.me = welcome.player;
  state.retryMs = 500;
  if (welcome.token) {
    state.store.token = welcome.token;
    saveRoomStore(state.code, state.store);
  }
  $("roomName").textContent = welcome.roomName;
  $("myName").textContent = welcome.name;
  $("gmTools").hidden = !welcome.gameMaster;
  $("jumpGm").hidden = !welcome.gameMaster;
  $("dice").max = String(welcome.maxDice);
  setStatus(welcome.closed ? "The table is closed." : "At the table.");
  clearInterval(state.pingTimer);
  state.pingTimer = setInterval(() => send({ type: "ping" }), kPingMs);
  // Rolls sent whose answers were lost: the same nonce again. The server
  // answers a nonce it has rolled with that roll, and rolls nothing; the
  // records it sends first (after `since`) have already cleared those
  // that were recorded.
  for (const request of Object.values(state.store.pending || {})) {
    send({ type: "roll", ...request });
  }
  watchCatchUp();
}

// The server sends at most 512 KB of records after a join: when they stop
// short of the welcome's `latest`, join again from the last one held.
function watchCatchUp() {
  clearTimeout(state.catchUpTimer);
  if (!state.welcome || state.lastSeq >= state.welcome.latest) return;
  const held = state.lastSeq;
  state.catchUpTimer = setTimeout(() => {
    if (state.socket && state.lastSeq === held) {
      state.retryMs = 0;
      state.socket.close();
    }
  }, 1500);
}

// Refusals that another try would only meet again.
const kFinalErrors = new Set(["bad-token", "removed", "room-full", "locked", "closed", "no-room"]);

function onError(message) {
  setStatus(message.message || message.error);
  if (message.error === "name-taken") {
    state.stopped = true;
    showStart(state.code);
    $("joinName").select();
  } else if (kFinalErrors.has(message.error)) {
    state.stopped = true;
  }
}

async function onRecord(message) {
  const record = message.type === "record" ? message.record : message;
  if (record.seq <= state.lastSeq) return; // already held: an answer sent again
  if (record.seq !== state.lastSeq + 1) {
    // A gap: join again from the last one held.
    if (state.socket) state.socket.close();
    return;
  }
  state.lastSeq = record.seq;
  state.messages.push(message);
  // What a join catches up on is the room's past: only what happens while
  // seated is announced, or a long room would be read out roll by roll.
  const live = state.welcome !== null && record.seq > state.welcome.latest;
  watchCatchUp();
  if (state.chain) {
    state.chain = await check.nextChain(state.chain, await check.entryOf(message));
    if (message.chain && message.chain !== check.hex(state.chain)) state.chainAgrees = false;
  }
  renderFingerprint(message);
  if (message.type === "hidden") {
    clearPendingHidden(record);
    addFeedItem(record, hiddenItem(record));
    if (live) announce(`${record.name} rolled (hidden)`);
    return;
  }
  switch (record.type) {
    case "epoch":
      state.epochs.set(record.epoch, { commitment: record.commitment, seed: null });
      addFeedItem(record, eventItem(record, `Epoch ${record.epoch} begins: its seed is committed.`));
      return;
    case "roll":
      return onRoll(record, message.luck, message.luckVariance, live);
    case "ask":
      return onAsk(record);
    case "reveal":
      return onReveal(record);
    case "remove": {
      const person = state.people.get(record.player);
      const name = person ? person.name : `Player ${record.player}`;
      if (person) person.removed = true;
      renderPeople();
      addFeedItem(record, eventItem(record, `${name} was removed from the table.`));
      return;
    }
    case "close":
      state.stopped = true;
      setStatus("The table is closed.");
      addFeedItem(record, eventItem(record, "The game master closed the table."));
      return;
    default:
      return;
  }
}

function onRoll(record, luck, luckVariance, live) {
  const request = record.request;
  let notMine = false;
  if (record.player === state.me) {
    const mine = state.store.sent[request.nonce];
    if (state.store.pending[request.nonce]) {
      delete state.store.pending[request.nonce];
      saveRoomStore(state.code, state.store);
    }
    notMine = mine !== undefined && check.canonicalJson(mine) !== check.canonicalJson(request);
  }
  if (request.ask !== undefined && state.asks.has(request.ask)) {
    state.asks.delete(request.ask);
    renderAsks();
  }
  // A player's luck at the table is judged over the rolls that carry both
  // their luck and its variance, as the Roll Log judges a session.
  if (typeof luck === "number" && typeof luckVariance === "number") {
    const player = state.luck.get(record.player) || { name: record.name, rolls: [] };
    player.name = record.name;
    player.rolls.push({ luck, variance: luckVariance });
    state.luck.set(record.player, player);
    renderLuck();
  }
  const item = rollItem(record, luck, notMine);
  state.rollItems.set(record.seq, { record, item });
  addFeedItem(record, item);
  const result = record.result;
  if (!live) return;
  announce(
    result.error !== undefined
      ? `${record.name}: ${result.error}`
      : `${record.name}: ${successesText(result.successes)}, highest ${result.highest}`,
  );
}

// A blind roll of mine comes back as its hidden view, without its nonce:
// it answers the oldest blind roll waiting.
function clearPendingHidden(view) {
  if (view.player !== state.me) return;
  const pending = Object.values(state.store.pending);
  const blind = pending.find((request) => request.visibility === "blind");
  if (blind) {
    delete state.store.pending[blind.nonce];
    saveRoomStore(state.code, state.store);
  }
}

function onAsk(record) {
  const person = state.people.get(record.player);
  const name = person ? person.name : `Player ${record.player}`;
  addFeedItem(record, eventItem(record, `The game master asks ${name}: ${askText(record.request)}`));
  if (record.player === state.me) {
    state.asks.set(record.seq, record);
    renderAsks();
  }
}

async function onReveal(record) {
  const epoch = state.epochs.get(record.epoch);
  addFeedItem(record, eventItem(record, `The game master revealed the seed of epoch ${record.epoch}.`));
  if (!check.hasWebCrypto()) return;
  if (epoch) {
    epoch.seed = record.seed;
    if (!(await check.seedMatchesCommitment(record.seed, epoch.commitment))) {
      epoch.bad = true;
    }
  }
  for (const { record: roll, item } of state.rollItems.values()) {
    if (roll.epoch !== record.epoch) continue;
    const agrees =
      epoch && !epoch.bad && (await check.rollMatchesSeed(record.seed, state.code, roll));
    setMark(item, agrees ? "checked" : "does not match", agrees ? "mark-ok" : "mark-bad");
  }
}

// --- The feed, newest at the top.
function addFeedItem(record, item) {
  item.dataset.seq = String(record.seq);
  $("feed").prepend(item);
}

function eventItem(record, text) {
  const item = element("li", undefined, "event");
  item.append(element("span", timeText(record.time), "time"), " ", element("span", text));
  return item;
}

function hiddenItem(view) {
  const item = element("li", undefined, "roll hidden-roll");
  const head = element("div", undefined, "roll-head");
  head.append(element("strong", view.name, "who"), " ", element("span", "rolled (hidden)"),
    " ", element("span", timeText(view.time), "time"));
  item.append(head);
  return item;
}

function rollItem(record, luck, notMine) {
  const request = record.request;
  const result = record.result;
  const item = element("li", undefined, "roll");
  const head = element("div", undefined, "roll-head");
  head.append(element("strong", record.name, "who"), " ", element("span", timeText(record.time), "time"));
  if (request.label) head.append(" ", element("span", request.label, "label"));
  item.append(head);
  const pool = element("div", poolText(request), "pool");
  if (request.visibility !== "public") pool.append(" ", element("span", `(${kVisibilityWords[request.visibility]})`, "vis"));
  item.append(pool);
  if (result.error !== undefined) {
    item.append(element("div", result.error, "roll-error"));
  } else {
    const totals = element("div", undefined, "totals");
    result.totals.forEach((total, i) => {
      const faces = result.faces[i] || [];
      const success = total >= request.target;
      const chip = element("span", String(total), success ? "total success" : "total");
      // The faces where the total does not say them: an explosion, or a
      // D8's 8 that counts 0.
      if (faces.length > 1 || (faces.length === 1 && faces[0] !== total)) {
        chip.append(element("small", " (" + faces.join("+") + ")"));
      }
      if (success) chip.title = "a success";
      totals.append(chip);
    });
    if (result.totals.length === 0) totals.append(element("span", "No dice rolled.", "none"));
    item.append(totals);
    const summary = element("div", undefined, "summary");
    summary.append(element("span", successesText(result.successes), "successes"), ", ",
      element("span", `highest ${result.highest}`, "highest"));
    if (result.warning) summary.append(" ", element("strong", result.warning, "warning"));
    if (typeof luck === "number") summary.append(", ", element("span", `luck ${percentText(luck)}`, "roll-luck"));
    item.append(summary);
  }
  const marks = element("div", undefined, "marks");
  marks.append(element("span", "", "check"));
  if (notMine) marks.append(" ", element("strong", "not my request", "mark-bad"));
  item.append(marks);
  return item;
}

function setMark(item, text, className) {
  const mark = item.querySelector(".check");
  mark.textContent = text;
  mark.className = "check " + className;
}

// Each announcement is an element of its own in the live region, so that two
// rolls arriving together, or two alike, are each read out; the last few
// stay.
function announce(text) {
  const region = $("announce");
  region.append(element("p", text));
  while (region.childElementCount > 3) region.firstElementChild.remove();
}

function renderFingerprint(message) {
  const fingerprint = $("fingerprint");
  if (state.chain) {
    fingerprint.textContent = check.hex(state.chain).slice(0, 8);
    if (!state.chainAgrees) {
      fingerprint.textContent += " (does not match the server's chain)";
      fingerprint.className = "mark-bad";
    }
  } else if (message.chain) {
    fingerprint.textContent = message.chain.slice(0, 8);
  }
}

function renderPeople() {
  const list = $("people");
  list.replaceChildren();
  const select = $("gmPlayer");
  const chosen = select.value;
  select.replaceChildren();
  for (const [player, person] of [...state.people.entries()].sort((a, b) => a[0] - b[0])) {
    if (person.removed) continue;
    const item = element("li", undefined, person.connected ? "here" : "away");
    item.dataset.player = String(player);
    item.append(element("span", person.name, "who"));
    let note = person.connected ? "connected" : "away";
    if (player === 0) note = "game master, " + note;
    if (player === state.me) note += ", you";
    item.append(" ", element("span", `(${note})`, "note"));
    list.append(item);
    if (player !== 0) {
      const option = element("option", person.name);
      option.value = String(player);
      select.append(option);
    }
  }
  if (chosen) select.value = chosen;
}

function markEveryoneAway() {
  for (const person of state.people.values()) person.connected = false;
  renderPeople();
}

function renderAsks() {
  const list = $("askList");
  list.replaceChildren();
  for (const ask of state.asks.values()) {
    const item = element("li");
    const button = element("button", askText(ask.request));
    button.type = "button";
    button.addEventListener("click", () => {
      rollRequest({ ...ask.request, ask: ask.seq });
    });
    item.append(button);
    list.append(item);
  }
  $("asks").hidden = state.asks.size === 0;
}

// "Ada: 12 rolls, luck 41% on average (as low or lower in 12% of sessions)",
// the words of the Roll Log's session line, for each player in seat order.
function renderLuck() {
  const list = $("luck");
  list.replaceChildren();
  for (const [, { name, rolls }] of [...state.luck.entries()].sort((a, b) => a[0] - b[0])) {
    const session = sessionLuck(rolls);
    const count = session.rolls === 1 ? "1 roll" : `${session.rolls} rolls`;
    const chance = session.asLowOrLower === null
      ? "too few rolls to tell"
      : `as low or lower in ${percentText(session.asLowOrLower)} of sessions`;
    list.append(element("li", `${name}: ${count}, luck ${percentText(session.meanLuck)} on average (${chance})`));
  }
  $("luckNone").hidden = state.luck.size > 0;
}

// --- The pool.
function intValue(id, fallback) {
  const value = Number.parseInt($(id).value, 10);
  return Number.isFinite(value) ? value : fallback;
}

function currentPool() {
  return {
    dice: Math.max(0, intValue("dice", 0)),
    target: intValue("target", 0),
    mode: $("modeD8").checked ? "D8" : "D6",
    openTest: $("openTest").checked,
    allowSuccess: $("allowSuccess").checked,
    overNum: intValue("overNum", 6),
    label: $("label").value.trim(),
    visibility: $("visibility").value,
  };
}

function applyPool(pool) {
  $("dice").value = pool.dice;
  $("target").value = pool.target;
  $("modeD8").checked = pool.mode === "D8";
  $("modeD6").checked = pool.mode !== "D8";
  $("openTest").checked = pool.openTest;
  $("allowSuccess").checked = pool.allowSuccess;
  $("overNum").value = pool.overNum;
  $("label").value = pool.label;
}

function rollRequest(pool) {
  const request = { ...pool, nonce: newNonce() };
  state.store.sent[request.nonce] = request;
  state.store.pending[request.nonce] = request;
  saveRoomStore(state.code, state.store);
  if (!send({ type: "roll", ...request })) setStatus("Reconnecting... the roll goes when the table answers.");
}

function rollPool(event) {
  event.preventDefault();
  const pool = currentPool();
  rollRequest(pool);
  const last = loadJson(kStorePrefix + "lastPools", []).filter(
    (p) => check.canonicalJson(p) !== check.canonicalJson(pool));
  last.unshift(pool);
  saveJson(kStorePrefix + "lastPools", last.slice(0, kLastPools));
  renderPools();
}

function renderPools() {
  const fill = (id, pools, title, removable) => {
    const box = $(id);
    box.replaceChildren();
    if (pools.length === 0) return;
    box.append(element("h3", title));
    pools.forEach((pool, index) => {
      const text = poolText(pool) + (pool.label ? ": " + pool.label : "");
      const row = element("div", undefined, "pool-row");
      const button = element("button", text, "pool-button");
      button.type = "button";
      button.addEventListener("click", () => applyPool(pool));
      row.append(button);
      box.append(row);
      if (removable) {
        const remove = element("button", "\u00d7", "pool-remove");
        remove.type = "button";
        remove.setAttribute("aria-label", "Forget the pool " + text);
        remove.addEventListener("click", () => {
          const saved = loadJson(kStorePrefix + "pools", []);
          saved.splice(index, 1);
          saveJson(kStorePrefix + "pools", saved);
          renderPools();
        });
        row.append(remove);
      }
    });
  };
  fill("savedPools", loadJson(kStorePrefix + "pools", []), "Saved pools", true);
  fill("lastPools", loadJson(kStorePrefix + "lastPools", []), "Last pools", false);
}

function savePool() {
  const pool = currentPool();
  const saved = loadJson(kStorePrefix + "pools", []);
  saved.push(pool);
  saveJson(kStorePrefix + "pools", saved);
  renderPools();
}

// A pools file of the window program ("korvessan-pools", version 1): each
// pool's name becomes the label.
function poolsFromFile(text) {
  let document_;
  try {
    document_ = JSON.parse(text);
  } catch {
    throw new Error("The file is not a pools file: it is not JSON.");
  }
  if (!document_ || document_.format !== "korvessan-pools") {
    throw new Error('The file is not a pools file (its "format" is not "korvessan-pools").');
  }
  if (document_.version !== 1) {
    throw new Error("The pools file is of a version this page does not know (only version 1).");
  }
  if (!Array.isArray(document_.pools) || document_.pools.length > 1000) {
    throw new Error('The pools file has no "pools" list of at most 1000 pools.');
  }
  return document_.pools.map((pool, index) => {
    const whole = (n) => Number.isInteger(n) && n >= -32768 && n <= 32767;
    if (!pool || typeof pool.name !== "string" || !whole(pool.dice) || pool.dice < 0 ||
        typeof pool.target !== "number" || !["D6", "D8"].includes(pool.mode) ||
        typeof pool.openTest !== "boolean") {
      throw new Error(`Pool ${index + 1} of the file is not a pool.`);
    }
    return {
      dice: pool.dice,
      target: Math.trunc(pool.target),
      mode: pool.mode,
      openTest: pool.openTest,
      allowSuccess: false,
      overNum: 6,
      label: pool.name.slice(0, 200),
      visibility: "public",
    };
  });
}

async function importPools(event) {
  const file = event.target.files[0];
  if (!file) return;
  try {
    const imported = poolsFromFile(await file.text());
    const saved = loadJson(kStorePrefix + "pools", []);
    const known = new Set(saved.map((p) => check.canonicalJson(p)));
    const added = imported.filter((p) => !known.has(check.canonicalJson(p)));
    saveJson(kStorePrefix + "pools", saved.concat(added));
    renderPools();
    setStatus(added.length === 1 ? "Imported 1 pool." : `Imported ${added.length} pools.`);
  } catch (error) {
    setStatus(error.message);
  }
  event.target.value = "";
}

function step(id, delta) {
  const input = $(id);
  const value = intValue(id, 0) + delta;
  input.value = String(Math.min(Number(input.max), Math.max(Number(input.min), value)));
}

function saveLog() {
  const log = JSON.stringify({ room: state.code, records: state.messages }, null, 1);
  const link = element("a");
  link.href = URL.createObjectURL(new Blob([log], { type: "application/json" }));
  link.download = `table-${state.code}.json`;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function setUp() {
  $("createForm").addEventListener("submit", createTable);
  $("joinForm").addEventListener("submit", joinTable);
  $("poolForm").addEventListener("submit", rollPool);
  $("diceDown").addEventListener("click", () => step("dice", -1));
  $("diceUp").addEventListener("click", () => step("dice", 1));
  $("targetDown").addEventListener("click", () => step("target", -1));
  $("targetUp").addEventListener("click", () => step("target", 1));
  $("savePool").addEventListener("click", savePool);
  $("importPools").addEventListener("change", importPools);
  $("saveLog").addEventListener("click", saveLog);
  $("revealButton").addEventListener("click", () => send({ type: "reveal" }));
  $("lockButton").addEventListener("click", () => send({ type: "lock" }));
  $("closeButton").addEventListener("click", () => {
    if (confirm("Close the table for everyone? Nothing can be rolled at it after.")) send({ type: "close" });
  });
  $("removeButton").addEventListener("click", () => {
    const player = Number.parseInt($("gmPlayer").value, 10);
    if (Number.isFinite(player)) send({ type: "remove", player });
  });
  $("askButton").addEventListener("click", () => {
    const player = Number.parseInt($("gmPlayer").value, 10);
    if (Number.isFinite(player)) send({ type: "ask", player, ...currentPool() });
  });
  for (const id of ["playerLink", "gmLink"]) $(id).addEventListener("focus", (e) => e.target.select());
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") reconnectNow();
  });
  window.addEventListener("online", reconnectNow);
  // The game master's link opened where the room's page already is changes
  // only the address's fragment: the page starts again to take the seat.
  window.addEventListener("hashchange", () => {
    if (new URLSearchParams(location.hash.slice(1)).get("gm")) location.reload();
  });
  start();
}

setUp();
