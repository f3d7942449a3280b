#!/usr/bin/python3
"""Reads a calendar file with Debian's python3-icalendar, a reader independent of the
program, and prints what it understood as one JSON object:

    {"calendar": {"VERSION": ..., "PRODID": ..., "X-WR-CALNAME": ...},
     "events": [{"UID": ..., "DTSTART": "YYYY-MM-DD", "DTEND": ..., "DTSTAMP": ...,
                 "SUMMARY": ..., "DESCRIPTION": ..., "TRANSP": ...}, ...]}

    read-ics.py FILE
"""

import datetime
import json
import sys

import icalendar


def value(v):
    decoded = v.dt if hasattr(v, "dt") else v
    if isinstance(decoded, datetime.datetime):
        return decoded.strftime("%Y-%m-%dT%H:%M:%S%z")
    if isinstance(decoded, datetime.date):
        return decoded.isoformat()
    return str(decoded)


def main():
    with open(sys.argv[1], "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    out = {"calendar": {k: value(calendar[k]) for k in ("VERSION", "PRODID", "CALSCALE", "X-WR-CALNAME")
                        if k in calendar},
           "events": []}
    for component in calendar.walk():
        if component.name == "VEVENT":
            out["events"].append({k: value(component[k]) for k in component.keys()})
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
