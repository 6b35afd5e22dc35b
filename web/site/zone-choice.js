// The select "Time zone of the camera's clock": the computer's own zone first, then UTC, then
// every zone of the browser under its current name with its offset now. Labelling four hundred
// zones takes the browser a good part of a second's frame budget, so the page starts with the
// zones it needs and labels the rest when it is idle, or at once when the select is reached.
import { recall, remember } from "./stored.js";
import { computerZone, knownZones, systemZoneName, zoneLabel } from "./zones.js";

const utc = "UTC";

function option(value, label) {
  const item = document.createElement("option");
  item.value = value;
  item.textContent = label;
  return item;
}

const computerLabel = (instant) => `This computer's time (${zoneLabel(systemZoneName(),
  instant)})`;

// Fills the select, selects the zone remembered from the last visit and calls `changed` with
// the zone whenever the owner picks another. Returns a function that gives the chosen zone.
export function setUpZoneChoice(select, changed) {
  const now = Date.now();
  const remembered = recall("zone");
  const first = [option(computerZone, computerLabel(now)), option(utc, zoneLabel(utc, now))];
  const zones = knownZones();
  if (remembered && zones.includes(remembered))
    first.push(option(remembered, zoneLabel(remembered, now)));
  select.replaceChildren(...first);
  select.value = remembered && select.querySelector(`option[value="${remembered}"]`)
    ? remembered : computerZone;

  const labelled = [];
  let filled = false;
  const fill = (all) => {
    if (filled) return;
    const end = all ? zones.length : Math.min(zones.length, labelled.length + 40);
    while (labelled.length < end) {
      const zone = zones[labelled.length];
      labelled.push(option(zone, zoneLabel(zone, now)));
    }
    if (labelled.length < zones.length) {
      if (!all) setTimeout(() => fill(false), 20);
      return;
    }
    filled = true;
    const chosen = select.value;
    select.replaceChildren(first[0], first[1], ...labelled);
    select.value = chosen;
  };
  setTimeout(() => fill(false), 200);
  select.addEventListener("focus", () => fill(true));
  select.addEventListener("pointerdown", () => fill(true));
  select.addEventListener("change", () => {
    remember("zone", select.value);
    changed(select.value);
  });
  return () => select.value;
}
