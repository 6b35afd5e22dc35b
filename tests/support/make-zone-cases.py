#!/usr/bin/env python3
"""Writes zone-cases.json beside this script: the table of zone cases that zedcfg's tests and
the page's tests both read, each row a wall time of a zone, a lead, and the DateTime line the
camera must be given. Run once, from the system's zone database, and committed: the tests read
the table and never recompute it, so a second opinion on each row is the code under test.

    tests/support/make-zone-cases.py
"""
import json
import pathlib
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

# Zones with offsets of half and quarter hours, and the far ends of the offsets.
ODD_OFFSETS = ["Asia/Kathmandu", "Asia/Kolkata", "America/St_Johns", "Australia/Adelaide",
               "Pacific/Chatham", "Pacific/Marquesas", "Pacific/Kiritimati"]
# Zones whose changes are looked at one second either side (Lord Howe's is 30 minutes).
CHANGING = ["Europe/Berlin", "America/New_York", "Australia/Lord_Howe"]
YEAR = 2026


def changes(zone, year):
    """The instants of the year at which the zone's offset changes, to the second."""
    start = datetime(year, 1, 1, tzinfo=timezone.utc)
    found = []
    before = start
    while before.year == year:
        after = before + timedelta(hours=1)
        if before.astimezone(zone).utcoffset() != after.astimezone(zone).utcoffset():
            low, high = before, after
            while high - low > timedelta(seconds=1):
                middle = low + (high - low) / 2
                middle = middle.replace(microsecond=0)
                if middle.astimezone(zone).utcoffset() == low.astimezone(zone).utcoffset():
                    low = middle
                else:
                    high = middle
            found.append(high)
        before = after
    return found


def wall_text(moment):
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def row(zone_name, at, lead, note):
    """`at` is a naive wall time of the zone; the earlier of a repeated one."""
    zone = ZoneInfo(zone_name)
    local = at.replace(tzinfo=zone, fold=0)
    instant = local.astimezone(timezone.utc)
    case = {"zone": zone_name, "at": wall_text(at), "lead": lead, "note": note}
    if instant.astimezone(zone).replace(tzinfo=None) != at:
        case["skipped"] = True
        return case
    written = (instant + timedelta(seconds=lead)).astimezone(zone)
    case["instant"] = int(instant.timestamp())
    case["dateTime"] = "DateTime=" + written.strftime("%Y/%m/%d-%H:%M:%S")
    return case


def zone_database_version():
    for folder in ("/usr/share/zoneinfo",):
        path = pathlib.Path(folder, "tzdata.zi")
        if path.exists():
            return path.read_text().splitlines()[0].removeprefix("# version ").strip()
    return "unknown"


def main():
    cases = []
    # The same two instants in each zone: the second is 10 s before Kiritimati's new year.
    for name in ["UTC"] + ODD_OFFSETS:
        for instant, lead in ((datetime(YEAR, 12, 17, 4, 35, 30), 20),
                              (datetime(YEAR, 12, 31, 9, 59, 50), 15)):
            at = instant.replace(tzinfo=timezone.utc).astimezone(ZoneInfo(name))
            cases.append(row(name, at.replace(tzinfo=None), lead, "offset"))
    for name in CHANGING:
        zone = ZoneInfo(name)
        for change in changes(zone, YEAR):
            before = (change - timedelta(seconds=1)).astimezone(zone).replace(tzinfo=None)
            cases.append(row(name, before, 0, "one second before a change"))
            cases.append(row(name, before, 1, "one second before a change, lead across it"))
            cases.append(row(name, before - timedelta(seconds=9), 15, "lead across a change"))
    # The night Berlin's clocks go forward: 15 s after 01:59:50 is 03:00:05.
    cases.append(row("Europe/Berlin", datetime(YEAR, 3, 29, 2, 30, 0), 0, "skipped hour"))
    cases.append(row("Europe/Berlin", datetime(YEAR, 10, 25, 2, 30, 0), 0,
                     "repeated hour: the earlier"))
    cases.append(row("Europe/Berlin", datetime(YEAR, 10, 25, 2, 30, 0), 3600,
                     "repeated hour: an hour later it reads the same"))
    cases.append(row("America/New_York", datetime(YEAR, 3, 8, 2, 0, 0), 0, "skipped hour"))
    cases.append(row("America/New_York", datetime(YEAR, 11, 1, 1, 59, 59), 1,
                     "repeated hour: its last second, then the second time through"))
    cases.append(row("Australia/Lord_Howe", datetime(YEAR, 10, 4, 2, 15, 0), 0,
                     "skipped half hour"))
    cases.append(row("Australia/Lord_Howe", datetime(YEAR, 4, 5, 1, 45, 0), 0,
                     "repeated half hour: the earlier"))
    table = {"zoneDatabase": zone_database_version(), "cases": cases}
    out = pathlib.Path(__file__).with_name("zone-cases.json")
    out.write_text(json.dumps(table, indent=1) + "\n")


if __name__ == "__main__":
    main()
