// The attendant's desk page: one card per terminal (state, games, meters, accounting identity,
// actions, settings) and the journal. Everything from the server is shown with textContent only.
#include "WebDesk.h"

namespace controller {

// The script opens an event stream, and each state event goes to show(), which creates a
// terminal's card once and then only updates it, so typed amounts survive. A settings choice is
// overwritten only when its cell's value changed and it does not have the focus. Rows in settings
// hold the console's name, the label, the meter cell and the highest choice; the names must be
// ones SettingName accepts. Buttons post to relative paths matching the routes in WebDesk, with
// the token from the page's own address. The text must not contain the raw string's closing
// delimiter.
const char* const desk_page = R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kalvero attendant's desk</title>
<style>
  body { margin: 0; background: #f3f1ec; color: #1d1d1f; font: 14px/1.45 "DejaVu Sans", sans-serif; }
  header { background: #23313f; color: #fff; padding: 10px 20px; display: flex; justify-content: space-between;
           align-items: baseline; }
  header h1 { font-size: 18px; margin: 0; letter-spacing: 0.04em; }
  #link { font-size: 13px; color: #9d9; }
  #link.lost { color: #f99; }
  main { display: grid; grid-template-columns: minmax(0, 3fr) minmax(280px, 2fr); gap: 16px; padding: 16px 20px; }
  .card { background: #fff; border: 1px solid #d8d4ca; border-radius: 8px; padding: 12px 14px; margin-bottom: 14px; }
  .card h2 { font-size: 16px; margin: 0 0 4px; display: flex; gap: 10px; align-items: center; }
  .state { font-size: 12px; padding: 1px 8px; border-radius: 10px; background: #bbb; color: #fff; }
  .state.online { background: #2e8b57; }
  .where { color: #666; font-size: 12px; }
  .identity { margin: 8px 0; padding: 6px 10px; border-radius: 6px; font-family: "DejaVu Sans Mono", monospace; }
  .identity.holds { background: #dff3e2; color: #1e6b34; }
  .identity.broken { background: #fbe0dc; color: #9c2414; }
  table.meters { border-collapse: collapse; width: 100%; font-size: 13px; }
  table.meters td { padding: 2px 6px; border-bottom: 1px solid #eee; }
  table.meters td.v { text-align: right; font-family: "DejaVu Sans Mono", monospace; }
  .actions, .settings { display: flex; flex-wrap: wrap; gap: 6px; margin-top: 10px; align-items: center; }
  button { padding: 6px 12px; border: 1px solid #8a8576; border-radius: 5px; background: #f7f5ef; cursor: pointer;
           font: 13px "DejaVu Sans", sans-serif; }
  button.money { background: #2e6fb0; color: #fff; border-color: #1f4f80; }
  button.danger { background: #b3412f; color: #fff; border-color: #7d2a1e; }
  input, select { padding: 5px; font: 13px "DejaVu Sans", sans-serif; }
  input[type=number] { width: 90px; }
  .settings label { display: flex; gap: 4px; align-items: center; }
  #result { min-height: 1.4em; margin-bottom: 10px; font-family: "DejaVu Sans Mono", monospace; }
  #result.error { color: #9c2414; }
  #journal { list-style: none; padding: 0; margin: 0; font-size: 12.5px; }
  #journal li { padding: 4px 0; border-bottom: 1px solid #eee; }
  #journal .time { color: #777; font-family: "DejaVu Sans Mono", monospace; margin-right: 6px; }
  .empty { color: #777; font-style: italic; }
</style>
</head>
<body>
<header><h1>KALVERO &middot; attendant's desk</h1><span id="link">connecting&hellip;</span></header>
<main>
  <section>
    <div id="result"></div>
    <div id="terminals"><p class="empty">No terminal has registered yet.</p></div>
  </section>
  <section class="card">
    <h2>Journal
      <select id="filter"><option value="0">all terminals</option></select></h2>
    <ul id="journal"></ul>
  </section>
</main>
<script>
"use strict";
const token = new URLSearchParams(location.search).get("token") || "";
const settings = [["credit-limit", "credit limit", 8, 7], ["double-limit", "double limit", 9, 7],
                  ["percent", "percent", 10, 4], ["high-bet", "high bet", 11, 20]];
let stream = null;

function el(tag, props, ...children) {
  const e = document.createElement(tag);
  Object.assign(e, props || {});
  for (const c of children) e.append(c);
  return e;
}

function say(text, error) {
  const r = document.getElementById("result");
  r.textContent = text;
  r.className = error ? "error" : "";
}

async function act(path, fields) {
  const body = new URLSearchParams(fields).toString();
  try {
    const res = await fetch(path, { method: "POST", body,
      headers: { "X-Kalvero-Request": "page", "X-Kalvero-Token": token, "Content-Type": "application/x-www-form-urlencoded" } });
    const answer = await res.json();
    say(answer.text || answer.error || "", !res.ok);
  } catch (e) {
    say("the desk did not answer: " + e, true);
  }
}

function card(t) {
  const refs = { meters: [], selects: [] };
  const meters = el("table", { className: "meters" });
  for (let i = 0; i < t.meters.length; i += 2) {
    const row = el("tr");
    for (const m of t.meters.slice(i, i + 2)) {
      const value = el("td", { className: "v", id: "t" + t.terminal + "-m" + m.cell });
      refs.meters[m.cell] = value;
      row.append(el("td", { textContent: m.name }), value);
    }
    meters.append(row);
  }
  const amount = el("input", { type: "number", min: 1, max: 1000000, value: 100, name: "amount" });
  const id = String(t.terminal);
  const actions = el("div", { className: "actions" }, amount,
    el("button", { className: "money", textContent: "Insert", name: "insert",
                   onclick: () => act("insert", { terminal: id, amount: amount.value }) }),
    el("button", { textContent: "Cash out", name: "cashout", onclick: () => act("cashout", { terminal: id }) }),
    el("button", { textContent: "Minimise", name: "minimise", onclick: () => act("minimise", { terminal: id }) }),
    el("button", { className: "danger", textContent: "Stop", name: "stop",
                   onclick: () => { if (confirm("End the program on terminal " + id + "?")) act("stop", { terminal: id }); } }));
  const sets = el("div", { className: "settings" });
  for (const [name, label, cell, max] of settings) {
    const choice = el("select", { name });
    for (let v = 0; v <= max; ++v) choice.append(el("option", { value: v, textContent: v }));
    refs.selects.push([choice, cell]);
    sets.append(el("label", {}, label, choice,
      el("button", { textContent: "Set", onclick: () => act("set", { terminal: id, setting: name, value: choice.value }) })));
  }
  refs.state = el("span", { className: "state" });
  refs.where = el("div", { className: "where" });
  refs.identity = el("div", { className: "identity" });
  const c = el("div", { className: "card", id: "terminal-" + t.terminal });
  c.dataset.terminal = id;
  c.refs = refs;
  c.append(el("h2", {}, "Terminal " + t.terminal, refs.state), refs.where, refs.identity, meters, actions,
           el("div", { className: "where", textContent: "settings take effect at the terminal's next start" }), sets);
  return c;
}

// Fills a card with the terminal's state; what the attendant is choosing keeps its value.
function update(c, t) {
  const r = c.refs;
  r.state.textContent = t.online ? "online" : "offline";
  r.state.className = "state" + (t.online ? " online" : "");
  r.where.textContent = t.address + ":" + t.port + " \u00b7 games " + (t.games.length ? t.games.join(", ") : "-") +
                        (t.pending ? " \u00b7 " + t.pending + " request(s) pending" : "");
  r.identity.className = "identity " + (t.holds ? "holds" : "broken");
  r.identity.textContent = "in \u2212 out \u2212 bet + won \u2212 credit = " + t.difference +
                           (t.holds ? "   \u2713 the accounts hold" : "   \u2717 the accounts do not add up");
  for (const m of t.meters) r.meters[m.cell].textContent = m.value;
  for (const [choice, cell] of r.selects) {
    if (choice !== document.activeElement && choice.dataset.shown !== String(t.meters[cell].value)) {
      choice.value = t.meters[cell].value;
      choice.dataset.shown = String(t.meters[cell].value);
    }
  }
}

function show(state) {
  const box = document.getElementById("terminals");
  if (!state.terminals.length) {
    box.replaceChildren(el("p", { className: "empty", textContent: "No terminal has registered yet." }));
  } else {
    const cards = state.terminals.map((t) => {
      const c = document.getElementById("terminal-" + t.terminal) || card(t);
      update(c, t);
      return c;
    });
    const same = cards.length === box.children.length && cards.every((c, i) => box.children[i] === c);
    if (!same) box.replaceChildren(...cards);
  }
  const filter = document.getElementById("filter");
  for (const t of state.terminals) {
    if (!filter.querySelector('option[value="' + t.terminal + '"]')) {
      filter.append(el("option", { value: t.terminal, textContent: "terminal " + t.terminal }));
    }
  }
  const journal = document.getElementById("journal");
  journal.replaceChildren(...state.journal.map((j) => el("li", {},
    el("span", { className: "time", textContent: j.time }),
    (j.terminal ? "terminal " + j.terminal : "controller") + " " + j.event +
    (j.amount !== null ? " " + j.amount : "") + (j.detail ? " (" + j.detail + ")" : ""))));
  if (!state.journal.length) journal.append(el("li", { className: "empty", textContent: "the journal is empty" }));
}

function connect() {
  if (stream) stream.close();
  const params = new URLSearchParams({ terminal: document.getElementById("filter").value });
  if (token) params.set("token", token);
  stream = new EventSource("events?" + params.toString());
  const link = document.getElementById("link");
  stream.onopen = () => { link.textContent = "live"; link.className = ""; };
  stream.onerror = () => { link.textContent = "connection lost, retrying"; link.className = "lost"; };
  stream.addEventListener("state", (e) => show(JSON.parse(e.data)));
}
document.getElementById("filter").addEventListener("change", connect);
connect();
</script>
</body>
</html>
)page";

}  // namespace controller
