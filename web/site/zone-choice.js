// The select "Time zone of the camera's clock": the computer's own zone first, then UTC, then
// every zone of the browser under its current name with its offset now. The browser's first
// zone format costs some 40 ms and four hundred of them over 100 ms, so the page starts with
// the zones it needs, names the computer's zone once it is ready, and lists the rest when the
// select is reached; nothing of it runs in the background, where it could hold up a cue.
import { recall, remember } from "./stored.js";
import { computerZone, currentName, knownZones, systemZoneName, zoneLabel } from "./zones.js";

const utc = "UTC";

function option(value, label) {
  const item = document.createElement("option");
  item.value = value;
  item.textContent = label;
  return item;
}

// A zone remembered from a browser that knew it, which this one may not.
function knownHere(zone) {
  try {
    new Intl.DateTimeFormat("en-US", { timeZone: zone });
    return true;
  } catch {
    return false;
  }
}

// Fills the select, selects the zone remembered from the last visit and calls `changed` with
// the zone whenever the owner picks another. `offsetName` names an offset in seconds as the
// core names fixed offsets ("UTC+05:45", "UTC").
export function setUpZoneChoice(select, changed, offsetName) {
  const label = (zone, instant) => zoneLabel(zone, instant, offsetName);
  const stored = recall("zone");
  const remembered =
    stored && (stored === utc || knownHere(stored)) ? currentName(stored) : computerZone;
  const computer = option(computerZone, "This computer's time");
  const first = [computer, option(utc, "UTC")];
  if (remembered !== computerZone && remembered !== utc) first.push(option(remembered, remembered));
  select.replaceChildren(...first);
  select.value = remembered;

  let listed = false;
  const labelFirst = () => {
    const now = Date.now();
    computer.textContent = `This computer's time (${label(systemZoneName(), now)})`;
    for (const item of first.slice(1)) item.textContent = label(item.value, now);
  };
  const listAll = () => {
    if (listed) return;
    listed = true;
    const now = Date.now();
    const chosen = select.value;
    labelFirst();
    select.replaceChildren(
      first[0],
      first[1],
      ...knownZones().map((zone) => option(zone, label(zone, now))),
    );
    select.value = chosen;
  };
  select.addEventListener("focus", listAll);
  select.addEventListener("pointerdown", listAll);
  select.addEventListener("change", () => {
    remember("zone", select.value);
    changed(select.value);
  });
  return {
    // After the page is ready: the computer's zone named, with the offsets of the first ones.
    labelFirst: () => listed || labelFirst(),
    zone: () => select.value,
  };
}
