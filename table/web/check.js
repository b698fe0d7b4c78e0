// Checking the table's log in the page itself, as docs/table.md describes
// it: the canonical JSON of a record, the chain of entries, and the dice
// of a roll worked out again from its epoch's revealed seed. Everything
// here needs WebCrypto, which browsers give only to secure pages (https,
// or the computer's own address).

const kProtocol = "korvessan-table/1";
const kMax16 = 32767;
const encoder = new TextEncoder();

export function hasWebCrypto() {
  return typeof crypto !== "undefined" && crypto.subtle !== undefined;
}

function compareUtf8(a, b) {
  const x = encoder.encode(a);
  const y = encoder.encode(b);
  const n = Math.min(x.length, y.length);
  for (let i = 0; i < n; ++i) {
    if (x[i] !== y[i]) return x[i] - y[i];
  }
  return x.length - y.length;
}

// Members sorted by their names' UTF-8 bytes, no white space; strings as
// JSON.stringify writes them (it escapes exactly the characters the
// canonical form escapes, with lower-case hex).
export function canonicalJson(value) {
  if (Array.isArray(value)) return "[" + value.map(canonicalJson).join(",") + "]";
  if (value !== null && typeof value === "object") {
    const names = Object.keys(value).sort(compareUtf8);
    return "{" + names.map((n) => JSON.stringify(n) + ":" + canonicalJson(value[n])).join(",") + "}";
  }
  return JSON.stringify(value);
}

export function hex(bytes) {
  return Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, "0")).join("");
}

export function fromHex(text) {
  const bytes = new Uint8Array(text.length / 2);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = parseInt(text.substr(i * 2, 2), 16);
  return bytes;
}

export async function sha256(bytes) {
  return new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
}

// The chain's start for a room: SHA-256("korvessan-table/1|" CODE).
export async function chainStart(code) {
  return sha256(encoder.encode(kProtocol + "|" + code));
}

// The entry of a record (or of a hidden view, its given entry).
export async function entryOf(message) {
  if (message.type === "hidden") return fromHex(message.entry);
  return sha256(encoder.encode(canonicalJson(message.record)));
}

export async function nextChain(chain, entry) {
  const both = new Uint8Array(64);
  both.set(chain, 0);
  both.set(entry, 32);
  return sha256(both);
}

// The bytes of HMAC-SHA256(S, M "|" i) for i = 0, 1, ..., one at a time.
class SeedStream {
  constructor(key, message) {
    this.key = key;
    this.message = message;
    this.block = new Uint8Array(0);
    this.used = 0;
    this.index = 0;
  }
  async nextByte() {
    if (this.used === this.block.length) {
      const data = encoder.encode(this.message + "|" + this.index);
      this.block = new Uint8Array(await crypto.subtle.sign("HMAC", this.key, data));
      ++this.index;
      this.used = 0;
    }
    return this.block[this.used++];
  }
  async nextFace(sides) {
    const usable = 256 - (256 % sides);
    for (;;) {
      const b = await this.nextByte();
      if (b < usable) return (b % sides) + 1;
    }
  }
}

// The sentences of a roll the rules cannot count, as the program says them.
const kErrors = {
  total:
    "A die exploded past 32767, the largest total that can be counted. Roll again.",
  successes:
    "The roll earned more than 32767 successes, the most that can be counted. " +
    "Roll fewer dice, raise the target number, or raise the points per bonus success in " +
    "About and Options.",
  bonus:
    "A bonus success count came out beyond -32768 to 32767, the range that can be counted. " +
    "Change the target number or the points per bonus success in About and Options.",
  overNum:
    "Bonus successes are allowed, but the points per bonus success are 0. Set them to " +
    "another number in About and Options, or turn bonus successes off.",
};

// A roll's result as the record holds it, worked out from the seed (hex).
export async function deriveResult(seedHex, code, player, request) {
  const key = await crypto.subtle.importKey(
    "raw", fromHex(seedHex), { name: "HMAC", hash: "SHA-256" }, false, ["sign"]);
  const message = [kProtocol, code, player, request.nonce, request.dice, request.mode].join("|");
  const stream = new SeedStream(key, message);
  const d8 = request.mode === "D8";
  const sides = d8 ? 8 : 6;
  const step = d8 ? 7 : 6;
  const lowest = d8 ? 0 : 1;
  const dice = [];
  let successes = 0;
  let highest = 0;
  let allLowest = true;
  for (let die = 0; die < request.dice; ++die) {
    const faces = [];
    let total = 0;
    let value = 0;
    do {
      const shown = await stream.nextFace(sides);
      faces.push(shown);
      value = d8 && shown === 8 ? 0 : shown;
      allLowest = allLowest && value === lowest;
      total += value;
      if (total > kMax16) return { error: kErrors.total };
    } while (value === step);
    if (total >= request.target) ++successes;
    if (successes > kMax16) return { error: kErrors.successes };
    if (request.allowSuccess) {
      if (request.overNum === 0) return { error: kErrors.overNum };
      const quotient = (total - request.target) / request.overNum;
      if (!(quotient >= -32768 && quotient < 32768)) return { error: kErrors.bonus };
      successes += Math.max(0, Math.floor(quotient));
      if (successes > kMax16) return { error: kErrors.successes };
    }
    highest = Math.max(highest, total);
    dice.push({ total, faces });
  }
  // High to low; equal totals in the order rolled (the sort is stable).
  dice.sort((a, b) => b.total - a.total);
  let warning = "";
  if (allLowest) warning = d8 ? "Rule of Zero!" : "Rule of One!";
  return {
    totals: dice.map((d) => d.total),
    faces: dice.map((d) => d.faces),
    successes,
    highest,
    warning,
  };
}

// Whether a roll record agrees with the seed: true, or false.
export async function rollMatchesSeed(seedHex, code, record) {
  const derived = await deriveResult(seedHex, code, record.player, record.request);
  return canonicalJson(derived) === canonicalJson(record.result);
}

export async function seedMatchesCommitment(seedHex, commitmentHex) {
  return hex(await sha256(fromHex(seedHex))) === commitmentHex;
}
